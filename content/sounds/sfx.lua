-- The lake palace's clicks: a donut set down on its post, a tile or the dragon's head stepping on its board, and
-- a lift's button.
local foley = require "foley"
local hit = foley.hit

return {
  hotspotDragClick = function() hit("wood", 520, 0, 1); hit("wood", 880, 0.03, 0.4) end,
  HotspotDragClick2 = function() hit("wood", 700, 0, 0.8); foley.swish({ 900, 600 }, 0.08, 0, 0.3) end,
  button = function() hit("metal", 960, 0, 0.7); hit("wood", 420, 0.01, 1) end,
}
