-- The roof: a billboard with three dials of ten marks, whose dots turned together under their pointers open the
-- hatch before it on the ninth cat; and the drone that sweeps before the tower with the key card.
local tokyo, plan = require "kit.themes.tokyo", require "plan"

local roof = plan.TOWER:move(0, plan.TOWER_H, 0)

-- The billboard stands on legs at the back of the roof, facing the lane.
local boardAt = roof:move(0, 0.1, 0.08)
local BOARD_W, BOARD_H = 0.3, 0.1
scenery(group {
  plate(BOARD_W, BOARD_H, 0.01, 0.004):move(0, 0, 0.005):paint(tokyo.PANELS[4]),
  border(rectangle(BOARD_W, BOARD_H), 0.006, 0.012):paint(0x39414F),
  rod({ -BOARD_W * 0.4, -BOARD_H / 2, 0.01 }, { -BOARD_W * 0.4, -0.1, 0.01 }, 0.004, 6):paint(tokyo.STEEL),
  rod({ BOARD_W * 0.4, -BOARD_H / 2, 0.01 }, { BOARD_W * 0.4, -0.1, 0.01 }, 0.004, 6):paint(tokyo.STEEL),
}:at(boardAt))
-- Behind the billboard the lattice of its frame; on the roof's west half a water tank on legs, and an aerial.
local lattice = {}
for k = 0, 4 do
  local x = -BOARD_W / 2 + 0.01 + k * (BOARD_W - 0.02) / 4
  lattice[#lattice + 1] = rod({ x, -0.1, 0.03 }, { x, BOARD_H / 2, 0.014 }, 0.0016, 4)
  if k < 4 then lattice[#lattice + 1] = rod({ x, -0.1, 0.03 }, { x + (BOARD_W - 0.02) / 4, 0, 0.02 }, 0.0011, 3) end
end
lattice[#lattice + 1] = rod({ -BOARD_W / 2, 0, 0.02 }, { BOARD_W / 2, 0, 0.02 }, 0.0014, 4)
scenery(group(lattice):paint(tokyo.STEEL):at(boardAt))
local tankAt = roof:move(-0.14, 0, -0.09)
scenery(group {
  cylinder(0.036, 0.05, 12):move(0, 0.03, 0):paint(0x8FA3B0),
  cylinder(0.038, 0.004, 12):move(0, 0.08, 0):paint(tokyo.STEEL),
  box(0.06, 0.004, 0.06, 0):move(0, 0.028, 0):paint(tokyo.STEEL),
  rod({ -0.025, 0, -0.025 }, { -0.025, 0.03, -0.025 }, 0.002, 4):row(2, 0.05, 0, 0):paint(tokyo.STEEL),
  rod({ -0.025, 0, 0.025 }, { -0.025, 0.03, 0.025 }, 0.002, 4):row(2, 0.05, 0, 0):paint(tokyo.STEEL),
}:at(tankAt))
scenery(group { rod({ 0, 0, 0 }, { 0, 0.16, 0 }, 0.0018, 4), rod({ -0.03, 0.12, 0 }, { 0.03, 0.12, 0 }, 0.0012, 3),
                rod({ -0.02, 0.145, 0 }, { 0.02, 0.145, 0 }, 0.0012, 3) }:paint(tokyo.STEEL):at(roof:move(-0.19, 0.04, 0.15)))
for i, name in ipairs { "commercialRotators_1", "commercialRotators_2", "commercialRotators_3" } do
  local faces = { symbol("star", 0.012) }
  for k = 2, 10 do faces[k] = decal(circle(0.0016, 6)) end
  dial(name, { at = boardAt:move((i - 2) * 0.085, -0.006, -0.006), radius = 0.026, speed = -1, faces = faces })
end
view("commercialZoom", "camCommercial", { at = boardAt, size = { 0.32, 0.14 }, pitch = 4, area = { 0.32, 0.16, 0.08 } })

-- The hatch at the front of the roof, its two leaves over a little room where the ninth cat waits. Each leaf
-- bears the star of the billboard's dials, which open it.
local hatchAt = plan.HATCH
for i, name in ipairs { "topDoors_1", "topDoors_2" } do
  local sign = i == 1 and -1 or 1
  local leaf = group { block(0.05, 0.004, 0.08, 0.002):paint(tokyo.STEEL),
                       symbol("star", 0.034):turn(90, 0, 0):move(0, 0.0046, 0):paint(tokyo.PAPER) }
  door(name, { at = hatchAt:move(sign * 0.05, 0.001, 0), shape = leaf:move(-sign * 0.025, 0, 0),
               turn = { 0, 0, -sign * 110 }, sound = "mech/doorMetal" })
end
cat("alien_9", { at = hatchAt:move(0, 0.004 - plan.HATCH_DEPTH, 0.006) })
view("topCatZoom", "camTopCat", { at = hatchAt:move(0, -0.06, 0), size = { 0.14, 0.14 }, pitch = 75, area = { 0.16, 0.06, 0.14 },
                                     areaAt = hatchAt:move(0, 0.03, 0) })

-- The drone sweeps to and fro before the tower's upper floors every ten seconds, slowly enough to be caught,
-- carrying its view.
local DRONE_RADIUS, DRONE_HEIGHT = 0.42, 0.98
node("empDron"):place(plan.TOWER):animate { turn = { 0, 30, 0 }, time = 1, ease = ease.swing }
local droneAt = plan.TOWER:move(0, DRONE_HEIGHT, -DRONE_RADIUS)
node("dronBody"):place(droneAt):dress(group {
  block(0.044, 0.014, 0.044, 0.005):paint(tokyo.ENAMEL),
  box(0.1, 0.004, 0.005, 0):turn(0, 45, 0):paint(tokyo.STEEL), box(0.1, 0.004, 0.005, 0):turn(0, -45, 0):paint(tokyo.STEEL),
  sphere(0.006):move(0, 0.004, -0.022):paint(0x2A2630),
})
for i, name in ipairs { "dronFan_1", "dronFan_2", "dronFan_3", "dronFan_4" } do
  local corner = vec(i <= 2 and -0.035 or 0.035, 0, i % 2 == 1 and -0.035 or 0.035)
  node(name):place(droneAt:move(corner.x, 0.006, corner.z)):dress(box(0.034, 0.0015, 0.005, 0):paint(0x39414F))
    :animate { turn = { 0, 360, 0 }, time = 1 }
end
item("cardDron", "itemCard", { at = droneAt:move(0, -0.004, -0.02):turn(-90, 0, 0),
                               shape = block(0.012, 0.03, 0.002, 0.0005):paint(tokyo.PANELS[1]), icon = { 0, 20, 10 } })
view("dronZoom", "camDron", { at = droneAt, size = { 0.14, 0.12 }, pitch = 20, area = { 0.14, 0.08, 0.14 } })
