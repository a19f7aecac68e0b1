-- The clock tower, east of the hall. Its upper storey rides up once the three drums under the clock show the
-- signs that the clock's hands point at, and the gear that sets the hands going is found in the yard.
local plan = require "plan"
local west = require "kit.themes.west"
local tower, TIMBER, IRON = plan.clockTower, west.TIMBER, west.IRON
local BASE = plan.CLOCK_BASE
local RISE = 0.13
local WIDTH = 0.2

local riserAt = at(tower.at.position.x, BASE, tower.at.position.z)
local south = riserAt:move(0, 0, -WIDTH / 2)
node("empRiserBell"):place(riserAt)
node("towerRiser"):place(riserAt):animate { move = { 0, RISE, 0 }, time = 2.2, ease = ease.smooth, sound = "mech/rise" }

-- The storey: a skirt of boards round the cat's room, then the clock's storey, a cornice and a steep roof.
node("towerParts_7"):place(riserAt):dress(group {
  box(WIDTH, 0.12, 0.008, 0.002):move(0, 0.06, -WIDTH / 2 + 0.004), box(WIDTH, 0.12, 0.008, 0.002):move(0, 0.06, WIDTH / 2 - 0.004),
  box(0.008, 0.12, WIDTH, 0.002):move(-WIDTH / 2 + 0.004, 0.06, 0), box(0.008, 0.12, WIDTH, 0.002):move(WIDTH / 2 - 0.004, 0.06, 0),
}:paint(west.WEATHERED))
node("towerParts_2"):place(riserAt):dress(group {
  block(WIDTH, 0.3, WIDTH, 0.003):move(0, 0.12, 0):paint(darker(west.WEATHERED, 0.1)),
  west.boards(WIDTH - 0.004, 0.3, { paint = west.WEATHERED, course = 0.034 }):move(0, 0.12, -WIDTH / 2):radial(4),
})
node("towerParts_4"):place(riserAt):dress(box(WIDTH + 0.03, 0.016, WIDTH + 0.03, 0.003):move(0, 0.428, 0):paint(TIMBER))
node("towerParts_3"):place(riserAt):dress(cone(WIDTH * 0.68, 0.16, 4):turn(0, 45, 0):move(0, 0.436, 0):paint(west.TIN))
node("towerParts_5"):place(riserAt):dress(box(WIDTH + 0.016, 0.01, 0.05, 0.002):move(0, 0.146, -WIDTH / 2 - 0.022):paint(TIMBER))
-- A weather vane and a flag that turn with the wind.
node("stuff_1"):place(riserAt:move(0, 0.6, 0)):dress(group {
  rod({ 0, -0.004, 0 }, { 0, 0.04, 0 }, 0.002, 4):paint(IRON),
  box(0.05, 0.012, 0.002, 0):move(0.012, 0.03, 0):paint(IRON), symbol("arrow", 0.02):turn(0, 0, -90):move(-0.018, 0.03, -0.0012):paint(IRON),
}):animate { turn = { 0, 360, 0 }, time = 1 }
node("stuff_2"):place(riserAt:move(0.07, 0.44, -0.07)):dress(group {
  rod({ 0, 0, 0 }, { 0, 0.07, 0 }, 0.0015, 4):paint(IRON), pennant(0.035, 0.02, west.RUST):move(0, 0.06, 0),
}):animate { turn = { 0, -360, 0 }, time = 1 }
-- Plain clock faces on the storey's east and north walls, so that the tower reads as a clock tower from the
-- yard and the rails too. Their hands stand still at ten past ten and point at nothing. They ride with the
-- cornice, a plain box that has no creases to shade, so that neither costs the triangles of baked shade.
do
  local function plainFace(radius)
    return group {
      disc(radius, 0.004, 14):paint(0xF2E8D2), torus(radius, radius * 0.07, 14, 3):turn(90, 0, 0):move(0, 0, -0.002):paint(TIMBER),
      group(times(4, function(i) return decal(rectangle(radius * 0.06, radius * 0.16), 0.0042):move(0, radius * 0.82, 0):turn(0, 0, 90 * i) end)):paint(TIMBER),
      painted({ { 0, 0 }, { 0, radius * 0.72 } }, radius * 0.07, 0.0045):turn(0, 0, -60):paint(IRON),
      painted({ { 0, 0 }, { 0, radius * 0.5 } }, radius * 0.09, 0.0047):turn(0, 0, 60):paint(IRON),
    }
  end
  for _, side in ipairs { "east", "north" } do
    fix(plainFace(0.062):at(tower[side]:move(0, BASE + 0.3, -0.005)), "towerParts_4")
  end
  node("towerParts_4").unshaded = true
end
node("towerInterior"):place(riserAt):dress(box(WIDTH - 0.02, 0.004, WIDTH - 0.02, 0):move(0, 0.002, 0):paint(west.SHADE))

-- Under the riser: the cat's room, hidden until the storey goes up.
cat("alien_8", { at = riserAt:move(0, 0.004, -0.02), coat = "white" })

-- The clock face, with the gear's socket behind two sliding shutters above and the board of the hands below.
local face = south:move(0, 0.3, -0.002)
node("towerParts_1"):place(face):dress(group {
  disc(0.088, 0.006, 24):paint(0xF2E8D2), ring(0.088, 0.096, 0.008, 24):paint(TIMBER),
  decal(rectangle(0.11, 0.044, 0.004), 0.0062):move(0, 0.034, 0):paint(west.SHADE),
  -- The shape of the missing gear round its pin, just the size of the gear from the yard.
  decal(gearOutline(0.0185, 12, 0.0037), 0.0066):move(0, 0.034, 0):paint(darker(0xB08A4A, 0.3)),
})
node("towerParts_6"):place(face):dress(group(times(12, function(i)
  return box(0.004, 0.008, 0.002, 0):move(0, 0.078, -0.007):turn(0, 0, 30 * i)
end)):paint(TIMBER))
node("clockParts_3"):place(face:move(0, 0.034, -0.006)):dress(cylinder(0.004, 0.006, 8, 0):turn(90, 0, 0):paint(IRON))
local function gear(radius, teeth) return prism(gearOutline(radius, teeth, radius * 0.2), 0.004, 0.001):paint(metal(0xB08A4A)) end
node("gears_1"):place(face:move(-0.034, 0.036, -0.008)):dress(gear(0.014, 10)):animate { turn = { 0, 0, 360 }, time = 3 }
node("gears_2"):place(face:move(0.034, 0.036, -0.008)):dress(gear(0.014, 10)):animate { turn = { 0, 0, -360 }, time = 3 }
node("gearEmpty"):place(face:move(0, 0.034, -0.004)):dress(cylinder(0.003, 0.01, 6, 0):turn(90, 0, 0):paint(IRON))
  :animate { move = { 0, 0, -0.004 }, time = 0.5, ease = ease.smooth, sound = "mech/latch" }
local gearShape = gear(0.018, 12) + disc(0.006, 0.006, 8):paint(BRASS)
node("gearPlaced"):place(face:move(0, 0.034, -0.012)):dress(gearShape):animate { turn = { 0, 0, 360 }, time = 3 }
-- The two shutters slide apart and back into pockets in the clock's face, inside the storey's walls, so that
-- wherever the storey stands an open shutter stays out of sight. The right one is not carried by the storey,
-- which may rise with it open.
local SHUTTER_WIDTH, SHUTTER_HEIGHT = 0.056, 0.044
local SHUTTER_TRAVEL, SHUTTER_SINK = 0.042, 0.02
for i, name in ipairs { "doorsClock_1", "doorsClock_2" } do
  local side = i == 1 and -1 or 1
  local closed = face:move(side * SHUTTER_WIDTH / 2, 0.034, -0.012)
  node(name):place(closed):dress(box(SHUTTER_WIDTH, SHUTTER_HEIGHT, 0.004, 0.001):move(0, 0, -0.002):paint(ACCENT)
    + symbol("chevron", 0.014):turn(0, 0, -side * 90):move(0, 0, -0.0045):paint(ACCENT_MARK)):collide(0.002)
    :animate { move = { side * SHUTTER_TRAVEL, 0, SHUTTER_SINK }, time = 0.5, loop = "loop/slideWood" }
  -- The pocket's mouth, framed, just beyond the closed shutter's outer edge.
  local mouth = face:move(side * (SHUTTER_WIDTH + SHUTTER_TRAVEL / 2 + 0.004), 0.034, -0.0066)
  fix(group {
    decal(rectangle(SHUTTER_TRAVEL - 0.004, SHUTTER_HEIGHT + 0.004), 0):paint(RECESS),
    border(rectangle(SHUTTER_TRAVEL - 0.004, SHUTTER_HEIGHT + 0.004), 0.004, 0.003):paint(TIMBER),
  }:at(mouth), "towerRiser")
end
-- The socket takes the gear where it rests and where it rides once the storey is up.
touch("gearPlace", face:move(0, 0.034 + RISE / 2, -0.01), { 0.07, 0.044 + RISE, 0.02 })

-- The board of the hands tips over from its blank back once the gear is in; each hand then points at a sign.
local board = face:move(0, -0.036, -0.03)
fix(group {
  rod({ -0.078, 0, 0 }, { -0.078, 0, 0.024 }, 0.003, 6), rod({ 0.078, 0, 0 }, { 0.078, 0, 0.024 }, 0.003, 6),
  cylinder(0.004, 0.162, 8, 0):move(0, -0.081, 0):turn(0, 0, 90),
}:paint(IRON):at(board), "towerRiser")
local handPlaces = { -0.048, 0, 0.048 }
local RING = 0.019
local function signAngle(k) return -(30 + 60 * (k - 1)) end
local boardShape = { box(0.15, 0.046, 0.005, 0.002):paint(TIMBER), plate(0.146, 0.042, 0.002, 0.003):move(0, 0, -0.0025):paint(0xF2E8D2) }
for _, x in ipairs(handPlaces) do
  for k, name in ipairs(plan.CLOCK_SIGNS) do
    local spot = polar(RING, 90 + signAngle(k))
    boardShape[#boardShape + 1] = symbol(name, 0.0095):move(spot.x + x, spot.y, -0.005):paint(RECESS)
  end
end
-- Its back, which faces the square at first, is plain boards.
boardShape[#boardShape + 1] = box(0.14, 0.004, 0.002, 0):row(4, 0, 0.01, 0):move(0, -0.015, 0.0035):paint(west.PLANK)
node("towerParts_8"):place(board):dress(group(boardShape):turn(180, 0, 0)):animate { turn = { 180, 0, 0 }, time = 1.2, ease = ease.smooth, sound = "mech/swap" }
-- Flat paint on a flat board, which gains nothing from baked shade.
node("towerParts_8").unshaded = true
local CODE = { 4, 2, 6 }
for i, x in ipairs(handPlaces) do
  local hand = group { painted({ { 0, 0 }, { 0, RING * 0.62 } }, 0.003, 0.0065), symbol("triangle", 0.006, 0.001):move(0, RING * 0.62, -0.0065), disc(0.0025, 0.007, 8) }
  node("hintArrows_" .. i):place(board:move(x, 0, 0)):dress(hand:paint(west.RUST):turn(180, 0, 0))
    :animate { turn = { 0, 0, -signAngle(CODE[i]) }, time = 1.6, ease = ease.smooth, sound = "mech/detent" }
end

-- The three drums on the ledge under the clock, each with the clock's six signs.
local drumRow = south:move(0, 0.166, -0.026)
for i, x in ipairs(handPlaces) do
  drum("numbersRoto_" .. i, { at = drumRow:move(x, 0, 0), speed = 2, radius = 0.021, height = 0.03,
                              faces = symbols(plan.CLOCK_SIGNS, 0.016, ACCENT_MARK) })
end

view("clock1Zoom", "camClock1", { at = face, size = { 0.2, 0.2 }, pitch = 8, area = { 0.2, 0.12, 0.08 },
                                  areaAt = face:move(0, 0.02, 0) })
view("clock2Zoom", "camClock2", { at = south:move(0, 0.16, 0), size = { 0.2, 0.27 }, pitch = 8, area = { 0.22, 0.13, 0.05 },
                                  areaAt = drumRow:move(0, -0.005, -0.03) })
node("downer"):place(riserAt)
