-- The office: its door, the coded lights on its east wall with the ninth cat behind them, the gear board on its
-- north wall with the tenth, a boarded window, and the bench of button cubes with the third cat's cabinet.
local west, plan = require "kit.themes.west", require "plan"
local PLANK, TIMBER, IRON, WEATHERED, SHADE = west.PLANK, west.TIMBER, west.IRON, west.WEATHERED, west.SHADE
local S, E, N = plan.S, plan.E, plan.N

-- The side door, which swings open and shut again when tapped.
local doorAt = E:move(-0.07, 0, -0.004)
plan.house:carve(hollow(rectangle(0.07, 0.13), 0.06, SHADE):at(doorAt:move(0, 0.065, 0)))
scenery(west.doorFrame(0.07, 0.13):at(doorAt))
node("dooror"):place(doorAt:move(-0.035, 0, 0)):dress(west.door(0.068, 0.128):move(0.034, 0, 0))
  :animate { turn = { 0, 80, 0 }, time = 1.6, ease = ease.thereAndBack, sound = "mech/creak" }
touch("doorClick", doorAt:move(0, 0.07, -0.012), { 0.11, 0.15, 0.02 })

-- The coded lights: a rotor lights one of four cubes, and three buttons keep a row of the table for each.
local panelAt = E:move(0.1, 0.1, -0.004)
plan.house:carve(hollow(rectangle(0.13, 0.13), 0.07, SHADE):at(panelAt))
local hinge = panelAt:move(-0.065, -0.065, 0)
local CUBE_SIGNS = { "star", "moon", "heart", "drop" }
node("doorCat9"):place(hinge):dress(group {
  plate(0.13, 0.13, 0.006, 0.006):move(0.065, 0.065, 0):paint(lighter(WEATHERED, 0.1)),
  border(rectangle(0.13, 0.13, 0.006), 0.005, 0.008):move(0.065, 0.065, 0):paint(TIMBER),
}):collide():animate { turn = { 0, 105, 0 }, time = 1.3, ease = ease.smooth, sound = "mech/doorWood" }
local faceAt = panelAt:move(0, 0, -0.006)
for i, cube in ipairs(nodes "EmmisionCube_List") do
  local cubeAt = faceAt:move((i - 2.5) * 0.026, 0.04, 0)
  cube:place(cubeAt):dress { box(0.018, 0.018, 0.012, 0.002):move(0, 0, -0.006):paint(glowing(0xFFC45A)), symbol(CUBE_SIGNS[i], 0.012, 0.0008):move(0, 0, -0.0122):paint(IRON) }
    :animate()
end
for i, glow in ipairs(nodes "glowButtons_List") do
  local buttonAt = faceAt:move((i - 2) * 0.032, -0.01, 0)
  button("birdButtons_" .. i, { at = buttonAt, radius = 0.012, stays = true, on = "doorCat9" })
  glow:place(buttonAt):dress(ring(0.0145, 0.0175, 0.003, 16):paint(glowing(0x8CF06A))):animate()
end
dial("birdRotor2", { at = faceAt:move(0, -0.045, 0), speed = -0.5, turn = followingTurn(-0.5), radius = 0.014, on = "doorCat9" })
node("Cube.052"):place(panelAt)
cat("alien_9", { at = panelAt:move(0, -0.062, 0.035), size = 0.85 })
view("cat18Zoom", "camCat18", { at = panelAt:move(0, 0.068, 0), size = { 0.15, 0.27 }, pitch = 6, area = { 0.15, 0.27, 0.06 } })
-- The panel's recess runs out to the north wall's end, so a board on that wall closes it from behind.
scenery(west.boards(0.08, 0.16, { upright = true, course = 0.027, paint = darker(PLANK, 0.08) }):at(N:move(-0.19, 0.02, -0.002)))
-- The table beside it: each row begins with a cube's sign; a filled dot is a button pressed in.
local tableAt = E:move(0.1, 0.235, -0.004)
local CODE = { { false, true, false }, { true, false, true }, { true, false, false }, { true, true, false } }
local rows = { plate(0.09, 0.11, 0.004, 0.005):paint(lighter(WEATHERED, 0.35)), border(rectangle(0.09, 0.11, 0.005), 0.004, 0.006):paint(TIMBER) }
for i, code in ipairs(CODE) do
  local y = 0.039 - (i - 1) * 0.026
  rows[#rows + 1] = symbol(CUBE_SIGNS[i], 0.014, 0.0008):move(-0.03, y, -0.004):paint(IRON)
  for j, on in ipairs(code) do
    local mark = on and decal(circle(0.006, 10), 0.0048) or ring(0.0045, 0.0065, 0.0008, 10):move(0, 0, -0.004)
    rows[#rows + 1] = mark:move(-0.006 + (j - 1) * 0.017, y, 0):paint(IRON)
  end
end
trim(group(rows):at(tableAt))

-- The gear board: three axles, each on the outline of its own gear, tooth for tooth and hole for hole.
local gearsAt = N:move(-0.12, 0.15, -0.004)
node("Cube.077"):place(gearsAt)
scenery(group { plate(0.17, 0.09, 0.008, 0.008):paint(TIMBER), border(rectangle(0.17, 0.09, 0.008), 0.005, 0.01):paint(IRON) }:at(gearsAt))
local GEARS = require "gears"
for k = 1, 3 do
  local axleAt = gearsAt:move((k - 2) * 0.055, 0, -0.008)
  local radius, teeth = GEARS.SIZES[k][1], GEARS.SIZES[k][2]
  trim(group { extrude(gearOutline(radius, teeth, radius * 0.14), 0.0008):paint(BRASS),
               cylinder(0.004, 0.012, 8):turn(-90, 0, 0):paint(BRASS),
               group(times(k + 1, function(i) return decal(circle(radius * 0.16, 8), 0.0016):move(polar(radius * 0.55, 360 * i / (k + 1))) end)):paint(TIMBER) }:at(axleAt))
  local holder = node("GearParent_" .. k):place(axleAt:move(0, 0, -0.02))
  holder:animate { move = { 0, 0, 0.018 }, time = 0.6, ease = ease.smooth, sound = "mech/latch" }
  node("gearPlaced_" .. k):place(axleAt:move(0, 0, -0.02)):dress(GEARS[k]):animate { turn = { 0, 0, k % 2 == 0 and -360 or 360 }, time = 2 }
  touch("placeGear_" .. k, axleAt:move(0, 0, -0.01), { radius * 2 + 0.01, radius * 2 + 0.01, 0.02 })
end
view("cat19Zoom", "camCat19", { at = gearsAt, size = { 0.19, 0.12 }, pitch = 6 })
-- The tenth cat's niche, behind a door that the turning gears open.
local nicheAt = N:move(0.1, 0.12, -0.004)
plan.house:carve(hollow(rectangle(0.08, 0.09), 0.07, SHADE):at(nicheAt))
node("Cube.036"):place(nicheAt)
node("Cube.069"):place(nicheAt)
cat("alien_10", { at = nicheAt:move(0, -0.045, 0.035), size = 0.8 })
node("gearsDoorCat10"):place(nicheAt:move(-0.04, -0.045, 0)):dress(west.boards(0.08, 0.09, { upright = true, course = 0.016 }):move(0.04, 0, 0))
  :collide():animate { turn = { 0, 100, 0 }, time = 1.2, ease = ease.smooth, sound = "mech/doorWood" }
view("cat21Zoom", "camCat21", { at = nicheAt, size = { 0.12, 0.11 }, pitch = 8 })

-- The boarded window of the front, whose boards fall when tapped.
local windowAt = S:move(0.12, 0.17, -0.012)
scenery(west.window(0.1, 0.1):at(S:move(0.12, 0.17, -0.004)))
for i, board in ipairs(nodes "destroy_List") do
  local y, tilt = 0.03 - (i - 1) * 0.012, (i % 2 == 0) and 8 or -10
  board:place(windowAt:move(0, y, -0.002 * (i % 2)):turn(0, 0, tilt)):dress(box(0.09, 0.01, 0.004, 0.001):paint(darker(PLANK, 0.04 * i)))
    :animate { time = 0.9, sound = "mech/thud", pose = function(t)
      local fall = ease.accelerate(t)
      return at(0.01 * i * fall, -(0.17 + y - 0.01) * fall, -0.03 * fall):turn(0, 0, 50 * fall * ((i % 2 == 0) and 1 or -1))
    end }
end
touch("destroyDaskiceClick", windowAt, { 0.13, 0.12, 0.03 })

-- The bench of button cubes: a capstan turns the four cubes together, and each quarter turn brings other
-- buttons round to the front.
local benchAt = at(-0.56, 0, -0.32)
scenery(group { block(0.26, 0.008, 0.07, 0.002):move(0, 0.1, 0):paint(lighter(PLANK, 0.1)), block(0.012, 0.1, 0.05, 0.002):row(2, 0.23, 0, 0):paint(TIMBER) }:at(benchAt))
local top = benchAt:move(0, 0.108, 0)
local capstan = top:move(-0.1, 0, 0)
node("Rotator"):place(capstan):dress { cylinder(0.02, 0.03, 10):paint(ACCENT), cylinder(0.024, 0.006, 10):move(0, 0.03, 0):paint(ACCENT),
                                       rod({ 0, 0.034, 0 }, { 0, 0.034, -0.03 }, 0.003, 5):paint(ACCENT_MARK),
                                       -- A crank's grip at the arm's end, and a round arrow on the cap: it is turned.
                                       cylinder(0.0045, 0.016, 6):move(0, 0.034, -0.03):paint(ACCENT_MARK),
                                       turnArrow(0.016, 200, -40, 0.003):turn(90, 0, 0):move(0, 0.0365, 0):paint(ACCENT_MARK) }
  :collide(0.006):animate { turn = { 0, -360, 0 }, time = 2, loop = "loop/turn" }:sound("Hotspot", "mech/detent")
-- Which face of which cube carries each button, as the turn (0 to 3 quarters) that brings it to the front.
local BUTTONS = { { 4, 0 }, { 3, 1 }, { 4, 2 }, { 2, 2 }, { 1, 3 }, { 3, 3 } }
-- A domed push button, which sinks to its collar when pressed.
local PUSH_BUTTON = group { disc(0.0082, 0.003, 14):paint(darker(ACCENT, 0.2)), dome(0.0075, 14):turn(-90, 0, 0):move(0, 0, -0.003):paint(ACCENT),
                            decal(circle(0.0018, 8)):move(-0.0025, 0.0025, -0.0105):paint(0xFFF4EC) }
local cubeAt = {}
for i = 1, 4 do
  cubeAt[i] = top:move(-0.06 + (i - 1) * 0.045, 0, 0)
  node("ButtonCubos_" .. i):place(cubeAt[i]):dress(block(0.034, 0.034, 0.034, 0.004):paint(lighter(WEATHERED, 0.15))):collide()
    :animate { turn = { 0, -360, 0 }, time = 2 }
end
node("Cube.026"):place(cubeAt[3])
for b, spot in ipairs(BUTTONS) do
  local cube, quarter = spot[1], spot[2]
  -- A face that reaches the front after `quarter` quarter turns starts that many quarters round from it.
  local faceFrame = cubeAt[cube]:move(0, 0.017, 0):turn(0, 90 * quarter, 0):move(0, 0, -0.0172)
  button("buttonsBoxes_" .. b, { at = faceFrame, radius = 0.009, stays = true, on = "ButtonCubos_" .. cube, shape = PUSH_BUTTON })
end
-- A board nailed under the bench's front edge reads as four steps, left to right: in each, the capstan seen
-- from above with its arm a quarter further round, and under it the four cubes with the buttons that face the
-- front at that turn drawn pressed in, a finger on them. The bench is done when every one of the six is in.
do
  local CARD, CUBE_FACE = 0xF2E8D2, lighter(WEATHERED, 0.15)
  local BOARD_W, BOARD_H, R = 0.236, 0.058, 0.0036
  local STEP_W, CUBE, CUBE_STEP = 0.053, 0.0114, 0.0124
  local function lifted(shape, layer) return shape:move(0, 0, -0.002 - 0.0004 * layer) end
  local marks = { plate(BOARD_W, BOARD_H, 0.002, 0.002):paint(CARD), border(rectangle(BOARD_W, BOARD_H), 0.003, 0.004):paint(TIMBER) }
  local function add(parts) for _, part in ipairs(parts) do marks[#marks + 1] = part end end
  -- The capstan from above: its red top, and the arm with its grip pointing where `quarter` turns have taken it
  -- (toward the player first, then to the right, away, to the left).
  local function capstanFromAbove(x, y, quarter)
    local arm = group { lifted(decal(rectangle(0.0022, 0.0085)), 3):move(0, -0.0042, 0),
                        lifted(decal(circle(0.0024, 10)), 4):move(0, -0.0086, 0) }
    add { lifted(decal(circle(0.0084, 18)), 1):move(x, y, 0):paint(darker(ACCENT, 0.25)),
          lifted(decal(circle(0.0072, 18)), 2):move(x, y, 0):paint(ACCENT),
          arm:turn(0, 0, 90 * quarter):move(x, y, 0):paint(ACCENT_MARK) }
  end
  -- As on the cubes: a red dome sunk in its brass socket, with its glint.
  local function pressedButton(x, y)
    add { lifted(decal(circle(R * 1.35, 14)), 2):move(x, y, 0):paint(BRASS), lifted(decal(circle(R * 1.1, 14)), 3):move(x, y, 0):paint(RECESS),
          lifted(decal(circle(R * 0.85, 12)), 4):move(x, y, 0):paint(ACCENT), lifted(decal(circle(R * 0.25, 8)), 5):move(x - R * 0.3, y + R * 0.3, 0):paint(0xFFF4EC) }
  end
  local function finger(x, y)
    local hand = pointingHand(0):scale(0.5, 0.5, 1):turn(0, 0, -35)
    local outline = pointingHand(0.002):scale(0.5, 0.5, 1):turn(0, 0, -35)
    add { lifted(outline, 7):move(x + 0.0012, y + 0.0014, 0):paint(TIMBER), lifted(hand, 8):move(x + 0.0012, y + 0.0014, 0):paint(0xFFFBF0) }
  end
  for quarter = 0, 3 do
    local x = -BOARD_W / 2 + STEP_W / 2 + 0.0055 + quarter * (STEP_W + 0.004)
    add { lifted(decal(rectangle(STEP_W, BOARD_H - 0.008)), 0):move(x, 0, 0):paint(IRON),
          lifted(decal(rectangle(STEP_W - 0.0024, BOARD_H - 0.0104)), 0.5):move(x, 0, 0):paint(CARD) }
    capstanFromAbove(x, 0.011, quarter)
    for cube = 1, 4 do
      local cx, cy = x + (cube - 2.5) * CUBE_STEP, -0.013
      add { lifted(decal(rectangle(CUBE, CUBE)), 1):move(cx, cy, 0):paint(TIMBER),
            lifted(decal(rectangle(CUBE - 0.0016, CUBE - 0.0016)), 1.5):move(cx, cy, 0):paint(CUBE_FACE) }
      for _, spot in ipairs(BUTTONS) do
        if spot[1] == cube and spot[2] == quarter then
          pressedButton(cx, cy)
          finger(cx, cy)
        end
      end
    end
  end
  trim(group(marks):at(top:move(-0.015, -0.037, -0.038)))
end
view("cat5Zoom", "camCat5", { at = top:move(-0.015, -0.004, 0), size = { 0.24, 0.1 }, pitch = 14 })
-- The third cat's cabinet at the bench's end.
local cabinetAt = benchAt:move(0.16, 0, 0.01)
node("Cube.015"):place(cabinetAt)
scenery(block(0.07, 0.09, 0.06, 0.003):move(0, 0, 0.03):paint(PLANK):cut(box(0.054, 0.07, 0.06, 0):move(0, 0.045, 0.02)):at(cabinetAt))
cat("alien_3", { at = cabinetAt:move(0, 0.01, 0.03), size = 0.65 })
door("alien3Door", { at = cabinetAt:move(-0.027, 0.01, -0.002), shape = west.boards(0.054, 0.07, { upright = true, course = 0.011 }):move(0.027, 0, 0),
                     turn = { 0, 105, 0 }, sound = "mech/doorWood" }):collide()
view("cat4Zoom", "camCat4", { at = cabinetAt:move(0, 0.045, 0), size = { 0.11, 0.1 }, pitch = 12 })
