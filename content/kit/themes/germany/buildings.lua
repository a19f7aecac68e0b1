-- Germany: half-timbered houses, their roofs, doors and windows, and stone towers.
local germany = require "kit.themes.germany"
local OAK, PLASTER, TILE, SLATE, STONE, IRON, PANE, SHUTTER, BLOOMS =
  germany.OAK, germany.PLASTER, germany.TILE, germany.SLATE, germany.STONE, germany.IRON, germany.PANE, germany.SHUTTER, germany.BLOOMS

-- A timber on a wall at z = 0 from `from` to `to`, `width` wide and standing `depth` out of the wall.
function germany.timber(from, to, width, depth)
  local a, b = vec(from), vec(to)
  local way = b - a
  return extrude(rectangle(way:length(), width), depth):turn(0, 0, math.deg(math.atan(way.y, way.x))):move((a + b) / 2)
end

-- The frame of one storey on a wall at z = 0, `width` wide and standing on y = 0: posts, sill and head, a rail,
-- braces that lean in from the corners and crosses under the windows. Gives the shape and the middle of each bay
-- between the rail and the head, where a window goes.
--   bays     how many, else one for each 0.1 of width;  crosses  false leaves them out
--   depth    how far it stands out of the wall (0.005);  paint
function germany.timbers(width, height, options)
  options = options or {}
  local t, depth = options.thickness or 0.016, options.depth or 0.005
  local bays = options.bays or math.max(1, math.floor(width / 0.1 + 0.5))
  local left, step, rail = -width / 2 + t / 2, (width - t) / bays, height * 0.38
  local function post(i) return left + (i - 1) * step end
  -- The braces sit a hair behind the posts and beams that they meet, so that no two faces share a plane.
  local function brace(from, to) return germany.timber(from, to, t * 0.85, depth * 0.8) end
  local parts = {
    germany.timber({ -width / 2, t / 2 }, { width / 2, t / 2 }, t, depth),
    germany.timber({ -width / 2, height - t / 2 }, { width / 2, height - t / 2 }, t, depth),
    germany.timber({ -width / 2, rail }, { width / 2, rail }, t * 0.8, depth * 0.9),
  }
  for i = 1, bays + 1 do parts[#parts + 1] = germany.timber({ post(i), 0 }, { post(i), height }, t, depth) end
  if bays >= 2 then
    for _, side in ipairs { { 1, 2 }, { bays + 1, bays } } do
      local outer, inner = post(side[1]), post(side[2])
      parts[#parts + 1] = brace({ outer, t }, { inner, rail })
      parts[#parts + 1] = brace({ inner, rail }, { outer, height - t })
    end
  end
  local middles = {}
  for i = 1, bays do
    local x = (post(i) + post(i + 1)) / 2
    middles[i] = vec(x, (rail + height) / 2)
    local isInner = bays < 3 or (i > 1 and i < bays)
    if options.crosses ~= false and isInner and i % 2 == 1 then
      parts[#parts + 1] = brace({ post(i), t }, { post(i + 1), rail })
      parts[#parts + 1] = brace({ post(i), rail }, { post(i + 1), t })
    end
  end
  return group(parts):paint(options.paint or OAK), middles
end

-- A window on a wall at z = 0, centred: an oak frame with four panes and a sill.
--   shutters  their paint, or false;  flowers  true for a box of them under it
function germany.window(width, height, options)
  options = options or {}
  local bars = decal(rectangle(0.004, height), 0.0034) + decal(rectangle(width, 0.004), 0.0034)
  local parts = {
    border(rectangle(width, height), 0.008, 0.006):paint(OAK),
    decal(rectangle(width, height), 0.0026):paint(PANE),
    bars:paint(lighter(OAK, 0.25)),
    box(width + 0.024, 0.008, 0.02, 0.002):move(0, -height / 2 - 0.012, -0.008):paint(OAK),
  }
  if options.shutters ~= false then
    local paint = options.shutters or SHUTTER
    local leaf = box(width / 2, height + 0.012, 0.004, 0):move(0, 0, -0.002):paint(paint)
      + decal(stroke({ { -width * 0.18, -height * 0.35 }, { width * 0.18, height * 0.35 } }, 0.004), 0.0045):paint(darker(paint, 0.3))
    parts[#parts + 1] = leaf:move(width * 0.75 + 0.014, 0, 0):mirrored()
  end
  if options.flowers then parts[#parts + 1] = germany.windowBox(width + 0.012):move(0, -height / 2 - 0.012, -0.012) end
  return group(parts)
end

-- A box of flowers on a wall at z = 0, its top at y = 0.
function germany.windowBox(width)
  local count = math.max(3, math.floor(width / 0.016))
  local blooms = times(count, function(i)
    local x = (i - (count + 1) / 2) * width * 0.9 / count
    local leaf = sphere(0.0085, 5):scale(1.2, 0.8, 1):move(x, 0.002, chance(-0.004, 0.004)):paint(darker(LEAF, chance(0, 0.2)))
    local bloom = sphere(0.0055, 5):move(x + chance(-0.003, 0.003), 0.008 + chance(0, 0.004), -0.004)
      :paint(BLOOMS[(i + math.random(0, 1)) % #BLOOMS + 1])
    return leaf + bloom
  end)
  return block(width, 0.016, 0.018, 0.002):move(0, -0.016, -0.009):paint(OAK) + group(blooms):move(0, 0, -0.01)
end

-- A planked oak door on a wall at z = 0, standing on y = 0, with iron straps and a ring.
--   arched  for a round head;  paint
function germany.door(width, height, options)
  options = options or {}
  local paint = options.paint or lighter(OAK, 0.12)
  local outline = options.arched and archway(width, height, 6)
    or each(rectangle(width, height), function(p) return p + vec(0, height / 2) end)
  local planks = math.max(2, math.floor(width / 0.022))
  local seams = decal(rectangle(0.0016, height * 0.92), 0.0042):row(planks - 1, width / planks, 0, 0):move(0, height * 0.46, 0)
  local straps = decal(rectangle(width * 0.86, 0.007), 0.0046):row(2, 0, height * 0.55, 0):move(0, height * 0.45, 0)
  return group {
    extrude(outline, 0.003):paint(paint), seams:paint(darker(paint, 0.35)), straps:paint(IRON),
    torus(0.007, 0.0015, 8, 4):turn(90, 0, 0):move(width * 0.3, height * 0.45, -0.006):paint(IRON),
  }
end

-- Doorways framed in oak posts and a lintel.
addDoorways(germany, { paint = OAK, post = 0.12, least = 0.016, depth = 0.012, headDepth = 0.016, head = 2.6 })

-- Carves a room into a `building` behind an opening whose sill is `foot`, framed in oak all round; with `ledge`,
-- an oak shelf along its floor, for a cat or a find.
function germany.niche(house, foot, width, height, depth, ledge)
  local centre = foot:move(0, height / 2, 0)
  germany.opening(house, centre, width, height, depth)
  local frame = extrude(rectangle(width + 0.026, height + 0.026), 0.008):cut(box(width, height, 0.1, 0))
  scenery(frame:paint(OAK):at(centre))
  if ledge then scenery(box(width, 0.006, depth, 0):move(0, 0.003, depth / 2):paint(OAK):at(foot)) end
end

-- A steep gable roof that stands on y = 0, with its ridge along z, courses of tiles or slates, dark barge boards and
-- a timbered gable at each end.
--   paint  TILE (the default) or SLATE;  wall  the gables' plaster;  overhang (0.03)
function germany.roof(width, height, depth, options)
  options = options or {}
  local paint, over = options.paint or TILE, options.overhang or 0.03
  local isSlate = paint == SLATE
  local slope = math.deg(math.atan(height, width / 2))
  local length = math.sqrt(height ^ 2 + width ^ 2 / 4) + over
  local course = isSlate and 0.022 or 0.028
  local count = math.max(2, math.floor(length / course + 0.5))
  local span = depth + 2 * over
  local courses = times(count, function(i)
    -- Each course tips out a little at its lower edge, over the one below.
    local piece = box(length / count * 1.3, 0.006, span, 0):move(length / count * 0.5, 0, 0):turn(0, 0, -4)
    return piece:move((i - 1) * length / count, 0.011, 0):paint(lighter(darker(paint, chance(0, 0.12)), chance(0, 0.1)))
  end)
  local side = group { box(length, 0.008, span, 0):move(length / 2, 0.004, 0):paint(darker(paint, 0.25)), courses,
                       box(length, 0.014, 0.01, 0.002):move(length / 2, 0.008, 0):row(2, 0, 0, span):paint(OAK) }
  local gable = { { -width / 2, 0 }, { width / 2, 0 }, { 0, height } }
  local frame = group {
    germany.timber({ 0, 0.008 }, { 0, height - 0.02 }, 0.014, 0.004),
    germany.timber({ -width * 0.26, height * 0.46 }, { width * 0.26, height * 0.46 }, 0.012, 0.004),
  }:paint(OAK):move(0, 0, -depth / 2)
  return group {
    prism(gable, depth):paint(options.wall or PLASTER), frame, frame:turn(0, 180, 0),
    side:turn(0, 0, -slope):move(0, height, 0):mirrored(),
    rod({ 0, height + 0.014, -span / 2 }, { 0, height + 0.014, span / 2 }, 0.011, 6):paint(darker(paint, 0.3)),
  }
end

-- A chimney that stands on y = 0, with a cap; set it into a roof so that its foot is hidden.
function germany.chimney(height, width)
  width = width or 0.05
  return block(width, height, width, 0.003):paint(lighter(TILE, 0.08))
    + block(width + 0.016, 0.012, width + 0.016, 0.003):move(0, height, 0):paint(STONE)
end

-- A house on a stone footing, timbered above, under a steep roof. Its eaves are at `height`.
--   at, size = { width, height, depth }
--   storeys   how many, of which the first is of stone unless `stone` is false (one for each 0.2 of height)
--   roof      "tiles" (the default), "slate" or "none";  ridge  "x" (along the front, the default) or "z"
--   rise      the roof's height over its span (0.62);  paint  of the plaster
--   windows   { south = 2, west = 1, ... }: windows in each timbered storey of those walls;  flowers  boxes under them
--   hollows   carving tools that stand in the world
function germany.house(options)
  local width, height, depth = table.unpack(options.size)
  local storeys = options.storeys or math.max(1, math.floor(height / 0.2 + 0.5))
  local hasFooting = options.stone ~= false and storeys > 1
  local footing = hasFooting and height / storeys or 0
  local upper = (height - footing) / (storeys - (hasFooting and 1 or 0))
  local paint = options.paint or PLASTER
  local walls = { block(width, height - footing, depth, 0.003):move(0, footing, 0):paint(paint) }
  if hasFooting then
    walls[#walls + 1] = block(width + 0.01, footing, depth + 0.01, 0.004):paint(function(p)
      return mix(darker(STONE, 0.1), STONE, p.y / footing)
    end)
  end
  local hollows = group(options.hollows or {})
  local house = group(walls):at(options.at):cut(hollows)

  local trim = {}
  for i, side in ipairs { "south", "west", "north", "east" } do
    local across = i % 2 == 1 and width or depth
    local face = options.at:turn(0, 90 * (i - 1), 0):move(0, 0, -(i % 2 == 1 and depth or width) / 2)
    if hasFooting then trim[#trim + 1] = masonry(across, footing * 0.8, math.floor(across * 18), STONE):at(face:move(0, footing / 2, -0.005)) end
    for storey = 1, storeys - (hasFooting and 1 or 0) do
      local foot = face:move(0, footing + (storey - 1) * upper, 0)
      local frame, middles = germany.timbers(across, upper, { crosses = (storey + i) % 2 == 0 })
      trim[#trim + 1] = frame:at(foot)
      local count = options.windows and options.windows[side] or 0
      for w = 1, math.min(count, #middles) do
        local bay = middles[math.floor((w - 0.5) * #middles / count) + 1]
        local size = math.min(across / #middles - 0.03, upper * 0.42)
        trim[#trim + 1] = germany.window(size * 0.8, size, { flowers = options.flowers }):at(foot:move(bay.x, bay.y, 0))
      end
    end
  end

  local roof = options.roof or "tiles"
  if roof ~= "none" then
    local alongX = options.ridge ~= "z"
    local span, length = alongX and depth or width, alongX and width or depth
    local shape = germany.roof(span, span * (options.rise or 0.62), length, { paint = roof == "slate" and SLATE or TILE, wall = paint })
    trim[#trim + 1] = (alongX and shape:turn(0, 90, 0) or shape):at(options.at:move(0, height, 0))
  end
  return house + group(trim):cut(hollows)
end

-- A round stone tower standing on y = 0, with a cone of slate or tiles, or battlements with `roof` "none".
function germany.tower(radius, height, roof)
  local sides = radius > 0.06 and 16 or 12
  local shaft = cylinder(radius, height, sides, 0.004):paint(function(p) return mix(darker(STONE, 0.12), lighter(STONE, 0.08), p.y / height) end)
  local slits = decal(archway(radius * 0.22, radius * 0.5, 3), 0.002):at(around(radius, 0, height * 0.6)):radial(4):paint(germany.SHADE)
  local parts = { shaft, slits }
  if roof == "none" then
    parts[#parts + 1] = cylinder(radius * 1.12, radius * 0.28, sides, 0.003):move(0, height, 0):paint(STONE)
    parts[#parts + 1] = block(radius * 0.34, radius * 0.3, radius * 0.3, 0.002):at(around(radius * 0.98, 0, height + radius * 0.28))
      :radial(8):paint(STONE)
  else
    local paint = roof == "tiles" and TILE or SLATE
    parts[#parts + 1] = cylinder(radius * 1.08, radius * 0.12, sides, 0.002):move(0, height, 0):paint(OAK)
    parts[#parts + 1] = cone(radius * 1.2, radius * 2.4, sides):move(0, height + radius * 0.1, 0):paint(function(p)
      return mix(darker(paint, 0.15), lighter(paint, 0.1), (p.y - height) / (radius * 2.4))
    end)
    parts[#parts + 1] = rod({ 0, height + radius * 2.4, 0 }, { 0, height + radius * 2.4 + 0.03, 0 }, 0.003, 4):paint(IRON)
  end
  return group(parts)
end

-- A straight stone wall along x with battlements, standing on y = 0.
function germany.battlements(length, height, thickness)
  local merlons = math.max(2, math.floor(length / 0.045))
  return block(length, height, thickness, 0.003):paint(STONE)
    + block(length / merlons * 0.55, 0.022, thickness, 0.002):row(merlons, length / merlons, 0, 0):move(0, height, 0):paint(STONE)
end
