-- The west gable: the snake window high up, and below it the woodpile and the cart where its two pieces lie.
local plan = require "plan"
local germany = require "kit.themes.germany"
local house, OAK = plan.house, plan.OAK

-- The pieces: the one that points up belongs in the upper slot, the one that points down in the lower.
plan.PIECE_UP = prism({ { -0.018, -0.014 }, { 0.018, -0.014 }, { 0, 0.018 } }, 0.01, 0.002):paint(0xE0A030)
plan.PIECE_DOWN = prism({ { -0.018, 0.014 }, { 0, -0.018 }, { 0.018, 0.014 } }, 0.01, 0.002):paint(0x3F8A9C)

-- The rotator turns about the height 1.076 in the world, with a point above it and one below.
do
  local MIDDLE = 1.076
  local gable = house.west:move(0, MIDDLE, 0)
  local face = gable:move(0, 0, -0.016)
  local rail = face:move(0, 0, -0.006)
  local TOP, BOTTOM, POINT = 0.105, -0.105, 0.024
  local hinge = gable:move(-0.065, 0, -0.004)
  door("windowDoor", { at = hinge, turn = { 0, 105, 0 }, time = 1.2, sound = "mech/doorWood", shape = {
    box(0.13, 0.3, 0.012, 0.003):move(0.065, 0, -0.006):paint(0x8A5A36), border(rectangle(0.13, 0.3), 0.012, 0.016):move(0.065, 0, 0):paint(OAK),
    grooves({ { vec(0, TOP), vec(0, POINT) }, { vec(0, -POINT), vec(0, BOTTOM) } }, 0.012, OAK):move(0.065, 0, -0.012),
    -- Beside each end, the colour of the slider that belongs there: each must change ends.
    ring(0.009, 0.013, 0.002, 12):move(0.03, TOP, -0.012):paint(BRASS) + decal(circle(0.009, 12), 0.0016):move(0.03, TOP, -0.012):paint(0xE0A030),
    ring(0.009, 0.013, 0.002, 12):move(0.03, BOTTOM, -0.012):paint(BRASS) + decal(circle(0.009, 12), 0.0016):move(0.03, BOTTOM, -0.012):paint(0x3F8A9C),
    -- Round the rotator's right, an arrow of half a turn: the point at its top must go round to its bottom.
    turnArrow(0.047, 78, -78, 0.005):move(0.065, 0, -0.0125):paint(0xFFF3D6),
    plate(0.046, 0.044, 0.004, 0.004):move(0.107, BOTTOM + 0.03, -0.012):paint(OAK),
    plate(0.046, 0.044, 0.004, 0.004):move(0.107, TOP - 0.03, -0.012):paint(OAK),
    decal(counterclockwise { { -0.018, 0.014 }, { 0, -0.018 }, { 0.018, 0.014 } }, 0.0006):move(0.107, BOTTOM + 0.03, -0.016):paint(RECESS),
    decal(counterclockwise { { -0.018, -0.014 }, { 0.018, -0.014 }, { 0, 0.018 } }, 0.0006):move(0.107, TOP - 0.03, -0.016):paint(RECESS),
  } })
  -- Each holder carries one end of the track, its slider and the slot of its piece.
  node "placers_1":place(rail):animate { move = { 0, 0, -0.002 }, time = 0.3 }
  node "placers_2":place(rail):animate { move = { 0, 0, -0.002 }, time = 0.3 }
  node "empSnakes_6":place(rail:move(0, BOTTOM, 0))
  node "empSnakes_5":place(rail:move(0, (BOTTOM - POINT) / 2, 0))
  node "empSnakes_1":place(rail:move(0, TOP, 0))
  node "empSnakes_2":place(rail:move(0, (TOP + POINT) / 2, 0))
  runner("snakers_1", { at = rail:move(0, BOTTOM, 0), radius = 0.014, sign = decal(circle(0.007)):paint(0xE0A030) }):collide(0.002)
  runner("snakers_2", { at = rail:move(0, TOP, 0), radius = 0.014, sign = decal(circle(0.007)):paint(0x3F8A9C) }):collide(0.002)
  local function slot(name, y, piece, placed)
    local place = rail:move(0.042, y, 0.004)
    touch(name, place, { 0.046, 0.044, 0.016 })
    node(placed):place(place:move(0, 0, -0.014)):dress(piece):animate { move = { 0, 0, 0.012 }, time = 0.5, ease = ease.smooth, sound = "mech/latch" }
  end
  slot("placeItemhere1", BOTTOM + 0.03, plan.PIECE_DOWN, "placed_2")
  slot("placeItemhere2", TOP - 0.03, plan.PIECE_UP, "placed_1")
  local disc = ring(0.008, 0.036, 0.006, 20):paint(ACCENT) + painted({ { 0, -0.03 }, { 0, 0.03 } }, 0.006, 0.007):paint(RECESS)
    + symbol("chevron", 0.012):turn(0, 0, -90):move(0.03, 0, -0.007):paint(ACCENT_MARK) + symbol("chevron", 0.012):turn(0, 0, 90):move(-0.03, 0, -0.007):paint(ACCENT_MARK)
  node "midRotator":place(face:move(0, 0, 0.0)):dress(disc):collideConvex(cylinder(0.038, 0.006, 12, 0):turn(-90, 0, 0))
    :animate { turn = { 0, 0, -360 }, time = 2, loop = "loop/turn" }:sound("Hotspot", "mech/detent")
  node "empSnakes_3":place(rail:move(0, -POINT, 0))
  node "empSnakes_4":place(rail:move(0, POINT, 0))
  house:carve(hollow(rectangle(0.12, 0.14), 0.14, 0x6B4A36):at(gable:move(0, -0.07, 0)))
  scenery(block(0.14, 0.012, 0.03, 0.003):paint(OAK):at(gable:move(0, -0.145, -0.01)))
  cat("alien_4", { at = gable:move(0, -0.14, 0.07), coat = "brown" })
  view("picker3Zoom", "camItem3", { at = gable, size = { 0.2, 0.34 }, pitch = 4, area = { 0.16, 0.32, 0.1 } })
end

-- The woodpile, with the piece that points up among the logs.
do
  local pile = at(-0.57, 0, 0.16, 90)
  scenery(germany.woodpile(0.2, 0.1):at(pile:move(0, 0, -0.03)))
  item("placeItem1", "itemThree1", { at = pile:move(0, 0.1, -0.01):turn(-10, 0, 0), shape = plan.PIECE_UP:scale(1.4) })
  spot("picker1Zoom", "camItem1", { at = pile:move(0, 0.08, 0), size = { 0.22, 0.2 }, area = { 0.16, 0.14, 0.18 } })
  node("hay_9"):place(at(-0.6, 0, 0.44)):dress(block(0.09, 0.06, 0.07, 0.01):paint(0xE2C064))
end

-- The cart, with the piece that points down in its bed, and a wheel that spins when it is tapped.
do
  local cart = at(-0.55, 0, -0.22, 70)
  scenery(group { block(0.16, 0.012, 0.1, 0.003):move(0, 0.06, 0), box(0.16, 0.03, 0.008, 0):move(0, 0.08, 0.05):row(2, 0, 0, 0),
                  box(0.2, 0.008, 0.008, 0):move(0.17, 0.06, 0):turn(0, 0, 18) }:paint(0x9A6A3E):at(cart))
  local wheel = cylinder(0.045, 0.012, 12):turn(90, 0, 0) + box(0.08, 0.006, 0.014, 0):rosette(4)
  node "wheeler":place(cart:move(0.02, 0.045, -0.058)):dress(wheel:paint(OAK)):animate { turn = { 0, 0, -360 }, time = 1.4, ease = ease.settle, sound = "mech/creak" }
  touch("wheelerClick", cart:move(0.02, 0.045, -0.062), { 0.1, 0.1, 0.03 })
  scenery(cylinder(0.045, 0.012, 12):turn(90, 0, 0):paint(OAK):at(cart:move(0.02, 0.045, 0.058)))
  item("placeItem2", "itemThree2", { at = cart:move(-0.03, 0.072, 0), shape = plan.PIECE_DOWN:turn(90, 0, 0):scale(1.4), icon = { -80, 0, 0 } })
  spot("picker2Zoom", "camItem2", { at = cart:move(0, 0.06, 0), size = { 0.24, 0.2 }, area = { 0.14, 0.14, 0.14 } })
end

-- A lean-to of slate against the west wall keeps the logs dry.
do
  local from, to, low, high = -0.38, -0.68, 0.24, 0.36
  local run = math.sqrt((to - from) ^ 2 + (high - low) ^ 2) + 0.02
  local tilt = math.deg(math.atan(high - low, from - to))
  local roof = group {
    box(run, 0.012, 0.28, 0.003):paint(plan.SLATE),
    box(run, 0.004, 0.008, 0):row(6, 0, 0, 0.045):move(0, 0.008, 0):paint(lighter(plan.SLATE, 0.12)),
    box(0.016, 0.016, 0.3, 0.003):move(-run / 2 + 0.008, -0.012, 0):paint(OAK),
  }
  scenery { roof:turn(0, 0, tilt):move((from + to) / 2, (low + high) / 2 + 0.006, 0.2),
            block(0.016, low, 0.016, 0.003):paint(OAK):move(to + 0.02, 0, 0.09), block(0.016, low, 0.016, 0.003):paint(OAK):move(to + 0.02, 0, 0.31) }
end
