-- Atlantis: the base, a sea floor of sand inside a ring of mosaic, and the world round it: sand and rocks under
-- blue-green water, forests of kelp, and on a bearing of each level's own the rest of the drowned city, ruined
-- columns and arches near, temples, domes and towers further out, fading into the deep; shafts of light slant
-- down through it all from the surface.
local atlantis = require "kit.themes.atlantis"
local SAND, DARK_SAND, MARBLE, CREAM, STONES, VERDIGRIS, GOLD, KELP, MOSAIC =
  atlantis.SAND, atlantis.DARK_SAND, atlantis.MARBLE, atlantis.CREAM, atlantis.STONES, atlantis.VERDIGRIS, atlantis.GOLD,
  atlantis.KELP, atlantis.MOSAIC

-- Sand with soft ripples in it, darker toward the rim, inside a ring of mosaic, on a stand with a band of green
-- bronze.
function atlantis.base()
  local top = plinth(function(p)
    local ripple = 0.5 + 0.5 * math.sin(p.x * 34 + 2.2 * math.sin(p.z * 21))
    return mix(mix(lighter(SAND, 0.08), SAND, ripple), DARK_SAND, (radiusOf(p) / BASE_RADIUS) ^ 3 * 0.7)
  end, atlantis.VERDIGRIS)
  local rim = BASE_RADIUS - 0.02
  local tiles = {}
  -- Two rows of square tiles, blue and turquoise by turns, between two thin lines of gold.
  local count = 64
  for row = 1, 2 do
    local outer = rim - 0.008 - (row - 1) * 0.022
    for i = 1, count do
      local from = 360 * (i - 1 + (row - 1) * 0.5) / count
      local colour = (i + row) % 2 == 0 and MOSAIC[1] or MOSAIC[2]
      if row == 2 and i % 4 == 0 then colour = MOSAIC[3] end
      tiles[colour] = tiles[colour] or {}
      table.insert(tiles[colour], decal(sector(outer - 0.018, outer, from + 0.5, from + 360 / count - 0.5, 1), 0.0016):turn(90, 0, 0))
    end
  end
  local ring = { decal(sector(rim - 0.056, rim, 0, 360, 64), 0.0010):turn(90, 0, 0):paint(atlantis.CREAM) }
  for _, line in ipairs { rim - 0.004, rim - 0.052 } do
    ring[#ring + 1] = decal(sector(line - 0.002, line + 0.002, 0, 360, 64), 0.0014):turn(90, 0, 0):paint(metal(GOLD))
  end
  for _, colour in ipairs(sortedKeys(tiles)) do ring[#ring + 1] = group(tiles[colour]):paint(colour) end
  return top + group(ring)
end

-- The city lies off the base on a bearing of the level's own.
local function cityBearing() return levelsOwnBearing(40) end

-- How far a bearing lies from the city's, in degrees from 0 to 180.
local function offBearing(yaw) return math.abs((yaw - cityBearing() + 540) % 360 - 180) end

-- Light on the sea floor through the surface: shafts that reach down from the glow above and fade at both ends.
local SHAFT = material { name = "light shaft", unlit = true, blending = "additive", fog = false, doubleSided = true }

local function shaft(width, height, lean, strength)
  local glow = mix(0x000000, 0x9CE8D8, strength)
  return sheet(1, 5, function(u, v)
    return { (u - 0.5) * width * (1 + v * 0.8) + v * height * lean, v * height, 0 }
  end):paint(finish(function(p)
    local share = p.y / height
    return mix(0x000000, glow, math.min(share / 0.3, 1) * (1 - share) ^ 0.7)
  end, SHAFT))
end

-- Ruins far off, cheap in triangles: the fog finishes them.
local function ruinColumn(height, broken)
  local r = height * 0.07
  local stone = STONES[math.random(#STONES)]
  local shaftHeight = broken and height * chance(0.3, 0.7) or height
  local parts = { cylinder(r, shaftHeight, 6, 0):paint(mix(MARBLE, stone, chance(0.2, 0.7))), block(r * 2.6, r * 0.5, r * 2.6, 0):paint(stone) }
  if not broken then parts[#parts + 1] = block(r * 2.8, r * 0.7, r * 2.8, 0):move(0, height, 0):paint(lighter(stone, 0.2)) end
  return group(parts)
end

local function ruinTemple(width, height)
  local stone = mix(MARBLE, STONES[math.random(#STONES)], chance(0.1, 0.5))
  local depth = width * 0.6
  local count = 4 + 2 * math.random(0, 1)
  local columns = {}
  local standing = height * 0.62
  for i = 1, count do
    local x = lerp(-width * 0.42, width * 0.42, (i - 1) / (count - 1))
    if math.random(5) > 1 then columns[#columns + 1] = cylinder(width * 0.045, standing, 6, 0):move(x, height * 0.08, -depth * 0.4) end
  end
  local parts = {
    block(width, height * 0.08, depth, 0):paint(darker(stone, 0.1)),
    group(columns):paint(stone),
    block(width * 0.8, standing * 0.9, depth * 0.6, 0):move(0, height * 0.08, depth * 0.1):paint(darker(stone, 0.15)),
  }
  if math.random(3) > 1 then
    parts[#parts + 1] = block(width * 1.02, height * 0.1, depth, 0):move(0, height * 0.08 + standing, 0):paint(lighter(stone, 0.1))
    parts[#parts + 1] = prism({ { -width * 0.51, 0 }, { width * 0.51, 0 }, { 0, height * 0.2 } }, depth, 0):move(0, height * 0.18 + standing, 0)
      :paint(function(_, n) return math.abs(n.z) > 0.7 and stone or VERDIGRIS end)
  end
  return group(parts)
end

local function ruinDome(width, height)
  local stone = mix(CREAM, STONES[math.random(#STONES)], chance(0, 0.5))
  local r = width * 0.42
  return group {
    block(width, height, width, 0):paint(stone),
    lathe(arc(r, 0, 90, 3), 8, { crease = 61 }):move(0, height, 0):paint(mix(VERDIGRIS, 0x4A8C84, chance(0, 1))),
    cone(r * 0.06, r * 0.4, 4):move(0, height + r, 0):paint(GOLD),
  }
end

local function ruinTower(height)
  local r = height * chance(0.09, 0.13)
  local stone = mix(MARBLE, STONES[math.random(#STONES)], chance(0.1, 0.5))
  local parts = {
    cylinder(r, height, 8, 0):paint(stone),
    cylinder(r * 1.25, height * 0.04, 8, 0):move(0, height * 0.86, 0):paint(lighter(stone, 0.15)),
  }
  if math.random(3) > 1 then parts[#parts + 1] = cone(r * 1.15, r * 2.4, 8):move(0, height, 0):paint(VERDIGRIS) end
  return group(parts)
end

local function ruinArch(width)
  local stone = mix(MARBLE, STONES[math.random(#STONES)], chance(0.1, 0.5))
  return arch(width, width * 1.2, width * 0.2, width * 0.2):paint(stone)
end

-- A plant of kelp for the forests far off, tall and still: two or three ribbons that wander up from one foot,
-- broad in the middle.
local function kelpRibbons(height)
  local paint = mix(KELP[math.random(#KELP)], 0x3A6E4E, chance(0, 0.5))
  return group(times(math.random(2, 3), function(i)
    local bend, width, tall = chance(0, 360), height * chance(0.06, 0.09), height * (i == 1 and 1 or chance(0.55, 0.85))
    return sheet(1, 5, function(u, v)
      return { (u - 0.5) * width * math.sin(math.pi * (0.15 + 0.85 * v)) + tall * 0.1 * sin(bend + v * 300), v * tall,
               tall * 0.06 * cos(bend + v * 240) }
    end, true):turn(0, 120 * i, 0)
  end)):paint(paint)
end

function atlantis.surroundings()
  -- The sea floor: pale sand near, with patches of darker sand and of sea grass, going grey-green further off.
  backdrop(terrain(function(p)
    local radius = radiusOf(p)
    local patch = 0.5 + 0.5 * math.sin(p.x * 1.7 + math.sin(p.z * 1.3) * 2) * math.cos(p.z * 1.1)
    local ground = mix(mix(SAND, DARK_SAND, patch), 0x8FA88A, clamp(patch - 0.7, 0, 1) * 2)
    ground = mix(ground, 0x7E9E98, clamp((radius - 3) / 8, 0, 0.8))
    return inBaseShadow(ground, radius, 0.25)
  end, nil, { 32, 14 }))

  local bearing = cityBearing()
  local function place(radius, yaw)
    local frame = outside(radius, yaw)
    return frame:turn(0, chance(0, 360), 0):shift(0, -0.01, 0)
  end

  -- The city on its bearing: broken columns and arches near, then temples, domed houses and towers, larger and
  -- fainter as they go out into the deep.
  for i = 1, 46 do
    local radius = 1.5 * (9 / 1.5) ^ (i / 46) * chance(0.92, 1.08)
    local spread = lerp(40, 75, i / 46)
    local yaw = bearing + chance(-spread, spread)
    local scale = clamp(radius / 2.2, 0.7, 4)
    local kind = math.random(10)
    local frame = place(radius, yaw)
    if radius < 2.6 then
      -- Near the base, only low things, under the orbit camera's line of sight.
      if kind <= 6 then backdrop(ruinColumn(0.16 * scale, true):at(frame))
      else backdrop(ruinColumn(0.1, true):turn(0, 0, 90):move(0, 0.007, 0):at(frame)) end
    elseif kind <= 3 or (radius < 3.6 and kind ~= 6 and kind ~= 7 and kind ~= 10) then
      -- Until the orbit is behind it, nothing stands taller than a column, so that the model keeps the eye.
      backdrop(ruinColumn(0.3 * scale, math.random(2) == 1):at(frame))
    elseif kind <= 5 then
      backdrop(ruinTemple(0.4 * scale, 0.34 * scale):at(outside(radius, yaw):turn(0, yaw + 180 + chance(-20, 20), 0)))
    elseif kind <= 7 then
      backdrop(ruinDome(0.22 * scale, 0.16 * scale):at(frame))
    elseif kind <= 9 then
      backdrop(ruinTower(0.55 * scale):at(frame))
    else
      backdrop(ruinArch(0.16 * scale):at(frame))
    end
  end
  -- A few columns still standing in rows, as of a street's arcade.
  for row = 1, 2 do
    local radius = chance(3.2, 4.4) + row * 1.6
    local start = bearing + chance(-40, 20)
    for k = 0, 4 do
      if math.random(4) > 1 then
        local yaw = start + k * 22 / radius * 6
        backdrop(ruinColumn(0.34 * radius / 2.6, math.random(3) == 1):at(outside(radius, yaw)))
      end
    end
  end

  -- Beyond it, the shapes of its greatest domes and towers, in the haze of the deep.
  for i = 1, 7 do
    local radius, yaw = chance(10, 14), bearing + chance(-50, 50)
    local frame = outside(radius, yaw):shift(0, -0.2, 0)
    if i % 3 == 0 then backdrop(ruinDome(chance(1.2, 1.8), chance(0.8, 1.2)):at(frame))
    elseif i % 3 == 1 then backdrop(ruinTower(chance(2.6, 3.6)):at(frame))
    else backdrop(ruinTemple(chance(1.8, 2.4), chance(1.5, 1.9)):at(outside(radius, yaw):shift(0, -0.2, 0):turn(0, 180, 0))) end
  end
  -- And a reef of great rocks far off all round, so that the sea floor ends in the deep and not at a line.
  for i = 1, 16 do
    local frame = outside(chance(13, 17), 360 * i / 16 + chance(-8, 8))
    backdrop(rock(chance(0.9, 1.6)):scale(1, chance(0.6, 1.1), 1):paint(mix(0x7E8C84, 0x5E7C78, chance(0, 1))):at(frame:shift(0, -0.3, 0)))
  end

  -- Rocks all round, and round them kelp, in forests away from the city.
  scatter(44, 1.35, 9, function(frame)
    return atlantis.rocks(chance(0.08, 0.2) * clamp(frame.position:length() / 2, 1, 3), math.random(1, 3)):at(frame:shift(0, -0.01, 0))
  end)
  for i = 1, 24 do
    local yaw = bearing + 180 + chance(-140, 140)
    local radius = chance(2.2, 9)
    local height = chance(0.3, 0.55) * clamp(radius / 2.5, 0.8, 2.4)
    if offBearing(yaw) > 35 then
      for k = 1, math.random(3, 6) do
        local frame = outside(radius + chance(-0.25, 0.25), yaw + chance(-5, 5) * 3 / radius)
        local tall = height * chance(0.6, 1.1)
        -- Low near the base, where they would stand in the camera's way.
        if radius < 2.8 then tall = math.min(tall, 0.12 + (radius - 1.6) * 0.3) end
        backdrop(kelpRibbons(tall):at(frame:turn(0, chance(0, 360), 0)))
      end
    end
  end
  -- Coral here and there near the base.
  scatter(10, 1.2, 2.2, function(frame)
    local pick = math.random(3)
    local size = chance(0.07, 0.12)
    local shape = pick == 1 and atlantis.brainCoral(size * 0.6) or pick == 2 and atlantis.branchingCoral(size, atlantis.CORAL[math.random(2) * 2 - 1])
      or atlantis.fanCoral(size, atlantis.CORAL[3])
    return shape:at(frame)
  end)

  -- Shafts of light from the bright surface, slanting down beyond the base on every side. They are drawn over
  -- whatever lies behind them, so a few narrow ones do.
  for i = 1, 10 do
    local yaw = 360 * i / 10 + chance(-12, 12)
    local radius = chance(4.6, 8)
    local height = chance(4.5, 6)
    local frame = outside(radius, yaw)
    backdrop(shaft(chance(0.5, 0.9), height, 0.22, chance(0.24, 0.34)):at(at(frame.position.x, frame.position.y - 0.2, frame.position.z, yaw + 90)))
  end
end
