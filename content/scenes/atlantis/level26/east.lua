-- The east and the front: the chest, whose lock takes the key from the stele; the broken barrel over the
-- seventh cat; the marble maze's shrine, opened by the ball that rolls along its rail, where the marble must
-- come to rest on the goal to push out the star's drawer; the great column that turns at a tap to show the sea
-- horse in its back; and the bottle with a little sea inside.
local atlantis, plan = require "kit.themes.atlantis", require "plan"

-- The chest.
local CHEST = plan.P(0.27, 0, -0.6, -25)
local CW, CH, CD = 0.13, 0.065, 0.085
local chestFront = CHEST:move(0, 0, -CD / 2 - 0.001)
local TIMBER = 0x7A5236
node("baseChest"):place(CHEST):dress(group {
  block(CW, CH, CD, 0.003):paint(TIMBER):cut(box(CW - 0.012, CH, CD - 0.012, 0):move(0, CH / 2 + 0.008, 0)),
  box(0.008, CH + 0.002, CD + 0.004, 0.001):move(-CW * 0.3, CH / 2, 0):row(2, CW * 0.6, 0, 0):paint(metal(atlantis.BRONZE)),
  decal(rectangle(CW - 0.014, CD - 0.014), 0.0005):turn(90, 0, 0):move(0, 0.009, 0):paint(atlantis.SHADE),
})
node("Level29_005"):place(CHEST:move(0, CH, CD / 2)):dress(group {
  cylinder(CD / 2, CW, 10, 0.003):move(0, -CW / 2, 0):turn(0, 0, 90):scale(1, 0.6, 1):move(0, 0, -CD / 2):paint(TIMBER):clip(box(CW * 1.2, 0.1, 0.2, 0):move(0, 0.05, 0)),
  box(0.009, 0.004, CD + 0.004, 0):move(-CW * 0.3, 0.0, -CD / 2):row(2, CW * 0.6, 0, 0):paint(metal(atlantis.BRONZE)),
}):animate { turn = { 100, 0, 0 }, time = 1.4, ease = ease.smooth, sound = "mech/creak" }
local lockAt = chestFront:move(0, CH - 0.016, 0)
node("chestLock1"):place(lockAt):dress(group {
  plate(0.026, 0.03, 0.004, 0.004):paint(metal(atlantis.GOLD)),
  decal(circle(0.004, 8), 0.0005):move(0, 0.003, -0.004):paint(atlantis.SHADE),
  decal(rectangle(0.0025, 0.008), 0.0005):move(0, -0.003, -0.004):paint(atlantis.SHADE),
})
touch("insertKeySlot", lockAt:move(0, 0, -0.006), { 0.04, 0.04, 0.02 })
node("keyEmpty"):place(lockAt:move(0, 0.002, -0.016)):animate { move = { 0, 0, 0.01 }, time = 0.6, ease = ease.smooth, sound = "mech/slide" }
node("itemKey_S_P"):place(lockAt:move(0, 0.002, -0.016)):dress(group {
  ring(0.006, 0.011, 0.003, 12), box(0.004, 0.003, 0.012, 0):move(0, 0, 0.006),
}:paint(metal(atlantis.GOLD))):collide(0.004):animate { turn = { 0, 0, followingTurn(-1) }, time = 1.4 }
cat("alien_4", { at = CHEST:move(0, 0.006, 0), size = 0.6 })
view("cat4Zoom", "camCat4", { at = CHEST:move(0, 0.05, 0), size = { 0.18, 0.16 }, pitch = 20, area = { 0.16, 0.12, 0.12 } })

-- The broken barrel.
local BARREL = plan.P(-0.19, 0, -0.5, 10)
local BR, BH = 0.046, 0.1
node("barrelBroken"):place(BARREL)
node("centarPart"):place(BARREL)
cat("alien_7", { at = BARREL, size = 0.78 })
local staves = { "barrelPeace1", "barrelPeace2", "barrelPeace4" }
for i, name in ipairs(staves) do
  local heading = 120 * (i - 1) + 10
  local outward = BARREL:turn(0, heading, 0)
  local pivot = outward:move(0, 0, -BR)
  local stave = lathe({ { BR * 0.86, 0 }, { BR, BH * 0.5 }, { BR * 0.86, BH } }, 18, { crease = 40 })
    :clip(slab(chain({ vec() }, arc(0.2, 90 - 60, 90 + 60, 2)), 0.2):move(0, -0.05, 0):turn(0, 180, 0))
  local bands = group {
    lathe({ { BR * 0.92 + 0.001, BH * 0.18 }, { BR * 0.97 + 0.001, BH * 0.24 } }, 18),
    lathe({ { BR * 0.97 + 0.001, BH * 0.76 }, { BR * 0.92 + 0.001, BH * 0.82 } }, 18),
  }:clip(slab(chain({ vec() }, arc(0.2, 90 - 60, 90 + 60, 2)), 0.2):move(0, -0.05, 0):turn(0, 180, 0))
  node(name):place(pivot):dress(group { stave:paint(0x8A6040), bands:paint(metal(atlantis.BRONZE)) }:move(0, 0, BR))
    :animate { turn = { -85, 0, 0 }, time = 0.9, ease = ease.bounce, sound = "mech/thud" }
end
for i, name in ipairs { "barrelMetal1", "barrelMetal2" } do
  node(name):place(BARREL:move(i == 1 and -0.07 or 0.075, 0.002, i == 1 and 0.02 or -0.03)):dress(
    torus(BR * 0.95, 0.003, 16, 4):scale(1, 0.6, 1):paint(metal(atlantis.BRONZE)))
end
node("clickBarrel"):place(BARREL):collide({ BR * 2.3, BH * 1.1, BR * 2.3 }, { 0, BH / 2, 0 })
spot("cat7Zoom", "camCat7", { at = BARREL, pitch = 22, size = { 0.2, 0.22 }, area = { 0.15, 0.15, 0.15 } })

-- The maze's shrine, its front to the north-east.
local SHRINE = plan.P(0.4, 0, 0.44, 160)
local SW, SH, SD = 0.24, 0.28, 0.06
local shrineFront = SHRINE:move(0, 0, -SD / 2 - 0.001)
local boardAt = shrineFront:move(0, 0.135, 0)
-- The drawer slides out of the shrine's right side, its end shutting the opening until then.
local drawerAt = SHRINE:move(SW / 2 + 0.001, 0.215, -0.004):turn(0, -90, 0)
node("CentarFrame"):place(SHRINE):dress(group {
  block(SW + 0.03, 0.02, SD + 0.03, 0.003):paint(atlantis.STONES[1]),
  block(SW, SH, SD, 0.004):move(0, 0.02, 0):paint(atlantis.stained(atlantis.MARBLE, 0.1)),
  prism({ { -SW / 2 - 0.01, 0 }, { SW / 2 + 0.01, 0 }, { 0, 0.05 } }, SD + 0.014, 0.003):move(0, SH + 0.02, 0):paint(atlantis.VERDIGRIS),
  box(SW + 0.012, 0.01, SD + 0.012, 0.002):move(0, SH + 0.02, 0):paint(atlantis.GOLD),
}:cut(box(0.17, 0.17, 0.03, 0):move(0, 0.135, -SD / 2)):cut(box(0.1, 0.044, 0.044, 0):move(SW / 2, 0.215, -0.004)))
node("CentarFrame_Inner"):place(boardAt:move(0, 0, 0.013)):dress(plate(0.17, 0.17, 0.003, 0):paint(atlantis.CREAM))
-- The board's door swings open on its left edge.
node("CentarFrameDoor_Empty"):place(boardAt:move(-0.086, 0, -0.024)):animate { turn = { 0, -100, 0 }, time = 1.4, ease = ease.smooth, sound = "mech/doorStone" }
node("CentarFrameDoors"):place(boardAt:move(-0.086, 0, -0.024)):dress(group {
  plate(0.172, 0.172, 0.006, 0.004):move(0.086, 0, 0):paint(atlantis.BRONZE),
  atlantis.mosaicPanel(0.1, 0.1):move(0.086, 0, -0.006),
}):animate()
-- The sixteen points, row 0 at the top. The walls stand between the points that they part.
local S = 0.034
node("Puzzle1_XRAY"):place(boardAt)
local function point(p) return boardAt:move((p % 4 - 1.5) * S, (1.5 - p // 4) * S, 0.004) end
markers("EmptyPuzzle1Path_List", times(16, function(i) return point(i - 1):move(0, 0, -0.012) end))
local onBoard = {}
for p = 0, 15 do onBoard[#onBoard + 1] = decal(circle(0.005, 8), 0.0006):paint(darker(atlantis.CREAM, 0.25)):at(point(p):move(0, 0, -0.0105)) end
local function wallBetween(a, b)
  local pa, pb = point(a).position, point(b).position
  local middle = (pa + pb) / 2
  local along = (pb - pa):unit()
  local across = boardAt:direction(0, 0, 1):cross(along):unit() * (S * 0.5)
  return rod(middle - across, middle + across, 0.003, 5):move(boardAt:direction(0, 0, -0.014))
end
for _, pair in ipairs { { 2, 3 }, { 0, 4 }, { 8, 9 }, { 11, 15 } } do onBoard[#onBoard + 1] = wallBetween(pair[1], pair[2]):paint(atlantis.MOSAIC[3]) end
onBoard[#onBoard + 1] = border(rectangle(4 * S, 4 * S, 0.004), 0.006, 0.01):paint(atlantis.MOSAIC[3]):at(boardAt:move(0, 0, 0.002))
onBoard[#onBoard + 1] = goalMark(0.009, atlantis.GOLD):at(point(1):move(0, 0, -0.0105))
onBoard[#onBoard + 1] = symbol("triangle", 0.012, 0.001):turn(0, 0, -90):paint(atlantis.GOLD):at(point(0):move(-S * 0.62, 0, -0.0105))
fix(group(onBoard))
node("snakeDrag1"):place(point(0):move(0, 0, -0.012)):dress(sphere(0.0095, 12):paint(gloss(0xF7F2EA)))
local arrows = { buttonUp = { 0, 1, 0 }, buttonL = { -1, 0, 90 }, buttonD = { 0, -1, 180 }, buttonR = { 1, 0, -90 } }
for name, way in pairs(arrows) do
  local at_ = boardAt:move(way[1] * 0.1, way[2] * 0.1, -0.004)
  button(name, { at = at_, radius = 0.011, sign = symbol("arrow", 0.014, 0.0008):turn(0, 0, way[3]) })
  touch(name .. "Click", at_:move(0, 0, -0.004), { 0.026, 0.026, 0.012 })
end
-- The drawer in the shrine's top, with the star in it.
node("roofSlot"):place(drawerAt):dress(group {
  box(0.04, 0.004, 0.05, 0.001):move(0, -0.019, 0.026):paint(atlantis.BRONZE),
  plate(0.046, 0.046, 0.005, 0.003):paint(atlantis.BRONZE),
  box(0.03, 0.006, 0.004, 0.001):move(0, 0, -0.006):paint(atlantis.GOLD),
}):animate { move = { 0, 0, -0.05 }, time = 1, ease = ease.smooth, sound = "mech/slide" }
item("pickupStar", "item_Star", { at = drawerAt:move(0, -0.017, 0.022):turn(0, 90, 0), shape = plan.starItem(0.03), icon = { 0, 0, 0 } })
view("puzzleCentarZoom", "camPuzzleCentar", { at = boardAt:move(0.03, 0.03, 0), size = { 0.3, 0.28 }, pitch = 6, area = { 0.24, 0.28, 0.05 },
                                              areaAt = boardAt:move(0, 0.03, -0.01) })

-- The ball's rail at the shrine's foot: the ball rolls to the rail's end and the board's door opens.
local railAt = shrineFront:move(-0.06, 0.032, -0.03)
scenery(group {
  block(0.16, 0.012, 0.03, 0.002):move(0.05, -0.012, 0):paint(atlantis.MARBLE),
}:at(railAt))
node("PuzzleBall_Stick"):place(railAt)
local railTop = railAt:turn(90, 0, 0)
slider("Ballss", { at = railTop, travel = { 0.11, 0 }, radius = 0.011, shape = sphere(0.011, 10):move(0, 0, -0.011):paint(ACCENT) })
touch("Ballss/ballMAIN_1", railAt:move(0, 0.011, 0), { 0.03, 0.03, 0.03 })
scenery(goalMark(0.008, atlantis.GOLD):at(railTop:move(0.11, 0, -0.0005)))
view("statueSmallCZoom", "camStatueSmall_C", { at = railAt:move(0.055, 0.03, 0), size = { 0.18, 0.12 }, pitch = 24, area = { 0.16, 0.08, 0.06 } })
-- Marble balls on their bases round the shrine.
for i, base in ipairs(nodes "BallBase_List") do
  local a = plan.P(0.4, 0, 0.44, 160):move(-0.15 + (i - 1) * 0.05, 0, 0.06)
  base:place(a):dress(group { block(0.022, 0.03, 0.022, 0.002):paint(atlantis.MARBLE), box(0.026, 0.005, 0.026, 0.001):move(0, 0.03, 0):paint(atlantis.GOLD) })
end
for i, ball in ipairs(nodes "Ball_List") do
  local a = plan.P(0.4, 0, 0.44, 160):move(-0.15 + i * 0.05, 0.043, 0.06)
  ball:place(a):dress(sphere(0.01, 10):paint(atlantis.MARBLE))
end

-- The great column on the south-east. It turns at a tap to bring the niche in its back to the front.
local COL = plan.P(0.62, 0, -0.3, -20)
local colShape = group {
  atlantis.column(0.34, { radius = 0.04 }),
}:cut(plan.room(0.05, 0.07, 0.05):turn(0, 180, 0):move(0, 0.11, 0.045))
-- It stands half sunk in a wall, which hides its niche until it turns.
node("wallBIG_inner"):place(COL):dress(group {
  block(0.13, 0.36, 0.04, 0.003):move(0, 0, 0.045):paint(atlantis.stained(atlantis.STONES[2], 0.1)),
  box(0.14, 0.012, 0.05, 0.002):move(0, 0.36, 0.045):paint(atlantis.CREAM),
  atlantis.courses(0.13, 0.36, 0.04, atlantis.STONES[2]):move(0, 0, 0.045),
})
node("columnBIG_Aqua2"):place(COL):dress(colShape):collide(0.004)
  :animate { turn = { 0, 180, 0 }, time = 2, ease = ease.smooth, sound = "mech/doorStone" }
local nicheAt = COL:turn(0, 180, 0):move(0, 0.11, -0.014)
item("insertItemDoor2Pick", "item_horse", { at = nicheAt, shape = plan.seaHorse(0.05), icon = { 0, 20, 0 } })
view("hammerZoom", "camHammer", { at = nicheAt:move(0, 0.03, 0), size = { 0.24, 0.2 }, pitch = 16, area = { 0.08, 0.22, 0.06 },
                                 areaAt = COL:move(0, 0.14, 0) })
for i, name in ipairs { "columnBIG_Aqua", "columnBIG_Aqua3", "columsBIG_Aqua4" } do
  local a = ({ plan.P(0.7, 0, -0.05), plan.P(-0.66, 0, 0.3), plan.P(0.6, 0, 0.32) })[i]
  node(name):place(a):dress(atlantis.column(({ 0.3, 0.24, 0.2 })[i], { broken = ({ false, 0.55, 0.4 })[i] or nil, flutes = 6 }))
end

-- The bottle lying on the sand, with a little sea in it.
local BOTTLE = plan.P(0.66, 0.022, 0.22, -80)
local bottle = node("emptyBottle"):place(BOTTLE)
bottle:dress(lathe({ { 0.02, -0.045 }, { 0.022, -0.03 }, { 0.022, 0.02 }, { 0.009, 0.04 }, { 0.006, 0.06 }, { 0.007, 0.064 } }, 12)
  :turn(0, 0, 90):paint(glass(0xBFF4E8)))
bottle:animate { turn = { 0, 0, 4 }, ease = ease.swing, time = 5 }
node("seaMini"):place(BOTTLE):dress(group {
  box(0.07, 0.008, 0.03, 0.002):move(0, -0.014, 0):paint(atlantis.SAND),
})
for i, bit in ipairs(nodes "envMini_List") do
  local x = -0.03 + (i - 1) * 0.0034
  bit:place(BOTTLE:move(x, -0.01, ((i * 7) % 5 - 2) * 0.004)):dress(
    (i % 3 == 0 and sphere(0.002, 5) or cone(0.0018, 0.006 + (i % 4) * 0.002, 4)):paint(atlantis.CORAL[i % 4 + 1]))
end
node("finKare"):place(BOTTLE:move(0, 0.002, 0)):dress(atlantis.fish(0.012, 0xFFC84A):move(0, 0, -0.008))
  :animate { turn = { 0, 360, 0 }, time = 6 }
node("bottleMess"):place(BOTTLE:move(0.012, -0.006, 0.006)):dress(cylinder(0.003, 0.018, 6, 0):turn(0, 0, 90):paint(atlantis.CREAM))
view("bottleEnvZoom", "camBottleEnv", { at = BOTTLE, size = { 0.14, 0.1 }, pitch = 20, area = { 0.14, 0.08, 0.08 } })

-- A spade stuck in the sand by the chest.
local SPADE = plan.P(0.52, 0, -0.58, -40)
scenery(group {
  rod({ 0, 0.02, 0 }, { 0.02, 0.13, 0.01 }, 0.003, 5):paint(0x8A6040),
  box(0.026, 0.034, 0.003, 0.001):turn(0, 0, -10):move(0, 0.005, 0):paint(metal(0x8C9894)),
}:at(SPADE))
view("shovelZoom", "camShovel", { at = SPADE:move(0, 0.06, 0), size = { 0.14, 0.16 }, pitch = 14, area = { 0.08, 0.14, 0.08 } })
