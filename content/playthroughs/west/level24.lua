-- The Mine, as a new player meets it, in the order of its hints.
setup { followHints = true }

cat("alien_1", "cat1Zoom")

-- The riser crate: the blocks to their outlines, the dial by its plaque, and the two bolts.
local BLOCK_MOVES = { { "threeSlider", "up" }, { "twoSlider", "right" }, { "twoSlider", "down" }, { "twoSlider", "down" },
                      { "twoSlider", "right" }, { "twoSlider", "right" }, { "threeSlider", "left" }, { "twoSlider", "up" },
                      { "twoSlider", "up" }, { "threeSlider", "down" } }
local function swipeEach(moves)
  for _, move in ipairs(moves) do
    swipe(move[1], move[2])
    wait(0.4)
  end
end
local function openInnerBox()
  turn("safeRotator", detent(4))
  turn("safeRotator", detent(5))
  turn("safeRotator", detent(0))
  waitFor "riserBox2"
  drag("openLocks_1", 1)
  drag("openLocks_2", 1)
end

visit "cat6Zoom"
quest("babushka", function()
  zoom "cat6Zoom"
  look "twoSlider"
  shot "blocks"
  swipeEach(BLOCK_MOVES)
  waitFor "riserBox"
  look "riserBox"
  shot "dial"
  turn("safeRotator", detent(7))
  turn("safeRotator", detent(6))
  openInnerBox()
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
  wait(0.4)
  shot "snake turned"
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
  look "ButtonCubos_1"
  shot "bench"
  for detentIndex, buttons in ipairs(BUTTONS_AT) do
    turn("Rotator", detent(detentIndex - 1))
    for _, b in ipairs(buttons) do tap("buttonsBoxes_" .. b) end
    if detentIndex == 2 then
      wait(0.4)
      shot "bench turned"
    end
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

-- The coal yard: the heap stands on the rails before the engine; the lever goes on the post, the post drops
-- the heap through its grate, and the shovel goes where the tender shows it.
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
  zoom "cat17Zoom"
  look "coal2"
  shot "heap on the rails"
  zoom "cat15Zoom"
  use("itemLever", "palceLeverHere")
  drag("leverMid", 1)
  waitFor "leverMid"
  zoom "cat17Zoom"
  waitFor "coal2"
  shot "heap down"
  use("itemShovel", "shovelHere")
  waitFor "coalTrain"
end)
cat "alien_8"

-- The lift: the runner calls a cabin by its station's sign, and the crank sends it up.
local CABIN_AT = { [5] = "lift0", [6] = "lift1", [7] = "lift2" }
local function sendCabin(station, via)
  if visible(CABIN_AT[station]) and current "ropeGoTop" == 1 then return end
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
  for i, step in ipairs(RING_TURNS) do
    if step == "slab" then drag("leverMover", 1) else turn("birdRotor", detent(step)) end
    wait(0.4)
    if i == 1 then shot "cage turned" end
    if step == "slab" then shot "cage slab up" end
    if RING_TURNS[i - 1] == "slab" then shot "cage held" end
  end
  waitFor "cageDoor"
  take "alien_7"
end)

-- The safe: the crank lifts the shutter, and the blocks go home by the emblem on it, which they make whole. The
-- turntable turns a quarter clockwise for each detent forward.
local SAFE_MOVES = {
  { 11, "up" }, { 8, "right" }, { "turn", 1 }, { 11, "left" }, { 6, "left" }, { "turn", 0 }, { 4, "left" }, { 4, "up" },
  { "turn", 3 }, { 7, "down" }, { 8, "down" }, { 5, "left" }, { 7, "down" }, { 2, "right" }, { 4, "right" }, { "turn", 2 },
  { 12, "down" }, { 7, "down" }, { 12, "left" }, { 2, "up" }, { 6, "right" }, { 4, "up" }, { 5, "right" }, { 2, "up" },
}
visit "cat11Zoom"
quest("openSafe", function()
  if current "openerTop" == 0 then
    zoom "cat11Zoom"
    turn("leverPlaced", 1)
    waitFor "openerTop"
  end
  zoom "cat9Zoom"
  look "openerTop"
  shot "safe"
  for _, move in ipairs(SAFE_MOVES) do
    if move[1] == "turn" then turn("rotatorSafe", detent(move[2])) else swipe("SafeSlider_" .. move[1], move[2]) end
    wait(0.4)
    if move == SAFE_MOVES[1] then shot "safe moved" end
    if move == SAFE_MOVES[3] then shot "safe turned" end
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

-- Each gear goes on the outline of its own teeth and holes.
visit "cat19Zoom"
quest("placeGears", function()
  zoom "cat19Zoom"
  for k = 1, 3 do
    use("itemGear" .. k, "placeGear_" .. k)
    if k == 1 then
      wait(0.8)
      shot "gear placed"
    end
  end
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

-- Cases.

case("nothing behind a puzzle is within reach", function()
  expectOutOfReach { "alien_2", "alien_3", "alien_4", "alien_5", "alien_6", "alien_7", "alien_8", "alien_9", "alien_10",
                     "gearPickup1", "gearPickup3", "shovelPickup" }
end)

case("a wrong approach to a number resets the dial and keeps the lamps lit", function()
  upTo "babushka"
  zoom "cat6Zoom"
  swipeEach(BLOCK_MOVES)
  waitFor "riserBox"
  turn("safeRotator", detent(7))
  turn("safeRotator", detent(6))
  expect(visible "rightSafe_1", "the first lamp lit")
  turn("safeRotator", detent(5))
  waitUntil(function() return usable "safeRotator" and current "safeRotator" == 0 end, 6)
  expect(visible "rightSafe_1" and not visible "rightSafe_2", "the first lamp still lit, the second dark")
  expectEqual(current "riserBox2", 0)
  openInnerBox()
  playOn()
end)

case("a held swipe moves a block one point at a time, and never through the other", function()
  upTo "babushka"
  zoom "cat6Zoom"
  hold "twoSlider"
  moveBy(260, 0, 1.5)
  wait(1)
  letGo()
  expect(distance("twoSlider", "empSliderTwoPath_6") < 0.002, "the long block to stop on point 6, against the tall one")
  swipeEach { { "threeSlider", "up" }, { "twoSlider", "down" }, { "twoSlider", "down" }, { "twoSlider", "right" }, { "twoSlider", "right" },
              { "threeSlider", "left" }, { "twoSlider", "up" }, { "twoSlider", "up" }, { "threeSlider", "down" } }
  waitFor "riserBox"
  turn("safeRotator", detent(7))
  turn("safeRotator", detent(6))
  openInnerBox()
  playOn()
end)

case("buttons short of all six open nothing", function()
  upTo "buttons"
  zoom "cat5Zoom"
  tap "buttonsBoxes_1"
  wait(1)
  expect(not usable "alien_3", "the cabinet to stay shut")
  playOn()
end)

case("wrong lights open nothing", function()
  upTo "coder"
  zoom "cat18Zoom"
  for b = 1, 3 do tap("birdButtons_" .. b) end
  wait(1)
  expect(not usable "alien_9", "the panel to stay shut")
  for b = 1, 3 do tap("birdButtons_" .. b) end
  playOn()
end)

case("a track laid before a restore is the track after it", function()
  upTo "snake"
  zoom "cat2Zoom"
  slide("snakeSlider", { "empSnakePathos_2", "empSnakePathos_3" })
  turn("rotosCubos_1", detent(1))
  zoom "cat20Zoom"
  take "gearPickup2"
  reopen()
  zoom "cat2Zoom"
  slide("snakeSlider", { "empSnakePathos_9", "empSnakePathos_13", "empSnakePathos_15" })
  playOn()
end)

case("the shovel handed back before the heap is down leaves the train at home after a restore", function()
  upTo "getCargoCat"
  zoom "cat17Zoom"
  use("itemShovel", "shovelHere")
  waitUntil(function() return holding "itemShovel" end, 4)
  reopen()
  expectEqual(current "coalTrain", 0)
  expect(usable "shovelHere", "the shovel's place to take it again")
  playOn()
end)

case("only a block slides on the safe", function()
  upTo "openSafe"
  zoom "cat11Zoom"
  turn("leverPlaced", 1)
  waitFor "openerTop"
  zoom "cat9Zoom"
  hold "rotatorSafe"
  moveBy(-200, 0, 0.6)
  wait(0.5)
  letGo(1)
  expectEqual(parentOf "SliderEmpty_13", "rotatorSafe")
  expect(distance(position "rotatorSafe", home "rotatorSafe") < 0.001, "the turntable to stay in its place")
  turn("rotatorSafe", detent(0))
  playOn()
end)

case("the runner is out of reach while its cabin travels", function()
  upTo "alien_6"
  zoom "cat12Zoom"
  slide("snakeSlider2", { "empLiftPath_3", "empLiftPath_6" })
  turn("leverPlaced2", 1)
  waitUntil(function() return current "ropeGoTop" > 0 end, 4)
  expect(not usable "snakeSlider2", "the runner to be locked, with the rope at " .. current "ropeGoTop")
  waitUntil(function() return current "ropeGoTop" == 1 and usable "snakeSlider2" end, 12)
  expect(distance("snakeSlider2", "empLiftPath_6") < 0.002, "the runner on the sixth point")
  playOn()
end)

case("toys", function()
  for i = 1, 5 do
    local plank = "daskica_" .. (i == 1 and "1" or "0" .. i)
    tap(plank)
    waitFor(plank)
  end
  tap "doorClick"
  expect(playing "dooror", "the door to swing")
  tap "destroyDaskiceClick"
  waitFor "destroy_1"
  zoom "cat16Zoom"
  drag("levers_2", 1)
  waitFor "levers_2"
end)

case("every pot breaks, and the fifth is an achievement", function()
  breakEveryPot()
end)
