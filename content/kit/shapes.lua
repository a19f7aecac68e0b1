-- Solid shapes. A shape never changes: methods give new ones, so one can be used many times.
--
--     local post = block(0.04, 0.3, 0.04):paint(WOOD) + sphere(0.03):move(0, 0.32, 0):paint(GOLD)
local native = require "native"

Shape = native.Shape
Shape.__index = Shape

local NO_TURN, NO_MOVE, NO_SCALE = ORIGIN.rotation, vec(), vec(1, 1, 1)

-- One shape of many; lists may hold lists.
function group(shapes)
  return native.join(each(shapes, function(item) return type(item) == "table" and group(item) or item end))
end

function Shape.__add(a, b) return group { a, b } end

function Shape:at(frame) return native.transform(self, frame.position, frame.rotation, NO_SCALE) end
function Shape:move(x, y, z) return native.transform(self, vec(x, y, z), NO_TURN, NO_SCALE) end
function Shape:turn(x, y, z) return self:at(ORIGIN:turn(x, y, z)) end
-- scale(all) or scale(x, y, z); a negative factor mirrors.
function Shape:scale(x, y, z) return native.transform(self, NO_MOVE, NO_TURN, { x, y or x, z or x }) end
-- With its mirror image in x.
function Shape:mirrored() return self + self:scale(-1, 1, 1) end
-- `count` copies round the y axis, or round the z axis like the hours of a clock.
function Shape:radial(count) return group(times(count, function(i) return self:turn(0, 360 * i / count, 0) end)) end
function Shape:rosette(count) return group(times(count, function(i) return self:turn(0, 0, 360 * i / count) end)) end
-- `count` copies, each moved by (x, y, z) from the one before, and centred on this one.
function Shape:row(count, x, y, z)
  return group(times(count, function(i) return self:move(vec(x, y, z) * (i - (count + 1) / 2)) end))
end

local function painted(shape, paint, over)
  if type(paint) ~= "table" then paint = finish(assert(paint, "no such paint"), MATT) end
  local color = paint.color
  local plain = type(color) == "function" and function(p, n) return rgba(color(vec(p), vec(n))) end or rgba(color)
  return native.paint(shape, plain, paint.material.id, over)
end

-- Paints what has no paint yet: a colour, a `finish`, or a function(position, normal) that gives a colour.
function Shape:paint(paint) return painted(self, paint, false) end
function Shape:repaint(paint) return painted(self, paint, true) end

-- Bends the shape: `move(position)` gives each point's new place.
function Shape:warp(move) return native.warp(self, function(p) return move(vec(p)) end) end

-- Carving. The new walls take the tool's paint, if it has any. Keep tools simple, let them overshoot the
-- surface, and carve a part before grouping it with others.
Shape.cut = native.cut
Shape.clip = native.clip
Shape.triangleCount = native.triangleCount

-- The least and the greatest corner.
function Shape:bounds()
  local least, most = native.bounds(self)
  return vec(least), vec(most)
end

local CREASE = 50

-- Faces are lists of indexes into `points`, clockwise seen from outside.
function solid(points, faces, crease) return native.solid(points, faces, crease or CREASE) end

local function turnedOutward(points, faces)
  local volume = 0
  for _, face in ipairs(faces) do
    local a = points[face[1]]
    for i = 3, #face do volume = volume + a:dot(points[face[i - 1]]:cross(points[face[i]])) end
  end
  if volume >= 0 then return faces end
  return each(faces, function(face) return times(#face, function(i) return face[#face + 1 - i] end) end)
end

-- A skin over rings of equally many points; a ring of one point is a tip. The ends are capped unless
-- `closed` joins the last ring to the first. Faces that meet at more than `crease` degrees keep their edge.
function loft(rings, options)
  options = options or {}
  local points, faces, indexes, sides = {}, {}, {}, 1
  for r, ring in ipairs(rings) do
    indexes[r] = each(ring, function(point)
      points[#points + 1] = vec(point)
      return #points
    end)
    sides = math.max(sides, #ring)
  end
  for r = 1, options.closed and #rings or #rings - 1 do
    local low, high = indexes[r], indexes[r % #rings + 1]
    for i = 1, sides do
      local j = i % sides + 1
      faces[#faces + 1] = #low == 1 and { low[1], high[j], high[i] } or #high == 1 and { low[i], low[j], high[1] }
        or { low[i], low[j], high[j], high[i] }
    end
  end
  if not options.closed then
    local first, last = indexes[1], indexes[#rings]
    if #first > 1 then faces[#faces + 1] = times(sides, function(i) return first[sides + 1 - i] end) end
    if #last > 1 then faces[#faces + 1] = last end
  end
  return solid(points, turnedOutward(points, faces), options.crease)
end

local function usualBevel(...) return math.min(math.min(...) * 0.16, 0.009) end

local function sharpBox(x, y, z)
  local function ring(level) return { { x, level, z }, { -x, level, z }, { -x, level, -z }, { x, level, -z } } end
  return loft { ring(-y), ring(y) }
end

-- Centred. The edges are bevelled by `bevel`, or by a share of the size; 0 leaves them sharp, which takes
-- 12 triangles instead of 44 and suits carving tools.
function box(width, height, depth, bevel)
  bevel = bevel or usualBevel(width, height, depth)
  local half = { width / 2, height / 2, depth / 2 }
  if bevel == 0 then return sharpBox(table.unpack(half)) end

  -- Each corner becomes three points, one on each face that meets there.
  local points, faces = {}, {}
  local function index(signs, axis)
    local n = (signs[1] + 1) * 6 + (signs[2] + 1) * 3 + (signs[3] + 1) * 3 // 2 + axis
    points[n] = points[n] or vec(times(3, function(a) return signs[a] * (half[a] - (a == axis and 0 or bevel)) end))
    return n
  end
  local function add(face)
    local a, b, c = points[face[1]], points[face[2]], points[face[3]]
    local outward = (b - a):cross(c - a):dot(a) > 0
    faces[#faces + 1] = outward and face or times(#face, function(i) return face[#face + 1 - i] end)
  end
  for a = 1, 3 do
    local b, c = a % 3 + 1, (a + 1) % 3 + 1
    local function corner(sa, sb, sc, axis) return index({ [a] = sa, [b] = sb, [c] = sc }, axis) end
    for s = -1, 1, 2 do
      add { corner(s, -1, -1, a), corner(s, 1, -1, a), corner(s, 1, 1, a), corner(s, -1, 1, a) }
      for t = -1, 1, 2 do
        add { corner(s, t, -1, a), corner(s, t, 1, a), corner(s, t, 1, b), corner(s, t, -1, b) }
        if a == 1 then
          for u = -1, 1, 2 do add { corner(s, t, u, 1), corner(s, t, u, 2), corner(s, t, u, 3) } end
        end
      end
    end
  end
  return solid(points, faces)
end

-- A box that stands on y = 0.
function block(width, height, depth, bevel) return box(width, height, depth, bevel):move(0, height / 2, 0) end

-- Rectangular storeys, each { y, width, depth }, with their upright edges bevelled: battered walls, cornices,
-- obelisks. The depth defaults to the width; width 0 is a tip.
function tiers(storeys, bevel)
  return loft(each(storeys, function(storey)
    local y, x, z = storey[1], storey[2] / 2, (storey[3] or storey[2]) / 2
    if x == 0 then return { { 0, y, 0 } } end
    local b = math.min(bevel or 0.008, x / 2, z / 2)
    return { { x, y, z - b }, { x - b, y, z }, { b - x, y, z }, { -x, y, z - b },
             { -x, y, b - z }, { b - x, y, -z }, { x - b, y, -z }, { x, y, b - z } }
  end), { crease = 46 })
end

-- Turns a profile of { radius, y } about the y axis. Options are those of `loft`.
function lathe(profile, sides, options)
  sides = sides or 16
  return loft(each(profile, function(step)
    local radius, y = step[1], step[2]
    if radius < 1e-7 then return { { 0, y, 0 } } end
    return times(sides, function(i)
      local angle = 360 * (i - 0.5) / sides
      return { radius * sin(angle), y, -radius * cos(angle) }
    end)
  end), options)
end

-- Cylinder, cone and dome stand on y = 0.
function cylinder(radius, height, sides, bevel)
  bevel = bevel or usualBevel(radius * 2, height)
  if bevel == 0 then return lathe({ { radius, 0 }, { radius, height } }, sides, { crease = 61 }) end
  return lathe({ { radius, 0 }, { radius, height - bevel }, { radius - bevel, height } }, sides)
end

function cone(radius, height, sides, topRadius)
  return lathe({ { radius, 0 }, { topRadius or 0, height } }, sides, { crease = 61 })
end

function dome(radius, sides) return lathe(arc(radius, 0, 90, math.max((sides or 16) // 4, 2)), sides, { crease = 61 }) end
function sphere(radius, sides) return lathe(arc(radius, -90, 90, (sides or 12) // 2), sides or 12, { crease = 80 }) end

-- Lying flat, about the y axis.
function torus(radius, thickness, sides, roundness)
  local section = each(circle(thickness, roundness or 6), function(p) return p + vec(radius) end)
  return lathe(section, sides, { closed = true, crease = 80 })
end

function counterclockwise(outline)
  local area = 0
  for i, point in ipairs(outline) do
    local after = outline[i % #outline + 1]
    area = area + point[1] * after[2] - after[1] * point[2]
  end
  return times(#outline, function(i) return vec(outline[area > 0 and i or #outline + 1 - i]) end)
end

local function atDepth(outline, z)
  return each(outline, function(p) return { p[1], p[2], z } end)
end

-- Raises an outline from z = 0 toward the viewer, with its front edge bevelled by `bevel`.
function extrude(outline, depth, bevel)
  outline = counterclockwise(outline)
  if (bevel or 0) == 0 then return loft({ atDepth(outline, 0), atDepth(outline, -depth) }, { crease = 40 }) end
  return loft { atDepth(outline, 0), atDepth(outline, bevel - depth), atDepth(offset(outline, bevel, true), -depth) }
end

-- An outline made `depth` thick about z = 0, with both edges bevelled by `bevel`.
function prism(outline, depth, bevel)
  if (bevel or 0) == 0 then return extrude(outline, depth):move(0, 0, depth / 2) end
  outline = counterclockwise(outline)
  local inner, z = offset(outline, bevel, true), depth / 2
  return loft { atDepth(inner, z), atDepth(outline, z - bevel), atDepth(outline, bevel - z), atDepth(inner, -z) }
end

-- A ground plan, with its y along z, raised from y = 0.
function slab(outline, height, bevel) return extrude(outline, height, bevel):turn(90, 0, 0) end

-- Plate, disc, ring and border lie on a wall at z = 0 and rise toward the viewer.
function plate(width, height, depth, cornerRadius)
  return extrude(rectangle(width, height, cornerRadius), depth, usualBevel(width, height, depth * 2))
end

function disc(radius, depth, sides) return cylinder(radius, depth, sides, usualBevel(radius * 2, depth * 2)):turn(-90, 0, 0) end

-- A raised band round the outside of an outline: a door frame, the rim of a board.
function border(outline, width, depth)
  outline = counterclockwise(outline)
  local bevel = usualBevel(width * 1.5, depth * 2)
  local function ring(distance, z) return atDepth(offset(outline, -distance, true), z) end
  return loft({ ring(0, 0), ring(0, bevel - depth), ring(bevel, -depth), ring(width - bevel, -depth),
                ring(width, bevel - depth), ring(width, 0) }, { closed = true })
end

function ring(inner, outer, depth, sides) return border(circle(inner, sides or 24), outer - inner, depth) end

-- Paint alone, with no sides: the cheapest way to draw on a wall. It floats `lift` before z = 0.
function decal(outline, lift)
  local points = atDepth(counterclockwise(outline), -(lift or 0.0012))
  return solid(points, { times(#points, function(i) return #points + 1 - i end) })
end

-- A line of paint on the ground, from `from` to `to` (points { x, z }), `width` wide, `lift` (0.0012) over y = 0.
function groundLine(from, to, width, lift)
  local a, b = vec(from[1], from[2]), vec(to[1], to[2])
  local way = b - a
  return decal(rectangle(way:length(), width), lift or 0.0012):turn(90, 0, 0):turn(0, -math.deg(math.atan(way.y, way.x)), 0)
    :move((a.x + b.x) / 2, 0, (a.y + b.y) / 2)
end

-- A centred rectangle to paint with a `sprite`.
function picture(width, height)
  local x, y = width / 2, height / 2
  return native.solid({ { -x, -y, 0 }, { -x, y, 0 }, { x, y, 0 }, { x, -y, 0 } }, { { 1, 2, 3, 4 } }, 0,
                      { { 0, 0 }, { 0, 1 }, { 1, 1 }, { 1, 0 } })
end

-- A pipe along a path in space. `radius` may be a function of the way along, 0 to 1.
function tube(path, radius, sides)
  sides = sides or 6
  local across
  return loft(times(#path, function(i)
    local heading = (vec(path[math.min(i + 1, #path)]) - path[math.max(i - 1, 1)]):unit()
    across = across or heading:cross(math.abs(heading.y) < 0.9 and vec(0, 1, 0) or vec(1, 0, 0))
    across = (across - heading * across:dot(heading)):unit()
    local up = heading:cross(across)
    local r = type(radius) == "function" and radius((i - 1) / (#path - 1)) or radius
    if r < 1e-7 then return { path[i] } end
    return each(circle(r, sides), function(p) return across * p.x + up * p.y + path[i] end)
  end), { crease = 75 })
end

function rod(from, to, radius, sides) return tube({ from, to }, radius, sides) end

-- A squared timber between two points.
function beam(from, to, width, height, bevel)
  local length = (vec(to) - from):length()
  return box(width, height or width, length, bevel):move(0, 0, length / 2):at(lookingAt(from, to))
end

-- A faceted boulder sunk a little into y = 0, different each time.
function rock(radius)
  local rings = each({ { 0.85, -0.1 }, { 1, 0.35 }, { 0.6, 0.8 } }, function(step)
    return each(circle(radius * step[1], 6), function(p)
      local swell = chance(0.82, 1.12)
      return { p.x * swell, radius * step[2], p.y * swell }
    end)
  end)
  return loft(rings, { crease = 20 }):turn(0, chance(0, 360), 0)
end

-- An open surface of `columns` by `rows` cells through `point(u, v)`, both 0 to 1: cloth, sails, land. Its
-- front is the side from which u runs right and v up; `twoSided` gives it a back.
function sheet(columns, rows, point, twoSided)
  local points, fronts, backs = {}, {}, {}
  for row = 0, rows do
    for column = 0, columns do
      points[#points + 1] = vec(point(column / columns, row / rows))
      if row > 0 and column > 0 then
        local n, below = #points, #points - columns - 1
        fronts[#fronts + 1], backs[#backs + 1] = { below - 1, n - 1, n, below }, { below, n, n - 1, below - 1 }
      end
    end
  end
  return group { solid(points, fronts, 80), twoSided and solid(points, backs, 80) or nil }
end

-- Steps that rise from z = 0 away from the viewer.
function stairs(width, height, depth, steps)
  local outline = { vec(0, 0) }
  for i = 1, steps do
    outline = chain(outline, { vec(depth * (i - 1) / steps, height * i / steps), vec(depth * i / steps, height * i / steps) })
  end
  return prism(chain(outline, { vec(depth, 0) }), width, math.min(height / steps * 0.15, 0.004)):turn(0, -90, 0)
end

-- A free-standing arch on y = 0, round an opening of this size.
function arch(width, height, thickness, depth)
  local r, spring = width / 2, { 0, height - width / 2 }
  local outline = chain({ vec(r, 0), vec(r + thickness, 0) }, arc(r + thickness, 0, 180, 8, spring),
                        { vec(-r - thickness, 0), vec(-r, 0) }, arc(r, 180, 0, 8, spring))
  return prism(outline, depth, usualBevel(thickness, depth))
end

-- A gable roof that stands on y = 0, with its ridge along z.
function gableRoof(width, height, depth)
  return prism({ { -width / 2, 0 }, { width / 2, 0 }, { 0, height } }, depth, usualBevel(height, depth) / 2)
end
