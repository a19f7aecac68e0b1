-- The platform between the station and the line: its boards and canopy, the bench with its cat, the notice
-- board with the drums' code, the shovel, the backpack with the star, and the swinging sign with the clock.
local plan = require "plan"
local west = require "kit.themes.west"
local TOP, TIMBER = plan.PLATFORM_TOP, west.TIMBER

-- The boards, their edge over the line, and the canopy on posts with its lanterns.
do
  scenery { planks(1.2, 0.32, west.WEATHERED):move(0, TOP, -0.17),
            block(1.2, TOP - 0.01, 0.32, 0.002):move(0, 0, -0.17):paint(darker(west.PLANK, 0.2)),
            block(1.22, 0.012, 0.02, 0.002):move(0, TOP - 0.012, -0.335):paint(TIMBER) }
  for i = 1, 4 do
    local x = -0.45 + (i - 1) * 0.3
    scenery(block(0.014, 0.3, 0.014, 0.002):paint(TIMBER):at(at(x, TOP, -0.3)))
  end
  scenery(block(1.0, 0.012, 0.012, 0.002):move(0, TOP + 0.3, -0.3):paint(TIMBER))
  for i, lamp in ipairs(nodes "lanternList") do
    local x = ({ -0.45, 0.15, 0.45 })[i]
    lamp:place(at(x, TOP + 0.24, -0.31)):dress(west.lantern()):animate { time = 4, pose = function(t) return ORIGIN:turn(6 * sin(360 * t), 0, 0) end }
  end
end

-- The bench, where the first cat dozes in the sun.
do
  local seat = at(-0.32, TOP, -0.17)
  scenery { block(0.2, 0.012, 0.06, 0.003):paint(west.PLANK):at(seat:move(0, 0.045, 0)),
            block(0.2, 0.05, 0.008, 0.002):paint(west.PLANK):at(seat:move(0, 0.065, 0.028)),
            block(0.012, 0.045, 0.05, 0.002):row(2, 0.17, 0, 0):paint(west.IRON):at(seat) }
  cat("alien_1", { at = seat:move(0.03, 0.057, 0), coat = "ginger" })
  view("benchZoom", "camBench", { at = seat:move(0, 0.06, 0), size = { 0.24, 0.18 }, pitch = 48, area = { 0.22, 0.14, 0.1 } })
end

-- The notice board beside the bench: the four signs of the tender's drums, in the order of the drums.
local DRUM_SIGNS = { "star", "moon", "sun", "cross" }
do
  local boardAt = at(-0.56, TOP, -0.13, 90)
  scenery(west.noticeBoard(0.3):at(boardAt))
  local face = boardAt:move(0, 0.24, -0.014)
  scenery { plate(0.15, 0.06, 0.003, 0.004):paint(0xE9D9BA):at(face),
            lineUp(each(DRUM_SIGNS, function(sign) return symbol(sign, 0.024):paint(RECESS) end), 0.034):move(0, 0, -0.004):at(face),
            painted({ vec(-0.06, -0.022), vec(0.06, -0.022) }, 0.003, 0.004):paint(RECESS):at(face) }
  view("numbersZoom", "camNumbers", { at = face, size = { 0.18, 0.1 }, pitch = 32, area = { 0.16, 0.1, 0.06 } })
  -- The shovel leans on its post.
  local shovel = group { rod({ 0, 0, 0 }, { 0, 0.16, 0 }, 0.004, 6):paint(0x8A6A48),
                         box(0.03, 0.04, 0.004, 0.001):move(0, -0.018, 0):paint(metal(0x8E949C)),
                         box(0.022, 0.006, 0.006, 0.001):move(0, 0.16, 0):paint(0x8A6A48) }
  item("shovelPickup", "itemShovel", { at = boardAt:move(0.06, 0.04, -0.02):turn(0, 0, -12), shape = shovel, icon = { 0, 0, 30 }, margin = 0.01 })
  view("shovelZoom", "camShovel", { at = boardAt:move(0.06, 0.1, -0.02), size = { 0.12, 0.2 }, pitch = 34, area = { 0.08, 0.2, 0.08 } })
end

-- The backpack: two buckles, then the bag itself lifts and turns aside from the star under it.
do
  local spot = at(0.42, TOP, -0.2, -90)
  item("starPickup", "itemStar", { at = spot:move(0, 0.002, 0), shape = extrude(starOutline(0.02, 0.009, 5), 0.005, 0.001):turn(90, 0, 0):paint(metal(0xE9B43C)),
                                   icon = { -90, 0, 0 } })
  local bag = group { box(0.09, 0.08, 0.05, 0.012):move(0, 0.04, 0):paint(0x8A6A48),
                      box(0.07, 0.03, 0.012, 0.004):move(0, 0.03, -0.03):paint(0x7A5A3A) }
  node("riserBag"):place(spot):dress(bag):collide(0.004):animate { samples = 16, pose = function(t)
    local lift = math.min(t / 0.1, 1)
    local turn = math.max(t - 0.1, 0) / 0.9
    return ORIGIN:move(0.1 * turn, 0.02 * lift - 0.02 * turn, 0):turn(0, 150 * turn, 0)
  end }
  node("kliko3"):place(spot:move(0, 0.04, 0)):collide({ 0.11, 0.1, 0.07 })
  for i, part in ipairs(nodes "backpackParts_List") do
    part:place(spot:move(-0.03 + 0.015 * (i - 1), 0.081, 0.0)):dress(box(0.008, 0.004, 0.05, 0.001):paint(0x5A3E2A))
  end
  node("colt"):place(spot:move(-0.1, 0.002, 0.02)):dress(group { box(0.04, 0.008, 0.01, 0.002):paint(west.IRON),
                                                                 box(0.01, 0.022, 0.01, 0.002):move(0.018, -0.004, 0):turn(0, 0, -20):paint(0x6A4A30) }:move(0, 0.005, 0))
  -- The buckles on the flap, which tip up when tapped.
  for i, opener in ipairs(nodes "backpackOpener_List") do
    local buckle = spot:move(-0.022 + 0.044 * (i - 1), 0.06, -0.037)
    opener:place(buckle):dress(group { box(0.016, 0.03, 0.004, 0.001):move(0, -0.015, 0):paint(ACCENT), box(0.01, 0.01, 0.003, 0):move(0, -0.028, -0.003):paint(ACCENT_MARK) })
      :animate { turn = { 100, 0, 0 }, time = 0.4, ease = ease.smooth, sound = "mech/latch" }
    node("kliko" .. i):place(buckle:move(0, -0.015, -0.004)):collide({ 0.03, 0.04, 0.02 })
  end
  view("backpackZoom", "camBackpack", { at = spot:move(0.03, 0.05, 0), size = { 0.22, 0.14 }, pitch = 35, area = { 0.2, 0.14, 0.12 } })
end

-- The station's sign swings under the canopy: a pocket watch at six o'clock.
do
  local hook = at(0.0, TOP + 0.29, -0.3)
  node("hintWiggle"):place(hook):dress(group {
    rod({ -0.03, 0, 0 }, { -0.03, -0.03, 0 }, 0.002, 4), rod({ 0.03, 0, 0 }, { 0.03, -0.03, 0 }, 0.002, 4),
    plate(0.1, 0.06, 0.006, 0.004):move(0, -0.06, 0):paint(west.WEATHERED),
    plan.clockFace(0.022, true):move(0, -0.06, -0.007) }:paint(west.IRON))
    :animate { time = 4, pose = function(t) return ORIGIN:turn(8 * sin(360 * t), 0, 0) end }
  view("clockHint2Zoom", "camClockHint2", { at = hook:move(0, -0.06, 0), size = { 0.14, 0.1 }, pitch = 24, area = { 0.12, 0.08, 0.04 } })
end
