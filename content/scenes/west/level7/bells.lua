-- The bell tower, west of the hall: a belfry over a locked room. In the belfry a turning disc carries four
-- bell buttons, and a board behind it shows the order in which to ring them.
local plan = require "plan"
local west = require "kit.themes.west"
local tower, TIMBER, IRON = plan.bellTower, west.TIMBER, west.IRON
local FLOOR = plan.BELFRY_FLOOR
local centre = at(tower.at.position.x, FLOOR, tower.at.position.z)

-- The belfry: corner posts, a rail, and a steep roof. Its thin frame gains nothing from baked shade.
trim(group {
  box(0.22, 0.012, 0.22, 0.003):move(0, 0.006, 0):paint(TIMBER),
  block(0.014, 0.22, 0.014, 0.002):move(0.093, 0.012, 0.093):radial(4):paint(TIMBER),
  box(0.2, 0.008, 0.008, 0.002):move(0, 0.06, 0.093):paint(TIMBER),
  box(0.008, 0.008, 0.2, 0.002):move(0.093, 0.06, 0):mirrored():paint(TIMBER),
  box(0.24, 0.014, 0.24, 0.003):move(0, 0.236, 0):paint(TIMBER),
  cone(0.17, 0.13, 4):turn(0, 45, 0):move(0, 0.243, 0):paint(west.TIN),
  box(0.2, 0.012, 0.012, 0.002):move(0, 0.215, 0):paint(TIMBER),
}:at(centre))

-- The bell, high under the roof and big enough to be seen from across the square, and its rope down the west
-- wall.
node("bellWheel"):place(centre:move(0, 0.2, 0)):dress(group {
  lathe({ { 0.045, -0.072 }, { 0.04, -0.066 }, { 0.028, -0.036 }, { 0.022, -0.006 }, { 0, 0 } }, 16):paint(metal(0xC9943C)),
  sphere(0.007, 6):move(0, -0.069, 0):paint(IRON),
  torus(0.033, 0.0032, 14, 4):turn(0, 90, 0):turn(0, 0, 90):move(0.0, 0.0, 0):paint(TIMBER),
})
node("rope"):place(centre:move(-0.105, 0.2, -0.06)):dress(rod({ 0, 0, 0 }, { 0, -0.34, 0 }, 0.0025, 4):paint(0xCDAE7A))
  :animate { turn = { 0, 0, 4 }, ease = ease.swing, time = 2 }

-- The platform rocks a little with the bell; the disc turns on it.
node("bellRing"):place(centre:move(0, 0.012, 0)):dress(cylinder(0.078, 0.01, 20, 0.002):move(0, 0.005, 0):paint(west.PLANK))
  :animate { turn = { 0, 0, 1.2 }, ease = ease.swing, time = 1 }
local discTop = centre:move(0, 0.03, 0)
node("bellHint"):place(discTop):dress(group {
  cylinder(0.062, 0.008, 24, 0.002):move(0, -0.004, 0):paint(ACCENT),
  torus(0.06, 0.0025, 24, 3):paint(BRASS),
  symbol("arrow", 0.014):turn(90, 0, 0):move(0, 0.0002, -0.05):paint(ACCENT_MARK),
}):animate { turn = { 0, 360, 0 }, time = 3, loop = "loop/turn" }:sound("Hotspot", "mech/detent")
node("bellRounder"):place(discTop):collideExactly(ring(0.044, 0.064, 0.012, 20):turn(-90, 0, 0):move(0, 0.006, 0))
local places = { 180, 0, 90, 270 }
for i, sign in ipairs(plan.BELL_SIGNS) do
  local spot = polar(0.028, places[i])
  button("bellButtons_" .. i, { at = discTop:move(spot.x, 0.0005, spot.y):turn(90, 0, 0), radius = 0.011, stays = true,
                                on = "bellHint", sound = "mech/bell", sign = symbol(sign, 0.014):paint(ACCENT_MARK) })
end

-- The order: each bell's sign, left to right, with an arrow to the next.
do
  local board = centre:move(0, 0.012, 0.086):turn(-20, 0, 0)
  local order = { 1, 4, 3, 2 }
  local signs = each(order, function(k) return symbol(plan.BELL_SIGNS[k], 0.016):paint(RECESS) end)
  local steps = group(times(3, function(i) return symbol("chevron", 0.007):turn(0, 0, -90):move((i - 2) * 0.024, 0, 0) end)):paint(west.RUST)
  scenery(group {
    block(0.008, 0.05, 0.006, 0.001):row(2, 0.1, 0, 0):move(0, -0.012, 0.004):paint(TIMBER),
    box(0.11, 0.034, 0.006, 0.002):move(0, 0.026, 0):paint(TIMBER),
    plate(0.104, 0.028, 0.002, 0.003):move(0, 0.026, -0.003):paint(0xF2E3C2),
    lineUp(signs, 0.024):move(0, 0.026, -0.0045), steps:move(0, 0.026, -0.0046),
  }:at(board))
end
view("bellHintZoom", "camBellHint", { at = discTop, size = { 0.17, 0.17 }, pitch = 42, area = { 0.22, 0.22, 0.22 },
                                      areaAt = centre:move(0, 0.09, 0) })

-- The room below, behind a door that drops into the ground.
do
  local south = tower.south
  local opening = plan.niche(tower, south:move(0, 0.066, 0), 0.1, 0.12, 0.13)
  node("interior"):place(south):dress(box(0.1, 0.004, 0.12, 0):move(0, 0.004, 0.065):paint(west.PLANK))
  cat("alien_4", { at = south:move(0, 0.006, 0.065), coat = "brown" })
  node("bellDoorDown_2"):place(opening:move(0, 0, -0.004)):dress(group {
    box(0.112, 0.13, 0.008, 0.002):paint(west.WEATHERED), box(0.11, 0.008, 0.01, 0.002):row(3, 0, 0.045, 0):paint(TIMBER),
  }):animate { move = { 0, -0.136, 0 }, time = 1.4, ease = ease.smooth, sound = "mech/doorWood" }
  scenery(group { block(0.012, 0.14, 0.014, 0.002):row(2, 0.124, 0, 0), box(0.14, 0.014, 0.014, 0.002):move(0, 0.14, 0) }:paint(TIMBER):at(south:move(0, 0, -0.01)))
  view("bell2Zoom", "camBell2", { at = opening, size = { 0.16, 0.16 }, pitch = 12, area = { 0.15, 0.15, 0.06 } })
end

-- A plank hung on a nail swings when it is tapped.
node("dask2"):place(tower.south:move(0.03, 0.29, -0.014)):dress(group {
  box(0.08, 0.05, 0.004, 0.001):move(0, -0.03, 0):paint(west.PLANK), symbol("spiral", 0.026):move(0, -0.03, -0.0025):paint(west.RUST),
}):collide(0.014):animate { turn = { 0, 0, 30 }, ease = ease.wobble, time = 1.2, sound = "mech/creak" }

-- A postcard leans on the tower's west wall, among the cactus.
postcard("post_west1", { at = at(-0.578, 0.163, 0.14, 90):turn(-12, 0, 0), view = { "cat2Zoom", "camCat2", area = { 0.1, 0.09, 0.1 } } })
