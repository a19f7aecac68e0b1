-- The Lighthouse: a harbour town at sunset. Two statues guard the basin, and a temple, a toll house, a clock
-- tower and the water works stand round the tower.
local greece = require "kit.themes.greece"

local evening = merged(greece, {
  light = { color = rgba(0xFFE2B4) },
  environment = merged(greece.environment, {
    skyColor = rgba(0x7C74D8), horizonColor = rgba(0xFFC896), sunGlow = rgba(0xFFD9A0, 0.8), fogStart = 6, fogEnd = 26,
    ambientSky = rgba(0xB4B2E2), ambientGround = rgba(0xC6ACB4), fillColor = rgba(0xC4AEA2) }),
})
local script = level { id = 20, theme = evening, yaw = -18, finestEdge = 0.08 }

require "lighthouse"
require "lantern"
require "boat"
require "statues"
require "waterworks"
require "temple"
require "tollhouse"
require "sundial"
for field, particles in pairs(require "harbour") do script[field] = particles end

-- These are flat, and have no creases worth the triangles that shading them would take.
for _, part in ipairs(nodes { "fourDoor", "pumpDoor", "lockDoor", "holderClock", "openSmall", "openWindow", "dooors_1", "dooors_2" }) do
  part.unshaded = true
end
-- The compass table's stand is hidden in the roof until it rises, and its posts are too thin for creases to show.
node("lastBox").unshaded = true
