-- The Water Mill: a half-timbered mill on a river, whose wheel never stops turning.
local plan = require "plan"
for _, part in ipairs { "north", "south", "mill", "river", "west", "around" } do require(part) end
local germany = require "kit.themes.germany"
local house = plan.house

-- The house last, now that its rooms are carved: a stone ground floor, two timbered storeys, and gables to east
-- and west under a steep roof of red tiles.
scenery(germany.house { at = house.at, size = house.size, storeys = 3, rise = (plan.RIDGE - plan.WALL_TOP) / house.size[3],
                        hollows = house.hollows })
