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

-- A box of daisies: each a ring of five petals round a yellow heart, between leaves, so that none reads as a gem.
local function flowerBox(width)
  local count = 4
  local blooms = times(count, function(i)
    local x = (i - (count + 1) / 2) * width * 0.85 / count
    local petals = group(times(5, function(k) return decal(circle(0.0032, 6), 0):move(polar(0.0042, 90 + 72 * k)) end))
      :paint(i % 2 == 0 and 0xFFFFFF or 0xF2A0B8)
    local heart = decal(circle(0.0022, 6), 0.0004):paint(0xF6D64A)
    local stem = rod({ 0, -0.012, 0 }, { 0, 0, 0 }, 0.0009, 4):paint(germany.LEAF or 0x4F7A3A)
    local leaves = symbol("leaf", 0.01):turn(0, 0, 40):move(0.004, -0.008, 0.001) + symbol("leaf", 0.01):turn(0, 0, -40):move(-0.004, -0.008, 0.001)
    return group { stem, leaves:paint(0x4F7A3A), petals, heart }:move(x, 0.014, -0.004)
  end)
  return block(width, 0.016, 0.018, 0.002):move(0, -0.016, -0.009):paint(germany.OAK) + group(blooms):move(0, 0, -0.01)
end

-- A window of four panes in an oak frame, with a box of flowers under it, on a wall at z = 0.
function plan.window(width, height)
  return germany.window(width, height) + flowerBox(width + 0.012):move(0, -height / 2 - 0.012, -0.012)
end

return plan
