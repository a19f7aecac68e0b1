-- Harbour on the Nile, in the order of its hints.
setup { followHints = true, unreachable = { "fishZoom" } }

local STAMP_TARGETS, PULL_ORDER = { 1, 3, 2 }, { 4, 3, 2, 1 }
-- For each slider of the shape board, the numbers of its rest point and its far point.
local RESTS, FARS = { 12, 10, 11, 9 }, { 1, 3, 2, 4 }
local TRACK = { { 5, 9 }, { 6, 10 }, { 7, 11 }, { 8, 12 }, { 9, 10 }, { 10, 11 }, { 11, 12 }, { 10, 15 }, { 11, 16 }, { 16, 17 } }

local function point(number) return ("empLikovi_%02d"):format(number) end
local function pull(slider) slide("slidersLiks_" .. slider, point(FARS[slider])) end

local function sortSliders()
  zoom "cat6Zoom"
  if current "triRots_1" == 0 then solveSliding("slidersLiks_List", "empLikovi_List", TRACK, RESTS, "slide") end
  waitFor "triRots_1"
end

local function isChamberOpen() return finished "piramidici" end

-- The camera leaves for the chamber before the last cube is quite home.
local function pushCube(i)
  if not usable("cubo_" .. i) then return end
  zoom("cuboZoom_" .. i)
  drag("cubo_" .. i, 1, { till = isChamberOpen })
end

local function sendLift(button, stop)
  tap(button)
  waitFor("liftUpper", stop)
end

cat("alien_2", "cat2Zoom")
cat("alien_1", "cat1Zoom")
cat("alien_3", "cat3Zoom")

visit "cat4Zoom"
quest("pickupItem1", function()
  zoom "cat4Zoom"
  drag("leverPickup", 1)
  take "pickupItem1"
end)

visit "cat5Zoom"
quest("staviKvadrat", function()
  zoom "cat5Zoom"
  use("itemCater", "placeCaterHere")
  waitFor "cat4Door"
end)
cat "alien_4"

visit "cat6Zoom"
quest("crossPickup", function()
  sortSliders()
  -- The pips on the lamps that the panel turned up give the order of the pulls.
  look "turnLights_1"
  shot "lamps"
  for i, slider in ipairs(PULL_ORDER) do
    pull(slider)
    if i == 1 then shot "first lamp lit" end
  end
  waitFor "triRots_3"
  take "crossPickup"
end)

visit "cat7Zoom"
quest("staviKriz", function()
  zoom "cat7Zoom"
  use("itemCross", "placeCrossHere")
  waitFor "crossDoor"
end)
cat "alien_5"

visit "poleZoom"
quest("fishCaught", function()
  zoom "poleZoom"
  turn("fishRotator", 0.75, { watch = "fishPole" })
  take "fishCaught"
end)

visit "kormiloZoom"
quest("liftRijesi", function()
  zoom "kormiloZoom"
  turn("kormilar", 1, { watch = "doorBig" })
end)
quest("upecajMacu", function()
  zoom "liftZoom"
  use("itemFish", "placeFishHere")
  look "elUp"
  sendLift("elUp", 1)
  shot "lift gone up"
end)
quest("alien_7", function()
  zoom "liftZoom"
  if current "liftUpper" > 0 then sendLift("elDown", 0) end
  take "alien_7"
end)

visit "shipWheelZoom"
quest("pickupSidro", function()
  zoom "shipWheelZoom"
  turn("kormilar2", 1)
  take "pickupSidro"
end)

visit "panelZoom"
quest("rijesiSidro", function()
  zoom "panelZoom"
  use("itemSidro", "placeAnchroHere")
  waitFor "anchorPlaced"
  back()
  waitFor "topRiser"
end)
cat("alien_10", "cat9Zoom")

visit "cat10Zoom"
quest("goreGori", function()
  zoom "cat10Zoom"
  drag("topCat", 1)
end)
cat "alien_9"

visit "chooserZoom"
quest("krugZvijezdaKvadrat", function()
  zoom "chooserZoom"
  look()
  solveSliding("slidersEnders_List", "empSymbols_List", gridLinks(2, 4), STAMP_TARGETS, "swipe")
end)
cat "alien_6"

quest("piramidici", function()
  for _, i in ipairs { 2, 3, 4, 1 } do pushCube(i) end
  waitFor "cuboDoor"
end)
quest("laserCat", function()
  zoom "cuboZoom_5"
  -- Half way, the black jackals have turned with the red one toward the lines that lead to the casket.
  turn("dogRotator", 0.5)
  shot "jackals half turned"
  turn("dogRotator", 1)
  waitFor "upperLever"
  look "leverPlaced"
  shot "lever"
  turn("leverPlaced", 1)
  waitFor "downers"
end)
cat "alien_8"

postcard("post_egypt7", "cat12Zoom")
postcard("post_egypt8", "cat11Zoom")
postcard("post_egypt9", "cat13Zoom")

case("a snapshot while the sliders return leaves the board working", function()
  upTo "crossPickup"
  sortSliders()
  hold "slidersLiks_1"
  moveBy(0, 200, 0.1)
  letGo(0)
  take "post_egypt7"
  reopen()
  for slider, rest in ipairs(RESTS) do expect(distance("slidersLiks_" .. slider, point(rest)) < 0.0001, "the sliders on their rest points") end
  playOn()
  expect(taken "alien_5", "the cat behind the cross")
end)

case("a pull out of turn puts the lamps out", function()
  sortSliders()
  pull(4)
  expectEqual(current "turnLights_1", 1)
  hold "slidersLiks_2"
  moveBy(0, 200, 0.4)
  letGo(1)
  expectEqual(current "turnLights_1", 0)
  expect(usable "slidersLiks_4" and distance("slidersLiks_4", point(9)) < 0.0001, "the first slider back")
  expectOutOfReach "crossPickup"
end)

case("sliders and stamps in the wrong places open nothing", function()
  zoom "cat6Zoom"
  solveSliding("slidersLiks_List", "empLikovi_List", TRACK, { 12, 11, 10, 9 }, "slide")
  wait(1)
  expectEqual(current "triRots_1", 0)
  zoom "chooserZoom"
  solveSliding("slidersEnders_List", "empSymbols_List", gridLinks(2, 4), { 1, 2, 3 }, "swipe")
  wait(1)
  expect(current "dropper" == 0 and not usable "alien_6", "the stamp board shut")
end)

case("Back leaves the laser chamber once its statue has been turned", function()
  for i = 2, 4 do pushCube(i) end
  expectEqual(current "cuboDoor", 0)
  pushCube(1)
  turn("dogRotator", 1)
  waitFor "upperLever"
  back()
  wait(1)
  expectEqual(view(), nil)
  zoom "cuboZoom_5"
  turn("leverPlaced", 1)
  take "alien_8"
end)

case("the river keeps the anchor and the fish, and an empty lift fetches no cat", function()
  expectOutOfReach "pickupSidro"
  expectOutOfReach "fishCaught"
  zoom "kormiloZoom"
  turn("kormilar", 1, { watch = "doorBig" })
  sendLift("elUp", 1)
  sendLift("elDown", 0)
  expect(not visible "alien_7", "no cat")
  for i = 1, 2 do tap("fire" .. i .. "Click") end
end)

case("the catch earns its achievement", function()
  zoom "poleZoom"
  turn("fishRotator", 0.75, { watch = "fishPole" })
  take "fishCaught"
  expect(earned "FISHERMAN", "the fisherman")
end)

case("toys and pots", function()
  for _, toy in ipairs { { "dropClickShip", "dropShip" }, { "clickPyra", "dropPyra" }, { "sailClick1", "shipParts_66" }, { "sailClick2", "sailAlien" } } do
    tap(toy[1])
    waitFor(toy[2])
  end
  breakEveryPot()
end)
