-- New York: neon tubes, billboards and a cinema's marquee with its bulbs.
local ny = require "kit.themes.ny"
local CAST_IRON, FIRE_ESCAPE, PAPER, INKS, NEON = ny.CAST_IRON, ny.FIRE_ESCAPE, ny.PAPER, ny.INKS, ny.NEON

-- The paint of a neon tube of this colour. Lit, it glows; `scripted` gives a dull glass whose light shows only as
-- a script raises its emission, for a sign that is switched on in play.
function ny.neonPaint(color, scripted)
  if scripted then return glowing(mix(color, 0x3A3440, 0.55), color) end
  return glowing(lighter(color, 0.35), color)
end

-- Motifs for neon signs: paths in the x-y plane that fit in a square of side 1 about the origin.
ny.NEON_MOTIFS = {
  star = chain(starOutline(0.5, 0.22, 5), { polar(0.5, 90) }),
  heart = smoothed({ { 0, -0.45 }, { -0.42, 0.02 }, { -0.32, 0.36 }, { 0, 0.2 }, { 0.32, 0.36 }, { 0.42, 0.02 }, { 0, -0.45 } }, 3),
  arrow = { { -0.5, 0 }, { 0.4, 0 }, { 0.15, 0.22 }, { 0.4, 0 }, { 0.15, -0.22 } },
  cup = { { -0.3, 0.25 }, { -0.24, -0.3 }, { 0.2, -0.3 }, { 0.26, 0.25 }, { -0.3, 0.25 } },
  wave = times(9, function(i) return { -0.5 + (i - 1) / 8, 0.18 * sin(90 * (i - 1)) } end),
  glass = { { -0.32, 0.36 }, { 0.32, 0.36 }, { 0, 0 }, { 0, -0.36 }, { -0.2, -0.4 }, { 0.2, -0.4 } },
}

-- A tube along a path in the x-y plane, standing `lift` out of a wall at z = 0, with a clip at each end.
function ny.neon(path, paint, options)
  options = options or {}
  local lift, radius = options.lift or 0.006, options.radius or 0.0024
  local points = each(path, function(p) return vec(p[1] or p.x, p[2] or p.y, -lift) end)
  local clips = group {
    rod({ points[1].x, points[1].y, 0 }, points[1], radius * 0.6, 3), rod({ points[#points].x, points[#points].y, 0 }, points[#points], radius * 0.6, 3),
  }:paint(CAST_IRON)
  return tube(points, radius, 5):paint(paint) + clips
end

-- A neon sign on a wall at z = 0, centred: a dark board with a tube round its rim and a motif in it.
--   motif    a name of NEON_MOTIFS, or a list of paths that fit in a square of side 1;  colors  { rim, motif }
--   scripted for tubes that the script lights;  board  its paint, or false for tubes alone
function ny.neonSign(width, height, options)
  options = options or {}
  local colors = options.colors or { NEON[2], NEON[1] }
  local motif = options.motif or "star"
  local paths = type(motif) == "string" and { ny.NEON_MOTIFS[motif] } or motif
  local side = math.min(width, height) * 0.8
  local parts = {}
  if options.board ~= false then
    parts[#parts + 1] = plate(width, height, 0.006, math.min(width, height) * 0.12):paint(options.board or 0x24222C)
  end
  local lift = options.board == false and 0.005 or 0.011
  local rim = each(rectangle(width * 0.86, height * 0.84, math.min(width, height) * 0.1), function(p) return p end)
  rim[#rim + 1] = rim[1]
  parts[#parts + 1] = ny.neon(rim, ny.neonPaint(colors[1], options.scripted), { lift = lift })
  for _, path in ipairs(paths) do
    parts[#parts + 1] = ny.neon(each(path, function(p) return vec(p) * side end), ny.neonPaint(colors[2] or colors[1], options.scripted),
                                { lift = lift + 0.001 })
  end
  return group(parts)
end

-- A sign that hangs out from a wall at z = 0 toward -z on two iron arms, upright, `height` tall: a board with neon
-- on both faces. Its top is at y = 0.
function ny.bladeSign(height, options)
  options = options or {}
  local width = height * 0.32
  local face = ny.neonSign(height * 0.86, width * 0.8, merged(options, { board = false }))
  local board = box(width, height, 0.008, 0.002):paint(options.board or 0x24222C)
  local faces = (face:turn(0, 0, 90):move(0, 0, -0.004) + face:turn(0, 0, 90):move(0, 0, -0.004):turn(0, 180, 0))
  return group {
    (board + faces):turn(0, 90, 0):move(0, -height / 2, -width / 2 - 0.02),
    rod({ 0, -0.01, 0 }, { 0, -0.01, -0.03 }, 0.002, 4):row(2, 0, -height + 0.02, 0):move(0, -height / 2 + 0.01, 0):paint(CAST_IRON),
  }
end

-- Posters to print on a billboard: each a function(width, height) that gives paint on a face at z = 0.
ny.POSTERS = {
  -- A bottle of soda against a sunburst.
  soda = function(w, h)
    local rays = decal(trapezium(0.004, w * 0.18, h * 0.7), 0.0016):rosette(10):paint(lighter(INKS[2], 0.35))
    local bottle = decal(symmetric { { 0, h * 0.4 }, { -w * 0.03, h * 0.38 }, { -w * 0.03, h * 0.18 }, { -w * 0.07, h * 0.05 }, { -w * 0.07, -h * 0.38 }, { 0, -h * 0.38 } },
                         0.0022):paint(INKS[3])
    return group { decal(rectangle(w, h), 0.001):paint(INKS[2]), rays, bottle,
                   decal(rectangle(w * 0.12, h * 0.16), 0.0028):move(0, -h * 0.08, 0):paint(PAPER) }
  end,
  -- A smiling sun over the sea.
  sun = function(w, h)
    return group { decal(rectangle(w, h), 0.001):paint(0x8FC8E8), decal(rectangle(w, h * 0.3), 0.0016):move(0, -h * 0.35, 0):paint(INKS[1]),
                   decal(circle(h * 0.26, 16), 0.0022):move(-w * 0.18, h * 0.08, 0):paint(INKS[2]),
                   decal(rectangle(w * 0.3, h * 0.05), 0.0022):row(2, 0, h * 0.1, 0):move(w * 0.22, h * 0.12, 0):paint(PAPER) }
  end,
  -- A big cup of coffee with its steam.
  coffee = function(w, h)
    local cup = decal(trapezium(w * 0.2, w * 0.26, h * 0.42), 0.0022):move(-w * 0.12, -h * 0.32, 0):paint(PAPER)
    local steam = each({ -0.18, -0.06 }, function(x)
      return decal(stroke(times(6, function(i) return { w * x + 0.012 * sin(i * 70), -h * 0.04 + h * 0.07 * i } end), 0.008), 0.0024)
    end)
    return group { decal(rectangle(w, h), 0.001):paint(INKS[4]), cup, group(steam):paint(PAPER),
                   decal(rectangle(w * 0.34, h * 0.1), 0.0022):move(w * 0.22, h * 0.2, 0):paint(INKS[5]),
                   decal(rectangle(w * 0.26, h * 0.06), 0.0022):move(w * 0.22, h * 0.02, 0):paint(INKS[5]) }
  end,
}

-- A billboard on a wall at z = 0 or on a roof: a printed face `width` by `height` in a frame, with a catwalk and
-- lamps along its foot, standing on steel legs of height `legs` (0 for one hung on a wall) from y = 0.
--   poster  a name of POSTERS (the default "soda"), or a function(width, height)
function ny.billboard(width, height, options)
  options = options or {}
  local legs = options.legs or 0.04
  local poster = options.poster or "soda"
  local art = type(poster) == "string" and ny.POSTERS[poster] or poster
  local foot = legs + 0.012
  local posts = math.max(2, math.floor(width / 0.1) + 1)
  local parts = {
    box(width + 0.012, height + 0.012, 0.008, 0.002):move(0, foot + height / 2, 0.004):paint(darker(PAPER, 0.06)),
    art(width, height):move(0, foot + height / 2, 0),
    border(rectangle(width, height), 0.006, 0.004):move(0, foot + height / 2, 0):paint(lighter(FIRE_ESCAPE, 0.2)),
    box(width + 0.02, 0.003, 0.02, 0):move(0, foot - 0.002, -0.012):paint(FIRE_ESCAPE),
    rod({ 0, foot + 0.02, -0.022 }, { 0, foot, -0.022 }, 0.0012, 3):row(posts, width / (posts - 1), 0, 0):paint(FIRE_ESCAPE),
    rod({ -width / 2, foot + 0.02, -0.022 }, { width / 2, foot + 0.02, -0.022 }, 0.0012, 3):paint(FIRE_ESCAPE),
  }
  local lamps = math.max(2, math.floor(width / 0.12))
  parts[#parts + 1] = group {
    rod({ 0, foot + 0.02, -0.02 }, { 0, foot + 0.03, -0.035 }, 0.0012, 3):paint(FIRE_ESCAPE),
    cone(0.006, 0.008, 6):turn(-120, 0, 0):move(0, foot + 0.032, -0.036):paint(FIRE_ESCAPE),
  }:row(lamps, width / lamps, 0, 0)
  if legs > 0 then
    parts[#parts + 1] = group {
      ny.beam({ 0, 0, 0.01 }, { 0, foot + height * 0.9, 0.01 }, 0.01),
      rod({ 0, 0, 0.07 }, { 0, foot + height * 0.5, 0.012 }, 0.0025, 4),
    }:row(posts, width / (posts - 1) * 0.9, 0, 0):paint(FIRE_ESCAPE)
  end
  return group(parts)
end

-- The marquee of a cinema over its doors, on a wall at z = 0 with its foot at y = 0: a deep canopy that stands
-- `depth` toward -z, with boards of letters on its front and ends, a band of bulbs above and below them, and bulbs
-- under its soffit.
--   paint  the canopy's (a deep blue);  trim  its bands (BRASS);  bulbs  the bulbs' paint
function ny.marquee(width, height, depth, options)
  options = options or {}
  local paint, trim = options.paint or 0x243A6A, options.trim or metal(0xD9B45A)
  local bulbPaint = options.bulbs or glowing(0xFFF0B8, 0xFFD27A)
  local board = height * 0.5
  -- Gilt bands round its top and foot, which leave the top the canopy's own colour.
  local function band(y, tall)
    return border(rectangle(width, depth), 0.004, tall):turn(-90, 0, 0):move(0, y, -depth / 2)
  end
  local parts = {
    box(width, height, depth, 0.004):move(0, height / 2, -depth / 2):paint(paint),
    group { band(height + 0.002, 0.01), band(0.004, 0.008) }:paint(trim),
  }
  -- The letter boards: white, with rows of dark bars that read as letters from afar.
  local function letters(across)
    local rows, marks = {}, math.max(3, math.floor(across / 0.016))
    for row = 1, 2 do
      for i = 1, marks do
        if math.random(5) > 1 then
          local tall = board * 0.3
          rows[#rows + 1] = decal(rectangle(across / marks * chance(0.4, 0.7), tall), 0.0022)
            :move((i - (marks + 1) / 2) * across / marks * 0.92, (1.5 - row) * board * 0.46, 0)
        end
      end
    end
    return group { decal(rectangle(across, board), 0.0012):paint(0xFBF6E8), group(rows):paint(0x2B2B3A) }
  end
  parts[#parts + 1] = letters(width * 0.9):move(0, height / 2, -depth)
  for s = -1, 1, 2 do
    parts[#parts + 1] = letters(depth * 0.8):turn(0, -90 * s, 0):move(s * width / 2, height / 2, -depth / 2)
  end
  -- Bulbs round the boards, and in rows under the soffit.
  local bulb = sphere(0.0034, 4):paint(bulbPaint)
  local along = math.max(4, math.floor(width / 0.02))
  for _, y in ipairs { height / 2 + board / 2 + height * 0.12, height / 2 - board / 2 - height * 0.12 } do
    parts[#parts + 1] = bulb:move(0, y, -depth - 0.003):row(along, width * 0.94 / (along - 1), 0, 0)
    local ends = math.max(2, math.floor(depth / 0.02))
    parts[#parts + 1] = bulb:move(0, y, -depth / 2):row(ends, 0, 0, depth * 0.85 / (ends - 1)):move(width / 2 + 0.003, 0, 0):mirrored()
  end
  parts[#parts + 1] = bulb:move(0, -0.002, -depth * 0.5):row(along, width * 0.9 / (along - 1), 0, 0)
  -- Chains from the wall that seem to hold it up.
  parts[#parts + 1] = rod({ 0, height + 0.05, 0 }, { 0, height, -depth * 0.85 }, 0.0016, 3):row(2, width * 0.8, 0, 0):paint(CAST_IRON)
  return group(parts)
end
