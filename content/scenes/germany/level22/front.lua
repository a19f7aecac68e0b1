-- The front: the double doors with their bolt, the workshop behind them with the tile board and the drop
-- hammer, the window of the fourth cat above, and the lever track beside the doors.
local germany, plan = require "kit.themes.germany", require "plan"
local S, OAK, IRON, STEEL = plan.S, germany.OAK, germany.IRON, metal(0xC9CCD2)

-- The doors and their bolt.
local DOOR_W, DOOR_H, ROOM = 0.2, 0.19, 0.17
germany.doorway(plan.house, S, DOOR_W, DOOR_H, ROOM)
local leaf = germany.door(DOOR_W / 2 - 0.002, DOOR_H - 0.002)
-- A bar across both doors lifts out of its hooks, up a groove on the left leaf to the lintel. The hooks and the
-- groove are on the leaves, so that they swing aside with them and leave the workshop in plain sight.
local BOLT_Y, BOLT_LIFT = 0.1, 0.125
local hook = box(0.008, 0.02, 0.016):move(0, BOLT_Y - 0.012, -0.011):paint(IRON)
local groove = group { grooves({ { vec(0, 0), vec(0, DOOR_H - BOLT_Y - 0.004) } }, 0.008), painted({ vec(0, 0.024), vec(0, 0.058) }, 0.003, 0.0016):paint(BRASS),
                       symbol("chevron", 0.016, 0.0008):move(0, 0.072, -0.0016):paint(BRASS) }:move(0, BOLT_Y, -0.004)
-- Shut, they keep touches from what lies behind them.
door("smithyDoor1", { at = S:move(-DOOR_W / 2, 0, 0.004), shape = group { leaf:move(DOOR_W / 4, 0, 0), hook:move(DOOR_W / 2 - 0.035, 0, 0), groove:move(DOOR_W / 2, 0, 0) },
                      turn = { 0, -105, 0 }, sound = "mech/doorWood" }):collide()
door("smithyDoor2", { at = S:move(DOOR_W / 2, 0, 0.004), shape = leaf:move(-DOOR_W / 4, 0, 0) + hook:move(-DOOR_W / 2 + 0.035, 0, 0), turn = { 0, 105, 0 }, sound = "mech/doorWood" }):collide()
local boltAt = S:move(0, BOLT_Y, -0.008)
local bolt = box(0.09, 0.014, 0.008):move(0, 0, -0.002):paint(ACCENT) + knob(0.011, symbol("chevron", 0.014)):move(0, 0, -0.006)
node "firstInside":place(boltAt):dress(bolt):collide({ 0.1, 0.03, 0.02 }, { 0, 0, -0.004 })
  :animate { move = { 0, BOLT_LIFT, 0 }, time = 0.5, loop = "loop/slideMetal" }
view("cat7Zoom", "camCat7", { at = S:move(0, 0.1, -0.02), size = { 0.3, 0.24 }, pitch = 8, area = { 0.26, 0.22, 0.06 } })

scenery(planks(DOOR_W, ROOM, lighter(OAK, 0.15)):move(0, 0.002, ROOM / 2):at(S))

-- The workshop: four tiles slide on a board of twelve points, and go to the right column on their signs.
local back = S:move(0, 0, ROOM - 0.001)
local SIGNS = { "star", "moon", "sun", "drop" }
local boardAt = back:move(-0.045, 0.095, -0.004)
local SPACING = 0.028
local cells = grid(3, 4, SPACING)
scenery((plate(0.098, 0.126, 0.004):paint(lighter(OAK, 0.25)) + border(rectangle(0.098, 0.126), 0.006, 0.006):paint(OAK)):at(boardAt))
local face = boardAt:move(0, 0, -0.004)
markers("empPathColors_List", face, cells)
for i, cell in ipairs(cells) do trim(decal(circle(0.004, 8), 0.0005):paint(RECESS):at(face:move(cell))) end
-- Point k of the right column shows the sign of the tile that belongs there: 3, 2, 4 and 1 from the top.
for row, tile in ipairs { 3, 2, 4, 1 } do
  trim(ring(0.0125, 0.0145, 0.0012, 16):paint(BRASS):at(face:move(cells[row * 3])))
  trim(symbol(SIGNS[tile], 0.015, 0.0008):paint(BRASS):at(face:move(cells[row * 3])))
end
for i, tile in ipairs(nodes "slidersColors_List") do
  tile:place(face:move(cells[(i - 1) * 3 + 1])):dress { plate(0.024, 0.024, 0.007):paint(ACCENT), symbol(SIGNS[i], 0.016, 0.001):paint(ACCENT_MARK):move(0, 0, -0.007) }
    :collide(0.002):sound("Play", "mech/tile")
end
view("cat25Zoom", "camCat25", { at = face, size = { 0.26, 0.16 }, pitch = 4, areaAt = S:move(-0.05, 0.095, 0.04), area = { 0.09, 0.17, 0.06 } })

-- Beside the board a drop hammer hangs behind a shield, which the finished board lets fall.
local hammerAt = back:move(0.05, 0.15, -0.02)
trim(group { box(0.006, 0.14, 0.006):move(-0.018, -0.05, 0.01):row(2, 0.036, 0, 0), block(0.05, 0.035, 0.03):move(0, -0.145, 0):paint(IRON) }:paint(IRON):at(hammerAt))
node "upperCekic":place(hammerAt):dress { box(0.032, 0.02, 0.02):paint(ACCENT), rod({ 0, 0.01, 0 }, { 0, 0.03, 0 }, 0.003, 6):paint(IRON),
                                           symbol("chevron", 0.014):turn(0, 0, 180):paint(ACCENT_MARK):move(0, 0, -0.0102) }
  :collide(0.006):animate { move = { 0, -0.1, 0 }, time = 0.3, sound = "smithy/anvil" }
local shield = germany.heater(0.085, 0.006):paint(0x2C5E9E)
  + symbol("cross", 0.03, 0.001):move(0, 0, -0.006):paint(0xF4CF4A)
door("shieldDropDown", { at = hammerAt:move(0, -0.06, -0.02), shape = shield, move = { 0, -0.14, 0 }, time = 0.8, ease = ease.accelerate, sound = "mech/fall" })
view("cat26Zoom", "camCat26", { at = hammerAt:move(0, -0.05, 0), size = { 0.12, 0.16 }, pitch = 4, areaAt = S:move(0.05, 0.095, 0.04), area = { 0.09, 0.17, 0.06 } })

-- The hammer's blow on its anvil pulls a cord that runs up the wall behind it to a pulley under the ceiling,
-- forward to the doors, out above their lintel and across it, and up the front to the latch of the shutter
-- upstairs, which it opens, and the fourth cat looks out.
local ROPE = 0xC8A46A
local WINDOW_X, WINDOW_Y = 0.24, plan.UPPER - 0.06
local LATCH_X, LATCH_Y = -WINDOW_X + 0.037, WINDOW_Y + 0.04
local ANVIL_X, CORD_X, OUT_X, CEILING, OVER_LINTEL = 0.07, 0.086, 0.06, DOOR_H - 0.008, DOOR_H + 0.06
local BACK_Z, FACE_Z = ROOM - 0.009, -0.009
local cord = { vec(ANVIL_X, 0.024, BACK_Z), vec(CORD_X, 0.024, BACK_Z), vec(CORD_X, CEILING, BACK_Z), vec(OUT_X, CEILING, 0.006),
               vec(OUT_X, OVER_LINTEL, 0.006), vec(OUT_X, OVER_LINTEL, FACE_Z), vec(-0.06, OVER_LINTEL, FACE_Z),
               vec(LATCH_X, LATCH_Y - 0.02, FACE_Z), vec(LATCH_X, LATCH_Y, FACE_Z) }
local pulley = disc(0.007, 0.004, 8):paint(IRON)
trim(group { tube(cord, 0.0018, 4):paint(ROPE), pulley:move(CORD_X, CEILING, BACK_Z - 0.004), pulley:move(OUT_X, OVER_LINTEL, FACE_Z + 0.001),
             pulley:move(-0.06, OVER_LINTEL, FACE_Z + 0.001), box(0.012, 0.004, 0.006):move(LATCH_X, LATCH_Y, -0.008):paint(IRON) }:at(S))
local catWindow = S:move(-WINDOW_X, WINDOW_Y, 0)
plan.niche(catWindow:move(0, 0.04, 0), 0.064, 0.08, 0.07)
scenery(group { border(rectangle(0.064, 0.08), 0.008, 0.008):paint(OAK), block(0.08, 0.008, 0.02):move(0, -0.044, -0.008):paint(OAK) }:at(catWindow:move(0, 0.04, 0)))
door("windowCat4", { at = catWindow:move(-0.032, 0.04, -0.002), shape = plate(0.062, 0.078, 0.004):move(0.031, 0, 0):paint(germany.SHUTTER), turn = { 0, 120, 0 }, sound = "mech/doorWood" })
cat("alien_4", { at = catWindow:move(0, 0.002, 0.035), coat = "grey", size = 0.8 })
-- The blow turns to this view, which holds the whole chain: the hammer on its anvil through the open doors, the
-- cord up the front, and the opened shutter with the cat.
view("cat9Zoom", "camCat9", { at = S:move(-0.1, 0.22, 0), size = { 0.5, 0.46 }, pitch = 14, areaAt = catWindow:move(0, 0.05, 0.02), area = { 0.15, 0.15, 0.15 } })

-- A shutter that a tap swings, over the second upper window.
local otherWindow = S:move(WINDOW_X, WINDOW_Y, 0)
scenery(germany.window(0.05, 0.07):at(otherWindow:move(0, 0.04, 0)))
node "winwovko":place(otherWindow:move(0.033, 0.04, -0.01)):dress(plate(0.03, 0.07, 0.004):move(0.015, 0, 0):paint(germany.SHUTTER))
  :animate { turn = { 0, 70, 0 }, time = 1.4, ease = ease.thereAndBack, sound = "mech/creak" }
touch("windowClick", otherWindow:move(0, 0.04, -0.02), { 0.13, 0.12, 0.04 })

-- The lever climbs a track of six points past four rotors, each open where its notch faces the track. The
-- rotors turn in a dark recess of the wall, so that each reads as a whole disc with its notch.
local track = S:move(0.155, 0, -0.022)
local STEP = 0.045
local POINTS = times(6, function(i) return vec(0, 0.04 + STEP * (i - 1), 0) end)
local ROTOR_R = 0.025
markers("empFourPath_List", track, POINTS)
-- The groove runs on the wall below and above the recess; across it the notches carry the lever.
local RECESS_LOW, RECESS_HIGH = POINTS[2].y - 0.03, POINTS[5].y + 0.03
trim(grooves({ { POINTS[1], vec(0, RECESS_LOW - 0.004, 0) }, { vec(0, RECESS_HIGH + 0.004, 0), POINTS[6] } }, 0.01):at(track:move(0, 0, 0.012)))
plan.niche(S:move(0.155, (RECESS_LOW + RECESS_HIGH) / 2, 0), 0.072, RECESS_HIGH - RECESS_LOW, 0.05)
trim(goalMark(0.012):at(track:move(POINTS[6]):move(0, 0, 0.01)))
local notched = slab(sector(0.004, ROTOR_R, -60, 240, 12), 0.008, 0.0015):move(0, -0.004, 0)
for i, rotor in ipairs(nodes "snakeRotos_List") do
  local at = track:move(POINTS[6 - i]):move(0, 0, 0.016)
  rotor:place(at):dress { notched:paint(ACCENT), symbol("triangle", 0.009, 0.001):turn(90, 0, 0):paint(ACCENT_MARK):move(0, 0.0045, -0.016),
                          turnArrow(0.017, 200, 340, 0.0022):turn(90, 0, 0):move(0, 0.0045, 0):paint(ACCENT_MARK) }
    :collideConvex(cylinder(ROTOR_R + 0.002, 0.025, 12, 0):move(0, -0.0125, 0))
    :animate { turn = { 0, -360, 0 }, time = 2, loop = "loop/turn" }:sound("Hotspot", "mech/detent")
  -- Its pivot, an iron pin in a bracket from the back of the recess.
  trim(group { rod({ 0, -0.012, 0 }, { 0, -0.004, 0 }, 0.0035, 6), box(0.006, 0.003, 0.04):move(0, -0.0135, 0.02) }:paint(IRON):at(at))
end
runner("leverFours", { at = track:move(POINTS[1]), shape = knob(0.011, symbol("chevron", 0.012)) + rod({ 0, 0, 0 }, { 0, 0, 0.02 }, 0.003, 6):paint(IRON), loop = "loop/slideMetal" })
  :collide({ 0.026, 0.026, 0.02 }, { 0, 0, 0 })
-- Beside each rotor two brass posts flank the groove: the rotor is open when its notch stands between them.
for i = 1, 4 do
  trim(group { box(0.003, 0.014, 0.006):move(-0.0105, 0, 0), box(0.003, 0.014, 0.006):move(0.0105, 0, 0) }:paint(BRASS)
    :at(track:move(POINTS[6 - i]):move(0, -0.011, -0.004)))
end
view("cat6Zoom", "camCat6", { at = S:move(0.19, 0.16, -0.03), size = { 0.21, 0.21 }, pitch = 40, area = { 0.16, 0.24, 0.06 } })

-- At the top of the track a hatch opens, and the third cat comes forward out of its niche.
local nicheAt = S:move(0.255, 0.07, 0)
plan.niche(nicheAt:move(0, 0.04, 0), 0.06, 0.08, 0.08)
door("openDoorLever", { at = nicheAt:move(-0.03, 0.04, -0.003), shape = plate(0.058, 0.078, 0.004):move(0.029, 0, 0):paint(lighter(OAK, 0.1)), turn = { 0, 115, 0 }, sound = "mech/doorWood" })
door("cat3Lift", { at = nicheAt:move(0, 0, 0.045), shape = {}, move = { 0, 0, -0.035 }, time = 1.2, sound = "mech/slide" })
cat("alien_3", { at = nicheAt:move(0, 0, 0.045), coat = "black", size = 0.75 })

-- A lantern by the doors swings when tapped; the smith's sign creaks in the wind.
local lanternAt = S:move(0.085, 0.21, -0.03)
trim(rod({ 0, 0.02, 0.03 }, { 0, 0.02, 0 }, 0.002, 4):paint(IRON):at(lanternAt))
local lantern = group { block(0.018, 0.026, 0.018):paint(glowing(0xFFD27A)), cone(0.014, 0.01, 4):move(0, 0.026, 0):paint(IRON) }:move(0, -0.012, 0)
node "roLantern":place(lanternAt:move(0, 0.02, 0)):dress(lantern):animate { turn = { 0, 0, 40 }, time = 1.6, ease = ease.wobble, samples = 48, sound = "mech/creak" }
touch("clickLantern", lanternAt, { 0.05, 0.06, 0.05 })

-- A postcard is tucked behind a nail beside the doors.
local nail = S:move(-0.17, 0.1, -0.011)
trim(rod({ 0, 0.036, 0.011 }, { 0, 0.036, -0.004 }, 0.0015, 4):paint(IRON):at(nail))
postcard("post_germany12", { at = nail:turn(0, 0, 4), size = 0.7,
                             view = { "cat29Zoom", "camCat29", at = nail:move(0, -0.02, 0), pitch = 8, areaAt = nail:move(0, -0.07, -0.03), area = { 0.12, 0.12, 0.05 } } })

-- The workshop's walls keep touches from the other sides off what stands in it.
node "realTime":place(S):collideExactly(group {
  box(0.006, DOOR_H, ROOM, 0):move(-DOOR_W / 2 - 0.004, DOOR_H / 2, ROOM / 2), box(0.006, DOOR_H, ROOM, 0):move(DOOR_W / 2 + 0.004, DOOR_H / 2, ROOM / 2),
  box(DOOR_W + 0.01, DOOR_H, 0.006, 0):move(0, DOOR_H / 2, ROOM + 0.004), box(DOOR_W + 0.01, 0.006, ROOM, 0):move(0, DOOR_H + 0.004, ROOM / 2) })
