-- The Building Site, in the order of its hints.
setup { followHints = true }

-- The maze of the crane's control box, from the battery's start to the lamp: the buttons are up, left, down
-- and right.
local MAZE_WAY = { 3, 2, 3, 4, 3, 2, 2, 2, 1, 4, 1, 1, 2 }
-- The disc's sliders, as a player works them out: the top one parks in the open doorway, the others follow.
local DISC_WAY = {
  { "smallSliders_1", "empPathDoor_4" }, { 1 }, { "smallSliders_2", "empPathDoor_6" }, { 2 },
  { "smallSliders_3", "empPathDoor_5" }, { 0 }, { "smallSliders_1", "empPathDoor_2" }, { 2 },
  { "smallSliders_3", "empPathDoor_3" }, { 0 }, { "smallSliders_3", "empPathDoor_4" }, { 2 },
  { "smallSliders_1", "empPathDoor_5" },
}

local function workDisc(steps)
  for _, step in ipairs(steps) do
    if #step == 1 then
      turn("centerRotator", detent(step[1]))
      wait(0.7)
    else
      slide(step[1], { step[2] })
      wait(0.8)
    end
  end
end

-- Holds a lever at one end until the test holds.
local function holdLever(lever, goal, till)
  drag(lever, goal, { hold = true })
  waitUntil(till, 12)
  letGo()
  wait(0.4)
end

cat("alien_1", "cat1Zoom")
cat("alien_3", "cat3Zoom")

visit "cat2Zoom"
quest("hotDog", function()
  zoom "cat2Zoom"
  look()
  shot "the cart's front: tall and squat bottles in turn"
  solveSwaps "ketchup_List"
  waitFor "alien2Riser"
end)
cat "alien_2"

quest("shovelPickup", function()
  zoom "ShovelZoom"
  take "shovelPickup"
end)
visit "cat4Zoom"
quest("shovelCat", function()
  zoom "cat4Zoom"
  use("itemShovel", "sandMove")
  waitFor "sandMove"
end)
cat "alien_4"

visit "cat5Zoom"
quest("colorsPaint", function()
  zoom "cat5Zoom"
  look()
  shot "the buckets and their marks on the hoarding"
  drag("hookMain_4", 0.32)
  drag("hookMain_3", 1)
  drag("hookMain_1", 0.3)
  drag("hookMain_2", 0.68)
  waitFor "bucketAnim"
end)
cat "alien_5"

visit "cat15Zoom"
quest("triRotators", function()
  zoom "cat15Zoom"
  look()
  shot "the disc, its sliders and the three doorways"
  workDisc(DISC_WAY)
  waitFor "doorLast"
end)
cat "alien_10"

visit "cat13Zoom"
quest("garageOpen", function()
  zoom "cat13Zoom"
  hold "doorBtn_1"
  waitUntil(function() return current "EmptyTruck" > 0 end, 12)
  shot "the garage's door rising while the up button is held"
  letGo()
  waitUntil(function() return view() == "camCat14" end, 4)
  wait(2)
  turn("polugicaProzor", by(3), { till = function() return usable "alien_8" end })
  waitFor "windowTruck"
end)
cat "alien_8"

visit "cat7Zoom"
quest("wrench", function()
  zoom "cat7Zoom"
  tap "yellowHat_1"
  tap "yellowHat_2"
  tap "yellowHat_3"
  waitFor "yellowHat_3"
  take "wrench"
end)
visit "cat8Zoom"
quest("useWrench", function()
  zoom "cat8Zoom"
  use("itemWrench", "useWrench_2")
  waitFor "useWrench_2"
  use("itemWrench", "useWrench_3")
  waitFor "WrenchDoors"
end)
cat "alien_6"

visit "BrickZoom"
quest("keyPickup", function()
  zoom "BrickZoom"
  drag("moveInBrick", 1)
  waitFor "smallKeyDoor"
  take "keyPickup"
end)
visit "cat16Zoom"
quest("useKey", function()
  zoom "cat16Zoom"
  use("itemKey", "placeKeyHere")
  waitFor "keyIsPlacedEmpt"
  turn("keyPlaced", 1)
  waitFor "doorKeyOpen"
end)
cat "alien_9"

quest("magnetPickup", function()
  zoom "cat12Zoom"
  take "magnetPickup"
end)
visit "cat11Zoom"
quest("useMagnet", function()
  zoom "cat11Zoom"
  use("itemMagnet", "palceMagnetHere")
  waitFor "magnetPlaced"
end)
visit "cat10Zoom"
quest({ "turnDizalicaOn", "camCat9" }, function()
  zoom "cat10Zoom"
  look "offlinePuzzle"
  shot "the maze: the battery, its grooves and the ring at their end"
  for i, button in ipairs(MAZE_WAY) do
    tap("klasikButtons_" .. button)
    wait(0.35)
    if i == 3 then shot "the battery three presses along its grooves" end
  end
  waitUntil(function() return view() == "camCat9" end, 4)
end)
quest("useDizalica", function()
  zoom "cat9Zoom"
  waitUntil(function() return visible "onlineGlowers_5" end, 3)
  look "attachMe"
  shot "the crane's hook, and the ring on the skip where it must go"
  holdLever("dizalicaLevers_1", 0, function() return current "crane1" >= 0.99 end)
  holdLever("dizalicaLevers_2", 0, function() return current "craneAnim" >= 0.165 end)
  shot "the boom run out and turned, the magnet over the ring"
  holdLever("dizalicaLevers_3", 1, function() return current "chainRiser_37" > 0.2 end)
end)
cat("alien_7", "magnetCatZoom")

postcard("post_ny4", "cat18Zoom")
postcard("post_ny5", "cat17Zoom")
postcard("post_ny6", "cat19Zoom")

kids {
  alien_1 = "cat1Zoom", alien_2 = "cat2Zoom", alien_3 = "cat3Zoom", alien_4 = "cat4Zoom", alien_5 = "cat6Zoom",
  alien_6 = "cat8Zoom", alien_7 = "magnetCatZoom", alien_8 = "cat14Zoom", alien_9 = "cat16Zoom", alien_10 = "cat15Zoom",
}

-- Cases

case("nothing behind a puzzle is within reach", function()
  expectOutOfReach { "alien_2", "alien_4", "alien_5", "alien_6", "alien_7", "alien_8", "alien_9", "alien_10", "wrench",
                     "keyPickup", "magnetPlaced" }
end)

case("buckets at the wrong marks open nothing, and at the right ones the hatch", function()
  zoom "cat5Zoom"
  drag("hookMain_1", 0.68)
  drag("hookMain_2", 0.3)
  drag("hookMain_4", 0.32)
  drag("hookMain_3", 1)
  wait(1)
  expectEqual(current "bucketAnim", 0)
  expect(not usable "alien_5", "the cat to stay shut in")
  drag("hookMain_1", 0.3)
  drag("hookMain_2", 0.68)
  take "alien_5"
end)

case("a game saved as the wrench turns the first nut lets the doors be opened", function()
  upTo "useWrench"
  zoom "cat8Zoom"
  -- The wrench comes back in the call that starts the nut, which saves the game with the nut at its start.
  use("itemWrench", "useWrench_2")
  expect(current "useWrench_2" < 1, "the nut still turning when the game is saved")
  reopen()
  zoom "cat8Zoom"
  waitFor "useWrench_2"
  use("itemWrench", "useWrench_3")
  take "alien_6"
end)

case("a game saved with a bottle lifted lets the bottles be sorted", function()
  zoom "ShovelZoom"
  take "shovelPickup"
  zoom "cat2Zoom"
  tap "ketchup_1"
  -- A hint that ends with the shovel held hands it back, which saves the game with the bottle still lifted.
  saveByHint()
  expect(not seated "ketchup_List", "the bottle still lifted when the game is saved")
  reopen()
  expect(seated "ketchup_List", "every bottle in a slot")
  zoom "cat2Zoom"
  solveSwaps "ketchup_List"
  take "alien_2"
end)

case("a game saved halfway through the maze lets the battery go on from where it stands", function()
  upTo "useMagnet"
  zoom "cat10Zoom"
  local HALFWAY = 6
  for i = 1, HALFWAY do
    tap("klasikButtons_" .. MAZE_WAY[i])
    wait(0.35)
  end
  -- A hint that ends with the magnet held hands it back, which saves the game with the battery halfway.
  saveByHint()
  reopen()
  expectEqual(nearest("moverBattery", "empHiderPath_List"), 15)
  zoom "cat10Zoom"
  for i = HALFWAY + 1, #MAZE_WAY do
    tap("klasikButtons_" .. MAZE_WAY[i])
    wait(0.35)
  end
  waitUntil(function() return visible "onlineGlowers_5" end, 4)
  playOn()
end)
