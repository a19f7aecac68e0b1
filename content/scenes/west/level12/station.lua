-- The station house and its clock tower: the star door and the window of symbols in its front, the clock with
-- its lever, the key door high on the tower's east side, and the triangle in the tower's gable.
local plan = require "plan"
local west = require "kit.themes.west"
local station, tower, TIMBER, SHADE = plan.station, plan.tower, west.TIMBER, west.SHADE

-- The front's face, in front of the false front.
local FACE_Z = -0.0
local function front(x, y) return at(x, y, FACE_Z) end

-- The star door: a star of the sheriff's goes into its socket, and the door swings open.
do
  local sill = front(-0.2, 0.04)
  station:carve(plan.room(0.1, 0.18, 0.12):at(sill))
  scenery(west.doorFrame(0.1, 0.18):at(sill))
  node("towerInterior2"):place(sill:move(0, 0, 0.06)):dress(block(0.09, 0.004, 0.1, 0):paint(west.PLANK))
  cat("alien_3", { at = sill:move(0, 0.004, 0.06), coat = "ginger" })
  local hinge = sill:move(-0.05, 0, -0.004)
  door("starDoor", { at = hinge, turn = { 0, 105, 0 }, time = 1.2, sound = "mech/doorWood", shape = group {
    west.door(0.098, 0.178):move(0.05, 0, 0),
    decal(starOutline(0.024, 0.011, 5), 0.005):move(0.05, 0.11, 0):paint(RECESS),
    border(starOutline(0.024, 0.011, 5), 0.004, 0.006):move(0.05, 0.11, 0):paint(BRASS) } })
  local socket = sill:move(0, 0.11, -0.01)
  node("starPlaceHere"):place(socket):collide({ 0.06, 0.06, 0.03 })
  node("starPickupPlaced"):place(socket:move(0, 0, -0.03)):dress(extrude(starOutline(0.022, 0.01, 5), 0.006, 0.001):paint(metal(0xE9B43C)))
    :animate { move = { 0, 0, 0.026 }, time = 0.6, ease = ease.smooth, sound = "mech/latch" }
  view("starZoom", "camStar", { at = sill:move(0, 0.1, 0), size = { 0.18, 0.24 }, pitch = 30, area = { 0.16, 0.22, 0.1 } })
end

-- The window of symbols: four tiles trade places until they follow the round plaque, and the window opens.
-- The lantern beside it turns, and lights each symbol in turn.
local SIGNS = { "sun", "moon", "star", "heart" }
do
  local sill = front(0.2, 0.2)
  station:carve(plan.room(0.09, 0.1, 0.1):at(sill))
  scenery { border(rectangle(0.09, 0.1), 0.008, 0.006):paint(west.WEATHERED):at(sill:move(0, 0.05, -0.002)),
            box(0.11, 0.007, 0.016, 0.002):paint(west.WEATHERED):at(sill:move(0, -0.006, -0.009)) }
  node("towerInterior3"):place(sill:move(0, 0, 0.05)):dress(block(0.085, 0.004, 0.09, 0):paint(west.PLANK))
  cat("alien_5", { at = sill:move(0, 0.004, 0.05), coat = "white", size = 0.9 })
  door("colorsWindow", { at = sill:move(0, 0.1, -0.006), turn = { -100, 0, 0 }, time = 1.2, sound = "mech/creak", shape = group {
    box(0.088, 0.098, 0.006, 0.002):move(0, -0.049, 0):paint(gloss(0x32465A)),
    box(0.004, 0.098, 0.004, 0):move(0, -0.049, -0.004):paint(west.WEATHERED) } })
  -- The board of four tiles under the window.
  local boardFace = board { at = sill:move(0, -0.085, -0.004), size = { 0.16, 0.05 }, paint = SHADE }
  local tileShapes = each(SIGNS, function(sign) return symbol(sign, 0.028):paint(ACCENT_MARK) end)
  for i, tile in ipairs(nodes "swappersLikovi_List") do
    tile:place(boardFace:move(-0.0555 + 0.037 * (i - 1), 0, 0)):dress { plate(0.034, 0.034, 0.008, 0.004):paint(ACCENT), tileShapes[i]:move(0, 0, -0.0092) }
      :collide(0.002):sound("Play", "mech/tile")
  end
  view("roundHint2Zoom", "camRoundHint2", { at = sill:move(0, -0.03, 0), size = { 0.22, 0.22 }, pitch = 30, area = { 0.2, 0.22, 0.1 } })
  -- The lantern: its four faces show the symbols, and it turns from one to the next.
  local lamp = front(0.3, 0.2):move(0, 0, -0.04)
  scenery(block(0.01, 0.01, 0.04, 0.002):paint(west.IRON):at(lamp:move(0, 0.045, 0.02)))
  local faces = each(SIGNS, function(sign, i)
    return symbol(sign, 0.018):paint(glowing(0xFFD27A)):move(0, 0.02, -0.0155):turn(0, -90 * (i - 1), 0)
  end)
  node("lampRotator"):place(lamp):dress(group { block(0.03, 0.045, 0.03, 0.004):paint(ACCENT), cone(0.024, 0.015, 4):turn(0, 45, 0):move(0, 0.045, 0):paint(west.IRON), faces })
    :collide(0.004):animate { turn = { 0, -360, 0 }, time = 2, loop = "loop/turn" }:sound("Hotspot", "mech/detent")
end

-- The round plaque over the door, with the symbols in their order.
do
  local plaque = front(0.06, 0.33):move(0, 0, -0.004)
  node("roundHint"):place(plaque):dress(group {
    disc(0.05, 0.006, 24):paint(west.WEATHERED), ring(0.05, 0.056, 0.008, 24):paint(BRASS),
    lineUp(each(SIGNS, function(sign) return symbol(sign, 0.02):paint(RECESS) end), 0.022):move(0, 0, -0.007) })
  view("roundHintZoom", "camRoundHint", { at = plaque, size = { 0.14, 0.14 }, pitch = 26, area = { 0.13, 0.13, 0.06 } })
end

-- A timetable poster: a clock whose hands stand at six.
-- Every face of the station has a wide bar at twelve, so that which way is up is plain on each.
local function clockFace(radius, hands)
  local face = group { disc(radius, 0.003, 24):paint(0xFFF3D6), ring(radius, radius * 1.12, 0.004, 24):paint(TIMBER),
                       group(times(11, function(i) return decal(circle(radius * 0.06, 6), 0.0035):move(polar(radius * 0.82, 90 - 30 * i)) end)):paint(RECESS),
                       decal(rectangle(radius * 0.26, radius * 0.1), 0.0035):move(0, radius * 0.82, 0):paint(RECESS) }
  if hands then
    -- As the tower's hands stand at half a turn: the long one, with its tip, down, and the short one up.
    face = face + group { decal(rectangle(radius * 0.12, radius * 0.7), 0.005):move(0, -radius * 0.35, 0),
                          decal({ { -radius * 0.2, 0 }, { radius * 0.2, 0 }, { 0, -radius * 0.28 } }, 0.005):move(0, -radius * 0.7, 0),
                          decal(rectangle(radius * 0.18, radius * 0.5), 0.005):move(0, radius * 0.25, 0) }:paint(RECESS)
      + decal(circle(radius * 0.1, 10), 0.006):paint(BRASS)
  end
  return face
end
plan.clockFace = clockFace
do
  local poster = front(-0.07, 0.26):move(0, 0, -0.002)
  scenery { plate(0.09, 0.11, 0.003, 0.003):paint(0xE9D9BA):at(poster), clockFace(0.03, true):move(0, 0.01, -0.004):at(poster) }
  view("clockHint1Zoom", "camClockHint1", { at = poster, size = { 0.12, 0.14 }, pitch = 28, area = { 0.11, 0.13, 0.05 } })
end

-- The clock tower: the clock on its south face, whose door opens when its lever is pulled with the hands at six.
local TOWER_SOUTH = tower.at.position.z - tower.size[3] / 2
do
  local centre = at(0, 0.82, TOWER_SOUTH)
  tower:carve(plan.room(0.08, 0.08, 0.07):at(centre:move(0, -0.04, 0)))
  node("towerParts_1"):place(centre:move(0, -0.04, 0.035)):dress(block(0.07, 0.004, 0.06, 0):paint(west.PLANK))
  cat("alien_6", { at = centre:move(0, -0.036, 0.035), coat = "cream", size = 0.8 })
  scenery(ring(0.062, 0.072, 0.01, 24):paint(TIMBER):at(centre:move(0, 0, -0.002)))
  door("clock", { at = centre:move(-0.06, 0, -0.008), turn = { 0, 110, 0 }, time = 2, sound = "mech/creak",
                  shape = clockFace(0.058):move(0.06, 0, 0) })
  -- The hands turn together, the long one leading.
  node("strelice"):place(centre:move(0, 0, -0.02))
    :dress(group { box(0.007, 0.05, 0.004, 0.001):move(0, 0.022, 0), box(0.01, 0.032, 0.004, 0.001):move(0, -0.012, 0),
                   symbol("triangle", 0.014, 0.004):move(0, 0.048, 0) }:paint(ACCENT))
    :collideConvex(cylinder(0.05, 0.012, 12, 0):turn(-90, 0, 0))
    :animate { turn = { 0, 0, -360 }, time = 2, loop = "loop/turn" }:sound("Hotspot", "mech/detent")
  node("middleClock"):place(centre:move(0, 0, -0.026)):dress(disc(0.006, 0.004, 10):paint(BRASS))
  local lever = at(0.055, 0.7, TOWER_SOUTH - 0.01)
  node("liverUperLiver1"):place(lever):dress(block(0.012, 0.012, 0.012, 0.002):paint(west.IRON))
  slider("satLever", { at = lever:move(0, -0.005, -0.006), travel = { 0, -0.07 }, radius = 0.013,
                       shape = group { box(0.03, 0.01, 0.01, 0.003):paint(ACCENT), sphere(0.008, 8):move(0, 0, -0.008):paint(ACCENT) } })
  view("clockZoom", "camClock", { at = centre:move(0.02, -0.04, 0), size = { 0.2, 0.24 }, pitch = 4, area = { 0.18, 0.24, 0.1 } })
end

-- The triangle lies on the false front's cornice, beside the tower.
local TRIANGLE = { { -0.03, -0.024 }, { 0.03, -0.024 }, { 0, 0.028 } }
do
  local shape = group { extrude(TRIANGLE, 0.008, 0.002):paint(metal(0xB8A070)), decal(circle(0.005, 8), 0.009):paint(RECESS) }
  item("triPickup", "itemTri", { at = at(0.2, 0.53, -0.012):turn(70, 0, 0), shape = shape, icon = { 0, 0, 0 } })
  view("triZoom", "camTri", { at = at(0.2, 0.54, -0.01), size = { 0.12, 0.1 }, pitch = 26, area = { 0.12, 0.08, 0.08 } })
end

-- The gable over the tower: the triangle goes in, its three wheels are set upright, and a pump rises beside the
-- lookout; pressed down, it opens the lookout's doors.
do
  local top = tower.at.position.y + tower.size[2]
  local lookout = at(0, top, TOWER_SOUTH)
  scenery { block(0.2, 0.012, 0.2, 0.003):paint(TIMBER):at(at(0, top, tower.at.position.z)),
            block(0.012, 0.11, 0.012, 0.002):paint(TIMBER):at(lookout:move(-0.085, 0.012, 0.006)),
            block(0.012, 0.11, 0.012, 0.002):paint(TIMBER):at(lookout:move(0.085, 0.012, 0.006)),
            block(0.17, 0.1, 0.16, 0.004):paint(SHADE):at(at(0, top + 0.012, tower.at.position.z + 0.02)),
            west.roof(0.22, 0.12, 0.22, { paint = west.TIN }):at(at(0, top + 0.122, tower.at.position.z)) }
  node("towerInteriorTri"):place(lookout:move(0, 0.012, 0.03)):dress(block(0.15, 0.004, 0.05, 0):paint(west.PLANK))
  cat("alien_7", { at = lookout:move(0, 0.016, 0.03), coat = "brown", size = 0.85 })
  for side = -1, 1, 2 do
    -- The right leaf laps over the left, so that no gap shows between them.
    door("doorTri_" .. (side < 0 and 1 or 2), { at = lookout:move(side * 0.079, 0.012, side > 0 and -0.009 or -0.004), turn = { 0, -side * 100, 0 },
      time = 1, sound = "mech/doorWood", shape = west.door(0.084, 0.1, { paint = west.WEATHERED }):move(-side * 0.042, 0, 0) })
  end
  -- The gable's face, with the triangle's socket.
  local gable = at(0, top + 0.17, TOWER_SOUTH - 0.012)
  scenery { extrude({ { -0.11, -0.04 }, { 0.11, -0.04 }, { 0, 0.07 } }, 0.01):paint(west.WEATHERED):at(gable:move(0, 0, 0.01)),
            decal({ { -0.065, -0.034 }, { 0.065, -0.034 }, { 0, 0.05 } }, 0.0005):paint(RECESS):at(gable) }
  node("triPlacedHere"):place(gable):collide({ 0.13, 0.08, 0.03 })
  local big = { { -0.065, -0.034 }, { 0.065, -0.034 }, { 0, 0.05 } }
  node("placedTri"):place(gable:move(0, 0, -0.03)):dress(extrude(big, 0.008, 0.002):paint(metal(0xB8A070)))
    :animate { move = { 0, 0, 0.028 }, time = 0.7, ease = ease.smooth, sound = "mech/latch" }
  -- The wheels ride on the triangle, an arrow on each; the notches above them mark upright.
  local spots = { { -0.032, -0.016 }, { 0.032, -0.016 }, { 0, 0.02 } }
  for i, wheel in ipairs(nodes "triRotators_List") do
    local spot = gable:move(spots[i][1], spots[i][2], -0.035)
    wheel:place(spot):dress(group { disc(0.013, 0.006, 16):paint(ACCENT), symbol("arrow", 0.018, 0.002):paint(ACCENT_MARK):move(0, 0, -0.006) })
      :collideConvex(cylinder(0.016, 0.008, 12, 0):turn(-90, 0, 0)):animate { turn = { 0, 0, -360 }, time = 2, loop = "loop/turn" }
      :sound("Hotspot", "mech/detent")
    fix(symbol("triangle", 0.009, 0.002):paint(RECESS):move(0, 0.021, 0):at(gable:move(spots[i][1], spots[i][2], -0.039)), "placedTri")
  end
  view("roofZoom", "camRoof", { at = gable, size = { 0.22, 0.16 }, pitch = 4, area = { 0.22, 0.14, 0.08 } })
  -- The pump beside the lookout rises out of its iron housing.
  local pump = lookout:move(0.118, 0.012, 0.02)
  scenery(block(0.032, 0.08, 0.032, 0.003):paint(west.IRON):at(pump))
  node("empPumpica"):place(pump):dress(cylinder(0.011, 0.07, 10):paint(metal(0x55555C)))
    :animate { move = { 0, 0.06, 0 }, time = 1, ease = ease.smooth, sound = "mech/rise" }
  node("doorPumpica"):place(pump:move(0, 0.022, 0)):dress(group { cylinder(0.004, 0.05, 6):paint(metal(0xD9D4CC)),
                                                                cylinder(0.014, 0.012, 10):move(0, 0.05, 0):paint(ACCENT) })
    :collide(0.008):animate { move = { 0, -0.04, 0 }, time = 0.5, loop = "loop/slideMetal" }
  view("roof2Zoom", "camRoof2", { at = lookout:move(0.02, 0.06, 0), size = { 0.26, 0.18 }, pitch = 10, area = { 0.26, 0.16, 0.1 } })
end

-- The key door, high on the tower's east side.
do
  local east = at(tower.at.position.x + tower.size[1] / 2, 0.6, tower.at.position.z, -90)
  tower:carve(plan.room(0.07, 0.09, 0.07):at(east))
  scenery(west.doorFrame(0.07, 0.09):at(east))
  node("towerInterior"):place(east:move(0, 0, 0.035)):dress(block(0.065, 0.004, 0.06, 0):paint(west.PLANK))
  cat("alien_2", { at = east:move(0, 0.004, 0.035), coat = "grey", size = 0.8 })
  door("keyDoor", { at = east:move(-0.035, 0, -0.004), turn = { 0, 105, 0 }, time = 1.2, sound = "mech/doorWood",
                    shape = group { west.door(0.068, 0.088):move(0.035, 0, 0), plate(0.022, 0.03, 0.004, 0.003):move(0.035, 0.05, -0.005):paint(BRASS) } })
  local lock = east:move(0, 0.05, -0.012)
  node("placeKey"):place(lock):collide({ 0.04, 0.04, 0.02 })
  local keyShape = group { ring(0.006, 0.011, 0.004, 12):turn(0, 90, 0):move(0, 0, -0.03), box(0.003, 0.003, 0.03, 0):move(0, 0, -0.015),
                           box(0.003, 0.008, 0.004, 0):move(0, -0.004, -0.003) }
  node("empKey"):place(lock:move(0, 0, -0.02)):animate { move = { 0, 0, 0.018 }, time = 0.6, ease = ease.smooth, sound = "mech/latch" }
  node("keyPlaced"):place(lock:move(0, 0, -0.02)):dress(keyShape:paint(ACCENT))
    :collideConvex(box(0.03, 0.03, 0.036, 0):move(0, 0, -0.018)):animate { turn = { 0, 0, -360 }, time = 1.5, sound = "tavern/keyTurn" }
  view("topKeyZoom", "camTopKey", { at = east:move(0, 0.05, 0), size = { 0.16, 0.16 }, pitch = 6, area = { 0.14, 0.14, 0.08 } })
end

-- The tower itself, flat-topped under the lookout, with its windows.
scenery(west.house { at = tower.at, size = tower.size, roof = "flat", hollows = tower.hollows, paint = west.WEATHERED })
