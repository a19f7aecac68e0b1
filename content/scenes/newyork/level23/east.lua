-- The ground floor's east side: a lamp shop's open counter with the lamp on it, a fire escape with the second
-- eye on its landing, and a cellar grille with a postcard behind it.
local ny, plan = require "kit.themes.ny", require "plan"
local EAST = plan.ground.east

-- The lamp shop: an open counter under a striped awning.
local SHOP = EAST:move(-0.14, 0.02, 0)
plan.ground:carve(plan.room(0.16, 0.12, 0.08, 0xE8DCC4):at(SHOP))
plan.fixGround(group {
  awning(0.19, 0.05, ny.AWNINGS[2]):move(0, 0.15, -0.002),
  box(0.18, 0.02, 0.03, 0.003):move(0, -0.008, -0.012):paint(ny.CEDAR),
  box(0.012, 0.14, 0.014, 0.002):move(-0.088, 0.06, -0.006):paint(ny.CAST_IRON),
  box(0.012, 0.14, 0.014, 0.002):move(0.088, 0.06, -0.006):paint(ny.CAST_IRON),
}:at(SHOP))
-- The shop's stock, smaller, on a shelf at the back, and the one to take on its own at the counter's front edge.
local SHELF_Y = 0.05
plan.fixGround(box(0.15, 0.008, 0.03, 0.002):move(0, SHELF_Y - 0.004, 0.062):paint(ny.CEDAR):at(SHOP))
for i = 1, 3 do
  plan.fixGround(plan.lampShape:scale(0.7):at(SHOP:move(-0.05 + 0.05 * (i - 1), SHELF_Y, 0.064)))
end
item("pickupLamp", "itemLamp", { at = SHOP:move(0.03, 0.002, -0.012), shape = plan.lampShape })
view("cat9Zoom", "camCat9", { at = SHOP:move(0, 0.05, 0), size = { 0.2, 0.16 }, pitch = 10, area = { 0.18, 0.14, 0.1 } })

-- The fire escape, and the second eye on its first landing.
local ESCAPE = EAST:move(0.13, 0, -0.002)
plan.fixGround(ny.fireEscape(0.16, 2, plan.GROUND_H / 3, { first = plan.GROUND_H / 3 }):at(ESCAPE))
local landing = ESCAPE:move(0.04, plan.GROUND_H / 3 + 0.006, -0.03)
-- It stands on a crate between two of the rail's posts, clear of the rail.
local CRATE_H = 0.034
local crate = landing:move(-0.02, 0, 0.006)
plan.fixGround(group {
  block(0.03, CRATE_H, 0.022, 0.002):paint(ny.CEDAR), box(0.026, 0.003, 0.001, 0):move(0, CRATE_H * 0.5, -0.0115):paint(darker(ny.CEDAR, 0.25)),
}:at(crate))
item("eye2Pickup", "itemEye2", { at = crate:move(0, CRATE_H + 0.008, 0), shape = plan.eyeShape })
spot("cat14Zoom", "camCat14", { at = landing, pitch = 20 })
-- Kids mode takes the eye away and leaves a view without a cat, which a child, having no way back, must not
-- enter: the fourth cat's view, open in kids mode and shut in play until the eye has been used, also answers
-- round the landing's area.
local cover = node("cat15Zoom")
cover:collide({ 0.2, 0.2, 0.2 }, cover:frame():inverse():point(landing:point(0, 0.05, 0)))
view("cat19Zoom", "camCat19", { at = ESCAPE:move(0, plan.GROUND_H / 3, -0.03), size = { 0.26, 0.3 }, pitch = 12, area = { 0.22, 0.1, 0.06 }, areaAt = ESCAPE:move(0, 0.06, -0.03) })
view("cat20Zoom", "camCat20", { at = ESCAPE:move(0, 2 * plan.GROUND_H / 3, -0.03), size = { 0.26, 0.3 }, pitch = 12, area = { 0.2, 0.14, 0.06 }, areaAt = ESCAPE:move(0, 2 * plan.GROUND_H / 3 + 0.02, -0.03) })

-- A barred window over the shop: its grille, drawn aside past its catch, runs open into the wall, and a
-- postcard lies behind it.
local CELLAR = EAST:move(-0.14, 0.3, 0)
local GRILLE_W, GRILLE_H = 0.12, 0.1
node("pleaseWork_94"):place(CELLAR)
plan.ground:carve(plan.room(GRILLE_W, GRILLE_H, 0.06, 0xE8DCC4):at(CELLAR))
plan.fixGround(box(GRILLE_W + 0.03, 0.012, 0.03, 0.003):move(0, -0.006, -0.01):paint(ny.LIMESTONE):at(CELLAR))
postcard("post_ny12", { at = CELLAR:move(0, 0.001, 0.03):turn(-20, 0, 0), size = 0.9 })
node("resetkaSecret"):place(CELLAR:move(0, 0, 0.004)):dress(group {
  group(times(6, function(i) return box(0.003, GRILLE_H, 0.003, 0):move((i - 3.5) * 0.02, GRILLE_H / 2, 0) end)):paint(ny.FIRE_ESCAPE),
  box(GRILLE_W, 0.005, 0.004, 0.001):move(0, GRILLE_H - 0.004, 0):paint(ny.FIRE_ESCAPE),
  box(GRILLE_W, 0.005, 0.004, 0.001):move(0, 0.004, 0):paint(ny.FIRE_ESCAPE),
  box(0.008, 0.03, 0.01, 0.002):move(-GRILLE_W / 2 + 0.006, GRILLE_H / 2, -0.006):paint(ACCENT),
}):collide(0.004):animate { move = { GRILLE_W, 0, 0 }, time = 0.8, loop = "loop/slideMetal" }
fix(symbol("arrow", 0.02):turn(0, 0, -90):paint(plan.INK):at(CELLAR:move(0, GRILLE_H + 0.016, -0.001)), "empFloor1")
view("cat31Zoom", "camCat31", { at = CELLAR:move(0, GRILLE_H / 2, 0), size = { 0.2, 0.16 }, pitch = 4, area = { 0.16, 0.14, 0.06 } })

-- A postcard tucked into the frame of a shuttered window at the corner.
node("pleaseWork_32"):place(EAST:move(-0.27, 0.5, 0))
plan.fixGround(group { box(0.09, 0.12, 0.006, 0.002):move(0, 0.06, -0.003):paint(ny.IRON_GREEN),
                box(0.11, 0.012, 0.03, 0.003):move(0, -0.006, -0.012):paint(ny.LIMESTONE) }:at(EAST:move(-0.27, 0.5, 0)))
postcard("post_ny11", { at = EAST:move(-0.27, 0.53, -0.008):turn(0, 0, 8), size = 0.9 })
view("cat33Zoom", "camCat33", { at = EAST:move(-0.27, 0.56, 0), size = { 0.16, 0.16 }, pitch = 8, area = { 0.14, 0.16, 0.06 } })
