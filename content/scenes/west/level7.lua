-- The Town Hall: a hall of weathered boards with a false front, a clock tower to the east and a bell tower to
-- the west, and a yard behind it with a cage, a round strongbox and the columns of a little museum.
local plan = require "plan"
for _, part in ipairs { "front", "clock", "bells", "back", "roof", "around" } do require(part) end
local west = require "kit.themes.west"

scenery(west.house { at = plan.hall.at, size = plan.hall.size, roof = "flat", front = 0.2, top = "step",
                     frontPaint = west.FRONTS[1], sign = west.FRONTS[4], windows = { west = 1, east = 1 },
                     hollows = plan.hall.hollows })
scenery(west.house { at = plan.clockTower.at, size = plan.clockTower.size, roof = "none", paint = west.WEATHERED,
                     windows = { east = 1 }, hollows = plan.clockTower.hollows })
scenery(west.house { at = plan.bellTower.at, size = plan.bellTower.size, roof = "none", paint = west.WEATHERED,
                     windows = { west = 1 }, hollows = plan.bellTower.hollows })
