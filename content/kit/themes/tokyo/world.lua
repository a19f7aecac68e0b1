-- Tokyo: the base, a lane's paving, and the world round it: low roofs of tile near the base, a bay on a bearing
-- of each level's own with a city of towers along its far shore, and behind them a far mountain under snow.
local tokyo = require "kit.themes.tokyo"
local PAVING, KAWARA, RIDGE, CONCRETE, PLASTERS = tokyo.PAVING, tokyo.KAWARA, tokyo.RIDGE, tokyo.CONCRETE, tokyo.PLASTERS

local function radiusOf(p) return math.sqrt(p.x ^ 2 + p.z ^ 2) end

-- A lane's paving at y = 0: setts in rows, a little darker toward the rim, inside a ring of long kerb stones of
-- the tiles' grey-blue, on a stand with a band of lacquer.
--   paint (PAVING);  sett  a sett's length (0.05), or false for none
function tokyo.base(paint, sett)
  paint = paint or PAVING
  sett = sett == nil and 0.05 or sett
  local top = plinth(function(p) return mix(lighter(paint, 0.05), darker(paint, 0.16), (radiusOf(p) / BASE_RADIUS) ^ 2) end, tokyo.LACQUER)
  local rim = BASE_RADIUS - 0.02
  local kerbs = 40
  local ring = group(times(kerbs, function(i)
    local stone = sector(rim - 0.05, rim - 0.002, -180 / kerbs + 0.6, 180 / kerbs - 0.6, 2)
    return decal(stone, 0.0014):turn(90, 0, 0):turn(0, 360 * i / kerbs, 0)
  end)):paint(function(p) return mix(KAWARA, lighter(KAWARA, 0.14), 0.5 + 0.5 * math.sin(p.x * 40 + p.z * 17)) end)
  if not sett then return top + ring end
  local reach, row = rim - 0.05, sett * 0.6
  local joints = {}
  for k = -math.floor(reach / row), math.floor(reach / row) do
    local z = k * row
    local half = math.sqrt(math.max(reach ^ 2 - z ^ 2, 0))
    if half > 0.02 then
      joints[#joints + 1] = decal(rectangle(half * 2, 0.0024), 0.0008):turn(90, 0, 0):move(0, 0, z)
      local shift = (k % 2) * sett / 2
      local zNext = z + row
      local halfNext = math.sqrt(math.max(reach ^ 2 - zNext ^ 2, 0))
      local limit = math.min(half, halfNext)
      for i = -math.floor(limit / sett), math.floor(limit / sett) do
        local x = i * sett + shift
        if math.abs(x) < limit - 0.004 then
          joints[#joints + 1] = decal(rectangle(0.002, row), 0.0008):turn(90, 0, 0):move(x, 0, z + row / 2)
        end
      end
    end
  end
  return top + ring + group(joints):paint(darker(paint, 0.28))
end

-- The bay lies off the base along a bearing of the level's own, its far shore lined with towers and the
-- mountain beyond them.
local function bayFrame()
  local bearing = (137.5 * baking.levelId + 200) % 360
  return cos(bearing), sin(bearing)
end

local SHORE, FAR_SHORE = 3.4, 8.6

-- How far a place lies along the bay's shore, and out from the near shore toward the far one.
local function bayCoordinates(x, z)
  local c, s = bayFrame()
  return x * c + z * s, -x * s + z * c - SHORE
end

local function fromBay(along, out)
  local c, s = bayFrame()
  out = out + SHORE
  return along * c - out * s, along * s + out * c
end

local function onGround(x, z) return groundLevel(math.sqrt(x * x + z * z)) end

local function isLand(x, z, margin)
  local _, out = bayCoordinates(x, z)
  margin = margin or 0
  return out < -margin or out > FAR_SHORE - SHORE + margin
end

local function bay()
  local function point(u, v)
    local x, z = fromBay(lerp(-30, 30, u), lerp(-0.05, FAR_SHORE - SHORE + 0.05, v))
    return { x, onGround(x, z) + 0.012, z }
  end
  return sheet(40, 8, point):paint(finish(function(p)
    return mix(0x4A5E94, 0x9A88B8, 0.5 + 0.5 * math.sin(p.x * 1.7 + p.z * 0.9))
  end, WATER))
end

-- A low house far off, standing on y = 0: walls of plaster under a dark roof of tile, with a lit window now and
-- then; or, where `mayBeTall`, a taller one of concrete.
local function farHouse(width, depth, mayBeTall)
  local h = width * chance(0.6, 0.85)
  local wall = PLASTERS[math.random(#PLASTERS)]
  -- Among them, a taller house of concrete with a flat roof.
  if math.random(5) == 1 and mayBeTall then
    h = h * 1.7
    return group {
      block(width, h, depth, 0):paint(function(p, n) return n.y > 0.5 and 0x5E5C66 or mix(darker(CONCRETE, 0.15), CONCRETE, p.y / h) end),
      decal(rectangle(width * 0.7, h * 0.12), 0.002):row(2, 0, h * 0.4, 0):move(0, h * 0.5, -depth / 2)
        :paint(math.random(2) == 1 and glowing(0xFFE0A0, 0xE8A850) or darker(CONCRETE, 0.4)),
    }
  end
  local roof = prism({ { -depth / 2 - 0.02, 0 }, { depth / 2 + 0.02, 0 }, { 0, depth * 0.35 } }, width + 0.03):turn(0, 90, 0)
  return group {
    block(width, h, depth, 0):paint(wall),
    roof:move(0, h, 0):paint(math.random(4) == 1 and RIDGE or KAWARA),
    math.random(2) == 1 and decal(rectangle(width * 0.3, h * 0.3), 0.002):move(0, h * 0.5, -depth / 2):paint(glowing(0xFFE0A0, 0xE8A850)) or nil,
  }
end

local FACADES = { 0xC9C4BC, 0xA8B0BC, 0x8E98A8, 0xD8D0C4, 0x7A8496, 0xB8AEA8 }

-- A tower far off, standing on y = 0: a slab with bands of windows, a few of them lit, and now and then a
-- slimmer top or a mast.
local function farTower(width, height)
  local depth = width * chance(0.6, 1)
  local facade = FACADES[math.random(#FACADES)]
  local parts = { block(width, height, depth, 0):paint(function(p) return mix(darker(facade, 0.2), facade, clamp(p.y / height, 0, 1)) end) }
  local bands = clamp(math.floor(height / 0.28), 2, 8)
  for i, side in ipairs { 0, 90, 180, 270 } do
    local across = i % 2 == 1 and width or depth
    local face = at(0, 0, 0, side):move(0, 0, -(i % 2 == 1 and depth or width) / 2)
    parts[#parts + 1] = decal(rectangle(across * 0.84, height / bands * 0.38), 0.002):row(bands, 0, height * 0.9 / bands, 0)
      :move(0, height * 0.5, 0):at(face):paint(darker(facade, 0.4))
    if i % 2 == 1 then
      local lit = math.random(2, 3)
      for _ = 1, lit do
        parts[#parts + 1] = decal(rectangle(across * chance(0.15, 0.3), height / bands * 0.3), 0.003)
          :move(across * chance(-0.3, 0.3), height * 0.05 + (math.random(bands) - 0.5) * height * 0.9 / bands, 0):at(face)
          :paint(glowing(0xFFE6A8, 0xF0B860))
      end
    end
  end
  local kind = math.random(5)
  if kind == 1 then
    parts[#parts + 1] = block(width * 0.6, height * 0.18, depth * 0.6, 0):move(0, height, 0):paint(lighter(facade, 0.08))
  elseif kind == 2 then
    parts[#parts + 1] = cylinder(width * 0.03, height * 0.22, 4, 0):move(0, height, 0):paint(0xB8BCC4)
  end
  return group(parts)
end

-- The far mountain keeps its own colours through the haze, which would wash its snow into the sky.
local FAR_AIR = material { name = "far mountain", roughness = 1, fog = false }

-- The far mountain: a broad cone with gently hollowed sides, its upper part under snow with streaks below, in
-- the soft colours of a thing far off at dusk.
local function mountain(radius, height)
  local rings = {}
  for _, step in ipairs { { 1, 0 }, { 0.6, 0.24 }, { 0.34, 0.55 }, { 0.18, 0.84 }, { 0.08, 1 } } do
    rings[#rings + 1] = each(circle(radius * step[1], 14), function(p) return { p.x, height * step[2], p.y } end)
  end
  return loft(rings, { crease = 30 }):paint(finish(function(p)
    local share = p.y / height
    local streak = 0.06 * math.sin(math.atan(p.z, p.x) * 9)
    if share > 0.6 + streak then return mix(0xF6EEF4, 0xDCCCE2, 1 - share) end
    return mix(0xA096C0, 0x8680AE, share)
  end, FAR_AIR))
end

function tokyo.surroundings()
  backdrop(terrain(function(p)
    local radius = radiusOf(p)
    local street = mix(0x726A72, 0x847A82, 0.5 + 0.5 * math.sin(p.x * 1.9) * math.cos(p.z * 1.4))
    return darker(street, 0.3 * clamp((1.05 - radius) / 0.25, 0, 1))
  end))
  backdrop(bay())
  local c, s = bayFrame()
  local shoreYaw = math.deg(math.atan(c, s))

  -- Low houses under tile near the base, where they must stay under the orbit camera's line of sight to it, and
  -- a few blocks of flats among them further out.
  local cell = 0.46
  local reach = math.floor(SHORE / cell) + 1
  for i = -reach * 2, reach * 2 do
    for k = -reach * 2, reach do
      local x, z = fromBay((i + 0.5 + chance(-0.1, 0.1)) * cell, (k + 0.5) * cell - 0.15)
      local radius = math.sqrt(x * x + z * z)
      -- Now and then a gap, a yard or a crossing lane, so that the roofs do not lie in ranks.
      if radius > 1.2 and radius < 4.4 and isLand(x, z, 0.2) and math.random(6) > 1 then
        local frame = at(x, onGround(x, z), z, shoreYaw + chance(-14, 14) + (math.random(3) == 1 and 90 or 0))
        if radius > 2.8 and math.random(5) == 1 then
          backdrop(farTower(cell * 0.55, chance(0.3, 0.6)):at(frame))
        else
          local w = cell * chance(0.26, 0.36)
          backdrop(group {
            farHouse(w, w * chance(0.8, 1.1), radius > 2.3):move(-cell * 0.2, 0, chance(-0.08, 0.08)),
            math.random(4) > 1 and farHouse(w * chance(0.7, 1), w, radius > 2.3):move(cell * 0.22, 0, chance(-0.08, 0.08)) or nil,
          }:at(frame))
        end
      end
    end
  end
  -- The city of towers on the far shore, tallest in the middle, and some beside the bay.
  for i = 1, 40 do
    local along = (i - 20.5) * 0.55 + chance(-0.15, 0.15)
    local x, z = fromBay(along, FAR_SHORE - SHORE + chance(0.15, 1.6))
    local height = chance(0.5, 1.2) * (1.4 - math.min(math.abs(along) / 14, 0.8)) * (i % 6 == 0 and 1.5 or 1)
    backdrop(farTower(chance(0.28, 0.5), height):at(at(x, onGround(x, z), z, shoreYaw + chance(-10, 10))))
  end
  -- The mountain stands far beyond the bay, a little to one side. Its foot is raised out of the falling ground
  -- so that its snow shows over the towers; the fog hides the join.
  local mx, mz = fromBay((baking.levelId % 2 == 0 and 1 or -1) * chance(1.5, 4), 21)
  local mr = math.sqrt(mx * mx + mz * mz)
  backdrop(mountain(6.5, 3.3):at(at(mx, groundLevel(mr) + 1.5, mz, chance(0, 360))))
  scatter(7, 17, 21, function(frame) return cloud(chance(0.6, 0.9)):at(frame:shift(0, chance(2.4, 3.4), 0)) end)
end
