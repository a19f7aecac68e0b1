-- The tower: a tall round tower of marble in courses under a cone of blue tiles. On its front a cracked wall
-- over the fourth cat, and to its right a panel of three lamps whose show three buttons repeat, on a board
-- that slides aside on the vase; on its left side a stone drawer that a lever in its socket pushes out with
-- the third cat; high on its right the roof's dice track, whose doors open on the button of the hatch over the
-- ninth cat.
local atlantis, plan = require "kit.themes.atlantis", require "plan"

scenery(atlantis.tower { at = plan.TOWER, height = plan.TOWER_H, radius = plan.TOWER_R, floors = 5, paint = 0xEDE4D2 })
scenery(cylinder(plan.TOWER_R + 0.05, 0.03, 24, 0.004):paint(atlantis.STONES[1]):at(plan.TOWER))
node("Level29_016"):place(plan.TOWER)

-- The cracked wall: three slabs of stone, cracked in the accent, before a niche where the fourth cat sits.
local crackAt = plan.onTower(-12, 0.03, 0.07)
scenery(plan.niche(0.11, 0.12, 0.07):at(crackAt))
cat("alien_4", { at = crackAt:move(0, 0, 0.035) })
view("cat4Zoom", "camCat4", { at = crackAt:move(0, 0.06, 0), size = { 0.16, 0.16 }, pitch = 10, area = { 0.14, 0.14, 0.08 } })
-- Each slab is a part to tap, so it wears the accent, split by a jagged crack and a branch off it.
local CRACKS = {
  { { -0.05, 0.006 }, { -0.034, -0.004 }, { -0.02, 0.007 }, { -0.006, -0.006 }, { 0.008, 0.005 }, { 0.024, -0.007 }, { 0.04, 0.004 }, { 0.052, -0.002 } },
  { { -0.052, -0.006 }, { -0.036, 0.005 }, { -0.018, -0.004 }, { -0.002, 0.008 }, { 0.014, -0.005 }, { 0.03, 0.006 }, { 0.052, -0.004 } },
  { { -0.05, 0.002 }, { -0.03, 0.008 }, { -0.014, -0.006 }, { 0.004, 0.004 }, { 0.02, -0.008 }, { 0.036, 0.003 }, { 0.05, 0.008 } },
}
local BRANCHES = {
  { { -0.006, -0.006 }, { -0.002, -0.016 } }, { { 0.014, -0.005 }, { 0.02, 0.016 } }, { { 0.004, 0.004 }, { -0.002, 0.016 } },
}
for i, slab in ipairs(nodes "wallcrack_List") do
  local shape = box(0.108, 0.038, 0.012, 0.002):paint(ACCENT)
    + (painted(CRACKS[i], 0.0026, 0.0008) + painted(BRANCHES[i], 0.002, 0.0008)):move(0, 0, -0.0062):paint(ACCENT_MARK)
  slab:place(crackAt:move(0, 0.02 + 0.04 * (i - 1), -0.006)):dress(shape):collideConvex(box(0.108, 0.038, 0.014, 0))
    :animate { move = { 0, -0.02 - 0.04 * (i - 1), -0.06 }, turn = { -80, 0, 0 }, scale = 0.2, time = 0.8, ease = ease.accelerate,
               sound = "mech/doorStone" }
end

-- The light show: three lamps, each with its sign, and the start button under them. Below, on a board
-- that slides aside once the show is repeated, three buttons with the lamps' signs and five lights that count
-- the presses; the vase waits behind the board.
local SIGN_SHAPES = { symbol("drop", 0.014), symbol("fish", 0.016), symbol("star", 0.016) }
local LAMP_COLOURS = { 0x52D6E8, 0xF5B23C, 0xEF6FB0 }
local showAt = plan.onTower(32, 0.16, 0.07)
node("Level29_018"):place(showAt)
node("Level29_013"):place(showAt)
-- The bay that carries the show stands out from the wall, with the vase's niche in it.
scenery(box(0.17, 0.26, 0.08, 0.004):paint(atlantis.stained(atlantis.CREAM, 0.1)):move(0, 0.03, 0.04)
  :cut(box(0.13, 0.07, 0.1, 0):paint(atlantis.SHADE):move(0, -0.04, 0)):at(showAt))
node("lightuzzleholder"):place(showAt)
for i, lamp in ipairs(nodes "followLight_List") do
  local lampAt = showAt:move((i - 2) * 0.05, 0.13, -0.008)
  fix(ring(0.014, 0.019, 0.006, 16):paint(atlantis.GOLD):at(lampAt), trimmings())
  fix(SIGN_SHAPES[i]:paint(atlantis.GOLD):move(0, -0.03, -0.001):at(lampAt), trimmings())
  lamp:place(lampAt):dress(dome(0.014, 12):turn(-90, 0, 0):paint(glowing(LAMP_COLOURS[i], LAMP_COLOURS[i])))
end
node("lightButtons_1holder"):place(showAt:move(0.07, 0.07, -0.008))
button("lightButtons_1", { at = showAt:move(0.07, 0.07, -0.008), radius = 0.011, sign = symbol("triangle", 0.008):turn(0, 0, -90), on = trimmings() })

-- The vase's niche behind the board.
local vaseAt = showAt:move(0, -0.005, 0.0)

item("vasepickup", "itemVase", { at = vaseAt:move(0, -0.068, 0.03), shape = vessel("amphora", 0.05, 0x3CC2C0, atlantis.GOLD) })
touch("VaseKolajder", vaseAt:move(0, -0.04, 0.02), { 0.05, 0.06, 0.03 })

local glass = node("glasspuzzle"):place(vaseAt:move(0, 0, -0.012))
  :dress(plate(0.15, 0.08, 0.006, 0.006):move(0, -0.035, 0):paint(atlantis.STONES[3]))
glass:animate { move = { 0.15, 0, 0 }, time = 1.2, ease = ease.smooth, sound = "mech/doorStone" }
node("doorButtons_1holder"):place(vaseAt:move(0, 0, -0.02))
for i, press in ipairs(nodes "doorButtons_List") do
  local at = vaseAt:move((i - 2) * 0.045, -0.04, -0.02)
  press:place(at):dress(knob(0.013, SIGN_SHAPES[i]:scale(0.7))):collide(0.002)
    :animate { move = { 0, 0, 0.006 }, time = 0.3, ease = ease.smooth, sound = "mech/button" }
  node("lightBtn_" .. i):place(at:move(0, 0.02, 0)):dress(disc(0.004, 0.002, 10):paint(glowing(LAMP_COLOURS[i], LAMP_COLOURS[i])))
    :animate {}
end
node("Level29_148"):place(vaseAt)
node("bateryholder"):place(vaseAt:move(0, -0.083, -0.002))
for i, light in ipairs(nodes "baterylight_List") do
  light:place(vaseAt:move((i - 3) * 0.02, -0.083, -0.002)):dress(disc(0.005, 0.003, 10):paint(glowing(0xFFF0B0, 0xFFE070)))
    :animate {}
end
spot("cat12Zoom", "camCat12", { at = showAt:move(0, 0.02, 0), size = { 0.2, 0.24 }, pitch = 6, area = { 0.18, 0.22, 0.04 } })

-- The drawer: a block of stone in a bay on the tower's left, with the lever's socket in its face. Turned,
-- the lever pushes it out, and the third cat rides out on it from under the bay's lintel.
local bayAt = plan.onTower(-82, 0.3, 0.1)
scenery(box(0.14, 0.25, 0.1, 0.004):paint(atlantis.stained(atlantis.CREAM, 0.1)):move(0, 0.115, 0.05)
  :cut(box(0.11, 0.22, 0.09, 0):paint(atlantis.SHADE):move(0, 0.11, 0.04)):at(bayAt))
scenery(group {
  box(0.114, 0.116, 0.008, 0.002):move(0, 0.163, -0.002):paint(atlantis.MARBLE),
  symbol("trident", 0.06):paint(atlantis.GOLD):move(0, 0.163, -0.0062),
}:at(bayAt))
node("Level29_011"):place(bayAt)
local drawer = node("Level29_025"):place(bayAt)
drawer:dress(group {
  box(0.106, 0.102, 0.086, 0.002):move(0, 0.051, 0.043):paint(atlantis.STONES[3]),
  ring(0.012, 0.018, 0.004, 16):move(0, 0.055, -0.002):paint(atlantis.GOLD),
})
drawer:animate { move = { 0, 0, -0.1 }, time = 1.5, ease = ease.smooth, sound = "mech/doorStone" }
cat("alien_3", { at = bayAt:move(0, 0.102, 0.045) })
node("Cube.129"):place(bayAt:move(0, 0.055, -0.002))
touch("leverput", bayAt:move(0, 0.055, -0.006), { 0.05, 0.05, 0.01 })
local socket = node("emptlevel2"):place(bayAt:move(0, 0.055, -0.024))
socket:animate { move = { 0, 0, 0.02 }, time = 0.6, ease = ease.smooth, sound = "mech/lever" }
local handle = group {
  rod({ 0, 0, 0 }, { 0, 0, -0.012 }, 0.004, 8):paint(metal(0xD9D4CC)),
  rod({ 0, 0, -0.012 }, { 0, 0.034, -0.012 }, 0.004, 8):paint(ACCENT),
  sphere(0.007):move(0, 0.034, -0.012):paint(ACCENT),
}
node("lever2"):place(bayAt:move(0, 0.055, -0.004)):dress(handle):collide(0.008)
  :animate { turn = { 0, 0, followingTurn(-2) }, time = 2, loop = "loop/turn" }
view("cat3Zoom", "camCat3", { at = bayAt:move(0, 0.11, -0.05), size = { 0.2, 0.26 }, pitch = 8, area = { 0.15, 0.25, 0.1 } })

-- The roof's dice track, on a board high on the tower's right: twelve stops from the start at the top left,
-- five traps marked by urchins, the finish by a gold star; the four dice below with one to four pips, and two
-- doors over the button that swings the board open on the ninth cat.
local roofAt = plan.onTower(70, 0.8, 0.1)
node("Level29_014"):place(roofAt)
node("Level29_143"):place(roofAt)
-- The board is the door of a bay that stands out from the wall, and swings open on its left hinge.
scenery(box(0.27, 0.21, 0.1, 0.004):paint(atlantis.stained(atlantis.CREAM, 0.1)):move(0.02, 0, 0.052)
  :cut(box(0.12, 0.12, 0.1, 0):paint(atlantis.SHADE):move(0.02, -0.02, 0.045)):at(roofAt))
local roofDoor = node("roofDoor"):place(roofAt:move(-0.11, 0, 0))
roofDoor:dress(plan.panel(0.26, 0.2, atlantis.CREAM):move(0.13, 0, 0))
roofDoor:animate { turn = { 0, 115, 0 }, time = 1.4, ease = ease.smooth, sound = "mech/doorStone" }
cat("alien_9", { at = roofAt:move(0.02, -0.08, 0.05) })
node("Cat8Puzzle"):place(roofAt)
local track = {}
for i = 0, 11 do
  local column, row = i % 4, i // 4
  if row == 1 then column = 3 - column end
  track[i + 1] = vec((column - 1.5) * 0.04 - 0.03, 0.07 - row * 0.04, -0.01)
end
local TRAPS = { [1] = true, [3] = true, [5] = true, [8] = true, [9] = true }
local stops = {}
for i, point in ipairs(track) do
  local stopAt = roofAt:move(point)
  local k = i - 1
  local mark
  if k == 10 then mark = symbol("star", 0.03):paint(atlantis.GOLD)
  elseif TRAPS[k] then mark = decal(circle(0.011, 12)):paint(atlantis.SHADE) + atlantis.urchin(0.008):move(0, 0, -0.002)
  else mark = decal(circle(0.01, 12)):paint(atlantis.MOSAIC[2]) end
  fix(mark:at(stopAt:move(0, 0, 0.0005)), roofDoor)
  stops[i] = stopAt
end
fix(painted(track, 0.005, 0.0006):paint(atlantis.MOSAIC[1]):at(roofAt:move(0, 0, -0.0088)), roofDoor)
markers("p8empt_List", stops)
node("p8field"):place(roofAt)
node("p8mover2"):place(stops[1]):dress(sphere(0.009):move(0, 0, -0.006):paint(ACCENT))
local dieShape = function(pips)
  local faces = box(0.024, 0.024, 0.024, 0.004):paint(ACCENT)
  local dots = grid(3, 3, 0.007)
  local PIPS = { { 5 }, { 1, 9 }, { 1, 5, 9 }, { 1, 3, 7, 9 } }
  for _, p in ipairs(PIPS[pips]) do faces = faces + decal(circle(0.0025, 8)):move(dots[p].x, dots[p].y, -0.0125):paint(ACCENT_MARK) end
  return faces
end
node("p8diceholder1"):place(roofAt)
node("p8diceholder2"):place(roofAt)
for i, die in ipairs(nodes "p8diceList") do
  local dieAt = roofAt:move((i - 2.5) * 0.04 - 0.03, -0.07, -0.02)
  die:place(dieAt):dress(dieShape(i)):animate { turn = { 180, 0, 0 }, move = { 0, 0, 0.0 }, time = 1, ease = ease.smooth, sound = "mech/tile" }
  touch("p8diceClick" .. i, dieAt, { 0.03, 0.03, 0.03 })
end
-- The cabinet right of the track: two doors over the button.
local cabinetAt = roofAt:move(0.1, 0.02, -0.008)
fix(plan.niche(0.044, 0.05, 0.004):at(cabinetAt:move(0, -0.025, 0.0)), roofDoor)
node("Cat8Puzzle.002"):place(cabinetAt)
node("p8buttonholder"):place(cabinetAt)
button("p8button", { at = cabinetAt:move(0, 0, -0.002), radius = 0.01, sign = symbol("paw", 0.01), on = roofDoor })
for i, leaf in ipairs(nodes "p8doorList") do
  local sign = i == 1 and -1 or 1
  door(leaf, { at = cabinetAt:move(0.022 * sign, 0, -0.006),
               shape = plate(0.021, 0.05, 0.004, 0.002):move(-0.0105 * sign, 0, 0):paint(atlantis.VERDIGRIS),
               turn = { 0, 110 * sign, 0 } })
end
view("cat9Zoom", "camCat9", { at = roofAt:move(0, 0.06, 0), size = { 0.26, 0.32 }, pitch = 6, area = { 0.24, 0.3, 0.04 } })
