-- The chimney off the shed's north-west corner: a brick stack whose upper part rises out of its base when the
-- lever on the base is swung round. On the risen part a small door slides down over the mover board: a grid of
-- five by five points with its walls, a middle piece that the white rotor turns about the middle point, six
-- battery lights for six moves and the joystick that steers the mover. Behind the board waits the seventh cat.
local tokyo, plan = require "kit.themes.tokyo", require "plan"

local BASE = at(-0.46, 0, 0.36, 25)
local BASE_W, BASE_H, WALL = 0.2, 0.32, 0.01
local RISER_W, RISER_H, RISE = 0.16, 0.27, 0.27
local BRICK = 0x9A5A48
plan.CHIMNEY, plan.CHIMNEY_W, plan.CHIMNEY_H = BASE, BASE_W, BASE_H

-- The base is a hollow of four brick walls, so that the riser fits inside it.
local walls = {}
for i = 0, 3 do
  walls[#walls + 1] = block(BASE_W, BASE_H, WALL, 0.002):move(0, 0, -BASE_W / 2 + WALL / 2):turn(0, 90 * i, 0)
end
scenery(group {
  group(walls):paint(function(p) return mix(BRICK, darker(BRICK, 0.18), (math.floor(p.y / 0.012) % 2) * 0.5) end),
  box(BASE_W + 0.012, 0.012, BASE_W + 0.012, 0.003):move(0, BASE_H, 0):paint(tokyo.CONCRETE):cut(box(BASE_W - 0.02, 0.1, BASE_W - 0.02, 0)),
  block(BASE_W + 0.02, 0.02, BASE_W + 0.02, 0.003):paint(tokyo.CONCRETE),
}:at(BASE))

-- The riser, with a niche in its south face for the board and the cat's room behind it.
local FACE = BASE:move(0, 0, -RISER_W / 2)
local NICHE_W, NICHE_H, NICHE_D = 0.14, 0.215, 0.12
local NICHE_Y = 0.028
local riserAt = BASE:move(0, BASE_H - RISER_H - 0.002, 0)
local riserShape = block(RISER_W, RISER_H, RISER_W, 0.003):paint(function(p)
  return mix(BRICK, darker(BRICK, 0.18), (math.floor(p.y / 0.012) % 2) * 0.5)
end):cut(plan.room(NICHE_W, NICHE_H, NICHE_D, tokyo.SHADE):at(at(0, NICHE_Y, -RISER_W / 2 - 0.002)))
local riser = node("chimneyRiser"):place(riserAt):dress(riserShape)
riser:animate { move = { 0, RISE, 0 }, time = 2.4, ease = ease.smooth, sound = "mech/rise" }
-- Plain brick walls, most of them inside the base: baked shade would double their triangles for nothing seen.
riser.unshaded = true
node("chimneyTop"):place(riserAt:move(0, RISER_H, 0)):dress(group {
  block(RISER_W + 0.012, 0.016, RISER_W + 0.012, 0.003):paint(tokyo.CONCRETE),
  tokyo.chimney(0.5, 0.06, { paint = 0xC9C2B8, bands = 0x8A3A3A }):move(0, 0.016, 0),
})
-- The niche as the riser rests in its base, where its parts are placed, and once risen, where it is seen.
local niche = riserAt:move(0, NICHE_Y, -RISER_W / 2)
local nicheUp = niche:move(0, RISE, 0)

-- The small door slides down over the niche, between the riser and the base's front wall once it is open.
node("chimneyDoorSmall"):place(niche:move(0, NICHE_H / 2, -0.004)):dress(group {
  plate(NICHE_W + 0.012, NICHE_H + 0.01, 0.004):paint(0x7C8690),
  decal(rectangle(NICHE_W - 0.01, 0.003), 0.0004):move(0, 0.03, -0.004):row(5, 0, -0.035, 0):paint(0x5E666E),
  knob(0.009):move(0, NICHE_H / 2 - 0.02, -0.004),
  symbol("chevron", 0.014, 0.0008):turn(0, 0, 180):move(0, NICHE_H / 2 - 0.045, -0.004):paint(tokyo.PAPER),
}):collide(0.002):animate { move = { 0, -(NICHE_H + 0.02), 0 }, time = 0.8, loop = "loop/slideMetal" }
-- A flat door: baked shade would add triangles and no crease.
node("chimneyDoorSmall").unshaded = true

-- The board swings open on its left edge at the end. Its frame has x to the right, y out of the board and z
-- up, so that the joystick, which rests square on it, tips about x for a swipe up and about z for one across.
local BOARD_DEPTH = 0.032
local boardAt = niche:move(-NICHE_W / 2 + 0.002, 0.008, BOARD_DEPTH)
local F = niche:move(0, 0.105, BOARD_DEPTH):turn(-90, 0, 0)
local S = 0.027
node("sevenDoor"):place(boardAt:turn(-90, 0, 0)):dress(group {
  plate(NICHE_W - 0.006, 0.198, 0.006, 0.004):move(NICHE_W / 2 - 0.001, 0.097, 0.006):paint(0x2E3A44),
}:turn(90, 0, 0)):animate { turn = { 0, 0, 100 }, time = 1.2, ease = ease.smooth, sound = "mech/doorMetal" }

local function point(p)
  local column, row = p % 5, p // 5
  return F:move((column - 2) * S, 0, (2 - row) * S)
end
local onBoard = {}
for p = 0, 24 do
  node(("empjoPath_%02d"):format(p + 1)):place(point(p):move(0, 0.006, 0))
  onBoard[#onBoard + 1] = decal(circle(0.0045, 6), 0.0006):paint(0x161C22):at(point(p):turn(90, 0, 0))
end
-- Grooves only where a move can run: none into the middle point, which the mover reaches by no move, and
-- none through the three walls, between 11 and 12, above 11 and below 7.
local MIDDLE_POINT = 12
local WALLS = { ["11-12"] = true, ["6-11"] = true, ["7-12"] = true }
local lines = {}
for p = 0, 24 do
  local right, down = p + 1, p + 5
  local function open(q) return p ~= MIDDLE_POINT and q ~= MIDDLE_POINT and not WALLS[p .. "-" .. q] end
  if p % 5 ~= 4 and open(right) then lines[#lines + 1] = { p, right } end
  if down <= 24 and open(down) then lines[#lines + 1] = { p, down } end
end
for _, pair in ipairs(lines) do
  local a, b = point(pair[1]).position, point(pair[2]).position
  local from, to = F:inverse():point(a + (b - a):unit() * 0.005), F:inverse():point(b - (b - a):unit() * 0.005)
  onBoard[#onBoard + 1] = painted({ vec(from.x, from.z), vec(to.x, to.z) }, 0.0022, 0.0005):paint(tokyo.ENAMEL):at(F:turn(90, 0, 0))
end
-- The walls stand as plain bars across the sides they close; the rim round the grid closes its edges.
local function wallBetween(p, q)
  local a, b = F:inverse():point(point(p).position), F:inverse():point(point(q).position)
  local middle, across = (a + b) / 2, math.abs(a.x - b.x) < 0.001
  return box(across and S * 0.95 or 0.0036, 0.006, across and 0.0036 or S * 0.95, 0.001):move(middle.x, 0.004, middle.z):at(F)
end
onBoard[#onBoard + 1] = group { wallBetween(11, 12), wallBetween(6, 11), wallBetween(7, 12) }:paint(tokyo.PERSIMMON)
onBoard[#onBoard + 1] = border(rectangle(5 * S, 5 * S, 0.004), 0.004, 0.006):paint(tokyo.PERSIMMON):at(F:turn(90, 0, 0))
-- The start and the goal.
onBoard[#onBoard + 1] = symbol("triangle", 0.01, 0.001):turn(0, 0, -90):paint(tokyo.PAPER):at(point(0):move(-S * 0.62, 0, 0):turn(90, 0, 0))
onBoard[#onBoard + 1] = goalMark(0.008, tokyo.PAPER):at(point(24):turn(90, 0, 0))
-- A battery pictured beside the six lights.
onBoard[#onBoard + 1] = symbol("bolt", 0.012, 0.001):paint(tokyo.PANELS[3]):at(F:move(-0.056, 0, 0.085):turn(90, 0, 0))
fix(group(onBoard), "sevenDoor")

-- The middle piece covers the four points it carries: the middle one and the one above it, and the one left
-- of the middle with the one below that, two bars that meet along the wall between the middle and its left. It
-- turns about the middle with the white rotor. The three points that a mover can stand on are drawn on it, and
-- its hub wears the round arrow that the rotor wears.
local middle = point(12)
local ARM_BARS = { { w = S * 0.9, d = S * 1.8, x = -S * 0.05, z = S * 0.5, h = 0.003 },
                   { w = S * 0.9, d = S * 1.8, x = -S * 0.95, z = -S * 0.5, h = 0.0026 } }
local armShape = group(each(ARM_BARS, function(bar) return box(bar.w, bar.h, bar.d, 0.001):move(bar.x, bar.h / 2, bar.z) end)):paint(tokyo.PANELS[1])
node("rotosMid"):place(middle):dress(armShape):animate { turn = { 0, -360, 0 }, time = 2 }
local TURN_PAINT = tokyo.PAPER
-- Clockwise, the way that carries the point above the middle to the one on its right.
local function roundArrow(radius, width) return turnArrow(radius, 160, -110, width) end
fix(group {
  group(each({ 7, 11, 16 }, function(p) return decal(circle(0.0045, 6), 0.0006):paint(0x161C22):at(point(p):move(0, 0.003, 0):turn(90, 0, 0)) end)),
  decal(circle(0.0052, 10), 0.0006):paint(darker(tokyo.PANELS[1], 0.3)):at(middle:move(0, 0.003, 0):turn(90, 0, 0)),
  roundArrow(0.0075, 0.0014):paint(TURN_PAINT):at(middle:move(0, 0.003, 0):turn(90, 0, 0)),
}, "rotosMid")

-- The mover.
node("moverSolo"):place(point(0):move(0, 0.006, 0)):dress(group {
  cylinder(0.008, 0.006, 14):move(0, -0.003, 0):paint(tokyo.ENAMEL), cylinder(0.004, 0.002, 10):move(0, 0.0035, 0):paint(ACCENT),
}):sound("Play", "mech/tile")

-- The six lights in a row over the grid.
for i, light in ipairs(nodes "turnOnBat_List") do
  local lampAt = F:move(-0.035 + (i - 1) * 0.015, 0, 0.085)
  fix(cylinder(0.0055, 0.002, 6, 0):paint(plan.DARK):at(lampAt), "sevenDoor")
  light:place(lampAt:move(0, 0.002, 0)):dress(cylinder(0.0042, 0.003, 8, 0):move(0, 0.0015, 0):paint(glowing(0x9CF07A, 0x7EE060)))
end

-- The joystick under the grid on the left, in a cross-shaped gate with an arrow each way it tilts, and the
-- white rotor on the right, which wears a small picture of the middle piece that it turns.
local stickAt = F:move(-0.03, 0, -0.086)
local gate = group {
  decal(rectangle(0.021, 0.004, 0.0015), 0.0004), decal(rectangle(0.004, 0.021, 0.0015), 0.0004),
}:paint(0x161C22)
local tilts = group(times(4, function(i)
  return symbol("triangle", 0.0052):move(0, 0.0152, 0):turn(0, 0, 90 * i)
end)):paint(tokyo.PAPER)
fix(group {
  group { cylinder(0.012, 0.003, 10, 0):paint(plan.DARK), dome(0.008, 8):paint(0x505A66) }:at(stickAt),
  gate:move(0, 0, -0.003):at(stickAt:turn(90, 0, 0)), tilts:at(stickAt:turn(90, 0, 0)),
}, "sevenDoor")
node("joyStick"):place(stickAt):dress(group {
  rod({ 0, 0, 0 }, { 0, 0.022, 0 }, 0.0022, 6):paint(metal(0xD9D4CC)), sphere(0.0075, 12):move(0, 0.024, 0):paint(ACCENT),
}):collide({ 0.03, 0.036, 0.03 }, { 0, 0.016, 0 })
local dialAt = F:turn(90, 0, 0):move(0.036, -0.088, 0)
node("Cube.030"):place(dialAt):dress(group {
  disc(0.0215, 0.003, 18):paint(plan.DARK), roundArrow(0.0186, 0.0019):move(0, 0, -0.003):paint(TURN_PAINT),
})
local MINI = 0.24
local miniature = group(each(ARM_BARS, function(bar)
  return decal(rectangle(bar.w * MINI, bar.d * MINI, 0.0006), 0.0006):move(bar.x * MINI, bar.z * MINI, 0)
end)):paint(tokyo.PANELS[1])
local rotorShape = group { disc(0.014, 0.008, 14):paint(ACCENT), miniature:move(0, 0, -0.008) }
dial("rotosWhite", { at = dialAt:move(0, 0, -0.003), speed = 1, radius = 0.014, shape = rotorShape, on = "Cube.030",
                     marks = times(4, function() return decal(circle(0.0016, 6)) end) })
-- Behind the board, the seventh cat.
cat("alien_7", { at = niche:move(0, 0, 0.08), size = 0.9 })

-- The lever on the base's south face swings a third of a turn up, at three times the finger's turn.
local leverAt = BASE:move(0.03, 0.14, -BASE_W / 2 - 0.002)
plan.still(node "Cube.041", leverAt, { plate(0.05, 0.05, 0.005, 0.006):paint(plan.DARK), symbol("chevron", 0.012, 0.0008):move(-0.03, 0.02, -0.003):paint(tokyo.PAPER) })
node("leverPlaced"):place(leverAt:move(0, 0, -0.005)):dress(group {
  cylinder(0.007, 0.008, 12):turn(-90, 0, 0):paint(tokyo.STEEL),
  rod({ 0, 0, -0.004 }, { 0, -0.05, -0.004 }, 0.003, 6):paint(metal(0xD9D4CC)), sphere(0.009, 10):move(0, -0.055, -0.004):paint(ACCENT),
}):collide({ 0.024, 0.07, 0.02 }, { 0, -0.03, -0.004 }):animate { turn = { 0, 0, followingTurn(3) }, time = 0.8, sound = "mech/lever" }
view("cat21Zoom", "camCat21", { at = leverAt:move(0, -0.02, 0), size = { 0.2, 0.2 }, pitch = 14,
                                area = { 0.14, 0.14, 0.06 }, areaAt = leverAt:move(0, -0.03, -0.03) })
-- The board, once risen; and the chimney's top from the side, which no area leads to.
view("cat22Zoom", "camCat22", { at = nicheUp:move(0, NICHE_H / 2 - 0.03, 0), size = { 0.16, 0.27 }, pitch = 4,
                                area = { 0.16, 0.22, 0.04 }, areaAt = nicheUp:move(0, NICHE_H / 2, -0.03) })
view("cat20Zoom", "camCat20", { at = nicheUp:move(0, NICHE_H / 2, 0), size = { 0.24, 0.3 }, pitch = 20, yaw = 25,
                                area = { 0.06, 0.06, 0.06 }, areaAt = BASE:move(0, BASE_H + 0.05, 0.05) })
