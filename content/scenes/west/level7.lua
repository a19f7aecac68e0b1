-- The Town Hall: a hall of weathered boards with a false front, a clock tower to the east and a bell tower to
-- the west, and a yard behind it with a cage, a round strongbox and the columns of a little museum.
local plan = require "plan"
for _, part in ipairs { "front", "clock", "bells", "back", "roof", "around" } do require(part) end
local west = require "kit.themes.west"

scenery(west.house { at = plan.hall.at, size = plan.hall.size, roof = "flat", front = 0.2, top = "step",
                     frontPaint = west.FRONTS[1], sign = west.FRONTS[4],
                     hollows = plan.hall.hollows })
scenery(plan.tower(plan.clockTower))
scenery(plan.tower(plan.bellTower))
-- Windows on the towers' outer and back walls.
scenery(group {
  west.window(0.055, 0.075, { shutters = west.FRONTS[2] }):at(plan.clockTower.east:move(0, 0.3, -0.006)),
  west.window(0.055, 0.075):at(plan.clockTower.north:move(0, 0.3, -0.006)),
  west.window(0.055, 0.075, { shutters = west.FRONTS[2] }):at(plan.bellTower.west:move(0, 0.32, -0.006)),
  west.window(0.055, 0.075):at(plan.bellTower.north:move(0, 0.26, -0.006)),
})
