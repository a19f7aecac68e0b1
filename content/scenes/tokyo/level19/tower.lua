-- The tower: concrete floors under a turning crown. Round the crown's drum four dials; on its top a ring laid
-- out like a dial, with a paw and four lamps, which two arrows turn a quarter at a time: at rest the lamp that
-- lights shows, counted from the paw, the mark for the dial across the ring from it, as a small picture on the
-- ring tells (a lit place on a ring equals a pointer at that place on a dial). With all four set, the
-- crown rises on its pillars over the ninth cat. Up the tower's south face runs the lift, whose lamps a battery
-- lights one by one before its gate opens on the tenth cat; the first cat sits on the bench beside it.
local tokyo, plan = require "kit.themes.tokyo", require "plan"
local H, TW = plan.TOWER_H, plan.TOWER_W
local top = plan.TOWER:move(0, H, 0)

-- ---- The crown. It rests on the roof and turns slowly; the lifted part carries it on four pillars.
local RISE = 0.16
node("riseTower"):place(top):dress(group {
  block(0.012, RISE + 0.004, 0.012, 0.002):move(TW / 2 - 0.03, -RISE, TW / 2 - 0.03):paint(tokyo.STEEL),
  block(0.012, RISE + 0.004, 0.012, 0.002):move(-TW / 2 + 0.03, -RISE, TW / 2 - 0.03):paint(tokyo.STEEL),
  block(0.012, RISE + 0.004, 0.012, 0.002):move(TW / 2 - 0.03, -RISE, -TW / 2 + 0.03):paint(tokyo.STEEL),
  block(0.012, RISE + 0.004, 0.012, 0.002):move(-TW / 2 + 0.03, -RISE, -TW / 2 + 0.03):paint(tokyo.STEEL),
}):animate { move = { 0, RISE, 0 }, time = 2.4, ease = ease.smooth, sound = "mech/rise" }
-- Thin pillars, with no baked shade to cut them up.
node("riseTower").unshaded = true
-- Under the crown, the ninth cat's platform, whose beams fold out as it rises.
node("Cylinder.046"):place(top)
local low = top:move(0, -RISE, 0)
node("liver"):place(low):dress(cylinder(0.05, 0.01, 16, 0.002):move(0, -0.006, 0):paint(tokyo.LACQUER))
for _, name in ipairs { "riseBeams" } do
  node(name):place(low):dress(group(times(4, function(k)
    return box(0.006, 0.004, 0.05, 0.001):move(0, 0, 0.045):turn(0, 90 * k + 45, 0)
  end)):paint(tokyo.PERSIMMON)):animate { scale = { 1.6, 1, 1.6 }, time = 2.4, ease = ease.smooth }
end
cat("alien_9", { at = low:move(0, 0.004, 0), size = 0.8 })
local TURN_TIME = 10
node("empToranj"):place(top):animate { turn = { 0, 360, 0 }, time = TURN_TIME }
node("rotatorTop_1"):place(top):animate { turn = { 0, 360, 0 }, time = TURN_TIME }
local DRUM_R, DRUM_H = 0.1, 0.09
local drumAt = top:move(0, 0.004, 0)
node("topCupola_2"):place(drumAt)
-- The drum's round body, and the deck of the ring on it, look the same however they turn, so they rise with
-- the crown but stand still, and their shadows need not be drawn again as it turns.
node("riseTower"):hold(group {
  cylinder(DRUM_R, DRUM_H, 16, 0.003):paint(tokyo.PLASTERS[4]),
  cylinder(DRUM_R + 0.006, 0.008, 16, 0.002):paint(tokyo.LACQUER),
  cylinder(DRUM_R + 0.008, 0.01, 16, 0.003):move(0, DRUM_H - 0.004, 0):paint(tokyo.KAWARA),
  cylinder(DRUM_R - 0.006, 0.006, 16, 0.002):move(0, DRUM_H + 0.002, 0):paint(0x39414F),
}:at(drumAt))
-- The drum's top is an open deck inside a tiled rim.
node("topCupola_1"):place(drumAt:move(0, DRUM_H + 0.006, 0)):dress(group {
  lathe({ { DRUM_R + 0.016, 0 }, { DRUM_R - 0.004, 0.022 }, { DRUM_R - 0.01, 0.022 }, { DRUM_R - 0.01, 0 } }, 16, { closed = true, crease = 40 }):paint(tokyo.KAWARA),
})
node("topCupola_4")
node("topCupola_5")
-- The dials, one on each quarter of the drum: dial d faces the top view's camera, across the ring from the
-- pointer, with the ring in its position 4 - d. Each shows a paw for its first mark and a dot for each other;
-- its pointer turns counterclockwise with the detents. Each has its own colour and sign, on the band round its
-- plate, on badges either side of it and on the rim above it, which the top view sees under the ring's near edge.
local DIAL_R = 0.022
local dialViews = { "cat24Zoom", "cat25Zoom", "cat26Zoom", "cat27Zoom" }
local dialCams = { "camCat24", "camCat25", "camCat26", "camCat27" }
local DIAL_SIGNS = { "square", "diamond", "heart", "leaf" }
local function badge(d, size)
  return group { decal(circle(size * 0.62, 10), 0.0008):paint(0x2A2630), symbol(DIAL_SIGNS[d], size):move(0, 0, -0.0006):paint(tokyo.PANELS[d]) }
end
-- A facet of the rim's outer slope, which the rim's sixteen sides centre on each quarter.
local RIM_FOOT, RIM_TOP, RIM_RISE = DRUM_R + 0.016, DRUM_R - 0.004, 0.022
local FACET = math.cos(math.rad(11.25))
local slopeIn, slopeRun = (RIM_FOOT - RIM_TOP) * FACET, 0
slopeRun = math.sqrt(slopeIn ^ 2 + RIM_RISE ^ 2)
local slopeTilt = math.deg(math.atan(slopeIn, RIM_RISE))
local footHalf, topHalf = RIM_FOOT * math.sin(math.rad(11.25)) - 0.0012, RIM_TOP * math.sin(math.rad(11.25)) - 0.0012
local facet = { { -footHalf, -slopeRun / 2 + 0.001 }, { footHalf, -slopeRun / 2 + 0.001 }, { topHalf, slopeRun / 2 - 0.001 }, { -topHalf, slopeRun / 2 - 0.001 } }
for d = 1, 4 do
  local bearing = drumAt:turn(0, 90 * (6 - d), 0)
  local face = bearing:move(0, DRUM_H / 2, -DRUM_R - 0.002)
  local marks = { symbol("paw", 0.011):move(0, 0.0012, -0.0008) }
  for k = 2, 8 do marks[k] = decal(circle(0.0022, 8), 0.0008) end
  fix(group { plate(0.07, 0.07, 0.004, 0.01):move(0, 0, 0.002):paint(tokyo.PAPER),
              decal(rectangle(0.08, 0.08, 0.012), 0.0006):move(0, 0, 0.0015):paint(tokyo.PANELS[d]) }:at(face), "topCupola_2")
  for _, side in ipairs { -1, 1 } do
    local around = 30 * side
    fix(badge(d, 0.013):at(bearing:turn(0, around, 0):move(0, DRUM_H / 2, -DRUM_R - 0.0004)), "topCupola_2")
  end
  local slope = drumAt:turn(0, 90 * (6 - d), 0):move(0, DRUM_H + 0.006 + RIM_RISE / 2, -(RIM_FOOT + RIM_TOP) / 2 * FACET):turn(slopeTilt, 0, 0)
  fix(group { decal(facet, 0.0006):paint(tokyo.PANELS[d]), badge(d, 0.02):move(0, 0, -0.0004) }:at(slope), "topCupola_1")
  -- The second and third dials answer a clockwise finger, the others a counterclockwise one.
  local speed = (d == 2 or d == 3) and -1 or 1
  dial("towerRotator_" .. d, { at = face:move(0, 0, -0.002), radius = DIAL_R, speed = speed, marks = marks, on = "topCupola_2", turn = 360 * speed,
                                shape = group { disc(DIAL_R, 0.008, 12):paint(ACCENT), symbol("arrow", 0.028, 0.003):move(0, 0, -0.008):paint(ACCENT_MARK) } })
  view(dialViews[d], dialCams[d], { at = face, size = { 0.12, 0.12 }, pitch = 22, area = { 0.12, 0.12, 0.05 } })
end
-- The ring on the drum's top is a picture of a dial laid flat, its paw at the far side: eight places round it,
-- each a dot like a dial's, and the pointer's paw at the third. Four of them are lamps, each in the colour of
-- the dial whose mark it shows and with that dial's sign beside it. At rest, the lamp of the dial across the ring
-- from the paw lights, and its place counted from the paw is where that dial must point counted from its own.
local ringAt = drumAt:move(0, DRUM_H + 0.002, 0)
-- The ring's deck stands still on the rising part; what turns with it is painted on it.
node("rotateMeTop"):place(ringAt):dress(symbol("paw", 0.019):turn(90, 0, 0):turn(0, 180, 0):move(0, 0.0062, -DRUM_R + 0.018):paint(tokyo.PAPER))
  :animate { turn = { 0, 360, 0 }, time = 4, ease = nil }:sound("Hotspot", "mech/detent")
local LAMP_R = DRUM_R - 0.03
-- The dial whose mark each lamp shows, by the lamp's number; the others never light.
local LAMP_DIAL = { [2] = 1, [4] = 4, [6] = 2, [7] = 3 }
-- Pictures on the deck lie in its plane, where an angle of 0 points across the ring's x and the paw stands at -90.
local deck = ringAt:move(0, 0.0062, 0)
local function angleOf(yaw) return -90 - yaw end
for k, lamp in ipairs(nodes "circleHints_List") do
  -- Lamp k sits (k - 3) eighths of a turn counterclockwise from the paw, seen from above; but the lamp of the
  -- green dial, which turns clockwise, trades places with the unlit eighth lamp, so that it stands its dial's
  -- three eighths clockwise. (The heart's, half a turn round, reads alike either way.)
  local place = k == 6 and 8 or k == 8 and 6 or k
  local yaw = -45 * (place - 3)
  local lampAt = ringAt:turn(0, yaw, 0):move(0, 0.006, -LAMP_R)
  local d = LAMP_DIAL[k]
  if d then
    lamp:place(lampAt):dress(sphere(0.0065, 8):paint(tokyo.neonPaint(tokyo.PANELS[d], true))):animate { time = 0.5 }
    fix(decal(circle(0.0085, 10), 0.0004):turn(90, 0, 0):paint(0x2A2630):at(lampAt:move(0, 0.0002, 0)), "rotateMeTop")
    -- The dial's sign stands beside its lamp, on the side nearer the paw.
    local to = angleOf(place == 8 and 135 or yaw)
    local beside = math.rad(to + (to > angleOf(0) and -16 or 16))
    fix(badge(d, 0.012):turn(90, 0, 0):at(deck:move(LAMP_R * math.cos(beside), 0.0002, LAMP_R * math.sin(beside))), "rotateMeTop")
  else
    lamp:place(lampAt):dress(decal(circle(0.0026, 8), 0.0006):turn(90, 0, 0):paint(BRASS)):animate { time = 0.5 }
  end
end
-- Between the buttons and the near lamp, the rule in small: a ring with its paw and one lit place, a quarter
-- turn clockwise, equals a dial with its paw whose pointer stands a quarter clockwise too. Drawn as the top view
-- sees it, paws away from the viewer; a place that no dial wants.
local function eighths(radius, paint, skip)
  local dots = {}
  for i = 0, 7 do
    if i ~= 0 and i ~= skip then
      local a = math.rad(90 - 45 * i)
      dots[#dots + 1] = decal(circle(0.0009, 6), 0.0003):move(radius * math.cos(a), radius * math.sin(a), 0)
    end
  end
  return group(dots):paint(paint)
end
local smallRing = group {
  decal(circle(0.0098, 14), 0.0001):paint(0x2A2630),
  painted(arc(0.0092, 0, 360, 14), 0.0009, 0.0002):paint(0xB8B0A8),
  eighths(0.0066, BRASS, 2),
  symbol("paw", 0.0056):move(0, 0.0062, -0.0003):paint(tokyo.PAPER),
  decal(circle(0.0032, 10), 0.0003):move(0.0066, 0, 0):paint(0x2A2630),
  decal(circle(0.0026, 10), 0.0004):move(0.0066, 0, 0):paint(tokyo.WARM_LIGHT),
}
local smallDial = group {
  decal(rectangle(0.021, 0.021, 0.003), 0.0001):paint(tokyo.PAPER),
  decal(circle(0.0071, 12), 0.0002):paint(ACCENT),
  eighths(0.0088, 0xC89040),
  symbol("paw", 0.0042):move(0, 0.0084, -0.0003):paint(0xC89040),
  symbol("arrow", 0.0105):turn(0, 0, -90):move(0, 0, -0.0004):paint(ACCENT_MARK),
}
local equals = group { decal(rectangle(0.0058, 0.0013), 0.0002):move(0, 0.0017, 0), decal(rectangle(0.0058, 0.0013), 0.0002):move(0, -0.0017, 0) }:paint(tokyo.PAPER)
fix(group { smallRing:move(-0.0165, 0, 0), equals, smallDial:move(0.0165, 0, 0) }:scale(1.1):turn(0, 0, 180):move(0, 0.048, 0):turn(90, 0, 0):at(deck), "rotateMeTop")
-- The two arrow buttons in the middle, each with a broad arrow round its side of the deck that shows the way it
-- turns the ring, a quarter a press.
local arrowsAt = ringAt:move(0, 0.006, 0.006)
node("Cube.043"):place(arrowsAt):dress(cylinder(0.03, 0.004, 14, 0.001):paint(0x2A2630))
for i, name in ipairs { "smjernice_1", "smjernice_2" } do
  local s = i == 1 and -1 or 1
  local from, to = s > 0 and 200 or -20, s > 0 and -20 or 200
  node(name):place(arrowsAt:move(s * 0.014, 0.004, 0)):dress(group {
    cylinder(0.0115, 0.005, 12, 0.001):paint(ACCENT),
    turnArrow(0.0066, from, to, 0.0022):turn(90, 0, 0):move(0, 0.0055, 0):paint(ACCENT_MARK),
  }):collide(0.002):animate { move = { 0, -0.003, 0 }, time = 0.3, ease = ease.thereAndBack, sound = "mech/button" }
  local sweep = s > 0 and { 55, -55 } or { 125, 235 }
  fix(turnArrow(0.043, sweep[1], sweep[2], 0.0035):turn(90, 0, 0):paint(0xB8B0A8):at(arrowsAt:move(0, 0.0008, -0.006)), "rotateMeTop")
end
-- The round drum that stands still casts the crown's shadow. What turns on it is too thin or too close to the
-- drum for a shadow of its own to show, which would be drawn again every frame that it turns.
local turning = nodes { "topCupola_2", "topCupola_1", "rotateMeTop", "Cube.043", "smjernice_1", "smjernice_2",
                        "towerRotator_1", "towerRotator_2", "towerRotator_3", "towerRotator_4" }
for _, part in ipairs(turning) do part.renderer = { castShadows = false } end
for _, lamp in ipairs(nodes "circleHints_List") do lamp.renderer = { castShadows = false } end
view("cat23Zoom", "camCat23", { at = ringAt:move(0, -0.02, 0.02), size = { 0.2, 0.24 }, pitch = 50, yaw = 180, area = { 0.15, 0.09, 0.15 },
                                areaAt = ringAt:move(0, 0.045, 0) })
-- The ninth cat, seen from the crown once it has risen.
view("cat28Zoom", "camCat28", { at = low:move(0, 0.04, 0), size = { 0.16, 0.14 }, pitch = 18, area = { 0.1, 0.1, 0.1 },
                                areaAt = low:move(0, 0.06, -0.06) })

-- ---- The lift up the south face: a glass shaft with a lamp at each floor, the cab at its foot behind a gate of
-- eight slats, and the battery's socket on a post beside it.
local liftAt = plan.onTower("south", -0.05, 0)
local SHAFT_W, SHAFT_D = 0.09, 0.06
scenery(group {
  block(0.008, H * 0.8, 0.008, 0.001):move(-SHAFT_W / 2, 0, -SHAFT_D + 0.004), block(0.008, H * 0.8, 0.008, 0.001):move(SHAFT_W / 2, 0, -SHAFT_D + 0.004),
  box(SHAFT_W + 0.01, 0.008, SHAFT_D, 0.001):move(0, H * 0.8, -SHAFT_D / 2),
  box(SHAFT_W + 0.01, 0.006, SHAFT_D, 0.001):move(0, 0.1, -SHAFT_D / 2),
}:paint(tokyo.ALUMINIUM):at(liftAt))
trim(box(SHAFT_W - 0.006, H * 0.8 - 0.1, 0.002, 0):move(0, 0.1 + (H * 0.8 - 0.1) / 2, -SHAFT_D + 0.004):paint(glass(0xA8D0E0)):at(liftAt))
node("lifter"):place(liftAt):dress(group {
  block(SHAFT_W - 0.006, 0.096, SHAFT_D - 0.006, 0.002):move(0, 0.002, -SHAFT_D / 2):paint(0xD8D2C4):cut(box(0.07, 0.08, 0.06, 0):move(0, 0.048, -SHAFT_D)),
  decal(rectangle(0.07, 0.08), 0.0005):move(0, 0.048, -0.01):paint(tokyo.WARM_LIGHT),
})
node("lifter").unshaded = true
for i, lamp in ipairs(nodes "liftLight_List") do
  local y = 0.14 + (H * 0.8 - 0.2) * (i - 1) / 5
  -- The lowest lamp doubles as the view of the light's run: it has no collider, so only the battery opens it.
  lamp:place(liftAt:move(SHAFT_W / 2 + 0.008, y, -SHAFT_D + 0.004)):dress(sphere(0.007, 8):paint(tokyo.neonPaint(tokyo.NEON[4], true))):animate { time = 0.5 }
end
node("camSwitchCat"):place(framing { at = liftAt:move(0, 0.36, -SHAFT_D), size = { 0.3, 0.64 }, pitch = 6 })
local gateAt = liftAt:move(0, 0.002, -SHAFT_D - 0.001)
for i, slat in ipairs(nodes "eleOpeners_List") do
  local s = i <= 4 and -1 or 1
  local k = i <= 4 and i or i - 4
  slat:place(gateAt:move(s * (0.0045 + 0.009 * (4 - k)), 0, 0)):dress(block(0.008, 0.09, 0.003, 0):paint(tokyo.STEEL))
    :animate { move = { s * (0.006 + 0.0085 * k), 0, 0 }, time = 1, ease = ease.smooth, sound = i == 1 and "mech/slide" or nil }
  slat.unshaded = true
end
cat("alien_10", { at = liftAt:move(0, 0.004, -SHAFT_D / 2 - 0.004), size = 0.7 })
local socketAt = liftAt:move(SHAFT_W / 2 + 0.04, 0, -SHAFT_D - 0.01)
scenery(group { block(0.03, 0.08, 0.03, 0.003):paint(tokyo.STEEL), block(0.024, 0.004, 0.024, 0.001):move(0, 0.08, 0):paint(0x2A2630) }:at(socketAt))
node("batteryPlaced"):place(socketAt:move(0, 0.12, 0)):dress(plan.BATTERY):animate { move = { 0, -0.04, 0 }, time = 0.8, ease = ease.smooth, sound = "mech/latch" }
touch("placeBatteryHere", socketAt:move(0, 0.09, 0), { 0.05, 0.05, 0.05 })
view("cat29Zoom", "camCat29", { at = liftAt:move(0.02, 0.06, -SHAFT_D), size = { 0.17, 0.15 }, pitch = 12, area = { 0.16, 0.14, 0.1 } })
-- The first cat on the bench west of the lift.
local benchAt = liftAt:move(-0.1, 0, -0.04)
scenery(group { block(0.08, 0.024, 0.03, 0.003):paint(tokyo.TIMBER), block(0.006, 0.022, 0.026, 0.001):move(-0.034, 0, 0):row(2, 0.068, 0, 0):paint(0x34323A) }:at(benchAt))
cat("alien_1", { at = benchAt:move(0, 0.026, 0), size = 0.8 })
spot("cat1Zoom", "camCat1", { at = benchAt:move(0, 0.026, 0), pitch = 14 })
