-- The wind pump beside the barn. Four dials ride on its turning wheel, each with a paw on the wheel where its
-- arrow must point; set, they open the lid of the stock tank at its foot.
local west, plan = require "kit.themes.west", require "plan"
local PLANK, WEATHERED, TIMBER, IRON, TIN = west.PLANK, west.WEATHERED, west.TIMBER, west.IRON, west.TIN

local FOOT = at(0.54, 0, -0.22, 0)
local HEIGHT = 0.98
local tower, wheel = west.windmill(HEIGHT)
trim(tower:at(FOOT))
local hub = FOOT:move(0, HEIGHT, -0.09)
node "Empty.002":place(hub)
node "clickFasterRotate":place(hub):collideConvex(cylinder(0.15, 0.01, 16, 0):turn(-90, 0, 0):move(0, 0, 0.006))
  :animate { turn = { 0, 0, -360 }, time = 4, loop = "loop/gears" }
node "millRotator":place(hub):dress(wheel):animate { turn = { 0, 0, -360 }, time = 1 }
local face = hub:move(0, 0, -0.012)
node "Cylinder.018":place(face):dress(disc(0.12, 0.008, 24):paint(WEATHERED) + ring(0.118, 0.126, 0.01, 24):paint(IRON))

-- Dial i starts on detent 2(i - 1) of eight and must rest on `GOALS[i]`; its arrow turns clockwise an eighth
-- a detent.
local GOALS = { 2, 0, 6, 4 }
for i, part in ipairs(nodes "numbersSliders_List") do
  local centre = face:move(polar(0.068, 135 - 90 * (i - 1))):move(0, 0, -0.008)
  fix(group { ring(0.024, 0.027, 0.002, 16):paint(TIMBER),
              group(times(8, function(k) return box(0.002, 0.006, 0.002, 0):move(0, 0.031, 0):turn(0, 0, -45 * (k - 1)) end)):paint(TIMBER),
            }:at(centre), "millRotator")
  -- The goal: a long brass tick on the ring, and a paw beyond it where the arrow must point.
  fix(group { box(0.0045, 0.008, 0.003, 0):move(0, 0.031, 0):paint(BRASS), flatGoalMark(0.008):move(0, 0.044, 0) }
        :turn(0, 0, -45 * GOALS[i]):at(centre), "millRotator")
  dial(part, { at = centre:move(0, 0, -0.002), speed = -1, radius = 0.021, on = "millRotator" })
end
-- On the hub, drawn flat: a dial whose arrow points along its brass tick to the paw, as every dial's must.
do
  local centre = vec(0, -0.004, 0)
  fix(group {
    disc(0.025, 0.002, 16):paint(WEATHERED),
    ring(0.023, 0.025, 0.0022, 16):paint(BRASS),
    decal(circle(0.0105, 14), 0.0032):move(centre):paint(ACCENT),
    symbol("arrow", 0.013):turn(0, 0, 45):move(centre + vec(0, 0, -0.0042)):paint(ACCENT_MARK),
    box(0.003, 0.005, 0.001, 0):move(0, 0.0135, -0.0028):turn(0, 0, 45):move(centre):paint(BRASS),
    flatGoalMark(0.0048):move(centre + polar(0.0205, 135) + vec(0, 0, -0.0022)),
  }:at(hub:move(0, 0, -0.031)), "millRotator")
end
view("cat7Zoom", "camCat7", { at = hub, size = { 0.3, 0.3 }, pitch = 4, area = { 0.3, 0.3, 0.08 }, areaAt = hub:move(0, 0, -0.06) })

-- The stock tank, its lid shut over a cat.
local tankAt = FOOT:move(-0.02, 0, -0.16)
node "waterMain":place(tankAt):dress {
  cylinder(0.075, 0.07, 16, 0.004):paint(lighter(TIN, 0.05)),
  torus(0.075, 0.004, 16):move(0, 0.066, 0):paint(IRON),
  cylinder(0.07, 0.004, 16, 0):move(0, 0.05, 0):paint(gloss(0x5A86A0)),
}
node "Cube.196":place(tankAt)
node "Cube.131":place(tankAt)
cat("alien_7", { at = tankAt:move(0, 0.05, 0), coat = "brown", size = 0.85 })
node "doorWind":place(tankAt:move(0, 0.074, 0.075)):dress(disc(0.078, 0.008, 16):turn(90, 0, 0):move(0, 0.004, -0.075):paint(darker(PLANK, 0.05))
  + box(0.1, 0.006, 0.012, 0.002):move(0, 0.01, -0.075):paint(TIMBER))
  :animate { turn = { 100, 0, 0 }, time = 1.4, ease = ease.smooth, sound = "mech/doorWood" }
scenery(rod({ 0, 0, 0 }, { 0, HEIGHT * 0.8, 0 }, 0.005, 6):paint(IRON):at(FOOT:move(-0.01, 0, -0.01)))
scenery(rod({ 0, 0.09, 0 }, { -0.1, 0.09, 0 }, 0.004, 6):paint(IRON):at(FOOT:move(-0.01, 0, -0.01)))
spot("cat4Zoom", "camCat4", { at = tankAt:move(0, 0.05, 0) })
