-- About the yard: the first cat on a barrel, the lever and the second gear, the three postcards, the pots, a
-- heap of sand, cactus and tumbleweed, barrels and a water trough.
local west, plan = require "kit.themes.west", require "plan"
local PLANK, TIMBER, IRON = west.PLANK, west.TIMBER, west.IRON

local barrelAt = at(-0.5, 0, 0.4, 30)
scenery(barrel(0.08, PLANK):at(barrelAt))
cat("alien_1", { at = barrelAt:move(0, 0.08, 0), view = { "cat1Zoom", "camCat1" } })

-- The lever for the coal heap's post lies on a crate beside the post.
local crateAt = at(0.2, 0, 0.37, 120)
scenery(crate(0.06, PLANK):at(crateAt))
item("leverPickup", "itemLever", { at = crateAt:move(0, 0.06, 0), icon = { -30, 30, 0 }, shape = group {
  rod({ -0.03, 0.004, 0 }, { 0.025, 0.004, 0 }, 0.003, 6):paint(metal(0xC9CCD2)), sphere(0.008, 8):move(0.03, 0.006, 0):paint(ACCENT) } })
spot("cat22Zoom", "camCat22", { at = crateAt:move(0, 0.06, 0) })

-- The second gear lies on a barrel by the office.
local gearAt = at(-0.42, 0.0715, -0.12):turn(90, 0, 0)
item("gearPickup2", "itemGear2", { at = gearAt, shape = require("gears")[2] })
spot("cat20Zoom", "camCat20", { at = at(-0.42, 0.07, -0.12), pitch = 30 })

-- The postcards: against the shaft's collar, on the office's false front, and behind a cactus.
postcard("post_west10", { at = at(plan.SHAFT.x + 0.158, 0, plan.SHAFT.z + 0.06, -90):turn(-12, 0, 0),
                          view = { "cat23Zoom", "camCat23" } })
postcard("post_west11", { at = plan.S:move(0.15, plan.EAVES + 0.012, -0.02):turn(-10, 0, 0), view = { "cat24Zoom", "camCat24" } })
local cactusAt = at(0.3, 0, 0.62, 160)
scenery(west.saguaro(0.22, 2):at(cactusAt))
postcard("post_west12", { at = cactusAt:move(0.02, 0.0, 0.06):turn(-14, 0, 0), view = { "cat25Zoom", "camCat25" } })

pots({ at(-0.66, 0, -0.05), at(-0.62, 0, 0.2, 40), at(-0.3, 0, 0.62), at(0.02, 0, 0.68), at(0.72, 0, -0.02), at(-0.42, 0, -0.6),
       at(0.6, 0, -0.32), at(0.42, 0, -0.55), at(-0.15, 0, -0.7), at(-0.68, 0, -0.3) }, { kind = "jar", paint = 0xB96A3E })

-- A heap of sand that puffs when tapped.
node("Sand_01"):place(at(-0.1, 0, -0.55)):dress(cone(0.06, 0.04, 10):paint(west.SAND)):collideConvex()

-- Barrels, a trough and the desert's plants.
node("bubis"):place(at(-0.42, 0, -0.12)):dress(barrel(0.07, PLANK))
node("cubis"):place(at(-0.46, 0, -0.04)):dress(barrel(0.06, darker(PLANK, 0.1)))
node("gredas"):place(at(-0.66, 0, 0.32, 70)):dress(west.trough(0.12))
scenery { west.pricklyPear(0.06):at(at(-0.3, 0, -0.62)), west.barrelCactus(0.04):at(at(0.5, 0, -0.44)),
          west.tumbleweed(0.03):at(at(-0.6, 0, -0.4)), west.sagebrush(0.04):at(at(0.12, 0, 0.7)),
          west.saguaro(0.3, 3):at(at(-0.6, 0, 0.52)), west.hitchingRail(0.14):at(at(-0.2, 0, -0.34)) }
