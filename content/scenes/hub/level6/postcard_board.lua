-- The board on which found postcards are pinned: a panel for each pack, and a row in it for each level.
local garden = require "kit.themes.garden"

local CELL, CARD_SCALE = 0.175, 0.64
local SLOTS = grid(3, 4, 0.053, 0.039)

-- `turn` is the angle about x at which the script holds the group for its photograph.
local PACKS = {
  { "Egypt", turn = 180, paint = 0xEDB96C }, { "Greece", turn = 270, paint = 0x6FB6E8 },
  { "Germany", turn = 270, paint = 0x8FBF6A }, { "West", turn = 180, paint = 0xD98E5F },
  { "NY", turn = 180, paint = 0xA5ADC6 }, { "Tokyo", turn = 270, paint = 0xF4A7B9 }, { "Atlantis", turn = 270, paint = 0x5CCFC4 },
}
local SEASONS = { "Halloween", "XMas", "China", "Summer" }

local function pin(group, cell, firstSlot)
  for _, card in ipairs(group.children) do
    local slot = SLOTS[firstSlot + tonumber(card:cleanName():match("%d+$"))]
    postcard(card, { at = cell:move(slot):move(0, -0.028 * CARD_SCALE, -0.004), onShow = true, size = CARD_SCALE })
  end
end

local function panel(cell, paint)
  local places = each(SLOTS, function(slot) return decal(rectangle(0.047, 0.033), 0.0024):move(slot) end)
  scenery { decal(rectangle(CELL - 0.008, CELL - 0.008, 0.008)):paint(paint):at(cell), group(places):paint(darker(paint, 0.14)):at(cell) }
end

return function(foot)
  local width, height = 2 * CELL + 0.012, 4 * CELL + 0.012
  local face = board { at = foot:move(0, 0.52, 0), size = { width, height }, paint = garden.CREAM, rim = WOOD }
  scenery(group {
    block(0.026, 0.9, 0.026):row(2, width - 0.06, 0, 0):move(0, 0, 0.013):paint(DARK_WOOD),
    block(0.04, 0.022, 0.16):row(2, width - 0.06, 0, 0):move(0, 0, 0.013):paint(DARK_WOOD),
    awning(width + 0.03, 0.07, { garden.PINK, garden.CREAM }):move(0, 0.93, 0.02),
  }:at(foot))

  local cells = each(grid(2, 4, CELL), function(point) return face:move(point) end)
  for i, pack in ipairs(PACKS) do
    panel(cells[i], pack.paint)
    pin(node("emp" .. pack[1]):place(cells[i]:turn(pack.turn, -90, -90)), cells[i], 0)
    touch("postClick" .. i, cells[i], { CELL, CELL, 0.02 })
  end
  panel(cells[8], 0xC3A6E0)
  for i, season in ipairs(SEASONS) do pin(node("emp" .. season):place(cells[8]), cells[8], (i - 1) * 3) end

  view("plocaZoom", "camPloca", { at = face:move(0, 0.02, 0), size = { width + 0.06, height + 0.02 }, pitch = 3, area = { width, height, 0.07 } })
end
