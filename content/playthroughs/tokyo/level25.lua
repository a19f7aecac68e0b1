-- The factory, in the order of its hints.
setup { followHints = true }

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

quest("camCat1", function() zoom "cat1Zoom" end)
cat "alien_1"

quest("recPickup1", function()
  zoom "cat5Zoom"
  take "recPickup1"
end)
quest("recPickup2", function()
  zoom "cat6Zoom"
  take "recPickup2"
end)
quest("recPickup3", function()
  zoom "cat7Zoom"
  look()
  runSlider()
  take "recPickup3"
end)
quest("useTrash", function()
  zoom "cat3Zoom"
  use("itemRecycle_1", "placeRec_1")
  use("itemRecycle_2", "placeRec_2")
  shot "two of the recycling placed"
  use("itemRecycle_3", "placeRec_3")
  waitFor "openCat2_1"
end)
cat "alien_2"

quest("camCat19", function() zoom "cat19Zoom" end)
quest("openTopDoor", function()
  zoom "cat19Zoom"
  openWireBox()
  look()
  shot "the wire box's lamps, all wrong"
  switchLevers(TRUE_LEVERS)
  waitUntil(function() return usable "alien_9" end, 4)
end)
cat "alien_9"

quest("s2Pickup", function()
  zoom "cat25Zoom"
  take "s2Pickup"
end)
quest("s1Pickup", function()
  zoom "cat27Zoom"
  take "s1Pickup"
end)
quest("camCat26", function() zoom "cat26Zoom" end)
quest("solveSwappersDown", function()
  zoom "cat26Zoom"
  placeBatteryPieces()
  look()
  shot "the battery door's marks"
  joinPairs()
  waitFor "batteryDoor"
end)
cat "alien_10"

quest("camCat16", function() zoom "cat16Zoom" end)
quest("pipesSolve", function()
  zoom "cat16Zoom"
  look()
  turn("stopWater_1", detent(VALVES[1]))
  shot "one valve shut"
  turnEach("stopWater_List", VALVES)
  waitFor "goTop"
end)
quest("camCat17", function() zoom "cat17Zoom" end)
quest("alien_5", function()
  zoom "cat17Zoom"
  turn("openTop", 1)
  waitFor "OpenTopDoors"
  take "alien_5"
end)

quest("camCat18", function() zoom "cat18Zoom" end)
quest("laserSolve", function()
  zoom "cat18Zoom"
  look()
  turn("catRotos_1", detent(LASER_ROTORS[1]))
  shot "one laser rotor turned"
  turnEach("catRotos_List", LASER_ROTORS)
  waitUntil(function() return usable "alien_6" end, 2)
end)
cat "alien_6"

quest("camCat21", function() zoom "cat21Zoom" end)
quest("openChimney", function()
  zoom "cat21Zoom"
  turn("leverPlaced", 1)
  waitUntil(function() return inView "camCat22" end, 4)
end)
quest("solveChimney", function()
  zoom "cat22Zoom"
  openChimneyBoard()
  look()
  shot "the chimney board with its six lights"
  moveMover(TO_THE_RIDE)
  rideTheRotor()
  shot "the mover carried round by the middle piece"
  moveMover(FROM_THE_RIDE)
  waitFor "sevenDoor"
end)
cat "alien_7"

quest("downDoor", function()
  zoom(DOORS.rotor)
  look(DOOR_POSTER, 1)
  turn("doorRotos", detent(0))
  shot "the lower doors' rotor on its mark"
  zoom(DOORS.swapper)
  swapOne("doorSwappers_List", { alike = DOOR_ALIKE, lifted = "a tile of the lower doors lifted",
                                 trading = "two tiles of the lower doors trading" })
  solveSwaps "doorSwappers_List"
  pullLevers()
  waitUntil(function() return usable "alien_3" end, 3)
end)
cat "alien_3"

quest("camCat14", function() zoom "cat14Zoom" end)
quest("solveTop", function()
  zoom "cat14Zoom"
  look()
  sortBirds()
  waitFor "birdieRiser"
end)
cat "alien_4"

quest("camCat23", function() zoom "cat23Zoom" end)
quest("openCamera", function()
  zoom "cat23Zoom"
  look()
  hopTonac { TONAC_HOPS[1] }
  -- The second piece lifts aside and hops over two others into the gap: pictured on its way over.
  hold("moveMeTonac_" .. TONAC_HOPS[2])
  letGo(0)
  wait(0.2)
  shot "a tonac piece hopping over the others into the gap"
  wait(0.4)
  hopTonac { TONAC_HOPS[3] }
  shot "the tonac board half way"
  hopTonac { table.unpack(TONAC_HOPS, 4) }
  waitFor "openControl"
end)
-- Thrown, the lever holds the box at the bar by the lamp post, its lid up: pictured from the desk and the yard.
quest("solveCamera", function()
  zoom "cat23Zoom"
  tap "joyStick2"
  waitUntil(function() return usable "alien_8" end, 2)
  waitFor "joyStick2"
  shot "the desk's lever thrown"
  waitFor "boxGlassOpen"
  back()
  orbit(-25, 1.7)
  shot "the box held open at the stop"
end)
cat("alien_8", "cat24Zoom")

postcard("post_tokyo10", "cat29Zoom")
postcard("post_tokyo11", "cat30Zoom")
postcard("post_tokyo12", "cat28Zoom")
once("toys and pots", function()
  back()
  for _, plank in ipairs(list "daskica_List") do tap(plank) end
  back()
  breakEveryPot()
end)

kids {}

-- Cases

local function openLowerDoors()
  zoom(DOORS.rotor)
  turn("doorRotos", detent(0))
  pullLevers()
  waitUntil(function() return usable "alien_3" end, 3)
  take "alien_3"
end

case("nothing behind a puzzle is within reach", function()
  for _, prize in ipairs { "alien_2", "alien_3", "alien_4", "alien_5", "alien_6", "alien_7", "alien_8", "alien_9",
                           "alien_10", "recPickup3", "s2Pickup" } do
    expectOutOfReach(prize)
  end
end)

-- Levers 2 and 5 light four lamps but not the first, and a valve one detent off keeps the water running; put
-- right, each opens its doors.
case("a wrong lever or valve opens nothing, and the right ones do", function()
  upTo "openTopDoor"
  zoom "cat19Zoom"
  openWireBox()
  switchLevers { 2, 5 }
  wait(1)
  expectEqual(current "doorSecond_1", 0)
  expectOutOfReach "alien_9"
  expectOutOfReach "s2Pickup"
  switchLevers { 2, 5 }
  switchLevers(TRUE_LEVERS)
  waitUntil(function() return usable "alien_9" end, 4)
  zoom "cat16Zoom"
  turnEach("stopWater_List", { VALVES[1], VALVES[2], VALVES[3] + 1 })
  wait(1)
  expectEqual(current "goTop", 0)
  expectOutOfReach "alien_5"
  turn("stopWater_3", detent(VALVES[3]))
  waitFor "goTop"
end)

-- A piece saved lifted is put back on a slot, and each board can still be finished.
case("a game saved with a lower door's piece lifted lets the doors be opened", function()
  zoom "cat6Zoom"
  take "recPickup2"
  zoom(DOORS.swapper)
  tap "doorSwappers_1"
  saveByHint()
  expect(not seated "doorSwappers_List", "the piece still lifted when the game is saved")
  reopen()
  expect(seated "doorSwappers_List", "every piece in a slot")
  zoom(DOORS.swapper)
  solveSwaps "doorSwappers_List"
  openLowerDoors()
end)

case("a game saved with a battery piece lifted lets the battery door be opened", function()
  upTo "camCat26"
  zoom "cat26Zoom"
  tap(ELECTRIC[1])
  saveByHint()
  expect(not seated(ELECTRIC), "the piece still lifted when the game is saved")
  reopen()
  expect(seated(ELECTRIC), "every piece in a slot")
  zoom "cat26Zoom"
  placeBatteryPieces()
  joinPairs()
  waitFor "batteryDoor"
  take "alien_10"
end)

-- A restore forgets that the last swap has finished; the arrangement restored is judged all the same.
case("a swapper sorted before the last take is judged after a restore", function()
  upTo "camCat26"
  zoom(DOORS.swapper)
  solveSwaps "doorSwappers_List"
  zoom "cat26Zoom"
  use("itemS1", "swapClick_1")
  solveSwaps(ELECTRIC)
  wait(0.5)
  expect(not usable "alien_10", "the battery door to wait for its second piece")
  -- The second piece in hand is given back after the hint, which saves the game.
  saveByHint()
  reopen()
  zoom "cat26Zoom"
  use("itemS2", "swapClick_2")
  waitFor "batteryDoor"
  take "alien_10"
  openLowerDoors()
end)

-- Taken the moment the finger leaves the last move, so that the game is saved with that move under way.
local function takeAtOnce(prize)
  hold(prize)
  letGo(0)
  expect(taken(prize), prize .. " to be taken")
end

-- Each move of the chimney, the bird rings and the tonac board waits for its pieces to arrive, which a
-- snapshot does not keep. A postcard in sight of each board is taken a few frames after the move starts; at 20
-- frames a second the short moves may have ended by then, and the case shows that the board can still be
-- finished.
local function underWay(flag) return flag or game().frameTime > 0.03 end

-- Six moves that miss the goal send the mover home; a game saved on that way home starts the board afresh.
case("a game saved while the mover goes back to the start lets the chimney be finished", function()
  upTo "solveChimney"
  zoom "cat22Zoom"
  openChimneyBoard()
  moveMover { { "right", 1 }, { "left", 0 }, { "right", 1 }, { "left", 0 }, { "right", 1 } }
  hold "joyStick"
  moveBy(-100, 0, 0.15)
  letGo(0)
  wait(0.25)
  takeAtOnce "post_tokyo12"
  reopen()
  expectEqual(distance("moverSolo", point(0)), 0)
  zoom "cat22Zoom"
  moveMover(TO_THE_RIDE)
  rideTheRotor()
  moveMover(FROM_THE_RIDE)
  waitFor "sevenDoor"
  take "alien_7"
end)

case("a game saved while the birds move lets the rings be sorted", function()
  upTo "solveTop"
  zoom "cat14Zoom"
  turn("rotos_1", by(RING_TURN), { hold = true, till = function() return not seated "birdMovers_List" end })
  letGo(0)
  takeAtOnce "post_tokyo11"
  expect(underWay(not seated "birdMovers_List"), "the birds still on their way when the game is saved")
  reopen()
  expect(seated "birdMovers_List", "every bird on a slot")
  zoom "cat14Zoom"
  sortBirds()
  waitFor "birdieRiser"
  take "alien_4"
end)

case("a game saved while a tonac piece hops lets the board be finished", function()
  upTo "openCamera"
  zoom "cat23Zoom"
  hopTonac { TONAC_HOPS[1] }
  hold "moveMeTonac_1"
  letGo(0)
  takeAtOnce "post_tokyo10"
  expect(underWay(distance("moveMeTonac_1", "empMoveLine_07") > 0.001), "the piece still hopping when the game is saved")
  reopen()
  zoom "cat23Zoom"
  expect(distance("moveMeTonac_1", "empMoveLine_07") < 0.0001 or distance("moveMeTonac_1", "empMoveLine_10") < 0.0001,
         "the piece on a slot")
  if distance("moveMeTonac_1", "empMoveLine_10") < 0.0001 then hopTonac { 1 } end
  hopTonac { table.unpack(TONAC_HOPS, 3) }
  waitFor "openControl"
  tap "joyStick2"
  zoom "cat24Zoom"
  take "alien_8"
end)
