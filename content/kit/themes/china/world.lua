-- China: the base, a jade-green lake inside a rim of red lacquer and gold, and the world round it: the same still
-- lake going out to the haze, lotus and reeds near the base, junks under sail, and ranks of steep limestone peaks,
-- green on their tops, one behind the other into the morning haze, with a pagoda on one of them.
local china = require "kit.themes.china"
local LAKE, JADE, KARST, LACQUER, GOLD = china.LAKE, china.JADE, china.KARST, china.LACQUER, china.GOLD

-- The lake inside a rim of red lacquer, with gold studs round it, two by two.
function china.base()
  local top = plinth(finish(function(p)
    local ripple = 0.5 + 0.5 * math.sin(p.x * 30 + 2 * math.sin(p.z * 24))
    return mix(mix(LAKE, lighter(LAKE, 0.12), ripple), darker(LAKE, 0.25), (radiusOf(p) / BASE_RADIUS) ^ 3)
  end, WATER), LACQUER, 0.012)
  local studs = disc(0.005, 0.002, 6):move(0.008, 0, 0):row(2, 0.016, 0, 0):at(around(BASE_RADIUS + 0.0115, 0, -0.05)):radial(20):paint(metal(GOLD))
  return top + studs
end

-- A steep peak of limestone: a tower of rock, round-shouldered, grey at its foot and green on its top.
local function peak(radius, height)
  local steps = { { 1, 0 }, { 0.92, 0.25 }, { 0.86, 0.55 }, { 0.7, 0.8 }, { 0.45, 0.95 }, { 0.12, 1 } }
  local lean = vec(chance(-0.15, 0.15), 0, chance(-0.15, 0.15)) * radius
  return loft(each(steps, function(step)
    return each(circle(radius * step[1], 7), function(p)
      local swell = chance(0.85, 1.12)
      return vec(p.x * swell, height * step[2], p.y * swell) + lean * step[2]
    end)
  end), { crease = 20 }):paint(function(p)
    local t = p.y / height
    local rock = mix(0xA9AC9C, 0x8E9686, 0.5 + 0.5 * math.sin(p.y * 9 + p.x * 3))
    return mix(rock, KARST, clamp((t - 0.35) * 2.2, 0, 1))
  end)
end

-- A few peaks together, the middle one tallest.
local function peaks(scale)
  return group(times(math.random(2, 3), function(i)
    local r = scale * chance(0.25, 0.4)
    return peak(r, scale * chance(1.1, 1.9) * (i == 1 and 1.2 or 0.8)):move(chance(-0.6, 0.6) * scale, 0, chance(-0.3, 0.3) * scale)
  end))
end

-- A small pagoda, far off on a peak.
local function farPagoda(size)
  return group(times(5, function(i)
    local r = size * (0.32 - 0.04 * i)
    local y = (i - 1) * size * 0.32
    return cylinder(r, size * 0.2, 6, 0):move(0, y, 0):paint(china.PLASTER)
      + cone(r * 1.7, size * 0.12, 6):move(0, y + size * 0.2, 0):paint(china.TILE)
  end)) + cone(size * 0.04, size * 0.3, 4):move(0, size * 1.6, 0):paint(metal(GOLD))
end

function china.surroundings()
  local lake = material { name = "lake", roughness = 0.5, water = true, rippleSize = 0.3 }
  backdrop(terrain(finish(function(p)
    local radius = radiusOf(p)
    return mix(mix(JADE, LAKE, clamp((radius - 1) / 3, 0, 1)), 0x8CB8AE, clamp((radius - 5) / 10, 0, 0.7))
  end, lake), nil, { 32, 14 }))

  -- Lotus and reeds in the shallows round the base.
  scatter(8, 1.0, 1.9, function(frame) return china.lotus(chance(0.08, 0.14), math.random(0, 1)):at(frame:shift(0, 0.004, 0)) end)
  scatter(6, 1.2, 2.4, function(frame)
    return group(times(6, function(i)
      return cone(0.004, chance(0.08, 0.16), 3):turn(chance(-10, 10), 0, chance(-10, 10)):move(chance(-0.04, 0.04), 0, chance(-0.04, 0.04))
    end)):paint(0x7C9A52):at(frame)
  end)

  -- Peaks in ranks, nearer ones lower so that the orbit sees over them, one range tall enough to frame the model.
  scatter(6, 8, 10, function(frame) return peaks(chance(0.45, 0.65)):at(frame) end)
  scatter(8, 12.5, 15, function(frame) return peaks(chance(0.8, 1.2)):at(frame) end)
  scatter(8, 17, 21, function(frame) return peaks(chance(1.3, 1.9)):at(frame) end)
  -- The pagoda stands on a peak of its own, where the first view looks.
  local hill = outside(9.5, chance(-20, 20))
  backdrop(peak(0.5, 1.1):at(hill))
  backdrop(farPagoda(0.35):at(hill:shift(0, 1.08, 0)))

  -- Junks on the lake, their sails toward the model.
  scatter(6, 3.5, 6, function(frame, i) return china.farJunk(chance(0.22, 0.32)):at(frame:turn(0, chance(-40, 40) + i % 2 * 180, 0)) end)
  -- A few clouds high over the peaks.
  scatter(7, 17, 20, function(frame) return cloud(chance(0.8, 1.2)):at(frame:shift(0, chance(1.8, 3.4), 0)) end)
end
