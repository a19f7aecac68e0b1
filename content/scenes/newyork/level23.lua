-- The Skyscraper: a ground floor of brownstone with a phone booth, an eagle hall and a circle plate, and an
-- upper floor of brick with a telescope, a tile panel and a turntable track, both on a holder that the lift
-- buttons lower and raise, so that one floor at a time stands on the base.
local ny = require "kit.themes.ny"
local plan = require "plan"
local script = level { id = 23, theme = ny, yaw = 0 }

local GROUND_H, UPPER_H, W, D = plan.GROUND_H, plan.UPPER_H, plan.W, plan.D

-- The floors ride on the holder, and their houses with them.
node("empHolderAR"):place(ORIGIN):animate { move = { 0, -GROUND_H, 0 }, time = 2.5, ease = ease.smooth }
node("empFloor1"):place(ORIGIN):dress(ny.house { at = at(0, 0, 0), size = { W, GROUND_H, D }, floors = 3, paint = ny.BROWNSTONE })
node("empFloor2"):place(at(0, GROUND_H, 0)):dress(ny.house { at = at(0, 0, 0), size = { W * 0.8, UPPER_H, D * 0.8 }, floors = 3, paint = ny.BRICK, waterTower = 0.07 })

-- Ground floor faces: south z = -D/2, upper floor's south z = -0.4 D.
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

local areas = {}
-- Views still to be built, row by row on the ground floor's back.
local groundViews = { 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 31, 33 }
for i, n in ipairs(groundViews) do
  local col, row = (i - 1) % 7, (i - 1) // 7
  view("cat" .. n .. "Zoom", "camCat" .. n, { at = at(0.36 - col * 0.12, 0.12 + row * 0.26, D / 2 + 0.01, 180), size = { 0.1, 0.1 } })
end
local upperViews = { 21, 22, 23, 24, 25, 26, 27, 28, 29, 32, 34 }
for i, n in ipairs(upperViews) do
  local col, row = (i - 1) % 6, (i - 1) // 6
  view("cat" .. n .. "Zoom", "camCat" .. n, { at = onUpper(-0.3 + col * 0.12, 0.14 + row * 0.3), size = { 0.1, 0.1 } })
end
-- The outside views that the lift flies to; their areas are small, high on the far side, out of every close-up.
view("cat1Zoom", "camCat1", { at = at(0, 0.5, -D / 2), size = { 1.0, 1.0 }, area = { 0.06, 0.06, 0.06 }, areaAt = at(0.3, 1.5, D * 0.3) })
view("cat2Zoom", "camCat2", { at = at(0, 0.8, -D / 2), size = { 1.0, 1.2 }, area = { 0.06, 0.06, 0.06 }, areaAt = at(-0.3, 1.5, D * 0.3) })

-- Lift buttons.
button("bottomButton", { at = onGround(0.4, 0.06) })
button("topButton", { at = onUpper(0.32, 0.06) })

still("klimaSmallList", "openBottomScraper", "lampPlaced", "goTopGlass", "slido1", "slido2", "eagleRiser", "solvedEagleGo",
      "comeLever", "leverPlaced", "catDoorList", "rotatorsTriple_List", "cat5Door", "topTrisRots_List", "riserTop",
      "topWindows", "openTris", "bars", "selectSwappers_List", "upMove", "downMovbe", "okayBtn", "nopeButton",
      "telescopeDown", "coin2Placed", "rotateTele", "playBalon", "comeBalon", "openLockDoor", "empKeyInside",
      "keyPlaced", "rotateCircler", "glowersRounderOner_List", "buttonOpener", "rounderBigerEmptier", "resetkaSecret",
      "snakeBigDoor", "snakeRotos", "rotateMiddlePiece")

cat("alien_3", { at = plan.symbolBoard:move(0, -0.04, 0.035), size = 0.6 })
-- The first cat sits on the sidewalk by the west corner; the ninth waits inside, behind the circle plate.
local firstCat = at(-0.36, 0, -D / 2 - 0.06)
cat("alien_1", { at = firstCat })
spot("cat3Zoom", "camCat3", { at = firstCat })
local ninthCat = at(-0.2, 0.1, -D / 2 + 0.05)
cat("alien_9", { at = ninthCat })
spot("cat30Zoom", "camCat30", { at = ninthCat:move(0, 0, -0.12) })
for i, name in ipairs { "alien_4", "alien_5" } do
  cat(name, { at = onGround(-0.3 + i * 0.08, 0.6) })
end
for i, name in ipairs { "alien_6", "alien_7", "alien_8", "alien_10" } do
  cat(name, { at = onUpper(-0.2 + i * 0.08, 0.6) })
end

pots(times(5, function(i) return at(-0.5 + i * 0.15, 0, -0.6) end))

-- Clouds drift past the street while the upper floor is down, and past the roof while the ground floor is.
script.clouds = effect("smoke", { at = at(0, 0.04, -0.55), size = 0.5, colors = { 0xFFFFFF, 0xE8EEF6 } })
script.cloudsTop = effect("smoke", { at = at(0, 1.5, -0.3), size = 0.5, colors = { 0xFFFFFF, 0xE8EEF6 } })
