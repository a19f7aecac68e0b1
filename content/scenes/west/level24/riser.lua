-- The riser crate against the office's west wall. Two blocks slide on its front; set on their outlines, they
-- raise a box with a dial of eight signs, whose three numbers raise a smaller box with a cat behind two bolts.
local west, plan = require "kit.themes.west", require "plan"
local PLANK, TIMBER, IRON, WEATHERED = west.PLANK, west.TIMBER, west.IRON, west.WEATHERED

local FRONT = plan.W:move(0.04, 0, -0.085)
local WIDTH, HEIGHT, DEPTH = 0.2, 0.2, 0.1
local CELL = 0.026
local function cell(column, row) return FRONT:move((column - 2) * CELL, 0.04 + row * CELL, -0.009) end

-- The crate: an open box of boards, its front a board for the blocks, its top open for what rises.
local shell = block(WIDTH, HEIGHT, DEPTH, 0.003):move(0, 0, DEPTH / 2):cut(box(WIDTH - 0.016, HEIGHT, DEPTH - 0.016, 0):move(0, HEIGHT / 2 + 0.012, DEPTH / 2))
scenery(group { shell:paint(darker(PLANK, 0.05)), west.boards(WIDTH - 0.006, HEIGHT, { paint = PLANK }):move(0, 0, -0.001),
                block(0.012, HEIGHT, 0.005, 0.001):row(2, WIDTH - 0.008, 0, 0):move(0, 0, -0.005):paint(TIMBER) }:at(FRONT))
node("Cube.342"):place(FRONT)

-- The cells that either block can cover, and the outlines where each belongs.
local CELLS = {}
for column = 0, 4 do for row = 0, 2 do CELLS[#CELLS + 1] = { column, row } end end
for column = 0, 3 do CELLS[#CELLS + 1] = { column, 3 } end
CELLS[#CELLS + 1] = { 2, 4 }
local floor = each(CELLS, function(c)
  return plate(CELL - 0.002, CELL - 0.002, 0.004):paint(darker(WEATHERED, 0.2)):at(cell(c[1], c[2]):move(0, 0, 0.005))
end)
scenery(group(floor))
local function outline(columns, rows, sign)
  local w, h = columns * CELL - 0.004, rows * CELL - 0.004
  return group { border(rectangle(w, h, 0.004), 0.0025, 0.0012):paint(BRASS), symbol(sign, CELL * 0.5, 0.0008):paint(BRASS) }
end
trim(outline(2, 1, "pips2"):at(cell(3.5, 2):move(0, 0, 0.004)))
trim(outline(1, 3, "pips3"):at(cell(2, 1):move(0, 0, 0.004)))

-- The points of each block's origin: the long block's left cell, the tall block's bottom cell.
local TWO_CELLS = { { 0, 0 }, { 0, 1 }, { 0, 2 }, { 1, 0 }, { 1, 1 }, { 1, 2 }, { 2, 0 }, { 2, 1 }, { 2, 2 }, { 2, 3 }, { 3, 0 }, { 3, 1 }, { 3, 2 } }
local THREE_CELLS = { { 0, 0 }, { 1, 0 }, { 2, 0 }, { 3, 0 }, { 0, 1 }, { 1, 1 }, { 2, 1 }, { 3, 1 }, { 2, 2 } }
markers("empSliderTwoPath_List", each(TWO_CELLS, function(c) return cell(c[1], c[2]) end))
markers("empSliderThreePath_List", each(THREE_CELLS, function(c) return cell(c[1], c[2]) end))

-- The blocks start as the long one at point 3 and the tall one at point 4: ten moves from home.
local function slidingBlock(name, touch, columns, rows, sign, start)
  local w, h = columns * CELL - 0.005, rows * CELL - 0.005
  local offset = vec((columns - 1) * CELL / 2, (rows - 1) * CELL / 2, 0)
  local body = plate(w, h, 0.008, 0.003):paint(ACCENT) + symbol(sign, CELL * 0.5, 0.001):move(0, 0, -0.008):paint(ACCENT_MARK)
  node(name):place(start):dress(body:move(offset)):sound("Play", "mech/slide")
  -- The collider of the overlap test, a little smaller than the cells, with the block's origin.
  node(touch):place(start):collideConvex(box(w - 0.003, h - 0.003, 0.006, 0):move(offset + vec(0, 0, -0.004)))
end
slidingBlock("twoSlider", "twoClick", 2, 1, "pips2", cell(0, 2))
slidingBlock("threeSlider", "threeClick", 1, 3, "pips3", cell(3, 0))
view("cat6Zoom", "camCat6", { at = FRONT:move(0, 0.1, 0), size = { 0.21, 0.2 }, pitch = 6, area = { 0.22, 0.2, 0.08 } })

-- The box that rises out of the crate, with its dial and three lamps; its clue is on its lid.
local RISE, INNER_RISE = 0.14, 0.1
local boxAt = FRONT:move(0, 0.07, 0.028)
local boxShape = block(0.17, 0.125, 0.055, 0.003):move(0, 0, 0.0275):paint(WEATHERED):cut(box(0.11, 0.1, 0.05, 0):move(0, 0.09, 0.029))
node("riserBox"):place(boxAt):dress(boxShape):animate { move = { 0, RISE, 0 }, time = 1.6, ease = ease.smooth, sound = "mech/rise" }
local DIAL_SIGNS = { "star", "moon", "drop", "heart", "diamond", "sun", "leaf", "bolt" }
local dialAt = boxAt:move(-0.045, 0.05, -0.002)
dial("safeRotator", { at = dialAt, speed = -1, radius = 0.024, marks = each(DIAL_SIGNS, function(s) return symbol(s, 0.011, 0.0008) end),
                      on = "riserBox" })
-- The lid's plaque: the three signs in order, each with the way to come to it.
local plaque = boxAt:move(0.035, 0.085, -0.002)
local CLUE = { { 7, -1 }, { 6, 1 }, { 1, -1 } }
local clue = { plate(0.07, 0.05, 0.003):paint(lighter(WEATHERED, 0.3)) }
for i, step in ipairs(CLUE) do
  local x = (i - 2) * 0.022
  clue[#clue + 1] = symbol(DIAL_SIGNS[step[1]], 0.013, 0.0008):move(x, 0.008, -0.003):paint(IRON)
  local from, to = step[2] < 0 and 200 or -20, step[2] < 0 and -20 or 200
  clue[#clue + 1] = turnArrow(0.009, from, to, 0.0018):move(x, -0.012, -0.003):paint(IRON)
end
fix(group(clue):at(plaque), "riserBox")
-- Three lamps over the dial: dark until a number is right.
for i = 1, 3 do
  local lampAt = boxAt:move(0.013 + (i - 2) * 0.022, 0.035, -0.003)
  node("wrongSafe_" .. i):place(lampAt):dress(disc(0.006, 0.004, 10):paint(0x5A3A38))
  node("rightSafe_" .. i):place(lampAt):dress(disc(0.0062, 0.0042, 10):paint(glowing(0x8CF06A)))
end
view("cat7Zoom", "camCat7", { at = boxAt:move(0, RISE + 0.06, -0.01), size = { 0.18, 0.13 }, pitch = 10, area = { 0.18, 0.13, 0.06 } })

-- The smaller box, with the fourth cat behind a door held by two bolts.
local innerAt = boxAt:move(0.015, 0.042, 0.01)
node("riserBox2"):place(innerAt):dress(block(0.07, 0.075, 0.04, 0.003):move(0, 0, 0.02):paint(lighter(PLANK, 0.2)):cut(box(0.056, 0.06, 0.05, 0):move(0, 0.04, 0.012)))
  :animate { move = { 0, INNER_RISE, 0 }, time = 1.4, ease = ease.smooth, sound = "mech/rise" }
cat("alien_4", { at = innerAt:move(0, 0.008, 0.02), size = 0.55 })
local hinge = innerAt:move(-0.029, 0.008, -0.002)
door("cat4Door", { at = hinge, shape = west.boards(0.058, 0.058, { upright = true, course = 0.012 }):move(0.029, 0, 0), turn = { 0, 115, 0 }, sound = "mech/doorWood" })
  :collide()
for i = 1, 2 do
  local boltAt = hinge:move(0.029 + (i == 1 and -0.014 or 0.014), i == 1 and 0.045 or 0.015, -0.006)
  fix(grooves({ { vec(0, 0), vec(i == 1 and -0.016 or 0.016, 0) } }, 0.006):at(boltAt:move(0, 0, 0.002)), "cat4Door")
  node("openLocks_" .. i):place(boltAt):dress(box(0.016, 0.008, 0.006):paint(ACCENT) + knob(0.005):move(0, 0, -0.003)):collide(0.006)
    :animate { move = { i == 1 and -0.016 or 0.016, 0, 0 }, time = 0.4, loop = "loop/slideMetal" }
end
view("cat8Zoom", "camCat8", { at = innerAt:move(0, RISE + INNER_RISE + 0.035, -0.01), size = { 0.11, 0.1 }, pitch = 10 })
