-- The rock, the quays and the houses, with all that only adorns them.
local greece = require "kit.themes.greece"
local plan = require "plan"
local WHITE, BLUE, AZURE, STONE, MARBLE, PINK = greece.WHITE, greece.BLUE, greece.AZURE, greece.STONE, greece.MARBLE, greece.PINK
local QUAY, ROCK_TOP, UPPER_ROOFS = plan.QUAY, plan.ROCK_TOP, plan.UPPER_ROOFS
local boathouse, taverna, store, temple = plan.boathouse, plan.taverna, plan.store, plan.temple
local shed = building { at = at(-0.205, 0, 0.41, -8), size = { 0.14, 0.15, 0.13 }, skirting = STONE }
local captains, cottage, school, tower, chapel = plan.captains, plan.cottage, plan.school, plan.tower, plan.chapel

-- Baked shade costs triangles, and is lost on what is thin or flat.
for _, flat in ipairs(chain(nodes "openRoof_List", nodes "daskica_List", nodes "downDoorList", nodes "leverDoor_List", nodes "roletneMove_List",
                            nodes "bakeMeDad_List", nodes { "Cylinder.065", "towerDoor", "deltaDoor", "windowInside", "holders_1", "object_1" })) do
  flat.unshaded = true
end

local function inside(house)
  local width, height, depth = table.unpack(house.size)
  return block(width - 0.01, height + 0.2, depth - 0.01, 0):at(house.at:move(0, -0.1, 0))
end

-- The rock and its crags.
local rock = greece.cliff({ { -0.28, -0.23 }, { 0.2, -0.19 }, { 0.29, 0.08 }, { 0.28, 0.28 }, { -0.08, 0.41 }, { -0.3, 0.39 }, { -0.335, 0.1 } }, ROCK_TOP - 0.001, { flare = 0.06 })
scenery {
  rock:cut(group(each({ boathouse, taverna, store }, inside))),
  greece.cliff(ellipse(0.15, 0.14, 5), 0.19):move(-0.35, 0, -0.255), greece.cliff(ellipse(0.17, 0.13, 5), 0.14):move(0.42, 0, 0.225),
  greece.cliff(rectangle(0.27, 0.36, 0.1), 0.07, { flare = 0.03 }):move(-0.47, 0, 0),
}
trim {
  greece.foam { { -0.17, -0.45 }, { 0.17, -0.45 }, { 0.2, -0.33 }, { 0.575, -0.33 }, { 0.575, 0.15 }, { 0.52, 0.29 }, { 0.375, 0.33 }, { 0.375, 0.54 }, { -0.12, 0.54 },
                { -0.14, 0.48 }, { -0.28, 0.475 }, { -0.34, 0.42 }, { -0.39, 0.22 }, { -0.58, 0.18 }, { -0.635, 0 }, { -0.58, -0.18 }, { -0.46, -0.22 }, { -0.42, -0.34 }, { -0.3, -0.37 } }
    :cut(block(0.24, 0.1, 0.4, 0):move(0, -0.05, -0.4)),
  greece.skerry(0.04):move(-0.58, 0, 0.36), greece.skerry(0.025):move(-0.63, 0, 0.29), greece.skerry(0.03):move(0.22, 0, -0.66), greece.skerry(0.03):move(0.68, 0, 0.06),
}
node "Water_01":place(at(0, -0.02, 0)):collideConvex(cylinder(BASE_RADIUS - 0.02, 0.02, 16, 0))

-- Quays, and the steps up from them.
scenery {
  greece.quay(0.37, QUAY, 0.47):move(0.385, 0, -0.085), greece.quay(0.48, QUAY, 0.27):move(0.13, 0, 0.4), greece.quay(0.13, QUAY - 0.005, 0.16):move(-0.245, 0, -0.47),
}
trim {
  greece.jetty(0.18, 0.25, 0.055):move(0.42, 0, -0.45),
  greece.steps(0.075, ROCK_TOP - QUAY + 0.005, 0.25):move(-0.205, QUAY - 0.005, -0.49), block(0.075, QUAY, 0.17, 0):move(-0.205, -0.005, -0.32):paint(WHITE),
  greece.steps(0.07, ROCK_TOP - QUAY, 0.24):at(at(0.327, QUAY, 0.51, 180)),
  greece.lampPost(0.17):move(-0.285, QUAY - 0.005, -0.525), greece.lampPost(0.17):move(0.545, QUAY, 0.125),
}

for _, house in ipairs { boathouse, taverna, store, shed, temple, captains, cottage, school, tower, chapel } do scenery(greece.house(house)) end

-- Walls stop no touch, so each house has a core that does, clear of its rooms.
for i, core in ipairs {
  { at(-0.06, 0.18, 0.04), { 0.56, 0.36, 0.42 } }, { at(-0.1, 0.55, 0.05), { 0.3, 0.38, 0.3 } }, { at(0.08, 0.82, 0.145), { 0.1, 0.92, 0.24 } },
  { at(0.15, 1.19, 0.145), { 0.25, 0.18, 0.25 } }, { at(-0.42, 0.25, 0), { 0.05, 0.31, 0.18 } },
} do touch("GreeceStone_" .. i, core[1], core[2]) end

-- The temple's porch, the chapel's dome and the tower's bands.
do
  local floor = temple.at:move(0, 0, -0.012)
  trim(group { greece.stylobate(0.26, 0.17, 2):move(0, -0.028, 0), greece.column(0.31, 0.016):row(2, 0.218, 0, 0):row(2, 0, 0, 0.126),
                    greece.pediment(0.26, 0.17):move(0, 0.31, 0) }:at(floor))
  scenery(greece.dome(0.108, 0.085):at(chapel.at:move(0, chapel.size[2], 0.024)))
  for _, height in ipairs { 0.245, 0.6, 0.9 } do trim(block(0.274, 0.012, 0.274, 0.003):paint(AZURE):at(tower.at:move(0, height, 0))) end
end

-- Doors, windows and lamps.
local function on(wall, x, y, shape) trim(shape:at(wall:move(x, y, 0))) end
local FLOWERS, BARE = { flowers = PINK }, { bare = true }
local slit = greece.portal(0.036, 0.085) + decal(archway(0.036, 0.085)):paint(0x24406E)

on(boathouse.east, -0.06, 0.25, greece.window(0.036, 0.05, BARE))
on(boathouse.south, 0.143, 0.3, greece.wallLantern(0.036))
on(taverna.south, 0, 0.255, greece.window(0.045, 0.06, FLOWERS))
on(taverna.south, -0.035, 0.195, awning(0.15, 0.07, { BLUE, WHITE }))
on(taverna.north, -0.04, 0.25, greece.window(0.04, 0.055))
on(taverna.east, -0.14, 0.25, greece.wallLantern(0.036))
on(shed.north, 0, 0.004, greece.door(0.08, 0.11, 0x2FA88C))
on(tower.east, 0, 0.555, greece.meander(0.18, 0.024))
on(tower.east, 0, 0.286, greece.bougainvillea({ { -0.08, -0.004, -0.02 }, { 0.08, -0.004, -0.02 } }, 0.013))
for _, wall in ipairs { temple.west, temple.east } do on(wall, 0, 0.17, symbol("bolt", 0.08):paint(BLUE)) end
on(store.north, 0, 0.262, greece.meander(0.35, 0.022))
on(captains.south, -0.115, 0, greece.door(0.055, 0.11))
on(captains.west, 0.03, 0.24, greece.window(0.045, 0.06, FLOWERS))
on(captains.east, -0.04, 0.315, greece.window(0.036, 0.045, BARE))
on(school.west, 0.03, 0.27, greece.window(0.045, 0.065, FLOWERS))
on(school.north, -0.11, 0.26, greece.wallLantern(0.036))
on(school.north, 0.035, 0.325, ring(0.018, 0.026, 0.005, 16):paint(WHITE) + decal(circle(0.019)):paint(0x24406E))
on(chapel.west, 0, 0.1, slit:row(2, 0.11, 0, 0))
on(tower.north, 0, 0, greece.door(0.07, 0.135))
on(tower.north, 0, 0.4, greece.balcony(0.16, 0.05))
on(tower.north, 0, 0.72, slit:row(2, 0.09, 0, 0))
on(tower.east, 0, 0.72, slit:row(2, 0.09, 0, 0))
on(tower.west, 0, 0.77, slit)
on(tower.south, 0.015, 0.46, greece.window(0.05, 0.075, FLOWERS))
on(tower.south, -0.01, 0.7, slit)

-- Bougainvillea on its stems.
local function climber(wall, ...)
  local path = smoothed(each({ ... }, function(p) return wall:point(p[1], p[2], -(p[3] or 0.008)) end), 3)
  trim { tube(path, 0.003, 4):paint(DARK_WOOD), greece.bougainvillea(table.move(path, 4, #path, 1, {}), 0.02) }
end
climber(captains.south, { -0.16, 0 }, { -0.165, 0.16 }, { -0.15, 0.3 }, { -0.1, 0.375 }, { -0.04, 0.39 })
climber(taverna.east, { 0.165, 0 }, { 0.17, 0.15 }, { 0.15, 0.28 }, { 0.06, 0.315 }, { -0.04, 0.32 })
climber(tower.north, { -0.115, 0 }, { -0.12, 0.14 }, { -0.125, 0.26 }, { -0.09, 0.36 }, { -0.07, 0.44 })
climber(boathouse.east, { -0.12, 0.28 }, { -0.13, 0.3 }, { -0.135, 0.365 }, { -0.05, 0.375 }, { 0.03, 0.37 })
climber(school.north, { -0.1, 0.04 }, { -0.09, 0 }, { -0.06, -0.02, 0.07 }, { -0.05, -0.1, 0.1 }, { -0.07, -0.17, 0.1 })
climber(school.west, { 0.15, 0 }, { 0.155, 0.2 }, { 0.15, 0.33 }, { 0.1, 0.37 })

-- Terraces and quaysides.
scenery {
  greece.cypress(0.3):move(0.47, 0.14, 0.2), greece.cypress(0.22):move(-0.3, ROCK_TOP, -0.19),
  cylinder(0.034, 0.03, 10):move(-0.24, UPPER_ROOFS, 0.285):paint(greece.TERRACOTTA),
  group { greece.table(0.03), chair(0.065, BLUE):at(at(0, 0, 0.05)) }:move(0.105, ROCK_TOP, -0.375),
  crate(0.045):at(at(0.27, QUAY, -0.29, 12)), basket(0.025, 0.02):move(0.485, 0.055, -0.36),
}
for i, place in ipairs { at(-0.125, ROCK_TOP, -0.405), at(0.03, UPPER_ROOFS, -0.195), at(-0.07, QUAY, 0.505), at(0.53, QUAY, -0.19) } do
  node("vaze_" .. i):place(place):dress(greece.flowerPot(0.05, i % 2 == 0 and PINK or 0xFFD84A, BLUE))
end
for i, place in ipairs {
  at(-0.31, 0.19, -0.29), at(-0.4, 0.19, -0.22), at(0.37, 0.14, 0.25), at(-0.445, 0.05, 0.465), at(-0.32, 0.05, 0.555),
  at(-0.29, ROCK_TOP, 0.375), at(-0.325, ROCK_TOP, 0.1), at(-0.5, 0.07, 0.165), at(-0.5, 0.07, -0.165), at(-0.28, ROCK_TOP, -0.06),
} do nodes("Grass_List")[i]:place(place):dress(tuft(0.04, greece.OLIVE)):collide(0.004) end

local TALL, PAINTED, LOW = { kind = "amphora", height = 0.085, band = RECESS }, { paint = WHITE, band = BLUE }, { kind = "bowl", height = 0.035 }
for _, jar in ipairs {
  { "pot_01", 0.43, QUAY, -0.275, TALL }, { "pot_02", 0.535, QUAY, 0.06, PAINTED }, { "pot_03", -0.265, QUAY - 0.005, -0.425 },
  { "pot_05", 0.235, ROCK_TOP, 0.32, TALL }, { "pot_06", 0.05, ROCK_TOP, 0.32, PAINTED }, { "pot_08", -0.22, UPPER_ROOFS, -0.2, LOW },
  { "pot_09", -0.07, UPPER_ROOFS, 0.29, TALL }, { "pot_12", -0.215, 0.15, 0.445 }, { "pot_13", 0.045, ROCK_TOP, -0.405, LOW },
  { "pot_14", 0.03, UPPER_ROOFS, -0.07, TALL },
} do pot(jar[1], merged({ at = at(jar[2], jar[3], jar[4]) }, jar[5])) end
