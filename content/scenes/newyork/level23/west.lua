-- The ground floor's west side: the round plate of nine tiles with the ninth cat behind it, and the three dials
-- over the little door of the fifth cat.
local ny, plan = require "kit.themes.ny", require "plan"
local WEST = plan.ground.west

-- The plate: nine tiles that make a picture of the city at night, in a ring that turns once they do. Its
-- studs then light, the ring turns to free the button on the middle tile, and the button swings the plate open.
local PLATE = WEST:move(-0.14, 0.34, -0.014)
local PLATE_R, SPACING = 0.1, 0.034
plan.ground:carve(plan.room(0.12, 0.12, 0.09):at(PLATE:move(0, -0.06, 0.014)))
cat("alien_9", { at = PLATE:move(0, -0.062, 0.06), size = 0.9 })
local hinge = PLATE:move(-PLATE_R, 0, 0)
node("rounderBigerEmptier"):place(hinge):dress(group {
  disc(PLATE_R, 0.008, 32):move(PLATE_R, 0, 0.004):paint(ny.CAST_IRON),
  ring(PLATE_R * 0.8, PLATE_R * 0.83, 0.002, 32):move(PLATE_R, 0, -0.0045):paint(ny.LIMESTONE),
}):animate { turn = { 0, 110, 0 }, time = 1.4, ease = ease.smooth, sound = "mech/doorMetal" }
fix(ring(PLATE_R, PLATE_R + 0.012, 0.016, 32):paint(ny.LIMESTONE):at(PLATE:move(0, 0, 0.006)), "empFloor1")
local face = PLATE:move(0, 0, -0.001)

-- A moonlit skyline: towers against a sky that darkens upward, a river at their feet, and the moon high left.
local function layer(shape, paint, n) return shape:move(0, 0, -0.0004 * n):paint(paint) end
local skyline = group {
  layer(decal(rectangle(0.102, 0.034)):move(0, 0.034, 0), 0x1E2F5C, 0),
  layer(decal(rectangle(0.102, 0.034)), 0x3D5C9A, 0),
  layer(decal(rectangle(0.102, 0.034)):move(0, -0.034, 0), 0x6F9FD0, 0),
  layer(symbol("moon", 0.026):move(-0.03, 0.03, 0), 0xFFE9A8, 1),
  layer(decal(rectangle(0.014, 0.06)):move(-0.018, -0.012, 0), ny.BRICK, 2),
  layer(decal(rectangle(0.016, 0.08)):move(0.006, -0.002, 0), ny.LIMESTONE, 2),
  layer(decal(trapezium(0.012, 0.002, 0.02)):move(0.006, 0.048, 0), ny.LIMESTONE, 2),
  layer(decal(rectangle(0.012, 0.045)):move(0.03, -0.02, 0), ny.DARK_BRICK, 2),
  layer(decal(rectangle(0.102, 0.014)):move(0, -0.044, 0), 0x2C6C8C, 3),
  layer(symbol("wave", 0.012):move(0.03, -0.045, 0), 0xBFE3F0, 4),
  layer(symbol("star", 0.012):move(0.034, 0.036, 0), 0xFFE9A8, 1),
}
-- The picture whole, on a plaque over the plate.
fix(group {
  plate(0.09, 0.09, 0.004, 0.002):paint(ny.LIMESTONE),
  skyline:scale(0.75):move(0, 0, -0.0044),
}:at(WEST:move(-0.14, 0.51, 0)), "empFloor1")
local cells = tiles("circlers_List", { at = face, columns = 3, rows = 3, spacing = SPACING, picture = skyline, paint = 0x3D5C9A })

-- The ring round the tiles, which carries their studs once the picture is whole; the middle turns with it.
local RING_IN, RING_OUT = 0.066, 0.088
node("rotateCircler"):place(face):dress(group {
  ring(RING_IN, RING_OUT, 0.006, 32):paint(ACCENT),
  symbol("arrow", 0.016):turn(0, 0, 90):move(0, RING_OUT - 0.011, -0.0065):paint(ACCENT_MARK),
}):collideExactly(ring(RING_IN, RING_OUT, 0.01, 32)):animate { turn = { 0, 0, -360 }, time = 3, loop = "loop/turn" }
  :sound("Play", "mech/latch")
node("rotateMiddlePiece"):place(face):animate { turn = { 0, 0, -360 }, time = 3 }
-- By tile, the stud on the ring beside it; the middle tile has the button instead.
local studOf = { "rounders_1", "rounders_2", "rounders_3", "rounders_8", false, "rounders_4", "rounders_7", "rounders_6", "rounders_5" }
local glowOf = { rounders_1 = 4, rounders_2 = 5, rounders_3 = 6, rounders_4 = 7, rounders_5 = 8, rounders_6 = 1, rounders_7 = 2, rounders_8 = 3 }
local studLit = ny.neonPaint(ny.NEON[3], true)
for tile, stud in ipairs(studOf) do
  if stud then
    local out = vec(cells[tile].position - face.position)
    local towards = face:inverse():direction(out):unit()
    local studAt = face:move(towards * (RING_IN + RING_OUT) / 2):move(0, 0, -0.0065)
    node(stud):place(studAt):dress(disc(0.007, 0.003, 12):paint(ny.CAST_IRON))
    node("glowersRounderOner_" .. glowOf[stud]):place(studAt:move(0, 0, -0.003)):dress(disc(0.0045, 0.0015, 12):paint(studLit)):animate()
  end
end
button("buttonOpener", { at = cells[5]:move(0, 0, -0.009), radius = 0.009, stays = true, sign = symbol("key", 0.01), on = "circlers_5" })
view("cat30Zoom", "camCat30", { at = PLATE:move(0, 0.07, 0), size = { 0.24, 0.36 }, pitch = 6, area = { 0.2, 0.2, 0.08 }, areaAt = PLATE })

-- The three dials: a bridge over the river, whole when each stands with its notch up.
local DIALS = WEST:move(0.16, 0.56, -0.012)
local DIAL_R, DIAL_STEP = 0.032, 0.076
local bridge = group {
  layer(decal(rectangle(0.24, 0.006)):move(0, -0.01, 0), ny.LIMESTONE, 1),
  layer(decal(rectangle(0.008, 0.05)):move(-DIAL_STEP, 0, 0), ny.LIMESTONE, 1),
  layer(decal(rectangle(0.008, 0.05)):move(DIAL_STEP, 0, 0), ny.LIMESTONE, 1),
  layer(painted(smoothed { { -DIAL_STEP, 0.024 }, { -0.035, -0.004 }, { 0, -0.009 }, { 0.035, -0.004 }, { DIAL_STEP, 0.024 } }, 0.003), ny.GIRDER, 2),
  layer(painted({ { -DIAL_STEP, 0.024 }, { -DIAL_STEP - 0.04, -0.01 } }, 0.003), ny.GIRDER, 2),
  layer(painted({ { DIAL_STEP, 0.024 }, { DIAL_STEP + 0.04, -0.01 } }, 0.003), ny.GIRDER, 2),
  layer(decal(rectangle(0.24, 0.016)):move(0, -0.024, 0), 0x2C6C8C, 0),
  layer(symbol("sun", 0.018):move(0, 0.018, 0), 0xF2B32E, 1),
}
fix(plate(3 * DIAL_STEP + 0.02, 0.09, 0.006, 0.01):paint(ny.LIMESTONE):at(DIALS:move(0, 0, 0.002)), "empFloor1")
for i, name in ipairs { "rotatorsTriple_1", "rotatorsTriple_2", "rotatorsTriple_3" } do
  local x = (i - 2) * DIAL_STEP
  local art = plan.clipDisc(bridge:move(-x, 0, 0), vec(), DIAL_R - 0.002)
  local wheel = group { disc(DIAL_R, 0.008, 20):paint(0xBFE3F0), art:move(0, 0, -0.008),
                        ring(DIAL_R - 0.002, DIAL_R, 0.0095, 20):paint(ACCENT) }
  dial(name, { at = DIALS:move(x, 0, -0.004), speed = 1, radius = DIAL_R, shape = wheel, on = "empFloor1" })
  -- A notch over each, where its top belongs.
  fix(symbol("triangle", 0.01):turn(0, 0, 180):paint(plan.INK):at(DIALS:move(x, DIAL_R + 0.008, -0.004)), "empFloor1")
end
plan.dialsGoal(bridge, 0xBFE3F0, DIAL_STEP, DIAL_R, 0.4, DIALS:move(0, 0.078, 0.006), "empFloor1")
view("cat17Zoom", "camCat17", { at = DIALS:move(0, 0.03, 0), size = { 0.26, 0.19 }, pitch = 4, area = { 0.26, 0.12, 0.08 }, areaAt = DIALS })

-- The fifth cat's door under the dials.
local DOOR = WEST:move(0.16, 0.2, 0)
plan.ground:carve(plan.room(0.09, 0.1, 0.08):at(DOOR))
node("pleaseWork_34"):place(DOOR)
cat("alien_5", { at = DOOR:move(0, 0, 0.045) })
node("cat5Door"):place(DOOR:move(-0.045, 0, -0.004)):dress(group {
  box(0.09, 0.1, 0.006, 0.002):move(0.045, 0.05, 0):paint(ny.IRON_GREEN),
  symbol("sun", 0.03):move(0.045, 0.055, -0.0035):paint(ny.LIMESTONE),
}):animate { turn = { 0, 105, 0 }, time = 1.2, ease = ease.smooth, sound = "mech/doorMetal" }
spot("cat18Zoom", "camCat18", { at = DOOR:move(0, 0, 0.01), pitch = 10 })
