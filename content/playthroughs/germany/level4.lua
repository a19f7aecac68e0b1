-- The Tavern, in the order of its hints.
setup { followHints = true }

local WHEEL_CODE = { 1, 2, 4, 3 }
-- The first slider goes from arm 0 through the centre to arm 3, and the second from arm 2 to arm 1.
local function crossTheDrum()
  zoom "rounderZoom"
  look("rotatorBeer", 1)
  slide("slidersX_1", { "empSnakePath_6", "empSnakePath_5" })
  turn("middleXRotator", detent(3))
  slide("slidersX_1", { "empSnakePath_7", "empSnakePath_9" })
  turn("middleXRotator", detent(2))
  slide("slidersX_2", { "empSnakePath_4", "empSnakePath_5" })
  turn("middleXRotator", detent(1))
  slide("slidersX_2", { "empSnakePath_3", "empSnakePath_1" })
end

local function openTheSign()
  zoom "signPostZoom"
  -- A barrel stops once it is turned nearly all the way.
  for i = 1, 2 do
    turn("barrelRotator_" .. i, 1, { till = function() return current("barrelRotator_" .. i) >= 0.95 end })
  end
  look("lantern1", 1)
end

local COLOUR_GOALS = { 11, 12, 10 }
local OBJECT_GOALS = { nil, nil, nil, 9, 1 }

visit "catZoom"
cat "alien_5"

visit "catOutZoom"
quest("valveCat", function()
  zoom "catOutZoom"
  turn("valve", by(2.2), { till = function() return usable "alien_1" end })
end)
cat "alien_1"

visit "rounderZoom"
quest("solveX", crossTheDrum)
quest("solveDog", function()
  zoom "rounderZoom"
  waitFor "rotatorBeer"
  solveSwaps "swapperBeer_List"
end)
cat("alien_4", "rounder2Zoom")

visit "chimneyZoom"
quest("solveCode", function()
  openTheSign()
  zoom "chimneyZoom"
  turnEach("numbers_List", WHEEL_CODE)
end)
cat "alien_7"

visit "objectsZoom"
quest("slidersDrag", function()
  zoom "objectsZoom"
  solveSliding("objectrsSliders_List", "empObjectsSliders_List", gridLinks(3, 3), OBJECT_GOALS)
end)
cat "alien_6"

visit "keyBlockZoom"
quest("leverPickupItem", function()
  zoom "keyBlockZoom"
  drag("pulleySlider_2", 0.5)
  drag("pulleySlider_1", 1)
  waitFor "rotatorBig"
  take "leverPickupItem"
end)
visit "pumpZoom"
quest("keyPickup", function()
  zoom "pumpZoom"
  use("itemLever", "leverMover")
  waitFor "leverPickup"
  drag("leverMover", 1)
  waitFor "basementDoor"
  take "keyPickup"
end)
visit "doorLock2Zoom"
quest("openDoorwithKey", function()
  zoom "doorLock2Zoom"
  use("itemKey", "keyPlace")
  waitFor "empKeyHolder"
  turn("keyPlaced", 1)
end)
cat "alien_3"

visit "doorZoom"
quest("antlerDoor", function()
  zoom "doorZoom"
  turn("doorRotator_1", 1, { till = function() return current "doorSliderMover_1" == 1 end })
  turn("doorRotator_2", 1, { till = function() return current "doorSliderMover_2" == 1 end })
  waitUntil(function() return usable "doorBig_1" and not playing "doorBig_1" end)
  turn("doorBig_1", 0.5, { till = function() return not usable "doorBig_1" end })
  turn("doorBig_2", 0.5, { till = function() return not usable "doorBig_2" end })
  waitFor "doorBig_2"
  turn("antler", 1)
  waitFor "antlerDownder"
end)
cat "alien_2"

visit "basementZoom"
quest("basementPump", function()
  zoom "basementZoom"
  -- Only the strokes up count, and the doors open once they are nearly half way.
  while not usable "alien_8" do
    drag("pump", 1)
    if not usable "alien_8" then drag("pump", 0) end
  end
end)
cat "alien_8"

visit "colorsZoom"
quest("slidersColorSolve", function()
  zoom "colorsZoom"
  solveSliding("numbersSlider_List", "empColorSlider_List", gridLinks(3, 4), COLOUR_GOALS)
end)
cat "alien_10"

visit "loneWindowZoom"
quest("openLone", function()
  zoom "loneWindowZoom"
  drag("window", 1)
end)
cat "alien_9"

kids { alien_3 = "doorLock2Zoom", alien_4 = "rounder2Zoom" }

postcard("post_germany1", "cat2Zoom")
postcard("post_germany2", function()
  zoom "cat1Zoom"
  tap "doorSecret"
  waitFor "doorSecret"
  take "post_germany2"
end)
postcard("post_germany3", function()
  zoom "topZoom"
  look("sliderWindow_1", 1)
  drag("sliderWindow_1", detent(2))
  drag("sliderWindow_2", detent(4))
  waitFor "windowOpen"
  take "post_germany3"
end)

case("nothing behind a puzzle is within reach", function()
  for i = 1, 10 do
    if i ~= 5 then expectOutOfReach("alien_" .. i) end
  end
  for _, prize in ipairs { "keyPickup", "leverPickupItem", "post_germany2", "post_germany3" } do expectOutOfReach(prize) end
end)
