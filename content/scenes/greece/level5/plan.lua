-- Where the houses stand: four by the water, four on the rock, and the chapel on top of those.
local greece = require "kit.themes.greece"

local QUAY, ROCK_TOP, UPPER_ROOFS = 0.06, 0.36, 0.74

local plan = {
  QUAY = QUAY, ROCK_TOP = ROCK_TOP, UPPER_ROOFS = UPPER_ROOFS,

  boathouse = building { at = at(0, 0, -0.31), size = { 0.33, ROCK_TOP, 0.27 }, skirting = greece.STONE },
  taverna = building { at = at(0.36, QUAY, -0.06), size = { 0.26, 0.33, 0.36 }, paint = greece.OCHRE, skirting = greece.WHITE, roof = "tiles" },
  store = building { at = at(0.1, QUAY, 0.37), size = { 0.38, ROCK_TOP - QUAY, 0.2 } },
  temple = building { at = at(-0.46, 0.098, 0, 90), size = { 0.18, 0.31, 0.13 }, paint = greece.MARBLE, skirting = false, roof = "none" },

  captains = building { at = at(-0.09, ROCK_TOP, -0.115), size = { 0.34, UPPER_ROOFS - ROCK_TOP, 0.25 } },
  cottage = building { at = at(0.155, ROCK_TOP, -0.09), size = { 0.16, 0.19, 0.21 }, roof = "vault" },
  school = building { at = at(-0.16, ROCK_TOP, 0.17), size = { 0.3, UPPER_ROOFS - ROCK_TOP, 0.34 }, paint = greece.ROSE, skirting = greece.WHITE },
  tower = building { at = at(0.15, ROCK_TOP, 0.145), size = { 0.26, 0.92, 0.26 }, roof = "none" },

  chapel = building { at = at(-0.15, UPPER_ROOFS, 0.05, 90), size = { 0.34, 0.27, 0.27 } },
}

-- Carves a room into a house from the frame `sill`, at the foot of its opening.
function plan.room(house, sill, outline, depth) house:carve(hollow(outline, depth, greece.SHADE):at(sill)) end

-- A rectangle that stands on y = 0, as `archway` does.
function plan.opening(width, height) return trapezium(width, width, height) end

-- The painted way of a lever that swings clockwise from straight up to straight down.
function plan.swingMark(radius)
  return (painted(arc(radius, 65, -60, 10), 0.005) + symbol("triangle", 0.018):turn(0, 0, -158):move(polar(radius, -68))):paint(greece.BLUE)
end

return plan
