-- The west yard: the battery cabinet against the shed, whose door holds ten pieces in two rows, each two that
-- belong together marked alike and the slots joined in pairs by bars; two of them come from the inventory. And
-- the laser frame, where four cams on their spindles cut four beams: with every beam reaching across, the sixth
-- cat in its cage can be taken.
local tokyo, plan = require "kit.themes.tokyo", require "plan"

-- ---- The battery cabinet.
local CAB = plan.BATTERY
local CAB_W, CAB_H, CAB_D = 0.2, 0.15, 0.08
local cabinetAt = CAB:move(0, 0, -CAB_D)
scenery(group {
  block(CAB_W, CAB_H, CAB_D, 0.004):move(0, 0, CAB_D / 2):paint(0x8C969E),
  box(CAB_W + 0.01, 0.008, CAB_D + 0.01, 0.002):move(0, CAB_H, CAB_D / 2):paint(plan.DARK),
  tokyo.signBoard(0.09, 0.022, { paint = tokyo.PANELS[3], seed = 7 }):move(0, CAB_H + 0.026, 0.01),
}:cut(plan.room(CAB_W - 0.024, CAB_H - 0.03, CAB_D - 0.012, tokyo.SHADE):at(at(0, 0.012, -0.002))):at(cabinetAt))
cat("alien_10", { at = cabinetAt:move(0.03, 0.014, 0.04), size = 0.85 })
local DOOR_W, DOOR_H = CAB_W - 0.02, CAB_H - 0.02
local hinge = cabinetAt:move(-DOOR_W / 2, 0.01, -0.003)
local door = node("batteryDoor"):place(hinge):dress(group {
  plate(DOOR_W, DOOR_H, 0.006, 0.004):move(DOOR_W / 2, DOOR_H / 2, 0):paint(0x5E7E96),
  symbol("bolt", 0.022, 0.0008):move(DOOR_W - 0.02, DOOR_H - 0.016, -0.006):paint(tokyo.PANELS[3]),
})
door:animate { turn = { 0, 105, 0 }, time = 1.3, ease = ease.smooth, sound = "mech/doorMetal" }
-- A flat door: baked shade would add triangles and no crease.
door.unshaded = true

-- The slots: five columns of two, each column one pair. Slot k is where piece k rests.
local faceAt = hinge:move(DOOR_W / 2, DOOR_H / 2 - 0.004, -0.006)
local COLUMN_OF = { 1, 2, 3, 5, 5, 2, 4, 4, 1, 3 }
local ROW_OF = { 1, 1, 1, 1, 2, 2, 1, 2, 2, 2 }
local SIGNS = { "star", "moon", "drop", "heart", "sun" }
local PAINTS = { tokyo.PANELS[1], tokyo.PANELS[2], tokyo.PANELS[4], tokyo.PERSIMMON, tokyo.PANELS[3] }
local STEP = 0.032
local function slot(k)
  return faceAt:move((COLUMN_OF[k] - 3) * STEP, ROW_OF[k] == 1 and 0.026 or -0.026, 0)
end
-- Each column's two slots sit in one frame, joined by a bar: the two cells that go in it are alike.
local bars = {}
for c = 1, 5 do
  local x = (c - 3) * STEP
  local w, h = (STEP - 0.006) / 2, 0.0485
  local corners = { vec(x - w, -0.0015 - h), vec(x + w, -0.0015 - h), vec(x + w, -0.0015 + h), vec(x - w, -0.0015 + h) }
  for i = 1, 4 do bars[#bars + 1] = painted({ corners[i], corners[i % 4 + 1] }, 0.003, 0.0010):paint(tokyo.PAPER) end
  bars[#bars + 1] = painted({ vec(x, 0.026), vec(x, -0.026) }, 0.007, 0.0008):paint(0xE9B43C)
  bars[#bars + 1] = decal(circle(0.015, 12), 0.0004):move(x, 0.026, 0):paint(RECESS)
  bars[#bars + 1] = decal(circle(0.015, 12), 0.0004):move(x, -0.026, 0):paint(RECESS)
end
fix(group(bars):at(faceAt), "batteryDoor")
-- A piece: a battery cell in its pair's colour, with its pair's sign.
local function cell(k)
  local column = COLUMN_OF[k]
  local pair = ({ [1] = 1, [2] = 2, [3] = 3, [4] = 5, [5] = 5, [6] = 2, [7] = 4, [8] = 4, [9] = 1, [10] = 3 })[k]
  return group {
    block(0.02, 0.026, 0.01, 0.003):move(0, -0.013, 0):paint(PAINTS[pair]),
    symbol(SIGNS[pair], 0.013):move(0, 0, -0.0052):paint(tokyo.ENAMEL),
    box(0.008, 0.004, 0.006, 0.001):move(0, 0.015, 0):paint(0xC8CCD2),
  }, column
end
plan.cellShape = function(k) return (cell(k)) end
-- On the cabinet's top beside its sign, a chart of the goal: a frame holding two unlike cells, an arrow, and the
-- frame holding two alike ones.
local function chartColumn(x, upper, lower)
  local parts = { border(rectangle(0.013, 0.029), 0.0014, 0.0008):move(x, 0, 0):paint(tokyo.PAPER),
                  painted({ vec(x, 0.007), vec(x, -0.007) }, 0.0028, 0.0004):paint(0xE9B43C) }
  for i, pair in ipairs { upper, lower } do
    local y = i == 1 and 0.007 or -0.007
    parts[#parts + 1] = decal(rectangle(0.0085, 0.0105, 0.0015), 0.0008):move(x, y, 0):paint(PAINTS[pair])
    parts[#parts + 1] = symbol(SIGNS[pair], 0.0062, 0.0004):move(x, y, -0.0008):paint(tokyo.ENAMEL)
  end
  return group(parts)
end
scenery(group {
  plate(0.052, 0.036, 0.005, 0.003):move(0, 0, 0.005):paint(0x5E7E96),
  border(rectangle(0.052, 0.036), 0.0025, 0.0055):paint(plan.DARK),
  chartColumn(-0.014, 5, 2), chartColumn(0.014, 5, 5),
  symbol("arrow", 0.011, 0.0008):turn(0, 0, -90):paint(tokyo.PAPER),
  block(0.006, 0.012, 0.004, 0.001):move(0, -0.03, 0.003):paint(plan.DARK),
}:at(cabinetAt:move(-0.07, CAB_H + 0.022, 0.012)))
-- The ten places of the swapper: eight cells, and the two click areas that take the placed cells.
local PIECES = { "swappersElectric_01", "swappersElectric_02", "swappersElectric_03", "swapClick_1", "swappersElectric_05",
                 "swappersElectric_06", "swapClick_2", "swappersElectric_08", "swappersElectric_09", "swappersElectric_10" }
for k, name in ipairs(PIECES) do
  local part = node(name):place(slot(k):move(0, 0, -0.005))
  if name:match("^swapClick") then
    part:collide({ 0.026, 0.032, 0.014 }, { 0, 0, -0.002 })
  else
    part:dress((cell(k))):collide(0.002)
  end
  part:sound("Play", "mech/tile")
end
-- The two placed cells slide into their click areas from the front.
for i, pair in ipairs { { "empSPlaced1", "swappersElectric_04", 4 }, { "empSPlaced2", "swappersElectric_07", 7 } } do
  local at = slot(pair[3]):move(0, 0, -0.005)
  node(pair[1]):place(at:move(0, 0, -0.02)):animate { move = { 0, 0, 0.02 }, time = 0.6, ease = ease.settle, sound = "mech/latch" }
  local shape = cell(pair[3] == 4 and 4 or 7)
  node(pair[2]):place(at:move(0, 0, -0.02)):dress(shape)
end
view("cat26Zoom", "camCat26", { at = cabinetAt:move(0, CAB_H / 2, 0), size = { 0.22, 0.18 }, pitch = 8,
                                area = { 0.2, 0.16, 0.05 }, areaAt = cabinetAt:move(0, CAB_H / 2, -0.03) })

-- ---- The laser frame in the yard, turned toward the south-west. Beams 1 and 2 shine down from the top bar,
-- 3 to 5 up from the bottom; four of them pass a cam on its spindle, which cuts the beam unless it is turned
-- right. The small cams cut theirs when they face it, the big ones unless their flat side does.
local FRAME = at(-0.5, 0, -0.36, 50)
local FRAME_W, TOP, MIDDLE = 0.26, 0.24, 0.11
local X = { -0.09, -0.03, 0.03, 0.09 }
-- Neighbours stand at different heights, so that their cams pass each other.
local LIFT = { 0.02, -0.02, 0.02, -0.02 }
local OFF = 0.018
-- The dark base keeps a shade of its own, which lights its top as the scenery's coarser shade would not.
node("Cylinder.002"):place(FRAME):dress(block(FRAME_W + 0.04, 0.02, 0.09, 0.004):paint(plan.DARK))
scenery(group {
  block(0.012, TOP, 0.012, 0.002):row(2, FRAME_W + 0.016, 0, 0):paint(tokyo.STEEL),
  box(FRAME_W + 0.03, 0.016, 0.08, 0.003):move(0, TOP, 0.01):paint(tokyo.STEEL),
  -- The cage of the sixth cat at the back.
  border(rectangle(0.1, 0.1), 0.004, 0.004):move(0.0, 0.07, 0.036):paint(tokyo.STEEL),
}:at(FRAME))
-- What stops a beam that passes its cam: the bars' faces. They are no elements, so they take no touches.
local stopTop = ornament("beamStopTop", FRAME:move(0, TOP - 0.004, 0), {})
stopTop:collide({ FRAME_W + 0.03, 0.008, 0.08 }, { 0, 0, 0.01 })
local stopBottom = ornament("beamStopBottom", FRAME:move(0, 0.012, 0), {})
stopBottom:collide({ FRAME_W + 0.04, 0.016, 0.09 }, { 0, 0, 0 })
-- Each cam, modelled at detent 0; its collider is its disc. The cams are as tall as the gap between
-- neighbours' heights allows.
local CAM_H = 0.034
local CAMS = { { small = true }, { small = false }, { small = false }, { small = true } }
for i, rotor in ipairs(nodes "catRotos_List") do
  local axis = FRAME:move(X[i], MIDDLE + LIFT[i], 0)
  local radius = CAMS[i].small and 0.018 or 0.026
  -- Toward the beam for a small cam, away from it for a big one.
  local offset = CAMS[i].small and 0.012 or -0.012
  local cam = group {
    cylinder(radius, CAM_H, 16, 0.003):move(offset, -CAM_H / 2, 0):paint(ACCENT),
    symbol("triangle", 0.01, 0.001):turn(90, 0, 0):move(offset, CAM_H / 2 + 0.0002, 0):paint(ACCENT_MARK),
  }
  scenery(group { rod({ 0, -0.026, 0 }, { 0, 0.036, 0 }, 0.003, 6), cylinder(0.008, 0.004, 10):move(0, 0.036, 0) }:paint(metal(0xC8CCD2)):at(axis))
  rotor:place(axis):dress(cam):collideConvex(cylinder(radius, CAM_H, 18, 0):move(offset, -CAM_H / 2, 0))
    :animate { turn = { 0, -360, 0 }, time = 2, loop = "loop/turn" }:sound("Hotspot", "mech/detent")
end
-- The emitters: over cams 1 and 2, under cams 3 and 4, and one more under the middle of the frame.
local EMITTERS = { { X[1] + OFF, TOP - 0.012 }, { X[2] + OFF, TOP - 0.012 }, { X[3] + OFF, 0.032 }, { X[4] + OFF, 0.032 }, { 0, 0.032, 0.03 } }
local BEAM_PAINTS = { tokyo.NEON[2], tokyo.NEON[2], tokyo.NEON[4], tokyo.NEON[4], tokyo.NEON[5] }
local beams = {}
for k, emitter in ipairs(nodes "empLineLaser_List") do
  local place = FRAME:move(EMITTERS[k][1], EMITTERS[k][2], EMITTERS[k][3] or 0)
  emitter:place(place)
  local down = k <= 2
  scenery(group { cylinder(0.006, 0.01, 10):move(0, down and 0 or -0.01, 0):paint(plan.DARK),
                  cylinder(0.0035, 0.002, 10):move(0, down and -0.001 or 0, 0):paint(glowing(BEAM_PAINTS[k])) }:at(place))
  local beam = ornament("laserBeam" .. k, place, {})
  beam:add("LineRenderer", { useWorldSpace = true, width = 0.003, positions = { place.position, place.position + vec(0, down and -0.1 or 0.1, 0) },
                             startColor = rgba(BEAM_PAINTS[k]), endColor = rgba(BEAM_PAINTS[k]) })
  beams[k] = beam
end
plan.script.lasers = beams
-- Where each beam should arrive: a ringed target on the far bar.
local targets = {}
for k, emitter in ipairs(EMITTERS) do
  local down = k <= 2
  local y = down and 0.0205 or TOP - 0.0085
  local target = group { plan.paintedRing(0.005, 0.008, 10, 0.0006):paint(glowing(BEAM_PAINTS[k])), decal(circle(0.005, 10), 0.0006):paint(plan.DARK) }
  targets[#targets + 1] = target:turn(down and 90 or -90, 0, 0):move(emitter[1], y, emitter[3] or 0)
end
trim(group(targets):at(FRAME))
cat("alien_6", { at = FRAME:move(0, 0.02, 0.066), size = 0.8 })
view("cat18Zoom", "camCat18", { at = FRAME:move(0, 0.125, 0), size = { 0.28, 0.24 }, pitch = 12,
                                area = { 0.28, 0.22, 0.05 }, areaAt = FRAME:move(0, 0.12, -0.08) })
