-- The cinema's roof: a silver globe on a sunk tower, and a searchlight at each front corner. Turning the globe's
-- band opens it like a flower on a path; led to the path's end, the knob raises the tower with two targets on
-- its sides. Each searchlight, aimed at the target ringed in its own colour for a second, fills that target's
-- lamp; with both full, the tower's door opens on the fourth cat.
local plan = require "plan"
local ny = require "kit.themes.ny"

local ROOF, script = plan.ROOF, plan.script
local SILVER = metal(0xC9CED6)
local BEAM_COLOURS = { ny.NEON[1], ny.NEON[2] }

-- The tower: a hollow box whose top lies just over the roof while it is sunk, with the cat behind its door.
local WIDTH, HEIGHT, DEPTH, WALL = 0.14, 0.13, 0.12, 0.008
local RISE = HEIGHT
local TOWER = at(0, ROOF + 0.01 - HEIGHT, 0.14)
local tower = node("riserTrash"):place(TOWER)
local OPENING = { 0.09, 0.1 }
tower:dress(group {
  plan.booth(WIDTH, HEIGHT - 0.012, DEPTH, WALL, OPENING, WALL):paint(ny.IRON_GREEN),
  block(WIDTH - 2 * WALL, HEIGHT - WALL, 0.002):move(0, WALL, DEPTH / 2 - WALL - 0.001):paint(ny.SHADE),
  block(WIDTH + 0.012, 0.012, DEPTH + 0.012, 0.003):move(0, HEIGHT - 0.012, 0):paint(ny.LIMESTONE),
  -- The globe's pedestal and its lower half.
  cylinder(0.022, 0.012, 16):move(0, HEIGHT, 0):paint(ny.LIMESTONE),
  dome(0.06, 20):turn(180, 0, 0):move(0, HEIGHT + 0.072, 0):paint(SILVER),
})
tower:animate { move = { 0, RISE, 0 }, time = 2, ease = ease.smooth, sound = "mech/rise" }
cat("alien_4", { at = TOWER:move(0, WALL, 0) })

-- What stops a beam: the tower's walls and top, and the globe's lower half. The targets stand proud of the
-- side walls, so that a beam meets them first.
-- The physics layer "LaserHit", the only one that the beams see.
local LASER_HIT = 8
local function stopper(name, centre, size)
  local made = touch(name, centre, size)
  made.layer = LASER_HIT
  return made
end
stopper("laserStops_1", TOWER:move(-(WIDTH - WALL) / 2, HEIGHT / 2, 0), { WALL, HEIGHT, DEPTH })
stopper("laserStops_2", TOWER:move((WIDTH - WALL) / 2, HEIGHT / 2, 0), { WALL, HEIGHT, DEPTH })
stopper("laserStops_3", TOWER:move(0, HEIGHT / 2, (DEPTH - WALL) / 2), { WIDTH, HEIGHT, WALL })
stopper("laserStops_4", TOWER:move(0, HEIGHT - 0.006, 0), { WIDTH + 0.012, 0.012, DEPTH + 0.012 })
stopper("laserStops_5", TOWER:move(0, HEIGHT + 0.04, 0), { 0.1, 0.05, 0.1 })

-- The door, hinged at its left.
local hinge = TOWER:move(-OPENING[1] / 2, WALL, -DEPTH / 2 - 0.001)
door("riserTrash2", { at = hinge, turn = { 0, 100, 0 }, time = 1, sound = "mech/doorWood",
                      shape = plate(OPENING[1] - 0.002, OPENING[2] - 0.002, 0.005):move(OPENING[1] / 2, OPENING[2] / 2, 0):paint(ny.CAST_IRON)
                        + symbol("star", 0.04):move(OPENING[1] / 2, OPENING[2] / 2, -0.003):paint(ny.LIMESTONE) })
stopper("laserStops_17", hinge:move(OPENING[1] / 2, OPENING[2] / 2, 0), { OPENING[1], OPENING[2], 0.006 })

-- The targets on the side walls, each ringed in its beam's colour, and over each the lamp that the beam fills.
local TARGET_HEIGHT = 0.09
for i, side in ipairs { -1, 1 } do
  local wall = TOWER:move(side * (WIDTH / 2 + 0.001), TARGET_HEIGHT, 0.01):turn(0, -side * 90, 0)
  local face = group {
    disc(0.018, 0.003, 14):paint(ny.PAPER),
    ring(0.011, 0.018, 0.0035, 14):paint(BEAM_COLOURS[i]),
    decal(circle(0.005, 12), 0.0038):paint(BEAM_COLOURS[i]),
  }
  local target = node("correctLaser" .. i):place(wall):dress(face):collide({ 0.036, 0.036, 0.008 }, { 0, 0, -0.003 })
  target.layer = LASER_HIT
  node("emiter" .. i):place(TOWER:move(side * (WIDTH / 2 - 0.02), HEIGHT + 0.002, -DEPTH / 2 + 0.02))
    :dress(dome(0.01, 12):paint(glowing(BEAM_COLOURS[i]))):animate { time = 1 }
end

-- The globe: a band that turns about it, and four silver petals over an inner dome that carries the path.
local BALL = TOWER:move(0, HEIGHT + 0.072, 0)
local BALL_RADIUS = 0.06
local band = lathe({ { 0.058, -0.008 }, { 0.064, -0.006 }, { 0.064, 0.006 }, { 0.058, 0.008 } }, 24, { closed = true }):paint(ACCENT)
  + symbol("arrow", 0.012):turn(0, 0, 90):move(0, 0, -0.0645):paint(ACCENT_MARK):radial(6)
node("kuglaRotator"):place(BALL):dress(band):collide({ 0.14, 0.14, 0.14 })
  :animate { turn = { 0, 90, 0 }, time = 1.2, loop = "loop/turn" }
for i, petal in ipairs(nodes "kuglof_List") do
  local quarter = dome(BALL_RADIUS, 24):clip(box(0.07, 0.07, 0.07, 0):move(0.035, 0.035, -0.035)):turn(0, 45, 0)
  local seam = rod({ 0, 0, -BALL_RADIUS }, { 0, BALL_RADIUS, 0 }, 0.0015, 5):turn(0, 45, 0)
  node(petal):place(BALL:turn(0, 90 * i, 0)):dress(quarter:paint(SILVER) + seam:paint(ny.LIMESTONE))
    :animate { time = 1, pose = function(t)
      return ORIGIN:move(0, 0, -BALL_RADIUS):turn(-100 * t, 0, 0):move(0, 0, BALL_RADIUS)
    end }
end

-- The path: four rows across the inner dome's crown, walked to and fro with round turns at their ends, at
-- even steps. The rows lie three steps apart, so that the nearest point to the knob is always one of its way.
local INNER, LIFT = 0.044, 0.006
local function onDome(x, z) return vec(x, math.sqrt((INNER + LIFT) ^ 2 - x * x - z * z), z) end
local HALF, GAP = 0.02, 0.014
local flat = {}
for row = 0, 3 do
  local z, way = -1.5 * GAP + row * GAP, row % 2 == 0 and 1 or -1
  for s = 0, 40 do flat[#flat + 1] = { way * lerp(-HALF, HALF, s / 40), z } end
  if row < 3 then
    for s = 1, 23 do
      local angle = -90 + 180 * s / 24
      flat[#flat + 1] = { way * (HALF + GAP / 2 * cos(angle)), z + GAP / 2 + GAP / 2 * sin(angle) }
    end
  end
end
local fine = each(flat, function(p) return onDome(p[1], p[2]) end)
local lengths = { 0 }
for i = 2, #fine do lengths[i] = lengths[i - 1] + (fine[i] - fine[i - 1]):length() end
local points, STEPS, j = {}, 50, 1
for n = 0, STEPS do
  local wanted = lengths[#lengths] * n / STEPS
  while j < #fine - 1 and lengths[j + 1] < wanted do j = j + 1 end
  local share = (wanted - lengths[j]) / math.max(lengths[j + 1] - lengths[j], 1e-9)
  points[#points + 1] = lerp(fine[j], fine[j + 1], clamp(share, 0, 1))
end
local core = node("topLaso_1"):place(BALL)
core:dress(group {
  dome(INNER, 20):paint(ny.PAPER),
  disc(INNER + 0.004, 0.003, 20):turn(90, 0, 0):paint(ny.CAST_IRON),
  tube(each(points, function(p) return p * ((INNER + 0.0012) / (INNER + LIFT)) end), 0.0026, 4):paint(ny.CAST_IRON),
})
markers("empRoundSnake_List", BALL, points)
local finish = BALL:move(points[#points])
fix(goalMark(0.006):at(lookingAt(finish.position, BALL.position)), core)
local knob = sphere(0.0055, 10):paint(ACCENT) + sphere(0.002, 6):move(0, 0.005, 0):paint(ACCENT_MARK)
node("snakeSliders"):place(BALL:move(points[1])):dress(knob):collide(0.004):sound("Animate", "loop/slideWood")
node("topLaso_2"):place(BALL)

view("kuglaZoom", "camKugla", { at = BALL, size = { 0.18, 0.18 }, pitch = 20, area = { 0.15, 0.15, 0.15 } })
view("kugla2Zoom", "camKugla2", { at = BALL, size = { 0.12, 0.12 }, pitch = 80, area = { 0.13, 0.13, 0.13 } })
view("kugla3Zoom", "camKugla3", { at = TOWER:move(0, RISE + HEIGHT / 2, -DEPTH / 2), size = { 0.18, 0.18 }, pitch = 16,
                                  area = { 0.16, 0.16, 0.1 } })

-- The searchlights. A base turns about the upright on its plinth; the lamp in its yoke tilts from 20 degrees
-- below level to 60 above. Its beam leaves the lamp's pivot along its barrel, and the button on top shows it.
local TILT_FROM, TILT_SPAN = -20, 80
local TURRETS = {
  { base = "reflektor1Rot", head = "reflektor2Rotator", button = "refButton1", area = "refelktor1Zoom",
    camera = "camReflektor1", at = at(-0.18, ROOF, 0), yaw = 45 },
  { base = "reflektor2Rot", head = "reflektor4Rotator", button = "refButton2", area = "refelktor2Zoom",
    camera = "camReflektor2", at = at(0.18, ROOF, 0), yaw = -45 },
}
for i, turret in ipairs(TURRETS) do
  local foot = turret.at
  local arm = block(0.006, 0.05, 0.012, 0.002)
  node(turret.base):place(foot):dress(group {
    cylinder(0.026, 0.02, 12):paint(ny.CAST_IRON),
    cylinder(0.022, 0.008, 12):move(0, 0.02, 0):paint(ACCENT),
    arm:move(-0.024, 0.024, 0):paint(ACCENT), arm:move(0.024, 0.024, 0):paint(ACCENT),
  }):collide({ 0.056, 0.03, 0.056 }, { 0, 0.015, 0 })
    :animate { turn = { 0, 360, 0 }, time = 2, loop = "loop/turn" }
  local pivot = foot:move(0, 0.062, 0):turn(TILT_FROM, 0, 0)
  local lamp = group {
    cylinder(0.017, 0.044, 12):turn(-90, 0, 0):move(0, 0, 0.014):paint(ACCENT),
    cylinder(0.019, 0.006, 12):turn(-90, 0, 0):move(0, 0, -0.028):paint(ACCENT),
    disc(0.014, 0.002, 12):move(0, 0, -0.034):paint(glowing(BEAM_COLOURS[i], lighter(BEAM_COLOURS[i], 0.4))),
    cylinder(0.004, 0.044, 8):turn(0, 0, 90):move(0.022, 0, 0):paint(ny.CAST_IRON),
  }
  node(turret.head):place(pivot):dress(lamp):collide({ 0.032, 0.034, 0.05 }, { 0, -0.002, -0.008 })
    :animate { turn = { TILT_SPAN, 0, 0 }, time = 1, loop = "loop/turn" }
  -- The switch on the lamp's outer side, toward its view.
  local side = i == 1 and -1 or 1
  button(turret.button, { at = pivot:move(side * 0.0175, 0, -0.016):turn(0, -side * 90, 0), radius = 0.009, on = turret.head,
                          sign = symbol("sun", 0.011) })
  -- Beam 1 leaves along its object's up, beam 2 along its right.
  local beamAt = i == 1 and pivot:turn(-90, 0, 0) or pivot:turn(0, 90, 0)
  local beam = node(turret.head):child("beam" .. i):place(beamAt)
  script["beamLight" .. i] = beam:add("LineRenderer", { useWorldSpace = true, width = 0.005,
                                                        startColor = rgba(BEAM_COLOURS[i]), endColor = rgba(BEAM_COLOURS[i]) })
  script["laser" .. i .. "Particle"] = effect("twinkle", { name = "beamEnd" .. i, size = 0.03, playing = true,
                                                          colors = { BEAM_COLOURS[i] } })
  local middle = lerp(foot.position, BALL.position, 0.4)
  view(turret.area, turret.camera, { at = at(middle.x, ROOF + 0.08, middle.z, turret.yaw), size = { 0.26, 0.26 }, pitch = 30,
                                     areaAt = foot:move(0, 0.05, 0), area = { 0.1, 0.1, 0.1 } })
end
