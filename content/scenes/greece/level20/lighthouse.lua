-- The tower up to its gallery. A pump lowers the shutter of a model lighthouse, whose bands must be sorted.
local greece, site = require "kit.themes.greece", require "site"
local WHITE, BLUE, GOLD, NAVY = greece.WHITE, greece.BLUE, greece.GOLD, site.NAVY
local keep, axis = site.keep, site.axis

do
  local width, height, step = 0.13, 0.27, 0.036
  local opening = keep.south:move(0.045, 0.195, 0)
  keep:carve(hollow(rectangle(width, height), 0.03, NAVY):at(opening))
  trim(border(rectangle(width, height), 0.011, 0.008):paint(BLUE):at(opening))

  local model = opening:move(0, -0.026, 0.03)
  trim(site.towerSign(0.078, step):at(model))
  for i, piece in ipairs(nodes "faros_List") do
    piece:place(model:move(0, (3 - i) * step, 0))
      :dress { plate(0.078, step - 0.002, 0.01):paint(ACCENT), site.band(i, 0.066, step - 0.011):move(0, 0, -0.01) }
      :collide():sound("Play", "mech/tile")
  end
  node "pumpDoor":place(opening:move(0, 0, 0.012)):dress {
    greece.shutter(width, height, greece.AZURE), disc(0.034, 0.007, 20):paint(NAVY), symbol("boat", 0.044):move(0, 0, -0.007):paint(GOLD) }
    :animate { move = { 0, -height - 0.002, 0 }, time = 2.4, loop = "loop/slideStone" }

  local foot = keep.south:move(-0.09, 0.07, -0.022)
  trim(group {
    cylinder(0.019, 0.11, 12):paint(gloss(BLUE)), cylinder(0.022, 0.01, 12):row(2, 0, 0.1, 0):move(0, 0.05, 0):paint(GOLD),
    block(0.052, 0.01, 0.046):move(0, -0.01, 0):paint(greece.STONE),
    tube(smoothed({ { 0, 0.03, 0 }, { 0.035, 0.03, 0 }, { 0.055, 0.03, 0.006 }, { 0.06, 0.03, 0.024 } }, 2), 0.006):paint(GOLD),
    symbol("chevron", 0.026):row(2, 0, 0.02, 0):move(0, 0.235, 0.022):paint(BLUE) }:at(foot))
  local grip = foot:move(0, 0.128, 0)
  node "pumpa":place(grip):dress { rod({ 0, -0.1, 0 }, vec(), 0.005):paint(metal(0xD9D4CC)),
                                   (rod({ -0.028, 0, 0 }, { 0.028, 0, 0 }, 0.009, 8) + sphere(0.0125, 8):row(2, 0.06, 0, 0)):paint(ACCENT) }
    :animate { move = { 0, 0.07, 0 }, loop = "loop/slideMetal" }
  touch("pumpClick", grip, { 0.09, 0.06, 0.03 })
  view("cat13Zoom", "camCat13", { at = keep.south:move(0, 0.195, 0), size = { 0.29, 0.34 }, pitch = 12, area = { 0.3, 0.32, 0.1 } })
end

local shaftHollows
do
  local sill = axis(0.735):move(0, 0, -0.192)
  local room = hollow(archway(0.1, 0.135), 0.12, greece.SHADE):at(sill)
  shaftHollows = room
  scenery {
    (block(0.14, 0.215, 0.08):move(0, -0.055, 0.04):paint(WHITE):at(sill)):cut(room),
    group { greece.portal(0.1, 0.135, BLUE), box(0.15, 0.012, 0.04):move(0, -0.0055, 0):paint(greece.STONE),
            greece.tiledRoof(0.14, 0.035, 0.07):move(0, 0.16, 0.035), cushion(0.075, greece.PINK):move(0, 0, 0.07) }:at(sill) }
  door("openSmall", { at = sill:move(0, 0, 0.026), move = { 0, -0.138, 0 }, time = 1.6, sound = "mech/doorWood", shape = {
    extrude(archway(0.104, 0.137), 0.005):paint(NAVY),
    (site.towerSign(0.034, 0.013) + decal(rectangle(0.03, 0.0065)):row(5, 0, 0.013, 0):paint(WHITE)):move(0, 0.052, -0.005) } })
  cat("alien_6", { at = sill:move(0, 0.012, 0.068), coat = "ginger" })
  view("cat15Zoom", "camCat15", { at = sill:move(0, 0.07, 0), size = { 0.19, 0.22 }, pitch = 6, area = { 0.15, 0.17, 0.08 } })
end

-- The striped shaft, the keep and the podium.
local STRIPES = 5
local function radiusAt(y) return lerp(0.176, 0.15, (y - site.LEDGE) / (site.GALLERY - site.LEDGE)) end
for i = 1, STRIPES do
  local low, high = lerp(site.LEDGE, site.GALLERY, (i - 1) / STRIPES), lerp(site.LEDGE, site.GALLERY, i / STRIPES)
  local stripe = lathe({ { radiusAt(low), low }, { radiusAt(high), high } }, 24):paint(i % 2 == 0 and BLUE or WHITE):at(axis(0))
  scenery(i <= 2 and stripe:cut(shaftHollows) or stripe)
end
for _, yaw in ipairs { 90, 180, 270 } do
  trim((extrude(archway(0.036, 0.062, 6), 0.012):paint(site.LAMP) + arch(0.036, 0.062, 0.008, 0.03):paint(WHITE))
    :at(axis(0.812, yaw):move(0, 0, -0.16)))
end

scenery {
  greece.house(merged(keep, { roof = "none" })),
  (block(0.43, 0.208, 0.43, 0):paint(darker(greece.STONE, 0.08)) + block(0.442, 0.012, 0.442):move(0, 0.208, 0):paint(greece.MARBLE)):at(axis(site.QUAY)),
  block(0.39, 0.02, 0.39):paint(greece.MARBLE):at(axis(0.66)),
  greece.steps(0.06, 0.22, 0.22):at(at(0, site.QUAY, -0.205, 90)),
}
trim {
  greece.meander(0.33, 0.026):move(0, 0.644, -0.175):radial(4):at(axis(0)),
  masonry(0.43, 0.2, 26, greece.STONE):at(axis(0.16):move(0, 0, -0.215)),
  greece.door(0.07, 0.115):at(axis(site.QUAY):move(-0.1, 0, -0.219)),
  greece.flowerPot(0.045, WHITE, BLUE):at(axis(site.LEDGE, -135):move(0, 0, -0.22)),
  greece.wallLantern(0.04):at(axis(0.2):move(-0.02, 0, -0.216)),
  greece.bougainvillea({ { -0.2, 0.08, -0.19 }, { -0.205, 0.2, -0.185 }, { -0.19, 0.29, -0.175 }, { -0.08, 0.28, -0.18 } }, 0.02),
  each({ keep.west, keep.north, keep.east }, function(wall) return greece.window(0.04, 0.06):at(wall:move(0, 0.29, 0)) end),
}
touch("wasoBlok_1", axis(0.6), { 0.22, 1.2, 0.16 })
