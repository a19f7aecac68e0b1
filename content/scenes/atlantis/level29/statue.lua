-- The statue: a gold trident on a round pedestal, over a plinth of marble whose front is a board of three
-- sliding blocks. Set on their marks, the board sinks and a riser lifts the seventh cat out of the plinth.
-- A ring round the pedestal turns its door down on the eighth cat; two risers at the trident's foot slide
-- apart on the lever.
local atlantis, plan = require "kit.themes.atlantis", require "plan"

local S = plan.STATUE
local W, HGT, D = 0.26, 0.28, 0.2
local NICHE_W, NICHE_H = 0.14, 0.18
node("Level29_032"):place(S)
node("Level29_034"):place(S)
node("Level29_035"):place(S)
local stone = atlantis.stained(atlantis.MARBLE, 0.12)
local side = (W - NICHE_W) / 2
scenery(group {
  block(W + 0.03, 0.025, D + 0.03, 0.004):paint(atlantis.STONES[1]),
  block(side, HGT, D, 0.004):move(-(NICHE_W + side) / 2, 0.025, 0):paint(stone),
  block(side, HGT, D, 0.004):move((NICHE_W + side) / 2, 0.025, 0):paint(stone),
  block(NICHE_W, HGT - NICHE_H, D, 0.003):move(0, 0.025 + NICHE_H, 0):paint(stone),
  block(W + 0.016, 0.016, D + 0.016, 0.003):move(0, 0.025 + HGT, 0):paint(atlantis.MARBLE),
  box(W + 0.004, 0.006, D + 0.004, 0):move(0, 0.025 + HGT - 0.02, 0):paint(atlantis.GOLD),
  box(NICHE_W, NICHE_H, 0.004, 0):move(0, 0.025 + NICHE_H / 2, D / 2 - 0.002):paint(atlantis.SHADE),
  box(0.004, NICHE_H, D, 0):move(0, 0.025 + NICHE_H / 2, 0):move(-NICHE_W / 2 + 0.002, 0, 0):paint(atlantis.SHADE),
  box(0.004, NICHE_H, D, 0):move(0, 0.025 + NICHE_H / 2, 0):move(NICHE_W / 2 - 0.002, 0, 0):paint(atlantis.SHADE),
}:at(S))
for _, x in ipairs { -1, 1 } do
  scenery(atlantis.mosaicPanel(0.05, 0.2):at(S:move(x * (NICHE_W + side) / 2, 0.15, -D / 2 - 0.001)))
end

-- The board over the niche, with its grid of two columns and three rows; the bottom right cell is walled.
local walled = node("Level29_032/waller")
walled:place(S:move(0, 0.025, -D / 2))
local boardAt = S:move(0, 0.025 + NICHE_H / 2, -D / 2 - 0.004)
local board = node("waller2"):place(boardAt)
board:dress(plate(NICHE_W - 0.002, NICHE_H - 0.002, 0.006, 0.004):paint(atlantis.CREAM))
board:animate { move = { 0, -NICHE_H - 0.02, 0 }, time = 2, ease = ease.smooth, sound = "mech/doorStone" }
node("waller2/waller"):place(boardAt)
node("p7_base"):place(boardAt)
local GRID = S:move(-0.018, 0.025 + NICHE_H / 2 + 0.01, -D / 2 - 0.01)
local CELL = 0.04
local function cellAt(c)
  local column, row = c % 2, c // 2
  return GRID:move((column - 0.5) * CELL, (1 - row) * CELL, -0.012)
end
markers("p7empt_List", each({ 0, 1, 2, 3, 4, 5 }, cellAt))
fix(group(each({ 0, 1, 2, 3, 4, 5 }, function(c)
  return decal(rectangle(CELL - 0.004, CELL - 0.004, 0.003)):paint(atlantis.MOSAIC[2]):at(cellAt(c):move(0, 0, 0.0115))
end)), board)
fix(box(CELL - 0.006, CELL - 0.006, 0.02, 0.003):paint(atlantis.STONES[2]):at(cellAt(5):move(0, 0, 0.002)), board)
-- The rails' stops: rail 1 stands in either column, rails 2 and 3 on the top or bottom row.
local rowY = function(row) return (1 - row) * CELL end
node("emptp7mover5"):place(GRID:move(-0.5 * CELL, 0, -0.004))
node("emptp7mover6"):place(GRID:move(0.5 * CELL, 0, -0.004))
node("emptp7mover2"):place(GRID:move(0, rowY(0), -0.006))
node("emptp7mover1"):place(GRID:move(0, rowY(2), -0.006))
node("emptp7mover3"):place(GRID:move(0, rowY(0), -0.008))
node("emptp7mover4"):place(GRID:move(0, rowY(2), -0.008))
local SIGNS = { "disc", "triangle", "square" }
local GOALS = { 4, 0, 1 }
local STARTS = { 0, 4, 2 }
local RAILS = {
  { at = GRID:move(-0.5 * CELL, 0, -0.004), shape = box(0.006, 3 * CELL + 0.01, 0.003, 0), handle = { 0, -1.5 * CELL - 0.014 } },
  { at = GRID:move(0, rowY(2), -0.006), shape = box(2 * CELL + 0.01, 0.006, 0.003, 0), handle = { CELL + 0.018, 0 } },
  { at = GRID:move(0, rowY(1), -0.008), shape = box(2 * CELL + 0.01, 0.006, 0.003, 0), handle = { CELL + 0.018, 0 } },
}
for k, rail in ipairs(nodes "p7leverList") do
  local spec = RAILS[k]
  rail:place(spec.at):dress(spec.shape:paint(atlantis.BRONZE) + knob(0.011):move(spec.handle[1], spec.handle[2], -0.002))
  node("p7LeverClick_" .. k):place(spec.at:move(spec.handle[1], spec.handle[2], -0.004)):collide { 0.034, 0.034, 0.012 }
  local block = node("p7mover" .. k):place(cellAt(STARTS[k]))
  block:dress(box(CELL - 0.008, CELL - 0.008, 0.012, 0.003):paint(ACCENT) + symbol(SIGNS[k], 0.014):move(0, 0, -0.0062):paint(ACCENT_MARK))
    :collide(0.003)
  -- The goal's sign beside its cell, on the board's rim.
  local goal = GOALS[k]
  local column = goal % 2
  fix(symbol(SIGNS[k], 0.012):paint(atlantis.GOLD):at(cellAt(goal):move(column == 0 and -0.032 or 0.032, 0, 0.005)), board)
end
-- Over the niche, the board as it should be: each block's sign in its goal cell, the walled cell dark.
local legendAt = S:move(0, 0.025 + NICHE_H + 0.05, -D / 2 - 0.001)
fix(plan.panel(0.07, 0.09, atlantis.MOSAIC[1]):at(legendAt), trimmings())
local LEGEND_CELL = 0.026
for c = 0, 5 do
  local column, row = c % 2, c // 2
  local cellFrame = legendAt:move((column - 0.5) * LEGEND_CELL, (1 - row) * LEGEND_CELL, -0.0085)
  local face = decal(rectangle(LEGEND_CELL - 0.003, LEGEND_CELL - 0.003, 0.002)):paint(c == 5 and atlantis.SHADE or atlantis.CREAM)
  for k, goal in ipairs(GOALS) do
    if goal == c then face = face + symbol(SIGNS[k], 0.014):move(0, 0, -0.0004):paint(atlantis.BRONZE) end
  end
  fix(face:at(cellFrame), trimmings())
end

-- The riser in the niche, with the seventh cat on it.
local riser = node("catRiser"):place(S:move(0, 0.025, -0.01))
riser:dress(cylinder(0.045, 0.01, 16, 0.002):paint(atlantis.GOLD))
riser:animate { move = { 0, 0.0, -0.09 }, time = 1.5, ease = ease.smooth, sound = "mech/lever" }
cat("alien_7", { at = S:move(0, 0.035, -0.01) })
view("cat7Zoom", "camCat7", { at = S:move(0, 0.12, -D / 2), size = { 0.2, 0.22 }, pitch = 8, area = { 0.2, 0.22, 0.04 } })

-- The pedestal on the plinth: a round drum with a door that the ring turns down, over the eighth cat.
local top = S:move(0, 0.025 + HGT + 0.016, 0)
node("Level29_093"):place(top)
node("Level29_072"):place(top)
node("Level29_078"):place(top)
scenery(group {
  cylinder(0.07, 0.1, 24, 0.004):paint(atlantis.MARBLE):cut(box(0.07, 0.085, 0.1, 0):paint(atlantis.SHADE):move(0, 0.0475, -0.05)),
  cylinder(0.076, 0.01, 24, 0.002):move(0, 0.084, 0):paint(atlantis.GOLD),
}:at(top))
cat("alien_8", { at = top:move(0, 0.005, -0.035), size = 0.85 })
local pedestalDoor = node("Level29_076"):place(top:move(0, 0.005, -0.07))
pedestalDoor:dress(plate(0.07, 0.08, 0.006, 0.004):move(0, 0.04, 0):paint(atlantis.BRONZE)
  + symbol("trident", 0.05):paint(atlantis.GOLD):move(0, 0.04, -0.007))
pedestalDoor:animate { move = { 0, -0.085, 0 } }
-- The ring is a dial: its front knob points down to a dark mark on the pedestal's gold band, and a gold
-- arrow round the pedestal's foot shows the way it turns. Turned, it lowers the door as it goes; a full turn brings
-- the pointer back to its mark with the door down.
local ring = node("rotator1"):place(top:move(0, 0.1, 0))
local ringShape = torus(0.078, 0.01, 28, 8):paint(ACCENT)
for k = 0, 7 do ringShape = ringShape + box(0.006, 0.014, 0.01, 0.002):move(0, 0, -0.085):turn(0, 45 * k, 0):paint(ACCENT) end
ringShape = ringShape + symbol("triangle", 0.011):turn(0, 0, 180):move(0, 0, -0.0902):paint(ACCENT_MARK)
  + sphere(0.008):scale(1, 0.8, 1):move(0, 0.011, -0.08):paint(ACCENT_MARK)
ring:dress(ringShape):collideExactly(torus(0.078, 0.014, 20, 6))
  :animate { turn = { 0, -360, 0 }, time = 2, loop = "loop/turn" }
fix(symbol("triangle", 0.012):move(0, 0.089, -0.0768):paint(atlantis.SHADE):at(top), trimmings())
fix(turnArrow(0.098, 215, 325, 0.008):turn(90, 0, 0):paint(atlantis.GOLD):at(top:move(0, 0.001, 0)), trimmings())
spot("cat8Zoom", "camCat8", { at = top:move(0, 0.0, -0.04), pitch = 22, area = { 0.12, 0.12, 0.1 } })

-- The trident, with the lever's recess at its foot under two risers.
local tridentAt = top:move(0, 0.1, 0)
node("trident"):place(tridentAt)
scenery(atlantis.trident(0.55):at(tridentAt))
item("p2_Key", "itemLever", { at = tridentAt:move(0, 0.004, -0.035):turn(0, 90, 0),
                              shape = group { rod({ 0, 0, 0 }, { 0, 0.04, 0 }, 0.004, 8):paint(metal(0xD9D4CC)),
                                              sphere(0.007):move(0, 0.04, 0):paint(atlantis.GOLD) }:turn(0, 0, 90) })
for i, riser in ipairs(nodes "rizeList") do
  local sign = i == 1 and -1 or 1
  node(riser):place(tridentAt:move(0.016 * sign, 0, -0.035))
    :dress(box(0.03, 0.012, 0.03, 0.003):move(0, 0.006, 0):paint(ACCENT))
    :collide(0.002):animate { move = { 0.03 * sign, 0, 0 }, time = 0.6, loop = "loop/slideWood" }
end
view("p2Zoom", "camP2", { at = tridentAt:move(0, 0.03, -0.03), size = { 0.14, 0.14 }, pitch = 25, area = { 0.1, 0.08, 0.1 } })
node("Plane.001"):place(tridentAt)
view("cat14Zoom", "camCat14", { at = tridentAt:move(0, 0.3, 0), size = { 0.2, 0.5 }, pitch = 5, area = { 0.14, 0.5, 0.05 } })
