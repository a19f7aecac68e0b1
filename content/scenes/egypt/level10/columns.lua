-- Twin pillars of four blocks. Turn the one to match the other, and its lower half sinks.
local egypt, plan = require "kit.themes.egypt", require "plan"
local STONE, PALE, CLAY, TURQUOISE, LAPIS = egypt.STONE, egypt.PALE, egypt.CLAY, egypt.TURQUOISE, egypt.LAPIS

local CODE = { 1, 0, 2, 3 }
-- Of each block, from the top.
local SIGNS = { { "eye", "ankh", "bird", "moon" }, { "bird", "moon", "eye", "ankh" }, { "moon", "ankh", "eye", "bird" }, { "ankh", "eye", "bird", "moon" } }
local FOOT, BLOCK, RADIUS = 0.135, 0.062, 0.07
local TOP = FOOT + 4 * BLOCK

local function blockAt(foot, i) return foot:move(0, TOP - (i - 0.5) * BLOCK, 0) end

local function pedestal(width)
  return group { block(width + 0.016, 0.025, 0.166):paint(CLAY), block(width, FOOT, 0.15):paint(STONE),
                 egypt.frieze(width - 0.02, 0.018):move(0, FOOT - 0.03, -0.075):radial(2) }
end

do
  local foot = at(-0.485, 0, -0.375, 42)
  scenery(group {
    pedestal(0.22), egypt.column(4 * BLOCK, 0.011):move(0.09, FOOT, 0):mirrored(),
    block(0.19, 0.014, 0.1):move(0, TOP + 0.001, 0):paint(STONE), egypt.cornice(0.19, 0.1):move(0, TOP + 0.015, 0),
    egypt.capstone(0.07):move(0, TOP + 0.064, 0), symbol("paw", 0.04):move(0, 0.06, -0.075):paint(CLAY) }:at(foot))
  for i, part in ipairs(nodes "columnRot_List") do
    drum(part, { at = blockAt(foot, i), radius = RADIUS, height = BLOCK - 0.002, speed = 1, faces = symbols(SIGNS[i], 0.046, ACCENT_MARK) })
  end
  node "dropperDown":place(foot):animate { move = { 0, 0.008 - 2 * BLOCK, 0 }, time = 1.8, ease = ease.smooth, sound = "mech/doorStone" }
  -- It rides on the third block, which half a turn brings to its place.
  cat("alien_8", { at = foot:move(0, FOOT + 2 * BLOCK - 0.001, 0):turn(0, 180, 0), coat = "grey" })
  view("column1Zoom", "camColumn1", { at = foot:move(0, FOOT + 2 * BLOCK - 0.01, 0), size = { 0.27, 0.42 }, pitch = 3, area = { 0.22, 0.36, 0.16 } })
end

-- The twin has lost its posts, and its capstone is loose.
do
  local foot = at(0.45, 0, 0.48, -135)
  scenery { pedestal(0.16):at(foot), each(CODE, function(detent, i)
    local sign = symbol(SIGNS[i][detent + 1], 0.046):move(0, 0, -0.0495):radial(4):paint(LAPIS)
    return (box(0.099, BLOCK, 0.099, 0.004):paint(PALE) + sign):at(blockAt(foot, i))
  end) }
  view("hintColumnZoom", "camHintColumn", { at = foot:move(0, FOOT + 2 * BLOCK - 0.01, 0), size = { 0.27, 0.42 }, pitch = 3, area = { 0.16, 0.24, 0.14 } })

  local cap = block(0.12, 0.02, 0.12):paint(TURQUOISE) + egypt.capstone(0.07):move(0, 0.019, 0)
  node "dropStoneTop":place(foot:move(0, TOP, 0)):dress(cap):collide()
    :animate { time = 1, sound = "mech/fall", pose = plan.tumble({ -0.16, 0.002 - TOP, 0.01 }, { 0, 25, 364 }) }
end
