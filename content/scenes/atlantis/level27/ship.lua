-- The wreck: a broad hull of dark planks heeled a little on the sand, a cabin at its stern, a snapped mast with
-- its rigging, and crates on deck. On the port side two planks nailed over a hole hide the seventh cat. On the
-- foredeck the anchor winch: a wheel with a peg that three latches stop, turned by the lever in its hub; its
-- chain runs from the bow into a heap of sand, where the anchor lies buried with the eighth cat on it.
local atlantis, plan = require "kit.themes.atlantis", require "plan"
local GILT = metal(atlantis.GOLD)
local PLANK = 0x8C6E4E
local SHIP, L, DECK = plan.SHIP, plan.SHIP_LENGTH, plan.DECK
local BEAM = 0.25

-- Frames on the ship: x from the stern toward the bow is -x, y up from the sand, -z the port side.
local function onShip(x, y, z) return SHIP:move(x, y, z) end
-- The port side of the hull faces -z; its skin at a height, as the hull narrows toward the keel.
local function portSide(x, y, out) return SHIP:move(x, y, -0.12 - (out or 0)) end

-- The hull: stations from the stern to the bow, each a section from the deck down round the keel.
local SECTION = { { 1, 1 }, { 0.97, 0.6 }, { 0.75, 0.2 }, { 0, 0 }, { -0.75, 0.2 }, { -0.97, 0.6 }, { -1, 1 } }
local STATIONS = { { 0.36, 0.86 }, { 0.24, 1 }, { 0.0, 1 }, { -0.2, 0.94 }, { -0.3, 0.74 }, { -0.36, 0.4 } }
local rings = each(STATIONS, function(station)
  return each(SECTION, function(p)
    local sheer = 0.012 * (station[1] / 0.36) ^ 2
    return vec(station[1], DECK * p[2] + sheer * p[2], p[1] * BEAM / 2 * station[2])
  end)
end)
rings[#rings + 1] = { vec(-0.4, DECK + 0.02, 0) }
local hull = loft(rings, { crease = 35 }):paint(function(p) return (p.y / DECK * 6) % 1 < 0.12 and darker(PLANK, 0.3) or PLANK end)
-- The hole over the seventh cat, on the port side.
local HOLE_X = 0.1
hull = hull:cut(box(0.09, 0.07, 0.14, 0):move(HOLE_X, 0.095, -BEAM / 2):paint(atlantis.SHADE))
scenery(hull:at(SHIP))
node("shipbase1"):place(SHIP)
for i, part in ipairs(nodes "shipbaseList") do
  if i > 1 then part:place(onShip(-0.3 + 0.06 * i, DECK, 0)) end
end
-- Rails along both sides.
for side = -1, 1, 2 do
  scenery(group {
    rod({ 0.34, DECK + 0.02, side * 0.12 }, { -0.3, DECK + 0.03, side * 0.1 }, 0.004, 5),
    rod({ -0.3, DECK + 0.03, side * 0.1 }, { -0.39, DECK + 0.04, 0 }, 0.004, 5),
    cylinder(0.003, 0.022, 5):move(0.3, DECK, side * 0.118):row(6, -0.12, 0, 0),
  }:paint(lighter(PLANK, 0.1)):at(SHIP))
end

-- The cabin at the stern, with a round window a side and a door onto the deck.
local CABIN = onShip(0.23, DECK - 0.01, 0)
for i, part in ipairs(nodes "shiphouseList") do part:place(CABIN:move(0, 0.02 * i, 0)) end
scenery(group {
  block(0.14, 0.1, 0.18, 0.004):paint(lighter(PLANK, 0.05)),
  box(0.16, 0.012, 0.2, 0.003):move(0, 0.106, 0):paint(darker(PLANK, 0.2)),
  atlantis.window(0.03, 0.03, { kind = "round" }):move(0, 0.035, 0):at(ORIGIN:move(0, 0.02, -0.0905)),
  atlantis.window(0.03, 0.03, { kind = "round" }):at(ORIGIN:turn(0, 180, 0):move(0, 0.055, -0.0905)),
  box(0.003, 0.07, 0.04, 0):move(-0.071, 0.035, 0):paint(atlantis.SHADE),
}:at(CABIN))
node("shipdetail1"):place(CABIN:move(0, 0.11, 0))
view("cat21Zoom", "camCat21", { at = CABIN:turn(0, 180, 0):move(0, 0.06, -0.09), size = { 0.24, 0.18 }, pitch = 18, area = { 0.16, 0.12, 0.1 } })

-- The snapped mast amidships, its rigging to the rails, and two loose ropes that sway from its top.
local MAST = onShip(-0.02, DECK, 0)
scenery(group {
  rod({ 0, -0.01, 0 }, { 0, 0.3, 0 }, 0.011, 8):paint(darker(PLANK, 0.1)),
  cylinder(0.014, 0.008, 8):move(0, 0.2, 0):paint(metal(atlantis.BRONZE)),
}:at(MAST))
local MAST_TOP = MAST:move(0, 0.3, 0)
-- On the port side the foremost stay comes down aft of the winch, so that none crosses before it.
local PORT_FEET = { -0.14, -0.06, 0.03, 0.12, 0.24 }
for i, rope in ipairs(nodes "shiprope_List") do
  local side, k = i % 2 == 0 and 1 or -1, (i - 1) // 2
  local foot = onShip(side < 0 and PORT_FEET[k + 1] or -0.24 + k * 0.12, DECK + 0.02, side * 0.11)
  rope:place(foot)
  scenery(rod(foot.position, MAST:move(0, 0.28 - 0.03 * (k % 2), 0).position, 0.0018, 3):paint(0xB8A47A))
end
for i, rope in ipairs(nodes "ropeanim_List") do
  local top = MAST:move(0, 0.25, (i == 1 and -1 or 1) * 0.012)
  rope:place(top):dress(tube({ { 0, 0, 0 }, { 0.005, -0.06, 0 }, { -0.004, -0.13, 0 } }, 0.0022, 4):paint(0xB8A47A))
  rope:swing({ 0, 0, 9 }, 5)
end
-- The mast's broken top leans on its stump; tapped, it falls to the deck.
local BREAK = MAST:move(0, 0.3, 0)
node("emptship_an1"):place(BREAK):animate { turn = { 0, 0, 78 }, move = { 0.0, -0.01, 0 }, time = 1.2, ease = ease.bounce, sound = "mech/fall" }
node("shipbase1_2"):place(BREAK):dress(group {
  rod({ 0, 0, 0 }, { -0.02, 0.2, 0 }, 0.009, 8):paint(darker(PLANK, 0.1)),
  rod({ -0.07, 0.14, 0 }, { 0.05, 0.145, 0 }, 0.005, 6):paint(darker(PLANK, 0.15)),
})
touch("breakShipArea", BREAK:move(-0.01, 0.1, 0), { 0.1, 0.22, 0.1 })
node("empEf1"):place(MAST:move(0.12, 0.01, 0))
effect("dust", { on = "empEf1", size = 0.14, playing = true })

-- Crates on deck, and the stern's pot.
for i, box_ in ipairs(nodes "shipboxList") do
  local spots = { { 0.12, 0.07 }, { 0.14, -0.03 }, { -0.12, 0.07 }, { -0.12, 0.04 }, { 0.06, 0.08 }, { -0.2, 0.07 } }
  local at = onShip(spots[i][1], DECK + (i == 4 and 0.04 or 0), spots[i][2]):turn(0, 17 * i, 0)
  box_:place(at)
  if i ~= 2 and i ~= 5 then scenery(crate(0.04, PLANK):at(at)) end
end
pot("pot_06", { at = onShip(0.14, DECK, 0.02), kind = "amphora", height = 0.06, paint = atlantis.MOSAIC[3] })

-- The planks over the hole in the port side: tapped, each swings down on its last nail and falls.
local HOLE = portSide(HOLE_X, 0.095, 0.004)
for i, plank in ipairs(nodes "plankList") do
  local y = (i == 1 and 0.018 or -0.018)
  local nail = HOLE:move(-0.052, y, 0)
  plank:place(nail):dress(group {
    box(0.11, 0.034, 0.007, 0.002):move(0.052, 0, -0.004):paint(ACCENT),
    cylinder(0.003, 0.002, 6):turn(-90, 0, 0):move(0.005, 0, -0.008):row(2, 0.094, 0, 0):paint(ACCENT_MARK),
  }):collide(0.002):animate { time = 0.9, ease = ease.bounce, sound = "mech/doorWood", pose = function(t)
    return ORIGIN:turn(0, 0, -75 * math.min(t * 2, 1)):move(0, -0.06 * math.max(t * 2 - 1, 0), -0.01 * t)
  end }
end
cat("alien_7", { at = SHIP:move(HOLE_X, 0.06, -0.085), size = 0.8 })
view("cat7Zoom", "camCat7", { at = HOLE, size = { 0.2, 0.16 }, pitch = 6, area = { 0.16, 0.12, 0.1 } })

-- The winch on the foredeck, facing the port side: a wheel with a peg, and three latches round it that stop
-- the peg on its way round.
local WINCH = onShip(-0.2, DECK, -0.085)
node("p8holder"):place(WINCH)
node("p8holder_2"):place(WINCH):dress(group {
  block(0.14, 0.035, 0.03, 0.003):paint(darker(PLANK, 0.2)),
  block(0.012, 0.14, 0.02, 0.003):move(0, 0, 0.004):row(2, 0.124, 0, 0):paint(metal(atlantis.BRONZE)),
  plate(0.112, 0.112, 0.006, 0.01):move(0, 0.09, 0.002):paint(metal(atlantis.BRONZE)),
})
-- High enough on its stand that the rail before it hides none of its latches.
local WHEEL = WINCH:move(0, 0.09, -0.006)
local R = 0.032
local wheel = node("emptkeyrotator"):place(WHEEL)
wheel:dress(group {
  extrude(gearOutline(R, 14, R * 0.08), 0.01, 0.0015):paint(ACCENT),
  box(0.008, 0.012, 0.008, 0.002):move(0, R + 0.004, -0.005):paint(ACCENT),
  decal(circle(R * 0.35, 14), 0.0102):paint(ACCENT_MARK),
}):animate { turn = { 0, 0, followingTurn(1) }, time = 3, loop = "loop/gears" }
touch("p8putitem", WHEEL:move(0, 0, -0.01), { 0.03, 0.03, 0.02 })
local lever = node("empp8"):place(WHEEL:move(0, 0, -0.035))
lever:animate { move = { 0, 0, 0.025 }, time = 0.6, ease = ease.smooth, sound = "mech/latch" }
node("p8item"):place(WHEEL:move(0, 0, -0.035)):dress(group {
  rod({ 0, 0, 0.02 }, { 0, 0, 0 }, 0.003, 6):paint(metal(0xD9D4CC)),
  rod({ 0, 0, 0 }, { 0, -0.026, 0 }, 0.003, 6):paint(metal(0xD9D4CC)),
  rod({ 0, -0.026, 0 }, { 0, -0.026, -0.014 }, 0.004, 6):paint(ACCENT),
  sphere(0.006, 10):move(0, -0.026, -0.016):paint(ACCENT),
}):collide({ 0.06, 0.06, 0.03 }, vec(0, 0, -0.01))
-- A latch per stop, each pulled out along its slot to let the peg by. The peg, turning counterclockwise from
-- the top, stops against latch 1 at 0.2 of a turn, latch 3 at 0.45 and latch 2 at 0.7, so each latch stands
-- just past its stop. Each wears a sign of its own in a colour of its own, and round the wheel the stretch of
-- the peg's way that ends at a latch is painted in that latch's colour, with its sign, and points at it.
local STOPS = { 0.2, 0.7, 0.45 }
local LATCH_SIGNS = { { "heart", atlantis.MOSAIC[2] }, { "square", atlantis.MOSAIC[4] }, { "diamond", atlantis.CORAL[3] } }
-- The turn by which a latch stands past its stop: the peg's half width and the pin's radius, at the pin.
local CONTACT = 0.034
-- The stop before a stop on the peg's way, or 0 for its start at the top.
local function stopBefore(turn)
  local before = 0
  for _, other in ipairs(STOPS) do
    if other < turn and other > before then before = other end
  end
  return before
end
-- The peg's way: a marble ring round the wheel, with a stretch for each latch.
local WAY_R, WAY_GAP = R + 0.015, 14
local way = { decal(circle(WAY_R + 0.006, 28), 0.0012):paint(atlantis.MARBLE) }
for k, latch in ipairs(nodes "p8moverList") do
  local sign, paint = LATCH_SIGNS[k][1], LATCH_SIGNS[k][2]
  local stop = 90 + 360 * STOPS[k]
  local angle = stop + 360 * CONTACT
  local out = polar(1, angle)
  local at = WHEEL:move(out * (R + 0.01)):move(0, 0, -0.008)
  fix(painted({ out * (R + 0.006), out * (R + 0.03) }, 0.008, 0.0):paint(RECESS):at(WHEEL:move(0, 0, -0.0005)), trimmings())
  -- The stretch from the latch before, or from the peg's start, to this one.
  local before = stopBefore(STOPS[k])
  local from = 90 + 360 * (before > 0 and before + CONTACT or 0) + WAY_GAP
  way[#way + 1] = turnArrow(WAY_R, from, stop - 4, 0.0026):move(0, 0, -0.0022):paint(paint)
  way[#way + 1] = symbol(sign, 0.0085):move(polar(WAY_R, (from + stop) / 2)):move(0, 0, -0.0024):paint(paint)
  latch:place(at):dress(group {
    cylinder(0.0035, 0.012, 6):turn(-90, 0, 0):paint(metal(0xD9D4CC)),
    disc(0.008, 0.006, 12):move(out * 0.006):move(0, 0, -0.008):paint(ACCENT),
    symbol(sign, 0.009):move(out * 0.006):move(0, 0, -0.0142):paint(paint),
  }):collide(0.004):animate { move = out * 0.016, time = 0.4, sound = "mech/latch" }
end
fix(group(way):at(WHEEL:move(0, 0, 0.002)), trimmings())
-- Under the winch, on the hull in a marble frame, how a latch is worked, in three pictures: the peg turning on
-- stops against the heart's latch; a finger draws the latch out along its slot; and the peg goes on past it.
local RULE_W, RULE_H, RULE_FACE = 0.13, 0.056, 0.0062
local ruleAt = portSide(-0.2, 0.124, 0.006)
scenery(plan.panel(RULE_W, RULE_H, atlantis.MARBLE):at(ruleAt))
local rule = {}
local function draw(part) rule[#rule + 1] = part end
-- A little wheel at `x`, its peg at `pegAt` degrees, and the heart's latch at the top drawn `drawn` out of it.
local S, LATCH_AT = 0.34, 90
local function littleWinch(x, pegAt, drawn)
  local centre = vec(x, -0.006)
  local function on(degrees, radius) return centre + polar(radius * S, degrees) end
  draw(decal(circle((WAY_R + 0.006) * S, 24), RULE_FACE):move(centre):paint(atlantis.STONES[2]))
  draw(decal(gearOutline(R * S, 14, R * S * 0.08), RULE_FACE + 0.0003):move(centre):paint(ACCENT))
  draw(decal(circle(R * 0.35 * S, 12), RULE_FACE + 0.0006):move(centre):paint(ACCENT_MARK))
  draw(decal(rectangle(0.011 * S, 0.016 * S, 0.001), RULE_FACE + 0.0006):turn(0, 0, pegAt - 90)
    :move(on(pegAt, R + 0.004)):paint(darker(ACCENT, 0.25)))
  draw(painted({ on(LATCH_AT, R + 0.006), on(LATCH_AT, R + 0.034) }, 0.008 * S, RULE_FACE + 0.0003):paint(RECESS))
  local out = drawn * 0.016
  draw(decal(circle(0.0035 * S, 8), RULE_FACE + 0.0006):move(on(LATCH_AT, R + 0.01 + out)):paint(0xD9D4CC))
  draw(decal(circle(0.011 * S, 12), RULE_FACE + 0.0009):move(on(LATCH_AT, R + 0.016 + out)):paint(ACCENT))
  draw(symbol("heart", 0.013 * S):move(on(LATCH_AT, R + 0.016 + out)):move(0, 0, -RULE_FACE - 0.0012):paint(LATCH_SIGNS[1][2]))
  return centre
end
-- The peg's turn so far, counterclockwise over the wheel's face, ending at the peg.
local function turnOn(centre, from, to)
  draw(turnArrow(R * 0.68 * S, from, to, 0.0011):move(centre):move(0, 0, -RULE_FACE - 0.0009):paint(atlantis.CREAM))
end
local STEP, STOPPED, PAST = 0.043, LATCH_AT - 16, LATCH_AT + 40
-- First: stopped against the latch.
turnOn(littleWinch(-STEP, STOPPED, 0), STOPPED - 55, STOPPED - 6)
-- Then: a finger on the latch, and a streak beside its slot out of the wheel.
local pulled = littleWinch(0, STOPPED, 1)
local latchAt = pulled + polar((R + 0.016 + 0.016) * S, LATCH_AT)
local STREAK_X = pulled.x + 0.0075
draw(painted({ { STREAK_X, latchAt.y - 0.012 }, { STREAK_X, latchAt.y - 0.001 } }, 0.0012, RULE_FACE):paint(atlantis.MOSAIC[1]))
draw(symbol("triangle", 0.0048):move(STREAK_X, latchAt.y + 0.001):move(0, 0, -RULE_FACE):paint(atlantis.MOSAIC[1]))
local function ruleFinger(grow, lift)
  return pointingHand(grow):scale(0.42, 0.42, 1):turn(0, 0, 200):move(latchAt + vec(-0.0004, -0.0015)):move(0, 0, -lift)
end
draw(ruleFinger(0.0024, RULE_FACE + 0.0016):paint(atlantis.MOSAIC[1]))
draw(ruleFinger(0, RULE_FACE + 0.0019):paint(0xFFFBF0))
-- Last: the latch out, and the peg gone on past it.
turnOn(littleWinch(STEP, PAST, 1), STOPPED - 55, PAST - 6)
for k = -1, 1, 2 do
  draw(symbol("arrow", 0.0065):turn(0, 0, -90):move(k * STEP / 2, -0.006):move(0, 0, -RULE_FACE):paint(GILT))
end
trim(group(rule):at(ruleAt))
view("cat11Zoom", "camCat11", { at = WHEEL:move(0, -0.015, 0), size = { 0.2, 0.18 }, pitch = 12, area = { 0.16, 0.16, 0.08 } })

-- The anchor chain: from the hawse at the port bow down into the heap of sand before it. Each link, reeled
-- in, moves a link's length toward the hawse, so the whole chain runs in and the anchor comes up out of the
-- heap. The winch takes up the slack of the first third, and the rest runs in by itself.
local HAWSE = SHIP:move(-0.31, DECK - 0.03, -0.085)
local HEAP = plan.at(-0.57, 0, -0.42)
local LINK, COUNT, ANCHOR_H = 0.022, 10, 0.1
local toHeap = (HEAP.position + vec(0, 0.025, 0) - HAWSE.position):unit()
local chainFrame = lookingAt(HAWSE.position, HAWSE.position + toHeap)
node("shipankorholder"):place(chainFrame)
scenery(group { ring(0.008, 0.014, 0.01, 12):paint(metal(atlantis.BRONZE)) }:at(HAWSE:move(0, 0, -0.004)))
local function slack(t) return t < 1 / 3 and 0.15 * t or 0.05 + 1.425 * (t - 1 / 3) end
for k, link in ipairs(nodes "lanac_List") do
  link:place(chainFrame:move(0, 0, LINK * k)):dress(torus(LINK * 0.36, LINK * 0.1, 8, 4):scale(1, 1, 1.5):turn(0, 0, k % 2 == 0 and 0 or 90)
    :paint(metal(0x5E5A56)))
  link:animate { move = { 0, 0, -LINK }, time = 3, ease = slack, sound = k == 1 and "loop/gears" or nil }
end
local ANCHOR_AT = chainFrame:move(0, 0, LINK * COUNT + 0.012)
node("DizemSidro"):place(ANCHOR_AT):dress(atlantis.anchor(ANCHOR_H):move(0, -0.93 * ANCHOR_H, 0):turn(-90, 0, 0))
local CROWN = ANCHOR_AT:move(0, 0, 0.93 * ANCHOR_H)
cat("alien_8", { at = at(CROWN.position + vec(0, -0.01, 0), 332.5), size = 0.75 })
spot("cat10Zoom", "camCat10", { at = at(CROWN.position + vec(0, -0.01, 0), 332.5), area = { 0.12, 0.12, 0.12 } })
scenery(group {
  dome(0.11, 16):scale(1, 0.85, 0.9):paint(function(p) return mix(atlantis.SAND, atlantis.DARK_SAND, clamp(p.y / 0.09, 0, 1) * 0.6) end),
  atlantis.sandRipples(0.2, 0.14):move(0, 0.001, 0),
}:at(HEAP))

-- The bowsprit with a gold trident for a figurehead, and a lantern at the stern.
scenery(group {
  rod({ -0.385, DECK + 0.02, 0 }, { -0.52, DECK + 0.09, 0 }, 0.007, 6):paint(darker(PLANK, 0.1)),
  atlantis.trident(0.09):turn(0, 0, 62):move(-0.47, DECK + 0.07, 0),
  rod({ -0.5, DECK + 0.08, 0 }, MAST:move(0.02, 0.26, 0).position - SHIP.position, 0.0016, 3):paint(0xB8A47A),
}:at(SHIP))
scenery(group {
  rod({ 0.35, DECK + 0.02, 0 }, { 0.35, DECK + 0.08, 0 }, 0.003, 5):paint(metal(atlantis.BRONZE)),
  sphere(0.012, 8):move(0.35, DECK + 0.088, 0):paint(glowing(0xFFE7A8, 0xF5C45A)),
}:at(SHIP))
