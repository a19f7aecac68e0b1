-- The canal down the west side: its water between low quay walls, the lifting bridge that carries the
-- capsule's line over it with the panel of eight turning pieces that lowers it, the capsule and its station,
-- the flood gate whose flaps a card and a crank raise, and the ship behind it with a cat in its cabin.
local tokyo, plan = require "kit.themes.tokyo", require "plan"
local X, W, QUAY = plan.CANAL_X, plan.CANAL_W, plan.QUAY
local LINE_Z = plan.LINE_Z
local WATER_Y = 0.002

-- ---- The canal: water cut to the base, between stone quays with capped walls.
local round = cylinder(0.772, 0.2, 48, 0):move(0, -0.1, 0)
scenery(box(W, 0.003, 1.6, 0):move(X, WATER_Y - 0.0015, 0):clip(round):paint(finish(0x35677A, WATER)))
for _, side in ipairs { -1, 1 } do
  local x = X + side * (W / 2 + 0.007)
  scenery(group {
    box(0.014, QUAY, 1.6, 0):move(x, QUAY / 2, 0):paint(0x8E8A86),
    box(0.018, 0.005, 1.6, 0):move(x, QUAY + 0.0025, 0):paint(0xA8A29A),
  }:clip(round))
end

-- ---- The capsule's line: rails from the far bank to the station, broken by the bridge's span.
local RAIL_Y = QUAY
local spanFrom, spanTo = X - W / 2 - 0.014, X + W / 2 + 0.014
scenery(tokyo.rails(spanFrom - (-0.74), { gauge = 0.036 }):at(at((spanFrom - 0.74) / 2, RAIL_Y - 0.012, LINE_Z)))
scenery(tokyo.rails(-0.06 - spanTo, { gauge = 0.036 }):at(at((spanTo - 0.06) / 2, RAIL_Y - 0.012, LINE_Z)))
-- Raised beds under the rails on both banks, level with the quay.
scenery(block(spanFrom + 0.74, RAIL_Y - 0.004, 0.08, 0):paint(0x7C7770):at(at((spanFrom - 0.74) / 2, 0, LINE_Z)):clip(round))
scenery(block(-0.06 - spanTo, RAIL_Y - 0.004, 0.08, 0):paint(0x7C7770):at(at((spanTo - 0.06) / 2, 0, LINE_Z)))
scenery(block(0.02, 0.03, 0.06, 0.004):paint(tokyo.LACQUER):at(at(-0.052, 0, LINE_Z)))

-- ---- The lifting bridge: its deck hinges on the east quay and stands raised until the panel is right; then it
-- lowers across the canal for the capsule.
local SPAN = spanTo - spanFrom
local hinge = at(spanTo, RAIL_Y, LINE_Z)
local deck = group {
  box(SPAN, 0.008, 0.09, 0.002):move(-SPAN / 2, -0.004, 0):paint(tokyo.STEEL),
  box(SPAN, 0.004, 0.003, 0):move(-SPAN / 2, 0.002, 0.018):paint(metal(0x9A9EA6)),
  box(SPAN, 0.004, 0.003, 0):move(-SPAN / 2, 0.002, -0.018):paint(metal(0x9A9EA6)),
  box(SPAN, 0.014, 0.004, 0.001):move(-SPAN / 2, 0.007, 0.043):paint(tokyo.PERSIMMON),
  box(SPAN, 0.014, 0.004, 0.001):move(-SPAN / 2, 0.007, -0.043):paint(tokyo.PERSIMMON),
  cylinder(0.012, 0.1, 10, 0):turn(90, 0, 0):move(0, -0.002, 0.05):paint(0x34323A),
}
node("bridge"):place(hinge:turn(0, 0, -72)):dress(deck)
  :animate { turn = { 0, 0, 72 }, time = 2.4, ease = ease.smooth, sound = "mech/creak" }
-- The steel portal over the hinge, with its counterweight, and the far bank's rest for the deck.
scenery(group {
  block(0.012, 0.16, 0.012, 0.002):move(0, 0, 0.055), block(0.012, 0.16, 0.012, 0.002):move(0, 0, -0.055),
  box(0.016, 0.014, 0.124, 0.002):move(0, 0.16, 0), block(0.03, 0.028, 0.1, 0.003):move(0.025, 0, 0),
}:paint(tokyo.STEEL):at(at(spanTo + 0.006, RAIL_Y, LINE_Z)))
scenery(block(0.03, RAIL_Y + 0.003, 0.1, 0):paint(0x8E8A86):at(at(spanFrom - 0.004, 0, LINE_Z)))
scenery(block(0.03, RAIL_Y + 0.003, 0.1, 0):paint(0x8E8A86):at(at(spanTo + 0.004, 0, LINE_Z)))

-- ---- The bridge's panel: a box on the east quay, south of the line, facing the canal. Its cover slides aside
-- on eight tiles that each turn a quarter at a press of the button while chosen; upright, they draw the bridge
-- lowered over the water.
local boxAt = at(spanTo + 0.05, 0, LINE_Z - 0.2, 90)
scenery(group { block(0.16, 0.15, 0.05, 0.004):paint(0x56626E), box(0.17, 0.01, 0.06, 0.003):move(0, 0.155, 0):paint(tokyo.STEEL) }:at(boxAt:move(0, 0, 0.025)))
local face = boxAt:move(0, 0.09, -0.001)
local TILE = 0.03
fix(plan.panel(4 * TILE + 0.02, 2 * TILE + 0.02, 0x2F3640):at(face), trimmings())
node("Cube.178"):place(face:turn(0, -90, 0))
-- The picture: the deck with two lamps over arches, water under them and a boat.
local bridgePicture = group {
  decal(rectangle(4 * TILE, 0.008), 0.0006):move(0, TILE / 2, 0):paint(0x8A8690),
  -- Bridgers 2, 4 and 6 hold only what a half turn leaves as it is: the deck, or the water crossed by a pier.
  decal(rectangle(0.003, 0.008), 0.0007):move(-1.5 * TILE, 0.023, 0):paint(0x34323A),
  decal(circle(0.0035, 8), 0.0007):move(-1.5 * TILE, 0.0265, 0):paint(0xFFE6A0),
  decal(rectangle(0.003, 0.008), 0.0007):move(0.5 * TILE, 0.023, 0):paint(0x34323A),
  decal(circle(0.0035, 8), 0.0007):move(0.5 * TILE, 0.0265, 0):paint(0xFFE6A0),
  decal(rectangle(4 * TILE, 0.006), 0.0006):move(0, -TILE / 2, 0):paint(0x4F8FB0),
  decal(rectangle(0.008, TILE), 0.0007):move(-0.5 * TILE, -TILE / 2, 0):paint(0x8A8690),
  symbol("boat", 0.018, 0.0008):move(-1.5 * TILE, -TILE / 2 + 0.004, 0):paint(0xFFF3D6),
  symbol("fish", 0.014, 0.0008):move(0.5 * TILE, -TILE / 2 - 0.007, 0):paint(0xFFF3D6),
  decal(stroke({ { 1.22 * TILE, -0.005 }, { 1.5 * TILE, -0.018 }, { 1.78 * TILE, -0.005 } }, 0.003), 0.0007):paint(0x8A8690),
  decal(rectangle(0.004, TILE * 0.5), 0.0007):move(1.62 * TILE, -TILE * 0.7, 0):paint(0x8A8690),
}
local cells = grid(4, 2, TILE)
for i, holder in ipairs(nodes "empBridgeRots_List") do
  local cellAt = face:move(cells[i]):move(0, 0, -0.006)
  -- The holders share one local x on "Cube.178", whose -x points out of the panel; the script slides them,
  -- and their timelines stand still.
  holder:place(cellAt:turn(0, -90, 0)):animate()
  local window = box(TILE - 0.006, TILE - 0.006, 0.1, 0)
  local tile = group { plate(TILE - 0.003, TILE - 0.003, 0.005, 0.002):paint(ACCENT),
                       decal(rectangle(TILE - 0.006, TILE - 0.006), 0.0005):move(0, 0, -0.005):paint(0xDDE6EE),
                       bridgePicture:move(-cells[i]):clip(window):move(0, 0, -0.0055) }
  node("bridgers_" .. i):place(cellAt):dress(tile):collide(0.001)
    :animate { turn = { 0, 0, -360 }, time = 1, loop = "loop/turn" }
  node("bridgersTurn_" .. i):place(cellAt):dress(border(rectangle(TILE - 0.003, TILE - 0.003), 0.0025, 0.006):paint(tokyo.neonPaint(tokyo.NEON[2], true)))
    :animate { time = 0.3 }
end
button("rotatorButton", { at = face:move(0, -TILE - 0.026, 0), radius = 0.011, sign = symbol("spiral", 0.01) })
-- Either side of the button a plaque of how the tiles go: a tap slides one out of the row, ringed, and the
-- swirl turns the ringed one a quarter.
local function miniTile(ringed)
  local parts = { plate(0.011, 0.011, 0.003, 0.0015):paint(ACCENT), decal(rectangle(0.008, 0.008), 0.0005):move(0, 0, -0.003):paint(0xDDE6EE),
                  decal(rectangle(0.008, 0.0025), 0.0006):move(0, 0.0017, -0.003):paint(0x8A8690) }
  if ringed then parts[#parts + 1] = border(rectangle(0.011, 0.011), 0.0012, 0.0045):paint(tokyo.neonPaint(tokyo.NEON[2])) end
  return group(parts)
end
local plaque = plate(0.05, 0.032, 0.002, 0.003):paint(0x39414F)
fix(group { plaque, miniTile(false):move(-0.0145, -0.007, -0.002), miniTile(false):move(0.0145, -0.007, -0.002),
            decal(rectangle(0.012, 0.012), 0.0024):move(0, -0.007, 0):paint(0x141018), miniTile(true):move(0.0015, -0.0045, -0.008),
            pointingHand():scale(0.42, 0.42, 0.42):move(0.0015, 0.0015, -0.012):paint(tokyo.PAPER) }
      :at(face:move(-0.046, -TILE - 0.026, 0)), trimmings())
fix(group { plaque, decal(circle(0.0068, 14), 0.0024):move(-0.015, 0, 0):paint(ACCENT), symbol("spiral", 0.0075):move(-0.015, 0, -0.0028):paint(ACCENT_MARK),
            symbol("arrow", 0.008):turn(0, 0, -90):move(-0.0035, 0, -0.0024):paint(tokyo.PAPER),
            miniTile(true):turn(0, 0, -90):move(0.011, -0.002, -0.006), turnArrow(0.0105, 125, 35, 0.0016):move(0.011, -0.002, -0.0025):paint(tokyo.PAPER) }
      :at(face:move(0.046, -TILE - 0.026, 0)), trimmings())
node("panelBridge"):place(face:move(0, 0, -0.014)):dress(plate(4 * TILE + 0.014, 2 * TILE + 0.014, 0.005, 0.003):paint(0x6B7682))
  :dress(box(0.008, 0.04, 0.006, 0.002):move(-2 * TILE + 0.004, 0, -0.006):paint(ACCENT)):collide(0.002)
  :animate { move = { 4 * TILE + 0.018, 0, 0 }, time = 0.6, loop = "loop/slideMetal" }
fix(box(0.005, 2 * TILE + 0.02, 0.016, 0):move(2 * TILE + 0.012, 0, -0.008):paint(0x56626E):at(face), trimmings())
-- On the box's lid, framed and in sight before the cover slides, the picture that the tiles make upright, its
-- eight tiles ruled apart.
local FRAMED = 0.62
local rules = { decal(rectangle(0.0012, 2 * TILE), 0.0009), decal(rectangle(4 * TILE, 0.0012), 0.0009) }
for k = -1, 1, 2 do rules[#rules + 1] = decal(rectangle(0.0012, 2 * TILE), 0.0009):move(k * TILE, 0, 0) end
local framedAt = boxAt:move(-0.036, 0.16, 0.02):turn(-14, 0, 0)
fix(group {
  plate(4 * TILE * FRAMED + 0.012, 2 * TILE * FRAMED + 0.012, 0.003, 0.002):move(0, 0.0265, 0.003):paint(tokyo.TIMBER),
  decal(rectangle(4 * TILE, 2 * TILE), 0.0004):scale(FRAMED, FRAMED, 1):move(0, 0.0265, 0):paint(0xDDE6EE),
  bridgePicture:scale(FRAMED, FRAMED, 1):move(0, 0.0265, -0.0004),
  group(rules):scale(FRAMED, FRAMED, 1):move(0, 0.0265, -0.0004):paint(0x6B7682),
  box(0.004, 0.008, 0.012, 0):move(-0.03, 0.004, 0.004):row(2, 0.06, 0, 0):paint(tokyo.STEEL),
}:at(framedAt), trimmings())
view("cat20Zoom", "camCat20", { at = face:move(0, 0.012, 0), size = { 0.17, 0.13 }, pitch = 10, area = { 0.2, 0.18, 0.08 }, areaAt = face:move(0, -0.01, 0) })

-- ---- The capsule. It waits on the far bank; once the bridge is down it rolls over it to the station and
-- stays there until its cat is out, then runs there and back for ever. Its cradle rides on it: eight petals
-- that open round the sixth cat, and the lever that, pushed along its zigzag, opens them.
local STATION = at(plan.STATION_X, RAIL_Y, LINE_Z)
local FAR = at(plan.FAR_BANK_X, RAIL_Y, LINE_Z)
local TRIP = plan.STATION_X - plan.FAR_BANK_X
-- It stands at the station from 0.2 of its loop, where it stops for its cat, to 0.5, where kids mode puts it,
-- and takes the rest of the loop to go back.
local function shuttle(t)
  if t < 0.2 then return ease.smooth(t / 0.2) end
  if t < 0.5 then return 1 end
  return 1 - ease.smooth((t - 0.5) / 0.5)
end
node("kapsula"):place(FAR):dress(group {
  box(0.13, 0.012, 0.05, 0.003):move(0, 0.014, 0):paint(0x34323A),
  cylinder(0.009, 0.046, 10, 0):turn(90, 0, 0):move(0, 0.009, 0.023):row(2, 0.08, 0, 0):paint(0x4A4850),
  block(0.14, 0.01, 0.07, 0.003):move(0, 0.02, 0):paint(tokyo.TRAM[2]),
}):animate { time = 5, samples = 40, pose = function(t) return ORIGIN:move(TRIP * shuttle(t), 0, 0) end }
node("empKeljiNaOvo"):place(FAR:move(0, 0.03, 0))
-- The cradle stands at the station, where it rests in kids mode; the script carries it on the capsule.
node("Cube.006"):place(at(0, 0, 0))
local cradle = STATION
node("empKeljiOvo"):place(cradle):dress(group {
  block(0.14, 0.012, 0.072, 0.004):move(0, 0.03, 0):paint(tokyo.TRAM[1]),
  box(0.144, 0.004, 0.076, 0.001):move(0, 0.03, 0):paint(tokyo.TRAM[3]),
})
local DOME_R, DOME_AT = 0.046, vec(-0.02, 0.042, 0)
for i, petal in ipairs(nodes "catTrainOpener_List") do
  local bearing = 22.5 + 45 * (i - 1)
  local foot = cradle:move(DOME_AT):turn(0, bearing, 0):move(0, 0, -DOME_R)
  local leaf = lathe(arc(DOME_R, 0, 90, 5), 16):clip(slab(chain({ vec() }, arc(0.1, 90 - 22.5, 90 + 22.5, 2)), 0.2):move(0, -0.05, 0))
  petal:place(foot):dress(leaf:move(0, 0, DOME_R):paint(i % 2 == 0 and tokyo.TRAM[1] or lighter(tokyo.TRAM[2], 0.25)))
    :animate { turn = { -100, 0, 0 }, time = 1.2, ease = ease.smooth, sound = i == 1 and "mech/doorMetal" or nil }
end
cat("alien_6", { at = cradle:move(DOME_AT):move(0, 0.001, 0), size = 0.5 })
-- The lever's zigzag on the cradle's deck beside the dome; its up is the world's.
local gateAt = cradle:move(0.045, 0.0425, 0)
local ZIGZAG = { vec(-0.012, -0.026), vec(0.012, -0.013), vec(-0.012, 0), vec(0.012, 0.013), vec(-0.012, 0.026) }
fix(grooves({ ZIGZAG }, 0.007):at(gateAt:turn(90, 0, 0)), "empKeljiOvo")
fix(goalMark(0.006):at(gateAt:turn(90, 0, 0):move(ZIGZAG[5].x, ZIGZAG[5].y, -0.0004)), "empKeljiOvo")
markers("empTrainSlide_List", each(ZIGZAG, function(p) return gateAt:move(p.x, 0, -p.y) end))
node("leverTrain"):place(gateAt:move(ZIGZAG[1].x, 0, -ZIGZAG[1].y)):dress(group {
  rod({ 0, 0, 0 }, { 0, 0.022, 0 }, 0.0022, 6):paint(metal(0xD9D4CC)), sphere(0.0075, 10):move(0, 0.024, 0):paint(ACCENT),
}):collide { 0.022, 0.034, 0.022 }
-- The station: a platform south of the line under a tiled roof, with a gate at each end that opens for the
-- capsule while it stands there.
local platform = STATION:move(0, -RAIL_Y, -0.07)
scenery(group {
  block(0.24, 0.026, 0.06, 0.003):paint(0x9C968C), box(0.24, 0.004, 0.004, 0):move(0, 0.026, 0.028):paint(0xE8D35A),
  block(0.006, 0.13, 0.006, 0.001):move(-0.09, 0.026, -0.015):row(2, 0.18, 0, 0):paint(tokyo.TIMBER),
}:at(platform))
scenery(group { box(0.26, 0.008, 0.1, 0.002):move(0, 0.16, 0):turn(-8, 0, 0):paint(tokyo.KAWARA), box(0.262, 0.006, 0.012, 0.001):move(0, 0.162, 0.05):paint(tokyo.RIDGE) }:at(platform))
scenery(tokyo.signBoard(0.08, 0.022, { paint = tokyo.PANELS[2], seed = 19 }):at(platform:move(0, 0.12, 0.02):turn(0, 180, 0)))
local function gateOpen(t)
  if t < 0.2 or t > 0.5 then return 0 end
  return math.min(1, (t - 0.2) / 0.03, (0.5 - t) / 0.03)
end
for i, gate in ipairs(nodes "trainDoorList") do
  local side = i <= 2 and -1 or 1
  local post = STATION:move(side * 0.1, 0, ((i - 1) % 2 == 0) and -0.05 or 0.05)
  scenery(block(0.008, 0.05, 0.008, 0.001):paint(0x34323A):at(post:move(0, -RAIL_Y, 0)))
  local arm = group { box(0.004, 0.004, 0.04, 0):move(0, 0, 0.02), box(0.0045, 0.0045, 0.008, 0):move(0, 0, 0.01):row(2, 0, 0, 0.016):paint(0xD84A3A) }:paint(0xF4F0E6)
  local swing = ((i - 1) % 2 == 0) and 1 or -1
  -- Each arm reaches away from the line, so that it never crosses the capsule's way.
  gate:place(post:move(0, 0.032, 0):turn(0, (swing > 0) and 180 or 0, 0)):dress(arm)
    :animate { time = 5, samples = 60, pose = function(t) return ORIGIN:turn(-80 * gateOpen(t), 0, 0) end }
end
view("cat17Zoom", "camCat17", { at = cradle:move(0, 0.05, 0):turn(0, 180, 0), size = { 0.2, 0.16 }, pitch = 42, area = { 0.2, 0.12, 0.12 } })
node("camWatchBridge"):place(framing { at = at(X + 0.02, 0.06, LINE_Z, 180), size = { 0.34, 0.26 }, pitch = 20, yaw = 25 })
zoomArea("bridgeWatchZoom", at(X, 0.04, LINE_Z), { 0.06, 0.04, 0.04 })

-- ---- The flood gate across the canal's south end: eight flaps in a steel frame that rise on the crank.
local GATE_Z = -0.43
local FLAP = (W - 0.008) / 8
scenery(group {
  block(0.014, 0.17, 0.024, 0.002):move(-W / 2 - 0.004, 0, 0), block(0.014, 0.17, 0.024, 0.002):move(W / 2 + 0.004, 0, 0),
  box(W + 0.04, 0.016, 0.03, 0.003):move(0, 0.172, 0), box(W + 0.02, 0.008, 0.02, 0.002):move(0, 0.15, 0),
}:paint(tokyo.STEEL):at(at(X, 0, GATE_Z)))
for i, flap in ipairs(nodes "doorFlyers_List") do
  -- Plain slats, seen only from afar, with no baked shade to cut their long faces up.
  flap.unshaded = true
  local x = X - W / 2 + 0.004 + FLAP * (i - 0.5)
  flap:place(at(x, 0, GATE_Z)):dress(block(FLAP - 0.002, 0.07, 0.008, 0.001):paint(i % 2 == 0 and 0x5C6B78 or 0x6A7986))
    :animate { move = { 0, 0.076, 0 }, time = 1.2, ease = ease.smooth, sound = i == 1 and "mech/rise" or nil }
end

-- ---- The ship, held south of the gate; it sails up the canal to its berth by the bridge, where a button on its
-- deck opens its cabin's doors on the seventh cat.
local SHIP_FROM, SHIP_TO = -0.57, -0.2
node("shipComes"):place(at(X, WATER_Y, SHIP_FROM))
  :animate { move = { 0, 0, SHIP_TO - SHIP_FROM }, time = 5, ease = ease.smooth, sound = "mech/horn" }
local ship = at(X, WATER_Y, SHIP_FROM)
node("shipConstant"):place(ship):dress(group {
  lathe({ { 0.0, -0.004 }, { 0.03, -0.002 }, { 0.034, 0.012 }, { 0.036, 0.016 } }, 12, { crease = 40 }):scale(1, 1, 2.1):paint(0xF2EEE4),
  box(0.07, 0.004, 0.15, 0.002):move(0, 0.016, 0):paint(0x2E5A6E),
  decal(rectangle(0.05, 0.12), 0.0008):turn(90, 0, 0):move(0, 0.018, 0):paint(0xB88A5A),
}):animate { time = 2, samples = 24, pose = function(t) return ORIGIN:move(0, 0.0025 * sin(360 * t), 0):turn(0, 0, 2 * sin(360 * t)) end }
node("motoric2"):place(ship:move(0, 0.006, -0.072)):dress(group { box(0.026, 0.005, 0.002, 0), box(0.005, 0.026, 0.002, 0) }:paint(0x34323A))
  :animate { turn = { 0, 0, 360 }, time = 0.5 }
-- The cabin faces the bow, toward the berth's view.
local cabin = ship:move(0, 0.018, -0.005):turn(0, 180, 0)
node("Cylinder.010"):place(cabin):dress(group {
  block(0.05, 0.058, 0.06, 0.004):paint(0xF2EEE4):cut(box(0.042, 0.052, 0.05, 0):move(0, 0.027, -0.02)),
  box(0.056, 0.006, 0.066, 0.002):move(0, 0.061, 0):paint(tokyo.LACQUER),
  cylinder(0.006, 0.02, 8, 0):move(0.012, 0.064, 0.018):paint(0x34323A),
})
cat("alien_7", { at = cabin:move(0, 0.001, -0.005), size = 0.55 })
for i, name in ipairs { "openF1", "openF2" } do
  local s = i == 1 and -1 or 1
  door(name, { at = cabin:move(s * 0.025, 0.002, -0.031), shape = plate(0.025, 0.054, 0.003, 0.001):move(-s * 0.0125, 0.027, 0):paint(tokyo.LACQUER),
               turn = { 0, -s * 100, 0 }, time = 1, sound = i == 1 and "mech/doorWood" or nil })
end
button("shipButton", { at = ship:move(0, 0.019, 0.058):turn(90, 0, 0), radius = 0.009, sign = symbol("cat", 0.009) })
view("cat19Zoom", "camCat19", { at = at(X, 0.04, SHIP_TO, 180), size = { 0.16, 0.14 }, pitch = 30, yaw = 0, area = { 0.16, 0.1, 0.2 } })

-- ---- The gate's control post on the far bank: the card's slot under two little doors, and the crank that
-- must be held turned while the flaps rise. The card's code is painted above its slot.
node("tramStopss"):place(at(-0.64, 0, -0.36))
local postAt = at(-0.64, 0, -0.36)
local postFace = postAt:move(0, 0.1, -0.026)
scenery(group { block(0.07, 0.16, 0.05, 0.004):paint(0x4E6A5A), box(0.078, 0.008, 0.058, 0.003):move(0, 0.16, 0):paint(tokyo.STEEL) }:at(postAt))
plan.cardSlot(3, postFace:move(0, 0.02, 0), { place = "placeCardFloat", placed = "card3Placed", doors = { "cardDoor5", "cardDoor6" }, doorsOut = 0.018 })
-- The crank: a wheel with a handle, and the way to wind it painted round it.
local crankAt = postFace:move(0, -0.035, -0.002)
dial("pulley3", { at = crankAt, radius = 0.016, speed = -2.5, turn = followingTurn(-2.5), shape = group {
  disc(0.0145, 0.006, 14):paint(ACCENT), box(0.004, 0.012, 0.002, 0):move(0, 0.0055, -0.006):paint(ACCENT_MARK),
  cylinder(0.0032, 0.008, 8, 0.001):turn(-90, 0, 0):move(0, 0.0105, -0.006):paint(ACCENT_MARK) } })
fix(turnArrow(0.0195, 135, -150, 0.0026):paint(0xFFF3D6):at(crankAt:move(0, 0, -0.0032)), "tramStopss")
-- Between the slot and the crank's doors, what winding does: the gate's flaps up out of the water, and the ship
-- through.
local flapsUp = { decal(rectangle(0.022, 0.003), 0.0006):move(-0.01, -0.0075, 0):paint(0x4F8FB0),
                  symbol("chevron", 0.008):move(-0.01, 0.0072, -0.0004):paint(0xFFF3D6),
                  symbol("boat", 0.016):move(0.013, -0.001, -0.0004):paint(0xFFF3D6) }
for k = 1, 4 do flapsUp[#flapsUp + 1] = decal(rectangle(0.0042, 0.008), 0.0006):move(-0.0175 + 0.005 * (k - 1), -0.0015, 0):paint(0x8A9AA8) end
fix(group(flapsUp):at(postFace:move(0, 0.0015, -0.0042)), "tramStopss")
view("cat18Zoom", "camCat18", { at = postFace, size = { 0.12, 0.13 }, pitch = 12, area = { 0.1, 0.16, 0.08 } })
