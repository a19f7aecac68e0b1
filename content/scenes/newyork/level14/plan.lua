-- What the parts of the cinema share: the script, and the plans of the buildings.
local ny = require "kit.themes.ny"

local plan = {
  script = level { id = 14, theme = ny, yaw = -20 },
  -- The picture palace, its entrance under the marquee to the south, the street.
  cinema = building { at = at(0, 0, 0.12), size = { 0.5, 0.66, 0.46 } },
  -- A brownstone on its west side, which holds the star wall in its yard wall.
  brownstone = building { at = at(-0.45, 0, 0.1), size = { 0.32, 0.5, 0.4 } },
  -- A brick shop on its east side, with the round door behind its facade and a water tower on its roof.
  shop = building { at = at(0.44, 0, 0.1), size = { 0.3, 0.38, 0.4 } },
  -- The sidewalk runs along the south side, and the street before it.
  SIDEWALK_Z = -0.2,
  STREET_Z = -0.45,
  -- The ball and its beams stand on the cinema's flat roof.
  ROOF = 0.66,
}

return plan
