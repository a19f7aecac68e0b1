-- The yard's line, on one ten-second round: a cart brings a crate up its rail, the crane takes the crate off it
-- and drops it into the hopper, and a box rides out of the goods door on the conveyor, past the control desk,
-- and down the chute at its end. The control desk's lid is the tonac board: its two round pieces and two square ones
-- must change sides. Under the lid, the lever stops the line with the box open on the eighth cat. Over the town
-- behind, the blimp with its camera glides on once the line has stopped.
local tokyo, plan = require "kit.themes.tokyo", require "plan"

local ROUND = 10
-- The value at `t` of a track of { time, value } keys, eased between them.
local function track(keys, t)
  for i = 2, #keys do
    local a, b = keys[i - 1], keys[i]
    if t <= b[1] then
      local share = b[1] > a[1] and ease.smooth((t - a[1]) / (b[1] - a[1])) or 1
      return lerp(a[2], b[2], share)
    end
  end
  return keys[#keys][2]
end

-- ---- The conveyor from the goods door to the chute.
local DOOR = plan.GOODS_DOOR
local BELT_TOP = 0.024
local START, STOP, FINISH = DOOR:move(0, BELT_TOP, 0.06), DOOR:move(0, BELT_TOP, -0.24), DOOR:move(0, BELT_TOP, -0.36)
local beltParts = {
  box(0.09, 0.008, 0.4, 0.002):move(0, BELT_TOP - 0.004, -0.2):paint(0x3A3A44),
  box(0.1, 0.006, 0.4, 0.002):move(0, BELT_TOP - 0.011, -0.2):paint(tokyo.STEEL),
}
for k = 0, 8 do beltParts[#beltParts + 1] = block(0.006, BELT_TOP - 0.012, 0.006, 0.001):move(0, 0, -0.02 - 0.045 * k):row(2, 0.09, 0, 0):paint(tokyo.STEEL) end
for k = 0, 19 do beltParts[#beltParts + 1] = decal(rectangle(0.086, 0.002), 0.0002):move(0, 0, 0):turn(90, 0, 0):move(0, BELT_TOP + 0.0002, -0.01 - 0.02 * k):paint(0x555560) end
-- The chute at the end: an open box sunk into the yard.
beltParts[#beltParts + 1] = group {
  block(0.11, 0.03, 0.008, 0.002):move(0, 0, -0.055), block(0.11, 0.03, 0.008, 0.002):move(0, 0, 0.055),
  block(0.008, 0.03, 0.11, 0.002):move(-0.055, 0, 0), block(0.008, 0.03, 0.11, 0.002):move(0.055, 0, 0),
}:paint(tokyo.PERSIMMON):move(0, 0, -0.43)
beltParts[#beltParts + 1] = decal(rectangle(0.1, 0.1), 0.0008):turn(90, 0, 0):move(0, 0.001, -0.43):paint(0x1E1A22)
scenery(group(beltParts):at(DOOR))

-- The box that rides it, with its lid and the eighth cat inside: out of the door, to the stop before the
-- desk, on to the chute, down it, and back under the yard.
local BOX_SIZE, WALL_H = 0.075, 0.068
local boxAt = START
node("boxSmaller"):place(boxAt):dress(group {
  block(BOX_SIZE, 0.004, BOX_SIZE, 0.001):paint(tokyo.WEATHERED),
  block(BOX_SIZE, WALL_H, 0.005, 0):row(2, 0, 0, BOX_SIZE - 0.005):paint(tokyo.WEATHERED),
  block(0.005, WALL_H, BOX_SIZE - 0.01, 0):row(2, BOX_SIZE - 0.005, 0, 0):paint(darker(tokyo.WEATHERED, 0.1)),
  symbol("paw", 0.026, 0.001):move(0, 0.026, -BOX_SIZE / 2 - 0.0005):paint(tokyo.PAPER),
}):animate { time = ROUND, samples = 60, pose = function(t)
  local along = track({ { 0, 0.0 }, { 0.55, 0.0 }, { 0.73, 0.30 }, { 0.8, 0.30 }, { 0.88, 0.49 }, { 0.93, 0.49 }, { 1, 0.0 } }, t)
  local down = track({ { 0, -0.0 }, { 0.5, 0 }, { 0.88, 0 }, { 0.92, -0.11 }, { 0.96, -0.11 }, { 1, 0 } }, t)
  return ORIGIN:move(0, down, -along)
end }
cat("alien_8", { at = boxAt:move(0, 0.004, 0), size = 0.58 })
node("boxGlassOpen"):place(boxAt:move(-BOX_SIZE / 2, WALL_H, 0)):dress(
  block(BOX_SIZE, 0.005, BOX_SIZE, 0.001):move(BOX_SIZE / 2, 0, 0):paint(darker(tokyo.WEATHERED, 0.05)))
  :animate { turn = { 0, 0, 115 }, time = 1, ease = ease.smooth, sound = "mech/doorWood" }
-- The lever as its pictures draw it, thrown to the right as it stands once touched: its base, the stem and the
-- red knob, about `size` tall, standing on the origin.
local LEVER_THROW = 40
local function leverIcon(size)
  local tip = vec(0, 0) + polar(size * 0.8, 90 - LEVER_THROW)
  return group {
    decal(rectangle(size * 0.6, size * 0.16), 0.0008):paint(plan.DARK),
    painted({ vec(0, 0), tip }, size * 0.14, 0.001):paint(0xD9D4CC),
    decal(circle(size * 0.2, 10), 0.0012):move(tip.x, tip.y, 0):paint(ACCENT),
  }
end

-- At 0.73 of the round the box stands at the stop; that is where its view looks. A bar across the belt marks it,
-- beside a post with a lamp, whose sign shows the lever thrown over the box's paw, as the picture by the desk's
-- lever shows.
local stopAt = STOP
local STOP_PAINT = tokyo.PERSIMMON
local POST_X, POST_Z, SIGN_Y = -0.058, -BOX_SIZE / 2 - 0.006, 0.074
local signFace = POST_Z - 0.0015
scenery(group {
  decal(rectangle(0.09, 0.006), 0.0006):turn(90, 0, 0):move(0, BELT_TOP + 0.0004, POST_Z):paint(STOP_PAINT),
  block(0.004, 0.1, 0.004, 0.001):move(POST_X, 0, POST_Z):paint(plan.DARK),
  plate(0.03, 0.046, 0.003):move(POST_X, SIGN_Y, POST_Z + 0.0015):paint(plan.DARK),
  border(rectangle(0.03, 0.046), 0.0025, 0.001):move(POST_X, SIGN_Y, signFace):paint(STOP_PAINT),
  leverIcon(0.02):move(POST_X, SIGN_Y + 0.002, signFace),
  symbol("paw", 0.012):move(POST_X, SIGN_Y - 0.012, signFace - 0.0002):paint(tokyo.PAPER),
  cylinder(0.0065, 0.003, 8):move(POST_X, 0.099, POST_Z):paint(plan.DARK),
  dome(0.0058, 8):move(POST_X, 0.102, POST_Z):paint(glowing(STOP_PAINT)),
}:at(stopAt))
view("cat24Zoom", "camCat24", { at = stopAt:move(0, 0.04, 0), size = { 0.17, 0.15 }, pitch = 48, yaw = -30,
                                area = { 0.12, 0.1, 0.12 }, areaAt = stopAt:move(0, 0.05, 0) })

-- ---- The cart and its rail, east of the belt.
local RAIL_X = 0.35
local railFrom, railTo = at(RAIL_X, 0, -0.64), at(RAIL_X, 0, -0.3)
scenery(group {
  rod({ RAIL_X - 0.02, 0.004, -0.66 }, { RAIL_X - 0.02, 0.004, -0.26 }, 0.0028, 4),
  rod({ RAIL_X + 0.02, 0.004, -0.66 }, { RAIL_X + 0.02, 0.004, -0.26 }, 0.0028, 4),
}:paint(metal(0x9AA3AD)))
trim(group(times(9, function(k) return box(0.06, 0.003, 0.008, 0):move(RAIL_X, 0.0015, -0.66 + 0.05 * (k - 1)) end)):paint(tokyo.WEATHERED))
local function cartTravel(t) return track({ { 0, 0 }, { 0.42, 1 }, { 0.58, 1 }, { 0.95, 0 }, { 1, 0 } }, t) end
local cart = node("comeAllStuff"):place(railFrom)
cart:animate { time = ROUND, samples = 60, pose = function(t) return ORIGIN:move(0, 0, 0.34 * cartTravel(t)) end }
node("stuffers_1"):place(railFrom):dress(group {
  block(0.06, 0.012, 0.08, 0.002):move(0, 0.01, 0):paint(tokyo.PANELS[3]),
  box(0.064, 0.004, 0.084, 0.001):move(0, 0.024, 0):paint(plan.DARK),
})
for k, name in ipairs { "stuffers_2", "stuffers_3", "stuffers_4", "stuffers_5" } do
  local x, z = (k % 2 == 1 and -0.017 or 0.017), (k <= 2 and 0.032 or -0.032)
  node(name):place(railFrom:move(x, 0.026, z)):dress(block(0.02, 0.012 + 0.004 * (k % 3), 0.014, 0.002):paint(k % 2 == 0 and tokyo.WEATHERED or 0xC8A878))
end
node("engines"):place(railFrom:move(0, 0.008, 0)):dress(group {
  cylinder(0.008, 0.07, 10):turn(0, 0, 90):move(0.035, 0, -0.028):paint(plan.DARK),
  cylinder(0.008, 0.07, 10):turn(0, 0, 90):move(0.035, 0, 0.028):paint(plan.DARK),
}):animate { time = ROUND, samples = 60, pose = function(t) return ORIGIN:turn(360 * 6 * cartTravel(t), 0, 0) end }
-- The crate that rides the cart until the crane takes it.
node("boxFly"):place(railFrom:move(0, 0.026, 0)):dress(block(0.04, 0.04, 0.04, 0.003):paint(0xC8A878))
  :animate { time = ROUND, samples = 60, pose = function(t) return ORIGIN:move(0, 0, 0.34 * cartTravel(t)) end }

-- ---- The crane: a mast by the rail, its jib over the rail's end and the hopper, a trolley on the jib and the
-- hook under it. Mast and jib slew a little together.
local MAST = at(0.6, 0, -0.3, 90)
local JIB_Y = 0.34
local function slew(t) return ORIGIN:turn(0, 4 * sin(360 * t), 0) end
scenery(group { block(0.07, 0.012, 0.07, 0.003):paint(tokyo.CONCRETE) }:at(MAST))
plan.still(node "Cylinder", MAST:move(0, 0.012, 0), { cylinder(0.026, 0.014, 14):paint(plan.DARK) })
local lattice = {}
for _, corner in ipairs { { -1, -1 }, { -1, 1 }, { 1, -1 }, { 1, 1 } } do
  lattice[#lattice + 1] = rod({ corner[1] * 0.014, 0.02, corner[2] * 0.014 }, { corner[1] * 0.014, JIB_Y + 0.01, corner[2] * 0.014 }, 0.0022, 4)
end
for k = 1, 6 do
  local y = 0.02 + (JIB_Y - 0.02) * k / 7
  lattice[#lattice + 1] = rod({ -0.014, y, -0.014 }, { 0.014, y + 0.04, -0.014 }, 0.0012, 3)
  lattice[#lattice + 1] = rod({ -0.014, y, 0.014 }, { 0.014, y + 0.04, 0.014 }, 0.0012, 3)
end
node("h7"):place(MAST):dress(group { group(lattice):paint(tokyo.PANELS[3]),
                                     block(0.05, 0.04, 0.045, 0.004):move(0, JIB_Y - 0.05, -0.03):paint(tokyo.PANELS[3]),
                                     box(0.03, 0.016, 0.002, 0.001):move(0, JIB_Y - 0.025, -0.053):paint(tokyo.PANE) })
  :animate { time = ROUND, samples = 40, pose = slew }
-- The jib points along the mast frame's -z, over the hopper and the rail's end.
local JIB = 0.3
node("h6"):place(MAST:move(0, JIB_Y, 0)):dress(group {
  box(0.02, 0.014, JIB + 0.08, 0.002):move(0, 0.007, -JIB / 2 + 0.04):paint(tokyo.PANELS[3]),
  block(0.05, 0.03, 0.04, 0.003):move(0, 0, 0.07):paint(tokyo.CONCRETE),
  rod({ 0, 0.014, 0.02 }, { 0, 0.07, 0 }, 0.0025, 4):paint(tokyo.STEEL),
  rod({ 0, 0.07, 0 }, { 0, 0.014, -JIB }, 0.0012, 3):paint(tokyo.STEEL),
}):animate { time = ROUND, samples = 40, pose = slew }
-- The mast's lattice, the jib and the cart are thin, seen from afar and always moving: baked shade would double
-- their triangles, and those of their shadows, for creases that no view shows.
for _, name in ipairs { "h7", "h6", "stuffers_1", "engines" } do node(name).unshaded = true end
-- The trolley's place along the jib: over the hopper, then over the cart's stop.
local HOPPER_D, CART_D = 0.11, 0.25
local function trolley(t) return track({ { 0, HOPPER_D }, { 0.3, HOPPER_D }, { 0.42, CART_D }, { 0.56, CART_D }, { 0.63, HOPPER_D }, { 1, HOPPER_D } }, t) end
-- How far the hook hangs below the jib.
local function drop(t) return track({ { 0, 0.1 }, { 0.42, 0.1 }, { 0.5, 0.26 }, { 0.54, 0.26 }, { 0.6, 0.14 }, { 0.63, 0.14 }, { 0.65, 0.25 }, { 0.75, 0.1 }, { 1, 0.1 } }, t) end
local trolleyAt = MAST:move(0, JIB_Y, -HOPPER_D)
node("Cylinder.390"):place(trolleyAt)
node("h5"):place(trolleyAt):dress(group {
  box(0.026, 0.012, 0.03, 0.002):move(0, -0.004, 0):paint(plan.DARK),
  block(0.022, 0.1, 0.022, 0.003):move(0, 0.014, 0):paint(tokyo.STEEL),
}):animate { time = ROUND, samples = 60, pose = function(t) return ORIGIN:move(0, 0, -(trolley(t) - HOPPER_D)) end }
for k, name in ipairs { "Cylinder.391", "Cylinder.392", "Cylinder.393", "Cylinder.394" } do node(name):place(trolleyAt) end
-- The hook's cable runs up into the hoist on the trolley, which hides what is wound up.
local hookAt = trolleyAt:move(0, -0.1, 0)
node("h4"):place(hookAt):dress(rod({ 0, 0, 0 }, { 0, 0.2, 0 }, 0.0012, 4):paint(plan.DARK))
  :animate { time = ROUND, samples = 60, pose = function(t) return ORIGIN:move(0, -(drop(t) - 0.1), 0) end }
node("h3"):place(hookAt):dress(group { box(0.016, 0.012, 0.01, 0.002):paint(tokyo.PERSIMMON), box(0.05, 0.004, 0.006, 0.001):move(0, -0.008, 0):paint(plan.DARK) })
  :animate { time = ROUND, samples = 20, pose = function(t) return ORIGIN:turn(0, 6 * sin(720 * t), 0) end }
node("Cylinder.389"):place(hookAt)
-- The claws close on the crate while it is carried.
local function grip(t) return track({ { 0, 0 }, { 0.52, 0 }, { 0.54, 1 }, { 0.64, 1 }, { 0.66, 0 }, { 1, 0 } }, t) end
for i, name in ipairs { "h1", "h2" } do
  local side = i == 1 and -1 or 1
  node(name):place(hookAt:move(side * 0.024, -0.01, 0)):dress(group {
    box(0.003, 0.05, 0.01, 0.001):move(0, -0.025, 0), box(0.008, 0.003, 0.01, 0.001):move(-side * 0.004, -0.05, 0),
  }:paint(plan.DARK)):animate { time = ROUND, samples = 40, pose = function(t) return ORIGIN:turn(0, 0, side * 14 * grip(t)) end }
end
node("box2Vis"):place(hookAt:move(0, -0.05, 0)):dress(block(0.04, 0.04, 0.04, 0.003):paint(0xC8A878)):animate { time = ROUND }
-- The hopper under the jib, and the beacon on the mast's cab, which turns while the line runs.
scenery(group {
  block(0.1, 0.09, 0.008, 0.002):move(0, 0, -0.046), block(0.1, 0.09, 0.008, 0.002):move(0, 0, 0.046),
  block(0.008, 0.09, 0.1, 0.002):move(-0.046, 0, 0), block(0.008, 0.09, 0.1, 0.002):move(0.046, 0, 0),
  decal(rectangle(0.09, 0.09), 0.0008):turn(90, 0, 0):move(0, 0.06, 0):paint(0x1E1A22),
}:paint(0x5E8C86):at(MAST:move(0, 0, -HOPPER_D)))
node("hookPlay"):place(MAST:move(0, JIB_Y + 0.0, 0.07)):dress(group {
  cylinder(0.006, 0.01, 8):move(0, 0.03, 0):paint(glowing(tokyo.NEON[5])), box(0.004, 0.006, 0.014, 0.001):move(0, 0.036, 0):paint(plan.DARK),
}):animate { time = ROUND, samples = 40, pose = function(t) return ORIGIN:turn(0, 360 * 5 * t, 0) end }

-- The helper that tells the crate on the cart from the crate on the hook.
node("empHelper"):place(MAST):animate { time = ROUND }

-- ---- The control desk in the south yard: a console whose slanted lid is the tonac board, and under it the
-- lever that stops the line.
local DESK = at(0.04, 0, -0.58, 0)
scenery(group {
  block(0.16, 0.055, 0.1, 0.004):paint(0x8C969E),
  -- The back stays under the lid, so that it hides none of the board.
  block(0.16, 0.106, 0.02, 0.003):move(0, 0, 0.04):paint(0x8C969E),
  block(0.006, 0.065, 0.1, 0.002):move(0, 0.055, 0):row(2, 0.166, 0, 0):paint(plan.DARK),
  block(0.17, 0.006, 0.11, 0.002):paint(tokyo.CONCRETE),
}:at(DESK))
local hingeAt = DESK:move(0, 0.12, 0.05):turn(-30, 0, 0)
local lid = node("openControl"):place(hingeAt)
lid:animate { turn = { 95, 0, 0 }, time = 1.2, ease = ease.smooth, sound = "mech/doorMetal" }
-- The board's face: x along the row, y up the lid, facing up and toward the viewer.
local face = hingeAt:move(0, 0, -0.05):turn(90, 0, 0):move(0, 0, -0.006)
node("Cube"):place(face):dress(group {
  plate(0.17, 0.1, 0.006):move(0, 0, 0.006):paint(0x5E7E96),
  border(rectangle(0.17, 0.1), 0.004, 0.006):paint(plan.DARK),
})
local SLOT_STEP = 0.032
local function slotAt(j) return face:move((j - 8) * SLOT_STEP, 0.012, -0.001) end
local slotMarks = { painted({ vec(-2 * SLOT_STEP, 0.012), vec(2 * SLOT_STEP, 0.012) }, 0.01, 0.0004):paint(RECESS) }
-- Each slot's mark lies under its piece, and a small one of the same shape and colour over the slot shows
-- the goal while the pieces still stand on the marks: the round pieces on the left, the square on the right.
local GOAL_Y = 0.036
for j = 6, 10 do
  local s = (j - 8) * SLOT_STEP
  if j <= 7 then
    slotMarks[#slotMarks + 1] = plan.paintedRing(0.011, 0.0135, 8, 0.0008):move(s, 0.012, 0):paint(tokyo.PANELS[1])
    slotMarks[#slotMarks + 1] = decal(circle(0.0062, 8), 0.0006):move(s, GOAL_Y, 0):paint(tokyo.PANELS[1])
  elseif j >= 9 then
    slotMarks[#slotMarks + 1] = plan.paintedFrame(0.021, 0.021, 0.0025, 0.0008):move(s, 0.012, 0):paint(tokyo.PANELS[3])
    slotMarks[#slotMarks + 1] = decal(rectangle(0.011, 0.011), 0.0006):move(s, GOAL_Y, 0):paint(tokyo.PANELS[3])
  end
end
fix(group(slotMarks):at(face), "Cube")
-- Under the track, a chart of the board as it starts, with an arc from each piece over the others into the free
-- slot: a tapped piece hops into the gap from wherever it stands, so the pieces get past each other.
local CHART_Y, CHART_STEP, HOP_FOOT = -0.027, 0.025, 0.0075
-- Each arc lands a little short of the gap's middle, so that the arrows from either side stay apart.
local function hopArc(from, to)
  local start, finish = from * CHART_STEP, to * CHART_STEP + (from < to and -0.0035 or 0.0035)
  local span, mid = math.abs(finish - start), (start + finish) / 2
  local radius = span / 2 / math.cos(math.rad(30))
  local arrow = from < to and plan.sweepArrow(radius, 150, 30, 0.0012) or plan.sweepArrow(radius, 30, 150, 0.0012)
  return arrow:move(mid, CHART_Y + HOP_FOOT - radius / 2, 0)
end
local chart = {
  decal(rectangle(0.14, 0.038), 0.0004):move(0, CHART_Y + 0.008, 0):paint(darker(0x5E7E96, 0.25)),
  painted({ vec(-2 * CHART_STEP, CHART_Y), vec(2 * CHART_STEP, CHART_Y) }, 0.004, 0.0008):paint(RECESS),
  decal(circle(0.0042, 8), 0.0012):move(0, CHART_Y, 0):paint(plan.DARK),
  group { hopArc(-2, 0), hopArc(-1, 0), hopArc(1, 0), hopArc(2, 0) }:paint(tokyo.PAPER),
}
for c = -2, 2 do
  if c < 0 then
    chart[#chart + 1] = decal(rectangle(0.009, 0.009), 0.0012):move(c * CHART_STEP, CHART_Y, 0):paint(tokyo.PANELS[3])
  elseif c > 0 then
    chart[#chart + 1] = decal(circle(0.005, 10), 0.0012):move(c * CHART_STEP, CHART_Y, 0):paint(tokyo.PANELS[1])
  end
end
fix(group(chart):at(face), "Cube")
for j, marker in ipairs(nodes "empMoveLine_List") do
  marker:place(j >= 6 and slotAt(j) or face:move((j - 3) * SLOT_STEP, -0.026, -0.001))
end
-- A piece's right points out of the board, so that it hops out, across and in.
local START_SLOTS = { 10, 9, 7, 6 }
for i, piece in ipairs(nodes "moveMeTonac_List") do
  local shape = i <= 2 and group { disc(0.0105, 0.008, 10):paint(tokyo.PANELS[1]), decal(circle(0.005, 8), 0.0006):move(0, 0, -0.008):paint(ACCENT_MARK) }
    or group { plate(0.02, 0.02, 0.008):paint(tokyo.PANELS[3]), decal(rectangle(0.009, 0.009), 0.0006):move(0, 0, -0.008):paint(ACCENT_MARK) }
  local rim = i <= 2 and ring(0.0105, 0.0125, 0.008, 10) or border(rectangle(0.02, 0.02), 0.002, 0.008)
  piece:place(slotAt(START_SLOTS[i]):turn(0, 90, 0)):dress(group { shape, rim:paint(ACCENT) }:turn(0, -90, 0))
    :collide(0.002):sound("Play", "mech/tile")
end
-- Under the lid, in the desk: the lever, far enough back that its knob stays under the slanted lid.
local leverAt = DESK:move(0.0, 0.055, 0.018)
plan.still(node "Cube.011", leverAt, { box(0.05, 0.004, 0.04, 0.001):paint(plan.DARK) })
node("joyStick2"):place(leverAt:move(0, 0.002, 0)):dress(group {
  rod({ 0, 0, 0 }, { 0, 0.026, -0.008 }, 0.003, 6):paint(metal(0xD9D4CC)), sphere(0.008, 10):move(0, 0.028, -0.009):paint(ACCENT),
}):collide({ 0.022, 0.038, 0.026 }, { 0, 0.018, -0.006 }):animate { turn = { 0, 0, -LEVER_THROW }, time = 0.5, ease = ease.smooth, sound = "mech/lever" }
-- On the desk's back, either side of the lever, what it does: the lever thrown to the right, and the box with the
-- paw held on the belt at the bar and the lamp, its lid up and the cat looking out.
local CARD_W, CARD_H = 0.056, 0.042
local function card(parts)
  return group {
    decal(rectangle(CARD_W, CARD_H), 0.0004):paint(0xD9DEE4),
    border(rectangle(CARD_W, CARD_H), 0.002, 0.0008):paint(plan.DARK),
    group(parts),
  }
end
local leverCard = card {
  leverIcon(0.026):move(-0.008, -0.014, 0),
  plan.sweepArrow(0.029, 104, 36, 0.0016):move(-0.008, -0.014, -0.0008):paint(0x6A7280),
  symbol("arrow", 0.011):turn(0, 0, -90):move(0.018, -0.002, -0.0008):paint(plan.DARK),
}
local boxCard = card {
  decal(rectangle(0.048, 0.006), 0.0008):move(0, -0.0135, 0):paint(0x3A3A44),
  group(times(2, function(k) return symbol("triangle", 0.005):turn(0, 0, -90):move(-0.022 + 0.006 * k, -0.0135, 0) end)):paint(0x8A8A96),
  decal({ vec(-0.008, 0.005), vec(0.01, 0.005), vec(0.003, 0.019), vec(-0.015, 0.019) }, 0.0006):paint(darker(tokyo.WEATHERED, 0.2)),
  symbol("cat", 0.013):move(0.001, 0.0085, -0.0002):paint(tokyo.ENAMEL),
  decal(rectangle(0.018, 0.016), 0.0008):move(0.001, -0.0025, 0):paint(tokyo.WEATHERED),
  symbol("paw", 0.009):move(0.001, -0.003, 0):paint(tokyo.PAPER),
  decal(rectangle(0.0028, 0.009), 0.0012):move(0.0115, -0.0135, 0):paint(STOP_PAINT),
  decal(rectangle(0.0014, 0.024), 0.0008):move(0.019, -0.004, 0):paint(plan.DARK),
  decal(circle(0.0035, 10), 0.0012):move(0.019, 0.009, 0):paint(glowing(STOP_PAINT)),
}
-- The back's face stands at z 0.03 over the desk's top at 0.055; it is seen once the lid is up.
local BACK_FACE, CARD_Y = 0.03, 0.081
scenery(group { leverCard:move(-0.047, CARD_Y, BACK_FACE), boxCard:move(0.047, CARD_Y, BACK_FACE) }:at(DESK))
plan.DESK = DESK
view("cat23Zoom", "camCat23", { at = DESK:move(0.012, 0.085, -0.01), size = { 0.2, 0.2 }, pitch = 38,
                                area = { 0.18, 0.12, 0.12 }, areaAt = DESK:move(0, 0.1, -0.02) })

-- ---- The blimp over the town behind, with a sign along its side, its camera and its propeller. The sign's
-- rig stands at the world's middle, so that its places are the town's; it bobs until the line stops.
local rigAt = at(0, 0, 0)
node("signControler"):place(rigAt)
local SWAY = vec(0.1, 1.7, 0.42)
node("signAuto"):place(rigAt:move(SWAY)):animate { time = 6, samples = 24, pose = function(t)
  return ORIGIN:move(0, 0.02 * sin(360 * t), 0):turn(0, 2 * sin(720 * t), 0)
end }
local blimpAt = rigAt:move(SWAY):move(-1.131109, -0.9223362, 0.968359)
node("signer_1"):place(blimpAt):dress(group {
  sphere(1, 16):scale(0.16, 0.05, 0.05):paint(tokyo.ENAMEL),
  block(0.05, 0.016, 0.02, 0.004):move(0, -0.066, 0):paint(plan.DARK),
  box(0.15, 0.038, 0.001, 0):move(0, 0, -0.046):paint(glowing(tokyo.NEON[1], tokyo.NEON[1])),
  box(0.15, 0.038, 0.001, 0):move(0, 0, 0.046):paint(glowing(tokyo.NEON[1], tokyo.NEON[1])),
})
node("signer_2"):place(blimpAt:move(-0.14, 0, 0)):dress(box(0.04, 0.05, 0.003, 0.001):paint(tokyo.PANELS[1]))
node("signer_3"):place(blimpAt:move(-0.14, 0, 0)):dress(box(0.04, 0.003, 0.05, 0.001):paint(tokyo.PANELS[1]))
node("camRender"):place(blimpAt:move(0.01, -0.08, 0)):dress(group { box(0.016, 0.012, 0.012, 0.002):paint(plan.DARK), cylinder(0.004, 0.008, 8):turn(90, 0, 0):move(0, 0, -0.006):paint(0x2A2630) })
node("motoric"):place(blimpAt:move(-0.17, 0, 0)):dress(group { box(0.002, 0.05, 0.006, 0), box(0.002, 0.006, 0.05, 0) }:paint(plan.DARK))
  :animate { turn = { 360, 0, 0 }, time = 0.5 }
