-- What the parts of the town hall share: the script, the three buildings and the signs.
local west = require "kit.themes.west"

local plan = {
  script = level { id = 7, theme = west, yaw = -18, finestEdge = 0.12 },
  -- The hall, its false front to the south; the clock tower stands east of it and the bell tower west.
  hall = building { at = at(0, 0, 0.06), size = { 0.56, 0.42, 0.38 } },
  clockTower = building { at = at(0.45, 0, 0.1), size = { 0.2, 0.5, 0.2 } },
  bellTower = building { at = at(-0.45, 0, 0.1), size = { 0.2, 0.46, 0.2 } },
  HALL_TOP = 0.42,
  CLOCK_BASE = 0.5,
  BELFRY_FLOOR = 0.46,
}

-- The signs of the clock's three drums, in the order of their faces; the clock shows three of them.
plan.CLOCK_SIGNS = { "sun", "moon", "star", "heart", "drop", "bolt" }
-- The signs of the eight code buttons, and those of the bells and the roof's four answers.
plan.CODE_SIGNS = { "leaf", "fish", "bird", "key", "eye", "snake", "anchor", "boat" }
plan.BELL_SIGNS = { "star", "moon", "sun", "heart" }
plan.ROOF_SIGNS = { "triangle", "square", "diamond", "cross" }
plan.SIGN_PAINTS = { 0x2F6FB0, 0xE0A030, 0x3F8A4C, 0x8E3FA0 }

-- A little room behind a bare opening in a wall, carved into a building: the frame of its opening.
function plan.niche(house, frame, width, height, depth)
  west.opening(house, frame, width, height, depth)
  return frame
end

-- A tower of wide weathered boards with dark corner posts, carved with its rooms, and open at the top for
-- what stands on it. Wider boards than a house's keep its many courses from costing too many triangles.
function plan.tower(house)
  local width, height, depth = table.unpack(house.size)
  local hollows = group(house.hollows)
  local parts = { block(width, height, depth, 0.003):paint(darker(west.WEATHERED, 0.1)):at(house.at) }
  for i, side in ipairs { "south", "west", "north", "east" } do
    local across = i % 2 == 1 and width or depth
    parts[#parts + 1] = west.boards(across - 0.004, height, { paint = west.WEATHERED, course = 0.034 }):at(house[side])
    parts[#parts + 1] = block(0.012, height, 0.005, 0.001):row(2, across - 0.006, 0, 0):paint(west.TIMBER):at(house[side]:move(0, 0, -0.004))
  end
  parts[1] = parts[1]:cut(hollows)
  return parts[1] + group { table.unpack(parts, 2) }:cut(hollows)
end

return plan
