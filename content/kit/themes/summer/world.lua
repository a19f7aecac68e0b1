-- Summer: the base, a beach that runs down into a shallow lagoon, and the world round it: the same beach going
-- on round the base, dunes of grass behind it and a bright sea in front, with sails, buoys and far islands of
-- palms under fair-weather clouds.
local summer = require "kit.themes.summer"
local SAND, WET_SAND, SEA, DEEP, FOAM, WHITE, NAVY, SUNNY, MINT, PALM =
  summer.SAND, summer.WET_SAND, summer.SEA, summer.DEEP, summer.FOAM, summer.WHITE, summer.NAVY, summer.SUNNY,
  summer.MINT, summer.PALM

-- The bearing, as for `at`, toward which the beach runs down into the sea; the dunes lie opposite.
summer.SEAWARD = 180

-- How far a point lies toward the sea, from -1 on the dunes' side to 1 on the sea's.
local function seaward(p)
  local way = around(1, summer.SEAWARD).position
  return (p.x * way.x + p.z * way.z) / math.max(radiusOf(p), 1e-6)
end

-- The lagoon on the base: the part of the top that lies beyond this share of the radius toward the sea.
local SHORE = 0.32

-- Dry sand with soft ripples, going wet and darker toward the water, and a shallow lagoon of turquoise on the
-- seaward side behind a line of foam; on a stand with a band of sun yellow.
function summer.base()
  local top = plinth(function(p)
    local ripple = 0.5 + 0.5 * math.sin(p.x * 40 + 2 * math.sin(p.z * 25))
    local wet = clamp((seaward(p) * radiusOf(p) / BASE_RADIUS - (SHORE - 0.22)) / 0.22, 0, 1)
    return mix(mix(lighter(SAND, 0.1), SAND, ripple), WET_SAND, wet * 0.8)
  end, SUNNY)
  -- The lagoon: a sheet of water over the sand beyond the shore line, clear of the rim.
  local lagoon = sheet(36, 6, function(u, v)
    local yaw = summer.SEAWARD + lerp(-62, 62, u)
    local reach = BASE_RADIUS - 0.03
    local near = SHORE * BASE_RADIUS / math.max(cos(yaw - summer.SEAWARD), 0.45)
    local r = lerp(math.min(near, reach), reach, v)
    local p = around(r, yaw, 0.004).position
    return { p.x, p.y, p.z }
  end):paint(finish(function(p) return mix(lighter(SEA, 0.25), SEA, clamp(radiusOf(p) / BASE_RADIUS, 0, 1)) end, WATER))
  local foam = {}
  for i = 1, 24 do
    local yaw = summer.SEAWARD + lerp(-60, 60, (i - 0.5) / 24)
    local r = math.min(SHORE * BASE_RADIUS / math.max(cos(yaw - summer.SEAWARD), 0.45), BASE_RADIUS - 0.03)
    foam[#foam + 1] = decal(ellipse(0.07, 0.012, 8), 0.005):turn(90, 0, 0):at(around(r, yaw):turn(0, 0, 0))
  end
  -- A band of white and navy round the stand, like a lifebuoy's.
  local stripes = block(0.06, 0.024, 0.004, 0):at(around(BASE_RADIUS + 0.0125, 0, -0.051)):radial(16)
  return top + lagoon + group(foam):paint(unlit(FOAM)) + stripes:paint(NAVY)
end

-- A far island: a low hill of sand and green with palms on it.
local function island(radius, height)
  local hill = lathe({ { radius * 1.1, -0.05 }, { radius, 0.02 }, { radius * 0.7, height * 0.5 }, { radius * 0.3, height }, { 0, height * 1.02 } }, 10,
                     { crease = 20 }):scale(1, 1, 0.65):paint(function(p) return p.y < height * 0.2 and SAND or mix(0x7DBA5A, PALM, p.y / height) end)
  local palms = times(3, function(i)
    return summer.farPalm(height * chance(0.9, 1.3)):turn(0, chance(0, 360), 0)
      :move(radius * chance(-0.4, 0.4), height * 0.5, radius * chance(-0.2, 0.2))
  end)
  return group { hill, group(palms) }
end

-- The surf: a few long white crests along the shore, parallel to it.
local function crest(length) return decal(ellipse(length, 0.06, 10), 0.004):turn(90, 0, 0):paint(unlit(FOAM)) end

function summer.surroundings()
  local openSea = material { name = "sea", roughness = 0.6, water = true, rippleSize = 0.4 }
  local shoreLine = 1.6
  -- The beach goes on round the base and down into the water on the seaward side; beyond it the sea.
  backdrop(terrain(function(p)
    local along = seaward(p) * radiusOf(p)
    local wet = clamp((along - shoreLine + 0.6) / 0.6, 0, 1)
    local dune = clamp((-along - 1.5) / 3, 0, 1)
    local ripple = 0.5 + 0.5 * math.sin(p.x * 6 + math.sin(p.z * 4) * 2)
    return mix(mix(mix(lighter(SAND, 0.08), SAND, ripple), WET_SAND, wet), mix(SAND, 0xC9C27A, 0.5), dune)
  end, function(x, z, radius)
    local along = seaward({ x = x, z = z }) * radius
    -- The dunes rise behind the beach, low near the base.
    local rise = clamp((-along - 1.8) / 4, 0, 1) * 0.45 * (0.6 + 0.4 * math.sin(x * 1.3) * math.cos(z * 1.1))
    return rise - clamp((along - shoreLine) * 0.05, 0, 0.2)
  end))
  -- The sea, just over the sand where it runs down: shallow turquoise going to deep blue.
  local sea = sheet(40, 12, function(u, v)
    local yaw = summer.SEAWARD + lerp(-100, 100, u)
    local near = shoreLine / math.max(cos(yaw - summer.SEAWARD), 0.18)
    local r = lerp(math.min(near, 22), 24, v ^ 0.6)
    local p = around(r, yaw).position
    return { p.x, groundLevel(r) + 0.012, p.z }
  end)
  backdrop(sea:paint(finish(function(p) return mix(SEA, DEEP, clamp((radiusOf(p) - 2) / 8, 0, 1)) end, openSea)))
  for i = 1, 9 do
    local yaw = summer.SEAWARD + lerp(-70, 70, (i - 0.5) / 9) + chance(-5, 5)
    local r = shoreLine / cos(yaw - summer.SEAWARD) + chance(0.1, 0.5)
    backdrop(crest(chance(0.8, 1.4)):at(outside(r, yaw):shift(0, 0.016, 0)))
  end

  -- Sails and buoys on the water, and islands far out.
  for i = 1, 8 do
    local yaw = summer.SEAWARD + chance(-75, 75)
    local r = chance(4, 10)
    backdrop(summer.sailboat(chance(0.25, 0.4), ({ WHITE, SUNNY, MINT, NAVY })[i % 4 + 1]):turn(0, chance(0, 360), 0)
      :at(outside(r, yaw):shift(0, 0.01, 0)))
  end
  for i = 1, 6 do
    backdrop(summer.buoy(0.07):at(outside(chance(2.4, 3.6), summer.SEAWARD + chance(-60, 60)):shift(0, 0.005, 0)))
  end
  for i = 1, 6 do
    local yaw = summer.SEAWARD + lerp(-80, 80, (i - 0.5) / 6) + chance(-8, 8)
    backdrop(island(chance(0.9, 1.6), chance(0.3, 0.5)):at(outside(chance(13, 17), yaw):turn(0, chance(0, 360), 0)))
  end

  -- On the beach: palms and umbrellas near, then huts in a row, dunes of grass behind them.
  for i = 1, 12 do
    local yaw = summer.SEAWARD + 180 + lerp(-130, 130, (i - 0.5) / 12) + chance(-6, 6)
    local r = chance(1.4, 2.4)
    if i % 3 == 0 then
      backdrop(summer.umbrella(0.22, { WHITE, ({ SUNNY, MINT, NAVY })[i % 3 + 1] }):at(outside(r, yaw)))
    else
      backdrop(summer.farPalm(chance(0.35, 0.5)):at(outside(r, yaw):turn(0, chance(0, 360), 0)))
    end
  end
  local hutPaints = { MINT, SUNNY, NAVY, WHITE, 0x8FC6EE }
  for i = 1, 9 do
    local yaw = summer.SEAWARD + 180 + lerp(-60, 60, (i - 0.5) / 9)
    local paint = hutPaints[i % #hutPaints + 1]
    backdrop(summer.farHut(0.28, 0.3, 0.26, paint, paint == WHITE and NAVY or WHITE):at(outside(3.6 + i % 2 * 0.2, yaw):shift(0, -0.02, 0)))
  end
  scatter(18, 3, 9, function(frame)
    if seaward(frame.position) > 0.3 then return group {} end
    return summer.grass(chance(0.12, 0.25) * clamp(radiusOf(frame.position) / 3, 1, 2.5)):at(frame)
  end)
  clouds()
end
