-- The top of the lighthouse. Four rows of lamps lift the lantern on a hidden storey, which has a cat in a niche
-- at the back and, in front, another behind the doors with the coupled sliders.
local greece, site = require "kit.themes.greece", require "site"
local WHITE, BLUE, GOLD, NAVY, LAMP = greece.WHITE, greece.BLUE, greece.GOLD, site.NAVY, site.LAMP
local axis, GALLERY = site.axis, site.GALLERY

do
  local CODE, SIGNS = { 5, 4, 5, 2 }, { "bird", "wave", "boat", "bolt" }
  -- Dark while its lamp is out; the notice paints its lit ones in the lamps' colour.
  local function socket(radius, lit)
    return decal(circle(radius * 1.25, 12), 0.0006):paint(GOLD) + decal(circle(radius, 12)):paint(lit and LAMP or 0x141C38)
  end

  for i, sign in ipairs(SIGNS) do
    local wall = axis(1.075, 90 * (i - 1)):move(0, 0, -0.163)
    scenery(box(0.15, 0.13, 0.04):move(0, 0, 0.02):paint(WHITE):at(wall))
    local face = board { at = wall, size = { 0.126, 0.102 }, paint = NAVY, depth = 0.004, on = trimmings() }
    for j, lamp in ipairs(nodes("instate" .. i .. "_List")) do
      local place = face:move((j - 3) * 0.0235, 0.029, 0)
      trim(socket(0.0085):at(place))
      lamp:place(place:move(0, 0, 0.006)):dress(decal(circle(0.0088, 12), 0.002):paint(LAMP)):animate { move = { 0, 0, -0.006 } }
    end
    button("buttonsTopers_" .. i, { at = face:move(0, -0.018, 0), on = trimmings(), radius = 0.021, sign = symbol(sign, 0.026) })
    view("cat" .. 15 + i .. "Zoom", "camCat" .. 15 + i, { at = face, size = { 0.19, 0.2 }, pitch = 4, area = { 0.15, 0.14, 0.06 } })
  end

  local notice = board { at = site.works.west:move(0, 0.17, 0), size = { 0.17, 0.135 }, paint = NAVY, depth = 0.004, on = trimmings() }
  for i, lit in ipairs(CODE) do
    local row = notice:move(0, (2.5 - i) * 0.031, 0)
    trim { symbol(SIGNS[i], 0.025):paint(WHITE):at(row:move(-0.062, 0, 0)), times(5, function(j)
      return socket(0.008, j <= lit):at(row:move(j * 0.0235 - 0.052, 0, 0))
    end) }
  end
  view("cat14Zoom", "camCat14", { at = notice, size = { 0.21, 0.2 }, yaw = -8, pitch = 12, area = { 0.19, 0.15, 0.05 } })
end

scenery(group {
  lathe({ { 0.15, -0.055 }, { 0.165, -0.03 }, { 0.195, -0.012 }, { 0.195, 0.004 } }, 24):paint(greece.MARBLE),
  cylinder(0.2, 0.011, 24, 0):move(0, -0.01, 0):paint(BLUE) }:at(axis(GALLERY)))

local RISE, WIDTH = 0.235, 0.205
local storey = building { at = axis(GALLERY - RISE + 0.004), size = { WIDTH, RISE, WIDTH } }
local lift = node "riserMain":place(storey.at):animate { move = { 0, RISE, 0 }, time = 3, ease = ease.smooth, sound = "mech/rise" }

do
  local sill = storey.north:move(0, 0.03, 0)
  storey:carve(hollow(archway(0.11, 0.15), 0.08, greece.SHADE):at(sill))
  lift:hold((greece.portal(0.11, 0.15, BLUE) + cushion(0.07, greece.OCHRE):move(0, 0, 0.04)):at(sill))
  cat("alien_7", { at = sill:move(0, 0.012, 0.038), coat = "black" })
  view("cat20Zoom", "camCat20", { at = sill:move(0, RISE + 0.07, 0), size = { 0.22, 0.24 }, pitch = 6, area = { 0.18, 0.2, 0.08 } })
end

do
  local SIZE, CELL = 0.172, 0.04
  -- Column and row of each point.
  local POINTS = { { 0, 3 }, { 0, 2 }, { 0, 1 }, { 0, 0 }, { 1, 3 }, { 1, 2 }, { 1, 1 },
                   { 3, 3 }, { 2, 1.5 }, { 2, 1 }, { 2, 0 }, { 3, 2 }, { 2, 2 }, { 3, 0 } }
  local GROOVES = { { 4, 1, 8, 12, 13, 10, 11 }, { 4, 14, 12 }, { 2, 6 }, { 5, 7 }, { 3, 10 } }
  local points = each(POINTS, function(point) return vec(point[1] - 1.5, 1.5 - point[2]) * CELL end)

  local opening = storey.south:move(0, 0.118, 0)
  storey:carve(hollow(rectangle(SIZE - 0.02, SIZE - 0.02), 0.105, greece.SHADE):at(opening))
  local face = opening:move(0, 0, -0.008)
  local maze = grooves(each(GROOVES, function(way) return each(way, function(n) return points[n] end) end), 0.01)
  for i, side in ipairs { -1, 1 } do
    local half = box(SIZE / 2 - 0.0008, SIZE, 0.1, 0):move(side * SIZE / 4, 0, 0)
    local leaf = box(SIZE / 2 - 0.0008, SIZE, 0.007, 0.001):move(side * SIZE / 4, 0, 0.0035):paint(BLUE)
    door("dooors_" .. i, { at = face:move(side * SIZE / 2, 0, 0.004), turn = { 0, -side * 112, 0 }, time = 1.5, shape = {},
                           sound = i == 1 and "mech/doorWood" or nil })
      :hold(group { leaf, maze:clip(half), goalMark(0.0135):move(points[6 + i]) }:at(face))
  end
  local rail = face:move(0, 0, -0.002)
  markers("empDouble_List", rail, points)
  -- The script drags a slider on the plane across its x axis.
  for i, start in ipairs { 1, 14 } do
    runner("snaker" .. i, { at = rail:move(points[start]):turn(0, 90, 0), shape = knob(0.014, symbol("paw", 0.016)):turn(0, -90, 0),
                            loop = "loop/slideMetal" }):collide()
  end

  -- Above the doors, the two paws are joined, and each makes the move that the other makes.
  local paw, moved = symbol("paw", 0.016):paint(WHITE), symbol("paw", 0.016):paint(greece.AZURE)
  local stride = group { paw:move(-0.021, 0, 0), symbol("arrow", 0.013):turn(0, 0, -90):move(0.001, 0, 0):paint(GOLD), moved:move(0.022, 0, 0) }
  local link = painted({ { -0.064, -0.006 }, { -0.064, -0.013 }, { 0.022, -0.013 }, { 0.022, -0.006 } }, 0.002):paint(GOLD)
  lift:hold(group { decal(rectangle(0.15, 0.03, 0.006), 0.0004):paint(NAVY), stride:move(-0.043, 0.003, -0.0006), stride:move(0.043, 0.003, -0.0006),
                    link:move(0, 0.001, -0.0006) }:at(opening:move(0, SIZE / 2 + 0.0162, 0)))

  local floor = opening:move(0, 0.01 - SIZE / 2, 0.055)
  lift:hold { cushion(0.08, greece.PINK):at(floor), symbol("sun", 0.05):paint(GOLD):at(floor:move(0.04, 0.115, 0.05)) }
  cat("alien_8", { at = floor:move(0, 0.012, 0), coat = "white" })
  view("cat21Zoom", "camCat21", { at = face:move(0, RISE, 0), size = { 0.23, 0.24 }, pitch = 4, area = { 0.2, 0.2, 0.08 } })
end

local top = storey.at:move(0, RISE, 0)
lift:hold {
  greece.house(merged(storey, { roof = "none", skirting = false })),
  greece.window(0.04, 0.075):at(storey.west:move(0, 0.125, 0)), greece.window(0.04, 0.075):at(storey.east:move(0, 0.125, 0)),
  group {
    cylinder(0.155, 0.014, 24):paint(WHITE),
    (torus(0.145, 0.004, 16, 3):move(0, 0.055, 0) + cylinder(0.003, 0.042, 4, 0):at(around(0.145, 11.25, 0.013)):radial(16)):paint(BLUE),
    cylinder(0.092, 0.05, 16):paint(BLUE),
    cylinder(0.006, 0.1, 4, 0):at(around(0.08, 22.5, 0.05)):radial(8):paint(WHITE),
    lathe({ { 0.02, 0.05 }, { 0.05, 0.075 }, { 0.056, 0.1 }, { 0.05, 0.125 }, { 0.02, 0.15 } }, 12):paint(unlit(0xFFEFA6)),
    greece.dome(0.096, 0.012):move(0, 0.148, 0),
  }:at(top),
}

local HAZE = material { name = "beam", unlit = true, blending = "additive" }
local ray = lathe({ { 0.03, 0.05 }, { 0.05, 0.25 }, { 0.09, 0.62 } }, 10):paint(finish(function(p)
  return mix(0x9A7C38, 0, (p.y / 0.62) ^ 0.6)
end, HAZE))
local beams = lift:child("Lamp"):place(top:move(0, 0.1, 0)):spin({ 0, 360, 0 }, 14):child("Beam Geometry"):dress(ray:turn(0, 0, 90):mirrored())
beams.unshaded = true
effect("twinkle", { on = lift, at = top:move(0, 0.1, 0), size = 0.16, playing = true })
