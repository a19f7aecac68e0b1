-- New York: the steel frame of a building going up, and the I-beams it is made of.
local ny = require "kit.themes.ny"
local GIRDER = ny.GIRDER

-- An I-beam from `from` to `to`, `size` deep, its web upright unless `flat`.
function ny.beam(from, to, size, flat)
  local f, w = size * 0.18, size * 0.12
  local section = { vec(-size / 2, -size / 2), vec(size / 2, -size / 2), vec(size / 2, -size / 2 + f), vec(w / 2, -size / 2 + f),
                    vec(w / 2, size / 2 - f), vec(size / 2, size / 2 - f), vec(size / 2, size / 2), vec(-size / 2, size / 2),
                    vec(-size / 2, size / 2 - f), vec(-w / 2, size / 2 - f), vec(-w / 2, -size / 2 + f), vec(-size / 2, -size / 2 + f) }
  if flat then section = each(section, function(p) return vec(p.y, p.x) end) end
  local length = (vec(to) - from):length()
  return extrude(section, length):move(0, 0, length):at(lookingAt(from, to))
end

-- The steel frame of a building going up, standing on y = 0: columns at the corners of `bays` = { across x,
-- across z }, beams round every floor, and a cross brace in some bays.
--   size = { width, height, depth };  floors;  beam  the section's depth (0.014);  paint (GIRDER)
--   open  a list of the floors, from the top, left without beams along the front, to build on
function ny.girders(options)
  local width, height, depth = table.unpack(options.size)
  local floors = options.floors or math.max(1, math.floor(height / 0.16 + 0.5))
  local nx, nz = table.unpack(options.bays or { math.max(1, math.floor(width / 0.16 + 0.5)), math.max(1, math.floor(depth / 0.16 + 0.5)) })
  local size = options.beam or 0.014
  local parts = {}
  local function column(x, z) return { -width / 2 + width * x / nx, 0, -depth / 2 + depth * z / nz } end
  for i = 0, nx do
    for k = 0, nz do
      if i == 0 or k == 0 or i == nx or k == nz then
        local foot = column(i, k)
        parts[#parts + 1] = ny.beam(foot, vec(foot) + vec(0, height, 0), size * 1.1)
        parts[#parts + 1] = block(size * 2, 0.006, size * 2, 0.001):move(vec(foot))
      end
    end
  end
  for f = 1, floors do
    local y = height * f / floors - size / 2
    for i = 0, nx - 1 do
      for _, k in ipairs { 0, nz } do
        local a, b = vec(column(i, k)) + vec(0, y, 0), vec(column(i + 1, k)) + vec(0, y, 0)
        parts[#parts + 1] = ny.beam(a, b, size)
        if (i + f) % 3 == 0 then
          parts[#parts + 1] = rod(a - vec(0, height / floors - size, 0), b - vec(0, size / 2, 0), size * 0.12, 4)
        end
      end
    end
    for k = 0, nz - 1 do
      for _, i in ipairs { 0, nx } do
        parts[#parts + 1] = ny.beam(vec(column(i, k)) + vec(0, y, 0), vec(column(i, k + 1)) + vec(0, y, 0), size)
      end
    end
  end
  return group(parts):paint(options.paint or function(p) return mix(darker(GIRDER, 0.1), GIRDER, 0.5 + 0.5 * math.sin(p.y * 40)) end)
end
