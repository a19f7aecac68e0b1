-- The beach: the chest of cat 6 before the lighthouse, the beach umbrella that opens at a button, the lifebuoy
-- with cat 1 in it, the anchor lying in the sand, and the boat landing out into the lagoon with the small boat
-- whose deck hatch holds the number tokens over the ship's wheel. Round them palms, rocks, a sand castle and
-- toys, a family of crabs, pots, a pinwheel, a surfboard and two of the postcards.
local summer, plan = require "kit.themes.summer", require "plan"
local WHITE, NAVY, SUNNY, MINT, DRIFT, POST = summer.WHITE, summer.NAVY, summer.SUNNY, summer.MINT, summer.DRIFT, summer.POST
local GILT = metal(0xE9B43C)
local shipsWheel = require("huts").shipsWheel

-- ---- The chest on the sand: a lock on its front takes the key, which turns once round to free the lid.
local CHEST = plan.at(-0.3, 0, -0.56)
local CHEST_W, CHEST_H, CHEST_D = 0.17, 0.1, 0.11
node("emptchest"):place(CHEST)
node("summerchestbot"):place(CHEST):dress(group {
  block(CHEST_W, CHEST_H, CHEST_D, 0.004):paint(summer.TRUNK):cut(box(CHEST_W - 0.016, CHEST_H, CHEST_D - 0.016, 0):move(0, CHEST_H / 2 + 0.01, 0):paint(summer.SHADE)),
  box(0.012, CHEST_H + 0.002, CHEST_D + 0.004, 0.002):move(0, CHEST_H / 2, 0):row(2, CHEST_W * 0.6, 0, 0):paint(GILT),
})
castShadowOn(node("summerchestbot"):child("Shadow"), CHEST_W * 1.15, CHEST_D * 1.3)
local LOCK = CHEST:move(0, CHEST_H * 0.62, -CHEST_D / 2 - 0.001)
node("keylock"):place(LOCK):dress(group {
  plate(0.03, 0.036, 0.004, 0.004):paint(GILT), symbol("key", 0.016):move(0, 0, -0.0042):paint(RECESS),
})
node("summerchesttopanim"):place(CHEST:move(0, CHEST_H, CHEST_D / 2)):dress(group {
  box(CHEST_W + 0.006, 0.024, CHEST_D + 0.006, 0.004):move(0, 0.012, -CHEST_D / 2):paint(summer.TRUNK),
  box(0.012, 0.026, CHEST_D + 0.01, 0.002):move(0, 0.012, -CHEST_D / 2):row(2, CHEST_W * 0.6, 0, 0):paint(GILT),
}):animate { turn = { 105, 0, 0 }, time = 1.2, ease = ease.smooth, sound = "mech/creak" }
touch("placeKey", LOCK:move(0, 0, -0.006), { 0.04, 0.045, 0.008 })
node("keyEmpty"):place(LOCK:move(0, 0, -0.024)):animate { move = { 0, 0, 0.016 }, time = 0.7, ease = ease.smooth, sound = "mech/latch" }
local function keyShape()
  return group { ring(0.006, 0.011, 0.004, 12), box(0.03, 0.005, 0.004, 0):move(0.02, 0, -0.002),
                 box(0.004, 0.008, 0.004, 0):row(2, 0.008, 0, 0):move(0.028, -0.005, -0.002) }:paint(GILT)
end
node("keyanim1"):place(LOCK:move(0, 0, -0.024)):dress(group {
  keyShape():turn(0, 90, 0):turn(0, 0, 90):move(0, 0, -0.03):scale(1.3), disc(0.013, 0.004, 12):move(0, 0, -0.038):paint(ACCENT),
}):collideConvex(cylinder(0.02, 0.02, 10, 0):turn(-90, 0, 0):move(0, 0, -0.028))
  :animate { turn = { 0, 0, followingTurn(-1) }, time = 2, loop = "loop/turn" }
cat("alien_6", { at = CHEST:move(0, 0.012, 0), size = 0.95 })
view("cat10Zoom", "camCat10", { at = CHEST:move(0, CHEST_H * 0.6, -CHEST_D / 2), size = { 0.22, 0.18 }, pitch = 24,
                                area = { 0.2, 0.16, 0.14 }, areaAt = CHEST:move(0, CHEST_H / 2, 0) })

-- ---- The beach umbrella, shut, with a button on its pole; pressed, its eight panels open.
local UMBRELLA = plan.at(-0.1, 0, -0.06)
local POLE, CANOPY = 0.27, 0.15
node("emptumbrellabase"):place(UMBRELLA)
node("kisobranbase_2"):place(UMBRELLA):dress(group {
  rod({ 0, -0.01, 0 }, { 0, POLE + 0.01, 0 }, 0.004, 6):paint(WHITE),
  cone(0.02, 0.012, 8):paint(summer.WET_SAND), sphere(0.007, 6):move(0, POLE + 0.012, 0):paint(WHITE),
})
node("umbrellasmalldown"):place(UMBRELLA:move(0, 0.2, 0)):dress(cylinder(0.008, 0.012, 8, 0):paint(NAVY)):animate()
button("btnumbrella", { at = UMBRELLA:move(0, 0.08, -0.0045), radius = 0.009, stays = true, sound = "mech/button" })
local TOP = UMBRELLA:move(0, POLE, 0)
local PANEL_PAINTS = { WHITE, SUNNY }
local DROOP = 72
for k = 1, 8 do
  local holder = node(("emptumbrellaparts_%d"):format(k))
  local open = TOP:turn(0, 45 * k, 0)
  local shut = open:turn(-DROOP, 0, 0)
  holder:place(shut):animate { turn = { DROOP, 0, 0 }, time = 1.2, ease = ease.overshoot, sound = k == 1 and "mech/rise" or nil }
  -- Shut, a panel is folded to a third of its width; opening, it spreads.
  local FOLDED = 0.35
  local half = CANOPY * sin(22.5) * FOLDED
  local panelShape = solid({ { 0, 0, 0 }, { -half, -CANOPY * 0.3, -CANOPY * cos(22.5) }, { half, -CANOPY * 0.3, -CANOPY * cos(22.5) } },
                           { { 1, 2, 3 }, { 1, 3, 2 } }):paint(PANEL_PAINTS[k % 2 + 1])
  local panel = holder.children[1]
  panel:place(shut):dress(panelShape):animate { time = 1.2, ease = ease.smooth, pose = function(t) return ORIGIN, vec(lerp(1, 1 / FOLDED, t), 1, 1) end }
  for _, child in ipairs(panel.children) do
    child:place(shut:move(0, -CANOPY * 0.3, -CANOPY * cos(22.5))):dress(sphere(0.004, 6):paint(NAVY))
  end
end
view("cat13Zoom", "camCat13", { at = UMBRELLA:move(0, 0.1, 0), size = { 0.16, 0.22 }, pitch = 10, area = { 0.08, 0.16, 0.08 },
                                areaAt = UMBRELLA:move(0, 0.1, 0) })
node("rucnik1"):place(UMBRELLA:move(0.1, 0, 0.04, 20)):dress(summer.towel(0.07, 0.13, MINT, WHITE))

-- ---- The lifebuoy on the sand, with cat 1 sitting in its ring.
local BUOY = plan.at(-0.48, 0, -0.54)
node("kolutanim"):place(BUOY):dress(group {
  torus(0.045, 0.014, 20, 6):move(0, 0.012, 0):paint(function(p) return math.floor((math.atan(p.z, p.x) / math.pi + 1) * 4) % 2 == 0 and WHITE or NAVY end),
}):animate()
cat("alien_1", { at = BUOY, coat = "ginger" })
spot("cat12Zoom", "camCat12", { at = BUOY })

-- ---- The anchor lying in the sand.
local ANCHOR = plan.at(-0.12, 0, -0.62)
item("anchordoorout", "itemAnchor", { at = ANCHOR:turn(90, 0, 0):move(0, 0, -0.004), margin = 0.004,
  shape = symbol("anchor", 0.07, 0.006):paint(metal(0x8E9AA8)) })
spot("cat3Zoom", "camCat3", { at = ANCHOR })

-- ---- The boat landing out into the lagoon, and the boat moored across its end.
local PIER = plan.at(-0.02, 0.03, 0.38)
local PIER_L = 0.32
node("summerboatland"):place(PIER):dress(group {
  summer.deck(0.09, PIER_L, DRIFT),
  summer.stilts(0.08, PIER_L - 0.02, 0.035, 4),
})
node("drzac_2"):place(PIER:move(0.05, 0, 0.14)):dress(cylinder(0.008, 0.03, 8, 0.002):paint(POST) + torus(0.008, 0.002, 8, 3):move(0, 0.02, 0):paint(ROPE))
node("summerlader_2"):place(PIER:move(-0.047, -0.04, 0.05, -90)):dress(ladder(0.045, 0.03, 0):paint(POST))
node("woodpath"):place(plan.at(-0.02, 0.003, 0.1)):dress(summer.deck(0.08, 0.2, lighter(DRIFT, 0.1)))
node("fishingrod"):place(PIER:move(0.04, 0, 0.1)):dress(group {
  rod({ 0, 0, 0 }, { 0.02, 0.14, 0.06 }, 0.0018, 4):paint(POST), rod({ 0.02, 0.14, 0.06 }, { 0.025, -0.03, 0.09 }, 0.0005, 3):paint(WHITE),
}):animate()
local BOAT = plan.at(-0.04, -0.005, 0.62, 90)
local BOAT_L = 0.3
node("frameshipS"):place(BOAT):dress(summer.rowingBoat(BOAT_L, WHITE))
-- The hatch on the boat's middle thwart, laid flat: the number board on its lid, the wheel stowed under it.
local HATCH = BOAT:move(0, 0.05, 0)
local BOARD = at(HATCH.position):turn(90, 0, 0)
local BOARD_SIZE = { 0.14, 0.09 }
scenery(block(0.15, 0.045, 0.1, 0.003):paint(DRIFT):cut(box(0.13, 0.1, 0.08, 0):move(0, 0.056, 0):paint(summer.SHADE)):move(0, -0.045, 0):at(at(HATCH.position)))
node("p3inner"):place(HATCH)
local lid = door("emptp3main", { at = BOARD:move(0, BOARD_SIZE[2] / 2, 0), turn = { 100, 0, 0 }, time = 1.2, sound = "mech/doorWood" })
local face = board { at = BOARD, size = BOARD_SIZE, paint = WHITE, on = lid, depth = 0.008 }
node("p3frame"):place(face)
local POINTS = { vec(-0.05, 0), vec(-0.015, 0), vec(-0.015, 0.03), vec(-0.015, -0.03), vec(0.02, 0.03), vec(0.055, -0.03), vec(0.02, -0.03), vec(0.055, 0.03) }
local LINES = { { 8, 5 }, { 3, 5 }, { 2, 3 }, { 2, 1 }, { 2, 4 }, { 4, 7 }, { 6, 7 } }
markers("emptp3inner_List", face, POINTS)
local trim = { grooves(each(LINES, function(line) return { POINTS[line[1]], POINTS[line[2]] } end), 0.01) }
local goals = {}
-- The goals: one pip by point 7, two by point 4, three by point 2.
for pips, point in ipairs { 7, 4, 2 } do
  trim[#trim + 1] = ring(0.012, 0.0145, 0.002, 16):move(POINTS[point])
  goals[#goals + 1] = plan.pips(pips, 0.0022):move(POINTS[point]):move(0, 0, -0.0008)
end
fix((group(trim):paint(GILT) + group(goals):paint(NAVY)):at(face), lid)
local TOKEN_START = { 8, 6, 1 }
for i, token in ipairs(nodes "p3token_List") do
  token:place(face:move(POINTS[TOKEN_START[i]])):dress(group {
    cylinder(0.011, 0.008, 14):turn(-90, 0, 0):paint(ACCENT), plan.pips(i, 0.0022):move(0, 0, -0.0082):paint(ACCENT_MARK),
  }):collide({ 0.024, 0.024, 0.01 }, { 0, 0, -0.005 }):sound("Play", "mech/slide")
end
item("kormilo_2", "itemWheel", { at = HATCH:move(0, -0.035, 0):turn(90, 0, 0), shape = shipsWheel(0.026, lighter(summer.TRUNK, 0.1)), margin = 0.003 })
view("cat15Zoom", "camCat15", { at = HATCH:turn(0, -90, 0), size = { 0.17, 0.12 }, pitch = 55, area = { 0.2, 0.1, 0.2 },
                                areaAt = BOAT:move(0, 0.03, 0) })

-- ---- Palms, rocks and toys about the sand.
local PALMS = { plan.at(-0.62, 0, 0.3, 40), plan.at(0.6, 0, 0.4, -110), plan.at(-0.47, 0, 0.56, 170) }
for i, palm in ipairs(nodes "palmtrees_List") do
  palm:place(PALMS[i]):dress(summer.palm(({ 0.5, 0.42, 0.36 })[i], { lean = 0.2 })):animate()
end
withChancesApart(33, function()
  local ROCKS = { { -0.62, -0.5 }, { 0.32, -0.68 }, { -0.6, 0.42 }, { -0.1, 0.45 }, { 0.68, -0.3 }, { 0.62, -0.42 }, { -0.74, 0.0 },
                  { -0.7, 0.12 }, { 0.36, 0.62 }, { 0.45, 0.5 }, { -0.35, -0.62 }, { 0.2, -0.66 }, { 0.64, 0.2 }, { -0.2, 0.7 },
                  { -0.7, -0.12 }, { 0.05, 0.72 }, { -0.3, -0.64 } }
  for i, stone in ipairs(nodes "summerrocks_List") do
    local size = chance(0.025, 0.05)
    stone:place(plan.at(ROCKS[i][1], 0, ROCKS[i][2])):dress(rock(size):paint(mix(summer.ROCK, 0x9A8E80, chance(0, 1))))
  end
end)
local CASTLE = plan.at(-0.4, 0, -0.34, 15)
node("toy_4"):place(CASTLE):dress(summer.sandCastle(0.07))
node("toy_2"):place(CASTLE:move(0.06, 0, -0.02, 40)):dress(summer.spade(0.05, MINT):turn(0, 0, 70):move(0, 0.006, 0))
node("toy_3"):place(CASTLE:move(-0.055, 0, -0.02)):dress(summer.starfish(0.03))
node("toy_1"):place(plan.at(-0.32, 0, -0.2)):dress(summer.bucket(0.035, SUNNY))
node("toy_5"):place(plan.at(-0.1, 0, 0.22)):dress(summer.beachBall(0.022))
node("toy_6"):place(plan.at(-0.62, 0, -0.36, 70)):dress(summer.spade(0.05, NAVY):turn(0, 0, 80):move(0, 0.006, 0))
node("shella1"):place(plan.at(0.25, 0, -0.6, 30)):dress(summer.shell(0.03))
node("surfboard"):place(plan.at(0.16, plan.DECK_Y, -0.08, 80)):dress(group {
  lathe({ { 0, 0 }, { 0.022, 0.04 }, { 0.026, 0.1 }, { 0.02, 0.16 }, { 0, 0.2 } }, 8):scale(1, 1, 0.12):move(0, -0.1, 0):turn(90, 0, 0):move(0, 0.004, 0):paint(MINT),
  box(0.004, 0.0006, 0.18, 0):move(0, 0.0075, 0):paint(WHITE),
})
view("cat16Zoom", "camCat16", { at = plan.at(0.16, plan.DECK_Y + 0.01, -0.08, 80), size = { 0.2, 0.14 }, pitch = 50, area = { 0.15, 0.06, 0.22 } })
node("paperShip"):place(plan.at(0.12, 0.004, 0.42, 30)):dress(group {
  prism({ { -0.02, 0.008 }, { -0.012, 0 }, { 0.012, 0 }, { 0.02, 0.008 } }, 0.012), prism({ { -0.008, 0.008 }, { 0, 0.022 }, { 0.008, 0.008 } }, 0.002),
}:paint(WHITE)):animate()
node("emptpinwheel"):place(plan.at(-0.17, 0, 0.07))
node("stickbase"):place(plan.at(-0.17, 0, 0.07)):dress(rod({ 0, -0.01, 0 }, { 0, 0.09, 0 }, 0.0025, 4):paint(WHITE))
node("wheelanim"):place(plan.at(-0.17, 0.09, 0.066)):dress(group(times(4, function(i)
  return extrude({ { 0, 0 }, { 0.02, 0.004 }, { 0.012, 0.016 } }, 0.001):turn(0, 0, 90 * i):paint(({ SUNNY, MINT, NAVY, WHITE })[i])
end))):animate()

-- ---- A family of crabs by the rocks at the back: the big one carries the rest, and the smallest holds a postcard.
local CRABS = plan.at(0.46, 0, 0.3, -140)
node("emptcrab"):place(CRABS)
node("craby_3"):place(CRABS):dress(summer.crab(0.05)):animate()
local LITTLE = { { 0.06, 0.02 }, { -0.06, 0.03 }, { 0.0, -0.07 }, { 0.07, -0.05 }, { -0.05, -0.05 }, { 0.02, 0.07 } }
for i, name in ipairs { "craby_1", "craby_2", "craby_4", "craby_5", "craby_6", "craby_7" } do
  node(name):place(CRABS:move(LITTLE[i][1], 0, LITTLE[i][2]):turn(0, 40 * i, 0)):dress(summer.crab(0.026, 0xF6BC6A)):animate()
end
postcard("post_summer1", { at = CRABS:move(0.0, 0.018, -0.085):turn(-20, 0, 0), size = 0.55 })
view("hal1Zoom", "camHal1", { at = CRABS:move(0, 0.03, -0.06), size = { 0.16, 0.13 }, pitch = 28, area = { 0.1, 0.08, 0.1 } })

-- A basket of food on a towel by the palm, with a postcard tucked into it.
local PICNIC = plan.at(-0.66, 0, -0.3, 60)
node("post_summer2").parent:place(PICNIC)
scenery(group { summer.towel(0.09, 0.12, SUNNY, NAVY):at(PICNIC), basket(0.022, 0.024):at(PICNIC:move(0.01, 0.003, 0.02)) })
postcard("post_summer2", { at = PICNIC:move(0.012, 0.026, 0.012):turn(-12, 0, 0), size = 0.55 })
view("hal2Zoom", "camHal2", { at = PICNIC:move(0, 0.04, 0), size = { 0.14, 0.12 }, pitch = 24, area = { 0.1, 0.08, 0.1 } })

-- Three pots in the sand.
pots({ plan.at(-0.54, 0, 0.3), plan.at(0.1, 0, 0.3), plan.at(0.6, 0, -0.36) }, { kind = "jar", height = 0.055, paint = 0x4FA9D9, band = WHITE })
