-- The hub, as a new player meets it: the boot, the tutorial and its cut-scene, the level select, and into the
-- first level.
setup { catLevel = false }
local menu = include "level6/menu"

local SECRET_CODE, ARROW_TARGETS = { 3, 1, 5, 2 }, { 1, 6 }
local VETERAN = { finishedTutorial = true, levelSelectIntro = true, levels = { { id = 8, cats = 10, postcards = { 1, 3 } } } }

local function awaitHub()
  waitUntil(function() return game().levelId == 6 end)
  wait(2)
end

local function awaitMenu()
  awaitHub()
  waitUntil(function() return view() == "camMenu" end)
  wait(1.5)
end

once("the professor's welcome", function()
  awaitHub()
  tapScreen(0.5, 0.2)
end)

once("the lever", function()
  zoom "sideZoom"
  drag("leverMover", 1)
end)

once("the battery", function()
  take "batteryPickup"
  zoom "placeBatteryZoom"
  use("itemBattery", "batteryPutHere")
end)

once("the cut-scene", function() waitUntil(function() return current "playButton" == 1 and shown "TutorialTextBack" end, 30) end)

once("the professor's plea", function()
  wait(1.5)
  tapScreen(0.5, 0.1)
  wait(1.5)
  tapScreen(0.5, 0.1)
  waitUntil(function() return usable "playZoom" end)
end)

once("the level select", function()
  tap "playZoom"
  wait(6)
end)

once("the first level", function()
  press "LevelListGroup1_Level1"
  waitUntil(function() return game().levelId == 8 end)
end)

once("every screen of the menu", menu.tour)

case("the back key that leaves a close-up does not offer to quit as well", function()
  upTo "the battery"
  take "batteryPickup"
  wait(1)
  backKey(1)
  expect(view() ~= "camSide" and not shown "ExitGamePopup", "the whole machine")
end)

case("the back key does not leave the lever's view before the battery is taken", function()
  upTo "the battery"
  backKey()
  wait(1)
  expectEqual(view(), "camSide")
  press "NoExitButton"
  upTo "the level select"
end)

case("the machine's button does not undo the closing texts", function()
  upTo "the professor's plea"
  wait(1.5)
  local button = onScreen "machineButton"
  tapScreen(button.x / 720, button.y / 1280)
  wait(1.5)
  tapScreen(0.5, 0.1)
  waitUntil(function() return usable "playZoom" end)
end)

case("the tap that closes the professor's last words does not fly on into the machine", function()
  upTo "the professor's plea"
  wait(1.5)
  tapScreen(0.5, 0.1)
  wait(1.5)
  local dials = onScreen "secret1Zoom"
  tapScreen(dials.x / 720, dials.y / 1280)
  wait(2)
  expectEqual(view(), "camMenu")
  expect(usable "playZoom", "the play button")
end)

case("a later start shows the running machine, and a cat for each pack that was played", function()
  awaitMenu()
  for number, isBack in ipairs { true, false, false, false, false, false, true, true, true } do
    expectEqual(visible("alien_" .. number), isBack)
  end
end, { save = VETERAN })

case("the postcard board opens only a pack with postcards", function()
  awaitMenu()
  tap "plocaZoom"
  wait(2)
  expect(visible "post_egypt3" and not visible "post_egypt2", "the found postcards alone")
  tap "postClick2"
  wait(0.5)
  expect(not shown "PostcardBack", "nothing to open for Greece")
  tap "postClick1"
  wait(1)
  shot "postcards"
  expect(shown "PostcardBack", "Egypt's postcards")
  tapScreen(0.5, 0.5)
  wait(0.5)
  expect(not shown "PostcardBack", "a tap to close them")
  press "NormalMode_Back"
  waitUntil(function() return view() == "camMenu" end)
end, { save = VETERAN })

-- The dials read the code of the window in the street corner, and the first arrow is set beside them.
local function setSecretDials()
  tap "secret2Zoom"
  wait(2)
  for i, digit in ipairs(SECRET_CODE) do turn("machineNumbersMain_" .. i, detent(10 - digit)) end
  turn("empAro1", detent(ARROW_TARGETS[1]))
  tap "machineButton"
  wait(1.5)
end

local function setSecondArrow()
  press "NormalMode_Back"
  wait(2)
  tap "secret3Zoom"
  wait(2)
  turn("empAro2", detent(ARROW_TARGETS[2]))
  tap "machineButton"
  wait(2)
end

case("the secret code needs the dials and both arrows, and lights the secret button", function()
  awaitMenu()
  setSecretDials()
  expectEqual(view(), "camSecret2")

  setSecondArrow()
  shot "secret"
  expect(view() == "camMenu" and visible "playButtonOrange", "the secret button")

  tap "secret1Zoom"
  wait(2)
  tap "machineButton"
  wait(2)
  expect(not visible "playButtonOrange", "a second press to bring the plain button back")
end, { save = VETERAN })

case("the secret button leads into the secret yard, and the yard's menu back to the hub", function()
  awaitMenu()
  setSecretDials()
  setSecondArrow()
  tap "playZoom"
  waitUntil(function() return game().levelId == 102 and game().acceptsInput end, 20)
  wait(1)
  shot "the secret yard"
  expectEqual(game().scene, "Level102")

  menu.leaveLevel()
  expectEqual(game().scene, "Level6")
end, { save = VETERAN })
