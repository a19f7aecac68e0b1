-- The Halloween house, in the order of its hints.
setup { followHints = true }

-- ---- The chimney's panel: the raised pins over the hint slider say which two patterns of lamps make the
-- code; the panel turned over shows the buttons to press.
local function showPattern(stop)
  drag("topSlider", detent(stop))
  look(nil, 0.8)
end
local function turnPanel(to)
  drag("downSlider", detent(to))
  waitFor("gateMan", to)
end
local function pressPanel(list, buttons)
  for _, k in ipairs(buttons) do tap(list .. "_" .. k) end
end
-- Each panel's code is the union of the patterns at the two stops whose pins are raised.
local PANELS = {
  { buttons = "repeater", stops = { 0, 3 }, code = { 2, 3, 4, 5, 6, 7, 8 }, next = "ekl2" },
  { buttons = "cepeater", stops = { 0, 2 }, code = { 2, 3, 4, 6, 7, 8 }, next = "ekl3" },
  { buttons = "depeater", stops = { 1, 4 }, code = { 1, 2, 3, 4, 5, 6, 7, 8, 9 } },
}
-- With `pictured`, a picture of the hint side at each raised pin's stop, and of the buttons part way pressed and
-- then all pressed.
local function solvePanel(k, pictured)
  local panel = PANELS[k]
  if current "gateMan" ~= 0 then turnPanel(0) end
  for i, stop in ipairs(panel.stops) do
    showPattern(stop)
    if pictured then shot(("the chimney panel's lamps at the stop under raised pin %d"):format(i)) end
  end
  turnPanel(1)
  if pictured then
    local half = math.ceil(#panel.code / 2)
    pressPanel(panel.buttons, { table.unpack(panel.code, 1, half) })
    shot "the chimney panel's buttons, the first of its pattern pressed"
    pressPanel(panel.buttons, { table.unpack(panel.code, half + 1, #panel.code - 1) })
    shot "the chimney panel's buttons, one short of both patterns together"
    -- The panel takes the pattern as its last button goes down, and its buttons run back at once.
    pressPanel(panel.buttons, { panel.code[#panel.code] })
  else
    pressPanel(panel.buttons, panel.code)
  end
  if panel.next then waitUntil(function() return visible(panel.next) end, 4) else waitFor "riserChimner" end
  if pictured then shot "the chimney's next panel of buttons, come in place of the solved one" end
end

cat("alien_2", "cat2Zoom")
visit "cat3Zoom"
quest("chimneySolve", function()
  solvePanel(1, true)
  solvePanel(2)
  solvePanel(3)
end)
cat "alien_3"

-- ---- The well, its wheels, and the hearse's coffin.
visit "cat7Zoom"
quest("cekicPickup", function() take "cekicPickup" end)
visit "cat11Zoom"
quest("openCoffin", function()
  drag("poklopac", 1)
  waitFor "poklopac"
  turn("valve", by(3), { till = function() return current "water" > 0.4 end })
  shot "the well filling part way as the valve turns"
  turn("valve", by(3), { till = function() return current "water" > 0.8 end })
  waitUntil(function() return view() == "camCat12" end, 4)
  look(nil, 0.8)
  turnEach({ "rada1", "rada2" }, { 0, 0 })
  shot "the wheels' pointers both on the moon"
  waitFor "grobar"
end)
quest("camCat13", function()
  zoom "cat13Zoom"
  shot "the garage open on its empty bay, and the hearse rolled out of it with the coffin"
end)

-- The hammer strikes each nail from `first` on, and then the lid slides off.
local function hammerTheCoffin(first)
  for i = first, 4 do
    use("itemCekic", "placeHammer_" .. i)
    waitUntil(function() return current("cavlic_" .. i) == 1 end, 3)
    wait(0.8)
  end
  drag("cofTop", 1)
  waitFor "cofTop"
end
quest("useCekic", function() hammerTheCoffin(1) end)
cat "alien_5"
quest("keyPickuper", function() take "keyPickuper" end)

-- ---- The cage on the tree: the key turned once round in its lock.
visit "cat18Zoom"
quest("openKavez", function()
  use("itemKeyMain", "placeKeyCatHere")
  waitFor "moveEmper"
  turn("keyPlaced", 1)
  waitFor "doorCat"
end)
cat "alien_7"

-- ---- The tomb: its finial opens the door on the grave and its four dials.
visit "cat5Zoom"
quest("pickupBack", function() take "pickupBack" end)
visit "cat4Zoom"
quest("openGraveSite", function()
  use("itemBack", "placeTop")
  waitFor "doorTemple"
  zoom "cat21Zoom"
  look(nil, 1)
  zoom "cat6Zoom"
  turnEach("graveCode_List", { 1, 8, 2, 2 })
  waitFor "downerDoorer"
end)
cat "alien_4"

-- ---- The back windows.
visit "cat25Zoom"
quest("openWindowBack", function()
  drag("dropMeInBoss", 1)
  waitFor "dropperBacker"
end)
cat "alien_10"
visit "cat24Zoom"
quest("openWindowDown", function()
  drag("dragster", 1)
  waitFor "window"
  look(nil, 1)
  dragEach("risersColumns_List", { 1, 3, 2, 4 })
  waitFor "doorerrrr"
end)
cat "alien_1"

-- ---- The cauldron: the bat on its socket raises it from the cellar; two potions poured in raise cat 6.
visit "cat9Zoom"
quest("pickupBat", function() take "pickupBat" end)
visit "cat8Zoom"
-- The cauldron's rise takes the camera to it.
quest({ "useBatOpen", "camCat10" }, function()
  look(nil, 0.8)
  use("itemBat", "placeBatHere")
  waitFor "roofRiser"
  shot "the cauldron risen out of the cellar's hatch on the bat"
end)
visit "cat17Zoom"
quest("pickupPotion2", function() take "pickupPotion2" end)
quest("pentaPickup", function()
  zoom "cat15Zoom"
  take "pentaPickup"
end)
visit "cat14Zoom"
quest("pickupPotion", function()
  use("itemPenta", "placePenta")
  waitFor "doorFront"
  waitFor "hiderPotion"
  look("doorFront", 1)
  solveSwaps "swapperPotion_List"
  waitFor "doorkoSmallko"
  take "pickupPotion"
end)
quest("alien_6", function()
  zoom "cat10Zoom"
  use("itemPotion", "placePuki")
  waitFor "puki1Placed"
  use("itemPotion2", "placePuki")
  waitFor "alo6"
  take "alien_6"
end)

-- ---- The front window: the number slider frees its button; three dials behind the shutter.
visit "cat19Zoom"
quest("openCandles", function()
  drag("sliderNumber", 1)
  waitFor "sliderNumber"
  tap "bitrer"
  waitFor "windowDowner"
  look(nil, 1)
  turnEach("rotosFrontos_List", { 2, 3, 0 })
  waitFor "frontoDownar"
end)
cat "alien_8"

-- ---- The oven: four strokes of the pump raise its door of pies.
visit "cat1Zoom"
quest("openChimney", function()
  -- Each stroke up lifts the oven door a little; let go high enough, it rises the rest of the way.
  for stroke = 1, 8 do
    drag("pump", stroke % 2 == 1 and 1 or 0)
    wait(0.3)
    if usable "alien_9" then break end
  end
  waitUntil(function() return usable "alien_9" end, 4)
end)
cat "alien_9"

postcard("post_Hal1", "hal1Zoom")
postcard("post_Hal2", "hal2Zoom")
postcard("post_Hal3", "hal3Zoom")
once("toys and pots", function()
  back()
  tap "letie"
  tap "riti"
  tap "columna1"
  tap "columna2"
  tap "hat"
  breakEveryPot()
end)

-- In kids mode the grave, the barrel and the front window stand open, and their cats are taken from their views.
kids { alien_4 = "cat6Zoom", alien_6 = "cat10Zoom", alien_8 = "cat20Zoom" }

-- ---- Cases

case("nothing behind a puzzle is within reach", function()
  expectOutOfReach { "alien_1", "alien_3", "alien_4", "alien_5", "alien_6", "alien_7", "alien_8", "alien_9", "alien_10",
                     "keyPickuper", "pickupPotion", "placePuki" }
end)

case("a wrong pattern on the chimney panel opens nothing", function()
  zoom "cat3Zoom"
  turnPanel(1)
  pressPanel("repeater", { 1, 2, 3, 4, 5, 6, 7, 8, 9 })
  wait(1.5)
  expect(visible "ekl1" and not visible "ekl2", "the first panel to stay")
  expectEqual(current "hintersTopers_3", 0)
  -- Buttons 1 and 9 off again leave the code.
  pressPanel("repeater", { 1, 9 })
  waitUntil(function() return visible "ekl2" end, 4)
end)

case("a wrong grave code opens nothing", function()
  upTo "openGraveSite"
  zoom "cat4Zoom"
  use("itemBack", "placeTop")
  waitFor "doorTemple"
  zoom "cat6Zoom"
  turnEach("graveCode_List", { 1, 8, 2, 3 })
  wait(1.5)
  expectEqual(current "downerDoorer", 0)
  expect(not usable "alien_4", "the grave to stay shut")
  turn("graveCode_4", detent(2))
  waitFor "downerDoorer"
  take "alien_4"
end)

-- A panel solved before leaving has made its buttons unusable: after continuing it counts as solved, and the
-- next panel takes its turn.
case("a chimney panel solved before leaving stays solved after continuing", function()
  zoom "cat3Zoom"
  solvePanel(1)
  zoom "cat2Zoom"
  take "alien_2"
  reopen()
  zoom "cat3Zoom"
  solvePanel(2)
  solvePanel(3)
  take "alien_3"
end)

-- Buttons lit before leaving are lit after continuing, and the next tap turns them off, not on.
case("lit chimney buttons left before continuing answer their first tap", function()
  zoom "cat3Zoom"
  turnPanel(1)
  pressPanel("repeater", { 1, 2, 3, 4 })
  wait(0.6)
  zoom "cat2Zoom"
  take "alien_2"
  reopen()
  zoom "cat3Zoom"
  waitFor("gateMan", 1)
  pressPanel("repeater", { 1, 5, 6, 7, 8 })
  waitUntil(function() return visible "ekl2" end, 4)
end)

-- The hammer comes back after its strike even while the player is dragging another item out of the bar.
case("the hammer comes back while another item is being dragged", function()
  upTo "useCekic"
  zoom "cat5Zoom"
  take "pickupBack"
  zoom "cat13Zoom"
  use("itemCekic", "placeHammer_1")
  expect(visible "cekic_1", "the hammer to be still striking as the other item is picked up")
  carryFromBar("itemBack", 0.5, 0.75, 1.2)
  waitUntil(function() return current "cavlic_1" == 1 end, 3)
  expect(holding "itemCekic", "the hammer to be back in the bar")
  hammerTheCoffin(2)
  take "alien_5"
end)
