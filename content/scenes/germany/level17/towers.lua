-- The round tower, whose six droppers must stand at the heights its turning gauge shows; and the rising tower,
-- which the rotor charges and which lifts the grille off the letter board.
local germany, plan = require "kit.themes.germany", require "plan"
local OAK, STONE, SHADE, IRON, SLATE = germany.OAK, germany.STONE, germany.SHADE, germany.IRON, germany.SLATE
local GOLD = metal(0xE9B43C)

-- The round tower. Drag the collar at its foot sideways to walk round it; the gauge beside the dropper in front
-- shows how high that one must stand. All six right, and the tower rises on a room with a cat.
do
  local axis = at(-0.6, 0, -0.2)
  local RADIUS, HEIGHT, SUNK, RISE = 0.115, 0.86, 0.19, 0.19
  local LOW, TRAVEL = 0.092, 0.064
  local tower = node "riserMeBoy":place(axis)
  local doorway = axis:move(0, -SUNK, -RADIUS)
  local room = box(0.07, 0.11, 0.09, 0):move(0, 0.065, 0.03):at(doorway)
  local shaft = germany.tower(RADIUS, HEIGHT, "slate"):move(0, -SUNK, 0):at(axis):cut(room:paint(SHADE))
  tower:hold(shaft + germany.stoneArch(0.07, 0.1):at(doorway:move(0, 0.005, -0.002)))
  tower:animate { move = { 0, RISE, 0 }, time = 2.2, ease = ease.smooth, sound = "mech/rise" }
  fix((rod({ 0, 0, 0 }, { 0, 0.1, 0 }, 0.003, 5):paint(IRON) + pennant(0.07, 0.04, 0xE8C64A):move(0, 0.095, 0)
       + pennant(0.07, 0.02, 0x2E5C9A):move(0, 0.075, 0.0005)):at(axis:move(0, HEIGHT - SUNK + RADIUS * 2.4, 0)), "riserMeBoy")
  scenery(ring(RADIUS + 0.004, RADIUS + 0.035, 0.03, 20):turn(90, 0, 0):move(0, 0.03, 0):paint(STONE):at(axis))

  node "riserMainTower":place(doorway:move(0, 0.008, 0.035))
  cat("alien_3", { at = doorway:move(0, 0.008, 0.035), coat = "cream" })
  view("cat5Zoom", "camCat5", { at = doorway:move(0, 0.06, 0), size = { 0.16, 0.18 }, pitch = 12, distance = 0.28, area = { 0.14, 0.14, 0.1 } })

  -- Dropper k stands where the camera looks from detent 2(k - 1) of the collar.
  for k, part in ipairs(nodes "empDropr_List") do
    local face = axis:turn(0, 60 * (k - 1), 0):move(0, LOW, -RADIUS - 0.004)
    fix(grooves({ { vec(), vec(0, TRAVEL) } }, 0.013):at(face), "riserMeBoy")
    -- Pips over each groove count the droppers round the tower, so that each reads as one of six.
    fix(decal(circle(0.0034, 8), 0.0009):row(k, 0.0105, 0, 0):move(0, TRAVEL + 0.024, 0):paint(IRON):at(face), "riserMeBoy")
    fix(group(each(times(5, function(i) return i end), function(i)
      return painted({ { -0.014, 0 }, { 0.014, 0 } }, 0.003, 0.0009):move(0, TRAVEL * (i - 1) / 4, 0)
    end)):paint(BRASS):at(face), "riserMeBoy")
    part:place(face):dress(disc(0.016, 0.01, 16):paint(ACCENT))
      :animate { move = { 0, TRAVEL, 0 }, time = 0.5, loop = "loop/slideStone" }:sound("Hotspot", "mech/detent")
    local lamp = nodes("dropTowr_List")[k]
    lamp:place(face:move(0, 0, -0.01)):dress(disc(0.008, 0.004, 12):paint(glowing(0xFFF3C0, 0xFFC040)))
      :animate { move = { 0, 0, -0.003 }, time = 0.3 }
    touch(nodes("towerDropClicker_List")[k], face:move(0, 0, -0.008), { 0.05, 0.05, 0.02 })
  end

  -- The collar turns the camera round the tower; its gauge stands beside the dropper in front.
  local collar = node "rotatorTower":place(axis)
  collar:dress { ring(RADIUS + 0.004, RADIUS + 0.026, 0.024, 24):turn(90, 0, 0):move(0, 0.052, 0):paint(ACCENT),
                 times(12, function(i) return box(0.008, 0.02, 0.006, 0.002):move(0, 0.064, -RADIUS - 0.026):turn(0, 30 * i + 15, 0):paint(ACCENT_MARK) end) }
  -- On its front, whichever dropper that faces, arrows both ways: it turns.
  collar:hold(group { symbol("arrow", 0.016):turn(0, 0, 90):move(-0.013, 0, 0), symbol("arrow", 0.016):turn(0, 0, -90):move(0.013, 0, 0) }
    :paint(ACCENT_MARK):at(axis:move(0, 0.064, -RADIUS - 0.0262)))
  collar:collideConvex(cylinder(RADIUS + 0.028, 0.026, 16, 0):move(0, 0.051, 0))
  collar:animate { turn = { 0, 360, 0 }, time = 6, loop = "loop/turn" }:sound("Hotspot", "mech/detent")
  local gaugeAt = axis:turn(0, -15, 0):move(0, LOW, -RADIUS - 0.03)
  fix(group { plate(0.022, TRAVEL + 0.03, 0.004, 0.003):move(0, TRAVEL / 2, 0):paint(OAK),
              rod({ 0, 0.076 - LOW, 0.004 }, { 0, -0.015, 0.004 }, 0.004):paint(OAK),
              group(times(5, function(i) return painted({ { -0.008, 0 }, { 0.008, 0 } }, 0.002, 0.0045):move(0, TRAVEL * (i - 1) / 4, 0) end)):paint(BRASS) }:at(gaugeAt), "rotatorTower")
  node "autoDroppers":place(gaugeAt:move(0, 0, -0.006))
    :dress(symbol("arrow", 0.018):turn(0, 0, 90):move(0, 0, -0.001):paint(GOLD) + decal(circle(0.004, 8), 0.002):paint(IRON))
    :animate { move = { 0, TRAVEL, 0 }, time = 1 }
  -- As far back as the palace lets it stand when it faces the fifth dropper, to show a little of the tower's curve.
  node "camCat4":place(framing { at = axis:move(0, 0.104, -RADIUS), size = { 0.2, 0.2 }, pitch = 14, distance = 0.29 })
  zoomArea("cat4Zoom", axis:move(0, 0.26, 0), { 0.3, 0.52, 0.3 })

end

-- The rising tower behind the low wall: the rotor on its stump charges the bar, and up it goes.
do
  local foot = at(0.31, 0, -0.31)
  -- It stands over the wall already, and rises to twice that.
  local SUNK, RISE, SIDE, HEIGHT = 0.32, 0.32, 0.15, 0.64
  local tower = node "riserTower":place(foot)
  tower:animate { move = { 0, RISE, 0 }, time = 2.6, ease = ease.smooth, sound = "mech/rise" }
  local body = node "towerParts_1"
  local TOP = HEIGHT - SUNK
  body:place(foot):dress {
    block(SIDE, HEIGHT, SIDE, 0.004):move(0, -SUNK, 0):paint(function(p) return mix(darker(STONE, 0.12), lighter(STONE, 0.06), (p.y + SUNK) / HEIGHT) end),
    germany.battlements(SIDE + 0.01, 0.02, 0.012):move(0, TOP - 0.02, -SIDE / 2):radial(4),
    decal(archway(0.03, 0.07, 3), 0.002):move(0, TOP - 0.16, -SIDE / 2 - 0.001):paint(SHADE):radial(4) }
  -- The rotor's socket faces east, and the bar beside it shows the charge.
  local east = foot:turn(0, -90, 0):move(0, 0.09, -SIDE / 2)
  touch("placeRoterHere", east:move(-0.02, 0, -0.01), { 0.05, 0.05, 0.03 })
  fix((ring(0.012, 0.02, 0.006, 14):paint(IRON) + decal(circle(0.012, 12), 0.0005):paint(RECESS)):at(east:move(-0.02, 0, 0)), "riserTower")
  fix(turnArrow(0.032, 30, 300, 0.005):move(0, 0, -0.002):paint(BRASS):at(east:move(-0.02, 0, 0)), "riserTower")
  node "cat20Zoom":place(east:move(-0.02, 0, 0))
  node "empRotPlaced":place(east:move(-0.02, 0, -0.03)):animate { move = { 0, 0, 0.02 }, time = 0.5, ease = ease.smooth, sound = "mech/latch" }
  node "placedRoter":place(east:move(-0.02, 0, -0.03)):dress(plan.ROTOR):collideConvex(cylinder(0.034, 0.012, 12, 0):turn(-90, 0, 0))
    :animate { turn = { 0, 0, 360 }, time = 2, loop = "loop/turn" }
  node "loaderMain":place(east:move(0.04, 0, 0)):dress { plate(0.02, 0.1, 0.004, 0.003):paint(OAK), goalMark(0.008):move(0, 0.055, -0.004) }
  node "loadBar":place(east:move(0.04, -0.045, -0.004)):dress(box(0.014, 0.01, 0.004, 0.001):paint(GOLD)):animate { move = { 0, 0.09, 0 }, time = 1 }
  view("cat20Zoom", "camCat20", { at = east:move(0.005, 0, 0), size = { 0.18, 0.18 }, pitch = 10, area = { 0.16, 0.16, 0.1 } })
  for i, part in ipairs(nodes "rootObject_buildingBaseEmpty_rotator_riserTower_towerParts_1_towerParts_List") do
    if i <= 4 then part:place(foot:turn(0, 90 * i, 0):move(0, TOP - 0.02, -SIDE / 2 - 0.004)):dress(box(0.018, 0.018, 0.006, 0.002):paint(lighter(STONE, 0.1))) end
  end

  -- The grille hangs from the tower in front of the boards in the wall, and goes up with it.
  local wall = at(0.22, 0, -0.43)
  local grille = node "towerParts_26":place(wall:move(0, 0.02, -0.062))
  local bars = group {
    times(9, function(i) return box(0.006, 0.2, 0.006, 0):move(-0.13 + 0.0325 * (i - 1), 0.1, 0) end),
    times(5, function(i) return box(0.27, 0.006, 0.006, 0):move(0, 0.02 + 0.04 * (i - 1), 0) end),
    box(0.012, 0.012, 0.16, 0.002):move(0.09, 0.2, 0.08), box(0.012, 0.012, 0.16, 0.002):move(-0.09, 0.2, 0.08) }
  grille:dress(bars:paint(IRON))
  node "towerParts_27":place(wall:move(0.09, 0.25, 0.03)):dress(box(0.04, 0.012, 0.04, 0.002):paint(OAK))
end

-- The low wall before the rising tower: the letter board, its hint and a postcard, behind the grille.
do
  local wall = at(0.22, 0, -0.43)
  local front = wall:move(0, 0, -0.05)
  local door = front:move(-0.08, 0.1, 0)
  local niche = hollow(rectangle(0.1, 0.13, 0.004), 0.075, SHADE):at(door)
  scenery(germany.battlements(0.34, 0.2, 0.1):at(wall):cut(niche))
  scenery(border(rectangle(0.1, 0.13, 0.004), 0.008, 0.008):paint(OAK):at(door))

  -- Three wide by four high; each tile stands out when pressed, and back when pressed again.
  local SPACING = 0.028
  local hinge = door:move(-0.054, 0, -0.009)
  node "doorCatNumb":place(hinge):dress(plate(0.108, 0.138, 0.008, 0.004):move(0.054, 0, 0):paint(lighter(OAK, 0.15)))
    :animate { turn = { 0, 105, 0 }, time = 1.4, ease = ease.smooth, sound = "mech/doorWood" }
  local cells = grid(3, 4, SPACING)
  for i, part in ipairs(nodes "catLetters_List") do
    local tile = box(0.025, 0.025, 0.005, 0.0015):paint(function(_, normal) return normal.z > 0.5 and ACCENT_MARK or ACCENT end)
    part:place(door:move(cells[i].x, cells[i].y - 0.01, -0.03)):dress(tile)
      :collide():animate { turn = { 180, 0, 0 }, time = 0.33, sound = "mech/tile" }
  end
  for i, part in ipairs(nodes "catCorrect_List") do
    local slot = door:move((i - 2) * 0.026, 0.056, -0.013)
    fix(ring(0.006, 0.009, 0.003, 12):paint(IRON):at(slot), "doorCatNumb")
    part:place(slot:move(0, 0, 0.006)):dress(dome(0.0065, 10):turn(-90, 0, 0):paint(GOLD)):animate { move = { 0, 0, -0.008 }, time = 0.33 }
  end
  cat("alien_10", { at = door:move(0, -0.064, 0.04), coat = "grey" })
  view("cat18Zoom", "camCat18", { at = door:move(0.04, 0, 0), size = { 0.24, 0.2 }, pitch = 6, area = { 0.12, 0.15, 0.08 }, areaAt = door })

  -- The hint: the letters C, A and T in turn, in the same tiles.
  local board = front:move(0.03, 0.1, 0)
  node "liveWood_5":place(board):dress { plate(0.078, 0.1, 0.006, 0.004):paint(OAK), border(rectangle(0.078, 0.1, 0.004), 0.006, 0.009):paint(darker(OAK, 0.2)) }
  local LETTERS = { { 1, 2, 3, 4, 7, 10, 11, 12 }, { 1, 2, 3, 4, 6, 7, 8, 9, 10, 12 }, { 1, 2, 3, 5, 8, 11 } }
  local function holds(letter, tile)
    for _, member in ipairs(LETTERS[letter]) do if member == tile then return true end end
    return false
  end
  local small = grid(3, 4, 0.02)
  for i, part in ipairs(nodes "catHint_List") do
    part:place(board:move(small[i].x, small[i].y, -0.006)):dress(plate(0.017, 0.017, 0.003, 0.002):paint(0xF5E6C4))
    part.scale = 0.2
    part:animate { time = 2, samples = 96, pose = function(t)
      local letter = t >= 0.1 and t < 0.85 and math.floor((t - 0.1) / 0.25) + 1 or nil
      return ORIGIN, letter and holds(letter, i) and 1 or 0.2
    end }
  end
  view("cat19Zoom", "camCat19", { at = board, size = { 0.14, 0.14 }, pitch = 6, area = { 0.09, 0.12, 0.08 } })

  postcard("post_germany9", { at = front:move(0.12, 0.05, -0.004), size = 0.8 })
  view("cat23Zoom", "camCat23", { at = front:move(0.12, 0.075, 0), size = { 0.13, 0.13 }, pitch = 8, area = { 0.085, 0.14, 0.08 },
                                  areaAt = front:move(0.125, 0.09, 0) })
  scenery { block(0.05, 0.04, 0.012, 0.002):paint(STONE):at(front:move(0.12, 0.01, -0.006)) }
  for i, part in ipairs(nodes "liveWood_List") do
    if i <= 4 then part:place(wall:move(-0.15 + 0.03 * i, 0, -0.09)) end
  end
end
