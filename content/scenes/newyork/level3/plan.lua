-- What the parts of the building site share: the script, the plans of its buildings, and the crane's reach.
local ny = require "kit.themes.ny"

local plan = {
  script = level { id = 3, theme = ny, yaw = -15, finestEdge = 0.06 },
  -- The block going up at the back: two floors of brick, and girders over them.
  block = building { at = at(-0.06, 0, 0.46), size = { 0.5, 0.34, 0.26 } },
  -- The garage on the west side of the yard, its door to the street.
  garage = building { at = at(-0.5, 0, 0.02), size = { 0.26, 0.2, 0.36 } },
  -- The street along the front: the sidewalk's top.
  SIDEWALK_TOP = 0.012,
  STREET_Z = -0.5,

  -- The crane turns on its foot in the yard's east corner.
  CRANE = at(0.44, 0, 0.16),
  -- The jib points west at the turn's start, and the trolley runs along it from `TROLLEY_IN` to `TROLLEY_OUT`.
  JIB_HEIGHT = 0.98,
  TROLLEY_IN = 0.17,
  TROLLEY_OUT = 0.47,
  -- Degrees over the turn's whole timeline.
  SLEW = -140,
  -- The chain's links, and the height of the hook's eye with the chain right down.
  LINKS = 37,
  LINK = 0.0205,
  HOOK_LOW = 0.17,
}

-- Where the hook's eye hangs at a pose of the boom, the turn and the chain, each 0 to 1.
function plan.hookAt(boom, turn, chain)
  local reach = plan.TROLLEY_IN + (plan.TROLLEY_OUT - plan.TROLLEY_IN) * boom
  return plan.CRANE:turn(0, plan.SLEW * turn, 0):point(-reach, plan.HOOK_LOW + plan.LINKS * plan.LINK * chain, 0)
end

-- A hollow room carved into a wall at z = 0: its floor at y = 0.
plan.room = room

return plan
