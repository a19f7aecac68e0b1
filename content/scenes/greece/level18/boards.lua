-- The games: dominoes on the taverna's roof, chess on the terrace, and the wheel under the chapel's dome.
local greece, town = require "kit.themes.greece", require "town"
local WHITE, BLUE, AZURE, GOLD = greece.WHITE, greece.BLUE, greece.AZURE, greece.GOLD

local function flat(frame) return frame:turn(90, 0, 0) end

-- The board is the lid of a chest. Each piece's collider begins at the board's face, where the script probes.
do
  local spacing, side, height = 0.04, 0.2, 0.115
  local foot = at(-0.465, town.taverna.size[2], 0.11, 90)
  local chest = block(side - 0.012, height, side - 0.012):paint(function(_, normal) return normal.y > 0.9 and AZURE or WHITE end)
    :cut(block(0.1, 1, 0.1, 0):move(0, 0.002, 0):paint(greece.SHADE))
  scenery((chest + greece.meander(side - 0.03, 0.03):move(0, 0.06, 0.006 - side / 2):radial(4)):at(foot))

  local top = foot:move(0, height, 0)
  door("boardHolder", { at = top:move(-side / 2, 0, 0), turn = { 0, 0, 100 }, sound = "mech/doorWood" })
  local face = board { at = flat(top), size = { side - 0.024, side - 0.024 }, paint = BLUE, on = "boardHolder" }
  local cells = grid(4, 4, spacing)
  markers("empBoardPath_List", face, cells)
  fix({ each(cells, function(cell) return decal(rectangle(0.036, 0.036, 0.004), 0.0005):paint(0x174E9E):at(face:move(cell)) end),
        (goalMark(0.013) + decal(rectangle(0.043, 0.043, 0.005), 0.001):paint(0xFFD84A)):at(face:move(cells[5])), symbol("paw", 0.016):paint(GOLD):at(flat(top:move(0, 0.002, 0)):turn(0, 180, 0)) }, "boardHolder")

  local function piece(name, place, shape)
    node(name):place(place):dress(shape):collide():sound("Play", "mech/tile")
  end
  for i, domino in ipairs { { 11, 15, pips = { 3, 5 } }, { 13, 14, pips = { 2, 4 } }, { 5, 9, pips = { 6, 1 } } } do
    local marks = lineUp(symbols({ "pips" .. domino.pips[1], "pips" .. domino.pips[2] }, 0.025, ACCENT_MARK), 0.038) + decal(rectangle(0.002, 0.028))
    local shape = plate(2 * spacing - 0.004, spacing - 0.004, 0.011, 0.005):paint(ACCENT) + marks:move(0, 0, -0.011):paint(ACCENT_MARK)
    piece("boardPlocice_" .. i, face:move((cells[domino[1]] + cells[domino[2]]) / 2), shape:turn(0, 0, i == 2 and 0 or 90))
  end
  piece("boardSlider", face:move(cells[16]), knob(0.017, symbol("paw", 0.022)))
  -- The goal is under a domino at first, so the rim points it out.
  fix((disc(0.014, 0.017):paint(GOLD) + symbol("paw", 0.019):move(0, 0, -0.017):paint(RECESS)):at(flat(top):move(-0.097, cells[5].y, 0)), "boardHolder")

  town.catLift("cat3Lift", "alien_3", { top = top:move(0, 0.014, 0), rise = 0.116, coat = "brown" })
  view("cat9Zoom", "camCat9", { at = top:move(0, 0.02, 0.015), size = { 0.25, 0.3 }, pitch = 52, areaAt = foot:move(0, 0.07, 0), area = { 0.23, 0.16, 0.23 } })
end

local HORSE = { { -0.012, 0 }, { 0.013, 0 }, { 0.014, 0.018 }, { 0.009, 0.034 }, { 0.002, 0.041 }, { 0, 0.048 }, { -0.005, 0.04 },
                { -0.02, 0.028 }, { -0.017, 0.021 }, { -0.005, 0.025 }, { -0.011, 0.01 } }
local KNIGHT = group {
  lathe({ { 0.018, 0 }, { 0.018, 0.005 }, { 0.013, 0.009 }, { 0.015, 0.013 } }, 12):paint(GOLD),
  group { prism(HORSE, 0.014, 0.002):paint(gloss(0xF6C23E)), tube({ { 0.014, 0.006 }, { 0.015, 0.019 }, { 0.01, 0.035 }, { 0.003, 0.042 } }, 0.004, 4):paint(DARK_WOOD),
          sphere(0.002, 6):row(2, 0, 0, 0.013):move(-0.006, 0.033, 0):paint(RECESS) }:move(0, 0.012, 0) }
local function horseSign(size) return decal(HORSE):move(0.003, -0.024, 0):scale(size / 0.048, size / 0.048, 1) end

-- The knight waits behind the portcullis of the rook.
do
  local wall = town.rook.south
  local foot = wall:move(0, 0.38, 0)
  town.niche(town.rook, foot, 0.09, 0.11, 0.08)
  item("horsePickup", "itemHorse", { at = foot:move(0, 0, 0.04), shape = KNIGHT:scale(1.25) })
  local bars = block(0.004, 0.11, 0.004, 0):row(5, 0.019, 0, 0) + box(0.09, 0.004, 0.003, 0):row(3, 0, 0.03, 0):move(0, 0.045, 0)
  door("towerDoor", { at = foot:move(0, 0, 0.008), shape = bars:paint(0x3C4660), move = { 0, 0.1, 0 }, sound = "mech/doorMetal" })

  local pivot = wall:move(0, 0.325, 0)
  scenery(group { extrude(chain({ vec(0.074, 0.02), vec(-0.074, 0.02) }, arc(0.074, 180, 360, 12)), 0.002):paint(BLUE),
                  grooves({ arc(0.056, 180, 360, 12) }, 0.006):move(0, 0, -0.002) }:at(pivot))
  lever("leverPlaced", { at = pivot:turn(0, 0, 90), length = 0.056, turn = { 0, 0, 180 } })
  view("cat13Zoom", "camCat13", { at = wall:move(0, 0.375, 0), size = { 0.22, 0.28 }, pitch = 6, area = { 0.2, 0.27, 0.08 } })
end

-- It starts in a corner of the chessboard. Dots show where it may jump, and a star where it must get to.
do
  local START, GOALS = 13, { 4, 9, 3 }
  local spacing = 0.046
  local floor = at(0.468, town.terrace.size[2], 0.1, -90)
  local face = board { at = flat(floor), size = { 0.192, 0.192 }, paint = 0x24406E, rim = DARK_WOOD, depth = 0.022, corner = 0.003 }
  local cells = grid(4, 4, spacing)
  markers("empChessBoard_List", face, cells)
  for i, cell in ipairs(cells) do
    local square = face:move(cell)
    scenery(decal(rectangle(spacing, spacing), 0.0005):paint((i + (i - 1) // 4) % 2 == 0 and WHITE or BLUE):at(square))
    touch("chessGoals_" .. i, square:move(0, 0, -0.003), { spacing, spacing, 0.006 })
    local dot = node("positionGlowers_" .. i):place(square:move(0, 0, -0.0045)):dress(decal(circle(0.0115, 16), 0):paint(ACCENT))
    dot.scale = 0.001
    dot:animate { scale = 1, ease = function(t) return ease.smooth(clamp(2 * t - 0.6, 0, 1)) end }
  end
  for i, goal in ipairs(GOALS) do
    local star = extrude(starOutline(0.026, 0.014, 5), 0.002):paint(glowing(0xFFC53A, 0x6A4A10)) + symbol(i, 0.016):move(0, 0, -0.0014):paint(RECESS)
    local marker = node("chestEndHere_" .. i):place(face:move(cells[goal]):move(0, 0, -0.0006)):dress(star)
    marker.scale = 0.001
    marker:animate { scale = 1, ease = function(t) return ease.smooth(math.min(2 * t, 1)) end }
  end

  local start = face:move(cells[START])
  door("horseSlot", { at = start, move = { 0, 0, 0.009 }, time = 0.6, sound = "mech/latch",
                      shape = disc(0.021, 0.006):paint(GOLD) + horseSign(0.03):move(0, 0, -0.006):paint(RECESS) })
  touch("placeHorseHere", start:move(0, 0, -0.01), { 0.08, 0.08, 0.02 })
  node "horsePlaced":place(start:turn(-90, 0, 0):move(0, 0.04, 0)):dress(KNIGHT)
    :animate { move = { 0, -0.04, 0 }, time = 0.7, ease = ease.bounce, sound = "mech/thud" }
  view("cat11Zoom", "camCat11", { at = floor:move(0, 0.03, 0.045), size = { 0.26, 0.3 }, pitch = 50, areaAt = floor:move(0, 0.03, 0), area = { 0.28, 0.08, 0.25 } })

  local pawn = lathe({ { 0.011, 0 }, { 0.01, 0.005 }, { 0.004, 0.012 }, { 0.004, 0.022 } }, 8) + sphere(0.007, 8):move(0, 0.026, 0)
  for i, place in ipairs { { -0.12, -0.02 }, { -0.122, 0.04 }, { 0.12, 0 }, { 0.122, 0.07 } } do
    node("pcs_" .. i):place(floor:move(place[1], 0, place[2])):dress(pawn:paint(i < 3 and WHITE or BLUE))
  end

  local width, height = 0.1, 0.135
  local foot = town.hill.east:move(-0.045, 0.37, 0)
  town.room(town.hill, foot, width, height, 0.1)
  scenery { town.steps(0.13, 0.068, 0.056, 3):at(foot:move(0, -0.07, -0.056)), cushion(0.08, greece.PINK):at(foot:move(0, 0, 0.05)),
            lineUp(times(#GOALS, function(i) return symbol("star", 0.04):paint(GOLD) + symbol(i, 0.014):move(0, 0, -0.001):paint(RECESS) end), 0.044)
              :at(foot:move(0, height + 0.036, 0)), symbol("sun", 0.04):paint(GOLD):at(foot:move(0, 0.11, 0.1)) }
  for i, side in ipairs { 1, -1 } do
    local leaf = block(width / 2, height, 0.005, 0):paint(BLUE)
      + decal(rectangle(0.002, height), 0.003):move(width / 4 - 0.001, height / 2, 0):paint(GOLD) + horseSign(0.04):scale(-1, 1, 1):move(0, 0.075, -0.0025):paint(WHITE)
    door("doorsOpen_" .. i, { at = foot:move(-side * width / 2, 0, -0.004), shape = leaf:move(width / 4, 0, 0):scale(side, 1, 1),
                              turn = { 0, side * 115, 0 }, time = 1.8, sound = "mech/doorWood" })
  end
  cat("alien_5", { at = foot:move(0, 0.012, 0.05), coat = "ginger" })
  view("cat12Zoom", "camCat12", { at = foot:move(0, 0.075, 0), size = { 0.2, 0.22 }, area = { 0.14, 0.16, 0.06 } })
end

-- Half of the chapel's dome turns away. Each rod belongs in the slot of the wheel that shows as many pips as it has balls.
do
  local STILT, radius, drumHeight = 0.035, 0.15, 0.02
  local top = town.chapel.at:turn(0, 180, 0):move(0, town.chapel.size[2] + drumHeight, 0)
  local function half(outer, side)
    local function skin(r, sense)
      return sheet(12, 6, function(u, v)
        local ring, y = r * cos(90 * v), r * sin(90 * v) + (v > 0 and STILT or 0)
        return { sense * side * ring * cos(180 * u), y, side * ring * sin(180 * u) }
      end)
    end
    local rib = chain({ vec(outer, 0) }, arc(outer - 0.001, 15, 165, 10, { 0, STILT }), { vec(-outer, 0) })
    return group { skin(outer, 1):paint(gloss(BLUE)), skin(outer - 0.003, -1):paint(greece.SHADE), tube(rib, 0.005, 4):paint(WHITE) }
  end
  scenery((cylinder(radius + 0.008, drumHeight, 24):move(0, -drumHeight, 0):paint(WHITE) + half(radius - 0.004, 1)):at(top))
  door("kupola2Rt_1", { at = top, turn = { 0, 180, 0 }, time = 2, shape = {
    half(radius + 0.004, -1), (cone(0.008, 0.05, 6) + sphere(0.013, 8):move(0, 0.016, 0)):move(0, STILT + radius + 0.002, 0):paint(GOLD) } })
  local plaque = top:move(0, STILT, 0):turn(22, 0, 0):move(0, 0, -radius - 0.007)
  fix(box(0.112, 0.046, 0.016):paint(WHITE):at(plaque:move(0, 0, 0.007)), "kupola2Rt_1")
  slider("leverOpenWindow", { at = plaque:move(0.036, 0, -0.001), travel = { -0.072, 0 }, radius = 0.017, on = "kupola2Rt_1",
                              shape = knob(0.017, symbol("arrow", 0.021):turn(0, 0, 90)) })

  local face = top:move(0, 0.04, -0.01):turn(55, 0, 0)
  local HUB, REACH, STEP, PUCK = -0.078, 0.046, 0.03, 0.0135
  local function point(index) return vec(HUB + REACH + STEP * index, 0) end
  local desk = chain(arc(0.064, 90, 270, 8, { HUB, 0 }), arc(0.03, -80, 80, 4, { 0.108, 0 }))
  scenery(group { extrude(desk, 0.03):move(0, 0, 0.03):paint(0x24406E), grooves({ { point(0), point(5) } }, 0.014),
                  decal(circle(0.06, 24), 0.002):move(HUB, 0, 0):paint(GOLD) }:at(face))
  scenery(group { block(0.2, 0.03, 0.03, 0):move(0, 0, 0.005):paint(0x24406E), decal(circle(radius - 0.006, 24)):turn(90, 0, 0):paint(AZURE),
                  each({ { -40, 28 }, { -8, 44 }, { 16, 22 }, { 44, 36 } }, function(place)
                    return symbol("star", 0.024):paint(GOLD):at(at(0, STILT, 0):turn(-place[2], place[1], 0):move(0, 0, radius - 0.012))
                  end) }:at(top))
  markers({ "empPath9_1", "empPath9_3", "empPath9_2", "empPath9_4", "empPath9_5", "empPath9_6" }, face, times(6, function(i) return point(i - 1) end))

  local RODS = {
    { turn = 0.75, start = 4, touch = 2, firstBall = 12, balls = grid(2, 2, 0.012) },
    { turn = 0.25, start = 2, touch = 3, firstBall = 9, balls = circle(0.0072, 3) },
    { turn = 0.5, start = 5, touch = 1, firstBall = 7, balls = grid(2, 1, 0.012) },
    { turn = 0, start = 3, touch = 4, firstBall = 1, balls = circle(0.0088, 6) },
  }
  local slots, floors = {}, {}
  for i, part in ipairs(RODS) do
    local place = face:move(point(part.start))
    node("risersKuglice_" .. i):place(place):dress(disc(PUCK, 0.012, 12):paint(ACCENT)):sound("Animate", "loop/slideWood")
    touch("risersKugliceKlikers_" .. part.touch, place:move(0, 0, -0.012), { STEP - 0.001, 0.032, 0.024 })
    for n, ball in ipairs(part.balls) do
      node("kuglofFak_" .. part.firstBall + n - 1):place(place:move(ball):move(0, 0, -0.012)):dress(dome(0.0037, 6):turn(-90, 0, 0):paint(ACCENT_MARK))
    end
    local pips = each(part.balls, function(ball) return decal(circle(0.0033, 8), 0.0064):move(ball):paint(RECESS) end)
    floors[i] = (decal(circle(PUCK + 0.001), 0.0056):paint(ACCENT_MARK) + group(pips)):move(REACH, 0, 0):turn(0, 0, 360 * part.turn)
    local slot = chain(arc(PUCK + 0.0015, 90, 270, 6, { REACH, 0 }), { vec(0.08, -PUCK - 0.0015), vec(0.08, PUCK + 0.0015) })
    slots[i] = extrude(slot, 0.04):move(0, 0, -0.005):turn(0, 0, 360 * part.turn):paint(darker(ACCENT))
  end
  local wheel = { disc(0.058, 0.009, 24):paint(ACCENT):cut(group(slots)), floors, dome(0.008, 8):turn(-90, 0, 0):move(0, 0, -0.009):paint(GOLD) }
  node "rotatorKugliceMain":place(face:move(HUB, 0, 0)):dress(wheel)
    :collideConvex(disc(0.058, 0.009, 12)):animate { turn = { 0, 0, -360 }, time = 2, loop = "loop/turn" }:sound("Hotspot", "mech/detent")

  local width, height = 0.1, 0.14
  local foot = town.chapel.north:move(0, 0.245, 0)
  town.room(town.chapel, foot, width, height, 0.09)
  scenery { town.sill(0.15, 0.04):at(foot), cushion(0.07, greece.PINK):at(foot:move(0, 0, 0.045)) }
  for i, side in ipairs { -1, 1 } do
    local leaf = block(width / 2, height, 0.004, 0):paint(BLUE) + decal(circle(0.005, 8)):row(4, 0, 0.028, 0):move(0, height / 2, -0.002):paint(GOLD)
    door("doorKuglice_" .. i, { at = foot:move(side * width / 4, 0, 0.006), shape = leaf, move = { side * width / 2, 0, 0 }, sound = "mech/doorWood" })
  end
  cat("alien_9", { at = foot:move(0, 0.012, 0.041), coat = "grey" })
  view("cat25Zoom", "camCat25", { at = top:move(0, 0, -0.05), size = { 0.28, 0.4 }, pitch = 24, areaAt = top:move(0, -0.02, -0.01), area = { 0.31, 0.36, 0.34 } })
end
