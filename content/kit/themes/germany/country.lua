-- Germany: trees, fences, cobbles and the things that stand about a village.
local germany = require "kit.themes.germany"
local OAK, STONE, COBBLE, PINE, BEECH, IRON = germany.OAK, germany.STONE, germany.COBBLE, germany.PINE, germany.BEECH, germany.IRON

-- A spruce of stacked tiers, standing on y = 0.
function germany.pine(height, sides)
  sides = sides or 7
  local tiers = times(4, function(i)
    local foot, radius = height * (0.12 + 0.2 * (i - 1)), height * (0.3 - 0.055 * i)
    return cone(radius, height * (0.4 - 0.04 * i), sides):move(0, foot, 0):paint(lighter(PINE, 0.05 * i))
  end)
  return cylinder(height * 0.035, height * 0.16, 5, 0):paint(DARK_WOOD) + group(tiers)
end

-- A beech with a round, lumpy crown, standing on y = 0.
function germany.beech(height, paint)
  local crown = each({ { 0, 0.66, 0.3 }, { 0.2, 0.56, 0.22 }, { -0.19, 0.6, 0.22 }, { 0.04, 0.82, 0.2 } }, function(ball, i)
    return sphere(height * ball[3], 8):move(height * ball[1], height * ball[2], height * ball[1] * 0.5)
      :paint(lighter(paint or BEECH, 0.05 * i))
  end)
  return cone(height * 0.055, height * 0.55, 6, height * 0.03):paint(0x8E7F72) + group(crown)
end

-- Split rails on posts, along x, standing on y = 0.
function germany.fence(length, height)
  height = height or 0.06
  local posts = math.max(2, math.floor(length / 0.07) + 1)
  return group {
    block(0.009, height, 0.009, 0.002):row(posts, length / (posts - 1), 0, 0),
    box(length + 0.02, 0.006, 0.006, 0.001):row(2, 0, height * 0.45, 0):move(0, height * 0.5, 0),
  }:paint(lighter(OAK, 0.25))
end

-- Rounded cobbles over an area of ground, with their tops about 0.006 above y = 0.
function germany.cobbles(width, depth, paint, size)
  size = size or 0.032
  local cells = grid(math.max(1, math.floor(width / size)), math.max(1, math.floor(depth / size)), size)
  return group(each(cells, function(cell, i)
    local stone = cylinder(size * chance(0.38, 0.46), 0.006, 6, 0.002):turn(0, chance(0, 60), 0)
    return stone:move(cell.x + (i % 2) * size * 0.25, 0, cell.y):paint(mix(paint or COBBLE, STONE, chance(0, 0.6)))
  end))
end

-- Split logs stacked against a wall, along x, standing on y = 0.
function germany.woodpile(length, height)
  local rows = math.max(2, math.floor(height / 0.022))
  local per = math.max(2, math.floor(length / 0.024))
  local logs = {}
  for row = 1, rows do
    for i = 1, per - (row % 2 == 0 and 1 or 0) do
      local x = (i - (per + 1) / 2 + (row % 2 == 0 and 0.5 or 0)) * length / per
      logs[#logs + 1] = cylinder(0.011, 0.06, 6, 0):turn(90, 0, 0):move(x, 0.011 + (row - 1) * 0.02, 0.03)
        :paint(mix(0xC9A177, 0xA37A52, chance(0, 1)))
    end
  end
  return group(logs)
end

-- An inn's or a smith's sign, hanging from an iron bracket that leaves a wall at z = 0 toward -z.
-- `face` is a shape on a board at z = 0, 0.07 across.
function germany.hangingSign(face)
  local reach = 0.1
  return group {
    rod({ 0, 0, 0 }, { 0, 0, -reach }, 0.003, 5), rod({ 0, -0.04, 0 }, { 0, 0, -reach * 0.7 }, 0.0025, 5),
    rod({ 0, 0, -reach * 0.25 }, { 0, -0.012, -reach * 0.25 }, 0.0012, 3), rod({ 0, 0, -reach * 0.9 }, { 0, -0.012, -reach * 0.9 }, 0.0012, 3),
  }:paint(IRON) + (box(0.07, 0.055, 0.006, 0.002):paint(lighter(OAK, 0.2)) + (face or group {}):move(0, 0, -0.003))
    :turn(0, 90, 0):move(0, -0.04, -reach * 0.58)
end

-- A heater shield, point down, `height` tall, on a face at z = 0 that stands `thickness` toward +z.
function germany.heater(height, thickness)
  local s = height / 0.066
  return extrude(symmetric { { 0, 0.03 * s }, { -0.026 * s, 0.028 * s }, { -0.024 * s, -0.006 * s }, { 0, -0.036 * s } }, thickness)
end

-- A well of stone with a little roof and a winch.
function germany.well(radius)
  local height = radius * 3
  return group {
    ring(radius * 0.72, radius, radius * 1.1, 14):turn(90, 0, 0):move(0, radius * 1.1, 0):paint(STONE),
    block(radius * 0.14, height, radius * 0.14, 0.002):row(2, radius * 1.7, 0, 0):paint(OAK),
    gableRoof(radius * 2.3, radius * 0.8, radius * 1.6):turn(0, 90, 0):move(0, height, 0):paint(germany.TILE),
    cylinder(radius * 0.1, radius * 1.7, 8, 0):turn(0, 0, 90):move(radius * 0.85, height * 0.7, 0):paint(lighter(OAK, 0.2)),
  }
end

-- A pointed arch of rough stones round an opening that stands on y = 0, on a wall at z = 0.
function germany.stoneArch(width, height)
  local r, out = width / 2, math.max(width * 0.16, 0.014)
  local outline = chain({ vec(r, 0), vec(r + out, 0) }, arc(r + out, 0, 180, 8, { 0, height - r }),
                        { vec(-r - out, 0), vec(-r, 0) }, arc(r - 0.001, 180, 0, 8, { 0, height - r }))
  local keystone = extrude(trapezium(out * 0.9, out * 1.4, out * 1.3), 0.014):move(0, height + out * 0.05, 0)
  return (extrude(outline, 0.01) + keystone):paint(function(p) return mix(STONE, darker(STONE, 0.12), (p.x * 97 % 1 + 1) % 1) end)
end
