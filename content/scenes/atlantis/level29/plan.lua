-- What the parts of the sunken tower share: the script, the masses and the frames on their faces.
local atlantis = require "kit.themes.atlantis"

local plan = {
  script = level { id = 29, theme = atlantis, yaw = 247.5, finestEdge = 0.05 },
  -- The model's front faces the orbit's first view; x runs to the viewer's right and z away from them.
  FRONT = at(0, 0, 0, 247.5),
}
function plan.at(x, y, z) return plan.FRONT:move(x, y, z) end

-- The tower stands at the back right, its foot on a round step.
plan.TOWER = plan.at(0.14, 0, 0.24)
plan.TOWER_H, plan.TOWER_R = 1.2, 0.15
-- The drum turns in its shell to the left of the tower.
plan.DRUM = plan.at(-0.36, 0.05, 0.1)
plan.DRUM_R, plan.DRUM_H = 0.17, 0.44
-- The trident's plinth stands before the tower, to the right.
plan.STATUE = plan.at(0.36, 0, -0.3)

-- The radius of the tower's wall at a height, as the theme's tower tapers.
function plan.towerRadius(y) return plan.TOWER_R * (1 - 0.12 * y / plan.TOWER_H) end

-- A frame on the tower's wall, `yaw` degrees round from its front to the viewer's right, facing out.
function plan.onTower(yaw, y, out)
  return plan.TOWER:turn(0, yaw, 0):move(0, y, -plan.towerRadius(y) - (out or 0))
end

-- A frame on the drum's wall, `yaw` degrees round from its front, facing out; at rest, so that what is on
-- its back (yaw 180) comes to the front when it has turned.
function plan.onDrum(yaw, y, out)
  return plan.DRUM:turn(0, yaw, 0):move(0, y, -plan.DRUM_R - (out or 0))
end

-- A dark niche on a wall at z = 0 facing -z: its floor at y = 0, `depth` into the wall, in a marble frame.
function plan.niche(width, height, depth, paint)
  paint = paint or atlantis.MARBLE
  local t = 0.008
  return group {
    box(width, height, 0.002, 0):move(0, height / 2, depth):paint(atlantis.SHADE),
    box(t, height, depth, 0):move(-width / 2 - t / 2, height / 2, depth / 2):paint(paint),
    box(t, height, depth, 0):move(width / 2 + t / 2, height / 2, depth / 2):paint(paint),
    box(width + 2 * t, t, depth, 0):move(0, height + t / 2, depth / 2):paint(paint),
    box(width + 2 * t, t, depth + 0.004, 0):move(0, -t / 2, depth / 2 - 0.002):paint(paint),
    box(width + 0.004, 0.004, 0.004, 0):move(0, height + t + 0.002, -0.001):paint(atlantis.GOLD),
  }
end

-- A panel of stone on a wall at z = 0, centred, standing out toward the viewer.
function plan.panel(width, height, paint)
  return plate(width, height, 0.008, 0.006):paint(paint or atlantis.CREAM)
end

-- A gold key whose teeth stand on these steps, of four, along its blade.
function plan.keyShape(teeth)
  local parts = {
    torus(0.012, 0.003, 14, 6):turn(90, 0, 0):move(-0.03, 0, 0),
    box(0.05, 0.005, 0.004, 0.001):move(0.0, 0, 0),
  }
  for i, step in ipairs(teeth) do
    parts[#parts + 1] = box(0.007, 0.006 * step, 0.004, 0.001):move(0.004 + 0.01 * (i - 1), -0.0025 - 0.003 * step, 0)
  end
  return group(parts):paint(atlantis.GOLD):scale(0.6)
end

return plan
