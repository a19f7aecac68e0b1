-- Mend the cat on the great back door. In the library behind it, the star unlocks a book, whose sliders turn
-- the jackal round.
local egypt = require "kit.themes.egypt"
local figures = require "figures"
local temple = require "temple"
local STONE, PALE, CLAY = egypt.STONE, egypt.PALE, egypt.CLAY
local TURQUOISE, LAPIS, GOLD = egypt.TURQUOISE, egypt.LAPIS, egypt.GOLD

local WIDTH, HEIGHT, DEPTH = 0.38, 0.32, 0.14
local floor = temple.hall.north:move(0, 0.032, 0)
temple.hall:carve(hollow(rectangle(WIDTH, HEIGHT), DEPTH, 0xFFDFA0):at(floor:move(0, HEIGHT / 2, 0)))
scenery(group {
  block(0.8, 0.032, 0.05):move(0, -0.0325, -0.02):paint(PALE), stairs(0.36, 0.03, 0.06, 2):move(0, -0.032, -0.1):paint(PALE),
  block(0.8, 0.022, 0.034):move(0, HEIGHT + 0.004, -0.012):paint(PALE), egypt.wingedSun(0.3):move(0, HEIGHT + 0.04, -0.03),
  egypt.inscription(5, 0.04):row(2, 0.64, 0, 0):move(0, 0.165, 0),
  egypt.frieze(WIDTH, 0.02):move(0, HEIGHT - 0.02, DEPTH), paving(0.3, 0.13, STONE):move(0, -0.032, -0.175) }:at(floor))

do
  local RADIUS = 0.049
  local face = floor:move(0, 0, -0.016)
  local picture = figures.paintedCat(ACCENT_MARK, RECESS):move(0, 0.012, 0)
  local function within(radius, y) return cylinder(radius, 0.1, 24, 0):move(0, -0.05, 0):turn(90, 0, 0):move(0, y, 0) end
  local function half(side) return box(0.4, 0.8, 0.4, 0):move(side * 0.2, 0, 0) end
  local heights = { 0.262, 0.161, 0.06 }

  local sockets = each(heights, function(y) return decal(circle(RADIUS + 0.002, 24), 0.0004):move(0, y, 0):paint(GOLD) end)
  for i, side in ipairs { -1, 1 } do
    local leaf = block(0.2, HEIGHT + 0.004, 0.012, 0):move(side * 0.1, 0, 0.006):paint(LAPIS)
    local trim = border(rectangle(0.084, 0.27), 0.005, 0.002):move(side * 0.135, HEIGHT / 2, 0):paint(TURQUOISE)
    door("backDoor_" .. i, { at = face, move = { side * 0.19, 0, 0 }, time = 2.2, shape = {
      leaf, trim, group { sockets, picture }:clip(half(side)), symbol("lotus", 0.056):move(side * 0.135, 0.07, 0):paint(GOLD) } })

    local sconce = face:move(side * 0.135, 0.15, -0.02)
    fix((cone(0.004, 0.06, 8, 0.015):paint(GOLD) + box(0.008, 0.008, 0.02, 0):move(0, 0.03, 0.01):paint(GOLD)):at(sconce), "backDoor_" .. i)
    local flame = effect("flame", { on = "backDoor_" .. i, at = sconce:move(0, 0.066, 0), size = 0.028, playing = i == 2 })
    if i == 1 then
      temple.script.fire3 = flame
      touch("fireTurn2", sconce:move(0, 0.045, 0), { 0.08, 0.11, 0.04 })
    end
  end

  for i, y in ipairs(heights) do
    local axle = face:move(0, y, -0.002)
    local wheel = disc(RADIUS, 0.008, 24):paint(ACCENT) + picture:clip(within(RADIUS - 0.001, y)):move(0, -y, -0.008)
    node("empBackDoorHolders_" .. i):place(axle):animate { turn = { 0, 0, 360 }, time = 2, loop = "loop/turn" }:sound("Hotspot", "mech/detent")
    for n, side in ipairs { -1, 1 } do node("empBackDoorRotators_" .. 2 * i - 2 + n):place(axle):dress(wheel:clip(half(side))) end
    touch("backDoorRots_" .. i, axle, { 2 * RADIUS, 2 * RADIUS, 0.02 })
  end
  view("cat26Zoom", "camCat26", { at = floor:move(0, HEIGHT / 2, 0), size = { 0.38, 0.36 }, distance = 0.86, pitch = 6, area = { 0.4, 0.34, 0.13 } })
end

local PAGE = { width = 0.13, height = 0.16 }
local page = floor:move(0.01, 0.2, 0.085)
local cover = page:move(0, 0, -0.016)
local lock = cover:move(0, 0, -0.008)

-- Each slider goes to the number of its animals that are painted on the left page.
do
  local CODE, ANIMALS, ORDER = { 2, 1, 3, 0 }, { "bird", "fish", "snake", "cat" }, { 2, 4, 1, 3 }
  local TRAVEL, ROW = 0.084, 0.031
  local function paper() return plate(PAGE.width - 0.008, PAGE.height - 0.008, 0.002):paint(0xFFF4DA) end
  scenery { box(PAGE.width, PAGE.height, 0.016):move(0, 0, 0.01):paint(TURQUOISE):at(page), paper():at(page:move(0, 0, 0.002)),
            block(0.14, 0.012, 0.06):paint(GOLD):at(page:move(0, -0.092, 0.012)), egypt.column(0.11, 0.018):at(floor:move(0.01, 0, 0.1)),
            lineUp(symbols({ "pips1", "pips2", "pips3", "pips4" }, 0.018, LAPIS), TRAVEL / 3):at(page:move(0, 0.062, 0)) }
  for i, handle in ipairs(nodes "bookSliders_List") do
    slider(handle, { at = page:move(-TRAVEL / 2, 0.034 - (i - 1) * ROW, 0), travel = { TRAVEL, 0 }, stops = 4, radius = 0.0135,
                     shape = knob(0.0135, symbol(ANIMALS[i], 0.018)) })
  end

  local herds = each(ORDER, function(i) return symbol(ANIMALS[i], 0.024):row(CODE[i] + 1, 0.027, 0, 0):paint(LAPIS) end)
  local inside = (paper() + lineUp(herds, 0, 0.034):move(0, 0, -0.002)):turn(0, 180, 0)
  local spine = cover:move(-PAGE.width / 2, 0, 0)
  door("openBook", { at = spine, turn = { 0, 172, 0 }, sound = "mech/creak", shape = cylinder(0.007, PAGE.height, 8):move(0, -PAGE.height / 2, 0):paint(GOLD) })
    :hold(group { plate(PAGE.width, PAGE.height, 0.008):paint(TURQUOISE), inside,
                  symbol("diamond", 0.02):row(2, 0.1, 0, 0):row(2, 0, 0.13, 0):move(0, 0, -0.008):paint(GOLD),
                  turnArrow(0.058, 40, 133, 0.004):move(0, 0, -0.008):paint(PALE) }:at(cover))
  view("cat22Zoom", "camCat22", { at = cover, size = { 0.19, 0.22 }, pitch = 4, areaAt = cover:move(0, 0, -0.02), area = { 0.14, 0.17, 0.07 } })
  view("cat23Zoom", "camCat23", { at = spine, size = { 0.275, 0.2 }, pitch = 4, areaAt = spine:move(0, 0.005, -0.02), area = { 0.26, 0.16, 0.07 } })
end

-- The star's button drives its points out into the notches of the lock.
do
  local point = extrude({ { -0.007, 0.012 }, { 0.007, 0.012 }, { 0, 0.031 } }, 0.005):paint(GOLD)
  local hub, cap = disc(0.018, 0.007):paint(GOLD), knob(0.012)
  local socket = extrude(starOutline(0.042, 0.021, 8), 0.02):move(0, 0, -0.003):paint(RECESS)
  node "rotateBook":place(lock):dress(disc(0.049, 0.009, 24):paint(ACCENT):cut(socket)):collide(0.002)
    :animate { turn = { 0, 0, 360 }, time = 1.5, loop = "loop/turn", sound = "mech/latch" }
  touch("placeStarHere", lock:move(0, 0, -0.012), { 0.08, 0.08, 0.006 })

  local poised = lock:move(0, 0, -0.044)
  node "keyPlacedBook":place(poised):dress(hub):animate { move = { 0, 0, 0.04 }, time = 0.5, ease = ease.smooth, sound = "mech/latch" }
  for i, tooth in ipairs(nodes "keyOuters_List") do
    tooth:place(poised:turn(0, 0, 45 * i)):dress(point + extrude(rectangle(0.008, 0.012), 0.004):move(0, 0.008, 0):paint(GOLD))
      :animate { move = { 0, 0.011, 0 }, time = 0.5, ease = ease.overshoot, sound = i == 1 and "mech/chime" or nil }
  end
  node "buttonBook":place(poised:move(0, 0, -0.007)):dress(cap):collide(0.004):animate { move = { 0, 0, 0.007 }, time = 0.25, sound = "mech/button" }

  -- It crowns the stone cat by the pylon.
  local pedestal = at(0.645, 0, -0.1, -90)
  local crown = pedestal:move(0, 0.3, -0.012)
  scenery(group { block(0.15, 0.03, 0.15):paint(CLAY), block(0.125, 0.06, 0.125):paint(STONE), figures.statue(0.21, gloss(TURQUOISE), 0.1, 0.2):move(0, 0.06, 0),
                  cylinder(0.004, 0.04, 6):move(0, 0.24, -0.009):paint(GOLD) }:at(pedestal))
  local star = item("starPickup", "itemStarKey", { at = crown, shape = group { hub, point:rosette(8), cap:move(0, 0, -0.007) } })
  effect("twinkle", { on = star, size = 0.07, playing = true })
  view("cat25Zoom", "camCat25", { at = crown:move(0, -0.06, 0), size = { 0.2, 0.26 }, area = { 0.16, 0.26, 0.14 } })
end

-- This view's area also shields the book's lock from touches through the door.
local bed = floor:move(-0.125, 0, 0.07)
local scrolls = each(grid(7, 3, 0.036), function(cell, i)
  local roll = extrude(circle(0.0135, 9), 0.012):paint(i % 3 == 0 and ROPE or 0xFFF4DA) + decal(circle(0.0045, 6), 0.013):paint(CLAY)
  return i % 5 ~= 0 and roll:move(cell) or nil
end)
local rack = group { decal(rectangle(0.26, 0.108)):paint(DARK_WOOD), box(0.264, 0.005, 0.018, 0):row(4, 0, 0.036, 0):move(0, 0.003, -0.009):paint(WOOD), scrolls }
scenery { cushion(0.09, LAPIS):at(bed), rack:at(floor:move(-0.058, 0.054, DEPTH)), figures.papyrus(0.12):at(floor:move(-0.125, 0.125, DEPTH)) }
cat("alien_9", { at = bed:move(0, 0.012, 0), coat = "ginger" })
spot("cat21Zoom", "camCat21", { at = bed, pitch = 6, yaw = -8, areaAt = bed:move(0, 0.06, 0), area = { 0.125, 0.12, 0.125 } })
node "cat21Zoom":collide({ 0.1, 0.1, 0.04 }, node "cat21Zoom":frame():inverse():point(lock:point(0, 0, -0.012)))

local pivot = floor:move(0.135, 0, DEPTH - 0.003)
scenery(decal(rectangle(0.1, 0.2)):move(0, 0.1, 0):paint(RECESS):at(floor:move(0.135, 0, DEPTH)))
door("turnDog", { at = pivot, turn = { 0, 180, 0 }, time = 2.2, shape = {
  cylinder(0.053, 0.012, 20):paint(GOLD), block(0.1, 0.2, 0.008):paint(TURQUOISE), symbol("moon", 0.04):move(0, 0.165, -0.004):paint(GOLD),
  symbol("sun", 0.05):move(0, 0.15, -0.004):turn(0, 180, 0):paint(GOLD), figures.statue(0.115, gloss(0x352C40), 0.24, 0.3):move(0, 0.012, -0.03) } })
cat("alien_10", { at = pivot:turn(0, 180, 0):move(0, 0.012, -0.033), coat = "white" })
spot("cat24Zoom", "camCat24", { at = pivot:move(0, 0.03, -0.03), pitch = 6, yaw = 4, areaAt = pivot:move(0, 0.1, -0.06), area = { 0.11, 0.2, 0.12 } })
