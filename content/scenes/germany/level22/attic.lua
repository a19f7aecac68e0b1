-- The roof, whose south side the two shields on the gables open, and the attic under it: a wardrobe, a deer's
-- head without antlers, a bed with a pillow, and a strongbox of four barriers.
local germany, plan = require "kit.themes.germany", require "plan"
local OAK, IRON, TILE, PLASTER = germany.OAK, germany.IRON, germany.TILE, germany.PLASTER
local WOOD = lighter(OAK, 0.3)
local EAVES, RIDGE = plan.EAVES, plan.RIDGE
local HALF_W, HALF_D, OVER = plan.WIDTH / 2, plan.DEPTH / 2, 0.03
local WEST_X, EAST_X = -HALF_W - OVER, HALF_W
local RISE = RIDGE - EAVES
local MIDDLE = plan.house.at
local ridgeAt = MIDDLE:move(0, RIDGE, 0)

-- A slope from the ridge down to the eaves, toward -z, as tiles on a board.
local slopeLength = math.sqrt(RISE ^ 2 + HALF_D ^ 2) + OVER
local pitch = math.deg(math.atan(RISE, HALF_D))
local function slope()
  local courses = times(10, function(i)
    return box(EAST_X - WEST_X, 0.006, slopeLength / 10 * 1.3, 0):move(0, 0.008, -(i - 0.5) * slopeLength / 10):turn(-4, 0, 0)
      :paint(lighter(darker(TILE, chance(0, 0.12)), chance(0, 0.1)))
  end)
  return group { box(EAST_X - WEST_X, 0.008, slopeLength, 0):move(0, 0, -slopeLength / 2):paint(darker(TILE, 0.25)), courses }
    :move((EAST_X + WEST_X) / 2, 0, 0):turn(-pitch, 0, 0)
end
door("roofOpenBig", { at = ridgeAt, shape = slope(), turn = { 118, 0, 0 }, time = 3, sound = "mech/creak" })
scenery(slope():turn(0, 180, 0):move(WEST_X + EAST_X, 0, 0):at(ridgeAt))
scenery(rod({ WEST_X - 0.01, 0.012, 0 }, { EAST_X, 0.012, 0 }, 0.011, 6):paint(darker(TILE, 0.3)):at(ridgeAt))
-- The gables.
for _, x in ipairs { -HALF_W, HALF_W } do
  scenery(prism({ { -HALF_D, 0 }, { HALF_D, 0 }, { 0, RISE } }, 0.02):paint(PLASTER):turn(0, 90, 0):move(x - (x > 0 and 0.01 or -0.01), EAVES, 0):at(MIDDLE))
end
-- Two iron arms hold the opened roof.
node "roofOpeners":place(ridgeAt:turn(180, 0, 0)):dress(group { rod({ 0, 0, 0 }, { 0, 0.1, -0.04 }, 0.004, 6):move(-HALF_W + 0.02, 0, 0), rod({ 0, 0, 0 }, { 0, 0.1, -0.04 }, 0.004, 6):move(HALF_W - 0.02, 0, 0) }:paint(IRON))
  :animate { turn = { -110, 0, 0 }, time = 3, ease = ease.smooth }

-- The attic floor.
local floorY = EAVES
scenery(block(plan.WIDTH - 0.02, 0.006, plan.DEPTH - 0.02):paint(lighter(OAK, 0.2)):move(0, floorY, 0):at(MIDDLE))
local function spotOf(x) return MIDDLE:move(x, floorY + 0.006, -0.02) end

-- The wardrobe: its left door hides the dagger, its right door the antlers.
local wardrobe = spotOf(-0.24)
local function cabinet(width, height, depth, paint, isBox)
  local sides = { block(width, 0.006, depth), block(0.006, height, depth):move(-(width - 0.006) / 2, 0, 0),
                  block(0.006, height, depth):move((width - 0.006) / 2, 0, 0), block(width, height, 0.006):move(0, 0, (depth - 0.006) / 2) }
  sides[#sides + 1] = isBox and block(width, height, 0.006):move(0, 0, -(depth - 0.006) / 2) or block(width, 0.006, depth):move(0, height - 0.006, 0)
  return group(sides):move(0, 0, depth / 2):paint(paint)
end
scenery(group { cabinet(0.11, 0.15, 0.07, WOOD), block(0.12, 0.008, 0.078):move(0, 0.15, 0.035):paint(OAK), block(0.098, 0.138, 0.002):move(0, 0.006, 0.063):paint(germany.SHADE) }:at(wardrobe))
local doorShape = plate(0.05, 0.13, 0.005):move(0.025, 0.07, 0):paint(WOOD) + knob(0.005):move(0.043, 0.07, -0.005)
node "vrataOrmaron_1":place(wardrobe:move(-0.051, 0.004, -0.002)):dress(doorShape):collide(0.003)
  :animate { turn = { 0, 110, 0 }, time = 1, loop = "loop/turn" }
node "vrataOrmaron_2":place(wardrobe:move(0.051, 0.004, -0.002)):dress(doorShape:scale(-1, 1, 1)):collide(0.003)
  :animate { turn = { 0, -110, 0 }, time = 1, loop = "loop/turn" }
node "ormarkon":place(wardrobe)
local dagger = group { box(0.006, 0.04, 0.002):move(0, 0.02, 0):paint(metal(0xC9CCD2)), box(0.018, 0.004, 0.004):paint(IRON), rod({ 0, 0, 0 }, { 0, -0.016, 0 }, 0.003, 6):paint(OAK) }
item("daggerPickup", "itemDagger", { at = wardrobe:move(-0.025, 0.06, 0.045), shape = dagger })
local antlers = group { rod({ 0, 0, 0 }, { -0.02, 0.03, 0 }, 0.0025, 5), rod({ -0.012, 0.018, 0 }, { -0.026, 0.02, 0 }, 0.002, 4), rod({ -0.02, 0.03, 0 }, { -0.016, 0.044, 0 }, 0.002, 4) }:mirrored():paint(0xE8D8B8)
item("antlerPickup", "itemAntler", { at = wardrobe:move(0.022, 0.06, 0.045), shape = antlers:scale(0.85) })
view("cat15Zoom", "camCat15", { at = wardrobe:move(0, 0.08, 0), size = { 0.16, 0.18 }, pitch = 8, area = { 0.12, 0.16, 0.08 } })

-- The deer's head stands on a board; with its antlers back, the board swings aside off the sixth cat.
local trophy = spotOf(-0.075)
cat("alien_6", { at = trophy:move(0, 0, 0.045), coat = "brown", size = 0.75 })
local head = group { plate(0.1, 0.11, 0.008):move(0, 0.055, 0):paint(WOOD), sphere(0.022, 10):scale(1, 1.2, 0.8):move(0, 0.06, -0.016):paint(0x9A6238),
                     sphere(0.01, 8):move(0, 0.036, -0.03):paint(0x6F4630),
                     cone(0.007, 0.016, 5):turn(0, 0, 50):move(-0.022, 0.078, -0.012):paint(0x9A6238), cone(0.007, 0.016, 5):turn(0, 0, -50):move(0.022, 0.078, -0.012):paint(0x9A6238),
                     sphere(0.0035, 6):move(-0.01, 0.066, -0.033):paint(0x2B2230), sphere(0.0035, 6):move(0.01, 0.066, -0.033):paint(0x2B2230),
                     -- Where the antlers belong: their pale outline on the board, and two dark sockets.
                     antlers:scale(1, 1, 0.15):repaint(lighter(WOOD, 0.45)):move(0, 0.085, -0.005),
                     sphere(0.004, 6):move(-0.008, 0.085, -0.018):paint(0x2B2230), sphere(0.004, 6):move(0.008, 0.085, -0.018):paint(0x2B2230) }
door("deerTrophy", { at = trophy:move(-0.05, 0, 0.005), shape = head:move(0.05, 0, 0), turn = { 0, 100, 0 }, time = 1.2, sound = "mech/creak" })
touch("placeAntlerHere", trophy:move(0, 0.09, -0.02), { 0.06, 0.04, 0.03 })
node "antlerPlaced":place(trophy:move(0, 0.1, -0.02)):dress(antlers):animate { move = { 0, -0.015, 0 }, time = 0.6, ease = ease.smooth, sound = "mech/thud" }
view("cat16Zoom", "camCat16", { at = trophy:move(0, 0.07, 0), size = { 0.14, 0.16 }, pitch = 8, area = { 0.1, 0.14, 0.08 } })

-- The bed: the dagger cuts the pillow open along its seam, and the key falls out among the feathers.
local bed = spotOf(0.09)
scenery(group { block(0.11, 0.03, 0.08):move(0, 0, 0.04):paint(OAK), block(0.1, 0.01, 0.075):move(0, 0.03, 0.04):paint(0xE4D8C4) }:at(bed))
local pillowAt = bed:move(0, 0.04, 0.04)
node "pillow":place(pillowAt):dress(sphere(1, 10):scale(0.04, 0.014, 0.022):move(0, 0.012, 0):paint(0xF7F2EA))
trim(painted({ vec(-0.03, 0), vec(0.03, 0) }, 0.002, 0.001):turn(90, 0, 0):move(0, 0.027, 0):paint(darker(0xF7F2EA, 0.3)):at(pillowAt))
touch("placeDaggerHere", pillowAt:move(0, 0.03, 0), { 0.09, 0.04, 0.05 })
node "daggerPlaced":place(pillowAt:move(-0.03, 0.035, 0):turn(0, 0, 180)):dress(dagger:paint(ACCENT)):collide(0.006)
  :animate { move = { -0.06, 0, 0 }, time = 0.6 }
for i, feather in ipairs(nodes "animatePuffo_List") do
  local a = 360 * i / 12
  local rest = pillowAt:move(0.02 * cos(a), 0.02, 0.012 * sin(a))
  feather:place(rest):dress(sphere(0.004, 6):scale(1.4, 0.5, 0.8):paint(0xFFFFFF))
  if i >= 10 then
    feather:animate { time = 1, ease = ease.settle, pose = function(t) return at(0.03 * cos(a) * t, 0.06 * t * (1 - t) + 0.004 * t, 0.02 * sin(a) * t), 1 + t end }
  else
    feather:animate()
  end
end
local key2 = group { ring(0.004, 0.009, 0.003, 10), box(0.003, 0.024, 0.003):move(0, -0.02, 0), box(0.007, 0.004, 0.003):move(0.003, -0.03, 0) }:paint(metal(0xD9D4CC))
item("pickupKey2", "itemDoorKey2", { at = pillowAt:move(0, 0.012, 0.012):turn(90, 0, 0), shape = key2, margin = 0.012 })
node "pickupKey2":animate { shift = { 0, -0.008, -0.055 }, time = 0.5, ease = ease.bounce, sound = "mech/fall" }
view("cat17Zoom", "camCat17", { at = bed:move(0, 0.04, 0.03), size = { 0.14, 0.12 }, pitch = 26, area = { 0.12, 0.08, 0.1 } })

-- The strongbox: four barriers rise in turn, each as the round arrow under it says the key must turn; then the lid
-- opens.
local box18 = spotOf(0.25)
local FRONT = -0.001
local SIGN = 0xF4CF4A
scenery(cabinet(0.11, 0.1, 0.08, IRON, true):at(box18))
local lockFace = box18:move(0, 0.05, FRONT)
touch("placeKey2Here", lockFace:move(0, -0.02, -0.008), { 0.04, 0.04, 0.02 })
node "empKey2Placed":place(lockFace:move(0, -0.02, -0.03)):animate { move = { 0, 0, 0.02 }, time = 0.6, ease = ease.smooth, sound = "mech/latch" }
node "key2Placed":place(lockFace:move(0, -0.02, -0.03)):dress(key2):animate { turn = { 0, 0, 360 }, time = 2, loop = "loop/turn" }
trim(decal(circle(0.008, 10), 0.0008):paint(RECESS):at(lockFace:move(0, -0.02, 0)))
-- A turn of the key, drawn round a small key that hangs as the real one does at rest: three quarters of a circle,
-- open at the bottom, with its head at the end the key turns to.
local ARROW_R, ARROW_W = 0.0075, 0.0018
local keySign = group { decal(circle(0.0023, 8), 0.0008), decal(circle(0.0009, 6), 0.0012):paint(IRON), painted({ vec(0, -0.002), vec(0, -0.0074) }, 0.0012, 0.0008),
                        painted({ vec(0, -0.0064), vec(0.0023, -0.0064) }, 0.0012, 0.0008) }:move(0, 0.0026, 0)
local function keyTurn(clockwise)
  local from, to = clockwise and 235 or -55, clockwise and -55 or 235
  local head = symbol("triangle", ARROW_W * 4):move(ARROW_R, 0, -0.0004):scale(1, clockwise and -1 or 1, 1):turn(0, 0, to)
  return group { painted(arc(ARROW_R, from, to, 12), ARROW_W), head, keySign }:paint(SIGN)
end
for b, barrier in ipairs(nodes "fourKeyBarriers_List") do
  local x = -0.039 + 0.026 * (b - 1)
  local foot = lockFace:move(x, 0.006, -0.004)
  barrier:place(foot):dress(box(0.01, 0.02, 0.004):paint(BRASS)):animate { move = { 0, 0.03, 0 }, time = 1, loop = "loop/slideMetal" }
  -- Each barrier rides in a slot up to a pale stop, where it shows that it is up.
  trim(group { painted({ vec(0, -0.01), vec(0, 0.04) }, 0.006, 0.0009):paint(RECESS), painted({ vec(-0.008, 0.043), vec(0.008, 0.043) }, 0.003, 0.0012):paint(SIGN) }
    :at(foot:move(0, 0, 0.0035)))
  -- The first and third rise as the key turns clockwise, the second and fourth as it turns back.
  trim(keyTurn(b % 2 == 1):at(lockFace:move(x, -0.036, -0.001)))
end
node "Plane.004":place(box18:move(0, 0.1, 0.04))
cat("alien_7", { at = box18:move(0, 0.1 - 0.068, 0.04), coat = "black", size = 0.72 })
door("topDoor", { at = box18:move(0, 0.1, 0.08), shape = box(0.112, 0.012, 0.082):move(0, 0.006, -0.041):paint(darker(IRON, 0.1)), turn = { 110, 0, 0 }, time = 1.2, sound = "mech/doorMetal" })
view("cat18Zoom", "camCat18", { at = lockFace:move(0, 0.01, 0), size = { 0.14, 0.15 }, pitch = 40, area = { 0.11, 0.13, 0.08 } })

-- The second shield hangs on the east wall; its bracket is on the east gable.
local E = plan.E
local heater = germany.heater(0.066, 0.005)
local shield2 = heater:paint(0x2C7A4E) + symbol("moon", 0.022, 0.001):move(0, 0, -0.005):paint(0xF4CF4A)
item("shield2Pickup", "itemShield2", { at = E:move(-0.12, plan.UPPER, -0.004), shape = shield2 })
local bracket = E:move(-0.07, EAVES + 0.1, -0.004)
trim(group { box(0.04, 0.005, 0.012):move(0, -0.034, -0.006), symbol("moon", 0.03, 0.001):paint(lighter(0x2C7A4E, 0.5)) }:paint(IRON):at(bracket))
touch("placeShield2Here", bracket, { 0.07, 0.08, 0.03 })
node "shield2Placed":place(bracket:move(0, -0.02, -0.03)):dress(shield2):animate { move = { 0, 0.02, 0.025 }, time = 0.8, ease = ease.smooth, sound = "mech/thud" }
view("cat13Zoom", "camCat13", { at = E:move(-0.095, (plan.UPPER + EAVES + 0.1) / 2, 0), size = { 0.24, 0.32 }, pitch = 4, area = { 0.16, 0.3, 0.06 } })
