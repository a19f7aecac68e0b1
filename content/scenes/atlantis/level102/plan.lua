-- What the parts of the secret yard share: the script, its colours, and where the tower and each land's corner
-- stand.
local plan = {}

local atlantis = require "kit.themes.atlantis"

-- The yard lies in the sea of the drowned city; marble, bronze gone green and gold are its own.
plan.MARBLE = 0xF1ECE2
plan.VEINED = 0xD8D4CC
plan.VERDIGRIS = 0x5FB8A0
plan.BRONZE = metal(0xB07A3A)
plan.GOLD = metal(0xF0C25A)
plan.CORAL = atlantis.CORAL
plan.KELP = atlantis.KELP
plan.SHADE = 0x1E3C4A

plan.theme = atlantis
plan.script = level { id = 102, theme = atlantis, yaw = 0, finestEdge = 0.4 }

-- The tower stands in the middle of the yard, its gate to the south.
plan.TOWER = at(0, 0, 0.04)
plan.BASE_W, plan.BASE_H = 0.34, 0.3
plan.SHAFT_R, plan.SHAFT_H = 0.13, 0.58
plan.GATE_W, plan.GATE_H = 0.15, 0.2
-- The foot of the middle of the base's south face.
plan.FRONT = plan.TOWER:move(0, 0, -plan.BASE_W / 2)

-- The corner of each land, round the tower, facing out.
function plan.corner(yaw, radius) return around(radius or 0.5, yaw, 0) end

return plan
