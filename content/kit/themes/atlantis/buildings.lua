-- Atlantis: columns, temple fronts, arches and arcades of marble, steps, mosaics, bronze doors, a statue's plinth
-- and a trident. Free-standing pieces stand on y = 0 with their fronts toward -z; wall pieces lie on a wall at
-- z = 0 and face -z. The houses and the tower are in houses.lua.
local atlantis = require "kit.themes.atlantis"
local MARBLE, CREAM, BRONZE, VERDIGRIS, GOLD, SHADE =
  atlantis.MARBLE, atlantis.CREAM, atlantis.BRONZE, atlantis.VERDIGRIS, atlantis.GOLD, atlantis.SHADE
local MOSAIC = atlantis.MOSAIC

-- The green that the sea leaves on stone, thickest near the ground.
local ALGAE = 0x7C9E78

-- Stone of `paint`, stained green toward its foot over the lowest `reach` of its height.
local function stained(paint, reach)
  return function(p) return mix(paint, ALGAE, 0.45 * clamp(1 - p.y / reach, 0, 1) ^ 1.5) end
end
atlantis.stained = stained

local GILT = metal(GOLD)

-- Columns

-- A marble column that stands on y = 0: a square plinth and a round base, a shaft that swells a little and is
-- fluted unless `fluted` is false, and a capital of scrolls under a square slab, with a gold band at its neck.
--   radius (height × 0.07);  paint (MARBLE);  flutes (8)
--   capital  "scrolls", "plain", or false for none
--   broken   a share of the shaft that still stands, its top jagged; a broken column has no capital
function atlantis.column(height, options)
  options = options or {}
  local r = options.radius or height * 0.07
  local paint = options.paint or MARBLE
  local capital = options.capital
  if capital == nil then capital = "scrolls" end
  if options.broken then capital = false end
  local capHeight = capital and r * 1.2 or 0
  local foot = r * 0.8
  local top = height - capHeight
  if options.broken then top = foot + (top - foot) * options.broken end
  local flutes = options.fluted == false and 0 or (options.flutes or 8)
  local sides = flutes > 0 and flutes * 2 or 12
  local function ring(y, radius, jagged)
    return times(sides, function(i)
      local inner = flutes > 0 and i % 2 == 0 and 0.86 or 1
      local angle = 360 * (i - 0.5) / sides
      local lift = jagged and r * chance(-0.7, 0.5) or 0
      return { radius * inner * sin(angle), y + lift, -radius * inner * cos(angle) }
    end)
  end
  local span = top - foot
  local shaft = loft({ ring(foot, r), ring(foot + span * 0.35, r * 1.03), ring(top, r * (options.broken and 1 or 0.9), options.broken) },
                     { crease = 40 }):paint(stained(paint, height * 0.4))
  local parts = {
    shaft,
    block(r * 2.7, r * 0.45, r * 2.7, r * 0.12):paint(stained(darker(paint, 0.06), r)),
    lathe({ { r * 1.3, r * 0.45 }, { r * 1.3, r * 0.62 }, { r * 1.08, foot } }, 12):paint(paint),
  }
  if capital then
    local neck = top
    parts[#parts + 1] = cylinder(r * 0.95, r * 0.16, 12, 0):move(0, neck - r * 0.08, 0):paint(GILT)
    parts[#parts + 1] = lathe({ { r * 0.9, neck }, { r * 1.3, neck + r * 0.55 }, { r * 1.3, neck + r * 0.7 } }, 12):paint(paint)
    parts[#parts + 1] = block(r * 2.9, r * 0.5, r * 2.9, r * 0.1):move(0, height - r * 0.5, 0):paint(lighter(paint, 0.2))
    if capital == "scrolls" then
      -- A scroll curls down at each side of the slab, seen from front and back.
      parts[#parts + 1] = cylinder(r * 0.34, r * 2.3, 8, 0):turn(90, 0, 0):move(0, height - r * 0.62, r * 1.15)
        :row(2, r * 2.3, 0, 0):paint(lighter(paint, 0.1))
      parts[#parts + 1] = disc(r * 0.16, 0.002, 6):move(0, height - r * 0.62, -r * 1.16):row(2, r * 2.3, 0, 0):paint(GILT)
    end
  end
  return group(parts)
end

-- A row of `count` columns along x, `spacing` apart, centred, with their options.
function atlantis.colonnade(count, spacing, height, options)
  return atlantis.column(height, options):row(count, spacing, 0, 0)
end

-- Lintels, arches and fronts

-- A round arch of marble that stands on y = 0 round an opening `width` by `height`, on square imposts, with a
-- gold keystone.
--   thickness (width × 0.2);  depth (the thickness);  paint (MARBLE)
function atlantis.arch(width, height, options)
  options = options or {}
  local t = options.thickness or width * 0.2
  local depth = options.depth or t
  local paint = options.paint or MARBLE
  local spring = height - width / 2
  return group {
    arch(width, height, t, depth):paint(stained(paint, height * 0.5)),
    box(t * 1.3, t * 0.3, depth * 1.15, 0.002):move(-(width + t) / 2, spring, 0):paint(lighter(paint, 0.15)),
    box(t * 1.3, t * 0.3, depth * 1.15, 0.002):move((width + t) / 2, spring, 0):paint(lighter(paint, 0.15)),
    box(t * 1.3, t * 0.35, depth * 1.2, 0.002):move(-(width + t) / 2, t * 0.17, 0):paint(stained(darker(paint, 0.08), t)),
    box(t * 1.3, t * 0.35, depth * 1.2, 0.002):move((width + t) / 2, t * 0.17, 0):paint(stained(darker(paint, 0.08), t)),
    prism(trapezium(t * 0.42, t * 0.62, t * 1.05), depth * 1.1, 0.0015):move(0, height - t * 0.05, 0):paint(GILT),
  }
end

-- A row of round arches along x on columns, `length` long and `height` to the top of its cornice.
--   bays (3);  depth (0.04);  paint (MARBLE);  broken  leaves out the cornice over the last bay and that column's top
function atlantis.arcade(length, height, options)
  options = options or {}
  local bays = options.bays or 3
  local depth = options.depth or 0.04
  local paint = options.paint or MARBLE
  local bay = length / bays
  local r = math.min(depth * 0.4, bay * 0.09)
  local beam = math.max(0.012, height * 0.07)
  local t = bay * 0.16
  local open = bay - t
  local capital = height - beam - open / 2 - t
  local parts = {}
  for i = 0, bays do
    local x = -length / 2 + i * bay
    local isBroken = options.broken and i == bays
    parts[#parts + 1] = atlantis.column(capital, { radius = r, paint = paint, broken = isBroken and 0.6 or nil }):move(x, 0, 0)
  end
  for i = 1, bays do
    if not (options.broken and i == bays) then
      local x = -length / 2 + (i - 0.5) * bay
      parts[#parts + 1] = arch(open, open / 2, t, depth * 0.9):move(x, capital, 0):paint(paint)
      parts[#parts + 1] = prism(trapezium(t * 0.4, t * 0.6, t * 0.9), depth, 0.0015):move(x, capital + open / 2 - t * 0.05, 0):paint(GILT)
    end
  end
  local reach = options.broken and length - bay or length
  parts[#parts + 1] = box(reach + r * 3, beam, depth * 1.2, 0.002):move(-(length - reach) / 2, height - beam / 2, 0):paint(lighter(paint, 0.12))
  parts[#parts + 1] = decal(rectangle(reach, beam * 0.3), 0.001):move(-(length - reach) / 2, height - beam * 0.45, -depth * 0.6):paint(GILT)
  return group(parts)
end

-- A temple front that stands on y = 0, `width` across and `height` to its ridge: steps up to a porch of columns
-- under a frieze and a pediment with a gold shell in it, gold ornaments on its corners, and a cella behind with
-- bronze doors. Its porch faces -z.
--   depth (width × 0.6);  columns (4);  steps (3);  paint (MARBLE);  roof (terracotta tiles);  doors (true)
function atlantis.templeFront(options)
  local width, height = options.width, options.height
  local depth = options.depth or width * 0.6
  local count = options.columns or 4
  local paint = options.paint or MARBLE
  local roofPaint = options.roof or MOSAIC[3]
  local stepCount = options.steps or 3
  local stepHeight = height * 0.035
  local parts = {}
  for i = 1, stepCount do
    local out = (stepCount - i) * stepHeight * 1.2
    parts[#parts + 1] = block(width + out * 2, stepHeight, depth + out * 2, 0.0015):move(0, (i - 1) * stepHeight, 0)
      :paint(stained(i % 2 == 0 and paint or CREAM, height * 0.15))
  end
  local floor = stepCount * stepHeight
  local rise = width * 0.2
  local beam = height * 0.12
  local columnHeight = height - floor - beam - rise
  local r = math.min(width / count * 0.16, columnHeight * 0.08)
  local front = -depth / 2 + r * 1.8
  parts[#parts + 1] = atlantis.colonnade(count, (width - r * 3.4) / (count - 1), columnHeight, { radius = r, paint = paint }):move(0, floor, front)
  -- The cella's walls, with the doors in its front.
  local cellaDepth = depth - r * 5
  local cellaWidth = width - r * 3
  parts[#parts + 1] = block(cellaWidth, columnHeight, cellaDepth, 0.002):move(0, floor, depth / 2 - cellaDepth / 2 - r * 0.5)
    :paint(stained(CREAM, height * 0.4))
  parts[#parts + 1] = atlantis.courses(cellaWidth, columnHeight, cellaDepth, CREAM):move(0, floor, depth / 2 - cellaDepth / 2 - r * 0.5)
  local cellaFront = depth / 2 - cellaDepth - r * 0.5
  if options.doors ~= false then
    parts[#parts + 1] = atlantis.bronzeDoors(math.min(cellaWidth * 0.34, columnHeight * 0.45), columnHeight * 0.62)
      :move(0, floor, cellaFront)
  end
  -- The frieze of gold and blue over an architrave.
  local entablature = floor + columnHeight
  parts[#parts + 1] = box(width + r, beam, depth + r, 0.002):move(0, entablature + beam / 2, 0):paint(lighter(paint, 0.1))
  local tiles = math.max(3, math.floor(width / (beam * 0.9)))
  parts[#parts + 1] = decal(rectangle(width * 0.96, beam * 0.36), 0.001):move(0, entablature + beam * 0.62, -(depth + r) / 2):paint(MOSAIC[1])
  parts[#parts + 1] = decal(rectangle(beam * 0.22, beam * 0.36), 0.0018):row(tiles, width * 0.96 / tiles, 0, 0)
    :move(0, entablature + beam * 0.62, -(depth + r) / 2):paint(GILT)
  -- The pediment, its sloping roof gone green.
  local roofBase = entablature + beam
  parts[#parts + 1] = prism({ { -width / 2 - r, 0 }, { width / 2 + r, 0 }, { 0, rise } }, depth + r * 1.6, 0.003):move(0, roofBase, 0)
    :paint(function(p, n) return math.abs(n.z) > 0.7 and lighter(paint, 0.05) or mix(roofPaint, lighter(roofPaint, 0.2), 0.5 + 0.5 * math.sin(p.x * 160)) end)
  parts[#parts + 1] = atlantis.shell(rise * 0.7, GOLD):turn(-90, 0, 0):move(0, roofBase + rise * 0.12, -(depth + r * 1.6) / 2 - 0.001)
  for _, corner in ipairs { { -width / 2 - r, 0 }, { width / 2 + r, 0 }, { 0, rise } } do
    parts[#parts + 1] = cone(rise * 0.1, rise * 0.28, 5):move(corner[1], roofBase + corner[2], -(depth + r * 1.6) / 2 + 0.006):paint(GILT)
  end
  return group(parts)
end

-- Doors, windows and floors

-- A pair of bronze doors gone green, on a wall at z = 0 and standing on y = 0, in a marble frame with a gold
-- lintel: panels with studs and a gold ring on each leaf. `open` (0) swings the leaves in by as many right angles.
function atlantis.bronzeDoors(width, height, options)
  options = options or {}
  local leaf = width / 2
  local function door()
    local panels = plate(leaf * 0.7, height * 0.36, 0.003):move(0, height * 0.28, 0) + plate(leaf * 0.7, height * 0.36, 0.003):move(0, height * 0.7, 0)
    local studs = disc(0.0024, 0.002, 4):row(3, 0, height * 0.18, 0):move(leaf * 0.42, height * 0.5, 0)
    local ring = torus(leaf * 0.14, 0.0016, 10, 4):turn(90, 0, 0):move(-leaf * 0.36, height * 0.48, -0.006)
    return group {
      block(leaf - 0.002, height, 0.008, 0.0015):move(0, 0, 0.004):paint(finish(function(p)
        return mix(VERDIGRIS, BRONZE, 0.35 + 0.25 * math.sin(p.x * 300 + p.y * 170))
      end, METAL)),
      panels:move(0, 0, -0.0005):paint(finish(mix(VERDIGRIS, 0x3E8474, 0.5), METAL)),
      studs:paint(GILT), ring:paint(GILT),
    }:move(leaf / 2, 0, 0)
  end
  local swing = (options.open or 0) * 90
  local t = math.max(width * 0.12, 0.008)
  return group {
    decal(rectangle(width, height), 0.0008):move(0, height / 2, 0.0):paint(SHADE),
    door():turn(0, -swing, 0):move(-width / 2, 0, 0),
    door():scale(-1, 1, 1):turn(0, swing, 0):move(width / 2, 0, 0),
    block(t, height + t, 0.012, 0.002):move(0, 0, -0.004):row(2, width + t, 0, 0):paint(stained(MARBLE, height * 0.4)),
    box(width + t * 3, t * 0.9, 0.016, 0.002):move(0, height + t * 0.45, -0.006):paint(GILT),
  }
end

-- A window on a wall at z = 0, centred: "arch" is round-headed, "round" a ring, "square" plain; a dark opening in
-- a marble surround, with a gold sill or ring.  w × h, about 0.035 × 0.055 at a cat's scale.
function atlantis.window(width, height, options)
  options = options or {}
  local kind = options.kind or "arch"
  local paint = options.paint or MARBLE
  local frame = math.max(width * 0.14, 0.004)
  if kind == "round" then
    return group {
      decal(circle(width / 2, 12), 0.0008):paint(SHADE),
      ring(width / 2, width / 2 + frame, 0.004, 12):paint(paint),
      ring(width / 2 + frame, width / 2 + frame * 1.5, 0.002, 12):paint(GILT),
    }
  end
  local outline = kind == "arch" and each(archway(width, height, 6), function(p) return p - vec(0, height / 2) end) or rectangle(width, height)
  return group {
    decal(outline, 0.0008):paint(SHADE),
    border(outline, frame, 0.004):paint(paint),
    box(width + frame * 3, frame * 0.8, 0.008, 0.001):move(0, -height / 2 - frame * 0.4, -0.004):paint(GILT),
  }
end

-- A mosaic on the ground at y = 0, `width` along x by `depth` along z: small square tiles over a grout of
-- `ground`, in a border of turquoise and blue, a band of terracotta with gold tiles in it, and a gold star of
-- four long and four short rays on a turquoise heart, in a deep blue field; 0.0025 high.
--   tile (0.013);  pattern  a function(u, v, column, row), u and v from -1 to 1, giving a colour or nil for grout
--   ground (CREAM)
function atlantis.mosaic(width, depth, options)
  options = options or {}
  local tile = options.tile or 0.013
  local columns, rows = math.max(3, math.floor(width / tile)), math.max(3, math.floor(depth / tile))
  local pattern = options.pattern or function(u, v, i, k)
    local ring = math.min(i - 1, k - 1, columns - i, rows - k)
    if ring == 0 then return (i + k) % 2 == 0 and MOSAIC[2] or MOSAIC[1] end
    if ring == 1 or ring == 3 then return nil end
    if ring == 2 then return (i + k) % 4 == 0 and MOSAIC[4] or MOSAIC[3] end
    -- The star, in the field inside the border, its rays as many tiles wide wherever the tiles fall.
    local x, y = math.abs(u) / (1 - 8 / columns), math.abs(v) / (1 - 8 / rows)
    local r = math.sqrt(x * x + y * y)
    local cell = 2 / math.max(columns - 8, 1)
    if r < 0.16 then return MOSAIC[2] end
    if r < 0.3 then return MOSAIC[4] end
    local fromAxis, alongAxis = math.min(x, y), math.max(x, y)
    if alongAxis < 0.95 and fromAxis < cell * 0.6 + 0.22 * (1 - alongAxis / 0.95) then return MOSAIC[4] end
    if r < 0.62 and math.abs(x - y) / 1.414 < cell * 0.4 + 0.12 * (1 - r / 0.62) then return MOSAIC[4] end
    return MOSAIC[1]
  end
  local byColour = {}
  for i = 1, columns do
    for k = 1, rows do
      local u, v = (i - 0.5) / columns * 2 - 1, (k - 0.5) / rows * 2 - 1
      local colour = pattern(u, v, i, k)
      if colour then
        byColour[colour] = byColour[colour] or {}
        local list = byColour[colour]
        list[#list + 1] = decal(rectangle(width / columns * 0.84, depth / rows * 0.84), 0.0024)
          :move((i - (columns + 1) / 2) * width / columns, (k - (rows + 1) / 2) * depth / rows, 0)
      end
    end
  end
  local parts = { decal(rectangle(width, depth), 0.0012):paint(options.ground or CREAM) }
  for _, colour in ipairs(sortedKeys(byColour)) do parts[#parts + 1] = group(byColour[colour]):paint(colour) end
  return group(parts):turn(90, 0, 0)
end

-- The same on a wall at z = 0, `width` by `height`, centred.
function atlantis.mosaicPanel(width, height, options)
  return atlantis.mosaic(width, height, options):turn(-90, 0, 0)
end

-- Marble steps that rise from z = 0 away from the viewer, stained green where they meet the sea floor.
function atlantis.steps(width, height, depth, count, paint)
  return stairs(width, height, depth, count or math.max(2, math.floor(height / 0.018))):paint(stained(paint or MARBLE, height * 1.4))
end

-- Statues

-- A statue's plinth of marble that stands on y = 0: a stepped foot, a block with a gold band and a mosaic panel
-- on its front, and a cap; `width` square, `height` high. A statue stands on it at `height`.
function atlantis.plinth(width, height, options)
  options = options or {}
  local paint = options.paint or MARBLE
  local foot, cap = height * 0.16, height * 0.12
  return group {
    block(width * 1.25, foot, width * 1.25, 0.003):paint(stained(darker(paint, 0.06), height * 0.3)),
    block(width, height - foot - cap, width, 0.003):move(0, foot, 0):paint(stained(paint, height * 0.6)),
    block(width * 1.12, cap, width * 1.12, 0.003):move(0, height - cap, 0):paint(lighter(paint, 0.12)),
    box(width + 0.002, height * 0.04, width + 0.002, 0):move(0, height - cap - height * 0.06, 0):paint(GILT),
    atlantis.mosaicPanel(width * 0.7, (height - foot - cap) * 0.6, { tile = math.max(width * 0.09, 0.006) })
      :move(0, foot + (height - foot - cap) * 0.45, -width / 2 - 0.0005),
  }
end

-- A gold trident standing upright on y = 0, `height` tall: a shaft with a grip, a crossbar and three barbed prongs.
function atlantis.trident(height, options)
  options = options or {}
  local paint = options.paint and metal(options.paint) or GILT
  local r = height * 0.014
  local head = height * 0.74
  local prong = height * 0.24
  local spread = height * 0.1
  local function barb(x, length)
    return group {
      rod({ x, head, 0 }, { x, head + length, 0 }, r * 0.9, 5),
      cone(r * 1.9, length * 0.22, 4):move(x, head + length, 0),
    }
  end
  return group {
    rod({ 0, 0, 0 }, { 0, head, 0 }, r, 6),
    cylinder(r * 1.5, height * 0.12, 6, 0):move(0, height * 0.3, 0),
    box(spread * 2 + r * 2, r * 2, r * 2.4, r * 0.4):move(0, head, 0),
    barb(0, prong * 1.1),
    barb(-spread, prong), barb(spread, prong),
    sphere(r * 2.2, 8):move(0, head - r * 2.5, 0),
  }:paint(paint)
end

-- A marble panel on a wall at z = 0, centred, with a gold rim: the ground of a puzzle's face or its clue.
function atlantis.panel(width, height, paint)
  return group {
    plate(width, height, 0.006, 0.004):paint(paint or CREAM),
    border(rectangle(width, height, 0.004), 0.004, 0.008):paint(metal(GOLD)),
  }
end

-- Pips in a row, 1 to 4 of them, that mark what belongs together: a button and its dial, a latch and its stop.
function atlantis.pips(count, size)
  size = size or 0.0028
  return lineUp(times(count, function() return decal(circle(size, 8)) end), size * 2.6)
end
