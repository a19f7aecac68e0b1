-- The lighthouse above its first storey: four bolts, the laser chamber, and the lantern.
local egypt = require "kit.themes.egypt"
local plan = require "plan"
local STONE, PALE, CLAY, SHADE = egypt.STONE, egypt.PALE, egypt.CLAY, egypt.SHADE
local TURQUOISE, LAPIS, GOLD = egypt.TURQUOISE, egypt.LAPIS, egypt.GOLD

local CHAMBER_HEIGHT, CHAMBER_WIDTH = 0.23, 0.3
local floor = plan.stage.at:move(0, plan.stage.size[2] + 0.05, 0)
local ceiling = floor:move(0, CHAMBER_HEIGHT, 0)

-- A cube on each side props up the chamber's screen. They are pushed out from under it.
for i, side in ipairs { "south", "east", "north", "west" } do
  local face = board { at = plan.stage[side]:move(0, 0.095, 0), size = { 0.2, 0.07 }, paint = LAPIS, depth = 0.004 }
  local cube = plate(0.044, 0.044, 0.03):paint(ACCENT) + symbol("triangle", 0.028):move(0, 0, -0.03):paint(ACCENT_MARK)
  local start = face:move(-0.062, 0, 0)
  slider("cubo_" .. i, { at = start, travel = { 0.124, 0 }, shape = cube, loop = "loop/slideStone" }):sound("Play", "mech/latch")
  scenery { symbol("triangle", 0.046):move(0.124, 0.002, -0.001):paint(PALE):at(start),
            block(0.014, 0.074, 0.014):move(0, 0.0225, -0.003):paint(GOLD):at(start),
            symbol("chevron", 0.02):turn(0, 0, -90):row(3, 0.022, 0, 0):paint(LAPIS):at(face:move(0.02, 0.066, 0.004)) }
  -- The last cube sends the camera straight to the chamber's front; from the back, that must lead past the tower.
  view("cuboZoom_" .. i, "camCubo_" .. i, { at = face:move(0, 0.05, 0), size = { 0.27, 0.26 }, yaw = side == "north" and 38 or 0,
                                            areaAt = face:move(0, 0.01, 0), area = { 0.26, 0.16, 0.075 } })
end

-- It sits on y = 0, about one unit high.
local function jackal(paint, trim)
  return group {
    group { lathe({ { 0.2, 0 }, { 0.24, 0.12 }, { 0.15, 0.45 }, { 0.1, 0.68 } }, 8):scale(0.85, 1, 1.1),
            rod({ 0.08, 0, -0.24 }, { 0.07, 0.45, -0.1 }, 0.048):mirrored(), sphere(0.145, 8):move(0, 0.72, -0.03),
            cone(0.085, 0.26, 6, 0.035):turn(-96, 0, 0):move(0, 0.7, -0.1), cone(0.07, 0.3, 4):turn(0, 0, -9):move(0.07, 0.79, 0):mirrored() }:paint(paint),
    group { torus(0.125, 0.035, 8, 4):move(0, 0.55, 0), sphere(0.03, 4):move(0.075, 0.77, -0.14):mirrored() }:paint(trim),
  }
end

-- Turning the red jackal turns the four black ones with it. A gold line runs from each jackal's seat toward the
-- diamond: turned round to look along them, the jackals bring up a lever, and their gaze opens the casket.
do
  local half = CHAMBER_WIDTH / 2
  local screen = group {
    box(CHAMBER_WIDTH, CHAMBER_HEIGHT, 0.006, 0):move(0, 0, 0.003):paint(TURQUOISE),
    border(rectangle(0.21, CHAMBER_HEIGHT - 0.05), 0.005, 0.002):paint(GOLD), symbol("eye", 0.12):move(0, 0.02, 0):paint(PALE),
    symbol("triangle", 0.022):row(4, 0.036, 0, 0):move(0, -0.058, 0):paint(GOLD) }:move(0, CHAMBER_HEIGHT / 2, -half)
  door("cuboDoor", { at = floor, shape = screen:radial(4), move = { 0, -CHAMBER_HEIGHT - 0.008, 0 }, time = 2.2 })
  scenery { egypt.column(CHAMBER_HEIGHT, 0.015):row(2, 0.322, 0, 0):row(2, 0, 0, 0.322):at(floor),
            slab(rectangle(0.28, 0.28), 0.002):paint(CLAY):at(floor), block(0.35, 0.02, 0.35):paint(STONE):at(ceiling),
            egypt.cornice(0.35, 0.35):at(ceiling:move(0, 0.02, 0)) }

  local casket, gem = floor:move(0, 0, 0.03), floor:move(0, 0.165, 0.03)
  local badge = symbol("cat", 0.04):move(0, 0.062, -0.0485):paint(GOLD)
  local walls = lathe({ { 0.052, 0 }, { 0.052, 0.125 }, { 0.048, 0.125 }, { 0.048, 0 } }, 8, { closed = true, crease = 30 })
  door("downers", { at = casket, move = { 0, -0.126, 0 }, time = 1.6, shape = {
    walls:paint(LAPIS), badge:radial(4), torus(0.051, 0.004, 8, 4):row(2, 0, 0.1, 0):move(0, 0.062, 0):paint(GOLD) } })
  scenery { cushion(0.066, TURQUOISE):at(casket), lathe({ { 0.056, 0 }, { 0.056, 0.005 }, { 0.012, 0.014 } }, 8):paint(GOLD):at(casket:move(0, 0.125, 0)),
            cylinder(0.003, 0.105, 6):paint(GOLD):at(casket:move(0, 0.125, 0)) }
  cat("alien_8", { at = casket:move(0, 0.012, 0), coat = "ginger" })
  node "diamondColor":place(gem):animate { time = 1.6, sound = "mech/glow", turn = { 0, 360, 0 }, ease = ease.smooth }
    :dress(lathe({ { 0, -0.026 }, { 0.026, 0.006 }, { 0.015, 0.02 } }, 6, { crease = 10 }):paint(glowing(0x7FB6C8, 0x58E8FF)))

  -- A gold line toward the casket, from `from` to `to` out from a seat at `place` on the floor, `height` up.
  local below = vec(0, 0, 0.03)
  local function gaze(place, from, to, height)
    local way = (below - place):unit()
    local lift = vec(0, height + 0.0006, 0)
    scenery(beam(place + way * from + lift, place + way * to + lift, 0.007, 0.0012, 0):paint(GOLD):at(floor))
  end

  -- A jackal faces along its frame's -z: from this frame, half a turn brings it round to the diamond.
  local function awayFromGem(seat) return lookingAt(seat, vec(gem.position.x, seat.y, gem.position.z)) end

  plan.script.lasers = {}
  for i, place in ipairs { vec(-0.108, 0, -0.025), vec(-0.085, 0, 0.105), vec(0.085, 0, 0.105), vec(0.108, 0, -0.025) } do
    local height = place.z > 0 and 0.075 or 0.05
    local seat = floor:point(place + vec(0, height, 0))
    local aimed = awayFromGem(seat)
    scenery(tiers({ { 0, 0.042 }, { height - 0.006, 0.03 }, { height, 0.04 } }, 0.004):paint(PALE):at(floor:move(place)))
    gaze(place, 0.014, 0.037, height)
    node("statua_" .. i):place(aimed):dress(jackal(0x3A3448, GOLD):scale(0.062)):animate { turn = { 0, -180, 0 } }
    local eyes = aimed:move(0, 0.047, 0.01)
    node("empL" .. i):place(aimed:move(0, 0.047, -0.01))
    local beam = ornament("Beam Geometry", ORIGIN, rod(eyes.position, gem.position, 0.0022):paint(glowing(0xBFF8FF, 0x58E8FF)))
    beam.active, beam.unshaded = false, true
    plan.script.lasers[i] = beam
  end

  local spot = vec(-0.066, 0, -0.102)
  local turntable = floor:move(spot + vec(0, 0.002, 0))
  scenery(cylinder(0.037, 0.004, 20):paint(GOLD):at(turntable))
  gaze(spot, 0.041, (below - spot):length() - 0.072, 0.0016)
  local arrows = symbol("chevron", 0.013):turn(0, 0, -90):move(0, 0.012, -0.0325):radial(8):paint(ACCENT_MARK)
  node "dogRotator":place(awayFromGem(turntable.position)):dress { cylinder(0.033, 0.022, 16):paint(ACCENT), arrows, jackal(ACCENT, GOLD):scale(0.062):move(0, 0.022, 0) }
    :collide(0.004):animate { turn = { 0, -180, 0 }, time = 2, loop = "loop/slideStone", sound = "mech/latch" }

  local hatch, rise = floor:move(0.072, 0.002, -0.1), 0.078
  scenery((decal(rectangle(0.084, 0.044)):paint(RECESS) + border(rectangle(0.084, 0.044), 0.005, 0.004):paint(GOLD)):turn(90, 0, 0):at(hatch))
  door("hideDoor", { at = hatch:move(0, 0.0015, 0), shape = block(0.084, 0.003, 0.044, 0):paint(TURQUOISE), move = { 0, -0.004, 0.044 }, time = 0.4, sound = "mech/slide" })
  local desk = hatch:move(0, -rise, 0.008)
  door("upperLever", { at = desk, move = { 0, rise, 0 }, time = 1.4, sound = "mech/rise", shape = {
    extrude(archway(0.08, 0.066), 0.012):move(0, 0, 0.012):paint(LAPIS), turnArrow(0.03, 60, 145):move(0, 0.026, 0):paint(PALE) } })
  lever("leverPlaced", { at = desk:move(0, 0.018, 0):turn(0, 0, -58), length = 0.042, turn = { 0, 0, 116 }, on = "upperLever", sound = "mech/zap" })
    :collide({ 0.045, 0.045, 0.03 }, { 0, 0.036, -0.01 })

  view("cuboZoom_5", "camCubo_5", { at = floor:move(0, 0.075, -0.02), size = { 0.3, 0.27 }, pitch = 22, yaw = -10,
                                    areaAt = floor:move(0, CHAMBER_HEIGHT / 2, 0), area = { 0.284, CHAMBER_HEIGHT - 0.01, 0.284 } })
end

-- The lantern rises out of its drum, with a cat in the niche at its front and another behind the bolt at its back.
do
  local foot, height, rise = ceiling:move(0, 0.07, 0), 0.2, 0.185
  local drum = lathe({ { 0.152, 0 }, { 0.152, 0.02 }, { 0.142, 0.026 }, { 0.142, height - 0.03 }, { 0.16, height - 0.01 }, { 0.16, height } }, 8, { crease = 20 })
  local slit = decal(archway(0.03, 0.075)):paint(RECESS) + border(archway(0.03, 0.075), 0.006, 0.004):paint(PALE)
  scenery(group { drum:paint(0xF3D49A), slit:move(0, 0.05, -0.1312):turn(0, 45, 0):radial(4),
                  symbol("anchor", 0.066, 0.003):move(0, 0.09, -0.1312):radial(4):paint(LAPIS),
                  cylinder(0.146, 0.012, 8, 0):move(0, height - 0.048, 0):paint(TURQUOISE) }:at(foot))

  local base = foot:move(0, height - rise, 0)
  local shrine = building { at = base, size = { 0.17, rise, 0.18 } }
  local width, opening = 0.11, 0.135
  local front, back = shrine.south:move(0, 0.012, 0), shrine.north:move(0, 0.012, 0)
  local function room(sill, depth) return hollow(rectangle(width, opening), depth, SHADE):at(sill:move(0, opening / 2, 0)) end
  local function trim(sill)
    return group { border(rectangle(width, opening), 0.009, 0.004):move(0, opening / 2, 0):paint(GOLD),
                   egypt.frieze(0.15, 0.012):move(0, opening + 0.02, 0) }:at(sill)
  end
  node "topRiser":place(base):animate { move = { 0, rise, 0 }, time = 2.6, ease = ease.smooth, sound = "mech/rise" }
  node "topRotator":place(base):animate():collide({ 0.17, rise, 0.18 }, { 0, rise / 2, 0 }):hold {
    block(0.17, rise, 0.18):paint(PALE):at(base):cut(room(front, 0.07) + room(back, 0.095)), trim(front), trim(back),
    each({ shrine.east, shrine.west }, function(wall) return symbol("sun", 0.1, 0.003):paint(TURQUOISE):at(wall:move(0, 0.09, 0)) end) }

  local roof = base:move(0, rise, 0)
  node "bakljaBake":place(roof):dress {
    lathe({ { 0.135, 0 }, { 0.14, 0.012 }, { 0.1, 0.022 } }, 8, { crease = 20 }):paint(TURQUOISE),
    cylinder(0.006, 0.11, 8, 0):at(around(0.078, 30, 0.018)):radial(6):paint(PALE), egypt.brazier(0.032):scale(1.5):move(0, 0.02, 0),
    lathe({ { 0.1, 0.125 }, { 0.104, 0.135 }, { 0.07, 0.17 }, { 0.02, 0.2 }, { 0, 0.25 } }, 12):paint(GOLD) }
  effect("flame", { on = "bakljaBake", at = roof:move(0, 0.075, 0), size = 0.055, playing = true })

  cat("alien_10", { at = front:move(0, 0, 0.034), coat = "cream" })
  cat("alien_9", { at = back:move(0, 0, 0.06), coat = "brown" })
  local face = back:move(0, opening / 2, 0.018)
  door("slideDoorTops", { at = face, move = { 0, -opening - 0.002, 0 },
                          shape = { box(width, opening, 0.006, 0):move(0, 0, 0.003):paint(LAPIS), goalMark(0.013):move(0, -0.04, 0) } })
  slider("topCat", { at = face:move(0, 0.04, 0), travel = { 0, -0.08 }, on = "slideDoorTops", shape = knob(0.016, symbol("cat", 0.02)) })
  for number, sill in pairs { [9] = front, [10] = back } do
    view("cat" .. number .. "Zoom", "camCat" .. number, { at = sill:move(0, opening / 2 + 0.01, 0), size = { 0.22, 0.24 }, pitch = 8, area = { 0.15, 0.165, 0.02 } })
  end
end

-- The ship's anchor is the weight that hoists the lantern: hung on the chain, it runs down its slot.
do
  local wall, drop = plan.tower.south, 0.085
  local face = board { at = wall:move(0.02, 0.235, 0), size = { 0.12, 0.22 }, paint = LAPIS }
  local hook = face:move(0, 0.09, 0)
  local function link(i) return torus(0.006, 0.0018, 6, 4):scale(1, 1, 1.4):turn(90, i % 2 * 80, 0):move(0, i * 0.012, -0.006) end
  scenery { grooves({ { { 0, 0 }, { 0, -0.17 } } }, 0.007):at(hook), group(times(8, link)):paint(GOLD):at(hook),
            symbol("chevron", 0.018):turn(0, 0, 180):row(2, 0, 0.016, 0):row(2, 0.066, 0, 0):move(0, -0.07, 0):paint(TURQUOISE):at(face) }
  node "panelDoorAnchro":place(hook):animate():dress {
    decal(circle(0.047, 24), 0.002):move(0, -0.04, 0):paint(PALE), symbol("anchor", 0.078):move(0, -0.036, -0.002):paint(RECESS) }
  touch("placeAnchroHere", hook:move(0, -0.04, 0), { 0.11, 0.11, 0.02 })
  node "anchorPlaced":place(hook:move(0, 0, -0.05)):dress(plan.ANCHOR):animate { time = 1.7, sound = "mech/doorMetal", pose = function(t)
    return at(0, -drop * ease.bounce(clamp((t - 0.4) / 0.6, 0, 1)), 0.04 * ease.smooth(math.min(t / 0.3, 1)))
  end }

  local picture = group { decal(trapezium(0.06, 0.044, 0.06)):paint(CLAY), decal(trapezium(0.038, 0.03, 0.034)):move(0, 0.063, 0):paint(CLAY),
                          symbol("arrow", 0.028):move(0, 0.116, 0):paint(LAPIS), symbol("cat", 0.036):move(0, 0.152, 0):paint(RECESS) }
  scenery(picture:at(wall:move(-0.105, 0.15, 0)))
  view("panelZoom", "camPanel", { at = wall:move(-0.025, 0.25, 0), size = { 0.27, 0.3 }, pitch = 12, yaw = 6,
                                  areaAt = face:move(-0.03, 0.02, 0), area = { 0.2, 0.22, 0.04 } })
end

postcard("post_egypt9", { at = at(ceiling:point(0.135, 0.07, 0.135), -135):turn(14, 0, 0),
                          view = { "cat13Zoom", "camCat13", at = at(ceiling:point(0.135, 0.055, 0.135), -135), area = { 0.14, 0.14, 0.08 } } })
