-- The water works. Behind a bolted door, three hooks fetch the missing lengths of a pipe; the wheel then drives
-- water up to the lemon tree on the roof, which shoots up with a cat beneath it.
local greece, site = require "kit.themes.greece", require "site"
local WHITE, BLUE, GOLD, NAVY = greece.WHITE, greece.BLUE, greece.GOLD, site.NAVY
local works = site.works

local WIDTH, HEIGHT = 0.27, 0.32
local opening = works.south:move(0, 0.21, 0)
works:carve(hollow(rectangle(WIDTH, HEIGHT), 0.05, NAVY):at(opening))
trim { border(rectangle(WIDTH, HEIGHT), 0.012, 0.008):paint(greece.STONE):at(opening), greece.meander(0.31, 0.024):at(works.south:move(0, 0.408, 0)) }
view("cat4Zoom", "camCat4", { at = opening, size = { 0.33, 0.38 }, pitch = 8, area = { 0.3, 0.34, 0.06 } })
view("cat7Zoom", "camCat7", { at = opening:move(0, 0, 0.04), size = { 0.3, 0.36 }, pitch = 3, areaAt = opening, area = { 0.3, 0.34, 0.06 } })

-- Each bolt is held by a pin that stands in its way.
do
  local face = opening:move(0, 0, 0.016)
  door("lockDoor", { at = face, move = { 0, -HEIGHT - 0.004, 0 }, time = 1.8, sound = "mech/doorMetal", shape = {
    box(WIDTH, HEIGHT, 0.006, 0):move(0, 0, 0.003):paint(BLUE), border(rectangle(WIDTH - 0.03, HEIGHT - 0.03), 0.003, 0.002):paint(greece.AZURE),
    symbol("drop", 0.06):move(0.065, 0.085, 0):paint(greece.AZURE), symbol("wave", 0.06):move(-0.065, -0.085, 0):paint(greece.AZURE) } }):collide()
  for i, side in ipairs { -1, 1 } do
    local row = face:move(0, -side * 0.035, 0)
    local function pointing(degrees) return knob(0.017, symbol("arrow", 0.02):turn(0, 0, degrees)) end
    slider("sliders_" .. i, { at = row:move(side * 0.045, 0, 0), travel = { 0, -side * 0.075 }, on = "lockDoor", radius = 0.017,
                              shape = pointing(90 + side * 90), loop = "loop/slideMetal" }):sound("Play", "mech/latch")
    local bar = box(0.06, 0.016, 0.007):move(side * 0.036, 0, -0.005):paint(metal(0xD9D4CC))
    slider("sliders2_" .. i, { at = row:move(side * 0.083, 0, 0), travel = { -side * 0.07, 0 }, on = "lockDoor", radius = 0.017,
                               shape = pointing(side * 90) + bar, loop = "loop/slideMetal" }):sound("Play", "mech/latch")
    trim(box(0.022, 0.036, 0.02):paint(GOLD):at(row:move(side * 0.136, 0, -0.019)))
  end
end

do
  local back = opening:move(0, 0, 0.05)
  local PIPE, FOOT, STEP, GAP, REACH, HOOK = -0.04, -0.065, 0.07, 0.034, 0.042, 0.031
  local function pipe(length, paint)
    return box(0.03, length, 0.006, 0):move(0, 0, -0.003):paint(0x7C93C4) + box(0.006, length, 0.014, 0.001):move(0.014, 0, -0.007):mirrored():paint(paint)
  end
  local WET = glowing(0x45D6F2, 0x0C5C74)

  for i = 1, 3 do
    local row = back:move(0, FOOT + (3 - i) * STEP + GAP / 2, 0)
    trim { pipe(STEP - GAP - 0.002, WHITE):at(row:move(PIPE, STEP / 2, 0)), grooves({ { { -0.12, 0 }, { 0.015, 0 } } }, 0.005):at(row) }
    node("blueMovers_" .. i):place(row:move(PIPE + REACH, 0, 0))
      :dress { pipe(GAP, greece.AZURE), torus(0.005, 0.0018, 6, 3):turn(90, 0, 0):move(-0.02, 0, -0.008):paint(GOLD) }
    local claw = plate(0.016, 0.022, 0.016) + extrude(stroke(arc(0.008, 60, 300, 5, { 0.012, 0 }), 0.004), 0.016)
    node("goldMovers_" .. i):place(row:move(PIPE - REACH - HOOK, 0, 0)):dress(claw:paint(GOLD)):animate { move = { 2 * REACH, 0, 0 }, loop = "loop/gears" }

    -- A belt runs round a sheave at each end, from the hook to the handle that drives it. The middle one is
    -- crossed, so that its handle goes the other way. The arrows say which way each handle sends its hook, and
    -- that the hook brings its length of pipe back into the gap.
    local twist = i == 2 and -1 or 1
    local BELT, LEFT, RIGHT, CROSS = 0.0105, -0.127, 0.124, { 0.02, 0.048 }
    local function strand(y)
      if twist > 0 then return painted({ { LEFT, y }, { RIGHT, y } }, 0.0022) end
      return painted({ { LEFT, y }, { CROSS[1], y }, { CROSS[2], -y }, { RIGHT, -y } }, 0.0022)
    end
    local sheave = decal(circle(BELT + 0.0015, 12), 0.0012):paint(greece.STONE) + decal(circle(0.003, 8), 0.0018):paint(NAVY)
    local seat = rectangle(0.028, GAP - 0.004)
    local function pointing(degrees, paint) return symbol("arrow", 0.017):turn(0, 0, degrees):paint(paint) end
    trim { (strand(BELT) + strand(-BELT)):paint(ROPE):at(row), sheave:at(row:move(LEFT, 0, 0)), sheave:at(row:move(RIGHT, 0, 0)),
           pointing(-90 * twist, GOLD):at(row:move(0.084, 0.026, 0)), pointing(-90, GOLD):at(row:move(-0.096, 0.024, 0)),
           pointing(90, greece.AZURE):at(row:move(-0.003, 0.026, 0)),
           group(times(4, function(k) return painted({ seat[k], seat[k % 4 + 1] }, 0.0018, 0.0018) end)):paint(greece.AZURE):at(row:move(PIPE, 0, 0)) }
    slider("waterPulley_" .. i, { at = row:move(0.056, 0, 0), travel = { 0.056, 0 }, radius = 0.016, on = trimmings(), loop = "loop/rope",
                                  shape = knob(0.016, site.twoWayArrow(0.022, 0.004):turn(0, 0, 90)) })
  end

  local water = node "water":place(back:move(PIPE, FOOT - 0.001, -0.0075)):dress(block(0.022, 3 * STEP, 0.002, 0):paint(WET))
  water.scale = { 1, 0.002, 1 }
  water:animate { scale = 1, loop = "loop/water" }

  local tank = back:move(0, -0.113, 0)
  trim { (plate(0.12, 0.062, 0.008):paint(WET) + border(rectangle(0.12, 0.062), 0.006, 0.014):paint(WHITE)
    + symbol("wave", 0.036):row(2, 0.05, 0, 0):move(0, 0, -0.008):paint(WHITE)):at(tank:move(-0.055, 0, 0)),
    (pipe(0.014, WHITE) + box(0.022, 0.014, 0.002, 0):move(0, 0, -0.0075):paint(WET)):at(back:move(PIPE, FOOT - 0.008, 0)),
    rod(tank:point(0.008, 0, -0.005), tank:point(0.05, 0, -0.005), 0.006):paint(WHITE),
    symbol("leaf", 0.024):paint(LEAF):at(back:move(PIPE + 0.036, 0.14, 0)) }
  local wheel = extrude(gearOutline(0.037, 10, 0.007), 0.012, 0.0015):paint(ACCENT) + site.turningArrow(0.017, 0.005):move(0, 0, -0.012):paint(ACCENT_MARK)
  dial("waterGo", { at = tank:move(0.075, 0, 0), radius = 0.037, speed = 1, on = trimmings(), shape = wheel })
end

do
  local RISE = 0.145
  local roof = works.at:move(0, works.size[2], 0.015)
  local floor = roof:move(0, 0.008 - RISE, 0)
  door("riser", { at = floor, move = { 0, RISE, 0 }, time = 2.4, sound = "mech/rise", shape = {
    site.belvedere(0.135, RISE, BLUE), block(0.155, 0.034, 0.155):move(0, RISE - 0.006, 0):paint(greece.TERRACOTTA),
    block(0.135, 0.004, 0.135, 0):move(0, RISE + 0.026, 0):paint(LEAF), tuft(0.035):at(around(0.065, 45, RISE + 0.028)):radial(4) } })
  cat("alien_3", { at = floor:move(0, 0.014, -0.015), coat = "cream" })
  local soil = floor:move(0, RISE + 0.028, 0)
  greece.swayingTree("treeGo", soil, 0.25, { leaves = 0x5CA84E, fruit = 0xFFDD3C, on = "riser" })
  touch("Grass_01", soil:move(0, 0.14, 0), { 0.16, 0.2, 0.16 })
  trim(tube(smoothed({ works.south:point(-0.04, 0.372, -0.004), works.south:point(-0.04, 0.4, -0.016), works.south:point(-0.04, 0.46, -0.012),
                          works.south:point(-0.04, 0.468, 0.02), works.south:point(-0.04, 0.44, 0.04) }, 2), 0.007):paint(GOLD))
  view("cat31Zoom", "camCat31", { at = roof:move(0, 0.11, -0.02), size = { 0.24, 0.3 }, pitch = 17, yaw = -10, area = { 0.17, 0.2, 0.17 } })
end

scenery(greece.house(works))
ornament("Mill Wheel", works.east:move(-0.02, 0.16, -0.02), group {
  torus(0.085, 0.007, 12, 3):turn(90, 0, 0):row(2, 0, 0, 0.022):paint(DARK_WOOD),
  box(0.006, 0.2, 0.028, 0):paint(WOOD):rosette(5), disc(0.016, 0.04, 8):move(0, 0, 0.02):paint(BLUE) }):spin({ 0, 0, 360 }, 12)
touch("wasoBlok_2", works.at:move(0.048, 0.2, 0.04), { 0.234, 0.4, 0.14 })
