-- The west side: a round shield to turn, which slides the plate off the chest's keyhole; the chest, its lock and
-- the shrine inside it; the key on a chopping block; and the first of the two shields for the gables.
local germany, plan = require "kit.themes.germany", require "plan"
local W, OAK, IRON = plan.W, germany.OAK, germany.IRON
local WOOD = lighter(OAK, 0.3)

-- The shield turns clockwise; its third of a turn moves the plate.
local SHIELD_Y = plan.FOOTING + 0.08
local shieldAt = W:move(-0.02, SHIELD_Y, -0.006)
local boss = disc(0.05, 0.01, 20):paint(0x2C5E9E) + ring(0.05, 0.056, 0.012, 20):paint(IRON)
  + decal(stroke({ { -0.045, 0 }, { 0.045, 0 } }, 0.012), 0.011):paint(0xF4CF4A) + dome(0.012, 8):turn(-90, 0, 0):move(0, 0, -0.01):paint(BRASS)
dial("rotateShield", { at = shieldAt, speed = -1, radius = 0.05, shape = boss:paint(ACCENT) })
trim(turnArrow(0.068, 150, 30, 0.006):paint(BRASS):at(shieldAt:move(0, 0, 0.004)))
view("cat2Zoom", "camCat2", { at = shieldAt:move(0, -(SHIELD_Y - 0.07) / 2, 0), size = { 0.2, SHIELD_Y }, pitch = 6, areaAt = shieldAt, area = { 0.14, 0.14, 0.05 } })

-- The chest stands before the wall, its keyhole under a sliding plate.
local CHEST_W, CHEST_H, CHEST_D = 0.18, 0.12, 0.1
local chestAt = W:move(-0.02, 0, -0.06 - CHEST_D / 2)
local front = chestAt:move(0, 0, -CHEST_D / 2)
scenery(group {
  block(CHEST_W, 0.01, CHEST_D):paint(WOOD),
  block(CHEST_W, CHEST_H, 0.01):move(0, 0, -CHEST_D / 2 + 0.005), block(CHEST_W, CHEST_H, 0.01):move(0, 0, CHEST_D / 2 - 0.005),
  block(0.01, CHEST_H, CHEST_D):move(-CHEST_W / 2 + 0.005, 0, 0), block(0.01, CHEST_H, CHEST_D):move(CHEST_W / 2 - 0.005, 0, 0),
}:paint(WOOD):at(chestAt))
trim(group { decal(rectangle(0.012, CHEST_H), 0.0006):row(2, CHEST_W * 0.7, 0, 0):move(0, CHEST_H / 2, 0):paint(IRON),
             decal(circle(0.01, 10), 0.0008):move(0, 0.07, 0):paint(RECESS), decal(rectangle(0.004, 0.012), 0.0012):move(0, 0.064, 0):paint(RECESS) }:at(front))
door("mainKeyLock", { at = chestAt:move(0, CHEST_H, CHEST_D / 2), turn = { 105, 0, 0 }, sound = "mech/creak",
                     shape = box(CHEST_W + 0.008, 0.014, CHEST_D + 0.006):move(0, 0.007, -CHEST_D / 2):paint(WOOD)
                       + decal(rectangle(0.012, CHEST_D), 0.0006):turn(90, 0, 0):row(2, CHEST_W * 0.7, 0, 0):move(0, 0.0145, -CHEST_D / 2):paint(IRON) })
door("openThis", { at = front:move(0, CHEST_H - 0.012, -0.004), move = { -0.035, 0, 0 }, time = 0.6, sound = "mech/latch",
                   shape = box(0.016, 0.03, 0.003):move(0, -0.003, 0):paint(IRON) })
door("chestOpen2", { at = front:move(0, 0.09, -0.006), move = { 0.03, 0, 0 }, time = 0.6, sound = "mech/latch",
                      shape = box(0.04, 0.008, 0.005):paint(BRASS) })

local keyhole = front:move(0, 0.07, -0.002)
door("sidingOpen", { at = keyhole:move(0, 0, -0.002), move = { 0.045, 0, 0 }, ease = false, time = 0.6, sound = "mech/slide",
                     shape = plate(0.04, 0.04, 0.003):paint(BRASS) + symbol("spiral", 0.026, 0.0006):move(0, 0, -0.003):paint(darker(0xE9B43C, 0.3)) })
touch("placeKeyHere", keyhole:move(0, 0, -0.012), { 0.035, 0.035, 0.02 })
local keyShape = group { ring(0.005, 0.011, 0.003, 10), box(0.003, 0.03, 0.003):move(0, -0.026, 0), box(0.008, 0.004, 0.003):move(0.004, -0.038, 0) }:paint(metal(0xE9B43C))
node "goInKey":place(keyhole:move(0, 0, -0.03)):animate { move = { 0, 0, 0.02 }, time = 0.6, ease = ease.smooth, sound = "mech/latch" }
node "keyPlaced":place(keyhole:move(0, 0, -0.03)):dress(keyShape:turn(0, 0, 180):move(0, 0, 0):turn(0, 0, 0)):collide(0.006)
  :animate { turn = { 0, 0, -360 }, time = 2, loop = "loop/turn" }
trim(turnArrow(0.03, 150, 30, 0.003):paint(BRASS):at(keyhole:move(0, 0, -0.003)))
-- A cord wound on the shield's axle runs down the wall and round the chest to a pulley, and draws the plate along
-- the chest's face into the frame beside the keyhole: the shield turns until the plate fills it.
local ROPE = 0xC8A46A
local CORD = { vec(-0.02, SHIELD_Y, -0.003), vec(0.077, SHIELD_Y, -0.003), vec(0.077, 0.07, -0.003), vec(0.077, 0.07, -0.1615), vec(0.058, 0.07, -0.1615),
               vec(-0.02, 0.07, -0.1615) }
trim(tube(CORD, 0.0018, 4):paint(ROPE):at(W))
trim(group { disc(0.008, 0.004, 10):move(0.078, 0, 0.0005):paint(IRON),
             border(rectangle(0.046, 0.046), 0.003, 0.0009):move(0.045, 0, 0):paint(BRASS) }:at(keyhole))
view("cat3Zoom", "camCat3", { at = keyhole, size = { 0.16, 0.16 }, pitch = 12, areaAt = chestAt:move(0, CHEST_H + 0.05, 0.02), area = { 0.16, 0.06, 0.08 } })

-- In the chest a cat sits under a cloche, which unscrews counterclockwise and lifts off.
local shrineAt = chestAt:move(0, 0.035, 0)
scenery(group { cylinder(0.044, 0.008, 16):paint(0xB98AD8), cylinder(0.03, 0.03, 10):move(0, -0.025, 0):paint(darker(0xB98AD8, 0.2)), ring(0.04, 0.046, 0.004, 16):turn(90, 0, 0):move(0, 0.008, 0):paint(BRASS) }:at(shrineAt))
local cloche = lathe({ { 0.041, 0 }, { 0.04, 0.05 }, { 0.03, 0.078 }, { 0.012, 0.088 }, { 0, 0.088 } }, 16, { crease = 50 }):paint(ACCENT)
  + sphere(0.008, 8):move(0, 0.092, 0):paint(BRASS) + symbol("triangle", 0.014, 0.001):move(0, 0.03, -0.041):paint(ACCENT_MARK)
  + turnArrow(0.026, 300, 60, 0.003):paint(ACCENT_MARK):turn(90, 0, 0):move(0, 0.0885, 0)
node "topShrine":place(shrineAt:move(0, 0.008, 0)):dress(cloche):collideConvex(cylinder(0.044, 0.095, 12, 0))
  :animate { time = 2, sound = "mech/slide", pose = function(t)
    local off = math.max(0, t - 0.5) / 0.5
    return at(0, 0.1 * math.min(1, t / 0.5) + 0.03 * off, 0.1 * off):turn(-85 * off, -360 * t, 0)
  end }
cat("alien_2", { at = shrineAt:move(0, 0.008, 0), coat = "white", size = 0.8 })
view("cat4Zoom", "camCat4", { at = shrineAt:move(0, 0.05, 0), size = { 0.18, 0.18 }, pitch = 58, area = { 0.16, 0.14, 0.12 } })

-- The key lies on a chopping block in the yard.
local block = at(-0.5, 0, -0.05, 90)
scenery { cylinder(0.04, 0.05, 10):paint(WOOD):at(block), decal(circle(0.036, 10), 0.0008):turn(90, 0, 0):move(0, 0.05, 0):paint(lighter(WOOD, 0.4)):at(block),
          germany.woodpile(0.16, 0.08):at(at(-0.6, 0, -0.28, 100)) }
item("keyPickup", "itemDoorKey", { at = block:move(0, 0.0535, 0):turn(90, 0, 0), shape = keyShape, icon = { 0, 0, 0 } })
spot("cat5Zoom", "camCat5", { at = block:move(0, 0.03, 0) })

-- A shield hangs on a nail under the gable, where a bracket waits for it.
local nail = W:move(0.14, plan.UPPER, -0.004)
local heater = germany.heater(0.066, 0.005)
local shield1 = heater:paint(0xA4473A) + symbol("star", 0.024, 0.001):move(0, 0, -0.005):paint(0xF4CF4A)
item("shield1Pickup", "itemShield1", { at = nail, shape = shield1 })
local bracket = W:move(0, plan.EAVES + 0.1, -0.004)
trim(group { box(0.04, 0.005, 0.012):move(0, -0.034, -0.006), symbol("star", 0.03, 0.001):paint(lighter(0xA4473A, 0.5)) }:paint(IRON):at(bracket))
touch("placeShield1Here", bracket, { 0.07, 0.08, 0.03 })
node "shield1Placed":place(bracket:move(0, -0.02, -0.03)):dress(shield1):animate { move = { 0, 0.02, 0.025 }, time = 0.8, ease = ease.smooth, sound = "mech/thud" }
view("cat12Zoom", "camCat12", { at = W:move(0.06, (plan.UPPER + plan.EAVES + 0.1) / 2, 0), size = { 0.26, 0.32 }, pitch = 4, area = { 0.22, 0.3, 0.06 } })
