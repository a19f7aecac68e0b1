-- The massing: the three buildings and the street, while their mechanisms are still to be dressed.
local plan = require "plan"
local ny = require "kit.themes.ny"

-- Every part that a script plays needs a timeline; those not yet dressed get one that stays put.
still("riserTrash", "kuglaRotator", "kuglof_List",
      "reflektor1Rot", "reflektor2Rotator", "refButtonList", "reflektor2Rot", "reflektor4Rotator", "emiterList",
      "riserTrash2", "fasada", "rotator6",
      "roundDoor", "openFasada")

local cinema, brownstone, shop = plan.cinema, plan.brownstone, plan.shop
scenery(ny.house { at = brownstone.at, size = brownstone.size, paint = ny.BROWNSTONE, floors = 3,
                   windows = { south = 3 }, stoop = 0.06, fireEscape = "north", hollows = brownstone.hollows })
scenery(ny.house { at = shop.at, size = shop.size, floors = 2, windows = { south = 2, east = 2 },
                   shop = { awning = ny.AWNINGS[1], door = "right" }, waterTower = 0.06, hollows = shop.hollows })
scenery(ny.house { at = cinema.at, size = cinema.size, paint = ny.DARK_BRICK, floors = 3,
                   windows = { west = 2, east = 2 }, cornicePaint = ny.LIMESTONE, hollows = cinema.hollows })
scenery(ny.marquee(0.42, 0.07, 0.12):at(cinema.south:move(0, 0.22, 0)))
scenery(ny.bladeSign(0.3, { motif = "star" }):at(cinema.south:move(0.2, 0.6, -0.03)))

scenery(ny.sidewalk(1.36, 0.2):at(at(0, 0, plan.SIDEWALK_Z)))
scenery(ny.road(0.96, 0.3):at(at(0, 0, plan.STREET_Z)))
scenery(ny.cab(0.16):at(at(-0.25, 0, plan.STREET_Z)))
scenery(ny.streetLamp(0.24):at(at(-0.2, 0.012, plan.SIDEWALK_Z - 0.05)))

-- The script's own references, until their parts are built: the hydrant's splash, and each beam with the sparkle
-- at its end.
local script = plan.script
script.waterSkok = effect("splash", { on = "hidrantZoom", size = 0.06 })
for i, turret in ipairs { "reflektor2Rotator", "reflektor4Rotator" } do
  script["beamLight" .. i] = node(turret):child("beam" .. i):add("LineRenderer", { useWorldSpace = true, width = 0.006 })
  script["laser" .. i .. "Particle"] = effect("twinkle", { name = "beamEnd" .. i, size = 0.03, playing = true })
end
