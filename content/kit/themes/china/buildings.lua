-- China: roofs whose eaves curl up at the corners, halls of plaster between red columns, a wall with a moon
-- gate, lattice windows, doors, railings, steps and terraces. Free-standing pieces stand on y = 0 with their
-- fronts toward -z; wall pieces lie on a wall at z = 0 and face -z.
local china = require "kit.themes.china"
local LACQUER, DARK_LACQUER, PLASTER, STONE, TILE, RIDGE, TIMBER, SHADE =
  china.LACQUER, china.DARK_LACQUER, china.PLASTER, china.STONE, china.TILE, china.RIDGE, china.TIMBER, china.SHADE

local GILT = metal(china.GOLD)
china.GILT = GILT
local LACQUERED = gloss(LACQUER)
china.LACQUERED = LACQUERED

-- Glazed tile in rows that run down the slope: a lighter and a darker green by turns.
local function tiled(p) return mix(TILE, lighter(TILE, 0.16), 0.5 + 0.5 * math.sin((p.x + p.z) * 210)) end

-- A hipped roof that stands on y = 0, `width` along x and `depth` along z at its eaves, `height` to its ridge.
-- The eaves curl up by `curl` at the corners and hang out past the walls below by `overhang`.
--   curl (height × 0.5);  ridge (true): a ridge with gold fish at its ends
--   skirt  { width, depth } of a storey above, round which only the eaves are made
function china.roof(width, depth, height, options)
  options = options or {}
  local curl = options.curl or height * 0.5
  local function ring(y, x, z, lift)
    -- Eight points round a rectangle; the four at the corners rise by `lift`.
    return { { x, y + lift, z }, { x * 0.55, y, z }, { -x * 0.55, y, z }, { -x, y + lift, z },
             { -x, y + lift, -z }, { -x * 0.55, y, -z }, { x * 0.55, y, -z }, { x, y + lift, -z } }
  end
  local hw, hd = width / 2, depth / 2
  local ridgeX = math.max(hw - hd * 0.9, hw * 0.12)
  local rings = {
    ring(-0.008, hw * 0.97, hd * 0.97, curl * 0.95),
    ring(0, hw, hd, curl),
    ring(height * 0.22, hw * 0.8, hd * 0.7, curl * 0.2),
    ring(height * 0.72, hw * 0.46, hd * 0.28, 0),
    ring(height, ridgeX, 0.006, 0),
  }
  if options.skirt then
    -- Only the eaves, round a storey above: flat on top where that storey rises out of it.
    local inner = options.skirt
    rings = { rings[1], rings[2], ring(height * 0.5, lerp(hw, inner[1] / 2, 0.6), lerp(hd, inner[2] / 2, 0.6), curl * 0.15),
              ring(height, inner[1] / 2, inner[2] / 2, 0) }
  end
  local body = loft(rings, { crease = 30 }):paint(tiled)
  local parts = { body }
  if options.ridge ~= false and not options.skirt then
    parts[#parts + 1] = box(ridgeX * 2 + 0.01, 0.012, 0.012, 0.003):move(0, height + 0.004, 0):paint(RIDGE)
    for _, side in ipairs { -1, 1 } do
      parts[#parts + 1] = prism({ { 0, 0 }, { 0.012, 0 }, { 0.016, 0.022 }, { 0.004, 0.016 } }, 0.006, 0.001)
        :scale(side, 1, 1):move(side * ridgeX, height + 0.006, 0):paint(GILT)
    end
  end
  -- A gold bell hangs from each upturned corner.
  for _, corner in ipairs { { 1, 1 }, { -1, 1 }, { -1, -1 }, { 1, -1 } } do
    parts[#parts + 1] = cone(0.005, 0.008, 6):turn(180, 0, 0):move(corner[1] * hw * 0.97, curl * 0.9 - 0.002, corner[2] * hd * 0.97):paint(GILT)
  end
  return group(parts)
end

-- A round red column on a stone foot, `height` high.
function china.column(height, radius)
  radius = radius or 0.011
  return cylinder(radius, height, 6, 0):paint(LACQUERED)
    + box(radius * 2.8, 0.012, radius * 2.8, 0):move(0, 0.006, 0):paint(STONE)
    + cylinder(radius * 1.25, 0.01, 6, 0):move(0, height - 0.014, 0):paint(GILT)
end

-- A window of red lattice over paper, centred on a wall at z = 0; `round` gives a circle.
function china.window(width, height, options)
  options = options or {}
  local bar = 0.0025
  local outline = options.round and circle(width / 2, 12) or rectangle(width, height)
  local bars = {}
  for i = 1, 2 do
    bars[#bars + 1] = decal(rectangle(bar, height * 0.96), 0.0026):move((i - 1.5) * width / 3, 0, 0)
    bars[#bars + 1] = decal(rectangle(width * 0.96, bar), 0.0026):move(0, (i - 1.5) * height / 3, 0)
  end
  return group {
    decal(outline, 0.0008):paint(china.PAPER),
    group(bars):clip(extrude(outline, 0.02):move(0, 0, 0.01)):paint(LACQUER),
    border(outline, 0.005, 0.005):paint(DARK_LACQUER),
  }
end

-- A hall that stands on y = 0: a stone plinth, white walls, a red column at each corner and between, a lintel
-- of red and gold under the eaves, and a curled roof. Gives the shape, and the height of the top of its walls.
--   size = { width, height, depth } of the walls;  roof  the roof's height (width × 0.3);  columns  on each long side (3)
--   hollows  carving tools in its own frame;  windows  a list of { side, x, y } for lattice windows, side "south" etc.
--   noRoof   for a hall whose roof is a part of its own
function china.hall(options)
  local width, height, depth = table.unpack(options.size)
  local plinthH = 0.024
  local parts = {
    block(width + 0.04, plinthH, depth + 0.04, 0.004):paint(function(p) return mix(STONE, darker(STONE, 0.14), 1 - p.y / plinthH) end),
  }
  local walls = block(width, height, depth, 0.003):move(0, plinthH, 0):paint(function(p)
    return mix(PLASTER, darker(PLASTER, 0.08), clamp(1 - (p.y - plinthH) / 0.06, 0, 1))
  end)
  if options.hollows then walls = walls:cut(group(options.hollows)) end
  parts[#parts + 1] = walls
  local count = options.columns or 3
  for i = 0, count - 1 do
    local x = (i / (count - 1) - 0.5) * width
    for _, z in ipairs { -depth / 2, depth / 2 } do
      parts[#parts + 1] = china.column(height, 0.011):move(x, plinthH, z + (z < 0 and -0.006 or 0.006))
    end
  end
  for _, x in ipairs { -width / 2, width / 2 } do
    parts[#parts + 1] = china.column(height, 0.011):move(x + (x < 0 and -0.006 or 0.006), plinthH, 0)
  end
  local top = plinthH + height
  parts[#parts + 1] = box(width + 0.03, 0.018, depth + 0.03, 0.003):move(0, top - 0.009, 0):paint(LACQUERED)
  parts[#parts + 1] = box(width + 0.034, 0.004, depth + 0.034, 0):move(0, top - 0.02, 0):paint(GILT)
  for _, window in ipairs(options.windows or {}) do
    local side, x, y, w, h = table.unpack(window)
    parts[#parts + 1] = china.window(w or 0.05, h or 0.06):at(onFace(ORIGIN, width, depth, side, x, plinthH + y, 0.0005))
  end
  if not options.noRoof then
    local rise = options.roof or width * 0.3
    parts[#parts + 1] = china.roof(width + 0.1, depth + 0.1, rise):move(0, top, 0)
  end
  return group(parts), top
end

-- A wall of plaster under a tiled coping that stands on y = 0 along x, with a round moon gate of `radius` in its
-- middle, its centre `radius` + `sill` above the ground, in a gold-lined frame. Gives the shape and the carving tool.
function china.moonGateWall(length, height, radius, options)
  options = options or {}
  local thick = options.thickness or 0.04
  local sill = options.sill or 0.01
  local hole = cylinder(radius, thick + 0.1, 20, 0):turn(90, 0, 0):move(0, radius + sill, -(thick + 0.1) / 2)
  local wall = block(length, height, thick, 0.003):paint(function(p)
    return mix(PLASTER, darker(PLASTER, 0.1), clamp(1 - p.y / 0.05, 0, 1))
  end):cut(hole:paint(PLASTER))
  local coping = china.roof(length + 0.02, thick + 0.06, 0.03, { curl = 0.012, ridge = false }):move(0, height, 0)
  local frame = group {
    ring(radius, radius + 0.012, 0.006, 20):move(0, radius + sill, -thick / 2),
    ring(radius, radius + 0.012, 0.006, 20):turn(0, 180, 0):move(0, radius + sill, thick / 2),
  }:paint(GILT)
  return group { wall, coping, frame }
end

-- A railing of red posts and rails along x, `length` long.
function china.railing(length, height)
  height = height or 0.03
  local posts = math.max(2, math.floor(length / 0.04) + 1)
  return group {
    block(0.006, height, 0.006, 0):row(posts, length / (posts - 1), 0, 0):paint(LACQUERED),
    box(length + 0.008, 0.005, 0.007, 0):move(0, height, 0):paint(LACQUERED),
    box(length, 0.003, 0.004, 0):move(0, height * 0.45, 0):paint(GILT),
  }
end

-- A stone terrace that stands on y = 0 with its top at `height`: square courses and a coping, for what stands on
-- the water.
function china.terrace(width, depth, height)
  local top = height
  return group {
    block(width, top - 0.008, depth, 0.004):paint(function(p) return mix(darker(STONE, 0.25), STONE, clamp(p.y / (top * 0.7), 0, 1)) end),
    block(width + 0.012, 0.008, depth + 0.012, 0.003):move(0, top - 0.008, 0):paint(lighter(STONE, 0.12)),
  }
end

-- Steps that rise from z = 0 away from the viewer, of stone with red-lacquered cheeks.
function china.steps(width, height, depth, count)
  return stairs(width, height, depth, count or 4):paint(STONE)
    + block(0.01, height, depth, 0.002):move(0, 0, depth / 2):row(2, width + 0.01, 0, 0):paint(LACQUERED)
end

-- A double door of red lacquer with gold studs, on a wall at z = 0 and standing on y = 0.
function china.door(width, height)
  local leaf = width / 2
  local studs = disc(0.002, 0.002, 4):row(3, leaf * 0.28, 0, 0):row(4, 0, height * 0.2, 0):move(0, height * 0.5, -0.006)
  local function panel() return group { block(leaf - 0.002, height, 0.006, 0.001):paint(LACQUERED), studs:paint(GILT) } end
  return group {
    panel():move(-leaf / 2, 0, 0), panel():move(leaf / 2, 0, 0),
    torus(0.005, 0.0012, 8, 3):turn(90, 0, 0):move(0, height * 0.5, -0.008):row(2, 0.012, 0, 0):paint(GILT),
  }
end
