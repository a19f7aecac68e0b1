-- The sea floor round the tower: the chest before it, whose key turns in its lid; a barred alcove at the back
-- whose bars the saw cuts; the first cat free by the step; the pots, the postcards, a broken column and a
-- trident in the sand that break at a tap; kelp, coral, shells and stones.
local atlantis, plan = require "kit.themes.atlantis", require "plan"

node("level29_floor2"):place(ORIGIN)
node("waterMain"):place(ORIGIN)
node("rotator2"):place(ORIGIN)
node("beamsRoto"):place(ORIGIN)

-- The first cat, free on the drum's step.
local firstAt = plan.at(-0.2, 0.04, -0.16)
cat("alien_1", { at = firstAt:turn(0, 20, 0), view = { "cat1Zoom", "camCat1" } })

-- The chest: four lids over the tenth cat, and a lock in the right lid whose key goes in and turns.
local CHEST = plan.at(-0.12, 0, -0.46):turn(0, 10, 0)
local CW, CH, CD = 0.13, 0.07, 0.09
node("boox"):place(CHEST)
scenery(group {
  block(CW, CH, CD, 0.004):paint(0x7A5230):cut(box(CW - 0.012, CH, CD - 0.012, 0):paint(0x4A3020):move(0, CH / 2 + 0.008 + 0.002, 0)),
  block(CW + 0.006, 0.008, CD + 0.006, 0.002):move(0, 0.012, 0):paint(atlantis.BRONZE),
}:at(CHEST))
cat("alien_10", { at = CHEST:move(0, 0.012, 0), size = 0.8 })
spot("cat10Zoom", "camCat10", { at = CHEST:move(0, 0.03, 0), pitch = 30, area = { 0.16, 0.12, 0.12 } })
local lidShape = function(w, d) return group {
  block(w, 0.012, d, 0.003):paint(0x8A6038),
  block(w + 0.002, 0.004, 0.01, 0):move(0, 0.012, 0):paint(atlantis.BRONZE),
} end
local LIDS = {
  upok1 = { at = CHEST:move(-CW / 2, CH, 0), shape = lidShape(CW / 2, CD):move(CW / 4, 0, 0), turn = { 0, 0, 110 } },
  upok2 = { at = CHEST:move(CW / 2, CH, 0), shape = lidShape(CW / 2, CD):move(-CW / 4, 0, 0), turn = { 0, 0, -110 } },
  upok3 = { at = CHEST:move(-CW / 2, CH + 0.012, -CD / 2), shape = box(0.02, 0.004, 0.02, 0.001):move(0.02, 0.002, 0.012):paint(atlantis.GOLD), turn = { 0, 0, 0 } },
  upok4 = { at = CHEST:move(CW / 2, CH + 0.012, -CD / 2), shape = box(0.02, 0.004, 0.02, 0.001):move(-0.02, 0.002, 0.012):paint(atlantis.GOLD), turn = { 0, 0, 0 } },
}
for _, lid in ipairs(nodes "upokList") do
  local spec = LIDS[lid:cleanName()]
  door(lid, { at = spec.at, shape = spec.shape, turn = spec.turn, time = 1.2 })
end
local lockAt = CHEST:move(CW / 4, CH + 0.012, -0.01)
touch("putkey", lockAt:move(0, 0.005, 0), { 0.04, 0.02, 0.04 })
fix(ring(0.006, 0.011, 0.003, 12):turn(90, 0, 0):paint(atlantis.GOLD):at(lockAt), node("upok2"))
local goIn = node("goInKey"):place(lockAt:move(0, 0.03, 0))
goIn:animate { move = { 0, -0.026, 0 }, time = 0.8, ease = ease.smooth, sound = "mech/lever" }
local chestKey = group {
  box(0.004, 0.03, 0.004, 0.001):move(0, 0.0, 0):paint(atlantis.GOLD),
  torus(0.009, 0.003, 12, 6):turn(90, 0, 0):move(0, 0.022, 0):paint(ACCENT),
}
node("Cube"):place(lockAt:move(0, 0.03, 0)):dress(chestKey):collide { 0.03, 0.04, 0.03 }
  :animate { turn = { 0, followingTurn(-1), 0 }, time = 2, loop = "loop/turn" }

-- The pot beside the plinth that holds the first key.
local keyPotAt = plan.at(0.08, 0, -0.5)
node("empKey_1"):place(keyPotAt:move(0, 0.01, 0))
item("keyPickup", "itemKey_S", { at = keyPotAt:move(0, 0.04, 0), shape = plan.keyShape { 3, 1, 2 } })
touch("keyItemArea", keyPotAt:move(0, 0.04, -0.01), { 0.05, 0.04, 0.03 })
pot("pot_09", { at = keyPotAt, kind = "amphora", height = 0.08, paint = atlantis.MOSAIC[3] })
view("p5Zoom", "camP5", { at = keyPotAt:move(0, 0.04, 0), size = { 0.16, 0.16 }, pitch = 25, area = { 0.11, 0.11, 0.11 } })

-- The other pots.
pot("pot_01", { at = plan.onDrum(180, plan.DRUM_H + 0.02, -0.06), kind = "jar", height = 0.045, paint = atlantis.MOSAIC[3] })
pot("pot_02", { at = plan.at(0.62, 0, 0.12), kind = "amphora", height = 0.08, paint = atlantis.MOSAIC[3] })
pot("pot_04", { at = plan.onTower(150, 0, 0.05), kind = "jar", height = 0.06, paint = atlantis.MOSAIC[3] })
pot("pot_05", { at = plan.STATUE:move(0.17, 0, 0.04), kind = "bowl", height = 0.04, paint = atlantis.MOSAIC[3] })

-- The barred alcove behind the tower: two bars across an arch; cut twice, the upper falls, cut once, the lower.
local CAGE = plan.at(-0.2, 0, 0.56):turn(0, 180, 0)
node("p4bars"):place(CAGE)
scenery(group {
  block(0.2, 0.2, 0.1, 0.004):move(0, 0, 0.04):paint(atlantis.stained(atlantis.MARBLE, 0.2))
    :cut(box(0.12, 0.14, 0.16, 0):paint(atlantis.SHADE):move(0, 0.07, 0)),
  atlantis.arch(0.12, 0.15):move(0, 0, -0.012),
}:at(CAGE))
scenery(plan.niche(0.12, 0.14, 0.08):at(CAGE:move(0, 0, 0.0)))
cat("alien_2", { at = CAGE:move(0, 0, 0.04) })
spot("cat2Zoom", "camCat2", { at = CAGE:move(0, 0.02, -0.02), pitch = 10, area = { 0.16, 0.2, 0.1 } })
local BARS = { { y = 0.1, places = { -0.035, 0.035 } }, { y = 0.05, places = { 0 } } }
for k, bar in ipairs(nodes "p4barList") do
  local barAt = CAGE:move(0, BARS[k].y, -0.03)
  node(bar):place(barAt):dress(box(0.14, 0.012, 0.012, 0.003):paint(0x6E4A2C))
    :animate { move = { 0, -BARS[k].y + 0.006, -0.02 }, turn = { 0, 0, 8 }, time = 0.8, ease = ease.bounce, sound = "mech/doorWood" }
end
local cuts = { { 1, -0.035 }, { 1, 0.035 }, { 2, 0 } }
for i, cut in ipairs(cuts) do
  local cutAt = CAGE:move(cut[2], BARS[cut[1]].y, -0.038)
  touch("sawPlace_" .. i, cutAt, { 0.03, 0.03, 0.02 })
  fix(painted({ { 0, -0.008 }, { 0, 0.008 } }, 0.002, 0.0008):paint(ACCENT):at(cutAt:move(0, 0, 0.001)), trimmings())
  node("sawPlaced_" .. i):place(cutAt:move(0, 0.012, -0.004)):dress(group {
    box(0.05, 0.012, 0.002, 0.001):paint(metal(0xD9D4CC)), box(0.018, 0.014, 0.006, 0.003):move(-0.032, 0, 0):paint(0x8A5A2E) })
    :animate { move = { 0.0, -0.01, 0 }, time = 1.2, pose = nil, ease = ease.linear, loop = "loop/slideWood" }
end

-- The broken column that falls at a tap, and the trident in the sand whose tip breaks off.
local columnAt = plan.at(0.55, 0, 0.42)
node("Level29_043"):place(columnAt)
node("emptcolumn1"):place(columnAt)
local column = node("Level29_043_2"):place(columnAt):dress(atlantis.column(0.28, { broken = 0.8 }))
column:collide()
node("emptcolumn1"):animate { turn = { 0, 0, -85 }, time = 1, ease = ease.bounce, sound = "mech/doorStone" }
touch("breakColumn", columnAt:move(0, 0.13, 0), { 0.09, 0.26, 0.09 })
node("empEfect2"):place(columnAt:move(0.1, 0.02, 0))
local sandTrident = plan.at(0.56, 0, -0.08):turn(0, 0, -12)
scenery(atlantis.trident(0.18):clip(box(0.1, 0.14, 0.1, 0):move(0, 0.07, 0)):at(sandTrident))
node("empttrident"):place(sandTrident:move(0, 0.14, 0))
node("tridentTip"):place(sandTrident:move(0, 0.14, 0))
  :dress(atlantis.trident(0.18):clip(box(0.1, 0.06, 0.1, 0):move(0, 0.17, 0)):move(0, -0.14, 0)):collide()
node("empttrident"):animate { turn = { 60, 0, 30 }, move = { 0.03, -0.1, -0.04 }, time = 0.9, ease = ease.bounce, sound = "mech/lever" }
touch("breakTrident", sandTrident:move(0, 0.15, 0), { 0.08, 0.09, 0.06 })
node("empEfect1"):place(sandTrident:move(0, 0.14, 0))

-- Postcards: one in a window of the tower, one behind the drum's shell, one by the key's pot.
postcard("post_atlantis7", { at = plan.onTower(-150, 0.0, 0.06):turn(-12, 0, 0), view = { "post1", "camPost1" } })
postcard("post_atlantis8", { at = plan.at(-0.3, 0, 0.5):turn(-10, 160, 0), view = { "post2", "camPost2" } })
postcard("post_atlantis9", { at = plan.at(-0.0, 0, -0.56):turn(-20, 20, 0), size = 0.8, view = { "post3", "camPost3", pitch = 38 } })

-- Views of the tower's top, which no quest needs.
view("cat13Zoom", "camCat13", { at = plan.onTower(0, 1.1, 0), size = { 0.3, 0.4 }, pitch = 5, area = { 0.2, 0.3, 0.05 } })

-- Kelp that sways, coral, shells and stones about the base.
local KELP = {
  { -0.66, -0.3 }, { -0.5, 0.45 }, { 0.05, 0.62 }, { 0.42, 0.55 }, { 0.68, -0.02 }, { 0.58, -0.42 }, { -0.35, -0.55 },
  { -0.68, 0.05 }, { 0.3, 0.66 }, { -0.05, 0.7 }, { 0.7, 0.3 }, { -0.45, 0.6 }, { 0.5, -0.55 }, { -0.6, -0.45 },
  { 0.22, 0.7 }, { -0.25, 0.7 }, { 0.7, -0.2 },
}
for i, plant in ipairs(nodes "level29_flora_List") do
  local spot = KELP[i]
  node(plant):place(plan.at(spot[1], 0, spot[2]):turn(0, 40 * i, 0))
    :dress(atlantis.kelp(0.16 + 0.08 * ((i * 7) % 5) / 4, { paint = atlantis.KELP[i % 3 + 1], blades = 2 }))
    :animate { turn = { 0, 0, 7 }, time = 6, ease = ease.swing }
end
-- Every third stone is dressed; the others mark where the sand has buried theirs.
for i, rockNode in ipairs(nodes "Stone_List") do
  local yaw = 137.5 * i
  local r = 0.5 + 0.24 * ((i * 13) % 10) / 10
  node(rockNode):place(around(r, yaw, 0))
  if i % 3 == 0 then node(rockNode):dress(rock(0.016 + 0.008 * (i % 2)):paint(atlantis.STONES[i % 3 + 1])) end
end
