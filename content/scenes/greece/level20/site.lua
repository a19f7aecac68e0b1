-- The town plan, and what several of its pieces draw alike.
local greece = require "kit.themes.greece"

local QUAY = 0.06
local site = {
  QUAY = QUAY,
  NAVY = 0x1B3C7C,
  LAMP = glowing(0xFFE27A, 0xC89420),
  -- The lighthouse: a square keep on a podium, and a round shaft up to the gallery.
  keep = building { at = at(0, 0.28, 0.04), size = { 0.35, 0.38, 0.35 } },
  LEDGE = 0.68,
  GALLERY = 1.23,
  works = building { at = at(0.42, QUAY, 0.02, -90), size = { 0.34, 0.44, 0.24 } },
  temple = building { at = at(-0.41, 0.132, 0.02, 90), size = { 0.36, 0.3, 0.18 }, roof = "none", skirting = false },
}

-- On the lighthouse's axis.
function site.axis(y, yaw) return at(0, y, 0.04, yaw) end

-- A capstan, whose chevrons point the way to push it.
function site.capstan(radius, height)
  local body = lathe({ { radius * 1.12, 0 }, { radius * 1.12, height * 0.14 }, { radius, height * 0.2 }, { radius, height * 0.8 },
                       { radius * 1.12, height * 0.86 }, { radius * 1.08, height } }, 10, { crease = 25 })
  local chevron = symbol("chevron", math.min(height * 0.55, radius * 0.75)):turn(0, 0, -90):move(0, height / 2, -radius * cos(18))
  return body:paint(ACCENT) + chevron:radial(10):paint(ACCENT_MARK)
end

-- An arrow that runs clockwise round the origin.
function site.turningArrow(radius, width)
  return painted(arc(radius, 330, 90, 9), width) + symbol("triangle", width * 3.2):turn(0, 0, -90):move(width * 0.6, radius, 0)
end

-- An arrow `length` long that points both ways along the y axis, for a part that travels up and down.
function site.twoWayArrow(length, width)
  local head = symbol("triangle", width * 2.8)
  local tip = length / 2 - width * 1.3
  return painted({ { 0, -tip }, { 0, tip } }, width) + head:move(0, tip, 0) + head:turn(0, 0, 180):move(0, -tip, 0)
end

-- The outline of a lighthouse round five bands, each `width` by `step`, with the middle one at the origin.
function site.towerSign(width, step)
  local top, w = step * 2.5, width
  local beam = decal({ { w * 0.22, 0 }, { w * 0.75, -w * 0.13 }, { w * 0.75, w * 0.2 } }):move(0, top + w * 0.26, 0):mirrored()
  return group {
    decal(rectangle(w * 1.2, w * 0.09)):row(2, 0, 2 * top + w * 0.1, 0):paint(greece.WHITE),
    (decal(rectangle(w * 0.36, w * 0.3)):move(0, top + w * 0.25, 0) + beam):paint(site.LAMP),
    decal(arc(w * 0.26, 0, 180, 6)):move(0, top + w * 0.4, 0):paint(greece.WHITE),
  }
end

-- The face of the tower's band i, counted from the top.
function site.band(i, width, height)
  local sign, ground, ink = table.unpack(({
    { "triangle", 0xFFD24A, site.NAVY }, { "cross", greece.WHITE, greece.BLUE }, { "disc", 0x2E9E6B, greece.WHITE },
    { "heart", greece.WHITE, greece.PINK }, { "diamond", greece.AZURE, site.NAVY } })[i])
  return decal(rectangle(width, height)):paint(ground) + symbol(sign, height * 0.85):move(0, 0, -0.0008):paint(ink)
end

-- A robed marble figure 0.2 high, without arms.
function site.figure(sash)
  local function folds(y, radius) return each(starOutline(radius, radius * 0.86, 7), function(p) return { p.x, y, p.y * 0.8 } end) end
  local wreath = times(8, function(i) return sphere(0.0055, 4):at(around(0.0165, 40 * i, 0.189)) end)
  return group {
    loft({ folds(0, 0.036), folds(0.06, 0.03), folds(0.1, 0.022) }, { crease = 25 }):paint(greece.MARBLE),
    lathe({ { 0.019, 0.098 }, { 0.027, 0.135 }, { 0.026, 0.15 }, { 0.009, 0.16 }, { 0.007, 0.172 } }, 10, { crease = 70 }):scale(1, 1, 0.72):paint(greece.MARBLE),
    sphere(0.018, 10):scale(0.94, 1.08, 1):move(0, 0.182, 0):paint(greece.MARBLE),
    cone(0.003, 0.009, 4):move(0, 0.177, -0.018):paint(greece.MARBLE),
    sphere(0.0019, 4):move(0.0062, 0.184, -0.0162):mirrored():paint(site.NAVY),
    torus(0.022, 0.004, 10, 4):scale(1, 1, 0.8):move(0, 0.1, 0):paint(greece.GOLD),
    torus(0.031, 0.0055, 10, 4):scale(1.1, 1, 0.62):turn(0, 0, 48):move(0, 0.13, 0):paint(sash),
    group(wreath):paint(greece.GOLD),
  }
end

-- The belvedere in which a cat comes up through a roof: its floor is on y = 0 and its posts are `height` high.
function site.belvedere(width, height, paint)
  return block(width, 0.014, width):paint(paint)
    + cylinder(0.008, height, 8, 0):row(2, width - 0.026, 0, 0):row(2, 0, 0, width - 0.026):paint(greece.MARBLE)
end

return site
