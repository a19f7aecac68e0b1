-- The Wild West: the base, and the world round it: a plain of red sand with washes, mesas and buttes far off, and
-- a railway line with its telegraph poles running past on a bearing of each level's own.
local west = require "kit.themes.west"
local SAND, ROCK, ROCK_PALE, TIMBER, CACTUS = west.SAND, west.ROCK, west.ROCK_PALE, west.TIMBER, west.CACTUS

local function radiusOf(p) return math.sqrt(p.x ^ 2 + p.z ^ 2) end

-- Packed sand at y = 0, a little darker toward the rim.
function west.base(paint)
  paint = paint or SAND
  return plinth(function(p) return mix(lighter(paint, 0.06), darker(paint, 0.14), (radiusOf(p) / BASE_RADIUS) ^ 2) end, west.RUST)
end

-- Low swells and dry washes, flat near the base.
local function plainHeight(x, z, radius)
  x, z = levelsOwnPlace(x, z)
  local swell = 0.5 + 0.5 * math.sin(x * 0.35 + 2) * math.cos(z * 0.3) + 0.3 * math.sin(x * 0.17 - z * 0.5)
  return swell * clamp((radius - 1.8) * 0.06, 0, 0.5)
end

-- The railway runs straight past the base, along a bearing of the level's own.
local function railFrame()
  local bearing = (137.5 * baking.levelId + 100) % 360
  return cos(bearing), sin(bearing)
end

local RAIL_OFF = 2.6

local function onPlain(x, z, lift)
  local radius = math.sqrt(x * x + z * z)
  return groundLevel(radius) + plainHeight(x, z, radius) + (lift or 0)
end

local function railway()
  local c, s = railFrame()
  local function place(along, across) return along * c - across * s, along * s + across * c end
  local rails, ties, poles = {}, {}, {}
  for side = -1, 1, 2 do
    rails[#rails + 1] = tube(times(61, function(i)
      local x, z = place(lerp(-15, 15, (i - 1) / 60), RAIL_OFF + side * 0.05)
      return { x, onPlain(x, z, 0.028), z }
    end), 0.007, 3)
  end
  local bed = sheet(60, 1, function(u, v)
    local x, z = place(lerp(-15, 15, u), RAIL_OFF + (v - 0.5) * 0.22)
    return { x, onPlain(x, z, 0.006), z }
  end)
  for i = 0, 110 do
    local along = -11 + i * 0.2
    local x, z = place(along, RAIL_OFF)
    ties[#ties + 1] = box(0.035, 0.014, 0.16, 0):at(at(x, onPlain(x, z, 0.014), z, -math.deg(math.atan(s, c))))
  end
  for i = 0, 14 do
    local along = -14 + i * 2
    local x, z = place(along, RAIL_OFF + 0.4)
    poles[#poles + 1] = west.telegraphPole(0.5):at(at(x, onPlain(x, z, -0.02), z, 90 - math.deg(math.atan(s, c))))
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

function west.surroundings()
  backdrop(terrain(function(p)
    local radius = radiusOf(p)
    local rise = (p.y - groundLevel(radius)) * 2
    local sand = mix(0xAE6641, 0xCB8A58, clamp(rise + 0.3 + 0.2 * math.sin(p.x * 1.3 + p.z * 0.7), 0, 1))
    return darker(sand, 0.3 * clamp((1.05 - radius) / 0.25, 0, 1))
  end, plainHeight))
  backdrop(railway())

  local function onGround(frame, sink)
    local p = frame.position
    return frame:shift(0, plainHeight(p.x, p.z, radiusOf(p)) - (sink or 0.02), 0):turn(0, chance(0, 360), 0)
  end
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
    local plant = i % 3 == 0 and west.saguaro(chance(0.35, 0.55), 1 + i % 2)
      or i % 3 == 1 and west.sagebrush(chance(0.06, 0.09)) or west.pricklyPear(chance(0.1, 0.14))
    return plant:at(onGround(frame))
  end)
  -- Near the base: pebbles, tufts and tumbleweed.
  scatter(26, 1.2, 3.2, function(frame, i)
    local near = i % 4 == 0 and west.tumbleweed(chance(0.03, 0.045)) or i % 4 == 1 and rock(chance(0.035, 0.06)):paint(ROCK)
      or i % 4 == 2 and west.barrelCactus(chance(0.05, 0.07)) or tuft(0.07, 0xA9A267)
    return near:at(onGround(frame, 0):shift(0, 0.01, 0))
  end)
  scatter(5, 17, 20, function(frame) return cloud(chance(0.6, 0.9)):at(frame:shift(0, chance(2.2, 3.4), 0)) end)
end
