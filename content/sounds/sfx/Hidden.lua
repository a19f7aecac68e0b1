-- A stone statue that cracks and falls apart.
local foley = require "foley"

return {
  ["9_stoneDrop"] = function()
    foley.hit("wood", 180, 0, 1, 0.3)
    foley.scatter("wood", 9, 260, 620, 0.05, 0.5, 0.6)
    foley.thump(70, 0.02, 0.8)
    return { reverb = 0.15 }
  end,
}
