-- The hub: the professor's time machine, which is the tutorial at the first start and the main menu after it.
local garden = require "kit.themes.garden"

local script = level { id = 6, theme = garden, yaw = 180, fieldOfView = 50 }
require "ui.menu"(script)

local front = at(0, 0, 0, 180)
local machine = require "machine"(script, front)
require "postcard_board"(front:move(-0.535, 0, -0.31):turn(0, -16, 0))

-- A cat for each of the first six packs, in that pack's hat. Three of them vanish on camera.
local SIZE = 1.5
local tower = front:move(0.53, 0, -0.27)
local function perch(x, z, height, paint)
  local top = tower:move(x, height, z)
  scenery { cylinder(0.02, height, 10, 0):at(tower:move(x, 0, z)):paint(ROPE), cylinder(0.078, 0.022):at(top:move(0, -0.022, 0)):paint(paint) }
  return top
end
scenery { cylinder(0.135, 0.025, 20):at(tower):paint(garden.PLUM), basket(0.085, 0.05):at(front:move(-0.3, 0, -0.53)),
          cushion(0.15, garden.PLUM):at(front:move(0.27, 0, -0.56)) }
local seats = {
  perch(0.035, 0.04, 0.42, garden.PINK):turn(0, 12, 0), front:move(-0.3, 0.022, -0.53):turn(0, -10, 0),
  perch(-0.03, -0.07, 0.17, garden.ENAMEL):turn(0, 10, 0), machine.leftShoulder, machine.rightShoulder,
  front:move(0.27, 0.012, -0.56):turn(0, 10, 0),
}
for i, seat in ipairs(seats) do cat("alien_" .. i, { at = seat, hat = i, size = SIZE }) end

script.poofEffects = each({ 6, 2, 1 }, function(number, shot)
  local heart = seats[number]:move(0, 0.07, 0)
  view(nil, "camCut" .. shot, { at = heart, size = { 0.26, 0.3 }, pitch = 14 })
  return effect("puff", { at = heart, size = 0.16 })
end)
script.poofEffects[4] = effect("puff", { at = machine.porthole:move(0, -0.04, -0.03), size = 0.32 })
view(nil, "camCut4", { at = machine.porthole, size = { 0.52, 0.6 }, pitch = 4 })
view("backZoom", "camMenu", { at = front:move(-0.055, 0.84, -0.3), size = { 1.3, 1.5 }, pitch = 9,
                              areaAt = front:move(0, 0.6, 0.25), area = { 0.2, 0.2, 0.05 } })

-- What the professor left lying about.
scenery(group {
  crate(0.13):turn(0, 20, 0):move(-0.42, 0, 0.42), crate(0.09):turn(0, -15, 0):move(-0.42, 0.128, 0.42), barrel(0.14):move(-0.2, 0, 0.55),
  sphere(0.03):move(0.06, 0.03, -0.62):paint(garden.PINK),
  tube(smoothed { { 0.06, 0.004, -0.62 }, { 0, 0.004, -0.66 }, { -0.06, 0.004, -0.6 }, { -0.13, 0.004, -0.66 } }, 0.003, 4):paint(garden.PINK),
  vessel("bowl", 0.05, garden.DEEP):move(0.44, 0, -0.5),
  vessel("jar", 0.09, 0xC8683C):move(0.66, 0, 0.14), plant(0.16):move(0.66, 0.075, 0.14),
  vessel("jar", 0.08, 0xC8683C):move(-0.62, 0, 0.1), plant(0.14):move(-0.62, 0.065, 0.1),
  prism(gearOutline(0.08, 9), 0.02):turn(90, 0, 0):move(0.12, 0.011, 0.56):paint(garden.COPPER),
}:at(front))
