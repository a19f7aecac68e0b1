-- The lane before the tower and the shop: the crate whose faces each carry a slider, with its lever and arrows
-- and the chalk board that shows its sliders' heights; the bin with the battery; the cooking stall that makes a
-- cat; a vending machine with a postcard behind it; a cherry tree, a stack of boards, the tower's air
-- conditioners and cameras, the signs that turn and sway, and the pots.
local tokyo, plan = require "kit.themes.tokyo", require "plan"

-- ---- The crate. It turns to show each face's slider in front; the lever raises the two arrows, which step
-- that slider down or up, and with the four at the board's heights the lid rises with the third cat.
local crateAt = at(0.38, 0, -0.42)
local CRATE, WALL = 0.12, 0.008
local FACE_SIGNS = { "star", "heart", "moon", "drop" }
local SLIDER_TRAVEL = 0.08
node("catBox"):place(crateAt)
local walls = {}
for i = 1, 4 do
  walls[#walls + 1] = block(CRATE, CRATE, WALL, 0.002):move(0, 0, -CRATE / 2 + WALL / 2):paint(tokyo.WEATHERED):turn(0, -90 * (i - 1), 0)
  walls[#walls + 1] = group {
    grooves({ { vec(0.03, 0.02), vec(0.03, 0.02 + SLIDER_TRAVEL) } }, 0.008),
    symbol(FACE_SIGNS[i], 0.022):move(-0.02, 0.09, -0.001):paint(tokyo.PAPER),
  }:move(0, 0, -CRATE / 2 - 0.001):turn(0, -90 * (i - 1), 0)
  for step = 0, 10 do
    walls[#walls + 1] = box(0.008, 0.0015, 0.001, 0):move(0.045, 0.02 + SLIDER_TRAVEL * step / 10, -CRATE / 2 - 0.001)
      :paint(step % 5 == 0 and tokyo.PAPER or 0xB8AE9C):turn(0, -90 * (i - 1), 0)
  end
end
walls[#walls + 1] = block(CRATE, WALL, CRATE, 0.002):paint(tokyo.WEATHERED)
node("boxRotator"):place(crateAt:move(0, 0.01, 0)):dress(group(walls)):collide { CRATE, CRATE, CRATE }
  :animate { turn = { 0, 360, 0 }, time = 2, loop = "loop/turn" }:sound("Hotspot", "mech/detent")
scenery(cylinder(0.102, 0.01, 20):paint(0x6A6870):at(crateAt))
-- The lid rides inside: a platform for the cat, under a top of boards on four posts, with the sliders on arms.
local lid = { block(CRATE - 0.004, 0.008, CRATE - 0.004, 0.002):move(0, CRATE - 0.002, 0):paint(tokyo.TIMBER),
              block(CRATE - 2 * WALL - 0.004, 0.004, CRATE - 2 * WALL - 0.004, 0):move(0, WALL, 0):paint(tokyo.SHADE) }
for _, corner in ipairs { { -1, -1 }, { -1, 1 }, { 1, -1 }, { 1, 1 } } do
  lid[#lid + 1] = block(0.006, CRATE - WALL, 0.006, 0):move(corner[1] * (CRATE / 2 - WALL - 0.004), WALL, corner[2] * (CRATE / 2 - WALL - 0.004)):paint(tokyo.TIMBER)
end
node("catBoxLid"):place(crateAt:move(0, 0.01, 0)):dress(group(lid))
  :animate { move = { 0, 0.1, 0 }, time = 1.4, ease = ease.smooth, sound = "mech/rise" }
for i, name in ipairs { "crateSliders_1", "crateSliders_2", "crateSliders_3", "crateSliders_4" } do
  local grooveAt = crateAt:move(0, 0.01, 0):turn(0, -90 * (i - 1), 0):move(0.03, 0.02, -CRATE / 2 - 0.004)
  node(name):place(grooveAt):dress(knob(0.008)):animate { move = { 0, SLIDER_TRAVEL, 0 }, time = 0.8 }
end
cat("alien_3", { at = crateAt:move(0, 0.01 + WALL + 0.004, 0), size = 0.85 })

-- The lever on a post beside the crate, and the box before the crate's right edge out of which it raises the two
-- arrows, beside the slider in front: a rod runs from the post's foot to the box, whose lid slides back as the
-- lever rises, and both wear the sign of the two arrows.
local postAt = crateAt:move(0.13, 0, -0.02)
local arrowsAt = crateAt:move(0.084, 0, -0.074)
local ARROWS_BOX = { 0.028, 0.062, 0.022 }
local function upAndDown(size)
  return group { symbol("arrow", size):move(-size * 0.28, 0, 0), symbol("arrow", size):turn(0, 0, 180):move(size * 0.28, 0, 0) }
end
scenery(group {
  block(0.07, 0.14, 0.03, 0.004):paint(tokyo.STEEL):at(postAt),
  upAndDown(0.018):paint(tokyo.PAPER):at(postAt:move(0, 0.12, -0.0155)),
  block(ARROWS_BOX[1], ARROWS_BOX[2], ARROWS_BOX[3], 0.003):paint(tokyo.STEEL):at(arrowsAt),
  upAndDown(0.014):paint(tokyo.PAPER):at(arrowsAt:move(0, 0.026, -ARROWS_BOX[3] / 2 - 0.0005)),
  rod(postAt:point(-0.035, 0.008, -0.006), arrowsAt:point(ARROWS_BOX[1] / 2, 0.008, 0.004), 0.003, 6):paint(tokyo.STEEL),
})
slider("crateLever", { at = postAt:move(0, 0.03, -0.016), travel = { 0, 0.07 }, radius = 0.01 })
node("buttonRisers"):place(arrowsAt:move(0, ARROWS_BOX[2], 0)):dress(box(ARROWS_BOX[1] - 0.004, 0.003, ARROWS_BOX[3] - 0.004, 0.001):move(0, 0.0015, 0):paint(0x39414F))
  :animate { move = { 0, 0, ARROWS_BOX[3] - 0.002 }, time = 0.5 }
for i, name in ipairs { "empBtnMover_1", "empBtnMover_2" } do
  local moverAt = arrowsAt:move(0, 0.012 + (i - 1) * 0.026, 0)
  local stalk = rod({ 0, 0.01, 0.004 }, { 0, -0.04, 0.004 }, 0.0022, 6):paint(tokyo.STEEL)
  node(name):place(moverAt):dress(stalk):animate { move = { 0, 0.05, 0 }, time = 0.6, ease = ease.smooth, sound = "mech/rise" }
  local arrow = symbol("arrow", 0.012):turn(0, 0, i == 1 and 180 or 0)
  node("btnArrow_" .. i):place(moverAt:move(0, 0.01, 0)):dress(knob(0.009, arrow))
    :animate { move = { 0, 0, 0.004 }, time = 0.2, ease = ease.thereAndBack, sound = "mech/button" }
  touch("btnClickers_" .. i, moverAt:move(0, 0.01, -0.004), { 0.028, 0.024, 0.02 })
end
-- Painted on the crate's stand, arrows round it say that the crate itself turns.
scenery(group {
  turnArrow(0.094, 250, 205, 0.006), turnArrow(0.094, 290, 335, 0.006),
}:paint(tokyo.PAPER):turn(90, 0, 0):at(crateAt:move(0, 0.0102, 0)))
-- The board behind the crate shows its four faces, painted as the crate's, each with its sign, its groove and
-- the groove's eleven ticks as on the crate, and a chalk bar across the groove at the step where that face's
-- slider belongs.
local CRATE_CODE = { 8, 3, 9, 1 }
local CHALK, CHALK_DIM = 0xF1ECDF, 0x9FA89F
local FACE = 0.06
local function chalkFace(sign, steps)
  local s = FACE / CRATE
  local function y(crateY) return (crateY - CRATE / 2) * s end
  local parts = {
    decal(rectangle(FACE, FACE), 0.0006):move(0, 0, 0.0004):paint(tokyo.WEATHERED),
    symbol(sign, 0.022 * s):move(-0.02 * s, y(0.09), 0):paint(CHALK),
    box(0.0026, SLIDER_TRAVEL * s + 0.002, 0.0008, 0):move(0.03 * s, y(0.02 + SLIDER_TRAVEL / 2), 0):paint(0x3A2A2A),
    box(0.011, 0.0034, 0.0012, 0):move(0.03 * s + 0.0015, y(0.02 + SLIDER_TRAVEL * steps / 10), -0.0004):paint(CHALK),
  }
  for step = 0, 10 do
    parts[#parts + 1] = box(0.008 * s, 0.0011, 0.0008, 0):move(0.045 * s, y(0.02 + SLIDER_TRAVEL * step / 10), 0)
      :paint(step % 5 == 0 and CHALK or CHALK_DIM)
  end
  return group(parts)
end
local BOARD = 2 * FACE + 0.026
local chalk = { plate(BOARD, BOARD, 0.006, 0.004):move(0, 0, 0.003):paint(0x2F3A36), border(rectangle(BOARD, BOARD), 0.006, 0.008):paint(tokyo.TIMBER) }
for i, steps in ipairs(CRATE_CODE) do
  local column, row = (i - 1) % 2, (i - 1) // 2
  chalk[#chalk + 1] = chalkFace(FACE_SIGNS[i], steps):move((column - 0.5) * (FACE + 0.01), (0.5 - row) * (FACE + 0.01), -0.0036)
end
local legs = group {
  rod({ -BOARD / 2 + 0.012, -BOARD / 2, 0.004 }, { -BOARD / 2 + 0.012, -BOARD / 2 - 0.145, 0.004 }, 0.003, 6),
  rod({ BOARD / 2 - 0.012, -BOARD / 2, 0.004 }, { BOARD / 2 - 0.012, -BOARD / 2 - 0.145, 0.004 }, 0.003, 6),
}:paint(tokyo.TIMBER)
scenery(group { group(chalk), legs }:at(crateAt:move(-0.01, 0.145 + BOARD / 2, 0.1)))
view("catBoxZoom", "camCatBox", { at = crateAt:move(0.04, 0.15, 0), size = { 0.24, 0.2 }, pitch = 14, area = { 0.2, 0.2, 0.16 } })

-- ---- The bin by the shop: a button on its side opens its three flaps on the battery.
local binAt = at(-0.05, 0, -0.5)
scenery(group {
  block(0.09, 0.006, 0.06, 0.002), block(0.09, 0.1, 0.006, 0.002):move(0, 0, -0.027), block(0.09, 0.1, 0.006, 0.002):move(0, 0, 0.027),
  block(0.006, 0.1, 0.06, 0.002):move(-0.042, 0, 0), block(0.006, 0.1, 0.06, 0.002):move(0.042, 0, 0),
}:paint(0x3F6E5A):at(binAt))
scenery(block(0.078, 0.07, 0.048, 0.01):paint(0x6A6458):at(binAt:move(0, 0.006, 0)))
node("Cube.058"):place(binAt:move(0, 0.104, 0))
for i, name in ipairs { "batteryDoors_1", "batteryDoors_2", "batteryDoors_3" } do
  local x = (i - 2) * 0.03
  door(name, { at = binAt:move(x, 0.106, 0.03), shape = block(0.028, 0.004, 0.058, 0.001):move(0, 0, -0.029):paint(0x4E7F68),
               turn = { -110, 0, 0 }, time = 0.8, sound = "mech/doorMetal" })
end
button("trashButton", { at = binAt:move(0, 0.06, -0.032), radius = 0.01 })
item("batteryPickup", "itemBattery", { at = binAt:move(0.011, 0.082, 0):turn(0, 0, 90), shape = plan.BATTERY, icon = { 0, 0, 60 } })
view("trashZoom", "camTrash", { at = binAt:move(0, 0.08, 0), size = { 0.14, 0.14 }, pitch = 50, area = { 0.12, 0.12, 0.08 } })

-- ---- The cooking stall. The slider opens its door; the two held buttons raise its lid and lower its tray;
-- the charge button, held, sends the inner part in between them; they close on it, and after a second they
-- open on the seventh cat in a puff of steam.
local stallAt = at(0.56, 0, -0.16, -60)
scenery(group { block(0.16, 0.08, 0.12, 0.004):paint(tokyo.ENAMEL), box(0.168, 0.006, 0.128, 0.002):move(0, 0.08, 0):paint(tokyo.STEEL) }:at(stallAt))
node("siders"):place(stallAt)
local MARK_INK = 0x39414F
node("deviceDown"):place(stallAt:move(0, 0.086, 0)):dress(group {
  block(0.14, 0.01, 0.1, 0.003):paint(metal(0x9AA3AD)),
  symbol("arrow", 0.03):scale(1, 1.5, 1):turn(0, 0, 180):turn(90, 0, 0):turn(0, -45, 0):move(0.045, 0.0102, 0):paint(MARK_INK),
})
  :animate { move = { 0, -0.012, 0 }, time = 1 }
node("deviceTop"):place(stallAt:move(0, 0.098, 0)):dress(group {
  block(0.14, 0.03, 0.1, 0.006):paint(metal(0x9AA3AD)),
  symbol("arrow", 0.022):move(0, 0.015, -0.0502):paint(MARK_INK),
  symbol("arrow", 0.022):turn(0, -90, 0):move(0.0702, 0.015, 0):paint(MARK_INK),
})
  :animate { move = { 0, 0.07, 0 }, time = 1, ease = ease.smooth, sound = "mech/rise" }
node("insideCater"):place(stallAt:move(0, 0.096, 0.14)):dress(group {
  block(0.08, 0.004, 0.07, 0.001):paint(tokyo.PERSIMMON),
  group { plate(0.02, 0.024, 0.003, 0.001):move(0, 0.012, 0.0015):paint(tokyo.ENAMEL),
          symbol("bolt", 0.012):move(0, 0.017, -0.0018):paint(MARK_INK) }:turn(0, -40, 0):move(0.03, 0.004, -0.028),
})
  :animate { move = { 0, 0, -0.14 }, time = 1.5, ease = ease.smooth, sound = "mech/slide" }
local charge = node("charger"):place(stallAt:move(0.03, 0.1, 0.14 - 0.035)):dress(box(0.004, 0.02, 0.004, 0):move(0, 0.01, 0):paint(tokyo.neonPaint(tokyo.NEON[4])))
charge.scale = { 1, 0.05, 1 }
charge:animate { scale = { 1, 1, 1 }, time = 1 }
cat("alien_7", { at = stallAt:move(0, 0.1, 0.14), size = 0.7 })
local doorAt = stallAt:move(0, 0.04, -0.062)
node("doorDevice"):place(doorAt):dress(plate(0.1, 0.06, 0.004, 0.003):paint(tokyo.PANELS[1]))
  :animate { move = { 0, -0.06, 0 }, time = 0.8, ease = ease.smooth, sound = "mech/slide" }
fix(grooves({ { vec(-0.03, 0.02), vec(0.03, 0.02) } }, 0.006):at(doorAt:move(0, 0, -0.003)), "doorDevice")
node("doorMover"):place(doorAt:move(-0.03, 0.02, -0.005)):dress(knob(0.007)):animate { move = { 0.06, 0, 0 }, time = 0.5, loop = "loop/slideMetal" }
touch("sliderClick", doorAt:move(-0.03, 0.02, -0.008), { 0.022, 0.022, 0.01 })
local panelAt = stallAt:move(0.09, 0.05, 0):turn(0, -90, 0)
node("borderButtons"):place(panelAt)
fix(plan.panel(0.1, 0.05, 0x39414F):at(panelAt:move(0, 0, -0.002)), trimmings())
-- Each button goes all the way in while it is held, and wears the arrow or the bolt that the part it moves wears.
-- A ring of light stands inside its cap, which shows only once the cap has gone in behind it.
local function heldButton(name, at, sign)
  local radius = 0.009
  fix((ring(radius * 1.05, radius * 1.3, 0.005, 16):paint(BRASS) + decal(circle(radius * 1.1)):paint(RECESS)):at(at))
  local glow = group { painted(arc(radius * 0.76, 0, 180, 8), radius * 0.14), painted(arc(radius * 0.76, 180, 360, 8), radius * 0.14) }
  fix(glow:move(0, 0, -radius * 0.2):paint(tokyo.neonPaint(tokyo.NEON[4])):at(at), trimmings())
  return node(name):place(at):dress(knob(radius, sign)):collide(0.002):animate {
    move = { 0, 0, radius * 0.75 }, time = 0.4, sound = "mech/button", ease = function(t) return ease.smooth(math.min(1, 2 * t)) end }
end
heldButton("interiorButton_1", panelAt:move(-0.03, 0.01, -0.006), symbol("arrow", 0.012))
heldButton("interiorButton_3", panelAt:move(0, 0.01, -0.006), symbol("arrow", 0.012):turn(0, 0, 180))
heldButton("chargeButton", panelAt:move(0.03, 0.01, -0.006), symbol("bolt", 0.012))
node("openerPower"):place(panelAt:move(0.03, -0.014, -0.006)):dress(disc(0.004, 0.003):paint(tokyo.neonPaint(tokyo.NEON[4], true)))
  :animate { scale = { 1.3, 1.3, 1.3 }, time = 0.4 }
view("bigZoom", "camBig", { at = stallAt:move(0.03, 0.09, 0), size = { 0.24, 0.2 }, pitch = 18, yaw = -45, area = { 0.2, 0.18, 0.14 } })

-- ---- Toys: the boards of a low fence round the back of the lot, each of which falls at a tap.
for i, plank in ipairs(nodes "daskica_List") do
  local bearing = -100 + 170 * (i - 1) / 12
  local boardAt = at(0.72 * sin(bearing), 0, 0.72 * cos(bearing), bearing + 180)
  plank:place(boardAt):dress(block(0.085, 0.11, 0.008, 0):paint(i % 2 == 0 and tokyo.WEATHERED or tokyo.TIMBER))
    :collide(0.002):animate { turn = { -85, 0, 0 }, time = 0.8, ease = ease.bounce, sound = "mech/thud" }
end

-- The cherry tree on the west, swaying.
node("emptier"):place(at(-0.42, 0, 0.56))
node("treeGo"):place(at(-0.42, 0, 0.56)):dress(tokyo.cherryTree(0.42, {})):animate { turn = { 0, 0, 3 }, time = 1, ease = ease.swing }

-- The tower's plain air conditioners on its back, their fans turning, and its cameras watching the lane.
for i, name in ipairs { "klimaSmall1", "klimaSmall2", "klimaSmall3", "klimaSmall4" } do
  local unitAt = plan.onTower("north", (i - 2.5) * 0.09, 0.2 + 0.24 * (i % 2))
  scenery(group {
    block(0.05, 0.036, 0.018, 0):move(0, 0, -0.009):paint(0xE6E4DC),
    decal(circle(0.012, 10), 0.0006):move(-0.008, 0.018, -0.018):paint(0x4E4A54),
    rod({ 0.02, 0.03, -0.003 }, { 0.02, 0.07, -0.003 }, 0.0022, 4):paint(0xEAE8E2),
  }:at(unitAt))
  node(name):place(unitAt:move(-0.008, 0.018, -0.024)):dress(box(0.022, 0.004, 0.002, 0):paint(0x6A6870)):animate { turn = { 0, 0, 360 }, time = 1 }
end
for i, name in ipairs { "camAnim_1", "camAnim_2", "camAnim_3" } do
  local x = ({ -1, 1, -1 })[i] * (plan.TOWER_W / 2 - 0.01)
  node(name):place(plan.TOWER:move(x, 0.2 + 0.3 * i, -plan.TOWER_D / 2 - 0.016))
    :dress(group { box(0.012, 0.01, 0.022, 0.002):paint(tokyo.ENAMEL), disc(0.004, 0.003):move(0, 0, -0.012):paint(0x2A2630) })
    :animate { turn = { 0, 35, 0 }, time = 1, ease = ease.swing }
end

-- Signs that turn and sway: little lit adverts spinning on posts along the shop's roof, rings and a bottle and
-- a doughnut by the stall, and a balloon over the lane.
for i, name in ipairs { "newCom_1", "newCom_2", "newCom_3", "newCom_4" } do
  local signAt = plan.SHOP:move(-0.15 + 0.1 * (i - 1), plan.SHOP_H + 0.02, -plan.SHOP_D / 2 + 0.02)
  node(name):place(signAt):dress(group {
    rod({ 0, 0, 0 }, { 0, 0.02, 0 }, 0.0025, 5):paint(tokyo.STEEL),
    tokyo.signBoard(0.036, 0.026, { paint = tokyo.PAPER, seed = i, marks = 1 }):move(0, 0.033, 0),
  }):animate { turn = { 0, 360, 0 }, time = 1 }
end
local ringsAt = at(0.66, 0.3, 0.08)
scenery(rod({ 0, -0.3, 0 }, { 0, 0, 0 }, 0.005, 6):paint(tokyo.STEEL):at(ringsAt))
node("rings_1"):place(ringsAt):dress(torus(0.03, 0.003, 16):paint(tokyo.neonPaint(tokyo.NEON[1]))):animate { turn = { 0, 360, 0 }, time = 1 }
node("rings_2"):place(ringsAt:move(0, 0.04, 0)):dress(torus(0.022, 0.003, 16):paint(tokyo.neonPaint(tokyo.NEON[2]))):animate { turn = { 0, -360, 0 }, time = 1 }
node("bottle"):place(stallAt:move(-0.06, 0.17, 0.04)):dress(group { cylinder(0.012, 0.04, 10), cylinder(0.005, 0.016, 8):move(0, 0.04, 0) }:paint(tokyo.PANELS[2]))
  :animate { turn = { 0, 0, 8 }, time = 1, ease = ease.swing }
node("donut"):place(stallAt:move(0.05, 0.2, 0.04)):dress(torus(0.016, 0.007, 14):turn(90, 0, 0):paint(tokyo.PERSIMMON))
  :animate { turn = { 0, 0, -8 }, time = 1, ease = ease.swing }
node("floater"):place(at(-0.3, 0.72, -0.4)):dress(group { sphere(0.03):paint(tokyo.NEON[1]), rod({ 0, -0.03, 0 }, { 0, -0.2, 0 }, 0.0008, 4):paint(0xD8CFB8) })
  :animate { move = { 0, 0.03, 0 }, time = 1, ease = ease.swing }

-- The vending machine against the shop's east end, and a postcard dropped behind it.
local vendAt = at(-0.1, 0, -0.22, -90)
scenery(tokyo.vendingMachine(0.2, {}):at(vendAt))
postcard("post_tokyo5", { at = at(-0.035, 0.003, -0.3, 20):turn(75, 0, 0) })
spot("cat2Zoom", "camCat2", { at = at(-0.035, 0.003, -0.3, 20), pitch = 35 })
-- And one left on a balcony of the tower, propped on a box so that it shows over the balcony's front.
local balconyAt = plan.TOWER:move(0.14, 3 * plan.STOREY + 0.01, -plan.TOWER_D / 2 - 0.02)
scenery(block(0.07, 0.022, 0.014, 0.002):paint(tokyo.WEATHERED):at(balconyAt:move(0, -0.006, 0.004)))
postcard("post_tokyo6", { at = balconyAt:move(0, 0.016, 0):turn(-20, 0, 0) })
spot("cat4Zoom", "camCat4", { at = balconyAt, pitch = 10 })

pots {
  at(-0.6, 0, -0.4), at(-0.48, 0, -0.52), at(-0.2, 0, -0.6), at(0.1, 0, -0.62), at(0.56, 0, -0.44),
  at(0.5, 0, 0.22), at(0.36, 0, 0.48), at(-0.18, 0, 0.52), at(-0.5, 0, 0.04),
}

-- The steam that puffs out of the stall with its cat.
plan.script.steam = effect("smoke", { at = stallAt:move(0, 0.16, 0), size = 0.05, colors = { 0xFFFFFF, 0xE8E4F0 } })

-- Lanterns strung from the shop's eave to the tower, and a pole whose top arm's wires run to the tower's corner.
scenery(tokyo.lanterns(vec(-0.17, 0.32, -0.34), vec(-0.1, 0.5, -0.01), 4, { radius = 0.014 }))
local poleAt = at(0.46, 0, 0.56, 30)
scenery(tokyo.utilityPole(0.62, {}):at(poleAt))
for _, e in ipairs { table.unpack(tokyo.wireEnds(0.62), 1, 3) } do
  scenery(tokyo.wire(poleAt:point(e.x, e.y, e.z), plan.TOWER:point(plan.TOWER_W / 2 - 0.02, 0.6, plan.TOWER_D / 2)))
end
