-- The street floor: the shop's roll shutter, whose six tiles must show the cat before it can be raised on
-- the cat behind it; the trash can whose lid turns half way round to a key; the taxi that three planks call;
-- and two cats out in the lane.
local tokyo, plan = require "kit.themes.tokyo", require "plan"

trim(tokyo.lane(1.36, 0.26, { gutter = "south" }):at(at(0, 0, -0.4)))

-- The shutter: six tiles on it show a cat when they are in their places, and then it opens a crack and can be
-- drawn up by its first tile.
local shutterAt = plan.south(1, 0.1, 0.065)
local SHUTTER_RISE = 0.11
plan.room(shutterAt, 0.18, 0.12, 0.12)
node("doorDownHolder"):place(shutterAt:move(0, 0, -0.004))
  :dress(group { plate(0.18, 0.12, 0.004):paint(tokyo.ALUMINIUM or 0xB8BEC4),
                 box(0.18, 0.002, 0.001, 0):row(12, 0, 0.01, 0):move(0, 0, -0.002):paint(0x8E949A) })
  :animate { move = { 0, SHUTTER_RISE, 0 }, time = 1, ease = ease.linear, loop = "loop/slideWood" }
tiles("storeSwapper_List", { at = shutterAt:move(0, 0, -0.01), columns = 3, rows = 2, spacing = 0.05,
                             picture = symbol("cat", 0.09):paint(tokyo.TIMBER) })
touch("doorDownClicker", shutterAt:move(-0.05, 0.025, -0.016), { 0.05, 0.05, 0.01 })
scenery(box(0.2, 0.016, 0.02, 0.002):paint(tokyo.TIMBER):at(shutterAt:move(0, 0.068, -0.01)))
view("swapperZoom", "camSwapperDown", { at = shutterAt, size = { 0.2, 0.14 }, pitch = 8 })
cat("alien_4", { at = shutterAt:move(0, -0.06, 0.04), size = 0.8 })

-- The trash can at the corner: its lid turns; at half a turn its pointer is on the key mark and the key shows
-- through the gap in the hood.
local can = at(-0.3, 0, -0.24)
node("emp_trashPuzzle"):place(can)
scenery(cylinder(0.035, 0.06, 12, 0.003):paint(tokyo.STEEL):at(can))
-- The hood over the lid's back half, under which the key rides until the lid has turned half way.
scenery(box(0.074, 0.008, 0.037, 0.002):move(0, 0.082, 0.0185):paint(darker(tokyo.STEEL, 0.2)):at(can))
dial("rotatorTrash", { at = can:move(0, 0.062, 0):turn(90, 0, 0), speed = -1, radius = 0.03,
                       marks = { decal(circle(0.003, 8)), symbol("key", 0.012) } })
node("trashItemHolder"):place(can:move(0, 0.066, 0))
item("trashKeyPlckup", "itemTrashKey", { at = can:move(0, 0.07, 0.018), shape = symbol("key", 0.02, 0.003):turn(90, 0, 0):paint(metal(0xC9CCD2)) })
view("trashZoom", "camTrashPuzzle", { at = can:move(0, 0.06, 0), size = { 0.12, 0.1 }, pitch = 40 })

-- The taxi: three planks pressed down call it, and it drives off down the lane.
local crate = at(0.5, 0, -0.3)
scenery(block(0.33, 0.04, 0.06, 0.003):paint(tokyo.TIMBER):at(crate))
for i, plank in ipairs(nodes "daskica_List") do
  plank:place(crate:move(-0.22 + 0.11 * i, 0.046, 0)):dress(box(0.08, 0.008, 0.05, 0.002):paint(tokyo.WEATHERED))
    :collide({ 0.1, 0.1, 0.1 }, { 0, 0.02, 0 }):animate { move = { 0, -0.005, 0 }, time = 0.4, sound = "mech/button" }
end
node("taxiCar"):place(at(-0.45, 0, -0.45, 90)):dress(group {
  block(0.08, 0.03, 0.14, 0.006):move(0, 0.012, 0):paint(0x3A6A9A),
  block(0.07, 0.025, 0.08, 0.006):move(0, 0.042, 0.01):paint(0x3A6A9A),
  cylinder(0.012, 0.086, 8, 0.002):turn(0, 0, 90):move(0, 0.012, 0.045):paint(0x2A2A30),
  cylinder(0.012, 0.086, 8, 0.002):turn(0, 0, 90):move(0, 0.012, -0.045):paint(0x2A2A30),
}):animate { move = { 0, 0, 0.8 }, time = 2, sound = "mech/slide" }

-- Two cats out in the lane: one on the west side, one on the bench round the east corner.
-- The vending machine stands toward the front corner, out of the close-ups, as it opens nothing.
trim(tokyo.vendingMachine(0.1):at(plan.west(1, -0.175, 0):move(0, 0, -0.001)))
cat("alien_1", { at = plan.west(1, 0.04, 0):move(0, 0, -0.04), view = { "alienDownZoom", "camAlienDown" } })
scenery(box(0.08, 0.006, 0.03, 0.002):move(0, 0.03, 0):paint(tokyo.TIMBER):at(plan.east(1, 0.08, 0):move(0, 0, -0.04)))
cat("alien_10", { at = plan.east(1, 0.08, 0.033):move(0, 0, -0.04), view = { "downAlienFreeZoom", "camFreeAlien" } })

-- Blocks on the street and ledges that tip over when tapped.
local BLOCKS = each({ 115, 145, 175, 205, 235 }, function(yaw) return around(0.6, yaw, 0) end)
for i, block in ipairs(nodes "pauza_List") do
  block:place(BLOCKS[i]):dress(_G.block(0.03, 0.045, 0.03, 0.003):paint(tokyo.PERSIMMON)):collide({ 0.09, 0.09, 0.09 }, { 0, 0.045, 0 })
    :animate { turn = { 0, 0, -85 }, time = 0.5, ease = ease.bounce, sound = "mech/fall" }
end
