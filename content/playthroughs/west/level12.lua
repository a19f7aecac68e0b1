-- The Railway Station, in the order of its hints.
setup { followHints = true }

-- The cacti that stand otherwise than in the picture.
local DIFFERENT = { 1, 7, 8 }
local DRUM_CODE = { 0, 1, 2, 5 }
-- The maze of the train front: each leg, the joystick's end that drives it and the point where it ends.
local MAZE_WAY = {
  { "empSnakeMoverPos_1", "empLabSnake_2" }, { "empSnakeMoverPos_4", "empLabSnake_8" },
  { "empSnakeMoverPos_4", "empLabSnake_11" }, { "empSnakeMoverPos_1", "empLabSnake_12" },
  { "empSnakeMoverPos_4", "empLabSnake_13" }, { "empSnakeMoverPos_1", "empLabSnake_16" },
}

local function turnTheDifferentCacti()
  for _, i in ipairs(DIFFERENT) do
    tap("kakRotators_" .. i)
    wait(0.6)
  end
end

-- Holds the knob at each end in turn until the runner has come to the corner, where it stops within the
-- junction's reach.
local function steerMaze(legs)
  hold "sliderSnakePump"
  for _, leg in ipairs(legs) do
    local knobEnd, corner = table.unpack(leg)
    moveTo("empSnakeMoverPos_3", 0.3)
    moveTo(knobEnd, 0.3)
    waitUntil(function() return distance("snakeSlider", corner) < 0.006 or usable "alien_8" end, 6)
  end
  moveTo("empSnakeMoverPos_3", 0.3)
  letGo()
end

local function digCoal(times)
  for _ = 1, times do
    use("itemShovel", "digCoal")
    wait(0.8)
  end
end

cat("alien_1", "benchZoom")

visit "doorZoom"
quest("findDiff", function()
  zoom "doorZoom"
  look "kaktusStatic"
  shot "back room, the cacti and their picture"
  for n, i in ipairs(DIFFERENT) do
    tap("kakRotators_" .. i)
    wait(0.6)
    if n == 1 then shot "the first cactus turned, its arm now as in the picture" end
  end
  waitFor "doors1"
end)
cat "alien_10"

visit "roundHint2Zoom"
quest("fourSymbols", function()
  zoom "roundHintZoom"
  look "roundHint"
  shot "the round plaque"
  zoom "roundHint2Zoom"
  shot "symbol tiles"
  solveSwaps "swappersLikovi_List"
  waitFor "colorsWindow"
end)
cat "alien_5"

visit "backpackZoom"
quest("starPickup", function()
  zoom "backpackZoom"
  tap "backpackOpener_1"
  tap "backpackOpener_2"
  waitFor "backpackOpener_1"
  waitFor "backpackOpener_2"
  wait(0.5)
  turn("riserBag", 1)
  waitFor "riserBag"
  take "starPickup"
end)
visit "starZoom"
quest("placeStar", function()
  zoom "starZoom"
  use("itemStar", "starPlaceHere")
  waitFor "starDoor"
end)
cat "alien_3"

quest("shovelPickup", function()
  zoom "shovelZoom"
  take "shovelPickup"
end)
visit "coalZoom"
quest("shovelCoal", function()
  zoom "coalZoom"
  digCoal(3)
  waitFor "coal1"
end)
quest("openCoal", function()
  zoom "numbersZoom"
  look()
  shot "the notice board's signs"
  zoom "coalZoom"
  turnEach("numbers_List", DRUM_CODE)
  waitFor "numbersDoor"
end)
cat "alien_4"

quest("triPickup", function()
  zoom "triZoom"
  take "triPickup"
end)
visit "roofZoom"
quest("placeTri", function()
  zoom "roofZoom"
  use("itemTri", "triPlacedHere")
  waitFor "placedTri"
  shot "the triangle's wheels"
  turnEach("triRotators_List", { 0, 0, 0 })
  waitUntil(function() return view() == "camRoof2" end, 4)
  drag("doorPumpica", 1)
  waitFor "doorTri_1"
end)
cat "alien_7"

visit "clockZoom"
quest("openClock", function()
  zoom "clockHint1Zoom"
  look()
  shot "the timetable's clock"
  zoom "clockZoom"
  turn("strelice", detent(6))
  shot "the tower's hands at six, as on the timetable"
  drag("satLever", 1)
  waitFor "clock"
end)
cat "alien_6"

visit "trainFrontZoom"
quest("openTrainFront", function()
  zoom "trainFrontZoom"
  turn("rotatorTrain", 1)
  waitFor "openTrainFront"
  shot "the headlamp ring turned a whole round, and the hatch open on the maze"
  steerMaze(MAZE_WAY)
  waitFor "trainLab"
end)
cat "alien_8"

visit "gredaZoom"
quest("keyPickup", function()
  zoom "gredaZoom"
  look()
  shot "the gantry's latches and the board that shows them all tipped up"
  for i = 1, 6 do turn("openersCircle_" .. i, 1) end
  shot "every latch tipped up, as the board shows"
  waitUntil(function() return view() == "camGreda2" end, 4)
  turn("rotatorCircle", 1, { till = function() return not usable "rotatorCircle" end })
  waitFor "pumps_1"
  drag("empPump", 1)
  waitUntil(function() return view() == "camGreda3" end, 4)
  waitFor "beam2"
  turnEach("rotatorsGreda_List", { 0, 0, 0, 0 })
  waitFor "keyDoorGreda"
  take "keyPickup"
end)
visit "topKeyZoom"
quest("openKeyDoor", function()
  zoom "topKeyZoom"
  use("itemDoorKey", "placeKey")
  waitFor "empKey"
  turn("keyPlaced", 1)
  waitFor "keyDoor"
end)
cat "alien_2"

quest("pipePickup", function()
  zoom "pipeZoom"
  take "pipePickup"
end)
visit "trainMidZoom"
quest("openTrain", function()
  zoom "trainMidZoom"
  drag("movePipe_1", 1)
  drag("movePipe_2", 1)
  use("itemPipe", "placePipeHere")
  waitFor "droperPipe"
  while current "locoOpener" <= 0.6 do
    drag("upper", 1)
    waitFor("upper", 0)
  end
  waitFor "locoOpener"
  slide("locoSliders_1", { "empInsidePulley_2", "empInsidePulley_3", "empInsidePulley_4", "empInsidePulley_5",
                           "empInsidePulley_6", "empInsidePulley_7", "empInsidePulley_8" })
  waitFor "sarafUp"
  turn("gearsControl", by(2), { till = function() return usable "alien_9" end })
  waitFor "chuRiser"
end)
cat "alien_9"

once("the rock by the water tower", function()
  zoom "cat3Zoom"
  tap "secretRock"
  waitFor "secretRock"
end)
postcard("post_west5", "cat3Zoom")
postcard("post_west4", "cat1Zoom")
postcard("post_west6", "cat2Zoom")

kids {
  alien_1 = "benchZoom", alien_2 = "topKeyZoom", alien_3 = "starZoom", alien_4 = "coalZoom", alien_5 = "roundHint2Zoom",
  alien_6 = "clockZoom", alien_7 = "roof2Zoom", alien_8 = "trainFrontZoom", alien_9 = "trainMidZoom", alien_10 = "doorZoom",
}

-- Cases

case("nothing behind a puzzle is within reach", function()
  expectOutOfReach { "alien_2", "alien_3", "alien_4", "alien_5", "alien_6", "alien_7", "alien_8", "alien_9", "alien_10",
                     "starPickup", "keyPickup", "post_west5", "sliderSnakePump" }
end)

case("a wrong cactus turns every cactus back, and the three then open the room", function()
  zoom "doorZoom"
  tap "kakRotators_1"
  wait(0.6)
  tap "kakRotators_7"
  wait(0.6)
  tap "kakRotators_2"
  wait(1.2)
  for i = 1, 12 do expectEqual(current("kakRotators_" .. i), 0) end
  expectEqual(current "doors1", 0)
  turnTheDifferentCacti()
  take "alien_10"
end)

case("a game saved while a cactus is judged lets the room be finished", function()
  upTo "findDiff"
  zoom "doorZoom"
  -- The postcard by the picture is taken at once after a wrong pick, while it is judged.
  hold "kakRotators_4"
  letGo(0)
  hold "post_west4"
  letGo(0)
  expect(taken "post_west4", "the postcard to be taken")
  expect(not usable "kakRotators_1", "the pick still judged when the game is saved")
  reopen()
  zoom "doorZoom"
  wait(0.5)
  for i = 1, 12 do expect(usable("kakRotators_" .. i), "every cactus to be free") end
  turnTheDifferentCacti()
  take "alien_10"
end)

case("a game saved as the shovel comes back keeps the coal where it was dug", function()
  upTo "shovelCoal"
  zoom "coalZoom"
  -- The shovel comes back in the frame of the dig, while the coal has only begun to sink.
  digCoal(1)
  reopen()
  expectEqual(current "coal1", 0.25)
  zoom "coalZoom"
  digCoal(2)
  waitFor "coal1"
  turnEach("numbers_List", DRUM_CODE)
  take "alien_4"
end)

-- Each piece of the board stands on a slot of its own.
case("a game saved with a symbol tile lifted lets the tiles be sorted", function()
  zoom "shovelZoom"
  take "shovelPickup"
  zoom "roundHint2Zoom"
  tap "swappersLikovi_1"
  -- A hint that ends with the shovel held hands it back, which saves the game with the tile still lifted.
  saveByHint()
  expect(not seated "swappersLikovi_List", "the tile still lifted when the game is saved")
  reopen()
  expectEqual(view(), "camRoundHint2")
  expect(seated "swappersLikovi_List", "every tile in a slot")
  solveSwaps "swappersLikovi_List"
  take "alien_5"
end)

case("the clock opens only at six, and the lever comes back for another try", function()
  zoom "clockZoom"
  turn("strelice", detent(3))
  drag("satLever", 1)
  wait(1.5)
  expectEqual(current "clock", 0)
  waitFor("satLever", 0)
  turn("strelice", detent(6))
  drag("satLever", 1)
  take "alien_6"
end)

case("drums set before the last dig open nothing", function()
  upTo "shovelCoal"
  zoom "coalZoom"
  turn("numbers_4", detent(5))
  digCoal(2)
  turn("numbers_3", detent(2))
  wait(0.5)
  expectEqual(current "numbersDoor", 0)
  digCoal(1)
  turnEach("numbers_List", DRUM_CODE)
  take "alien_4"
end)

case("toys", function()
  for i = 1, 9 do
    tap("daskica_" .. i)
    expect(not usable("daskica_" .. i), "board " .. i .. " to be spent")
  end
  for _, pair in ipairs { { "w1Click", "wi1" }, { "w2Click", "wi2" }, { "d1Click", "door1" }, { "d2Click", "door2" } } do
    tap(pair[1])
    expect(playing(pair[2]), pair[2] .. " to swing")
  end
end)

case("every pot breaks, and the fifth is an achievement", breakEveryPot)
