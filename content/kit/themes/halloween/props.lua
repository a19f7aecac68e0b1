-- Halloween's props: pumpkins and their lanterns, graves, bare trees, bats, an iron fence, a lantern and the
-- moon. Shapes stand on y = 0, facing -z.
local halloween = require "kit.themes.halloween"

-- A ribbed pumpkin with a curled stalk.
function halloween.pumpkin(radius, paint)
  local ribs = 8
  local body = lathe(arc(radius, -90, 90, 5), ribs * 2, { crease = 70 }):warp(function(p)
    local angle = math.deg(math.atan(p.z, p.x))
    local groove = 1 - 0.07 * (0.5 + 0.5 * cos(angle * ribs))
    return vec(p.x * groove * 1.12, (p.y + radius) * 0.78, p.z * groove * 1.12)
  end):paint(paint or halloween.PUMPKIN)
  local stalk = tube({ vec(0, radius * 1.45, 0), vec(0, radius * 1.75, 0), vec(radius * 0.18, radius * 1.9, 0) }, radius * 0.12, 5)
  return body + stalk:paint(halloween.STALK)
end

-- A pumpkin carved with a face that glows from inside, toward -z.
function halloween.jackLantern(radius)
  local r = radius
  local face = group {
    decal(trapezium(r * 0.34, 0, r * 0.3)):move(-r * 0.36, r * 0.95, 0),
    decal(trapezium(r * 0.34, 0, r * 0.3)):move(r * 0.36, r * 0.95, 0),
    decal(chain({ vec(-r * 0.6, 0), vec(-r * 0.3, -r * 0.12), vec(0, 0), vec(r * 0.3, -r * 0.12), vec(r * 0.6, 0),
                  vec(r * 0.3, -r * 0.36), vec(-r * 0.3, -r * 0.36) })):move(0, r * 0.62, 0),
  }:paint(unlit(halloween.CANDLE)):move(0, 0, -r * 1.1)
  return halloween.pumpkin(radius) + face
end

-- A headstone with a rounded top, a cross, or a tall obelisk.
function halloween.grave(kind, height, paint)
  paint = paint or halloween.STONES[1]
  local h = height
  if kind == "cross" then
    return group {
      box(h * 0.16, h, h * 0.12, 0.003):move(0, h / 2, 0),
      box(h * 0.6, h * 0.15, h * 0.12, 0.003):move(0, h * 0.7, 0),
      block(h * 0.36, h * 0.08, h * 0.24, 0.003),
    }:paint(paint)
  elseif kind == "obelisk" then
    return tiers({ { 0, h * 0.3 }, { h * 0.12, h * 0.3 }, { h * 0.12, h * 0.18 }, { h * 0.85, h * 0.12 }, { h, 0 } }):paint(paint)
  end
  local outline = chain({ vec(-h * 0.32, 0), vec(h * 0.32, 0) }, arc(h * 0.32, 0, 180, 6, vec(0, h * 0.68)))
  return extrude(counterclockwise(outline), h * 0.14, 0.004):move(0, 0, h * 0.07):paint(paint)
    + block(h * 0.76, h * 0.06, h * 0.3, 0.002):paint(darker(paint, 0.15))
end

-- A mound of earth before a grave.
function halloween.mound(length, paint)
  return lathe(arc(length * 0.5, 0, 90, 3), 10):scale(0.55, 0.25, 1):paint(paint or halloween.EARTH)
end

-- A bare, crooked tree: a trunk that forks into branches, and those into twigs.
function halloween.deadTree(height, paint)
  paint = paint or halloween.NIGHT
  local parts = {}
  local function limb(from, way, length, radius, depth)
    local bend = vec(chance(-0.25, 0.25), 0.1, chance(-0.25, 0.25)) * length
    local to = from + way:unit() * length + bend
    parts[#parts + 1] = tube({ from, lerp(from, to, 0.5) + bend * 0.3, to }, function(t) return radius * (1 - 0.55 * t) end, 5)
    if depth == 0 then return end
    for k = 1, depth == 2 and 3 or 2 do
      local yaw = chance(0, 360) + 120 * k
      local out = vec(cos(yaw), chance(0.5, 1.1), sin(yaw))
      limb(to, way:unit() * 0.6 + out * 0.7, length * chance(0.5, 0.68), radius * 0.5, depth - 1)
    end
  end
  limb(vec(0, -0.005, 0), vec(0.05, 1, 0), height * 0.5, height * 0.06, 2)
  return group(parts):paint(paint)
end

-- A bat with spread wings, seen from the front: its body at the origin, facing -z.
function halloween.bat(span, paint)
  local s = span / 2
  local wing = chain({ vec(0, s * 0.1), vec(s * 0.4, s * 0.38), vec(s * 0.75, s * 0.34), vec(s, s * 0.42), vec(s * 0.9, s * 0.06),
                       vec(s * 0.72, -s * 0.06), vec(s * 0.56, s * 0.06), vec(s * 0.4, -s * 0.1), vec(s * 0.22, s * 0.02), vec(0, -s * 0.12) })
  local wings = prism(symmetric(wing), s * 0.03, 0)
  local body = sphere(s * 0.16, 8):scale(1, 1.3, 0.9)
  local ears = group { cone(s * 0.05, s * 0.12, 4):move(-s * 0.07, s * 0.16, 0), cone(s * 0.05, s * 0.12, 4):move(s * 0.07, s * 0.16, 0) }
  return group { wings, body, ears }:paint(paint or halloween.NIGHT)
end

-- A run of iron railings with spear tips, along x.
function halloween.ironFence(length, height)
  local count = math.max(2, math.floor(length / 0.03))
  local bars = times(count, function(i)
    local x = lerp(-length / 2, length / 2, (i - 1) / (count - 1))
    return group { box(0.004, height, 0.004, 0):move(x, height / 2, 0), cone(0.005, 0.012, 4):move(x, height, 0) }
  end)
  return group { group(bars), box(length, 0.005, 0.005, 0):move(0, height * 0.82, 0), box(length, 0.005, 0.005, 0):move(0, height * 0.2, 0) }
    :paint(halloween.NIGHT)
end

-- A square lantern on a post, its glass lit.
function halloween.lanternPost(height)
  return group {
    cylinder(0.005, height, 6, 0):paint(halloween.NIGHT),
    box(0.022, 0.028, 0.022, 0.002):move(0, height + 0.014, 0):paint(unlit(halloween.CANDLE)),
    cone(0.018, 0.014, 4):turn(0, 45, 0):move(0, height + 0.028, 0):paint(halloween.NIGHT),
  }
end

-- The moon shines through the haze that dims the rest of the far world.
local MOONLIGHT = material { name = "moonlight", unlit = true, fog = false }

-- The great moon, a pale disc with darker seas, facing -z.
function halloween.moon(radius)
  local seas = group {
    decal(circle(radius * 0.22, 10)):move(-radius * 0.3, radius * 0.25, 0),
    decal(circle(radius * 0.15, 10)):move(radius * 0.32, -radius * 0.1, 0),
    decal(circle(radius * 0.12, 10)):move(-radius * 0.1, -radius * 0.4, 0),
  }:paint(finish(0xE8D8A8, MOONLIGHT)):move(0, 0, -0.01)
  return decal(circle(radius, 28)):paint(finish(0xFFF2C8, MOONLIGHT)) + seas
end

-- A witch's hat, for a scarecrow or a shelf.
function halloween.witchHat(size)
  return cone(size * 0.32, size, 10):move(0, size * 0.04, 0):paint(halloween.NIGHT)
    + cylinder(size * 0.6, size * 0.04, 12, 0):paint(halloween.NIGHT) + cylinder(size * 0.33, size * 0.08, 10, 0):move(0, size * 0.05, 0):paint(halloween.POTION)
end

-- A spider's web in a corner, in the x-y plane, its hub at the origin.
function halloween.web(radius)
  local parts = {}
  for k = 0, 5 do parts[#parts + 1] = painted({ vec(), polar(radius, 15 * k) }, 0.0012, 0.0005) end
  for r = 1, 3 do
    parts[#parts + 1] = painted(each(times(6, function(k) return k end), function(k) return polar(radius * r / 3.4, 15 * (k - 1)) end), 0.001, 0.0005)
  end
  return group(parts):paint(unlit(0xE8E4F0))
end

-- A gabled roof of slates over a box of `width` by `depth`, its ridge along x, with eaves.
function halloween.roof(width, depth, height, paint)
  return gableRoof(depth + 0.04, height, width + 0.04):turn(0, 90, 0):paint(paint or halloween.SLATE)
end
