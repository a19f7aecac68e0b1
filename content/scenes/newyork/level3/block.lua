-- The block going up at the back of the yard: two floors of brick under a frame of girders. Its south front has
-- the disc with three sliders and their doorways; its west side the hatch with two nuts and the table of
-- helmets; its north side the loose brick, the key's little door and the lock of the back door.
local plan = require "plan"
local ny = require "kit.themes.ny"
local house = plan.block
local STEEL = metal(0x8B97A3)
local FLOOR = 0.17

-- The disc: a track across it points at one of three doorways round it; each slider has its doorway's sign.
local DISC = house.south:move(0.04, 0.13, -0.012)
local frameAt = DISC:move(0, -0.12, 0)
house:carve(plan.room(0.2, 0.24, 0.12):at(house.south:move(0.04, 0.0, 0)))
-- Hinged on its east side, so that it swings open away from the helmets' table.
node("doorLast"):place(frameAt:move(0.1, 0, 0)):dress(group {
  block(0.2, 0.24, 0.01, 0.004):move(-0.1, 0, 0.005):paint(0x5E6A78),
  ring(0.05, 0.056, 0.004, 32):move(-0.1, 0.12, 0):paint(STEEL),
}):animate { turn = { 0, -105, 0 }, time = 1.4, ease = ease.smooth, sound = "mech/doorMetal" }
local DOORWAY_R, TRACK = 0.075, { -0.03, 0, 0.03 }
local doorways = { { "empPathDoor_4", "pathDoors_1", 0, "triangle" }, { "empPathDoor_6", "pathDoors_3", 90, "square" },
                   { "empPathDoor_5", "pathDoors_2", -90, "disc" } }
for _, doorway in ipairs(doorways) do
  local point, leaf, angle, sign = table.unpack(doorway)
  local facing = DISC:turn(0, 0, angle)
  node(point):place(DISC:move(polar(DOORWAY_R, 90 + angle)):move(0, 0, -0.01))
  fix(group { box(0.024, 0.03, 0.004, 0.001):move(0, DOORWAY_R, 0):paint(ny.SHADE),
              disc(0.013, 0.002, 20):move(0.032, DOORWAY_R, -0.001):paint(ny.CAST_IRON),
              symbol(sign, 0.017):turn(0, 0, -angle):paint(0xF2EEE4):move(0.032, DOORWAY_R, -0.004) }:at(facing), "doorLast")
  node(leaf):place(facing:move(0, DOORWAY_R, -0.003)):dress(box(0.024, 0.03, 0.003, 0.001):paint(0x7D8690))
    :animate { move = { 0, 0.032, 0 }, time = 1, loop = "loop/slideMetal" }
end
node("centerRotator"):place(DISC):dress(group {
  disc(0.045, 0.008, 32):paint(ACCENT),
  grooves({ { vec(0, -0.045), vec(0, 0.045) } }, 0.009):move(0, 0, -0.008),
  symbol("arrow", 0.012):paint(ACCENT_MARK):move(0, 0.038, -0.009),
}):collideConvex(cylinder(0.047, 0.01, 16, 0):turn(-90, 0, 0)):animate { turn = { 0, 0, 360 }, time = 2, loop = "loop/turn" }
  :sound("Hotspot", "mech/detent")
local sliderSigns = { "disc", "square", "triangle" }
for i = 1, 3 do
  node("empPathDoor_" .. i):place(DISC:move(0, TRACK[i], -0.01))
  -- Slider 1 starts on point 3, 2 on 2 and 3 on 1.
  node("smallSliders_" .. i):place(DISC:move(0, TRACK[4 - i], -0.01)):dress(group {
    cylinder(0.011, 0.008, 14):turn(-90, 0, 0):paint(ACCENT),
    symbol(sliderSigns[i], 0.011):paint(ACCENT_MARK):move(0, 0, -0.009),
  }):collide(0.003)
end
cat("alien_10", { at = house.south:move(0.04, 0, 0.06):turn(0, 0, 0) })
view("cat15Zoom", "camCat15", { at = DISC, size = { 0.25, 0.25 }, pitch = 22, area = { 0.2, 0.24, 0.08 } })

-- The west side: a hatch held by two nuts, and a cat behind it.
local WEST = house.west
house:carve(plan.room(0.09, 0.09, 0.08):at(WEST:move(-0.05, 0.02, 0)))
local hatchAt = WEST:move(-0.095, 0.02, -0.004)
node("WrenchDoors"):place(hatchAt):dress(group { box(0.1, 0.1, 0.006, 0.002):move(0.045, 0.045, 0):paint(0x5E6A78),
                                                 box(0.09, 0.01, 0.004, 0):move(0.045, 0.08, -0.004):paint(STEEL) })
  :animate { turn = { 0, 110, 0 }, time = 1.2, ease = ease.smooth, sound = "mech/doorMetal" }
for i, name in ipairs { "useWrench_2", "useWrench_3" } do
  local nutAt = hatchAt:move(0.015 + 0.06 * (i - 1), 0.08, -0.006)
  node(name):place(nutAt):dress(cylinder(0.008, 0.006, 6):turn(-90, 0, 0):paint(STEEL)):collide(0.004)
    :animate { turn = { 0, 0, -720 }, move = { 0, 0, -0.01 }, time = 1, sound = "mech/latch" }
end
cat("alien_6", { at = WEST:move(-0.05, 0.02, 0.04) })
view("cat8Zoom", "camCat8", { at = WEST:move(-0.05, 0.07, 0), size = { 0.16, 0.14 }, pitch = 12, area = { 0.14, 0.12, 0.08 } })

-- The helmets on a table by the west side; the wrench lies under the third.
local TABLE = at(-0.2, 0, 0.14, 0)
scenery(group { block(0.16, 0.006, 0.07, 0.002):move(0, 0.05, 0),
                block(0.008, 0.05, 0.008, 0):row(2, 0.14, 0, 0):move(-0.07, 0, 0) }:paint(ny.CEDAR):at(TABLE))
node("Plane33"):place(TABLE:move(0, 0.056, 0))
for i, helmet in ipairs(nodes "yellowHat_List") do
  local spotAt = TABLE:move(-0.05 + 0.05 * (i - 1), 0.056, 0)
  node("yellowHatEmpty_" .. i):place(spotAt)
  helmet:place(spotAt):dress(group { dome(0.018, 14):paint(ACCENT), cylinder(0.022, 0.003, 14):paint(ACCENT) }):collide(0.003)
    :animate { move = { 0, 0.04, 0.01 }, turn = { -25, 0, 0 }, time = 0.6, ease = ease.settle, sound = "mech/lever" }
end
local wrench = group { box(0.006, 0.026, 0.003, 0):paint(metal(0x9AA3AD)), ring(0.004, 0.008, 0.003, 8):move(0, 0.016, 0):paint(metal(0x9AA3AD)) }
item("wrench", "itemWrench", { at = TABLE:move(0.05, 0.058, 0):turn(90, 0, 0), shape = wrench, icon = { 0, 0, 30 } })
view("cat7Zoom", "camCat7", { at = TABLE:move(0, 0.07, 0), size = { 0.18, 0.1 }, pitch = 30, area = { 0.18, 0.1, 0.1 } })

-- The north side: a loose brick, pushed in, opens a little door with the key behind it; the key opens the back
-- door beside it, where a cat waits.
local NORTH = house.north
house:carve(plan.room(0.04, 0.04, 0.05):at(NORTH:move(-0.12, 0.1, 0)))
node("moveInBrick"):place(NORTH:move(-0.06, 0.11, -0.008)):dress(box(0.036, 0.016, 0.02, 0.002):paint(ACCENT)):collide(0.004)
  :animate { move = { 0, 0, 0.016 }, time = 0.5, loop = "loop/slideWood" }
node("smallKeyDoor"):place(NORTH:move(-0.14, 0.1, -0.002)):dress(box(0.04, 0.04, 0.004, 0.001):move(0.02, 0.02, 0):paint(0x5E6A78))
  :animate { turn = { 0, 100, 0 }, time = 0.8, ease = ease.smooth, sound = "mech/doorMetal" }
local key = group { ring(0.004, 0.008, 0.003, 10), box(0.003, 0.024, 0.003, 0):move(0, -0.018, 0), box(0.007, 0.003, 0.003, 0):move(0.004, -0.027, 0) }
local KEY = metal(0xE9B43C)
node("Cube.179"):place(NORTH:move(-0.12, 0.1, 0.02))
item("keyPickup", "itemKey", { at = NORTH:move(-0.12, 0.12, 0.02), shape = key:paint(KEY), icon = { 0, 0, 0 } })
view("BrickZoom", "camBrick", { at = NORTH:move(-0.1, 0.12, 0), size = { 0.14, 0.1 }, pitch = 8, area = { 0.14, 0.1, 0.08 } })

house:carve(plan.room(0.09, 0.14, 0.08):at(NORTH:move(0.1, 0, 0)))
node("bucketAnim22.001"):place(NORTH:move(0.055, 0, -0.004))
node("doorKeyOpen"):place(NORTH:move(0.055, 0, -0.004)):dress(box(0.09, 0.14, 0.008, 0.002):move(0.045, 0.07, 0):paint(0x5E6A78))
  :animate { turn = { 0, 105, 0 }, time = 1.2, ease = ease.smooth, sound = "mech/doorMetal" }
cat("alien_9", { at = NORTH:move(0.1, 0, 0.04) })
local lockAt = NORTH:move(0.16, 0.08, -0.006)
node("locker"):place(lockAt):dress(group { box(0.02, 0.03, 0.006, 0.002):paint(STEEL),
                                           disc(0.0035, 0.001, 10):move(0, 0.004, -0.003):paint(ny.CAST_IRON),
                                           box(0.003, 0.008, 0.001, 0):move(0, -0.001, -0.0035):paint(ny.CAST_IRON) })
node("keyIsPlacedEmpt"):place(lockAt:move(0, 0, -0.03)):animate { move = { 0, 0, 0.026 }, time = 0.6, ease = ease.smooth }
node("keyPlaced"):place(lockAt:move(0, 0, -0.03)):dress(key:turn(-90, 0, 0):paint(ACCENT)):collide(0.006)
  :animate { turn = { 0, 0, 360 }, time = 1, sound = "mech/latch" }
touch("placeKeyHere", lockAt:move(0, 0, -0.01), { 0.05, 0.05, 0.03 })
view("cat16Zoom", "camCat16", { at = NORTH:move(0.11, 0.07, 0), size = { 0.16, 0.16 }, pitch = 8, area = { 0.14, 0.16, 0.08 } })

-- The brick floors last, now that their rooms are carved, and the girders over them.
scenery(ny.house { at = house.at, size = house.size, floors = 2, paint = ny.BRICK, windows = { south = 2, east = 2 },
                   cornice = false, parapet = 0.012, hollows = house.hollows })
scenery(ny.girders { size = { house.size[1], 0.32, house.size[3] }, floors = 2, open = { 1 } }:at(house.at:move(0, house.size[2], 0)))
-- A bundle of girders waiting on the frame's floor, and a concrete floor under the first storey of steel.
scenery(group { block(house.size[1] - 0.02, 0.008, house.size[3] - 0.02, 0.002):paint(ny.CONCRETE):move(0, 0.004, 0),
                ny.beam({ -0.14, 0.018, -0.04 }, { 0.1, 0.018, -0.03 }, 0.014):paint(ny.GIRDER),
                ny.beam({ -0.14, 0.018, -0.02 }, { 0.1, 0.018, -0.015 }, 0.014):paint(ny.GIRDER),
                ny.beam({ -0.13, 0.032, -0.03 }, { 0.09, 0.032, -0.022 }, 0.014):paint(ny.GIRDER) }:at(house.at:move(0, house.size[2] + 0.012, 0.04)))
