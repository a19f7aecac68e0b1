-- The sunken city, in the order of its hints.
setup { followHints = true }

-- The statue's dials, as the hall's west window shows them: vase, boat, trident.
local STATUE = { 3, 1, 2 }
-- The columns' drums, as their plaques show them: two discs, a triangle and a disc.
local COLUMNS = { 1, 1, 0, 1 }
-- The submarine's rings, as the periscope's screen shows them: one, six, three and five pips.
local SUBMARINE = { 0, 5, 2, 4 }
-- The fish on the tower door: S3 its head, S4 and S1 its body, S2 its tail, from the left.
local FISH = { 3, 4, 1, 2 }
-- The horse board's grooves, by slot counted from 1.
local GROOVES = { { 1, 3 }, { 2, 4 }, { 2, 5 }, { 3, 4 } }
-- The marble's way from the first point to the goal, stopping at each of these points.
local MAZE = { { "buttonR", 2 }, { "buttonD", 14 }, { "buttonL", 12 }, { "buttonUp", 4 }, { "buttonR", 7 },
               { "buttonD", 11 }, { "buttonL", 9 }, { "buttonUp", 1 } }
local function point(index) return ("EmptyPuzzle1Path_%02d"):format(index + 1) end

-- The cubes come home after a tap or more each. The first tap is pictured as the cube tips and once it rests.
local function turnCubesHome()
  shot "the four cubes over the plaque of the faces that taps bring round"
  hold "cat6Cube_0"
  wait(0.1)
  letGo(0.05)
  shot "a tapped cube tips a quarter turn, its top going away"
  waitUntil(function() return current "cat6Cube_0" * 4 % 1 == 0 end, 2)
  shot "after one tap the cube shows its next face, two dots"
  wait(0.2)
  for _, cube in ipairs(list "cat6Cube_List") do
    while current(cube) ~= 0 do
      tap(cube)
      waitUntil(function() return current(cube) == 0 or current(cube) * 4 % 1 == 0 end, 2)
      wait(0.2)
    end
  end
end

-- S1 and S4 are the fish's two alike pieces of body, so either stands for the other.
local FISH_ALIKE = { [1] = 4, [4] = 1 }

-- Lifts a tile and trades it, for the pictures. On a fish that starts whole the two alike pieces trade, which
-- opens the door; otherwise a tile off the fish trades with the tile on its place, unless that would mend the
-- fish at once.
local function pictureFishTrade()
  local pieces = list "doorPeaceSList"
  local slots = {}
  for i, piece in ipairs(pieces) do slots[i] = home(piece) end
  local at = {}
  for i, piece in ipairs(pieces) do at[i] = nearest(piece, slots) end
  local function placed(on, i) return on[i] == FISH[i] or FISH_ALIKE[i] ~= nil and on[i] == FISH[FISH_ALIKE[i]] end
  local function whole(on)
    for i = 1, #pieces do if not placed(on, i) then return false end end
    return true
  end
  local function traded(i, j)
    local on = { table.unpack(at) }
    on[i], on[j] = at[j], at[i]
    return on
  end
  local first, partner
  local mends = whole(at)
  if mends then first, partner = 1, 4 end
  for i = 1, #pieces do
    if not placed(at, i) then
      first = first or i
      for j = 1, #pieces do
        if j ~= i and at[j] == FISH[i] and not whole(traded(i, j)) then partner = partner or j end
      end
    end
  end
  for j = 1, #pieces do
    if not partner and j ~= first and not whole(traded(first, j)) then partner = j end
  end
  tap(pieces[first])
  wait(0.4)
  shot "a tapped tile of the fish door lifts out of its place"
  tap(pieces[partner])
  wait(0.12)
  shot "two tapped tiles of the fish door trade places"
  wait(1)
  return mends
end

-- The door opens only after a swap; a start on either arrangement needs one more trade of the alike pieces.
local function mendFish()
  shot "the fish door's tiles over the plaque of the whole fish"
  if not pictureFishTrade() then
    solveSwaps("doorPeaceSList", { goals = FISH })
    wait(1)
    if not usable "alien_10" then
      tap "doorPeaceS1"
      tap "doorPeaceS4"
    end
  end
  waitFor "brownDoor4"
end

local function rollMarble(moves)
  for _, move in ipairs(moves) do
    tap(move[1])
    waitUntil(function() return distance("snakeDrag1", point(move[2])) < 0.01 end, 3)
    wait(0.3)
  end
end

cat("alien_9", "cat9Zoom")
-- The toys and pots, while the screen is still clear of the last buttons.
once("toys and pots", function()
  back()
  tap "ccc"
  tap "caca"
  tap "doorClick"
  breakEveryPot()
end)

visit "puzzle8Zoom"
quest("statuePuzzle", function()
  zoom "puzzle8Zoom"
  turnEach("cat8PuzzleSpinner_List", STATUE)
end)
cat "alien_8"

visit "cat6Zoom"
quest("roundPuzzle", function()
  zoom "cat6Zoom"
  turnCubesHome()
  waitFor "cat6Window"
end)
cat "alien_6"

visit "cat10Zoom"
quest("horseSwapper2", function()
  zoom "cat10Zoom"
  mendFish()
  -- In this view the menu offers the horse board's hint, which prefers it; the cat's and the next view's are
  -- offered outside it.
  if mode.hints then back() end
end)
quest("alien_10", function()
  zoom "cat10Zoom"
  take "alien_10"
  if mode.hints then back() end
end)

visit "cat2PuzzleZoom"
quest("horseSwapper", function()
  zoom "cat2PuzzleZoom"
  solveSwaps("c2Peace_List", { pairs = GROOVES })
  waitFor "doorMAIN"
end)
cat "alien_2"

visit "locPuzzle1Zoom"
quest("rotatorBack", function()
  zoom "locPuzzle1Zoom"
  look "puzzleloc1Signs"
  turnEach("puzzleloc1SpinnerList", { 0, 0, 0, 0 })
  waitFor "showKey"
end)
quest("S_Pickup", function()
  zoom "locPuzzle1Zoom"
  take "S_Pickup"
end)

visit "cat4Zoom"
quest("useChest", function()
  zoom "cat4Zoom"
  use("item_Key_S", "insertKeySlot")
  waitFor "keyEmpty"
  turn("itemKey_S_P", 1)
  waitFor "Level29_005"
end)
cat "alien_4"

visit "cat7Zoom"
quest("breakBarrel", function()
  zoom "cat7Zoom"
  tap "clickBarrel"
end)
cat "alien_7"

quest("insertItemDoor2Pick", function()
  back()
  tap "columnBIG_Aqua2"
  waitFor "columnBIG_Aqua2"
  zoom "hammerZoom"
  take "insertItemDoor2Pick"
end)
quest("insertItemDoor1Pick", function()
  zoom "pickItem1Zoom"
  take "insertItemDoor1Pick"
end)

visit "cat5Zoom"
quest("placeRoundsOpen", function()
  zoom "cat5Zoom"
  use("item_horse", "insertItem2Slot")
  use("item_trident", "insertItem1Slot")
  waitFor "bigDoor"
end)
cat "alien_5"
once("the lamp by the door", function()
  zoom "cat5Zoom"
  tap "torch"
end)

quest("openColumns", function()
  zoom "column1Zoom"
  look "columAqua_sign_4"
  zoom "column2Zoom"
  turn("columAqua_rotator_1", detent(COLUMNS[1]))
  turn("columAqua_rotator_2", detent(COLUMNS[2]))
  zoom "column3Zoom"
  turn("columAqua_rotator_3", detent(COLUMNS[3]))
  turn("columAqua_rotator_4", detent(COLUMNS[4]))
  waitFor "CatCompartment1"
end)
cat "alien_1"

visit "statueSmallCZoom"
quest("solvePipesSubmarine", function()
  zoom "statueSmallCZoom"
  drag("Ballss", 1)
  waitFor "CentarFrameDoor_Empty"
  rollMarble(MAZE)
  waitFor "roofSlot"
end)
quest("pickupStar", function()
  take "pickupStar"
end)
visit "starZoom"
quest("placeStarOpen", function()
  zoom "starZoom"
  use("item_Star", "starSlot")
end)
quest("openSubmarine", function()
  back()
  waitFor "submarineExitEmpty"
  zoom "submarineDoorZoom"
  turn("submarineDoorHandle", 1)
  waitFor "submarineDoor"
  tap "periskopButton"
  waitFor "periskopScreen_2"
  look "periskopScreen_2"
  zoom "submarineNumbersZoom"
  turnEach("submarineSpinner_List", SUBMARINE)
  waitFor "submarineDoor2"
end)
cat("alien_3", "cat3Zoom")

postcard("post_atlantis2", "catPost2Zoom")
postcard("post_atlantis3", "catPost3Zoom")
postcard("post_atlantis1", function()
  back()
  tap "smallBlock1"
  waitFor "fallSmallBlock1"
  zoom "catPost1Zoom"
  take "post_atlantis1"
end)

kids {
  alien_3 = "submarineNumbersZoom",
  -- The barrel still stands over its cat, and breaks at a tap as in play.
  alien_7 = function()
    zoom "cat7Zoom"
    tap "clickBarrel"
    take "alien_7"
  end,
}

-- Cases

case("nothing behind a puzzle is within reach", function()
  expectOutOfReach { "alien_1", "alien_2", "alien_3", "alien_4", "alien_5", "alien_6", "alien_7", "alien_8", "alien_10",
                     "S_Pickup", "pickupStar", "insertItemDoor2Pick", "post_atlantis1" }
end)

-- The statue's dials one detent off the window's code keep its room shut; put right, it turns round.
case("a wrong code on the statue opens nothing, and the right one does", function()
  zoom "puzzle8Zoom"
  turnEach("cat8PuzzleSpinner_List", { STATUE[1], STATUE[2], (STATUE[3] + 1) % 4 })
  wait(1)
  expectEqual(current "CatCompartment2", 0)
  expectOutOfReach "alien_8"
  turn("cat8PuzzleSpinner_3", detent(STATUE[3]))
  waitFor "CatCompartment2"
  take "alien_8"
end)

-- A hint asked from the pause menu in the slider's close-up, and again in the maze's, ends by giving back the
-- chest's key, which saves the game in that close-up. After each, leaving and continuing, the maze can still be
-- reached and finished.
case("hints asked inside the maze's close-ups leave the maze within reach after continuing", function()
  upTo "useChest"
  zoom "statueSmallCZoom"
  saveByHint()
  reopen()
  expectEqual(view(), "camStatueSmall_C")
  back()
  zoom "statueSmallCZoom"
  drag("Ballss", 1)
  waitFor "CentarFrameDoor_Empty"
  saveByHint()
  reopen()
  expectEqual(view(), "camPuzzleCentar")
  back()
  zoom "puzzleCentarZoom"
  rollMarble(MAZE)
  waitFor "roofSlot"
  take "pickupStar"
end)
