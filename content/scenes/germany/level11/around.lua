-- The yard round the mill: the two cats in the open, the postcards, the toys and the pots.
local plan = require "plan"
local germany = require "kit.themes.germany"
local house, OAK, STONE = plan.house, plan.OAK, plan.STONE
local script = plan.script

-- A cat on the ridge beside the chimney, which smokes once she has gone.
do
  local chimney = at(-0.28, 1.1, 0.12)
  scenery(germany.chimney(0.42, 0.075):at(chimney))
  script.chimneySmoke = effect("smoke", { at = chimney:move(0, 0.44, 0), size = 0.1 })
  cat("alien_1", { at = at(-0.06, plan.RIDGE + 0.012, 0.03, 20), coat = "ginger", view = { "cat1Zoom", "camCat1", pitch = 20 } })
end

-- A cat on the water butt by the front door.
cat("alien_9", { at = at(0.13, 0.09, -0.27, 20), coat = "grey", view = { "cat9Zoom", "camCat9", area = { 0.12, 0.13, 0.11 } } })

-- Pinned over the carriage door, where its own close-up is entered by the wall above it.
do
  local pin = house.north:move(0.19, 0.335, -0.004)
  postcard("post_germany4", { at = pin:turn(0, 0, 6) })
  view("cat6Zoom", "camCat6", { at = pin:move(0, 0.03, 0), size = { 0.17, 0.17 }, pitch = 12, areaAt = pin:move(0, 0.135, -0.02), area = { 0.14, 0.1, 0.08 } })
end
postcard("post_germany5", { at = at(-0.652, 0, 0.44, 90):turn(-10, 0, 0), view = { "cat4Zoom", "camCat4", at = at(-0.652, -0.02, 0.44, 90) } })
postcard("post_germany6", { at = at(0.1, 0, -0.64, 20):turn(-14, 0, 0), view = { "cat5Zoom", "camCat5", at = at(0.1, -0.02, -0.64, 20) } })

-- The river itself, its stones, a barrel that bobs and a paper boat that sinks when tapped.
do
  local band = box(plan.RIVER_EAST - plan.RIVER_WEST, 0.006, 1.7, 0):move((plan.RIVER_EAST + plan.RIVER_WEST) / 2, 0.001, 0)
  node("Water_01"):dress(band:clip(cylinder(BASE_RADIUS - 0.025, 0.2, 40, 0):move(0, -0.1, 0)):paint(plan.RIVER))
  local banks = { { 0.24, -0.6 }, { 0.54, -0.52 }, { 0.23, 0.42 }, { 0.55, 0.2 }, { 0.26, -0.3 }, { 0.53, -0.18 }, { 0.24, 0.62 },
                  { 0.57, 0.5 }, { 0.21, -0.12 }, { 0.56, -0.62 } }
  local order = { "Stone_1", "Stone_2", "Stone_3", "Stone_4", "Stone_5", "Stone_6", "Stone_7", "Stone_8", "Stone_9", "Stone_10" }
  for i, name in ipairs(order) do
    node(name):place(at(banks[i][1], 0, banks[i][2], 40 * i)):dress(rock(0.025 + 0.004 * (i % 4)):scale(1.2, 0.6, 1):paint(lighter(STONE, 0.04 * (i % 3))))
  end
  node "barrel1":place(at(0.45, plan.WATER, 0.36, 30)):dress(barrel(0.07):turn(90, 0, 0):move(0, 0.02, 0))
    :animate { turn = { 6, 0, 8 }, time = 3, ease = ease.swing }
  local boat = group {
    prism({ { -0.03, 0.012 }, { 0.03, 0.012 }, { 0.018, 0 }, { -0.018, 0 } }, 0.02, 0.001),
    extrude({ { -0.002, 0.012 }, { 0.016, 0.012 }, { -0.002, 0.042 } }, 0.002):move(0, 0, 0.001) }:paint(0xF8F4EA)
  node "sinkMe":place(at(0.33, plan.WATER, -0.64, 60)):animate { move = { 0, -0.06, 0 }, turn = { 30, 0, 20 }, time = 1.6, ease = ease.accelerate, sound = "mech/splash" }
  node "paperShip":place(at(0.33, plan.WATER, -0.64, 60)):dress(boat):animate { turn = { 5, 0, 7 }, time = 2.2, ease = ease.swing }
  touch("sinkClick", at(0.33, 0.025, -0.64), { 0.08, 0.06, 0.08 })
  script.shipHit = effect("splash", { at = at(0.33, 0.01, -0.64), size = 0.08, fields = { startDelay = 0.9 } })
end

-- A spruce and a beech, which sway in the wind.
do
  local pine, beech = at(-0.44, 0, -0.62), at(-0.62, 0, -0.4)
  node("emptier"):place(pine)
  node "treeGo":place(pine):dress(germany.pine(0.42)):animate { turn = { 2, 0, 3 }, time = 3.4, ease = ease.swing }
  node("emptier2"):place(beech)
  node "treeGo2":place(beech):dress(germany.beech(0.36)):animate { turn = { 3, 0, 2 }, time = 4, ease = ease.swing }
end

-- The miller's store on the north bank, under slate, and the flume that brings the water onto the wheel.
do
  scenery(germany.house { at = at(0.12, 0, 0.57), size = { 0.2, 0.2, 0.15 }, storeys = 1, roof = "slate", rise = 0.7,
                          windows = { south = 1 } })
  local flume = group {
    box(0.06, 0.03, 0.62, 0.004):move(0, 0.545, 0.4), box(0.044, 0.008, 0.62, 0):move(0, 0.56, 0.4):paint(plan.RIVER),
    block(0.014, 0.545, 0.014, 0.003):move(0, 0, 0.36):row(2, 0.05, 0, 0), block(0.014, 0.545, 0.014, 0.003):move(0, 0, 0.66):row(2, 0.05, 0, 0),
  }:paint(0x7A5030)
  scenery(flume:move(0.36, 0, 0))
end

-- A cobbled path from the front door to the rim, and another to the jetty.
scenery { germany.cobbles(0.14, 0.3, nil, 0.04):move(-0.07, 0, -0.4), germany.cobbles(0.12, 0.16, nil, 0.04):move(0.1, 0, -0.62) }

-- The garden gate, whose bar lifts, and the stone on its post that falls.
do
  local gate = at(-0.7, 0, -0.02, 90)
  scenery { block(0.03, 0.13, 0.03, 0.005):row(2, 0.16, 0, 0):paint(STONE):at(gate), railing(0.14, 0.08, 0x9A6A3E):at(gate:move(0, 0, 0.01)) }
  node "bar1":place(gate:move(-0.08, 0.1, -0.02)):dress(box(0.17, 0.012, 0.012, 0.003):move(0.085, 0, 0):paint(OAK))
    :animate { turn = { 0, 0, 70 }, time = 0.8, ease = ease.bounce, sound = "mech/creak" }
  touch("barClick", gate:move(0, 0.1, -0.02), { 0.2, 0.1, 0.08 })
  node "topStone":place(gate:move(0.08, 0.13, 0)):dress(rock(0.026):move(0, 0.004, 0):paint(lighter(STONE, 0.1))):collide(0.035)
    :animate { time = 0.9, sound = "mech/thud", pose = function(t)
      return at(0.05 * t, 0.02 * (1 - t) * t * 4 - 0.13 * ease.bounce(t), -0.03 * t):turn(0, 0, -200 * t)
    end }
end

-- A loose fence board on the west side breaks at a tap.
do
  local fence = at(0.08, 0, 0.7, 180)
  scenery(railing(0.2, 0.08, 0x9A6A3E):at(fence))
  node "breakMe":place(fence:move(0.03, 0, -0.012)):dress(box(0.025, 0.1, 0.006, 0.002):move(0, 0.05, 0):paint(0xB07A48))
    :animate { turn = { -80, 0, 12 }, time = 0.8, ease = ease.bounce, sound = "mech/thud" }
  touch("breakMeClick", fence:move(0.03, 0.05, -0.012), { 0.1, 0.12, 0.08 })
end

-- Pennants on both gables that come down when tapped.
for i, x in ipairs { -0.42, 0.22 } do
  local staff = at(x, plan.RIDGE - 0.01, 0.03, 90)
  scenery(cylinder(0.004, 0.16, 6):paint(OAK):at(staff))
  node("eflag" .. i):place(staff:move(0, 0.04, 0)):dress(pennant(0.08, 0.04, i == 1 and 0xE0A030 or 0x2F5E8C))
    :animate { move = { 0, 0.1, 0 }, time = 1 }
  touch("f" .. i .. "Click", staff:move(0, 0.12, 0), { 0.12, 0.12, 0.1 })
end

-- Tufts that rustle.
node("rotator/Grass_01"):place(at(-0.2, 0, -0.45)):dress { tuft(0.05), tuft(0.035):move(0.02, 0, 0.03) }:collide(0.01)
node("water/Grass_01"):place(at(0.12, 0, 0.45)):dress { tuft(0.05), tuft(0.04):move(-0.02, 0, 0.02) }:collide(0.01)
node("Grass_02"):place(at(-0.5, 0, 0.58)):dress { tuft(0.045), tuft(0.035):move(0.025, 0, -0.02) }:collide(0.01)
node("Cylinder"):place(at(0.13, 0, -0.27)):dress(barrel(0.09, 0x7A5030))

pots {
  { at = at(-0.44, 0, -0.5), kind = "jar", height = 0.06, paint = 0xB85A3A },
  { at = at(-0.2, 0, -0.72), kind = "bowl", height = 0.045, paint = 0x6A8AB0 },
  { at = at(-0.46, 0, 0.28), kind = "jar", height = 0.055, paint = 0xC8A060 },
  { at = at(0.12, 0, 0.34), kind = "amphora", height = 0.08, paint = 0xB85A3A },
  { at = at(-0.38, 0, 0.62), kind = "jar", height = 0.06, paint = 0x7A9A5A },
  { at = at(0.66, 0, 0.12), kind = "bowl", height = 0.04, paint = 0xC8A060 },
}
