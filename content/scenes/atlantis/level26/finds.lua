-- The postcards, the pots, the stone lid over the first postcard, the clam and the amphora that move at a tap,
-- the kelp that sways, and the coral, shells and stones of the sea floor.
local atlantis, plan = require "kit.themes.atlantis", require "plan"

-- The first postcard lies in a little stone box under a lid that tips off at a tap.
local BOX = plan.P(-0.02, 0, 0.64, 175)
scenery(group {
  block(0.085, 0.026, 0.012, 0.002):move(0, 0, -0.034):row(2, 0, 0, 0.068),
  block(0.012, 0.026, 0.056, 0.002):move(-0.0365, 0, 0):row(2, 0.073, 0, 0),
}:paint(atlantis.STONES[3]):at(BOX))
postcard("post_atlantis1", { at = BOX:move(0, 0.004, -0.02):turn(90, 0, 0), size = 0.8,
                             view = { "catPost1Zoom", "camPost1", pitch = 40, area = { 0.13, 0.1, 0.13 } } })
node("fallSmallBlock1"):place(BOX:move(0.047, 0.026, 0)):animate { turn = { 0, 0, -120 }, time = 0.9, ease = ease.bounce, sound = "mech/thud" }
node("smallBlock1"):place(BOX:move(0, 0.026, 0)):dress(block(0.098, 0.016, 0.086, 0.003):paint(atlantis.STONES[1])):collide({ 0.12, 0.05, 0.11 }, { 0, 0.015, 0 })
node("SmallBlock3"):place(BOX:move(-0.07, 0, 0.02)):dress(block(0.03, 0.022, 0.026, 0.003):paint(atlantis.STONES[1]))
node("SmallBlock4"):place(BOX:move(0.08, 0, -0.03, 20)):dress(block(0.026, 0.018, 0.03, 0.003):paint(atlantis.STONES[3]))

-- The other two, in sight from the orbit: against the hall's steps and on the dock's east end.
postcard("post_atlantis2", { at = plan.onHall("south", 0.115, 0):turn(-12, 0, 0), size = 0.8,
                             view = { "catPost2Zoom", "camPost2", pitch = 16, area = { 0.08, 0.07, 0.05 } } })
postcard("post_atlantis3", { at = plan.onDock("east", 0, 0.03):move(0, 0, -0.006):turn(-8, 0, 0), size = 0.8,
                             view = { "catPost3Zoom", "camPost3", pitch = 16, area = { 0.09, 0.07, 0.05 } } })

pots({ plan.P(0.16, 0, 0.66), plan.P(-0.72, 0, -0.26), plan.P(0.0, 0, -0.66) }, { kind = "amphora", height = 0.07, paint = atlantis.MOSAIC[3] })

-- The clam opens and shuts; the amphora rocks.
local CLAM = plan.P(-0.55, 0, -0.25, 60)
scenery(atlantis.shell(0.05, atlantis.CORAL[4]):at(CLAM))
node("ccc"):place(CLAM:move(0, 0.006, 0.018)):dress(atlantis.shell(0.05, atlantis.CORAL[1]):move(0, 0, -0.018)):collide({ 0.11, 0.08, 0.11 }, { 0, 0.02, -0.018 })
  :animate { turn = { 50, 0, 0 }, ease = ease.thereAndBack, time = 1.6, sound = "mech/creak" }
node("caca"):place(plan.P(-0.34, 0, -0.6, 30)):dress(atlantis.amphora(0.08)):collide({ 0.12, 0.12, 0.12 }, { 0, 0.05, 0 })
  :animate { turn = { 0, 0, 10 }, ease = ease.wobble, time = 1.2, sound = "mech/thud" }

-- The kelp that sways, round the base's rim.
local KELP = { Seaweed3_2 = { -0.19, -0.17, 0.26 }, Seaweed3_5 = { 0.15, 0.07, 0.3 }, Seaweed_an = { -0.1, 0.2, 0.26 },
               Seaweed_G_an = { 0.62, 0.15, 0.24 }, Seaweed_G_1an = { 0.24, -0.12, 0.22 }, Seaweed_G_7an = { -0.36, 0.22, 0.28 },
               Seaweed2_3an = { 0.2, 0.36, 0.3 } }
for name, place in pairs(KELP) do
  node(name):place(plan.P(place[1], 0, place[2], #name * 40)):dress(atlantis.kelp(place[3], { paint = atlantis.KELP[#name % 3 + 1], blades = 4 }))
    :animate { turn = { 0, 0, 6 }, ease = ease.swing, time = 6 }
end

-- Coral, shells, urchins and stones that stand on the floor, by name.
local function ringPlace(radius, bearing, yaw) return plan.P(0, 0, 0, bearing):move(0, 0, -radius):turn(0, yaw or 0, 0) end
local FLOOR = {
  { "Coral1_Bowl_List", function(i) return i % 2 == 1 and atlantis.brainCoral(0.03 + (i % 3) * 0.006, atlantis.CORAL[i % 4 + 1]) or nil end, 0.74, { 12, 66, 140, 232, 282, 345 } },
  { "Coral4_Branch_G1_List", function(i) return i % 2 == 1 and atlantis.branchingCoral(0.07 + (i % 3) * 0.01, atlantis.CORAL[2]) or nil end, 0.7, { 40, 120, 178, 262, 312 } },
  { "Coral3_G1_List", function() return atlantis.fanCoral(0.08, atlantis.CORAL[3]) end, 0.73, { 160, 0 } },
  { "Coral4_G3_List", function(i) return i % 2 == 0 and atlantis.branchingCoral(0.06, atlantis.CORAL[1]) or nil end, 0.75, { 5, 88, 190, 300 } },
  { "Stone_List", function(i) return i % 3 == 0 and atlantis.rocks(0.02, 2) or nil end, 0.76, times(23, function(i) return i * 15.6 + 3 end) },
}
for _, family in ipairs(FLOOR) do
  for i, member in ipairs(nodes(family[1])) do
    member:place(ringPlace(family[3], family[4][i], i * 47))
    local shape = family[2](i)
    if shape then member:dress(shape) end
  end
end
-- One fan grows on the hall's roof and one by the dock, out of every close-up's way.
node("Coral3_G1_2"):place(plan.P(0.1, plan.HALL_H + 0.006, 0.02, 30))
node("Coral3_G1_1"):place(plan.P(0.66, 0, -0.15, -60))
local SINGLES = {
  Echinus_shell = { 0.66, 58, atlantis.urchin(0.013) }, Echinus_shell_2 = { 0.68, 265, atlantis.urchin(0.012) },
  Shell4 = { 0.62, 150, atlantis.shell(0.035) }, Starfish_2 = { 0.6, 215, atlantis.starfish(0.045) },
  Starfish_2_1 = { 0.64, 320, atlantis.starfish(0.04, atlantis.CORAL[1]) }, Coral4_Branch_G3 = { 0.72, 75 },
  Coral4_G3 = { 0.74, 243, atlantis.branchingCoral(0.07) }, Coral3_G1 = { 0.72, 30, atlantis.fanCoral(0.09) },
  Coral44_G3_3 = { 0.73, 200 }, Coral4_Branch_G1_5 = { 0.7, 355 },
  CoralTussocks_2_tentacles061 = { 0.66, 100, atlantis.seaGrass(0.05, atlantis.KELP[2]) },
  CoralTussocks_2_tentacles062 = { 0.67, 290, atlantis.seaGrass(0.05, atlantis.KELP[1]) },
}
-- Those without a shape keep their places empty.
for name, place in pairs(SINGLES) do
  local single = node(name):place(ringPlace(place[1], place[2], place[2] * 3))
  if place[3] then single:dress(place[3]) end
end
