-- The lake round the terraces: limestone stacks along the rim, lotus, the landing stage by the junk's mooring with
-- cat 5, the three postcards and the jars that break.
local plan = require "plan"
local china = plan.china

-- ---- The stacks: low ones along the rim, a few taller ones where no close-up looks across them.
local TALL = {}
local rocks = nodes "rocks_List"
local BEARINGS = {}
for i = 1, #rocks do BEARINGS[i] = 360 * (i - 0.5) / #rocks end
for i, rock in ipairs(rocks) do
  if rock.name ~= "rocks_19" then
    local yaw = BEARINGS[i] + chance(-3, 3)
    local radius = chance(0.68, 0.73)
    local height = TALL[i] or chance(0.02, 0.045)
    rock:place(around(radius, yaw, 0):turn(0, chance(0, 360), 0)):dress(plan.stack(height, 0.024 + height * 0.12))
  end
end
node("rocks_17"):place(node("rocks_17"):frame())

-- Lotus on the water, in the corners between the terraces.
for _, spot in ipairs { { -0.1, -0.66 }, { -0.62, 0.02 }, { 0.28, 0.3 }, { 0.14, -0.22 }, { -0.3, 0.5 } } do
  scenery(china.lotus(0.06, 1):at(at(spot[1], -0.01, spot[2])))
end

-- An arched bridge over the water between the pagoda's terrace and the upper one.
scenery(china.bridge(0.2, 0.07, 0.045):at(at(-0.06, 0.0, 0.45, 90)))

-- ---- The landing stage east of the mooring, on posts over the water.
local PIER = at(0.62, 0, -0.36, -90)
node("floor_1"):place(PIER):dress(group {
  planks(0.09, 0.3, china.PALE_WOOD):turn(0, 90, 0):move(0, 0.03, 0),
  group(times(4, function(i) return cylinder(0.006, 0.03, 6, 0):move((i - 2.5) * 0.09, 0, 0.04):mirrored() end)):paint(china.TIMBER),
})
local DECK = PIER:move(0, 0.03, 0)
node("floor_3"):place(DECK:move(0.1, 0, 0)):dress(block(0.08, 0.004, 0.09, 0.001):paint(china.TIMBER))
node("stairs_1"):place(DECK:move(-0.15, -0.03, 0):turn(0, 90, 0)):dress(stairs(0.05, 0.03, 0.04, 3):paint(china.PALE_WOOD))
node("klupa1"):place(DECK:move(0.05, 0, 0.03)):dress(group {
  block(0.06, 0.004, 0.018, 0.001):move(0, 0.016, 0):paint(china.TIMBER),
  block(0.004, 0.016, 0.014, 0):move(0.025, 0, 0):paint(china.TIMBER):mirrored(),
})
for i, barrelNode in ipairs(nodes "barrel_List") do
  barrelNode:place(DECK:move(-0.1 + (i - 1) * 0.026, 0, 0.03)):dress(barrel(0.034, i == 2 and china.PALE_WOOD or darker(china.PALE_WOOD, 0.15)))
end
node("bags_1"):place(DECK:move(-0.04, 0, 0.032)):dress(sack(0.03, 0xE2CB9A))
node("pots"):place(DECK:move(0.11, 0.004, 0.025)):dress(vessel("jar", 0.034, china.JADE, china.GOLD))
node("fishpot"):place(DECK:move(0.1, 0.004, -0.025)):dress(cylinder(0.018, 0.016, 10, 0):paint(ROPE))
node("fish"):place(DECK:move(0.1, 0.02, -0.025)):dress(group(times(3, function(i)
  return sphere(0.008, 6):scale(1.8, 0.6, 0.7):turn(0, 60 * i, 0):move(0, 0.001 * i, 0)
end)):paint(0xE8884A))
cat("alien_5", { at = DECK:move(0.03, 0, -0.02):turn(0, 90, 0), coat = "grey", size = 0.9 })
node("cat4Zoom"):place(DECK)
view("cat4Zoom", "camCat4", { at = DECK:move(0.03, 0.04, -0.02):turn(0, 90, 0), size = { 0.16, 0.14 }, pitch = 18, area = { 0.12, 0.12, 0.12 } })
postcard("post_china1", { at = DECK:move(-0.13, 0.004, -0.015):turn(0, 90, 0):turn(72, 0, 0), size = 0.7,
                          view = { "hal2Zoom", "camHal2", pitch = 30, area = { 0.08, 0.08, 0.08 } } })

-- ---- The other postcards: one on the bottom step of the statues' court, one against the pagoda's west wall,
-- under the plaque beside the coin board.
node("stairs_2"):place(at(0.3, 0, -0.66, -15)):dress(stairs(0.1, 0.014, 0.03, 2):paint(china.STONE))
postcard("post_china2", { at = at(0.32, 0.008, -0.665, -15):turn(72, 0, 0), size = 0.6, view = { "hal3Zoom", "camHal3", pitch = 30 } })
postcard("post_china3", { at = at(-0.19, 0.045, 0.262, 90):turn(12, 0, 0), size = 0.6,
                          view = { "hal1Zoom", "camHal1", pitch = 14, yaw = -45, area = { 0.1, 0.07, 0.1 },
                                   areaAt = at(-0.235, 0.03, 0.275, 90) } })
node("buildingfloor_2"):place(ORIGIN)

-- ---- The jars that break: one on the landing stage, two on the upper terrace.
pots({ at(0.21, 0.045, 0.33), at(-0.24, 0.05, 0.56), at(0.25, 0.05, 0.66) }, { kind = "jar", height = 0.05, paint = 0x3F8E78, band = china.GOLD })

return plan
