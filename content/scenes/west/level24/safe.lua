-- The safe before the office: an iron shutter with a crank covers its face. Behind it twelve blocks slide among
-- sixteen slots, the middle four on a turntable; in order, they show the mine's emblem whole and open the door.
local west, plan = require "kit.themes.west", require "plan"
local IRON, TIMBER = west.IRON, west.TIMBER
local STEEL = metal(0x5C6470)

local FACE = at(-0.22, 0.135, -0.19)
local WIDTH, HEIGHT, DEPTH = 0.2, 0.22, 0.12
local SPACING = 0.038
local HINGE = FACE:move(-WIDTH / 2 + 0.012, 0, 0)

-- The safe's body, open at the front behind its door.
local bottom = FACE:move(0, -0.135, 0)
scenery(group {
  block(WIDTH, 0.27, DEPTH, 0.006):move(0, 0, DEPTH / 2):paint(STEEL):cut(box(WIDTH - 0.03, 0.2, DEPTH - 0.02, 0):move(0, 0.135, DEPTH / 2 - 0.01)),
  block(WIDTH + 0.02, 0.012, DEPTH + 0.02, 0.003):paint(IRON), block(WIDTH + 0.01, 0.01, DEPTH + 0.01, 0.003):move(0, 0.27, 0):paint(IRON),
}:at(bottom))

-- Slot k of the face counts round the rim from the top left, clockwise; 13 to 16 sit on the turntable.
local RING = { { 0, 0 }, { 1, 0 }, { 2, 0 }, { 3, 0 }, { 3, 1 }, { 3, 2 }, { 3, 3 }, { 2, 3 }, { 1, 3 }, { 0, 3 }, { 0, 2 }, { 0, 1 },
               { 1, 1 }, { 2, 1 }, { 2, 2 }, { 1, 2 } }
local function slotPoint(k) return vec((RING[k][1] - 1.5) * SPACING, (1.5 - RING[k][2]) * SPACING, 0) end
local SURFACE = FACE:move(0, 0, -0.022)
-- A block's up axis is the face's normal, so that a half turn about it spins the block in the face.
local function slotFrame(k) return SURFACE:move(slotPoint(k)):turn(-90, 0, 0) end

node("openSafeDoor"):place(HINGE):animate { turn = { 0, 100, 0 }, time = 1.6, ease = ease.smooth, sound = "mech/doorMetal" }
local face = node("Cylinder.028"):place(FACE)
face:hold(group {
  block(WIDTH - 0.026, 0.19, 0.02, 0.004):move(0, -0.095, 0.01):paint(STEEL),
  border(rectangle(4 * SPACING + 0.01, 4 * SPACING + 0.01, 0.006), 0.008, 0.006):move(0, 0, -0.02):paint(BRASS),
  decal(rectangle(4 * SPACING + 0.01, 4 * SPACING + 0.01), 0.0201):paint(darker(0x5C6470, 0.3)),
}:at(FACE))

for k = 1, 16 do node("SliderEmpty_" .. k):place(slotFrame(k)) end
-- Every slot is a sunk square with a pale rim, so that an empty one reads as a place a block can slide into.
local function socket(k, lift)
  local size = SPACING - 0.003
  return group { decal(rectangle(size, size), lift):paint(lighter(0x5C6470, 0.35)),
                 decal(rectangle(size - 0.0032, size - 0.0032), lift + 0.0003):paint(darker(0x5C6470, 0.55)) }:move(slotPoint(k))
end
face:hold(group(times(12, function(k) return socket(k, 0.0205) end)):at(FACE))
local turntableAt = SURFACE
-- The turntable carries the middle four slots, and a round arrow between them while they stand empty.
node("rotatorSafe"):place(turntableAt):dress(group {
  ring(SPACING * 1.42, SPACING * 1.52, 0.003, 32):paint(ACCENT), decal(circle(SPACING * 1.42, 32), 0.001):paint(darker(0x5C6470, 0.45)),
  group(times(4, function(i) return socket(12 + i, 0.0013) end)),
  turnArrow(SPACING * 0.5, 160, 20, 0.005):move(0, 0, -0.0022):paint(ACCENT), turnArrow(SPACING * 0.5, -20, -160, 0.005):move(0, 0, -0.0022):paint(ACCENT),
})
  :collideConvex(cylinder(SPACING * 1.55, 0.006, 16, 0):turn(-90, 0, 0))
  :animate { turn = { 0, 0, -360 }, time = 2, loop = "loop/turn" }:sound("Hotspot", "mech/detent")

-- The emblem that the blocks carry between them: a pick and a shovel crossed in a ring. Each block shows the
-- piece of it that lies over its own slot.
local function emblemOf(sides) return group {
  ring(0.052, 0.062, 0.001, sides),
  painted({ vec(-0.045, -0.045), vec(0.045, 0.045) }, 0.009, 0.001), painted({ vec(0.045, -0.045), vec(-0.045, 0.045) }, 0.009, 0.001),
  decal(trapezium(0.028, 0.012, 0.016), 0.001):turn(0, 0, 45):move(-0.05, 0.05, 0),
  decal(ellipse(0.03, 0.02, 10), 0.001):turn(0, 0, -45):move(0.05, 0.05, 0),
  decal(circle(0.012, 10), 0.001):move(0.06, -0.06, 0), decal(circle(0.012, 10), 0.001):move(-0.06, -0.06, 0),
}:paint(ACCENT_MARK) end
local ART = emblemOf(32)
local BLOCK = SPACING - 0.006
for k = 1, 12 do
  local window = box(BLOCK - 0.004, BLOCK - 0.004, 0.1, 0):move(slotPoint(k))
  local shape = group { plate(BLOCK, BLOCK, 0.01, 0.004):paint(ACCENT):move(slotPoint(k)), ART:clip(window):move(0, 0, -0.0115) }
  node("SafeSlider_" .. k):place(slotFrame(k)):hold(shape:at(SURFACE)):collide(0.002):sound("Play", "mech/slide")
end

-- The bolts and what the safe keeps: the fifth cat, a gold bar and the first gear.
local inside = bottom:move(0, 0.035, 0.06)
node("inter"):place(inside)
node("inter2"):place(inside)
scenery(block(WIDTH - 0.04, 0.006, DEPTH - 0.03, 0.002):move(0, 0.08, 0):paint(darker(0x5C6470, 0.2)):at(inside))
for i = 1, 7 do
  local boltAt = FACE:move(WIDTH / 2 - 0.016, 0.085 - (i - 1) * 0.028, 0.012)
  node("locers_" .. i):place(boltAt):dress(cylinder(0.005, 0.03, 8):turn(0, 0, 90):move(0.015, 0, 0):paint(metal(0xC9CCD2)))
    :animate { move = { 0.02, 0, 0 }, time = 0.5, ease = ease.smooth, sound = i == 1 and "mech/latch" or nil }
end
node("liversCilirers"):place(inside):dress(cylinder(0.012, 0.004, 12):turn(90, 0, 0):move(-0.06, 0.05, 0.045):paint(BRASS))
cat("alien_5", { at = inside:move(-0.03, 0.0, 0.01), size = 0.7 })
node("goldbar"):place(inside:move(0.045, 0.086, 0.01)):dress(tiers({ { 0, 0.04, 0.02 }, { 0.014, 0.032, 0.014 } }, 0.003):paint(metal(0xF2C447)))
item("gearPickup1", "itemGear1", { at = inside:move(0.045, 0.0, 0.0):turn(-70, 0, 0), shape = require("gears")[1] })
view("cat10Zoom", "camCat10", { at = inside:move(0, 0.05, 0), size = { 0.2, 0.16 }, pitch = 14 })

-- The shutter over the face, and the crank that lifts it.
local shutterAt = FACE:move(0, -0.105, -0.045)
local slats = group(times(9, function(i) return box(WIDTH - 0.02, 0.022, 0.006, 0.002):move(0, 0.012 + (i - 1) * 0.024, 0) end)):paint(metal(0x8C8A86))
-- The emblem whole on a plate of the shutter, which stands over the blocks once it is lifted.
local EMBLEM = 0.55
-- Ruled in the face's four by four, its middle four left empty: a map of the solved face.
local CELL = SPACING * EMBLEM
local rules = {}
for i = -2, 2 do
  rules[#rules + 1] = decal(rectangle(4 * CELL, 0.0007), 0.0032):move(0, i * CELL, 0)
  rules[#rules + 1] = decal(rectangle(0.0007, 4 * CELL), 0.0032):move(i * CELL, 0, 0)
end
local emblem = group { plate(0.092, 0.092, 0.002, 0.004):paint(darker(0x5C6470, 0.3)), border(rectangle(0.092, 0.092, 0.004), 0.004, 0.003):paint(BRASS),
                       emblemOf(20):scale(EMBLEM, EMBLEM, EMBLEM):move(0, 0, -0.002),
                       group(rules):paint(darker(0x5C6470, 0.55)),
                       decal(rectangle(2 * CELL - 0.0012, 2 * CELL - 0.0012), 0.0036):paint(darker(0x5C6470, 0.45)) }
node("openerTop"):place(shutterAt):dress(slats + emblem:move(-0.035, 0.075, -0.003)):collide({ WIDTH - 0.01, 0.225, 0.02 }, { 0, 0.11, 0 })
  :animate { move = { 0, 0.215, 0 }, time = 1.4, ease = ease.smooth, sound = "mech/rise" }
trim(group { box(0.008, 0.24, 0.02, 0.002):row(2, WIDTH - 0.004, 0, 0):move(0, 0.12, 0) }:paint(IRON):at(shutterAt:move(0, 0, 0.004)))
local crankAt = shutterAt:move(0.05, 0.11, -0.006)
node("bigRotoBase"):place(crankAt):dress(disc(0.024, 0.004, 16):paint(IRON))
node("Cube.033"):place(crankAt)
node("Cube.041"):place(crankAt)
node("leverPlaced"):place(crankAt:move(0, 0, -0.004)):dress { disc(0.02, 0.006, 16):paint(ACCENT), rod({ 0, 0, -0.006 }, { 0.014, 0, -0.006 }, 0.003, 6):paint(ACCENT),
                                                             cylinder(0.004, 0.014, 8):turn(-90, 0, 0):move(0.014, 0, -0.006):paint(ACCENT_MARK),
                                                             symbol("arrow", 0.016, 0.0008):turn(0, 0, -90):move(0, 0, -0.0065):paint(ACCENT_MARK) }
  :collideConvex(cylinder(0.026, 0.02, 12, 0):turn(-90, 0, 0))
  :animate { turn = { 0, 0, -180 }, time = 1.2, loop = "loop/turn" }
-- The way it is turned: an arc of half a turn, clockwise.
fix(turnArrow(0.03, 150, -30, 0.003):paint(BRASS):at(crankAt:move(0, 0, -0.001)), "openerTop")
view("cat11Zoom", "camCat11", { at = FACE:move(0, 0, -0.05), size = { 0.22, 0.24 }, pitch = 6, area = { 0.24, 0.26, 0.08 } })
view("cat9Zoom", "camCat9", { at = FACE:move(0, 0.065, -0.03), size = { 0.2, 0.3 }, pitch = 2, area = { 0.22, 0.24, 0.05 } })
