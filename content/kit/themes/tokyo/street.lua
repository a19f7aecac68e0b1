-- Tokyo: the lane and what stands in it: paving with its gutter, vending machines, utility poles and the wires
-- between them, a tram on its rails, a river bridge, cherry trees, potted plants, a bicycle and a traffic cone.
local tokyo = require "kit.themes.tokyo"
local PAVING, CONCRETE, STEEL, PANE, ENAMEL, PANELS, TRAM, BLOSSOM, BARK, LEAF, PERSIMMON =
  tokyo.PAVING, tokyo.CONCRETE, tokyo.STEEL, tokyo.PANE, tokyo.ENAMEL, tokyo.PANELS, tokyo.TRAM, tokyo.BLOSSOM, tokyo.BARK, tokyo.LEAF,
  tokyo.PERSIMMON
local IRON, CHROME = 0x2E2C34, metal(0xD2D6DC)

-- A lane of stone paving, `width` along x and `depth` along z, its top at `height` (0.006) over y = 0: setts in
-- rows along x, a little uneven in shade, with a covered gutter along one or both long edges.
--   gutter  "south" (toward -z, the default), "north", "both" or false;  paint (PAVING);  sett  its length (0.03)
function tokyo.lane(width, depth, options)
  options = options or {}
  local height, paint, sett = options.height or 0.006, options.paint or PAVING, options.sett or 0.03
  local parts = {
    block(width, height, depth, 0.001):paint(function(p) return mix(paint, darker(paint, 0.14), 0.5 + 0.5 * math.sin(p.x * 53 + p.z * 31) * math.cos(p.z * 71)) end),
  }
  local gutter = 0.022
  local sides = ({ south = { -1 }, north = { 1 }, both = { -1, 1 } })[options.gutter == nil and "south" or options.gutter] or {}
  local inner = depth / 2 - (#sides > 0 and gutter or 0)
  local joints = {}
  local rows = math.max(1, math.floor(depth / (sett * 0.6)))
  for r = 1, rows - 1 do
    local z = -depth / 2 + r * depth / rows
    if math.abs(z) < inner - 0.004 then joints[#joints + 1] = groundLine({ -width / 2, z }, { width / 2, z }, 0.0016) end
    local shift = (r % 2) * sett / 2
    for i = 0, math.floor(width / sett) do
      local x = -width / 2 + i * sett + shift
      local z0, z1 = z, z + depth / rows
      if x > -width / 2 + 0.004 and x < width / 2 - 0.004 and math.abs(z1) < inner + 0.001 then
        joints[#joints + 1] = groundLine({ x, z0 }, { x, z1 }, 0.0014)
      end
    end
  end
  parts[#parts + 1] = group(joints):move(0, height, 0):paint(darker(paint, 0.3))
  for _, s in ipairs(sides) do
    local z = s * (depth / 2 - gutter / 2)
    parts[#parts + 1] = group {
      decal(rectangle(width, gutter), 0.0014):turn(90, 0, 0):move(0, height, z):paint(0x48464E),
      groundLine({ -width / 2, 0 }, { width / 2, 0 }, 0.003, 0.0022):move(0, height, z - s * gutter / 2 + s * 0.0015):paint(CONCRETE),
      group(times(math.floor(width / 0.012), function(i)
        return groundLine({ 0, -gutter * 0.4 }, { 0, gutter * 0.4 }, 0.0022, 0.002):move(-width / 2 + (i - 0.5) * 0.012, 0, 0)
      end)):move(0, height, z):paint(0x6E6C74),
    }
  end
  return group(parts)
end

-- A vending machine standing on y = 0 against a wall at z = 0, facing -z, `height` tall: a white case with a lit
-- window of little bottles on three shelves, a row of buttons under each, a coin panel and a slot at its foot.
--   paint  the case's (ENAMEL, or one of PANELS);  panel  its band's (a blue)
function tokyo.vendingMachine(height, options)
  options = options or {}
  local paint, band = options.paint or ENAMEL, options.panel or PANELS[1]
  local w, d = height * 0.5, height * 0.42
  local front = -d
  local win = { w * 0.78, height * 0.5 }
  local winY = height * 0.6
  local bottles = {}
  local bottleColors = { 0x3E9E5A, 0xF0B43A, 0x2F6FD0, 0xE8E4D8, 0x8E5A3A, 0x5AB8D6 }
  local bottle = symmetric { { 0, 0.5 }, { -0.12, 0.5 }, { -0.12, 0.34 }, { -0.3, 0.18 }, { -0.3, -0.5 }, { 0, -0.5 } }
  for shelf = 1, 3 do
    local y = winY + win[2] / 2 - (shelf - 0.55) * win[2] / 3
    for i = 1, 6 do
      local x = (i - 3.5) * win[1] / 6
      local size = win[2] / 3 * 0.62
      bottles[#bottles + 1] = decal(each(bottle, function(p) return vec(p.x * size * 0.9, p.y * size) end), 0.0016)
        :move(x, y, front):paint(bottleColors[(i + shelf * 2) % #bottleColors + 1])
      bottles[#bottles + 1] = decal(rectangle(size * 0.22, size * 0.16), 0.0022):move(x, y + size * 0.42, front)
        :paint(lighter(bottleColors[(i + shelf * 2) % #bottleColors + 1], 0.4))
    end
    bottles[#bottles + 1] = decal(rectangle(win[1], 0.0025), 0.0018):move(0, y - win[2] / 6 * 0.55, front):paint(0xC8CCD2)
  end
  return group {
    block(w, height, d, 0.004):paint(paint),
    block(w + 0.004, 0.01, d + 0.004, 0.002):paint(0x5A5862),
    decal(rectangle(win[1] + 0.01, win[2] + 0.01, 0.004), 0.0008):move(0, winY, front):paint(band),
    decal(rectangle(win[1], win[2]), 0.0012):move(0, winY, front):paint(glowing(0xF6FAFF, 0xD8ECFF)),
    group(bottles),
    box(0.005, 0.0035, 0.002, 0):row(6, win[1] / 6, 0, 0):row(3, 0, win[2] / 3, 0):move(0, winY - win[2] / 6 * 0.78, front - 0.001)
      :paint(glowing(0x7CF0A0, 0x4CD884)),
    decal(rectangle(w * 0.3, height * 0.13, 0.003), 0.0012):move(w * 0.22, height * 0.26, front):paint(0x3A3A46),
    decal(rectangle(0.004, 0.012), 0.0024):move(w * 0.22, height * 0.28, front):paint(CHROME),
    decal(rectangle(w * 0.6, height * 0.08, 0.004), 0.0012):move(-w * 0.08, height * 0.1, front):paint(0x24222C),
    box(w * 0.62, 0.004, 0.006, 0.001):move(-w * 0.08, height * 0.14, front - 0.002):paint(lighter(paint, 0.2)),
    decal(rectangle(w * 0.9, height * 0.05, 0.004), 0.0012):move(0, height * 0.92, front):paint(band),
  }
end

-- A sagging wire from `from` to `to`, points in the world or in the frame it is placed at, hanging `sag` below
-- the straight line at its middle (a twentieth of its span).
function tokyo.wire(from, to, options)
  options = options or {}
  local span = (vec(to) - from):length()
  return tube(tokyo.saggingPoints(from, to, options.sag or span * 0.05, options.points or 9), options.radius or 0.0008, 3)
    :paint(options.paint or 0x26242C)
end

-- Where the wires of a `utilityPole` of this height meet its arms, in its own frame: three along each arm's top.
function tokyo.wireEnds(height)
  local ends = {}
  for _, y in ipairs { height * 0.94, height * 0.84 } do
    for _, x in ipairs { -height * 0.11, 0.0, height * 0.11 } do ends[#ends + 1] = vec(x, y + 0.006, 0) end
  end
  return ends
end

-- The wires between two `utilityPole`s of this height that stand on the frames `a` and `b`, from each end of
-- an arm to the same end of the other pole's, each sagging a little differently; `skip` lists ends to leave
-- bare, as { 2, 5 } for the middles.
function tokyo.wiresBetween(a, b, height, options)
  options = options or {}
  local bare = {}
  for _, i in ipairs(options.skip or {}) do bare[i] = true end
  local wires = {}
  for i, e in ipairs(tokyo.wireEnds(height)) do
    if not bare[i] then
      local from, to = a:point(e.x, e.y, e.z), b:point(e.x, e.y, e.z)
      wires[#wires + 1] = tokyo.wire(from, to, { sag = (to - from):length() * (0.035 + 0.01 * (i % 3)), paint = options.paint })
    end
  end
  return group(wires)
end

-- A concrete utility pole standing on y = 0, tapering, with two crossarms along x near its top that carry the
-- wires on little insulators, a transformer drum hung toward -z, step bolts, and a striped guard at its foot.
--   transformer  false for none;  paint (a pale concrete)
function tokyo.utilityPole(height, options)
  options = options or {}
  local paint = options.paint or 0xBEBAB2
  local r = height * 0.022
  local parts = {
    cone(r, height, 8, r * 0.65):paint(paint),
    cylinder(r * 1.04, height * 0.12, 8, 0):paint(function(p) return math.floor(p.y / (height * 0.02)) % 2 == 0 and 0xF0C23A or 0x2E2C34 end),
  }
  for _, y in ipairs { height * 0.94, height * 0.84 } do
    parts[#parts + 1] = box(height * 0.26, height * 0.012, height * 0.012, 0.001):move(0, y, 0):paint(STEEL)
    for _, x in ipairs { -height * 0.11, 0.0, height * 0.11 } do
      if x ~= 0 then parts[#parts + 1] = cylinder(height * 0.006, 0.006, 5, 0.001):move(x, y + height * 0.006, 0):paint(0xD8D6CE) end
    end
    parts[#parts + 1] = rod({ -height * 0.1, y, 0 }, { 0, y - height * 0.05, 0 }, 0.0007, 3):mirrored():paint(STEEL)
  end
  if options.transformer ~= false then
    parts[#parts + 1] = group {
      cylinder(height * 0.035, height * 0.09, 8, 0.002):move(0, height * 0.66, -r - height * 0.04):paint(0x9CA4A8),
      box(height * 0.012, height * 0.05, height * 0.03, 0):move(0, height * 0.72, -r - height * 0.012):paint(STEEL),
    }
  end
  local bolts = math.floor(height * 0.5 / 0.02)
  parts[#parts + 1] = group(times(bolts, function(i)
    local y = height * 0.3 + i * 0.02
    local s = i % 2 == 0 and 1 or -1
    return rod({ 0, y, 0 }, { s * (r + 0.006), y, 0 }, 0.0008, 3)
  end)):paint(IRON)
  return group(parts)
end

-- Rails along x, `length` long: two steel rails `gauge` apart (0.05) on sleepers standing on y = 0, or `paved`
-- into a band of setts with their heads flush, as a tram's are in the street.
function tokyo.rails(length, options)
  options = options or {}
  local gauge = options.gauge or 0.05
  local railTop = options.paved and 0.007 or 0.012
  local rail = box(length, 0.004, 0.003, 0):move(0, railTop - 0.002, 0):row(2, 0, 0, gauge):paint(metal(0x9A9EA6))
  if options.paved then
    return group {
      tokyo.lane(length, gauge + 0.04, { gutter = false, paint = darker(PAVING, 0.08), sett = 0.022, height = 0.006 }),
      rail,
      box(length, 0.0025, 0.002, 0):move(0, railTop - 0.001, 0.0035):row(2, 0, 0, gauge - 0.004):paint(0x3A3840),
    }
  end
  local sleepers = math.max(2, math.floor(length / 0.018))
  return group {
    block(length, 0.004, gauge + 0.04, 0.001):paint(0x8E887E),
    block(0.008, 0.005, gauge + 0.024, 0):move(0, 0.004, 0):row(sleepers, length / sleepers, 0, 0):paint(0x5A4A40),
    rail,
  }
end

-- A one-car tram on rails along x, standing on y = 0 (the rails' heads), `length` long with both ends alike: a
-- rounded body of cream over a teal skirt with a pink line, a band of windows, doors, a lit destination board
-- and lamps at each end, a bow collector on its roof, and bogies.
--   livery  { upper, lower, line } (TRAM);  lit  for glowing windows
function tokyo.tram(length, options)
  options = options or {}
  local L = length
  local upper, lower, line = table.unpack(options.livery or TRAM)
  local width, floor, roof = L * 0.3, L * 0.07, L * 0.42
  local body = each({ { -0.5, 0.07 }, { 0.5, 0.07 }, { 0.5, 0.36 }, { 0.47, 0.41 }, { -0.47, 0.41 }, { -0.5, 0.36 } }, function(p) return vec(p[1] * L, p[2] * L) end)
  local skirtTop = L * 0.18
  local parts = {
    prism(body, width, L * 0.02):paint(upper),
    box(L * 0.96, L * 0.022, width * 0.92, L * 0.008):move(0, roof + L * 0.01, 0):paint(lighter(upper, 0.1)),
  }
  local windowPaint = options.lit and glowing(0xFFE7B0, 0xE8B060) or PANE
  local bays = 5
  for s = -1, 1, 2 do
    local side = {}
    for b = 1, bays do
      local x = (b - (bays + 1) / 2) * L * 0.15
      side[#side + 1] = decal(rectangle(L * 0.11, L * 0.1, L * 0.01), 0.001):move(x, L * 0.28, 0):paint(windowPaint)
    end
    side[#side + 1] = decal(rectangle(L * 0.07, L * 0.24, 0.002), 0.0012):move(L * 0.38, L * 0.2, 0):paint(darker(lower, 0.3))
    side[#side + 1] = decal(rectangle(L * 0.06, L * 0.09, 0.002), 0.0018):move(L * 0.38, L * 0.27, 0):paint(windowPaint)
    parts[#parts + 1] = group(side):scale(1, 1, -s):move(0, 0, s * width / 2)
  end
  -- The skirt and its line, painted round all four faces of the body.
  local skirt = skirtTop - L * 0.07
  for s = -1, 1, 2 do
    parts[#parts + 1] = group {
      decal(rectangle(L * 0.97, skirt), 0.0008):move(0, L * 0.07 + skirt / 2, 0):paint(lower),
      decal(rectangle(L * 0.97, L * 0.012), 0.0008):move(0, skirtTop + L * 0.006, 0):paint(line),
    }:scale(1, 1, -s):move(0, 0, s * width / 2)
    parts[#parts + 1] = group {
      decal(rectangle(width * 0.92, skirt), 0.0008):move(0, L * 0.07 + skirt / 2, 0):paint(lower),
      decal(rectangle(width * 0.92, L * 0.012), 0.0008):move(0, skirtTop + L * 0.006, 0):paint(line),
    }:at(at(s * L / 2, 0, 0, s * -90))
  end
  for e = -1, 1, 2 do
    local face = at(e * L / 2, 0, 0, e * -90)
    parts[#parts + 1] = group {
      decal(rectangle(width * 0.76, L * 0.11, L * 0.01), 0.001):move(0, L * 0.28, 0):paint(windowPaint),
      decal(rectangle(width * 0.5, L * 0.03), 0.0014):move(0, L * 0.37, 0):paint(glowing(0xFFF4D0, 0xFFE6A0)),
      disc(L * 0.018, 0.003, 8):move(0, L * 0.14, 0):row(2, width * 0.6, 0, 0):paint(glowing(0xFFF8E0, 0xFFF0C0)),
      box(width * 0.9, L * 0.02, 0.006, 0.001):move(0, L * 0.085, -0.003):paint(darker(lower, 0.35)),
    }:at(face)
  end
  -- A bow collector on a frame over the roof, reaching up toward the overhead wire.
  local top = roof + L * 0.02
  parts[#parts + 1] = group {
    box(L * 0.1, L * 0.015, width * 0.5, 0.001):move(0, top + L * 0.007, 0),
    rod({ -L * 0.04, top + L * 0.015, 0 }, { L * 0.06, top + L * 0.16, 0 }, 0.0012, 3),
    rod({ L * 0.04, top + L * 0.015, 0 }, { L * 0.06, top + L * 0.16, 0 }, 0.0012, 3),
    rod({ L * 0.06, top + L * 0.16, -width * 0.3 }, { L * 0.06, top + L * 0.16, width * 0.3 }, 0.0016, 4),
  }:paint(IRON)
  -- Bogies: a dark frame with two wheels each side.
  local wheel = cylinder(L * 0.04, 0.004, 10, 0):turn(90, 0, 0):move(0, L * 0.04, 0)
  for _, x in ipairs { -L * 0.3, L * 0.3 } do
    parts[#parts + 1] = group {
      box(L * 0.2, L * 0.03, width * 0.82, 0.002):move(x, L * 0.05, 0),
      wheel:move(0, 0, width * 0.4):mirrored():turn(0, 0, 0):move(x, 0, 0):row(2, L * 0.11, 0, 0),
      wheel:move(0, 0, -width * 0.4):move(x, 0, 0):row(2, L * 0.11, 0, 0),
    }:paint(0x34323A)
  end
  return group(parts)
end

-- A small bridge over a river along x, `span` between its abutments, its deck's top `height` up from y = 0 (the
-- banks' level) and `width` across: a shallow arch of concrete with stone-capped parapets, or steel girders of
-- a truss on stone piers, with lamps at its ends.
--   kind  "arch" (the default) or "girder";  height (a fifth of the span);  paint  the arch's or the steel's
function tokyo.bridge(span, width, options)
  options = options or {}
  local kind = options.kind or "arch"
  local height = options.height or span * 0.2
  local deck = 0.012
  local reach = span / 2 + 0.06
  local parts = {
    box(reach * 2, deck, width, 0.002):move(0, height - deck / 2, 0):paint(0x8A8690),
    decal(rectangle(reach * 2, width - 0.02), 0.0008):turn(90, 0, 0):move(0, height, 0):paint(0x5C5A64),
  }
  -- Abutments of stone at both banks.
  parts[#parts + 1] = block(0.06, height, width + 0.02, 0.003):move(span / 2 + 0.03, 0, 0):mirrored():paint(0x9E978C)
  if kind == "girder" then
    local steel = options.paint or 0x5E7E94
    local panels = math.max(3, math.floor(span / 0.06))
    local step = span / panels
    local truss = {}
    local top = height + 0.05
    for s = -1, 1, 2 do
      local z = s * (width / 2 - 0.004)
      truss[#truss + 1] = rod({ -span / 2, height, z }, { span / 2, height, z }, 0.003, 4)
      truss[#truss + 1] = rod({ -span / 2 + step, top, z }, { span / 2 - step, top, z }, 0.003, 4)
      for i = 0, panels - 1 do
        local x0, x1 = -span / 2 + i * step, -span / 2 + (i + 1) * step
        local a = i == 0 and { x0, height, z } or { x0, top, z }
        truss[#truss + 1] = rod(i % 2 == 0 and { x0, height, z } or { x0, top, z }, i % 2 == 0 and { x1, top, z } or { x1, height, z }, 0.002, 4)
        if i > 0 then truss[#truss + 1] = rod({ x0, height, z }, { x0, top, z }, 0.0016, 4) end
        if i == 0 then truss[#truss + 1] = rod(a, { x1, top, z }, 0.002, 4) end
      end
    end
    for i = 1, panels - 2 do
      truss[#truss + 1] = rod({ -span / 2 + (i + 0.5) * step, top, -width / 2 + 0.004 }, { -span / 2 + (i + 0.5) * step, top, width / 2 - 0.004 }, 0.0014, 3)
    end
    parts[#parts + 1] = group(truss):paint(steel)
    parts[#parts + 1] = box(span, 0.01, width - 0.01, 0.001):move(0, height - deck - 0.005, 0):paint(darker(steel, 0.2))
  else
    local paint = options.paint or 0xC4BEB2
    local arch = chain({ vec(-reach, height - deck), vec(-reach, height * 0.1) },
                       times(9, function(i)
                         local x = lerp(-span / 2, span / 2, (i - 1) / 8)
                         return vec(x, height * 0.1 + (height * 0.72) * (1 - (2 * x / span) ^ 2))
                       end), { vec(reach, height * 0.1), vec(reach, height - deck) })
    parts[#parts + 1] = prism(arch, width - 0.004):paint(paint)
    -- Parapets: low walls with a cap along both edges.
    for s = -1, 1, 2 do
      local z = s * (width / 2 - 0.005)
      parts[#parts + 1] = group {
        box(reach * 2, 0.022, 0.008, 0.001):move(0, height + 0.011, z):paint(lighter(paint, 0.08)),
        box(reach * 2 + 0.006, 0.005, 0.013, 0.001):move(0, height + 0.024, z):paint(darker(paint, 0.12)),
        box(0.014, 0.034, 0.014, 0.002):move(0, height + 0.017, z):row(2, reach * 2, 0, 0):paint(darker(paint, 0.18)),
      }
    end
  end
  -- A lamp at each corner.
  for sx = -1, 1, 2 do
    for sz = -1, 1, 2 do
      parts[#parts + 1] = group {
        cylinder(0.0025, 0.07, 5, 0):move(0, height + 0.03, 0):paint(IRON),
        sphere(0.008, 6):move(0, height + 0.105, 0):paint(glowing(0xFFF0C8, 0xFFD890)),
      }:move(sx * reach * 0.98, 0, sz * (width / 2 - 0.005))
    end
  end
  return group(parts)
end

-- A cherry tree in blossom standing on y = 0: a dark, leaning trunk that forks into crooked branches, each ending
-- in clouds of pink blossom, with petals fallen round its foot.
--   paint (BLOSSOM);  petals  false for none
function tokyo.cherryTree(height, options)
  options = options or {}
  local paint = options.paint or BLOSSOM
  local h = height
  local fork = vec(h * 0.04, h * 0.42, 0)
  local limbs = {
    { fork, vec(-h * 0.3, h * 0.68, h * 0.05) }, { fork, vec(h * 0.34, h * 0.62, -h * 0.06) },
    { fork, vec(h * 0.05, h * 0.8, h * 0.1) }, { fork, vec(-h * 0.05, h * 0.7, -h * 0.24) },
  }
  local parts = { tube({ vec(0, 0, 0), vec(h * 0.02, h * 0.22, 0), fork }, function(t) return h * (0.05 - 0.02 * t) end, 6) }
  local crowns = {}
  for i, limb in ipairs(limbs) do
    parts[#parts + 1] = tube({ limb[1], lerp(limb[1], limb[2], 0.5) + vec(0, h * 0.04, 0), limb[2] }, function(t) return h * (0.026 - 0.016 * t) end, 5)
    -- Each branch ends in a spreading cluster of small clouds of blossom.
    for k = 1, 7 do
      local a, d = i * 90 + k * 137.5, h * (0.05 + 0.13 * ((k * 0.618) % 1))
      local spot = limb[2] + vec(d * cos(a), h * (0.035 * math.sin(k * 2.1) + 0.02), d * sin(a))
      crowns[#crowns + 1] = sphere(h * (0.055 + 0.012 * (k % 3)), 6):scale(1.15, 0.75, 1.15):turn(0, a, 0):move(spot)
    end
  end
  for k = 1, 6 do
    local a = k * 60 + 20
    crowns[#crowns + 1] = sphere(h * 0.07, 6):scale(1.2, 0.7, 1.2):move(h * 0.12 * cos(a), h * 0.88 + h * 0.03 * (k % 2), h * 0.12 * sin(a))
  end
  local top = h * 0.95
  local bloom = function(p) return mix(darker(paint, 0.12), lighter(paint, 0.3), clamp((p.y - h * 0.55) / (top - h * 0.55), 0, 1)) end
  crowns = { group(crowns):paint(bloom) }
  local petals = {}
  if options.petals ~= false then
    for i = 1, 14 do
      local a, d = i * 137.5, h * (0.15 + 0.03 * (i % 7))
      petals[#petals + 1] = decal(circle(h * 0.012, 5), 0.0006 + 0.0001 * i):turn(90, 0, 0):move(d * cos(a), 0, d * sin(a))
    end
  end
  return group { group(parts):paint(BARK), group(crowns), group(petals):paint(lighter(paint, 0.2)) }
end

-- A row of potted plants along x, standing on y = 0 against a wall, `length` long: clay and glazed pots and a
-- foam box or two, of leafy plants and the odd flower.
--   count (one for each 0.03);  paints  the pots' in turn
function tokyo.pottedPlants(length, options)
  options = options or {}
  local count = options.count or math.max(1, math.floor(length / 0.03))
  local pots = options.paints or { 0xA8684A, 0x3E5A7A, 0xE8E4DA, 0x7A8A5A }
  local parts = {}
  for i = 1, count do
    local x = (i - (count + 1) / 2) * length / count
    local size = length / count * 0.42 * (0.8 + 0.25 * (i % 3))
    local pot
    if i % 4 == 3 then
      pot = block(size * 2.2, size * 0.9, size * 1.4, 0.002):paint(0xF2F2EE)
    else
      pot = lathe({ { size * 0.7, 0 }, { size, size * 1.3 }, { size * 1.08, size * 1.32 }, { size * 1.08, size * 1.45 } }, 8, { crease = 60 }):paint(pots[i % #pots + 1])
    end
    local top = i % 4 == 3 and size * 0.9 or size * 1.4
    local leaves = i % 3 == 0 and plant(size * 3, LEAF, 6) or bush(size * 1.2, darker(LEAF, 0.05 * (i % 3))):move(0, size * 0.6, 0)
    parts[#parts + 1] = group {
      pot, leaves:move(0, top, 0),
      i % 5 == 1 and sphere(size * 0.35, 5):move(size * 0.4, top + size * 1.4, -size * 0.3):paint(0xF6E27A) or nil,
    }:move(x, 0, 0)
  end
  return group(parts)
end

-- A town bicycle standing on y = 0 along x, its front toward +x, `length` long: two thin wheels, a step-through
-- frame, a saddle, raised handlebars and a wire basket in front.
--   paint  the frame's (a soft green)
function tokyo.bicycle(length, options)
  options = options or {}
  local L, paint = length, options.paint or 0x6FA898
  local r = L * 0.21
  local rear, front = vec(-L * 0.3, r, 0), vec(L * 0.3, r, 0)
  local wheel = torus(r, 0.0012, 14, 3):turn(90, 0, 0)
  local crank = vec(-L * 0.02, r * 0.95, 0)
  local seat = vec(-L * 0.14, r * 2.2, 0)
  local head = vec(L * 0.22, r * 2.15, 0)
  local frame = group {
    rod(rear, crank, 0.0013, 4), rod(crank, seat, 0.0014, 4), rod(seat - vec(0, r * 0.3, 0), rear, 0.0012, 4),
    tube({ crank, vec(L * 0.1, r * 1.1, 0), head - vec(0, r * 0.3, 0) }, 0.0016, 4),
    rod(front, head, 0.0013, 4),
    rod(head, head + vec(-L * 0.05, r * 0.3, 0), 0.0012, 4),
    rod(head + vec(-L * 0.06, r * 0.3, -L * 0.1), head + vec(-L * 0.06, r * 0.3, L * 0.1), 0.0012, 4),
  }:paint(paint)
  local basket = group {
    border(rectangle(L * 0.16, L * 0.11), 0.0015, r * 0.6):turn(-90, 0, 0):move(0, r * 0.6, 0),
  }:paint(CHROME):move(head.x + L * 0.07, head.y - r * 0.55, 0)
  return group {
    wheel:move(rear):paint(0x2C2A30), wheel:move(front):paint(0x2C2A30),
    frame, basket,
    box(L * 0.09, 0.004, L * 0.05, 0.0015):move(seat + vec(0, 0.002, 0)):paint(0x3A2E2A),
    box(L * 0.16, 0.002, L * 0.04, 0):move(rear + vec(0, r * 1.05, 0)):paint(CHROME),
  }
end

-- A traffic cone standing on y = 0, orange with two white bands, on a square dark foot.
function tokyo.trafficCone(height)
  local h = height
  local bands = function(p)
    local share = p.y / h
    if (share > 0.45 and share < 0.55) or (share > 0.7 and share < 0.78) then return 0xF4F2EC end
    return PERSIMMON
  end
  return group {
    block(h * 0.62, h * 0.06, h * 0.62, 0.001):paint(0x2E2C34),
    lathe(each({ 0.06, 0.44, 0.46, 0.54, 0.56, 0.69, 0.71, 0.77, 0.79, 1 }, function(share)
      return { h * lerp(0.22, 0.04, (share - 0.06) / 0.94), h * share }
    end), 8, { crease = 60 }),
  }:paint(bands)
end
