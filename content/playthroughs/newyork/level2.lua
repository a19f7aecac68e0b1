-- The street block, in the order of the hints.
setup { followHints = true }

local WINDOW_CODE = { 3, 1, 5, 2 }

-- Light A at the turntable's detent 3, C at 1 and B, the last, at 0: from there the turntable has half a turn to
-- go to its doors. `afterEach`, if given, runs once each side is lit, with that side's mark.
local function setLights(afterEach)
  afterEach = afterEach or function() end
  turn("semaforRotator", detent(3))
  tap "trafficLightA_1"
  tap "trafficLightA_3"
  afterEach "star"
  turn("semaforRotator", detent(1))
  tap "trafficLightC_3"
  afterEach "moon"
  turn("semaforRotator", detent(0))
  tap "trafficLightB_1"
  tap "trafficLightB_2"
  afterEach "heart"
end

local function turnPairs()
  for _, pair in ipairs { { 1, 6 }, { 2, 5 }, { 3, 4 } } do
    if usable("memory_" .. pair[1]) then
      tap("memory_" .. pair[1])
      tap("memory_" .. pair[2])
    end
  end
end

visit "roofAlienZoom"
cat "alien_7"

visit "hidrantZoom"
quest("hidrant", function()
  zoom "hidrantZoom"
  turn("rotatorHidrant", 1)
  waitFor "alienRiserHidrant"
  shot "kiosk risen"
  turn("rotator2Hidrant", detent(3))
  wait(0.4)
  shot "kiosk turning"
  turn("rotator2Hidrant", detent(5))
  turn("hidrantDoor1", 0.6)
  turn("hidrantDoor2", 0.6)
end)
cat "alien_6"

visit "bankWindowZoom"
quest("safe", function()
  zoom "bankWindowZoom"
  if usable "snakeSwapper_1" then
    tap "snakeSwapper_1"
    wait(0.4)
    shot "a corner of the track lifted"
    tap "snakeSwapper_2"
    wait(0.45)
    shot "the two corners trading places"
    wait(0.8)
  end
  slide("snakeSlider", "empSnake_List")
  waitFor "snakeHolder"
  turn("rotatorSafe", 1)
  turn("safe", 0.8)
end)
cat "alien_9"

visit "truck1Zoom"
quest("truckFront", function()
  zoom "truck1Zoom"
  turn("truckDoor", 0.9)
end)
cat "alien_8"

visit "vodotoranjZoom"
quest("waterTower", function()
  zoom "vodotoranjZoom"
  turn("rotatorVodotoranj", 1)
  turnEach("rotatorPictureTower_List", { 0, 0, 0, 0, 0 })
end)
cat "alien_5"

visit "windowZoom"
quest("windowCode", function()
  zoom "windowZoom"
  turnEach("numbers_List", WINDOW_CODE)
  drag("windowRiser", 0.6)
end)
cat "alien_1"

visit "ladderAlienZoom"
quest("ladders", function()
  zoom "hintZoom"
  wait(1)
  zoom "ladersZoom"
  dragEach("sliderLadder_List", { 0, 1, 0, 2, 2 })
  zoom "ladderAlienZoom"
  turnEach("symbolRotator_List", { 3, 0, 5, 4 })
end)
cat "alien_4"

visit "semaforZoom"
quest("semafor", function()
  zoom "semaforZoom"
  turn("semaforRotator", detent(3))
  wait(0.4)
  shot "light turned"
  local LIT = { star = "red and green lamps", moon = "green lamp", heart = "red and amber lamps" }
  setLights(function(side)
    -- The last side set, the light turns at once to its doors.
    wait(side == "heart" and 0 or 0.3)
    shot(("the %s side's %s lit, as the post's sign gives them"):format(side, LIT[side]))
  end)
  waitFor "doorHintOpen1"
  -- No touch has come since the last picture, so the open light is pictured here.
  shot "all three sides set, the light turned to its doors, open on a cat"
end)
cat "alien_3"

quest("keyPickup", function()
  zoom "numberZoom"
  drag("keySlider", 1)
  take "keyPickup"
end)
visit "lockZoom"
quest("openDoorDown", function()
  zoom "lockZoom"
  use("itemDoorKey", "placeKey")
  waitFor "empKeyIn"
  turn("keyPlaced", 1)
  turn("doorDown", 0.7)
  turn("truckRotator", 1)
end)
cat "alien_2"

visit "d1Zoom"
quest("square1Pickup", function()
  zoom "d3Zoom"
  wait(1)
  zoom "d1Zoom"
  tap "redGreen_2"
  tap "redGreen_3"
  tap "redGreen_5"
  waitFor "doorSlider2"
  take "square1Pickup"
end)
visit "d2Zoom"
quest("square2Pickup", function()
  zoom "d2Zoom"
  turnPairs()
  waitFor "doorSlider"
  take "square2Pickup"
end)
visit "d4Zoom"
quest("placeOpenMemory", function()
  zoom "d4Zoom"
  use("itemSquare1", "placeItem1")
  use("itemSquare2", "placeItem2")
  drag("square1Placed", 1)
  drag("square2Placed", 1)
end)
cat "alien_10"

-- The street's toys, each tapped where a player sees it: the hats in the shop window, the shop's door, the
-- push button on the traffic light beside the cone's view, and the planks round the base.
once("toys", function()
  back()
  for hat = 1, 3 do
    tap("clickSmece" .. hat)
    expect(playing("topHat" .. hat), "the tapped hat to hop")
  end
  tap "clickDoorOpen"
  expect(playing "doorThing", "the shop's door to swing")
  tap "lampOpen"
  expect(visible "lampOn" and not visible "lampOff", "the push button to light the lamp on the post")
  for _, plank in ipairs(list "daskica_List") do
    tap(plank)
    expect(not usable(plank), plank .. " to fall")
  end
end)

postcard("post_ny3", function()
  zoom "cat1Zoom"
  tap "cunjMover"
  take "post_ny3"
end)
postcard("post_ny1", "cat3Zoom")
postcard("post_ny2", "cat2Zoom")

kids { alien_9 = "bankWindowZoom", alien_2 = "lock3Zoom", alien_6 = "hidrantZoom" }

-- A postcard taken between the track's swap and the slider's run keeps the board solved after a restore.
case("a restore after the track swap", function()
  upTo "safe"
  zoom "bankWindowZoom"
  tap "snakeSwapper_1"
  tap "snakeSwapper_2"
  wait(1.2)
  zoom "cat3Zoom"
  take "post_ny1"
  reopen()
  playOn()
end)

-- Nothing can be taken in the board's own view, and a piece lifted there sinks back to its slot as the view
-- closes, so a postcard taken next finds the board at rest; the restored board can still be swapped.
case("a restore with a track piece lifted", function()
  upTo "safe"
  zoom "bankWindowZoom"
  tap "snakeSwapper_1"
  zoom "cat3Zoom"
  take "post_ny1"
  reopen()
  playOn()
end)

-- Two pairs found before a postcard is taken stay found after a restore, and the last pair opens the door.
case("a restore with two card pairs found", function()
  upTo "square2Pickup"
  zoom "d2Zoom"
  tap "memory_1"
  tap "memory_6"
  tap "memory_2"
  tap "memory_5"
  wait(0.6)
  zoom "cat2Zoom"
  take "post_ny2"
  reopen()
  expect(not usable "memory_1" and not usable "memory_5", "the found pairs to stay found")
  playOn()
end)

-- A hand laid on the light while it turns to its doors stops it on the way; let go, the light goes on to them.
case("a hand on the turning light", function()
  upTo "semafor"
  zoom "semaforZoom"
  setLights()
  -- On the head's own face, beside the middle lamp of light B.
  local lamp, a, c = position "trafficLightB_2", position "trafficLightA_2", position "trafficLightC_2"
  local beside = { x = lamp.x + 0.3 * (a.x - c.x), y = lamp.y, z = lamp.z + 0.3 * (a.z - c.z) }
  local point, screen = onScreen(beside), game().screen
  swipeScreen(point.x / screen.x, point.y / screen.y, point.x / screen.x, point.y / screen.y, 1)
  expect(current "semaforRotator" < 0.2, "the hand to stop the light on its way")
  waitFor "doorHintOpen1"
  playOn()
end)

-- A wrong code, a wrong pair and a wrong pattern open nothing, and what they guard cannot be reached.
case("wrong answers", function()
  upTo "windowCode"
  zoom "windowZoom"
  turnEach("numbers_List", { 3, 1, 5, 1 })
  wait(0.5)
  expect(not usable "windowClicker", "a wrong code to leave the window locked")
  expectOutOfReach "alien_1"
  upTo "square1Pickup"
  zoom "d1Zoom"
  tap "redGreen_1"
  tap "redGreen_2"
  wait(0.8)
  expectEqual(current "doorSlider2", 0)
  expectOutOfReach "square1Pickup"
  tap "redGreen_1"
  tap "redGreen_2"
  zoom "d2Zoom"
  tap "memory_1"
  tap "memory_2"
  wait(0.8)
  expectEqual(current "doorSlider", 0)
  expectOutOfReach "square2Pickup"
  playOn()
end)
