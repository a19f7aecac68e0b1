-- Sandstone, turquoise and gold under a desert sun.
local egypt = {
  hat = 1,
  music = "egypt",
  environment = { skyColor = rgba(0x4FA9E6), horizonColor = rgba(0xFCE6BE) },
  light = { color = rgba(0xFFF0D6) },

  SAND = 0xF0C583,
  STONE = 0xEDB96C,
  PALE = 0xF7E2B5,
  CLAY = 0xBF7B48,
  TURQUOISE = 0x22B0A6,
  LAPIS = 0x25529E,
  GOLD = metal(0xF4BE3A),
  -- The walls of rooms and niches.
  SHADE = 0xB8774A,
}
local SAND, STONE, PALE, CLAY, TURQUOISE, LAPIS, GOLD =
  egypt.SAND, egypt.STONE, egypt.PALE, egypt.CLAY, egypt.TURQUOISE, egypt.LAPIS, egypt.GOLD

-- The flared top of a wall of this size, standing on y = 0: a roll, a striped hollow and a slab, 0.05 high.
function egypt.cornice(width, depth)
  local function storey(y, out) return { y, width + out, depth + out } end
  local function stripes(length, from)
    local count = math.max(2, math.floor(length / 0.03) - 1)
    return group(times(count, function(i)
      local stripe = decal(rectangle(0.015, 0.026)):paint(i % 2 == 0 and LAPIS or TURQUOISE)
      return stripe:turn(-26.5, 0, 0):move((i - (count + 1) / 2) * 0.03, 0.023, -from / 2 - 0.0075)
    end)):radial(2)
  end
  return group {
    tiers { storey(-0.004, 0.004), storey(0.002, 0.014), storey(0.008, 0.004) }:paint(TURQUOISE),
    tiers { storey(0.008, 0), storey(0.038, 0.03) }:paint(PALE),
    block(width + 0.04, 0.013, depth + 0.04, 0.004):move(0, 0.037, 0):paint(PALE),
    stripes(width, depth), stripes(depth, width):turn(0, 90, 0),
  }
end

-- A house with a footing and a cornice, whose walls lean in by `batter` on each side. Its roof is at
-- `height` + 0.05.
--   at, size = { width, height, depth }, batter, paint
--   hollows   carving tools that stand in the world
function egypt.house(options)
  local width, height, depth = table.unpack(options.size)
  local lean, paint = 2 * (options.batter or 0), options.paint or STONE
  local walls = tiers { { 0, width, depth }, { height, width - lean, depth - lean } }:paint(function(p)
    return mix(darker(paint, 0.05), lighter(paint, 0.18), p.y / height)
  end)
  local footing = block(width + 0.016, 0.03, depth + 0.016, 0.005):paint(CLAY)
  return (walls + footing):at(options.at):cut(group(options.hollows or {}))
    + egypt.cornice(width - lean, depth - lean):at(options.at:move(0, height, 0))
end

-- A papyrus column.
function egypt.column(height, radius)
  local r = radius or height * 0.085
  local neck = height - r * 2.4
  return group {
    lathe({ { r * 1.4, 0 }, { r * 1.4, r * 0.4 }, { r * 0.95, r * 0.55 }, { r * 1.08, r * 2 }, { r * 0.85, neck } }, 10):paint(PALE),
    cylinder(r * 0.97, r * 0.3, 10, 0):row(2, 0, r * 0.55, 0):move(0, neck - r * 0.6, 0):paint(LAPIS),
    lathe({ { r * 0.85, neck }, { r * 1.05, neck + r }, { r * 1.7, neck + r * 1.8 } }, 10):paint(TURQUOISE),
    block(r * 2.2, r * 0.6, r * 2.2, 0):move(0, neck + r * 1.8, 0):paint(PALE),
  }
end

-- No dial or drum of the pack bears these, so a column of four is not taken for a code.
local ORNAMENT = { "fish", "star", "vase", "diamond", "cat", "boat", "leaf" }

-- A column of signs that mean nothing, from the `first` on, or with `across` a row.
function egypt.inscription(count, size, paint, first, across)
  local names = times(count, function(i) return ORNAMENT[((first or 0) + i) % #ORNAMENT + 1] end)
  return lineUp(symbols(names, size, paint or CLAY), across and size * 1.25 or 0, across and 0 or size * 1.25)
end

-- The gilded tip of an obelisk whose shaft ends `width` wide.
function egypt.capstone(width) return tiers({ { 0, width }, { width * 1.1, 0 } }, 0.003):paint(GOLD) end

-- An obelisk without its capstone; the shaft ends at 0.62 of its width.
function egypt.obelisk(height, width)
  local foot, top = width * 0.7, width * 0.62
  local lean = math.deg(math.atan((width - top) / 2, height - foot))
  local signs = times(4, function(side)
    local count = math.min(math.floor((height - foot) / width * 1.25), 6)
    local text = egypt.inscription(count, width * 0.46, side % 2 == 0 and TURQUOISE or LAPIS, side * 2):move(0, height * 0.12, 0)
    return text:turn(lean, 0, 0):move(0, (height + foot) / 2, -(width + top) / 4):turn(0, 90 * side, 0)
  end)
  return group { block(width * 1.7, foot * 0.45, width * 1.7):paint(CLAY), block(width * 1.35, foot, width * 1.35):paint(STONE),
                 tiers({ { foot, width }, { height, top } }, 0.005):paint(PALE), signs }
end

-- The winged sun that guards a doorway.
function egypt.wingedSun(width)
  local feathers = times(3, function(i)
    local reach, y = width * (0.58 - 0.1 * i), width * (0.1 - 0.05 * i)
    return extrude(stroke({ { width * 0.05, y }, { reach, y + width * 0.015 } }, width * 0.05), 0.005 - 0.001 * i)
      :paint(i == 2 and LAPIS or TURQUOISE)
  end)
  return group(feathers):mirrored() + disc(width * 0.095, 0.009):paint(GOLD)
end

-- Posts and a lintel round an opening that stands on y = 0.
function egypt.portal(width, height)
  local post = math.max(width * 0.14, 0.016)
  return group {
    block(post, height, 0.024):row(2, width + post - 0.002, 0, 0):paint(PALE),
    block(width + post * 2.6, post * 1.1, 0.03):move(0, height - 0.001, 0):paint(PALE),
    block(width + post * 3.2, post * 0.45, 0.04):move(0, height + post, 0):paint(TURQUOISE),
  }
end

-- Carves a room into a `building`, behind a portal that stands on the frame `sill`.
function egypt.doorway(house, sill, width, height, depth, paint)
  house:carve(hollow(rectangle(width, height), depth, paint or egypt.SHADE):at(sill:move(0, height / 2, 0)))
  scenery(egypt.portal(width, height):at(sill))
end

-- A doorway up in a wall, with a ledge before it.
function egypt.niche(house, sill, width, height, depth, paint)
  egypt.doorway(house, sill, width, height, depth, paint)
  scenery(box(width + 0.055, 0.014, 0.038):move(0, -0.0065, 0):paint(PALE):at(sill))
end

-- A small barred window, painted on.
function egypt.window(width, height)
  return group { decal(rectangle(width, height)):paint(RECESS), box(0.005, height, 0.008, 0):row(2, width / 3, 0, 0):paint(PALE),
                 box(width + 0.02, 0.01, 0.02, 0.002):row(2, 0, height + 0.01, 0):paint(PALE) }
end

-- A band of triangles along a wall.
function egypt.frieze(width, height)
  local count = math.floor(width / height)
  local tooth = decal({ { -height / 2, height / 2 }, { height / 2, height / 2 }, { 0, -height / 2 } }, 0.0042)
  return extrude(rectangle(width, height * 1.3), 0.003):paint(LAPIS) + tooth:row(count, height, 0, 0):paint(PALE)
end

-- A bowl on a stand; its fire burns at `height`.
function egypt.brazier(height)
  local r = 0.026
  local stand = lathe({ { r * 0.8, 0 }, { r * 0.3, 0.012 }, { r * 0.22, height - 0.026 }, { r * 0.85, height - 0.014 },
                        { r, height }, { r * 0.8, height } }, 10)
  return stand:paint(GOLD) + dome(r * 0.8, 8):scale(1, 0.3, 1):move(0, height, 0):paint(RECESS)
end

-- A palm in two shapes, so that the crown can sway: the trunk, the crown, and the point where they meet.
function egypt.palm(height, lean)
  local top, rings = vec(lean or height * 0.14, height, 0), math.floor(clamp(height / 0.09, 3, 9))
  local trunk = group(times(rings, function(i)
    local function point(t) return { top.x * t * t, height * t, 0 } end
    local radius = height * 0.014 + lerp(0.014, 0.008, i / rings)
    return tube({ point((i - 1.1) / rings), point(i / rings) }, function(t) return radius * lerp(0.78, 1.08, t) end, 7)
      :paint(i % 2 == 0 and WOOD or darker(WOOD, 0.12))
  end))
  local span = 0.1 + height * 0.15
  local fronds = times(10, function(i)
    local upper = i % 2 == 0
    return frond(span * (upper and 0.85 or 1), span * 0.4, upper and 1.2 or 0.55, 0.85)
      :paint(upper and 0x6DBB4A or 0x3F9445):turn(0, 36 * i + chance(-8, 8), 0)
  end)
  local dates = sphere(span * 0.07, 6):at(around(span * 0.09, 0, -span * 0.06)):radial(3):paint(DARK_WOOD)
  return trunk, group(fronds) + dates, top
end

function egypt.wholePalm(height, lean)
  local trunk, crown, top = egypt.palm(height, lean)
  return trunk + crown:move(top)
end

function egypt.pyramid(width)
  local height = width * 0.62
  return tiers({ { -height * 0.3, width * 1.3 }, { height * 0.84, width * 0.16 } }, 0.02):paint(STONE)
    + tiers({ { height * 0.84, width * 0.16 }, { height, 0 } }, 0.01):paint(PALE)
end

-- A drift of sand against something.
function egypt.drift(width, height, depth) return dome(0.5, 12):scale(width, height * 2, depth):move(0, -0.002, 0):paint(SAND) end

function egypt.base() return plinth(SAND, TURQUOISE) end

local function duneHeight(x, z, radius)
  x, z = levelsOwnPlace(x, z)
  local ridge = 1 - math.abs(math.sin(x * 0.75 + z * 0.45 + 1.3 * math.sin(z * 0.5 - x * 0.2)))
  return (ridge ^ 1.4 + 0.3 * math.sin(x * 0.5) * math.sin(z * 0.7)) * clamp((radius - 1.3) * 0.075, 0, 0.42)
end

function egypt.surroundings()
  backdrop(terrain(function(p)
    local dune = mix(0xD99A58, 0xF0C47E, 0.3 + (p.y - groundLevel(radiusOf(p))) * 2.2)
    return inBaseShadow(dune, radiusOf(p))
  end, duneHeight))

  local onDunes = onTerrain(duneHeight, 0, 360)
  scatter(13, 10, 14, function(frame, i)
    return egypt.pyramid(i % 2 == 0 and chance(2, 2.6) or chance(1.2, 1.7)):at(onDunes(frame))
  end)
  scatter(13, 4.6, 7, function(frame)
    return (egypt.wholePalm(chance(0.4, 0.55)) + bush(0.09, 0x7FA848):move(0.1, 0, 0.05)):at(onDunes(frame))
  end)
  scatter(22, 1.3, 4, function(frame, i)
    local rocks = rock(chance(0.05, 0.1)):paint(CLAY) + rock(0.035):move(0.11, 0, 0):paint(STONE)
    return (i % 2 == 0 and rocks or tuft(0.12, 0x93A848)):at(onDunes(frame):shift(0, 0.015, 0))
  end)
  clouds()
end

return egypt
