local foley = require "foley"
local hit, puff, bubble = foley.hit, foley.puff, foley.bubble

return {
  sand = function() puff({ 1500, 800 }, 0.2, 0, 1); hit("drum", 170, 0, 0.35) end,
  grass = function()
    for i = 0, 3 do puff({ 2600 - 250 * i, 1600 }, 0.1, 0.035 * i, 1 - 0.2 * i) end
    hit("drum", 200, 0, 0.25)
  end,
  water = function() bubble(520, 0, 1); bubble(830, 0.07, 0.4); puff({ 1500, 900 }, 0.15, 0, 0.2) end,
  wood = function() hit("wood", 380, 0, 1, 0.15) end,
  stone = function() hit("stone", 720, 0, 1, 0.1); hit("drum", 230, 0, 0.4) end,
}
