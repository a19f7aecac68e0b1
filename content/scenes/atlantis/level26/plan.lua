-- What the parts of the sunken city share: the script, the frame that turns the plan toward the first view,
-- the places of the great hall, the tower and the submarine's dock, and the signs that the dials wear.
local atlantis = require "kit.themes.atlantis"

local plan = {
  script = level { id = 26, theme = atlantis, yaw = 195, finestEdge = 0.4 },
}

-- The plan is drawn with its front toward -z; this frame turns it to face the orbit's first view, with the
-- drowned city behind it.
local FACING = at(0, 0, 0, 195)
function plan.P(x, y, z, yaw) return FACING * at(x, y, z, yaw or 0) end

-- The great hall in the middle, its bronze door to the front; the tower behind it; the submarine's dock on
-- the right.
plan.HALL = plan.P(-0.02, 0, -0.07)
plan.HALL_W, plan.HALL_H, plan.HALL_D = 0.3, 0.2, 0.24
plan.TOWER = plan.P(0.02, 0, 0.25)
plan.TOWER_H, plan.TOWER_R = 0.82, 0.09
plan.DOCK = plan.P(0.43, 0, 0.02)
plan.DOCK_W, plan.DOCK_H, plan.DOCK_D = 0.34, 0.13, 0.22

-- A frame on a face of the hall, `x` along it from its middle and `y` up, facing out.
function plan.onHall(side, x, y) return onFace(plan.HALL, plan.HALL_W, plan.HALL_D, side, x, y, 0.001) end
function plan.onDock(side, x, y) return onFace(plan.DOCK, plan.DOCK_W, plan.DOCK_D, side, x, y, 0.001) end

plan.room = room

-- The signs of the city's dials: each dial shows them in this order, one a detent.
plan.GLYPHS = { "fish", "star", "wave", "moon", "drop", "heart" }
function plan.glyph(k, size) return symbol(plan.GLYPHS[k + 1], size, 0.0008) end

-- The dials' signs and the codes that the city's clues show. The sign stele's drums each begin their own
-- round of six signs; the columns, the statue and the submarine have their own sets.
plan.SIGN_SET = { "fish", "star", "wave", "moon", "drop", "heart" }
function plan.signFaces(drum)
  return times(6, function(k) return symbol(plan.SIGN_SET[(drum + k - 2) % 6 + 1], 0.016, 0.0008) end)
end
plan.COLUMN_SIGNS = { "triangle", "disc", "square", "diamond" }
plan.COLUMN_CODE = { 1, 1, 0, 1 }
plan.STATUE_SIGNS = { "anchor", "boat", "trident", "vase" }
plan.STATUE_CODE = { 3, 1, 2 }
plan.SUBMARINE_CODE = { 0, 5, 2, 4 }
-- The submarine's rings show one to six pips.
function plan.pips(count, size)
  local spots = ({ { { 0, 0 } }, { { -1, -1 }, { 1, 1 } }, { { -1, -1 }, { 0, 0 }, { 1, 1 } }, { { -1, -1 }, { 1, -1 }, { -1, 1 }, { 1, 1 } },
                   { { -1, -1 }, { 1, -1 }, { 0, 0 }, { -1, 1 }, { 1, 1 } }, { { -1, -1 }, { 1, -1 }, { -1, 0 }, { 1, 0 }, { -1, 1 }, { 1, 1 } } })[count]
  return group(each(spots, function(s) return decal(circle(size * 0.13, 8), 0.0008):move(s[1] * size * 0.3, s[2] * size * 0.3, 0) end))
end

-- The four treasures, as shapes standing on y = 0 and facing -z: a sea horse, a trident, a star and a key.
local SEA_HORSE = { { -0.36, 0.34 }, { -0.2, 0.38 }, { -0.06, 0.48 }, { 0.06, 0.5 }, { 0.12, 0.4 }, { 0.06, 0.28 },
                    { 0.16, 0.14 }, { 0.18, -0.04 }, { 0.12, -0.2 }, { 0.02, -0.32 }, { 0.06, -0.44 }, { -0.04, -0.5 },
                    { -0.12, -0.42 }, { -0.06, -0.36 }, { -0.02, -0.3 }, { -0.1, -0.16 }, { -0.14, 0.02 }, { -0.1, 0.18 },
                    { -0.12, 0.26 }, { -0.2, 0.3 }, { -0.36, 0.3 } }
function plan.seaHorseOutline(size) return each(SEA_HORSE, function(p) return vec(p[1] * size, p[2] * size) end) end
function plan.seaHorse(size)
  return group {
    prism(plan.seaHorseOutline(size), size * 0.12, size * 0.02):paint(atlantis.GOLD),
    decal(circle(size * 0.04, 8), 0.0006):move(-0.02 * size, 0.4 * size, -size * 0.06):paint(atlantis.SHADE),
  }:move(0, size / 2, 0)
end
function plan.tridentItem(size) return atlantis.trident(size) end
function plan.starItem(size) return prism(starOutline(size / 2, size / 4.4, 5), size * 0.16, size * 0.03):paint(atlantis.GOLD):move(0, size / 2, 0) end
function plan.keyItem(size)
  return group {
    ring(size * 0.12, size * 0.2, size * 0.05, 12):move(0, size * 0.8, 0),
    box(size * 0.06, size * 0.62, size * 0.05, 0.001):move(0, size * 0.38, 0),
    box(size * 0.18, size * 0.06, size * 0.05, 0.001):move(size * 0.09, size * 0.12, 0),
    box(size * 0.12, size * 0.06, size * 0.05, 0.001):move(size * 0.06, size * 0.24, 0),
  }:paint(metal(atlantis.GOLD))
end

return plan
