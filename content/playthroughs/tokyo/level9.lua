-- The Drone Tower, in the order of its hints.
setup { followHints = true }

-- The keys of 1 2 0 7: 1 to 9, then 0.
local DOOR_KEYS = { 1, 2, 10, 7 }
local function typeCode(keys)
  for _, key in ipairs(keys) do tap(("numberpad_%02d"):format(key)) end
end

-- The window's dials turn together unless locked: each is set alone while the other two are locked.
local function setWindowDials()
  local locks = { false, false, false }
  local function lockOnly(free)
    for dial = 1, 3 do
      local wanted = dial ~= free
      if locks[dial] ~= wanted then
        tap("buttonsWindow_" .. dial)
        locks[dial] = wanted
      end
    end
  end
  for dial = 1, 3 do
    lockOnly(dial)
    turn("windowRotators_" .. dial, detent(0))
    if dial == 2 then shot "two of the window's dials on their mark" end
  end
end

-- From step 5 on each face, the arrows step the slider of the face in front.
local CRATE_CODE = { 8, 3, 9, 1 }
local function setCrate()
  for face = 1, 4 do
    turn("boxRotator", detent(face - 1))
    local steps = CRATE_CODE[face] - 5
    for _ = 1, math.abs(steps) do tap(steps > 0 and "btnArrow_2" or "btnArrow_1") end
    if face == 1 then shot "the star face's slider at the height the board draws under the star" end
    if face == 2 then shot "two of the crate's sliders set" end
  end
end

local function raiseArrows()
  drag("crateLever", 1)
  waitFor "empBtnMover_1"
end

-- Pipe pieces 1 and 4 are alike, and so are 2 and 6, so a trade between them shows nothing.
local ALIKE_PIPES = { [1] = 4, [4] = 1, [2] = 6, [6] = 2 }

local function openPipePanel()
  tap "pipeBUtton_1"
  tap "pipeBUtton_2"
  waitFor "doorPipes_1"
  waitFor "doorPipes_2"
end

-- The card is held by its click area and drawn along the groove to its end.
local function slideCard(picture)
  hold "cardMover"
  moveTo("cardPath_2", 1)
  if picture then shot "the card drawn along the groove to its end" end
  letGo()
end

local function cardIntoSlot()
  use("itemCard", "placeCard")
  waitFor "cardPlaced"
end

cat("alien_1", "cat1Zoom")

visit "windowZoom"
quest("triRotatorsTop", function()
  zoom "windowZoom"
  setWindowDials()
  waitFor "windowPuzzle"
end)
cat "alien_10"

visit "pipesZoom"
quest("pipesSolve", function()
  zoom "pipesZoom"
  openPipePanel()
  shot "the panel open on six pieces of pipe, each in a pale bed"
  swapOne("pipeSwaps_List", { alike = ALIKE_PIPES, lifted = "a tapped piece of pipe lifts out of its bed",
                              trading = "the two tapped pieces trade beds" })
  solveSwaps "pipeSwaps_List"
  shot "the pipes joined from the inlet, round the panel and back to the drain"
  waitFor "windowCat"
end)
cat "alien_4"

visit "hintNeonZoom"
visit "numbersZoom"
quest("codePuzzle", function()
  zoom "hintNeonZoom"
  look "code_1"
  zoom "numbersZoom"
  typeCode(DOOR_KEYS)
  waitFor "door1"
end)
cat "alien_2"

visit "commercialZoom"
quest("topRotation", function()
  zoom "commercialZoom"
  turnEach("commercialRotators_List", { 0, 0, 0 })
  shot "the billboard's three stars under their pointers"
  wait(0.6)
  shot "the view flies from the billboard down to the starred hatch before it, which opens"
  waitFor "topDoors_1"
end)
cat "alien_9"

visit "bigZoom"
quest("createCat", function()
  zoom "bigZoom"
  drag("doorMover", 1)
  waitFor "doorDevice"
  shot "the knob slid along its groove lowers the stall's front, and its three buttons wake"
  hold "interiorButton_1"
  wait(1.7)
  shot "the up button held in lifts the lid that wears its arrow"
  letGo()
  hold "interiorButton_3"
  wait(1.7)
  shot "the down button held in lowers the plate that wears its arrow"
  letGo()
  waitFor "deviceTop"
  waitFor "deviceDown"
  waitUntil(function() return usable "chargeButton" end, 3)
  hold "chargeButton"
  wait(1.2)
  shot "the bolt button held in fills the gauge on the tray that wears the bolt"
  wait(1.8)
  letGo()
  wait(0.8)
  shot "charged, the stall draws the orange tray in between lid and plate"
  waitUntil(function() return visible "alien_7" end, 6)
  wait(0.4)
  shot "lid and plate shut on the tray, and open on a cat in a puff of steam"
end)
cat "alien_7"

visit "trashZoom"
quest("batteryPickup", function()
  zoom "trashZoom"
  tap "trashButton"
  waitFor "batteryDoors_1"
  take "batteryPickup"
end)
visit "batteryDoorZoom"
quest("placeBattery", function()
  zoom "batteryDoorZoom"
  use("itemBattery", "placeBatHere")
  waitFor "batteryDoor"
end)
cat "alien_8"

visit "laserZoom"
quest("removeLasers", function()
  zoom "laserZoom"
  hold "laserButton"
  wait(5)
  letGo()
  waitFor "laserBeams"
end)
cat "alien_5"

quest("cardDron", function()
  zoom "dronZoom"
  take "cardDron"
end)
visit "cardZoom"
quest("cardDroneUse", function()
  zoom "cardZoom"
  cardIntoSlot()
  shot "the drone's card stands in the slot across the dial"
  turn("cardRotator", detent(1))
  shot "a quarter turn of the dial lays the card along the groove"
  slideCard(true)
  waitFor "cardDoor"
  shot "the card drawn to the groove's end opens the little door on a cat"
end)
cat "alien_6"

visit "catBoxZoom"
quest("boxOpen", function()
  zoom "catBoxZoom"
  raiseArrows()
  shot "the lever raised, two arrows rise out of the box beside the crate's slider"
  setCrate()
  waitFor "catBoxLid"
end)
cat "alien_3"

postcard("post_tokyo4", function()
  zoom "cat3Zoom"
  tap "secretButton"
  waitFor "secretDoor"
  shot "the button by the drain pipe opens the hatch under the eave on a postcard"
  take "post_tokyo4"
end)
postcard("post_tokyo5", function()
  zoom "cat2Zoom"
  shot "a postcard dropped behind the vending machine"
  take "post_tokyo5"
end)
postcard("post_tokyo6", function()
  zoom "cat4Zoom"
  shot "a postcard left on a balcony of the tower"
  take "post_tokyo6"
end)
once("toys and pots", function()
  back()
  for _, plank in ipairs(list "daskica_List") do tap(plank) end
  tap "doorClick"
  back()
  breakEveryPot()
end)

kids {}

-- Cases

case("nothing behind a puzzle is within reach", function()
  expectOutOfReach { "alien_2", "alien_3", "alien_4", "alien_5", "alien_6", "alien_7", "alien_8", "alien_9", "alien_10",
                     "batteryPickup", "post_tokyo4" }
end)

case("a wrong code flashes the lamps and opens nothing", function()
  upTo "codePuzzle"
  zoom "numbersZoom"
  typeCode { 1, 2, 10, 8 }
  expect(visible "wrongNumbers_1", "the warning lamps lit")
  wait(1.5)
  expect(not visible "wrongNumbers_1", "the warning lamps out again")
  expectEqual(current "door1", 0)
  expect(not usable "alien_2", "the door to stay shut")
  typeCode(DOOR_KEYS)
  waitFor "door1"
  take "alien_2"
end)

case("a number half typed after the last take can be finished after a restore", function()
  upTo "codePuzzle"
  zoom "numbersZoom"
  typeCode { DOOR_KEYS[1], DOOR_KEYS[2] }
  reopen()
  zoom "numbersZoom"
  expect(visible "letter1_04" and visible "letter2_02", "the two digits typed still on the display")
  typeCode { DOOR_KEYS[3], DOOR_KEYS[4] }
  waitFor "door1"
  take "alien_2"
end)

case("a whole number typed after the last take leaves the keypad empty after a restore", function()
  upTo "codePuzzle"
  zoom "numbersZoom"
  typeCode { 1, 1, 1, 1 }
  wait(1.5)
  reopen()
  zoom "numbersZoom"
  expectBlankDisplay "letter%d_%02d"
  typeCode(DOOR_KEYS)
  waitFor "door1"
  take "alien_2"
end)

case("a lock pressed after the last take shows on its button after a restore", function()
  upTo "triRotatorsTop"
  zoom "windowZoom"
  tap "buttonsWindow_2"
  waitFor "buttonsWindow_2"
  reopen()
  expectEqual(current "buttonsWindow_2", 1)
  expectEqual(current "windowBlocks_2", 1)
  zoom "windowZoom"
  tap "buttonsWindow_2"
  setWindowDials()
  waitFor "windowPuzzle"
  take "alien_10"
end)

case("a game saved with a pipe lifted lets the pipes be sorted", function()
  upTo "pipesSolve"
  -- The battery in hand, so that a hint has something to give back, which saves the game.
  zoom "trashZoom"
  tap "trashButton"
  waitFor "batteryDoors_1"
  take "batteryPickup"
  zoom "pipesZoom"
  openPipePanel()
  tap "pipeSwaps_1"
  saveByHint()
  expect(not seated "pipeSwaps_List", "the pipe still lifted when the game is saved")
  reopen()
  expect(seated "pipeSwaps_List", "every pipe in a slot")
  zoom "pipesZoom"
  solveSwaps "pipeSwaps_List"
  waitFor "windowCat"
  take "alien_4"
end)

case("the card's dial held past its quarter turn stays free to turn", function()
  upTo "cardDroneUse"
  zoom "cardZoom"
  cardIntoSlot()
  -- Past the quarter turn without letting go, to rest on the half turn, which holds the card.
  turn("cardRotator", 0.45, { hold = true })
  letGo()
  wait(1)
  expect(usable "cardRotator", "the dial still free")
  expect(not usable "cardMover", "the card still held by the half turn")
  turn("cardRotator", detent(1))
  slideCard()
  waitFor "cardDoor"
  take "alien_6"
end)

case("the crate's sliders keep their steps across a restore", function()
  upTo "boxOpen"
  zoom "catBoxZoom"
  raiseArrows()
  tap "btnArrow_2"
  tap "btnArrow_2"
  -- The lever was raised after the last take, and comes back down; the steps do not.
  reopen()
  zoom "catBoxZoom"
  raiseArrows()
  waitUntil(function() return math.abs(current "crateSliders_1" - 0.7) < 0.01 end, 2)
  tap "btnArrow_2"
  for face = 2, 4 do
    turn("boxRotator", detent(face - 1))
    local steps = CRATE_CODE[face] - 5
    for _ = 1, math.abs(steps) do tap(steps > 0 and "btnArrow_2" or "btnArrow_1") end
  end
  waitFor "catBoxLid"
  take "alien_3"
end)
