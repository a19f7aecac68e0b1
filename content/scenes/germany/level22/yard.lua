-- The yard round the smithy: the first cat on a bench, hens, a signpost, lanterns, a toppling barrel and a cart
-- wheel, the smith's sign, a bird on the ridge, the pots and two of the postcards.
local germany, plan = require "kit.themes.germany", require "plan"
local S, OAK, IRON = plan.S, germany.OAK, germany.IRON
local WOOD = lighter(OAK, 0.3)

-- A bench before the house, where the first cat sits in the sun.
local bench = at(-0.36, 0, -0.4, 15)
scenery(group { block(0.14, 0.006, 0.04):move(0, 0.035, 0):paint(WOOD), block(0.008, 0.035, 0.03):row(2, 0.11, 0, 0):paint(OAK) }:at(bench))
cat("alien_1", { at = bench:move(0.02, 0.041, 0), coat = "ginger", view = { "cat1Zoom", "camCat1" } })

-- The signpost by the road, its arms swaying.
local post = at(0.46, 0, -0.48, -30)
scenery(cylinder(0.007, 0.2, 6):paint(OAK):at(post))
for i, arm in ipairs(nodes "signPost_List") do
  local y, heading = 0.18 - 0.04 * (i - 1), (i % 2 == 0) and 180 or 0
  arm:place(post:move(0, y, 0):turn(0, heading + 20 * i, 0))
    :dress(extrude({ { 0, -0.01 }, { 0.06, -0.01 }, { 0.072, 0 }, { 0.06, 0.01 }, { 0, 0.01 } }, 0.004):move(0.006, 0, 0):paint(i == 2 and germany.SHUTTER or WOOD))
    :animate { turn = { 0, 8, 3 }, time = 3 + i * 0.4, ease = ease.swing, samples = 32 }
end

-- Lanterns on iron arms at the corners of the house, swaying a little.
local CORNER_X, CORNER_Y = plan.WIDTH / 2, plan.EAVES - 0.02
local corners = { S:move(-CORNER_X, CORNER_Y, 0), S:move(CORNER_X, CORNER_Y, 0), plan.N:move(-CORNER_X, CORNER_Y, 0), plan.N:move(CORNER_X, CORNER_Y, 0), plan.W:move(0, 0.2, 0), plan.N:move(-0.1, 0.24, 0) }
for i, lantern in ipairs(nodes "lantern_List") do
  local hook = corners[i]:move(0, 0, -0.04)
  trim(rod({ 0, 0, 0.04 }, { 0, 0, 0 }, 0.002, 4):paint(IRON):at(hook))
  lantern:place(hook):dress(group { block(0.016, 0.022, 0.016):move(0, -0.03, 0):paint(glowing(0xFFD27A)), cone(0.012, 0.008, 4):move(0, -0.008, 0):paint(IRON),
                                    rod({ 0, 0, 0 }, { 0, -0.008, 0 }, 0.001, 3):paint(IRON) })
    :animate { turn = { 0, 0, 10 }, time = 2.2, ease = ease.swing, samples = 32 }
end

-- The smith's sign over the doors, which a tap sets swinging.
local signAt = S:move(-0.2, 0.245, -0.06)
trim(rod({ 0, 0, 0.06 }, { 0, 0, 0 }, 0.0025, 4):paint(IRON):at(signAt))
local anvilSign = extrude(symmetric { { 0, 0.012 }, { -0.022, 0.012 }, { -0.016, 0 }, { -0.008, -0.012 }, { -0.014, -0.018 }, { 0, -0.018 } }, 0.002):paint(IRON)
node "shieldRot":place(signAt):dress { plate(0.06, 0.05, 0.004):move(0, -0.03, 0):paint(WOOD), anvilSign:move(0, -0.03, -0.004) }
  :animate { turn = { 30, 0, 0 }, time = 1.6, ease = ease.wobble, samples = 48, sound = "mech/creak" }
touch("clickoShildo", signAt:move(0, -0.03, 0), { 0.08, 0.07, 0.04 })

-- A barrel that topples off its stand, and a cart wheel that falls flat.
local stand = at(-0.5, 0, 0.5, 200)
scenery(block(0.09, 0.04, 0.09):paint(OAK):at(stand))
node "barrelDrop":place(stand:move(0, 0.04, 0)):dress(barrel(0.08, WOOD)):collide(0.02)
  :animate { time = 1, sound = "mech/thud", pose = function(t)
    local fall = ease.bounce(t)
    return at(0.07 * fall, -0.04 * math.max(0, t - 0.4) / 0.6, 0):turn(0, 0, -90 * fall)
  end }
local wheelAt = plan.W:move(-0.14, 0, -0.012)
local wheel = group { ring(0.04, 0.048, 0.008, 16):paint(OAK), times(6, function(i) return rod({ 0, 0, 0 }, polar(0.042, 60 * i), 0.003, 4) end), disc(0.008, 0.012, 8) }:paint(WOOD)
node "dropWheel":place(wheelAt:move(0, 0.048, 0):turn(-10, 0, 0)):dress(wheel):collide(0.02)
  :animate { time = 1, sound = "mech/thud", pose = function(t) return at(0, -0.044 * ease.bounce(t), -0.045 * ease.bounce(t)):turn(-80 * ease.bounce(t), 0, 0) end }

-- Hens peck about the yard, and hop when tapped.
local HEN = group { sphere(0.016, 8):scale(1.2, 1, 1):move(0, 0.016, 0):paint(0xF6F0E6), sphere(0.009, 8):move(-0.016, 0.03, 0):paint(0xF6F0E6),
                    cone(0.005, 0.008, 4):turn(0, 0, 90):move(-0.025, 0.03, 0):paint(0xF4B43C), box(0.004, 0.008, 0.003):move(-0.016, 0.04, 0):paint(0xD24A3A),
                    cone(0.008, 0.012, 4):turn(0, 0, -60):move(0.016, 0.022, 0):paint(0xE4DCCC) }
local henPlaces = { at(0.2, 0, -0.36, 40), at(0.28, 0, -0.44, 170), at(0.12, 0, -0.5, 300), at(0.3, 0, 0.55, 80), at(-0.02, 0, 0.62, 220) }
for i, hen in ipairs(nodes "kokors_List") do
  hen:place(henPlaces[i]):dress(HEN):animate { time = 0.6, ease = ease.thereAndBack, sound = "mech/creak", pose = function(t) return at(0, 0.03 * t, 0):turn(0, 40 * t, 0) end }
  touch("kokorsClick_" .. i, henPlaces[i]:move(0, 0.04, 0), { 0.1, 0.08, 0.1 })
end
view("cat11Zoom", "camCat11", { at = at(0.2, 0.03, -0.44, 0), size = { 0.24, 0.14 }, pitch = 24, area = { 0.22, 0.08, 0.2 } })

-- A bird sits on the west end of the ridge and flies off when tapped.
local perch = plan.house.at:move(-plan.WIDTH / 2 - 0.03, plan.RIDGE + 0.024, 0):turn(0, 90, 0)
node "chimneyKill":place(perch):dress(group { sphere(0.012, 8):scale(1.3, 1, 1), sphere(0.007, 6):move(-0.014, 0.008, 0), cone(0.003, 0.006, 4):turn(0, 0, 90):move(-0.022, 0.008, 0):paint(0xF4B43C) }:paint(0x3A3B44))
  :animate { time = 1.6, ease = ease.accelerate, sound = "mech/whoosh", pose = function(t) return at(-0.6 * t, 0.5 * t, 0.3 * t), 1 - 0.9 * t end }
touch("chimneyClick", perch, { 0.12, 0.12, 0.12 })

-- An archery target with an arrow in it.
local target = at(-0.12, 0, -0.64, 0)
scenery(group { cylinder(0.004, 0.12, 4):move(0, 0, 0.02):row(2, 0.05, 0, 0), disc(0.04, 0.01, 16):move(0, 0.1, 0):paint(0xF5EEDF), ring(0.012, 0.025, 0.011, 16):move(0, 0.1, 0):paint(0xA4473A) }:paint(OAK):at(target))
node "dropStrela":place(target:move(0.01, 0.105, -0.01)):dress(rod({ 0, 0, 0 }, { 0, 0, -0.05 }, 0.0015, 4):paint(WOOD)):animate()

-- The woodpile hides a postcard.
local pile = at(-0.6, 0, -0.28, 100)
view("cat10Zoom", "camCat10", { at = pile:move(0, 0.05, 0), size = { 0.26, 0.18 }, pitch = 14, areaAt = pile:move(-0.04, 0.04, 0.03), area = { 0.12, 0.08, 0.06 } })
postcard("post_germany10", { at = pile:move(0.085, 0.0, -0.03):turn(-20, 0, 0), size = 0.8,
                             view = { "cat31Zoom", "camCat31", at = pile:move(0.085, -0.02, -0.03), pitch = 20, areaAt = pile:move(0.085, 0.03, -0.05), area = { 0.12, 0.12, 0.06 } } })
scenery(barrel(0.09, WOOD):at(at(-0.4, 0, 0.62, 180)))

for i, yaw in ipairs { 24, 70, 118, 160, 208, 256, 320 } do
  node("Grass_" .. i):place(around(0.72, yaw)):dress { tuft(0.04, germany.GRASS), tuft(0.03, germany.GRASS):move(0.025, 0, 0.005) }:collide(0.01)
end

local function jar(x, z, options) return merged({ at = at(x, 0, z) }, options) end
pots({ jar(-0.45, -0.58, { kind = "amphora", height = 0.08 }), jar(0.05, -0.7), jar(0.66, -0.28, { kind = "bowl", height = 0.04 }),
       jar(0.68, 0.34), jar(0.2, 0.68, { kind = "amphora", height = 0.08 }), jar(-0.68, 0.02) }, { paint = 0xB0704A, band = germany.PLASTER })
