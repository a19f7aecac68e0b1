-- North of the pagoda, the upper terrace: the bell pavilion, whose balcony holds three rollers that drop the yin
-- piece and the socket for the monkey king's staff, which calls down the cloud with cat 4; the firework cannon
-- with its dragon's head; a pine, a cart and two jars. South-east, the landing stage by the junk's mooring, with
-- barrels, sacks, a basket of fish, a bench and cat 5.
local plan = require "plan"
local china, GILT, LACQUERED = plan.china, plan.GILT, plan.LACQUERED

-- ---- The upper terrace.
local UPPER = at(0, 0, 0.62, 180)
node("floor_2"):place(UPPER)
node("stone1"):place(UPPER):dress(china.terrace(0.62, 0.2, 0.05):move(0, 0, -0.01))
node("tiles_1"):place(UPPER:move(0, 0.05, 0)):dress(paving(0.56, 0.14, lighter(china.STONE, 0.08), 0.06):move(0, 0.002, -0.01))
local TOP = UPPER:move(0, 0.05, 0)

-- ---- The bell pavilion: four red posts under a roof, the bell hanging between them, and above, the balcony.
local BELL = TOP:move(0.14, 0, 0)
local BELL_H = 0.2
node("bell_2"):place(BELL):dress(group {
  china.column(BELL_H, 0.008):move(0.05, 0, 0.04), china.column(BELL_H, 0.008):move(-0.05, 0, 0.04),
  china.column(BELL_H, 0.008):move(0.05, 0, -0.04), china.column(BELL_H, 0.008):move(-0.05, 0, -0.04),
  lathe({ { 0.03, 0.05 }, { 0.028, 0.07 }, { 0.02, 0.12 }, { 0.012, 0.13 }, { 0, 0.132 } }, 12):paint(metal(0x7E8A5E)),
  box(0.12, 0.012, 0.1, 0.003):move(0, BELL_H, 0):paint(LACQUERED),
  china.roof(0.16, 0.14, 0.03, { curl = 0.012, skirt = { 0.14, 0.12 } }):move(0, BELL_H - 0.024, 0),
})
node("ropes_3"):place(BELL):dress(rod({ 0, 0.132, 0 }, { 0, BELL_H, 0 }, 0.002, 4):paint(ROPE))
local BALCONY = BELL:move(0, BELL_H + 0.012, 0)
node("emptp7up"):place(BALCONY)
node("balkon"):place(BALCONY):dress(group {
  block(0.14, 0.008, 0.12, 0.002):paint(china.PALE_WOOD),
  china.railing(0.14, 0.024):move(0, 0.008, -0.06), china.railing(0.14, 0.024):move(0, 0.008, 0.06),
  china.railing(0.12, 0.024):turn(0, 90, 0):move(0.07, 0.008, 0), china.railing(0.12, 0.024):turn(0, 90, 0):move(-0.07, 0.008, 0),
})
for i, corner in ipairs { { 0.065, 0.055 }, { -0.065, 0.055 }, { 0.065, -0.055 }, { -0.065, -0.055 } } do
  scenery(china.lanternPost(0.05, 0.02):turn(0, 90 * i, 0):move(corner[1], 0.008, corner[2]):at(BALCONY))
end
-- The three rollers in the balcony's front rail, which let the yin piece fall once they show the cookies' signs.
local ROLLERS = BALCONY:move(-0.012, 0.05, -0.063)
node("p7holder"):place(ROLLERS):dress(group {
  block(0.1, 0.05, 0.014, 0.002):move(0, -0.025, 0.007):paint(china.DARK_LACQUER),
  border(rectangle(0.1, 0.05), 0.004, 0.006):paint(GILT),
})
for i, name in ipairs { "p7rotator_1", "p7rotator_2", "p7rotator_3" } do
  local at = ROLLERS:move((i - 2) * 0.03, 0, -0.006)
  drum(name, { at = at, faces = times(8, function(k) return symbol(plan.SIGNS[k], 0.012) end), speed = 3, radius = 0.013, height = 0.03 })
  fix(symbol("triangle", 0.007):turn(0, 0, 180):paint(GILT):at(at:move(0, 0.021, -0.013)), "p7holder")
end
-- The yin piece waits in the rail beside them, and rolls out, down the pavilion's post and across the stone to the
-- rock at the terrace's foot.
local YIN_REST = ROLLERS:move(0.055, -0.008, 0.004)
local ROCK19 = at(-0.34, 0, 0.7)
local landing = ROCK19:move(0, 0.04, 0)
local ball = item("p7ball", "itemYing", { at = YIN_REST, shape = plan.yinYangHalf(0.022, "yin"), margin = 0.004, icon = { -20, 0, 0 } })
local path = { YIN_REST.position, YIN_REST:point(0, 0, -0.025), vec(-0.21, 0.2, 0.66), vec(-0.27, 0.056, 0.68), landing.position }
ball:travel(path, { time = 2.2, ease = ease.accelerate, sound = "mech/fall", turn = { 0, 0, 720 } })
node("rocks_19"):place(ROCK19):dress(plan.stack(0.04, 0.05))
view("cat24Zoom", "camCat24", { at = landing:move(0, 0.01, 0):turn(0, 160, 0), size = { 0.14, 0.12 }, pitch = 20, area = { 0.1, 0.08, 0.08 } })
view("cat23Zoom", "camCat23", { at = ROLLERS:move(0.01, -0.005, 0), size = { 0.15, 0.12 }, pitch = 10, area = { 0.14, 0.08, 0.04 } })

-- The staff's socket on the balcony floor; the staff rises out of it, and its tip calls down the cloud.
local SOCKET = BALCONY:move(0.035, 0.008, 0.02)
fix(group { cylinder(0.014, 0.006, 10):paint(china.LACQUER), cylinder(0.009, 0.012, 10):paint(GILT), decal(circle(0.005, 8), 0.0122):turn(90, 0, 0):paint(RECESS) }:at(SOCKET), "balkon")
node("putchina_8"):place(SOCKET:move(0, 0.02, 0)):collide { 0.04, 0.05, 0.04 }
node("magicstaff"):place(SOCKET:move(0, -0.06, 0)):dress(plan.staffShape())
  :animate { move = { 0, 0.07, 0 }, turn = { 0, 360, 0 }, time = 1.6, ease = ease.smooth, sound = "mech/rise" }
node("magicstaffsym"):place(SOCKET:move(0, 0.1, 0)):dress(sphere(0.006, 8):paint(glowing(0xFFE9A0, 0xFFE070)))
node("emptstf1"):place(SOCKET:move(0, 0.1, 0))
-- The cloud rests high over the lake until the staff calls it, and then floats at the staff's tip with cat 4.
local CLOUD = at(-0.1, 1.35, 0.62)
node("emptcloud1"):place(CLOUD)
node("cloudplatform"):place(CLOUD):dress(cloud(0.05):move(0, -0.012, 0))
cat("alien_4", { at = CLOUD:move(0, 0.012, 0):turn(0, 180, 0), coat = "white", size = 0.6 })
node("cat27Zoom"):place(SOCKET)
view("cat27Zoom", "camCat27", { at = SOCKET:move(0, 0.02, 0):turn(0, 180, 0), size = { 0.14, 0.12 }, pitch = 40, area = { 0.1, 0.08, 0.1 } })
-- The cloud's view, at the tip of the raised staff.
view("cat29Zoom", "camCat29", { at = SOCKET:move(0, 0.16, 0):turn(0, 200, 0), size = { 0.16, 0.2 }, pitch = 14, area = { 0.1, 0.1, 0.08 } })

-- ---- The firework cannon: a bronze tube on a red stand, with a dragon's head at its muzzle, aimed out over the
-- lake. The dragon's mouth takes the fireworks; a button on its stand fires the second rocket, and the secret code
-- rises out of the floor beside it.
local CANNON = TOP:move(-0.13, 0, 0.02)
node("emptcannon"):place(CANNON):dress(group {
  block(0.08, 0.02, 0.06, 0.003):paint(china.STONE),
  block(0.012, 0.05, 0.05, 0.002):move(0.028, 0.02, 0):paint(LACQUERED):mirrored(),
})
local PIVOT = CANNON:move(0, 0.06, 0)
node("cannonholder"):place(PIVOT)
local AIM = PIVOT:turn(35, 0, 0)
node("telescopecannon"):place(PIVOT):dress(group {
  cylinder(0.016, 0.12, 12, 0.002):turn(-90, 0, 0):move(0, 0, -0.06):paint(metal(0x9C7A3C)):at(ORIGIN:turn(35, 0, 0)),
  cylinder(0.019, 0.01, 12, 0):turn(-90, 0, 0):move(0, 0, 0.05):paint(GILT):at(ORIGIN:turn(35, 0, 0)),
  cylinder(0.019, 0.01, 12, 0):turn(-90, 0, 0):move(0, 0, -0.02):paint(GILT):at(ORIGIN:turn(35, 0, 0)),
}):animate { shift = { 0, 0.025, 0 }, time = 1.2, ease = ease.smooth, sound = "mech/creak" }
local MUZZLE = AIM:move(0, 0, -0.075)
node("dragonhead"):place(MUZZLE):dress(group {
  lathe({ { 0.02, 0 }, { 0.024, -0.012 }, { 0.018, -0.03 }, { 0, -0.034 } }, 10):turn(-90, 0, 0):paint(LACQUERED),
  cone(0.005, 0.022, 4):turn(-30, 0, 0):move(0.012, 0.016, 0.006):paint(GILT):mirrored(),
  sphere(0.005, 6):move(0.014, 0.01, -0.02):paint(0xFFE27A):mirrored(),
  torus(0.016, 0.003, 10, 3):turn(90, 0, 0):move(0, 0, -0.004):paint(GILT),
})
node("telescopecannonfire"):place(MUZZLE):animate()
-- The rockets fly out of the muzzle and burst high over the lake.
for i, name in ipairs { "rocketfire1", "rocketfire2" } do
  node(name):place(MUZZLE:move((i - 1.5) * 0.012, 0, 0.02)):dress(group {
    cylinder(0.005, 0.03, 8, 0):turn(-90, 0, 0):paint(i == 1 and 0xF0A8C8 or 0x9CE0F0),
    cone(0.0055, 0.012, 8):turn(-90, 0, 0):move(0, 0, -0.03):paint(GILT),
  }):animate { move = { 0, 0, -1.1 }, scale = 0.01, time = 1.6, ease = ease.accelerate, sound = "mech/whoosh" }
end
node("putchina_7"):place(MUZZLE:move(0, 0, -0.02)):collide { 0.05, 0.05, 0.05 }
local BUTTON = CANNON:move(0.055, 0.035, -0.032)
node("emptbtnanim"):place(BUTTON):animate { move = { 0, 0, 0.004 }, time = 0.4, ease = ease.thereAndBack, sound = "mech/button" }
node("telescopebtnanim"):place(BUTTON):dress(knob(0.011, symbol("star", 0.012)):paint(glowing(0x5A2A2A, 0xFF9A5A)))
  :collide(0.003):animate()
fix(ring(0.011, 0.014, 0.004, 14):paint(GILT):at(BUTTON), "telescopecannon")
-- Before the stand, a sign of the firing: a finger presses the star button, and the rocket flies from the cannon.
local FIRING = CANNON:move(-0.052, 0.03, -0.05)
local BRONZE, ROCKET = 0x9C7A3C, 0x9CE0F0
scenery(group {
  box(0.004, 0.03, 0.004, 0):move(0, -0.03, 0.004):paint(GILT),
  plan.plaque(0.056, 0.042),
  decal(circle(0.0074, 14), 0.0044):move(-0.015, -0.006, 0):paint(GILT),
  decal(circle(0.006, 14), 0.0046):move(-0.015, -0.006, 0):paint(0xC8281E),
  symbol("star", 0.0064):move(-0.015, -0.006, -0.0048):paint(0xFFFBF0),
  plan.finger(0.38, -30, -0.0115, -0.0105, 0.0068, 0.002),
  painted({ vec(-0.006, -0.006), vec(0.004, -0.006) }, 0.0014, 0.0046):paint(GILT),
  symbol("triangle", 0.004):turn(0, 0, -90):move(0.0055, -0.006, -0.0048):paint(GILT),
  decal(rectangle(0.016, 0.005), 0.0046):move(0.015, -0.0145, 0):paint(0xC8281E),
  painted({ vec(0.015, -0.012), vec(0.015, 0.0015) }, 0.0075, 0.0046):paint(BRONZE),
  decal(rectangle(0.009, 0.0016), 0.0048):move(0.015, -0.004, 0):paint(GILT),
  painted({ vec(0.015, 0.0045), vec(0.015, 0.0065) }, 0.001, 0.0046):paint(ROCKET),
  painted({ vec(0.015, 0.0085), vec(0.015, 0.0145) }, 0.0034, 0.0046):paint(ROCKET),
  symbol("triangle", 0.0044):move(0.015, 0.0165, -0.0048):paint(GILT),
  symbol("star", 0.007):move(0.0225, 0.0155, -0.0048):paint(GILT),
}:at(FIRING))
-- The secret code: four dice-like signs on a scroll that rises out of the floor beside the cannon.
local SCROLL = CANNON:move(-0.06, 0.1, -0.01)
node("kodsecret"):place(SCROLL:move(0, -0.15, 0)):dress(group {
  plate(0.07, 0.034, 0.002):paint(china.PAPER),
  group(times(4, function(i) return symbol("pips" .. ({ 3, 1, 5, 2 })[i], 0.013):move((i - 2.5) * 0.016, 0, -0.0012) end)):paint(china.LACQUER),
  cylinder(0.003, 0.076, 6, 0):turn(0, 0, 90):move(0.038, 0.018, 0):paint(GILT),
  cylinder(0.003, 0.076, 6, 0):turn(0, 0, 90):move(0.038, -0.018, 0):paint(GILT),
}):animate { move = { 0, 0.15, 0 }, time = 1.2, ease = ease.settle, sound = "mech/harp" }
view("cat25Zoom", "camCat25", { at = CANNON:move(0, 0.08, 0), size = { 0.18, 0.16 }, pitch = 16, area = { 0.14, 0.12, 0.12 } })
view("cat30Zoom", "camCat30", { at = CANNON:move(-0.02, 0.09, 0), size = { 0.22, 0.16 }, pitch = 12, area = { 0.1, 0.08, 0.06 } })
-- Rockets for show, and a crate of them.
node("rocketdeco_2"):place(CANNON:move(0.07, 0, 0.03)):dress(plan.fireworks(0.05))
node("rocketdeco_3"):place(CANNON:move(-0.07, 0, 0.02)):dress(plan.fireworks(0.04))

-- ---- A pine at the terrace's east end, a cart with sacks, two jars that break, and a lantern post.
node("bark"):place(TOP:move(-0.33, 0, 0.05)):dress(china.pine(0.2))
node("leaves"):place(TOP:move(-0.33, 0, 0.05))
local CART = TOP:move(-0.02, 0, 0.06)
node("floor_2/carriage"):place(CART):dress(group {
  block(0.08, 0.012, 0.05, 0.002):move(0, 0.018, 0):paint(china.PALE_WOOD),
  cylinder(0.018, 0.006, 10, 0):turn(0, 0, 90):move(0.03, 0.018, 0):paint(china.TIMBER):mirrored(),
  rod({ -0.04, 0.024, 0.018 }, { -0.09, 0.012, 0.018 }, 0.002, 4):paint(china.TIMBER),
  rod({ -0.04, 0.024, -0.018 }, { -0.09, 0.012, -0.018 }, 0.002, 4):paint(china.TIMBER),
})
node("bags_2"):place(CART:move(0, 0.03, 0)):dress(sack(0.03):move(0.015, 0, 0) + sack(0.026):move(-0.015, 0, 0.006))
node("cargo1"):place(CART:move(0, 0.03, -0.015)):dress(crate(0.022, china.PALE_WOOD))
node("gongstick2"):place(CART:move(0, 0.032, 0.015)):dress(rod({ -0.03, 0, 0 }, { 0.03, 0, 0 }, 0.003, 5):paint(china.TIMBER))
view("cat21Zoom", "camCat21", { at = CART:move(0, 0.04, 0), size = { 0.14, 0.12 }, pitch = 20, area = { 0.1, 0.08, 0.08 } })
node("holders_3"):place(TOP:move(0.3, 0, -0.06)):dress(china.lanternPost(0.16, 0.03))

return plan
