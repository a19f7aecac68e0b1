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
  waitFor "kupolaDrag_1"
  look "kupolaRot_1"
  shot "rings"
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
  turn("windowDoors_1", 1)
  turn("windowDoors_2", 1)
  take "keyPickup"
end)

visit "keyGateZoom"
quest("staviZvijezduOtvori", function()
  zoom "keyGateZoom"
  use("itemKey", "placeKeyHere")
  waitFor "keyPlaced"
  look "rotPieces_1"
  shot "lock"
  turn("starRotatorEmpty", detent(1))
end)
cat "alien_10"

visit "gateZoom"
quest("rijesiSifru", function()
  zoom "gateZoom"
  slide("sliderDoor", "empSnakeRound_List")
  waitFor "hintDowners"
  look "hint"
  shot "code"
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

-- Cases. The tutorial holds the camera, so most begin after it.

local function afterTutorial()
  upTo "camCat2"
  back()
end

case("the tutorial allows only its next step", function()
  local yaw = game().yaw
  swipeScreen(0.2, 0.2, 0.8, 0.2)
  expectEqual(game().yaw, yaw)
  tap "windowZoom"
  expectEqual(view(), nil)
  zoom "cat1Zoom"
  expect(not shown "NormalMode_Back", "no Back before the cat is taken")
  pinch()
  expectEqual(view(), "camCat1")
end)

case("the tutorial returns until a cat is saved", function()
  reopen()
  expect(inTutorial(), "the tutorial")
  upTo "camWindow"
  reopen()
  expect(not inTutorial(), "no tutorial")
  playOn()
end)

case("Back that closes the professor's last word leaves no Back over the whole model", function()
  upTo "the professor's last word"
  expect(inTutorial(), "the professor's last word")
  press "NormalMode_Back"
  wait(1.5)
  expect(not inTutorial(), "the tutorial to be over")
  expectEqual(view(), nil)
  expect(not shown "NormalMode_Back", "no Back without a close-up")
end)

case("a pinch and the Back key leave a close-up", function()
  afterTutorial()
  for _, leave in ipairs { pinch, backKey } do
    zoom "gateZoom"
    leave()
    expectEqual(view(), nil)
  end
end)

case("nothing behind a puzzle is within reach", function()
  expectOutOfReach { "alien_6", "alien_7", "alien_8", "alien_9", "alien_10", "keyPickup", "post_egypt2" }
end)

case("the star opens only when its split matches the doors, either way up", function()
  upTo "staviZvijezduOtvori"
  use("itemKey", "placeKeyHere")
  waitFor "keyPlaced"
  turn("starRotatorEmpty", detent(2))
  expectEqual(current "blue_1", 0)
  turn("starRotatorEmpty", detent(3))
  waitFor "blue_1"
  expectEqual(parentOf "rotPieces_1", "blue_2")
  take "alien_10"
  tap "turnTorch2"
end)

case("a wrong code opens nothing, and nor does the right one while it is held", function()
  afterTutorial()
  zoom "gateZoom"
  turnEach("codeRotators_List", { 4, 2, 3, 5 })
  expect(not usable "alien_9", "the gate to stay shut")
  turn("codeRotators_4", detent(4))
  take "alien_9"

  zoom "pumpsZoom"
  dragEach("pumps_List", { 1, 2, 0, 4 })
  drag("pumps_4", detent(3), { hold = true })
  wait(1)
  expectEqual(current "pumpsWindow", 0)
  letGo()
  take "alien_7"
end)

case("toys", function()
  afterTutorial()
  tap "turnTorch"
  tap "clickTopDrop"
  waitFor "dropTop"
  tap "fallChair"
  waitFor "fallEmpChair"
  tap "prozorOpen"
  expect(playing "pp2", "the shutters to swing")
  expect(not earned "ANCIENT_ALIENS", "no achievement yet")
  tap "dropHeadClick"
  expect(earned "ANCIENT_ALIENS", "the achievement for the statue's head")
end)

case("every pot breaks, and the fifth is an achievement", function()
  afterTutorial()
  breakEveryPot()
end)
