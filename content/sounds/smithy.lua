-- The smithy of level 22: the anvil, the quench and the forge's fire.
local foley = require "foley"
local hit, puff, swish, between = foley.hit, foley.puff, foley.swish, foley.between

return {
  anvil = function()
    hit("metal", 1320, 0, 1, 0.9)
    hit("metal", 1980, 0.004, 0.5, 0.6)
    hit("metal", 660, 0.01, 0.6, 0.8)
    return { reverb = 0.15 }
  end,
  quench = function()
    foley.bubble(240, 0, 0.7)
    puff({ 4200, 5200, 3600, 2400 }, 1.4, 0.02, 0.9)
    for i = 1, 10 do foley.bubble(between(600, 1500), 0.1 + 0.09 * i, 0.3 - 0.025 * i) end
  end,
  flare = function()
    swish({ 180, 420, 900, 500, 260 }, 0.9, 0, 1)
    for i = 1, 14 do hit("wood", between(1400, 2600), 0.15 + 0.06 * i + between(0, 0.03), 0.25, 0.05) end
  end,
}
