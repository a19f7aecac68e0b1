-- Where the harbour's masses stand, and what its pieces share.
local egypt = require "kit.themes.egypt"

local QUAY = 0.07

local plan = {
  -- The heights of the quay and of the water.
  QUAY = QUAY,
  SURFACE = -0.004,
  tower = building { at = at(-0.1, QUAY, 0.2), size = { 0.46, 0.42, 0.46 }, paint = 0xF3D49A },
  stage = building { at = at(-0.1, QUAY + 0.47, 0.2), size = { 0.36, 0.19, 0.36 } },
  customs = building { at = at(0.32, QUAY, 0.2), size = { 0.38, 0.3, 0.36 }, paint = 0xE0A062 },
  shrine = building { at = at(-0.525, QUAY, -0.165, 50), size = { 0.18, 0.2, 0.15 } },
}

-- It hangs from its origin.
plan.ANCHOR = symbol("anchor", 0.075, 0.008):move(0, -0.036, 0.004):paint(egypt.GOLD)

-- A spoked wheel with handles, to lie on a wall.
function plan.helm(radius)
  local spoke = rod({ 0, 0, 0 }, { 0, radius * 0.85, 0 }, radius * 0.07, 6) + sphere(radius * 0.14, 6):scale(1, 1.3, 1):move(0, radius * 0.9, 0)
  local wheel = spoke:rosette(8) + torus(radius * 0.62, radius * 0.11, 16):turn(90, 0, 0)
  return wheel:move(0, 0, -radius * 0.25):paint(ACCENT) + disc(radius * 0.2, radius * 0.45, 10):paint(egypt.GOLD)
end

return plan
