-- The mine's plan: the office in the middle, the headframe to the east, the coal yard to the north and the
-- safe before the office's front.
local west = require "kit.themes.west"

local plan = {}
plan.EAVES = 0.48
plan.office = { at = at(-0.12, 0, 0.1), size = { 0.46, plan.EAVES, 0.32 }, front = 0.16, top = "step", storeys = 2, roof = "tin", frontPaint = west.FRONTS[2], sign = west.WEATHERED }
local house = building(plan.office)
plan.house = house
plan.S, plan.W, plan.N, plan.E = house.south, house.west, house.north, house.east
-- The headframe stands over its shaft east of the office.
plan.SHAFT = vec(0.45, 0, -0.14)
plan.ROPE_DOWN, plan.ROPE_UP = 0.2, 0.86

-- A frame laid on its back, for a table top that is seen from above.
function plan.flat(x, y, z) return at(x, y, z) end

return plan
