-- The Village on the Water, in the order of its hints.
setup { followHints = true }

local SAFE_STOPS, CUBE_CODE, HAND_CODE = { 1, 6, 3, 7 }, { 0, 2, 1, 3 }, { 0, 3, 6 }
-- The safe's lamp that is lit before each stop: the helm's arrow goes to it.
local SAFE_LAMPS = { "emissionGlowers_8", "emissionGlowers_4", "emissionGlowers_6", "emissionGlowers_2" }
local LAMPS = { "farPuzzle_2", "farPuzzle_4", "farPuzzle_5", "farPuzzle_6", "farPuzzle_7" }
-- The studs that each figure passes after the centre.
local FIGURES = { { 6, 9, 8, 5 }, { 4, 7, 8, 5, 2, 3, 6, 5 }, { 4, 1, 2, 5, 8, 9, 6, 3, 2 } }

-- The point of a tower slider's groove at a height in its door's frame.
local function onTowerDoor(slider, height)
  local point = position(slider)
  return { x = point.x, y = position("towerDoor").y + height, z = point.z }
end

local function draw(studs)
  local names = {}
  for i, stud in ipairs(studs) do names[i] = "empStorm_" .. stud end
  waitUntil(function() return usable "stormSlider" end)
  slide("stormSlider", names)
end

local function dialEach(stops)
  for _, stop in ipairs(stops) do
    turn("rotatorWindow", detent(stop))
    wait(0.7)
  end
end

local function openPair(left, right)
  for _, leaf in ipairs { left, right } do
    if usable(leaf) then turn(leaf, 0.55) end
  end
  waitFor(right)
end

local function raiseColumn()
  zoom "downZoom"
  openPair("downDoor1", "downDoor2")
  drag("columnUp", 1)
end

local function openRoof()
  zoom "roofZoom"
  drag("roofDownder", 1)
  waitFor "openRoof_1"
end

local function turnToLamps()
  zoom "roletneZoom"
  openPair("roletneMove_1", "roletneMove_2")
  look("holders_1", 2)
  shot "pattern"
  turn("rotatorHints", detent(0))
end

cat("alien_5", "catDownZoom")

visit "barrelZoom"
quest("solveBarrel", function()
  zoom "barrelZoom"
  turn("barrelRotator", 0.8)
end)
cat "alien_7"

visit "towerZoom"
quest("solveRoletneSliders", function()
  zoom "towerZoom"
  openPair("slidersEndDoor_1", "slidersEndDoor_2")
  wait(0.6)
  shot "tower-sliders"
  slide("towerSliders_1", { onTowerDoor("towerSliders_1", 0.082) })
  slide("towerSliders_2", { onTowerDoor("towerSliders_2", 0.037) })
  waitFor "towerDoor"
  look "windowInside"
  shot "blind"
  drag("windowInside", 0.9)
end)
cat "alien_9"

visit "roundZoom"
quest("solveRoundSafe", function()
  zoom "roundZoom"
  -- Each right stop puts out its lamp and lights the next, so every step is shown before it is turned.
  for i, stop in ipairs(SAFE_STOPS) do
    look(SAFE_LAMPS[i], 1.2)
    shot("safe-lamp" .. i)
    turn("rotatorWindow", detent(stop))
  end
  waitFor "windowOpener"
end)
cat "alien_2"

visit "downZoom"
quest("solveFarawayColumn", function()
  raiseColumn()
  look "hintDoor"
  shot "cubes"
  turnEach("columnCube_List", CUBE_CODE)
  waitFor "hintDoor"
end)
cat "alien_3"

quest("delta1Pickup", function()
  zoom "delta2Zoom"
  take "delta1Pickup"
end)

visit "letter3Zoom"
quest("solveLetters", function()
  zoom "letter3Zoom"
  use("itemDelta1", "deltaDoorClick")
  waitFor "deltaDoor"
end)
cat "alien_4"

visit "roofZoom"
quest("clockPuzzle", function()
  zoom "bell1Zoom"
  look(nil, 2)
  openRoof()
  shot "wind-rose"
  turnEach("arrows_List", HAND_CODE)
  waitFor "catRoofDoor_1"
end)
cat "alien_8"

visit "stormZoom"
quest("leverPickup", function()
  zoom "stormZoom"
  for i, figure in ipairs(FIGURES) do
    waitFor("hints_" .. i, 0)
    look("hints_" .. i)
    shot("figure" .. i)
    draw(figure)
  end
  waitFor "hintDowner"
  take "leverPickup"
end)

visit "leverDownZoom"
quest("placeLever", function()
  zoom "leverDownZoom"
  use("itemLever", "placeLeverHere")
  turn("leverPlaced", 1)
end)
cat "alien_10"

visit "bellTopZoom"
quest("bellSolve", function()
  zoom "bellTopZoom"
  turn("lever2", 0.8)
end)
cat "alien_1"

visit "roletneZoom"
quest("kvadratKrug", function()
  turnToLamps()
  shot "lamps"
  for _, lamp in ipairs(LAMPS) do tap(lamp) end
  waitFor "empKvadratHolder"
end)
cat "alien_6"

postcard("post_greece3", "cat3Zoom")
postcard("post_greece1", function()
  zoom "cat2Zoom"
  tap "secretStone"
  take "post_greece1"
end)
postcard("post_greece2", function()
  zoom "cat1Zoom"
  tap "secretDoor"
  take "post_greece2"
end)

-- Cases

case("nothing behind a puzzle is within reach", function()
  expectOutOfReach { "alien_1", "alien_2", "alien_3", "alien_4", "alien_6", "alien_7", "alien_8", "alien_9", "alien_10",
                     "leverPickup", "post_greece1", "post_greece2", "pot_07", "columnCube_1", "columnCube_4" }
end)

case("lamps that were lit before a restore still count", function()
  turnToLamps()
  for _, lamp in ipairs { "farPuzzle_2", "farPuzzle_4", "farPuzzle_1" } do tap(lamp) end
  zoom "catDownZoom"
  take "alien_5"
  reopen()
  zoom "roletneZoom"
  for _, lamp in ipairs { "farPuzzle_5", "farPuzzle_6", "farPuzzle_7" } do tap(lamp) end
  expect(not usable "alien_6", "one lamp too many to open nothing")
  tap "farPuzzle_1"
  take "alien_6"
end)

case("the pattern's opposite opens too", function()
  turnToLamps()
  for _, lamp in ipairs { "farPuzzle_1", "farPuzzle_3", "farPuzzle_8" } do tap(lamp) end
  take "alien_6"
end)

case("a wrong stop starts the safe again, and right ones outlast a restore", function()
  zoom "roundZoom"
  dialEach { 1, 6, 2, 3, 7 }
  expect(not usable "alien_2", "the safe to stay shut")
  dialEach { 1, 6 }
  zoom "catDownZoom"
  take "alien_5"
  reopen()
  zoom "roundZoom"
  dialEach { 3, 7 }
  take "alien_2"
end)

case("wrong cubes and wrong hands open nothing", function()
  raiseColumn()
  turnEach("columnCube_List", { 0, 2, 1, 1 })
  wait(1)
  expect(not usable "alien_3", "the boathouse's door to stay shut")
  openRoof()
  turnEach("arrows_List", { 0, 3, 5 })
  expectEqual(current "catRoofDoor_1", 0)
end)

case("a shut flap bars its slider, and a slider past its paw opens nothing", function()
  zoom "towerZoom"
  hold "towerSliders_1"
  moveBy(0, 300)
  letGo()
  expect(distance("towerSliders_1", "empLeftSliders_2") < 0.001, "the slider to stop below the flap")
  openPair("slidersEndDoor_1", "slidersEndDoor_2")
  slide("towerSliders_2", "empRightSliders_3")
  slide("towerSliders_1", { onTowerDoor("towerSliders_1", 0.082) })
  expectEqual(current "towerDoor", 0)
end)

case("a wrong stroke is rewound or retraced, and a drawn figure outlasts a restore", function()
  zoom "stormZoom"
  draw { 4, 1, 2, 5 }
  wait(1)
  expectEqual(current "hints_1", 0)
  tap "resetButton"
  draw { 2, 3, 2, 5, 8, 9, 6, 5 }
  waitFor("hints_2", 0)
  zoom "catDownZoom"
  take "alien_5"
  reopen()
  zoom "stormZoom"
  draw(FIGURES[2])
  draw(FIGURES[3])
  take "leverPickup"
end)

case("toys", function()
  for toy, part in pairs { clickDoor = "doorClick1", brownClick = "brownDoor1", downderClick = "downder2" } do
    for _ = 1, 2 do
      tap(toy)
      expect(playing(part), part .. " to move")
      waitFor(part)
    end
  end
  tap "shipKlik"
  waitFor "shipPotop"
  tap "clickBarrel"
  waitFor "empB2"
  zoom "catDownZoom"
  tap "daskica_08"
  waitFor "daskica_08"
  expect(not usable "daskica_08", "the plank to jump only once")
end)

case("every pot breaks, and the fifth is an achievement", function()
  upTo "alien_8"
  tap "pot_07"
  back()
  local broken = 1
  for _, pot in ipairs { "01", "02", "03", "05", "06", "08", "09", "12", "13", "14" } do
    tap("pot_" .. pot)
    broken = broken + 1
    expect(not usable("pot_" .. pot), "pot " .. pot .. " to be broken")
    expectEqual(earned "DEMOLISHER", broken >= 5)
  end
end)
