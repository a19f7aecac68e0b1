-- A corner of every land round the tower, each as the sea left it: Egypt's pyramid and obelisk in drifted sand,
-- Greek columns among fallen drums, a German house with a clock on its gable, a wind pump and a barn of the
-- West, a New York brick house with its air units and roof fan, a Tokyo grill stall, and a fountain basin.
local plan = require "plan"
local egypt = require "kit.themes.egypt"
local greece = require "kit.themes.greece"
local germany = require "kit.themes.germany"
local west = require "kit.themes.west"
local ny = require "kit.themes.ny"
local tokyo = require "kit.themes.tokyo"

plan.EGYPT = plan.corner(52, 0.5)
plan.GREECE = plan.corner(112, 0.5)
plan.GERMANY = plan.corner(172, 0.47)
plan.WEST = plan.corner(-128, 0.5)
plan.NY = plan.corner(-72, 0.49)
plan.TOKYO = plan.corner(-34, 0.5)
plan.POOL = plan.corner(28, 0.45)

-- Egypt: a small pyramid with an obelisk before it, a palm, and sand drifted against them.
scenery(egypt.pyramid(0.2):at(plan.EGYPT:move(0.02, 0, 0.07)))
scenery(egypt.obelisk(0.3, 0.04):at(plan.EGYPT:move(-0.12, 0, -0.03)))
scenery(egypt.wholePalm(0.3):at(plan.EGYPT:move(0.15, 0, -0.05)))
for i, drift in ipairs(nodes "Sand_List") do
  local places = { plan.EGYPT:move(-0.06, 0, -0.1), plan.EGYPT:move(0.1, 0, -0.12), plan.EGYPT:move(-0.16, 0, 0.08) }
  drift:place(places[i]):dress(egypt.drift(0.12, 0.03, 0.08))
end

-- Greece: three columns under a piece of their beam, and the drums and blocks that fell from them.
local TEMPLE = plan.GREECE:move(0, 0, 0.04)
for k = 1, 3 do
  local height = k == 2 and 0.26 or 0.22 + 0.02 * k
  scenery(greece.column(height, 0.018):at(TEMPLE:move((k - 2) * 0.075, 0, 0)))
end
scenery(box(0.1, 0.02, 0.04, 0.003):paint(plan.MARBLE):at(TEMPLE:move(-0.04, 0.24, 0)))
scenery(greece.stylobate(0.24, 0.09, 2):at(TEMPLE:move(0, 0, 0)))
for i, stone in ipairs(nodes "GreeceStone_List") do
  local spot = around(0.1 + 0.012 * (i % 5), 40 + 26 * i, 0)
  local isDrum = i % 3 ~= 0
  local shape = isDrum and cylinder(0.018, 0.03, 9):turn(90, 0, 0):move(0, 0.018, 0) or block(0.05, 0.024, 0.03, 0.004)
  stone:place((plan.GREECE * spot):turn(0, 37 * i, 0)):dress(shape:paint(i % 2 == 0 and plan.MARBLE or plan.VEINED))
end

-- Germany: a timbered house with a clock on its front gable, a front door and a cellar door.
local HOUSE = plan.GERMANY:move(0, 0, 0.06)
local houseW, houseH, houseD = 0.2, 0.24, 0.15
scenery(germany.house { at = HOUSE, size = { houseW, houseH, houseD }, storeys = 2, windows = { south = 2, west = 1, east = 1 }, flowers = true })
-- Clear of the stone footing and its masonry, which stand out of the wall.
local houseFront = HOUSE:move(0, 0, -houseD / 2 - 0.009)
node("brownDoor"):place(houseFront:move(-0.04, 0, 0)):dress(germany.door(0.045, 0.085))
node("brownDoor2"):place(houseFront:move(0.055, 0, 0)):dress(germany.door(0.035, 0.05, { arched = true }))
local CLOCK = houseFront:move(0, houseH + 0.05, -0.004)
node("clock"):place(CLOCK):dress(group {
  disc(0.034, 0.006, 20):paint(0xF6EEDC),
  ring(0.034, 0.04, 0.008, 20):paint(plan.GOLD),
  group(times(12, function(i) return box(0.003, 0.008, 0.002, 0):move(0, 0.027, -0.007):turn(0, 0, 30 * i) end)):paint(RECESS),
})
node("middleClock"):place(CLOCK:move(0, 0, -0.008)):dress(disc(0.004, 0.004, 8):paint(plan.GOLD))
node("strelice"):place(CLOCK:move(0, 0, -0.01)):dress(group {
  box(0.003, 0.022, 0.002, 0):move(0, 0.009, 0),
  box(0.004, 0.015, 0.002, 0):move(0, 0.006, -0.002):turn(0, 0, -120),
}:paint(RECESS)):animate { turn = { 0, 0, -360 }, time = 12 }

-- The West: a wind pump whose wheel turns, a small barn with a big door, rocks and a cactus.
local PUMP = plan.WEST:move(0.1, 0, 0.05)
local pumpTower, pumpWheel = west.windmill(0.4)
scenery(pumpTower:at(PUMP))
node("okretac"):place(PUMP:move(0, 0.4, -0.001)):dress(pumpWheel):animate { turn = { 0, 0, 360 }, time = 1 }
local BARN = plan.WEST:move(-0.08, 0, 0.05)
scenery(west.house { at = BARN, size = { 0.16, 0.14, 0.14 }, roof = "shingle", ridge = "z", windows = {} })
node("doorBig"):place(BARN:move(0, 0, -0.072)):dress(west.door(0.07, 0.1))
node("Stone_01"):place(plan.WEST:move(0.02, 0, -0.12)):dress(rock(0.04):paint(0xB08A66))
node("Stone_02"):place(plan.WEST:move(-0.15, 0, -0.08)):dress(rock(0.03):paint(0x9C7A5C))
scenery(west.saguaro(0.16, 2):at(plan.WEST:move(0.2, 0, -0.06)))

-- New York: a brick house with a pair of front doors, two air units on its wall and a fan on its roof.
local BRICKS = plan.NY:move(0, 0, 0.06)
local nyW, nyH, nyD = 0.18, 0.3, 0.15
scenery(ny.house { at = BRICKS, size = { nyW, nyH, nyD }, windows = { south = 2, west = 1, east = 1 }, cornice = true })
local nyFront = BRICKS:move(0, 0, -nyD / 2 - 0.002)
node("doorLeft"):place(nyFront:move(-0.0175, 0, 0)):dress(ny.door(0.035, 0.08, { stone = plan.VEINED }))
node("doorRight"):place(nyFront:move(0.0175, 0, 0)):dress(ny.door(0.035, 0.08, { stone = plan.VEINED }))
for i, unit in ipairs(nodes "klimaSmallList") do
  local wall = nyFront:move(i == 1 and -0.06 or 0.06, 0.18, -0.002)
  scenery(tokyo.airConditioner(0.05):at(wall))
  unit:place(wall:move(-0.007, 0.018, -0.019)):dress(group { box(0.02, 0.003, 0.002, 0), box(0.003, 0.02, 0.002, 0) }:paint(0x9AA4AA))
    :animate { turn = { 0, 0, 360 }, time = 1 }
end
local ROOF_FAN = BRICKS:move(0.03, nyH + 0.03, 0.02)
scenery(group { cylinder(0.026, 0.03, 12, 0.003):paint(0x8C969E), ring(0.026, 0.03, 0.004, 12):turn(90, 0, 0):move(0, 0.03, 0):paint(0x6E787E) }:at(BRICKS:move(0.03, nyH, 0.02)))
node("fanTop"):place(ROOF_FAN:move(0, 0.002, 0)):dress(group { box(0.044, 0.002, 0.008, 0), box(0.008, 0.002, 0.044, 0) }:paint(0x4C5660))
  :animate { turn = { 0, 360, 0 }, time = 1 }

-- Tokyo: a grill stall under a cloth, a lantern, and a skewer that turns over the coals.
local STALL = plan.TOKYO:move(0, 0, 0.04)
node("kokoRoto"):place(STALL):dress(group {
  block(0.16, 0.07, 0.07, 0.004):paint(tokyo.TIMBER),
  block(0.15, 0.012, 0.06, 0.002):move(0, 0.07, 0):paint(0x3A3038),
  decal(rectangle(0.13, 0.045), 0.0006):turn(90, 0, 0):move(0, 0.0825, 0):paint(glowing(0xF06A2A, 0xC8401A)),
  block(0.006, 0.16, 0.006, 0):move(-0.075, 0.07, 0.03):row(2, 0.15, 0, 0):paint(tokyo.TIMBER),
  block(0.18, 0.006, 0.09, 0.002):move(0, 0.23, 0.005):paint(tokyo.CLOTH[1]),
})
node("roster"):place(STALL:move(0, 0.1, 0)):dress(group {
  rod({ -0.065, 0, 0 }, { 0.065, 0, 0 }, 0.002, 4):paint(0x8C969E),
  group(times(4, function(i) return sphere(0.009, 6):scale(1.2, 1, 1):move(-0.045 + 0.03 * (i - 1), 0.006, 0) end)):paint(0xB0643A),
}):animate { turn = { 360, 0, 0 }, time = 1 }
node("hm"):place(STALL:move(0.05, 0.23, -0.045)):dress(tokyo.lantern(0.016))
scenery(group { block(0.04, 0.05, 0.04, 0.003):paint(0xC8A878), block(0.03, 0.03, 0.03, 0.003):move(0.045, 0, 0.01):paint(tokyo.WEATHERED) }
  :at(plan.TOKYO:move(0.13, 0, -0.04)))
-- A pipe by the stall that drips into a bucket.
local PIPE = plan.TOKYO:move(-0.13, 0, 0.02)
scenery(group { tokyo.pipe({ { 0, 0.0, 0.02 }, { 0, 0.14, 0.02 }, { 0, 0.14, -0.02 } }, 0.008, {}), west.bucket(0.018) }:at(PIPE))
node("leaks_1"):place(PIPE:move(0, 0.1, -0.02)):dress(sphere(0.004, 6):scale(1, 1.6, 1):paint(gloss(0x9FE0F0)))

-- The fountain basin before the gate, its water still.
local POOL = plan.POOL
scenery(group {
  cylinder(0.12, 0.04, 20, 0.004):paint(plan.VEINED),
  cylinder(0.02, 0.12, 10):paint(plan.MARBLE),
  dome(0.03, 10):scale(1, 0.5, 1):move(0, 0.12, 0):paint(plan.GOLD),
}:at(POOL))
node("Water_01"):place(POOL:move(0, 0.034, 0)):dress(disc(0.108, 0.004, 20):turn(90, 0, 0):paint(finish(0x4FB6C8, WATER)))

-- Sea grass round the yard.
for i, grass in ipairs(nodes "Grass_List") do
  grass:place(around(0.3 + 0.05 * (i % 3), 30 + 61 * i, 0)):dress(tuft(0.05, plan.KELP[i % 3 + 1]))
end
