-- The building site's crane: its chain running over the drum, as a loop.
local foley = require "foley"
local hit, between = foley.hit, foley.between

local LENGTH = 2

return {
  -- Links that rattle over the drum, for as long as the chain runs.
  chain = function()
    loop { length = LENGTH }
    for i = 0, 23 do hit("metal", between(1300, 2300), i * LENGTH / 24 + between(0, 0.02), between(0.15, 0.3)) end
    for i = 0, 7 do foley.scrape("metal", 0.5, i * LENGTH / 8, 0.12, 0.2) end
  end,
}
