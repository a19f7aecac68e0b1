-- What the parts of the barn share.
local west = require "kit.themes.west"

local plan = {
  -- The coach's lane runs from the front doors down to the south rim, in two ruts.
  script = level { id = 16, theme = west, yaw = -20,
                   base = west.base { id = 16, ruts = { { 0, -0.08 }, { 0, -0.3 }, { -0.04, -0.48 }, { -0.12, -0.62 }, { -0.18, -0.72 } } } },
  -- The barn: its gable ends face south, where the front doors are, and north.
  barn = building { at = at(0, 0, 0.14), size = { 0.64, 0.58, 0.54 } },
  RISE = 0.36,
  -- The front doorway, on the south gable.
  DOOR_WIDTH = 0.32,
  DOOR_HEIGHT = 0.3,
}

-- A shallow frame of dark boards round a close-up's board.
function plan.surround(width, height, depth)
  return border(rectangle(width, height, 0.004), 0.01, depth or 0.008):paint(west.TIMBER)
end

-- The hammer: its head at the origin and its haft down the y axis.
plan.HAMMER = group {
  cylinder(0.004, 0.08, 8):move(0, -0.08, 0):paint(lighter(west.PLANK, 0.3)),
  box(0.034, 0.012, 0.012, 0.002):paint(metal(0x6A6870)),
}

-- The scissors, open, with their pivot at the origin and the blades up the y axis.
plan.SCISSORS = group {
  prism({ { -0.003, 0 }, { 0.003, 0 }, { 0.001, 0.05 } }, 0.002):turn(0, 0, 12):paint(metal(0xD4D8DE)),
  prism({ { -0.003, 0 }, { 0.003, 0 }, { -0.001, 0.05 } }, 0.002):turn(0, 0, -12):move(0, 0, 0.002):paint(metal(0xD4D8DE)),
  torus(0.008, 0.002, 10):move(-0.01, -0.012, 0):paint(ACCENT),
  torus(0.008, 0.002, 10):move(0.01, -0.012, 0.002):paint(ACCENT),
}

-- The key of the cage, its bow at the origin and its bit down the y axis.
plan.KEY = group {
  torus(0.008, 0.0025, 10):paint(metal(0xE9B43C)),
  cylinder(0.0022, 0.036, 6):move(0, -0.044, 0):paint(metal(0xE9B43C)),
  box(0.008, 0.006, 0.002, 0):move(0.005, -0.04, 0):paint(metal(0xE9B43C)),
}

-- The safe's handle: a brass wheel of four spokes that goes on the spindle of the safe's door.
plan.HANDLE = group {
  torus(0.014, 0.0025, 14):paint(metal(0xE9B43C)),
  box(0.028, 0.003, 0.003, 0.001):rosette(2):paint(metal(0xE9B43C)),
  cylinder(0.004, 0.008, 8):turn(-90, 0, 0):paint(ACCENT),
}

-- The second symbol rotor, which the player finds: a disc with an arrow.
function plan.arrowDisc(radius)
  return disc(radius, 0.006, 20):paint(ACCENT)
    + symbol("arrow", radius * 1.5, 0.003):move(0, 0, -0.006):paint(ACCENT_MARK)
end

return plan
