-- Behind the shed: the recycling bins, each marked with the thing it takes, beside the kiosk whose four
-- shutters open on the second cat once all three are in; the rotor box, whose slider runs a track of three
-- stretches that its three turntables open one at a time, and which then lifts the third thing to recycle; and
-- the two big tanks with their pipes into the shed.
local tokyo, plan = require "kit.themes.tokyo", require "plan"

-- ---- The things to recycle, as they lie in the world, as they are carried, and as they drop into a bin.
local THINGS = {
  -- A bottle, a can, a folded carton.
  group { cylinder(0.008, 0.022, 10):paint(gloss(0x3FA86E)), cylinder(0.0035, 0.01, 8):move(0, 0.022, 0):paint(gloss(0x3FA86E)) },
  group { cylinder(0.0085, 0.02, 12):paint(metal(0x2F7BD0)), cylinder(0.0075, 0.002, 12):move(0, 0.02, 0):paint(metal(0xC8CCD2)) },
  group { block(0.022, 0.02, 0.014, 0.002):paint(0xD9A43A), block(0.016, 0.003, 0.014, 0.001):move(0, 0.02, 0):paint(0xB98A30) },
}
local BIN_PAINTS = { 0x3FA86E, 0x2F7BD0, 0xD9A43A }
local ROW = at(0.16, 0, 0.55, 180)
local placesAt = {}
for i = 1, 3 do
  local binAt = ROW:move((i - 2) * 0.07, 0, 0)
  local paint = BIN_PAINTS[i]
  scenery(group {
    block(0.058, 0.07, 0.05, 0.006):paint(paint),
    box(0.062, 0.008, 0.054, 0.003):move(0, 0.072, 0):paint(darker(paint, 0.25)),
    decal(rectangle(0.034, 0.006), 0.0012):move(0, 0.076, 0):turn(90, 0, 0):paint(RECESS),
    disc(0.015, 0.002, 16):move(0, 0.04, -0.026):paint(tokyo.ENAMEL),
  }:at(binAt))
  -- The bin's sign is the thing that it takes, standing on its front.
  scenery(THINGS[i]:scale(0.9):at(binAt:move(0, 0.03, -0.031)))
  placesAt[i] = binAt:move(0, 0.076, 0)
end
-- Item i goes in bin i. The first two bins show each other's numbered objects.
local SHOWN = { "recyclePlaced_2", "recyclePlaced_1", "recyclePlaced_3" }
for i, place in ipairs(nodes "placeRec_List") do
  place:place(placesAt[i]):collide({ 0.06, 0.03, 0.05 }, { 0, 0.012, 0 })
  node(SHOWN[i]):place(placesAt[i]:move(0, 0.03, 0)):dress(THINGS[i])
    :animate { move = { 0, -0.06, 0 }, time = 0.8, ease = ease.accelerate, sound = "mech/thud" }
end

-- The kiosk beside the bins: four shutters, two over two, over the second cat.
local KIOSK = ROW:move(0.19, 0, 0.01)
scenery(group {
  block(0.12, 0.14, 0.09, 0.004):paint(tokyo.PLASTERS[4]),
  box(0.14, 0.01, 0.11, 0.003):move(0, 0.145, 0):paint(tokyo.RIDGE),
  tokyo.signBoard(0.1, 0.022, { paint = tokyo.PANELS[2], seed = 5 }):move(0, 0.125, -0.046),
}:cut(plan.room(0.1, 0.1, 0.07):at(at(0, 0.01, -0.046))):at(KIOSK))
node("Cylinder.001"):place(KIOSK:move(0, 0.01, -0.046))
for i, name in ipairs(nodes "openCat2_List") do
  local column, row = (i - 1) % 2, (i - 1) // 2
  local hinge = KIOSK:move(column == 0 and -0.05 or 0.05, 0.01 + row * 0.05, -0.047)
  local sign = column == 0 and 1 or -1
  name:place(hinge):dress(block(0.05, 0.049, 0.004, 0.001):move(sign * 0.025, 0, 0):paint(i % 2 == 1 and tokyo.PANELS[2] or darker(tokyo.PANELS[2], 0.12)))
    :animate { turn = { 0, -sign * 105, 0 }, time = 1, ease = ease.smooth, sound = i == 1 and "mech/doorMetal" or nil }
end
cat("alien_2", { at = KIOSK:move(0, 0.01, 0.0), size = 0.9 })
view("cat3Zoom", "camCat3", { at = ROW:move(0.08, 0.07, 0), size = { 0.34, 0.2 }, pitch = 16,
                              area = { 0.34, 0.14, 0.08 }, areaAt = ROW:move(0.08, 0.08, -0.03) })

-- ---- The rotor box. Its top is the board: the slider starts in the first turntable and must reach the
-- goal beside the third. Each turntable has a groove from its middle to its rim; a stretch of track is open
-- while the grooves at both its ends point along it.
local BOX = at(-0.26, 0, 0.55, 170)
local BOX_W, BOX_H = 0.17, 0.09
-- The housing, open at the top, in which the box rises.
local housing = {}
for i = 0, 3 do housing[#housing + 1] = block(BOX_W + 0.016, BOX_H, 0.008, 0.002):move(0, 0, -(BOX_W + 0.008) / 2):turn(0, 90 * i, 0) end
scenery(group(housing):paint(0x7C8690):at(BOX))
node("boxi_2.001"):place(BOX)
local top = BOX:move(0, BOX_H, 0)
local riser = node("boxRiser"):place(top):dress(group {
  block(BOX_W - 0.002, 0.012, BOX_W - 0.002, 0.003):move(0, -0.012, 0):paint(plan.MACHINE),
  -- The tray under it, which rises with the third thing.
  block(BOX_W - 0.02, 0.004, BOX_W - 0.02, 0.001):move(0, -BOX_H + 0.006, 0):paint(tokyo.STEEL),
  block(0.006, BOX_H - 0.012, 0.006, 0.001):move(-0.07, -BOX_H + 0.006, -0.07):paint(tokyo.STEEL),
  block(0.006, BOX_H - 0.012, 0.006, 0.001):move(0.07, -BOX_H + 0.006, 0.07):paint(tokyo.STEEL),
})
riser:animate { move = { 0, 0.075, 0 }, time = 1.5, ease = ease.smooth, sound = "mech/rise" }
-- Plain slabs, mostly inside the housing: baked shade would double their triangles for nothing seen.
riser.unshaded = true
-- The board's frame: x right, y away, as seen from its south, laid on the box's top.
local board = top:turn(90, 0, 0)
local P = { vec(-0.045, 0.03), vec(0.035, 0.03), vec(0.035, -0.04), vec(-0.045, -0.04) }
local RADIUS = 0.02
local track = { { P[1] + vec(RADIUS, 0), P[2] - vec(RADIUS, 0) }, { P[2] - vec(0, RADIUS), P[3] + vec(0, RADIUS) },
                { P[3] - vec(RADIUS, 0), P[4] + vec(0.01, 0) } }
fix(group { group(each(track, function(stretch) return painted(stretch, 0.01, 0.0008) end)):paint(RECESS), goalMark(0.011):move(P[4].x, P[4].y, 0) }:at(board), "boxRiser")
for i, name in ipairs(nodes "empSnakePath_List") do name:place(board:move(P[i].x, P[i].y, -0.008)) end
-- Every turntable's groove points left at rest.
for i, name in ipairs(nodes "snakeRoters_List") do
  local shape = group {
    disc(RADIUS, 0.006, 14):paint(ACCENT),
    painted({ vec(0, 0), vec(-RADIUS + 0.001, 0) }, 0.01, 0.0006):move(0, 0, -0.006):paint(RECESS),
    decal(circle(0.0055, 10), 0.0007):move(0, 0, -0.006):paint(RECESS),
  }
  dial(name, { at = board:move(P[i].x, P[i].y, -0.001), speed = 1, radius = RADIUS, shape = shape, on = "boxRiser" })
end
node("snakeSlider"):place(board:move(P[1].x, P[1].y, -0.008)):dress(group {
  cylinder(0.0075, 0.008, 12):turn(-90, 0, 0):paint(tokyo.ENAMEL), decal(circle(0.004, 10), 0.0004):move(0, 0, -0.0082):paint(ACCENT),
}):collide({ 0.016, 0.016, 0.016 }, { 0, 0, -0.004 }):sound("Animate", "loop/slideMetal")
item("recPickup3", "itemRecycle_3", { at = top:move(0.02, -BOX_H + 0.01, 0.02), shape = THINGS[3], icon = { -14, 18, 0 } })
view("cat7Zoom", "camCat7", { at = top, size = { 0.2, 0.2 }, pitch = 55, area = { 0.2, 0.1, 0.2 }, areaAt = top:move(0, 0.01, 0) })
view("cat8Zoom", "camCat8", { at = top:move(0, -0.02, 0), size = { 0.18, 0.16 }, pitch = 25, area = { 0.14, 0.06, 0.14 }, areaAt = top:move(0, -0.03, 0.05) })

-- The first two things to recycle lie about the yard.
item("recPickup1", "itemRecycle_1", { at = at(0.6, 0, 0.24, -100), shape = THINGS[1] })
spot("cat5Zoom", "camCat5", { at = at(0.6, 0, 0.24, -100), pitch = 22 })
item("recPickup2", "itemRecycle_2", { at = at(-0.62, 0, 0.16, 100):turn(0, 0, 90):move(0, 0.0085, 0), shape = THINGS[2], icon = { 0, 20, 70 } })
spot("cat6Zoom", "camCat6", { at = at(-0.62, 0, 0.16, 100), pitch = 22 })

-- ---- The tanks, on their rings, with their ladders and their pipes into the shed's north wall.
for i, t in ipairs { { at(0.36, 0, 0.47, 180), 0.075, 0.24 }, { at(0.54, 0, 0.38, 200), 0.06, 0.2 } } do
  local tankAt, r, h = t[1], t[2], t[3]
  scenery(group {
    cylinder(r, h, 14, 0):move(0, 0.02, 0):paint(i == 1 and 0xC8CCD2 or 0x9CB4C4),
    dome(r, 14):scale(1, 0.35, 1):move(0, h + 0.02, 0):paint(i == 1 and 0xB8BEC6 or 0x8CA4B4),
    cylinder(r + 0.004, 0.02, 14, 0):paint(tokyo.CONCRETE),
  }:at(tankAt))
  trim(group {
    ladder(h, 0.018, 0):at(tankAt:move(0, 0.02, -r - 0.006)),
    cylinder(r + 0.002, 0.004, 14, 0):move(0, 0.02 + h * 0.35, 0):paint(tokyo.STEEL):at(tankAt),
    cylinder(r + 0.002, 0.004, 14, 0):move(0, 0.02 + h * 0.7, 0):paint(tokyo.STEEL):at(tankAt),
  })
end
trim(group {
  tokyo.pipe({ { 0.36, 0.2, 0.395 }, { 0.3, 0.2, 0.395 }, { 0.3, 0.2, 0.32 } }, 0.008, {}),
  tokyo.pipe({ { 0.5, 0.15, 0.33 }, { 0.5, 0.15, 0.29 } }, 0.007, {}),
})
