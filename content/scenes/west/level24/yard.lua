-- The coal yard north of the office: a little engine on a spur, a heap of coal over the rails with the eighth
-- cat in it, the lever that drops the heap through its grate, and two sheds with sliding doors.
local west, plan = require "kit.themes.west", require "plan"
local PLANK, TIMBER, IRON, WEATHERED, TIN = west.PLANK, west.TIMBER, west.IRON, west.WEATHERED, west.TIN
local COAL = 0x2E2A2C

local TRACK = at(-0.16, 0, 0.5)
trim(plan.track(0.56):at(TRACK))
scenery(group { block(0.012, 0.05, 0.09, 0.003):move(0.28, 0, 0):paint(TIMBER), box(0.02, 0.02, 0.1, 0.004):move(0.285, 0.045, 0):paint(ACCENT_MARK) }:at(TRACK))
node("Cube.330"):place(TRACK)

-- The engine: a boiler, a cab and a tender. At 0.35 of its run it meets the heap; at 1 it stands where the heap was.
local TRAVEL = 0.15
local trainAt = TRACK:move(-0.19, 0.022, 0)
local engine = group {
  block(0.1, 0.02, 0.07, 0.003):paint(IRON),
  cylinder(0.024, 0.07, 12):turn(0, 0, -90):move(0.035, 0.045, 0):paint(0x3E5A4C),
  cylinder(0.008, 0.03, 8):move(0.06, 0.06, 0):paint(IRON),
  block(0.04, 0.06, 0.07, 0.003):move(-0.03, 0.02, 0):paint(0x7B3A2E), block(0.05, 0.006, 0.08, 0.002):move(-0.03, 0.08, 0):paint(IRON),
  cylinder(0.013, 0.005, 10, 0.001):turn(90, 0, 0):move(0, 0.013, -0.0395):row(3, 0.035, 0, 0):row(2, 0, 0, 0.079):paint(0x7B3A2E),
  cylinder(0.004, 0.086, 6, 0):turn(90, 0, 0):move(0, 0.013, -0.043):row(3, 0.035, 0, 0):paint(IRON),
  block(0.06, 0.035, 0.066, 0.003):move(-0.085, 0.0, 0):paint(IRON), block(0.05, 0.012, 0.056, 0.003):move(-0.085, 0.035, 0):paint(COAL),
}
-- On both sides of the tender, a pale board with the shovel that fills it drawn large, as on a tool wall.
local SHOVEL = group {
  plate(0.054, 0.027, 0.0015, 0.002):paint(0xF2E8D2), border(rectangle(0.054, 0.027, 0.002), 0.0022, 0.0018):paint(TIMBER),
  group { painted({ vec(-0.02, 0), vec(0.006, 0) }, 0.0032, 0.0022), painted({ vec(-0.02, -0.006), vec(-0.02, 0.006) }, 0.0032, 0.0022),
          decal(trapezium(0.011, 0.016, 0.014), 0.0022):turn(0, 0, 90):move(0.0135, 0, 0) }:paint(TIMBER),
}
engine = engine + SHOVEL:move(-0.085, 0.0175, -0.0335) + SHOVEL:turn(0, 180, 0):move(-0.085, 0.0175, 0.0335)
node("coalTrain"):place(trainAt):dress(engine):animate { move = { TRAVEL, 0, 0 }, time = 2, ease = ease.smooth, sound = "mech/rise" }
node("coalTrains"):place(TRACK)
touch("shovelHere", trainAt:move(-0.085, 0.05, 0), { 0.07, 0.05, 0.08 })

-- The heap, and the cat buried in it: a mound over the rails and off their far side, so that the cat sits
-- wholly under it beside the track, where the engine draws up next to it and not over it.
local heapAt = TRACK:move(-0.06, 0, 0)
local CAT_OFF = 0.068
cat("alien_8", { at = heapAt:move(0, 0.008, CAT_OFF):turn(0, 180, 0), size = 0.8 })
local HEAP = { x = 0.085, y = 0.11, z = 0.115 }
local heap = sphere(1, 12):scale(HEAP.x, HEAP.y, HEAP.z):move(0, 0, 0.02):paint(COAL)
  + group(times(12, function(i)
      local around = 30 * i + chance(-10, 10)
      local rise = chance(25, 60)
      local r = math.cos(math.rad(rise))
      return rock(chance(0.016, 0.024)):move(HEAP.x * 0.95 * r * math.cos(math.rad(around)), HEAP.y * 0.95 * math.sin(math.rad(rise)),
                                              0.02 + HEAP.z * 0.95 * r * math.sin(math.rad(around)))
    end)):paint(COAL)
node("coal2"):place(heapAt):dress(heap):animate { move = { 0, -0.13, 0 }, time = 1 }
scenery(group { box(0.16, 0.006, 0.2, 0.002):paint(IRON), box(0.006, 0.008, 0.2, 0):row(8, 0.02, 0, 0):move(0, 0.004, 0):paint(darker(IRON, 0.2)) }
          :at(heapAt:move(0, 0.002, 0.03)))
local effects = {
  coalSystem = effect("smoke", { at = heapAt:move(0, 0.08, 0), size = 0.03, colors = { 0x5A5456, 0x3E3A3C }, playing = true, fields = { rate = 30, lifetime = { 0.6, 1 } } }),
  smokeySystem = effect("smoke", { at = trainAt:move(0.06, 0.09, 0), size = 0.04, colors = { 0xD8D0C8 }, playing = true }),
}
view("cat17Zoom", "camCat17", { at = TRACK:move(-0.15, 0.06, 0), size = { 0.32, 0.14 }, pitch = 18, yaw = 200, area = { 0.28, 0.14, 0.12 } })

-- The middle lever on its post beside the heap: a socket for the lever that the yard lacks, in a slot down
-- which it drops the heap.
local postAt = at(0.3, 0, 0.32, 180)
scenery(group { block(0.03, 0.17, 0.02, 0.004):paint(TIMBER), plate(0.018, 0.09, 0.004):move(0, 0.1, -0.01):paint(RECESS) }:at(postAt))
-- The pull rod from the post's foot to the heap's grate, on little blocks along the rails, and the way the
-- lever goes beside its slot.
local rodFrom, rodCorner, rodTo = vec(0.3, 0.008, 0.33), vec(0.3, 0.008, 0.44), vec(-0.14, 0.008, 0.44)
trim(group {
  rod(rodFrom, rodCorner, 0.0035, 5), rod(rodCorner, rodTo, 0.0035, 5),
  group(times(5, function(i) return block(0.01, 0.006, 0.012, 0.001):move(lerp(rodCorner.x, rodTo.x, (i - 0.5) / 5), 0, rodTo.z) end)),
}:paint(IRON))
trim(symbol("arrow", 0.018, 0.0008):turn(0, 0, 180):paint(BRASS):at(postAt:move(0, 0.042, -0.0105)))
node("Cube.063"):place(postAt)
local socketAt = postAt:move(0, 0.17, -0.014)
node("leverMid"):place(socketAt):dress(box(0.022, 0.016, 0.012, 0.003):paint(ACCENT)):animate { move = { 0, -0.07, 0 }, time = 0.5, loop = "loop/slideMetal" }
local LEVER = group { rod({ 0, 0, 0 }, { 0, 0, -0.05 }, 0.003, 6):paint(metal(0xC9CCD2)), sphere(0.008, 8):move(0, 0, -0.05):paint(ACCENT) }
node("leverPlacedFront"):place(socketAt):dress(LEVER)
touch("leverClick", socketAt:move(0, 0, -0.02), { 0.04, 0.04, 0.06 })
touch("palceLeverHere", socketAt:move(0, 0, -0.024), { 0.05, 0.05, 0.07 })
view("cat15Zoom", "camCat15", { at = socketAt:move(0, -0.03, 0), size = { 0.12, 0.14 }, pitch = 10 })

-- The sheds: one holds the shovel behind a door that slides on its lever, the other only coal.
local function shed(sideAt, lever, boards, name)
  scenery(group { block(0.12, 0.11, 0.09, 0.003):move(0, 0, 0.045):paint(PLANK):cut(box(0.09, 0.09, 0.08, 0):move(0, 0.05, 0.03)),
                  west.roof(0.1, 0.03, 0.13, { paint = TIN }):turn(0, 90, 0):move(0, 0.11, 0.045),
                  block(0.09, 0.004, 0.08):move(0, 0.005, 0.04):paint(west.SHADE) }:at(sideAt))
  node(name):place(sideAt)
  local leafAt = sideAt:move(0, 0.005, -0.004)
  node(lever):place(leafAt):dress { box(0.012, 0.012, 0.012, 0.003):move(-0.035, 0.05, -0.008):paint(ACCENT) }:collide(0.004)
    :animate { move = { 0.085, 0, 0 }, time = 0.7, loop = "loop/slideWood" }
  node(boards):place(leafAt):dress(west.boards(0.092, 0.092, { upright = true, course = 0.015, paint = WEATHERED }))
  trim(box(0.2, 0.006, 0.006, 0.001):move(0.04, 0.1, -0.006):paint(IRON):at(sideAt))
end
local shed1 = TRACK:move(0.3, 0, 0.12):turn(0, 180, 0)
shed(shed1, "levers_1", "coalDoors_1", "Cube.062")
node("Cube.324"):place(shed1)
item("shovelPickup", "itemShovel", { at = shed1:move(0.0, 0.055, 0.04):turn(0, 0, 20), margin = 0.006, shape = group {
  rod({ 0, -0.03, 0 }, { 0, 0.04, 0 }, 0.0025, 5):paint(TIMBER), box(0.026, 0.03, 0.003, 0.001):move(0, -0.045, 0):paint(metal(0x9A9EA4)),
  box(0.018, 0.005, 0.005, 0.001):move(0, 0.042, 0):paint(TIMBER) } })
view("cat14Zoom", "camCat14", { at = shed1:move(0.02, 0.06, 0), size = { 0.16, 0.14 }, pitch = 10 })
local shed2 = TRACK:move(-0.4, 0, 0.14):turn(0, 160, 0)
shed(shed2, "levers_2", "coalDoors_3", "Cube.064")
scenery(group(times(5, function(i) return rock(0.016):move((i - 3) * 0.016, 0.004, 0.04) end)):paint(COAL):at(shed2))
view("cat16Zoom", "camCat16", { at = shed2:move(0.02, 0.06, 0), size = { 0.16, 0.14 }, pitch = 10 })

return effects
