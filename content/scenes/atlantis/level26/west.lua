-- The west: the sign stele, whose four drums turned to the signs inlaid over them lift the chest's key out of
-- its top; the small domed house between two columns of turning drums, whose plaques show the drums wanted
-- and whose niche holds the first cat; the statue of three dials over the eighth cat; and the ruined wall of
-- the horse board, whose five tiles trade only along its grooves, beside the second cat's doors.
local atlantis, plan = require "kit.themes.atlantis", require "plan"

-- The sign stele.
local STELE = plan.P(-0.42, 0, -0.36, 28)
local S_W, S_H, S_D = 0.2, 0.25, 0.04
local face = STELE:move(0, 0, -S_D / 2 - 0.001)
node("puzzleloc1Frame"):place(STELE):dress(group {
  block(S_W + 0.03, 0.02, S_D + 0.03, 0.003):paint(atlantis.STONES[1]),
  block(S_W, S_H, S_D, 0.004):move(0, 0.02, 0):paint(atlantis.stained(atlantis.MARBLE, 0.1)):cut(box(0.06, 0.06, 0.012, 0):move(0, S_H + 0.02, 0)),
  box(S_W + 0.012, 0.012, S_D + 0.012, 0.002):move(0, S_H + 0.02, 0):paint(atlantis.GOLD):cut(box(0.056, 0.05, 0.01, 0):move(0, S_H + 0.02, 0)),
})
-- The disc turns for show; the key waits in a slot in the stele's top until the four drums are right.
local discAt = face:move(0, 0.18, 0)
dial("puzzleloc1RotatorMAIN", { at = discAt, speed = -1, radius = 0.04,
                                shape = group { disc(0.04, 0.008, 20):paint(ACCENT), symbol("sun", 0.05, 0.0008):move(0, 0, -0.008):paint(ACCENT_MARK) },
                                marks = times(8, function() return decal(circle(0.003, 6)) end) })
local keyRest = STELE:move(0, S_H + 0.02 - 0.045, 0)
node("showKey"):place(keyRest):animate { move = { 0, 0.052, 0 }, time = 1.4, ease = ease.smooth, sound = "mech/rise" }
node("puzzleloc1Centar"):place(keyRest):dress(box(0.05, 0.006, 0.008, 0.002):paint(atlantis.BRONZE))
node("S_Pickup"):place(keyRest:move(0, 0.003, 0)):dress(plan.keyItem(0.042))
touch("pickItemKey", keyRest:move(0, 0.024, 0), { 0.05, 0.05, 0.03 })
-- The drums on a ledge, and over each the sign it must show.
local ledge = face:move(0, 0.075, 0)
scenery(box(S_W - 0.02, 0.008, 0.05, 0.002):move(0, -0.004, -0.022):at(ledge):paint(atlantis.GOLD))
local signs = {}
for i, drumNode in ipairs(nodes "puzzleloc1SpinnerList") do
  local x = (i - 2.5) * 0.042
  drum(drumNode, { at = ledge:move(x, 0.014, -0.024), speed = -1, radius = 0.015, height = 0.026, faces = plan.signFaces(i) })
  signs[#signs + 1] = group {
    plate(0.028, 0.028, 0.003, 0.004):paint(atlantis.MOSAIC[1]),
    symbol(plan.SIGN_SET[i], 0.019, 0.0008):move(0, 0, -0.003):paint(atlantis.GOLD),
    symbol("triangle", 0.008, 0.0008):turn(0, 0, 180):move(0, -0.021, 0):paint(atlantis.GOLD),
  }:move(x, 0.055, 0)
end
node("puzzleloc1Signs"):place(ledge):dress(group(signs))
view("locPuzzle1Zoom", "cam_locPuzzle1", { at = face:move(0, 0.15, 0), size = { 0.3, 0.3 }, pitch = 12, area = { 0.22, 0.26, 0.08 },
                                          areaAt = face:move(0, 0.14, 0.01) })

-- The small domed house, its front to the west, with the first cat's niche behind a bronze leaf.
local HOUSE = plan.P(-0.5, 0, 0.1, 90)
local HW, HH, HD = 0.17, 0.19, 0.17
local houseFront = HOUSE:move(0, 0, -HD / 2 - 0.001)
local niche = houseFront:move(0, 0.016, 0)
scenery(atlantis.domedHouse { at = HOUSE, size = { HW, HH, HD }, door = false, windows = { east = 1 },
                              hollows = { plan.room(0.07, 0.095, 0.09):at(niche:move(0, 0, -0.002)) } })
node("buildingsFrame_6"):place(HOUSE)
scenery(border(rectangle(0.07, 0.095), 0.008, 0.007):move(0, 0.0475, 0):paint(atlantis.GOLD):at(niche))
-- The niche's floor turns half round, bringing the cat, which faces in, to the front.
node("CatCompartment1"):place(niche:move(0, 0, 0.038)):dress(group {
  plate(0.066, 0.092, 0.005, 0.003):move(0, 0.0465, -0.04):paint(atlantis.BRONZE),
  decal(circle(0.01, 12), 0.0006):move(0, 0.05, -0.045):paint(atlantis.GOLD),
  cylinder(0.032, 0.005, 16, 0.001):paint(atlantis.BRONZE),
}):animate { turn = { 0, 180, 0 }, time = 1.6, ease = ease.smooth, sound = "mech/doorStone" }
cat("alien_1", { at = niche:move(0, 0.005, 0.062):turn(0, 180, 0), size = 0.75 })
view("cat1Zoom", "camCat1", { at = niche:move(0, 0.05, 0), size = { 0.14, 0.14 }, pitch = 10, area = { 0.14, 0.14, 0.05 } })

-- The two columns before it. Each has two drums of four signs, the first of its pair above.
local COL_H, COL_R = 0.27, 0.021
local columns = { "columnAqua_16.001", "columnAqua_16.002" }
local columnAt = {}
for c, name in ipairs(columns) do
  local base = houseFront:move((c == 1 and -1 or 1) * (HW / 2 + 0.045), 0, -0.03)
  columnAt[c] = base
  node(name):place(base)
  scenery(group {
    block(0.05, 0.02, 0.05, 0.003):paint(atlantis.MARBLE),
    cylinder(COL_R, 0.09, 12, 0.002):move(0, 0.02, 0):paint(atlantis.MARBLE),
    cylinder(COL_R * 1.15, 0.006, 12, 0.001):move(0, 0.11, 0):paint(atlantis.GOLD),
    cylinder(COL_R * 1.15, 0.006, 12, 0.001):move(0, 0.193, 0):paint(atlantis.GOLD),
    cylinder(COL_R * 0.95, 0.06, 12, 0.002):move(0, 0.199, 0):paint(atlantis.MARBLE),
    box(0.052, 0.014, 0.052, 0.003):move(0, 0.265, 0):paint(atlantis.MARBLE),
    cylinder(COL_R * 1.3, 0.01, 12, 0.002):move(0, 0.255, 0):paint(atlantis.GOLD),
  }:at(base))
  for k = 1, 2 do
    local index = (c - 1) * 2 + k
    drum("columAqua_rotator_" .. index, { at = base:move(0, 0.174 - (k - 1) * 0.042, 0), speed = -1, radius = COL_R * 1.08, height = 0.036,
                                          faces = each(plan.COLUMN_SIGNS, function(s) return symbol(s, 0.018, 0.0008) end) })
  end
  view("column" .. (c + 1) .. "Zoom", "camColumn" .. (c + 1), { at = base:move(0, 0.153, 0), size = { 0.3, 0.3 }, pitch = 8,
                                                                 area = { 0.07, 0.14, 0.07 } })
end
-- The plaques on the house's front: each column drawn with the signs its drums must show.
for c, name in ipairs { "columAqua_sign_4", "columAqua_sign_5" } do
  local plaqueAt = houseFront:move((c == 1 and -1 or 1) * 0.024, 0.152, 0)
  local upper, lower = plan.COLUMN_CODE[(c - 1) * 2 + 1], plan.COLUMN_CODE[(c - 1) * 2 + 2]
  node(name):place(plaqueAt):dress(group {
    plate(0.04, 0.074, 0.003, 0.004):paint(atlantis.MOSAIC[1]),
    box(0.032, 0.066, 0.001, 0):move(0, 0, -0.003):paint(atlantis.CREAM),
    symbol(plan.COLUMN_SIGNS[upper + 1], 0.022, 0.0008):move(0, 0.016, -0.0042):paint(atlantis.MOSAIC[3]),
    symbol(plan.COLUMN_SIGNS[lower + 1], 0.022, 0.0008):move(0, -0.016, -0.0042):paint(atlantis.MOSAIC[3]),
  })
end
view("column1Zoom", "camColumn1", { at = houseFront:move(0, 0.12, 0), size = { 0.3, 0.24 }, pitch = 8, area = { 0.13, 0.12, 0.04 },
                                    areaAt = houseFront:move(0, 0.155, -0.02) })

-- The statue of three dials, its front to the north-west, with the eighth cat's room in its plinth.
local STATUE = plan.P(-0.5, 0, 0.38, 125)
local PW, PH, PD = 0.16, 0.17, 0.1
local plinthFront = STATUE:move(0, 0, -PD / 2 - 0.001)
local room = plinthFront:move(0, 0.014, 0)
node("statueBasePart"):place(STATUE):dress(group {
  block(PW + 0.02, 0.014, PD + 0.02, 0.003):paint(atlantis.STONES[1]),
  block(PW, PH, PD, 0.004):move(0, 0.014, 0):paint(atlantis.stained(atlantis.MARBLE, 0.08)),
  box(PW + 0.014, 0.012, PD + 0.014, 0.003):move(0, PH + 0.014, 0):paint(atlantis.GOLD),
  atlantis.plinth(0.07, 0.05):move(0, PH + 0.02, 0),
  plan.seaHorse(0.14):move(0, PH + 0.07, 0),
}:cut(plan.room(0.075, 0.085, 0.085):move(0, 0.014, -PD / 2 - 0.002)))
-- The room's floor is a turntable whose front shuts it, with the cat on it facing in; half a turn brings the
-- cat round to the front.
node("CatCompartment2"):place(room:move(0, 0, 0.034)):dress(group {
  plate(0.074, 0.086, 0.005, 0.003):move(0, 0.044, -0.036):paint(atlantis.BRONZE),
  decal(circle(0.012, 12), 0.0006):move(0, 0.05, -0.041):paint(atlantis.GOLD),
  cylinder(0.034, 0.005, 16, 0.001):paint(atlantis.BRONZE),
}):animate { turn = { 0, 180, 0 }, time = 1.6, ease = ease.smooth, sound = "mech/doorStone" }
cat("alien_8", { at = room:move(0, 0.005, 0.058):turn(0, 180, 0), size = 0.75 })
view("cat8Zoom", "camCat8", { at = room:move(0, 0.045, 0), size = { 0.14, 0.14 }, pitch = 10, area = { 0.12, 0.12, 0.05 } })
node("Cat8Puzzle"):place(plinthFront:move(0, 0.135, 0))
for i = 1, 3 do
  local at_ = plinthFront:move((i - 2) * 0.045, 0.135, -0.018)
  scenery(disc(0.02, 0.004, 14):turn(90, 0, 0):move(0, -0.015, 0.0):at(at_):paint(atlantis.GOLD))
  drum("cat8PuzzleSpinner_" .. i, { at = at_, speed = -1, radius = 0.017, height = 0.028, touch = "puzzle8Spinner" .. i,
                                    faces = each(plan.STATUE_SIGNS, function(s) return symbol(s, 0.02, 0.0008) end) })
end
view("puzzle8Zoom", "camPuzzle8", { at = plinthFront:move(0, 0.12, 0), size = { 0.32, 0.3 }, pitch = 10, area = { 0.18, 0.1, 0.06 },
                                    areaAt = plinthFront:move(0, 0.135, -0.01) })

-- The ruined wall of the horse board and the second cat's doors.
local WALL_AT = plan.P(-0.24, 0, 0.52, 170)
local WL, WH, WD = 0.34, 0.2, 0.05
local wallFront = WALL_AT:move(0, 0, -WD / 2 - 0.001)
local boardAt = wallFront:move(-0.075, 0.1, -0.004)
local doorsAt = wallFront:move(0.095, 0.012, 0)
node("wallAqua_1"):place(WALL_AT):dress(group {
  block(WL, WH, WD, 0.003):paint(atlantis.stained(atlantis.STONES[2], 0.08)),
  atlantis.courses(WL, WH, WD, atlantis.STONES[2]),
  block(0.08, 0.04, WD, 0.003):move(-WL / 2 + 0.05, WH, 0):paint(atlantis.STONES[2]),
  box(WL + 0.01, 0.01, WD + 0.01, 0.002):move(0.03, WH, 0):paint(atlantis.CREAM),
}:cut(plan.room(0.08, 0.11, 0.1):move(0.095, 0.012, -WD / 2 - 0.002)))
node("wallAqua_2"):place(WALL_AT:move(WL / 2 + 0.04, 0, 0.02)):dress(atlantis.column(0.2, { broken = 0.6 }))
-- The board: five slots in a W, joined by grooves along which their tiles may trade, each with the sign of
-- its own tile inlaid beside it.
local SLOTS = { { -0.06, 0.028 }, { 0.03, -0.028 }, { -0.03, -0.028 }, { 0, 0.028 }, { 0.06, 0.028 } }
local TILE_SIGNS = { "fish", "moon", "star", "drop", "heart" }
node("cat2Puzzle"):place(boardAt):dress(group {
  plate(0.17, 0.13, 0.006, 0.008):move(0, 0, 0.003):paint(atlantis.CREAM),
  border(rectangle(0.17, 0.13, 0.008), 0.006, 0.008):paint(atlantis.GOLD),
})
local function slotPoint(k) return vec(SLOTS[k + 1][1], SLOTS[k + 1][2], 0) end
local GROOVES = { { 1, 4 }, { 1, 3 }, { 0, 2 }, { 2, 3 } }
for g, glower in ipairs(nodes "glowersKonj_List") do
  local a, b = slotPoint(GROOVES[g][1]), slotPoint(GROOVES[g][2])
  glower:place(boardAt:move(0, 0, -0.0032)):dress(painted({ a, b }, 0.005, 0.001):paint(glowing(0x7A6A48, 0xFFD860))):animate()
end
fix(grooves({ { slotPoint(0), slotPoint(2), slotPoint(3), slotPoint(1), slotPoint(4) } }, 0.008, atlantis.GOLD):at(boardAt:move(0, 0, -0.003)))
for k, piece in ipairs(nodes "c2Peace_List") do
  local p = slotPoint(k - 1)
  piece:place(boardAt:move(p.x, p.y, -0.004)):dress(group {
    plate(0.026, 0.026, 0.006, 0.004):paint(ACCENT),
    symbol(TILE_SIGNS[k], 0.018, 0.0008):move(0, 0, -0.006):paint(ACCENT_MARK),
  }):collide(0.001):sound("Play", "mech/tile")
  local beside = p.y > 0 and 0.024 or -0.024
  fix(symbol(TILE_SIGNS[k], 0.014, 0.0006):move(p.x, p.y + beside, -0.0034):paint(atlantis.MOSAIC[1]):at(boardAt))
end
view("cat2PuzzleZoom", "camCat2Puzzle", { at = boardAt, size = { 0.19, 0.15 }, pitch = 8, area = { 0.17, 0.14, 0.05 } })
-- The doors.
scenery(border(rectangle(0.08, 0.11), 0.008, 0.007):move(0, 0.055, 0):paint(atlantis.GOLD):at(doorsAt))
for i, name in ipairs { "doorMAIN", "doorMAIN_01" } do
  local side = i == 1 and -1 or 1
  node(name):place(doorsAt:move(side * 0.04, 0, -0.002)):dress(group {
    plate(0.039, 0.108, 0.005, 0.003):move(-side * 0.0195, 0.054, 0):paint(atlantis.VERDIGRIS),
    sphere(0.003, 6):move(-side * 0.034, 0.055, -0.005):paint(atlantis.GOLD),
  }):animate { turn = { 0, side * 100, 0 }, time = 1.2, ease = ease.smooth, sound = "mech/doorMetal" }
end
cat("alien_2", { at = doorsAt:move(0, 0, 0.045), size = 0.8 })
view("cat2Zoom", "camCat2", { at = doorsAt:move(0, 0.055, 0), size = { 0.14, 0.14 }, pitch = 10, area = { 0.1, 0.12, 0.05 } })

-- The trident, half in the sand among the coral on the west.
local tridentAt = plan.P(-0.66, 0.004, -0.12, 70)
item("insertItemDoor1Pick", "item_trident", { at = tridentAt:turn(0, 0, 80), shape = plan.tridentItem(0.09), icon = { 0, 0, -30 } })
view("pickItem1Zoom", "camPickItem1", { at = at(tridentAt:turn(0, 0, 80):point(0, 0.045, 0), 70 + 195), size = { 0.26, 0.2 }, pitch = 34, area = { 0.14, 0.1, 0.14 } })
