-- Winter: the base, a yard of deep snow with soft drifts inside a bank of snow, and the world round it: snowy
-- hills with dark pine woods, a frozen lake on a bearing of each level's own, a few far cabins, mountains under
-- snow beyond them all, and flakes that fall over the whole of it.
local winter = require "kit.themes.winter"
local SNOW, SNOW_SHADE, ICE, PINE, LOG, STONE = winter.SNOW, winter.SNOW_SHADE, winter.ICE, winter.PINE, winter.LOG, winter.STONE

-- Deep snow at y = 0, with the blue shade of drifts in it, inside a low bank of snow along the rim, on a stand
-- with a band of ice blue.
function winter.base()
  local top = plinth(function(p)
    local drift = 0.5 + 0.5 * math.sin(p.x * 9 + 2.4 * math.sin(p.z * 7)) * math.cos(p.z * 5 - p.x * 2)
    return mix(mix(SNOW, lighter(SNOW_SHADE, 0.3), drift * 0.6), SNOW_SHADE, (radiusOf(p) / BASE_RADIUS) ^ 4 * 0.6)
  end, ICE)
  local count = 30
  local bank = group(times(count, function(i)
    local size = chance(0.04, 0.06)
    return dome(size, 8):scale(1.5, 0.45, 1):at(around(BASE_RADIUS - 0.045, 360 * i / count + chance(-3, 3), -0.006))
  end)):paint(function(p, n) return mix(SNOW_SHADE, SNOW, 0.45 + 0.55 * n.y) end)
  return top + bank
end

-- The frozen lake lies off the base on a bearing of the level's own.
local function lakeBearing() return levelsOwnBearing(200) end

local function hillHeight(x, z, radius)
  local lake = lakeBearing()
  local ox, oz = -5 * sin(lake), -5 * cos(lake)
  local nearLake = clamp((math.sqrt((x - ox) ^ 2 + (z - oz) ^ 2) - 1.6) / 1.5, 0, 1)
  x, z = levelsOwnPlace(x, z)
  local swell = 1 + 0.7 * math.sin(x * 0.45 + 1) * math.cos(z * 0.38) + 0.4 * math.sin(x * 0.2 - z * 0.7)
  return swell * clamp((radius - 1.6) * 0.12, 0, 0.9) * nearLake
end

local function lake()
  local lake = lakeBearing()
  local centre = vec(-5 * sin(lake), 0, -5 * cos(lake))
  local ice = slab(ellipse(2.6, 1.7, 24), 0.01):turn(0, lake, 0):move(centre.x, groundLevel(5) - 0.004, centre.z)
  return ice:paint(finish(function(p) return mix(ICE, 0xDDF0F8, 0.5 + 0.5 * math.sin(p.x * 2.3 + p.z * 1.7)) end, GLOSS))
end

-- A far cabin: a block of red logs under a white roof, cheap in triangles.
local function farCabin(size)
  local walls = block(size, size * 0.7, size * 0.8, 0):paint(darker(LOG, chance(0, 0.2)))
  local roof = prism({ { -size * 0.5, 0 }, { size * 0.5, 0 }, { 0, size * 0.5 } }, size * 1.1, 0):turn(0, 90, 0):move(0, size * 0.7, 0)
  local lit = decal(rectangle(size * 0.18, size * 0.18), size * 0.401):move(0, size * 0.38, 0):paint(winter.PANE)
  return group { walls, roof:paint(SNOW), lit }
end

-- A mountain under snow, `height` high: rock below and a white cap above.
local function mountain(height)
  local rings = each({ { 1, 0 }, { 0.7, 0.35 }, { 0.42, 0.65 }, { 0.08, 1 } }, function(step)
    return each(circle(height * 0.9 * step[1], 9), function(p)
      local swell = chance(0.8, 1.15)
      return { p.x * swell, height * step[2] * chance(0.95, 1.05), p.y * swell }
    end)
  end)
  return loft(rings, { crease = 15 }):paint(function(p, n)
    local snowLine = height * (0.42 + 0.12 * math.sin(p.x * 3 + p.z * 2))
    return (p.y > snowLine or n.y > 0.75) and mix(SNOW_SHADE, SNOW, n.y) or mix(0x6E7888, STONE, n.y)
  end)
end

-- Flakes that drift down over the base and a way round it.
local function snowfall()
  local fall = baking.backdrop:child("Snowfall"):place(at(0, 2.6, 0):turn(180, 0, 0))
  fall:add("ParticleSystem", { looping = true, prewarm = true, playOnAwake = true, rate = 70, emitter = "box",
                                boxSize = { 4.2, 0.1, 4.2 }, lifetime = { 9, 12 }, speed = { 0.18, 0.3 }, drag = 0,
                                size = { 0.012, 0.022 }, shape = "disc", spin = { -60, 60 },
                                colors = { rgba(0xFFFFFF, 0.95), rgba(0xEAF2FC, 0.9) } })
end

function winter.surroundings()
  backdrop(terrain(function(p)
    local radius = radiusOf(p)
    local rise = (p.y - groundLevel(radius)) * 1.2
    local snow = mix(SNOW, lighter(SNOW_SHADE, 0.2), 0.5 + 0.5 * math.sin(p.x * 1.3 + math.sin(p.z * 1.1) * 2))
    return inBaseShadow(mix(snow, SNOW_SHADE, clamp(rise, 0, 0.5)), radius, 0.18)
  end, hillHeight))
  backdrop(lake())

  local onHills = onTerrain(hillHeight, -40, 40)
  local lake = lakeBearing()
  local function offLake(frame)
    local p = frame.position
    return math.sqrt((p.x + 5 * sin(lake)) ^ 2 + (p.z + 5 * cos(lake)) ^ 2) > 1.7
  end

  -- Dark woods of pines on the far hills, in clumps.
  scatter(62, 4.2, 13, function(frame, i)
    if not offLake(frame) then return group {} end
    local pines = { winter.pine(chance(0.6, 1.1), 5, false, 3) }
    if i % 4 == 0 then pines[2] = winter.pine(chance(0.45, 0.75), 5, false, 3):move(chance(0.25, 0.4), 0, chance(-0.3, 0.3)) end
    return group(pines):at(onHills(frame))
  end)
  -- A few pines nearer, low, out of the orbit camera's way.
  scatter(12, 2.2, 3.6, function(frame)
    return winter.pine(chance(0.3, 0.45), 6):at(onHills(frame))
  end)
  -- Far cabins in twos and threes, their windows lit.
  scatter(6, 6, 10, function(frame)
    if not offLake(frame) then return group {} end
    return group(times(math.random(2, 3), function(i)
      return farCabin(chance(0.22, 0.3)):move((i - 2) * 0.45, 0, chance(-0.2, 0.2)):turn(0, chance(-25, 25), 0)
    end)):at(onHills(frame, 0.01))
  end)
  -- Mountains under snow all round, far off.
  for i = 1, 11 do
    local frame = outside(chance(15, 19), 360 * i / 11 + chance(-10, 10))
    backdrop(mountain(chance(2.2, 3.8)):at(frame:shift(0, -0.4, 0)))
  end
  -- Near the base: drifts, snowy rocks and a snowman or two.
  scatter(26, 1.2, 3.2, function(frame, i)
    local near = i % 9 == 0 and winter.snowman(0.16, winter.WOOLS[i % 4 + 1]) or i % 3 == 0 and winter.snowyRock(chance(0.04, 0.08))
      or winter.snowHeap(chance(0.06, 0.12))
    return near:at(onHills(frame, 0):shift(0, 0.004, 0))
  end)
  clouds()
  snowfall()
end
