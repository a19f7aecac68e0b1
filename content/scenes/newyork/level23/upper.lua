-- The upper floor's front and its crown. Three dials under the cornice, whole as a sunrise, raise the crown out
-- of the roof: a setback storey with its water tower. A latch opens its windows: behind the left one a panel of
-- five tiles that make the skyscraper itself, sorted with four buttons, and behind the right one the sixth cat
-- behind bars.
local ny, plan = require "kit.themes.ny", require "plan"
local SOUTH = plan.upper.south

-- The roof dials, on a limestone band under the cornice.
local DIALS = SOUTH:move(0, 0.66, -0.012)
local DIAL_R, DIAL_STEP = 0.03, 0.074
local function layer(shape, paint, n) return shape:move(0, 0, -0.0004 * n):paint(paint) end
local rays = group(times(9, function(i)
  local angle = 20 + (i - 1) * 17.5
  return painted({ polar(0.05, angle) - vec(0, 0.02), polar(0.11, angle) - vec(0, 0.02) }, 0.006)
end))
local sunrise = group {
  layer(decal(rectangle(0.24, 0.07)):move(0, 0.005, 0), 0x9FD3F0, 0),
  layer(decal(sector(0, 0.04, 0, 180, 16)):move(0, -0.02, 0), 0xF2B32E, 1),
  layer(rays, 0xF7D36A, 1),
  layer(decal(rectangle(0.24, 0.016)):move(0, -0.028, 0), 0x2C6C8C, 2),
  layer(symbol("wave", 0.014):move(-0.06, -0.027, 0), 0xBFE3F0, 3),
  layer(symbol("wave", 0.014):move(0.06, -0.027, 0), 0xBFE3F0, 3),
}
node("pleaseWork_46"):place(DIALS)
fix(plate(3 * DIAL_STEP + 0.02, 0.085, 0.006, 0.01):paint(ny.LIMESTONE):at(DIALS:move(0, 0, 0.002)), "empFloor2")
for i, name in ipairs { "topTrisRots_1", "topTrisRots_2", "topTrisRots_3" } do
  local x = (i - 2) * DIAL_STEP
  local art = plan.clipDisc(sunrise:move(-x, 0, 0), vec(), DIAL_R - 0.002)
  local wheel = group { disc(DIAL_R, 0.008, 20):paint(0x9FD3F0), art:move(0, 0, -0.008), ring(DIAL_R - 0.002, DIAL_R, 0.0095, 20):paint(ACCENT) }
  dial(name, { at = DIALS:move(x, 0, -0.004), speed = 1, radius = DIAL_R, shape = wheel, on = "empFloor2" })
  fix(symbol("triangle", 0.01):turn(0, 0, 180):paint(plan.INK):at(DIALS:move(x, DIAL_R + 0.008, -0.004)), "empFloor2")
end
plan.dialsGoal(sunrise, 0x9FD3F0, DIAL_STEP, DIAL_R, 0.4, DIALS:move(0, 0.075, 0.008), "empFloor2")
view("cat21Zoom", "camCat21", { at = DIALS:move(0, 0.03, 0), size = { 0.26, 0.19 }, pitch = 4, area = { 0.3, 0.2, 0.06 }, areaAt = DIALS })

-- The crown: sunk into the roof until the dials rise it. Its walls are built round two windows.
local CROWN_W, CROWN_H, CROWN_D = 0.36, 0.24, 0.28
local roof = at(0, plan.ROOF, 0)
local sunk = roof:move(0.06, -CROWN_H, 0.02)
local front = sunk:move(0, 0, -CROWN_D / 2)
local WIN_W, WIN_H, WIN_Y = 0.125, 0.16, 0.04
local LEFT_X, RIGHT_X = -0.085, 0.085
local WALL = 0.012
local crownShape = group {
  block(CROWN_W, CROWN_H, WALL, 0.002):move(0, 0, CROWN_D / 2 - WALL / 2),
  block(WALL, CROWN_H, CROWN_D, 0.002):move(-CROWN_W / 2 + WALL / 2, 0, 0),
  block(WALL, CROWN_H, CROWN_D, 0.002):move(CROWN_W / 2 - WALL / 2, 0, 0),
  block(CROWN_W, WALL, CROWN_D, 0.002):move(0, CROWN_H - WALL, 0),
  block(CROWN_W, WIN_Y, WALL, 0.002):move(0, 0, -CROWN_D / 2 + WALL / 2),
  block(CROWN_W, CROWN_H - WIN_Y - WIN_H, WALL, 0.002):move(0, WIN_Y + WIN_H, -CROWN_D / 2 + WALL / 2),
  block(CROWN_W / 2 + LEFT_X - WIN_W / 2, WIN_H, WALL, 0):move(-CROWN_W / 2 + (CROWN_W / 2 + LEFT_X - WIN_W / 2) / 2, WIN_Y, -CROWN_D / 2 + WALL / 2),
  block(RIGHT_X - LEFT_X - WIN_W, WIN_H, WALL, 0):move(0, WIN_Y, -CROWN_D / 2 + WALL / 2),
  block(CROWN_W / 2 - RIGHT_X - WIN_W / 2, WIN_H, WALL, 0):move(CROWN_W / 2 - (CROWN_W / 2 - RIGHT_X - WIN_W / 2) / 2, WIN_Y, -CROWN_D / 2 + WALL / 2),
}:paint(ny.LIMESTONE)
local inside = block(CROWN_W - 2 * WALL, 0.002, CROWN_D - 2 * WALL, 0):move(0, WALL, 0):paint(0xE8DCC4)
local trimOfCrown = group {
  box(CROWN_W + 0.016, 0.014, CROWN_D + 0.016, 0.003):move(0, CROWN_H - 0.004, 0):paint(ny.GIRDER),
  box(0.014, CROWN_H - 0.01, 0.014, 0.002):move(-CROWN_W / 2, CROWN_H / 2, -CROWN_D / 2):paint(ny.GIRDER),
  box(0.014, CROWN_H - 0.01, 0.014, 0.002):move(CROWN_W / 2, CROWN_H / 2, -CROWN_D / 2):paint(ny.GIRDER),
}
node("riserTop"):place(sunk):dress(group { crownShape, inside, trimOfCrown, ny.waterTower(0.05, 0.22):move(-0.115, CROWN_H, -0.075) })
  :animate { move = { 0, CROWN_H, 0 }, time = 2.2, ease = ease.smooth, sound = "mech/rise" }
node("alsoLiver"):place(sunk)
for _, name in ipairs { "pleaseWork_56", "pleaseWork_58", "pleaseWork_62" } do node(name):place(front) end

-- The windows' shutters, held by a latch between them.
local shutters = {}
for _, x in ipairs { LEFT_X, RIGHT_X } do
  shutters[#shutters + 1] = box(WIN_W / 2 - 0.002, WIN_H - 0.004, 0.005, 0.002):move(-WIN_W / 4, WIN_H / 2, 0):move(x, WIN_Y, 0)
  shutters[#shutters + 1] = box(WIN_W / 2 - 0.002, WIN_H - 0.004, 0.005, 0.002):move(WIN_W / 4, WIN_H / 2, 0):move(x, WIN_Y, 0)
end
node("topWindows"):place(front:move(0, 0, -0.004)):dress(group(shutters):paint(ny.IRON_GREEN))
  :animate { move = { 0, -WIN_H - 0.004, 0 }, time = 1.2, ease = ease.smooth, sound = "mech/slide" }
node("openTris"):place(front:move(0, WIN_Y + WIN_H / 2, -0.01)):dress(group {
  box(0.012, 0.05, 0.008, 0.002):paint(ACCENT), symbol("arrow", 0.014):turn(0, 0, -90):move(0, 0, -0.005):paint(ACCENT_MARK),
}):collide(0.006):animate { turn = { 0, 0, 90 }, time = 0.4, ease = ease.smooth, sound = "mech/latch" }
view("cat23Zoom", "camCat23", { at = front:move(0, WIN_Y + WIN_H / 2, 0), size = { 0.36, 0.2 }, pitch = 6, area = { 0.36, 0.18, 0.04 }, areaAt = front:move(0, WIN_Y + WIN_H / 2, -0.03) })
view("cat22Zoom", "camCat22", { at = front:move(0, CROWN_H / 2, 0), size = { 0.46, 0.4 }, pitch = 14, yaw = -30, area = { 0.12, 0.08, 0.03 }, areaAt = sunk:move(0.08, CROWN_H - 0.06, CROWN_D / 2 + 0.02) })

-- Behind the left window, the panel: five tiles in a column, which together draw the skyscraper from its
-- crown and water tower down to its door, with a lamp beside each slot and four buttons.
local PANEL = front:move(LEFT_X - 0.012, WIN_Y + WIN_H / 2, 0.03)
local TILE_W, TILE_H = 0.07, 0.026
node("Cube.135"):place(PANEL):dress(plate(0.11, 0.15, 0.004, 0.004):move(0.012, 0, 0.006):paint(ny.CAST_IRON))
local tower = group {
  layer(decal(rectangle(0.068, 0.13)), 0x9FD3F0, 0),
  layer(decal(rectangle(0.026, 0.007)):move(0.002, 0.0555, 0), ny.LIMESTONE, 1),
  layer(decal(rectangle(0.018, 0.012)):move(0.002, 0.058, 0), ny.LIMESTONE, 1),
  layer(decal(trapezium(0.011, 0.003, 0.01)):move(0.002, 0.064, 0), 0xC9CDD2, 1),
  layer(decal(rectangle(0.012, 0.009)):move(-0.01, 0.0565, 0), ny.CEDAR, 2),
  layer(decal(trapezium(0.014, 0.004, 0.004)):move(-0.01, 0.061, 0), ny.CEDAR, 2),
  layer(decal(rectangle(0.03, 0.032)):move(0, 0.036, 0), ny.LIMESTONE, 1),
  layer(decal(rectangle(0.046, 0.032)):move(0, 0.008, 0), ny.BRICK, 1),
  layer(decal(rectangle(0.058, 0.052)):move(0, -0.036, 0), ny.BROWNSTONE, 1),
  layer(decal(rectangle(0.01, 0.018)):move(0, -0.053, 0), ny.TAR, 2),
  layer(decal(rectangle(0.068, 0.006)):move(0, -0.062, 0), ny.CONCRETE, 2),
}
for row = 1, 5 do
  for column = 1, 3 do
    local y = 0.05 - (row - 1) * 0.026
    if row > 1 then tower = tower + layer(decal(rectangle(0.006, 0.008)):move((column - 2) * 0.013, y - 0.008, 0), 0xF6C76A, 3) end
  end
end
for slot = 1, 5 do
  local y = (3 - slot) * TILE_H
  local cell = PANEL:move(0, y, 0)
  local face = plate(TILE_W - 0.002, TILE_H - 0.002, 0.005, 0.002):paint(ACCENT)
    + tower:move(0, -y, 0):clip(box(TILE_W - 0.006, TILE_H - 0.006, 0.1, 0)):move(0, 0, -0.005)
  -- The tiles lift along their own up, which is the panel's outward normal.
  local tileFrame = cell:turn(90, 0, 0)
  node("swapersScarps_" .. slot):place(tileFrame):hold(face:at(cell)):sound("Play", "mech/tile")
  node("selectSwappers_" .. slot):place(cell:move(-TILE_W / 2 - 0.008, 0, -0.002))
    :dress(disc(0.004, 0.003, 10):paint(ny.neonPaint(ny.NEON[3], true))):animate()
end
local BUTTONS = PANEL:move(TILE_W / 2 + 0.018, 0, -0.002)
node("Cube.169"):place(BUTTONS)
local okSign = symbol("arrow", 0.009):move(-0.003, 0, 0) + symbol("arrow", 0.009):turn(0, 0, 180):move(0.003, 0, 0)
for i, control in ipairs {
  { "upMove", symbol("arrow", 0.012) }, { "downMovbe", symbol("arrow", 0.012):turn(0, 0, 180) },
  { "okayBtn", okSign }, { "nopeButton", symbol("cross", 0.012):turn(0, 0, 45) },
} do
  button(control[1], { at = BUTTONS:move(0, 0.045 - (i - 1) * 0.03, 0), radius = 0.01, sign = control[2], on = "Cube.169" })
end
view("cat25Zoom", "camCat25", { at = PANEL:move(0.012, 0, 0), size = { 0.13, 0.16 }, pitch = 4, area = { 0.12, 0.14, 0.04 }, areaAt = PANEL:move(0.012, 0, -0.05) })

-- Behind the right window, the sixth cat behind bars that sink once the panel is sorted.
local CELL = front:move(RIGHT_X, WIN_Y, 0.06)
cat("alien_6", { at = CELL, size = 0.9 })
local bars = node("bars")
-- Thin rods gain nothing from baked shade.
bars.unshaded = true
bars:place(front:move(RIGHT_X, WIN_Y, 0.02)):dress(group(times(5, function(i)
  return cylinder(0.003, WIN_H - 0.01, 6):move((i - 3) * 0.022, 0.002, 0)
end)):paint(ny.CAST_IRON)):animate { move = { 0, -WIN_H + 0.004, 0 }, time = 1.2, ease = ease.smooth, sound = "mech/slide" }
spot("cat24Zoom", "camCat24", { at = CELL:move(0, 0, -0.03), pitch = 8, area = { 0.1, 0.12, 0.04 } })

-- A postcard on the crown's roof, in sight from the start.
local crownTop = sunk:move(0.06, CROWN_H, -0.08)
postcard("post_ny10", { at = crownTop:turn(90, 0, 0):turn(-25, 0, 0), size = 0.8 })
view("cat32Zoom", "camCat32", { at = crownTop:move(0, 0.01, 0), size = { 0.14, 0.14 }, pitch = 40, area = { 0.1, 0.06, 0.1 } })
