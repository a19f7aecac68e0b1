-- The Water Mill: a half-timbered mill on a river, whose wheel never stops turning.
local plan = require "plan"
for _, part in ipairs { "north", "south", "mill", "river", "west", "around" } do require(part) end
local house, PLASTER, OAK = plan.house, plan.PLASTER, plan.OAK

-- The house last, now that its rooms are carved: white walls in dark oak frames, gables to east and west, and a
-- steep roof of red tiles.
do
  local width, height, depth = table.unpack(house.size)
  local rise = plan.RIDGE - plan.WALL_TOP
  local walls = block(width, height, depth, 0.004):paint(PLASTER)
  local gables = prism({ { -depth / 2, 0 }, { depth / 2, 0 }, { 0, rise } }, width, 0.003):turn(0, 90, 0):move(0, height, 0):paint(PLASTER)
  local frames = group {
    plan.timbers(width, height):at(ORIGIN:move(0, 0, -depth / 2)),
    plan.timbers(width, height):at(ORIGIN:turn(0, 180, 0):move(0, 0, -depth / 2)),
    plan.timbers(depth, height):at(ORIGIN:turn(0, 90, 0):move(0, 0, -width / 2)),
    plan.timbers(depth, height):at(ORIGIN:turn(0, -90, 0):move(0, 0, -width / 2)),
  }
  local footing = block(width + 0.02, 0.05, depth + 0.02, 0.006):paint(plan.STONE)
  scenery((walls + gables + frames + footing):at(house.at):cut(group(house.hollows)))

  local slope = math.sqrt((depth / 2) ^ 2 + rise ^ 2) + 0.06
  local angle = math.deg(math.atan(rise, depth / 2))
  local tiles = box(width + 0.1, 0.022, slope, 0.004):paint(plan.TILE)
  local rows = box(width + 0.1, 0.006, 0.012, 0):row(9, 0, 0, slope / 9):move(0, 0.012, 0):paint(darker(plan.TILE, 0.15))
  for _, side in ipairs { 1, -1 } do
    local panel = (tiles + rows):move(0, 0, side * slope / 2):turn(side * angle, 0, 0)
    scenery(panel:at(house.at:move(0, plan.RIDGE + 0.004, 0)))
  end
  scenery(box(width + 0.12, 0.024, 0.03, 0.006):paint(darker(plan.TILE, 0.3)):at(house.at:move(0, plan.RIDGE + 0.006, 0)))
end

