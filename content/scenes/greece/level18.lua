-- The Town of Blue Domes: stairs climb between two bell towers to a church, and there are games on the roofs.
local greece = require "kit.themes.greece"
local WHITE, BLUE, AZURE, STONE, ROCK, GOLD = greece.WHITE, greece.BLUE, greece.AZURE, greece.STONE, greece.ROCK, greece.GOLD

local script = level { id = 18, theme = greece, yaw = 22, base = greece.landBase() }

local town = require "town"
for _, quarter in ipairs { "pottery", "towers", "church", "boards", "store" } do require(quarter) end

local LOW, HIGH, hill = town.LOW, town.HIGH, town.hill
local pottery, gatehouse, taverna, terrace, store = town.pottery, town.gatehouse, town.taverna, town.terrace, town.store
local chapel, rook, church, leftTower, rightTower = town.chapel, town.rook, town.church, town.leftTower, town.rightTower

local function roofOf(house) return house.at:move(0, house.size[2], 0) end
local function cornice(house, paint)
  return block(house.size[1] + 0.024, 0.014, house.size[3] + 0.024, 0):paint(paint or WHITE):at(roofOf(house):move(0, -0.012, 0))
end

-- The houses, now that their rooms are carved. The core of each stops touches on what lies behind it.
for _, house in ipairs { pottery, gatehouse, taverna, terrace, store, chapel, rook, hill, leftTower, rightTower, church } do
  scenery(greece.house(house))
end
for i, core in ipairs {
  { at(0, 0.33, 0.08), { 0.38, 0.66, 0.46 } }, { at(0, 0.86, 0.15), { 0.24, 0.34, 0.24 } }, { at(-0.2, 0.16, -0.24), { 0.18, 0.32, 0.24 } },
  { at(0.26, 0.16, -0.24), { 0.3, 0.32, 0.26 } }, { at(-0.4, 0.12, 0.11), { 0.24, 0.24, 0.32 } }, { at(0.4, 0.14, 0.1), { 0.24, 0.28, 0.32 } },
  { at(0, 0.2, 0.46), { 0.3, 0.4, 0.18 } }, { rook.at:move(0, 0.3, 0.04), { 0.18, 0.6, 0.1 } },
  { at(-0.255, 0.55, -0.2), { 0.22, 0.4, 0.07 } }, { at(0.255, 0.55, -0.2), { 0.22, 0.4, 0.07 } },
} do touch("GreeceStone_" .. i, core[1], core[2]) end

-- The hill, the great stairs and the square on top.
scenery {
  town.steps(0.2, LOW, 0.29, 13):move(0, 0, -0.735), block(0.2, 0.01, 0.04, 0):move(0, LOW - 0.01, -0.425):paint(STONE),
  town.steps(0.28, HIGH - LOW, 0.25, 13):move(0, LOW, -0.41),
  block(0.62, 0.012, 0.5, 0):move(0, HIGH - 0.01, 0.085):paint(STONE),
  tube({ { 0.092, 0.06, -0.725 }, { 0.092, LOW + 0.04, -0.46 } }, 0.0045, 5):mirrored():paint(BLUE),
  times(4, function(i) return cylinder(0.003, 0.05, 4, 0):move(lerp(vec(0.092, 0.01, -0.725), vec(0.092, LOW - 0.01, -0.46), (i - 1) / 3)):mirrored():paint(BLUE) end),
  railing(0.44, 0.04, BLUE):turn(0, 90, 0):move(0.3, HIGH, 0.1):mirrored(), railing(0.16, 0.04, BLUE):move(0.21, HIGH, 0.325):mirrored(),
}
for _, crag in ipairs { { -0.25, 0.385, 0.075, 0.5 }, { 0.255, 0.39, 0.075, 0.46 }, { 0.25, 0.55, 0.06, 0.17 }, { -0.23, 0.54, 0.055, 0.2 },
                        { 0.585, 0.32, 0.04, 0.12 }, { -0.58, 0.32, 0.04, 0.11 }, { -0.48, -0.09, 0.045, 0.14 }, { 0.47, -0.1, 0.045, 0.19 } } do
  scenery(greece.cliff(circle(crag[3], 5), crag[4], { flare = crag[3] * 0.55, top = greece.OLIVE }):move(crag[1], 0.02, crag[2]))
end
scenery {
  greece.cypress(0.36):move(-0.25, 0.52, 0.39), greece.cypress(0.3):move(0.25, 0.48, 0.39), greece.cypress(0.24):move(0.25, 0.19, 0.56),
  bush(0.04):move(0.47, 0.21, -0.1), bush(0.04):move(-0.23, 0.22, 0.54), plant(0.07):move(-0.48, 0.16, -0.09), plant(0.06):move(0.585, 0.14, 0.32),
  paving(0.5, 0.13, STONE):move(0, 0, -0.62), paving(0.13, 0.4, STONE):move(-0.675, 0, 0.02), paving(0.13, 0.4, STONE):move(0.675, 0, 0.06),
  each({ taverna, terrace }, function(house) return decal(rectangle(0.3, 0.31)):paint(0xDDB48E):at(roofOf(house):turn(90, 0, 0)) end),
  paving(0.2, 0.07, STONE):move(0, 0, 0.71), paving(0.19, 0.19, STONE):move(-0.55, 0, -0.28),
}

-- The church's corners and gables, and the rook's battlements.
scenery {
  cornice(church), cornice(chapel, BLUE), cornice(leftTower, BLUE), cornice(rightTower, BLUE), cornice(rook, lighter(STONE)),
  (block(0.04, 0.03, 0.04, 0):paint(WHITE) + dome(0.02, 10):move(0, 0.03, 0):paint(gloss(BLUE))):move(0.172, 0, 0.172):radial(4):at(roofOf(church)),
  block(0.036, 0.034, 0.018, 0):row(3, 0.085, 0, 0):move(0, 0, -0.096):radial(4):paint(lighter(STONE)):at(roofOf(rook)),
  each({ rook.west, rook.north, rook.east }, function(wall)
    return (masonry(0.18, 0.5, 14, STONE):move(0, 0.3, 0) + decal(archway(0.016, 0.055, 4), 0.004):move(0, 0.48, 0):paint(0x24406E)):at(wall)
  end),
  masonry(0.18, 0.2, 9, STONE):at(rook.south:move(0, 0.13, 0)), masonry(0.18, 0.08, 4, STONE):at(rook.south:move(0, 0.555, 0)),
}

local function archedWindow(width, height)
  return decal(archway(width + 0.014, height + 0.007, 6)):paint(BLUE) + decal(archway(width, height, 6), 0.002):paint(gloss(0x24406E))
    + town.sill(width + 0.022, 0.016)
end
local FLOWERS = { flowers = greece.PINK }
scenery {
  archedWindow(0.036, 0.12):row(3, 0.1, 0, 0):at(church.north:move(0, 0.15, 0)), archedWindow(0.034, 0.11):row(2, 0.25, 0, 0):at(church.west:move(0, 0.13, 0)),
  archedWindow(0.03, 0.1):row(2, 0.27, 0, 0):at(church.east:move(0, 0.13, 0)), greece.meander(0.34, 0.028):at(church.east:move(0, 0.31, 0)),
  greece.meander(0.34, 0.028):at(church.north:move(0, 0.31, 0)),
  archedWindow(0.04, 0.11):at(leftTower.west:move(0, 0.25, 0)), archedWindow(0.04, 0.11):at(rightTower.east:move(0, 0.25, 0)),
  archedWindow(0.04, 0.07):at(leftTower.west:move(0, 0.08, 0)), archedWindow(0.04, 0.07):at(rightTower.east:move(0, 0.08, 0)),
  archedWindow(0.04, 0.09):row(3, 0.13, 0, 0):at(hill.north:move(0, 0.545, 0)), archedWindow(0.036, 0.09):at(hill.west:move(-0.11, 0.39, 0)),
  greece.door(0.085, 0.16):at(chapel.north), archedWindow(0.03, 0.08):row(2, 0.22, 0, 0):at(chapel.north:move(0, 0.28, 0)),
  greece.wallLantern(0.036):row(2, 0.17, 0, 0):at(chapel.north:move(0, 0.17, 0)),
  archedWindow(0.034, 0.09):at(chapel.west:move(-0.07, 0.28, 0)), archedWindow(0.034, 0.09):at(chapel.east:move(0.07, 0.28, 0)),
  greece.door(0.075, 0.15):at(taverna.west:move(0.1, 0, 0)), awning(0.12, 0.06, { BLUE, WHITE }):at(taverna.west:move(0.1, 0.21, 0)),
  greece.window(0.04, 0.055, { bare = true }):at(taverna.south:move(-0.1, 0.17, 0)),
  greece.door(0.075, 0.15):at(terrace.east:move(-0.095, 0, 0)), greece.window(0.04, 0.05):at(terrace.east:move(-0.095, 0.23, 0)),
  greece.window(0.04, 0.055, { bare = true }):at(terrace.south:move(0.1, 0.2, 0)),
  greece.window(0.045, 0.065, FLOWERS):row(2, 0.17, 0, 0):at(hill.west:move(-0.03, 0.595, 0)),
  greece.window(0.04, 0.06, FLOWERS):at(hill.east:move(0.115, 0.595, 0)),
  greece.window(0.05, 0.07, FLOWERS):at(gatehouse.east:move(-0.08, 0.24, 0)),
  greece.window(0.04, 0.055, { bare = true }):at(store.west:move(0.02, 0.2, 0)), greece.window(0.04, 0.055, { bare = true }):at(store.east:move(-0.02, 0.2, 0)),
  greece.bougainvillea({ gatehouse.south:point(0.145, 0.03, -0.008), gatehouse.south:point(0.135, 0.29, -0.008), gatehouse.south:point(0.06, 0.335, -0.01) }),
  greece.bougainvillea({ hill.east:point(-0.19, 0.4, -0.008), hill.east:point(-0.17, 0.62, -0.008), hill.east:point(0.02, 0.665, -0.016) }),
  greece.bougainvillea({ taverna.west:point(-0.165, 0.06, -0.008), taverna.west:point(-0.16, 0.25, -0.008), taverna.west:point(-0.06, 0.265, -0.01) }),
  greece.bougainvillea({ chapel.north:point(0.15, 0.03, -0.008), chapel.north:point(0.14, 0.22, -0.008), chapel.north:point(0.08, 0.24, -0.008) }),
  greece.bougainvillea({ leftTower.west:point(-0.1, 0.05, -0.008), leftTower.west:point(-0.08, 0.3, -0.008), leftTower.west:point(-0.05, 0.4, -0.012) }),
  times(3, function(i) return greece.flowerPot(0.04, i == 2 and 0xFFD84A or nil):move(0.118 * (i % 2 * 2 - 1), LOW + (HIGH - LOW) * 3 * i / 13, -0.418 + 0.25 * 3 * i / 13) end),
}

-- The left tower has a bell to ring under its dome, and the right one a weather fish to spin over its own.
for _, tower in ipairs { leftTower, rightTower } do
  local side, height = 0.15, 0.15
  local openings = prism(archway(0.085, 0.137, 6), 0.3):move(0, -0.01, 0)
  local belfry = block(side, height, side, 0):paint(WHITE):cut(openings):cut(openings:turn(0, 90, 0):move(0, 0.002, 0))
  scenery(group { belfry, block(side + 0.02, 0.012, side + 0.02):move(0, height, 0):paint(WHITE), greece.dome(0.07, 0.03):move(0, height + 0.012, 0) }:at(roofOf(tower)))
end
do
  local hook, peak = roofOf(leftTower):move(0, 0.124, 0), roofOf(rightTower):move(0, 0.305, 0)
  node "inter3":place(hook):dress(greece.bell(0.075)):animate { turn = { 0, 0, 28 }, time = 2.2, ease = ease.wobble, samples = 48, sound = "mech/bell" }
  touch("inter2Click", hook:move(0, -0.05, 0), { 0.16, 0.14, 0.16 })
  scenery { greece.bell(0.075):at(roofOf(rightTower):move(0, 0.124, 0)), cylinder(0.0025, 0.05, 5, 0):paint(GOLD):at(peak:move(0, -0.04, 0)) }
  node "inter4":place(peak):dress(symbol("fish", 0.075, 0.005):move(0, 0.012, 0.0025):paint(GOLD))
    :animate { turn = { 0, 1080, 0 }, time = 2.4, ease = ease.settle, sound = "mech/creak" }
  touch("inter3Click", peak, { 0.12, 0.12, 0.12 })
end

-- The loft over the storehouse has shutters to rattle, and loses the ball on its dome to a tap.
do
  local loft = building { at = roofOf(store):move(0, 0, 0.01), size = { 0.17, 0.17, 0.15 }, roof = "none" }
  local window, peak = loft.south:move(0, 0.095, 0), roofOf(loft):move(0, 0.1, 0)
  scenery { greece.house(loft), cornice(loft), greece.window(0.056, 0.07, { bare = true }):at(window),
            (cylinder(0.07, 0.03, 16):paint(WHITE) + dome(0.066, 16):move(0, 0.03, 0):paint(gloss(BLUE))):at(roofOf(loft)) }
  greece.swingingShutters({ "inter1", "inter2" }, window:move(0, 0, -0.005), 0.066, 0.078)
  touch("inter1Click", window, { 0.12, 0.12, 0.04 })

  local landing = vec(0.17, 0.012 - peak.position.y, -0.09)
  node "dropThing":place(peak:move(0, 0.006, 0)):dress(sphere(0.018):paint(GOLD)):animate { sound = "mech/fall", pose = function(t)
    return at(landing.x * t ^ 0.5, landing.y * ease.bounce(t), landing.z * t ^ 0.5)
  end }
  touch("killThing", peak, { 0.12, 0.12, 0.12 })
  script.dropKupola = effect("dust", { at = peak:move(landing), size = 0.1, fields = { startDelay = 0.7 } })
end

-- A fountain with a fish that leaps, a flower pot on a parapet, and a flag to hoist.
do
  local pool = at(0.575, 0, -0.27, -70)
  scenery(group { lathe({ { 0.098, 0 }, { 0.098, 0.04 }, { 0.082, 0.04 }, { 0.082, 0.01 } }, 8):paint(WHITE), cylinder(0.1, 0.012, 8, 0):paint(AZURE),
                  lathe({ { 0.012, 0 }, { 0.008, 0.075 }, { 0.03, 0.09 }, { 0, 0.085 } }, 8):paint(greece.MARBLE) }:at(pool))
  effect("spray", { at = pool:move(0, 0.088, 0), size = 0.035, playing = true })
  node "Water_01":place(pool):dress(cylinder(0.084, 0.032, 8, 0):paint(finish(greece.SEA, WATER))):collideConvex()
  node "inter5":place(pool:move(0, 0.012, -0.045)):dress(symbol("fish", 0.036, 0.008):paint(0xF5953A)):animate { time = 1.1, sound = "mech/splash", pose = function(t)
    return at(0, 0.56 * t * (1 - t), 0):turn(0, 0, 360 * t)
  end }
  touch("inter4Click", pool:move(0, 0.1, 0), { 0.12, 0.12, 0.12 })

  local ledge = at(0.408, LOW + 0.018, -0.488)
  node "potDrop":place(ledge):dress(greece.flowerPot(0.06, 0xFFD84A)):animate { time = 0.9, sound = "mech/fall", pose = function(t)
    return at(0.06 * t ^ 0.6, -(LOW - 0.002) * ease.bounce(t), -0.03 * t ^ 0.6):turn(0, 0, -95 * t)
  end }
  touch("inter5Click", ledge:move(0.01, 0.035, 0), { 0.1, 0.11, 0.1 })

  local mast, height = at(-0.27, HIGH, 0.29, 160), 0.4
  scenery((cylinder(0.004, height, 6):paint(WHITE) + sphere(0.008, 8):move(0, height, 0):paint(GOLD)):at(mast))
  local stripes = times(5, function(i)
    return sheet(5, 1, function(u, v) return { 0.004 + u * 0.12, (i - 3.5 + v) * 0.016, sin(u * 400) * 0.008 } end, true):paint(i % 2 == 1 and BLUE or WHITE)
  end)
  node "flagWaver":place(mast:move(0, height - 0.05, 0)):dress(stripes):animate { move = { 0, -0.24, 0 }, ease = ease.smooth, loop = "loop/rope" }
  touch("flagClick", mast:move(0.05, 0.11, 0), { 0.13, 0.12, 0.1 })
end

scenery { barrel(0.085):move(-0.5, 0, -0.5), crate(0.055):at(at(-0.575, 0, -0.445, 30)), greece.table(0.036):move(-0.685, 0, -0.08),
          chair(0.07, BLUE):at(at(-0.66, 0, -0.145, 200)) }
cat("alien_1", { at = at(-0.5, 0.081, -0.5, 35), coat = "ginger", view = { "cat1Zoom", "camCat1" } })

postcard("post_greece9", { at = church.north:move(-0.02, 0.002, -0.024):turn(18, 0, 0),
                           view = { "cat31Zoom", "camCat31", at = church.north:move(-0.02, -0.01, -0.02), pitch = 24 } })
scenery(greece.flowerPot(0.055):at(church.north:move(0.05, 0.002, -0.026)))

-- What the wind moves.
greece.swayingTree("treeGo", at(0.53, 0, -0.49), 0.27)
greece.swayingTree("treeGo2", at(-0.275, 0, 0.665), 0.24, { leaves = LEAF, fruit = 0xFFD84A })
for i, wall in ipairs { pottery.west:move(0.15, 0.29, 0), gatehouse.south:move(-0.125, 0.29, 0) } do
  scenery(rod({ 0, 0, 0 }, { 0, 0, -0.04 }, 0.0025, 4):paint(0x3C4660):at(wall))
  node("lantern" .. i):place(wall:move(0, 0, -0.034)):dress(greece.lantern(0.046)):animate { turn = { 0, 0, 9 }, time = 0.6, ease = ease.swing }
end
for i, yaw in ipairs { 38, 62, 112, 166, 204, 243, 326 } do
  node("Grass_0" .. i):place(around(0.725, yaw)):dress { tuft(0.04), tuft(0.03):move(0.025, 0, 0.005) }:collide(0.01)
end

local function jar(x, y, z, options) return merged({ at = at(x, y, z) }, options) end
local TALL, LOW_BOWL = { kind = "amphora", height = 0.085 }, { kind = "bowl", height = 0.04 }
pots({
  jar(-0.16, 0, -0.68, TALL), jar(-0.29, 0, -0.67, LOW_BOWL), jar(0.16, 0, -0.69), jar(0.37, 0, -0.61, TALL), jar(0.68, 0, -0.12, TALL),
  jar(0.65, 0, 0.32), jar(0.3, 0, 0.66, TALL), jar(0.11, 0, 0.715), jar(-0.11, 0, 0.715, LOW_BOWL), jar(-0.655, 0, 0.3, TALL),
}, { paint = greece.TERRACOTTA, band = WHITE })
