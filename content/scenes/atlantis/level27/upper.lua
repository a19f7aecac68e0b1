-- The tall house, continued: the tilt box on the right side of the second storey, the snake on the front of
-- the third, the doors and the balcony at the back, and the house itself, raised once every part has carved its
-- rooms into it.
local atlantis, plan = require "kit.themes.atlantis", require "plan"
local house, STOREY = plan.house, plan.STOREY
local GILT = metal(atlantis.GOLD)

-- ---- The tilt box on the right side of the second storey: a bronze drum turned a quarter by each button, the
-- right one clockwise; two tiles slide inside it toward the side that is down. Solved, the drum's casing draws
-- back into its hub and shows the fourth cat in the niche behind.
local TILT_AT = plan.on("east", 0, STOREY + 0.14)
node("rrrrata"):place(TILT_AT)
house:carve(plan.room(0.12, 0.12, 0.07):at(TILT_AT:move(0, -0.06, 0)))
cat("alien_4", { at = TILT_AT:move(0, -0.058, 0.038), size = 0.85 })
node("p4holder"):place(TILT_AT):dress(ring(0.086, 0.096, 0.012, 28):paint(GILT))
local drumAt = TILT_AT:move(0, 0, -0.012)
node("p4Rotator"):place(drumAt):animate { turn = { 0, 0, -360 }, time = 2 }
node("p4rotatorinner"):place(drumAt)
local TC = 0.032
local tiltCells = grid(3, 3, TC)
local tiltParts = {
  disc(0.084, 0.01, 28):move(0, 0, 0.01):paint(metal(atlantis.BRONZE)),
  plate(3 * TC + 0.01, 3 * TC + 0.01, 0.002, 0.004):move(0, 0, -0.0):paint(atlantis.CREAM),
  border(rectangle(3 * TC + 0.01, 3 * TC + 0.01, 0.004), 0.004, 0.01):paint(GILT),
}
for _, pair in ipairs { { 4, 5 }, { 3, 6 }, { 7, 8 } } do
  local p, q = tiltCells[pair[1] + 1], tiltCells[pair[2] + 1]
  local middle, along = (p + q) / 2, q - p
  local upright = math.abs(along.x) > math.abs(along.y)
  tiltParts[#tiltParts + 1] = box(upright and 0.004 or TC, upright and TC or 0.004, 0.01, 0.001):move(middle):move(0, 0, -0.006):paint(metal(atlantis.BRONZE))
end
local TILT_SIGNS = { "star", "moon" }
for t, point in ipairs { 8, 6 } do
  tiltParts[#tiltParts + 1] = symbol(TILT_SIGNS[t], 0.024):move(tiltCells[point + 1]):move(0, 0, -0.0025):paint(GILT)
end
node("emptpxrotation"):place(drumAt):dress(group(tiltParts))
  :animate { scale = 0.02, turn = { 0, 0, 90 }, time = 1.2, ease = ease.smooth, sound = "mech/doorMetal" }
markers("p4empt_List", drumAt:move(0, 0, -0.008), tiltCells)
for t, tile in ipairs(nodes "p4_tileList") do
  tile:place(drumAt:move(tiltCells[({ 4, 8 })[t]]):move(0, 0, -0.008)):dress(group {
    plate(TC - 0.006, TC - 0.006, 0.007, 0.005):paint(0xF2F2F0),
    symbol(TILT_SIGNS[t], 0.02):move(0, 0, -0.0072):paint(atlantis.MOSAIC[1]),
  })
end
local function tiltButton(name, side)
  local at = TILT_AT:move(side * 0.118, -0.05, -0.006)
  local arrow = side > 0 and turnArrow(0.0075, 160, -110, 0.002) or turnArrow(0.0075, 20, 290, 0.002)
  node(name .. "/Cylinder"):place(at):dress(group { ring(0.013, 0.017, 0.005, 16):paint(GILT), decal(circle(0.014)):paint(RECESS) })
  node(name):place(at):dress(knob(0.012, arrow)):collide(0.003)
end
tiltButton("buttonsRight_1", 1)
tiltButton("buttonsLeft_1", -1)
view("cat4Zoom", "camCat4", { at = TILT_AT:move(0, -0.015, 0), size = { 0.29, 0.21 }, pitch = 6, area = { 0.28, 0.2, 0.08 } })

-- ---- The snake on the front of the third storey: eight cells, three to a row, the last row two. Swiped, the
-- head steps a cell; eating the fish, it grows. Grown to seven, it opens the flap over the compass.
local SNAKE_AT = plan.on("south", -0.05, 2 * STOREY + 0.15)
local SC = 0.036
local snakeCells = grid(3, 3, SC)
node("p9frame1"):place(SNAKE_AT)
local function cellTint(i) return i % 2 == 0 and atlantis.CREAM or lighter(atlantis.MOSAIC[2], 0.45) end
local snakeBoard = { plan.panel(0.14, 0.14, atlantis.STONES[2]) }
for i = 1, 8 do
  snakeBoard[#snakeBoard + 1] = decal(rectangle(SC - 0.004, SC - 0.004, 0.004), 0.0066):move(snakeCells[i]):paint(cellTint(i))
end
snakeBoard[#snakeBoard + 1] = block(SC - 0.004, SC - 0.004, 0.014, 0.002):turn(-90, 0, 0):move(snakeCells[9]):move(0, 0, -0.006):paint(atlantis.STONES[3])
scenery(group(snakeBoard):at(SNAKE_AT))
local cellFace = SNAKE_AT:move(0, 0, -0.008)
markers("p9empt_List", cellFace, { snakeCells[1], snakeCells[2], snakeCells[3], snakeCells[4], snakeCells[5], snakeCells[6], snakeCells[7], snakeCells[8] })
for i, body in ipairs(nodes "p9body_List") do body:place(cellFace:move(snakeCells[i])) end
for i, segment in ipairs(nodes "p9bodyScale_List") do
  segment:place(cellFace:move(snakeCells[i])):dress(plate(SC - 0.008, SC - 0.008, 0.006, 0.009):paint(0x7BC043))
  segment.scale = 0.02
  segment:animate { scale = 1, time = 0.2, ease = ease.smooth }
end
node("p9snakehead"):place(cellFace:move(snakeCells[1]):move(0, 0, -0.004)):dress(group {
  plate(SC - 0.006, SC - 0.006, 0.008, 0.011):paint(ACCENT),
  decal(circle(0.0035, 8), 0.0082):move(-0.007, 0.005):paint(ACCENT_MARK), decal(circle(0.0035, 8), 0.0082):move(0.007, 0.005):paint(ACCENT_MARK),
  painted({ { -0.006, -0.007 }, { 0, -0.01 }, { 0.006, -0.007 } }, 0.002, 0.0082):paint(ACCENT_MARK),
}):collide(0.002):sound("Play", "mech/slide")
local function food(size) return group { symbol("fish", size * 0.6):paint(metal(atlantis.GOLD)), decal(circle(size / 3, 14), 0.0006):paint(atlantis.MOSAIC[3]) } end
node("p9food1"):place(cellFace:move(snakeCells[5]):move(0, 0, -0.001)):dress(food(SC))
node("p9food7"):place(cellFace:move(snakeCells[8]))
-- Beside the board, in a marble frame, the rule and the goal in little. Above: a finger swipes the head onto
-- the fish beside it, and the head stands a cell on with a segment grown behind it. Below: the board filled,
-- the head and seven segments on its eight cells and no fish left.
local function littleCell(size, i, lift) return decal(rectangle(size, size), lift):paint(cellTint(i)) end
local function littleSegment(size, lift) return decal(rectangle(size * 0.78, size * 0.78, size * 0.2), lift):paint(0x7BC043) end
local function littleHead(size, lift)
  local eye, mark = size * 0.1, lift + 0.0003
  return group {
    decal(rectangle(size * 0.84, size * 0.84, size * 0.2), lift):paint(ACCENT),
    decal(circle(eye, 8), mark):move(-size * 0.2, size * 0.14):paint(ACCENT_MARK),
    decal(circle(eye, 8), mark):move(size * 0.2, size * 0.14):paint(ACCENT_MARK),
    painted({ { -size * 0.17, -size * 0.2 }, { 0, -size * 0.28 }, { size * 0.17, -size * 0.2 } }, size * 0.06, mark):paint(ACCENT_MARK),
  }
end
local CLUE_W, CLUE_H = 0.1, 0.14
local clueAt = SNAKE_AT:move(0.085 + CLUE_W / 2, 0, 0)
node("p9frame2"):place(clueAt):dress(plan.panel(CLUE_W, CLUE_H, atlantis.MARBLE))
local FACE = 0.0062
local clue = {}
local function add(part) clue[#clue + 1] = part end
-- The rule: two cells before the swipe, an arrow, the same two cells after it.
local RULE_Y, RC, RP = 0.046, 0.017, 0.0185
for k, x in ipairs { -2 * RP, -RP, RP, 2 * RP } do add(littleCell(RC, k, FACE):move(x, RULE_Y)) end
add(littleHead(RC, FACE + 0.0004):move(-2 * RP, RULE_Y))
add(food(RC):move(-RP, RULE_Y):move(0, 0, -FACE - 0.0004))
add(symbol("arrow", 0.011):turn(0, 0, -90):move(0, RULE_Y):move(0, 0, -FACE):paint(GILT))
add(littleSegment(RC, FACE + 0.0004):move(RP, RULE_Y))
add(littleHead(RC, FACE + 0.0004):move(2 * RP, RULE_Y))
-- The swipe: a finger under the head, and a streak over the pair from the head toward the fish.
local STREAK_Y = RULE_Y + RC / 2 + 0.0045
add(painted({ { -2 * RP - 0.004, STREAK_Y }, { -RP + 0.001, STREAK_Y } }, 0.0018, FACE):paint(atlantis.MOSAIC[1]))
add(symbol("triangle", 0.0065):turn(0, 0, -90):move(-RP + 0.003, STREAK_Y):move(0, 0, -FACE):paint(atlantis.MOSAIC[1]))
local function finger(grow, lift)
  return pointingHand(grow):scale(0.65, 0.65, 1):turn(0, 0, 165):move(-2 * RP + 0.002, RULE_Y - RC * 0.3):move(0, 0, -lift)
end
add(finger(0.0024, FACE + 0.0009):paint(atlantis.MOSAIC[1]))
add(finger(0, FACE + 0.0012):paint(0xFFFBF0))
-- The goal: the board as it stands solved, in a gold frame.
local GC, GOAL_Y = 0.02, -0.024
local goalCells = grid(3, 3, GC + 0.002)
local goalSide = 3 * GC + 0.012
add(decal(rectangle(goalSide, goalSide), 0.0078):move(0, GOAL_Y):paint(atlantis.STONES[2]))
add(border(rectangle(goalSide, goalSide), 0.003, 0.004):move(0, GOAL_Y, -0.006):paint(GILT))
-- The head in the middle cell.
local SOLVED_HEAD = 5
for i = 1, 8 do
  local cell = goalCells[i] + vec(0, GOAL_Y)
  add(littleCell(GC, i, 0.0082):move(cell))
  add((i == SOLVED_HEAD and littleHead(GC, 0.0086) or littleSegment(GC, 0.0086)):move(cell))
end
add(box(GC, GC, 0.004, 0):move(goalCells[9] + vec(0, GOAL_Y)):move(0, 0, -0.01):paint(atlantis.STONES[3]))
trim(group(clue):at(clueAt))
-- The compass lies behind a flap under the board.
local compassAt = SNAKE_AT:move(0, -0.105, 0)
house:carve(plan.room(0.08, 0.05, 0.05):at(compassAt))
scenery(border(rectangle(0.08, 0.05), 0.005, 0.006):move(0, 0.025, 0):paint(atlantis.MARBLE):at(compassAt))
node("p9itemholder"):place(compassAt:move(0, 0, 0.025))
door("empp9", { at = compassAt:move(0, 0, -0.003), turn = { -100, 0, 0 },
                shape = group { plate(0.078, 0.048, 0.004, 0.003):move(0, 0.024, 0):paint(atlantis.VERDIGRIS),
                                symbol("snake", 0.024):move(0, 0.024, -0.0042):paint(GILT) } })
node("p9itemplane"):place(compassAt:move(0, 0.002, 0.025)):dress(cylinder(0.018, 0.003, 16):paint(atlantis.MARBLE))
  :animate { move = { 0, 0.004, -0.008 }, time = 0.6, ease = ease.smooth }
local compass = group {
  cylinder(0.016, 0.006, 18):paint(metal(atlantis.BRONZE)),
  decal(circle(0.013, 18), 0.0):turn(90, 0, 0):move(0, 0.0062, 0):paint(atlantis.CREAM),
  symbol("arrow", 0.02):turn(90, 0, 0):move(0, 0.0064, 0):paint(atlantis.MOSAIC[1]),
}
item("p9compasitemPickUp", "itemCompas", { at = compassAt:move(0, 0.006, 0.025), shape = compass, icon = { -50, 0, 0 }, margin = 0.004 })
node("p9compasitem1_1"):place(compassAt:move(0, 0.006, 0.025))
touch("p9Pickup", compassAt:move(0, 0.015, 0.03), { 0.05, 0.025, 0.03 })
view("cat16Zoom", "camCat16", { at = SNAKE_AT:move(0.055, -0.03, 0), size = { 0.27, 0.24 }, pitch = 6, area = { 0.25, 0.22, 0.08 } })

-- ---- The back: bronze doors standing open on a step, where the third cat sits in the doorway; a balcony
-- over them on the second storey.
local DOOR_AT = plan.on("north", 0.0, 0)
house:carve(plan.room(0.07, 0.1, 0.08):at(DOOR_AT))
scenery(atlantis.bronzeDoors(0.07, 0.1, { open = 0.85 }):at(DOOR_AT))
scenery(atlantis.steps(0.12, 0.02, 0.04, 2):at(DOOR_AT:turn(0, 180, 0)))
node("buildingstairs_1"):place(DOOR_AT)
cat("alien_3", { at = DOOR_AT:move(0, 0.0, 0.012), size = 0.9, view = { "cat15Zoom", "camCat15", pitch = 12 } })
local BALCONY_AT = plan.on("north", 0.0, STOREY)
node("balcon2"):place(BALCONY_AT):dress(box(0.2, 0.012, 0.06, 0.003):move(0, -0.006, -0.03):paint(atlantis.MARBLE))
node("fence5"):place(BALCONY_AT:move(0, 0, -0.056)):dress(atlantis.balustrade(0.19, 0.032))
house:carve(plan.room(0.05, 0.085, 0.05):at(BALCONY_AT))
scenery(atlantis.bronzeDoors(0.05, 0.085, { open = 0.3 }):at(BALCONY_AT))
view("cat19Zoom", "camCat19", { at = BALCONY_AT:move(0, 0.04, 0), size = { 0.24, 0.16 }, pitch = 14, area = { 0.2, 0.12, 0.1 } })

-- Windows where the faces have no board, torches at the corners, and ladders on the side toward the ship.
for _, spot in ipairs { { "west", -0.07, 0.1 }, { "west", 0.07, 0.1 }, { "west", -0.07, STOREY + 0.1 }, { "west", 0.07, 2 * STOREY + 0.1 },
                        { "north", -0.1, 2 * STOREY + 0.1 }, { "north", 0.1, 2 * STOREY + 0.1 },
                        { "east", 0, 2 * STOREY + 0.08 } } do
  scenery(atlantis.window(0.036, 0.06, { kind = "arch" }):at(plan.on(spot[1], spot[2], spot[3])))
end
node("Level27Window1"):place(plan.on("south", 0.1, STOREY + 0.1))
node("Level27WindowInner"):place(plan.on("south", 0.1, STOREY + 0.1, -0.01))
local TORCH = group {
  rod({ 0, 0, 0 }, { 0, 0.04, -0.012 }, 0.003, 6):paint(metal(atlantis.BRONZE)),
  cone(0.008, 0.012, 8, 0.011):move(0, 0.04, -0.012):paint(metal(atlantis.BRONZE)),
  sphere(0.006, 8):move(0, 0.055, -0.012):paint(glowing(0x9CF2E8, 0x52D6E8)),
}
for i, torch in ipairs(nodes "buildingbaklja_List") do
  local side = ({ "west", "north", "west", "north" })[i]
  torch:place(plan.on(side, (i <= 2 and -1 or 1) * 0.13, 0.2)):dress(TORCH)
end
for i, ladder in ipairs(nodes "buildingljestveList") do
  ladder:place(plan.on("west", i == 1 and -0.13 or -0.03, 0, 0.012):turn(8, 0, 0)):dress(_G.ladder(0.26, 0.05, 0))
end
node("weaponholder1"):place(plan.on("west", 0.09, 0, 0.01))
node("weapons1"):place(plan.on("west", 0.09, 0, 0.01)):dress(group {
  atlantis.trident(0.17):turn(8, 0, -6):move(-0.02, 0, -0.01), atlantis.trident(0.15):turn(8, 0, 7):move(0.02, 0, -0.01),
})

-- The house itself, raised last, once every part has carved its rooms into it.
scenery(atlantis.tallHouse { at = house.at, size = { plan.W, plan.H, plan.D }, floors = plan.FLOORS, roof = "flat",
                             windows = { south = 0, west = 0, north = 0, east = 0 }, door = false, hollows = house.hollows })
scenery(block(plan.W + 0.03, 0.012, plan.D + 0.03, 0.003):paint(atlantis.stained(atlantis.MARBLE, 0.02)):at(house.at))

-- The house's floors, and the fittings of each that no script reads, where they belong.
local FLOOR_OF = { buildingbase1 = 0, buildingkat1 = 0, buildingbase2 = 1, buildingkat2 = 1, buildingbase3 = 2, buildingkat3 = 2, buildingkat4 = 3 }
for name, floor in pairs(FLOOR_OF) do node(name):place(house.at:move(0, floor * STOREY, 0)) end
local SIDES = { "south", "east", "north", "west" }
for i, part in ipairs(nodes "buildingdoor_List") do
  part:place(plan.on(SIDES[i % 4 + 1], ((i // 4) % 3 - 1) * 0.1, (i % 3) * STOREY + 0.1))
end
for i, part in ipairs(nodes "buildingstuff_List") do
  if i ~= 2 then part:place(house.at:move(((i % 3) - 1) * 0.09, (i % 3) * STOREY + 0.01, ((i // 3) % 3 - 1) * 0.07)) end
end
for _, list in ipairs { "buildingwooddetail_List", "buildingflowerpots_List", "buildingcolumn_List", "innerwallsList", "buildingtilesList" } do
  for i, part in ipairs(nodes(list)) do part:place(plan.on(SIDES[i % 4 + 1], 0, 0.01)) end
end
for i, part in ipairs(nodes "buildingstairs_List") do
  if i > 1 then part:place(plan.on("north", (i - 2.5) * 0.1, 0)) end
end
