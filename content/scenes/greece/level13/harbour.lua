-- The sea gate in the cliff, the panel above it, and the ship that waits behind it.
local greece = require "kit.themes.greece"
local site = require "site"
local WHITE, BLUE, AZURE, STONE, GOLD = greece.WHITE, greece.BLUE, greece.AZURE, greece.STONE, greece.GOLD

local gate = at(0, 0, -0.275)

do
  local width, height = 0.27, 0.42
  local cave, caveBehind = site.room(archway(width, height + 0.03, 10), 0.57, 0x4E6F96, gate:move(0, -0.03, 0))
  table.insert(site.caves, caveBehind)
  local wall = darker(STONE, 0.04)
  local voussoirs = times(9, function(i)
    return extrude(sector(width / 2, width / 2 + 0.03, 20 * i - 19.3, 20 * i - 0.7, 1), i == 5 and 0.014 or 0.008, 0.002):paint(i % 2 == 0 and WHITE or BLUE)
  end)
  local jambs = times(6, function(i) return extrude(rectangle(0.03, 0.045), 0.008):move(width / 2 + 0.015, 0.0475 * (i - 0.5), 0):paint(i % 2 == 0 and WHITE or BLUE) end)
  scenery {
    tiers({ { -0.02, 0.46, 0.1 }, { site.CLIFF - 0.01, 0.42, 0.1 } }):paint(wall):at(gate:move(0, 0, 0.05)):cut(cave),
    group { group(voussoirs):move(0, height - width / 2, 0), group(jambs):mirrored(), block(0.45, 0.018, 0.125):move(0, site.CLIFF - 0.014, 0.05):paint(WHITE),
            greece.wallLantern(0.042):move(0.19, 0.34, 0):mirrored(),
            times(7, function(i) return decal(rectangle(0.03, 0.018), 0.002):move(0.186 + i % 2 * 0.008, 0.036 * i, 0):paint(lighter(wall, 0.3)):mirrored() end) }:at(gate),
  }

  local boards = times(7, function(i) return block(0.04, height + 0.01, 0.012, 0):move((i - 4) * 0.039, -0.005, 0):paint(darker(WOOD, i % 2 * 0.1)) end)
  local emblem = disc(0.07, 0.004, 24):paint(BLUE) + ring(0.07, 0.078, 0.007):paint(GOLD) + symbol("boat", 0.095, 0.007):move(0, 0.005, 0):paint(WHITE)
  door("bigDoor", { at = gate:move(0, 0, 0.026), move = { 0, -height - 0.02, 0 }, time = 2.4, sound = "mech/doorStone", loop = "loop/water",
                    shape = { boards, box(width, 0.016, 0.018, 0):row(2, 0, 0.24, 0):move(0, 0.2, 0):paint(0x4A5570), emblem:move(0, 0.2, -0.006) } })
end

-- Hold the buttons until their gauges are full, in the order on the plaque; it then turns over to a second order.
do
  local SIGNS, COLUMNS = { "fish", "anchor", "sun", "wave" }, { 3, 1, 4, 2 }
  local ORDERS = { { 4, 3, 2, 1 }, { 2, 1, 4, 3 } }
  local wall, spacing = gate:move(0, site.CLIFF + 0.004, 0.008), 0.054
  local slot = wall:move(0, 0.185, 0)
  local outline = chain({ vec(-0.135, 0), vec(0.135, 0), vec(0.135, 0.225) }, arc(0.06, 15, 165, 8, { 0, 0.215 }), { vec(-0.135, 0.225) })
  scenery { prism(outline, 0.06, 0.005):move(0, 0, 0.03):paint(WHITE):at(wall):cut(hollow(rectangle(0.226, 0.054), 0.04, RECESS):at(slot)),
            border(rectangle(0.226, 0.054), 0.006, 0.004):paint(GOLD):at(slot), symbol("boat", 0.036, 0.003):paint(BLUE):at(wall:move(0, 0.243, 0)),
            sphere(0.014, 8):move(0.118, 0.235, 0.03):mirrored():paint(gloss(BLUE)):at(wall) }

  -- Each step of an order is a sign beside a full gauge. The two pips before it tell which order of the two it is:
  -- on the front the second is hollow.
  local FULL = glowing(0x7FE8F0, 0x3A9098)
  local full = decal(rectangle(0.0105, 0.037), 0.0006):paint(GOLD) + decal(rectangle(0.0072, 0.0335), 0.0011):paint(FULL)
  local function side(pips, order, ground, ink)
    local steps = each(order, function(button) return symbol(SIGNS[button], 0.03):paint(ink) + full:move(0.0215, 0, 0) end)
    local arrows = symbol("triangle", 0.0095):turn(0, 0, -90):row(3, 0.051, 0, 0):move(0.0105, 0, 0):paint(GOLD)
    local marks = lineUp(symbols(pips, 0.015, ink), 0, 0.018):move(-0.0985, 0, 0)
    return plate(0.222, 0.05, 0.004):paint(ground) + (lineUp(steps, 0.051):move(0.0055, 0, 0) + arrows + marks):move(0, 0, -0.004)
  end
  door("hintRotator", { at = slot:move(0, 0, 0.004), turn = { 180, 0, 0 }, ease = ease.overshoot, sound = "mech/swap",
                        shape = side({ "disc", "ring" }, ORDERS[1], BLUE, WHITE) + side({ "disc", "disc" }, ORDERS[2], greece.MARBLE, BLUE):turn(180, 0, 0) })
  -- The pins that it turns over on.
  scenery((cylinder(0.0075, 0.006, 8):turn(0, 0, 90):move(0.118, 0, -0.004) + sphere(0.005, 6):move(0.121, 0, -0.004)):mirrored():paint(GOLD):at(slot))

  local face = board { at = wall:move(0, 0.08, 0), size = { 0.222, 0.122 }, paint = BLUE, depth = 0.004 }
  local hourglass = (decal { { 0, -0.001 }, { 0.007, 0.0115 }, { -0.007, 0.0115 } } + decal(rectangle(0.017, 0.002)):move(0, 0.014, 0)):rosette(2)
  for i, part in ipairs(nodes "buttonstTop_List") do
    local place = face:move((COLUMNS[i] - 2.5) * spacing, -0.032, 0)
    button(part, { at = place, radius = 0.019, sign = symbol(SIGNS[i], 0.025), stays = true, time = 1 })
    local gauge = place:move(0, 0.029, 0)
    scenery(group { decal(rectangle(0.02, 0.056)):paint(RECESS), border(rectangle(0.02, 0.056), 0.003, 0.005):paint(GOLD),
                    hourglass:move(0, 0, -0.0008):paint(AZURE) }:at(gauge:move(0, 0.028, 0)))
    local level = nodes("buttonsGo_List")[5 - i]:place(gauge):dress(block(0.02, 0.056, 0.006, 0):paint(glowing(0x7FE8F0, 0x3A9098)))
    level.scale = { 1, 0.06, 1 }
    level:animate { scale = 1, loop = "loop/water" }
  end
  view("topZoom", "camTop", { at = wall:move(0, 0.125, 0), size = { 0.28, 0.3 }, pitch = 5, area = { 0.27, 0.26, 0.08 } })
end

-- The ship is modelled from its port side, with the bow to the left.
local DECK, MAST = 0.052, -0.04
local berth = at(0, 0, 0.025, -90)

node "empShipMover":place(berth):animate { move = { -0.53, 0, 0 }, time = 4, ease = ease.smooth, sound = "mech/horn", loop = "loop/water" }
node "shipShaker":place(berth):animate { move = { 0, 0.002, 0 }, turn = { 1, 0, 0.4 }, time = 1.6, ease = ease.swing }
still "shipParts_List"
local function alongSide(shapes)
  local placed = group(times(5, function(i)
    return shapes[i]:turn(-10, 3.5 * (3 - i), 0):move(0.034 * (i - 3) + 0.005, DECK + 0.006, 0.001 * (i - 3.3) ^ 2 - 0.1)
  end))
  return placed + placed:scale(1, 1, -1)
end
local shields = alongSide(times(5, function(i) return disc(0.012, 0.005, 10):paint(i % 2 == 0 and GOLD or WHITE) end))
local bosses = alongSide(times(5, function() return decal(circle(0.004, 6), 0.0056):paint(DARK_WOOD) end))
local hull = node "shipParts_1":dress {
  greece.hull { length = 0.46, beam = 0.21, deck = DECK, bulwark = 0.02, paint = WOOD }:turn(0, 180, 0), shields,
}
-- Whatever moves is drawn into the shadows again where the shadow of something else that moves, such as the
-- sails above, falls on it. In three parts, the ship has only those drawn again that lie there.
local deck, rigging = hull:child("Deck"), hull:child("Rigging")
rigging:dress {
  cone(0.008, 0.345, 8, 0.005):move(MAST, DECK, 0):paint(DARK_WOOD), sphere(0.008, 6):move(MAST, 0.398, 0):paint(GOLD),
  pennant(0.07, 0.022, greece.OCHRE):move(MAST, 0.382, 0),
  rod({ MAST, 0.33, 0 }, { 0.06, 0.09, 0.088 }, 0.0012, 3):paint(ROPE), rod({ MAST, 0.36, 0 }, { 0.225, 0.11, 0 }, 0.0012, 3):paint(ROPE),
  tube(smoothed({ { 0.205, 0.05, 0 }, { 0.236, 0.1, 0 }, { 0.24, 0.14, 0 }, { 0.22, 0.158, 0 }, { 0.208, 0.14, 0 } }, 2),
       function(t) return lerp(0.009, 0.004, t) end):paint(GOLD),
}

local shipPaint = site.paintOn(hull, bosses)
-- Unshaded, as the ship is.
deck.unshaded, rigging.unshaded, shipPaint.unshaded = true, true, true

-- The wheel winds a cask up from the hold.
do
  local hatch, rise = berth:move(0.125, DECK + 0.012, 0), 0.125
  local wheelAt = berth:move(0.025, DECK + 0.072, -0.045)
  local boom = hatch:point(0, 0.255, 0)
  deck:hold { ring(0.046, 0.054, 0.013, 20):turn(90, 0, 0):paint(DARK_WOOD):at(hatch:move(0, -0.012, 0)),
              block(0.016, 0.08, 0.016):paint(DARK_WOOD):at(wheelAt:move(0, -0.072, 0.014)) }
  rigging:hold { rod(berth:point(MAST, 0.25, 0), boom, 0.004):paint(DARK_WOOD), sphere(0.008, 6):move(boom):paint(GOLD),
                 (rod(boom, hatch:point(0, rise, 0), 0.0016, 4) + rod(boom, wheelAt:point(0, 0, 0.014), 0.0016, 4)):paint(ROPE) }

  local spokes = (rod(vec(), { 0, 0.04, 0 }, 0.003) + sphere(0.0055, 6):move(0, 0.042, 0)):rosette(8)
  local WHEEL_SPEED = -1
  node "topWheel":place(wheelAt):dress { (torus(0.029, 0.0055, 16):turn(90, 0, 0) + spokes):paint(ACCENT), sphere(0.01, 8):paint(GOLD) }
    :collide(0.003):animate { turn = { 0, 0, followingTurn(WHEEL_SPEED) }, time = 2, loop = "loop/rope" }
  -- It turns one way only, which the arrows on the rim behind it show.
  local sense = WHEEL_SPEED > 0 and 1 or -1
  local arrows = turnArrow(0.057, 90 - sense * 60, 90 + sense * 60, 0.0045):rosette(2)
  deck:hold(ring(0.05, 0.064, 0.004, 20):paint(DARK_WOOD):at(wheelAt:move(0, 0, 0.008)))
  shipPaint:hold(arrows:move(0, 0, -0.004):paint(GOLD):at(wheelAt:move(0, 0, 0.008)))

  local floor = hatch:move(0, -rise, 0)
  node "kanticaUp":place(floor):dress {
    cylinder(0.044, 0.03, 12):paint(WOOD), torus(0.044, 0.0025, 12, 4):move(0, 0.02, 0):paint(GOLD),
    each({ 75, 180, 285 }, function(yaw) return cylinder(0.0025, rise, 5, 0):at(around(0.041, yaw)):paint(GOLD) end),
    cone(0.046, 0.01, 12, 0.012):move(0, rise, 0):paint(BLUE), cylinder(0.0015, rise, 4, 0):move(0, rise, 0):paint(ROPE) }
    :animate { move = { 0, rise, 0 }, time = 2 }
  cat("alien_6", { at = floor:move(0, 0.028, 0), coat = "cream" })
  view("rotatorShipZoom", "camRotatorShip", { at = berth:move(0.07, 0.135, -0.02), size = { 0.24, 0.26 }, pitch = 12, area = { 0.19, 0.2, 0.16 } })
end

-- The capstan's five rings carry the three pictures that the board on the mast shows, and let the sail down when they are whole.
do
  local FACETS, radius, step = 20, 0.046, 0.023
  local base = berth:move(-0.122, DECK + 0.026, 0)
  local facet = 2 * radius * sin(180 / FACETS)
  local girth = facet * FACETS
  local fish = symbol("fish", 0.11):turn(0, 0, -90):paint(BLUE) + decal(circle(0.0045, 8), 0.0016):move(-0.006, 0.033, 0):paint(WHITE)
  local pictures = { symbol("anchor", 0.108):scale(0.8, 1, 1):paint(ACCENT_MARK), fish, symbol("vase", 0.112):paint(0xFFD84A) }
  local mural = lineUp(pictures, girth / 3):move(0, 0, 0.0006)
  local models = each(pictures, function(sign) return decal(rectangle(0.028, 0.034), 0.0005):paint(greece.TERRACOTTA) + sign:scale(0.26, 0.26, 1) end)
  local board = berth:move(MAST - 0.003, DECK + 0.085, -0.011)
  deck:hold(box(0.034, 0.114, 0.003, 0):paint(WHITE):at(board))
  shipPaint:hold(lineUp(models, 0, 0.037):move(0, 0, -0.0015):at(board))
  for i, part in ipairs(nodes "rotatorsTop_List") do
    local y = (3 - i) * step
    local strips = times(FACETS, function(n)
      local x = (n - 0.5) * facet - girth / 2
      return mural:move(-x, -y, 0):clip(box(facet + 0.0002, step - 0.0022, 0.02, 0)):at(around(radius * cos(180 / FACETS), 180 - 360 * (n - 0.5) / FACETS))
    end)
    local body = cylinder(radius, step - 0.002, FACETS, 0):turn(0, 180 / FACETS, 0):move(0, 0.001 - step / 2, 0)
    part:place(base:move(0, 2.5 * step + y, 0)):dress { body:paint(ACCENT), strips }:collideConvex(body)
      :animate { turn = { 0, 360, 0 }, time = 2, loop = "loop/turn" }:sound("Hotspot", "mech/detent")
  end
  local cap = base:move(0, 5 * step, 0)
  deck:hold { cylinder(radius + 0.004, 0.026, FACETS):paint(DARK_WOOD):at(base:move(0, -0.026, 0)), cylinder(radius - 0.004, 5 * step, 10, 0):paint(RECESS):at(base),
              group { cone(radius + 0.002, 0.006, FACETS, 0.03):paint(WOOD), dome(0.009, 8):move(0, 0.006, 0):paint(GOLD),
                      rod({ 0.01, 0.005, 0 }, { 0.062, 0.005, 0 }, 0.003, 5):radial(6):paint(DARK_WOOD) }:at(cap) }
  view("shipCat2Zoom", "camShipCat2", { at = base:move(0.024, 0.058, 0), size = { 0.18, 0.2 }, pitch = 15, areaAt = base:move(0, 0.058, 0), area = { 0.12, 0.14, 0.13 } })

  local CLUE, drop = { 5, 8, 10, 11 }, 0.165
  local yard = berth:move(MAST - 0.012, 0.362, 0):turn(0, 90, 0)
  rigging:hold { group { rod({ -0.09, 0, 0 }, { 0.09, 0, 0 }, 0.004):paint(DARK_WOOD), rod({ -0.082, -0.007, -0.003 }, { 0.082, -0.007, -0.003 }, 0.008, 8):paint(WHITE),
                         torus(0.0085, 0.0014, 8, 3):turn(0, 0, 90):row(4, 0.045, 0, 0):move(0, -0.007, -0.003):paint(BLUE) }:at(yard) }
  local floor, cells = site.chequers(0.029)
  local tokens = each(CLUE, function(point) return decal(circle(0.0105), 0.0024):move(cells[point]):paint(site.PURPLE) end)
  local canvas = prism({ { -0.082, 0 }, { -0.096, -0.08 }, { -0.09, -drop }, { 0, 0.006 - drop }, { 0.09, -drop }, { 0.096, -0.08 }, { 0.082, 0 } }, 0.002)
  local sail = node "jedro":place(yard:move(0, -0.004, -0.001)):dress(canvas:paint(0xFFEDC8))
  site.paintOn(sail, group { floor, tokens, site.grapes(0.024):move(0.077, 0, 0):mirrored() }:move(0, -0.082, -0.001)).unshaded = true
  sail.scale = { 0.8, 0.03, 1 }
  sail:animate { scale = 1, time = 1.6, ease = ease.smooth, sound = "mech/whoosh" }
  view("sailZoom", "camSail", { at = yard:move(0, -0.085, 0), size = { 0.22, 0.22 }, pitch = 8, area = { 0.19, 0.16, 0.03 } })
end
