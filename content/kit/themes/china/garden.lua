-- China: what stands about the halls: paper lanterns, pines, bamboo, lotus and an arched bridge. They stand on
-- y = 0 with their fronts toward -z.
local china = require "kit.themes.china"
local GILT, LACQUERED = china.GILT, china.LACQUERED

-- A paper lantern that glows, with gold caps and a tassel, hanging from y = 0 down.
local LANTERN = glowing(0xC8283A, 0xFF7A4A)
function china.lantern(size)
  local r, h = size * 0.5, size * 0.8
  return group {
    lathe({ { 0, -h }, { r * 0.55, -h * 0.98 }, { r, -h * 0.55 }, { r * 0.55, -h * 0.08 }, { 0, -h * 0.06 } }, 10, { crease = 70 }):paint(LANTERN),
    cylinder(r * 0.42, h * 0.1, 8, 0):move(0, -h * 0.12, 0):paint(GILT),
    cylinder(r * 0.42, h * 0.1, 8, 0):move(0, -h * 1.04, 0):paint(GILT),
    cone(r * 0.14, h * 0.35, 5, r * 0.05):turn(180, 0, 0):move(0, -h * 1.04, 0):paint(china.GOLD),
    rod({ 0, 0, 0 }, { 0, -h * 0.08, 0 }, 0.0012, 4):paint(china.TIMBER),
  }
end

-- A lantern on a red post, standing on y = 0.
function china.lanternPost(height, size)
  return group {
    cylinder(0.006, height, 6, 0):paint(LACQUERED),
    box(size * 0.7, 0.005, 0.006, 0.001):move(size * 0.3, height, 0):paint(LACQUERED),
    china.lantern(size):move(size * 0.55, height, 0),
  }
end

-- A pine with layered, flat-topped crowns that lean off its crooked trunk.
function china.pine(height, paint)
  paint = paint or china.PINE
  local trunk = tube({ { 0, 0, 0 }, { height * 0.06, height * 0.35, 0 }, { -height * 0.04, height * 0.65, 0.01 }, { height * 0.05, height * 0.9, 0 } },
                     function(t) return height * (0.05 - 0.03 * t) end, 6):paint(0x5A3A2C)
  local crowns = {}
  for i, step in ipairs { { 0.45, 0.32, 0.2 }, { 0.7, 0.28, -0.16 }, { 0.92, 0.22, 0.06 } } do
    local y, r, x = height * step[1], height * step[2], height * step[3]
    crowns[#crowns + 1] = sphere(r, 8):scale(1, 0.36, 0.8):move(x, y, 0):paint(i % 2 == 0 and lighter(paint, 0.1) or paint)
  end
  return trunk + group(crowns)
end

-- A clump of bamboo canes with their joints and a few leaves.
function china.bamboo(height, canes)
  canes = canes or 5
  return group(times(canes, function(i)
    local tall = height * chance(0.7, 1)
    local lean = chance(-6, 6)
    local cane = cylinder(0.0035, tall, 5, 0):paint(china.BAMBOO)
    local joints = cylinder(0.0042, 0.003, 5, 0):row(math.floor(tall / 0.04), 0, 0.04, 0):move(0, tall / 2, 0):paint(darker(china.BAMBOO, 0.25))
    local leaves = frond(0.05, 0.012, 0.3, 0.6):turn(0, 90, 0):row(2, 0, 0.03, 0):move(0, tall * 0.8, 0):paint(lighter(china.BAMBOO, 0.1))
    return (cane + joints + leaves):turn(lean, 0, lean / 2):move(chance(-0.02, 0.02), 0, chance(-0.02, 0.02)):turn(0, 72 * i, 0)
  end))
end

-- Lotus pads floating on the water at y = 0, and now and then a pink flower.
function china.lotus(radius, flowers)
  local parts = {}
  local pad = decal(chain({ vec(0, 0) }, arc(1, 20, 340, 6)), 0):turn(90, 0, 0):paint(china.LOTUS)
  for i = 1, math.max(3, math.floor(radius * 40)) do
    local size = chance(0.016, 0.028)
    parts[#parts + 1] = pad:scale(size, 1, size):turn(0, chance(0, 360), 0):move(chance(-radius, radius), 0.001, chance(-radius, radius))
  end
  for i = 1, flowers or 1 do
    local petals = group(times(5, function(k) return cone(0.004, 0.01, 3):turn(-25, 0, 0):move(0, 0, -0.003):turn(0, 72 * k, 0) end))
    parts[#parts + 1] = petals:paint(china.BLOSSOM):move(chance(-radius, radius) * 0.6, 0.002, chance(-radius, radius) * 0.6)
  end
  return group(parts)
end

-- A bridge that arches along x over water, `length` long, its deck `width` wide and `rise` high in the middle, with
-- red rails.
function china.bridge(length, width, rise)
  local steps = 10
  local deck, rails = {}, {}
  local function height(t) return rise * math.sin(math.pi * t) end
  for i = 1, steps do
    local t0, t1 = (i - 1) / steps, i / steps
    local x0, x1 = lerp(-length / 2, length / 2, t0), lerp(-length / 2, length / 2, t1)
    deck[#deck + 1] = beam({ x0, height(t0), 0 }, { x1, height(t1), 0 }, width, 0.01, 0.001)
  end
  for _, z in ipairs { -width / 2, width / 2 } do
    rails[#rails + 1] = tube(times(steps + 1, function(i)
      local t = (i - 1) / steps
      return { lerp(-length / 2, length / 2, t), height(t) + 0.028, z }
    end), 0.0025, 4)
    for i = 0, steps, 2 do
      local t = i / steps
      rails[#rails + 1] = cylinder(0.003, 0.028, 4, 0):move(lerp(-length / 2, length / 2, t), height(t), z)
    end
  end
  return group(deck):paint(china.STONE) + group(rails):paint(LACQUERED)
end
