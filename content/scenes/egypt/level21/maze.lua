-- The sanctuary's east wall. A scarab slides until something stops it; on its mark it raises a kiosk.
local egypt = require "kit.themes.egypt"
local temple = require "temple"
local PALE, TURQUOISE, LAPIS, GOLD = egypt.PALE, egypt.TURQUOISE, egypt.LAPIS, egypt.GOLD

local CELL, START, GOAL = 0.046, 12, 10
local WALLS = { { 2, 3 }, { 4, 5 }, { 6, 10 }, { 13, 14 } }
local wall = temple.sanctuary.east
local centre = wall:move(0, 0.29, 0)

local face = board { at = centre, size = { 4 * CELL + 0.002, 4 * CELL + 0.002 }, paint = LAPIS, depth = 0.006, corner = 0.003 }
local cells = grid(4, 4, CELL)
markers("empKlasik_List", face, cells)
scenery(group {
  each(cells, function(cell) return decal(rectangle(CELL - 0.004, CELL - 0.004), 0.0007):move(cell):paint(lighter(LAPIS, 0.12)) end),
  each(WALLS, function(pair)
    local bar = plate(0.008, CELL + 0.004, 0.012):turn(0, 0, pair[2] - pair[1] == 1 and 0 or 90)
    return bar:move((cells[pair[1] + 1] + cells[pair[2] + 1]) / 2):paint(GOLD)
  end),
  goalMark(0.014):move(cells[GOAL + 1]),
  symbol("star", 0.04):row(2, 0.25, 0, 0):row(2, 0, 0.25, 0):move(0, 0, 0.006):paint(PALE),
  egypt.wingedSun(0.28):move(0, 0.2, 0.006),
}:at(face))

local legs = times(3, function(i) return rod({ 0, 0, -0.004 }, polar(0.019, 45 * i - 90) + vec(0, 0, -0.003), 0.0013, 4) end)
node "klasikSlider":place(face:move(cells[START + 1])):dress {
  sphere(0.0125, 10):scale(1, 1.15, 0.8):move(0, -0.003, -0.006):paint(gloss(0x3FD8C4)), box(0.0012, 0.024, 0.02, 0):move(0, -0.004, -0.006):paint(GOLD),
  sphere(0.007, 8):move(0, 0.012, -0.006):paint(GOLD), group(legs):mirrored():paint(GOLD) }

for i, key in ipairs(nodes "klasikButtons_List") do
  local way = 90 * (i - 1)
  button(key, { at = centre:move(polar(0.134, 90 + way)), radius = 0.02, sign = symbol("arrow", 0.024):turn(0, 0, way), time = 0.9 })
    :sound("Play", "mech/slide")
end
view("cat17Zoom", "camCat17", { at = centre:move(0, -0.03, 0), size = { 0.36, 0.4 }, pitch = 8, areaAt = centre, area = { 0.33, 0.32, 0.08 } })

local RISE = 0.135
local hatch = wall:move(0.13, 0, -0.115)
local kiosk = door("cat8Riser", { at = hatch:move(0, 0.002 - RISE, 0), move = { 0, RISE, 0 }, time = 1.8, sound = "mech/rise", shape = {
  block(0.112, 0.01, 0.1):paint(LAPIS), cylinder(0.006, 0.122, 8, 0):move(0, 0.008, 0):row(2, 0.096, 0, 0):row(2, 0, 0, 0.084):paint(PALE),
  block(0.118, 0.014, 0.106):move(0, 0.128, 0):paint(TURQUOISE) } })
cat("alien_7", { at = kiosk:frame():move(0, 0.01, 0), coat = "brown" })
node "pravaBaklja":place(hatch:move(0, 0.008, 0)):dress(egypt.brazier(0.04))
effect("flame", { on = "pravaBaklja", at = hatch:move(0, 0.054, 0), size = 0.03, playing = true })
scenery(border(rectangle(0.12, 0.108), 0.01, 0.005):turn(90, 0, 0):paint(GOLD):at(hatch))
spot("cat18Zoom", "camCat18", { at = hatch:move(0, 0.025, 0), size = { 0.19, 0.24 }, pitch = 10 })

local ledge = wall:move(-0.135, 0.031, -0.022)
scenery(block(0.1, 0.031, 0.04):paint(TURQUOISE):at(wall:move(-0.135, 0, -0.02)))
postcard("post_egypt11", { at = ledge:move(0, 0, -0.004):turn(20, 0, 0) })
spot(nil, "camCat29", { at = ledge:move(0, -0.02, 0) })
temple.wallArea("cat29Zoom", wall:move(-0.075, 0.06, -0.01), 0.28, 0.13)
