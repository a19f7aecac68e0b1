-- The garage on the yard's west side. Two buttons beside it wind its door up and down; once it is up, the truck
-- drives out, and a crank on its cab's east door winds the window down from the cat inside.
local plan = require "plan"
local ny = require "kit.themes.ny"
local garage = plan.garage
local DOOR_WIDTH, DOOR_HEIGHT = 0.17, 0.15

garage:carve(plan.room(DOOR_WIDTH, DOOR_HEIGHT, 0.3):at(garage.south))
scenery(ny.house { at = garage.at, size = garage.size, floors = 1, paint = ny.DARK_BRICK, windows = { west = 2 },
                   cornice = false, hollows = garage.hollows })
local doorAt = garage.south:move(0, 0, 0.01)
node("garageDoor"):place(doorAt):dress(group {
  block(DOOR_WIDTH, DOOR_HEIGHT, 0.006, 0.002):paint(0x9AA3AD),
  group(times(6, function(i) return box(DOOR_WIDTH - 0.006, 0.003, 0.002, 0):move(0, DOOR_HEIGHT * i / 7, -0.004) end)):paint(0x7D8690),
}):animate { move = { 0, DOOR_HEIGHT - 0.01, 0 }, time = 1, loop = "loop/slideMetal" }

-- The buttons on a post east of the door: the upper one winds the door up, the lower one down.
local postAt = garage.south:move(0.16, 0, -0.02)
scenery { block(0.03, 0.13, 0.02, 0.003):paint(ny.CAST_IRON):at(postAt), block(0.05, 0.07, 0.016, 0.004):paint(0xE4E0D6):at(postAt:move(0, 0.1, -0.01)) }
for i, name in ipairs { "doorBtn_1", "doorBtn_2" } do
  button(name, { at = postAt:move(0, 0.15 - 0.03 * (i - 1), -0.019), radius = 0.01, stays = true,
                 sign = symbol("triangle", 0.01):turn(0, 0, i == 1 and 0 or 180) })
end
-- A neon arrow over the door, pointing the trucks in.
scenery(ny.bladeSign(0.09, { motif = "arrow", colors = { ny.NEON[2], ny.NEON[4] } }):at(garage.south:move(-0.12, 0.19, 0)))
-- A billboard on the garage's roof, over the street.
scenery(ny.billboard(0.2, 0.09, { legs = 0.03, poster = "coffee" }):at(garage.at:move(0, garage.size[2], garage.size[3] / 2 - 0.03)))
view("cat13Zoom", "camCat13", { at = garage.south:move(0.05, 0.1, 0), size = { 0.3, 0.22 }, pitch = 12, area = { 0.3, 0.2, 0.1 } })

-- The truck, nose to the street. Its parts ride on it; the cab is hollow behind its east window.
local TRUCK = at(garage.at.position.x, 0, 0.07)
local OUT = 0.36
local BODY, CAB = ny.CAB, 0x2F6A4E
node("EmptyTruck"):place(TRUCK):animate { move = { 0, 0, -OUT }, time = 3, ease = ease.smooth, sound = "site/truck" }
local parts = {
  [1] = block(0.11, 0.016, 0.24, 0.003):move(0, 0.018, 0):paint(ny.CAST_IRON),
  [2] = block(0.11, 0.07, 0.14, 0.005):move(0, 0.034, 0.05):paint(BODY),
  [3] = block(0.112, 0.006, 0.08, 0.002):move(0, 0.034, -0.08):paint(CAB),
  [4] = block(0.114, 0.012, 0.01, 0.002):move(0, 0.022, -0.12):paint(metal(0xC9CDD2)),
  [5] = block(0.006, 0.06, 0.08, 0.002):move(-0.052, 0.04, -0.08):paint(CAB),
  [6] = block(0.11, 0.03, 0.004, 0.002):move(0, 0.04, -0.118):paint(ny.CAST_IRON),
  [7] = block(0.11, 0.006, 0.08, 0.002):move(0, 0.1, -0.08):paint(CAB),
  [8] = block(0.11, 0.06, 0.006, 0.002):move(0, 0.04, -0.043):paint(CAB),
  [10] = box(0.1, 0.028, 0.003, 0):move(0, 0.08, -0.119):paint(ny.PANE),
  [11] = sphere(0.006, 8):move(-0.04, 0.05, -0.12):paint(glowing(0xFFF2C0)),
  [12] = sphere(0.006, 8):move(0.04, 0.05, -0.12):paint(glowing(0xFFF2C0)),
}
for i, part in ipairs(nodes "truckStaticParts_List") do
  part:place(TRUCK)
  if parts[i] then part:dress(parts[i]) end
end
-- The cab's east door, with the window in it and the crank below.
local doorFace = TRUCK:move(0.055, 0, -0.08):turn(0, -90, 0)
node("truckStaticParts_9"):place(doorFace):dress(group {
  block(0.08, 0.032, 0.004, 0.002):move(0, 0.04, 0):paint(CAB),
  box(0.08, 0.006, 0.004, 0.001):move(0, 0.097, 0):paint(CAB),
})
node("windowTruck"):place(doorFace:move(0, 0.082, 0.001)):dress(box(0.07, 0.028, 0.002, 0):paint(ny.PANE))
  :animate { move = { 0, -0.028, 0 }, time = 1, loop = "loop/slideMetal" }
dial("polugicaProzor", { at = doorFace:move(0.02, 0.055, -0.003), speed = 1, radius = 0.012,
                         shape = group { disc(0.006, 0.004, 10), box(0.003, 0.014, 0.003, 0):move(0, 0.007, -0.002),
                                         cylinder(0.0025, 0.008, 6):turn(-90, 0, 0):move(0, 0.013, -0.004) }:paint(ACCENT) })
cat("alien_8", { at = TRUCK:move(0, 0.05, -0.08):turn(0, -90, 0), size = 0.75 })
for i, axle in ipairs(nodes "wheels_List") do
  local axleAt = TRUCK:move(0, 0.018, i == 1 and -0.08 or 0.08)
  axle:place(axleAt):dress(group { cylinder(0.018, 0.012, 12):turn(0, 0, 90):move(-0.062, 0, 0), cylinder(0.018, 0.012, 12):turn(0, 0, -90):move(0.062, 0, 0) }
    :paint(0x2B2B30)):animate()
end
local outAt = TRUCK:move(0, 0, -OUT)
view("cat14Zoom", "camCat14", { at = outAt:move(0.055, 0.07, -0.08):turn(0, -90, 0), size = { 0.16, 0.12 }, pitch = 10,
                               area = { 0.14, 0.12, 0.14 }, areaAt = outAt:move(0, 0.06, -0.06) })
