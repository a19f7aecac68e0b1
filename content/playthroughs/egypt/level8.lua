-- The Domed House, as a new player meets it: the tutorial first, then the rest in the order of the hints.
setup { followHints = true }

local DIAL_CODE, PUMP_CODE = { 4, 2, 3, 4 }, { 1, 2, 0, 3 }

cat("alien_1", "cat1Zoom")

visit "windowZoom"
quest("zmijica", function()
  zoom "windowZoom"
  slide("snakeSlider", "empSnake_3")
  turn("snakeRotator", detent(1))
  slide("snakeSlider", "empSnake_5")
end)
cat "alien_6"

visit "kupolaZoom"
quest("rotatorKriz", function()
  zoom "kupolaZoom"
  drag("leverKupola", 1)
  local first = detent(detentOf "kupolaRot_1")
  turn("kupolaRot_2", first)
  turn("kupolaRot_3", first)
end)
cat "alien_8"

once("the professor's last word", function()
  if inTutorial() then tapScreen(0.5, 0.2) end
  expect(not inTutorial(), "the tutorial to be over")
end)

for i = 2, 5 do cat("alien_" .. i, "cat" .. i .. "Zoom") end

visit "windowKeyZoom"
quest("keyPickup", function()
  zoom "windowKeyZoom"
  turn("windowDoors_1", 0.5)
  turn("windowDoors_2", 0.5)
  take "keyPickup"
end)

visit "keyGateZoom"
quest("staviZvijezduOtvori", function()
  zoom "keyGateZoom"
  use("itemKey", "placeKeyHere")
  waitFor "keyPlaced"
  turn("starRotatorEmpty", detent(1))
end)
cat "alien_10"

visit "gateZoom"
quest("rijesiSifru", function()
  zoom "gateZoom"
  slide("sliderDoor", "empSnakeRound_List")
  look "hint"
  turnEach("codeRotators_List", DIAL_CODE)
end)
cat "alien_9"

visit "pumpsZoom"
quest("ljestveSlider", function()
  zoom "grafZoom"
  look()
  zoom "pumpsZoom"
  dragEach("pumps_List", PUMP_CODE)
end)
cat "alien_7"

postcard("post_egypt1", "cat7Zoom")
postcard("post_egypt3", "cat6Zoom")
postcard("post_egypt2", function()
  zoom "cat8Zoom"
  tap "stoneMove"
  take "post_egypt2"
end)
