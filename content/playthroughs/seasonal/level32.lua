-- The lake palace, in the order of its hints.
setup { followHints = true, unreachable = { "cat10Zoom", "cat21Zoom", "cat24Zoom", "cat30Zoom", "cat12Zoom", "cat13Zoom",
                                            "cat17Zoom", "cat18Zoom" } }

local puzzles = include "level32/puzzles"

-- ---- Cat 5 sits on the landing stage by the mooring.
cat("alien_5", "cat4Zoom")

-- ---- The coin board: every arrow slides the coin to the board's edge and lights the fields it crosses.
visit "cat6Zoom"
quest("ying1item", function()
  look(nil, 1)
  tap "p5btn_2"
  wait(1)
  shot "the coin board, the coin slid to an edge and the fields it crossed lit"
  puzzles.lightTheBoard()
  waitFor "emptp5outer"
  shot "the coin board come out of the wall with the yang piece on it"
  take "ying1item"
end)

-- ---- The bell's balcony: the three rollers turn to the signs on the slips of the teahouse's fortune cookies.
visit "cat23Zoom"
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
visit "cat15Zoom"
quest("solveYang", function()
  use("itemYing", "putchina_3")
  waitFor "pzlpiece2"
  use("itemYang", "putchina_4")
  waitFor "kat3_roof"
end)

-- ---- The dragon board: the dragon's head leads its body into the shape of the plaque beside it.
visit "cat11Zoom"
quest("p6fireworks", function()
  look("p6holderhint", 1)
  puzzles.steerDragon()
  waitFor "emptp6outer"
  take "p6fireworks"
end)

-- ---- The door of tiles: turned into the pattern of the plaque beside it.
visit "cat14Zoom"
quest("solveT", function()
  look("p10hint", 1)
  for k, number in ipairs(puzzles.PATTERN) do
    tap(puzzles.tile(number))
    wait(0.3)
    if k == 4 then shot "the door of tiles, four turned to their jade side" end
  end
  waitFor "emptp10"
end)
cat "alien_9"

-- ---- The cannon: the fireworks in its breech, and the button on its stand fires the second rocket, which shows
-- the secret code.
visit "cat25Zoom"
quest("fireFireworks", function()
  use("itemFireworks", "putchina_7")
  waitFor "telescopecannon"
  tap "telescopebtnanim"
  waitFor "rocketfire2"
  waitFor "kodsecret"
  shot "the secret code rolled out of the cannon"
end)

-- ---- The moon gate's right wing: three rollers, as the fireworks on the screen before the wall.
visit "cat8Zoom"
quest("solve125", function()
  zoom "fireworksZoom"
  look(nil, 1)
  zoom "cat8Zoom"
  turnEach("chinaCode_List", { 0, 1, 4 })
  waitFor "emptholderp3"
end)
cat "alien_3"

-- ---- The bridge board: the tiles make the bridge, with the lifts to let them pass each other.
visit "cat5Zoom"
quest("solveElevator", function()
  puzzles.lift(1)
  shot "the bridge board, a tile raised on its lift"
  puzzles.buildBridge(1, 1)
  shot "the bridge board, a tile slid along the row under the raised one"
  puzzles.buildBridge(2, 8)
  shot "the bridge board, the first lift down again with its tile"
  puzzles.buildBridge(9)
  waitFor "windanim"
end)
cat "alien_7"

-- ---- The donuts: all three on the right-hand post, the largest at the bottom, as under it.
visit "cat1Zoom"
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
visit "cat22Zoom"
quest("write4Numbrs", function()
  zoom "cat1Zoom"
  look("p4kcode1", 1.5)
  zoom "cat22Zoom"
  for i, stop in ipairs { 7, 4, 2 } do turn("coden_" .. i, detent(stop)) end
  turn("coden_4", detent(7), { hold = true })
  shot "the teahouse door, the last roller landing in its window, the column of four set before the door swings"
  letGo()
  waitFor "balconydoor"
end)
cat "alien_2"

-- ---- The monkey king's staff goes into the socket on the bell's balcony, and calls down the cloud.
visit "cat19Zoom"
quest("magicstaffs", function() take "magicstaffs" end)
visit "cat27Zoom"
quest("alien_4", function()
  use("itemStaff", "putchina_8")
  waitFor "magicstaff"
  shot "the cloud come down to the staff's tip with cat 4"
  zoom "cat29Zoom"
  take "alien_4"
end)

-- ---- The water gate: each token slides to its sign; the gate sinks and the junk sails out.
visit "cat9Zoom"
quest("openShip", function()
  look("p8board", 1)
  shot "the water gate, each token away from its ringed sign, and over them the picture of a swipe"
  local SHOTS = { [1] = "the water gate, the moon token slid one point along the bottom row",
                  [2] = "the water gate, the moon token slid one more point, to the foot of the middle column",
                  [4] = "the water gate, a token slid down the middle" }
  puzzles.openGate(function(k) if SHOTS[k] then shot(SHOTS[k]) end end)
  waitFor "gate_3"
  waitFor "ship1"
  shot "the junk sailed out to its mooring"
end)

-- ---- The gong: the mallet turns the lamp at the pointer on or off, until the ring is lit as on the banner.
visit "cat2Zoom"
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
visit "cat33Zoom"
quest("shipPuzzle", function()
  turn("i1rot_1", 0.3, { hold = true })
  shot "the junk's hatch, the knob's pointer turned part way up along the bent arrow"
  letGo()
  turn("i1rot_1", detent(1))
  wait(0.3)
  shot "the junk's hatch, the knob's pointer on the gold mark, the bolt still in"
  drag("i1token_1", 0.5, { hold = true })
  shot "the junk's hatch, the bolt slid part way out beside the turned knob"
  letGo()
  drag("i1token_1", 1)
  waitFor "empti1"
end)
cat "alien_8"
quest("toolspickup", function()
  zoom "cat32Zoom"
  take "toolspickup"
end)

-- ---- The stone cat: the tools at both marks on its head break it open.
visit "cat20Zoom"
quest("alien_10", function()
  use("itemTools", "putchina_5")
  waitUntil(function() return not visible "tools1_2" end, 3)
  shot "the stone cat struck at its first mark"
  use("itemTools", "putchina_6")
  shot "the stone cat struck at its second mark, breaking open"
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
  expectOutOfReach { "alien_1", "alien_2", "alien_3", "alien_4", "alien_6", "alien_7", "alien_8", "alien_9", "alien_10",
                     "p7ball", "ying1item", "p6fireworks", "toolspickup" }
  -- The top storey's boards, sunk in the roof below, and the junk's lock in the boathouse.
  expectOutOfReach { "p6tokenB", "p10tiles_01", "p10tiles_16", "i1rot_1", "i1token_1" }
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
  for number = 1, 16 do tap(puzzles.tile(number)) end
  wait(0.8)
  tap "p10btnanim"
  wait(1.2)
  expectEqual(current "emptp10", 0)
  expect(not usable "alien_9", "cat 9 to stay shut in")
  for _, number in ipairs(puzzles.PATTERN) do
    tap(puzzles.tile(number))
    wait(0.3)
  end
  waitFor "emptp10"
  take "alien_9"
end)

-- The tools come back by a take, which does nothing while another item is dragged; the drag is dropped first.
case("the tools come back while the staff is being dragged", function()
  upTo "camCat27"
  puzzles.openGate()
  waitFor "ship1"
  zoom "cat32Zoom"
  take "toolspickup"
  zoom "cat20Zoom"
  use("itemTools", "putchina_5")
  expect(playing "tools1_2", "the first tools still at work")
  carryFromBar("itemStaff", 0.5, 0.45, 1.5)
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
  puzzles.lift(1)
  zoom "hal1Zoom"
  take "post_china3"
  zoom "cat5Zoom"
  puzzles.buildBridge(1, 9)
  reopen()
  zoom "cat5Zoom"
  expect(parentOf "p9tiles_4" == "p9lift_1", "tile 4 to ride lift 1")
  puzzles.buildBridge(1)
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
  puzzles.lightTheBoard()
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
  puzzles.steerDragon(2)
  waitFor "emptp6outer"
  take "p6fireworks"
end)
