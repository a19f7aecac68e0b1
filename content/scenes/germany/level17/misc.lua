-- What lies about the yard: the catapult's stone, the rotor, a postcard, pots, toys and the stones of the wall.
local germany, plan = require "kit.themes.germany", require "plan"
local OAK, STONE, SHADE, IRON, PLASTER = germany.OAK, germany.STONE, germany.SHADE, germany.IRON, germany.PLASTER

-- The catapult's stone, on a ledge by the pipes at the palace's back.
do
  local ledge = plan.keep.north:move(-0.035, 0.17, -0.03)
  scenery { block(0.09, 0.012, 0.06, 0.002):move(0, -0.012, 0):paint(lighter(OAK, 0.15)):at(ledge),
            box(0.012, 0.05, 0.012, 0.002):turn(45, 0, 0):move(0, -0.03, 0.012):row(2, 0.06, 0, 0):paint(OAK):at(ledge) }
  scenery(group { plan.STONE_BALL:move(0.026, 0.017, 0.008), plan.STONE_BALL:move(0.024, 0.046, 0.01) }:at(ledge))
  item("catapultPickup", "itemCatapult", { at = ledge:move(-0.014, 0.017, 0), shape = plan.STONE_BALL, margin = 0.012 })
  spot("cat10Zoom", "camCat10", { at = ledge })
end

-- The rotor, on a cart before the shuttered tower.
do
  local cart = at(0.63, 0, 0.18, 230)
  scenery { block(0.12, 0.012, 0.08, 0.002):move(0, 0.05, 0):paint(lighter(OAK, 0.15)):at(cart),
            torus(0.03, 0.006, 12):turn(0, 0, 90):move(0, 0.03, 0):row(2, 0.13, 0, 0):paint(OAK):at(cart) }
  item("roterPickup", "itemRoter", { at = cart:move(0, 0.062, 0):turn(90, 0, 0), shape = plan.ROTOR, margin = 0.012, icon = { 0, 0, 0 } })
  spot("cat21Zoom", "camCat21", { at = cart:move(0, 0.05, 0) })
end

-- A postcard on the round tower's mounting block.
do
  local step = at(-0.22, 0, -0.62, -15)
  scenery(block(0.08, 0.04, 0.06, 0.003):paint(STONE):at(step))
  postcard("post_germany8", { at = step:move(0, 0.04, 0.01):turn(-12, 0, 0), size = 0.8 })
  spot("cat22Zoom", "camCat22", { at = step:move(0, 0.03, 0) })
end

pot("pot_01", { at = at(0.06, 0, -0.64), kind = "jar", height = 0.06, paint = 0xC8683C })
pot("pot_13", { at = at(-0.13, 0, 0.7), kind = "amphora", height = 0.06, paint = 0x8D6E4A })
pot("pot_14", { at = at(-0.62, 0, 0.28), kind = "jar", height = 0.055, paint = 0x4D7BA8 })

-- Toys. A tap on the flag of the palace hoists it; on the apple drops it; on a loose merlon drops that.
do
  local pole = plan.keep.at:move(0.16, 0.82, -0.06)
  scenery(rod({ 0, 0, 0 }, { 0, 0.16, 0 }, 0.0035, 6):paint(IRON):at(pole))
  node "droperToper":place(pole:move(0, 0.02, 0)):dress(pennant(0.07, 0.045, 0xE8C64A) + pennant(0.07, 0.045, 0x2E5C9A):move(0, -0.02, 0.0005))
    :animate { move = { 0, 0.11, 0 }, time = 1, ease = ease.overshoot, sound = "mech/slide" }
  touch("clickSphere4", pole:move(0.03, 0.06, 0), { 0.09, 0.13, 0.04 })
  effect("sparkle", { on = "effectTop", at = pole:move(0, 0.16, 0), size = 0.06, playing = true })

  local tree = at(-0.68, 0, 0.3)
  scenery(germany.beech(0.36):at(tree))
  node "dropSphere":place(tree:move(0.1, 0.12, -0.1)):dress(sphere(0.012, 8):paint(0xD33B2C)):animate {
    time = 0.8, pose = function(t) return ORIGIN:move(0.01 * t, -0.115 * ease.bounce(t), -0.02 * t) end, sound = "tap/grass" }
  touch("clickSphere", tree:move(0.1, 0.12, -0.1), { 0.06, 0.06, 0.06 })

  local merlon = at(0.2, 0.36, 0.69, 180)
  node "stoneDrop":place(merlon):dress(box(0.028, 0.022, 0.03, 0.003):paint(STONE)):animate {
    time = 0.9, pose = function(t) return ORIGIN:move(0, -0.35 * ease.bounce(t), -0.08 * t):turn(200 * t, 0, 0) end, sound = "mech/thud" }
  touch("clickSphere2", merlon:move(0, 0.01, 0), { 0.07, 0.07, 0.07 })

  -- A ball on a rut rolls back down it.
  local rail = at(-0.14, 0.0, -0.26, 80)
  node "dropBackStone":place(rail:move(0, 0.017, 0)):dress(plan.STONE_BALL):animate {
    time = 1.2, pose = function(t) local s = ease.settle(t) return ORIGIN:move(0, 0, 0.08 * s):turn(360 * s, 0, 0) end, sound = "tap/stone" }
  touch("dropBackClick", rail:move(0, 0.02, 0), { 0.075, 0.06, 0.075 })

  -- A bucket on the well's roof tips its water.
  local perch = at(-0.45, 0.27, 0.56, 0):move(0.0, 0.04, 0.02)
  node "droper":place(perch):dress(lathe({ { 0.016, 0 }, { 0.02, 0.03 }, { 0.017, 0.03 }, { 0, 0.004 } }, 10):paint(lighter(OAK, 0.2)))
    :animate { turn = { 0, 0, -110 }, time = 1, ease = ease.smooth, sound = "mech/splash" }
  touch("clickSphere3", perch:move(0, 0.015, 0), { 0.08, 0.07, 0.08 })
  effect("splash", { on = "effectDrop", at = perch:move(-0.03, -0.01, 0), size = 0.06, playing = true })
end

-- Stones of the inner wall that runs round the yard, and what stands about.
do
  local places = {
    { -0.3, -0.7 }, { -0.66, 0.16 }, { -0.55, 0.35 }, { -0.1, 0.72 }, { 0.35, 0.68 }, { 0.68, 0.36 }, { 0.72, 0.02 },
    { 0.64, -0.38 }, { 0.4, -0.62 }, { -0.05, -0.74 }, { -0.52, 0.5 }, { 0.2, -0.72 }, { 0.1, 0.75 } }
  for i, part in ipairs(nodes "Stone_List") do
    local p = places[i]
    part:place(at(p[1], 0, p[2], math.deg(math.atan(p[1], p[2])))):dress(rock(0.03 + 0.01 * (i % 3)):paint(0x9C968E))
  end
  -- Before the palace, a court of big flagstones, laid in courses.
  local flags = {}
  for row = 1, 3 do
    for column = 1, 5 - row % 2 do
      local x = (column - (5 - row % 2 + 1) / 2) * 0.058
      flags[#flags + 1] = box(0.054, 0.005, 0.056, 0):move(x, 0.0025, (row - 2) * 0.06)
        :paint(mix(germany.COBBLE, STONE, chance(0, 0.6)))
    end
  end
  scenery {
    germany.pine(0.34):at(at(-0.52, 0, 0.68)), germany.pine(0.26):at(at(-0.42, 0, -0.64)),
    group(flags):at(at(0.0, 0, -0.3)),
  }
  trim(germany.fence(0.3, 0.05):at(at(-0.2, 0, -0.7, 20)))
end

plan.script.catapultImpact = effect("dust", { at = at(0.5, 0.12, 0.36), size = 0.08 })

