-- China: a junk, its hull high at the stern and square at the bow, and sails of ochre cloth stiffened by battens.
-- The hull stands on the water line at y = 0 with its bow toward -z.
local china = require "kit.themes.china"

local HULL, RAIL = 0x6B3F2A, china.LACQUER

-- The hull, `length` long: a flat-bottomed, broad body whose sheer rises to a high stern, with a red rail, a
-- painted eye at the bow and a deck.
function china.junkHull(length)
  local w, h = length * 0.2, length * 0.16
  local function section(t)
    local z = lerp(-length / 2, length / 2, t)
    local width = w * (0.55 + 0.45 * math.sin(math.pi * (0.15 + 0.8 * t)))
    local top = h * (0.9 + 0.9 * math.max(0, t - 0.6) ^ 1.6 * 3 + 0.25 * (1 - t) ^ 3)
    return { { width, top, z }, { width * 0.8, -h * 0.35, z }, { -width * 0.8, -h * 0.35, z }, { -width, top, z } }
  end
  local hull = loft(times(9, function(i) return section((i - 1) / 8) end), { crease = 35 }):paint(function(p, n)
    if n.y > 0.8 then return china.PALE_WOOD end
    return mix(HULL, darker(HULL, 0.3), clamp(-p.y / h, 0, 1))
  end)
  local rail = tube(times(9, function(i)
    local s = section((i - 1) / 8)
    return { s[1][1], s[1][2] + 0.004, s[1][3] }
  end), 0.003, 4) + tube(times(9, function(i)
    local s = section((i - 1) / 8)
    return { s[4][1], s[4][2] + 0.004, s[4][3] }
  end), 0.003, 4)
  local eye = group {
    decal(circle(length * 0.03, 10), 0.001):paint(0xF6F0E0),
    decal(circle(length * 0.014, 8), 0.0018):paint(0x222222),
  }
  local bowWidth = w * (0.55 + 0.45 * math.sin(math.pi * 0.15))
  local eyes = group {
    eye:turn(0, -90, 0):move(-bowWidth - 0.001, h * 0.45, -length * 0.36),
    eye:turn(0, 90, 0):move(bowWidth + 0.001, h * 0.45, -length * 0.36),
  }
  return group { hull, rail:paint(gloss(RAIL)), eyes }
end

-- A battened sail of `width` by `height`, hung on a mast at x = 0 and reaching along +x a little forward of it;
-- its foot at y = 0. Its battens are the dark lines across it.
function china.junkSail(width, height, battens, paint)
  battens = battens or 5
  paint = paint or 0xD9923E
  local cloth = sheet(3, battens, function(u, v)
    local x = lerp(-width * 0.25, width * 0.75, u) * (1 - 0.2 * v)
    return { x, v * height, -math.sin(math.pi * u) * width * 0.06 }
  end, true):paint(function(p) return mix(paint, darker(paint, 0.15), 0.5 + 0.5 * math.sin(p.x * 80)) end)
  local lines = group(times(battens + 1, function(i)
    local v = (i - 1) / battens
    local from, to = -width * 0.25 * (1 - 0.2 * v), width * 0.75 * (1 - 0.2 * v)
    return rod({ from, v * height, -0.002 }, { to, v * height, -0.002 }, 0.0018, 4)
  end)):paint(china.TIMBER)
  return cloth + lines
end

-- A mast of dark timber with a gold cap.
function china.mast(height)
  return cylinder(0.006, height, 6, 0):paint(china.TIMBER) + sphere(0.008, 6):move(0, height, 0):paint(china.GILT)
end

-- A far junk for the lake round the base: hull and two sails, cheap in triangles.
function china.farJunk(length)
  local hull = prism({ { -length / 2, 0 }, { length / 2, 0 }, { length * 0.55, length * 0.22 }, { -length * 0.4, length * 0.12 } },
                     length * 0.22, 0):paint(HULL)
  local sail = prism({ { 0, 0 }, { length * 0.4, 0 }, { length * 0.32, length * 0.5 }, { 0, length * 0.55 } }, 0.004, 0):paint(0xD9923E)
  return hull:turn(0, 90, 0) + sail:turn(0, 90, 0):move(0, length * 0.15, -length * 0.1) + sail:scale(0.7):turn(0, 90, 0):move(0, length * 0.15, length * 0.22)
end
