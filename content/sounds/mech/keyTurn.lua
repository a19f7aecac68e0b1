-- A big key turns in an old lock: the wards click, the bolt slides back, and the door gives.
local foley = require "foley"

return {
  keyTurn = function()
    foley.hit("metal", 1250, 0, 0.5)
    foley.hit("metal", 1050, 0.12, 0.6)
    foley.scrape("wood", 0.25, 0.2, 0.5)
    foley.hit("metal", 520, 0.45, 1)
    foley.creak({ 40, 62, 85, 70 }, 0.7, 0.55, 0.7)
    return { reverb = 0.15 }
  end,
}
