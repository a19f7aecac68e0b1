-- The Old Windmill, in the order of its hints.
setup { followHints = true }

local FIRST_ORDER, SECOND_ORDER = { 4, 3, 2, 1 }, { 2, 1, 4, 3 }
local CELLAR_POINTS, KUPOLA_CODE = { 5, 10, 11, 8 }, { 0, 6, 4, 2 }

local function holdTop(button, seconds)
  hold("buttonstTop_" .. button)
  wait(seconds or 1.15)
  letGo(0.3)
end

local function holdInOrder(order, label)
  look("hintRotator", 1.5)
  if label then shot(label) end
  for _, button in ipairs(order) do holdTop(button) end
end

local function lineUpCapstan()
  zoom "shipCat2Zoom"
  local first = detent(detentOf "rotatorsTop_1")
  for i = 2, 5 do
    if current "jedro" == 0 then turn("rotatorsTop_" .. i, first) end
  end
  waitFor "jedro"
end

local function slideLetters(points) solveSliding("letters_List", "empSlider_List", gridLinks(4, 4), points) end

cat("alien_1", "cat1Zoom")
cat("alien_5", "shipCatZoom")

visit "buttonsZoom"
quest("buttonsStrelice", function()
  zoom "buttonsZoom"
  for _, button in ipairs { 1, 2, 4 } do
    tap("buttonsSmjer_" .. button)
    wait(0.6)
  end
  waitFor "catLift"
end)
cat "alien_2"

visit "signZoom"
quest("starPickup", function()
  zoom "signZoom"
  drag "risersSign_1"
  drag "risersSign_2"
  waitFor "dropper"
  take "starPickup"
end)

visit "starZoom"
quest("solveStarItem", function()
  zoom "starZoom"
  use("itemStar", "placeStarHere")
  waitFor "empGoInStar"
  look("starButton", 1.5)
  tap "starButton"
  waitFor "elevatorBottom"
end)
cat "alien_4"

visit "windowZoom"
quest("slikicaSloziHarfa", function()
  zoom "windowZoom"
  solveSliding("sliders_List", "empMovers_List", gridLinks(2, 3), { 1, 2, 3, 4 })
  waitFor "windowDowner"
end)
cat "alien_3"

visit "topZoom"
quest("brodOpen", function()
  zoom "topZoom"
  look("hintRotator", 1.5)
  hold("buttonstTop_" .. FIRST_ORDER[1])
  wait(0.5)
  shot "a held button fills its gauge"
  wait(0.65)
  letGo(0.3)
  for i = 2, 4 do holdTop(FIRST_ORDER[i]) end
  waitFor "hintRotator"
  holdInOrder(SECOND_ORDER, "the plaque turned over")
  waitFor "empShipMover"
end)

visit "rotatorShipZoom"
quest("mackaBrod", function()
  zoom "rotatorShipZoom"
  look("topWheel", 1)
  turn("topWheel", 0.9)
  waitFor "kanticaUp"
end)
cat "alien_6"

visit "podrumZoom"
quest("slidersPuzzleFloor", function()
  lineUpCapstan()
  look("jedro", 3)
  zoom "podrumZoom"
  slideLetters(CELLAR_POINTS)
  waitFor "riserFront"
end)
cat "alien_7"

visit "aitem4Zoom"
quest("lovorPickup", function()
  zoom "aitem4Zoom"
  turn("barrelRotator", 0.6)
  waitFor "barrelRiser"
  take "lovorPickup"
end)
quest("harfaPickup", function()
  zoom "aitem2Zoom"
  take "harfaPickup"
end)

visit "bigDoorZoom"
quest("doorHarfaLovor", function()
  zoom "bigDoorZoom"
  use("itemHarfCombined", "placeHarfaEnd")
  use("itemLovorCombined", "placeLovorEnd")
  waitFor "doorsItems_1"
end)
cat "alien_8"

visit "kupolaZoom"
quest("topSolve", function()
  zoom "kupolaZoom"
  tap "Sphere"
  waitFor "kupolaUpers_1"
  shot "rings"
  for i, ring in ipairs(list "kruznicaRotator_List") do
    if not finished "topSolve" then turn(ring, detent(KUPOLA_CODE[i]), { till = function() return finished "topSolve" end }) end
  end
  waitFor "windsRiser"
end)
cat("alien_9", "wheelInsideZoom")

visit "wheelInside2Zoom"
quest("solveCatTop", function()
  zoom "wheelInside2Zoom"
  drag "vrataLevers"
  waitFor "woodLeft1"
end)
cat "alien_10"

postcard("post_greece4", "cat4Zoom")
postcard("post_greece5", "cat3Zoom")
postcard("post_greece6", "cat2Zoom")

case("nothing behind a puzzle is within reach", function()
  for _, cat in ipairs { 2, 3, 4, 6, 7, 8, 9, 10 } do expectOutOfReach("alien_" .. cat) end
  expectOutOfReach { "starPickup", "lovorPickup", "post_greece4" }
end)

case("three lamps open nothing, and lamps lit after the last take are kept", function()
  zoom "cat2Zoom"
  take "post_greece6"
  zoom "buttonsZoom"
  for _, button in ipairs { 3, 2, 4 } do tap("buttonsSmjer_" .. button) end
  wait(1)
  expectEqual(current "insideSlider", 0)
  reopen()
  zoom "buttonsZoom"
  for i, lit in ipairs { 1, 1, 1, 0 } do expectEqual(current("buttonsCorrect_" .. i), lit) end
  tap "buttonsSmjer_1"
  tap "buttonsSmjer_3"
  waitFor "catLift"
  take "alien_2"
end)

case("a short press counts nothing, a wrong one starts over, and half an order survives a restore", function()
  zoom "topZoom"
  holdTop(4, 0.4)
  waitFor("buttonsGo_1", 0)
  holdTop(4)
  waitFor "buttonsGo_1"
  holdTop(2)
  for _, gauge in ipairs(list "buttonsGo_List") do waitFor(gauge, 0) end

  holdInOrder(FIRST_ORDER)
  waitFor "hintRotator"
  holdTop(4)
  waitFor("buttonsGo_1", 0)
  holdInOrder { 2, 1 }
  zoom "aitem2Zoom"
  take "harfaPickup"
  reopen()
  zoom "topZoom"
  expectEqual(current "bigDoor", 0)
  holdInOrder { 4, 3 }
  waitFor "empShipMover"
end)

case("the harp tiles are dealt anew after a restore", function()
  zoom "aitem2Zoom"
  take "harfaPickup"
  reopen()
  zoom "windowZoom"
  for i, tile in ipairs(list "sliders_List") do expect(nearest(tile, "empMovers_List") ~= i, tile .. " to be out of place") end
  solveSliding("sliders_List", "empMovers_List", gridLinks(2, 3), { 1, 2, 3, 4 })
  waitFor "windowDowner"
  take "alien_3"
end)

case("three letters in place open nothing, and any letter counts on any point", function()
  zoom "podrumZoom"
  slideLetters { 10, 5, 8, 12 }
  expect(not usable "alien_7", "the floor to stay down")
  slideLetters { 10, 5, 8, 11 }
  waitFor "riserFront"
  take "alien_7"
end)

case("a barrel turned less than half way keeps its laurel, and one item opens no door", function()
  zoom "aitem4Zoom"
  turn("barrelRotator", 0.45)
  expectOutOfReach "lovorPickup"
  zoom "aitem2Zoom"
  take "harfaPickup"
  zoom "bigDoorZoom"
  use("itemHarfCombined", "placeHarfaEnd")
  wait(2)
  expectEqual(current "doorsItems_1", 0)
end)

case("a view that a puzzle opened can be entered again", function()
  for _, step in ipairs { { "alien_7", "sailZoom" }, { "alien_7", "podrum2Zoom" }, { "alien_8", "bigDoor2Zoom" } } do
    upTo(step[1])
    back()
    zoom(step[2])
  end
  take "alien_8"
end)

case("a trident that is whole but askew lifts nothing", function()
  zoom "kupolaZoom"
  expect(not usable "kruznicaRotator_1", "the rings to wait for the ball")
  tap "Sphere"
  waitFor "kupolaUpers_1"
  turnEach("kruznicaRotator_List", { 1, 7, 5, 3 })
  wait(1)
  expectEqual(current "windsRiser", 0)
end)

case("toys", function()
  for _, toy in ipairs { { "shipKlik", "shipPotop" }, { "dropSigner", "signer2" }, { "dropMeBoy", "dropMeBoy" } } do
    tap(toy[1])
    waitFor(toy[2])
  end
  for _, toy in ipairs { { "openBalkon", "doki2" }, { "vikersClickers", "vik1" } } do
    for _ = 1, 2 do
      tap(toy[1])
      expect(playing(toy[2]), toy[2] .. " to swing")
      wait(2.5)
    end
  end
end)

case("every pot breaks, and the fifth is an achievement", breakEveryPot)
