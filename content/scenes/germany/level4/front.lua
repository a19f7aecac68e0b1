-- The front of the inn: the locked door, the cat on the bench, the sign over two barrels, and the dormer.
local germany, tavern = require "kit.themes.germany", require "tavern"
local OAK, IRON = germany.OAK, germany.IRON
local inn = tavern.inn

-- The door, which the key opens.
do
  local foot = inn.south:move(0.06, 0, 0)
  local width, height = 0.1, 0.18
  germany.niche(inn, foot, width, height, 0.14)
  scenery(stairs(0.14, 0.012, 0.03, 1):paint(germany.STONE):at(foot:move(0, -0.011, -0.03)))
  door("doorBig", { at = foot:move(-width / 2, 0, -0.002), shape = germany.door(width, height):move(width / 2, 0, 0), turn = { 0, 105, 0 }, time = 1.6, sound = "tavern/keyTurn" })

  local lock = foot:move(0.028, 0.095, -0.006)
  fix(group { plate(0.026, 0.04, 0.002, 0.004):paint(BRASS), decal(chain(circle(0.004, 8), { vec(0.0025, -0.012), vec(-0.0025, -0.012) }), 0.0026)
        :move(0, 0.004, -0.002):paint(RECESS) }:at(lock), "doorBig")
  local holder = node "empKeyHolder":place(lock:move(0, 0.004, -0.03))
  holder:animate { move = { 0, 0, 0.026 }, time = 0.8, ease = ease.smooth, sound = "mech/latch" }
  node "keyPlaced":place(lock:move(0, 0.004, -0.03)):dress(tavern.KEY:move(0, 0, -0.004)):collideConvex(cylinder(0.016, 0.01, 10, 0):turn(-90, 0, 0))
    :animate { turn = { 0, 0, -360 }, time = 2, loop = "loop/turn" }
  view("keyPlace", "camDoorLock", { at = lock, size = { 0.09, 0.09 }, pitch = 4, area = { 0.15, 0.17, 0.02 }, areaAt = lock:move(-0.01, -0.005, 0) })
  zoomArea("doorLockZoom", foot:move(0.03, 0.17, 0.002), { 0.02, 0.02, 0.004 })
  view("doorLock2Zoom", "camDoorLock2", { at = foot:move(0, 0.11, 0), size = { 0.2, 0.24 }, pitch = 8, area = { 0.17, 0.26, 0.04 } })
  cat("alien_3", { at = foot:move(0, 0.002, 0.075), coat = "grey" })
  scenery(germany.hangingSign(symbol("bird", 0.045):paint(BRASS)):at(inn.south:move(0.13, 0.2, 0)))
end

-- The bench by the door.
scenery(group { block(0.16, 0.008, 0.05, 0.002):move(0, 0.045, 0), block(0.01, 0.045, 0.04, 0):row(2, 0.13, 0, 0) }:paint(lighter(OAK, 0.1))
  :at(at(0.27, 0, -0.23)))

-- The sign of the inn hangs from a post over two barrels. Each barrel's lid turns one way, and opens one of the
-- sign's two shutters on a pair of the chimney's signs.
local DRUM_SIGNS = { "heart", "star", "moon", "sun", "drop", "leaf" }
tavern.DRUM_SIGNS = DRUM_SIGNS
do
  local post = at(0.62, 0, -0.38)
  scenery(group { block(0.022, 0.36, 0.022, 0.003), beam({ 0.01, 0.33, 0 }, { -0.2, 0.33, 0 }, 0.016),
                  beam({ 0, 0.26, 0 }, { -0.07, 0.325, 0 }, 0.012) }:paint(OAK):at(post))
  local hook = post:move(-0.13, 0.325, -0.002)
  local sign = node "lantern1":place(hook):dress {
    rod({ -0.04, 0, 0 }, { -0.045, -0.03, 0 }, 0.0015, 4):paint(IRON), rod({ 0.04, 0, 0 }, { 0.045, -0.03, 0 }, 0.0015, 4):paint(IRON),
    box(0.13, 0.09, 0.008, 0.002):move(0, -0.075, 0):paint(lighter(OAK, 0.25)),
    border(rectangle(0.126, 0.086), 0.004, 0.0055):move(0, -0.075, 0):paint(OAK),
  }
  sign:animate { turn = { 5, 0, 0 }, time = 1, ease = ease.swing }
  local signFace = hook:move(0, -0.075, -0.004)
  local CODE = { 1, 2, 4, 3 }
  for i = 1, 2 do
    local window = signFace:move((i - 1.5) * 0.06, 0, 0)
    local pair = lineUp(symbols({ DRUM_SIGNS[CODE[2 * i - 1] + 1], DRUM_SIGNS[CODE[2 * i] + 1] }, 0.02, OAK), 0.023)
    fix(group { decal(rectangle(0.05, 0.034, 0.003), 0.0006):paint(0xFFF4DC), pair:move(0, 0, -0.0008) }:at(window), "lantern1")
    local side = i == 1 and 1 or -1
    local leaf = box(0.052, 0.036, 0.003, 0):move(side * 0.026, 0, -0.002):paint(germany.SHUTTER)
    node("hiderDoors_" .. i):place(window:move(-side * 0.026, 0, -0.002)):dress(leaf):animate { turn = { 0, side * 150, 0 }, time = 1 }
  end

  for i, speed in ipairs { 1, -1 } do
    local middle = at(0.43 + (i - 1) * 0.11, 0.052, -0.42)
    scenery(group { barrel(0.1, 0xB9803F):move(0, -0.05, 0):turn(-90, 0, 0), block(0.02, 0.01, 0.1, 0):move(0, -0.052, 0):row(2, 0.06, 0, 0):paint(OAK) }:at(middle))
    local lid = middle:move(0, 0, -0.051)
    local arrow = speed > 0 and turnArrow(0.027, 30, 300, 0.004) or turnArrow(0.027, 150, -120, 0.004)
    dial("barrelRotator_" .. i, { at = lid, speed = speed, radius = 0.036,
      shape = disc(0.036, 0.006, 16):paint(ACCENT) + arrow:move(0, 0, -0.006):paint(ACCENT_MARK) })
  end
  view("signPostZoom", "camSignPost", { at = at(0.485, 0.17, -0.44), size = { 0.24, 0.32 }, pitch = 6, area = { 0.24, 0.32, 0.12 } })
end

-- The dormer on the roof. Its two sliders must rest where the arrows beside their grooves point, and then its shutter
-- opens on a postcard.
do
  local face = at(0.12, 0.45, -0.12)
  local width, height = 0.2, 0.15
  local opening = box(0.07, 0.085, 0.16, 0):move(0, 0.075, 0.06):paint(germany.SHADE)
  inn:carve(opening:at(face))
  scenery(group {
    block(width, height, 0.16, 0.003):move(0, 0, 0.08):paint(germany.PLASTER):cut(opening),
    (germany.timbers(width, height, { bays = 2, crosses = false })):cut(opening),
    germany.roof(width + 0.01, 0.07, 0.16):turn(0, 0, 0):move(0, height, 0.07),
    border(rectangle(0.07, 0.085), 0.008, 0.008):move(0, 0.075, 0):paint(OAK),
  }:at(face))
  postcard("post_germany3", { at = face:move(0, 0.034, 0.035):turn(16, 0, 0) })
  door("windowOpen", { at = face:move(-0.035, 0.0325, -0.009), turn = { 0, 115, 0 }, sound = "mech/doorWood",
                       shape = shutterLeaf(0.07, 0.085, germany.SHUTTER) + sphere(0.004, 6):move(0.06, 0.042, -0.006):paint(BRASS) })

  local STOPS = { 0, 0.17, 0.4, 0.64, 0.88, 1 }
  local TRAVEL = 0.11
  for i, goal in ipairs { 3, 5 } do
    local x = (i == 1 and -1 or 1) * 0.068
    local foot = face:move(x, 0.022, -0.0075)
    local ticks = group(each(STOPS, function(stop) return painted({ { -0.012, stop * TRAVEL }, { 0.012, stop * TRAVEL } }, 0.003, 0.0008) end))
      + plate(0.03, TRAVEL + 0.03, 0.002, 0.004):move(0, TRAVEL / 2, 0.002):paint(lighter(OAK, 0.2))
    -- The pointer stands on the outer side of its groove, clear of the shutter, and points in at its stop.
    local pointer = symbol("triangle", 0.016):turn(0, 0, i == 1 and -90 or 90):move((i == 1 and -1 or 1) * 0.02, STOPS[goal] * TRAVEL, 0)
    fix(group { ticks:paint(BRASS), pointer:paint(BRASS) }:at(foot))
    slider("sliderWindow_" .. i, { at = foot, travel = { 0, TRAVEL }, radius = 0.012 }):sound("Hotspot", "mech/detent")
    touch("sliderWindowClicker_" .. i, foot:move(0, 0, -0.006), { 0.036, 0.036, 0.016 })
  end
  view("topZoom", "camTop", { at = face:move(0, 0.08, 0), size = { 0.24, 0.2 }, pitch = 10, area = { 0.22, 0.2, 0.08 } })
end
