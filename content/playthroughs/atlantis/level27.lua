-- The Wreck and the Tall House, in the order of its hints.
-- The views of the cabin and of the balcony show no puzzle, and the anchor's and the barrel's are reached by
-- their mechanisms.
setup { followHints = true, unreachable = { "cat21Zoom", "cat19Zoom", "cat10Zoom", "cat18Zoom" } }

-- The swipes that bring the four tiles to the gold outlines of their signs, in the only order the walls allow.
local SWIPES = { { 2, "down" }, { 1, "right" }, { 2, "down" }, { 4, "left" }, { 3, "up" }, { 2, "right" }, { 3, "down" }, { 4, "right" },
                 { 1, "down" }, { 1, "down" }, { 1, "left" }, { 3, "left" }, { 3, "left" }, { 3, "up" }, { 4, "up" } }
-- The odd one of each row of tiles.
local ODD = { "p1tile3", "p1tile5", "p1tile9", "p1tile10" }
-- The board as each later row is uncovered, before its odd tile is tapped.
local ROW_SHOTS = {
  [2] = "the second row uncovered: of three moons, the middle one drawn the other way round",
  [3] = "the third row uncovered: of three drops, the last one drawn upside down",
  [4] = "the last row uncovered: of three leaves, the first one drawn the other way round",
}
-- The three paths, each from the slider's start.
local PATHS = {
  { "p6emp_08", "p6emp_05", "p6emp_02" },
  { "p6emp_08", "p6emp_05", "p6emp_06", "p6emp_04" },
  { "p6emp_08", "p6emp_09", "p6emp_06", "p6emp_05", "p6emp_03", "p6emp_01" },
}
-- The maze: from the start to the moon, from the moon to the star, from the star to the paw.
local function maze(numbers)
  local names = {}
  for i, n in ipairs(numbers) do names[i] = ("p5empt_%02d"):format(n) end
  return names
end
local TO_MOON = maze { 2, 16, 17, 11, 10, 18, 13, 14, 15 }
local TO_STAR = maze { 14, 13, 18, 10, 11, 21 }
local TO_PAW = maze { 11, 10, 18, 13, 12, 23 }
-- The snake follows a round of every cell, 0 1 2 5 4 7 6 3, so that it never meets itself.
local ROUND = { [0] = 1, [1] = 2, [2] = 5, [5] = 4, [4] = 7, [7] = 6, [6] = 3, [3] = 0 }

local function slideBack()
  waitUntil(function() return distance("p6Slider", "p6emp_10") < 0.002 end, 10)
  wait(0.3)
end

-- The segments grown behind the head.
local function grownSegments()
  local count = 0
  for _, segment in ipairs(list "p9bodyScale_List") do
    if current(segment) == 1 then count = count + 1 end
  end
  return count
end

local function playSnake()
  local steps, grown = 0, false
  while not usable "p9compasitemPickUp" do
    local head = nearest("p9snakehead", list "p9empt_List") - 1
    local next = ROUND[head]
    local step = next - head
    swipe("p9snakehead", step == 1 and "right" or step == -1 and "left" or step == 3 and "down" or "up")
    waitUntil(function() return usable "p9compasitemPickUp" or distance("p9snakehead", "p9empt_" .. (next + 1)) < 0.001 end, 4)
    wait(0.15)
    steps = steps + 1
    if steps == 1 then shot "the snake's head swiped a cell on" end
    if not grown and grownSegments() == 3 then
      grown = true
      shot "the snake grown by three fish, part way to filling its board"
    end
  end
end

local function winch(goal) turn("emptkeyrotator", goal) end

cat("alien_3", "cat15Zoom")

visit "cat3Zoom"
quest("solveSymbolsHiders", function()
  zoom "cat3Zoom"
  local sunk = false
  for i, move in ipairs(SWIPES) do
    swipe("p2puzzle" .. move[1], move[2])
    if i == 1 then
      wait(0.02)
      shot "the star swiped down, running along its groove"
    end
    wait(0.35)
    if not sunk and current "p2tile1" > 0 then
      sunk = true
      shot "the star sunk into its gold outline, and the wall with the star's stud gone"
    end
  end
  waitFor "p1frame2"
end)
cat "alien_2"

visit "cat4Zoom"
quest("solveFizika", function()
  zoom "cat4Zoom"
  for _, button in ipairs { "buttonsRight_1", "buttonsRight_1", "buttonsLeft_1", "buttonsLeft_1", "buttonsLeft_1" } do
    tap(button)
    wait(1.2)
  end
  waitFor "emptpxrotation"
end)
cat "alien_4"

visit "cat7Zoom"
quest("shipPlanks", function()
  zoom "cat7Zoom"
  tap "plank1"
  tap "plank2"
  waitFor "plank2"
end)
cat "alien_7"

visit "cat14Zoom"
quest("triPaths", function()
  zoom "cat14Zoom"
  look("p6frame2", 1.5)
  for i, path in ipairs(PATHS) do
    if i == 1 then
      -- Held part way, then led on from there.
      slide("p6Slider", { path[1], path[2] }, { hold = true })
      shot "the knob held on its way up the first path"
      letGo()
      slide("p6Slider", { table.unpack(path, 2) })
    else
      if i == 2 then shot "the second path shown, the first lamp lit" end
      slide("p6Slider", path)
    end
    if i < #PATHS then slideBack() end
  end
  waitFor "empp6"
  shot "the flap under the paths fallen open on the lever"
end)
quest("p6pickup", function()
  zoom "cat14Zoom"
  take "p6pickup"
end)

visit "cat11Zoom"
quest("placeLeverAndUse", function()
  zoom "cat11Zoom"
  use("itemLever", "p8putitem")
  waitFor "empp8"
  winch(0.2)
  shot "the winch's peg stopped at the end of the turquoise way, against the latch with the heart"
  drag("p8mover1", 1, { hold = true })
  shot "the heart's latch held out of the peg's way"
  letGo()
  winch(0.36)
  drag("p8mover1", 0)
  drag("p8mover3", 1)
  shot "the peg past the heart, and the diamond's latch out of its way"
  winch(0.62)
  drag("p8mover3", 0)
  drag("p8mover2", 1)
  shot "the peg past the diamond, and the square's latch out of its way"
  winch(0.95)
  waitFor "emptkeyrotator"
end)
cat "alien_8"

visit "cat1Zoom"
quest("findDiff", function()
  zoom "cat1Zoom"
  for i, tile in ipairs(ODD) do
    waitUntil(function() return usable(tile) end, 4)
    wait(0.6)
    if ROW_SHOTS[i] then shot(ROW_SHOTS[i]) end
    tap(tile)
    waitFor(tile)
    if i == 1 then shot "the odd fish of the first row tapped, turned a quarter and sunk into its gold seat" end
    wait(0.2)
  end
  waitFor "p1puzzleholder"
end)
cat "alien_1"

visit "cat5Zoom"
quest("sharkPic", function()
  zoom "cat5Zoom"
  for _, piece in ipairs(list "p3PuzzleList") do drag(piece, 1) end
  waitFor "p3PuzzleTop"
end)
cat "alien_5"

visit "cat8Zoom"
quest("Skarelevel", function()
  zoom "cat8Zoom"
  turn("doorClick_14", 1)
  turn("doorClick_15", 1)
  take "Skarelevel"
end)

visit "cat9Zoom"
quest("useScissors", function()
  zoom "cat9Zoom"
  use("itemScissors", "p7placeitem_1")
  waitFor "p8ropepuzzle_1"
  waitUntil(function() return holding "itemScissors" end, 4)
  use("itemScissors", "p7placeitem_2")
  waitFor "p8ropepuzzle_3"
  waitFor "p8wood_4"
end)
quest("p8fish_puzzle", function()
  zoom "cat9Zoom"
  take "p8fish_puzzle"
end)

visit "cat12Zoom"
quest("useFish", function()
  zoom "cat12Zoom"
  use("itemFish", "placeFIshHere")
  wait(1.2)
  shot "the fish laid in the shell, and the crab turning to it"
end)
visit "cat13Zoom"
quest("solveCrabBack", function()
  zoom "cat13Zoom"
  if current "emptRot1" == 0 then
    slide("p5mover", TO_MOON)
    waitFor("emptRot1", 0.5)
  end
  if current "emptRot1" == 0.5 then
    slide("p5mover", TO_STAR)
    waitFor "emptRot1"
  end
  slide("p5mover", TO_PAW)
  waitFor "p5top"
end)
cat "alien_9"

visit "cat16Zoom"
quest("solveSnake", function()
  zoom "cat16Zoom"
  look("p9frame2", 1.5)
  playSnake()
  waitFor "empp9"
  shot "the snake filling its board as the framed picture shows it, and the flap open on the compass"
end)
quest("p9compasitemPickUp", function()
  zoom "cat16Zoom"
  take "p9compasitemPickUp"
end)

visit "cat6Zoom"
quest("openToilet", function()
  zoom "cat6Zoom"
  turn("toiletdaska", 0.45)
  waitFor "toiletCatRiser"
end)
cat "alien_6"
quest("plungerpickUp", function()
  zoom "cat6Zoom"
  take "plungerpickUp"
end)

visit "cat17Zoom"
quest("useCompasAndPlunger", function()
  zoom "cat17Zoom"
  if current "p10compasBody" < 1 then
    use("itemCompas", "p10putitemhere")
    waitFor "p10compasBody"
  end
  if current "p10empt_arrow" < 1 then
    use("itemPlunger", "p10putitem2here")
    waitFor "p10empt_arrow"
  end
  shot "the compass in its ring and the bolt loaded"
  turn("p10arrowBig", detent(2), { hold = true })
  shot "the compass's big hand held part way round"
  letGo()
  turn("p10arrowBig", detent(4))
  turn("p10arrowSmall", detent(3))
  shot "the compass's hands as the roses in the floor show them"
  waitUntil(function() return usable "balistaButton" end, 4)
  tap "balistaButton"
  waitUntil(function() return usable "alien_10" end, 10)
end)
cat "alien_10"

postcard("post_atlantis10", "post1")
postcard("post_atlantis11", "post2")
postcard("post_atlantis12", "post3")
once("toys and pots", function()
  back()
  tap "dropRoofArea"
  tap "breakShipArea"
  for _, pot in ipairs(list "pot_List") do
    tap(pot)
    expect(not usable(pot), pot .. " to be broken")
  end
end)

kids { alien_1 = "cat1Zoom", alien_2 = "cat3Zoom", alien_4 = "cat4Zoom" }

-- Cases

case("nothing behind a puzzle is within reach", function()
  expectOutOfReach { "alien_1", "alien_2", "alien_4", "alien_5", "alien_6", "alien_7", "alien_8", "alien_9", "alien_10",
                     "p6pickup", "Skarelevel", "p9compasitemPickUp", "p8fish_puzzle" }
end)

case("a wrong tile opens nothing, and the rows start again", function()
  upTo "findDiff"
  zoom "cat1Zoom"
  wait(0.6)
  tap "p1tile1"
  waitUntil(function() return current "p1tile1" == 0 end, 4)
  wait(0.6)
  expectEqual(current "p1puzzleholder", 0)
  expect(not usable "alien_1", "the first cat still behind its hatch")
  expect(not usable "p1tile1", "a tile once chosen wrongly to stay untappable")
  playOn()
end)

-- Held while the box turns, a button turns it a single quarter until the tiles begin to slide.
case("a button held through a turn turns the box once", function()
  upTo "solveFizika"
  zoom "cat4Zoom"
  hold "buttonsRight_1"
  wait(0.15)
  letGo()
  wait(1.2)
  expectEqual(current "p4Rotator", 0.25)
  for _, button in ipairs { "buttonsRight_1", "buttonsLeft_1", "buttonsLeft_1", "buttonsLeft_1" } do
    tap(button)
    wait(1.2)
  end
  waitFor "emptpxrotation"
  playOn()
end)

-- The first cut gives the scissors back, which saves the game with the rope just starting to fall.
case("a rope cut just before leaving has fallen after continuing", function()
  upTo "useScissors"
  zoom "cat9Zoom"
  use("itemScissors", "p7placeitem_1")
  waitUntil(function() return holding "itemScissors" end, 4)
  reopen()
  wait(1)
  expectEqual(current "p8ropepuzzle_1", 1)
  zoom "cat9Zoom"
  use("itemScissors", "p7placeitem_2")
  waitFor "p8wood_4"
  playOn()
end)

-- Left with the token's block turned to the star, the maze goes on from there.
case("the maze goes on from its first dead end after continuing", function()
  upTo "solveCrabBack"
  zoom "cat13Zoom"
  slide("p5mover", TO_MOON)
  waitFor("emptRot1", 0.5)
  zoom "post2"
  take "post_atlantis11"
  reopen()
  zoom "cat13Zoom"
  slide("p5mover", TO_STAR)
  waitFor "emptRot1"
  slide("p5mover", TO_PAW)
  waitFor "p5top"
  playOn()
end)

-- A shot whose dials were turned off their aim after the button rose misses; the rope comes back alone, and the
-- dials can be aimed and the bow shot again.
case("a shot off its aim can be aimed and shot again", function()
  upTo "useCompasAndPlunger"
  zoom "cat17Zoom"
  use("itemCompas", "p10putitemhere")
  waitFor "p10compasBody"
  use("itemPlunger", "p10putitem2here")
  waitFor "p10empt_arrow"
  turn("p10arrowBig", detent(4))
  turn("p10arrowSmall", detent(3))
  waitUntil(function() return usable "balistaButton" end, 4)
  turn("p10arrowSmall", detent(5))
  tap "balistaButton"
  waitUntil(function() return usable "p10arrowSmall" end, 6)
  expect(not visible "emp10barrel", "no barrel on a miss")
  expect(not usable "alien_10", "the tenth cat still out of reach")
  turn("p10arrowSmall", detent(3))
  waitUntil(function() return usable "balistaButton" end, 4)
  tap "balistaButton"
  waitUntil(function() return usable "alien_10" end, 10)
  playOn()
end)
