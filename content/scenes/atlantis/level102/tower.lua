-- The tower in the middle of the yard: a square marble base with a barred bronze gate, a round shaft banded in
-- gold, a gallery and a green bronze dome. On the gate ride four number wheels, whose code is set in the
-- lintel over it; behind the bars sits the eighth cat.
local plan = require "plan"
local atlantis = require "kit.themes.atlantis"

local T, FRONT = plan.TOWER, plan.FRONT
-- The room's floor stands clear of the plinth course's top, which runs under the whole base.
local GATE_W, GATE_H, SILL = plan.GATE_W, plan.GATE_H, 0.026
local ROOM_D = 0.16

-- The base, with the gate's opening and the room behind it carved out.
local room = hollow(rectangle(GATE_W, GATE_H), ROOM_D, plan.SHADE):at(FRONT:move(0, SILL + GATE_H / 2, 0))
local base = block(plan.BASE_W, plan.BASE_H, plan.BASE_W, 0.006):paint(plan.MARBLE):at(T)
node("buildingsFrame_3"):place(T):hold(group {
  base:cut(room),
  -- A plinth course, a cornice and gold bands round the base.
  tiers({ { 0, plan.BASE_W + 0.03 }, { 0.02, plan.BASE_W + 0.02 } }, 0.004):paint(plan.VEINED):at(T),
  tiers({ { plan.BASE_H - 0.006, plan.BASE_W + 0.004 }, { plan.BASE_H + 0.014, plan.BASE_W + 0.03 }, { plan.BASE_H + 0.02, plan.BASE_W + 0.03 } }, 0.004)
    :paint(plan.VEINED):at(T),
})
-- The room's lining, lit a little, so that the cat shows behind the bars.
node("tower2_centerInner"):place(FRONT:move(0, SILL, ROOM_D - 0.004))
  :dress(plate(GATE_W, GATE_H, 0.003):move(0, GATE_H / 2, 0):paint(glowing(0x2C6E7C, 0x184850)))

-- The shaft, banded, with narrow windows, and its gallery and dome. No sign of the wheels' is used as
-- ornament anywhere, so that the lintel's can be read as their code.
local SHAFT = T:move(0, plan.BASE_H + 0.02, 0)
local shaft = cylinder(plan.SHAFT_R, plan.SHAFT_H, 20, 0.004):paint(plan.MARBLE)
local bands = group(times(3, function(i)
  return cylinder(plan.SHAFT_R + 0.004, 0.012, 20, 0):move(0, plan.SHAFT_H * (i / 3) - 0.02, 0)
end)):paint(plan.GOLD)
local windows = group(times(6, function(i)
  return plate(0.026, 0.07, 0.004, 0.012):move(0, plan.SHAFT_H * 0.5, -plan.SHAFT_R - 0.001):turn(0, 60 * i + 30, 0)
end)):paint(plan.SHADE)
node("tower2_center"):place(SHAFT):dress(group { shaft, bands, windows })

local TOP = SHAFT:move(0, plan.SHAFT_H, 0)
node("roofExtra_5"):place(TOP):dress(group {
  cylinder(plan.SHAFT_R + 0.045, 0.016, 24, 0.004):paint(plan.VEINED),
  group(times(16, function(i) return cylinder(0.005, 0.05, 6, 0):at(around(plan.SHAFT_R + 0.036, 22.5 * i, 0.016)) end)):paint(plan.MARBLE),
  torus(plan.SHAFT_R + 0.036, 0.005, 24, 4):move(0, 0.068, 0):paint(plan.GOLD),
})
node("roofSMALL_2"):place(TOP:move(0, 0.016, 0)):dress(group {
  cylinder(plan.SHAFT_R * 0.86, 0.05, 20, 0.003):paint(plan.MARBLE),
  dome(plan.SHAFT_R * 0.9, 20):scale(1, 1.25, 1):move(0, 0.05, 0):paint(gloss(plan.VERDIGRIS)),
  cylinder(0.006, 0.12, 6, 0):move(0, 0.05 + plan.SHAFT_R * 1.1, 0):paint(plan.GOLD),
  sphere(0.014, 8):move(0, 0.17 + plan.SHAFT_R * 1.1, 0):paint(plan.GOLD),
})

-- The gate's frame, with the wheels' code set in its lintel: in the wheels' own signs, left to right.
local FACES = { "wave", "anchor", "trident", "spiral", "drop", "moon" }
local CODE = { 1, 2, 2, 1 }
local lintel = FRONT:move(0, SILL + GATE_H + 0.04, -0.004)
node("frameTowerPuzz"):place(FRONT):hold(group {
  doorFrame(GATE_W, GATE_H + SILL, { paint = plan.BRONZE, post = 0.1, depth = 0.008, headDepth = 0.01, head = 2 }):at(FRONT:move(0, 0, -0.001)),
  plate(0.15, 0.042, 0.004, 0.004):paint(plan.SHADE):at(lintel:move(0, 0, 0.002)),
  group(each(CODE, function(detent, i)
    return (plate(0.032, 0.032, 0.002, 0.004):paint(plan.VERDIGRIS) + symbol(FACES[detent + 1], 0.024, 0.001):move(0, 0, -0.002):paint(plan.GOLD))
      :move((i - 2.5) * 0.036, 0, -0.002)
  end)):at(lintel),
})

-- The barred gate, hinged on its left post: it swings out and to the left.
local HINGE = FRONT:move(-GATE_W / 2 + 0.002, SILL, -0.006)
local bars = group(times(6, function(i) return cylinder(0.0035, GATE_H - 0.01, 6, 0):move(GATE_W * i / 7, 0.005, 0) end)):paint(plan.BRONZE)
local rails = box(GATE_W - 0.004, 0.012, 0.008, 0.002):move(GATE_W / 2, 0, 0):row(2, 0, GATE_H - 0.014, 0):move(0, GATE_H / 2, 0):paint(plan.BRONZE)
local stiles = box(0.012, GATE_H, 0.008, 0.002):move(0, GATE_H / 2, 0):row(2, GATE_W - 0.016, 0, 0):move(GATE_W / 2, 0, 0):paint(plan.BRONZE)
door("doorAtlantida", { at = HINGE, shape = group { bars, rails, stiles }, turn = { 0, 100, 0 }, time = 1.4, sound = "mech/doorMetal" })

-- The wheels' bar across the gate, above the cat's head, and the four wheels on it.
local BAR = FRONT:move(0, SILL + GATE_H - 0.045, -0.012)
node("windowRiser"):place(BAR):dress(group {
  plate(GATE_W - 0.01, 0.036, 0.006, 0.004):paint(plan.BRONZE),
  decal(rectangle(GATE_W - 0.02, 0.026), 0.0068):paint(RECESS),
})
local WHEEL_R = 0.0135
for i, wheel in ipairs(nodes "numbers_List") do
  drum(wheel, { at = BAR:move((i - 2.5) * 0.032, 0, -0.006 - WHEEL_R), radius = WHEEL_R, height = 0.03, speed = 2,
                faces = symbols(FACES, 0.014, ACCENT_MARK) })
end

-- The close-up of the gate takes in the wheels, the lintel and the cat behind the bars.
view("cat11Zoom", "camCat11", { at = FRONT:move(0, 0.14, 0), size = { 0.24, 0.3 }, pitch = 6, area = { 0.26, 0.3, 0.1 } })

-- The eighth cat, behind the bars. Its own view is none, and its bound area has no collider.
node("cat8Zoom"):place(FRONT:move(0, SILL, 0.08))
cat("alien_8", { at = FRONT:move(0.01, SILL, 0.075), size = 0.95 })
node("camCat8"):place(framing { at = FRONT:move(0, 0.08, 0.07), size = { 0.17, 0.2 } })

-- A pillar of sea-green marble beside the gate, and coral and kelp round the tower's foot.
node("columnAqua_17"):place(T:move(0.26, 0, -0.17)):dress(group {
  cylinder(0.034, 0.02, 12):paint(plan.VEINED),
  cylinder(0.026, 0.32, 12, 0.003):move(0, 0.02, 0):paint(gloss(0x7CCDB8)),
  cylinder(0.036, 0.02, 12):move(0, 0.34, 0):paint(plan.VEINED),
  dome(0.02, 8):move(0, 0.36, 0):paint(plan.GOLD),
})
node("Coral3_G1_1"):place(T:move(-0.21, 0, -0.2)):dress(atlantis.branchingCoral(0.11, plan.CORAL[1]))
node("Coral4_Branch_G1"):place(T:move(0.2, 0, 0.21)):dress(atlantis.branchingCoral(0.13, plan.CORAL[3]))
node("Coral4_Branch_G1_1"):place(T:move(-0.22, 0, 0.18, 40)):dress(atlantis.fanCoral(0.16, plan.CORAL[2]))
node("Coral4_Branch_G1_3"):place(T:move(0.22, 0, -0.02)):dress(atlantis.branchingCoral(0.09, plan.CORAL[4]))
node("Seaweed_G_7an"):place(T:move(-0.2, 0, -0.05)):dress(atlantis.kelp(0.34))
still("Seaweed_G_7an")

-- A shoal of fish that circles the tower's shaft.
local shoal = ornament("Shoal", T, group(times(6, function(i)
  local fish = symbol("fish", 0.05, 0.008):turn(0, 90, 0):paint(({ 0xF2A03C, 0xF6D34A, 0x6FC6E0 })[i % 3 + 1])
  return fish:move(0, 0.55 + 0.07 * (i % 3) + 0.02 * i, -(0.3 + 0.03 * (i % 2))):turn(0, 60 * i, 0)
end)))
shoal:spin({ 0, -360, 0 }, 40)
