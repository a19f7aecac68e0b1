-- A player's hand: it waits, finds its aim and moves one finger at a human pace. Points are { x =, y = } in
-- pixels from the bottom left.
local native = require "native"
local read = require "lib.readers"

local hand = {
  -- Pixels a second.
  PACE = 420,
  -- Called before each touch.
  beforeTouch = function() end,
}

local ORBIT_PACE, TAP_TIME, PAUSE = 900, 0.15, 0.25
-- Seconds for which a target may stay out of reach, as while a door opens.
local PATIENCE = 8
local MARGIN = 12

function hand.fail(format, ...) error(format:format(...), 0) end

function hand.toward(from, way, length) return { x = from.x + way.x * length, y = from.y + way.y * length } end

-- The distance from one point to another, and the direction.
function hand.way(from, to)
  local x, y = to.x - from.x, to.y - from.y
  local length = math.sqrt(x * x + y * y)
  return length, length > 0 and { x = x / length, y = y / length } or { x = 1, y = 0 }
end

function hand.screenPoint(x, y)
  local screen = native.game().screen
  return { x = x * screen.x, y = y * screen.y }
end

function hand.isOnScreen(point)
  local screen = native.game().screen
  return point.x >= MARGIN and point.y >= MARGIN and point.x <= screen.x - MARGIN and point.y <= screen.y - MARGIN
end

function hand.frameTime() return native.game().frameTime end

local function framesIn(seconds) return math.max(1, math.ceil(seconds / hand.frameTime() - 0.01)) end

function hand.wait(seconds)
  for _ = 1, framesIn(seconds) do native.frame() end
end

-- Whether the condition came to hold in time.
function hand.await(condition, seconds)
  for _ = 1, framesIn(seconds) do
    if condition() then return true end
    native.frame()
  end
  return condition()
end

-- A camera that rides on something never rests, and is then touched as it is.
function hand.awaitCamera() hand.await(function() return native.game().cameraAtRest end, 4) end

-- The finger

function hand.down(point)
  if hand.finger then hand.fail("the finger is still down; call letGo()") end
  hand.finger = point
  native.down(point)
  native.frame()
  -- Parts note where they were grasped in the frame after the touch.
  native.frame()
end

-- Within one frame.
function hand.move(point)
  if not hand.finger then hand.fail("no finger is down; call hold(part)") end
  if not hand.isOnScreen(point) then hand.fail("the finger would leave the screen at (%.0f, %.0f)", point.x, point.y) end
  hand.finger = point
  native.move(point)
  native.frame()
end

function hand.glide(to, seconds)
  local from = hand.finger or hand.fail("no finger is down; call hold(part)")
  local length, way = hand.way(from, to)
  local frames = framesIn(seconds or length / hand.PACE)
  for i = 1, frames do hand.move(hand.toward(from, way, length * i / frames)) end
end

function hand.up(pause)
  native.up(hand.finger or hand.fail("no finger is down"))
  hand.finger = nil
  native.frame()
  hand.wait(pause or PAUSE)
end

function hand.tap(point)
  hand.down(point)
  hand.wait(TAP_TIME)
  hand.up()
end

-- The interface

-- Waits until the control can be touched and has stopped moving.
function hand.aimAtControl(name, text)
  local aim, last, problem
  local function isSteady()
    local found
    last = aim
    found, problem = pcall(native.aimAtControl, name, text)
    aim, problem = found and problem.point or nil, found and problem.refusal or problem
    return aim and last and hand.way(last, aim) < 0.5
  end
  if not hand.await(isSteady, PATIENCE) then hand.fail("cannot press %s: %s", name, aim and "it keeps moving" or problem) end
  return aim
end

function hand.press(name, text)
  hand.beforeTouch()
  hand.tap(hand.aimAtControl(name, text))
end

-- Until the scene takes touches. After the tenth cat the player chooses to stay.
function hand.ready()
  local function isReady()
    local game = native.game()
    if game.dialogOpen and not hand.finger then
      hand.press "NextLevelDialogue_StayButton"
      hand.wait(0.5)
    end
    return game.acceptsInput
  end
  if not hand.await(isReady, 20) then hand.fail("the scene %s takes no touches", native.game().scene) end
  hand.awaitCamera()
end

-- The orbit

local function turnBetween(from, to) return (to - from + 180) % 360 - 180 end

-- A stroke must begin on nothing that answers to it.
local function freeSpot(x)
  local spare
  for _, y in ipairs { 0.2, 0.26, 0.14, 0.72, 0.78, 0.66, 0.34, 0.42, 0.5, 0.58 } do
    local point = hand.screenPoint(x, y)
    local met = native.touchedAt(point.x, point.y)
    if not met.interface then
      if not met.element then return point end
      if met.element:find("Zoom") or met.element:find("^Sand") or met.element:find("^Water") then spare = spare or point end
    end
  end
  return spare
end

local function orbitStroke(turn, rise)
  local gains = read.contents().orbit
  local across = math.max(-0.8, math.min(0.8, turn / gains.yawPerWidth))
  local start = freeSpot(0.5 - across / 2) or freeSpot(across > 0 and 0.05 or 0.95) or hand.screenPoint(0.5 - across / 2, 0.2)
  local screen = native.game().screen
  local height = math.max(0.05 * screen.y, math.min(0.95 * screen.y, start.y + rise / gains.risePerHeight * screen.y))
  local finish = { x = start.x + across * screen.x, y = height }
  hand.down(start)
  hand.glide(finish, math.max(0.3, hand.way(start, finish) / ORBIT_PACE))
  hand.up(0.15)
end

-- Where a tutorial allows one turn only, that is the turn made.
function hand.orbit(yaw, height)
  hand.ready()
  for _ = 1, 8 do
    local game = native.game()
    if game.camera or game.orbitLocked then break end
    local turn, rise = turnBetween(game.yaw, yaw), (height or game.height) - game.height
    if game.snapYaw then
      turn, rise = game.snapWay * ((game.snapYaw - game.yaw) * game.snapWay % 360 + 8), 0
    elseif math.abs(turn) < 6 and math.abs(rise) < 0.07 then
      -- Any shorter a stroke would be a tap.
      break
    end
    hand.beforeTouch()
    orbitStroke(turn, rise)
  end
  hand.awaitCamera()
end

-- Places of the orbit, from one side outward.
function hand.orbitPlaces(yaw, spacing)
  local gains, places = read.contents().orbit, {}
  for _, height in ipairs { 1.6, gains.lowest, gains.highest } do
    for i = 0, 360 // spacing - 1 do
      places[#places + 1] = { yaw = yaw + spacing * ((i + 1) // 2) * (i % 2 == 0 and -1 or 1), height = height }
    end
  end
  return places
end

local function bestSide(name)
  for _, view in ipairs(read.contents().views) do
    if view.area == name then return view.yaw end
  end
  local at = read.position(name)
  return math.deg(math.atan(at.x, at.z)) - 180
end

local function orbitToReach(name)
  local side = bestSide(name)
  for _, place in ipairs(hand.orbitPlaces(side, 15)) do
    if native.aim(name, place).point then
      hand.orbit(place.yaw, place.height)
      if native.aim(name).point then return true end
    end
  end
  hand.orbit(side, 1.6)
end

local function describeView()
  local game = native.game()
  if game.camera then return "from " .. game.camera end
  return (game.orbitLocked and "from the orbit, which is locked at yaw %.0f" or "from any side; at yaw %.0f"):format(game.yaw)
end

-- A point at which a person could touch the element; orbits if need be. `wish` is { near = } or { farFrom = }.
function hand.aim(name, wish)
  hand.ready()
  hand.beforeTouch()
  hand.await(function() return read.usable(name) and read.visible(name) end, PATIENCE)
  local game = native.game()
  if game.snapYaw and not game.camera then hand.orbit(game.snapYaw) end

  local aim
  for attempt = 1, 2 * PATIENCE do
    hand.awaitCamera()
    aim = native.aim(name, wish)
    game = native.game()
    local mayOrbit = not game.camera and not game.orbitLocked and read.usable(name) and read.visible(name)
    local isGlancing = attempt == 1 and math.abs(turnBetween(game.yaw, bestSide(name))) > 65
    if mayOrbit and (isGlancing and not wish or not aim.point and attempt % 8 == 1) then
      orbitToReach(name)
      aim = native.aim(name, wish)
    end
    if aim.point then return aim.point end
    hand.wait(0.5)
  end
  hand.fail("cannot touch %s %s: %s", name, describeView(), aim.refusal)
end

-- Puts the finger on a part that has come to rest, and makes sure that the game has it.
function hand.grasp(name, wish)
  hand.await(function() return not native.element(name).playing end, 4)
  hand.down(hand.aim(name, wish))
end

-- Until the part has stopped, or for three seconds.
function hand.awaitRest(name)
  local last
  hand.await(function()
    local part = native.element(name)
    local rests = last and part.current == last.current and read.distance(part.position, last.position) < 1e-5
    last = part
    return rests or part.playing and part.circular
  end, 3)
end

return hand
