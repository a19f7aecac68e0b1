-- The lighthouse beach, in the order of its hints.
setup { followHints = true }

local function points(...)
  local names = {}
  for _, n in ipairs { ... } do names[#names + 1] = "emptp3inner_" .. n end
  return names
end

-- ---- The lifebuoy: cat 1 sits in it from the start.
cat("alien_1", "cat12Zoom")

-- ---- The tris panel: the buttons move the tiles of the two columns that the selectors stand under, up or down,
-- until each tile sits in the square socket of its dots.
visit "cat4Zoom"
quest("solveNumber3", function()
  look(nil, 1)
  local function press(button)
    tap("p6btn_" .. button)
    wait(0.4)
  end
  local function move(selector, slot)
    slide("p6tilebig_" .. selector, { "p6emptd_" .. slot })
    wait(0.5)
  end
  -- Rows 0, 2, 2 to 2, 1, 0, the left tile first, as the rings under the tiles show.
  move(2, 2)
  press(2)
  press(2)
  shot "the tris panel, the two left tiles moved down together"
  move(2, 3)
  move(1, 2)
  shot "the tris panel, the triangles moved on under the two right columns"
  press(1)
  move(1, 1)
  press(1)
  move(2, 2)
  press(2)
  move(2, 3)
  move(1, 2)
  press(1)
  waitFor "emptp6mainhint"
end)
cat "alien_3"

-- ---- The row of tokens: a swipe moves a token to the next free point, and the button turns the two
-- turntables round each other with what stands on them. The pips under the row say where each token goes.
visit "cat2Zoom"
quest("keypickup", function()
  look(nil, 1)
  local function turntables(to)
    tap "p1btn"
    waitUntil(function() return current "p1tokenrot_1" == to end, 6)
    wait(0.3)
  end
  swipe("p1token_3", "left")
  swipe("p1token_1", "right")
  wait(0.3)
  hold "p1btn"
  letGo(0)
  wait(1)
  shot "the token row, the turntables carrying two tokens round each other"
  waitUntil(function() return current "p1tokenrot_1" == 1 end, 6)
  wait(0.3)
  swipe("p1token_3", "left")
  turntables(0)
  swipe("p1token_2", "right")
  swipe("p1token_2", "right")
  swipe("p1token_1", "right")
  waitFor "emptp1main"
  take "keypickup"
end)

-- ---- The chest: the key goes into its lock and turns once round.
visit "cat10Zoom"
quest("openChest", function()
  use("itemKey", "placeKey")
  waitFor "keyEmpty"
  turn("keyanim1", 0.75)
  waitFor "summerchesttopanim"
end)
cat "alien_6"

-- ---- The panel of blockers: a blocker holds the tile of the column it stands in, as the picture on the gable
-- shows; the first one between the top and middle rows, the second between the middle and bottom rows. All
-- three tiles belong on the middle row.
visit "cat1Zoom"
quest("sliders", function()
  look(nil, 1)
  drag("p7tileebig_2", detent(1))
  tap "p7btn_1"
  wait(0.6)
  shot "the blockers' panel, the outer tiles risen past the lower blocker slid to the middle column"
  drag("p7tileebig_1", detent(2))
  tap "p7btn_1"
  wait(0.6)
  shot "the blockers' panel, the upper blocker slid over the right column holds its tile as the left one rises"
  drag("p7tileebig_2", detent(2))
  tap "p7btn_2"
  waitFor "emptp7mainhint"
end)
cat "alien_5"

-- ---- The lifts: the arrow chooses the lift that moves; the float crosses boxes that stand level.
visit "cat9Zoom"
quest("slidersSide5", function()
  look(nil, 1)
  local function level(lift)
    drag("p2arrowss", detent(lift - 1))
    drag("p2TileMover_" .. lift, detent(1))
  end
  level(2)
  slide("p2token", { "p2box_2" })
  wait(0.5)
  shot "the lifts, the float walked across to the second box, level with the first"
  level(3)
  level(4)
  shot "the lifts, all five level"
  slide("p2token", { "p2box_5" })
  waitFor "emptp2main"
end)
cat "alien_8"

-- ---- The anchor in the sand opens the lighthouse door, which turns round on its star.
visit "cat3Zoom"
quest("anchordoorout", function() take "anchordoorout" end)
visit "cat11Zoom"
quest("solveAnchorPuzzle", function()
  zoom "cat11Zoom"
  use("itemAnchor", "placeSidro")
  waitFor "lighthousedooranimframe"
  look(nil, 1)
  -- Each tile to the arm whose cap has as many pips; an arm holds a second tile halfway along it.
  slide("p8tiles_3", { "p8empt_01", "p8empt_02" })
  shot "the star, a tile waiting halfway along an arm"
  slide("p8tiles_2", { "p8empt_01", "p8empt_11" })
  slide("p8tiles_4", { "p8empt_01", "p8empt_12" })
  slide("p8tiles_3", { "p8empt_01", "p8empt_04" })
  slide("p8tiles_1", { "p8empt_01", "p8empt_13" })
  slide("p8tiles_3", { "p8empt_01", "p8empt_10" })
  waitFor "emptlighthdoor"
end)
cat "alien_2"

-- ---- The boat: the number tokens go to the pips of their numbers, and the hatch opens on the ship's wheel.
visit "cat15Zoom"
quest("kormilo_2", function()
  look(nil, 1)
  slide("p3token_1", points(5, 3, 2, 4))
  slide("p3token_3", points(2, 3, 5, 8))
  shot "the number tokens, two out of the way"
  slide("p3token_1", points(2, 1))
  slide("p3token_2", points(7, 4, 2, 3))
  slide("p3token_1", points(2, 4, 7))
  slide("p3token_2", points(2, 4))
  slide("p3token_3", points(5, 3, 2))
  waitFor "emptp3main"
  take "kormilo_2"
end)

-- ---- The wheel on the navy hut's door, turned once round, opens it.
visit "cat17Zoom"
quest("solveWheel", function()
  use("itemWheel", "placeWheel")
  waitFor "emptkormilo"
  turn("kormilo1pzl", 0.95)
  waitFor "doorspuzzle2anim"
end)
cat "alien_10"

-- ---- The turning pieces: the left button chooses a piece, the right one turns it a quarter, until the arrows
-- point as on the plaque over them.
visit "cat5Zoom"
quest("rotatorsTop", function()
  look("p5framehint", 1)
  local function turnChosen(times)
    for _ = 1, times do
      tap "p5btn_2"
      wait(0.8)
    end
  end
  turnChosen(2)
  tap "p5btn_1"
  wait(0.4)
  turnChosen(3)
  shot "the turning pieces, as the plaque shows"
  drag("p5token", 0.6, { hold = true })
  shot "the turning pieces' latch, freed, pulled along its arrows"
  letGo()
  drag("p5token", 1)
  waitFor "emptp5main"
end)
cat "alien_4"

-- ---- The balconies: each roller turns round on the coin behind it.
visit "cat18Zoom"
quest("coinpickup_1", function()
  turn("balkonrot1", 0.7)
  waitFor "balkonrot1"
  take "coinpickup_1"
end)
visit "cat19Zoom"
quest("coinpickup_2", function()
  turn("balkonrot2", 0.7)
  waitFor "balkonrot2"
  take "coinpickup_2"
end)

-- ---- The round window: both coins open its shutters on three dials and a plaque of where they point.
visit "cat6Zoom"
quest("openRoof", function()
  use("itemToken1", "placeTriangle")
  use("itemToken2", "placeStar")
  waitFor "doorcircle1"
  look("p9center", 1)
  turn("p9rot_1", detent(3))
  turn("p9rot_2", detent(5))
  turn("p9rot_3", detent(1))
  waitFor "krovopen"
end)
visit "cat7Zoom"
quest("alien_7", function()
  turn("innerdoor1anim", 0.7)
  waitFor "innerdoor1anim"
  take "alien_7"
end)

-- ---- The sun behind the yellow hut's shutter, and the sun buttons at the lighthouse's top.
visit "cat8Zoom"
quest("sunpickup", function()
  drag("interXmas2", 0.85)
  waitFor "interXmas2"
  take "sunpickup"
end)
visit "cat14Zoom"
quest("openSunDoor", function()
  look("sunHint", 1)
  -- A tap presses a button in, lit, until the next tap lets it out: the plaque's lit dots are the ones to press.
  local function press(button)
    tap("sunbtn_" .. button)
    wait(0.5)
  end
  press(1)
  press(3)
  shot "the sun buttons, the first two of the plaque's pressed in and lit"
  press(4)
  press(6)
  waitFor "keyDoors_1"
  shot "the sun buttons, all four of the plaque's lit and the sun's socket open"
  use("itemSun", "placeSun")
  waitFor "lighthousedoorpuzl"
end)
cat "alien_9"

postcard("post_summer1", "hal1Zoom")
postcard("post_summer2", "hal2Zoom")
postcard("post_summer3", "hal3Zoom")
once("the umbrella, the surfboard and the pots", function()
  zoom "cat13Zoom"
  tap "btnumbrella"
  waitFor "emptumbrellaparts_1"
  zoom "cat16Zoom"
  back()
  breakEveryPot()
end)

kids {}

-- ---- Cases

case("nothing behind a puzzle is within reach", function()
  expectOutOfReach { "alien_2", "alien_3", "alien_4", "alien_5", "alien_6", "alien_7", "alien_8", "alien_9", "alien_10",
                     "keypickup", "sunpickup", "kormilo_2", "coinpickup_1", "coinpickup_2" }
  expectOutOfReach { "p8tiles_1", "p8tiles_2", "p8tiles_3", "p8tiles_4", "p9rot_1", "p9rot_2", "p9rot_3" }
end)

case("a wrong pattern of sun buttons opens nothing", function()
  zoom "cat14Zoom"
  for _, button in ipairs { 7, 1, 3, 4, 6 } do
    tap("sunbtn_" .. button)
    wait(0.5)
  end
  wait(1)
  expect(not usable "placeSun", "the sun's socket to stay shut")
  expectEqual(current "keyDoors_1", 0)
  tap "sunbtn_7"
  waitFor "keyDoors_1"
  expect(usable "placeSun", "the sun's socket to open")
end)

-- Buttons pressed before a take and left pressed: after continuing, a tap on a pressed button lets it out again
-- at once, and the pattern opens the sun's socket.
case("sun buttons pressed before leaving toggle at the first tap after continuing", function()
  zoom "cat14Zoom"
  for _, button in ipairs { 1, 3, 5 } do
    tap("sunbtn_" .. button)
    wait(0.5)
  end
  zoom "hal1Zoom"
  take "post_summer1"
  reopen()
  zoom "cat14Zoom"
  tap "sunbtn_5"
  wait(1.2)
  expectEqual(current "sunbtn_5", 0)
  for _, button in ipairs { 4, 6 } do
    tap("sunbtn_" .. button)
    wait(0.5)
  end
  waitFor "keyDoors_1"
  zoom "cat8Zoom"
  drag("interXmas2", 0.85)
  waitFor "interXmas2"
  take "sunpickup"
  zoom "cat14Zoom"
  use("itemSun", "placeSun")
  waitFor "lighthousedoorpuzl"
  take "alien_9"
end)

case("the blockers' and tris panels' rows and the turning pieces come back as they were after continuing", function()
  zoom "cat1Zoom"
  tap "p7btn_2"
  wait(0.6)
  zoom "cat4Zoom"
  slide("p6tilebig_2", { "p6emptd_2" })
  wait(0.5)
  tap "p6btn_2"
  wait(0.5)
  zoom "cat5Zoom"
  tap "p5btn_2"
  wait(0.8)
  tap "p5btn_1"
  wait(0.4)
  zoom "hal3Zoom"
  take "post_summer3"
  reopen()
  zoom "cat5Zoom"
  tap "p5btn_2"
  wait(0.8)
  tap "p5btn_1"
  wait(0.4)
  tap "p5btn_1"
  wait(0.4)
  tap "p5btn_2"
  wait(0.8)
  tap "p5btn_1"
  wait(0.4)
  for _ = 1, 2 do
    tap "p5btn_2"
    wait(0.8)
  end
  drag("p5token", 1)
  waitFor "emptp5main"
  take "alien_4"
  -- The middle tile of the blockers' panel is still on the middle row, so one press finishes it.
  zoom "cat1Zoom"
  drag("p7tileebig_1", detent(1))
  drag("p7tileebig_2", detent(1))
  tap "p7btn_1"
  waitFor "emptp7mainhint"
  take "alien_5"
  zoom "cat4Zoom"
  -- The tiles stand at rows 1, 2, 2 as before leaving.
  tap "p6btn_2"
  wait(0.5)
  slide("p6tilebig_2", { "p6emptd_3" })
  slide("p6tilebig_1", { "p6emptd_2" })
  wait(0.5)
  tap "p6btn_1"
  wait(0.5)
  slide("p6tilebig_1", { "p6emptd_1" })
  wait(0.5)
  tap "p6btn_1"
  wait(0.5)
  slide("p6tilebig_2", { "p6emptd_2" })
  wait(0.5)
  tap "p6btn_2"
  wait(0.5)
  slide("p6tilebig_2", { "p6emptd_3" })
  slide("p6tilebig_1", { "p6emptd_2" })
  wait(0.5)
  tap "p6btn_1"
  waitFor "emptp6mainhint"
  take "alien_3"
end)
