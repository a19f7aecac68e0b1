-- The skyscraper's plan: a ground floor of brownstone and an upper floor of brick, both on the lift's holder,
-- which lowers the upper floor onto the base. Each floor's faces give the frames of what is built on them.
local ny = require "kit.themes.ny"

local plan = {}
plan.GROUND_H, plan.UPPER_H = 0.86, 0.8
plan.W, plan.D = 0.86, 0.62
plan.UPPER_W, plan.UPPER_D = plan.W * 0.8, plan.D * 0.8
plan.BOARD, plan.INK = ny.LIMESTONE, ny.CAST_IRON

-- On the south faces, x from the middle and y from the floor's foot.
function plan.onGround(x, y) return at(x, y, -plan.D / 2 - 0.01) end
function plan.onUpper(x, y) return at(x, plan.GROUND_H + y, -plan.UPPER_D / 2 - 0.01) end

-- The symbol board, on the west end of the ground floor's front, above the street.
plan.symbolBoard = at(-0.26, 0.42, -plan.D / 2 - 0.06)
return plan
