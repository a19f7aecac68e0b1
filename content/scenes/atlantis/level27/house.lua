-- The tall house: three storeys of cream stone under a roof terrace. On its front, from the ground up: the
-- odd tiles beside the first cat's hatch, the board of three paths over the lever's flap, and the snake over
-- the compass's flap. On its right side: the tile swipe, which swings open on the second cat, and over it the
-- tilt box in front of the fourth cat's niche. At the back: the door where the third cat sits, and a balcony.
-- Here are the odd tiles, the tile swipe and the paths; upper.lua has the rest, and raises the house.
local atlantis, plan = require "kit.themes.atlantis", require "plan"
local house, STOREY = plan.house, plan.STOREY
local GILT = metal(atlantis.GOLD)

-- ---- The odd tiles: four rows of three, each row behind a stone cover that flips up while it is the row to
-- solve. In each row one tile differs from its two neighbours; the first cat waits behind the hatch beside.
local ODD_AT = plan.on("south", -0.095, 0.135)
node("p1frame1"):place(ODD_AT)
scenery(plan.panel(0.145, 0.205, atlantis.STONES[1]):at(ODD_AT))
local ODD_SIGNS = {
  { "fish" }, { "fish" }, { "fish", mirror = true },
  { "moon" }, { "moon", mirror = true }, { "moon" },
  { "drop" }, { "drop" }, { "drop", flip = true },
  { "leaf", mirror = true }, { "leaf" }, { "leaf" },
}
local ROW_H = 0.046
local function oddCell(i)
  local column, row = (i - 1) % 3, (i - 1) // 3
  return vec((column - 1) * 0.04, (1.5 - row) * ROW_H, 0)
end
-- The odd one of a row is the tile whose sign is drawn unlike both of the others'.
local function drawn(spec) return spec[1] .. (spec.mirror and "/mirrored" or "") .. (spec.flip and "/flipped" or "") end
local function isOdd(i)
  local first = (i - 1) // 3 * 3
  for j = first + 1, first + 3 do
    if j ~= i and drawn(ODD_SIGNS[j]) == drawn(ODD_SIGNS[i]) then return false end
  end
  return true
end
-- A tapped tile turns a quarter and shrinks as it sinks. Under each odd one, wholly hidden by it at rest, lies
-- a gold seat that it then shows round it, as in the rule over the hatch; under the others the bare stone.
local seats = {}
for i, tile in ipairs(nodes "p1tileList") do
  local spec = ODD_SIGNS[i]
  local sign = symbol(spec[1], 0.024)
  if spec.mirror then sign = sign:scale(-1, 1, 1) end
  if spec.flip then sign = sign:turn(0, 0, 180) end
  if isOdd(i) then seats[#seats + 1] = decal(rectangle(0.03, 0.034, 0.004), 0.0064):move(oddCell(i)):paint(GILT) end
  tile:place(ODD_AT:move(oddCell(i)):move(0, 0, -0.006))
    :dress(group { plate(0.034, 0.038, 0.006, 0.004):paint(ACCENT), sign:move(0, 0, -0.006):paint(ACCENT_MARK) })
    :collide(0.002):animate { move = { 0, 0, 0.004 }, turn = { 0, 0, -90 }, scale = { 0.65, 0.65, 1 }, time = 0.3, ease = ease.smooth, sound = "mech/tile" }
end
trim(group(seats):at(ODD_AT))
-- Over the hatch, the rule in little: of three tiles, the one unlike its fellows is the one to tap, and a tapped
-- tile sinks a quarter turned into a gold seat; the arrow under them points down to the hatch.
local function smallTile(spec, picked)
  local sign = symbol(spec[1], 0.012)
  if spec.mirror then sign = sign:scale(-1, 1, 1) end
  local tile = group { plate(0.017, 0.019, 0.003, 0.002):paint(ACCENT), sign:move(0, 0, -0.003):paint(ACCENT_MARK) }
  if not picked then return tile end
  return group { plate(0.025, 0.025, 0.002, 0.003):move(0, 0, 0.001):paint(GILT), tile:turn(0, 0, -90):move(0, 0, -0.0005) }
end
local RULE_AT = ODD_AT:move(0.118, 0.055, -0.004)
scenery(group {
  plate(0.074, 0.07, 0.003, 0.004):move(0, 0, 0.001):paint(atlantis.MARBLE),
  smallTile({ "fish" }):move(-0.022, 0.012, -0.002),
  smallTile({ "fish" }):move(0, 0.012, -0.002),
  smallTile({ "fish", mirror = true }, true):move(0.022, 0.012, -0.002),
  symbol("arrow", 0.016):turn(0, 0, 180):move(0.022, -0.019, -0.0015):paint(GILT),
}:at(RULE_AT))
-- A cover hangs from a hinge along the top of its row and flips up over the row above.
for k, cover in ipairs(nodes "p1hiderList") do
  local top = ODD_AT:move(0, (2 - (k - 1)) * ROW_H, -0.014)
  cover:place(top):dress(group {
    box(0.128, ROW_H - 0.003, 0.004, 0.001):move(0, -ROW_H / 2, 0.002):paint(atlantis.STONES[3]),
    plan.pips(k, 0.003):move(0, -ROW_H / 2, -0.0005):paint(atlantis.MOSAIC[1]),
  }):animate { turn = { 178, 0, 0 }, time = 0.5, sound = "mech/slide" }
end
-- The hatch beside, hinged on its left, over the first cat's niche.
local HATCH_AT = ODD_AT:move(0.118, -0.1, 0)
house:carve(plan.room(0.075, 0.1, 0.08):at(HATCH_AT))
scenery(border(rectangle(0.075, 0.1), 0.006, 0.006):move(0, 0.05, 0):paint(atlantis.MARBLE):at(HATCH_AT))
-- It is hinged on its right, so that it swings away from the tiles.
door("p1puzzleholder", { at = HATCH_AT:move(0.0375, 0, -0.004), turn = { 0, -115, 0 },
                         shape = group { plate(0.073, 0.098, 0.005, 0.003):move(-0.0365, 0.05, 0):paint(atlantis.VERDIGRIS),
                                         symbol("paw", 0.03):move(-0.0365, 0.05, -0.0052):paint(GILT) } })
cat("alien_1", { at = HATCH_AT:move(0, 0.002, 0.04), size = 0.85 })
view("cat1Zoom", "camCat1", { at = ODD_AT:move(0.045, -0.01, 0), size = { 0.27, 0.23 }, pitch = 8, area = { 0.26, 0.22, 0.08 } })

-- ---- The tile swipe on the right side: four tiles on a walled three by three board, each to the gold
-- outline of its sign. The walls sink as the tiles reach their places, and the board swings open on its left.
local SWIPE_AT = plan.on("east", -0.03, 0.135)
local CELL = 0.04
local cells = grid(3, 3, CELL)
house:carve(plan.room(0.13, 0.13, 0.08):at(SWIPE_AT:move(0, -0.065, 0)))
cat("alien_2", { at = SWIPE_AT:move(0, -0.063, 0.045), size = 0.9 })
local board = node("p1frame2"):place(SWIPE_AT:move(-0.08, 0, -0.002))
board:dress(group {
  plate(0.16, 0.16, 0.008, 0.006):move(0.08, 0, 0):paint(atlantis.STONES[1]),
  border(rectangle(0.16, 0.16, 0.006), 0.005, 0.011):move(0.08, 0, 0):paint(GILT),
}):animate { turn = { 0, 105, 0 }, time = 1.2, ease = ease.smooth, sound = "mech/doorStone" }
local TILE_SIGNS = { "fish", "star", "moon", "drop" }
local TILE_START, TILE_GOAL = { 0, 1, 8, 5 }, { 6, 8, 3, 2 }
local face = SWIPE_AT:move(0, 0, -0.0102)
local goals = {}
for i, cell in ipairs(cells) do
  goals[#goals + 1] = decal(rectangle(CELL - 0.004, CELL - 0.004, 0.003), 0.0003):move(cell):paint(atlantis.CREAM)
end
-- Grooves along the rows and columns, the ways a swiped tile runs until a wall or another tile stops it.
for k = -1, 1 do
  goals[#goals + 1] = decal(rectangle(3 * CELL - 0.01, 0.005, 0.002), 0.0006):move(0, k * CELL, 0):paint(atlantis.STONES[3])
  goals[#goals + 1] = decal(rectangle(0.005, 3 * CELL - 0.01, 0.002), 0.0006):move(k * CELL, 0, 0):paint(atlantis.STONES[3])
end
for n, sign in ipairs(TILE_SIGNS) do
  goals[#goals + 1] = symbol(sign, 0.028):move(cells[TILE_GOAL[n] + 1]):move(0, 0, -0.0004):paint(GILT)
end
fix(group(goals):at(face), board)
markers("p2empt_List", face, cells)
node("p2empt_9_2"):place(face:move(cells[9]))
for n, tile in ipairs(nodes "p2empt_tileList") do
  local at = face:move(cells[TILE_START[n] + 1])
  -- A tile that reaches its place turns once and sinks into the board, out of the way of those that pass over.
  tile:place(at):sound("Play", "mech/tile")
  node("p2puzzle" .. n):place(at)
    :dress(group { plate(CELL - 0.006, CELL - 0.006, 0.007, 0.004):paint(ACCENT), symbol(TILE_SIGNS[n], 0.026):move(0, 0, -0.0075):paint(ACCENT_MARK) })
    :collide({ CELL - 0.006, CELL - 0.006, 0.012 }, vec(0, 0, -0.004))
    :animate { time = 1, ease = ease.smooth, sound = "mech/chime", pose = function(t)
      return ORIGIN:turn(0, 0, 360 * math.min(t * 1.6, 1)):move(0, 0, 0.015 * math.max(t * 2.5 - 1.5, 0))
    end }
end
-- Walls between cells, a pair of numbers each: grid points as the script counts them.
local function wallBetween(a, b)
  local p, q = cells[a + 1], cells[b + 1]
  local middle, along = (p + q) / 2, q - p
  local upright = math.abs(along.x) > math.abs(along.y)
  return box(upright and 0.004 or CELL - 0.004, upright and CELL - 0.004 or 0.004, 0.012, 0.001):move(middle):move(0, 0, -0.004)
end
local WALLS = { { { 6, 7 } }, { { 0, 3 }, { 4, 3 } }, { { 1, 2 }, { 5, 2 } } }
-- Each wall wears a gold stud with the sign of the tile whose arrival sinks it: the star's, the fish's, the moon's.
local WALL_SIGNS = { "star", "fish", "moon" }
local function stud(pair, sign)
  local p, q = cells[pair[1] + 1], cells[pair[2] + 1]
  return group { disc(0.0075, 0.002):paint(GILT), symbol(sign, 0.009):move(0, 0, -0.0021):paint(atlantis.BRONZE) }
    :move((p + q) / 2):move(0, 0, -0.0105)
end
for k, wall in ipairs(nodes "p2tileList") do
  local parts = each(WALLS[k], function(pair) return wallBetween(pair[1], pair[2]):paint(metal(atlantis.BRONZE)) end)
  for _, pair in ipairs(WALLS[k]) do parts[#parts + 1] = stud(pair, WALL_SIGNS[k]) end
  wall:place(face):dress(group(parts))
    :animate { move = { 0, 0, 0.013 }, time = 0.6, ease = ease.smooth, sound = "mech/slide" }
end
-- Beside the board, a small plaque of the board solved.
local keyAt = SWIPE_AT:move(0.118, 0.03, 0)
local keyParts = { plan.panel(0.05, 0.05, atlantis.MARBLE) }
for n, sign in ipairs(TILE_SIGNS) do
  keyParts[#keyParts + 1] = symbol(sign, 0.011):move(cells[TILE_GOAL[n] + 1] * 0.3):move(0, 0, -0.007):paint(atlantis.MOSAIC[1])
end
for i = 1, 9 do keyParts[#keyParts + 1] = decal(rectangle(0.0105, 0.0105), 0.0062):move(cells[i] * 0.3):paint(atlantis.CREAM) end
scenery(group(keyParts):at(keyAt))
view("cat3Zoom", "camCat3", { at = SWIPE_AT:move(0.02, 0, 0), size = { 0.26, 0.2 }, pitch = 6, area = { 0.25, 0.2, 0.08 } })

-- ---- The three paths on the front of the second storey: a slider on grooves, and the path to draw shown in
-- turquoise over them, one after another; a lamp over the board lights for each path drawn.
local PATHS_AT = plan.on("south", -0.05, STOREY + 0.15)
local PC = 0.03
local PATH_POINTS = { { -1, 1 }, { 0, 1 }, { -1, 0 }, { 1, 1 }, { 0, 0 }, { 1, 0 }, { -1, -1 }, { 0, -1 }, { 1, -1 }, { 0, -2 },
                      { -2, 1 }, { -2, 0 }, { 2, 1 }, { 2, 0 } }
local function pathPoint(k) return vec(PATH_POINTS[k][1] * PC, (PATH_POINTS[k][2] + 0.5) * PC) end
local BOARD_LINES = { { 1, 3 }, { 7, 3 }, { 7, 8 }, { 10, 8 }, { 9, 8 }, { 5, 8 }, { 5, 2 }, { 6, 9 }, { 6, 4 }, { 3, 5 }, { 6, 5 },
                      { 11, 12 }, { 3, 12 }, { 13, 14 }, { 6, 14 } }
local PATHS = { { 10, 8, 5, 2 }, { 10, 8, 5, 6, 4 }, { 10, 8, 9, 6, 5, 3, 1 } }
node("p6frame1"):place(PATHS_AT)
scenery(plan.panel(0.18, 0.15, atlantis.STONES[1]):at(PATHS_AT))
local pathFace = PATHS_AT:move(0, 0, -0.006)
fix(grooves(each(BOARD_LINES, function(line) return { pathPoint(line[1]), pathPoint(line[2]) } end), 0.008, GILT):at(pathFace), trimmings())
markers("p6emp_List", each(PATH_POINTS, function(_, k) return pathFace:move(pathPoint(k)):move(0, 0, -0.004) end))
for k, cover in ipairs(nodes "p6hider_List") do
  local route = each(PATHS[k], pathPoint)
  -- Chevrons along the way, from the knob's start toward the star where the path ends.
  local marks = {}
  for j = 1, #route - 1 do
    local a, b = route[j], route[j + 1]
    local angle = math.deg(math.atan(b.y - a.y, b.x - a.x)) - 90
    marks[#marks + 1] = symbol("chevron", 0.012):turn(0, 0, angle):move((a + b) / 2):move(0, 0, -0.0032):paint(atlantis.CREAM)
  end
  cover:place(pathFace):dress(group {
    group(marks),
    painted(route, 0.0045, 0.0024),
    decal(circle(0.0055, 12), 0.0026):move(route[#route]),
    symbol("star", 0.016):move(route[#route]):move(0, 0, -0.0028),
  }:paint(atlantis.MOSAIC[2]))
end
local startAt = pathFace:move(pathPoint(10)):move(0, 0, -0.004)
node("p6Slider"):place(startAt:turn(0, 90, 0))
  :hold(group { disc(0.0085, 0.006, 14):paint(ACCENT), decal(circle(0.003, 8), 0.0062):paint(ACCENT_MARK) }:at(startAt))
  :collide(0.004):sound("Animate", "loop/slideStone")
for k, lamp in ipairs(nodes "p6light_List") do
  local lampAt = PATHS_AT:move((k - 2) * 0.03, 0.09, -0.006)
  lamp:place(lampAt):dress(group { ring(0.007, 0.01, 0.004, 14):paint(GILT), plan.pips(k, 0.0018):move(0, -0.014, 0):paint(GILT) })
  node("p6light_" .. k .. "_emmision"):place(lampAt)
    :dress(dome(0.007, 12):turn(-90, 0, 0):paint(glowing(0x8FF0E4, 0x52D6E8))):animate { time = 0.5, sound = "mech/chime" }
end
-- The lever waits behind a flap under the board.
local flapAt = PATHS_AT:move(0, -0.115, 0)
house:carve(plan.room(0.09, 0.04, 0.05):at(flapAt))
scenery(border(rectangle(0.09, 0.04), 0.005, 0.006):move(0, 0.02, 0):paint(atlantis.MARBLE):at(flapAt))
door("empp6", { at = flapAt:move(0, 0, -0.003), turn = { -100, 0, 0 },
                shape = group { plate(0.088, 0.038, 0.004, 0.003):move(0, 0.019, 0):paint(atlantis.VERDIGRIS),
                                symbol("star", 0.016):move(0, 0.019, -0.0042):paint(GILT) } })
local lever = group {
  rod({ -0.025, 0, 0 }, { 0.02, 0, 0 }, 0.0035, 8):paint(metal(0xD9D4CC)),
  rod({ 0.02, 0, 0 }, { 0.02, 0.018, 0 }, 0.003, 8):paint(metal(0xD9D4CC)),
  sphere(0.006, 10):move(0.02, 0.02, 0):paint(metal(atlantis.BRONZE)),
  box(0.008, 0.008, 0.008, 0.001):move(-0.026, 0, 0):paint(metal(atlantis.BRONZE)),
}
item("p6pickup", "itemLever", { at = flapAt:move(0, 0.006, 0.025), shape = lever:turn(-80, 0, 0), icon = { 0, 0, 0 }, margin = 0.004 })
touch("p6Pickup", flapAt:move(0, 0.012, 0.025), { 0.06, 0.024, 0.03 })
-- Beside the board, in a marble frame, the rule and the goal in little. Above: a finger on the knob draws it up a
-- short turquoise line past its chevron to the star, and with the knob on the star the lamp over the line is lit.
-- Below: the three lamps lit, and the flap under them fallen open on the lever.
local PATH_CLUE_W, PATH_CLUE_H = 0.07, 0.15
local pathClueAt = PATHS_AT:move(0.09 + 0.005 + PATH_CLUE_W / 2, 0, 0)
node("p6frame2"):place(pathClueAt):dress(plan.panel(PATH_CLUE_W, PATH_CLUE_H, atlantis.MARBLE)).unshaded = true
local PFACE = 0.0062
local pathClue = {}
local function draw(part) pathClue[#pathClue + 1] = part end
local LAMP_LIT, LAMP_DIM = 0xB8FAF2, darker(0x52D6E8, 0.45)
local function littleLamp(x, y, lit)
  draw(decal(circle(0.0068, 12), PFACE):move(x, y):paint(GILT))
  draw(decal(circle(0.0046, 12), PFACE + 0.0003):move(x, y):paint(lit and LAMP_LIT or LAMP_DIM))
  if not lit then return end
  for k = 0, 5 do
    local d = vec(math.cos(math.rad(k * 60 + 30)), math.sin(math.rad(k * 60 + 30)))
    draw(painted({ d * 0.0083 + vec(x, y), d * 0.0107 + vec(x, y) }, 0.0013, PFACE):paint(atlantis.MOSAIC[4]))
  end
end
-- A short line of the board, from the knob's start at the bottom to the star at the top.
local LINE_LOW, LINE_HIGH = 0.006, 0.046
local function littleLine(x, knobY)
  local low, high = vec(x, LINE_LOW), vec(x, LINE_HIGH)
  draw(painted({ low, high }, 0.011, PFACE):paint(GILT))
  draw(painted({ low, high }, 0.0076, PFACE + 0.0003):paint(RECESS))
  draw(painted({ low, high }, 0.0036, PFACE + 0.0006):paint(atlantis.MOSAIC[2]))
  draw(symbol("chevron", 0.0095):move(x, (LINE_LOW + LINE_HIGH) / 2):move(0, 0, -PFACE - 0.0009):paint(atlantis.CREAM))
  draw(symbol("star", 0.013):move(high):move(0, 0, -PFACE - 0.0009):paint(atlantis.MOSAIC[2]))
  draw(decal(circle(0.0058, 12), PFACE + 0.0032):move(x, knobY):paint(ACCENT))
  draw(decal(circle(0.0021, 8), PFACE + 0.0035):move(x, knobY):paint(ACCENT_MARK))
end
-- Before: the knob at the start with a finger on it, and a streak beside the line up to the star; the lamp dark.
local RULE_X, LAMP_Y = 0.019, 0.061
littleLine(-RULE_X, LINE_LOW)
littleLamp(-RULE_X, LAMP_Y, false)
local STREAK_X = -RULE_X - 0.0105
draw(painted({ { STREAK_X, LINE_LOW }, { STREAK_X, LINE_HIGH - 0.006 } }, 0.0018, PFACE):paint(atlantis.MOSAIC[1]))
draw(symbol("triangle", 0.0068):move(STREAK_X, LINE_HIGH - 0.004):move(0, 0, -PFACE):paint(atlantis.MOSAIC[1]))
local function pathFinger(grow, lift)
  return pointingHand(grow):scale(0.62, 0.62, 1):turn(0, 0, 180):move(-RULE_X + 0.001, LINE_LOW - 0.002):move(0, 0, -lift)
end
draw(pathFinger(0.0024, PFACE + 0.0040):paint(atlantis.MOSAIC[1]))
draw(pathFinger(0, PFACE + 0.0043):paint(0xFFFBF0))
draw(symbol("arrow", 0.009):turn(0, 0, -90):move(0, (LINE_LOW + LINE_HIGH) / 2):move(0, 0, -PFACE):paint(GILT))
-- After: the knob on the star, and the lamp lit.
littleLine(RULE_X, LINE_HIGH)
littleLamp(RULE_X, LAMP_Y, true)
-- The goal: three lamps lit over the flap fallen open, the lever lying in the dark behind it.
local GOAL_LAMPS_Y, NICHE_Y = -0.03, -0.0615
for k = -1, 1 do littleLamp(k * 0.0225, GOAL_LAMPS_Y, true) end
draw(symbol("arrow", 0.007):turn(0, 0, 180):move(0, -0.0455):move(0, 0, -PFACE):paint(GILT))
draw(border(rectangle(0.046, 0.016), 0.003, 0.003):move(0, NICHE_Y, -PFACE):paint(atlantis.STONES[3]))
draw(decal(rectangle(0.046, 0.016), PFACE + 0.0003):move(0, NICHE_Y):paint(atlantis.SHADE))
draw(painted({ { -0.015, NICHE_Y - 0.002 }, { 0.011, NICHE_Y - 0.002 }, { 0.011, NICHE_Y + 0.004 } }, 0.0024, PFACE + 0.0006):paint(0xD9D4CC))
draw(decal(circle(0.003, 8), PFACE + 0.0009):move(0.011, NICHE_Y + 0.005):paint(atlantis.BRONZE))
draw(decal(rectangle(0.046, 0.004, 0.001), PFACE + 0.0003):move(0, NICHE_Y - 0.0115):paint(atlantis.VERDIGRIS))
trim(group(pathClue):at(pathClueAt))
view("cat14Zoom", "camCat14", { at = PATHS_AT:move(0.0375, -0.02, 0), size = { 0.25, 0.26 }, pitch = 6, area = { 0.26, 0.24, 0.08 } })
