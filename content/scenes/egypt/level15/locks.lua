-- Two doors with a hole for a key, and the chest that holds the square one.
local egypt = require "kit.themes.egypt"
local plan = require "plan"
local PALE, TURQUOISE, LAPIS, GOLD = egypt.PALE, egypt.TURQUOISE, egypt.LAPIS, egypt.GOLD

local function key(sign, size)
  return symbol(sign, size, 0.009):move(0, 0, 0.0045):paint(GOLD) + sphere(0.007, 8):scale(1, 1, 1.1):paint(gloss(TURQUOISE))
end

local KEYS = { square = key("square", 0.058), cross = key("cross", 0.056) }

-- The door sinks when its key has gone in.
local function lockedNiche(options)
  local sill, width, height = options.sill, 0.11, 0.135
  egypt.doorway(options.house, sill, width, height, 0.125)
  local face = sill:move(0, height / 2, 0.02)
  door(options.door, { at = face, move = { 0, -height - 0.002, 0 }, shape = {
    box(width, height, 0.008, 0):move(0, 0, 0.004):paint(LAPIS), disc(0.043, 0.002, 24):paint(PALE),
    symbol(options.sign, 0.06):move(0, 0, -0.002):paint(RECESS),
    symbol("diamond", 0.014):row(2, 0.08, 0, 0):row(2, 0, 0.104, 0):paint(GOLD) } })
  node(options.placed):place(face:move(0, 0, -0.045)):dress(KEYS[options.sign])
    :animate { move = { 0, 0, 0.039 }, time = 0.7, ease = ease.smooth, sound = "mech/latch" }
  touch(options.place, face:move(0, -0.01, 0), { 0.1, 0.1, 0.016 })

  scenery { cushion(0.08, options.cushion):at(sill:move(0, 0, 0.07)), egypt.frieze(width, 0.014):at(sill:move(0, 0.09, 0.125)) }
  cat(options.cat, { at = sill:move(0, 0.012, 0.07), coat = options.coat })
  view(options.area, options.camera, { at = sill:move(0, height / 2, 0), size = { 0.22, 0.24 }, pitch = 8, area = { 0.16, 0.18, 0.07 } })
end

lockedNiche { house = plan.shrine, sill = plan.shrine.south:move(0, 0.033, 0), sign = "square", cushion = TURQUOISE,
              door = "cat4Door", placed = "placedCater", place = "placeCaterHere", cat = "alien_4", coat = "black",
              area = "cat5Zoom", camera = "camCat5" }
lockedNiche { house = plan.customs, sill = plan.customs.north:move(0, 0.05, 0), sign = "cross", cushion = LAPIS,
              door = "crossDoor", placed = "crossPlaced", place = "placeCrossHere", cat = "alien_5", coat = "white",
              area = "cat7Zoom", camera = "camCat7" }
scenery { stairs(0.16, 0.05, 0.06, 3):paint(PALE):at(plan.customs.north:move(0, 0, -0.064)),
          egypt.wingedSun(0.19):at(plan.customs.north:move(0, 0.25, 0)) }

-- On the roof of the customs house stands a chest, whose lid is pulled aside along two rails.
do
  local foot = at(plan.customs.at:point(0.075, 0.35, -0.06), -62)
  local width, height, depth, travel = 0.1, 0.05, 0.09, 0.085
  local body = block(width, height, depth):paint(WOOD):cut(block(width - 0.016, 0.1, depth - 0.016, 0):move(0, 0.024, 0):paint(LAPIS))
  local rails = block(width + travel, 0.006, 0.008):row(2, 0, 0, depth - 0.008):move(-travel / 2, height - 0.005, 0)
    + block(0.008, height - 0.004, 0.008):row(2, 0, 0, depth - 0.008):move(0.004 - width / 2 - travel, 0, 0)
  local chest = foot:move(0.04, 0, 0)
  scenery(rug(0.22, 0.13, TURQUOISE, PALE):at(foot))
  scenery(group { body, rails:paint(GOLD), symbol("square", 0.03):move(0, 0.023, -depth / 2):paint(GOLD) }:at(chest))

  local top = chest:move(0, height + 0.001, 0):turn(90, 0, 0)
  local grip = tube({ { 0, -0.024, -0.008 }, { 0, -0.022, -0.026 }, { 0, 0.022, -0.026 }, { 0, 0.024, -0.008 } }, 0.0065, 8)
  node "leverPickup":place(top):dress(grip:move(-0.028, 0, 0):paint(ACCENT)):collide({ width, depth, 0.03 }, { 0, 0, -0.015 })
    :animate { move = { -travel, 0, 0 }, time = 0.8, loop = "loop/slideWood", sound = "mech/latch" }
  node "leverDoorieBig":place(top):dress { plate(width, depth, 0.01):paint(ACCENT),
                                           symbol("chevron", 0.03):turn(0, 0, 90):row(2, 0.022, 0, 0):move(0.014, 0, -0.01):paint(ACCENT_MARK) }
  item("pickupItem1", "itemCater", { at = top:move(0, 0, 0.016), shape = KEYS.square })
  view("cat4Zoom", "camCat4", { at = foot:move(0, height, 0), size = { 0.25, 0.2 }, pitch = 48, area = { 0.2, 0.13, 0.12 } })
end

return KEYS
