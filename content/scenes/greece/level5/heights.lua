-- The puzzles on the rock and above it.
local greece = require "kit.themes.greece"
local plan = require "plan"
local WHITE, BLUE, AZURE, STONE, MARBLE, GOLD = greece.WHITE, greece.BLUE, greece.AZURE, greece.STONE, greece.MARBLE, greece.GOLD
local TERRACOTTA = greece.TERRACOTTA

-- The captain's safe: its helm is turned to each lamp that lights, and then the porthole opens.
do
  local LAMP_AT_DETENT = { 1, 8, 3, 6, 5, 7, 4, 2 }
  local wall = plan.captains.south:move(0.035, 0, 0)
  local hub = wall:move(0, 0.115, -0.005)
  scenery((extrude(circle(0.083, 32), 0.004):paint(GOLD) + decal(circle(0.078, 32), 0.005):paint(BLUE)):at(hub:move(0, 0, 0.005)))
  dial("rotatorWindow", { at = hub, radius = 0.043, speed = -1 })
  for i, number in ipairs(LAMP_AT_DETENT) do
    local place = hub:move(polar(0.062, 90 - 45 * (i - 1)))
    scenery(decal(circle(0.0122, 12)):paint(GOLD):at(place))
    node("emissionGlowers_" .. number):place(place):dress(dome(0.0098, 10):turn(-90, 0, 0):paint(glowing(0x2A3558, 0x000000)))
  end

  local porthole, radius = wall:move(0, 0.285, 0), 0.064
  plan.room(plan.captains, porthole, circle(radius, 20), 0.11)
  local rivets = dome(0.0035, 6):turn(-90, 0, 0):move(0, radius + 0.006, -0.008):rosette(10)
  scenery { (ring(radius - 0.001, radius + 0.012, 0.008, 20) + rivets):paint(GOLD):at(porthole),
            block(0.094, 0.02, 0.1):paint(BLUE):at(porthole:move(0, -radius - 0.002, 0.058)) }
  local hatch = disc(radius + 0.002, 0.008, 20):paint(BLUE) + symbol("anchor", 0.075):move(0, 0, -0.008):paint(WHITE)
  door("windowOpener", { at = porthole:move(-radius - 0.004, 0, -0.008), shape = hatch:move(radius + 0.004, 0, 0), turn = { 0, 125, 0 },
                         sound = "mech/doorMetal" })
  cat("alien_2", { at = porthole:move(0, 0.018 - radius, 0.045), coat = "ginger" })
  view("roundZoom", "camRound", { at = wall:move(0, 0.195, 0), size = { 0.24, 0.34 }, pitch = 9, area = { 0.19, 0.33, 0.06 } })
end

-- The school's door shows the first four letters, and the fourth has fallen out. It stands on a column in the sea.
do
  local size, line = 0.02, 0.0065
  local function letter(...)
    return group(each({ ... }, function(path) return extrude(stroke(each(path, function(p) return vec(p) * size end), line), 0.003) end))
  end
  local LETTERS = {
    letter({ { -0.8, -1 }, { 0, 1 } }, { { 0, 1 }, { 0.8, -1 } }, { { -0.5, -0.35 }, { 0.5, -0.35 } }),
    letter({ { -0.55, -1 }, { -0.55, 1 } }, chain({ { -0.55, 1 } }, arc(0.46, 90, -90, 5, { 0, 0.54 }), { { -0.55, 0.08 } }),
           chain(arc(0.54, 90, -90, 5, { 0.1, -0.46 }), { { -0.55, -1 } })),
    letter { { -0.5, -1 }, { -0.5, 1 }, { 0.65, 1 } },
  }
  local function triangle(side) return { { -side / 2, -side * 0.29 }, { side / 2, -side * 0.29 }, { 0, side * 0.62 } } end
  local delta = border(triangle(0.028), 0.0075, 0.005):radial(2):move(0, -0.008, 0):paint(GOLD)

  local sill, width, height = plan.school.north:move(0.035, 0.025, 0), 0.15, 0.18
  plan.room(plan.school, sill, plan.opening(width, height), 0.13)
  scenery(group { greece.column(height, 0.011, "ionic"):move(width / 2 + 0.012, 0, -0.008):mirrored(),
                  block(width + 0.07, 0.025, 0.05):move(0, -0.0255, -0.005):paint(MARBLE),
                  block(width + 0.06, 0.026, 0.04):move(0, height, 0):paint(MARBLE), greece.meander(width + 0.05, 0.018):move(0, height + 0.013, -0.02),
                  gableRoof(width + 0.08, 0.045, 0.046):move(0, height + 0.026, 0):paint(MARBLE) }:at(sill))
  local face, cells = sill:move(0, height / 2, 0.018), grid(2, 2, 0.068, 0.078)
  door("deltaDoor", { at = face, move = { 0, -height - 0.002, 0 }, time = 1.6, shape = {
    box(width, height, 0.008, 0):move(0, 0, 0.004):paint(BLUE),
    each(cells, function(cell, i)
      local sign = LETTERS[i] and LETTERS[i]:paint(GOLD) or decal(triangle(0.054)):move(0, -0.008, 0):paint(RECESS)
      return (border(rectangle(0.058, 0.066), 0.002, 0.002):paint(AZURE) + sign):move(cell)
    end) } })
  touch("deltaDoorClick", face:move(cells[4]), { 0.075, 0.08, 0.02 })
  node "delta1Placed":place(face:move(cells[4]):move(0, 0, -0.04)):dress(delta)
    :animate { move = { 0, 0, 0.039 }, time = 0.6, ease = ease.smooth, sound = "mech/latch" }
  local books = each({ TERRACOTTA, BLUE, greece.OLIVE }, function(paint, i)
    return (block(0.075, 0.012, 0.058, 0.002):paint(paint) + block(0.07, 0.007, 0.06, 0):move(0, 0.0025, 0):paint(WHITE)):at(at(0, 0.012 * (i - 1), 0, 14 * i - 28))
  end)
  scenery(group(books):at(sill:move(0, 0, 0.075)))
  cat("alien_4", { at = sill:move(0, 0.036, 0.075), coat = "cream" })
  view("letter3Zoom", "camLetters3", { at = sill:move(0, 0.105, 0), size = { 0.24, 0.28 }, pitch = 8, area = { 0.2, 0.24, 0.08 } })

  local ruin = at(0.6, 0, 0.31, -115)
  scenery(group { greece.skerry(0.06), greece.column(0.17, 0.021, "ionic"):move(0, 0.03, 0) }:at(ruin))
  effect("twinkle", { on = item("delta1Pickup", "itemDelta1", { at = ruin:move(0, 0.2235, 0), shape = delta, margin = 0.014 }), size = 0.05, playing = true })
  spot("delta2Zoom", "camDelta2", { at = ruin:move(0, 0.165, 0), pitch = 10 })
end

-- The tower's door: two flaps bar its sliders, which go to the paws. A blind hangs behind it.
do
  local GOALS, START, BARRED, END = { 0.082, 0.037 }, -0.062, -0.032, 0.112
  local sill, width, height = plan.tower.east:move(0, 0.3, 0), 0.15, 0.216
  plan.room(plan.tower, sill, plan.opening(width, height), 0.15)
  scenery((border(plan.opening(width, height), 0.013, 0.006):paint(STONE) + box(width + 0.05, 0.014, 0.04):move(0, -0.0075, 0):paint(WHITE)):at(sill))

  -- The script reads a slider's height along the door's z axis.
  local face = sill:move(0, 0.083, 0.017)
  local panel = node "towerDoor":place(face:turn(-90, 0, 0)):hold(block(width, height, 0.006, 0):paint(BLUE):at(sill:move(0, 0, 0.02)))
    :animate { shift = { 0, -height - 0.002, 0 }, time = 1.6, ease = ease.smooth, sound = "mech/doorStone" }
  -- Each slider's goal is an open ring of its own size round a paw, with chevrons up its groove towards it:
  -- a filled mark here, midway along the groove, would read as a second knob.
  local pawGoal = (ring(0.0145, 0.0177, 0.004, 16) + symbol("paw", 0.017):move(0, 0, -0.0016)):paint(BRASS)
  local climb = symbol("chevron", 0.011):row(2, 0, 0.009, 0):paint(BRASS)
  for i, side in ipairs { -1, 1 } do
    local x = side * 0.034
    panel:hold((grooves { { { x, START }, { x, END } } } + pawGoal:move(x, GOALS[i], -0.001) + climb:move(x, START + 0.029, -0.001)):at(face))
    markers(i == 1 and "empLeftSliders_List" or "empRightSliders_List", face, { { x, START }, { x, BARRED }, { x, END } })
    runner("towerSliders_" .. i, { at = face:move(x, START, 0), radius = 0.014, sign = symbol("paw", 0.017) }):collide(0.003)

    local hinge = face:move(side * width / 2, -0.002, -0.021)
    local flap = group { box(0.062, 0.028, 0.007):move(0.031, 0, 0):paint(ACCENT), box(0.022, 0.026, 0.016, 0.002):move(0.041, 0, 0.009):paint(ACCENT),
                         symbol("chevron", 0.018):turn(0, 0, 90):row(2, 0.014, 0, 0):move(0.036, 0, -0.0035):paint(ACCENT_MARK) }
    scenery(cylinder(0.005, 0.036, 8):move(0, -0.018, 0):paint(GOLD):at(hinge))
    node("slidersEndDoor_" .. i):place(hinge):dress(flap:scale(-side, 1, 1)):collide(0.002)
      :animate { turn = { 0, -side * 150, 0 }, time = 0.7, sound = "mech/latch" }
  end

  local slats = box(width, height / 12 - 0.002, 0.004, 0):row(12, 0, height / 12, 0):paint(ACCENT) + box(width, height, 0.002, 0):paint(RECESS)
  node "windowInside":place(sill:move(0, height / 2, 0.034)):dress { slats, symbol("arrow", 0.045):move(0, -0.05, -0.002):paint(ACCENT_MARK) }
    :collide():animate { move = { 0, height - 0.022, 0 }, time = 0.8, loop = "loop/slideWood" }
  scenery { cushion(0.09, greece.PINK):at(sill:move(0, 0, 0.085)), greece.lantern(0.04):at(sill:move(0.04, 0.19, 0.1)),
            rod(sill:point(0.04, 0.19, 0.1), sill:point(0.04, height, 0.1), 0.001, 3):paint(RECESS), symbol("star", 0.04):paint(WHITE):at(sill:move(-0.03, 0.15, 0.15)) }
  cat("alien_9", { at = sill:move(0, 0.012, 0.08), coat = "black" })
  view("towerZoom", "camTower", { at = sill:move(0, height / 2, 0), size = { 0.25, 0.27 }, pitch = 6, area = { 0.2, 0.25, 0.07 } })
end

-- The wind rose: its three hands are set as on the chapel's wall. Then the tower's top rises on a kiosk.
do
  local CODE, SIGNS, REACH = { 0, 3, 6 }, { "sun", "drop", "bolt" }, { 0.087, 0.06, 0.033 }
  local function hand(i, paint, markPaint)
    local arm = extrude(stroke({ vec(), { 0, REACH[i] } }, 0.008), 0.003)
    return (arm + extrude(circle(0.0155), 0.005):move(0, REACH[i], 0)):paint(paint) + symbol(SIGNS[i], 0.024):move(0, REACH[i], -0.005):paint(markPaint)
  end
  local rose = group {
    extrude(circle(0.11, 32), 0.0012):paint(BLUE), decal(circle(0.104, 32), 0.002):paint(WHITE), decal(starOutline(0.102, 0.034, 8), 0.0028):paint(lighter(AZURE, 0.3)),
    symbol("triangle", 0.024, 0.006):move(0, 0.114, 0):paint(GOLD),
  }

  local mosaic = plan.chapel.east:move(0, 0.135, 0)
  scenery((rose + group(each(CODE, function(detent, i)
    return hand(i, BLUE, WHITE):turn(0, 0, 45 * detent):move(0, 0, -0.003 - 0.0004 * i)
  end)) + disc(0.009, 0.01):paint(GOLD)):scale(0.92):at(mosaic))
  view("bell1Zoom", "camBell1", { at = mosaic, size = { 0.25, 0.25 }, pitch = 12, area = { 0.21, 0.21, 0.05 } })

  local top, half, rise = plan.tower.at:move(0, plan.tower.size[2], 0), 0.135, 0.165
  local deck = top:move(0, 0.034, 0)
  node "catRoofDoor_1":place(top):animate { move = { 0, rise, 0 }, time = 2.2, ease = ease.smooth, sound = "mech/rise" }
  node "bakeMeDad_2":place(top):dress { block(2 * half + 0.012, 0.034, 2 * half + 0.012, 0.003):paint(WHITE),
    greece.meander(2 * half, 0.022):at(around(half + 0.006, 0, 0.016)):radial(4),
    decal(rectangle(2 * half - 0.01, 2 * half - 0.01), 0.0346):turn(90, 0, 0):paint(STONE) }:collide()
  local dialFace = deck:turn(90, 0, 0)
  node "object_1":place(dialFace):dress { rose, disc(0.009, 0.024):paint(GOLD) }
  for i, arrow in ipairs(nodes "arrows_List") do
    arrow:place(dialFace:move(0, 0, 0.002 - 0.006 * i)):dress(hand(i, ACCENT, ACCENT_MARK))
      :collide({ 0.032, REACH[i] + 0.004, 0.006 }, { 0, REACH[i] / 2 + 0.014, -0.003 })
      :animate { turn = { 0, 0, 360 }, time = 2, loop = "loop/turn" }:sound("Hotspot", "mech/detent")
  end

  local peak = 0.165
  local slant, lean = math.sqrt(peak ^ 2 + half ^ 2), math.deg(math.atan(half, peak))
  local courses = times(6, function(row)
    local function span(n) return math.max(2 * half * (1 - n / 6), 0.002) end
    return extrude(trapezium(span(row - 1), span(row), slant / 6), 0.004):turn(5, 0, 0):move(0, slant * (row - 1) / 6, -0.005)
      :paint(lighter(TERRACOTTA, row % 2 * 0.16))
  end)
  local lining = extrude({ { -half, 0 }, { half, 0 }, { 0, slant } }, 0.003):paint(BLUE) + symbol("star", 0.04):turn(0, 180, 0):move(0, slant * 0.36, 0):paint(GOLD)
  local hips = rod({ half, 0, -0.003 }, { 0, slant, -0.003 }, 0.006):mirrored():paint(WHITE)
  local finial = (sphere(0.014, 10) + cone(0.005, 0.05, 6)):move(0, peak + 0.006, half):paint(GOLD)
  for i, leaf in ipairs(nodes "openRoof_List") do
    door(leaf, { at = deck * around(half, 90 * (i - 1), -0.002), turn = { -lean - 66, 0, 0 }, time = 1.4, sound = i == 1 and "mech/creak" or false,
                 shape = { group { courses, lining, hips }:turn(lean, 0, 0), i == 3 and finial or nil } })
  end

  local rail = board { at = top:move(0.092, -0.055, -half - 0.002), size = { 0.03, 0.115 }, paint = BLUE, depth = 0.008, on = "bakeMeDad_3" }
  slider("roofDownder", { at = rail:move(0, 0.038, -0.006), travel = { 0, -0.078 }, on = "bakeMeDad_3",
                          shape = sphere(0.019):paint(ACCENT) + symbol("arrow", 0.018):turn(0, 0, 180):move(0, 0, -0.018):turn(42, 0, 0):paint(ACCENT_MARK) })
  view("roofZoom", "camRoof", { at = deck:move(0, 0, -0.03), size = { 0.31, 0.38 }, pitch = 48, areaAt = top:move(0, 0.05, 0), area = { 0.31, 0.32, 0.34 } })

  local floor = top:move(0, 0.008 - rise, 0)
  node "Cylinder.065":place(floor):dress { block(0.24, 0.02, 0.24):move(0, -0.02, 0):paint(MARBLE), cushion(0.085, BLUE):move(0, 0, -0.055),
                                           greece.column(rise - 0.008, 0.013):move(0.098, 0, 0.098):radial(4) }
  cat("alien_8", { at = floor:move(0, 0.012, -0.058), coat = "grey" })
  pot("pot_07", { at = floor:move(-0.06, 0, 0.02), kind = "amphora", height = 0.08, band = RECESS })
  view("catClockZoom", "camCatClock", { at = top:move(0, 0.08, -0.1), size = { 0.28, 0.26 }, pitch = 4, areaAt = top:move(0, 0.08, 0), area = { 0.29, 0.16, 0.32 } })
end

-- The chapel: the lever rings its bell, and the door opens.
do
  local wall = plan.chapel.south
  local sill, width, height = wall:move(-0.02, 0.028, 0), 0.12, 0.17
  plan.room(plan.chapel, sill, archway(width, height), 0.13)
  scenery { greece.portal(width, height):at(sill), greece.balcony(0.3, 0.06):at(wall:move(0, 0.002, 0)),
            block(width + 0.03, 0.026, 0.04):paint(STONE):at(sill:move(0, -0.027, 0)), symbol("sun", 0.05):paint(GOLD):at(sill:move(0, 0.13, 0.13)) }
  door("doorSliders", { at = sill:move(0, 0, 0.014), move = { 0, -height - 0.002, 0 }, time = 1.6,
                        shape = extrude(archway(width, height), 0.005):paint(BLUE) + greece.bell(0.06):scale(1, 1, 0.15):move(0, 0.125, -0.005) })
  cat("alien_1", { at = sill:move(0, 0.03, 0.055), coat = "ginger" })
  scenery((cylinder(0.034, 0.02, 12):paint(MARBLE) + cushion(0.065, greece.PINK):move(0, 0.018, 0)):at(sill:move(0, 0, 0.058)))

  local ridge = wall:move(-0.02, plan.chapel.size[2], 0.018)
  local gable, hooks = greece.bellGable(0.08, 1)
  scenery(gable:at(ridge))
  node "bellHint":place(ridge:move(hooks[1])):dress(greece.bell(0.072)):animate { turn = { 26, 0, 8 }, time = 1.6, ease = ease.swing, sound = "mech/bell" }

  local pivot, length = wall:move(0.095, 0.135, 0), 0.05
  lever("lever2", { at = pivot, length = length, turn = { 0, 0, -180 } })
  local pulley = wall:move(0.095, 0.3, -0.01)
  scenery { plan.swingMark(length):at(pivot), (disc(0.012, 0.006):paint(GOLD) + block(0.008, 0.03, 0.008):move(0, -0.03, 0.006):paint(DARK_WOOD)):at(pulley),
            tube({ pivot:point(0.01, 0, -0.004), pulley:point(0.011, 0.006, -0.003), ridge:move(hooks[1]):point(0, -0.008, -0.022) }, 0.002, 4):paint(ROPE) }
  touch("blocker1", plan.chapel.at:move(0, 0.135, 0.065), { 0.3, 0.27, 0.1 })
  view("bellTopZoom", "camBellTop", { at = wall:move(0.015, 0.21, 0), size = { 0.28, 0.42 }, pitch = 10, area = { 0.28, 0.4, 0.07 } })
end
