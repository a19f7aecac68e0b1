-- The massing: the three buildings and the street.
local plan = require "plan"
local ny = require "kit.themes.ny"

local cinema, brownstone, shop = plan.cinema, plan.brownstone, plan.shop
scenery(ny.house { at = brownstone.at, size = brownstone.size, paint = ny.BROWNSTONE, floors = 3,
                   windows = { south = 3 }, stoop = 0.06, fireEscape = "north", hollows = brownstone.hollows })
scenery(ny.house { at = shop.at, size = shop.size, floors = 2, windows = { south = 2, east = 2 },
                   shop = { awning = ny.AWNINGS[1], door = "right" }, waterTower = 0.06, hollows = shop.hollows })
scenery(ny.house { at = cinema.at, size = cinema.size, paint = ny.DARK_BRICK, floors = 3,
                   windows = { east = 2 }, cornicePaint = ny.LIMESTONE, hollows = cinema.hollows })
scenery(ny.marquee(0.42, plan.MARQUEE_HEIGHT, plan.MARQUEE_DEPTH):at(cinema.south:move(0, plan.MARQUEE_FOOT, 0)))
scenery(ny.bladeSign(0.3, { motif = "star" }):at(cinema.south:move(0.2, 0.6, -0.03)))

scenery(ny.sidewalk(1.36, 0.2):at(at(0, 0, plan.SIDEWALK_Z)))
scenery(ny.road(0.96, 0.3):at(at(0, 0, plan.STREET_Z)))
scenery(ny.cab(0.16):at(at(-0.25, 0, plan.STREET_Z)))
scenery(ny.streetLamp(0.24):at(at(-0.1, 0.012, plan.SIDEWALK_Z - 0.06)))

-- The hydrant's splash, a reference of the script's own.
plan.script.waterSkok = effect("splash", { on = "hidrantZoom", size = 0.06 })

-- An old advertisement painted on the cinema's brick over the brownstone's roof: a sun over the sea, whose shapes
-- no puzzle uses.
scenery(ny.POSTERS.sun(0.22, 0.09):at(plan.cinema.west:move(0.06, 0.585, -0.001)))
