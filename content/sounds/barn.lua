-- The barn's own sounds: the rooster that crows as its cupola rises, the hammer on an iron pin, and the
-- scissors through the hoist's rope.
local foley = require "foley"
local hit, swish = foley.hit, foley.swish

return {
  -- Four calls, the last long and falling.
  crow = function()
    local calls = { { { 520, 760, 700 }, 0.12, 0 }, { { 700, 980, 900 }, 0.12, 0.16 }, { { 760, 1040, 980 }, 0.14, 0.32 },
                    { { 900, 1180, 1100, 760 }, 0.5, 0.5 } }
    for _, call in ipairs(calls) do
      play(tone { pitch = call[1], length = call[2], level = { 0.3, 1, 0.8, 0.5, 0 } }, call[3], 0.45)
      play(noise { length = call[2], attack = 0.02, release = call[2] * 0.6, bands = { { call[1], 6, 0.5 } } }, call[3], 0.25)
    end
    return { reverb = 0.2 }
  end,
  strike = function()
    swish({ 200, 600, 300 }, 0.2, 0, 0.3)
    hit("metal", 980, 0.2, 0.9)
    hit("wood", 180, 0.2, 0.8)
    hit("metal", 1460, 0.24, 0.3)
  end,
  snip = function()
    hit("metal", 2400, 0, 0.4)
    play(noise { length = 0.08, attack = 0.004, release = 0.06, bands = { { { 3200, 1800 }, 2, 1 } } }, 0.02, 0.5)
    hit("metal", 1900, 0.09, 0.3)
  end,
}
