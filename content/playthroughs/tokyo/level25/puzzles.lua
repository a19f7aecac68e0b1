-- How the factory's puzzles are solved, with the solutions that its clues show, in the order that the
-- play-through meets them.

-- The valves' detents, of eight.
local VALVES = { 4, 1, 5 }
-- The laser rotors: the first and the last off their first detent, the middle two on it.
local LASER_ROTORS = { 2, 0, 0, 2 }
-- Levers 1, 3 and 4 light every true lamp; 2 and 5 would put some out again.
local TRUE_LEVERS = { 1, 3, 4 }
-- The battery door's pieces in the order of their slots; the two click areas carry the placed pieces.
local ELECTRIC = { "swappersElectric_01", "swappersElectric_02", "swappersElectric_03", "swapClick_1",
                   "swappersElectric_05", "swappersElectric_06", "swapClick_2", "swappersElectric_08",
                   "swappersElectric_09", "swappersElectric_10" }
-- The battery door's column of each slot; piece k belongs in the column of slot k.
local ELECTRIC_COLUMNS = { 1, 2, 3, 5, 5, 2, 4, 4, 1, 3 }
-- The tonac pieces to tap, each hopping into the slot that is free.
local TONAC_HOPS = { 3, 1, 3, 4, 2, 4 }
-- The chimney's points count from 0, row by row from the top: empjoPath_01 is 0, empjoPath_25 is 24.
local function point(index) return ("empjoPath_%02d"):format(index + 1) end
-- Down onto the middle piece's top point, a quarter turn of the white rotor back from its start to carry the
-- mover to the right of the centre, and on down to the goal: six moves.
local TO_THE_RIDE = { { "right", 1 }, { "right", 2 }, { "down", 7 } }
local FROM_THE_RIDE = { { "right", 14 }, { "down", 19 }, { "down", 24 } }
local RIDE_DETENT = 3
-- The lower doors' views: the leaves with their rotor and tiles, and the levers beside them.
local DOORS = { rotor = "cat11Zoom", swapper = "cat11Zoom", levers = "cat10Zoom" }
-- The poster over the doors' lintel shows their picture whole.
local DOOR_POSTER = "NewYork_01"
-- The sixth and seventh tiles look alike, and either may stand in the other's place.
local DOOR_ALIKE = { [6] = 7, [7] = 6 }
-- The bird rings, by slot counted from 0, in ring order; a rotor's forward quarter turn steps its ring back.
local UPPER_RING = { 0, 1, 2, 4, 7, 6, 5, 3 }
local LOWER_RING = { 5, 6, 7, 9, 12, 11, 10, 8 }
local RINGS = { { rotor = "rotos_2", slots = UPPER_RING }, { rotor = "rotos_1", slots = LOWER_RING } }
-- A rotor turned this far steps its ring once and settles on its next half turn.
local RING_TURN = 0.35

-- ---- The rotor slider

-- Each stretch of the track opens while the rotors beside it show their grooves lined up.
local function runSlider()
  turnEach("snakeRoters_List", { 2, 0, 0 })
  shot "the slider's first stretch open"
  slide("snakeSlider", "empSnakePath_2")
  turn("snakeRoters_2", detent(1))
  turn("snakeRoters_3", detent(3))
  slide("snakeSlider", "empSnakePath_3")
  shot "the slider half way"
  turn("snakeRoters_3", detent(0))
  slide("snakeSlider", "empSnakePath_4")
  waitFor "boxRiser"
end

-- ---- The wire box

local function openWireBox()
  turn("lockosRotos", 0.5, { hold = true })
  wait(0.6)
  shot "the lock's pins rising half way round"
  -- Let go short of the stop, the rotor springs back and the pins sink again.
  letGo()
  waitUntil(function() return current "lockosRotos" == 0 end)
  turn("lockosRotos", 1)
  waitFor "openWireBox"
end

local function switchLevers(levers)
  for _, lever in ipairs(levers) do
    tap("leverSmall_" .. lever)
    wait(0.3)
  end
end

-- ---- The battery door

local function placeBatteryPieces()
  use("itemS1", "swapClick_1")
  use("itemS2", "swapClick_2")
  waitFor "empSPlaced2"
end

-- One swap at a time, as the door opens on the first arrangement whose pairs all join.
-- Trades a cell into the column where its like stands already, pictured as it lifts and as the two cross.
local function joinOnePair()
  local slots, on = {}, {}
  for i, piece in ipairs(ELECTRIC) do slots[i] = home(piece) end
  for i, piece in ipairs(ELECTRIC) do on[nearest(piece, slots)] = i end
  for s = 1, #slots do
    for t = 1, #slots do
      local unlike = t ~= s and ELECTRIC_COLUMNS[t] == ELECTRIC_COLUMNS[s] and ELECTRIC_COLUMNS[on[t]] ~= ELECTRIC_COLUMNS[on[s]]
      for u = 1, unlike and #slots or 0 do
        if ELECTRIC_COLUMNS[u] ~= ELECTRIC_COLUMNS[s] and ELECTRIC_COLUMNS[on[u]] == ELECTRIC_COLUMNS[on[s]] then
          tap(ELECTRIC[on[u]])
          wait(0.4)
          shot "a battery cell lifted"
          tap(ELECTRIC[on[t]])
          wait(0.12)
          shot "two battery cells trading"
          wait(1)
          return
        end
      end
    end
  end
end

local function joinPairs()
  joinOnePair()
  while not usable "alien_10" do
    swapOne(ELECTRIC)
    wait(0.3)
  end
end

-- ---- The chimney

local function moveMover(moves)
  for _, move in ipairs(moves) do
    swipe("joyStick", move[1])
    waitUntil(function() return distance("moverSolo", point(move[2])) < 0.001 end, 2)
    wait(0.4)
  end
end

local function rideTheRotor()
  turn("rotosWhite", detent(RIDE_DETENT))
  waitUntil(function() return distance("moverSolo", point(13)) < 0.002 end, 2)
end

local function openChimneyBoard()
  drag("chimneyDoorSmall", 1)
  waitFor "chimneyDoorSmall"
end

-- ---- The lower doors

local function pullLevers()
  zoom(DOORS.levers)
  turn("leverno_1", 0.95)
  turn("leverno_2", 0.95)
  shot "both levers of the lower doors raised"
  waitUntil(function() return current "DoorsPull_1" > 0.9 and current "DoorsPull_2" > 0.9 end, 4)
end

-- ---- The bird rings

-- Which look stands on each slot: 1 for the first eight pieces, 2 for the other five.
local function birdSlots()
  local slots, state = {}, {}
  for i, piece in ipairs(list "birdMovers_List") do slots[i] = home(piece) end
  for i, piece in ipairs(list "birdMovers_List") do state[nearest(piece, slots)] = i <= 8 and 1 or 2 end
  return state
end

local function stepped(state, ring, direction)
  local next = table.move(state, 1, #state, 1, {})
  for position, slot in ipairs(ring) do
    local to = ring[(position - 1 + direction) % #ring + 1]
    next[to + 1] = state[slot + 1]
  end
  return next
end

local function birdsHome(state)
  for slot = 1, 13 do
    if state[slot] ~= (slot <= 8 and 1 or 2) then return false end
  end
  return true
end

local function sortBirds()
  local moves = search(birdSlots(), function(state, go)
    for _, ring in ipairs(RINGS) do
      for _, direction in ipairs { -1, 1 } do go(stepped(state, ring.slots, direction), { ring.rotor, -direction }) end
    end
  end, birdsHome)
  for i, move in ipairs(moves) do
    turn(move[1], by(move[2] * RING_TURN))
    wait(0.5)
    if i == 3 then shot "the birds part sorted" end
  end
end

-- ---- The tonac board

local function hopTonac(pieces)
  for _, piece in ipairs(pieces) do
    tap("moveMeTonac_" .. piece)
    wait(0.6)
  end
end

return {
  VALVES = VALVES,
  LASER_ROTORS = LASER_ROTORS,
  TRUE_LEVERS = TRUE_LEVERS,
  ELECTRIC = ELECTRIC,
  TONAC_HOPS = TONAC_HOPS,
  point = point,
  TO_THE_RIDE = TO_THE_RIDE,
  FROM_THE_RIDE = FROM_THE_RIDE,
  DOORS = DOORS,
  DOOR_POSTER = DOOR_POSTER,
  DOOR_ALIKE = DOOR_ALIKE,
  RING_TURN = RING_TURN,
  runSlider = runSlider,
  openWireBox = openWireBox,
  switchLevers = switchLevers,
  placeBatteryPieces = placeBatteryPieces,
  joinPairs = joinPairs,
  moveMover = moveMover,
  rideTheRotor = rideTheRotor,
  openChimneyBoard = openChimneyBoard,
  pullLevers = pullLevers,
  sortBirds = sortBirds,
  hopTonac = hopTonac,
}
