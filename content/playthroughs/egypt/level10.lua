-- The Jackal's Gaze, in the order of its hints.
setup { followHints = true }

local COLUMN_CODE = { 1, 0, 2, 3 }
local POINTS, BORDER = 16, 7
-- The gun's angles at the diamond.
local YAW, ROLL = 25, 0

-- Rolls the ball to the next point of the track, with the roller that serves that piece of it.
local function rollTo(point)
  local from, to = position("empColors_" .. point - 1), position("empColors_" .. point)
  local axis = math.abs(to.y - from.y) > 0.01 and "y" or "z"
  local roller = "rotators_" .. (point <= BORDER and 3 or 1) + (axis == "y" and 1 or 0)
  local way = to[axis] > from[axis] and 1 or -1
  local function arrived() return distance("snakeMover", "empColors_" .. point) < 0.001 or usable "alien_10" end
  for _ = 1, 4 do
    if arrived() then return end
    hold(roller)
    for _ = 1, 10 do
      if not arrived() then moveBy(axis == "z" and 28 * way or 0, axis == "y" and 28 * way or 0, 0.05) end
    end
    letGo(0.15)
  end
  expect(arrived(), "the ball at point " .. point)
end

local function aimGun(yaw, roll)
  drag("laserGun", yaw, { watch = function() return angles("laserGun").y end, period = 360, tolerance = 0.5 })
  drag("laserGun", roll, { watch = function() return angles("laserGun").z end, period = 360, tolerance = 0.5,
                           till = function() return usable "alien_9" end })
end

local function pull(count)
  for _ = 1, count do
    tap "placeLeverHere"
    wait(0.5)
  end
end

local function unfoldPendant()
  for _, opener in ipairs(list "openerPyramid_List") do turn(opener, 0.7) end
  waitFor "turnOnTri"
end

local function placePyramids()
  for _, item in ipairs(list "itemPyramid_List") do use(item, "placePyramid") end
end

for i = 1, 5 do cat("alien_" .. i, "cat" .. i .. "Zoom") end

visit "column1Zoom"
quest("rotacijaKolumn", function()
  zoom "hintColumnZoom"
  look()
  zoom "column1Zoom"
  turnEach("columnRot_List", COLUMN_CODE)
  waitFor "dropperDown"
end)
cat "alien_8"

quest("leverPickup", function()
  zoom "leverZoom"
  take "leverPickup"
end)
visit "cat7Zoom"
quest("otvoriKutiju", function()
  zoom "cat7Zoom"
  use("itemLever", "placeLeverHere")
  shot "the crowbar in place"
  pull(4)
  waitFor "crateMain"
end)
cat "alien_7"

visit "cat6Zoom"
quest("otvoriPsa", function()
  zoom "cat6Zoom"
  unfoldPendant()
  shot "the pendant unfolded"
  -- Half a turn fills the strap up the collar by half, so a whole one fills it.
  turn("rotatorTri", 0.5)
  look("charger", 1)
  shot "the pendant half wound"
  turn("rotatorTri", 1)
  waitFor "headDog"
end)
cat "alien_6"

visit "daVinciZoom"
quest("rotatoriSnake", function()
  zoom "daVinciZoom"
  for point = 2, POINTS do rollTo(point) end
  waitFor "doorKockice"
end)
cat "alien_10"

for i = 1, 4 do
  quest("pyramid" .. i, function()
    zoom("pyramid" .. i .. "Zoom")
    take("pyramid" .. i)
  end)
end

visit "laserZoom"
quest("placePyramidAndOpen", function()
  zoom "laserZoom"
  placePyramids()
  wait(0.5)
  shot "the pyramids in place"
  -- The quarters have stopped short of the bars at the ends of their rails, and wait for a finger.
  look("moveThings_1", 2)
  shot "the quarters stand part way out"
  for _, slider in ipairs(list "moveThings_List") do drag(slider, 1) end
  waitFor "riserLaserko"
end)
quest("openLaser", function()
  zoom "laser2Zoom"
  drag("s1", 1)
  drag("s2", 1)
  waitFor "laserRiser"
  look("diamondColor", 1)
  shot "the beam"
  aimGun(YAW, ROLL)
  waitFor "upperCat"
end)
cat "alien_9"

postcard("post_egypt4", "cat9Zoom")
postcard("post_egypt6", "cat10Zoom")
postcard("post_egypt5", function()
  zoom "cat11Zoom"
  drag("doorPost", 1)
  take "post_egypt5"
end)

kids { alien_7 = function()
  zoom "cat7Zoom"
  pull(4)
  take "alien_7"
end }

case("nothing behind a puzzle is within reach", function()
  expectOutOfReach { "alien_6", "alien_7", "alien_8", "alien_9", "alien_10", "post_egypt5" }
  zoom "cat11Zoom"
  drag("doorPost", 0.5)
  wait(1)
  expectEqual(current "doorPost", 0.5)
  expectOutOfReach "post_egypt5"
end)

case("a wrong code opens nothing", function()
  zoom "column1Zoom"
  turnEach("columnRot_List", { 1, 0, 2, 0 })
  wait(1)
  expect(not usable "alien_8", "the pillar to stay shut")
  turn("columnRot_4", detent(3))
  take "alien_8"
end)

case("the crate needs the crowbar and four pulls, which a restart remembers", function()
  zoom "cat7Zoom"
  pull(1)
  expectEqual(current "empCrateBounce", 0)
  zoom "leverZoom"
  take "leverPickup"
  zoom "cat7Zoom"
  use("itemLever", "placeLeverHere")
  pull(3)
  expect(not usable "alien_7", "the crate to hold")
  zoom "cat4Zoom"
  take "alien_4"
  reopen()
  zoom "cat7Zoom"
  pull(1)
  take "alien_7"
end)

case("half a turn of the triangle leaves the head shut", function()
  zoom "cat6Zoom"
  unfoldPendant()
  turn("rotatorTri", 0.5)
  wait(1)
  expectEqual(current "charger", 0.5)
  expectEqual(current "headDog", 0)
  shot "half wound"
end)

case("rollers move the ball only in their own half, and a restart finds it between two points", function()
  local function expectIdle(roller, x, y)
    local before = position "snakeMover"
    hold(roller)
    moveBy(x, y)
    letGo()
    expect(distance("snakeMover", before) < 0.001, roller .. " to leave the ball alone")
  end
  zoom "daVinciZoom"
  expectIdle("rotators_1", -200, 0)
  for point = 2, BORDER do rollTo(point) end
  expectIdle("rotators_4", 0, 300)
  hold "rotators_2"
  moveBy(0, 330)
  letGo()
  zoom "cat4Zoom"
  take "alien_4"
  reopen()
  zoom "daVinciZoom"
  for point = BORDER + 1, POINTS do rollTo(point) end
  take "alien_10"
end)

case("three pyramids leave the altar locked", function()
  for _, i in ipairs { 1, 3, 4 } do
    zoom("pyramid" .. i .. "Zoom")
    take("pyramid" .. i)
  end
  zoom "laserZoom"
  for _, i in ipairs { 4, 1, 3 } do use("itemPyramid_" .. i, "placePyramid") end
  expect(visible "placedPyramid_2" and not visible "placedPyramid_1", "the sockets to fill in their own order")
  expect(not usable "moveThings_1", "the lid to stay locked")
end)

case("the gun needs both switches, stays within its range, and fills the diamond only while on it", function()
  upTo "openLaser"
  for _, slider in ipairs(list "moveThings_List") do expectEqual(current(slider), 1) end
  drag("s1", 1)
  wait(2)
  expectEqual(current "laserRiser", 0)
  drag("s2", 1)
  waitFor "laserRiser"
  wait(3)
  expectEqual(current "diamondColor", 0)

  for _ = 1, 3 do
    hold "laserGun"
    moveBy(300, 700)
    letGo()
  end
  expectEqual((angles("laserGun").y + 180) % 360, 180)
  expectEqual(angles("laserGun").z, 360 - 35)

  aimGun(YAW, ROLL)
  aimGun(YAW, 10)
  local charge = current "diamondColor"
  expect(charge > 0 and charge < 1, "a partial glow")
  wait(3)
  expectEqual(current "diamondColor", charge)

  zoom "cat9Zoom"
  take "post_egypt4"
  reopen()
  expect(math.abs(angles("laserGun").z - 10) < 1, "the gun to keep its aim")
  playOn()
end)

case("toys", function()
  for area, toy in pairs { njuskaClick = "njuska", clickStone = "dropStone", dropStoneTop = "dropStoneTop" } do
    tap(area)
    waitFor(toy)
  end
  tap "fireOn1"
  tap "fireOn2"
  playOn()
end)

case("every pot breaks, and the fifth is an achievement", breakEveryPot)
