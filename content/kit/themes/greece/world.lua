-- Greece: the bases, and the world round them.
local greece = require "kit.themes.greece"
local WHITE, BLUE, TERRACOTTA, ROCK, OLIVE, CYPRESS, SEA =
  greece.WHITE, greece.BLUE, greece.TERRACOTTA, greece.ROCK, greece.OLIVE, greece.CYPRESS, greece.SEA

local function rimmed(top)
  local band = greece.meander(0.208, 0.032):at(around(BASE_RADIUS + 0.0115, 7.5, -0.039)):radial(24)
  return plinth(top, BLUE) + band
end

-- Dry, pale ground at y = 0.
function greece.landBase(paint) return rimmed(paint or 0xE2D3AE) end

-- A lagoon whose surface is at y = 0.
function greece.waterBase()
  return rimmed(finish(function(p) return mix(lighter(SEA, 0.16), mix(SEA, BLUE, 0.12), (radiusOf(p) / BASE_RADIUS) ^ 2) end, WATER))
end

greece.base = greece.waterBase

local function farHouse(size)
  local walls = block(size, size * 1.6, size * 0.9, 0):move(0, -size * 0.7, 0):paint(WHITE)
  local windows = decal(rectangle(size * 0.2, size * 0.3), size * 0.46):row(2, size * 0.45, 0, 0):move(0, size * 0.5, 0):paint(BLUE)
  local roofs = { dome(size * 0.42, 8):paint(BLUE), tiers({ { 0, size * 1.1 }, { size * 0.35, 0 } }, 0.001):paint(TERRACOTTA), group {} }
  return group { walls, windows, roofs[math.random(#roofs)]:move(0, size * 0.9, 0) }
end

-- A green hill over cliffs and a beach, with a village on the side that faces +z.
local function island(radius, height, houses)
  local SLOPE = { { 1.08, -0.1 }, { 0.95, 0.05 }, { 0.82, 0.36 }, { 0.55, 0.62 }, { 0.28, 0.92 }, { 0.08, 1 } }
  local hill = loft(each(SLOPE, function(step)
    return each(circle(radius * step[1], 10), function(p)
      local swell = chance(0.9, 1.1)
      return { p.x * swell, height * step[2] * chance(0.88, 1.12), p.y * swell * 0.7 }
    end)
  end), { crease = 10 }):paint(function(p)
    local t = p.y / height
    return t < 0.15 and 0xEBD9AE or t < 0.45 and mix(ROCK, OLIVE, 0.35) or mix(OLIVE, 0x6FA456, t)
  end)
  local function onSlope(i, count, spread)
    local ground = along({ SLOPE[3], SLOPE[4], SLOPE[5] }, i * 0.618 % 1)
    local p = around(radius * ground.x, 180 + spread * ((i - 0.5) / count - 0.5)).position
    return at(p.x, height * ground.y, p.z * 0.7, 180 + chance(-25, 25))
  end
  return group {
    hill, decal(ellipse(radius * 2.4, radius * 1.75, 12), 0.03):turn(90, 0, 0):paint(lighter(SEA, 0.45)),
    times(houses, function(i) return farHouse(chance(0.11, 0.16)):at(onSlope(i, houses, 100)) end),
    times(4, function(i) return cone(0.045, 0.32, 5):paint(CYPRESS):at(onSlope(i, 4, 200):shift(0, -0.04, 0)) end),
  }
end

local function farBoat(length, paint)
  local hull = prism({ { -0.45 * length, length * 0.14 }, { -0.35 * length, 0 }, { 0.32 * length, 0 }, { 0.52 * length, length * 0.17 } }, length * 0.24)
  return hull:paint(paint) + greece.rigging(length)
end

function greece.surroundings()
  local openSea = material { name = "sea", roughness = 0.7, water = true, rippleSize = 0.4 }
  backdrop(terrain(finish(function(p)
    local radius = radiusOf(p)
    return mix(mix(0x17A5C8, 0x1683D2, (radius - 1) / 7), 0x0E6FA6, (1.05 - radius) / 0.4)
  end, openSea)))

  scatter(11, 9, 12.5, function(frame, i)
    local isLarge = i % 2 == 1
    local land = island(isLarge and chance(1.5, 1.9) or chance(0.8, 1.1), isLarge and chance(0.8, 1.1) or chance(0.45, 0.6), isLarge and 10 or 3)
    -- It is wide enough for the world's curve to tell.
    return land:at(frame):warp(function(p) return p + vec(0, groundLevel(radiusOf(p)) - frame.position.y, 0) end)
  end)
  scatter(10, 4.8, 7.5, function(frame, i)
    return farBoat(chance(0.26, 0.36), ({ BLUE, TERRACOTTA, WHITE })[i % 3 + 1]):at(frame:turn(0, chance(-35, 35) + i % 2 * 180, 0))
  end)
  scatter(8, 1.7, 4.2, function(frame)
    return (greece.skerry(chance(0.06, 0.11)) + rock(0.04):move(0.12, 0, 0.03):paint(ROCK)):at(frame:shift(0, 0.006, 0))
  end)
  clouds()
end
