-- The south front: a boardwalk before the saloon doors, the notice board and the code board beside them, the
-- snake window high on the false front, the bench and the barrel.
local plan = require "plan"
local west = require "kit.themes.west"
local hall, PLANK, TIMBER, IRON = plan.hall, west.PLANK, west.TIMBER, west.IRON
local WALK = 0.02

-- The boardwalk along the front, on short posts; too flat to gain from baked shade. Its planks are laid on a
-- bed that stops short of their tops, which would otherwise lie in one plane with them.
trim(group {
  planks(0.6, 0.14, west.WEATHERED):move(0, WALK, -0.2),
  block(0.6, WALK - 0.006, 0.14, 0.002):move(0, 0, -0.2):paint(darker(TIMBER, 0.1)),
  stairs(0.12, WALK, 0.04, 2):move(0, 0, -0.29):paint(west.WEATHERED),
})

-- The saloon doors swing both ways and come to rest where they began.
do
  local sill = hall.south:move(0, WALK, 0)
  west.doorway(hall, sill, 0.09, 0.16, 0.12)
  for i, name in ipairs { "d1", "d2" } do
    local side = i == 1 and -1 or 1
    local leaf = box(0.043, 0.06, 0.005, 0.0015):move(-side * 0.0215, 0, 0):paint(west.WEATHERED)
      + box(0.04, 0.004, 0.0055, 0):row(3, 0, 0.018, 0):move(-side * 0.0215, 0, -0.0005):paint(TIMBER)
    door(name, { at = sill:move(side * 0.044, 0.085, -0.006), shape = leaf, turn = { 0, side * 60, 0 }, ease = ease.swing,
                 time = 1.4, sound = "mech/creak" })
  end
  touch("doorClick", sill:move(0, 0.09, -0.014), { 0.1, 0.14, 0.012 })
  -- Lamps on brackets either side of the door.
  node("lantern1"):place(sill:move(-0.075, 0.17, -0.05)):dress(west.lantern()):animate { turn = { 0, 0, 6 }, ease = ease.swing, time = 3 }
  node("lantern2"):place(sill:move(0.075, 0.17, -0.05)):dress(west.lantern()):animate { turn = { 0, 0, -6 }, ease = ease.swing, time = 3 }
end

-- The notice board shows four of the code board's signs, one after another.
do
  local face = hall.south:move(-0.15, 0.25, -0.022)
  local signs = symbols({ plan.CODE_SIGNS[3], plan.CODE_SIGNS[6], plan.CODE_SIGNS[1], plan.CODE_SIGNS[5] }, 0.02, RECESS)
  local steps = group(times(3, function(i) return symbol("chevron", 0.008):turn(0, 0, -90):move((i - 2) * 0.028, 0, 0) end)):paint(west.RUST)
  scenery(group {
    box(0.13, 0.07, 0.008, 0.002):move(0, 0, 0.002):paint(TIMBER),
    plate(0.12, 0.06, 0.003, 0.003):move(0, 0, -0.003):paint(0xF2E3C2),
    lineUp(signs, 0.028):move(0, 0, -0.0072), steps:move(0, 0, -0.0074),
  }:at(face))
  view("hintHallZoom", "camHintHall", { at = face, size = { 0.16, 0.1 }, pitch = 6, area = { 0.15, 0.14, 0.1 } })
end

-- The code board swings open on a niche once its four buttons have gone in in the notice's order. It hangs
-- before the false front, whose face stands this far out of the wall.
do
  local FALSE_FRONT = 0.018
  local face = hall.south:move(0.15, 0.25, 0)
  plan.niche(hall, face, 0.11, 0.1, 0.1)
  local board = group {
    box(0.13, 0.11, 0.01, 0.002):move(0.065, 0, -0.005):paint(PLANK),
    border(rectangle(0.13, 0.11), 0.007, 0.012):move(0.065, 0, -0.002):paint(TIMBER),
  }
  door("windowCode", { at = face:move(-0.065, 0, -FALSE_FRONT - 0.004), shape = board, turn = { 0, 105, 0 }, sound = "mech/doorWood" })
  local cells = grid(4, 2, 0.028, 0.04)
  for i, name in ipairs(times(8, function(i) return "coders_" .. i end)) do
    local sign = symbol(plan.CODE_SIGNS[i], 0.014):paint(ACCENT_MARK)
    button(name, { at = face:move(cells[i].x, cells[i].y, -FALSE_FRONT - 0.014), radius = 0.011, sign = sign, stays = true, on = "windowCode", time = 0.5 })
  end
  cat("alien_3", { at = face:move(0, -0.05, 0.05), coat = "grey" })
  view("codeZoom", "camCode", { at = face, size = { 0.15, 0.13 }, pitch = 6, area = { 0.14, 0.14, 0.06 }, areaAt = face:move(0, 0, -FALSE_FRONT) })
end

-- The snake window: a bay on the false front whose lid carries three panes of a track. Sorted, the track runs
-- from the slider's little doors to the paw; then the slider follows it and the lid falls open.
do
  local bay = hall.south:move(0, 0.52, -0.016)
  local BAY_DEPTH = 0.07
  scenery(group {
    box(0.24, 0.01, BAY_DEPTH, 0.002):move(0, -0.065, -BAY_DEPTH / 2),
    box(0.24, 0.01, BAY_DEPTH, 0.002):move(0, 0.065, -BAY_DEPTH / 2),
    box(0.01, 0.14, BAY_DEPTH, 0.002):row(2, 0.23, 0, 0):move(0, 0, -BAY_DEPTH / 2),
  }:paint(TIMBER):at(bay))
  scenery(box(0.22, 0.12, 0.004, 0):paint(west.SHADE):at(bay:move(0, 0, -0.003)))
  cat("alien_7", { at = bay:move(0, -0.06, -0.035), coat = "ginger" })

  local hinge = bay:move(0, -0.06, -BAY_DEPTH)
  local lid = bay:move(0, 0, -BAY_DEPTH - 0.002)
  door("windowSwapper", { at = hinge, turn = { -100, 0, 0 }, sound = "mech/doorWood", shape = group {
    box(0.22, 0.12, 0.008, 0.002):move(0, 0.06, 0.002):paint(west.WEATHERED),
    border(rectangle(0.22, 0.12), 0.008, 0.012):move(0, 0.06, 0):paint(TIMBER),
  } })
  local frame = node("Cube.093")
  frame:place(lid)

  local POINTS = { vec(-0.06, 0), vec(-0.025, 0.024), vec(0.02, -0.024), vec(0.065, 0.024) }
  local track = grooves({ POINTS }, 0.01, west.WEATHERED)
  fix(track:at(lid), "windowSwapper")
  local picture = grooves({ POINTS }, 0.01, west.WEATHERED):move(-0.02, 0, 0) + goalMark(0.009):move(0.045, 0.024, -0.0016)
  tiles("swappersWindow_List", { at = lid:move(0.02, 0, 0), columns = 3, rows = 1, spacing = 0.045, spacingY = 0.1, picture = picture,
                                 paint = west.WEATHERED })
  markers("empSnakePath_List", each(POINTS, function(p) return lid:move(p.x, p.y, -0.009) end))

  -- The slider waits behind two little doors left of the track, and comes out onto its first point.
  local rest = lid:move(-0.088, 0, -0.004)
  -- Its chevron points the way that it runs, along the track to the paw.
  runner("snakeSlider", { at = rest, radius = 0.0085, sign = symbol("chevron", 0.011):turn(0, 0, -90) }):animate { move = { 0.028, 0, -0.005 }, time = 0.5, ease = ease.smooth }
  touch("snakeSliderClick", rest, { 0.024, 0.024, 0.016 })
  local leaf = box(0.022, 0.012, 0.003, 0.001):paint(west.RUST)
  door("snakeDoors_1", { at = rest:move(0, 0.012, -0.012), shape = leaf:move(0, -0.006, 0), turn = { 100, 0, 0 }, time = 0.5, sound = "mech/latch" })
  door("snakeDoors_2", { at = rest:move(0, -0.012, -0.012), shape = leaf:move(0, 0.006, 0), turn = { -100, 0, 0 }, time = 0.5, sound = "mech/latch" })
  view("snakeZoom", "camSnake", { at = lid, size = { 0.25, 0.15 }, pitch = 16, area = { 0.25, 0.15, 0.1 } })
end

-- A bench on the boardwalk, where the first cat suns itself.
do
  local seat = at(0.19, WALK, -0.21)
  scenery(group {
    box(0.12, 0.008, 0.036, 0.002):move(0, 0.035, 0), block(0.008, 0.031, 0.03, 0.001):row(2, 0.1, 0, 0),
    box(0.12, 0.025, 0.006, 0.002):move(0, 0.06, 0.02),
  }:paint(PLANK):at(seat))
  -- Looked at from above, so that the code board on the wall behind stays out of the picture.
  cat("alien_2", { at = seat:move(0, 0.039, 0), coat = "cream", view = { "benchZoom", "camBench", pitch = 30, size = { 0.14, 0.17 } } })
end

-- The barrel: its lift comes up by the handle with a cat on it.
do
  local foot = at(-0.245, WALK, -0.2)
  local HEIGHT, RADIUS = 0.115, 0.047
  local staves = lathe({ { RADIUS * 0.86, 0 }, { RADIUS, HEIGHT * 0.45 }, { RADIUS * 0.9, HEIGHT }, { RADIUS * 0.8, HEIGHT }, { RADIUS * 0.86, HEIGHT * 0.45 }, { RADIUS * 0.76, 0.004 } }, 14, { closed = true })
  node("woodBarrel"):place(foot):dress(group {
    staves:paint(PLANK),
    cylinder(RADIUS * 1.02, 0.008, 14, 0):move(0, HEIGHT * 0.2, 0):row(2, 0, HEIGHT * 0.55, 0):paint(IRON),
    cylinder(RADIUS * 0.78, 0.004, 14, 0):paint(darker(TIMBER, 0.2)),
  })
  local lift = group {
    cylinder(RADIUS * 0.72, 0.006, 14, 0):move(0, 0.006, 0):paint(TIMBER),
    rod({ 0.03, 0.006, 0 }, { 0.03, HEIGHT + 0.02, 0 }, 0.003, 6):paint(IRON),
  }
  node("barrelMoveUp"):place(foot):dress(lift):animate { move = { 0, 0.085, 0 }, time = 0.8, loop = "loop/slideWood" }
  node("barrelClick"):place(foot:move(0.03, HEIGHT + 0.026, 0)):dress(sphere(0.011, 10):paint(ACCENT)):collide(0.006)
  cat("alien_10", { at = foot:move(-0.006, 0.012, 0), coat = "black" })
  view("barrelZoom", "camBarrel", { at = foot:move(0, 0.08, 0), size = { 0.17, 0.22 }, pitch = 22, area = { 0.14, 0.16, 0.14 } })
end

-- A hitching rail before the boardwalk, with a hat on its post that flips when it is tapped.
do
  local rail = at(0.02, 0, -0.38)
  scenery(west.hitchingRail(0.22):at(rail))
  local brim = lathe({ { 0.02, 0 }, { 0.02, 0.002 }, { 0.011, 0.004 }, { 0.01, 0.016 }, { 0, 0.017 } }, 12):paint(0x8A5A36)
    + cylinder(0.0105, 0.003, 12, 0):move(0, 0.004, 0):paint(TIMBER)
  node("hat"):place(rail:move(-0.11, 0.06, 0)):dress(brim):animate { samples = 24, ease = ease.linear, pose = function(t)
    return ORIGIN:move(0, 0.05 * math.sin(math.pi * t), 0):turn(360 * t, 0, 0)
  end, time = 0.8, sound = "mech/whoosh" }
  touch("hatClick", rail:move(-0.11, 0.075, 0), { 0.075, 0.06, 0.075 })
end
