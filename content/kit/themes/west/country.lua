-- The Wild West: cactus, brush and tumbleweed, fences, rails and the things that stand about a town.
local west = require "kit.themes.west"
local PLANK, WEATHERED, TIMBER, IRON, CACTUS, SAGE, RUST = west.PLANK, west.WEATHERED, west.TIMBER, west.IRON, west.CACTUS, west.SAGE, west.RUST

-- A ribbed column of cactus from `from` to `to`, with a round top.
local function stem(from, to, radius, paint, sides)
  local a, b = vec(from), vec(to)
  return rod(a, b, radius, sides):paint(paint) + sphere(radius, sides):move(b):paint(paint)
end

-- A saguaro standing on y = 0, with an arm or two that bend up; `sides` (8) round its stems, fewer for one far off.
function west.saguaro(height, arms, sides)
  sides = sides or 8
  local r, paint = height * 0.075, CACTUS
  local parts = { stem({ 0, 0, 0 }, { 0, height - r, 0 }, r, paint, sides) }
  for i = 1, arms or 2 do
    local side = i % 2 == 1 and 1 or -1
    local y = height * (0.35 + 0.12 * i)
    local reach = height * 0.2
    parts[#parts + 1] = rod({ 0, y, 0 }, { side * reach, y + height * 0.03, 0 }, r * 0.7, math.min(sides, 6)):paint(paint)
    parts[#parts + 1] = stem({ side * reach, y, 0 }, { side * reach, y + height * (0.24 - 0.04 * i), 0 }, r * 0.7, lighter(paint, 0.05), sides)
  end
  return group(parts)
end

-- A prickly pear standing on y = 0: flat pads on pads, with a flower or two; `sides` (8) round each pad.
function west.pricklyPear(size, sides)
  local function pad(x, y, tilt) return disc(size * 0.24, size * 0.06, sides or 8):scale(0.78, 1, 1):turn(90, 0, tilt):move(x, y, 0) end
  return group {
    pad(0, size * 0.22, 0), pad(-size * 0.16, size * 0.5, 28), pad(size * 0.18, size * 0.46, -30), pad(size * 0.02, size * 0.72, 6),
  }:paint(lighter(CACTUS, 0.1)) + sphere(size * 0.05, 5):move(-size * 0.2, size * 0.72, 0):paint(0xF4CF4A)
end

-- A barrel cactus: a ribbed ball on y = 0 with a crown of flowers.
function west.barrelCactus(size)
  return sphere(size * 0.5, 8):scale(1, 1.15, 1):move(0, size * 0.45, 0):paint(darker(CACTUS, 0.05))
    + sphere(size * 0.1, 5):move(0, size * 1, 0):paint(0xF2C14E)
end

-- A tumbleweed: a loose ball of twigs resting on y = 0; `sides` (7) round each twig.
function west.tumbleweed(radius, sides)
  local twigs = times(9, function(i)
    return torus(radius * chance(0.7, 1), radius * 0.06, sides or 7, 3):turn(chance(0, 180), 20 * i, chance(0, 180))
  end)
  return group(twigs):move(0, radius, 0):paint(0xB99A66)
end

-- A clump of grey-green sagebrush on y = 0.
function west.sagebrush(radius)
  return group(times(4, function(i)
    return sphere(radius * chance(0.5, 0.7), 6):scale(1, 0.7, 1):at(around(radius * 0.4, 90 * i + chance(-20, 20), radius * 0.3))
  end)):paint(function(p) return mix(SAGE, darker(SAGE, 0.2), chance(0, 1)) end)
end

-- Posts and two rails along x, standing on y = 0.
function west.fence(length, height)
  height = height or 0.06
  local posts = math.max(2, math.floor(length / 0.09) + 1)
  return group {
    block(0.01, height, 0.01, 0.002):row(posts, length / (posts - 1), 0, 0):paint(TIMBER),
    box(length + 0.02, 0.008, 0.005, 0.001):row(2, 0, height * 0.45, 0):move(0, height * 0.45, -0.007):paint(WEATHERED),
  }
end

-- A hitching rail along x, standing on y = 0.
function west.hitchingRail(length)
  return group {
    block(0.012, 0.05, 0.012, 0.002):row(2, length, 0, 0), box(length + 0.02, 0.01, 0.01, 0.003):move(0, 0.05, 0),
  }:paint(TIMBER)
end

-- A trough of boards along x, standing on y = 0, with water in it.
function west.trough(length)
  local width = 0.04
  return group {
    block(length, 0.03, width, 0.003):paint(PLANK):cut(box(length - 0.01, 0.03, width - 0.01, 0):move(0, 0.035, 0)),
    decal(rectangle(length - 0.01, width - 0.01), 0):turn(-90, 0, 0):move(0, 0.026, 0):paint(finish(0x4F8FA8, WATER)),
    box(0.008, 0.01, width + 0.006, 0):row(2, length * 0.7, 0, 0):move(0, 0.005, 0):paint(TIMBER),
  }
end

-- A wagon wheel in the x-y plane with its hub at the origin.
function west.wagonWheel(radius)
  return group {
    ring(radius * 0.86, radius, radius * 0.16, 18):paint(TIMBER),
    torus(radius, radius * 0.03, 18, 3):paint(IRON),
    group(times(6, function(i) return rod({ 0, 0, 0 }, polar(radius * 0.9, 30 * i), radius * 0.05, 4) end)):paint(PLANK):mirrored(),
    cylinder(radius * 0.16, radius * 0.3, 8, 0.002):turn(90, 0, 0):move(0, 0, radius * 0.15):paint(TIMBER),
  }
end

-- A steer's skull, face toward -z, lying or hung with its brow at the origin.
function west.skull(size)
  local horns = tube({ { size * 0.2, 0, 0 }, { size * 0.5, size * 0.05, 0 }, { size * 0.7, size * 0.25, 0 } }, size * 0.05, 5)
  return group {
    sphere(size * 0.22, 8):scale(1, 0.8, 0.7):paint(0xF2E8D2), block(size * 0.22, size * 0.36, size * 0.14, size * 0.04):move(0, -size * 0.4, -size * 0.02):paint(0xF2E8D2),
    horns:paint(0xE7D9B8):mirrored(), sphere(size * 0.05, 5):move(size * 0.09, -size * 0.02, -size * 0.14):paint(TIMBER):mirrored(),
  }
end

-- A railway track along x on y = 0: sleepers on a bed of gravel and two iron rails.
function west.track(length)
  local ties = math.max(2, math.floor(length / 0.035))
  return group {
    box(length, 0.008, 0.1, 0.002):move(0, 0.004, 0):paint(0x9E8A78),
    box(0.018, 0.008, 0.085, 0.001):row(ties, length / ties, 0, 0):move(0, 0.011, 0):paint(darker(TIMBER, 0.1)),
    box(length, 0.008, 0.006, 0.001):row(2, 0, 0, 0.056):move(0, 0.019, 0):paint(metal(0x6E6A6A)),
  }
end

-- A telegraph pole standing on y = 0, with its crossbar along x.
function west.telegraphPole(height)
  return group {
    cylinder(height * 0.025, height, 6, 0):paint(TIMBER),
    box(height * 0.36, height * 0.03, height * 0.03, 0):move(0, height * 0.9, 0):paint(TIMBER),
    sphere(height * 0.018, 4):row(3, height * 0.15, 0, 0):move(0, height * 0.93, 0):paint(0x8FB7B0),
  }
end

-- A wanted board on a post standing on y = 0, facing -z, with blank sheets pinned to it.
function west.noticeBoard(height)
  return group {
    block(0.01, height, 0.01, 0.002):row(2, 0.08, 0, 0):paint(TIMBER),
    box(0.1, 0.07, 0.008, 0.002):move(0, height - 0.04, 0):paint(PLANK),
    decal(rectangle(0.028, 0.036), 0.0045):row(2, 0.04, 0, 0):move(0, height - 0.04, 0):paint(0xF2E3C2),
  }
end

-- A lantern on an iron bracket that leaves a wall at z = 0 toward -z, its lamp hanging at the origin.
function west.lantern(light)
  return group {
    rod({ 0, 0.04, 0.05 }, { 0, 0.04, 0 }, 0.0025, 4):paint(IRON), rod({ 0, 0.04, 0 }, { 0, 0.02, 0 }, 0.0015, 3):paint(IRON),
    cone(0.011, 0.008, 6):move(0, 0.012, 0):paint(IRON), cylinder(0.009, 0.02, 6, 0):move(0, -0.008, 0):paint(light or glowing(0xFFD27A)),
    cylinder(0.011, 0.004, 6, 0):move(0, -0.01, 0):paint(IRON),
  }
end

-- A handcart of boards on two wheels, standing on y = 0, its shafts toward +x.
function west.cart(length)
  local wheel = length * 0.28
  return group {
    block(length, length * 0.22, length * 0.6, 0.003):move(0, wheel, 0):paint(PLANK):cut(box(length - 0.01, length * 0.22, length * 0.6 - 0.01, 0):move(0, wheel + 0.008, 0)),
    west.wagonWheel(wheel):move(0, wheel, length * 0.32):row(2, 0, 0, -length * 0.64),
    rod({ length * 0.5, wheel + 0.01, length * 0.2 }, { length * 1.1, wheel * 0.3, length * 0.2 }, 0.004, 4):row(2, 0, 0, -length * 0.4):paint(TIMBER),
  }
end

-- A wooden bucket with an iron hoop and handle, standing on y = 0.
function west.bucket(radius)
  local height = radius * 1.7
  return group {
    cone(radius * 0.85, height, 10, radius):paint(PLANK), torus(radius * 0.93, radius * 0.05, 10, 3):move(0, height * 0.7, 0):paint(IRON),
    tube(times(7, function(i) return { radius * cos(30 * (i - 1)), height + radius * 0.7 * sin(30 * (i - 1)), 0 } end), radius * 0.04, 3):paint(IRON),
  }
end
