-- The Old Windmill: a round mill on a sea cliff, with a ship in the cave beneath it and a cellar in the rock.
local greece = require "kit.themes.greece"
local WHITE, BLUE, STONE, GOLD = greece.WHITE, greece.BLUE, greece.STONE, greece.GOLD

local script = level { id = 13, theme = greece, yaw = 28, finestEdge = 0.12 }

local site = require "site"
local CLIFF, WEST, NORTH, QUAY = site.CLIFF, site.WEST, site.NORTH, site.QUAY
require "mill"
require "harbour"
require "grounds"

-- The land, now that its caves are carved.
do
  local TURF = 0xB9C877
  local crag = { { -0.22, -0.21 }, { 0.22, -0.21 }, { 0.33, -0.16 }, { 0.35, 0.02 }, { 0.35, 0.22 }, { 0.27, 0.35 }, { 0.1, 0.42 }, { -0.16, 0.43 },
                 { -0.35, 0.33 }, { -0.43, 0.15 }, { -0.42, -0.06 }, { -0.34, -0.17 } }
  local west = { { -0.22, -0.2 }, { -0.26, -0.39 }, { -0.39, -0.48 }, { -0.55, -0.41 }, { -0.67, -0.18 }, { -0.71, 0.08 }, { -0.65, 0.27 }, { -0.35, 0.3 } }
  local north = { { -0.56, 0.24 }, { -0.57, 0.43 }, { -0.38, 0.61 }, { -0.06, 0.71 }, { 0.26, 0.67 }, { 0.43, 0.52 }, { 0.38, 0.32 } }
  scenery {
    greece.cliff(crag, CLIFF, { flare = 0.05, top = TURF }):cut(group(site.caves)),
    greece.cliff(west, WEST, { flare = 0.035, top = TURF }), greece.cliff(north, NORTH, { flare = 0.025, top = 0xE2D3AE }),
    greece.foam(west, 0.035), greece.foam(north, 0.022):move(0, 0.0004, 0), greece.quay(0.3, QUAY, 0.5):move(0.5, 0, 0.11),
    greece.steps(0.08, CLIFF - WEST, 0.24, 13, true):move(-0.475, WEST, -0.22), block(0.11, CLIFF - WEST + 0.002, 0.1):move(-0.46, WEST, 0.07):paint(WHITE),
    railing(0.09, 0.04, BLUE):at(at(-0.508, CLIFF, 0.07, 90)), railing(0.07, 0.04, BLUE):at(at(-0.47, CLIFF, 0.114)),
    greece.steps(0.08, WEST - NORTH, 0.09, 5, true):at(at(-0.5, NORTH, 0.38, 180)),
    paving(0.12, 0.1, STONE, 0.04):move(-0.37, CLIFF, 0.06), paving(0.09, 0.3, STONE, 0.042):move(-0.585, WEST, -0.12),
    greece.cypress(0.4):move(-0.58, WEST, 0.25), greece.cypress(0.3):move(-0.31, CLIFF, 0.28), greece.cypress(0.42):move(0.385, NORTH, 0.46),
    bush(0.03):move(-0.3, CLIFF, -0.14), bush(0.03):move(0.3, CLIFF, 0.27), bush(0.035):move(0.03, NORTH, 0.49),
    greece.bougainvillea({ { -0.33, CLIFF, -0.18 }, { -0.27, CLIFF - 0.02, -0.22 }, { -0.25, 0.34, -0.24 } }, 0.02),
    greece.pile(QUAY + 0.03):row(3, 0, 0, 0.17):move(0.662, 0, 0.06), greece.lampPost(0.17):move(0.635, QUAY, -0.125),
    torus(0.018, 0.005, 10, 4):row(2, 0.002, 0.008, 0):move(0.6, QUAY + 0.009, -0.02):paint(ROPE),
  }
  node "Water_01":place(at(0, -0.02, 0)):collideConvex(cylinder(BASE_RADIUS - 0.02, 0.02, 16, 0))
  touch("waterBlock", at(0, CLIFF / 2, 0.3), { 0.5, CLIFF, 0.1 })
  touch("bloWat_1", at(-0.5, WEST / 2, -0.05), { 0.3, WEST, 0.6 })
  touch("bloWat_2", at(-0.05, NORTH / 2, 0.5), { 0.7, NORTH, 0.26 })
  touch("bloWat_3", at(0.5, QUAY / 2, 0.11), { 0.3, QUAY, 0.5 })

  local SKERRIES = { { 0.64, -0.33, 0.035 }, { 0.46, -0.55, 0.028 }, { -0.52, -0.5, 0.03 }, { 0.54, 0.46, 0.042 }, { 0.27, -0.25, 0.05 }, { -0.2, -0.33, 0.03 },
                     { 0.71, 0.02, 0.022 }, { 0.5, -0.5, 0.016 }, { 0.48, 0.54, 0.022 }, { -0.65, 0.35, 0.025 }, { 0.21, -0.68, 0.02 } }
  for i, stone in ipairs(nodes "GreeceStone_List") do
    local x, z, radius = table.unpack(SKERRIES[i])
    scenery((rock(radius):paint(greece.ROCK) + decal(circle(radius * 1.2, 7), 0.003):turn(90, 0, 0):paint(0xE9FBFA)):move(x, 0, z))
    touch(stone, at(x, radius * 0.4, z), { radius * 1.6, radius * 0.8, radius * 1.6 })
  end
end

-- The miller's cottage.
do
  local cottage = building { at = at(-0.3, NORTH, 0.455, 150), size = { 0.26, 0.21, 0.18 }, roof = "vault", paint = greece.OCHRE, skirting = WHITE }
  scenery { greece.house(cottage), greece.door(0.06, 0.125):at(cottage.south:move(0.065, 0, 0)), greece.wallLantern(0.03):at(cottage.south:move(0.065, 0.18, 0)),
            greece.window(0.035, 0.035, { bare = true }):at(cottage.south:move(0, 0.255, -0.001)) }
  site.shutters({ "vik1", "vik2" }, cottage.south:move(-0.055, 0.12, 0), 0.06, 0.075, { degrees = 125, flowers = greece.PINK })
  touch("vikersClickers", cottage.south:move(-0.055, 0.12, 0), { 0.11, 0.11, 0.05 })
  site.shutters({ "vrata3", "vrata4" }, cottage.west:move(-0.02, 0.13, 0), 0.045, 0.06, { ajar = 125, degrees = 24, quiet = true })
end

-- Two cats sit in the open: one in a rowing boat, and one by the day's catch.
do
  local mooring = at(-0.27, 0, -0.605, 22)
  node "boat":place(mooring):dress(greece.rowingBoat(0.25)):animate { move = { 0, 0.002, 0 }, turn = { 3, 2, 1.5 }, time = 1.3, ease = ease.swing }
  scenery { greece.pile(0.06):move(-0.43, 0, -0.56), greece.foam(ellipse(0.2, 0.07, 8), 0.008):at(mooring:shift(0, 0.0008, 0)) }
  cat("alien_1", { at = mooring:move(0, 0.018, 0), coat = "ginger", view = { "cat1Zoom", "camCat1", size = { 0.24, 0.2 }, pitch = 27 } })

  local deck = at(0.53, QUAY, -0.255)
  local fish = times(3, function(i) return symbol("fish", 0.036, 0.005):turn(70, 25 * i, 0):move(0, 0.02, 0.011 * (i - 2)):paint(metal(0xAFC8DC)) end)
  scenery { greece.jetty(0.11, 0.23, QUAY):move(0.53, 0, -0.255), group { basket(0.03, 0.026, 10), fish }:at(deck:move(0.005, 0, 0.02)) }
  cat("alien_5", { at = deck:move(0, 0, -0.06):turn(0, -62, 0), coat = "black", view = { "shipCatZoom", "camShipCat", size = { 0.2, 0.2 } } })
end

-- A paper boat to sink, a sign to knock askew, and a thunderbolt that is better left on its column.
do
  script.shipEffect = greece.paperBoat(at(0.3, 0, -0.56, -15), 3)

  local post = at(-0.63, WEST, -0.14, 62)
  local function arm(sign, paint)
    local plank = prism({ { -0.012, -0.016 }, { 0.06, -0.016 }, { 0.078, 0 }, { 0.06, 0.016 }, { -0.012, 0.016 } }, 0.005, 0.001):paint(paint)
    return (plank + symbol(sign, 0.023):move(0.036, 0, -0.0025):paint(WHITE)):move(0, 0, -0.008) + sphere(0.003, 6):move(0, 0, -0.011):paint(GOLD)
  end
  node "signpost":place(post):dress { cylinder(0.006, 0.19, 6):paint(DARK_WOOD), arm("star", greece.AZURE):scale(-1, 1, 1):move(0, 0.125, 0) }
  door("signer2", { at = post:move(0, 0.166, 0), shape = arm("boat", BLUE), turn = { 0, 0, -78 }, time = 0.8, ease = ease.bounce, sound = "mech/creak" })
  touch("dropSigner", post:move(0.01, 0.15, 0), { 0.13, 0.11, 0.06 })

  local islet, height = at(0.375, 0, -0.3, -10), 0.3
  scenery { greece.skerry(0.05):at(islet:shift(0, 0.0012, 0)), greece.column(height - 0.03, 0.02, "ionic"):at(islet:move(0, 0.03, 0)) }
  node "dropMeBoy":place(islet:move(0, height, 0)):dress(symbol("bolt", 0.09, 0.012):move(0.016, 0.044, 0.006):paint(GOLD))
    :collide({ 0.11, 0.11, 0.11 }, { 0, 0.045, 0 }):animate { time = 1.2, sound = "mech/thunder", pose = function(t)
      return at(0, 0.3 * t * (1 - t) - (height + 0.06) * t * t, -0.11 * t):turn(-150 * t, 0, 30 * t)
    end }
  script.storm = effect("storm", { at = islet:move(0.04, 0.72, -0.08), size = 0.2 })
end

-- What the wind moves.
greece.swayingTree("treeGo", at(0.275, CLIFF, -0.12, 40), 0.24)
greece.swayingTree("treeGo2", at(-0.08, NORTH, 0.52, 150), 0.3, { leaves = 0x4E9E40, fruit = 0xFFD83A })
greece.swayingTree("treeGo3", at(-0.272, WEST, -0.29, 80), 0.15)
for i, place in ipairs { at(-0.55, WEST, -0.35), at(-0.67, WEST, -0.02), at(-0.38, CLIFF, -0.06), at(-0.38, CLIFF, 0.19), at(0.06, CLIFF, 0.395), at(-0.2, NORTH, 0.64) } do
  node("Grass_0" .. i):place(place):dress { tuft(0.04), tuft(0.03):move(0.016, 0, 0.022), tuft(0.03):move(-0.012, 0, -0.02) }:collide(0.008)
end
for i, yaw in ipairs { 0, 140, 230 } do
  ornament("Gulls", at(0, 1.02 + 0.1 * i, 0.1, yaw), greece.gull(0.09):turn(0, 0, 14):move(0.68 + 0.03 * i, 0, 0)):spin({ 0, 360, 0 }, 22 + 3 * i)
end

-- These have no creases worth the triangles that shading them would take.
for _, array in ipairs { "kruznicaRotator_List", "kupolaUpers_List", "sliders_List", "rotatorsTop_List", "woodLeftList", "woodRightList",
                         "doorsItems_List", "letters_List", "treeGoList" } do
  for _, part in ipairs(nodes(array)) do part.unshaded = true end
end
for _, part in ipairs(nodes { "Cylinder", "windMillStatic", "windsRiser", "bigDoor", "insideSlider", "windowDowner", "jedro", "starIner", "treeGo",
                              "barrelRotator", "hintRotator", "shipParts_1", "kanticaUp", "riserFront", "boat", "bigDoorZoom", "kupolaZoom" }) do
  part.unshaded = true
end

local function jar(x, y, z, options) return merged({ at = at(x, y, z), paint = greece.TERRACOTTA }, options) end
local TALL, GLAZED, LOW = { kind = "amphora", height = 0.09 }, { paint = BLUE, band = WHITE }, { kind = "bowl", height = 0.04 }
pots {
  jar(-0.18, CLIFF + 0.004, -0.24, TALL), jar(0.18, CLIFF + 0.004, -0.24, TALL), jar(-0.3, WEST, -0.385, GLAZED), jar(-0.58, WEST, -0.27),
  jar(0.59, QUAY, -0.1, GLAZED), jar(0.48, QUAY, -0.11, TALL), jar(0.615, QUAY, 0.14, LOW), jar(0.35, NORTH, 0.555, GLAZED),
  jar(-0.49, NORTH, 0.47), jar(-0.08, CLIFF, 0.4, GLAZED), jar(0.06, NORTH, 0.66, LOW),
}
