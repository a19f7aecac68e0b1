-- What stands about the hall: the toys that answer a tap, the pots, a water tower, a wagon, cactus and
-- tumbleweed.
local plan = require "plan"
local west = require "kit.themes.west"
local TIMBER, PLANK, IRON = west.TIMBER, west.PLANK, west.IRON
local clockTower, bellTower = plan.clockTower, plan.bellTower

-- A lean-to shed against the bell tower's west wall, whose two doors fly open when tapped.
do
  local front = at(-0.61, 0, 0.1, 90)
  scenery(group {
    block(0.18, 0.15, 0.06, 0.003):move(0, 0, 0.03):paint(west.PLANK),
    box(0.2, 0.012, 0.075, 0.002):move(0, 0.156, 0.03):paint(TIMBER),
  }:at(front))
  for i, name in ipairs { "w1", "w2" } do
    local side = i == 1 and -1 or 1
    door(name, { at = front:move(side * 0.08, 0.005, -0.002), turn = { 0, -side * 100, 0 }, time = 0.9, sound = "mech/doorWood",
                 shape = box(0.078, 0.13, 0.005, 0.001):move(-side * 0.039, 0.065, 0):paint(west.FRONTS[2])
                   + box(0.07, 0.008, 0.006, 0):row(2, 0, 0.09, 0):move(-side * 0.039, 0.065, -0.001):paint(TIMBER) }):collide(0.006)
  end
end

-- A loose board on a post at the end of the boardwalk swings down on its last nail.
do
  local post = at(0.31, 0, -0.27, -20)
  scenery(block(0.012, 0.13, 0.012, 0.002):paint(TIMBER):at(post))
  node("daskar"):place(post:move(0.004, 0.12, -0.008)):dress(group {
    box(0.1, 0.055, 0.005, 0.001):move(0.05, -0.03, 0):paint(west.FRONTS[2]), symbol("wave", 0.03):move(0.05, -0.03, -0.003):paint(west.RUST),
  }):collide(0.014):animate { turn = { 0, 0, -70 }, ease = ease.bounce, time = 0.9, sound = "mech/thud" }
end

-- A steer's head on the bell tower nods.
node("head"):place(bellTower.south:move(-0.02, 0.41, -0.012)):dress(west.skull(0.1)):collide(0.004)
  :animate { turn = { 25, 0, 0 }, ease = ease.wobble, time = 1.4, sound = "mech/creak" }

-- A sign on a post by the road; a tap and its two boards fall off.
do
  local post = at(0.6, 0, -0.2, -60)
  scenery(block(0.012, 0.16, 0.012, 0.002):paint(TIMBER):at(post))
  for i, name in ipairs { "greada1", "greada2" } do
    local y = 0.14 - 0.035 * i
    node(name):place(post:move(0, y, -0.008)):dress(box(0.08, 0.024, 0.005, 0.001):move(i == 1 and 0.03 or -0.03, 0, 0):paint(west.FRONTS[4 - i]))
      :animate { time = 0.8, ease = ease.accelerate, samples = 16, pose = function(t)
        return ORIGIN:move(0, -y * t + 0.003 * t, -0.02 * t):turn(-80 * t, 0, (i == 1 and -20 or 20) * t)
      end, sound = "mech/thud" }
  end
  touch("destroySign", post:move(0, 0.09, -0.01), { 0.12, 0.08, 0.02 })
end

-- The trough and its bucket, which tips when it is tapped.
do
  local trough = at(-0.36, 0, -0.42, 10)
  scenery(west.trough(0.16):at(trough))
  node("waterPot"):place(trough:move(0.11, 0, 0)):dress(west.bucket(0.024)):collide({ 0.085, 0.085, 0.085 }, { 0, 0.03, 0 })
    :animate { turn = { 0, 0, 95 }, ease = ease.bounce, time = 0.8, sound = "mech/splash" }
  node("Sand_01"):place(trough:move(-0.14, 0, 0.06)):dress(dome(0.04, 12):scale(1, 0.4, 1):paint(west.SAND))
  node("blockate"):place(trough:move(-0.05, 0, 0.08)):dress(rock(0.022):paint(west.ROCK))
end

-- A wagon whose four wheels spin at a tap. Its wheels are small, so fewer sides do, and each spoke runs
-- right across the hub instead of meeting its mirror image there.
local function wagonWheel(radius)
  return group {
    ring(radius * 0.86, radius, radius * 0.16, 14):paint(TIMBER),
    torus(radius, radius * 0.03, 14, 3):paint(IRON),
    group(times(3, function(i) return rod(polar(-radius * 0.9, 60 * i), polar(radius * 0.9, 60 * i), radius * 0.05, 4) end)):paint(PLANK),
    cylinder(radius * 0.16, radius * 0.3, 8, 0.002):turn(90, 0, 0):move(0, 0, radius * 0.15):paint(TIMBER),
  }
end
do
  local wagon = at(0.4, 0, -0.42, 20)
  scenery(group {
    block(0.16, 0.03, 0.08, 0.003):move(0, 0.045, 0):paint(PLANK),
    box(0.16, 0.025, 0.006, 0.002):move(0, 0.085, 0.037):row(2, 0, 0, -0.074):paint(west.FRONTS[1]),
    rod({ 0.08, 0.05, 0 }, { 0.15, 0.02, 0 }, 0.004, 4):paint(TIMBER),
  }:at(wagon))
  local places = { { -0.055, -1 }, { 0.055, -1 }, { -0.055, 1 }, { 0.055, 1 } }
  for i, place in ipairs(places) do
    node("colo_" .. i):place(wagon:move(place[1], 0.032, place[2] * 0.046)):dress(wagonWheel(0.03))
      :animate { turn = { 0, 0, -720 }, ease = ease.settle, time = 2, sound = i == 1 and "mech/creak" or nil }
  end
  touch("koloClick", wagon:move(0, 0.06, 0), { 0.17, 0.06, 0.1 })
  node("coins3"):place(wagon:move(-0.03, 0.075, 0.0)):dress(cylinder(0.008, 0.008, 10, 0):row(3, 0.018, 0, 0):paint(metal(0xE9B43C)))
end

-- A tumbleweed rolls a little way.
node("wiki3"):place(at(0.12, 0.03, -0.58)):dress(west.tumbleweed(0.03)):collide(0.012)
  :animate { move = { 0.14, 0, 0 }, turn = { 0, 0, -540 }, time = 2.4, ease = ease.settle, sound = "mech/whoosh" }

-- A keg on the boardwalk spins round.
node("barrelino"):place(at(-0.1, 0.02, -0.24)):dress(barrel(0.06, PLANK)):collide({ 0.085, 0.085, 0.085 }, { 0, 0.03, 0 })
  :animate { turn = { 0, 360, 0 }, time = 1, ease = ease.smooth, sound = "mech/creak" }

-- Bound objects that only keep their places.
node("cube"):place(at(0.1, plan.HALL_TOP, 0.0)):dress(crate(0.05, PLANK))
node("bottomStatic"):place(ORIGIN)
node("oovLive"):place(at(-0.09, plan.HALL_TOP, 0.02)):dress(west.bucket(0.014))

-- A water tower at the south-west corner, telegraph poles, cactus, brush and a fence.
scenery(west.waterTower(0.44):at(at(-0.6, 0, -0.36, 30)))
scenery(group {
  west.saguaro(0.2, 2):move(0.62, 0, 0.1), west.saguaro(0.15, 1):move(-0.66, 0, 0.3),
  west.barrelCactus(0.03):move(0.25, 0, 0.6), west.pricklyPear(0.05):move(0.66, 0, -0.02),
  west.sagebrush(0.03):move(-0.66, 0, -0.1), west.sagebrush(0.025):move(0.15, 0, -0.44),
  west.fence(0.2, 0.05):turn(0, 90, 0):move(-0.7, 0, 0.36),
})
trim(group { west.tumbleweed(0.02):move(-0.12, 0.02, -0.5), west.tumbleweed(0.016):move(0.5, 0.016, 0.2) })

pots {
  { at = at(0.7, 0, -0.05), kind = "jar" }, { at = at(0.3, 0, -0.62), kind = "bowl", height = 0.045 },
  { at = at(-0.06, 0, -0.7), kind = "amphora" }, { at = at(-0.45, 0, -0.56), kind = "jar", height = 0.05 },
  { at = at(-0.7, 0, -0.12), kind = "bowl", height = 0.045 }, { at = at(-0.62, 0, 0.34), kind = "jar" },
  { at = at(-0.25, 0, -0.66), kind = "amphora", height = 0.065 }, { at = at(0.18, 0, 0.5), kind = "jar", height = 0.05 },
  { at = at(0.08, 0, 0.7), kind = "bowl", height = 0.045 }, { at = at(0.5, 0, 0.58), kind = "jar" },
}
