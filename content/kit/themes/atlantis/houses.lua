-- Atlantis: houses and a tower of marble, with their walls, windows and roofs of green bronze, on their frame
-- `at`, with their fronts toward -z.
local atlantis = require "kit.themes.atlantis"
local MARBLE, CREAM, VERDIGRIS, GOLD, SHADE = atlantis.MARBLE, atlantis.CREAM, atlantis.VERDIGRIS, atlantis.GOLD, atlantis.SHADE
local MOSAIC = atlantis.MOSAIC
local stained = atlantis.stained

local GILT = metal(GOLD)

-- The frames at the middle of the foot of each of a box's walls, as `building` gives.
local function faces(at, width, depth)
  return each({ "south", "west", "north", "east" }, function(side, i)
    return { side = side, across = i % 2 == 1 and width or depth, frame = at:turn(0, 90 * (i - 1), 0):move(0, 0, -(i % 2 == 1 and depth or width) / 2) }
  end)
end

-- The faint joints of courses of stone, `course` (0.036) apart, on the four walls of a box of this size that
-- stands on y = 0, from its foot to `height`.
function atlantis.courses(width, height, depth, paint, course)
  course = course or 0.036
  local lines = {}
  local count = math.floor(height / course - 0.3)
  for i = 1, 4 do
    local across = i % 2 == 1 and width or depth
    local out = (i % 2 == 1 and depth or width) / 2
    for k = 1, count do
      lines[#lines + 1] = decal(rectangle(across - 0.01, 0.0014), 0.0007):move(0, k * course, -out):turn(0, 90 * (i - 1), 0)
    end
  end
  return group(lines):paint(darker(paint, 0.14))
end

-- Marble walls that stand on y = 0: a plinth course, corner pilasters and a cornice with a gold band.
local function walls(width, height, depth, paint, hollows, at)
  local body = block(width, height, depth, 0.003):paint(stained(paint, height * 0.45)):at(at):cut(hollows)
  local trim = {
    block(width + 0.008, 0.016, depth + 0.008, 0.002):paint(stained(darker(paint, 0.1), 0.04)),
    box(width + 0.014, 0.012, depth + 0.014, 0.003):move(0, height - 0.004, 0):paint(lighter(paint, 0.15)),
    box(width + 0.003, 0.005, depth + 0.003, 0):move(0, height - 0.014, 0):paint(GILT),
  }
  trim[#trim + 1] = atlantis.courses(width, height, depth, paint)
  for _, corner in ipairs { { -1, -1 }, { 1, -1 }, { 1, 1 }, { -1, 1 } } do
    trim[#trim + 1] = block(0.012, height - 0.02, 0.012, 0.002):move(corner[1] * (width / 2 - 0.004), 0.012, corner[2] * (depth / 2 - 0.004))
      :paint(stained(lighter(paint, 0.12), height * 0.45))
  end
  return body, group(trim):at(at)
end

-- Windows on the sides of a house, `count[side]` of them a floor from the second floor up (and on the ground
-- floor beside a door), round-headed on the front.
local function windowsOn(list, at, width, depth, floors, storey, counts, paint, kind)
  for _, face in ipairs(faces(at, width, depth)) do
    local count = counts[face.side] or 0
    for floor = 1, floors do
      for w = 1, count do
        local x = (w - (count + 1) / 2) * face.across / count
        local wide = math.min(face.across / count * 0.5, storey * 0.38)
        local isDoorway = floor == 1 and face.side == "south" and math.abs(x) < 0.06
        if not isDoorway then
          list[#list + 1] = atlantis.window(wide, math.min(storey * 0.55, wide * 1.7), { kind = kind, paint = paint })
            :at(face.frame:move(x, (floor - 1) * storey + storey * 0.52, -0.001))
        end
      end
    end
  end
end

-- A house with a dome, standing on its frame `at`: square marble walls with pilasters and a gold-banded cornice,
-- bronze doors on its south side, round windows on the others, and on top a drum with dark slits and a
-- dome of green bronze with gold ribs and a gold finial.
--   at, size = { width, height, depth } (the height to the cornice; the dome adds about 0.7 × the width)
--   paint (MARBLE);  dome (VERDIGRIS);  door (true);  windows { west = 1, ... };  hollows
function atlantis.domedHouse(options)
  local width, height, depth = table.unpack(options.size)
  local paint = options.paint or MARBLE
  local domePaint = options.dome or VERDIGRIS
  local body, trim = walls(width, height, depth, paint, group(options.hollows or {}), options.at)
  local parts = { trim }
  local south = options.at:move(0, 0, -depth / 2 - 0.001)
  if options.door ~= false then
    local h = math.min(height * 0.62, 0.1)
    parts[#parts + 1] = atlantis.bronzeDoors(math.min(width * 0.3, h * 0.6), h):at(south)
  end
  windowsOn(parts, options.at, width, depth, 1, height, options.windows or { west = 1, east = 1, north = 1 }, paint, "round")
  local radius = math.min(width, depth) * 0.4
  local drum = height + 0.01
  local ribs = 8
  parts[#parts + 1] = group {
    cylinder(radius * 1.04, 0.028, 16, 0.002):move(0, drum - 0.01, 0):paint(lighter(paint, 0.08)),
    decal(rectangle(0.008, 0.012), 0.001):move(0, drum + 0.005, -radius * 1.04):radial(8):paint(SHADE),
    lathe(arc(radius, 0, 90, 5), 16, { crease = 61 }):move(0, drum + 0.018, 0):paint(finish(function(p)
      return mix(domePaint, lighter(domePaint, 0.22), p.y / (drum + radius))
    end, METAL)),
    atlantis.ribs(radius, ribs):move(0, drum + 0.018, 0),
    sphere(radius * 0.1, 8):move(0, drum + 0.018 + radius * 1.02, 0):paint(GILT),
    cone(radius * 0.05, radius * 0.35, 6):move(0, drum + 0.018 + radius * 1.06, 0):paint(GILT),
  }:at(options.at)
  return body + group(parts)
end

-- Gold ribs over a dome of this radius that stands on y = 0.
function atlantis.ribs(radius, count)
  local path = each(arc(radius * 1.01, 0, 88, 5), function(p) return vec(0, p.y, -p.x) end)
  return tube(path, math.max(radius * 0.025, 0.0012), 3):radial(count):paint(GILT)
end

-- A tall house of several floors on its frame `at`: marble walls banded at each floor, round-headed windows, a
-- doorway with bronze doors, and a roof of green bronze: "dome", "pyramid" or a "flat" terrace with a balustrade round it.
--   at, size = { width, height, depth };  floors (one for each 0.13);  paint (CREAM);  roof ("pyramid")
--   windows { south = 2, west = 1, ... };  door (true);  hollows
function atlantis.tallHouse(options)
  local width, height, depth = table.unpack(options.size)
  local floors = options.floors or math.max(2, math.floor(height / 0.13 + 0.5))
  local storey = height / floors
  local paint = options.paint or CREAM
  local body, trim = walls(width, height, depth, paint, group(options.hollows or {}), options.at)
  local parts = { trim }
  for _, face in ipairs(faces(options.at, width, depth)) do
    for floor = 1, floors - 1 do
      parts[#parts + 1] = box(face.across + 0.006, 0.008, 0.006, 0.001):move(0, floor * storey, -0.002):paint(lighter(paint, 0.18)):at(face.frame)
    end
  end
  if options.door ~= false then
    parts[#parts + 1] = atlantis.bronzeDoors(math.min(width * 0.3, 0.06), math.min(storey * 0.7, 0.09)):at(options.at:move(0, 0, -depth / 2 - 0.001))
  end
  windowsOn(parts, options.at, width, depth, floors, storey, options.windows or { south = 2, west = 1, north = 1, east = 1 }, MARBLE, "arch")
  local roof = options.roof or "pyramid"
  local top = options.at:move(0, height + 0.008, 0)
  if roof == "dome" then
    local radius = math.min(width, depth) * 0.42
    parts[#parts + 1] = group {
      dome(radius, 16):paint(metal(VERDIGRIS)),
      sphere(radius * 0.12, 8):move(0, radius, 0):paint(GILT),
    }:at(top)
  elseif roof == "pyramid" then
    local rise = math.min(width, depth) * 0.45
    parts[#parts + 1] = group {
      tiers({ { 0, width + 0.01, depth + 0.01 }, { rise, 0 } }, 0.002):paint(finish(function(p)
        return mix(VERDIGRIS, lighter(VERDIGRIS, 0.2), 0.5 + 0.5 * math.sin(p.y * 400))
      end, METAL)),
      sphere(0.008, 8):move(0, rise, 0):paint(GILT),
    }:at(top)
  else
    for _, face in ipairs(faces(top, width - 0.012, depth - 0.012)) do
      parts[#parts + 1] = atlantis.balustrade(face.across - 0.012, 0.03):at(face.frame)
    end
  end
  return body + group(parts)
end

-- A marble rail along x on little turned balusters, standing on y = 0, `height` high.
function atlantis.balustrade(length, height, paint)
  paint = paint or MARBLE
  local count = math.max(2, math.floor(length / 0.016))
  local baluster = lathe({ { height * 0.1, 0 }, { height * 0.16, height * 0.3 }, { height * 0.08, height * 0.7 }, { height * 0.1, height * 0.85 } }, 4)
  return group {
    baluster:row(count, length / count, 0, 0):paint(paint),
    box(length + 0.006, height * 0.16, height * 0.34, 0.001):move(0, height * 0.92, 0):paint(lighter(paint, 0.1)),
    box(length + 0.006, height * 0.1, height * 0.3, 0):move(0, height * 0.05, 0):paint(paint),
  }
end

-- A house half sunk into the sea floor and leaning, on its frame `at`: marble walls, two floors, round-headed
-- windows, a balcony on the front of its upper floor with a balustrade and bronze doors onto it, and a low
-- pediment roof with a corner broken off.
--   at, size = { width, height, depth } (as it would stand whole);  paint (MARBLE);  sunk (0.03);  lean (5°, about z)
--   balcony (true);  windows { south = 2, ... };  hollows
function atlantis.sunkenHouse(options)
  local width, height, depth = table.unpack(options.size)
  local paint = options.paint or MARBLE
  local sunk = options.sunk or 0.03
  local frame = options.at:move(0, -sunk, 0):turn(0, 0, options.lean or 5)
  local storey = height / 2
  local body, trim = walls(width, height, depth, paint, group(options.hollows or {}), frame)
  local parts = { trim }
  windowsOn(parts, frame, width, depth, 2, storey, options.windows or { south = 2, west = 1, north = 1, east = 1 }, MARBLE, "arch")
  local front = frame:move(0, 0, -depth / 2 - 0.001)
  parts[#parts + 1] = box(width + 0.006, 0.008, 0.006, 0.001):move(0, storey, -0.002):paint(lighter(paint, 0.18)):at(front)
  if options.balcony ~= false then
    local out = math.min(0.05, depth * 0.35)
    parts[#parts + 1] = group {
      box(width * 0.7, 0.01, out, 0.002):move(0, storey - 0.005, -out / 2):paint(lighter(paint, 0.1)),
      cone(0.006, out * 0.8, 4):turn(90, 0, 0):move(0, storey - 0.01, 0):row(3, width * 0.3, 0, 0):paint(paint),
      atlantis.balustrade(width * 0.7, 0.03, paint):move(0, storey, -out + 0.004),
      atlantis.balustrade(out - 0.006, 0.03, paint):turn(0, 90, 0):move(-width * 0.35 + 0.003, storey, -out / 2),
      atlantis.balustrade(out - 0.006, 0.03, paint):turn(0, 90, 0):move(width * 0.35 - 0.003, storey, -out / 2),
      atlantis.bronzeDoors(math.min(width * 0.24, 0.05), storey * 0.68):move(0, storey + 0.002, 0),
    }:at(front)
  end
  -- A low pediment, its ridge along x, with a corner broken off.
  local rise = math.min(width * 0.16, 0.05)
  local roof = prism({ { -width / 2 - 0.008, 0 }, { width / 2 + 0.008, 0 }, { width * 0.12, rise * 0.8 }, { -width * 0.2, rise } }, depth + 0.016, 0.002)
  parts[#parts + 1] = roof:paint(function(p, n) return math.abs(n.z) > 0.7 and lighter(paint, 0.05) or VERDIGRIS end)
    :at(frame:move(0, height + 0.004, 0))
  return body + group(parts)
end

-- A round tower on its frame `at`: a tapering drum of marble in courses, banded at each floor, with round-headed
-- windows turning round it, a gallery on corbels near the top, and a conical roof of green bronze under a gold
-- spire.  at, height, radius (height × 0.14);  floors (one for each 0.16);  paint (MARBLE);  roof (VERDIGRIS)
function atlantis.tower(options)
  local height = options.height
  local radius = options.radius or height * 0.14
  local floors = options.floors or math.max(2, math.floor(height / 0.16 + 0.5))
  local paint = options.paint or MARBLE
  local roofPaint = options.roof or MOSAIC[1]
  local storey = height / floors
  local sides = 16
  local taper = 0.88
  local function radiusAt(y) return radius * lerp(1, taper, y / height) end
  local parts = {
    lathe({ { radius * 1.12, 0 }, { radius * 1.12, 0.02 }, { radius, 0.026 }, { radius * taper, height } }, sides, { crease = 40 })
      :paint(function(p) return mix(stained(paint, height * 0.35)(p), darker(paint, 0.06), 0.5 + 0.5 * math.sin(p.y * 260)) end),
  }
  for floor = 1, floors do
    local y = floor * storey
    if floor < floors then
      parts[#parts + 1] = cylinder(radiusAt(y) + 0.004, 0.008, sides, 0.001):move(0, y - 0.004, 0):paint(lighter(paint, 0.15))
    end
    for w = 1, 3 do
      local yaw = 120 * w + floor * 60
      local y0 = (floor - 0.5) * storey
      local wide = math.min(radius * 0.5, storey * 0.3)
      parts[#parts + 1] = atlantis.window(wide, wide * 1.6, { kind = "arch" }):move(0, y0, -radiusAt(y0) - 0.0005):turn(0, yaw, 0)
    end
  end
  -- The gallery: a ring on corbels, with a low parapet.
  local gallery = height - storey * 0.15
  local out = radius * taper + 0.018
  parts[#parts + 1] = cylinder(out, 0.01, sides, 0.002):move(0, gallery, 0):paint(lighter(paint, 0.1))
  parts[#parts + 1] = box(0.008, 0.016, 0.016, 0.001):move(0, gallery - 0.008, -radius * taper - 0.006):radial(12):paint(paint)
  parts[#parts + 1] = lathe({ { out, 0 }, { out, 0.022 }, { out - 0.005, 0.022 }, { out - 0.005, 0.002 } }, sides):move(0, gallery + 0.01, 0)
    :paint(MARBLE)
  parts[#parts + 1] = cylinder(out + 0.001, 0.004, sides, 0):move(0, gallery + 0.026, 0):paint(GILT)
  local roofFoot = height + 0.003
  local rise = radius * 2.2
  parts[#parts + 1] = group {
    cylinder(radius * taper * 0.96, 0.034, sides, 0.002):paint(lighter(paint, 0.05)),
    cone(radius * taper * 1.14, rise, sides):move(0, 0.034, 0):paint(finish(function(p)
      return mix(roofPaint, lighter(roofPaint, 0.22), 0.5 + 0.5 * math.sin(p.y * 330))
    end, GLOSS)),
    group(times(8, function(i)
      return rod({ 0, 0.034, -radius * taper * 1.15 }, { 0, 0.034 + rise, 0 }, 0.0016, 3):turn(0, 45 * i, 0)
    end)):paint(GILT),
    sphere(radius * 0.12, 8):move(0, rise + 0.034, 0):paint(GILT),
    cone(radius * 0.05, rise * 0.35, 6):move(0, rise + 0.034 + radius * 0.08, 0):paint(GILT),
  }:move(0, roofFoot, 0)
  return group(parts):at(options.at)
end
