-- The boiler house on the shed's east end: a leaking pipe down its south face with three valves under a chart
-- of the three settings that stop it, and a pressure gauge; on its roof the turning ventilator, whose cap lifts
-- once the water stops, and the hatch whose crank then opens it on the fifth cat.
local tokyo, plan = require "kit.themes.tokyo", require "plan"

local B = plan.BOILER
local ROOF = plan.BOILER_H
scenery(group {
  block(plan.BOILER_W, ROOF, plan.BOILER_D, 0.003):paint(function(p) return p.y < 0.03 and tokyo.CONCRETE or 0xC9B9A0 end),
  tokyo.roofRail(plan.BOILER_W, plan.BOILER_D, 0.025, tokyo.STEEL):move(0, ROOF, 0),
  box(plan.BOILER_W + 0.008, 0.008, plan.BOILER_D + 0.008, 0.002):move(0, ROOF, 0):paint(tokyo.CONCRETE),
}:at(B))
trim(group {
  tokyo.window(0.06, 0.05, { kind = "glass", lit = true }):at(plan.onBoiler("south", -0.05, 0.28)),
  tokyo.window(0.06, 0.05, { kind = "glass" }):at(plan.onBoiler("east", 0.05, 0.26)),
  tokyo.window(0.06, 0.05, { kind = "glass", lit = true }):at(plan.onBoiler("east", -0.06, 0.12)),
  tokyo.slidingDoors(0.07, 0.1, { lit = true }):at(plan.onBoiler("east", 0.05, 0)),
  tokyo.airConditioner(0.035):at(plan.onBoiler("north", 0.04, 0.02)),
})

-- ---- The valves on the pipe, each with eight marks; the chart over them shows where each must point.
local face = plan.onBoiler("south", 0.04, 0)
local pipeX = -0.07
plan.still(node "Cylinder.034", face, {
  tokyo.pipe({ { pipeX, ROOF + 0.02, -0.012 }, { pipeX, 0.06, -0.012 }, { 0.06, 0.06, -0.012 }, { 0.06, 0.02, -0.03 } }, 0.007, {}),
})
local VALVE_CODE = { 4, 1, 5 }
local chart = { plate(0.15, 0.06, 0.003, 0.003):paint(tokyo.PAPER), border(rectangle(0.15, 0.06), 0.003, 0.004):paint(tokyo.TIMBER) }
for i, name in ipairs(nodes "stopWater_List") do
  local x = -0.05 + 0.045 * (i - 1)
  local at = face:move(x, 0.1, -0.012)
  scenery(group { rod({ 0, 0, 0.012 }, { 0, -0.04, 0.012 }, 0.004, 6):paint(tokyo.STEEL) }:at(at))
  dial(name, { at = at, speed = 1, radius = 0.016, shape = plan.wheel(0.016), marks = times(8, function(k) return decal(circle(k == 1 and 0.0022 or 0.0014, 6)) end) })
  -- The chart's pictures: a ring of eight dots and a pointer at the setting.
  local angle = 90 + 45 * VALVE_CODE[i]
  local picture = { plan.paintedRing(0.011, 0.0125, 16, 0.0006):paint(plan.DARK) }
  for k = 0, 7 do picture[#picture + 1] = decal(circle(k == 0 and 0.0016 or 0.001, 6)):move(polar(0.0155, 90 + 45 * k)):paint(plan.DARK) end
  picture[#picture + 1] = painted({ vec(0, 0), polar(0.0095, angle) }, 0.003, 0.0006):paint(plan.DARK)
  picture[#picture + 1] = symbol("triangle", 0.006, 0.0007):turn(0, 0, angle - 90):move(polar(0.0095, angle)):paint(plan.DARK)
  chart[#chart + 1] = group(picture):scale(1.5):move(x, 0, -0.0032)
end
scenery(group(chart):at(face:move(0, 0.185, -0.002)))
-- The pressure gauge, whose needle falls when the water stops.
local gaugeAt = face:move(0.06, 0.11, -0.01)
scenery(group { disc(0.016, 0.006, 18):paint(tokyo.ENAMEL), ring(0.016, 0.019, 0.007, 18):paint(tokyo.STEEL),
                painted({ polar(0.012, 200), polar(0.012, 250) }, 0.003, 0.0007):move(0, 0, -0.006):paint(0x3FA86E),
                painted({ polar(0.012, -20), polar(0.012, 30) }, 0.003, 0.0007):move(0, 0, -0.006):paint(tokyo.PERSIMMON) }:at(gaugeAt))
node("goDown"):place(gaugeAt:move(0, 0, -0.0075)):dress(group { painted({ vec(0, 0), polar(0.012, 10) }, 0.0018, 0.0006):paint(plan.DARK),
                                                                  decal(circle(0.002, 8), 0.0012):paint(plan.DARK) })
  :animate { turn = { 0, 0, 215 }, time = 1.5, ease = ease.settle }
-- The water that sprays from the pipe's broken end, and its puddle.
local leak = face:move(0.06, 0.02, -0.03)
plan.script.kotaoParticles = effect("spray", { at = leak:turn(90, 0, 0), size = 0.03, playing = true })
scenery(decal(ellipse(0.07, 0.04, 14), 0.0008):paint(gloss(0x6C8CA8)):at(face:move(0.06, 0.001, -0.05):turn(90, 0, 0)))
-- Seen a little from the side, so that the crane's hook over the hopper hangs out of the view.
view("cat16Zoom", "camCat16", { at = face:move(0, 0.13, 0), size = { 0.2, 0.2 }, pitch = 10, yaw = -30,
                                area = { 0.18, 0.2, 0.05 }, areaAt = face:move(0, 0.13, -0.03) })

-- ---- On the roof: the ventilator, turning, and its cap, which lifts.
local roofAt = B:move(0.0, ROOF + 0.004, 0)
local ventAt = roofAt:move(0.05, 0, 0.06)
scenery(cylinder(0.024, 0.03, 12):paint(tokyo.STEEL):at(ventAt))
local vanes = {}
for k = 1, 10 do vanes[#vanes + 1] = box(0.002, 0.03, 0.012, 0):move(0, 0.015, -0.022):turn(0, 36 * k, 10) end
node("rotoKotao"):place(ventAt:move(0, 0.03, 0)):dress(group { group(vanes):paint(metal(0xC8CCD2)), cylinder(0.018, 0.004, 12):paint(tokyo.STEEL) })
  :animate { turn = { 0, 360, 0 }, time = 3 }
node("goTop"):place(ventAt:move(0, 0.06, 0)):dress(group { dome(0.026, 12):paint(metal(0xB8BEC6)), cylinder(0.004, 0.01, 8):move(0, 0.024, 0):paint(tokyo.STEEL) })
  :animate { move = { 0, 0.035, 0 }, time = 1.2, ease = ease.overshoot, sound = "mech/rise" }

-- The hatch: a low box with a lid that the crank opens, over the fifth cat.
local hatchAt = roofAt:move(-0.04, 0, -0.04)
local HATCH_H = 0.085
local hatchWalls = {}
-- The back and the sides stand; the front rises with the lid.
for i = 1, 3 do hatchWalls[#hatchWalls + 1] = block(0.1, HATCH_H, 0.008, 0):move(0, 0, -0.046):turn(0, 90 * i, 0) end
plan.still(node "OpenTopLift", hatchAt, { group(hatchWalls):paint(0x6E7C8C) })
cat("alien_5", { at = hatchAt:move(0, 0.0, 0.005), size = 0.8 })
local lidAt = hatchAt:move(0, HATCH_H, 0.047)
node("OpenTopDoors"):place(lidAt):dress(group {
  box(0.096, 0.006, 0.094, 0.002):move(0, 0.003, -0.047):paint(0x8C969E),
  block(0.1, HATCH_H, 0.008, 0):move(0, -HATCH_H, -0.092):paint(0x6E7C8C),
  symbol("arrow", 0.016, 0.0008):turn(90, 0, 0):move(0.03, 0.0062, -0.07):paint(tokyo.PAPER),
}):animate { turn = { 105, 0, 0 }, time = 1.2, ease = ease.smooth, sound = "mech/doorMetal" }
-- A flat lid: baked shade would add triangles and no crease.
node("OpenTopDoors").unshaded = true
-- The crank lies on the lid; it answers once the ventilator's cap has lifted.
dial("openTop", { at = lidAt:move(0, 0.006, -0.047):turn(90, 0, 0), speed = 1, radius = 0.018, shape = plan.wheel(0.018), on = "OpenTopDoors" })
view("cat17Zoom", "camCat17", { at = hatchAt:move(0.02, 0.06, 0.01), size = { 0.17, 0.15 }, pitch = 45,
                                area = { 0.16, 0.12, 0.16 }, areaAt = hatchAt:move(0.02, 0.06, 0.01) })
