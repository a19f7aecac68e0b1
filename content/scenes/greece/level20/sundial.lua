-- The ochre house. A sun is broken over four rotors; a clamp holds two of them while the others turn.
local greece, site = require "kit.themes.greece", require "site"
local WHITE, BLUE, GOLD, NAVY = greece.WHITE, greece.BLUE, greece.GOLD, site.NAVY

local house = building { at = at(-0.35, site.QUAY, 0.41, 135), size = { 0.25, 0.35, 0.17 }, paint = greece.OCHRE, roof = "tiles", skirting = WHITE }
local SIZE, RADIUS, SPREAD = 0.176, 0.036, 0.04
local opening = house.south:move(0, 0.225, 0)
house:carve(hollow(rectangle(0.14, 0.14), 0.11, greece.SHADE):at(opening))

local face = opening:move(0, 0, -0.009)
local sun = (decal(circle(0.047, 24), 0.0008) + decal({ { -0.009, 0.052 }, { 0.009, 0.052 }, { 0, 0.072 } }, 0.0008):rosette(4)):paint(0xFFD24A)
door("holderClock", { at = face:move(-SIZE / 2, 0, 0.004), shape = {}, turn = { 0, 108, 0 }, time = 1.6, sound = "mech/doorWood" })
  :hold(group { box(SIZE, SIZE, 0.008):move(0, 0, 0.004):paint(NAVY), border(rectangle(SIZE - 0.008, SIZE - 0.008), 0.006, 0.005):paint(WHITE), sun }:at(face))

local centres = { vec(-SPREAD, SPREAD), vec(SPREAD, SPREAD), vec(SPREAD, -SPREAD), vec(-SPREAD, -SPREAD) }
for i, rotor in ipairs(nodes "fourRotos_List") do
  local window = cylinder(RADIUS - 0.001, 0.1, 24, 0):move(0, -0.05, 0):turn(90, 0, 0)
  rotor:place(face:move(centres[i])):dress { extrude(circle(RADIUS, 24), 0.004):paint(greece.AZURE), sun:turn(0, 0, 45):move(-centres[i]):clip(window):move(0, 0, -0.004) }
    :animate { turn = { 0, 0, -360 }, loop = "loop/turn" }
end

-- The clamp reaches from the hub to two rotors and grips each by its rim, so those two stay put; the two it leaves
-- free carry the clockwise arrow of the turn button.
local function clamp(size, depth)
  local arm = extrude(stroke({ vec(), vec(size, size) }, size * 0.2), depth) + disc(size * 0.24, depth * 1.5, 10):move(size, size, 0)
  return arm:mirrored() + disc(size * 0.24, depth * 1.5, 10)
end
local function jaws(size, radius, depth)
  local reach = extrude(stroke({ vec(), vec(radius * 0.72, radius * 0.72) }, 0.005), depth):move(0, 0, -0.0005)
  local jaw = extrude(sector(radius - 0.006, radius + 0.003, 12, 78, 6), depth) + reach
  return group { jaw:move(size, size, 0), jaw:turn(0, 0, 90):move(-size, size, 0) }
end
local hub = face:move(0, 0, -0.005)
node "midlerEmpty":place(hub):animate { move = { 0, 0, -0.01 } }
node "midler":place(hub):dress {
  (clamp(SPREAD, 0.004) + jaws(SPREAD, RADIUS, 0.004) + rod(vec(), { 0, 0, 0.016 }, 0.004)):paint(gloss(0x3C4660)),
  site.turningArrow(RADIUS - 0.009, 0.004):move(SPREAD, -SPREAD, -0.001):paint(WHITE),
  site.turningArrow(RADIUS - 0.009, 0.004):move(-SPREAD, -SPREAD, -0.001):paint(WHITE) }
  :animate { turn = { 0, 0, -360 }, loop = "loop/gears" }

-- The turn button's sign is the board in small: two discs held by the clamp, two turning.
local function turnSign(step)
  local held = clamp(step, 0.0008)
  local turning = site.turningArrow(step * 0.62, step * 0.24)
  return group { held, turning:move(step, -step, 0), turning:move(-step, -step, 0) }
end

local desk = board { at = house.south:move(0, 0.085, 0), size = { 0.15, 0.058 }, paint = NAVY, rim = WHITE, depth = 0.004, on = trimmings() }
-- The script counts on a press that outlasts a quarter turn.
button("buttons_1", { at = desk:move(-0.038, 0, 0), on = trimmings(), radius = 0.02, time = 0.56, sign = clamp(0.011, 0.001):move(0, -0.005, 0) })
button("buttons_2", { at = desk:move(0.038, 0, 0), on = trimmings(), radius = 0.02, time = 0.56, sign = turnSign(0.0076) })

local floor = opening:move(0, -0.07, 0.055)
cat("alien_2", { at = floor:move(0.008, 0.012, 0), coat = "black" })
scenery { greece.house(house), cushion(0.08, greece.PINK):at(floor:move(0.008, 0, 0)), symbol("sun", 0.04):paint(GOLD):at(floor:move(-0.035, 0.11, 0.055)) }
trim { greece.window(0.036, 0.055, { flowers = greece.PINK }):at(house.east:move(0, 0.25, 0)),
            greece.window(0.036, 0.055):at(house.west:move(0, 0.25, 0)),
            (decal(circle(0.016)):paint(site.LAMP) + ring(0.016, 0.021, 0.004, 12):paint(WHITE)):at(house.south:move(0, 0.368, 0)) }
view("cat3Zoom", "camCat3", { at = house.south:move(0, 0.19, 0), size = { 0.25, 0.32 }, pitch = 6, area = { 0.22, 0.3, 0.06 } })
