-- Whitewash, blue domes and terracotta on a turquoise sea.
local greece = {
  hat = 2,
  music = "greece",
  environment = { skyColor = rgba(0x2F93EE), horizonColor = rgba(0xD2F0F8), fogStart = 8, fogEnd = 34,
                  ambientSky = rgba(0xAEC2E6), ambientGround = rgba(0xB6BAC4), fillColor = rgba(0xB6B0A8) },
  light = { color = rgba(0xFFF6E4) },

  WHITE = 0xF8F5EE,
  BLUE = 0x1C63C9,
  AZURE = 0x62B4EA,
  TERRACOTTA = 0xCB7B4E,
  -- Washes for the odd house that is not white.
  OCHRE = 0xF4CF7E,
  ROSE = 0xF3B9A6,
  MARBLE = 0xF8ECDA,
  -- Quays and paving; then cliffs and boulders.
  STONE = 0xCDBFA6,
  ROCK = 0xC2A486,
  OLIVE = 0x8FAE62,
  CYPRESS = 0x2F7448,
  PINK = 0xE84FA0,
  SEA = 0x25BCCB,
  GOLD = metal(0xF0BC44),
  -- The walls of rooms and niches.
  SHADE = 0x9DB9DC,
}
local WHITE, BLUE, AZURE, TERRACOTTA, MARBLE = greece.WHITE, greece.BLUE, greece.AZURE, greece.TERRACOTTA, greece.MARBLE
local STONE, ROCK, OLIVE, CYPRESS, PINK, SEA, GOLD =
  greece.STONE, greece.ROCK, greece.OLIVE, greece.CYPRESS, greece.PINK, greece.SEA, greece.GOLD
local PANE, IRON = gloss(0x24406E), 0x3C4660

-- Houses

-- Rows of clay tiles on a white gable. It stands on y = 0 with its ridge along z, and overhangs this size.
function greece.tiledRoof(width, height, depth, wallPaint)
  local slope, length = math.deg(math.atan(height, width / 2)), math.sqrt(height ^ 2 + width ^ 2 / 4) + 0.02
  local count = math.floor((depth + 0.03) / 0.026)
  local rolls = times(count, function(i)
    local z = (i - (count + 1) / 2) * (depth + 0.018) / (count - 1)
    return rod({ 0, 0.008, z }, { length + 0.003, 0.008, z }, 0.0075, 5):paint(lighter(TERRACOTTA, chance(0, 0.22)))
  end)
  local side = group { box(length, 0.008, depth + 0.024, 0):move(length / 2, 0.004, 0):paint(darker(TERRACOTTA, 0.15)), rolls }
  return group {
    prism({ { -width / 2, 0 }, { width / 2, 0 }, { 0, height } }, depth):paint(wallPaint or WHITE),
    side:turn(0, 0, -slope):move(0, height, 0):mirrored(),
    rod({ 0, height + 0.01, -depth / 2 - 0.02 }, { 0, height + 0.01, depth / 2 + 0.02 }, 0.01):paint(TERRACOTTA),
  }
end

-- A barrel vault standing on y = 0, with its ridge along z and a white arch at each end.
function greece.vault(width, depth, paint)
  local function section(out) return each(arc(width / 2 + out, 0, 180, 10), function(p) return vec(p.x, p.y * 0.75) end) end
  return prism(section(-0.008), depth - 0.02):paint(paint or gloss(BLUE))
    + prism(section(0), 0.022, 0.004):row(2, 0, 0, depth - 0.022):paint(WHITE)
end

-- A low wall round a flat roof of this size.
function greece.parapet(width, depth, paint)
  return border(rectangle(width - 0.022, depth - 0.022), 0.016, 0.026):turn(90, 0, 0):move(0, -0.008, 0):paint(paint or WHITE)
end

local ROOFS = {
  none = function() return group {} end,
  flat = function(width, depth) return greece.parapet(width, depth) end,
  vault = function(width, depth) return greece.parapet(width, depth) + greece.vault(width - 0.016, depth - 0.016):move(0, 0.012, 0) end,
  tiles = function(width, depth, paint) return greece.tiledRoof(width, width * 0.28, depth, paint) end,
}

-- A whitewashed house with soft corners and a painted skirting. Its roof is at `height`.
--   at, size = { width, height, depth }, paint, skirting  (a paint, or false)
--   roof      "flat" (the default) with a parapet 0.018 high, "tiles", "vault" or "none"
--   hollows   carving tools that stand in the world
function greece.house(options)
  local width, height, depth = table.unpack(options.size)
  local paint = options.paint or WHITE
  local walls = tiers({ { 0, width, depth }, { height, width, depth } }, 0.01):paint(paint)
  if options.skirting ~= false then
    walls = walls + tiers({ { 0, width + 0.005, depth + 0.005 }, { 0.022, width + 0.005, depth + 0.005 } }, 0.011):paint(options.skirting or AZURE)
  end
  return walls:at(options.at):cut(group(options.hollows or {}))
    + ROOFS[options.roof or "flat"](width, depth, paint):at(options.at:move(0, height, 0))
end

-- A blue dome with a gilded finial, on a white drum with windows. The drum is `drum` high, or 0.6 radii.
function greece.dome(radius, drum, paint)
  drum = drum or radius * 0.6
  local sides = radius > 0.07 and 24 or 16
  local slit = decal(archway(radius * 0.24, drum * 0.55, 4), 0.002):at(around(radius, 0, drum * 0.18)):radial(8):paint(PANE)
  local finial = cone(radius * 0.06, radius * 0.42, 6) + sphere(radius * 0.1, 8):move(0, radius * 0.12, 0)
  return group {
    cylinder(radius, drum, sides, 0):paint(WHITE), slit,
    cylinder(radius * 1.08, radius * 0.1, sides):move(0, drum - radius * 0.05, 0):paint(WHITE),
    dome(radius * 0.98, sides):move(0, drum + radius * 0.05, 0):paint(paint or gloss(BLUE)),
    finial:move(0, drum + radius, 0):paint(GOLD),
  }
end

-- It hangs from y = 0.
function greece.bell(height)
  local profile = each({ { 0.3, -0.9 }, { 0.46, -0.92 }, { 0.33, -0.7 }, { 0.27, -0.32 }, { 0.17, -0.17 }, { 0.05, -0.13 }, { 0.05, 0 } },
                       function(step) return vec(step) * height end)
  return lathe(profile, 12, { crease = 70 }):paint(GOLD) + sphere(height * 0.09, 6):move(0, -height * 0.97, 0):paint(IRON)
end

-- A pierced wall for `count` bells side by side, each in an arch `span` wide. Gives the shape, without bells,
-- and the points from which they hang.
function greece.bellGable(span, count)
  local pier, height, depth = span * 0.32, span * 1.5, span * 0.5
  local width, top = count * (span + pier) + pier, height + pier
  local hooks = times(count, function(i) return vec((i - (count + 1) / 2) * (span + pier), height, 0) end)
  local openings = each(hooks, function(hook) return prism(archway(span, height - pier / 2, 6), depth * 2):move(hook.x, pier / 2, 0) end)
  local crest = each(arc(width * 0.4, 0, 180, 8), function(p) return vec(p.x, p.y * 0.62) end)
  return group {
    block(width, top, depth, 0.003):paint(WHITE):cut(group(openings)),
    block(width + pier * 0.7, pier * 0.45, depth + pier * 0.7):move(0, top, 0):paint(BLUE),
    prism(crest, depth, 0.003):move(0, top + pier * 0.45, 0):paint(WHITE),
    sphere(pier * 0.5, 8):move(0, top + pier * 0.85 + width * 0.248, 0):paint(GOLD),
  }, hooks
end

-- What lies on a wall at z = 0

-- A raised surround for a round-headed opening that stands on y = 0.
function greece.portal(width, height, paint)
  local r, out, spring, steps = width / 2, math.max(width * 0.1, 0.011), { 0, height - width / 2 }, width > 0.1 and 10 or 5
  local outline = chain({ vec(r, 0), vec(r + out, 0) }, arc(r + out, 0, 180, steps, spring),
                        { vec(-r - out, 0), vec(-r, 0) }, arc(r - 0.001, 180, 0, steps, spring))
  return extrude(outline, 0.01):paint(paint or STONE)
end

-- A shut, round-headed door in its surround, standing on y = 0.
function greece.door(width, height, paint)
  paint = paint or BLUE
  local seams = decal(rectangle(0.0016, height - width * 0.2), 0.0042):row(2, width / 3, 0, 0):move(0, height / 2 - width * 0.1, 0)
  return group { extrude(archway(width, height, 6), 0.003):paint(paint), seams:paint(darker(paint, 0.35)),
                 sphere(0.0035, 6):move(width * 0.32, height * 0.42, -0.005):paint(GOLD), greece.portal(width, height) }
end

-- A slatted shutter, centred and 0.004 thick.
function greece.shutter(width, height, paint)
  paint = paint or BLUE
  local count = math.floor(height / 0.012) - 1
  local slats = decal(rectangle(width * 0.66, 0.003), 0.0048):row(count, 0, height * 0.86 / count, 0)
  return box(width, height, 0.004, 0):move(0, 0, -0.002):paint(paint)
    + slats:paint(darker(type(paint) == "table" and paint.color or paint, 0.35))
end

-- A centred window with a sill.
--   paint     of its frame and shutters;  bare  leaves the shutters out
--   flowers   their colour, for a box of them under it
function greece.window(width, height, options)
  options = options or {}
  local paint = options.paint or BLUE
  local bars = decal(rectangle(0.003, height), 0.0034) + decal(rectangle(width, 0.003), 0.0034)
  local parts = { extrude(rectangle(width + 0.01, height + 0.01), 0.002):paint(paint), decal(rectangle(width, height), 0.0027):paint(PANE),
                  bars:paint(WHITE), box(width + 0.02, 0.007, 0.022, 0):move(0, -height / 2 - 0.008, 0):paint(WHITE) }
  if not options.bare then
    parts[#parts + 1] = greece.shutter(width / 2, height + 0.006, paint):row(2, width * 1.5 + 0.013, 0, 0)
  end
  if options.flowers then
    local sill = vec(0, -height / 2 - 0.012, -0.016)
    parts[#parts + 1] = { box(width + 0.012, 0.014, 0.016, 0):move(sill):paint(TERRACOTTA),
                          greece.bougainvillea({ sill + vec(-width / 2, 0.013), sill + vec(width / 2, 0.013) }, 0.0125, options.flowers) }
  end
  return group(parts)
end

-- A centred band with the key pattern.
function greece.meander(width, height, paint, ground)
  local count = math.max(1, math.floor(width / height + 0.5))
  local step, unit = width / count, height / 7
  local function bar(left, bottom, right, top)
    local x = step / 6
    return decal(rectangle((right - left) * x, (top - bottom) * unit), 0.003):move(((left + right) / 2 - 3) * x, ((bottom + top) / 2 - 3.5) * unit, 0)
  end
  local key = group { bar(0.5, 1.6, 1.5, 6), bar(1.5, 5, 5.5, 6), bar(4.5, 2.8, 5.5, 5), bar(2.7, 2.8, 4.5, 3.8) }
  local baseline = decal(rectangle(width, unit), 0.003):move(0, -2.3 * unit, 0)
  return decal(rectangle(width, height), 0.002):paint(ground or BLUE) + (key:row(count, step, 0, 0) + baseline):paint(paint or WHITE)
end

-- A balcony on brackets, with its floor at y = 0.
function greece.balcony(width, depth, paint)
  local rails = railing(width - 0.016, 0.04, paint or BLUE):move(0, 0, 0.006 - depth)
    + box(0.008, 0.008, depth - 0.01, 0):move(width / 2 - 0.008, 0.04, 0.005 - depth / 2):mirrored():paint(paint or BLUE)
  local brackets = prism({ { 0, 0 }, { depth * 0.8, 0 }, { 0, -depth * 0.6 } }, 0.012):turn(0, 90, 0):row(2, width * 0.7, 0, 0):move(0, -0.012, 0)
  return group { (box(width, 0.012, depth, 0.003):move(0, -0.006, -depth / 2) + brackets):paint(WHITE), rails }
end

-- Temples

-- A fluted column of the order "doric" (the default) or "ionic".
function greece.column(height, radius, order)
  local r = radius or height * 0.08
  local neck = height - r * 0.9
  local function flutes(y, scale)
    return each(starOutline(r * scale, r * scale * 0.87, 9), function(p) return { p.x, y, p.y } end)
  end
  local parts = { loft({ flutes(0, 1), flutes(neck, 0.82) }, { crease = 20 }) }
  if order == "ionic" then
    local scroll = cylinder(r * 0.48, r * 1.9, 8, 0):move(0, -r * 0.95, 0):turn(90, 0, 0):move(r * 1.05, neck + r * 0.15, 0)
    local eye = decal(circle(r * 0.24, 6), r * 0.95 + 0.0008):move(r * 1.05, neck + r * 0.15, 0):mirrored():radial(2):paint(GOLD)
    parts[2] = { cylinder(r * 1.3, r * 0.45, 12), scroll:mirrored(), eye, block(r * 2.1, r * 0.9, r * 1.8, 0):move(0, neck, 0) }
  else
    parts[2] = { cone(r * 0.8, r * 0.45, 12, r * 1.25):move(0, neck, 0), block(r * 2.6, r * 0.45, r * 2.6, 0):move(0, neck + r * 0.45, 0) }
  end
  return group(parts):paint(MARBLE)
end

-- What columns carry: a beam with a meander, 0.04 high, and a tiled gable over it, which faces the front.
function greece.pediment(width, depth)
  local rise = width * 0.2
  local function frieze(length, from) return greece.meander(length - 0.012, 0.02):move(0, 0.017, -from / 2):radial(2) end
  local field = { { -width * 0.36, 0.008 }, { width * 0.36, 0.008 }, { 0, rise * 0.8 } }
  local tympanum = decal(field):paint(BLUE) + symbol("sun", rise * 0.55):move(0, rise * 0.38, -0.001):paint(GOLD)
  return group {
    block(width, 0.032, depth, 0.002):paint(MARBLE), frieze(width, depth), frieze(depth, width):turn(0, 90, 0),
    block(width + 0.02, 0.008, depth + 0.02, 0.002):move(0, 0.032, 0):paint(MARBLE),
    (greece.tiledRoof(width, rise, depth, MARBLE) + tympanum:move(0, 0, -depth / 2):radial(2)):move(0, 0.04, 0),
  }
end

-- `count` steps, each 0.014 high, all round a floor of this size.
function greece.stylobate(width, depth, count)
  return group(times(count, function(i)
    local out = (count - i) * 0.032
    return block(width + out, 0.014, depth + out, 0.002):move(0, (i - 1) * 0.014, 0)
  end)):paint(MARBLE)
end

-- Shores. Each stands on the water at y = 0 and reaches a little below it.

-- White water round a ground plan, whose y is along z.
function greece.foam(outline, width)
  local points = smoothed(chain(outline, { outline[1] }), 2)
  points[#points] = nil
  local least, most = slab(outline, 0.001):bounds()
  local middle = vec(least.x + most.x, least.z + most.z) / 2
  local function surf(reach, lift, paint)
    local edge = each(points, function(p) return p + (p - middle):unit() * reach * chance(0.75, 1.2) end)
    return decal(edge, lift):turn(90, 0, 0):paint(paint)
  end
  width = width or 0.014
  return surf(width * 2.6, 0.001, finish(lighter(SEA, 0.3), WATER)) + surf(width, 0.002, 0xE9FBFA)
end

-- A faceted rock with a level top at `height`, over a ground plan. It spreads by `flare` toward its foot.
function greece.cliff(outline, height, options)
  options = options or {}
  outline = counterclockwise(outline)
  local plan = times(#outline * 2, function(i)
    return lerp(vec(outline[(i + 1) // 2]), vec(outline[(i + 1) // 2 % #outline + 1]), (i + 1) % 2 / 2)
  end)
  local least, most = slab(outline, 0.001):bounds()
  local middle, flare = vec(least.x + most.x, least.z + most.z) / 2, options.flare or height * 0.22
  local layers = clamp(math.floor(height / 0.07), 2, 5)
  local rings = times(layers + 1, function(n)
    local t = (n - 1) / layers
    return each(plan, function(p)
      local q = p + (p - middle):unit() * flare * (t < 1 and (1 - t ^ 3) * chance(0.15, 1.15) or 0)
      return { q.x, lerp(-0.02, height, t) + (t > 0 and t < 1 and chance(-0.2, 0.2) * height / layers or 0), q.y }
    end)
  end)
  local paint = options.paint or ROCK
  local points, faces, count = chain(table.unpack(rings)), {}, #plan
  for n = 1, layers * count do
    local beside = n % count == 0 and n - count + 1 or n + 1
    faces[2 * n - 1], faces[2 * n] = { n, n + count, beside }, { beside, n + count, beside + count }
  end
  faces[#faces + 1] = times(count, function(i) return #points + 1 - i end)
  faces[#faces + 1] = times(count, function(i) return i end)
  return solid(points, faces, 4):paint(function(p, normal)
    if normal.y > 0.98 then return options.top or lighter(paint, 0.35) end
    return mix(darker(paint, 0.25), lighter(paint, 0.22), p.y / height * 0.7 + 0.15 + math.sin(normal.x * 9 + normal.y * 14) * 0.2)
  end)
end

-- A boulder in the water, with its foam.
function greece.skerry(radius)
  return rock(radius):paint(lighter(ROCK, chance(0, 0.2))) + greece.foam(circle(radius * 0.85, 6), radius * 0.22)
end

-- A centred stone quay with a pale coping, whose top is at `height`. `hollows` are carving tools about its origin.
function greece.quay(width, height, depth, hollows)
  local wall = darker(STONE, 0.08)
  local function stones(length, from)
    return masonry(length, height - 0.014, math.floor(length * height * 380), wall):move(0, height / 2 - 0.005, -from / 2):radial(2)
  end
  local weed = block(width + 0.002, 0.03, depth + 0.002, 0):move(0, -0.02, 0):paint(mix(wall, CYPRESS, 0.45))
  return group {
    block(width, height - 0.012, depth, 0):paint(wall), weed, stones(width, depth), stones(depth, width):turn(0, 90, 0),
    block(width + 0.012, 0.012, depth + 0.012, 0.003):move(0, height - 0.012, 0):paint(lighter(STONE, 0.4)),
  }:cut(group(hollows or {}))
end

-- A mooring post with a turn of rope.
function greece.pile(height)
  return cylinder(0.0085, height + 0.02, 7):move(0, -0.02, 0):paint(DARK_WOOD) + cylinder(0.0102, 0.007, 7, 0):move(0, height - 0.016, 0):paint(ROPE)
end

-- A centred wooden jetty that runs along z, with its deck at `height`.
function greece.jetty(width, length, height)
  local spans = math.max(1, math.floor(length / 0.13))
  return group {
    planks(length, width):turn(0, 90, 0):move(0, height, 0),
    box(0.01, 0.012, length, 0):row(2, width - 0.02, 0, 0):move(0, height - 0.016, 0):paint(DARK_WOOD),
    greece.pile(height + 0.026):row(2, width + 0.008, 0, 0):row(spans + 1, 0, 0, (length - 0.03) / spans),
  }
end

-- Boats. They float on y = 0 with their bows toward +x.

-- A hull with a painted strake and an eye on each bow. Its deck is at `deck`, and its sides rise `bulwark`
-- above that amidships and more toward the ends.
--   length, beam, deck, bulwark, paint, strake
function greece.hull(options)
  local length, width = options.length, options.beam or options.length * 0.38
  local deck, bulwark = options.deck or length * 0.07, options.bulwark or length * 0.06
  local function halfBeam(t) return width / 2 * (1 - math.abs(t) ^ (t > 0 and 2.2 or 3)) end
  local function waterline(shorter, narrower, y, sheer)
    return times(20, function(i)
      local t = cos(18 * i)
      return { t * length / 2 * shorter, y + (sheer or 0) * t * t * (1 + 0.3 * t), (i < 10 and 1 or -1) * halfBeam(t) * narrower }
    end)
  end
  local top, sheer, paint = deck + bulwark, length * 0.05, options.paint or WHITE
  local body = loft({ waterline(0.74, 0.6, -length * 0.04), waterline(0.86, 0.86, deck * 0.35), waterline(0.93, 0.96, deck) }, { crease = 55 })
    :paint(function(_, normal) return normal.y > 0.9 and lighter(WOOD, 0.25) or paint end)
  local strake = loft({ waterline(0.93, 0.96, deck), waterline(1, 1, top, sheer), waterline(0.95, 0.9, top, sheer), waterline(0.88, 0.86, deck) },
                      { closed = true }):paint(options.strake or BLUE)
  local rail = waterline(0.98, 0.96, top, sheer)
  local stem = beam({ length * 0.43, deck * 0.3, 0 }, { length * 0.52, top + sheer * 2.2, 0 }, length * 0.025, length * 0.035, 0)
  local eye = (decal(ellipse(bulwark * 1.3, bulwark * 0.7, 8), bulwark * 0.08):paint(WHITE) + decal(circle(bulwark * 0.24, 6), bulwark * 0.12):paint(IRON))
    :turn(-10, -19, 0):move(length * 0.315, deck + bulwark * 0.7, -halfBeam(0.65) - bulwark * 0.04)
  return group { body, strake, (tube(chain(rail, { rail[1] }), length * 0.012, 4) + stem):paint(options.rail or greece.OCHRE), eye, eye:scale(1, 1, -1) }
end

-- An open boat with two thwarts and an oar. Its floor is at 0.07 lengths.
function greece.rowingBoat(length, strake)
  local oar = rod({ -length * 0.3, length * 0.13, length * 0.11 }, { length * 0.4, length * 0.18, length * 0.06 }, length * 0.011, 4)
  return group { greece.hull { length = length, strake = strake }, oar:paint(ROPE),
                 box(length * 0.08, length * 0.015, length * 0.3, 0):row(2, length * 0.42, 0, 0):move(0, length * 0.115, 0):paint(WOOD) }
end

-- A bellied sail between three corners. `paints` are its stripes, from the foot up.
function greece.sail(tack, clew, head, paints)
  tack, clew, head, paints = vec(tack), vec(clew), vec(head), paints or { WHITE }
  local belly = (clew - tack):cross(head - tack):unit() * (clew - tack):length() * 0.16
  return group(each(paints, function(paint, i)
    return sheet(3, #paints > 2 and 1 or 3, function(u, v)
      v = (i - 1 + v) / #paints * 0.985
      return lerp(lerp(tack, clew, u), head, v) + belly * sin(180 * u) * (1 - v * v)
    end, true):paint(paint)
  end))
end

function greece.rigging(length, paints)
  local l = length
  return group { cylinder(l * 0.014, l * 1.05, 5, 0):move(l * 0.08, 0, 0):paint(DARK_WOOD),
                 greece.sail({ l * 0.06, l * 0.3, 0 }, { -l * 0.46, l * 0.3, l * 0.06 }, { l * 0.06, l, 0 }, paints),
                 greece.sail({ l * 0.11, l * 0.26, l * 0.04 }, { l * 0.5, l * 0.26, 0 }, { l * 0.1, l * 0.9, 0 }) }
end

function greece.sailingBoat(length, strake, sailPaints)
  return greece.hull { length = length, strake = strake } + greece.rigging(length, sailPaints)
end

-- Gardens and streets

function greece.cypress(height)
  local profile = each({ { 0.05, 0.08 }, { 0.115, 0.2 }, { 0.125, 0.38 }, { 0.095, 0.62 }, { 0.05, 0.84 }, { 0, 1 } },
                       function(step) return vec(step) * height end)
  local crown = lathe(profile, 7, { crease = 25 }):warp(function(p) return at(0, 0, 0, p.y / height * 130):point(p) end)
  return cylinder(height * 0.022, height * 0.1, 5, 0):paint(DARK_WOOD)
    + crown:paint(function(p) return mix(CYPRESS, 0x62A856, p.y / height) end)
end

local function clump(radius)
  return lathe({ { 0, -radius * 0.8 }, { radius * 0.9, -radius * 0.35 }, { radius * 0.85, radius * 0.4 }, { 0, radius * 0.9 } }, 5, { crease = 70 })
    :turn(chance(-30, 30), chance(0, 72), 0)
end

local function bud(radius)
  return lathe({ { 0, -radius }, { radius * 1.1, 0 }, { 0, radius } }, 4, { crease = 120 }):turn(chance(0, 90), chance(0, 90), 0)
end

-- An olive tree in two shapes, so that the crown can sway: the trunk, the crown, and the point where they meet.
-- With `leaves` and `fruit` in other colours it is a lemon tree, or one in flower.
function greece.olive(height, leaves, fruit)
  local top, h = vec(height * 0.04, height * 0.5, 0), height
  local trunk = tube(smoothed({ { 0, -0.005, 0 }, { -h * 0.05, h * 0.18, h * 0.02 }, { h * 0.05, h * 0.34, -h * 0.02 }, top }, 2),
                     function(t) return h * lerp(0.07, 0.036, t ^ 0.6) end)
  local crown = times(5, function(i)
    local centre = i == 5 and vec(0, h * 0.33, 0) or around(h * 0.22, 90 * i + chance(-20, 20), h * chance(0.12, 0.22)).position
    local radius = h * (i == 5 and 0.22 or chance(0.16, 0.19))
    local berries = times(3, function() return bud(h * 0.027):at(at(centre):turn(chance(-10, 50), chance(0, 360), 0):move(0, 0, -radius * 0.92)) end)
    return { rod(vec(), centre, h * 0.022, 4):paint(0x86684E), group(berries):paint(fruit or 0x4C4468),
             sphere(radius, 8):scale(1, 0.8, 1):move(centre):paint(lighter(leaves or OLIVE, i == 5 and 0.16 or chance(0, 0.1))) }
  end)
  return trunk:paint(0x86684E), group(crown), top
end

function greece.wholeOlive(height, leaves, fruit)
  local trunk, crown, top = greece.olive(height, leaves, fruit)
  return trunk + crown:move(top)
end

-- Blossom and leaves heaped along a path in space, in clumps of about this radius.
function greece.bougainvillea(path, radius, paint)
  local length = 0
  for i = 2, #path do length = length + (vec(path[i]) - path[i - 1]):length() end
  radius = radius or 0.017
  local count = math.max(4, math.floor(length / radius * (radius > 0.012 and 3.3 or 2)))
  return group(times(count, function(i)
    local centre, isLeaf = along(path, (i - 1) / (count - 1)), i % 5 == 1
    local stray = vec(chance(-1, 1), chance(-1, 1), chance(-1, 1)):unit() * radius * (isLeaf and 0.4 or 0.75)
    return bud(radius * (isLeaf and 0.75 or chance(0.55, 0.8))):move(centre + stray)
      :paint(isLeaf and darker(LEAF, chance(0, 0.15)) or lighter(paint or PINK, chance(0, 0.35)))
  end))
end

-- A planter in flower, squat and white so that it is not taken for a pot that breaks.
function greece.flowerPot(height, flowers, paint)
  local r = height * 0.36
  local blooms = times(5, function(i) return bud(r * 0.4):at(around(i == 5 and 0 or r * 0.72, 90 * i, height * (i == 5 and 0.98 or 0.8))) end)
  return group { lathe({ { r * 0.7, 0 }, { r, height * 0.42 }, { r * 1.1, height * 0.5 } }, 8):paint(paint or WHITE),
                 clump(r * 1.05):move(0, height * 0.64, 0):paint(LEAF), group(blooms):paint(flowers or PINK) }
end

-- It hangs from y = 0.
function greece.lantern(height)
  local w = height * 0.5
  return group { tiers({ { -height, w * 0.6 }, { -height * 0.4, w } }, 0.001):paint(glowing(0xFFE9A8, 0x8A6420)),
                 tiers({ { -height * 0.4, w * 1.3 }, { -height * 0.12, w * 0.25 }, { 0, w * 0.15 } }, 0.001):paint(IRON),
                 block(w * 0.7, height * 0.07, w * 0.7, 0):move(0, -height * 1.05, 0):paint(IRON) }
end

-- A lantern on a bracket that stands out from a wall at z = 0.
function greece.wallLantern(height)
  local reach = height * 0.7
  return tube({ { 0, -height * 0.25, 0 }, { 0, height * 0.15, -reach * 0.45 }, { 0, 0, -reach } }, height * 0.05, 4):paint(IRON)
    + greece.lantern(height):move(0, 0, -reach)
end

function greece.lampPost(height)
  return cone(0.006, height - 0.038, 6, 0.003):paint(IRON) + greece.lantern(0.04):move(0, height, 0)
end

-- Whitewashed `stairs` with stone treads.
function greece.steps(width, height, depth, count)
  count = count or math.max(2, math.floor(height / 0.02))
  local treads = box(width - 0.012, 0.003, depth / count - 0.005, 0):row(count, 0, height / count, depth / count)
  return stairs(width, height, depth, count):paint(WHITE) + treads:move(0, (height + height / count) / 2, depth / 2):paint(STONE)
end

-- A taverna's table, 0.05 high, with a white cloth.
function greece.table(radius)
  return group { cylinder(0.004, 0.046, 5, 0):at(around(radius * 0.6, 0)):radial(3):paint(BLUE),
                 cylinder(radius, 0.008, 12):move(0, 0.042, 0):paint(WHITE) }
end

-- In flight, toward -z.
function greece.gull(span)
  local wing = sheet(2, 1, function(u, v) return { u * span / 2, span * 0.12 * sin(140 * u), (v - 0.5) * span * 0.2 * (1 - u * u * 0.9) } end, true)
  return (wing:mirrored() + sphere(span * 0.06, 6):scale(1, 1, 3.2)):paint(0xFFFFFF)
end

-- What every Greek level has, on the script's own nodes

-- Hangs the two nodes `leaves` as shutters over an opening of this size, centred on the frame. Their timelines
-- swing them open and shut again.
--   paint;  degrees  how far;  ajar  how far they stand open at rest;  quiet  without the creak
function greece.swingingShutters(leaves, frame, width, height, options)
  options = options or {}
  local leaf = greece.shutter(width / 2 - 0.0005, height, options.paint):move(width / 4, 0, 0)
  for i, side in ipairs { 1, -1 } do
    nodes(leaves)[i]:place(frame:move(-side * width / 2, 0, 0):turn(0, side * (options.ajar or 0), 0)):dress(leaf:scale(side, 1, 1))
      :animate { turn = { 0, side * (options.degrees or 130), 0 }, time = 1.5 + 0.2 * i, ease = ease.thereAndBack,
                 sound = i == 1 and not options.quiet and "mech/creak" or nil }
  end
end

-- Plants a `greece.olive` on the frame `foot`, with the node `name` as its swaying crown.
--   leaves, fruit;  on  as for `fix`
function greece.swayingTree(name, foot, height, options)
  options = options or {}
  local trunk, crown, fork = greece.olive(height, options.leaves, options.fruit)
  fix(trunk:at(foot), options.on)
  node(name):place(foot:move(fork)):dress(crown):animate { turn = { 2, 4, 3 }, time = 3.5, ease = ease.swing }
end

-- The paper boat, which rocks on the water until a tap sinks it. Gives its splash.
function greece.paperBoat(frame, rockingTime)
  local hull = loft({ { { 0.022, 0, 0 }, { 0, 0, 0.008 }, { -0.022, 0, 0 }, { 0, 0, -0.008 } },
                      { { 0.045, 0.024, 0 }, { 0, 0.016, 0.018 }, { -0.045, 0.024, 0 }, { 0, 0.016, -0.018 } }, { { 0, 0.006, 0 } } }, { crease = 5 })
  local peak = lathe({ { 0.026, 0.008 }, { 0, 0.048 } }, 4, { crease = 5 }):turn(0, 45, 0):scale(1, 1, 0.35)
  door("shipPotop", { at = frame, move = { 0, -0.075, 0 }, turn = { 0, 50, 65 }, time = 1.6, ease = ease.accelerate, sound = "mech/splash" })
  node "paperShip":place(frame):dress((hull + peak):paint(0xFFFFFF)):animate { turn = { 5, 14, 4 }, time = rockingTime, ease = ease.swing }
  touch("shipKlik", frame:move(0, 0.025, 0), { 0.115, 0.08, 0.11 })
  return effect("splash", { at = frame, size = 0.08 })
end

-- Bases and the world

local function radiusOf(p) return math.sqrt(p.x ^ 2 + p.z ^ 2) end

local function rimmed(top)
  local band = greece.meander(0.208, 0.032):at(around(BASE_RADIUS + 0.0115, 7.5, -0.039)):radial(24)
  return plinth(top, BLUE) + band
end

-- Dry, pale ground at y = 0.
function greece.landBase(paint) return rimmed(paint or 0xE2D3AE) end

-- A lagoon whose surface is at y = 0.
function greece.waterBase()
  return rimmed(finish(function(p) return mix(lighter(SEA, 0.16), mix(SEA, BLUE, 0.12), (radiusOf(p) / BASE_RADIUS) ^ 2) end, WATER))
end

greece.base = greece.waterBase

local function farHouse(size)
  local walls = block(size, size * 1.6, size * 0.9, 0):move(0, -size * 0.7, 0):paint(WHITE)
  local windows = decal(rectangle(size * 0.2, size * 0.3), size * 0.46):row(2, size * 0.45, 0, 0):move(0, size * 0.5, 0):paint(BLUE)
  local roofs = { dome(size * 0.42, 8):paint(BLUE), tiers({ { 0, size * 1.1 }, { size * 0.35, 0 } }, 0.001):paint(TERRACOTTA), group {} }
  return group { walls, windows, roofs[math.random(#roofs)]:move(0, size * 0.9, 0) }
end

-- A green hill over cliffs and a beach, with a village on the side that faces +z.
local function island(radius, height, houses)
  local SLOPE = { { 1.08, -0.1 }, { 0.95, 0.05 }, { 0.82, 0.36 }, { 0.55, 0.62 }, { 0.28, 0.92 }, { 0.08, 1 } }
  local hill = loft(each(SLOPE, function(step)
    return each(circle(radius * step[1], 10), function(p)
      local swell = chance(0.9, 1.1)
      return { p.x * swell, height * step[2] * chance(0.88, 1.12), p.y * swell * 0.7 }
    end)
  end), { crease = 10 }):paint(function(p)
    local t = p.y / height
    return t < 0.15 and 0xEBD9AE or t < 0.45 and mix(ROCK, OLIVE, 0.35) or mix(OLIVE, 0x6FA456, t)
  end)
  local function onSlope(i, count, spread)
    local ground = along({ SLOPE[3], SLOPE[4], SLOPE[5] }, i * 0.618 % 1)
    local p = around(radius * ground.x, 180 + spread * ((i - 0.5) / count - 0.5)).position
    return at(p.x, height * ground.y, p.z * 0.7, 180 + chance(-25, 25))
  end
  return group {
    hill, decal(ellipse(radius * 2.4, radius * 1.75, 12), 0.03):turn(90, 0, 0):paint(lighter(SEA, 0.45)),
    times(houses, function(i) return farHouse(chance(0.11, 0.16)):at(onSlope(i, houses, 100)) end),
    times(4, function(i) return cone(0.045, 0.32, 5):paint(CYPRESS):at(onSlope(i, 4, 200):shift(0, -0.04, 0)) end),
  }
end

local function farBoat(length, paint)
  local hull = prism({ { -0.45 * length, length * 0.14 }, { -0.35 * length, 0 }, { 0.32 * length, 0 }, { 0.52 * length, length * 0.17 } }, length * 0.24)
  return hull:paint(paint) + greece.rigging(length)
end

function greece.surroundings()
  local openSea = material { name = "sea", roughness = 0.7, water = true, rippleSize = 0.4 }
  backdrop(terrain(finish(function(p)
    local radius = radiusOf(p)
    return mix(mix(0x17A5C8, 0x1683D2, (radius - 1) / 7), 0x0E6FA6, (1.05 - radius) / 0.4)
  end, openSea)))

  scatter(11, 9, 12.5, function(frame, i)
    local isLarge = i % 2 == 1
    local land = island(isLarge and chance(1.5, 1.9) or chance(0.8, 1.1), isLarge and chance(0.8, 1.1) or chance(0.45, 0.6), isLarge and 10 or 3)
    -- It is wide enough for the world's curve to tell.
    return land:at(frame):warp(function(p) return p + vec(0, groundLevel(radiusOf(p)) - frame.position.y, 0) end)
  end)
  scatter(10, 4.8, 7.5, function(frame, i)
    return farBoat(chance(0.26, 0.36), ({ BLUE, TERRACOTTA, WHITE })[i % 3 + 1]):at(frame:turn(0, chance(-35, 35) + i % 2 * 180, 0))
  end)
  scatter(8, 1.7, 4.2, function(frame)
    return (greece.skerry(chance(0.06, 0.11)) + rock(0.04):move(0.12, 0, 0.03):paint(ROCK)):at(frame:shift(0, 0.006, 0))
  end)
  clouds()
end

return greece
