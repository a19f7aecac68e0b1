-- Moving a part by watching how it answers the finger, so that no gesture depends on the frame rate or on
-- knowing how the script reads it.
local native = require "native"
local hand = require "lib.hand"
local read = require "lib.readers"

local steering = {}

-- Pixels by which the finger tries a part; the larger are for one with some slack.
local NUDGES = { 2, 6, 16 }
local CIRCLE_RADIUS, DEGREES_A_SECOND = 70, 200
local MOST_STROKES, LONGEST_STROKE = 12, 40

-- The script may take a part out of the player's hand.
local function isHeld(name)
  local part = native.element(name)
  return part.focused and part.usable and part.visible
end

-- A gauge is what the finger is to bring to a goal. It counts whole turns, so that it never jumps.
local Gauge = {}
Gauge.__index = Gauge

local function newGauge(part, options)
  local watched = options.watch or part
  local gauge = setmetatable({ part = part, till = options.till or function() return false end }, Gauge)
  if type(watched) == "function" then
    gauge.sense, gauge.period, gauge.tolerance = watched, options.period, options.tolerance or 0.01
  else
    gauge.sense, gauge.tolerance = function() return read.current(watched) end, options.tolerance or 0.0005
    gauge.period = native.element(watched).circular and 1 or nil
    gauge.hasEnds = not gauge.period
  end
  gauge.value = gauge.sense()
  return gauge
end

function Gauge:shortest(change)
  return self.period and (change + self.period / 2) % self.period - self.period / 2 or change
end

-- Gives the change since the last reading.
function Gauge:read()
  local change = self:shortest(self.sense() - self.value)
  self.value = self.value + change
  return change
end

function Gauge:isDone() return math.abs(self.goal - self.value) <= self.tolerance or self.till() end

-- A part is pushed a little past an end, so that it comes to lie exactly there.
function Gauge:remaining()
  local beyond = self.hasEnds and (self.goal >= 1 and 0.01 or self.goal <= 0 and -0.01) or 0
  return self.goal + beyond - self.value
end

-- A stroke toward an end goes on until the part lies on it or stops answering, as a hand turns a key until it
-- will go no further: a script may ask for the end itself.
function Gauge:isStrokeDone()
  local isShortOfEnd = self.hasEnds and (self.goal >= 1 or self.goal <= 0) and self.value ~= self.goal
  return self.till() or self:isDone() and not isShortOfEnd
end

-- The change for each pixel that way, tried to both sides because the part may lie against an end. That
-- also cancels what a drifting camera adds.
function Gauge:gainToward(way, nudge)
  local sum, answers = 0, 0
  for _, pixels in ipairs { nudge, -nudge, -nudge, nudge } do
    local rim = native.game().rimPoint
    hand.move(hand.toward(hand.finger, way, pixels))
    -- The game follows the finger on a plane only for a part that is pushed by its rim.
    self.isPushed = self.isPushed or read.distance(rim, native.game().rimPoint) > 0
    local measured = self:read() / pixels
    sum, answers = sum + measured, answers + (measured ~= 0 and 1 or 0)
  end
  return sum / math.max(answers, 1)
end

-- Moves the finger by `advance(pixels)` along a track until the gauge is done, the track ends or nothing more
-- happens. `gain` is the first guess of the change for each pixel.
local function follow(gauge, gain, pace, advance)
  local frameTime, idle = hand.frameTime(), 0
  for _ = 1, LONGEST_STROKE // frameTime do
    if gauge:isStrokeDone() or not isHeld(gauge.part) or idle > 0.5 then return end
    -- However little a part travels, a watcher must be able to follow it.
    local most = (gauge.hasEnds and math.min(pace, 1.6 / math.abs(gain)) or pace) * frameTime
    local pixels = math.max(-most, math.min(most, gauge:remaining() / gain))
    if not advance(pixels) then return end

    local measured = gauge:read() / pixels
    idle = measured / gain > 0.02 and 0 or idle + frameTime
    if measured / gain > 0.5 and measured / gain < 8 then gain = measured end
  end
end

local function push(gauge, gradient)
  local gain, way = hand.way({ x = 0, y = 0 }, gradient)
  local sense = gauge:remaining() > 0 and 1 or -1
  follow(gauge, gain, hand.PACE, function(pixels)
    local point = hand.toward(hand.finger, way, pixels)
    if not hand.isOnScreen(point) then return false end
    hand.move(point)
    return true
  end)
  -- The next stroke has most room from the far side of the part.
  return { near = hand.toward(read.onScreen(gauge.part), way, -1000 * sense) }
end

local function circle(gauge)
  local centre, screen = read.onScreen(gauge.part), native.game().screen
  local radius, outward = hand.way(centre, hand.finger)
  local room = math.min(centre.x, centre.y, screen.x - centre.x, screen.y - centre.y) - 16
  local wanted = math.max(30, math.min(room, math.max(radius, CIRCLE_RADIUS)))
  if math.abs(wanted - radius) > 1 then hand.glide(hand.toward(centre, outward, wanted)) end
  gauge:read()

  local angle = math.atan(outward.y, outward.x)
  local gain = gauge:gainToward({ x = -outward.y, y = outward.x }, NUDGES[1])
  if gain == 0 then return end
  follow(gauge, gain, math.min(1.5 * hand.PACE, math.rad(DEGREES_A_SECOND) * wanted), function(pixels)
    angle = angle + pixels / wanted
    hand.move(hand.toward(centre, { x = math.cos(angle), y = math.sin(angle) }, wanted))
    return true
  end)
end

-- Gives a wish for the next stroke's aim.
local function stroke(gauge, mayCircle)
  for _, nudge in ipairs(NUDGES) do
    local gradient = { x = gauge:gainToward({ x = 1, y = 0 }, nudge), y = gauge:gainToward({ x = 0, y = 1 }, nudge) }
    if not isHeld(gauge.part) then return end
    if math.abs(gradient.x) + math.abs(gradient.y) > 1e-6 then
      if mayCircle and not gauge.isPushed then return circle(gauge) end
      return push(gauge, gradient)
    end
  end
  hand.fail("%s is under the finger but does not answer it; its script is not moving it now", gauge.part)
end

local function valueOf(goal, watched)
  if type(goal) == "number" then return goal end
  local detents = native.element(watched).detents or {}
  return detents[goal.detent + 1] or hand.fail("%s has %d detents, counted from 0", watched, #detents)
end

-- `goal` is a value, { detent = } or { by = }. See the README for the options.
function steering.steer(part, goal, options, mayCircle)
  hand.ready()
  local gauge = newGauge(part, options)
  if type(goal) == "table" and goal.by then
    gauge.goal = gauge.value + goal.by
  else
    gauge.goal = gauge.value + gauge:shortest(valueOf(goal, options.watch or part) - gauge.value)
  end
  if not options.hold and (gauge:isDone() or not read.usable(part) and gauge.hasEnds and gauge.value == 1 and gauge.goal > 0) then
    return
  end

  local wish, closest, setbacks = mayCircle and { farFrom = read.onScreen(part) } or nil, math.huge, 0
  for _ = 1, MOST_STROKES do
    hand.grasp(part, wish)
    gauge:read()
    local from = gauge.value
    wish = stroke(gauge, mayCircle) or wish
    if gauge:isDone() or not isHeld(part) then
      if options.hold then return end
      hand.wait(0.1)
      hand.up(0.1)
      hand.awaitRest(part)
      return hand.wait(0.15)
    end

    local reached = gauge.value
    hand.up(0.05)
    hand.awaitRest(part)
    gauge:read()
    if gauge:isDone() or not read.usable(part) then return end
    local left = math.abs(gauge.goal - gauge.value)
    closest, setbacks = math.min(closest, left), setbacks + (left < closest - 0.005 and 0 or 1)
    if setbacks == 2 then
      hand.fail("%s does not get to %.3f: a stroke moves it from %.3f to %.3f, where it stops or the screen ends, and let go it rests at %.3f",
                part, gauge.goal, from, reached, gauge.value)
    end
  end
  hand.fail("%s is only at %.3f on its way to %.3f after %d strokes", part, gauge.value, gauge.goal, MOST_STROKES)
end

-- Leads the held part to a place, making up for whatever lies between the finger and the part.
local function lead(part, place, grip, tolerance)
  local frameTime, idle, closest = hand.frameTime(), 0, math.huge
  while isHeld(part) do
    local at, goal = read.onScreen(part), read.onScreen(place)
    local left = hand.way(at, goal)
    if left <= tolerance then return true end

    local distance, way = hand.way(hand.finger, { x = goal.x + grip.x, y = goal.y + grip.y })
    idle, closest = (left < closest - 0.05 or distance > 30) and 0 or idle + frameTime, math.min(closest, left)
    if idle > 1 then
      if read.distance(part, place) < 0.01 then return true end
      hand.fail("%s stops %.4f (%.0f pixels) short of %s", part, read.distance(part, place), left,
                type(place) == "table" and "its goal" or place)
    end
    if distance < 0.5 and left < 30 then
      local _, short = hand.way(at, goal)
      local correction = hand.toward(grip, short, math.min(left, 60 * frameTime))
      grip.x, grip.y = correction.x, correction.y
    end
    hand.move(hand.toward(hand.finger, way, math.min(distance, 0.7 * hand.PACE * frameTime)))
  end
end

function steering.slide(part, places, options)
  hand.ready()
  if not read.usable(part) and read.distance(part, places[#places]) < 0.015 then return end
  hand.grasp(part)
  local at = read.onScreen(part)
  local grip = { x = hand.finger.x - at.x, y = hand.finger.y - at.y }
  for i, place in ipairs(places) do
    if not lead(part, place, grip, i == #places and 0.5 or 1.5) then break end
    -- At a junction the game picks the next groove by where the finger is, in a frame of its own.
    if #places < 12 then hand.wait(0.08) end
  end
  if options.hold then return end
  hand.up(0.1)
  hand.awaitRest(part)
  hand.wait(0.15)
end

return steering
