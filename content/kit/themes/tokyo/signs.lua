-- Tokyo: vertical neon signs, lit shop sign boards, paper lanterns, round and tall, alone or on a string, and
-- cloth banners on poles.
local tokyo = require "kit.themes.tokyo"
local TIMBER, NEON, PAPER, CLOTH, LACQUER = tokyo.TIMBER, tokyo.NEON, tokyo.PAPER, tokyo.CLOTH, tokyo.LACQUER
local IRON = 0x2E2C34

-- The paint of a neon tube of this colour. Lit, it glows; `scripted` gives a dull glass whose light shows only as
-- a script raises its emission, for a sign that is switched on in play.
function tokyo.neonPaint(color, scripted)
  if scripted then return glowing(mix(color, 0x3A3440, 0.55), color) end
  return glowing(lighter(color, 0.35), color)
end

-- A tube along a path in the x-y plane, standing `lift` out of a wall at z = 0.
function tokyo.neon(path, paint, options)
  options = options or {}
  local lift, radius = options.lift or 0.005, options.radius or 0.0018
  return tube(each(path, function(p) return vec(p[1] or p.x, p[2] or p.y, -lift) end), radius, 5):paint(paint)
end

-- Strokes that read from afar as the characters of a sign and spell nothing: each a list of paths in a cell of
-- side 1 about the origin. No clue of a puzzle uses them.
tokyo.MARKS = {
  { { { -0.4, 0.3 }, { 0.4, 0.3 } }, { { 0, 0.45 }, { 0, -0.45 } }, { { -0.35, -0.1 }, { -0.1, -0.4 } }, { { 0.35, -0.1 }, { 0.1, -0.4 } } },
  { { { -0.35, 0.4 }, { 0.35, 0.4 }, { 0.35, -0.4 }, { -0.35, -0.4 } }, { { -0.35, 0.4 }, { -0.35, -0.4 } }, { { -0.35, 0 }, { 0.35, 0 } } },
  { { { -0.4, 0.1 }, { 0.4, 0.1 } }, { { -0.1, 0.45 }, { -0.3, -0.45 } }, { { 0.15, 0.45 }, { 0.3, -0.45 } } },
  { { { -0.4, 0.35 }, { 0.4, 0.35 } }, { { -0.3, 0 }, { 0.05, 0 } }, { { -0.4, -0.4 }, { 0.4, -0.4 } }, { { 0.25, 0.35 }, { 0.25, -0.4 } } },
  { { { 0, 0.45 }, { 0, -0.45 } }, { { -0.42, 0.05 }, { 0.42, 0.05 } }, { { -0.05, 0.02 }, { -0.4, -0.4 } }, { { 0.05, 0.02 }, { 0.4, -0.4 } } },
  { { { -0.35, 0.4 }, { -0.35, -0.4 }, { 0.4, -0.4 } }, { { 0.05, 0.4 }, { 0.05, -0.1 }, { 0.4, -0.1 } } },
}

-- The paths of `count` marks down a column from y = 0, each `size` tall, chosen by `seed`.
local function markColumn(count, size, seed)
  local paths = {}
  for i = 1, count do
    local mark = tokyo.MARKS[(seed + i * 5) % #tokyo.MARKS + 1]
    local y = -(i - 0.5) * size * 1.1
    for _, stroke in ipairs(mark) do
      paths[#paths + 1] = each(stroke, function(p) return vec(p[1] * size * 0.8, y + p[2] * size * 0.8) end)
    end
  end
  return paths
end

-- A vertical neon sign that hangs from its top at y = 0 out from a wall at z = 0 toward -z, on two iron arms: a
-- tall dark board with a tube round its rim and a column of marks on both faces.
--   width (0.3 of the height);  colors { rim, marks };  marks  how many (from the height);  seed  which ones
--   scripted  for tubes that the script lights;  board  its paint;  flat  to hang it flat on the wall instead
function tokyo.verticalSign(height, options)
  options = options or {}
  local width = options.width or height * 0.3
  local colors = options.colors or { NEON[2], NEON[1] }
  local count = options.marks or math.max(1, math.floor(height / (width * 1.1) - 0.2))
  local size = math.min(width * 0.7, height * 0.85 / count / 1.1)
  local function face(lift)
    local rim = rectangle(width * 0.82, height * 0.93, width * 0.12)
    rim[#rim + 1] = rim[1]
    local parts = { tokyo.neon(each(rim, function(p) return p + vec(0, -height / 2) end), tokyo.neonPaint(colors[1], options.scripted), { lift = lift }) }
    local top = -height / 2 + count * size * 1.1 / 2
    for _, path in ipairs(markColumn(count, size, options.seed or 0)) do
      parts[#parts + 1] = tokyo.neon(each(path, function(p) return p + vec(0, top) end), tokyo.neonPaint(colors[2] or colors[1], options.scripted),
                                     { lift = lift + 0.0005, radius = 0.002 })
    end
    return group(parts)
  end
  local board = box(width, height, 0.008, 0.002):move(0, -height / 2, 0):paint(options.board or 0x26222E)
  if options.flat then return board:move(0, 0, -0.004) + face(0.013) end
  local faces = face(0.009) + face(0.009):turn(0, 180, 0)
  return group {
    (board + faces):turn(0, 90, 0):move(0, 0, -width / 2 - 0.016),
    rod({ 0, 0, 0 }, { 0, 0, -0.02 }, 0.0018, 4):row(2, 0, height - 0.02, 0):move(0, -height / 2, 0):paint(IRON),
  }
end

-- A lit sign board on a wall at z = 0, centred: a box whose face glows, with a row of dark marks across it and
-- a frame round it.
--   paint  its face (PAPER, or one of PANELS);  ink  the marks' (a dark blue);  marks  how many;  seed  which
--   lit (true) for a face that glows;  frame  its paint (a dark grey)
function tokyo.signBoard(width, height, options)
  options = options or {}
  local paint = options.paint or PAPER
  local lit = options.lit ~= false
  local face = lit and glowing(paint, mix(paint, 0xFFFFFF, 0.3)) or paint
  local count = options.marks or math.max(1, math.floor(width / height * 0.9 + 0.3))
  local size = math.min(height * 0.62, width * 0.8 / count)
  local marks = {}
  for i = 1, count do
    local mark = tokyo.MARKS[((options.seed or 0) + i * 7) % #tokyo.MARKS + 1]
    local x = (i - (count + 1) / 2) * size * 1.2
    for _, path in ipairs(mark) do
      marks[#marks + 1] = decal(stroke(each(path, function(p) return vec(x + p[1] * size * 0.8, p[2] * size * 0.8) end), size * 0.12), 0.0082)
    end
  end
  return group {
    box(width, height, 0.008, 0.002):move(0, 0, -0.001):paint(options.frame or 0x3A3844),
    decal(rectangle(width - 0.006, height - 0.006), 0.0072):paint(face),
    group(marks):paint(options.ink or 0x23304E),
  }
end

-- A paper lantern that hangs from its top at y = 0: a round one (or a tall one) of glowing paper on thin ribs,
-- between dark caps, with a tassel under it and a band of a mark round its middle.
--   tall  for the tall, barrel shape;  paint  the paper (PAPER; a persimmon orange for a coloured one)
--   lit (true);  band  the mark's paint (LACQUER), or false;  sides (8)
function tokyo.lantern(radius, options)
  options = options or {}
  local sides = options.sides or 8
  local height = options.tall and radius * 2.6 or radius * 1.9
  local paper = options.paint or PAPER
  local paint = options.lit == false and paper or glowing(paper, mix(paper, 0xFFB04A, 0.35))
  local profile = options.tall and { { radius * 0.7, 0 }, { radius * 0.95, height * 0.15 }, { radius, height * 0.5 }, { radius * 0.95, height * 0.85 }, { radius * 0.7, height } }
    or { { radius * 0.45, 0 }, { radius * 0.85, height * 0.14 }, { radius, height * 0.4 }, { radius, height * 0.6 }, { radius * 0.85, height * 0.86 }, { radius * 0.45, height } }
  local body = lathe(profile, sides, { crease = 70 }):move(0, -height - radius * 0.18, 0):paint(paint)
  local cap = cylinder(radius * (options.tall and 0.74 or 0.5), radius * 0.18, sides, 0.001)
  local parts = {
    body,
    cap:move(0, -radius * 0.18, 0):paint(LACQUER),
    cap:move(0, -height - radius * 0.36, 0):paint(LACQUER),
    rod({ 0, 0, 0 }, { 0, -radius * 0.18, 0 }, 0.0008, 3):paint(IRON),
    cone(radius * 0.18, radius * 0.5, 5):turn(180, 0, 0):move(0, -height - radius * 0.36, 0):paint(options.band or LACQUER),
  }
  if options.band ~= false then
    parts[#parts + 1] = lathe({ { radius * 1.005, -height * 0.58 - radius * 0.18 }, { radius * 1.005, -height * 0.42 - radius * 0.18 } }, sides)
      :paint(options.band or LACQUER)
  end
  return group(parts)
end

-- A sagging line from `from` to `to`, as a wire or a string, hanging `sag` below the straight line at its middle.
local function saggingPoints(from, to, sag, count)
  local a, b = vec(from), vec(to)
  return times(count, function(i)
    local t = (i - 1) / (count - 1)
    return lerp(a, b, t) - vec(0, sag * 4 * t * (1 - t), 0)
  end)
end
tokyo.saggingPoints = saggingPoints

-- A string of `count` paper lanterns hung from `from` to `to`, points in the world or the frame it is placed at.
--   radius (0.012);  sag (a tenth of the span);  tall;  paints  the lanterns' in turn (PAPER and the orange)
function tokyo.lanterns(from, to, count, options)
  options = options or {}
  local span = (vec(to) - from):length()
  local sag = options.sag or span * 0.1
  local radius = options.radius or 0.012
  local paints = options.paints or { PAPER, tokyo.PERSIMMON }
  local points = saggingPoints(from, to, sag, 11)
  local parts = { tube(points, 0.0007, 3):paint(IRON) }
  for i = 1, count do
    local t = i / (count + 1)
    local p = lerp(vec(from), to, t) - vec(0, sag * 4 * t * (1 - t), 0)
    parts[#parts + 1] = tokyo.lantern(radius, { tall = options.tall, paint = paints[(i - 1) % #paints + 1], band = false, sides = 6 }):move(p)
  end
  return group(parts)
end

-- A cloth banner on a pole, standing on y = 0 in a weighted foot: a tall strip hung from a crossbar at the top,
-- with a band of marks down it, `height` tall in all.
--   width (0.2 of the height);  paint (from CLOTH);  ink  the marks' (PAPER);  seed
function tokyo.banner(height, options)
  options = options or {}
  local width = options.width or height * 0.2
  local paint = options.paint or CLOTH[2]
  local cloth = height * 0.78
  local top = height * 0.96
  local marks = {}
  local count = math.max(1, math.floor(cloth / (width * 0.9)))
  for _, path in ipairs(markColumn(count, width * 0.55, options.seed or 1)) do
    marks[#marks + 1] = decal(stroke(path, width * 0.06), 0.0024)
  end
  local side = sheet(2, 4, function(u, v) return { (u - 0.5) * width + width / 2 + 0.004, top - cloth * (1 - v), 0.001 * math.sin(v * 6 + u) } end, true)
  return group {
    cylinder(0.0024, height, 5, 0):move(0, 0, 0):paint(TIMBER),
    cylinder(0.012, 0.01, 6, 0.002):paint(0x5A5A62),
    rod({ 0, top, 0 }, { width + 0.006, top, 0 }, 0.0016, 4):paint(TIMBER),
    side:paint(paint),
    group(marks):move(width / 2 + 0.004, top - cloth * 0.06, -0.0002):paint(options.ink or PAPER),
    group(marks):turn(0, 180, 0):move(width / 2 + 0.004, top - cloth * 0.06, 0.0002):paint(options.ink or PAPER),
  }
end
