-- The sea floor round the wreck and the house: the cupboard whose left door hides the scissors; the crate whose
-- lid two ropes tie down over the fish; the chest with a shark on its lid, whose three pieces slide into place;
-- the marble toilet whose lid lifts on the sixth cat, with the plunger beside it; a broken roof on two columns
-- that falls at a tap; the pots, the postcards, kelp, coral and stones.
local atlantis, plan = require "kit.themes.atlantis", require "plan"
local GILT = metal(atlantis.GOLD)
local WOOD = 0x7A5230

node("waterMain"):place(ORIGIN)
node("rotator2"):place(ORIGIN)
node("beamsRoto"):place(ORIGIN)
node("Sand_01"):place(ORIGIN)
node("flore29_63"):place(plan.at(0.2, 0, -0.12)):dress(atlantis.mosaic(0.3, 0.18, { tile = 0.02 }))

-- ---- The cupboard: a marble chest of two doors, which a finger swings open; the scissors on the left shelf.
local CUP = plan.at(-0.15, 0, -0.3, 12)
node("buildingoutsidestuff_3"):place(CUP)
local CW, CH, CD = 0.14, 0.13, 0.08
scenery(group {
  block(CW, CH, CD, 0.004):paint(atlantis.stained(atlantis.MARBLE, 0.05)):cut(box(CW - 0.016, CH - 0.02, CD, 0):move(0, CH / 2 + 0.002, -0.012):paint(atlantis.SHADE)),
  box(CW + 0.012, 0.012, CD + 0.012, 0.003):move(0, CH + 0.004, 0):paint(GILT),
  box(CW - 0.018, 0.004, CD - 0.02, 0):move(0, CH / 2 + 0.002, 0.0):paint(atlantis.MARBLE),
}:at(CUP))
for i, leaf in ipairs(nodes "doorClick_List") do
  local side = i == 1 and -1 or 1
  local hinge = CUP:move(side * (CW / 2 - 0.008), 0.012, -CD / 2 - 0.003)
  leaf:place(hinge):dress(group {
    plate(CW / 2 - 0.01, CH - 0.024, 0.006, 0.003):move(-side * (CW / 4 - 0.005), (CH - 0.024) / 2, 0):paint(ACCENT),
    sphere(0.005, 8):move(-side * (CW / 2 - 0.02), (CH - 0.024) / 2, -0.006):paint(GILT),
  }):collide(0.002):animate { turn = { 0, -side * 110, 0 }, time = 1, loop = "loop/slideWood" }
end
local scissors = group {
  box(0.004, 0.04, 0.002, 0):turn(0, 0, 12):move(-0.004, 0.0, 0),
  box(0.004, 0.04, 0.002, 0):turn(0, 0, -12):move(0.004, 0.0, 0.002),
  torus(0.007, 0.0018, 10, 4):turn(90, 0, 0):move(-0.008, -0.026, 0):paint(ACCENT_MARK),
  torus(0.007, 0.0018, 10, 4):turn(90, 0, 0):move(0.008, -0.026, 0):paint(ACCENT_MARK),
}:paint(metal(0xD9D4CC))
plan.scissors = scissors
local cupItem = CUP:move(-0.032, CH / 2 + 0.004, -0.005):turn(90, 0, 70)
item("Skarelevel", "itemScissors", { at = cupItem, shape = scissors, icon = { 0, 0, 30 }, margin = 0.004 })
touch("itempickup", CUP:move(-0.032, CH / 2 + 0.01, -0.005), { 0.05, 0.02, 0.05 })
pot("pot_02", { at = CUP:move(0.11, 0, 0.01), kind = "jar", height = 0.06, paint = atlantis.MOSAIC[3] })
view("cat8Zoom", "camCat8", { at = CUP:move(0, CH / 2, -CD / 2), size = { 0.22, 0.18 }, pitch = 14, area = { 0.18, 0.16, 0.12 } })

-- ---- The crate: a fish lies in it under a lid that two ropes tie down, each knotted at the front. The
-- scissors cut a knot; with both ropes cut, the lid springs open.
local CRATE = plan.at(-0.28, 0, -0.57, 14)
local KW, KH, KD = 0.12, 0.055, 0.08
node("p8wood_5"):place(CRATE)
scenery(group {
  block(KW, KH, KD, 0.003):paint(WOOD):cut(box(KW - 0.012, KH, KD - 0.012, 0):move(0, KH / 2 + 0.006, 0):paint(darker(WOOD, 0.4))),
}:at(CRATE))
for i, board in ipairs(nodes "p8wood_List") do
  if i <= 3 then board:place(CRATE:move(0, 0.012 + 0.016 * (i - 1), -KD / 2 - 0.002)):dress(box(KW + 0.004, 0.004, 0.003, 0):paint(darker(WOOD, 0.2))) end
end
local fishShape = group {
  sphere(0.016, 10):scale(1.7, 0.65, 0.9):paint(metal(0xB9C6CC)),
  cone(0.012, 0.014, 6):turn(0, 0, 90):move(0.036, 0, 0):scale(1, 1, 0.3):paint(metal(0x9AA8AE)),
}
item("p8fish_puzzle", "itemFish", { at = CRATE:move(0, 0.044, 0.004), shape = fishShape, icon = { 0, 0, 0 }, margin = 0.004 })
touch("p7fishpickup", CRATE:move(0, 0.046, 0.004), { 0.08, 0.024, 0.05 })
scenery(box(KW - 0.014, 0.03, KD - 0.014, 0.004):move(0, 0.024, 0):paint(atlantis.KELP[3]):at(CRATE))
node("p8fish_1"):place(CRATE:move(-0.09, 0, 0.02)):dress(atlantis.starfish(0.04):turn(90, 0, 0):move(0, 0.003, 0))
node("p8fish_2"):place(CRATE:move(0.09, 0, 0.03)):dress(atlantis.shell(0.03):move(0, 0.002, 0))
node("p8rope_1"):place(CRATE:move(0.08, 0, -0.05)):dress(group(times(3, function(i) return torus(0.014 - i * 0.002, 0.0025, 12, 4):move(0, 0.0025 + 0.004 * i, 0) end)):paint(0xB8A47A))
-- The lid, hinged at the back, and the ropes over it.
node("p8wood_4"):place(CRATE:move(0, KH, KD / 2)):dress(group {
  box(KW + 0.006, 0.008, KD + 0.004, 0.002):move(0, 0.004, -KD / 2 - 0.002):paint(lighter(WOOD, 0.1)),
  box(KW, 0.003, 0.006, 0):move(0, 0.009, -KD / 2):row(2, 0, 0, 0.05):paint(darker(WOOD, 0.2)),
}):animate { turn = { 110, 0, 0 }, time = 0.9, ease = ease.overshoot, sound = "mech/doorWood" }
local ROPE = 0xD8C8A0
local function ropeOver(x)
  return tube({ { x, -0.04, 0.048 }, { x, 0.065, 0.045 }, { x, 0.066, -0.044 }, { x, 0.035, -0.05 } }, 0.0028, 5)
end
local knots = {}
for k, rope in ipairs { "p8ropepuzzle_1", "p8ropepuzzle_3" } do
  local x = (k == 1 and -0.03 or 0.03)
  local knot = CRATE:move(x, 0.035, -KD / 2 - 0.012)
  knots[k] = knot
  node(rope):place(CRATE:move(x, 0, 0)):hold(ropeOver(0):at(CRATE:move(x, 0, 0)):paint(ROPE))
    :animate { move = { 0, -0.02, 0 }, scale = { 1, 0.02, 1 }, time = 0.6, ease = ease.accelerate, sound = "mech/creak" }
  node(k == 1 and "p8ropepuzzle_2" or "p8ropepuzzle_4"):place(knot):dress(group {
    sphere(0.006, 8):paint(ROPE), tube({ { 0, 0, 0 }, { 0.004, -0.012, -0.002 }, { 0.002, -0.022, -0.001 } }, 0.002, 4):paint(ROPE),
  }):animate { move = { 0, -0.033, -0.01 }, turn = { 40, 0, 20 }, time = 0.6, ease = ease.bounce }
end
-- The scissors come to each knot and close on it: pair 2 for the first rope, pair 1 for the second.
for k, pair in ipairs { { "p8Scissors_2_1", "p8Scissors_2_2" }, { "p8Scissors_1_1", "p8Scissors_1_2" } } do
  local knot = knots[k]
  local away = knot:move(0, 0.015, -0.04)
  node(pair[1]):place(away):animate { move = { 0, -0.015, 0.04 }, time = 0.6, ease = ease.smooth, sound = "mech/slide" }
  node(pair[2]):place(away):dress(plan.scissors:turn(0, 0, 90):move(0.02, 0, 0)):animate { turn = { 0, 0, 25 }, time = 0.6, ease = ease.accelerate, sound = "mech/latch" }
end
view("cat9Zoom", "camCat9", { at = CRATE:move(0, 0.04, -0.02), size = { 0.2, 0.15 }, pitch = 40, area = { 0.18, 0.1, 0.14 } })
for k, place in ipairs(nodes "p7placeitem_List") do
  place:place(knots[k]):collide({ 0.03, 0.03, 0.02 })
  fix(decal(circle(0.009, 12), 0.0005):paint(atlantis.MOSAIC[1]):at(knots[k]:move(0, 0, 0.009)), trimmings())
end

-- ---- The chest behind the house: on its lid the outline of a shark, and three pieces of it beside, which
-- slide into place. Whole, the lid opens on the fifth cat.
local CHEST = plan.at(-0.02, 0, 0.6, 180)
local XW, XH, XD = 0.16, 0.08, 0.11
node("p3chestbottom"):place(CHEST)
scenery(group {
  block(XW, XH, XD, 0.004):paint(0x6E4A2C):cut(box(XW - 0.014, XH, XD - 0.014, 0):move(0, XH / 2 + 0.008, 0):paint(darker(0x6E4A2C, 0.4))),
  block(XW + 0.006, 0.008, XD + 0.006, 0.002):move(0, 0.014, 0):paint(metal(atlantis.BRONZE)),
}:at(CHEST))
cat("alien_5", { at = CHEST:move(0, 0.008, 0), size = 0.7 })
local LID = CHEST:move(0, XH, XD / 2)
local LID_FACE = LID:move(0, 0.008, -XD / 2 - 0.002):turn(90, 0, 0)
-- The shark, in the lid's own plane: nose to the left.
local SHARK = { { -0.06, 0 }, { -0.045, 0.012 }, { -0.01, 0.016 }, { 0.004, 0.034 }, { 0.016, 0.016 }, { 0.035, 0.01 }, { 0.048, 0.004 },
                { 0.062, 0.026 }, { 0.058, 0.0 }, { 0.064, -0.022 }, { 0.046, -0.004 }, { 0.02, -0.012 }, { -0.03, -0.014 }, { -0.05, -0.008 } }
local PIECES = {
  { outline = { { -0.06, 0 }, { -0.045, 0.012 }, { -0.03, 0.015 }, { -0.03, -0.014 }, { -0.05, -0.008 } }, start = { -0.02, -0.04 } },
  { outline = { { -0.01, 0.016 }, { 0.004, 0.034 }, { 0.016, 0.016 } }, start = { 0.02, -0.042 } },
  { outline = { { 0.048, 0.004 }, { 0.062, 0.026 }, { 0.058, 0.0 }, { 0.064, -0.022 }, { 0.046, -0.004 } }, start = { 0.055, -0.04 } },
}
local lid = node("p3PuzzleTop"):place(LID):dress(group {
  box(XW + 0.008, 0.008, XD + 0.006, 0.002):move(0, 0.004, -XD / 2 - 0.002):paint(0x8A6038),
})
fix(group {
  decal(rectangle(0.14, 0.06, 0.004), 0.0004):move(0, 0.012, 0):paint(lighter(atlantis.MOSAIC[2], 0.4)),
  decal(SHARK, 0.0008):move(0, 0.012, 0):paint(0x5E7480),
  decal(circle(0.0025, 8), 0.0012):move(-0.045, 0.016, 0):paint(0xF8F4EC),
}:at(LID_FACE), lid)
for k, piece in ipairs(nodes "p3PuzzleList") do
  local outline = PIECES[k].outline
  local startAt = LID_FACE:move(PIECES[k].start[1], PIECES[k].start[2] + 0.012, 0)
  -- The piece is modelled where it belongs, and starts off to the front of the picture.
  local goal = vec(0, 0)
  for _, p in ipairs(outline) do goal = goal + vec(p) / #outline end
  fix(border(each(outline, function(p) return vec(p) - goal end), 0.0012, 0.001):move(goal):move(0, 0.012, 0):paint(GILT):at(LID_FACE), lid)
  local shape = group {
    extrude(each(outline, function(p) return vec(p) - goal end), 0.004):paint(0x5E7480),
    border(each(outline, function(p) return vec(p) - goal end), 0.0016, 0.005):paint(ACCENT),
  }
  local placed = LID_FACE:move(goal):move(0, 0.012, 0)
  piece:place(startAt):hold(shape:at(startAt)):collide(0.004)
    :animate { shift = placed.position - startAt.position, time = 0.6, sound = "mech/tile" }
end
lid:animate { turn = { 100, 0, 0 }, time = 1.1, ease = ease.smooth, sound = "mech/doorWood" }
view("cat5Zoom", "camCat5", { at = CHEST:move(0, XH + 0.01, -XD / 2 + 0.02), size = { 0.2, 0.16 }, pitch = 50, area = { 0.2, 0.1, 0.16 },
                              areaAt = CHEST:move(0, XH / 2 + 0.01, 0) })

-- ---- The toilet at the back right: a marble throne on a step. The lid lifts as the finger turns it round its
-- hinge, seen from the left; the sixth cat rises out of the bowl.
local TOILET = plan.at(0.46, 0, 0.52, 205)
node("toilet1"):place(TOILET)
scenery(group {
  block(0.12, 0.012, 0.13, 0.003):paint(atlantis.MARBLE),
  lathe({ { 0.026, 0.012 }, { 0.03, 0.03 }, { 0.045, 0.06 }, { 0.047, 0.07 }, { 0.036, 0.07 }, { 0.03, 0.05 } }, 16):scale(1, 1, 1.15):paint(atlantis.MARBLE),
  block(0.09, 0.09, 0.03, 0.004):move(0, 0.012, 0.055):paint(atlantis.MARBLE),
  box(0.096, 0.01, 0.036, 0.003):move(0, 0.106, 0.055):paint(GILT),
  atlantis.shell(0.03, atlantis.GOLD):turn(-90, 0, 0):move(0, 0.07, 0.039),
}:at(TOILET))
local HINGE = TOILET:move(0, 0.072, 0.038):turn(0, 90, 0)
node("toiletdaska"):place(HINGE):dress(group {
  box(0.094, 0.006, 0.104, 0.003):move(0.051, 0.003, 0):scale(1, 1, 1):paint(ACCENT),
  box(0.012, 0.004, 0.02, 0.002):move(0.1, 0.003, 0):paint(ACCENT_MARK),
}):collide(0.004):animate { turn = { 0, 0, 100 }, time = 1, sound = "mech/doorStone" }
local riser = node("toiletCatRiser"):place(TOILET:move(0, -0.01, 0))
riser:animate { move = { 0, 0.075, 0 }, time = 1.2, ease = ease.settle, sound = "mech/rise" }
cat("alien_6", { at = TOILET:move(0, -0.01, 0), size = 0.62 })
node("empToiletEffect"):place(TOILET:move(0, 0.08, 0))
effect("sparkle", { on = "empToiletEffect", size = 0.1, playing = true })
view("cat6Zoom", "camCat6", { at = TOILET:move(0, 0.075, 0):turn(0, 90, 0), size = { 0.22, 0.2 }, pitch = 14, area = { 0.16, 0.16, 0.16 },
                              areaAt = TOILET:move(0, 0.06, 0) })
local PLUNGER_AT = TOILET:move(0.045, 0, -0.09)
item("plungerpickUp", "itemPlunger", { at = PLUNGER_AT:move(0, 0.0, 0):turn(-78, 0, 0), shape = plan.plunger, icon = { 0, 90, 0 }, margin = 0.006 })
touch("plungerpickUpArea", PLUNGER_AT:move(0, 0.035, 0), { 0.03, 0.08, 0.03 })

-- ---- The broken roof on two blue columns at the back left; tapped, it slides off them to the sand.
local RUIN = plan.at(-0.5, 0, 0.52, 150)
for i, column in ipairs(nodes "columnsblue_List") do
  local at = RUIN:move((i == 1 and -1 or 1) * 0.07, 0, 0)
  column:place(at)
  scenery(atlantis.column(0.2 - 0.03 * i, { paint = lighter(atlantis.MOSAIC[1], 0.35) }):at(at))
end
local ROOF_AT = RUIN:move(0, 0.17, 0)
node("emptdet_an"):place(ROOF_AT):animate { time = 1.2, ease = ease.bounce, sound = "mech/fall", pose = function(t)
  return ORIGIN:move(0.1 * t, -0.165 * t, 0.02 * t):turn(0, 0, -28 * t)
end }
node("roofBroken2"):place(ROOF_AT):dress(group {
  box(0.2, 0.02, 0.09, 0.003):turn(0, 0, -8):paint(atlantis.MARBLE),
  box(0.2, 0.012, 0.094, 0):move(0, 0.016, 0):turn(0, 0, -8):paint(atlantis.MOSAIC[3]),
})
touch("dropRoofArea", ROOF_AT:move(0, 0.01, 0), { 0.2, 0.05, 0.1 })
node("empEf2"):place(RUIN:move(0.1, 0.005, 0))
effect("dust", { on = "empEf2", size = 0.16, playing = true })
node("roofBroken"):place(plan.at(-0.62, 0, 0.28)):dress(box(0.12, 0.018, 0.07, 0.003):turn(0, 30, 6):move(0, 0.006, 0):paint(atlantis.MARBLE))
node("roofBroken1"):place(plan.at(0.6, 0, 0.05)):dress(box(0.1, 0.016, 0.06, 0.003):turn(0, -20, -5):move(0, 0.005, 0):paint(atlantis.STONES[1]))

-- ---- Pots and postcards.
pot("pot_01", { at = plan.at(0.08, 0, -0.66), kind = "amphora", height = 0.07, paint = atlantis.MOSAIC[3] })
pot("pot_05", { at = plan.on("north", 0.1, 0, 0.03), kind = "jar", height = 0.05, paint = atlantis.MOSAIC[3] })
postcard("post_atlantis10", { at = plan.SHIP:move(-0.07, plan.DECK, 0.078):turn(-14, 180, 0), size = 0.7, view = { "post1", "camPost1", pitch = 48 } })
postcard("post_atlantis11", { at = plan.at(0.66, 0, -0.12, -80):turn(-16, 0, 0), size = 0.8, view = { "post2", "camPost2" } })
postcard("post_atlantis12", { at = plan.at(-0.3, 0, 0.62, 170):turn(-18, 0, 0), size = 0.8, view = { "post3", "camPost3" } })
node("buildingcatbox1"):place(plan.ROOF)

-- ---- Kelp that sways, coral, shells and stones.
-- Kept out of the lines of the close-ups, which mostly look in from the rim.
local KELP = { { -0.72, -0.05 }, { -0.7, 0.18 }, { -0.64, 0.38 }, { -0.66, -0.26 }, { -0.42, 0.66 }, { -0.2, 0.74 }, { 0.12, 0.75 },
               { 0.42, 0.68 }, { 0.73, -0.2 }, { 0.66, -0.45 }, { -0.7, -0.4 }, { 0.05, -0.76 }, { 0.3, -0.74 }, { -0.74, 0.3 } }
for i, plant in ipairs(nodes "level27_flora_List") do
  local spot = KELP[i]
  plant:place(plan.at(spot[1], 0, spot[2]):turn(0, 40 * i, 0))
    :dress(atlantis.kelp(0.16 + 0.08 * ((i * 7) % 5) / 4, { paint = atlantis.KELP[i % 3 + 1], blades = 1 }))
    :animate { turn = { 0, 0, 7 }, time = 6, ease = ease.swing }
end
local CORAL = { { -0.02, -0.5 }, { 0.62, -0.05 }, { -0.3, 0.32 }, { 0.3, 0.42 }, { 0.2, -0.62 }, { -0.1, 0.4 } }
for i, coral in ipairs(nodes "level27_staticflora_List") do
  local spot = CORAL[i]
  local shape = i % 3 == 1 and atlantis.branchingCoral(0.08, atlantis.CORAL[2]) or i % 3 == 2 and atlantis.brainCoral(0.04, atlantis.CORAL[1])
    or atlantis.fanCoral(0.08, atlantis.CORAL[3])
  coral:place(plan.at(spot[1], 0, spot[2]):turn(0, 70 * i, 0)):dress(shape)
end
for i, stone in ipairs(nodes "Stone_List") do
  local yaw = 137.5 * i
  local r = 0.5 + 0.24 * ((i * 13) % 10) / 10
  stone:place(around(r, yaw, 0))
  if i % 3 == 0 then stone:dress(rock(0.016 + 0.008 * (i % 2)):paint(atlantis.STONES[i % 3 + 1])) end
end
for i, rockNode in ipairs(nodes "lvl27_rock_List") do
  rockNode:place(around(0.66, 100 + 95 * i, 0)):dress(atlantis.rocks(0.05, 3))
end
for i, stuff in ipairs(nodes "buildingoutsidestuff_List") do
  if i ~= 3 then stuff:place(plan.on("west", -0.1 + 0.1 * i, 0, 0.02)) end
end
node("intersers"):place(plan.at(0.0, 0, 0.0))
node("darara"):place(plan.at(0.0, 0, 0.0))
