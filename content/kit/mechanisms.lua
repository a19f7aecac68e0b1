-- Parts that move under a finger, and what they are built into. All take `at`, a frame on the wall or board
-- (lay it on its back with `turn(90, 0, 0)` for a table), and `on`, the node that carries their fixed trim if
-- that is not the scenery. They give back their node, so that more can be added.

-- A collider alone: a click area, a place for an item, a shield.
function touch(name, frame, size) return node(name):place(frame):collide(size) end

-- Puts the members of an array on frames, or on `points` of one frame.
function markers(names, frames, points)
  local members = nodes(names)
  if points then frames = each(points, function(point) return frames:move(point) end) end
  assert(#frames == #members, ("%d markers but %d places"):format(#members, #frames))
  for i, member in ipairs(members) do member:place(frames[i]) end
  return members
end

-- The points of a grid about the origin, row by row from the top left.
function grid(columns, rows, spacing, spacingY)
  return times(columns * rows, function(i)
    local column, row = (i - 1) % columns, (i - 1) // columns
    return vec((column - (columns - 1) / 2) * spacing, ((rows - 1) / 2 - row) * (spacingY or spacing))
  end)
end

-- A framed board to build a puzzle on. Gives the frame of its face.
function board(options)
  local width, height = table.unpack(options.size)
  local depth, corner = options.depth or 0.01, options.corner or 0.012
  local face = extrude(rectangle(width, height, corner), depth):paint(options.paint)
  local rim = border(rectangle(width, height, corner), 0.009, depth + 0.005):paint(options.rim or BRASS)
  fix((face + rim):at(options.at), options.on)
  return options.at:move(0, 0, -depth)
end

-- The shape of grooves along paths of points, which may meet and cross.
function grooves(paths, width, rimPaint)
  width = width or 0.011
  return group(each(paths, function(path)
    return painted(path, width + 0.006, 0.0007):paint(rimPaint or BRASS) + painted(path, width, 0.0014):paint(RECESS)
  end))
end

-- The shape of a round handle, with a sign on it or else a dimple.
function knob(radius, sign)
  local depth = radius * 0.8
  local mark = (sign or decal(circle(radius * 0.36, 10))):paint(ACCENT_MARK)
  return disc(radius, depth):paint(ACCENT) + mark:move(0, 0, -depth)
end

-- The shape of the mark on a slider's goal: a ring with a paw in it.
function goalMark(radius, paint)
  local sign = ring(radius, radius * 1.22, 0.004, 16) + symbol("paw", radius * 1.3):move(0, 0, -0.0016)
  return sign:paint(paint or BRASS) + decal(circle(radius), 0.0021):paint(RECESS)
end

-- The same mark laid flat, for a fraction of its triangles: a paw in a brass ring.
function flatGoalMark(radius)
  return decal(circle(radius * 1.22, 14), 0.0012):paint(BRASS) + decal(circle(radius, 14), 0.0018):paint(RECESS)
    + symbol("paw", radius * 1.3):move(0, 0, -0.0012):paint(BRASS)
end

-- A handle in a straight groove, for `dragLinear`. It starts at `at` and ends at `travel` = { x, y } from there.
--   stops   the number of detents to mark;  shape  in place of the knob;  radius, time, loop
function slider(name, options)
  local travel, radius = vec(options.travel), options.radius or 0.015
  local trim = grooves({ { vec(), travel } }, radius * 0.65)
  local across = vec(-travel.y, travel.x):unit() * radius * 0.85
  for i = 1, options.stops or 0 do
    local stop = travel * ((i - 1) / (options.stops - 1))
    trim = trim + painted({ stop - across, stop + across }, 0.003, 0.0007):paint(BRASS)
  end
  fix(trim:at(options.at), options.on)
  local handle = node(name):place(options.at):dress(options.shape or knob(radius)):collide(0.002)
  handle:animate { move = travel, time = options.time or 0.5, loop = options.loop or "loop/slideWood" }
  return options.stops and handle:sound("Hotspot", "mech/detent") or handle
end

-- A handle that a script moves along markers. Draw its `grooves` and place its `markers` yourself.
function runner(name, options)
  return node(name):place(options.at):dress(options.shape or knob(options.radius or 0.014, options.sign))
    :sound("Animate", options.loop or "loop/slideWood")
end

-- The degrees about its z axis by which a part must turn, over its whole timeline, to stay under a finger
-- that circles it with `rotateAbove` at this speed.
function followingTurn(speed) return 360 / speed end

-- A wheel seen face on, for `rotateAbove` at the script's `speed`.
--   faces   signs round its rim; sign k + 1 stands under a fixed pointer at detent k
--   marks   or signs round it on the wall; its own pointer shows sign k + 1 at detent k
--   shape   in place of the plain wheel;  turn  degrees over the whole timeline, if not one turn
--   touch   the name of its click area, if it has one;  radius, time
function dial(name, options)
  local radius, depth = options.radius or 0.03, 0.012
  local turn = options.turn or followingTurn(options.speed > 0 and 1 or -1)
  local wheel = options.shape or extrude(gearOutline(radius, 12, radius * 0.08), depth, 0.0015):paint(ACCENT)
  local trim = disc(radius * 1.12, 0.003, 24):paint(BRASS)
  for i, face in ipairs(options.faces or {}) do
    wheel = wheel + face:paint(ACCENT_MARK):move(0, radius * 0.62, -depth):turn(0, 0, -turn * (i - 1) / #options.faces)
  end
  for i, mark in ipairs(options.marks or {}) do
    trim = trim + mark:paint(BRASS):move(polar(radius * 1.55, 90 + turn * (i - 1) / #options.marks))
  end
  if options.faces then
    trim = trim + symbol("triangle", radius * 0.42, 0.008):paint(BRASS):turn(0, 0, 180):move(0, radius * 1.28, 0)
  elseif not options.shape then
    wheel = wheel + symbol("arrow", radius * 1.4, 0.003):paint(ACCENT_MARK):move(0, 0, -depth)
  end
  fix(trim:at(options.at), options.on)

  local part = node(name):place(options.at):dress(wheel)
  local handle = options.touch and node(options.touch):place(options.at) or part
  handle:collideConvex(cylinder(radius * 1.1, depth * 1.3, 12, 0):turn(-90, 0, 0))
  return part:animate { turn = { 0, 0, turn }, time = options.time or 2, loop = "loop/turn" }:sound("Hotspot", "mech/detent")
end

-- A many-sided roller about the frame's y axis, for `rotateFacing` about that axis at the script's `speed`.
-- `faces[k + 1]` is in front at detent k. `at` is its centre.
--   radius, height, touch, paint
function drum(name, options)
  local radius, height, count = options.radius or 0.024, options.height or 0.034, #options.faces
  local turn = options.speed > 0 and 360 or -360
  local profile = { { radius - 0.003, -height / 2 }, { radius, 0.003 - height / 2 }, { radius, height / 2 - 0.003 }, { radius - 0.003, height / 2 } }
  local roller = lathe(profile, count, { crease = 25 }):paint(options.paint or ACCENT)
  for i, face in ipairs(options.faces) do
    roller = roller + face:paint(ACCENT_MARK):move(0, 0, -radius * cos(180 / count)):turn(0, -turn * (i - 1) / count, 0)
  end
  local part = node(name):place(options.at):dress(roller)
  local handle = options.touch and node(options.touch):place(options.at) or part
  handle:collide { radius * 2, height, radius * 2 }
  return part:animate { turn = { 0, turn, 0 }, time = 2, loop = "loop/turn" }:sound("Hotspot", "mech/detent")
end

-- A push button in a collar. It springs back, or with `stays` is down at the end of its timeline.
--   sign   a shape on its cap;  shape  in place of the round cap;  radius, time, sound
function button(name, options)
  local radius = options.radius or 0.016
  fix((ring(radius * 1.05, radius * 1.3, 0.005, 16):paint(BRASS) + decal(circle(radius * 1.1)):paint(RECESS)):at(options.at), options.on)
  return node(name):place(options.at):dress(options.shape or knob(radius, options.sign)):collide(0.002):animate {
    move = { 0, 0, radius * 0.6 }, time = options.time or 0.4, sound = options.sound or "mech/button",
    ease = options.stays and ease.smooth or ease.thereAndBack }
end

-- An arm that points up the frame from a pivot and swings by `turn` = { x, y, z } degrees; turn the frame to
-- choose where it starts.
--   length, time, sound
function lever(name, options)
  local length = options.length or 0.06
  fix(dome(length * 0.26, 12):turn(-90, 0, 0):paint(BRASS):at(options.at), options.on)
  local arm = rod({ 0, 0, -length * 0.15 }, { 0, length, -length * 0.25 }, length * 0.07, 8):paint(metal(0xD9D4CC))
    + sphere(length * 0.22):move(0, length, -length * 0.25):paint(ACCENT)
  return node(name):place(options.at):dress(arm):collide(0.006)
    :animate { turn = options.turn, time = options.time or 0.6, sound = options.sound or "mech/lever" }
end

-- Something that a script opens. `shape` is modelled about `at`, which is the hinge of what turns; the other
-- options are those of `animate`, eased and with a sound unless you say otherwise.
function door(name, options)
  return node(name):place(options.at):dress(options.shape)
    :animate(merged({ ease = ease.smooth, time = 1.2, sound = "mech/doorStone" }, options))
end

-- Cuts `picture`, drawn in decals or low relief about the origin, into the tiles of a swap or sliding board and
-- lays them out solved. Gives the frames of the cells.
--   columns, rows, spacing (and spacingY), paint  of a tile's face
function tiles(names, options)
  local width, height, depth = options.spacing - 0.003, (options.spacingY or options.spacing) - 0.003, 0.008
  local cells = grid(options.columns, options.rows, options.spacing, options.spacingY)
  for i, tile in ipairs(nodes(names)) do
    local window = box(width - 0.005, height - 0.005, 0.1, 0)
    local face = decal(rectangle(width - 0.005, height - 0.005), 0.0005):paint(options.paint or ACCENT_MARK)
      + options.picture:move(-cells[i]):clip(window)
    tile:place(options.at:move(cells[i])):dress { plate(width, height, depth):paint(ACCENT), face:move(0, 0, -depth) }
      :collide():sound("Play", "mech/tile")
  end
  return each(cells, function(cell) return options.at:move(cell) end)
end

-- Cuts `picture` into rings that turn about one centre, for `rotateAbove` at the script's `speed`. It is whole
-- with all at 0. `radii` are the outer radii, one for each name; the smallest ring is a full disc,
-- unless one more radius leaves a hole in it.
--   askew   for each ring, the degrees by which it is past a half turn at 0.5: rings that all start there
--           would otherwise show the picture whole, only upside down
function pictureRings(names, options)
  local depth, gap = 0.01, 0.001
  local function rodOf(radius) return cylinder(radius, 0.1, 32, 0):move(0, -0.05, 0):turn(90, 0, 0) end
  return each(nodes(names), function(part, i)
    local outer, inner = options.radii[i], 0
    for _, radius in ipairs(options.radii) do
      if radius < outer then inner = math.max(inner, radius) end
    end
    local body = inner > 0 and ring(inner + gap, outer, depth, 32) or disc(outer, depth, 32)
    local art = options.picture:clip(rodOf(outer - gap))
    if inner > 0 then
      local seam = lathe({ { inner + gap, 0.002 }, { inner + 3.5 * gap, 0.002 }, { inner + 3.5 * gap, -0.002 }, { inner + gap, -0.002 } }, 32, { closed = true })
      art = art:cut(rodOf(inner + 2 * gap)) + seam:turn(90, 0, 0):paint(RECESS)
    end
    local turn, lead = options.speed > 0 and 360 or -360, options.askew and options.askew[i] / 360 or 0
    local function unevenly(t) return t + lead * (1 - math.abs(2 * t - 1)) end
    return part:place(options.at):dress { body:paint(options.paint or ACCENT), art:move(0, 0, -depth) }:collideExactly(body)
      :animate { turn = { 0, 0, turn }, ease = unevenly, time = 3, loop = "loop/turn" }:sound("Hotspot", "mech/detent")
  end)
end
