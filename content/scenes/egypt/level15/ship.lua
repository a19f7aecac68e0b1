-- The ship. It lies along its x axis with the bow to the left, and its front is the side toward the open river.
local egypt = require "kit.themes.egypt"
local plan = require "plan"
local river = require "river"
local PALE, TURQUOISE, LAPIS, GOLD = egypt.PALE, egypt.TURQUOISE, egypt.LAPIS, egypt.GOLD

local ship = around(0.5, -30)
local HALF_LENGTH, DECK, LINEN = 0.37, 0.05, 0xFFF6E2

-- From -1 at the bow to 1 at the stern.
local function section(t)
  local taper = math.abs(t)
  return { x = HALF_LENGTH * t, beam = 0.095 * (1 - taper ^ 2.6) + 0.012, sheer = DECK + 0.014 + 0.065 * taper ^ 3, keel = 0.125 * taper ^ 4 - 0.025 }
end

local function lengthwise(make) return times(15, function(i) return make(section((i - 8) / 7)) end) end

local function bothSides(shape) return shape + shape:scale(1, 1, -1) end

local function hull()
  local planking = loft(lengthwise(function(s)
    local half = { { s.beam * 0.5, s.keel }, { s.beam * 0.92, (s.sheer + s.keel) / 2 }, { s.beam, s.sheer },
                   { s.beam - 0.008, s.sheer }, { s.beam - 0.008, s.sheer - 0.014 } }
    return each(symmetric(half), function(p) return { s.x, p.y, p.x } end)
  end)):paint(function(_, normal) return normal.y > 0.8 and 0xD9A868 or 0x9A5F36 end)
  local function strake(below, radius, paint)
    return bothSides(tube(lengthwise(function(s) return { s.x, s.sheer - below, below * 0.12 - s.beam } end), radius, 4)):paint(paint)
  end
  local function post(path, flower)
    local bloom = lathe({ { 0.009, 0 }, { 0.014, 0.016 }, { 0.03, 0.034 }, { 0, 0.04 } }, 8):paint(TURQUOISE) + torus(0.011, 0.004, 8, 4):paint(GOLD)
    return tube(smoothed(path, 3), function(t) return lerp(0.018, 0.009, t) end, 8):paint(0x9A5F36) + bloom:at(flower)
  end
  return group {
    planking, strake(0, 0.006, GOLD), strake(0.016, 0.007, TURQUOISE), strake(0.032, 0.004, PALE),
    post({ { -0.35, 0.105, 0 }, { -0.395, 0.145, 0 }, { -0.41, 0.2, 0 } }, at(-0.41, 0.198, 0):turn(0, 0, 8)),
    post({ { 0.35, 0.105, 0 }, { 0.405, 0.16, 0 }, { 0.41, 0.23, 0 }, { 0.375, 0.27, 0 } }, at(0.377, 0.268, 0):turn(0, 0, 55)),
  }
end

local function cabin()
  local roof = times(5, function(i)
    return prism(sector(0.058, 0.066, 0, 180, 6), 0.028):turn(0, 90, 0):scale(1, 0.55, 1):move((i - 3) * 0.028, 0.075, 0):paint(i % 2 == 0 and LINEN or LAPIS)
  end)
  return group { prism(archway(0.112, 0.1), 0.12):turn(0, 90, 0):paint(ROPE), roof,
                 bothSides(decal(archway(0.024, 0.036)):row(3, 0.036, 0, 0):move(0, 0.026, -0.056)):paint(RECESS) }:move(0.185, DECK, 0)
end

local function oar(from, to)
  return rod(from, to, 0.0035):paint(ROPE) + beam(lerp(vec(from), vec(to), 0.7), to, 0.004, 0.024, 0):paint(TURQUOISE)
end

-- It hangs from y = 0 in strips, so that its emblem can follow its belly exactly.
local function sail(width, height)
  local rows = 8
  local function belly(p) return p - vec(0, 0, 0.045 * sin(-180 * p.y / height)) end
  local cloth = times(7, function(i)
    return sheet(1, rows, function(u, v) return { (i - 4.5 + u) * width / 7, (v - 1) * height, 0 } end, true):paint(i % 2 == 0 and TURQUOISE or LINEN)
  end)
  local emblem = group { decal(circle(0.1, 24), 0.002):paint(0xF4BE3A), decal(circle(0.086, 24), 0.0035):paint(LAPIS),
                         symbol("cat", 0.12):move(0, 0, -0.004):paint(LINEN),
                         decal(ellipse(0.014, 0.022, 8), 0.0068):row(2, 0.046, 0, 0):move(0, -0.006, 0):paint(LAPIS) }
  local strips = times(rows, function(i)
    return bothSides(emblem:move(0, -height / 2, 0):clip(box(1, height / rows, 1, 0):move(0, (0.5 - i) * height / rows, 0)))
  end)
  local function spar(y, bend) return tube(smoothed({ { -width * 0.56, y + bend, 0 }, { 0, y, 0 }, { width * 0.56, y + bend, 0 } }, 3), 0.006) end
  local lifts = times(2, function(i) return rod({ 0, 0.1, 0.012 }, { width * 0.26 * i, 0.005 * i, 0 }, 0.0015, 3) end)
  return group { group { cloth, strips }:warp(belly), (spar(0, 0.01) + spar(-height, 0.008)):paint(DARK_WOOD), group(lifts):mirrored():paint(ROPE) }
end

node "shipShaker":place(ship):animate { turn = { 1.2, 0, -0.5 }, time = 1.5, ease = ease.swing }
for _, part in ipairs(nodes "shipParts_List") do
  if part:cleanName() ~= "shipParts_66" then still(part) end
end
node "shipParts_1":dress(hull())
node "shipParts_2":dress(cabin())
node "shipParts_3":dress { cone(0.011, 0.72, 8, 0.007):move(0, DECK, 0):paint(DARK_WOOD), sphere(0.013, 8):move(0, 0.775, 0):paint(GOLD),
                           pennant(0.13, 0.036, LAPIS):move(0.006, 0.745, 0) }
node "shipParts_4":dress { bothSides(oar({ 0.28, 0.2, -0.04 }, { 0.38, -0.02, -0.085 })),
                           times(4, function(i) return oar({ i * 0.062 - 0.12, 0.095, -0.075 }, { i * 0.062 - 0.09, -0.014, -0.17 }) end) }
node "shipParts_5":dress { crate(0.05):move(0.062, DECK, 0.03), sack(0.05):move(0.07, DECK, -0.04), sack(0.045):move(-0.06, DECK, 0.04),
                           basket(0.026, 0.022):move(-0.07, DECK, -0.035), sphere(0.011, 6):move(0.011, 0, 0):radial(3):move(-0.07, DECK + 0.022, -0.035):paint(0xF6B93A) }
scenery { group { river.ripple(arc(0.05, 110, 250, 5, { -0.24, 0 })), river.ripple { { -0.2, -0.095 }, { -0.1, -0.112 } },
                  river.ripple { { 0.17, -0.108 }, { 0.26, -0.08 } } }:at(ship:move(0, plan.SURFACE, 0)),
          planks(0.13, 0.05):turn(0, 90, 0):at(ship:move(0.03, 0.078, 0.16)) }
touch("waterBlockers_1", ship:move(0.06, 0.03, 0), { 0.5, 0.06, 0.19 })

-- A tap swings the sail round to the wind, and another startles a stowaway.
do
  local yard = ship:move(0, 0.62, -0.014)
  node "shipParts_66":place(yard):dress(sail(0.42, 0.38)):animate { turn = { 0, 24, 0 }, time = 1.4, ease = ease.overshoot, sound = "mech/whoosh" }
  local green, stowaway = 0x7ED957, node "sailAlien":place(yard:move(-0.09, 0.004, 0))
  stowaway.scale = 0.01
  stowaway:animate { scale = 1, time = 0.6, ease = ease.overshoot, sound = "mech/poof" }:dress {
    group { cone(0.015, 0.036, 8, 0.007), sphere(0.022, 10):scale(1.1, 1, 0.9):move(0, 0.05, 0), rod({ 0.006, 0.024, 0 }, { 0.034, 0.042, 0 }, 0.0035):mirrored(),
            (rod({ 0.008, 0.066, 0 }, { 0.016, 0.086, 0 }, 0.0015) + sphere(0.004, 6):move(0.016, 0.087, 0)):mirrored() }:paint(green),
    sphere(0.006, 6):scale(1, 1.5, 0.6):turn(0, 0, -30):move(0.01, 0.052, -0.016):mirrored():paint(gloss(RECESS)) }
  for i = 1, 2 do touch("sailClick" .. i, yard:move(0, -0.17, -0.02), { 0.3, 0.3, 0.02 }) end
end

-- The wheel on the foredeck winds the anchor up from the river bed.
do
  local hub, davit = ship:move(-0.175, 0.135, -0.03), ship:move(-0.275, 0.2, -0.115)
  local length = davit.position.y - plan.SURFACE + 0.02
  node "shipParts_6":hold {
    group { block(0.02, 0.09, 0.016):move(0, -0.085, 0.012):paint(DARK_WOOD), disc(0.06, 0.004, 24):move(0, 0, 0.004):paint(LAPIS),
            turnArrow(0.052, 60, -60):rosette(2):paint(PALE), disc(0.016, 0.03, 10):move(0, 0, 0.045):paint(ROPE) }:at(hub),
    tube(smoothed({ ship:point(-0.27, 0.07, 0), ship:point(-0.272, 0.19, -0.02), davit:point(0, 0.014, 0.02), davit:point(0, 0.01, -0.006) }, 2), 0.006):paint(DARK_WOOD),
    sphere(0.01, 8):paint(GOLD):at(davit), rod(hub:point(0, 0.014, 0.03), davit.position, 0.0022):paint(ROPE) }
  node "kormilar2":place(hub):dress(plan.helm(0.043)):collide(0.006):animate { turn = { 0, 0, -360 }, time = 2, loop = "loop/turn", sound = "mech/latch" }
  node "sidroSpaga":place(davit):dress(rod({ 0, 0, 0 }, { 0, -length, 0 }, 0.0026):paint(ROPE)):animate { scale = { 1, 0.14, 1 }, loop = "loop/rope" }
  local tip = davit:move(0, -length, 0)
  node "empSidroLoc":place(tip)
  item("pickupSidro", "itemSidro", { at = tip, shape = plan.ANCHOR, margin = 0.006 })
  scenery(river.ripple(arc(0.018, 0, 310, 10), 0.003):at(davit:move(0, 0.02 - length, 0)))
  view("shipWheelZoom", "camShipWheel", { at = ship:move(-0.225, 0.115, -0.08), size = { 0.27, 0.3 }, pitch = 14, area = { 0.22, 0.2, 0.14 } })
end
