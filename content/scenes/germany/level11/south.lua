-- The front: the main door of eight buttons, and beside it the lantern that opens the cellar hatch.
local plan = require "plan"
local house, OAK = plan.house, plan.OAK

-- The buttons stand in two rows of four across the two wings, and the plaque over the door marks the three
-- that must be in; all the others in will do as well.
do
  local step = house.south:move(0.03, 0, 0)
  local width, height = 0.26, 0.32
  house:carve(hollow(rectangle(width, height), 0.16, 0x5A3E30):at(step:move(0, height / 2, 0)))
  scenery { border(rectangle(width, height), 0.018, 0.02):paint(OAK):at(step:move(0, height / 2, 0)),
            block(width + 0.08, 0.02, 0.06, 0.004):paint(plan.STONE):at(step:move(0, 0, -0.02)) }

  local LAYOUT = { { 1, 4, 2, 3 }, { 6, 8, 5, 7 } }
  local CODE = { [2] = true, [4] = true, [8] = true }
  local function column(c) return (c - 2.5) * 0.052 + (c > 2 and 0.012 or -0.012) end
  local function row(r) return 0.215 - (r - 1) * 0.06 end
  local hinges = { house.south:move(0.03 - width / 2, 0, -0.004), house.south:move(0.03 + width / 2, 0, -0.004) }
  for wing = 1, 2 do
    local side = wing == 1 and 1 or -1
    local leaf = group {
      box(width / 2 - 0.004, height - 0.004, 0.012, 0.003):move(side * width / 4, height / 2, 0):paint(0x8A5A36),
      box(0.01, height - 0.03, 0.004, 0):row(2, width / 4, 0, 0):move(side * width / 4, height / 2, -0.008):paint(OAK),
      sphere(0.007, 8):move(side * (width / 2 - 0.018), 0.1, -0.01):paint(metal(0x3C3C40)),
    }
    door("doorEnd" .. wing, { at = hinges[wing], shape = leaf, turn = { 0, side * 105, 0 }, time = 1.4, sound = "mech/doorWood" })
  end
  for r, numbers in ipairs(LAYOUT) do
    for c, number in ipairs(numbers) do
      local spot = house.south:move(0.03 + column(c), row(r), -0.014)
      button("doorButtons_" .. number, { at = spot, radius = 0.017, stays = true, time = 0.34, on = "doorEnd" .. (c <= 2 and 1 or 2) })
      node("lightBtn_" .. number):place(spot:move(0, 0, -0.0138)):dress(disc(0.007, 0.002, 12):paint(glowing(0x5A4A2A, 0xFFC040)))
      still("lightBtn_" .. number)
    end
  end
  -- The plaque: the same rows of four, with the three to press filled in.
  local plaque = house.south:move(0.03, 0.4, 0)
  local marks = {}
  for r, numbers in ipairs(LAYOUT) do
    for c, number in ipairs(numbers) do
      local at = vec(column(c), (1.5 - r) * 0.034)
      marks[#marks + 1] = CODE[number] and decal(circle(0.011, 12), 0.003):move(at):paint(0xFFC040)
        or ring(0.008, 0.011, 0.002, 12):move(at):paint(0xFFF3D6)
    end
  end
  scenery { plate(0.26, 0.085, 0.008, 0.01):paint(OAK):at(plaque), group(marks):move(0, 0, -0.008):at(plaque) }

  node("intTest_1"):place(step:move(0, 0, 0.1))
  scenery(block(0.1, 0.03, 0.07, 0.005):paint(0xC8A060):at(step:move(0.02, 0, 0.09)))
  cat("alien_10", { at = step:move(0.02, 0.03, 0.09), coat = "ginger" })
  markers("intTest_List", step:move(0, 0.1, 0.12), times(9, function(i) return vec((i - 5) * 0.02, 0) end))
  view("doorMainZoom", "camDoorMain", { at = step:move(0, 0.22, 0), size = { 0.34, 0.44 }, pitch = 6, area = { 0.3, 0.42, 0.1 } })
end

-- The lantern: push the rod under it home, which drops its cover, then set its slider on the marked stop.
do
  local wall = house.south:move(-0.19, 0, 0)
  local body = wall:move(0, 0.36, -0.03)
  node "lantern":place(body):dress {
    block(0.09, 0.13, 0.05, 0.006):move(0, -0.065, 0.01):paint(metal(0x3C3C40)),
    decal(rectangle(0.066, 0.1), 0.001):move(0, 0, -0.0155):paint(glowing(0xFFD27A)),
    cone(0.06, 0.04, 4):turn(0, 45, 0):move(0, 0.065, 0.01):paint(metal(0x3C3C40)),
    box(0.016, 0.016, 0.04, 0):move(0, 0.02, 0.035):paint(OAK) }
  -- The slider runs down the lantern's face; its goal is the third of four stops.
  local groove = body:move(0.0, 0.05, -0.018)
  local stops = times(4, function(i) return vec(0, -0.1 * (i - 1) / 3) end)
  node("lantern"):dress(group {
    grooves({ { stops[1], stops[4] } }, 0.011):move(0, 0.05, -0.018),
    goalMark(0.013):move(stops[3]):move(0, 0.05, -0.018),
    -- Arrows either side of the groove point at that stop.
    symbol("arrow", 0.018):turn(0, 0, -90):move(stops[3] + vec(-0.025, 0)):move(0, 0.05, -0.018):paint(metal(0x3C3C40)),
    symbol("arrow", 0.018):turn(0, 0, 90):move(stops[3] + vec(0.025, 0)):move(0, 0.05, -0.018):paint(metal(0x3C3C40)),
    each(stops, function(p) return painted({ p - vec(0.014, 0), p + vec(0.014, 0) }, 0.003, 0.0008):move(0, 0.05, -0.018):paint(BRASS) end) })
  node "sliderLantern":place(groove):dress(knob(0.012)):collide(0.003)
    :animate { move = { 0, -0.1, 0 }, time = 0.5, loop = "loop/slideMetal" }:sound("Hotspot", "mech/detent")
  -- The cover over the groove drops as the rod goes in.
  node "lanternDropper":place(groove:move(0, -0.05, -0.014)):dress {
    plate(0.04, 0.12, 0.004, 0.004):paint(metal(0x55555C)), symbol("arrow", 0.02):turn(0, 0, 180):move(0, 0, -0.005):paint(ACCENT_MARK) }
    :animate { move = { 0, -0.13, 0 } }
  local rod = wall:move(0, 0.16, -0.03)
  node "lanternPusher":place(rod):dress { cylinder(0.007, 0.07, 8, 0):paint(ACCENT), sphere(0.014, 10):paint(ACCENT),
                                          symbol("arrow", 0.018):move(0, 0.0, -0.015):paint(ACCENT_MARK) }
    :collide(0.008):animate { move = { 0, 0.05, 0 }, time = 0.5, loop = "loop/slideMetal" }
  scenery(ring(0.009, 0.014, 0.01, 10):turn(-90, 0, 0):paint(metal(0x3C3C40)):at(rod:move(0, 0.075, 0)))
  view("cat3Zoom", "camCat3", { at = wall:move(0, 0.3, -0.03), size = { 0.2, 0.3 }, pitch = 8, area = { 0.16, 0.3, 0.1 } })

  -- The cellar hatch below opens once the slider is set.
  local hatch = wall:move(-0.055, 0.012, -0.004)
  house:carve(hollow(rectangle(0.11, 0.1), 0.15, 0x4A3328):at(wall:move(0, 0.062, 0)))
  door("doorOpen", { at = hatch, turn = { 0, 110, 0 }, time = 1, sound = "mech/creak", shape = {
    box(0.108, 0.098, 0.01, 0.003):move(0.055, 0.05, 0):paint(0x8A5A36), box(0.01, 0.09, 0.004, 0):row(3, 0.03, 0, 0):move(0.055, 0.05, -0.007):paint(OAK) } })
  -- An iron rod runs from the foot of the lantern down to the hatch's latch, which the slider draws.
  scenery { block(0.006, 0.172, 0.006, 0.001):move(0.036, 0.124, -0.006):paint(metal(0x3C3C40)):at(wall),
            block(0.03, 0.012, 0.012, 0.002):move(0.036, 0.118, -0.012):paint(metal(0x3C3C40)):at(wall) }
  node("doorsInside"):place(wall:move(0, 0.012, 0.08)):dress(block(0.1, 0.004, 0.12, 0):paint(0x6A4A38))
  cat("alien_3", { at = wall:move(0, 0.014, 0.07), coat = "brown" })
  view("doorZoom", "camDoor", { at = wall:move(0, 0.07, 0), size = { 0.2, 0.18 }, pitch = 14, areaAt = wall:move(0, 0.09, -0.05),
                                area = { 0.22, 0.18, 0.16 } })
end

-- A window whose shutter swings when tapped.
do
  local frame = house.south:move(0.21, 0.56, 0)
  scenery(plan.window(0.07, 0.09):at(frame))
  node "window":place(frame:move(0.045, -0.045, -0.012)):dress(shutterLeaf(0.045, 0.09, 0x2F6E4A):scale(-1, 1, 1)):collide(0.03)
    :animate { turn = { 0, -80, 0 }, time = 1.6, ease = ease.thereAndBack, sound = "mech/creak" }
  scenery(plan.window(0.07, 0.09):at(house.south:move(-0.15, 0.56, 0)))
end
