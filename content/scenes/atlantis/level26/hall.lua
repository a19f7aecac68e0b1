-- The great hall: a domed marble house whose bronze door is held by two gold bolts. Its leaf has the outlines of
-- a sea horse and a trident; each treasure set in its outline draws one bolt, and the door swings in on the
-- fifth cat. A lamp beside the door lights at a tap; a window on the west side shows the statue's code, and the
-- ninth cat sits on the roof.
local atlantis, plan = require "kit.themes.atlantis", require "plan"

local DOOR_W, DOOR_H = 0.1, 0.14
local door = plan.onHall("south", 0, 0.016)
local ROOM_D = 0.11
plan.DOOR = door

local hall = atlantis.domedHouse { at = plan.HALL, size = { plan.HALL_W, plan.HALL_H, plan.HALL_D }, door = false,
                                   windows = { east = 1, north = 1 },
                                   hollows = { plan.room(DOOR_W + 0.004, DOOR_H + 0.004, ROOM_D):at(door:move(0, 0, -0.002)) } }
scenery(hall)
-- The door's marble frame, gold lintel and the steps before it.
scenery(group {
  border(rectangle(DOOR_W + 0.004, DOOR_H + 0.004), 0.012, 0.008):move(0, DOOR_H / 2, 0):paint(atlantis.MARBLE),
  box(DOOR_W + 0.04, 0.014, 0.016, 0.002):move(0, DOOR_H + 0.016, -0.004):paint(atlantis.GOLD),
  atlantis.mosaicPanel(DOOR_W + 0.02, 0.03):move(0, DOOR_H + 0.045, -0.0005),
}:at(door))
scenery(atlantis.steps(0.2, 0.016, 0.05, 2, atlantis.MARBLE):turn(0, 180, 0):at(door:move(0, -0.016, 0)))

-- The leaf hangs on its left edge and swings in. The outlines are recessed in it, trident on the left and sea
-- horse on the right, each under its bolt.
local hinge = door:move(-DOOR_W / 2, 0, 0.004)
local leaf = group {
  plate(DOOR_W - 0.003, DOOR_H - 0.002, 0.008, 0.004):move(DOOR_W / 2, DOOR_H / 2, 0):paint(atlantis.VERDIGRIS),
  decal(rectangle(DOOR_W - 0.02, 0.004), 0.0006):move(DOOR_W / 2, DOOR_H * 0.2, -0.008):row(2, 0, DOOR_H * 0.62, 0):paint(darker(atlantis.VERDIGRIS, 0.25)),
  sphere(0.0028, 6):move(0, 0, -0.008):row(4, 0.024, 0, 0):move(DOOR_W / 2, DOOR_H * 0.93, 0):paint(atlantis.GOLD),
}
local doorNode = node("bigDoor"):place(hinge):dress(leaf)
doorNode:animate { turn = { 0, -100, 0 }, time = 1.6, ease = ease.smooth, sound = "mech/doorStone" }

local SLOT_Y = DOOR_H * 0.52
local slotAt = { hinge:move(DOOR_W * 0.26, SLOT_Y, -0.0085), hinge:move(DOOR_W * 0.74, SLOT_Y, -0.0085) }
local TREASURE = 0.042
local shapes = { plan.tridentItem(TREASURE), plan.seaHorse(TREASURE) }
local outlines = {
  group { decal(rectangle(0.006, TREASURE * 0.9), 0.0004), decal(rectangle(TREASURE * 0.5, 0.006), 0.0004):move(0, TREASURE * 0.28, 0),
          decal(rectangle(0.005, TREASURE * 0.3), 0.0004):move(-TREASURE * 0.23, TREASURE * 0.36, 0):row(3, TREASURE * 0.23, 0, 0) },
  decal(plan.seaHorseOutline(TREASURE), 0.0004),
}
for i = 1, 2 do
  local at_ = slotAt[i]
  fix(group { outlines[i]:paint(atlantis.SHADE), ring(TREASURE * 0.54, TREASURE * 0.6, 0.002, 16):paint(atlantis.GOLD) }:at(at_), "bigDoor")
  touch(i == 1 and "insertItem1Slot" or "insertItem2Slot", at_, { 0.045, 0.06, 0.02 })
  -- The treasure shows in its outline as it is set, and sinks into it.
  local holder = node("emptyInsertItemDoor" .. i):place(at_:move(0, 0, -0.01))
  node("insertItemDoor" .. i .. "Insert"):place(at_:move(0, -TREASURE / 2, -0.01)):dress(shapes[i])
  holder:animate { move = { 0, 0, 0.0075 }, time = 0.6, ease = ease.smooth, sound = "mech/slide" }
end
-- The bolts: a gold bar over each outline reaching into the frame. Each draws back into the leaf.
local bolts = { bigDoorLOCK_L = { -1, slotAt[1] }, bigDoorLock_R = { 1, slotAt[2] } }
for name, bolt in pairs(bolts) do
  local side, at_ = bolt[1], bolt[2]
  node(name):place(at_:move(side * 0.012, TREASURE * 0.62, -0.002)):dress(group {
    box(0.05, 0.009, 0.008, 0.002):paint(metal(atlantis.GOLD)),
    cylinder(0.007, 0.008, 8):turn(-90, 0, 0):move(-side * 0.02, 0, -0.004):paint(metal(atlantis.BRONZE)),
  }):animate { move = { -side * 0.026, 0, 0 }, time = 0.6, ease = ease.smooth, sound = "mech/latch" }
end

-- Behind the door, the fifth cat in a small room with a mosaic floor.
fix(atlantis.mosaic(DOOR_W, ROOM_D - 0.01, { tile = 0.01 }):move(0, 0.0005, ROOM_D / 2):at(door))
cat("alien_5", { at = door:move(0, 0, 0.06), size = 0.9 })
view("cat5Zoom", "camCat5", { at = door:move(0, DOOR_H / 2, 0), size = { 0.2, 0.2 }, pitch = 8, area = { 0.18, 0.18, 0.06 } })

-- The lamps on either side of the door: the left one lights at a tap.
local function lamp(at_)
  return group {
    box(0.012, 0.03, 0.008, 0.002):move(0, 0.015, 0.004):paint(metal(atlantis.BRONZE)),
    rod({ 0, 0.02, 0 }, { 0, 0.03, -0.02 }, 0.002, 5):paint(metal(atlantis.BRONZE)),
    cylinder(0.011, 0.006, 8, 0.001):move(0, 0.03, -0.02):paint(metal(atlantis.GOLD)),
  }:at(at_)
end
local leftLamp = door:move(-0.085, 0.07, 0)
node("torch"):place(leftLamp:move(0, 0.03, -0.02)):hold(lamp(leftLamp)):collide({ 0.04, 0.07, 0.04 }, { 0, -0.01, 0 })
  :animate { turn = { 0, 0, 8 }, ease = ease.wobble, time = 0.8, sound = "mech/chime" }
node("fireDown"):place(leftLamp:move(0, 0.036, -0.02)):dress(sphere(0.011, 10):move(0, 0.009, 0):paint(glowing(0xFFF3B0, 0xFFE070)))
fix(group { lamp(door:move(0.085, 0.07, 0)), sphere(0.011, 10):move(0, 0.045, -0.02):at(door:move(0.085, 0.07, 0)):paint(0xC9D6D2) }, "pravaBaklja_1")

-- The window on the west side holds three tiles of the statue's code, in the dials' own signs.
local west = plan.onHall("west", 0.02, 0.07)
node("window_1"):place(west):dress(group {
  border(rectangle(0.075, 0.045, 0.004), 0.008, 0.007):paint(atlantis.MARBLE),
  decal(rectangle(0.075, 0.045, 0.004), 0.0006):paint(atlantis.SHADE),
  box(0.09, 0.008, 0.014, 0.002):move(0, -0.027, -0.004):paint(atlantis.GOLD),
})
local tiles = {}
for i, k in ipairs(plan.STATUE_CODE) do
  tiles[#tiles + 1] = group {
    plate(0.02, 0.02, 0.003, 0.002):paint(atlantis.CREAM),
    symbol(plan.STATUE_SIGNS[k + 1], 0.015, 0.0008):move(0, 0, -0.003):paint(atlantis.MOSAIC[1]),
  }:move((i - 2) * 0.023, 0, -0.001)
end
node("windowNumbers"):place(west):dress(group(tiles))
view("numbersZoom", "camNumbers", { at = west, size = { 0.14, 0.12 }, pitch = 6, area = { 0.14, 0.14, 0.05 } })

-- The ninth cat, on the hall's roof beside the dome.
cat("alien_9", { at = plan.HALL:move(-0.1, plan.HALL_H + 0.006, -0.07, -15), view = { "cat9Zoom", "camCat9", pitch = 22 }, size = 0.85 })
