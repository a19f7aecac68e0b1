-- Halloween: the base, a lawn of dark grass with a path of flagstones and fallen leaves, and the world round it:
-- a misty moor of low hills with graves and bare trees, a ruined chapel, pumpkin fields near the base, bats in
-- the sky and the great moon rising on a bearing of each level's own.
local halloween = require "kit.themes.halloween"
local GRASS, EARTH, NIGHT, STONES = halloween.GRASS, halloween.EARTH, halloween.NIGHT, halloween.STONES

-- Dark grass in two tones, going to earth toward the rim, on a stand with a band of pumpkin orange, and
-- leaves fallen on it.
function halloween.base()
  local top = plinth(function(p)
    local patch = 0.5 + 0.5 * math.sin(p.x * 17 + 3 * math.sin(p.z * 11))
    return mix(mix(lighter(GRASS, 0.08), GRASS, patch), EARTH, (radiusOf(p) / BASE_RADIUS) ^ 3 * 0.6)
  end, halloween.PUMPKIN)
  local leaves = withChancesApart(3030, function()
    local shapes = {}
    local colours = { 0xC8742A, 0xA8502C, 0xD8A040 }
    for i = 1, 60 do
      local r, a = math.sqrt(chance(0.02, 1)) * 0.72, chance(0, 360)
      shapes[#shapes + 1] = decal(ellipse(0.012, 0.007, 6), 0.0012):turn(90, chance(0, 180), 0):move(r * cos(a), 0, r * sin(a))
        :paint(colours[i % 3 + 1])
    end
    return group(shapes)
  end)
  return top + leaves
end

-- The moon rises behind the house as it is first seen.
local function moonBearing() return 200 end

-- A little ruined chapel far off, cheap in triangles: the mist finishes it.
local function ruinedChapel(size)
  local stone = STONES[math.random(#STONES)]
  return group {
    block(size * 0.6, size * 0.7, size, 0):paint(stone):cut(box(size * 0.25, size * 0.4, size * 1.2, 0):move(0, size * 0.22, 0)),
    gableRoof(size * 0.66, size * 0.35, size * 0.5):move(0, size * 0.7, size * 0.25):paint(halloween.SLATE),
    block(size * 0.22, size * 1.3, size * 0.22, 0):move(0, 0, -size * 0.4):paint(stone),
    cone(size * 0.17, size * 0.4, 4):turn(0, 45, 0):move(0, size * 1.3, -size * 0.4):paint(halloween.SLATE),
  }
end

function halloween.surroundings()
  local function hills(x, z, radius)
    local u, v = levelsOwnPlace(x, z)
    local rise = clamp((radius - 2) / 6, 0, 1)
    return rise * (0.3 + 0.2 * math.sin(u * 0.45) + 0.15 * math.sin(v * 0.7 + 1.3)) * math.min(radius / 8, 1.2)
  end
  backdrop(terrain(function(p)
    local r = radiusOf(p)
    return mix(mix(GRASS, darker(GRASS, 0.3), 0.5 + 0.5 * math.sin(p.x * 2.1 + math.sin(p.z * 1.7))), 0x45405A, clamp((r - 4) / 14, 0, 1))
  end, hills))

  -- The moon, huge and low, with bats across it.
  local bearing = moonBearing()
  local moonAt = outside(26, bearing):shift(0, 3.6, 0):turn(0, 180, 0)
  backdrop(halloween.moon(2.1):at(moonAt))
  for i = 1, 9 do
    local frame = outside(chance(6, 14), bearing + chance(-30, 30)):shift(0, chance(1.4, 4.5), 0):turn(0, 180, 0)
    backdrop(halloween.bat(chance(0.18, 0.34)):turn(0, 0, chance(-20, 20)):at(frame))
  end

  -- Graves near and far, in rows that lean.
  for row = 1, 3 do
    local radius = 1.3 + row * 0.55
    local start = chance(0, 360)
    for k = 0, 13 do
      if math.random(3) > 1 then
        local yaw = start + k * 27 + chance(-6, 6)
        local kind = ({ "stone", "cross", "stone", "obelisk" })[math.random(4)]
        local height = chance(0.09, 0.16) * (1 + row * 0.25)
        backdrop(halloween.grave(kind, height, STONES[math.random(#STONES)]):turn(chance(-8, 8), 0, chance(-8, 8))
          :at(outside(radius, yaw):shift(0, -0.01, 0)))
      end
    end
  end
  -- Bare trees, in clumps, and one chapel on a hill.
  scatter(26, 2.2, 12, function(frame)
    local far = clamp(frame.position:length() / 3, 1, 4)
    return halloween.deadTree(chance(0.35, 0.6) * far, mix(NIGHT, 0x45405A, clamp((far - 1) / 3, 0, 1))):at(frame:turn(0, chance(0, 360), 0))
  end)
  backdrop(ruinedChapel(1.3):at(outside(11, bearing + 150)))
  -- Pumpkins strewn about near the base, and lantern posts along where a path would run.
  scatter(18, 1.15, 2.4, function(frame)
    return halloween.pumpkin(chance(0.03, 0.05), mix(halloween.PUMPKIN, 0xD07A20, chance(0, 1))):at(frame)
  end)
  for k = 1, 6 do backdrop(halloween.lanternPost(0.26):at(outside(1.5, 60 * k + 50))) end
  -- Mist banks, low rocks, and far hills all round.
  scatter(20, 1.4, 8, function(frame) return rock(chance(0.04, 0.12)):paint(STONES[math.random(#STONES)]):at(frame) end)
  for i = 1, 14 do
    local frame = outside(chance(15, 19), 360 * i / 14 + chance(-8, 8))
    backdrop(rock(chance(1.4, 2.4)):scale(1.6, chance(0.4, 0.7), 1):paint(mix(0x4A4060, 0x5A4A6A, chance(0, 1))):at(frame:shift(0, -0.3, 0)))
  end
end
