-- Where the shop's masses stand. The front is south, toward -z. The house is three floors of one storey each;
-- the rooms behind its doors are carved out of it once every part has said where it wants one.
local plan = {}

plan.STOREY = 0.2
plan.HOUSE = { at = at(0, 0, 0.08), size = { 0.76, 0.6, 0.46 } }
plan.ROOF = plan.HOUSE.size[2]
-- How far the tiled pent roof over the shop front reaches into the lane.
plan.SHOP_EAVE = 0.075
plan.hollows = {}

local W, D = plan.HOUSE.size[1], plan.HOUSE.size[3]

-- A point on a wall, `y` above the foot of floor `floor`, with x across the wall as its viewer sees it.
function plan.south(floor, x, y)
  return plan.HOUSE.at:move(x, (floor - 1) * plan.STOREY + y, -D / 2)
end

function plan.west(floor, x, y)
  return plan.HOUSE.at:turn(0, 90, 0):move(x, (floor - 1) * plan.STOREY + y, -W / 2)
end

function plan.east(floor, x, y)
  return plan.HOUSE.at:turn(0, -90, 0):move(x, (floor - 1) * plan.STOREY + y, -W / 2)
end

function plan.north(floor, x, y)
  return plan.HOUSE.at:turn(0, 180, 0):move(x, (floor - 1) * plan.STOREY + y, -D / 2)
end

-- A room behind a wall's face, for a cat or a card.
function plan.room(face, width, height, depth, paint)
  plan.hollows[#plan.hollows + 1] = hollow(rectangle(width, height), depth, paint or 0x2E2A33):at(face)
end

return plan
