-- The Wild West: board walls and false fronts, their windows, doors, porches and roofs, water towers and windmills.
local west = require "kit.themes.west"
local PLANK, WEATHERED, TIMBER, TIN, RUST, IRON, PANE, FRONTS =
  west.PLANK, west.WEATHERED, west.TIMBER, west.TIN, west.RUST, west.IRON, west.PANE, west.FRONTS

-- Courses of boards on a wall at z = 0, `width` wide and standing on y = 0, each a shade of its own.
--   paint;  upright  for boards and battens, as on a barn;  course  the board's width (0.024)
function west.boards(width, height, options)
  options = options or {}
  local paint, course = options.paint or PLANK, options.course or 0.024
  local pieces = {}
  if options.upright then
    local count = math.max(2, math.floor(width / course + 0.5))
    local step = width / count
    for i = 1, count do
      local shade = mix(paint, darker(paint, 0.16), chance(0, 1))
      pieces[#pieces + 1] = decal(rectangle(step - 0.0016, height), 0.002):move(-width / 2 + (i - 0.5) * step, height / 2, 0):paint(shade)
    end
    pieces[#pieces + 1] = box(0.005, height, 0.004, 0):row(count - 1, step, 0, 0):move(0, height / 2, -0.003):paint(darker(paint, 0.28))
  else
    local count = math.max(2, math.floor(height / course + 0.5))
    local step = height / count
    for i = 1, count do
      -- Each board laps the one below, so that its lower edge stands out of the wall a little further.
      local shade = mix(paint, lighter(paint, 0.12), chance(0, 1))
      pieces[#pieces + 1] = box(width, step + 0.001, 0.003, 0):turn(-5, 0, 0):move(0, (i - 0.5) * step, -0.0025):paint(shade)
    end
  end
  return group(pieces)
end

-- A sash window on a wall at z = 0, centred: a painted frame, four panes and a sill.
--   trim  the frame's paint (WEATHERED);  shutters  their paint, for a pair of plank shutters
function west.window(width, height, options)
  options = options or {}
  local trim = options.trim or WEATHERED
  local bars = decal(rectangle(0.0035, height), 0.0034) + decal(rectangle(width, 0.0035), 0.0034)
  local parts = {
    border(rectangle(width, height), 0.008, 0.006):paint(trim),
    decal(rectangle(width, height), 0.0026):paint(PANE),
    bars:paint(trim),
    box(width + 0.02, 0.007, 0.016, 0.002):move(0, -height / 2 - 0.01, -0.007):paint(trim),
    box(width + 0.024, 0.008, 0.012, 0.002):move(0, height / 2 + 0.01, -0.005):paint(trim),
  }
  if options.shutters then
    parts[#parts + 1] = west.boards(width / 2, height + 0.01, { paint = options.shutters, upright = true, course = 0.012 })
      :move(width * 0.75 + 0.013, -height / 2 - 0.005, -0.003):mirrored()
  end
  return group(parts)
end

-- A door of boards on a wall at z = 0, standing on y = 0, braced with a Z and with a knob.
--   paint
function west.door(width, height, options)
  options = options or {}
  local paint = options.paint or lighter(PLANK, 0.05)
  local brace = darker(paint, 0.22)
  return group {
    west.boards(width, height, { paint = paint, upright = true, course = 0.018 }),
    box(width * 0.86, 0.01, 0.004, 0):move(0, height * 0.2, -0.004):row(2, 0, height * 0.6, 0):paint(brace),
    beam({ -width * 0.38, height * 0.2, -0.004 }, { width * 0.38, height * 0.8, -0.004 }, 0.009, 0.004):paint(brace),
    sphere(0.005, 6):move(width * 0.34, height * 0.48, -0.007):paint(metal(0xC9A04A)),
  }
end

-- The two swinging half doors of a saloon, in an opening on a wall at z = 0 that stands on y = 0.
function west.batwings(width, height)
  local leaf = extrude(chain({ vec(0, 0), vec(width / 2 - 0.003, 0) }, arc(width * 0.12, 0, 90, 4, { width / 2 - 0.003 - width * 0.12, height * 0.42 }),
                             { vec(0, height * 0.38) }), 0.004):paint(FRONTS[2])
  local slats = decal(rectangle(0.003, height * 0.24), 0.0045):row(3, width * 0.1, 0, 0):move(width * 0.2, height * 0.19, 0):paint(TIMBER)
  return group { leaf, slats }:move(-width / 2 + 0.0015, height * 0.3, 0):mirrored()
end

-- Doorways framed in dark posts and a head.
addDoorways(west, { paint = TIMBER, post = 0.1, least = 0.012, depth = 0.01, headDepth = 0.014, head = 3 })

-- A gable roof that stands on y = 0, with its ridge along z: corrugated tin, or courses of shingles.
--   paint  TIN (the default) or any wood for shingles;  overhang (0.025)
function west.roof(width, height, depth, options)
  options = options or {}
  local paint, over = options.paint or TIN, options.overhang or 0.025
  local slope = math.deg(math.atan(height, width / 2))
  local length = math.sqrt(height ^ 2 + width ^ 2 / 4) + over
  local span = depth + 2 * over
  local cover
  if paint == TIN then
    -- Ribs down the slope, and a streak of rust here and there.
    local ribs = math.max(3, math.floor(span / 0.02))
    cover = group {
      box(length, 0.006, span, 0):move(length / 2, 0.003, 0):paint(paint),
      box(length, 0.004, 0.004, 0):row(ribs, 0, 0, span / ribs):move(length / 2, 0.007, 0):paint(lighter(paint, 0.12)),
      decal(rectangle(length * 0.5, 0.02), 0.0065):turn(90, 0, 0):move(length * 0.62, 0, chance(-0.3, 0.3) * span):paint(RUST),
    }
  else
    local count = math.max(2, math.floor(length / 0.024 + 0.5))
    cover = group(times(count, function(i)
      local piece = box(length / count * 1.3, 0.006, span, 0):move(length / count * 0.5, 0, 0):turn(0, 0, -4)
      return piece:move((i - 1) * length / count, 0.006, 0):paint(mix(paint, darker(paint, 0.2), chance(0, 1)))
    end))
  end
  local gable = prism({ { -width / 2, 0 }, { width / 2, 0 }, { 0, height } }, depth):paint(options.wall or PLANK)
  return group {
    gable, cover:turn(0, 0, -slope):move(0, height, 0):mirrored(),
    box(0.014, 0.014, span, 0.003):turn(0, 0, 45):move(0, height + 0.006, 0):paint(darker(paint, 0.2)),
  }
end

-- A false front, the tall flat face that a shop raises over its roof: it stands on y = 0 on a wall at z = 0 and
-- reaches `height`, with a cornice on brackets and a blank board for a sign.
--   top  "step" (the default), "square" or "round";  paint;  sign  the board's paint
function west.falseFront(width, height, options)
  options = options or {}
  local paint, top = options.paint or FRONTS[1], options.top or "step"
  local outline
  if top == "square" then
    outline = each(rectangle(width, height), function(p) return p + vec(0, height / 2) end)
  elseif top == "round" then
    local shoulder = height * 0.72
    outline = chain({ vec(-width / 2, 0), vec(width / 2, 0) }, times(11, function(i)
      local a = 18 * (i - 1)
      return vec(width / 2 * cos(a), shoulder + (height - shoulder) * sin(a))
    end))
  else
    local step = height * 0.16
    outline = { vec(-width / 2, 0), vec(width / 2, 0), vec(width / 2, height - step), vec(width * 0.3, height - step),
                vec(width * 0.3, height), vec(-width * 0.3, height), vec(-width * 0.3, height - step), vec(-width / 2, height - step) }
  end
  local face = extrude(outline, 0.012):paint(paint)
  local boards = decal(rectangle(width, 0.0014), 0.0125):row(math.max(2, math.floor(height / 0.024)), 0, 0.024, 0)
    :move(0, 0.012, 0):paint(darker(paint, 0.12))
  local corniceY = top == "step" and height * 0.84 - 0.008 or height * (top == "round" and 0.72 or 0.92)
  local cornice = group {
    box(width + 0.02, 0.012, 0.024, 0.003):move(0, corniceY, -0.012),
    box(0.008, 0.016, 0.016, 0.002):row(math.max(2, math.floor(width / 0.05) + 1), (width - 0.01) / math.max(1, math.floor(width / 0.05)), 0, 0)
      :move(0, corniceY - 0.014, -0.008),
  }:paint(TIMBER)
  local sign = plate(width * 0.7, height * 0.24, 0.004, 0.004):move(0, corniceY - height * 0.2, -0.014):paint(options.sign or WEATHERED)
  return group { face, boards, cornice, sign }
end

-- A porch of boards along a wall at z = 0, standing on y = 0 and reaching `depth` toward -z, with posts and a
-- lean-to roof at `height`; a boardwalk under it.
--   roof  its paint (TIN);  rail  true for a railing along its front
function west.porch(width, depth, height, options)
  options = options or {}
  local posts = math.max(2, math.floor(width / 0.16) + 1)
  local step = (width - 0.02) / (posts - 1)
  local parts = {
    planks(width, depth, WEATHERED):move(0, 0.004, -depth / 2),
    block(0.012, height, 0.012, 0.002):row(posts, step, 0, 0):move(0, 0, -depth + 0.008):paint(TIMBER),
    box(width + 0.01, 0.01, 0.01, 0.002):move(0, height - 0.005, -depth + 0.008):paint(TIMBER),
  }
  local lean = math.deg(math.atan(0.025, depth))
  local roof = options.roof or TIN
  parts[#parts + 1] = box(width + 0.03, 0.006, depth + 0.03, 0):turn(-lean, 0, 0):move(0, height + 0.0125, -depth / 2):paint(roof)
  if roof == TIN then
    parts[#parts + 1] = box(0.004, 0.004, depth + 0.03, 0):row(math.floor(width / 0.02), 0.02, 0, 0):turn(-lean, 0, 0)
      :move(0, height + 0.017, -depth / 2):paint(lighter(TIN, 0.12))
  end
  if options.rail then parts[#parts + 1] = railing(width - 0.02, 0.05, TIMBER):move(0, 0.008, -depth + 0.008) end
  return group(parts)
end

-- A house of boards standing on y = 0, its eaves at `height`, under a gable roof; on its south side a false
-- front, a porch and windows as asked.
--   at, size = { width, height, depth }
--   paint     of the boards (PLANK);  upright  boards and battens
--   roof      "tin" (the default), "shingle", "flat" or "none";  ridge  "x" (along the front, the default) or "z"
--   rise      the roof's height over its span (0.45)
--   front     the false front's height over the eaves, or none;  top, frontPaint, sign  as `falseFront`
--   porch     its depth, or none;  porchHeight (0.16)
--   windows   { south = 2, west = 1, ... }: windows in each storey of those walls;  storeys  (one for each 0.2)
--   hollows   carving tools that stand in the world
function west.house(options)
  local width, height, depth = table.unpack(options.size)
  local storeys = options.storeys or math.max(1, math.floor(height / 0.2 + 0.5))
  local paint = options.paint or PLANK
  local hollows = group(options.hollows or {})
  local house = block(width, height, depth, 0.003):paint(darker(paint, 0.1)):at(options.at):cut(hollows)

  local trim = {}
  for i, side in ipairs { "south", "west", "north", "east" } do
    local across = i % 2 == 1 and width or depth
    local face = options.at:turn(0, 90 * (i - 1), 0):move(0, 0, -(i % 2 == 1 and depth or width) / 2)
    trim[#trim + 1] = west.boards(across - 0.004, height, { paint = paint, upright = options.upright }):at(face)
    -- Corner boards.
    trim[#trim + 1] = block(0.012, height, 0.005, 0.001):row(2, across - 0.006, 0, 0):paint(TIMBER):at(face:move(0, 0, -0.004))
    local count = options.windows and options.windows[side] or 0
    for storey = 1, storeys do
      local y = (storey - 0.42) * height / storeys
      for w = 1, count do
        local x = (w - (count + 1) / 2) * across / count
        local size = math.min(across / count * 0.45, height / storeys * 0.48)
        trim[#trim + 1] = west.window(size * 0.78, size, { shutters = options.shutters }):at(face:move(x, y, -0.004))
      end
    end
  end

  local roof = options.roof or "tin"
  local alongX = options.ridge ~= "z"
  if roof == "flat" then
    trim[#trim + 1] = block(width + 0.02, 0.012, depth + 0.02, 0.003):paint(TIMBER):at(options.at:move(0, height, 0))
  elseif roof ~= "none" then
    local span, length = alongX and depth or width, alongX and width or depth
    local shape = west.roof(span, span * (options.rise or 0.45), length, { paint = roof == "shingle" and darker(PLANK, 0.15) or TIN, wall = paint })
    trim[#trim + 1] = (alongX and shape:turn(0, 90, 0) or shape):at(options.at:move(0, height, 0))
  end
  local south = options.at:move(0, 0, -depth / 2 - 0.004)
  if options.front then
    local frontHeight = height + options.front
    trim[#trim + 1] = west.falseFront(width + 0.02, frontHeight, { top = options.top, paint = options.frontPaint, sign = options.sign })
      :at(south:move(0, 0, -0.002))
  end
  if options.porch then
    trim[#trim + 1] = west.porch(width + 0.04, options.porch, options.porchHeight or 0.16, { rail = options.rail }):at(south:move(0, 0, -0.012))
  end
  return house + group(trim):cut(hollows)
end

-- A railway's water tower, standing on y = 0: a tank of staves with iron hoops and a cone roof on braced legs, and
-- the spout that swings out over the track.
function west.waterTower(height)
  local legs, tank, radius = height * 0.55, height * 0.32, height * 0.2
  local corners = times(4, function(i) return around(radius * 0.8, 90 * i + 45, 0).position end)
  local parts = {}
  for i, c in ipairs(corners) do
    parts[#parts + 1] = beam({ c.x * 1.25, 0, c.z * 1.25 }, { c.x, legs, c.z }, radius * 0.12, radius * 0.12):paint(TIMBER)
    local n = corners[i % 4 + 1]
    parts[#parts + 1] = beam({ c.x * 1.18, legs * 0.25, c.z * 1.18 }, { n.x * 1.06, legs * 0.75, n.z * 1.06 }, radius * 0.06, radius * 0.06):paint(TIMBER)
  end
  parts[#parts + 1] = cylinder(radius * 1.08, radius * 0.08, 12, 0.002):move(0, legs, 0):paint(TIMBER)
  parts[#parts + 1] = cylinder(radius, tank, 14, 0.004):move(0, legs + radius * 0.08, 0):paint(function(p)
    return mix(PLANK, darker(PLANK, 0.15), 0.5 + 0.5 * math.sin(math.atan(p.z, p.x) * 14))
  end)
  parts[#parts + 1] = torus(radius * 1.01, radius * 0.03, 14, 3):row(3, 0, tank * 0.36, 0):move(0, legs + tank * 0.18, 0):paint(IRON)
  parts[#parts + 1] = cone(radius * 1.14, radius * 0.7, 14):move(0, legs + tank + radius * 0.08, 0):paint(TIN)
  parts[#parts + 1] = cylinder(radius * 0.08, radius * 1.2, 6, 0):turn(0, 0, 70):move(radius * 1.4, legs + tank * 0.3, 0):paint(IRON)
  return group(parts)
end

-- A farm's wind pump standing on y = 0: a tapering lattice tower, a wheel of blades facing -z and its tail vane.
-- Gives the tower and, apart, the wheel with its hub at the origin, so that a scene may turn it.
function west.windmill(height)
  local foot, head = height * 0.16, height * 0.03
  local corners = times(4, function(i) return around(1, 90 * i + 45, 0).position end)
  local parts = {}
  for i, c in ipairs(corners) do
    parts[#parts + 1] = rod({ c.x * foot, 0, c.z * foot }, { c.x * head, height, c.z * head }, height * 0.008, 4)
    local n = corners[i % 4 + 1]
    for level = 1, 3 do
      local t0, t1 = (level - 1) / 3, level / 3
      local function side(c, t) local r = lerp(foot, head, t) return { c.x * r, height * t, c.z * r } end
      parts[#parts + 1] = rod(side(c, t0), side(n, t1), height * 0.004, 3)
    end
  end
  local tower = group(parts):paint(lighter(IRON, 0.2)) + box(height * 0.05, height * 0.05, height * 0.3, 0.002):move(0, height + height * 0.02, height * 0.12):paint(IRON)
    + extrude(trapezium(height * 0.12, height * 0.2, height * 0.14), 0.003):turn(0, 90, 0):move(0, height + height * 0.02, height * 0.34):paint(WEATHERED)
  local blades = times(14, function(i)
    return extrude(trapezium(height * 0.03, height * 0.05, height * 0.2), 0.002):move(0, height * 0.14, 0):turn(0, 0, 360 / 14 * i)
  end)
  local wheel = group { group(blades):paint(lighter(TIN, 0.1)), torus(height * 0.22, height * 0.008, 16, 3):turn(90, 0, 0):paint(IRON), disc(height * 0.03, height * 0.03, 8):paint(IRON) }
  return tower, wheel:turn(0, 0, 0):move(0, 0, -0.001)
end
