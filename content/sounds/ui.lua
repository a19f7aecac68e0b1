local foley = require "foley"
local hit, run, swish = foley.hit, foley.run, foley.swish

return {
  click = function() hit("wood", 780, 0, 1); hit("wood", 390, 0.004, 0.5) end,
  pop = function() foley.bubble(420, 0, 1) end,
  play = function() run("marimba", "C5 E5 G5 C6", 0, 0.07, 1); return { reverb = 0.15 } end,
  zoom = function() swish({ 280, 480, 950 }, 0.42, 0, 1) end,
  swipeLeft = function() swish({ 1300, 750, 450 }, 0.24, 0, 1) end,
  swipeRight = function() swish({ 450, 750, 1300 }, 0.24, 0, 1) end,
  tick = function() hit("wood", 1250, 0, 1) end,
  -- A cat let out of a hiding place that took some breaking.
  win04 = function() run("marimba", "C5 G5 E5 C6", 0, 0.09, 0.9); foley.sparkle(0.3, 0.25); return { reverb = 0.2 } end,
  locked = function() hit("wood", 300, 0, 1, 0.16); hit("metal", 640, 0.01, 0.2); hit("wood", 240, 0.12, 1, 0.2) end,
}
