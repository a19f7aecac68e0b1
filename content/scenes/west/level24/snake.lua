-- The snake table before the office: a runner crosses five boards on a track, two of which are turntables.
-- Each quarter turn of a turntable lines up other stubs of its grooves with those of its neighbours.
local west = require "kit.themes.west"
local PLANK, TIMBER, IRON = west.PLANK, west.TIMBER, west.IRON

local TOP = at(0.1, 0.13, -0.38)
local function dir(degrees) return vec(cos(degrees), 0, sin(degrees)) end
local function onTop(x, z) return TOP:move(x, 0.0035, z) end

-- The table and its board.
scenery(group {
  block(0.48, 0.006, 0.2, 0.002):move(0, -0.006, 0):paint(lighter(PLANK, 0.1)),
  block(0.5, 0.02, 0.22, 0.004):move(0, -0.026, 0):paint(TIMBER),
  block(0.018, 0.104, 0.018, 0.003):move(-0.22, -0.13, -0.08):row(2, 0.44, 0, 0):row(2, 0, 0, 0.16):paint(TIMBER),
}:at(TOP))

-- Turntables turn about the world's up axis; a point's place at rest is where it is at detent 0.
local ROTOR_RADIUS, POINT_RADIUS, JUNCTION = 0.03, 0.022, 0.06
local C1, C2 = vec(-0.08, 0, 0), vec(0.08, 0, 0)
-- The angle of each turntable point at rest, and of each point that meets a turntable, counterclockwise from
-- the right seen from above. A quarter turn adds 90.
local ROTOR_POINTS = { [1] = { [11] = 15, [9] = 60, [13] = 255, [8] = 90, [12] = 225, [10] = 300 },
                       [2] = { [23] = 300, [21] = 15, [22] = 75, [20] = 150 } }
local JUNCTIONS = { [3] = { C1, 150 }, [7] = { C1, 180 }, [4] = { C1, 210 }, [15] = { C1, 345 }, [14] = { C1, 315 },
                    [16] = { C1, 15 }, [19] = { C2, 195 }, [24] = { C2, 300 }, [26] = { C2, 30 }, [25] = { C2, 345 } }
local OTHERS = { [1] = vec(-0.195, 0, 0.05), [2] = vec(-0.165, 0, 0.05), [5] = vec(-0.165, 0, -0.055), [6] = vec(-0.185, 0, -0.012),
                 [18] = vec(-0.004, 0, -0.004), [17] = vec(-0.004, 0, 0.034), [27] = vec(0.168, 0, -0.0155), [28] = vec(0.168, 0, 0.035),
                 [29] = vec(0.15, 0, -0.062), [30] = vec(0.19, 0, -0.062) }

local place = {}
for p, spot in pairs(OTHERS) do place[p] = spot end
for p, junction in pairs(JUNCTIONS) do place[p] = junction[1] + dir(junction[2]) * JUNCTION end
for rotor, points in pairs(ROTOR_POINTS) do
  for p, angle in pairs(points) do place[p] = (rotor == 1 and C1 or C2) + dir(angle) * POINT_RADIUS end
end
for p = 1, 30 do node("empSnakePathos_" .. p):place(onTop(place[p].x, place[p].z)) end

-- The pieces. A resting runner rides on the piece whose origin is nearest, so the fixed boards have theirs
-- under the table top beside their points, and the turntables theirs at their middles.
local HIDDEN_DEPTH = -0.025
node("rotosLivers_1"):place(TOP:move(-0.14, HIDDEN_DEPTH, 0))
node("rotosLivers_2"):place(TOP:move(-0.005, HIDDEN_DEPTH, -0.01))
node("rotosLivers_3"):place(TOP:move(0.13, HIDDEN_DEPTH, -0.012))

local GROOVE = 0.01
local function flat(path) return each(path, function(p) return vec(p.x, p.z, 0) end) end
-- Grooves lie on the table top, drawn as on a wall and laid down.
local function groovesOn(frame, paths) return grooves(each(paths, flat), GROOVE):turn(90, 0, 0):at(frame) end

local FIXED = {
  { 1, 2 }, { 2, 3 }, { 4, 5 }, { 5, 6 }, { 6, 7 }, { 14, 19 }, { 15, 18 }, { 17, 18 }, { 17, 16 },
  { 24, 29 }, { 29, 30 }, { 25, 27 }, { 28, 27 }, { 28, 26 },
}
local paths = each(FIXED, function(pair) return { place[pair[1]], place[pair[2]] } end)
-- Each point that meets a turntable has a stub toward its rim.
for p, junction in pairs(JUNCTIONS) do
  paths[#paths + 1] = { place[p], junction[1] + dir(junction[2]) * (ROTOR_RADIUS + 0.001) }
end
fix(groovesOn(TOP:move(0, 0.0005, 0), paths), trimmings())

local function turntable(name, touch, centre, points, chords)
  local at = TOP:move(centre.x, 0, centre.z)
  local ownPaths = each(chords, function(pair) return { place[pair[1]] - centre, place[pair[2]] - centre } end)
  for p, angle in pairs(points) do ownPaths[#ownPaths + 1] = { place[p] - centre, dir(angle) * (ROTOR_RADIUS - 0.001) } end
  local plateShape = cylinder(ROTOR_RADIUS, 0.005, 24):paint(ACCENT)
  local marks = sphere(0.0035, 6):move(0, 0.005, ROTOR_RADIUS - 0.005):paint(ACCENT_MARK)
  local rotor = node(name):place(at):dress { plateShape, groovesOn(at:move(0, 0.0053, 0), ownPaths):at(at:inverse()), marks }
  rotor:animate { turn = { 0, -360, 0 }, time = 2, loop = "loop/turn" }:sound("Hotspot", "mech/detent")
  node(touch):place(at:move(0, 0.004, 0)):collide({ ROTOR_RADIUS * 2.3, 0.014, ROTOR_RADIUS * 2.3 })
  fix(cylinder(ROTOR_RADIUS + 0.004, 0.0015, 24):paint(IRON):at(at:move(0, -0.0005, 0)))
end
turntable("rotosCubos_1", "downClick", C1, ROTOR_POINTS[1], { { 8, 12 }, { 9, 13 }, { 10, 11 } })
turntable("rotosCubos_2", "topClick", C2, ROTOR_POINTS[2], { { 20, 23 }, { 21, 22 } })

-- The goal, with the kennel of the second cat beside it.
fix(goalMark(0.012):turn(90, 0, 0):at(onTop(place[30].x, place[30].z):move(0, 0.0008, 0)), trimmings())
local runner = node("snakeSlider"):place(onTop(place[1].x, place[1].z))
runner:dress { cylinder(0.011, 0.012, 12):paint(ACCENT), sphere(0.006, 8):move(0, 0.013, 0):paint(ACCENT_MARK) }
  :sound("Animate", "loop/slideWood")
node("sliderClick"):place(onTop(place[1].x, place[1].z)):collide({ 0.032, 0.03, 0.032 }, { 0, 0.012, 0 })

view("cat2Zoom", "camCat2", { at = TOP, size = { 0.42, 0.16 }, pitch = 58, area = { 0.46, 0.1, 0.2 } })

local kennel = TOP:move(0.205, 0, 0.06)
scenery(group { block(0.07, 0.06, 0.06, 0.003):paint(west.WEATHERED):cut(box(0.05, 0.05, 0.05, 0):move(0, 0.028, -0.014)),
                gableRoof(0.08, 0.03, 0.07):move(0, 0.06, 0):paint(west.TIN) }:at(kennel))
cat("alien_2", { at = kennel:move(0, 0.003, 0.004), size = 0.8 })
door("alien2Door", { at = kennel:move(-0.025, 0.003, -0.031), shape = west.boards(0.05, 0.05, { upright = true, course = 0.012 }):move(0.025, 0, 0),
                     turn = { 0, 110, 0 }, sound = "mech/doorWood" }):collide()
view("cat3Zoom", "camCat3", { at = kennel:move(0, 0.035, 0), size = { 0.12, 0.1 }, pitch = 18 })
