-- The diggers' scaffold, up the statue's flank.
local egypt, plan = require "kit.themes.egypt", require "plan"
local PALE, CLAY, TURQUOISE = egypt.PALE, egypt.CLAY, egypt.TURQUOISE

-- It faces west: x runs toward the statue's head, and z toward the wall.
local foot = at(-0.385, 0, 0.15, 90)
local HALF_DEPTH, BAY = 0.075, 0.22
local LOW, MIDDLE, HIGH = 0.28, 0.57, 0.88

local function pole(x, z, height)
  local lashings = each({ LOW, MIDDLE, HIGH }, function(y)
    return y < height and cylinder(0.0115, 0.016, 6, 0):move(x, y - 0.026, z):paint(ROPE) or nil
  end)
  return cylinder(0.008, height, 6, 0):move(x, 0, z):paint(DARK_WOOD) + group(lashings)
end

local function deck(y, from, to)
  local middle, length = (from + to) / 2, to - from
  return planks(length + 0.03, 2 * HALF_DEPTH + 0.03):move(middle, y, 0)
    + box(length + 0.07, 0.012, 0.012, 0):row(2, 0, 0, 2 * HALF_DEPTH):move(middle, y - 0.016, 0):paint(DARK_WOOD)
end

local function brace(from, to) return rod(from, to, 0.005):paint(WOOD) end

local JIB, HOOK = vec(0.4, 1.09, -0.04), 0.78
scenery(group {
  each({ -HALF_DEPTH, HALF_DEPTH }, function(z)
    return { pole(-BAY, z, MIDDLE + 0.09), pole(0, z, HIGH + 0.09), pole(BAY, z, z > 0 and 1.14 or HIGH + 0.09) }
  end),
  deck(LOW, -BAY, BAY), deck(MIDDLE, -BAY, BAY), deck(HIGH, 0, BAY),
  brace({ 0, 0.03, -HALF_DEPTH }, { BAY, LOW - 0.03, -HALF_DEPTH }), brace({ 0, LOW - 0.03, -HALF_DEPTH }, { BAY, 0.03, -HALF_DEPTH }),
  brace({ 0, MIDDLE, HALF_DEPTH }, { BAY, HIGH - 0.03, HALF_DEPTH }), brace({ BAY, LOW, HALF_DEPTH }, { BAY, MIDDLE - 0.03, -HALF_DEPTH }),
  brace({ 0, HIGH + 0.075, HALF_DEPTH }, { BAY, HIGH + 0.075, HALF_DEPTH }), brace({ -BAY, MIDDLE + 0.07, -HALF_DEPTH }, { -BAY, MIDDLE + 0.07, HALF_DEPTH }),
  ladder(MIDDLE + 0.06, 0.06, 9):turn(0, -90, 0):move(BAY + 0.112, 0, 0),
  ladder(HIGH - MIDDLE, 0.05, 14):move(0.15, MIDDLE, -0.06),
  beam({ BAY - 0.06, 1.05, HALF_DEPTH + 0.035 }, JIB, 0.013):paint(WOOD), brace({ BAY, 0.95, HALF_DEPTH }, lerp(vec(BAY, 1.06, HALF_DEPTH), JIB, 0.65)),
  rod({ BAY, 1.135, HALF_DEPTH }, JIB, 0.002, 4):paint(ROPE), disc(0.018, 0.008, 10):move(JIB + vec(0, -0.012, 0.004)):paint(DARK_WOOD),
  sack(0.06):move(-0.17, LOW, 0.02), vessel("bowl", 0.03, TURQUOISE):move(0.05, MIDDLE, -0.03),
}:at(foot))
ornament("Hoist", foot:move(JIB), group {
  rod({ 0, 0, 0 }, { 0, HOOK - JIB.y + 0.07, 0 }, 0.002, 4):paint(ROPE),
  (basket(0.04, 0.04) + egypt.drift(0.066, 0.024, 0.066):move(0, 0.026, 0)
    + rod({ 0, 0.12, 0 }, { 0.036, 0.036, 0 }, 0.0016, 4):radial(3):paint(ROPE)):move(0, HOOK - JIB.y - 0.05, 0) }):sway({ 2, 0, 3 }, 3.4)

scenery(rug(0.14, 0.11, TURQUOISE, PALE):at(foot:move(-0.11, MIDDLE, 0)))
cat("alien_2", { at = foot:move(-0.11, MIDDLE + 0.003, -0.01), coat = "grey", view = { "cat2Zoom", "camCat2" } })
plan.pyramid(2, foot:move(0.11, LOW, -0.03), { pitch = 14 })

-- The crowbar was left on the top deck.
local rack = foot:move(0.11, HIGH, 0)
scenery(group { crate(0.05):move(0.045, 0, 0.02), torus(0.02, 0.005, 10, 4):row(2, 0, 0.009, 0):move(-0.065, 0.009, 0.03):paint(ROPE) }:at(rack))
effect("twinkle", { playing = true, size = 0.07, on = item("leverPickup", "itemLever", {
  at = rack:move(-0.05, 0.005, -0.018):turn(0, 166, 58), shape = plan.CROWBAR, icon = { 0, 0, -40 }, margin = 0.014 }) })
spot("leverZoom", "camLever", { at = rack, size = { 0.22, 0.2 }, area = { 0.2, 0.15, 0.16 } })

postcard("post_egypt6", { at = foot:move(-0.11, 0.058, -0.03):turn(14, 0, 0),
                          view = { "cat10Zoom", "camCat10", at = foot:move(-0.11, 0.035, -0.03), pitch = 12 } })
scenery(group { crate(0.06), crate(0.05):move(0.005, 0.058, 0.04), crate(0.06):move(0, 0, 0.058) }:at(foot:move(-0.11, 0, -0.022)))

-- A block left too near the edge.
local perch, fall = foot:move(-0.09, LOW, -0.062), vec(0.1, -LOW, -0.11)
node "dropStone":place(perch:move(0, 0.026, 0)):dress(box(0.07, 0.052, 0.052):paint(PALE) + symbol("fish", 0.04):move(0, 0, -0.026):radial(2):paint(CLAY))
  :animate { time = 0.5, sound = "mech/fall", pose = plan.tumble(fall, { -180, 20, 0 }) }
touch("clickStone", perch:move(0, 0.035, 0), { 0.11, 0.11, 0.09 })
plan.script.stoneHit = effect("dust", { at = perch:move(fall), size = 0.11, fields = { startDelay = 0.58 } })
