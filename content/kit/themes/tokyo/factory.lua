-- Tokyo: a factory shed under a saw-tooth roof, with its chimney and pipes, and the timber stacked in its yard.
local tokyo = require "kit.themes.tokyo"
local WEATHERED, CONCRETE, STEEL = tokyo.WEATHERED, tokyo.CONCRETE, tokyo.STEEL

-- A factory shed that stands on y = 0: walls of ribbed steel over a concrete footing, a big sliding door in its
-- south side, and a saw-tooth roof of `teeth` bays, each with a glazed face toward +z.
--   at, size = { width, height, depth }, the height to the eaves;  teeth (one for each 0.12 of depth)
--   paint  the walls' (a pale blue-grey);  roof  its paint (a darker grey);  door  its width, or false;  lit
function tokyo.factoryShed(options)
  local width, height, depth = table.unpack(options.size)
  local teeth = options.teeth or math.max(2, math.floor(depth / 0.12 + 0.5))
  local paint, roofPaint = options.paint or 0xA9B6BE, options.roof or 0x6A7078
  local hollows = group(options.hollows or {})
  local walls = block(width, height, depth, 0.002):paint(function(p)
    if p.y < 0.03 then return CONCRETE end
    return mix(paint, darker(paint, 0.12), 0.5 + 0.5 * math.sin((p.x + p.z) * 420))
  end):at(options.at):cut(hollows)
  local roofParts, trim = {}, {}
  local step = depth / teeth
  local rise = step * 0.62
  for t = 1, teeth do
    local z0 = -depth / 2 + (t - 1) * step
    -- Each tooth rises from its south edge to a ridge over its north edge, where it falls sheer behind glass.
    local tooth = loft {
      { { -width / 2, 0, z0 }, { -width / 2, rise, z0 + step }, { -width / 2, 0, z0 + step } },
      { { width / 2, 0, z0 }, { width / 2, rise, z0 + step }, { width / 2, 0, z0 + step } },
    }
    roofParts[#roofParts + 1] = tooth:paint(function(p, n) return n.y > 0.3 and roofPaint or lighter(paint, 0.1) end)
    local glassPaint = options.lit and glowing(0xF4E2B0, 0xD8A860) or gloss(0x5A7A92)
    roofParts[#roofParts + 1] = decal(rectangle(width - 0.02, rise * 0.7), 0.0012):turn(0, 180, 0):move(0, rise * 0.45, z0 + step):paint(glassPaint)
    roofParts[#roofParts + 1] = decal(rectangle(0.003, rise * 0.7), 0.002):turn(0, 180, 0):row(math.floor(width / 0.05), 0.05, 0, 0)
      :move(0, rise * 0.45, z0 + step):paint(darker(STEEL, 0.2))
  end
  roofParts[#roofParts + 1] = box(width + 0.006, 0.008, depth + 0.006, 0.002):move(0, 0.002, 0):paint(darker(roofPaint, 0.1))
  trim[#trim + 1] = group(roofParts):at(options.at:move(0, height, 0))
  -- Ribs down every wall above the footing, and a band of windows high along its long sides.
  for i = 1, 4 do
    local across = i % 2 == 1 and width or depth
    local face = options.at:turn(0, 90 * (i - 1), 0):move(0, 0, -(i % 2 == 1 and depth or width) / 2)
    local ribs = math.floor(across / 0.012)
    trim[#trim + 1] = decal(rectangle(0.0035, height - 0.034), 0.0012):row(ribs, across / ribs, 0, 0):move(0, 0.03 + (height - 0.034) / 2, 0)
      :paint(darker(paint, 0.14)):at(face)
    trim[#trim + 1] = box(across + 0.004, 0.005, 0.005, 0.001):move(0, 0.03, -0.0015):paint(darker(CONCRETE, 0.15)):at(face)
    if i % 2 == 0 then
      local panes = math.max(2, math.floor(across / 0.05))
      trim[#trim + 1] = tokyo.window(across / panes * 0.7, height * 0.14, { kind = "glass", lit = options.lit }):row(panes, across / panes, 0, 0)
        :move(0, height * 0.8, -0.001):at(face)
    end
  end
  local front = options.at:move(0, 0, -depth / 2)
  if options.door ~= false then
    local w, h = options.door or math.min(width * 0.4, 0.2), math.min(height * 0.75, 0.2)
    trim[#trim + 1] = group {
      decal(rectangle(w, h), 0.0015):move(0, h / 2, 0):paint(0x3A3A44),
      decal(rectangle(w * 0.55, h), 0.003):move(w * 0.22, h / 2, 0):paint(lighter(paint, 0.1)),
      decal(rectangle(0.002, h), 0.0036):row(math.floor(w * 0.55 / 0.012), 0.012, 0, 0):move(w * 0.22, h / 2, 0):paint(darker(paint, 0.2)),
      box(w + 0.02, 0.006, 0.012, 0):move(0, h + 0.006, -0.006):paint(STEEL),
    }:at(front)
  end
  for _, x in ipairs { -width * 0.36, width * 0.36 } do
    trim[#trim + 1] = tokyo.window(0.05, 0.03, { kind = "glass", lit = options.lit }):at(front:move(x, height * 0.7, -0.001))
  end
  return walls + group(trim):cut(hollows)
end

-- A factory chimney that stands on y = 0: a tapering concrete stack `height` tall, with dark bands and a rim at
-- its top, and a ladder up its side toward -z.
function tokyo.chimney(height, radius, options)
  options = options or {}
  radius = radius or height * 0.06
  local paint = options.paint or CONCRETE
  local bands = options.bands or 0x4A4E5A
  local stack = lathe({ { radius, 0 }, { radius * 0.7, height }, { radius * 0.62, height }, { radius * 0.62, height * 0.97 } }, 10)
  local rungs = math.floor(height / 0.02)
  return group {
    stack:paint(function(p) return (p.y > height * 0.88 or (p.y > height * 0.7 and p.y < height * 0.76)) and bands or paint end),
    cylinder(radius * 1.25, 0.02, 10, 0.003):paint(darker(paint, 0.2)),
    group {
      rod({ -0.004, 0.02, -radius - 0.004 }, { -0.004, height, -radius * 0.7 - 0.004 }, 0.0009, 3),
      rod({ 0.004, 0.02, -radius - 0.004 }, { 0.004, height, -radius * 0.7 - 0.004 }, 0.0009, 3),
      group(times(rungs, function(i)
        local t = i / (rungs + 1)
        local z = -lerp(radius, radius * 0.7, t) - 0.004
        return rod({ -0.004, lerp(0.02, height, t), z }, { 0.004, lerp(0.02, height, t), z }, 0.0007, 3)
      end)),
    }:paint(darker(STEEL, 0.2)),
  }
end

-- A pipe through the points of `path`, with a flange at each bend and end, on little stands where it runs low.
--   paint (STEEL);  flanges  false for none
function tokyo.pipe(path, radius, options)
  options = options or {}
  local paint = options.paint or STEEL
  local parts = { tube(path, radius, 8):paint(paint) }
  if options.flanges ~= false then
    for i, p in ipairs(path) do
      local a, b = vec(path[math.max(i - 1, 1)]), vec(path[math.min(i + 1, #path)])
      local way = (b - a):unit()
      local c = vec(p)
      parts[#parts + 1] = tube({ c - way * 0.002, c + way * 0.002 }, radius * 1.4, 8):paint(darker(paint, 0.2))
    end
  end
  return group(parts)
end

-- A stack of weathered timber boards, for a yard or a lane's corner, standing on y = 0 along x.
function tokyo.boards(length, height, paint)
  local count = math.max(2, math.floor(height / 0.008))
  return group(times(count, function(i)
    return box(length * chance(0.85, 1), 0.007, chance(0.03, 0.04), 0.001):move(chance(-0.01, 0.01), (i - 0.5) * 0.008, chance(-0.004, 0.004))
      :paint(mix(paint or WEATHERED, darker(paint or WEATHERED, 0.25), chance(0, 1)))
  end))
end
