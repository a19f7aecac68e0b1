-- The third floor: the bank's window with its snake board over the safe, the window whose four wheels hold
-- the hub's code, the ladders and their symbol door, the drawer of the key, the front window of the two
-- squares, and the water tower on the roof.
local ny, plan = require "kit.themes.ny", require "plan"
local F = plan.floors[3]
local TOP = F.at.position.y + F.size[2]
-- Rooms behind the doors and windows that open on cats, carved out of the floor's house at the end.
local rooms = {}
local function room(face, width, height, depth)
  rooms[#rooms + 1] = hollow(rectangle(width, height), depth, ny.SHADE):at(face)
end

-- The wheels show the digits 0 to 5 in the glyphs of the hub's dials, and at detent k the digit k.
local function digit(k, size) return symbol(k, size, 0.001) end

-- An iron bezel round the front face of each of a row of drums, which hides the faces turned aside.
local function bezels(count, step, face, height, rim)
  return group(times(count, function(i)
    return border(rectangle(face, height), rim, 0.003):move((i - (count + 1) / 2) * step, 0, 0)
  end)):paint(ny.CAST_IRON)
end

local WINDOW_CODE = { 3, 1, 5, 2 }

-- The window code: four drums on a riser, each with the six digits 0 to 5.
local windowAt = plan.south(3, -0.13, 0.08)
local riserNode = node("windowRiser"):place(windowAt):dress(plate(0.14, 0.1, 0.006):move(0, 0.02, 0):paint(ny.LIMESTONE))
riserNode:animate { move = { 0, 0.1, 0 }, time = 0.8, sound = "mech/slide" }
node("prozorRiser"):place(windowAt)
touch("windowClicker", windowAt:move(0, -0.02, -0.01), { 0.14, 0.02, 0.02 })
local WHEEL_STEP = 0.034
for i, wheel in ipairs(nodes "numbers_List") do
  drum(wheel, { at = windowAt:move(-1.5 * WHEEL_STEP + WHEEL_STEP * (i - 1), 0.01, -0.024), speed = 2, radius = 0.016, height = 0.022,
                faces = times(6, function(k) return digit(k - 1, 0.012) end) })
end
fix(bezels(4, WHEEL_STEP, 0.017, 0.024, 0.009):at(windowAt:move(0, 0.01, -0.0405)), "windowRiser")
room(windowAt:move(0, 0.03, 0), 0.1, 0.07, 0.07)
-- The code is painted over the window in the wheels' own digits.
scenery(group(each(WINDOW_CODE, function(code, i)
  return group { disc(0.012, 0.002, 12):paint(ny.PAPER), digit(code, 0.014):paint(ny.CAST_IRON):move(0, 0, -0.002) }:move(-1.5 * WHEEL_STEP + WHEEL_STEP * (i - 1), 0, 0)
end)):at(windowAt:move(0, 0.085, -0.002)))
view("windowZoom", "camWindowZoom", { at = windowAt:move(0, 0.045, 0), size = { 0.15, 0.12 }, pitch = 8, area = { 0.16, 0.12, 0.1 } })
cat("alien_1", { at = windowAt:move(0, 0.005, 0.02), size = 0.7 })

-- The ladders: five sliders on the fire escape's rail, and the door with four symbol drums.
local ladderAt = plan.east(3, -0.06, 0.04)
node("ladderHolder"):place(ladderAt)
-- Their panel of fire-escape iron: a slot for each, with a notch at each of its three stops.
local LADDER_RISE = 0.1
local slots, notches = {}, {}
for i = 1, 5 do
  local x = -0.04 + 0.02 * (i - 1)
  slots[#slots + 1] = { vec(x, 0), vec(x, LADDER_RISE) }
  for _, stop in ipairs { 0.1, 0.5, 0.9 } do
    notches[#notches + 1] = box(0.014, 0.0025, 0.002, 0):move(x, LADDER_RISE * stop, -0.001)
  end
end
scenery(group { plate(0.11, 0.13, 0.004):move(0, LADDER_RISE / 2, 0.002):paint(ny.FIRE_ESCAPE), grooves(slots, 0.006):move(0, 0, -0.0045),
                group(notches):move(0, 0, -0.004):paint(ny.LIMESTONE) }:at(ladderAt:move(0, 0, -0.004)))
for i, slider in ipairs(nodes "sliderLadder_List") do
  local start = ladderAt:move(-0.04 + 0.02 * (i - 1), 0, -0.01)
  node("sliderLadderClick_" .. i):place(start)
  local handle = node(slider):place(start):dress(knob(0.007)):collide(0.002)
  handle:animate { move = { 0, LADDER_RISE, 0 }, time = 0.5, loop = "loop/slideWood" }:sound("Hotspot", "mech/detent")
end
-- A drop ladder beside the panel, which the right stops let down toward the door.
local ladder = group {
  box(0.003, 0.12, 0.003, 0):move(-0.008, 0.06, 0), box(0.003, 0.12, 0.003, 0):move(0.008, 0.06, 0),
  box(0.016, 0.002, 0.002, 0):row(8, 0, 0.015, 0):move(0, 0.0075 + 0.0525, 0),
}:paint(ny.FIRE_ESCAPE)
node("ladderTurner"):place(ladderAt:move(0.065, -0.01, -0.012)):dress(ladder):animate { turn = { 0, 0, -80 }, time = 1, sound = "mech/doorMetal" }
view("ladersZoom", "camLadders", { at = ladderAt:move(0.01, 0.05, 0), size = { 0.15, 0.15 }, pitch = 6 })
local nista = plan.east(3, 0.08, 0.1)
node("Nista"):place(nista)
door("topDoor", { at = nista:move(-0.04, 0, -0.004), shape = plate(0.08, 0.06, 0.004):move(0.04, 0, 0):paint(ny.IRON_GREEN), turn = { 0, 100, 0 } })
local SIGNS = { "star", "heart", "moon", "sun", "bolt", "drop" }
for i, symbolDrum in ipairs(nodes "symbolRotator_List") do
  drum(symbolDrum, { at = nista:move(-0.027 + 0.018 * (i - 1), 0, -0.014), speed = -1.5, radius = 0.009, height = 0.016,
                     faces = each(SIGNS, function(sign) return symbol(sign, 0.0085) end) })
end
fix(bezels(4, 0.018, 0.0095, 0.018, 0.0045):at(nista:move(0, 0, -0.0235)), "topDoor")
room(nista, 0.07, 0.05, 0.05)
cat("alien_4", { at = nista:move(0, -0.02, 0.02), size = 0.5 })
view("ladderAlienZoom", "camAlienLadder", { at = nista, size = { 0.11, 0.09 }, pitch = 6, area = { 0.13, 0.12, 0.1 } })

-- The drawer with the key.
local drawerAt = plan.west(3, 0.05, 0.05)
slider("keySlider", { at = drawerAt:move(0, 0, -0.01), travel = { -0.05, 0 }, radius = 0.01 })
node("Cube.179"):place(drawerAt:move(0, 0, -0.02))
item("keyPickup", "itemDoorKey", { at = drawerAt:move(0, 0, -0.022), shape = symbol("key", 0.02, 0.004):paint(metal(0xC9CCD2)) })
view("numberZoom", "camNumber", { at = drawerAt, size = { 0.12, 0.08 }, pitch = 10 })

-- The bank's window: a snake board that rises to show the safe's dial.
local bankAt = plan.south(3, 0.1, 0.1)
view("bankWindowZoom", "camBankWindow", { at = bankAt, size = { 0.2, 0.16 }, pitch = 6 })
-- The board is a flap hinged along its top, which swings up and out like an awning.
local holder = node("snakeHolder"):place(bankAt:move(0, 0.075, -0.02)):dress(plate(0.19, 0.15, 0.004):move(0, -0.075, 0):paint(ny.PAPER))
holder:animate { turn = { 85, 0, 0 }, time = 1, ease = ease.smooth, sound = "mech/doorWood" }
-- The groove zigzags across the board; its fourth and fifth points lie on the two pieces.
local ZIGZAG = { { -0.075, 0.05 }, { -0.025, 0.05 }, { -0.025, 0.0 }, { -0.025, -0.05 }, { 0.025, -0.05 }, { 0.025, 0.0 }, { 0.025, 0.05 }, { 0.075, 0.05 } }
local points = each(ZIGZAG, function(p) return bankAt:move(p[1], p[2], -0.026) end)
markers("empSnake_List", points)
-- The fixed grooves run down to the two pieces' slots, and each piece is a corner: where the scene puts them,
-- which is where they belong, they join the two grooves in a U.
fix(grooves({ { vec(-0.075, 0.05), vec(-0.025, 0.05), vec(-0.025, -0.027) }, { vec(0.025, -0.027), vec(0.025, 0.05), vec(0.075, 0.05) } })
      :at(bankAt:move(0, 0, -0.0245)), "snakeHolder")
-- The corners lie in two pale beds, drawn round in iron, which show as a corner lifts out to trade places.
fix(group { decal(rectangle(0.046, 0.046), 0.0003):paint(darker(ny.PAPER, 0.12)), border(rectangle(0.046, 0.046), 0.0015, 0.0005):paint(ny.CAST_IRON) }
      :row(2, 0.05, 0, 0):at(bankAt:move(0, -0.05, -0.024)), "snakeHolder")
-- Between the grooves over them, an arrow each way, as for an exchange and not round, as for a turn.
fix(group { symbol("arrow", 0.016):turn(0, 0, -90):move(0, 0.008, 0), symbol("arrow", 0.016):turn(0, 0, 90):move(0, -0.008, 0) }
      :paint(ny.CAST_IRON):at(bankAt:move(0, 0.012, -0.0246)), "snakeHolder")
-- Each corner bears an upright sign in the quarter its groove leaves free, and the same sign stands on the board
-- beside the bed where it belongs: a corner that only turned would tilt its sign.
local function corner(path, sign, x)
  return group { plate(0.045, 0.045, 0.004):paint(ACCENT), grooves({ path }):move(0, 0, -0.004),
                 symbol(sign, 0.015):move(x, -0.011, -0.0042):paint(ny.CAST_IRON) }
end
node("snakeSwapper_1"):place(points[5]):dress(corner({ vec(-0.0225, 0), vec(0, 0), vec(0, 0.0225) }, "moon", 0.011)):collide(0.002)
node("snakeSwapper_2"):place(points[4]):dress(corner({ vec(0, 0.0225), vec(0, 0), vec(0.0225, 0) }, "sun", -0.011)):collide(0.002)
fix(group { symbol("sun", 0.02):move(-0.072, -0.05, 0), symbol("moon", 0.02):move(0.072, -0.05, 0) }:paint(ny.CAST_IRON)
      :at(bankAt:move(0, 0, -0.0246)), "snakeHolder")
runner("snakeSlider", { at = points[1], radius = 0.012 })
node("snakeSliderClick"):place(points[1]):collide({ 0.03, 0.03, 0.02 })
-- The bank's front: stone pilasters each side of its window, under an entablature.
scenery(group {
  box(0.014, 0.19, 0.012, 0.002):move(0, 0.095, -0.006):row(2, 0.214, 0, 0),
  box(0.24, 0.016, 0.016, 0.002):move(0, 0.19, -0.008),
  box(0.026, 0.01, 0.02, 0.002):move(0, 0.005, -0.01):row(2, 0.214, 0, 0),
}:paint(ny.LIMESTONE):at(plan.south(3, 0.1, 0):move(0, 0, -0.001)))
local safeAt = bankAt:move(0, 0, 0.01)
door("safe", { at = safeAt:move(-0.06, 0, 0), shape = plate(0.12, 0.12, 0.008):move(0.06, 0, 0):paint(ny.CAST_IRON), turn = { 0, 110, 0 }, ease = ease.linear }):collide(0.002)
dial("rotatorSafe", { at = safeAt:move(0, 0, -0.009), speed = -1, radius = 0.025, on = "safe" })
touch("safeClick", safeAt:move(0.045, 0, -0.012), { 0.03, 0.1, 0.02 })
room(safeAt, 0.11, 0.11, 0.08)
node("Cube.180"):place(safeAt:move(0, -0.035, 0.02))
cat("alien_9", { at = safeAt:move(0, -0.035, 0.03), size = 0.6 })
view("testHere", "camTestHere", { at = safeAt, size = { 0.2, 0.17 }, pitch = 6 })

-- The front window, for the two squares; pushed home they open it on the cat.
local frontAt = plan.west(3, -0.07, 0.1)
door("windowFront", { at = frontAt, shape = plate(0.1, 0.06, 0.005):paint(ny.PANE), move = { 0, 0.05, 0 } })
for i, name in ipairs { "square1Placed", "square2Placed" } do
  local place = frontAt:move(-0.025 + 0.05 * (i - 1), 0, -0.01)
  touch("placeItem" .. i, place, { 0.03, 0.03, 0.01 })
  -- The outline of a square shows where each goes, on a pane that the squares will push home.
  scenery(symbol("square", 0.032, 0.001):paint(ny.PAPER):at(place:move(0, 0, -0.006)))
  node(name):place(place:move(0, 0, -0.02)):dress(plate(0.026, 0.026, 0.005):paint(ACCENT)):collide(0.002)
    :animate { move = { 0, 0, 0.02 }, time = 0.5, sound = "mech/slide" }
end
room(frontAt, 0.09, 0.05, 0.06)
view("d4Zoom", "camD4", { at = frontAt, size = { 0.14, 0.1 }, pitch = 6 })
cat("alien_10", { at = frontAt:move(0, -0.025, 0.03), size = 0.6 })

-- The water tower: a handle winds it round, five rings of its tank make a picture, and the water lets the
-- small doors open.
-- The whole tower stands on a turntable, with the cat's hutch between its legs, open toward the house. A
-- cistern of water stands round the hutch, and drains into the roof once the rings show their picture.
local tower = at(F.at.position.x + 0.1, TOP, F.at.position.z)
local TANK, TOWER = 0.07, 0.24
local axis = tower:move(0, 0, 0.06)
local turner = node("Empty.001"):place(tower)
local hutch = group {
  block(0.064, 0.062, 0.064, 0.003):paint(ny.CEDAR):cut(box(0.054, 0.05, 0.06, 0):move(0, 0.03, 0.01):paint(ny.SHADE)),
  cylinder(0.055, 0.006, 16, 0.001):paint(ny.TAR),
}
node("waterTowerRotator"):place(axis):dress(group { ny.waterTower(TANK, TOWER), hutch }):animate { turn = { 0, 180, 0 }, time = 2 }
cat("alien_5", { at = axis:move(0, 0.006, 0.004):turn(0, 180, 0), size = 0.55 })
for i, ring_ in ipairs(nodes "rotatorPictureTower_List") do
  drum(ring_, { at = tower:move(-0.12, 0.024 + 0.026 * (i - 1), -0.06), speed = 1, radius = 0.022, height = 0.024,
                faces = times(10, function(k) return k == 1 and symbol("cat", 0.013) or decal(circle(0.0022, 6)) end) })
end
-- The rings' little shutters sit on their backs, away from the picture.
for i, smallDoor in ipairs(nodes "smallDoorWater_List") do
  local ringAt = tower:move(-0.12, 0.024 + 0.026 * ((i - 1) // 2), -0.06)
  node(smallDoor):place(ringAt:turn(0, (i % 2) * 60 - 30, 0)):dress(box(0.008, 0.012, 0.002, 0):move(0, 0, 0.023):paint(ny.CEDAR))
    :animate { turn = { 0, 60, 0 }, time = 0.6, sound = i == 1 and "mech/creak" or nil }
end
-- A post of iron holds the rings' axle.
scenery(group { cylinder(0.004, 0.15, 6, 0):paint(ny.CAST_IRON), cylinder(0.028, 0.008, 12, 0.001):paint(ny.CAST_IRON) }:at(tower:move(-0.12, 0, -0.06)))
node("Cylinder.006"):place(tower)
local cisterns = nodes "waterMoversList"
cisterns[1]:place(axis):dress(cylinder(0.047, 0.072, 16, 0.002):paint(0x4A86B0)):animate { move = { 0, -0.1, 0 }, time = 1, sound = "mech/slide" }
cisterns[2]:place(axis):dress(torus(0.048, 0.003, 16, 4):move(0, 0.07, 0):paint(ny.CAST_IRON)):animate { move = { 0, -0.1, 0 }, time = 1 }
-- The handle that winds the tower round, on a box beside it.
scenery(block(0.036, 0.045, 0.02, 0.002):paint(ny.CAST_IRON):at(tower:move(0.11, 0, -0.035)))
dial("rotatorVodotoranj", { at = tower:move(0.11, 0.03, -0.046), speed = -1, radius = 0.016 })
view("vodotoranjZoom", "camWaterTower", { at = tower:move(-0.01, 0.08, -0.04), size = { 0.28, 0.2 }, pitch = 16 })

-- The roof's cat, free from the start.
cat("alien_7", { at = at(F.at.position.x - 0.12, TOP, F.at.position.z - 0.04), view = { "roofAlienZoom", "camRoofAlien" } })
-- A clue for the ladders: their stops and the symbols, on a plaque.
-- Under the ladders, a plaque shows where their five sliders stop and which signs the door's drums show.
local plaque = plan.east(2, 0, 0.1)
local bars = each({ 0.1, 0.5, 0.1, 0.9, 0.9 }, function(stop, i)
  local x = -0.032 + 0.016 * (i - 1)
  return group { box(0.003, 0.05, 0.001, 0):move(x, 0.005, -0.003):paint(ny.CAST_IRON),
                 box(0.009, 0.0015, 0.001, 0):row(3, 0, 0.02, 0):move(x, 0.005, -0.0032):paint(ny.CAST_IRON),
                 disc(0.0055, 0.002, 10):move(x, -0.02 + 0.05 * stop, -0.004):paint(ny.INKS[1]) }
end)
-- The signs sit in a strip of their own, drawn as the door beside it: four drums in iron bezels on a green
-- panel, in ink rather than red, so that nothing on the plaque reads as a part to move.
local strip = { plate(0.076, 0.024, 0.002, 0.002):move(0, -0.036, -0.003):paint(ny.IRON_GREEN) }
for i, sign in ipairs { "sun", "star", "drop", "bolt" } do
  local x = -0.027 + 0.018 * (i - 1)
  strip[#strip + 1] = group { plate(0.0155, 0.019, 0.001, 0.001):paint(ny.CAST_IRON), plate(0.011, 0.015, 0.001, 0.0015):move(0, 0, -0.001):paint(ny.INKS[1]),
                              symbol(sign, 0.0085, 0.0006):move(0, 0, -0.0022):paint(ny.PAPER) }:move(x, -0.036, -0.005)
end
scenery(group { plate(0.1, 0.1, 0.003):paint(ny.PAPER), group(bars):move(0, 0.012, 0), group(strip) }:move(0, -0.002, 0):at(plaque))
view("hintZoom", "camHint", { at = plaque, size = { 0.11, 0.1 }, pitch = 6 })

node("Cube.165"):dress(ny.house(merged(F, { paint = ny.DARK_BRICK, windows = { north = 2 }, hollows = rooms, trimOn = "Cube.165" })))
