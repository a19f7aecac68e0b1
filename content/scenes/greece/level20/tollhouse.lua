-- The toll house. Its door takes four goods from round the harbour, and a compass table stands on its roof.
local greece, site = require "kit.themes.greece", require "site"
local WHITE, BLUE, GOLD, NAVY = greece.WHITE, greece.BLUE, greece.GOLD, site.NAVY

local house = building { at = at(0, site.QUAY, 0.44, 180), size = { 0.3, 0.47, 0.26 } }

-- In the order of the script's items. `quarter` is the turn of a rotor that brings the item's slot to the front.
local GOODS = {
  { sign = "anchor", paint = gloss(0xF2A81E), quarter = 3, marker = "twoPlaced_", view = 8, yaw = -55, at = at(0.35, site.QUAY + 0.052, -0.27, -32) },
  { sign = "fish", paint = gloss(0x35C2D6), quarter = 1, marker = "fourPlaced_", view = 9, at = at(-0.37, site.QUAY + 0.05, -0.285, 38) },
  { sign = "star", paint = gloss(greece.PINK), quarter = 2, marker = "threePlaced_", view = 10, at = at(-0.125, site.LEDGE, -0.135, 28) },
  { sign = "vase", paint = gloss(0x5FBF5A), quarter = 0, marker = "onePlaced_", view = 12, at = at(0.215, site.QUAY + 0.052, 0.585, -160) },
}
local CODE = { 1, 4, 2, 3 }
local function goods(kind, size) return symbol(kind.sign, size):paint(kind.paint) end

for i, kind in ipairs(GOODS) do
  local medal = group { disc(0.029, 0.008, 16):paint(kind.paint), (decal(circle(0.0245), 0.0006):paint(WHITE) + goods(kind, 0.038)):move(0, 0, -0.008) }
  local found = item("pickup" .. i, "itemPath_" .. i, { at = kind.at:move(0, 0.034, 0):turn(8, 0, 0), shape = medal })
  effect("twinkle", { on = found, size = 0.06, playing = true })
  scenery(block(0.034, 0.008, 0.022):paint(DARK_WOOD):at(kind.at:move(0, 0, -0.004)))
  spot("cat" .. kind.view .. "Zoom", "camCat" .. kind.view, { at = kind.at:move(0, -0.02, 0), yaw = kind.yaw, area = { 0.125, 0.13, 0.11 } })
end
trim { crate(0.053):at(GOODS[1].at:move(0, -0.052, 0)), crate(0.053):at(GOODS[4].at:move(0, -0.052, 0)),
          greece.table(0.036):at(GOODS[2].at:move(0, -0.05, 0)) }

do
  local WIDTH, HEIGHT, STEP, SIDE = 0.21, 0.28, 0.066, 0.062
  local opening = house.south:move(0, 0.02 + HEIGHT / 2, 0)
  house:carve(hollow(rectangle(WIDTH, HEIGHT), 0.2, greece.SHADE):at(opening))
  trim { border(rectangle(WIDTH, HEIGHT), 0.014, 0.008):paint(greece.STONE):at(opening),
            greece.meander(0.27, 0.024):at(house.south:move(0, 0.345, 0)),
            greece.window(0.036, 0.045):row(2, 0.14, 0, 0):at(house.south:move(0, 0.42, 0)) }

  local face = opening:move(0, 0, 0.026)
  local well = hollow(rectangle(0.092, 4 * STEP), 0.064, RECESS)
  door("door5", { at = face, move = { 0, -HEIGHT - 0.004, 0 }, time = 2, shape = {
    box(WIDTH, HEIGHT, 0.07, 0):move(0, 0, 0.035):paint(BLUE):cut(well), border(rectangle(0.092, 4 * STEP), 0.004, 0.003):paint(GOLD) } }).unshaded = true

  -- A block with an arrow that runs round it, as seen from a little above: its front goes left and the next side
  -- comes round from the right.
  local turnSign
  do
    local R, FLAT = 0.0108, 0.5
    local band = each(arc(R, 50, -160, 12), function(point) return vec(point[1], point[2] * FLAT) end)
    local tip = vec(R * cos(200), R * FLAT * sin(200))
    turnSign = decal(rectangle(0.0068, 0.0068, 0.001)):move(0, 0.0012, 0) + painted(band, 0.0024)
      + symbol("triangle", 0.0078):turn(0, 0, 34):move(tip[1] - 0.0006, tip[2] + 0.0012, 0)
    turnSign = turnSign:scale(1.2, 1.2, 1)
  end
  for i, rotor in ipairs(nodes "itemRotos_List") do
    local row = face:move(0, (2.5 - i) * STEP, 0)
    local axle = row:move(0, 0, 0.018)
    rotor:place(axle):dress(box(SIDE, STEP - 0.004, SIDE, 0.004):paint(greece.MARBLE)):animate { turn = { 0, 360, 0 }, loop = "loop/turn" }
    for _, kind in ipairs(GOODS) do
      local slot = axle:turn(0, -90 * kind.quarter, 0):move(0, 0, -SIDE / 2)
      rotor:hold((decal(circle(0.025), 0.0006):paint(RECESS) + symbol(kind.sign, 0.034):paint(0x9A8794)):at(slot))
      touch(("place%d_%d"):format(i, kind.quarter + 1), slot, { SIDE, STEP - 0.002, 0.02 })
      node(kind.marker .. i):place(slot):dress({
        extrude(circle(0.027), 0.005):paint(kind.paint), (decal(circle(0.023), 0.0006):paint(WHITE) + goods(kind, 0.035)):move(0, 0, -0.005) })
    end
    for name, side in pairs { buttonsLeft_ = -1, buttonsRight_ = 1 } do
      button(name .. i, { at = row:move(side * 0.077, 0, 0), on = "door5", radius = 0.017, time = 0.5, sign = turnSign:scale(-side, 1, 1) })
    end
  end

  local store = opening:move(0, -HEIGHT / 2, 0.14)
  door("elevator5", { at = store:move(0, -0.18, 0), move = { 0, 0.18, 0 }, time = 2.6, sound = "mech/rise", shape = crate(0.07) })
  cat("alien_5", { at = store:move(0, -0.11, 0), coat = "ginger" })
  trim(group { barrel(0.06):move(-0.072, 0, 0.02), sack(0.055):move(0.07, 0, 0), greece.lantern(0.05):move(0.06, HEIGHT, 0) }:at(store))
  view("cat6Zoom", "camCat6", { at = opening, size = { 0.26, 0.35 }, pitch = 5, area = { 0.24, 0.3, 0.06 } })

  -- The door is painted on the temple's side as it should be.
  local mural = board { at = site.temple.east:move(0, 0.165, 0), size = { 0.115, 0.19 }, paint = BLUE, rim = greece.STONE, depth = 0.003,
                        on = trimmings() }
  local arrows = (decal(circle(0.009, 10)):paint(WHITE) + symbol("chevron", 0.011):turn(0, 0, -90):move(0, 0, -0.0008):paint(NAVY)):move(0.04, 0, 0):mirrored()
  trim(lineUp(each(CODE, function(i)
    return group { plate(0.043, 0.042, 0.002):paint(WHITE), goods(GOODS[i], 0.034):move(0, 0, -0.002), arrows }
  end), 0, 0.045):at(mural))
  view("cat11Zoom", "camCat11", { at = mural, size = { 0.17, 0.25 }, pitch = 12, yaw = 12, area = { 0.14, 0.19, 0.05 } })
end

-- The compass table: first tiles, then a rose to turn square, then two sliders that must change ends.
do
  local RISE, SIZE, RADIUS, ARM = 0.15, 0.215, 0.08, 0.05
  local roof = house.at:move(0, house.size[2], 0)
  local floor = roof:move(0, 0.002 - RISE, 0)
  door("lastBox", { at = floor, move = { 0, RISE, 0 }, time = 2.2, sound = "mech/rise", shape = {
    site.belvedere(0.18, RISE, BLUE), block(SIZE, 0.034, SIZE):move(0, RISE, 0):paint(greece.MARBLE),
    greece.meander(SIZE - 0.02, 0.018):move(0, RISE + 0.018, -SIZE / 2):radial(4) } })
  cat("alien_10", { at = floor:move(0, 0.014, -0.03), coat = "grey" })
  local top = board { at = roof:move(0, 0.036, 0):turn(90, 0, 0), size = { 0.182, 0.182 }, paint = NAVY, depth = 0.002, on = "lastBox" }

  local function rose(reach, waist, light, dark, lift)
    local half = decal({ { 0, 0 }, { waist, waist }, { 0, reach } }, lift)
    return (half:paint(light) + half:scale(-1, 1, 1):paint(dark)):rosette(4)
  end
  local compass = group {
    decal(sector(0.058, 0.068, 0, 90, 8), 0.001):rosette(4):paint(greece.AZURE), rose(0.05, 0.009, greece.AZURE, BLUE, 0.0015):turn(0, 0, 45),
    rose(0.079, 0.016, 0xF2B233, NAVY, 0.002), decal(circle(0.008), 0.0026):paint(WHITE) }
  tiles("xSwappers_List", { at = top, columns = 3, rows = 3, spacing = 0.058, picture = compass })

  node "rotateHide":place(top):dress(symbol("triangle", 0.016, 0.014):turn(0, 0, 180):move(0, RADIUS + 0.009, 0):rosette(4):paint(0xF2B233))
  node "rotatorMid":place(top):dress { disc(RADIUS + 0.002, 0.008, 32):paint(ACCENT), decal(circle(0.072, 32), 0.0085):paint(ACCENT_MARK), compass:move(0, 0, -0.008) }
    :collide():animate { turn = { 0, 0, -360 }, time = 4, loop = "loop/turn" }:sound("Hotspot", "mech/detent")

  local points = { vec(-ARM, 0), vec(0, ARM), vec(), vec(0, -ARM), vec(ARM, 0) }
  node "endShow":place(top):dress { decal(rectangle(0.18, 0.18), 0.0004):paint(BLUE), grooves { { points[1], points[5] }, { points[2], points[4] } } }
    :sound("Visible", "mech/chime")
  local rail = top:move(0, 0, -0.002)
  markers("empEndPath_List", rail, points)
  for i, part in ipairs { { "snakeSlider", "sun", 1, 5 }, { "snakeSlider2", "moon", 5, 1 } } do
    local name, sign, start, goal = table.unpack(part)
    local sunk = rail:move(points[start]):move(0, 0, 0.018)
    door("endRot" .. i, { at = sunk, shape = {}, move = { 0, 0, -0.018 }, turn = { 0, 0, 360 }, time = 0.9, sound = "mech/latch" })
    runner(name, { at = sunk, radius = 0.014, sign = symbol(sign, 0.019) })
    touch("snake" .. i .. "click", sunk:move(0, 0, -0.004), { 0.042, 0.042, 0.018 })
    node "endShow":dress(symbol(sign, 0.021):move(points[goal] * 1.57):paint(0xFFD24A) + decal(circle(0.017), 0.0008):move(points[goal]):paint(GOLD))
  end
  view("cat26Zoom", "camCat26", { at = roof:move(0, 0.036, 0), size = { 0.235, 0.24 }, pitch = 64, areaAt = roof:move(0, 0.05, 0), area = { 0.24, 0.1, 0.24 } })
  view("cat27Zoom", "camCat27", { at = roof:move(0, 0.085, -0.03), size = { 0.25, 0.26 }, pitch = 9, areaAt = roof:move(0, 0.1, 0), area = { 0.24, 0.2, 0.24 } })
end

scenery(greece.house(house))
