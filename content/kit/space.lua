-- Vectors and frames. The world is left-handed: x right, y up, z forward; angles are degrees.
--
-- Everything is modelled with its front toward -z, as seen by someone who looks along +z. A frame on a
-- wall therefore has x to the viewer's right, y up and z *into* the wall.

function sin(degrees) return math.sin(math.rad(degrees)) end
function cos(degrees) return math.cos(math.rad(degrees)) end
function clamp(value, least, most) return math.max(least, math.min(most, value)) end
-- For numbers and vectors.
function lerp(from, to, t) return from + (to - from) * t end

-- A list of `make(i)` for i = 1 .. count.
function times(count, make)
  local list = {}
  for i = 1, count do list[#list + 1] = make(i) end
  return list
end

-- A list of `make(item, i)` for each item.
function each(items, make)
  return times(#items, function(i) return make(items[i], i) end)
end

-- A new table of the fields of all; later ones win.
function merged(...)
  local all = {}
  for i = 1, select("#", ...) do
    for key, value in pairs(select(i, ...) or {}) do all[key] = value end
  end
  return all
end

-- Lua's own order of a table's keys changes from one run to the next.
local inAnyOrder = pairs

-- In an order that is the same at every bake.
function sortedKeys(fields)
  local keys = {}
  for key in inAnyOrder(fields) do keys[#keys + 1] = key end
  table.sort(keys, function(a, b) return tostring(a) < tostring(b) end)
  return keys
end

-- By `sortedKeys`, so that a scene which makes its parts in a loop over names gives the same bytes every time.
function pairs(fields)
  local keys, i = sortedKeys(fields), 0
  return function()
    i = i + 1
    return keys[i], fields[keys[i]]
  end
end

-- A number between `least` and `most`, the same at every bake.
function chance(least, most) return lerp(least, most, math.random()) end

local Vector = {}
local AXES = { x = 1, y = 2, z = 3 }

function Vector.__index(v, key) return Vector[key] or rawget(v, AXES[key]) end

-- vec(x, y, z) or vec { x, y, z }; what is left out is 0. The kit takes a plain list wherever it takes a vector.
function vec(x, y, z)
  if type(x) == "table" then x, y, z = x[1], x[2], x[3] end
  return setmetatable({ x or 0, y or 0, z or 0 }, Vector)
end

function Vector.__add(a, b) return vec(a[1] + b[1], a[2] + b[2], (a[3] or 0) + (b[3] or 0)) end
function Vector.__sub(a, b) return vec(a[1] - b[1], a[2] - b[2], (a[3] or 0) - (b[3] or 0)) end
function Vector.__unm(v) return v * -1 end
function Vector.__div(v, n) return v * (1 / n) end
function Vector.__mul(v, n)
  if type(v) == "number" then v, n = n, v end
  return vec(v[1] * n, v[2] * n, v[3] * n)
end
function Vector.__tostring(v) return ("(%.4f, %.4f, %.4f)"):format(v[1], v[2], v[3]) end
function Vector.dot(a, b) return a[1] * b[1] + a[2] * b[2] + a[3] * b[3] end
function Vector.cross(a, b)
  return vec(a[2] * b[3] - a[3] * b[2], a[3] * b[1] - a[1] * b[3], a[1] * b[2] - a[2] * b[1])
end
function Vector.length(v) return math.sqrt(v:dot(v)) end
function Vector.unit(v) return v / math.max(v:length(), 1e-12) end

-- Of a number, a vector, or nil for 1.
function scaleVector(scale) return type(scale) == "table" and vec(scale) or vec(1, 1, 1) * (scale or 1) end

-- How far a point lies from the y axis.
function radiusOf(p) return math.sqrt(p.x ^ 2 + p.z ^ 2) end

-- The point of a circle in the x-y plane, counterclockwise from the right.
function polar(radius, degrees) return vec(radius * cos(degrees), radius * sin(degrees), 0) end

-- Rotations are quaternions { x, y, z, w }.
local function compose(a, b)
  return {
    a[4] * b[1] + a[1] * b[4] + a[2] * b[3] - a[3] * b[2],
    a[4] * b[2] + a[2] * b[4] + a[3] * b[1] - a[1] * b[3],
    a[4] * b[3] + a[3] * b[4] + a[1] * b[2] - a[2] * b[1],
    a[4] * b[4] - a[1] * b[1] - a[2] * b[2] - a[3] * b[3],
  }
end

local function rotate(q, v)
  local axis = vec(q)
  local twice = axis:cross(v) * 2
  return v + twice * q[4] + axis:cross(twice)
end

local function euler(x, y, z)
  local function about(axis, degrees)
    local q = { 0, 0, 0, cos(degrees / 2) }
    q[axis] = sin(degrees / 2)
    return q
  end
  return compose(compose(about(2, y or 0), about(1, x or 0)), about(3, z or 0))
end

-- A place and a bearing: `frame.position`, `frame.rotation`. Frames never change; methods give new ones.
Frame = {}
Frame.__index = Frame

local function newFrame(position, rotation)
  return setmetatable({ position = position, rotation = rotation }, Frame)
end

-- at(x, y, z, yaw) or at(point, yaw). With yaw 0 the front faces -z, with 90 -x, with 180 +z, with -90 +x.
function at(x, y, z, yaw)
  if type(x) == "table" then yaw = y end
  return newFrame(vec(x, y, z), euler(0, yaw, 0))
end

ORIGIN = at(0, 0, 0)

-- On a circle about the y axis, facing outward: `around(r, yaw, y)` shows its front to a viewer at that yaw.
function around(radius, yaw, y) return at(0, y or 0, 0, yaw):move(0, 0, -radius) end

-- The orbit camera's angle, in radians, from which a frame of this yaw is seen head on; and the reverse.
function orbitAngle(yaw) return math.rad(yaw % 360 - 180) end
function yawSeenFrom(angle) return math.deg(angle) - 180 end

-- At `from`, with z toward `to` and x level.
function lookingAt(from, to)
  local way = vec(to) - from
  local pitch = -math.deg(math.atan(way.y, math.sqrt(way.x ^ 2 + way.z ^ 2)))
  return at(from):turn(pitch, math.deg(math.atan(way.x, way.z)), 0)
end

-- `inner`, given in this frame, as seen from outside it.
function Frame.__mul(outer, inner)
  return newFrame(outer:point(inner.position), compose(outer.rotation, inner.rotation))
end

function Frame:inverse()
  local q = self.rotation
  local back = { -q[1], -q[2], -q[3], q[4] }
  return newFrame(rotate(back, -self.position), back)
end

-- These four take (x, y, z) or a vector, along the frame's own axes.
function Frame:direction(x, y, z) return rotate(self.rotation, vec(x, y, z)) end
function Frame:point(x, y, z) return self.position + self:direction(x, y, z) end
function Frame:move(x, y, z) return newFrame(self:point(x, y, z), self.rotation) end
-- About z, then x, then y. Seen from the front, +x tips the top away, +y swings the front to the left and
-- +z turns counterclockwise. `turn(90, 0, 0)` lays a frame on its back, with its front up.
function Frame:turn(x, y, z) return newFrame(self.position, compose(self.rotation, euler(table.unpack(vec(x, y, z))))) end

-- Moved along the world's axes.
function Frame:shift(x, y, z) return newFrame(self.position + vec(x, y, z), self.rotation) end

function Frame:isNear(other)
  local a, b = self.rotation, other.rotation
  local agreement = math.abs(a[1] * b[1] + a[2] * b[2] + a[3] * b[3] + a[4] * b[4])
  return (self.position - other.position):length() < 1e-5 and agreement > 1 - 1e-8
end
