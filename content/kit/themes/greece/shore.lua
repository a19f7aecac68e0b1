-- Greece: shores and boats.
local greece = require "kit.themes.greece"
local WHITE, BLUE, STONE, ROCK, CYPRESS, SEA, IRON =
  greece.WHITE, greece.BLUE, greece.STONE, greece.ROCK, greece.CYPRESS, greece.SEA, greece.IRON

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
