-- What the parts of the wreck and the tall house share: the script, the masses and the frames on their faces.
local atlantis = require "kit.themes.atlantis"

local plan = {
  -- The drowned city is seen behind the model from the start.
  script = level { id = 27, theme = atlantis, yaw = 332.5, finestEdge = 0.2 },
  -- The house: three storeys under a roof terrace.
  W = 0.34, D = 0.28, STOREY = 0.3, FLOORS = 3,
}
plan.H = plan.STOREY * plan.FLOORS
-- Every place is given in the frame of the first view: x to its right, z away from it.
plan.FRONT = at(0, 0, 0, 332.5)
function plan.at(x, y, z, yaw) return plan.FRONT:move(x, y or 0, z or 0):turn(0, yaw or 0, 0) end

plan.house = building { at = plan.at(0.2, 0, 0.17), size = { plan.W, plan.H, plan.D } }
-- A frame on a face of the house, `x` along it from its middle and `y` up, facing out.
function plan.on(side, x, y, out) return plan.house[side]:move(x, y, -0.001 - (out or 0)) end
-- The roof terrace's floor, facing the front.
plan.ROOF = plan.house.at:move(0, plan.H + 0.012, 0)

-- The ship lies with its bow to the front left and its port side toward the house; x runs from the stern to
-- the bow along its keel, so that -x is forward, and -z is the port side.
plan.SHIP = plan.at(-0.4, 0, 0.17, -53)
plan.SHIP_LENGTH, plan.DECK = 0.72, 0.17
-- The crab stands at the front right, looking at the viewer.
plan.CRAB = plan.at(0.44, 0, -0.4, 18)

plan.room = room

-- A dark niche on a wall at z = 0 facing -z: its floor at y = 0, `depth` into the wall, in a marble frame.
function plan.niche(width, height, depth, paint)
  paint = paint or atlantis.MARBLE
  local t = 0.008
  return group {
    box(width, height, 0.002, 0):move(0, height / 2, depth):paint(atlantis.SHADE),
    box(0.002, height, depth, 0):move(-width / 2, height / 2, depth / 2):paint(atlantis.SHADE),
    box(0.002, height, depth, 0):move(width / 2, height / 2, depth / 2):paint(atlantis.SHADE),
    box(width, 0.002, depth, 0):move(0, height, depth / 2):paint(atlantis.SHADE),
    box(width + 2 * t, 0.004, depth, 0):move(0, -0.002, depth / 2):paint(paint),
    border(rectangle(width, height), t, 0.006):move(0, height / 2, 0):paint(paint),
  }
end

plan.panel = atlantis.panel

plan.pips = atlantis.pips

return plan
