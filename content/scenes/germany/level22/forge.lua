-- The east side: the forge with its hearth and quenching trough, the tall chimney with the sword's crank, and
-- the top of the chimney that the crank winds up, with two cats and the laser board.
local germany, plan = require "kit.themes.germany", require "plan"
local E, OAK, IRON, STONE = plan.E, germany.OAK, germany.IRON, germany.STONE
local STEEL, WOOD = metal(0xC9CCD2), lighter(germany.OAK, 0.3)
local effects = {}

-- The hearth, with a loose stone in its front.
local hearth = E:move(0.08, 0, -0.11)
local HEARTH_H = 0.09
local stoneAt = hearth:move(-0.04, 0.035, -0.11)
scenery((block(0.16, HEARTH_H, 0.22, 0.006):paint(darker(STONE, 0.1)) + masonry(0.16, HEARTH_H * 0.8, 5, STONE):move(0, HEARTH_H / 2, -0.111))
  :at(hearth):cut(hollow(rectangle(0.034, 0.026), 0.03, germany.SHADE):at(stoneAt)))
scenery(block(0.12, 0.006, 0.1):paint(0x3A2C2C):at(hearth:move(0, HEARTH_H, -0.05)))
node "secretStone":place(stoneAt:move(0, 0, -0.002)):dress(box(0.032, 0.024, 0.026, 0.004):move(0, 0, 0.01):paint(STONE)):collide(0.003)
  :animate { time = 0.8, sound = "mech/thud", pose = function(t) return at(0, -0.02 * math.max(0, 2 * t - 1), -0.03 * math.min(1, 2 * t)) end }
postcard("post_germany11", { at = stoneAt:move(0, -0.012, 0.02), size = 0.4, view = { "cat30Zoom", "camCat30", at = stoneAt:move(0, -0.04, 0), pitch = 8 } })

local bed = hearth:move(0, HEARTH_H + 0.006, -0.05)
touch("placeFireHere", bed:move(0, 0.012, 0), { 0.1, 0.025, 0.08 })
-- A burning torch, so that it reads as the fire that the cold forge wants: a pitched head in rope bands, and its flame.
local torchShape = group {
  rod({ 0, 0, 0 }, { 0, 0.07, 0 }, 0.0045, 6):paint(WOOD),
  cone(0.0075, 0.018, 8, 0.0105):move(0, 0.062, 0):paint(0x3A2C2C),
  cylinder(0.0092, 0.003, 8, 0):row(2, 0, 0.009, 0):move(0, 0.068, 0):paint(ROPE),
  cone(0.0085, 0.026, 6):move(0, 0.08, 0):paint(glowing(0xFFB43C)), cone(0.005, 0.016, 6):move(0, 0.082, -0.003):paint(glowing(0xFFE27A)),
}
node "torchPlaced":place(bed:move(0.0, 0.05, -0.01):turn(0, 0, 70)):dress(torchShape):animate { move = { 0.02, -0.03, 0 }, time = 0.7, ease = ease.smooth, sound = "mech/whoosh" }
local flames = group { cone(0.03, 0.05, 8):paint(glowing(0xFF9A2E)), cone(0.018, 0.07, 6):move(0.015, 0, 0):paint(glowing(0xFFD24A)), cone(0.016, 0.06, 6):move(-0.02, 0, 0.01):paint(glowing(0xFFB43C)) }
-- A blank of iron lies in the fire and glows with it.
local hotBlank = group { box(0.008, 0.07, 0.003):move(0, 0.035, 0), box(0.012, 0.008, 0.004) }:paint(glowing(0xFF6A2A)):turn(90, 0, 90):move(0.005, 0.004, 0)
node "fireComes":place(bed:move(0, -0.075, 0)):dress(flames + hotBlank):animate { move = { 0, 0.075, 0 }, time = 1.5, ease = ease.settle, sound = "smithy/flare" }
-- Once the blade is made, a hood slides out of the stack over the fire.
door("fireDown", { at = bed:move(0, 0.085, 0.125), move = { 0, 0, -0.1 }, time = 1, sound = "mech/doorMetal",
                   shape = group { box(0.12, 0.006, 0.1):paint(IRON), box(0.12, 0.05, 0.006):move(0, -0.025, -0.05):paint(IRON) } })
effects.fireBig = effect("flame", { at = bed:move(0, 0.01, 0), size = 0.06 })
view("cat20Zoom", "camCat20", { at = bed:move(-0.05, 0, 0), size = { 0.26, 0.2 }, pitch = 34, areaAt = bed:move(0, 0.03, -0.02), area = { 0.16, 0.08, 0.12 } })

-- The trough, and the bucket whose water quenches the blade that the fire has made.
local trough = E:move(-0.08, 0, -0.09)
scenery(group { block(0.09, 0.05, 0.06):paint(WOOD), decal(rectangle(0.078, 0.048), 0.0008):turn(90, 0, 0):move(0, 0.05, 0):paint(finish(germany.RIVER, WATER)) }:at(trough))
touch("placeBucketHere", trough:move(0, 0.07, 0), { 0.09, 0.04, 0.06 })
-- On the trough's rim, a pale ring where the bucket is tipped.
trim(group { ring(0.016, 0.021, 0.0012, 12):turn(90, 0, 0):move(-0.03, 0.0512, 0.0):paint(lighter(OAK, 0.55)) }:at(trough))
-- The bucket tips its water over the trough, where the hot blade lies under the surface.
local pouring = group { lathe({ { 0.016, 0 }, { 0.02, 0.034 }, { 0.018, 0.034 }, { 0.014, 0.004 }, { 0, 0.004 } }, 10, { closed = true }):paint(lighter(OAK, 0.3)):turn(0, 0, -110):move(-0.05, 0.09, 0),
                        rod({ -0.03, 0.08, 0 }, { -0.01, 0.03, 0 }, 0.005, 6):paint(glass(0xBFE6F4)) }
node "bucketSplash":place(trough:move(0, 0.005, 0)):dress(group { cone(0.03, 0.04, 8):paint(glass(0xBFE6F4)), sphere(0.008):move(0.02, 0.04, 0):paint(glass(0xBFE6F4)), pouring })
  :animate { time = 1.2, sound = "smithy/quench", pose = function(t) return at(0, 0.045 * ease.thereAndBack(math.min(1, t * 1.25)), 0) end }
local blade = group { box(0.008, 0.07, 0.003):move(0, 0.035, 0):paint(STEEL), box(0.03, 0.006, 0.006):paint(IRON), rod({ 0, 0, 0 }, { 0, -0.025, 0 }, 0.004, 6):paint(OAK) }
item("swordCreated", "itemSword", { at = trough:move(0, 0.02, 0):turn(0, 0, 180), shape = blade, margin = 0.01 })
node "swordCreated":animate { move = { 0, -0.07, 0 }, time = 1.2, ease = ease.smooth, sound = "mech/rise" }
-- A bucket brimming with water, with its iron hoop and bail.
local bucket = (lathe({ { 0.016, 0 }, { 0.02, 0.034 }, { 0.018, 0.034 }, { 0.014, 0.004 }, { 0, 0.004 } }, 10, { closed = true }):paint(WOOD)
  + torus(0.02, 0.0015, 10, 4):move(0, 0.02, 0):paint(IRON) + cylinder(0.0178, 0.002, 10, 0):move(0, 0.029, 0):paint(finish(germany.RIVER, WATER))
  + tube({ vec(-0.019, 0.032, 0), vec(-0.012, 0.05, 0), vec(0.012, 0.05, 0), vec(0.019, 0.032, 0) }, 0.0014, 4):paint(IRON)):scale(1.35)
-- Over the trough a board shows the quench: the glowing blank under the tipped bucket's water, and the sword it makes.
local quenchBoard = E:move(-0.08, 0.2, -0.002)
local tipped = lathe({ { 0.016, 0 }, { 0.02, 0.034 }, { 0.018, 0.034 }, { 0.014, 0.004 }, { 0, 0.004 } }, 10, { closed = true }):paint(WOOD)
  :turn(0, 0, -120):scale(0.5):move(-0.058, 0.018, -0.008)
local picture = group {
  box(0.03, 0.006, 0.002):move(-0.04, -0.014, -0.001):paint(glowing(0xFF6A2A)), tipped,
  painted({ vec(-0.046, 0.012), vec(-0.04, -0.002), vec(-0.04, -0.008) }, 0.004, 0.0016):paint(finish(germany.RIVER, WATER)),
  painted({ vec(-0.016, 0), vec(0.006, 0) }, 0.003, 0.0016):paint(BRASS), symbol("triangle", 0.012, 0.001):turn(0, 0, -90):move(0.01, 0, 0):paint(BRASS),
  blade:scale(0.45):turn(0, 0, -90):move(0.028, 0, -0.002),
}
trim(group { plate(0.14, 0.06, 0.004):paint(lighter(OAK, 0.5)), border(rectangle(0.14, 0.06), 0.004, 0.006):paint(OAK), picture:move(0, 0, -0.004) }
  :at(quenchBoard))
item("waterBucketPickup", "itemWaterBucket", { at = trough:move(-0.075, 0, -0.03), shape = bucket })
effects.swordSmoke = effect("smoke", { at = trough:move(0, 0.06, 0), size = 0.05 })
-- The view takes in the hearth beside the trough, so that the blank glowing in the fire is seen before the water.
view("cat22Zoom", "camCat22", { at = trough:move(0.06, 0.1, 0.02), size = { 0.34, 0.26 }, pitch = 24, areaAt = trough:move(-0.02, 0.04, 0), area = { 0.14, 0.1, 0.1 } })

-- The chimney stands on the hearth's back. Its top rides in the stack until the crank winds it out.
local STACK_W, STACK_D, STACK_TOP = 0.16, 0.1, plan.RIDGE + 0.22
local stack = E:move(0.08, HEARTH_H, 0)
scenery(block(STACK_W, STACK_TOP - HEARTH_H, STACK_D, 0.004):move(0, 0, -STACK_D / 2):paint(STONE):at(stack))
trim(masonry(STACK_W, STACK_TOP - HEARTH_H - 0.02, 16, lighter(STONE, 0.08)):move(0, (STACK_TOP - HEARTH_H) / 2, -STACK_D - 0.002):at(stack))
-- Until then nothing inside the stack answers a touch.
touch("liveBoards", stack:move(0, STACK_TOP - HEARTH_H - 0.14, -STACK_D - 0.01), { STACK_W + 0.01, 0.29, 0.01 })

local RISE = 0.27
local riserFoot = stack:move(0, STACK_TOP - HEARTH_H - RISE, -STACK_D / 2)
local body = block(STACK_W - 0.02, RISE, STACK_D - 0.02, 0.003):paint(lighter(STONE, 0.05))
local northNiche = hollow(rectangle(0.06, 0.075), 0.05, germany.SHADE):turn(0, -90, 0):move((STACK_W - 0.02) / 2, 0.16, 0)
local eastNiche = hollow(rectangle(0.06, 0.075), 0.05, germany.SHADE):move(0, 0.055, -(STACK_D - 0.02) / 2)
local riser = node "chimneyRiser":place(riserFoot)
riser:dress { body:cut(northNiche):cut(eastNiche), block(STACK_W + 0.006, 0.016, STACK_D + 0.006, 0.003):move(0, RISE, 0):paint(darker(STONE, 0.2)) }
riser:animate { move = { 0, RISE, 0 }, time = 2.5, ease = ease.smooth, loop = "loop/gears" }
effects.chimneySmoke = effect("smoke", { on = "chimneyRiser", at = riserFoot:move(0, RISE + 0.02, 0), size = 0.08 })

-- The ninth cat sits in a niche on the north side; the tenth behind a door under the laser board.
local northSide = riserFoot:move((STACK_W - 0.02) / 2, 0.16, 0):turn(0, -90, 0)
cat("alien_9", { at = northSide:move(0, -0.037, 0.03), coat = "cream", size = 0.7 })
spot("cat23Zoom", "camCat23", { at = northSide:move(0, -0.037, 0.01), areaAt = northSide:move(0, 0, -0.05), area = { 0.12, 0.12, 0.05 } })
local eastSide = riserFoot:move(0, 0.055, -(STACK_D - 0.02) / 2)
node "Cube.028":place(eastSide:move(0, -0.037, 0.03))
cat("alien_10", { at = eastSide:move(0, -0.037, 0.03), coat = "grey", size = 0.7 })
door("lasersDoor", { at = eastSide:move(-0.03, 0, -0.002), shape = plate(0.06, 0.075, 0.004):move(0.03, 0, 0):paint(IRON), turn = { 0, 120, 0 }, sound = "mech/doorMetal" })

-- The laser board faces east: nine buttons, and a beam wherever two neighbours are on.
local boardFace = riserFoot:move(0, 0.15, -(STACK_D - 0.02) / 2)
local PITCH = 0.04
local spots = grid(3, 3, PITCH)
for i, part in ipairs(nodes "laserButtons_List") do
  button(part, { at = boardFace:move(spots[i]), on = "chimneyRiser", radius = 0.012, stays = true, time = 1 })
end
local pairsOfButtons = {}
for row = 0, 2 do
  for column = 0, 1 do pairsOfButtons[#pairsOfButtons + 1] = { 3 * row + column + 1, 3 * row + column + 2 } end
end
for row = 0, 1 do
  for column = 0, 2 do pairsOfButtons[#pairsOfButtons + 1] = { 3 * row + column + 1, 3 * row + column + 4 } end
end
for i, laser in ipairs(nodes "empLasors_List") do
  local a, b = spots[pairsOfButtons[i][1]], spots[pairsOfButtons[i][2]]
  local across = a.y == b.y
  local beam = box(across and PITCH - 0.024 or 0.003, across and 0.003 or PITCH - 0.024, 0.003, 0):paint(glowing(0xFF3B3B))
  laser:place(boardFace:move((a + b) / 2):move(0, 0, -0.004)):dress(beam)
end
fix(plate(0.13, 0.12, 0.003):paint(darker(STONE, 0.35)):at(boardFace:move(0, 0, 0.001)), "chimneyRiser")
view("cat27Zoom", "camCat27", { at = boardFace:move(0, -0.05, 0), size = { 0.14, 0.22 }, pitch = 6, area = { 0.14, 0.2, 0.05 } })

-- Round the corner a plaque shows which beams to light: an H.
local plaque = riserFoot:move(-(STACK_W - 0.02) / 2, 0.17, 0):turn(0, 90, 0)
local dots = group(each(grid(3, 3, 0.012), function(p) return decal(circle(0.003, 8), 0.0012):move(p) end)):paint(0xF4CF4A)
local H = group { painted({ vec(-0.012, 0.012), vec(-0.012, -0.012) }, 0.002, 0.001), painted({ vec(0.012, 0.012), vec(0.012, -0.012) }, 0.002, 0.001),
                  painted({ vec(-0.012, 0), vec(0.012, 0) }, 0.002, 0.001) }:paint(glowing(0xFF3B3B))
node "Cylinder":place(plaque):dress { plate(0.05, 0.05, 0.003):paint(OAK), (dots + H):scale(1.15):move(0, 0, -0.003) }
view("cat28Zoom", "camCat28", { at = plaque, size = { 0.1, 0.1 }, pitch = 4, area = { 0.13, 0.13, 0.05 } })

-- The crank: the sword goes into its socket, the catches open, and each turn counterclockwise winds the top up.
local crankAt = stack:move(0, 0.28, -STACK_D - 0.004)
local socket = disc(0.042, 0.006, 20):paint(IRON) + decal(rectangle(0.01, 0.05), 0.007):paint(RECESS)
trim(socket:at(crankAt:move(0, 0, 0.004)))
-- Two arrows round the ring say that it turns counterclockwise again and again, and a chain from its axle runs up
-- the stack, past chevrons, to a pulley under the top: the turns wind the top up.
local function roundArrow(radius, from, to)
  return painted(arc(radius, from, to, 28), 0.0035) + symbol("triangle", 0.014):move(radius, 0, -0.0004):turn(0, 0, to)
end
trim(group { roundArrow(0.064, -50, 230), roundArrow(0.074, -40, 240) }:paint(BRASS):at(crankAt:move(0, 0, -0.001)))
local CHAIN_TOP = STACK_TOP - HEARTH_H - 0.28 - 0.03
trim(group { rod({ 0, 0.04, 0.001 }, { 0, CHAIN_TOP, 0.001 }, 0.0016, 4):paint(IRON), disc(0.009, 0.005, 10):move(0, CHAIN_TOP, 0.003):paint(IRON),
             times(3, function(i) return symbol("chevron", 0.016, 0.0008):move(0, 0.09 + 0.045 * (i - 1), -0.001):paint(BRASS) end) }:at(crankAt:move(0, 0, -0.001)))
touch("placeTopSwordHere", crankAt:move(0, 0, -0.01), { 0.05, 0.07, 0.02 })
local wheel = node "controlTopSwordHere":place(crankAt:move(0, 0, -0.004)):dress(ring(0.03, 0.038, 0.006, 16):paint(ACCENT))
  :collideConvex(cylinder(0.045, 0.02, 12, 0):turn(-90, 0, 0):move(0, 0, 0.01))
wheel:animate { turn = { 0, 0, 360 }, time = 2, loop = "loop/gears" }
node "topSwordPlaced":place(crankAt:move(0, 0, -0.04)):dress(blade:move(0, -0.02, 0):turn(0, 0, 0)):animate { move = { 0, 0, 0.034 }, time = 0.6, ease = ease.smooth, sound = "mech/latch" }
for i, catch in ipairs(nodes "swordOpenMiseter_List") do
  local angle = 45 + 90 * (i - 1)
  local pivot = crankAt:move(polar(0.048, angle)):move(0, 0, -0.006):turn(0, 0, angle)
  catch:place(pivot):dress(box(0.012, 0.02, 0.005):move(0, -0.01, 0):paint(IRON)):animate { turn = { 0, 0, 90 }, time = 0.6, sound = "mech/latch" }
  node("empSwordOpen_" .. i):place(pivot)
end
view("cat24Zoom", "camCat24", { at = crankAt, size = { 0.15, 0.16 }, pitch = 6, area = { 0.12, 0.12, 0.05 } })

-- The torch hangs in a bracket on the stack's north side.
local southFace = stack:move(STACK_W / 2 + 0.001, plan.UPPER + 0.16 - HEARTH_H, -STACK_D / 2):turn(0, -90, 0)
trim(group { box(0.012, 0.004, 0.03):move(0, 0, -0.015), ring(0.006, 0.009, 0.004, 8):turn(90, 0, 0):move(0, 0, -0.028) }:paint(IRON):at(southFace))
item("torchPickup", "itemTorch", { at = southFace:move(0, -0.035, -0.028), shape = torchShape, margin = 0.01 })
spot("cat21Zoom", "camCat21", { at = southFace:move(0, -0.08, -0.02), pitch = 8, areaAt = southFace:move(0, -0.03, -0.05), area = { 0.14, 0.14, 0.06 } })

-- The anvil, where a tap brings the hammer down once on a blade.
local anvilAt = at(0.6, 0, -0.24, -70)
scenery(group { cylinder(0.03, 0.04, 8):paint(WOOD), block(0.05, 0.03, 0.024):move(0, 0.04, 0):paint(IRON), cone(0.012, 0.03, 6):turn(0, 0, 90):move(0.055, 0.058, 0):paint(IRON),
                blade:turn(0, 0, 90):move(-0.01, 0.072, 0) }:at(anvilAt))
node "swordPress":place(anvilAt:move(0.0, 0.12, 0)):dress(group { box(0.03, 0.016, 0.016):paint(IRON), rod({ 0, 0, 0 }, { 0.05, 0.02, 0 }, 0.003, 6):paint(OAK) })
  :animate { move = { 0, -0.035, 0 }, time = 0.5, ease = ease.thereAndBack, sound = "smithy/anvil" }
touch("clickoSwordo", anvilAt:move(0, 0.07, 0), { 0.1, 0.12, 0.08 })
-- Over the anvil an open shed of four posts and a tiled lean-to roof.
scenery(group { block(0.012, 0.26, 0.012, 0.002):row(2, 0.2, 0, 0):move(0, 0, -0.08):paint(OAK), block(0.012, 0.22, 0.012, 0.002):row(2, 0.2, 0, 0):move(0, 0, 0.08):paint(OAK),
                block(0.25, 0.01, 0.22, 0.003):turn(-11, 0, 0):move(0, 0.245, 0):paint(germany.TILE) }:at(anvilAt:turn(0, 90, 0)))
spot("cat14Zoom", "camCat14", { at = anvilAt:move(0, 0.03, 0) })

return effects
