-- The back of the inn: the kitchen's chimney with its four rollers, the box of three sliders, the cellar with its
-- pump, and the beer garden with its nesting box and a postcard on the table.
local germany, tavern = require "kit.themes.germany", require "tavern"
local OAK, STONE, IRON = germany.OAK, germany.STONE, germany.IRON
local inn = tavern.inn

-- The chimney. The rollers must show the signs of the inn's sign in order; the panel that holds them then rises.
do
  local foot = inn.north:move(-0.12, 0, 0)
  local width, depth, height = 0.26, 0.1, 1.06
  local niche = box(0.2, 0.115, 0.16, 0):move(0, 0.5875, -depth + 0.06):paint(germany.SHADE)
  local stack = tiers({ { 0, width + 0.02, depth * 2 + 0.02 }, { 0.2, width, depth * 2 }, { 0.76, width, depth * 2 }, { 0.82, width * 0.7, depth * 1.4 },
                        { height, width * 0.7, depth * 1.4 } }):paint(function(p) return mix(darker(STONE, 0.15), lighter(STONE, 0.05), p.y / height) end)
  scenery(group { stack:cut(niche), block(width * 0.7 + 0.02, 0.02, depth * 1.4 + 0.02, 0.003):move(0, height, 0):paint(darker(STONE, 0.2)),
                  masonry(width, 0.44, 12, STONE):move(0, 0.27, -depth - 0.001), box(0.2, 0.004, 0.06, 0):move(0, 0.532, -depth + 0.03):paint(OAK) }:at(foot))
  effect("smoke", { at = foot:move(0, height + 0.02, 0), size = 0.12, playing = true })

  local panel = foot:move(0, 0.53, -depth - 0.002)
  local riser = door("windowRiser", { at = panel, move = { 0, 0.125, 0 }, time = 1.4, sound = "mech/rise",
                                      shape = block(0.215, 0.118, 0.012, 0.003):move(0, 0, -0.006):paint(lighter(STONE, 0.1)) })
  local faces = symbols(tavern.DRUM_SIGNS, 0.02, ACCENT_MARK)
  for i, roller in ipairs(nodes "numbers_List") do
    local x = (i - 2.5) * 0.05
    drum(roller, { at = panel:move(x, 0.05, -0.036), radius = 0.022, height = 0.034, speed = 2, faces = faces })
    fix(symbol("triangle", 0.011):turn(0, 0, 180):paint(BRASS):at(panel:move(x, 0.1, -0.0125)), "windowRiser")
  end
  fix(group { box(0.2, 0.008, 0.05, 0):move(0, 0.026, -0.03), box(0.2, 0.008, 0.05, 0):move(0, 0.074, -0.03) }:paint(OAK):at(panel), "windowRiser")
  cat("alien_7", { at = foot:move(0, 0.535, -depth + 0.055):turn(0, 0, 0), coat = "black" })
  view("chimneyZoom", "camChimney", { at = panel:move(0, 0.06, -0.03), size = { 0.24, 0.2 }, pitch = 8, area = { 0.24, 0.18, 0.1 } })
end

-- The box of three sliders hangs as a cupboard door on the wall. Its bottom row shows which sign goes where.
do
  local foot = inn.north:move(0.14, 0.19, 0)
  local width, height = 0.14, 0.18
  germany.niche(inn, foot, width - 0.01, height - 0.01, 0.09, true)
  node "colorsBorder":place(foot)
  door("colorsHolder", { at = foot:move(-width / 2, height / 2, -0.004), turn = { 0, 105, 0 }, sound = "mech/doorWood" })
  local face = board { at = foot:move(0, height / 2, -0.004), size = { width - 0.012, height - 0.012 }, paint = germany.SHUTTER, rim = OAK, on = "colorsHolder" }
  local cells = grid(3, 4, 0.036)
  local SIGNS = { "moon", "sun", "star" }
  local GOALS = { [10] = 3, [11] = 1, [12] = 2 }
  fix(group(each(cells, function(cell, i)
    local well = decal(rectangle(0.031, 0.031, 0.004), 0.0006):paint(darker(germany.SHUTTER, 0.3))
    if GOALS[i] then well = well + symbol(SIGNS[GOALS[i]], 0.02):move(0, 0, -0.0012):paint(BRASS) end
    return well:move(cell)
  end)):at(face), "colorsHolder")
  markers("empColorSlider_List", face:move(0, 0, -0.004), cells)
  for i, slider in ipairs(nodes "numbersSlider_List") do
    runner(slider, { at = face:move(cells[i]):move(0, 0, -0.004), radius = 0.0145, sign = symbol(SIGNS[i], 0.019) }):collide(0.003)
      :sound("Play", "mech/slide")
  end
  cat("alien_10", { at = foot:move(0, 0.006, 0.045), coat = "white" })
  -- The view takes in the cellar window below, and any cat that is free in it.
  view("colorsZoom", "camColors", { at = foot:move(0, 0.01, 0), size = { 0.17, 0.36 }, pitch = 6, area = { 0.16, 0.2, 0.02 }, areaAt = foot:move(0, height / 2, -0.035) })
end

-- The cellar window: pump the handle up, again and again, and the two doors behind it open.
do
  local foot = inn.north:move(0.14, 0.015, 0)
  local width, height, depth = 0.2, 0.15, 0.17
  inn:carve(hollow(rectangle(width, height), depth, germany.SHADE):at(foot:move(0, height / 2, 0)))
  scenery(germany.stoneArch(width, height):at(foot:move(0, 0, -0.002)))
  local body = foot:move(-0.06, 0, 0.05)
  scenery(group {
    block(0.036, 0.03, 0.036, 0.003), cylinder(0.012, 0.05, 8):move(0, 0.03, 0),
    rod({ 0, 0.066, 0 }, { 0, 0.058, -0.03 }, 0.0045, 6), cylinder(0.016, 0.006, 8, 0):move(0, 0.078, 0),
  }:paint(IRON):at(body))
  node "pump":place(body:move(0, 0.09, 0)):dress {
    rod({ 0, -0.06, 0 }, { 0, 0, 0 }, 0.003, 6):paint(metal(0xD9D4CC)), box(0.05, 0.011, 0.011, 0.003):paint(ACCENT),
    sphere(0.008, 8):row(2, 0.05, 0, 0):paint(ACCENT),
  }:collide(0.006):animate { move = { 0, 0.05, 0 }, time = 0.5, loop = "loop/slideMetal" }
  -- On the wall beside it, the handle's way: up and down.
  local way = foot:move(-0.011, 0.068, 0.168)
  scenery(group { painted({ { 0, 0.008 }, { 0, 0.062 } }, 0.004), symbol("triangle", 0.014):move(0, 0.066, 0),
                  symbol("triangle", 0.014):turn(0, 0, 180):move(0, 0.004, 0) }:paint(BRASS):at(way))
  for i, side in ipairs { 1, -1 } do
    local leaf = shutterLeaf(0.05, 0.122, lighter(OAK, 0.12)):scale(side, 1, 1)
    local name = i == 1 and "doorPumper" or "doorPumper2"
    door(name, { at = foot:move(0.05 - side * 0.05, 0.004, 0.09), shape = leaf, turn = { 0, side * 110, 0 }, time = 1,
                 sound = i == 1 and "tavern/pump" or "mech/doorWood" })
  end
  cat("alien_8", { at = foot:move(0.05, 0.003, 0.13), coat = "cream" })
  -- The area covers the pump's side, so that the board's view above can reach the cat.
  view("basementZoom", "camBasement", { at = foot:move(0, 0.08, 0), size = { 0.22, 0.17 }, pitch = -2, area = { 0.14, 0.15, 0.04 },
                                        areaAt = foot:move(-0.04, 0.08, 0) })
end

-- The beer garden: a beech with a nesting box, whose door a tap opens, and a table.
do
  local tree = at(0.56, 0, 0.4, 234)
  scenery(germany.beech(0.52):at(tree))
  local nest = tree:move(0, 0.15, -0.076)
  scenery(group { block(0.1, 0.095, 0.05, 0.003):move(0, -0.047, 0.025):paint(lighter(OAK, 0.2)):cut(box(0.08, 0.07, 0.05, 0):move(0, 0, 0.015):paint(germany.SHADE)),
                  germany.roof(0.12, 0.04, 0.065):move(0, 0.048, 0.025) }:at(nest))
  postcard("post_germany2", { at = nest:move(0, -0.03, 0.02), size = 0.85, view = { "cat1Zoom", "camCat1", at = nest:move(0, -0.06, 0), pitch = -4 } })
  door("doorSecret", { at = nest:move(-0.04, 0, -0.002), turn = { 0, 120, 0 }, time = 0.8, sound = "mech/doorWood",
                       shape = shutterLeaf(0.08, 0.072, ACCENT):move(0, -0.036, 0) + sphere(0.006, 8):move(0.068, 0, -0.007):paint(BRASS) })
    :collide(0.004)

  local garden = at(0.36, 0, 0.55, 160)
  scenery(group { block(0.16, 0.006, 0.08, 0.002):move(0, 0.07, 0), block(0.008, 0.07, 0.06, 0):row(2, 0.12, 0, 0),
                  block(0.16, 0.005, 0.03, 0.001):move(0, 0.042, 0):row(2, 0, 0, 0.12), block(0.006, 0.042, 0.024, 0):row(2, 0.12, 0, 0):row(2, 0, 0, 0.12) }
    :paint(lighter(OAK, 0.15)):at(garden))
end

-- The box of eight blocks on the wing: the two with signs must reach the corners that show them.
do
  local foot = tavern.wing.north:move(0.02, 0.185, 0)
  local side = 0.16
  germany.niche(tavern.wing, foot, side - 0.03, side - 0.03, 0.09, true)
  node "catInterior":place(foot:move(0, 0.006, 0.05)):dress(cushion(0.08, 0x8E5A8E))
  door("slidersHolder", { at = foot:move(-side / 2, side / 2, -0.004), turn = { 0, 105, 0 }, sound = "mech/doorWood" })
  local face = board { at = foot:move(0, side / 2, -0.004), size = { side - 0.012, side - 0.012 }, paint = germany.SHUTTER, rim = OAK, on = "slidersHolder" }
  local cells = grid(3, 3, 0.036)
  local SIGNS = { [4] = "heart", [5] = "drop" }
  local GOALS = { [9] = "heart", [1] = "drop" }
  fix(group(each(cells, function(cell, i)
    local well = decal(rectangle(0.031, 0.031, 0.004), 0.0006):paint(darker(germany.SHUTTER, 0.3))
    if GOALS[i] then well = well + symbol(GOALS[i], 0.02):move(0, 0, -0.0012):paint(BRASS) end
    return well:move(cell)
  end)):at(face), "slidersHolder")
  -- A block may cover its goal, so each corner's sign is painted on the frame beside it too.
  fix(group { symbol("drop", 0.016):move(-0.064, 0.064, 0), symbol("heart", 0.016):move(0.064, -0.064, 0),
              symbol("triangle", 0.008):turn(0, 0, 135):move(-0.054, 0.054, 0), symbol("triangle", 0.008):turn(0, 0, -45):move(0.054, -0.054, 0) }
        :paint(BRASS):at(face:move(0, 0, -0.0035)), "slidersHolder")
  markers("empObjectsSliders_List", face:move(0, 0, -0.004), cells)
  for i, slider in ipairs(nodes "objectrsSliders_List") do
    local shape = plate(0.031, 0.031, 0.009, 0.004):paint(ACCENT)
    if SIGNS[i] then shape = shape + symbol(SIGNS[i], 0.02):move(0, 0, -0.0092):paint(ACCENT_MARK) end
    node(slider):place(face:move(cells[i]):move(0, 0, -0.004)):dress(shape):collide(0.002):sound("Play", "mech/slide")
  end
  cat("alien_6", { at = foot:move(0, 0.012, 0.045), coat = "grey" })
  -- A postcard stands on a shelf above, in the same view.
  local shelf = foot:move(0, side + 0.045, -0.016)
  scenery(group { box(0.1, 0.006, 0.032, 0.002):move(0, -0.003, 0), box(0.006, 0.02, 0.02, 0):move(0, -0.016, 0.006):row(2, 0.07, 0, 0) }
    :paint(lighter(OAK, 0.1)):at(shelf))
  postcard("post_germany1", { at = shelf:move(0, 0, 0.008):turn(8, 0, 0), view = { "cat2Zoom", "camCat2", at = shelf:move(0, -0.02, 0), pitch = 8,
                                                                                     area = { 0.18, 0.15, 0.02 }, areaAt = shelf:move(0, 0.04, 0.015) } })
  view("objectsZoom", "camObjects", { at = foot:move(0, side / 2 + 0.05, 0), size = { 0.16, 0.29 }, pitch = 6, area = { 0.15, 0.15, 0.02 }, areaAt = foot:move(0, side / 2, -0.035) })
end
