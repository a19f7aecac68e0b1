-- The palace: a walk over flipping tiles in its front window, a shield on its west side, three rotors on its
-- east side and a board of pipes at its back.
local germany, plan = require "kit.themes.germany", require "plan"
local OAK, STONE, SHADE, IRON, SLATE = germany.OAK, germany.STONE, germany.SHADE, germany.IRON, germany.SLATE
local keep = plan.keep
local GOLD = metal(0xE9B43C)

-- The window: the lever turns the panel round, and four arrows walk the pawn over its sixteen tiles. Each
-- tile that the pawn leaves turns over; when all but its own show gold, the panel sinks and the cat comes up.
do
  local face = keep.south:move(0, 0.34, 0)
  keep:carve(hollow(rectangle(0.31, 0.24, 0.01), 0.26, SHADE):at(face))
  scenery(border(rectangle(0.31, 0.24, 0.01), 0.016, 0.012):paint(OAK):at(face))
  -- Its side walls, which keep the niches of the shield and the rotors out of sight.
  trim(box(0.004, 0.24, 0.25, 0):move(0, 0, 0.13):row(2, 0.306, 0, 0):paint(SHADE):at(face))
  local centre = face:move(0, 0, 0.1)
  local W, H, SPACING = 0.27, 0.19, 0.038

  node "empOpenToncek":place(centre):animate { move = { 0, -0.25, 0 }, time = 1.6, ease = ease.smooth, sound = "mech/doorStone" }
  local panel = node "windowRot":place(centre):dress {
    box(W, H, 0.012, 0.003):paint(lighter(OAK, 0.12)),
    border(rectangle(W - 0.006, H - 0.006, 0.004), 0.007, 0.009):move(0, 0, -0.003):paint(OAK),
    border(rectangle(W - 0.006, H - 0.006, 0.004), 0.007, 0.009):turn(0, 180, 0):move(0, 0, 0.003):paint(OAK) }
  panel:animate { turn = { 180, 0, 0 }, time = 1.2, ease = ease.smooth, sound = "mech/doorWood" }

  -- Its rest face: the lever, and an arrow over a tile to show that the panel turns over.
  slider("leverOpenWindow", { at = centre:move(-0.06, -0.055, -0.006), travel = { 0.12, 0 }, on = "windowRot",
                              shape = knob(0.016, symbol("chevron", 0.016):turn(0, 0, -90)) })
  fix((goalMark(0.013) + turnArrow(0.04, 30, 150, 0.005):turn(0, 90, 0):move(0, 0.045, 0)):move(0.06, -0.055, -0.0075):paint(BRASS):at(centre), "windowRot")
  fix((decal(rectangle(0.05, 0.05, 0.004), 0.001):paint(0x6E6A66) + turnArrow(0.036, 200, 340, 0.004):move(0, 0, -0.002):paint(BRASS)):move(0, 0.035, -0.0065):at(centre), "windowRot")

  -- Its other face, upside down and toward the wall until the panel has turned.
  local back = centre:turn(180, 0, 0)
  local cells = each(grid(4, 4, SPACING), function(cell) return back:move(cell.x - 0.05, cell.y, -0.03) end)
  local tile = box(0.032, 0.032, 0.004, 0.0012):paint(function(_, normal) return normal.z > 0.5 and 0xE9B43C or 0x6E6A66 end)
    + symbol("paw", 0.02):turn(0, 180, 0):move(0, 0, 0.0022):paint(0xFFF1C8)
  for i, part in ipairs(nodes "soloRots_List") do
    part:place(cells[i]):dress(tile):animate { turn = { 180, 0, 0 }, time = 0.33, sound = "mech/tile" }
    fix(rod(cells[i]:point(0, 0, 0), cells[i]:point(0, 0, 0.024), 0.002, 4):paint(IRON), "windowRot")
  end
  markers("empSliderMover_List", cells)
  -- The pawn stands on the middle of its tile, so that it keeps its place whichever way the panel faces.
  node "sliderMoverAuto":place(cells[6]):dress {
    disc(0.013, 0.006, 14):move(0, 0, -0.024):paint(IRON), symbol("cat", 0.018):move(0, 0, -0.0305):paint(0xFFF1C8) }
  local ARROWS = { { 0, -1, 180 }, { 1, 0, -90 }, { 0, 1, 0 }, { -1, 0, 90 } }
  for i, part in ipairs(nodes "buttonsForAuto_List") do
    local arrow = ARROWS[i]
    button(part, { at = back:move(0.085 + arrow[1] * 0.036, 0.02 + arrow[2] * 0.036, -0.006), radius = 0.014, on = "windowRot",
                   sign = symbol("arrow", 0.017):turn(0, 0, arrow[3]) })
  end
  -- Under the arrows, the rule: the tile that the pawn steps off shows gold.
  local function small(gold, pawn, x)
    local shape = decal(rectangle(0.02, 0.02), 0.0012):paint(gold and 0xE9B43C or 0x6E6A66)
    if pawn then
      shape = shape + decal(circle(0.0075, 10), 0.0024):paint(IRON) + symbol("cat", 0.01):move(0, 0, -0.0024):paint(0xFFF1C8)
    end
    return shape:move(x, 0, 0)
  end
  fix(group { small(false, true, 0.042), symbol("arrow", 0.013):turn(0, 0, -90):paint(0xFFF1C8):move(0.066, 0, 0),
              small(true, false, 0.09), small(false, true, 0.112) }:move(0, -0.066, -0.006):at(back), "windowRot")

  -- The goal under the window, clear of its frame and the loose brick: every tile gold, the pawn on one.
  local legend = each(grid(4, 4, 0.021), function(cell, i)
    local square = decal(rectangle(0.017, 0.017), 0.0012):paint(GOLD)
    if i == 10 then square = square + decal(circle(0.0065, 10), 0.0024):paint(IRON) + symbol("cat", 0.009):move(0, 0, -0.0024):paint(0xFFF1C8) end
    return square:move(cell)
  end)
  trim((plate(0.096, 0.096, 0.006):paint(OAK) + group(legend):move(0, 0, -0.006)):at(face:move(0, -0.205, -0.004)))

  local floor = face:move(0, -0.12, 0.16)
  -- Low enough that the cat's hat stays under the window's floor until the lift rises.
  local lift = node "lift8":place(floor:move(0, -0.125, 0)):dress(block(0.2, 0.01, 0.08, 0.002):paint(OAK))
    :animate { move = { 0, 0.125, 0 }, time = 1.4, ease = ease.smooth, sound = "mech/rise" }
  cat("alien_8", { at = floor:move(-0.05, -0.115, 0.01), coat = "grey" })
  pot("pot_06", { at = floor:move(0.085, -0.115, -0.04), kind = "jar", height = 0.05, paint = 0x4D7BA8 })
  view("cat17Zoom", "camCat17", { at = face:move(0, -0.03, 0), size = { 0.34, 0.38 }, pitch = 6, area = { 0.34, 0.26, 0.1 }, areaAt = face })
end

-- A loose brick under the window hides a postcard.
do
  local spot = keep.south:move(-0.1, 0.165, 0)
  keep:carve(hollow(rectangle(0.09, 0.07), 0.05, SHADE):at(spot))
  postcard("post_germany7", { at = spot:move(0, -0.032, 0.03), size = 0.9 })
  door("secretBrick", { at = spot:move(0, 0, -0.001), time = 0.9, sound = "mech/slide", pose = function(t)
                          local out, fall = math.min(t / 0.3, 1), math.max(t - 0.3, 0) / 0.7
                          return ORIGIN:move(0, -0.13 * fall * fall, -0.05 * out - 0.03 * fall):turn(-70 * fall, 0, 0)
                        end,
                        shape = box(0.088, 0.068, 0.035, 0.004):move(0, 0, 0.017):paint(lighter(STONE, 0.06))
                          + symbol("paw", 0.024):move(0, 0, -0.0015):paint(ACCENT) }):collide()
  view("cat24Zoom", "camCat24", { at = spot, size = { 0.2, 0.18 }, pitch = 12, area = { 0.15, 0.1, 0.06 }, areaAt = spot:move(0, -0.1, 0) })
end

-- The shield: the sword is laid on its outline and pushed down through the straps into it, and the shield
-- slides up off a niche.
do
  local face = keep.west:move(0.07, 0.3, 0)
  keep:carve(hollow(rectangle(0.13, 0.15, 0.01), 0.12, SHADE):at(face))
  -- Square above and round below, wide enough to hide the whole niche.
  local outline = { vec(-0.085, 0.1) }
  for i = 0, 6 do outline[#outline + 1] = vec(-0.085 * cos(15 * i), -0.02 - 0.11 * sin(15 * i)) end
  for i = 5, 0, -1 do outline[#outline + 1] = vec(0.085 * cos(15 * i), -0.02 - 0.11 * sin(15 * i)) end
  outline[#outline + 1] = vec(0.085, 0.1)
  -- The sword's outline, where it stands once pushed home, with its tip at -0.095.
  local TIP = -0.095
  local sword = group { decal({ { 0, TIP }, { 0.006, TIP + 0.012 }, { 0.006, TIP + 0.1 }, { -0.006, TIP + 0.1 }, { -0.006, TIP + 0.012 } }, 0.0012),
                        decal(rectangle(0.044, 0.01), 0.0012):move(0, TIP + 0.104, 0), decal(rectangle(0.011, 0.036), 0.0012):move(0, TIP + 0.125, 0),
                        decal(circle(0.008, 10), 0.0012):move(0, TIP + 0.146, 0) }
  local shield = node "shieldUp":place(face:move(0, 0, -0.006)):dress {
    extrude(outline, 0.01, 0.003):paint(0x2E5C9A), border(outline, 0.008, 0.012):paint(GOLD),
    sword:move(0, 0, -0.0102):paint(0x1F3F6C),
    symbol("chevron", 0.03):turn(0, 0, 180):move(0, -0.113, -0.0112):paint(GOLD) }
  shield:animate { move = { 0, 0.21, 0 }, time = 1.5, ease = ease.smooth, sound = "mech/rise" }
  touch("placeSwordHere", face:move(0, 0, -0.018), { 0.06, 0.12, 0.01 })
  -- Two straps across the blade's outline, which the blade slides behind.
  local strap = group { box(0.026, 0.006, 0.003, 0):move(0, 0, -0.0245), box(0.004, 0.006, 0.011, 0):move(0, 0, -0.0205):row(2, 0.022, 0, 0) }
  fix(strap:row(2, 0, 0.03, 0):move(0, -0.062, 0):paint(IRON):at(face), "shieldUp")
  local home = face:move(0, 0.005, -0.02)
  node "empSwordPlaced":place(home):animate { move = { 0, -0.05, 0 }, time = 0.6, ease = ease.smooth, sound = "mech/latch" }
  node "swordPlaced":place(home:move(0, 0.01, 0)):dress(plan.SWORD):collide(0.008)
    :animate { move = { 0, -0.06, 0 }, time = 0.5, loop = "loop/slideStone" }
  cat("alien_2", { at = face:move(0, -0.075, 0.045), coat = "ginger" })
  view("cat2Zoom", "camCat2", { at = face, size = { 0.24, 0.32 }, pitch = 6, area = { 0.19, 0.24, 0.05 }, areaAt = face:move(0, 0, -0.012) })
end

-- Three rotors: both triangles point down, then the bar turns across to free the bolts at its ends.
do
  local face = keep.east:move(0, 0.27, 0)
  keep:carve(hollow(rectangle(0.16, 0.12, 0.01), 0.12, SHADE):at(face))
  node "cat15Zoom":place(face)
  local slideFrame = face:move(0, 0, -0.007)
  node "triSlides_2":place(slideFrame):dress {
    plate(0.29, 0.13, 0.01, 0.006):paint(lighter(OAK, 0.1)), border(rectangle(0.29, 0.13, 0.006), 0.007, 0.013):paint(OAK) }
    :animate { move = { 0, -0.2, 0 }, time = 1.4, ease = ease.smooth, sound = "mech/doorWood" }
  local faceOf = slideFrame:move(0, -0.005, -0.01)
  local pointer = disc(0.024, 0.008, 20):paint(ACCENT) + symbol("triangle", 0.024):move(0, 0.009, -0.008):paint(ACCENT_MARK)
  local bar = disc(0.024, 0.008, 20):paint(ACCENT)
    + painted({ { 0, -0.02 }, { 0, 0.02 } }, 0.009, 0.0084):paint(ACCENT_MARK)
  for i, part in ipairs(nodes "triRots_List") do
    dial(part, { at = faceOf:move((i - 2) * 0.062, 0, 0), speed = 1, on = "triSlides_2", shape = i == 2 and bar or pointer })
  end
  for i, name in ipairs { "triS1", "triS2" } do
    local side = i == 1 and -1 or 1
    slider(name, { at = faceOf:move(side * 0.104, 0, 0), travel = { side * 0.018, 0 }, radius = 0.013, on = "triSlides_2",
                   shape = box(0.018, 0.044, 0.012, 0.003):move(0, 0, -0.006):paint(ACCENT) })
    fix(flatGoalMark(0.007):at(faceOf:move(side * 0.122, 0, 0)), "triSlides_2")
  end
  -- Under each rotor, its goal: the triangles down, and the bar across; and under each handle, the way it goes.
  local marks = group {
    symbol("triangle", 0.016):turn(0, 0, 180):move(-0.062, 0, 0), symbol("triangle", 0.016):turn(0, 0, 180):move(0.062, 0, 0),
    painted({ { -0.012, 0 }, { 0.012, 0 } }, 0.006),
    symbol("arrow", 0.018):turn(0, 0, 90):move(-0.113, 0, 0), symbol("arrow", 0.018):turn(0, 0, -90):move(0.113, 0, 0) }:paint(0xF5EEDF)
  fix(marks:move(0, -0.048, -0.0112):at(slideFrame), "triSlides_2")
  cat("alien_7", { at = face:move(0, -0.06, 0.045), coat = "white" })
  view("cat15Zoom", "camCat15", { at = face, size = { 0.31, 0.26 }, pitch = 6, area = { 0.3, 0.2, 0.08 } })
end

-- The pipes: water from the cistern must run through all eight to the tub, which lifts the cat.
do
  local face = keep.north:move(0.1, 0.27, 0)
  local board = node "holderPipes":place(face:move(0, 0, -0.004)):dress {
    plate(0.21, 0.12, 0.008, 0.006):paint(OAK), border(rectangle(0.21, 0.12, 0.006), 0.006, 0.012):paint(lighter(OAK, 0.2)) }
  board:animate { move = { 0, 0, 0.004 }, time = 0.4, sound = "mech/latch" }
  local SPACING = 0.046
  local function cell(row, column) return face:move((column - 1.5) * SPACING, (0.5 - row) * SPACING, -0.013) end
  -- Piece k stands at SLOTS[k]; alike pieces are 2 and 3, 5 and 6, 7 and 8.
  local SLOTS = { { 0, 1 }, { 0, 0 }, { 0, 3 }, { 0, 2 }, { 1, 0 }, { 1, 2 }, { 1, 1 }, { 1, 3 } }
  local ENDS = { { "D", "R" }, { "U", "D" }, { "U", "D" }, { "D", "L" }, { "U", "R" }, { "U", "R" }, { "U", "L" }, { "U", "L" } }
  local WAY = { U = { 0, 1 }, D = { 0, -1 }, L = { -1, 0 }, R = { 1, 0 } }
  local PIPE = 0xDCE4EC
  for k, part in ipairs(nodes "labSwappers_List") do
    local pipe = {}
    for _, way in ipairs(ENDS[k]) do
      pipe[#pipe + 1] = painted({ { 0, 0 }, vec(WAY[way]) * 0.0215 }, 0.011, 0.0066):paint(PIPE)
    end
    pipe[#pipe + 1] = decal(circle(0.0055, 10), 0.0066):paint(PIPE)
    part:place(cell(SLOTS[k][1], SLOTS[k][2])):dress { plate(0.043, 0.043, 0.006, 0.004):paint(ACCENT), group(pipe) }:collide()
      :sound("Play", "mech/tile")
  end
  -- In at the top of the first column, out at the top of the last.
  local pipe = metal(PIPE)
  trim(group {
    rod(face:point(-1.5 * SPACING, 0.05, -0.012), face:point(-1.5 * SPACING, 0.12, -0.012), 0.006),
    rod(face:point(1.5 * SPACING, 0.05, -0.012), face:point(1.5 * SPACING, 0.1, -0.012), 0.006),
    rod(face:point(1.5 * SPACING, 0.1, -0.012), face:point(0.19, 0.1, -0.012), 0.006),
    rod(face:point(0.19, 0.1, -0.012), face:point(0.19, 0.03, -0.06), 0.006) }:paint(pipe))
  scenery(barrel(0.09, OAK):at(face:move(-1.5 * SPACING, 0.12, -0.05)))
  -- Under the board, the run that the water must take through it, and two tiles trading places.
  local MINI = 0.024
  local function little(ways)
    local shape = decal(rectangle(0.019, 0.019), 0.002):paint(germany.TILE)
    for _, way in ipairs(ways) do shape = shape + painted({ { 0, 0 }, vec(WAY[way]) * MINI / 2 }, 0.0065, 0.0034):paint(PIPE) end
    return shape
  end
  local RUN = { { "U", "D" }, { "D", "R" }, { "L", "D" }, { "D", "U" }, { "U", "R" }, { "L", "U" }, { "U", "R" }, { "L", "U" } }
  local map = group {
    group(each(RUN, function(ways, i) return little(ways):move(((i - 1) % 4 - 1.5) * MINI, (i <= 4 and 0.5 or -0.5) * MINI, 0) end)),
    painted({ { 0, 0 }, { 0, 0.012 } }, 0.0065, 0.0034):move(-1.5 * MINI, MINI, 0):paint(PIPE),
    painted({ { 0, 0 }, { 0, 0.012 } }, 0.0065, 0.0034):move(1.5 * MINI, MINI, 0):paint(PIPE) }
  local swap = group { little { "U", "D" }:move(-0.017, 0, 0), little { "D", "R" }:move(0.017, 0, 0),
                       -- One arrow over them each way, as for an exchange, and not round them, as for a turn.
                       (symbol("arrow", 0.016):turn(0, 0, -90):move(0, 0.019, 0) + symbol("arrow", 0.016):turn(0, 0, 90):move(0, -0.019, 0))
                         :move(0, 0, -0.0012):paint(germany.PLASTER) }
  trim((plate(0.2, 0.074, 0.005):paint(lighter(OAK, 0.2)) + group { map:move(-0.04, -0.006, 0), swap:move(0.06, 0, 0) }:move(0, 0, -0.005))
    :at(face:move(0.01, -0.122, -0.006)))
  local shelf = face:move(0.19, -0.05, -0.06)
  scenery { block(0.12, 0.012, 0.1, 0.002):paint(OAK):at(shelf:move(0, -0.012, 0.01)),
            lathe({ { 0.05, 0 }, { 0.056, 0.1 }, { 0.051, 0.1 }, { 0, 0.01 } }, 14):paint(lighter(OAK, 0.25)):at(shelf) }
  node "cat4Riser":place(shelf):dress(cylinder(0.047, 0.008, 14):paint(germany.RIVER)):animate { move = { 0, 0.085, 0 }, time = 1.4, ease = ease.smooth, sound = "mech/rise" }
  cat("alien_4", { at = shelf:move(0, 0.008, 0), coat = "black", size = 0.8 })
  view("cat6Zoom", "camCat6", { at = face:move(0.02, 0, 0), size = { 0.44, 0.26 }, pitch = 6, area = { 0.26, 0.16, 0.08 } })
end

-- The palace itself, now that its rooms are carved.
scenery(germany.house(merged(keep, { storeys = 3, roof = "slate", ridge = "x", rise = 1 })))
scenery {
  germany.window(0.05, 0.07):row(2, 0.34, 0, 0):at(keep.south:move(0, 0.5, 0)),
  germany.window(0.05, 0.07):row(2, 0.24, 0, 0):at(keep.north:move(0, 0.46, 0)),
  germany.window(0.05, 0.07):at(keep.west:move(0, 0.47, 0)),
  germany.window(0.05, 0.07):at(keep.east:move(0, 0.47, 0)),
}

-- A slated turret on each corner of the top storey, on a stone corbel, clear of the shield when it rises.
do
  local EAVES, RADIUS, HEIGHT = 0.56, 0.045, 0.3
  local turret = group {
    lathe({ { 0.012, EAVES - 0.09 }, { RADIUS + 0.004, EAVES } }, 8, { crease = 61 }):paint(germany.STONE),
    cylinder(RADIUS, HEIGHT, 8, 0):move(0, EAVES, 0):paint(function(p) return mix(germany.STONE, lighter(germany.STONE, 0.08), (p.y - EAVES) / HEIGHT) end),
    cone(RADIUS * 1.25, RADIUS * 2.6, 8):move(0, EAVES + HEIGHT, 0):paint(function(p)
      return mix(darker(SLATE, 0.15), lighter(SLATE, 0.1), (p.y - EAVES - HEIGHT) / (RADIUS * 2.6))
    end) }
  for _, corner in ipairs { { -1, -1 }, { 1, -1 }, { -1, 1 }, { 1, 1 } } do
    scenery(turret:at(keep.at:move(corner[1] * 0.24, 0, corner[2] * 0.2)))
  end
end
