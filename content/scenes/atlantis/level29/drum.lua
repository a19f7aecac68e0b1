-- The drum: a round drum of marble banded in bronze, half inside a shell of marble under a green half dome,
-- on a round step left of the tower. Its front shows a mosaic; the tile panel beside it turns it round, and
-- its back comes out with a small sliding door on the sixth cat, over it a crank that lifts two shutters on the
-- fifth, to its left the key lock of three sliders and to its right the sundial of three rollers behind doors.
local atlantis, plan = require "kit.themes.atlantis", require "plan"

local DRUM, R, H = plan.DRUM, plan.DRUM_R, plan.DRUM_H
local STEP = plan.DRUM:move(0, -0.05, 0)
scenery(group {
  cylinder(0.25, 0.03, 24, 0.004):paint(atlantis.STONES[1]),
  cylinder(0.22, 0.02, 24, 0.003):move(0, 0.03, 0):paint(atlantis.MARBLE),
}:at(STEP))
node("Level29_065"):place(STEP)
node("Level29_028"):place(STEP)
node("Level29_027"):place(STEP)

-- The shell: a wall round the drum's back half, its top a quarter dome, so that the back is out of sight.
local SHELL_R, SHELL_H, WALL = R + 0.045, H + 0.05, 0.02
local shell = {}
for k = 0, 12 do
  local yaw = -90 + 15 * k
  shell[#shell + 1] = box(2 * SHELL_R * math.sin(math.rad(7.8)) + 0.004, SHELL_H, WALL, 0.002)
    :move(0, SHELL_H / 2, SHELL_R + WALL / 2):turn(0, yaw, 0)
end
shell[#shell + 1] = cylinder(SHELL_R + WALL + 0.006, 0.012, 24, 0.002):clip(box(1, 1, 1, 0):move(0, 0, 0.5)):move(0, SHELL_H - 0.012, 0)
scenery(group(shell):paint(atlantis.stained(atlantis.CREAM, 0.2)):at(DRUM))
scenery(dome(SHELL_R + WALL, 24):clip(box(1, 1, 1, 0):move(0, 0, 0.5)):move(0, SHELL_H, 0)
  :paint(function(p) return mix(atlantis.VERDIGRIS, darker(atlantis.VERDIGRIS, 0.12), 0.5 + 0.5 * math.sin(p.y * 180)) end):at(DRUM))
scenery(cylinder(SHELL_R + WALL + 0.008, 0.008, 24, 0):clip(box(1, 1, 1, 0):move(0, 0, 0.5)):move(0, SHELL_H, 0)
  :paint(atlantis.GOLD):at(DRUM))

-- The drum itself, which turns half round.
local turner = node("Level29_020"):place(DRUM)
local front = plan.onDrum(0, 0, 0)
turner:dress(group {
  cylinder(R, H, 32, 0.004):paint(atlantis.stained(atlantis.MARBLE, 0.15))
    :cut(box(0.09, 0.1, 0.12, 0):paint(atlantis.SHADE):move(0, 0.05, 0):at(ORIGIN:turn(0, 180, 0):move(0, 0.012, -R)))
    :cut(box(0.1, 0.1, 0.12, 0):paint(atlantis.SHADE):move(0, 0.05, 0):at(ORIGIN:turn(0, 180, 0):move(-0.02, 0.2, -R))),
  cylinder(R + 0.004, 0.012, 32, 0.002):paint(atlantis.BRONZE),
  cylinder(R + 0.004, 0.012, 32, 0.002):move(0, H - 0.012, 0):paint(atlantis.BRONZE),
  cylinder(R - 0.01, 0.02, 32, 0.002):move(0, H, 0):paint(atlantis.VERDIGRIS),
})
turner:animate { turn = { 0, 180, 0 }, time = 3, ease = ease.smooth, loop = "loop/turn", sound = "mech/doorStone" }
-- The mosaic that the drum shows before it turns.
fix(atlantis.mosaicPanel(0.16, 0.2):at(plan.onDrum(0, 0.22, -0.004)), turner)

-- The tile panel on a lectern left of the step: four tiles whose picture is whole when they are in order,
-- a fish under the sun over a shell; and the lever beside them.
local LECTERN = plan.at(-0.64, 0, 0.3):turn(0, 110, 0)
scenery(group {
  block(0.08, 0.12, 0.06, 0.006):paint(atlantis.MARBLE),
  block(0.1, 0.012, 0.08, 0.003):move(0, 0.12, 0):paint(atlantis.GOLD),
}:at(LECTERN))
local panelAt = LECTERN:move(0, 0.2, 0.0)
node("Level29_184"):place(panelAt)
fix(plan.panel(0.15, 0.13, atlantis.MOSAIC[1]):at(panelAt:move(0.01, 0, 0.006)), trimmings())
scenery(box(0.02, 0.08, 0.03, 0.003):move(0, 0.155, 0.01):paint(atlantis.MARBLE):at(LECTERN))
node("Level29_190"):place(panelAt)
local picture = group {
  symbol("fish", 0.085):paint(atlantis.GOLD):move(0, -0.002, 0),
  symbol("sun", 0.028):paint(0xFFE070):move(-0.025, 0.03, -0.0004),
  atlantis.shell(0.022, atlantis.CORAL[1]):turn(-90, 0, 0):scale(1, 1, 0.2):move(0.026, -0.03, 0),
}
tiles("tileP1_List", { at = panelAt:move(-0.01, 0, -0.004), columns = 2, rows = 2, spacing = 0.052, picture = picture,
                       paint = atlantis.MOSAIC[2] })
-- Over the tiles, the picture that they make, whole in a gold frame; beside it, the drum turning round on
-- its small door, which is what the picture opens.
local plaqueAt = panelAt:move(-0.01, 0.1, 0.002)
fix(group {
  plate(0.068, 0.064, 0.006, 0.004):paint(atlantis.GOLD),
  box(0.02, 0.03, 0.004, 0):move(0, -0.04, 0.003):paint(atlantis.GOLD),
}:at(plaqueAt), trimmings())
fix((decal(rectangle(0.058, 0.054, 0.002), 0.0005):paint(atlantis.MOSAIC[2]) + picture:scale(0.52):move(0, 0, -0.001)):move(0, 0, -0.0065)
  :at(plaqueAt), trimmings())
local opensAt = panelAt:move(0.062, 0.1, 0.002)
fix(group {
  disc(0.026, 0.005, 20):paint(atlantis.MOSAIC[1]),
  decal(archway(0.018, 0.026, 6), 0.0006):move(0, -0.013, -0.005):paint(atlantis.VERDIGRIS),
  turnArrow(0.019, 210, 330, 0.003):move(0, 0, -0.0056):paint(atlantis.GOLD),
}:at(opensAt), trimmings())
-- The lever beside the tiles moves for the feel of it; nothing reads where it stands, so it marks no steps.
local leverAt = panelAt:move(0.062, -0.04, -0.004)
node("Level29_188"):place(leverAt)
local grip = plate(0.03, 0.013, 0.008, 0.004):paint(ACCENT) + symbol("chevron", 0.012):move(0, 0, -0.0082):paint(ACCENT_MARK)
slider("p1mover1", { at = leverAt, travel = { 0, 0.08 }, radius = 0.009, shape = grip }):sound("Hotspot", "mech/detent")
touch("P1LeverClick", leverAt:move(0, 0.04, -0.004), { 0.024, 0.1, 0.012 })
view("p1Zoom", "camP1", { at = panelAt:move(0.005, 0.045, 0), size = { 0.17, 0.24 }, pitch = 12, area = { 0.16, 0.16, 0.06 },
                          areaAt = panelAt })

-- The small door at the foot of the drum's back, which slides aside on the sixth cat.
local doorAt = plan.onDrum(180, 0.012, 0)
fix(plan.niche(0.09, 0.1, 0.06):at(doorAt), turner)
node("Level29_183"):place(doorAt)
cat("alien_6", { at = doorAt:move(0, 0, 0.032) })
local small = node("SmalldoorL"):place(doorAt:move(0, 0, -0.012))
small:dress(plate(0.09, 0.1, 0.006, 0.004):move(0, 0.05, 0):paint(atlantis.VERDIGRIS)
  + decal(circle(0.006, 10)):move(-0.03, 0.05, -0.0065):paint(ACCENT)
  + symbol("chevron", 0.02):turn(0, 0, 0):move(0.02, 0.05, -0.0065):paint(ACCENT_MARK))
small:collide(0.002):animate { move = { 0.085, 0, 0 }, time = 0.8, loop = "loop/slideWood" }
spot("cat6Zoom", "camCat6", { at = doorAt:move(0, 0, -0.01), pitch = 12 })

-- The crank over the door: a wheel that lifts two shutters on the fifth cat's niche.
local crankAt = plan.onDrum(180, 0.2, 0)
node("Level29_040"):place(crankAt)
fix(plan.niche(0.1, 0.1, 0.06):at(crankAt:move(-0.02, 0, 0)), turner)
cat("alien_5", { at = crankAt:move(-0.02, 0, 0.032) })
for i, shutter in ipairs(nodes "rList") do
  node(shutter):place(crankAt:move(-0.02, 0.025 + 0.05 * (i - 1), -0.012))
    :dress(box(0.1, 0.05, 0.006, 0.002):paint(atlantis.BRONZE)
      + symbol("arrow", 0.022):move(0, 0, -0.0031):paint(atlantis.GOLD))
    :animate { move = { 0, 0.1 - 0.05 * (i - 1) + 0.02, 0 }, time = 1, ease = ease.smooth }
end
-- The wheel winds a cord that runs over a pulley on the niche's lintel to the shutters, so that they rise
-- as it turns clockwise; the arrow round it shows that way.
local wheelAt = crankAt:move(0.07, 0.06, -0.006)
dial("bigter", { at = wheelAt, speed = -1, radius = 0.024, on = turner, turn = followingTurn(-1) })
fix(group {
  painted(arc(0.036, 150, -110, 20), 0.004):paint(atlantis.GOLD),
  symbol("triangle", 0.016):move(0.036, 0, -0.0004):scale(1, -1, 1):turn(0, 0, -110):paint(atlantis.GOLD),
  painted({ { 0, 0.028 }, { 0, 0.066 }, { -0.09, 0.066 } }, 0.0024, 0.0008):paint(atlantis.GOLD),
  disc(0.007, 0.004, 12):move(0, 0.066, -0.001):paint(atlantis.BRONZE),
  disc(0.007, 0.004, 12):move(-0.09, 0.066, -0.001):paint(atlantis.BRONZE),
}:move(0, 0, -0.001):at(wheelAt), turner)
spot("cat11Zoom", "camCat11", { at = crankAt:move(0.02, 0, -0.01), size = { 0.2, 0.2 }, pitch = 10, area = { 0.12, 0.12, 0.08 } })

-- The key lock, left of the door on the back: a bronze frame with a keyhole of the pot's key. The key in
-- it comes up as a blade with three red teeth that slide in grooves of four steps; drawn on the board in
-- gold is the outline of the key that they must make, the pot's key turned teeth up. Set so, the teeth give
-- the chest's key, which then lies in that outline.
local lockAt = plan.onDrum(222, 0.16, 0)
node("P6_frame"):place(lockAt)
node("P6_keyFrame"):place(lockAt)
fix(group {
  plate(0.11, 0.16, 0.008, 0.006):move(0, 0.08, 0):paint(atlantis.BRONZE),
  plate(0.09, 0.13, 0.004, 0.004):move(0, 0.08, -0.008):paint(atlantis.SHADE),
}:at(lockAt), turner)
local KEY_TEETH = { 3, 1, 2 }
local BLADE_Y, TOOTH_W = 0.026, 0.02
local function toothX(i) return (i - 2) * 0.022 + 0.01 end
local function stepY(step) return 0.035 + 0.025 * step end
local function toothTop(step) return stepY(step) + 0.005 end
-- The outline of the wanted key: a bow on the left, the blade along the foot, and the teeth up to their steps.
local outline = { { 0.045, BLADE_Y - 0.006 }, { -0.025, BLADE_Y - 0.006 } }
local keyLine = painted(outline, 0.0022, 0.0006)
  + painted({ { -0.025, BLADE_Y + 0.006 }, { toothX(1) - TOOTH_W / 2, BLADE_Y + 0.006 } }, 0.0022, 0.0006)
  + painted(arc(0.011, 20, 340, 14, { -0.036, BLADE_Y }), 0.0022, 0.0006)
local last = toothX(1) - TOOTH_W / 2
for i, step in ipairs(KEY_TEETH) do
  local left, right, top = toothX(i) - TOOTH_W / 2, toothX(i) + TOOTH_W / 2, toothTop(step)
  keyLine = keyLine + painted({ { last, BLADE_Y + 0.006 }, { left, BLADE_Y + 0.006 }, { left, top }, { right, top }, { right, BLADE_Y + 0.006 } }, 0.0022, 0.0006)
  last = right
end
keyLine = keyLine + painted({ { last, BLADE_Y + 0.006 }, { 0.045, BLADE_Y + 0.006 }, { 0.045, BLADE_Y - 0.006 } }, 0.0022, 0.0006)
fix(keyLine:move(0, 0, -0.0125):paint(atlantis.GOLD):at(lockAt), turner)
-- Each tooth's groove, with a brass tick on each of its four steps.
for i = 1, #KEY_TEETH do
  local x = toothX(i)
  local trim = painted({ { x, stepY(0) }, { x, stepY(3) } }, 0.005, 0.0008):paint(RECESS)
  for step = 0, 3 do trim = trim + painted({ { x - 0.006, stepY(step) }, { x + 0.006, stepY(step) } }, 0.0016, 0.0004):paint(BRASS) end
  fix(trim:move(0, 0, -0.0122):at(lockAt), turner)
end
touch("putKey", lockAt:move(0, 0.08, -0.032), { 0.09, 0.13, 0.006 })
local puzzle = node("p6_key_puzzle"):place(lockAt:move(0, 0, -0.014))
puzzle:dress(group {
  box(0.07, 0.01, 0.005, 0.002):move(0.01, BLADE_Y, 0):paint(atlantis.GOLD),
  torus(0.0085, 0.0025, 14, 6):turn(90, 0, 0):move(-0.036, BLADE_Y, 0):paint(atlantis.GOLD),
})
puzzle:animate { move = { 0, 0.0, -0.004 }, time = 0.6, ease = ease.smooth, sound = "mech/lever" }
local toothShape = box(0.016, 0.01, 0.006, 0.002):paint(ACCENT)
  + symbol("chevron", 0.007):move(0, 0.0022, -0.0031):paint(ACCENT_MARK)
  + symbol("chevron", 0.007):turn(0, 0, 180):move(0, -0.0022, -0.0031):paint(ACCENT_MARK)
for i, tooth in ipairs(nodes "p6_key_slider_List") do
  local x = toothX(i)
  tooth:place(lockAt:move(x, stepY(0), -0.018)):dress(toothShape)
    :animate { move = { 0, stepY(3) - stepY(0), 0 }, time = 0.6, loop = "loop/slideWood" }
    :sound("Hotspot", "mech/detent")
  touch("p6_slider_" .. i, lockAt:move(x, 0.08, -0.02), { 0.02, 0.12, 0.01 })
end
-- The key that the teeth made, filling the outline.
local madeKey = group {
  box(0.07, 0.012, 0.004, 0.001):move(0.01, BLADE_Y, 0),
  torus(0.0085, 0.003, 14, 6):turn(90, 0, 0):move(-0.036, BLADE_Y, 0),
}
for i, step in ipairs(KEY_TEETH) do
  local height = toothTop(step) - BLADE_Y
  madeKey = madeKey + box(TOOTH_W - 0.002, height, 0.004, 0.001):move(toothX(i), BLADE_Y + height / 2, 0)
end
item("p6_key_finished", "itemKey_F", { at = lockAt:move(0, 0, -0.02), shape = madeKey:paint(atlantis.GOLD) })
view("p6Zoom", "camP6", { at = lockAt:move(0, 0.08, 0), size = { 0.14, 0.18 }, pitch = 6, area = { 0.13, 0.18, 0.08 },
                          areaAt = lockAt:move(0, 0.08, -0.03) })

-- The sundial, right of the door on the back: a shelf with a round dial under a gnomon, three rollers of six
-- signs behind two doors, the vase's socket, and a panel over them that shows which sign each roller wants.
local dialAt = plan.onDrum(138, 0.14, 0)
node("p3base"):place(dialAt)
node("p3rotatorframe"):place(dialAt)
fix(group {
  block(0.13, 0.012, 0.07, 0.003):move(0, -0.012, -0.03):paint(atlantis.MARBLE),
  box(0.12, 0.004, 0.004, 0):move(0, 0, -0.066):paint(atlantis.GOLD),
}:at(dialAt), turner)
local FACES = { "sun", "moon", "star", "drop", "leaf", "wave" }
local faceShapes = each(FACES, function(name) return symbol(name, 0.014) end)
for i, roller in ipairs(nodes "rotator6_List") do
  drum(roller, { at = dialAt:move((i - 2) * 0.04, 0.02, -0.03), radius = 0.016, height = 0.03, faces = faceShapes, speed = -2 })
end
-- The sign that each roller wants, in order, on a mosaic over them: sun, star, moon.
local WANTED = { 1, 3, 2 }
fix(plan.panel(0.13, 0.04, atlantis.MOSAIC[1]):at(dialAt:move(0, 0.08, 0)), turner)
for i, face in ipairs(WANTED) do
  fix(symbol(FACES[face], 0.02):paint(atlantis.GOLD):move((i - 2) * 0.04, 0.08, -0.0095):at(dialAt), turner)
end
for i, leaf in ipairs(nodes "rotatordoors_List") do
  local sign = i == 1 and -1 or 1
  door(leaf, { at = dialAt:move(0.066 * sign, 0, -0.066),
               shape = plate(0.064, 0.044, 0.004, 0.003):move(-0.033 * sign, 0.022, 0):paint(atlantis.VERDIGRIS),
               turn = { 0, -100 * sign, 0 } })
end
-- The sundial stands on a tray with the vase's socket, the vase's shape dark on a tablet at its back. The
-- rollers set on the signs on its edge, the tray slides out with the saw on the dial, which can then be taken.
local sundial = node("P3sundial"):place(dialAt:move(0.0, 0.18, -0.02))
sundial:dress(group {
  cylinder(0.03, 0.008, 20, 0.002):paint(atlantis.MARBLE),
  box(0.003, 0.025, 0.03, 0):move(0, 0.016, 0):paint(atlantis.GOLD),
  block(0.13, 0.008, 0.05, 0.002):move(0.015, -0.008, -0.005):paint(atlantis.MARBLE),
  cylinder(0.016, 0.01, 16, 0.002):move(0.055, 0, 0):paint(atlantis.MARBLE),
  cylinder(0.017, 0.003, 16, 0):move(0.055, 0.009, 0):paint(atlantis.GOLD),
  plate(0.036, 0.05, 0.004, 0.003):move(0.055, 0.021, 0.016):paint(atlantis.CREAM),
  symbol("vase", 0.036):move(0.055, 0.022, 0.0115):paint(atlantis.SHADE),
})
for i, face in ipairs(WANTED) do
  sundial:dress(symbol(FACES[face], 0.007):move(-0.024 + 0.012 * i, -0.004, -0.0302):paint(atlantis.GOLD))
end
sundial:animate { move = { 0, 0, -0.04 }, time = 1, ease = ease.smooth, sound = "mech/doorStone" }
-- The ledge that the tray slides out along.
fix(block(0.14, 0.006, 0.095, 0.002):move(0.015, 0.166, -0.0475):paint(atlantis.stained(atlantis.MARBLE, 0.1)):at(dialAt), turner)
node("p3rotatorframe.001"):place(dialAt:move(0, 0.19, -0.02))
local saw = group {
  box(0.05, 0.012, 0.002, 0.001):paint(metal(0xD9D4CC)),
  box(0.018, 0.014, 0.006, 0.003):move(-0.032, 0, 0):paint(0x8A5A2E),
}
item("p4sawInLevel", "itemSwa", { at = dialAt:move(0, 0.205, -0.02), shape = saw })
touch("p3itm", dialAt:move(0, 0.205, -0.022), { 0.07, 0.03, 0.03 })
touch("p3_vaseput", dialAt:move(0.055, 0.185, -0.02), { 0.035, 0.05, 0.03 })
node("p3key1"):place(dialAt:move(0.055, 0.2, -0.02)):dress(vessel("amphora", 0.04, 0x3CC2C0, atlantis.GOLD))
  :animate { move = { 0, -0.015, 0 }, time = 0.8, ease = ease.smooth }
view("p3Zoom", "camP3", { at = dialAt:move(0, 0.1, 0), size = { 0.18, 0.26 }, pitch = 14, area = { 0.15, 0.16, 0.08 },
                          areaAt = dialAt:move(0, 0.04, -0.02) })
view("p3_2Zoom", "camP3_2", { at = dialAt:move(0.0, 0.19, -0.02), size = { 0.14, 0.1 }, pitch = 20, area = { 0.05, 0.05, 0.03 },
                              areaAt = dialAt:move(-0.045, 0.2, -0.02) })
