-- Two statues hold a globe each, with one hand of a clock in it. The clock tower shows where they must point.
local greece, site = require "kit.themes.greece", require "site"
local WHITE, BLUE, GOLD, NAVY, MARBLE = greece.WHITE, greece.BLUE, greece.GOLD, site.NAVY, greece.MARBLE

local HANDS = {
  { sign = "sun", detent = 5, paint = gloss(0xF2B233), foot = at(-0.285, 0, -0.585, 14) },
  { sign = "moon", detent = 2, paint = gloss(BLUE), foot = at(0.285, 0, -0.585, -14) },
}

-- Its gold rim stands out from a wall; inside a globe, whose own rim frames it, it is painted flat.
local function clockFace(radius, inGlobe)
  local marks = decal(rectangle(radius * 0.08, radius * 0.16), 0.0036):move(0, radius * 0.87, 0):rosette(8)
  local rim = inGlobe and decal(circle(radius * 1.1, 24), 0.002) or disc(radius * 1.1, 0.002, 24)
  return group { rim:paint(GOLD), decal(circle(radius, 24), 0.0028):paint(WHITE), marks:paint(NAVY) }
end

local function hand(sign, length, paint, ink)
  local arm = extrude(symmetric { { 0, length }, { -length * 0.13, length * 0.72 }, { -length * 0.07, -length * 0.16 } }, 0.003)
  local badge = disc(length * 0.28, 0.005, 14):move(0, length * 0.54, 0)
  return (arm + badge + disc(length * 0.14, 0.006, 10)):paint(paint) + symbol(sign, length * 0.44):move(0, length * 0.54, -0.005):paint(ink)
end

for i, statue in ipairs(HANDS) do
  local foot, radius = statue.foot, 0.074
  local globe = foot:move(0, 0.441, 0)
  local arms = tube(smoothed({ { 0.022, 0.145, 0 }, { 0.046, 0.175, 0 }, { 0.036, 0.215, 0 }, { 0.022, 0.228, 0 } }, 2), 0.0075):mirrored()
  trim { group {
    cylinder(0.082, site.QUAY + 0.022, 16):move(0, -0.02, 0):paint(greece.STONE), greece.foam(circle(0.08, 10), 0.01),
    cylinder(0.062, 0.01, 16):move(0, site.QUAY, 0):paint(MARBLE), cylinder(0.05, 0.022, 16):move(0, 0.12, 0):paint(MARBLE),
    (site.figure(statue.paint) + arms:paint(MARBLE) + cone(0.012, 0.014, 10, 0.03):move(0, 0.218, 0):paint(GOLD)):move(0, 0.14, 0) }:at(foot),
    (dome(radius - 0.003, 16):turn(90, 0, 0):paint(statue.paint) + clockFace(0.064, true):move(0, 0, -0.001)):at(globe) }

  node("opener" .. i .. "Rotors"):place(foot:move(0, 0.07, 0)):dress(site.capstan(0.05, 0.05)):collide(0.008)
    :animate { turn = { 0, -480, 0 }, time = 1.6, loop = "loop/gears" }
  local emblem = symbol(statue.sign, 0.056, 0.014):move(0, 0, 0.01 - radius):paint(WHITE)
  door("opener" .. i, { at = globe, shape = dome(radius, 16):turn(-90, 0, 0):paint(statue.paint) + emblem, turn = { 0, -180, 0 },
                        sound = "mech/chime" })
  node("arrow" .. i):place(globe:move(0, 0, -0.005)):dress(hand(statue.sign, 0.056, ACCENT, ACCENT_MARK)):collide { 0.125, 0.125, 0.012 }
    :animate { turn = { 0, 0, 360 }, time = 2, loop = "loop/turn" }:sound("Hotspot", "mech/detent")
  view("cat" .. 21 + i .. "Zoom", "camCat" .. 21 + i, { at = foot:move(0, 0.29, 0), size = { 0.2, 0.45 }, pitch = 6, yaw = i == 1 and 8 or -8,
                                                        area = { 0.16, 0.48, 0.16 } })
end

local tower = building { at = at(0.35, site.QUAY, 0.39, -135), size = { 0.17, 0.62, 0.17 }, roof = "none", paint = greece.ROSE, skirting = WHITE }

local clock = tower.south:move(0, 0.52, 0)
-- A mural in the likeness of the statues, each with its hand set.
local bearer = group { decal(trapezium(0.03, 0.014, 0.052)), decal(circle(0.008, 10)):move(0, 0.061, 0),
                       painted({ { 0.006, 0.047 }, { 0.019, 0.06 }, { 0.013, 0.08 } }, 0.005):mirrored() }:paint(WHITE)
trim { extrude(rectangle(0.164, 0.176, 0.01), 0.002):paint(NAVY):at(clock), each(HANDS, function(statue, i)
  local face = clockFace(0.036) + hand(statue.sign, 0.034, statue.paint, i == 1 and NAVY or WHITE):turn(0, 0, 45 * statue.detent):move(0, 0, -0.003)
  return (face + bearer:move(0, -0.117, 0)):at(clock:move((i - 1.5) * 0.081, 0.04, -0.002))
end) }
view("cat24Zoom", "camCat24", { at = clock, size = { 0.19, 0.2 }, pitch = 4, area = { 0.17, 0.18, 0.06 } })

-- The cat is on the statues' side of the town, because the camera flies to it from either in a straight line.
local sill = site.works.west:move(0, 0.272, 0)
site.works:carve(hollow(archway(0.1, 0.14), 0.098, greece.SHADE):at(sill))
scenery(group { greece.portal(0.1, 0.14, BLUE), box(0.15, 0.012, 0.04):move(0, -0.0055, 0):paint(WHITE),
                cushion(0.075, BLUE):move(0, 0, 0.055) }:at(sill))
door("openWindow", { at = sill:move(0, 0, 0.014), move = { 0, -0.143, 0 }, time = 2, sound = "mech/doorWood", shape = {
  extrude(archway(0.104, 0.142), 0.005):paint(NAVY), lineUp(symbols({ "sun", "moon" }, 0.036, GOLD), 0.044):move(0, 0.07, -0.005) } })
cat("alien_9", { at = sill:move(0, 0.012, 0.053), coat = "grey" })
view("cat25Zoom", "camCat25", { at = sill:move(0, 0.07, 0), size = { 0.19, 0.22 }, pitch = 6, yaw = -14, area = { 0.16, 0.16, 0.06 } })

-- Shutters to rattle.
do
  local window = tower.south:move(0, 0.29, 0)
  trim(group { decal(rectangle(0.07, 0.085)):paint(site.LAMP), border(rectangle(0.07, 0.085), 0.008, 0.006):paint(WHITE),
                  symbol("cat", 0.045):move(0, -0.022, -0.001):paint(NAVY) }:at(window))
  greece.swingingShutters("dorkiList", window:move(0, 0, -0.007), 0.072, 0.085)
  touch("doorerClick", window, { 0.13, 0.125, 0.03 })
end

-- The belfry, whose bell rings at a tap.
local belfry = tower.at:move(0, 0.62, 0)
local arcade = prism(archway(0.085, 0.105, 6), 0.3):move(0, 0.018, 0)
scenery {
  greece.house(tower),
  group { block(0.19, 0.014, 0.19):paint(WHITE), block(0.14, 0.14, 0.14):paint(WHITE):cut(arcade):cut(arcade:turn(0, 90, 0)),
          block(0.16, 0.012, 0.16):move(0, 0.138, 0):paint(WHITE), greece.dome(0.066, 0.016):move(0, 0.15, 0) }:at(belfry),
}
trim { greece.door(0.07, 0.12):at(tower.south),
            each({ tower.west, tower.east }, function(wall) return greece.window(0.032, 0.055):at(wall:move(0, 0.5, 0)) end) }
node "inter1":place(belfry:move(0, 0.122, 0)):dress(greece.bell(0.07)):animate { turn = { 0, 0, 26 }, time = 2, ease = ease.wobble, sound = "mech/bell" }
touch("interClick1", belfry:move(0, 0.08, 0), { 0.145, 0.13, 0.145 })
