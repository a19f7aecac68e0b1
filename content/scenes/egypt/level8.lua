-- The Domed House: a merchant's house of three storeys with a dome, an obelisk and a porch.
local egypt = require "kit.themes.egypt"
local STONE, PALE, CLAY = egypt.STONE, egypt.PALE, egypt.CLAY
local TURQUOISE, LAPIS, GOLD = egypt.TURQUOISE, egypt.LAPIS, egypt.GOLD

local script = level { id = 8, theme = egypt, yaw = -48 }

local hall = building { at = at(0, 0, 0.05), size = { 0.72, 0.42, 0.56 } }
local porch = building { at = at(-0.02, 0, -0.27), size = { 0.42, 0.5, 0.18 } }
local loft = building { at = at(-0.05, 0.47, 0.09), size = { 0.5, 0.34, 0.4 } }
local tower = building { at = at(-0.05, 0.86, 0.09), size = { 0.3, 0.3, 0.28 } }
local TERRACE, LOFT_ROOF, TOWER_ROOF = 0.47, 0.86, 1.21

-- The window: slide the bolt into the ring, turn the ring, and slide it out below.
do
  local sill = hall.east:move(0.04, 0.13, 0)
  local width, height = 0.15, 0.22
  egypt.niche(hall, sill, width, height, 0.15)

  local face = sill:move(0, height / 2, 0.022)
  local track = { { 0, 0.085 }, { 0, 0.048 }, { 0, 0 }, { 0, -0.048 }, { 0, -0.085 } }
  local shutter = door("windowDown", { at = face, move = { 0, -height - 0.004, 0 }, shape = {
    box(width, height, 0.008, 0):move(0, 0, 0.004):paint(LAPIS),
    border(rectangle(width - 0.022, height - 0.012), 0.003, 0.002):paint(TURQUOISE),
    grooves { { track[1], track[5] } }, goalMark(0.014):move(track[5]), disc(0.042, 0.002, 24):paint(GOLD) } })

  local rail = face:move(0, 0, -0.005)
  markers("empSnake_List", rail, track)
  local notch = painted({ { 0, 0 }, { 0, 0.033 } }, 0.011, 0.0056):paint(RECESS)
  local grips = symbol("chevron", 0.012):turn(0, 0, -90):move(0, 0.027, -0.004):paint(ACCENT_MARK)
  node "snakeRotator":place(face):dress { disc(0.038, 0.005, 24):paint(ACCENT), notch, times(3, function(i) return grips:turn(0, 0, 90 * i) end) }
    :animate { turn = { 0, 0, -360 }, time = 2, loop = "loop/turn" }:sound("Hotspot", "mech/detent")
  touch("roundSnakeClick", face, { 0.092, 0.084, 0.012 })
  -- The rim sets it off from the wheel.
  runner("snakeSlider", { at = rail:move(track[1]), shape = knob(0.012) + disc(0.0148, 0.007):paint(ACCENT_MARK) })
  touch("snakeClick", rail:move(track[1]):move(0, 0, -0.006), { 0.034, 0.034, 0.014 })

  node "ghost1":place(rail:move(track[1])):animate { move = { 0, -0.085, 0 }, time = 1.6, ease = ease.smooth }
  node "ghost2":place(rail):animate { move = { 0, -0.085, 0 }, time = 1.6, ease = ease.smooth }
  node "ghost3":place(rail):animate { turn = { 0, 0, -180 }, time = 2, ease = ease.smooth }
  node "empG3":place(rail:move(0, 0.03, 0))

  cat("alien_6", { at = sill:move(0, 0.012, 0.075), coat = "white" })
  scenery(cushion(0.085, TURQUOISE):at(sill:move(0, 0, 0.075)))
  scenery(symbol("sun", 0.06):paint(GOLD):at(sill:move(0, 0.15, 0.15)))
  view("windowZoom", "camWindow", { at = shutter:frame():move(0, 0, -0.022), size = { 0.21, 0.28 }, pitch = 6, lesson = true })
end

-- The porch: the winding slider uncovers the code for the four drums, and they raise a shrine from the floor.
do
  local CODE = { 4, 2, 3, 4 }
  local SIGNS = { "moon", "wave", "eye", "bird", "ankh", "sun" }
  local wall, spacing = porch.south, 0.058

  local face = board { at = wall:move(0, 0.155, 0), size = { 0.24, 0.15 }, paint = LAPIS }
  local way = chain({ vec(-0.09, -0.047) }, arc(0.0235, -90, 90, 8, { 0.07, -0.0235 }),
                    arc(0.0235, 270, 90, 8, { -0.07, 0.0235 }), { vec(0.09, 0.047) })
  scenery((grooves { way } + goalMark(0.014):move(way[#way])):at(face))
  -- The script stops the slider just short of the last marker, so that lies a little beyond the goal.
  local marked = chain(way, { way[#way] + vec(0.008, 0) })
  markers("empSnakeRound_List", face, times(29, function(i) return along(marked, (i - 1) / 28) end))
  runner("sliderDoor", { at = face:move(way[1]), radius = 0.016, loop = "loop/slideStone" })
  touch("roundSnakeMover", face:move(way[1]):move(0, 0, -0.006), { 0.048, 0.048, 0.014 })

  local drums, slot = wall:move(0, 0.29, 0), wall:move(0, 0.375, 0)
  local function frame(height) return border(rectangle(0.244, height), 0.008, 0.012):paint(GOLD) end
  porch:carve(hollow(rectangle(0.244, 0.054), 0.045, RECESS):at(drums), hollow(rectangle(0.244, 0.056), 0.014, PALE):at(slot))
  scenery { frame(0.054):at(drums), box(0.02, 0.054, 0.004, 0.001):row(5, spacing, 0, 0):move(0, 0, -0.012):paint(GOLD):at(drums),
            frame(0.056):at(slot) }
  for i, roller in ipairs(nodes "codeRotators_List") do
    local x = (i - 2.5) * spacing
    drum(roller, { at = drums:move(x, 0, 0.008), radius = 0.028, height = 0.046, speed = 2,
                   faces = symbols(SIGNS, 0.025, ACCENT_MARK), touch = nodes("codeRotatorsClick_List")[i] })
    scenery(symbol("triangle", 0.011):paint(LAPIS):turn(0, 0, 180):at(wall:move(x, 0.332, -0.012)))
  end
  node "hint":place(slot:move(0, 0, 0.014)):dress(lineUp(symbols(each(CODE, function(k) return SIGNS[k + 1] end), 0.038, LAPIS), spacing))
  door("hintDowners", { at = slot:move(0, 0, 0.008), move = { 0, 0.06, 0 },
                        shape = plate(0.244, 0.056, 0.005):paint(TURQUOISE) + symbol("paw", 0.03):move(0, 0, -0.005):paint(GOLD) })
  -- A gold rod runs from the end of the winding groove up to the cover of the code, which it lifts.
  local link = each({ { 0.124, way[#way].y }, { 0.138, way[#way].y }, { 0.138, 0.22 }, { 0.124, 0.22 } },
                    function(p) return face:point(p[1], p[2], 0.005) end)
  scenery(group { rod(link[1], link[2], 0.0045), rod(link[2], link[3], 0.0045), rod(link[3], link[4], 0.0045),
                  sphere(0.0045, 8):move(link[2]), sphere(0.0045, 8):move(link[3]) }:paint(GOLD))
  scenery(egypt.wingedSun(0.28):at(wall:move(0, 0.455, 0)))
  scenery(egypt.column(0.42, 0.021):move(0.172, 0.028, -0.012):mirrored():at(wall))

  local rise = 0.135
  local floor = wall:move(0, 0.004 - rise, -0.1)
  local shrine = door("catRiser", { at = floor, move = { 0, rise, 0 }, time = 1.8, sound = "mech/rise", shape = {
    block(0.118, 0.012, 0.1):paint(CLAY),
    cylinder(0.005, 0.116, 8, 0):move(0, 0.01, 0):row(2, 0.1, 0, 0):row(2, 0, 0, 0.082):paint(GOLD),
    block(0.122, 0.012, 0.104):move(0, 0.126, 0):paint(TURQUOISE),
    symbol("paw", 0.07):turn(90, 0, 0):move(0, 0.138, 0):paint(GOLD) } })
  cat("alien_9", { at = shrine:frame():move(0, 0.012, -0.004), coat = "black" })
  scenery(border(rectangle(0.124, 0.106), 0.016, 0.009):turn(90, 0, 0):paint(PALE):at(wall:move(0, 0, -0.1)))
  view("gateZoom", "camGate", { at = wall:move(0, 0.205, -0.02), size = { 0.3, 0.46 }, pitch = 9, area = { 0.3, 0.42, 0.08 } })
end

-- The star key lies behind the shutters of the loft, and fits the round lock of the back door.
local KEY = prism(starOutline(0.03, 0.017, 8), 0.008, 0.002):paint(GOLD) + sphere(0.008, 8):scale(1, 1, 0.8):paint(gloss(TURQUOISE))
do
  local sill = loft.south:move(0.03, 0.13, 0)
  local width, height = 0.17, 0.13
  egypt.niche(loft, sill, width, height, 0.12)
  for i, side in ipairs { 1, -1 } do
    local leaf = shutterLeaf(width / 2, height - 0.004, ACCENT) + sphere(0.006, 8):move(width / 2 - 0.014, height / 2, -0.008):paint(GOLD)
    node("windowDoors_" .. i):place(sill:move(-side * width / 2, 0.002, -0.014)):dress(leaf:scale(side, 1, 1)):collide()
      :animate { turn = { 0, side * 125, 0 }, time = 0.8, sound = "mech/doorWood" }
  end
  scenery((cylinder(0.02, 0.012):paint(LAPIS) + cylinder(0.005, 0.026, 8):paint(GOLD)):at(sill:move(0, 0, 0.05)))
  node "chairInside":place(sill:move(0.058, 0, 0.085)):dress(vessel("amphora", 0.07, TURQUOISE))
  effect("twinkle", { on = item("keyPickup", "itemKey", { at = sill:move(0, 0.054, 0.05), shape = KEY }), size = 0.05, playing = true })
  view("windowKeyZoom", "camWindowKey", { at = sill:move(0, height / 2, 0), size = { 0.32, 0.2 }, pitch = 14, area = { 0.22, 0.18, 0.08 } })
end
do
  local step = hall.north:move(0.02, 0.033, 0)
  local width, height = 0.2, 0.26
  egypt.doorway(hall, step, width, height, 0.2)
  scenery { stairs(0.3, 0.034, 0.074, 2):paint(PALE):at(step:move(0, -0.033, -0.074)),
            egypt.wingedSun(0.22):at(step:move(0, 0.335, 0)) }

  local doors, lock = step:move(0, 0, 0.034), step:move(0, 0.17, 0.03)
  for i, side in ipairs { 1, -1 } do
    local leaf = block(width / 2, height, 0.008, 0):paint(LAPIS) + symbol("lotus", 0.05):move(0, 0.055, -0.004):paint(GOLD)
      + decal(rectangle(0.004, height)):move(side * (0.003 - width / 4), height / 2, -0.004):paint(GOLD)
    door("blue_" .. i, { at = doors:move(side * width / 4, 0, 0), shape = leaf, move = { side * 0.09, 0, 0 }, time = 1.6 })
  end

  -- The lock's two halves part with the doors, once the gap between them stands upright like the doors' own:
  -- then the gold lines along it carry on the doors' lines. The arrows show the quarter turn.
  local seam = decal(rectangle(0.019, 0.004), 0.0006):move(0.045, 0, 0):rosette(2):row(2, 0, 0.006, 0):paint(GOLD)
  local wheel = disc(0.056, 0.012, 24):paint(ACCENT):cut(extrude(starOutline(0.033, 0.019, 8), 0.02):move(0, 0, -0.007):paint(RECESS))
    + seam:move(0, 0, -0.012) + turnArrow(0.045, 18, 72, 0.004):rosette(2):move(0, 0, -0.012):paint(ACCENT_MARK)
  node "starRotatorEmpty":place(lock):animate { turn = { 0, 0, -360 }, time = 2, loop = "loop/turn" }:sound("Hotspot", "mech/detent")
  for i, side in ipairs { 1, -1 } do
    local half = box(0.2, 0.1, 0.2, 0):move(0, side * 0.0512, 0)
    node("rotPieces_" .. i):place(lock):dress(wheel:clip(half:paint(RECESS)))
    node(i == 1 and "keyPlaced" or "keyPlaced2"):place(lock:move(0, 0, -0.04)):dress(KEY:clip(half))
      :animate { move = { 0, 0, 0.029 }, time = 0.6, ease = ease.smooth, sound = i == 1 and "mech/latch" or nil }
  end
  touch("placeKeyHere", lock, { 0.09, 0.08, 0.02 })
  touch("rotatorControler", lock:move(0, 0, -0.012), { 0.125, 0.125, 0.02 })

  cat("alien_10", { at = step:move(-0.012, 0.012, 0.1), coat = "ginger" })
  scenery { cushion(0.085, LAPIS):at(step:move(-0.012, 0, 0.1)), egypt.brazier(0.1):at(step:move(0.056, 0, 0.15)),
            egypt.frieze(width, 0.02):at(step:move(0, 0.2, 0.2)) }
  touch("turnTorch2", step:move(0.058, 0.1, 0.15), { 0.05, 0.06, 0.05 })
  script.fireOn2 = effect("flame", { at = step:move(0.056, 0.108, 0.15), size = 0.036 })
  view("keyGateZoom", "camKeyGate", { at = step:move(0, 0.135, 0), size = { 0.27, 0.34 }, pitch = 7, area = { 0.26, 0.3, 0.08 } })
end

-- Four sliders open the hatch above them. Someone has painted their setting on the back of the tower.
do
  local CODE = { 1, 2, 0, 3 }
  local SIGNS = { "triangle", "disc", "diamond", "square" }
  local spacing, travel = 0.046, 0.136
  local function stop(i, detent) return vec((i - 2.5) * spacing, (detent / 4 - 0.5) * travel) end
  local function rungs(paint)
    return painted({ { -0.09, 0 }, { 0.09, 0 } }, 0.0022, 0.0004):row(5, 0, travel / 4, 0):paint(paint)
  end

  local face = board { at = hall.west:move(0, 0.235, 0), size = { 0.21, 0.19 }, paint = LAPIS }
  scenery(rungs(TURQUOISE):at(face))
  for i, pump in ipairs(nodes "pumps_List") do
    slider(pump, { at = face:move(stop(i, 0)), travel = { 0, travel }, stops = 5, shape = knob(0.016, symbol(SIGNS[i], 0.017)) })
  end
  view("pumpsZoom", "camPumps", { at = face, size = { 0.25, 0.25 }, pitch = 6 })

  local mural = board { at = tower.north:move(0, 0.165, 0), size = { 0.21, 0.19 }, paint = PALE, rim = CLAY, depth = 0.003 }
  scenery { rungs(CLAY):at(mural), each(CODE, function(detent, i)
    local token = decal(circle(0.016), 0.0018):paint(LAPIS) + symbol(SIGNS[i], 0.017):move(0, 0, -0.0016):paint(PALE)
    return (painted({ stop(i, 0), stop(i, 4) }, 0.008, 0.001):paint(CLAY) + token:move(stop(i, detent))):at(mural)
  end) }
  view("grafZoom", "camGraf", { at = mural, size = { 0.25, 0.25 }, area = { 0.22, 0.2, 0.06 } })

  local sill = loft.west:move(0.04, 0.06, 0)
  egypt.niche(loft, sill, 0.12, 0.13, 0.12)
  door("pumpsWindow", { at = sill:move(0, 0.065, 0.014), move = { 0, 0.125, 0 }, time = 1.8,
                        shape = plate(0.12, 0.13, 0.005):paint(LAPIS) + lineUp(symbols(SIGNS, 0.02, GOLD), 0.026):move(0, 0, -0.005) })
  cat("alien_7", { at = sill:move(0, 0, 0.055), coat = "cream" })
  view("pump2Zoom", "camPumps2", { at = sill:move(0, 0.065, 0), size = { 0.2, 0.22 }, pitch = 8 })
  scenery { rod(face:point(0, 0.1, 0.004), face:point(0, 0.18, 0.004), 0.005):paint(GOLD),
            ladder(0.53, 0.055, 9):at(hall.west:move(0.2, 0, -0.1)) }
end

-- The dome parts when its bolt is drawn. Under it, three rings make one picture and lift a little kiosk.
do
  local top = at(tower.at:point(0, TOWER_ROOF - LOFT_ROOF, 0), yawSeenFrom(2.55))
  local radius, deck = 0.135, 0.075
  scenery(group { cylinder(radius + 0.006, deck, 24):paint(PALE), torus(radius + 0.006, 0.006, 24):move(0, deck - 0.006, 0):paint(GOLD) }:at(top))

  local profile = each({ { 1, 0 }, { 1.07, 0.25 }, { 1.02, 0.55 }, { 0.8, 0.88 }, { 0.45, 1.13 }, { 0.14, 1.3 }, { 0.04, 1.45 } },
                       function(step) return vec(step) * radius end)
  local ribs = tube(profile, 0.004, 4):turn(0, 22.5, 0):radial(8):paint(GOLD)
  local shell = lathe(profile, 24):paint(gloss(TURQUOISE)):cut(dome(radius * 0.92, 12):move(0, -0.002, 0):paint(LAPIS))
  local finial = (cone(0.007, 0.07, 8) + sphere(0.016, 8):move(0, 0.02, 0)):move(0, radius * 1.4, 0):paint(GOLD)
  for i, side in ipairs { 1, -1 } do
    local half = (shell + ribs + finial):clip(box(0.4, 0.8, 0.4, 0):move(side * 0.2, 0, 0))
    node("kupolaDrag_" .. i):place(top:move(side * radius, deck, 0)):dress(half:move(-side * radius, 0, 0))
      :animate { turn = { 0, 0, -side * 72 }, loop = i == 1 and "loop/slideStone" or nil }
  end

  local desk = top:move(0, 0.036, -radius - 0.026):turn(48, 0, 0)
  scenery(prism({ { 0, -0.036 }, { 0, 0.022 }, { 0.03, 0.022 }, { 0.08, -0.024 }, { 0.08, -0.036 } }, 0.18, 0.003)
    :turn(0, 90, 0):paint(PALE):at(top:move(0, 0.032, -radius + 0.026)))
  local bolt = board { at = desk, size = { 0.15, 0.04 }, paint = LAPIS, depth = 0.004 }:move(-0.054, 0, 0)
  slider("leverKupola", { at = bolt, travel = { 0.108, 0 }, radius = 0.016 })
  touch("kupolaLeverClick", bolt:move(0, 0, -0.008), { 0.05, 0.046, 0.02 })
  node "ghost4":place(bolt):animate { move = { 0.108, 0, 0 }, time = 1.6, ease = ease.smooth }

  local dial = top:move(0, deck, 0):turn(90, 0, 0)
  local rays = group {
    decal({ { 0, 0 }, polar(0.13, 72), polar(0.13, 108) }):paint(ACCENT_MARK),
    painted({ { 0, 0.012 }, { 0, 0.13 } }, 0.018):turn(0, 0, 120):paint(LAPIS),
    painted(times(9, function(i) return vec(i % 2 * 0.012 - 0.006, i * 0.014) end), 0.008):turn(0, 0, 240):paint(0xFFD24A),
    disc(0.015, 0.005):paint(GOLD),
  }
  -- Each ring stands a step above the one round it, so that it is plain which one a finger holds.
  local STEP = 0.008
  for i, ring in ipairs(pictureRings("kupolaRot_List", { at = dial, radii = { 0.118, 0.082, 0.046 }, picture = rays, speed = -1 })) do
    ring:place(dial:move(0, 0, -STEP * (i - 1)))
  end
  node "ghost5":place(dial):animate { turn = { 0, 0, -200 }, time = 2.2, ease = ease.smooth }
  node "empG5":place(dial:move(0, 0.065, -0.01))
  still("ghost6", "ghost7")

  local rise = 0.15
  local floor = top:move(0, deck - rise, 0)
  node "catRiserMid":place(floor):animate { move = { 0, rise, 0 }, time = 1.8, ease = ease.smooth, sound = "mech/rise" }
  node "kupolaRot_2":hold(group {
    cylinder(0.08, 0.012, 24):paint(LAPIS),
    each({ 55, 125, 180, 235, 305 }, function(yaw) return cylinder(0.006, rise + STEP, 8, 0):at(around(0.07, yaw)):paint(GOLD) end) }:at(floor))
  cat("alien_8", { at = floor:move(0, 0.012, -0.045), coat = "grey" })
  -- The tutorial points at the middle of the area, which must lie below the professor's speech.
  view("kupolaZoom", "camKupola", { at = top:move(0, 0.135, -0.01), size = { 0.31, 0.38 }, pitch = 42, lesson = true,
                                    areaAt = top:move(0, 0.05, -0.02), area = { 0.32, 0.44, 0.36 } })
end

-- The house itself, now that its rooms are carved.
for _, part in ipairs { hall, porch, loft, tower } do scenery(egypt.house(part)) end
scenery {
  egypt.window(0.045, 0.07):at(hall.east:move(-0.17, 0.3, 0)), egypt.window(0.045, 0.07):row(2, 0.5, 0, 0):at(hall.north:move(0, 0.28, 0)),
  egypt.window(0.05, 0.1):at(tower.east:move(0, 0.17, 0)), egypt.window(0.05, 0.1):at(tower.west:move(0, 0.17, 0)),
  egypt.window(0.04, 0.06):row(3, 0.12, 0, 0):at(loft.north:move(0, 0.2, 0)),
  symbol("eye", 0.13, 0.004):paint(LAPIS):at(tower.south:move(0, 0.19, 0)), egypt.frieze(0.27, 0.022):at(tower.south:move(0, 0.08, 0)),
  egypt.inscription(4, 0.04):at(hall.south:move(0.275, 0.23, 0)), egypt.inscription(4, 0.04, CLAY, 3):at(hall.south:move(-0.295, 0.23, 0)),
  egypt.inscription(3, 0.04, CLAY, 4):at(loft.south:move(-0.18, 0.2, 0)),
  lineUp(symbols({ "fish", "cat", "fish" }, 0.036, { TURQUOISE, LAPIS, TURQUOISE }), 0.05):at(loft.east:move(0.1, 0.155, 0)),
  masonry(0.16, 0.16, 6, STONE):at(hall.east:move(-0.18, 0.14, 0)), masonry(0.14, 0.3, 8, STONE):at(hall.west:move(-0.2, 0.22, 0)),
  masonry(0.18, 0.16, 6, STONE):row(2, 0.5, 0, 0):at(hall.north:move(0, 0.13, 0)), masonry(0.44, 0.09, 8, STONE):at(loft.north:move(0, 0.09, 0)),
  masonry(0.14, 0.26, 7, STONE):at(loft.west:move(-0.12, 0.18, 0)), masonry(0.12, 0.4, 7, STONE):at(porch.east:move(-0.02, 0.26, 0)),
  paving(0.2, 0.2, STONE):move(-0.02, 0, -0.64), paving(0.26, 0.26, STONE):move(-0.02, 0, 0.55),
  egypt.drift(0.3, 0.05, 0.26):move(-0.33, 0, -0.24), egypt.drift(0.24, 0.04, 0.24):move(0.33, 0, 0.33), egypt.drift(0.2, 0.035, 0.2):move(0.27, 0, -0.27),
}
for i, part in ipairs { hall, porch, loft, tower } do
  local width, height, depth = table.unpack(part.size)
  touch("blockersSand_" .. i, part.at:move(0, height / 2, 0), { math.max(width - 0.3, 0.2), height, math.max(depth - 0.42, 0.08) })
end
node "Sand_01":place(at(0, -0.02, 0)):collideConvex(cylinder(BASE_RADIUS - 0.02, 0.02, 16, 0))

-- Five cats sit in the open.
scenery { crate(0.085):at(at(0.53, 0, -0.16, 20)), crate(0.06):at(at(0.44, 0, -0.23, -10)), sack(0.06):move(0.43, 0, -0.1) }
cat("alien_1", { at = at(0.53, 0.084, -0.16, -70), coat = "ginger", view = { "cat1Zoom", "camCat1", lesson = true } })

scenery { awning(0.2, 0.16, { TURQUOISE, PALE }):at(loft.east:move(0.1, 0.27, 0)), rug(0.17, 0.13, LAPIS, PALE):at(loft.east:move(0.1, 0, -0.09)),
          cylinder(0.004, 0.207, 6):row(2, 0.19, 0, 0):paint(DARK_WOOD):at(loft.east:move(0.1, 0, -0.156)) }
cat("alien_2", { at = loft.east:move(0.1, 0.003, -0.095), coat = "grey", view = { "cat2Zoom", "camCat2", pitch = 10, yaw = 10 } })

scenery(basket(0.055, 0.04):move(-0.36, 0, 0.52))
cat("alien_3", { at = at(-0.36, 0.018, 0.52, 150), coat = "brown", view = { "cat3Zoom", "camCat3", pitch = 22 } })

cat("alien_4", { at = at(-0.262, LOFT_ROOF, -0.06, 50), coat = "black", view = { "cat4Zoom", "camCat4" } })

scenery { egypt.column(0.2, 0.028):move(-0.42, 0, -0.44), cylinder(0.028, 0.09, 10):turn(90, 60, 0):move(-0.37, 0.02, -0.55):paint(PALE) }
cat("alien_5", { at = at(-0.42, 0.2, -0.44, 35), coat = "white", view = { "cat5Zoom", "camCat5" } })

-- The obelisk loses its tip to a tap, and hides a postcard behind its foot.
do
  local foot, height = at(0.46, 0, 0.44), 1.05
  scenery(egypt.obelisk(height, 0.11):at(foot))
  local tip, landing = foot:move(0, height, 0), vec(0.17, 0.02 - height, -0.16)
  node "dropTop":place(tip):dress(egypt.capstone(0.068)):animate { time = 1, sound = "mech/fall", pose = function(t)
    return at(landing.x * t ^ 0.6, landing.y * ease.bounce(t), landing.z * t ^ 0.6):turn(0, 40 * t, -385 * t)
  end }
  touch("clickTopDrop", tip:move(0, 0.02, 0), { 0.13, 0.14, 0.13 })
  script.obeliskHit = effect("dust", { at = tip:move(landing), size = 0.12, fields = { startDelay = 0.82 } })
  postcard("post_egypt1", { at = foot:turn(0, 180, 0):move(0, 0.035, -0.086):turn(10, 0, 0),
                            view = { "cat7Zoom", "camCat7", at = foot:turn(0, 180, 0):move(0, 0.015, -0.086) } })
end

postcard("post_egypt3", { at = tower.east:move(0.05, 0, -0.035):turn(22, 0, 0),
                          view = { "cat6Zoom", "camCat6", at = tower.east:move(0.05, -0.015, -0.03) } })

do
  local hiding = at(-0.56, 0, 0.3, 110)
  postcard("post_egypt2", { at = hiding:move(0, 0.003, -0.028):turn(90, 0, 0),
                            view = { "cat8Zoom", "camCat8", at = hiding:move(0, -0.035, 0), pitch = 48, size = { 0.24, 0.2 }, area = { 0.16, 0.13, 0.15 } } })
  local stone = block(0.11, 0.022, 0.085):paint(CLAY) + torus(0.016, 0.005, 12):move(0, 0.025, 0):paint(ACCENT)
  door("stoneMove", { at = hiding, shape = stone, move = { 0.02, 0, 0.085 }, turn = { 0, 18, 0 }, time = 0.8 }):collide()
end

-- A pharaoh's statue, which is not what it seems.
do
  local seat = at(0.33, 0, -0.5, -25)
  scenery(group {
    block(0.12, 0.03, 0.13):paint(CLAY), block(0.09, 0.1, 0.06):move(0, 0.03, 0.025):paint(STONE),
    block(0.026, 0.055, 0.07):move(0.016, 0.03, -0.012):mirrored():paint(PALE), block(0.066, 0.02, 0.06):move(0, 0.07, -0.008):paint(LAPIS),
    tiers { { 0.085, 0.05, 0.034 }, { 0.15, 0.074, 0.04 }, { 0.16, 0.04, 0.03 } }:move(0, 0, 0.008):paint(PALE),
    tube({ { 0.04, 0.145, 0.008 }, { 0.043, 0.104, 0.004 }, { 0.026, 0.097, -0.032 } }, 0.009):mirrored():paint(PALE),
    extrude(sector(0.014, 0.028, 180, 360), 0.004):move(0, 0.156, -0.011):paint(TURQUOISE),
    sphere(0.017, 10):scale(1.05, 1.15, 1):move(0, 0.182, 0.006):paint(0x7ED957),
    sphere(0.005, 6):scale(1, 1.5, 0.6):turn(0, 0, -30):move(0.008, 0.184, -0.008):mirrored():paint(gloss(RECESS)) }:at(seat))
  local cloth = prism(symmetric { { -0.018, 0.07 }, { -0.032, 0.056 }, { -0.044, 0.012 }, { -0.03, 0 } }, 0.034, 0.005):paint(LAPIS)
  local stripes = times(3, function(i) return box(0.092 - i * 0.007, 0.006, 0.036, 0):move(0, i * 0.013 + 0.003, 0):paint(GOLD) end)
  local face = sphere(0.021, 10):scale(1, 1.15, 0.85):move(0, 0.028, -0.014) + block(0.008, 0.016, 0.008):move(0, -0.006, -0.024)
  local eyes = sphere(0.003, 6):scale(1.6, 1, 0.6):move(0.008, 0.033, -0.03):mirrored():paint(RECESS)
  node "dropHead":place(seat:move(0, 0.157, 0.008)):dress { cloth, stripes, face:paint(GOLD), eyes }
    :animate { time = 0.9, sound = "mech/fall", pose = function(t)
      return at(0.12 * t, 0.25 * t * (1 - t) - 0.125 * ease.bounce(t), -0.03 * t):turn(25 * t, 0, -70 * t)
    end }
  touch("dropHeadClick", seat:move(0, 0.19, 0), { 0.11, 0.11, 0.09 })
end

-- A brazier to light, one that burns, a stool to tip and shutters to rattle.
scenery { egypt.brazier(0.14):move(-0.25, 0, -0.5), egypt.brazier(0.06):move(-0.17, 0.55, -0.31), egypt.brazier(0.06):move(0.13, 0.55, -0.31) }
touch("turnTorch", at(-0.25, 0.12, -0.5), { 0.11, 0.12, 0.11 })
script.fireOn = effect("flame", { at = at(-0.25, 0.148, -0.5), size = 0.04 })
for _, x in ipairs { -0.17, 0.13 } do effect("flame", { on = "liveTorh", at = at(x, 0.618, -0.31), size = 0.04, playing = true }) end

do
  local stool = at(0.29, TERRACE, -0.17, -60)
  node "fallEmpChair":place(stool:move(0, 0, 0.024)):animate { turn = { 90, 0, 0 }, time = 0.6, ease = ease.bounce, sound = "mech/thud" }
  node "fallChair":place(stool):dress(chair(0.09)):collide(0.02)
  script.chairHit = effect("dust", { at = stool:move(0, 0, 0.07), fields = { startDelay = 0.4 } })

  local window = loft.east:move(-0.1, 0.2, 0)
  scenery(group { decal(rectangle(0.08, 0.1)):paint(RECESS), border(rectangle(0.08, 0.1), 0.01, 0.008):paint(PALE),
                  symbol("moon", 0.04):move(0, 0, -0.001):paint(GOLD) }:at(window))
  for i, side in ipairs { 1, -1 } do
    local hinge = window:move(-side * 0.04, -0.05, -0.012)
    node("pp" .. i):place(hinge):animate { turn = { 0, side * 130, 0 }, time = 1.6, ease = ease.thereAndBack, sound = i == 1 and "mech/creak" or nil }
    node("klep" .. 3 - i):place(hinge):dress(shutterLeaf(0.04, 0.1, TURQUOISE):scale(side, 1, 1))
      :animate { turn = { 0, side * 16, 0 }, time = 2 + i * 0.4, ease = ease.thereAndBack }
  end
  touch("prozorOpen", window, { 0.11, 0.11, 0.04 })
end

-- What the wind moves.
for name, palm in pairs { treeGo = { at(-0.57, 0, -0.25, 150), 0.8 }, treeGo2 = { at(0.22, 0, 0.62, -60), 0.62 } } do
  local trunk, crown, top = egypt.palm(palm[2], 0.08)
  scenery(trunk:at(palm[1]))
  node(name):place(palm[1]:move(top)):dress(crown):animate { turn = { 3, 5, 4 }, time = 3.5, ease = ease.swing }
end
scenery(cylinder(0.004, 0.3, 6):move(0.17, LOFT_ROOF, 0.26):paint(DARK_WOOD))
node "klep3":place(at(0.17, LOFT_ROOF + 0.265, 0.26, -30)):dress(pennant(0.14, 0.06, LAPIS)):animate { turn = { 0, 14, 0 }, time = 1.6, ease = ease.swing }
for i, place in ipairs { at(0.64, 0, 0.24), at(-0.5, 0, -0.32), at(-0.25, 0, 0.42), at(0.53, 0, -0.42), at(-0.62, 0, -0.1) } do
  node("leversAnimation_" .. i + 2):place(place):dress(plant(0.1)):animate { turn = { 3, 0, 4 }, time = 4 + i * 0.3, ease = ease.swing }
end
still("leversAnimation_1", "leversAnimation_2")
for i, place in ipairs { at(0.66, 0, -0.04), at(-0.2, 0, 0.66) } do
  node("Grass_0" .. i):place(place):dress { tuft(0.05), tuft(0.035):move(0.02, 0, 0.035), tuft(0.04):move(-0.01, 0, -0.04) }:collide(0.01)
end

local function jar(x, y, z, options) return merged({ at = at(x, y, z) }, options) end
local TALL, BLUE, LOW = { kind = "amphora", height = 0.09 }, { paint = TURQUOISE, band = PALE }, { kind = "bowl", height = 0.04, paint = CLAY }
pots {
  jar(0.17, 0, -0.46, TALL), jar(0.19, 0, -0.56), jar(0.14, 0, -0.63, LOW), jar(-0.2, 0, -0.63, BLUE), jar(0.6, 0, -0.3, BLUE),
  jar(0.43, 0, 0.26, TALL), jar(0.17, 0, 0.4, TALL), jar(0.24, 0, 0.44, LOW), jar(-0.19, 0, 0.48), jar(-0.44, 0, 0.38, BLUE),
  jar(-0.43, 0, 0.22, TALL), jar(-0.56, 0, -0.42), jar(0.33, TERRACE, -0.04, BLUE), jar(0.25, TERRACE, 0, TALL),
  jar(-0.32, TERRACE, -0.19), jar(0.16, LOFT_ROOF, -0.07), jar(-0.26, LOFT_ROOF, 0.25, TALL),
}
