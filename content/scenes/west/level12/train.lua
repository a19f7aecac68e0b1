-- The locomotive and its tender on the line before the platform: the maze and joystick on its front, the pipes,
-- handle, pulley and crank on its side, and the coal and number drums of the tender.
local plan = require "plan"
local west = require "kit.themes.west"
local ENGINE, BAND, IRON, COAL, TIMBER = plan.ENGINE, plan.BAND, west.IRON, plan.COAL, west.TIMBER
local Z = plan.TRACK_Z
local BOILER_Y, BOILER_R = 0.18, 0.075

-- The line, and the locomotive's frame, wheels, boiler, chimney, dome and cab roof.
do
  trim(west.track(1.36):at(at(0, 0, Z)))
  scenery { block(0.6, 0.04, 0.17, 0.004):move(-0.2, 0.055, Z):paint(IRON),
            block(0.62, 0.012, 0.2, 0.002):move(-0.2, 0.095, Z):paint(darker(ENGINE, 0.1)) }
  for i, x in ipairs { -0.36, -0.23, -0.1 } do
    local wheel = cylinder(0.052, 0.012, 16):turn(90, 0, 0):paint(metal(0xB33A2A))
      + cylinder(0.014, 0.016, 8):turn(90, 0, 0):paint(BRASS)
    for side = -1, 1, 2 do scenery(wheel:at(at(x, 0.085, Z + side * 0.094):turn(0, side > 0 and 180 or 0, 0))) end
  end
  scenery(rod({ -0.36, 0.07, Z - 0.104 }, { -0.1, 0.07, Z - 0.104 }, 0.006, 6):paint(metal(0xD9D4CC)))
  local boiler = cylinder(BOILER_R, 0.44, 20, 0.004):turn(0, 0, -90):move(-0.5, BOILER_Y, Z)
  scenery { boiler:paint(gloss(ENGINE)),
            cone(0.032, 0.1, 12, 0.022):move(-0.44, BOILER_Y + 0.065, Z):paint(IRON),
            cylinder(0.04, 0.02, 12):move(-0.44, BOILER_Y + 0.16, Z):paint(IRON),
            dome(0.034, 12):move(-0.24, BOILER_Y + 0.07, Z):paint(BRASS) }
  scenery(group(times(3, function(i) return cylinder(BOILER_R + 0.0035, 0.012, 20, 0):turn(0, 0, -90):move(-0.45 + 0.13 * i, BOILER_Y, Z) end)):paint(BRASS))
  -- The cab: posts and a roof, open at the back.
  local cab = at(0.03, 0.1, Z)
  scenery { block(0.2, 0.3, 0.012, 0.002):at(cab:move(0, 0, 0.094)):paint(BAND),
            block(0.012, 0.3, 0.2, 0.002):at(cab:move(-0.094, 0, 0)):paint(BAND),
            block(0.2, 0.1, 0.012, 0.002):at(cab:move(0, 0, -0.094)):paint(BAND),
            block(0.05, 0.2, 0.012, 0.002):at(cab:move(-0.075, 0.1, -0.094)):paint(BAND),
            block(0.05, 0.2, 0.012, 0.002):at(cab:move(0.075, 0.1, -0.094)):paint(BAND),
            block(0.23, 0.016, 0.24, 0.004):at(cab:move(0, 0.3, 0)):paint(IRON),
            block(0.18, 0.01, 0.18, 0.002):at(cab:move(0, 0.0, 0)):paint(TIMBER) }
  scenery(block(0.12, 0.1, 0.07, 0.004):paint(west.TIMBER):at(cab:move(0, 0.004, -0.05)))
  cat("alien_9", { at = cab:move(0.0, 0.104, -0.05), coat = "cream" })
end

-- The front: a maze on a board, steered by a joystick under it, both behind a hatch that the headlamp's ring
-- opens; the goal, the top right, leads into the cubby beside them.
local FRONT = at(-0.535, 0, Z, 90)
local MAZE = {
  { -1, 2 }, { 0, 0 }, { 0, 2 }, { 0, 3 }, { -1, 4 }, { 1, 4 }, { 2, 3 }, { 2, 2 }, { 2, 0 },
  { 4, 0 }, { 4, 2 }, { 4, 4 }, { 6, 4 }, { 6, 2 }, { 5, 2 }, { 6, 6 },
}
-- The grid positions above are listed by point number: 1 is { 0, 0 }, 2 { 0, 2 }, and so on.
local POINTS = { { 0, 0 }, { 0, 2 }, { -1, 2 }, { -1, 4 }, { 1, 4 }, { 0, 3 }, { 2, 3 }, { 2, 2 }, { 2, 0 },
                 { 4, 0 }, { 4, 2 }, { 4, 4 }, { 6, 4 }, { 6, 2 }, { 5, 2 }, { 6, 6 } }
local LINKS = { { 1, 2 }, { 2, 6 }, { 2, 3 }, { 3, 4 }, { 4, 5 }, { 2, 8 }, { 8, 9 }, { 7, 8 }, { 11, 8 }, { 10, 11 },
                { 12, 11 }, { 11, 15 }, { 12, 13 }, { 14, 13 }, { 16, 13 } }
local STEP = 0.02
local function mazePoint(p) return vec(-0.04 + (p[1] - 2.5) * STEP, 0.215 + (p[2] - 3) * STEP, -0.006) end
do
  local plateShape = group {
    box(0.27, 0.29, 0.02, 0.004):move(0, 0.175, 0.01):paint(ENGINE),
    border(rectangle(0.27, 0.29), 0.008, 0.008):move(0, 0.175, 0):paint(BRASS),
    plate(0.16, 0.145, 0.004, 0.006):move(-0.04, 0.215, 0):paint(0xE8D8B0),
  }
  scenery(plateShape:at(FRONT))
  local paths = each(LINKS, function(link) return { mazePoint(POINTS[link[1]]), mazePoint(POINTS[link[2]]) } end)
  fix(grooves(paths, 0.009, BRASS):move(0, 0, -0.004):at(FRONT), trimmings())
  fix(goalMark(0.008):move(mazePoint(POINTS[16]) + vec(0, 0, -0.0035)):at(FRONT), trimmings())
  markers("empLabSnake_List", each(POINTS, function(p) return FRONT:move(mazePoint(p)) end))
  node("snakeSlider"):place(FRONT:move(mazePoint(POINTS[1]) + vec(0, 0, -0.006)))
    :dress(group { cylinder(0.006, 0.008, 10):turn(-90, 0, 0):paint(IRON), cylinder(0.0065, 0.003, 10):turn(-90, 0, 0):move(0, 0, -0.008):paint(ACCENT_MARK) })

  -- The joystick: a knob that rides from its centre to four ends, up, down and either way along the line.
  local centre = FRONT:move(-0.04, 0.095, -0.012)
  local REACH = 0.028
  local ends = { { 0, REACH }, { -REACH, 0 }, { 0, 0 }, { REACH, 0 }, { 0, -REACH } }
  markers("empSnakeMoverPos_List", each(ends, function(e) return centre:move(e[1], e[2], 0) end))
  fix(grooves({ { vec(-REACH, 0), vec(REACH, 0) }, { vec(0, -REACH), vec(0, REACH) } }, 0.012):at(centre:move(0, 0, 0.004)), trimmings())
  for _, e in ipairs { { 0, 1, 90 }, { -1, 0, 180 }, { 1, 0, 0 }, { 0, -1, -90 } } do
    fix(symbol("chevron", 0.012):turn(0, 0, e[3] - 90):paint(BRASS):move(e[1] * (REACH + 0.013), e[2] * (REACH + 0.013), -0.001):at(centre:move(0, 0, 0.004)), trimmings())
  end
  node("sliderSnakePump"):place(centre:turn(-90, 0, 0))
    :dress(group { knob(0.013):turn(90, 0, 0), rod({ 0, 0, 0 }, { 0, -0.01, 0 }, 0.004, 6):paint(IRON) }):collide(0.004)
    :sound("Animate", "loop/slideMetal")

  -- The cubby of the cat, with its little door.
  local cubby = FRONT:move(0.085, 0.05, 0)
  scenery { block(0.08, 0.006, 0.06, 0.001):at(cubby:move(0, 0, -0.03)):paint(TIMBER),
            block(0.006, 0.14, 0.06, 0.001):at(cubby:move(-0.043, 0, -0.03)):paint(ENGINE),
            block(0.006, 0.14, 0.06, 0.001):at(cubby:move(0.043, 0, -0.03)):paint(ENGINE),
            block(0.092, 0.006, 0.06, 0.001):at(cubby:move(0, 0.14, -0.03)):paint(ENGINE),
            block(0.08, 0.14, 0.004, 0):at(cubby:move(0, 0, -0.002)):paint(west.SHADE) }
  cat("alien_8", { at = cubby:move(0, 0.006, -0.03), coat = "grey", size = 0.9 })
  door("trainLab", { at = cubby:move(0.04, 0, -0.062), turn = { 0, -105, 0 }, time = 1, sound = "mech/doorMetal", shape = group {
    box(0.078, 0.136, 0.006, 0.002):move(-0.039, 0.07, 0):paint(metal(0x6A6E70)),
    times(4, function(i) return box(0.004, 0.12, 0.004, 0):move(-0.072 + 0.016 * i, 0.07, -0.004):paint(IRON) end),
    goalMark(0.01):move(-0.039, 0.07, -0.004) } })

  -- The hatch over maze and joystick, a lid whose rim closes on the plate, and the boss that takes every touch
  -- meant for the knob, from the front and the sides, until it opens.
  door("openTrainFront", { at = FRONT:move(-0.115, 0.045, -0.016), turn = { 0, 110, 0 }, time = 1.2, sound = "mech/doorMetal",
                           shape = group { box(0.15, 0.25, 0.008, 0.003):move(0.075, 0.125, 0):paint(metal(0x5E6A6C)),
                                           border(rectangle(0.15, 0.25), 0.005, 0.012):move(0.075, 0.125, 0.016):paint(metal(0x5E6A6C)),
                                           box(0.13, 0.006, 0.004, 0):row(5, 0, 0.05, 0):move(0.075, 0.125, -0.005):paint(BRASS) } })
  node("Sphere"):place(centre:move(0, 0, -0.03)):dress(dome(0.026, 12):turn(-90, 0, 0):paint(metal(0x5E6A6C)))
    :collide({ 0.062, 0.062, 0.084 }, { 0, 0, 0.012 })
    :animate { shift = { 0, -0.085, 0 }, time = 0.8, ease = ease.smooth }
  -- The headlamp's ring opens the hatch once turned a whole round clockwise, as the arrow bent about it says.
  scenery { cylinder(0.04, 0.03, 16):turn(-90, 0, 0):paint(IRON):at(FRONT:move(-0.04, 0.34, 0)) }
  dial("rotatorTrain", { at = FRONT:move(-0.04, 0.34, -0.03), speed = -1, radius = 0.034, time = 2,
    shape = extrude(gearOutline(0.034, 12, 0.034 * 0.08), 0.012, 0.0015):paint(ACCENT)
      + turnArrow(0.019, 200, -100, 0.005):move(0, 0, -0.012):paint(ACCENT_MARK) })
  view("trainFrontZoom", "camTrainFront", { at = FRONT:move(0, 0.2, -0.02), size = { 0.3, 0.34 }, pitch = 6, yaw = 0, areaAt = FRONT:move(0, 0.18, -0.04), area = { 0.28, 0.3, 0.05 } })
end

-- The side: two pipes slide apart for the pipe; once it drops in, the pump handle opens the tank's door a little
-- at each stroke. Behind it a slider runs the pulley to raise the clutch, and the crank then lifts the cab's shutter.
local SIDE = at(0, 0, Z - 0.105)
do
  -- The tank, with a recess behind its door.
  local recess = box(0.296, 0.14, 0.04, 0):move(0, 0.07, 0):at(SIDE:move(-0.265, 0.126, -0.005)):paint(west.SHADE)
  scenery { block(0.36, 0.19, 0.04, 0.004):at(SIDE:move(-0.26, 0.1, 0.02)):paint(gloss(ENGINE)):cut(recess),
            border(rectangle(0.3, 0.145), 0.006, 0.006):at(SIDE:move(-0.265, 0.2, -0.0)):paint(BRASS) }
  -- The tank's door, hinged at the top, swings up and out.
  door("locoOpener", { at = SIDE:move(-0.265, 0.272, -0.006), turn = { 100, 0, 0 }, time = 1.4, sound = "mech/doorMetal",
                       shape = group { box(0.296, 0.144, 0.008, 0.003):move(0, -0.072, 0):paint(gloss(BAND)),
                                       box(0.27, 0.005, 0.003, 0):row(3, 0, 0.04, 0):move(0, -0.072, -0.005):paint(BRASS) } })
  node("sarafi_1"):place(SIDE:move(-0.4, 0.27, -0.004)):dress(sphere(0.006, 8):paint(BRASS))
  node("sarafi_2"):place(SIDE:move(-0.13, 0.27, -0.004)):dress(sphere(0.006, 8):paint(BRASS))
  node("sarafi_3"):place(SIDE:move(-0.265, 0.108, -0.004)):dress(sphere(0.006, 8):paint(BRASS))

  -- The pulley: eight points in a zigzag, and the slider at the first.
  local pulley = times(8, function(i) return vec(-0.39 + (i - 1) * 0.028, i % 2 == 1 and 0.245 or 0.195, 0.012) end)
  markers("empInsidePulley_List", each(pulley, function(p) return SIDE:move(p) end))
  fix(grooves({ pulley }, 0.011):at(SIDE:move(0, 0, 0.0135)), trimmings())
  fix(goalMark(0.011):move(pulley[8] + vec(0, 0, 0.0015)):at(SIDE), trimmings())
  runner("locoSliders_1", { at = SIDE:move(pulley[1]), radius = 0.017 }):collide(0.004)
  -- The clutch screw that the pulley raises, with its two collars.
  local screw = SIDE:move(-0.148, 0.135, 0.012)
  node("sarafUp"):place(screw):dress(group { cylinder(0.007, 0.07, 8):paint(metal(0xD9D4CC)),
                                             cylinder(0.013, 0.01, 8):move(0, 0.07, 0):paint(ACCENT_MARK) })
    :animate { move = { 0, 0.045, 0 }, time = 1, ease = ease.smooth, sound = "mech/rise" }
  node("insiderSaraf_1"):place(screw:move(0, 0.02, 0)):dress(torus(0.01, 0.003, 10):paint(BRASS))
  node("insiderSaraf_2"):place(screw:move(0, 0.05, 0)):dress(torus(0.01, 0.003, 10):paint(BRASS))
  -- The gears that the crank drives: two always, the third only once the clutch is up.
  local function gear(name, at, radius)
    node(name):place(at):dress(extrude(gearOutline(radius, 10, radius * 0.18), 0.006, 0.001):paint(metal(0xB8A070)))
      :animate { turn = { 0, 0, 360 }, time = 3 }
  end
  gear("gearsTrain1", SIDE:move(-0.226, 0.146, 0.018), 0.018)
  gear("gearsTrain2", SIDE:move(-0.19, 0.15, 0.018), 0.015)
  gear("gearsTrain3", SIDE:move(-0.085, 0.15, -0.02), 0.02)
  dial("gearsControl", { at = SIDE:move(-0.272, 0.15, 0.016), speed = -1, radius = 0.024, time = 2 })

  -- The pipes, and the place of the third under them.
  local run = SIDE:move(-0.265, 0.083, -0.012)
  local pipe = cylinder(0.009, 0.085, 10):turn(0, 0, -90):move(-0.0425, 0, 0)
  node("movePipe_1"):place(run:move(-0.045, 0, 0)):dress(pipe:paint(ACCENT)):collide(0.008)
    :animate { move = { -0.07, 0, 0 }, time = 0.5, loop = "loop/slideMetal" }
  node("movePipe_2"):place(run:move(0.045, 0, 0)):dress(pipe:paint(ACCENT)):collide(0.008)
    :animate { move = { 0.07, 0, 0 }, time = 0.5, loop = "loop/slideMetal" }
  scenery { cylinder(0.011, 0.02, 10):turn(0, 0, -90):move(-0.01, 0, 0):row(2, 0.18, 0, 0):paint(IRON):at(run:move(0, 0, 0.0)) }
  node("placePipeHere"):place(run:move(0, -0.02, 0)):collide({ 0.09, 0.05, 0.04 })
  node("droperPipe"):place(run:move(0, 0.03, -0.005)):animate { shift = { 0, -0.03, 0.005 }, time = 0.6, ease = ease.bounce, sound = "mech/thud" }
  node("pipePlaced"):place(run:move(0, 0.03, -0.045)):dress(cylinder(0.009, 0.09, 10):turn(0, 0, -90):move(-0.045, 0, 0):paint(metal(0x8A8E90)))
    :animate { shift = { 0, 0, 0.04 }, time = 0.5, ease = ease.smooth }
  -- The pump handle beside the tank.
  local handle = SIDE:move(-0.075, 0.1, -0.02)
  scenery(block(0.014, 0.16, 0.014, 0.002):paint(IRON):at(handle:move(0, -0.01, 0.012)))
  node("upper"):place(handle):dress(group { box(0.05, 0.012, 0.012, 0.003):paint(ACCENT), sphere(0.01, 8):move(-0.027, 0, 0):paint(ACCENT) })
    :collide(0.008):animate { move = { 0, 0.09, 0 }, time = 0.5, loop = "loop/slideMetal" }
  node("upperFollower"):place(handle:move(0, -0.01, 0)):dress(rod({ 0, 0, 0 }, { 0, -0.05, 0 }, 0.003, 6):paint(metal(0xD9D4CC)))
  -- The cab's shutter, which the crank lifts.
  node("chuRiser"):place(at(0.03, 0.2, Z - 0.102)):dress(group { box(0.1, 0.1, 0.006, 0.002):move(0, 0.05, 0):paint(metal(0x6A6E70)),
                                                               box(0.09, 0.004, 0.003, 0):row(6, 0, 0.015, 0):move(0, 0.05, -0.004):paint(IRON) })
    :animate { move = { 0, 0.1, 0 }, time = 1 }
  view("trainMidZoom", "camTrainMid", { at = SIDE:move(-0.2, 0.2, 0), size = { 0.5, 0.34 }, pitch = 8, areaAt = SIDE:move(-0.2, 0.17, -0.03), area = { 0.5, 0.26, 0.05 } })
end

-- The tender: coal on top and a lock of four drums in front of it, under the coal, that opens its side door.
do
  local tender = at(0.3, 0.1, Z)
  local roomTool = box(0.12, 0.11, 0.12, 0):move(0.28, 0.157, Z - 0.05):paint(west.SHADE)
  scenery { block(0.3, 0.13, 0.19, 0.004):at(tender):paint(gloss(BAND)):cut(roomTool),
            block(0.28, 0.006, 0.17, 0):at(tender:move(0, 0.13, 0)):paint(IRON) }
  local function wheelAt(x) return at(0.3 + x, 0.062, 0):move(0, 0, Z) end
  for _, x in ipairs { -0.08, 0.08 } do
    for side = -1, 1, 2 do scenery(cylinder(0.038, 0.012, 14):turn(90, 0, 0):paint(metal(0xB33A2A)):at(wheelAt(x):move(0, 0, side * 0.094))) end
  end
  -- The room in the tender and its door.
  local room = at(0.28, 0.102, Z - 0.095)
  door("numbersDoor", { at = room:move(-0.06, 0, -0.006), turn = { 0, 110, 0 }, time = 1, sound = "mech/doorMetal", shape = group {
    box(0.12, 0.11, 0.008, 0.002):move(0.06, 0.055, 0):paint(gloss(darker(plan.BAND, 0.1))), sphere(0.007, 8):move(0.105, 0.055, -0.006):paint(BRASS) } })
  -- The coal bunker's boards, which a shovel digs between.
  local bunker = at(0.3, 0.23, Z)
  node("digCoal"):place(bunker):dress(group {
    block(0.28, 0.09, 0.01, 0.002):move(0, 0, 0.085), block(0.01, 0.06, 0.17, 0.002):move(-0.135, 0, 0),
    block(0.01, 0.06, 0.17, 0.002):move(0.135, 0, 0) }:paint(west.PLANK)):collide({ 0.3, 0.14, 0.2 }, { 0, 0.045, 0.01 })
  cat("alien_4", { at = room:move(0, 0.002, 0.04), coat = "black", size = 0.85 })
  -- The coal: a heap behind the drums, with lumps over the third, that sinks into the tender in three goes.
  local heap = group {
    group(times(12, function() return rock(chance(0.022, 0.032)):move(chance(-0.11, 0.11), chance(0, 0.02), chance(0.0, 0.07)) end)),
    rock(0.03):move(0.025, 0.024, -0.074), rock(0.028):move(0.025, 0.045, -0.05), rock(0.024):move(0.04, 0.0, -0.08),
  }
  node("coal1"):place(at(0.3, 0.236, Z)):dress(heap:paint(COAL)):animate { samples = 8, pose = function(t)
    return ORIGIN:move(0, -0.12 * t, 0), lerp(1, 0.5, t)
  end }
  -- Lumps over the first two drums, gone once the heap is.
  node("coalHideNow"):place(at(0.3, 0.236, Z)):dress(group {
    rock(0.03):move(-0.075, 0.024, -0.074), rock(0.028):move(-0.075, 0.045, -0.05), rock(0.03):move(-0.025, 0.024, -0.074),
    rock(0.028):move(-0.025, 0.045, -0.05), rock(0.022):move(-0.05, 0.0, -0.085) }:paint(COAL))
  node("coalTT"):place(at(0.5, 0, Z + 0.12)):dress(group(times(6, function() return rock(chance(0.015, 0.025)):move(chance(-0.03, 0.03), 0, chance(-0.02, 0.02)) end)):paint(COAL))
  -- The drums on one axle; the first two lie under the coal's front, the third under its heap.
  local SIGNS = { "star", "moon", "sun", "heart", "diamond", "cross" }
  local axle = at(0.3, 0.262, Z - 0.05)
  scenery(rod({ -0.1, 0, 0 }, { 0.1, 0, 0 }, 0.005, 6):paint(IRON):at(axle))
  for i = 1, 4 do
    drum("numbers_" .. i, { at = axle:move(-0.075 + (i - 1) * 0.05, 0, 0):turn(0, 0, -90), speed = 2, radius = 0.022, height = 0.038,
                            faces = each(SIGNS, function(sign) return symbol(sign, 0.02) end) })
  end
  fix(symbol("triangle", 0.012, 0.004):paint(BRASS):move(0, -0.03, -0.024):row(4, 0.05, 0, 0):at(axle), trimmings())
  view("coalZoom", "camCoal", { at = axle:move(0, -0.03, 0), size = { 0.34, 0.26 }, pitch = 22, areaAt = axle:move(0, -0.02, -0.01), area = { 0.3, 0.12, 0.08 } })
end
