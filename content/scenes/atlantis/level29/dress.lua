-- The dressing of the sunken tower: verdigris bands, a base course, a balcony, shells and kelp on the tower;
-- pilasters and a mosaic frieze on the drum's shell; mouldings on the bays; coral, shells, amphorae, a fallen
-- column and fish about the sand. None of it is touched, and all of it keeps clear of the close-ups.
local atlantis, plan = require "kit.themes.atlantis", require "plan"
local GILT = metal(atlantis.GOLD)
local T, R = plan.TOWER, plan.TOWER_R

-- A few barnacles in a patch on a wall at z = 0, facing -z.
local function barnacles(count, spread)
  local parts = {}
  for i = 1, count do
    local a, r = 137.5 * i, spread * math.sqrt(i / count)
    parts[i] = cone(0.005 + 0.002 * (i % 2), 0.005, 6, 0):turn(-90, 0, 0)
      :move(r * math.cos(math.rad(a)), r * math.sin(math.rad(a)), 0)
  end
  return group(parts):paint(atlantis.STONES[1])
end

-- The tower: a wider course of green stone under its step with a gold line on the step's edge, and bands of
-- verdigris at its floors, except where the dice track's bay stands.
scenery(cylinder(R + 0.08, 0.014, 16, 0):paint(atlantis.STONES[2]):at(T))
trim(ring(R + 0.046, R + 0.053, 0.004, 16):turn(90, 0, 0):move(0, 0.029, 0):paint(GILT):at(T))
for _, y in ipairs { 0.24, 0.48, 0.96 } do
  scenery(cylinder(plan.towerRadius(y) + 0.007, 0.018, 16, 0):move(0, y - 0.009, 0):paint(atlantis.VERDIGRIS):at(T))
  trim(cylinder(plan.towerRadius(y) + 0.0075, 0.003, 16, 0):move(0, y + 0.006, 0):paint(atlantis.BRONZE):at(T))
end
-- A balcony on corbels under the back window of the fourth floor.
local balconyAt = plan.onTower(180, 0.535, 0)
scenery(group {
  box(0.13, 0.012, 0.06, 0):move(0, -0.006, -0.02):paint(atlantis.MARBLE),
  box(0.012, 0.03, 0.03, 0):move(-0.045, -0.027, -0.005):paint(atlantis.CREAM),
  box(0.012, 0.03, 0.03, 0):move(0.045, -0.027, -0.005):paint(atlantis.CREAM),
}:at(balconyAt))
trim(group {
  atlantis.balustrade(0.13, 0.03):move(0, 0, -0.046),
  box(0.132, 0.004, 0.004, 0):move(0, -0.006, -0.05):paint(GILT),
}:at(balconyAt))
-- Shells and barnacles on its back, and kelp climbing it from the step.
for _, s in ipairs { { 165, 0.3, 0.026 }, { 200, 0.72, 0.03 } } do
  trim(atlantis.shell(s[3], atlantis.CORAL[(s[1] // 10) % 4 + 1]):turn(-80, 0, 0):at(plan.onTower(s[1], s[2], -0.004)))
end
for _, b in ipairs { { 190, 0.14 }, { 140, 0.42 }, { 205, 0.9 }, { -115, 0.2 } } do
  trim(barnacles(7, 0.014):at(plan.onTower(b[1], b[2], -0.002)))
end
for i, k in ipairs { { 122, 0.56 }, { 186, 0.46 } } do
  trim(atlantis.kelp(k[2], { paint = atlantis.KELP[i % 3 + 1], blades = 4 }):turn(6, 0, 0)
    :at(plan.onTower(k[1], 0.03, 0.025)))
end

-- The bays on the tower: a marble cornice with a gold line over each, and bronze strips down their edges.
local function cornice(width, depth)
  return group {
    box(width + 0.02, 0.012, depth + 0.012, 0):move(0, 0, depth / 2 - 0.006):paint(atlantis.MARBLE),
    box(width + 0.022, 0.004, depth + 0.014, 0):move(0, -0.002, depth / 2 - 0.006):paint(GILT),
  }
end
local function edges(width, height, depth)
  return group {
    box(0.006, height, 0.006, 0):move(-width / 2 - 0.002, 0, -0.001),
    box(0.006, height, 0.006, 0):move(width / 2 + 0.002, 0, -0.001),
  }:paint(atlantis.BRONZE)
end
local showAt, bayAt, roofAt = plan.onTower(32, 0.16, 0.07), plan.onTower(-82, 0.3, 0.1), plan.onTower(70, 0.8, 0.1)
scenery(cornice(0.17, 0.08):move(0, 0.16, 0):at(showAt))
scenery(edges(0.17, 0.26, 0.08):move(0, 0.03, 0):at(showAt))
scenery(cornice(0.14, 0.1):move(0, 0.24, 0):at(bayAt))
scenery(edges(0.14, 0.25, 0.1):move(0, 0.115, 0):at(bayAt))
scenery(cornice(0.27, 0.1):move(0.02, 0.111, 0):at(roofAt))

-- The drum's shell: pilasters round its back, a frieze of mosaic under its rim, and its half dome of
-- verdigris with gold ribs.
local D, SHELL_R = plan.DRUM, plan.DRUM_R + 0.065
local SHELL_H = plan.DRUM_H + 0.05
local BACK = box(1, 2, 1, 0):move(0, 0, 0.5)
local pilasters = {}
for k = -2, 2 do
  pilasters[#pilasters + 1] = group {
    box(0.024, SHELL_H - 0.06, 0.01, 0):move(0, (SHELL_H - 0.06) / 2 + 0.012, -0.005),
    box(0.032, 0.014, 0.016, 0):move(0, 0.007, -0.008),
    box(0.032, 0.012, 0.016, 0):move(0, SHELL_H - 0.054, -0.008),
  }:paint(atlantis.stained(atlantis.MARBLE, 0.2)):turn(0, 180, 0):move(0, 0, SHELL_R):turn(0, 36 * k, 0)
end
scenery(group(pilasters):at(D))
trim(group {
  cylinder(SHELL_R + 0.004, 0.036, 32, 0):paint(atlantis.MOSAIC[1]),
  box(0.014, 0.014, 0.004, 0):turn(0, 0, 45):move(0, 0.018, -SHELL_R - 0.005):radial(20):paint(atlantis.MOSAIC[2]),
  cylinder(SHELL_R + 0.005, 0.003, 32, 0):paint(GILT),
  cylinder(SHELL_R + 0.005, 0.003, 32, 0):move(0, 0.033, 0):paint(GILT),
}:clip(BACK):move(0, SHELL_H - 0.06, 0):at(D))
trim(atlantis.ribs(SHELL_R, 10):clip(box(1, 2, 1, 0):move(0, 0, 0.504)):move(0, SHELL_H, 0):at(D))
trim(sphere(0.012, 8):move(0, SHELL_H + SHELL_R, 0.004):paint(GILT):at(D))
-- Pilasters on the drum's face either side of its mosaic, turning with it.
local turner = node("Level29_020")
for _, yaw in ipairs { -50, 50 } do
  fix(group {
    box(0.018, plan.DRUM_H - 0.03, 0.008, 0):move(0, plan.DRUM_H / 2, -0.003):paint(atlantis.CREAM),
    box(0.024, 0.01, 0.012, 0):move(0, plan.DRUM_H - 0.02, -0.005):paint(GILT),
  }:at(plan.onDrum(yaw, 0, 0)), turner)
end

-- The statue's plinth: a course of green stone at its foot and barnacles on its flanks.
local S = plan.STATUE
scenery(box(0.3, 0.012, 0.24, 0):move(0, 0.031, 0.004):paint(atlantis.stained(atlantis.STONES[2], 0.05)):clip(box(1, 1, 1, 0):move(0, 0, 0.5 - 0.06)):at(S))
local corners = {}
for _, c in ipairs { { -1, -1 }, { 1, -1 }, { 1, 1 } } do
  corners[#corners + 1] = box(0.008, 0.25, 0.008, 0):move(c[1] * 0.131, 0.16, c[2] * 0.101)
end
scenery(group(corners):paint(atlantis.BRONZE):at(S))
-- A band of verdigris round its flanks and back, clear of the board on its front.
scenery(group {
  box(0.006, 0.014, 0.2, 0):move(-0.131, 0.19, 0),
  box(0.006, 0.014, 0.2, 0):move(0.131, 0.19, 0),
  box(0.26, 0.014, 0.006, 0):move(0, 0.19, 0.101),
}:paint(atlantis.VERDIGRIS):at(S))
trim(barnacles(6, 0.012):turn(0, 90, 0):at(S:move(0.146, 0.08, 0.04)))
trim(barnacles(6, 0.012):turn(0, -90, 0):at(S:move(-0.146, 0.22, -0.03)))

-- The sea floor: coral in the corners, shells and starfish, amphorae and a fallen column, fish and bubbles.
local function on(x, z, yaw) return plan.at(x, 0, z):turn(0, yaw or 0, 0) end
scenery(atlantis.brainCoral(0.05, atlantis.CORAL[1]):at(on(0.64, -0.32, 200)))
trim(group {
  atlantis.branchingCoral(0.1, atlantis.CORAL[2]):move(0.05, 0, 0.03),
  atlantis.fanCoral(0.1, atlantis.CORAL[3]):turn(0, 30, 0):move(-0.04, 0, 0.04),
}:at(on(0.64, -0.32, 200)))
trim(atlantis.fanCoral(0.1, atlantis.CORAL[1]):at(on(-0.48, -0.42, 150)))
trim(atlantis.fanCoral(0.11, atlantis.CORAL[2]):at(on(-0.58, 0.42, -40)))
scenery(atlantis.column(0.26, { radius = 0.018, broken = 0.75 }):turn(0, 0, 90):move(0.13, 0.018, 0):at(on(0.08, 0.5, 12)))
scenery(atlantis.amphora(0.07, { lying = true }):at(on(-0.46, -0.22, 200)))
for _, s in ipairs { { 0.24, -0.62, 30 }, { -0.7, 0.2, 140 } } do
  trim(atlantis.starfish(0.042, atlantis.CORAL[(math.floor(s[3] / 50)) % 4 + 1]):at(on(s[1], s[2], s[3]):move(0, 0.001, 0)))
end
for _, s in ipairs { { 0.14, -0.64, 20 }, { 0.6, 0.36, 250 } } do
  trim(atlantis.shell(0.032):at(on(s[1], s[2], s[3])))
end
atlantis.fishSchool(plan.at(0.05, 1.28, 0.15), { count = 6, radius = 0.42, length = 0.04 })
atlantis.fishSchool(plan.at(-0.52, 0.3, 0.5), { count = 4, radius = 0.07, clockwise = true })
atlantis.bubbles(plan.at(0.16, 0.55, 0.55), { size = 0.7, rate = 1.5 })

-- The barred alcove: a cornice with a gold line over it, and barnacles on its flanks.
local CAGE = plan.at(-0.2, 0, 0.56):turn(0, 180, 0)
scenery(cornice(0.2, 0.1):move(0, 0.206, -0.01):at(CAGE))
trim(barnacles(6, 0.012):turn(0, 90, 0):at(CAGE:move(0.101, 0.05, 0.03)))
trim(barnacles(5, 0.01):turn(0, -90, 0):at(CAGE:move(-0.101, 0.14, 0.06)))

-- More of the sea floor: ripples in the open sand, an urchin or two, a coral by the alcove and an amphora sunk
-- on its end.
scenery(atlantis.sandRipples(0.26, 0.16):at(on(-0.38, -0.28, 20):move(0, 0.001, 0)))
scenery(atlantis.sandRipples(0.22, 0.14):at(on(0.3, 0.42, -30):move(0, 0.001, 0)))
trim(atlantis.urchin(0.013):at(on(0.6, -0.46)))
trim(atlantis.urchin(0.012):at(on(-0.66, 0.3)))
scenery(atlantis.brainCoral(0.045, atlantis.CORAL[3]):at(on(-0.52, 0.56, 40)))
trim(atlantis.branchingCoral(0.09, atlantis.CORAL[2]):at(on(-0.56, 0.52, 70)))
scenery(atlantis.amphora(0.08, { paint = atlantis.MOSAIC[3] }):turn(0, 0, 14):move(0, -0.012, 0):at(on(0.66, -0.12, 40)))
