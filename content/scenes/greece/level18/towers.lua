-- The two bell towers. Each turns its panel round when its slider counts the bells on it.
local greece, town = require "kit.themes.greece", require "town"
local WHITE, BLUE, AZURE, GOLD = greece.WHITE, greece.BLUE, greece.AZURE, greece.GOLD

local WIDTH, HEIGHT, SUNK = 0.19, 0.2, 0.03

-- Gives the frame of the panel's back, and the frame that it has once it has turned.
local function bellPanel(tower, options)
  local foot = tower.south:move(0, 0.17, 0)
  local pivot = foot:move(0, HEIGHT / 2, SUNK)
  town.room(tower, foot, WIDTH, HEIGHT, 0.14)
  local front, back = town.revolving(options.opener, pivot, WIDTH, HEIGHT)
  local size = options.bellSize
  local hung = group { extrude(archway(size * 1.15, size * 1.45, 6), 0.002):move(0, -size * 0.72, 0):paint(BLUE),
                       greece.bell(size):scale(1, 1, 0.6):move(0, size * 0.52, -0.006) }
  fix(each(options.bells, function(place) return hung:at(front:move(place)) end), options.opener)
  fix(decal(rectangle(WIDTH - 0.004, HEIGHT - 0.004)):paint(AZURE):at(back), options.opener)

  local travel = 0.145
  local face = board { at = tower.south:move(0, 0.1, 0), size = { 0.185, 0.074 }, paint = BLUE, depth = 0.003 }
  local start = face:move(-travel / 2, -0.014, 0)
  local bell = extrude(symmetric { { 0, 0.009 }, { -0.005, 0.006 }, { -0.006, -0.002 }, { -0.009, -0.006 }, { 0, -0.007 } }, 0.001)
  slider(options.slider, { at = start, travel = { travel, 0 }, stops = 6, radius = 0.015, shape = knob(0.015, bell) })
    :sound("NotUsable", "mech/bell")
  scenery(lineUp(symbols({ 0, 1, 2, 3, 4, 5 }, 0.021, WHITE), travel / 5):at(face:move(0, 0.02, 0)))

  -- The first area is shallow, so that what is on the panel's back stands out before it.
  view(options.areas[1], options.cameras[1], { at = tower.south:move(0, 0.215, 0), size = { 0.24, 0.34 }, pitch = 8, area = { 0.22, 0.32, 0.04 } })
  view(options.areas[2], options.cameras[2], { at = pivot:move(0, 0, -0.06), size = { 0.21, 0.22 }, pitch = 5, area = { 0.19, 0.2, 0.14 } })
  return back
end

local function key(bowPaint)
  return group {
    torus(0.011, 0.004, 12):turn(90, 0, 0):move(0, 0.016, 0):paint(bowPaint),
    group { rod({ 0, 0.006, 0 }, { 0, -0.027, 0 }, 0.003), box(0.011, 0.004, 0.004, 0):row(2, 0, 0.008, 0):move(0.006, -0.02, 0) }:paint(GOLD) }
end

-- The cage: four notched rotators and three bars. It opens when every arrow points at the key.
do
  local back = bellPanel(town.leftTower, { opener = "leftOpener", slider = "slidersBell_1", bells = { vec() }, bellSize = 0.085,
                                           areas = { "cat26Zoom", "cat28Zoom" }, cameras = { "camCat26", "camCat28" } })
  local face = board { at = back, size = { 0.162, 0.166 }, paint = BLUE, depth = 0.048, on = "leftOpener" }
  local RADIUS, APART, NOTCH, BAR = 0.027, 0.05, 0.017, 0.012
  local ROTATORS = {
    { at = vec(-APART, -APART), notches = { 90, 180 } }, { at = vec(APART, -APART), notches = { 0, 180 } },
    { at = vec(-APART, APART), notches = { 90 } }, { at = vec(APART, APART), notches = { 270 } },
  }
  for i, rotator in ipairs(ROTATORS) do
    local toKey = math.deg(math.atan(-rotator.at.y, -rotator.at.x)) - 90
    local notches = each(rotator.notches, function(angle)
      return box(2 * NOTCH, BAR + 0.002, 0.1, 0):move(RADIUS, 0, 0):turn(0, 0, angle):paint(darker(ACCENT))
    end)
    local wheel = disc(RADIUS, 0.01, 24):paint(ACCENT):cut(group(notches))
      + symbol("arrow", 0.024):move(0, 0.012, -0.01):turn(0, 0, toKey):paint(ACCENT_MARK)
    fix((decal(circle(RADIUS + 0.002, 24)):paint(RECESS) + symbol("triangle", 0.009):move(0, RADIUS + 0.006, 0):turn(0, 0, toKey):paint(ACCENT_MARK))
      :at(face:move(rotator.at)), "leftOpener")
    node("fourtators_" .. i):place(face:move(rotator.at)):dress(wheel):collideConvex(disc(RADIUS, 0.011, 12))
      :animate { turn = { 0, 0, 360 }, time = 2, loop = "loop/turn" }:sound("Hotspot", "mech/detent")
  end

  -- At 0 a bar is in the first of its rotators.
  for i, between in ipairs { { 1, 3 }, { 2, 1 }, { 4, 2 } } do
    local from, to = ROTATORS[between[1]].at, ROTATORS[between[2]].at
    local way = (to - from):unit()
    local rail = face:move((from + to) / 2):turn(0, 0, math.deg(math.atan(way.y, way.x)))
    local length = 2 * (APART - RADIUS) + NOTCH - 0.003
    fix(decal(rectangle(2 * (APART - RADIUS), BAR + 0.003), 0.0008):paint(RECESS):at(rail), "leftOpener")
    node("fourders_" .. i):place(rail:move(-NOTCH / 2, 0, 0)):dress { plate(length, BAR, 0.009):paint(GOLD), knob(0.011):move(0, 0, -0.007) }
      :collide({ 0.036, 0.03, 0.02 }, { 0, 0, -0.01 }):animate { move = { NOTCH, 0, 0 }, time = 0.3, loop = "loop/slideMetal" }
  end

  fix(decal(rectangle(0.04, 0.06, 0.006)):paint(RECESS):at(face), "leftOpener")
  item("keyPickup", "itemKey", { at = face:move(0, -0.001, -0.006), shape = key(GOLD):scale(0.95), margin = 0.005, icon = { 0, 10, -35 } })
  local bars = box(0.0022, 0.06, 0.0022, 0):row(3, 0.012, 0, 0) + border(rectangle(0.036, 0.056), 0.003, 0.014):move(0, 0, 0.012)
  door("cageDoor", { at = face:move(0, 0, -0.012), shape = bars:paint(metal(0xD9D4CC)), move = { 0, 0.056, 0 }, sound = "mech/doorMetal" })
end

-- The cat's little house, with a lock for that key.
do
  local back = bellPanel(town.rightTower, { opener = "rightOpener", slider = "slidersBell_2", bells = grid(2, 2, 0.082, 0.092), bellSize = 0.056,
                                            areas = { "cat27Zoom", "cat29Zoom" }, cameras = { "camCat27", "camCat29" } })
  local width, height, depth = 0.098, 0.14, 0.084
  local floor = back:move(0, -0.08, 0)
  local hut = extrude(archway(width + 0.018, height + 0.018), depth, 0.002):move(0, -0.009, 0):paint(WHITE)
    :cut(extrude(archway(width, height), depth * 2):move(0, 0, -0.003):paint(greece.SHADE))
  fix({ hut:at(floor), cushion(0.075, greece.PINK):at(floor:move(0, 0, -0.046)) }, "rightOpener")
  cat("alien_10", { at = floor:move(0, 0.012, -0.046), coat = "cream" })

  local leaf = floor:move(0, 0, -depth)
  local lock = leaf:move(0, 0.066, -0.005)
  door("cat10Door", { at = leaf:move(-width / 2 - 0.003, 0, 0), turn = { 0, 112, 0 }, sound = "mech/doorWood" }):hold {
    extrude(archway(width + 0.006, height + 0.003), 0.005):paint(BLUE):at(leaf),
    group { disc(0.02, 0.003):paint(GOLD), (decal(circle(0.006, 10)) + decal(trapezium(0.009, 0.004, 0.013)):move(0, -0.013, 0)):move(0, 0.002, -0.003):paint(RECESS),
            (painted(arc(0.032, -60, 210, 14), 0.004) + symbol("triangle", 0.015):turn(0, 0, 210):move(polar(0.032, 215))):paint(WHITE) }:at(lock) }
  touch("placeKeyHere", lock, { 0.08, 0.08, 0.02 })
  node "Empty":place(lock:move(0, 0, -0.04)):animate { move = { 0, 0, 0.034 }, time = 0.6, ease = ease.smooth, sound = "mech/latch" }
  node "keyPlaced":place(lock:move(0, 0, -0.04)):dress(key(ACCENT):move(0, 0.013, 0):scale(1.5):turn(-68, 0, 0)):collide({ 0.07, 0.07, 0.06 }, { 0, 0, -0.03 })
    :animate { turn = { 0, 0, 360 }, time = 1.5, loop = "loop/turn" }
end
