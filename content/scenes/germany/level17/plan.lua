-- What the parts of the castle share.
local germany = require "kit.themes.germany"

local plan = {
  script = level { id = 17, theme = germany, yaw = -25 },
  -- The palace in the middle: stone below, timbered above, under a steep roof of slate.
  keep = building { at = at(0, 0, 0.12), size = { 0.46, 0.56, 0.38 } },
}

-- A shallow stone surround, for the close-ups' boards.
function plan.surround(width, height, depth)
  return border(rectangle(width, height, 0.006), 0.012, depth or 0.008):paint(germany.STONE)
end

-- The sword, with its tip at the origin and its grip up the y axis.
plan.SWORD = group {
  prism({ { 0, 0 }, { 0.006, 0.012 }, { 0.006, 0.1 }, { -0.006, 0.1 }, { -0.006, 0.012 } }, 0.003, 0.001):paint(metal(0xDCE0E8)),
  box(0.042, 0.008, 0.008, 0.002):move(0, 0.104, 0):paint(metal(0xE9B43C)),
  cylinder(0.005, 0.034, 8):move(0, 0.108, 0):paint(ACCENT),
  sphere(0.007, 8):move(0, 0.146, 0):paint(metal(0xE9B43C)),
}

-- The axe: its head at the origin and its haft down the y axis.
plan.AXE = group {
  cylinder(0.0045, 0.11, 8):move(0, -0.1, 0):paint(lighter(germany.OAK, 0.35)),
  prism({ { 0, -0.012 }, { 0.032, -0.022 }, { 0.036, 0.018 }, { 0, 0.008 } }, 0.004, 0.001):paint(metal(0xC9CCD6)),
}

-- The crank that charges the rising tower: a hub with four spokes.
plan.ROTOR = group {
  disc(0.014, 0.01, 12):paint(ACCENT),
  box(0.06, 0.008, 0.006, 0.002):rosette(2):move(0, 0, -0.004):paint(ACCENT),
  sphere(0.006, 8):move(0.03, 0, -0.01):paint(ACCENT_MARK),
}

-- The catapult's stone.
plan.STONE_BALL = sphere(0.017, 10):paint(0x8A8178)

return plan
