-- The dig round the shrine: a crate that was nailed shut too soon, a tent, and the day's finds.
local egypt, plan = require "kit.themes.egypt", require "plan"
local STONE, PALE, CLAY, TURQUOISE, LAPIS, GOLD = egypt.STONE, egypt.PALE, egypt.CLAY, egypt.TURQUOISE, egypt.LAPIS, egypt.GOLD

-- Four pulls on the crowbar tip the crate off its pallet.
do
  local SIZE, PALLET, PULL = 0.16, 0.03, 0.178
  local foot = at(0.485, 0, -0.375, -36)
  local floor = foot:move(0, PALLET, 0)
  node "crateBottom":place(foot):dress { planks(SIZE + 0.02, SIZE + 0.02):move(0, PALLET, 0),
                                         block(0.022, PALLET - 0.01, SIZE + 0.02, 0):row(3, SIZE / 2 - 0.005, 0, 0):paint(DARK_WOOD) }
  node "interiorCrate":place(floor):dress { cylinder(0.055, 0.006, 10):paint(0xEBCB6A), tuft(0.03, 0xEBCB6A):at(around(0.048, 30)):radial(6) }
  cat("alien_7", { at = floor:move(0, 0.005, 0), coat = "ginger" })

  local batten = 0.018
  local frame = border(rectangle(SIZE - 2 * batten, SIZE - 2 * batten), batten, 0.007):paint(DARK_WOOD)
  local panel = planks(SIZE - 0.016, SIZE - 0.024, lighter(WOOD, 0.15)):turn(-90, 0, 0):turn(0, 0, 90)
    + box(SIZE - 0.02, SIZE - 0.02, 0.004, 0):move(0, 0, 0.006):paint(RECESS) + frame
  local paw = symbol("paw", 0.05):paint(PALE)
  -- The crowbar's outline, painted over the slot where it belongs, and a chevron for each pull.
  local sign = group { decal(rectangle(0.05, 0.016, 0.005), 0.0085):move(0, 0.011 - SIZE / 2, 0):paint(RECESS),
                       border(rectangle(0.05, 0.016, 0.005), 0.004, 0.01):move(0, 0.011 - SIZE / 2, 0):paint(GOLD),
                       painted({ { -0.022, -0.036 }, { -0.033, -0.026 }, { -0.028, -0.012 }, { 0.01, 0.016 } }, 0.007):paint(PALE),
                       painted({ { 0.008, 0.0145 }, { 0.036, 0.035 } }, 0.015):paint(PALE),
                       symbol("chevron", 0.016):turn(0, 0, 180):row(4, 0, 0.011, 0):move(0.04, -0.008, 0):paint(PALE) }
  local function onSide(shape, yaw) return shape:move(0, SIZE / 2, 0.007 - SIZE / 2):turn(0, yaw, 0) end
  local shell = group { onSide(panel + sign, 0), each({ 90, 180, 270 }, function(yaw) return onSide(panel + paw, yaw) end),
                        (panel + paw):turn(90, 0, 0):move(0, SIZE - 0.006, 0) }

  local hinge = floor:move(0, 0, SIZE / 2)
  touch("placeLeverHere", floor:move(0, SIZE / 2, -0.055), { SIZE + 0.02, SIZE + 0.03, SIZE + 0.13 })
  node "empCrateBounce":place(hinge):animate { turn = { 7, 0, 0 }, time = 0.45, ease = ease.thereAndBack, sound = "mech/creak" }
  node "crateMain":place(hinge):hold(shell:at(floor)):animate { time = 1.1, sound = "mech/thud", pose = function(t)
    return at(0, 0.22 * t * (1 - t) - PALLET * t * t, 0.014 * t):turn(90 * ease.settle(t), 0, 0)
  end }
  -- Each pull is a dip of the grip. After the fourth the bar slips out and lies down.
  local claw = floor:move(0, 0.012, 0.004 - SIZE / 2)
  local TILT = 58
  node "leverPlaced":place(claw):dress(plan.CROWBAR:turn(0, -90, 0):turn(-TILT, 0, 0):turn(0, -42, 0)):collide():sound("Visible", "mech/latch")
    :animate { time = 2.5, samples = 90, sound = "mech/lever", pose = function(t)
      local slip = ease.smooth(clamp((t - 4 * PULL) / 0.2, 0, 1))
      local dip = t < 4 * PULL and ease.thereAndBack(t / PULL) or 0
      return at(-0.05 * slip, -0.031 * slip, -0.026 * slip):turn(0, -42 - 44 * slip, 0):turn(-30 * dip - (90 - TILT) * slip, 0, 0):turn(0, 42, 0)
    end }
  view("cat7Zoom", "camCat7", { at = floor:move(0, 0.085, -0.04), size = { 0.25, 0.28 }, pitch = 22,
                                areaAt = floor:move(0, SIZE / 2, -0.055), area = { SIZE + 0.04, SIZE + 0.05, SIZE + 0.15 } })
end

do
  local tent, WIDTH, HEIGHT, DEPTH = at(-0.385, 0, 0.53, 140), 0.23, 0.2, 0.16
  local canvas = times(5, function(i)
    return prism({ { -WIDTH / 2, 0 }, { 0, HEIGHT }, { WIDTH / 2, 0 }, { WIDTH / 2 - 0.007, 0 }, { 0, HEIGHT - 0.012 }, { 0.007 - WIDTH / 2, 0 } }, DEPTH / 5)
      :move(0, 0, (i - 3) * DEPTH / 5):paint(i % 2 == 0 and TURQUOISE or 0xFFF6E0)
  end)
  scenery(group { canvas, prism(trapezium(WIDTH - 0.01, 0.002, HEIGHT - 0.008), 0.004):move(0, 0, DEPTH / 2 - 0.004):paint(PALE),
                  rod({ 0, HEIGHT, -DEPTH / 2 - 0.015 }, { 0, HEIGHT, DEPTH / 2 + 0.015 }, 0.005):paint(DARK_WOOD),
                  rug(0.13, 0.17, LAPIS, PALE):move(0, 0, -0.025) }:at(tent))
  cat("alien_3", { at = tent:move(0, 0.003, -0.055), coat = "brown", view = { "cat3Zoom", "camCat3", at = tent:move(0, 0.045, -0.055), pitch = 18, size = { 0.24, 0.22 } } })
end

do
  local barrow = at(0.27, 0, -0.625, -20)
  local tub = tiers({ { 0.035, 0.085, 0.06 }, { 0.075, 0.125, 0.092 } }, 0.01):paint(TURQUOISE)
  scenery(group { tub, egypt.drift(0.11, 0.012, 0.08):move(0, 0.075, 0),
                  prism(circle(0.026, 12), 0.012, 0.002):move(0.068, 0.026, 0):paint(DARK_WOOD), prism(circle(0.008, 8), 0.018):move(0.068, 0.026, 0):paint(GOLD),
                  each({ -1, 1 }, function(side)
                    return group { rod({ 0.068, 0.026, side * 0.01 }, { -0.105, 0.056, side * 0.04 }, 0.004), rod({ -0.035, 0.044, side * 0.028 }, { -0.042, 0, side * 0.03 }, 0.004) }:paint(WOOD)
                  end) }:at(barrow))
  cat("alien_4", { at = barrow:move(0, 0.08, 0), coat = "black", view = { "cat4Zoom", "camCat4", size = { 0.2, 0.22 } } })
end

-- The table of finds.
do
  local desk, HEIGHT = at(-0.265, 0, -0.635, 18), 0.07
  scenery(group { planks(0.14, 0.08):move(0, HEIGHT, 0), block(0.008, HEIGHT - 0.008, 0.008, 0):row(2, 0.115, 0, 0):row(2, 0, 0, 0.06):paint(DARK_WOOD),
                  rug(0.075, 0.07, LAPIS, PALE):move(0.015, HEIGHT, 0), vessel("amphora", 0.04, TURQUOISE):move(-0.048, HEIGHT, 0.015) }:at(desk))
  plan.pyramid(3, desk:move(0.015, HEIGHT + 0.003, 0), { pitch = 22 })
end

-- A mummy's case that was found empty, but is no longer.
do
  local case = at(0.26, 0, 0.615, -165)
  local OUTLINE = symmetric { { -0.022, 0.23 }, { -0.046, 0.205 }, { -0.064, 0.15 }, { -0.05, 0 } }
  local bands = times(4, function(i) return box(0.104 + 0.0056 * i, 0.01, 0.068, 0):move(0, 0.03 * i, 0.004) end)
  local inside = hollow(offset(counterclockwise(OUTLINE), 0.011, true), 0.06, LAPIS):move(0, 0, -0.035)
  scenery(group { prism(OUTLINE, 0.07, 0.005):paint(GOLD):cut(inside), group(bands):paint(TURQUOISE):cut(inside:scale(1.08, 1, 1):move(0, 0, 0.004)),
                  block(0.116, 0.012, 0.1):move(0, 0, -0.012):paint(CLAY),
                  symbol("star", 0.045):move(0, 0.17, 0.025):paint(GOLD) }:at(case))
  cat("alien_5", { at = case:move(0, 0.012, -0.022), coat = "white", view = { "cat5Zoom", "camCat5", at = case:move(0, 0.055, -0.022), pitch = 14, size = { 0.2, 0.3 } } })
end

for i, x in ipairs { -0.2, 0.2 } do
  local foot = at(x, 0, -0.345)
  scenery(egypt.brazier(0.15):at(foot))
  touch("fireOn" .. i, foot:move(0, 0.13, 0), { 0.1, 0.12, 0.09 })
  plan.script["fire" .. i] = effect("flame", { at = foot:move(0, 0.158, 0), size = 0.04 })
end

for name, palm in pairs { treeGo = { at(-0.665, 0, -0.13, 200), 0.66 }, treeGo2 = { at(-0.245, 0, 0.685, -100), 0.78 } } do
  local trunk, crown, top = egypt.palm(palm[2], 0.06)
  scenery(trunk:at(palm[1]))
  node(name):place(palm[1]:move(top)):dress(crown):animate { turn = { 3, 5, 4 }, time = 3.5, ease = ease.swing }
end
for i, place in ipairs { at(0.7, 0, -0.08), at(-0.68, 0, 0.28) } do
  node("Grass_0" .. i):place(place):dress { tuft(0.05), tuft(0.035):move(0.02, 0, 0.035), tuft(0.04):move(-0.01, 0, -0.04) }:collide(0.01)
end
node "Sand_01":place(at(0, -0.02, 0)):collideConvex(cylinder(BASE_RADIUS - 0.02, 0.02, 16, 0))

local shovel = group { rod({ 0, 0.03, 0 }, { 0, 0.13, 0 }, 0.003):paint(WOOD), box(0.022, 0.005, 0.005, 0):move(0, 0.13, 0):paint(WOOD),
                       prism(symmetric { { -0.015, 0.04 }, { -0.014, 0.01 }, { 0, -0.005 } }, 0.003):paint(metal(0xC9CCD6)) }
scenery {
  egypt.drift(0.17, 0.06, 0.15):move(0.56, 0, -0.12), shovel:turn(8, -70, 14):move(0.56, 0.04, -0.12),
  egypt.drift(0.2, 0.05, 0.22):move(0.27, 0, 0.42), egypt.drift(0.2, 0.04, 0.2):move(-0.29, 0, -0.2),
  paving(0.3, 0.2, STONE):move(0.53, 0, 0.13), plant(0.09):move(-0.7, 0, -0.19), plant(0.08):move(0.71, 0, 0.17), plant(0.08):move(-0.17, 0, 0.7),
}

local function jar(x, y, z, options) return merged({ at = at(x, y, z) }, options) end
local TALL, BLUE, LOW = { kind = "amphora", height = 0.09 }, { paint = TURQUOISE, band = PALE }, { kind = "bowl", height = 0.04, paint = CLAY }
pots {
  jar(0.31, 0, -0.075, TALL), jar(0.44, 0, -0.055, BLUE), jar(0.68, 0, -0.21), jar(0.42, 0, -0.6, LOW), jar(-0.4, 0, -0.6, TALL),
  jar(-0.53, 0, -0.15, BLUE), jar(-0.62, 0, 0.02), jar(-0.6, 0, 0.4, TALL), jar(-0.08, 0, 0.7, LOW), jar(0.13, 0, 0.68, BLUE),
  jar(-0.235, plan.ROOF, 0.52, TALL), jar(-0.235, plan.ROOF, -0.24, BLUE), jar(0.235, plan.ROOF, -0.24, BLUE),
}
