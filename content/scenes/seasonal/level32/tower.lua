-- The pagoda's top storey, which rises out of the roof below once the yin and the yang are whole. On its south
-- side the dragon board: a dragon of four cells that a swipe of its head moves, into the shape on the plaque
-- beside it, which opens a drawer with the fireworks. On its west side a door of sixteen tiles, to be turned into
-- the pattern of the plaque beside it, before cat 9's niche. All is placed where it rests, sunk into the roof.
local plan = require "plan"
local china, GILT = plan.china, plan.GILT
local TOP_FOOT, TOP_SIZE = plan.TOP_FOOT, plan.TOP_SIZE
local hollows = plan.topHollows
-- The height on the walls of the middle of the part of them that shows once risen.
local MID = 0.125

-- ---- The dragon board.
local SNAKE = plan.topFace("south", -0.035, MID)
local PITCH = 0.03
local DRAWER = 0.06
node("kat3_windows"):place(SNAKE)
hollows[#hollows + 1] = box(0.125, 0.15, DRAWER * 2 + 0.02, 0):move(0, 0.008, 0):paint(china.SHADE):at(SNAKE:move(0, 0, DRAWER))
local drawer = node("emptp6outer"):place(SNAKE):animate { move = { 0, 0, -DRAWER }, time = 1, ease = ease.smooth, sound = "mech/slide" }
node("p6holder"):place(SNAKE):dress(group {
  box(0.115, 0.13, DRAWER, 0.002):move(0, 0, DRAWER / 2):paint(china.TIMBER),
  plate(0.115, 0.13, 0.006):paint(china.DARK_LACQUER),
  border(rectangle(0.115, 0.13), 0.004, 0.008):paint(GILT),
})
local BOARD = SNAKE:move(0, 0.008, -0.006)
local cells = grid(3, 3, PITCH)
fix(group(each(cells, function(cell) return plate(PITCH - 0.004, PITCH - 0.004, 0.002):move(cell):paint(RECESS) end)):at(BOARD), drawer)
markers("p6empts_List", BOARD:move(0, 0, -0.002), cells)
-- A lit cell is a scale of the dragon's body; the head is the red token with its four arrows.
local SCALE = glowing(0x6A5A3A, 0xFFC848)
for i, token in ipairs(nodes "p6token_List") do
  token:place(BOARD:move(cells[i]):move(0, 0, -0.002)):dress(group {
    plate(PITCH - 0.008, PITCH - 0.008, 0.003):paint(SCALE),
    symbol("chevron", 0.012):turn(0, 0, 180):move(0, 0, -0.003):paint(darker(china.GOLD, 0.4)),
  }):animate { move = { 0, 0, -0.004 }, time = 0.2 }
end
local function dragonHead(size)
  return group {
    cylinder(size * 0.5, size * 0.3, 12):turn(-90, 0, 0):paint(ACCENT),
    symbol("eye", size * 0.6, 0.001):move(0, 0, -size * 0.3):paint(ACCENT_MARK),
    group(times(4, function(k) return symbol("triangle", size * 0.28):move(0, size * 0.62, -0.0005):turn(0, 0, 90 * k) end)):paint(ACCENT),
  }
end
node("p6tokenB"):place(BOARD:move(cells[1]):move(0, 0, -0.003)):dress(dragonHead(0.026)):collide { 0.03, 0.03, 0.012 }
  :sound("Play", "mech/tile")
-- The fireworks, on the drawer behind its face.
item("p6fireworks", "itemFireworks", { at = SNAKE:move(0, 0.066, DRAWER * 0.5), shape = plan.fireworks(0.05), margin = 0.004 })
-- The reset under the board: a round button with a turning arrow.
node("periskopScreen_1.001"):place(SNAKE:move(0, -0.058, -0.006))
node("pSnakereset"):place(SNAKE:move(0.045, -0.05, -0.006)):dress(knob(0.008, turnArrow(0.005, 200, -60, 0.0015)))
  :collide(0.002):animate { move = { 0, 0, 0.004 }, time = 0.3, ease = ease.thereAndBack, sound = "mech/button" }
-- The plaque of the shape to make: the head top left, and the body down from it and across the middle.
local HINT = plan.topFace("south", 0.068, MID + 0.01)
node("emptp6hintouter"):place(HINT):dress(plan.plaque(0.06, 0.07))
node("p6holderhintin"):place(HINT:move(0, 0, -0.004))
node("p6holderhint"):place(HINT:move(0, 0, -0.004)):dress(group {
  group(each(grid(3, 3, 0.016), function(cell, i)
    local isBody = i == 4 or i == 5 or i == 6
    return plate(0.013, 0.013, 0.002):move(cell):paint(i == 1 and ACCENT or (isBody and china.GOLD or RECESS))
  end)),
  symbol("eye", 0.01):move(-0.016, 0.016, -0.0025):paint(ACCENT_MARK),
}:move(0, 0.005, 0))
-- Under it, a picture of a swipe: the head swiped down one cell, into the arrow's cell, and the body following
-- it, the cell that its tail left gone dark.
local RULE = plan.topFace("south", 0.068, MID - 0.05)
local function ruleBoard(x, head, body)
  local parts = {}
  for i, cell in ipairs(grid(2, 2, 0.01)) do
    local isBody = i == body[1] or i == body[2]
    parts[#parts + 1] = decal(rectangle(0.0085, 0.0085), 0.0016):move(cell):paint(i == head and ACCENT or (isBody and china.GOLD or RECESS))
    if i == head then parts[#parts + 1] = symbol("eye", 0.0065):move(cell):move(0, 0, -0.0025):paint(ACCENT_MARK) end
  end
  return group(parts):move(x, 0, -0.004)
end
fix(group {
  plan.plaque(0.064, 0.036),
  ruleBoard(-0.016, 1, { 2, 4 }),
  symbol("arrow", 0.007):turn(0, 0, 180):move(-0.021, -0.005, -0.0065):paint(0xFFFBF0),
  plan.finger(0.4, 25, -0.021, 0.0045, 0.0065, 0.0022),
  symbol("chevron", 0.008):turn(0, 0, -90):move(0, 0, -0.0045):paint(china.LACQUER),
  ruleBoard(0.016, 3, { 1, 2 }),
}:at(RULE), node("emptp6hintouter"))
node("cat11Zoom"):place(SNAKE)
view("cat11Zoom", "camCat11", { at = plan.topFace("south", 0, MID), size = { 0.2, 0.17 }, pitch = 10, area = { 0.2, 0.15, 0.04 } })

-- ---- The door of tiles, over cat 9's niche.
local TILES = plan.topFace("west", -0.03, MID)
local STEP = 0.027
node("kat3wallin"):place(TILES):dress(block(0.09, 0.004, 0.08, 0):move(0, -0.05, 0.04):paint(china.PALE_WOOD))
hollows[#hollows + 1] = hollow(rectangle(0.09, 0.11), 0.08, china.SHADE):at(TILES)
cat("alien_9", { at = TILES:move(0, -0.046, 0.04):turn(0, 180, 0), coat = "black" })
local HINGE = TILES:move(-0.058, 0, -0.004)
local door = node("emptp10"):place(HINGE):animate { turn = { 0, 100, 0 }, time = 1.2, ease = ease.smooth, sound = "mech/doorWood" }
local FACE = TILES:move(0, 0, -0.006)
node("p10main"):place(FACE):dress(group {
  plate(0.116, 0.116, 0.006):move(0, 0, 0.006):paint(china.DARK_LACQUER),
  border(rectangle(0.116, 0.116), 0.004, 0.008):move(0, 0, 0.006):paint(GILT),
})
local tileCells = grid(4, 4, STEP)
-- A tile shows lacquer and turns to show a jade flower.
local function tileShape()
  local front = group {
    plate(STEP - 0.004, STEP - 0.004, 0.003):paint(ACCENT),
    painted(chain(rectangle(STEP - 0.011, STEP - 0.011), { vec(rectangle(STEP - 0.011, STEP - 0.011)[1]) }), 0.0015, 0.0032):paint(ACCENT_MARK),
  }
  local back = group {
    plate(STEP - 0.004, STEP - 0.004, 0.003):paint(china.JADE),
    symbol("sun", 0.016, 0.001):paint(GILT):move(0, 0, -0.003),
  }:turn(0, 180, 0):move(0, 0, 0.003)
  return front + back
end
local tiles = nodes "p10tiles_List"
for i, partner in ipairs(nodes "p10empts_List") do
  local at = FACE:move(tileCells[i]):move(0, 0, -0.0035)
  partner:place(at):animate()
  tiles[i]:place(at):dress(tileShape():move(0, 0, -0.0015)):collide(0.001)
    :animate { turn = { 0, 180, 0 }, time = 0.5, ease = ease.smooth, sound = "mech/tile" }
end
node("p10btnanim"):place(TILES:move(0.1, -0.04, -0.004)):dress(knob(0.008, turnArrow(0.005, 200, -60, 0.0015)))
  :collide(0.002):animate { move = { 0, 0, 0.004 }, time = 0.3, ease = ease.thereAndBack, sound = "mech/button" }
-- The pattern to make, beside the door.
local PATTERN = { [1] = true, [5] = true, [6] = true, [7] = true, [10] = true, [12] = true, [15] = true, [16] = true }
local TILE_HINT = plan.topFace("west", 0.07, MID + 0.015)
node("p10hint"):place(TILE_HINT):dress(group {
  plan.plaque(0.046, 0.05),
  group(each(grid(4, 4, 0.0095), function(cell, i)
    return decal(rectangle(0.0082, 0.0082), 0.0045):move(cell):paint(PATTERN[i] and china.JADE or ACCENT)
  end)),
})
node("cat14Zoom"):place(TILES)
view("cat14Zoom", "camCat14", { at = plan.topFace("west", 0.015, MID), size = { 0.2, 0.17 }, pitch = 10, area = { 0.2, 0.15, 0.04 } })

-- ---- The east and north sides: lattice windows between the posts.
node("kat3_up"):place(TOP_FOOT)
for _, side in ipairs { "east", "north" } do
  fix(china.window(0.07, 0.08):at(plan.topFace(side, 0, MID)), "kat3_up")
end
view("cat12Zoom", "camCat12", { at = plan.topFace("east", 0, MID), size = { 0.2, 0.17 }, pitch = 10, area = { 0.2, 0.15, 0.04 } })
view("cat13Zoom", "camCat13", { at = plan.topFace("north", 0, MID), size = { 0.2, 0.17 }, pitch = 10, area = { 0.2, 0.15, 0.04 } })

-- ---- The walls, carved for the drawer and the niche.
node("kat3_walls"):hold(block(TOP_SIZE[1], TOP_SIZE[2], TOP_SIZE[3], 0.003):paint(china.PLASTER):at(TOP_FOOT):cut(group(hollows)))

return plan
