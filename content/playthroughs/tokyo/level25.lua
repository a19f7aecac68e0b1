-- The factory, in the order of its hints.
setup { followHints = true }

local puzzles = include "level25/puzzles"

cat("alien_1", "cat1Zoom")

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
  puzzles.runSlider()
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

visit "cat19Zoom"
quest("openTopDoor", function()
  zoom "cat19Zoom"
  puzzles.openWireBox()
  look()
  shot "the wire box's lamps, all wrong"
  puzzles.switchLevers(puzzles.TRUE_LEVERS)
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
visit "cat26Zoom"
quest("solveSwappersDown", function()
  zoom "cat26Zoom"
  puzzles.placeBatteryPieces()
  look()
  shot "the battery door's marks"
  puzzles.joinPairs()
  waitFor "batteryDoor"
end)
cat "alien_10"

visit "cat16Zoom"
quest("pipesSolve", function()
  zoom "cat16Zoom"
  look()
  turn("stopWater_1", detent(puzzles.VALVES[1]))
  shot "one valve shut"
  turnEach("stopWater_List", puzzles.VALVES)
  waitFor "goTop"
end)
visit "cat17Zoom"
quest("alien_5", function()
  zoom "cat17Zoom"
  turn("openTop", 1)
  waitFor "OpenTopDoors"
  take "alien_5"
end)

visit "cat18Zoom"
quest("laserSolve", function()
  zoom "cat18Zoom"
  look()
  turn("catRotos_1", detent(puzzles.LASER_ROTORS[1]))
  shot "one laser rotor turned"
  turnEach("catRotos_List", puzzles.LASER_ROTORS)
  waitUntil(function() return usable "alien_6" end, 2)
end)
cat "alien_6"

visit "cat21Zoom"
quest("openChimney", function()
  zoom "cat21Zoom"
  turn("leverPlaced", 1)
  waitUntil(function() return inView "camCat22" end, 4)
end)
quest("solveChimney", function()
  zoom "cat22Zoom"
  puzzles.openChimneyBoard()
  look()
  shot "the chimney board with its six lights"
  puzzles.moveMover(puzzles.TO_THE_RIDE)
  puzzles.rideTheRotor()
  shot "the mover carried round by the middle piece"
  puzzles.moveMover(puzzles.FROM_THE_RIDE)
  waitFor "sevenDoor"
end)
cat "alien_7"

quest("downDoor", function()
  zoom(puzzles.DOORS.rotor)
  look(puzzles.DOOR_POSTER, 1)
  turn("doorRotos", detent(0))
  shot "the lower doors' rotor on its mark"
  zoom(puzzles.DOORS.swapper)
  swapOne("doorSwappers_List", { alike = puzzles.DOOR_ALIKE, lifted = "a tile of the lower doors lifted",
                                 trading = "two tiles of the lower doors trading" })
  solveSwaps "doorSwappers_List"
  puzzles.pullLevers()
  waitUntil(function() return usable "alien_3" end, 3)
end)
cat "alien_3"

visit "cat14Zoom"
quest("solveTop", function()
  zoom "cat14Zoom"
  look()
  puzzles.sortBirds()
  waitFor "birdieRiser"
end)
cat "alien_4"

visit "cat23Zoom"
quest("openCamera", function()
  zoom "cat23Zoom"
  look()
  puzzles.hopTonac { puzzles.TONAC_HOPS[1] }
  -- The second piece lifts aside and hops over two others into the gap: pictured on its way over.
  hold("moveMeTonac_" .. puzzles.TONAC_HOPS[2])
  letGo(0)
  wait(0.2)
  shot "a tonac piece hopping over the others into the gap"
  wait(0.4)
  puzzles.hopTonac { puzzles.TONAC_HOPS[3] }
  shot "the tonac board half way"
  puzzles.hopTonac { table.unpack(puzzles.TONAC_HOPS, 4) }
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
  zoom(puzzles.DOORS.rotor)
  turn("doorRotos", detent(0))
  puzzles.pullLevers()
  waitUntil(function() return usable "alien_3" end, 3)
  take "alien_3"
end

case("nothing behind a puzzle is within reach", function()
  expectOutOfReach { "alien_2", "alien_3", "alien_4", "alien_5", "alien_6", "alien_7", "alien_8", "alien_9", "alien_10",
                     "recPickup3", "s2Pickup" }
end)

-- Levers 2 and 5 light four lamps but not the first, and a valve one detent off keeps the water running; put
-- right, each opens its doors.
case("a wrong lever or valve opens nothing, and the right ones do", function()
  upTo "openTopDoor"
  zoom "cat19Zoom"
  puzzles.openWireBox()
  puzzles.switchLevers { 2, 5 }
  wait(1)
  expectEqual(current "doorSecond_1", 0)
  expectOutOfReach "alien_9"
  expectOutOfReach "s2Pickup"
  puzzles.switchLevers { 2, 5 }
  puzzles.switchLevers(puzzles.TRUE_LEVERS)
  waitUntil(function() return usable "alien_9" end, 4)
  zoom "cat16Zoom"
  turnEach("stopWater_List", { puzzles.VALVES[1], puzzles.VALVES[2], puzzles.VALVES[3] + 1 })
  wait(1)
  expectEqual(current "goTop", 0)
  expectOutOfReach "alien_5"
  turn("stopWater_3", detent(puzzles.VALVES[3]))
  waitFor "goTop"
end)

-- A piece saved lifted is put back on a slot, and each board can still be finished.
case("a game saved with a lower door's piece lifted lets the doors be opened", function()
  zoom "cat6Zoom"
  take "recPickup2"
  zoom(puzzles.DOORS.swapper)
  tap "doorSwappers_1"
  saveByHint()
  expect(not seated "doorSwappers_List", "the piece still lifted when the game is saved")
  reopen()
  expect(seated "doorSwappers_List", "every piece in a slot")
  zoom(puzzles.DOORS.swapper)
  solveSwaps "doorSwappers_List"
  openLowerDoors()
end)

case("a game saved with a battery piece lifted lets the battery door be opened", function()
  upTo "camCat26"
  zoom "cat26Zoom"
  tap(puzzles.ELECTRIC[1])
  saveByHint()
  expect(not seated(puzzles.ELECTRIC), "the piece still lifted when the game is saved")
  reopen()
  expect(seated(puzzles.ELECTRIC), "every piece in a slot")
  zoom "cat26Zoom"
  puzzles.placeBatteryPieces()
  puzzles.joinPairs()
  waitFor "batteryDoor"
  take "alien_10"
end)

-- A restore forgets that the last swap has finished; the arrangement restored is judged all the same.
case("a swapper sorted before the last take is judged after a restore", function()
  upTo "camCat26"
  zoom(puzzles.DOORS.swapper)
  solveSwaps "doorSwappers_List"
  zoom "cat26Zoom"
  use("itemS1", "swapClick_1")
  solveSwaps(puzzles.ELECTRIC)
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
  puzzles.openChimneyBoard()
  puzzles.moveMover { { "right", 1 }, { "left", 0 }, { "right", 1 }, { "left", 0 }, { "right", 1 } }
  hold "joyStick"
  moveBy(-100, 0, 0.15)
  letGo(0)
  wait(0.25)
  takeAtOnce "post_tokyo12"
  reopen()
  expectEqual(distance("moverSolo", puzzles.point(0)), 0)
  zoom "cat22Zoom"
  puzzles.moveMover(puzzles.TO_THE_RIDE)
  puzzles.rideTheRotor()
  puzzles.moveMover(puzzles.FROM_THE_RIDE)
  waitFor "sevenDoor"
  take "alien_7"
end)

case("a game saved while the birds move lets the rings be sorted", function()
  upTo "solveTop"
  zoom "cat14Zoom"
  turn("rotos_1", by(puzzles.RING_TURN), { hold = true, till = function() return not seated "birdMovers_List" end })
  letGo(0)
  takeAtOnce "post_tokyo11"
  expect(underWay(not seated "birdMovers_List"), "the birds still on their way when the game is saved")
  reopen()
  expect(seated "birdMovers_List", "every bird on a slot")
  zoom "cat14Zoom"
  puzzles.sortBirds()
  waitFor "birdieRiser"
  take "alien_4"
end)

case("a game saved while a tonac piece hops lets the board be finished", function()
  upTo "openCamera"
  zoom "cat23Zoom"
  puzzles.hopTonac { puzzles.TONAC_HOPS[1] }
  hold "moveMeTonac_1"
  letGo(0)
  takeAtOnce "post_tokyo10"
  expect(underWay(distance("moveMeTonac_1", "empMoveLine_07") > 0.001), "the piece still hopping when the game is saved")
  reopen()
  zoom "cat23Zoom"
  expect(distance("moveMeTonac_1", "empMoveLine_07") < 0.0001 or distance("moveMeTonac_1", "empMoveLine_10") < 0.0001,
         "the piece on a slot")
  if distance("moveMeTonac_1", "empMoveLine_10") < 0.0001 then puzzles.hopTonac { 1 } end
  puzzles.hopTonac { table.unpack(puzzles.TONAC_HOPS, 3) }
  waitFor "openControl"
  tap "joyStick2"
  zoom "cat24Zoom"
  take "alien_8"
end)
