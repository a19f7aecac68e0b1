-- West of the pagoda: the wall with the moon gate, where the yin and the yang are set into the round stone in
-- the gate and three rollers in the wall's right wing hide cat 3; the painted screen of the three fireworks before
-- it; and the teahouse, whose upstairs door of four rollers hides cat 2 and whose tea table holds the fortune
-- cookies. North-east of the pagoda the hall whose door of nine lamps hides cat 1.
local plan = require "plan"
local china, GILT, LACQUERED = plan.china, plan.GILT, plan.LACQUERED

-- Signs of the rollers, the same on their clues.
plan.SIGNS = { "sun", "moon", "star", "drop", "leaf", "wave", "bird", "fish", "heart" }
local function faces(count, size) return times(count, function(i) return symbol(plan.SIGNS[i], size) end) end

-- ---- The moon gate wall, facing south-west.
local MOON = at(-0.5, 0, -0.2, 58)
local WALL_H, GATE_R = 0.24, 0.1
node("wallsflor1"):place(MOON):dress(block(0.5, 0.004, 0.16, 0):move(0, 0.002, -0.02):paint(lighter(china.STONE, 0.1)))
scenery(china.terrace(0.56, 0.2, 0.02):at(MOON:move(0, -0.016, 0.02)))
node("circleholder1"):place(MOON:move(0, 0.004, 0)):dress(china.moonGateWall(0.26, WALL_H, GATE_R))
-- The stone in the gate, with the hollow of the sign of yin and yang, which its two halves fill.
local STONE = MOON:move(0, 0.004 + GATE_R + 0.01, -0.004)
node("circleholder2"):place(STONE):dress(group {
  disc(0.05, 0.012, 24):paint(china.STONE),
  ring(0.05, 0.057, 0.016, 24):paint(GILT),
  block(0.03, GATE_R - 0.04, 0.02, 0.002):move(0, -GATE_R - 0.004, 0.006):paint(darker(china.STONE, 0.1)),
})
node("yingyangpzl"):place(STONE:move(0, 0, -0.012)):dress(group {
  decal(circle(0.036, 24), 0.0005):paint(RECESS),
  painted(chain(arc(0.0175, 90, 270, 6, { 0, 0.0175 }), arc(0.0175, 90, -90, 6, { 0, -0.0175 })), 0.0016, 0.0009):paint(plan.GILT),
})
for _, piece in ipairs { { "pzlpiece1", "yang", -1 }, { "pzlpiece2", "yin", 1 } } do
  -- It rests outside the stone, turned, and glides in.
  local function offset(t) return ORIGIN:move(piece[3] * 0.05 * (1 - t), 0, -0.03 * (1 - t)):turn(0, 0, 180 * (1 - t)) end
  local outside = offset(0)
  node(piece[1]):place(STONE:move(0, 0, -0.0125) * outside):dress(plan.yinYangHalf(0.035, piece[2]))
    :animate { time = 0.8, ease = ease.settle, sound = "mech/latch", pose = function(t) return outside:inverse() * offset(t) end }
end
node("putchina_3"):place(STONE:move(0.02, 0, -0.02)):collide { 0.04, 0.07, 0.02 }
node("putchina_4"):place(STONE:move(-0.02, 0, -0.02)):collide { 0.04, 0.07, 0.02 }
node("cat15Zoom"):place(STONE)
view("cat15Zoom", "camCat15", { at = STONE, size = { 0.16, 0.16 }, pitch = 10, area = { 0.2, 0.24, 0.06 } })

-- The left wing of the wall, plain, and the right wing, whose panel of three rollers slides aside from cat 3.
local WING = 0.15
node("walls2_1"):place(MOON:move(-0.13 - WING / 2, 0, 0)):dress(group {
  block(WING, WALL_H - 0.02, 0.04, 0.003):paint(china.PLASTER),
  china.roof(WING + 0.02, 0.1, 0.03, { curl = 0.012, ridge = false }):move(0, WALL_H - 0.02, 0),
  china.window(0.05, 0.05, { round = true }):move(0, 0.12, -0.021),
})
local RIGHT = MOON:move(0.13 + WING / 2, 0, 0)
local CODE3 = RIGHT:move(0, 0.11, -0.021)
node("walls2_2"):place(RIGHT):hold(group {
  block(WING, WALL_H - 0.02, 0.04, 0.003):paint(china.PLASTER),
  china.roof(WING + 0.02, 0.1, 0.03, { curl = 0.012, ridge = false }):move(0, WALL_H - 0.02, 0),
}:at(RIGHT):cut(hollow(rectangle(0.09, 0.1), 0.08, china.SHADE):at(CODE3)))
node("walls2_3"):place(RIGHT):dress(block(0.16, 0.01, 0.1, 0.002):move(0, 0.055, 0.03):paint(china.PALE_WOOD))
cat("alien_3", { at = CODE3:move(0, -0.05, 0.045):turn(0, 180, 0), coat = "grey" })
local panel = node("emptholderp3"):place(CODE3):animate { move = { -0.1, 0, 0 }, time = 1, ease = ease.smooth, sound = "mech/slide" }
node("p3interchina1"):place(CODE3):dress(group {
  plate(0.11, 0.11, 0.008):paint(china.DARK_LACQUER),
  border(rectangle(0.11, 0.11), 0.005, 0.011):paint(GILT),
})
for i, name in ipairs { "chinaCode_1", "chinaCode_2", "chinaCode_3" } do
  local at = CODE3:move((i - 2) * 0.032, 0, -0.03)
  fix(group {
    box(0.03, 0.005, 0.035, 0):move(0, 0.021, 0.012),
    box(0.03, 0.005, 0.035, 0):move(0, -0.021, 0.012),
  }:paint(GILT):at(at), panel)
  drum(name, { at = at, faces = faces(6, 0.014), speed = 3, radius = 0.014, height = 0.034 })
end
-- A gold pointer over each roller's front face.
fix(symbol("triangle", 0.008):turn(0, 0, 180):row(3, 0.032, 0, 0):paint(GILT):at(CODE3:move(0, 0.03, -0.046)), panel)
view("cat8Zoom", "camCat8", { at = CODE3, size = { 0.15, 0.14 }, pitch = 10, area = { 0.18, 0.18, 0.08 }, areaAt = CODE3:move(0, 0, -0.05) })

-- The screen before the wall: three fireworks bursting in the shapes of the rollers' signs, left to right.
local SCREEN = MOON:move(-0.2, 0, -0.14):turn(0, 30, 0)
node("emptfireworkscode"):place(SCREEN)
local SHOW = each(plan.WALL_CODE, function(detent) return detent + 1 end)
node("emptfireworkscode/Plane"):place(SCREEN:move(0, 0.075, 0)):dress(group {
  plate(0.15, 0.09, 0.006):paint(0x243050),
  border(rectangle(0.15, 0.09), 0.006, 0.01):paint(LACQUERED),
  group(each(SHOW, function(sign, i)
    local x = (i - 2) * 0.046
    local rays = group(times(8, function(k) return painted({ polar(0.016, 45 * k), polar(0.021, 45 * k) }, 0.002, 0.0012) end))
    return group {
      symbol(plan.SIGNS[sign], 0.022):paint(0xFFE27A),
      rays:paint(({ 0xFF9AD0, 0x8CE8FF, 0xC8F58A })[i]),
      painted({ vec(0, -0.045), vec(0, -0.025) }, 0.0015, 0.0012):paint(0xB8B0C8),
    }:move(x, 0.006, -0.006)
  end)),
}):hold(group {
  block(0.008, 0.07, 0.008, 0):move(-0.068, 0, 0), block(0.008, 0.07, 0.008, 0):move(0.068, 0, 0),
}:paint(LACQUERED):at(SCREEN))
view("fireworksZoom", "camfireworks", { at = SCREEN:move(0, 0.075, 0), size = { 0.17, 0.11 }, pitch = 8, area = { 0.17, 0.12, 0.04 } })

-- ---- The teahouse, facing north-west: a tea room open to the lake below, and upstairs a balcony whose door of
-- four rollers opens on cat 2.
local TEA = at(-0.5, 0, 0.4, 125)
local TEA_SIZE = { 0.26, 0.3, 0.2 }
local FLOOR = 0.15
node("walls_2"):place(TEA)
scenery(china.terrace(0.34, 0.28, 0.03):at(TEA))
local TEA_FOOT = TEA:move(0, 0.03, 0)
local roomOpening = box(0.22, 0.11, 0.14, 0):move(0, 0.062, -0.1):paint(china.PALE_WOOD)
local DOOR_AT = TEA_FOOT:move(0, FLOOR + 0.003, -TEA_SIZE[3] / 2 - 0.001)
local upstairs = box(0.08, 0.12, 0.16, 0):move(0, FLOOR + 0.06, -0.1):paint(china.SHADE)
node("building_02"):place(TEA_FOOT):hold(group {
  block(TEA_SIZE[1], TEA_SIZE[2], TEA_SIZE[3], 0.003):paint(china.PLASTER),
  box(TEA_SIZE[1] + 0.02, 0.014, TEA_SIZE[3] + 0.02, 0.003):move(0, FLOOR - 0.007, 0):paint(LACQUERED),
}:at(TEA_FOOT):cut(group { roomOpening:at(TEA_FOOT), upstairs:at(TEA_FOOT) }))
node("building_12"):place(TEA_FOOT:move(0, TEA_SIZE[2], 0)):dress(china.roof(TEA_SIZE[1] + 0.1, TEA_SIZE[3] + 0.1, 0.09))
node("building_14"):place(TEA_FOOT):dress(group {
  china.column(FLOOR - 0.007, 0.008):move(-0.11, 0, -0.108), china.column(FLOOR - 0.007, 0.008):move(0.11, 0, -0.108),
  china.column(TEA_SIZE[2] - FLOOR, 0.008):move(-0.125, FLOOR, -0.108), china.column(TEA_SIZE[2] - FLOOR, 0.008):move(0.125, FLOOR, -0.108),
})
-- The balcony and its railing, outside the upstairs door.
node("windows_2"):place(TEA_FOOT:move(0, FLOOR, -TEA_SIZE[3] / 2)):dress(group {
  block(0.24, 0.008, 0.05, 0.002):move(0, -0.008, -0.025):paint(china.PALE_WOOD),
  china.railing(0.24, 0.026):move(0, 0, -0.05),
})
node("buildingindor_12"):place(TEA_FOOT:move(0, FLOOR, 0)):dress(block(0.08, 0.002, 0.15, 0):move(0, 0, -0.02):paint(china.PALE_WOOD))
node("buildingindor_12_2"):place(TEA_FOOT):dress(block(0.2, 0.003, 0.1, 0):move(0, 0, -0.05):paint(china.PALE_WOOD))
node("indorfloor1"):place(TEA_FOOT:move(0, FLOOR + 0.002, -0.04))
node("indorfloor1/Plane"):place(TEA_FOOT:move(0, FLOOR + 0.002, -0.04)):dress(rug(0.06, 0.06, 0x2F6A5E, 0xE9B949))
cat("alien_2", { at = TEA_FOOT:move(0, FLOOR + 0.005, -0.04):turn(0, 180, 0), coat = "ginger", size = 0.9 })
node("bambooset_2"):place(TEA_FOOT:move(0.03, FLOOR + 0.002, 0.04)):dress(china.bamboo(0.09, 3))
node("bambooset_1"):place(TEA_FOOT:move(-0.03, FLOOR + 0.002, 0.05)):dress(vessel("jar", 0.04, china.JADE, china.GOLD))
-- The door: the left leaf fixed, the right one carrying four rollers, which swings in.
local HINGE = DOOR_AT:move(0.04, 0, 0)
node("balconydoor2"):place(DOOR_AT:move(-0.02, 0, 0)):dress(group {
  block(0.04, 0.12, 0.008, 0.002):paint(LACQUERED),
  china.window(0.026, 0.05):move(0, 0.08, -0.0045),
})
local leaf = node("balconydoor"):place(HINGE):animate { turn = { 0, -100, 0 }, time = 1.4, ease = ease.smooth, sound = "mech/doorWood" }
node("interchinan"):place(HINGE):dress(group {
  block(0.06, 0.12, 0.008, 0.002):move(-0.03, 0, 0):paint(LACQUERED),
  plate(0.05, 0.1, 0.002):move(-0.03, 0.06, -0.004):paint(china.DARK_LACQUER),
})
node("interchinan2"):place(HINGE):dress(border(rectangle(0.05, 0.1), 0.003, 0.005):move(-0.03, 0.06, -0.004):paint(GILT))
-- The rollers turn in a case on the leaf, one above the other, and each shows only its front face, in a gilt-rimmed
-- window: the signs in the four windows, read from the top, are the code. The case's sides and caps hide the faces
-- turned aside, from the front as from the open door's angle.
local ROLLER_R, ROLLER_H, ROLLER_PITCH, ROLLER_TOP, ROLLER_Z = 0.0155, 0.016, 0.021, 0.098, -0.02
local WINDOW_W, WINDOW_H = 0.0116, 0.014
local CASE_W, CASE_BACK, CASE_FRONT, CASE_SKIN = 0.041, -0.006, -0.036, 0.003
local COLUMN = HINGE:move(-0.03, 0, 0)
local function rollerY(i) return ROLLER_TOP - (i - 1) * ROLLER_PITCH end
for i, name in ipairs(nodes "coden_List") do
  drum(name, { at = COLUMN:move(0, rollerY(i), ROLLER_Z), faces = faces(9, 0.01), speed = -3, radius = ROLLER_R, height = ROLLER_H })
end
local caseTop, caseBottom = rollerY(1) + WINDOW_H / 2 + 0.005, rollerY(4) - WINDOW_H / 2 - 0.005
local caseY, caseH, caseZ, caseDepth = (caseTop + caseBottom) / 2, caseTop - caseBottom, (CASE_BACK + CASE_FRONT) / 2, CASE_BACK - CASE_FRONT
local frontZ = CASE_FRONT - CASE_SKIN / 2
local stile = (CASE_W - WINDOW_W) / 2
local body = {
  -- The front round the windows: a stile either side, and a rail above, between and below them.
  box(stile, caseH, CASE_SKIN, 0):row(2, WINDOW_W + stile, 0, 0):move(0, caseY, frontZ),
  -- The sides and caps, back to the leaf.
  box(CASE_SKIN, caseH, caseDepth, 0):row(2, CASE_W - CASE_SKIN, 0, 0):move(0, caseY, caseZ),
  box(CASE_W - 2 * CASE_SKIN, CASE_SKIN, caseDepth, 0):row(2, 0, caseH - CASE_SKIN, 0):move(0, caseY, caseZ),
}
for k = 0, 4 do
  local over = k == 0 and caseTop or rollerY(k) - WINDOW_H / 2
  local under = k == 4 and caseBottom or rollerY(k + 1) + WINDOW_H / 2
  body[#body + 1] = box(WINDOW_W, over - under, CASE_SKIN, 0):move(0, (over + under) / 2, frontZ)
end
fix(group {
  group(body):paint(china.DARK_LACQUER),
  group(times(4, function(i)
    return border(rectangle(WINDOW_W, WINDOW_H), 0.0018, 0.0012):move(0, rollerY(i), CASE_FRONT - CASE_SKIN)
  end)):paint(GILT),
}:at(COLUMN), leaf)
node("cat22Zoom"):place(DOOR_AT)
view("cat22Zoom", "camCat22", { at = DOOR_AT:move(0.01, 0.065, 0), size = { 0.14, 0.15 }, pitch = 8, area = { 0.12, 0.14, 0.08 } })
-- The tea room: a low table with its tea set, and the two fortune cookies whose slips show three signs.
node("tableindor"):place(TEA_FOOT:move(0, 0, -0.06)):dress(group {
  block(0.1, 0.004, 0.06, 0.001):move(0, 0.022, 0):paint(china.TIMBER),
  block(0.006, 0.022, 0.006, 0):move(0.045, 0, 0.025):paint(china.TIMBER):radial(2),
  block(0.006, 0.022, 0.006, 0):move(0.045, 0, -0.025):paint(china.TIMBER):radial(2),
})
local TABLE_TOP = TEA_FOOT:move(0, 0.026, -0.06)
node("dekica"):place(TABLE_TOP):dress(block(0.05, 0.002, 0.034, 0.0005):move(0.018, 0, 0.006):paint(LACQUERED))
for i, name in ipairs { "teaset_1", "teaset_2", "teaset_3", "teaset_4", "teaset_5" } do
  local shape = i == 1 and vessel("jar", 0.022, 0xF2F2F6, 0x3A6EB8) or cylinder(0.004, 0.006, 8, 0):paint(0xF2F2F6)
  node(name):place(TABLE_TOP:move(0.008 + ((i - 1) % 3) * 0.012, 0.002, ((i - 1) // 3) * 0.014)):dress(shape)
end
node("building_15"):place(TABLE_TOP)
node("teaset_6"):place(TABLE_TOP:move(-0.025, 0, -0.01)):dress(cylinder(0.016, 0.003, 12, 0.001):paint(0xF2F2F6))
local COOKIES = TABLE_TOP:move(-0.025, 0.003, -0.01)
node("cookie_1"):place(COOKIES:move(-0.006, 0, 0)):dress(sphere(0.006, 6):scale(1, 0.6, 0.8):move(0, 0.003, 0):paint(0xE3B060))
node("cookie_2"):place(COOKIES:move(0.006, 0, 0)):dress(sphere(0.006, 6):scale(1, 0.6, 0.8):move(0, 0.003, 0):paint(0xE3B060))
-- The slips lie before the cookies, in their order: the signs of the three rollers on the bell's balcony.
for i, name in ipairs { "fortunecode1", "fortunecode2", "fortunecode3" } do
  local at = COOKIES:move((i - 2) * 0.019, 0.0005, -0.018):turn(90, 0, 0)
  node(name):place(at):dress(group {
    plate(0.017, 0.017, 0.0008):paint(0xFFFCF2),
    symbol(plan.SIGNS[plan.SHAPE_CODE[i] + 1], 0.014):move(0, 0, -0.0009):paint(china.LACQUER),
  })
end
view("cat7Zoom", "camCat7", { at = TABLE_TOP:move(-0.02, 0.0, -0.016), size = { 0.07, 0.06 }, pitch = 40, area = { 0.2, 0.1, 0.08 },
                              areaAt = TEA_FOOT:move(0, 0.06, -0.1) })
-- The window of the tea room's side, which slides open.
local SIDE = plan.face(TEA_FOOT, TEA_SIZE, "west", 0, 0.07)
scenery(decal(rectangle(0.06, 0.06), 0.0006):paint(china.SHADE):at(SIDE))
node("windowsanim_3"):place(SIDE:move(0, 0, -0.003)):dress(group {
  plate(0.062, 0.062, 0.004):paint(ACCENT),
  group(each({ -0.01, 0.01 }, function(x) return decal(rectangle(0.003, 0.054), 0.0045):move(x, 0, 0) end)):paint(ACCENT_MARK),
  group(each({ -0.01, 0.01 }, function(y) return decal(rectangle(0.054, 0.003), 0.0046):move(0, y, 0) end)):paint(ACCENT_MARK),
}):collide(0.003)
  :animate { move = { 0.065, 0, 0 }, time = 0.6, loop = "loop/slideWood" }

-- ---- The hall of lamps, north-east of the pagoda: its door of nine lamps opens on cat 1.
local HALL = at(0.34, 0, 0.54, -140)
local HALL_SIZE = { 0.24, 0.18, 0.16 }
scenery(china.terrace(0.32, 0.24, 0.03):at(HALL))
local HALL_FOOT = HALL:move(0, 0.03, 0)
local DOOR = plan.face(HALL_FOOT, HALL_SIZE, "south", 0, 0.024)
local shell = china.hall { size = HALL_SIZE, columns = 3, roof = 0.08 }
node("building_01"):place(HALL_FOOT):hold(shell:at(HALL_FOOT):cut(hollow(rectangle(0.11, 0.13), 0.12, china.SHADE):at(DOOR:move(0, 0.065, 0))))
node("maindoorstok"):place(DOOR):dress(doorFrame(0.11, 0.13, { paint = LACQUERED, post = 0.1, head = 2 }))
cat("alien_1", { at = DOOR:move(0, 0, 0.06):turn(0, 180, 0), coat = "white" })

-- A sign of the lamps' rule beside the door: a lamp lit and a lamp out, and an arrow from the one to the other.
node("p1hint_1"):place(DOOR:move(-0.085, 0.09, 0)):dress(group {
  plan.plaque(0.036, 0.05),
  disc(0.007, 0.002, 10):move(0, 0.013, -0.004):paint(plan.LAMP),
  disc(0.007, 0.002, 10):move(0, -0.013, -0.004):paint(RECESS),
  symbol("arrow", 0.008):turn(0, 0, 180):move(0, 0, -0.005):paint(GILT),
})

-- The door: nine lamps joined by gold lines; a tap on a lamp turns it and those joined to it on or off. All out,
-- the door opens. The reset in its frame below lights them all again.
local DOOR_W, DOOR_H = 0.11, 0.13
local LAMP_PITCH = 0.03
local door = node("emptp1holder"):place(DOOR:move(-DOOR_W / 2, 0, -0.002))
  :animate { turn = { 0, 105, 0 }, time = 1.4, ease = ease.smooth, sound = "mech/doorWood" }
local FACE = DOOR:move(0, 0.075, -0.012)
node("p1main"):place(DOOR:move(0, 0, -0.002)):dress(group {
  block(DOOR_W - 0.002, DOOR_H - 0.002, 0.01, 0.002):move(0, 0, -0.005):paint(china.DARK_LACQUER),
  border(rectangle(DOOR_W - 0.01, DOOR_H - 0.01), 0.004, 0.013):move(0, DOOR_H / 2, 0):paint(GILT),
})
local cells = grid(3, 3, LAMP_PITCH)
local LINKS = { { 0, 1 }, { 1, 2 }, { 1, 4 }, { 2, 5 }, { 4, 5 }, { 4, 7 }, { 6, 7 }, { 7, 8 }, { 3, 6 } }
fix(group(each(LINKS, function(link)
  return painted({ cells[link[1] + 1], cells[link[2] + 1] }, 0.004, 0.0012)
end)):paint(GILT):at(FACE), door)
local lamps = nodes "emptp1_List"
for i, button in ipairs(nodes "p1btns_List") do
  local at = FACE:move(cells[i]):move(0, 0, -0.002)
  lamps[i]:place(at):animate()
  button:place(at):dress(group {
    cylinder(0.0105, 0.004, 14):turn(-90, 0, 0):paint(ACCENT),
    dome(0.0072, 10):turn(-90, 0, 0):move(0, 0, -0.004):paint(plan.LAMP),
  }):collide(0.001):animate { move = { 0, 0, -0.004 }, time = 0.3 }
end
local RESET = DOOR:move(0, 0.014, -0.012)
node("p1mainholder"):place(RESET)
node("periskopScreen_1"):place(RESET)
node("p1resetframe"):place(RESET):dress(ring(0.008, 0.011, 0.003, 14):paint(GILT))
node("p1reset"):place(RESET):dress(knob(0.0075, turnArrow(0.005, 200, -60, 0.0015))):collide(0.002)
  :animate { move = { 0, 0, 0.003 }, time = 0.3, ease = ease.thereAndBack, sound = "mech/button" }
-- On the right of the door, the lamps as they must be: all nine out.
node("p1hint_2"):place(DOOR:move(0.085, 0.09, 0)):dress(group {
  plan.plaque(0.04, 0.05),
  group(each(grid(3, 3, 0.011), function(cell) return decal(circle(0.0038, 8), 0.0045):move(cell) end)):paint(RECESS),
})
view("cat16Zoom", "camCat16", { at = DOOR:move(0, 0.07, 0), size = { 0.24, 0.16 }, pitch = 10, area = { 0.2, 0.18, 0.06 }, areaAt = DOOR:move(0, 0.07, -0.05) })
view("cat18Zoom", "camCat18", { at = DOOR:move(0, 0.07, 0), size = { 0.2, 0.16 }, pitch = 14, yaw = 8, area = { 0.1, 0.1, 0.04 }, areaAt = DOOR:move(0, 0.07, -0.06) })
-- The door's close-up passes by the other one on its way, so that it finishes that one's quest.
node("cat16Zoom"):add("CameraZoom", { zoomOutPathCamera = node("camCat18") })

return plan
