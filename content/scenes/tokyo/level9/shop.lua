-- The corner shop: its double door beside a keypad of eleven keys under a display of four digits, the room
-- behind the door, a shutter that rolls up at a tap and a hatch that a hidden button opens, and a cat on the roof.
local tokyo, plan = require "kit.themes.tokyo", require "plan"

local STOREY = plan.SHOP_H / 2
local DOOR_X, DOOR_W, DOOR_H = -plan.SHOP_W * 0.22, 0.1, 0.17
local ROOM_D = 0.14
local front = plan.onShop("south", 0, 0)
local doorway = front:move(DOOR_X, 0, 0)
scenery(tokyo.shopHouse {
  at = plan.SHOP, size = { plan.SHOP_W, plan.SHOP_H, plan.SHOP_D }, floors = 2, shop = false, door = DOOR_X,
  windows = { south = 2, north = 1 }, eaves = { "south" },
  hollows = { plan.room(DOOR_W, DOOR_H, ROOM_D + 0.002):at(doorway:move(0, 0, -0.002)),
              plan.room(0.07, 0.06, 0.03):at(plan.onShop("west", 0.08, 0.21):move(0, 0, -0.002)) },
})

-- The room behind the door, lit, with its shelves; the second cat waits in it.
fix(group {
  block(DOOR_W - 0.004, 0.004, 0.03, 0):move(0, 0.1, ROOM_D - 0.016),
  block(DOOR_W - 0.004, 0.004, 0.03, 0):move(0, 0.05, ROOM_D - 0.016),
}:paint(tokyo.WEATHERED):at(doorway), "interiorRoom")
node("interiorRoom"):place(doorway)
-- The shop's stock on the shelves: bottles of brown and green glass, and boxes of goods.
local function bottles(glass)
  local one = group { cylinder(0.0052, 0.02, 8), cylinder(0.0024, 0.008, 6):move(0, 0.02, 0) }:paint(glass)
  return group { one:move(-0.006, 0, 0), one:move(0.006, 0, 0.002) }
end
local boxes = group { block(0.02, 0.012, 0.014, 0.001):paint(tokyo.PAPER), block(0.015, 0.01, 0.012, 0.001):move(0.001, 0.012, 0):paint(0xC9B48E) }
local STOCK = { bottles(0x6B4A32), boxes, boxes, bottles(0x4E7A5C) }
for i, name in ipairs { "stuffInside_1", "stuffInside_2", "stuffInside_3", "stuffInside_4" } do
  local x, y = (i % 2 == 1 and -0.025 or 0.022), i <= 2 and 0.054 or 0.104
  node(name):place(doorway:move(x, y, ROOM_D - 0.018)):dress(STOCK[i])
end
cat("alien_2", { at = doorway:move(0, 0.002, ROOM_D * 0.5) })

-- The double door: two leaves of lacquered timber that swing out from their hinges.
local leaf = function(sign)
  return group {
    block(DOOR_W / 2 - 0.002, DOOR_H - 0.002, 0.008, 0.002):paint(tokyo.LACQUER),
    plate(DOOR_W / 2 - 0.018, 0.05, 0.002, 0.002):move(0, 0.11, -0.004):paint(tokyo.PAPER),
    sphere(0.0035):move(-sign * (DOOR_W / 2 - 0.012), 0.08, -0.006):paint(BRASS),
  }:move(sign * DOOR_W / 4, 0, 0)
end
door("door1", { at = doorway:move(-DOOR_W / 2, 0, 0.004), shape = leaf(1), turn = { 0, 100, 0 }, sound = "mech/doorWood" })
door("door2", { at = doorway:move(DOOR_W / 2, 0, 0.004), shape = leaf(-1), turn = { 0, -100, 0 }, sound = "mech/doorWood" })
fix(doorFrame(DOOR_W, DOOR_H, { paint = tokyo.TIMBER }):at(doorway), trimmings())
view("numbers2Zoom", "camNumbers2", { at = doorway:move(0, DOOR_H / 2, 0), size = { 0.14, 0.2 }, pitch = 8,
                                      area = { 0.11, 0.18, 0.03 } })

-- East of the keypad the shop's own front: lit sliding doors under a noren, a lantern either side hung out
-- clear of the eave.
local shopDoor = front:move(0.125, 0, 0)
fix(tokyo.slidingDoors(0.1, 0.13, { lit = true }):at(shopDoor), trimmings())
scenery(tokyo.noren(0.1, 0.045, { paint = tokyo.CLOTH[1] }):at(shopDoor:move(0, 0.15, 0)))
for _, x in ipairs { -0.066, 0.066 } do
  scenery(tokyo.lantern(0.013, { tall = true, paint = tokyo.PERSIMMON }):at(shopDoor:move(x, 0.16, -0.04)))
end

-- The keypad: 1 to 9 row by row, then 0 and the clear key; over it a display of four digits and their lamps.
local keypad = front:move(0, 0.068, 0)
local KEY = 0.018
fix(plan.panel(3 * KEY + 0.012, 4 * KEY + 0.012, tokyo.STEEL):at(keypad), trimmings())
local keyPlaces = grid(3, 4, KEY)
local keySigns = { "1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "cross" }
for i, key in ipairs(nodes "numberpad_List") do
  local sign = symbol(keySigns[i], 0.0075)
  if keySigns[i] == "cross" then sign = sign:turn(0, 0, 45) end
  key:place(keypad:move(keyPlaces[i <= 9 and i or i + 1]):move(0, 0, -0.006)):dress(knob(0.007, sign):paint(ACCENT))
    :collide(0.001):animate { move = { 0, 0, 0.003 }, time = 0.15, ease = ease.thereAndBack, sound = "mech/button" }
end
local display = front:move(0, 0.136, 0)
fix(plan.panel(0.09, 0.038, 0x2A2630):at(display), trimmings())
plan.DIGIT_W, plan.DIGIT_H, plan.BAR = 0.012, 0.022, 0.002
plan.SEGMENTS = {
  { -plan.DIGIT_W / 2, plan.DIGIT_H / 4, true }, { -plan.DIGIT_W / 4, plan.DIGIT_H / 2 }, { plan.DIGIT_W / 4, plan.DIGIT_H / 2 },
  { plan.DIGIT_W / 2, plan.DIGIT_H / 4, true }, { -plan.DIGIT_W / 4, 0 }, { plan.DIGIT_W / 4, 0 },
  { -plan.DIGIT_W / 2, -plan.DIGIT_H / 4, true }, { -plan.DIGIT_W / 4, -plan.DIGIT_H / 2 }, { plan.DIGIT_W / 4, -plan.DIGIT_H / 2 },
  { plan.DIGIT_W / 2, -plan.DIGIT_H / 4, true },
}
function plan.segment(s)
  local x, y, upright = table.unpack(plan.SEGMENTS[s])
  local shape = upright and box(plan.BAR, plan.DIGIT_H / 2 - plan.BAR, 0.0012, 0) or box(plan.DIGIT_W / 2 - plan.BAR / 2, plan.BAR, 0.0012, 0)
  return shape:move(x, y, 0)
end
local lit = tokyo.neonPaint(tokyo.NEON[2])
for place = 1, 4 do
  local digitAt = display:move((place - 2.5) * 0.019, 0.004, -0.007)
  for s, member in ipairs(nodes("letter" .. place .. "_List")) do member:place(digitAt):dress(plan.segment(s):paint(lit)) end
  node("okAnswer_" .. place):place(display:move((place - 2.5) * 0.019 - 0.003, -0.014, -0.007))
    :dress(disc(0.0024, 0.0015, 10):turn(90, 0, 0):paint(tokyo.neonPaint(tokyo.NEON[4])))
  node("wrongNumbers_" .. place):place(display:move((place - 2.5) * 0.019 + 0.003, -0.014, -0.007))
    :dress(box(0.004, 0.004, 0.0015, 0):turn(0, 0, 45):paint(tokyo.neonPaint(tokyo.PERSIMMON)))
end
view("numbersZoom", "camNumbers", { at = front:move(0, 0.1, 0), size = { 0.1, 0.13 }, pitch = 4, area = { 0.11, 0.15, 0.03 } })

-- The west side: a storeroom's roll shutter that rolls up and down again at a tap, and high under the eave a
-- hatch that a button behind the drain pipe opens on a postcard.
local west = plan.onShop("west", 0, 0)
local shutterAt = west:move(-0.07, 0.15, 0)
fix(group { block(0.08, 0.012, 0.016, 0.002):paint(0xA8ADB4), block(0.006, 0.15, 0.01, 0.001):move(-0.041, -0.15, 0):row(2, 0.082, 0, 0):paint(0x9AA0A8) }
  :at(shutterAt), trimmings())
local slats = {}
for k = 1, 10 do slats[k] = box(0.076, 0.013, 0.004, 0.001):move(0, -0.0075 - 0.015 * (k - 1), -0.004) end
node("doorUpDown"):place(shutterAt):dress(group(slats):paint(0xC4C8CE))
  :animate { scale = { 1, 0.08, 1 }, time = 2, ease = ease.thereAndBack, loop = "loop/slideWood" }
touch("doorClick", shutterAt:move(0, -0.075, -0.01), { 0.08, 0.15, 0.01 })

local hatchAt = west:move(0.08, 0.27, 0)
-- The postcard stands on the floor of the hole behind the hatch, leaning on its back.
postcard("post_tokyo4", { at = hatchAt:move(0, -0.058, 0.012):turn(-10, 0, 0), size = 0.9 })
door("secretDoor", { at = hatchAt:move(-0.035, 0, -0.004), shape = plate(0.07, 0.06, 0.004, 0.002):move(0.035, -0.03, 0):paint(tokyo.TIMBER),
                     turn = { 0, 110, 0 }, sound = "mech/doorWood" })
button("secretButton", { at = west:move(0.13, 0.1, -0.004), radius = 0.008, stays = true })
view("cat3Zoom", "camCat3", { at = west:move(0.09, 0.2, 0), size = { 0.16, 0.24 }, area = { 0.11, 0.2, 0.03 } })

-- The first cat sits on the ridge of the shop's roof.
local ridge = plan.SHOP:move(-0.08, plan.SHOP_H + 0.06, 0)
cat("alien_1", { at = ridge })
spot("cat1Zoom", "camCat1", { at = ridge, pitch = 22 })
