-- The Catapult Castle, in the order of its hints.
setup { followHints = true }

local DROPPER_GOALS = { 1, 3, 4, 2, 0, 1 }
-- The buttons by their arrows, and a walk from the pawn's first tile that leaves every other one once.
local DOWN, RIGHT, UP, LEFT = "buttonsForAuto_1", "buttonsForAuto_2", "buttonsForAuto_3", "buttonsForAuto_4"
local WALK = { LEFT, UP, RIGHT, RIGHT, RIGHT, DOWN, LEFT, DOWN, RIGHT, DOWN, LEFT, LEFT, LEFT, UP, RIGHT }
-- From the first tile when that already shows gold, as after a game saved while the pawn left it.
local WALK_FROM_GOLD = { DOWN, DOWN, LEFT, UP, UP, RIGHT, RIGHT, DOWN, DOWN, RIGHT, UP, UP, UP, LEFT, LEFT, LEFT }
-- The tiles raised for C, then those to press to turn C into A, and A into T.
local LETTER_PRESSES = { { 1, 2, 3, 4, 7, 10, 11, 12 }, { 6, 8, 9, 11 }, { 4, 5, 6, 7, 9, 10, 11, 12 } }

local function press(buttons)
  for _, button in ipairs(buttons) do tap(button) end
end

local function pressLetters(tiles)
  for _, tile in ipairs(tiles) do tap("catLetters_" .. tile) end
end

cat("alien_1", "cat1Zoom")

visit "cat15Zoom"
quest("wallRotators", function()
  zoom "cat15Zoom"
  look()
  turn("triRots_1", detent(2))
  turn("triRots_3", detent(2))
  turn("triRots_2", detent(1))
  shot "rotors-set"
  drag("triS1", 1)
  drag("triS2", 1)
end)
cat "alien_7"

quest("axePickup", function()
  zoom "cat11Zoom"
  take "axePickup"
end)
visit "cat13Zoom"
quest("axeLeft", function()
  zoom "cat13Zoom"
  use("itemAxe", "axe2Place")
  waitUntil(function() return holding "itemAxe" end)
end)
visit "cat12Zoom"
quest("axeRight", function()
  zoom "cat12Zoom"
  use("itemAxe", "axe1Place")
  waitFor "doorFall"
end)
cat("alien_6", "cat14Zoom")

visit "cat3Zoom"
quest("swordInStone", function()
  zoom "cat3Zoom"
  drag("swordInStone", 1)
end)
visit "cat2Zoom"
quest("placeSword", function()
  zoom "cat2Zoom"
  look()
  use("itemSword", "placeSwordHere")
  waitFor "empSwordPlaced"
  wait(0.5)
  shot "sword-laid"
  drag("swordPlaced", 1)
end)
cat "alien_2"

visit "cat16Zoom"
quest("shieldSolve", function()
  zoom "cat16Zoom"
  look()
  for _, bolt in ipairs(list "shielder_List") do drag(bolt, 1) end
  waitFor "secretDoor"
  shot "well-open"
  turn("kormilar2", 1)
end)
cat "alien_9"

visit "cat6Zoom"
quest("downSwapper", function()
  zoom "cat6Zoom"
  look()
  solveSwaps "labSwappers_List"
end)
cat "alien_4"

visit "cat17Zoom"
quest("openWindowSolve", function()
  zoom "cat17Zoom"
  drag("leverOpenWindow", 1)
  waitFor "windowRot"
  look()
  shot "grid"
  -- A few steps, to show the tiles left behind turned gold.
  press { table.unpack(WALK, 1, 3) }
  wait(0.5)
  shot "walk"
  press { table.unpack(WALK, 4) }
  waitFor "lift8"
end)
cat "alien_8"

quest("roterPickup", function()
  zoom "cat21Zoom"
  take "roterPickup"
end)
visit "cat20Zoom"
quest("placeUseRotator", function()
  zoom "cat20Zoom"
  use("itemRoter", "placeRoterHere")
  waitFor "empRotPlaced"
  turn("placedRoter", by(3.2), { till = function() return current "loadBar" == 1 end })
  waitFor "riserTower"
end)
postcard("post_germany9", "cat23Zoom")
visit "cat18Zoom"
quest("solvecat", function()
  zoom "cat19Zoom"
  -- The hint spells its three words in turn.
  for i = 1, 4 do
    look("catHint_1", 2)
    shot("hint-" .. i)
  end
  zoom "cat18Zoom"
  for _, tiles in ipairs(LETTER_PRESSES) do
    pressLetters(tiles)
    wait(0.5)
  end
end)
cat "alien_10"

quest("catapultPickup", function()
  zoom "cat10Zoom"
  take "catapultPickup"
end)
quest("towerOpen", function()
  zoom "cat7Zoom"
  drag("slidersKata_1", 1)
  zoom "cat8Zoom"
  drag("slidersKata_2", 1)
  waitFor "cataDoorOpen"
end)
visit "cat9Zoom"
quest("useCatapult", function()
  zoom "cat9Zoom"
  turn("lampRotator", by(4), { till = function() return usable "leverPlaced" end })
  use("itemCatapult", "placeCataHere")
  turn("leverPlaced", 1)
  waitFor "openFive"
end)
cat "alien_5"

visit "cat4Zoom"
quest("solveRoundTower", function()
  zoom "cat4Zoom"
  for k, goal in ipairs(DROPPER_GOALS) do
    turn("rotatorTower", detent(2 * (k - 1)))
    waitFor("autoDroppers", goal / 4)
    -- The first few: the gauge reads another height for each dropper that comes round.
    if k <= 3 then shot("tower-" .. k) end
    drag("empDropr_" .. k, detent(goal))
  end
end)
cat("alien_3", "cat5Zoom")

postcard("post_germany8", "cat22Zoom")
postcard("post_germany7", function()
  zoom "cat24Zoom"
  tap "secretBrick"
  take "post_germany7"
end)

kids { alien_3 = "cat5Zoom", alien_4 = "cat6Zoom" }

case("nothing behind a puzzle is within reach", function()
  for i = 2, 10 do expectOutOfReach("alien_" .. i) end
  expectOutOfReach { "post_germany7", "post_germany9" }
end)

case("a pipe that was saved lifted is back in its slot", function()
  zoom "cat6Zoom"
  tap "labSwappers_1"
  take "catapultPickup"
  reopen()
  zoom "cat6Zoom"
  solveSwaps "labSwappers_List"
  take "alien_4"
end)

case("a game saved while the pawn walks gives the window's buttons back", function()
  zoom "cat17Zoom"
  tap "secretBrick"
  drag("leverOpenWindow", 1)
  waitFor "windowRot"
  hold(LEFT)
  letGo(0)
  hold "post_germany7"
  letGo(0)
  expect(taken "post_germany7", "the postcard to be taken")
  expect(not usable(LEFT) or game().frameTime > 0.03, "the pawn to be still walking")
  reopen()
  zoom "cat17Zoom"
  -- The pawn is back on a tile: the one it left if the game was saved in the move, else the next.
  local _, tile = nearest("sliderMoverAuto", list "empSliderMover_List")
  expectEqual(distance("sliderMoverAuto", tile), 0)
  wait(0.5)
  if tile == "empSliderMover_6" then
    press(current "soloRots_6" == 1 and WALK_FROM_GOLD or WALK)
  else
    expectEqual(tile, "empSliderMover_5")
    press { table.unpack(WALK, 2) }
  end
  waitFor "lift8"
  take "alien_8"
end)

case("a wrong answer opens nothing, and nor does the right one while it is held", function()
  upTo "solvecat"
  zoom "cat18Zoom"
  pressLetters { 5, 11 }
  wait(1)
  expectEqual(current "catCorrect_1", 0)
  pressLetters { 5, 11 }
  pressLetters { 5, 6, 8, 9 }
  waitFor "catCorrect_1"
  pressLetters { 5, 6, 8, 9 }
  upTo "solveRoundTower"
  zoom "cat4Zoom"
  for k, goal in ipairs(DROPPER_GOALS) do
    turn("rotatorTower", detent(2 * (k - 1)))
    drag("empDropr_" .. k, detent(k == 6 and 0 or goal))
  end
  wait(1)
  expect(not usable "alien_3", "the tower to stay down")
  drag("empDropr_6", detent(1), { hold = true })
  wait(1)
  expectEqual(current "riserMeBoy", 0)
  letGo()
  take "alien_3"
end)

case("a tap takes the sword from its stone", function()
  zoom "cat3Zoom"
  tap "swordInStone"
  expect(holding "itemSword", "the sword in the inventory")
end)

case("toys", function()
  for _, toy in ipairs { "clickSphere4", "clickSphere", "clickSphere2", "dropBackClick", "clickSphere3" } do tap(toy) end
  waitFor "droperToper"
  waitFor "droper"
  tap "windowClick"
  expect(playing "w1", "the shutters to swing")
end)

case("every pot breaks, and the fifth is an achievement", function()
  upTo "roterPickup"
  -- The pot on the cat's lift stands in the window, behind the window's own area.
  for i, pot in ipairs(list "pot_List") do
    if pot == "pot_06" then zoom "cat17Zoom" else back() end
    tap(pot)
    expect(not usable(pot), pot .. " to be broken")
    expectEqual(earned "DEMOLISHER", i >= 5)
  end
end)
