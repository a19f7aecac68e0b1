-- Winter: the log cabin, its walls of round logs that cross at the corners, its roof under a thick cap of snow
-- with icicles along the eaves, its plank door in a white frame and its stone chimney.
local winter = require "kit.themes.winter"
local LOG, TRIM, SNOW, SNOW_SHADE, ICE, STONE, PANE =
  winter.LOG, winter.TRIM, winter.SNOW, winter.SNOW_SHADE, winter.ICE, winter.STONE, winter.PANE

-- Round logs laid along x on a wall at z = 0, from y = 0 up to `height`, half sunk into the wall, each a little
-- different in its stain. `overhang` lets their ends run past the wall's edges, as they do at a cabin's corners.
function winter.logs(width, height, radius, overhang)
  radius = radius or 0.013
  local count = math.max(1, math.floor(height / (radius * 1.9)))
  local step = height / count
  return group(times(count, function(i)
    local length = width + 2 * (overhang or 0) * ((i % 2 == 0) and 1 or 0.6)
    return cylinder(radius, length, 6, 0):move(0, -length / 2, 0):turn(0, 0, 90)
      :move(0, step * (i - 0.5), -radius * 0.35):paint(darker(LOG, chance(0, 0.16)))
  end))
end

-- The walls of a cabin that stands on y = 0, `size` = { width, height, depth }, its front toward -z: a core of
-- dark wood inside four walls of logs that cross at the corners.
function winter.logWalls(size)
  local width, height, depth = table.unpack(size)
  local r = 0.013
  local core = block(width - 0.01, height, depth - 0.01, 0):paint(darker(LOG, 0.3))
  local front = winter.logs(width, height, r, r * 1.6)
  local side = winter.logs(depth, height, r, 0):move(0, r * 0.95, 0)
  return group {
    core,
    front:move(0, 0, -depth / 2), front:turn(0, 180, 0):move(0, 0, depth / 2),
    side:turn(0, 90, 0):move(-width / 2, 0, 0), side:turn(0, -90, 0):move(width / 2, 0, 0),
  }
end

-- Icicles hanging from y = 0 along x, `length` long.
function winter.icicles(length, size)
  size = size or 0.02
  local count = math.max(2, math.floor(length / (size * 0.9)))
  return group(times(count, function(i)
    local x = (i - (count + 1) / 2) * length / count + chance(-0.2, 0.2) * size
    return cone(size * 0.16, size * chance(0.5, 1.2), 4):turn(180, 0, 0):move(x, 0, 0)
  end)):paint(glass(ICE))
end

-- A gable roof that stands on y = 0 with its ridge along x, `width` long, `depth` across and `rise` high: boards
-- under a soft cap of snow that hangs a little over the eaves, and icicles below them.
function winter.snowRoof(width, depth, rise)
  local half = depth / 2
  local boards = prism({ { -half, 0 }, { half, 0 }, { 0, rise } }, width, 0.003):turn(0, 90, 0):paint(darker(LOG, 0.45))
  local slope = math.sqrt(half ^ 2 + rise ^ 2)
  local angle = math.deg(math.atan(rise, half))
  local capThick = 0.022
  local function cap(sign)
    local slab = box(width + 0.03, capThick, slope + 0.03, capThick * 0.45)
      :paint(function(p, n) return n.y > 0.3 and SNOW or SNOW_SHADE end)
    return slab:move(0, capThick / 2 - 0.002, 0):turn(-angle * sign, 0, 0):move(0, rise / 2, -half / 2 * sign)
  end
  local ridge = cylinder(capThick * 0.75, width + 0.03, 8, 0):move(0, -(width + 0.03) / 2, 0):turn(0, 0, 90):move(0, rise + 0.008, 0):paint(SNOW)
  local eaves = winter.icicles(width, 0.026):move(0, 0.002, -half - 0.012)
  return group { boards, cap(1), cap(-1), ridge, eaves, eaves:turn(0, 180, 0) }
end

-- A door leaf of planks on a wall at z = 0, standing on y = 0, with two braces and a ring for a handle.
function winter.doorLeaf(width, height, paint)
  paint = paint or darker(LOG, 0.2)
  local planks = block(width / 4 - 0.001, height, 0.008, 0.001):row(4, width / 4, 0, 0):move(0, 0, -0.004)
  local braces = box(width * 0.9, 0.012, 0.004, 0):row(2, 0, height * 0.6, 0):move(0, height / 2, -0.01)
  return group {
    planks:paint(paint), braces:paint(darker(paint, 0.25)),
    torus(0.008, 0.0016, 10, 3):turn(90, 0, 0):move(width * 0.3, height * 0.48, -0.013):paint(metal(winter.GOLD)),
  }
end

-- White posts and a head round an opening that stands on y = 0, on a wall at z = 0.
function winter.doorFrame(width, height)
  return doorFrame(width, height, { paint = TRIM, post = 0.12, least = 0.012, head = 2, depth = 0.021, headDepth = 0.024 })
end

-- A chimney of grey stones that stands on y = 0, with a cap of snow: courses of two stones each, their joints
-- crossing from one course to the next.
function winter.chimney(width, height)
  local courses = math.max(2, math.floor(height / 0.029))
  local course = height / courses
  local stones = group(times(courses * 2, function(i)
    local row, side = (i - 1) // 2, (i - 1) % 2
    local split = row % 2 == 0 and 0.58 or 0.42
    local w = side == 0 and split or 1 - split
    local x = side == 0 and (split / 2 - 0.5) or (0.5 - (1 - split) / 2)
    local turned = row % 4 >= 2
    local stone = box(width * w - 0.002, course - 0.002, width * chance(1, 1.03), 0.003):move(width * x, 0, 0)
    return (turned and stone:turn(0, 90, 0) or stone):move(0, (row + 0.5) * course, 0):paint(mix(STONE, 0xB4B8C0, chance(0, 0.7)))
  end))
  local cap = tiers({ { 0, width + 0.016 }, { 0.012, width + 0.02 }, { 0.022, width * 0.8 } }, 0.006):move(0, height, 0):paint(SNOW)
  return stones + cap
end
