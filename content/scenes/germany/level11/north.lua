-- The north wall: the carriage door of three small sliders, and above it the window of two rotators.
local plan = require "plan"
local house, OAK, PLASTER = plan.house, plan.OAK, plan.PLASTER

-- Screen right on this wall is the world's -x, which is the frame's own x.
local DOOR = house.north:move(0.05, 0.17, 0)
local face = DOOR:move(0, 0, -0.016)
-- The small sliders run in front of the carriage, and their stops lie where they stand.
local rail = face:move(0, 0, -0.008)
local STOPS = { { -0.15, 0 }, { -0.05, 0.05 }, { 0.05, -0.05 }, { 0.15, 0.05 }, { 0.15, 0 } }
local CARRIAGE = { { -0.1, 0 }, { -0.05, 0 }, { 0, 0 } }
local TRAVEL = 0.1
local SIGNS = { "disc", "square", "triangle" }

do
  -- The door slides to the viewer's right on a rail, and the cat waits in a niche behind it.
  local width, height = 0.4, 0.26
  local paths = { { vec(-0.15, 0), vec(0.15, 0) }, { vec(-0.05, 0.05), vec(-0.05, 0) }, { vec(0.05, -0.05), vec(0.05, 0) },
                  { vec(0.15, 0.05), vec(0.15, 0) } }
  -- Each goal shows the sign of the slider that belongs there.
  local function goal(stop, sign)
    local p = vec(STOPS[stop])
    return group { decal(circle(0.02, 16), 0.0012):paint(RECESS), ring(0.02, 0.025, 0.002, 16):paint(BRASS),
                   symbol(sign, 0.022):move(0, 0, -0.0026):paint(0xFFF3D6) }:move(p)
  end
  local goals = group { goal(1, SIGNS[1]), goal(4, SIGNS[2]), goal(5, SIGNS[3]) }
  -- A small plan of the door on its top rail shows the goals too, since a slider may stand on one.
  local function small(p) return vec(p[1] * 0.4, p[2] * 0.42) end
  local legend = group {
    plate(0.15, 0.054, 0.003, 0.006):paint(0xF4ECDC),
    group(each(paths, function(path) return painted({ small(path[1]), small(path[2]) }, 0.004, 0.004) end)):paint(0x8A5A36),
    group(each({ { 1, SIGNS[1] }, { 4, SIGNS[2] }, { 5, SIGNS[3] } }, function(g)
      return decal(circle(0.0085, 12), 0.0046):move(small(STOPS[g[1]])):paint(0x8A5A36)
        + symbol(g[2], 0.011):move(small(STOPS[g[1]])):move(0, 0, -0.0052):paint(0xFFF3D6)
    end)),
    -- The bar at its rest, with its three seats, each a stop that rides along with it.
    border(rectangle(0.07, 0.02, 0.004), 0.0016, 0.0046):move(small { -0.05, 0 }):paint(0x8A5A36),
    group(each(CARRIAGE, function(p)
      return decal(circle(0.0048, 12), 0.005):move(small { p[1] - 0.05, p[2] }):paint(0xFFF3D6)
        + decal(circle(0.0064, 12), 0.0046):move(small { p[1] - 0.05, p[2] }):paint(0x8A5A36)
    end)),
  }
  door("doorSliders", { at = DOOR, move = { 0.22, 0, 0 }, time = 1.4, sound = "mech/doorWood", shape = {
    box(width, height, 0.012, 0.003):move(0, 0, -0.006):paint(0x8A5A36),
    box(width - 0.03, 0.01, 0.004, 0):row(2, 0, height - 0.05, 0):move(0, 0, -0.013):paint(OAK),
    border(rectangle(width, height), 0.014, 0.016):paint(OAK),
    grooves(paths, 0.013, plan.OAK):move(0, 0, -0.012),
    -- The carriage's handle runs in a slot of its own under the middle row.
    grooves({ { vec(-0.1, -0.038), vec(0, -0.038) } }, 0.01, plan.OAK):move(0, 0, -0.012),
    goals:move(0, 0, -0.0135),
    -- The stops where the square and the disc start are stops like the others.
    group(each({ STOPS[2], STOPS[3] }, function(p) return ring(0.02, 0.025, 0.002, 12):move(vec(p)):paint(BRASS) end)):move(0, 0, -0.0135),
    legend:move(0, 0.1, -0.016),
  } })
  markers("empPath_List", rail, each(STOPS, function(p) return vec(p) end))
  markers("empSliderSnap_List", rail, { vec(-0.15, 0), vec(0.15, 0), vec(0.15, 0.05) })
  scenery(box(0.62, 0.02, 0.02, 0.004):paint(metal(0x4A4A4F)):at(DOOR:move(0.1, height / 2 + 0.02, -0.018)))

  -- The carriage: a bar of three stops that slides along the middle row, with a handle under its left end.
  local bar = node "slider":place(face:move(-0.05, 0, -0.002)):dress {
    plate(0.16, 0.046, 0.004, 0.008):paint(ACCENT),
    each(CARRIAGE, function(p) return ring(0.018, 0.022, 0.002, 12):move(p[1] + 0.05, p[2], -0.004):paint(ACCENT_MARK) end),
    plate(0.03, 0.03, 0.006, 0.005):move(-0.05, -0.038, 0):paint(ACCENT),
    symbol("chevron", 0.016):turn(0, 0, 90):move(-0.054, -0.038, -0.007):paint(ACCENT_MARK),
    symbol("chevron", 0.016):turn(0, 0, -90):move(-0.046, -0.038, -0.007):paint(ACCENT_MARK) }
  bar:animate { move = { TRAVEL, 0, 0 }, time = 0.6, loop = "loop/slideWood" }:sound("Hotspot", "mech/detent")
  touch("sliderClicker", face:move(-0.1, -0.038, -0.006), { 0.04, 0.036, 0.012 })
  for i, p in ipairs(CARRIAGE) do node("empSliderMoveHere_" .. i):place(rail:move(p[1], p[2], 0)) end

  local starts = { STOPS[3], STOPS[2], STOPS[4] }
  for i, name in ipairs { "sliders_1", "sliders_2", "sliders_3" } do
    runner(name, { at = rail:move(starts[i][1], starts[i][2], 0), radius = 0.019, sign = symbol(SIGNS[i], 0.02) })
      :collide(0.002):sound("Play", "mech/slide")
  end

  house:carve(hollow(rectangle(0.14, 0.15), 0.14, 0x6B4A36):at(DOOR:move(-0.1, -0.03, 0)))
  cat("alien_2", { at = DOOR:move(-0.1, -0.105, 0.07), coat = "grey" })
  view("cat2Zoom", "camCat2", { at = DOOR:move(0.05, 0.05, 0), size = { 0.5, 0.44 }, pitch = 8, areaAt = DOOR, area = { 0.44, 0.3, 0.1 } })
  -- The four timers that the binding names are the corners of the rail.
  markers("realTime1_List", DOOR:move(0, 0, -0.03), { vec(-0.2, 0.15), vec(0.4, 0.15), vec(-0.2, -0.13), vec(0.4, -0.13) })
end

-- Two rotators beside the window. Each shows a paw under its pointer at half a turn, and the shutter shows two.
do
  local sill = house.north:move(-0.13, 0.5, 0)
  local window = sill:move(0, 0.065, 0)
  house:carve(hollow(rectangle(0.13, 0.13), 0.14, 0x6B4A36):at(window))
  local shutter = node "windowDropper":place(window:move(0, 0, -0.012)):dress {
    plate(0.14, 0.14, 0.008, 0.004):paint(0x8A5A36), border(rectangle(0.14, 0.14), 0.01, 0.01):paint(OAK),
    symbol("paw", 0.034):move(-0.032, 0, -0.009):paint(ACCENT_MARK), symbol("paw", 0.034):move(0.032, 0, -0.009):paint(ACCENT_MARK) }
  shutter:animate { move = { 0, -0.15, -0.004 }, time = 1, ease = ease.bounce, sound = "mech/fall" }
  for i, x in ipairs { 0.125, -0.125 } do
    dial("rotatorsMiddle_" .. i, { at = window:move(x, 0, -0.008), radius = 0.034, speed = -1,
                                   faces = symbols({ "moon", "paw" }, 0.024, ACCENT_MARK) })
  end
  scenery(block(0.17, 0.014, 0.04, 0.003):paint(OAK):at(sill:move(0, -0.006, -0.012)))
  cat("alien_8", { at = sill:move(0, 0.002, 0.06), coat = "black" })
  node("insider"):place(sill:move(0, 0, 0.06))
  view("windowZoom", "camWindow", { at = window, size = { 0.36, 0.22 }, pitch = 8, area = { 0.36, 0.18, 0.1 } })
end

-- Lanterns that sway either side of the carriage door.
for i, x in ipairs { -0.2, 0.28 } do
  local hook = house.north:move(x, 0.42, 0)
  scenery(group { box(0.008, 0.008, 0.05, 0):move(0, 0, -0.025), box(0.008, 0.03, 0.008, 0):move(0, -0.015, -0.05) }:paint(metal(0x3C3C40)):at(hook))
  node("lantern" .. i):place(hook:move(0, -0.03, -0.05)):dress {
    cylinder(0.002, 0.02, 4, 0):move(0, -0.02, 0):paint(metal(0x3C3C40)),
    block(0.03, 0.04, 0.03, 0.004):move(0, -0.06, 0):paint(glowing(0xFFD07A)),
    cone(0.024, 0.014, 4):move(0, -0.022, 0):paint(metal(0x3C3C40)) }
    :animate { turn = { 6, 0, 5 }, time = 2.4 + i * 0.3, ease = ease.swing }
end
