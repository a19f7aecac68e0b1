-- The smithy's plan: a house of two storeys on a stone footing, whose south roof opens over the attic.
local germany = require "kit.themes.germany"

local plan = {}
plan.FOOTING, plan.EAVES, plan.RIDGE = 0.28, 0.56, 0.9
plan.WIDTH, plan.DEPTH = 0.76, 0.42
plan.house = building { at = at(0, 0, 0.12), size = { plan.WIDTH, plan.EAVES, plan.DEPTH }, storeys = 2, roof = "none",
                        windows = { north = 2 }, flowers = true }
plan.S, plan.W, plan.N, plan.E = plan.house.south, plan.house.west, plan.house.north, plan.house.east
-- The middle of the upper storey's walls, where its windows and what hangs on it are centred.
plan.UPPER = (plan.FOOTING + plan.EAVES) / 2

-- An opening centred on `wall`, with a room behind it.
function plan.niche(wall, width, height, depth) germany.opening(plan.house, wall, width, height, depth) end

-- A cat that rises out of something that hides it. Its lift is `rise` below `top`.
function plan.catLift(lift, name, top, rise, options)
  local floor = top:move(0, -rise, 0)
  door(lift, { at = floor, move = { 0, rise, 0 }, time = 1.6, sound = "mech/rise", shape = options.shape or {} })
  cat(name, { at = floor, coat = options.coat, size = options.size })
end

return plan
