-- Tokyo: narrow shop houses of plaster and painted timber under tiled eaves or flat roofs with rails, their
-- lattice windows, shop fronts with cloth curtains and roll shutters, balconies and air conditioners; and concrete
-- towers with balconies and a sign frame on the roof. The factory is in factory.lua.
local tokyo = require "kit.themes.tokyo"
local PLASTER, TIMBER, WEATHERED, KAWARA, RIDGE, CONCRETE, STEEL, PANE, SHADE =
  tokyo.PLASTER, tokyo.TIMBER, tokyo.WEATHERED, tokyo.KAWARA, tokyo.RIDGE, tokyo.CONCRETE, tokyo.STEEL, tokyo.PANE, tokyo.SHADE
local ALUMINIUM = 0xB8BEC4

-- A glow behind paper or glass, as of a room lit at dusk.
local WARM_LIGHT = glowing(0xFFE2A6, 0xE8A850)

-- Roofs

-- A slope of tiles that falls from (0, 0, 0) to (0, -drop, -depth), `width` along x: a dark board with rounded
-- rows running down it, a thicker roll along its foot and a flashing along its head.
local function tileSlope(width, depth, drop, paint)
  local t = 0.006
  local board = loft {
    { { -width / 2, 0, 0 }, { -width / 2, -drop, -depth }, { -width / 2, -drop - t, -depth }, { -width / 2, -t, 0 } },
    { { width / 2, 0, 0 }, { width / 2, -drop, -depth }, { width / 2, -drop - t, -depth }, { width / 2, -t, 0 } },
  }
  local rows = math.max(2, math.floor(width / 0.014))
  local step = width / rows
  local rolls = rod({ 0, 0.0012, 0 }, { 0, -drop + 0.0012, -depth }, 0.0032, 5):row(rows, step, 0, 0)
  return group {
    board:paint(darker(paint, 0.3)),
    rolls:paint(function(p) return mix(paint, lighter(paint, 0.07), 0.5 + 0.5 * math.sin(p.x * 37 + p.z * 90)) end),
    rod({ -width / 2, -drop + 0.001, -depth }, { width / 2, -drop + 0.001, -depth }, 0.0046, 6):paint(darker(paint, 0.2)),
  }
end

-- A pent roof of tiles on a wall at z = 0: its head against the wall at y = 0, falling `depth` toward -z, over a
-- shop front or along any wall, on little timber brackets.
--   paint (KAWARA);  drop  how far it falls (0.4 of its depth);  brackets  their paint (TIMBER), or false
function tokyo.eave(width, depth, options)
  options = options or {}
  local paint, drop = options.paint or KAWARA, options.drop or depth * 0.4
  local parts = {
    tileSlope(width, depth, drop, paint),
    box(width + 0.004, 0.008, 0.006, 0.001):move(0, 0.002, -0.003):paint(RIDGE),
  }
  if options.brackets ~= false then
    local count = math.max(2, math.floor(width / 0.06) + 1)
    parts[#parts + 1] = beam({ 0, -0.004, 0 }, { 0, -drop * 0.85 - 0.006, -depth * 0.85 }, 0.005, 0.007, 0)
      :row(count, (width - 0.012) / (count - 1), 0, 0):paint(options.brackets or TIMBER)
  end
  return group(parts)
end

-- A gable roof of tiles that stands on y = 0, its ridge `height` up and along x, overhanging a house `width` by
-- `depth` by `overhang`; with a ridge of stacked tiles and a raised end on each side, and gables of `wall`.
--   paint (KAWARA);  wall  the gables' paint (PLASTER);  overhang (0.03)
function tokyo.tileRoof(width, depth, height, options)
  options = options or {}
  local paint, over = options.paint or KAWARA, options.overhang or 0.03
  local half = depth / 2 + over
  local drop = height * half / (depth / 2)
  local slope = tileSlope(width + over * 2, half, drop, paint):move(0, height, 0)
  local ends = box(0.016, 0.024, 0.018, 0.003):move(0, 0.012, 0):row(2, width + over * 2 - 0.012, 0, 0)
  return group {
    -- The gables stay a little under the tiles, which would flicker in their plane.
    prism({ { -depth / 2 + 0.004, 0 }, { depth / 2 - 0.004, 0 }, { 0, height - 0.01 } }, width - 0.004):turn(0, 90, 0):paint(options.wall or PLASTER),
    slope, slope:turn(0, 180, 0),
    box(width + over * 2, 0.012, 0.018, 0.003):move(0, height + 0.004, 0):paint(RIDGE),
    box(width + over * 2 - 0.01, 0.004, 0.012, 0.001):move(0, height + 0.012, 0):paint(lighter(RIDGE, 0.12)),
    ends:move(0, height + 0.004, 0):paint(RIDGE),
  }
end

-- Windows, doors and fronts

-- A window of sliding sashes on a wall at z = 0, centred, in a timber frame: paper or glass behind a close
-- lattice of thin slats, or a plain aluminium one.
--   lit   a warm glow behind it;  paint  the frame's and lattice's (TIMBER)
--   kind  "lattice" (the default), "paper" for paper panes in a grid, or "glass" for an aluminium sash window
function tokyo.window(width, height, options)
  options = options or {}
  local kind, paint = options.kind or "lattice", options.paint or TIMBER
  local back = options.lit and WARM_LIGHT or (kind == "paper" and tokyo.PAPER or PANE)
  if kind == "glass" then
    return group {
      border(rectangle(width, height), 0.004, 0.004):paint(ALUMINIUM),
      decal(rectangle(width, height), 0.0016):paint(back),
      decal(rectangle(0.003, height), 0.0034):paint(ALUMINIUM),
      box(width + 0.008, 0.004, 0.01, 0):move(0, -height / 2 - 0.002, -0.004):paint(ALUMINIUM),
    }
  end
  local parts = {
    border(rectangle(width, height), 0.0055, 0.005):paint(paint),
    decal(rectangle(width, height), 0.0016):paint(back),
    decal(rectangle(0.0032, height), 0.0036):paint(paint),
  }
  if kind == "paper" then
    parts[#parts + 1] = decal(rectangle(0.0016, height), 0.0028):row(3, width / 4, 0, 0):row(2, width / 2, 0, 0):paint(paint)
    parts[#parts + 1] = decal(rectangle(width, 0.0016), 0.0028):row(math.max(2, math.floor(height / 0.018)), 0, height / math.max(3, math.floor(height / 0.018) + 1), 0)
      :paint(paint)
  else
    local slats = math.max(4, math.floor(width / 0.0075))
    parts[#parts + 1] = box(0.0024, height, 0.003, 0):row(slats, width / slats, 0, 0):move(0, 0, -0.004):paint(lighter(paint, 0.08))
    parts[#parts + 1] = box(width, 0.003, 0.004, 0):row(2, 0, height * 0.6, 0):move(0, 0, -0.005):paint(paint)
  end
  return group(parts)
end

-- A roll shutter on a wall at z = 0, standing on y = 0 and `height` tall: its box at the top, guides each side,
-- and slats down to `open` of the way up, below which the opening shows dark.
--   open (0 for shut);  paint (a pale grey steel)
function tokyo.shutter(width, height, options)
  options = options or {}
  local paint, open = options.paint or 0xAEB4BA, options.open or 0
  local boxHeight = math.min(0.03, height * 0.16)
  local shut = height - boxHeight - open * (height - boxHeight)
  local low = height - boxHeight - shut
  local slats = math.max(2, math.floor(shut / 0.007))
  local parts = {
    box(width + 0.008, boxHeight, 0.016, 0.002):move(0, height - boxHeight / 2, -0.008):paint(lighter(paint, 0.1)),
    block(0.005, height - boxHeight, 0.008, 0):move(0, 0, -0.004):row(2, width + 0.003, 0, 0):paint(darker(paint, 0.2)),
  }
  if shut > 0.004 then
    parts[#parts + 1] = decal(rectangle(width, shut), 0.002):move(0, low + shut / 2, 0):paint(paint)
    parts[#parts + 1] = decal(rectangle(width, 0.0016), 0.0026):row(slats, 0, shut / slats, 0):move(0, low + shut / 2, 0)
      :paint(darker(paint, 0.16))
    parts[#parts + 1] = box(width, 0.005, 0.006, 0):move(0, low + 0.0025, -0.003):paint(darker(paint, 0.25))
  end
  if low > 0.002 then parts[#parts + 1] = decal(rectangle(width, low), 0.0012):move(0, low / 2, 0):paint(SHADE) end
  return group(parts)
end

-- A pair of sliding doors on a wall at z = 0, standing on y = 0: timber frames round glass, with a lattice over
-- their lower part, and a glow behind if `lit`.
function tokyo.slidingDoors(width, height, options)
  options = options or {}
  local paint = options.paint or TIMBER
  local leaf = width / 2
  local function door(x, z)
    return group {
      border(rectangle(leaf - 0.004, height - 0.004), 0.006, 0.004):move(x, height / 2, z),
      box(0.0022, height * 0.35, 0.003, 0):row(math.floor(leaf / 0.009), 0.009, 0, 0):move(x, height * 0.2, z - 0.004),
      box(leaf - 0.008, 0.004, 0.004, 0):move(x, height * 0.38, z - 0.003),
    }
  end
  return group {
    decal(rectangle(width, height), 0.0012):move(0, height / 2, 0):paint(options.lit and WARM_LIGHT or PANE),
    group { door(-leaf / 2, -0.001), door(leaf / 2, -0.006) }:paint(paint),
    box(width + 0.01, 0.006, 0.012, 0.001):move(0, 0.003, -0.004):paint(darker(paint, 0.2)),
  }
end

-- A cloth curtain that hangs over a doorway from its top at y = 0, on a wall at z = 0: panels on a rod, split
-- between them, each with its share of a round mark in a paler shade.
--   paint  (an indigo);  panels (3);  mark  its paint, or false
function tokyo.noren(width, height, options)
  options = options or {}
  local paint = options.paint or tokyo.CLOTH[1]
  local panels = options.panels or 3
  local step = width / panels
  local parts = { rod({ -width / 2 - 0.006, -0.003, -0.008 }, { width / 2 + 0.006, -0.003, -0.008 }, 0.0025, 5):paint(TIMBER) }
  for i = 1, panels do
    local x = (i - (panels + 1) / 2) * step
    parts[#parts + 1] = sheet(2, 3, function(u, v)
      return { x + (u - 0.5) * (step - 0.003), -height * (1 - v) - 0.004, -0.007 - 0.004 * (1 - v) * math.sin(u * 3.14) }
    end, true):paint(paint)
  end
  if options.mark ~= false then
    -- On the middle panel, or split between the two middle ones, just before the cloth's bulge.
    local r = math.min(step, height) * 0.28
    local y = -height * 0.45
    local mark = decal(circle(r, 12), 0):paint(options.mark or lighter(paint, 0.75))
    parts[#parts + 1] = mark:move(0, y, -0.0098)
  end
  return group(parts)
end

-- The ground floor of a small shop on a wall at z = 0, standing on y = 0: a timber frame with a lit sign board
-- over it, sliding doors under a cloth curtain on one side, and a roll shutter, part way down, on the other.
--   paint  the frame's (TIMBER);  door  "left" (the default) or "right";  noren  the curtain's paint, or false
--   shutter  how far it is open (0.35), or false for a second pair of doors;  lit  false for dark glass
--   sign  options of `signBoard`, or false;  signHeight (0.04)
function tokyo.shopFront(width, height, options)
  options = options or {}
  local paint = options.paint or TIMBER
  local signHeight = options.sign == false and 0 or options.signHeight or math.min(0.04, height * 0.28)
  local opening = height - signHeight - 0.008
  local side = options.door == "right" and 1 or -1
  local half = width / 2 - 0.01
  local parts = {
    block(0.01, height, 0.008, 0.002):move(0, 0, -0.004):row(2, width - 0.01, 0, 0):paint(paint),
    box(width, 0.008, 0.01, 0.002):move(0, opening + 0.004, -0.005):paint(paint),
    tokyo.slidingDoors(half - 0.004, opening, { lit = options.lit ~= false, paint = paint }):move(side * half / 2, 0, -0.001),
  }
  if options.noren ~= false then
    parts[#parts + 1] = tokyo.noren(half * 0.94, opening * 0.34, { paint = options.noren }):move(side * half / 2, opening - 0.002, -0.002)
  end
  if options.shutter == false then
    parts[#parts + 1] = tokyo.slidingDoors(half - 0.004, opening, { lit = options.lit ~= false, paint = paint }):move(-side * half / 2, 0, -0.001)
  else
    parts[#parts + 1] = tokyo.shutter(half - 0.006, opening, { open = options.shutter or 0.35 }):move(-side * half / 2, 0, -0.001)
  end
  if options.sign ~= false then
    parts[#parts + 1] = tokyo.signBoard(width - 0.02, signHeight - 0.006, options.sign or {}):move(0, opening + 0.008 + signHeight / 2, -0.006)
  end
  return group(parts)
end

-- A small balcony on a wall at z = 0, its floor at y = 0 and standing `depth` toward -z: a slab on brackets with
-- a rail of thin bars, or a solid front of pale panel.
--   paint  the rail's (ALUMINIUM);  solid  for a panel front, as on a block of flats;  height  of the rail (0.035)
function tokyo.balcony(width, depth, options)
  options = options or {}
  local paint, rail = options.paint or ALUMINIUM, options.height or 0.035
  local parts = { box(width, 0.006, depth, 0.0015):move(0, -0.003, -depth / 2):paint(options.floor or CONCRETE) }
  if options.solid then
    parts[#parts + 1] = box(width, rail, 0.004, 0):move(0, rail / 2, -depth + 0.002):paint(paint)
    parts[#parts + 1] = box(0.004, rail, depth - 0.004, 0):move(0, rail / 2, -depth / 2):row(2, width - 0.004, 0, 0):paint(paint)
  else
    local bars = math.max(3, math.floor(width / 0.008))
    local top = { { -width / 2, rail, 0 }, { -width / 2, rail, -depth }, { width / 2, rail, -depth }, { width / 2, rail, 0 } }
    parts[#parts + 1] = group {
      tube(top, 0.0018, 4),
      rod({ 0, 0, -depth + 0.001 }, { 0, rail, -depth + 0.001 }, 0.0008, 3):row(bars, width / bars, 0, 0),
      rod({ 0, 0, 0 }, { 0, rail, 0 }, 0.0008, 3):row(3, 0, 0, depth / 3):move(0, 0, -depth / 2):row(2, width, 0, 0),
    }:paint(paint)
    parts[#parts + 1] = rod({ 0, -0.018, 0 }, { 0, -0.004, -depth * 0.8 }, 0.0016, 3):row(2, width * 0.8, 0, 0):paint(darker(paint, 0.3))
  end
  return group(parts)
end

-- An air conditioner's outdoor unit standing on y = 0 against a wall at z = 0, facing -z, `width` wide: a white
-- case with a round grille and louvres, its pipe running up the wall.
function tokyo.airConditioner(width, options)
  options = options or {}
  local h, d = width * 0.72, width * 0.36
  local paint = options.paint or 0xE6E4DC
  return group {
    block(width, h, d, 0.002):move(0, 0, -d / 2):paint(paint),
    ring(width * 0.2, width * 0.25, 0.002, 12):move(width * 0.14, h * 0.5, -d):paint(darker(paint, 0.18)),
    decal(circle(width * 0.2, 12), 0.0006):move(width * 0.14, h * 0.5, -d):paint(0x4E4A54),
    decal(rectangle(width * 0.4, 0.002), 0.0016):row(3, 0, width * 0.08, 0):move(width * 0.14, h * 0.5, -d):paint(darker(paint, 0.25)),
    decal(rectangle(width * 0.22, h * 0.7), 0.0008):move(-width * 0.3, h * 0.5, -d):paint(lighter(paint, 0.3)),
    rod({ -width * 0.42, h * 0.6, -0.003 }, { -width * 0.42, h * 1.8, -0.003 }, 0.0022, 4):paint(lighter(paint, 0.1)),
  }
end

-- Houses

-- A narrow shop house of two or three floors that stands on y = 0: walls of plaster with timber posts and floor
-- bands, a shop on the ground floor of its south side under a pent roof of tiles, lattice windows above, a small
-- balcony, and a roof of tiles or a flat one behind a rail.
--   at, size = { width, height, depth }, the height to the eaves;  floors (2)
--   paint  the plaster (PLASTER);  timber  posts, bands and frames (TIMBER)
--   roof   "tiles" (the default), with its ridge along the front, or "flat" with a rail round it
--   shop   options of `shopFront` for its south side, or false for a house, with its door at `door` along x
--   windows   { south = 2, west = 1, ... }: windows in each floor above the ground floor of those walls
--   balcony   the floor whose south windows open on a balcony, or none;  airConditioner  a wall for one, as "west"
--   eaves     the walls, as { "south", "east" }, with a pent roof over the ground floor (the south alone)
--   hollows   carving tools that stand in the world
function tokyo.shopHouse(options)
  local width, height, depth = table.unpack(options.size)
  local floors = options.floors or 2
  local storey = height / floors
  local paint, timber = options.paint or PLASTER, options.timber or TIMBER
  local hollows = group(options.hollows or {})
  local house = block(width, height, depth, 0.002):paint(function(p)
    return mix(darker(paint, 0.08), paint, clamp(p.y / 0.06, 0, 1))
  end):at(options.at):cut(hollows)

  local eaves = {}
  for _, side in ipairs(options.eaves or { "south" }) do eaves[side] = true end
  local trim = {}
  for i, side in ipairs { "south", "west", "north", "east" } do
    local across = i % 2 == 1 and width or depth
    local face = options.at:turn(0, 90 * (i - 1), 0):move(0, 0, -(i % 2 == 1 and depth or width) / 2)
    local isFront = side == "south"
    -- Timber posts at the corners and bands at each floor.
    trim[#trim + 1] = block(0.01, height, 0.006, 0.001):move(0, 0, -0.002):row(2, across - 0.008, 0, 0):paint(timber):at(face)
    for floor = 1, floors - 1 do
      trim[#trim + 1] = box(across, 0.007, 0.006, 0.001):move(0, floor * storey, -0.002):paint(timber):at(face)
    end
    trim[#trim + 1] = box(across + 0.002, 0.014, 0.006, 0.001):move(0, 0.007, -0.002):paint(darker(paint, 0.3)):at(face)
    local count = options.windows and options.windows[side] or 0
    for floor = 2, floors do
      for w = 1, count do
        local x = (w - (count + 1) / 2) * across / count
        local wide = math.min(across / count * 0.62, storey * 0.9)
        local isBalcony = isFront and options.balcony == floor
        local tall = isBalcony and storey * 0.72 or storey * 0.5
        local y = (floor - 1) * storey + (isBalcony and storey * 0.04 + tall / 2 or storey * 0.52)
        trim[#trim + 1] = tokyo.window(wide, tall, { lit = (w + floor + i) % 3 == 0, paint = timber, kind = isBalcony and "glass" or nil })
          :at(face:move(x, y, -0.001))
      end
    end
    if isFront and options.balcony then
      trim[#trim + 1] = tokyo.balcony(across * 0.8, math.min(0.045, depth * 0.3)):at(face:move(0, (options.balcony - 1) * storey + 0.004, -0.002))
    end
    if isFront and options.shop ~= false then
      trim[#trim + 1] = tokyo.shopFront(across - 0.014, storey * 0.86, options.shop or {}):at(face:move(0, 0, -0.002))
    elseif isFront then
      -- A house: its sliding front door on one side, under a little hood where no eave runs along the front, and a
      -- lattice window on the other.
      local x, doorWidth = options.door or -across * 0.22, math.min(0.06, across * 0.36)
      local doorHeight = storey * 0.72
      trim[#trim + 1] = group {
        tokyo.slidingDoors(doorWidth, doorHeight, { lit = true, paint = timber }),
        block(0.006, doorHeight + 0.006, 0.006, 0.001):move(0, 0, -0.003):row(2, doorWidth + 0.006, 0, 0):paint(timber),
        not eaves.south and tokyo.eave(doorWidth + 0.03, 0.024, { brackets = false }):move(0, doorHeight + 0.014, 0) or nil,
      }:at(face:move(x, 0, -0.002))
      trim[#trim + 1] = tokyo.window(math.min(0.07, across * 0.3), storey * 0.4, { paint = timber, lit = true })
        :at(face:move(x > 0 and -across * 0.22 or across * 0.22, storey * 0.5, -0.001))
    end
    if eaves[side] then
      trim[#trim + 1] = tokyo.eave(across + 0.01, math.min(0.05, storey * 0.32)):at(face:move(0, storey * 0.96, -0.001))
    end
    if options.airConditioner == side then
      trim[#trim + 1] = tokyo.airConditioner(0.04):at(face:move(across * 0.25, storey * 1.04, -0.002))
    end
  end

  local roof = options.at:move(0, height, 0)
  if options.roof == "flat" then
    local t = 0.01
    trim[#trim + 1] = group {
      border(rectangle(width - 0.002, depth - 0.002), t, 0.012):turn(-90, 0, 0):move(0, 0.012, 0):paint(lighter(paint, 0.1)),
      decal(rectangle(width - 2 * t, depth - 2 * t), 0.0012):turn(90, 0, 0):paint(0x6A6870),
      tokyo.roofRail(width - 0.014, depth - 0.014, 0.03):move(0, 0.012, 0),
    }:at(roof)
  else
    trim[#trim + 1] = tokyo.tileRoof(width, depth, math.min(0.09, depth * 0.34), { wall = paint }):at(roof)
  end
  return house + group(trim):cut(hollows)
end

-- A rail of steel round a flat roof `width` by `depth`, standing on y = 0 at its rim.
function tokyo.roofRail(width, depth, height, paint)
  local w, d = width / 2, depth / 2
  local posts = {}
  for _, c in ipairs { { -w, -d }, { w, -d }, { w, d }, { -w, d }, { 0, -d }, { 0, d }, { -w, 0 }, { w, 0 } } do
    posts[#posts + 1] = rod({ c[1], 0, c[2] }, { c[1], height, c[2] }, 0.0014, 3)
  end
  local loop = { { -w, height, -d }, { w, height, -d }, { w, height, d }, { -w, height, d }, { -w, height, -d } }
  local mid = each(loop, function(p) return { p[1], height * 0.5, p[3] } end)
  return group { tube(loop, 0.0018, 4), tube(mid, 0.0011, 3), group(posts) }:paint(paint or ALUMINIUM)
end

-- A tower of a few floors that stands on y = 0: concrete, with balconies all along its south side, each with an
-- air conditioner, strip windows on its other sides, and a steel frame on its roof holding up a sign.
--   at, size = { width, height, depth };  floors (one for each 0.12)
--   paint (CONCRETE);  balconies  false for none;  windows  { west = 2, ... } of the other sides
--   sign   options of `signBoard` for the roof's sign, or false;  signSize = { width, height }
function tokyo.tower(options)
  local width, height, depth = table.unpack(options.size)
  local floors = options.floors or math.max(2, math.floor(height / 0.12 + 0.5))
  local storey = height / floors
  local paint = options.paint or CONCRETE
  local hollows = group(options.hollows or {})
  local body = block(width, height, depth, 0.003):paint(function(p, n)
    return mix(darker(paint, 0.12), paint, 0.5 + 0.5 * math.sin(p.y / storey * 6.283))
  end):at(options.at):cut(hollows)
  local trim = {}
  for i, side in ipairs { "south", "west", "north", "east" } do
    local across = i % 2 == 1 and width or depth
    local face = options.at:turn(0, 90 * (i - 1), 0):move(0, 0, -(i % 2 == 1 and depth or width) / 2)
    local count = side == "south" and 0 or (options.windows and options.windows[side]) or 2
    for floor = 1, floors do
      local y = (floor - 1) * storey
      trim[#trim + 1] = box(across + 0.004, 0.006, 0.006, 0):move(0, y + storey - 0.003, -0.002):paint(lighter(paint, 0.14)):at(face)
      if side == "south" and options.balconies ~= false then
        local bays = math.max(1, math.floor(across / 0.13))
        for b = 1, bays do
          local x = (b - (bays + 1) / 2) * across / bays
          trim[#trim + 1] = group {
            tokyo.window(across / bays * 0.6, storey * 0.66, { kind = "glass", lit = (floor * 3 + b) % 4 == 0 }):move(x, y + storey * 0.42, -0.001),
            tokyo.balcony(across / bays - 0.008, 0.03, { solid = true, paint = lighter(paint, 0.22) }):move(x, y + 0.004, -0.002),
            tokyo.airConditioner(0.03):move(x + across / bays * 0.3, y + 0.004, -0.003),
          }:at(face)
        end
      else
        for w = 1, count do
          local x = (w - (count + 1) / 2) * across / count
          trim[#trim + 1] = tokyo.window(across / count * 0.6, storey * 0.46, { kind = "glass", lit = (floor + w + i) % 3 == 0 })
            :at(face:move(x, y + storey * 0.52, -0.001))
        end
      end
    end
  end
  local roof = options.at:move(0, height, 0)
  trim[#trim + 1] = group {
    border(rectangle(width, depth), 0.008, 0.014):turn(-90, 0, 0):move(0, 0.014, 0):paint(lighter(paint, 0.1)),
    decal(rectangle(width - 0.016, depth - 0.016), 0.0012):turn(90, 0, 0):paint(0x6A6870),
    block(width * 0.22, 0.04, depth * 0.3, 0.002):move(-width * 0.25, 0, depth * 0.15):paint(paint),
  }:at(roof)
  if options.sign ~= false then
    local size = options.signSize or { width * 0.8, math.min(0.09, height * 0.3) }
    trim[#trim + 1] = tokyo.signFrame(size[1], size[2], 0.03, options.sign or {}):at(roof:move(0, 0.002, depth * 0.1))
  end
  return body + group(trim):cut(hollows)
end

-- A lattice frame of steel on a roof, standing on y = 0, holding up a sign `width` by `height` whose foot is
-- `legs` up, facing -z; `sign` gives its options as for `signBoard`.
function tokyo.signFrame(width, height, legs, sign)
  local cols = math.max(2, math.floor(width / 0.06) + 1)
  local step = width / (cols - 1)
  local parts = {}
  for c = 1, cols do
    local x = -width / 2 + (c - 1) * step
    parts[#parts + 1] = rod({ x, 0, 0.01 }, { x, legs + height, 0.01 }, 0.0018, 4)
    parts[#parts + 1] = rod({ x, 0, 0.04 }, { x, legs + height * 0.6, 0.012 }, 0.0014, 3)
    if c < cols then
      parts[#parts + 1] = rod({ x, 0.004, 0.01 }, { x + step, legs, 0.01 }, 0.0011, 3)
      parts[#parts + 1] = rod({ x, legs, 0.012 }, { x + step, legs + height, 0.012 }, 0.0011, 3)
    end
  end
  parts[#parts + 1] = rod({ -width / 2, legs, 0.01 }, { width / 2, legs, 0.01 }, 0.0016, 4)
  return group {
    group(parts):paint(darker(STEEL, 0.1)),
    tokyo.signBoard(width, height, merged({ lit = true }, sign)):move(0, legs + height / 2, 0),
  }
end

-- A panel of painted steel on a wall at z = 0, centred: the ground of a puzzle's face or its clue.
function tokyo.panel(width, height, paint)
  return plate(width, height, 0.006, 0.004):move(0, 0, 0.003):paint(paint or STEEL)
end

-- The grey of window frames, rails and balconies, and the glow of a room lit at dusk, for other pieces.
tokyo.ALUMINIUM, tokyo.WARM_LIGHT = ALUMINIUM, WARM_LIGHT
