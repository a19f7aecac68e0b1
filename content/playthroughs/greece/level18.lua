-- The Town of Blue Domes, in the order of its hints.
setup { followHints = true, unreachable = { "cat16Zoom" } }

local DIAL_DETENTS, DOME_CODE = { 5, 1, 4, 2 }, { 3, 1, 2, 0 }
local TILE_MOVES = {
  { "boardPlocice_1", "up" }, { "boardPlocice_2", "right" }, { "boardPlocice_3", "down" }, { "boardSlider", "up" }, { "boardSlider", "up" },
  { "boardSlider", "up" }, { "boardSlider", "left" }, { "boardSlider", "left" }, { "boardSlider", "down" }, { "boardSlider", "left" },
}
-- The squares of the knight's way to each of its goals.
local TOURS = { { 6, 4 }, { 6, 15, 9 }, { 7, 14, 12, 3 } }
-- The rods in the order in which they stand, each with the wheel's detent for its slot.
local RODS = { { "risersKuglice_2", 1 }, { "risersKuglice_4", 0 }, { "risersKuglice_1", 3 }, { "risersKuglice_3", 2 } }

local function swipeTiles(first, last)
  for i = first, last or #TILE_MOVES do swipe(table.unpack(TILE_MOVES[i])) end
end

local function jump(squares)
  for _, square in ipairs(squares) do
    tap("chessGoals_" .. square)
    waitUntil(function() return distance("horsePlaced", "empChessBoard_" .. square) < 0.0001 end, 2)
    wait(0.7)
  end
end

local function placeKnight()
  zoom "cat11Zoom"
  use("itemHorse", "placeHorseHere")
  waitFor "horsePlaced"
  wait(1)
end

local function loadRods(first)
  for i = first, #RODS do
    turn("rotatorKugliceMain", detent(RODS[i][2]))
    slide(RODS[i][1], "empPath9_1")
  end
end

local function openWindow()
  if usable "post_greece8" then return zoom "cat15Zoom" end
  zoom "cat17Zoom"
  look("teglaOpener", 1)
  tap "teglaOpener"
  -- Halfway round, the window shows what its back holds.
  wait(0.5)
  shot "window-turning"
  waitFor "windowOpener"
end

cat("alien_1", "cat1Zoom")

visit "cat14Zoom"
quest("solveSwapper", function()
  zoom "cat14Zoom"
  solveSwaps "puzzleSwapi_List"
end)
cat "alien_6"

visit "cat9Zoom"
quest("solveBigSlider", function()
  zoom "cat9Zoom"
  swipeTiles(1)
end)
cat "alien_3"

visit "cat10Zoom"
quest("solveSmallSlider", function()
  zoom "cat10Zoom"
  drag("slidersThing_1", 1)
  drag("slidersThing_2", 1)
  slide("sliderCustom", "empOneSlider_3")
  drag("sliderOpener", 1)
end)
cat "alien_4"

for _, vase in ipairs { { "pickupVase1", "cat24Zoom" }, { "vase2Pickup", "cat23Zoom" } } do
  quest(vase[1], function()
    zoom(vase[2])
    take(vase[1])
  end)
end
visit "cat22Zoom"
quest("openVaseGate", function()
  zoom "cat22Zoom"
  use("itemVase1", "placeVaseHere")
  use("itemVase2", "placeVaseHere")
  waitFor "vaseHolder"
end)
cat "alien_8"

visit "cat20Zoom"
quest("openVaseHint", function()
  for _, clue in ipairs { { "cat21Zoom", "vasesReal_4" }, { "cat19Zoom", "vasesReal_6" }, { "cat18Zoom", "vasesReal_1" } } do
    zoom(clue[1])
    look(clue[2])
  end
  openWindow()
  look()
  zoom "cat20Zoom"
  turnEach("numbers_List", DIAL_DETENTS)
end)
cat "alien_7"

visit "cat13Zoom"
quest("horsePickup", function()
  zoom "cat13Zoom"
  turn("leverPlaced", 1)
  waitFor "towerDoor"
  take "horsePickup"
end)
visit "cat11Zoom"
quest("solveChess", function()
  placeKnight()
  -- Each star comes up on the board once the one before it is reached.
  for i, tour in ipairs(TOURS) do
    waitFor("chestEndHere_" .. i, 0.5)
    look("chestEndHere_" .. i)
    shot(i == 1 and "knight" or "knight-star-" .. i)
    jump(tour)
  end
end)
cat "alien_5"

visit "cat26Zoom"
quest("slideLeftSingle", function()
  zoom "cat26Zoom"
  look()
  drag("slidersBell_1", detent(1))
  waitFor "leftOpener"
end)
quest("keyPickup", function()
  zoom "cat28Zoom"
  wait(1)
  shot "cage"
  for _, step in ipairs { { 4, 3 }, { 2, 2 }, { 1, 1 } } do
    turn("fourtators_" .. step[1], detent(0))
    drag("fourders_" .. step[2], 0)
  end
  turn("fourtators_3", detent(0))
  waitFor "cageDoor"
  take "keyPickup"
end)
visit "cat27Zoom"
quest("slideRightSingle", function()
  zoom "cat27Zoom"
  look()
  drag("slidersBell_2", detent(4))
  waitFor "rightOpener"
end)
quest("openCageCat", function()
  zoom "cat29Zoom"
  use("itemKey", "placeKeyHere")
  waitFor "Empty"
  turn("keyPlaced", 1)
end)
cat "alien_10"

visit "cat25Zoom"
quest("openDaVinciPuzzle", function()
  zoom "cat25Zoom"
  drag("leverOpenWindow", 1)
  waitFor "kupola2Rt_1"
end)
quest("solveDaVinciPuzzle", function()
  zoom "cat25Zoom"
  look("rotatorKugliceMain", 2)
  shot "rods"
  loadRods(1)
end)
cat "alien_9"

visit "cat3Zoom"
quest("openBigKupola", function()
  zoom "cat3Zoom"
  drag("kupolaOpener", 1)
  waitFor "riserKupola"
end)
quest("solveBigKupola", function()
  zoom "cat8Zoom"
  look("eyraHint", 3)
  for i = #DOME_CODE, 1, -1 do
    zoom(("cat%dZoom"):format(i + 3))
    drag("eyraSliders_" .. i, detent(DOME_CODE[i]))
  end
end)
cat "alien_2"

kids { alien_3 = "cat9Zoom" }

postcard("post_greece7", "cat30Zoom")
postcard("post_greece9", "cat31Zoom")
postcard("post_greece8", function()
  openWindow()
  take "post_greece8"
end)

case("nothing behind a puzzle is within reach", function()
  for i = 2, 10 do expectOutOfReach("alien_" .. i) end
  expectOutOfReach { "horsePickup", "keyPickup", "post_greece8" }
end)

case("a wrong code opens nothing, and nor does the right one while it is held", function()
  zoom "cat20Zoom"
  turnEach("numbers_List", { 1, 5, 2, 4 })
  turnEach({ "numbers_1", "numbers_2", "numbers_3" }, DIAL_DETENTS)
  turn("numbers_4", detent(2), { hold = true })
  wait(1)
  expect(not usable "alien_7", "the shop to stay shut")
  letGo()
  take "alien_7"

  zoom "cat26Zoom"
  drag("slidersBell_1", detent(4))
  expectEqual(current "leftOpener", 0)
end)

case("a part that is held by another does not move", function()
  local function tug(part, x, y)
    local before = current(part)
    hold(part)
    moveBy(x, y)
    letGo()
    expectEqual(current(part), before)
  end
  zoom "cat10Zoom"
  tug("sliderOpener", 0, -200)
  drag("slidersThing_1", 1)
  slide("sliderCustom", "empOneSlider_2")
  tug("slidersThing_2", 0, -120)

  zoom "cat26Zoom"
  drag("slidersBell_1", detent(1))
  waitFor "leftOpener"
  for i = 1, 3 do tug("fourtators_" .. i, 60, 60) end
  tug("fourders_2", 60, 0)
  tug("fourders_3", 0, 60)

  zoom "cat9Zoom"
  for _, move in ipairs { { "boardPlocice_3", "down" }, { "boardPlocice_3", "right" }, { "boardPlocice_2", "right" }, { "boardSlider", "left" } } do
    swipe(table.unpack(move))
    expectEqual(distance(move[1], home(move[1])), 0)
  end
end)

case("the window turns when its pot is let go in the orbit", function()
  zoom "cat17Zoom"
  hold "teglaOpener"
  backKey()
  expectEqual(view(), nil)
  letGo()
  expectEqual(view(), "camCat16")
  take "post_greece8"
end)

case("a tile that was saved lifted is back in its slot", function()
  zoom "cat14Zoom"
  tap "puzzleSwapi_1"
  take "post_greece7"
  reopen()
  zoom "cat14Zoom"
  solveSwaps "puzzleSwapi_List"
  take "alien_6"
end)

case("a tile that is still sinking when another is chosen goes home at once", function()
  zoom "cat14Zoom"
  local rest = position "puzzleSwapi_1"
  tap "puzzleSwapi_1"
  hold "puzzleSwapi_1"
  letGo(0)
  hold "puzzleSwapi_2"
  letGo(0)
  expect(distance("puzzleSwapi_1", rest) < 0.0001, "the first tile home")
  tap "puzzleSwapi_2"
  solveSwaps "puzzleSwapi_List"
  take "alien_6"
end)

case("the dominoes go on from where they were saved, even in a move", function()
  zoom "cat9Zoom"
  swipeTiles(1, 2)
  hold "boardPlocice_3"
  moveBy(0, -90, 0.01)
  wait(0.06)
  letGo(0)
  hold "pickupVase1"
  letGo(0)
  expect(holding "itemVase1", "the vase")
  -- At a low frame rate the move is over before another tap can end.
  if game().frameTime < 0.02 then expect(distance("boardPlocice_3", home "boardPlocice_3") < 0.0399, "the domino to be on its way") end
  reopen()
  zoom "cat9Zoom"
  swipe("boardPlocice_3", "down")
  swipe("boardPlocice_1", "up")
  for _, way in ipairs { "up", "left", "left", "up", "left" } do swipe("boardSlider", way) end
  take "alien_3"
end)

case("a knight that was saved in a move starts again from its corner, and keeps its goals", function()
  zoom "cat13Zoom"
  turn("leverPlaced", 1)
  take "horsePickup"
  placeKnight()
  tap "chessGoals_14"
  expectEqual(distance("horsePlaced", "empChessBoard_13"), 0)
  jump(TOURS[1])
  tap "chessGoals_6"
  take "vase2Pickup"
  reopen()
  zoom "cat11Zoom"
  jump { 11, 2, 9 }
  expect(not usable "alien_5", "the doors to stay shut")
  jump(TOURS[3])
  take "alien_5"
end)

case("a rod fits only its own slot or the widest, and never sticks between two points", function()
  zoom "cat25Zoom"
  drag("leverOpenWindow", 1)
  waitFor "kupola2Rt_1"
  local a, b = position "empPath9_3", position "empPath9_2"
  slide("risersKuglice_2", { x = (a.x * 6 + b.x * 5) / 11, y = a.y, z = a.z }, { hold = true })
  -- A second finger ends the drag without the release that would pull the rod to a point.
  pinch()
  letGo()
  expect(distance("risersKuglice_2", a) > 0.012 and distance("risersKuglice_2", b) > 0.012, "the rod to be between two points")
  zoom "cat25Zoom"
  turn("rotatorKugliceMain", detent(2))
  hold "risersKuglice_2"
  moveTo "empPath9_1"
  letGo()
  expectEqual(distance("risersKuglice_2", "empPath9_3"), 0)

  turn("rotatorKugliceMain", detent(1))
  slide("risersKuglice_2", "empPath9_1")
  turn("rotatorKugliceMain", detent(0))
  hold "risersKuglice_2"
  moveTo "empPath9_3"
  letGo()
  expectEqual(parentOf "risersKuglice_2", "rotatorKugliceMain")
  loadRods(2)
  take "alien_9"
end)

case("toys", function()
  playEachToy { inter1Click = "inter2", inter2Click = "inter3", inter3Click = "inter4", inter4Click = "inter5" }
  for _, toy in ipairs { { "killThing", "dropThing", 1 }, { "inter5Click", "potDrop", 1 }, { "flagClick", "flagWaver", 0 } } do
    tap(toy[1])
    waitFor(toy[2], toy[3])
    expect(not visible(toy[1]), toy[1] .. " to be spent")
  end
end)

case("every pot breaks, and the fifth is an achievement", breakEveryPot)
