-- Where the block's masses stand. The front is south, toward -z; each floor is a house of its own, set back
-- from the one below, so that the block steps up to the water tower on its roof.
local plan = {}

plan.STOREY = 0.25
plan.floors = {
  { at = at(0, 0, 0.16), size = { 1.12, 0.25, 0.56 } },
  { at = at(-0.05, 0.25, 0.21), size = { 0.9, 0.25, 0.46 } },
  { at = at(-0.1, 0.5, 0.26), size = { 0.6, 0.25, 0.36 } },
}

-- The face of a floor's south wall, at a height above that floor's foot, and x across it.
function plan.south(floor, x, y)
  local house = plan.floors[floor]
  return house.at:move(x, y, -house.size[3] / 2)
end

-- The same on the west and east walls, with x across them as their viewer sees it.
function plan.west(floor, x, y)
  local house = plan.floors[floor]
  return house.at:turn(0, 90, 0):move(x, y, -house.size[1] / 2)
end

function plan.east(floor, x, y)
  local house = plan.floors[floor]
  return house.at:turn(0, -90, 0):move(x, y, -house.size[1] / 2)
end

-- The traffic light on the corner.
plan.LIGHT = at(-0.6, 0, -0.33, 30)

-- The street before the block: sidewalk, kerb and road.
plan.KERB_Z = -0.32
-- Its far corners stay on the base.
plan.ROAD = { z = -0.48, width = 0.84, depth = 0.32 }

return plan
