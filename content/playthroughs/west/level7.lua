-- The Town Hall, in the order of its hints.
setup { followHints = true }

local YEAR_CODE = { 3, 6, 1, 5 }
local BELL_ORDER = { 1, 4, 3, 2 }
local CLOCK_CODE = { 3, 1, 5 }

local function pressCode(buttons)
  for _, number in ipairs(buttons) do
    tap("coders_" .. number)
    wait(0.6)
  end
end

local function ringBells(order)
  for _, number in ipairs(order) do
    tap("bellButtons_" .. number)
    waitFor("bellButtons_" .. number)
  end
end

-- The holder that stands up shows which button to press.
local function raisedHolder()
  for i = 1, 4 do
    if current("hintHolders_" .. i) >= 1 then return i end
  end
end

-- Gives the holders that it answered, in turn.
local function answerRoof(times)
  local answered = {}
  for _ = 1, times do
    waitUntil(function() return raisedHolder() ~= nil end, 4)
    answered[#answered + 1] = raisedHolder()
    tap("topButtons_" .. raisedHolder())
    waitUntil(function() return raisedHolder() == nil end, 4)
  end
  return answered
end

local function openRoundDoors()
  turn("roundDoor_1", 0.45)
  turn("roundDoor_2", 0.45)
  waitFor "roundDoor_1"
  waitFor "roundDoor_2"
end

cat("alien_2", "benchZoom")

visit "barrelZoom"
quest("barrelOpen", function()
  zoom "barrelZoom"
  drag("barrelMoveUp", 1)
  waitFor "barrelMoveUp"
end)
cat "alien_10"

visit "snakeZoom"
quest("snakeOpen", function()
  zoom "snakeZoom"
  look "windowSwapper"
  shot "snake window"
  solveSwaps "swappersWindow_List"
  waitFor "snakeSlider"
  shot "snake window, sorted"
  slide("snakeSlider", { "empSnakePath_2", "empSnakePath_3" })
  shot "snake window, the slider on its way"
  slide("snakeSlider", { "empSnakePath_4" })
  waitFor "windowSwapper"
end)
cat "alien_7"

visit "lanternZoom"
quest("lanternOpen", function()
  zoom "lanternZoom"
  look "lanternWall"
  shot "lantern"
  turn("lampRotator", 0.95)
  waitFor "lampRotator"
  shot "lantern, the lamp turned"
  dragEach("slidersLantern_List", { 4, 3 })
  waitFor "lanternDoors_1"
  shot "lantern, its doors open and the slider below free"
  drag("interiorPump", 1)
  waitFor "lanternX"
  shot "lantern, the bars lifted off the button"
  tap "buttonLantern"
  wait(0.8)
  shot "lantern, the panel sliding aside"
  waitFor "lanternWall"
end)
cat "alien_6"

visit "codeZoom"
quest("openNumbers", function()
  zoom "hintHallZoom"
  look()
  shot "notice board"
  zoom "codeZoom"
  pressCode(YEAR_CODE)
  waitFor "windowCode"
end)
cat "alien_3"

visit "topWheelZoom"
quest("topWheelOpen", function()
  zoom "topWheelZoom"
  shot "roof box"
  turn("topWheel", 0.7)
  waitFor "topDoor_1"
  shot "roof game"
  -- Three rounds in pictures: each card that stands up by itself while every button is still out, then a press.
  -- Two presses on the button of the card's sign each take the bead a stop nearer the paw; a press on another
  -- sign sends the bead back to its start.
  local function round(label, pick)
    waitUntil(function()
      for i = 1, 4 do
        if playing("topButtons_" .. i) then return false end
      end
      return raisedHolder() ~= nil
    end, 4)
    shot("roof game, " .. label .. ": a card stands up, nothing pressed yet")
    local button = "topButtons_" .. pick(raisedHolder())
    tap(button)
    -- Its timeline goes in and out again: halfway is the deepest.
    waitUntil(function() return current(button) >= 0.5 end, 1)
    shot("roof game, " .. label .. ": a button pressed")
    waitUntil(function() return raisedHolder() == nil end, 4)
    wait(0.5)
    shot("roof game, " .. label .. ": where the bead went")
  end
  local function same(holder) return holder end
  round("first round", same)
  round("second round", same)
  expect(math.abs(current "hintPump" - 0.6) < 0.01, "the bead two stops nearer the paw")
  round("a wrong press", function(holder) return holder % 4 + 1 end)
  expectEqual(current "hintPump", 1)
  answerRoof(5)
  waitFor "doorMiddle"
end)
cat "alien_5"

visit "bellHintZoom"
quest("bellOpen", function()
  zoom "bellHintZoom"
  look "bellHint"
  shot "bells"
  ringBells(BELL_ORDER)
  waitFor "bellDoorDown_2"
end)
cat "alien_4"

visit "roundZoom"
quest("triRotators", function()
  zoom "roundZoom"
  shot "strongbox"
  openRoundDoors()
  shot "strongbox, open"
  turn("roders_1", detent(1))
  shot "strongbox, one knob turned to its mark"
  turnEach({ "roders_2", "roders_3" }, { 1, 1 })
  waitFor "roundDoorDrop"
end)
cat "alien_1"

quest("leverPickup", function()
  zoom "columnZoom"
  look "columnInside"
  shot "columns"
  turnEach("rotatorLab_List", { 0, 0, 0, 0 })
  waitFor "empLab1"
  take "leverPickup"
end)
visit "cageZoom"
quest("openCage", function()
  zoom "cageZoom"
  use("itemLever", "placeLeverHere")
  turn("leverPlaced", 0.6)
  waitFor "doorCat"
end)
cat "alien_9"

quest("gearPickup", function()
  zoom "gearZoom"
  take "gearPickup"
end)
quest("placeGear", function()
  zoom "clock1Zoom"
  shot "clock"
  drag("doorsClock_1", 1)
  drag("doorsClock_2", 1)
  shot "clock, its shutters open on the gear's socket"
  use("itemGear", "gearPlace")
  waitFor "towerParts_8"
end)
visit "clock2Zoom"
quest("codeWrite", function()
  zoom "clock2Zoom"
  look "towerParts_8"
  shot "clock's hands and drums"
  turnEach("numbersRoto_List", CLOCK_CODE)
  waitFor "towerRiser"
end)
cat "alien_8"

postcard("post_west1", "cat2Zoom")
postcard("post_west3", "cat1Zoom")
postcard("post_west2", function()
  zoom "cat3Zoom"
  expectOutOfReach "post_west2"
  tap "headSecret"
  waitFor "headSecret"
  take "post_west2"
end)

kids {}

-- Cases

case("nothing behind a puzzle is within reach", function()
  expectOutOfReach { "alien_1", "alien_3", "alien_4", "alien_5", "alien_6", "alien_7", "alien_8", "alien_9", "alien_10",
                     "leverPickup" }
  expect(not usable "leverPickup", "the lab shut at the start, with a drum off its star")
end)

case("a wrong press throws the code out, and the right four open the window", function()
  zoom "codeZoom"
  pressCode { 3, 1 }
  wait(0.8)
  expectEqual(current "coders_3", 0)
  expectEqual(current "coders_1", 0)
  pressCode { 3, 3 }
  wait(0.8)
  expectEqual(current "coders_3", 0)
  expectEqual(current "windowCode", 0)
  -- Only the first four presses are judged, so a fifth before the fourth has sunk does no harm.
  pressCode { 3, 6, 1 }
  tap "coders_5"
  expect(current "coders_5" < 1, "the fourth button still on its way in")
  tap "coders_2"
  take "alien_3"
end)

case("presses of the code made since the last take are kept in a saved game", function()
  zoom "cat2Zoom"
  take "post_west1"
  zoom "codeZoom"
  pressCode { 3, 6 }
  reopen()
  zoom "codeZoom"
  expectEqual(current "coders_3", 1)
  expectEqual(current "coders_6", 1)
  pressCode { 1, 5 }
  take "alien_3"
end)

case("bells rung out of order all come out, the dial alone opens nothing, and the right order opens the door", function()
  zoom "bellHintZoom"
  turn("bellHint", detent(2))
  tap "bellButtons_4"
  waitFor "bellButtons_4"
  waitFor("bellButtons_4", 0)
  ringBells { 1 }
  tap "bellButtons_3"
  waitFor("bellButtons_3", 0)
  expectEqual(current "bellButtons_1", 0)
  expectEqual(current "bellDoorDown_2", 0)
  ringBells(BELL_ORDER)
  take "alien_4"
end)

case("a wrong answer on the roof fills the gauge again, and five right ones in a row open the door", function()
  zoom "topWheelZoom"
  turn("topWheel", 0.7)
  waitFor "topDoor_1"
  local shown = answerRoof(3)
  waitUntil(function() return raisedHolder() ~= nil end, 4)
  shown[#shown + 1] = raisedHolder()
  tap("topButtons_" .. raisedHolder() % 4 + 1)
  waitFor "hintPump"
  expectEqual(current "doorMiddle", 0)
  -- A press while the signs sink, before the next is drawn, is wrong too.
  shown[#shown + 1] = answerRoof(1)[1]
  tap "topButtons_1"
  wait(0.5)
  expectEqual(current "hintPump", 1)
  for _, holder in ipairs(answerRoof(5)) do shown[#shown + 1] = holder end
  for i = 2, #shown do
    expect(shown[i] ~= shown[i - 1], "a sign other than the last")
  end
  take "alien_5"
end)

case("a saved game keeps the roof's count of right answers", function()
  zoom "topWheelZoom"
  turn("topWheel", 0.7)
  waitFor "topDoor_1"
  answerRoof(2)
  zoom "cat1Zoom"
  take "post_west3"
  reopen()
  zoom "topWheelZoom"
  expect(math.abs(current "hintPump" - 0.6) < 0.01, "the bead two stops nearer the paw")
  answerRoof(3)
  waitFor "doorMiddle"
  take "alien_5"
end)

case("the clock's drums raise the tower without the gear, once they are let go", function()
  zoom "clock2Zoom"
  turn("numbersRoto_1", detent(CLOCK_CODE[1]))
  turn("numbersRoto_3", detent(CLOCK_CODE[3]))
  turn("numbersRoto_2", detent(CLOCK_CODE[2]), { hold = true })
  wait(0.5)
  expect(math.abs(current "numbersRoto_2" - CLOCK_CODE[2] / 6) < 0.001, "the last drum held on its sign")
  expectEqual(current "towerRiser", 0)
  letGo()
  take "alien_8"
end)

case("the lantern's sliders open its doors without the lamp, and the wrong stops open nothing", function()
  zoom "lanternZoom"
  dragEach("slidersLantern_List", { 3, 4 })
  wait(0.5)
  expectEqual(current "lanternDoors_1", 0)
  dragEach("slidersLantern_List", { 4, 3 })
  waitFor "lanternDoors_1"
  drag("interiorPump", 1)
  waitFor "lanternX"
  tap "buttonLantern"
  take "alien_6"
end)

case("a game saved with the panes sorted and the slider on its way lets the snake be finished", function()
  zoom "snakeZoom"
  solveSwaps "swappersWindow_List"
  waitFor "snakeSlider"
  slide("snakeSlider", { "empSnakePath_2" })
  zoom "cat2Zoom"
  take "post_west1"
  reopen()
  zoom "snakeZoom"
  expect(distance("snakeSlider", "empSnakePath_1") < 0.001, "the slider back at the start of its track")
  slide("snakeSlider", { "empSnakePath_2", "empSnakePath_3", "empSnakePath_4" })
  take "alien_7"
end)

case("toys", function()
  -- A drag that ends on a toy is no tap.
  hold "hatClick"
  moveBy(0, 30, 0.1)
  letGo()
  expect(visible "hatClick" and current "hat" == 0, "the hat on its post after a drag")
  for _, click in ipairs { "hatClick", "destroySign", "koloClick" } do
    tap(click)
    expect(not visible(click), click .. " to be spent")
  end
  for _, toy in ipairs { "daskar", "w1", "w2", "dask2", "waterPot", "wiki3", "barrelino", "head" } do
    tap(toy)
    expect(playing(toy) and not usable(toy), toy .. " to play once")
  end
  for _, pair in ipairs { { "doorClick", "d1" }, { "doorkiClick", "doorki" } } do
    tap(pair[1])
    expect(playing(pair[2]), pair[2] .. " to swing")
    waitFor(pair[2])
    tap(pair[1])
    expect(playing(pair[2]), pair[2] .. " to swing again")
  end
end)

case("every pot breaks, and the fifth is an achievement", breakEveryPot)
