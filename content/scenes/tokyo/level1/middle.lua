-- The second floor: sixteen buttons beside a small door, whose pattern the lattice window round the west
-- corner shows lit; a drawer slid open on a cat; the round lantern on the west wall, which the trash key opens;
-- and five pipes on the east wall that must line up to open the air conditioner beside them.
local tokyo, plan = require "kit.themes.tokyo", require "plan"

-- Counted from the top left, row by row: the buttons lit in the clue.
local PATTERN = { 1, 4, 6, 7, 10, 13, 15, 16 }
local LIT = {}
for _, number in ipairs(PATTERN) do LIT[number] = true end
local STEP = 0.026

local function cellOf(face, number)
  local column, row = (number - 1) % 4, (number - 1) // 4
  return face:move((column - 1.5) * STEP, (1.5 - row) * STEP, 0)
end

-- The buttons: each glows once it is on, pressed in but still standing proud of the board.
local panel = plan.south(2, -0.12, 0.075)
trim(plate(0.12, 0.12, 0.006):paint(tokyo.TIMBER):at(panel:move(0, 0, -0.003)))
for number, button in ipairs(nodes "doorBtn_List") do
  button:place(cellOf(panel, number):move(0, 0, -0.013))
    :dress(group { box(0.02, 0.02, 0.004, 0.001):paint(ACCENT), box(0.012, 0.012, 0.002, 0):move(0, 0, -0.003):paint(glowing(0x503040, 0xFFE08A)) })
    :collide(0.002):animate { move = { 0, 0, 0.003 }, time = 0.3, sound = "mech/button" }
end
local nook = plan.south(2, 0.0, 0.06)
plan.room(nook, 0.06, 0.08, 0.08)
door("smallDoor1", { at = nook:move(-0.03, 0, -0.003), shape = plate(0.06, 0.08, 0.004):move(0.03, 0, 0):paint(tokyo.LACQUER), turn = { 0, 100, 0 } })
cat("alien_2", { at = nook:move(0, -0.04, 0.03), size = 0.7 })
view("puzzle1Zoom", "camPuzzle1", { at = panel:move(0.06, 0, 0), size = { 0.24, 0.14 }, pitch = 8 })

-- The clue: a lattice window of sixteen panes beside the round lantern round the west corner, lit where the
-- buttons must be on, in the buttons' own glow, and dark where they must stay off in their own dark.
local CLUE_STEP, PANE = 0.024, 0.019
local clue = plan.west(2, 0.035, 0.08)
local panes = {}
for number = 1, 16 do
  local column, row = (number - 1) % 4, (number - 1) // 4
  panes[#panes + 1] = plate(PANE, PANE, 0.002):paint(LIT[number] and glowing(0xFFE08A, 0xFFD060) or 0x503040)
    :move((column - 1.5) * CLUE_STEP, (1.5 - row) * CLUE_STEP, -0.004)
end
local FRAME = 4 * CLUE_STEP + 0.01
trim(group {
  plate(FRAME, FRAME, 0.004):paint(tokyo.TIMBER),
  border(rectangle(FRAME, FRAME), 0.005, 0.004):move(0, 0, -0.004):paint(darker(tokyo.TIMBER, 0.25)),
  group(panes),
}:at(clue:move(0, 0, -0.001)))

-- The drawer: slid far enough it runs open by itself on the cat inside. The slider carries a paper panel that
-- hides the cat until it has run open.
local drawer = plan.south(2, 0.16, 0.07)
plan.room(drawer, 0.08, 0.06, 0.07)
slider("keySlider", { at = drawer:move(-0.02, 0, -0.008), travel = { 0.06, 0 }, radius = 0.012 })
fix(group { plate(0.066, 0.062, 0.003):paint(tokyo.TIMBER), plate(0.054, 0.05, 0.001):move(0, 0, -0.003):paint(tokyo.PAPER) }
      :at(drawer:move(0, 0, -0.002)), "keySlider")
node("keyBox"):place(drawer)
cat("alien_6", { at = drawer:move(0, -0.03, 0.03), size = 0.6 })
view("safeKeyZoom", "camSafeKey", { at = drawer, size = { 0.14, 0.1 }, pitch = 8 })

-- The round lantern on the west wall: the trash key turns in its keyhole, it lifts, and four doors open on
-- the cat inside.
local ball = plan.west(2, -0.08, 0.08):move(0, 0, -0.07)
node("empKugla"):place(ball)
scenery(box(0.006, 0.006, 0.07, 0.001):move(0, 0.055, 0.035):paint(tokyo.TIMBER):at(ball))
local sphere = node("Sphere"):place(ball):dress(sphere(0.05, 12):paint(tokyo.PAPER):cut(box(0.044, 0.044, 0.06, 0):move(0, 0, -0.04):paint(0x2E2A33)))
sphere:animate { move = { 0, 0.02, 0 }, time = 1, sound = "mech/slide" }
for i, door in ipairs(nodes "trashDoorList") do
  local side = ({ { -1, 1 }, { 1, 1 }, { -1, -1 }, { 1, -1 } })[i]
  door:place(ball:move(side[1] * 0.022, side[2] * 0.022, -0.046))
    :dress(plate(0.022, 0.022, 0.003):move(-side[1] * 0.011, -side[2] * 0.011, 0):paint(tokyo.LACQUER))
    :animate { turn = { side[2] * 70, side[1] * -70, 0 }, time = 0.8, sound = "mech/doorWood" }
end
touch("placeKugla", ball:move(0, -0.042, -0.036), { 0.022, 0.014, 0.01 })
node("trashKeyPlaced"):place(ball:move(0, -0.042, -0.06)):dress(symbol("key", 0.02, 0.003):paint(metal(0xC9CCD2)))
  :animate { move = { 0, 0, 0.02 }, time = 0.6, sound = "mech/latch" }
cat("alien_3", { at = ball:move(0, -0.022, -0.01), size = 0.5 })
-- Its view takes in the lit window beside it as well, square on.
view("kuglaZoom", "camKugla", { at = plan.west(2, -0.02, 0.08):move(0, 0, -0.035), size = { 0.25, 0.16 }, pitch = 4,
                                areaAt = ball, area = { 0.14, 0.14, 0.1 } })

-- The pipes: five rollers between two fixed pipe ends, each with a cream band round a third of it, full on its
-- middle face and thinner either side; turned alike, the bands run in one straight line from end to end, and
-- a roller stands right when its band is even either side of the front.
local pipesAt = plan.east(2, -0.1, 0.075)
local PIPE_RADIUS, PIPE_STEP, BAND = 0.011, 0.025, 0.006
node("emp_rotatorPipe"):place(pipesAt)
for i, pipe in ipairs(nodes "rotatorPipe_List") do
  drum(pipe, { at = pipesAt:move(-2 * PIPE_STEP + PIPE_STEP * (i - 1), 0, -0.02), speed = 1, radius = PIPE_RADIUS, height = 0.04,
               faces = times(10, function(k) return (k == 1 or k == 2 or k == 10) and box(0.0072, k == 1 and BAND or BAND / 2, 0.002, 0) or group {} end) })
end
-- The fixed ends: steel blocks on the wall, banded where the pipes' bands must stand.
for _, side in ipairs { -1, 1 } do
  trim(group {
    block(0.01, 0.036, 0.022, 0.002):move(0, -0.018, -0.011):paint(tokyo.STEEL),
    box(0.01, BAND, 0.002, 0):move(0, 0, -0.0225):paint(ACCENT_MARK),
  }:at(pipesAt:move(side * (2 * PIPE_STEP + 0.018), 0, -0.009)))
end
view("pipesZoom", "camPipes", { at = pipesAt:move(0, 0, -0.02), size = { 0.162, 0.1 }, pitch = 6, area = { 0.16, 0.1, 0.1 } })

-- The air conditioner beside them opens its grille on a cat.
local unit = plan.east(2, 0.06, 0.04)
scenery(block(0.07, 0.06, 0.05, 0.003):paint(tokyo.ENAMEL or 0xE8E6E0):cut(box(0.06, 0.05, 0.04, 0):move(0, 0.03, -0.01):paint(0x2E2A33)):at(unit))
door("klimaDoor1", { at = unit:move(-0.03, 0.03, -0.026), shape = plate(0.06, 0.05, 0.003):move(0.03, 0, 0):paint(0xC8C8C0), turn = { 0, 110, 0 } })
cat("alien_8", { at = unit:move(0, 0.008, -0.005), size = 0.55 })
view("pipes2Zoom", "camPushPipes", { at = unit:move(0, 0.03, 0), size = { 0.12, 0.1 }, pitch = 8 })
