-- The headframe over the shaft east of the office: a rope from its pulley hangs one of three cabins, which a
-- runner on the panel below chooses and a crank sends up. The top cabin holds the bird cage with its ring.
local west, plan = require "kit.themes.west", require "plan"
local PLANK, TIMBER, IRON, WEATHERED = west.PLANK, west.TIMBER, west.IRON, west.WEATHERED

local SHAFT = plan.SHAFT
local TOP_Y, HALF = 1.02, 0.1
local base = at(SHAFT)

-- The frame: four legs leaning in, braces, a landing at the top and the pulley over it.
local legs = {}
for _, corner in ipairs { { -1, -1 }, { 1, -1 }, { 1, 1 }, { -1, 1 } } do
  legs[#legs + 1] = beam(vec(corner[1] * HALF * 1.25, 0, corner[2] * HALF * 1.25), vec(corner[1] * HALF * 0.8, TOP_Y, corner[2] * HALF * 0.8), 0.016)
end
local braces = {}
for level = 1, 2 do
  local y, w = level * 0.24, HALF * (1.25 - 0.45 * level * 0.26 / TOP_Y)
  for side = 0, 3 do
    local a = polar(1, 45 + 90 * side)
    local b = polar(1, 135 + 90 * side)
    braces[#braces + 1] = beam(vec(a.x * w * 1.41, y, a.y * w * 1.41), vec(b.x * w * 1.41, y, b.y * w * 1.41), 0.01)
  end
end
scenery(group { group(legs):paint(TIMBER), group(braces):paint(darker(PLANK, 0.1)),
                block(0.26, 0.012, 0.26, 0.003):move(0, plan.ROPE_UP - 0.145, 0):cut(box(0.16, 0.1, 0.16, 0):move(0, plan.ROPE_UP - 0.14, 0)):paint(WEATHERED),
                block(0.3, 0.06, 0.3, 0.004):cut(box(0.17, 0.2, 0.17, 0):move(0, 0.05, 0)):paint(darker(PLANK, 0.2)),
                decal(rectangle(0.17, 0.17), 0.0):turn(90, 0, 0):move(0, 0.062, 0):paint(west.SHADE),
                beam(vec(-0.12, TOP_Y, 0), vec(0.12, TOP_Y, 0), 0.02):paint(TIMBER) }:at(base))
node("wheelsTop"):place(base:move(0, TOP_Y + 0.03, 0):turn(0, 90, 0))
  :dress(group { ring(0.035, 0.045, 0.01, 20):paint(IRON), rod({ 0, 0, -0.01 }, { 0, 0, 0.01 }, 0.006, 6):paint(IRON),
                 group(times(6, function(i) return rod(vec(0, 0, 0), polar(0.036, 60 * i), 0.003, 4) end)):paint(IRON) }:move(0, 0, 0.005))
  :animate { turn = { 0, 0, 360 }, time = 2 }

-- The rope and its hook; the chosen cabin hangs from the hook's eye.
local hookAt = base:move(0, plan.ROPE_DOWN, 0)
local rope = node("ropeGoTop"):place(hookAt):dress(group { rod({ 0, 0, 0 }, { 0, 0.12, 0 }, 0.0025, 4):paint(ROPE), torus(0.008, 0.002, 8, 3):turn(90, 0, 0):paint(IRON) })
rope:animate { move = { 0, plan.ROPE_UP - plan.ROPE_DOWN, 0 }, time = 3, ease = ease.smooth, loop = "loop/rope" }
node("empParentRope"):place(hookAt)
scenery(rod(vec(0, plan.ROPE_UP + 0.12, 0), vec(0, TOP_Y, 0), 0.0025, 4):paint(ROPE):at(base))

-- The cabins: open cages of boards, each hanging from its origin.
local CABIN = 0.12
local function cabinShape(paint)
  return group {
    block(CABIN, 0.008, CABIN, 0.002):move(0, -CABIN, 0):paint(paint),
    block(CABIN, 0.008, CABIN, 0.002):move(0, -0.01, 0):paint(paint),
    block(0.008, CABIN, 0.008, 0):move(0, -CABIN, 0):row(2, CABIN - 0.01, 0, 0):row(2, 0, 0, CABIN - 0.01):paint(TIMBER),
    west.boards(CABIN, 0.05, { paint = paint }):move(0, -CABIN, CABIN / 2 - 0.004),
    rod({ 0, 0, 0 }, { 0, -0.01, 0 }, 0.003, 4):paint(IRON),
  }
end
for i, cabin in ipairs(nodes "liftList") do cabin:place(hookAt):dress(cabinShape(i == 2 and lighter(PLANK, 0.15) or PLANK)) end
local cabinFloor = hookAt:move(0, -CABIN + 0.004, 0)
-- Cabin 0: a crate and the third gear.
node("boxer"):place(cabinFloor:move(0.025, 0, 0.02)):dress(crate(0.05, lighter(PLANK, 0.1)))
item("gearPickup3", "itemGear3", { at = cabinFloor:move(-0.025, 0.03, -0.03):turn(-10, 0, 0), shape = require("gears")[3] })
-- Cabin 1: the sixth cat behind two bars.
cat("alien_6", { at = cabinFloor:move(0, 0, 0.01), size = 0.8 })
for i, bar in ipairs(nodes "vara_List") do bar:place(cabinFloor:move((i - 1.5) * 0.05, 0, -CABIN / 2 + 0.004)):dress(cylinder(0.003, CABIN - 0.012, 6):paint(IRON)) end

-- Cabin 2: the bird cage, whose door carries a ring of twelve points round a rotor. Turned a detent, the rotor
-- steps both runners a place the same way; a slab raised between two points holds back one.
node("lifter"):place(cabinFloor)
local doorAt = hookAt:move(-0.05, -CABIN + 0.012, -CABIN / 2 - 0.002)
local DOOR_W, DOOR_H = 0.1, 0.1
node("cageDoor"):place(doorAt):dress(group {
  plate(DOOR_W, DOOR_H, 0.004, 0.006):move(DOOR_W / 2, DOOR_H / 2, 0):paint(lighter(WEATHERED, 0.1)),
  border(rectangle(DOOR_W, DOOR_H, 0.006), 0.004, 0.006):move(DOOR_W / 2, DOOR_H / 2, 0):paint(IRON),
}):collide():animate { turn = { 0, 110, 0 }, time = 1.2, ease = ease.smooth, sound = "mech/doorMetal" }
cat("alien_7", { at = cabinFloor:move(0, 0, 0.015), size = 0.75 })
local ringAt = doorAt:move(DOOR_W / 2, DOOR_H / 2, -0.004)
local RING_R = 0.032
local function ringPoint(i) return ringAt:move(polar(RING_R, 90 - 30 * (i - 1))) end
markers("empBirdPath_List", times(12, ringPoint))
local RING_GOALS = { [1] = true, [8] = true }
-- A round groove with a socket at each of its twelve points for a bird to sit in; the two goals are brass rings
-- with a bird's outline in them.
local ringMarks = { grooves({ times(61, function(k) return polar(RING_R, 90 - 6 * (k - 1)) end) }, 0.008) }
for i = 1, 12 do
  local socket = RING_GOALS[i]
    and ring(0.0076, 0.0094, 0.004, 16):paint(BRASS) + decal(circle(0.0076, 16), 0.0021):paint(RECESS) + symbol("bird", 0.0115):move(0, 0, -0.0023):paint(BRASS)
    or ring(0.0062, 0.0078, 0.0022, 12):paint(IRON) + decal(circle(0.0062, 12), 0.0019):paint(RECESS)
  ringMarks[#ringMarks + 1] = socket:move(polar(RING_R, 90 - 30 * (i - 1)))
end
fix(group(ringMarks):at(ringAt), "cageDoor")
dial("birdRotor", { at = ringAt, speed = -1, radius = 0.016, on = "cageDoor" })
-- The runners start on points 4 and 6.
for i, start in ipairs { 4, 6 } do
  node("RotorSlider_" .. i):place(ringPoint(start)):dress(knob(0.007, symbol("bird", 0.008)):paint(ACCENT))
end
-- The slab rises between points 11 and 12, driven by the slider on the cabin's side.
local slabAt = ringAt:move(polar(RING_R, 90 - 30 * 10.5))
fix(decal(rectangle(0.016, 0.005), 0.0004):paint(IRON):at(slabAt:turn(0, 0, 90 - 30 * 10.5):move(0, 0, -0.0012)), "cageDoor")
node("slab"):place(slabAt:turn(0, 0, 90 - 30 * 10.5)):dress(box(0.015, 0.005, 0.008, 0.001):move(0, 0, 0.0048):paint(metal(0xC9CCD2)))
  :animate { move = { 0, 0, -0.008 }, time = 0.4 }

-- A plaque under the cage's landing, in three pictures: the rotor turned a quarter carries both birds one socket
-- on; with the slab raised by its slider, the bird that would pass it stays put while the other steps on; and
-- the goal, both birds in the brass sockets.
do
  local CARD, PICTURE, R = 0xF2E8D2, 0.054, 0.0165
  local function lifted(shape, layer) return shape:move(0, 0, -0.002 - 0.0004 * layer) end
  local function station(i) return 90 - 30 * (i - 1) end
  local function bird(i) return lifted(decal(circle(0.0034, 10)) :paint(west.RUST) + symbol("bird", 0.0048):move(0, 0, -0.0004):paint(CARD), 3):move(polar(R, station(i))) end
  local function stepArrow(from) return lifted(turnArrow(R + 0.0058, station(from) - 4, station(from + 1) + 4, 0.0009), 1):paint(west.RUST) end
  local function picture(birds, slab, goal)
    local parts = {
      plate(PICTURE, PICTURE, 0.002, 0.002):paint(CARD),
      border(rectangle(PICTURE, PICTURE), 0.003, 0.004):paint(TIMBER),
      lifted(painted(arc(R, 0, 180, 12), 0.0008) + painted(arc(R, 180, 360, 12), 0.0008), 1):paint(IRON),
      -- The rotor, its arrow turned from up to right.
      lifted(decal(circle(0.0058, 12)), 1):paint(west.RUST),
      lifted(symbol("arrow", 0.0072):turn(0, 0, -90), 2):paint(CARD),
      lifted(turnArrow(0.0088, 80, 10, 0.0011), 1):paint(west.RUST),
    }
    for i = 1, 12 do
      parts[#parts + 1] = lifted(decal(circle(RING_GOALS[i] and 0.0027 or 0.0017, 10)), 2):move(polar(R, station(i))):paint(RING_GOALS[i] and BRASS or IRON)
    end
    for _, b in ipairs(birds) do
      parts[#parts + 1] = bird(b.at)
      if b.from then parts[#parts + 1] = stepArrow(b.from) end
    end
    if goal then
      -- Both birds home in the brass sockets, each ringed in brass.
      for _, b in ipairs(birds) do parts[#parts + 1] = lifted(ring(0.0042, 0.0054, 0.0004, 14), 4):move(polar(R, station(b.at))):paint(BRASS) end
    end
    if slab then
      parts[#parts + 1] = lifted(decal(rectangle(0.0085, 0.0022)), 4):turn(0, 0, station(11.5)):move(polar(R, station(11.5))):paint(IRON)
      -- Its slider, pushed up.
      parts[#parts + 1] = lifted(painted({ vec(0, -0.012), vec(0, 0.012) }, 0.003), 1):move(-0.022, 0, 0):paint(RECESS)
      parts[#parts + 1] = lifted(decal(circle(0.003, 10)), 2):move(-0.022, 0.012, 0):paint(west.RUST)
      parts[#parts + 1] = lifted(symbol("chevron", 0.004), 3):move(-0.022, 0.012, 0):paint(CARD)
    end
    return group(parts)
  end
  local plaqueAt = base:move(0, plan.ROPE_UP - 0.145 - 0.034, -0.132)
  trim(group {
    picture { { at = 5, from = 4 }, { at = 7, from = 6 } }:move(-PICTURE - 0.006, 0, 0),
    picture({ { at = 11 }, { at = 3, from = 2 } }, true),
    picture({ { at = 1 }, { at = 8 } }, false, true):move(PICTURE + 0.006, 0, 0),
    rod({ -0.04, PICTURE / 2, 0.002 }, { -0.04, PICTURE / 2 + 0.009, 0.002 }, 0.0015, 4):paint(IRON),
    rod({ 0.04, PICTURE / 2, 0.002 }, { 0.04, PICTURE / 2 + 0.009, 0.002 }, 0.0015, 4):paint(IRON),
  }:at(plaqueAt))
end
node("cubar"):place(doorAt:move(-0.014, 0.02, 0))
local moverAt = doorAt:move(-0.014, 0.02, -0.004)
fix(grooves({ { vec(0, 0), vec(0, 0.05) } }, 0.008):at(moverAt:move(0, 0, 0.002)), "cubar")
node("leverMover"):place(moverAt):dress(knob(0.011, symbol("chevron", 0.012))):collide(0.004):animate { move = { 0, 0.05, 0 }, time = 0.4, loop = "loop/slideMetal" }

-- The gate at the shaft's mouth, which closes while a cabin travels.
local landing = base:move(0, 0.062, -0.152)
for i, leaf in ipairs(nodes "eleDoors_List") do
  local side = i == 1 and -1 or 1
  leaf:place(landing:move(side * 0.095, 0, 0)):dress(west.boards(0.07, 0.15, { upright = true, course = 0.014 }))
    :animate { move = { -side * 0.055, 0, 0 }, time = 0.8, ease = ease.smooth, sound = "mech/doorWood" }
end
trim(group { box(0.3, 0.012, 0.012, 0.002):move(0, 0.156, 0), box(0.3, 0.006, 0.012, 0.002) }:paint(TIMBER):at(landing:move(0, 0, 0.008)))
view("cat13Zoom", "camCat13", { at = hookAt:move(0, plan.ROPE_UP - plan.ROPE_DOWN - 0.085, -0.05), size = { 0.2, 0.22 }, pitch = 8, area = { 0.22, 0.2, 0.12 } })

-- The panel at the headframe's foot: a runner on a small track chooses a cabin by the sign of its station, and a
-- crank turned a third of the way sends it.
local panel = at(SHAFT.x + 0.04, 0.17, SHAFT.z - 0.2, -10)
scenery(group { block(0.02, 0.17, 0.02, 0.003):move(0, -0.17, 0.02):paint(TIMBER), plate(0.15, 0.14, 0.01, 0.008):move(0, 0, 0.012):paint(WEATHERED),
                border(rectangle(0.15, 0.14, 0.008), 0.006, 0.006):move(0, 0, 0.002):paint(TIMBER) }:at(panel))
node("Cube.046"):place(panel)
local trackAt = panel:move(-0.02, -0.012, -0.002)
node("Cube.044"):place(trackAt)
local TRACK = { { 0, -0.035 }, { -0.035, 0 }, { 0, 0 }, { 0.035, 0 }, { -0.035, 0.035 }, { 0, 0.035 }, { 0.035, 0.035 } }
markers("empLiftPath_List", trackAt, each(TRACK, function(p) return vec(p[1], p[2], 0) end))
local LINKS = { { 1, 3 }, { 3, 2 }, { 5, 2 }, { 4, 3 }, { 4, 7 }, { 6, 3 } }
fix(grooves(each(LINKS, function(l) return { vec(TRACK[l[1]]), vec(TRACK[l[2]]) } end), 0.01):at(trackAt), trimmings())
-- Above each station, the sign of the cabin that it calls: a crate, a cat, a bird.
for i, sign in ipairs { "square", "cat", "bird" } do
  trim(symbol(sign, 0.014, 0.0008):paint(IRON):at(trackAt:move(TRACK[4 + i][1], TRACK[4 + i][2] + 0.019, 0)))
end
node("snakeSlider2"):place(trackAt:move(TRACK[1][1], TRACK[1][2], 0)):dress(knob(0.011)):collide(0.004):sound("Animate", "loop/slideWood")
local crankAt = panel:move(0.05, -0.02, -0.002)
node("Cube.045"):place(crankAt)
node("leverPlaced2"):place(crankAt):dress { disc(0.016, 0.006, 16):paint(ACCENT), rod({ 0, 0, -0.006 }, { 0, 0.022, -0.006 }, 0.003, 6):paint(ACCENT),
                                            sphere(0.005, 8):move(0, 0.022, -0.008):paint(ACCENT_MARK) }
  :collideConvex(cylinder(0.026, 0.02, 12, 0):turn(-90, 0, 0)):animate { turn = { 0, 0, -120 }, time = 0.8, sound = "mech/lever" }
trim(turnArrow(0.028, 100, -20, 0.003):paint(BRASS):at(crankAt:move(0, 0, -0.001)))
view("cat12Zoom", "camCat12", { at = panel, size = { 0.16, 0.15 }, pitch = 8 })

-- Loose planks on the frame's braces, which drop when tapped, and four lanterns on posts round it.
local PLANK_PLACES = { { -0.09, 0.18 }, { 0.06, 0.3 }, { -0.04, 0.44 }, { 0.08, 0.56 }, { -0.06, 0.66 } }
for i, plank in ipairs(nodes "daskica_List") do
  local p = PLANK_PLACES[i]
  plank:place(base:turn(0, -90, 0):move(p[1], p[2], -0.125):turn(0, 0, (i % 2 == 0) and 14 or -12))
    :dress(box(0.08, 0.018, 0.006, 0.001):paint(darker(PLANK, 0.05 * i))):collide({ 0.1, 0.09, 0.04 }, { 0, 0, 0 })
    :animate { time = 0.9, sound = "mech/thud", pose = function(t)
      local fall = ease.accelerate(t)
      return at(0, -(p[2] - 0.01) * fall, -0.04 * fall):turn(60 * fall, 0, 0)
    end }
end
local LANTERNS = { "Cylinder.056", "Cylinder.021", "Cylinder.068", "Cylinder.062" }
for i, post in ipairs(LANTERNS) do
  local angle = ({ 150, 195, 20, 65 })[i]
  local postAt = base:move(polar(0.2, angle).x, 0, polar(0.2, angle).y - 0.1)
  node(post):place(postAt)
  scenery(group { cylinder(0.006, 0.16, 6, 0):paint(TIMBER), rod({ 0, 0.155, 0 }, { 0, 0.155, -0.03 }, 0.003, 4):paint(IRON) }:at(postAt))
  node("lantern" .. i):place(postAt:move(0, 0.155, -0.03)):dress(group { rod({ 0, 0, 0 }, { 0, -0.012, 0 }, 0.0015, 3):paint(IRON),
                                                                       cylinder(0.008, 0.018, 6, 0):move(0, -0.032, 0):paint(glowing(0xFFD27A)),
                                                                       cone(0.01, 0.008, 6):move(0, -0.014, 0):paint(IRON) })
    :animate { turn = { 10, 0, 6 }, time = 2, ease = ease.swing }
end
