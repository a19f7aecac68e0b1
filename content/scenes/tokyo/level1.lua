-- A corner shop of three floors on a lane of setts, under a rooftop sign of neon and tubes: a roll shutter of
-- tiles and a trash can on the street, buttons, a round lantern and pipes on the second floor, a balcony and a
-- store room on the third, and a chimney and a little terrace hut on the roof.
local tokyo = require "kit.themes.tokyo"
local plan = require "plan"
level { id = 1, theme = tokyo, yaw = 12 }

require "street"
require "middle"
require "top"
require "finds"

-- Warm oatmeal plaster, with tiled pent roofs over the ground floor on the three sides the lane sees: the
-- shop's front has a deeper one, left unshaded, as its long rows of tiles gain little from baked shade.
scenery(tokyo.shopHouse { at = plan.HOUSE.at, size = plan.HOUSE.size, floors = 3, roof = "flat", shop = false,
                          door = -0.17, paint = tokyo.PLASTERS[2], eaves = { "west", "east" }, hollows = plan.hollows })
trim(tokyo.eave(plan.HOUSE.size[1] + 0.01, plan.SHOP_EAVE, { drop = 0.02 }):at(plan.south(1, 0, 0.192):move(0, 0, -0.001)))
-- A dark cornice standing out round the top of the walls, under the roof's rail, so that the block ends in a
-- line of shadow and not a plain edge.
trim(box(plan.HOUSE.size[1] + 0.024, 0.016, plan.HOUSE.size[3] + 0.024, 0.002):paint(tokyo.TIMBER)
  :at(plan.HOUSE.at:move(0, plan.ROOF - 0.009, 0)))
-- A plain tiled awning along the back over the second floor, between the two neighbours' roofs, so that the
-- back wall is not one flat face.
trim(group {
  box(0.55, 0.004, 0.036, 0.001):move(0, 0, -0.018):turn(-16, 0, 0):paint(tokyo.KAWARA),
  box(0.55, 0.006, 0.006, 0.001):move(0, -0.01, -0.034):paint(tokyo.RIDGE),
}:at(plan.north(2, 0.105, 0.195)))
