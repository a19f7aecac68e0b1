-- The tram district, in the order of its hints.
-- The lift's first lamp is the view of the light chase, which only the script opens.
-- The postcard under the pipe board is taken from the board's view, whose area covers its own small one.
setup { followHints = true, unreachable = { "liftLight_1", "cat31Zoom" } }

local puzzles = include "level19/puzzles"

-- ---- The play-through

cat("alien_1", "cat1Zoom")

visit "cat6Zoom"
quest("openTwoSliders", function()
  zoom "cat6Zoom"
  puzzles.swapTwinSliders()
  waitFor "snakeDoor"
end)
quest("solvePipes", function()
  zoom "cat6Zoom"
  shot "the pipe board at its start"
  puzzles.movePipes()
  waitFor "cat3Lift"
end)
cat("alien_3", "cat3Zoom")

visit "cat21Zoom"
quest("doorsPuzzle", function()
  zoom "cat21Zoom"
  puzzles.openRoom()
  shot "the room of sliders at its start"
  puzzles.sortRoom()
  waitFor "openThisCat"
end)
cat("alien_8", "cat22Zoom")

visit "cat4Zoom"
quest("openPC", function()
  zoom "cat4Zoom"
  turn("rotatorsFront_1", detent(0))
  shot "the cabinet's first dial on its first mark"
  turn("rotatorsFront_2", detent(0))
  turn("rotatorsFront_3", detent(0))
  waitFor "openCabinet"
end)
quest("writeInCode", function()
  zoom "cat2Zoom"
  puzzles.typeCode(puzzles.DOOR_KEYS)
  waitFor "pcDoor_1"
end)
cat("alien_2", "cat2Zoom")

quest("triPickup", function()
  zoom "cat10Zoom"
  take "triPickup"
end)
quest("drillPickup", function()
  puzzles.openBoxes()
  use("itemTri", "placeTriHere")
  waitFor "doorko1"
  take "drillPickup"
end)
visit "cat11Zoom"
quest("drillTop", function()
  zoom "cat11Zoom"
  puzzles.drillScrew(1)
  shot "the first screw out, the drill back in hand"
  puzzles.drillScrew(2)
  waitFor "sarafDoors"
end)
cat("alien_4", "cat11Zoom")

visit "cat20Zoom"
quest("openBridge", function()
  zoom "cat20Zoom"
  puzzles.setBridge()
  waitFor "bridge"
end)
quest("camCat17", function()
  waitUntil(function() return usable "cat17Zoom" end, 3)
  zoom "cat17Zoom"
end)
quest("takeTrainCat", function()
  zoom "cat17Zoom"
  waitUntil(function() return current "kapsula" >= 0.2 and not playing "kapsula" end, 8)
  slide("leverTrain", { "empTrainSlide_2", "empTrainSlide_3" })
  shot "the capsule's lever half along its zigzag"
  slide("leverTrain", { "empTrainSlide_4", "empTrainSlide_5" })
  waitFor "catTrainOpener_1"
end)
cat("alien_6", "cat17Zoom")

visit "cat16Zoom"
quest("card1Pickup", function() puzzles.buyAndTake(1) end)
quest("camCat13", function()
  zoom "cat13Zoom"
  look()
end)
quest("useCard1", function()
  zoom "cat13Zoom"
  use("itemCard1", "placeCard1")
  puzzles.turnPulley "pulley1"
  waitFor "tramDoors_1"
end)
-- The card's pulley brings the view of the open doors.
cat "alien_5"

quest("card2Pickup", function() puzzles.buyAndTake(2) end)
quest("camCat14", function()
  zoom "cat14Zoom"
  look()
end)
quest("batteryPickup", function()
  zoom "cat14Zoom"
  use("itemCard2", "placeCard2")
  puzzles.turnPulley "pulley2"
  waitUntil(function() return usable "batteryPickup" end, 4)
  zoom "cat15Zoom"
  take "batteryPickup"
end)
visit "cat29Zoom"
quest("useBattery", function()
  zoom "cat29Zoom"
  use("itemBatterys", "placeBatteryHere")
  wait(2)
  shot "the light running up the lift"
  waitUntil(function() return usable "alien_10" end, 6)
end)
cat("alien_10", "cat29Zoom")

quest("card3Pickup", function() puzzles.buyAndTake(3) end)
quest("camCat18", function()
  zoom "cat18Zoom"
  look()
end)
quest("useCard3", function()
  zoom "cat18Zoom"
  use("itemCard3", "placeCardFloat")
  waitUntil(function() return usable "pulley3" end, 4)
  -- The flaps rise only while the pulley is held turned, until the first is most of the way up.
  turn("pulley3", 0.9, { hold = true })
  waitUntil(function() return current "doorFlyers_1" >= 0.4 end, 6)
  shot "the flood gate's flaps half raised while the crank is held"
  waitUntil(function() return current "doorFlyers_1" >= 0.8 end, 6)
  letGo()
  waitFor "shipComes"
  tap "shipButton"
  waitFor "openF1"
end)
cat("alien_7", "cat19Zoom")

visit "cat23Zoom"
quest("solveTopRoter", function()
  zoom "cat23Zoom"
  puzzles.readTowerLamps()
  puzzles.setTowerDials()
  waitFor "riseBeams"
end)
-- Its view turns with the tower's crown, and shows only while the crown faces the lane.
quest("alien_9", function()
  back()
  -- Early in its showing, so that it stays long enough to be tapped.
  waitUntil(function()
    local turn = current "empToranj"
    return visible "cat28Zoom" and (turn > 0.78 or turn < 0.1)
  end, 30)
  zoom "cat28Zoom"
  take "alien_9"
end)

postcard("post_tokyo7", "cat30Zoom")
-- It lies under the pipe board, and is taken from the board's view once the door has sunk.
postcard("post_tokyo8", "cat6Zoom")
postcard("post_tokyo9", "cat32Zoom")
once("toys and pots", function()
  back()
  for _, plank in ipairs(list "daskica_List") do tap(plank) end
  for hat = 1, 3 do tap("clickSmece" .. hat) end
  tap "lClick"
  breakEveryPot()
end)

-- The tram keeps running in kids mode, and its cat is taken from the view beside it.
kids { alien_5 = "cat13Zoom", alien_8 = "cat22Zoom" }

-- ---- Cases

case("nothing behind a puzzle is within reach", function()
  expectOutOfReach { "alien_2", "alien_3", "alien_4", "alien_5", "alien_6", "alien_7", "alien_8", "alien_9", "alien_10",
                     "batteryPickup", "drillPickup", "card1Pickup", "card2Pickup", "card3Pickup", "post_tokyo8" }
end)

case("a wrong code flashes the lamps and opens nothing", function()
  upTo "writeInCode"
  zoom "cat2Zoom"
  puzzles.typeCode { 10, 7, 10, 4 }
  expect(visible "wrongNumbers_1", "the warning lamps lit")
  wait(1.5)
  expect(not visible "wrongNumbers_1", "the warning lamps out again")
  expectEqual(current "pcDoor_1", 0)
  expect(not usable "alien_2", "the inner doors to stay shut")
  puzzles.typeCode(puzzles.DOOR_KEYS)
  waitFor "pcDoor_1"
  take "alien_2"
end)

case("a wrong code on the ticket machine gives no card", function()
  zoom "cat16Zoom"
  puzzles.buyCard { 1, 6, 8 }
  waitUntil(function() return visible "cardWrong" end, 4)
  for card = 1, 3 do expect(not visible("card" .. card .. "Pickup"), "no card in the tray") end
  waitUntil(function() return usable "sliderTickets" and current "sliderTickets" == 0 end, 4)
  -- The selections stay: one more press of the second group makes it card 1's code.
  tap "vendButtons_5"
  drag("sliderTickets", 1)
  waitUntil(function() return visible "card1Pickup" end, 4)
  take "card1Pickup"
end)

-- A take saves the game.
local function saveByTake()
  zoom "cat10Zoom"
  take "triPickup"
end

-- Only the keypad's entry carries on across the take.
case("a number half typed before a save can be finished after a restore", function()
  upTo "writeInCode"
  zoom "cat2Zoom"
  puzzles.typeCode { puzzles.DOOR_KEYS[1], puzzles.DOOR_KEYS[2] }
  saveByTake()
  reopen()
  zoom "cat2Zoom"
  expect(visible "letter1_1" and visible "letter2_4", "the two digits typed still on the display")
  puzzles.typeCode { puzzles.DOOR_KEYS[3], puzzles.DOOR_KEYS[4] }
  waitFor "pcDoor_1"
  take "alien_2"
end)

case("a game saved after a wrong code starts with a blank display", function()
  upTo "writeInCode"
  zoom "cat2Zoom"
  puzzles.typeCode { 1, 1, 1, 1 }
  wait(1.5)
  saveByTake()
  reopen()
  zoom "cat2Zoom"
  expectBlankDisplay "letter%d_%d"
  puzzles.typeCode(puzzles.DOOR_KEYS)
  waitFor "pcDoor_1"
  take "alien_2"
end)

-- A piece that the player moves into the drawer comes back in it after a restore, on its cell, and goes with
-- the drawer; one moved out of it comes back on the board.
case("a game saved with the drawer out keeps its pieces in the drawer", function()
  upTo "solvePipes"
  zoom "cat6Zoom"
  swipe("pipes_4", "left")
  swipe("pipes_6", "up")
  swipe("pipes_5", "right")
  drag("rightUper", detent(1))
  shot "a piece moved into the drawer, and the drawer raised"
  saveByTake()
  reopen()
  local places = { { "pipes_5", "tonacKlikovi_10" }, { "pipes_6", "tonacKlikovi_9" }, { "pipes_4", "tonacKlikovi_4" } }
  for i, place in ipairs(places) do
    expect(distance(place[1], place[2]) < 0.001, place[1] .. " on " .. place[2])
    expectEqual(parentOf(place[1]), parentOf(i < 3 and "tonacKlikovi_9" or "tonacKlikovi_1"))
  end
  zoom "cat6Zoom"
  drag("rightUper", detent(0))
  expect(distance("pipes_5", "tonacKlikovi_10") < 0.001, "the piece gone down with the drawer")
  puzzles.movePipes()
  waitFor "cat3Lift"
  zoom "cat3Zoom"
  take "alien_3"
end)

case("a game saved while a pipe slides lets the board be finished", function()
  upTo "solvePipes"
  zoom "cat6Zoom"
  -- Something to take beside the board, which saves the game within the slide.
  local prize
  for _, name in ipairs { "post_tokyo7", "post_tokyo8", "post_tokyo9", "triPickup" } do
    if touchable(name) then prize = name break end
  end
  expect(prize, "a postcard or an item within reach of the pipe board")
  hold "pipes_3"
  moveBy(90, 0, 0.05)
  letGo(0)
  hold(prize)
  -- The release saves. At 20 frames a second the slide is over by then, and the case only shows that the
  -- board can still be finished.
  if game().frameTime < 0.02 then
    expect(distance("pipes_3", "tonacKlikovi_3") > 0.001 and distance("pipes_3", "tonacKlikovi_4") > 0.001,
           "the pipe still on its way when the game is saved")
  end
  letGo(0)
  expect(taken(prize), prize .. " to be taken")
  reopen()
  zoom "cat6Zoom"
  local cells = puzzles.pipeCells()
  for piece = 1, 7 do
    expect(distance("pipes_" .. piece, "tonacKlikovi_" .. cells[piece]) < 0.001, "every pipe on a cell")
  end
  puzzles.movePipes()
  waitFor "cat3Lift"
  zoom "cat3Zoom"
  take "alien_3"
end)

-- The card's pulley brings the doorway's view; a player who leaves it first comes back to it from the orbit.
case("the open tram doorway can be found again from the orbit", function()
  upTo "alien_5"
  back()
  zoom "cat12Zoom"
  take "alien_5"
  playOn()
end)
