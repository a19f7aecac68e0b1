-- Winter: what stands in the snow. Pines bowed under snow and trees hung with baubles, snowmen in scarves and
-- hats, an igloo of ice blocks, presents, mint canes, heaps and drifts of snow, and a sled. All stand on y = 0
-- unless they say otherwise.
local winter = require "kit.themes.winter"
local SNOW, SNOW_SHADE, ICE, PINE, GOLD, WOOLS, STONE =
  winter.SNOW, winter.SNOW_SHADE, winter.ICE, winter.PINE, winter.GOLD, winter.WOOLS, winter.STONE

local COAL, CARROT = 0x2E2A30, 0xF39A3A

-- A pine in tiers, each under its own cap of snow; far off, `tiers` may be fewer than four.
function winter.pine(height, sides, snowless, tiers)
  sides, tiers = sides or 7, tiers or 4
  local parts = { cylinder(height * 0.035, height * 0.16, tiers < 4 and 4 or 5, 0):paint(DARK_WOOD) }
  for i = 1, tiers do
    local step = 4 / tiers
    local foot = height * (0.12 + 0.2 * step * (i - 1))
    local radius, tall = height * (0.3 - 0.055 * step * i), height * (0.4 - 0.04 * step * i) * (tiers < 4 and 1.25 or 1)
    parts[#parts + 1] = cone(radius, tall, sides):move(0, foot, 0):paint(lighter(PINE, 0.04 * i))
    if not snowless then
      parts[#parts + 1] = cone(radius * 0.78, tall * 0.72, sides):turn(0, 180 / sides, 0):move(0, foot + tall * 0.34, 0):paint(SNOW)
    end
  end
  return group(parts)
end

-- A snowflake of six arms on a wall at z = 0, `size` across, `depth` thick.
function winter.snowflake(size, depth)
  local r = size / 2
  local arm = group {
    box(r * 0.16, r, depth, 0):move(0, r / 2, -depth / 2),
    box(r * 0.12, r * 0.42, depth, 0):turn(0, 0, 40):move(r * 0.12, r * 0.62, -depth / 2),
    box(r * 0.12, r * 0.42, depth, 0):turn(0, 0, -40):move(-r * 0.12, r * 0.62, -depth / 2),
  }
  return arm:rosette(6) + extrude(circle(r * 0.2, 6), depth)
end

-- A pine hung with baubles in the theme's blues, greens and gold, with a gold star on its top. Gives the shape and
-- the places of its baubles, so that a scene can hang bound ones there instead.
function winter.decoratedTree(height, baubles)
  local tree = winter.pine(height, 8, true)
  local places = {}
  for i = 1, baubles or 10 do
    local share = (i - 0.5) / (baubles or 10)
    local y = height * lerp(0.2, 0.82, share)
    local radius = height * lerp(0.25, 0.07, share) + 0.004
    places[i] = around(radius, 137.5 * i, y)
  end
  local star = extrude(starOutline(height * 0.07, height * 0.03, 5), 0.006):move(0, 0, 0.003)
  return tree + star:paint(metal(GOLD)):move(0, height * 0.98, 0), places
end

-- A bauble of `radius`, hanging from y = 0 on its cap.
function winter.bauble(radius, paint)
  return sphere(radius, 10):move(0, -radius - 0.002, 0):paint(gloss(paint)) + cylinder(radius * 0.35, 0.003, 6, 0):move(0, -0.003, 0):paint(metal(GOLD))
end

-- A snowman of three balls, `height` high, with coal eyes and buttons, stick arms and a scarf. `parts` leaves out
-- what a scene binds apart: `nose`, `hat`, `buttons`, `arms`, `face`.
function winter.snowman(height, scarf, parts)
  parts = parts or {}
  local r1, r2, r3 = height * 0.24, height * 0.18, height * 0.13
  local y2, y3 = r1 * 1.7, r1 * 1.7 + r2 * 1.6
  local snow = function(p, n) return mix(SNOW_SHADE, SNOW, 0.55 + 0.45 * n.y) end
  local shapes = {
    sphere(r1, 14):move(0, r1 * 0.9, 0):paint(snow),
    sphere(r2, 12):move(0, y2, 0):paint(snow),
    sphere(r3, 12):move(0, y3, 0):paint(snow),
    torus(r3 * 0.88, r3 * 0.2, 12, 4):move(0, y3 - r3 * 0.72, 0):paint(scarf or WOOLS[1]),
    box(r3 * 0.5, r3 * 1.3, r3 * 0.14, 0.002):turn(0, 0, -12):move(r3 * 0.5, y3 - r3 * 1.4, -r3 * 0.9):paint(scarf or WOOLS[1]),
  }
  if parts.face ~= false then
    shapes[#shapes + 1] = sphere(r3 * 0.1, 6):at(around(r3 * 0.95, 18, y3 + r3 * 0.25)):mirrored():paint(COAL)
  end
  if parts.buttons ~= false then
    shapes[#shapes + 1] = group(times(3, function(i) return sphere(r2 * 0.09, 6):at(around(r2 * 0.98, 0, y2 + r2 * (0.5 - 0.4 * i))) end)):paint(COAL)
  end
  if parts.nose ~= false then shapes[#shapes + 1] = winter.carrot(r3 * 0.9):turn(-90, 0, 0):move(0, y3, -r3 * 0.9) end
  if parts.arms ~= false then shapes[#shapes + 1] = winter.stickArms(r2) :move(0, y2 + r2 * 0.2, 0) end
  if parts.hat ~= false then shapes[#shapes + 1] = winter.topHat(r3 * 1.5):move(0, y3 + r3 * 0.8, 0) end
  return group(shapes), { neck = y3, face = y3, chest = y2, radius = r2, head = r3, top = y3 + r3 * 0.8 }
end

-- A carrot along y, `length` long.
function winter.carrot(length)
  return cone(length * 0.18, length, 6):paint(CARROT) + cone(length * 0.1, length * 0.3, 4):turn(180, 0, 0):paint(0x4E9A4A)
end

-- Two arms of twigs, reaching out sideways from a body of radius `r`.
function winter.stickArms(r)
  local arm = group {
    rod({ r * 0.8, 0, 0 }, { r * 2.1, r * 0.55, 0 }, r * 0.05, 4),
    rod({ r * 1.7, r * 0.35, 0 }, { r * 1.95, r * 0.8, 0 }, r * 0.035, 4),
  }
  return arm:mirrored():paint(DARK_WOOD)
end

local function brimmedHat(width, paint, band)
  local crown = width * 0.62
  return group {
    cylinder(width / 2, width * 0.06, 14, 0):paint(paint),
    cylinder(crown / 2, width * 0.7, 14):paint(paint),
    cylinder(crown / 2 + 0.0008, width * 0.14, 14, 0):move(0, width * 0.08, 0):paint(band),
  }
end

-- A black top hat `width` across its brim, with a band.
function winter.topHat(width) return brimmedHat(width, COAL, WOOLS[2]) end

-- An igloo of ice blocks: a dome of `radius` with its courses and joints marked, and a low tunnel toward -z.
function winter.igloo(radius, courses)
  courses = courses or 5
  local parts = {}
  for c = 1, courses do
    local from, to = 90 * (c - 1) / courses, 90 * c / courses
    local ring = lathe({ { radius * cos(from), radius * sin(from) }, { radius * cos(to), radius * sin(to) } }, 16, { crease = 30 })
    parts[#parts + 1] = ring:paint(c % 2 == 0 and SNOW or lighter(SNOW_SHADE, 0.35))
  end
  local tunnel = lathe(arc(radius * 0.27, 0, 90, 3), 10):turn(90, 0, 0):move(0, 0, -radius * 0.98):paint(lighter(SNOW_SHADE, 0.2))
  local mouth = decal(archway(radius * 0.3, radius * 0.25, 6), 0.001):move(0, 0, -radius * 1.0 - radius * 0.27):paint(winter.SHADE)
  return group(parts) + tunnel:clip(block(radius * 2, radius, radius * 2, 0)) + mouth
end

-- A present of `size`, wrapped in `paint` with a ribbon and a bow of `ribbon`.
function winter.present(size, paint, ribbon)
  ribbon = ribbon or GOLD
  local w, h, d = size[1], size[2], size[3] or size[1]
  return group {
    block(w, h, d, 0.003):paint(paint),
    block(w * 0.14, h + 0.002, d + 0.002, 0):paint(ribbon),
    block(w + 0.002, h + 0.002, d * 0.14, 0):paint(ribbon),
    torus(w * 0.12, w * 0.04, 8, 3):turn(90, 0, 0):move(-w * 0.1, h + w * 0.1, 0):paint(ribbon):mirrored(),
  }
end

-- A cane of mint, white with green stripes, `height` high.
function winter.candyCane(height)
  local path = chain({ vec(0, 0, 0), vec(0, height * 0.75, 0) }, each(arc(height * 0.14, 180, 0, 5, { height * 0.14, height * 0.75 }),
    function(p) return vec(p.x, p.y, 0) end))
  return tube(path, height * 0.04, 6):paint(function(p) return (math.floor(p.y / (height * 0.09) + p.x * 8) % 2 == 0) and 0xFFFDF8 or 0x3E9E78 end)
end

-- A heap of snow, `radius` across, of a few soft lumps: domes, since nothing is seen under the snow's surface.
function winter.snowHeap(radius, lumps)
  return group(times(lumps or 3, function(i)
    local size = radius * (1 - 0.2 * (i - 1))
    return dome(size, 12):scale(1, 0.5, 1):at(around(radius * 0.35 * (i - 1), 120 * i + chance(-20, 20), 0))
  end)):paint(function(p, n) return mix(SNOW_SHADE, SNOW, 0.4 + 0.6 * n.y) end)
end

-- A sled of wood on two curled runners, its front toward -z.
function winter.sled(length)
  local runner = tube(smoothed({ { 0, 0.004, length / 2 }, { 0, 0.004, -length / 2 }, { 0, 0.02, -length * 0.62 }, { 0, 0.035, -length * 0.55 } }, 2),
                      0.003, 5)
  return group {
    runner:move(length * 0.2, 0, 0):paint(winter.LOG), runner:move(-length * 0.2, 0, 0):paint(winter.LOG),
    block(length * 0.5, 0.006, length * 0.9, 0.002):move(0, 0.022, 0):paint(WOOD),
    block(0.006, 0.018, 0.006, 0):row(2, length * 0.4, 0, 0):row(2, 0, 0, length * 0.6):move(0, 0.004, 0):paint(WOOD),
  }
end

-- Rocks under caps of snow.
function winter.snowyRock(radius)
  return rock(radius):paint(function(_, n) return n.y > 0.55 and SNOW or STONE end)
end
