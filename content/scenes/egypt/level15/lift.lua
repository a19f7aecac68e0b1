-- The fishing rod, and the lift that takes its catch up to a cat.
local egypt = require "kit.themes.egypt"
local plan = require "plan"
local river = require "river"
local PALE, CLAY, TURQUOISE, LAPIS, GOLD = egypt.PALE, egypt.CLAY, egypt.TURQUOISE, egypt.LAPIS, egypt.GOLD
local QUAY = plan.QUAY

-- Its nose is to the left.
local FISH = group {
  sphere(1, 10):scale(0.026, 0.015, 0.008):paint(function(p) return mix(0xF4F8FA, 0x4A86D8, 0.6 + p.y * 60) end),
  prism({ { 0.02, 0 }, { 0.041, -0.015 }, { 0.036, 0 }, { 0.041, 0.015 } }, 0.003):paint(0xF6B93A),
  prism({ { -0.01, 0.012 }, { 0.014, 0.01 }, { 0.008, 0.022 } }, 0.002):paint(0xF6B93A),
  sphere(0.0028, 6):move(-0.016, 0.003, 0):row(2, 0, 0, 0.0115):paint(gloss(RECESS)),
}

-- The rod stands at the end of a jetty, with its float out on the water.
do
  local jetty = at(-0.24, QUAY - 0.008, -0.3)
  scenery(group { planks(0.3, 0.11):turn(0, 90, 0), box(0.012, 0.012, 0.3, 0):row(2, 0.085, 0, 0):move(0, -0.016, 0):paint(DARK_WOOD),
                  cylinder(0.009, 0.095, 8):row(2, 0.112, 0, 0):row(2, 0, 0, 0.2):move(0, -0.075, -0.035):paint(DARK_WOOD) }:at(jetty))

  local stand = at(jetty:point(0, 0, -0.115), 8)
  local pivot, length = stand:move(0, 0.115, 0):turn(0, 0, -10), 0.21
  local reel = stand:move(0, 0.062, -0.012)
  scenery { (block(0.018, 0.115, 0.018) + block(0.05, 0.01, 0.04)):paint(DARK_WOOD):at(stand), sphere(0.012, 8):paint(GOLD):at(pivot),
            (disc(0.048, 0.004, 24):paint(LAPIS) + turnArrow(0.04, 20, 150):move(0, 0, -0.004):paint(PALE)):at(reel:move(0, 0, 0.004)),
            basket(0.024, 0.024):at(jetty:move(0.02, 0, 0.02)) }
  local spool = group { disc(0.031, 0.01, 20):paint(ACCENT), decal(circle(0.006, 8), 0.0108):move(0, 0.017, 0):rosette(5):paint(ACCENT_MARK),
                        disc(0.006, 0.028, 8):move(polar(0.022, -90)):paint(GOLD) }
  node "fishRotator":place(reel):dress(spool):collide(0.012):animate { turn = { 0, 0, 360 }, time = 2, loop = "loop/turn" }

  local cane = tube({ { 0.045, 0, 0 }, { -length * 0.55, 0.012, 0 }, { -length, 0, 0 } }, function(t) return lerp(0.0065, 0.003, t) end)
  node "fishPole":place(pivot):dress { cane:paint(DARK_WOOD), sphere(0.013, 8):move(0.045, 0, 0):paint(CLAY) }
    :animate { turn = { 0, 0, -52 }, loop = "loop/rope" }

  -- The line is carried by the rod's tip, and always hangs straight down.
  local tip = at(pivot:point(-length, 0, 0), 8)
  local drop = tip.position.y - plan.SURFACE
  node "empPlaceFishHere":place(tip)
  local float = dome(0.009, 8):paint(0xFFD84A) + dome(0.009, 8):scale(1, -1, 1):paint(PALE)
  node "fishTop":place(tip):dress { rod({ 0, 0, 0 }, { 0, -drop - 0.012, 0 }, 0.0009, 4):paint(0xFFFFFF), float:move(0, 0.003 - drop, 0) }
  item("fishCaught", "itemFish", { at = tip:move(0, -drop - 0.038, 0):turn(0, 0, -90), shape = FISH, icon = { 0, 0, -25 } })
    :animate { turn = { 28, 0, 9 }, time = 0.7, ease = ease.swing }
  local rings = at(tip.position.x, plan.SURFACE, tip.position.z)
  scenery(group { river.ripple(arc(0.022, 0, 300, 10), 0.003), river.ripple(arc(0.04, 150, 400, 10), 0.003) }:at(rings))

  view("poleZoom", "camPole", { at = stand:move(-0.085, 0.075, 0), size = { 0.34, 0.4 }, pitch = 14, yaw = -4,
                                areaAt = stand:move(-0.06, 0.05, 0), area = { 0.25, 0.19, 0.09 } })
  spot("fishZoom", "camFish", { at = rings })
end

-- A wheel hoists the door of the lift. A picture over the door shows who lives upstairs, and what she wants.
do
  local wall, width, height = plan.tower.west, 0.22, 0.19
  local sill = wall:move(0.06, 0.033, 0)
  egypt.doorway(plan.tower, sill, width, height, 0.2)
  local slats = box(width, height, 0.008, 0):paint(TURQUOISE)
    + decal(rectangle(width, 0.003), 0.005):row(5, 0, height / 6, 0):paint(darker(TURQUOISE, 0.3))
  door("doorBig", { at = sill:move(0, height / 2, 0.012), move = { 0, height + 0.004, 0 }, ease = ease.linear, time = 3, sound = "mech/latch",
                    loop = "loop/rope", shape = { slats, box(0.012, height, 0.012, 0.002):row(2, width * 0.68, 0, 0):paint(GOLD),
                                                  (disc(0.036, 0.003, 20):paint(LAPIS) + symbol("paw", 0.046):move(0, 0, -0.003):paint(GOLD)):move(0, 0, -0.004) } })
  local wish = board { at = sill:move(0, 0.315, 0), size = { 0.19, 0.064 }, paint = PALE, rim = CLAY, depth = 0.003 }
  scenery { lineUp(symbols({ "cat", "heart", "fish" }, 0.044, { RECESS, 0xE8708A, LAPIS }), 0.058):at(wish),
            stairs(0.25, 0.034, 0.05, 2):paint(PALE):at(sill:move(0, -0.033, -0.054)) }

  local hub, pulley = wall:move(-0.155, 0.13, -0.004), wall:move(-0.155, 0.275, 0)
  scenery { (disc(0.066, 0.004, 24):paint(LAPIS) + turnArrow(0.057, 60, -60):rosette(2):move(0, 0, -0.004):paint(PALE)):at(hub:move(0, 0, 0.004)),
            disc(0.016, 0.012):paint(GOLD):at(pulley),
            tube({ hub:point(-0.017, 0.06, 0), pulley:point(-0.017, 0.004, -0.005), pulley:point(-0.01, 0.016, -0.005),
                   pulley:point(0.2, -0.008, -0.005), pulley:point(0.215, -0.03, -0.005) }, 0.003):paint(DARK_WOOD) }
  node "kormilar":place(hub):dress(plan.helm(0.048)):collide(0.006):animate { turn = { 0, 0, -360 }, time = 2, loop = "loop/turn" }
  view("kormiloZoom", "camKormilo", { at = wall:move(-0.025, 0.17, 0), size = { 0.43, 0.36 }, pitch = 10,
                                      areaAt = hub:move(-0.005, 0.01, 0), area = { 0.15, 0.19, 0.08 } })

  local floor, rise = sill:move(0.027, 0, 0.11), 0.215
  plan.tower:carve(block(0.16, 0.4, 0.15, 0):paint(egypt.SHADE):at(floor:move(0, 0.01, 0)))
  node "liftUpper":place(floor):dress(block(0.15, 0.012, 0.145):paint(WOOD))
    :animate { move = { 0, rise, 0 }, time = 2.4, ease = ease.smooth, loop = "loop/gears" }
  local deck = floor:move(0, 0.012, 0)
  node "insideTowerParts_03":place(deck):dress(cylinder(0.004, 0.135, 8, 0):row(2, 0.138, 0, 0):row(2, 0, 0, 0.13):paint(GOLD))
  node "insideTowerParts_04":place(deck:move(0, 0.135, 0)):dress(block(0.15, 0.01, 0.145):paint(TURQUOISE))
  node "insideTowerParts_05":place(deck:move(0, 0, 0.066)):dress(railing(0.125, 0.045, GOLD))
  node "insideTowerParts_06":place(deck:move(0.026, 0, 0.022)):dress(cushion(0.075, LAPIS))
  node "insideTowerParts_07":place(deck:move(0, 0.14, 0)):dress(cylinder(0.003, 0.06, 6):paint(DARK_WOOD))
  cat("alien_7", { at = deck:move(0.026, 0.012, 0.022):turn(0, 14, 0), coat = "white" })

  local dish = deck:move(-0.034, 0.02, -0.04):turn(52, 0, 0)
  node "tanjur":place(dish):dress { disc(0.036, 0.004, 20):paint(0xFFFCF2), ring(0.034, 0.04, 0.007, 20):paint(GOLD),
                                    symbol("fish", 0.048):move(0, 0, -0.004):paint(0x9DB8DC) }:hold(cone(0.02, 0.02, 10, 0.008):paint(GOLD):at(deck:move(-0.034, 0, -0.036)))
  node "fishPlaced":place(dish:move(-0.005, 0, -0.05)):dress(FISH):animate { move = { 0, 0, 0.039 }, time = 0.5, ease = ease.bounce, sound = "mech/thud" }
  local bones = group { box(0.045, 0.003, 0.003, 0), box(0.0025, 0.02, 0.003, 0):row(4, 0.008, 0, 0):move(0.003, 0, 0),
                        prism({ { -0.03, 0 }, { -0.015, -0.011 }, { -0.015, 0.011 } }, 0.004), prism({ { 0.02, 0 }, { 0.031, -0.01 }, { 0.031, 0.01 } }, 0.003) }
  node "fishEaten":place(dish:move(0, 0, -0.008)):dress(bones:paint(0x6C7488) + decal(circle(0.033)):move(0, 0, 0.0032):paint(0xFFFCF2))
    :sound("Visible", "mech/bell")
  touch("placeFishHere", deck:move(-0.034, 0.022, -0.045), { 0.085, 0.055, 0.05 })

  local pillar = sill:move(-0.082, 0, 0.04)
  -- Beside each arrow, who rides that way: the fish goes up, the cat comes down.
  scenery { block(0.054, height, 0.03, 0.002):paint(LAPIS):at(pillar:move(0, 0, 0.015)),
            symbol("fish", 0.034):move(0, 0.166, -0.001):paint(PALE):at(pillar), symbol("cat", 0.03):move(0, 0.03, -0.001):paint(PALE):at(pillar) }
  button("elUp", { at = pillar:move(0, 0.125, 0), radius = 0.017, sign = symbol("arrow", 0.022), stays = true, time = 0.25 })
  button("elDown", { at = pillar:move(0, 0.07, 0), radius = 0.017, sign = symbol("arrow", 0.022):turn(0, 0, 180), stays = true, time = 0.25 })
  node "gears":place(sill:move(0.03, 0.105, 0.2)):animate { turn = { 0, 0, 540 } }
    :dress { extrude(gearOutline(0.046, 10), 0.007):paint(TURQUOISE), decal(circle(0.008, 8), 0.008):move(0, 0.021, 0):rosette(4):paint(RECESS) }

  for i, side in ipairs { -1, 1 } do
    local foot = sill:move(side * 0.148, -0.033, -0.045)
    scenery(egypt.brazier(0.075):at(foot))
    touch("fire" .. i .. "Click", foot:move(0, 0.06, 0), { 0.05, 0.08, 0.05 })
    plan.script["fire" .. i] = effect("flame", { at = foot:move(0, 0.083, 0), size = 0.036 })
  end
  view("liftZoom", "camLift", { at = sill:move(0, 0.12, 0), size = { 0.35, 0.36 }, pitch = 9,
                                areaAt = sill:move(0, height / 2, 0), area = { 0.22, 0.21, 0.05 } })
end
