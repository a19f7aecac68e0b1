-- The street block, in the order of the hints.
setup { followHints = true }

visit "roofAlienZoom"
cat "alien_7"

visit "hidrantZoom"
quest("hidrant", function()
  zoom "hidrantZoom"
  turn("rotatorHidrant", 1)
  waitFor "alienRiserHidrant"
  turn("rotator2Hidrant", detent(5))
  turn("hidrantDoor1", 0.6)
  turn("hidrantDoor2", 0.6)
end)
cat "alien_6"

visit "bankWindowZoom"
quest("safe", function()
  zoom "bankWindowZoom"
  tap "snakeSwapper_1"
  tap "snakeSwapper_2"
  wait(1.2)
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
  turnEach("numbers_List", { 3, 1, 5, 2 })
  drag("windowRiser", 0.6)
end)
cat "alien_1"

visit "ladderAlienZoom"
quest("ladders", function()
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
  tap "trafficLightA_1"
  tap "trafficLightA_3"
  turn("semaforRotator", detent(0))
  tap "trafficLightB_1"
  tap "trafficLightB_2"
  turn("semaforRotator", detent(1))
  tap "trafficLightC_3"
  waitFor "doorHintOpen1"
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
  for _, pair in ipairs { { 1, 6 }, { 2, 5 }, { 3, 4 } } do
    tap("memory_" .. pair[1])
    tap("memory_" .. pair[2])
  end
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

postcard("post_ny3", function()
  zoom "cat1Zoom"
  tap "cunjMover"
  take "post_ny3"
end)
postcard("post_ny1", "cat3Zoom")
postcard("post_ny2", "cat2Zoom")
