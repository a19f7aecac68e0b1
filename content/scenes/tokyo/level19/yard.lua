-- The yard east of the tower: a crate in two halves on a trolley. A button on each half lifts its lid; with
-- both lids up the halves slide apart on a little cabinet with a triangular socket. The triangle, found on
-- the north house's roof, joins its two halves in the socket, and the cabinet's doors open on the drill.
-- Behind the north house the drill takes out the two screws of a panel over the fourth cat.
local tokyo, plan = require "kit.themes.tokyo", require "plan"

local yardAt = at(0.62, 0, -0.1, -90)
local HALF = 0.115
node("Empty.001"):place(yardAt)
scenery(group { block(0.26, 0.02, 0.1, 0.004):move(0, 0.01, 0):paint(tokyo.TIMBER),
                cylinder(0.012, 0.008, 10, 0):turn(0, 0, 90):move(-0.1, 0.012, -0.04):row(2, 0.2, 0, 0):paint(0x34323A),
                cylinder(0.012, 0.008, 10, 0):turn(0, 0, 90):move(-0.1, 0.012, 0.04):row(2, 0.2, 0, 0):paint(0x34323A) }:at(yardAt))
local deck = yardAt:move(0, 0.03, 0)
-- The little cabinet in the middle: the socket on its front, its two doors over the drill's shelf.
local cabinetAt = deck
node("box2.001"):place(cabinetAt):dress(block(0.07, 0.08, 0.06, 0.003):paint(0x56626E):cut(box(0.06, 0.05, 0.05, 0):move(0, 0.035, -0.02)))
node("Plane.012"):place(cabinetAt:move(0, 0.012, 0)):dress(box(0.058, 0.003, 0.048, 0):move(0, -0.0015, 0):paint(0x8A8690))
item("drillPickup", "itemDrill", { at = cabinetAt:move(0, 0.012, -0.005):turn(0, -30, 0), shape = plan.DRILL, icon = { -10, 40, 0 } })
local doorsFace = cabinetAt:move(0, 0.035, -0.031)
for i, name in ipairs { "doorko1", "doorko2" } do
  local s = i == 1 and -1 or 1
  node(name):place(doorsFace:move(s * 0.03, 0, 0)):dress(plate(0.03, 0.05, 0.003, 0.002):move(-s * 0.015, 0, -0.0015):paint(lighter(tokyo.STEEL, 0.2)))
    :animate { turn = { 0, -s * 110, 0 }, time = 1, ease = ease.smooth, sound = i == 1 and "mech/doorMetal" or nil }
  -- Each door carries half of the triangle, which slides in from the side.
  local half = { { { 0, -0.013 }, { -s * 0.015, -0.013 }, { 0, 0.013 } } }
  local halfShape = extrude(half[1], 0.003):paint(tokyo.PERSIMMON)
  node(i == 1 and "triPlaced1" or "triPlaced2"):place(doorsFace:move(s * 0.03, 0.004, -0.003)):dress(halfShape)
    :animate { move = { -s * 0.03, 0, 0 }, time = 0.8, ease = ease.smooth, sound = i == 1 and "mech/latch" or nil }
end
-- The socket's outline, half on each door.
fix(decal({ { -0.016, -0.0145 }, { 0, -0.0145 }, { 0, 0.0145 } }, 0.0008):move(0, 0.004, -0.0062):paint(0x141018):at(doorsFace), "doorko1")
fix(decal({ { 0, -0.0145 }, { 0.016, -0.0145 }, { 0, 0.0145 } }, 0.0008):move(0, 0.004, -0.0062):paint(0x141018):at(doorsFace), "doorko2")
touch("placeTriHere", doorsFace:move(0, 0.004, -0.012), { 0.07, 0.06, 0.02 })
-- Under each lid a strip shows what the two buttons do together: the crate with both lids up, then its halves
-- apart on the cabinet and its socket.
local function miniHalf(sign, lidUp)
  local parts = { decal(rectangle(0.0104, 0.0096, 0.0008), 0.0006):paint(tokyo.WEATHERED) }
  if sign then
    parts[#parts + 1] = decal(rectangle(0.0068, 0.0064), 0.0009):paint(0x2A2630)
    parts[#parts + 1] = symbol(sign, 0.0054):move(0, 0, -0.0011):paint(tokyo.PAPER)
  end
  if lidUp then parts[#parts + 1] = decal(rectangle(0.0084, 0.0016), 0.0009):move(0, 0.0066, 0):paint(lighter(tokyo.STEEL, 0.25)) end
  return group(parts)
end
local crateStrip = group {
  plate(0.086, 0.0165, 0.002, 0.002):paint(0x39414F),
  group { miniHalf("sun", true):move(-0.0338, -0.0018, 0), miniHalf("moon", true):move(-0.0232, -0.0018, 0),
          symbol("arrow", 0.009):turn(0, 0, -90):move(-0.0055, -0.0015, -0.0003):paint(tokyo.PAPER),
          miniHalf():move(0.0095, -0.0018, 0), miniHalf():move(0.0375, -0.0018, 0),
          decal(rectangle(0.0116, 0.0096, 0.0006), 0.0006):move(0.0235, -0.002, 0):paint(0x56626E),
          decal({ { -0.0038, -0.0052 }, { 0.0038, -0.0052 }, { 0, 0.0016 } }, 0.0009):move(0.0235, -0.0005, 0):paint(0x141018) }:move(0, 0, -0.002),
}
-- The halves of the crate, each with its button and its latch on top.
for i, name in ipairs { "box1", "box2" } do
  local s = i == 1 and -1 or 1
  local halfAt = deck:move(s * HALF / 2, 0, 0)
  node(name):place(halfAt):dress(group {
    block(HALF, 0.1, 0.08, 0.004):paint(tokyo.WEATHERED), box(HALF + 0.002, 0.006, 0.082, 0.002):move(0, 0.1, 0):paint(tokyo.TIMBER),
    box(0.006, 0.1, 0.082, 0.001):move(s * (HALF / 2 - 0.002), 0.05, 0):paint(tokyo.TIMBER),
  }):animate { move = { s * 0.075, 0, 0 }, time = 1.2, ease = ease.smooth, sound = i == 1 and "mech/slide" or nil }
  node(i == 1 and "doorRight" or "doorLeft"):place(halfAt:move(0, 0.05, -0.041)):dress(plate(0.07, 0.07, 0.003, 0.003):paint(tokyo.TIMBER)):collide(0.001)
  -- The lid over the front, hinged along its top, carries the button with the sign it bears again; a press
  -- swings it up on a hollow that shows the sign once more.
  local sign = i == 1 and "sun" or "moon"
  local hingeAt = halfAt:move(0, 0.084, -0.0445)
  fix(group { decal(rectangle(0.05, 0.05, 0.003), 0.0004):paint(0x2A2630), symbol(sign, 0.022):move(0, 0, -0.0008):paint(tokyo.PAPER) }
        :at(halfAt:move(0, 0.05, -0.0442)), name)
  fix(crateStrip:at(halfAt:move(0, 0.0086, -0.0401)), name)
  node("inner" .. i):place(hingeAt):dress(group { plate(0.06, 0.064, 0.003, 0.003):move(0, -0.032, 0):paint(lighter(tokyo.STEEL, 0.15)),
                                                   cylinder(0.003, 0.05, 8, 0):turn(0, 0, 90):move(0.025, 0, 0):paint(tokyo.STEEL),
                                                   symbol(sign, 0.012):move(0, -0.012, -0.0032):paint(ACCENT) })
    :animate { turn = { 95, 0, 0 }, time = 0.8, ease = ease.smooth, sound = "mech/latch" }
  button("buttons_" .. i, { at = halfAt:move(0, 0.044, -0.0475), radius = 0.011, sign = symbol(sign, 0.012), stays = true, on = "inner" .. i })
  local views = { { "cat7Zoom", "camCat7" }, { "cat8Zoom", "camCat8" } }
  view(views[i][1], views[i][2], { at = halfAt:move(0, 0.07, -0.04), size = { 0.13, 0.13 }, pitch = 20, area = { HALF, 0.12, 0.09 } })
end
view("cat9Zoom", "camCat9", { at = doorsFace, size = { 0.12, 0.1 }, pitch = 14, area = { 0.1, 0.08, 0.06 } })

-- ---- The panel of two screws on the north house's back wall, with the fourth cat behind it.
local panelAt = plan.on(plan.NORTH, "north", 0.04, 0.05)
plan.room("north", panelAt, 0.1, 0.09, 0.07, 0x2E2A33)
fix(doorFrame(0.1, 0.09, { paint = tokyo.TIMBER, depth = 0.006 }):at(panelAt))
cat("alien_4", { at = panelAt:move(0, 0.002, 0.035), size = 0.75 })
local plateFace = panelAt:move(0, 0.045, -0.004)
node("sarafDoors"):place(plateFace:move(-0.05, 0, 0)):dress(plate(0.1, 0.088, 0.004, 0.003):move(0.05, 0, 0):paint(0x6B7682))
  :animate { turn = { 0, 120, 0 }, time = 1.2, ease = ease.smooth, sound = "mech/doorMetal" }
local screws = { plateFace:move(-0.032, 0.028, -0.004), plateFace:move(0.032, -0.028, -0.004) }
for i = 1, 2 do
  local screwAt = screws[i]
  node("saraf" .. i):place(screwAt):dress(group { disc(0.008, 0.003, 12):paint(metal(0xC8C8C0)), box(0.01, 0.0015, 0.001, 0):move(0, 0, -0.003):paint(0x34323A) })
    :animate { move = { 0, 0, -0.03 }, turn = { 0, 0, 720 }, time = 1 }
  touch("placeDrill" .. i, screwAt:move(0, 0, -0.01), { 0.04, 0.04, 0.03 })
  -- The drill as it stands on the screw, and its button; held, it backs off with the screw.
  local stand = node("placedDrill" .. i):place(screwAt):dress(group {
    plan.DRILL:turn(0, -90, 0):move(0, -0.033, -0.037),
  }):animate { move = { 0, 0, -0.03 }, time = 1, sound = nil }
  node("placedDrillTop" .. i):place(screwAt:move(0, 0, -0.006)):dress(cylinder(0.0025, 0.01, 6, 0):turn(-90, 0, 0):paint(metal(0xD9D4CC)))
    :animate { turn = { 0, 0, 1440 }, time = 1, loop = "loop/gears" }
  button("drillButon_" .. i, { at = screwAt:move(0, 0.0085, -0.042):turn(90, 0, 0), radius = 0.009, on = "placedDrill" .. i })
end
view("cat11Zoom", "camCat11", { at = plateFace, size = { 0.12, 0.11 }, pitch = 8, area = { 0.12, 0.12, 0.1 } })
