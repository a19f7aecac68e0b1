-- The Smithy: a half-timbered forge with a tall chimney in a farmyard. Behind its doors, on its walls, in its
-- barrels and under its roof nine cats wait behind puzzles; the tenth sits on the bench outside.
local germany = require "kit.themes.germany"
local plan = require "plan"
local script = level { id = 22, theme = germany, yaw = 24 }

require "front"
require "west"
require "north"
for field, particles in pairs(require "forge") do script[field] = particles end
require "attic"
require "yard"

scenery(germany.house(plan.house))
scenery { germany.cobbles(0.3, 0.26, germany.COBBLE):move(0, 0, -0.22), germany.fence(0.3, 0.05):at(at(0.42, 0, -0.6, 30)),
          germany.pine(0.34):move(-0.64, 0, 0.36), germany.beech(0.3):move(0.55, 0, 0.58), germany.pine(0.26):move(0.62, 0, -0.1) }
