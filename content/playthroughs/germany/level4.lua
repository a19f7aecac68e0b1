-- The Tavern, in the order of its hints.
setup { followHints = true }

local WHEEL_CODE = { 1, 2, 4, 3 }
-- The first slider goes from arm 0 through the centre to arm 3, and the second from arm 2 to arm 1.
-- From the first slider waiting on the centre with the rotator on arm 3: out to its goal, then the second across.
local function finishCrossing()
  look("slidersX_1", 0.5)
  slide("slidersX_1", { "empSnakePath_7", "empSnakePath_9" })
  turn("middleXRotator", detent(2))
  slide("slidersX_2", { "empSnakePath_4", "empSnakePath_5" })
  turn("middleXRotator", detent(1))
  look("slidersX_2", 0.5)
  slide("slidersX_2", { "empSnakePath_3", "empSnakePath_1" })
end

local function crossTheDrum()
  zoom "rounderZoom"
  look("rotatorBeer", 1)
  slide("slidersX_1", { "empSnakePath_6", "empSnakePath_5" })
  look("slidersX_1", 0.5)
  turn("middleXRotator", detent(3))
  finishCrossing()
end

local function openTheSign()
  zoom "signPostZoom"
  -- A barrel stops once it is turned nearly all the way.
  for i = 1, 2 do
    turn("barrelRotator_" .. i, 1, { till = function() return current("barrelRotator_" .. i) >= 0.95 end })
  end
  look("lantern1", 1)
end

local COLOUR_GOALS = { 11, 12, 10 }
local OBJECT_GOALS = { nil, nil, nil, 9, 1 }

visit "catZoom"
cat "alien_5"

visit "catOutZoom"
quest("valveCat", function()
  zoom "catOutZoom"
  turn("valve", by(2.2), { till = function() return usable "alien_1" end })
end)
cat "alien_1"

visit "rounderZoom"
quest("solveX", crossTheDrum)
quest("solveDog", function()
  zoom "rounderZoom"
  waitFor "rotatorBeer"
  look("swapperBeer_1", 1)
  -- One tile is lifted and trades places with the next one tapped.
  tap "swapperBeer_1"
  look("swapperBeer_1", 0.5)
  tap "swapperBeer_2"
  wait(0.6)
  look("swapperBeer_2", 0.5)
  solveSwaps "swapperBeer_List"
end)
cat("alien_4", "rounder2Zoom")

visit "chimneyZoom"
quest("solveCode", function()
  openTheSign()
  zoom "chimneyZoom"
  turnEach("numbers_List", WHEEL_CODE)
end)
cat "alien_7"

visit "objectsZoom"
quest("slidersDrag", function()
  zoom "objectsZoom"
  solveSliding("objectrsSliders_List", "empObjectsSliders_List", gridLinks(3, 3), OBJECT_GOALS)
end)
cat "alien_6"
postcard("post_germany1", "cat2Zoom")

visit "keyBlockZoom"
quest("leverPickupItem", function()
  zoom "keyBlockZoom"
  drag("pulleySlider_2", 0.5)
  drag("pulleySlider_1", 1)
  waitFor "rotatorBig"
  take "leverPickupItem"
end)
visit "pumpZoom"
quest("keyPickup", function()
  zoom "pumpZoom"
  use("itemLever", "leverMover")
  waitFor "leverPickup"
  drag("leverMover", 1)
  waitFor "basementDoor"
  take "keyPickup"
end)
visit "doorLock2Zoom"
quest("openDoorwithKey", function()
  zoom "doorLock2Zoom"
  use("itemKey", "keyPlace")
  waitFor "empKeyHolder"
  turn("keyPlaced", 1)
end)
cat "alien_3"

visit "doorZoom"
quest("antlerDoor", function()
  zoom "doorZoom"
  turn("doorRotator_1", 1, { till = function() return current "doorSliderMover_1" == 1 end })
  look("doorSliderMover_1", 0.5)
  turn("doorRotator_2", 1, { till = function() return current "doorSliderMover_2" == 1 end })
  waitUntil(function() return usable "doorBig_1" and not playing "doorBig_1" end)
  turn("doorBig_1", 0.5, { till = function() return not usable "doorBig_1" end })
  turn("doorBig_2", 0.5, { till = function() return not usable "doorBig_2" end })
  waitFor "doorBig_2"
  look("antler", 1)
  -- A quarter of the way round, to show which way it goes; once round, its cord lets the screen down.
  turn("antler", 0.25)
  look("antler", 0.5)
  turn("antler", 1)
  wait(0.5)
  shot("the screen sinks on its cord")
  waitFor "antlerDownder"
  look("alien_2", 0.5)
end)
cat "alien_2"

visit "basementZoom"
quest("basementPump", function()
  zoom "basementZoom"
  -- Only the strokes up count, and the doors open once they are nearly half way.
  local strokes = 0
  while not usable "alien_8" do
    drag("pump", 1)
    strokes = strokes + 1
    if strokes <= 2 then look("doorPumper", 0.5) end
    if not usable "alien_8" then drag("pump", 0) end
    if strokes == 1 then look("pump", 0.5) end
  end
end)
cat "alien_8"

visit "colorsZoom"
quest("slidersColorSolve", function()
  zoom "colorsZoom"
  solveSliding("numbersSlider_List", "empColorSlider_List", gridLinks(3, 4), COLOUR_GOALS)
end)
cat "alien_10"

visit "loneWindowZoom"
quest("openLone", function()
  zoom "loneWindowZoom"
  drag("window", 1)
end)
cat "alien_9"

kids { alien_3 = "doorLock2Zoom", alien_4 = "rounder2Zoom", alien_5 = "catZoom" }

postcard("post_germany2", function()
  zoom "cat1Zoom"
  tap "doorSecret"
  waitFor "doorSecret"
  take "post_germany2"
end)
postcard("post_germany3", function()
  zoom "topZoom"
  look("sliderWindow_1", 1)
  drag("sliderWindow_1", detent(2))
  drag("sliderWindow_2", detent(4))
  waitFor "windowOpen"
  take "post_germany3"
end)

case("nothing behind a puzzle is within reach", function()
  for i = 1, 10 do
    if i ~= 5 then expectOutOfReach("alien_" .. i) end
  end
  expectOutOfReach { "keyPickup", "leverPickupItem", "post_germany2", "post_germany3" }
end)

-- Cases.

local function pumpUntilOpen()
  zoom "basementZoom"
  while not usable "alien_8" do
    drag("pump", 1)
    if not usable "alien_8" then drag("pump", 0) end
  end
end

-- Where each piece of a board rests now, to tell afterwards whether a piece stands on one of these places.
local function restingPlaces(pieces)
  local places = {}
  for _, piece in ipairs(list(pieces)) do places[#places + 1] = position(piece) end
  return places
end

local function expectOnAPlace(piece, places)
  local nearest = math.huge
  for _, place in ipairs(places) do nearest = math.min(nearest, distance(piece, place)) end
  expect(nearest < 0.0001, piece .. " to stand on a place of its board, not " .. nearest .. " off")
end

-- A swipe, and a take of `prize` while the piece is still on its way.
local function swipeAndTake(piece, x, y, prize)
  hold(piece)
  moveBy(x, y, 0.01)
  wait(0.06)
  letGo(0)
  hold(prize)
  letGo(0)
end

case("a drum tile that was saved lifted is back in a slot after Continue", function()
  crossTheDrum()
  waitFor "rotatorBeer"
  local slots = restingPlaces "swapperBeer_List"
  tap "swapperBeer_2"
  wait(0.5)
  expect(distance("swapperBeer_2", slots[2]) > 0.004, "the tile to be lifted")
  take "alien_5"
  reopen()
  zoom "rounderZoom"
  expectOnAPlace("swapperBeer_2", slots)
  solveSwaps "swapperBeer_List"
  take "alien_4"
end)

case("the arm of a slider waiting on the drum's centre comes back after Continue", function()
  zoom "rounderZoom"
  slide("slidersX_1", { "empSnakePath_6", "empSnakePath_5" })
  turn("middleXRotator", detent(3))
  take "alien_5"
  reopen()
  zoom "rounderZoom"
  finishCrossing()
  waitFor "rotatorBeer"
end)

case("the centre opens only along the arm that the rotator points at, and a turn with no slider on it moves no arm", function()
  zoom "rounderZoom"
  turn("middleXRotator", detent(1))
  -- A finger that runs on to the centre leaves the slider on the middle of its arm.
  hold "slidersX_1"
  moveTo("empSnakePath_6", 0.3)
  moveTo("empSnakePath_5", 0.3)
  letGo()
  expect(distance("slidersX_1", "empSnakePath_6") < 0.001, "the first slider to stop on the middle of its own arm")
  turn("middleXRotator", detent(0))
  slide("slidersX_1", { "empSnakePath_5" })
  expect(distance("slidersX_1", "empSnakePath_5") < 0.001, "the first slider to reach the centre along its arm")
  turn("middleXRotator", detent(3))
  finishCrossing()
  waitFor "rotatorBeer"
end)

case("a colour slider that was saved in mid-slide stands on a point after Continue", function()
  pumpUntilOpen()
  zoom "colorsZoom"
  local points = restingPlaces "empColorSlider_List"
  swipeAndTake("numbersSlider_1", 0, -90, "alien_8")
  expect(taken "alien_8", "the cat of the cellar")
  reopen()
  zoom "colorsZoom"
  expectOnAPlace("numbersSlider_1", points)
  solveSliding("numbersSlider_List", "empColorSlider_List", gridLinks(3, 4), COLOUR_GOALS)
  take "alien_10"
end)

case("a block that was saved in mid-slide stands on a point after Continue", function()
  zoom "objectsZoom"
  local points = restingPlaces "empObjectsSliders_List"
  swipeAndTake("objectrsSliders_6", 0, -90, "post_germany1")
  expect(taken "post_germany1", "the postcard by the crate")
  reopen()
  zoom "objectsZoom"
  expectOnAPlace("objectrsSliders_6", points)
  solveSliding("objectrsSliders_List", "empObjectsSliders_List", gridLinks(3, 3), OBJECT_GOALS)
  take "alien_6"
end)

case("a wrong answer opens nothing, and nor does the right one while it is held", function()
  openTheSign()
  zoom "chimneyZoom"
  turnEach("numbers_List", { 1, 2, 4, 2 })
  expect(not usable "alien_7", "the chimney to stay shut")
  turn("numbers_4", detent(3), { hold = true })
  wait(1)
  expectEqual(current "windowRiser", 0)
  letGo()
  take "alien_7"

  zoom "topZoom"
  drag("sliderWindow_1", detent(2))
  drag("sliderWindow_2", detent(3))
  wait(1)
  expectEqual(current "windowOpen", 0)
  drag("sliderWindow_2", detent(4))
  waitFor "windowOpen"

  -- The right three signs in the bottom row, in the wrong order.
  zoom "colorsZoom"
  solveSliding("numbersSlider_List", "empColorSlider_List", gridLinks(3, 4), { 10, 11, 12 })
  wait(1)
  expectEqual(current "colorsHolder", 0)
  solveSliding("numbersSlider_List", "empColorSlider_List", gridLinks(3, 4), COLOUR_GOALS)
  take "alien_10"
end)

case("the second pulley lowers the first block again", function()
  zoom "keyBlockZoom"
  drag("pulleySlider_1", 1)
  drag("pulleySlider_2", 0.5)
  wait(1)
  expect(current "staticSLider_1" < 0.85, "the first block to have come down")
  expectEqual(current "rotatorBig", 0)
  drag("pulleySlider_1", 0)
  drag("pulleySlider_1", 1)
  waitFor "rotatorBig"
  take "leverPickupItem"
end)

case("only the strokes up of the pump's handle lift its doors, an eighth for a whole stroke", function()
  zoom "basementZoom"
  local start = current "pump"
  drag("pump", 1)
  local lifted = current "doorPumper"
  expect(math.abs(lifted - (1 - start) / 8) < 0.005, "a stroke up to lift the doors an eighth, not " .. lifted)
  expectEqual(current "doorPumper2", lifted)
  drag("pump", 0)
  expectEqual(current "doorPumper", lifted)
  pumpUntilOpen()
  take "alien_8"
end)

case("the valve turned back lowers the water gate", function()
  zoom "catOutZoom"
  turn("valve", by(1))
  local raised = current "doorWater"
  expect(raised > 0.2, "the gate to rise")
  turn("valve", by(-0.5))
  expect(current "doorWater" < raised, "the gate to sink")
  turn("valve", by(2.2), { till = function() return usable "alien_1" end })
  take "alien_1"
end)

case("a leaf let go early stays to be pulled again", function()
  zoom "doorZoom"
  turn("doorRotator_1", 1, { till = function() return current "doorSliderMover_1" == 1 end })
  turn("doorRotator_2", 1, { till = function() return current "doorSliderMover_2" == 1 end })
  waitUntil(function() return usable "doorBig_1" and not playing "doorBig_1" end)
  turn("doorBig_1", 0.2)
  wait(0.5)
  expect(usable "doorBig_1" and not playing "doorBig_1", "the leaf to wait")
  turn("doorBig_1", 0.5, { till = function() return not usable "doorBig_1" end })
  turn("doorBig_2", 0.5, { till = function() return not usable "doorBig_2" end })
  waitFor "doorBig_2"
  turn("antler", 1)
  take "alien_2"
end)

case("once the key is in, the lock's own view is reached from the orbit", function()
  upTo "openDoorwithKey"
  zoom "doorLock2Zoom"
  use("itemKey", "keyPlace")
  expectEqual(view(), "camDoorLock")
  back()
  zoom "keyPlace"
  expectEqual(view(), "camDoorLock")
  waitFor "empKeyHolder"
  turn("keyPlaced", 1)
  take "alien_3"
end)

case("toys", function()
  playEachToy { rotateClickMe = "rotateMe", rotateClickMe2 = "kokoRoto", shakerClick = "shaker1", shakerClick2 = "emper2" }
  for _, toy in ipairs { "barrelDrop", "dropSign" } do
    tap(toy)
    waitFor(toy)
  end
  for click, toy in pairs { clickDropper = "waterDropers", f1Click = "empFlag1", f2Click = "empFlag2" } do
    tap(click)
    expect(not visible(click), click .. " to be spent")
    expect(playing(toy), toy .. " to play")
  end
  waitFor("empFlag1", 0)
end)

case("every pot breaks, and the fifth is an achievement", breakEveryPot)
