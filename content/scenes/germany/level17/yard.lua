-- The courtyard: the catapult in its pen, the shuttered tower it aims at, the well under its shield, the
-- gatehouse with its drawbridge on two ropes, and what lies about.
local germany, plan = require "kit.themes.germany", require "plan"
local OAK, STONE, SHADE, IRON, PLASTER = germany.OAK, germany.STONE, germany.SHADE, germany.IRON, germany.PLASTER
local GOLD = metal(0xE9B43C)

-- The sword in its stone, before the palace.
do
  local stone = at(-0.06, 0, -0.47, -10)
  scenery(rock(0.055):scale(1.2, 0.8, 1):paint(0x9C968E):at(stone))
  item("swordInStone", "itemSword", { at = stone:move(0, 0.035, 0), shape = plan.SWORD, margin = 0.012, icon = { 0, 0, -35 } })
    :animate { move = { 0, 0.09, 0 }, time = 0.6, loop = "loop/slideMetal" }
  scenery(symbol("chevron", 0.03):turn(90, 0, 0):move(0.05, 0.066, 0):paint(0x6E6A66):at(stone))
  view("cat3Zoom", "camCat3", { at = stone:move(0, 0.1, 0), size = { 0.2, 0.24 }, pitch = 14, area = { 0.14, 0.2, 0.14 } })
end

-- The first cat, on a bench in the yard.
do
  local bench = at(-0.26, 0, -0.47, -20)
  scenery { block(0.14, 0.035, 0.05, 0.003):paint(lighter(OAK, 0.2)):move(0, 0.03, 0):at(bench),
            block(0.016, 0.03, 0.04, 0.002):row(2, 0.1, 0, 0):paint(OAK):at(bench) }
  cat("alien_1", { at = bench:move(0, 0.065, 0), coat = "ginger", view = { "cat1Zoom", "camCat1" } })
end

-- The catapult in its pen. Two bolts open the gate; the crank winds the arm back; lay the stone in the cup and
-- pull the lever, and it flies at the shutters of the tower across the yard.
do
  local pen = at(0.5, 0, -0.07)
  local SIZE, WALL = 0.27, 0.09
  local gateAt = pen:move(0, 0, -SIZE / 2)
  trim(group {
    germany.fence(SIZE, WALL):at(pen:move(0, 0, SIZE / 2)),
    germany.fence(SIZE, WALL):at(pen:turn(0, 90, 0):move(0, 0, -SIZE / 2)),
    germany.fence(SIZE, WALL):at(pen:turn(0, -90, 0):move(0, 0, -SIZE / 2)),
    germany.fence(0.07, WALL):move(-0.1, 0, 0):at(gateAt), germany.fence(0.07, WALL):move(0.1, 0, 0):at(gateAt),
    block(0.016, 0.13, 0.016, 0.002):row(2, 0.136, 0, 0):paint(OAK):at(gateAt),
  })
  local hinge = gateAt:move(-0.064, 0.01, 0)
  node "cataDoorOpen":place(hinge):dress {
    planks(0.12, 0.11, lighter(OAK, 0.1)):turn(-90, 0, 0):move(0.064, 0.055, 0),
    box(0.12, 0.008, 0.004, 0.001):row(2, 0, 0.08, 0):move(0.064, 0.055, -0.004):paint(IRON) }
    :animate { turn = { 0, 100, 0 }, time = 1.2, ease = ease.smooth, sound = "mech/doorWood" }
  for i, name in ipairs { "slidersKata_1", "slidersKata_2" } do
    local side, height = i == 1 and 1 or -1, i == 1 and 0.09 or 0.035
    local at = gateAt:move(side * 0.066, height, -0.01)
    fix((box(0.01, 0.012, 0.01, 0.002):move(-side * 0.012, 0, 0) + box(0.01, 0.012, 0.01, 0.002):move(side * 0.03, 0, 0)):paint(IRON):at(at))
    slider(name, { at = at, travel = { side * 0.035, 0 }, radius = 0.011, shape = box(0.05, 0.009, 0.008, 0.002):move(-side * 0.005, 0, -0.002):paint(ACCENT)
                     + sphere(0.007, 8):move(side * 0.02, 0, -0.006):paint(ACCENT) })
    fix(goalMark(0.008):move(side * 0.06, 0, -0.002):at(at))
    view(i == 1 and "cat7Zoom" or "cat8Zoom", i == 1 and "camCat7" or "camCat8",
         { at = at:move(side * 0.02, 0, 0), size = { 0.16, 0.14 }, pitch = 10, area = { 0.13, 0.13, 0.06 }, areaAt = at:move(side * 0.025, 0.02, 0) })
  end

  -- The catapult: an arm on an axle across the pen, thrown to the north.
  local axle = pen:move(-0.02, 0.07, 0.03)
  local ARM, ROTATE_BACK, THROWN = 0.15, -70, 20
  -- Its frame stands well over the pen's fence: sides on long rails, and a tall gallows in front with the
  -- padded beam that stops the arm.
  local STOP, FRONT = 0.17, 0.076
  scenery(group {
    block(0.012, 0.075, 0.1, 0.002):row(2, 0.07, 0, 0), box(0.16, 0.016, 0.016, 0.002):move(0, 0.008, 0):row(2, 0, 0, 0.1),
    box(0.016, 0.016, 0.2, 0):move(0, 0.008, -0.005):row(2, 0.1, 0, 0),
    cylinder(0.006, 0.09, 8):turn(0, 0, 90):move(0.045, 0.07, 0),
    block(0.016, STOP + 0.01, 0.016, 0):move(0, 0, FRONT):row(2, 0.1, 0, 0),
    box(0.13, 0.018, 0.018, 0):move(0, STOP, FRONT),
    rod({ 0, STOP - 0.03, FRONT }, { 0, 0.016, 0.094 }, 0.006, 6):row(2, 0.1, 0, 0) }:paint(OAK):at(pen:move(-0.02, 0, 0.03)))
  scenery(cylinder(0.012, 0.07, 8):move(0, -0.035, 0):turn(0, 0, 90):move(0, STOP, FRONT - 0.02):paint(0xC9B48A):at(pen:move(-0.02, 0, 0.03)))
  node "empKata2":place(axle:turn(THROWN, 0, 0)):animate { turn = { ROTATE_BACK - THROWN, 0, 0 }, time = 1 }
  node "empKata":place(axle:turn(ROTATE_BACK, 0, 0)):animate { turn = { THROWN - ROTATE_BACK, 0, 0 }, time = 0.5, ease = ease.accelerate, sound = "castle/twang" }
  local cup = node "kataZlica":place(axle:turn(ROTATE_BACK, 0, 0)):dress {
    box(0.016, ARM, 0.014, 0.003):move(0, ARM / 2, 0):paint(lighter(OAK, 0.2)),
    lathe({ { 0.024, 0 }, { 0.028, 0.018 }, { 0.024, 0.018 }, { 0, 0.006 } }, 12):turn(-90, 0, 0):move(0, ARM, -0.008):paint(OAK) }
  local cupAt = axle:turn(ROTATE_BACK, 0, 0):move(0, ARM, -0.02)
  touch("placeCataHere", cupAt, { 0.05, 0.05, 0.05 })
  node "cat9Zoom":place(pen)
  node "empBallHolder":place(cupAt)
  node "empKataGo":place(cupAt)

  -- The target: a squat tower across the yard, with shutters over a cat.
  local target = at(0.56, 0, 0.36, 0)
  local window = target:move(0, 0.12, -0.085)
  scenery(germany.tower(0.085, 0.44, "tiles"):at(target):cut(hollow(rectangle(0.07, 0.1, 0.008), 0.1, SHADE):at(window:move(0, 0.045, 0))))
  node "openFive":place(window:move(0, 0.098, -0.004)):dress {
    planks(0.076, 0.104, germany.SHUTTER):turn(-90, 0, 0):move(0, -0.052, 0),
    symbol("cat", 0.04):move(0, -0.05, -0.004):paint(PLASTER) }
    :animate { turn = { 100, 0, 0 }, time = 0.5, ease = ease.overshoot, sound = "mech/doorWood" }
  local flight = { cupAt.position, vec(0.52, 0.38, 0.16), window:point(0, 0, -0.02), window:point(0, -0.05, -0.06), target:point(0.04, 0.012, -0.14) }
  node "catapultPlaced":place(cupAt):dress(plan.STONE_BALL):travel(flight, { time = 1, turn = { 360, 0, 0 } })
  cat("alien_5", { at = target:move(0, 0.122, -0.05), coat = "black", size = 0.85 })
  view("cat9Zoom", "camCat9", { at = at(0.49, 0.1, 0.05, 0), size = { 0.34, 0.34 }, pitch = 28, area = { 0.3, 0.14, 0.3 }, areaAt = pen:move(0, 0.07, 0) })

  -- The crank and the lever, on the catapult's frame.
  local side = pen:move(0.06, 0.1, -0.05)
  scenery(group { block(0.014, 0.1, 0.014, 0.002):move(0, -0.1, 0.012), block(0.014, 0.1, 0.014, 0.002):move(-0.14, -0.1, 0.012) }:paint(OAK):at(side))
  dial("lampRotator", { at = side:move(0, 0, 0), speed = 3, turn = followingTurn(3), radius = 0.022,
                        shape = disc(0.014, 0.01, 12):paint(ACCENT) + box(0.006, 0.024, 0.006, 0.001):move(0, 0.013, -0.006):rosette(3):paint(ACCENT)
                          + sphere(0.006, 8):move(0, 0.026, -0.01):rosette(3):paint(ACCENT_MARK) })
  dial("leverPlaced", { at = side:move(-0.14, 0.0, 0), speed = -2, turn = followingTurn(-2), radius = 0.02,
                        shape = disc(0.01, 0.01, 10):paint(ACCENT) + box(0.008, 0.04, 0.006, 0.002):move(0, 0.02, -0.006):paint(ACCENT)
                          + sphere(0.008, 8):move(0, 0.04, -0.008):paint(ACCENT_MARK) })
  -- A scale of the winding, and its arrow.
  scenery(turnArrow(0.03, 60, 300, 0.004):move(0, 0, -0.012):paint(BRASS):at(side))

  -- The shutters of the palace's east window, which swing at a tap.
  local win = plan.keep.east:move(0, 0.47, -0.004)
  for i, side in ipairs { 1, -1 } do
    node("w" .. i):place(win:move(-side * 0.034, -0.035, -0.002)):dress(shutterLeaf(0.03, 0.07, germany.SHUTTER):scale(side, 1, 1))
      :animate { turn = { 0, side * 110, 0 }, time = 0.9, ease = ease.overshoot, sound = "mech/doorWood" }
  end
  touch("windowClick", win, { 0.09, 0.09, 0.03 })
end
