-- The lake palace, in the order of its hints.
setup { followHints = true, unreachable = { "cat10Zoom", "cat21Zoom", "cat24Zoom", "cat30Zoom", "cat12Zoom", "cat13Zoom",
                                            "cat17Zoom", "cat18Zoom" } }

local function point(k) return ("emptp8s_%02d"):format(k + 1) end
local function tile(k) return ("p10tiles_%02d"):format(k) end

-- The water gate's tokens, each to its sign: { token, point }.
local GATE_MOVES = { { 2, 13 }, { 2, 14 }, { 2, 15 }, { 2, 9 }, { 3, 16 }, { 3, 15 }, { 3, 14 }, { 2, 15 }, { 2, 16 }, { 4, 3 },
                     { 4, 9 }, { 4, 15 }, { 5, 2 }, { 1, 1 }, { 5, 8 }, { 1, 2 }, { 1, 3 }, { 1, 9 }, { 6, 4 }, { 6, 3 },
                     { 6, 2 }, { 1, 3 }, { 4, 9 }, { 2, 15 } }
local function openGate(after)
  zoom "cat9Zoom"
  for k, move in ipairs(GATE_MOVES) do
    swipe("p8tokens_" .. move[1], point(move[2]))
    wait(0.3)
    if after then after(k) end
  end
end

-- The bridge board: a lift's button, once its light is full; a tile one place along.
local function lift(k)
  waitUntil(function() return current("p9btn_" .. k) == 1 end, 3)
  tap("p9btn_" .. k)
  wait(0.8)
end
local function slideTile(k, way)
  swipe("p9tiles_" .. k, way)
  wait(0.4)
end
-- The steps of the bridge after the first raising of lift 1, `first` to `last`.
local BRIDGE_STEPS = { { 1, "left" }, { 2, "left" }, { "lift", 2 }, { 1, "right" }, { 1, "right" }, { 3, "right" }, { 3, "right" },
                       { "lift", 1 }, { 4, "left" }, { 3, "left" }, { "lift", 2 } }
local function buildBridge(first, last)
  for i = first, last or #BRIDGE_STEPS do
    local step = BRIDGE_STEPS[i]
    if step[1] == "lift" then lift(step[2]) else slideTile(step[1], step[2]) end
  end
end

-- The dragon board, from its start to the plaque's shape.
local SNAKE = { "down", "down", "right", "right", "up", "left", "left", "up" }
local function steerDragon(first)
  for k = first or 1, #SNAKE do
    swipe("p6tokenB", SNAKE[k])
    wait(0.3)
    if k <= 3 then shot(({ "the dragon board, the dragon one step down, its tail's cell dark",
                             "the dragon board, the dragon two steps down", "the dragon board, the dragon turned right" })[k]) end
  end
end

local PATTERN = { 1, 5, 6, 7, 10, 12, 15, 16 }

-- The coin board's fields, { column, row } from the bottom left, in the order of their markers, and the way of
-- each arrow.
local FIELDS = { { 1, 4 }, { 2, 4 }, { 3, 4 }, { 0, 3 }, { 1, 3 }, { 2, 3 }, { 4, 3 }, { 0, 2 }, { 3, 2 }, { 2, 2 }, { 4, 2 },
                 { 1, 1 }, { 2, 1 }, { 3, 1 }, { 1, 0 }, { 2, 0 }, { 3, 0 } }
local ARROWS = { { 1, 0 }, { 0, 1 }, { -1, 0 }, { 0, -1 } }
-- Presses the arrows that light every field still dark, from wherever the coin stands.
local function lightTheBoard()
  local fieldAt = {}
  for i, field in ipairs(FIELDS) do fieldAt[field[1] .. "," .. field[2]] = i end
  local start = { (nearest("p5coin1", "p5empts_List")) }
  for i = 1, #FIELDS do start[i + 1] = current(("p5lights_%02d"):format(i)) ~= 0 and 1 or 0 end
  local presses = search(start, function(state, go)
    for arrow, way in ipairs(ARROWS) do
      local next, field = { table.unpack(state) }, FIELDS[state[1]]
      local column, row = field[1], field[2]
      while fieldAt[(column + way[1]) .. "," .. (row + way[2])] do
        column, row = column + way[1], row + way[2]
        next[fieldAt[column .. "," .. row] + 1] = 1
      end
      next[1] = fieldAt[column .. "," .. row]
      if next[1] ~= state[1] then go(next, arrow) end
    end
  end, function(state)
    for i = 2, #state do if state[i] == 0 then return false end end
    return true
  end)
  for _, arrow in ipairs(presses) do
    tap("p5btn_" .. arrow)
    wait(1)
  end
end

-- ---- Cat 5 sits on the landing stage by the mooring.
quest("camCat4", function() zoom "cat4Zoom" end)
cat "alien_5"

-- ---- The coin board: every arrow slides the coin to the board's edge and lights the fields it crosses.
quest("camCat6", function() zoom "cat6Zoom" end)
quest("ying1item", function()
  look(nil, 1)
  tap "p5btn_2"
  wait(1)
  shot "the coin board, the coin slid to an edge and the fields it crossed lit"
  lightTheBoard()
  waitFor "emptp5outer"
  shot "the coin board come out of the wall with the yang piece on it"
  take "ying1item"
end)

-- ---- The bell's balcony: the three rollers turn to the signs on the slips of the teahouse's fortune cookies.
quest("camCat23", function() zoom "cat23Zoom" end)
quest("p7ball", function()
  zoom "cat7Zoom"
  look("fortunecode2", 1.5)
  zoom "cat23Zoom"
  turnEach("p7rotator_List", { 1, 6, 4 })
  waitFor "p7ball"
  shot "the yin piece fallen on the rock below the balcony"
  take "p7ball"
end)

-- ---- The moon gate: the two halves fill the hollow of the sign, and the pagoda's top storey rises.
quest("camCat15", function() zoom "cat15Zoom" end)
quest("solveYang", function()
  use("itemYing", "putchina_3")
  waitFor "pzlpiece2"
  use("itemYang", "putchina_4")
  waitFor "kat3_roof"
end)

-- ---- The dragon board: the dragon's head leads its body into the shape of the plaque beside it.
quest("camCat11", function() zoom "cat11Zoom" end)
quest("p6fireworks", function()
  look("p6holderhint", 1)
  steerDragon()
  waitFor "emptp6outer"
  take "p6fireworks"
end)

-- ---- The door of tiles: turned into the pattern of the plaque beside it.
quest("camCat14", function() zoom "cat14Zoom" end)
quest("solveT", function()
  look("p10hint", 1)
  for k, number in ipairs(PATTERN) do
    tap(tile(number))
    wait(0.3)
    if k == 4 then shot "the door of tiles, four turned to their jade side" end
  end
  waitFor "emptp10"
end)
cat "alien_9"

-- ---- The cannon: the fireworks in its breech, and the button on its stand fires the second rocket, which shows
-- the secret code.
quest("camCat25", function() zoom "cat25Zoom" end)
quest("fireFireworks", function()
  use("itemFireworks", "putchina_7")
  waitFor "telescopecannon"
  tap "telescopebtnanim"
  waitFor "rocketfire2"
  waitFor "kodsecret"
  shot "the secret code rolled out of the cannon"
end)

-- ---- The moon gate's right wing: three rollers, as the fireworks on the screen before the wall.
quest("camCat8", function() zoom "cat8Zoom" end)
quest("solve125", function()
  zoom "fireworksZoom"
  look(nil, 1)
  zoom "cat8Zoom"
  turnEach("chinaCode_List", { 0, 1, 4 })
  waitFor "emptholderp3"
end)
cat "alien_3"

-- ---- The bridge board: the tiles make the bridge, with the lifts to let them pass each other.
quest("camCat5", function() zoom "cat5Zoom" end)
quest("solveElevator", function()
  lift(1)
  shot "the bridge board, a tile raised on its lift"
  buildBridge(1, 1)
  shot "the bridge board, a tile slid along the row under the raised one"
  buildBridge(2, 8)
  shot "the bridge board, the first lift down again with its tile"
  buildBridge(9)
  waitFor "windanim"
end)
cat "alien_7"

-- ---- The donuts: all three on the right-hand post, the largest at the bottom, as under it.
quest("camCat1", function() zoom "cat1Zoom" end)
quest("hintDown", function()
  -- A donut answers the touch as it lands, and again if the finger is still down when it has moved: a quick touch.
  local function touch(part)
    hold(part)
    letGo(0)
  end
  local function move(donut, post)
    touch("p4tile_" .. donut)
    wait(0.4)
    touch("placeColumn_" .. post)
    wait(0.7)
  end
  move(3, 2)
  shot "the donuts, the smallest set on the middle one"
  move(1, 3)
  move(3, 1)
  move(2, 3)
  move(3, 3)
  waitFor "p4door"
end)

-- ---- The teahouse's upstairs door: the four rollers turn to the signs behind the donuts' little door.
quest("camCat22", function() zoom "cat22Zoom" end)
quest("write4Numbrs", function()
  zoom "cat1Zoom"
  look("p4kcode1", 1.5)
  zoom "cat22Zoom"
  turnEach("coden_List", { 7, 4, 2, 7 })
  waitFor "balconydoor"
end)
cat "alien_2"

-- ---- The monkey king's staff goes into the socket on the bell's balcony, and calls down the cloud.
quest("camCat19", function() zoom "cat19Zoom" end)
quest("magicstaffs", function() take "magicstaffs" end)
quest("camCat27", function() zoom "cat27Zoom" end)
quest("alien_4", function()
  use("itemStaff", "putchina_8")
  waitFor "magicstaff"
  shot "the cloud come down to the staff's tip with cat 4"
  zoom "cat29Zoom"
  take "alien_4"
end)

-- ---- The water gate: each token slides to its sign; the gate sinks and the junk sails out.
quest("camCat9", function() zoom "cat9Zoom" end)
quest("openShip", function()
  look("p8board", 1)
  shot "the water gate, each token away from its ringed sign, and over them the picture of a swipe"
  local SHOTS = { [1] = "the water gate, the moon token slid one point along the bottom row",
                  [2] = "the water gate, the moon token slid one more point, to the foot of the middle column",
                  [4] = "the water gate, a token slid down the middle" }
  openGate(function(k) if SHOTS[k] then shot(SHOTS[k]) end end)
  waitFor "gate_3"
  waitFor "ship1"
  shot "the junk sailed out to its mooring"
end)

-- ---- The gong: the mallet turns the lamp at the pointer on or off, until the ring is lit as on the banner.
quest("camCat2", function() zoom "cat2Zoom" end)
quest("openBell", function()
  look(nil, 1)
  turn("gongrot1", 0.06, { hold = true })
  shot "the gong, the pointer circled part way from the top lamp toward the next"
  letGo()
  for k, stop in ipairs { 0, 1, 3, 5 } do
    turn("gongrot1", detent(stop))
    if k == 2 then shot "the gong, the pointer at the second lamp, still out, before a strike" end
    tap "gongbtn"
    if k == 1 then shot "the mallet mid-swing against the gong, the top lamp at the pointer lit" end
    if k == 2 then shot "the mallet mid-swing, the second lamp lit beside the first" end
    wait(0.35)
  end
  waitFor "gongcircle"
  waitFor "keyDoors_1"
end)
cat "alien_6"

-- ---- The junk's cabin: the knob turns to the gold mark, and the bolt slides out of the hatch.
quest("camCat33", function() zoom "cat33Zoom" end)
quest("shipPuzzle", function()
  turn("i1rot_1", detent(1))
  wait(0.3)
  drag("i1token_1", 1)
  waitFor "empti1"
end)
cat "alien_8"
quest("toolspickup", function()
  zoom "cat32Zoom"
  take "toolspickup"
end)

-- ---- The stone cat: the tools at both marks on its head break it open.
quest("camCat20", function() zoom "cat20Zoom" end)
quest("alien_10", function()
  use("itemTools", "putchina_5")
  waitUntil(function() return not visible "tools1_2" end, 3)
  shot "the stone cat struck at its first mark"
  use("itemTools", "putchina_6")
  waitUntil(function() return visible "alien_10" end, 4)
  take "alien_10"
end)

-- ---- The hall of lamps: every lamp out, and its door opens.
quest("camCat18", function() zoom "cat16Zoom" end)
quest("openDoor", function()
  look("p1hint_1", 1)
  for k, lamp in ipairs { 1, 4, 6, 9 } do
    tap("p1btns_" .. lamp)
    wait(0.5)
    if k == 1 then shot "the hall's door, a lamp and the two joined to it put out" end
  end
  waitFor "emptp1holder"
end)
cat "alien_1"

postcard("post_china1", "hal2Zoom")
postcard("post_china2", "hal3Zoom")
postcard("post_china3", "hal1Zoom")
once("toys and pots", function()
  back()
  breakEveryPot()
end)

kids { alien_4 = "cat29Zoom" }

-- ---- Cases

case("nothing behind a puzzle is within reach", function()
  for _, prize in ipairs { "alien_1", "alien_2", "alien_3", "alien_4", "alien_6", "alien_7", "alien_8", "alien_9", "alien_10",
                           "p7ball", "ying1item", "p6fireworks", "toolspickup" } do
    expectOutOfReach(prize)
  end
  -- The top storey's boards, sunk in the roof below, and the junk's lock in the boathouse.
  for _, part in ipairs { "p6tokenB", "p10tiles_01", "p10tiles_16", "i1rot_1", "i1token_1" } do expectOutOfReach(part) end
end)

case("a wrong code on the teahouse's door opens nothing", function()
  zoom "cat22Zoom"
  turnEach("coden_List", { 7, 4, 7, 2 })
  wait(1.5)
  expectEqual(current "balconydoor", 0)
  expect(not usable "alien_2", "cat 2 to stay shut in")
  turnEach("coden_List", { 7, 4, 2, 7 })
  waitFor "balconydoor"
  take "alien_2"
end)

-- A press turns the lamp at the pointer on or off; a ring lit otherwise than the banner leaves the gong still.
case("a ring of lamps lit wrong leaves the gong shut", function()
  zoom "cat2Zoom"
  for _, stop in ipairs { 0, 1, 2, 3, 5 } do
    turn("gongrot1", detent(stop))
    tap "gongbtn"
    wait(0.6)
  end
  wait(1)
  expectEqual(current "gongcircle", 0)
  expect(not usable "alien_6", "cat 6 to stay behind the iris")
  turn("gongrot1", detent(2))
  tap "gongbtn"
  waitFor "gongcircle"
  waitFor "keyDoors_1"
  take "alien_6"
end)

-- Every tile turned and all run back by the reset pass through no tile showing its pattern's face; that is not the
-- opposite pattern, which needs each tile to rest on the other face.
case("all sixteen tiles turned and reset do not open the door", function()
  upTo "camCat14"
  zoom "cat14Zoom"
  for number = 1, 16 do tap(tile(number)) end
  wait(0.8)
  tap "p10btnanim"
  wait(1.2)
  expectEqual(current "emptp10", 0)
  expect(not usable "alien_9", "cat 9 to stay shut in")
  for _, number in ipairs(PATTERN) do
    tap(tile(number))
    wait(0.3)
  end
  waitFor "emptp10"
  take "alien_9"
end)

-- The tools come back by a take, which does nothing while another item is dragged; the drag is dropped first.
case("the tools come back while the staff is being dragged", function()
  upTo "camCat27"
  openGate()
  waitFor "ship1"
  zoom "cat32Zoom"
  take "toolspickup"
  zoom "cat20Zoom"
  use("itemTools", "putchina_5")
  expect(playing "tools1_2", "the first tools still at work")
  local icon, screen = placeOf "Inventory_itemStaff", game().screen
  swipeScreen(icon.x / screen.x, icon.y / screen.y, 0.5, 0.45, 1.5)
  expect(holding "itemTools", "the tools to be back in hand")
  use("itemTools", "putchina_6")
  waitUntil(function() return visible "alien_10" end, 4)
  take "alien_10"
end)

-- The tools' return is a take; the tools of the first mark must not come back from it after continuing.
case("the first mark's tools stay away after continuing", function()
  upTo "camCat20"
  zoom "cat20Zoom"
  use("itemTools", "putchina_5")
  waitUntil(function() return holding "itemTools" end, 3)
  reopen()
  expect(not visible "tools1_1" and not visible "tools1_2", "the first tools to be put away")
  zoom "cat20Zoom"
  use("itemTools", "putchina_6")
  waitUntil(function() return visible "alien_10" end, 4)
  take "alien_10"
end)

-- A postcard taken after the statue has burst and before its cat: after continuing the statue stays broken.
case("the burst statue stays broken after continuing", function()
  upTo "camCat20"
  zoom "cat20Zoom"
  use("itemTools", "putchina_5")
  waitUntil(function() return holding "itemTools" end, 3)
  use("itemTools", "putchina_6")
  waitUntil(function() return usable "alien_10" end, 4)
  zoom "hal3Zoom"
  take "post_china2"
  reopen()
  zoom "cat20Zoom"
  expect(visible "alien_10" and usable "alien_10", "cat 10 to be free")
  take "alien_10"
end)

-- A take with a tile raised on a lift, and that tile moved off the lift before leaving: after continuing it is on
-- its lift again, where the take left it, and the bridge is still built.
case("a bridge tile saved on its raised lift rides it again after continuing", function()
  upTo "camCat5"
  zoom "cat5Zoom"
  lift(1)
  zoom "hal1Zoom"
  take "post_china3"
  zoom "cat5Zoom"
  buildBridge(1, 9)
  reopen()
  zoom "cat5Zoom"
  expect(parentOf "p9tiles_4" == "p9lift_1", "tile 4 to ride lift 1")
  buildBridge(1)
  waitFor "windanim"
  take "alien_7"
end)

-- A take while the coin slides: after continuing it lies on a field and the board can still be lit.
case("a take while the coin slides leaves it on a field after continuing", function()
  zoom "cat6Zoom"
  local function offField()
    local _, field = nearest("p5coin1", "p5empts_List")
    return distance("p5coin1", field)
  end
  -- Down to the bottom edge, and then the longest slide, up the middle column.
  tap "p5btn_4"
  wait(1)
  tap "p5btn_2"
  -- The finger is on the postcard while the coin slides, and lets go early in one of its steps.
  hold "post_china3"
  local last = offField()
  waitUntil(function()
    local now = offField()
    local isLeavingAField = now > last and now > 0.002 and now < 0.0105
    last = now
    return isLeavingAField
  end, 1)
  letGo(0)
  expect(offField() > 0.001, "the coin to be between fields at the take")
  expect(taken "post_china3", "the postcard to be taken")
  reopen()
  zoom "cat6Zoom"
  lightTheBoard()
  waitFor "emptp5outer"
  take "ying1item"
end)

-- The dragon as it stood at the take comes back with the cells that show it.
case("the dragon continues from where it stood at the last take", function()
  upTo "camCat11"
  zoom "cat11Zoom"
  swipe("p6tokenB", "down")
  wait(0.3)
  zoom "hal1Zoom"
  take "post_china3"
  zoom "cat11Zoom"
  swipe("p6tokenB", "down")
  wait(0.3)
  swipe("p6tokenB", "right")
  wait(0.3)
  reopen()
  zoom "cat11Zoom"
  steerDragon(2)
  waitFor "emptp6outer"
  take "p6fireworks"
end)
