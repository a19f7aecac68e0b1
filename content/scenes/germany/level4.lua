-- The Tavern: an inn with a beer drum at its door, barrels and a sign, a cellar, and a beer garden behind.
local germany = require "kit.themes.germany"

level { id = 4, theme = germany, yaw = -24 }

local tavern = require "tavern"
for _, side in ipairs { "drum", "front", "back", "east", "west", "props" } do require(side) end
local inn, wing = tavern.inn, tavern.wing

-- The houses, now that their rooms are carved.
scenery(germany.house(inn))
scenery(germany.house(wing))

-- An oriel turret on the corner over the sign, on a corbel.
do
  local corner = at(0.345, 0, -0.125)
  scenery(group { cone(0.07, 0.06, 12, 0.012):turn(180, 0, 0):move(0, 0.3, 0):paint(germany.STONE), germany.tower(0.07, 0.26, "slate"):move(0, 0.3, 0) }:at(corner))
end

-- Cobbles before the door, a path round to the garden, a fence and the woods at the rim.
-- The cobbles and fences are too flat and thin to gain from baked shade.
trim(group {
  germany.cobbles(0.46, 0.13, germany.COBBLE):move(0.12, 0, -0.37),
  germany.fence(0.34, 0.06):move(0.5, 0, 0.62):turn(0, 25, 0),
  germany.fence(0.26, 0.06):turn(0, 90, 0):move(0.72, 0, 0.3),
})
scenery {
  germany.pine(0.42):move(-0.68, 0, 0.38), germany.pine(0.34):move(-0.62, 0, 0.52), germany.pine(0.3):move(0.68, 0, -0.28),
  bush(0.04, germany.BEECH):move(0.62, 0, -0.52), bush(0.035, germany.BEECH):move(-0.7, 0, -0.08),
  plant(0.05, germany.GRASS):move(-0.05, 0, -0.56), plant(0.05, germany.GRASS):move(0.46, 0, -0.6),
}
