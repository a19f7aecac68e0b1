-- The castle's own sounds: an axe that bites through a rope, and a catapult's arm let go.
local foley = require "foley"
local hit, swish, thump = foley.hit, foley.swish, foley.thump

return {
  chop = function()
    swish({ 300, 900, 500 }, 0.18, 0, 0.5)
    hit("metal", 1250, 0.17, 0.5)
    hit("wood", 240, 0.17, 1)
    play(noise { length = 0.12, attack = 0.005, release = 0.08, bands = { { { 2600, 900 }, 2, 1 } } }, 0.2, 0.5)
  end,
  twang = function()
    play(pluck { pitch = 98, length = 0.7, brightness = 0.4 }, 0, 0.9)
    swish({ 250, 800, 1300, 500 }, 0.45, 0.03, 0.8)
    thump(90, 0.3, 0.7)
  end,
}
