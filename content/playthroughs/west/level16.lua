-- The Rooster Barn, in the order of its hints.
setup { followHints = true, unreachable = { "cat13Zoom" } }

-- The buttons to press, by the pips of the plaque beside them.
local ORDER = { 2, 5, 7, 11, 8, 12, 14, 1, 3 }
-- The rooster's six signs, as detents: star, triangle, disc, star, square, disc.
local ROOSTER = { 3, 1, 0, 3, 2, 0 }
local MILL = { 2, 0, 6, 4 }
local LOCK = { 2, 0, 3 }
-- The car's way over the roof: a turn of its arrow is the first button, a step the second.
local TURN, GO = "buts_1", "buts_2"
local DRIVE = { GO, TURN, TURN, TURN, GO, TURN, TURN, TURN, GO, TURN, GO, GO, TURN, GO, GO, TURN, GO, TURN, GO }

local function pressOrder(order)
  for _, button in ipairs(order) do tap("rotatingSliders_" .. button) end
end

local function drive(presses)
  for _, button in ipairs(presses) do
    waitUntil(function() return usable(button) end)
    tap(button)
  end
end

-- A rotor of the symbol dials takes a press only at rest.
local function turnSymbols(button, count)
  for _ = 1, count do
    tap(button)
    wait(0.3)
  end
end

local function strike(place)
  use("itemCekic", place)
  waitUntil(function() return not visible(place) or holding "itemCekic" end, 4)
end

-- The hammer's last two strikes knock the plank off the carriage, whose doors then open on it.
local function strikeTheLastTwo()
  strike "sarafUdar_2"
  strike "sarafUdar_3"
  waitFor "daska"
  drag("frontDoor1", 1)
  drag("frontDoor2", 1)
  waitFor "carriageBody"
end

cat("alien_1", "cat1Zoom")

visit "cat2Zoom"
quest("snakePath", function()
  zoom "cat2Zoom"
  look()
  turnEach("pathRots_List", { 0, 0, 0, 0, 0, 0 })
  waitFor "openRots"
end)
cat "alien_2"

visit "cat8Zoom"
quest("rosterTop", function()
  zoom "cat8Zoom"
  look()
  for k, detent_ in ipairs(ROOSTER) do
    turn("rotatorKoko", detent(detent_))
    wait(0.3)
    if k == 3 then shot "rooster-half" end
  end
  waitFor "roofRiser"
end)
cat "alien_6"

visit "cat3Zoom"
quest("farawayGo", function()
  zoom "cat3Zoom"
  look()
  pressOrder(ORDER)
  waitFor "slidersDoor"
end)
cat "alien_3"

visit "cat7Zoom"
quest("rotateWindmill", function()
  zoom "cat7Zoom"
  look()
  for k, dial in ipairs(list "numbersSliders_List") do
    turn(dial, detent(MILL[k]))
    if k == 2 then shot "mill-half" end
  end
  waitFor "doorWind"
  waitUntil(function() return view() == "camCat4" end)
  wait(1)
  shot "mill-opened"
  zoom "cat7Zoom"
  shot "mill-set"
  zoom "cat4Zoom"
end)
cat "alien_7"

quest("circlePickup", function()
  zoom "cat12Zoom"
  take "circlePickup"
end)
visit "cat10Zoom"
quest("openPeace", function()
  zoom "cat10Zoom"
  use("itemSymbol", "placeMeHere")
  waitFor "rotos2Placed"
  look("hintsTri_1")
  turnSymbols("rotateThingies_4", 2)
  wait(1)
  look("hintsTri_2")
  turnSymbols("rotateThingies_3", 1)
  wait(1)
  look("hintsTri_3")
  turnSymbols("rotateThingies_2", 2)
  turnSymbols("rotateThingies_4", 2)
  waitFor "doorButtonsFour"
end)
cat "alien_5"

visit "cat11Zoom"
quest("skarePickup", function()
  zoom "cat11Zoom"
  turn("doorAxe", 1)
  waitFor "doorAxe"
  take "skarePickup"
end)
visit "cat5Zoom"
quest("useScissors", function()
  zoom "cat5Zoom"
  use("itemSkare", "placeAxe")
  waitFor "catDropper"
end)
cat "alien_4"

once("the broken crate from the hoist", function()
  zoom "cat19Zoom"
  look()
end)
quest("keyPickup", function()
  zoom "cat6Zoom"
  take "keyPickup"
end)
quest("cekicPickup", function()
  zoom "cat14Zoom"
  take "cekicPickup"
end)
visit "cat21Zoom"
quest("useCekic", function()
  zoom "cat21Zoom"
  strike "sarafUdar_1"
  strikeTheLastTwo()
end)

quest("camCat17", function()
  zoom "cat16Zoom"
  look()
  zoom "cat17Zoom"
end)
quest("openDoorKocija", function()
  zoom "cat17Zoom"
  turnEach("carriageRots_List", LOCK)
  waitUntil(function() return view() == "camCat18" end)
  use("itemKey", "placeKeyHere")
  waitFor "empKeyIn"
  turn("keyPlaced", 1)
  waitUntil(function() return usable "openCageDoor" end)
  turn("openCageDoor", 1)
end)
cat "alien_9"

visit "cat20Zoom"
quest("topKocija", function()
  zoom "cat20Zoom"
  look()
  drive(DRIVE)
  waitFor "topCabDoors"
end)
cat "alien_8"

quest("safePickup", function()
  zoom "cat15Zoom"
  take "safePickup"
end)
visit "cat22Zoom"
quest("openSafeDoor", function()
  zoom "cat22Zoom"
  turn("leverPlaced", 1)
  waitFor "roofOpener"
  orbit(250)
  wait(0.5)
  shot "loft-open"
end)
visit "cat23Zoom"
quest("placeSafeOpen", function()
  zoom "cat23Zoom"
  use("itemSafe", "placeSafeHere")
  waitFor "placedSafeThing"
  turn("safeRotator", 1)
  waitUntil(function() return usable "safe" end)
  turn("safe", 1)
end)
cat "alien_10"

postcard("post_west8", "cat23Zoom")
postcard("post_west9", function()
  zoom "cat24Zoom"
  tap "secretDoor"
  take "post_west9"
end)
postcard("post_west7", "cat25Zoom")

kids { alien_2 = "cat2Zoom", alien_6 = "cat9Zoom", alien_3 = "cat3Zoom", alien_7 = "cat4Zoom", alien_5 = "cat10Zoom",
       alien_4 = "cat6Zoom", alien_9 = "cat18Zoom", alien_8 = "cat20Zoom", alien_10 = "cat23Zoom" }

case("nothing behind a puzzle is within reach", function()
  for i = 2, 10 do expectOutOfReach("alien_" .. i) end
  expectOutOfReach { "post_west8", "post_west9", "skarePickup" }
end)

case("a wrong press lets every button out, and a game saved with a wrong press in its list starts the order afresh", function()
  zoom "cat1Zoom"
  take "alien_1"
  zoom "cat3Zoom"
  pressOrder { 2, 5, 7, 11, 8, 12, 14, 1, 4 }
  wait(0.3)
  expectEqual(current "rotatingSliders_4", 1)
  wait(1)
  for _, button in ipairs(list "rotatingSliders_List") do expectEqual(current(button), 0) end
  expectEqual(current "slidersDoor", 0)
  -- The snapshot of the cat's take still shares the list of those nine presses, the last of them wrong, while
  -- the level has a new one.
  reopen()
  zoom "cat3Zoom"
  wait(0.5)
  for _, button in ipairs(list "rotatingSliders_List") do expectEqual(current(button), 0) end
  pressOrder(ORDER)
  waitFor "slidersDoor"
  take "alien_3"
end)

case("the hammer comes back to a player who holds another item as a strike ends", function()
  upTo "useCekic"
  zoom "cat21Zoom"
  use("itemCekic", "sarafUdar_1")
  -- The key is picked up and carried about while the first strike ends.
  carryFromBar("itemKey", 0.5, 0.6, 2.5)
  waitUntil(function() return holding "itemCekic" end)
  strikeTheLastTwo()
  playOn()
end)

case("a restored car stands on its point and drives on from there", function()
  upTo "topKocija"
  zoom "cat20Zoom"
  drive { table.unpack(DRIVE, 1, 5) }
  waitUntil(function() return usable(GO) end)
  zoom "cat15Zoom"
  take "safePickup"
  reopen()
  zoom "cat20Zoom"
  expectEqual(distance("sliderCar", "carrieagePath_5"), 0)
  drive { table.unpack(DRIVE, 6) }
  waitFor "topCabDoors"
  take "alien_8"
end)

case("a game saved while the car moves gives its buttons back", function()
  upTo "topKocija"
  -- The coachman's bench, where the handle lies, is in view of the car's buttons.
  zoom "cat15Zoom"
  hold(GO)
  letGo(0)
  hold "safePickup"
  letGo(0)
  expect(taken "safePickup", "the handle to be taken")
  expect(not usable(GO) or game().frameTime > 0.03, "the car to be still moving")
  reopen()
  zoom "cat20Zoom"
  local _, point = nearest("sliderCar", list "carrieagePath_List")
  expectEqual(distance("sliderCar", point), 0)
  drive(point == "carrieagePath_1" and DRIVE or { table.unpack(DRIVE, 2) })
  waitFor "topCabDoors"
  take "alien_8"
end)

case("a wrong sign empties the rooster's cross, and the sequence then starts again", function()
  zoom "cat8Zoom"
  turn("rotatorKoko", detent(3))
  wait(0.3)
  turn("rotatorKoko", detent(2))
  wait(1)
  for _, insider in ipairs(list "insiders_List") do expectEqual(current(insider), 0) end
  for _, detent_ in ipairs(ROOSTER) do
    turn("rotatorKoko", detent(detent_))
    wait(0.3)
  end
  waitFor "roofRiser"
  take "alien_6"
end)

case("toys", function()
  zoom "cat25Zoom"
  for _, board in ipairs(list "daskica_List") do tap(board) end
  back()
  for _, toy in ipairs { "bd1Click", "bd2Click", "hayClick", "clickShoe" } do tap(toy) end
  for _, toy in ipairs { "daskica_3", "backDoor1", "backDoor2", "doleKartica", "potkova" } do
    expect(playing(toy) or current(toy) > 0, toy .. " to move")
  end
end)

case("every pot breaks, and the fifth is an achievement", function()
  breakEveryPot()
end)
