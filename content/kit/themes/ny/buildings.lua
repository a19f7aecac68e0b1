-- New York: row houses of brownstone and brick, their windows, doors, stoops, cornices and fire escapes, shop
-- fronts, and tar roofs with parapets, chimneys and water towers.
local ny = require "kit.themes.ny"
local BROWNSTONE, BRICK, LIMESTONE, CAST_IRON, IRON_GREEN, FIRE_ESCAPE, TAR, CEDAR, PANE =
  ny.BROWNSTONE, ny.BRICK, ny.LIMESTONE, ny.CAST_IRON, ny.IRON_GREEN, ny.FIRE_ESCAPE, ny.TAR, ny.CEDAR, ny.PANE

-- Puts a shape that stands in the world where it takes no baked shade, which would double its triangles: on an
-- unshaded child of the node `on`, to ride with it, or without one on the level's trimmings. For what is too
-- thin or too flat to gain from shade: paint on walls, courses, copings, flat roofs, window frames.
local trims = {}
function ny.trim(shape, on)
  if not on then return trim(shape) end
  local holder = node(on)
  if not trims[holder] then
    trims[holder] = holder:child(holder:cleanName() .. "Trim")
    trims[holder].unshaded = true
  end
  trims[holder]:hold(shape)
end

-- A face of brick on a wall at z = 0, `width` wide and standing on y = 0: bricks here and there a shade lighter
-- or darker than the wall, to suggest all the others, and faint courses of mortar. Paint alone, and cheap.
--   paint (BRICK);  density  bricks for each square unit (260)
function ny.bricks(width, height, options)
  options = options or {}
  local paint, course, length = options.paint or BRICK, 0.011, 0.026
  local courses, across = math.max(1, math.floor(height / course)), math.max(1, math.floor(width / length))
  local count = math.floor(width * height * (options.density or 260))
  local taken, pieces = {}, {}
  for _ = 1, count do
    local row, column = math.random(courses), math.random(across)
    if not taken[row * 1000 + column] then
      taken[row * 1000 + column] = true
      local x = (column - (across + 1) / 2 + (row % 2) * 0.5) * length
      if math.abs(x) < width / 2 - length / 2 then
        local shade = math.random(3) == 1 and lighter(paint, chance(0.12, 0.22)) or darker(paint, chance(0.08, 0.18))
        pieces[#pieces + 1] = decal(rectangle(length - 0.003, course - 0.0025), 0.0011):move(x, (row - 0.5) * course, 0):paint(shade)
      end
    end
  end
  return group(pieces)
end

-- Bands of stone cut into a wall at z = 0: the rusticated ground floor of a brownstone, `width` wide and standing
-- on y = 0.
function ny.rustication(width, height, paint)
  local count = math.max(2, math.floor(height / 0.024))
  return decal(rectangle(width, 0.0022), 0.0011):row(count, 0, height / count, 0):move(0, height / count * (count + 1) / 2 - 0.0011, 0)
    :paint(darker(paint or BROWNSTONE, 0.25))
end

-- A two-over-two sash window on a wall at z = 0, centred: a painted frame and sashes, dark panes, a stone lintel
-- over it and a sill under it.
--   trim     the frame's paint (an off-white);  stone  the lintel's and sill's (LIMESTONE)
--   hood     true for a brownstone's moulded hood on little brackets, in place of a flat lintel
--   arched   for a round head, as on an older brick house
--   lit      a warm glow behind the panes, for a window seen at dusk
function ny.window(width, height, options)
  options = options or {}
  local trim, stone = options.trim or 0xEDE6D8, options.stone or LIMESTONE
  local outline = options.arched and each(archway(width, height, 6), function(p) return p - vec(0, height / 2) end)
    or rectangle(width, height)
  local pane = options.lit and glowing(0xF6C76A, 0xB07A2A) or PANE
  local bars = decal(rectangle(0.003, height * 0.9), 0.0032) + decal(rectangle(width, 0.005), 0.0034)
  local parts = {
    border(outline, 0.0065, 0.005):paint(trim),
    decal(outline, 0.0022):paint(pane),
    bars:paint(trim),
    box(width + 0.016, 0.006, 0.014, 0):move(0, -height / 2 - 0.006, -0.006):paint(stone),
  }
  if options.hood then
    parts[#parts + 1] = box(width + 0.022, 0.012, 0.012, 0):move(0, height / 2 + 0.012, -0.005):paint(stone)
    parts[#parts + 1] = box(width + 0.03, 0.004, 0.016, 0):move(0, height / 2 + 0.02, -0.007):paint(stone)
    parts[#parts + 1] = box(0.005, 0.012, 0.01, 0):row(2, width + 0.016, 0, 0):move(0, height / 2 + 0.001, -0.005):paint(stone)
  elseif options.arched then
    parts[#parts + 1] = border(outline, 0.011, 0.003):move(0, 0, 0.0005):paint(stone)
  else
    parts[#parts + 1] = box(width + 0.014, 0.01, 0.009, 0):move(0, height / 2 + 0.009, -0.004):paint(stone)
    parts[#parts + 1] = box(0.008, 0.012, 0.01, 0):move(0, height / 2 + 0.01, -0.005):paint(lighter(stone, 0.2))
  end
  return group(parts)
end

-- A panelled front door on a wall at z = 0, standing on y = 0, with a glass transom over it, a knob and a stone
-- surround.
--   paint (a dark green);  double  for a pair of leaves;  stone  the surround's paint
function ny.door(width, height, options)
  options = options or {}
  local paint, stone = options.paint or IRON_GREEN, options.stone or LIMESTONE
  local leaf = height * 0.8
  local leaves = options.double and 2 or 1
  local panels = decal(rectangle(width / leaves * 0.6, leaf * 0.3), 0.0042):row(2, 0, leaf * 0.42, 0):move(0, leaf * 0.48, 0)
    :row(leaves, width / leaves, 0, 0):paint(darker(paint, 0.25))
  return group {
    extrude(each(rectangle(width, leaf), function(p) return p + vec(0, leaf / 2) end), 0.003):paint(paint),
    panels,
    decal(rectangle(width, height - leaf - 0.006), 0.002):move(0, (leaf + height) / 2 + 0.002, 0):paint(PANE),
    box(width, 0.005, 0.006, 0):move(0, leaf + 0.0025, -0.003):paint(paint),
    sphere(0.0035, 6):move(width * (leaves == 2 and 0.08 or 0.36), leaf * 0.48, -0.006):paint(metal(0xD9B45A)):mirrored(),
    border(rectangle(width, height), 0.009, 0.006):move(0, height / 2, 0):paint(stone),
  }
end

-- Doorways framed in limestone posts and a head.
addDoorways(ny, { paint = LIMESTONE, post = 0.12, least = 0.012, depth = 0.01, headDepth = 0.016, head = 3 })

-- Carves a room into a `building` behind an opening whose sill is `foot`, framed in stone all round; with
-- `ledge`, a stone shelf along its floor, for a cat or a find.
function ny.niche(house, foot, width, height, depth, ledge)
  local centre = foot:move(0, height / 2, 0)
  ny.opening(house, centre, width, height, depth)
  scenery(border(rectangle(width, height), 0.01, 0.006):paint(LIMESTONE):at(centre))
  if ledge then scenery(box(width, 0.006, depth, 0):move(0, 0.003, depth / 2):paint(LIMESTONE):at(foot)) end
end

-- A stoop on a wall at z = 0: brownstone steps that stand on y = 0 and rise `height` to a landing at the wall,
-- reaching `depth` toward -z, between cast-iron railings that end in newel posts.
--   paint (BROWNSTONE);  rails  their paint (CAST_IRON), or false
function ny.stoop(width, height, depth, options)
  options = options or {}
  local paint, rails = options.paint or BROWNSTONE, options.rails == nil and CAST_IRON or options.rails
  local steps = math.max(2, math.floor(height / 0.016 + 0.5))
  local landing = math.min(0.03, depth * 0.3)
  local parts = {
    stairs(width, height, depth - landing, steps):move(0, 0, -depth):paint(paint),
    block(width, height, landing + 0.002, 0.001):move(0, 0, -landing / 2 + 0.001):paint(paint),
    -- Cheeks of stone each side, which the railings stand on.
    prism({ { 0, 0 }, { depth, 0 }, { depth, height + 0.012 }, { landing, height + 0.012 }, { 0, 0.018 } }, 0.012)
      :turn(0, 90, 0):move(0, 0, -depth):move(width / 2 + 0.006, 0, 0):mirrored():paint(darker(paint, 0.08)),
  }
  if rails then
    local x = width / 2 + 0.006
    local foot, head = vec(x, 0.018 + 0.045, -depth + 0.008), vec(x, height + 0.012 + 0.045, -landing)
    local balusters = math.max(2, math.floor(depth / 0.018))
    local iron = {
      rod(foot, head, 0.0022, 4), rod(head, vec(x, head.y, 0), 0.0022, 4),
      cylinder(0.005, 0.06, 6, 0.001):move(x, 0.014, -depth + 0.008), sphere(0.006, 6):move(x, 0.078, -depth + 0.008),
    }
    for i = 1, balusters do
      local t = i / (balusters + 1)
      local top = lerp(foot, head, t)
      iron[#iron + 1] = rod(top - vec(0, 0.044, 0), top, 0.0011, 3)
    end
    parts[#parts + 1] = group(iron):paint(rails):mirrored()
  end
  return group(parts)
end

-- A heavy cornice on a wall at z = 0, its foot at y = 0: a frieze, a row of scrolled brackets and a moulded top
-- that stands out over them, `height` tall in all.
--   paint  (a dark painted metal; LIMESTONE for stone);  depth  how far it stands out (0.03)
--   spacing  of the brackets (0.05);  square  true for thin mouldings with square edges, as from far away
function ny.cornice(width, height, options)
  options = options or {}
  local paint, depth = options.paint or 0x4A3C36, options.depth or 0.03
  local brackets = math.max(2, math.floor(width / (options.spacing or 0.05)) + 1)
  local thin = options.square and 0 or 1
  local bracket = prism({ { 0, 0 }, { depth * 0.35, 0 }, { depth * 0.9, height * 0.55 }, { depth * 0.9, height * 0.7 }, { 0, height * 0.7 } }, 0.008)
    :turn(0, 90, 0)
  return group {
    box(width, height * 0.3, 0.008, 0.002 * thin):move(0, height * 0.15, -0.004),
    box(width + 0.01, 0.005, depth * 0.4, 0.001 * thin):move(0, height * 0.32, -depth * 0.2),
    bracket:row(brackets, (width - 0.01) / (brackets - 1), 0, 0),
    box(width + depth * 1.6, height * 0.3, depth * 1.05, 0.003):move(0, height * 0.85, -depth * 0.52),
    box(width + depth * 1.3, height * 0.06, depth * 0.9, 0.001 * thin):move(0, height * 0.68, -depth * 0.45),
  }:paint(options.paint and paint or function(p) return mix(paint, lighter(paint, 0.12), clamp(p.y / height, 0, 1)) end)
end

-- The iron fire escape of a house, on a wall at z = 0: a slatted landing with rails at each floor above the
-- first, stairs from one to the next, and a drop ladder under the lowest, which hangs above y = 0.
--   floors  how many landings;  floorHeight  between them;  first  the height of the lowest (floorHeight)
--   depth (0.045);  paint (FIRE_ESCAPE)
function ny.fireEscape(width, floors, floorHeight, options)
  options = options or {}
  local depth, paint = options.depth or 0.045, options.paint or FIRE_ESCAPE
  local first = options.first or floorHeight
  local rail = 0.04
  local parts = {}
  local slats = math.max(3, math.floor(width / 0.012))
  for f = 1, floors do
    local y = first + (f - 1) * floorHeight
    parts[#parts + 1] = box(0.006, 0.003, depth, 0):row(slats, (width - 0.006) / (slats - 1), 0, 0):move(0, y, -depth / 2)
    parts[#parts + 1] = box(width, 0.005, 0.004, 0):move(0, y - 0.001, -depth + 0.002)
    -- The rail along the front and round both ends, on posts, with a middle bar.
    for _, h in ipairs { rail, rail * 0.5 } do
      parts[#parts + 1] = tube({ { -width / 2, y + h, 0 }, { -width / 2, y + h, -depth }, { width / 2, y + h, -depth }, { width / 2, y + h, 0 } },
                               0.0016, 3)
    end
    parts[#parts + 1] = rod({ 0, y, 0 }, { 0, y + rail, 0 }, 0.0015, 3):move(0, 0, -depth):row(5, width / 4, 0, 0)
    parts[#parts + 1] = rod({ 0, y, 0 }, { 0, y + rail, 0 }, 0.0015, 3):move(0, 0, -depth / 2):row(2, width, 0, 0)
    -- Brackets under the landing into the wall.
    parts[#parts + 1] = rod({ 0, y - 0.025, 0 }, { 0, y - 0.002, -depth * 0.9 }, 0.0015, 3):row(2, width * 0.8, 0, 0)
    if f < floors then
      -- Stairs climb from near one end of this landing to the other end of the next.
      local side = f % 2 == 1 and 1 or -1
      local low, high = vec(-side * width * 0.28, y, -depth * 0.55), vec(side * width * 0.3, y + floorHeight, -depth * 0.55)
      local run = high - low
      for s = -1, 1, 2 do parts[#parts + 1] = rod(low + vec(0, 0, s * depth * 0.22), high + vec(0, 0, s * depth * 0.22), 0.0017, 3) end
      local treads = math.max(3, math.floor(floorHeight / 0.02))
      for t = 1, treads do
        parts[#parts + 1] = box(0.007, 0.002, depth * 0.44, 0):move(low + run * (t / (treads + 1)))
      end
      parts[#parts + 1] = rod(low + vec(0, rail, depth * 0.22), high + vec(0, rail, depth * 0.22), 0.0013, 3)
    end
  end
  -- The drop ladder, drawn up under the lowest landing.
  local x = width * 0.3 * (floors % 2 == 1 and 1 or -1)
  local ladderTop, ladderFoot = first, math.max(first - floorHeight * 0.45, 0.02)
  parts[#parts + 1] = rod({ x - 0.012, ladderFoot, -depth * 0.7 }, { x - 0.012, ladderTop + rail, -depth * 0.7 }, 0.0015, 3)
    + rod({ x + 0.012, ladderFoot, -depth * 0.7 }, { x + 0.012, ladderTop + rail, -depth * 0.7 }, 0.0015, 3)
  local rungs = math.max(2, math.floor((ladderTop - ladderFoot) / 0.014))
  parts[#parts + 1] = box(0.024, 0.0024, 0.0024, 0):row(rungs, 0, (ladderTop - ladderFoot) / rungs, 0):move(x, (ladderTop + ladderFoot) / 2, -depth * 0.7)
  return group(parts):paint(paint)
end

-- The ground floor of a shop on a wall at z = 0, standing on y = 0 and reaching `height`: cast-iron pilasters, a
-- wide window over a low panel, a door at one side, and a fascia for a sign; with an awning under the fascia.
--   paint   the iron's (CAST_IRON);  sign  the fascia board's paint;  awning  a list of stripe paints, or false
--   emblem  a shape on a face at z = 0, about as high as the fascia, for the middle of its board
--   door    "left", "right" (the default) or "middle";  goods  a shape to stand in the window, on y = 0
--   lit     a warm glow in the window
function ny.shopFront(width, height, options)
  options = options or {}
  local paint, sign = options.paint or CAST_IRON, options.sign or 0x2F5A4A
  local fascia = height * 0.2
  local opening = height - fascia
  local doorWidth = math.min(width * 0.3, 0.05)
  local doorX = options.door == "left" and -width / 2 + doorWidth / 2 + 0.012 or options.door == "middle" and 0
    or width / 2 - doorWidth / 2 - 0.012
  local bulkhead = opening * 0.22
  local windowPaint = options.lit and glowing(0xF3D08C, 0x9C6A28) or PANE
  local parts = {
    -- The fascia and its board.
    box(width, fascia, 0.01, 0.002):move(0, height - fascia / 2, -0.005):paint(paint),
    plate(width - 0.03, fascia * 0.64, 0.003, 0.003):move(0, height - fascia / 2, -0.01):paint(sign),
    box(width + 0.012, 0.006, 0.018, 0.0015):move(0, height, -0.008):paint(paint),
    -- Pilasters with caps at both ends, and a thin one each side of the door.
    block(0.012, opening, 0.012, 0.002):move(0, 0, -0.006):row(2, width - 0.012, 0, 0):paint(paint),
    box(0.018, 0.008, 0.016, 0.0015):move(0, opening - 0.004, -0.008):row(2, width - 0.012, 0, 0):paint(paint),
    block(0.006, opening, 0.008, 0):move(doorX, 0, -0.004):row(2, doorWidth + 0.006, 0, 0):paint(paint),
    -- The panel under the window, and the window's mullions.
    decal(rectangle(width - 0.024, bulkhead), 0.0016):move(0, bulkhead / 2, 0):paint(darker(paint, 0.1)),
    decal(rectangle(width - 0.024, opening - bulkhead - 0.006), 0.0014):move(0, (opening + bulkhead) / 2, 0):paint(windowPaint),
    box(width - 0.024, 0.005, 0.012, 0.001):move(0, bulkhead, -0.006):paint(paint),
    decal(rectangle(0.004, opening - bulkhead), 0.0032):row(3, (width - 0.024) / 3, 0, 0):move(0, (opening + bulkhead) / 2, 0):paint(paint),
    decal(rectangle(width - 0.024, 0.004), 0.0032):move(0, opening - 0.03, 0):paint(paint),
    -- The door, set back a little in its own darker frame.
    extrude(rectangle(doorWidth, opening * 0.86), 0.002):move(doorX, opening * 0.43, -0.0002):paint(darker(IRON_GREEN, 0.1)),
    decal(rectangle(doorWidth * 0.6, opening * 0.44), 0.0032):move(doorX, opening * 0.54, 0):paint(PANE),
    sphere(0.0032, 6):move(doorX + doorWidth * 0.32, opening * 0.4, -0.004):paint(metal(0xD9B45A)),
  }
  if options.awning ~= false then
    local depth = math.min(0.07, opening * 0.45)
    parts[#parts + 1] = awning(width - 0.012, depth, options.awning or ny.AWNINGS[1]):move(0, opening - 0.004, -0.002)
  end
  if options.emblem then parts[#parts + 1] = options.emblem:move(0, height - fascia / 2, -0.0135) end
  if options.goods then parts[#parts + 1] = options.goods:move(0, bulkhead + 0.003, 0.004) end
  return group(parts)
end

-- A stone coping along the top of a wall, along x and standing on y = 0, `depth` thick; `square` for sharp edges.
function ny.coping(length, depth, paint, square)
  return box(length, 0.008, depth + 0.008, square and 0 or 0.002):move(0, 0.004, 0):paint(paint or LIMESTONE)
end

-- The low walls round a flat roof that is `width` by `depth`, standing on y = 0, with a coping on top and a tarred
-- roof inside them.
--   height (0.03);  paint  of the walls (BRICK);  coping  its paint (LIMESTONE)
--   plain  true for square edges and a roof of one colour, for a roof that is only seen from far above
function ny.parapet(width, depth, options)
  options = options or {}
  local height, paint, t, plain = options.height or 0.03, options.paint or BRICK, 0.012, options.plain
  local edge = plain and 0 or 0.002
  local walls = group {
    block(width, height, t, edge):row(2, 0, 0, depth - t),
    block(t, height, depth - 2 * t, edge):row(2, width - t, 0, 0),
  }:paint(paint)
  local copes = group {
    ny.coping(width + 0.004, t, options.coping, plain):move(0, height, 0):row(2, 0, 0, depth - t),
    ny.coping(depth - 2 * t, t, options.coping, plain):turn(0, 90, 0):move(0, height, 0):row(2, width - t, 0, 0),
  }
  local roof = decal(rectangle(width - 2 * t, depth - 2 * t), 0.0012):turn(90, 0, 0):paint(plain and TAR or function(p)
    return mix(TAR, lighter(TAR, 0.08), 0.5 + 0.5 * math.sin(p.x * 60 + p.z * 23))
  end)
  return group { walls, copes, roof }
end

-- A brick chimney stack that stands on y = 0, with a stone cap and clay pots; set it on a roof.
function ny.chimney(height, width, paint)
  width = width or 0.045
  paint = paint or ny.DARK_BRICK
  return group {
    block(width, height, width * 0.7, 0.002):paint(paint),
    block(width + 0.01, 0.008, width * 0.7 + 0.01, 0.002):move(0, height, 0):paint(LIMESTONE),
    cylinder(0.006, 0.016, 6, 0.001):row(2, width * 0.45, 0, 0):move(0, height + 0.008, 0):paint(0xB0684A),
  }
end

-- A rooftop water tank that stands on y = 0: a barrel of cedar staves in iron hoops under a pointed roof, on steel
-- legs braced across, with a ladder up its side. `height` is that of the whole.
function ny.waterTower(radius, height)
  local legs, tank = height * 0.36, height * 0.44
  local parts = {}
  local corners = times(4, function(i) return around(radius * 0.72, 90 * i + 45, 0).position end)
  for i, c in ipairs(corners) do
    parts[#parts + 1] = rod({ c.x, 0, c.z }, { c.x, legs, c.z }, radius * 0.045, 4)
    local n = corners[i % 4 + 1]
    parts[#parts + 1] = rod({ c.x, legs * 0.1, c.z }, { n.x, legs * 0.9, n.z }, radius * 0.02, 3)
    parts[#parts + 1] = rod({ n.x, legs * 0.1, n.z }, { c.x, legs * 0.9, c.z }, radius * 0.02, 3)
  end
  parts[#parts + 1] = block(radius * 1.7, radius * 0.06, radius * 1.7, 0.001):move(0, legs, 0)
  local frame = group(parts):paint(FIRE_ESCAPE)
  local staves = cylinder(radius, tank, 16, radius * 0.04):move(0, legs + radius * 0.06, 0):paint(function(p)
    return mix(CEDAR, darker(CEDAR, 0.22), 0.5 + 0.5 * math.sin(math.atan(p.z, p.x) * 16))
  end)
  local hoops = torus(radius * 1.01, radius * 0.025, 16, 3):row(4, 0, tank * 0.26, 0):move(0, legs + tank * 0.5 + radius * 0.06, 0):paint(CAST_IRON)
  local top = legs + tank + radius * 0.06
  local roof = cone(radius * 1.08, height - top - radius * 0.12, 16):move(0, top, 0):paint(darker(CEDAR, 0.3))
  local finial = sphere(radius * 0.08, 6):move(0, height - radius * 0.1, 0):paint(CAST_IRON)
  local ladder = group {
    rod({ -radius * 0.12, legs, -radius - 0.004 }, { -radius * 0.12, top, -radius - 0.004 }, 0.0012, 3),
    rod({ radius * 0.12, legs, -radius - 0.004 }, { radius * 0.12, top, -radius - 0.004 }, 0.0012, 3),
    box(radius * 0.24, 0.002, 0.002, 0):row(math.max(2, math.floor(tank / 0.012)), 0, 0.012, 0):move(0, legs + tank / 2, -radius - 0.004),
  }:paint(CAST_IRON)
  return group { frame, staves, hoops, roof, finial, ladder }
end

-- A row house of `floors` storeys on y = 0, its roof flat at `height` behind a parapet; of brick or brownstone,
-- with a cornice along its front, rows of sash windows, and what is asked on its south side.
--   at, size = { width, height, depth };  floors  (one for each 0.18 of height)
--   paint      BRICK (the default), DARK_BRICK, BROWNSTONE or any wall colour;  trim  the windows' paint
--   windows    { south = 3, west = 2, ... }: windows in each floor of those walls
--   stoop      the height of a stoop up to a front door at the south wall's left, or none;  door  its x instead
--   shop       options of `shopFront` for a shop in the south wall's ground floor, or none
--   fireEscape "south", "west", "north" or "east", on that wall's floors above the first
--   cornice    false for none;  corniceHeight (0.04);  cornicePaint  for one of brick (a dark painted metal)
--   parapet    its height (0.03)
--   chimneys   how many;  waterTower  its radius, for one on the roof
--   hollows    carving tools that stand in the world
--   trimOn     the node that the house is dressed on, if it is not scenery
-- The paint on its walls, the stone course and the parapet take no baked shade: they ride unshaded on the
-- level's trimmings, or on `trimOn`'s own.
function ny.house(options)
  local width, height, depth = table.unpack(options.size)
  local floors = options.floors or math.max(1, math.floor(height / 0.18 + 0.5))
  local storey = height / floors
  local paint = options.paint or BRICK
  local isBrownstone = paint == BROWNSTONE
  local hollows = group(options.hollows or {})
  local house = block(width, height, depth, 0.003):paint(paint):at(options.at):cut(hollows)

  local trim, flat = {}, {}
  local stoopHeight = options.stoop or 0
  for i, side in ipairs { "south", "west", "north", "east" } do
    local across = i % 2 == 1 and width or depth
    local face = options.at:turn(0, 90 * (i - 1), 0):move(0, 0, -(i % 2 == 1 and depth or width) / 2)
    local isFront = side == "south"
    local shop = isFront and options.shop
    if isBrownstone then
      flat[#flat + 1] = ny.rustication(across - 0.004, storey * 0.96, paint):at(face)
    else
      flat[#flat + 1] = ny.bricks(across - 0.01, height - 0.004, { paint = paint }):at(face)
    end
    -- A stone course over the ground floor.
    flat[#flat + 1] = box(across + 0.004, 0.007, 0.006, 0.0015):move(0, storey, -0.001):paint(LIMESTONE):at(face)
    local count = options.windows and options.windows[side] or 0
    local doorX = options.door or (count > 0 and (1 - (count + 1) / 2) * across / count or 0)
    for floor = 1, floors do
      local y = (floor - 0.45) * storey + (floor == 1 and stoopHeight * 0.5 or 0)
      for w = 1, count do
        local x = (w - (count + 1) / 2) * across / count
        local size = math.min(across / count * 0.5, storey * 0.6)
        local isDoorBay = isFront and floor == 1 and options.stoop and math.abs(x - doorX) < across / count / 2
        if not (floor == 1 and shop) and not isDoorBay then
          trim[#trim + 1] = ny.window(size * 0.62, size, { hood = isBrownstone, trim = options.trim }):at(face:move(x, y, -0.002))
        end
      end
    end
    if isFront and options.stoop then
      local x = doorX
      local doorWidth, doorHeight = math.min(0.05, storey * 0.34), math.min(storey * 0.78, storey - stoopHeight * 0.5)
      trim[#trim + 1] = ny.door(doorWidth, doorHeight, { double = isBrownstone }):at(face:move(x, stoopHeight, -0.001))
      trim[#trim + 1] = ny.stoop(doorWidth + 0.02, stoopHeight, stoopHeight * 2.2, { paint = isBrownstone and paint or LIMESTONE })
        :at(face:move(x, 0, -0.002))
    end
    if shop then trim[#trim + 1] = ny.shopFront(across - 0.01, storey * 0.92, shop):at(face:move(0, 0, -0.002)) end
    if isFront and options.cornice ~= false then
      local tall = options.corniceHeight or 0.04
      trim[#trim + 1] = ny.cornice(across, tall, { paint = isBrownstone and nil or options.cornicePaint }):at(face:move(0, height - tall * 0.5, 0))
    end
    if options.fireEscape == side then
      trim[#trim + 1] = ny.fireEscape(math.min(across * 0.6, 0.2), floors - 1, storey, { first = storey * 1.02 }):at(face:move(0, 0, -0.002))
    end
  end

  local roof = options.at:move(0, height, 0)
  flat[#flat + 1] = ny.parapet(width, depth, { height = options.parapet, paint = paint }):at(roof)
  for c = 1, options.chimneys or 0 do
    local x = (c - (options.chimneys + 1) / 2) * width / options.chimneys
    trim[#trim + 1] = ny.chimney(0.06, 0.04):at(roof:move(x, 0, depth * 0.3))
  end
  if options.waterTower then
    trim[#trim + 1] = ny.waterTower(options.waterTower, options.waterTower * 5):at(roof:move(width * 0.18, 0, depth * 0.05))
  end
  ny.trim(group(flat):cut(hollows), options.trimOn)
  return house + group(trim):cut(hollows)
end
