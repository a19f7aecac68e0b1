-- The Wild West: the base, and the world round it: a plain of red sand with washes, mesas and buttes far off, and
-- a railway line with its telegraph poles running past on a bearing of each level's own.
local west = require "kit.themes.west"
local SAND, ROCK, ROCK_PALE, TIMBER, CACTUS, SAGE = west.SAND, west.ROCK, west.ROCK_PALE, west.TIMBER, west.CACTUS, west.SAGE

-- Flat pieces of ground. `height(x, z)` gives the ground's height at a place, and each piece lies a little
-- over it, the later kinds over the earlier, so that no two faces share a plane.
local LIFT = { patch = 0.0004, rut = 0.0006, line = 0.0008, stone = 0.0011 }

-- A piece of this outline, centred on (x, z) and turned by `yaw`.
local function lying(outline, x, z, yaw, height)
  local points, faces = { vec(x, height(x, z), z) }, {}
  for i, p in ipairs(outline) do
    local px, pz = x + p.x * cos(yaw) - p.y * sin(yaw), z + p.x * sin(yaw) + p.y * cos(yaw)
    points[#points + 1] = vec(px, height(px, pz), pz)
    faces[#faces + 1] = { 1, i % #outline + 2, i + 1 }
  end
  return solid(points, faces)
end

-- A band `width` across along a path of { x, z } points.
local function band(path, width, height)
  local points, faces = {}, {}
  for i, p in ipairs(path) do
    local a, b = path[math.max(i - 1, 1)], path[math.min(i + 1, #path)]
    local dx, dz = b[1] - a[1], b[2] - a[2]
    local half = width / 2 / math.max(math.sqrt(dx * dx + dz * dz), 1e-9)
    local lx, lz = -dz * half, dx * half
    points[#points + 1] = vec(p[1] - lx, height(p[1] - lx, p[2] - lz), p[2] - lz)
    points[#points + 1] = vec(p[1] + lx, height(p[1] + lx, p[2] + lz), p[2] + lz)
    if i > 1 then faces[#faces + 1] = { #points - 3, #points - 2, #points, #points - 1 } end
  end
  return solid(points, faces)
end

-- An irregular round outline.
local function blob(width, depth, sides)
  return each(ellipse(width, depth, sides), function(p) return p * chance(0.78, 1.12) end)
end

-- Lifted by `lift` over a ground of `height`.
local function over(height, lift) return function(x, z) return height(x, z) + lift end end

-- The wind's bearing over a level, the same on the base and the plain.
local function windOf(id) return (71.3 * id + 25) % 180 end

-- Places in a ring between two radii that keep `gap` from one another, for patches that must not overlap.
local function spread(count, least, most, gap)
  local placed = {}
  for _ = 1, count * 12 do
    if #placed == count then break end
    local r, a = math.sqrt(chance(least ^ 2 / most ^ 2, 1)) * most, chance(0, 360)
    local x, z = r * cos(a), r * sin(a)
    local free = true
    for _, p in ipairs(placed) do free = free and (p[1] - x) ^ 2 + (p[2] - z) ^ 2 > gap ^ 2 end
    if free then placed[#placed + 1] = { x, z } end
  end
  return placed
end

-- Hard-pan: a patch of dark, baked clay split by cracks.
local function hardPan(x, z, size, paint, height)
  local yaw, clay = chance(0, 360), mix(darker(paint, 0.16), ROCK, 0.38)
  local parts = { lying(blob(size, size * chance(0.55, 0.8), 12), x, z, yaw, over(height, LIFT.patch)):paint(clay) }
  for _ = 1, 4 do
    local a, r = chance(0, 360), chance(0, size * 0.22)
    local path, px, pz, heading = {}, x + r * cos(a), z + r * sin(a), chance(0, 360)
    for k = 1, 4 do
      path[k] = { px, pz }
      heading = heading + chance(-50, 50)
      px, pz = px + size * 0.09 * cos(heading), pz + size * 0.09 * sin(heading)
    end
    parts[#parts + 1] = band(path, size * 0.02, over(height, LIFT.line)):paint(darker(clay, 0.4))
  end
  return group(parts)
end

-- Scrub: a patch of grey-green ground with a few dark clumps.
local function scrub(x, z, size, paint, height)
  local ground = darker(mix(paint, SAGE, 0.5), 0.16)
  local parts = { lying(blob(size, size * chance(0.6, 0.9), 10), x, z, chance(0, 360), over(height, LIFT.patch)):paint(ground) }
  for _ = 1, 5 do
    local a, r = chance(0, 360), chance(0, size * 0.38)
    parts[#parts + 1] = lying(blob(size * 0.16, size * 0.13, 5), x + r * cos(a), z + r * sin(a), chance(0, 360), over(height, LIFT.line))
      :paint(mix(darker(SAGE, 0.35), CACTUS, chance(0.2, 0.6)))
  end
  return group(parts)
end

-- Wind ripples: a few wavy lines across the wind.
local function ripples(x, z, size, count, wind, paint, height)
  local along, across = wind + 90, wind
  local lines = {}
  for i = 1, count do
    local offset, length = (i - (count + 1) / 2) * size * 0.14, size * chance(0.6, 1)
    local phase = chance(0, 360)
    local path = times(7, function(k)
      local t = (k - 4) / 6 * length
      local bend = size * 0.035 * sin(phase + 160 * (k - 1) / 6)
      return { x + t * cos(along) + (offset + bend) * cos(across), z + t * sin(along) + (offset + bend) * sin(across) }
    end)
    lines[#lines + 1] = band(path, size * 0.04, over(height, LIFT.line))
  end
  return group(lines):paint(darker(paint, 0.2))
end

-- A drift: a pale crescent of blown sand, its horns downwind.
local function drift(x, z, size, wind, paint, height)
  local outline = chain(arc(size / 2, 0, 180, 8), arc(size * 0.42, 180, 0, 6, { 0, -size * 0.12 }))
  return lying(each(outline, function(p) return vec(p.x, p.y * 0.5) end), x, z, wind - 90, over(height, LIFT.patch)):paint(lighter(paint, 0.3))
end

-- A flat stone with a dark rim where it sits in the sand.
local STONES = { 0xB49A84, 0x9A7B66, ROCK_PALE, darker(ROCK, 0.1) }
local function stone(x, z, size, height)
  local outline, yaw = blob(size, size * chance(0.6, 0.9), 6), chance(0, 360)
  local paint = STONES[math.random(#STONES)]
  return lying(outline, x, z, yaw, over(height, LIFT.stone)):paint(paint)
    + lying(each(outline, function(p) return p * 1.25 end), x, z, yaw, over(height, LIFT.line)):paint(darker(paint, 0.35))
end

-- Two wheel ruts along a path of { x, z } points.
local function ruts(path, gauge, height, paint)
  local sides = {}
  for side = -1, 1, 2 do
    sides[#sides + 1] = band(offset(each(path, function(p) return vec(p[1], p[2]) end), side * gauge / 2), gauge * 0.2, over(height, LIFT.rut))
  end
  return group(sides):paint(darker(mix(paint, ROCK, 0.2), 0.3))
end

local function flat() return 0 end

-- Sand in a few tones, laid out in broad soft waves of the level's own.
local function sandTone(paint, x, z, id)
  local u, w = x * 5 + id * 1.7, z * 5 - id * 2.3
  local wave = clamp(0.5 + 0.3 * math.sin(u * 1.1 + math.sin(w * 0.9)) + 0.25 * math.sin(w * 1.4 - u * 0.6), 0, 1)
  return wave < 0.5 and mix(lighter(paint, 0.25), paint, wave * 2) or mix(paint, mix(paint, ROCK_PALE, 0.8), wave * 2 - 1)
end

-- Packed sand at y = 0 in a few tones, a little darker toward the rim, with patches of hard-pan and scrub, wind
-- ripples and drifts, loose stones, and wheel ruts that cross it.
--   paint (SAND);  ruts  their path, a list of { x, z } (else a lane of the level's own across the middle)
--   id    the level's, for a base made before the level is begun
function west.base(options)
  options = options or {}
  local paint, id = options.paint or SAND, options.id or baking.levelId
  local top = plinth(function(p)
    return mix(sandTone(paint, p.x, p.z, id), darker(paint, 0.16), (radiusOf(p) / BASE_RADIUS) ^ 2)
  end, west.RUST)
  local marks = withChancesApart(id * 31 + 7, function()
    local wind, parts = windOf(id), {}
    local spots = spread(10, 0.12, 0.64, 0.2)
    for i, spot in ipairs(spots) do
      local make = i % 2 == 1 and hardPan or scrub
      parts[#parts + 1] = make(spot[1], spot[2], chance(0.1, 0.17), paint, flat)
    end
    for _, spot in ipairs(spread(6, 0.2, 0.64, 0.12)) do
      parts[#parts + 1] = ripples(spot[1], spot[2], chance(0.07, 0.11), 4, wind, paint, flat)
    end
    for k = 1, 3 do
      local a = wind + 180 + (k - 2) * 50 + chance(-12, 12)
      local r = chance(0.6, 0.66)
      parts[#parts + 1] = drift(r * cos(a), r * sin(a), chance(0.12, 0.16), wind, paint, flat)
    end
    for _ = 1, 28 do
      local r, a = math.sqrt(chance(0.04, 1)) * 0.7, chance(0, 360)
      parts[#parts + 1] = stone(r * cos(a), r * sin(a), chance(0.008, 0.018), flat)
    end
    local lane = options.ruts
    if not lane then
      local from = (137.5 * id + 60) % 360
      lane = times(13, function(k)
        local t = (k - 1) / 12
        local a, r = from + 170 * t, 0.58 * math.abs(1 - 2 * t) + 0.14
        return { r * cos(a), r * sin(a) }
      end)
    end
    parts[#parts + 1] = ruts(smoothed(lane, 3), 0.06, flat, paint)
    return group(parts)
  end)
  return top + marks
end

-- Low swells and dry washes, flat near the base.
local function plainHeight(x, z, radius)
  x, z = levelsOwnPlace(x, z)
  local swell = 0.5 + 0.5 * math.sin(x * 0.35 + 2) * math.cos(z * 0.3) + 0.3 * math.sin(x * 0.17 - z * 0.5)
  return swell * clamp((radius - 1.8) * 0.06, 0, 0.5)
end

-- The railway runs straight past the base, along a bearing of the level's own.
local RAIL_OFF = 2.6

local function onPlain(x, z, lift)
  local radius = math.sqrt(x * x + z * z)
  return groundLevel(radius) + plainHeight(x, z, radius) + (lift or 0)
end

local function railway()
  local line = levelsOwnLine(100, RAIL_OFF)
  local place, way = line.place, line.along
  local rails, ties, poles = {}, {}, {}
  for side = -1, 1, 2 do
    rails[#rails + 1] = tube(times(61, function(i)
      local x, z = place(lerp(-15, 15, (i - 1) / 60), side * 0.05)
      return { x, onPlain(x, z, 0.028), z }
    end), 0.007, 3)
  end
  local bed = sheet(60, 1, function(u, v)
    local x, z = place(lerp(-15, 15, u), (v - 0.5) * 0.22)
    return { x, onPlain(x, z, 0.006), z }
  end)
  for i = 0, 110 do
    local along = -11 + i * 0.2
    local x, z = place(along, 0)
    ties[#ties + 1] = box(0.035, 0.014, 0.16, 0):at(at(x, onPlain(x, z, 0.014), z, -math.deg(math.atan(way.z, way.x))))
  end
  for i = 0, 14 do
    local along = -14 + i * 2
    local x, z = place(along, 0.4)
    poles[#poles + 1] = west.telegraphPole(0.5):at(at(x, onPlain(x, z, -0.02), z, 90 - math.deg(math.atan(way.z, way.x))))
  end
  return group { bed:paint(0x9C8570), group(ties):paint(darker(TIMBER, 0.1)), group(rails):paint(metal(0x6E6A6A)), group(poles) }
end

-- A mesa standing on y = 0: a flat top of dark cap rock over red cliffs banded pale, on a fan of scree.
function west.mesa(width, height, depth)
  depth = depth or width * 0.7
  local steps = { { 1.35, -0.05 }, { 1.16, 0.18 }, { 1.02, 0.34 }, { 0.98, 0.52 }, { 0.95, 0.7 }, { 0.93, 0.9 }, { 0.9, 1 } }
  local shape = loft(each(steps, function(step)
    return each(ellipse(width, depth, 12), function(p)
      local rough = chance(0.92, 1.08)
      return { p.x * step[1] * rough, height * step[2] * chance(0.97, 1.03), p.y * step[1] * rough }
    end)
  end), { crease = 20 })
  return shape:paint(function(p)
    local t = p.y / height
    if t < 0.3 then return mix(ROCK_PALE, ROCK, t / 0.3) end
    if t > 0.9 then return darker(ROCK, 0.22) end
    return mix(ROCK, ROCK_PALE, 0.5 + 0.5 * math.sin(t * 22))
  end)
end

-- The plain's sand: redder in the hollows and paler on the crests of the swells, lit on the slopes that face the
-- afternoon and shaded on the others, darker under the base's rim.
local function plainTone(p)
  local radius = radiusOf(p)
  local rise = (p.y - groundLevel(radius)) * 2
  local u, w = levelsOwnPlace(p.x, p.z)
  local wave = 0.5 + 0.5 * math.sin(u * 2.4 + math.sin(w * 1.5)) * math.cos(w * 1.9 - u * 0.7)
  local sand = mix(0xA65E3C, 0xD39460, clamp(rise + 0.1 + 0.5 * wave, 0, 1))
  local e = 0.2
  local slope = (plainHeight(p.x + e, p.z + e * 0.5, radius) - plainHeight(p.x - e, p.z - e * 0.5, radius)) / (2 * e)
  sand = slope > 0 and lighter(sand, clamp(slope * 3, 0, 0.3)) or darker(sand, clamp(-slope * 3, 0, 0.3))
  return inBaseShadow(sand, radius)
end

-- Near the base the plain has its patches of hard-pan and scrub, ripples and drifts, larger than the base's.
local function plainMarks()
  local id = baking.levelId
  local wind, plain, parts = windOf(id), 0xBE7A4C, {}
  local function ground(x, z) return onPlain(x, z, 0.004) end
  local function placesAround(count, least, most)
    return times(count, function(i)
      local r, a = chance(least, most), 360 * (i + chance(-0.4, 0.4)) / count
      return { r * cos(a), r * sin(a) }
    end)
  end
  for i, spot in ipairs(placesAround(16, 1.1, 3.4)) do
    local make = i % 2 == 1 and hardPan or scrub
    parts[#parts + 1] = make(spot[1], spot[2], chance(0.3, 0.6), plain, ground)
  end
  for _, spot in ipairs(placesAround(9, 1.0, 2.6)) do
    parts[#parts + 1] = ripples(spot[1], spot[2], chance(0.25, 0.4), 5, wind, plain, ground)
  end
  for _, spot in ipairs(placesAround(8, 1.2, 3.6)) do
    parts[#parts + 1] = drift(spot[1], spot[2], chance(0.3, 0.55), wind, plain, ground)
  end
  return group(parts)
end

function west.surroundings()
  backdrop(terrain(plainTone, plainHeight))
  backdrop(withChancesApart(baking.levelId * 17 + 3, plainMarks))
  backdrop(railway())

  local onGround = onTerrain(plainHeight, 0, 360)
  -- Mesas and buttes along the horizon, some wide and some narrow.
  scatter(11, 10, 16, function(frame, i)
    local wide = i % 3 ~= 0
    local width = wide and chance(2.2, 3.6) or chance(0.7, 1.1)
    return west.mesa(width, wide and chance(1.1, 1.6) or chance(1.4, 2.0)):at(onGround(frame, 0.1))
  end)
  -- Nearer, red boulders and the odd lone butte.
  scatter(7, 5, 8, function(frame, i)
    local shape = i % 2 == 0 and west.mesa(chance(0.4, 0.6), chance(0.5, 0.8)) or group {
      rock(chance(0.15, 0.25)):paint(west.ROCK), rock(0.1):move(0.25, 0, 0.1):paint(ROCK_PALE) }
    return shape:at(onGround(frame, 0.03))
  end)
  -- Saguaros, prickly pear and brush on the plain.
  scatter(36, 3.2, 9, function(frame, i)
    local plant = i % 3 == 0 and west.saguaro(chance(0.35, 0.55), 1 + i % 2, 5)
      or i % 3 == 1 and west.sagebrush(chance(0.06, 0.09)) or west.pricklyPear(chance(0.1, 0.14), 5)
    return plant:at(onGround(frame))
  end)
  -- Near the base: pebbles, tufts and tumbleweed.
  scatter(26, 1.2, 3.2, function(frame, i)
    local near = i % 4 == 0 and west.tumbleweed(chance(0.03, 0.045), 5) or i % 4 == 1 and rock(chance(0.035, 0.06)):paint(ROCK)
      or i % 4 == 2 and west.barrelCactus(chance(0.05, 0.07)) or tuft(0.07, 0xA9A267)
    return near:at(onGround(frame, 0):shift(0, 0.01, 0))
  end)
  scatter(5, 17, 20, function(frame) return cloud(chance(0.6, 0.9)):at(frame:shift(0, chance(2.2, 3.4), 0)) end)
end
