-- What the parts of the sunken house share: the script, the house's plan and the frames on its faces.
local atlantis = require "kit.themes.atlantis"

local plan = {
  -- The drowned city is seen behind the house from the start.
  script = level { id = 28, theme = atlantis, yaw = 110, finestEdge = 0.4 },
  W = 0.46, H = 0.5, D = 0.3,
  STOREY = 0.25,
}
-- Every place is given in the frame of the first view: x to its right, z away from it.
plan.FRONT = at(0, 0, 0, 110)
function plan.at(x, y, z, yaw) return plan.FRONT:move(x, y or 0, z or 0):turn(0, yaw or 0, 0) end

plan.house = building { at = plan.at(0, 0, 0.08), size = { plan.W, plan.H, plan.D } }

-- A lamp shows a dull brown face while it is out, and shines gold once lit.
plan.LAMP = glowing(0x4A3A28, 0xFFD860)

-- A frame on a face of the house, `x` along it from its middle and `y` up, facing out.
function plan.on(side, x, y) return plan.house[side]:move(x, y, -0.001) end

plan.room = room

plan.panel = atlantis.panel

plan.pips = atlantis.pips

return plan
