-- What lives about the street and answers a tap: pots, loose planks of a hoarding, the hydrant's neighbours,
-- the marquee's chasing bulbs, fans in the windows, a swaying floodlight and a secret hatch with a postcard.
local plan = require "plan"
local ny = require "kit.themes.ny"

local cinema, brownstone, shop = plan.cinema, plan.brownstone, plan.shop
local KERB_TOP = 0.012

-- Flower pots on stoops, sills and the sidewalk.
pots({ at(-0.58, KERB_TOP, -0.16), at(-0.32, KERB_TOP, -0.15), at(0.2, KERB_TOP, -0.16), at(0.58, KERB_TOP, -0.16),
       at(0.64, 0, 0.42) }, { kind = "bowl", height = 0.04, paint = 0xB0563A })

-- A hoarding of loose planks behind the brownstone: each swings aside once when tapped.
for i, plank in ipairs(nodes "daskica_List") do
  local foot = at(-0.45 + (i - 3) * 0.045, 0.12, 0.42)
  door(plank, { at = foot, turn = { 0, 0, i % 2 == 0 and 25 or -25 }, time = 0.5, sound = "mech/creak",
                shape = box(0.04, 0.12, 0.008, 0.002):move(0, -0.06, 0):paint(lighter(ny.CEDAR, 0.1 * (i % 3))) }):collide()
end

-- The marquee's bulbs twinkle along its foot.
for i, bulb in ipairs(nodes "bulbAnimation_List") do
  local x = (i - 5.5) * 0.04
  node(bulb):place(cinema.south:move(x, 0.216, -0.122))
    :dress(sphere(0.005, 6):paint(glowing(0xFFF0B8, 0xFFD27A)))
    :animate { time = 1, pose = function(t) return ORIGIN, 1 - 0.4 * math.sin(math.pi * t) ^ 2 end }
end

-- Window fans in the brownstone and the shop, turning all day.
local fanFrames = { brownstone.south:move(0.1, 0.4, -0.004), shop.south:move(-0.07, 0.29, -0.004), shop.east:move(0.06, 0.24, -0.004) }
for i, fan in ipairs(nodes "klimaSmall_List") do
  scenery(box(0.05, 0.036, 0.02, 0.002):move(0, 0, -0.01):paint(ny.CONCRETE):at(fanFrames[i]))
  node(fan):place(fanFrames[i]:move(0, 0, -0.021)):dress(box(0.03, 0.004, 0.002, 0):rosette(2):paint(ny.CAST_IRON))
    :animate { turn = { 0, 0, 360 }, time = 1 }
end

-- A floodlight on the cinema's roof, and the billboard on the shop's roof, sway as the wind takes them.
node("rotatorFlood"):place(at(-0.18, plan.ROOF, 0.3)):dress(cylinder(0.012, 0.03, 10):turn(-60, 0, 0):paint(ny.CAST_IRON))
  :animate { time = 1, pose = function(t) return ORIGIN:turn(0, 20 * math.sin(2 * math.pi * t), 0) end }
node("plakati"):place(at(0.44, 0.38, 0.22)):dress(ny.billboard(0.22, 0.12, { legs = 0.04, poster = ny.POSTERS.soda }))
  :animate { time = 1, pose = function(t) return ORIGIN:turn(0, 0, 1.5 * math.sin(2 * math.pi * t)) end }

-- A hatch on the cinema's roof lifts and falls back when tapped.
node("roofanim"):place(at(0.15, plan.ROOF, 0.25))
  :dress(block(0.07, 0.008, 0.07, 0.002):paint(ny.TAR))
  :animate { time = 1.2, pose = function(t) return ORIGIN:turn(-40 * math.sin(math.pi * t), 0, 0) end }
touch("clickRoof", at(0.15, plan.ROOF + 0.01, 0.25), { 0.08, 0.02, 0.08 })

-- A hatch low in the shop's east wall hides the seventh postcard. Its view hangs on the postcard, so that it
-- goes once the postcard is taken, and in kids mode, which has no postcards, from the start.
do
  local sill = shop.east:move(-0.11, 0.014, 0)
  ny.niche(shop, sill, 0.05, 0.044, 0.03)
  postcard("post_ny7", { at = sill:move(0, 0.004, 0.015), size = 0.5 })
  door("secretDoor", { at = sill:move(-0.025, 0, -0.004), turn = { 0, -110, 0 }, time = 0.7, sound = "mech/creak",
                       shape = plate(0.052, 0.046, 0.004):move(0.026, 0.023, 0):paint(ny.BRICK)
                         + symbol("paw", 0.018):move(0.026, 0.023, -0.0025):paint(ny.LIMESTONE) }):collide()
  view("cat8Zoom", "camCat8", { at = sill:move(0, 0.03, 0), size = { 0.14, 0.14 }, pitch = 16, area = { 0.14, 0.14, 0.12 } })
end

-- The eighth postcard leans on a flower shelf under the shop's window, in a view of its own.
scenery(box(0.07, 0.006, 0.024, 0.002):move(0, 0, -0.012):paint(ny.LIMESTONE):at(shop.south:move(0.06, 0.202, 0)))
postcard("post_ny8", { at = shop.south:move(0.06, 0.205, -0.008):turn(-15, 0, 0), size = 0.6,
                       view = { "cat7Zoom", "camCat7" } })
