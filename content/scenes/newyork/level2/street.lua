-- The street floor: the hydrant on the sidewalk, the traffic light on the corner, the delivery truck at the
-- kerb with its locked cargo cage, and the shop.
local ny, plan = require "kit.themes.ny", require "plan"

-- Sidewalk and road before the block.
trim(group {
  ny.sidewalk(1.3, 0.2):move(0, 0, -0.22),
  ny.road(plan.ROAD.width, plan.ROAD.depth, { crossing = -0.3 }):move(0, 0, plan.ROAD.z),
})

-- The hydrant: its cap's wheel winds it up out of the sidewalk on a kiosk that turns on a dial of ten marks;
-- at the sixth the kiosk's doors face the street, and open on the cat.
local H = at(-0.24, 0, -0.225)
local RISE = 0.11
local riser = node("alienRiserHidrant"):place(H:move(0, -RISE, 0))
node("Cylinder.040"):place(H:move(0, -RISE + RISE, 0)):dress(ny.hydrant(0.07))
riser:animate { move = { 0, RISE, 0 }, time = 1.4, ease = ease.smooth, sound = "mech/doorStone" }
-- The wheel bears a round arrow, for it is wound once round.
local CAP = 0.014
dial("rotatorHidrant", { at = H:move(0, 0.063, 0):turn(90, 0, 0), speed = -1, radius = CAP, on = "Cylinder.040",
                         shape = extrude(gearOutline(CAP, 12, CAP * 0.08), 0.012, 0.0015):paint(ACCENT)
                           + turnArrow(CAP * 0.62, 120, -150, 0.0024):move(0, 0, -0.0125):paint(ACCENT_MARK) })
-- The kiosk's doors are on its side toward the house, under a pointer on its roof; ten marks on the sidewalk
-- round it count its turn, and the one toward the street, an arrow, is where the pointer must stop.
local kiosk = node("rotator2Hidrant"):place(H:move(0, -RISE + 0.004, 0))
  :dress(group { block(0.08, 0.106, 0.08, 0.004):paint(ACCENT):cut(box(0.064, 0.09, 0.064, 0):move(0, 0.05, 0.01):paint(ny.SHADE)),
                 symbol("triangle", 0.026):turn(90, 0, 0):move(0, 0.1065, 0.03):paint(ACCENT_MARK) })
  -- Held by its back, so that the cat inside can be taken.
  :collide({ 0.08, 0.106, 0.036 }, { 0, 0.053, -0.022 })
local marks = {}
for k = 0, 9 do
  local spot = H:turn(0, 36 * k, 0):move(0, 0.0125, 0.066)
  marks[#marks + 1] = (k == 5 and symbol("triangle", 0.03):turn(90, 0, 180) or decal(circle(0.005, 8)):turn(90, 0, 0)):at(spot)
end
trim(group(marks):paint(0xF2EEE4))
kiosk:animate { turn = { 0, 360, 0 }, time = 2, loop = "loop/turn" }:sound("Hotspot", "mech/detent")
node("alienHolderHidrant"):place(H:move(0, -RISE + 0.004, 0))
-- The doors are on the kiosk's far side until it has turned half way round.
local function kioskDoor(name, side)
  local hinge = H:move(side * 0.036, -RISE + 0.054, 0.041)
  return node(name):place(hinge):dress(group { box(0.036, 0.086, 0.004, 0.001):move(-side * 0.018, 0, 0):paint(ACCENT),
                                              box(0.004, 0.03, 0.004, 0.001):move(-side * 0.031, 0, 0.003):paint(ACCENT_MARK) }):collide(0.002)
    :animate { turn = { 0, side * 105, 0 }, time = 0.8, sound = "mech/doorWood" }
end
kioskDoor("hidrantDoor1", 1)
kioskDoor("hidrantDoor2", -1)
node("empFIreCatHolder"):place(H:move(0, -RISE + 0.01, 0.0, 180))
cat("alien_6", { at = H:move(0, -RISE + 0.01, 0.006):turn(0, 180, 0), size = 0.8 })
view("hidrantZoom", "camHidrant", { at = H:move(0, 0.06, 0), size = { 0.2, 0.2 }, pitch = 34, area = { 0.14, 0.16, 0.14 } })

-- The traffic light: a post with a turning head of three lights, A, B and C, on three sides and two hinged doors
-- on the fourth, behind which a cat waits.
local T = plan.LIGHT
node("Cylinder"):place(T):dress(group { cylinder(0.012, 0.24, 8, 0.001), cylinder(0.028, 0.02, 8, 0.002) }:paint(ny.CAST_IRON))
node("Cube.042"):place(T:move(0, 0.24, 0)):dress(cylinder(0.02, 0.01, 8, 0):paint(ny.CAST_IRON))
local head = node("semaforRotator"):place(T:move(0, 0.25, 0))
  :dress(group { block(0.09, 0.12, 0.09, 0.006):paint(0xD9A82A):cut(box(0.076, 0.104, 0.05, 0):move(0, 0.06, 0.03):paint(ny.SHADE)),
                 -- The red collar it is turned by, ribbed for a grip.
                 cylinder(0.034, 0.014, 16, 0.002):move(0, -0.012, 0):paint(ACCENT),
                 box(0.006, 0.012, 0.004, 0.001):move(0, -0.011, -0.0345):radial(10):paint(darker(ACCENT, 0.25)) })
  -- Held by its lamps' half, so that the cat in the other half can be taken.
  :collide({ 0.09, 0.12, 0.045 }, { 0, 0.06, -0.0225 })
head:animate { turn = { 0, 360, 0 }, time = 5, loop = "loop/turn" }:sound("Hotspot", "mech/detent")
node("semaforHolder"):place(T:move(0, 0.25, 0))
-- Light A faces the viewer at 0.75, B at 0 and C at 0.25: each head is on the side that the turn brings round.
local faces = { A = 90, B = 0, C = -90 }
local MARKS = { A = "star", B = "heart", C = "moon" }
for light, yaw in pairs(faces) do
  -- Each side's mark on a tab over its lamps, as the sign on the post shows it.
  fix(group { plate(0.034, 0.03, 0.003):paint(ny.PAPER), symbol(MARKS[light], 0.022, 0.002):paint(ny.CAST_IRON):move(0, 0, -0.003) }
        :at(T:move(0, 0.25, 0):turn(0, yaw, 0):move(0, 0.136, -0.04)), "semaforRotator")
end
for light, yaw in pairs(faces) do
  for i, name in ipairs { "trafficLight" .. light .. "_1", "trafficLight" .. light .. "_2", "trafficLight" .. light .. "_3" } do
    local y = 0.1 - 0.035 * (i - 1)
    local lamp = node(name):place(T:move(0, 0.25, 0):turn(0, yaw, 0):move(0, y, -0.046))
      :dress(group { disc(0.013, 0.004, 10):paint(mix(ny.SIGNAL_COLORS[i], 0x2A2A30, 0.6)) })
    lamp.renderer = {}
    lamp:collide(0.004):animate { move = { 0, 0, 0.002 }, time = 0.5, ease = ease.thereAndBack, sound = "mech/button" }
  end
end
local function hintDoor(name, side)
  local hinge = T:move(0, 0.25, 0):turn(0, 180, 0):move(side * 0.04, 0.06, -0.046)
  return node(name):place(hinge):dress(box(0.04, 0.1, 0.004, 0.001):move(-side * 0.02, 0, 0):paint(0xC99A24))
    :animate { turn = { 0, side * 100, 0 }, time = 0.8, ease = ease.smooth, sound = "mech/doorWood" }
end
hintDoor("doorHintOpen1", 1)
hintDoor("doorHintOpen2", -1)
node("Cylinder.078"):place(T:move(0, 0.252, 0))
cat("alien_3", { at = T:move(0, 0.252, 0.02, 180), size = 0.6 })
view("semaforZoom", "camSemafor", { at = T:move(0, 0.26, 0), size = { 0.2, 0.3 }, pitch = 8, area = { 0.14, 0.2, 0.14 }, areaAt = T:move(0, 0.3, 0) })
node("lampOff"):place(T:move(0, 0.24, 0)):dress(sphere(0.006):move(0, 0.012, -0.02):paint(0x555555))
node("lampOn"):place(T:move(0, 0.24, 0)):dress(sphere(0.006):move(0, 0.012, -0.02):paint(glowing(0xFFF0C4, 0xFFD990)))
-- A push button low on the post lights the lamp on its top.
scenery(group { box(0.018, 0.026, 0.01, 0.002):paint(0xD9A82A), disc(0.005, 0.003, 10):move(0, 0, -0.005):paint(ny.CAST_IRON) }:at(T:move(0, 0.08, -0.016)))
-- Its touch area is a fingertip wide, and reaches out to the side away from the cone, whose postcard's view
-- lies on the other.
touch("lampOpen", T:move(-0.035, 0.08, -0.022), { 0.1, 0.1, 0.02 })
door("cunjMover", { at = T:move(0.04, 0, -0.02), shape = cone(0.02, 0.05, 10):paint(0xF07A2A), move = { 0.06, 0, 0 }, time = 0.6 }):collide()

-- The truck at the kerb: a cab whose door swings down under the finger, and a cargo box locked behind a cage.
local K = at(0.26, 0, -0.42)
node("Empty.003"):place(K):dress(group {
  -- The cargo box and the cab are hollow, for the cats inside them.
  block(0.14, 0.1, 0.12, 0.006):move(0.06, 0.02, 0):paint(ny.PAPER):cut(box(0.13, 0.086, 0.104, 0):move(0.075, 0.07, 0):paint(ny.SHADE)),
  block(0.08, 0.08, 0.11, 0.006):move(-0.06, 0.02, 0):paint(ny.CAB):cut(box(0.066, 0.066, 0.1, 0):move(-0.06, 0.064, -0.02):paint(ny.SHADE)),
  each({ -0.07, 0.08 }, function(x) return cylinder(0.022, 0.02, 10, 0.003):turn(90, 0, 0):move(x, 0.022, -0.056):paint(ny.TAR) end),
  each({ -0.07, 0.08 }, function(x) return cylinder(0.022, 0.02, 10, 0.003):turn(90, 0, 0):move(x, 0.022, 0.076):paint(ny.TAR) end),
  -- The cab's windscreen, lamps and bumper, and a painted band along the cargo box.
  decal(rectangle(0.07, 0.034, 0.004)):paint(ny.PANE):turn(0, 90, 0):move(-0.1005, 0.078, 0),
  each({ -0.036, 0.036 }, function(z) return disc(0.007, 0.003, 8):paint(0xF6E7A8):turn(0, 90, 0):move(-0.101, 0.038, z) end),
  box(0.01, 0.012, 0.116, 0.002):move(-0.104, 0.026, 0):paint(ny.CAST_IRON),
  decal(rectangle(0.13, 0.014)):paint(ny.INKS[1]):move(0.06, 0.062, -0.0605),
  decal(rectangle(0.13, 0.014)):paint(ny.INKS[1]):turn(0, 180, 0):move(0.06, 0.062, 0.0605),
  symbol("star", 0.03):paint(ny.INKS[2]):move(0.06, 0.092, -0.0606),
})
-- Hinged along its foot, the cab's door covers the whole of its opening and falls open toward the kerb.
door("truckDoor", { at = K:move(-0.06, 0.029, -0.06), shape = box(0.072, 0.07, 0.004, 0.001):move(0, 0.035, 0):paint(ACCENT),
                    turn = { -95, 0, 0 }, ease = ease.linear, time = 1 }):collide(0.003)
cat("alien_8", { at = K:move(-0.06, 0.03, 0.005), size = 0.6 })
view("truck1Zoom", "camTruck1", { at = K:move(-0.06, 0.05, -0.06), size = { 0.16, 0.14 }, pitch = 12 })
-- The cargo box's back faces east: a cage over its door, with the lock.
local back = K:move(0.13, 0.07, 0):turn(0, -90, 0)
door("doorDown", { at = back:move(-0.055, 0, -0.004), shape = group {
  border(rectangle(0.11, 0.09, 0.004), 0.006, 0.004):move(0.055, 0, 0):paint(ny.FIRE_ESCAPE),
  each({ 0.02, 0.04, 0.06, 0.08, 0.1 }, function(x) return box(0.003, 0.09, 0.003, 0):move(x, 0, 0) end) }:paint(ny.FIRE_ESCAPE),
  turn = { 0, 100, 0 }, ease = ease.linear, time = 1 }):collide(0.002)
touch("placeKey", back:move(0.035, 0, -0.008), { 0.03, 0.03, 0.02 })
node("empKeyIn"):place(back:move(0.035, 0, -0.03)):animate { move = { 0, 0, 0.02 }, time = 0.5, sound = "mech/latch" }
node("keyPlaced"):place(back:move(0.035, 0, -0.03)):dress(group { rod({ 0, 0, 0 }, { 0, 0, 0.02 }, 0.002, 6), ring(0.004, 0.008, 0.002, 10):move(0, 0, -0.002) }:paint(metal(0xC9CCD2)))
  :collide(0.004):animate { turn = { 0, 0, 360 }, time = 1 }
dial("truckRotator", { at = back:move(0, -0.01, -0.0), speed = -1, radius = 0.016, on = "Empty.003" })
door("doorTruck", { at = back:move(-0.05, 0, 0.002), shape = box(0.1, 0.08, 0.003, 0):move(0.05, 0, 0):paint(ny.PAPER), turn = { 0, 110, 0 } })
node("Cube.157"):place(back:move(0, -0.04, 0.04))
cat("alien_2", { at = back:move(0, -0.045, 0.05, 180), size = 0.8 })
view("lockZoom", "camLock", { at = back, size = { 0.16, 0.14 }, pitch = 10 })
node("camLock2"):place(framing { at = back, size = { 0.14, 0.12 }, pitch = 14, yaw = 12 })
node("camLock3"):place(framing { at = back:move(0, -0.01, 0.03), size = { 0.14, 0.12 }, pitch = 20 })
zoomArea("lock2Zoom", back:move(0, 0, -0.02), { 0.14, 0.12, 0.05 })
zoomArea("lock3Zoom", back:move(0, 0, -0.04), { 0.14, 0.12, 0.05 })

-- The shop's door swings when tapped, the lamp comes on, the hats in the window bob, and Waldo strolls by.
local shop = plan.south(1, 0.23, 0)
node("doorThing"):place(shop:move(-0.025, 0.0, -0.006)):dress(box(0.05, 0.12, 0.004, 0.001):move(0.025, 0.06, 0):paint(ny.IRON_GREEN))
  :animate { turn = { 0, 50, 0 }, ease = ease.thereAndBack, time = 1.2, sound = "mech/doorWood" }
-- The door and the hats are small, but each has a touch area a fingertip wide round it.
touch("clickDoorOpen", shop:move(0, 0.065, -0.015), { 0.1, 0.13, 0.03 })
-- A hat stands in each pane of the window but the first, which the stroller walks past, so that the hats'
-- touch areas overlap neither one another, nor the door's, nor his.
for i, x in ipairs { 0.117, 0.343, 0.478 } do
  local stand = plan.south(1, x, 0.045)
  node("topHat" .. i):place(stand:move(0, 0.012, -0.02)):dress(group { cylinder(0.012, 0.018, 10, 0.001), cylinder(0.018, 0.002, 10, 0) }:paint(ny.CAST_IRON))
    :animate { move = { 0, 0.02, 0 }, ease = ease.thereAndBack, time = 1, sound = "mech/thud" }
  touch("clickSmece" .. i, stand:move(0, 0.035, -0.025), { 0.1, 0.1, 0.05 })
end
local stroll = at(-0.06, 0, -0.2, -90)
node("empWaldo"):place(stroll):animate { move = { 0, 0, 0.001 }, time = 2 }
node("waldoShirtko"):place(stroll):dress(group { cylinder(0.008, 0.035, 8, 0.002):paint(0xE8E0D8), sphere(0.008):move(0, 0.044, 0):paint(0xE8C0A0) })
-- He is kept small to be looked for, but his touch area is a fingertip wide round him.
touch("waldoClick", at(-0.06, 0.05, -0.2), { 0.1, 0.12, 0.07 })

-- On the post under the head, a sign of its three sides by their marks, each with the lamps that it must show.
local LIT = { star = { 1, 3 }, heart = { 1, 2 }, moon = { 3 } }
local heads = {}
for i, sign in ipairs { "star", "heart", "moon" } do
  local x = -0.032 + 0.032 * (i - 1)
  heads[#heads + 1] = box(0.024, 0.058, 0.002, 0.001):move(x, -0.006, -0.003):paint(0xD9A82A)
  heads[#heads + 1] = symbol(sign, 0.013):paint(ny.CAST_IRON):move(x, 0.032, -0.003)
  for lamp = 1, 3 do
    local on = false
    for _, k in ipairs(LIT[sign]) do on = on or k == lamp end
    local color = on and ny.SIGNAL_COLORS[lamp] or mix(ny.SIGNAL_COLORS[lamp], 0x2A2A30, 0.8)
    heads[#heads + 1] = disc(on and 0.0075 or 0.005, 0.002, 10):move(x, 0.012 - 0.017 * (lamp - 1), -0.0045):paint(color)
  end
end
scenery(group { plate(0.104, 0.084, 0.004):paint(ny.PAPER), border(rectangle(0.104, 0.084), 0.004, 0.003):paint(ny.CAST_IRON), group(heads) }
        :at(T:move(0, 0.165, -0.016)))
