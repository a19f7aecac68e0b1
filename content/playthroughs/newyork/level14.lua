-- The Cinema, in the order of its hints.
setup { followHints = true, unreachable = { "kugla2Zoom" } }

-- Each display draws the numeral one above its digit; these are the digits of the pips on the cases' backs.
local POSTER_CODE = { 3, 5, 4 }
local SEGMENTS = {
  [0] = { 3, 9 }, { 0, 1, 2, 4, 5, 7, 8, 9 }, { 1, 2, 3, 4, 5, 7, 8, 9 }, { 3, 4, 5, 6, 9 }, { 1, 2, 3, 4, 5, 6, 7, 8 },
  { 0, 1, 2, 3, 4, 5, 6, 7, 8 }, { 3, 7, 8, 9 }, { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9 }, { 1, 2, 3, 4, 5, 6, 7, 8, 9 },
  { 0, 1, 2, 3, 6, 7, 8, 9 },
}
-- By display: its segments' stem, its case, and its down and up buttons.
local DISPLAYS = {
  { digits = "pano1Numbers_", case = 3, down = "clivkersPano_1", up = "clivkersPano_2" },
  { digits = "pano2Numbers_", case = 2, down = "clivkersPano_3", up = "clivkersPano_4" },
  { digits = "pano3Numbers_", case = 1, down = "clivkersPano_5", up = "clivkersPano_6" },
}
-- The star wall: the slider's way through the grooves to each drum's lamp, and the sixth of a turn that the
-- plaque gives each drum.
local STAR_WAYS = {
  { "empSnakeOn_4", "empSnakeOn_5", "empSnakeOn_6", "empSnakeOn_10" },
  { "empSnakeOn_6", "empSnakeOn_5", "empSnakeOn_9" },
  { "empSnakeOn_5", "empSnakeOn_4", "empSnakeOn_3", "empSnakeOn_8" },
  { "empSnakeOn_3", "empSnakeOn_2", "empSnakeOn_7" },
}
local STAR_CODE = { 0, 4, 3, 1 }
-- The picture on the screen: where each of the console's sliders stands.
local PROJECTOR_CODE = { 0, 2, 2, 0 }
-- The round door: which slider goes into which seat, the wheel's turn, and where each comes out. The first and
-- fourth, and the second and fifth, stand in each other's places. The door opens as soon as the last slider is
-- near its slot, so that one comes out straight up, where its nearness is the same in every measure.
local ROUND_WAY = {
  { detent = 1, seat = { slidersRound_5 = "empColorPath_14", slidersRound_2 = "empColorPath_13" },
    shot = "two sliders in the wheel's seats" },
  { detent = 4, out = { slidersRound_5 = "empColorPath_3", slidersRound_2 = "empColorPath_7" },
    turned = "the wheel has carried them round to the slots of their signs" },
  { detent = 0, seat = { slidersRound_1 = "empColorPath_14", slidersRound_4 = "empColorPath_13" } },
  { detent = 3, out = { slidersRound_1 = "empColorPath_11", slidersRound_4 = "empColorPath_5" } },
}
-- The searchlights' lamps tilt from 20 degrees below level, over 80 degrees.
local TILT_FROM, TILT_SPAN = -20, 80

local function shownDigit(display)
  for digit = 0, 9 do
    local lit = {}
    for _, k in ipairs(SEGMENTS[digit]) do lit[k] = true end
    local matches = true
    for k = 0, 9 do
      if visible(display.digits .. (k + 1)) ~= (lit[k] or false) then matches = false end
    end
    if matches then return digit end
  end
  error("display " .. display.digits .. " shows no digit")
end

-- The shorter way round to the digit.
local function countTo(display, digit)
  local steps = (digit - shownDigit(display)) % 10
  local button, presses = display.up, steps
  if steps > 5 then button, presses = display.down, 10 - steps end
  for _ = 1, presses do tap(button) end
end

local function sortedKeys(map)
  local keys = {}
  for key in pairs(map) do keys[#keys + 1] = key end
  table.sort(keys)
  return keys
end

local function workRoundDoor(steps)
  for _, step in ipairs(steps) do
    turn("rotator6", detent(step.detent))
    wait(0.4)
    if step.turned then shot(step.turned) end
    local moves = step.seat or step.out
    for _, slider in ipairs(sortedKeys(moves)) do
      slide(slider, { moves[slider] })
      wait(0.6)
    end
    if step.shot then shot(step.shot) end
  end
end

-- The picture board's second and fifth tiles are alike, so a trade between them shows nothing.
local ALIKE = { [2] = 5, [5] = 2 }

-- Turns a searchlight until its lamp points at the target.
local function aim(base, head, target)
  local from, to = position(head), position(target)
  local dx, dy, dz = to.x - from.x, to.y - from.y, to.z - from.z
  turn(base, (math.deg(math.atan(-dx, -dz)) % 360) / 360)
  turn(head, (math.deg(math.atan(dy, math.sqrt(dx * dx + dz * dz))) - TILT_FROM) / TILT_SPAN)
end

-- The points of the globe's path where it bends, and its end.
local function ballCorners()
  local corners = {}
  for n = 2, 51 do
    local name = "empRoundSnake_" .. n
    if n == 51 then
      corners[#corners + 1] = name
    else
      local a, b, c = position("empRoundSnake_" .. (n - 1)), position(name), position("empRoundSnake_" .. (n + 1))
      local u = { x = b.x - a.x, y = b.y - a.y, z = b.z - a.z }
      local v = { x = c.x - b.x, y = c.y - b.y, z = c.z - b.z }
      local cosine = (u.x * v.x + u.y * v.y + u.z * v.z)
        / math.sqrt((u.x ^ 2 + u.y ^ 2 + u.z ^ 2) * (v.x ^ 2 + v.y ^ 2 + v.z ^ 2))
      if cosine < 0.9 then corners[#corners + 1] = name end
    end
  end
  return corners
end

cat("alien_1", "cat1Zoom")

visit "kontejnerZoom"
quest("openSmece", function()
  zoom "kontejnerZoom"
  turn("kontejnertop", 1)
  waitFor "kontejnertop"
end)
cat "alien_2"
postcard("post_ny9", "kontejnerZoom")

visit "soloZoom"
quest("openWallCode", function()
  zoom "soloZoom"
  look()
  shot "the star wall, its grooves, drums and the plaque of signs"
  for i, way in ipairs(STAR_WAYS) do
    slide("sliderStar", way)
    wait(0.6)
    if i == 1 then
      shot "the knob at a branch's end lights the lamp by its drum, and the drum still shows its old sign"
      turn("rotatorsStar_1", by(-1 / 12), { hold = true })
      shot "with the knob still there, a finger rolls that drum half way from one sign to the next"
      letGo()
    elseif i == 2 then
      shot "the knob gone on to another end: that lamp lights, and the first drum keeps the sign it was rolled to"
    elseif i == 4 then
      shot "three drums show the signs over them, and the last one's lamp is lit"
    end
    turn("rotatorsStar_" .. i, detent(STAR_CODE[i]))
    if i == 1 then shot "the drum rolled to the sign over it on the plaque" end
  end
  waitFor "catRiser"
end)
cat "alien_7"

quest("solveDownStarCode", function()
  for i, display in ipairs(DISPLAYS) do
    zoom("postersZoom_" .. display.case)
    turn("panelRotators_" .. display.case, detent(1))
    look("panelsPosters_" .. display.case)
    turn("panelRotators_" .. display.case, detent(0))
    countTo(display, POSTER_CODE[i])
  end
  waitFor "starCatRiser"
end)
cat("alien_8", "postersZoom_2")

visit "mondoZoom"
quest("starTakeHere", function()
  zoom "mondoZoom"
  look "mondoLetters_1"
  swapOne("mondoLetters_List", { alike = ALIKE, lifted = "a tapped tile stands out from the board",
                                trading = "the two tapped tiles trade places" })
  solveSwaps("mondoLetters_List")
  waitFor "starMondo"
  take "starTakeHere"
end)
visit "starZoomDoor"
quest("placeStar", function()
  zoom "starZoomDoor"
  use("itemStar", "placeStarHere2")
  wait(0.4)
  shot "the star set in the hollow of the mat"
  wait(0.4)
  shot "the mat is the roof of a kiosk, rising under the star"
  waitFor "starTop"
  drag("starDoor", 1)
  waitFor "starDoor"
end)
cat "alien_3"

visit "fasadaZoom"
quest("fasadeSliders", function()
  zoom "fasadaZoom"
  turn("openFasada", by(3), { till = function() return current "fasada" > 0.35 end })
  shot "the crank winds the grille open"
  turn("openFasada", by(3), { till = function() return current "fasada" > 0.8 end })
  waitFor "fasada"
  shot "the round door: six sliders, each to the slot ringed in its colour and sign"
  workRoundDoor(ROUND_WAY)
  waitFor "roundDoor"
end)
cat "alien_10"

visit "cameraZoom"
quest("mainDoorOpen", function()
  zoom "cameraZoom"
  drag("slidersPassive_1", 1)
  drag("slidersPassive_2", 1)
  waitFor "slidersPassive_2"
  shot "both bolts slid in to the dial, which now turns to the star"
  turn("midRot_1", detent(1), { hold = true })
  letGo(0.3)
  shot "the dial turned to the star, and the doors begin to open"
  waitFor "doorCatDown_1"
  shot "the doors open on the lobby"
end)
cat "alien_6"

visit "cat5Zoom"
quest("slidersProjektor", function()
  zoom "pickupTheStar3Zoom"
  take "rollPickup"
  zoom "cat5Zoom"
  use("itemRoll", "placeRolaHere")
  waitFor "empRollPlaced"
  drag("cameraRot_1", 1)
  waitFor "pano"
  -- The picture lasts only while the reel turns forward.
  turn("cameraRot_2", by(2), { hold = true, till = function() return visible "hintShow" end })
  shot "the screen shows where the console's sliders stand"
  look "hintShow"
  letGo()
  -- The third slider last, held on its stop for a picture of the console set before the shed opens.
  for n, i in ipairs { 1, 2, 4, 3 } do
    drag("slidersSnake_" .. i, detent(PROJECTOR_CODE[i]), { hold = n == 4 })
  end
  shot "the console's sliders stand as on the screen"
  letGo()
  waitFor "cat6Door"
end)
cat "alien_5"

quest("starPickup3", function()
  zoom "b1Zoom"
  tap "b1"
  waitFor "b1Riser"
  take "starPickup3"
end)
quest("starPickup1", function()
  zoom "pickupTheStar1Zoom"
  take "starPickup1"
end)
quest("starPickup2", function()
  zoom "pickupTheStar2Zoom"
  take "starPickup2"
end)
visit "starMainZoom"
quest("placeStars", function()
  zoom "starMainZoom"
  use("itemStarParts_1", "placeStarHere")
  use("itemStarParts_2", "placeStarHere")
  use("itemStarParts_3", "placeStarHere")
  waitFor "farDoors_1"
end)
cat "alien_9"

visit "kuglaZoom"
quest("openKugla", function()
  zoom "kuglaZoom"
  turn("kuglaRotator", 0.6)
  waitFor "kuglaRotator"
  -- Half way, a picture of the knob on its way to the gold mark.
  local corners, half, rest = ballCorners(), {}, {}
  for n, corner in ipairs(corners) do table.insert(n <= #corners // 2 and half or rest, corner) end
  slide("snakeSliders", half)
  shot "the knob led along the groove toward the gold mark at its end"
  slide("snakeSliders", rest)
  -- A last push past the end seats the knob on it.
  local last, before = position "empRoundSnake_51", position "empRoundSnake_50"
  slide("snakeSliders", { x = 2 * last.x - before.x, y = 2 * last.y - before.y, z = 2 * last.z - before.z })
  waitFor "riserTrash"
end)
quest("laserDoor", function()
  zoom "refelktor1Zoom"
  tap "refButton1"
  aim("reflektor1Rot", "reflektor2Rotator", "correctLaser1")
  zoom "refelktor2Zoom"
  tap "refButton2"
  aim("reflektor2Rot", "reflektor4Rotator", "correctLaser2")
  waitFor "riserTrash2"
end)
cat "alien_4"

postcard("post_ny8", "cat7Zoom")
postcard("post_ny7", function()
  zoom "cat8Zoom"
  tap "secretDoor"
  waitFor "secretDoor"
  take "post_ny7"
end)

kids {
  alien_1 = "cat1Zoom", alien_2 = "kontejnerZoom", alien_3 = "starZoom2", alien_4 = "kugla3Zoom", alien_5 = "cat6Zoom",
  alien_6 = "cameraZoom", alien_7 = "soloZoom", alien_8 = "postersZoom_2", alien_9 = "starMainZoom", alien_10 = "fasadaZoom",
}

-- Cases

case("nothing behind a puzzle is within reach", function()
  expectOutOfReach { "alien_2", "alien_3", "alien_4", "alien_5", "alien_6", "alien_7", "alien_8", "alien_9", "alien_10",
                     "starTakeHere", "starPickup3", "post_ny7", "post_ny9" }
end)

-- A wrong count opens nothing, and a restore draws the digits that were saved, not those that the buttons
-- counted to after the last take.
case("the poster digits come back as they were saved", function()
  upTo "solveDownStarCode"
  local display = DISPLAYS[1]
  zoom("postersZoom_" .. display.case)
  countTo(display, 7)
  wait(0.5)
  expect(not usable "alien_8", "the eighth cat to stay shut")
  expectEqual(current "starCatRiser", 0)
  zoom "pickupTheStar1Zoom"
  take "starPickup1"
  zoom("postersZoom_" .. display.case)
  countTo(display, 1)
  reopen()
  expectEqual(shownDigit(display), 7)
  playOn()
end)

-- A letter lifted when the snapshot is taken comes back on a slot, and the board still sorts.
case("a lifted tile comes back on its slot", function()
  upTo "starTakeHere"
  zoom "mondoZoom"
  tap "mondoLetters_1"
  tap "mondoLetters_2"
  wait(1.2)
  tap "mondoLetters_3"
  zoom "pickupTheStar2Zoom"
  take "starPickup2"
  expect(not seated "mondoLetters_List", "a letter still lifted when the game is saved")
  reopen()
  expect(seated "mondoLetters_List", "every letter on a slot")
  playOn()
end)

-- A restore counts both seats of the wheel free, even one that a restored slider sits in: the slider that it
-- faces can still be pushed toward it. Let go short of the seat, that one glides back onto its slot.
case("a restore counts the wheel's seats free", function()
  upTo "fasadeSliders"
  zoom "fasadaZoom"
  turn("openFasada", by(3), { till = function() return current "fasada" > 0.8 end })
  waitFor "fasada"
  workRoundDoor { { detent = 1, seat = { slidersRound_5 = "empColorPath_14" } } }
  zoom "pickupTheStar1Zoom"
  take "starPickup1"
  reopen()
  expectEqual(parentOf "slidersRound_5", "rotator6")
  zoom "fasadaZoom"
  turn("rotator6", detent(0))
  wait(0.4)
  local slot, seat = position "empColorPath_5", position "empColorPath_14"
  local short = 0.15
  slide("slidersRound_1", { { x = slot.x + short * (seat.x - slot.x), y = slot.y + short * (seat.y - slot.y),
                              z = slot.z + short * (seat.z - slot.z) } }, { hold = true })
  expect(distance("slidersRound_1", "empColorPath_5") > 0.003, "the slider to leave its slot for the taken seat")
  letGo()
  waitUntil(function() return distance("slidersRound_1", "empColorPath_5") < 0.0005 end)
  expectEqual(parentOf "slidersRound_1", "roundDoor")
  workRoundDoor { { detent = 1, seat = { slidersRound_2 = "empColorPath_13" } }, ROUND_WAY[2], ROUND_WAY[3], ROUND_WAY[4] }
  waitFor "roundDoor"
  playOn()
end)

-- Whether a beam shows is not saved: after a restore both are out, and they fill their emitters all the same.
case("the beams charge unseen after a restore", function()
  upTo "laserDoor"
  zoom "refelktor1Zoom"
  tap "refButton1"
  zoom "cat7Zoom"
  take "post_ny8"
  reopen()
  zoom "refelktor1Zoom"
  aim("reflektor1Rot", "reflektor2Rotator", "correctLaser1")
  zoom "refelktor2Zoom"
  aim("reflektor2Rot", "reflektor4Rotator", "correctLaser2")
  waitFor "riserTrash2"
  expect(usable "alien_4", "the fourth cat to be free")
  playOn()
end)

-- Kids mode has no postcards, and so no view of the seventh one's hatch, which has no cat.
case("kids mode leaves the postcard hatch's view shut", function()
  for yaw = 0, 270, 90 do
    orbit(yaw)
    expect(not touchable "cat8Zoom", "no view of the hatch from the orbit at yaw " .. yaw)
  end
end, { save = { kidsMode = true } })
