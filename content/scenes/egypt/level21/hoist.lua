-- The sanctuary's west wall. A bolt turns a panel round, whose winch hooks a plate and lifts it off a winding
-- track; the slider there opens the cat's door.
local egypt = require "kit.themes.egypt"
local temple = require "temple"
local PALE, CLAY, TURQUOISE, LAPIS, GOLD = egypt.PALE, egypt.CLAY, egypt.TURQUOISE, egypt.LAPIS, egypt.GOLD

local wall = temple.sanctuary.west
local line = wall:move(-0.1, 0, 0)
local DROP, HOOK, STANDOFF = 0.155, 0.34, -0.02
local PLATE = 0.135

do
  local pivot = line:move(0, 0.445, 0)
  -- Where something rests that is to stand at `frame` once the panel has turned.
  local function behind(frame) return pivot:turn(0, 180, 0) * pivot:inverse() * frame end

  scenery((decal(rectangle(0.18, 0.18)):paint(RECESS) + border(rectangle(0.18, 0.18), 0.009, 0.008):paint(GOLD)):at(pivot))
  door("windowsOuter", { at = pivot, shape = box(0.178, 0.178, 0.012):paint(LAPIS), turn = { 0, 180, 0 }, time = 1.8 })
  local face = pivot:move(0, 0, -0.006)
  node "windowsRT":place(face):dress { symbol("snake", 0.05):move(0, 0.048, 0):paint(GOLD), symbol("wave", 0.03):row(4, 0.03, 0, 0):move(0, -0.058, 0):paint(TURQUOISE) }
  slider("leverMover2", { at = face:move(-0.055, -0.006, 0), travel = { 0.11, 0 }, on = "windowsRT",
                          shape = knob(0.019, symbol("arrow", 0.02):turn(0, 0, -90)), radius = 0.019, loop = "loop/slideMetal" })
  view("cat27Zoom", "camCat27", { at = pivot, size = { 0.23, 0.23 }, pitch = 6, area = { 0.2, 0.2, 0.08 } })

  node "realStuff_2":place(behind(face)):dress { plate(0.04, 0.184, 0.026):paint(DARK_WOOD), plate(0.048, 0.012, 0.03):row(2, 0, 0.166, 0):paint(GOLD) }
  local axle = behind(face:move(0, 0, -0.028))
  local wheel = group { ring(0.044, 0.06, 0.012, 18), plate(0.012, 0.14, 0.009):rosette(3), disc(0.018, 0.015, 12) }:paint(ACCENT)
  dial("gearMove", { at = axle, radius = 0.02, speed = -1, on = "realStuff_2", shape = wheel + disc(0.008, 0.019):paint(GOLD) })
    :collide { 0.14, 0.14, 0.03 }:sound("Usable", "mech/latch")
  -- It turns both ways; the painting beside it tells which comes first.
  node "realStuff_1":place(behind(face)):dress((turnArrow(0.078, 93, 140, 0.004) + turnArrow(0.078, 93, 46, 0.004)):turn(0, 0, -90):paint(PALE))
  still "gearMove2"

  local hook = behind(line:move(0, HOOK, STANDOFF))
  node "spaga":place(hook):dress(cylinder(0.003, DROP + 0.02, 6, 0):move(0, 0.008, 0):paint(ROPE)):animate { move = { 0, -DROP, 0 }, loop = "loop/rope" }
  node "empUdica":place(hook)
  local bend = chain({ vec(0, 0.01) }, arc(0.008, 90, 340, 6, { 0, -0.008 }))
  node "stoneDown":place(at(hook.position, 90)):dress((tube(bend, 0.0025):turn(0, 50, 0) + sphere(0.007, 8):move(0, 0.01, 0)):paint(metal(0xD9D4CC)))
  view("cat19Zoom", "camCat19", { at = wall:move(-0.005, 0.28, 0), size = { 0.39, 0.52 }, pitch = 8, areaAt = line:move(0, 0.37, 0), area = { 0.2, 0.35, 0.12 } })
end

do
  local centre = line:move(0, 0.097, 0)
  temple.sanctuary:carve(hollow(rectangle(0.14, 0.125), 0.006, LAPIS):at(centre))
  local face = centre:move(0, 0, 0.006)
  local track = { { -0.046, 0.04 }, { 0.046, 0.04 }, { 0.046, 0 }, { -0.046, 0 }, { -0.046, -0.04 }, { 0.046, -0.04 } }
  markers("empSnake_List", face, track)
  runner("slidersThing_1", { at = face:move(track[1]), radius = 0.015, loop = "loop/slideStone" }):collide(0.006)
  scenery { (grooves { track } + goalMark(0.013):move(track[6])):at(face), block(0.012, 0.33, 0.03, 0.002):row(2, 0.164, 0, 0):paint(PALE):at(line:move(0, 0.02, -0.012)) }

  local eyelet = line:move(0, HOOK - 0.99 * DROP, STANDOFF)
  local middle = eyelet:move(0, -0.02 - PLATE / 2, 0)
  node "plocaGore":place(eyelet):dress(torus(0.009, 0.003, 10):turn(90, 0, 0):move(0, -0.016, 0):paint(GOLD))
    :hold((box(0.152, PLATE, 0.014):paint(CLAY) + border(rectangle(0.124, PLATE - 0.028), 0.004, 0.002):move(0, 0, -0.007):paint(GOLD)):at(middle))
  node "plocaGlow":place(middle:move(0, 0, -0.007)):dress(symbol("snake", 0.075, 0.003):paint(glowing(0x2A7F7C, 0x3CE6D2))):animate { time = 0.5, sound = "mech/glow" }

  local sill = wall:move(0.125, 0.04, 0)
  egypt.niche(temple.sanctuary, sill, 0.11, 0.135, 0.11)
  door("cat8Door", { at = sill:move(0, 0.0675, 0.012), move = { 0, 0.13, 0 }, time = 1.6,
                     shape = plate(0.11, 0.135, 0.005):paint(TURQUOISE) + symbol("paw", 0.05):move(0, 0, -0.005):paint(GOLD) })
  cat("alien_8", { at = sill:move(0, 0, 0.052), coat = "white" })
  scenery(rod(centre:point(0.08, -0.04, -0.002), centre:point(0.16, -0.04, -0.002), 0.004):paint(GOLD))
  view(nil, "camZmijica", { at = wall:move(0.008, 0.11, 0), size = { 0.365, 0.2 }, pitch = 10 })
  temple.wallArea("zmijicaZoom", wall:move(0, 0.098, -0.002), 0.41, 0.19)
end

-- A painting of how it is done, in two pictures, the first above: turned clockwise, the rope comes down to the
-- plate; turned back, it lifts the plate off the track.
do
  local mural = board { at = wall:move(0.11, 0.365, 0), size = { 0.14, 0.26 }, paint = PALE, rim = CLAY, depth = 0.003 }
  local WHEEL = 0.013
  local wheelSign = group { painted(arc(WHEEL, 0, 180, 8), 0.0035), painted(arc(WHEEL, 180, 360, 8), 0.0035),
                        painted({ { 0, -WHEEL }, { 0, WHEEL } }, 0.0025, 0.0014):rosette(3), decal(circle(0.004, 8), 0.0016) }
  local function winch(x, y, from, to) return (wheelSign + turnArrow(0.024, from, to, 0.0035)):move(x, y, 0):paint(LAPIS) end
  local function hanging(x, y)
    return decal(rectangle(0.05, 0.034)):move(x, y, 0):paint(CLAY) + symbol("snake", 0.024):move(x, y, -0.001):paint(TURQUOISE)
  end
  local function rope(x, from, to) return painted({ { x, from }, { x, to } }, 0.0035, 0.0008):paint(CLAY) end
  local path = each({ { -1, 1 }, { 1, 1 }, { 1, 0 }, { -1, 0 }, { -1, -1 }, { 1, -1 } }, function(p) return vec(p[1] * 0.016, p[2] * 0.01) end)
  local track = group { decal(rectangle(0.05, 0.034)):paint(LAPIS), painted(path, 0.004, 0.0018):paint(RECESS),
                        decal(circle(0.0045, 8), 0.0024):move(path[1]):paint(PALE), symbol("paw", 0.009):move(path[6]):move(0, 0, -0.0012):paint(GOLD) }
  local X = -0.02
  scenery(group {
    winch(X, 0.092, 150, 30), rope(X, 0.079, 0.039), hanging(X, 0.022), symbol("arrow", 0.024):turn(0, 0, 180):move(0.037, 0.055, 0):paint(LAPIS),
    painted({ { -0.062, 0 }, { 0.062, 0 } }, 0.003, 0.0008):paint(CLAY),
    winch(X, -0.03, 30, 150), rope(X, -0.043, -0.047), hanging(X, -0.064), track:move(X, -0.105, 0),
    symbol("arrow", 0.024):move(0.037, -0.07, 0):paint(LAPIS) }:at(mural))
  view("cat20Zoom", "camCat20", { at = mural, size = { 0.18, 0.31 }, area = { 0.14, 0.26, 0.03 } })
end
