-- How the tram district's puzzles are solved, in the order that the play-through meets them.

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

return {
  swapTwinSliders = swapTwinSliders,
  pipeCells = pipeCells,
  movePipes = movePipes,
  openRoom = openRoom,
  sortRoom = sortRoom,
  DOOR_KEYS = DOOR_KEYS,
  typeCode = typeCode,
  readTowerLamps = readTowerLamps,
  setTowerDials = setTowerDials,
  setBridge = setBridge,
  openBoxes = openBoxes,
  drillScrew = drillScrew,
  buyCard = buyCard,
  buyAndTake = buyAndTake,
  turnPulley = turnPulley,
}
