-- The tower of flats. On its west side the pipe panel beside a window and, higher, the card slot on its little
-- door; on its east side the laser doorway, the battery door and, under the roof, the window with its three
-- coupled dials and their locks; on its south-east corner the neon sign that shows the keypad's code.
local tokyo, plan = require "kit.themes.tokyo", require "plan"
local STOREY = plan.STOREY

-- The openings and niches that the tower's walls are carved for, each with its frame on the wall.
local west, east = plan.onTower("west", 0, 0), plan.onTower("east", 0, 0)
local windowCatAt = west:move(-0.1, 0.09, 0)
local cardAt = west:move(0.06, 0.44, 0)
local laserAt = east:move(-0.06, 0, 0)
local batteryAt = east:move(0.08, 0.3, 0)
local topWindowAt = east:move(0, 0.76, 0)
local LASER_W, LASER_H = 0.1, 0.15
scenery(tokyo.tower {
  at = plan.TOWER, size = { plan.TOWER_W, plan.TOWER_H, plan.TOWER_D }, floors = plan.TOWER_FLOORS,
  windows = { west = 0, east = 0, north = 1 }, sign = false, balconies = false,
  hollows = {
    plan.room(0.07, 0.08, 0.08):at(windowCatAt:move(0, 0, -0.002)),
    plan.room(0.07, 0.07, 0.06):at(cardAt:move(0, -0.035, -0.002)),
    plan.room(LASER_W, LASER_H, 0.12):at(laserAt:move(0, 0, -0.002)),
    plan.room(0.07, 0.085, 0.06):at(batteryAt:move(0, -0.092, -0.002)),
    plan.room(0.12, 0.11, 0.1):at(topWindowAt:move(0, 0, -0.002)),
    plan.room(0.09, 0.07, plan.HATCH_DEPTH):at(plan.HATCH:move(0, 0.004, -0.035):turn(90, 0, 0)),
  },
})

-- The south face: a glass door in each of three bays on every floor, and every other floor a row of balconies with
-- an air conditioner on a few; the fourth floor's east balcony holds a postcard.
local south = plan.onTower("south", 0, 0)
local BAY = plan.TOWER_W / 3
for floor = 1, plan.TOWER_FLOORS do
  local y = (floor - 1) * STOREY
  local balconied = floor % 2 == 0
  for bay = 1, 3 do
    local x = (bay - 2) * BAY
    local parts = { tokyo.window(BAY * 0.6, STOREY * (balconied and 0.66 or 0.46), { kind = "glass", lit = (floor * 3 + bay) % 4 == 0 })
                      :move(x, y + STOREY * (balconied and 0.42 or 0.52), -0.001) }
    if balconied then
      parts[#parts + 1] = tokyo.balcony(BAY - 0.008, 0.03, { solid = true, paint = tokyo.STEEL }):move(x, y + 0.004, -0.002)
      if (floor / 2 + bay) % 4 == 0 then parts[#parts + 1] = tokyo.airConditioner(0.03):move(x + BAY * 0.3, y + 0.004, -0.003) end
    end
    scenery(group(parts):at(south))
  end
end

-- The west and east faces carry a few windows and units where no mechanism is, and down the south-west corner a
-- tall neon sign hangs out over the lane.
local function windowsOn(face, places)
  for _, p in ipairs(places) do
    scenery(tokyo.window(0.07, STOREY * 0.46, { kind = "glass", lit = p[3] }):at(face:move(p[1], (p[2] - 1) * STOREY + STOREY * 0.52, -0.001)))
  end
end
windowsOn(west, { { -0.1, 3, true }, { -0.1, 4 }, { -0.1, 5 }, { 0.06, 6 }, { -0.1, 6 }, { -0.1, 7, true }, { -0.1, 8 }, { 0.05, 9, true }, { -0.1, 9 } })
windowsOn(east, { { -0.12, 3 }, { -0.12, 4, true }, { 0.12, 4 }, { -0.12, 5, true }, { 0.12, 5 }, { -0.12, 6 }, { 0.12, 6, true }, { 0.12, 9 }, { -0.12, 9 } })
for _, p in ipairs { { west, -0.02, 7 }, { east, -0.04, 9 } } do
  scenery(tokyo.airConditioner(0.032):at(p[1]:move(p[2], (p[3] - 1) * STOREY + 0.01, -0.001)))
end
scenery(tokyo.balcony(0.11, 0.03, { paint = tokyo.ALUMINIUM }):at(east:move(0.12, 5 * STOREY + 0.004, -0.002)))
scenery(tokyo.verticalSign(0.32, { width = 0.08, colors = { tokyo.NEON[2], tokyo.NEON[5] }, seed = 3 }):at(west:move(plan.TOWER_D / 2 - 0.03, 0.98, 0)))

-- ---- The pipe panel: two doors that buttons open, and behind them six pieces of pipe that must join from the
-- inlet on the left to the tap on the right. Pieces 1 and 4 look alike, and so do 2 and 6.
local panelAt = west:move(0.07, 0.13, 0)
local CELL = 0.034
fix(group { plan.panel(3 * CELL + 0.03, 2 * CELL + 0.02, 0x3F4A56),
            rod({ -1.5 * CELL - 0.03, CELL / 2, -0.004 }, { -1.5 * CELL - 0.012, CELL / 2, -0.004 }, 0.005, 8):paint(tokyo.STEEL),
            rod({ -1.5 * CELL - 0.03, -CELL / 2, -0.004 }, { -1.5 * CELL - 0.012, -CELL / 2, -0.004 }, 0.005, 8):paint(tokyo.STEEL) }
  :at(panelAt), trimmings())
-- Each piece is a tile, smaller than the pale bed it lies in, with a run of pipe out to the sides that it joins;
-- a valve marks the fifth. A tapped piece lifts out of its bed and trades beds with the next one tapped.
local function pipeTile(ends, valve)
  local tile = { plate(CELL - 0.009, CELL - 0.009, 0.004, 0.003):paint(ACCENT) }
  local sides = { left = vec(-CELL / 2 + 0.0005, 0), right = vec(CELL / 2 - 0.0005, 0), up = vec(0, CELL / 2 - 0.0005), down = vec(0, -CELL / 2 + 0.0005) }
  for _, side in ipairs(ends) do
    local e = sides[side]
    tile[#tile + 1] = rod({ 0, 0, -0.004 }, { e.x, e.y, -0.004 }, 0.0042, 8):paint(ACCENT_MARK)
  end
  tile[#tile + 1] = sphere(0.0048):move(0, 0, -0.004):paint(ACCENT_MARK)
  if valve then tile[#tile + 1] = torus(0.006, 0.0016, 10):move(0, 0, -0.01):paint(ACCENT_MARK) end
  return group(tile)
end
-- Slots 1 to 3 along the top row, 4 to 6 below. The water comes in on the top row's left, runs along it and
-- down the right column through a tee, and back along the bottom row to the drain at its left.
local PIECES = {
  { "left", "right" }, { "left", "right", "up" }, { "left", "down" },
  { "left", "right" }, { "left", "right" }, { "left", "right", "up" },
}
local slots = grid(3, 2, CELL)
local beds = {}
for i = 1, #PIECES do
  beds[i] = group { decal(rectangle(CELL - 0.002, CELL - 0.002), 0.0003):paint(0xB4BEC8),
                    decal(rectangle(CELL - 0.011, CELL - 0.011), 0.0004):paint(0x939EAA) }:move(slots[i].x, slots[i].y, -0.003)
end
fix(group(beds):at(panelAt), trimmings())
for i, piece in ipairs(nodes "pipeSwaps_List") do
  piece:place(panelAt:move(slots[i]):move(0, 0, -0.006)):dress(pipeTile(PIECES[i], i == 5)):collide(0.001):sound("Play", "mech/tile")
end
for i, name in ipairs { "doorPipes_1", "doorPipes_2" } do
  local sign = i == 1 and -1 or 1
  local hinge = panelAt:move(sign * (1.5 * CELL + 0.012), 0, -0.012)
  local leafW = 1.5 * CELL + 0.012
  door(name, { at = hinge, shape = plate(leafW, 2 * CELL + 0.016, 0.005, 0.003):move(-sign * leafW / 2, 0, 0):paint(0x56626E),
               turn = { 0, sign * 110, 0 }, sound = "mech/doorMetal" })
  node("pipeBUtton_" .. i):place(hinge:move(-sign * leafW / 2, 0, -0.004)):dress(knob(0.009)):collide(0.002)
end
view("pipesZoom", "camPipes", { at = panelAt, size = { 0.14, 0.1 }, pitch = 6, area = { 0.18, 0.14, 0.06 } })

-- The window beside the panel slides open on the fourth cat.
fix(doorFrame(0.07, 0.08, { paint = tokyo.TIMBER, depth = 0.006 }):at(windowCatAt), trimmings())
door("windowCat", { at = windowCatAt:move(0, 0, -0.004), shape = tokyo.window(0.068, 0.078, { kind = "paper" }):move(0, 0.039, 0),
                    move = { 0.07, 0, 0 }, turn = nil, sound = "mech/slide" })
cat("alien_4", { at = windowCatAt:move(0, 0.002, 0.04) })
spot("windowCatZoom", "camWindowCat", { at = windowCatAt:move(0, 0.01, 0), pitch = 8 })
for i, name in ipairs { "insideGi_1", "insideGi_2", "insideGi_3", "insideGi_4" } do node(name):place(windowCatAt:move(0, 0.02 * i, 0.07)) end

-- ---- The card slot: a little door with a dial in it. The card goes in upright; a quarter turn of the dial
-- lays it along the groove, and drawn to the groove's end it opens the door on the sixth cat.
local slotDoorAt = cardAt:move(-0.05, 0, -0.004)
local DIAL_R = 0.022
local cardDoor = door("cardDoor", { at = slotDoorAt, shape = plate(0.1, 0.1, 0.005, 0.004):move(0.05, 0, 0):paint(0x56626E),
                                    turn = { 0, 115, 0 }, sound = "mech/doorMetal" })
fix(group { grooves({ { vec(0, 0), vec(0.05, 0) } }, 0.008):move(0, 0, -0.011), box(0.03, 0.012, 0.008, 0.001):move(0.038, 0, -0.008):paint(0x39414F) }:at(cardAt), "cardDoor")
node("cardPath_1"):place(cardAt:move(0, 0, -0.018))
node("cardPath_2"):place(cardAt:move(0.045, 0, -0.018))
dial("cardRotator", { at = cardAt:move(0, 0, -0.009), radius = DIAL_R, speed = -1, on = "cardDoor",
                      shape = group { disc(DIAL_R, 0.006):paint(ACCENT), box(0.004, DIAL_R * 1.5, 0.002, 0):move(0, 0, -0.006):paint(RECESS),
                                      symbol("triangle", 0.007):move(0, DIAL_R * 0.75, -0.006):paint(ACCENT_MARK) } })
-- The card stands out of the slot, and slides in to the dial's middle.
local cardShape = block(0.012, 0.03, 0.002, 0.0005):move(0, -0.015, 0):paint(tokyo.PANELS[1])
node("cardPlaced"):place(cardAt:move(0, 0, -0.038)):animate { move = { 0, 0, 0.02 }, time = 0.6, ease = ease.smooth, sound = "mech/slide" }
node("cardPlacedStatic"):place(cardAt:move(0, 0, -0.038)):dress(cardShape)
touch("cardMover", cardAt:move(0, 0, -0.04), { 0.03, 0.04, 0.01 })
touch("placeCard", cardAt:move(0, 0, -0.016), { 0.05, 0.05, 0.01 })
for i, name in ipairs { "moreStatic_1", "moreStatic_2" } do node(name):place(cardAt:move(0, 0, 0.01 * i)) end
cat("alien_6", { at = cardAt:move(0, -0.035, 0.03), size = 0.75 })
view("cardZoom", "camCard", { at = cardAt, size = { 0.12, 0.12 }, area = { 0.16, 0.16, 0.08 } })

-- ---- The laser doorway: beams across it sink to the sill while the button beside it is held, and the fifth cat
-- is behind.
fix(doorFrame(LASER_W, LASER_H, { paint = 0x39414F }):at(laserAt), trimmings())
local beams = {}
for k = 1, 5 do beams[k] = rod({ -LASER_W / 2, 0.02 + 0.025 * k, 0 }, { LASER_W / 2, 0.02 + 0.025 * k, 0 }, 0.0016, 6) end
-- Behind the beams a glowing haze fills the doorway, so that nothing behind it shows until the beams fade.
local haze = block(LASER_W - 0.004, LASER_H - 0.004, 0.003, 0):move(0, 0.002, 0.006):paint(0x5A2E5A)
node("laserBeams"):place(laserAt:move(0, 0, 0.004)):dress(group { group(beams):paint(tokyo.neonPaint(tokyo.NEON[1])), haze })
  :animate { scale = { 1, 0.01, 1 }, time = 1 }
-- The doorway is the tower's back entrance: a tiled pent roof over it, and a drain pipe down the wall beside.
scenery(tokyo.eave(LASER_W + 0.05, 0.04, {}):at(laserAt:move(0, LASER_H + 0.03, 0)))
scenery(tokyo.pipe({ vec(0.172, 0.004, -0.008), vec(0.172, 0.62, -0.008), vec(0.172, 0.64, -0.02) }, 0.0045, {}):at(east))
button("laserButton", { at = laserAt:move(LASER_W / 2 + 0.03, 0.08, -0.002), radius = 0.011, stays = true })
cat("alien_5", { at = laserAt:move(0, 0.002, 0.07) })
view("laserZoom", "camLaser", { at = laserAt:move(0.015, LASER_H / 2, 0), size = { 0.16, 0.18 }, area = { 0.18, 0.2, 0.08 } })

-- ---- The battery door: the battery goes into its holder, the gauge over it fills, and the door swings open.
local batteryDoor = door("batteryDoor", { at = batteryAt:move(-0.045, 0, -0.004),
                                          shape = plate(0.09, 0.1, 0.005, 0.004):move(0.045, -0.04, 0):paint(0x56626E),
                                          turn = { 0, 115, 0 }, time = 1.5, sound = "mech/doorMetal" })
fix(group { plate(0.03, 0.045, 0.004, 0.003):move(-0.015, -0.05, -0.009):paint(0x2A2630),
            plate(0.014, 0.05, 0.003, 0.002):move(0.022, -0.045, -0.009):paint(0x2A2630) }:at(batteryAt), "batteryDoor")
local battery = group { cylinder(0.006, 0.022, 10):paint(tokyo.PANELS[3]), cylinder(0.0025, 0.003, 8):move(0, 0.022, 0):paint(BRASS) }
plan.BATTERY = battery
node("batteryPlacedDoor"):place(batteryAt:move(-0.015, -0.01, -0.016)):dress(battery)
  :animate { move = { 0, -0.052, 0 }, time = 1, ease = ease.smooth, sound = "mech/slide" }
-- The gauge fills from its foot.
local gauge = node("chargerBat"):place(batteryAt:move(0.022, -0.068, -0.013)):dress(box(0.008, 0.04, 0.002, 0):move(0, 0.02, 0):paint(tokyo.neonPaint(tokyo.NEON[4])))
gauge.scale = { 1, 0.04, 1 }
gauge:animate { scale = { 1, 1, 1 }, time = 1 }
touch("placeBatHere", batteryAt:move(-0.015, -0.05, -0.015), { 0.04, 0.055, 0.01 })
cat("alien_8", { at = batteryAt:move(0, -0.09, 0.03), size = 0.8 })
view("batteryDoorZoom", "camBatteryDoor", { at = batteryAt:move(0, -0.04, 0), size = { 0.12, 0.13 }, area = { 0.16, 0.16, 0.08 } })

-- ---- The window under the roof: three dials of six marks turn together unless their buttons lock them; each
-- shows a dot that must stand under its pointer, and the shutter over the window rolls up on the tenth cat.
local dialRow = topWindowAt:move(0, 0.16, 0)
for i, name in ipairs { "windowRotators_1", "windowRotators_2", "windowRotators_3" } do
  local x = (i - 2) * 0.05
  local faces = { symbol("paw", 0.01) }
  for k = 2, 6 do faces[k] = decal(circle(0.0015, 6)) end
  dial(name, { at = dialRow:move(x, 0, -0.006), radius = 0.018, speed = -1, faces = faces })
  node("windowBlocks_" .. i):place(dialRow:move(x - 0.018, -0.028, -0.012)):dress(block(0.012, 0.01, 0.008, 0.002):paint(tokyo.STEEL))
    :animate { move = { 0, 0.012, 0 }, time = 0.4, ease = ease.smooth, sound = "mech/lever" }
  node("buttonsWindow_" .. i):place(dialRow:move(x + 0.012, -0.034, -0.006)):dress(knob(0.007, symbol("square", 0.006)))
    :collide(0.002):animate { move = { 0, 0, 0.004 }, time = 0.3, ease = ease.smooth, sound = "mech/button" }
end
fix(plan.panel(0.16, 0.07):at(dialRow:move(0, -0.01, 0)), trimmings())
door("windowPuzzle", { at = topWindowAt:move(0, 0.11, -0.004), shape = tokyo.shutter(0.12, 0.11, {}):move(0, -0.11, 0),
                       scale = { 1, 0.1, 1 }, time = 1.5, sound = "mech/slide" })
node("topInside"):place(topWindowAt)
cat("alien_10", { at = topWindowAt:move(0, 0.002, 0.05) })
view("windowZoom", "camWindow", { at = topWindowAt:move(0, 0.1, 0), size = { 0.17, 0.22 }, area = { 0.22, 0.26, 0.08 } })

-- ---- The neon sign on the south-east corner: the keypad's code 1 2 0 7 in the display's own segments, each
-- digit blinking in its turn.
local signAt = plan.TOWER:move(plan.TOWER_W / 2 - 0.03, 0.62, -plan.TOWER_D / 2 - 0.04)
local LIT = { [0] = { 0, 1, 2, 3, 6, 7, 8, 9 }, [1] = { 3, 9 }, [2] = { 1, 2, 3, 4, 5, 6, 7, 8 }, [7] = { 1, 2, 3, 9 } }
node("neon"):place(signAt):dress(group {
  plate(0.05, 0.2, 0.008, 0.006):move(0, -0.1, 0.004):paint(0x2A2630),
  rod({ 0, 0.01, 0.01 }, { 0, 0.01, 0.04 }, 0.003, 6):paint(tokyo.STEEL),
}):animate { scale = { 1, 1, 1 }, time = 1 }
for place, digit in ipairs { 1, 2, 0, 7 } do
  local shape = {}
  for _, s in ipairs(LIT[digit]) do shape[#shape + 1] = plan.segment(s + 1):scale(1.6) end
  node("code_" .. place):place(signAt:move(0, -0.03 - 0.045 * (place - 1), -0.01))
    :dress(group(shape):paint(tokyo.neonPaint(tokyo.NEON[place])))
    :animate { scale = { 1.12, 1.12, 1 }, time = 1, ease = ease.thereAndBack }
end
view("hintNeonZoom", "camNeon", { at = signAt:move(0, -0.1, 0), size = { 0.1, 0.22 }, area = { 0.12, 0.26, 0.08 } })
