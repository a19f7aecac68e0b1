-- Outlines and paths: lists of points in the x-y plane, to extrude, sweep or lathe.

-- From `from` to `to` degrees, counterclockwise from the right, with both ends.
function arc(radius, from, to, steps, centre)
  steps = steps or 8
  return times(steps + 1, function(i) return polar(radius, lerp(from, to, (i - 1) / steps)) + vec(centre) end)
end

-- Also a regular polygon, with a corner at the top.
function circle(radius, sides)
  sides = sides or 16
  return times(sides, function(i) return polar(radius, 90 + 360 * i / sides) end)
end

function ellipse(width, height, sides)
  return each(circle(0.5, sides), function(p) return vec(p.x * width, p.y * height) end)
end

-- One list of several.
function chain(...)
  local all = {}
  for _, list in ipairs { ... } do table.move(list, 1, #list, #all + 1, all) end
  return all
end

-- Centred; with `radius` its corners are rounded.
function rectangle(width, height, radius)
  local x, y = width / 2, height / 2
  if not radius then return { vec(x, y), vec(-x, y), vec(-x, -y), vec(x, -y) } end
  radius = math.min(radius, x * 0.999, y * 0.999)
  x, y = x - radius, y - radius
  return chain(arc(radius, 0, 90, 3, { x, y }), arc(radius, 90, 180, 3, { -x, y }),
               arc(radius, 180, 270, 3, { -x, -y }), arc(radius, 270, 360, 3, { x, -y }))
end

-- A round-headed doorway standing on y = 0.
function archway(width, height, steps)
  return chain({ vec(-width / 2, 0), vec(width / 2, 0) }, arc(width / 2, 0, 180, steps, { 0, height - width / 2 }))
end

-- Standing on y = 0.
function trapezium(bottom, top, height)
  return { vec(-bottom / 2, 0), vec(bottom / 2, 0), vec(top / 2, height), vec(-top / 2, height) }
end

function starOutline(outer, inner, points)
  return times(points * 2, function(i) return polar(i % 2 == 0 and outer or inner, 90 + 180 * i / points) end)
end

function gearOutline(radius, teeth, toothHeight)
  local root = radius - (toothHeight or radius * 0.2)
  return times(teeth * 4, function(i)
    local tooth, corner = (i - 1) // 4, (i - 1) % 4 + 1
    return polar((corner == 2 or corner == 3) and radius or root, 360 * (tooth + ({ 0, 0.14, 0.4, 0.54 })[corner]) / teeth)
  end)
end

-- A slice of a ring.
function sector(inner, outer, from, to, steps) return chain(arc(outer, from, to, steps), arc(inner, to, from, steps)) end

-- The left half given from top to bottom, and its mirror image. Points on the axis are not doubled.
function symmetric(half)
  local whole = each(half, vec)
  for i = #half, 1, -1 do
    if half[i][1] ~= 0 then whole[#whole + 1] = vec(-half[i][1], half[i][2]) end
  end
  return whole
end

-- A smooth path through the points, in the plane or in space, with `steps` pieces between neighbours.
function smoothed(points, steps)
  steps = steps or 4
  local function point(i) return vec(points[clamp(i, 1, #points)]) end
  return times((#points - 1) * steps + 1, function(n)
    local i, t = (n - 1) // steps + 1, (n - 1) % steps / steps
    local a, b, c, d = point(i - 1), point(i), point(i + 1), point(i + 2)
    return (b * 2 + (c - a) * t + (a * 2 - b * 5 + c * 4 - d) * t ^ 2 + (b * 3 - a - c * 3 + d) * t ^ 3) / 2
  end)
end

-- The point `t` (0 to 1) of the way along a path, by length.
function along(path, t)
  local lengths, total = {}, 0
  for i = 2, #path do
    lengths[i] = (vec(path[i]) - path[i - 1]):length()
    total = total + lengths[i]
  end
  local left = total * t
  for i = 2, #path do
    if left <= lengths[i] and lengths[i] > 0 then return lerp(vec(path[i - 1]), vec(path[i]), left / lengths[i]) end
    left = left - lengths[i]
  end
  return vec(path[#path])
end

-- Each point moved `distance` to the left of the way the points run, with mitred corners.
function offset(points, distance, closed)
  local count = #points
  return times(count, function(i)
    local here = vec(points[i])
    local before = points[i - 1] or closed and points[count]
    local after = points[i + 1] or closed and points[1]
    local into = before and (here - before):unit()
    local out = after and (vec(after) - here):unit() or into
    into = into or out
    local mitre = (into + out):unit()
    return here + vec(-mitre.y, mitre.x) * (distance / math.max(mitre:dot(out), 0.4))
  end)
end

-- The outline of a line of some width along a path that does not cross itself, with round ends.
function stroke(path, width)
  local left, right = offset(path, width / 2), offset(path, -width / 2)
  local function cap(tip, neighbour)
    local way = vec(tip) - neighbour
    local heading = math.deg(math.atan(way.y, way.x))
    return arc(width / 2, heading - 45, heading + 45, 2, tip)
  end
  local back = times(#left, function(i) return left[#left + 1 - i] end)
  return chain(right, cap(path[#path], path[#path - 1]), back, cap(path[1], path[2]))
end
