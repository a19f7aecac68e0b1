-- A lever lifts the pyramid off three dials. The signs over each door of the pylon, set there, free a key.
local egypt = require "kit.themes.egypt"
local temple = require "temple"
local STONE, PALE, CLAY, TURQUOISE, LAPIS, GOLD = egypt.STONE, egypt.PALE, egypt.CLAY, egypt.TURQUOISE, egypt.LAPIS, egypt.GOLD

local FACES = { { "bird", "wave", "lotus", "eye" }, { "wave", "eye", "bird", "lotus" }, { "lotus", "bird", "wave", "eye" } }
local KEYS = {
  { emblem = "sun", detents = { 3, 3, 2 }, cat = "alien_5", coat = "cream", view = { "cat11Zoom", "camCat11" } },
  { emblem = "moon", detents = { 0, 0, 0 }, cat = "alien_4", coat = "black", view = { "cat12Zoom", "camCat12" } },
}
local KEY = symbol("ankh", 0.066, 0.007):paint(gloss(ACCENT)) + sphere(0.006, 8):move(0, -0.001, -0.006):paint(GOLD)
local summit = at(0, temple.SUMMIT, 0.24)

-- A key turns counterclockwise. One arrow over the top of the lock says so, as the book's lock does: an arrow all
-- round, or one above and one below, was read as either way.
local TURN = turnArrow(0.052, 35, 145, 0.006)

do
  local face = board { at = temple.sanctuary.south:move(0, 0.42, 0), size = { 0.13, 0.19 }, paint = LAPIS }
  slider("leverMover", { at = face:move(0, -0.062, 0), travel = { 0, 0.09 }, shape = knob(0.02, symbol("arrow", 0.022)), radius = 0.02, loop = "loop/gears" })
  scenery { symbol("triangle", 0.04):paint(GOLD):at(face:move(0, 0.07, 0)), symbol("chevron", 0.018):row(3, 0, 0.03, 0):row(2, 0.084, 0, 0):paint(TURQUOISE):at(face:move(0, -0.02, 0)),
            egypt.inscription(4, 0.036):row(2, 0.24, 0, 0):at(temple.sanctuary.south:move(0, 0.42, 0)) }
  view("cat10Zoom", "camCat10", { at = face, size = { 0.19, 0.26 }, area = { 0.18, 0.22, 0.06 } })

  local WIDTH, HEIGHT = 0.3, 0.235
  door("realTopRiser", { at = summit, move = { 0, HEIGHT, 0 }, time = 2.4, sound = "mech/rise", shape = {
    tiers { { 0, WIDTH }, { HEIGHT - 0.05, WIDTH - 0.016 } }:paint(STONE), egypt.cornice(WIDTH - 0.016, WIDTH - 0.016):move(0, HEIGHT - 0.05, 0) } })
  node "bejkniMe_1":place(summit):dress(group {
    tiers({ { 0, 0.29 }, { 0.13, 0.11 } }, 0.004):paint(PALE), tiers({ { 0.13, 0.11 }, { 0.21, 0 } }, 0.004):paint(GOLD),
    tiers({ { 0.03, 0.253 }, { 0.045, 0.232 } }, 0.004):paint(TURQUOISE) }:move(0, HEIGHT, 0))
  node "bejkniMe_2":place(summit):dress(cylinder(0.008, HEIGHT + 0.01, 8, 0):move(0.134, -HEIGHT, 0.134):radial(4):paint(GOLD))
  local stars = plate(0.22, 0.12, 0.008):paint(LAPIS) + (symbol("star", 0.04):row(2, 0.14, 0, 0) + symbol("ankh", 0.085)):move(0, 0, -0.008):paint(GOLD)
  node "bejkniMe_3":place(summit):dress(stars:move(0, 0.092, 0.005 - WIDTH / 2):radial(4))
end

local front = summit:move(0, 0, -0.085)
local console = block(0.236, 0.228, 0.17, 0.003):paint(LAPIS):at(summit)

for i, wheel in ipairs(nodes "bigRots_List") do
  local x = (i - 2) * 0.077
  dial(wheel, { at = front:move(x, 0.168, 0), radius = 0.033, speed = 1, on = "rtStuff_2", faces = symbols(FACES[i], 0.021, LAPIS),
                shape = disc(0.033, 0.012, 24):paint(PALE) })
  button("buttonsRots_" .. i, { at = front:move(x, 0.104, 0), radius = 0.016, on = "rtStuff_2" })
end

for i, key in ipairs(KEYS) do
  local side = 2 * i - 3
  local drawer = front:move(side * 0.054, 0.042, 0)
  console = console:cut(hollow(rectangle(0.088, 0.058), 0.03, PALE):at(drawer))
  fix(border(rectangle(0.088, 0.058), 0.005, 0.004):paint(GOLD):at(drawer), "rtStuff_3")
  door("keyD" .. i, { at = drawer:move(0, 0, 0.012), move = { 0, -0.074, 0 }, time = 0.8, sound = "mech/doorMetal",
                      shape = plate(0.088, 0.058, 0.004):paint(TURQUOISE) + symbol(key.emblem, 0.042):move(0, 0, -0.004):paint(GOLD) })
  item("key" .. i .. "Pickup", "itemKey" .. i, { at = drawer:move(0, 0, 0.026):turn(0, 0, 90), shape = KEY })

  local porch = building { at = at(side * 0.267, 0, -0.235), size = { 0.19, 0.3, 0.13 } }
  local sill = porch.south:move(0, 0.032, 0)
  egypt.niche(porch, sill, 0.12, 0.16, 0.125)
  temple.towers[i]:carve(hollow(rectangle(0.13, 0.17), 0.128, PALE):at(sill:move(0, 0.08, 0)))
  local signs = each(key.detents, function(detent, n)
    return disc(0.023, 0.004):paint(PALE) + symbol(FACES[n][detent + 1], 0.031):move(0, 0, -0.004):paint(LAPIS)
  end)
  local tablet = porch.south:move(0, 0.26, 0)
  scenery { egypt.house(porch), (plate(0.172, 0.06, 0.004):paint(LAPIS) + lineUp(signs, 0.054):move(0, 0, -0.004)):at(tablet) }

  local leaf = sill:move(0, 0.08, 0.026)
  local lock = leaf:move(0, -0.02, -0.008)
  door("door" .. i, { at = leaf, move = { 0, 0.156, 0 }, time = 1.6,
                      shape = plate(0.12, 0.16, 0.005):paint(TURQUOISE) + symbol(key.emblem, 0.032):move(0, 0.062, -0.005):paint(GOLD) })
    :hold(group { disc(0.044, 0.003, 24):move(0, 0, 0.003):paint(GOLD), decal(circle(0.039, 24), 0.0006):paint(PALE), symbol("ankh", 0.06):paint(CLAY) }:at(lock))
  touch("placeKey" .. i, lock, { 0.1, 0.1, 0.01 })
  local poised = lock:move(0, 0, -0.04)
  node("empKey" .. i .. "Placed"):place(poised):animate { move = { 0, 0, 0.038 }, time = 0.5, ease = ease.smooth, sound = "mech/latch" }
  node("key" .. i .. "Placed"):place(poised):dress(KEY):collide { 0.09, 0.09, 0.02 }:animate { turn = { 0, 0, 360 }, time = 1.5, loop = "loop/turn" }
  fix(TURN:paint(PALE):move(0, 0, 0.003):at(lock), "door" .. i)

  cat(key.cat, { at = sill:move(0, 0.012, 0.075), coat = key.coat })
  scenery(cushion(0.08, LAPIS):at(sill:move(0, 0, 0.075)))
  view(key.view[1], key.view[2], { at = porch.south:move(0, 0.16, 0), size = { 0.2, 0.3 }, pitch = 8, yaw = side * 5, area = { 0.18, 0.3, 0.06 } })
end

fix(console + symbol("ankh", 0.12):paint(GOLD):at(summit:turn(0, 180, 0):move(0, 0.115, -0.085)), "rtStuff_1")
view("cat9Zoom", "camCat9", { at = front:move(0, 0.115, 0), size = { 0.28, 0.28 }, pitch = 5, areaAt = summit:move(0, 0.115, 0), area = { 0.3, 0.23, 0.3 } })
