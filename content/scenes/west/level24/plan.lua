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

-- The theme's railway track along x, with square sleepers and rails: at this size their bevels cannot be
-- seen, and the yard lays a long run of them.
function plan.track(length)
  local ties = math.max(2, math.floor(length / 0.035))
  return group {
    box(length, 0.008, 0.1, 0.002):move(0, 0.004, 0):paint(0x9E8A78),
    box(0.018, 0.008, 0.085, 0):row(ties, length / ties, 0, 0):move(0, 0.011, 0):paint(darker(west.TIMBER, 0.1)),
    box(length, 0.008, 0.006, 0):row(2, 0, 0, 0.056):move(0, 0.019, 0):paint(metal(0x6E6A6A)),
  }
end

-- A frame laid on its back, for a table top that is seen from above.
function plan.flat(x, y, z) return at(x, y, z) end

return plan
