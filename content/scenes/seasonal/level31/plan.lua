-- What the parts of the winter cabin share: the script, the cabin's plan and the frames on its walls.
local winter = require "kit.themes.winter"

local plan = {
  -- The cabin's door, the mailbox and the big snowman are seen first.
  script = level { id = 31, theme = winter, yaw = -20, finestEdge = 0.4 },
  -- The cabin: its walls' width along x, height and depth along z, and the height of its roof's ridge.
  W = 0.5, H = 0.31, D = 0.32, RISE = 0.33,
  -- The stone chimney up its east end, standing well over the ridge.
  CHIMNEY_H = 0.95,
}
plan.CABIN = at(0, 0, 0.12)
plan.cabin = building { at = plan.CABIN, size = { plan.W, plan.H, plan.D } }

-- The rooms carved into the cabin, collected until it is raised at last.
local hollows = {}
function plan.carve(tool) hollows[#hollows + 1] = tool end

-- A frame on a wall of the cabin, `x` along it from its middle and `y` up, facing out.
function plan.on(side, x, y) return plan.cabin[side]:move(x, y, -0.001) end
-- The same, on the round faces of the logs, for what is fixed on them.
function plan.onLogs(side, x, y) return plan.on(side, x, y):move(0, 0, -0.017) end

-- The inside of the cabin's rooms: warm pine boards.
plan.PINE_BOARDS = 0xC08A58

-- A carving tool for a room behind an opening of `width` by `height` on the frame `sill`, `depth` deep.
function plan.room(sill, width, height, depth, paint)
  plan.carve(hollow(rectangle(width, height), depth, paint or plan.PINE_BOARDS):move(0, height / 2, 0):at(sill))
end

-- The snowman's three buttons, shapes on a wall at z = 0: button 1 round and blue, button 2 square and green,
-- button 3 a yellow triangle, each with its holes.
local BUTTONS = { { outline = circle(0.018, 16), paint = winter.WOOLS[1] },
                  { outline = rectangle(0.032, 0.032, 0.005), paint = winter.WOOLS[2] },
                  { outline = { vec(-0.02, -0.015), vec(0.02, -0.015), vec(0, 0.021) }, paint = winter.WOOLS[3] } }
function plan.buttonShape(k, size)
  local shape = BUTTONS[k]
  local holes = group(times(2, function(i) return decal(circle(0.003, 6), 0.0052):move((i - 1.5) * 0.01, k == 3 and -0.003 or 0, 0) end))
  return (extrude(shape.outline, 0.005, 0.0015):paint(shape.paint) + holes:paint(darker(shape.paint, 0.5))):scale(size or 1)
end

-- The carrot of the snowman's nose, lying along -z from z = 0.
function plan.carrotShape() return winter.carrot(0.05):turn(-90, 0, 0) end

-- The cabin itself, raised last, once every part has carved its rooms into it: log walls, the roof under snow
-- with its icicles, and the white trim of its corners.
function plan.raiseCabin()
  local walls = winter.logWalls({ plan.W, plan.H, plan.D }):at(plan.CABIN)
  -- One at a time, since tools that overlap do not add up.
  for _, tool in ipairs(hollows) do walls = walls:cut(tool) end
  scenery(walls)
  scenery(winter.snowRoof(plan.W + 0.06, plan.D + 0.08, plan.RISE):at(plan.CABIN:move(0, plan.H, 0)))
  -- The gables: boards in the triangle under the roof at either end.
  local half = plan.D / 2 + 0.01
  local gable = prism({ { -half, 0 }, { half, 0 }, { 0, plan.RISE - 0.01 } }, 0.012, 0.002):turn(0, 90, 0):paint(darker(winter.LOG, 0.1))
  for _, x in ipairs { -plan.W / 2 + 0.004, plan.W / 2 - 0.004 } do scenery(gable:move(x, plan.H, 0):at(plan.CABIN)) end
  -- A stone footing that the logs stand on.
  scenery(block(plan.W + 0.04, 0.014, plan.D + 0.04, 0.004):move(0, -0.006, 0):paint(winter.STONE):at(plan.CABIN))
end

return plan
