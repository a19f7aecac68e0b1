-- The street front: the first cat on the brownstone's stoop, the bin with the second, the hydrant, and the
-- cinema's main doors, whose two bolts free the dial that opens them.
local plan = require "plan"
local ny = require "kit.themes.ny"

local cinema, brownstone = plan.cinema, plan.brownstone
local KERB_TOP = 0.012

-- The first cat sits on the brownstone's stoop, in the open.
cat("alien_1", { at = brownstone.south:move(-0.1, 0.06, -0.05), view = { "cat1Zoom", "camCat1" } })

-- The bin stands on the sidewalk; its lid is turned open, and the second cat and a postcard wait inside.
do
  local foot = at(-0.24, KERB_TOP, plan.SIDEWALK_Z - 0.02)
  -- Open at the top, so that what is inside shows once the lid is off.
  local wall = box(0.07, 0.06, 0.006, 0.002):move(0, 0.03, 0.032)
  scenery(group { wall, wall:turn(0, 90, 0), wall:turn(0, 180, 0), wall:turn(0, 270, 0),
                  box(0.064, 0.004, 0.064, 0):move(0, 0.002, 0) }:paint(ny.IRON_GREEN):at(foot))
  -- Laid on its back, the lid turns as the finger circles it, and screws up off the bin and aside; an arrow on
  -- it shows the way round.
  door("kontejnertop", { at = foot:move(0, 0.062, 0):turn(90, 0, 0), turn = { 0, 0, -360 }, move = { 0.05, 0, -0.03 },
                         time = 1, ease = ease.linear, sound = "mech/doorWood",
                         shape = disc(0.038, 0.006, 16):paint(ACCENT)
                           + turnArrow(0.024, 210, -30, 0.005):move(0, 0, -0.006):paint(ACCENT_MARK) })
    :collide(0.004)
  cat("alien_2", { at = foot:move(0, 0.006, 0), size = 0.6 })
  postcard("post_ny9", { at = foot:move(0.012, 0.006, -0.012):turn(60, 0, 0), size = 0.5 })
  view("kontejnerZoom", "camKontejner", { at = foot:move(0, 0.03, 0), size = { 0.14, 0.14 }, pitch = 62,
                                          area = { 0.14, 0.12, 0.14 } })
end

-- The hydrant, which splashes once when tapped.
do
  local foot = at(0.3, KERB_TOP, plan.SIDEWALK_Z - 0.04)
  scenery(ny.hydrant(0.045):at(foot))
  door("poklopac", { at = foot:move(0, 0.045, 0), move = { 0, 0.02, 0 }, time = 0.6,
                     shape = dome(0.012, 10):paint(ny.IRON_GREEN) })
  touch("vodoskoClick", foot:move(0, 0.025, 0), { 0.04, 0.05, 0.04 })
  view("hidrantZoom", "camHidrant", { at = foot:move(0, 0.025, 0), size = { 0.12, 0.12 }, pitch = 12,
                                      area = { 0.06, 0.07, 0.06 } })
end

-- The main doors under the marquee. Each leaf carries a bolt; with both drawn, the dial across their seam
-- turns, and a quarter turn to the star opens them on the lobby.
do
  local width, height, depth = 0.16, 0.18, 0.14
  local sill = cinema.south:move(0, KERB_TOP, 0)
  ny.doorway(cinema, sill, width, height, depth, ny.SHADE)
  node("interiorMain_1"):place(sill:move(0, 0, depth / 2))
  cat("alien_6", { at = sill:move(0, 0, depth * 0.6) })

  local leafShape = plate(width / 2 - 0.004, height - 0.004, 0.008):move(width / 4, height / 2, 0):paint(ny.IRON_GREEN)
  local left = door("doorCatDown_1", { at = sill:move(-width / 2, 0, 0.006), turn = { 0, -100, 0 }, shape = leafShape })
  local right = door("doorCatDown_2", { at = sill:move(width / 2, 0, 0.006), turn = { 0, 100, 0 },
                                        shape = leafShape:scale(-1, 1, 1) })
  slider("slidersPassive_1", { at = sill:move(-0.06, 0.05, -0.004), travel = { 0.03, 0 }, radius = 0.01, on = left })
  slider("slidersPassive_2", { at = sill:move(0.06, 0.05, -0.004), travel = { -0.03, 0 }, radius = 0.01, on = right })

  -- The dial is a knob with a knurled rim and a grip bar whose pointed end reaches out to the mark it stands
  -- at; a faint arrow on the door runs from the top mark round to the star.
  local seam = sill:move(0, 0.1, -0.004)
  local DIAL = 0.024
  local grip = { { -0.0045, -0.017 }, { 0.0045, -0.017 }, { 0.0045, 0.019 }, { 0, 0.031 }, { -0.0045, 0.019 } }
  local knob = group {
    extrude(gearOutline(DIAL, 30, 0.0016), 0.01, 0.0008):paint(ACCENT),
    prism(grip, 0.006, 0.0012):move(0, 0, -0.013):paint(ACCENT),
    decal(chain({ { -0.001, -0.012 }, { 0.001, -0.012 } }, { { 0.001, 0.02 }, { 0, 0.026 }, { -0.001, 0.02 } }))
      :move(0, 0, -0.016):paint(ACCENT_MARK),
  }
  dial("midRot_1", { at = seam, speed = -1, radius = DIAL, touch = "doorRotator", on = left, shape = knob })
  -- Its marks, a quarter turn apart from the top: the star and the arrow to it are on the right leaf, so that
  -- they stay in sight as the doors part.
  local function mark(sign, angle) return symbol(sign, 0.012):paint(BRASS):move(polar(DIAL * 1.55, angle)):at(seam) end
  fix(mark("disc", 90) + mark("disc", 180) + mark("disc", 270), left)
  fix(mark("star", 0) + turnArrow(DIAL * 1.55, 76, 16, 0.0022):paint(mix(ny.PAPER, ny.IRON_GREEN, 0.45)):at(seam), right)
  node("midRot_2"):place(seam):animate { turn = { 0, 0, -360 }, time = 2 }
  view("cameraZoom", "camCamera", { at = sill:move(0, height / 2, 0), size = { 0.24, 0.24 }, pitch = 8,
                                    area = { 0.2, 0.22, 0.06 } })
end
