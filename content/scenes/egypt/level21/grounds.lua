-- What is found round the temple: two cats, two postcards, fires to light, a door to knock at, plants and pots.
local egypt = require "kit.themes.egypt"
local figures = require "figures"
local temple = require "temple"
local STONE, PALE, CLAY, TURQUOISE, LAPIS, GOLD = egypt.STONE, egypt.PALE, egypt.CLAY, egypt.TURQUOISE, egypt.LAPIS, egypt.GOLD
local script, hall, sanctuary = temple.script, temple.hall, temple.sanctuary

-- One cat drifts in a reed boat on the sacred pool.
do
  local pool = at(-0.645, 0, -0.085, 90)
  local flat = rectangle(0.21, 0.13, 0.02)
  local hull = tube(smoothed { { -0.075, 0.05, 0 }, { -0.06, 0.018, 0 }, { 0, 0.006, 0 }, { 0.06, 0.018, 0 }, { 0.075, 0.05, 0 } },
                    function(t) return 0.003 + 0.012 * sin(180 * t) ^ 2 end, 8):scale(1, 1, 2):paint(ROPE)
  local lily = cylinder(0.014, 0.002, 8, 0):paint(LEAF) + cone(0.003, 0.01, 6, 0.008):paint(0xFFC4D6)
  scenery(group { border(flat, 0.014, 0.022):turn(90, 0, 0):paint(PALE), slab(flat, 0.012):paint(finish(0x35B9C9, WATER)), hull:move(0, 0.008, 0.006),
                  lily:move(-0.07, 0.012, -0.042), lily:move(0.05, 0.012, -0.046), lily:move(0.082, 0.012, -0.03) }:at(pool))
  cat("alien_1", { at = pool:move(0, 0.027, 0.004), coat = "grey", view = { "cat1Zoom", "camCat1", size = { 0.22, 0.2 }, pitch = 20 } })
end

-- Another keeps the beacon of the right tower from being lit.
for _, tower in ipairs(temple.towers) do
  local roof = tower.at:move(0, temple.PYLON, 0)
  local bowl = lathe({ { 0.04, 0 }, { 0.02, 0.012 }, { 0.018, 0.022 }, { 0.052, 0.042 }, { 0.058, 0.056 }, { 0.05, 0.056 }, { 0.046, 0.046 } }, 14)
  scenery((bowl:paint(GOLD) + cylinder(0.047, 0.004, 14, 0):move(0, 0.046, 0):paint(RECESS)):at(roof))
  local flame = effect("flame", { at = roof:move(0, 0.062, 0), size = 0.07, playing = tower.side < 0 })
  if tower.side > 0 then
    script.fireAfterCat = flame
    cat("alien_2", { at = roof:move(0, 0.05, 0):turn(0, 12, 0), coat = "black", view = { "cat2Zoom", "camCat2" } })
  end
end

local function brazier(touchArea, foot, height)
  scenery(egypt.brazier(height):at(foot))
  touch(touchArea, foot:move(0, height - 0.02, 0), { 0.11, 0.12, 0.11 })
  return effect("flame", { at = foot:move(0, height + 0.008, 0), size = 0.04 })
end
script.fire1 = brazier("fireTurn1", at(-0.135, 0, -0.5), 0.1)
script.fire2 = brazier("fireTurn3", at(0.135, 0, -0.5), 0.1)
script.fire4 = brazier("fireTurn4", at(-0.27, 0, 0.64), 0.09)
script.fire5 = brazier("fireTurn5", at(0.27, 0, 0.64), 0.09)

scenery(figures.sphinx():at(at(0.165, 0, -0.655, 20)):mirrored())

-- Knock in the east colonnade, and someone looks out.
do
  local sill = hall.east:move(0, 0.031, 0)
  local eyes = decal(ellipse(0.014, 0.018, 8), 0.002):paint(unlit(0xFFD84A)) + decal(ellipse(0.004, 0.014, 6), 0.0028):paint(RECESS)
  node "blackiDoori":place(sill):dress { decal(rectangle(0.09, 0.15)):move(0, 0.075, 0):paint(unlit(0x1E1624)), eyes:row(2, 0.026, 0, 0):move(0, 0.085, 0) }
  scenery { egypt.portal(0.09, 0.15):at(sill), figures.papyrus(0.11):row(2, 0.29, 0, 0):at(hall.east:move(0, 0.032, 0)) }
  local leaf = (block(0.044, 0.15, 0.006, 0):paint(TURQUOISE) + decal(rectangle(0.044, 0.008), 0.004):row(3, 0, 0.052, 0):move(0, 0.075, 0):paint(GOLD)):move(0.022, 0, 0)
  for i, side in ipairs { 1, -1 } do
    node("dik" .. i):place(sill:move(-side * 0.045, 0, -0.008)):dress(leaf:scale(side, 1, 1))
      :animate { turn = { 0, side * 100, 0 }, time = 2, ease = ease.thereAndBack, sound = i == 1 and "mech/creak" or nil }
  end
  touch("dooroClick", sill:move(0, 0.08, -0.03), { 0.13, 0.16, 0.06 })
end

-- One postcard lies among the offerings of the west colonnade, and one behind a panel of the sanctuary.
do
  local altar = hall.west:move(0, 0.025, -0.055)
  scenery { group { block(0.1, 0.04, 0.05):paint(CLAY), block(0.125, 0.01, 0.066):move(0, 0.04, 0):paint(TURQUOISE),
                    sphere(0.009, 8):row(2, 0.1, 0, 0):move(0, 0.058, -0.018):paint(0xF5A63A) }:at(altar),
            egypt.wingedSun(0.15):at(hall.west:move(0, 0.18, 0)), figures.papyrus(0.11):row(2, 0.29, 0, 0):at(hall.west:move(0, 0.032, 0)) }
  postcard("post_egypt12", { at = altar:move(0, 0.05, 0):turn(16, 0, 0), view = { "cat28Zoom", "camCat28", at = altar:move(0, 0.03, 0), pitch = 8, area = { 0.14, 0.16, 0.2 } } })

  local wall = sanctuary.north
  local centre = wall:move(-0.062, 0.17, 0)
  sanctuary:carve(hollow(rectangle(0.104, 0.09), 0.04, LAPIS):at(centre))
  scenery { box(0.27, 0.012, 0.03, 0.003):row(2, 0, 0.112, 0):paint(PALE):at(wall:move(0, 0.17, 0)), symbol("chevron", 0.03):turn(0, 0, -90):row(2, 0.03, 0, 0):paint(CLAY):at(wall:move(0.062, 0.17, 0)),
            egypt.window(0.05, 0.11):row(3, 0.125, 0, 0):at(wall:move(0, 0.42, 0)), egypt.frieze(0.42, 0.022):at(wall:move(0, 0.295, 0)),
            masonry(0.4, 0.06, 7, STONE):at(wall:move(0, 0.07, 0)) }
  postcard("post_egypt10", { at = centre:move(0, -0.044, 0.014):turn(12, 0, 0) })
  node "doorBack":place(centre:move(0, 0, -0.001)):dress { plate(0.118, 0.1, 0.01):paint(ACCENT), symbol("bird", 0.055):move(0, 0, -0.01):paint(ACCENT_MARK) }
    :collide():animate { move = { 0.122, 0, 0 }, time = 0.6, loop = "loop/slideStone" }
  view("cat30Zoom", "camCat30", { at = wall:move(0, 0.17, 0), size = { 0.3, 0.2 }, area = { 0.28, 0.14, 0.06 } })
end

for name, palm in pairs { treeGo = { at(-0.655, 0, -0.285, 170), 0.6 }, treeGo2 = { at(0.655, 0, -0.27, 10), 0.68 } } do
  local trunk, crown, top = egypt.palm(palm[2], 0.08)
  scenery(trunk:at(palm[1]))
  node(name):place(palm[1]:move(top)):dress(crown):animate { turn = { 3, 5, 4 }, time = 3.5, ease = ease.swing }
end
scenery {
  plant(0.11):move(-0.47, 0, 0.55), plant(0.1):move(0.48, 0, 0.54), plant(0.08):move(0.33, 0, -0.64),
  egypt.drift(0.2, 0.035, 0.26):move(0.6, 0, 0.2), egypt.drift(0.2, 0.03, 0.2):move(-0.55, 0, -0.33),
  rug(0.15, 0.11, LAPIS, PALE):at(at(-0.49, temple.COLONNADE, 0.17, 90)), cushion(0.05, TURQUOISE):at(at(-0.49, temple.COLONNADE + 0.003, 0.14, 20)),
}
for i, place in ipairs { at(-0.33, 0, -0.64), at(0.69, 0, 0.1) } do
  node("Grass_0" .. i):place(place):dress { tuft(0.05), tuft(0.035):move(0.02, 0, 0.035), tuft(0.04):move(-0.01, 0, -0.04) }:collide(0.01)
end
node "Sand_01":place(at(0, -0.02, 0)):collideConvex(cylinder(BASE_RADIUS - 0.02, 0.02, 16, 0))

local function jar(x, y, z, options) return merged({ at = at(x, y, z) }, options) end
local TALL, BLUE, LOW = { kind = "amphora", height = 0.09 }, { paint = TURQUOISE, band = PALE }, { kind = "bowl", height = 0.04, paint = CLAY }
pots {
  jar(-0.38, 0, 0.59, TALL), jar(0.39, 0, 0.59, BLUE), jar(0.63, 0, 0.37, TALL), jar(0.68, 0, 0.27, LOW), jar(-0.63, 0, 0.37), jar(-0.66, 0, 0.22, LOW),
  jar(-0.5, temple.COLONNADE, 0.39, BLUE), jar(0.51, temple.COLONNADE, 0.09, TALL), jar(0.5, temple.COLONNADE, 0.24),
  jar(-0.44, temple.PYLON, -0.12, BLUE), jar(0.46, temple.PYLON, -0.09, LOW),
}
