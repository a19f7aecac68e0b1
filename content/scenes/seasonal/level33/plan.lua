-- What the parts of the beach share: the script, the places of its masses and the frames on their faces.
local summer = require "kit.themes.summer"

local plan = {
  script = level { id = 33, theme = summer, yaw = 0, finestEdge = 0.35 },
  -- The lighthouse's foot, square, with the anchor door on its front.
  LIGHTHOUSE = at(-0.3, 0, 0.26),
  FOOT = { 0.3, 0.2, 0.28 },
  -- The boardwalk of the huts, a little over the sand.
  DECK_Y = 0.035,
  builders = {},
}

-- What a script lights as it chooses or presses: the accent, with a warm glow.
plan.GLOW = glowing(ACCENT, 0xFFB27A)

-- A frame in the world, `yaw` as for `at`.
function plan.at(x, y, z, yaw) return at(x, y or 0, z or 0, yaw or 0) end

-- What must be built last, once every part has carved what it needs out of it.
function plan.later(build) table.insert(plan.builders, build) end
function plan.build()
  for _, build in ipairs(plan.builders) do build() end
end

-- A panel that opens like a cupboard door on a hinge at its left edge, and its board: a framed face of `size`
-- at `front` (a frame on a wall), whose parts ride on the node `name`. Gives the node and the face's frame.
function plan.panel(name, front, size, paint)
  local hinge = front:move(-size[1] / 2, 0, -0.002)
  local door = node(name):place(hinge)
  local face = board { at = front:move(0, 0, -0.002), size = size, paint = paint or summer.WHITE, rim = metal(0xE9B43C), on = door, depth = 0.008 }
  door:animate { turn = { 0, 105, 0 }, time = 1.2, ease = ease.smooth, sound = "mech/doorWood" }
  return door, face
end

-- A dark niche behind a panel, carved into a wall: a tool standing in the world, for a hut's `hollows`.
function plan.niche(front, size, depth)
  return box(size[1] - 0.006, size[2] - 0.006, depth * 2, 0):paint(summer.SHADE):at(front)
end

-- The mark of a goal place: a gold ring round a dark hollow.
function plan.goal(radius)
  return ring(radius, radius * 1.2, 0.003, 12):paint(metal(0xE9B43C)) + decal(circle(radius, 12), 0.0016):paint(RECESS)
end

-- Pips in a row that mark what belongs together.
function plan.pips(count, size)
  size = size or 0.003
  return lineUp(times(count, function() return decal(circle(size, 8)) end), size * 2.6)
end

return plan
