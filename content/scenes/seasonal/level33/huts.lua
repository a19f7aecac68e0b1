-- The huts on the boardwalk. On the front of the yellow hut the tris panel (cat 3), and on its west side the
-- shutter over the sun; on the mint hut the panel of blockers (cat 5). The tall white hut faces east: the round
-- window of two coins over three dials, the door of the three turning pieces (cat 4), two balconies with a
-- roller each that hides a coin, and a roof that lifts off an attic with a closet (cat 7). Out over the lagoon
-- the navy hut, with the row of tokens and turntables on its front and the wheel door on its west side (cat 10).
local summer, plan = require "kit.themes.summer", require "plan"
local WHITE, NAVY, SUNNY, MINT, DRIFT = summer.WHITE, summer.NAVY, summer.SUNNY, summer.MINT, summer.DRIFT
local GILT = metal(0xE9B43C)
local GLOW = plan.GLOW
local Y = plan.DECK_Y

-- ---- The boardwalk on its stilts, its rail, and the walk out to the navy hut.
local DECK = plan.at(0.3, Y, -0.13)
local DECK_W, DECK_D = 0.58, 0.66
node("summerfloorframe"):place(DECK):dress(group {
  summer.deck(DECK_W, DECK_D, DRIFT),
  box(DECK_W, 0.012, DECK_D, 0.002):move(0, -0.014, 0):paint(darker(DRIFT, 0.2)),
})
node("stupovi_2"):place(DECK):dress(summer.stilts(DECK_W - 0.02, DECK_D - 0.02, Y, 4))
node("summerograda_1"):place(DECK:move(-0.13, 0, DECK_D / 2 - 0.005)):dress(summer.rail(0.3, 0.04, WHITE))
local WALK = plan.at(0.22, Y, 0.28)
node("summerfloorframeS"):place(WALK):dress(summer.deck(0.1, 0.22, DRIFT))
node("stupovi_3"):place(WALK):dress(summer.stilts(0.1, 0.2, Y + 0.01, 2))
node("summerlader_1"):place(plan.at(0.0, 0, -0.3, 90)):dress(stairs(0.08, Y, 0.05, 2):paint(DRIFT))
node("chair1"):place(plan.at(0.1, Y, 0.08, 160)):dress(summer.deckChair(0.055, NAVY))
node("bottle1"):place(plan.at(0.15, Y, 0.15)):dress(lathe({ { 0.008, 0 }, { 0.008, 0.022 }, { 0.003, 0.03 }, { 0.003, 0.036 }, { 0, 0.036 } }, 8):paint(glass(0x6FCF7F)))
node("foodbasket"):place(plan.at(0.06, Y, 0.15)):dress(basket(0.02, 0.022))

-- A hut's frame on the boardwalk, and the frame of the middle of one of its walls at a height.
local function hut(name, x, z, yaw, size)
  local frame = plan.at(x, Y, z, yaw)
  node(name):place(frame)
  local w, h, d = table.unpack(size)
  return {
    frame = frame, size = size, hollows = {},
    front = function(u, v) return frame:move(u, v, -d / 2 - 0.001) end,
    west = function(u, v) return frame:turn(0, 90, 0):move(u, v, -w / 2 - 0.001) end,
    east = function(u, v) return frame:turn(0, -90, 0):move(u, v, -w / 2 - 0.001) end,
  }
end
local function raise(house, options)
  local w, h, d = table.unpack(house.size)
  plan.later(function()
    local inward = house.frame:inverse()
    local hollows = each(house.hollows, function(tool) return tool:at(inward) end)
    scenery(summer.hut(w, h, d, merged(options, { hollows = hollows })):at(house.frame))
  end)
end

-- A panel that opens like a cupboard door on a niche carved into a hut's wall, in a navy frame.
local function cupboard(house, frameName, panelName, front, size, paint)
  table.insert(house.hollows, plan.niche(front, size, 0.07))
  node(frameName):place(front):dress(border(rectangle(size[1], size[2]), 0.008, 0.006):paint(NAVY))
  return plan.panel(panelName, front, size, paint or WHITE)
end

-- ---- The yellow hut: the tris panel on its front; the sun behind a shutter on its west side.
local yellow = hut("summerhouse_4", 0.12, -0.33, 0, { 0.2, 0.2, 0.16 })
local TRIS = yellow.front(0, 0.1)
local TRIS_SIZE = { 0.18, 0.16 }
local tris, trisFace = cupboard(yellow, "frames_2", "emptp6mainhint", TRIS, TRIS_SIZE)
node("emptp6mainhint/p6frame"):place(trisFace)
node("p6inner"):place(trisFace)
local TRIS_X, TRIS_ROWS, TRIS_SLOT_Y = { -0.052, -0.014, 0.024 }, { 0.05, 0.014, -0.022 }, -0.058
local trisTrim = { grooves({ { vec(TRIS_X[1], TRIS_SLOT_Y), vec(TRIS_X[3], TRIS_SLOT_Y) } }, 0.008) }
for c = 1, 3 do
  trisTrim[#trisTrim + 1] = grooves({ { vec(TRIS_X[c], TRIS_ROWS[1]), vec(TRIS_X[c], TRIS_ROWS[3]) } }, 0.006)
  for r = 1, 3 do node(("p6column%d_%d"):format(c, r)):place(trisFace:move(TRIS_X[c], TRIS_ROWS[r], 0)) end
  node(("p6emptd_%d"):format(c)):place(trisFace:move(TRIS_X[c], TRIS_SLOT_Y, 0))
end
-- The goal sockets, square as the tiles and with their dots: the left tile's at the bottom, the middle one's
-- halfway, the right one's at the top.
for c, r in ipairs { 3, 2, 1 } do
  trisTrim[#trisTrim + 1] = group {
    border(rectangle(0.029, 0.029, 0.005), 0.0025, 0.003):paint(GILT), decal(rectangle(0.029, 0.029, 0.005), 0.0016):paint(RECESS),
    plan.pips(c, 0.0024):move(0, 0, -0.0008):paint(WHITE),
  }:move(TRIS_X[c], TRIS_ROWS[r], 0)
end
fix(group(trisTrim):at(trisFace), tris)
local TRIS_START = { 1, 3, 3 }
for c, tile in ipairs(nodes "p6tiles_List") do
  tile:place(trisFace:move(TRIS_X[c], TRIS_ROWS[TRIS_START[c]], 0)):dress(group {
    plate(0.026, 0.026, 0.007, 0.005):paint(ACCENT), plan.pips(c, 0.0024):move(0, 0, -0.0072):paint(ACCENT_MARK),
  }):collide(0.001)
end
for i, selector in ipairs(nodes "p6tilebig_List") do
  selector:place(trisFace:move(TRIS_X[i == 1 and 1 or 3], TRIS_SLOT_Y, 0)):dress(group {
    plate(0.03, 0.016, 0.007, 0.004):paint(ACCENT), symbol("triangle", 0.01, 0.0008):move(0, 0, -0.0072):paint(ACCENT_MARK),
  }):collide({ 0.032, 0.022, 0.012 }, { 0, 0, -0.005 }):sound("Play", "mech/slide")
end
for i, sign in ipairs { 0, 180 } do
  button(("p6btn_%d"):format(i), { at = trisFace:move(0.066, 0.03 - 0.05 * (i - 1), 0), on = tris, radius = 0.013,
                                   sign = symbol("arrow", 0.016, 0.001):turn(0, 0, sign) })
end
cat("alien_3", { at = TRIS:move(0, -0.075, 0.045), coat = "grey" })
view("cat4Zoom", "camCat4", { at = TRIS, size = { 0.22, 0.2 }, pitch = 8, area = { 0.2, 0.18, 0.06 }, areaAt = TRIS:move(0, 0, -0.03) })

-- The shutter on the west side, slid back along its rails, shows the sun in the window box behind it.
local SHUTTER = yellow.west(0, 0.11)
node("frames_1"):place(SHUTTER):dress(group {
  border(rectangle(0.07, 0.07), 0.008, 0.01):paint(NAVY),
  decal(rectangle(0.07, 0.07), 0.0006):paint(summer.SHADE),
  box(0.15, 0.006, 0.012, 0.001):move(-0.04, 0.041, -0.006):paint(WHITE),
  box(0.15, 0.006, 0.012, 0.001):move(-0.04, -0.041, -0.006):paint(WHITE),
})
item("sunpickup", "itemSun", { at = SHUTTER:move(0, 0, -0.004), shape = group {
  disc(0.016, 0.006, 16):paint(SUNNY), symbol("sun", 0.046, 0.003):move(0, 0, -0.004):paint(SUNNY),
}, margin = 0.002 })
node("interXmas2"):place(SHUTTER:move(0, 0, -0.016)):dress(group {
  summer.boards(0.076, 0.076, ACCENT, 0.006):move(0, -0.038, 0),
  box(0.006, 0.03, 0.008, 0.002):move(0.03, 0, -0.008):paint(ACCENT_MARK),
}):collide(0.002):animate { move = { -0.085, 0, 0 }, time = 0.6, loop = "loop/slideWood" }
view("cat8Zoom", "camCat8", { at = SHUTTER:move(-0.04, 0, 0), size = { 0.19, 0.14 }, pitch = 10, area = { 0.16, 0.12, 0.06 },
                              areaAt = SHUTTER:move(-0.04, 0, -0.04) })
node("krov_5"):place(yellow.frame:move(0, 0.2, 0))
node("krovgreda2"):place(yellow.frame:move(0, 0.28, 0)):dress(box(0.012, 0.01, 0.2, 0.002):paint(NAVY))
raise(yellow, { paint = SUNNY, roof = WHITE })

-- ---- The mint hut: the panel of blockers on its front.
local mint = hut("summerhouse_3", 0.41, -0.34, 0, { 0.22, 0.21, 0.16 })
local BLOCK = mint.front(0, 0.105)
local BLOCK_SIZE = { 0.2, 0.17 }
local blockers, blockFace = cupboard(mint, "frames_3", "emptp7mainhint", BLOCK, BLOCK_SIZE)
node("p7frame"):place(blockFace)
node("p7inner"):place(blockFace)
local COL_X, ROW_Y = { -0.06, -0.015, 0.03 }, { 0.05, 0.005, -0.04 }
local blockTrim = {}
for c = 1, 3 do
  blockTrim[#blockTrim + 1] = grooves({ { vec(COL_X[c], ROW_Y[1]), vec(COL_X[c], ROW_Y[3]) } }, 0.006)
  blockTrim[#blockTrim + 1] = plan.goal(0.012):move(COL_X[c], ROW_Y[2], 0)
  for r = 1, 3 do node(("p7column%d_%d"):format(c, r)):place(blockFace:move(COL_X[c], ROW_Y[r], 0)) end
end
-- Each blocker runs in a groove across the three columns, between two rows.
for b = 1, 2 do
  local y = (ROW_Y[b] + ROW_Y[b + 1]) / 2
  blockTrim[#blockTrim + 1] = grooves({ { vec(COL_X[1] - 0.012, y), vec(COL_X[3] + 0.012, y) } }, 0.004)
  for c = 1, 3 do node(("p7row%d_%d"):format(b, c)):place(blockFace:move(COL_X[c], y, 0)) end
  slider(("p7tileebig_%d"):format(b), { at = blockFace:move(COL_X[1], y, 0), travel = { COL_X[3] - COL_X[1], 0 }, stops = 3, on = blockers,
    shape = plate(0.036, 0.009, 0.008, 0.003):paint(ACCENT) + box(0.02, 0.0025, 0.001, 0):move(0, 0, -0.0085):paint(ACCENT_MARK) })
end
fix(group(blockTrim):at(blockFace), blockers)
local SLIDE_START = { 3, 1, 3 }
for c, tile in ipairs(nodes "p7tiles_List") do
  tile:place(blockFace:move(COL_X[c], ROW_Y[SLIDE_START[c]], 0)):dress(group {
    plate(0.026, 0.026, 0.007, 0.005):paint(ACCENT), symbol("paw", 0.014):move(0, 0, -0.0072):paint(ACCENT_MARK),
  }):collide(0.001)
end
for i, sign in ipairs { 0, 180 } do
  button(("p7btn_%d"):format(i), { at = blockFace:move(0.075, 0.03 - 0.055 * (i - 1), 0), on = blockers, radius = 0.013,
                                   sign = symbol("arrow", 0.016, 0.001):turn(0, 0, sign) })
end
cat("alien_5", { at = BLOCK:move(0, -0.08, 0.045), coat = "cream" })
-- On the gable over the panel, its rule in little: the lower blocker slid along its rail over the right column,
-- all three tiles in the bottom row; a press of the up button; and the left and middle tiles risen to the middle
-- row while the right one waits under the blocker. It stands on the roof's front, which overhangs the wall by 0.02.
local RULE = mint.frame:move(0, mint.size[2] + 0.026, -mint.size[3] / 2 - 0.021)
scenery(group {
  plate(0.106, 0.044, 0.003, 0.004):paint(NAVY), border(rectangle(0.106, 0.044, 0.004), 0.003, 0.004):paint(GILT),
}:at(RULE))
local rule = {}
local function draw(part, lift) rule[#rule + 1] = part:move(0, 0, -lift) end
local MINI_STEP, MINI_TILE = 0.011, 0.0075
local function miniBoard(x, tileRows)
  draw(decal(rectangle(0.036, 0.036, 0.003), 0):move(x, 0, 0):paint(WHITE), 0.0034)
  for c = -1, 1 do
    draw(painted({ vec(x + c * MINI_STEP, MINI_STEP), vec(x + c * MINI_STEP, -MINI_STEP) }, 0.0022, 0):paint(RECESS), 0.0038)
  end
  draw(painted({ vec(x - 0.016, -MINI_STEP / 2), vec(x + 0.016, -MINI_STEP / 2) }, 0.0018, 0):paint(RECESS), 0.0038)
  draw(decal(rectangle(0.0095, 0.0028, 0.001), 0):move(x + MINI_STEP, -MINI_STEP / 2, 0):paint(ACCENT), 0.0046)
  for c, row in ipairs(tileRows) do
    local at = vec(x + (c - 2) * MINI_STEP, (1 - row) * MINI_STEP)
    draw(decal(rectangle(MINI_TILE, MINI_TILE, 0.0015), 0):move(at):paint(ACCENT), 0.0044)
    draw(decal(circle(0.0014, 8), 0):move(at):paint(ACCENT_MARK), 0.0048)
  end
end
miniBoard(-0.031, { 2, 2, 2 })
draw(symbol("arrow", 0.006):turn(0, 0, -90):move(-0.031 + 0.003, -MINI_STEP / 2 + 0.0042, 0):paint(GILT), 0.0042)
draw(decal(circle(0.0066, 14), 0):paint(ACCENT), 0.0036)
draw(symbol("arrow", 0.0078):paint(ACCENT_MARK), 0.004)
miniBoard(0.031, { 1, 1, 2 })
for c = 1, 2 do draw(symbol("arrow", 0.0055):move(0.031 + (c - 2) * MINI_STEP, -MINI_STEP, 0):paint(GILT), 0.0042) end
trim(group(rule):at(RULE))
view("cat1Zoom", "camCat1", { at = BLOCK:move(0, 0.035, 0), size = { 0.24, 0.27 }, pitch = 8, area = { 0.22, 0.19, 0.06 }, areaAt = BLOCK:move(0, 0, -0.03) })
node("sunblock_1"):place(plan.at(0.55, Y, -0.44)):dress(lathe({ { 0.009, 0 }, { 0.009, 0.03 }, { 0.004, 0.036 }, { 0, 0.036 } }, 8):paint(SUNNY))
node("sunblock_2"):place(plan.at(0.55, Y + 0.036, -0.44)):dress(cylinder(0.004, 0.008, 6, 0):paint(WHITE))
raise(mint, { paint = MINT, roof = WHITE })

-- ---- The tall white hut, facing east: two floors and an attic under a roof that lifts off.
local tall = hut("summerhouse_1", 0.42, 0.03, -90, { 0.3, 0.34, 0.22 })
local STOREY = 0.17
-- The door of the three turning pieces, on the left of the ground floor.
local PIECES = tall.front(-0.075, 0.085)
local PIECES_SIZE = { 0.12, 0.15 }
local pieces, piecesFace = cupboard(tall, "framesdoor_9", "emptp5main", PIECES, PIECES_SIZE, 0x8FC6EE)
node("p5inner"):place(piecesFace)
-- A piece is an arrow: at 0 it points up, and each quarter turns it a quarter clockwise.
local function arrowPiece(size) return plate(size, size, 0.006, size * 0.2) + symbol("arrow", size * 0.8, 0.001):move(0, 0, -0.0062) end
local PIECE_X, PIECE_Y = { -0.036, 0, 0.036 }, 0.012
for i, holder in ipairs(nodes "EmptyRot_List") do
  local spot = piecesFace:move(PIECE_X[i], PIECE_Y, 0)
  fix(disc(0.018, 0.002, 16):paint(GILT):at(spot), pieces)
  holder:place(spot):animate { turn = { 0, 0, -360 }, time = 4, loop = "loop/turn" }
  nodes("p5rotpieces_List")[i]:place(spot):dress(group {
    plate(0.026, 0.026, 0.006, 0.005):paint(GLOW), symbol("arrow", 0.02, 0.001):move(0, 0, -0.0062):paint(ACCENT_MARK),
  }):collide(0.001):animate { move = { 0, 0, -0.003 }, time = 0.3 }
end
-- Over them, the picture of the goal: the left arrow down, the middle one to the left, the right one up.
node("p5framehint"):place(piecesFace:move(0, 0.054, 0)):dress(group {
  plate(0.1, 0.026, 0.003, 0.004):paint(NAVY),
  group(each({ 180, 90, 0 }, function(turn, i) return symbol("arrow", 0.018):turn(0, 0, turn):move(PIECE_X[i], 0, -0.0035) end)):paint(WHITE),
})
button("p5btn_1", { at = piecesFace:move(-0.024, -0.028, 0), on = pieces, radius = 0.012, sign = symbol("chevron", 0.014, 0.001):turn(0, 0, -90) })
button("p5btn_2", { at = piecesFace:move(0.024, -0.028, 0), on = pieces, radius = 0.012, sign = turnArrow(0.005, 120, -160, 0.0018):move(0, 0, -0.001) })
-- The latch that the solved pieces free: slid to the right, it opens the door.
local LATCH = piecesFace:move(-0.035, -0.058, 0)
node("emptp5start"):place(LATCH)
node("emptp5finish"):place(LATCH:move(0.07, 0, 0))
slider("p5token", { at = LATCH, travel = { 0.07, 0 }, on = pieces, radius = 0.01,
                    shape = plate(0.024, 0.014, 0.008, 0.004):paint(ACCENT) + box(0.003, 0.01, 0.001, 0):row(2, 0.006, 0, 0):move(0, 0, -0.0085):paint(ACCENT_MARK) })
-- Arrows along the latch's groove, beyond its handle, show the way that it slides, and a finger on the groove
-- between them that a finger draws it there.
fix(group(each({ 0.022, 0.048, 0.062 }, function(x) return symbol("arrow", 0.0085):turn(0, 0, -90):move(x, 0, -0.0008) end)):paint(GILT):at(LATCH), pieces)
local function latchFinger(grow, lift) return pointingHand(grow):scale(0.6, 0.6, 1):move(0.035, 0, -lift) end
fix(group { latchFinger(0.0024, 0.0008):paint(NAVY), latchFinger(0, 0.0012):paint(WHITE) }:at(LATCH), pieces)
cat("alien_4", { at = PIECES:move(0, -0.073, 0.045), coat = "ginger" })
view("cat5Zoom", "camCat5", { at = PIECES, size = { 0.17, 0.19 }, pitch = 8, area = { 0.15, 0.17, 0.06 }, areaAt = PIECES:move(0, 0, -0.03) })

-- The round window on the right of the ground floor, shut by two half shutters with a coin's slot each. Behind it
-- three dials, each pointing at one of six marks round it, and over them a plaque of where they must point.
local WINDOW = tall.front(0.07, 0.09)
local WINDOW_R = 0.07
table.insert(tall.hollows, cylinder(WINDOW_R - 0.004, 0.12, 24, 0):turn(90, 0, 0):move(0, 0, -0.02):paint(summer.SHADE):at(WINDOW))
-- The frame's collider lines the round hole back to the dials, so that no touch reaches them through the walls.
node("summerhouse_1/p9frameout"):place(WINDOW):dress(ring(WINDOW_R - 0.004, WINDOW_R + 0.008, 0.01, 28):paint(NAVY))
  :collideExactly(ring(WINDOW_R - 0.008, WINDOW_R - 0.004, 0.036, 20):move(0, 0, 0.034))
local DIALS = WINDOW:move(0, 0, 0.03)
node("emptp9mainhint"):place(DIALS):dress(disc(WINDOW_R, 0.004, 28):move(0, 0, 0.004):paint(WHITE))
node("p9frame"):place(DIALS)
node("p9inner"):place(DIALS)
local DIAL_TURN, DIAL_X, DIAL_Y = followingTurn(-2), { -0.036, 0, 0.036 }, -0.015
local DETENTS = { 0, 0.288, 0.43, 0.57, 0.71, 1 }
local function pointer(length, paint) return painted({ vec(0, 0), vec(0, length) }, 0.003, 0.0006):paint(paint) + decal(circle(0.0035, 8), 0.0008):paint(paint) end
local ticks = {}
for _, x in ipairs(DIAL_X) do
  for _, d in ipairs(DETENTS) do
    ticks[#ticks + 1] = painted({ polar(0.0155, 90 + DIAL_TURN * d), polar(0.0195, 90 + DIAL_TURN * d) }, 0.002, 0.0006):move(x, DIAL_Y, 0)
  end
end
fix(group(ticks):paint(NAVY):at(DIALS))
for i, mark in ipairs(nodes "emptp9nbrList") do mark:place(DIALS:move(DIAL_X[2], DIAL_Y, 0):move(polar(0.02, 90 + DIAL_TURN * DETENTS[i]))) end
node("p9nmbrs"):place(DIALS)
for i, part in ipairs(nodes "p9rot_List") do
  dial(part, { at = DIALS:move(DIAL_X[i], DIAL_Y, 0), speed = -2, turn = DIAL_TURN, radius = 0.013,
               shape = disc(0.013, 0.008, 16):paint(ACCENT) + painted({ vec(0, 0), vec(0, 0.0105) }, 0.0035, 0.0086):paint(ACCENT_MARK) })
end
-- The plaque: three small faces whose pointers stand as the dials must, to the fourth, sixth and second marks.
local GOALS = { 0.57, 1, 0.288 }
local plaque = { plate(0.096, 0.028, 0.003, 0.01):paint(NAVY) }
for i, goal in ipairs(GOALS) do
  plaque[#plaque + 1] = decal(circle(0.011, 14), 0.0034):move(DIAL_X[i], 0, 0):paint(WHITE)
  plaque[#plaque + 1] = pointer(0.009, NAVY):turn(0, 0, DIAL_TURN * goal):move(DIAL_X[i], 0, -0.0036)
end
node("p9center"):place(DIALS:move(0, 0.03, 0)):dress(group(plaque))
-- The ring round the dials turns by a finger on the board between them.
local ringFrame = DIALS:move(0, 0, -0.001)
node("p9circleanim"):place(ringFrame):dress(ring(WINDOW_R - 0.0085, WINDOW_R - 0.0045, 0.005, 28):paint(ACCENT))
  :animate { turn = { 0, 0, followingTurn(2) }, time = 2, loop = "loop/turn" }
touch("downRotatorArea", DIALS:move(0, 0, 0.002), { 2 * WINDOW_R - 0.01, 2 * WINDOW_R - 0.01, 0.002 })
-- The two shutters, each a half disc hinged at its outer edge, with its slot: a triangle and a star.
local SHUTTERS = {
  { "doorcircle1", -1, "doorcircle1/p9frameout2", "placeTriangle", "doorcircle1/p9frameout2/p9frameout", "coinputin_1", "triangle" },
  { "doorcircle2", 1, "doorcircle2/p9frameout", "placeStar", "doorcircle2/p9frameout/p9frameout", "coinputin_2", "star" },
}
local function coinShape(sign) return disc(0.013, 0.004, 16):paint(SUNNY) + symbol(sign, 0.016, 0.0012):move(0, 0, -0.004):paint(metal(0xC8862A)) end
for _, shutter in ipairs(SHUTTERS) do
  local name, side, holder, place, seat, coin, sign = table.unpack(shutter)
  local half = extrude(chain(arc(WINDOW_R - 0.0035, side > 0 and -90 or 90, side > 0 and 90 or 270, 12)), 0.008)
  local hinge = WINDOW:move(side * (WINDOW_R - 0.006), 0, -0.002)
  local part = node(name):place(hinge):dress(group {
    half:paint(WHITE):move(-side * (WINDOW_R - 0.006), 0, 0),
    painted({ vec(0, -WINDOW_R + 0.01), vec(0, WINDOW_R - 0.01) }, 0.004, 0.0082):move(-side * (WINDOW_R - 0.006), 0, 0):paint(NAVY),
  }):animate { turn = { 0, side * -100, 0 }, time = 1.2, ease = ease.smooth, sound = "mech/doorWood" }
  part:collideExactly(half:move(-side * (WINDOW_R - 0.006), 0, 0))
  local slot = WINDOW:move(side * 0.032, 0, -0.01)
  node(holder):place(slot):dress(group {
    disc(0.016, 0.002, 16):paint(GILT), symbol(sign, 0.018):move(0, 0, -0.0022):paint(RECESS),
  })
  touch(place, slot:move(0, 0, -0.004), { 0.034, 0.034, 0.008 }):animate()
  node(seat):place(slot)
  node(coin):place(slot:move(0, 0, -0.02)):dress(coinShape(sign)):animate { move = { 0, 0, 0.016 }, time = 0.7, ease = ease.smooth, sound = "mech/latch" }
end
view("cat6Zoom", "camCat6", { at = WINDOW, size = { 0.17, 0.17 }, pitch = 8, area = { 0.16, 0.16, 0.04 }, areaAt = WINDOW:move(0, 0, -0.045) })

-- The upper floor: two balconies, each with a roller on its rail that hides a coin on its far side.
local BALCONY_X = { -0.08, 0.08 }
local balconies = { { "balkonS_2", "balkonograda_1", "balkonrot1", "coinpickup_1", "itemToken1", "triangle", "cat18Zoom", "camCat18" },
                    { "balkonS_3", "balkonograda_2", "balkonrot2", "coinpickup_2", "itemToken2", "star", "cat19Zoom", "camCat19" } }
node("Cylinder.001"):place(tall.front(0, STOREY))
for i, balcony in ipairs(balconies) do
  local floor, rail, roller, coin, held, sign, area, camera = table.unpack(balcony)
  local edge = tall.front(BALCONY_X[i], STOREY)
  node(floor):place(edge):dress(box(0.13, 0.01, 0.06, 0.002):move(0, -0.005, -0.03):paint(DRIFT))
  node(rail):place(edge:move(0, 0, -0.057)):dress(summer.rail(0.13, 0.035, WHITE))
  -- The roller lies along the rail, its forward axis along the wall.
  local axis = edge:move(0, 0.05, -0.04):turn(0, 90, 0)
  -- Two posts carry it.
  fix(group { cylinder(0.005, 0.05, 8, 0):move(-0.042, 0, 0), cylinder(0.005, 0.05, 8, 0):move(0.042, 0, 0) }:paint(WHITE):at(edge:move(0, 0, -0.04)))
  local drum = node(roller):place(axis):dress(group {
    cylinder(0.02, 0.07, 12, 0.003):turn(90, 0, 0):move(0, 0, -0.035):paint(ACCENT),
    torus(0.02, 0.0018, 12, 3):turn(90, 0, 0):row(2, 0, 0, 0.05):paint(ACCENT_MARK),
  })
  drum:collide(0.004):animate { turn = { 0, 0, 180 }, time = 0.8, loop = "loop/turn" }
  -- The coin faces the wall until the roller turns it round to the front.
  local shown = edge:move(0, 0.05, -0.04 - 0.021)
  local coinAt = axis * ORIGIN:turn(0, 0, -180) * (axis:inverse() * shown)
  item(coin, held, { at = coinAt, shape = coinShape(sign), margin = 0.003 })
  spot(area, camera, { at = edge:move(0, 0.02, -0.04), size = { 0.16, 0.14 }, pitch = 12, area = { 0.12, 0.1, 0.1 } })
end
node("window_2"):place(tall.front(-0.08, STOREY + 0.095)):dress(summer.window(0.05, 0.06))
node("window_3"):place(tall.front(0.08, STOREY + 0.095)):dress(summer.window(0.05, 0.06))
node("frames_8"):place(tall.front(0, STOREY)):dress(doorFrame(0.05, 0.1, { paint = NAVY, post = 0.12 }))
node("doors2"):place(tall.front(0, STOREY)):dress(summer.boards(0.05, 0.1, 0x8FC6EE, 0.006))

-- The attic under the roof: a floor, a table with cups, a chair, a rail and, in its closet, cat 7 behind a door
-- that turns about its middle.
local ATTIC = tall.frame:move(0, 0.25, 0)
table.insert(tall.hollows, box(0.27, 0.12, 0.19, 0):paint(summer.SHADE):at(ATTIC:move(0, 0.07, 0)))
node("innerbalkon1"):place(ATTIC):dress(box(0.28, 0.01, 0.2, 0.002):move(0, -0.005, 0):paint(DRIFT))
node("innertable1"):place(ATTIC:move(0.06, 0, 0.03)):dress(group {
  cylinder(0.022, 0.003, 10, 0):move(0, 0.03, 0), cylinder(0.003, 0.03, 6, 0),
}:paint(WHITE))
for i, detail in ipairs(nodes "innerdetails_List") do
  detail:place(ATTIC:move(0.06, 0.033, 0.03):move(polar(0.012, 90 * i).x, 0, polar(0.012, 90 * i).y))
    :dress(cylinder(0.004, 0.007, 8, 0):paint(({ SUNNY, MINT, NAVY, WHITE })[i]))
end
node("innerograda1"):place(ATTIC:move(0, 0, -0.09)):dress(summer.rail(0.26, 0.03, NAVY))
node("innerchair1"):place(ATTIC:move(0.1, 0, 0.05, 30)):dress(chair(0.04, MINT))
node("innermechanism"):place(ATTIC:move(0.1, 0, -0.06)):dress(prism(gearOutline(0.02, 8), 0.006):move(0, 0.03, 0):paint(GILT))
local CLOSET = ATTIC:move(-0.06, 0, 0.02)
node("innerframedoor1"):place(CLOSET):dress(group {
  block(0.1, 0.1, 0.1, 0.003):paint(MINT):cut(box(0.08, 0.085, 0.095, 0):move(0, 0.0425, -0.0125):paint(summer.SHADE)),
  box(0.106, 0.008, 0.106, 0.002):move(0, 0.104, 0):paint(darker(MINT, 0.15)),
  summer.boards(0.1, 0.02, MINT, 0.004):move(0, 0.085, -0.05),
})
node("innerdoor1anim"):place(CLOSET:move(0, 0.045, -0.054)):dress(group {
  summer.boards(0.086, 0.086, ACCENT, 0.006):move(0, -0.043, -0.003), box(0.006, 0.03, 0.009, 0.002):move(0.03, 0, -0.006):paint(ACCENT_MARK),
}):collide(0.002):animate { turn = { 0, -90, 0 }, time = 0.8, loop = "loop/turn" }
cat("alien_7", { at = CLOSET:move(0, 0, 0.0), coat = "black" })
view("cat7Zoom", "camCat7", { at = ATTIC:move(0, 0.04, 0):turn(0, 0, 0), size = { 0.26, 0.18 }, pitch = 48, area = { 0.28, 0.1, 0.22 },
                              areaAt = ATTIC:move(0, 0.1, 0) })
-- The roof: its two slopes lift off together on the hinge along its back; two arms push it up.
local EAVE = tall.frame:move(0, 0.34, 0.11)
node("krov_3"):place(ATTIC)
node("Cylinder"):place(ATTIC)
node("krovgreda4"):place(ATTIC)
local roof = node("krovopen"):place(EAVE):dress(gableRoof(0.34, 0.12, 0.26):move(0, 0, -0.11)
  :paint(function(_, normal) return normal.y < -0.5 and WHITE or NAVY end)):animate { turn = { 100, 0, 0 }, time = 1.6, ease = ease.smooth, sound = "mech/creak" }
node("roofOpeners"):place(tall.frame:move(0, 0.31, 0.1)):dress(group {
  block(0.01, 0.03, 0.01, 0.002):row(2, 0.3, 0, 0):paint(WHITE),
}):animate { move = { 0, 0.03, 0 }, time = 1.6, ease = ease.smooth }
raise(tall, { paint = WHITE, roof = false })

-- ---- The navy hut out over the lagoon, facing the sea: the row of tokens and turntables on its front, and the
-- wheel door on its west side, toward the landing.
local navy = hut("summerhouse_2", 0.22, 0.46, 180, { 0.24, 0.21, 0.18 })
node("krov_4"):place(navy.frame:move(0, 0.21, 0))
node("krovgreda1"):place(navy.frame:move(0, 0.3, 0)):dress(box(0.012, 0.01, 0.22, 0.002):paint(WHITE))
node("towerParts_2"):place(navy.frame:move(0, 0.31, 0.06)):dress(group {
  rod({ 0, 0, 0 }, { 0, 0.05, 0 }, 0.002, 4):paint(GILT),
  extrude({ { 0, 0 }, { 0.03, 0.006 }, { 0, 0.014 } }, 0.002):move(0, 0.034, 0):paint(SUNNY),
})
node("windowS_1"):place(navy.west(0, 0.11)):dress(summer.window(0.06, 0.07))
local ROW = navy.front(0, 0.11)
local ROW_SIZE = { 0.2, 0.15 }
-- The row turns over whole once solved, so its niche is as deep as half its width.
table.insert(navy.hollows, plan.niche(ROW, ROW_SIZE, 0.11))
node("frames_5"):place(ROW):dress(border(rectangle(ROW_SIZE[1], ROW_SIZE[2]), 0.008, 0.006):paint(WHITE))
local row = door("emptp1main", { at = ROW, turn = { 0, 180, 0 }, time = 1.4, sound = "mech/doorWood" })
local rowFace = ROW:move(0, 0, -0.01)
fix(group {
  extrude(rectangle(ROW_SIZE[1] - 0.01, ROW_SIZE[2] - 0.01, 0.01), 0.016):move(0, 0, 0.008):paint(WHITE),
  border(rectangle(ROW_SIZE[1] - 0.01, ROW_SIZE[2] - 0.01, 0.01), 0.006, 0.012):paint(GILT),
}:at(ROW), row)
node("p1frame"):place(rowFace)
node("p1inner"):place(rowFace)
node("p1tokenstat"):place(rowFace)
local POINT = 0.034
local ROAD = times(5, function(i) return vec((i - 3) * POINT, 0.012) end)
local rowTrim = { grooves({ { ROAD[1], ROAD[5] } }, 0.012) }
local rowGoals = {}
markers("emptp1road_List", rowFace, ROAD)
-- The goal under the row: token 3 at the left end, token 1 in the middle, token 2 at the right end.
for i, pips in pairs { [1] = 3, [3] = 1, [5] = 2 } do rowGoals[#rowGoals + 1] = plan.pips(pips, 0.003):move(ROAD[i] + vec(0, -0.025)) end
-- The turntables' ways round the middle, and their marks along it.
local MIDDLE = ROAD[3]
rowTrim[#rowTrim + 1] = ring(POINT - 0.002, POINT + 0.002, 0.001, 32):move(MIDDLE)
for i, mark in ipairs(nodes "emptp1rot_List") do mark:place(rowFace:move(MIDDLE + polar(POINT, 22.5 + 45 * i))) end
fix((group(rowTrim):paint(GILT) + group(rowGoals):paint(NAVY)):at(rowFace), row)
for i, tableNode in ipairs(nodes "p1tokenrot_List") do
  local start = ROAD[i == 1 and 2 or 4]
  local offset = MIDDLE - start
  tableNode:place(rowFace:move(start)):dress(group {
    disc(0.015, 0.003, 18):paint(ACCENT), ring(0.011, 0.014, 0.0034, 18):paint(ACCENT_MARK),
  }):collide({ 0.03, 0.03, 0.004 }, { 0, 0, -0.0015 }):animate { time = 2, loop = "loop/turn", sound = "mech/swap",
    pose = function(t) return ORIGIN:move(offset):turn(0, 0, 180 * t):move(-offset) end }
end
local TOKEN_START = { 1, 3, 5 }
for i, token in ipairs(nodes "p1token_List") do
  token:place(rowFace:move(ROAD[TOKEN_START[i]])):dress(group {
    cylinder(0.011, 0.01, 14):turn(-90, 0, 0):move(0, 0, -0.003):paint(ACCENT), plan.pips(i, 0.0022):move(0, 0, -0.0132):paint(ACCENT_MARK),
  }):collide({ 0.024, 0.024, 0.01 }, { 0, 0, -0.008 }):sound("Play", "mech/slide")
end
button("p1btn", { at = rowFace:move(0, -0.052, 0), on = row, radius = 0.011, sign = turnArrow(0.005, 200, -20, 0.0018):move(0, 0, -0.001) })
-- The key waits on the row's back.
item("keypickup", "itemKey", { at = ROW:turn(0, 180, 0):move(0, 0.01, -0.009), margin = 0.003,
  shape = group { ring(0.006, 0.011, 0.004, 12), box(0.03, 0.005, 0.004, 0):move(0.02, 0, -0.002), box(0.004, 0.008, 0.004, 0):row(2, 0.008, 0, 0):move(0.028, -0.005, -0.002) }:paint(GILT) })
view("cat2Zoom", "camCat2", { at = ROW, size = { 0.22, 0.18 }, pitch = 8, area = { 0.2, 0.16, 0.06 }, areaAt = ROW:move(0, 0, -0.03) })

-- The wheel door on the west side: the wheel sets into it, and turned round, it opens on cat 10.
local WHEEL_DOOR = navy.east(0.04, 0)
local WD_W, WD_H = 0.09, 0.15
table.insert(navy.hollows, box(WD_W, WD_H, 0.14, 0):paint(summer.SHADE):at(WHEEL_DOOR:move(0, WD_H / 2 + 0.002, 0)))
node("frames_4"):place(WHEEL_DOOR):dress(doorFrame(WD_W, WD_H, { paint = WHITE, post = 0.1 }))
local wheelDoor = door("doorspuzzle2anim", { at = WHEEL_DOOR:move(-WD_W / 2, 0, 0.002), turn = { 0, 100, 0 }, time = 1.4, sound = "mech/doorWood",
  shape = summer.boards(WD_W - 0.002, WD_H - 0.002, SUNNY, 0.008):move(WD_W / 2, 0, 0) })
local HUB = WHEEL_DOOR:move(0, 0.09, -0.006)
fix(group { ring(0.008, 0.024, 0.003, 18):paint(GILT), decal(circle(0.009, 12), 0.0032):paint(RECESS) }:at(HUB), wheelDoor)
touch("placeWheel", HUB:move(0, 0, -0.004), { 0.05, 0.05, 0.008 }):animate()
-- A ship's wheel of eight spokes, seen face on.
local function shipsWheel(radius, paint)
  local spokes = box(0.003, radius * 2.5, 0.004, 0):rosette(4)
  return group { ring(radius * 0.8, radius, 0.005, 20), spokes, disc(radius * 0.25, 0.007, 10) }:paint(paint)
end
node("emptkormilo"):place(HUB:move(0, 0, -0.022)):animate { move = { 0, 0, 0.016 }, time = 0.8, ease = ease.smooth, sound = "mech/latch" }
node("kormilo1pzl"):place(HUB:move(0, 0, -0.022)):dress(shipsWheel(0.026, ACCENT))
  :collideConvex(cylinder(0.03, 0.01, 12, 0):turn(-90, 0, 0)):animate { turn = { 0, 0, followingTurn(-1) }, time = 2, loop = "loop/turn" }
cat("alien_10", { at = WHEEL_DOOR:move(0, 0.002, 0.05), coat = "brown" })
view("cat17Zoom", "camCat17", { at = WHEEL_DOOR:move(0, 0.075, 0), size = { 0.16, 0.19 }, pitch = 8, area = { 0.12, 0.16, 0.06 },
                                areaAt = WHEEL_DOOR:move(0, 0.08, -0.04) })
raise(navy, { paint = NAVY, roof = WHITE })

return { shipsWheel = shipsWheel }
