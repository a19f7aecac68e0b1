-- The shape board behind the lighthouse and the stamp board of the customs house.
local egypt = require "kit.themes.egypt"
local plan = require "plan"
local KEYS = require "locks"
local PALE, CLAY, TURQUOISE, LAPIS, GOLD = egypt.PALE, egypt.CLAY, egypt.TURQUOISE, egypt.LAPIS, egypt.GOLD

-- Four sliders are shunted on to their signs. Then the upper panel turns over and shows four lamps, whose
-- pips give the order in which to pull the sliders up; and the board sinks from before the cross.
do
  local SIGNS = { "fish", "sun", "heart", "triangle" }
  -- For each slider: the column in which it starts, and for each column its slider, far point, lamp and turn.
  local STARTS = { 2, 4, 1, 3 }
  local COLUMNS = { { slider = 4, far = 4, lamp = 1, turn = 1 }, { slider = 2, far = 3, lamp = 2, turn = 3 },
                    { slider = 3, far = 2, lamp = 3, turn = 2 }, { slider = 1, far = 1, lamp = 4, turn = 4 } }
  local STUB, SPINE, SEAM, FAR, LAMP = -0.086, -0.036, -0.01, 0.048, 0.088
  local width, height = 0.22, 0.23
  local function point(column, y) return vec((column - 2.5) * 0.05, y) end
  local function marker(number) return node(("empLikovi_%02d"):format(number)) end

  local sill = plan.tower.north:move(0.06, 0.07, 0)
  egypt.doorway(plan.tower, sill, width, height, 0.105)
  local face = sill:move(0, height / 2, 0.02)

  -- Grooves run on across the seam between the fixed plate and the panel.
  local belowSeam = box(1, 1, 1, 0):move(0, SEAM - 0.5, 0)
  local track = chain({ { point(1, SPINE), point(4, SPINE) } }, times(4, function(i) return { point(i, STUB), point(i, FAR) } end))
  local lower = { box(width, SEAM + height / 2, 0.008, 0):move(0, (SEAM - height / 2) / 2, 0.004):paint(LAPIS), grooves(track):clip(belowSeam) }
  local lanes, hinge = {}, face:move(0, (SEAM + height / 2) / 2, 0.004)
  local back = hinge:turn(180, 0, 0) * hinge:inverse() * face
  for i, column in ipairs(COLUMNS) do
    marker(4 + i):place(face:move(point(i, STUB)))
    marker(8 + i):place(face:move(point(i, SPINE)))
    marker(column.far):place(back:move(point(i, FAR)))
    lanes[i] = { point(i, SPINE), point(i, FAR) }
    -- A seat for the slider of its sign, rimmed unlike the plain ends of the grooves.
    lower[#lower + 1] = (decal(circle(0.0165), 0.002):paint(PALE) + ring(0.0165, 0.0205, 0.003, 12):paint(GOLD)
      + symbol(SIGNS[column.slider], 0.022):move(0, 0, -0.0016):paint(LAPIS)):move(point(i, SPINE))
    node("turnLights_" .. column.lamp):place(back:move(point(i, LAMP))):animate { sound = "mech/chime" }:sound("PlayRev", "mech/wrong"):dress {
      disc(0.018, 0.004):paint(glowing(0xB9A888, 0xFFC030)), ring(0.018, 0.021, 0.005, 16):paint(GOLD),
      symbol("pips" .. column.turn, 0.026):move(0, 0, -0.004):paint(RECESS) }
  end
  for number, place in pairs { [15] = point(2, FAR), [16] = point(3, FAR), [17] = point(4, FAR) } do marker(number):place(face:move(place)) end
  door("triRots_3", { at = face, shape = lower, move = { 0, -height - 0.004, 0 }, time = 1.6 })

  local panel = box(width - 0.002, height / 2 - SEAM - 0.001, 0.004, 0):move(0, (SEAM + height / 2) / 2, 0.002)
  local sidings = grooves { lanes[2], chain(lanes[3], { point(4, FAR) }) }:cut(belowSeam)
  local flip = { turn = { 180, 0, 0 }, time = 1.2, ease = ease.smooth }
  node "triRots_1":place(hinge):animate(merged(flip, { sound = "mech/doorMetal" }))
    :hold(group { panel:paint(LAPIS), sidings, egypt.wingedSun(0.16):scale(1, 1, 0.5):move(0, LAMP + 0.004, 0) }:at(face))
  node "triRots_2":place(hinge):animate(flip):hold(group { panel:paint(TURQUOISE), grooves(lanes):cut(belowSeam),
    symbol("chevron", 0.012):move(0, 0.02, 0):row(3, 0.05, 0, 0):paint(PALE) }:at(back))

  for i, name in ipairs(nodes "slidersLiks_List") do
    -- The script keeps a slider's centre 0.008 from its neighbours' colliders.
    runner(name, { at = face:move(point(STARTS[i], STUB)), radius = 0.015, sign = symbol(SIGNS[i], 0.02) })
      :add("SphereCollider", { radius = 0.021 })
  end

  local stand = sill:move(0, 0, 0.082)
  scenery { (block(0.07, 0.03, 0.04):paint(LAPIS) + cylinder(0.004, 0.05, 8):paint(GOLD)):at(stand),
            egypt.frieze(width, 0.02):at(sill:move(0, 0.16, 0.105)), egypt.wingedSun(0.26):at(sill:move(0, 0.312, 0)) }
  item("crossPickup", "itemCross", { at = stand:move(0, 0.072, 0), shape = KEYS.cross })
  view("cat6Zoom", "camCat6", { at = sill:move(-0.04, 0.1, 0), size = { 0.36, 0.3 }, pitch = 7,
                                areaAt = sill:move(0, height / 2, 0), area = { 0.25, 0.25, 0.09 } })

  local corner = plan.tower.north:move(-0.118, 0, 0)
  scenery(crate(0.05):at(corner:move(0, 0, -0.035)))
  postcard("post_egypt7", { at = corner:move(0, 0.05, -0.036):turn(24, 0, 0), view = {
    "cat12Zoom", "camCat12", at = corner:move(0, 0.025, -0.03), areaAt = corner:move(-0.02, 0.13, 0), area = { 0.15, 0.24, 0.012 } } })
end

-- Three stamps are swiped to where the painting beside them has them, and the board sinks from before a cat.
do
  local SIGNS, STARTS, TARGETS = { "star", "disc", "square" }, { 7, 2, 3 }, { 1, 3, 2 }
  local width, height, spacing = 0.116, 0.215, 0.05
  local cells = grid(2, 4, spacing)
  local sill = plan.customs.east:move(0.07, 0.036, 0)
  egypt.doorway(plan.customs, sill, width, height, 0.12)

  local face = sill:move(0, height / 2, 0.022)
  local function sockets(paint) return group(each(cells, function(cell) return decal(rectangle(0.044, 0.044, 0.006)):move(cell) end)):paint(paint) end
  door("dropper", { at = face, move = { 0, -height - 0.002, 0 }, time = 1.6,
                    shape = { box(width, height, 0.008, 0):move(0, 0, 0.004):paint(LAPIS), sockets(darker(LAPIS, 0.55)) } })
  markers("empSymbols_List", face, cells)
  for i, glyph in ipairs { "bigStarShower_1", "roundShower_2", "squareShower_3" } do
    local place = face:move(cells[STARTS[i]])
    node("slidersEnders_" .. i):place(place):dress(plate(0.044, 0.044, 0.012, 0.006):paint(ACCENT)):collide(0.002):sound("Play", "mech/tile")
    node(glyph):place(place:move(0, 0, -0.012)):dress(symbol(SIGNS[i], 0.03, 0.002):paint(ACCENT_MARK))
  end

  local mural = board { at = plan.customs.east:move(-0.085, 0.155, 0), size = { 0.086, 0.16 }, paint = PALE, rim = CLAY, depth = 0.003 }
  scenery(group { sockets(darker(PALE, 0.14)), each(TARGETS, function(target, i)
    return symbol(SIGNS[i], 0.036):move(cells[target]):move(0, 0, -0.001):paint(LAPIS)
  end) }:scale(0.75, 0.75, 1):at(mural))

  local seat = sill:move(0, 0, 0.075)
  node "insider":place(seat):dress { block(0.08, 0.036, 0.075):paint(PALE), cushion(0.08, TURQUOISE):move(0, 0.036, 0),
                                     symbol("star", 0.034):move(0, 0.18, 0.045):paint(GOLD) }
  cat("alien_6", { at = seat:move(0, 0.048, 0), coat = "grey" })
  view("chooserZoom", "camChooser", { at = plan.customs.east:move(0.008, 0.145, 0), size = { 0.31, 0.28 }, pitch = 6, area = { 0.3, 0.25, 0.06 } })
end
