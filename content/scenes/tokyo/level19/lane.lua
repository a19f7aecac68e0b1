-- The lane in front: the tram on its rails under the overhead wire, which comes in as the level starts and
-- sways at its stop. On its south side two card readers, each with a crank behind two little doors: card 1
-- opens its west door on the fifth cat, card 2 its east door on the battery. By the west house the ticket
-- machine that sells the three cards.
local tokyo, plan = require "kit.themes.tokyo", require "plan"
local Z, L = plan.RAILS_Z, plan.TRAM_LENGTH
local RAIL_TOP = 0.007

-- ---- Rails, set in the lane's setts, and the poles of the overhead wire.
scenery(tokyo.rails(plan.RAILS_TO - plan.RAILS_FROM, { gauge = 0.05, paved = true }):at(at((plan.RAILS_FROM + plan.RAILS_TO) / 2, 0, Z)))
scenery(block(0.02, 0.03, 0.07, 0.004):paint(tokyo.LACQUER):at(at(plan.RAILS_FROM + 0.01, 0, Z)))
local poles = { at(0.0, 0, Z - 0.085, 0), at(0.3, 0, Z - 0.1, 0), at(0.56, 0, Z - 0.02, 0) }
local wireY = 0.2
for i, pole in ipairs(poles) do
  trim(group { rod({ 0, 0, 0 }, { 0, wireY + 0.03, 0 }, 0.004, 6), rod({ 0, wireY + 0.02, 0 }, { 0, wireY + 0.02, 0.1 }, 0.0018, 4) }
    :paint(tokyo.STEEL):at(pole))
  if i > 1 then trim(tokyo.wire(poles[i - 1]:point(0, wireY + 0.02, 0.085), pole:point(0, wireY + 0.02, 0.085), { sag = 0.004 })) end
end

-- ---- The tram. At rest it stands east of its stop; it comes in, and then sways gently there.
local ARRIVE = 0.3
local rest = at(plan.TRAM_X + ARRIVE, RAIL_TOP, Z)
local side = rest:move(0, 0, -L * 0.15)
node("trainComesMain"):place(rest):animate { move = { -ARRIVE, 0, 0 }, time = 3, ease = ease.settle, sound = "mech/bell" }
node("trainComes"):place(rest)
  :animate { time = 3, samples = 24, pose = function(t) return ORIGIN:move(0, 0.0006 * sin(720 * t), 0):turn(0.5 * sin(360 * t), 0, 0) end }
node("trainConstant"):place(rest)
-- Doorways at each end of its south side, with a reader between each and the middle.
local DOOR_X = { -0.11, 0.11 }
local DOOR_W, DOOR_H, FLOOR = 0.046, 0.082, L * 0.07
local body = tokyo.tram(L, { lit = true })
for _, x in ipairs(DOOR_X) do body = body:cut(box(DOOR_W, DOOR_H, 0.06, 0):move(x, FLOOR + DOOR_H / 2, -L * 0.15 + 0.026):paint(0x4A4450)) end
node("trainParts_08"):place(rest):dress(body)
-- The tram's route, lit in dots on the board over its west end: the keypad's code, drawn a third way.
local DOTS = {
  [0] = { "###", "#.#", "#.#", "#.#", "###" }, [3] = { "###", "..#", "###", "..#", "###" }, [7] = { "###", "..#", "..#", ".#.", ".#." },
}
local route = {}
for place, digit in ipairs { 0, 7, 0, 3 } do
  for row, line in ipairs(DOTS[digit]) do
    for column = 1, 3 do
      if line:sub(column, column) == "#" then
        route[#route + 1] = decal(circle(0.0011, 6), 0.0016):move((place - 2.5) * 0.0105 + (column - 2) * 0.0025, (3 - row) * 0.0025, 0)
      end
    end
  end
end
local routeBoard = group { decal(rectangle(0.048, 0.016, 0.002), 0.0012):paint(0x141018), group(route):paint(glowing(0xFFB040, 0xFF9A20)) }
fix(routeBoard:at(rest:move(-L / 2, L * 0.335, 0):turn(0, 90, 0):move(0, 0, -0.0005)), "trainParts_08")
fix(routeBoard:at(rest:move(DOOR_X[2], 0.115, -L * 0.15 - 0.001)), "trainParts_08")
node("trainParts_07"):place(rest)
for i, leaf in ipairs(nodes "tramDoors_List") do
  local x = DOOR_X[i <= 2 and 1 or 2] + ((i % 2 == 1) and -1 or 1) * DOOR_W / 4
  local s = (i % 2 == 1) and -1 or 1
  leaf:place(side:move(x, FLOOR, -0.003)):dress(group {
    plate(DOOR_W / 2 - 0.001, DOOR_H, 0.003, 0.001):move(0, DOOR_H / 2, 0):paint(tokyo.TRAM[2]),
    decal(rectangle(DOOR_W / 2 - 0.008, DOOR_H * 0.4), 0.0032):move(0, DOOR_H * 0.68, 0):paint(tokyo.PANE),
  }):animate { move = { s * 0.016, 0, 0 }, time = 0.8, ease = ease.smooth, sound = s < 0 and "mech/slide" or nil }
end
-- The fifth cat waits in the west doorway, the battery in the east one.
cat("alien_5", { at = side:move(DOOR_X[1], FLOOR + 0.001, 0.03), size = 0.7 })
item("batteryPickup", "itemBatterys", { at = side:move(DOOR_X[2], FLOOR + 0.001, 0.026), shape = plan.BATTERY, icon = { -20, 30, 0 } })
node("trainParts_22"):place(side:move(DOOR_X[2], FLOOR, 0.026))
-- The readers: card 1's beside the west door, card 2's beside the east one, each crank a drum across the
-- tram that a finger rolls downward.
local READER_X = { -0.035, 0.035 }
local readers = { { "tramStops_2", "placeCard1", "card1Placed", { "cardDoor1", "cardDoor2" }, "pulley1" },
                  { "tramStops_1", "placeCard2", "card2Placed", { "cardDoor3", "cardDoor4" }, "pulley2" } }
for i, r in ipairs(readers) do
  local face = side:move(READER_X[i], 0.095, -0.002)
  node(r[1]):place(face)
  plan.cardSlot(i, face, { place = r[2], placed = r[3], doors = r[4], doorsOut = 0.024, on = r[1] })
  local drumAt = face:move(0, -0.056, -0.012)
  fix(group { box(0.04, 0.03, 0.01, 0.002):move(0, 0, 0.006):paint(0x2A2630), box(0.004, 0.012, 0.012, 0):move(-0.018, 0, 0):row(2, 0.036, 0, 0):paint(tokyo.STEEL) }
    :at(drumAt), r[1])
  node(r[5]):place(drumAt):dress(group {
    cylinder(0.0105, 0.03, 12, 0.001):turn(0, 0, 90):move(0.015, 0, 0):paint(ACCENT),
    box(0.031, 0.003, 0.0025, 0):move(0, 0.0095, 0):rosette(4):paint(ACCENT_MARK),
  }):collide { 0.034, 0.03, 0.03 }:animate { turn = { -360, 0, 0 }, time = 0.8, loop = "loop/gears" }
end
-- Views ride on the tram: each reader, and each doorway once open.
local function onTram(name, camera, options) view(name, camera, options) end
onTram("cat13Zoom", "camCat13", { at = side:move(-0.068, 0.065, 0), size = { 0.14, 0.13 }, pitch = 16, area = { 0.09, 0.12, 0.06 } })
onTram("cat14Zoom", "camCat14", { at = side:move(0.068, 0.065, 0), size = { 0.14, 0.13 }, pitch = 16, area = { 0.09, 0.12, 0.06 } })
-- Once card 1 has opened it, the west doorway's area takes in the reader beside it too, whose own view is then
-- closed, so that it is a fair target from the orbit.
onTram("cat12Zoom", "camCat12", { at = side:move(DOOR_X[1], 0.05, 0), size = { 0.09, 0.1 }, pitch = 16, area = { 0.11, 0.15, 0.09 },
                                  areaAt = side:move(-0.098, 0.072, 0) })
onTram("cat15Zoom", "camCat15", { at = side:move(DOOR_X[2], 0.05, 0), size = { 0.09, 0.1 }, pitch = 16, area = { 0.06, 0.09, 0.06 } })

-- ---- The ticket machine against the west house. Press one button of each row and pull the slider: a card
-- drops into the tray if the buttons are its code; a red lamp lights if they are none.
local vendAt = plan.on(plan.WEST, "south", 0.085, 0):move(0, 0, -0.036)
local VW, VH, VD = 0.1, 0.2, 0.07
scenery(group {
  block(VW, VH, VD, 0.005):paint(tokyo.PANELS[1]):cut(box(0.06, 0.032, 0.032, 0):move(0, 0.03, -VD / 2):paint(0x141018)),
  box(VW + 0.004, 0.01, VD + 0.004, 0.003):move(0, VH, 0):paint(lighter(tokyo.PANELS[1], 0.2)),
  decal(rectangle(VW - 0.02, 0.064, 0.003), 0.001):move(0, 0.148, -VD / 2):paint(glowing(0xC8E4F0, 0xA0D0E8)),
}:at(vendAt))
local front = vendAt:move(0, 0, -VD / 2 - 0.001)
-- Its lit board shows the three cards it sells, each over its code in the buttons' 3x3 layout, the same as on
-- the card's reader.
local DOT = 0.0055
for i = 1, 3 do
  local legend = { decal(rectangle(0.015, 0.01), 0.0015):move(0, 0.012, 0):paint(plan.CARD_PAINTS[i]),
                   decal(rectangle(0.013, 0.002), 0.002):move(0, 0.014, 0):paint(0x34323A),
                   decal(rectangle(3.6 * DOT, 3.6 * DOT), 0.0015):move(0, -0.006, 0):paint(0x2A2630) }
  for row = 1, 3 do
    for column = 1, 3 do
      local chosen = plan.CARD_CODES[i][row] == column
      legend[#legend + 1] = decal(circle(DOT * (chosen and 0.42 or 0.2), chosen and 8 or 6), 0.002)
        :move((column - 2) * DOT, (2 - row) * DOT - 0.006, 0):paint(chosen and plan.CARD_PAINTS[i] or 0x6A6870)
    end
  end
  fix(group(legend):at(front:move(0.027 * (i - 2), 0.136, -0.0015)), trimmings())
end
node("Cube.024"):place(front)
local buttons = nodes "vendButtons_List"
for i, b in ipairs(buttons) do
  local row, column = (i - 1) // 3, (i - 1) % 3
  local at_ = front:move(-0.025 + 0.017 * column, 0.096 - 0.017 * row, 0)
  fix(decal(circle(0.0078, 10), 0.0008):paint(glowing(0x7CE0A0, 0x60D090)):at(at_), trimmings())
  b:place(at_:move(0, 0, -0.006)):dress(disc(0.0055, 0.004, 10):paint(ACCENT)):collide { 0.014, 0.014, 0.012 }
    :animate { move = { 0, 0, 0.004 }, time = 0.2, sound = "mech/button" }
end
-- The slider at the side of the buttons, pulled down.
local sliderAt = front:move(0.033, 0.104, -0.004)
fix(grooves({ { vec(0, 0), vec(0, -0.04) } }, 0.007):at(sliderAt:move(0, 0, 0.003)), trimmings())
node("sliderTickets"):place(sliderAt):dress(knob(0.007)):collide(0.003):animate { move = { 0, -0.04, 0 }, time = 0.5, loop = "loop/slideMetal" }
-- The tray at the foot: two flaps, and the carrier behind them that takes a card up inside and brings it down.
local trayAt = front:move(0, 0.03, 0)
scenery(box(0.064, 0.004, 0.012, 0.001):move(0, -0.018, -0.004):paint(tokyo.STEEL):at(trayAt))
for i, flap in ipairs(nodes "tickDoorList") do
  local s = i == 1 and -1 or 1
  flap:place(trayAt:move(s * 0.03, 0, -0.003)):dress(plate(0.03, 0.03, 0.002, 0.002):move(-s * 0.015, 0, 0):paint(lighter(tokyo.PANELS[1], 0.15)))
    :animate { turn = { 0, -s * 100, 0 }, time = 0.5, ease = ease.smooth, sound = s < 0 and "mech/latch" or nil }
end
local carrier = trayAt:move(0, -0.014, 0.009)
node("cardMaker"):place(carrier)
  :animate { time = 2, samples = 24, sound = "mech/chime", pose = function(t) return ORIGIN:move(0, 0.07 * sin(180 * t) ^ 2, 0) end }
for i, name in ipairs { "card1Pickup", "card2Pickup", "card3Pickup" } do
  item(name, "itemCard" .. i, { at = carrier:move(0, 0.011, 0):turn(-20, 0, 0), shape = plan.card(i), icon = { -10, 20, 0 }, margin = 0.006 })
end
node("cardWrong"):place(carrier:move(0, 0.016, -0.002)):dress(disc(0.006, 0.003, 10):paint(glowing(0xE04030, 0xFF5040)))
view("cat16Zoom", "camCat16", { at = front:move(0, 0.078, 0), size = { 0.11, 0.16 }, pitch = 10, area = { 0.12, 0.2, 0.08 }, areaAt = front:move(0, 0.07, 0) })
