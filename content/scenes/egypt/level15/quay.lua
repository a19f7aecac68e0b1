-- The quay with its houses, the bank behind it, and all that lives and lies about there.
local egypt = require "kit.themes.egypt"
local plan = require "plan"
local river = require "river"
local STONE, PALE, CLAY, TURQUOISE, LAPIS = egypt.STONE, egypt.PALE, egypt.CLAY, egypt.TURQUOISE, egypt.LAPIS
local QUAY, SURFACE, tower, customs, shrine = plan.QUAY, plan.SURFACE, plan.tower, plan.customs, plan.shrine

local BANK, ROOF, LEDGE = 0.022, QUAY + 0.35, QUAY + 0.47
local EDGE = { { -0.7, -0.15 }, { -0.55, -0.34 }, { -0.36, -0.19 }, { -0.36, -0.15 }, { 0.33, -0.15 }, { 0.63, 0.02 }, { 0.63, 0.32 },
               { 0.47, 0.5 }, { 0.2, 0.55 }, { -0.32, 0.55 }, { -0.48, 0.4 }, { -0.48, 0.03 }, { -0.55, 0 } }

scenery { slab(offset(EDGE, 0.006, true), QUAY + 0.008):move(0, -0.02, 0):paint(function(p) return mix(0x7C7A58, CLAY, p.y * 40) end),
          slab(EDGE, 0.014, 0.004):move(0, QUAY - 0.014, 0):paint(0xE9CF9C), river.ripple(offset(chain(EDGE, { EDGE[1] }), -0.002), 0.012):move(0, SURFACE, 0) }
for i, from in ipairs(EDGE) do
  local to = vec(EDGE[i % #EDGE + 1])
  local way = to - from
  local middle = lerp(vec(from), to, 0.5)
  local wall = at(middle.x, 0.032, middle.y, -math.deg(math.atan(way.y, way.x))):move(0, 0, 0.006)
  if way:length() > 0.12 then scenery(masonry(way:length(), 0.05, math.floor(way:length() * 16), CLAY):at(wall)) end
end

local shore = chain(arc(BASE_RADIUS - 0.015, 22, 140, 16), smoothed({ { -0.55, 0.45 }, { -0.42, 0.36 }, { 0.5, 0.25 }, { 0.66, 0.24 } }, 2))
scenery { slab(shore, BANK + 0.01, 0.012):move(0, -0.01, 0):paint(function(p) return p.y > BANK - 0.002 and river.GRASS or 0xC9B476 end),
          stairs(0.12, QUAY - BANK, 0.06, 3):paint(PALE):at(at(0.33, BANK, 0.584, 190)),
          stairs(0.12, QUAY + 0.01, 0.09, 5):paint(PALE):at(at(-0.57, -0.01, 0.1, 90)) }

node "Water_01":place(at(0, SURFACE - 0.11, 0)):collideConvex(cylinder(BASE_RADIUS - 0.02, 0.11, 16, 0))
for i, blocker in ipairs { { at(0.075, 0, 0.2), { 1.1, 0.1, 0.68 } }, { at(-0.53, 0, -0.16, 50), { 0.24, 0.1, 0.22 } }, { at(0, 0, 0.62), { 0.86, 0.03, 0.24 } },
                           { at(-0.24, 0, -0.3), { 0.11, 0.1, 0.3 } }, { tower.at:move(0.105, 0.22, -0.06), { 0.23, 0.44, 0.3 } },
                           { customs.at:move(-0.04, 0.17, -0.07), { 0.2, 0.34, 0.2 } }, { plan.stage.at:move(0, 0.1, 0), { 0.33, 0.2, 0.33 } } } do
  touch("waterBlockers_" .. i + 1, blocker[1], blocker[2])
end
touch("waterBlockers_9", at(-0.61, 0, 0.32), { 0.1, 0.04, 0.12 })

for _, house in ipairs { tower, plan.stage, customs, shrine } do scenery(egypt.house(house)) end
scenery {
  egypt.window(0.04, 0.07):at(tower.south:move(0.165, 0.3, 0)), egypt.frieze(0.44, 0.018):at(tower.south:move(0, 0.07, 0)),
  masonry(0.1, 0.26, 7, STONE):at(tower.south:move(-0.19, 0.26, 0)), masonry(0.14, 0.1, 5, STONE):at(tower.south:move(0.16, 0.17, 0)),
  egypt.window(0.04, 0.07):at(tower.north:move(-0.15, 0.3, 0)), masonry(0.14, 0.09, 5, STONE):at(tower.west:move(-0.15, 0.36, 0)),
  symbol("wave", 0.06):paint(TURQUOISE):at(shrine.east:move(0, 0.12, 0)), symbol("wave", 0.06):paint(TURQUOISE):at(shrine.west:move(0, 0.12, 0)),
  symbol("lotus", 0.09):paint(LAPIS):at(shrine.north:move(0, 0.12, 0)),
  egypt.window(0.04, 0.06):at(customs.north:move(0.125, 0.18, 0)), masonry(0.1, 0.2, 5, 0xE0A062):at(customs.north:move(-0.15, 0.16, 0)),
  paving(0.13, 0.13, STONE, 0.042):move(-0.25, QUAY - 0.003, -0.085), paving(0.34, 0.09, STONE, 0.042):move(-0.14, QUAY - 0.003, 0.495),
}

-- The market before the customs house, and the dovecote on its roof.
scenery(group {
  awning(0.3, 0.11, { LAPIS, PALE }):move(0, 0.23, 0), cylinder(0.004, 0.19, 6):row(2, 0.28, 0, 0):move(0, 0, -0.105):paint(DARK_WOOD),
  decal(rectangle(0.08, 0.14)):move(-0.07, 0.1, 0):paint(RECESS), egypt.portal(0.08, 0.14):move(-0.07, 0.03, 0),
  egypt.window(0.06, 0.05):move(0.08, 0.14, 0), block(0.1, 0.045, 0.05):move(0.07, 0, -0.05):paint(WOOD),
  each({ 0xF6B93A, 0x8CCB5A, 0x8E4A8C }, function(fruit, i) return dome(0.015, 8):move(0.006 + i * 0.032, 0.045, -0.05):paint(fruit) end),
}:at(customs.south))
do
  local holes = times(3, function(row)
    return decal(circle(0.007, 6)):turn(7, 0, 0):at(around(0.0665 - row * 0.0062, row * 30, 0.05 + row * 0.048)):radial(6):paint(RECESS)
  end)
  local dove = group { sphere(0.01, 6):scale(0.8, 0.8, 1.5):move(0, 0.008, 0), sphere(0.006, 6):move(0, 0.018, -0.01) }:paint(0xFFFFFF)
  scenery(group { lathe({ { 0.072, 0 }, { 0.04, 0.23 }, { 0.026, 0.27 }, { 0, 0.285 } }, 12):paint(PALE), holes,
                  torus(0.065, 0.005, 12, 4):move(0, 0.06, 0):paint(TURQUOISE), torus(0.043, 0.005, 12, 4):move(0, 0.22, 0):paint(TURQUOISE),
                  dove:move(0, 0.282, 0), dove:turn(0, 120, 0):move(-0.1, 0, 0.03) }:move(0.45, ROOF, 0.335))
end
for _, place in ipairs { at(-0.15, QUAY, -0.13), at(0.22, QUAY, -0.13), at(0.48, QUAY, -0.04), at(-0.66, QUAY, -0.15) } do
  scenery((cylinder(0.011, 0.03, 8):paint(DARK_WOOD) + torus(0.012, 0.003, 8, 4):move(0, 0.014, 0):paint(ROPE)):at(place))
end

-- Three cats sit in the open: on the cargo, on a hippopotamus, and in a boat on the bank.
scenery { crate(0.07):at(at(0.085, QUAY, -0.095, 8)), sack(0.055):move(0.16, QUAY, -0.075) }
cat("alien_1", { at = at(0.085, QUAY + 0.069, -0.095, 22), coat = "grey", view = { "cat1Zoom", "camCat1", pitch = 20, area = { 0.14, 0.14, 0.1 } } })
do
  local hippo, hide = at(-0.61, SURFACE, 0.33, 10), 0x9C8CB4
  local function blob(x, y, z) return sphere(1, 10):scale(x, y, z) end
  scenery(group {
    group { blob(0.055, 0.042, 0.075), blob(0.033, 0.032, 0.034):move(0, 0.008, -0.085), blob(0.036, 0.022, 0.03):move(0, 0.002, -0.122),
            sphere(0.008, 6):move(0.021, 0.034, -0.076):mirrored() }:paint(hide),
    sphere(0.008, 8):move(0.015, 0.033, -0.101):mirrored():paint(0xFFFFFF),
    (sphere(0.004, 6):move(0.016, 0.035, -0.107) + sphere(0.0045, 6):move(0.014, 0.019, -0.136)):mirrored():paint(gloss(RECESS)),
    river.ripple(arc(0.066, -20, 200, 8, { 0, 0.02 }), 0.004), river.ripple(arc(0.046, 180, 360, 6, { 0, -0.12 }), 0.004) }:at(hippo))
  cat("alien_2", { at = hippo:move(0, 0.037, 0):turn(0, 46, 0), coat = "white",
                   view = { "cat2Zoom", "camCat2", size = { 0.29, 0.22 }, yaw = -4, pitch = 22, area = { 0.13, 0.12, 0.13 } } })
end
scenery(river.skiff(0.24):at(at(0.1, BANK, 0.66, 8)))
cat("alien_3", { at = at(0.1, BANK + 0.02, 0.66, 188), coat = "ginger", view = { "cat3Zoom", "camCat3", size = { 0.26, 0.2 }, pitch = 20, area = { 0.14, 0.14, 0.12 } } })

scenery(rock(0.03):paint(CLAY):move(0.45, BANK, 0.53))
postcard("post_egypt8", { at = at(0.47, BANK, 0.557, -142):turn(20, 0, 0), view = { "cat11Zoom", "camCat11", at = at(0.47, BANK - 0.01, 0.557, -142), area = { 0.14, 0.15, 0.08 } } })

-- The shrine's pyramid tumbles into the river, and a paper boat is launched.
do
  local top, landing = shrine.at:move(0, 0.25, 0), vec(-0.21, -0.335, 0.02)
  node "dropPyra":place(top):dress(tiers({ { 0, 0.13 }, { 0.06, 0.052 } }, 0.003):paint(PALE) + egypt.capstone(0.052):scale(1, 0.7, 1):move(0, 0.06, 0))
    :animate { time = 1, sound = "mech/fall", pose = function(t)
      return at(landing.x * t ^ 0.7, 0.25 * t * (1 - t) + landing.y * ease.bounce(t), landing.z * t):turn(0, 30 * t, 375 * t), lerp(1, 0.8, t)
    end }
  touch("clickPyra", top:move(0, 0.05, 0), { 0.13, 0.12, 0.13 })
  plan.script.pyramidDrop = effect("splash", { at = top:move(landing), size = 0.13, fields = { startDelay = 0.68 } })

  local slip, launch = at(-0.07, QUAY, -0.125), vec(0, SURFACE - QUAY - 0.003, -0.14)
  node "dropShip":place(slip):animate { time = 0.7, sound = "mech/splash", pose = function(t)
    return at(0, 0.12 * t * (1 - t) + launch.y * t * t, launch.z * t):turn(0, -25 * t, 0)
  end }
  node "paperShip":place(slip):animate { turn = { 4, 0, 3 }, time = 1.6, ease = ease.swing }:dress(group {
    tiers({ { 0, 0.045, 0.012 }, { 0.02, 0.085, 0.032 } }, 0.02), tiers({ { 0.02, 0.045, 0.016 }, { 0.052, 0 } }, 0.01) }:paint(0xFFFCF2))
  touch("dropClickShip", slip:move(0, 0.03, -0.01), { 0.12, 0.11, 0.07 })
  plan.script.waterSplash = effect("splash", { at = slip:move(launch), size = 0.09, fields = { startDelay = 0.65 } })
end

-- What grows.
for _, palm in ipairs { { at(-0.39, BANK, 0.6, 200), 0.92 }, { at(0.63, BANK, 0.38, -20), 0.68 } } do
  local trunk, crown, top = egypt.palm(palm[2], 0.07)
  scenery(trunk:at(palm[1]))
  ornament("Palm", palm[1]:move(top), crown):sway({ 3, 5, 4 }, 4)
end
for _, reeds in ipairs { { -0.53, -0.42, 0.13 }, { -0.72, -0.03, 0.16 }, { -0.52, 0.51, 0.17 },
                         { 0.7, -0.04, 0.16 }, { -0.33, 0.67, 0.12 }, { 0.56, 0.48, 0.14 }, { -0.1, -0.72, 0.09 } } do
  ornament("Papyrus", at(reeds[1], reeds[2] > 0.4 and BANK or SURFACE, reeds[2]), river.papyrus(reeds[3])):sway({ 2, 0, 3 }, chance(3, 5))
end
for i, pad in ipairs { { -0.2, -0.62 }, { -0.25, -0.57 }, { -0.14, -0.7 }, { -0.38, -0.58 }, { -0.44, -0.57 }, { 0.04, -0.25 }, { 0.09, -0.29 },
                       { -0.7, 0.12 }, { 0.68, 0.17 }, { 0.7, 0.21 }, { 0.5, -0.52 }, { 0.55, -0.48 } } do
  scenery(river.lily(chance(0.02, 0.028), i % 3 == 1 and 0xFFB4D2 or nil):move(pad[1], SURFACE, pad[2]))
end
for _, place in ipairs { { -0.18, 0.62 }, { -0.06, 0.71 }, { 0.25, 0.68 }, { -0.36, 0.62 }, { 0.69, 0.3 } } do
  scenery(tuft(0.04):move(place[1], BANK, place[2]))
end

local function jar(x, y, z, options) return merged({ at = at(x, y, z) }, options) end
local TALL, BLUE = { kind = "amphora", height = 0.09 }, { paint = TURQUOISE, band = PALE }
pots {
  jar(-0.31, QUAY, -0.075, TALL), jar(-0.37, QUAY, -0.1, BLUE), jar(0.31, QUAY, -0.1, BLUE), jar(0.57, QUAY, 0.05, TALL),
  jar(0.17, QUAY, 0.43, TALL), jar(0.47, QUAY, 0.42, BLUE), jar(-0.37, QUAY, 0.45), jar(-0.14, BANK, 0.68, BLUE),
  jar(0.22, ROOF, 0.06, TALL), jar(0.24, ROOF, 0.34), jar(-0.315, LEDGE, -0.015, BLUE), jar(-0.315, LEDGE, 0.415),
}
