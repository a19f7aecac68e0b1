-- The church: the mosaic on its door, and its great dome, whose code lifts the marble cat off the real one.
local greece, town = require "kit.themes.greece", require "town"
local WHITE, BLUE, AZURE, MARBLE, GOLD = greece.WHITE, greece.BLUE, greece.AZURE, greece.MARBLE, greece.GOLD
local church = town.church

do
  local width, height = 0.148, 0.204
  local foot = church.south:move(0, 0.012, 0)
  town.room(church, foot, width, height, 0.125)
  local face = foot:move(0, height / 2, 0.016)
  door("churchMover", { at = face, shape = box(width, height, 0.006, 0):move(0, 0, 0.003):paint(RECESS), move = { 0, -height - 0.002, 0 }, time = 1.4 })

  -- A cat under the sun by the sea. No two tiles of it are alike, and it runs across every joint.
  local function layer(shape, paint, n) return shape:move(0, 0, -0.0004 * n):paint(paint) end
  local GINGER, INK = 0xF09A38, 0x33303F
  local picture = group {
    layer(decal(rectangle(0.16, 0.05)):move(0, -0.08, 0), BLUE, 0),
    layer(symbol("wave", 0.024):move(-0.054, -0.082, 0), WHITE, 1), layer(symbol("sun", 0.036):move(-0.046, 0.078, 0), 0xFFD84A, 1),
    layer(painted(smoothed { { 0.02, -0.07 }, { 0.052, -0.05 }, { 0.05, -0.015 }, { 0.058, 0.012 } }, 0.011), GINGER, 1),
    layer(decal(ellipse(0.078, 0.104)):move(0, -0.034, 0), GINGER, 2), layer(decal(ellipse(0.04, 0.062)):move(0, -0.046, 0), WHITE, 3),
    layer(symbol("cat", 0.092):move(0, 0.036, 0), GINGER, 4),
    layer(decal(ellipse(0.01, 0.015, 10)):move(0.018, 0.04, 0):mirrored(), INK, 5),
    layer(decal { { -0.007, 0.025 }, { 0.007, 0.025 }, { 0, 0.017 } }, greece.PINK, 5),
    layer((painted({ { 0.018, 0.02 }, { 0.052, 0.024 } }, 0.002) + painted({ { 0.018, 0.015 }, { 0.048, 0.008 } }, 0.002)):mirrored(), INK, 5) }
  tiles("puzzleSwapi_List", { at = face, columns = 2, rows = 3, spacing = 0.073, spacingY = 0.067, picture = picture, paint = 0xBFE6FA })

  town.catLift("cat6Riser", "alien_6", { top = foot:move(0, 0.05, 0.075), rise = 0.04, coat = "ginger" })
  scenery { symbol("sun", 0.05):paint(GOLD):at(foot:move(0, 0.17, 0.125)), town.sill(0.2, 0.04):at(foot),
            greece.column(0.235, 0.012):row(2, 0.214, 0, 0):at(church.south:move(0, 0, -0.018)),
            box(0.26, 0.012, 0.046):paint(MARBLE):at(church.south:move(0, 0.241, -0.018)) }
  view("cat14Zoom", "camCat14", { at = foot:move(0, 0.155, 0), size = { 0.24, 0.33 }, pitch = 8, areaAt = face, area = { 0.19, 0.21, 0.1 } })

  -- Over the door the mosaic is whole, small, in the tiles' own cuts, between arrows that trade places.
  local ledge = church.south:move(0, 0.247, 0)
  local small, tile = 0.36, { 0.073, 0.067 }
  local whole = { 2 * tile[1], 3 * tile[2] }
  local cuts = group { decal(rectangle(0.0015, whole[2])), decal(rectangle(whole[1], 0.0015)):row(2, 0, tile[2], 0) }
  local function trade(size) return symbol("arrow", size):turn(0, 0, -90):move(0, size * 0.32, 0) + symbol("arrow", size):turn(0, 0, 90):move(0, -size * 0.32, 0) end
  scenery((group {
    decal(archway(0.148, 0.099)):paint(BLUE), decal(archway(0.13, 0.09), 0.002):paint(AZURE),
    (group {
      decal(rectangle(whole[1] + 0.014, whole[2] + 0.014), 0.0022):paint(GOLD), decal(rectangle(whole[1], whole[2]), 0.0026):paint(0xBFE6FA),
      picture:clip(box(whole[1], whole[2], 0.1, 0)):move(0, 0, -0.003), cuts:move(0, 0, -0.0052):paint(0x8FB8D0),
    }):scale(small, small, 1):move(0, 0.045, 0),
    trade(0.02):move(-0.049, 0.034, -0.003):paint(GOLD):mirrored() }):at(ledge))
  local beside = ledge:move(0.098, 0, 0)
  postcard("post_greece7", { at = beside:move(0, 0, -0.03):turn(16, 0, 0), size = 0.6 })
  -- Its area also covers the arch, or it would be too small a mark to tap from afar.
  view("cat30Zoom", "camCat30", { at = beside:move(0, 0.045, -0.02), size = { 0.17, 0.18 }, pitch = 14,
                                  areaAt = ledge:move(0.06, 0.065, -0.011), area = { 0.26, 0.15, 0.022 } })
end

local top = church.at:move(0, church.size[2], 0)
local COLLAR, RISE = 0.06, 0.125

-- The handle pulls a rope that runs up to the dome.
do
  local wall = church.west
  local face = board { at = wall:move(0, 0.16, 0), size = { 0.07, 0.19 }, paint = BLUE, depth = 0.004 }
  slider("kupolaOpener", { at = face:move(0, 0.066, 0), travel = { 0, -0.132 }, radius = 0.022, loop = "loop/gears",
                           shape = knob(0.022, symbol("arrow", 0.026):turn(0, 0, 180)) })
  scenery(group {
    rod({ 0, 0.25, -0.008 }, { 0, 0.385, -0.019 }, 0.0035):paint(ROPE),
    extrude(gearOutline(0.034, 10), 0.01, 0.002):move(-0.03, 0.315, 0):paint(GOLD), extrude(gearOutline(0.022, 7), 0.01, 0.002):move(0.024, 0.3, 0):paint(GOLD),
    cylinder(0.018, 0.05, 10):move(0, -0.025, 0):turn(0, 0, 90):move(0, 0.385, 0):paint(GOLD) }:at(wall))
  view("cat3Zoom", "camCat3", { at = wall:move(0, 0.26, 0), size = { 0.28, 0.46 }, areaAt = wall:move(0, 0.19, 0), area = { 0.17, 0.3, 0.08 } })
end

-- The dome rises on a drum with a slider on each side. The plaque on the dome pairs each side's emblem with a sign.
do
  local CODE = { 3, 1, 2, 0 }
  local EMBLEMS, SIGNS = { "fish", "anchor", "bird", "boat" }, { "star", "moon", "bolt", "diamond" }
  local radius, travel = 0.155, 0.075
  scenery((cylinder(0.186, COLLAR, 8):paint(WHITE) + cylinder(0.188, 0.014, 8, 0):move(0, 0.03, 0):paint(AZURE)):at(top))

  local seat = top:move(0, COLLAR, 0)
  door("riserKupola", { at = seat, move = { 0, RISE, 0 }, time = 2.4, sound = "mech/rise", shape = {
    greece.dome(0.168, 0.085), cylinder(radius, RISE + 0.004, 8, 0):move(0, -RISE - 0.002, 0):paint(greece.OCHRE) } })
  for i, handle in ipairs(nodes "eyraSliders_List") do
    local side = seat:turn(0, 90 * (i - 1), 0):move(0, -RISE / 2, -radius * cos(22.5))
    local face = board { at = side, size = { 0.104, 0.1 }, paint = BLUE, depth = 0.003, corner = 0.006, on = "riserKupola" }
    slider(handle, { at = face:move(-travel / 2, -0.033, 0), travel = { travel, 0 }, stops = 4, radius = 0.0125, on = "riserKupola" })
    fix((symbol(EMBLEMS[i], 0.036):move(0, 0.028, 0):paint(WHITE) + lineUp(symbols(SIGNS, 0.019, 0xFFD84A), travel / 3):move(0, -0.006, 0)):at(face), "riserKupola")
    view(("cat%dZoom"):format(i + 3), "camCat" .. i + 3, { at = side:move(0, RISE, 0), size = { 0.18, 0.18 }, pitch = 8, area = { 0.13, 0.125, 0.06 } })
  end

  local plaque = seat:turn(0, -135, 0):move(0, 0.004, -0.19)
  node "eyraHint":place(plaque):dress {
    extrude(archway(0.108, 0.176), 0.1, 0.003):move(0, 0, 0.1):paint(WHITE), decal(archway(0.092, 0.16)):move(0, 0.008, 0):paint(BLUE),
    symbol("cat", 0.026):move(0, 0.148, -0.001):paint(MARBLE),
    each(CODE, function(detent, i)
      return group { symbol(EMBLEMS[i], 0.026):move(-0.026, 0, 0):paint(WHITE), symbol("chevron", 0.011):turn(0, 0, -90):move(0.002, 0, 0):paint(AZURE),
                     symbol(SIGNS[detent + 1], 0.023):move(0.027, 0, 0):paint(0xFFD84A) }:move(0, 0.146 - 0.03 * i, -0.001)
    end) }
  view("cat8Zoom", "camCat8", { at = plaque:move(0, 0.088 + RISE / 2, 0), size = { 0.2, 0.33 }, pitch = 4, area = { 0.13, 0.31, 0.03 } })
end

do
  local roof = town.rook.at:move(0, town.rook.size[2] + 0.03, 0)
  local lift = 0.125
  scenery((cylinder(0.072, 0.03, 16):move(0, -0.03, 0):paint(BLUE) + cushion(0.078, greece.PINK)):at(roof))
  cat("alien_2", { at = roof:move(0, 0.012, 0), coat = "brown" })

  local body = lathe({ { 0.066, 0 }, { 0.07, 0.03 }, { 0.062, 0.08 }, { 0.044, 0.125 }, { 0.02, 0.14 } }, 16, { crease = 70 })
  local ear = cone(0.021, 0.042, 5):turn(0, 0, -18):move(0.028, 0.192, 0)
  local marble = group {
    body, sphere(0.054, 14):scale(1.08, 0.9, 0.95):move(0, 0.165, -0.004), ear:mirrored(),
    tube({ { 0.02, 0.1, -0.044 }, { 0.02, 0.012, -0.066 } }, 0.013):mirrored(), sphere(0.017, 8):move(0.02, 0.014, -0.07):mirrored(),
    tube(smoothed({ { 0.03, 0.012, 0.06 }, { 0.078, 0.02, 0.03 }, { 0.086, 0.07, 0.02 }, { 0.074, 0.11, 0.02 } }, 3), 0.011) }
  local features = group {
    tube(arc(0.01, 200, 340, 4), 0.0025, 4):move(0.022, 0.176, -0.051):mirrored():paint(0x24406E),
    cone(0.011, 0.026, 4):turn(0, 0, -18):move(0.03, 0.2, -0.009):mirrored():paint(greece.ROSE),
    sphere(0.006, 6):move(0, 0.158, -0.055):paint(greece.PINK),
    torus(0.043, 0.006, 16):move(0, 0.124, 0):paint(BLUE), sphere(0.01, 8):move(0, 0.113, -0.052):paint(GOLD),
    each({ 62, 180, 298 }, function(yaw) return cylinder(0.005, lift, 8, 0):at(around(0.058, yaw, -lift)):paint(GOLD) end) }
  door("catStatueOpener", { at = roof, shape = marble:paint(gloss(0xF3E3C2)) + features, move = { 0, lift, 0 }, time = 2.6, sound = "mech/rise" })
  view("cat2Zoom", "camCat2", { at = roof:move(0, 0.14, 0), size = { 0.22, 0.38 }, pitch = 12, area = { 0.2, 0.3, 0.22 } })
end
