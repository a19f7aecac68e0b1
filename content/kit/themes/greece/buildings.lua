-- Greece: houses, what lies on their walls, and temples.
local greece = require "kit.themes.greece"
local WHITE, BLUE, AZURE, TERRACOTTA, MARBLE, STONE, GOLD, PANE, IRON =
  greece.WHITE, greece.BLUE, greece.AZURE, greece.TERRACOTTA, greece.MARBLE, greece.STONE, greece.GOLD, greece.PANE, greece.IRON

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
