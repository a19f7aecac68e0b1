-- The Nile: the water on the base, the green valley around it, and what grows and swims there.
local egypt = require "kit.themes.egypt"
local plan = require "plan"

local river = { GRASS = 0x86BC52 }

local SHALLOWS, DEEP, RUSH = 0x5BD0CC, 0x2496B8, 0x4E9E48

-- A clump of papyrus, with `count` stems.
function river.papyrus(height, count)
  return group(times(count or 6, function(i)
    local length = height * chance(0.6, 1)
    local umbel = lathe({ { 0, 0 }, { height * 0.115, height * 0.12 }, { 0, height * 0.16 } }, 5):move(0, length - height * 0.03, 0)
    local stem = cone(height * 0.022, length, 3, height * 0.012):paint(RUSH) + umbel:paint(i % 2 == 0 and 0x9AD05A or 0x6DBB4A)
    return stem:turn(chance(3, 17), 0, 0):move(0, 0, height * 0.06):turn(0, 137 * i, 0)
  end)) + tuft(height * 0.4, RUSH)
end

-- A floating leaf, with a flower if it is given a colour.
function river.lily(radius, flower)
  local pad = decal(chain({ vec() }, arc(radius, 20, 340, 8)), 0.002):turn(90, chance(0, 360), 0):paint(LEAF)
  if not flower then return pad end
  local petal = sphere(radius * 0.2, 4):scale(1, 2.4, 0.6):move(0, radius * 0.45, 0):turn(42, 0, 0)
  return group { pad, petal:radial(7):paint(flower), sphere(radius * 0.2, 6):move(0, radius * 0.35, 0):paint(0xFFD84A) }
end

-- White water along a path in the ground plan.
function river.ripple(path, width) return painted(path, width or 0.005, 0.001):turn(90, 0, 0):paint(0xD5F6F2) end

-- A boat of bundled reeds that lies along x.
function river.skiff(length)
  local function bundle(y, z, paint)
    local path = times(9, function(i)
      local t = (i - 5) / 4
      return vec(t * 0.5, y + 0.2 * math.abs(t) ^ 3, z * (1 - t * t)) * length
    end)
    return tube(path, function(t) return length * (0.02 + 0.04 * sin(180 * t)) end, 6):paint(paint)
  end
  return group { bundle(0.03, 0.05, ROPE), bundle(0.03, -0.05, ROPE), bundle(0.09, 0.15, 0xE6C56E), bundle(0.09, -0.15, 0xE6C56E) }
end

function river.base()
  local function water(p) return mix(SHALLOWS, DEEP, (math.sqrt(p.x ^ 2 + (p.z - 0.2) ^ 2) - 0.3) * 1.7) end
  return plinth(finish(water, WATER), egypt.TURQUOISE, -plan.SURFACE)
end

local HALF_WIDTH, FIELDS_END, HEADING = 1.75, 5.2, 105
local VALLEY = at(0, 0, 0, HEADING)

local function meander(downstream) return 1.1 * math.sin(downstream * 0.3) end

-- From the middle of the river.
local function distanceAt(x, z)
  local p = VALLEY:inverse():point(x, 0, z)
  return math.abs(p.x - meander(p.z))
end

local function landHeight(x, z)
  local inland = distanceAt(x, z)
  local ridge = 1 - math.abs(math.sin(x * 0.6 + z * 0.4 + math.sin(z * 0.5)))
  return clamp((inland - HALF_WIDTH) * 0.2, -0.12, 0.06) + ridge * clamp((inland - FIELDS_END) * 0.15, 0, 0.45)
end

local function landColor(p)
  local inland = distanceAt(p.x, p.z)
  local field = mix(0x62AC48, 0x9CC85A, 0.5 + 0.5 * math.sin(p.x * 2.1) * math.sin(p.z * 1.7))
  return mix(mix(0xE2CB8E, field, (inland - HALF_WIDTH) * 4), 0xEDBE78, inland - FIELDS_END + 0.8)
end

-- On the land or the water, `across` from the middle of the river.
local function inValley(downstream, across)
  local p = VALLEY:point(meander(downstream) + across, 0, downstream)
  return at(p.x, groundAt(p.x, p.z) + math.max(landHeight(p.x, p.z) - 0.015, 0), p.z, chance(0, 360))
end

local function felucca()
  local sail = prism({ { -0.26, 0.13 }, { 0.2, 0.13 }, { 0.24, 0.72 } }, 0.01):paint(0xFFF8EC)
  return group { river.skiff(0.6):repaint(WOOD), cylinder(0.008, 0.45, 4, 0):paint(DARK_WOOD), sail }
end

-- Far simpler than those on the base.
local function farPalm(height)
  local leaf = sheet(1, 3, function(u, v) return { (u - 0.5) * 0.075 * sin(30 + 150 * v), 0.17 * v - 0.22 * v * v, -0.19 * v } end, true)
  return cone(0.02, height, 4, 0.012):paint(WOOD) + leaf:radial(7):move(0, height, 0):paint(0x3F9445)
end

local function field(paint)
  return lathe({ { 0.035, -0.01 }, { 0.055, 0.05 }, { 0, 0.1 } }, 4, { crease = 90 }):row(4, 0.16, 0, 0):row(3, 0, 0, 0.2):paint(paint)
end

function river.surroundings()
  backdrop(terrain(landColor, landHeight))
  local flow = material { name = "river", roughness = 0.35, water = true, rippleSize = 0.45 }
  backdrop(sheet(8, 44, function(u, v)
    local downstream = 23 * (2 * v - 1) * math.abs(2 * v - 1)
    local p = VALLEY:point(meander(downstream) + (2 * u - 1) * (HALF_WIDTH + 0.6), 0, downstream)
    return { p.x, groundAt(p.x, p.z), p.z }
  end):paint(finish(function(p) return mix(0x2C86B4, 0x55B8C8, distanceAt(p.x, p.z) / HALF_WIDTH) end, flow)))

  for side = -1, 1, 2 do
    for i = -4, 4 do
      backdrop(river.papyrus(chance(0.2, 0.3), 4):at(inValley(i * 1.1 + chance(-0.3, 0.3), side * (HALF_WIDTH + chance(-0.05, 0.15)))))
    end
    for _, downstream in ipairs { -9, -6, -4, -1.2, 1.5, 4.4, 7.5 } do
      -- Clear of the camera's orbit.
      local across = math.abs(downstream) < 4.2 and chance(4.3, 5) or chance(2.3, 3.2)
      backdrop((farPalm(chance(0.4, 0.55)) + farPalm(0.3):turn(0, 0, -10):move(0.14, 0, 0.05)):at(inValley(downstream, side * across)))
    end
    for i = -1, 1 do
      local place = inValley(i * 1.9 + 0.6, side * (i == 0 and 3.3 or 2.7)).position
      backdrop(field(i == 0 and 0xD9C25A or RUSH):at(at(place, HEADING)))
    end
    for i = -1, 1 do backdrop(egypt.pyramid(chance(1.4, 2.6)):at(inValley(i * 6.5 + chance(-1, 1), side * chance(9, 11)))) end
    backdrop(felucca():at(inValley(side * 5.5, 0.7)))
  end
  clouds()
end

return river
