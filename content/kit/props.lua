-- Things that any theme has. They are shapes standing on y = 0, or lying on a wall at z = 0.
WOOD, DARK_WOOD, ROPE, LEAF = 0xB47A45, 0x7A4C30, 0xD9BC86, 0x58A843

local contact

-- Dresses `holder` with a soft dark patch of this size on the ground under it, for what stands there and is no
-- scenery, whose shade the ground cannot keep: a cat, or something to pick up. It moves and goes with its node.
-- It floats a little, above the seat of what sinks into it and clear of the ground's plane, in which it would
-- flicker.
function castShadowOn(holder, width, depth)
  if not contact then
    local art = "shadows/contact"
    if not require("kit.inputs").hasArt(art) then error("kit: unknown sprite 'Sprites/" .. art .. "'", 0) end
    contact = finish(0x3A1E2C, material { name = "contact shadow", texture = "Sprites/" .. art, blending = "blend",
                                          unlit = true, color = { 1, 1, 1, 0.85 } })
  end
  holder:dress(picture(width, depth):turn(90, 0, 0):move(0, 0.003, 0):paint(contact)).unshaded = true
  return holder
end

function crate(size, paint)
  paint = paint or WOOD
  local batten = size * 0.15
  local side = (border(rectangle(size - 2 * batten, size - 2 * batten), batten, size * 0.05)
    + box(size * 1.05, batten, size * 0.06, 0):turn(0, 0, 45)):move(0, size / 2, -size * 0.45)
  return block(size * 0.9, size * 0.98, size * 0.9, 0):paint(darker(paint, 0.15)) + side:radial(4):paint(paint)
end

function barrel(height, paint)
  local r = height * 0.42
  local staves = lathe({ { r * 0.8, 0 }, { r, height * 0.33 }, { r, height * 0.67 }, { r * 0.8, height }, { r * 0.7, height }, { r * 0.7, height * 0.95 } }, 10)
  local hoops = cylinder(r * 0.99, height * 0.08, 10, 0):move(0, height * 0.46, 0):row(2, 0, height * 0.5, 0)
  return staves:paint(paint or WOOD) + hoops:paint(0x5A5560)
end

function sack(height, paint)
  local profile = each({ { 0.3, 0 }, { 0.45, 0.15 }, { 0.42, 0.55 }, { 0.14, 0.82 }, { 0.24, 1 } }, function(step) return vec(step) * height end)
  return lathe(profile, 8, { crease = 70 }):paint(paint or 0xE2CB9A)
end

-- Leans back by `lean` degrees, on to a wall behind it.
function ladder(height, width, lean)
  local rungs = math.floor(height / 0.04)
  local rails = block(0.008, height, 0.008, 0):row(2, width, 0, 0)
  return (rails + box(width, 0.006, 0.006, 0):row(rungs, 0, 0.04, 0):move(0, height / 2, 0)):paint(DARK_WOOD):turn(lean or 0, 0, 0)
end

-- Posts and a rail along x.
function railing(length, height, paint)
  local posts = math.max(2, math.floor(length / 0.05) + 1)
  return (block(0.008, height, 0.008, 0):row(posts, length / (posts - 1), 0, 0) + box(length + 0.016, 0.008, 0.012, 0.002):move(0, height, 0))
    :paint(paint or WOOD)
end

-- Boards side by side, running along z, with their tops at y = 0.
function planks(width, depth, paint)
  local count = math.max(2, math.floor(width / 0.035))
  return group(times(count, function(i)
    return box(width / count - 0.002, 0.01, depth + chance(0, 0.008), 0):move((i - (count + 1) / 2) * width / count, -0.005, 0)
      :paint(darker(paint or WOOD, chance(0, 0.14)))
  end))
end

-- Striped cloth that slopes from the wall, its upper edge at y = 0, with a scalloped hem.
function awning(width, depth, paints)
  local stripes = math.max(3, math.floor(width / 0.03) | 1)
  local step, drop = width / stripes, depth * 0.4
  return group(times(stripes, function(i)
    local cloth = sheet(1, 3, function(u, v) return { (u - 0.5) * step, -drop * (1 - v) ^ 0.75, -depth * (1 - v) } end, true)
    local hem = prism(arc(step / 2, 180, 360, 4), 0.002):move(0, -drop, -depth)
    return (cloth + hem):move((i - (stripes + 1) / 2) * step, 0, 0):paint(paints[(i - 1) % #paints + 1])
  end))
end

-- A pennant that flies along +x from the y axis.
function pennant(length, height, paint)
  return sheet(5, 1, function(u, v) return { u * length, (v - 0.5) * height * (1 - 0.85 * u), sin(u * 400) * length * 0.06 } end, true):paint(paint)
end

-- A blade that starts along -z, rises by `rise` and droops: fronds, reeds, leaves.
function frond(length, width, rise, droop)
  return sheet(2, 4, function(u, v)
    local half = width * (sin(180 * (0.12 + 0.88 * v) ^ 0.8))
    return { (0.5 - u) * half, length * (rise * v - droop * v * v) - math.abs(u - 0.5) * half * 0.6, -length * v }
  end, true)
end

-- A rosette of leaves.
function plant(height, paint, leaves)
  leaves, paint = leaves or 6, paint or LEAF
  return group(times(leaves, function(i)
    local steep = i % 2 == 0
    return frond(height * (steep and 0.5 or 0.85), height * 0.26, steep and 3.4 or 1.7, steep and 1.5 or 1.25)
      :paint(steep and lighter(paint, 0.15) or paint):turn(0, 360 * i / leaves + chance(-15, 15), 0)
  end))
end

-- A few blades of grass.
function tuft(height, paint)
  return group(times(5, function(i)
    return cone(height * 0.11, height * chance(0.6, 1), 3):turn(chance(8, 28), 0, 0):move(0, 0, height * 0.08):turn(0, 72 * i, 0)
  end)):paint(paint or LEAF)
end

function bush(radius, paint)
  return group(times(3, function(i)
    local size = radius * (1 - 0.18 * i)
    return sphere(size, 8):at(around(radius * 0.5, 120 * i + chance(-20, 20), size * 0.7)):paint(lighter(paint or LEAF, 0.07 * (i - 1)))
  end))
end

-- Single stones that stand out of a wall of this size, centred on the frame, to suggest all the others.
function masonry(width, height, count, paint)
  local courses, taken = math.max(1, math.floor(height / 0.024)), {}
  local across = math.max(1, math.floor(width / 0.046) - 1)
  return group(times(count, function()
    local row, column = math.random(courses), math.random(across)
    if taken[row * 100 + column] then return nil end
    taken[row * 100 + column] = true
    local x = (column - (across + 1) / 2 + (row % 2 - 0.5) / 2) * 0.046
    local stone = extrude(rectangle(0.042, 0.02), 0.003):move(x, (row - (courses + 1) / 2) * 0.024, 0)
    return stone:paint(math.random(2) == 1 and darker(paint, 0.08) or lighter(paint, 0.22))
  end))
end

-- Loose flagstones over an area of ground.
function paving(width, depth, paint, size)
  size = size or 0.06
  local cells = grid(math.max(1, math.floor(width / size)), math.max(1, math.floor(depth / size)), size)
  return group(each(cells, function(cell)
    local stone = slab(rectangle(size * chance(0.8, 0.93), size * chance(0.8, 0.93)), 0.005):turn(0, chance(-4, 4), 0)
    return stone:move(cell.x, 0, cell.y):paint(lighter(paint, chance(0, 0.25)))
  end))
end

-- A carving tool for a room behind an opening: the outline, from just before the wall to `depth` inside it.
function hollow(outline, depth, paint)
  return extrude(outline, depth + 0.05):move(0, 0, depth):paint(paint)
end

-- The same for a room `depth` deep behind an opening of `width` by `height` that stands on y = 0, its walls of
-- `paint` or, dark, of the theme's SHADE.
function room(width, height, depth, paint)
  return hollow(rectangle(width, height), depth, paint or baking.theme.SHADE):move(0, height / 2, 0)
end

-- Posts and a head round an opening that stands on y = 0, on a wall at z = 0. Each theme gives its own wood and
-- proportions.
--   paint;  post   the posts' thickness as a share of the width (0.1), and never under `least` (0.012)
--   depth  how far the posts stand out of the wall (0.01), and the head `headDepth` (0.014)
--   head   how far the head reaches along the wall, in posts' thicknesses beyond the opening (3)
function doorFrame(width, height, options)
  local t = math.max(width * (options.post or 0.1), options.least or 0.012)
  local depth, headDepth = options.depth or 0.01, options.headDepth or 0.014
  return group {
    block(t, height + t, depth, 0.002):move(0, 0, -depth / 2):row(2, width + t, 0, 0),
    box(width + t * (options.head or 3), t, headDepth, 0.002):move(0, height + t / 2, -headDepth / 2),
  }:paint(options.paint)
end

-- Carves a room `depth` deep into a `building`, behind a bare opening centred on the frame `centre`, its walls
-- of `paint`.
function opening(house, centre, width, height, depth, paint)
  house:carve(hollow(rectangle(width, height), depth, paint):at(centre))
end

-- Carves a room into a `building`, behind a `doorFrame` of these `frame` options that stands on the frame
-- `sill`; `frame.room` paints the room's walls.
function doorway(house, sill, width, height, depth, frame)
  opening(house, sill:move(0, height / 2, 0), width, height, depth, frame.room)
  scenery(doorFrame(width, height, frame):at(sill))
end

-- Gives a `theme` its own `doorFrame`, `opening` and `doorway`, of these `frame` options and with rooms dark in
-- its SHADE unless painted.
function addDoorways(theme, frame)
  function theme.doorFrame(width, height) return doorFrame(width, height, frame) end
  function theme.opening(house, centre, width, height, depth, paint) opening(house, centre, width, height, depth, paint or theme.SHADE) end
  function theme.doorway(house, sill, width, height, depth, paint)
    doorway(house, sill, width, height, depth, merged(frame, { room = paint or theme.SHADE }))
  end
end

local VAPOUR = material { name = "vapour", unlit = true, fog = false }

function cloud(size)
  return group(each({ { 0, 0.1, 0.5 }, { -0.5, 0, 0.36 }, { 0.52, 0, 0.4 }, { 0.95, -0.08, 0.24 } }, function(puff)
    return sphere(size * puff[3], 8):scale(1, 0.72, 1):move(size * puff[1], size * puff[2], 0)
  end)):paint(finish(function(_, normal) return mix(0xDDE8F6, 0xFFFFFF, normal.y + 0.6) end, VAPOUR))
end

-- One leaf of a pair of shutters, standing on y = 0 and reaching along +x from its hinge.
function shutterLeaf(width, height, paint)
  local boards = block(width / 3, height, 0.006, 0.0012):row(3, width / 3, 0, 0):paint(paint)
  local bands = box(width * 0.9, height * 0.07, 0.008, 0):row(2, 0, height * 0.6, 0):move(0, height / 2, 0):paint(BRASS)
  return (boards + bands):move(width / 2, 0, 0)
end

-- 0.012 high.
function cushion(width, paint)
  return tiers({ { 0, width * 0.9 }, { 0.006, width }, { 0.012, width * 0.84 } }, width * 0.16):paint(paint)
end

-- 0.003 high.
function rug(width, depth, paint, pattern)
  local stripes = decal(rectangle(0.008, depth), 0.0038):row(2, 0.016, 0, 0):row(2, width * 0.72, 0, 0)
  return (extrude(rectangle(width, depth), 0.003):paint(paint) + stripes:paint(pattern)):turn(90, 0, 0)
end

-- Woven of strands with `sides` (at first 12) round it: fewer for a small one, or one whose shadow is drawn again.
function basket(radius, height, sides)
  sides = sides or 12
  return group(times(4, function(i)
    return torus(radius * (0.8 + 0.05 * i), height / 7, sides, sides // 2 - 1):move(0, height * (i - 0.5) / 4, 0):paint(i % 2 == 0 and ROPE or WOOD)
  end)) + cylinder(radius * 0.85, height * 0.45, sides, 0):paint(darker(ROPE))
end

function chair(height, paint)
  local seat, bar = height * 0.55, height * 0.08
  return group {
    block(bar, height * 0.45, bar, 0):move(0, 0, (bar - seat) / 2):row(2, seat - bar, 0, 0),
    block(bar, height, bar, 0):move(0, 0, (seat - bar) / 2):row(2, seat - bar, 0, 0),
    box(seat + 0.004, bar, seat + 0.004):move(0, height * 0.45, 0),
    box(seat, bar * 1.5, bar * 0.6, 0):row(2, 0, height * 0.2, 0):move(0, height * 0.8, (seat - bar) / 2),
  }:paint(paint or WOOD)
end

-- The plan of a box-shaped house that stands on the frame `at`: `size`, and a frame at the foot of the middle
-- of each wall, `south` (the front), `west`, `north` and `east`. `carve` collects tools, standing in the world,
-- in `hollows`, for whatever builds the house at last.
function building(options)
  local width, _, depth = table.unpack(options.size)
  local plan = merged(options, { hollows = {} })
  for i, side in ipairs { "south", "west", "north", "east" } do
    plan[side] = options.at:turn(0, 90 * (i - 1), 0):move(0, 0, -(i % 2 == 1 and depth or width) / 2)
  end
  function plan:carve(...) table.move({ ... }, 1, select("#", ...), #self.hollows + 1, self.hollows) end
  return plan
end

local FACE_TURNS = { south = 0, west = 90, north = 180, east = -90 }

-- A frame on a face of a box `width` by `depth` that stands on the frame `at`: on its `side` ("south", "west",
-- "north" or "east"), `x` along it from its middle as one facing it sees it, `y` up and `out` (0) out of it,
-- facing out.
function onFace(at, width, depth, side, x, y, out)
  local half = (side == "south" or side == "north") and depth / 2 or width / 2
  return at:turn(0, FACE_TURNS[side], 0):move(x, y, -half - (out or 0))
end
