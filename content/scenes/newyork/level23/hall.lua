-- The eagle hall in the ground floor's back. A lamp post stands before its shutter: the lamp set in its head
-- and twisted winds the post up and the shutter with it. Inside, two sliders set on their marks raise the
-- pedestal of a bronze eagle and the picture of the eagle under it; put in order, the picture sinks and a crank
-- comes out, whose turn lowers the pedestal with a cat's statue in the eagle's place. Its two eyes open the two
-- little doors of the back wall: a cat behind one, the key of the balloon's lock behind the other.
local ny, plan = require "kit.themes.ny", require "plan"
local NORTH = plan.ground.north
local BRONZE = metal(0x5E8C6A)

local HALL_W, HALL_H, HALL_D, SILL = 0.44, 0.36, 0.24, 0.14
local hall = NORTH:move(0, SILL, 0)
plan.ground:carve(plan.room(HALL_W, HALL_H, HALL_D, 0xE8DCC4):at(hall))
node("pleaseWork_3"):place(hall)
node("interiorsEagles_2"):place(hall)
-- The hall's floor of black and white squares, and a limestone frame round its mouth.
local squares = {}
for i = 0, 7 do
  for j = 0, 3 do
    if (i + j) % 2 == 0 then squares[#squares + 1] = decal(rectangle(HALL_W / 8, HALL_D / 4)):move((i - 3.5) * HALL_W / 8, (j + 0.5) * HALL_D / 4, 0) end
  end
end
fix(group(squares):paint(ny.TAR):turn(90, 0, 0):at(hall:move(0, 0.0005, 0)), "empFloor1")
plan.fixGround(group {
  box(HALL_W + 0.04, 0.03, 0.012, 0.003):move(0, HALL_H, -0.006),
  box(0.02, HALL_H, 0.012, 0.003):move(-HALL_W / 2 - 0.01, 0, -0.006),
  box(0.02, HALL_H, 0.012, 0.003):move(HALL_W / 2 + 0.01, 0, -0.006),
  box(HALL_W + 0.04, 0.012, 0.02, 0.003):move(0, -0.012, -0.01),
}:paint(ny.LIMESTONE):at(hall))

-- The shutter, which rises into the wall over the hall as the lamp is turned.
node("openBottomScraper"):place(hall:move(0, 0, 0.006)):dress(group(times(9, function(i)
  return box(HALL_W, HALL_H / 9 - 0.002, 0.006, 0.002):move(0, (i - 0.5) * HALL_H / 9 - HALL_H / 18, 0)
end)):move(0, HALL_H / 18, 0):paint(ny.GIRDER)):animate { move = { 0, HALL_H - 0.01, 0 }, time = 2, loop = "loop/slideMetal" }

-- The lamp post before the shutter's east side. The lamp turns in its head about the post.
local POST = NORTH:move(-0.33, 0, -0.06)
node("pleaseWork_35"):place(POST)
plan.fixGround(group { cylinder(0.012, 0.03, 12):paint(ny.CAST_IRON), cylinder(0.006, 0.16, 10):paint(ny.CAST_IRON) }:at(POST))
node("goTopGlass"):place(POST:move(0, 0.16, 0)):dress(group {
  cylinder(0.0045, 0.09, 8):move(0, -0.09, 0):paint(ny.IRON_GREEN),
  cylinder(0.014, 0.006, 12):paint(ny.IRON_GREEN),
}):animate { move = { 0, 0.08, 0 }, time = 2 }
local lamp = group {
  cylinder(0.011, 0.004, 10):paint(ny.CAST_IRON),
  cylinder(0.009, 0.024, 8, 0.001):move(0, 0.004, 0):paint(glass(0xFFE3A0)),
  cone(0.013, 0.012, 8, 0.002):move(0, 0.028, 0):paint(ny.CAST_IRON),
  box(0.026, 0.003, 0.003, 0):move(0, 0.034, 0):paint(ny.CAST_IRON),
}
node("lampPlaced"):place(POST:move(0, 0.166, 0)):dress(lamp + box(0.004, 0.02, 0.004, 0):move(0.013, 0.026, 0):paint(ACCENT))
  :collide(0.008):animate { turn = { 0, -360, 0 }, time = 2, loop = "loop/turn" }
touch("placeLamp", POST:move(0, 0.18, 0), { 0.05, 0.05, 0.05 })
-- Round arrows on the post's foot: the lamp is turned, not pressed.
fix(turnArrow(0.02, 30, 300, 0.003):paint(plan.INK):turn(90, 0, 0):at(POST:move(0, 0.031, 0)), "empFloor1")
view("cat8Zoom", "camCat8", { at = POST:move(0.09, 0.2, 0), size = { 0.3, 0.3 }, pitch = 14, area = { 0.08, 0.24, 0.08 }, areaAt = POST:move(0, 0.12, 0) })

-- The pedestal in the hall's middle: the eagle on its top, its picture on its front, below the floor until the
-- sliders raise it.
local PEDESTAL = hall:move(0, 0, 0.13)
local RISE = 0.13
local TOP = 0.03
node("eagleRiser"):place(PEDESTAL):dress(block(0.1, 0.2, 0.08, 0.003):move(0, TOP - 0.2, 0):paint(ny.LIMESTONE))
  :animate { move = { 0, RISE, 0 }, time = 1.6, ease = ease.smooth, sound = "mech/rise" }
local function eagle()
  local wing = extrude({ { 0, 0 }, { 0.05, 0.03 }, { 0.045, 0.006 }, { 0.03, -0.012 } }, 0.006):move(0.006, 0.03, 0.003)
  return group {
    sphere(0.017, 10):scale(1, 1.4, 0.9):move(0, 0.03, 0), sphere(0.011, 10):move(0, 0.062, -0.004),
    cone(0.004, 0.012, 6):turn(-90, 0, 0):move(0, 0.06, -0.014):paint(0xE9B43C), wing, wing:mirrored(),
    cone(0.012, 0.02, 6, 0.004):turn(180, 0, 0):move(0, 0.018, 0.004),
  }
end
node("liveEagle"):place(PEDESTAL:move(0, TOP, 0)):dress(eagle():paint(BRONZE))
local BOARD_AT = PEDESTAL:move(0, TOP - 0.08, -0.041)
node("solvedEagleGo"):place(BOARD_AT):dress(plate(0.07, 0.1, 0.004, 0.004):move(0, 0, 0.002):paint(ny.CAST_IRON))
  :animate { move = { 0, 0, 0.05 }, time = 1, ease = ease.smooth, sound = "mech/slide" }

-- The eagle in six tiles: the wing's two lower tiles are alike, and may take each other's place.
local CELL = 0.03
local function layer(shape, paint, n) return shape:move(0, 0, -0.0004 * n):paint(paint) end
local feathers = group(times(3, function(k) return decal(rectangle(0.024, 0.002)):move(-0.015, (k - 2) * 0.008, 0) end))
local eaglePicture = group {
  layer(decal(rectangle(0.026, 0.075)):move(-0.015, -0.0075, 0), 0x7A4A2A, 1),
  layer(decal { { -0.028, 0.03 }, { -0.002, 0.03 }, { -0.028, 0.044 } }, 0x7A4A2A, 1),
  layer(feathers, 0xE8C07A, 2), layer(feathers:move(0, -CELL, 0), 0xE8C07A, 2),
  layer(decal(circle(0.008, 12)):move(0.012, 0.032, 0), 0xFFFCF2, 1),
  layer(decal { { 0.019, 0.036 }, { 0.028, 0.03 }, { 0.019, 0.027 } }, 0xF2B32E, 2),
  layer(decal(circle(0.0018, 6)):move(0.014, 0.034, 0), ny.TAR, 2),
  layer(decal(ellipse(0.024, 0.04, 14)):move(0.01, -0.004, 0), 0x7A4A2A, 1),
  layer(symbol("star", 0.01):move(0.011, -0.004, 0), 0xFFFCF2, 2),
  layer(decal(trapezium(0.012, 0.022, 0.014)):move(0.01, -0.032, 0), 0x7A4A2A, 1),
  layer(decal(rectangle(0.003, 0.006)):move(0.006, -0.041, 0), 0xF2B32E, 2),
  layer(decal(rectangle(0.003, 0.006)):move(0.014, -0.041, 0), 0xF2B32E, 2),
}
tiles("eagleSwap_List", { at = BOARD_AT:move(0, 0, -0.004), columns = 2, rows = 3, spacing = CELL, picture = eaglePicture, paint = 0xBFE3F0 })
-- The eagle whole, on a banner high on the back wall over the pedestal, where the tiles' picture can be read.
local BANNER = hall:move(0, 0.29, HALL_D - 0.002)
fix(group {
  plate(0.076, 0.106, 0.004, 0.002):paint(ny.LIMESTONE),
  decal(rectangle(0.06, 0.09)):move(0, 0, -0.0042):paint(0xBFE3F0),
  eaglePicture:move(0, 0, -0.0044),
}:at(BANNER), "empFloor1")

-- The crank that comes out of the pedestal once the picture has sunk, and the statue of the cat.
node("comeLever"):place(BOARD_AT:move(0, 0, 0.046)):animate { move = { 0, 0, -0.05 }, time = 0.8, ease = ease.smooth, sound = "mech/slide" }
node("Cube.099"):place(BOARD_AT)
node("leverPlaced"):place(BOARD_AT:move(0, 0, 0.038)):dress(group {
  disc(0.012, 0.006, 14):paint(ACCENT), box(0.008, 0.032, 0.006, 0.002):move(0, 0.016, -0.004):paint(ACCENT),
  cylinder(0.005, 0.012, 8):turn(-90, 0, 0):move(0, 0.03, -0.007):paint(ACCENT_MARK),
}):collide(0.006):animate { turn = { 0, 0, 180 }, time = 0.8, loop = "loop/turn" }
local statue = group {
  sphere(0.02, 12):scale(1, 1.1, 0.9):move(0, 0.022, 0), sphere(0.016, 12):move(0, 0.052, -0.004),
  cone(0.006, 0.012, 4):move(-0.009, 0.062, -0.004), cone(0.006, 0.012, 4):move(0.009, 0.062, -0.004),
  rod({ 0.014, 0.008, 0.01 }, { 0.02, 0.04, 0.02 }, 0.004, 6),
}
node("catStatue"):place(PEDESTAL:move(0, TOP, 0)):dress(statue:paint(ny.LIMESTONE))
local EYES = PEDESTAL:move(0, TOP + 0.054, -0.019)
for i, x in ipairs { -0.006, 0.006 } do
  fix(decal(circle(0.003, 8)):paint(ny.TAR):at(EYES:move(x, 0, 0.001)), "catStatue")
  touch("placeEye" .. i, EYES:move(x, 0, 0), { 0.02, 0.02, 0.02 })
  node("eye" .. i .. "Placed"):place(EYES:move(x, 0, -0.001)):dress(plan.catsEye(0.0034))
end
view("cat12Zoom", "camCat12", { at = PEDESTAL:move(0, 0.17, -0.04), size = { 0.2, 0.33 }, pitch = 6, area = { 0.14, 0.18, 0.1 }, areaAt = PEDESTAL:move(0, 0.1, -0.04) })

-- The two sliders on the back wall. Each groove has nine notches, and a paw marks the one it must stand on.
local BACK = hall:move(0, 0, HALL_D - 0.002)
local TRAVEL = 0.14
local function hallSlider(name, x, notch, area, camera)
  local from = BACK:move(x, 0.18, 0)
  slider(name, { at = from, travel = { 0, TRAVEL }, stops = 9, radius = 0.012, on = "empFloor1" })
  fix(goalMark(0.009):at(from:move(0.026 * (x < 0 and -1 or 1), TRAVEL * notch / 8, 0)), "empFloor1")
  view(area, camera, { at = from:move(0, TRAVEL / 2, 0), size = { 0.12, 0.2 }, pitch = 4, area = { 0.1, 0.18, 0.06 } })
end
hallSlider("slido1", -0.15, 3, "cat11Zoom", "camCat11")
hallSlider("slido2", 0.15, 7, "cat10Zoom", "camCat10")

-- The two little doors under the sliders.
for i, x in ipairs { -0.15, 0.15 } do
  local foot = BACK:move(x, 0, 0)
  plan.ground:carve(plan.room(0.07, 0.08, 0.07):at(foot))
  node("catDoor" .. i):place(foot:move(-0.035, 0, -0.003)):dress(group {
    box(0.07, 0.08, 0.005, 0.002):move(0.035, 0.04, 0):paint(BRONZE),
    symbol("eye", 0.02):move(0.035, 0.045, -0.003):paint(ny.LIMESTONE),
  }):animate { turn = { 0, 105, 0 }, time = 1, ease = ease.smooth, sound = "mech/doorMetal" }
end
node("interiorsEagles_3"):place(BACK)
cat("alien_4", { at = BACK:move(-0.15, 0, 0.04), size = 0.85 })
spot("cat15Zoom", "camCat15", { at = BACK:move(-0.15, 0, 0.01), pitch = 8 })
node("interiorsEagles_8"):place(BACK:move(0.15, 0, 0.04))
node("Cube.179"):place(BACK:move(0.15, 0, 0.04))
local key = group { ring(0.004, 0.008, 0.003, 10), box(0.003, 0.024, 0.003, 0):move(0, -0.018, 0), box(0.007, 0.003, 0.003, 0):move(0.004, -0.027, 0) }
plan.keyShape = key
item("keyPickup", "itemDoorKey", { at = BACK:move(0.15, 0.03, 0.04):turn(0, 0, 90), shape = key:paint(metal(0xC9CDD2)), icon = { 0, 0, 30 } })
spot("cat16Zoom", "camCat16", { at = BACK:move(0.15, 0, 0.01), pitch = 8 })

-- The eyes lie in the lamp post's view and on the east side's fire escape; the lamp in the shop window.
local eyeShape = group { plan.catsEye(0.006), ring(0.006, 0.008, 0.002, 12):paint(ny.LIMESTONE) }
plan.eyeShape = eyeShape
local sill = NORTH:move(-0.33, 0.3, -0.01)
plan.fixGround(box(0.08, 0.01, 0.03, 0.002):move(0, 0, -0.01):paint(ny.LIMESTONE):at(sill))
item("eye1Pickup", "itemEye1", { at = sill:move(0, 0.011, -0.012), shape = eyeShape })
spot("cat13Zoom", "camCat13", { at = sill:move(0, 0, -0.012), pitch = 12 })
plan.lampShape = lamp
