-- The cellar's pump gives: a squeak of the handle, and water that gurgles up the pipe.
local foley = require "foley"

return {
  pump = function()
    foley.creak({ 60, 95, 140, 110 }, 0.35, 0, 0.6)
    foley.hit("metal", 740, 0.3, 0.5)
    for i = 1, 9 do foley.bubble(foley.between(260, 700), 0.32 + 0.06 * i + foley.between(0, 0.03), 0.7 - 0.06 * i) end
    foley.puff({ 700, 1600, 900 }, 0.5, 0.4, 0.5)
  end,
}
