-- The puzzles at the water's edge.
local greece = require "kit.themes.greece"
local plan = require "plan"
local WHITE, BLUE, AZURE, STONE, MARBLE, GOLD = greece.WHITE, greece.BLUE, greece.AZURE, greece.STONE, greece.MARBLE, greece.GOLD
local NIGHT = 0x1B2C5C

local LEFTWARD = symbol("chevron", 0.022):turn(0, 0, 90):paint(ACCENT_MARK)

-- Two leaves hinged at the sides of an opening, which a finger swings outward. `leaf` is the left one.
local function swingingPair(names, sill, width, leaf)
  for i, side in ipairs { 1, -1 } do
    nodes(names)[i]:place(sill:move(-side * width / 2, 0, 0)):dress(leaf:scale(side, 1, 1)):collide()
      :animate { turn = { 0, side * 118, 0 }, time = 0.9, sound = "mech/doorWood" }
  end
end

-- The left half of a round-headed door, reaching along +x from its hinge.
local function archedLeaf(width, height, paint)
  local r = width / 2
  local outline = chain({ vec(0, 0), vec(r - 0.001, 0) }, arc(r, 91, 180, 5, { r, height - r }))
  local straps = box(r * 0.85, 0.008, 0.01, 0):row(2, 0, (height - r) * 0.7, 0):move(r * 0.43, (height - r) * 0.6, 0)
  local seams = decal(rectangle(0.0016, height - r * 0.7), 0.0042):row(2, r / 3, 0, 0):move(r / 2, (height - r * 0.7) / 2, 0)
  return group { prism(outline, 0.007, 0.001):paint(paint), straps:paint(GOLD), seams:paint(RECESS) }
end

-- The barrel on the jetty screws its cat up out of itself.
local function barrelPuzzle()
  local foot, height, radius = at(0.42, 0.055, -0.47, -28), 0.15, 0.066
  local staves = lathe({ { radius * 0.84, 0 }, { radius, height * 0.3 }, { radius, height * 0.7 }, { radius * 0.86, height },
                         { radius * 0.76, height }, { radius * 0.76, 0.02 } }, 12, { crease = 20 }):paint(WOOD)
  local hoops = torus(radius * 0.9, 0.004, 12, 4):row(2, 0, height * 0.8, 0):move(0, height / 2, 0):paint(0x5A5560)
  local belt = lathe({ { radius + 0.003, height * 0.3 }, { radius + 0.003, height * 0.7 }, { radius * 0.9, height * 0.7 }, { radius * 0.9, height * 0.3 } },
                     12, { closed = true, crease = 20 }):paint(ACCENT)
  node "barrelRotator":place(foot):dress { staves, hoops, belt, LEFTWARD:scale(1.3):at(around((radius + 0.003) * cos(15), 0, height / 2)):radial(6) }
    :collideConvex(cylinder(radius + 0.006, height, 12, 0)):animate { turn = { 0, 540, 0 }, time = 1.6, loop = "loop/gears" }
  scenery(slab(gearOutline(radius * 1.08, 14, 0.008), 0.006):paint(GOLD):at(foot))

  local floor, headroom = foot:move(0, 0.026, 0), height - 0.028
  node "riserBarrel":place(floor):dress {
    cylinder(radius * 0.74, 0.008, 12):paint(BLUE), cylinder(0.003, headroom, 6, 0):move(0.036, 0, 0.026):mirrored():paint(GOLD),
    (cylinder(radius * 0.8, 0.008, 12):paint(DARK_WOOD) + symbol("paw", 0.05):turn(90, 0, 0):move(0, 0.008, 0):paint(GOLD)):move(0, headroom, 0),
  }:animate { move = { 0, headroom, 0 } }
  cat("alien_7", { at = floor:move(0, 0.008, -0.004), coat = "grey" })
  view("barrelZoom", "camBarrel", { at = foot:move(0, 0.135, 0), size = { 0.27, 0.3 }, pitch = 9,
                                    areaAt = foot:move(0, 0.13, 0), area = { 0.17, 0.27, 0.17 } })
end

-- Behind the boathouse's gates a column is drawn up out of the water. Its cubes must match the door beside it.
local function columnPuzzle()
  local CODE, SIGNS = { 0, 2, 1, 3 }, { "trident", "fish", "anchor", "boat" }
  local sill, width, height, depth = plan.boathouse.south, 0.24, 0.3, 0.115
  local function rowHeight(i) return 0.23 - 0.045 * i end
  plan.room(plan.boathouse, sill:move(0, -0.03, 0), archway(width, height + 0.03), depth)
  scenery(greece.portal(width, height, STONE):at(sill))
  local gate = archedLeaf(width, height - 0.008, ACCENT) + LEFTWARD:scale(1.4):move(width * 0.33, 0.125, -0.004)
  swingingPair("downDoorList", sill:move(0, 0.008, -0.014), width, gate)

  local rise, well = 0.21, sill:move(-0.052, 0, 0.05)
  local sunk = well:move(0, -rise, 0)
  scenery(ring(0.034, 0.044, 0.012, 16):turn(90, 0, 0):paint(STONE):at(well))
  node "columnUp":place(sunk):dress {
    cylinder(0.012, 0.21, 8, 0):paint(GOLD), cylinder(0.026, 0.046, 12):move(0, -0.02, 0):paint(MARBLE),
    cylinder(0.033, 0.016, 16):move(0, 0.208, 0):paint(MARBLE),
    (disc(0.021, 0.012):paint(ACCENT) + symbol("arrow", 0.026):move(0, 0, -0.012):paint(ACCENT_MARK)):move(0, 0.243, 0.006),
  }:animate { move = { 0, rise, 0 }, time = 2.4, loop = "loop/slideStone" }:sound("PlayRev", "mech/splash")
  touch("columDragClick", sunk:move(0, 0.24, 0), { 0.068, 0.06, 0.068 })
  for i, cube in ipairs(nodes "columnCube_List") do
    drum(cube, { at = sunk:move(0, rowHeight(i), 0), radius = 0.03, height = 0.042, speed = 1, faces = symbols(SIGNS, 0.031, ACCENT_MARK) })
  end

  local niche = sill:move(0.048, 0.022, depth)
  plan.room(plan.boathouse, niche, plan.opening(0.1, 0.19), 0.1)
  scenery((border(plan.opening(0.1, 0.19), 0.008, 0.008):paint(WHITE) + block(0.116, 0.04, 0.04):move(0, -0.0405, -0.015):paint(STONE)):at(niche))
  door("hintDoor", { at = niche:move(0, 0, 0.01), move = { 0, -0.192, 0 }, time = 1.6, shape = {
    block(0.1, 0.19, 0.008, 0):move(0, 0, 0.004):paint(BLUE), each(CODE, function(detent, i)
      return (plate(0.042, 0.041, 0.003):paint(WHITE) + symbol(SIGNS[detent + 1], 0.031):move(0, 0, -0.003):paint(BLUE)):move(0, rowHeight(i) - 0.022, 0)
    end) } })
  cat("alien_3", { at = niche:move(0, 0.012, 0.052), coat = "black" })
  scenery { cushion(0.075, greece.PINK):at(niche:move(0, 0, 0.056)), greece.lantern(0.04):at(niche:move(0, 0.19, 0.05)) }
  view("downZoom", "camDown", { at = sill:move(0, 0.14, 0), size = { 0.29, 0.32 }, pitch = 8, area = { 0.27, 0.28, 0.07 } })
end

-- Behind the taverna's shutters a board turns on a wheel: its lamps must be lit as on its other face.
local function patternPuzzle()
  local IS_LIT = { [2] = true, [4] = true, [5] = true, [6] = true, [7] = true }
  local sill, width, height = plan.taverna.east:move(0, 0.075, 0), 0.155, 0.19
  plan.room(plan.taverna, sill, plan.opening(width, height), 0.21)
  scenery((border(plan.opening(width, height), 0.012, 0.008) + box(width + 0.05, 0.012, 0.04):move(0, -0.0065, 0)):paint(WHITE):at(sill))
  local shutter = (greece.shutter(width / 2 - 0.001, height - 0.004, ACCENT) + plate(0.03, 0.036, 0.006):paint(ACCENT) + LEFTWARD:move(0, 0, -0.006))
  swingingPair("roletneMove_List", sill:move(0, 0.002, -0.01), width, shutter:move(width / 4, height / 2 - 0.002, 0))

  local axle = sill:move(0, 0, 0.058)
  local middle, side = axle:move(0, 0.112, 0), 0.112
  node "empKvadratHolder":place(axle):animate { move = { 0, -height - 0.004, 0 }, time = 2, ease = ease.smooth, sound = "mech/rise" }
  node "doorKvadrat":place(sill:move(0, 0, 0.122)):dress(block(width, height, 0.004, 0):paint(AZURE))
  local grips = (LEFTWARD:move(-0.011, 0, 0):mirrored():scale(0.8)):at(around(0.044 * cos(22.5), 0, 0.019)):radial(8)
  node "rotatorHints":place(axle):dress { cylinder(0.044, 0.038, 8):paint(ACCENT), grips, cylinder(0.005, 0.06, 8, 0):paint(GOLD) }
    :collideConvex(cylinder(0.05, 0.046, 12, 0)):animate { turn = { 0, 360, 0 }, time = 2, loop = "loop/turn" }:sound("Hotspot", "mech/detent")

  local cells = grid(3, 3, 0.035)
  table.remove(cells, 5)
  local fish = symbol("fish", 0.026):move(0, 0, -0.004):paint(AZURE)
  local pattern = each(cells, function(cell, i)
    local lamp = IS_LIT[i] and symbol("sun", 0.031):paint(unlit(0xFFE24A)) or symbol("ring", 0.022):paint(0x5670B0)
    return lamp:move(cell.x, cell.y, -0.004)
  end)
  node "holders_1":place(middle):dress {
    box(side, side, 0.008, 0):paint(NIGHT), border(rectangle(side - 0.004, side - 0.004), 0.004, 0.007):radial(2):paint(GOLD),
    fish:radial(2), group(pattern):turn(0, 180, 0),
  }:collide { side, side, 0.008 }:animate { turn = { 0, 360, 0 } }
  for i, lamp in ipairs(nodes "farPuzzle_List") do
    local cap = disc(0.0158, 0.009):paint(ACCENT) + symbol("sun", 0.025):move(0, 0, -0.009):paint(glowing(0x7A2A20, 0xFFF060))
    lamp:place(middle:move(cells[i]):move(0, 0, -0.004)):dress(cap):collide(0.001)
      :animate { move = { 0, 0, 0.004 }, time = 0.4, sound = "mech/button" }:sound("PlayRev", "mech/button")
  end

  cat("alien_6", { at = sill:move(0, 0.04, 0.165), coat = "white" })
  scenery { (block(0.1, 0.028, 0.07):paint(WOOD) + cushion(0.075, BLUE):move(0, 0.028, 0)):at(sill:move(0, 0, 0.168)),
            greece.meander(width, 0.02):at(sill:move(0, 0.16, 0.21)) }
  view("roletneZoom", "camRoletne", { at = sill:move(0, height / 2, 0), size = { 0.23, 0.24 }, pitch = 6, area = { 0.2, 0.22, 0.07 } })
end

local LEVER_LENGTH = 0.062
local LEVER = group { disc(0.012, 0.012, 6):move(0, 0, 0.006):paint(GOLD), rod(vec(), { 0, LEVER_LENGTH, 0 }, 0.0048, 8):paint(GOLD),
                      sphere(0.0145):move(0, LEVER_LENGTH, 0):paint(ACCENT) }

-- In the temple, lightning is drawn over nine studs as the tablet above them shows. The lever lies behind that.
local function stormPuzzle(script)
  local FIGURES = { { 5, 6, 9, 8, 5 }, { 5, 4, 7, 8, 5, 2, 3, 6, 5 }, { 5, 4, 1, 2, 5, 8, 9, 6, 3, 2 } }
  local wall = plan.temple.south
  local function network(points, width, studPaint, linePaint)
    local lines = painted({ points[4], points[6] }, width, 0.0005):row(3, 0, points[1].y, 0):rosette(4)
    return lines:paint(linePaint) + group(each(points, function(point) return decal(circle(width, 8), 0.0009):move(point) end)):paint(studPaint)
  end

  local face = board { at = wall:move(0, 0.112, 0), size = { 0.1, 0.1 }, paint = NIGHT, depth = 0.005 }
  local studs, rail = grid(3, 3, 0.034), face:move(0, 0, -0.004)
  scenery(network(studs, 0.0042, GOLD, 0x34487F):at(face))
  markers("empStorm_List", rail, studs)
  runner("stormSlider", { at = rail, radius = 0.0095, sign = symbol("bolt", 0.013), loop = "loop/hum" }):collide { 0.03, 0.03, 0.016 }
  local template = node("stormZoom"):child("Lightning")
  template.active = false
  script.lightningPrefab, script.lineColor = template:add("LineRenderer", { useWorldSpace = true, glow = false }), rgba(0x5FD8FF)
  local again = painted(arc(0.0065, 110, 400, 8), 0.0024) + symbol("triangle", 0.008):turn(0, 0, 40):move(polar(0.0065, 50))
  button("resetButton", { at = wall:move(0, 0.028, 0), radius = 0.0135, sign = again })

  local niche, side = wall:move(0, 0.235, 0), 0.1
  plan.room(plan.temple, niche, rectangle(side, side), 0.06)
  scenery { border(rectangle(side, side), 0.009, 0.008):paint(GOLD):at(niche), symbol("bolt", 0.034, 0.003):row(2, 0.09, 0, 0):paint(GOLD):at(wall:move(0, 0.027, 0)) }
  local tablet, dots = niche:move(0, 0, 0.008), grid(3, 3, 0.028)
  door("hintDowner", { at = tablet, move = { 0, -side - 0.002, 0 }, sound = "mech/thunder", shape = {
    box(side, side, 0.008, 0):move(0, 0, 0.004):paint(NIGHT), network(dots, 0.003, AZURE, 0x2A3C70):move(0, 0.007, 0) } })
  for i, figure in ipairs(FIGURES) do
    local strokes = times(#figure - 1, function(n) return painted({ dots[figure[n]], dots[figure[n + 1]] }, 0.005, 0.0016) end)
    local start = decal(circle(0.0065, 12), 0.0022):paint(GOLD)
    local count = symbol("bolt", 0.012):row(i, 0.011, 0, 0):move(0, -0.044, 0):paint(GOLD)
    nodes("hints_List")[i]:place(tablet:move(0, 0.007, 0)):dress { group(strokes):paint(unlit(0xFFFFFF)), start, count }
      :animate { pose = function(t) return at(0, 0, 0.003 * t ^ 4), math.max(1 - 2 * t, 0.01) end }:sound("Animate", "loop/hum")
  end
  scenery(block(0.07, 0.01, 0.03):paint(BLUE):at(niche:move(0, -side / 2, 0.038)))
  local lever = item("leverPickup", "itemLever", { at = niche:move(-0.018, -0.029, 0.036), shape = LEVER:turn(0, 0, -35), icon = { 0, 15, 0 } })
  effect("twinkle", { on = lever, at = niche:move(0, 0, 0.036), size = 0.03, playing = true })
  view("stormZoom", "camStorm", { at = wall:move(0, 0.153, 0), size = { 0.15, 0.3 }, pitch = 3, area = { 0.17, 0.3, 0.08 } })
end

-- The store's doors are worked by a lever, whose socket is empty.
local function leverPuzzle()
  local wall = plan.store.north
  local sill, width, height = wall:move(-0.075, 0.012, 0), 0.13, 0.18
  plan.room(plan.store, sill, archway(width, height), 0.13)
  scenery { greece.portal(width, height):at(sill), block(width + 0.04, 0.012, 0.05):paint(STONE):at(sill:move(0, -0.0125, 0)) }
  for i, side in ipairs { 1, -1 } do
    door("leverDoor_" .. i, { at = sill:move(-side * width / 2, 0, -0.004), shape = archedLeaf(width, height, BLUE):scale(side, 1, 1),
                              turn = { 0, side * 105, 0 }, sound = "mech/doorWood" })
  end
  cat("alien_10", { at = sill:move(-0.004, 0.045, 0.06), coat = "brown" })
  scenery { crate(0.046):scale(1.5, 1, 1.3):at(sill:move(-0.004, 0, 0.06)), sack(0.05):at(sill:move(0.046, 0, 0.1)) }

  local socket = wall:move(0.075, 0.125, 0)
  local shadow = painted({ vec(), { 0, LEVER_LENGTH } }, 0.009) + decal(circle(0.0145)):move(0, LEVER_LENGTH, 0)
  scenery { group { disc(0.024, 0.007):paint(GOLD), decal(circle(0.013, 6), 0.008):paint(RECESS), shadow:paint(greece.SHADE), plan.swingMark(LEVER_LENGTH) }:at(socket),
            tube({ socket:point(0, 0, -0.002), socket:point(-0.072, 0, -0.002) }, 0.004):paint(GOLD) }
  touch("placeLeverHere", socket:move(0, 0.025, 0), { 0.08, 0.12, 0.03 })
  node "leverPlaced":place(socket:move(0, 0, -0.017)):dress(LEVER):collide(0.008)
    :animate { turn = { 0, 0, -180 }, loop = "loop/gears", sound = "mech/lever" }:sound("Visible", "mech/latch")
  view("leverDownZoom", "camLeverDown", { at = wall:move(0, 0.115, 0), size = { 0.33, 0.24 }, pitch = 10, area = { 0.32, 0.22, 0.06 } })
end

return function(script)
  barrelPuzzle()
  columnPuzzle()
  patternPuzzle()
  stormPuzzle(script)
  leverPuzzle()
end
