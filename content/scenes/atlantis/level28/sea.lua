-- The sea floor of the base: kelp that sways, boulders and stones, coral and shells, two schools of fish, the
-- lamps of bronze on their posts, the pots, the postcards, and the broken column by the pool that falls over.
local atlantis, plan = require "kit.themes.atlantis", require "plan"
local GILT = metal(atlantis.GOLD)

-- Kelp round the rim, each stalk swaying on its own timeline.
local WEEDS = {}
for i = 0, 17 do WEEDS[#WEEDS + 1] = ("SeaWeed2_%02d"):format(i) end
for _, name in ipairs { "Seaweed_an", "Seaweed_G_an", "Seaweed_an2", "Seaweed_G_an2", "Seaweed_an3", "Seaweed_G_an3" } do
  WEEDS[#WEEDS + 1] = name
end
-- Bearings round the base, in the first view's frame, each at least 8 degrees round from the middle of every
-- close-up's area out by the rim, so that no stalk sways across one as the orbit looks over it.
local WEED_YAWS = { 103, 117, 131, 150, 163, 176, 44, 72, 53, 96, 230, 312, 320, 250, 262, 274, 350, 35,
                    138, 188, 0, 10, 195, 110 }
for i, name in ipairs(WEEDS) do
  local yaw = WEED_YAWS[i]
  local radius = 0.64 + (i % 3) * 0.035
  local height = 0.2 + (i * 37 % 11) / 11 * 0.16
  local weed = node(name):place(plan.FRONT:turn(0, yaw, 0):move(0, 0, -radius):turn(0, chance(0, 360), 0))
    :dress(i % 3 == 0 and atlantis.seaGrass(height * 0.35, atlantis.KELP[2])
           or atlantis.kelp(height * 0.5, { paint = atlantis.KELP[i % 3 + 1], blades = 2 }))
  weed:animate { turn = { 5, 0, 3 }, ease = ease.swing, time = 4, samples = 12 }
end

-- Stones and boulders on the sand.
local STONE_SPOTS = { { -0.6, -0.3 }, { -0.2, -0.62 }, { 0.02, -0.5 }, { 0.52, -0.5 }, { 0.66, -0.12 }, { 0.58, 0.2 },
                      { 0.12, 0.62 }, { -0.2, 0.56 }, { -0.55, 0.4 }, { -0.66, 0.06 }, { 0.34, 0.62 } }
for i, stone in ipairs(nodes "Stone_List") do
  local spot = STONE_SPOTS[i]
  stone:place(plan.at(spot[1], 0, spot[2])):dress(rock(0.022 + (i % 3) * 0.008):paint(atlantis.STONES[i % 3 + 1]))
end
local BOULDER_SPOTS = { { -0.62, -0.2, 0.05 }, { 0, 0, 0 }, { 0, 0, 0 }, { 0, 0, 0 }, { 0.6, -0.34, 0.045 }, { 0.45, 0.52, 0.05 },
                        { -0.42, 0.55, 0.055 }, { 0.68, 0.04, 0.04 }, { -0.05, 0.66, 0.045 }, { -0.68, 0.2, 0.04 },
                        { 0.2, -0.62, 0.035 }, { -0.38, -0.55, 0.04 }, { 0.55, -0.5, 0.03 }, { -0.3, 0.66, 0.035 },
                        { 0.7, 0.28, 0.035 }, { -0.5, -0.42, 0.03 } }
for i, boulder in ipairs(nodes "Nature_Rock_Boulder_List") do
  local spot = BOULDER_SPOTS[i]
  if spot[3] > 0 then boulder:place(plan.at(spot[1], 0, spot[2])):dress(rock(spot[3]):paint(atlantis.STONES[i % 3 + 1])) end
end

-- Coral, shells and starfish: a bed of coral in the far corner, and single corals in the near ones.
scenery(atlantis.coralBed(0.14):at(plan.at(0.6, 0, 0.42, 120)))
scenery(group {
  atlantis.brainCoral(0.05),
  atlantis.fanCoral(0.1):turn(0, 30, 0):move(0.04, 0, 0.03),
}:at(plan.at(-0.62, 0, -0.46, -124)))
scenery(group {
  atlantis.branchingCoral(0.08),
  atlantis.shell(0.03):move(0.04, 0, -0.01),
}:at(plan.at(0.05, 0, -0.66, 10)))
scenery(atlantis.starfish(0.045):at(plan.at(-0.02, 0.001, -0.52, 30)))
scenery(atlantis.shell(0.035):at(plan.at(0.5, 0, -0.08, 120)))
scenery(atlantis.brainCoral(0.05):at(plan.at(-0.26, 0, 0.5)))
scenery(atlantis.sandRipples(0.3, 0.2):at(plan.at(-0.3, 0.001, -0.55)))

-- Lamps of bronze on posts at the corners of the house, their glass globes lit.
for i, name in ipairs { "pravaBaklja_1", "pravaBaklja_2", "pravaBaklja_3", "pravaBaklja_4" } do
  local spot = ({ { -0.29, -0.12 }, { 0.3, 0.3 }, { -0.28, 0.32 }, { -0.2, -0.5 } })[i]
  node(name):place(plan.at(spot[1], 0, spot[2])):dress(group {
    cylinder(0.012, 0.01, 8):paint(atlantis.BRONZE),
    cylinder(0.004, 0.16, 6, 0):paint(atlantis.VERDIGRIS),
    sphere(0.014, 8):move(0, 0.172, 0):paint(glowing(0xDFFBF2, 0xB8F4E6)),
    cone(0.014, 0.012, 8):move(0, 0.184, 0):paint(GILT),
  })
end

-- The broken column east of the annex: tapped, it tips over into the sand.
node("columnRect_B3"):place(plan.at(0.66, 0, 0.06)):dress(atlantis.column(0.2, { broken = 0.6, radius = 0.018 }))
  :collide({ 0.08, 0.14, 0.08 }, { 0, 0.07, 0 })
  :animate { time = 1.2, ease = ease.bounce, sound = "mech/fall", pose = function(t)
    return ORIGIN:move(0.02 * t, 0.012 * t, 0):turn(0, 0, -84 * t)
  end }
node("columnsRect_B"):place(plan.at(-0.3, 0, -0.45)):dress(atlantis.column(0.16, { broken = 0.5, radius = 0.016 }))
node("columnRect_B2"):place(plan.at(-0.52, 0, 0.3)):dress(atlantis.column(0.14, { broken = 0.7, radius = 0.016 }))
scenery(atlantis.column(0.24, { radius = 0.016 }):turn(0, 0, 90):move(0, 0.016, 0):at(plan.at(0.15, 0, 0.55, 30)))

-- Amphorae lying about, and the two pots that break.
for _, spot in ipairs { { 0.2, -0.56, 40 }, { -0.4, 0.46, 160 } } do
  scenery(atlantis.amphora(0.07, { lying = true }):at(plan.at(spot[1], 0, spot[2], spot[3])))
end
pots({ plan.at(-0.24, 0, -0.16), plan.at(0.42, 0, 0.22) }, { kind = "amphora", height = 0.07, paint = atlantis.MOSAIC[3], band = atlantis.CREAM })

-- Fish about the house, and bubbles from the well and the anchor's catch.
node("fish_placeholder_0"):place(plan.at(0, 0.85, 0.1))
node("fish_placeholder_1"):place(plan.at(-0.4, 0.5, -0.45))
atlantis.fishSchool(plan.at(0, 0.82, 0.1), { count = 7, radius = 0.32 })
atlantis.fishSchool(plan.at(0.55, 0.42, -0.45), { count = 5, radius = 0.09, clockwise = true })
atlantis.bubbles(plan.at(0.36, 0.2, 0.45), { size = 0.5, rate = 1.5 })

-- The postcards: one by the east wall, one among the stones behind the well, one on the sand by the front rim.
postcard("post_atlantis4", { at = plan.on("east", -0.125, 0.0):move(0, 0, -0.004):turn(8, 0, 0), size = 0.7,
                             view = { "post1", "camPost1", pitch = 14 } })
postcard("post_atlantis5", { at = plan.at(0.2, 0.004, 0.5, 160):turn(72, 0, 0), size = 0.7,
                             view = { "post2", "camPost2", pitch = 30 } })
postcard("post_atlantis6", { at = plan.at(-0.26, 0.004, -0.63, -20):turn(72, 0, 0), size = 0.7,
                             view = { "post3", "camPost3", pitch = 30 } })

-- A crab by the pool, that never moves.
still "shipDropper"
node("shipDropper"):place(plan.at(0.66, 0, -0.2)):dress(atlantis.crab(0.05, 0xF39A4C):turn(0, -120, 0))
