-- An open-air picture show on the brownstone's roof. The film roll goes on the projector; the lever lets the
-- screen down, and while the reel is wound forward the screen shows where the console's four sliders stand.
-- Set so, they open the shed beside it on the fifth cat.
local plan = require "plan"
local ny = require "kit.themes.ny"

local brownstone = plan.brownstone
local ROOF = brownstone.at.position.y + brownstone.size[2]
local X = brownstone.at.position.x
local CODE = { 0, 2, 2, 0 }
local STOPS, TRAVEL, SPACING = 5, 0.05, 0.03

-- The screen rolls down from its frame at the roof's north end.
local top = at(X, ROOF + 0.2, 0.27)
scenery(group { cylinder(0.004, 0.2, 6):move(-0.11, -0.2, 0), cylinder(0.004, 0.2, 6):move(0.11, -0.2, 0),
                box(0.23, 0.014, 0.014, 0.002) }:paint(ny.CAST_IRON):at(top))
door("pano", { at = top:move(0, -0.007, 0), scale = { 1, 12, 1 }, time = 1, ease = ease.linear, sound = "mech/slide",
               shape = plate(0.2, 0.012, 0.002):move(0, -0.006, 0):paint(0xFBF6E8) })
-- The picture: the console's grooves, each with its knob where it must stand.
local picture = {}
for i, stop in ipairs(CODE) do
  local x = (i - 2.5) * 0.04
  picture[#picture + 1] = painted({ { x, -0.05 }, { x, 0.05 } }, 0.006, 0.0006):paint(0x2B2B3A)
  picture[#picture + 1] = decal(circle(0.011, 12), 0.0012):move(x, -0.05 + 0.1 * stop / (STOPS - 1), 0):paint(ny.INKS[4])
end
node("hintShow"):place(top:move(0, -0.08, -0.004)):dress(group(picture))
view("cameraHintZoom", "camHint", { at = top:move(0, -0.08, 0), size = { 0.24, 0.18 }, pitch = 6, area = { 0.22, 0.16, 0.04 } })

-- The projector, its roll, reel and lever, and the beam that shows while it runs.
local body = at(X - 0.03, ROOF, 0.1)
scenery(group { block(0.07, 0.05, 0.09, 0.004), cylinder(0.014, 0.02, 10):turn(90, 0, 0):move(0, 0.03, 0.045) }
  :paint(ny.FIRE_ESCAPE):at(body))
touch("placeRolaHere", body:move(0, 0.06, 0), { 0.06, 0.02, 0.06 })
local roll = door("empRollPlaced", { at = body:move(0, 0.07, 0), move = { 0, -0.012, 0 }, time = 0.4, sound = "mech/latch",
                                     shape = cylinder(0.024, 0.008, 14):paint(ny.CAST_IRON) })
-- The reel's arrow runs the way that winds the film forward.
local REEL_RADIUS, REEL_DEPTH = 0.02, 0.012
dial("cameraRot_2", { at = body:move(0, 0.072, 0):turn(90, 0, 0), speed = -1, radius = REEL_RADIUS, on = roll,
                      shape = extrude(gearOutline(REEL_RADIUS, 12, REEL_RADIUS * 0.08), REEL_DEPTH, 0.0015):paint(ACCENT)
                        + turnArrow(REEL_RADIUS * 0.6, 210, -30, 0.003):move(0, 0, -REEL_DEPTH):paint(ACCENT_MARK) })
slider("cameraRot_1", { at = body:move(-0.015, 0.051, -0.036):turn(90, 0, 0), travel = { 0.03, 0 }, radius = 0.009 })
plan.script.beamCamera = ornament("beam", body:move(0, 0.03, 0.05),
  cone(0.012, 0.2, 10, 0.09):turn(90, 0, 0):paint(glass(0xFFF6D8)))

-- The console of the four sliders, at the roof's south edge.
local console = at(X - 0.03, ROOF + 0.05, -0.01):turn(-30, 0, 0)
scenery(block(0.15, 0.05, 0.04, 0.004):paint(ny.IRON_GREEN):at(at(X - 0.03, ROOF, 0.01)))
for i, name in ipairs { "slidersSnake_1", "slidersSnake_2", "slidersSnake_3", "slidersSnake_4" } do
  slider(name, { at = console:move((i - 2.5) * SPACING, 0.03, -0.02), travel = { 0, TRAVEL }, stops = STOPS, radius = 0.01 })
end
view("cat5Zoom", "camCat5", { at = at(X - 0.03, ROOF + 0.1, 0.1), size = { 0.26, 0.26 }, pitch = 30, area = { 0.2, 0.14, 0.26 } })

-- The shed of the fifth cat, at the roof's east edge, open behind its door.
local shed = at(X + 0.115, ROOF, 0.13)
do
  local W, H, D, T, GAP_W, GAP_H = 0.08, 0.09, 0.08, 0.005, 0.062, 0.072
  scenery(group {
    plan.booth(W, H, D, T, { GAP_W, GAP_H }, 0),
    block(W + 0.01, 0.008, D + 0.01, 0.002):move(0, H, 0),
  }:paint(ny.CEDAR):at(shed:move(0, 0, D / 2)))
  door("cat6Door", { at = shed:move(-GAP_W / 2, 0.002, -0.003), turn = { 0, 110, 0 }, time = 1, sound = "mech/doorWood",
                     shape = plate(GAP_W, GAP_H - 0.004, 0.005):move(GAP_W / 2, GAP_H / 2, 0):paint(ny.IRON_GREEN) })
  cat("alien_5", { at = shed:move(0, T, D / 2), size = 0.7 })
  view("cat6Zoom", "camCat6", { at = shed:move(0, 0.04, 0), size = { 0.14, 0.14 }, pitch = 14, area = { 0.1, 0.1, 0.1 } })
end
