-- The Mine, as a new player meets it, in the order of its hints.
setup { followHints = true }

cat("alien_1", "cat1Zoom")

visit "cat6Zoom"
quest("babushka", function()
  zoom "cat6Zoom"
  look "twoSlider"
  shot "blocks"
  for _, move in ipairs { { "threeSlider", "up" }, { "twoSlider", "right" }, { "twoSlider", "down" }, { "twoSlider", "down" },
                          { "twoSlider", "right" }, { "twoSlider", "right" }, { "threeSlider", "left" }, { "twoSlider", "up" },
                          { "twoSlider", "up" }, { "threeSlider", "down" } } do
    swipe(move[1], move[2])
    wait(0.4)
  end
  waitFor "riserBox"
  look "riserBox"
  shot "dial"
  turn("safeRotator", detent(7))
  turn("safeRotator", detent(6))
  turn("safeRotator", detent(4))
  turn("safeRotator", detent(5))
  turn("safeRotator", detent(0))
  waitFor "riserBox2"
  drag("openLocks_1", 1)
  drag("openLocks_2", 1)
end)
cat "alien_4"

-- The snake's way, with the turns of the turntables that lay it.
local function path(...)
  local names = {}
  for _, p in ipairs { ... } do names[#names + 1] = "empSnakePathos_" .. p end
  return names
end
visit "cat2Zoom"
quest("snake", function()
  zoom "cat2Zoom"
  slide("snakeSlider", path(2, 3))
  turn("rotosCubos_1", detent(1))
  slide("snakeSlider", path(9, 13, 15, 18, 17, 16))
  turn("rotosCubos_1", detent(0))
  slide("snakeSlider", path(11, 10))
  turn("rotosCubos_1", detent(3))
  slide("snakeSlider", path(4, 5, 6, 7))
  turn("rotosCubos_1", detent(1))
  slide("snakeSlider", path(8, 12, 14, 19))
  turn("rotosCubos_2", detent(2))
  slide("snakeSlider", path(21, 22))
  turn("rotosCubos_2", detent(3))
  slide("snakeSlider", path(25, 27, 28, 26))
  turn("rotosCubos_2", detent(1))
  slide("snakeSlider", path(23))
  turn("rotosCubos_2", detent(0))
  slide("snakeSlider", path(24, 29, 30))
end)
cat "alien_2"

-- Each quarter turn of the capstan brings other buttons round to the front.
local BUTTONS_AT = { { 1 }, { 2 }, { 3, 4 }, { 5, 6 } }
visit "cat5Zoom"
quest("buttons", function()
  zoom "cat5Zoom"
  for detentIndex, buttons in ipairs(BUTTONS_AT) do
    turn("Rotator", detent(detentIndex - 1))
    for _, b in ipairs(buttons) do tap("buttonsBoxes_" .. b) end
  end
end)
cat "alien_3"

-- By cube, the buttons pressed in, as the table beside the panel shows them.
local LIGHT_CODE = { { 2 }, { 1, 3 }, { 1 }, { 1, 2 } }
visit "cat18Zoom"
quest("coder", function()
  zoom "cat18Zoom"
  look "EmmisionCube_1"
  shot "lights"
  for cube, buttons in ipairs(LIGHT_CODE) do
    turn("birdRotor2", detent(cube - 1))
    for _, b in ipairs(buttons) do tap("birdButtons_" .. b) end
  end
  waitFor "doorCat9"
end)
cat "alien_9"

-- The coal yard: the lever goes on the post, the post drops the heap, and the shovel fires the engine.
quest("leverPickup", function()
  zoom "cat22Zoom"
  take "leverPickup"
end)
quest("shovelPickup", function()
  zoom "cat14Zoom"
  drag("levers_1", 1)
  waitFor "levers_1"
  take "shovelPickup"
end)
visit "cat15Zoom"
quest("getCargoCat", function()
  zoom "cat15Zoom"
  use("itemLever", "palceLeverHere")
  drag("leverMid", 1)
  waitFor "leverMid"
  zoom "cat17Zoom"
  waitFor "coal2"
  use("itemShovel", "shovelHere")
  waitFor "coalTrain"
end)
cat "alien_8"

-- The lift: the runner calls a cabin by its station's sign, and the crank sends it up.
local function sendCabin(station, via)
  zoom "cat12Zoom"
  slide("snakeSlider2", via)
  turn("leverPlaced2", 1)
  waitUntil(function() return current "ropeGoTop" == 1 and usable "snakeSlider2" end, 12)
end

quest("alien_6", function()
  sendCabin(6, { "empLiftPath_3", "empLiftPath_6" })
  zoom "cat13Zoom"
  take "alien_6"
end)

-- The bird cage: the rotor steps both runners round the ring; the raised slab holds one back.
local RING_TURNS = { 1, 2, 3, 0, 1, 2, "slab", 1, 0, 3, 0 }
quest("alien_7", function()
  sendCabin(7, { "empLiftPath_3", "empLiftPath_4", "empLiftPath_7" })
  zoom "cat13Zoom"
  look "birdRotor"
  shot "cage"
  for _, step in ipairs(RING_TURNS) do
    if step == "slab" then drag("leverMover", 1) else turn("birdRotor", detent(step)) end
    wait(0.4)
  end
  waitFor "cageDoor"
  take "alien_7"
end)

-- The safe: the crank lifts the shutter, and the blocks go home by the emblem that they make whole. The
-- turntable turns a quarter clockwise for each detent forward.
local SAFE_MOVES = {
  { 11, "up" }, { 8, "right" }, { "turn", 1 }, { 11, "left" }, { 6, "left" }, { "turn", 0 }, { 4, "left" }, { 4, "up" },
  { "turn", 3 }, { 7, "down" }, { 8, "down" }, { 5, "left" }, { 7, "down" }, { 2, "right" }, { 4, "right" }, { "turn", 2 },
  { 12, "down" }, { 7, "down" }, { 12, "left" }, { 2, "up" }, { 6, "right" }, { 4, "up" }, { 5, "right" }, { 2, "up" },
}
visit "cat11Zoom"
quest("openSafe", function()
  zoom "cat11Zoom"
  turn("leverPlaced", 1)
  waitFor "openerTop"
  zoom "cat9Zoom"
  look "SafeSlider_1"
  shot "safe"
  for _, move in ipairs(SAFE_MOVES) do
    if move[1] == "turn" then turn("rotatorSafe", detent(move[2])) else swipe("SafeSlider_" .. move[1], move[2]) end
    wait(0.4)
  end
  waitFor "openSafeDoor"
end)
cat "alien_5"
quest("gearPickup1", function()
  zoom "cat10Zoom"
  take "gearPickup1"
end)
quest("gearPickup2", function()
  zoom "cat20Zoom"
  take "gearPickup2"
end)
quest("gearPickup3", function()
  sendCabin(5, { "empLiftPath_4", "empLiftPath_3", "empLiftPath_2", "empLiftPath_5" })
  zoom "cat13Zoom"
  take "gearPickup3"
end)

-- Each gear goes on the axle ringed as large as it is, with as many dots as it has holes.
visit "cat19Zoom"
quest("placeGears", function()
  zoom "cat19Zoom"
  for k = 1, 3 do use("itemGear" .. k, "placeGear_" .. k) end
  waitFor "gearsDoorCat10"
end)
cat "alien_10"

postcard("post_west10", "cat23Zoom")
postcard("post_west11", "cat24Zoom")
postcard("post_west12", "cat25Zoom")

-- In kids mode the top cabin hangs up with its cage open; once its cat is free, the rope brings the cabin of
-- the sixth.
kids {
  alien_6 = function()
    zoom "cat13Zoom"
    take "alien_7"
    waitUntil(function() return usable "alien_6" and visible "alien_6" end, 12)
    zoom "cat13Zoom"
    take "alien_6"
  end,
}
