-- Atlantis: what sank to the sea floor, wrecks and treasure. Shapes stand on y = 0 unless said otherwise.
local atlantis = require "kit.themes.atlantis"
local BRONZE, VERDIGRIS, GOLD = atlantis.BRONZE, atlantis.VERDIGRIS, atlantis.GOLD

local GILT = metal(GOLD)
-- Old timber under water, grey-brown going green.
local SODDEN = 0x6E6452

-- A chain of `links` oval links of iron along a path of points, alternately turned; `size` a link's length.
function atlantis.chain(path, size, paint)
  paint = paint or 0x5E5A56
  local parts, total = {}, 0
  for i = 2, #path do total = total + (vec(path[i]) - path[i - 1]):length() end
  local count = math.max(2, math.floor(total / (size * 0.78)))
  local link = torus(size * 0.34, size * 0.09, 6, 3):scale(1, 1, 1.45)
  for i = 0, count - 1 do
    local t = i / math.max(count - 1, 1)
    local here, next = along(path, t), along(path, math.min(t + 0.5 / count, 1))
    if i == count - 1 then here, next = along(path, math.max(t - 0.5 / count, 0)), along(path, t) end
    local frame = lookingAt(here, here + (vec(next) - here):unit())
    parts[#parts + 1] = link:turn(0, 0, i % 2 == 0 and 0 or 90):at(frame)
  end
  return group(parts):paint(metal(paint))
end

-- An old anchor `height` tall, standing on its crown at y = 0 as if dug in: a shank with a ring at its head, a
-- wooden stock across it at right angles to them, and two curved arms ending in flukes, all in iron gone rusty brown and green.
function atlantis.anchor(height, options)
  options = options or {}
  local paint = options.paint or 0x5C574E
  local r = height * 0.035
  local arms = {}
  for side = -1, 1, 2 do
    local path = each(arc(height * 0.32, 270 + side * 15, 270 + side * 85, 5), function(p) return vec(p.x, p.y + height * 0.36, 0) end)
    arms[#arms + 1] = tube(path, r * 0.9, 5)
    local tip = path[#path]
    arms[#arms + 1] = prism({ { -r * 2.2, 0 }, { r * 2.2, 0 }, { 0, r * 4.5 } }, r * 0.8):move(tip.x, tip.y - r * 1.6, 0)
  end
  return group {
    rod({ 0, height * 0.05, 0 }, { 0, height * 0.86, 0 }, r, 6):paint(metal(paint)),
    torus(height * 0.08, r * 0.7, 10, 4):turn(90, 0, 0):move(0, height * 0.93, 0):paint(metal(paint)),
    box(r * 2.4, r * 2.4, height * 0.55, r * 0.4):move(0, height * 0.76, 0):paint(SODDEN),
    group(arms):paint(metal(mix(paint, 0x7A5A3E, 0.4))),
    sphere(r * 1.6, 6):move(0, height * 0.05, 0):paint(metal(paint)),
  }
end

-- An amphora `height` tall of terracotta with a band, standing, or `lying` on its side along x on y = 0.
function atlantis.amphora(height, options)
  options = options or {}
  local jar = vessel("amphora", height, options.paint or atlantis.MOSAIC[3], options.band or atlantis.CREAM)
  local handles = tube({ { height * 0.1, height * 0.8, 0 }, { height * 0.26, height * 0.78, 0 }, { height * 0.24, height * 0.6, 0 } }, height * 0.025, 4)
    :mirrored():paint(options.paint or atlantis.MOSAIC[3])
  local whole = jar + handles
  if options.lying then return whole:move(0, -height * 0.5, 0):turn(0, 0, 90 + chance(-6, 6)):move(0, height * 0.27, 0) end
  return whole
end

-- A treasure chest `width` wide, standing on y = 0 and facing -z: dark timber under bronze bands and a round
-- lid, with a gold lock; `open` (0 to 1) raises the lid on its hinge at the back and shows the gold heaped inside.
function atlantis.chest(width, options)
  options = options or {}
  local open = options.open or 0
  local depth, height = width * 0.62, width * 0.46
  local wall = math.max(width * 0.06, 0.003)
  local bands = box(width * 0.08, height + 0.002, depth + 0.004, 0):row(2, width * 0.6, 0, 0):move(0, height / 2, 0)
  local profile = chain({ vec(-depth / 2, 0), vec(depth / 2, 0) }, arc(depth / 2, 12, 168, 5))
  local lid = prism(profile, width, 0.002):scale(1, 0.6, 1):turn(0, 90, 0)
  local lidBands = prism(each(profile, function(p) return p * 1.05 end), width * 0.08):move(0, -0.0012, 0):scale(1, 0.6, 1):turn(0, 90, 0):row(2, width * 0.6, 0, 0)
  local hinged = group { lid:paint(SODDEN), lidBands:paint(metal(BRONZE)) }:move(0, 0, -depth / 2):turn(open * 100, 0, 0)
    :move(0, height, depth / 2)
  local body = block(width, height, depth, 0.003)
  if open > 0 then body = body:cut(block(width - wall * 2, height, depth - wall * 2, 0):move(0, wall, 0):paint(darker(SODDEN, 0.3))) end
  local parts = {
    body:paint(SODDEN),
    bands:paint(metal(BRONZE)),
    hinged,
    plate(width * 0.12, height * 0.3, 0.004):move(0, height * 0.8, -depth / 2):paint(GILT),
  }
  if open > 0 then
    parts[#parts + 1] = group {
      sphere(width * 0.4, 8):scale(1, 0.3, 0.6):move(0, height * 0.8, 0),
      cylinder(width * 0.06, 0.003, 8, 0):turn(20, 0, 30):move(width * 0.18, height * 0.98, -depth * 0.1),
      cylinder(width * 0.06, 0.003, 8, 0):turn(-15, 0, -20):move(-width * 0.2, height * 0.96, depth * 0.05),
    }:paint(GILT)
  end
  return group(parts)
end

-- A small round submarine `length` long along x, nose toward -x, resting on its skids on y = 0: a round hull of
-- gold brass with a ring of portholes, a big glass bow, a little conning tower with a periscope and a hatch, fins,
-- and a propeller in a ring at its stern.
--   paint (a warm yellow brass);  trim (VERDIGRIS)
function atlantis.submarine(length, options)
  options = options or {}
  local paint = options.paint or 0xE8B848
  local trim = options.trim or VERDIGRIS
  local r = length * 0.26
  local profile = { { 0, -length * 0.5 }, { r * 0.75, -length * 0.42 }, { r, -length * 0.22 }, { r, length * 0.12 }, { r * 0.55, length * 0.38 },
                    { r * 0.25, length * 0.48 }, { 0, length * 0.5 } }
  local hull = lathe(profile, 14, { crease = 50 }):turn(0, 0, 90):scale(1, 1, 0.95)
  local lift = r + length * 0.06
  local portholes = {}
  for i = 1, 3 do
    local x = lerp(-length * 0.12, length * 0.14, (i - 1) / 2)
    for side = -1, 1, 2 do
      portholes[#portholes + 1] = group {
        ring(r * 0.17, r * 0.24, 0.003, 10):paint(metal(trim)),
        decal(circle(r * 0.17, 10), 0.0014):paint(gloss(0x9EE8F0)),
      }:turn(0, side > 0 and 180 or 0, 0):move(x, 0, side * r * 0.98)
    end
  end
  local bow = sphere(r * 0.62, 12):scale(0.8, 1, 1):move(-length * 0.4, 0, 0)
  local tower = group {
    cylinder(r * 0.36, r * 0.5, 10, 0.003):move(0, r * 0.86, 0):paint(paint),
    cylinder(r * 0.4, r * 0.06, 10, 0.001):move(0, r * 1.34, 0):paint(metal(trim)),
    rod({ r * 0.12, r * 1.3, 0 }, { r * 0.12, r * 1.85, 0 }, r * 0.05, 5):paint(metal(trim)),
    rod({ r * 0.12, r * 1.85, 0 }, { -r * 0.08, r * 1.85, 0 }, r * 0.05, 5):paint(metal(trim)),
  }:move(-length * 0.02, 0, 0)
  local fin = prism({ { 0, 0 }, { r * 0.5, r * 0.7 }, { r * 0.9, r * 0.7 }, { r * 0.8, 0 } }, r * 0.08)
  local stern = group {
    torus(r * 0.55, r * 0.07, 12, 4):turn(0, 0, 90):move(length * 0.52, 0, 0),
    box(r * 0.1, r * 0.9, r * 0.12, 0):turn(35, 0, 0):move(length * 0.52, 0, 0),
    box(r * 0.1, r * 0.9, r * 0.12, 0):turn(-55, 0, 0):move(length * 0.52, 0, 0),
    fin:move(length * 0.28, r * 0.4, 0),
    fin:turn(90, 0, 0):move(length * 0.28, 0, 0), fin:turn(90, 0, 0):scale(1, 1, -1):move(length * 0.28, 0, 0),
  }:paint(metal(trim))
  local skids = group {
    box(length * 0.7, r * 0.1, r * 0.12, r * 0.03):move(0, -lift + r * 0.05, 0):row(2, 0, 0, r * 1.2),
    rod({ -length * 0.2, -lift + 0.004, 0 }, { -length * 0.15, -r * 0.8, 0 }, r * 0.05, 4):row(2, 0, 0, r * 1.2),
    rod({ length * 0.2, -lift + 0.004, 0 }, { length * 0.15, -r * 0.8, 0 }, r * 0.05, 4):row(2, 0, 0, r * 1.2),
  }:paint(metal(trim))
  return group {
    hull:paint(metal(paint)),
    bow:paint(glass(0xBFF4FF)),
    group(portholes), tower, stern, skids,
    cylinder(r * 1.01, r * 0.08, 14, 0):turn(0, 0, 90):move(-length * 0.2, 0, 0):paint(metal(trim)),
  }:move(0, lift, 0)
end

-- A ship's hull, wrecked and heeled over, `length` long along x, its bow toward -x and its stern broken open
-- toward +x: planks of grey timber on ribs, the ribs bare where it broke, a rail along its sides, a stem post at
-- the bow with a stump of bowsprit, a short foredeck, and a mast snapped off; it lies sunk into y = 0.
--   heel (18°);  paint (a weathered grey-brown)
function atlantis.wreck(length, options)
  options = options or {}
  local paint = options.paint or 0x8C7E66
  local beamWidth, depth = length * 0.3, length * 0.2
  -- A section across the hull at x: seven points from the top of one side down round the keel to the other.
  local SECTION = { { 1, 1 }, { 0.98, 0.55 }, { 0.75, 0.16 }, { 0, 0 }, { -0.75, 0.16 }, { -0.98, 0.55 }, { -1, 1 } }
  local function section(x, scale, sheer)
    return each(SECTION, function(p) return vec(x, depth * (p[2] + (sheer or 0) * (p[2] ^ 4)), p[1] * beamWidth / 2 * scale) end)
  end
  local stations = { { -0.5, 0.02, 0.25 }, { -0.38, 0.62, 0.1 }, { -0.18, 0.94, 0 }, { 0.08, 1, 0 }, { 0.22, 0.97, -0.15 } }
  local skin = {}
  for i = 1, #stations - 1 do
    local a = section(stations[i][1] * length, stations[i][2], stations[i][3])
    local b = section(stations[i + 1][1] * length, stations[i + 1][2], stations[i + 1][3])
    skin[#skin + 1] = sheet(6, 2, function(u, v) return lerp(a[math.floor(u * 6 + 0.5) + 1], b[math.floor(u * 6 + 0.5) + 1], v) end, true)
  end
  local planked = function(p) return mix(paint, darker(paint, 0.28), (p.y / depth * 5) % 1 < 0.2 and 1 or 0) end
  local ribs, rails = {}, {}
  for i = 1, 4 do
    local x = (0.22 + i * 0.055) * length
    local path = section(x, 0.96 - i * 0.03, 0)
    path[1] = path[1] - vec(0, depth * 0.12 * i, 0)
    path[7] = path[7] - vec(0, depth * (0.3 + 0.1 * i), 0)
    ribs[#ribs + 1] = tube(path, length * 0.008, 4)
  end
  for side = 1, 7, 6 do
    rails[#rails + 1] = tube(each(stations, function(s) return section(s[1] * length, s[2], s[3])[side] + vec(0, 0.003, 0) end), length * 0.009, 4)
  end
  local foredeck = box(length * 0.16, length * 0.01, beamWidth * 0.72, 0):move(-length * 0.3, depth * 0.9, 0)
  local hull = group {
    group(skin):paint(planked),
    group(ribs):paint(darker(paint, 0.15)),
    group(rails):paint(lighter(paint, 0.1)),
    tube({ { -length * 0.44, 0, 0 }, { -length * 0.51, depth * 0.6, 0 }, { -length * 0.52, depth * 1.35, 0 } }, length * 0.012, 4):paint(darker(paint, 0.1)),
    rod({ -length * 0.51, depth * 1.2, 0 }, { -length * 0.66, depth * 1.6, 0 }, length * 0.008, 4):paint(paint),
    box(length * 0.7, length * 0.02, length * 0.02, 0):move(-length * 0.12, 0.002, 0):paint(darker(paint, 0.25)),
    foredeck:paint(lighter(paint, 0.08)),
    rod({ -length * 0.12, 0.01, 0 }, { -length * 0.1, depth + length * 0.14, 0 }, length * 0.016, 6):paint(paint),
  }
  return hull:turn(options.heel or 18, 0, 0):move(0, -depth * 0.22, 0)
end
