-- The Skyscraper, in the order of its hints.
setup { followHints = true, unreachable = { "cat19Zoom", "cat20Zoom", "cat22Zoom" } }

-- The keys of 2 0 8 7: 1 to 9 row by row, then 0.
local PHONE_KEYS = { 2, 10, 8, 7 }
-- Block, then the point that one swipe takes it to.
local SYMBOL_MOVES = {
  { 1, 7 }, { 3, 8 }, { 3, 4 }, { 5, 10 }, { 5, 11 }, { 4, 10 }, { 1, 6 }, { 1, 2 }, { 1, 1 }, { 2, 2 }, { 3, 3 },
  { 6, 4 }, { 6, 8 }, { 3, 4 }, { 6, 12 }, { 6, 13 },
}

-- The first ride up is pictured before the call and half way, with the tower coming down past the street.
local liftPictured = false
local function rideUp()
  if current "empHolderAR" == 1 then return end
  back()
  if not liftPictured then
    orbit(0)
    shot "the street's lift button before the call"
  end
  tap "bottomButton"
  if not liftPictured then
    liftPictured = true
    waitUntil(function() return current "empHolderAR" >= 0.5 end, 3)
    shot "the lift half way"
  end
  waitFor "empHolderAR"
  back()
end

local function rideDown()
  if current "empHolderAR" == 0 then return end
  back()
  tap "topButton"
  waitUntil(function() return current "empHolderAR" == 0 end, 4)
  back()
end

-- Sets three dials one by one, pictured once two stand right.
local function setDials(dials, label)
  for i, name in ipairs(list(dials)) do
    turn(name, 0)
    if i == 2 then shot(label) end
  end
end

-- Sorts the roof panel with its buttons: each slot in turn trades with the slot that holds its tile. A slot's
-- lamp stands beside it, level with its tile.
local function sortPanel()
  local pictured = false
  for slot = 1, 5 do
    local there = nearest("swapersScarps_" .. slot, list "selectSwappers_List")
    if there ~= slot then
      for _ = 1, 4 do tap "upMove" end
      for _ = 1, slot - 1 do tap "downMovbe" end
      tap "okayBtn"
      if not pictured then
        pictured = true
        wait(0.5)
        shot "a slot chosen on the panel"
        tap "nopeButton"
        wait(0.5)
        shot "the cross letting the chosen slot go"
        tap "okayBtn"
      end
      for _ = slot + 2, there do tap "downMovbe" end
      tap "okayBtn"
      wait(1.2)
    end
  end
end

quest("camCat3", function()
  rideDown()
  zoom "cat3Zoom"
end)
cat "alien_1"

quest("camCat7", function()
  rideDown()
  zoom "cat7Zoom"
end)
quest("solveThreeSymbols", function()
  rideDown()
  zoom "cat7Zoom"
  look "likoviDoor"
  for _, move in ipairs(SYMBOL_MOVES) do swipe("sliders_" .. move[1], "empPath_" .. move[2]) end
  waitFor "lift3"
end)
cat "alien_3"

quest("camCat5", function()
  rideDown()
  zoom "cat5Zoom"
end)
quest("phoneCoin", function()
  rideDown()
  zoom "cat5Zoom"
  drag("doorMail", 1)
  waitFor "doorMail"
  take "phoneCoin"
end)

quest("camCat4", function()
  rideDown()
  zoom "cat4Zoom"
end)
quest("solvePhoneBook", function()
  rideDown()
  zoom "cat4Zoom"
  use("itemCoin", "placeCoinHere")
  waitFor "doorTelephone"
  for _, key in ipairs(PHONE_KEYS) do tap(("numberpad_%02d"):format(key)) end
  waitFor "empBooth"
end)
cat "alien_2"

quest("camCat17", function()
  rideDown()
  zoom "cat17Zoom"
end)
quest("rotateThree", function()
  rideDown()
  zoom "cat17Zoom"
  setDials("rotatorsTriple_List", "two of the bridge's dials set")
end)
cat "alien_5"

quest("camCat34", function()
  rideUp()
  zoom "cat34Zoom"
end)
quest("singleSlider", function()
  rideUp()
  zoom "cat34Zoom"
  slide("snakeSlider", { "empSnakeBigPath_2", "empSnakeBigPath_3", "empSnakeBigPath_4" })
  turn("snakeRotos", 0.5)
  slide("snakeSlider", { "empSnakeBigPath_5" })
  turn("snakeRotos", 0)
  slide("snakeSlider", { "empSnakeBigPath_6", "empSnakeBigPath_7", "empSnakeBigPath_8", "empSnakeBigPath_9" })
  waitFor "snakeBigDoor"
end)
cat "alien_10"

quest("camCat9", function()
  rideDown()
  zoom "cat9Zoom"
end)
quest("pickupLamp", function()
  rideDown()
  zoom "cat9Zoom"
  take "pickupLamp"
end)
quest("camCat13", function()
  rideDown()
  zoom "cat13Zoom"
end)
quest("eye1Pickup", function()
  rideDown()
  zoom "cat13Zoom"
  take "eye1Pickup"
end)
quest("camCat14", function()
  rideDown()
  zoom "cat14Zoom"
end)
quest("eye2Pickup", function()
  rideDown()
  zoom "cat14Zoom"
  take "eye2Pickup"
end)

quest("camCat8", function()
  rideDown()
  zoom "cat8Zoom"
end)
quest("openMiddle", function()
  rideDown()
  zoom "cat8Zoom"
  use("itemLamp", "placeLamp")
  shot "the lamp in its post"
  turn("lampPlaced", by(3), { till = function() return current "openBottomScraper" >= 0.4 end })
  shot "the shutter winding up"
  turn("lampPlaced", by(3), { till = function() return current "openBottomScraper" >= 0.8 end })
  waitFor "openBottomScraper"
end)

-- The two sliders on their marks raise the eagle and its picture.
local function raiseEagle()
  zoom "cat11Zoom"
  drag("slido1", detent(3))
  zoom "cat10Zoom"
  drag("slido2", detent(7))
  waitFor "eagleRiser"
end
quest("openTwoSliders", function()
  rideDown()
  zoom "cat11Zoom"
  look "slido1"
  raiseEagle()
  zoom "cat12Zoom"
  shot "the eagle risen with its picture"
  swapOne "eagleSwap_List"
  shot "two of the eagle's tiles traded"
  solveSwaps "eagleSwap_List"
  waitFor "comeLever"
  turn("leverPlaced", 1)
  waitUntil(function() return visible "catStatue" end, 3)
  use("itemEye1", "placeEye1")
  shot "the statue's first eye in place"
  use("itemEye2", "placeEye2")
  waitFor "catDoor1"
end)
quest("alien_4", function()
  rideDown()
  zoom "cat15Zoom"
  take "alien_4"
end)
quest("keyPickup", function()
  rideDown()
  zoom "cat16Zoom"
  take "keyPickup"
end)

quest("pickupCoin2", function()
  rideUp()
  zoom "cat27Zoom"
  take "pickupCoin2"
end)
quest({ "camCat23", "openTop" }, function()
  rideUp()
  zoom "cat21Zoom"
  setDials("topTrisRots_List", "two of the sunrise's dials set")
  waitFor "riserTop"
  zoom "cat23Zoom"
end)
quest("solveTopButton", function()
  rideUp()
  zoom "cat23Zoom"
  tap "openTris"
  waitFor "topWindows"
  zoom "cat25Zoom"
  sortPanel()
  waitFor "bars"
end)
quest("alien_6", function()
  rideUp()
  zoom "cat24Zoom"
  take "alien_6"
end)

quest("getBaloon", function()
  rideUp()
  zoom "cat26Zoom"
  use("itemCoin2", "placeCoin2")
  look "rotateTele"
  turn("telescopeDown", 0.49)
  turn("rotateTele", 0.3)
  wait(0.3)
  shot "the telescope turned to the mast, its beam rising toward the target"
  turn("rotateTele", 0.44)
  waitFor "comeBalon"
end)
quest("alien_7", function()
  rideUp()
  zoom "cat28Zoom"
  take "alien_7"
end)
quest("alien_8", function()
  rideUp()
  zoom "cat29Zoom"
  use("itemDoorKey", "placeKeyHere")
  waitFor "empKeyInside"
  turn("keyPlaced", 1)
  waitFor "openLockDoor"
  take "alien_8"
end)

once("the ninth cat behind the round plate", function()
  if taken "alien_9" then return end
  rideDown()
  zoom "cat30Zoom"
  swapOne "circlers_List"
  shot "two of the plate's tiles traded"
  solveSwaps "circlers_List"
  shot "the plate's picture whole"
  turn("rotateCircler", 1)
  tap "buttonOpener"
  waitFor "rounderBigerEmptier"
  take "alien_9"
end)

postcard("post_ny10", function()
  rideUp()
  zoom "cat32Zoom"
  take "post_ny10"
end)
postcard("post_ny11", function()
  rideDown()
  zoom "cat33Zoom"
  take "post_ny11"
end)
postcard("post_ny12", function()
  zoom "cat31Zoom"
  drag("resetkaSecret", 1)
  waitFor "resetkaSecret"
  take "post_ny12"
end)
once("pots", function()
  back()
  breakEveryPot()
end)

-- Kids mode frees each cat through its own view, on whichever floor the lift shows.
local function onFloor(ride, area, name)
  return function()
    ride()
    zoom(area)
    take(name)
  end
end
-- The views of the two pickups have no cat, and in kids mode no way back: another view answers round each.
local EAST_SIDE = 270
local function noEmptyView(ride, area)
  return function()
    ride()
    back()
    orbit(EAST_SIDE)
    expect(onScreen(area), area .. " in sight from the east")
    expect(not touchable(area), area .. " shut in kids mode")
  end
end
kids {
  alien_1 = function()
    noEmptyView(rideDown, "cat14Zoom")()
    noEmptyView(rideUp, "cat27Zoom")()
    onFloor(rideDown, "cat3Zoom", "alien_1")()
  end, alien_2 = onFloor(rideDown, "cat6Zoom", "alien_2"),
  alien_3 = onFloor(rideDown, "cat7Zoom", "alien_3"), alien_4 = onFloor(rideDown, "cat15Zoom", "alien_4"),
  alien_5 = onFloor(rideDown, "cat18Zoom", "alien_5"), alien_9 = onFloor(rideDown, "cat30Zoom", "alien_9"),
  alien_6 = onFloor(rideUp, "cat24Zoom", "alien_6"), alien_7 = onFloor(rideUp, "cat28Zoom", "alien_7"),
  alien_8 = onFloor(rideUp, "cat29Zoom", "alien_8"), alien_10 = onFloor(rideUp, "cat34Zoom", "alien_10"),
}

-- Cases

case("nothing behind a puzzle is within reach", function()
  expectOutOfReach { "alien_2", "alien_3", "alien_4", "alien_5", "alien_6", "alien_7", "alien_8", "alien_9", "alien_10",
                     "phoneCoin", "keyPickup", "post_ny12" }
  -- And from the tower, once the lift has brought it down.
  rideUp()
  expectOutOfReach { "alien_6", "alien_7", "alien_8", "alien_10" }
end)

case("a number half typed after the last take can be finished after a restore, and a wrong one opens nothing", function()
  upTo "solvePhoneBook"
  zoom "cat4Zoom"
  use("itemCoin", "placeCoinHere")
  waitFor "doorTelephone"
  tap(("numberpad_%02d"):format(PHONE_KEYS[1]))
  tap(("numberpad_%02d"):format(PHONE_KEYS[2]))
  -- The game goes on from the coin's take, with the two keys typed since.
  reopen()
  zoom "cat4Zoom"
  use("itemCoin", "placeCoinHere")
  waitFor "doorTelephone"
  expect(visible "letter1_02" and visible "letter2_02", "the two digits typed still on the display")
  tap "numberpad_01"
  tap "numberpad_01"
  wait(1.5)
  expectEqual(current "empBooth", 0)
  expect(not usable "alien_2", "the booth to stay shut")
  for _, key in ipairs(PHONE_KEYS) do tap(("numberpad_%02d"):format(key)) end
  waitFor "empBooth"
  take "alien_2"
end)

case("a whole number typed after the last take leaves the keypad empty after a restore", function()
  upTo "solvePhoneBook"
  zoom "cat4Zoom"
  use("itemCoin", "placeCoinHere")
  waitFor "doorTelephone"
  for _ = 1, 4 do tap "numberpad_01" end
  wait(1.5)
  reopen()
  zoom "cat4Zoom"
  use("itemCoin", "placeCoinHere")
  waitFor "doorTelephone"
  expectBlankDisplay "letter%d_%02d"
  for _, key in ipairs(PHONE_KEYS) do tap(("numberpad_%02d"):format(key)) end
  waitFor "empBooth"
  take "alien_2"
end)

case("a game saved with an eagle tile lifted lets the eagle be put in order", function()
  upTo "openTwoSliders"
  raiseEagle()
  tap "eagleSwap_1"
  saveByHint()
  expect(not seated "eagleSwap_List", "the tile still lifted when the game is saved")
  reopen()
  expect(seated "eagleSwap_List", "every tile in a slot")
  zoom "cat12Zoom"
  solveSwaps "eagleSwap_List"
  waitFor "comeLever"
end)

case("a game saved with the telescope's coin in can still call the balloon", function()
  upTo "getBaloon"
  zoom "cat26Zoom"
  use("itemCoin2", "placeCoin2")
  rideUp()
  zoom "cat32Zoom"
  take "post_ny10"
  reopen()
  zoom "cat26Zoom"
  turn("telescopeDown", 0.49)
  turn("rotateTele", 0.44)
  waitFor "comeBalon"
  zoom "cat28Zoom"
  take "alien_7"
end)

case("a game saved with a plate tile lifted lets the plate be sorted", function()
  upTo "camCat4"
  rideDown()
  zoom "cat30Zoom"
  tap "circlers_1"
  saveByHint()
  expect(not seated "circlers_List", "the tile still lifted when the game is saved")
  reopen()
  expect(seated "circlers_List", "every tile in a slot")
  rideDown()
  zoom "cat30Zoom"
  solveSwaps "circlers_List"
  turn("rotateCircler", 1)
  tap "buttonOpener"
  waitFor "rounderBigerEmptier"
  take "alien_9"
end)
