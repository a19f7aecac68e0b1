-- What a player does. The README describes each verb.
local native = require "native"
local hand = require "lib.hand"
local read = require "lib.readers"
local steering = require "lib.steering"

local verbs = {}

local fail = hand.fail
local WAYS = { left = { x = -1, y = 0 }, right = { x = 1, y = 0 }, up = { x = 0, y = 1 }, down = { x = 0, y = -1 } }
-- The game wants a twentieth of the screen's height.
local SWIPE_LENGTH = 0.075

-- Views

-- A hint that has not begun yet does not show the way out of the last close-up.
function verbs.back()
  hand.ready()
  if not read.view() then return end
  hand.tap(hand.aimAtControl "NormalMode_Back")
  if not hand.await(function() return not read.view() end, 15) then fail("Back does not leave %s", read.view()) end
  hand.awaitCamera()
end

function verbs.zoom(name)
  hand.ready()
  local view = read.viewOf(name)
  if read.view() == view.camera then return end
  if not view.area then fail("%s has no area; only the script opens it", name) end
  verbs.back()
  hand.tap(hand.aim(view.area))
  if not read.view() or not hand.await(function() return read.view() == view.camera end, 8) then
    local only = native.game().onlyArea
    fail("the tap on %s leads to %s%s", view.area, read.view() or "no close-up", only and "; the tutorial allows only " .. only or "")
  end
  hand.awaitCamera()
end

function verbs.orbit(yaw, height)
  verbs.back()
  hand.orbit(yaw, height)
end

function verbs.look(clue, seconds)
  hand.ready()
  hand.beforeTouch()
  -- It may still be coming out from its cover.
  for attempt = 1, 16 do
    if not clue or read.sees(clue) then break end
    if attempt == 16 then fail("%s is not to be seen from %s", clue, read.view() or "here") end
    hand.wait(0.5)
  end
  native.shotAtRest(("%s clue%s"):format(read.view() or "orbit", clue and " " .. clue or ""))
  hand.wait(seconds or 2)
end

-- Taps

function verbs.tap(name) hand.tap(hand.aim(name)) end

function verbs.take(name)
  hand.ready()
  if read.taken(name) then return end
  local isCat = read.indexOf(read.contents().cats, name)
  if isCat and not hand.await(read.view, 3) then fail("a cat can only be taken in a close-up, and none is open") end
  native.shotIfTouched(name .. " within reach")
  local point = hand.aim(name)
  hand.down(point)
  hand.wait(0.15)
  hand.up(0)
  if not read.taken(name) then fail("the tap reached %s, but the game did not take it", name) end
  hand.afterTake()
  hand.wait(isCat and 1.2 or 0.7)
end

function verbs.use(item, place)
  hand.ready()
  local _, icon = read.itemNames(item)
  if not read.holding(item) then
    if read.taken(item) then return end
    fail("%s is not held", item)
  end
  -- A place that opens only while its item is held is aimed at once the item is in hand.
  if read.usable(place) then hand.aim(place) end
  hand.down(hand.aimAtControl("Inventory_" .. icon))
  if native.game().selectedItem ~= icon then fail("the press on %s's icon does not pick it up", icon) end
  hand.glide(hand.aim(place), 0.9)
  hand.wait(0.2)
  -- The place may have moved on meanwhile.
  hand.glide(hand.aim(place))
  local wanted = read.indexOf(native.game().itemPlaces, place)
  hand.up(0.5)
  if not wanted and read.holding(item) then fail("%s was dropped on %s, but the script does not take it there now", icon, place) end
end

-- Drags

function verbs.detent(index) return { detent = index } end
function verbs.by(amount) return { by = amount } end

function verbs.drag(part, goal, options) steering.steer(part, goal or 1, options or {}, false) end
function verbs.turn(part, goal, options) steering.steer(part, goal or 1, options or {}, true) end

local function toCode(verb)
  return function(parts, code)
    for i, part in ipairs(read.list(parts)) do verbs[verb](part, verbs.detent(code[i])) end
  end
end

verbs.dragEach, verbs.turnEach = toCode "drag", toCode "turn"

function verbs.slide(part, places, options) steering.slide(part, places.x and { places } or read.list(places), options or {}) end

function verbs.swipe(part, toward, pixels)
  local start = hand.aim(part)
  local way = WAYS[toward] or select(2, hand.way(read.onScreen(part), read.onScreen(toward)))
  hand.down(start)
  hand.glide(hand.toward(start, way, pixels or SWIPE_LENGTH * native.game().screen.y), not pixels and 0.2 or nil)
  hand.up(0.1)
  hand.awaitRest(part)
  hand.wait(0.15)
end

-- A gesture of one's own

function verbs.hold(part) hand.grasp(part) end
function verbs.moveBy(x, y, seconds) hand.glide(hand.toward(hand.finger or fail("no finger is down"), { x = x, y = y }, 1), seconds) end
function verbs.moveTo(place, seconds) hand.glide(read.onScreen(place), seconds) end
function verbs.letGo(pause) hand.up(pause) end

-- The screen and the interface

function verbs.press(control, text) hand.press(control, text) end

function verbs.shot(label)
  local file = native.shot(label)
  if file then print(file) end
end

function verbs.tapScreen(x, y)
  hand.beforeTouch()
  hand.tap(hand.screenPoint(x or 0.5, y or 0.5))
end

function verbs.swipeScreen(fromX, fromY, toX, toY, seconds)
  hand.beforeTouch()
  hand.down(hand.screenPoint(fromX, fromY))
  hand.glide(hand.screenPoint(toX, toY), seconds)
  hand.up()
end

-- Picks another item's icon up from the bar and carries it over the screen to `x`, `y`, in fractions of the
-- screen from the bottom left, in that many seconds, where it is let go.
function verbs.carryFromBar(item, x, y, seconds)
  local icon, screen = read.placeOf("Inventory_" .. item), native.game().screen
  verbs.swipeScreen(icon.x / screen.x, icon.y / screen.y, x, y, seconds)
end

function verbs.typeText(text)
  native.type(text)
  hand.wait(0.25)
end

function verbs.backKey(heldFor)
  native.backKeyDown()
  hand.wait(heldFor or 0.1)
  native.backKeyUp()
  hand.wait(0.15)
end

function verbs.pinch()
  hand.ready()
  hand.beforeTouch()
  local function both(event, spread)
    for finger = 0, 1 do native[event](hand.screenPoint(0.5 + spread * (2 * finger - 1), 0.45), finger) end
    native.frame()
  end
  both("down", 0.25)
  for step = 1, 10 do both("move", 0.25 - 0.018 * step) end
  both("up", 0.07)
  hand.wait(0.25)
end

-- Waiting and checking

function verbs.wait(seconds) hand.wait(seconds) end

function verbs.waitUntil(condition, seconds)
  if not hand.await(condition, seconds or 15) then fail("waited %g s in vain", seconds or 15) end
end

function verbs.waitFor(part, value)
  if not hand.await(function() return read.current(part) == (value or 1) end, 15) then
    fail("%s stays at %.3f", part, read.current(part))
  end
end

function verbs.expect(condition, what)
  if not condition then fail("expected %s", what or "otherwise") end
end

-- Every segment of a keypad's display of four digits dark, each named by `segment`'s format from the digit's
-- place and the segment's number, both from 1: "letter%d_%02d".
function verbs.expectBlankDisplay(segment)
  for place = 1, 4 do
    for number = 1, 10 do verbs.expect(not read.visible(segment:format(place, number)), "the display to start blank") end
  end
end

function verbs.expectEqual(value, expected)
  local isNear = type(value) == "number" and type(expected) == "number" and math.abs(value - expected) < 0.005
  if value ~= expected and not isNear then fail("expected %s, but it is %s", expected, value) end
end

-- The fifth pot earns the achievement, unless an earlier level of the same game did.
function verbs.breakEveryPot()
  local earnedBefore = read.earned "DEMOLISHER"
  for i, pot in ipairs(read.list "pot_List") do
    verbs.tap(pot)
    verbs.expect(not read.usable(pot), pot .. " to be broken")
    verbs.expectEqual(read.earned "DEMOLISHER", earnedBefore or i >= 5)
  end
end

-- Taps each click area of `toys`, whose toy must play; and waits for it to come to its end.
function verbs.playEachToy(toys)
  for click, toy in pairs(toys) do
    verbs.tap(click)
    verbs.expect(read.playing(toy), toy .. " to play")
    verbs.waitFor(toy)
  end
end

-- Starts the next hint from the pause menu and leaves it at once. A hint that ends with an item in hand gives it
-- back, which saves the game as it stands.
function verbs.saveByHint()
  verbs.press "ExitToMenuButton"
  verbs.press "HintReadyScreen_WatchHint"
  verbs.waitUntil(function() return native.game().replaying end, 3)
  verbs.press "NormalMode_Back"
  verbs.waitUntil(function() return not native.game().replaying end, 3)
  verbs.wait(0.5)
end

return verbs
