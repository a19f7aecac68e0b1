-- The symbol board behind the phone booth: six blocks on thirteen points in rows of five, three and five, each
-- pushed one point a swipe onto the point that is engraved with its own sign. The board's door then opens and a
-- lift brings up the third cat.
local plan = require "plan"

local SPACING = 0.024
-- By point, its place on the board's face, right and up from its middle.
local POINTS = {}
for column = 1, 5 do POINTS[#POINTS + 1] = vec((column - 3) * SPACING, SPACING) end
for column = 2, 4 do POINTS[#POINTS + 1] = vec((column - 3) * SPACING, 0) end
for column = 1, 5 do POINTS[#POINTS + 1] = vec((column - 3) * SPACING, -SPACING) end

local SIGNS = { "star", "heart", "moon", "drop", "leaf", "bolt" }
local GOALS = { 1, 2, 4, 10, 11, 13 }
-- No block starts on a goal, so that every engraving is seen from the start.
local STARTS = { 8, 3, 12, 6, 9, 5 }

local face = board { at = plan.symbolBoard, size = { 0.15, 0.09 }, paint = plan.BOARD, on = "likoviDoor" }
local function pointFrame(i) return face:move(POINTS[i]) end
-- The first point's forward is the screen's up and its up the screen's left, for the script reads swipes by
-- them.
local pointAxes = face:turn(-90, 0, 0):turn(0, 0, 90)
local function pointAt(i) return pointFrame(i):turn(-90, 0, 0):turn(0, 0, 90) end
local members = nodes "empPath_List"
for i, member in ipairs(members) do member:place(pointAt(i)) end
assert((pointAxes:direction(0, 0, 1) - face:direction(0, 1, 0)):length() < 1e-4, "the board's forward is not up")
assert((pointAxes:direction(0, 1, 0) - face:direction(-1, 0, 0)):length() < 1e-4, "the board's up is not left")

-- The grooves between neighbours, and each goal engraved with its block's sign.
local links = {}
for a = 1, #POINTS do
  for b = a + 1, #POINTS do
    if (POINTS[a] - POINTS[b]):length() < SPACING * 1.1 then links[#links + 1] = { POINTS[a], POINTS[b] } end
  end
end
local engraved = { grooves(links, 0.006) }
for block, point in ipairs(GOALS) do
  engraved[#engraved + 1] = ring(0.0085, 0.0102, 0.0012, 12):move(POINTS[point]):move(0, 0, -0.0006):paint(plan.INK)
  engraved[#engraved + 1] = symbol(SIGNS[block], 0.011, 0.0008):move(POINTS[point]):move(0, 0, -0.0008):paint(plan.INK)
end
plan.trim(group(engraved):at(face), "likoviDoor")

for block, member in ipairs(nodes "sliders_List") do
  runner(member, { at = pointFrame(STARTS[block]), sign = symbol(SIGNS[block], 0.009), radius = 0.0105 }):collide(0.001)
end
