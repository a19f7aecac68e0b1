-- The tram district, in the order of its hints.
-- The lift's first lamp is the view of the light chase, which only the script opens.
-- The postcard under the pipe board is taken from the board's view, whose area covers its own small one.
setup { followHints = true, unreachable = { "liftLight_1", "cat31Zoom" } }

-- ---- The twin sliders and the pipe board

-- The sliders change ends: the first waits in the branch while the second goes by.
local function swapTwinSliders()
  slide("sliderSnake1", { "empSnake_2", "empSnake_3", "empSnake_4", "empSnake_5" })
  shot "the first twin slider parked in the branch"
  slide("sliderSnake2", { "empSnake_7", "empSnake_6", "empSnake_4", "empSnake_3", "empSnake_2", "empSnake_1" })
  slide("sliderSnake1", { "empSnake_4", "empSnake_6", "empSnake_7", "empSnake_8" })
end

-- Cells 1 to 4 over 5 to 8, with the drawer's 9 over 10 beside the fourth column, by column and row from the
-- top left.
local CELLS = { { 1, 1 }, { 2, 1 }, { 3, 1 }, { 4, 1 }, { 1, 2 }, { 2, 2 }, { 3, 2 }, { 4, 2 }, { 5, 1 }, { 5, 2 } }
local STEPS = { { "left", -1, 0 }, { "right", 1, 0 }, { "up", 0, -1 }, { "down", 0, 1 } }
local function cellAt(column, row)
  for cell, place in ipairs(CELLS) do
    if place[1] == column and place[2] == row then return cell end
  end
end

-- The pipes join with pieces 1, 2, 3, 5 and 7 on cells 1, 3, 4, 6 and 10, and the look-alike pieces 4 and 6 on
-- cells 2 and 9 either way.
local function pipesJoin(cells)
  local twins = (cells[4] == 2 and cells[6] == 9) or (cells[4] == 9 and cells[6] == 2)
  return cells[1] == 1 and cells[2] == 3 and cells[3] == 4 and cells[5] == 6 and cells[7] == 10 and twins
end

local function pipeMoves(cells, go)
  local taken = {}
  for _, cell in ipairs(cells) do taken[cell] = true end
  for piece, cell in ipairs(cells) do
    for _, step in ipairs(STEPS) do
      local target = cellAt(CELLS[cell][1] + step[2], CELLS[cell][2] + step[3])
      if target and not taken[target] then
        local next = table.move(cells, 1, #cells, 1, {})
        next[piece] = target
        go(next, { piece = piece, way = step[1] })
      end
    end
  end
end

local function pipeCells()
  local cells = {}
  for piece, pipe in ipairs(list "pipes_List") do cells[piece] = nearest(pipe, "tonacKlikovi_List") end
  return cells
end

-- Swipes the pieces cell by cell, `count` moves of the shortest way from where they stand, or all of them.
local function movePipes(count)
  local moves = search(pipeCells(), pipeMoves, pipesJoin)
  for i, move in ipairs(moves) do
    if count and i > count then return end
    swipe("pipes_" .. move.piece, move.way)
    if i == 7 then shot "half the pipes in their places" end
  end
end

-- ---- The ring and the room of sliders

-- The ring turned a quarter leaves its two pieces on the doors, which open.
local function openRoom()
  turn("empHolderRotators", detent(1))
  waitFor "rotoDoorsTonac_1"
end

local function turnTable()
  local goal = current "bigRotate" == 0 and 1 or 0
  tap "rotateThing"
  waitFor("bigRotate", goal)
end

-- Sliders 1 and 2 start on the ends of the first path, 3 and 4 on the ends of the second: they change paths by
-- way of the turntable.
local ROOM_MOVES = {
  { 1, { "empRoom_2", "empRoom_3", "empRoom_5" } }, "turn",
  { 4, { "empRoom_9", "empRoom_3" } }, "turn",
  { 4, { "empRoom_2", "empRoom_1" } }, "turn",
  { 1, { "empRoom_3", "empRoom_9", "empRoom_10" } },
  { 3, { "empRoom_8", "empRoom_5", "empRoom_3" } }, "turn",
  { 2, { "empRoom_4", "empRoom_5" } }, "turn",
  { 2, { "empRoom_8", "empRoom_7" } }, "turn",
  { 3, { "empRoom_5", "empRoom_4", "empRoom_6" } },
}
local function sortRoom()
  for i, move in ipairs(ROOM_MOVES) do
    if move == "turn" then
      turnTable()
    else
      slide("roomSliders_" .. move[1], move[2])
    end
    if i == 7 then shot "two of the room's sliders across" end
  end
end

-- ---- The cabinet and its keypad

-- The keys of 0 7 0 3: 1 to 9, then 0.
local DOOR_KEYS = { 10, 7, 10, 3 }
local function typeCode(keys)
  for _, key in ipairs(keys) do tap(("numberpad_%02d"):format(key)) end
end

-- ---- The tower top

-- At rest in each of its four positions the top lights the mark of one dial: dial 4 - h at position h.
local TOWER_TARGETS = { 7, 3, 4, 1 }
local LIT_LAMP = { 4, 7, 6, 2 }

local function readTowerLamps()
  for position = 0, 3 do
    if position > 0 then
      tap "smjernice_2"
      waitUntil(function() return not playing "rotateMeTop" and current "rotateMeTop" == position * 0.25 end, 3)
    end
    look("circleHints_" .. LIT_LAMP[position + 1], 1.5)
  end
end

-- Each dial has a view of its own on the crown's drum. The lamps were read last with the first dial facing the
-- top's view, which shows that dial under the ring once it is set.
local function setTowerDials()
  for dial, target in ipairs(TOWER_TARGETS) do
    zoom(("cat%dZoom"):format(23 + dial))
    turn("towerRotator_" .. dial, detent(target))
    if dial == 1 then
      zoom "cat23Zoom"
      look("circleHints_" .. LIT_LAMP[4], 1)
      shot "the square dial set to the place of its lit lamp"
    end
    if dial == 2 then shot "two of the tower's dials on their marks" end
  end
end

-- ---- The bridge

-- Each piece turns a quarter a press while selected; pieces 2, 4 and 6 look the same upside down.
local SYMMETRIC = { [2] = true, [4] = true, [6] = true }
local function pressesFor(i)
  local turns = math.floor(current("bridgers_" .. i) * 4 + 0.5)
  if SYMMETRIC[i] then return turns % 2 end
  return 4 - turns
end
local function setBridge()
  drag("panelBridge", 1)
  waitUntil(function() return usable "rotatorButton" end, 3)
  -- The pieces turn to where they stand once their view is open.
  wait(1)
  shot "the bridge's pieces uncovered"
  local pictured = false
  for i = 1, 8 do
    local presses = pressesFor(i)
    if presses > 0 then
      -- A tap on the selected piece would let it go.
      if current("bridgersTurn_" .. i) < 0.5 then tap("bridgers_" .. i) end
      if not pictured then
        waitFor("bridgersTurn_" .. i)
        shot "a bridge piece slid out, chosen for the swirl button"
        pictured = true
      end
      for _ = 1, presses do
        tap "rotatorButton"
        wait(0.3)
      end
    end
    if i == 4 then shot "half the bridge's pieces upright" end
  end
end

-- ---- The boxes and the drill

local function openBoxes()
  zoom "cat7Zoom"
  tap "buttons_1"
  waitFor "inner1"
  shot "the sun button's lid lifted"
  zoom "cat8Zoom"
  tap "buttons_2"
  waitUntil(function() return view() == "camCat9" end, 5)
  waitFor "box1"
  shot "both boxes open on the triangle's socket"
end

local function drillScrew(stand)
  use("itemDrill", "placeDrill" .. stand)
  hold("drillButon_" .. stand)
  waitUntil(function() return current("saraf" .. stand) == 1 end, 3)
  letGo()
end

-- ---- The vending machine and the cards

-- One button of each row, as painted over the card's slot; then a pull of the slider.
local CARD_CODES = { { 1, 5, 8 }, { 2, 5, 8 }, { 3, 6, 9 } }
local function buyCard(code)
  -- A lit button is selected already, and a tap would put it out.
  for _, button in ipairs(code) do
    if current("vendButtons_" .. button) < 0.5 then tap("vendButtons_" .. button) end
  end
  drag("sliderTickets", 1)
end

local function buyAndTake(card)
  zoom "cat16Zoom"
  buyCard(CARD_CODES[card])
  waitUntil(function() return visible("card" .. card .. "Pickup") end, 4)
  take("card" .. card .. "Pickup")
end

local function turnPulley(pulley)
  waitUntil(function() return usable(pulley) end, 4)
  turn(pulley, 1)
end

-- ---- The play-through

quest("camCat1", function() zoom "cat1Zoom" end)
cat "alien_1"

quest("camCat6", function() zoom "cat6Zoom" end)
quest("openTwoSliders", function()
  zoom "cat6Zoom"
  swapTwinSliders()
  waitFor "snakeDoor"
end)
quest("solvePipes", function()
  zoom "cat6Zoom"
  shot "the pipe board at its start"
  movePipes()
  waitFor "cat3Lift"
end)
cat("alien_3", "cat3Zoom")

quest("camCat21", function() zoom "cat21Zoom" end)
quest("doorsPuzzle", function()
  zoom "cat21Zoom"
  openRoom()
  shot "the room of sliders at its start"
  sortRoom()
  waitFor "openThisCat"
end)
cat("alien_8", "cat22Zoom")

quest("camCat4", function() zoom "cat4Zoom" end)
quest("openPC", function()
  zoom "cat4Zoom"
  turn("rotatorsFront_1", detent(0))
  shot "the cabinet's first dial on its first mark"
  turn("rotatorsFront_2", detent(0))
  turn("rotatorsFront_3", detent(0))
  waitFor "openCabinet"
end)
quest("writeInCode", function()
  zoom "cat2Zoom"
  typeCode(DOOR_KEYS)
  waitFor "pcDoor_1"
end)
cat("alien_2", "cat2Zoom")

quest("triPickup", function()
  zoom "cat10Zoom"
  take "triPickup"
end)
quest("drillPickup", function()
  openBoxes()
  use("itemTri", "placeTriHere")
  waitFor "doorko1"
  take "drillPickup"
end)
quest("camCat11", function() zoom "cat11Zoom" end)
quest("drillTop", function()
  zoom "cat11Zoom"
  drillScrew(1)
  shot "the first screw out, the drill back in hand"
  drillScrew(2)
  waitFor "sarafDoors"
end)
cat("alien_4", "cat11Zoom")

quest("camCat20", function() zoom "cat20Zoom" end)
quest("openBridge", function()
  zoom "cat20Zoom"
  setBridge()
  waitFor "bridge"
end)
quest("camCat17", function()
  waitUntil(function() return usable "cat17Zoom" end, 3)
  zoom "cat17Zoom"
end)
quest("takeTrainCat", function()
  zoom "cat17Zoom"
  waitUntil(function() return current "kapsula" >= 0.2 and not playing "kapsula" end, 8)
  slide("leverTrain", { "empTrainSlide_2", "empTrainSlide_3" })
  shot "the capsule's lever half along its zigzag"
  slide("leverTrain", { "empTrainSlide_4", "empTrainSlide_5" })
  waitFor "catTrainOpener_1"
end)
cat("alien_6", "cat17Zoom")

quest("camCat16", function() zoom "cat16Zoom" end)
quest("card1Pickup", function() buyAndTake(1) end)
quest("camCat13", function()
  zoom "cat13Zoom"
  look()
end)
quest("useCard1", function()
  zoom "cat13Zoom"
  use("itemCard1", "placeCard1")
  turnPulley "pulley1"
  waitFor "tramDoors_1"
end)
-- The card's pulley brings the view of the open doors.
cat "alien_5"

quest("card2Pickup", function() buyAndTake(2) end)
quest("camCat14", function()
  zoom "cat14Zoom"
  look()
end)
quest("batteryPickup", function()
  zoom "cat14Zoom"
  use("itemCard2", "placeCard2")
  turnPulley "pulley2"
  waitUntil(function() return usable "batteryPickup" end, 4)
  zoom "cat15Zoom"
  take "batteryPickup"
end)
quest("camCat29", function() zoom "cat29Zoom" end)
quest("useBattery", function()
  zoom "cat29Zoom"
  use("itemBatterys", "placeBatteryHere")
  wait(2)
  shot "the light running up the lift"
  waitUntil(function() return usable "alien_10" end, 6)
end)
cat("alien_10", "cat29Zoom")

quest("card3Pickup", function() buyAndTake(3) end)
quest("camCat18", function()
  zoom "cat18Zoom"
  look()
end)
quest("useCard3", function()
  zoom "cat18Zoom"
  use("itemCard3", "placeCardFloat")
  waitUntil(function() return usable "pulley3" end, 4)
  -- The flaps rise only while the pulley is held turned, until the first is most of the way up.
  turn("pulley3", 0.9, { hold = true })
  waitUntil(function() return current "doorFlyers_1" >= 0.4 end, 6)
  shot "the flood gate's flaps half raised while the crank is held"
  waitUntil(function() return current "doorFlyers_1" >= 0.8 end, 6)
  letGo()
  waitFor "shipComes"
  tap "shipButton"
  waitFor "openF1"
end)
cat("alien_7", "cat19Zoom")

quest("camCat23", function() zoom "cat23Zoom" end)
quest("solveTopRoter", function()
  zoom "cat23Zoom"
  readTowerLamps()
  setTowerDials()
  waitFor "riseBeams"
end)
-- Its view turns with the tower's crown, and shows only while the crown faces the lane.
quest("alien_9", function()
  back()
  -- Early in its showing, so that it stays long enough to be tapped.
  waitUntil(function()
    local turn = current "empToranj"
    return visible "cat28Zoom" and (turn > 0.78 or turn < 0.1)
  end, 30)
  zoom "cat28Zoom"
  take "alien_9"
end)

postcard("post_tokyo7", "cat30Zoom")
-- It lies under the pipe board, and is taken from the board's view once the door has sunk.
postcard("post_tokyo8", "cat6Zoom")
postcard("post_tokyo9", "cat32Zoom")
once("toys and pots", function()
  back()
  for _, plank in ipairs(list "daskica_List") do tap(plank) end
  for hat = 1, 3 do tap("clickSmece" .. hat) end
  tap "lClick"
  breakEveryPot()
end)

-- The tram keeps running in kids mode, and its cat is taken from the view beside it.
kids { alien_5 = "cat13Zoom", alien_8 = "cat22Zoom" }

-- ---- Cases

case("nothing behind a puzzle is within reach", function()
  for _, prize in ipairs { "alien_2", "alien_3", "alien_4", "alien_5", "alien_6", "alien_7", "alien_8", "alien_9",
                           "alien_10", "batteryPickup", "drillPickup", "card1Pickup", "card2Pickup",
                           "card3Pickup", "post_tokyo8" } do
    expectOutOfReach(prize)
  end
end)

case("a wrong code flashes the lamps and opens nothing", function()
  upTo "writeInCode"
  zoom "cat2Zoom"
  typeCode { 10, 7, 10, 4 }
  expect(visible "wrongNumbers_1", "the warning lamps lit")
  wait(1.5)
  expect(not visible "wrongNumbers_1", "the warning lamps out again")
  expectEqual(current "pcDoor_1", 0)
  expect(not usable "alien_2", "the inner doors to stay shut")
  typeCode(DOOR_KEYS)
  waitFor "pcDoor_1"
  take "alien_2"
end)

case("a wrong code on the ticket machine gives no card", function()
  zoom "cat16Zoom"
  buyCard { 1, 6, 8 }
  waitUntil(function() return visible "cardWrong" end, 4)
  for card = 1, 3 do expect(not visible("card" .. card .. "Pickup"), "no card in the tray") end
  waitUntil(function() return usable "sliderTickets" and current "sliderTickets" == 0 end, 4)
  -- The selections stay: one more press of the second group makes it card 1's code.
  tap "vendButtons_5"
  drag("sliderTickets", 1)
  waitUntil(function() return visible "card1Pickup" end, 4)
  take "card1Pickup"
end)

-- A take saves the game.
local function saveByTake()
  zoom "cat10Zoom"
  take "triPickup"
end

-- Only the keypad's entry carries on across the take.
case("a number half typed before a save can be finished after a restore", function()
  upTo "writeInCode"
  zoom "cat2Zoom"
  typeCode { DOOR_KEYS[1], DOOR_KEYS[2] }
  saveByTake()
  reopen()
  zoom "cat2Zoom"
  expect(visible "letter1_1" and visible "letter2_4", "the two digits typed still on the display")
  typeCode { DOOR_KEYS[3], DOOR_KEYS[4] }
  waitFor "pcDoor_1"
  take "alien_2"
end)

case("a game saved after a wrong code starts with a blank display", function()
  upTo "writeInCode"
  zoom "cat2Zoom"
  typeCode { 1, 1, 1, 1 }
  wait(1.5)
  saveByTake()
  reopen()
  zoom "cat2Zoom"
  for place = 1, 4 do
    for segment = 1, 10 do
      expect(not visible(("letter%d_%d"):format(place, segment)), "the display to start blank")
    end
  end
  typeCode(DOOR_KEYS)
  waitFor "pcDoor_1"
  take "alien_2"
end)

-- A piece that the player moves into the drawer comes back in it after a restore, on its cell, and goes with
-- the drawer; one moved out of it comes back on the board.
case("a game saved with the drawer out keeps its pieces in the drawer", function()
  upTo "solvePipes"
  zoom "cat6Zoom"
  swipe("pipes_4", "left")
  swipe("pipes_6", "up")
  swipe("pipes_5", "right")
  drag("rightUper", detent(1))
  shot "a piece moved into the drawer, and the drawer raised"
  saveByTake()
  reopen()
  local places = { { "pipes_5", "tonacKlikovi_10" }, { "pipes_6", "tonacKlikovi_9" }, { "pipes_4", "tonacKlikovi_4" } }
  for i, place in ipairs(places) do
    expect(distance(place[1], place[2]) < 0.001, place[1] .. " on " .. place[2])
    expectEqual(parentOf(place[1]), parentOf(i < 3 and "tonacKlikovi_9" or "tonacKlikovi_1"))
  end
  zoom "cat6Zoom"
  drag("rightUper", detent(0))
  expect(distance("pipes_5", "tonacKlikovi_10") < 0.001, "the piece gone down with the drawer")
  movePipes()
  waitFor "cat3Lift"
  zoom "cat3Zoom"
  take "alien_3"
end)

case("a game saved while a pipe slides lets the board be finished", function()
  upTo "solvePipes"
  zoom "cat6Zoom"
  -- Something to take beside the board, which saves the game within the slide.
  local prize
  for _, name in ipairs { "post_tokyo7", "post_tokyo8", "post_tokyo9", "triPickup" } do
    if touchable(name) then prize = name break end
  end
  expect(prize, "a postcard or an item within reach of the pipe board")
  hold "pipes_3"
  moveBy(90, 0, 0.05)
  letGo(0)
  hold(prize)
  -- The release saves. At 20 frames a second the slide is over by then, and the case only shows that the
  -- board can still be finished.
  if game().frameTime < 0.02 then
    expect(distance("pipes_3", "tonacKlikovi_3") > 0.001 and distance("pipes_3", "tonacKlikovi_4") > 0.001,
           "the pipe still on its way when the game is saved")
  end
  letGo(0)
  expect(taken(prize), prize .. " to be taken")
  reopen()
  zoom "cat6Zoom"
  local cells = pipeCells()
  for piece = 1, 7 do
    expect(distance("pipes_" .. piece, "tonacKlikovi_" .. cells[piece]) < 0.001, "every pipe on a cell")
  end
  movePipes()
  waitFor "cat3Lift"
  zoom "cat3Zoom"
  take "alien_3"
end)

-- The card's pulley brings the doorway's view; a player who leaves it first comes back to it from the orbit.
case("the open tram doorway can be found again from the orbit", function()
  upTo "alien_5"
  back()
  zoom "cat12Zoom"
  take "alien_5"
  playOn()
end)
