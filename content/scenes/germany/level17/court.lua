-- The back of the castle: the well under its bolted shield, and the gatehouse with its drawbridge on two ropes.
local germany, plan = require "kit.themes.germany", require "plan"
local OAK, STONE, SHADE, IRON, PLASTER = germany.OAK, germany.STONE, germany.SHADE, germany.IRON, germany.PLASTER
local GOLD = metal(0xE9B43C)

-- The well. Four bolts hold its shield shut; drawn in, the shield slides off, and the wheel winds up the bucket.
do
  local well = at(-0.45, 0, 0.56, 0)
  local RADIUS, RIM = 0.075, 0.075
  -- The wheel stands on the west, clear of the palace's tub in its close-up.
  local WHEEL = RADIUS + 0.035
  scenery { ring(RADIUS - 0.014, RADIUS + 0.012, RIM, 16):turn(90, 0, 0):paint(STONE):at(well),
            cylinder(RADIUS - 0.012, 0.004, 16, 0):move(0, -0.2, 0):paint(germany.RIVER):at(well),
            block(0.014, 0.25, 0.014, 0.002):row(2, 2 * RADIUS + 0.03, 0, 0):paint(OAK):at(well),
            gableRoof(0.24, 0.06, 0.12):move(0, 0.25, 0):paint(germany.TILE):at(well),
            block(0.03, 0.14, 0.02, 0.003):paint(OAK):at(well:move(-WHEEL, 0, -0.05)),
            rod({ -RADIUS - 0.015, 0.2, 0 }, { -WHEEL, 0.13, -0.05 }, 0.004, 6):paint(IRON):at(well) }
  node "Cylinder.086":place(well)
  local axle = well:move(0, 0.2, 0)
  scenery(cylinder(0.008, 2 * RADIUS + 0.06, 8):turn(0, 0, 90):move(RADIUS + 0.03, 0, 0):paint(lighter(OAK, 0.2)):at(axle))
  local ROPE = 0.29
  node "Cube.306":place(axle)
  node "ropeWell":place(axle):dress(cylinder(0.0025, ROPE, 5, 0):move(0, -ROPE, 0):paint(0xC9B48A))
    :animate { scale = { 1, 0.2, 1 }, time = 2, loop = "loop/rope" }
  node "empBucket":place(axle:move(0, -ROPE, 0))
  node "bucket":place(axle:move(0, -ROPE, 0)):dress {
    lathe({ { 0.03, -0.052 }, { 0.036, -0.012 }, { 0.032, -0.012 }, { 0, -0.048 } }, 12):paint(lighter(OAK, 0.2)),
    torus(0.034, 0.002, 12):move(0, -0.02, 0):paint(IRON), tube({ { -0.034, -0.014, 0 }, { 0, 0, 0 }, { 0.034, -0.014, 0 } }, 0.0015, 4):paint(IRON) }
  node "bucko2":place(axle:move(0, -ROPE - 0.045, 0))
  cat("alien_9", { at = axle:move(0, -ROPE - 0.046, 0), coat = "white", size = 0.75 })
  dial("kormilar2", { at = well:move(-WHEEL, 0.13, -0.062), speed = 1, radius = 0.034,
                      shape = ring(0.026, 0.034, 0.008, 16):paint(ACCENT) + box(0.06, 0.006, 0.006, 0.001):rosette(2):move(0, 0, -0.004):paint(ACCENT)
                        + sphere(0.006, 8):move(0.03, 0, -0.012):paint(ACCENT_MARK) })

  scenery(turnArrow(0.046, 30, 300, 0.005):move(0, 0, -0.004):paint(BRASS):at(well:move(-WHEEL, 0.13, -0.062)))
  local plateAt = well:move(0, RIM + 0.002, 0)
  node "secretDoor":place(plateAt):animate { move = { 0.17, 0.004, 0 }, time = 1.4, ease = ease.smooth, sound = "mech/doorMetal" }
  node "Cylinder.083":place(plateAt):dress {
    cylinder(RADIUS + 0.006, 0.008, 20):paint(0x2E5C9A), torus(RADIUS + 0.002, 0.004, 20):move(0, 0.008, 0):paint(GOLD),
    symbol("cross", 0.06):turn(90, 0, 0):move(0, 0.0085, 0):paint(GOLD), torus(0.006, 0.0025, 10):move(0, 0.009, 0):paint(IRON) }
  for i, part in ipairs(nodes "shielder_List") do
    local out = plateAt:turn(0, 90 * (i - 1) + 45, 0):move(0, 0.012, -RADIUS - 0.004)
    fix(grooves({ { vec(0, 0), vec(0, 0.034) } }, 0.008):turn(90, 0, 0):at(out), "Cylinder.083")
    fix(flatGoalMark(0.011):turn(90, 0, 0):move(0, 0, 0.04):at(out), "Cylinder.083")
    part:place(out):dress(box(0.012, 0.01, 0.028, 0.002):paint(ACCENT)):collide(0.006)
      :animate { move = { 0, 0, 0.032 }, time = 0.5, loop = "loop/slideMetal" }
  end
  view("cat16Zoom", "camCat16", { at = well:move(-0.03, 0.12, 0), size = { 0.3, 0.3 }, pitch = 30, yaw = -12, area = { 0.22, 0.26, 0.22 },
                                  areaAt = well:move(0.03, 0.12, 0) })
  pot("pot_08", { at = well:move(-0.13, 0, 0.02), kind = "jar", height = 0.055, paint = 0xC8683C })
end

-- The gatehouse. Its drawbridge hangs on two ropes; one axe cuts both, the second drops the bridge.
do
  local gate = at(0.27, 0, 0.6, 180)
  local WIDTH, HEIGHT, DEPTH = 0.3, 0.36, 0.16
  local passage = hollow(archway(0.11, 0.15, 6), DEPTH * 0.7, SHADE):at(gate:move(0, 0, -DEPTH / 2 - 0.01))
  scenery(group { block(WIDTH, HEIGHT, DEPTH, 0.004):paint(function(p) return mix(darker(STONE, 0.1), STONE, p.y / HEIGHT) end),
                  germany.battlements(WIDTH + 0.02, 0.02, DEPTH + 0.02):move(0, HEIGHT - 0.02, 0) }:at(gate):cut(passage))
  scenery(germany.stoneArch(0.11, 0.15):at(gate:move(0, 0, -DEPTH / 2)))
  -- Two round towers with battlements flank the gate, clear of its ropes.
  local TURRET = HEIGHT + 0.1
  local turret = group {
    cylinder(0.045, TURRET, 8, 0):paint(function(p) return mix(darker(STONE, 0.12), lighter(STONE, 0.06), p.y / TURRET) end),
    cylinder(0.052, 0.016, 8, 0):move(0, TURRET, 0):paint(STONE),
    box(0.016, 0.02, 0.014, 0):move(0, TURRET + 0.026, -0.044):radial(6):paint(STONE),
    decal(archway(0.012, 0.03, 3), 0.002):move(0, TURRET * 0.6, -0.045):paint(SHADE) }
  scenery(turret:move(0.165, 0, -DEPTH / 2 + 0.01):mirrored():at(gate))
  -- A curtain wall with a walk of merlons joins the gatehouse to the shuttered tower in the east.
  scenery(germany.battlements(0.25, 0.24, 0.045):at(at(0.48, 0, 0.47, 54)))
  -- And a low one runs west behind the woodpile, under the pipes' close-up and short of the well's sliding shield.
  scenery(germany.battlements(0.28, 0.11, 0.04):at(at(-0.02, 0, 0.545)))
  scenery((rod({ 0, 0, 0 }, { 0, 0.14, 0 }, 0.003, 5):paint(IRON) + pennant(0.08, 0.05, 0x2E5C9A):move(0, 0.135, 0)
           + pennant(0.08, 0.025, 0xE8C64A):move(0, 0.11, 0.0005)):at(gate:move(0.1, HEIGHT + 0.02, 0)))
  local sill = gate:move(0, 0.005, -DEPTH / 2 - 0.02)
  node "doorFall":place(sill):dress(planks(0.13, 0.17, lighter(OAK, 0.05)):turn(-90, 0, 0):move(0, 0.085, 0))
    :animate { turn = { -86, 0, 0 }, time = 0.9, ease = ease.bounce, sound = "mech/fall" }
  cat("alien_6", { at = gate:move(-0.028, 0, -0.01), coat = "cream" })
  pot("pot_02", { at = gate:move(0.036, 0, -DEPTH / 2 + 0.03), kind = "bowl", height = 0.045, paint = 0x4D7BA8 })
  view("cat14Zoom", "camCat14", { at = gate:move(0, 0.07, -DEPTH / 2), size = { 0.2, 0.2 }, pitch = 14, area = { 0.2, 0.14, 0.06 },
                                  areaAt = gate:move(0, 0.26, -DEPTH / 2 - 0.02) })

  for i, side in ipairs { 1, -1 } do
    local top = gate:move(side * 0.052, 0.28, -DEPTH / 2 - 0.012)
    local low = sill:move(side * 0.052, 0.16, -0.008)
    scenery(ring(0.004, 0.008, 0.004, 8):paint(IRON):at(top:move(0, 0.012, 0)))
    local rope = node("rope" .. i):place(top):dress(rod({ 0, 0, 0 }, top:inverse():point(low.position), 0.003, 5):paint(0xC9B48A))
    rope:animate { scale = { 1, 0.35, 1 }, time = 0.5, sound = "mech/slide" }
    local spot = top:move(0, -0.02, -0.005)
    -- The axe's outline beside the rope says where it goes.
    scenery(decal(rectangle(0.004, 0.05), 0.001):move(0, -0.025, 0):paint(darker(STONE, 0.35))
      :at(top:move(-side * 0.03, -0.03, 0.008)))
    scenery(decal({ { 0, -0.008 }, { 0.02, -0.014 }, { 0.022, 0.012 }, { 0, 0.006 } }, 0.001):scale(-side, 1, 1):paint(darker(STONE, 0.35))
      :at(top:move(-side * 0.03, -0.03, 0.008)))
    touch(i == 1 and "axe1Place" or "axe2Place", spot, { 0.05, 0.07, 0.04 })
    local chop = node(i == 1 and "axe1Placed" or "axe2Placed"):place(spot:move(side * 0.05, 0.03, -0.02):turn(0, 0, side * 55))
    chop:dress(plan.AXE:scale(side, 1, 1)):animate { time = 0.6, pose = function(t) return ORIGIN:turn(0, 0, -side * 70 * ease.accelerate(t)) end, sound = "castle/chop" }
    view(i == 1 and "cat12Zoom" or "cat13Zoom", i == 1 and "camCat12" or "camCat13",
         { at = spot:move(-side * 0.02, 0, 0), size = { 0.16, 0.2 }, pitch = 8, area = { 0.12, 0.22, 0.06 },
           areaAt = spot:move(side * 0.036, -0.05, 0) })
  end

  -- The axe waits on a chopping block by the gate.
  local block_ = at(0.02, 0, 0.68, 170)
  scenery { cylinder(0.035, 0.045, 12):paint(lighter(OAK, 0.15)):at(block_), germany.woodpile(0.14, 0.07):at(block_:move(0.1, 0, 0.05)) }
  item("axePickup", "itemAxe", { at = block_:move(0, 0.045, 0):turn(0, 0, 80), shape = plan.AXE, margin = 0.014 })
  spot("cat11Zoom", "camCat11", { at = block_:move(0, 0.02, 0) })
end
