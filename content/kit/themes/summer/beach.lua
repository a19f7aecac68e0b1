-- Summer: what stands on a beach. Shapes stand on y = 0, or lie on a wall at z = 0, unless said otherwise.
local summer = require "kit.themes.summer"
local WHITE, NAVY, SUNNY, MINT, DRIFT, POST, PALM, TRUNK = summer.WHITE, summer.NAVY, summer.SUNNY, summer.MINT,
  summer.DRIFT, summer.POST, summer.PALM, summer.TRUNK

-- Palms and grass

-- A palm `height` tall whose trunk leans and curves toward -z, under a crown of drooping fronds and coconuts.
function summer.palm(height, options)
  options = options or {}
  local lean = options.lean or 0.18
  local path = times(6, function(i)
    local t = (i - 1) / 5
    return vec(0, height * t, -height * lean * t * t)
  end)
  local top = path[#path]
  local fronds = times(options.fronds or 7, function(i)
    return frond(height * 0.5, height * 0.11, 0.5, 1.15):turn(0, 360 * i / (options.fronds or 7) + 20, 0)
  end)
  return group {
    tube(path, function(t) return height * lerp(0.036, 0.024, t) end, 6):paint(function(p) return math.floor(p.y / height * 14) % 2 == 0 and TRUNK or darker(TRUNK, 0.15) end),
    group(fronds):paint(options.paint or PALM):at(at(top)),
    sphere(height * 0.03, 5):row(3, height * 0.04, 0, 0):move(0, -height * 0.03, 0):at(at(top)):paint(0x6E5034),
  }
end

-- A tuft of beach grass.
function summer.grass(height, paint)
  return group(times(4, function(i)
    return frond(height * chance(0.7, 1), height * 0.07, 1.8, 0.3):turn(-70, 0, 0):turn(0, 90 * i + chance(-20, 20), 0)
  end)):paint(paint or summer.GRASS)
end

-- Umbrellas, chairs and towels

-- The canopy of a beach umbrella of `radius`, in `count` panels of alternating paints, as a cone over y = 0.
function summer.canopy(radius, paints, count)
  count = count or 8
  return group(times(count, function(i)
    local a, b = 360 * (i - 1) / count, 360 * i / count
    local tip, left, right = vec(0, radius * 0.32, 0), around(radius, a).position, around(radius, b).position
    local panel = solid({ tip, left, right, tip + vec(0, -0.002, 0), left + vec(0, -0.002, 0), right + vec(0, -0.002, 0) },
                        { { 1, 2, 3 }, { 4, 6, 5 }, { 2, 5, 6, 3 }, { 1, 4, 5, 2 }, { 1, 3, 6, 4 } })
    return panel:paint(paints[(i - 1) % #paints + 1])
  end)) + sphere(radius * 0.06, 6):move(0, radius * 0.32, 0):paint(WHITE)
end

-- A beach umbrella `height` tall, open, standing in the sand.
function summer.umbrella(height, paints)
  return group {
    rod({ 0, -0.01, 0 }, { 0, height, 0 }, height * 0.018, 6):paint(WHITE),
    summer.canopy(height * 0.55, paints or { WHITE, SUNNY }):move(0, height * 0.82, 0),
  }
end

-- A deck chair of a wooden frame and a striped cloth, facing -z.
function summer.deckChair(height, paint)
  local width, depth = height * 0.8, height * 1.2
  local cloth = sheet(1, 6, function(u, v)
    return { (u - 0.5) * width * 0.86, height * (0.25 + 0.75 * v) - height * 0.25 * math.sin(math.pi * v), depth * (0.4 - 0.9 * (1 - v)) + depth * 0.35 }
  end, true):paint(function(p) return math.floor(p.x / width * 10 + 5) % 2 == 0 and (paint or NAVY) or WHITE end)
  local frame = group {
    rod({ -width / 2, 0, -depth * 0.15 }, { -width / 2, height, depth * 0.75 }, 0.003, 4),
    rod({ width / 2, 0, -depth * 0.15 }, { width / 2, height, depth * 0.75 }, 0.003, 4),
    rod({ -width / 2, 0, depth * 0.75 }, { -width / 2, height * 0.5, -depth * 0.1 }, 0.003, 4),
    rod({ width / 2, 0, depth * 0.75 }, { width / 2, height * 0.5, -depth * 0.1 }, 0.003, 4),
  }:paint(DRIFT)
  return cloth + frame
end

-- A towel laid on the sand, in stripes.
function summer.towel(width, depth, paint, stripe)
  local stripes = decal(rectangle(width, depth * 0.12), 0.0032):row(3, 0, depth * 0.3, 0)
  return (extrude(rectangle(width, depth, 0.004), 0.002):paint(paint) + stripes:paint(stripe or WHITE)):turn(90, 0, 0)
end

-- Toys and finds

-- A beach ball of six panels.
function summer.beachBall(radius)
  local colours = { WHITE, SUNNY, NAVY, WHITE, MINT, 0xFF8FA0 }
  return group(times(6, function(i)
    return lathe(arc(radius, -90, 90, 5), 2, { crease = 80 }):turn(0, 60 * i, 0):paint(colours[i])
  end)):move(0, radius, 0)
end

-- A bucket with a handle, and a spade beside it.
function summer.bucket(height, paint)
  return group {
    lathe({ { height * 0.3, 0 }, { height * 0.42, height }, { height * 0.38, height }, { 0, height * 0.1 } }, 10):paint(paint or SUNNY),
    tube(times(7, function(i) return polar(height * 0.4, 180 * (i - 1) / 6) + vec(0, height, 0) end), 0.0012, 3):paint(WHITE),
  }
end

function summer.spade(length, paint)
  return group {
    rod({ 0, 0, 0 }, { 0, length * 0.7, 0 }, length * 0.03, 4),
    box(length * 0.16, length * 0.04, length * 0.03, 0):move(0, length * 0.7, 0),
    box(length * 0.24, length * 0.3, length * 0.02):move(0, -length * 0.1, 0),
  }:paint(paint or MINT)
end

-- A sand castle of a keep and four towers, with a flag.
function summer.sandCastle(size, paint)
  paint = paint or summer.WET_SAND
  local tower = cylinder(size * 0.12, size * 0.45, 8, 0) + cylinder(size * 0.15, size * 0.05, 8, 0):move(0, size * 0.45, 0)
  return group {
    block(size * 0.5, size * 0.35, size * 0.5, 0.003),
    tower:move(size * 0.25, 0, size * 0.25), tower:move(-size * 0.25, 0, size * 0.25),
    tower:move(size * 0.25, 0, -size * 0.25), tower:move(-size * 0.25, 0, -size * 0.25),
  }:paint(paint) + rod({ 0, size * 0.35, 0 }, { 0, size * 0.75, 0 }, 0.001, 3):paint(WHITE)
    + extrude({ { 0, 0 }, { size * 0.16, -size * 0.05 }, { 0, -size * 0.1 } }, 0.001):move(0, size * 0.75, 0):paint(NAVY)
end

-- A scallop shell lying open, `size` across.
function summer.shell(size, paint)
  local outline = chain({ vec(0, -size * 0.45) }, arc(size * 0.5, 20, 160, 6, { 0, -size * 0.1 }))
  local ribs = group(times(5, function(i) return painted({ vec(0, -size * 0.42), polar(size * 0.45, 30 + 25 * i) + vec(0, -size * 0.1) }, size * 0.04, 0.0008) end))
  return (extrude(outline, size * 0.08, size * 0.03):paint(paint or 0xFFE2CC) + ribs:move(0, 0, -size * 0.08):paint(lighter(paint or 0xFFE2CC, 0.4)))
    :turn(90, 0, 0)
end

function summer.starfish(size, paint)
  return slab(starOutline(size / 2, size * 0.2, 5), size * 0.08, size * 0.03):paint(paint or 0xF29A52)
end

-- A crab, `size` across, sideways toward -z.
function summer.crab(size, paint)
  paint = paint or 0xF2A04E
  local r = size / 2
  local shell = sphere(r, 8):scale(1, 0.5, 0.75):move(0, r * 0.45, 0)
  local legs, claws = {}, {}
  for side = -1, 1, 2 do
    for k = 1, 3 do
      local z = (k - 2) * r * 0.4
      legs[#legs + 1] = rod({ side * r * 0.6, r * 0.45, z }, { side * r * 1.4, 0, z * 1.4 }, r * 0.08, 3)
    end
    claws[#claws + 1] = sphere(r * 0.32, 6):scale(0.9, 0.6, 1.2):move(side * r * 0.75, r * 0.5, -r * 0.95)
  end
  local eyes = sphere(r * 0.12, 5):move(0, r * 0.95, -r * 0.55):row(2, r * 0.4, 0, 0):paint(0x1E2430)
  return group { shell:paint(paint), group(legs):paint(darker(paint, 0.1)), group(claws):paint(lighter(paint, 0.15)), eyes }
end

-- Building

-- A wall of upright painted boards, `width` by `height`, on y = 0 and at z = 0 with its front toward -z.
function summer.boards(width, height, paint, depth)
  depth = depth or 0.012
  local count = math.max(2, math.floor(width / 0.022))
  local step = width / count
  return group(times(count, function(i)
    return block(step - 0.0012, height, depth, 0):move((i - (count + 1) / 2) * step, 0, depth / 2)
  end)):paint(paint)
end

-- A walk of planks along x, `width` by `depth`, its top at y = 0.
function summer.deck(width, depth, paint)
  local count = math.max(2, math.floor(depth / 0.02))
  local step = depth / count
  return group(times(count, function(i)
    return box(width, 0.008, step - 0.0016, 0):move(0, -0.004, (i - (count + 1) / 2) * step)
  end)):paint(paint or DRIFT)
end

-- Posts `height` tall that stand under a deck, at the corners and along it.
function summer.stilts(width, depth, height, count)
  count = count or 3
  local posts = {}
  for i = 1, count do
    for side = -1, 1, 2 do
      posts[#posts + 1] = cylinder(0.008, height, 6, 0):move(lerp(-width / 2, width / 2, (i - 1) / (count - 1)), -height - 0.009, side * depth / 2)
    end
  end
  return group(posts):paint(POST)
end

-- A rail of posts and a top bar along x, `length` long, on y = 0.
function summer.rail(length, height, paint)
  local count = math.max(2, math.floor(length / 0.05) + 1)
  return group {
    block(0.006, height, 0.006, 0):row(count, length / (count - 1), 0, 0),
    box(length + 0.008, 0.006, 0.008, 0):move(0, height, 0),
    box(length, 0.004, 0.005, 0):move(0, height * 0.5, 0),
  }:paint(paint or WHITE)
end

-- A beach hut: a box of painted boards with white corners and a gable roof whose ridge runs along z, standing on
-- y = 0 with its front toward -z. Carving tools, standing in the hut's frame, are cut out of its walls.
--   paint, roof (false for none), roofHeight, hollows
function summer.hut(width, height, depth, options)
  local wall = group {
    summer.boards(width, height, options.paint, 0.012):move(0, 0, -depth / 2),
    summer.boards(width, height, options.paint, 0.012):turn(0, 180, 0):move(0, 0, depth / 2),
    summer.boards(depth - 0.024, height, options.paint, 0.012):turn(0, 90, 0):move(-width / 2, 0, 0),
    summer.boards(depth - 0.024, height, options.paint, 0.012):turn(0, -90, 0):move(width / 2, 0, 0),
    block(width - 0.02, height, depth - 0.02, 0):paint(summer.SHADE),
  }
  for _, hollow in ipairs(options.hollows or {}) do wall = wall:cut(hollow) end
  local corners = block(0.012, height, 0.012, 0.002):move(width / 2, 0, depth / 2):mirrored()
  corners = (corners + corners:scale(1, 1, -1)):paint(WHITE)
  if options.roof == false then return group { wall, corners } end
  local roofHeight = options.roofHeight or width * 0.42
  local roof = gableRoof(width + 0.04, roofHeight, depth + 0.04):paint(options.roof or WHITE)
  local gable = gableRoof(width - 0.01, roofHeight - 0.012, 0.01):paint(lighter(options.paint, 0.25))
  return group { wall, corners, roof:move(0, height, 0), gable:move(0, height, -depth / 2 + 0.004), gable:move(0, height, depth / 2 - 0.004) }
end

-- A hut far off, cheap in triangles: a box of one paint under a gable roof.
function summer.farHut(width, height, depth, paint, roof)
  return group {
    block(width, height, depth, 0):paint(paint),
    gableRoof(width + 0.03, width * 0.42, depth + 0.03):move(0, height, 0):paint(roof or WHITE),
    block(width * 0.3, height * 0.6, 0.004, 0):move(0, 0, -depth / 2 - 0.002):paint(lighter(paint, 0.4)),
  }
end

-- A palm far off: a bare trunk and five fronds.
function summer.farPalm(height)
  local top = vec(0, height, -height * 0.18)
  return group {
    tube({ vec(), vec(0, height * 0.5, -height * 0.04), top }, height * 0.03, 4):paint(TRUNK),
    group(times(5, function(i) return frond(height * 0.5, height * 0.12, 0.5, 1.15):turn(0, 72 * i, 0) end)):paint(PALM):at(at(top)),
  }
end

-- A window seen face on: a white frame with a pane and crossbars, at z = 0.
function summer.window(width, height)
  return group {
    border(rectangle(width, height), 0.005, 0.006):paint(WHITE),
    decal(rectangle(width, height), 0.0006):paint(summer.PANE),
    box(width, 0.003, 0.003, 0):move(0, 0, -0.002):paint(WHITE), box(0.003, height, 0.003, 0):move(0, 0, -0.002):paint(WHITE),
  }
end

-- The lighthouse

-- A round tower `height` tall in bands of white and navy, battered, from radius `bottom` to `top`.
function summer.towerBands(bottom, top, height, bands)
  return group(times(bands, function(i)
    local a, b = (i - 1) / bands, i / bands
    return lathe({ { lerp(bottom, top, a), height * a }, { lerp(bottom, top, b), height * b } }, 16, { crease = 61 })
      :paint(i % 2 == 0 and NAVY or WHITE)
  end))
end

-- The gallery round a lighthouse's lantern: a round deck and a rail, on y = 0.
function summer.gallery(radius)
  local posts = cylinder(0.003, 0.04, 4, 0):at(around(radius - 0.006, 0)):radial(16)
  return group {
    cylinder(radius, 0.012, 16, 0.002):move(0, -0.012, 0):paint(NAVY),
    posts:paint(WHITE),
    torus(radius - 0.006, 0.0025, 16, 3):move(0, 0.04, 0):paint(WHITE),
  }
end

-- Boats

-- An open rowing boat `length` long along z, its keel at y = 0.
function summer.rowingBoat(length, paint)
  local w, h = length * 0.36, length * 0.22
  local hull = lathe({ { 0, 0 }, { w * 0.35, 0.002 }, { w * 0.5, h * 0.6 }, { w * 0.52, h }, { w * 0.46, h }, { w * 0.43, h * 0.6 },
                      { w * 0.3, 0.008 }, { 0, 0.008 } }, 10, { crease = 60 }):scale(1, 1, length / w)
  return group {
    hull:paint(paint or WHITE),
    torus(w * 0.5, 0.003, 10, 3):scale(1, 1, length / w):move(0, h, 0):paint(NAVY),
    box(w * 0.8, 0.004, length * 0.08, 0):move(0, h * 0.6, 0):row(2, 0, 0, length * 0.3):paint(DRIFT),
  }
end

-- A far sailing boat: a hull and a triangular sail, `length` long along x.
function summer.sailboat(length, sail)
  local hull = prism({ { -0.5 * length, length * 0.12 }, { -0.36 * length, 0 }, { 0.34 * length, 0 }, { 0.5 * length, length * 0.14 } }, length * 0.22)
  local canvas = prism({ { 0, length * 0.16 }, { 0, length * 1.05 }, { length * 0.42, length * 0.18 } }, 0.004)
  return hull:paint(WHITE) + canvas:paint(sail or WHITE) + rod({ 0, 0, 0 }, { 0, length * 1.08, 0 }, length * 0.012, 3):paint(POST)
end

-- A round buoy of red-free stripes, floating.
function summer.buoy(size)
  return group {
    lathe({ { size * 0.5, 0 }, { size * 0.42, size * 0.7 }, { 0, size * 0.75 } }, 8):paint(SUNNY),
    cylinder(size * 0.43, size * 0.14, 8, 0):move(0, size * 0.25, 0):paint(WHITE),
  }
end
