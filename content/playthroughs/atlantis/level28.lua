-- The sunken house, in the order of its hints.
setup { followHints = true }

-- ---- The falling-block panel: the red T falls into its gold outline once the four buttons under it are in.
visit "cat1PuzzleZoom"
quest("solvePlayTop", function()
  zoom "tHintZoom"
  look("mainDoorPuzzlePart", 1)
  zoom "cat1PuzzleZoom"
  for k, button in ipairs { 0, 3, 2, 8 } do
    tap("puzzleButton_" .. button)
    if k == 2 then
      wait(0.4)
      shot "the block panel, two buttons pressed into their holes"
    end
  end
  wait(0.6)
  -- The block on its way down into the pressed holes.
  hold "buttonsLeft_1"
  wait(0.1)
  letGo(0)
  wait(0.2)
  shot "the block panel, the T falling"
  waitFor "windowInter_1"
end)
cat "alien_1"

-- ---- The front door: the lintel shows in gold the buttons that stand pressed in.
visit "cat2Zoom"
quest("solveDoorDown", function()
  zoom "cat2HintZoom"
  look()
  zoom "cat2Hint2Zoom"
  look()
  zoom "cat2Zoom"
  for k, button in ipairs { 1, 2, 3, 5, 6, 8 } do
    tap("doorButtons_" .. button)
    if k == 3 then
      wait(0.5)
      shot "the front door, three buttons pressed in and lit"
    end
  end
  waitFor "doorFrontEnd1_1"
end)
cat "alien_2"

-- ---- The shark door: each press turns the sharks under the rings back by a quarter, until all face as the
-- plaque over the door and their gold outlines show.
local function pressRings()
  tap "roter"
  wait(1.3)
end
visit "cat9Zoom"
quest("justOpenDoorDown", function()
  look(nil, 1)
  -- A ring on its way along the track to the next shark.
  hold "rotsSliders_2"
  moveTo("empMovars_2", 0.05)
  wait(0.05)
  shot "the shark door, a ring sliding to the next shark"
  letGo(0.5)
  -- The button turns the two sharks under the rings a quarter.
  hold "roter"
  wait(0.1)
  letGo(0)
  wait(0.12)
  shot "the shark door, the sharks under the rings turning"
  wait(1.2)
  swipe("rotsSliders_1", "empMovars_3")
  swipe("rotsSliders_1", "empMovars_4")
  pressRings()
  swipe("rotsSliders_2", "empMovars_1")
  swipe("rotsSliders_2", "empMovars_3")
  pressRings()
  waitFor "RoterDoor"
end)
cat "alien_9"

-- ---- The floor of cracked tiles: round the cracks from the near left tile to the gold ring.
visit "handlePuzzleZoom"
-- A swipe sends the token one tile; a cracked tile throws it back to the home tile in the near left corner.
local function swipeUp(pause)
  hold "puzzleFloor2Interac"
  moveBy(0, 110, 0.06)
  letGo(0)
  wait(pause)
end
quest("solveMinesweper", function()
  swipeUp(0.03)
  shot "the floor, the paw token sliding one tile up"
  wait(0.4)
  -- One step wrong, onto a crack, to show where a crack sends the token.
  swipeUp(0.16)
  shot "the floor, the paw token on a cracked tile"
  wait(0.5)
  shot "the floor, the paw token thrown back to its home tile"
  for _, way in ipairs { "up", "right", "up", "up", "right", "right", "down" } do
    swipe("puzzleFloor2Interac", way)
    wait(0.35)
  end
  waitFor "footDoor1_Anim"
end)
quest("pickupAnchorHandle", function() take "pickupAnchorHandle" end)

-- ---- The anchor: its crank on the low wall lets it fall on the boulders, which loosens the cracked slabs.
visit "anchorFallZoom"
quest("placeAnchorAndUse", function()
  use("itemAnchorHandle", "placeHereAnchorHandle")
  waitFor "emptyAnchorHandle"
  turn("insertAnchorHandle", 0.96)
  waitFor "AnchorFallAnim1Empty"
end)
visit "cat4Zoom"
quest("breakAnchorCat", function()
  tap "buildingBrokenPart_1"
  tap "buildingBrokenPart_2"
  waitFor "buildingBrokenPart_2"
end)
cat "alien_4"

-- ---- The balcony: each button lights the lamp with the sign that its dial must turn to the front.
visit "cat5Zoom"
quest("symbolsDoor", function()
  for i = 0, 3 do
    tap("balconButton_" .. i)
    wait(0.5)
    look(("balconLight_%d"):format(({ 1, 3, 0, 2 })[i + 1]), 0.6)
  end
  zoom "sHintZoom"
  look()
  zoom "cat5Zoom"
  tap "balconButton_3"
  turnEach("balconRotator_List", { 0, 0, 3, 1 })
  waitFor "balconDoorMAIN"
end)
cat "alien_5"

-- ---- The windows: pressed round clockwise, as the gold arrows between them turn.
visit "cat8Zoom"
quest("arrowsDoor", function()
  zoom "aHintZoom"
  look(nil, 1)
  zoom "cat8Zoom"
  for _, window in ipairs { 1, 2, 4, 3 } do
    tap("puzzle8Btn" .. window)
    waitFor("windowRiser_" .. window)
  end
  waitFor "catWindowRiser"
end)
cat "alien_8"

-- ---- The labyrinth: each token must stand on the mark whose route ends at the exit of its sign.
local function trade(a, b)
  tap("puzzleSwap" .. a)
  wait(0.3)
  tap("puzzleSwap" .. b)
  wait(0.8)
end
visit "cat3Zoom"
quest("symbolsPath", function()
  zoom "catsHintZoom"
  look()
  zoom "cat3Zoom"
  look("WallPuzzleBoardMain", 1.5)
  -- A tapped token lifts off its mark, and a second one trades marks with it.
  tap "puzzleSwap0"
  wait(0.4)
  shot "the labyrinth, a token lifted off its mark"
  tap "puzzleSwap3"
  wait(0.12)
  shot "the labyrinth, two tokens trading marks"
  wait(0.8)
  trade(1, 2)
  trade(2, 3)
  tap "buttonsLeft_2"
  wait(1.2)
  shot "the labyrinth, the tokens running one after another along their routes"
  waitFor "WallPuzzleBoardMain"
  shot "the labyrinth solved, its board tipped down off cat 3"
end)
cat "alien_3"

-- ---- The amphora goes into the hollow on the statue's drawer.
visit "vaseZoom"
quest("pickupVase", function() take "pickupVase" end)
visit "cat6Zoom"
quest("placeVase", function()
  use("itemVase", "placeHereVase")
  waitFor "CatCompartment2"
end)
cat "alien_6"

-- ---- The well: four turns of the winch lift cat 10 and the pool's key out of it.
visit "handleZoom"
quest("pickupHandle", function() take "pickupHandle" end)
visit "handleMechZoom"
quest("placeHandleAndUse", function()
  use("itemHandle", "placeHereHandle")
  waitFor "EmptyHandle"
  turn("insertHandle", 0.95, { watch = "rope" })
  waitUntil(function() return usable "alien_10" end, 3)
end)
cat "alien_10"
visit "cat10Zoom"
quest("poolKeyPickup", function() take "poolKeyPickup" end)

-- ---- The pool: the key follows the four steps of the tablet beside its post, and the kiosk turns.
visit "cat7Zoom"
quest("openPool", function()
  use("itemPoolKey", "placeHerePoolKey")
  waitFor "emptyPoolInsert"
  zoom "cHintZoom"
  look(nil, 1.5)
  zoom "cat7Zoom"
  for k, amount in ipairs { -0.5, -0.25, 0.75, 0.75 } do
    turn("poolKeyinsert", by(amount))
    wait(1.2)
    if k == 1 then shot "the pool's key, its first step done and the lamp over that step lit" end
  end
  waitFor "poolCentralPart"
end)
cat "alien_7"

postcard("post_atlantis4", "post1")
postcard("post_atlantis5", "post2")
postcard("post_atlantis6", "post3")
once("toys and pots", function()
  back()
  tap "columnRect_B3"
  tap "roofBroken"
  tap "kliker1"
  breakEveryPot()
end)

kids {}

-- ---- Cases

case("nothing behind a puzzle is within reach", function()
  expectOutOfReach { "alien_1", "alien_2", "alien_3", "alien_4", "alien_5", "alien_6", "alien_7", "alien_8", "alien_9",
                     "alien_10", "pickupAnchorHandle", "poolKeyPickup" }
end)

case("a wrong set of buttons sends the red block back and opens nothing", function()
  zoom "cat1PuzzleZoom"
  for _, button in ipairs { 0, 3, 2, 8, 5 } do tap("puzzleButton_" .. button) end
  wait(0.6)
  tap "buttonsLeft_1"
  wait(2)
  expectEqual(current "windowInter_1", 0)
  expect(not usable "alien_1", "the window to stay shut")
  expectEqual(current "puzzleButton_5", 0)
  for _, button in ipairs { 0, 3, 2, 8 } do tap("puzzleButton_" .. button) end
  wait(0.6)
  tap "buttonsLeft_1"
  waitFor "windowInter_1"
  take "alien_1"
end)

-- A wrong run of the labyrinth after the last take, then leaving and continuing: the next run still finds its
-- routes.
case("a labyrinth run after the last take runs again after continuing", function()
  zoom "post2"
  take "post_atlantis5"
  zoom "cat3Zoom"
  tap "buttonsLeft_2"
  waitUntil(function() return not usable "puzzleSwap_0" end, 12)
  waitUntil(function() return usable "puzzleSwap_0" end, 4)
  reopen()
  zoom "cat3Zoom"
  -- The failed run traded the tokens of marks 1 and 4 and of marks 2 and 3.
  trade(0, 1)
  trade(1, 2)
  trade(0, 3)
  tap "buttonsLeft_2"
  waitFor "WallPuzzleBoardMain"
  take "alien_3"
end)

-- Left before the next take, the windows come back shut, as at that take, and open again in their turn.
case("the windows opened and left before the next take open again after continuing", function()
  zoom "post1"
  take "post_atlantis4"
  zoom "cat8Zoom"
  for _, window in ipairs { 4, 3, 1, 2 } do
    tap("puzzle8Btn" .. window)
    waitFor("windowRiser_" .. window)
  end
  waitFor "catWindowRiser"
  reopen()
  zoom "cat8Zoom"
  for _, window in ipairs { 1, 2, 4, 3 } do
    tap("puzzle8Btn" .. window)
    waitFor("windowRiser_" .. window)
  end
  waitFor "catWindowRiser"
  take "alien_8"
end)

-- The rope wound just over the mark where the winch locks is kept up there after continuing, and the pool's key
-- can still be taken from the hook.
case("a rope locked just over its mark stays up after continuing", function()
  upTo "placeHandleAndUse"
  zoom "handleMechZoom"
  use("itemHandle", "placeHereHandle")
  waitFor "EmptyHandle"
  turn("insertHandle", 0.901, { watch = "rope", tolerance = 0.0009 })
  waitUntil(function() return usable "alien_10" end, 3)
  expect(current "rope" < 0.902, "the rope locked under 230/255")
  take "alien_10"
  reopen()
  wait(1)
  expect(current "rope" > 0.9, "the rope to stay up")
  zoom "cat10Zoom"
  take "poolKeyPickup"
end)
