-- The boat in the basin. A capstan opens its deckhouse, where the lighthouse's bands are painted in order.
local greece, site = require "kit.themes.greece", require "site"
local WHITE, BLUE = greece.WHITE, greece.BLUE

local berth, DECK = at(0, 0, -0.425), 0.034
-- A basket woven as the jetty's is, of which only the upper rings show over the bulwark.
local creel = group(times(2, function(i)
  return torus(0.02 * (0.9 + 0.05 * i), 0.02 / 7, 12, 5):move(0, 0.02 * (i + 1.5) / 4, 0):paint(i == 2 and ROPE or WOOD)
end)) + cylinder(0.017, 0.009, 12, 0):paint(darker(ROPE))
node "lampRotator":place(berth):animate { move = { 0, 0.002, 0 }, time = 1.2, ease = ease.swing }

local cabin = building { at = berth:move(-0.055, DECK, 0), size = { 0.105, 0.175, 0.07 } }
local WIDTH, HEIGHT = 0.08, 0.14
local locker = cabin.south:move(0, 0.1, 0)
local order = site.towerSign(0.04, 0.02) + lineUp(times(5, function(i) return site.band(i, 0.04, 0.019) end), 0, 0.02)

local boat = node "boat":place(berth):dress {
  greece.hull { length = 0.41, beam = 0.15, deck = DECK, bulwark = 0.022, paint = greece.TERRACOTTA },
  cylinder(0.005, 0.34, 6, 0):move(0.035, DECK, 0):paint(DARK_WOOD),
  rod({ 0.035, 0.36, 0 }, { 0.21, 0.1, 0 }, 0.0012, 3):paint(ROPE), rod({ 0.035, 0.36, 0 }, { -0.2, 0.08, 0 }, 0.0012, 3):paint(ROPE),
  pennant(0.06, 0.022, greece.PINK):move(0.035, 0.368, 0),
  barrel(0.04):move(-0.145, DECK, 0.005), creel:move(0.085, DECK, -0.015),
}:hold {
  block(table.unpack(cabin.size)):paint(WHITE):at(cabin.at):cut(hollow(rectangle(WIDTH, HEIGHT), 0.008, site.NAVY):at(locker)),
  block(0.122, 0.01, 0.088):paint(BLUE):at(cabin.at:move(0, 0.175, 0)),
  order:at(locker:move(0, -0.013, 0.008)),
}
boat.unshaded = true
boat:animate { turn = { 7, 0, 3 }, time = 2.2, ease = ease.wobble, sound = "mech/horn" }

for i, side in ipairs { 1, -1 } do
  node("openD" .. i):place(locker:move(-side * WIDTH / 2, 0, -0.001)):dress(greece.shutter(WIDTH / 2, HEIGHT):move(side * WIDTH / 4, 0, 0))
    :animate { turn = { 0, side * 150, 0 }, ease = ease.settle, loop = i == 1 and "loop/rope" or nil }
end

local mast = berth:move(0.035, 0, 0)
node "shiper2":place(mast):dress(greece.sail({ 0.008, 0.11, 0 }, { 0.16, 0.12, 0 }, { 0.008, 0.345, 0 }, { WHITE, BLUE, WHITE, BLUE, WHITE }))
  :animate { turn = { 0, 24, 0 }, time = 2.2, ease = ease.wobble }
node "shipDropper":place(berth:move(-0.13, 0.04, -0.066)):dress {
  torus(0.014, 0.005, 12, 5):turn(90, 0, 0):paint(WHITE), box(0.008, 0.012, 0.012, 0):move(0, 0.014, 0):rosette(4):paint(BLUE) }
  :animate { move = { 0, -0.036, -0.012 }, turn = { 70, 0, 0 }, time = 2.2, ease = ease.thereAndBack, sound = "mech/splash" }
touch("clickShiperRo", berth:move(0.07, 0.28, 0), { 0.15, 0.16, 0.06 })

local post = at(0.075, 0, -0.565)
trim { group { cylinder(0.042, 0.04, 12):move(0, -0.012, 0):paint(greece.STONE), greece.foam(circle(0.04, 8), 0.008),
                    torus(0.028, 0.004, 12, 4):move(0, 0.03, 0):paint(ROPE) }:at(post),
            tube(smoothed({ post:point(-0.02, 0.032, 0.02), { 0.03, 0.045, -0.51 }, { 0.01, 0.062, -0.495 }, { -0.005, 0.09, -0.458 } }, 2), 0.002, 4):paint(ROPE) }
node "hintRotos":place(post:move(0, 0.032, 0)):dress(site.capstan(0.028, 0.042)):collide(0.006)
  :animate { turn = { 0, -720, 0 }, loop = "loop/gears" }
view("cat2Zoom", "camCat2", { at = berth:move(-0.005, 0.11, -0.05), size = { 0.27, 0.28 }, pitch = 14,
                              areaAt = berth:move(0, 0.1, -0.04), area = { 0.36, 0.2, 0.26 } })
