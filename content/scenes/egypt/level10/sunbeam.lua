-- Four pyramids unlock the altar, out of which a gun rises. Its beam wakes the diamond in the shrine's front.
local egypt, plan = require "kit.themes.egypt", require "plan"
local PALE, SHADE, TURQUOISE, LAPIS, GOLD = egypt.PALE, egypt.SHADE, egypt.TURQUOISE, egypt.LAPIS, egypt.GOLD

local shrine = plan.shrine
local wall, altar = shrine.south, at(0, 0, -0.575)
local ALTAR_TOP, GUN_HEIGHT = 0.075, 0.15
local SILL, WIDTH, HEIGHT, DEPTH = 0.13, 0.18, 0.165, 0.17
local LIGHT = 0xFFE070

do
  local top = altar:move(0, ALTAR_TOP, 0)
  local well = cylinder(0.054, 0.2, 16, 0):move(0, 0.002, 0):paint(RECESS)
  local body = lathe({ { 0.15, 0 }, { 0.15, 0.018 }, { 0.132, 0.022 }, { 0.128, 0.056 }, { 0.14, 0.066 }, { 0.14, ALTAR_TOP } }, 24):paint(PALE)
    + cylinder(0.134, 0.002, 24, 0):move(0, ALTAR_TOP - 0.001, 0):paint(LAPIS)
  -- Each quarter's rail ends in a bar across it, which the quarter covers only when it is all the way out.
  local rays = painted({ { 0, 0.062 }, { 0, 0.122 } }, 0.012, 0.002):turn(0, 0, 45):rosette(4):paint(RECESS)
    + painted({ { -0.014, 0.122 }, { 0.014, 0.122 } }, 0.006, 0.0025):turn(0, 0, 45):rosette(4):paint(GOLD)
    + symbol("sun", 0.034):move(0, 0.108, -0.001):rosette(4):paint(GOLD)
  scenery { body:cut(well):at(altar), rays:turn(90, 0, 0):at(top), torus(0.139, 0.005, 24):at(top):paint(GOLD),
            decal(rectangle(0.018, 0.026)):at(around(0.131, 0, 0.04)):radial(24):paint(TURQUOISE):at(altar) }

  local RADIUS = 0.088
  local QUARTER = chain({ vec(0.001, 0.001) }, arc(RADIUS, 0.8, 89.2, 6))
  local socket = vec(0.026, 0.012, 0.026)
  -- Each quarter's arrow points out along its rail, the way a finger draws it once the four pyramids stand.
  local outward = symbol("arrow", 0.021):turn(0, 0, -45):move(0.054, 0.054, 0):turn(90, 0, 0):move(0, 0.012, 0):paint(ACCENT_MARK)
  local quarter = slab(QUARTER, 0.012, 0.002):paint(ACCENT) + outward
  local sign = group { decal(rectangle(0.04, 0.04)):paint(RECESS), symbol("triangle", 0.03):move(0, 0, -0.0006):paint(GOLD),
                       symbol("triangle", 0.012):move(0, -0.003, -0.0012):paint(LAPIS) }:turn(90, 0, 0)
  -- The pyramids appear from the far left, clockwise.
  for i, yaw in ipairs { 180, 270, 0, 90 } do
    local frame = top:move(0, 0.002, 0):turn(0, yaw, 0)
    node("moveThings_" .. i):place(frame):dress(quarter + sign:turn(0, -yaw, 0):move(socket)):collide({ 0.078, 0.03, 0.078 }, { 0.04, 0.015, 0.04 })
      :animate { move = { 0.04, 0, 0.04 }, time = 0.9, loop = "loop/slideStone" }
    node("placedPyramid_" .. i):place(frame:move(socket)):dress(plan.PYRAMID):sound("Visible", "mech/latch")
  end
  touch("placePyramid", top:move(0, 0.025, 0), { 0.2, 0.03, 0.2 })
  -- Both areas enclose the gun, because its ray passes only through colliders that it starts in.
  view("laserZoom", "camLaser", { at = top, size = { 0.29, 0.26 }, pitch = 56, area = { 0.26, 0.19, 0.26 } })
  view("laser2Zoom", "camLaser2", { at = wall:move(0, 0.185, 0), size = { 0.34, 0.4 }, pitch = 13,
                                    areaAt = wall:move(0, 0.19, -0.19), area = { 0.26, 0.38, 0.42 } })
end

-- The chamber. The diamond hangs on a turning wall, and the cat sits on the other side of that.
local sill = wall:move(0, SILL, 0)
local pivot = sill:move(0, 0, 0.088)
local diamond = pivot:move(0, 0.09, -0.012)
do
  shrine:carve(hollow(rectangle(WIDTH, HEIGHT), DEPTH, SHADE):at(sill:move(0, HEIGHT / 2, 0)))
  scenery { border(rectangle(WIDTH, HEIGHT), 0.014, 0.012):paint(PALE):at(sill:move(0, HEIGHT / 2, 0)),
            stairs(0.22, SILL - 0.012, 0.11, 5):paint(PALE):at(wall:move(0, 0, -0.11)),
            stairs(0.15, SILL - 0.012, 0.11, 5):paint(LAPIS):at(wall:move(0, 0.002, -0.112)) }

  local function side(paint) return decal(rectangle(0.135, HEIGHT - 0.03)):move(0, HEIGHT / 2 + 0.002, -0.005):paint(paint) end
  node "upperCat":place(pivot):dress {
    cylinder(0.076, 0.008, 24):paint(TURQUOISE), block(0.15, HEIGHT - 0.004, 0.01, 0.002):paint(GOLD), side(LAPIS),
    (side(TURQUOISE) + symbol("sun", 0.11):move(0, 0.085, -0.0058):paint(PALE)):turn(0, 180, 0),
  }:animate { turn = { 0, 180, 0 }, time = 2.4, ease = function(t) return ease.smooth(math.max(0, t - 0.15) / 0.85) end, sound = "mech/doorStone" }
    :sound("Play", "mech/chime")
  touch("middleReciver", pivot:move(0, HEIGHT / 2, 0), { 0.15, HEIGHT, 0.01 })
  node "empLaserCat":place(pivot:move(0, 0.008, 0.042):turn(0, 180, 0))
  cat("alien_9", { at = node("empLaserCat"):frame(), coat = "black" })

  local gem = lathe({ { 0, -0.03 }, { 0.022, 0 }, { 0, 0.03 } }, 6, { crease = 10 }):scale(1, 1, 0.6)
  node "diamondColor":place(diamond):dress(gem:paint(glowing(0x8FD8E0, LIGHT))):animate { loop = "loop/gears" }
  node "ciljnikMain":place(diamond:move(0, 0, 0.005)):dress(group {
    ring(0.036, 0.041, 0.004), symbol("triangle", 0.016, 0.004):turn(0, 0, 180):move(0, 0.05, 0):rosette(4) }:paint(GOLD))
  touch("reciverLaser", diamond, { 0.056, 0.064, 0.016 })

  for i, way in ipairs { -1, 1 } do
    local leaf = box(WIDTH / 2, HEIGHT, 0.008, 0):paint(LAPIS)
      + decal(rectangle(0.004, HEIGHT)):move(way * (0.003 - WIDTH / 4), 0, -0.004):paint(GOLD)
      + decal({ { 0, 0.05 }, { way * 0.036, 0 }, { 0, -0.05 } }):move(-way * WIDTH / 4, 0, -0.0045):paint(GOLD)
    local frame = sill:move(way * WIDTH / 4, HEIGHT / 2, 0.007)
    door("doors_" .. i, { at = frame, shape = leaf, move = { way * (WIDTH / 2 - 0.004), 0, 0 } })
    touch("doorCol_" .. i, frame, { WIDTH / 2, HEIGHT, 0.008 })
  end
end

-- The switches lie behind a winged shutter, and each goes the way of its door.
local SLOT_HEIGHT, SLOT_DEPTH, SLOT_WIDTH = 0.06, 0.028, 0.27
local slot = wall:move(0, 0.36, 0)
do
  shrine:carve(hollow(rectangle(SLOT_WIDTH, SLOT_HEIGHT), SLOT_DEPTH, LAPIS):at(slot))
  scenery(border(rectangle(SLOT_WIDTH, SLOT_HEIGHT), 0.008, 0.006):paint(PALE):at(slot))
  for i, way in ipairs { -1, 1 } do
    slider("s" .. i, { at = slot:move(way * 0.026, -0.005, SLOT_DEPTH), travel = { way * 0.085, 0 }, loop = "loop/slideMetal",
                       shape = knob(0.018, symbol("arrow", 0.022):turn(0, 0, -way * 90)), radius = 0.018 })
  end
  door("riserLaserko", { at = slot:move(0, 0, 0.012), move = { 0, SLOT_HEIGHT + 0.002, 0 }, time = 2, sound = "mech/rise",
                         shape = extrude(rectangle(SLOT_WIDTH, SLOT_HEIGHT), 0.002):paint(PALE) + egypt.wingedSun(0.24):move(0, 0, -0.002) })
  touch("laserCol_25", slot:move(0, 0, 0.01), { SLOT_WIDTH, SLOT_HEIGHT, 0.004 })
end

-- What stops the beam: the wall round the chamber and the slot, and the chamber's lining.
do
  local count = 0
  local function stop(left, right, bottom, top, front, back)
    count = count + 1
    touch("laserCol_" .. count, wall:move((left + right) / 2, (bottom + top) / 2, (front + back) / 2), { right - left, top - bottom, back - front })
  end
  local lintel, slotFoot, slotTop = SILL + HEIGHT, slot.position.y - SLOT_HEIGHT / 2, slot.position.y + SLOT_HEIGHT / 2
  stop(-0.24, -WIDTH / 2, 0, lintel, -0.002, DEPTH)
  stop(WIDTH / 2, 0.24, 0, lintel, -0.002, DEPTH)
  stop(-WIDTH / 2, WIDTH / 2, 0, SILL, -0.012, DEPTH)
  stop(-WIDTH / 2, WIDTH / 2, SILL, lintel, DEPTH, DEPTH + 0.01)
  stop(-0.24, 0.24, lintel, slotFoot, -0.002, DEPTH)
  stop(-0.24, 0.24, slotFoot, slotTop, SLOT_DEPTH, DEPTH)
  stop(-0.24, 0.24, slotTop, 0.46, -0.002, DEPTH)
end

-- The script turns the gun within its riser: it fires along -x, a drag to the right swings it toward +y and
-- one upward toward -z. At a yaw of 25 and no roll, the middle of its range, it is on the diamond.
do
  local AXES, MIDDLE_YAW = ORIGIN:turn(90, 0, -90), 25
  local risen, rise = altar:move(0, GUN_HEIGHT, 0), 0.125
  local rest = lookingAt(risen.position, diamond.position):turn(-MIDDLE_YAW, 0, 0):shift(0, -rise, 0) * AXES
  local stand = lathe({ { 0.052, -0.085 }, { 0.052, -0.072 }, { 0.016, -0.062 }, { 0.01, -0.036 }, { 0.022, -0.018 } }, 16):paint(GOLD)
  node "laserRiser":place(rest):hold(stand:at(risen:move(0, -rise, 0)))
    :animate { shift = { 0, rise, 0 }, time = 1.8, ease = ease.smooth, sound = "mech/rise" }

  local barrel = lathe({ { 0.013, 0.015 }, { 0.011, 0.04 }, { 0.018, 0.046 }, { 0.018, 0.052 } }, 12):paint(GOLD)
    + dome(0.014, 10):scale(1, 0.5, 1):move(0, 0.052, 0):paint(glowing(LIGHT))
  -- Arrows out every way from the middle of its back: the gun is dragged to aim, not pressed.
  local arrows = symbol("arrow", 0.016):move(0, 0.0105, -0.03):rosette(4)
  local body = sphere(0.026, 14):paint(ACCENT) + disc(0.028, 0.016, 16):move(0, 0, -0.014):paint(ACCENT) + arrows:paint(ACCENT_MARK)
    + barrel:turn(90, 0, 0) + extrude(starOutline(0.04, 0.027, 12), 0.004):move(0, 0, -0.011):paint(GOLD)
  local gun = node "laserGun":place(rest):dress(body:at(AXES:inverse())):collide { 0.07, 0.08, 0.08 }:sound("Animate", "loop/hum")

  local ray = gun:child "Beam Geometry"
  ray:add("LineRenderer", { positions = { vec(-0.05, 0, 0), vec(-0.3, 0, 0) }, width = 0.018, startColor = rgba(0xFFD23A), endColor = rgba(0xFF9A1E) })
  effect("twinkle", { on = ray, size = 0.04, playing = true, fields = { rate = 30, size = { 0.012, 0.022 }, lifetime = { 0.2, 0.4 } } })
end
