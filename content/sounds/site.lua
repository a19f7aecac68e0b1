-- The building site's own sounds: the truck that starts and pulls out of the garage, and the magnet that
-- takes hold of the skip.
local foley = require "foley"
local hit = foley.hit

-- A motor's note: a low pulse train whose rate follows `rates`, through the resonance of a steel body.
local function motor(rates, length, at, gain)
  local harmonics = {}
  for n = 1, 24 do harmonics[n] = n ^ -0.7 end
  play(tone { pitch = rates, length = length, attack = 0.1, release = length / 3, harmonics = harmonics,
              level = foley.ragged(math.ceil(length * 12), 0.75, 1), bands = { { 180, 2 }, { 520, 3, 0.5 } } }, at, gain)
end

return {
  -- The starter grinds, the engine catches and revs, and the truck rolls away.
  truck = function()
    for i = 0, 3 do hit("metal", 210, 0.06 * i, 0.25) end
    motor({ 22, 34, 30, 38, 44, 40 }, 2.6, 0.2, 0.55)
    foley.scrape("stone", 2.2, 0.6, 0.12)
    return { reverb = 0.1 }
  end,
  -- A heavy clank as the magnet meets the steel.
  magnet = function()
    hit("metal", 310, 0, 0.9, 0.6)
    foley.thump(70, 0, 0.6)
    hit("metal", 840, 0.01, 0.3)
  end,
}
