-- Round the house: the floor of cracked tiles before the door (the anchor's handle), the pool with its key
-- (cat 7), the domed annex with the falling-block panel (cat 1), the statue with its drawer (cat 6), the anchor
-- hung over the boulders at the west wall (cat 4), and the well whose crane lifts cat 10 and the pool's key.
local atlantis, plan = require "kit.themes.atlantis", require "plan"
local GILT = metal(atlantis.GOLD)

-- ---- The floor grid: four tiles across and five deep, the far row first. The token starts on the near left
-- tile; cracked tiles throw it back there, and the gold ring is the goal.
local GRID = plan.at(-0.02, 0, -0.33):turn(90, 0, 0)
local CELL = 0.038
local TRAPS = { [0] = true, [2] = true, [3] = true, [8] = true, [10] = true, [15] = true, [18] = true }
local GOAL, START = 11, 16
local points = grid(4, 5, CELL)
local floor = {}
-- The crack of a trap tile round `point`, `size` of a tile, unpainted.
local function crackOn(point, size)
  local function at(x, y) return point + vec(x * (size or 1), y * (size or 1)) end
  return group {
    painted({ at(-0.013, 0.011), at(-0.002, 0.001), at(-0.006, -0.009), at(0.012, -0.013) }, 0.0022 * (size or 1), 0.0046),
    painted({ at(-0.002, 0.001), at(0.011, 0.008) }, 0.0018 * (size or 1), 0.0046),
  }:paint(atlantis.SHADE)
end
-- Gold corners on the home tile, where a trap sends the token back.
local function homeCorners(point, size)
  local d, l = 0.0165 * (size or 1), 0.007 * (size or 1)
  return group(times(4, function(k)
    return painted({ vec(d - l, d), vec(d, d), vec(d, d - l) }, 0.0022 * (size or 1), 0.0006):turn(0, 0, 90 * k)
  end)):move(point):paint(GILT)
end
for i, point in ipairs(points) do
  local k = i - 1
  local paint = (k + (k // 4)) % 2 == 0 and atlantis.MOSAIC[2] or atlantis.CREAM
  local tile = plate(CELL - 0.003, CELL - 0.003, 0.004):paint(paint):move(point)
  floor[#floor + 1] = tile
  if TRAPS[k] then floor[#floor + 1] = crackOn(point) end
end
local boardFace = GRID:move(0, 0, -0.006)
scenery(group {
  extrude(rectangle(4 * CELL + 0.02, 5 * CELL + 0.02, 0.006), 0.006):paint(atlantis.MARBLE),
  border(rectangle(4 * CELL + 0.02, 5 * CELL + 0.02, 0.006), 0.006, 0.009):paint(GILT),
  group(floor):move(0, 0, -0.006),
  goalMark(0.012, GILT):move(points[GOAL + 1]):move(0, 0, -0.0102),
  homeCorners(points[START + 1]):move(0, 0, -0.0102),
}:at(GRID))
-- Beside the board, a tablet of the rule of the cracks: the paw on a cracked tile, and an arrow from there back
-- to the home tile with its gold corners.
local RULE = GRID:move(2 * CELL + 0.047, -0.02, 0)
local TRAP_AT, HOME_AT = vec(-0.008, 0.024), vec(-0.008, -0.028)
scenery(group {
  plate(0.056, 0.106, 0.003):paint(GILT),
  plate(0.05, 0.1, 0.004):paint(atlantis.MARBLE),
  plate(0.029, 0.029, 0.002):move(TRAP_AT):move(0, 0, -0.004):paint(atlantis.CREAM),
  crackOn(TRAP_AT, 0.85):move(0, 0, -0.002),
  plate(0.029, 0.029, 0.002):move(HOME_AT):move(0, 0, -0.004):paint(atlantis.MOSAIC[2]),
  homeCorners(HOME_AT, 0.76):move(0, 0, -0.006),
  disc(0.0058, 0.003, 12):move(TRAP_AT):move(0, 0, -0.006):paint(ACCENT),
  symbol("paw", 0.0068):move(TRAP_AT):move(0, 0, -0.009):paint(ACCENT_MARK),
  turnArrow(0.026, 65, -65, 0.0024):scale(0.8, 1, 1):move(-0.002, -0.002, -0.004):paint(GILT),
}:at(RULE))
node("puzzleFloor2"):place(boardFace)
node("puzzleFloor2_Board"):place(boardFace)
node("puzzleFloor2_BoardInner"):place(boardFace)
markers("emptyPuzzleFloor2Board_List", GRID:move(0, 0, -0.0102), points)
-- The token carries four arrows, one to each neighbouring tile: a swipe moves it one tile that way.
node("puzzleFloor2Interac"):place(GRID:move(points[START + 1]):move(0, 0, -0.0102)):dress(group {
  cylinder(0.013, 0.008, 14):turn(-90, 0, 0):paint(ACCENT), symbol("paw", 0.014, 0.001):move(0, 0, -0.008):paint(ACCENT_MARK),
  group(times(4, function(k) return symbol("triangle", 0.0078):move(0, 0.018, 0):turn(0, 0, 90 * k) end)):paint(ACCENT),
}):sound("Play", "mech/tile")
touch("puzzleFloor2Click", GRID:move(points[START + 1]):move(0, 0, -0.014), { 0.03, 0.03, 0.014 })
view("handlePuzzleZoom", "camHandlePuzzle", { at = GRID:turn(-90, 0, 0):move(0.03, 0.03, 0.06), size = { 0.28, 0.3 }, pitch = 48,
                                              area = { 0.2, 0.05, 0.24 } })

-- ---- The pool: a basin of mosaic with a round kiosk in it. The key turns in the post at its near rim; the four
-- lamps round the rim light one by one in the order of the four signs beside them.
local POOL = plan.at(0.25, 0, -0.43)
local POOL_R = 0.12
node("pool"):place(POOL)
scenery(group {
  lathe({ { POOL_R + 0.012, 0 }, { POOL_R + 0.012, 0.035 }, { POOL_R + 0.004, 0.04 }, { POOL_R - 0.008, 0.04 }, { POOL_R - 0.008, 0.004 } }, 24)
    :paint(atlantis.MARBLE),
  cylinder(POOL_R - 0.006, 0.006, 24, 0):paint(atlantis.MOSAIC[2]),
  ring(0.05, 0.09, 0.001, 24):turn(90, 0, 0):move(0, 0.0072, 0):paint(atlantis.MOSAIC[1]),
}:at(POOL))
node("stairs_pool"):place(POOL:turn(0, 180, 0):move(0, 0, -POOL_R + 0.01)):dress(atlantis.steps(0.06, 0.035, 0.03, 3))
-- The kiosk: a marble drum with one arched opening toward the key post. Inside it a floor turns half round,
-- bringing cat 7 from behind its wall to the opening.
local KIOSK_R, KIOSK_H = 0.05, 0.12
scenery(group {
  lathe({ { KIOSK_R, 0 }, { KIOSK_R, KIOSK_H }, { KIOSK_R - 0.008, KIOSK_H }, { KIOSK_R - 0.008, 0 } }, 18, { closed = true })
    :paint(atlantis.MARBLE):cut(box(0.05, 0.09, 0.1, 0):move(0, 0.045 + 0.006, -KIOSK_R)),
  dome(KIOSK_R + 0.006, 16):move(0, KIOSK_H, 0):paint(atlantis.VERDIGRIS),
  sphere(0.008, 8):move(0, KIOSK_H + KIOSK_R + 0.006, 0):paint(GILT),
}:at(POOL:move(0, 0.006, 0)))
local turner = node("poolCentralPart"):place(POOL:move(0, 0.008, 0)):dress(group {
  cylinder(KIOSK_R - 0.009, 0.004, 18, 0):paint(atlantis.STONES[1]),
}):animate { turn = { 0, 180, 0 }, time = 1.6, ease = ease.smooth, sound = "mech/doorStone" }
-- The inner wall: half a drum on the turning floor, that closes the opening until it turns.
fix(lathe({ { KIOSK_R - 0.011, 0 }, { KIOSK_R - 0.011, 0.095 } }, 18):clip(box(0.2, 0.3, 0.1, 0):move(0, 0, -0.05))
  :paint(atlantis.STONES[1]):at(POOL:move(0, 0.012, 0)), turner)
cat("alien_7", { at = POOL:move(0, 0.012, 0.012):turn(0, 180, 0), coat = "white", size = 0.85 })
-- The key post at the near rim, its keyhole facing out.
local POST = POOL:move(0, 0, -POOL_R - 0.035)
-- It is low, so that the kiosk's opening shows over it.
scenery(group { block(0.07, 0.07, 0.04, 0.003):paint(atlantis.MARBLE), box(0.076, 0.008, 0.046, 0.002):move(0, 0.07, 0):paint(GILT) }:at(POST))
local KEY_AT = POST:move(0, 0.038, -0.021)
scenery(group {
  disc(0.024, 0.002, 20):paint(atlantis.MOSAIC[1]),
  group(times(4, function(k) return disc(0.003, 0.0015, 8):move(polar(0.019, 90 + 90 * (k - 1))) end)):move(0, 0, -0.002):paint(GILT),
}:at(KEY_AT))
node("cat7Zoom"):place(KEY_AT)
local insert = node("emptyPoolInsert"):place(KEY_AT:move(0, 0, -0.03))
  :animate { move = { 0, 0, 0.03 }, time = 0.6, ease = ease.smooth, sound = "mech/latch" }
local function keyShape()
  return group {
    rod({ 0, 0, 0 }, { 0, 0, 0.02 }, 0.003, 6):paint(GILT),
    torus(0.007, 0.002, 10, 3):turn(90, 0, 0):move(0, 0.012, -0.002):paint(GILT),
    box(0.003, 0.012, 0.003, 0):move(0, 0.004, -0.002):paint(GILT),
  }
end
dial("poolKeyinsert", { at = KEY_AT:move(0, 0, -0.03), speed = 1, radius = 0.016, on = insert,
                        shape = group { disc(0.014, 0.006, 16):paint(ACCENT), symbol("arrow", 0.02, 0.002):move(0, 0, -0.006):paint(ACCENT_MARK) } })
node("placeHerePoolKey"):place(KEY_AT:move(0, 0, -0.006)):collide({ 0.05, 0.05, 0.012 })
-- The four steps of the key, each a little dial with its turn, on the tablet beside the post, read from the
-- left: half a turn back, a quarter back, three quarters on, three quarters on. Over each its lamp, which lights
-- when that step is done.
local STEPS = { { 90, -90, -90 }, { -90, -180, 180 }, { 180, 450, 90 }, { 90, 360, 0 } }
local LAMP_ORDER = { "oners_2", "oners_1", "oners_4", "oners_3" }
local TABLET = POST:move(0.1, 0, 0)
scenery(group {
  block(0.13, 0.075, 0.02, 0.003):paint(atlantis.MARBLE),
  box(0.136, 0.007, 0.026, 0.002):move(0, 0.075, 0):paint(GILT),
}:at(TABLET))
for i, step in ipairs(STEPS) do
  local x = (i - 2.5) * 0.031
  node(LAMP_ORDER[i]):place(TABLET:move(x, 0.079, 0)):dress(dome(0.007, 10):paint(plan.LAMP)):animate()
  scenery(group {
    plate(0.027, 0.027, 0.002, 0.003):paint(atlantis.CREAM),
    turnArrow(0.0085, step[1], step[2], 0.0018):move(0, 0, -0.0024):paint(atlantis.MOSAIC[1]),
    symbol("arrow", 0.011, 0.0008):turn(0, 0, step[3] - 90):move(0, 0, -0.0024):paint(ACCENT),
    plan.pips(i, 0.0014):move(0, -0.0115, -0.0024):paint(atlantis.MOSAIC[3]),
  }:at(TABLET:move(x, 0.042, -0.011)))
end
view(nil, "camCat7", { at = POST:move(0.05, 0.07, 0.04), size = { 0.26, 0.18 }, pitch = 22 })
zoomArea("cat7Zoom", POST:move(0, 0.05, -0.01), { 0.11, 0.11, 0.07 })
view("cHintZoom", "camCHint", { at = TABLET:move(0, 0.045, -0.011), size = { 0.15, 0.08 }, pitch = 8, area = { 0.13, 0.11, 0.03 },
                                areaAt = TABLET:move(0.005, 0.05, -0.012) })

-- ---- The domed annex east of the house: on its front the panel where a red block falls as far as the pressed
-- buttons let it, into the gold outline; on its east side the window of cat 1.
local annex = building { at = plan.at(0.5, 0, -0.16), size = { 0.2, 0.22, 0.2 } }
node("buildingFrame2"):place(annex.at)
local PANEL = annex.south:move(0, 0.03, -0.001)
node("mainDoorPuzzlePart"):place(PANEL):dress(group {
  plate(0.13, 0.165, 0.006, 0.004):move(0, 0.0825, 0):paint(atlantis.CREAM),
  border(rectangle(0.13, 0.165, 0.004), 0.005, 0.009):move(0, 0.0825, 0):paint(GILT),
  plate(0.096, 0.074, 0.002, 0.002):move(-0.011, 0.044, -0.006):paint(atlantis.MOSAIC[1]),
})
local FACE = PANEL:move(0, 0, -0.008)
local CELL_T = 0.022
local function cellAt(column, row) return vec((column - 1.5) * CELL_T - 0.011, 0.066 - row * CELL_T) end
-- Button k of the script sits in the well at { column, row }, the top row first; the T goes into 0, 3, 2 and 8.
local TETRIS_CELLS = { [0] = { 0, 0 }, { 3, 0 }, { 2, 0 }, { 1, 0 }, { 0, 1 }, { 2, 1 }, { 3, 1 }, { 0, 2 }, { 1, 1 }, { 1, 2 } }
node("Puzzle_1"):place(FACE)
node("Puzzle_1_part"):place(FACE)
-- A pressed button sinks right into the wall and leaves a dark hole, out of the falling block's way; raised or
-- sunk, it keeps its colour.
for k, button in ipairs(nodes "puzzleButton_List") do
  local cell = TETRIS_CELLS[k - 1]
  fix(decal(rectangle(CELL_T - 0.004, CELL_T - 0.004, 0.001), 0.0003):move(cellAt(cell[1], cell[2])):paint(atlantis.SHADE):at(FACE))
  button:place(FACE:move(cellAt(cell[1], cell[2]))):dress(plate(CELL_T - 0.003, CELL_T - 0.003, 0.006):paint(ACCENT))
    :collide(0.001):animate { move = { 0, 0, 0.0075 }, time = 0.3, sound = "mech/button" }
end
-- The two places of the bottom row without a button are filled with the panel's own marble.
fix(plate(2 * CELL_T + 0.002, CELL_T + 0.002, 0.006):move((cellAt(2, 2) + cellAt(3, 2)) * 0.5):paint(atlantis.CREAM):at(FACE))
-- The T's outline where it must come to rest, over buttons 0, 3, 2 and 8.
local function tShape(grow, depth)
  local s = CELL_T
  local outline = { vec(-1.5 * s - grow, 0.5 * s + grow), vec(1.5 * s + grow, 0.5 * s + grow), vec(1.5 * s + grow, -0.5 * s + grow),
                    vec(0.5 * s + grow, -0.5 * s + grow), vec(0.5 * s + grow, -1.5 * s - grow), vec(-0.5 * s - grow, -1.5 * s - grow),
                    vec(-0.5 * s - grow, -0.5 * s + grow), vec(-1.5 * s - grow, -0.5 * s + grow) }
  return depth and extrude(outline, depth, 0.001) or outline
end
local slotCentre = cellAt(1, 0)
fix(border(tShape(0.0005), 0.0025, 0.007):move(slotCentre):paint(GILT):at(FACE))
-- The block hangs in a chute straight over its outline: two gold rails down either side of its path, and
-- chevrons under it pointing down into the well.
local CHUTE_X = 1.5 * CELL_T + 0.0045
fix(group {
  group(each({ -CHUTE_X, CHUTE_X }, function(x) return plate(0.0025, 0.076, 0.003):move(x, 0.121, 0) end)),
  group(times(2, function(i) return symbol("chevron", 0.012):turn(0, 0, 180):move(0, 0.092 + (i - 1) * 0.008, 0) end)),
}:move(slotCentre.x, 0, 0):paint(GILT):at(FACE))
local places = { 0.12, 0.088, 0.066, 0.066 - CELL_T }
markers("emptyPuzzle1PositionList", each(places, function(y) return FACE:move(cellAt(1, 0).x, y, -0.009) end))
node("puzzle_1_red"):place(FACE:move(cellAt(1, 0).x, places[1], -0.009)):dress(tShape(-0.0012, 0.006):move(0, CELL_T, 0):paint(ACCENT))
-- The go button, to the right of the block, points the way that the block falls.
local GO = FACE:move(0.046, 0.13, 0)
fix(ring(0.0095, 0.0118, 0.003, 14):paint(GILT):at(GO))
node("buttonsLeft_1"):place(GO):dress(knob(0.009, symbol("chevron", 0.01):turn(0, 0, 180))):collide(0.002)
  :animate { move = { 0, 0, 0.004 }, time = 0.3, ease = ease.smooth, sound = "mech/button" }
view("cat1PuzzleZoom", "camCat1Puzzle", { at = PANEL:move(0, 0.085, 0), size = { 0.15, 0.18 }, pitch = 8, area = { 0.15, 0.18, 0.06 } })
-- The picture of the solved well, on a stele south-east of the annex.
local STELE = plan.at(0.68, 0, -0.36, -15)
scenery(group { block(0.1, 0.14, 0.03, 0.003):paint(atlantis.MARBLE), box(0.108, 0.01, 0.036, 0.002):move(0, 0.14, 0):paint(GILT) }:at(STELE))
local PICTURE = STELE:move(0, 0.09, -0.016)
-- On it the well as it must be: the four buttons under the T sunk into dark holes, the others raised, and the red
-- T over the holes with a chevron showing that it drops into them.
local STEP = 0.012
local function pictureCell(column, row) return vec((column - 1.5) * STEP, -0.012 - row * STEP) end
-- The outline of the T, its origin on the middle of its bar, for cells of this size.
local function pictureT(size)
  return each({ { -1.5, 0.5 }, { 1.5, 0.5 }, { 1.5, -0.5 }, { 0.5, -0.5 }, { 0.5, -1.5 }, { -0.5, -1.5 }, { -0.5, -0.5 }, { -1.5, -0.5 } },
              function(p) return vec(p[1] * size, p[2] * size) end)
end
local pictureWell = {}
for row = 0, 2 do
  for column = 0, 3 do
    local isT = (row == 0 and column <= 2) or (row == 1 and column == 1)
    local place = pictureCell(column, row)
    if isT then
      pictureWell[#pictureWell + 1] = decal(rectangle(STEP - 0.002, STEP - 0.002), 0.0075):move(place):paint(atlantis.SHADE)
    elseif row < 2 or column < 2 then
      pictureWell[#pictureWell + 1] = plate(STEP - 0.0016, STEP - 0.0016, 0.002):move(place):move(0, 0, -0.007):paint(ACCENT)
    end
  end
end
scenery(group {
  plan.panel(0.08, 0.09, atlantis.CREAM),
  plate(4 * STEP + 0.004, 3 * STEP + 0.004, 0.001):move(0, -0.024, -0.006):paint(atlantis.MOSAIC[1]),
  plate(2 * STEP, STEP, 0.002):move((pictureCell(2, 2) + pictureCell(3, 2)) * 0.5):move(0, 0, -0.007):paint(atlantis.CREAM),
  group(pictureWell),
  border(pictureT(STEP), 0.0012, 0.003):move(pictureCell(1, 0)):move(0, 0, -0.007):paint(GILT),
  extrude(pictureT(STEP - 0.0006), 0.003, 0.0006)
    :move(pictureCell(1, 0).x, 0.03, -0.006):paint(ACCENT),
  symbol("chevron", 0.011):turn(0, 0, 180):move(pictureCell(1, 0).x, 0.0035, -0.0068):paint(GILT),
}:at(PICTURE))
view("tHintZoom", "camTHint", { at = PICTURE, size = { 0.11, 0.1 }, pitch = 6, area = { 0.12, 0.16, 0.05 }, areaAt = STELE:move(0, 0.075, 0) })
-- Cat 1's window, on the annex's east side.
local WINDOW = annex.east:move(0, 0.06, -0.001)
annex:carve(plan.room(0.06, 0.09, 0.12):at(WINDOW:move(0, 0, -0.002)))
scenery(doorFrame(0.06, 0.09, { paint = atlantis.MARBLE, post = 0.12 }):at(WINDOW))
node("cat1Zoom"):place(WINDOW)
local windowAnchor = WINDOW:move(0, 0, 0.004)
-- The block hangs in a chute straight over its outline: two gold rails down either side of its path, and
-- chevrons under it pointing down into the well.
local CHUTE_X = 1.5 * CELL_T + 0.0045
fix(group {
  group(each({ -CHUTE_X, CHUTE_X }, function(x) return plate(0.0025, 0.076, 0.003):move(x, 0.121, 0) end)),
  group(times(2, function(i) return symbol("chevron", 0.012):turn(0, 0, 180):move(0, 0.092 + (i - 1) * 0.008, 0) end)),
}:move(slotCentre.x, 0, 0):paint(GILT):at(FACE))
node("windowInter_1"):place(windowAnchor):dress(group {
  block(0.06, 0.09, 0.005, 0.001):paint(atlantis.BRONZE),
  box(0.05, 0.003, 0.007, 0):move(0, 0.03, 0):row(2, 0, 0.03, 0):paint(darker(atlantis.BRONZE, 0.2)),
}):animate { move = { 0, 0.085, 0 }, time = 1, ease = ease.smooth, sound = "mech/doorMetal" }
cat("alien_1", { at = WINDOW:move(0, 0, 0.05), coat = "brown" })
view("cat1Zoom", "camCat1", { at = WINDOW:move(0, 0.05, 0), size = { 0.14, 0.16 }, pitch = 10, area = { 0.14, 0.14, 0.08 } })
scenery(atlantis.domedHouse { at = annex.at, size = { 0.2, 0.22, 0.2 }, door = false, windows = { north = 1 }, hollows = annex.hollows })

-- The amphora for the statue's drawer, on the sand between the house and the annex.
local VASE = plan.at(0.31, 0, -0.12, -20)
item("pickupVase", "itemVase", { at = VASE, shape = atlantis.amphora(0.06), margin = 0.004 })
touch("vasePickup", VASE:move(0, 0.03, 0), { 0.06, 0.08, 0.06 })
view("vaseZoom", "camVase", { at = VASE:move(0, 0.03, 0), size = { 0.12, 0.12 }, pitch = 18, area = { 0.12, 0.12, 0.1 } })

-- ---- The statue west of the door: a plinth with a bronze fish on it. Once the amphora stands on the shelf in
-- its mouth, the compartment behind the shelf turns half round and brings cat 6 to the front.
local STATUE = plan.at(-0.47, 0, -0.2, 25)
local PLINTH_W, PLINTH_H, PLINTH_D = 0.13, 0.15, 0.12
local MOUTH_W = 0.088
node("statueBasePart"):place(STATUE)
local mouth = box(MOUTH_W, 0.105, 0.2, 0):move(0, 0.01 + 0.0525, -0.05)
scenery(group {
  block(PLINTH_W + 0.02, 0.012, PLINTH_D + 0.02, 0.002):paint(atlantis.STONE),
  block(PLINTH_W, PLINTH_H - 0.02, PLINTH_D, 0.003):move(0, 0.01, 0):paint(atlantis.stained(atlantis.MARBLE, 0.08)):cut(mouth:paint(atlantis.SHADE)),
  block(PLINTH_W + 0.012, 0.012, PLINTH_D + 0.012, 0.002):move(0, PLINTH_H - 0.012, 0):paint(atlantis.MARBLE),
  box(PLINTH_W + 0.004, 0.005, PLINTH_D + 0.004, 0):move(0, PLINTH_H - 0.02, 0):paint(GILT),
  symbol("fish", 0.1, 0.016):move(0, PLINTH_H + 0.06, 0.008):paint(metal(atlantis.VERDIGRIS)),
  -- The fish stands on a stem in a round marble foot.
  cylinder(0.016, 0.01, 12):move(0, PLINTH_H, 0):paint(atlantis.MARBLE),
  rod({ 0, PLINTH_H + 0.008, 0 }, { 0, PLINTH_H + 0.05, 0 }, 0.004, 6):paint(metal(atlantis.VERDIGRIS)),
}:at(STATUE))
local CENTRE = STATUE:move(0, 0.012, 0.004)
local WALL_R = MOUTH_W / 2 + 0.004
local compartment = node("CatCompartment2"):place(CENTRE):dress(group {
  cylinder(WALL_R, 0.006, 18, 0):paint(atlantis.STONE),
  lathe({ { WALL_R, 0 }, { WALL_R, 0.1 } }, 18):clip(box(0.2, 0.3, 0.1, 0):move(0, 0, -0.05)):paint(atlantis.MARBLE),
  block(0.05, 0.006, 0.016, 0.001):move(0, 0.03, -WALL_R - 0.006):paint(atlantis.MARBLE),
  decal(rectangle(0.028, 0.05, 0.012), 0.0004):move(0, 0.062, 0):turn(0, 0, 0):move(0, 0, -WALL_R - 0.0005):paint(atlantis.SHADE),
}):animate { turn = { 0, 180, 0 }, time = 1.6, ease = ease.smooth, sound = "mech/doorStone" }
cat("alien_6", { at = CENTRE:move(0, 0.006, 0.01):turn(0, 180, 0), coat = "ginger", size = 0.8 })
local vaseAt = CENTRE:move(0, 0.036, -WALL_R - 0.006)
node("insertVase"):place(vaseAt:move(0, 0.03, 0)):dress(atlantis.amphora(0.05)):animate { move = { 0, -0.03, 0 }, time = 0.6, ease = ease.settle }
node("placeHereVase"):place(vaseAt:move(0, 0.025, 0)):collide({ 0.045, 0.06, 0.02 })
view("cat6Zoom", "camCat6", { at = STATUE:move(0, 0.07, -0.06), size = { 0.2, 0.2 }, pitch = 16, area = { 0.16, 0.18, 0.12 } })

-- ---- The anchor: hung on its chain from a gate of two broken columns west of the house, over a heap of
-- boulders at the wall. The crank on the low wall beside the gate lets it fall.
local GATE = plan.at(-0.36, 0, 0.11)
local GATE_H = 0.62
for i, name in ipairs { "columnAqua_1", "columnAqua_2" } do
  node(name):place(GATE:move(0, 0, (i - 1.5) * 0.5)):dress(atlantis.column(GATE_H, { radius = 0.024 }))
end
scenery(group {
  box(0.04, 0.03, 0.56, 0.004):move(0, GATE_H + 0.02, 0):paint(atlantis.MARBLE),
  box(0.044, 0.005, 0.564, 0):move(0, GATE_H + 0.006, 0):paint(GILT),
  box(0.012, 0.03, 0.012, 0.002):move(0, GATE_H - 0.01, 0.04):paint(atlantis.BRONZE),
}:at(GATE))
local ROCKS = GATE:move(0.06, 0, 0.04)
node("EmptyRockBroken"):place(ROCKS)
local ROCK_SPOTS = { { -0.03, 0, -0.02, 0.035 }, { 0.03, 0, -0.01, 0.03 }, { 0, 0.04, 0.0, 0.028 } }
for i, boulder in ipairs(nodes { "Nature_Rock_Boulder_1", "Nature_Rock_Boulder_2", "Nature_Rock_Boulder_3" }) do
  local spot = ROCK_SPOTS[i]
  local way = vec(spot[1], 0, spot[3]):unit()
  boulder:place(ROCKS:move(spot[1], spot[2], spot[3])):dress(rock(spot[4]):paint(atlantis.STONES[i]))
    :animate { time = 1.2, ease = ease.settle, sound = i == 1 and "mech/fall" or nil, pose = function(t)
      return ORIGIN:move(way.x * 0.12 * t - 0.05 * t, -spot[2] * t, way.z * 0.1 * t):turn(0, 0, -200 * t)
    end }
end
local HANG = GATE:move(0, GATE_H - 0.02, 0.04)
local fall = node("AnchorFallAnim1Empty"):place(HANG)
  :animate { move = { 0, -0.205, 0 }, time = 0.9, ease = ease.bounce, sound = "mech/fall" }
local swing = node("AnchorAnim1Empty"):place(HANG):swing { 4, 0, 3 }
-- The anchor hangs by its ring 0.2 under the catch; the chain above it heaps on to it as it falls.
local ANCHOR_H = 0.2
local anchorAt = HANG:move(0, -0.2 - ANCHOR_H * 0.93, 0):turn(0, 90, 0)
fix(atlantis.anchor(ANCHOR_H):at(anchorAt), swing)
node("anchorDropper"):place(HANG:move(0, -0.2, 0)):dress(atlantis.chain({ { 0, 0, 0 }, { 0, 0.2, 0 } }, 0.024))
  :animate { scale = { 1, 0.08, 1 }, time = 0.5, ease = ease.accelerate }
node("anchorChain"):place(HANG)
node("empAncEffect"):place(ROCKS)
effect("dust", { on = "empAncEffect", size = 0.12, playing = true })
-- The crank's low wall, beside the gate's near column.
local FENCE = plan.at(-0.54, 0, -0.08, 90)
node("buildingFrame"):place(FENCE)
node("fanceStone"):place(FENCE):dress(group {
  block(0.12, 0.1, 0.03, 0.003):paint(atlantis.stained(atlantis.STONES[2], 0.05)),
  box(0.126, 0.01, 0.036, 0.002):move(0, 0.102, 0):paint(atlantis.MARBLE),
}):collide()
local SOCKET = FENCE:move(0, 0.06, -0.016)
node("anchorHandlePlace"):place(SOCKET):dress(group { ring(0.006, 0.012, 0.003, 12):paint(GILT), decal(circle(0.006, 10), 0.0032):paint(atlantis.SHADE) })
node("placeHereAnchorHandle"):place(SOCKET:move(0, 0, -0.006)):collide({ 0.04, 0.04, 0.012 })
local holder = node("emptyAnchorHandle"):place(SOCKET:move(0, 0, -0.02)):animate { move = { 0, 0, 0.014 }, time = 0.5, ease = ease.smooth }
local function crank(radius)
  return group {
    rod({ 0, 0, 0.004 }, { 0, 0, -0.012 }, 0.003, 6):paint(metal(0x8A8A88)),
    box(0.006, radius + 0.006, 0.005, 0.001):move(0, radius / 2, -0.012):paint(ACCENT),
    cylinder(0.005, 0.014, 8):turn(-90, 0, 0):move(0, radius, -0.014):paint(ACCENT),
  }
end
dial("insertAnchorHandle", { at = SOCKET:move(0, 0, -0.02), speed = 5, shape = crank(0.03), radius = 0.03, on = holder })
-- Its turn, painted round the socket.
scenery(turnArrow(0.04, 90, 90 + followingTurn(5), 0.003):paint(GILT):at(SOCKET:move(0, 0, -0.0005)))
view("anchorFallZoom", "camAnchorFall", { at = plan.at(-0.46, 0.2, 0.03, 90), size = { 0.36, 0.42 }, pitch = 12, area = { 0.16, 0.12, 0.1 },
                                           areaAt = FENCE:move(0, 0.06, 0) })

-- The anchor's handle in the drawer at the foot of the house.
local FOOT = plan.on("south", 0.1, 0)
item("pickupAnchorHandle", "itemAnchorHandle", { at = FOOT:move(0, 0.014, 0.035):turn(90, 0, 0), shape = crank(0.03):turn(0, 0, 90),
                                                  margin = 0.006 })

-- ---- The well behind the annex, with its crane: the handle fits its winch, whose four turns lift the hook out of
-- the well with cat 10 sitting on the pool's key.
local WELL = plan.at(0.36, 0, 0.45, -60)
local WELL_R, WELL_H = 0.062, 0.2
scenery(group {
  lathe({ { WELL_R, 0 }, { WELL_R, WELL_H }, { WELL_R - 0.012, WELL_H }, { WELL_R - 0.012, 0.004 } }, 18, { closed = true })
    :paint(atlantis.stained(atlantis.STONES[1], 0.08)),
  torus(WELL_R - 0.006, 0.006, 18, 4):move(0, WELL_H, 0):paint(atlantis.MARBLE),
  cylinder(WELL_R - 0.011, 0.004, 18, 0):paint(atlantis.SHADE),
}:at(WELL))
local MAST = WELL:move(WELL_R + 0.03, 0, 0)
local ARM_Y = 0.52
scenery(group {
  block(0.03, ARM_Y + 0.02, 0.03, 0.003):paint(atlantis.BRONZE),
  box(WELL_R + 0.06, 0.018, 0.018, 0.003):move(-(WELL_R + 0.03) / 2, ARM_Y, 0):paint(atlantis.BRONZE),
  cylinder(0.012, 0.02, 12):turn(-90, 0, 0):move(-(WELL_R + 0.03), ARM_Y - 0.012, 0.01):paint(metal(atlantis.GOLD)),
}:at(MAST))
local WINCH = MAST:move(0, 0.2, -0.016)
node("handleMechZoom"):place(WINCH)
node("hintRotos"):place(WINCH)
scenery(group { disc(0.02, 0.004, 14):paint(GILT), turnArrow(0.03, 90, -200, 0.003):move(0, 0, -0.004):paint(GILT) }:at(WINCH))
node("placeHereHandle"):place(WINCH:move(0, 0, -0.006)):collide({ 0.05, 0.05, 0.012 })
local hub = node("EmptyHandle"):place(WINCH:move(0, 0, -0.02)):animate { move = { 0, 0, 0.012 }, time = 0.5, ease = ease.smooth }
dial("insertHandle", { at = WINCH:move(0, 0, -0.02), speed = -1, shape = crank(0.026), radius = 0.026, on = hub, touch = "rotationHandle" })
-- The rope hangs from the pulley at the arm's end; winding shortens it toward the pulley.
local PULLEY = WELL:move(0, ARM_Y - 0.02, 0)
local HOOK_REST, HOOK_UP = 0.05, 0.26
local length = ARM_Y - 0.02 - HOOK_REST
local rope = node("rope"):place(PULLEY):dress(rod({ 0, 0, 0 }, { 0, -length, 0 }, 0.0022, 5):paint(ROPE))
  :animate { scale = { 1, (ARM_Y - 0.02 - HOOK_UP) / length, 1 }, time = 1 }
node("ropeInner"):place(PULLEY)
node("EmptyHookRope"):place(PULLEY:move(0, -length, 0))
local HOOK = WELL:move(0, HOOK_REST, 0)
node("EmptyHook"):place(HOOK)
node("placedHook"):place(HOOK):dress(group {
  torus(0.01, 0.002, 10, 3):turn(0, 0, 0):move(0, -0.006, 0):paint(metal(0x8A8A88)),
  rod({ -0.03, -0.03, 0 }, { 0, -0.006, 0 }, 0.0015, 4):paint(ROPE), rod({ 0.03, -0.03, 0 }, { 0, -0.006, 0 }, 0.0015, 4):paint(ROPE),
}):collide({ 0.02, 0.012, 0.02 }, { 0, -0.004, 0 })
local SEAT = HOOK:move(0, -0.032, 0)
node("fishTop"):place(SEAT):dress(cylinder(0.036, 0.006, 14):move(0, -0.006, 0):paint(atlantis.BRONZE))
item("poolKeyPickup", "itemPoolKey", { at = SEAT:move(0, 0.001, -0.028), shape = keyShape():turn(90, 0, 0):move(0, 0.003, 0):scale(1.4),
                                       margin = 0.004, icon = { -60, 0, 0 } })
cat("alien_10", { at = SEAT:move(0, 0.001, 0.004), coat = "grey", size = 0.85 })
view("handleMechZoom", "camHandleMech", { at = MAST:move(-0.04, 0.22, 0), size = { 0.26, 0.34 }, pitch = 8, area = { 0.12, 0.12, 0.06 },
                                          areaAt = WINCH })
-- Its area rides above the cat, on the rope, so that the winch's own view reaches the cat past it.
view("cat10Zoom", "camCat10", { at = SEAT:move(0, 0.05, 0), size = { 0.17, 0.2 }, pitch = 16, area = { 0.12, 0.11, 0.1 },
                                areaAt = SEAT:move(0, 0.165, 0) })

-- The winch's handle, lying on a rock by the well.
local HANDLE_AT = plan.at(0.56, 0, 0.3, -80)
scenery(rock(0.035):scale(1, 0.6, 1):paint(atlantis.STONES[2]):at(HANDLE_AT))
item("pickupHandle", "itemHandle", { at = HANDLE_AT:move(0, 0.026, 0):turn(80, 0, 0), shape = crank(0.026):turn(0, 0, 90), margin = 0.006 })
view("handleZoom", "camHandle", { at = HANDLE_AT:move(0, 0.03, 0), size = { 0.12, 0.12 }, pitch = 24, area = { 0.12, 0.12, 0.12 } })
