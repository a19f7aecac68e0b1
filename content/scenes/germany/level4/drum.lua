-- The beer drum before the inn: an X of grooves on its lid, and on its far lid a picture in six tiles. Below it,
-- in its stand, a cupboard with a cat.
local germany = require "kit.themes.germany"
local OAK, IRON = germany.OAK, germany.IRON

local CENTRE = at(-0.12, 0.25, -0.31)
local RADIUS, HALF_LENGTH = 0.1, 0.085
local front = CENTRE:move(0, 0, -HALF_LENGTH)
local back = CENTRE:turn(0, 180, 0):move(0, 0, -HALF_LENGTH)

-- The barrel lies along z, about its own centre.
local staves = lathe({ { RADIUS * 0.88, -HALF_LENGTH }, { RADIUS, -HALF_LENGTH * 0.35 }, { RADIUS, HALF_LENGTH * 0.35 },
                       { RADIUS * 0.88, HALF_LENGTH } }, 20):turn(-90, 0, 0)
local hoops = group(each({ -0.82, -0.3, 0.3, 0.82 }, function(share)
  local r = RADIUS * (math.abs(share) > 0.6 and 0.925 or 1) + 0.0015
  return cylinder(r, 0.009, 20, 0):move(0, -0.0045, 0):turn(-90, 0, 0):move(0, 0, HALF_LENGTH * share)
end))
local lid = disc(RADIUS * 0.9, 0.006, 20)
local beer = node "rotatorBeer":place(CENTRE):dress {
  staves:paint(0xB9803F), hoops:paint(IRON),
  lid:paint(0xC99A5E):move(0, 0, -HALF_LENGTH + 0.004), lid:paint(0xC99A5E):turn(0, 180, 0):move(0, 0, HALF_LENGTH - 0.004),
}
beer:animate { turn = { 0, 180, 0 }, time = 2.4, ease = ease.smooth, sound = "mech/creak", loop = "loop/gears" }

-- The crossing. Arm k points where the rotator's notch does at its detent k: up right, down right, down left, up left.
local MIDDLE, OUTER, LIFT = 0.046, 0.07, 0.011
local ARMS = { { "empSnakePath_8", "empSnakePath_6", 45 }, { "empSnakePath_1", "empSnakePath_3", -45 },
               { "empSnakePath_2", "empSnakePath_4", -135 }, { "empSnakePath_9", "empSnakePath_7", 135 } }
local face = front:move(0, 0, -0.002)
local rail = face:move(0, 0, -LIFT)
fix(grooves(each(ARMS, function(arm) return { polar(OUTER, arm[3]), vec() } end), 0.012):at(face), "rotatorBeer")
for _, arm in ipairs(ARMS) do
  node(arm[1]):place(rail:move(polar(OUTER, arm[3])))
  node(arm[2]):place(rail:move(polar(MIDDLE, arm[3])))
end
node "empSnakePath_5":place(rail)

-- Each slider wears a sign, and the end of its arm the same sign in a ring.
local SIGNS = { "star", "heart" }
local function goal(sign) return ring(0.0145, 0.0185, 0.004, 16):paint(BRASS) + symbol(sign, 0.016):move(0, 0, -0.0016):paint(BRASS) end
fix({ goal(SIGNS[1]):at(face:move(polar(OUTER, 135))), goal(SIGNS[2]):at(face:move(polar(OUTER, -45))) }, "rotatorBeer")
for i, start in ipairs { 45, -135 } do
  local place = rail:move(polar(OUTER, start))
  runner("slidersX_" .. i, { at = place, radius = 0.0125, sign = symbol(SIGNS[i], 0.015), loop = "loop/slideWood" })
  touch("slidersXClick_" .. i, place:move(0, 0, -0.004), { 0.026, 0.026, 0.018 })
end

-- The rotator's notch lets a slider pass between the centre and the arm that it points at.
local notch = painted({ { 0, 0 }, { 0, 0.034 } }, 0.012, 0.0062):paint(RECESS)
local rotator = node "middleXRotator":place(face):dress { disc(0.032, 0.006, 24):paint(ACCENT), notch,
  turnArrow(0.024, 200, 330, 0.0028):move(0, 0, -0.006):paint(ACCENT_MARK) }
rotator:animate { turn = { 0, 0, -360 }, time = 2, loop = "loop/turn" }:sound("Hotspot", "mech/detent")
node "rotoKlikoHere":place(face):collideConvex(cylinder(0.04, 0.009, 12, 0):turn(-90, 0, 0))

-- The picture of the far lid: a stein of beer and a pretzel.
local foam = group(each({ { -0.05, 0.022, 0.013 }, { -0.034, 0.027, 0.014 }, { -0.017, 0.023, 0.012 } }, function(puff)
  return decal(circle(puff[3], 10), 0.0018):move(puff[1], puff[2], 0)
end)):paint(0xFFFBF0)
local stein = group {
  decal(rectangle(0.05, 0.062, 0.004), 0.0012):move(-0.034, -0.012, 0):paint(0xF0A32E),
  decal(rectangle(0.006, 0.05), 0.0015):move(-0.046, -0.012, 0):row(3, 0.016, 0, 0):move(0.012, 0, 0):paint(0xF8C25A),
  painted(arc(0.017, -80, 80, 8, { -0.006, -0.01 }), 0.007, 0.0012):paint(0x8E5A2B), foam,
  decal(rectangle(0.07, 0.006), 0.0012):move(-0.03, -0.047, 0):paint(0x8E5A2B),
}
local pretzel = painted(smoothed({ { 0.03, -0.032 }, { 0.062, 0.012 }, { 0.048, 0.034 }, { 0.04, 0.016 }, { 0.048, -0.012 },
                                   { 0.042, -0.024 }, { 0.032, -0.012 }, { 0.04, 0.016 }, { 0.032, 0.034 }, { 0.018, 0.012 },
                                   { 0.05, -0.032 } }, 3), 0.008, 0.0012):paint(0x9A5A2A)
local salt = decal(circle(0.0018, 5), 0.0019):row(3, 0.01, 0.008, 0):move(0.04, 0.012, 0):paint(0xFFFFFF)
local picture = group { stein, pretzel, salt, painted(chain(rectangle(0.142, 0.092), { vec(0.071, 0.046) }), 0.003, 0.0012):paint(0x8E5A2B) }
tiles("swapperBeer_List", { at = back:move(0, 0, -0.002), columns = 3, rows = 2, spacing = 0.05, picture = picture, paint = 0xFFF0D2 })
-- Above the tiles, the picture whole and small, as the tiles must make it.
local whole = group { decal(rectangle(0.152, 0.1, 0.008), 0.0008):paint(0xFFF0D2), picture }:scale(0.3, 0.3, 1)
fix(whole:at(back:move(0, 0.069, -0.001)), "rotatorBeer")

-- The stand, and the cupboard in it.
local STAND_HEIGHT, OPENING = 0.14, 0.115
local standAt = at(CENTRE.position.x, 0, CENTRE.position.z)
local cupboard = box(0.16, OPENING, 0.2, 0):move(0, 0.01 + OPENING / 2, -0.1):paint(germany.SHADE)
scenery(group {
  block(0.22, STAND_HEIGHT, 0.18):paint(OAK):cut(cupboard),
  block(0.24, 0.012, 0.2, 0.003):move(0, STAND_HEIGHT, 0):paint(lighter(OAK, 0.15)),
  prism({ { -0.05, 0 }, { 0.05, 0 }, { 0.03, 0.022 }, { -0.03, 0.022 } }, 0.03):paint(OAK):turn(0, 90, 0):move(0, STAND_HEIGHT + 0.012, 0):row(2, 0, 0, 0.11),
}:at(standAt))
local doorway = standAt:move(0, 0.01, -0.09)
for i, side in ipairs { 1, -1 } do
  local leaf = shutterLeaf(0.079, OPENING - 0.004, lighter(OAK, 0.12)):scale(side, 1, 1)
    + sphere(0.005, 6):move(side * 0.066, OPENING / 2, -0.006):paint(BRASS)
  door("doorBeer_" .. i, { at = doorway:move(-side * 0.08, 0.002, -0.004), shape = leaf, turn = { 0, side * 115, 0 }, sound = "mech/doorWood" })
end
cat("alien_4", { at = standAt:move(0, 0.01, -0.02), coat = "brown" })

-- The one cat that waits in the open sits on the drum, over its axis, and stays there while it turns.
-- Its area lies behind it, so that the cat can be taken from the drum's own close-up.
local seat = CENTRE:move(0, RADIUS - 0.002, 0)
cat("alien_5", { at = seat, coat = "ginger" })
spot("catZoom", "camCat", { at = seat, area = { 0.2, 0.18, 0.02 }, areaAt = seat:move(0, 0.065, 0.045) })

view("rounderZoom", "camRounder", { at = front:move(0, 0.05, 0), size = { 0.23, 0.32 }, pitch = 6, area = { 0.24, 0.24, 0.06 }, areaAt = front })
view("rounder2Zoom", "camRounder2", { at = doorway:move(0, OPENING / 2, 0), size = { 0.22, 0.16 }, pitch = 12, area = { 0.2, 0.14, 0.05 } })
