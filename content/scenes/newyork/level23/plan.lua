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

-- Sash windows on a face: `spots` are { x, y } from the middle of its foot.
function plan.windows(face, floor, spots, width, height, options)
  for _, spot in ipairs(spots) do
    fix(ny.window(width, height, options):at(face:move(spot[1], spot[2], -0.002)), floor)
  end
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
  fix(shape:at(face:move(x, 0, 0)), floor)
end

-- A hollow room carved into a wall at z = 0: its floor at y = 0.
function plan.room(width, height, depth, paint)
  return hollow(rectangle(width, height), depth, paint or ny.SHADE):move(0, height / 2, 0)
end

-- A frame's own picture clipped to a disc of `radius` about `centre`, both in the same plane.
function plan.clipDisc(picture, centre, radius)
  return picture:clip(cylinder(radius, 0.1, 16, 0):move(0, -0.05, 0):turn(90, 0, 0):move(centre))
end

-- The symbol board, on the west end of the ground floor's front, above the street.
plan.symbolBoard = at(-0.26, 0.42, -plan.D / 2 - 0.06)
return plan
