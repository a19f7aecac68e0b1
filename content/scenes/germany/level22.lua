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
-- Behind the forge a slate-roofed stable, its door open on the hay, with a hayloft hatch in its gable.
local stable = { at = at(0.5, 0, 0.52, -40), size = { 0.26, 0.2, 0.17 } }
scenery(germany.house { at = stable.at, size = stable.size, storeys = 1, stone = false, roof = "slate", paint = germany.OCHRE })
local stableFront = stable.at:move(0, 0, -stable.size[3] / 2 - 0.001)
scenery(group { germany.doorFrame(0.08, 0.12), block(0.074, 0.116, 0.004):move(0, 0, 0.003):paint(germany.SHADE),
                block(0.05, 0.03, 0.05, 0.004):move(-0.06, 0, -0.04):paint(0xE3C267), block(0.05, 0.03, 0.05, 0.004):move(-0.06, 0.03, -0.04):paint(0xD8B65A) }:at(stableFront))
-- A yard of cobbles before the doors, and a well at its corner. The cobbles and the fence are too flat and thin to
-- gain from baked shade.
trim(group { germany.cobbles(0.44, 0.28, germany.COBBLE, 0.036):move(0.02, 0, -0.25), germany.fence(0.3, 0.05):at(at(0.42, 0, -0.6, 30)) })
scenery(germany.well(0.05):at(at(-0.36, 0, -0.46, 20)))
scenery { germany.pine(0.34):move(-0.64, 0, 0.36), germany.beech(0.3):move(0.38, 0, 0.68) }
