-- What the parts of the drone tower share: the script, the masses and the frames on their faces.
local tokyo = require "kit.themes.tokyo"

local plan = {
  script = level { id = 9, theme = tokyo, yaw = 0, finestEdge = 0.4 },
  -- The tower stands at the back, its south face to the lane.
  TOWER = at(0.12, 0, 0.2),
  TOWER_W = 0.44, TOWER_H = 1.08, TOWER_D = 0.38, TOWER_FLOORS = 9,
  -- The corner shop stands before its west half.
  SHOP = at(-0.36, 0, -0.18),
  SHOP_W = 0.4, SHOP_H = 0.38, SHOP_D = 0.3,
}
plan.STOREY = plan.TOWER_H / plan.TOWER_FLOORS
-- The hatch in the roof's front, and how deep the room under it goes.
plan.HATCH = plan.TOWER:move(0.1, plan.TOWER_H + 0.002, -0.09)
plan.HATCH_DEPTH = 0.105

-- A frame on a face of the tower, `x` along it from its middle and `y` up, facing out of it.
function plan.onTower(side, x, y) return onFace(plan.TOWER, plan.TOWER_W, plan.TOWER_D, side, x, y, 0.002) end

function plan.onShop(side, x, y) return onFace(plan.SHOP, plan.SHOP_W, plan.SHOP_D, side, x, y, 0.002) end

-- A hollow room carved into a wall at z = 0: its floor at y = 0.
plan.room = room

plan.panel = tokyo.panel

return plan
