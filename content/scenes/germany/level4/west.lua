-- The west side: the turning gate with its two pulleys, the water house with its valve, and the lone window.
local germany, tavern = require "kit.themes.germany", require "tavern"
local OAK, STONE, IRON = germany.OAK, germany.STONE, germany.IRON
local wing = tavern.wing

-- The gate: a panel between two posts. Pull the pulleys until each block stands in its marked place, and the panel
-- turns round to show the lever on its back.
do
  local gate = at(-0.68, 0, 0.06, 90)
  scenery(group { block(0.022, 0.34, 0.022, 0.003):row(2, 0.25, 0, 0), beam({ -0.14, 0.33, 0 }, { 0.14, 0.33, 0 }, 0.02),
                  germany.roof(0.06, 0.03, 0.31):turn(0, 90, 0):move(0, 0.34, 0):paint(germany.TILE) }:paint(OAK):at(gate))
  local centre = gate:move(0, 0.17, 0)
  local panel = node "rotatorBig":place(centre):dress {
    box(0.2, 0.22, 0.016, 0.004):paint(lighter(OAK, 0.18)),
    border(rectangle(0.2, 0.22), 0.008, 0.011):move(0, 0, -0.001):paint(OAK), border(rectangle(0.2, 0.22), 0.008, 0.011):turn(0, 180, 0):move(0, 0, 0.001):paint(OAK),
    cylinder(0.006, 0.05, 6, 0):move(0, 0.11, 0):paint(IRON), cylinder(0.006, 0.05, 6, 0):move(0, -0.16, 0):paint(IRON),
  }
  panel:animate { turn = { 0, 180, 0 }, time = 1.8, ease = ease.smooth, sound = "mech/creak", loop = "loop/gears" }
  local face = centre:move(0, 0, -0.008)
  local BLOCK_TRAVEL = 0.085
  for i, goal in ipairs { { 0.86, 1 }, { 0.4, 0.6 } } do
    local x = (i - 1.5) * 0.09
    local track = face:move(x, -0.005, 0)
    local band = plate(0.036, (goal[2] - goal[1]) * BLOCK_TRAVEL + 0.03, 0.0015, 0.003):paint(BRASS)
    fix(group { grooves({ { { 0, 0 }, { 0, BLOCK_TRAVEL } } }, 0.022, OAK), band:move(0, (goal[1] + goal[2]) / 2 * BLOCK_TRAVEL, 0),
                symbol(i == 1 and "sun" or "moon", 0.016):paint(OAK):move(0.028 * (i == 1 and -1 or 1), (goal[1] + goal[2]) / 2 * BLOCK_TRAVEL, -0.002) }:at(track), "rotatorBig")
    node("staticSLider_" .. i):place(track:move(0, 0, -0.004)):dress(block(0.026, 0.026, 0.012, 0.003):move(0, -0.013, -0.006):paint(lighter(germany.STONE, 0.2))
      + symbol(i == 1 and "sun" or "moon", 0.018):move(0, 0, -0.0125):paint(OAK)):animate { move = { 0, BLOCK_TRAVEL, 0 }, time = 0.6, loop = "loop/rope" }
    local pull = face:move(x, -0.04, 0)
    fix(group { disc(0.012, 0.004, 12):paint(IRON):move(0, 0.02, 0), rod({ 0, 0.02, -0.003 }, { 0, -0.005, -0.003 }, 0.0012, 4):paint(ROPE) }:at(pull), "rotatorBig")
    slider("pulleySlider_" .. i, { at = pull, travel = { 0, -0.06 }, radius = 0.012, on = "rotatorBig", loop = "loop/rope" })
  end
  local back = centre:turn(0, 180, 0):move(0, 0, -0.008)
  fix(group { decal(rectangle(0.07, 0.11, 0.006), 0.0008):paint(germany.PLASTER), box(0.03, 0.008, 0.008, 0.002):move(0, -0.045, -0.004):paint(IRON) }:at(back), "rotatorBig")
  item("leverPickupItem", "itemLever", { at = back:move(0, -0.045, -0.004), shape = tavern.LEVER:scale(1.3), icon = { 0, 0, -30 } })
  view("keyBlockZoom", "camKeyBlocks", { at = face, size = { 0.22, 0.24 }, pitch = 6, area = { 0.22, 0.24, 0.06 } })
end

-- The water house. Turn the valve clockwise, a little more than twice round, and its gate rises on a plank afloat.
do
  local front = wing.south:move(0, 0, -0.16)
  local width, height, depth = 0.28, 0.155, 0.15
  local GATE = -0.035
  local opening = box(0.15, 0.12, 0.13, 0):move(GATE, 0.08, 0.06):paint(germany.SHADE)
  scenery(group {
    block(width, height, depth, 0.003):move(0, 0, depth / 2):paint(function(p) return mix(darker(STONE, 0.1), STONE, p.y / height) end):cut(opening),
    germany.roof(depth + 0.02, 0.03, width + 0.02):turn(0, 90, 0):move(0, height, depth / 2),
    box(0.15, 0.004, 0.13, 0):move(GATE, 0.035, 0.06):paint(finish(germany.RIVER, WATER)),
    border(rectangle(0.15, 0.12), 0.008, 0.008):move(GATE, 0.08, 0):paint(OAK),
  }:at(front))
  local plank = node "plankFloat":place(front:move(GATE, 0.038, 0.06)):dress(box(0.12, 0.008, 0.045, 0.002):paint(lighter(OAK, 0.15)))
  plank:animate { time = 2, samples = 24, pose = function(t) return ORIGIN:move(0, 0.004 * sin(360 * t), 0):turn(0, 0, 2.5 * sin(360 * t)) end }
  cat("alien_1", { at = front:move(GATE, 0.042, 0.062), coat = "ginger" })
  door("doorWater", { at = front:move(GATE, 0.02, -0.004), move = { 0, -0.125, 0 }, time = 1, ease = ease.linear, sound = "mech/slide", loop = "loop/water",
                      shape = plate(0.16, 0.122, 0.006, 0.003):move(0, 0.061, 0):paint(OAK) + decal(rectangle(0.004, 0.11), 0.0075):row(4, 0.038, 0, 0):move(0, 0.061, 0):paint(darker(OAK, 0.3)) })

  local pipe = front:move(0.09, 0, -0.012)
  scenery(group { cylinder(0.009, 0.085, 8):paint(IRON), rod({ 0, 0.02, 0 }, { 0, 0.02, 0.02 }, 0.006, 6):paint(IRON) }:at(pipe))
  local wheel = group {
    torus(0.028, 0.004, 16, 5):turn(90, 0, 0):paint(ACCENT), rod({ -0.028, 0, 0 }, { 0.028, 0, 0 }, 0.003, 5):paint(ACCENT), rod({ 0, -0.028, 0 }, { 0, 0.028, 0 }, 0.003, 5):paint(ACCENT),
    cylinder(0.007, 0.008, 8):turn(-90, 0, 0):paint(ACCENT_MARK),
  }
  dial("valve", { at = pipe:move(0, 0.085, -0.012), speed = -1, radius = 0.03, shape = wheel:move(0, 0, -0.007) })
  scenery(turnArrow(0.047, 120, -60, 0.0055):paint(BRASS):at(front:move(0.09, 0.085, 0)))
  view("catOutZoom", "camCatOut", { at = front:move(0.02, 0.09, 0), size = { 0.3, 0.22 }, pitch = 10, area = { 0.3, 0.2, 0.08 } })
end

-- The lone window of the wing. Slide it aside.
do
  local foot = wing.south:move(0.03, 0.195, 0)
  local width, height = 0.09, 0.13
  germany.niche(wing, foot, width, height, 0.08, true)
  scenery(group { germany.windowBox(width + 0.02):move(0, -0.004, -0.012), box(0.012, 0.004, 0.008, 0):move(-0.1, height + 0.005, -0.006):row(2, 0.12, 0, 0):paint(IRON),
                  box(0.22, 0.005, 0.006, 0):move(-0.05, height + 0.01, -0.006):paint(IRON) }:at(foot))
  local sash = group { border(rectangle(width - 0.008, height - 0.008), 0.006, 0.007):paint(ACCENT), decal(rectangle(width - 0.008, height - 0.008), 0.002):paint(germany.PANE),
                       decal(rectangle(0.003, height - 0.008), 0.0028):paint(ACCENT), decal(rectangle(width - 0.008, 0.003), 0.0028):paint(ACCENT),
                       symbol("arrow", 0.03):turn(0, 0, 90):move(0, 0, -0.0075):paint(ACCENT_MARK) }
  node "window":place(foot:move(0, height / 2, -0.01)):dress(sash):collide(0.004)
    :animate { move = { -0.102, 0, 0 }, time = 0.6, loop = "loop/slideWood" }
  cat("alien_9", { at = foot:move(0, 0.006, 0.04), coat = "white" })
  view("loneWindowZoom", "camLoneWindow", { at = foot:move(-0.045, height / 2, 0), size = { 0.24, 0.2 }, pitch = 2, area = { 0.15, 0.18, 0.05 },
                                            areaAt = foot:move(0, height / 2, -0.01) })
end
