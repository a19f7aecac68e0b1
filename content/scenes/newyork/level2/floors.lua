-- The three floors' houses, and the second floor's boards: the memory cards, whose door gives the second
-- square, the copy board, whose door gives the first, and the picture that the copy board copies.
local ny, plan = require "kit.themes.ny", require "plan"

-- The ground floor is a brownstone: a stoop up to its door at the west end, two parlour windows, and the rest
-- of its front a shop with a striped awning.
scenery(ny.house(merged(plan.floors[1], { paint = ny.BROWNSTONE, windows = { west = 2, east = 2, north = 3 }, stoop = 0.07, door = -0.45 })))
scenery {
  ny.shopFront(0.62, 0.23, { emblem = symbol("star", 0.03):paint(ny.NEON[6]), awning = ny.AWNINGS[1], door = "middle", lit = true })
    :at(plan.south(1, 0.23, 0):move(0, 0, -0.002)),
  ny.window(0.06, 0.1, { hood = true }):at(plan.south(1, -0.31, 0.12):move(0, 0, -0.002)),
  ny.window(0.06, 0.1, { hood = true }):at(plan.south(1, -0.17, 0.12):move(0, 0, -0.002)),
}
-- The second floor's house is built at the end, once the boards' cupboards are carved into it.
local cupboards = {}

local squareShape = group { plate(0.03, 0.03, 0.006):paint(ACCENT), symbol("square", 0.02):paint(ACCENT_MARK):move(0, 0, -0.006) }

-- Beside a board, a cupboard whose door slides up on a square.
local function cupboard(face, door, pickup, held)
  cupboards[#cupboards + 1] = hollow(rectangle(0.05, 0.05), 0.04, ny.SHADE):at(face)
  _G.door(door, { at = face:move(0, 0, -0.003), shape = plate(0.054, 0.054, 0.004):paint(ny.IRON_GREEN), move = { 0, 0.056, 0 } })
  item(pickup, held, { at = face:move(0, 0, 0.02), shape = squareShape })
end

-- Memory cards: three pairs of pictures, the outer two, the next two and the inner two alike.
local memoryAt = plan.south(2, -0.2, 0.11)
local memoryFace = board { at = memoryAt, size = { 0.17, 0.11 }, paint = ny.PAPER, rim = ny.CAST_IRON }
local PICTURES = { "star", "heart", "moon", "moon", "heart", "star" }
for i, card in ipairs(nodes "memory_List") do
  local cell = memoryFace:move(-0.05 + 0.05 * ((i - 1) % 3), ((i - 1) < 3) and 0.025 or -0.025, 0)
  card:place(cell):dress(group { plate(0.04, 0.04, 0.004):paint(ACCENT),
                                 symbol(PICTURES[i], 0.026):paint(ACCENT_MARK):move(0, 0, 0.0005):turn(0, 180, 0) })
    :collide(0.002):animate { turn = { 0, 180, 0 }, time = 0.5 }
end
cupboard(memoryFace:move(-0.12, 0, 0.01), "doorSlider", "square2Pickup", "itemSquare2")
view("d2Zoom", "camD2", { at = memoryFace:move(-0.03, 0, 0), size = { 0.26, 0.14 }, pitch = 10 })

-- The copy board's six tiles, and above it the pattern that they must copy.
local copyAt = plan.south(2, 0.12, 0.11)
local copyFace = board { at = copyAt, size = { 0.17, 0.11 }, paint = ny.PAPER, rim = ny.CAST_IRON }
for i, tile in ipairs(nodes "redGreen_List") do
  local cell = copyFace:move(-0.05 + 0.05 * ((i - 1) % 3), ((i - 1) < 3) and 0.025 or -0.025, 0)
  tile:place(cell):dress(group { plate(0.04, 0.04, 0.004):paint(ACCENT),
                                 symbol("disc", 0.026):paint(0x3C9A6A):move(0, 0, 0.0005):turn(0, 180, 0),
                                 symbol("cross", 0.026):paint(ACCENT_MARK):move(0, 0, -0.0045) })
    :collide(0.002):animate { turn = { 0, 180, 0 }, time = 0.5 }
end
cupboard(copyFace:move(0.12, 0, 0.01), "doorSlider2", "square1Pickup", "itemSquare1")
view("d1Zoom", "camD1", { at = copyFace:move(0.03, 0, 0), size = { 0.26, 0.14 }, pitch = 10 })

-- The pattern, on a billboard between the boards: a green disc where a tile shows its back, a cross where it
-- shows its face.
local patternAt = plan.south(2, -0.04, 0.18)
local pattern = {}
for i, turned in ipairs { 0, 1, 1, 0, 1, 0 } do
  local x, y = -0.024 + 0.024 * ((i - 1) % 3), ((i - 1) < 3) and 0.012 or -0.012
  pattern[#pattern + 1] = symbol(turned == 1 and "disc" or "cross", 0.016):paint(turned == 1 and 0x3C9A6A or 0x2B2B3A):move(x, y, -0.003)
end
scenery(group { plate(0.08, 0.055, 0.003):paint(ny.PAPER), group(pattern) }:at(patternAt))
view("d3Zoom", "camD3", { at = patternAt, size = { 0.12, 0.08 }, pitch = 8 })

-- Each board and its cupboard stand in a wide window bay of stone: posts at its ends, a hood over it and a
-- sill under it, like the shop windows below.
local function bay(x0, x1, y0, y1)
  local w, h = x1 - x0, y1 - y0
  scenery(group {
    box(0.012, h, 0.01, 0.002):move(0, h / 2, -0.005):row(2, w + 0.012, 0, 0),
    box(w + 0.04, 0.014, 0.016, 0.002):move(0, h + 0.007, -0.008),
    box(w + 0.05, 0.005, 0.02, 0.001):move(0, h + 0.016, -0.01),
    box(w + 0.03, 0.008, 0.018, 0.001):move(0, -0.004, -0.009),
  }:paint(ny.LIMESTONE):at(plan.south(2, (x0 + x1) / 2, y0):move(0, 0, -0.001)))
end
bay(-0.36, -0.1, 0.045, 0.172)
bay(0.02, 0.28, 0.045, 0.172)

-- Planters on the shop's roof, under the outer windows.
for _, x in ipairs { -0.46, 0.32 } do
  scenery(group { block(0.07, 0.024, 0.03, 0.002):paint(ny.DARK_BRICK),
                  sphere(0.014, 6):row(3, 0.02, 0, 0):move(0, 0.03, 0):paint(0x5E8C4A) }:at(at(x, plan.STOREY, -0.06)))
end

-- Sash windows in the bays that the boards leave, and air conditioners humming in their lower sashes.
local SASHES = { { 2, -0.41 }, { 2, 0.37 }, { 3, -0.255 }, { 3, 0.25 } }
for _, sash in ipairs(SASHES) do
  scenery(ny.window(0.056, 0.1):at(plan.south(sash[1], sash[2], 0.12):move(0, 0, -0.002)))
end
for i, fan in ipairs(nodes "klimicaList") do
  local floor = i <= 3 and 2 or 3
  local x = ({ -0.41, 0.37, 0.0, -0.255, 0.25, -0.02 })[i]
  local y = ({ 0.075, 0.075, 0.03, 0.075, 0.075, 0.02 })[i]
  local mount = plan.south(floor, x, y)
  scenery(block(0.04, 0.03, 0.03, 0.003):paint(0xC8C8C0):at(mount:move(0, -0.015, -0.015)))
  fan:place(mount:move(0, 0, -0.031)):dress(group { box(0.024, 0.003, 0.002, 0), box(0.003, 0.024, 0.002, 0) }:paint(0x555555))
    :animate { turn = { 0, 0, 360 }, time = 1 }
end
scenery(ny.house(merged(plan.floors[2], { paint = ny.BRICK, windows = { west = 2, east = 2, north = 3 },
                                          hollows = cupboards })))
-- A fire escape on the second floor's west wall, its drop ladder hanging to the shop's roof.
scenery(ny.fireEscape(0.2, 1, plan.STOREY, { first = 0.15 }):at(plan.west(2, 0.02, 0):move(0, 0, -0.002)))
node("klimaSmall5"):place(plan.south(2, -0.33, 0.165)):dress(block(0.03, 0.02, 0.02, 0.002):paint(0xC8C8C0))
