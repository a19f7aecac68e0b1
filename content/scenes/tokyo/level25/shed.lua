-- The shed's south face: the lower doors, whose rotor, eight tiles and two pull levers open them on the third
-- cat; the wire box, whose lock rotor raises twelve pins and whose five levers light five lamps; the loft over
-- it with three shutters on the ninth cat and a battery piece; and the goods door that the crane's boxes come
-- out of. On the roof, the bird board.
local tokyo, plan = require "kit.themes.tokyo", require "plan"

local DOOR, DOOR_W, DOOR_H = plan.LOWER_DOOR, plan.LOWER_W, plan.LOWER_H
local LEAF_H = DOOR_H / 2
local ROOM_D = 0.14

scenery(tokyo.factoryShed {
  at = plan.SHED, size = { plan.SHED_W, plan.SHED_H, plan.SHED_D }, teeth = 3, door = false, lit = true,
  hollows = {
    plan.room(DOOR_W, DOOR_H, ROOM_D):at(DOOR:move(0, 0, -0.002)),
    plan.room(plan.LOFT_W, plan.LOFT_H, 0.06):at(plan.LOFT:move(0, 0, -0.002)),
    plan.room(plan.GOODS_W, plan.GOODS_H, 0.2):at(plan.GOODS_DOOR:move(0, 0, -0.002)),
  },
})
-- Frames of dark steel round the three openings, and a lit sign board over the goods door.
trim(group {
  doorFrame(DOOR_W, DOOR_H, { paint = plan.DARK, post = 0.06 }):at(DOOR),
  doorFrame(plan.GOODS_W, plan.GOODS_H, { paint = plan.DARK, post = 0.06 }):at(plan.GOODS_DOOR),
  border(rectangle(plan.LOFT_W, plan.LOFT_H), 0.006, 0.008):move(0, plan.LOFT_H / 2, 0):paint(plan.DARK):at(plan.LOFT),
  tokyo.signBoard(0.14, 0.03, { paint = tokyo.PANELS[3], seed = 25 }):at(plan.GOODS_DOOR:move(0, plan.GOODS_H + 0.035, -0.006)),
})

-- ---- The lower doors. The upper leaf slides up and the lower one falls open as a ramp. Each carries four
-- tiles of a picture, a bay under the mountain, which a poster beside the door shows whole; the upper leaf
-- carries the rotor, whose groove must point down into the latch line; the lower one the two bolts, which the
-- levers on the left hold back while they stand raised.
local SPACING = 0.031
local COLUMNS = { -1.5, -0.5, 0.5, 1.5 }
local UPPER_ROW, LOWER_ROW = LEAF_H + 0.03, LEAF_H - 0.035
local SKY, SEA = 0xBFD8E8, 0x3E6E9C
-- The picture, drawn about the middle of the eight tiles.
local function bay()
  local mountain = group {
    decal(trapezium(0.09, 0.0, 0.05), 0.0006):move(0, 0.009, 0):paint(0x6C7C9C),
    decal(trapezium(0.036, 0.0, 0.02), 0.0009):move(0, 0.039, 0):paint(0xFFFFFF),
  }
  return group {
    decal(rectangle(4 * SPACING, SPACING), 0.0003):move(0, 0.0325, 0):paint(SKY),
    decal(rectangle(4 * SPACING, SPACING), 0.0003):move(0, -0.0325, 0):paint(SEA),
    mountain:move(0.005, 0.003, 0),
    symbol("sun", 0.018):move(1.5 * SPACING, 0.035, 0):paint(tokyo.PERSIMMON),
    symbol("bird", 0.016):move(-1.5 * SPACING, 0.038, 0):paint(plan.DARK),
    symbol("boat", 0.02):move(-1.5 * SPACING, -0.03, 0):paint(tokyo.PAPER),
    symbol("wave", 0.02):move(-0.5 * SPACING, -0.032, 0):paint(0xE8F2F8),
    symbol("wave", 0.02):move(0.5 * SPACING, -0.032, 0):paint(0xE8F2F8),
    symbol("fish", 0.018):move(1.5 * SPACING, -0.03, 0):paint(tokyo.PERSIMMON),
  }
end
-- Tile k is cut from the picture at its cell, the upper row 2 to 5, the lower 1, 6, 7, 8.
local CELLS = { { 1, LOWER_ROW }, { 1, UPPER_ROW }, { 2, UPPER_ROW }, { 3, UPPER_ROW }, { 4, UPPER_ROW },
                { 2, LOWER_ROW }, { 3, LOWER_ROW }, { 4, LOWER_ROW } }
local MIDDLE = (UPPER_ROW + LOWER_ROW) / 2
local TILE = SPACING - 0.003
for i, tile in ipairs(nodes "doorSwappers_List") do
  local column, row = CELLS[i][1], CELLS[i][2]
  local cell = vec(COLUMNS[column] * SPACING, row - MIDDLE)
  local face = bay():move(-cell.x, -cell.y, 0):clip(box(TILE - 0.003, TILE - 0.003, 0.1, 0))
  tile:place(DOOR:move(cell.x, row, -0.006)):dress {
    plate(TILE, TILE, 0.006):paint(ACCENT), decal(rectangle(TILE - 0.003, TILE - 0.003), 0.0004):paint(ACCENT_MARK):move(0, 0, -0.006),
    face:move(0, 0, -0.0066),
  }:collide():sound("Play", "mech/tile")
end
-- The poster of the whole picture, on the wall over the doors' lintel, where it is seen with the tiles.
local LINTEL = DOOR_H + 0.012
-- Beside the picture it shows the rotor as it must stand: its notch down on the mark under it.
local ROTOR_PAINT = 0xE2452E
node("NewYork_01"):place(DOOR:move(0, LINTEL + 0.027, -0.002)):dress(group {
  decal(rectangle(0.15, 0.085), 0.003):paint(tokyo.PAPER),
  bay():scale(0.75):move(-0.022, 0, -0.0032),
  decal(rectangle(0.042, 0.07, 0.003), 0.0036):move(0.05, -0.002, 0):paint(plan.MACHINE),
  decal(circle(0.016, 16), 0.0042):move(0.05, 0.01, 0):paint(ROTOR_PAINT),
  symbol("triangle", 0.0095, 0.0006):turn(0, 0, 180):move(0.05, 0.0005, -0.0044):paint(tokyo.PAPER),
  symbol("triangle", 0.011, 0.0006):move(0.05, -0.0185, -0.0044):paint(tokyo.PAPER),
  border(rectangle(0.15, 0.085), 0.004, 0.005):paint(tokyo.TIMBER),
}:scale(0.58))

local upper = node("DoorsUp"):place(DOOR:move(0, LEAF_H, -0.003)):dress(group {
  block(DOOR_W - 0.004, LEAF_H - 0.002, 0.006, 0.002):paint(plan.MACHINE),
}:move(0, 0.001, 0))
upper:animate { move = { 0, LEAF_H - 0.02, 0 }, time = 1.4, ease = ease.smooth, sound = "mech/doorMetal" }
local lower = node("DoorsDown"):place(DOOR:move(0, 0, -0.003)):dress(block(DOOR_W - 0.004, LEAF_H - 0.002, 0.006, 0.002):paint(plan.MACHINE))
lower:animate { turn = { -92, 0, 0 }, time = 1.4, ease = ease.bounce, sound = "mech/thud" }
-- Flat leaves and a flat poster: baked shade would add triangles and no crease.
for _, part in ipairs { upper, lower, node "NewYork_01" } do part.unshaded = true end
-- Rivets at the corners of both leaves, and the hinges of the lower one.
for i, name in ipairs { "staters_1", "staters_2", "staters_3", "staters_4" } do
  local leafY = i <= 2 and LEAF_H or 0
  node(name):place(DOOR:move((i % 2 == 1 and -1 or 1) * (DOOR_W / 2 - 0.01), leafY + LEAF_H - 0.01, -0.0065))
    :dress(disc(0.003, 0.002, 8):paint(tokyo.STEEL))
end
for i, name in ipairs { "sttt_1", "sttt_2", "sttt_3", "sttt_4" } do
  local leafY = i <= 2 and 0.004 or LEAF_H + 0.01
  node(name):place(DOOR:move((i % 2 == 1 and -1 or 1) * (DOOR_W / 2 - 0.02), leafY, -0.0062))
    :dress(box(0.016, 0.006, 0.003, 0.001):paint(plan.DARK))
end

-- The rotor on the upper leaf; the white notch on its rim must point down at the white mark under it, small dots
-- stand at its other three rests, and a round arrow over it shows that it turns.
local ROTOR_AT = DOOR:move(0, LEAF_H + 0.075, -0.009)
local rotor = group {
  disc(0.014, 0.008, 18):paint(ACCENT),
  symbol("triangle", 0.008):turn(0, 0, 180):move(0, -0.009, -0.008):paint(tokyo.PAPER),
  decal(circle(0.003, 8), 0.0009):move(0, 0, -0.008):paint(ACCENT_MARK),
}
dial("doorRotos", { at = ROTOR_AT, speed = -1, shape = rotor, radius = 0.014, on = "DoorsUp" })
fix(group {
  symbol("triangle", 0.01):move(0, -0.0215, 0):paint(tokyo.PAPER),
  group(times(3, function(i) return decal(circle(0.002, 8), 0.0006):move(polar(0.0175, 90 * i - 90)) end)):paint(plan.DARK),
  turnArrow(0.0222, 155, 25, 0.0017):paint(tokyo.PAPER),
}:at(ROTOR_AT:move(0, 0, 0.003)), "DoorsUp")
-- Each bolt's short slot, and under it on the lower leaf the mark of the lever that holds it: a round one for
-- the lower lever, a square one for the upper.
local PAIR_MARKS = { { sign = "disc", paint = tokyo.PANELS[1] }, { sign = "square", paint = tokyo.PANELS[3] } }
local function pairMark(i, size) return symbol(PAIR_MARKS[i].sign, size):paint(PAIR_MARKS[i].paint) end
fix(group {
  grooves({ { vec(0.045, LEAF_H - 0.042), vec(0.045, LEAF_H - 0.004) }, { vec(-0.045, LEAF_H - 0.042), vec(-0.045, LEAF_H - 0.004) } }, 0.004),
  pairMark(1, 0.016):move(-0.045, 0.026, 0), pairMark(2, 0.016):move(0.045, 0.026, 0),
}:at(DOOR:move(0, 0, -0.0062)), "DoorsDown")

-- The bolts slide down out of the upper leaf while their levers hold them.
for i, name in ipairs { "DoorsPull_1", "DoorsPull_2" } do
  local x = (i == 1 and -1 or 1) * 0.045
  node(name):place(DOOR:move(x, LEAF_H - 0.012, -0.0075))
    :dress(group { box(0.006, 0.026, 0.004, 0.001):paint(metal(0xC8CCD2)), box(0.01, 0.004, 0.005, 0.001):move(0, -0.012, 0):paint(plan.DARK) })
    :animate { move = { 0, -0.02, 0 }, time = 1 }
end

-- The pull levers on the wall left of the door, one over the other, each on its bracket. A lever hangs down
-- and is swung up and out by a finger drawn upward.
for i, bracket in ipairs { "aa", "bb" } do
  local pivot = DOOR:move(-DOOR_W / 2 - 0.028, 0.05 + 0.085 * (i - 1), -0.004)
  plan.still(node(bracket), pivot, { plate(0.03, 0.05, 0.004, 0.003):move(0, -0.012, 0.002):paint(plan.DARK),
                                     cylinder(0.006, 0.022, 10):turn(0, 0, 90):move(0, 0, -0.006):paint(tokyo.STEEL) })
  local arm = group {
    rod({ 0, 0, -0.006 }, { 0, -0.04, -0.006 }, 0.003, 6):paint(metal(0xD9D4CC)),
    sphere(0.008, 10):move(0, -0.044, -0.006):paint(ACCENT),
  }
  node(({ "leverno_1", "leverno_2" })[i]):place(pivot):dress(arm):collide({ 0.022, 0.056, 0.022 }, { 0, -0.026, -0.006 })
    :animate { turn = { 95, 0, 0 }, time = 0.6, loop = "loop/turn" }
  -- A painted arrow shows the way up, and the bracket wears the mark of the bolt that the lever holds.
  trim(symbol("arrow", 0.012, 0.0008):turn(0, 0, 0):paint(tokyo.PAPER):at(pivot:move(0.022, -0.02, -0.0005)))
  fix(pairMark(i, 0.0125):at(pivot:move(-0.0085, -0.026, -0.0022)))
end

-- The room behind the doors, where the third cat waits.
cat("alien_3", { at = DOOR:move(0.02, 0.002, ROOM_D * 0.55), size = 0.95 })
trim(group { decal(rectangle(DOOR_W - 0.01, 0.004), 0.0006):move(0, 0.002, 0):paint(tokyo.CONCRETE) }:at(DOOR:move(0, 0.001, 0.02):turn(90, 0, 0)))

-- The views: the lintel leads to the whole door, the upper leaf and the levers to their own, and the room
-- behind to the cat's. The upper leaf's area leaves the room's floor clear, where the cat is seen from its view;
-- the room's area reaches out over the ramp that the lower leaf becomes, so that it can be tapped from the orbit
-- once the doors are open, below the upper leaf's area and right of the levers'.
view("cat13Zoom", "camCat13", { at = DOOR:move(-0.04, DOOR_H / 2, 0), size = { 0.28, 0.24 }, pitch = 8,
                                areaAt = DOOR:move(0, DOOR_H + 0.025, -0.01), area = { DOOR_W + 0.03, 0.04, 0.03 } })
view("cat11Zoom", "camCat11", { at = DOOR:move(0, 0.158, 0), size = { 0.17, 0.235 }, pitch = 6,
                                areaAt = DOOR:move(0, LEAF_H + 0.05, -0.022), area = { 0.13, 0.1, 0.024 } })
view("cat10Zoom", "camCat10", { at = DOOR:move(-0.05, 0.08, 0), size = { 0.2, 0.2 }, pitch = 10, yaw = -14,
                                areaAt = DOOR:move(-0.117, 0.07, -0.03), area = { 0.115, 0.15, 0.05 } })
view("cat12Zoom", "camCat12", { at = DOOR:move(0, 0.06, 0.05), size = { 0.16, 0.16 }, pitch = 18,
                                areaAt = DOOR:move(0, LEAF_H / 2, -0.03), area = { DOOR_W - 0.01, LEAF_H - 0.004, 0.24 } })

-- ---- The wire box: a cabinet whose lid has the lock rotor and its ring of pins, and inside five levers under
-- five lamps, with a painted wire from each lever to each lamp it changes.
local BOX = plan.WIRE_BOX
local BOX_W, BOX_H, BOX_D = 0.12, 0.11, 0.03
plan.still(node "Cube.024", BOX, {
  block(BOX_W, BOX_H, BOX_D, 0):move(0, -BOX_H / 2, -BOX_D / 2):paint(0x8A949C),
  plate(BOX_W - 0.012, BOX_H - 0.012, 0.002):move(0, 0, -BOX_D + 0.0015):paint(tokyo.SHADE),
})
local inner = BOX:move(0, 0, -BOX_D - 0.002)
local LEVER_X = { -0.04, -0.02, 0, 0.02, 0.04 }
local LAMP_Y, LAMP_RIM = 0.028, 0.0075
local LEVER_TOP = -0.026
-- Each lever's wire in a colour of its own, from the lever's coloured foot to every lamp that it changes, where
-- it ends in a dot of its colour on the lamp's rim. No wire crosses another: a branch leaves its lever's wire
-- at a joint and meets its lamp from the side, and the third lever's long one passes between the third and
-- fourth lamps and over the fourth to reach the fifth from above.
local WIRE_PAINT = { tokyo.PANELS[3], tokyo.NEON[2], tokyo.NEON[1], tokyo.PAPER, tokyo.NEON[4] }
local function lampFoot(lamp, dx) return vec(LEVER_X[lamp] + dx, LAMP_Y - math.sqrt(LAMP_RIM ^ 2 - dx ^ 2)) end
local WIRES = {
  { trunk = 1, branches = { { at = -0.004, to = 2, dx = -0.0045 } } },
  { trunk = 2, branches = { { at = 0.006, to = 3, dx = -0.0045 } } },
  { trunk = 3, branches = { { at = -0.008, via = { vec(0.01, 0.043), vec(0.04, 0.043) }, to = 5, top = true } } },
  { trunk = 4, branches = {} },
  { trunk = 5, branches = { { at = 0.004, to = 4, dx = 0.005 } } },
}
local wires = {}
for k, wire in ipairs(WIRES) do
  local x = LEVER_X[k]
  local paint = WIRE_PAINT[k]
  local parts = { painted({ vec(x, LEVER_TOP), vec(x, LAMP_Y - LAMP_RIM + 0.001) }, 0.0016, 0.0005),
                  decal(circle(0.0017, 8), 0.0025):move(x, LAMP_Y - LAMP_RIM + 0.0004, 0) }
  for _, branch in ipairs(wire.branches) do
    local lamp = LEVER_X[branch.to]
    local path, tip
    if branch.top then
      path = { vec(x, branch.at), vec(branch.via[1].x, branch.at), branch.via[1], branch.via[2], vec(lamp, LAMP_Y + LAMP_RIM - 0.001) }
      tip = vec(lamp, LAMP_Y + LAMP_RIM - 0.0004)
    else
      local foot = lampFoot(branch.to, branch.dx)
      path = { vec(x, branch.at), vec(foot.x, branch.at), foot + vec(0, 0.001) }
      tip = foot + vec(0, 0.0004)
    end
    parts[#parts + 1] = painted(path, 0.0016, 0.0005)
    parts[#parts + 1] = decal(circle(0.0017, 8), 0.0025):move(tip.x, tip.y, 0)
    parts[#parts + 1] = decal(circle(0.0019, 8), 0.0007):move(x, branch.at, 0)
  end
  wires[#wires + 1] = group(parts):paint(paint)
end
fix(group(wires):at(inner))
for k, name in ipairs(nodes "leverSmall_List") do
  local at = inner:move(LEVER_X[k], -0.034, 0)
  fix(group { box(0.012, 0.018, 0.004, 0.001):paint(WIRE_PAINT[k]) }:at(at:move(0, 0, 0.001)))
  node(name):place(at:turn(0, 0, 32)):dress(group {
    rod({ 0, 0, -0.002 }, { 0, 0.016, -0.004 }, 0.0018, 6):paint(metal(0xD9D4CC)), sphere(0.0045, 8):move(0, 0.017, -0.004):paint(ACCENT),
  }):collide({ 0.016, 0.024, 0.012 }, { 0, 0.01, -0.004 }):animate { turn = { 0, 0, -64 }, time = 0.3, sound = "mech/lever" }
end
for j = 1, 5 do
  local at = inner:move(LEVER_X[j], LAMP_Y, -0.001)
  fix(ring(0.0058, LAMP_RIM, 0.002, 8):paint(plan.DARK):at(at:move(0, 0, 0.001)))
  node("trueLever_" .. j):place(at):dress(dome(0.0058, 12):turn(-90, 0, 0):paint(glowing(0x9CF07A, 0x7EE060)))
  node("wrongLever_" .. j):place(at):dress(dome(0.0056, 12):turn(-90, 0, 0):paint(0x5A4A5A))
end
-- The lid, hinged on its left, with the rotor and the pins in a clock's ring round it.
-- It closes on a rim that stands clear of the levers and lamps.
local RIM = 0.012
fix(border(rectangle(BOX_W, BOX_H), 0.005, RIM):paint(0x8A949C):at(BOX:move(0, 0, -BOX_D + 0.0005)))
local lidAt = BOX:move(-BOX_W / 2, 0, -BOX_D - RIM)
node("openWireBox"):place(lidAt):dress(group {
  plate(BOX_W, BOX_H, 0.004):move(BOX_W / 2, 0, 0):paint(0xA2ACB4),
  symbol("bolt", 0.018, 0.0006):move(BOX_W / 2 + 0.047, 0.042, -0.004):paint(tokyo.PANELS[3]),
}):animate { turn = { 0, 110, 0 }, time = 1, ease = ease.smooth, sound = "mech/doorMetal" }
local lockAt = BOX:move(0, -0.004, -BOX_D - RIM - 0.004)
-- The rotor's hand points at the pin that rises next.
local hand = group {
  disc(0.02, 0.01, 14):paint(ACCENT),
  painted({ vec(0, 0), vec(0, 0.016) }, 0.003, 0.0006):move(0, 0, -0.01):paint(tokyo.PAPER),
  decal(circle(0.0035, 8), 0.0009):move(0, 0, -0.01):paint(tokyo.PAPER),
}
dial("lockosRotos", { at = lockAt, speed = 1, radius = 0.02, shape = hand, on = "openWireBox" })
-- Round the pins, the whole turn that the rotor must make, to the stop at the top where it is let go.
fix(group {
  plan.sweepArrow(0.047, 102, 436, 0.0022),
  painted({ polar(0.0435, 90), polar(0.054, 90) }, 0.0034, 0.0008),
}:paint(tokyo.PAPER):at(lockAt), "openWireBox")
for i, pin in ipairs(nodes "lockos_List") do
  -- Pin 12 stands a twelfth of a turn on from the top, pin 1 at the top: each rises as the pointer passes.
  local angle = 90 + 30 * (13 - i)
  -- Down, a pin hides in its dark hole; up, its lit head stands out of it.
  local holeAt = lockAt:move(polar(0.038, angle))
  local pinAt = holeAt:move(0, 0, 0.0055)
  fix(decal(circle(0.0042, 6), 0.0008):paint(RECESS):at(holeAt), "openWireBox")
  pin:place(pinAt):dress(cylinder(0.003, 0.006, 6, 0):turn(-90, 0, 0):move(0, 0, 0.001):paint(glowing(0x9CF07A, 0x7EE060)))
    :animate { move = { 0, 0, -0.005 }, time = 1 }
end
view("cat19Zoom", "camCat19", { at = BOX:move(0, -0.005, 0), size = { 0.16, 0.15 }, pitch = 6,
                                area = { 0.14, 0.14, 0.07 }, areaAt = BOX:move(0, -BOX_H / 2, -0.03) })

-- ---- The loft over the wire box: three shutters, each of two leaves that roll up, over the ninth cat and the
-- second battery piece.
local LOFT = plan.LOFT
for i, pair in ipairs { { "doorSecond_1", "doorSecond_6" }, { "doorSecond_2", "doorSecond_5" }, { "doorSecond_3", "doorSecond_4" } } do
  local x = (i - 2) * plan.LOFT_W / 3
  local w = plan.LOFT_W / 3 - 0.0015
  local half = plan.LOFT_H / 2
  node(pair[1]):place(LOFT:move(x, half, -0.004)):dress(block(w, half - 0.001, 0.003, 0.001):paint(tokyo.PANELS[i]))
    :animate { move = { 0, half, 0 }, time = 1, ease = ease.smooth, sound = "mech/slide" }
  node(pair[2]):place(LOFT:move(x, 0, -0.007)):dress(block(w, half - 0.001, 0.003, 0.001):paint(darker(tokyo.PANELS[i], 0.15)))
    :animate { move = { 0, plan.LOFT_H - 0.004, 0 }, time = 1, ease = ease.smooth }
end
cat("alien_9", { at = LOFT:move(-0.047, 0.001, 0.032), size = 0.6 })
view("cat25Zoom", "camCat25", { at = LOFT:move(0, plan.LOFT_H / 2, 0), size = { 0.17, 0.12 }, pitch = 10,
                                area = { 0.16, 0.08, 0.04 }, areaAt = LOFT:move(0, plan.LOFT_H / 2, -0.02) })

-- ---- The goods door: a roller shutter that the crane's line opens as its boxes come out.
node("doorFront"):place(plan.GOODS_DOOR:move(0, 0, -0.004))
  :dress(tokyo.shutter(plan.GOODS_W - 0.004, plan.GOODS_H - 0.002, { open = 0, paint = 0x9CA6AE }))
  :animate { time = 10, samples = 40, pose = function(t)
    -- Up while a box passes, from 0.5 to 0.8 of the line's turn.
    local open = clamp((t - 0.48) / 0.06, 0, 1) * clamp((0.84 - t) / 0.06, 0, 1)
    return ORIGIN:move(0, open * (plan.GOODS_H - 0.02), 0)
  end }
-- A flat shutter: baked shade would add triangles and no crease.
node("doorFront").unshaded = true

-- ---- The bird board, on the roof over the doors: thirteen birds in rows of three and two, on two rings that
-- share their middle row, each turned a step by its rotor. The eight round birds belong on the round marks, the
-- five square ones on the square. Solved, the board rises out of its housing with the fourth cat.
local ROOF = plan.onShed("south", -0.06, plan.ROOF):move(0, 0, 0.012)
-- The housing is open at the top, so that the board and its shelf can rise out of it.
scenery(group {
  block(0.16, 0.12, 0.008, 0.002):move(0, 0, 0.106), block(0.16, 0.12, 0.008, 0.002):move(0, 0, 0.004),
  block(0.008, 0.12, 0.11, 0.002):move(-0.076, 0, 0.055), block(0.008, 0.12, 0.11, 0.002):move(0.076, 0, 0.055),
  block(0.15, 0.004, 0.1, 0.001):move(0, 0.001, 0.055),
}:paint(tokyo.CONCRETE):at(ROOF))
local BOARD = ROOF:move(0, 0.125, -0.006)
local STEP = 0.04
local SLOT_PLACES = {}
for row, count in ipairs { 3, 2, 3, 2, 3 } do
  for c = 1, count do
    local x = count == 3 and (c - 2) * STEP or (c == 1 and -STEP or STEP)
    SLOT_PLACES[#SLOT_PLACES + 1] = vec(x, (3 - row) * STEP)
  end
end
local riser = node("birdieRiser"):place(BOARD)
local boardFace = { plate(0.15, 0.24, 0.008):move(0, 0, 0.008):paint(0x2F4E6E), border(rectangle(0.15, 0.24), 0.006, 0.01):paint(plan.DARK),
                    -- The cat's shelf behind the board, deep in the housing, and the posts it rises on.
                    block(0.13, 0.004, 0.09, 0.001):move(0, -0.122, 0.058):paint(tokyo.STEEL),
                    block(0.008, 0.13, 0.006, 0.001):move(-0.06, -0.25, 0.01):row(2, 0.12, 0, 0):paint(tokyo.STEEL) }
local function ringPath(slots)
  return each(slots, function(s) return SLOT_PLACES[s + 1] end)
end
-- Each ring's groove, as an open path and the stretch that closes it.
local function groove(slots)
  local path = ringPath(slots)
  return group { painted(path, 0.006, 0.0007), painted({ path[#path], path[1] }, 0.006, 0.0007) }
end
boardFace[#boardFace + 1] = group { groove { 0, 1, 2, 4, 7, 6, 5, 3 }, groove { 5, 6, 7, 9, 12, 11, 10, 8 } }:paint(0x1E3248)
for i, p in ipairs(SLOT_PLACES) do
  local mark = i <= 8 and plan.paintedRing(0.0125, 0.015, 8, 0.0008) or plan.paintedFrame(0.025, 0.025, 0.0025, 0.0008)
  boardFace[#boardFace + 1] = mark:paint(tokyo.PAPER):move(p.x, p.y, -0.0002)
end
-- Beside the board on two brackets, a chart of the board sorted: the round birds in the upper eight places, the
-- square ones in the lower five.
local CHART_AT, CHART = vec(0.106, 0.05), 0.27
local chart = { plate(0.042, 0.064, 0.006):move(0, 0, 0.006):paint(0x2F4E6E), border(rectangle(0.042, 0.064), 0.004, 0.008):paint(plan.DARK),
                group { groove { 0, 1, 2, 4, 7, 6, 5, 3 }, groove { 5, 6, 7, 9, 12, 11, 10, 8 } }:scale(CHART, CHART, 1):paint(0x1E3248) }
for i, p in ipairs(SLOT_PLACES) do
  local sign = i <= 8 and decal(circle(0.0036, 8), 0.0012):paint(tokyo.ENAMEL) or decal(rectangle(0.0066, 0.0066), 0.0012):paint(tokyo.PERSIMMON)
  chart[#chart + 1] = sign:move(p.x * CHART, p.y * CHART, 0)
end
boardFace[#boardFace + 1] = group(chart):move(CHART_AT.x, CHART_AT.y, 0)
boardFace[#boardFace + 1] = block(0.012, 0.006, 0.006, 0.001):move(0.08, CHART_AT.y - 0.024, 0.004):row(2, 0, 0.042, 0):paint(plan.DARK)
riser:dress(group(boardFace)):animate { move = { 0, 0.13, 0 }, time = 1.6, ease = ease.smooth, sound = "mech/rise" }
-- A flat board of thin marks: baked shade would add triangles and no crease.
riser.unshaded = true
for i, piece in ipairs(nodes "birdMovers_List") do
  local p = SLOT_PLACES[i]
  local body = i <= 8 and disc(0.011, 0.006, 10):paint(tokyo.ENAMEL) or plate(0.021, 0.021, 0.006):paint(tokyo.PERSIMMON)
  piece:place(BOARD:move(p.x, p.y, -0.002)):dress(group { body, symbol("bird", 0.014):move(0, 0, -0.006):paint(plan.DARK) })
end
-- Each rotor sits in the middle of its ring: the upper ring's in the second row, the lower's in the fourth.
for i, name in ipairs { "rotos_1", "rotos_2" } do
  local y = i == 1 and -STEP or STEP
  local bar = group { disc(0.014, 0.008, 16):paint(ACCENT), box(0.024, 0.005, 0.002, 0.001):move(0, 0, -0.008):paint(ACCENT_MARK),
                      symbol("triangle", 0.006, 0.001):move(0.009, 0, -0.008):paint(ACCENT_MARK), symbol("triangle", 0.006, 0.001):turn(0, 0, 180):move(-0.009, 0, -0.008):paint(ACCENT_MARK) }
  dial(name, { at = BOARD:move(0, y, -0.003), speed = 1, radius = 0.014, shape = bar, on = "birdieRiser" })
end
cat("alien_4", { at = BOARD:move(0, -0.118, 0.058):turn(0, 180, 0), size = 0.85 })
view("cat14Zoom", "camCat14", { at = BOARD:move(0.03, -0.02, 0), size = { 0.24, 0.3 }, pitch = 8, area = { 0.16, 0.25, 0.04 }, areaAt = BOARD:move(0, 0, -0.02) })
plan.BIRD_ROOF = ROOF
view("cat15Zoom", "camCat15", { at = BOARD:move(0, 0.05, 0.058):turn(0, 180, 0), size = { 0.16, 0.14 }, pitch = 35,
                                area = { 0.14, 0.1, 0.1 }, areaAt = BOARD:move(0, 0.05, 0.06) })
