-- The quays, and all that lies about on them and in the water. Gives the effects that the script starts.
local greece, site = require "kit.themes.greece", require "site"
local WHITE, BLUE, STONE, MARBLE, QUAY = greece.WHITE, greece.BLUE, greece.STONE, greece.MARBLE, site.QUAY
local effects = {}

local SHORE = { { -0.46, -0.335 }, { 0.43, -0.335 }, { 0.47, -0.23 }, { 0.62, -0.21 }, { 0.62, 0.24 }, { 0.52, 0.29 }, { 0.54, 0.43 },
                { 0.39, 0.58 }, { 0.26, 0.65 }, { -0.27, 0.65 }, { -0.36, 0.61 }, { -0.61, 0.38 }, { -0.63, 0.26 }, { -0.5, 0.2 }, { -0.5, -0.2 } }
scenery {
  slab(SHORE, QUAY + 0.008):move(0, -0.02, 0):paint(darker(STONE, 0.08)),
  slab(offset(SHORE, -0.006, true), 0.012, 0.003):move(0, QUAY - 0.012, 0):paint(lighter(STONE, 0.4)),
}
trim {
  slab(offset(SHORE, -0.012, true), 0.002):paint(0xE9FBFA),
  each(SHORE, function(from, i)
    local to = vec(SHORE[i % #SHORE + 1])
    local middle, length = (to + from) / 2, (to - from):length()
    local wall = lookingAt({ middle.x, 0.026, middle.y }, { to.x, 0.026, to.y }):turn(0, -90, 0)
    return masonry(length, 0.048, math.floor(length * 14), STONE):at(wall)
  end),
  greece.quay(0.085, QUAY - 0.002, 0.2):move(0.285, 0, -0.43):mirrored(),
  greece.lampPost(0.17):move(0.285, QUAY, -0.42):mirrored(),
  greece.pile(0.03):move(0, QUAY, -0.318):row(2, 0.36, 0, 0),
  greece.cypress(0.42):move(0.265, QUAY, -0.15), greece.cypress(0.5):move(-0.21, QUAY, 0.3), greece.cypress(0.3):move(0.56, QUAY, 0.215),
  greece.flowerPot(0.045, WHITE, BLUE):move(0.46, QUAY, 0.44),
  chair(0.06, BLUE):at(at(-0.31, QUAY, -0.27, 70)),
  greece.bougainvillea({ { 0.54, 0.2, -0.155 }, { 0.545, 0.34, -0.15 }, { 0.535, 0.5, -0.15 }, { 0.42, 0.52, -0.15 } }, 0.02),
  greece.bougainvillea({ { -0.15, 0.1, 0.57 }, { -0.152, 0.32, 0.57 }, { -0.15, 0.53, 0.565 }, { -0.155, 0.54, 0.44 } }, 0.02),
}
node "Water_01":place(at(0, -0.02, 0)):collideConvex(cylinder(BASE_RADIUS - 0.02, 0.02, 16, 0))
node "Grass_02":place(at(-0.6, 0.09, -0.21)):dress { tuft(0.045), tuft(0.035):move(0.03, 0, -0.015) }:collide(0.01)
for i, place in ipairs { { 0.7, 62 }, { 0.73, 68 }, { 0.73, 112 }, { 0.72, 162 }, { 0.72, 196 }, { 0.73, 222 }, { 0.69, 242 }, { 0.73, 248 },
                         { 0.7, 268 }, { 0.72, 278 }, { 0.73, 326 }, { 0.73, 344 }, { 0.73, 16 }, { 0.72, 36 } } do
  node("Stone_" .. i):place(around(place[1], place[2])):dress(greece.skerry(i % 3 == 1 and 0.028 or 0.02)):collideConvex(cylinder(0.02, 0.02, 6, 0))
end

-- A cat waits for the fishermen at the end of the jetty.
do
  local jetty = at(0.545, 0, -0.335, -52)
  trim { greece.jetty(0.1, 0.22, 0.05):at(jetty), basket(0.04, 0.026):at(jetty:move(0, 0.05, -0.05)) }
  cat("alien_1", { at = jetty:move(0, 0.062, -0.05):turn(0, 10, 0), coat = "white", view = { "cat1Zoom", "camCat1", pitch = 24, yaw = -34 } })
end

do
  local skiff = at(-0.52, 0, -0.42, 50)
  trim(greece.rowingBoat(0.2, greece.PINK):at(skiff))
  postcard("post_greece11", { at = skiff:move(0, 0.016, 0.004):turn(24, 0, 0), view = { "cat28Zoom", "camCat28", at = skiff:move(0, -0.01, 0), pitch = 30,
                                                                                       area = { 0.16, 0.12, 0.12 } } })
  local ledge = site.axis(site.LEDGE, 135):move(0, 0, -0.196)
  postcard("post_greece10", { at = ledge:turn(20, 0, 0), view = { "cat30Zoom", "camCat30", at = ledge:move(0, -0.015, 0), area = { 0.13, 0.13, 0.1 } } })
  local corner = at(-0.225, QUAY, 0.585, 165)
  scenery(barrel(0.075):at(corner))
  postcard("post_greece12", { at = corner:move(0, 0, -0.045):turn(14, 0, 0),
                              view = { "cat29Zoom", "camCat29", at = corner:move(0, -0.015, -0.04), area = { 0.125, 0.13, 0.1 } } })
end

effects.shipBoom = greece.paperBoat(at(0.47, 0, -0.52, -25), 1)

-- A water carrier, whose arm falls into the sea with its jar.
do
  local foot = at(-0.56, QUAY, 0.325, 115)
  local resting = tube({ { -0.024, 0.146, 0 }, { -0.042, 0.118, 0 }, { -0.024, 0.098, -0.008 } }, 0.007)
  trim((block(0.07, 0.03, 0.07):paint(MARBLE) + (site.figure(greece.PINK) + resting:paint(MARBLE)):move(0, 0.03, 0)):at(foot))
  local shoulder, landing = foot:move(0.022, 0.176, 0), vec(-0.01, -0.3, -0.095)
  node "statueHand":place(shoulder):dress {
    tube({ vec(), { 0.026, -0.006, -0.004 }, { 0.034, 0.02, -0.006 } }, 0.007):paint(MARBLE),
    vessel("amphora", 0.05, BLUE, WHITE):move(0.034, 0.02, -0.006) }
    :animate { time = 0.8, sound = "mech/fall", pose = function(t)
      return at(landing.x * t, landing.y * t ^ 3, landing.z * t ^ 0.6):turn(0, 0, -95 * t):turn(40 * t, 0, 0)
    end }
  touch("clickVase", shoulder:move(0.01, 0.01, 0), { 0.12, 0.13, 0.1 })
  effects.handDrop = effect("splash", { at = shoulder:move(landing):shift(0, 0.065, 0), fields = { startDelay = 0.7 } })
end

local TALL = { kind = "amphora", height = 0.085 }
pots({ merged(TALL, { at = at(-0.235, QUAY, -0.27) }), at(0.585, QUAY, -0.175), merged(TALL, { at = at(0.31, QUAY, 0.57) }),
       at(-0.32, QUAY, 0.59), merged(TALL, { at = at(0.17, site.LEDGE, -0.13) }) }, { paint = greece.TERRACOTTA, band = RECESS })

-- They circle behind the cameras of the close-ups.
for i = 1, 3 do
  ornament("Gull", site.axis(1.05 + 0.13 * i), greece.gull(0.1):at(around(0.74 + 0.02 * i, 0):turn(0, 90, 12))):spin({ 0, 360, 0 }, 20 + 4 * i)
end

return effects
