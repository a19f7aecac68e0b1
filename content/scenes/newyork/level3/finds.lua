-- What is found about the yard: the cats that only wait, the magnet, the postcards, the pots, and the toys that
-- answer a tap: five litter baskets with lids, four planks, a loose brick and the site hut's doors.
local plan = require "plan"
local ny = require "kit.themes.ny"
local house = plan.block

-- A cat on a pallet in the yard, where the magnet lies too.
local PALLET = at(-0.42, 0.012, -0.6, 10)
scenery(planks(0.12, 0.09, ny.CEDAR):at(PALLET))
cat("alien_1", { at = PALLET:move(-0.025, 0.012, 0) })
spot("cat1Zoom", "camCat1", { at = PALLET:move(-0.025, 0.012, 0), pitch = 50, yaw = -30 })
-- The magnet lies on a crate beside it.
local crateAt = PALLET:move(-0.12, 0, 0.04)
scenery(crate(0.05, ny.CEDAR):at(crateAt))
local magnetAt = crateAt:move(0, 0.05, 0)
item("magnetPickup", "itemMagnet", { at = magnetAt, shape = plan.magnet, icon = { -30, 0, 0 } })
view("cat12Zoom", "camCat12", { at = magnetAt:move(0, 0.02, 0), size = { 0.12, 0.1 }, pitch = 55, area = { 0.09, 0.08, 0.09 } })

-- A cat in a basket that hangs from the girders' south-east corner and sways.
local corner = house.at:move(0.2, house.size[2] + 0.16, -0.15)
scenery(rod({ 0, 0, 0 }, { 0, 0.02, 0.02 }, 0.004, 6):paint(ny.GIRDER):at(corner))
local basket = group { rod({ 0, 0, 0 }, { 0, -0.16, 0 }, 0.0015, 5):paint(0xD8CFB8),
                       lathe({ { 0.035, -0.165 }, { 0.042, -0.12 }, { 0.039, -0.12 }, { 0.031, -0.162 }, { 0, -0.162 } }, 14):paint(0xB08E5E) }
node("basketAnim"):place(corner):dress(basket)
  :animate { pose = function(t) return ORIGIN:turn(0, 0, 6 * sin(360 * t)) end, time = 4 }
node("Cylinder.015"):place(corner:move(0, -0.16, 0))
cat("alien_3", { at = corner:move(0, -0.162, 0) })
spot("cat3Zoom", "camCat3", { at = corner:move(0, -0.16, 0), pitch = 5 })

-- The cat under the skip.
cat("alien_7", { at = at(plan.skipAt.position), size = 0.8 })
spot("magnetCatZoom", "camMagnetCat", { at = at(plan.skipAt.position, 25), pitch = 30, area = { 0.14, 0.14, 0.14 } })

-- The postcards: one on the garage roof, one swinging on a girder from the frame, one by the crane's foot.
postcard("post_ny4", { at = at(-0.5, 0.2, 0.1, 10):turn(-20, 0, 0), view = { "cat18Zoom", "camCat18", pitch = 60 } })
local beamAt = house.at:move(-0.12, house.size[2] + 0.2, -0.17)
scenery(rod({ 0, 0.12, 0 }, { 0, 0.2, 0 }, 0.002, 5):paint(0xD8CFB8):at(beamAt))
node("beamAnim"):place(beamAt):dress(group { rod({ 0, 0.12, 0 }, { -0.05, 0.015, 0 }, 0.0015, 5), rod({ 0, 0.12, 0 }, { 0.05, 0.015, 0 }, 0.0015, 5) }:paint(0xD8CFB8)
  + ny.beam({ -0.09, 0, 0 }, { 0.09, 0, 0 }, 0.022):paint(ny.GIRDER))
  :animate { pose = function(t) return ORIGIN:move(0, 0.12, 0):turn(0, 0, 4 * sin(360 * t)):move(0, -0.12, 0) end, time = 5 }
postcard("post_ny5", { at = beamAt:move(0.03, 0.011, 0), view = { "cat17Zoom", "camCat17", pitch = 14 } })
-- The third is propped on the site hut's roof, by the yard's north-east corner.
postcard("post_ny6", { at = at(0.44, 0.15, 0.47, -135):turn(-20, 0, 0), view = { "cat19Zoom", "camCat19", pitch = 24 } })

-- Flower pots along the block's south front and at the garage.
pots({ at(0.24, 0, 0.36), at(0.29, 0, 0.43), at(-0.34, 0, -0.2), at(-0.66, 0, -0.22),
       at(0.62, 0.012, -0.4) }, { kind = "jar", height = 0.05, paint = 0xB0603C })

-- Five litter baskets whose lids hop at a tap; a pinwheel turns on the fifth, by the cart.
local CANS = { at(-0.02, 0.012, -0.6), at(0.56, 0.012, -0.52), at(-0.62, 0.012, -0.36), at(0.64, 0, 0.3), at(-0.36, 0.012, -0.45) }
for i, canAt in ipairs(CANS) do
  scenery(ny.trashCan(0.06):at(canAt))
  node("topHat" .. i):place(canAt:move(0, 0.06, 0)):dress(group { cylinder(0.021, 0.006, 12), cylinder(0.005, 0.006, 8):move(0, 0.006, 0) }:paint(ny.IRON_GREEN))
    :animate { move = { 0, 0.02, 0 }, turn = { 15, 0, 0 }, ease = ease.thereAndBack, time = 0.6, sound = "mech/thud" }
  touch("clickSmece" .. i, canAt:move(0, 0.035, 0), { 0.05, 0.08, 0.05 })
end
node("suncobran"):place(CANS[5]:move(0, 0.072, 0)):dress(group { rod({ 0, 0, 0 }, { 0, 0.03, 0 }, 0.0012, 4),
                                                                 group(times(4, function(i) return box(0.014, 0.0015, 0.006, 0):move(0.008, 0.03, 0):turn(0, 90 * i, 0) end)) }:paint(ny.NEON[1]))
  :animate { turn = { 0, 360, 0 }, time = 2 }

-- Four planks leaning on the hoarding and the garage, which fall once at a tap; the first raises dust.
local PLANKS = { at(0.1, 0.012, -0.375, 0), at(0.48, 0.012, -0.375, 0), at(-0.36, 0, 0.22, 90), at(-0.36, 0, 0.14, 90) }
for i, plank in ipairs(nodes "daskica_List") do
  plank:place(PLANKS[i]):dress(block(0.025, 0.2, 0.006, 0.002):turn(-12, 0, 0):paint(ny.CEDAR)):collide(0.004)
    :animate { turn = { 78, 0, 0 }, ease = ease.bounce, time = 0.8, sound = "mech/fall" }
end
effect("dust", { on = "empPaletaEffect", at = PLANKS[1]:move(0, 0, -0.2), size = 0.06, playing = true })

-- A loose brick on the block's east parapet, which falls into the yard in a puff of dust.
local brickAt = house.east:move(0.05, house.size[2] + 0.012, -0.01)
node("cigla"):place(brickAt):dress(block(0.03, 0.014, 0.016, 0.002):paint(ny.BRICK)):collide(0.006)
  :animate { pose = function(t) return ORIGIN:move(0, -0.33 * t * t, -0.05 * t):turn(-200 * t, 0, 0) end, time = 0.8, sound = "mech/fall" }
effect("dust", { on = "empBrickEffect", at = brickAt:move(0, -0.33, -0.05), size = 0.06, playing = true })

-- The site hut in the north-east corner, whose two doors swing open and shut at a tap.
local HUT = at(0.48, 0, 0.5, -135)
scenery { block(0.2, 0.14, 0.12, 0.005):paint(0xE4E0D6):at(HUT), block(0.21, 0.01, 0.13, 0.003):move(0, 0.14, 0):paint(ny.FIRE_ESCAPE):at(HUT),
          box(0.06, 0.03, 0.002, 0):move(0.05, 0.09, -0.061):paint(ny.PANE):at(HUT) }
for i, leaf in ipairs(nodes "dikList") do
  local side = i == 1 and -1 or 1
  leaf:place(HUT:move(-0.04 + side * 0.03, 0.005, -0.061)):dress(box(0.03, 0.11, 0.004, 0.001):move(-side * 0.015, 0.055, 0):paint(0x5E6A78))
    :animate { turn = { 0, side * 100, 0 }, ease = ease.thereAndBack, time = 1.4, sound = "mech/doorMetal" }
end
touch("dikDoorClick", HUT:move(-0.04, 0.06, -0.07), { 0.07, 0.12, 0.02 })

-- The statue beyond the base, over the river.
node("StatueOfLiberty2"):place(at(0.62, -0.09, 0.62)):dress(group {
  block(0.05, 0.05, 0.05, 0.004):paint(ny.LIMESTONE), cone(0.014, 0.07, 8, 0.01):move(0, 0.05, 0):paint(0x6FA898),
  sphere(0.01, 8):move(0, 0.13, 0):paint(0x6FA898), rod({ 0.008, 0.12, 0 }, { 0.014, 0.16, 0 }, 0.003, 5):paint(0x6FA898) })

-- The yard's plant: a cement mixer, a pallet of bricks by the block, and cones along the crane's pad.
local MIXER = at(0.64, 0, 0.14, -60)
local drum = lathe({ { 0.012, -0.04 }, { 0.03, -0.02 }, { 0.032, 0.01 }, { 0.016, 0.04 }, { 0.012, 0.04 } }, 12)
scenery(group {
  block(0.05, 0.012, 0.07, 0.002):move(0, 0.02, 0):paint(ny.GIRDER),
  cylinder(0.012, 0.008, 10):turn(0, 0, 90):move(-0.03, 0.012, 0.02):paint(ny.CAST_IRON),
  cylinder(0.012, 0.008, 10):turn(0, 0, 90):move(0.038, 0.012, 0.02):paint(ny.CAST_IRON),
  rod({ 0, 0.03, -0.02 }, { 0, 0.06, -0.01 }, 0.004, 6):paint(ny.GIRDER),
  drum:turn(-50, 0, 0):move(0, 0.07, 0.005):paint(0xE8B92C),
  rod({ 0, 0.026, -0.035 }, { 0, 0.02, -0.07 }, 0.003, 5):paint(ny.GIRDER),
}:at(MIXER))
local BRICKS = at(0.26, 0, 0.3, 10)
scenery(group {
  planks(0.08, 0.06, ny.CEDAR),
  group(times(3, function(row)
    return group(times(3, function(k)
      return block(0.024, 0.012, 0.05, 0.002):move(-0.026 + 0.026 * (k - 1), 0.012 + 0.012 * (row - 1), 0)
    end))
  end)):paint(ny.BRICK),
}:at(BRICKS))
local CONE = group { cone(0.011, 0.032, 8, 0.002):paint(0xF2A03A), cylinder(0.0082, 0.005, 8, 0):move(0, 0.014, 0):paint(0xF3EAD4),
                     block(0.026, 0.003, 0.026, 0.001):paint(0xF2A03A) }
for _, place in ipairs { at(0.62, 0, -0.06), at(0.6, 0, 0.04), at(0.64, 0, -0.16) } do scenery(CONE:at(place)) end
