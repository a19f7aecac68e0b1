-- The temple of the sea god. Its door opens once both columns show their tridents whole.
local greece, site = require "kit.themes.greece", require "site"
local BLUE, GOLD, NAVY, MARBLE = greece.BLUE, greece.GOLD, site.NAVY, greece.MARBLE
local temple = site.temple
local wall = temple.south

local STEP, SIDE, FOOT, OUT = 0.048, 0.052, 0.036, -0.042
local trident = group {
  painted({ { 0, -0.112 }, { 0, 0.095 } }, 0.008), symbol("triangle", 0.017):move(0, 0.105, 0),
  (painted(smoothed({ { 0, 0.03 }, { 0.014, 0.042 }, { 0.017, 0.088 } }, 3), 0.006) + symbol("triangle", 0.012):move(0.017, 0.094, 0)):mirrored(),
  symbol("diamond", 0.024):row(3, 0, STEP, 0):move(0, -STEP, 0),
}:paint(GOLD)

for i, name in ipairs { "columnLeft_List", "columnRight_List" } do
  local side = 2 * i - 3
  local foot = wall:move(side * 0.098, 0, OUT)
  for n, ring in ipairs(nodes(name)) do
    local y = (3 - n) * STEP
    local front = decal(rectangle(SIDE - 0.006, STEP - 0.002), 0.0005):paint(BLUE) + trident:move(0, -y, 0):clip(box(SIDE, STEP - 0.002, 0.1, 0))
    local flutes = decal(rectangle(0.004, STEP - 0.008), 0.0005):row(3, 0.013, 0, 0):move(0, 0, -SIDE / 2):paint(greece.STONE)
    ring:place(foot:move(0, FOOT + 2.5 * STEP + y, 0))
      :dress { tiers({ { 0.0006 - STEP / 2, SIDE }, { STEP / 2 - 0.0006, SIDE } }, 0.003):paint(MARBLE), front:move(0, 0, -SIDE / 2),
               times(3, function(face) return flutes:turn(0, 90 * face, 0) end) }
      :animate { turn = { 0, -360, 0 }, loop = "loop/slideStone" }
  end
  scenery(group { block(0.068, FOOT, 0.068), tiers { { FOOT + 5 * STEP, 0.052 }, { 0.29, 0.07 }, { 0.3, 0.07 } } }:paint(MARBLE):at(foot))

  local pier = wall:move(side * 0.158, 0, -0.05)
  scenery((block(0.042, 0.3, 0.06):move(0, 0, 0.03):paint(MARBLE) + decal(rectangle(0.032, 0.27), 0.0003):move(0, 0.155, 0):paint(NAVY)):at(pier))
  -- A selector runs up and down its slot, and its tongue reaches into the ring of the column beside it.
  local tongue = box(0.024, 0.009, 0.007, 0.001):move(-side * 0.022, 0, -0.007):paint(ACCENT)
  slider("risers_" .. i, { at = pier:move(0, FOOT + STEP / 2, 0), travel = { 0, 4 * STEP }, stops = 5, on = trimmings(), radius = 0.017,
                           shape = knob(0.017, site.twoWayArrow(0.026, 0.0045)) + tongue, loop = "loop/slideStone" })
end

local altar = wall:move(0, 0, -0.05)
scenery { block(0.1, 0.1, 0.06):move(0, 0, 0.03):paint(MARBLE):at(altar), rod(wall:point(-0.07, 0.02, OUT), wall:point(0.07, 0.02, OUT), 0.006):paint(GOLD) }
dial("columnRotos", { at = altar:move(0, 0.05, 0), radius = 0.037, speed = 1, on = trimmings(),
                      shape = extrude(gearOutline(0.037, 12, 0.005), 0.012, 0.0015):paint(ACCENT) + symbol("spiral", 0.046):move(0, 0, -0.012):paint(ACCENT_MARK) })

local sill = wall:move(0, 0.115, 0)
temple:carve(hollow(rectangle(0.1, 0.145), 0.1, greece.SHADE):at(sill:move(0, 0.0725, 0)))
-- The door shows both columns as they should be.
local model = (decal(rectangle(SIDE + 0.01, STEP - 0.003), 0.0005):row(5, 0, STEP, 0):paint(BLUE) + trident):scale(0.54, 0.54, 1)
door("fourDoor", { at = sill:move(0, 0.0725, 0.012), move = { 0, -0.148, 0 }, time = 1.6,
                   shape = plate(0.104, 0.148, 0.005):paint(MARBLE) + model:row(2, 0.046, 0, 0):move(0, 0, -0.005) })
cat("alien_4", { at = sill:move(0, 0.012, 0.05), coat = "brown" })
view("cat5Zoom", "camCat5", { at = wall:move(0, 0.17, -0.05), size = { 0.37, 0.4 }, pitch = 6, area = { 0.36, 0.32, 0.1 } })

local middle = temple.at:move(0, 0, -0.04)
scenery {
  greece.house(temple), cushion(0.075, greece.PINK):at(sill:move(0, 0, 0.052)),
  greece.stylobate(0.38, 0.28, 3):at(middle:move(0, -0.042, 0)),
  greece.cliff({ { -0.27, -0.22 }, { -0.5, -0.25 }, { -0.65, -0.22 }, { -0.665, 0.02 }, { -0.65, 0.25 }, { -0.27, 0.25 } }, 0.09),
  greece.steps(0.12, 0.09, 0.07, 5):at(at(-0.735, 0, 0.02, 90)),
}
trim {
  border(rectangle(0.1, 0.145), 0.008, 0.006):paint(GOLD):at(sill:move(0, 0.0725, 0)), greece.pediment(0.38, 0.28):at(middle:move(0, 0.3, 0)),
  greece.foam({ { -0.4, -0.25 }, { -0.66, -0.24 }, { -0.69, 0.02 }, { -0.66, 0.26 }, { -0.4, 0.25 } }, 0.01),
}
touch("wasoBlok_3", temple.at:move(0, 0.15, 0.05), { 0.34, 0.3, 0.07 })
