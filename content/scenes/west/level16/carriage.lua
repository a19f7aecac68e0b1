-- The stagecoach in the barn. Once out, it shows a code lock of three drums on its east side, a cage behind its
-- door, and on its roof a track of twelve points along which two buttons steer a car.
local west, plan = require "kit.themes.west", require "plan"
local PLANK, WEATHERED, TIMBER, IRON, SHADE = west.PLANK, west.WEATHERED, west.TIMBER, west.IRON, west.SHADE
local GOLD = metal(0xE9B43C)
local COACH = 0x2F5E57
local ROLL = 0.44

local rest = at(0, 0, 0.14, 0)
local FLOOR, WALL_TOP, ROOF_TOP = 0.065, 0.17, 0.25
local HALF_W, HALF_L = 0.08, 0.12

local wheelShape = west.wagonWheel(0.045):turn(0, 90, 0)
local body = node "carriageBody":place(rest):dress {
  block(2 * HALF_W, 0.01, 2 * HALF_L, 0.002):move(0, FLOOR, 0):paint(TIMBER),
  -- The north and south walls, the west wall, and the east wall in front of and behind its door.
  box(2 * HALF_W, WALL_TOP - FLOOR, 0.01, 0.002):move(0, (FLOOR + WALL_TOP) / 2, 0):row(2, 0, 0, 2 * HALF_L):paint(COACH),
  box(0.01, WALL_TOP - FLOOR, 2 * HALF_L, 0.002):move(-HALF_W, (FLOOR + WALL_TOP) / 2, 0):paint(COACH),
  box(0.01, WALL_TOP - FLOOR, 0.07, 0.002):move(HALF_W, (FLOOR + WALL_TOP) / 2, -0.085):paint(COACH),
  box(0.01, WALL_TOP - FLOOR, 0.07, 0.002):move(HALF_W, (FLOOR + WALL_TOP) / 2, 0.085):paint(COACH),
  -- The roof box, open on top under the sliding hatch.
  box(2 * HALF_W + 0.01, 0.008, 2 * HALF_L + 0.01, 0.002):move(0, WALL_TOP, 0):paint(TIMBER),
  box(2 * HALF_W, ROOF_TOP - WALL_TOP, 0.008, 0.001):move(0, (WALL_TOP + ROOF_TOP) / 2, 0):row(2, 0, 0, 2 * HALF_L):paint(WEATHERED),
  box(0.008, ROOF_TOP - WALL_TOP, 2 * HALF_L, 0.001):move(0, (WALL_TOP + ROOF_TOP) / 2, 0):row(2, 2 * HALF_W, 0, 0):paint(WEATHERED),
  -- The coachman's bench, the shafts and the rear rack.
  box(2 * HALF_W, 0.012, 0.05, 0.002):move(0, 0.15, -HALF_L - 0.03):paint(WEATHERED),
  box(0.008, 0.008, 0.16, 0.001):move(0, 0.05, -HALF_L - 0.08):row(2, 0.1, 0, 0):paint(TIMBER),
  box(2 * HALF_W, 0.008, 0.05, 0.002):move(0, 0.08, HALF_L + 0.028):paint(TIMBER),
  box(2 * HALF_W, 0.03, 0.004, 0.001):move(0, 0.095, HALF_L + 0.052):paint(TIMBER),
  box(0.02, 0.014, 0.012, 0.002):move(0, 0.18, 0):row(2, 2 * HALF_W - 0.06, 0, 0):paint(GOLD),
}
body:animate { move = { 0, 0, -ROLL }, time = 3, ease = ease.smooth, sound = "mech/creak", loop = "loop/slideWood" }
for i, part in ipairs(nodes "carWheels_List") do
  local z = i == 1 and -0.085 or 0.085
  part:place(rest:move(0, 0.045, z)):dress { wheelShape:move(-HALF_W - 0.012, 0, 0), wheelShape:move(HALF_W + 0.012, 0, 0), rod({ -HALF_W - 0.01, 0, 0 }, { HALF_W + 0.01, 0, 0 }, 0.004, 6):paint(IRON) }
    :animate { turn = { -ROLL / 0.045 * 180 / math.pi, 0, 0 }, time = 3, ease = ease.smooth }
end
node "Cube.158":place(rest)
node "Cube.137":place(rest)

-- The lock: three drums of six signs beside the door, and the code painted on the west side.
local SIGNS = { "star", "moon", "heart", "sun", "diamond", "bolt" }
local CODE = { 2, 0, 3 }
local faces = each(SIGNS, function(sign) return symbol(sign, 0.013) end)
local side = rest:turn(0, -90, 0)
for i, part in ipairs(nodes "carriageRots_List") do
  local centre = side:move(0.09, 0.145 - (i - 1) * 0.034, -HALF_W - 0.02)
  drum(part, { at = centre, speed = -3, radius = 0.016, height = 0.026, faces = faces })
  fix(symbol("triangle", 0.008):turn(0, 0, -90):move(-0.024, 0, -0.004):paint(GOLD):at(centre:move(0, 0, 0.006)), "carriageBody")
end
fix(plate(0.05, 0.11, 0.004, 0.004):paint(TIMBER):at(side:move(0.09, 0.111, -HALF_W - 0.006)), "carriageBody")
local clueAt = rest:turn(0, 90, 0):move(0, 0.12, -HALF_W - 0.006)
fix(group { plate(0.11, 0.04, 0.003, 0.004):paint(WEATHERED),
            group(each(CODE, function(detent, i) return symbol(SIGNS[detent + 1], 0.022):move(-0.034 + (i - 1) * 0.034, 0, -0.004) end)):paint(TIMBER) }
  :at(clueAt), "carriageBody")

-- The door, hinged at its front edge, and the cage behind it with its own door and lock.
local doorHinge = side:move(0.05, FLOOR + 0.005, -HALF_W - 0.006)
node "doorCar":place(doorHinge):dress(group {
  box(0.1, WALL_TOP - FLOOR - 0.01, 0.008, 0.002):move(-0.05, (WALL_TOP - FLOOR) / 2, 0):paint(lighter(COACH, 0.1)),
  border(rectangle(0.05, 0.04, 0.004), 0.006, 0.004):move(-0.05, 0.065, -0.004):paint(GOLD),
  sphere(0.004, 6):move(-0.09, 0.05, -0.006):paint(GOLD) })
  :animate { turn = { 0, 100, 0 }, time = 1.2, ease = ease.smooth, sound = "mech/doorWood" }
local cageHinge = side:move(0.04, FLOOR + 0.01, -HALF_W + 0.02)
fix(group {
  box(0.09, 0.004, 0.06, 0):move(0, 0.092, 0.03):at(side:move(0, FLOOR + 0.01, -HALF_W + 0.02)),
}:paint(IRON), "carriageBody")
local cageDoor = node "openCageDoor":place(cageHinge):dress(group {
  box(0.002, 0.08, 0.002, 0):row(6, 0.013, 0, 0):move(-0.04, 0.045, 0),
  box(0.082, 0.004, 0.004, 0):move(-0.04, 0.045, 0):row(2, 0, 0.08, 0) }:paint(IRON))
cageDoor:collide({ 0.08, 0.085, 0.01 }, { -0.04, 0.045, 0 }):animate { turn = { 0, 100, 0 }, time = 1, sound = "mech/doorMetal" }
local lockAt = cageHinge:move(-0.065, 0.05, -0.004)
node "locko":place(lockAt):dress(box(0.022, 0.026, 0.008, 0.002):paint(GOLD) + symbol("key", 0.012):move(0, 0, -0.0045):paint(SHADE))
node "empKeyIn":place(lockAt:move(0, 0, -0.006)):animate { move = { 0, 0, 0.002 }, time = 0.4, sound = "mech/latch" }
node "keyPlaced":place(lockAt:move(0, 0, -0.006)):dress(plan.KEY:turn(-90, 0, 0):turn(0, 0, 0))
  :collideConvex(box(0.03, 0.03, 0.03, 0)):animate { turn = { 0, 0, -90 }, time = 0.6, sound = "mech/latch" }
touch("placeKeyHere", lockAt:move(0, 0, -0.006), { 0.03, 0.03, 0.02 })
cat("alien_9", { at = side:move(-0.005, FLOOR + 0.005, 0.0), coat = "grey", size = 0.75 })

-- The car on the roof: points three by four, the links between them, and the two buttons at the front.
local hatch = rest:move(0, ROOF_TOP + 0.004, 0.015):turn(90, 0, 0)
local SPACING = 0.05
local points = grid(3, 4, SPACING)
local LINKS = { { 0, 1 }, { 1, 2 }, { 2, 5 }, { 4, 1 }, { 3, 4 }, { 6, 3 }, { 6, 9 }, { 9, 10 }, { 10, 11 }, { 11, 8 }, { 7, 8 } }
node "topCabDoors":place(hatch):dress {
  box(2 * HALF_W - 0.01, 4 * SPACING + 0.01, 0.006, 0.002):move(0, 0, 0.003):paint(PLANK),
  grooves(each(LINKS, function(link) return { points[link[1] + 1], points[link[2] + 1] } end), 0.01),
}:animate { move = { 0, 0.2, 0 }, time = 1.2, ease = ease.smooth, sound = "mech/slide" }
markers("carrieagePath_List", hatch, points)
fix(flatGoalMark(0.011):move(points[8]):move(0, 0, -0.0016):at(hatch), "topCabDoors")
for k, point in ipairs(points) do
  if k ~= 8 then fix(decal(circle(0.006, 10), 0.0018):paint(BRASS):move(point):at(hatch), "topCabDoors") end
end
node "sliderCar":place(hatch:move(points[1])):dress {
  disc(0.014, 0.008, 14):paint(ACCENT),
  symbol("arrow", 0.02, 0.003):turn(0, 0, -90):move(0, 0, -0.008):paint(ACCENT_MARK),
}
still("sliderCar")
local panel = rest:move(0, ROOF_TOP + 0.004, -HALF_L + 0.012):turn(90, 0, 0)
node "Cube.140":place(panel)
button("buts_1", { at = panel:move(-0.03, 0, 0), radius = 0.014, sign = turnArrow(0.007, 30, 300, 0.0025), on = "carriageBody" })
button("buts_2", { at = panel:move(0.03, 0, 0), radius = 0.014, sign = symbol("arrow", 0.016), on = "carriageBody" })
cat("alien_8", { at = rest:move(0.02, WALL_TOP + 0.004, 0.03), coat = "white", size = 0.68 })

-- The handle of the safe lies on the coachman's bench.
item("safePickup", "itemSafe", { at = rest:move(0.035, 0.158, -HALF_L - 0.03):turn(90, 0, 0), shape = plan.HANDLE, margin = 0.01, icon = { 0, 0, 0 } })

-- The close-ups, which ride with the coach.
view("cat17Zoom", "camCat17", { at = (side:move(0.09, 0.11, -HALF_W)), size = { 0.14, 0.16 }, pitch = 6, area = { 0.15, 0.15, 0.04 }, areaAt = side:move(0.075, 0.11, -HALF_W - 0.045) })
view("cat18Zoom", "camCat18", { at = (side:move(0.02, 0.11, -HALF_W)), size = { 0.19, 0.16 }, pitch = 8, area = { 0.15, 0.15, 0.04 }, areaAt = side:move(-0.01, 0.11, -HALF_W - 0.045) })
view("cat20Zoom", "camCat20", { at = (rest:move(0, ROOF_TOP, -0.0)), size = { 0.2, 0.3 }, pitch = 62, area = { 0.17, 0.08, 0.2 }, areaAt = rest:move(0, ROOF_TOP + 0.05, 0.035) })
view("cat15Zoom", "camCat15", { at = rest:move(0, 0.16, -HALF_L - 0.03), size = { 0.18, 0.14 }, pitch = 24, area = { 0.17, 0.15, 0.05 }, areaAt = rest:move(0, 0.16, -HALF_L - 0.07) })
view("cat16Zoom", "camCat16", { at = (rest:turn(0, 90, 0):move(0, 0.12, -HALF_W)), size = { 0.16, 0.14 }, pitch = 6, area = { 0.15, 0.15, 0.04 }, areaAt = rest:turn(0, 90, 0):move(0, 0.12, -HALF_W - 0.04) })

-- Until the coach is out, a touch through the barn's walls finds a cover over its bench.
node "upLiveStuff_2":place(rest:move(0, 0.16, -HALF_L - 0.03)):collide({ 2 * HALF_W + 0.04, 0.06, 0.08 })
