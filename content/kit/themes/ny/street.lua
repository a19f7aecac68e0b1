-- New York: the street and what stands in it: sidewalks and kerbs, asphalt with its lines, yellow cabs, hydrants,
-- lamps, traffic lights, mailboxes, newspaper boxes, litter baskets, a subway entrance and trees in grates.
local ny = require "kit.themes.ny"
local CAST_IRON, IRON_GREEN, ASPHALT, CONCRETE, KERB, CAB, PANE =
  ny.CAST_IRON, ny.IRON_GREEN, ny.ASPHALT, ny.CONCRETE, ny.KERB, ny.CAB, ny.PANE
local CHROME = metal(0xD6D9DE)

-- A sidewalk of concrete flags, `width` along x and `depth` along z, standing on y = 0 with its top at `height`
-- (0.012), and a granite kerb along its front edge, toward -z.
--   kerb  false for none, as where it meets a wall
function ny.sidewalk(width, depth, options)
  options = options or {}
  local height = options.height or 0.012
  local flag = 0.07
  local parts = {
    block(width, height, depth, 0.0015):paint(function(p) return mix(CONCRETE, lighter(CONCRETE, 0.12), 0.5 + 0.5 * math.sin(p.x * 31 + p.z * 17)) end),
  }
  -- The joints stop short of the kerb, whose top stands a little higher.
  local kerb = options.kerb ~= false and 0.012 or 0
  local joints = {}
  for i = 1, math.floor(width / flag) do
    local x = -width / 2 + i * flag
    if x < width / 2 - 0.01 then joints[#joints + 1] = groundLine({ x, -depth / 2 + kerb }, { x, depth / 2 }, 0.0018) end
  end
  for k = 1, math.floor(depth / flag) do
    local z = -depth / 2 + k * flag
    if z < depth / 2 - 0.01 and z > -depth / 2 + kerb + 0.01 then joints[#joints + 1] = groundLine({ -width / 2, z }, { width / 2, z }, 0.0018) end
  end
  parts[#parts + 1] = group(joints):move(0, height, 0):paint(darker(CONCRETE, 0.22))
  if options.kerb ~= false then
    parts[#parts + 1] = block(width + 0.002, height + 0.003, kerb + 0.002, 0.002):move(0, 0, -depth / 2 + kerb / 2 - 0.001):paint(KERB)
  end
  return group(parts)
end

-- Asphalt, `width` along x and `depth` along z, its top a little above y = 0, with lines along x: a double yellow
-- in the middle and dashed white lanes; and a striped crossing across it at `crossing` along x, if asked.
--   lanes  a side (1);  crossing  its x
function ny.road(width, depth, options)
  options = options or {}
  local lanes = options.lanes or 1
  local parts = {
    block(width, 0.003, depth, 0):paint(function(p) return mix(ASPHALT, lighter(ASPHALT, 0.06), 0.5 + 0.5 * math.sin(p.x * 13 + p.z * 29)) end),
  }
  local lines = {}
  local dash = 0.05
  for s = -1, 1, 2 do
    lines[#lines + 1] = groundLine({ -width / 2, s * 0.004 }, { width / 2, s * 0.004 }, 0.003):paint(0xE8C23E)
    for lane = 1, lanes - 1 do
      local z = s * depth / 2 * lane / lanes
      for i = 0, math.floor(width / (dash * 2)) - 1 do
        local x = -width / 2 + dash * (2 * i + 0.5)
        lines[#lines + 1] = groundLine({ x, z }, { x + dash, z }, 0.003):paint(0xF2EEE4)
      end
    end
  end
  if options.crossing then
    local stripes = math.max(3, math.floor(depth / 0.03))
    for i = 1, stripes do
      local z = -depth / 2 + (i - 0.5) * depth / stripes
      lines[#lines + 1] = groundLine({ options.crossing - 0.04, z }, { options.crossing + 0.04, z }, depth / stripes * 0.55, 0.0016):paint(0xF2EEE4)
    end
  end
  parts[#parts + 1] = group(lines):move(0, 0.003, 0)
  return group(parts)
end

-- A yellow cab standing on y = 0, `length` long along x with its nose toward +x: a rounded body, a cabin with dark
-- windows, a band of checks along its sides, a lamp on the roof, chrome bumpers and four wheels.
--   paint (CAB)
function ny.cab(length, options)
  options = options or {}
  local L, paint = length, options.paint or CAB
  local width = L * 0.44
  local wheel = L * 0.11
  local body = { { -0.5, 0.1 }, { 0.5, 0.1 }, { 0.5, 0.24 }, { 0.47, 0.29 }, { 0.22, 0.31 }, { -0.28, 0.31 }, { -0.48, 0.29 }, { -0.5, 0.25 } }
  local cabin = { { 0.2, 0.3 }, { -0.3, 0.3 }, { -0.2, 0.48 }, { 0.08, 0.48 } }
  local function scaled(points) return each(points, function(p) return vec(p[1] * L, p[2] * L) end) end
  local parts = {
    prism(scaled(body), width, L * 0.03):paint(paint),
    prism(scaled(cabin), width * 0.86, L * 0.02):paint(lighter(paint, 0.08)),
  }
  -- Windows each side, a windscreen and a rear window.
  local side = group {
    decal(scaled { { 0.17, 0.32 }, { -0.04, 0.32 }, { -0.04, 0.45 }, { 0.07, 0.45 } }, 0.001),
    decal(scaled { { -0.07, 0.32 }, { -0.27, 0.32 }, { -0.19, 0.45 }, { -0.07, 0.45 } }, 0.001),
  }:paint(PANE)
  local checks = group(times(math.floor(L / 0.012), function(i)
    return decal(rectangle(0.006, 0.006), 0.002):move(-L * 0.45 + (i - 0.5) * 0.012, L * 0.2 + (i % 2) * 0.006, 0)
  end)):paint(0x25252C)
  local band = decal(rectangle(L * 0.92, 0.013), 0.0008):move(0, L * 0.2 + 0.003, 0):paint(0xF5F1E6)
  for s = -1, 1, 2 do
    parts[#parts + 1] = side:scale(1, 1, -s):move(0, 0, s * width * 0.43)
    parts[#parts + 1] = group { checks, band }:scale(1, 1, -s):move(0, 0, s * width * 0.5)
  end
  parts[#parts + 1] = decal(rectangle(width * 0.74, L * 0.18), 0.001):at(at(L * 0.14, L * 0.39, 0, -90):turn(34, 0, 0)):paint(PANE)
  parts[#parts + 1] = decal(rectangle(width * 0.74, L * 0.17), 0.001):at(at(-L * 0.25, L * 0.39, 0, 90):turn(29, 0, 0)):paint(PANE)
  -- The roof lamp, lights and bumpers.
  parts[#parts + 1] = box(L * 0.12, L * 0.045, width * 0.34, 0.002):move(-L * 0.06, L * 0.5, 0):paint(glowing(0xFFF4D6, 0xFFE9A8))
  parts[#parts + 1] = box(L * 0.05, L * 0.045, width * 1.04, 0.003):move(0, L * 0.14, 0):row(2, L * 1.0, 0, 0):paint(CHROME)
  parts[#parts + 1] = disc(L * 0.03, 0.003, 8):turn(0, -90, 0):move(L * 0.5 + 0.001, L * 0.24, 0):row(2, 0, 0, width * 0.64)
    :paint(glowing(0xFFF8E0, 0xFFF0C0))
  parts[#parts + 1] = disc(L * 0.022, 0.003, 6):turn(0, 90, 0):move(-L * 0.5 - 0.001, L * 0.24, 0):row(2, 0, 0, width * 0.68)
    :paint(0xC02A4A)
  local tyre = cylinder(wheel, width * 0.2, 10, wheel * 0.25):move(0, -width * 0.1, 0):turn(90, 0, 0):paint(0x2A2A30)
  local hub = cylinder(wheel * 0.5, width * 0.21, 8, 0):move(0, -width * 0.105, 0):turn(90, 0, 0):paint(CHROME)
  parts[#parts + 1] = (tyre + hub):move(0, wheel, 0):row(2, L * 0.62, 0, 0):row(2, 0, 0, width * 0.84)
  return group(parts)
end

-- A fire hydrant standing on y = 0: a squat barrel on a flange, a domed bonnet with its nut, and a capped nozzle
-- each side and in front, toward -z.
--   paint  the body's (a silver grey);  caps  their paint (IRON_GREEN)
function ny.hydrant(height, options)
  options = options or {}
  local h, paint, caps = height, options.paint or 0xC5C9CE, options.caps or IRON_GREEN
  local body = lathe({ { h * 0.26, 0 }, { h * 0.26, h * 0.06 }, { h * 0.19, h * 0.08 }, { h * 0.18, h * 0.66 }, { h * 0.24, h * 0.68 },
                       { h * 0.24, h * 0.72 }, { h * 0.18, h * 0.74 }, { h * 0.12, h * 0.86 }, { 0, h * 0.88 } }, 10)
  local nozzle = cylinder(h * 0.07, h * 0.12, 8, h * 0.01):turn(0, 0, -90):move(h * 0.15, h * 0.48, 0)
  local cap = cylinder(h * 0.085, h * 0.04, 6, 0):turn(0, 0, -90):move(h * 0.27, h * 0.48, 0)
  return group {
    body:paint(paint), group { nozzle:mirrored(), nozzle:turn(0, 90, 0):move(0, -h * 0.08, 0) }:paint(paint),
    group { cap:mirrored(), cap:turn(0, 90, 0):move(0, -h * 0.08, 0), cylinder(h * 0.06, h * 0.1, 5, 0):move(0, h * 0.86, 0) }:paint(caps),
  }
end

-- A cast-iron street lamp standing on y = 0: a fluted post on a stepped foot, bent over at the top like a shepherd's
-- crook toward -z, with a lantern hanging from its end.
--   paint (IRON_GREEN);  light  the lantern's glow
function ny.streetLamp(height, options)
  options = options or {}
  local paint = options.paint or IRON_GREEN
  local r = height * 0.018
  local reach = height * 0.16
  local crook = times(9, function(i)
    local a = 180 * (i - 1) / 8
    return { 0, height * 0.9 + reach / 2 * sin(a), -reach / 2 + reach / 2 * cos(a) }
  end)
  return group {
    tiers({ { 0, r * 5 }, { height * 0.05, r * 4.4 }, { height * 0.06, r * 3 }, { height * 0.16, r * 2.2 }, { height * 0.17, r * 1.5 } }, r * 0.6),
    cylinder(r, height * 0.74, 8, 0):move(0, height * 0.16, 0),
    tube(crook, r * 0.8, 6),
    rod({ 0, height * 0.9, -reach }, { 0, height * 0.86, -reach }, r * 0.5, 4),
    cone(r * 3.2, height * 0.04, 8):move(0, height * 0.84, -reach),
    sphere(r * 1.2, 6):move(0, height * 0.95, 0),
  }:paint(paint) + cylinder(r * 2.3, height * 0.06, 8, r * 0.5):move(0, height * 0.78, -reach):paint(options.light or glowing(0xFFF0C4, 0xFFD990))
end

-- The lamps of a traffic light, from the top: stop, wait and go. Lit, each shows its colour; else a dull glass.
ny.SIGNAL_COLORS = { 0xD61E4C, 0xFFAE1C, 0x2FD88A }

-- The head of a traffic light, facing -z and standing on y = 0: a yellow box of three lamps under visors, each
-- `size` across; the middles of stop, wait and go are at y = 2.8, 1.7 and 0.6 times `size`, on its face at
-- z = -size / 2.
--   lit  "stop", "wait", "go" or none
function ny.signalHead(size, options)
  options = options or {}
  local height = size * 3.4
  local lit = ({ stop = 1, wait = 2, go = 3 })[options.lit]
  local parts = { block(size * 1.3, height, size * 1.0, size * 0.12):paint(options.paint or 0xD9A82A) }
  for i, color in ipairs(ny.SIGNAL_COLORS) do
    local y = height - size * (0.6 + 1.1 * (i - 1))
    local paint = i == lit and glowing(lighter(color, 0.3), color) or mix(color, 0x2A2A30, 0.7)
    parts[#parts + 1] = disc(size * 0.38, 0.003, 10):move(0, y, -size * 0.5):paint(paint)
    parts[#parts + 1] = extrude(sector(size * 0.4, size * 0.47, 0, 180, 5), size * 0.35):move(0, y, -size * 0.5):paint(0x2A2A30)
  end
  return group(parts)
end

-- A traffic light standing on y = 0: a post with a head on each of two faces, -z and +z.
--   lit  as for `signalHead`, on the -z face; the other shows the opposite
function ny.trafficLight(height, options)
  options = options or {}
  local size = height * 0.075
  local back = ({ stop = "go", go = "stop", wait = "wait" })[options.lit or "go"]
  local headY = height - size * 3.4
  return group {
    cylinder(height * 0.022, headY, 8, 0.001):paint(options.post or CAST_IRON),
    cylinder(height * 0.05, height * 0.05, 8, 0.002):paint(options.post or CAST_IRON),
    ny.signalHead(size, { lit = options.lit or "go" }):move(0, headY, -size * 0.5),
    ny.signalHead(size, { lit = back }):move(0, headY, -size * 0.5):turn(0, 180, 0),
  }
end

-- A blue mailbox standing on y = 0, facing -z: a box with a round top on four short legs, a pull-down slot and a
-- white badge.
function ny.mailbox(height)
  local w, d = height * 0.52, height * 0.48
  local body = height * 0.62
  local top = cylinder(d / 2, w, 12, 0.002):turn(0, 0, 90):move(w / 2, height * 0.16 + body, 0):clip(box(w * 2, d, d * 2, 0):move(0, height * 0.16 + body + d / 2, 0))
  local paint = 0x2C5AA6
  return group {
    block(w, body, d, 0.003):move(0, height * 0.16, 0):paint(paint), top:paint(paint),
    block(0.006, height * 0.17, 0.006, 0):move(w * 0.4, 0, d * 0.4):mirrored():row(2, 0, 0, -d * 0.8):paint(0x1E2A44),
    box(w * 0.7, height * 0.06, 0.006, 0.001):move(0, height * 0.62, -d / 2 - 0.002):paint(darker(paint, 0.25)),
    decal(circle(w * 0.12, 8), 0.0012):move(0, height * 0.42, -d / 2):paint(0xF4F1EA),
    decal(rectangle(w * 0.6, height * 0.04), 0.0012):move(0, height * 0.3, -d / 2):paint(0xF4F1EA),
  }
end

-- A coin-box for newspapers standing on y = 0, facing -z: a painted box on a post with a window on the front.
--   paint  its colour
function ny.newsBox(height, paint)
  paint = paint or 0x3A8E5A
  local w, d = height * 0.5, height * 0.42
  local foot = height * 0.3
  return group {
    block(w * 0.3, foot, d * 0.3, 0):paint(CAST_IRON), block(w * 0.8, 0.004, d * 0.8, 0):paint(CAST_IRON),
    block(w, height - foot, d, 0.003):move(0, foot, 0):paint(paint),
    decal(rectangle(w * 0.74, (height - foot) * 0.42), 0.0012):move(0, foot + (height - foot) * 0.4, -d / 2):paint(PANE),
    decal(rectangle(w * 0.5, (height - foot) * 0.2), 0.0016):move(0, foot + (height - foot) * 0.4, -d / 2):paint(0xF0EADC),
    box(w * 0.26, (height - foot) * 0.16, 0.008, 0.001):move(0, foot + (height - foot) * 0.82, -d / 2 - 0.003):paint(CHROME),
  }
end

-- A litter basket standing on y = 0: a wire basket, green, with bands and a dark inside.
function ny.trashCan(height, paint)
  paint = paint or IRON_GREEN
  local r = height * 0.34
  local wires = rod({ 0, 0, 0 }, { 0, height, 0 }, height * 0.012, 3):at(around(r * 1.01, 0)):radial(14)
  return group {
    cone(r * 0.92, height, 12, r):paint(lighter(paint, 0.1)),
    wires:paint(darker(paint, 0.2)),
    torus(r * 1.01, height * 0.03, 12, 3):row(3, 0, height * 0.45, 0):move(0, height * 0.5, 0):paint(darker(paint, 0.3)),
    decal(circle(r * 0.9, 12), 0.0):turn(90, 0, 0):move(0, height - 0.004, 0):paint(0x2A2224),
  }
end

-- The iron railings round a stairway down to the subway, standing on y = 0: `width` along x and `depth` along z,
-- open toward -z, with a lamp of green glass on each of the two posts there and the first steps going down.
function ny.subwayEntrance(width, depth, options)
  options = options or {}
  local paint = options.paint or IRON_GREEN
  local rail = 0.045
  local w, d = width / 2, depth / 2
  local path = { { -w, rail, -d }, { -w, rail, d }, { w, rail, d }, { w, rail, -d } }
  local posts = {}
  for _, p in ipairs { { -w, -d }, { -w, 0 }, { -w, d }, { 0, d }, { w, d }, { w, 0 }, { w, -d } } do
    posts[#posts + 1] = rod({ p[1], 0, p[2] }, { p[1], rail, p[2] }, 0.0024, 4)
  end
  local bars = {}
  for i = 1, math.floor(depth / 0.012) do
    local z = -d + i * 0.012
    bars[#bars + 1] = rod({ -w, 0, z }, { -w, rail, z }, 0.0008, 3) + rod({ w, 0, z }, { w, rail, z }, 0.0008, 3)
  end
  for i = 1, math.floor(width / 0.012) do
    local x = -w + i * 0.012
    bars[#bars + 1] = rod({ x, 0, d }, { x, rail, d }, 0.0008, 3)
  end
  local steps = {}
  for i = 1, 5 do
    local z = -d + (i - 0.3) * depth / 6
    steps[#steps + 1] = decal(rectangle(width - 0.012, depth / 6), 0.0004 + 0.0002 * i):turn(90, 0, 0):move(0, 0, z)
      :paint(mix(0x9A958E, 0x1E1A1E, i / 5))
  end
  local lampPost = group {
    cylinder(0.004, rail + 0.03, 6, 0):paint(paint), sphere(0.011, 8):move(0, rail + 0.038, 0):paint(glowing(0x7DE0A0, 0x3FBF6A)),
    cylinder(0.006, 0.006, 6, 0):move(0, rail + 0.026, 0):paint(paint),
  }
  return group {
    tube(path, 0.0022, 4):paint(paint), group(posts):paint(paint), group(bars):paint(paint),
    decal(rectangle(width - 0.006, depth - 0.006), 0.0003):turn(90, 0, 0):paint(0x1E1A1E), group(steps),
    lampPost:move(-w, 0, -d), lampPost:move(w, 0, -d),
  }
end

-- A street tree standing on y = 0 in an iron grate let into the sidewalk: a slim trunk and a light, lumpy crown.
--   paint  the leaves' colour
function ny.streetTree(height, paint)
  paint = paint or 0x6FA84C
  local crown = each({ { 0, 0.72, 0.22 }, { 0.15, 0.62, 0.16 }, { -0.14, 0.66, 0.17 }, { 0.03, 0.86, 0.15 }, { -0.04, 0.6, 0.14 } }, function(ball, i)
    return sphere(height * ball[3], 7):move(height * ball[1], height * ball[2], height * ball[1] * 0.6 - height * (i == 5 and 0.1 or 0))
      :paint(lighter(paint, 0.05 * i))
  end)
  local grate = border(rectangle(height * 0.24, height * 0.24), 0.006, 0.002):turn(90, 0, 0):paint(CAST_IRON)
  return group {
    grate, decal(rectangle(height * 0.24, height * 0.24), 0.0008):turn(90, 0, 0):paint(0x5A4A3E),
    decal(rectangle(height * 0.24, 0.002), 0.0012):row(4, 0, height * 0.05, 0):turn(90, 0, 0):paint(CAST_IRON),
    cone(height * 0.03, height * 0.62, 6, height * 0.018):paint(0x6E5E52),
    group(crown),
  }
end
