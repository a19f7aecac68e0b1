-- The Lighthouse, in the order of its hints.
setup { followHints = true }

local HAND_CODE, LAMP_CODE = { 5, 2 }, { 5, 4, 5, 2 }
local PICKUP_VIEWS = { "cat8Zoom", "cat9Zoom", "cat10Zoom", "cat12Zoom" }
-- For each rotor of the toll house: its item, and the quarter turn that brings that item's slot to the front.
local GOODS = { { item = 1, quarter = 3 }, { item = 4, quarter = 0 }, { item = 2, quarter = 1 }, { item = 3, quarter = 2 } }

local function tapTimes(button, count)
  for _ = 1, count do
    tap(button)
    wait(0.2)
  end
end

cat("alien_1", "cat1Zoom")

local function unbolt()
  zoom "cat4Zoom"
  for i = 1, 2 do
    drag("sliders_" .. i, 1)
    drag("sliders2_" .. i, 1)
  end
  waitFor "lockDoor"
end

local function fetchPipe(i)
  local pulley, hook, out = "waterPulley_" .. i, "goldMovers_" .. i, i == 2 and 0 or 1
  drag(pulley, out, { hold = true })
  waitFor(hook)
  shot("hooked" .. i)
  letGo()
  drag(pulley, 1 - out, { hold = true })
  waitUntil(function() return current(hook) < 0.56 end)
  letGo()
end

local function pumpWater(turns) turn("waterGo", by(-turns), { till = function() return usable "alien_3" end }) end

visit "cat4Zoom"
quest("treeRiser", function()
  unbolt()
  for i = 3, 1, -1 do fetchPipe(i) end
  pumpWater(3.5)
end)
cat "alien_3"

local function setHand(i, mark)
  zoom("cat" .. 21 + i .. "Zoom")
  turn("opener" .. i .. "Rotors", 0.7)
  waitFor("opener" .. i)
  shot("hand" .. i)
  turn("arrow" .. i, detent(mark))
end

quest("solveClock", function()
  zoom "cat24Zoom"
  look()
  for i, mark in ipairs(HAND_CODE) do setHand(i, mark) end
end)
cat "alien_9"

local function pumpShutterOpen()
  zoom "cat13Zoom"
  while usable "pumpa" do
    drag("pumpa", 0)
    drag("pumpa", 1)
  end
  waitFor "pumpDoor"
end

visit "cat13Zoom"
quest("solveFireColumn", function()
  zoom "cat2Zoom"
  turn("hintRotos", 0.5)
  look()
  pumpShutterOpen()
  shot "bands"
  solveSwaps "faros_List"
end)
cat "alien_6"

visit "cat3Zoom"
quest("solveSimpleClock", function()
  zoom "cat3Zoom"
  tapTimes("buttons_2", 3)
  tapTimes("buttons_1", 3)
  waitFor("midler", 0.75)
  shot "clamp"
  tapTimes("buttons_2", 3)
  waitFor "holderClock"
end)
cat "alien_2"

visit "cat5Zoom"
quest("columnBigRotation", function()
  zoom "cat5Zoom"
  for _, rings in ipairs { { 0, 4 }, { 1, 3 } } do
    dragEach("risers_List", rings)
    turn("columnRotos", by(0.5))
  end
  waitFor "fourDoor"
end)
cat "alien_4"

for i, area in ipairs(PICKUP_VIEWS) do
  quest("pickup" .. i, function()
    zoom(area)
    take("pickup" .. i)
  end)
end

local function load(rotor, goods)
  if rotor == 1 and goods.quarter == 3 then
    -- The first turn is watched: the block comes round and shows another side.
    hold("buttonsRight_1")
    letGo(0)
    waitUntil(function() return current "itemRotos_1" > 0.5 and current "itemRotos_1" <= 0.9 end)
    shot "socket-turning"
    waitFor("itemRotos_1", 0.75)
    look "itemRotos_1"
    shot "socket-turned"
  elseif goods.quarter == 3 then tapTimes("buttonsRight_" .. rotor, 1) else tapTimes("buttonsLeft_" .. rotor, goods.quarter) end
  use("itemPath_" .. goods.item, ("place%d_%d"):format(rotor, goods.quarter + 1))
end

quest("solvePickups", function()
  zoom "cat11Zoom"
  look()
  zoom "cat6Zoom"
  for rotor, goods in ipairs(GOODS) do load(rotor, goods) end
  waitFor "elevator5"
end)
cat "alien_5"

local function changeEnds()
  waitFor "endRot1"
  shot "cross"
  slide("snakeSlider", { "empEndPath_3", "empEndPath_2" })
  slide("snakeSlider2", { "empEndPath_3", "empEndPath_1" })
  slide("snakeSlider", { "empEndPath_3", "empEndPath_5" })
end

local function sortCompass()
  zoom "cat26Zoom"
  solveSwaps "xSwappers_List"
  waitUntil(function() return usable "rotatorMid" end)
end

visit "cat26Zoom"
quest("solveDownRotator", function()
  sortCompass()
  shot "compass"
  turn("rotatorMid", detent(2))
  changeEnds()
end)
cat "alien_10"

local function lightLamps(code)
  for i, count in ipairs(code) do
    zoom("cat" .. 15 + i .. "Zoom")
    tapTimes("buttonsTopers_" .. i, count)
  end
end

quest("openTopUp", function()
  zoom "cat14Zoom"
  look(nil, 3)
  lightLamps(LAMP_CODE)
  waitFor "riserMain"
end)
cat("alien_7", "cat20Zoom")

visit "cat21Zoom"
quest("solveTopDoublers", function()
  zoom "cat21Zoom"
  local from, to = position "empDouble_8", position "empDouble_5"
  slide("snaker2", { "empDouble_12", "empDouble_8" })
  slide("snaker2", { x = (from.x + to.x) / 2, y = (from.y + to.y) / 2, z = (from.z + to.z) / 2 })
  slide("snaker1", { "empDouble_2", "empDouble_3", "empDouble_7" })
end)
cat "alien_8"

postcard("post_greece10", "cat30Zoom")
postcard("post_greece11", "cat28Zoom")
postcard("post_greece12", "cat29Zoom")

-- Only a take writes a snapshot.
local function saveAndReopen(pickup)
  zoom(PICKUP_VIEWS[pickup])
  take("pickup" .. pickup)
  reopen()
end

case("a band of the lighthouse that was saved while lifted goes back into its slot", function()
  pumpShutterOpen()
  tap "faros_1"
  wait(0.4)
  take "pickup3"
  reopen()
  solveSwaps "faros_List"
  take "alien_6"
end)

case("a band whose partner is still rising when the view is left goes home", function()
  pumpShutterOpen()
  local rest = position "faros_2"
  tap "faros_1"
  hold "faros_2"
  letGo(0)
  wait(0.1)
  backKey(0.02)
  expectEqual(view(), nil)
  expect(distance("faros_2", rest) < 0.0001, "the partner home")
  zoom "cat13Zoom"
  solveSwaps "faros_List"
  take "alien_6"
end)

case("the compass goes on after a restore at each of its stages", function()
  sortCompass()
  saveAndReopen(1)
  zoom "cat26Zoom"
  turn("rotatorMid", 0.21)
  waitFor "endRot1"
  shot "cross"
  saveAndReopen(2)
  zoom "cat26Zoom"
  changeEnds()
  take "alien_10"
end)

case("the water rises no higher than the first gap, and the hooks survive a restore", function()
  unbolt()
  pumpWater(0.5)
  expectEqual(current "water", 0)
  fetchPipe(3)
  pumpWater(1.5)
  expectEqual(current "water", 1 / 3)
  saveAndReopen(1)
  zoom "cat7Zoom"
  fetchPipe(2)
  fetchPipe(1)
  pumpWater(2.5)
  take "alien_3"
end)

case("lamps, rotors and hooks that were worked after the last take are kept", function()
  unbolt()
  zoom(PICKUP_VIEWS[1])
  take "pickup1"
  lightLamps { 3 }
  zoom "cat7Zoom"
  fetchPipe(3)
  local fetched = position "blueMovers_3"
  zoom "cat6Zoom"
  tapTimes("buttonsLeft_2", 1)
  zoom "cat3Zoom"
  tapTimes("buttons_2", 1)
  reopen()
  waitFor "instate1_3"
  waitFor("itemRotos_2", 0.25)
  waitFor("fourRotos_3", 0.75)
  zoom "cat7Zoom"
  fetchPipe(3)
  expect(distance("blueMovers_3", fetched) < 0.001, "the length of pipe to sit on its hook as before")
end)

case("wrong answers open nothing, and a sixth press puts the lamps out", function()
  setHand(1, 2)
  setHand(2, 5)
  lightLamps { 5, 10, 5, 1 }
  zoom "cat3Zoom"
  tapTimes("buttons_2", 2)
  zoom "cat5Zoom"
  turn("columnRotos", by(0.5))
  wait(1)
  for i = 2, 10 do expectOutOfReach("alien_" .. i) end
  for _, part in ipairs { "openWindow", "riserMain", "holderClock", "fourDoor" } do expectEqual(current(part), 0) end
  zoom "cat19Zoom"
  tap "buttonsTopers_4"
  waitFor "riserMain"
end)

case("goods in the wrong rotors open nothing, and can be taken back", function()
  for i, area in ipairs(PICKUP_VIEWS) do
    zoom(area)
    take("pickup" .. i)
  end
  zoom "cat6Zoom"
  for rotor, goods in ipairs { GOODS[2], GOODS[1], GOODS[3], GOODS[4] } do load(rotor, goods) end
  expectEqual(current "door5", 0)
  tap "place1_1"
  tap "place2_4"
  reopen()
  expect(holding "itemPath_1" and holding "itemPath_4", "both goods to be back in the inventory")
  load(1, GOODS[1])
  tapTimes("buttonsLeft_2", 1)
  load(2, GOODS[2])
  take "alien_5"
end)

case("toys and pots", function()
  for click, part in pairs { interClick1 = "inter1", doorerClick = "dorki1", clickShiperRo = "shipDropper" } do
    tap(click)
    expect(current(part) < 1, part .. " to move")
    waitFor(part)
  end
  for click, part in pairs { shipKlik = "shipPotop", clickVase = "statueHand" } do
    tap(click)
    waitFor(part)
    expect(not visible(click), click .. " to be spent")
  end
  for _, pot in ipairs { "pot_07", "pot_08", "pot_12", "pot_13", "pot_14" } do tap(pot) end
  expect(earned "DEMOLISHER", "five pots to earn their achievement")
end)
