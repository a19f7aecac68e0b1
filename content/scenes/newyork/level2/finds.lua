-- Postcards, pots, planks and the level's other small things.
local ny, plan = require "kit.themes.ny", require "plan"

-- The first postcard behind the traffic cone, the second on the shop's roof, the third round the corner from the shop.
-- The first's view is tapped to the right of the light's post, clear of the push button on it.
postcard("post_ny3", { at = plan.LIGHT:move(0.045, 0, 0.012):turn(-12, 0, 0),
                       view = { "cat1Zoom", "camCat1", area = { 0.14, 0.15, 0.15 }, areaAt = plan.LIGHT:move(0.09, 0.05, 0.012) } })
postcard("post_ny1", { at = at(0.48, 0.25, 0.3, -90):turn(-12, 0, 0), view = { "cat3Zoom", "camCat3" } })
postcard("post_ny2", { at = at(0.62, 0, 0.0, -70):turn(-12, 0, 0), view = { "cat2Zoom", "camCat2" } })

pots({ at(-0.62, 0, -0.1), at(0.6, 0, 0.1), at(0.5, 0, 0.5), at(-0.64, 0, 0.3), at(0.0, 0, 0.62) },
     { kind = "jar", paint = 0xB96A3E })

-- Planks of a packing crate round the base's edge, which fall once tapped. Each is touched within a fingertip
-- round it, and so lies in a gap between the pots and the traffic light, whose touch areas are as wide.
local PLANK_YAWS = { 36, 98, 132, 148, 164, 202, 243, 300, 324, 360 }
for i, plank in ipairs(nodes "daskica_List") do
  local spot = around(0.68, PLANK_YAWS[i], 0)
  plank:place(spot:move(0, 0.022, 0)):dress(box(0.09, 0.012, 0.024, 0.003):paint(ny.CEDAR)):collide({ 0.11, 0.1, 0.07 }, { 0, 0.035, 0 })
    :animate { turn = { 0, 0, 80 }, move = { 0.015, -0.016, 0 }, time = 0.5, ease = ease.bounce, sound = "mech/fall" }
end

-- Plants and ambient pieces.
node("emptier"):place(at(0.62, 0, -0.2))
node("treeGo"):place(at(0.62, 0, -0.2)):dress(ny.streetTree(0.2)):animate { turn = { 0, 360, 0 }, time = 8 }

-- The street's furniture: lamps, a mailbox, trash cans, the subway's stair, a blade sign and a billboard.
scenery {
  ny.streetLamp(0.24):at(at(0.52, 0, -0.28, 180)),
  ny.streetLamp(0.24):at(at(-0.62, 0, 0.12, 90)),
  ny.mailbox(0.05):at(at(0.02, 0, -0.22)),
  ny.trashCan(0.035, ny.IRON_GREEN):at(at(0.42, 0, -0.22)),
  ny.newsBox(0.04):at(at(0.1, 0.012, -0.27)),
  ny.streetTree(0.2):at(at(-0.63, 0, -0.05)),
  ny.subwayEntrance(0.12, 0.15):at(at(0.655, 0, 0.16, -90)),
  ny.billboard(0.22, 0.12, { legs = 0.04, poster = "coffee" }):at(at(-0.25, 0.75, 0.41)),
  ny.cab(0.16):at(at(-0.12, 0, -0.57, 180)),
  -- The back wall's fire escape, from the first floor's ceiling to the roof, and a chimney on the second floor.
  ny.fireEscape(0.22, 2, plan.STOREY, { first = plan.STOREY }):at(at(-0.1, 0, 0.44):turn(0, 180, 0):move(0, 0, -0.002)),
  ny.chimney(0.07, 0.04):at(at(0.3, 0.5, 0.38)),
}
trim(ny.bladeSign(0.1, { motif = "star", colors = { ny.NEON[2], ny.NEON[1] } }):at(plan.south(1, -0.09, 0.2)))
