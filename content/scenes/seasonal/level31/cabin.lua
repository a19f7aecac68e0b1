-- The cabin: its front door, where three nesting rings must gather in the middle of a T (cat 1); its round front
-- window, whose shutter takes the snowflake (cat 5); the room open to the west, whose wardrobe is unbolted
-- (cat 4); and on its back wall the box of three rotors set to the signs of the board beside it (cat 7).
local winter, plan = require "kit.themes.winter", require "plan"
local GILT, TRIM = metal(winter.GOLD), winter.TRIM

-- ---- The front door and its three nesting tokens, a tall one, a middle one and a small one, which stand on
-- their feet in the slots of a T: slots 1, 2 and 3 run down the middle, slot 4 is its left arm. A smaller token
-- can stand in front of a taller one. All three must end in the middle slot, where the gold sign of the three
-- standing one before the other is.
local DOOR_W, DOOR_H = 0.17, 0.25
local SILL = plan.on("south", 0.02, 0.008)
plan.room(SILL:move(0, 0, -0.002), DOOR_W, DOOR_H, 0.11, darker(plan.PINE_BOARDS, 0.2))
node("doorframe1"):place(SILL):dress(winter.doorFrame(DOOR_W, DOOR_H))
node("Red_Cabin.003"):place(SILL)
-- A doormat and a step of snow-dusted stone before it.
scenery(group { block(DOOR_W + 0.06, 0.008, 0.05, 0.002):paint(winter.STONE), block(DOOR_W + 0.04, 0.003, 0.04, 0.001):move(0, 0.008, 0):paint(winter.SNOW) }
  :at(SILL:move(0, -0.008, -0.03)))
local hinge = SILL:move(-DOOR_W / 2, 0, 0.004)
local door = node("p8door"):place(hinge):dress(winter.doorLeaf(DOOR_W, DOOR_H):move(DOOR_W / 2, 0, 0))
door:animate { turn = { 0, 105, 0 }, time = 1.4, ease = ease.smooth, sound = "mech/doorWood" }
cat("alien_1", { at = SILL:move(0, 0.002, 0.06), coat = "ginger" })

local PANEL = SILL:move(0, 0.135, -0.01)
local COLUMN, STEP_X, STEP_Y = 0.022, 0.046, 0.062
local SLOTS = { vec(COLUMN, STEP_Y), vec(COLUMN, 0), vec(COLUMN, -STEP_Y), vec(COLUMN - STEP_X, 0) }
-- Width and height of each token; their feet are level, low in the slot.
local TOKENS = { { 0.036, 0.058 }, { 0.026, 0.04 }, { 0.016, 0.024 } }
local FEET = -0.029
local function tokenOutline(size, grow)
  local w, h = size[1] / 2 + (grow or 0), size[2] + 2 * (grow or 0)
  return chain({ vec(-w, 0), vec(w, 0) }, arc(w, 0, 180, 8, { 0, h - w }))
end
local function tOutline(grow)
  local c, h, arm = COLUMN, STEP_Y + 0.034 + grow, COLUMN - STEP_X - 0.025 - grow
  local w = 0.025 + grow
  return { vec(c + w, h), vec(c - w, h), vec(c - w, 0.034 + grow), vec(arm, 0.034 + grow), vec(arm, -0.034 - grow), vec(c - w, -0.034 - grow),
           vec(c - w, -h), vec(c + w, -h) }
end
node("emptp8"):place(PANEL)
node("p8main"):place(PANEL):dress(group {
  extrude(tOutline(0.008), 0.004):paint(darker(winter.LOG, 0.35)),
  decal(tOutline(0), 0.0046):paint(RECESS),
  border(tOutline(0.008), 0.004, 0.0065):paint(GILT),
  -- The middle slot's sign: the three tokens' outlines, one before the other, gold.
  group(each(TOKENS, function(size) return border(tokenOutline(size), 0.0014, 0.0012):move(SLOTS[2].x, SLOTS[2].y + FEET, -0.0046) end)):paint(GILT),
})
markers("p8empt_List", { PANEL:move(SLOTS[1]):move(0, 0, -0.006), PANEL:move(SLOTS[2]):move(0, 0, -0.006),
                         PANEL:move(SLOTS[3]):move(0, 0, -0.006), PANEL:move(SLOTS[4]):move(0, 0, -0.006),
                         PANEL:move(0, 0, -0.006), PANEL:move(0, 0, -0.006), PANEL:move(0, 0, -0.006) })
-- Token 1 starts in slot 3, token 2 in slot 1 and token 3 in slot 4. Each smaller one stands a little further
-- forward, on a peg, so that it is in front wherever two share a slot, and is the one that a finger takes.
for i, slot in ipairs { 3, 1, 4 } do
  local size, lift = TOKENS[i], 0.0045 * (i - 1)
  local body = extrude(tokenOutline(size), 0.004, 0.001):move(0, FEET, -lift)
  local peg = lift > 0 and cylinder(0.004, lift, 8, 0):turn(-90, 0, 0):move(0, FEET + size[2] * 0.4, 0) or nil
  node("p8token" .. i):place(PANEL:move(SLOTS[slot]):move(0, 0, -0.006)):dress {
    body:paint(ACCENT), peg and peg:paint(darker(ACCENT, 0.3)),
    symbol("pips" .. i, size[1] * 0.55):move(0, FEET + size[2] * 0.42, -lift - 0.0042):paint(ACCENT_MARK),
  }:collideConvex(extrude(tokenOutline(size), 0.004):move(0, FEET, -lift)):sound("Play", "mech/slide")
end
view("cat8Zoom", "camCat8", { at = SILL:move(0, 0.13, 0), size = { 0.22, 0.27 }, pitch = 6, area = { 0.2, 0.26, 0.06 } })

-- ---- Icicles along the front eave, each its own, still.
for i, icicle in ipairs(nodes "icce_List") do
  local x = -0.2 + (i - 1) * 0.075 + (i > 3 and 0.03 or 0)
  icicle:place(plan.on("south", x, plan.H + 0.002):move(0, 0, -0.05)):dress(cone(0.005, 0.035 + 0.012 * (i % 3), 5):turn(180, 0, 0):paint(glass(winter.ICE)))
    :animate()
end

-- ---- The round front window. Its shutter has a snowflake's outline sunk in it; the snowflake from the second
-- tree fits there, and then the shutter swings open on cat 5.
local WIN_R = 0.05
local WIN = plan.onLogs("south", 0.19, 0.155)
plan.carve(extrude(circle(WIN_R, 20), 0.15):move(0, 0, 0.1):paint(darker(plan.PINE_BOARDS, 0.15)):at(WIN))
plan.carve(extrude(rectangle(0.1, 0.1), 0.07):move(0, 0, 0.1):paint(darker(plan.PINE_BOARDS, 0.15)):at(WIN:move(0, -0.006, 0)))
node("Cylinder.015"):place(plan.CABIN)
node("Cylinder.021"):place(WIN)
node("prozorfront"):place(WIN):dress(group {
  ring(WIN_R, WIN_R + 0.01, 0.008, 24):paint(TRIM),
  box(0.09, 0.008, 0.024, 0.002):move(0, -WIN_R - 0.012, -0.01):paint(TRIM),
  box(0.086, 0.006, 0.02, 0.003):move(0, -WIN_R - 0.006, -0.011):paint(winter.SNOW),
})
node("prozorfrontin"):place(WIN:move(0, 0, 0.094)):dress(decal(circle(0.05, 16), 0):paint(winter.PANE))
cat("alien_5", { at = WIN:move(0, -WIN_R + 0.004, 0.054), coat = "white", size = 0.85 })
local FLAKE = 0.064
local shutterHinge = WIN:move(-WIN_R - 0.004, 0, -0.004)
local shutter = node("emptp9"):place(shutterHinge)
shutter:animate { turn = { 0, 115, 0 }, time = 1.3, ease = ease.smooth, sound = "mech/doorWood" }
node("p9main"):place(WIN:move(0, 0, -0.004)):dress(group {
  disc(WIN_R + 0.002, 0.008, 24):paint(winter.LOG),
  ring(WIN_R - 0.006, WIN_R + 0.002, 0.01, 24):paint(darker(winter.LOG, 0.3)),
  winter.snowflake(FLAKE + 0.006, 0.001):move(0, 0, -0.0082):paint(RECESS),
})
touch("putxmas_5", WIN:move(0, 0, -0.016), { FLAKE + 0.01, FLAKE + 0.01, 0.012 })
local flakeShape = winter.snowflake(FLAKE, 0.004):paint(gloss(0xEAF6FF))
node("p9snowflake"):place(WIN:move(0, 0, -0.062)):dress(flakeShape)
  :animate { pose = function(t) return ORIGIN:move(0, 0, 0.05 * t):turn(0, 0, 120 * t) end, ease = ease.settle, time = 0.8,
             sound = "mech/chime" }
-- The shutter's view is reached from the wall under the window, and cat 5's from the window, which shows only
-- once the shutter is open.
view("cat9Zoom", "camCat9", { at = WIN, size = { 0.2, 0.2 }, pitch = 6, area = { 0.16, 0.125, 0.05 }, areaAt = WIN:move(0, -0.133, 0) })
view("cat5Zoom", "camCat5", { at = WIN:move(0, -0.01, 0.04), size = { 0.13, 0.13 }, pitch = 10, area = { 0.15, 0.15, 0.04 },
                              areaAt = WIN:move(0, 0, 0.008) })

-- ---- The room, open to the west: boards, a rug, a fireplace, the small tree with its presents, a chair and a
-- teddy, and against its back wall the wardrobe, bolted shut on cat 4.
-- Its back wall stands clear of the doorway's hall and the window's niche, so that neither can be seen from it.
local ROOM_W, ROOM_H, ROOM_D = 0.25, 0.22, 0.17
local ROOM = plan.on("west", -0.01, 0.01)
plan.room(ROOM:move(0, 0, -0.002), ROOM_W, ROOM_H, ROOM_D)
-- The room's floor, in the frame of its opening: x along the opening, z into the room.
local function inRoom(x, y, z, yaw) return ROOM:move(x, y, z):turn(0, yaw or 0, 0) end
node("roomfloor"):place(inRoom(0, 0.001, ROOM_D / 2)):dress(planks(ROOM_D - 0.004, ROOM_W - 0.004, darker(plan.PINE_BOARDS, 0.1)):turn(0, 90, 0):move(0, 0.001, 0))
node("tepih1"):place(inRoom(0.01, 0.003, 0.09)):dress(rug(0.12, 0.1, winter.WOOLS[1], winter.TRIM))
node("Cube.261"):place(inRoom(0, 0, ROOM_D - 0.004))
-- The wardrobe against the back wall: its two doors meet in the middle, held by a red bolt across them.
local WARD = inRoom(0.02, 0, ROOM_D - 0.002)
local WW, WH, WD = 0.12, 0.17, 0.075
node("ormarkon"):place(WARD):dress(group {
  block(WW, WH, WD, 0.004):move(0, 0, -WD / 2):paint(darker(plan.PINE_BOARDS, 0.35)):cut(block(WW - 0.014, WH - 0.024, WD + 0.004, 0):move(0, 0.012, -(WD + 0.016) / 2):paint(darker(winter.SHADE, 0.1))),
  tiers({ { 0, WW + 0.012, WD + 0.008 }, { 0.01, WW + 0.016, WD + 0.012 } }, 0.003):move(0, WH, -WD / 2):paint(darker(plan.PINE_BOARDS, 0.4)),
})
cat("alien_4", { at = WARD:move(0, 0.014, -0.04), coat = "grey", size = 0.95 })
local leafW, leafH = (WW - 0.012) / 2, WH - 0.022
local function wardrobeLeaf(sign)
  return group {
    block(leafW, leafH, 0.006, 0.0015):paint(darker(plan.PINE_BOARDS, 0.15)),
    border(rectangle(leafW - 0.016, leafH - 0.03), 0.003, 0.002):move(0, leafH / 2, -0.003):paint(darker(plan.PINE_BOARDS, 0.3)),
    symbol("heart", 0.016):move(0, leafH * 0.7, -0.0032):paint(winter.WOOLS[3]),
  }:move(sign * leafW / 2, 0, 0)
end
node("Cube1"):place(WARD:move(-WW / 2 + 0.006, 0.012, -WD - 0.003)):dress(wardrobeLeaf(1))
  :animate { turn = { 0, 110, 0 }, time = 1.2, ease = ease.smooth, sound = "mech/creak" }
node("Cube2"):place(WARD:move(WW / 2 - 0.006, 0.012, -WD - 0.003)):dress(wardrobeLeaf(-1))
  :animate { turn = { 0, -110, 0 }, time = 1.2, ease = ease.smooth }
-- The bolt: pushed up out of its staples, it frees the doors.
local BOLT = WARD:move(0, 0.075, -WD - 0.011)
fix(group { box(0.016, 0.01, 0.006, 0.0015):move(-0.018, 0, 0), box(0.016, 0.01, 0.006, 0.0015):move(0.018, 0, 0) }:paint(GILT):at(BOLT:move(0, 0, -0.002)), "Cube2")
node("dragster2"):place(BOLT:move(0, 0, -0.004)):dress(group {
  box(0.052, 0.007, 0.006, 0.002):paint(ACCENT),
  box(0.008, 0.022, 0.007, 0.002):move(0.012, 0.011, -0.002):paint(ACCENT),
  symbol("arrow", 0.014):move(0.012, 0.012, -0.006):paint(ACCENT_MARK),
}):collide(0.006):animate { move = { 0, 0.045, 0 }, time = 0.5, loop = "loop/slideWood" }
view("cat17Zoom", "camCat17", { at = WARD:move(0, 0.09, -WD), size = { 0.2, 0.22 }, pitch = 8, area = { 0.2, 0.2, 0.08 },
                                areaAt = ROOM:move(0, 0.11, -0.02) })
-- The fireplace on the north wall of the room, with its fire.
local HEARTH = inRoom(-ROOM_W / 2 + 0.002, 0, 0.07, -90)
node("kaminn"):place(HEARTH):dress(group {
  block(0.1, 0.11, 0.04, 0.003):move(0, 0, -0.02):paint(winter.STONE):cut(block(0.056, 0.06, 0.05, 0):move(0, 0.008, -0.03):paint(winter.SHADE)),
  box(0.116, 0.012, 0.05, 0.003):move(0, 0.112, -0.024):paint(darker(plan.PINE_BOARDS, 0.3)),
  group(times(3, function(i) return cylinder(0.005, 0.04, 6, 0):turn(0, 0, 90):move(0.02, 0.012 + 0.008 * (i % 2), -0.025 - 0.006 * i) end)):paint(winter.LOG),
  cone(0.016, 0.04, 6):move(0, 0.012, -0.026):paint(glowing(0xFF9A30, 0xFFB040)),
})
-- The small tree in the corner, and the presents under it.
local CORNER = inRoom(ROOM_W / 2 - 0.04, 0, 0.05)
local smallTree = winter.decoratedTree(0.15, 0)
node("jelkica"):place(CORNER):dress(smallTree)
node("jelkica/star"):place(CORNER:move(0, 0.15, 0)):dress(extrude(starOutline(0.012, 0.005, 5), 0.004):move(0, 0, 0.002):paint(GILT))
local presentPaints = { winter.WOOLS[1], winter.WOOLS[2], winter.WOOLS[3], winter.WOOLS[4] }
for i, present in ipairs(nodes "present_List") do
  local frame = CORNER:move(polar(0.05, 200 + 55 * i).x, 0, polar(0.05, 200 + 55 * i).y):turn(0, 30 * i, 0)
  local size = 0.022 + 0.004 * (i % 2)
  present:place(frame):dress(winter.present({ size, size * 0.8 }, presentPaints[i], i % 2 == 0 and winter.TRIM or winter.GOLD))
end
node("teddy"):place(inRoom(-0.06, 0.003, 0.05, 20)):dress(group {
  sphere(0.012, 8):scale(1, 1.1, 0.9):move(0, 0.012, 0), sphere(0.009, 8):move(0, 0.03, 0),
  sphere(0.004, 6):move(0.007, 0.037, 0):mirrored(), sphere(0.0045, 6):move(0.012, 0.004, -0.004):mirrored(),
}:paint(0xB98A5A))
node("fallChair"):place(inRoom(-0.07, 0, 0.13, 70)):dress(chair(0.075, darker(plan.PINE_BOARDS, 0.25)))
node("cane_1"):place(inRoom(ROOM_W / 2 - 0.012, 0, 0.12, 90)):dress(winter.candyCane(0.06))
-- A picture of snowy hills over the chair.
node("room1"):place(inRoom(-0.075, 0.14, ROOM_D - 0.002)):dress(group {
  border(rectangle(0.05, 0.035), 0.004, 0.003):paint(GILT),
  decal(rectangle(0.05, 0.035), 0.001):paint(0xBFD8EC),
  decal(ellipse(0.05, 0.02, 10), 0.0018):move(0, -0.012, 0):clip(box(0.05, 0.035, 0.1, 0)):paint(winter.SNOW),
})

-- ---- The rotor box against the back wall: three rotors under a gold pointer, and below them the flap that drops
-- on cat 7 once they show the three signs of the board beside the box.
local ROTOR_SIGNS = { "disc", "square", "triangle", "cross", "diamond", "ring" }
local ROTOR_CODE = { 3, 1, 4 }
local BOX = plan.on("north", 0.06, 0)
local BW, BH, BD = 0.15, 0.19, 0.085
node("Cylinder.027"):place(BOX)
node("Cube.023"):place(BOX)
scenery(group {
  block(BW, BH, BD, 0.004):move(0, 0, -BD / 2):paint(darker(plan.PINE_BOARDS, 0.3)):cut(block(BW - 0.02, 0.1, BD, 0):move(0, 0.012, -BD / 2 - 0.012):paint(winter.SHADE)),
  box(BW + 0.01, 0.008, BD + 0.012, 0.002):move(0, BH, -BD / 2):paint(darker(plan.PINE_BOARDS, 0.45)),
  box(BW + 0.006, 0.012, BD + 0.01, 0.004):move(0, BH + 0.009, -BD / 2):paint(winter.SNOW),
}:at(BOX))
local FACE = BOX:move(0, 0.15, -BD)
node("p2main"):place(FACE)
for i, rotor in ipairs(nodes "p2roto_List") do
  drum(rotor, { at = FACE:move((i - 2) * 0.042, 0, -0.012), speed = 3, radius = 0.018, height = 0.03,
               faces = symbols(ROTOR_SIGNS, 0.015, ACCENT_MARK) })
end
fix(group {
  box(BW - 0.006, 0.044, 0.008, 0.002):move(0, 0, -0.003):paint(darker(plan.PINE_BOARDS, 0.5)),
  group(times(3, function(i) return symbol("triangle", 0.008, 0.002):turn(0, 0, 180):move((i - 2) * 0.042, 0.026, -0.03) end)):paint(GILT),
}:at(FACE))
-- The flap over the cat's compartment; it drops forward. Cat 7 sits on a tray that slides out.
local FLAP = BOX:move(0, 0.012, -BD - 0.002)
node("emptp2main"):place(FLAP):dress(group {
  box(BW - 0.016, 0.1, 0.006, 0.002):move(0, 0.05, 0):paint(darker(plan.PINE_BOARDS, 0.1)),
  symbol("cat", 0.04):move(0, 0.05, -0.0032):paint(darker(plan.PINE_BOARDS, 0.35)),
}):animate { turn = { -95, 0, 0 }, time = 1, ease = ease.bounce, sound = "mech/doorWood" }
local tray = node("emptcat2"):place(BOX:move(0, 0.012, -0.03)):dress(box(0.1, 0.004, 0.06, 0.001):paint(darker(plan.PINE_BOARDS, 0.2)))
tray:animate { move = { 0, 0, -0.045 }, time = 0.8, ease = ease.smooth, sound = "mech/slide" }
cat("alien_7", { at = BOX:move(0, 0.014, -0.03), coat = "black", size = 0.95 })
view("cat15Zoom", "camCat15", { at = BOX:move(0, 0.1, -BD), size = { 0.2, 0.22 }, pitch = 10, area = { 0.17, 0.2, 0.08 } })
-- The board beside it: the three signs, each under a gold pointer, as the rotors must show them.
local SIGNBOARD = plan.onLogs("north", -0.1, 0.1)
scenery(group {
  plate(0.08, 0.04, 0.004, 0.004):paint(winter.TRIM),
  border(rectangle(0.08, 0.04, 0.004), 0.003, 0.006):paint(darker(plan.PINE_BOARDS, 0.4)),
  lineUp(each(ROTOR_CODE, function(detent) return symbol(ROTOR_SIGNS[detent + 1], 0.017) end), 0.025):move(0, -0.002, -0.0045):paint(winter.LOG),
  lineUp(times(3, function() return symbol("triangle", 0.006) end), 0.025):turn(0, 0, 180):move(0, 0.015, -0.0045):paint(GILT),
}:at(SIGNBOARD))
view("cat7Zoom", "camCat7", { at = SIGNBOARD, size = { 0.12, 0.08 }, pitch = 6, area = { 0.1, 0.08, 0.05 } })

-- Bound parts of the room that no script reads, kept as empties where nothing suggests a shape.
for _, name in ipairs { "zidlower", "Plane1", "Plane2", "innerhouse", "mvoeTras_1", "toglers1_24" } do node(name):place(ROOM) end
