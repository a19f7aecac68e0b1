-- What the parts of the scene share.
local egypt = require "kit.themes.egypt"

local plan = {
  script = level { id = 10, theme = egypt, yaw = -42 },
  shrine = building { at = at(0, 0, 0.13), size = { 0.52, 0.46, 0.8 } },
  ROOF = 0.51,
}

-- The shape of a pyramid that the altar wants, standing on y = 0.
plan.PYRAMID = tiers({ { 0, 0.04 }, { 0.005, 0.04 }, { 0.038, 0 } }, 0.002):paint(egypt.GOLD)
  + decal(trapezium(0.016, 0.001, 0.016), 0.0008):turn(31, 0, 0):move(0, 0.009, -0.0176):radial(4):paint(egypt.LAPIS)

-- The shape of the crowbar, with its claw at the origin and its grip up the y axis.
plan.CROWBAR = tube({ { 0.014, -0.008, 0 }, { 0.002, 0, 0 }, { 0, 0.016, 0 }, { 0, 0.1, 0 } }, 0.0045):paint(metal(0xC9CCD6))
  + lathe({ { 0.005, 0.068 }, { 0.009, 0.074 }, { 0.008, 0.115 }, { 0.011, 0.124 }, { 0, 0.132 } }, 10):paint(ACCENT)

-- One of the four to be found, with its close-up; `options` are those of `spot`.
function plan.pyramid(number, frame, options)
  local found = item("pyramid" .. number, "itemPyramid_" .. number, { at = frame:turn(0, 20, 0), shape = plan.PYRAMID:scale(1.3) })
  effect("twinkle", { on = found, at = frame:move(0, 0.035, 0), size = 0.07, playing = true })
  spot("pyramid" .. number .. "Zoom", "camPyramid" .. number, merged({ at = frame:move(0, -0.02, 0) }, options))
end

-- The pose of what falls by `way` in its own frame, tumbling by `turn`, and hops once.
function plan.tumble(way, turn)
  way = vec(way)
  return function(t) return at(way.x * t ^ 0.6, way.y * ease.bounce(t), way.z * t ^ 0.6):turn(vec(turn) * t) end
end

return plan
