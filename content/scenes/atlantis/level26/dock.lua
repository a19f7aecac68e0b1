-- The submarine's dock on the east: a marble basin under a roof of bronze slats. The star set in the slot on
-- its front folds the roof open and the brass submarine rises out and hangs over the dock. On its side a
-- hatch opens by its wheel on the periscope's screen, which lights with four dice at a press; the four rings
-- round the hull turned to those dice open the dome on its back, where the third cat sits.
local atlantis, plan = require "kit.themes.atlantis", require "plan"

local D, W, H, DEPTH = plan.DOCK, plan.DOCK_W, 0.17, plan.DOCK_D
local WALL = 0.014
local walls = {}
for _, side in ipairs { { 0, -1, W }, { 0, 1, W }, { -1, 0, DEPTH }, { 1, 0, DEPTH } } do
  local along = side[3]
  local wall = block(side[1] == 0 and along or WALL, H, side[1] == 0 and WALL or along, 0.002)
  walls[#walls + 1] = wall:move(side[1] * (W / 2 - WALL / 2), 0, side[2] * (DEPTH / 2 - WALL / 2))
end
-- A round port through each long wall, in a gold ring, that looks onto a porthole of the submarine in its pit.
local PORT_R, PORT_Y = 0.028, 0.046
local ports, portRings = {}, {}
for _, place in ipairs { { 0.042, -1 }, { 0.042, 1 } } do
  local face = vec(place[1], PORT_Y, place[2] * DEPTH / 2)
  ports[#ports + 1] = cylinder(PORT_R, 0.06, 16, 0):move(0, -0.03, 0):turn(90, 0, 0):move(face.x, face.y, face.z)
  portRings[#portRings + 1] = ring(PORT_R, PORT_R + 0.006, 0.004, 16):turn(0, place[2] > 0 and 180 or 0, 0)
    :move(face.x, face.y, face.z + place[2] * 0.0005)
end
local portHoles = group(ports)
scenery(group {
  group(portRings):paint(metal(atlantis.GOLD)),
  group(walls):paint(atlantis.stained(atlantis.MARBLE, 0.08)):cut(portHoles),
  box(W + 0.012, 0.012, DEPTH + 0.012, 0.002):move(0, H, 0):paint(atlantis.GOLD):cut(box(W - 0.01, 0.1, DEPTH - 0.01, 0):move(0, H, 0)),
  block(W + 0.01, 0.014, DEPTH + 0.01, 0.002):paint(darker(atlantis.MARBLE, 0.1)):cut(box(W - 0.02, 0.1, DEPTH - 0.02, 0)),
  decal(rectangle(W - 0.02, DEPTH - 0.02), 0.0015):turn(90, 0, 0):move(0, 0.001, 0):paint(atlantis.SHADE),
  atlantis.courses(W, H, DEPTH, atlantis.MARBLE):cut(portHoles),
}:at(D))
-- What stops a touch on the closed roof from reaching the submarine's views under it.
node("holderRoofMain"):place(D):collide({ W - 0.03, 0.14, DEPTH - 0.03 }, { 0, 0.09, 0 })

-- The roof: open bronze grilles, through which the brass submarine is seen from all round; four hinged on the
-- front edge and three on the back, each on the one before, that fold up and back over the walls. Each
-- grille's cross bar is on its hinge, so that where the two sets meet the periscope stands up between them.
local function slat(depth)
  return group {
    box(W - 0.006, 0.004, 0.004, 0):move(0, 0.006, 0.003),
    box(0.004, 0.004, depth, 0):move(0, 0.006, depth / 2):row(4, (W - 0.01) / 3, 0, 0),
  }:paint(metal(atlantis.BRONZE))
end
local front = D:move(0, H + 0.002, -DEPTH / 2 + 0.006)
local back = D:turn(0, 180, 0):move(0, H + 0.002, -DEPTH / 2 + 0.006)
local frontSlat = (DEPTH - 0.012) * 0.56 / 4
local backSlat = (DEPTH - 0.012) * 0.44 / 3
node("mainCurrentThing"):place(back):animate()
for i = 1, 4 do
  node("openBoxes_" .. i):place(front:move(0, 0, frontSlat * (i - 1))):dress(slat(frontSlat))
    :animate { turn = { i == 1 and -105 or -10, 0, 0 }, time = 1.6, ease = ease.smooth, sound = i == 1 and "mech/doorMetal" or nil }
end
for k, i in ipairs { 7, 6, 5 } do
  node("openBoxes_" .. i):place(back:move(0, 0, backSlat * (k - 1))):dress(slat(backSlat))
    :animate { turn = { k == 1 and -105 or -10, 0, 0 }, time = 1.6, ease = ease.smooth }
end

-- The star's slot on the dock's front.
local starAt = plan.onDock("south", -0.09, 0.085)
scenery(group {
  disc(0.034, 0.006, 20):paint(atlantis.MARBLE),
  ring(0.028, 0.033, 0.008, 20):paint(atlantis.GOLD),
  decal(starOutline(0.024, 0.011, 5), 0.0068):paint(atlantis.SHADE),
}:at(starAt))
touch("starSlot", starAt:move(0, 0, -0.008), { 0.06, 0.06, 0.02 })
local holder = node("emptyStar"):place(starAt:move(0, 0, -0.012))
node("StarInsert"):place(starAt:move(0, -0.024, -0.012)):dress(plan.starItem(0.048))
holder:animate { move = { 0, 0, 0.004 }, turn = { 0, 0, 72 }, time = 0.8, ease = ease.smooth, sound = "mech/slide" }
view("starZoom", "camStar", { at = starAt, size = { 0.14, 0.14 }, pitch = 10, area = { 0.14, 0.14, 0.05 } })

-- The submarine rests in a pit under the roof and rises clear of the dock.
local L = 0.3
local subAt = D:move(0, -0.068, 0)
node("submarineExitEmpty"):place(D):animate { move = { 0, 0.36, 0 }, time = 3, ease = ease.smooth, sound = "mech/rise" }
node("submarineMain"):place(subAt):animate { move = { 0, 0.008, 0 }, ease = ease.thereAndBack, time = 4 }
node("submarineMetal"):place(subAt):dress(atlantis.submarine(L))
node("Empty1_Submarine"):place(subAt)
local r, lift = L * 0.26, L * 0.26 + L * 0.06
local hull = subAt:move(0, lift, 0)
plan.HULL, plan.HULL_R = hull, r

-- The rings: six pips each, turned about the hull's axis; pip k + 1 is in front at detent k. Gold pointers at
-- both ends of the row mark the front.
local RING_R, RING_W, STEP = r * 1.12, 0.02, 0.023
local FIRST = -0.056
for i, spinner in ipairs(nodes "submarineSpinner_List") do
  local ringShape = cylinder(RING_R, RING_W, 12, 0.002):move(0, -RING_W / 2, 0):turn(0, 0, 90):paint(ACCENT)
  for k = 1, 6 do
    ringShape = ringShape + plan.pips(k, 0.018):paint(ACCENT_MARK):move(0, 0, -RING_R - 0.0006):turn(-360 * (k - 1) / 6, 0, 0)
  end
  spinner:place(hull:move(FIRST + (i - 1) * STEP, 0, 0)):dress(ringShape):collide(0.002)
    :animate { turn = { 360, 0, 0 }, time = 2, loop = "loop/turn" }:sound("Hotspot", "mech/detent")
end
local pointer = symbol("triangle", 0.01, 0.003):paint(metal(atlantis.GOLD))
fix(group {
  pointer:turn(0, 0, -90):move(FIRST - STEP / 2 - 0.006, 0, -RING_R * 0.9),
  pointer:turn(0, 0, 90):move(FIRST + 3.5 * STEP + 0.006, 0, -RING_R * 0.9),
}:at(hull), "submarineMain")

-- The hatch toward the stern, over the periscope's screen and its button. Its wheel turns it open.
local HATCH_X = 0.084
local hatchAt = hull:move(HATCH_X, 0, -r * 0.86)
node("periskopScreen"):place(hatchAt)
node("periskopScreen_1"):place(hatchAt):dress(group {
  plate(0.05, 0.036, 0.01, 0.004):move(0, 0, 0.004):paint(metal(atlantis.BRONZE)),
  decal(rectangle(0.04, 0.016, 0.002), 0.0066):move(0, 0.006, 0):paint(0x16323A),
})
node("periskopScreen_2"):place(hatchAt:move(0, 0.006, -0.0068)):dress(group(each(plan.SUBMARINE_CODE, function(k, i)
  return group {
    decal(rectangle(0.0085, 0.0085, 0.001), 0.0004):paint(glowing(0x9EF0E0, 0x9EF0E0)),
    plan.pips(k + 1, 0.0085):move(0, 0, -0.0002):paint(0x16323A),
  }:move((i - 2.5) * 0.0098, 0, 0)
end))):animate { move = { 0, 0, -0.0008 }, time = 0.6, sound = "mech/glow" }
button("periskopButton", { at = hatchAt:move(0, -0.01, -0.006), radius = 0.005 })
local hatchHinge = hatchAt:move(-0.027, 0, -0.012)
node("submarineDoor"):place(hatchHinge):dress(group {
  plate(0.054, 0.04, 0.004, 0.006):move(0.027, 0, 0):paint(metal(atlantis.BRONZE)),
  sphere(0.0018, 5):move(0.027, 0, -0.004):move(-0.022, -0.015, 0):row(2, 0.044, 0, 0):paint(metal(atlantis.GOLD)),
}):animate { turn = { 0, 165, 0 }, time = 1.2, ease = ease.smooth, sound = "mech/doorMetal" }
local wheelShape = group {
  ring(0.007, 0.0095, 0.003, 12), box(0.018, 0.0022, 0.002, 0), box(0.0022, 0.018, 0.002, 0),
}:paint(ACCENT)
node("submarineDoorHandle"):place(hatchHinge:move(0.027, 0, -0.006)):dress(wheelShape):collide(0.003)
  :animate { turn = { 0, 0, followingTurn(1) }, time = 1.6, loop = "loop/turn" }
view("submarineDoorZoom", "camSubmarineDoor", { at = hatchAt, size = { 0.12, 0.1 }, pitch = 8, area = { 0.12, 0.12, 0.05 },
                                                  areaAt = hatchAt:move(0.04, 0, -0.01) })

-- The periscope stands up through the closed roof, where its two sets of grilles meet, and rises further out
-- of the conning tower at the press.
local SEAM = -DEPTH / 2 + 0.006 + frontSlat * 4
local PERISCOPE_H = 0.1
node("submarinePERISKOP"):place(hull:move(-0.006 + 0.012, r * 1.2, SEAM)):dress(group {
  cylinder(0.005, PERISCOPE_H, 8, 0.001):paint(metal(atlantis.VERDIGRIS)),
  box(0.02, 0.011, 0.011, 0.002):move(-0.006, PERISCOPE_H + 0.002, 0):paint(metal(atlantis.GOLD)),
  box(0.002, 0.008, 0.008, 0):move(-0.0165, PERISCOPE_H + 0.002, 0):paint(glass(0x9EE8F0)),
}):animate { move = { 0, 0.035, 0 }, time = 1, ease = ease.smooth, sound = "mech/rise" }

-- The dome on the submarine's back, over the third cat, and its lamps.
local domeAt = hull:move(0.052, r * 0.82, 0)
cat("alien_3", { at = domeAt:move(0, -0.022, 0), size = 0.5 })
node("submarineDoor2"):place(domeAt:move(0.036, 0, 0)):dress(group {
  dome(0.036, 14):move(-0.036, 0, 0):paint(metal(atlantis.BRONZE)),
  torus(0.036, 0.003, 14, 4):move(-0.036, 0, 0):paint(metal(atlantis.GOLD)),
  decal(circle(0.008, 10), 0.001):move(-0.036, 0.022, -0.028):paint(gloss(0x9EE8F0)),
}):animate { turn = { 0, 0, -115 }, time = 1.4, ease = ease.smooth, sound = "mech/doorMetal" }
node("submarineLightHolders"):place(hull)
for i, light in ipairs(nodes "submarineLight_List") do
  local x = -0.1 + (i - 1) * 0.065
  light:place(hull:move(x, -r * 0.86, 0)):dress(sphere(0.0055, 8):paint(glowing(0xFFF0A8, 0xFFE27A)))
end
node("submarineGlass"):place(hull:move(-L * 0.4, 0, 0))
node("SubmarineMotor"):place(hull:move(L * 0.5, 0, 0))
node("submarineWindowFrame"):place(hull)
node("empBeamEffects"):place(hull:move(-L * 0.45, 0, 0)):dress(
  cone(0.03, 0.16, 10, 0.006):turn(0, 0, 90):move(-0.0, 0, 0):paint(glass(0xFFF6C0)))

view("submarineNumbersZoom", "camSubmarineNumbers", { at = hull:move(-0.01, 0.03, -r), size = { 0.2, 0.17 }, pitch = 14,
                                                     area = { 0.13, 0.12, 0.06 }, areaAt = hull:move(-0.02, 0, -r) })
view("cat3Zoom", "camCat3", { at = domeAt:move(0, 0.02, 0), size = { 0.12, 0.12 }, pitch = 24, area = { 0.12, 0.12, 0.12 },
                                areaAt = domeAt:move(0, 0.062, 0) })
