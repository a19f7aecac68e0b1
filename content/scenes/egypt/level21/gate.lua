-- Turn the rings over the gate until they make an eye, and give it the sun sphere for a pupil. The sphere's
-- quarters slide out along the arrows of its cross and bare a button, which raises the stairs.
local egypt = require "kit.themes.egypt"
local temple = require "temple"
local STONE, PALE, TURQUOISE, LAPIS, GOLD = egypt.STONE, egypt.PALE, egypt.TURQUOISE, egypt.LAPIS, egypt.GOLD

local wall = temple.gate.south
local centre = wall:move(0, 0.505, 0)

do
  local function line(points, width) return painted(smoothed(points, 3), width or 0.011) end
  local eye = group {
    line { { -0.128, -0.006 }, { -0.06, 0.03 }, { 0, 0.046 }, { 0.06, 0.03 }, { 0.128, 0.004 } },
    line { { -0.128, -0.006 }, { -0.06, -0.026 }, { 0, -0.044 }, { 0.05, -0.03 }, { 0.1, 0.012 } },
    line({ { -0.112, 0.052 }, { -0.05, 0.084 }, { 0.02, 0.092 }, { 0.112, 0.058 } }, 0.014),
    line({ { -0.026, -0.04 }, { -0.034, -0.08 }, { -0.034, -0.122 } }, 0.017),
    line { { -0.016, -0.044 }, { 0.025, -0.085 }, { 0.075, -0.098 }, { 0.098, -0.07 }, { 0.078, -0.052 }, { 0.062, -0.068 } } }
  local function within(radius) return cylinder(radius, 0.1, 32, 0):move(0, -0.05, 0):turn(90, 0, 0) end
  local surround = ring(0.109, 0.134, 0.01, 32):paint(LAPIS) + eye:cut(within(0.111)):move(0, 0, -0.01):paint(ACCENT_MARK)
  local sample = eye:scale(0.22, 0.22, 1):paint(LAPIS) + decal(circle(0.007)):paint(RECESS)
  scenery(group { surround, ring(0.134, 0.142, 0.014, 32):paint(GOLD), decal(circle(0.11, 32)):paint(RECESS), ring(0.029, 0.033, 0.011):paint(GOLD),
                  sample:row(2, 0.25, 0, 0):move(0, -0.14, 0) }:at(centre))
  pictureRings("rotatorsSphere_List", { at = centre, radii = { 0.108, 0.083, 0.058, 0.033 }, picture = eye:paint(ACCENT_MARK), speed = 1,
                                        askew = { 50, -55, 20 } })
  touch("placeSphere", centre:move(0, 0, -0.012), { 0.066, 0.066, 0.02 })
  node "placeSphere":sound("Usable", "mech/chime")
  view("cat13Zoom", "camCat13", { at = centre, size = { 0.31, 0.32 }, pitch = 5, area = { 0.3, 0.29, 0.08 } })
  view("cat14Zoom", "camCat14", { at = centre, size = { 0.28, 0.28 }, pitch = 5, area = { 0.3, 0.29, 0.14 } })
end

do
  local RADIUS, TRAVEL, APPROACH = 0.031, 0.058, 0.06
  local orb = centre:move(0, 0, -0.018 - APPROACH)
  node "placedSphere":place(orb):animate { move = { 0, 0, APPROACH }, time = 0.6, ease = ease.smooth, sound = "mech/latch" }

  local arm = extrude(rectangle(0.056, 0.1, 0.014), 0.003):move(0, 0.05, 0):paint(LAPIS) + grooves({ { { 0, 0.03 }, { 0, 0.088 } } }, 0.009):move(0, 0, -0.003)
    + symbol("arrow", 0.026):move(0, 0.062, -0.0035):paint(PALE)
  local rails = node "openSphere":place(orb:move(0, 0, 0.004)):dress { arm:rosette(4), disc(0.034, 0.006):paint(GOLD) }
  rails.scale = 0.25
  rails:animate { scale = 1, time = 0.7, ease = ease.overshoot, sound = "mech/whoosh" }

  local wedge = extrude({ { 0, 0.004 }, { 0.05, 0.054 }, { -0.05, 0.054 } }, 0.1):move(0, 0, 0.05):paint(GOLD)
  local quarter = dome(RADIUS, 16):turn(-90, 0, 0):paint(gloss(ACCENT)):clip(wedge)
    + symbol("chevron", 0.014):turn(36, 0, 0):move(0, 0.0185, -0.0248):paint(ACCENT_MARK)
  for i, piece in ipairs(nodes "slidersSphere_List") do
    local frame = orb:turn(0, 0, 90 * i)
    piece:place(frame):dress(quarter):animate { move = { 0, TRAVEL, 0 }, time = 0.5, loop = "loop/slideMetal", sound = "mech/latch" }
    node("sphereClickers" .. i):place(frame):collideConvex(extrude({ { 0, 0 }, { 0.042, 0.042 }, { -0.042, 0.042 } }, RADIUS))
  end

  node "empBHolder":place(orb:move(0, 0, 0.022)):animate { move = { 0, 0, -0.024 }, time = 0.5, ease = ease.overshoot, sound = "mech/chime" }
  local steps = decal({ { -0.012, -0.01 }, { 0.012, -0.01 }, { 0.012, 0.011 }, { 0.004, 0.011 }, { 0.004, 0.004 }, { -0.004, 0.004 },
                        { -0.004, -0.003 }, { -0.012, -0.003 } })
  node "buttonStair":place(orb:move(0, 0, 0.022)):dress(knob(0.022, steps)):collide(0.003)
    :animate { move = { 0, 0, 0.012 }, time = 0.3, ease = ease.smooth, sound = "mech/button" }
end

-- Four steps lie flush with the court. The fifth is the floor of the doorway, and brings a cat up with it.
do
  local STEP, TREAD = 0.03, 0.055
  local sill = wall:move(0, 5 * STEP, 0)
  egypt.niche(temple.gate, sill, 0.14, 0.16, 0.12)
  local function raise(i, frame, shape, height)
    local function inTurn(t) return ease.smooth(clamp(t * 2 - (i - 1) / 4, 0, 1)) end
    door("stairRisers_" .. i, { at = frame, shape = shape, move = { 0, height, 0 }, time = 2.8, ease = inTurn, sound = i == 1 and "mech/rise" or "mech/slide" })
  end
  for i = 1, 4 do
    local height = i * STEP
    local carpet = block(0.07, height + 0.001, TREAD + 0.001, 0):paint(function(_, normal) return darker(TURQUOISE, 0.3 - 0.3 * normal.y) end)
    raise(i, wall:move(0, -height - 0.012, -0.012 - (4.5 - i) * TREAD),
          block(0.17, height + 0.018, TREAD - 0.001, 0):paint(function(_, normal) return mix(STONE, PALE, normal.y) end) + carpet:move(0, 0.018, 0), height - 0.006)
  end
  local DEPTH = 0.14
  raise(5, sill:move(0, -DEPTH, 0.06), cylinder(0.046, 0.006):paint(GOLD) + cushion(0.07, LAPIS):move(0, 0.005, 0), DEPTH)
  cat("alien_6", { at = sill:move(0, 0.016 - DEPTH, 0.056), coat = "ginger" })
  scenery { decal(circle(0.045)):turn(90, 0, 0):paint(RECESS):at(sill:move(0, 0, 0.06)), symbol("sun", 0.07):paint(GOLD):at(sill:move(0, 0.105, 0.12)),
            symbol("chevron", 0.036):row(7, 0, 0.034, 0):row(2, 0.27, 0, 0):paint(TURQUOISE):at(wall:move(0, 0.18, 0)),
            egypt.frieze(0.165, 0.02):at(wall:move(0, 0.1, 0)), paving(0.19, 0.19, STONE):at(wall:move(0, 0, -0.335)) }
  view("cat16Zoom", "camCat16", { at = sill:move(0, 0.06, 0), size = { 0.22, 0.26 }, pitch = 10, area = { 0.2, 0.2, 0.08 } })
end
