-- The tower crane in the yard's east corner: it turns on its foot, its trolley runs along the jib, and its chain
-- lowers the hook. Three spring levers on a desk on the cab's roof drive it, once the battery has been steered
-- through the maze on the cab's west wall; a magnet on the hook lifts the skip in the middle of the yard.
local plan = require "plan"
local ny = require "kit.themes.ny"
local CRANE, LINK = plan.CRANE, plan.LINK
local STEEL = metal(0x8B97A3)
local HAZARD = 0xE8B92C

-- The foot, which stays: a concrete pad and the ring that the crane turns on.
node("CraneEmpty"):place(CRANE)
scenery { block(0.2, 0.02, 0.2, 0.004):paint(ny.CONCRETE):at(CRANE),
          cylinder(0.075, 0.012, 20):move(0, 0.02, 0):paint(ny.FIRE_ESCAPE):at(CRANE) }

-- What turns: the platform with its cab, the mast, the jib and the counter-jib with its weight.
local TOP = plan.JIB_HEIGHT
local PEAK = TOP + 0.2
local turning = group {
  cylinder(0.07, 0.014, 20):move(0, 0.032, 0):paint(ny.GIRDER),
  ny.girders { size = { 0.07, TOP - 0.04, 0.07 }, floors = 6, bays = { 1, 1 }, beam = 0.008, paint = HAZARD }:move(0, 0.04, 0),
  ny.beam({ 0.03, TOP, 0 }, { -plan.TROLLEY_OUT - 0.05, TOP, 0 }, 0.022):paint(HAZARD),
  ny.beam({ 0.03, TOP + 0.05, 0 }, { -plan.TROLLEY_OUT - 0.05, TOP + 0.01, 0 }, 0.01):paint(HAZARD),
  ny.beam({ 0, TOP, 0 }, { 0.18, TOP, 0 }, 0.02):paint(HAZARD),
  block(0.06, 0.05, 0.05, 0.004):move(0.15, TOP - 0.05, 0):paint(ny.CONCRETE),
  block(0.04, 0.06, 0.04, 0.004):move(0, TOP, 0):paint(HAZARD),
  -- The tower's peak over the jib, and the ties that hold up both arms.
  ny.beam({ -0.02, TOP + 0.01, -0.02 }, { 0, PEAK, 0 }, 0.012):paint(HAZARD),
  ny.beam({ 0.02, TOP + 0.01, -0.02 }, { 0, PEAK, 0 }, 0.012):paint(HAZARD),
  ny.beam({ -0.02, TOP + 0.01, 0.02 }, { 0, PEAK, 0 }, 0.012):paint(HAZARD),
  ny.beam({ 0.02, TOP + 0.01, 0.02 }, { 0, PEAK, 0 }, 0.012):paint(HAZARD),
  rod({ 0, PEAK, 0 }, { -plan.TROLLEY_OUT + 0.02, TOP + 0.012, 0 }, 0.0022, 5):paint(STEEL),
  rod({ 0, PEAK, 0 }, { -0.25, TOP + 0.012, 0 }, 0.0022, 5):paint(STEEL),
  rod({ 0, PEAK, 0 }, { 0.17, TOP + 0.012, 0 }, 0.0022, 5):paint(STEEL),
  sphere(0.007, 8):move(0, PEAK + 0.006, 0):paint(glowing(0xFF5A3C)),
  block(0.05, 0.05, 0.05, 0.004):move(0.11, TOP - 0.05, 0):paint(ny.CONCRETE),
  -- The cab, its window to the south.
  block(0.13, 0.16, 0.14, 0.005):move(0.03, 0.04, -0.11):paint(0xE4E0D6),
  block(0.142, 0.012, 0.152, 0.003):move(0.03, 0.2, -0.11):paint(ny.FIRE_ESCAPE),
  box(0.08, 0.05, 0.002, 0):move(0.03, 0.16, -0.181):paint(ny.PANE),
  cylinder(0.014, 0.004, 12):move(0.06, 0.208, -0.11):paint(ny.CAST_IRON),
}
node("craneAnim"):place(CRANE):dress(turning):animate { turn = { 0, plan.SLEW, 0 }, time = 9, loop = "loop/slideMetal" }

-- The trolley under the jib, and the drum it carries.
local trolleyAt = CRANE:move(-plan.TROLLEY_IN, TOP - 0.014, 0)
node("crane1"):place(trolleyAt):dress(block(0.04, 0.016, 0.034, 0.003):move(0, -0.012, 0):paint(ny.FIRE_ESCAPE))
  :animate { move = { -(plan.TROLLEY_OUT - plan.TROLLEY_IN), 0, 0 }, time = 9, loop = "loop/slideMetal" }
node("crane2"):place(trolleyAt):dress(cylinder(0.008, 0.03, 10):turn(90, 0, 0):move(0, -0.016, 0):paint(STEEL)):animate()

-- The chain: link 37 hangs right over the hook, and each lower number hangs above the last, up to the trolley.
-- Its root rises with the chain's `current`, and the script hides the links that would pass into the trolley.
local function linkAt(k) return CRANE:move(-plan.TROLLEY_IN, plan.HOOK_LOW + LINK * (plan.LINKS - k + 0.5), 0) end
local linkShape = torus(LINK * 0.34, LINK * 0.11, 8):scale(1, 1.5, 1)
for k, link in ipairs(nodes "chainRiser_List") do
  link:place(linkAt(k)):dress(linkShape:turn(90, 0, 0):turn(0, (k % 2) * 90, 0):paint(STEEL))
end
node("chainRiser_37"):animate { move = { 0, plan.LINKS * LINK, 0 }, time = 9, loop = "crane/chain" }

-- The hook, and below it the place for the magnet.
local hookAt = CRANE:move(-plan.TROLLEY_IN, plan.HOOK_LOW, 0)
local hook = group { block(0.03, 0.022, 0.016, 0.004):move(0, -0.022, 0):paint(HAZARD),
                     cylinder(0.004, 0.012, 6):move(0, -0.03, 0):paint(STEEL) }
node("kuka"):place(hookAt):dress(hook)
local magnet = group { cylinder(0.026, 0.012, 18):paint(ny.FIRE_ESCAPE), cylinder(0.027, 0.003, 18):move(0, 0.006, 0):paint(HAZARD) }
node("magnetPlaced"):place(hookAt:move(0, -0.044, 0)):dress(magnet):animate { move = { 0, -0.004, 0 }, time = 0.4, sound = "site/magnet" }
touch("palceMagnetHere", hookAt:move(0, -0.04, 0), { 0.07, 0.05, 0.07 })
spot("cat11Zoom", "camCat11", { at = hookAt:move(0, -0.07, 0), size = { 0.16, 0.16 }, pitch = 14, yaw = 30,
                               area = { 0.1, 0.12, 0.1 } })
plan.magnet = magnet

-- The skip in the middle of the yard, which the magnet grips with the boom out, the crane turned by 0.17 and the
-- chain right down. A cat hides under it.
local skipAt = at(plan.hookAt(1, 0.17, 0) - vec(0, 0.048 + 0.004 + 0.116, 0), plan.SLEW * 0.17 - 90)
local skip = group { box(0.11, 0.11, 0.09, 0.006):move(0, 0.058, 0):paint(0x3F6E8C),
                     box(0.116, 0.008, 0.096, 0.002):move(0, 0.112, 0):paint(darker(0x3F6E8C, 0.3)),
                     box(0.03, 0.004, 0.03, 0):move(0, 0.116, 0):paint(STEEL),
                     ring(0.024, 0.032, 0.003, 20):turn(90, 0, 0):move(0, 0.117, 0):paint(HAZARD) }
node("attachMe"):place(skipAt):dress(skip)
plan.skipAt = skipAt

-- The control box on the cab's west wall, toward the yard: a maze of sixteen points and four buttons, which
-- powers the levers' desk on the cab's roof.
local CAB_WEST = CRANE:move(-0.035, 0, -0.11):turn(0, 90, 0)
local boardAt = CAB_WEST:move(-0.025, 0.11, -0.001)
local MAZE_SPACING = 0.02
local points = grid(4, 4, MAZE_SPACING)
markers("empHiderPath_List", boardAt, points)
local links = {
  { 3, 7 }, { 6, 7 }, { 6, 10 }, { 10, 11 }, { 15, 11 }, { 15, 14 }, { 14, 13 }, { 13, 12 }, { 8, 12 }, { 8, 9 },
  { 5, 9 }, { 5, 4 }, { 5, 1 }, { 2, 1 }, { 0, 1 },
}
local paths = each(links, function(link) return { points[link[1] + 1], points[link[2] + 1] } end)
node("offlinePuzzle"):place(boardAt):dress { plate(0.09, 0.09, 0.004):paint(ny.CAST_IRON), grooves(paths, 0.008):move(0, 0, -0.004) }
node("onlinePuzzle"):place(boardAt:move(0, 0, 0.001))
-- The goal, point 0, wears a lamp's ring.
fix(ring(0.006, 0.009, 0.002, 12):paint(HAZARD):at(boardAt:move(points[1]):move(0, 0, -0.005)), "craneAnim")
node("moverBattery"):place(boardAt:move(points[4]):move(0, 0, -0.006))
  :dress(group { cylinder(0.006, 0.014, 10):turn(0, 0, 90):paint(ACCENT), box(0.003, 0.005, 0.005, 0):move(0.008, 0, 0):paint(BRASS) })

local arrows = { 0, 90, 180, -90 }
for i, name in ipairs { "klasikButtons_1", "klasikButtons_2", "klasikButtons_3", "klasikButtons_4" } do
  local place = ({ vec(0, 0.02), vec(-0.02, 0), vec(0, -0.02), vec(0.02, 0) })[i]
  button(name, { at = CAB_WEST:move(0.045, 0.11, -0.001):move(place), radius = 0.008, on = "craneAnim",
                 sign = symbol("arrow", 0.008):turn(0, 0, arrows[i]) })
end
view("cat10Zoom", "camCat10", { at = CAB_WEST:move(0, 0.095, -0.04), size = { 0.18, 0.2 }, pitch = 14, area = { 0.14, 0.1, 0.06 },
                                 areaAt = CAB_WEST:move(0, 0.12, 0) })

-- The three levers on a desk on the cab's roof, for the boom, the turn and the chain; each springs back to the
-- middle. The close-up rides with the crane behind the desk, as its driver sees the yard: the hook over the desk,
-- and the skip that it must reach ahead and to the left.
local DESK = CRANE:move(0.06, 0.212, -0.135):turn(0, -90, 0)
local deskFace = DESK:move(0, 0.03, -0.022):turn(40, 0, 0)
fix(block(0.13, 0.03, 0.05, 0.004):paint(ny.CAST_IRON):at(DESK), "craneAnim")
fix(box(0.13, 0.105, 0.012, 0.004):paint(0xE4E0D6):at(deskFace:move(0, 0.015, 0.007)), "craneAnim")
-- The lamps along the desk's top: dull until the battery reaches its goal, and then lit one by one.
for i = 1, 5 do
  local lampAt = deskFace:move(-0.048 + 0.024 * (i - 1), 0.057, -0.001)
  node("offlineGlowers_" .. i):place(lampAt):dress(dome(0.0065, 10):turn(-90, 0, 0):paint(0x5A4E4A))
  node("onlineGlowers_" .. i):place(lampAt):dress(dome(0.007, 10):turn(-90, 0, 0):paint(glowing(0x8CF25A)))
end
local leverSigns = {
  -- The trolley along the jib, both ways.
  group { symbol("arrow", 0.016):turn(0, 0, 90):move(-0.008, 0, 0), symbol("arrow", 0.016):turn(0, 0, -90):move(0.008, 0, 0),
          box(0.014, 0.006, 0.001, 0):move(0, 0.01, 0) },
  turnArrow(0.01, 30, 330, 0.0028),
  -- The hook up and down its chain.
  group { symbol("arrow", 0.011):move(0.006, 0, 0), symbol("arrow", 0.011):turn(0, 0, 180):move(-0.006, 0, 0) },
}
for i, lever in ipairs(nodes "dizalicaLevers_List") do
  local slot = deskFace:move(-0.04 + 0.04 * (i - 1), -0.03, -0.001)
  slider(lever, { at = slot, travel = { 0, 0.05 }, radius = 0.01, stops = 3, on = "craneAnim" })
  touch("diznaClicks_" .. i, slot:move(0, 0.025, -0.006), { 0.026, 0.075, 0.012 })
  fix(leverSigns[i]:paint(HAZARD):at(slot:move(0, 0.064, -0.001)), "craneAnim")
end
-- The driver stands behind the desk, south of the jib, and looks down the yard past the hook.
local DRIVER, DRIVER_YAW, DRIVER_DIP = CRANE:move(0.5, 0.75, -0.32), 17, 40
node("camCat9"):place(lookingAt(DRIVER.position, DRIVER:point(-cos(DRIVER_YAW), -math.tan(math.rad(DRIVER_DIP)), sin(DRIVER_YAW))))
zoomArea("cat9Zoom", DESK:move(0, 0.04, 0), { 0.14, 0.09, 0.08 })

-- The fan on the cab's roof, which always turns.
node("fanTop"):place(CRANE:move(0.06, 0.212, -0.11)):dress(group(times(3, function(i)
  return box(0.02, 0.002, 0.007, 0):move(0.011, 0.004, 0):turn(0, 120 * i, 0)
end)):paint(ny.FIRE_ESCAPE)):animate { turn = { 0, 360, 0 }, time = 1 }
