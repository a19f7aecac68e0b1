-- The tavern's own sounds: the cellar's pump, and the big key of its front door.
local foley = require "foley"
local hit, creak, between = foley.hit, foley.creak, foley.between

return {
  -- A squeak of the handle, and water that gurgles up the pipe.
  pump = function()
    creak({ 60, 95, 140, 110 }, 0.35, 0, 0.6)
    hit("metal", 740, 0.3, 0.5)
    for i = 1, 9 do foley.bubble(between(260, 700), 0.32 + 0.06 * i + between(0, 0.03), 0.7 - 0.06 * i) end
    foley.puff({ 700, 1600, 900 }, 0.5, 0.4, 0.5)
  end,
  -- The wards click, the bolt slides back, and the door gives.
  keyTurn = function()
    hit("metal", 1250, 0, 0.5)
    hit("metal", 1050, 0.12, 0.6)
    foley.scrape("wood", 0.25, 0.2, 0.5)
    hit("metal", 520, 0.45, 1)
    creak({ 40, 62, 85, 70 }, 0.7, 0.55, 0.7)
    return { reverb = 0.15 }
  end,
}
