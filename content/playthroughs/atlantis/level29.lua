-- The Sunken Tower, in the order of its hints.
-- The sundial's second view only repeats the first.
setup { followHints = true, unreachable = { "p3_2Zoom" } }

-- The key's teeth stand on steps 3, 1 and 2; the rollers want the sun, the star and the moon.
local KEY_TEETH = { 3, 1, 2 }
local SUNDIAL = { 0, 2, 1 }
-- The show raises the lamps 1, 3, 2, 1, 3, and the buttons under them repeat it.
local SHOW = { 1, 3, 2, 1, 3 }
-- Set by a case that quits and continues.
local continued = false
-- Dice of two, four, one and three pips walk the marker to 2, 6, 7 and 10, past every trap.
local DICE = { 2, 4, 1, 3 }

local function midpoint(a, b)
  local p, q = position(a), position(b)
  return { x = (p.x + q.x) / 2, y = (p.y + q.y) / 2, z = (p.z + q.z) / 2 }
end

-- Block 1 rides the upright rail; blocks 2 and 3 ride the rails across.
local function setBlocks()
  -- A knob drags its rail, and the block on it goes along; pictured half way.
  slide("p7lever1", { midpoint("emptp7mover5", "emptp7mover6") }, { hold = true })
  wait(0.2)
  shot "the upright rail dragged by its knob half way across, its block riding on it to the other column"
  letGo()
  slide("p7lever1", { "emptp7mover6" })
  slide("p7lever3", { "emptp7mover3" })
  slide("p7lever2", { midpoint("emptp7mover1", "emptp7mover2") })
  slide("p7mover1", { midpoint("p7empt_2", "p7empt_4") }, { hold = true })
  wait(0.2)
  shot "a block dragged half way up its rail toward the free cell above"
  letGo()
  slide("p7mover1", { "p7empt_4" })
  slide("p7mover3", { "p7empt_2" })
  slide("p7lever2", { "emptp7mover2" })
  slide("p7lever1", { "emptp7mover5" })
  slide("p7mover1", { "p7empt_5" })
end

cat("alien_1", "cat1Zoom")

visit "p5Zoom"
quest("keyPickup", function()
  zoom "p5Zoom"
  tap "pot_09"
  take "keyPickup"
end)

visit "p1Zoom"
quest("openSymbolsSlider", function()
  zoom "p1Zoom"
  look()
  shot "the panel's four tiles under the plaque of the whole picture, the drum turning on its door beside it"
  swapOne(list "tileP1_List", { lifted = "a tapped tile lifts out of the panel",
                                trading = "the two tapped tiles trade places" })
  solveSwaps(list "tileP1_List")
  shot "the four tiles make the plaque's picture, the sun and the fish whole across them"
  waitFor "Level29_020"
end)
visit "cat6Zoom"
quest("openTowerDoor", function()
  zoom "cat6Zoom"
  drag("SmalldoorL", 1)
end)
cat "alien_6"

visit "p6Zoom"
quest("p6_key_finished", function()
  zoom "p6Zoom"
  use("itemKey_S", "putKey")
  waitFor "p6_key_puzzle"
  waitUntil(function() return usable "p6_key_slider_1" end)
  waitUntil(function() return current "p6_key_slider_3" > 0.33 and not playing "p6_key_slider_3" end)
  shot "the pot's key stands in the lock as a blade, its three red teeth risen one step"
  drag("p6_key_slider_1", 0.8, { hold = true })
  wait(0.2)
  shot "the first tooth held on its way up its groove, toward the top of its outline"
  letGo()
  dragEach(list "p6_key_slider_List", KEY_TEETH)
  wait(0.3)
  shot "the teeth set as the outline, and the finished key lies in it"
  take "p6_key_finished"
end)

visit "cat10Zoom"
quest("alien_10", function()
  zoom "cat10Zoom"
  use("itemKey_F", "putkey")
  waitFor "goInKey"
  turn("Cube", 1)
  waitFor "upok1"
  take "alien_10"
end)

visit "cat4Zoom"
quest("destroyWall", function()
  zoom "cat4Zoom"
  for i, slab in ipairs(list "wallcrack_List") do
    tap(slab)
    if i == 1 then
      wait(1)
      shot "one cracked slab knocked out by a tap, the fourth cat's niche showing behind it"
    end
  end
end)
cat "alien_4"

visit "cat7Zoom"
quest("belowStatuePuzzle", function()
  zoom "cat7Zoom"
  setBlocks()
  waitFor "catRiser"
end)
cat "alien_7"

visit "cat12Zoom"
quest("simonButtonsFive", function()
  zoom "cat12Zoom"
  tap "lightButtons_1"
  waitUntil(function() return usable "lightButtons_1" end, 12)
  for _, lamp in ipairs(SHOW) do tap("doorButtons_" .. lamp) wait(0.4) end
  waitFor "glasspuzzle"
end)
quest("vasepickup", function()
  zoom "cat12Zoom"
  take "vasepickup"
end)

visit "p3Zoom"
quest("placeVaseHereOpen", function()
  zoom "p3Zoom"
  use("itemVase", "p3_vaseput")
  waitFor "rotatordoors_1"
  turnEach(list "rotator6_List", SUNDIAL)
  waitFor "P3sundial"
end)
quest("p4sawInLevel", function()
  zoom "p3Zoom"
  take "p4sawInLevel"
end)

visit "cat2Zoom"
quest("useSaw", function()
  zoom "cat2Zoom"
  for place = 1, 3 do
    use("itemSwa", "sawPlace_" .. place)
    waitFor("sawPlaced_" .. place)
  end
  waitFor "p4bar1"
end)
cat "alien_2"

visit "cat11Zoom"
quest("openTopCat", function()
  zoom "cat11Zoom"
  turn("bigter", by(1), { hold = true })
  wait(0.2)
  shot "the wheel turned once the arrow's way, and the shutters wound up a third of the way on its cord"
  letGo()
  turn("bigter", by(4), { till = function() return usable "alien_5" end })
  waitFor "r2"
end)
cat "alien_5"

visit "cat8Zoom"
quest("openStatueCat", function()
  zoom "cat8Zoom"
  turn("rotator1", 0.15, { hold = true })
  wait(0.2)
  shot "the ring turned part way the arrow's way, its white knob off its mark and the door lowered a little"
  letGo()
  turn("rotator1", 1)
  waitFor "Level29_076"
end)
cat "alien_8"

visit "p2Zoom"
quest("p2_Key", function()
  zoom "p2Zoom"
  drag("rize1", 1)
  drag("rize2", 1)
  take "p2_Key"
end)
visit "cat3Zoom"
quest("placeLeverOpen", function()
  zoom "cat3Zoom"
  use("itemLever", "leverput")
  waitFor "emptlevel2"
  turn("lever2", 1)
  waitFor "Level29_025"
end)
cat "alien_3"

visit "cat9Zoom"
quest("topJumpPuzzle", function()
  zoom "cat9Zoom"
  local goal = 0
  for _, pips in ipairs(DICE) do
    tap("p8dice" .. pips)
    goal = goal + pips
    local stop = "p8empt_" .. (goal + 1)
    waitUntil(function() return distance("p8mover2", stop) < 0.001 end, 10)
    wait(0.3)
  end
  waitUntil(function() return usable "p8button" end, 10)
  tap "p8button"
  waitFor "roofDoor"
end)
cat "alien_9"

postcard("post_atlantis7", "post1")
postcard("post_atlantis8", "post2")
postcard("post_atlantis9", "post3")
once("toys and pots", function()
  back()
  tap "breakColumn"
  tap "breakTrident"
  -- The pot by the plinth broke for its key; the other four make five.
  for _, pot in ipairs(list "pot_List") do
    if pot ~= "pot_09" then
      tap(pot)
      expect(not usable(pot), pot .. " to be broken")
    end
  end
  -- Only the pots broken since the level was opened count, so a run that goes on from saved files, its own or
  -- another's, may have broken the first before.
  if not (mode.resume or mode.continues or continued) then
    expect(earned "DEMOLISHER", "five broken pots to earn the achievement")
  end
end)

kids {}

-- Cases

case("nothing behind a puzzle is within reach", function()
  expectOutOfReach { "alien_2", "alien_3", "alien_4", "alien_5", "alien_6", "alien_7", "alien_8", "alien_9", "alien_10",
                     "keyPickup", "vasepickup", "p4sawInLevel", "p6_key_finished" }
end)

local function enter(buttons)
  for _, button in ipairs(buttons) do
    tap("doorButtons_" .. button)
    wait(0.4)
  end
end

case("a wrong answer to the light show opens nothing", function()
  upTo "simonButtonsFive"
  zoom "cat12Zoom"
  enter { 1, 2, 3, 1, 2 }
  wait(1)
  expectEqual(current "glasspuzzle", 0)
  expect(not usable "vasepickup", "the vase still behind the board")
  expect(current "baterylight_1" == 0, "the progress lights out again")
  playOn()
end)

-- A snapshot taken just after a fifth press kept all five; continued, the next entry must count from the first
-- light again.
case("an entry left after a wrong fifth press starts afresh", function()
  upTo "simonButtonsFive"
  zoom "cat12Zoom"
  enter { 1, 2, 3, 1, 2 }
  zoom "post1"
  take "post_atlantis7"
  reopen()
  continued = true
  zoom "cat12Zoom"
  tap "lightButtons_1"
  waitUntil(function() return usable "lightButtons_1" end, 12)
  enter(SHOW)
  waitFor "glasspuzzle"
  playOn()
end)

-- The last cut drops the lower bar before the saw comes back, so that the snapshot of its return holds the bar
-- fallen.
case("a bar that fell before leaving stays fallen", function()
  upTo "useSaw"
  zoom "cat2Zoom"
  use("itemSwa", "sawPlace_3")
  waitFor "p4bar2"
  reopen()
  continued = true
  expectEqual(current "p4bar2", 1)
  zoom "cat2Zoom"
  for place = 1, 2 do
    use("itemSwa", "sawPlace_" .. place)
    waitFor("sawPlaced_" .. place)
  end
  waitFor "p4bar1"
  playOn()
end)

-- The saw's return is a take, and a take does nothing while another item is being dragged: the drag is dropped
-- first, so that the saw comes back and the other cuts can still be made.
case("the saw comes back while the lever is being dragged", function()
  upTo "useSaw"
  zoom "p2Zoom"
  drag("rize1", 1)
  drag("rize2", 1)
  take "p2_Key"
  zoom "cat2Zoom"
  use("itemSwa", "sawPlace_1")
  expect(playing "sawPlaced_1", "the first cut still running")
  -- The lever is picked up from the bar and dragged slowly over the scene until well after the cut has ended.
  carryFromBar("itemLever", 0.5, 0.45, 1.5)
  expectEqual(current "sawPlaced_1", 1)
  expect(holding "itemSwa", "the saw to be back in hand")
  for place = 2, 3 do
    use("itemSwa", "sawPlace_" .. place)
    waitFor("sawPlaced_" .. place)
  end
  waitFor "p4bar1"
  take "alien_2"
end)

-- A tile lifted at a take, or left part way down because another was tapped while it sank, would keep its slot
-- displaced after continuing, and the board would never read as solved.
case("tiles lifted at a take are seated after continuing, and the board still opens", function()
  upTo "openSymbolsSlider"
  zoom "p1Zoom"
  -- The first tile up and down again, and the second tapped while the first sinks.
  hold "tileP1_1"
  letGo(0)
  hold "tileP1_1"
  letGo(0)
  hold "tileP1_2"
  letGo()
  -- The hint gives back the pot's key, which saves with the second tile still up.
  saveByHint()
  expect(not seated "tileP1_List", "a tile lifted at the take")
  reopen()
  expect(seated "tileP1_List", "every tile on a slot")
  zoom "p1Zoom"
  solveSwaps(list "tileP1_List")
  waitFor "Level29_020"
end)
