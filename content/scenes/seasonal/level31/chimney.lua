-- The stone chimney up the cabin's east end. On its east face, a board of twelve points where two tokens slide
-- through walls and gates: a token resting on a plate opens the gate of the plate's sign, and the key on its point
-- opens the key gate for good; the star and the heart must reach their marks at the foot (cat 8, behind the
-- board). On its south face, high over the roof, a maze of sixteen points that one slider must cross to the gold
-- ring (cat 9, who then rises out of the chimney's top).
local winter, plan = require "kit.themes.winter", require "plan"
local GILT = metal(winter.GOLD)

local CW, CH = 0.14, plan.CHIMNEY_H
local FOOT = at(plan.W / 2 + 0.045 + CW / 2, 0, plan.CABIN.position.z)
node("Plane.011"):place(FOOT)
node("Plane.008"):place(FOOT)
node("Plane.004"):place(FOOT)

-- ---- The key board on the east face, its points three across and four down. Token 1 (the star) starts top left
-- and token 2 (the heart) top right; their marks are bottom left and bottom right.
local EAST = FOOT:move(CW / 2, 0, 0):turn(0, -90, 0)
local KEY_AT = EAST:move(0, 0.15, -0.001)
local PITCH = 0.034
local KEY_POINTS = grid(3, 4, PITCH)
local BOARD_W, BOARD_H = 3 * PITCH + 0.018, 4 * PITCH + 0.018
-- Passages that never open, and the four gates: gate k stands between the points of `GATES[k]`.
local WALLS = { { 0, 3 }, { 2, 5 }, { 8, 5 }, { 8, 11 }, { 6, 7 }, { 6, 9 } }
local GATES = { { 3, 6 }, { 4, 5 }, { 1, 2 }, { 7, 10 } }
-- The plate that holds gate k open, and the sign that they share; gate 4 is the key's.
local PLATES, GATE_SIGNS = { 0, 6, 8 }, { "moon", "drop", "leaf", "key" }
local TOKEN_SIGNS = { "star", "heart" }

-- The frame of a bar between two neighbouring points, across the way from one to the other.
local function between(a, b)
  local pa, pb = KEY_POINTS[a + 1], KEY_POINTS[b + 1]
  local middle = (pa + pb) / 2
  local across = math.abs(pa.x - pb.x) < 1e-6 and 0 or 90
  return middle, across
end
local function bar(length, height, thickness)
  return box(length, thickness or 0.005, height, 0.0012):move(0, 0, -height / 2)
end

-- The niche behind the board, where cat 8 waits.
local niche = extrude(rectangle(0.09, 0.11), 0.08):move(0, 0, 0.078):paint(winter.SHADE):at(KEY_AT:move(0, 0.0, 0))
local hinge = KEY_AT:move(-BOARD_W / 2, 0, -0.002)
local board = node("emptp4_main1"):place(hinge)
local boardFace = {
  plate(BOARD_W, BOARD_H, 0.006, 0.005):move(BOARD_W / 2, 0, 0):paint(winter.TRIM),
  border(rectangle(BOARD_W, BOARD_H, 0.005), 0.004, 0.008):move(BOARD_W / 2, 0, 0):paint(GILT),
}
for i, point in ipairs(KEY_POINTS) do
  boardFace[#boardFace + 1] = decal(circle(0.006, 10), 0.0068):move(point):move(BOARD_W / 2, 0, 0):paint(winter.SNOW_SHADE)
end
for _, wall in ipairs(WALLS) do
  local middle, across = between(wall[1], wall[2])
  boardFace[#boardFace + 1] = bar(PITCH * 0.9, 0.007):turn(0, 0, across):move(middle):move(BOARD_W / 2, 0, -0.006):paint(winter.LOG)
end
-- The slot that each gate sinks into, in the gate's colour, so that an open gate still shows where it is.
for k, gate in ipairs(GATES) do
  local middle, across = between(gate[1], gate[2])
  boardFace[#boardFace + 1] = decal(rectangle(PITCH * 0.9, 0.0095, 0.002), 0.0064):turn(0, 0, across):move(middle):move(BOARD_W / 2, 0, 0)
    :paint(darker(k <= 3 and winter.WOOLS[k] or winter.GOLD, 0.35))
end
for p, point in ipairs(PLATES) do
  boardFace[#boardFace + 1] = group {
    decal(rectangle(0.017, 0.017, 0.003), 0.0066):paint(winter.WOOLS[p]),
    symbol(GATE_SIGNS[p], 0.011):move(0, 0, -0.0072):paint(winter.TRIM),
  }:move(KEY_POINTS[point + 1]):move(BOARD_W / 2, 0, 0)
end
for t, goal in ipairs { 9, 11 } do
  boardFace[#boardFace + 1] = (ring(0.0095, 0.0118, 0.002, 16) + symbol(TOKEN_SIGNS[t], 0.011):move(0, 0, -0.0006)):move(KEY_POINTS[goal + 1])
    :move(BOARD_W / 2, 0, -0.006):paint(GILT)
end
board:dress(boardFace):animate { turn = { 0, 100, 0 }, time = 1.4, ease = ease.smooth, sound = "mech/doorWood" }
local FACE = KEY_AT:move(0, 0, -0.006)
markers("emptp4__List", FACE, KEY_POINTS)
for t, start in ipairs { 0, 2 } do
  runner("p4token" .. t, { at = FACE:move(KEY_POINTS[start + 1]), radius = 0.0098, sign = symbol(TOKEN_SIGNS[t], 0.011) }):collide(0.002)
end
-- The gates: a bar of its plate's colour with the plate's sign, which sinks into the board while it is open.
for k, gate in ipairs(nodes "p4doors_List") do
  local middle, across = between(GATES[k][1], GATES[k][2])
  local paint = k <= 3 and winter.WOOLS[k] or GILT
  gate:place(FACE:move(middle)):dress(group {
    bar(PITCH * 0.86, 0.008, 0.0085):turn(0, 0, across):paint(paint),
    symbol(GATE_SIGNS[k], 0.0075):move(0, 0, -0.0082):paint(winter.TRIM),
  }):animate { move = { 0, 0, 0.0085 }, time = 0.3, ease = ease.smooth, sound = "mech/latch" }
end
-- The key lies on point 5; the first token there takes it away.
node("p4key"):place(FACE:move(KEY_POINTS[6]):move(0.007, 0, -0.001)):dress(symbol("key", 0.016, 0.002):turn(0, 0, -90):paint(GILT))
node("p4main_1"):place(KEY_AT)
node("p4main_2"):place(KEY_AT)
cat("alien_8", { at = KEY_AT:move(0, -0.054, 0.04), coat = "cream", size = 0.9 })
view("cat12Zoom", "camCat12", { at = KEY_AT, size = { 0.18, 0.2 }, pitch = 6, area = { 0.15, 0.17, 0.05 } })

-- ---- The maze on the south face, over the eave. The slider starts on the left of the third row.
local SOUTH = FOOT:move(0, 0, -CW / 2):turn(0, 0, 0)
-- High on the face, so that its view also shows cat 9 rising out of the top.
local MAZE_AT = SOUTH:move(0, CH - 0.17, -0.001)
local MP = 0.026
local MAZE_POINTS = grid(4, 4, MP)
local MAZE_WALLS = { { 5, 6 }, { 7, 6 }, { 8, 9 }, { 9, 10 }, { 10, 11 }, { 5, 9 }, { 7, 11 }, { 12, 8 } }
local MW = 4 * MP + 0.016
node("p5main2"):place(MAZE_AT):dress(group {
  plate(MW + 0.014, MW + 0.014, 0.006, 0.005):paint(darker(winter.LOG, 0.25)),
  border(rectangle(MW + 0.014, MW + 0.014, 0.005), 0.004, 0.009):paint(GILT),
})
node("p5holder"):place(MAZE_AT)
local opener = node("emptp5open"):place(MAZE_AT:move(0, 0, -0.006))
-- Solved, the maze sinks into its board, but stops short of the board's face so that the two never share a plane.
opener:animate { move = { 0, 0, 0.0025 }, time = 0.4, ease = ease.smooth, sound = "mech/latch" }
local mazeFace = { plate(MW, MW, 0.003, 0.004):paint(winter.TRIM) }
for _, point in ipairs(MAZE_POINTS) do
  mazeFace[#mazeFace + 1] = decal(circle(0.005, 10), 0.0034):move(point):paint(winter.SNOW_SHADE)
end
for _, wall in ipairs(MAZE_WALLS) do
  local pa, pb = MAZE_POINTS[wall[1] + 1], MAZE_POINTS[wall[2] + 1]
  local across = math.abs(pa.x - pb.x) < 1e-6 and 0 or 90
  mazeFace[#mazeFace + 1] = bar(MP * 0.95, 0.006):turn(0, 0, across):move((pa + pb) / 2):move(0, 0, -0.003):paint(winter.LOG)
end
mazeFace[#mazeFace + 1] = goalMark(0.0085, GILT):move(MAZE_POINTS[10]):move(0, 0, -0.0034)
node("p5empt_main"):place(MAZE_AT:move(0, 0, -0.006)):dress(mazeFace)
local MAZE_FACE = MAZE_AT:move(0, 0, -0.0095)
markers("p5empt_List", MAZE_FACE, MAZE_POINTS)
runner("p5sliderr", { at = MAZE_FACE:move(MAZE_POINTS[9]), radius = 0.0095 }):collide(0.002)
view("cat11Zoom", "camCat11", { at = SOUTH:move(0, CH - 0.06, -0.01), size = { 0.2, 0.32 }, pitch = 14, area = { 0.16, 0.24, 0.06 } })

-- ---- The chimney itself, with a shaft down from its top where cat 9 sits on a lift.
-- Deep enough that cat 9 cannot be seen from above before it rises.
local SHAFT = 0.14
local stack = winter.chimney(CW, CH):cut(group {
  block(0.09, SHAFT + 0.05, 0.09, 0):move(0, CH - SHAFT, 0):paint(winter.SHADE),
  niche:at(FOOT:inverse()),
})
scenery(stack:at(FOOT))
-- A shoulder of stones that ties the chimney to the cabin's wall.
scenery(block(0.05, 0.24, 0.09, 0.004):paint(darker(winter.STONE, 0.1)):move(-CW / 2 - 0.02, 0, 0):at(FOOT))
local lift = node("p5lift"):place(FOOT:move(0, CH - SHAFT, 0)):dress(box(0.086, 0.006, 0.086, 0.001):move(0, -0.003, 0):paint(winter.STONE))
lift:animate { move = { 0, SHAFT + 0.004, 0 }, time = 1.6, ease = ease.smooth, sound = "mech/rise" }
cat("alien_9", { at = FOOT:move(0, CH - SHAFT, 0):turn(0, 0, 0), coat = "ginger", size = 0.95 })
