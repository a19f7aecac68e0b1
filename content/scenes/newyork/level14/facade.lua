-- Over the marquee, a grille panel hides a round door. Wound round by the crank beside it, the panel swings out,
-- and the door shows six round sliders about a wheel with two seats. A slider goes into a seat that faces it,
-- rides round with the wheel and comes out onto a free slot; with each on the slot whose ring wears its own
-- sign and colour, the door drops open on the tenth cat.
local plan = require "plan"
local ny = require "kit.themes.ny"

local cinema = plan.cinema
local CENTRE = cinema.south:move(-0.04, 0.52, 0)
local DOOR_RADIUS, DOOR_DEPTH = 0.085, 0.012
local SLOT_RADIUS, SEAT_RADIUS, WHEEL_RADIUS = 0.06, 0.019, 0.03
local KNOB_RADIUS, KNOB_DEPTH = 0.0105, 0.012
-- The sliders ride this far in front of the door's face, on the slots and in the seats alike, and stand out
-- from the wheel so that a finger takes them before it.
local RIDE = -0.002

-- Slot k lies 60 degrees clockwise of slot k - 1, from the top; at detent k the wheel's first seat faces it.
local SLOT_POINTS = { 5, 7, 9, 11, 3, 1 }
local function slotAngle(k) return 90 - 60 * k end
-- Each slider's sign and colour, by number; slot k takes slider SOLUTION[k + 1].
local SIGNS = { "diamond", "drop", "leaf", "fish", "triangle", "cross" }
local COLOURS = { ny.NEON[1], ny.NEON[2], ny.NEON[6], ny.NEON[3], ny.NEON[4], ny.NEON[5] }
local SOLUTION = { 4, 2, 3, 1, 5, 6 }
-- Where they stand at the start: the first and fourth, and the second and fifth, in each other's places.
local START = { 1, 5, 3, 4, 2, 6 }

-- The round recess in the wall, in a stone ring, with the tenth cat inside.
ny.opening(cinema, CENTRE, 0.17, 0.17, 0.08)
scenery(border(circle(DOOR_RADIUS + 0.003, 32), 0.018, 0.008):paint(ny.LIMESTONE):at(CENTRE))
cat("alien_10", { at = CENTRE:move(0, -0.08, 0.04) })

-- The door drops forward like a drawbridge, on a hinge along its foot, and lies as a ledge before the cat with
-- the spent sliders underneath, out of sight.
local roundDoor = node("roundDoor"):place(CENTRE)
roundDoor:dress(disc(DOOR_RADIUS, DOOR_DEPTH, 24):paint(ny.IRON_GREEN))
roundDoor:animate { time = 1.4, ease = ease.smooth, sound = "mech/doorStone", pose = function(t)
  return ORIGIN:move(0, -DOOR_RADIUS, -DOOR_DEPTH):turn(-90 * t, 0, 0):move(0, DOOR_RADIUS, DOOR_DEPTH)
end }
local face = CENTRE:move(0, 0, -DOOR_DEPTH)
-- A lip round the door's face, deeper than the sliders stand, that hides them once the door is down.
fix(ring(DOOR_RADIUS - 0.004, DOOR_RADIUS, 0.016, 32):paint(ny.IRON_GREEN):at(face), roundDoor)

-- A groove from each slot to the wheel's rim, and round each slot a ring in the sign and colour of the slider
-- that belongs there.
local slots = {}
for k = 0, 5 do
  local spot = polar(SLOT_RADIUS, slotAngle(k))
  slots[k] = face:move(spot.x, spot.y, RIDE)
  local owner = SOLUTION[k + 1]
  fix(group {
    grooves({ { spot, polar(WHEEL_RADIUS, slotAngle(k)) } }, 0.012, ny.CAST_IRON),
    ring(KNOB_RADIUS + 0.002, KNOB_RADIUS + 0.0045, 0.003, 14):move(spot.x, spot.y, 0):paint(COLOURS[owner]),
    symbol(SIGNS[owner], 0.012):move(spot.x, spot.y, -0.0016):paint(COLOURS[owner]),
  }:at(face), roundDoor)
  node("empColorPath_" .. SLOT_POINTS[k + 1]):place(slots[k])
  -- The same sign on the stone ring beyond the slot, where no slider hides it.
  local beyond = polar(DOOR_RADIUS + 0.012, slotAngle(k))
  scenery(symbol(SIGNS[owner], 0.014):paint(COLOURS[owner]):at(CENTRE:move(beyond.x, beyond.y, -0.0084)))
end

-- The wheel, turned by a finger that circles it; its two seats lie on a line through its middle.
local wheelShape = group {
  disc(WHEEL_RADIUS, 0.004, 20):paint(ACCENT),
  decal(circle(KNOB_RADIUS + 0.002, 16), 0.0008):move(0, SEAT_RADIUS, -0.004):paint(RECESS),
  decal(circle(KNOB_RADIUS + 0.002, 16), 0.0008):move(0, -SEAT_RADIUS, -0.004):paint(RECESS),
  turnArrow(0.012, 200, 340, 0.002):move(0, 0, -0.0045):paint(ACCENT_MARK),
  turnArrow(0.012, 20, 160, 0.002):move(0, 0, -0.0045):paint(ACCENT_MARK),
}
dial("rotator6", { at = face, speed = -1, radius = WHEEL_RADIUS, shape = wheelShape, on = roundDoor })
markers({ "empColorPath_14", "empColorPath_13" }, { face:move(0, SEAT_RADIUS, RIDE), face:move(0, -SEAT_RADIUS, RIDE) })

for i = 1, 6 do
  local k = 0
  for slot, slider in ipairs(START) do
    if slider == i then k = slot - 1 end
  end
  node("slidersRound_" .. i):place(slots[k])
    :dress(disc(KNOB_RADIUS, KNOB_DEPTH, 14):paint(ACCENT) + symbol(SIGNS[i], 0.014):move(0, 0, -KNOB_DEPTH - 0.0002):paint(COLOURS[i]))
    :collide(0.004)
end
-- The unused points of the door rest at its middle.
for _, n in ipairs { 2, 4, 6, 8, 10, 12 } do node("empColorPath_" .. n):place(CENTRE) end

-- The grille panel swings out on a hinge at its left as the crank winds it, like a gate.
local PANEL_WIDTH, PANEL_HEIGHT = 0.25, 0.22
local hinge = CENTRE:move(-PANEL_WIDTH / 2, 0, -0.03)
local grille = {
  plate(PANEL_WIDTH, PANEL_HEIGHT, 0.006):move(PANEL_WIDTH / 2, 0, 0):paint(ny.CAST_IRON),
  border(rectangle(PANEL_WIDTH - 0.01, PANEL_HEIGHT - 0.01), 0.008, 0.009):move(PANEL_WIDTH / 2, 0, 0):paint(ny.LIMESTONE),
}
-- A sunburst of bars from the foot of the panel, each as long as the frame lets it be.
local FOOT = vec(PANEL_WIDTH / 2, -PANEL_HEIGHT / 2 + 0.012, 0)
for i = 1, 9 do
  local angle = 10 + 160 * (i - 1) / 8
  local reach = math.min((PANEL_WIDTH / 2 - 0.012) / math.max(math.abs(cos(angle)), 1e-6), (PANEL_HEIGHT - 0.03) / sin(angle))
  grille[#grille + 1] = box(0.005, reach, 0.004, 0.001):move(0, reach / 2, 0):turn(0, 0, angle - 90)
    :move(FOOT.x, FOOT.y, -0.005):paint(ny.LIMESTONE)
end
grille[#grille + 1] = dome(0.03, 16):turn(-90, 0, 0):clip(box(0.07, 0.04, 0.07, 0):move(0, 0.02, 0)):move(FOOT.x, FOOT.y, -0.004):paint(ny.LIMESTONE)
door("fasada", { at = hinge, turn = { 0, 100, 0 }, time = 1, ease = ease.linear, sound = "mech/creak", shape = grille })
fix(cylinder(0.004, PANEL_HEIGHT, 8):move(0, -PANEL_HEIGHT / 2, 0):paint(ny.CAST_IRON):at(hinge))

-- The crank, and round it an arrow the way that winds the panel open.
local crankAt = CENTRE:move(0.165, -0.02, -0.006)
local crank = group {
  disc(0.01, 0.008, 14):paint(ACCENT),
  box(0.008, 0.03, 0.005, 0.0015):move(0, 0.015, -0.008):paint(ACCENT),
  cylinder(0.006, 0.016, 10):turn(90, 0, 0):move(0, 0.028, -0.014):paint(ACCENT),
  decal(circle(0.004, 8), 0.0008):move(0, 0, -0.008):paint(ACCENT_MARK),
}
fix(group {
  disc(0.038, 0.005, 24):paint(ny.LIMESTONE),
  turnArrow(0.034, 150, 30, 0.004):move(0, 0, -0.005):paint(ny.INKS[2]),
}:at(crankAt:move(0, 0, 0.004)))
dial("openFasada", { at = crankAt, speed = -1, radius = 0.03, shape = crank })

view("fasadaZoom", "camFasada", { at = CENTRE:move(0.02, 0, 0), size = { 0.37, 0.25 }, pitch = 6,
                                  area = { 0.36, 0.24, 0.1 } })
