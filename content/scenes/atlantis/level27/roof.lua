-- The roof terrace: a crossbow of bronze on a turntable, aimed out over the front left. The compass sits in
-- its ring at the crossbow's left, with a big and a small dial; the mosaic before it shows where both must
-- point. The plunger lies in a rack at its right, and the fire button is on the stock. The shot's rope comes
-- back with a barrel stuck to the plunger, and the tenth cat inside it.
local atlantis, plan = require "kit.themes.atlantis", require "plan"
local GILT = metal(atlantis.GOLD)
local WOOD = 0x7A5230

local ROOF = plan.ROOF
node("buildingstuff_2"):place(ROOF)
-- The crossbow's own frame: y up, and -z the way it shoots.
local P10 = ROOF:move(0.02, 0, 0.02):turn(0, 38, 0)
node("p10base"):place(P10)
node("p10balistabase"):place(P10):dress(group {
  cylinder(0.045, 0.024, 18):paint(atlantis.MARBLE),
  box(0.1, 0.006, 0.1, 0.002):move(0, 0.003, 0):paint(atlantis.STONES[1]),
})
node("p10baserotator"):place(P10:move(0, 0.024, 0)):dress(cylinder(0.038, 0.008, 18):paint(metal(atlantis.BRONZE)))
for i, upright in ipairs(nodes "p10balistaRotatorList") do
  upright:place(P10:move((i == 1 and -1 or 1) * 0.018, 0.032, 0)):dress(block(0.008, 0.034, 0.02, 0.002):paint(metal(atlantis.BRONZE)))
end
local STOCK_Y = 0.07
node("p10balistaTop"):place(P10:move(0, STOCK_Y, 0)):dress(group {
  box(0.022, 0.012, 0.13, 0.003):move(0, -0.006, -0.005):paint(WOOD),
  box(0.006, 0.002, 0.12, 0):move(0, 0.0005, -0.005):paint(darker(WOOD, 0.4)),
})
node("p10balistaBow"):place(P10:move(0, STOCK_Y, -0.06)):dress(group {
  tube(each(arc(0.09, 30, 150, 8), function(p) return vec(p.x, 0, -p.y + 0.09 * 0.5) end), 0.004, 5):paint(metal(atlantis.BRONZE)),
  painted({ { -0.078, 0 }, { 0, 0 }, { 0.078, 0 } }, 0.0015, 0):turn(90, 0, 0):move(0, 0.001, 0.045):paint(0xE8DCC0),
})
node("p10balistaPart"):place(P10:move(0, STOCK_Y - 0.014, 0.045)):dress(box(0.012, 0.02, 0.012, 0.002):paint(metal(atlantis.BRONZE)))
node("empbalista2"):place(P10):animate {}
-- The carriage slides forward when it shoots, and is pulled back by its grip.
local carriage = node("empbalista"):place(P10:move(0, STOCK_Y + 0.004, 0.03))
carriage:dress(group { box(0.02, 0.008, 0.02, 0.002):paint(ACCENT), box(0.026, 0.012, 0.006, 0.002):move(0, 0.004, 0.012):paint(ACCENT) })
  :animate { move = { 0, 0, -0.04 }, time = 0.25, sound = "mech/whoosh" }
node("p10arrow2"):place(P10:move(0, STOCK_Y + 0.004, 0.03)):collide({ 0.03, 0.02, 0.035 })
local BUTTON_AT = P10:move(0, STOCK_Y, 0.058):turn(90, 0, 0)
node("balistaButton"):place(BUTTON_AT):dress(knob(0.007)):collide(0.004)
  :animate { move = { 0, 0, -0.008 }, time = 0.3, ease = ease.smooth, sound = "mech/button" }
fix(ring(0.008, 0.0105, 0.004, 12):paint(GILT):at(BUTTON_AT), trimmings())
-- The rope runs from the bow's nose; its end is where the loaded plunger sits.
local NOSE = P10:move(0, STOCK_Y + 0.006, -0.05)
node("p10rope"):place(NOSE):dress(rod({ 0, 0, 0 }, { 0, 0, -0.012 }, 0.0016, 5):paint(0xD8C8A0))
  :animate { scale = { 1, 1, 30 }, time = 0.9, ease = ease.settle, sound = "mech/whoosh" }
local ROPE_END = NOSE:move(0, 0, -0.012)
node("p10empt_ropeOut"):place(ROPE_END)
node("p10empt_rope2"):place(ROPE_END)
-- The plunger's rack at the right of the crossbow; placed there, it rises onto the bow.
local RACK = P10:move(0.065, 0.03, 0.0)
node("p10itemarrow"):place(RACK):dress(group {
  block(0.03, 0.006, 0.07, 0.002):paint(WOOD),
  box(0.004, 0.02, 0.004, 0):move(-0.012, 0.01, -0.03):row(2, 0.024, 0, 0):paint(metal(atlantis.BRONZE)),
})
node("p10arrow3"):place(RACK:move(0.0, 0.008, 0.03)):dress(rod({ 0, 0, 0 }, { 0, 0, -0.06 }, 0.002, 5):paint(WOOD))
touch("p10putitem2here", RACK:move(0, 0.012, 0), { 0.04, 0.025, 0.08 })
-- The rack's top is painted with the plunger's outline, cup forward.
fix(group {
  painted({ { 0, 0.004 }, { 0, 0.03 } }, 0.004, 0.0),
  decal(circle(0.009, 12), 0.0):move(0, -0.004, 0),
}:turn(90, 0, 0):turn(0, 180, 0):move(0, 0.0065, 0):paint(atlantis.MOSAIC[3]):at(RACK), trimmings())
local plunger = group {
  rod({ 0, 0, 0.004 }, { 0, 0, 0.075 }, 0.0025, 6):paint(WOOD),
  cone(0.011, 0.012, 12, 0.004):turn(90, 0, 0):paint(0xC23B2E),
}
local arrowMount = node("p10empt_arrow"):place(RACK:move(0, 0.012, 0.0))
node("p10itemarrow2"):place(RACK:move(0, 0.012, 0.0)):dress(plunger)
arrowMount:animate { time = 0.8, ease = ease.smooth, sound = "mech/slide",
                     shift = ROPE_END.position - RACK:move(0, 0.012, 0).position }
plan.plunger = plunger

-- The compass's ring at the left of the crossbow. Placed in it, the compass settles, and its two dials turn.
local RING = P10:move(-0.075, 0.026, 0.01)
node("p10compasHolder"):place(RING):dress(group {
  cylinder(0.008, 0.022, 8):move(0, -0.022, 0):paint(metal(atlantis.BRONZE)),
  box(0.1, 0.004, 0.062, 0.002):move(0, -0.002, 0):paint(metal(atlantis.BRONZE)),
})
touch("p10putitemhere", RING:move(0, 0.008, 0), { 0.1, 0.02, 0.064 })
-- Two rings engraved in the holder's plate, where the compass's dials will sit.
for _, spot in ipairs { { 0.022, 0.021 }, { -0.026, 0.015 } } do
  fix(ring(spot[2] * 0.9, spot[2] * 1.05, 0.0008, 20):turn(90, 0, 0):move(spot[1], 0.0004, 0):paint(atlantis.MOSAIC[1]):at(RING), trimmings())
end
-- The compass's face, seen from behind the crossbow: its top toward the way it shoots. It rests over its ring
-- until it is placed.
local DROP = 0.03
local FACE = RING:move(0, DROP, 0):turn(0, 180, 0):turn(90, 0, 0)
local body = node("p10compasBody"):place(RING:move(0, DROP, 0))
body:dress(box(0.096, 0.008, 0.058, 0.004):move(0, 0.004, 0):paint(metal(atlantis.BRONZE)))
  :animate { time = 0.6, ease = ease.bounce, sound = "mech/latch", pose = function(t) return ORIGIN:move(0, -DROP * t, 0) end }
-- Eight marks round each dial, the top one a star.
local function roseMarks(radius)
  local marks = { decal(circle(radius * 1.12, 24), 0.0):paint(atlantis.CREAM) }
  for k = 0, 7 do
    local mark = k == 0 and symbol("star", radius * 0.34) or decal(circle(radius * 0.07, 6))
    marks[#marks + 1] = mark:move(0, radius * 0.9, -0.0004):turn(0, 0, 45 * k):paint(atlantis.MOSAIC[1])
  end
  return group(marks)
end
local DIALS = { { "p10arrowBig", "BigArrowArea", -0.022, 0.021 }, { "p10arrowSmall", "SmallArrowArea", 0.026, 0.015 } }
local function hand(radius) return symbol("arrow", 1):scale(radius * 0.35, radius * 1.55, 1):move(0, radius * 0.42, 0) end
for _, dial in ipairs(DIALS) do
  local at = FACE:move(dial[3], 0, -0.0085)
  fix(roseMarks(dial[4]):at(at:move(0, 0, 0.0004)), body)
  node(dial[1]):place(at):dress(group {
    hand(dial[4]):paint(ACCENT), disc(dial[4] * 0.18, 0.003, 10):paint(ACCENT),
  }):animate { turn = { 0, 0, followingTurn(1) }, time = 2, loop = "loop/turn" }:sound("Hotspot", "mech/detent")
  node(dial[2]):place(at):collideConvex(cylinder(dial[4] * 1.1, 0.008, 12, 0):turn(-90, 0, 0))
end
-- The clue: the same two roses laid in the terrace's mosaic before the ring, their arrows where the dials go.
-- They lie behind the crossbow, turned as the compass is, the big rose at the left as the big dial is.
local CLUE = P10:move(0.012, 0.001, 0.094):turn(0, 180, 0):turn(90, 0, 0)
-- A tinted wedge in each sweeps from the star round to the hand, one eighth for each mark passed.
local function eighth(radius)
  local points = { vec(0, 0) }
  for step = -3, 3 do
    local a = math.rad(7.5 * step)
    points[#points + 1] = vec(radius * math.sin(a), radius * math.cos(a))
  end
  return points
end
for k, dial in ipairs(DIALS) do
  local goal = k == 1 and 4 or 3
  local wedge = {}
  for step = 1, goal do
    wedge[#wedge + 1] = decal(counterclockwise(eighth(dial[4] * 1.08)), 0.0):turn(0, 0, 45 * (step - 0.5))
  end
  scenery(group {
    decal(circle(dial[4] * 1.3, 24), 0.0):paint(atlantis.MOSAIC[4]),
    roseMarks(dial[4]):move(0, 0, -0.0004),
    group(wedge):move(0, 0, -0.0006):paint(atlantis.MOSAIC[4]),
    hand(dial[4]):turn(0, 0, 45 * goal):move(0, 0, -0.0009):paint(atlantis.MOSAIC[3]),
  }:at(CLUE:move(k == 1 and -0.032 or 0.03, 0, 0)))
end

-- The barrel, come back on the plunger, lies on its side before the bow's nose with its open end outward.
node("emp10barrel"):place(ROPE_END:turn(0, 0, 90))
local barrelAt = ROPE_END:move(0, 0, -0.055)
node("barrelp10"):place(barrelAt):hold(group {
  lathe({ { 0.032, -0.05 }, { 0.038, -0.025 }, { 0.038, 0.025 }, { 0.032, 0.05 }, { 0.028, 0.05 }, { 0.031, 0.0 }, { 0.028, -0.046 } }, 14)
    :paint(0x8A6038),
  cylinder(0.0385, 0.005, 14, 0):move(0, -0.03, 0):row(2, 0, 0.06, 0):paint(metal(0x5A5560)),
  disc(0.031, 0.003, 14):turn(90, 0, 0):move(0, -0.046, 0):paint(0x6A4A2A),
}:turn(-90, 0, 0):at(barrelAt))
cat("alien_10", { at = barrelAt:move(0, -0.028, 0.004), size = 0.62 })
view("cat18Zoom", "camCat18", { at = barrelAt, size = { 0.16, 0.14 }, pitch = 14, area = { 0.12, 0.1, 0.14 } })
view("cat17Zoom", "camCat17", { at = P10:move(0, 0.04, 0.0):turn(0, 180, 0), size = { 0.24, 0.2 }, pitch = 48,
                                area = { 0.24, 0.12, 0.18 } })

-- Braziers at the terrace's corners.
for i, pot in ipairs(nodes "firepotList") do
  local x, z = (i % 2 == 0 and 1 or -1) * (plan.W / 2 - 0.03), (i <= 2 and 1 or -1) * (plan.D / 2 - 0.03)
  pot:place(ROOF:move(x, 0, z))
  -- The corner behind the crossbow is left bare, so that the compass's roses are seen.
  if i ~= 2 then pot:dress(group {
    cylinder(0.004, 0.03, 6):paint(metal(atlantis.BRONZE)),
    lathe({ { 0.004, 0.03 }, { 0.014, 0.04 }, { 0.013, 0.042 }, { 0, 0.038 } }, 10):paint(metal(atlantis.BRONZE)),
    sphere(0.008, 8):move(0, 0.042, 0):paint(glowing(0x9CF2E8, 0x52D6E8)),
  }) end
end

-- A domed lookout on the terrace's front right corner, beyond the rack and out of the compass's way.
scenery(atlantis.domedHouse { at = ROOF:move(plan.W / 2 - 0.052, 0, -plan.D / 2 + 0.05), size = { 0.08, 0.11, 0.08 }, door = false,
                              windows = { east = 1 } })
