-- The house: two floors of marble sunk into the sand. On its front the bronze front door with eight buttons
-- (cat 2), the stone drawer at its foot that the floor grid opens, and over the door the balcony with four
-- dials and a sliding door of buttons and lamps (cat 5). On its east face four shuttered windows pressed round in
-- turn (cat 8); on its west face the cracked wall that the falling anchor breaks (cat 4).
local atlantis, plan = require "kit.themes.atlantis", require "plan"
local GILT = metal(atlantis.GOLD)
local house, STOREY = plan.house, plan.STOREY

-- ---- The front door: two bronze leaves that open inward, each with four buttons and their lamps. The lintel
-- over it shows in gold which of the eight stand pressed in.
local DOOR = plan.on("south", -0.09, 0)
local DOOR_W, DOOR_H = 0.12, 0.17
-- The leaves meet in the middle, so that nothing shows between them.
local LEAF = DOOR_W / 2 - 0.0004
house:carve(plan.room(DOOR_W + 0.03, DOOR_H + 0.01, 0.13):at(DOOR:move(0, 0, -0.002)))
scenery(group {
  doorFrame(DOOR_W, DOOR_H, { paint = atlantis.MARBLE, post = 0.1, depth = 0.012, headDepth = 0.016 }):at(DOOR),
  atlantis.steps(DOOR_W + 0.04, 0.012, 0.03, 1):turn(0, 180, 0):at(DOOR:move(0, 0, 0)),
})
node("doorFrontFrame"):place(DOOR)
-- The buttons in two rows of four across both leaves, numbered as the script counts them.
local BUTTON_COLUMNS = { -0.042, -0.018, 0.018, 0.042 }
local BUTTON_ROWS = { 0.118, 0.088 }
local BUTTON_CELLS = { { 1, 1 }, { 3, 1 }, { 4, 1 }, { 2, 1 }, { 3, 2 }, { 1, 2 }, { 4, 2 }, { 2, 2 } }
-- The door code: buttons 1, 2, 3, 5, 6 and 8 pressed in.
local DOOR_CODE = { true, true, true, false, true, true, false, true }
local function leaf(name, hinge, side)
  local shape = group {
    block(LEAF, DOOR_H - 0.004, 0.008, 0.002):move(side * LEAF / 2, 0.002, 0):paint(atlantis.VERDIGRIS),
    border(rectangle(LEAF - 0.014, 0.05), 0.003, 0.003):move(side * LEAF / 2, 0.04, -0.004):paint(atlantis.BRONZE),
    border(rectangle(LEAF - 0.014, 0.07), 0.003, 0.003):move(side * LEAF / 2, 0.103, -0.004):paint(atlantis.BRONZE),
    torus(0.006, 0.0012, 10, 3):turn(90, 0, 0):move(side * (LEAF - 0.008), 0.065, -0.006):paint(GILT),
  }
  return node(name):place(DOOR:move(hinge, 0, 0.002)):dress(shape)
    :animate { turn = { 0, -side * 95, 0 }, time = 1.4, ease = ease.smooth, sound = "mech/doorStone" }
end
local left = leaf("doorFrontEnd1_1", -DOOR_W / 2, 1)
local right = leaf("doorEnd2", DOOR_W / 2, -1)
for i, button in ipairs(nodes "doorButtons_List") do
  local cell = BUTTON_CELLS[i]
  local spot = DOOR:move(BUTTON_COLUMNS[cell[1]], BUTTON_ROWS[cell[2]], -0.002)
  local on = cell[1] <= 2 and left or right
  fix(ring(0.0095, 0.0115, 0.003, 12):paint(GILT):at(spot), on)
  -- A pressed button sinks into its gold ring and its lamp lights; a button left out keeps a dark lamp.
  button:place(spot):dress(disc(0.009, 0.005, 12):paint(ACCENT)):collide(0.002)
    :animate { move = { 0, 0, 0.0045 }, time = 0.3, sound = "mech/button" }
  nodes("lightBtn_List")[i]:place(spot:move(0, 0, -0.005)):dress(decal(circle(0.0052, 12), 0.0004):paint(plan.LAMP))
    :animate()
end
-- The lintel's code: a gold disc for each button pressed in, a dark hollow for each left out.
local codeBoard = DOOR:move(0, DOOR_H + 0.036, -0.006)
local cells = {}
for i = 1, 8 do
  local cell = BUTTON_CELLS[i]
  local spot = vec(BUTTON_COLUMNS[cell[1]] * 0.9, (cell[2] == 1 and 0.008 or -0.008))
  cells[#cells + 1] = (DOOR_CODE[i] and disc(0.0055, 0.002, 12):paint(GILT) or decal(circle(0.005, 12), 0.0005):paint(atlantis.SHADE)):move(spot)
end
scenery(group { plan.panel(0.11, 0.036, atlantis.MOSAIC[1]), group(cells):move(0, 0, -0.006) }:at(codeBoard))
-- Each half of the code has a look of its own, over the leaf that it belongs to.
-- The balcony hides the lintel from the orbit, so its look is tapped on the doorstep.
view("cat2HintZoom", "camCat2Hint", { at = codeBoard, size = { 0.14, 0.08 }, pitch = 6, area = { 0.14, 0.06, 0.12 },
                                      areaAt = DOOR:move(0, 0.03, -0.075) })
-- The same code again high on the wall, beside the balcony, for a second look.
local codeAgain = plan.on("south", 0.19, STOREY + 0.1)
scenery(group { plan.panel(0.11, 0.036, atlantis.MOSAIC[1]), group(cells):move(0, 0, -0.006) }:at(codeAgain))
view("cat2Hint2Zoom", "camCat2Hint2", { at = codeAgain, size = { 0.14, 0.08 }, pitch = 6, area = { 0.12, 0.11, 0.04 } })
view("cat2Zoom", "camCat2", { at = DOOR:move(0, 0.1, 0), size = { 0.2, 0.26 }, pitch = 8, area = { 0.14, 0.17, 0.08 },
                              areaAt = DOOR:move(0, 0.085, 0) })
cat("alien_2", { at = DOOR:move(0, 0, 0.075), coat = "ginger" })

-- ---- The balcony over the door: four dials on posts along its rail, each with one to four pips, and the
-- sliding door behind with four buttons of one to four pips and four lamps. A button lights the lamp that shows
-- which sign its dial must turn to the front.
local BALCONY = plan.on("south", 0, STOREY)
local OUT, BALCONY_W = 0.08, 0.32
node("balcon2"):place(BALCONY)
scenery(group {
  box(BALCONY_W, 0.012, OUT, 0.002):move(0, -0.006, -OUT / 2):paint(atlantis.CREAM),
  cone(0.008, OUT * 0.8, 4):turn(90, 0, 0):move(0, -0.016, 0):row(4, BALCONY_W * 0.3, 0, 0):paint(atlantis.MARBLE),
  atlantis.balustrade(OUT - 0.006, 0.032, atlantis.MARBLE):turn(0, 90, 0):move(-BALCONY_W / 2 + 0.004, 0, -OUT / 2),
  atlantis.balustrade(OUT - 0.006, 0.032, atlantis.MARBLE):turn(0, 90, 0):move(BALCONY_W / 2 - 0.004, 0, -OUT / 2),
}:at(BALCONY))
-- The rail's front runs between the dials' posts.
-- The dials stand two at each end, leaving the door clear between them.
local DIAL_X = { -0.13, -0.08, 0.065, 0.13 }
for i = 1, 3 do
  local gap = DIAL_X[i + 1] - DIAL_X[i] - 0.03
  scenery(atlantis.balustrade(gap, 0.032, atlantis.MARBLE):at(BALCONY:move((DIAL_X[i] + DIAL_X[i + 1]) / 2, 0, -OUT + 0.006)))
end
local FACES = { "fish", "star", "anchor", "moon" }
local function faces() return each(FACES, function(name) return symbol(name, 0.017, 0.0008) end) end
for i, dial in ipairs(nodes "balconRotator_List") do
  local post = BALCONY:move(DIAL_X[i], 0, -OUT + 0.008)
  scenery(group {
    block(0.03, 0.022, 0.03, 0.002):paint(atlantis.MARBLE),
    plan.pips(i):move(0, 0.011, -0.0152):paint(GILT),
    cylinder(0.02, 0.003, 12, 0):move(0, 0.022, 0):paint(GILT),
  }:at(post))
  drum(dial, { at = post:move(0, 0.042, 0), faces = faces(), speed = 1, radius = 0.017, height = 0.03 })
end
-- The sliding door, set back in its opening so that it slides into the wall whole.
local BDOOR_W, BDOOR_H = 0.08, 0.13
house:carve(plan.room(BDOOR_W, BDOOR_H, 0.12):at(BALCONY:move(0, 0, -0.002)))
node("doorFrontFrame_2"):place(BALCONY)
scenery(doorFrame(BDOOR_W, BDOOR_H, { paint = atlantis.MARBLE, post = 0.12, depth = 0.01 }):at(BALCONY))
local bdoor = door("balconDoorMAIN", { at = BALCONY:move(0, 0, 0.016), move = { BDOOR_W + 0.01, 0, 0 }, time = 1.2,
  shape = block(BDOOR_W, BDOOR_H, 0.008, 0.002):move(0, 0, 0.004):paint(atlantis.VERDIGRIS) })
node("doorEndExtraL"):place(bdoor:frame():move(0, 0.04, 0))
node("doorEndExtra"):place(bdoor:frame():move(0, 0.095, 0))
local BUTTON_SPOTS = { { -0.019, 0.05 }, { 0.019, 0.05 }, { -0.019, 0.018 }, { 0.019, 0.018 } }
local LAMP_SPOTS = { { -0.018, 0.112 }, { 0.018, 0.112 }, { -0.018, 0.084 }, { 0.018, 0.084 } }
-- The sign that each lamp shows: the one that the dial of the button lighting it must turn to the front.
local LAMP_SIGNS = { "moon", "fish", "star", "fish" }
for i, button in ipairs(nodes "balconButton_List") do
  local spot = bdoor:frame():move(BUTTON_SPOTS[i][1], BUTTON_SPOTS[i][2], -0.001)
  fix(ring(0.0138, 0.0158, 0.003, 16):paint(GILT):at(spot), bdoor)
  button:place(spot):dress(disc(0.0135, 0.004, 16):paint(ACCENT)):collide(0.002):animate { move = { 0, 0, 0.003 }, time = 0.3 }
    :sound("Play", "mech/button")
  nodes("balconButton_LUpList")[i]:place(spot:move(0, 0, -0.0042))
    :dress(plan.pips(i, 0.0022):paint(glowing(ACCENT_MARK, 0xFFE6A0))):animate()
end
for i, lamp in ipairs(nodes "balconLight_List") do
  local spot = bdoor:frame():move(LAMP_SPOTS[i][1], LAMP_SPOTS[i][2], -0.001)
  fix(disc(0.0135, 0.002, 14):paint(GILT):at(spot), bdoor)
  lamp:place(spot:move(0, 0, -0.002)):dress(group {
    disc(0.0115, 0.0015, 14):paint(glowing(0xF6F0D8, 0xFFE9A0)),
    symbol(LAMP_SIGNS[i], 0.014):move(0, 0, -0.0016):paint(atlantis.MOSAIC[1]),
  }):animate()
end
cat("alien_5", { at = BALCONY:move(0, 0, 0.07), coat = "grey" })
view("cat5Zoom", "camCat5", { at = BALCONY:move(0, 0.06, -0.03), size = { 0.3, 0.17 }, pitch = 14,
                              area = { 0.3, 0.12, 0.06 }, areaAt = BALCONY:move(0, 0.05, -0.07) })
view("sHintZoom", "camSHint", { at = bdoor:frame():move(0, 0.098, 0), size = { 0.09, 0.07 }, pitch = 8,
                                area = { 0.11, 0.11, 0.04 }, areaAt = bdoor:frame():move(0, 0.15, -0.02) })

-- ---- The stone drawer at the foot of the front, which slides out with the anchor's handle in it once the floor
-- grid is crossed.
local FOOT = plan.on("south", 0.1, 0)
local FOOT_W, FOOT_H = 0.07, 0.04
house:carve(plan.room(FOOT_W + 0.004, FOOT_H + 0.004, 0.1):at(FOOT:move(0, 0.004, -0.002)))
node("bigDoorFrame1"):place(FOOT):dress(doorFrame(FOOT_W, FOOT_H + 0.006, { paint = atlantis.STONE, post = 0.12 }))
node("footDoor1"):place(FOOT)
local drawer = node("footDoor1_Anim"):place(FOOT:move(0, 0.006, 0.002)):dress(group {
  block(FOOT_W, FOOT_H, 0.006, 0.002):move(0, 0, 0):paint(atlantis.STONES[2]),
  block(FOOT_W - 0.004, 0.006, 0.07, 0.001):move(0, 0, 0.038):paint(atlantis.STONES[2]),
  torus(0.006, 0.0014, 10, 3):turn(90, 0, 0):move(0, FOOT_H / 2, -0.005):paint(GILT),
}):animate { move = { 0, 0, -0.07 }, time = 1.2, ease = ease.smooth, sound = "mech/doorStone" }

-- ---- The west wall: a niche of cat 4 behind two cracked slabs, under a loose block of the cornice.
local NICHE = plan.on("west", 0.07, 0.02)
house:carve(plan.room(0.1, 0.12, 0.1):at(NICHE:move(0, 0, -0.002)))
scenery(doorFrame(0.1, 0.12, { paint = atlantis.STONE, post = 0.08 }):at(NICHE))
cat("alien_4", { at = NICHE:move(0, 0, 0.05), coat = "cream" })
local function crackedSlab(name, x, y, w, h, fall)
  return node(name):place(NICHE:move(x, y, -0.004)):dress(group {
    box(w, h, 0.008, 0.002):paint(atlantis.stained(atlantis.STONES[3], 0.1)),
    painted({ { -w * 0.3, h * 0.4 }, { w * 0.05, h * 0.05 }, { -w * 0.1, -h * 0.2 }, { w * 0.25, -h * 0.45 } }, 0.002, 0.0045):paint(atlantis.SHADE),
  }):collide(0.002):animate { time = 1, ease = ease.accelerate, sound = "mech/fall", pose = function(t)
    return ORIGIN:move(fall * 0.03 * t, -y * t - 0.02 * t, -0.06 * t):turn(70 * t, 0, fall * 40 * t)
  end }
end
crackedSlab("buildingBrokenPart_1", -0.026, 0.06, 0.05, 0.12, -1)
crackedSlab("buildingBrokenPart_2", 0.026, 0.06, 0.05, 0.12, 1)
node("buildingBrokenPart_3"):place(plan.on("west", -0.02, plan.H - 0.03)):dress(box(0.07, 0.03, 0.02, 0.003):paint(atlantis.MARBLE))
  :collide(0.002):animate { time = 1, ease = ease.accelerate, pose = function(t)
    return ORIGIN:move(0, -0.3 * t * t, -0.08 * t):turn(60 * t, 0, 20 * t)
  end }
view("cat4Zoom", "camCat4", { at = NICHE:move(0, 0.07, 0), size = { 0.16, 0.2 }, pitch = 12, area = { 0.14, 0.16, 0.08 } })

-- ---- The east face: four shuttered windows in a square, pressed round clockwise from any one; a gold arrow
-- between them shows the way. The last one's sill lifts cat 8 into its window.
local WINDOWS = plan.on("east", 0, STOREY + 0.085)
local WIN_W, WIN_H = 0.05, 0.08
-- Windows 1 to 4 of the script stand top left, top right, bottom left and bottom right, so that round clockwise
-- from 1 is 1, 2, 4, 3 in its numbers. The upper shutters rise into the wall and the lower ones sink.
local WIN_SPOTS = { { -0.045, 0.048 }, { 0.045, 0.048 }, { -0.045, -0.048 }, { 0.045, -0.048 } }
local FRAME_NAMES = { "Window_Frame_4", "Window_Frame_0", "Window_Frame_1", "Window_Frame_2" }
node("cat8Zoom"):place(WINDOWS)
for i, riser in ipairs(nodes "windowRiser_List") do
  local spot = WINDOWS:move(WIN_SPOTS[i][1], WIN_SPOTS[i][2] - WIN_H / 2, 0)
  house:carve(plan.room(WIN_W, WIN_H, i == 4 and 0.11 or 0.03):at(spot:move(0, 0, -0.002)))
  node(FRAME_NAMES[i]):place(spot):dress(doorFrame(WIN_W, WIN_H, { paint = atlantis.MARBLE, post = 0.14, least = 0.007 }))
  riser:place(spot:move(0, 0, 0.004)):dress(group {
    block(WIN_W, WIN_H, 0.005, 0.001):paint(atlantis.BRONZE),
    box(WIN_W, 0.003, 0.007, 0):move(0, WIN_H * 0.33, 0):row(2, 0, WIN_H * 0.33, 0):paint(darker(atlantis.BRONZE, 0.2)),
  }):animate { move = { 0, (i <= 2 and 1 or -1) * (WIN_H - 0.006), 0 }, time = 0.8, ease = ease.smooth, sound = "mech/doorMetal" }
  -- Each window's button stands beside it, on its outer side, with its lamp over it.
  local press = nodes("puzzle8BtnList")[i]
  local outward = WIN_SPOTS[i][1] < 0 and -1 or 1
  local pressAt = spot:move(outward * (WIN_W / 2 + 0.017), WIN_H * 0.35, -0.002)
  fix(ring(0.0085, 0.0105, 0.003, 12):paint(GILT):at(pressAt))
  press:place(pressAt):dress(disc(0.008, 0.004, 12):paint(ACCENT)):collide(0.003):animate { move = { 0, 0, 0.003 }, time = 0.3 }
    :sound("Play", "mech/button")
  nodes("ButtonLights_List")[i]:place(pressAt:move(0, 0.022, 0))
    :dress(disc(0.0045, 0.003, 10):paint(plan.LAMP)):animate()
end
node("Window_Frame_3"):place(WINDOWS:move(0, 0, -0.002)):dress(group {
  ring(0.016, 0.019, 0.002, 20):paint(GILT),
  turnArrow(0.0175, 150, 30, 0.003):turn(0, 0, 0):paint(GILT), turnArrow(0.0175, 330, 210, 0.003):paint(GILT),
})
-- The same below, larger: four windows in a square and the way round them, clockwise.
local ROUND = plan.on("east", 0, 0.11)
scenery(group {
  disc(0.055, 0.004, 24):paint(atlantis.CREAM),
  ring(0.052, 0.056, 0.006, 24):paint(GILT),
  group(each(WIN_SPOTS, function(spot)
    return decal(archway(0.018, 0.026, 4), 0.0048):move(spot[1] * 0.62, spot[2] * 0.62 - 0.013, 0):paint(atlantis.SHADE)
  end)),
  turnArrow(0.045, 140, 40, 0.004):move(0, 0, -0.0046):paint(atlantis.MOSAIC[1]),
  turnArrow(0.045, 320, 220, 0.004):move(0, 0, -0.0046):paint(atlantis.MOSAIC[1]),
}:at(ROUND))
-- The sill of the fourth window, which lifts cat 8 up into it.
local sill = node("catWindowRiser"):place(WINDOWS:move(WIN_SPOTS[4][1], WIN_SPOTS[4][2] - WIN_H / 2 - 0.1, 0.05))
  :dress(block(0.045, 0.006, 0.06, 0.001):move(0, -0.006, 0):paint(atlantis.STONE))
  :animate { move = { 0, 0.1, 0 }, time = 1.2, ease = ease.smooth, sound = "mech/doorStone" }
cat("alien_8", { at = sill:frame(), coat = "black", size = 0.8 })
view(nil, "camCat8", { at = WINDOWS, size = { 0.2, 0.22 }, pitch = 6 })
zoomArea("cat8Zoom", WINDOWS, { 0.2, 0.22, 0.04 })
view("aHintZoom", "camAHint", { at = ROUND, size = { 0.14, 0.14 }, pitch = 6, area = { 0.13, 0.13, 0.04 } })

-- ---- Toys on the house: a loose tile of the roof that slides to its edge, and a bronze star on the west wall that
-- spins round.
node("buildingMAIN"):place(house.at)
-- The roof's low pediment slopes down to the east and the west; the loose tile lies on its west slope.
node("roofBroken"):place(house.at:move(-0.165, plan.H + 0.031, 0.06):turn(0, 0, 19)):dress(group {
  box(0.07, 0.008, 0.1, 0.001):paint(atlantis.VERDIGRIS),
  box(0.004, 0.01, 0.1, 0):move(-0.02, 0.003, 0):row(3, 0.02, 0, 0):paint(darker(atlantis.VERDIGRIS, 0.2)),
}):collide({ 0.1, 0.05, 0.12 }):animate { time = 0.8, ease = ease.bounce, sound = "mech/fall", pose = function(t)
  return ORIGIN:move(-0.035 * t, -0.004 * t, 0):turn(0, 0, 8 * t)
end }
-- The star is carved into the wall as an ornament, flat, with no rim that would make it read as a button.
node("kliker1"):place(plan.on("west", 0.1, 0.225)):dress(group {
  symbol("star", 0.05, 0.002):paint(GILT),
  decal(circle(0.011, 12), 0.0026):paint(atlantis.MOSAIC[2]),
}):collide({ 0.1, 0.1, 0.06 }):animate { turn = { 0, 0, 360 }, time = 1, ease = ease.overshoot, sound = "mech/button" }

-- The house itself, raised last, once every part has carved its rooms into it.
function plan.raiseHouse()
  scenery(atlantis.sunkenHouse { at = house.at, size = { plan.W, plan.H, plan.D }, lean = 0, sunk = 0.01, balcony = false,
                                 windows = { south = 0, west = 0, north = 0, east = 0 }, hollows = house.hollows })
  -- A domed lantern on the ridge of the roof, on a plinth that rises out of the pediment.
  local LANTERN = house.at:move(0.0, plan.H, 0.0)
  scenery(group {
    block(0.17, 0.06, 0.17, 0.003):paint(atlantis.stained(atlantis.MARBLE, 0.02)),
    box(0.178, 0.008, 0.178, 0.002):move(0, 0.06, 0):paint(metal(atlantis.GOLD)),
  }:at(LANTERN))
  scenery(atlantis.domedHouse { at = LANTERN:move(0, 0.064, 0), size = { 0.15, 0.13, 0.15 }, door = false,
                                windows = { west = 1, east = 1, north = 1 } })
  -- Round-headed windows where the front and the back have no door.
  for _, spot in ipairs { { "south", 0.17, 0.09 }, { "south", -0.19, STOREY + 0.1 },
                          { "north", 0.0, STOREY + 0.1 }, { "north", -0.16, STOREY + 0.1 }, { "north", 0.16, STOREY + 0.1 },
                          { "west", -0.08, STOREY + 0.1 }, { "west", 0.08, STOREY + 0.1 } } do
    scenery(atlantis.window(0.036, 0.06, { kind = "arch" }):at(plan.on(spot[1], spot[2], spot[3])))
  end
end
