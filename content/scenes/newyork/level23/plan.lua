-- The skyscraper's plan: a ground floor of brownstone and an upper floor of brick, both on the lift's holder,
-- which lowers the upper floor onto the base. Each floor's faces give the frames of what is built on them.
local ny = require "kit.themes.ny"

local plan = {}
plan.GROUND_H, plan.UPPER_H = 0.86, 0.8
plan.W, plan.D = 0.86, 0.62
plan.UPPER_W, plan.UPPER_D = plan.W * 0.8, plan.D * 0.8
plan.BOARD, plan.INK = ny.LIMESTONE, ny.CAST_IRON

-- The floors as they stand while the holder rests at 0; the upper floor comes down by the ground floor's height.
plan.ground = building { at = at(0, 0, 0), size = { plan.W, plan.GROUND_H, plan.D } }
plan.upper = building { at = at(0, plan.GROUND_H, 0), size = { plan.UPPER_W, plan.UPPER_H, plan.UPPER_D } }
plan.ROOF = plan.GROUND_H + plan.UPPER_H

-- On the south faces, x from the middle and y from the floor's foot.
function plan.onGround(x, y) return at(x, y, -plan.D / 2 - 0.01) end
function plan.onUpper(x, y) return at(x, plan.GROUND_H + y, -plan.UPPER_D / 2 - 0.01) end

-- Fixed parts ride with their floor on the holder, never with the base.
function plan.fixGround(shape) fix(shape, "empFloor1") end
function plan.fixUpper(shape) fix(shape, "empFloor2") end

-- What is too thin or flat to gain from baked shade rides unshaded on the part that holds it, which halves its
-- triangles.
plan.trim = ny.trim

-- A row house of the theme's kind on a floor, with its rooms carved: its walls of `paint`, BROWNSTONE with a
-- rusticated ground storey and a cornice on its south face, or brick; a stone course over the ground storey and a
-- parapet round its roof. Only the walls and the cornice take baked shade: the paint on the walls, the stone
-- course and the parapet are too thin or too flat to gain from it, and ride on the floor's trim.
--   at, size = { width, height, depth };  floors;  paint;  hollows  carving tools that stand in the world
function plan.house(floor, options)
  local width, height, depth = table.unpack(options.size)
  local storey, paint = height / options.floors, options.paint
  local hollows = group(options.hollows or {})
  local isBrownstone = paint == ny.BROWNSTONE
  node(floor):hold(block(width, height, depth, 0.003):paint(paint):at(options.at):cut(hollows))

  local trim = {}
  for i = 1, 4 do
    local across = i % 2 == 1 and width or depth
    local face = options.at:turn(0, 90 * (i - 1), 0):move(0, 0, -(i % 2 == 1 and depth or width) / 2)
    trim[#trim + 1] = (isBrownstone and ny.rustication(across - 0.004, storey * 0.96, paint)
      or ny.bricks(across - 0.01, height - 0.004, { paint = paint, density = 80 })):at(face)
    trim[#trim + 1] = box(across + 0.004, 0.007, 0.006, 0.0015):move(0, storey, -0.001):paint(ny.LIMESTONE):at(face)
    if i == 1 and isBrownstone then
      node(floor):hold(ny.cornice(across, 0.04, { spacing = 0.1, square = true }):at(face:move(0, height - 0.02, 0)):cut(hollows))
    end
  end
  trim[#trim + 1] = ny.parapet(width, depth, { paint = paint, plain = true }):at(options.at:move(0, height, 0))
  plan.trim(group(trim):cut(hollows), floor)
end

-- Sash windows on a face: `spots` are { x, y } from the middle of its foot.
function plan.windows(face, floor, spots, width, height, options)
  for _, spot in ipairs(spots) do
    plan.trim(ny.window(width, height, options):at(face:move(spot[1], spot[2], -0.002)), floor)
  end
end

-- The same windows painted flat, with only their sill and lintel standing out, for faces that no close-up sees.
function plan.flatWindows(face, floor, spots, width, height)
  local window = group {
    decal(rectangle(width + 0.013, height + 0.013), 0.0016):paint(0xEDE6D8),
    decal(rectangle(width, height), 0.0022):paint(ny.PANE),
    group { decal(rectangle(0.003, height * 0.9), 0.0026), decal(rectangle(width, 0.005), 0.0028) }:paint(0xEDE6D8),
    box(width + 0.016, 0.006, 0.014, 0):move(0, -height / 2 - 0.006, -0.006):paint(ny.LIMESTONE),
    box(width + 0.014, 0.01, 0.009, 0):move(0, height / 2 + 0.009, -0.004):paint(ny.LIMESTONE),
  }
  for _, spot in ipairs(spots) do plan.trim(window:at(face:move(spot[1], spot[2], -0.002)), floor) end
end

-- A lift's steel doors in a limestone frame, with the dial over them that shows where the car is.
function plan.liftDoor(face, floor, x, width, height)
  local shape = group {
    box(width + 0.024, height + 0.016, 0.008, 0.002):move(0, height / 2 + 0.004, -0.002):paint(ny.LIMESTONE),
    box(width / 2 - 0.002, height - 0.004, 0.004, 0.001):move(-width / 4, height / 2, -0.007):paint(ny.GIRDER),
    box(width / 2 - 0.002, height - 0.004, 0.004, 0.001):move(width / 4, height / 2, -0.007):paint(ny.GIRDER),
    decal(sector(0.014, 0.02, 0, 180, 10)):move(0, height + 0.02, -0.0065):paint(ny.CAST_IRON),
    painted({ { 0, height + 0.02 }, { -0.012, height + 0.03 } }, 0.002):move(0, 0, -0.007):paint(ny.CAST_IRON),
  }
  plan.trim(shape:at(face:move(x, 0, 0)), floor)
end

-- A hollow room carved into a wall at z = 0: its floor at y = 0.
plan.room = room

-- A frame's own picture clipped to a disc of `radius` about `centre`, both in the same plane.
function plan.clipDisc(picture, centre, radius)
  return picture:clip(cylinder(radius, 0.1, 16, 0):move(0, -0.05, 0):turn(90, 0, 0):move(centre))
end

-- A small plaque of three dials' picture as it stands when they are set, on their `ground`, `scale` of its size.
-- Paint alone, it rides on the floor's trim.
function plan.dialsGoal(picture, ground, step, radius, scale, frame, floor)
  local discs = group(times(3, function(i)
    local centre = vec((i - 2) * step, 0)
    return group { decal(circle(radius, 16)):move(centre):paint(ground), plan.clipDisc(picture, centre, radius - 0.002):move(0, 0, -0.0012) }
  end))
  plan.trim(group { plate(3 * step * scale + 0.012, 2 * radius * scale + 0.012, 0.003, 0.002):paint(ny.LIMESTONE),
              discs:scale(scale):move(0, 0, -0.003) }:at(frame), floor)
end

-- A cat's eye of `radius`, looking toward -z: a green glass lens with a dark slit pupil and a glint.
function plan.catsEye(radius)
  local front = radius * 0.45
  return group {
    sphere(radius, 10):scale(1, 1, 0.45):paint(glowing(0x5FD0A0, 0x2A8060)),
    decal(circle(radius * 0.75, 12), front + 0.0001):scale(0.3, 1, 1):paint(ny.TAR),
    decal(circle(radius * 0.18, 6), front + 0.0002):move(radius * 0.4, radius * 0.4, 0):paint(0xFFFCF2),
  }
end

-- The symbol board, on the west end of the ground floor's front, above the street.
plan.symbolBoard = at(-0.26, 0.42, -plan.D / 2 - 0.06)
return plan
