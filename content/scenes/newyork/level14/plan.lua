-- What the parts of the cinema share: the script, and the plans of the buildings.
local ny = require "kit.themes.ny"

local plan = {
  script = level { id = 14, theme = ny, yaw = -20, finestEdge = 0.1 },
  -- The picture palace, its entrance under the marquee to the south, the street.
  cinema = building { at = at(0, 0, 0.12), size = { 0.5, 0.66, 0.46 } },
  -- A brownstone on its west side, which holds the star wall in its yard wall.
  brownstone = building { at = at(-0.45, 0, 0.1), size = { 0.32, 0.5, 0.4 } },
  -- A brick shop on its east side, with the round door behind its facade and a water tower on its roof.
  shop = building { at = at(0.44, 0, 0.1), size = { 0.3, 0.38, 0.4 } },
  -- The sidewalk runs along the south side, and the street before it.
  SIDEWALK_Z = -0.2,
  STREET_Z = -0.45,
  -- The marquee over the doors: the height of its foot, its own height and how far it stands out.
  MARQUEE_FOOT = 0.22,
  MARQUEE_HEIGHT = 0.07,
  MARQUEE_DEPTH = 0.12,
  -- The ball and its beams stand on the cinema's flat roof.
  ROOF = 0.66,
}

-- A box on y = 0 that opens to -z through a doorway of `gap` = { width, height }, whose sill stands `sill` over
-- the floor: floor, back, sides and the front round the doorway, of walls `wall` thick. Unpainted, and without a
-- roof, so that each can put its own on.
function plan.booth(width, height, depth, wall, gap, sill)
  local front = -(depth - wall) / 2
  local parts = {
    block(width, wall, depth),
    block(wall, height, depth):move(-(width - wall) / 2, 0, 0),
    block(wall, height, depth):move((width - wall) / 2, 0, 0),
    block(width, height, wall):move(0, 0, (depth - wall) / 2),
    block((width - gap[1]) / 2, height, wall):move(-(width + gap[1]) / 4, 0, front),
    block((width - gap[1]) / 2, height, wall):move((width + gap[1]) / 4, 0, front),
    block(gap[1], height - sill - gap[2], wall):move(0, sill + gap[2], front),
  }
  if sill > wall then parts[#parts + 1] = block(gap[1], sill, wall):move(0, 0, front) end
  return group(parts)
end

return plan
