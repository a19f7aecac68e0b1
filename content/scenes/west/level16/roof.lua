-- The roof: the cupola with its weathervane, which rises once the rooster has pointed out its six signs, and
-- the hatch over the safe in the loft, which the lever on the east wall opens.
local west, plan = require "kit.themes.west", require "plan"
local PLANK, WEATHERED, TIMBER, IRON, SHADE = west.PLANK, west.WEATHERED, west.TIMBER, west.IRON, west.SHADE
local barn = plan.barn
local GOLD = metal(0xE9B43C)
local RIDGE = barn.size[2] + plan.RISE

-- The weathervane. The rooster turns over a cross whose arms end in four signs; its beak at detent k points
-- south, west, north and east in turn. A plaque on the cupola shows the six signs to point at, left to right.
do
  local top = at(0, RIDGE, 0.05)
  local LOW = 0.13
  local floor = top:move(0, -LOW, 0)
  local riser = node "roofRiser":place(floor):dress {
    block(0.1, 0.012, 0.1, 0.002):paint(TIMBER),
    block(0.012, 0.1, 0.012, 0.002):move(0, 0, -0.044):row(2, 0.088, 0, 0):paint(WEATHERED),
    block(0.012, 0.1, 0.012, 0.002):move(0, 0, 0.044):row(2, 0.088, 0, 0):paint(WEATHERED),
    cone(0.085, 0.06, 4):turn(0, 45, 0):move(0, 0.1, 0):paint(darker(PLANK, 0.15)),
    box(0.1, 0.01, 0.1, 0.002):move(0, 0.1, 0):paint(TIMBER),
  }
  riser:animate { move = { 0, LOW, 0 }, time = 1.6, ease = ease.smooth, sound = "barn/crow" }
  cat("alien_6", { at = floor:move(0, 0.006, 0), coat = "ginger", size = 0.9 })

  local vane = floor:move(0, 0.2, 0)
  scenery(rod({ 0, -0.05, 0 }, { 0, 0.02, 0 }, 0.002, 5):paint(IRON):at(vane))
  fix(group { rod({ -0.05, 0, 0 }, { 0.05, 0, 0 }, 0.0015, 4), rod({ 0, 0, -0.05 }, { 0, 0, 0.05 }, 0.0015, 4) }:paint(IRON):at(vane), "roofRiser")
  -- South, west, north, east: the arms of detents 0 to 3, and the indicator that fills in on each.
  local SIGNS = { "disc", "triangle", "square", "star" }
  local ARMS = { { 0, -1, "insiders_2" }, { -1, 0, "insiders_3" }, { 0, 1, "insiders_4" }, { 1, 0, "insiders_1" } }
  for k, arm in ipairs(ARMS) do
    local tip = vane:move(arm[1] * 0.058, 0, arm[2] * 0.058):turn(90, 0, 0)
    fix((symbol(SIGNS[k], 0.024, 0.002):paint(IRON)):at(tip), "roofRiser")
    local fill = node(arm[3]):place(tip:move(0, 0, -0.0025)):dress(symbol(SIGNS[k], 0.02, 0.002):paint(GOLD))
    fill.scale = 0.02
    fill:animate { time = 0.6, scale = 1 }
  end
  local rooster = group {
    prism({ { -0.012, 0 }, { 0.014, 0 }, { 0.02, 0.02 }, { 0.012, 0.03 }, { 0.016, 0.038 }, { 0.006, 0.036 }, { 0, 0.02 }, { -0.022, 0.034 }, { -0.016, 0.012 } }, 0.003):turn(0, 90, 0):paint(IRON),
    prism({ { 0.016, 0.032 }, { 0.026, 0.03 }, { 0.016, 0.026 } }, 0.0035):turn(0, 90, 0):paint(ACCENT),
    rod({ 0, 0.0, -0.03 }, { 0, 0.0, 0.03 }, 0.0018, 4):paint(IRON),
    prism({ { -0.008, -0.006 }, { 0.008, -0.006 }, { 0, 0.008 } }, 0.002):turn(90, 0, 0):move(0, 0, -0.03):paint(ACCENT),
  }
  node "rotatorKoko":place(vane):collide({ 0.07, 0.06, 0.07 }, { 0, 0.02, 0 })
    :animate { turn = { 0, 360, 0 }, time = 2, loop = "loop/turn" }:sound("Hotspot", "mech/detent")
  node "roster":place(vane:move(0, 0.004, 0)):dress(rooster)

  -- The plaque: star, triangle, disc, star, square, disc, with an arrow before the first.
  local order = { 4, 2, 1, 4, 3, 1 }
  local plaqueAt = at(0, RIDGE + 0.035, -0.04):turn(40, 0, 0)
  local plaque = { plate(0.1, 0.026, 0.004, 0.003):paint(WEATHERED),
                   symbol("arrow", 0.012):turn(0, 0, -90):move(-0.043, 0, -0.004):paint(TIMBER) }
  for i, sign in ipairs(order) do plaque[#plaque + 1] = symbol(SIGNS[sign], 0.011):move(-0.03 + (i - 1) * 0.0135, 0, -0.004):paint(IRON) end
  scenery(group(plaque):at(plaqueAt))
  scenery(block(0.008, 0.03, 0.008, 0.001):paint(TIMBER):at(at(0, RIDGE - 0.01, -0.035)))

  view("cat8Zoom", "camCat8", { at = vane:move(0, -0.07, 0), size = { 0.2, 0.22 }, pitch = 42, area = { 0.16, 0.2, 0.16 }, areaAt = vane:move(0, -0.05, 0) })
  view("cat9Zoom", "camCat9", { at = top:move(0, 0.04, 0), size = { 0.2, 0.2 }, pitch = 18, area = { 0.14, 0.1, 0.14 }, areaAt = top:move(0, 0.04, 0) })
end

-- The loft's hatch on the east slope, the safe under it, and the lever that opens it.
do
  local slope = math.deg(math.atan(plan.RISE, barn.size[1] / 2))
  -- The middle of the hatch, on the slope.
  local HATCH_X = 0.235
  local hatchAt = at(HATCH_X, barn.size[2] + plan.RISE * (1 - HATCH_X / (barn.size[1] / 2)) + 0.014, 0.27):turn(0, -90, 0):turn(90 - slope, 0, 0)
  barn:carve(box(0.28, 0.16, 0.14, 0):move(0.2, barn.size[2] + 0.08, 0.27):paint(SHADE))
  local hinge = hatchAt:move(0, 0.14, 0)
  node "roofOpener":place(hinge):dress {
    box(0.2, 0.29, 0.008, 0.002):move(0, -0.14, 0):paint(darker(PLANK, 0.1)),
    box(0.18, 0.012, 0.004, 0):row(3, 0, 0.09, 0):move(0, -0.14, -0.006):paint(TIMBER) }
    :animate { turn = { 110, 0, 0 }, time = 1.6, ease = ease.smooth, sound = "mech/doorWood" }
  node "risersRoof":place(hatchAt:move(0.085, -0.12, 0.0)):dress(rod({ 0, 0, 0 }, { 0, 0, -0.02 }, 0.003, 5):paint(IRON))
    :animate { time = 1.6, ease = ease.smooth, pose = function(t) return ORIGIN:turn(-60 * t, 0, 0), { 1, 1, 1 + 5 * t } end }

  -- The safe, facing east, with its door hinged on its south edge.
  local base = at(0.16, barn.size[2] + 0.002, 0.27, -90)
  scenery(group { box(0.1, 0.1, 0.1, 0.004):move(0, 0.05, 0.0):cut(box(0.088, 0.088, 0.1, 0):move(0, 0.052, -0.012)):paint(IRON),
                  box(0.106, 0.008, 0.106, 0.002):paint(darker(IRON, 0.2)) }:at(base))
  local doorHinge = base:move(-0.05, 0.05, -0.05)
  local door = node "safe":place(doorHinge):dress {
    box(0.094, 0.094, 0.008, 0.002):move(0.05, 0, -0.004):paint(lighter(IRON, 0.15)),
    border(rectangle(0.078, 0.078, 0.004), 0.004, 0.003):move(0.05, 0, -0.008):paint(GOLD) }
  door:collide({ 0.094, 0.094, 0.012 }, { 0.05, 0, -0.006 })
    :animate { turn = { 0, 110, 0 }, time = 1, sound = "mech/doorMetal" }
  local spindle = doorHinge:move(0.05, 0, -0.008)
  fix(group { cylinder(0.003, 0.006, 8):turn(-90, 0, 0), ring(0.016, 0.02, 0.002, 20) }:paint(GOLD):at(spindle), "safe")
  local rotator = node "safeRotator":place(spindle)
  rotator:animate { turn = { 0, 0, 360 }, time = 2, loop = "loop/turn" }
  touch("placeSafeHere", spindle, { 0.04, 0.04, 0.02 })
  node "placedSafeThing":place(spindle):dress(plan.HANDLE):collide(0.004)
    :animate { move = { 0, 0, -0.008 }, time = 0.5, sound = "mech/latch" }
  cat("alien_10", { at = base:move(0.012, 0.008, 0.01), coat = "black", size = 0.75 })
  postcard("post_west8", { at = base:move(-0.03, 0.008, 0.035):turn(-15, 0, 0), size = 0.6 })
  view("cat23Zoom", "camCat23", { at = base:move(0, 0.05, 0), size = { 0.22, 0.22 }, pitch = 30, area = { 0.18, 0.14, 0.18 } })

  local wall = barn.east:move(-0.14, 0.24, -0.004)
  scenery(plate(0.07, 0.09, 0.006, 0.006):paint(WEATHERED):at(wall))
  fix(turnArrow(0.03, 80, 320, 0.004):turn(0, 180, 0):move(0, 0, -0.007):paint(TIMBER):at(wall))
  -- The lever's cord runs up the wall beside the window to a pulley under the eaves, by the hatch it opens.
  local EAVE = barn.size[2] - 0.24
  scenery(group { rod({ 0.035, 0.04, -0.005 }, { 0.058, 0.04, -0.005 }, 0.0035, 5),
                  rod({ 0.058, 0.04, -0.005 }, { 0.058, EAVE - 0.012, -0.005 }, 0.0035, 5),
                  cylinder(0.009, 0.006, 10):turn(90, 0, 0):move(0.058, EAVE - 0.012, -0.004),
                  box(0.006, 0.016, 0.008, 0.001):move(0.058, EAVE - 0.004, -0.004) }:paint(IRON):at(wall))
  lever("leverPlaced", { at = wall:move(0, 0, -0.006), length = 0.05, turn = { 0, 0, -120 }, time = 1 })
  view("cat22Zoom", "camCat22", { at = wall, size = { 0.18, 0.2 }, pitch = 10, area = { 0.18, 0.18, 0.05 }, areaAt = wall:move(0, 0, -0.045) })
end
