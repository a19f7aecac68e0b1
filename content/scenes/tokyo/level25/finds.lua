-- The first cat on the big tank, the battery pieces, the postcards, the pots, the planks that fall at a tap,
-- the fans, the live screens, and the yard's crates, pipes and blocks.
local tokyo, plan = require "kit.themes.tokyo", require "plan"

-- The first cat, sunning itself on the big tank behind the shed.
cat("alien_1", { at = at(0.36, 0.272, 0.47, 180), view = { "cat1Zoom", "camCat1" }, size = 0.95 })

-- The battery pieces: one on the crates by the cart's rail, one in the loft over the wire box.
plan.still(node "boxes", at(0.5, 0, -0.52, 20), {
  block(0.07, 0.05, 0.06, 0.004):paint(tokyo.WEATHERED), block(0.05, 0.04, 0.05, 0.004):move(0.005, 0.05, 0):paint(0xC8A878),
})
item("s1Pickup", "itemS1", { at = at(0.505, 0.09, -0.52, 20), shape = plan.cellShape(4), icon = { -10, 20, 0 } })
spot("cat27Zoom", "camCat27", { at = at(0.5, 0.06, -0.52, 20), pitch = 24 })
item("s2Pickup", "itemS2", { at = plan.LOFT:move(0.044, 0.016, 0.03), shape = plan.cellShape(7), icon = { -10, 20, 0 } })

-- The postcards, each in sight of a board: leaning on the control desk, on the roof beside the bird board, and
-- on the chimney base's rim under the mover board. Their own views' areas stand beside them, clear of the
-- boards' parts and of the cards as the boards' views see them.
postcard("post_tokyo10", { at = plan.DESK:move(0.045, 0, -0.058):turn(-10, 0, 0), size = 0.8,
                           view = { "cat29Zoom", "camCat29", pitch = 20, areaAt = plan.DESK:move(-0.22, 0.06, 0), area = { 0.12, 0.12, 0.12 } } })
-- The second leans on a crate on the roof's edge, so that it stands clear over the loft's raised shutters.
local CRATE_H = 0.034
scenery(block(0.05, CRATE_H, 0.028, 0.003):paint(0xC8A878):at(plan.BIRD_ROOF:move(0.11, 0.004, 0.004)))
postcard("post_tokyo11", { at = plan.BIRD_ROOF:move(0.11, CRATE_H + 0.004, -0.006):turn(-15, 0, 0), size = 0.8,
                           view = { "cat30Zoom", "camCat30", pitch = 20, areaAt = plan.BIRD_ROOF:move(0.12, 0.05, 0.06), area = { 0.12, 0.1, 0.1 } } })
-- A lit lantern hangs from the chimney base's face right under the third, so that the eye finds it from the orbit.
scenery(group {
  rod({ 0, 0, 0 }, { 0, 0, -0.024 }, 0.0015, 4):paint(plan.DARK),
  tokyo.lantern(0.014, { sides = 6, band = false }):move(0, 0, -0.024),
}:at(plan.CHIMNEY:move(-0.07, plan.CHIMNEY_H - 0.014, -plan.CHIMNEY_W / 2)))
postcard("post_tokyo12", { at = plan.CHIMNEY:move(-0.07, plan.CHIMNEY_H + 0.006, -0.098):turn(-8, 0, 0), size = 0.8,
                           view = { "cat28Zoom", "camCat28", pitch = 20, areaAt = plan.CHIMNEY:move(0, 0.255, -0.125), area = { 0.15, 0.11, 0.05 } } })

pots({ at(0.3, 0, 0.62), at(0.64, 0, 0.3), at(0.47, 0, -0.43), at(-0.3, 0, -0.62), at(-0.68, 0, 0.0), at(-0.1, 0, 0.68) },
     { kind = "jar", paint = 0x7A8C9C })

-- Two planks leaning on the chimney's base and two loose panels on the shed's roof, each of which falls once at
-- a tap.
local chimneyWest = plan.CHIMNEY:turn(0, 90, 0):move(0, 0, -plan.CHIMNEY_W / 2 - 0.001)
local TOOTH = plan.SHED_D / 3
local function onRoof(x, tooth)
  local slope = math.deg(math.atan(0.62))
  return at(x, plan.ROOF + TOOTH * 0.62 * 0.12, plan.SHED.position.z - plan.SHED_D / 2 + TOOTH * (tooth - 0.88)):turn(90 - slope, 0, 0)
end
for i, plank in ipairs(nodes "daskica_List") do
  local boards = group(times(3, function(k) return block(0.07 / 3 - 0.002, 0.13 - 0.006 * k, 0.006, 0):move((k - 2) * 0.07 / 3, 0, 0) end))
  local shape = group { boards:paint(i % 2 == 0 and tokyo.WEATHERED or tokyo.TIMBER), box(0.07, 0.008, 0.004, 0):move(0, 0.09, -0.004):paint(tokyo.TIMBER) }
  if i <= 2 then
    plank:place(chimneyWest:move(-0.045 + 0.09 * (i - 1), 0, -0.012):turn(-8, 0, 0)):dress(shape)
      :collide(0.002):animate { turn = { -80, 0, 0 }, time = 0.8, ease = ease.bounce, sound = "mech/thud" }
  else
    local panel = group { plate(0.13, 0.11, 0.005, 0.002):move(0, 0.055, 0):paint(i == 3 and 0x8C969E or 0x9CA6AE),
                          decal(rectangle(0.002, 0.1), 0.0004):row(8, 0.015, 0, 0):move(0, 0.055, -0.005):paint(plan.DARK) }
    plank:place(onRoof(i == 3 and 0.18 or -0.15, i == 3 and 2 or 3):move(0, 0, -0.003)):dress(panel)
      :collide(0.002):animate { turn = { -110, 0, 0 }, time = 0.8, ease = ease.bounce, sound = "mech/thud" }
  end
  -- Flat boards and panels: baked shade would add triangles and no crease.
  plank.unshaded = true
end

-- The fans of the shed's vents, on its east and west gables, and of the boiler house.
for i, fan in ipairs(nodes "fanList") do
  local mount = ({ plan.onShed("west", -0.1, 0.21), plan.onShed("north", 0.16, 0.2), plan.onBoiler("north", -0.05, 0.27) })[i]
  scenery(group { ring(0.016, 0.02, 0.006, 14):paint(plan.DARK), decal(circle(0.016, 14), 0.0005):paint(RECESS) }:at(mount))
  fan:place(mount:move(0, 0, -0.003)):dress(group { box(0.028, 0.005, 0.002, 0), box(0.005, 0.028, 0.002, 0) }:paint(tokyo.STEEL))
    :animate { turn = { 0, 0, 360 }, time = 1 }
end

-- The live screens on the boiler house's south face and the shed's east end, lit.
for i, screen in ipairs(nodes "liveCommercials_List") do
  local mount = i == 1 and plan.onBoiler("south", -0.05, 0.19) or plan.onShed("north", -0.14, 0.15)
  plan.still(screen, mount, {
    plate(0.08, 0.05, 0.004, 0.003):paint(plan.DARK),
    decal(rectangle(0.072, 0.042), 0.0006):move(0, 0, -0.004):paint(glowing(tokyo.NEON[2], tokyo.NEON[2])),
    symbol("cat", 0.03, 0.001):move(0, 0, -0.0048):paint(plan.DARK),
  })
end

-- The pipe rack behind the shed, a bundle of pipes on the boiler's roof, crates by the belt and the
-- concrete blocks that stop the cart.
plan.still(node "pipes", at(-0.05, 0, 0.39, 180), {
  tokyo.pipe({ { -0.08, 0.1, 0.0 }, { 0.08, 0.1, 0.0 } }, 0.008, {}), tokyo.pipe({ { -0.08, 0.08, 0.0 }, { 0.08, 0.08, 0.0 } }, 0.006, {}),
  block(0.008, 0.1, 0.03, 0.002):move(-0.07, 0, 0):row(2, 0.14, 0, 0):paint(plan.DARK),
})
plan.still(node "pipess", plan.BOILER:move(0.05, plan.BOILER_H + 0.004, -0.09), {
  tokyo.pipe({ { -0.04, 0.01, 0 }, { 0.05, 0.01, 0 } }, 0.006, {}), tokyo.pipe({ { -0.04, 0.024, 0 }, { 0.05, 0.024, 0 } }, 0.006, {}),
})
plan.still(node "boxess", at(0.12, 0, -0.15, 10), {
  block(0.05, 0.04, 0.05, 0.003):paint(0xC8A878), block(0.04, 0.035, 0.04, 0.003):move(0.06, 0, 0.01):paint(tokyo.WEATHERED),
})
for i, block_ in ipairs(nodes "blokosPod_List") do
  plan.still(block_, at(0.6 + (i % 2 == 0 and 0.05 or -0.05), 0, -0.3 + (i <= 2 and -0.05 or 0.05)), { block(0.022, 0.016, 0.018, 0.003):paint(tokyo.CONCRETE) })
end

-- A utility pole at the shed's south-west corner, whose wires run to the boiler house.
local poleAt = at(-0.34, 0, -0.14, 0)
trim(group {
  tokyo.utilityPole(0.5, { transformer = true }):at(poleAt),
  tokyo.wire(poleAt:point(tokyo.wireEnds(0.5)[1]), plan.onBoiler("south", -0.08, 0.32).position),
  tokyo.wire(poleAt:point(tokyo.wireEnds(0.5)[3]), plan.onBoiler("south", 0.0, 0.33).position),
})

-- What the game knows by name but nobody sees: the level's outer objects, and the camera without a view.
node("camCat9"):place(at(0, 0.9, -1.2))

-- A tall neon sign down the boiler house's south-east corner.
scenery(tokyo.verticalSign(0.2, { seed = 25, colors = { tokyo.NEON[3], tokyo.NEON[5] } }):at(plan.onBoiler("east", -0.112, 0.34)))

-- The yard's markings: a yellow walkway along the shed's south face, and hatched lines round the crane's reach.
local YELLOW = 0xE8C23A
local marks = {
  groundLine({ -0.22, -0.12 }, { 0.16, -0.12 }, 0.006, 0.0009),
  groundLine({ 0.3, -0.12 }, { 0.3, -0.5 }, 0.006, 0.0009),
  groundLine({ 0.16, -0.12 }, { 0.16, -0.5 }, 0.006, 0.0009),
  groundLine({ 0.42, -0.2 }, { 0.7, -0.2 }, 0.006, 0.0009),
  groundLine({ 0.42, -0.4 }, { 0.66, -0.4 }, 0.006, 0.0009),
}
for k = 0, 5 do marks[#marks + 1] = groundLine({ 0.44 + 0.04 * k, -0.2 }, { 0.46 + 0.04 * k, -0.4 }, 0.004, 0.0009) end
trim(group(marks):paint(YELLOW))
-- Oil drums by the tanks, and a stack of pallets by the cart's rail.
local drums = {}
for k, place in ipairs { { 0.2, 0.36 }, { 0.245, 0.37 }, { 0.222, 0.405 } } do
  drums[#drums + 1] = group { cylinder(0.02, 0.05, 10, 0):paint(({ tokyo.PANELS[1], 0x3F6E5A, tokyo.PANELS[1] })[k]),
                             cylinder(0.0205, 0.004, 10, 0):move(0, 0.03, 0):paint(plan.DARK) }:move(place[1], 0, place[2])
end
scenery(group(drums))
scenery(group(times(4, function(k) return group { block(0.07, 0.004, 0.06, 0), block(0.07, 0.006, 0.01, 0):move(0, 0.004, -0.022):row(3, 0, 0, 0.022) }:move(0, 0.01 * (k - 1), 0) end))
  :paint(tokyo.WEATHERED):at(at(0.44, 0, -0.6, 15)))
-- A lit sign on a steel frame over the back of the shed's roof, and a vending machine beside the kiosk.
scenery(tokyo.signFrame(0.2, 0.05, 0.04, { paint = tokyo.PANELS[2], seed = 26 }):at(plan.onShed("north", -0.12, plan.ROOF + 0.06):turn(0, 180, 0):move(0, 0, -0.03)))
scenery(tokyo.vendingMachine(0.1, { panel = tokyo.PANELS[4] }):at(at(-0.13, 0, 0.56, 180)))
