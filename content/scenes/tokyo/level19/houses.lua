-- The houses along the lane. The west one turns its cabinet round on the cabinet's three dials and shows the
-- keypad whose code opens the doors on the second cat. The middle one has a door of twin sliders over the pipe
-- board on its ground floor, and on its flat roof the room of four sliders under two leaves locked by a ring.
local tokyo, plan = require "kit.themes.tokyo", require "plan"

-- ---- The cabinet: a panel in a deep niche of the west house that turns about its upright axis. In front, three
-- dials whose first mark is a paw; on its back the keypad, its display and the little doors of the second cat.
local niche = plan.on(plan.WEST, "south", -0.065, 0.04)
local NICHE_W, NICHE_H, NICHE_D = 0.18, 0.16, 0.13
plan.room("west", niche, NICHE_W, NICHE_H, NICHE_D, 0x2E2A33)
fix(doorFrame(NICHE_W, NICHE_H, { paint = tokyo.TIMBER, depth = 0.006 }):at(niche))
local PANEL_W, PANEL_H, PANEL_D = 0.17, 0.14, 0.016
local pivot = niche:move(0, NICHE_H / 2, 0.03)
node("openCabinet"):place(pivot):dress(box(PANEL_W, PANEL_H, PANEL_D, 0.003):paint(0x56626E))
  :animate { turn = { 0, 180, 0 }, time = 1.6, ease = ease.smooth, sound = "mech/creak" }
local frontFace = pivot:move(0, 0, -PANEL_D / 2)
for i, name in ipairs { "rotatorsFront_1", "rotatorsFront_2", "rotatorsFront_3" } do
  local dialAt = frontFace:move((i - 2) * 0.052, -0.004, -0.001)
  local marks = { symbol("paw", 0.0095):move(0, 0.001, -0.0008) }
  for k = 2, 8 do marks[k] = decal(circle(0.0022, 8), 0.0008) end
  dial(name, { at = dialAt, radius = 0.016, speed = 1, marks = marks, on = "openCabinet",
               shape = group { disc(0.016, 0.008, 12):paint(ACCENT), symbol("arrow", 0.02, 0.003):move(0, 0, -0.008):paint(ACCENT_MARK) } })
  -- Over each dial a little picture of it set: its arrow up at the paw.
  fix(group { decal(circle(0.0085, 12), 0.0008):paint(0xFFF3D6), symbol("arrow", 0.011):move(0, 0, -0.0014):paint(0x34323A),
              symbol("paw", 0.0075):move(0, 0.0135, -0.0008):paint(BRASS) }:at(dialAt:move(0, 0.042, 0.0005)), "openCabinet")
end
-- The back: display over the keys, the lamps beside it, and the cat's cupboard.
local back = pivot:turn(0, 180, 0):move(0, 0, -PANEL_D / 2)
local keyFace = back:move(-0.03, 0, 0)
node("Cube.038"):place(keyFace)
fix(group { plate(0.1, 0.13, 0.003, 0.004):paint(0x39414F), plate(0.084, 0.03, 0.002, 0.002):move(0, 0.045, -0.003):paint(0x141018) }:at(keyFace), "openCabinet")
-- A digit of ten segments: the top and middle and bottom bars each in two halves.
local SEG = { { -0.0025, 0.009, true }, { 0.0025, 0.009, true }, { -0.0048, 0.0045, false }, { 0.0048, 0.0045, false },
              { -0.0025, 0, true }, { 0.0025, 0, true }, { -0.0048, -0.0045, false }, { 0.0048, -0.0045, false },
              { -0.0025, -0.009, true }, { 0.0025, -0.009, true } }
local lit = tokyo.neonPaint(tokyo.NEON[2])
for digit = 1, 4 do
  local digitAt = keyFace:move(-0.028 + (digit - 1) * 0.0165, 0.045, -0.006)
  for k = 1, 10 do
    local s = SEG[k]
    local bar = decal(s[3] and rectangle(0.0042, 0.0014) or rectangle(0.0014, 0.0042), 0.001)
    node("letter" .. digit .. "_" .. k):place(digitAt:move(s[1], s[2], 0)):dress(bar:paint(lit))
  end
end
for i = 1, 4 do
  node("okAnswer_" .. i):place(keyFace:move(0.044, 0.056 - 0.007 * (i - 1), -0.004)):dress(decal(circle(0.0025, 8), 0.0015):paint(glowing(0x60E080, 0x40FF60)))
  node("wrongNumbers_" .. i):place(keyFace:move(0.044, 0.056 - 0.007 * (i - 1), -0.004)):dress(decal(circle(0.0026, 8), 0.0016):paint(glowing(0xE04030, 0xFF4020)))
end
node("Text"):place(keyFace:move(0, 0.064, -0.003))
-- Keys 1 to 9, then 0 and the clear key, each with its digit drawn in seven strokes.
local SEVEN = {
  [0] = { "a", "b", "c", "d", "e", "f" }, { "b", "c" }, { "a", "b", "g", "e", "d" }, { "a", "b", "g", "c", "d" }, { "f", "g", "b", "c" },
  { "a", "f", "g", "c", "d" }, { "a", "f", "g", "e", "c", "d" }, { "a", "b", "c" }, { "a", "b", "c", "d", "e", "f", "g" }, { "a", "b", "c", "d", "f", "g" },
}
local STROKE = { a = { { -1, 1 }, { 1, 1 } }, b = { { 1, 1 }, { 1, 0 } }, c = { { 1, 0 }, { 1, -1 } }, d = { { -1, -1 }, { 1, -1 } },
                 e = { { -1, 0 }, { -1, -1 } }, f = { { -1, 1 }, { -1, 0 } }, g = { { -1, 0 }, { 1, 0 } } }
function plan.sevenSegments(digit, size, width)
  local parts = {}
  for _, seg in ipairs(SEVEN[digit]) do
    local a, b = STROKE[seg][1], STROKE[seg][2]
    parts[#parts + 1] = decal(stroke({ { a[1] * size * 0.5, a[2] * size }, { b[1] * size * 0.5, b[2] * size } }, width or size * 0.28), 0.0006)
  end
  return group(parts)
end
for i, key in ipairs(nodes "numberpad_List") do
  local row, column = (i - 1) // 3, (i - 1) % 3
  local keyAt = keyFace:move(-0.024 + 0.024 * column, 0.014 - 0.019 * row, -0.004)
  local sign = i <= 9 and plan.sevenSegments(i, 0.0045) or i == 10 and plan.sevenSegments(0, 0.0045) or symbol("cross", 0.008):turn(0, 0, 45)
  key:place(keyAt):dress(group { box(0.018, 0.014, 0.004, 0):paint(ACCENT), sign:move(0, 0, -0.002):paint(ACCENT_MARK) }):collide(0.001)
    :animate { move = { 0, 0, 0.002 }, time = 0.2, ease = ease.thereAndBack, sound = "mech/button" }
end
-- Beside the display, a little board in the tram's own lit dots: the tram over four blank places of dots, so
-- that the number the tram's route board shows is the one these keys want.
local tramBoardAt = back:move(0.053, 0.047, 0)
local blankDots, tramSign = {}, {
  decal(rectangle(0.03, 0.009, 0.002), 0.0012):move(0, 0.0085, 0),
  decal(stroke({ { -0.002, 0.013 }, { 0.003, 0.0175 }, { 0.008, 0.0175 } }, 0.0011), 0.0012),
  decal(circle(0.0017, 8), 0.0012):move(-0.009, 0.0035, 0), decal(circle(0.0017, 8), 0.0012):move(0.009, 0.0035, 0),
}
for place = 1, 4 do
  for row = 1, 5 do
    for column = 1, 3 do
      blankDots[#blankDots + 1] = decal(rectangle(0.0014, 0.0014), 0.0012):move((place - 2.5) * 0.0105 + (column - 2) * 0.0025, -0.008 + (3 - row) * 0.0025, 0)
    end
  end
end
local windows = {}
for k = 1, 5 do windows[k] = decal(rectangle(0.0036, 0.0034), 0.0016):move(-0.0108 + (k - 1) * 0.0054, 0.0095, 0) end
fix(group { plate(0.05, 0.04, 0.002, 0.002):paint(0x39414F), decal(rectangle(0.046, 0.036, 0.002), 0.0024):paint(0x141018),
            group(tramSign):move(0, 0, -0.0024):paint(glowing(0xFFB040, 0xFF9A20)), group(windows):move(0, 0, -0.0024):paint(0x141018),
            group(blankDots):move(0, 0, -0.0024):paint(0x5A3A1E) }:at(tramBoardAt), "openCabinet")
local cupboard = back:move(0.052, -0.02, 0)
fix(group { box(0.05, 0.07, 0.04, 0.003):move(0, 0.01, -0.02):paint(0x4A4450):cut(box(0.042, 0.062, 0.04, 0):move(0, 0.01, -0.026)),
            decal(rectangle(0.042, 0.062), 0.0004):move(0, 0.01, -0.006):paint(tokyo.SHADE) }:at(cupboard), "openCabinet")
node("insideGi_4"):place(cupboard:move(0, -0.02, -0.02))
cat("alien_2", { at = cupboard:move(0, -0.021, -0.022):turn(0, 0, 0), size = 0.55 })
for i, name in ipairs { "pcDoor_1", "pcDoor_2" } do
  local s = i == 1 and -1 or 1
  node(name):place(cupboard:move(s * 0.021, 0.01, -0.041)):dress(plate(0.021, 0.062, 0.003, 0.002):move(-s * 0.0105, 0, 0):paint(lighter(tokyo.LACQUER, 0.2)))
    :animate { turn = { 0, -s * 110, 0 }, time = 0.9, ease = ease.smooth, sound = i == 1 and "mech/doorWood" or nil }
end
view("cat4Zoom", "camCat4", { at = frontFace:move(0, 0, 0), size = { 0.19, 0.15 }, pitch = 8, area = { 0.2, 0.17, 0.08 } })
view("cat2Zoom", "camCat2", { at = frontFace, size = { 0.18, 0.15 }, pitch = 8, area = { 0.2, 0.17, 0.08 } })

-- ---- The middle house's ground floor: a door with twin sliders that must change ends. It sinks into the
-- ground and shows the pipe board behind it.
local doorAt = plan.on(plan.MIDDLE, "south", -0.01, 0.012)
local BOARD_W, BOARD_H = 0.23, 0.17
plan.room("middle", doorAt:move(0, -0.004, 0), BOARD_W, BOARD_H + 0.004, 0.07, 0x2E2A33)
fix(doorFrame(BOARD_W, BOARD_H, { paint = tokyo.TIMBER, depth = 0.007 }):at(doorAt))
local DOOR_FACE = doorAt:move(0, BOARD_H / 2, -0.004)
-- Its collider fills the doorway behind it, so that what lies there is out of reach from every side until it
-- sinks; the sliders' casts start inside it and pass.
node("snakeDoor"):place(DOOR_FACE):dress(plate(BOARD_W - 0.004, BOARD_H - 0.002, 0.006, 0.004):move(0, 0, 0.003):paint(tokyo.WEATHERED))
  :collide({ BOARD_W, BOARD_H, 0.07 }, { 0, 0, 0.035 })
  :animate { move = { 0, -BOARD_H - 0.01, 0 }, time = 1.4, ease = ease.smooth, sound = "mech/slide" }
local SNAKE = { vec(-0.085, 0.045), vec(-0.055, -0.005), vec(-0.025, -0.02), vec(0, -0.02), vec(0, 0.05), vec(0.03, -0.02), vec(0.06, -0.02), vec(0.09, 0.03) }
-- The grooves and goals are drawn on the door's face, which stands 0.003 out of its frame.
local DOOR_FRONT = DOOR_FACE:move(0, 0, -0.003)
local TRACK = { { SNAKE[1], SNAKE[2], SNAKE[3], SNAKE[4], SNAKE[6], SNAKE[7], SNAKE[8] }, { SNAKE[4], SNAKE[5] } }
fix(grooves(TRACK, 0.016):at(DOOR_FRONT), "snakeDoor")
-- The goals: each slider's sign at the other's start.
fix(group { plan.goalSign("star", 0.011):move(SNAKE[8].x, SNAKE[8].y, 0), plan.goalSign("moon", 0.011):move(SNAKE[1].x, SNAKE[1].y, 0) }
  :at(DOOR_FRONT:move(0, 0, -0.0002)), "snakeDoor")
-- Under the track a plaque shows the sliders' goal, the track in small with the star and the moon changed
-- ends, and beside it what they open: the door going down on the pipes behind it.
local MINI = 0.42
local function mini(p) return vec(p.x * MINI, (p.y - 0.015) * MINI) end
local miniTrack = { each(TRACK[1], mini), each(TRACK[2], mini) }
local function miniKnob(p, sign)
  return group { decal(circle(0.0075, 12), 0.0018):paint(0xFFF3D6), symbol(sign, 0.0095):move(0, 0, -0.0006):paint(0x34323A) }:move(mini(p).x, mini(p).y, 0)
end
fix(group {
  plate(0.15, 0.042, 0.003, 0.004):paint(0x39414F),
  group { painted(miniTrack[1], 0.0065, 0.0008), painted(miniTrack[2], 0.0065, 0.0008) }:paint(0x8A8690):move(-0.018, 0, -0.003),
  group { miniKnob(SNAKE[8], "star"), miniKnob(SNAKE[1], "moon") }:move(-0.018, 0, -0.003),
  symbol("arrow", 0.014):turn(0, 0, 180):move(0.046, 0.007, -0.0038):paint(0xFFF3D6),
  group { painted({ { -0.008, -0.011 }, { 0.008, -0.011 } }, 0.004, 0.0008), painted({ { 0, -0.011 }, { 0, -0.018 } }, 0.004, 0.0008) }
    :move(0.062, 0.012, -0.003):paint(0xFFF3D6),
  symbol("drop", 0.007):move(0.062, -0.013, -0.0038):paint(0x5FB8E8),
}:at(DOOR_FRONT:move(0, -0.058, 0)), "snakeDoor")
markers("empSnake_List", each(SNAKE, function(p) return DOOR_FACE:move(p.x, p.y, -0.001) end))
for i, name in ipairs { "sliderSnake1", "sliderSnake2" } do
  local p = SNAKE[i == 1 and 1 or 8]
  node(name):place(DOOR_FACE:move(p.x, p.y, -0.001)):dress(knob(0.012, symbol(i == 1 and "star" or "moon", 0.012))):collide { 0.028, 0.028, 0.014 }
    :sound("Animate", "loop/slideWood")
end
-- The view shows the little window over the doorway too; the area reaches into the doorway only as far as the
-- board's face.
view("cat6Zoom", "camCat6", { at = DOOR_FACE:move(0, 0.04, 0), size = { 0.24, 0.26 }, pitch = 14, area = { 0.25, 0.19, 0.07 }, areaAt = DOOR_FACE:move(0, 0, -0.04) })

-- ---- The pipe board behind it: seven pieces slide from cell to cell; the drawer on the right rises by whole
-- rows with two cells. Water comes in over the first cell and leaves by the four taps once the pieces join.
local CELL = 0.032
local boardFace = DOOR_FACE:move(-0.015, -0.006, 0.016)
node("cat5Zoom"):place(boardFace):dress(box(0.26, 0.2, 0.1, 0):move(0, 0, -0.03):paint(HIDDEN)):collide()
node("cat5Zoom").unshaded = true
node("camCat5"):place(framing { at = boardFace, size = { 0.22, 0.16 }, pitch = 6 })
-- Once the pieces join, the board sinks into the floor after the door.
node("pipeHolder"):place(boardFace):dress(group {
  plate(5 * CELL + 0.026, 2 * CELL + 0.02, 0.006, 0.003):move(-0.5 * CELL, 0, 0.006):paint(0x39414F),
  -- The inlet over cell 1 and the taps over cell 4, under cell 6 and right of the drawer's two rows.
  rod({ -1.5 * CELL, 0.04 + CELL, -0.004 }, { -1.5 * CELL, CELL, -0.004 }, 0.0045, 8):paint(tokyo.STEEL),
  rod({ 1.5 * CELL, CELL, -0.004 }, { 1.5 * CELL, CELL + 0.012, -0.004 }, 0.0045, 8):paint(tokyo.STEEL),
  rod({ -0.5 * CELL, -CELL, -0.004 }, { -0.5 * CELL, -CELL - 0.012, -0.004 }, 0.0045, 8):paint(tokyo.STEEL),
  rod({ 3 * CELL, 0.5 * CELL, -0.004 }, { 3 * CELL + 0.01, 0.5 * CELL, -0.004 }, 0.0045, 8):paint(tokyo.STEEL),
  rod({ 3 * CELL, -0.5 * CELL, -0.004 }, { 3 * CELL + 0.01, -0.5 * CELL, -0.004 }, 0.0045, 8):paint(tokyo.STEEL),
  rod({ 2.5 * CELL, -CELL, -0.004 }, { 2.5 * CELL, -CELL - 0.012, -0.004 }, 0.0045, 8):paint(tokyo.STEEL),
}):animate { move = { 0, -0.17, 0 }, time = 1.4, ease = ease.smooth, sound = "mech/slide" }
-- Cells 1 to 4 over 5 to 8, and the drawer's 9 over 10 beside the fourth column. A cell's right points at the
-- viewer, a piece's up to the left, so that the script's probe runs into the board.
local function cellFrame(column, row) return boardFace:move((column - 2.5) * CELL, (row == 1 and 0.5 or -0.5) * CELL, 0) end
local cellsAt = {}
for i = 1, 8 do cellsAt[i] = cellFrame((i - 1) % 4 + 1, (i - 1) // 4 + 1) end
cellsAt[9], cellsAt[10] = cellFrame(5, 1), cellFrame(5, 2)
for i, cell in ipairs(nodes "tonacKlikovi_List") do
  cell:place(cellsAt[i]:turn(0, 90, 0)):collide({ 0.004, CELL - 0.004, CELL - 0.004 }, { 0, 0, 0 })
end
markers("empPipeLocations_List", cellsAt)
node("rightUper"):place(cellFrame(5, 1):move(0, -0.5 * CELL, 0.004)):dress(group {
  plate(CELL + 0.006, 2 * CELL + 0.006, 0.004, 0.002):move(0, 0, 0.004):paint(0x2F3640),
  box(CELL * 0.6, 0.008, 0.008, 0.002):move(0, -CELL - 0.008, -0.004):paint(ACCENT),
}):collide({ CELL, 0.02, 0.02 }, { 0, -CELL - 0.008, -0.004 })
  :animate { move = { 0, 2 * CELL, 0 }, time = 0.8, loop = "loop/slideMetal" }:sound("Hotspot", "mech/detent")
node("Cube.042"):place(cellFrame(5, 1):move(0, -0.5 * CELL, 0.004))
-- Each piece shows the runs of pipe to the sides that it joins: 1 an elbow down from the inlet, 2 a
-- straight run, 3 a tee up to the tap, 4 and 6 alike tees down, 5 a straight drop, 7 a tee right and down.
local RUNS = { { "up", "right" }, { "left", "right" }, { "left", "right", "up" }, { "left", "right", "down" }, { "up", "down" },
               { "left", "right", "down" }, { "up", "right", "down" } }
local function pipeTile(ends)
  local tile = { plate(CELL - 0.004, CELL - 0.004, 0.005, 0.003):paint(ACCENT) }
  local sides = { left = vec(-CELL / 2 + 0.002, 0), right = vec(CELL / 2 - 0.002, 0), up = vec(0, CELL / 2 - 0.002), down = vec(0, -CELL / 2 + 0.002) }
  for _, side in ipairs(ends) do
    tile[#tile + 1] = rod({ 0, 0, -0.005 }, { sides[side].x, sides[side].y, -0.005 }, 0.0045, 6):paint(ACCENT_MARK)
  end
  tile[#tile + 1] = sphere(0.005, 6):move(0, 0, -0.005):paint(ACCENT_MARK)
  return group(tile)
end
for i, pipe in ipairs(nodes "pipes_List") do
  -- Placed on the cells that the script moves them to first; it parents each to its cell's carrier.
  local start = ({ 1, 2, 3, 9, 8, 10, 7 })[i]
  pipe:place(cellsAt[start]:turn(0, 0, 90)):dress(pipeTile(RUNS[i]):turn(0, 0, -90)):collide({ CELL - 0.006, CELL - 0.006, 0.01 }, { 0, 0, -0.005 })
    :sound("Play", "mech/tile")
end
-- Over the board, framed on the room's back, a picture of the pipes once joined: the cells of the board in
-- small, the drawer's two apart, with the run of pipe from the inlet through every piece to the four taps, and
-- water falling from each tap.
local PC, PG = 0.0105, 0.0035
local function small(column, row) return vec((column - 3) * PC + (column == 5 and PG or 0), (row == 1 and 0.5 or -0.5) * PC) end
local cellsDrawn = {}
for column = 1, 5 do
  for row = 1, 2 do
    local joined = not (row == 2 and (column == 1 or column == 3 or column == 4))
    local p = small(column, row)
    cellsDrawn[#cellsDrawn + 1] = decal(rectangle(PC - 0.0012, PC - 0.0012, 0.0008), 0.0008):move(p.x, p.y, 0):paint(joined and 0x5A6270 or 0x2A2630)
  end
end
local function run(from, to) return painted({ { from.x, from.y }, { to.x, to.y } }, 0.0026, 0.0016) end
local up, down, out = vec(0, PC * 0.85), vec(0, -PC * 0.85), vec(PC * 0.85, 0)
local taps = { small(4, 1) + up, small(2, 2) + down, small(5, 1) + out, small(5, 2) + out, small(5, 2) + down }
local runs = {
  run(small(1, 1) + up, small(1, 1)), run(small(1, 1), small(5, 1)), run(small(2, 1), taps[2]), run(small(4, 1), taps[1]),
  run(small(5, 1), taps[3]), run(small(5, 1), small(5, 2)), run(small(5, 2), taps[4]), run(small(5, 2), taps[5]),
}
local drops = {}
for i, tap in ipairs(taps) do
  local away = i == 1 and vec(0.0045, 0.0015) or (i == 3 or i == 4) and vec(0.0045, -0.002) or vec(0, -0.004)
  drops[#drops + 1] = symbol("drop", 0.0045):move(tap.x + away.x, tap.y + away.y, -0.0018)
end
fix(group {
  plate(0.084, 0.042, 0.003, 0.003):paint(0x39414F),
  border(rectangle(0.084, 0.042, 0.003), 0.0025, 0.0035):paint(tokyo.TIMBER),
  group(cellsDrawn):move(-0.003, -0.001, -0.003),
  group(runs):move(-0.003, -0.001, -0.003):paint(tokyo.PAPER),
  group(drops):move(-0.003, -0.001, -0.003):paint(0x5FB8E8),
}:at(boardFace:move(0.01, 0.068, 0.012)), trimmings())
-- The third cat waits in the wall behind the board, and once the pieces join it rises to the little window
-- over the doorway.
local windowAt = doorAt:move(0, BOARD_H + 0.02, 0)
plan.room("middle", windowAt, 0.075, 0.07, 0.13, 0x4A4450)
fix(doorFrame(0.075, 0.07, { paint = tokyo.TIMBER, depth = 0.005, head = 1.5 }):at(windowAt))
local catAt = windowAt:move(0, -0.085, 0.09)
node("cat3Lift"):place(catAt):animate { move = { 0, 0.086, 0 }, time = 1.2, ease = ease.smooth, sound = "mech/rise" }
cat("alien_3", { at = catAt, size = 0.7 })
spot("cat3Zoom", "camCat3", { at = windowAt:move(0, 0.001, 0.05), pitch = 12, area = { 0.14, 0.11, 0.04 }, areaAt = windowAt:move(0, 0.035, -0.02) })

-- ---- The room on the middle house's roof: a square well under two leaves. The ring that locks them turns a
-- quarter and leaves a bar on each; in the well, two pairs of sliders change places along two crossing paths
-- whose middle turns between them.
local roofY = plan.MIDDLE.size[2]
local wellAt = plan.MIDDLE.at:move(-0.01, roofY, -0.01)
local WELL, WELL_D = 0.17, 0.04
table.insert(plan.hollows.middle, hollow(rectangle(WELL, WELL), WELL_D + 0.002, 0x4A4450):at(wellAt:move(0, 0.002, 0):turn(90, 0, 0)))
local floorY = roofY - WELL_D
local centre = at(wellAt.position.x, floorY, wellAt.position.z)
scenery(decal(rectangle(WELL - 0.006, WELL - 0.006), 0.001):turn(90, 0, 0):paint(0x6A6470):at(centre))
node("openThisCat"):place(centre):animate { time = 1 }
local STEP = 0.022
local A = { -0.055, -0.033, -0.011, 0.011, 0.033, 0.055 }
-- Path A runs west to east through points 1, 2, 3, 5, 4, 6; path B from the front through 7, 8, 5, 3, 9, 10.
local ROOM = {}
ROOM[1], ROOM[2], ROOM[4], ROOM[6] = vec(A[1], 0, 0), vec(A[2], 0, 0), vec(A[5], 0, 0), vec(A[6], 0, 0)
ROOM[3], ROOM[5] = vec(A[3], 0, 0), vec(A[4], 0, 0)
ROOM[7], ROOM[8], ROOM[9], ROOM[10] = vec(0, 0, A[1]), vec(0, 0, A[2]), vec(0, 0, A[5]), vec(0, 0, A[6])
fix(group { grooves({ { vec(A[1], 0), vec(A[6], 0) } }, 0.014):turn(90, 0, 0), grooves({ { vec(0, A[1]), vec(0, -0.025) } }, 0.014):turn(90, 0, 0),
            grooves({ { vec(0, 0.025), vec(0, A[6]) } }, 0.014):turn(90, 0, 0) }:at(centre:move(0, 0.0012, 0)), trimmings())
-- The goals: pair one's sign at the ends of path B, pair two's at the ends of path A.
for _, g in ipairs { { 7, "star" }, { 10, "star" }, { 1, "moon" }, { 6, "moon" } } do
  local p = ROOM[g[1]]
  trim(plan.goalSign(g[2], 0.0085):turn(90, 0, 0):at(centre:move(p.x, 0.0015, p.z)))
end
for i = 1, 10 do
  if i ~= 3 and i ~= 5 then node("empRoom_" .. i):place(centre:move(ROOM[i].x, 0.004, ROOM[i].z)) end
end
-- Either side of each end a sign of the pair that belongs there, in sight while a slider of the other pair
-- stands on it.
for _, g in ipairs { { 7, "star" }, { 10, "star" }, { 1, "moon" }, { 6, "moon" } } do
  local p, across = ROOM[g[1]], g[1] >= 7 and vec(0.02, 0, 0) or vec(0, 0, 0.02)
  for _, side in ipairs { -1, 1 } do
    local q = p + across * side
    trim(group { decal(circle(0.0068, 12), 0.0012):paint(0xFFF3D6), symbol(g[2], 0.009):move(0, 0, -0.0006):paint(0x34323A) }
      :turn(90, 0, 0):at(centre:move(q.x, 0.0008, q.z)))
  end
end
-- The middle is a turntable, its arrows the same as on the button that turns it a quarter.
local function turns(radius, width) return group { turnArrow(radius, 30, -60, width), turnArrow(radius, 210, 120, width) } end
node("bigRotate"):place(centre):dress(group { cylinder(0.026, 0.004, 20, 0.001):paint(0x8A8690),
                                             grooves({ { vec(-0.022, 0), vec(0.022, 0) } }, 0.014):turn(90, 0, 0):move(0, 0.0045, 0),
                                             turns(0.0175, 0.003):turn(90, 0, 0):move(0, 0.0045, 0):paint(0xFFF3D6) })
  :animate { turn = { 0, 90, 0 }, time = 1, ease = ease.smooth, sound = "mech/creak" }
node("roomSwapper"):place(centre)
node("empRoom_3"):place(centre:move(ROOM[3].x, 0.004, 0))
node("empRoom_5"):place(centre:move(ROOM[5].x, 0.004, 0))
node("rotateThing"):place(centre:move(0.028, 0.002, 0.028)):dress(group { cylinder(0.008, 0.008, 10, 0.001):paint(ACCENT),
                                                                      turns(0.0056, 0.0017):turn(90, 0, 0):move(0, 0.0085, 0):paint(ACCENT_MARK) })
  :collide(0.002):animate { move = { 0, -0.004, 0 }, time = 0.3, ease = ease.thereAndBack, sound = "mech/button" }
local SLIDER_STARTS = { 1, 6, 7, 10 }
for i, slider in ipairs(nodes "roomSliders_List") do
  local p = ROOM[SLIDER_STARTS[i]]
  local sign = i <= 2 and "star" or "moon"
  local shape = i <= 2 and cylinder(0.008, 0.012, 14, 0.002) or box(0.015, 0.012, 0.015, 0.002):move(0, 0.006, 0)
  slider:place(centre:move(p.x, 0.004, p.z)):dress(group { shape:paint(ACCENT), symbol(sign, 0.009):turn(90, 0, 0):move(0, 0.0125, 0):paint(ACCENT_MARK) })
    :collide(0.002):sound("Animate", "loop/slideWood")
end
-- The eighth cat waits deep enough in its shaft that not even its hat shows until it rises.
local catCorner = centre:move(0.055, -0.07, 0.055)
node("cat8Comer"):place(catCorner):animate { move = { 0, 0.072, 0 }, time = 1.2, ease = ease.smooth, sound = "mech/rise" }
cat("alien_8", { at = catCorner, size = 0.6 })
table.insert(plan.hollows.middle, box(0.04, 0.08, 0.04, 0):at(catCorner:move(0, 0.03, 0)))
-- Its area stands on the roof's front edge, clear of the ring's click area and the open leaves.
view("cat22Zoom", "camCat22", { at = catCorner:move(0, 0.06, 0), size = { 0.14, 0.12 }, pitch = 40, area = { 0.13, 0.12, 0.04 },
                                areaAt = plan.on(plan.MIDDLE, "south", 0.05, roofY + 0.06):move(0, 0, -0.022) })
-- The leaves over the well, hinged at its west and east edges; the ring on their seam with its two bars.
local LEAF = WELL / 2
for i, name in ipairs { "rotoDoorsTonac_1", "rotoDoorsTonac_2" } do
  local s = i == 1 and 1 or -1
  node(name):place(wellAt:move(s * WELL / 2, 0.003, 0)):dress(block(LEAF - 0.002, 0.006, WELL, 0.002):move(-s * LEAF / 2, 0, 0):paint(tokyo.WEATHERED))
    :collide(0.001):animate { turn = { 0, 0, -s * 115 }, time = 1.4, ease = ease.smooth, sound = i == 1 and "mech/doorWood" or nil }
end
local ringAt = wellAt:move(0, 0.0095, 0):turn(90, 0, 0)
local ringParent = node("cat21Zoom")
-- The ring itself is bare: its hub rides on the first bar, so that nothing is left over the well once the
-- bars have gone with the leaves.
node("empHolderRotators"):place(ringAt):animate { turn = { 0, 0, 360 }, time = 2, loop = "loop/turn" }:sound("Hotspot", "mech/detent")
for i, name in ipairs { "rotatorsDown_1", "rotatorsDown_2" } do
  local s = i == 1 and 1 or -1
  local bar = box(0.012, 0.05, 0.006, 0.002):move(0, s * 0.046, -0.003):paint(ACCENT)
  if i == 1 then bar = group { bar, disc(0.02, 0.005, 16):paint(ACCENT), symbol("arrow", 0.016, 0.003):move(0, 0, -0.005):paint(ACCENT_MARK) } end
  node(name):place(ringAt):dress(bar)
end
touch("rotatorClicker", ringAt, { 0.13, 0.13, 0.02 })
view("cat21Zoom", "camCat21", { at = wellAt, size = { 0.2, 0.2 }, pitch = 58, area = { 0.2, 0.06, 0.2 } })
