-- The Winter Cabin, in the order of its hints.
setup { followHints = true }

-- The nesting rings on the door: ring 1 (the big one) starts in the bottom slot, ring 2 in the top one and the
-- small disc, ring 3, in the left arm; each move is a ring and a way.
local NEST = { { 3, "right" }, { 3, "up" }, { 1, "up" }, { 1, "left" }, { 3, "down" }, { 2, "down" }, { 3, "down" }, { 1, "right" },
               { 3, "up" } }
-- The key board: the star token is 1 and the heart token 2. The star opens the gate to the heart's corner, the
-- heart opens the star's way down, and the first to reach the key takes it.
local KEYS = { { 1, "right" }, { 1, "down" }, { 1, "down" }, { 1, "right" }, { 2, "left" }, { 1, "left" }, { 1, "up" }, { 1, "left" },
               { 2, "left" }, { 1, "down" }, { 2, "right" }, { 2, "down" }, { 2, "right" }, { 2, "left" }, { 2, "up" }, { 2, "left" },
               { 1, "up" }, { 1, "right" }, { 1, "down" }, { 1, "down" }, { 1, "left" }, { 2, "right" }, { 2, "down" }, { 2, "down" },
               { 2, "down" }, { 2, "right" } }
-- The chimney's maze, from the slider's start to the gold ring.
local MAZE = { "up", "up", "right", "right", "down", "down", "down", "left", "up" }
-- The mirror movers: down, down, right, up, by the arrows 4, 4, 3, 2.
local MIRRORS = { 4, 4, 3, 2 }

local function nest(moves)
  for _, move in ipairs(moves) do
    swipe("p8token" .. move[1], move[2])
    wait(0.4)
  end
end

local function press(arrow)
  tap("p11btn_" .. arrow)
  wait(0.5)
end

-- The tiers of the tree, slid in from the bottom up.
local function slideTiers()
  for _, part in ipairs(list "p3part_List") do
    drag(part, 1)
    wait(0.6)
  end
  waitFor "emptp3main"
end

-- The carrot for a nose, and the buttons as the small snowman wears them: the square, the triangle, the disc.
local function dressSnowman()
  use("itemCarrot", "putxmas_1")
  use("itemBtn2", "putxmas_2")
  use("itemBtn3", "putxmas_3")
  use("itemBtn1", "putxmas_4")
  waitUntil(function() return view() == "camCat6" end, 6)
  take "alien_10"
end

-- ---- Cat 2 sits by the present in front of the cabin.
cat("alien_2", "cat22Zoom")

-- ---- The door: the three rings must end nested in the middle slot, as the gold sign there shows.
visit "cat8Zoom"
quest("doorFront", function()
  zoom "cat8Zoom"
  look("p8main", 1)
  nest { NEST[1] }
  shot "the door, the small disc slid into the middle slot"
  nest { table.unpack(NEST, 2, 5) }
  shot "the door, part way: a ring moved aside to let another by"
  nest { table.unpack(NEST, 6, 8) }
  shot "the door, two rings nested in the middle slot and the small disc still out"
  nest { table.unpack(NEST, 9) }
  waitFor "p8door"
end)
cat "alien_1"

-- ---- The mailbox: the stamps of the four letters on the post beside it give the signs of its four dials.
visit "cat4Zoom"
quest("writeInMailBox", function()
  zoom "cat20Zoom"
  look("letter_2", 1.2)
  zoom "cat4Zoom"
  drag("interXmas2", 1)
  waitFor "interXmas2"
  shot "the mailbox open, its four dials"
  turnEach("graveCode_List", { 1, 3, 7, 3 })
  waitFor "downerDoorer"
end)
cat "alien_3"

-- ---- The room: the red bolt pushed up frees the wardrobe's doors.
visit "cat17Zoom"
quest("interiorOpen", function()
  zoom "cat17Zoom"
  drag("dragster2", 1)
  waitFor "Cube1"
end)
cat "alien_4"

-- ---- The key board on the chimney.
visit "cat12Zoom"
quest("sideChimney", function()
  zoom "cat12Zoom"
  look("emptp4_main1", 1.2)
  for i, move in ipairs(KEYS) do
    swipe("p4token" .. move[1], move[2])
    wait(0.4)
    if i == 4 then shot "the key board, the star on the leaf plate and the leaf gate open" end
    if i == 13 then shot "the key board, the heart has taken the key and the key gate is open" end
  end
  waitFor "emptp4_main1"
end)
cat "alien_8"

-- ---- The rotor box behind the cabin, set to the three signs of the board beside it.
visit "cat15Zoom"
quest("countersBack", function()
  zoom "cat7Zoom"
  look(nil, 1)
  zoom "cat15Zoom"
  turnEach("p2roto_List", { 3, 1, 4 })
  waitFor "emptcat2"
end)
cat "alien_7"

-- ---- The snowflake from the second tree goes into the shutter of the round window.
visit "cat24Zoom"
quest("p9snowflake2", function()
  zoom "cat24Zoom"
  take "p9snowflake2"
end)
visit "cat9Zoom"
quest("openFlaker", function()
  zoom "cat9Zoom"
  use("itemSnow", "putxmas_5")
  waitFor "emptp9"
end)
cat("alien_5", "cat5Zoom")

-- ---- The symbol ring: each pair side by side vanishes, and the board turns over with the crank on its back.
visit "cat18Zoom"
quest("p7item", function()
  zoom "cat18Zoom"
  look("emptp7", 1)
  shot "the symbol ring under its plaque: two tokens trade places, and an alike pair side by side is gone"
  tap "p7token_3"
  wait(0.4)
  shot "the symbol ring, a token lifted"
  tap "p7token_2"
  wait(0.15)
  shot "the symbol ring, the two tapped tokens trading places"
  wait(1.05)
  waitUntil(function() return not sees "p7token_1" end, 5)
  shot "the symbol ring, two pairs side by side gone"
  tap "p7token_7"
  wait(0.4)
  tap "p7token_6"
  waitFor "emptp7"
  take "p7item"
end)

-- ---- The crank in the lever box: one turn lifts the lid, and cat 6 rises.
visit "cat14Zoom"
quest("openLever", function()
  zoom "cat14Zoom"
  use("itemLever", "putxmas_6")
  waitFor "emptp6handle"
  turn("p6rotator", 0.96)
  waitFor "emptcat6"
end)
cat "alien_6"

-- ---- The chimney's maze.
visit "cat11Zoom"
quest("solveTopChimney", function()
  zoom "cat11Zoom"
  for i, way in ipairs(MAZE) do
    swipe("p5sliderr", way)
    wait(0.4)
    if i == 5 then shot "the chimney's maze, half way round" end
  end
  waitFor "p5lift"
end)
cat "alien_9"

-- ---- The snowman's three buttons and his nose.
quest("snowman2_3", function()
  zoom "cat25Zoom"
  take "snowman2_3"
end)
quest("snowman2_2", function()
  zoom "cat2Zoom"
  look(nil, 1.2)
  shot "the igloo, its slate: the rings' groups of dots in line under the mark, and out of line"
  turn("rokos_2", detent(1))
  shot "the igloo, the middle ring turned part way round to match the bottom one"
  turn("rokos_3", detent(1), { hold = true })
  shot "the igloo, its three rings lined up"
  letGo()
  waitFor "icetop"
  take "snowman2_2"
end)
quest("snowman2_1", function()
  zoom "cat10Zoom"
  look("p11main", 1)
  for i, arrow in ipairs(MIRRORS) do
    press(arrow)
    if i == 1 then shot "the mirror movers, one press down" end
  end
  waitFor "emptp11"
  take "snowman2_1"
end)
quest("p3carot", function()
  zoom "cat16Zoom"
  look("p3main", 1)
  slideTiers()
  take "p3carot"
end)
visit "cat1Zoom"
quest("alien_10", function()
  zoom "cat19Zoom"
  look("snowman2", 1.2)
  zoom "cat1Zoom"
  dressSnowman()
end)

postcard("post_X1", "hal1Zoom")
postcard("post_X2", "hal2Zoom")
postcard("post_X3", "hal3Zoom")
once("toys, the broom and pots", function()
  zoom "cat22Zoom"
  tap "presentout_2"
  zoom "cat20Zoom"
  for _, letter in ipairs(list "letter_List") do tap(letter) end
  zoom "cat19Zoom"
  take "mop2_2"
  zoom "cat13Zoom"
  use("itemMop", "sweepHere")
  waitFor "mop2"
  zoom "cat21Zoom"
  zoom "cat23Zoom"
  back()
  breakEveryPot()
end)

kids { alien_5 = "cat9Zoom" }

-- ---- Cases

case("nothing behind a puzzle is within reach", function()
  expectOutOfReach { "alien_1", "alien_3", "alien_4", "alien_5", "alien_6", "alien_7", "alien_8", "alien_9", "alien_10",
                     "snowman2_1", "snowman2_2", "p3carot", "p7item" }
end)

case("tiers slid in out of order all go back and open nothing", function()
  zoom "cat16Zoom"
  drag("p3part_2", 1)
  wait(1.2)
  for _, part in ipairs(list "p3part_List") do expectEqual(current(part), 0) end
  expect(not usable "p3carot", "the drawer to stay shut")
  slideTiers()
  take "p3carot"
end)

-- A move that would leave the rings where they can no longer gather is refused, and they still gather.
case("a ring's move into a dead end is refused", function()
  zoom "cat8Zoom"
  nest { { 3, "right" }, { 3, "up" }, { 1, "up" }, { 1, "left" }, { 3, "down" }, { 2, "down" }, { 3, "down" }, { 2, "left" },
         { 1, "right" }, { 3, "up" } }
  nest { { 1, "down" } }
  expect(distance("p8token1", "p8empt_2") < 0.002, "ring 1 to stay in the middle slot")
  nest { { 1, "up" }, { 3, "down" }, { 2, "right" }, { 2, "down" }, { 1, "down" }, { 1, "left" }, { 2, "up" }, { 1, "right" }, { 3, "up" } }
  waitFor "p8door"
  take "alien_1"
end)

-- The mirror movers moved after the last take, then left: they come back as they were at the take, and their
-- moves still lead to the goal.
case("mirror movers moved after the last take move on after continuing", function()
  zoom "hal3Zoom"
  take "post_X3"
  zoom "cat10Zoom"
  press(4)
  press(4)
  reopen()
  zoom "cat10Zoom"
  for _, arrow in ipairs(MIRRORS) do press(arrow) end
  waitFor "emptp11"
  take "snowman2_1"
end)

-- A button taken back from a socket saves the game; after continuing, that socket takes a button again.
case("a socket whose button was taken back takes one after continuing", function()
  upTo "camCat1"
  zoom "cat1Zoom"
  use("itemBtn1", "putxmas_2")
  wait(0.5)
  tap "btn1_3"
  wait(0.5)
  reopen()
  zoom "cat1Zoom"
  dressSnowman()
end)
