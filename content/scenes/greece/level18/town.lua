-- The plan of the town, which climbs from the ground to the church in two great steps.
local greece = require "kit.themes.greece"

local LOW, HIGH = 0.34, 0.68

local town = {
  LOW = LOW,
  HIGH = HIGH,
  pottery = building { at = at(-0.26, 0, -0.3), size = { 0.32, LOW, 0.4 }, paint = greece.OCHRE, skirting = greece.WHITE },
  gatehouse = building { at = at(0.26, 0, -0.3), size = { 0.32, LOW, 0.4 } },
  taverna = building { at = at(-0.435, 0, 0.11), size = { 0.33, 0.26, 0.34 } },
  terrace = building { at = at(0.435, 0, 0.1), size = { 0.33, 0.3, 0.34 }, paint = greece.ROSE, skirting = greece.WHITE },
  store = building { at = at(-0.4, 0, 0.42, 135), size = { 0.26, 0.3, 0.2 }, paint = greece.ROSE, skirting = greece.WHITE },
  chapel = building { at = at(0, 0, 0.51), size = { 0.32, 0.42, 0.3 }, roof = "none" },
  rook = building { at = at(0.42, 0, 0.43, -135), size = { 0.19, 0.62, 0.19 }, paint = greece.STONE, skirting = greece.ROCK, roof = "none" },
  hill = building { at = at(0, 0, 0.08), size = { 0.6, HIGH - 0.008, 0.48 }, roof = "none", skirting = false },
  leftTower = building { at = at(-0.255, LOW, -0.27), size = { 0.23, 0.42, 0.22 }, roof = "none" },
  rightTower = building { at = at(0.255, LOW, -0.27), size = { 0.23, 0.42, 0.22 }, roof = "none" },
  church = building { at = at(0, HIGH, 0.09), size = { 0.38, 0.36, 0.38 }, roof = "none" },
}

function town.sill(width, depth)
  return box(width, 0.012, depth, 0):move(0, -0.0055, 0.006 - depth / 2):paint(greece.STONE)
end

-- Plainer than `greece.steps`, for there are many. They rise away from the viewer.
function town.steps(width, height, depth, count)
  local outline = { vec(depth, 0), vec(0, 0) }
  for i = 1, count do outline = chain(outline, { vec(depth * (i - 1), height * i) / count, vec(depth * i, height * i) / count }) end
  return prism(outline, width):turn(0, -90, 0):paint(function(_, normal) return normal.y > 0.5 and greece.STONE or greece.WHITE end)
end

-- Carves a square-headed room whose floor meets the wall at `foot`.
function town.room(house, foot, width, height, depth)
  house:carve(hollow(rectangle(width, height), depth, greece.SHADE):at(foot:move(0, height / 2, 0)))
  local frame = extrude(rectangle(width + 0.022, height + 0.022), 0.008):cut(box(width, height, 0.1, 0))
  scenery(frame:paint(greece.BLUE):at(foot:move(0, height / 2, 0)))
end

-- The same with a round head.
function town.niche(house, foot, width, height, depth)
  house:carve(hollow(archway(width, height), depth, greece.SHADE):at(foot))
  scenery((greece.portal(width, height, greece.BLUE) + town.sill(width + 0.04, 0.03)):at(foot))
end

-- A cat on a cushion, which a column lifts by `rise` to the frame `top`.
function town.catLift(lift, name, options)
  local floor = options.top:move(0, -options.rise, 0)
  local column = cylinder(0.03, options.rise + 0.004, 12, 0):move(0, -options.rise - 0.016, 0):paint(greece.MARBLE)
  door(lift, { at = floor, move = { 0, options.rise, 0 }, time = options.time or 2, sound = "mech/rise",
               ease = function(t) return ease.smooth(clamp(2 * t - 1, 0, 1)) end,
               shape = { column, cushion(0.08, options.paint or greece.PINK):move(0, -0.012, 0) } })
  cat(name, { at = floor, coat = options.coat })
end

-- The close-up of something that stands out from a wall. Its area, of this size, is shallower than it, so that
-- it can also be taken from a neighbouring close-up.
function town.wallSpot(area, camera, foot, size, pitch)
  view(area, camera, { at = foot:move(0, 0.045, -0.02), size = { 0.17, 0.18 }, pitch = pitch or 14,
                       areaAt = foot:move(0, size[2] / 2 - 0.01, -size[3] / 2), area = size })
end

-- A panel in a room, which turns its back to the front. Gives the frames of its two faces.
function town.revolving(name, pivot, width, height)
  local panel = box(width - 0.002, height - 0.002, 0.012, 0):paint(greece.WHITE)
  door(name, { at = pivot, shape = panel, turn = { 0, 180, 0 }, time = 1.8 })
  return pivot:move(0, 0, -0.006), pivot:turn(0, 180, 0):move(0, 0, -0.006)
end

return town
