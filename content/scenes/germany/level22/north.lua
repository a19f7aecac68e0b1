-- The back: a weapon rack that turns round on its pivot once each weapon hangs at its height, and three barrel
-- drums whose pegs must go home, each to the drum of its sign.
local germany, plan = require "kit.themes.germany", require "plan"
local N, OAK, IRON, STEEL = plan.N, germany.OAK, germany.IRON, metal(0xC9CCD2)
local WOOD = lighter(OAK, 0.3)

-- The rack: four weapons in grooves; rings mark where each hangs, from the bottom up.
local RACK_W, RACK_H = 0.17, 0.19
local rackAt = N:move(-0.1, 0.015, 0)
plan.niche(rackAt:move(0, RACK_H / 2, 0), RACK_W + 0.01, RACK_H + 0.01, 0.1)
local rack = node "empNosacOruzja":place(rackAt)
rack:dress { box(RACK_W, RACK_H, 0.012):move(0, RACK_H / 2, 0):paint(WOOD), border(rectangle(RACK_W, RACK_H), 0.008, 0.016):move(0, RACK_H / 2, 0):paint(OAK),
             box(RACK_W - 0.02, 0.01, 0.05):move(0, 0.02, 0.03):paint(OAK) }
rack:animate { turn = { 0, 180, 0 }, time = 2, ease = ease.smooth, sound = "mech/creak" }
local TRAVEL = 0.11
local weapons = {
  rod({ 0, -0.035, 0 }, { 0, 0.03, 0 }, 0.004, 6) + box(0.022, 0.005, 0.005):move(0, -0.018, 0),
  rod({ 0, -0.035, 0 }, { 0, 0.03, 0 }, 0.003, 6) + extrude(symmetric { { 0, 0.012 }, { -0.016, 0.02 }, { -0.012, -0.004 } }, 0.004):move(0, 0.018, 0.002),
  rod({ 0, -0.035, 0 }, { 0, 0.03, 0 }, 0.003, 6) + box(0.024, 0.012, 0.01):move(0, 0.028, 0),
  rod({ 0, -0.035, 0 }, { 0, 0.035, 0 }, 0.0025, 6) + cone(0.007, 0.016, 6):move(0, 0.035, 0),
}
for k, weapon in ipairs(nodes "weaponsSlide_List") do
  local x = -0.06 + 0.04 * (k - 1)
  local foot = rackAt:move(x, 0.04, -0.008)
  local goal = TRAVEL * (k - 1) / 3
  fix(group { grooves({ { vec(0, 0), vec(0, TRAVEL) } }, 0.009), goalMark(0.011):move(0, goal, -0.001),
              times(4, function(i) return painted({ vec(-0.008, TRAVEL * (i - 1) / 3), vec(0.008, TRAVEL * (i - 1) / 3) }, 0.002, 0.0007):paint(BRASS) end) }:at(foot), rack)
  weapon:place(foot):dress { knob(0.01), weapons[k]:move(0, 0, -0.012):paint(STEEL) }:collide(0.004)
    :animate { move = { 0, TRAVEL, 0 }, time = 0.6, loop = "loop/slideMetal" }:sound("Hotspot", "mech/detent")
end
-- Behind it, a shelf with the fifth cat, which the turn brings round.
local shelf = rackAt:move(0, 0.03, 0.05):turn(0, 180, 0)
node "stuffers_7":place(shelf):dress(block(0.1, 0.008, 0.07):paint(OAK))
cat("alien_5", { at = shelf:move(0, 0.008, 0), coat = "ginger", size = 0.8 })
view("cat8Zoom", "camCat8", { at = rackAt:move(0, RACK_H / 2, 0), size = { 0.2, 0.22 }, pitch = 6, area = { 0.18, 0.2, 0.06 } })

-- Three barrels whose tops turn. The pegs cross from top to top along the front row.
local drumsAt = at(-0.18, 0, 0.52, 180)
local R, SLOT, GAP = 0.044, 0.029, 0.1
local SIGNS = { "disc", "triangle", "square" }
local TOP = 0.1
-- At rest slot 1 of each drum faces the row, slot 0 lies to its left, 2 to its right and 3 at the back.
local SLOTS = { vec(-SLOT, 0, 0), vec(0, 0, -SLOT), vec(SLOT, 0, 0), vec(0, 0, SLOT) }
for d, rotor in ipairs(nodes "trisRots_List") do
  local centre = drumsAt:move(GAP * (d - 2), TOP, 0)
  scenery(barrel(TOP, WOOD):at(drumsAt:move(GAP * (d - 2), 0, 0)))
  trim(symbol(SIGNS[d], 0.03, 0.001):paint(0xF4CF4A):at(drumsAt:move(GAP * (d - 2), TOP * 0.45, -R - 0.004)))
  local disc = cylinder(R, 0.018, 16, 0.002):paint(ACCENT)
  local marks = group(each(SLOTS, function(slot) return decal(circle(0.012, 10), 0.0006):turn(90, 0, 0):move(slot.x, 0.0186, slot.z) end)):paint(RECESS)
  local sign = symbol(SIGNS[d], 0.014, 0.001):paint(ACCENT_MARK):move(0, 0.009, -R - 0.0006)
  rotor:place(centre):dress { disc, marks, sign, sign:turn(0, 90, 0), sign:turn(0, 180, 0), sign:turn(0, 270, 0) }
    :collideConvex(cylinder(R + 0.003, 0.02, 12, 0))
    :animate { turn = { 0, -360, 0 }, time = 2, loop = "loop/turn" }:sound("Hotspot", "mech/detent")
  for s = 1, 4 do node("empTriPathers_" .. (4 * (d - 1) + s)):place(centre:move(SLOTS[s] + vec(0, 0.018, 0))) end
end
-- Pieces 1-3 belong on drum 1, 4-6 on drum 2 and 7-10 on drum 3; the script deals them out at the start.
local homes = { 1, 2, 3, 5, 6, 7, 9, 10, 11, 12 }
for i, piece in ipairs(nodes "trisSliders_List") do
  local drum = i <= 3 and 1 or i <= 6 and 2 or 3
  local peg = cylinder(0.011, 0.016, 10, 0.002):paint(ACCENT) + symbol(SIGNS[drum], 0.013, 0.001):turn(90, 0, 0):move(0, 0.0166, 0):paint(ACCENT_MARK)
  piece:place(node("empTriPathers_" .. homes[i]):frame()):dress(peg):collide({ 0.03, 0.026, 0.03 }, { 0, 0.012, 0 }):sound("Play", "mech/tile")
end
-- A plank bridges the tops along the row; a lid over the rest of each top lets only the front peg be taken.
local reach = math.sqrt(R ^ 2 - SLOT ^ 2) - 0.004
trim(box(GAP - 2 * reach, 0.005, 0.022):move(0, TOP + 0.0155, -SLOT):row(2, GAP, 0, 0):paint(lighter(OAK, 0.2)):at(drumsAt))
local lids = {}
for d = 1, 3 do
  for _, s in ipairs { 1, 3, 4 } do lids[#lids + 1] = box(0.03, 0.03, 0.03, 0):move(SLOTS[s] + vec(GAP * (d - 2), TOP + 0.033, 0)) end
end
node "ga":place(drumsAt):collideExactly(group(lids))
-- An arrow round each drum's rim says that its top turns, and one on each plank that the front pegs cross it.
for d = 1, 3 do
  trim(turnArrow(R + 0.007, 200, 340, 0.004):turn(90, 0, 0):move(0, TOP - 0.006, 0):paint(BRASS):at(drumsAt:move(GAP * (d - 2), 0, 0)))
end
for p = 1, 2 do
  local head = symbol("triangle", 0.009, 0.0008):turn(90, 0, 0)
  trim(group { painted({ vec(-0.008, 0), vec(0.008, 0) }, 0.002, 0.0008):turn(90, 0, 0), head:turn(0, 90, 0):move(0.011, 0, 0), head:turn(0, -90, 0):move(-0.011, 0, 0) }
    :paint(BRASS):move(GAP * (p - 1.5), TOP + 0.018, -SLOT):at(drumsAt))
end
view("cat19Zoom", "camCat19", { at = drumsAt:move(0, TOP, -0.02), size = { 0.3, 0.2 }, pitch = 34, area = { 0.3, 0.2, 0.12 } })

-- The eighth cat waits in a fourth barrel, under a lid that the sorted pegs knock off.
local bigBarrel = drumsAt:move(0, 0, 0.1)
scenery(barrel(0.12, WOOD):at(bigBarrel))
door("cat8Insider", { at = bigBarrel:move(0, 0.118, 0), turn = { 0, 0, -100 }, move = { 0.04, -0.02, 0 }, time = 0.8, sound = "mech/thud",
                      shape = cylinder(0.042, 0.008, 12):paint(OAK) })
plan.catLift("cat8Lift", "alien_8", bigBarrel:move(0, 0.12, 0), 0.1, { coat = "brown", size = 0.8 })

-- On the wall behind the drums a board draws their moves as seen from above: a top turns round, and a front peg
-- crosses to the front of the next top.
local moves = N:move(0.18, 0.2, -0.007)
local CREAM = 0xF5EEDF
local TOPS = { -0.05, 0, 0.05 }
local function crossing(x)
  local head = symbol("triangle", 0.008)
  return group { painted({ vec(x - 0.014, 0), vec(x + 0.014, 0) }, 0.0025, 0.0012), head:turn(0, 0, -90):move(x + 0.017, 0, -0.0012),
                 head:turn(0, 0, 90):move(x - 0.017, 0, -0.0012) }:move(0, -0.006, 0)
end
trim(group {
  plate(0.17, 0.075, 0.004):paint(lighter(OAK, 0.5)), border(rectangle(0.17, 0.075), 0.004, 0.006):paint(OAK),
  group { group(each(TOPS, function(x) return ring(0.013, 0.017, 0.0012, 20):move(x, 0.002, 0) end)):paint(CREAM),
          group(each(TOPS, function(x) return decal(circle(0.0045, 10), 0.0012):move(x, -0.006, 0) end)):paint(CREAM),
          turnArrow(0.024, 35, 145, 0.0025):move(0, 0.002, 0):paint(BRASS), crossing(-0.025):paint(BRASS), crossing(0.025):paint(BRASS) }:move(0, 0, -0.004),
}:at(moves))
