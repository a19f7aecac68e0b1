-- The Water Mill, in the order of its hints.
setup { followHints = true }

-- The carriage door, from its start: a detent of the carriage, or a small slider and the way it is swiped.
local DOOR_MOVES = {
  { "slider", 2 }, { "sliders_1", "up" }, { "sliders_1", "left" }, { "sliders_3", "down" }, { "sliders_3", "left" },
  { "slider", 0 }, { "sliders_1", "left" }, { "sliders_3", "left" }, { "sliders_3", "left" }, { "sliders_2", "down" },
  { "slider", 2 }, { "sliders_2", "right" }, { "sliders_2", "right" }, { "sliders_2", "up" }, { "sliders_3", "right" },
  { "sliders_3", "right" }, { "sliders_3", "right" },
}
-- After this move the disc rides in a seat of the bar, which has carried it to the left, and after the next it
-- stands on the mark of its own sign.
local DOOR_CARRIED = 6
local DOOR_DISC_HOME = 7
local BUTTON_CODE = { 2, 4, 8 }

local function moveDoor(first)
  for i = first or 1, #DOOR_MOVES do
    local part, way = table.unpack(DOOR_MOVES[i])
    if part == "slider" then drag("slider", detent(way)) else swipe(part, way) end
    if i == DOOR_CARRIED then shot "door, the disc carried on the bar" end
    if i == DOOR_DISC_HOME then shot "door, the disc on the mark of the disc" end
  end
end

local function pressButtons(numbers, label)
  for i, number in ipairs(numbers) do
    tap("doorButtons_" .. number)
    wait(0.4)
    if i == 1 and label then shot(label) end
  end
end

cat("alien_9", "cat9Zoom")
cat("alien_1", "cat1Zoom")

visit "cat2Zoom"
quest("slidersTri", function()
  zoom "cat2Zoom"
  look "doorSliders"
  shot "door"
  moveDoor()
  waitFor "doorSliders"
end)
cat "alien_2"

quest("placeItem2", function()
  zoom "picker2Zoom"
  take "placeItem2"
end)
quest("placeItem1", function()
  zoom "picker1Zoom"
  take "placeItem1"
end)
visit "picker3Zoom"
quest("solvePlacedItems", function()
  zoom "picker3Zoom"
  look "windowDoor"
  shot "snake window"
  use("itemThree1", "placeItemhere2")
  use("itemThree2", "placeItemhere1")
  waitFor "placers_1"
  waitFor "placers_2"
  slide("snakers_1", "empSnakes_3")
  slide("snakers_2", "empSnakes_4")
  shot "snake window, both on the rotator"
  turn("midRotator", 0.3, { hold = true })
  shot "snake window, the rotator half way round"
  letGo()
  turn("midRotator", detent(1))
  shot "snake window, the rotator turned half"
  slide("snakers_1", "empSnakes_1")
  slide("snakers_2", "empSnakes_6")
  waitFor "windowDoor"
end)
cat "alien_4"

visit "windowZoom"
quest("rotateTwo", function()
  zoom "windowZoom"
  look "windowDropper"
  shot "window"
  turnEach("rotatorsMiddle_List", { 1, 1 })
  waitFor "windowDropper"
end)
cat "alien_8"

quest("hookPicker", function()
  zoom "fishingZoom"
  take "hookPicker"
end)
visit "topPoleZoom"
quest("placePole", function()
  zoom "topPoleZoom"
  use("itemHook", "placeHook")
  waitFor "placedHook"
end)
visit "poleZoom"
quest("pickUpCatWater", function()
  zoom "poleZoom"
  turn("fishRotator", 1, { watch = "fishPole" })
  wait(0.3)
  turn("fishRotator", 0, { watch = "fishPole" })
  zoom "boxZoom"
  turn("catBoxDoor", 1)
  waitFor "catBoxDoor"
end)
cat "alien_5"

visit "cat3Zoom"
quest("lanternSolve", function()
  zoom "cat3Zoom"
  drag("lanternPusher", 1)
  waitFor "lanternPusher"
  look "lantern"
  shot "lantern"
  drag("sliderLantern", detent(2))
  waitFor "doorOpen"
end)
cat "alien_3"

visit "doorMainZoom"
quest("doorButtons", function()
  zoom "doorMainZoom"
  look()
  shot "door buttons"
  pressButtons(BUTTON_CODE, "door buttons, one pressed in and lit like a filled dot")
  waitFor "doorEnd1"
end)
cat "alien_10"

quest("circlePickup", function()
  zoom "circleZoom"
  take "circlePickup"
end)
quest("cubePikcup", function()
  zoom "cubeZoom"
  take "cubePikcup"
end)
-- Held, the hand wheel stops the mill; turned, it turns the mill back until its mark meets the pointer, with both
-- boards upright.
local function holdMillUpright(label)
  turn("wheellRotator", 0, { watch = function() return current "woodMillParts_1" * 360 end, period = 360, tolerance = 4, hold = true })
  shot(label)
  letGo()
end

visit "wheelZoom"
quest("solveCircle", function()
  zoom "wheelZoom"
  turn("wheellRotator", by(-0.4), { hold = true })
  shot "wheel, held and turned part way"
  letGo()
  holdMillUpright "wheel, held with its boards upright"
  look "circlesSwapper_1"
  swapOne "circlesSwapper_List"
  holdMillUpright "wheel, two tiles of the round board traded"
  solveSwaps "circlesSwapper_List"
  holdMillUpright "wheel, the round board sorted"
  use("itemCircle", "placeCircle")
  shot "wheel, the disc in the round board"
  waitFor "circleHolder"
  look("alien_7", 0.5)
end)
cat "alien_7"
quest("solveCube", function()
  zoom "wheelZoom"
  solveSwaps "cubesSwaper_List"
  use("itemCube", "placeCube")
  shot "wheel, the cube in the square board"
  waitFor "cubeHolder"
  look("alien_6", 0.5)
end)
cat "alien_6"

postcard("post_germany4", "cat6Zoom")
postcard("post_germany5", "cat4Zoom")
postcard("post_germany6", "cat5Zoom")

kids { alien_3 = "doorZoom" }

-- Cases

-- Each piece of the board stands on a slot of its own.
case("nothing behind a puzzle is within reach", function()
  expectOutOfReach { "alien_2", "alien_3", "alien_4", "alien_5", "alien_6", "alien_7", "alien_8", "alien_10" }
end)

case("a game saved while a small slider of the door moves lets the door be finished", function()
  zoom "cat2Zoom"
  drag("slider", detent(2))
  hold "sliders_1"
  moveBy(0, 90, 0.05)
  letGo(0)
  hold "post_germany4"
  -- The slide has not ended by the frame before the release, which saves. At 20 frames a second it has, and
  -- the case only shows that the door can still be finished.
  local _, passed = nearest("sliders_1", {
    "empPath_1", "empPath_2", "empPath_3", "empPath_4", "empPath_5",
    "empSliderMoveHere_1", "empSliderMoveHere_2", "empSliderMoveHere_3",
  })
  if game().frameTime < 0.02 then
    expect(distance("sliders_1", passed) > 0.001, "the slider still on its way when the game is saved")
  end
  letGo(0)
  expect(taken "post_germany4", "the postcard to be taken")
  reopen()
  zoom "cat2Zoom"
  local stop = nearest("sliders_1", { "empPath_3", "empSliderMoveHere_2" })
  expect(distance("sliders_1", stop == 1 and "empPath_3" or "empSliderMoveHere_2") < 0.0001, "the slider on a stop")
  moveDoor(stop == 1 and 2 or 3)
  take "alien_2"
end)

case("a board of the mill that was saved with a tile lifted is sorted after a restore", function()
  upTo "solveCircle"
  zoom "wheelZoom"
  solveSwaps "circlesSwapper_List"
  use("itemCircle", "placeCircle")
  waitFor "circleHolder"
  tap "cubesSwaper_1"
  wait(0.5)
  take "alien_7"
  reopen()
  zoom "wheelZoom"
  expect(seated "cubesSwaper_List", "every tile in a slot")
  solveSwaps "cubesSwaper_List"
  use("itemCube", "placeCube")
  take "alien_6"
end)

case("a board of the mill that was saved with a tile lifted is sorted after a restore, the other way round", function()
  upTo "solveCircle"
  zoom "wheelZoom"
  solveSwaps "cubesSwaper_List"
  use("itemCube", "placeCube")
  waitFor "cubeHolder"
  tap "circlesSwapper_1"
  wait(0.5)
  take "alien_6"
  reopen()
  zoom "wheelZoom"
  expect(seated "circlesSwapper_List", "every tile in a slot")
  solveSwaps "circlesSwapper_List"
  use("itemCircle", "placeCircle")
  take "alien_7"
end)

-- The change of a circular part, the short way round.
local function turned(from, to)
  return (to - from + 0.5) % 1 - 0.5
end

case("the hand wheel holds the mill, turns it a fifth as far the other way, and lets it go on", function()
  zoom "wheelZoom"
  hold "wheellRotator"
  moveTo("wheellRotator")
  moveBy(-90, 0)
  local wheel, mill = current "wheellRotator", current "woodMillParts_1"
  wait(0.5)
  expectEqual(current "woodMillParts_1", mill)
  -- A quarter of a circle clockwise on the screen.
  moveBy(0, 90)
  moveBy(90, 0)
  local wheelTurn = turned(wheel, current "wheellRotator")
  local millTurn = turned(mill, current "woodMillParts_1")
  expect(wheelTurn > 0.2, "the wheel to turn forward with a clockwise stroke")
  expect(math.abs(millTurn + wheelTurn / 5) < 0.004, "the mill to turn a fifth as far the other way")
  letGo()
  expect(playing "woodMillParts_1", "the mill to turn by itself again")
end)

case("wrong buttons open nothing, nor a button pressed twice, and the other five open the door", function()
  zoom "doorMainZoom"
  pressButtons { 2, 4, 7 }
  wait(0.5)
  expectEqual(current "doorEnd1", 0)
  pressButtons { 7 }
  -- The second tap comes before the button is fully in.
  for _ = 1, 2 do
    hold "doorButtons_8"
    letGo(0)
  end
  wait(0.5)
  expectEqual(current "doorButtons_8", 0)
  expectEqual(current "doorEnd1", 0)
  pressButtons { 2, 4, 1, 3, 5, 6, 7 }
  waitFor "doorEnd1"
  take "alien_10"
end)

case("the lantern's last stop and a rotator held at its goal open nothing", function()
  zoom "cat3Zoom"
  drag("lanternPusher", 1)
  waitFor "lanternPusher"
  drag("sliderLantern", detent(3))
  wait(0.5)
  expectEqual(current "doorOpen", 0)
  drag("sliderLantern", detent(2))
  take "alien_3"

  zoom "windowZoom"
  turn("rotatorsMiddle_1", detent(1))
  turn("rotatorsMiddle_2", detent(1), { hold = true })
  wait(1)
  expectEqual(current "windowDropper", 0)
  letGo()
  take "alien_8"
end)

case("the pole catches no box without its hook, and the box opens only once it is swung back", function()
  zoom "poleZoom"
  turn("fishRotator", 1, { watch = "fishPole" })
  wait(0.5)
  turn("fishRotator", 0, { watch = "fishPole" })
  expect(distance("catBox", home "catBox") < 0.0001, "the box still in the water")
  upTo "pickUpCatWater"
  zoom "poleZoom"
  turn("fishRotator", 1, { watch = "fishPole" })
  expect(not usable "boxZoom", "no view of the box while the pole is out")
  turn("fishRotator", 0, { watch = "fishPole" })
  zoom "boxZoom"
  turn("catBoxDoor", 1)
  take "alien_5"
end)

case("toys", function()
  -- A drag that ends on a toy is no tap.
  hold "sinkClick"
  moveBy(0, 30, 0.1)
  letGo()
  expect(visible "sinkClick" and current "sinkMe" == 0, "the ship afloat after a drag")
  for _, click in ipairs { "barClick", "f1Click", "f2Click", "breakMeClick", "sinkClick" } do
    tap(click)
    expect(not visible(click), click .. " to be spent")
  end
  waitFor("eflag1", 0)
  tap "wheelerClick"
  expect(playing "wheeler", "the cart's wheel to spin")
  tap "window"
  expect(playing "window", "the shutter to swing")
  tap "topStone"
  waitFor "topStone"
end)

case("every pot breaks, and the fifth is an achievement", breakEveryPot)
