-- The upper floor's roof and its other sides: the telescope on the roof, which a coin lights and which, aimed at
-- the target on the radio mast, calls the balloon with two cats in its basket; the air conditioners on the east
-- side, with the telescope's coin; and on the north side the track with its turntable.
local ny, plan = require "kit.themes.ny", require "plan"
local ROOF = at(0, plan.ROOF, 0)

-- The telescope turns on its stand about the upright and tilts about its own right. At rest it looks down the
-- street; the target is where it looks with the turn at 0.49 and the tilt at 0.44.
local TURN_PER_UNIT, TILT_AT_REST, TILT_PER_UNIT = -360, 50, -100
local AIM_TURN, AIM_TILT = 0.49, 0.44
local STAND = ROOF:move(-0.24, 0, -0.13):turn(0, -3.6, 0)
local PIVOT_H = 0.085
local TARGET_DISTANCE = 0.34
node("livermorer"):place(STAND)
node("teleLiveParts_1"):place(STAND)
plan.fixUpper(group { cylinder(0.022, 0.008, 14), cylinder(0.006, 0.05, 8), rod({ -0.02, 0, 0 }, { 0, 0.05, 0 }, 0.003, 6), rod({ 0.02, 0, 0 }, { 0, 0.05, 0 }, 0.003, 6) }
  :paint(ny.CAST_IRON):at(STAND))
node("telescopeDown"):place(STAND:move(0, 0.05, 0)):dress(group {
  cylinder(0.045, 0.012, 20, 0.003):paint(ACCENT), box(0.006, 0.03, 0.02, 0.002):move(-0.014, 0.024, 0):paint(ACCENT),
  box(0.006, 0.03, 0.02, 0.002):move(0.014, 0.024, 0):paint(ACCENT),
  turnArrow(0.034, 200, 340, 0.004):turn(90, 0, 0):move(0, 0.0125, 0):paint(ACCENT_MARK),
  turnArrow(0.034, 20, 160, 0.004):turn(90, 0, 0):move(0, 0.0125, 0):paint(ACCENT_MARK),
}):collide({ 0.1, 0.02, 0.1 }, { 0, 0.006, 0 }):animate { turn = { 0, TURN_PER_UNIT, 0 }, time = 4, loop = "loop/turn" }
-- The coin slot on the turntable's back, behind the yoke.
local SLOT = STAND:move(0, 0.062, 0.03)
node("Cube.164"):place(SLOT)
fix(group { box(0.02, 0.02, 0.014, 0.002):paint(ny.CAST_IRON), decal(rectangle(0.012, 0.003)):turn(90, 0, 0):move(0, 0.0101, 0):paint(ny.TAR) }:at(SLOT:move(0, 0.01, 0)), "telescopeDown")
touch("placeCoin2", SLOT:move(0, 0.02, 0), { 0.04, 0.03, 0.04 })
local coin = disc(0.007, 0.002, 14):paint(metal(0xC9A54A))
node("coin2Placed"):place(SLOT:move(0, 0.032, 0):turn(0, 90, 0)):dress(coin):animate { move = { 0, -0.012, 0 }, time = 0.5 }

local pivot = STAND:move(0, PIVOT_H, 0)
local tilted = pivot:turn(TILT_AT_REST, 0, 0)
assert(tilted:direction(0, 0, -1).y > 0.7, "the telescope does not look up at rest")
node("rotateTele"):place(tilted):dress(group {
  cylinder(0.011, 0.09, 12, 0.002):turn(-90, 0, 0):move(0, 0, -0.03):paint(ACCENT),
  cylinder(0.014, 0.016, 12, 0.002):turn(-90, 0, 0):move(0, 0, -0.105):paint(ACCENT),
  cylinder(0.006, 0.02, 10):turn(-90, 0, 0):move(0, 0, 0.06):paint(ny.CAST_IRON),
  symbol("arrow", 0.014, 0.002):turn(0, 0, 90):turn(90, 0, 0):move(0, 0.012, -0.02):paint(ACCENT_MARK),
}):collide(0.004):animate { turn = { TILT_PER_UNIT, 0, 0 }, time = 2, loop = "loop/turn" }
node("teleras_1"):place(tilted)
for i = 2, 4 do node("teleras_" .. i):place(STAND:move(0, 0.05, 0)) end
node("teleLiveParts_7"):place(tilted)
node("teleras_5"):place(tilted:move(0, 0, -0.115))
node("teleras_5"):child("Beam"):add("LineRenderer", { positions = { vec(0, 0, 0), vec(0, 0, 0.115 - TARGET_DISTANCE) }, width = 0.004,
                                                       startColor = rgba(0xFF4D6A), endColor = rgba(0xFF9AA8) })

-- The target on the radio mast: where the beam meets it at the aim.
local aim = STAND:move(0, 0.05, 0):turn(0, TURN_PER_UNIT * AIM_TURN, 0):move(0, PIVOT_H - 0.05, 0)
  :turn(TILT_AT_REST + TILT_PER_UNIT * AIM_TILT, 0, 0)
local target = aim:point(0, 0, -TARGET_DISTANCE)
local mastFoot = vec(target.x, plan.ROOF, target.z)
local towardTelescope = vec(pivot.position.x - target.x, 0, pivot.position.z - target.z):unit()
local targetFrame = at(target, math.deg(math.atan(-towardTelescope.x, -towardTelescope.z)))
plan.fixUpper(group {
  rod(mastFoot, mastFoot + vec(0, target.y - plan.ROOF + 0.08, 0), 0.004, 6):paint(ny.GIRDER),
  rod(mastFoot + vec(-0.03, 0, 0), mastFoot + vec(0, 0.1, 0), 0.002, 5):paint(ny.GIRDER),
  rod(mastFoot + vec(0.03, 0, 0), mastFoot + vec(0, 0.1, 0), 0.002, 5):paint(ny.GIRDER),
  sphere(0.006, 8):move(mastFoot + vec(0, target.y - plan.ROOF + 0.08, 0)):paint(glowing(0xFF4D6A, 0xB02030)),
})
plan.fixUpper(group {
  disc(0.026, 0.004, 20):paint(0xFFFCF2), ring(0.012, 0.019, 0.005, 20):paint(0xD61E4C), disc(0.006, 0.005, 12):paint(0xD61E4C),
}:at(targetFrame))

-- Behind the telescope, looking along it.
node("camCat26"):place(lookingAt(STAND:point(0, 0.3, 0.5), STAND:point(0, 0.05, -0.3)))
zoomArea("cat26Zoom", STAND:move(0, 0.02, 0), { 0.12, 0.5, 0.12 })

-- The balloon waits out of sight under the city, and comes up to the roof's east side when called.
local MOORING = ROOF:move(0.43, 0.0, 0.12)
local waiting = vec(2.4, -1.4, 2.6)
local HOME = at(waiting)
node("comeBalon"):place(HOME):travel({ waiting, vec(1.6, -0.6, 1.8), vec(0.2, plan.ROOF + 0.6, 1.2), MOORING.position }, { time = 4, ease = ease.smooth })
  :sound("Play", "mech/whoosh")
node("Circle"):place(ROOF:move(0.3, 0.001, 0.14))
plan.fixUpper(ring(0.03, 0.036, 0.001, 20):turn(90, 0, 0):paint(ny.LIMESTONE):at(ROOF:move(0.3, 0.001, 0.14)))
local BASKET_W, BASKET_H, BASKET_D = 0.15, 0.06, 0.08
local basket = group {
  block(BASKET_W, 0.006, BASKET_D, 0.002), block(0.085, BASKET_H, 0.006, 0.002):move(-0.0325, 0, -BASKET_D / 2 + 0.003),
  block(BASKET_W, BASKET_H, 0.006, 0.002):move(0, 0, BASKET_D / 2 - 0.003),
  block(0.006, BASKET_H, BASKET_D, 0.002):move(-BASKET_W / 2 + 0.003, 0, 0), block(0.006, BASKET_H, BASKET_D, 0.002):move(BASKET_W / 2 - 0.003, 0, 0),
  block(0.006, BASKET_H, BASKET_D, 0.002):move(0.01, 0, 0),
}:paint(0xB08E5E)
local envelope = lathe({ { 0.001, 0.14 }, { 0.05, 0.15 }, { 0.1, 0.22 }, { 0.11, 0.3 }, { 0.09, 0.37 }, { 0.001, 0.4 } }, 16, { crease = 40 })
local stripes = group(times(4, function(i)
  return box(0.012, 0.2, 0.224, 0):move(0, 0.27, 0):turn(0, i * 45, 0)
end)):clip(lathe({ { 0.001, 0.138 }, { 0.052, 0.148 }, { 0.102, 0.22 }, { 0.112, 0.3 }, { 0.092, 0.372 }, { 0.001, 0.402 } }, 16, { closed = true }))
node("playBalon"):place(HOME):dress(group {
  basket, envelope:paint(0xF2B32E), stripes:paint(0x2F6FB8),
  rod({ -0.06, BASKET_H, -0.03 }, { -0.05, 0.15, -0.02 }, 0.0015, 4):paint(ny.TAR), rod({ 0.06, BASKET_H, -0.03 }, { 0.05, 0.15, -0.02 }, 0.0015, 4):paint(ny.TAR),
  rod({ -0.06, BASKET_H, 0.03 }, { -0.05, 0.15, 0.02 }, 0.0015, 4):paint(ny.TAR), rod({ 0.06, BASKET_H, 0.03 }, { 0.05, 0.15, 0.02 }, 0.0015, 4):paint(ny.TAR),
}):animate { move = { 0, 0.012, 0 }, time = 1, ease = ease.thereAndBack }
node("Sphere"):place(HOME:move(0, 0.27, 0))
cat("alien_7", { at = HOME:move(-0.035, 0.006, 0), size = 0.8 })
spot("cat28Zoom", "camCat28", { at = HOME:move(-0.035, 0.02, 0), pitch = 30, area = { 0.08, 0.1, 0.1 } })
-- The locked box in the basket's east half, its door on the front.
local BOX = HOME:move(0.043, 0.006, -BASKET_D / 2)
cat("alien_8", { at = HOME:move(0.043, 0.006, 0.005), size = 0.7 })
node("openLockDoor"):place(BOX:move(-0.03, 0, -0.001)):dress(box(0.06, BASKET_H - 0.008, 0.005, 0.002):move(0.03, (BASKET_H - 0.008) / 2, 0):paint(ny.CEDAR))
  :animate { turn = { 0, 100, 0 }, time = 1, ease = ease.smooth, sound = "mech/doorWood" }
local LOCK = BOX:move(0, 0.028, -0.004)
node("Cube.170"):place(LOCK)
fix(group { box(0.016, 0.02, 0.004, 0.001):paint(metal(0xC9CDD2)), decal(rectangle(0.003, 0.008)):move(0, 0, -0.0021):paint(ny.TAR) }:at(LOCK:move(0, 0, 0.001)), "openLockDoor")
touch("placeKeyHere", LOCK:move(0, 0, -0.004), { 0.03, 0.03, 0.02 })
node("empKeyInside"):place(LOCK:move(0, 0, -0.02)):animate { move = { 0, 0, 0.016 }, time = 0.6, ease = ease.smooth, sound = "mech/latch" }
node("keyPlaced"):place(LOCK:move(0, 0, -0.02)):dress(plan.keyShape:turn(-90, 0, 0):move(0, 0, 0.0):paint(ACCENT)):collide(0.008)
  :animate { turn = { 0, 0, 90 }, time = 0.6, loop = "loop/turn" }
spot("cat29Zoom", "camCat29", { at = BOX:move(0, 0.0, 0), pitch = 14, area = { 0.07, 0.1, 0.1 } })

-- The east side's air conditioners, and the coin on the lower one.
local EAST = plan.upper.east
for i, name in ipairs { "klimaSmall1", "klimaSmall2" } do
  local unit = EAST:move(-0.1 + 0.2 * (i - 1), 0.18 + 0.3 * (i - 1), -0.02)
  plan.fixUpper(group { block(0.07, 0.05, 0.04, 0.004):paint(0xD8D4CC), ring(0.017, 0.02, 0.002, 16):move(0, 0.025, -0.021):paint(ny.CAST_IRON) }:at(unit))
  node(name):place(unit:move(0, 0.025, -0.021)):dress(group {
    box(0.03, 0.006, 0.002, 0):paint(ny.CAST_IRON), box(0.006, 0.03, 0.002, 0):paint(ny.CAST_IRON),
  }):animate { turn = { 0, 0, 360 }, time = 1 }
end
local coinAt = EAST:move(-0.1, 0.23, -0.02)
item("pickupCoin2", "itemCoin2", { at = coinAt:move(0.01, 0, -0.004), shape = coin:turn(90, 0, 0):move(0, 0.002, 0) })
view("cat27Zoom", "camCat27", { at = coinAt, size = { 0.12, 0.12 }, pitch = 24, area = { 0.1, 0.1, 0.08 } })
-- The coin's view has no cat, so in kids mode, where the coin is gone, the balloon's cat view answers round it:
-- the balloon moors beside it only once the coin has done its work, or from the start in kids mode.
local cover = node("cat28Zoom")
local carried = coinAt.position - (MOORING.position - waiting)
cover:collide({ 0.16, 0.16, 0.16 }, cover:frame():inverse():point(carried))

-- The north side: the track on a door, which swings open on the tenth cat once the slider is at the end.
local NORTH = plan.upper.north
local TRACK = NORTH:move(0.05, 0.4, -0.012)
plan.upper:carve(plan.room(0.2, 0.18, 0.1):at(NORTH:move(0.05, 0.31, 0)))
node("pleaseWork_98"):place(TRACK)
cat("alien_10", { at = NORTH:move(0.05, 0.31, 0.06) })
local doorHinge = TRACK:move(-0.11, 0, 0.006)
local faceOf = TRACK:move(0, 0, -0.006)
node("snakeBigDoor"):place(doorHinge):dress(plate(0.22, 0.2, 0.01, 0.01):move(0.11, 0, 0.005):paint(ny.LIMESTONE))
  :animate { turn = { 0, 110, 0 }, time = 1.4, ease = ease.smooth, sound = "mech/doorMetal" }
local POINTS = {
  vec(-0.085, 0.06), vec(-0.085, 0), vec(-0.06, 0), vec(-0.035, 0), vec(0, 0), vec(0.035, 0), vec(0.06, 0),
  vec(0.085, 0), vec(0.085, -0.06),
}
for i, point in ipairs(POINTS) do node("empSnakeBigPath_" .. i):place(faceOf:move(point)) end
fix(grooves({ { POINTS[1], POINTS[2], POINTS[3], POINTS[4] }, { POINTS[6], POINTS[7], POINTS[8], POINTS[9] } }, 0.01):at(faceOf), "snakeBigDoor")
fix(group { goalMark(0.011):move(POINTS[9]):move(0, 0, -0.001) }:at(faceOf), "snakeBigDoor")
-- The turntable, with a groove from its middle to its rim: toward the second section at 0, the first at 0.5.
local TABLE_R = 0.03
node("snakeRotos"):place(faceOf):dress(group {
  disc(TABLE_R, 0.005, 24):paint(ACCENT), grooves({ { vec(0, 0), vec(TABLE_R + 0.005, 0) } }, 0.01):move(0, 0, -0.005),
  turnArrow(TABLE_R * 0.7, 100, 250, 0.003):move(0, 0, -0.0055):paint(ACCENT_MARK),
}):animate { turn = { 0, 0, -360 }, time = 2, loop = "loop/turn" }:sound("Hotspot", "mech/detent")
node("snakeRotosClick"):place(faceOf):collideConvex(cylinder(TABLE_R, 0.008, 16, 0):turn(-90, 0, 0))
-- The slider's right is the board's normal, by which the script knows the plane it moves in.
local sliderFrame = faceOf:move(POINTS[1]):turn(0, 90, 0)
assert(math.abs(sliderFrame:direction(1, 0, 0):dot(faceOf:direction(0, 0, 1))) > 0.999, "the slider's right is not the normal")
node("snakeSlider"):place(sliderFrame):hold(knob(0.011):at(faceOf:move(POINTS[1]))):collide(0.003):sound("Animate", "loop/slideStone")
view("cat34Zoom", "camCat34", { at = faceOf, size = { 0.24, 0.2 }, pitch = 4, area = { 0.22, 0.2, 0.06 } })
