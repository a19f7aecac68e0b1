-- What the parts of the mill share: the script, the house, the river and the paints.
local germany = require "kit.themes.germany"

local plan = {
  script = level { id = 11, theme = germany, yaw = -28, base = germany.base() },
  -- The mill house, with its gables to the east and the west. The snake window sits high in the west gable.
  house = building { at = at(-0.1, 0, 0.03), size = { 0.56, 0.84, 0.46 } },
  WALL_TOP = 0.84,
  RIDGE = 1.46,
  -- The river runs from south to north along the east side, between these two banks.
  RIVER_WEST = 0.22,
  RIVER_EAST = 0.56,
  WATER = 0.004,

  PLASTER = germany.PLASTER,
  OAK = germany.OAK,
  TILE = germany.TILE,
  SLATE = germany.SLATE,
  STONE = germany.STONE,
  RIVER = gloss(germany.RIVER),
  SHADE = germany.SHADE,
}

-- A window of four panes in an oak frame, with a box of flowers under it, on a wall at z = 0.
function plan.window(width, height) return germany.window(width, height, { flowers = true }) end

return plan
