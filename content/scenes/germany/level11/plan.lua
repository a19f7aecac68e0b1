-- What the parts of the mill share: the script, the house, the river and the paints.
local theme = require "kit.themes.garden"

local plan = {
  script = level { id = 11, theme = theme, yaw = -28 },
  -- The mill house, with its gables to the east and the west. The snake window sits high in the west gable.
  house = building { at = at(-0.1, 0, 0.03), size = { 0.56, 0.84, 0.46 } },
  WALL_TOP = 0.84,
  RIDGE = 1.46,
  -- The river runs from south to north along the east side, between these two banks.
  RIVER_WEST = 0.22,
  RIVER_EAST = 0.56,
  WATER = -0.012,

  PLASTER = 0xF4ECDC,
  OAK = 0x4E3222,
  TILE = 0xB4472F,
  SLATE = 0x5B6270,
  STONE = 0xA8A196,
  MOSS = 0x6E9C47,
  RIVER = glass(0x4A8FBE),
}

-- Dark oak frames over a white wall that stands at `frame` (x along the wall, y up), `width` by `height`.
function plan.timbers(width, height)
  local beam = 0.016
  local function post(x) return box(beam, height, 0.01, 0):move(x, height / 2, -0.005) end
  local function rail(y) return box(width, beam, 0.01, 0):move(0, y, -0.005) end
  local parts = { rail(beam / 2), rail(height / 2), rail(height - beam / 2) }
  local bays = math.max(2, math.floor(width / 0.14 + 0.5))
  for i = 0, bays do parts[#parts + 1] = post(-width / 2 + beam / 2 + (width - beam) * i / bays) end
  for i = 1, bays do
    local left, right = -width / 2 + (width - beam) * (i - 1) / bays, -width / 2 + (width - beam) * i / bays
    local from, to = i % 2 == 0 and { left, height / 2 } or { right, height / 2 }, i % 2 == 0 and { right, height } or { left, height }
    parts[#parts + 1] = rod({ from[1], from[2], -0.005 }, { to[1], to[2], -0.005 }, beam * 0.45, 4)
  end
  return group(parts):paint(plan.OAK)
end

-- A window of four panes in an oak frame, with a flower box under it, on a wall at z = 0.
function plan.window(width, height)
  return group {
    decal(rectangle(width, height), 0.0015):paint(gloss(0x2B3F5C)),
    border(rectangle(width, height), 0.008, 0.008):paint(plan.OAK),
    box(width, 0.005, 0.006, 0):move(0, 0, -0.004):paint(plan.OAK), box(0.005, height, 0.006, 0):move(0, 0, -0.004):paint(plan.OAK),
    block(width + 0.02, 0.022, 0.026, 0.003):move(0, -height / 2 - 0.024, -0.014):paint(plan.OAK),
    sphere(0.008, 6):row(4, (width + 0.005) / 4, 0, 0):move(0, -height / 2 - 0.002, -0.014):paint(0xE8455A),
  }
end

return plan
