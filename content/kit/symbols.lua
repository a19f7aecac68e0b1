-- Signs for clues and dials: told apart by shape, and needing no words.
--
-- Each is a list of outlines that fit a square of side 1 about the origin.
local LINE = 0.15

local function line(path, width) return stroke(path, width or LINE) end
local function curve(path, width) return line(smoothed(path, 3), width) end

local function moved(outline, x, y, degrees)
  local frame = at(x, y, 0):turn(0, 0, degrees or 0)
  return each(outline, function(point) return frame:point(point) end)
end

local function dot(x, y, radius) return moved(circle(radius, 10), x, y) end

local function loop(width, height, x, y, thickness)
  local function half(from)
    return line(each(arc(0.5, from, from + 180, 6), function(p) return vec(x + p.x * width, y + p.y * height) end), thickness)
  end
  return half(0), half(180)
end

local SYMBOLS = {
  disc = { circle(0.42) },
  ring = { loop(0.72, 0.72, 0, 0, 0.18) },
  square = { rectangle(0.74, 0.74, 0.08) },
  triangle = { { { -0.48, -0.38 }, { 0.48, -0.38 }, { 0, 0.46 } } },
  diamond = { { { 0, 0.5 }, { -0.38, 0 }, { 0, -0.5 }, { 0.38, 0 } } },
  star = { starOutline(0.52, 0.23, 5) },
  cross = { rectangle(0.9, 0.26), rectangle(0.26, 0.9) },
  heart = { symmetric { { 0, 0.22 }, { -0.12, 0.38 }, { -0.3, 0.41 }, { -0.45, 0.28 }, { -0.46, 0.06 }, { -0.3, -0.18 }, { 0, -0.44 } } },
  drop = { chain(arc(0.32, 150, 390, 8, { 0, -0.16 }), { vec(0, 0.5) }) },
  moon = { chain(arc(0.46, 55, 305, 10, { 0.08, 0 }), arc(0.379, 255, 105, 7, { 0.3, 0 })) },
  sun = chain({ circle(0.26) }, times(8, function(i) return moved({ { -0.08, 0.32 }, { 0.08, 0.32 }, { 0, 0.52 } }, 0, 0, 45 * i) end)),
  bolt = { { { 0.2, 0.5 }, { -0.32, -0.08 }, { -0.04, -0.08 }, { -0.2, -0.5 }, { 0.32, 0.12 }, { 0.04, 0.12 } } },
  arrow = { symmetric { { 0, 0.48 }, { -0.38, 0.04 }, { -0.14, 0.04 }, { -0.14, -0.46 } } },
  chevron = { line({ { -0.34, -0.16 }, { 0, 0.18 }, { 0.34, -0.16 } }, 0.22) },
  wave = times(2, function(i)
    return line(times(5, function(n) return vec(n * 0.2 - 0.6, i * 0.36 - 0.54 + (n % 2 - 0.5) * 0.18) end), 0.13)
  end),
  spiral = { line(times(22, function(i) return polar(0.03 + i * 0.019, i * 30) end), 0.11) },
  leaf = { moved(symmetric { { 0, 0.55 }, { -0.2, 0.28 }, { -0.26, 0 }, { -0.18, -0.24 }, { -0.04, -0.36 }, { -0.04, -0.55 } }, 0, 0, -35) },
  fish = { moved(symmetric { { 0, 0.5 }, { -0.18, 0.36 }, { -0.26, 0.12 }, { -0.2, -0.1 }, { -0.07, -0.26 }, { -0.26, -0.5 }, { 0, -0.42 } }, 0, 0, 90) },
  bird = { { { -0.5, 0.26 }, { -0.32, 0.36 }, { -0.2, 0.42 }, { -0.07, 0.34 }, { -0.02, 0.14 }, { 0.22, 0.04 }, { 0.5, -0.2 },
             { 0.12, -0.2 }, { -0.14, -0.18 }, { -0.3, -0.02 }, { -0.32, 0.2 } },
           line({ { -0.04, -0.16 }, { -0.04, -0.44 }, { -0.22, -0.44 } }, 0.09) },
  cat = { symmetric { { 0, 0.22 }, { -0.14, 0.21 }, { -0.4, 0.46 }, { -0.44, 0.06 }, { -0.47, -0.12 }, { -0.36, -0.32 }, { -0.16, -0.41 } } },
  paw = { moved(ellipse(0.52, 0.42, 10), 0, -0.22), dot(-0.37, 0.08, 0.12), dot(-0.14, 0.3, 0.13), dot(0.14, 0.3, 0.13), dot(0.37, 0.08, 0.12) },
  key = { line { { 0, 0.06 }, { 0, -0.42 }, { 0.2, -0.42 } }, line({ { 0, -0.2 }, { 0.16, -0.2 } }, 0.12), loop(0.34, 0.34, 0, 0.26, 0.13) },
  eye = { curve({ { -0.45, 0 }, { 0, 0.26 }, { 0.45, 0 } }, 0.11), curve({ { -0.45, 0 }, { 0, -0.26 }, { 0.45, 0 } }, 0.11), dot(0, 0, 0.15) },
  ankh = { line { { 0, 0 }, { 0, -0.44 } }, line { { -0.28, -0.02 }, { 0.28, -0.02 } }, loop(0.3, 0.4, 0, 0.24, 0.12) },
  lotus = chain(times(3, function(i)
    return moved(symmetric { { 0, 0.72 }, { -0.13, 0.46 }, { -0.12, 0.22 }, { 0, 0 } }, 0, -0.28, (i - 2) * 42)
  end), { moved(rectangle(0.44, 0.13, 0.05), 0, -0.36) }),
  snake = { curve { { -0.42, -0.36 }, { 0.1, -0.38 }, { 0.3, -0.2 }, { -0.02, -0.02 }, { -0.16, 0.2 }, { 0.06, 0.36 } }, moved(ellipse(0.34, 0.24, 8), 0.16, 0.35) },
  anchor = { line({ { 0, 0.3 }, { 0, -0.4 } }, 0.13), line({ { -0.2, 0.18 }, { 0.2, 0.18 } }, 0.11), dot(0, 0.38, 0.12),
             line(arc(0.38, 195, 345, 6, { 0, -0.04 }), 0.13) },
  trident = { line({ { 0, 0.46 }, { 0, -0.46 } }, 0.13), curve({ { -0.3, 0.4 }, { -0.26, 0.1 }, { 0, -0.02 }, { 0.26, 0.1 }, { 0.3, 0.4 } }, 0.12) },
  boat = { { { -0.48, -0.16 }, { 0.48, -0.16 }, { 0.3, -0.42 }, { -0.3, -0.42 } }, { { -0.02, -0.08 }, { 0.38, -0.08 }, { -0.02, 0.5 } },
           { { -0.1, -0.08 }, { -0.1, 0.32 }, { -0.36, -0.08 } } },
  vase = { symmetric { { -0.2, 0.48 }, { -0.11, 0.34 }, { -0.13, 0.24 }, { -0.32, 0.12 }, { -0.32, -0.1 }, { -0.1, -0.38 }, { -0.2, -0.48 } } },

  ["0"] = { loop(0.48, 0.8, 0, 0) },
  ["1"] = { line { { -0.18, 0.22 }, { 0.06, 0.4 } }, line { { 0.06, 0.4 }, { 0.06, -0.4 } } },
  ["2"] = { curve { { -0.22, 0.24 }, { 0, 0.4 }, { 0.22, 0.24 }, { 0.08, -0.06 }, { -0.22, -0.4 } }, line { { -0.22, -0.4 }, { 0.25, -0.4 } } },
  ["3"] = { line(arc(0.19, 150, -90, 7, { 0, 0.21 })), line(arc(0.215, 90, -150, 7, { 0, -0.195 })) },
  ["4"] = { line { { 0.12, 0.4 }, { 0.12, -0.4 } }, line { { 0.12, 0.4 }, { -0.27, -0.16 } }, line { { -0.27, -0.16 }, { 0.28, -0.16 } } },
  ["5"] = { line { { 0.2, 0.4 }, { -0.16, 0.4 }, { -0.19, 0.05 } }, line(arc(0.255, 130, -145, 8, { -0.02, -0.15 })) },
  ["6"] = { curve { { 0.12, 0.4 }, { -0.13, 0.16 }, { -0.23, -0.16 } }, loop(0.46, 0.46, 0, -0.17) },
  ["7"] = { line { { -0.24, 0.4 }, { 0.24, 0.4 } }, line { { 0.24, 0.4 }, { -0.08, -0.4 } } },
  ["8"] = chain({ loop(0.38, 0.36, 0, 0.22) }, { loop(0.46, 0.44, 0, -0.18) }),
  ["9"] = { curve { { -0.12, -0.4 }, { 0.13, -0.16 }, { 0.23, 0.16 } }, loop(0.46, 0.46, 0, 0.17) },
}

-- "pips1" to "pips6", as on a die.
for count, places in ipairs { { 5 }, { 3, 7 }, { 3, 5, 7 }, { 1, 3, 7, 9 }, { 1, 3, 5, 7, 9 }, { 1, 3, 4, 6, 7, 9 } } do
  SYMBOLS["pips" .. count] = each(places, function(place) return dot((place - 1) % 3 * 0.32 - 0.32, 0.32 - (place - 1) // 3 * 0.32, 0.14) end)
end

-- A sign about `size` across, by name or digit, unpainted: a decal, or with `depth` raised from the wall.
function symbol(name, size, depth)
  local outlines = SYMBOLS[tostring(name)] or error("there is no symbol '" .. tostring(name) .. "'", 2)
  return group(each(outlines, function(outline)
    local sized = each(outline, function(point) return vec(point) * size end)
    return depth and extrude(sized, depth) or decal(sized)
  end))
end

-- A list of signs, painted with `paints`: one for all, or a list with one each.
function symbols(names, size, paints, depth)
  return each(names, function(name, i)
    return symbol(name, size, depth):paint(type(paints) == "table" and paints[i] or paints)
  end)
end

-- Shapes side by side, `step` apart and centred; with `stepY` one below the other.
function lineUp(shapes, step, stepY)
  return group(each(shapes, function(shape, i)
    local place = i - (#shapes + 1) / 2
    return shape:move(step * place, -(stepY or 0) * place, 0)
  end))
end

-- A painted line on a wall.
function painted(path, width, lift) return decal(stroke(path, width), lift) end

-- A painted arrow that bends round the origin, from one angle to another: counterclockwise if `to` is larger. The
-- head stands just in front of the arc that runs under it, so that the two never share a plane.
function turnArrow(radius, from, to, width)
  width = width or radius * 0.09
  local head = symbol("triangle", width * 4):move(radius, 0, -0.0004):scale(1, to > from and 1 or -1, 1):turn(0, 0, to)
  return painted(arc(radius, from, to, 6), width) + head
end

-- A gloved hand seen from the back, its finger pointing down to the origin, about 0.03 high and unpainted.
-- `grow` widens it, for an outline drawn behind it.
function pointingHand(grow)
  grow = grow or 0
  local function part(width, height, radius, x, y, degrees)
    return decal(rectangle(width + grow, height + grow, radius + grow / 2)):turn(0, 0, degrees or 0):move(x, y, 0)
  end
  return group {
    part(0.0042, 0.014, 0.0021, 0, 0.007),
    part(0.013, 0.011, 0.003, 0.0038, 0.0175),
    part(0.0036, 0.008, 0.0018, -0.0036, 0.0145, 30),
    part(0.012, 0.0045, 0.001, 0.0038, 0.0255),
  }
end
