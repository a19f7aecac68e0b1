-- The Mine: an office of weathered boards with a false front, a headframe whose rope hangs one of three cabins,
-- a yard where a coal train waits for its heap, and a safe. Nine cats wait behind its puzzles; the first sits
-- on a barrel in the sun.
local west = require "kit.themes.west"
local plan = require "plan"
local script = level { id = 24, theme = west, yaw = 12, finestEdge = 0.1 }

require "snake"
require "riser"
require "safe"
require "lift"
for field, particles in pairs(require "yard") do script[field] = particles end
require "office"
require "finds"
require "hill"
-- Flat doors and boards gain nothing from baked shade, which would only cut them up finer.
for _, flat in ipairs { "openerTop", "doorCat9", "cageDoor", "Cylinder.028", "eleDoors_1", "eleDoors_2", "lift0", "lift1", "lift2" } do node(flat).unshaded = true end

scenery(west.house(merged(plan.office, { hollows = plan.house.hollows })))
