-- The three parts of the big star: one on the brownstone's sill, one by the shop's water tower, and one that a
-- button raises out of a post behind the shop. Set on the emblem over the shop's back doors, they open them on
-- the ninth cat. The film roll for the projector lies by the hoarding.
local plan = require "plan"
local ny = require "kit.themes.ny"

local brownstone, shop = plan.brownstone, plan.shop
local GOLD = metal(0xE9B43C)
-- A third of the star: two of its six points.
local WEDGE = prism({ { 0, 0 }, { 0.087, 0.05 }, { 0.06, 0.15 }, { -0.06, 0.15 }, { -0.087, 0.05 } }, 0.1, 0):move(0, 0, -0.05)
local function third(turn) return prism(starOutline(0.03, 0.016, 6), 0.006, 0.001):clip(WEDGE):turn(0, 0, turn) end
local PARTS = { third(0):paint(GOLD), third(120):paint(GOLD), third(240):paint(GOLD) }

item("starPickup1", "itemStarParts_1", { at = brownstone.south:move(0.1, 0.23, -0.02), shape = PARTS[1]:turn(-70, 0, 0) })
view("pickupTheStar1Zoom", "camPickupTheStar1", { at = brownstone.south:move(0.1, 0.23, -0.02), size = { 0.14, 0.14 }, pitch = 14,
                                                 area = { 0.08, 0.08, 0.08 } })
item("starPickup2", "itemStarParts_2", { at = shop.at:move(-0.08, 0.38, -0.08), shape = PARTS[2]:turn(90, 0, 0) })
view("pickupTheStar2Zoom", "camPickupTheStar2", { at = shop.at:move(-0.08, 0.38, -0.08), size = { 0.14, 0.14 }, pitch = 40,
                                                 area = { 0.12, 0.1, 0.12 } })

-- The button on the post behind the shop raises the post's top with the third part.
do
  local foot = shop.north:move(0.08, 0, -0.06)
  scenery(block(0.05, 0.1, 0.05, 0.003):paint(ny.CAST_IRON):at(foot))
  -- The top starts sunk in the post, with the part on it out of sight.
  door("b1Riser", { at = foot:move(0, 0.05, 0), move = { 0, 0.06, 0 }, time = 1, sound = "mech/rise",
                                shape = block(0.046, 0.004, 0.046, 0.001):paint(ny.CONCRETE) })
  for i, column in ipairs(nodes "laserColumna_List") do
    node(column):place(foot:move((i - 2) * 0.014, 0.1, 0)):dress(cylinder(0.003, 0.06, 6):move(0, -0.06, 0):paint(ny.GIRDER))
  end
  item("starPickup3", "itemStarParts_3", { at = foot:move(0, 0.054, 0), shape = PARTS[3]:turn(90, 0, 0) })
  button("b1", { at = foot:move(0, 0.06, -0.025), radius = 0.012, sign = symbol("star", 0.012), on = node "b1Riser" })
  view("b1Zoom", "camB1", { at = foot:move(0, 0.07, 0), size = { 0.14, 0.16 }, pitch = 12, area = { 0.08, 0.12, 0.08 } })
  view("b3Zoom", "camB3", { at = foot:move(0, 0.16, 0), size = { 0.14, 0.14 }, pitch = 30, area = { 0.07, 0.05, 0.07 } })
end

-- The back doors of the shop, under the emblem that takes the three parts.
do
  local width, height, depth = 0.12, 0.16, 0.1
  local sill = shop.north:move(-0.06, 0, 0)
  ny.doorway(shop, sill, width, height, depth, ny.SHADE)
  local leaf = plate(width / 2 - 0.003, height - 0.004, 0.008):move(width / 4, height / 2, 0):paint(ny.IRON_GREEN)
  door("farDoors_1", { at = sill:move(-width / 2, 0, 0.006), turn = { 0, -100, 0 }, shape = leaf })
  door("farDoors_2", { at = sill:move(width / 2, 0, 0.006), turn = { 0, 100, 0 }, shape = leaf:scale(-1, 1, 1) })
  cat("alien_9", { at = sill:move(0, 0, depth * 0.6) })
  local emblem = sill:move(0, height + 0.05, -0.006)
  scenery((disc(0.04, 0.004, 20):paint(ny.LIMESTONE) + decal(starOutline(0.03, 0.016, 6), 0.0009):move(0, 0, -0.004):paint(RECESS)):at(emblem))
  touch("placeStarHere", emblem, { 0.08, 0.08, 0.02 })
  for i, placed in ipairs(nodes "starPartsPlaced_List") do
    door(placed, { at = emblem:move(0, 0, -0.02), move = { 0, 0, 0.014 }, time = 0.5, sound = "mech/latch",
                   shape = PARTS[i]:paint(GOLD) })
  end
  view("starMainZoom", "camStarMain", { at = sill:move(0, 0.12, 0), size = { 0.2, 0.26 }, pitch = 8, area = { 0.16, 0.26, 0.06 } })
end

-- The film roll, on a crate behind the shop.
scenery(crate(0.05, ny.CEDAR):at(at(0.26, 0.012, 0.5, 20)))
item("rollPickup", "itemRoll", { at = at(0.26, 0.062, 0.5), shape = cylinder(0.02, 0.008, 14):paint(ny.CAST_IRON)
  + cylinder(0.006, 0.009, 8):paint(ny.CONCRETE) })
view("pickupTheStar3Zoom", "camPickupTheStar3", { at = at(0.26, 0.07, 0.5, 180), size = { 0.14, 0.14 }, pitch = 40,
                                                 areaAt = at(0.26, 0.04, 0.5), area = { 0.1, 0.1, 0.1 } })
