-- The yard behind the hall: the lantern on its sliding wall panel, the columns of the little museum with the
-- gear's crate beside them, the steer's skull over the back door, the cage, and the round strongbox.
local plan = require "plan"
local west = require "kit.themes.west"
local hall, PLANK, TIMBER, IRON = plan.hall, west.PLANK, west.TIMBER, west.IRON
local north = hall.north

-- The lantern panel slides aside from the niche where a cat hides; on it the lamp, the two sliders whose goals
-- are marked by paws, the pump and the button that lets the panel go.
do
  local niche = plan.niche(hall, north:move(-0.14, 0.085, 0), 0.1, 0.11, 0.11)
  cat("alien_6", { at = north:move(-0.14, 0.03, 0.055), coat = "ginger" })
  local panel = north:move(-0.14, 0.165, -0.006)
  node("lanternWall"):place(panel):dress(group {
    box(0.17, 0.28, 0.01, 0.002):paint(west.WEATHERED),
    border(rectangle(0.17, 0.28), 0.008, 0.012):move(0, 0, -0.004):paint(TIMBER),
  }):collide({ 0.17, 0.28, 0.01 }, { 0, 0, 0 }):animate { move = { 0.18, 0, 0 }, time = 1.6, ease = ease.smooth, sound = "mech/slide" }
  -- A flat panel whose parts have their own shade: baked shade would only double its triangles.
  node("lanternWall").unshaded = true
  local face = panel:move(0, 0.005, -0.006)
  node("lanternHolder"):place(face)

  local lamp = face:move(0, 0.06, -0.03)
  fix(group { rod({ 0, 0.045, 0.03 }, { 0, 0.045, 0 }, 0.003, 6), rod({ 0, 0.045, 0 }, { 0, 0.032, 0 }, 0.002, 4) }:paint(IRON):at(lamp), "lanternWall")
  node("mainLantern"):place(lamp):dress(group {
    box(0.034, 0.004, 0.034, 0.001):move(0, -0.03, 0), box(0.034, 0.004, 0.034, 0.001):move(0, 0.018, 0),
    block(0.004, 0.048, 0.004, 0):move(0.015, -0.03, 0.015):radial(4),
  }:paint(IRON) + cylinder(0.008, 0.03, 8, 0):move(0, -0.026, 0):paint(glowing(0xFFD27A)))
  for i, name in ipairs { "lanternDoors_1", "lanternDoors_2" } do
    local side = i == 1 and -1 or 1
    door(name, { at = lamp:move(side * 0.015, -0.006, -0.016), turn = { 0, side * 110, 0 }, time = 0.8, sound = "mech/latch",
                 shape = box(0.015, 0.042, 0.002, 0):move(-side * 0.0075, 0, 0):paint(glass(0xE8F0F0))
                   + border(rectangle(0.015, 0.042), 0.0022, 0.003):move(-side * 0.0075, 0, -0.0006):paint(IRON) })
  end
  node("lampRotator"):place(lamp:move(0, 0.02, 0)):dress(group {
    cone(0.024, 0.02, 8):paint(ACCENT), sphere(0.006, 6):move(0, 0.022, 0):paint(ACCENT),
    symbol("arrow", 0.012):turn(90, 0, 0):move(0, 0.012, -0.012):turn(-40, 0, 0):paint(ACCENT_MARK),
  }):collide(0.004):animate { turn = { 0, 180, 0 }, time = 1, loop = "loop/turn" }
  -- The way the lamp's cap turns, round it on the panel behind: its near side goes from right to left.
  fix(turnArrow(0.047, 345, 195, 0.005):scale(1, 0.45, 1):paint(west.RUST):at(face:move(0, 0.086, -0.0008)), "lanternWall")
  for i, y in ipairs { 0.012, -0.026 } do
    node("rotatorsLantern_" .. i):place(lamp:move(0, y, 0)):dress(torus(0.021, 0.0025, 8, 3):turn(0, 22.5, 0):paint(BRASS)
      + box(0.006, 0.004, 0.004, 0):move(0, 0, -0.021):paint(BRASS)):animate { turn = { 0, 180, 0 }, time = 1 }
  end

  -- The sliders either side of the lamp; a paw marks each one's stop.
  local GOALS = { 5, 4 }
  for i, x in ipairs { -0.055, 0.055 } do
    local foot = face:move(x, 0.0, 0)
    slider("slidersLantern_" .. i, { at = foot, travel = { 0, 0.1 }, stops = 5, radius = 0.011, on = "lanternWall" })
    touch("clickersLantern_" .. i, foot, { 0.026, 0.026, 0.02 })
    fix(goalMark(0.007):move(x < 0 and -0.02 or 0.02, 0.1 * (GOALS[i] - 1) / 4, -0.001):at(face:move(x, 0, 0)), "lanternWall")
  end

  -- The pump handle, and the latch over the button that it lifts.
  slider("interiorPump", { at = face:move(-0.04, -0.085, 0), travel = { 0.07, 0 }, radius = 0.011, on = "lanternWall",
                          shape = box(0.024, 0.016, 0.01, 0.002):move(0, 0, -0.005):paint(ACCENT)
                            + symbol("chevron", 0.012):turn(0, 0, -90):move(0, 0, -0.0105):paint(ACCENT_MARK) })
  local buttonAt = face:move(0.05, -0.05, 0)
  button("buttonLantern", { at = buttonAt, radius = 0.012, stays = true, on = "lanternWall" })
  touch("buttonClick", buttonAt:move(0, 0, -0.006), { 0.026, 0.026, 0.014 })
  door("lanternX", { at = buttonAt:move(0, 0.022, -0.016), turn = { 110, 0, 0 }, time = 0.6, sound = "mech/latch", shape = group {
    box(0.04, 0.006, 0.003, 0):turn(0, 0, 45), box(0.04, 0.006, 0.003, 0):turn(0, 0, -45),
  }:move(0, -0.022, 0):paint(IRON) })
  view("lanternZoom", "camLantern", { at = face, size = { 0.19, 0.27 }, pitch = 6, area = { 0.17, 0.26, 0.08 } })
end

-- The museum's two columns stand close before a niche in the wall; four drums on them show a star each when
-- they are turned right, like the star over the niche, and the columns part.
do
  local niche = plan.niche(hall, north:move(0.13, 0.09, 0), 0.09, 0.13, 0.1)
  node("columnInside"):place(north:move(0.13, 0.025, 0.05)):dress(box(0.086, 0.004, 0.09, 0):paint(PLANK))
  item("leverPickup", "itemLever", { at = north:move(0.13, 0.03, 0.04), icon = { -20, 30, 0 },
                                     shape = rod({ 0, 0.004, 0 }, { 0, 0.004, 0.05 }, 0.004, 6):paint(IRON) + sphere(0.009, 8):move(0, 0.008, 0.05):paint(ACCENT)
                                       + box(0.016, 0.008, 0.008, 0.002):move(0, 0.004, 0):paint(IRON) })
  scenery(group { symbol("star", 0.026):move(0, 0.2, -0.0142):paint(BRASS), box(0.16, 0.028, 0.014, 0.003):move(0, 0.2, -0.006):paint(TIMBER) }:at(north:move(0.13, 0, 0)))
  local faces = { "star", "moon", "drop", "leaf" }
  for i, lab in ipairs { { "empLab1", -1, { "rotatorLab_1", "rotatorLab_4" } }, { "empLab2", 1, { "rotatorLab_2", "rotatorLab_3" } } } do
    local foot = north:move(0.13 + lab[2] * 0.029, 0, -0.035)
    node(lab[1]):place(foot):dress(group {
      cylinder(0.026, 0.014, 12, 0.002):paint(west.WEATHERED),
      cylinder(0.012, 0.14, 10, 0):move(0, 0.014, 0):paint(west.WEATHERED),
      cylinder(0.026, 0.012, 12, 0.002):move(0, 0.155, 0):paint(west.WEATHERED),
    }):animate { move = { lab[2] * 0.05, 0, 0 }, time = 1.2, ease = ease.smooth, sound = "mech/slide" }
    for k, name in ipairs(lab[3]) do
      drum(name, { at = foot:move(0, k == 1 and 0.115 or 0.055, 0), speed = 1, radius = 0.024, height = 0.036, touch = "labclick_" .. name:match("%d$"),
                   faces = symbols(faces, 0.02, ACCENT_MARK) })
    end
  end
  view("columnZoom", "camColumn", { at = north:move(0.13, 0.09, -0.03), size = { 0.3, 0.24 }, pitch = 10, area = { 0.15, 0.18, 0.1 } })
end

-- The gear lies on a crate beside the columns.
do
  local top = at(0.0, 0, 0.35, 180)
  scenery(crate(0.06, PLANK):at(top))
  item("gearPickup", "itemGear", { at = top:move(0, 0.058, 0), icon = { -60, 0, 0 },
                                   shape = prism(gearOutline(0.018, 12, 0.0036), 0.004, 0.001):turn(90, 0, 0):move(0, 0.002, 0):paint(metal(0xB08A4A)) })
  spot("gearZoom", "camGear", { at = top:move(0, 0.04, 0), size = { 0.14, 0.14 }, pitch = 30, area = { 0.12, 0.1, 0.12 } })
end

-- A steer's skull over the back door hangs on one nail; a tap swings it aside from a postcard.
do
  scenery(group { west.door(0.075, 0.15, { paint = west.FRONTS[3] }), west.doorFrame(0.075, 0.15) }:at(north:move(0, 0, -0.004)))
  local wall = north:move(0, 0.3, 0)
  postcard("post_west2", { at = wall:move(0, 0, -0.004), view = { "cat3Zoom", "camCat3" } })
  node("headSecret"):place(wall:move(0, 0.08, -0.012)):dress(west.skull(0.13):move(0, -0.025, 0))
    :collide(0.004):animate { turn = { 0, 0, 75 }, time = 0.8, ease = ease.overshoot, sound = "mech/creak" }
end

-- The cage hangs from a post; the lever that winds it open fits a socket on the post.
do
  local foot = at(-0.35, 0, 0.47, 180)
  scenery(group {
    block(0.018, 0.3, 0.018, 0.003):move(0.07, 0, 0), box(0.1, 0.016, 0.016, 0.003):move(0.025, 0.29, 0),
    rod({ -0.01, 0.29, 0 }, { -0.01, 0.245, 0 }, 0.002, 4),
  }:paint(TIMBER):at(foot))
  local bars = group(times(10, function(i) return rod({ 0, 0, 0 }, { 0, 0.09, 0 }, 0.0016, 3):move(polar(0.04, 36 * i).x, 0, polar(0.04, 36 * i).y) end))
  node("cage"):place(foot:move(-0.01, 0.245, 0)):dress(group {
    bars:move(0, -0.095, 0), cylinder(0.043, 0.006, 14, 0):move(0, -0.098, 0), cone(0.044, 0.02, 14):move(0, -0.006, 0),
  }:paint(IRON)):animate { turn = { 0, 0, 4 }, ease = ease.swing, time = 1 }
  cat("alien_9", { at = foot:move(-0.01, 0.152, 0), coat = "grey", size = 0.82 })
  door("doorCat", { at = foot:move(-0.034, 0.15, -0.035), turn = { 0, 120, 0 }, time = 0.9, sound = "mech/doorMetal",
                    shape = group(times(4, function(i) return rod({ 0.012 * i, 0, 0 }, { 0.012 * i, 0.088, 0 }, 0.0018, 3) end)):paint(IRON) })
  local socket = foot:move(0.07, 0.12, -0.011)
  scenery(ring(0.006, 0.012, 0.004, 10):paint(BRASS):at(socket))
  -- The way the lever winds, round its socket.
  trim(turnArrow(0.034, 150, 30, 0.003):paint(west.RUST):at(socket:move(0, 0, -0.0015)))
  touch("placeLeverHere", socket, { 0.05, 0.05, 0.02 })
  node("leverPlaced"):place(socket:move(0, 0, -0.006)):dress(rod({ 0, 0, 0 }, { 0, 0.04, 0 }, 0.004, 6):paint(IRON) + sphere(0.009, 8):move(0, 0.04, 0):paint(ACCENT))
    :collide(0.008):animate { turn = { 0, 0, -120 }, time = 1, loop = "loop/gears" }
  view("cageZoom", "camCage", { at = foot:move(0.02, 0.15, 0), size = { 0.2, 0.24 }, pitch = 8, area = { 0.2, 0.26, 0.12 } })
end

-- The round strongbox: two curved doors turn apart round it, and three rotors behind them must each go half
-- round, until their arrows meet the marks above them; then the rotors' plate sinks away from a cat.
do
  local foot = at(0.36, 0, 0.46, 180)
  node("roundHolder"):place(foot)
  scenery(group {
    slab(sector(0.05, 0.057, 0, 180, 10), 0.13),
    cylinder(0.066, 0.012, 20, 0.002):move(0, 0.13, 0), cylinder(0.066, 0.008, 20, 0.002),
  }:paint(IRON):at(foot))
  local function shell(from, to) return slab(sector(0.058, 0.064, from, to, 8), 0.12):move(0, 0.009, 0):paint(ACCENT) end
  -- Chevrons either side of the seam show which way each door goes.
  local function mark(side)
    return symbol("chevron", 0.016):turn(0, 0, -side * 90):move(0, 0.069, -0.0652):turn(0, -side * 14, 0):paint(ACCENT_MARK)
      + box(0.0025, 0.12, 0.002, 0):move(side * 0.0014, 0.069, -0.064):paint(RECESS)
  end
  node("roundDoor_2"):place(foot):dress(shell(180, 270) + mark(-1))
    :collideConvex(shell(180, 270)):animate { turn = { 0, 90, 0 }, time = 1.2, loop = "loop/slideMetal" }
  node("roundDoor_1"):place(foot):dress(shell(270, 360) + mark(1))
    :collideConvex(shell(270, 360)):animate { turn = { 0, -90, 0 }, time = 1.2, loop = "loop/slideMetal" }
  cat("alien_1", { at = foot:move(0, 0.01, 0.012), coat = "white", size = 0.82 })

  node("roundDoorDrop"):place(foot):animate { move = { 0, -0.13, 0 }, time = 1.5, ease = ease.smooth, sound = "mech/fall" }
  local plateAt = foot:move(0, 0.07, -0.036)
  node("Empty"):place(plateAt)
  -- Over each knob a mark for its pointer, and under it an arrow of its turn.
  node("body"):place(plateAt):dress(group {
    box(0.08, 0.11, 0.01, 0.002):paint(west.PLANK),
    group(times(3, function(i) return symbol("triangle", 0.009):turn(0, 0, 180):move((i - 2) * 0.026, 0.026, -0.0052) end)):paint(BRASS),
    group(times(3, function(i) return turnArrow(0.0138, 318, 222, 0.002):move((i - 2) * 0.026, 0.008, -0.0052) end)):paint(west.RUST),
    -- Under the knobs, the plate as it opens: each knob's pointer turned up against its mark.
    group(times(3, function(i)
      return (group {
        painted(chain(circle(0.0068, 14), { circle(0.0068, 14)[1] }), 0.0018),
        symbol("triangle", 0.0056):move(0, 0.003, 0),
      }):paint(west.RUST):move((i - 2) * 0.026, 0, 0) + symbol("triangle", 0.0065):turn(0, 0, 180):move((i - 2) * 0.026, 0.0128, 0):paint(BRASS)
    end)):move(0, -0.03, -0.0052),
  })
  node("roundRotator"):place(plateAt)
  for i = 1, 3 do
    -- A knurled knob with a grip across it, whose pointer starts away from its mark.
    local wheel = disc(0.0098, 0.006, 16):paint(ACCENT)
      + box(0.0022, 0.0024, 0.005, 0):move(0, 0.0098, -0.003):rosette(16):paint(ACCENT)
      + box(0.0055, 0.02, 0.004, 0.001):move(0, 0, -0.008):paint(ACCENT)
      + symbol("triangle", 0.0055):turn(0, 0, 180):move(0, -0.0068, -0.0101):paint(ACCENT_MARK)
    dial("roders_" .. i, { at = plateAt:move((i - 2) * 0.026, 0.008, -0.005), speed = -1, radius = 0.0105, shape = wheel,
                          touch = "roundClickers_" .. i, on = "roundDoorDrop" })
  end
  view("roundZoom", "camRound", { at = foot:move(0, 0.075, 0), size = { 0.145, 0.15 }, pitch = 10, area = { 0.15, 0.16, 0.15 } })
end

-- The outhouse, whose door swings open and shut at a tap.
do
  local foot = at(0.62, 0, 0.3, 125)
  scenery(group {
    block(0.08, 0.14, 0.08, 0.003):move(0, 0, 0.04):paint(west.WEATHERED),
    box(0.1, 0.01, 0.1, 0.002):move(0, 0.145, 0.04):turn(0, 0, 0):paint(darker(PLANK, 0.15)),
    block(0.012, 0.14, 0.005, 0.001):row(2, 0.074, 0, 0):move(0, 0, -0.002):paint(TIMBER),
  }:at(foot))
  local doorAt = foot:move(-0.025, 0.005, 0)
  door("doorki", { at = doorAt, turn = { 0, 80, 0 }, ease = ease.swing, time = 1.6, sound = "mech/creak",
                   shape = box(0.05, 0.11, 0.004, 0.001):move(0.025, 0.055, -0.002):paint(PLANK) + symbol("ring", 0.016):move(0.025, 0.09, -0.0045):paint(west.SHADE) })
  touch("doorkiClick", doorAt:move(0.025, 0.06, -0.03), { 0.085, 0.11, 0.06 })
end
