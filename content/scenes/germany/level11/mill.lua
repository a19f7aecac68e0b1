-- The water wheel on the east gable. It never stops; on its face ride two boxes, each shut by a lid that is a
-- swap board of four tiles, and a hand wheel on the far bank holds it and turns it back.
local plan = require "plan"
local OAK = plan.OAK

local WHEEL = at(0.31, 0.285, 0.05, -90)
local RADIUS = 0.25
local WOOD = 0x8F5E38

-- The wheel turns on its axle; everything on it rides along.
node "woodMillParts_1":place(WHEEL):dress(cylinder(0.03, 0.07, 10):turn(-90, 0, 0):move(0, 0, 0.02):paint(metal(0x4A4A4F)))
  :animate { turn = { 0, 0, 360 }, time = 3, loop = "loop/water" }
node "woodMillParts_2":place(WHEEL):dress {
  disc(RADIUS - 0.03, 0.016, 24):move(0, 0, 0.02):paint(WOOD),
  ring(RADIUS - 0.04, RADIUS - 0.02, 0.03, 24):move(0, 0, 0.025):paint(OAK),
  -- Out on the axle before the boards, the large pulley of the hand wheel's belt.
  cylinder(0.012, 0.09, 10):turn(-90, 0, 0):move(0, 0, -0.04):paint(metal(0x4A4A4F)),
  ring(0.012, 0.05, 0.012, 20):move(0, 0, -0.129):paint(0x7A5030),
  ring(0.044, 0.05, 0.004, 20):move(0, 0, -0.141):paint(OAK),
  -- On the top paddle, a brass mark that meets the plate's pointer when both boards stand upright.
  extrude({ { -0.014, RADIUS - 0.012 }, { 0.014, RADIUS - 0.012 }, { 0, RADIUS + 0.012 } }, 0.004):move(0, 0, -0.022):paint(BRASS),
}
node "woodMillParts_3":place(WHEEL):dress(group(times(16, function(i)
  return box(0.07, 0.014, 0.06, 0.003):move(RADIUS - 0.02, 0, 0.01):turn(0, 0, 360 * i / 16)
end)):paint(OAK))
node "woodMore_19":place(WHEEL):dress(group(times(8, function(i)
  return box(RADIUS * 2 - 0.08, 0.012, 0.008, 0):move(0, 0, -0.0):turn(0, 0, 22.5 * i)
end)):move(0, 0, 0.006):paint(OAK))
node "woodMillParts_4":place(WHEEL)

-- A box on the wheel's face; `lift` is its height above the axle, up the wheel's face.
local function catBox(lift) return WHEEL:move(0, lift, 0) end
local BOX, DEPTH = 0.13, 0.08
for _, part in ipairs { { "Cube.087", 0.125 }, { "Cube.165", -0.125 } } do
  local shell = box(BOX, BOX, DEPTH, 0.004):move(0, 0, -DEPTH / 2)
  local inside = box(BOX - 0.014, BOX - 0.014, DEPTH, 0):move(0, 0, -DEPTH / 2 - 0.008):paint(0x5A3E30)
  node(part[1]):place(catBox(part[2])):dress(shell:paint(WOOD):cut(inside))
end
node "Cube.045":place(WHEEL)

-- The two boards: a picture of four upright signs round the socket of their piece, one sign a tile, so that a
-- tile out of place stands upright among the others and plainly wants another place rather than a turn.
local SIGNS = { { "star", 0xE0A030, -1, 1 }, { "heart", 0x8A3F8C, 1, 1 }, { "drop", 0x2F5E8C, -1, -1 }, { "leaf", 0x3F8A4A, 1, -1, 35 } }
local function corners(sign)
  return group {
    group(each(SIGNS, function(s)
      return symbol(s[1], 0.03):turn(0, 0, s[5] or 0):move(s[3] * 0.036, s[4] * 0.036, 0):paint(s[2])
    end)),
    decal(sign, 0.0015):paint(RECESS),
  }
end
local PIECES = {
  cube = { lift = 0.125, socket = rectangle(0.036, 0.036, 0.003), piece = block(0.031, 0.022, 0.031, 0.003) },
  circle = { lift = -0.125, socket = circle(0.019, 16), piece = cylinder(0.016, 0.012, 16) },
}
local function board(holder, pieces, marks, place, placed, kind)
  local design = PIECES[kind]
  local lid = catBox(design.lift):move(0, 0, -DEPTH)
  local hinge = lid:move(-BOX / 2, 0, 0)
  node(holder):place(hinge):dress(plate(BOX, BOX, 0.006, 0.006):move(BOX / 2, 0, 0):paint(WOOD))
    :animate { turn = { 0, 115, 0 }, time = 1.2, ease = ease.smooth, sound = "mech/doorWood" }
  local face = lid:move(0, 0, -0.006)
  local cells = tiles(pieces, { at = face, columns = 2, rows = 2, spacing = 0.06, picture = corners(design.socket), paint = 0xF4ECDC })
  markers(marks, cells)
  -- Once the board is sorted its tiles take no touch, so the whole lid takes the piece.
  touch(place, face:move(0, 0, -0.01), { BOX - 0.01, BOX - 0.01, 0.012 })
  local shape = design.piece:turn(-90, 0, 0):paint(ACCENT)
  node(placed):place(face:move(0, 0, -0.008)):dress(shape:move(0, 0, 0.0)):animate { move = { 0, 0, 0.008 }, time = 0.5, ease = ease.smooth, sound = "mech/latch" }
  return shape
end
-- Over the wheel, on the gable, a plate shows each board sorted: its four signs round its socket, and the piece
-- that the socket takes, with arrows between that say that two tiles trade places.
do
  local function solved(kind, x)
    local design = PIECES[kind]
    -- The piece stands in its socket in the clay of the pots, as the piece found in the yard will.
    return group { corners(design.socket), design.piece:scale(0.85):turn(-90, 0, 0):paint(0xB85A3A) }:move(x, 0, 0)
  end
  -- Two little tiles between them, with an arrow over them each way: they trade places, and do not turn.
  local tiles = decal(rectangle(0.016, 0.016, 0.002), 0.0005):row(2, 0.022, 0, 0):paint(0x8C6A50)
  local sign = tiles + symbol("arrow", 0.018):turn(0, 0, -90):move(0, 0.019, 0) + symbol("arrow", 0.018):turn(0, 0, 90):move(0, -0.019, 0)
  local plaque = WHEEL:move(0, RADIUS + 0.11, 0.11)
  -- Large enough to be read from the wheel's own close-up.
  local SCALE = 1.35
  scenery { plate(0.27 * SCALE, 0.11 * SCALE, 0.008, 0.008):paint(0xF4ECDC):at(plaque),
            group { solved("cube", -0.08), solved("circle", 0.08), sign:paint(0x5A3E30) }:scale(SCALE, SCALE, 1):move(0, 0, -0.0095):at(plaque),
            -- From under the plate an iron arm holds a brass pointer out over the top paddle, down at the wheel's mark.
            rod({ 0, RADIUS + 0.036, 0.105 }, { 0, RADIUS + 0.036, -0.026 }, 0.003, 6):at(WHEEL):paint(metal(0x3C3C40)),
            prism({ { -0.016, 0.024 }, { 0.016, 0.024 }, { 0, 0 } }, 0.008, 0.002):move(0, RADIUS + 0.018, -0.03):at(WHEEL):paint(BRASS) }
end
plan.CUBE = board("cubeHolder", "cubesSwaper_List", "empCubes_List", "placeCube", "boxPlaced", "cube")
plan.CIRCLE = board("circleHolder", "circlesSwapper_List", "empCircles_List", "placeCircle", "circlePlaced", "circle")
cat("alien_6", { at = catBox(0.125 - BOX / 2):move(0, 0.008, -DEPTH / 2), coat = "cream" })
cat("alien_7", { at = catBox(-0.125 - BOX / 2):move(0, 0.008, -DEPTH / 2), coat = "white" })

-- The hand wheel on the far bank. A crossed belt runs from the boss on its face to a pulley five times as large on
-- the mill's axle: the mill turns a fifth as far as the hand wheel, and the other way.
do
  local crank = at(0.42, 0.14, 0.43, -90)
  scenery { block(0.03, 0.14, 0.03, 0.004):paint(OAK):at(crank:move(0, -0.14, 0.02)) }
  local BELT_X, SMALL, LARGE = 0.445, 0.01, 0.05
  local hub, axle = vec(0.43, 0.14), vec(0.05, 0.285)
  local across = (hub - axle):unit()
  local side = vec(-across.y, across.x)
  local function point(p) return { BELT_X, p.y, p.x } end
  scenery { rod(point(axle + side * LARGE), point(hub - side * SMALL), 0.005, 6):paint(0x6A4028),
            rod(point(axle - side * LARGE), point(hub + side * SMALL), 0.005, 6):paint(0x6A4028) }
  local spokes = group(times(4, function(i) return box(0.07, 0.007, 0.006, 0):turn(0, 0, 45 * i) end)):paint(ACCENT)
  dial("wheellRotator", { at = crank, radius = 0.04, speed = -1, shape = ring(0.03, 0.04, 0.01, 16):paint(ACCENT) + spokes
    + sphere(0.008, 8):move(0.035, 0, -0.012):paint(ACCENT_MARK) + cylinder(SMALL, 0.024, 10):turn(-90, 0, 0):move(0, 0, -0.006):paint(ACCENT) })
  view("wheelZoom", "camWheel", { at = at(0.36, 0.29, 0.12, -90), size = { 0.7, 0.58 }, pitch = 8,
                                  areaAt = WHEEL, area = { 0.56, 0.56, 0.2 } })
end
node "millMetal":place(WHEEL:move(0, 0, 0.06)):dress(block(0.09, 0.06, 0.04, 0.006):move(0, -0.03, 0):paint(metal(0x4A4A4F)))
