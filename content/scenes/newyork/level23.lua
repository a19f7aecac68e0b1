-- The Skyscraper: a ground floor of brownstone with a phone booth, an eagle hall and a circle plate, and an
-- upper floor of brick with a telescope, a tile panel and a turntable track, both on a holder that the lift
-- buttons lower and raise, so that one floor at a time stands on the base.
local ny = require "kit.themes.ny"
local plan = require "plan"
local script = level { id = 23, theme = ny, yaw = 0, finestEdge = 0.3 }

local GROUND_H, D = plan.GROUND_H, plan.D

-- The floors ride on the holder, and their houses with them.
node("empHolderAR"):place(ORIGIN):animate { move = { 0, -GROUND_H, 0 }, time = 2.5, ease = ease.smooth }
node("empFloor1"):place(ORIGIN)
node("empFloor2"):place(at(0, GROUND_H, 0))

-- Frames on the floors' south faces.
local onGround, onUpper = plan.onGround, plan.onUpper

-- The symbol board's door swings open on its left edge, and the lift behind it brings up the third cat.
local boardHinge = plan.symbolBoard:move(-0.085, 0, -0.004)
node("likoviDoor"):place(boardHinge):animate { turn = { 0, 110, 0 }, time = 1.2, ease = ease.smooth, sound = "mech/doorMetal" }
node("lift3"):place(plan.symbolBoard:move(0, -0.04, 0.035)):animate { move = { 0, 0, -0.02 }, time = 1.5, ease = ease.smooth }
-- The board closes a cabinet that stands out from the wall.
local CABINET_W, CABINET_H, CABINET_D = 0.17, 0.11, 0.06
fix(group {
  block(CABINET_W, 0.008, CABINET_D, 0.002):move(0, -CABINET_H / 2, CABINET_D / 2),
  block(CABINET_W, 0.008, CABINET_D, 0.002):move(0, CABINET_H / 2 - 0.008, CABINET_D / 2),
  block(0.008, CABINET_H, CABINET_D, 0.002):move(-CABINET_W / 2, -CABINET_H / 2, CABINET_D / 2),
  block(0.008, CABINET_H, CABINET_D, 0.002):move(CABINET_W / 2, -CABINET_H / 2, CABINET_D / 2),
}:paint(ny.CAST_IRON):at(plan.symbolBoard), "empFloor1")
require "symbols"
require "booth"
view("cat7Zoom", "camCat7", { at = plan.symbolBoard, size = { 0.17, 0.11 }, pitch = 8 })

for _, part in ipairs { "west", "hall", "east", "upper", "crown", "roof" } do require(part) end

-- The outside views that the lift flies to; their areas are small, high on the far side, out of every close-up.
view("cat1Zoom", "camCat1", { at = at(0, 0.5, -D / 2), size = { 1.0, 1.0 }, area = { 0.06, 0.06, 0.06 }, areaAt = at(0.3, 1.5, D * 0.3) })
view("cat2Zoom", "camCat2", { at = at(0, 0.8, -D / 2), size = { 1.0, 1.2 }, area = { 0.06, 0.06, 0.06 }, areaAt = at(-0.3, 1.5, D * 0.3) })

-- Lift buttons.
-- The lift's call buttons: up on the street, down on the tower's foot, each on a plate with the lift's arrow.
local function liftPlate(frame, pointing, floor)
  fix(group { plate(0.11, 0.15, 0.004, 0.01):move(0, 0, 0.007):paint(ny.LIMESTONE),
                  symbol("arrow", 0.03):turn(0, 0, pointing):move(0, 0.056, 0.003):paint(plan.INK) }:at(frame), floor)
end
liftPlate(onGround(0.04, 0.15), 0, "empFloor1")
button("bottomButton", { at = onGround(0.04, 0.13), radius = 0.042, sign = symbol("arrow", 0.036), on = "empFloor1" })
liftPlate(onUpper(0.1, 0.13), 180, "empFloor2")
button("topButton", { at = onUpper(0.1, 0.11), radius = 0.042, sign = symbol("arrow", 0.036):turn(0, 0, 180), on = "empFloor2" })


cat("alien_3", { at = plan.symbolBoard:move(0, -0.04, 0.035), size = 0.6 })
-- The first cat sits on the sidewalk by the west corner.
local firstCat = at(-0.36, 0, -D / 2 - 0.06)
cat("alien_1", { at = firstCat })
spot("cat3Zoom", "camCat3", { at = firstCat })

-- The pots stand on the sidewalk's corners, clear of every close-up.
pots(each({ 54, 112, 132, 234, 306 }, function(yaw) return around(0.7, yaw, 0) end))

-- Street lamps and a hydrant on the sidewalk's rim, which stay on the base whichever floor the lift shows.
for _, yaw in ipairs { 60, 240 } do scenery(ny.streetLamp(0.24):at(around(0.72, yaw, 0))) end
scenery(ny.hydrant(0.045):at(around(0.72, 300, 0)))

-- The faces' windows, where no puzzle is, and the lifts' doors beside their buttons.
local G, U = plan.ground, plan.upper
plan.windows(G.south, "empFloor1", { { -0.3, 0.72 }, { -0.1, 0.72 }, { 0.1, 0.72 }, { 0.3, 0.72 } }, 0.06, 0.1, { hood = true })
plan.windows(G.west, "empFloor1", { { -0.2, 0.74 }, { 0.2, 0.74 } }, 0.06, 0.1, { hood = true })
plan.windows(G.north, "empFloor1", { { -0.2, 0.68 }, { 0.2, 0.68 } }, 0.06, 0.1, { hood = true })
plan.windows(G.east, "empFloor1", { { -0.2, 0.74 }, { -0.05, 0.74 }, { 0.13, 0.43 }, { 0.13, 0.72 } }, 0.06, 0.1, { hood = true })
plan.windows(U.south, "empFloor2", { { -0.24, 0.3 }, { -0.08, 0.3 }, { 0.08, 0.3 }, { 0.24, 0.3 }, { -0.24, 0.48 }, { -0.08, 0.48 }, { 0.08, 0.48 }, { 0.24, 0.48 } }, 0.05, 0.09)
plan.flatWindows(U.west, "empFloor2", { { -0.15, 0.3 }, { 0, 0.3 }, { 0.15, 0.3 }, { -0.15, 0.55 }, { 0, 0.55 }, { 0.15, 0.55 } }, 0.05, 0.09)
plan.flatWindows(U.east, "empFloor2", { { -0.1, 0.3 }, { 0.1, 0.3 }, { -0.1, 0.6 }, { 0.1, 0.6 } }, 0.05, 0.09)
plan.flatWindows(U.north, "empFloor2", { { -0.15, 0.7 }, { 0.2, 0.7 } }, 0.05, 0.09)
plan.liftDoor(G.south, "empFloor1", -0.07, 0.09, 0.2)
plan.liftDoor(U.south, "empFloor2", -0.03, 0.08, 0.18)

-- Clouds drift past the street while the upper floor is down, and past the roof while the ground floor is.
script.clouds = effect("smoke", { at = at(1.3, 0.1, 1.1), size = 0.5, colors = { 0xFFFFFF, 0xE8EEF6 } })
script.cloudsTop = effect("smoke", { at = at(-1.3, 2.1, 1.1), size = 0.5, colors = { 0xFFFFFF, 0xE8EEF6 } })

-- The tower's steel band under its parapet, and a broad stone pier up each corner to the pinnacle on it.
local UW, UD = plan.UPPER_W, plan.UPPER_D
local CORNER_PIER = 0.034
plan.trim(box(UW + 0.012, 0.022, UD + 0.012, 0.003):move(0, plan.UPPER_H - 0.014, 0):paint(ny.GIRDER):at(plan.upper.at), "empFloor2")
for _, corner in ipairs { { -1, -1 }, { 1, -1 }, { -1, 1 }, { 1, 1 } } do
  local x, z = corner[1] * (UW / 2 - CORNER_PIER / 2 + 0.006), corner[2] * (UD / 2 - CORNER_PIER / 2 + 0.006)
  plan.trim(box(CORNER_PIER, plan.UPPER_H + 0.03, CORNER_PIER, 0):move(x, (plan.UPPER_H + 0.03) / 2, z):paint(ny.LIMESTONE):at(plan.upper.at), "empFloor2")
end

-- Stepped stone pinnacles on the tower's corners, over its parapet.
local pinnacle = group {
  block(0.05, 0.06, 0.05, 0), block(0.036, 0.03, 0.036, 0):move(0, 0.06, 0), block(0.022, 0.024, 0.022, 0):move(0, 0.09, 0),
}:paint(ny.LIMESTONE)
for _, corner in ipairs { { -1, -1 }, { 1, -1 }, { -1, 1 }, { 1, 1 } } do
  plan.fixUpper(pinnacle:at(at(corner[1] * (UW / 2 - 0.02), plan.ROOF, corner[2] * (UD / 2 - 0.02))))
end

-- Stone piers up the tower's faces between its columns of windows, which draw it upward.
local function piers(face, spans)
  for _, span in ipairs(spans) do
    local x, from, to = table.unpack(span)
    plan.trim(box(0.016, to - from, 0.006, 0):move(x, (from + to) / 2, -0.003):paint(ny.LIMESTONE):at(face), "empFloor2")
  end
end
piers(U.south, { { -0.16, 0.02, plan.UPPER_H - 0.02 }, { 0, 0.22, 0.6 }, { 0.16, 0.22, plan.UPPER_H - 0.02 } })
piers(U.west, { { -0.075, 0.02, plan.UPPER_H - 0.02 }, { 0.075, 0.02, plan.UPPER_H - 0.02 } })
piers(U.east, { { -0.145, 0.02, plan.UPPER_H - 0.02 }, { 0, 0.02, plan.UPPER_H - 0.02 }, { 0.145, 0.02, plan.UPPER_H - 0.02 } })
piers(U.north, { { -0.26, 0.02, plan.UPPER_H - 0.02 }, { 0.26, 0.02, plan.UPPER_H - 0.02 } })

-- The bays outside the outer piers are of darker brick, so that the middle of each face reads as a slim shaft.
local function bays(face, from, to)
  for side = -1, 1, 2 do
    plan.trim(decal(rectangle(to - from, plan.UPPER_H - 0.03), 0.0008):move(side * (from + to) / 2, plan.UPPER_H / 2 - 0.005, 0):paint(mix(ny.BRICK, ny.DARK_BRICK, 0.8)):at(face), "empFloor2")
  end
end
bays(U.south, 0.168, plan.UPPER_W / 2 - 0.03)
bays(U.north, 0.268, plan.UPPER_W / 2 - 0.03)
bays(U.west, 0.083, plan.UPPER_D / 2 - 0.03)
bays(U.east, 0.153, plan.UPPER_D / 2 - 0.03)

-- The houses last, now that their rooms are carved: a brownstone base of three storeys, and a brick tower on it.
plan.house("empFloor1", { at = plan.ground.at, size = plan.ground.size, floors = 3, paint = ny.BROWNSTONE, hollows = plan.ground.hollows })
plan.house("empFloor2", { at = plan.upper.at, size = plan.upper.size, floors = 4, paint = ny.BRICK, hollows = plan.upper.hollows })
