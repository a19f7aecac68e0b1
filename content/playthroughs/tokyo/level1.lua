-- The corner shop, in the order of the hints.
setup { followHints = true }

-- The buttons that the clue shows lit; their complement would open the door as well.
local DOOR_PATTERN = { 1, 4, 6, 7, 10, 13, 15, 16 }
local TUBES = { "snake1Clicker", "snake2Clicker", "snake3Clicker" }
local FIRST_PATH = { "empSnake_03", "empSnake_02", "empSnake_04", "empSnake_05", "empSnake_06", "empSnake_07",
                     "empSnake_08", "empSnake_09", "empSnake_10", "empSnake_11", "empSnake_12", "empSnake_13",
                     "empSnake_23", "empSnake_24" }
local SECOND_PATH = { "empSnake_23", "empSnake_14", "empSnake_15", "empSnake_16", "empSnake_17", "empSnake_18",
                      "empSnake_19", "empSnake_20", "empSnake_21", "empSnake_22" }
-- The trash dial's twentieth 10 is 0.5, where it gives up the key.
local TRASH_KEY_DETENT = 10

local function button(number) return ("doorBtn_%02d"):format(number) end

local function pressPattern(numbers)
  for _, number in ipairs(numbers) do tap(button(number)) end
end

-- Each pipe's band at the front, in line with the bands on the fixed ends; any one detent for all five would do.
local function lineUpPipes()
  for i = 1, 4 do
    turn("rotatorPipe_" .. i, detent(0))
    if i == 3 then
      wait(0.3)
      shot "three pipes turned with their bands in line with the fixed ends, two still to turn"
    end
  end
  -- The row opens as the last pipe is let go, so it is pictured while held.
  turn("rotatorPipe_5", detent(0), { hold = true })
  wait(0.3)
  shot "all five bands in one line from end to end"
  -- A turn in several strokes may end with the finger already up, and the row open.
  if usable "rotatorPipe_5" then letGo() end
end

local function bringSliderOut()
  if usable "snake1Clicker" then solveSwaps(TUBES) end
  waitFor "doorSlider1"
  waitFor "snakeSlider"
end

visit "downAlienFreeZoom"
cat "alien_10"
once("the taxi", function()
  back()
  for _, plank in ipairs { "daskica_01", "daskica_02", "daskica_03" } do tap(plank) end
  waitUntil(function() return not visible "taxiCar" and current "taxiCar" == 1 end, 9)
  expect(earned "CALL_THE_CAB", "the taxi's achievement")
end)
visit "alienDownZoom"
cat "alien_1"

once("the blocks", function()
  back()
  for i = 1, 5 do tap("pauza_" .. i) end
end)

visit "kuglaZoom"
visit "puzzle1Zoom"
quest("farawayPuzzle", function()
  -- The lattice window beside the round lantern round the west corner shows the buttons to light.
  zoom "kuglaZoom"
  look()
  shot "the lattice window's sixteen panes, lit where the buttons go on"
  zoom "puzzle1Zoom"
  pressPattern { table.unpack(DOOR_PATTERN, 1, 4) }
  wait(0.4)
  shot "the top two rows lit as the window shows them, the bottom two still dark"
  pressPattern { table.unpack(DOOR_PATTERN, 5) }
  waitFor "smallDoor1"
end)
cat "alien_2"

-- Lifts a tile that is off its place and trades it with the tile on that place, for the pictures.
local function pictureOneSwap(pieces)
  swapOne(pieces, { lifted = "a tapped tile lifts out of its bed", trading = "the two tapped tiles trade places" })
end

visit "chimneyZoom"
quest("swapperPuzzle", function()
  zoom "chimneyZoom"
  look()
  shot "the chimney's tiles over the plaque of the whole picture"
  pictureOneSwap "puzzleSwapperChimney_List"
  solveSwaps "puzzleSwapperChimney_List"
  waitFor "empSwappersMover"
end)
cat "alien_9"

visit "safeKeyZoom"
quest("justSlideDown", function()
  zoom "safeKeyZoom"
  drag("keySlider", 0.8)
  waitFor "keySlider"
end)
cat "alien_6"

visit "swapperZoom"
quest("garageDoor", function()
  zoom "swapperZoom"
  solveSwaps "storeSwapper_List"
  waitUntil(function() return usable "doorDownClicker" end)
  wait(0.3)
  drag("doorDownHolder", 0.3, { hold = true })
  wait(0.3)
  shot "the shutter drawn up part way by its first tile, the cat showing under it"
  letGo()
  drag("doorDownHolder", 0.6)
end)
cat "alien_4"

visit "trashZoom"
quest("trashKeyPlckup", function()
  zoom "trashZoom"
  turn("rotatorTrash", detent(TRASH_KEY_DETENT))
  waitUntil(function() return usable "trashKeyPlckup" and not playing "rotatorTrash" end)
  take "trashKeyPlckup"
end)
quest("useTrashKey", function()
  zoom "kuglaZoom"
  use("itemTrashKey", "placeKugla")
  waitFor "trashDoor4"
end)
cat "alien_3"

visit "door2Zoom"
quest("doorSimple", function()
  zoom "door2Zoom"
  drag("doorSlider", 1)
  waitUntil(function() return usable "doorSliderTerrace" and not playing "doorSliderTerrace" end)
  drag("doorSliderTerrace", 0.7)
end)
cat "alien_7"

visit "pipesZoom"
quest("pipesPuzzle", function()
  zoom "pipesZoom"
  look()
  shot "five pipes between two banded fixed ends"
  lineUpPipes()
  waitFor "klimaDoor1"
end)
cat("alien_8", "pipes2Zoom")

visit "snake1Zoom"
quest("terasaKeyPickup", function()
  zoom "snake1Zoom"
  look()
  shot "three grooved tiles beside the turntable, over the plaque of their grooves joined"
  pictureOneSwap(TUBES)
  solveSwaps(TUBES)
  shot "the grooves joined into one path from the hatch to the turntable's slot"
  waitUntil(function() return playing "doorSlider1" end)
  wait(0.4)
  shot "the hatch on the first tile opening"
  waitUntil(function() return playing "snakeSlider" end)
  wait(0.3)
  shot "a knob rising out of the hole under the hatch"
  waitFor "snakeSlider"
  wait(0.2)
  shot "the knob out of the hatch at the start of the joined path"
  slide("snakeSlider", FIRST_PATH)
  waitFor "autoRotator"
  shot "the turntable turned half round, the knob facing the fixed tubes"
  slide("snakeSlider", SECOND_PATH)
  waitFor "keyDoor2"
  take "terasaKeyPickup"
end)
visit "windowLockZoom"
quest("useKey", function()
  zoom "windowLockZoom"
  use("itemTerasaKey", "placeKey")
  waitFor "empBalkonKey"
  turn("balkonKeyPlaced", 1)
  waitUntil(function() return view() == "camWindowBig" end)
  drag("doorSliderBalcony", 0.7)
end)
cat "alien_5"

postcard("post_tokyo1", function()
  zoom "cat3Zoom"
  tap "secretDoor"
  take "post_tokyo1"
end)
postcard("post_tokyo2", "cat1Zoom")
postcard("post_tokyo3", "cat2Zoom")
once("the pots", function()
  back()
  breakEveryPot()
end)

-- Kids mode keeps the balcony's view shut, and the lock's view shows the cat behind the open door.
kids { alien_5 = "windowLockZoom" }

-- Cases

local function takeTrashKey()
  zoom "trashZoom"
  turn("rotatorTrash", detent(TRASH_KEY_DETENT))
  waitUntil(function() return usable "trashKeyPlckup" and not playing "rotatorTrash" end)
  take "trashKeyPlckup"
end

case("nothing behind a puzzle is within reach", function()
  expectOutOfReach { "alien_2", "alien_3", "alien_4", "alien_5", "alien_6", "alien_7", "alien_8", "alien_9",
                     "trashKeyPlckup", "terasaKeyPickup", "post_tokyo1" }
end)

case("a wrong pattern opens nothing, and the right one does", function()
  zoom "puzzle1Zoom"
  pressPattern { 1, 4, 6, 7, 10, 13, 15, 14 }
  wait(1)
  expectEqual(current "smallDoor1", 0)
  expect(not usable "alien_2", "the small door to stay shut")
  tap(button(14))
  tap(button(16))
  waitFor "smallDoor1"
  take "alien_2"
end)

-- A button restored lit counts as lit: the rest of the pattern opens the door.
case("a game saved with half the buttons lit opens with the other half", function()
  zoom "puzzle1Zoom"
  pressPattern { 1, 4, 6, 7 }
  wait(1)
  zoom "downAlienFreeZoom"
  take "alien_10"
  reopen()
  zoom "puzzle1Zoom"
  pressPattern { 10, 13, 15, 16 }
  waitFor "smallDoor1"
  take "alien_2"
end)

-- A piece saved lifted is put back on a slot, and each board can still be sorted.
for _, board in ipairs {
  { pieces = "puzzleSwapperChimney_List", area = "chimneyZoom", opens = "empSwappersMover" },
  { pieces = "storeSwapper_List", area = "swapperZoom", opens = "doorDownClicker", usable = true },
  { pieces = TUBES, area = "snake1Zoom", opens = "doorSlider1" },
} do
  case("a game saved with a piece lifted on " .. board.area .. " lets its board be sorted", function()
    takeTrashKey()
    zoom(board.area)
    tap(list(board.pieces)[1])
    saveByHint()
    expect(not seated(board.pieces), "the piece still lifted when the game is saved")
    reopen()
    expect(seated(board.pieces), "every piece in a slot")
    zoom(board.area)
    solveSwaps(board.pieces)
    if board.usable then waitUntil(function() return usable(board.opens) end) else waitFor(board.opens) end
  end)
end

-- The slider saved on the first path is drawn and stands on its point, and both paths can be finished.
case("a game saved with the tube slider on its first path", function()
  upTo "terasaKeyPickup"
  zoom "snake1Zoom"
  bringSliderOut()
  slide("snakeSlider", { "empSnake_03", "empSnake_02", "empSnake_04", "empSnake_05" })
  zoom "cat1Zoom"
  take "post_tokyo2"
  reopen()
  -- The driver touches only what is drawn, so the slide shows that the slider came back drawn.
  zoom "snake1Zoom"
  slide("snakeSlider", { table.unpack(FIRST_PATH, 4) })
  waitFor "autoRotator"
  slide("snakeSlider", SECOND_PATH)
  waitFor "keyDoor2"
  take "terasaKeyPickup"
end)

-- Saved on the turntable, the slider comes back on the end of the first path and runs the second.
case("a game saved with the tube slider on the turntable", function()
  upTo "terasaKeyPickup"
  zoom "snake1Zoom"
  bringSliderOut()
  slide("snakeSlider", FIRST_PATH)
  waitFor "autoRotator"
  zoom "cat1Zoom"
  take "post_tokyo2"
  reopen()
  expect(distance("snakeSlider", "empSnake_24") < 0.0025, "the slider on the turntable's point")
  zoom "snake2Zoom"
  slide("snakeSlider", SECOND_PATH)
  waitFor "keyDoor2"
  take "terasaKeyPickup"
end)
