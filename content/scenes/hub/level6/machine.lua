-- The time machine: a cabinet with a cat's head. Gives the frames of its porthole and its shoulders.
local garden = require "kit.themes.garden"
local ENAMEL, DEEP, CREAM, BRASS, COPPER = garden.ENAMEL, garden.DEEP, garden.CREAM, garden.BRASS, garden.COPPER

local WIDTH, DEPTH, BOTTOM, TOP = 0.66, 0.44, 0.05, 0.76
local HEAD_HEIGHT, HEAD_RADIUS, PORTHOLE_RADIUS = 1.0, 0.275, 0.2
local ARROW_TARGETS = { 1, 6 }

local body, cabinet

local function fit(shape) fix(shape, body) end

-- Once the battery is in, every part starts at the same moment and waits for its own turn in the show.
local function cue(from, to, motion)
  local easing = motion.ease or ease.smooth
  return merged(motion, { time = to, samples = math.ceil(to * 12), ease = function(t) return easing(clamp((t * to - from) / (to - from), 0, 1)) end })
end

local function rivets(width, height) return dome(0.007, 6):turn(-90, 0, 0):row(2, width, 0, 0):row(2, 0, height, 0):paint(BRASS) end

local function panel(frame, width, height, paint)
  fit((plate(width, height, 0.008, 0.03):paint(paint) + rivets(width - 0.04, height - 0.04):move(0, 0, -0.008)):at(frame))
  return frame:move(0, 0, -0.008)
end

local function cog(radius, teeth, paint)
  return prism(gearOutline(radius, teeth, 0.022), 0.026, 0.003):paint(paint)
    + decal(circle(radius * 0.15, 8)):move(0, radius * 0.48, -0.013):rosette(5):paint(RECESS)
    + sphere(radius * 0.2, 8):move(0, 0, -0.006):paint(CREAM)
end

local function playButton(script)
  local socket, radius = cabinet.south:move(0.045, 0.265, 0), 0.135
  cabinet:carve(hollow(circle(radius + 0.004, 32), 0.1, RECESS):at(socket))
  fit { ring(radius + 0.002, radius + 0.03, 0.022, 32):paint(BRASS):at(socket),
        sphere(0.008, 6):move(0, radius + 0.016, -0.022):rosette(16):paint(unlit(0xFFF6C8)):at(socket) }
  local lid = disc(radius + 0.006, 0.008, 32):paint(DEEP) + symbol("paw", 0.15, 0.003):move(0, 0, -0.008):paint(ENAMEL)
  node "machineDoor":place(socket:move(0, 0, 0.016)):dress(lid):animate(cue(7, 8.2, { move = { 0, 0, 0.09 }, scale = 0.2 }))
    :sound("Animate", "loop/slideMetal")

  local cap = lathe({ { radius, 0 }, { radius, 0.035 }, { radius * 0.92, 0.05 }, { radius * 0.75, 0.056 } }, 32):turn(-90, 0, 0)
  local arrow = extrude({ { -0.045, -0.066 }, { 0.075, 0 }, { -0.045, 0.066 } }, 0.01, 0.004):move(0, 0, -0.056):paint(ACCENT_MARK)
  node "playButton":place(socket:move(0, 0, 0.09)):dress { cap:paint(ACCENT), arrow }
    :animate(cue(8, 9, { move = { 0, 0, -0.085 }, ease = ease.overshoot }))
  node "playButtonOrange":place(socket:move(0, 0, 0.005))
    :dress { cap:paint(glowing(0xFF9A1F, 0x803000)), symbol("star", 0.16, 0.01):move(0, 0, -0.056):paint(ACCENT_MARK) }
  view("playZoom", "camPlay", { at = socket, size = { 0.3, 0.3 }, pitch = 4, area = { 0.3, 0.3, 0.14 } })

  script.orangeParticles = { effect("twinkle", { at = socket:move(0, 0, -0.08), size = 0.3, colors = { 0xFFB02E }, fields = { rate = 9 } }) }
end

local BATTERY = group {
  cylinder(0.026, 0.07):move(0, -0.055, 0):paint(0xFFC53A), cylinder(0.0265, 0.032):move(0, 0.014, 0):paint(garden.PLUM),
  cylinder(0.011, 0.012, 10):move(0, 0.044, 0):paint(metal(0xD9D4CC)), symbol("bolt", 0.04, 0.006):move(0, -0.02, -0.022):paint(RECESS),
}

local function batterySlot()
  local slot = cabinet.south:move(-0.215, 0.265, 0)
  local outline = rectangle(0.084, 0.15, 0.02)
  cabinet:carve(hollow(outline, 0.06, RECESS):at(slot))
  fit { border(outline, 0.014, 0.012):paint(BRASS):at(slot), decal(rectangle(0.052, 0.1, 0.008)):paint(DEEP):at(slot:move(0, 0, 0.06)),
        symbol("bolt", 0.06):paint(unlit(0xFFC53A)):at(slot:move(0, 0, 0.058)),
        cylinder(0.014, 0.02, 10):move(0, -0.01, 0.028):row(2, 0, 0.132, 0):paint(COPPER):at(slot),
        tube(smoothed { { 0, 0.085, 0 }, { 0, 0.125, -0.012 }, { 0.04, 0.15, -0.012 }, { 0.07, 0.19, 0.004 } }, 0.007):paint(COPPER):at(slot) }
  for i, side in ipairs { -1, 1 } do
    node("doorsSmall_" .. i):place(slot:move(side * 0.021, 0, 0.003)):dress(box(0.042, 0.15, 0.003, 0):paint(glass(0xBFF0FF)))
      :animate { move = { side * 0.042, 0, 0 }, time = 0.6, ease = ease.smooth }
  end
  node "batteryPlaced":place(slot:move(0, 0, -0.06)):dress(BATTERY)
    :animate { move = { 0, 0, 0.09 }, time = 0.7, ease = ease.smooth, sound = "mech/zap" }
  touch("batteryPutHere", slot, { 0.13, 0.19, 0.03 })
  view("placeBatteryZoom", "camPlace", { at = slot:move(0, 0.03, 0), size = { 0.24, 0.36 }, pitch = 8, areaAt = slot, area = { 0.17, 0.24, 0.12 } })
end

local function batteryCupboard()
  local wall = cabinet.east:move(0, 0.5, 0)
  local niche, outline = wall:move(-0.06, 0, 0), rectangle(0.12, 0.16, 0.02)
  cabinet:carve(hollow(outline, 0.1, CREAM):at(niche))
  fit(border(outline, 0.014, 0.012):paint(BRASS):at(niche))
  local hatch = plate(0.124, 0.164, 0.006):paint(DEEP) + symbol("bolt", 0.085, 0.002):move(0, 0, -0.006):paint(0xFFC53A)
  node "openBattery":place(niche:move(0, 0, 0.012)):dress(hatch):animate { move = { 0, 0.16, 0 } }
  item("batteryPickup", "itemBattery", { at = niche:move(0, -0.025, 0.05), shape = BATTERY, margin = 0.012, icon = { -10, 0, -20 } })

  local top = panel(wall:move(0.09, 0, 0), 0.11, 0.27, CREAM):move(0, 0.085, 0)
  local handle = rod({ 0, 0, 0 }, { 0, 0, -0.03 }, 0.008, 8):paint(BRASS) + sphere(0.028):move(0, 0, -0.04):paint(ACCENT)
  slider("leverMover", { at = top, travel = { 0, -0.17 }, radius = 0.026, shape = handle, on = body, loop = "loop/slideMetal" })
  node "ghostMover1":place(top:move(0, 0, -0.04)):animate { move = { 0, -0.17, 0 }, time = 2.4, ease = ease.smooth }
  view("sideZoom", "camSide", { at = wall:move(0, 0.04, 0), size = { 0.36, 0.42 }, pitch = 6, areaAt = wall, area = { 0.36, 0.34, 0.14 } })

  local vents = panel(cabinet.east:move(0, 0.2, 0), 0.3, 0.16, DEEP)
  fit(box(0.2, 0.012, 0.012):row(3, 0, 0.034, 0):paint(ENAMEL):at(vents))
end

-- The crank on the other side works a pair of pistons and shutters.
local function crank()
  local wall = panel(cabinet.west:move(-0.03, 0.46, 0), 0.3, 0.36, CREAM)
  dial("gearMove", { at = wall:move(0, -0.06, 0), radius = 0.06, speed = -1, on = body })
  for i, side in ipairs { -1, 1 } do
    node("machiner" .. i):place(wall:move(side * 0.105, -0.1, -0.012)):dress(cylinder(0.014, 0.07, 10):paint(COPPER))
      :animate { move = { 0, 0.04, 0 }, ease = ease.thereAndBack }
    node("openMeUp_" .. i):place(wall:move(side * 0.03, 0.09, 0)):dress(plate(0.06, 0.08, 0.006):paint(DEEP)):animate { move = { side * 0.05, 0, 0 } }
  end
  fit(symbol("heart", 0.06):paint(garden.PINK):at(wall:move(0, 0.09, 0)))
  view("side2Zoom", "camSide2", { at = wall, size = { 0.32, 0.38 }, yaw = 20 })
end

-- The year counter and the two gauges, which are also the lock of the secret level.
local function controls()
  local face = panel(cabinet.south:move(0, 0.585, 0), 0.56, 0.23, CREAM)
  local counter, window = face:move(0, 0.04, 0), rectangle(0.216, 0.066, 0.01)
  fit { border(window, 0.012, 0.026):paint(BRASS):at(counter), decal(window):paint(RECESS):at(counter) }
  local digits = times(10, function(i) return symbol((11 - i) % 10, 0.027):turn(0, 0, -90) end)
  for i = 1, 4 do
    -- The script turns the dials about the world's x axis, which runs to the viewer's left.
    local axle = counter:move((i - 2.5) * 0.053, 0, 0.028):turn(0, 0, 90)
    node("machineNumbers_" .. i):place(axle):animate(cue(0, 4 + i * 0.6, { turn = { 0, 360 * (2 + i), 0 } })):sound("Hotspot", "ui/tick")
    drum("machineNumbersMain_" .. i, { at = axle, radius = 0.052, height = 0.05, speed = 1, faces = digits })
  end

  local buttonAt = face:move(0, -0.058, 0)
  button("machineButton", { at = buttonAt, radius = 0.027, sign = symbol("paw", 0.032), stays = true, time = 0.2, on = body })
  for i, side in ipairs { -1, 1 } do
    node("btnDoor_" .. i):place(buttonAt:move(side * 0.055, 0, 0)):dress(extrude(arc(0.02, -90, 90, 6), 0.006):scale(side, 1, 1):paint(ENAMEL))
      :animate { move = { side * 0.018, 0, 0 }, time = 0.3 }

    -- One of each gauge's eight marks is a paw.
    local gauge = face:move(side * 0.195, 0, 0)
    local marks = times(8, function(n)
      local mark = n - 1 == ARROW_TARGETS[i] and symbol("paw", 0.017) or decal(circle(0.0045, 8))
      return mark:move(polar(0.046, 90 - 45 * (n - 1))):move(0, 0, -0.004):paint(CREAM)
    end)
    fit(group { disc(0.06, 0.004, 24):paint(DEEP), ring(0.058, 0.068, 0.012):paint(BRASS), marks }:at(gauge))
    node("empAro" .. i):place(gauge):animate { turn = { 0, 0, -360 }, time = 2 }:sound("Hotspot", "mech/detent")
    local needle = extrude(symmetric { { 0, 0.04 }, { -0.01, 0 }, { -0.006, -0.016 } }, 0.012):paint(ACCENT) + disc(0.008, 0.016, 10):paint(BRASS)
    node("arrow" .. i):place(gauge):dress(needle):collide { 0.12, 0.12, 0.03 }:animate { turn = { 0, 0, 3 }, time = 0.5, ease = ease.swing }
    view("secret" .. i + 1 .. "Zoom", "camSecret" .. i + 1,
         { at = face:move(side * 0.075, 0, 0), size = { 0.4, 0.26 }, pitch = 4, areaAt = gauge, area = { 0.15, 0.2, 0.08 } })
  end
  view("secret1Zoom", "camSecret1", { at = face, size = { 0.54, 0.26 }, pitch = 4, area = { 0.235, 0.2, 0.08 } })
end

-- Behind the porthole, three cats that came back ride a roundabout.
local function head(script, front)
  local centre = front:move(0, HEAD_HEIGHT, 0)
  local porthole = centre:move(0, 0, -0.19)
  local profile = { { HEAD_RADIUS - 0.04, -0.19 }, { HEAD_RADIUS - 0.01, -0.175 }, { HEAD_RADIUS, -0.14 },
                    { HEAD_RADIUS, 0.14 }, { HEAD_RADIUS - 0.01, 0.175 }, { HEAD_RADIUS - 0.04, 0.19 } }
  local chamber = hollow(circle(PORTHOLE_RADIUS, 32), 0.34, glowing(0xFFE3A8, 0x6A5530)):at(porthole)
  local ear = prism({ { -0.085, 0 }, { 0.085, 0 }, { 0.018, 0.14 }, { -0.018, 0.14 } }, 0.07, 0.012):paint(ENAMEL)
    + extrude({ { -0.048, 0.025 }, { 0.048, 0.025 }, { 0, 0.115 } }, 0.004):move(0, 0, -0.035):paint(garden.PINK)
  local whiskers = times(3, function(i)
    local tip = polar(0.4, (i - 2) * 11 - 8) + vec(0, 0, -0.19)
    return rod(polar(0.24, (i - 2) * 7 - 8) + vec(0, 0, -0.185), tip, 0.005) + sphere(0.011, 8):move(tip)
  end)
  fit { lathe(profile, 32):turn(90, 0, 0):paint(ENAMEL):at(centre):cut(chamber),
        ear:move(0, HEAD_RADIUS - 0.025, -0.12):turn(0, 0, -38):mirrored():at(centre),
        group(whiskers):paint(BRASS):mirrored():at(centre),
        ring(PORTHOLE_RADIUS - 0.004, PORTHOLE_RADIUS + 0.036, 0.024, 32):paint(BRASS):at(porthole),
        dome(0.008, 6):turn(-90, 0, 0):move(0, PORTHOLE_RADIUS + 0.016, -0.024):rosette(12):paint(COPPER):at(porthole),
        cone(0.07, 0.07, 12, 0.03):move(0, -0.195, -0.02):paint(DEEP):at(centre) }
  node "Circle":place(porthole):dress(decal(circle(PORTHOLE_RADIUS, 32)):paint(finish(0xDFF8FF,
    material { name = "pane", unlit = true, blending = "blend", color = { 1, 1, 1, 0.12 } })))
  body:child("Vortex"):place(centre:move(0, 0, 0.145)):dress(painted(times(60, function(i) return polar(0.008 + i * 0.0028, i * 15) end), 0.03):paint(glowing(0xFFC56A, 0x6A4A20))):spin({ 0, 0, -360 }, 14)

  local deck = centre:move(0, -0.115, -0.02)
  node "centrifuga":place(deck):dress(cylinder(0.15, 0.016, 24):move(0, -0.016, 0):paint(garden.PLUM) + torus(0.15, 0.006, 24):paint(BRASS))
    :animate { turn = { 0, 360, 0 }, time = 9 }
  node "aliensInside":place(deck):animate { move = { 0, 0.05, 0 }, time = 1.2, ease = ease.thereAndBack }
  for i, seat in ipairs { { 0, -0.065, 0 }, { -0.088, 0.02, 12 }, { 0.088, 0.02, -12 } } do
    cat("alien_" .. 6 + i, { at = deck:move(seat[1], 0, seat[2]):turn(0, seat[3], 0), size = 1.6, hat = i == 1 and 8 or 0 })
  end

  script.particles = { effect("twinkle", { at = centre:move(0, 0.05, -0.1), size = 0.2, fields = { rate = 5 } }) }
  return porthole
end

local function crown(front)
  local sign = front:move(0, 1.36, 0.02)
  fit(cylinder(0.02, 0.14, 10):row(2, 0.2, 0, 0):move(0, 1.23, 0.045):paint(COPPER):at(front))
  node "headline":place(sign):dress { (require "title"), cylinder(0.012, 0.16, 8):row(2, 0.2, 0, 0):move(0, -0.12, 0.025):paint(BRASS) }
    :animate(cue(5, 7, { move = { 0, 0.09, 0 }, ease = ease.overshoot })):sound("Animate", "loop/gears")

  local lamp = front:move(0, HEAD_HEIGHT + HEAD_RADIUS - 0.004, -0.11)
  node "machineParts_9":place(lamp):dress(cylinder(0.038, 0.014):paint(BRASS) + dome(0.03, 12):scale(1, 1.3, 1):move(0, 0.014, 0):paint(gloss(0xC9B79A)))
    :animate { turn = { 0, 360, 0 }, time = 3 }
  node "lampOn":place(lamp):dress(dome(0.032, 12):scale(1, 1.3, 1):move(0, 0.014, 0):paint(unlit(0xFFE45C)))
  effect("twinkle", { on = "empDustLamp", at = lamp:move(0, 0.04, 0), size = 0.1, playing = true })

  node "gearTop":place(front:move(-0.32, 1.14, 0.12)):dress(cog(0.14, 12, BRASS)):animate { turn = { 0, 0, 360 }, time = 12 }
  node "gearTop2":place(front:move(0.3, 1.1, 0.1)):dress(cog(0.11, 9, COPPER)):animate { turn = { 0, 0, -360 }, time = 9 }
end

-- A boiler behind the machine, with two whistling pipes.
local function boiler(script, front)
  local foot = front:move(0.49, 0, 0.3)
  scenery(group {
    cylinder(0.125, 0.1, 20):paint(DEEP), torus(0.115, 0.012, 20):move(0, 0.1, 0):paint(BRASS), torus(0.115, 0.012, 20):move(0, 0.6, 0):paint(BRASS),
    cylinder(0.006, 0.5, 6, 0):at(around(0.118, 45, 0.1)):radial(4):paint(BRASS),
    dome(0.118, 20):move(0, 0.6, 0):paint(COPPER), cylinder(0.024, 0.3, 10):move(0, 0.7, 0):paint(COPPER),
    cone(0.024, 0.05, 10, 0.045):move(0, 0.98, 0):paint(BRASS),
    tube(smoothed { { 0, 0.05, 0 }, { -0.14, 0.05, 0.06 }, { -0.28, 0.12, 0.04 }, { -0.32, 0.3, -0.1 } }, 0.02, 8):paint(COPPER),
  }:at(foot))
  node "water_2":place(foot):dress(cylinder(0.11, 0.5, 20, 0):move(0, 0.1, 0):paint(glass(0xD8F6FF)))
  node "water_1":place(foot:move(0, 0.1, 0)):dress(cylinder(0.102, 0.34, 20):paint(glowing(0x8E6BE8, 0x3A2470)))
    :animate { scale = { 1, 1.15, 1 }, ease = ease.thereAndBack }

  local chimney = front:move(-0.47, 0, 0.16)
  scenery(group { tube(smoothed { { 0.16, 0.68, 0 }, { 0.04, 0.7, 0 }, { 0, 0.8, 0 }, { 0, 1.08, 0 } }, 0.022, 8):paint(COPPER),
                  cone(0.022, 0.05, 10, 0.042):move(0, 1.07, 0):paint(BRASS) }:at(chimney))
  for _, mouth in ipairs { foot:move(0, 1.04, 0), chimney:move(0, 1.13, 0) } do
    table.insert(script.particles, effect("smoke", { at = mouth, size = 0.085 }))
    table.insert(script.orangeParticles, effect("smoke", { at = mouth, size = 0.085, colors = { 0xFFA43A } }))
  end
end

return function(script, front)
  body = node "machineShake":place(front):animate { time = 6, samples = 180, loop = "loop/hum", pose = function(t)
    local strength = sin(180 * t)
    return at(0, 0.006 * strength * math.abs(sin(t * 5400)), 0):turn(0, 0, 0.9 * strength * sin(t * 7200))
  end }
  cabinet = building { at = front, size = { WIDTH, TOP, DEPTH } }

  playButton(script)
  batterySlot()
  batteryCupboard()
  crank()
  controls()
  local porthole = head(script, front)
  crown(front)
  boiler(script, front)

  local shell = block(WIDTH, TOP - BOTTOM, DEPTH, 0.03):move(0, BOTTOM, 0):paint(ENAMEL):at(front):cut(group(cabinet.hollows))
  fit { shell, group {
    block(WIDTH + 0.04, 0.05, DEPTH + 0.04, 0.014):move(0, BOTTOM - 0.012, 0):paint(DEEP),
    block(WIDTH + 0.12, 0.035, DEPTH + 0.04, 0.012):move(0, TOP - 0.025, 0):paint(DEEP),
    sphere(0.04, 10):scale(1, 0.7, 1.2):move(0, 0.026, 0):row(2, WIDTH - 0.08, 0, 0):row(2, 0, 0, DEPTH - 0.06):paint(BRASS),
  }:at(front) }
  fit(box(0.36, 0.014, 0.012):row(6, 0, 0.045, 0):paint(ENAMEL):at(panel(cabinet.north:move(0, 0.45, 0), 0.5, 0.4, DEEP)))

  local function shoulder(side) return front:move(side * 0.315, TOP + 0.01, -0.17):turn(0, side * 8, 0) end
  return { porthole = porthole, leftShoulder = shoulder(-1), rightShoulder = shoulder(1) }
end
