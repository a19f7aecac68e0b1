-- The postcards, the pots, the toys that answer a tap, and the district's small motions: fans, cameras, signs
-- that blink, lanterns that sway, a balloon, and the turning drum sign that carries the third postcard.
local tokyo, plan = require "kit.themes.tokyo", require "plan"
local W, M, N = plan.WEST, plan.MIDDLE, plan.NORTH
local westRoof, middleRoof, northRoof = W.size[2], M.size[2], N.size[2]

-- ---- Postcards: one on the far bank, one under the pipe board, one on the drum sign.
local bank = at(-0.65, 0.003, -0.12, -100)
postcard("post_tokyo7", { at = bank:turn(80, 0, 0):move(0, -0.025, 0), size = 0.8 })
spot("cat30Zoom", "camCat30", { at = bank, pitch = 40 })
-- The second leans in the twin sliders' doorway under the pipe board: it shows when the door sinks and is
-- taken from the board's view, in front of which its own small area hides.
local underBoard = plan.on(M, "south", -0.07, 0.021):move(0, 0, 0.009)
postcard("post_tokyo8", { at = underBoard:turn(-6, 0, 0), size = 0.65 })
spot("cat31Zoom", "camCat31", { at = underBoard, pitch = 20, area = { 0.06, 0.04, 0.01 }, areaAt = underBoard:move(0, 0.02, 0.004) })
local drumAt = W.at:move(-0.06, westRoof, 0.04)
-- Only its star shows it turning: the round drum stands still, and the star, painted on, casts no shadow.
node("stop"):place(drumAt):dress(symbol("star", 0.03):move(0, 0.08, -0.036):paint(tokyo.PERSIMMON)):animate { turn = { 0, 360, 0 }, time = 4 }
node("stop").renderer = { castShadows = false }
trim(group {
  cylinder(0.035, 0.06, 12, 0.003):move(0, 0.05, 0):paint(tokyo.PANELS[3]),
  cylinder(0.037, 0.006, 12, 0.002):move(0, 0.05, 0):row(2, 0, 0.06, 0):paint(tokyo.LACQUER),
}:at(drumAt))
scenery(rod({ 0, 0, 0 }, { 0, 0.05, 0 }, 0.005, 6):paint(tokyo.STEEL):at(drumAt))
postcard("post_tokyo9", { at = drumAt:move(0, 0.113, 0):turn(90, 0, 0):move(0, -0.02, 0), size = 0.7 })
spot("cat32Zoom", "camCat32", { at = drumAt:move(0, 0.11, 0), pitch = 40 })

-- ---- The pots round the lane.
pots({ at(-0.3, 0, -0.62), at(0.06, 0, -0.66), at(-0.1, 0, -0.66), at(-0.5, 0, 0.5), at(0.44, 0, 0.44), at(0.0, 0, 0.62),
       at(-0.1, 0, 0.5), at(-0.62, 0, -0.24), at(-0.6, 0, 0.4) }, { kind = "jar", paint = 0x4E6A8C })

-- ---- A low fence of boards round the north-east rim, each of which falls at a tap.
node("ograda"):place(at(0, 0, 0))
-- No close-up looks at them, so they go without baked shade, which would cut their long faces up.
for i, plank in ipairs(nodes "daskica_List") do
  plank.unshaded = true
  local bearing = 15 + 65 * (i - 1) / 8
  plank:place(at(0.71 * sin(bearing), 0, 0.71 * cos(bearing), bearing + 180)):dress(block(0.08, 0.11, 0.008, 0):paint(i % 2 == 0 and tokyo.WEATHERED or tokyo.TIMBER))
    :collide(0.012):animate { turn = { -85, 0, 0 }, time = 0.8, ease = ease.bounce, sound = "mech/thud" }
end

-- ---- Three bins behind the north house whose lids flap at a tap.
for i, name in ipairs { "topHat1", "topHat2", "topHat3" } do
  local binAt = ({ at(0.24, 0, 0.45, 180), at(0.34, 0, 0.52, 180), at(0.24, 0, 0.57, 180) })[i]
  trim(group { cylinder(0.022, 0.05, 10, 0):paint(({ 0x3C8A5A, 0x4A7AB0, 0xE8B040 })[i]), cylinder(0.024, 0.004, 10, 0):move(0, 0.046, 0):paint(0x34323A) }:at(binAt))
  node(name):place(binAt:move(0, 0.05, 0.022)):dress(cylinder(0.024, 0.006, 12, 0.002):move(0, 0, -0.022):paint(0x34323A))
    :animate { turn = { -60, 0, 0 }, time = 0.8, ease = ease.thereAndBack, sound = "mech/latch" }
  touch("clickSmece" .. i, binAt:move(0, 0.04, 0), { 0.1, 0.1, 0.1 })
end

-- ---- Two lanterns on a bracket on the west house's north wall, which swing at a tap.
local bracket = plan.on(W, "north", 0.08, 0.22)
trim(rod({ 0, 0, 0 }, { 0, 0, -0.06 }, 0.002, 4):paint(tokyo.TIMBER):at(bracket))
local function swing(t) return ORIGIN:turn(0, 0, 18 * sin(720 * t) * (1 - t)) end
for i, name in ipairs { "l1", "l2" } do
  node(name):place(bracket:move(0, 0, -0.02 - 0.03 * (i - 1))):dress(group { rod({ 0, 0, 0 }, { 0, -0.012, 0 }, 0.0008, 3):paint(0x34323A),
                                                                             tokyo.lantern(0.012, { paint = i == 1 and tokyo.PERSIMMON or tokyo.PAPER }):move(0, -0.012, 0) })
    :animate { time = 2, samples = 32, pose = swing }
end
touch("lClick", bracket:move(0, -0.03, -0.045), { 0.1, 0.1, 0.1 })

-- ---- Fans, cameras and spinners.
local fanPlaces = { plan.on(W, "west", 0.04, 0.16), plan.on(W, "west", -0.06, 0.05), plan.on(M, "east", 0.05, 0.2),
                    plan.on(M, "east", -0.05, 0.36), plan.on(N, "west", 0, 0.15), plan.onTower("east", 0.02, 0.4) }
for i, fan in ipairs(nodes "klimaSmallList") do
  local unitAt = fanPlaces[i]
  trim(group { block(0.042, 0.034, 0.02, 0):move(0, 0.004, -0.01):paint(0xD8D4CC), disc(0.012, 0.002, 8):move(-0.008, 0.021, -0.02):paint(0x6A6870) }:at(unitAt))
  fan:place(unitAt:move(-0.009, 0.02, -0.03)):dress(box(0.024, 0.004, 0.002, 0):paint(0x6A6870)):animate { turn = { 0, 0, 360 }, time = 1 }
end
for i, name in ipairs { "camAnim_1", "camAnim_2", "camAnim_3" } do
  local mount = ({ plan.onTower("south", 0.11, 0.5), plan.onTower("west", 0.1, 0.6), plan.on(M, "south", 0.12, 0.42) })[i]
  node(name):place(mount:move(0, 0, -0.012)):dress(group { box(0.012, 0.01, 0.022, 0):paint(tokyo.ENAMEL), disc(0.004, 0.003, 6):move(0, 0, -0.012):paint(0x2A2630) })
    :animate { time = 2, samples = 24, pose = function(t) return ORIGIN:turn(0, 35 * sin(360 * t), 0) end }
end
for i, name in ipairs { "engines_1", "engines_2", "engines_3", "engines_4" } do
  local ventAt = N.at:move(-0.1 + 0.065 * (i - 1), northRoof, 0.05)
  trim(cylinder(0.02, 0.03, 8, 0):paint(tokyo.STEEL):at(ventAt))
  node(name):place(ventAt:move(0, 0.032, 0)):dress(group { box(0.034, 0.003, 0.006, 0), box(0.006, 0.003, 0.034, 0) }:paint(0x34323A)):animate { turn = { 0, 360, 0 }, time = 1 }
end
for _, s in ipairs { { "okretac", M.at:move(0.1, middleRoof, 0.1) }, { "okretac2", N.at:move(0.12, northRoof, -0.06) }, { "fanTop", W.at:move(0.08, westRoof, 0.08) },
                     { "motoric", at(plan.STATION_X + 0.1, 0.19, plan.LINE_Z - 0.07) } } do
  scenery(rod({ 0, 0, 0 }, { 0, 0.05, 0 }, 0.003, 6):paint(tokyo.STEEL):at(s[2]))
  -- Thin blades that spin all the time, square-edged like the vents' fans.
  node(s[1]):place(s[2]:move(0, 0.05, 0)):dress(group { box(0.04, 0.004, 0.008, 0):paint(tokyo.PERSIMMON), box(0.008, 0.004, 0.04, 0):paint(tokyo.PAPER) })
    :animate { turn = { 0, 360, 0 }, time = 1 }
end

-- ---- Signs that blink: two tall neon signs of thirteen marks down the middle house's front corners.
-- Each goes dark for a while at a time of its own, and is lit at both ends of its loop.
local function blink(phase) return function(t)
  local from = 0.05 + 0.55 * phase
  return ORIGIN, (t > from and t < from + 0.35) and 0.35 or 1
end end
for side, list in pairs { [-1] = "letters_List", [1] = "lettersBottom_List" } do
  local column = plan.on(M, "south", side * (M.size[1] / 2 - 0.004), 0.43):move(0, 0, -0.03)
  trim(group { box(0.03, 0.3, 0.008, 0.002):move(0, -0.15, 0):paint(0x2A2630), rod({ 0, 0, 0.03 }, { 0, 0, 0 }, 0.002, 4):paint(tokyo.STEEL):row(2, 0, -0.26, 0) }:at(column))
  for i, mark in ipairs(nodes(list)) do
    local shape = tokyo.MARKS[(i + (side > 0 and 3 or 0)) % #tokyo.MARKS + 1]
    mark:place(column:move(0, -0.014 - 0.0215 * (i - 1), -0.005)):dress(group { box(0.018, 0.016, 0.002, 0):paint(tokyo.neonPaint(tokyo.NEON[side > 0 and 1 or 2])) })
      :animate { time = 1, samples = 20, pose = blink(i / 13) }
    -- A lit mark flat on its board casts no shadow to speak of, and one that shrank and grew again would have
    -- the shadows of all that stands still drawn anew.
    mark.renderer = { castShadows = false }
  end
end
-- Chase lamps along the station's eave.
for i, lamp in ipairs(nodes "lightUp_List") do
  local x = plan.STATION_X - 0.11 + 0.0244 * (i - 1)
  lamp:place(at(x, 0.15, plan.LINE_Z - 0.026)):dress(sphere(0.005, 6):paint(glowing(0xFFE6A0, 0xFFD070)))
    :animate { time = 1, samples = 20, pose = function(t) local from = 0.05 + 0.075 * (i - 1); return ORIGIN, (t > from and t < from + 0.12) and 1.6 or 1 end }
  -- Like the signs' marks, the lamps swell as they light and cast nothing.
  lamp.renderer = { castShadows = false }
end
-- The west house's sign that swings, the tower's rings, the balloon, the giant bottle and doughnut.
node("neon"):place(plan.on(W, "east", 0.06, 0.28)):dress(tokyo.verticalSign(0.16, { seed = 19, colors = { tokyo.NEON[3], tokyo.NEON[5] } }))
  :animate { time = 2, samples = 24, pose = function(t) return ORIGIN:turn(0, 0, 2 * sin(360 * t)) end }
-- Lit signs and lanterns gain nothing from baked shade.
node("neon").unshaded = true
for i, ring in ipairs(nodes "rings_List") do
  ring:place(plan.onTower("west", 0, 0.72 - 0.04 * i):move(0, 0, -0.03)):dress(_G.ring(0.014, 0.018, 0.003, 10):paint(tokyo.neonPaint(tokyo.NEON[i + 1])))
    :animate { turn = { 0, 360, 0 }, time = 2 }
end
node("floater"):place(at(-0.1, 1.05, 0.1)):dress(group { sphere(0.035, 10):scale(1.6, 1, 1):paint(tokyo.PANELS[2]), box(0.03, 0.012, 0.012, 0.002):move(0, -0.038, 0):paint(tokyo.PAPER) })
  :animate { time = 4, samples = 32, pose = function(t) return ORIGIN:move(0.05 * sin(360 * t), 0.02 * sin(720 * t), 0) end }
node("bottle"):place(N.at:move(-0.08, northRoof, -0.05)):dress(group { cylinder(0.014, 0.05, 10, 0.003), cylinder(0.006, 0.02, 8, 0.001):move(0, 0.05, 0) }:paint(0x3C8A5A))
  :animate { time = 2, samples = 20, pose = function(t) return ORIGIN:turn(0, 0, 6 * sin(360 * t)) end }
node("donut"):place(M.at:move(-0.09, middleRoof + 0.05, 0.09)):dress(torus(0.025, 0.01, 10):turn(90, 0, 0):paint(tokyo.PERSIMMON))
  :animate { turn = { 0, 360, 0 }, time = 3 }
scenery(rod({ 0, 0, 0 }, { 0, 0.025, 0 }, 0.003, 6):paint(tokyo.STEEL):at(M.at:move(-0.09, middleRoof, 0.09)))
-- Lanterns on strings that sway: from the middle house to the tower, and over the station.
local swaying = function(t) return ORIGIN:turn(0, 0, 4 * sin(360 * t)) end
node("empZelmki"):place(plan.on(M, "south", 0.13, 0.29)):dress(tokyo.lanterns(vec(0, 0, -0.01), vec(0.16, 0.08, -0.02), 3, { radius = 0.011 }))
  :animate { time = 3, samples = 24, pose = swaying }
node("empZelmki").unshaded = true
node("empZelmki2"):place(at(plan.STATION_X, 0.15, plan.LINE_Z - 0.03)):dress(tokyo.lanterns(vec(-0.1, 0, 0), vec(0.1, 0, 0), 3, { radius = 0.01, sag = 0.01 }))
  :animate { time = 3, samples = 24, pose = swaying }
node("empZelmki2").unshaded = true
-- Lit paper casts little shadow, and what these would cast would be drawn again at every sway.
for _, string in ipairs(nodes { "empZelmki", "empZelmki2" }) do string.renderer = { castShadows = false } end

-- ---- The triangle, left among crates on the north house's roof.
local crates = N.at:move(0.06, northRoof, -0.04)
node("stuff_1"):place(crates):dress(block(0.05, 0.04, 0.04, 0.004):paint(tokyo.WEATHERED))
node("stuff_2"):place(crates:move(0.055, 0, 0.01)):dress(block(0.04, 0.05, 0.04, 0.004):paint(tokyo.TIMBER))
node("stuff_3"):place(crates:move(0.02, 0.04, 0.0)):dress(block(0.03, 0.025, 0.03, 0.003):paint(tokyo.WEATHERED))
item("triPickup", "itemTri", { at = crates:move(-0.045, 0.002, -0.02):turn(-90, 0, 0), shape = extrude(chain({ vec(-0.016, -0.0145), vec(0.016, -0.0145), vec(0, 0.0145) }), 0.003):paint(tokyo.PERSIMMON),
                               icon = { 0, 0, 0 } })
spot("cat10Zoom", "camCat10", { at = crates:move(-0.045, 0, -0.02), pitch = 45 })

-- ---- Concrete blocks by the quay, which stop nothing.
for i, name in ipairs { "blokis_1", "blokis_2", "blokis_3", "blokis_4" } do
  node(name):place(at(-0.33 + 0.0, 0, 0.48 + 0.05 * i, 10 * i)):dress(block(0.04, 0.03, 0.03, 0.003):paint(tokyo.CONCRETE))
end

-- ---- Cherry trees on the far bank and at the lane's east end, and a utility pole by the canal whose wires
-- run to the west house's roof and over the canal to the gate's post.
scenery(tokyo.cherryTree(0.34, { petals = true }):at(at(-0.64, 0, 0.5, 30)))
scenery(tokyo.cherryTree(0.3, { petals = true }):at(at(0.66, 0, -0.4, -20)))
local poleAt = at(-0.34, 0, -0.62, 0)
local POLE = 0.46
trim(tokyo.utilityPole(POLE, { transformer = true }):at(poleAt))
local ends = tokyo.wireEnds(POLE)
trim(group {
  tokyo.wire(poleAt:point(ends[1].x, ends[1].y, ends[1].z), vec(-0.325, W.size[2] + 0.02, -0.225)),
  tokyo.wire(poleAt:point(ends[4].x, ends[4].y, ends[4].z), vec(-0.64, 0.16, -0.36)),
})

-- ---- Signs and lanterns of the lane: a tall neon sign down the tower's south-east corner, a lit board over the
-- cabinet, two lanterns by the twin sliders' doorway, a bicycle by the station and a cone by the pole.
trim(tokyo.verticalSign(0.3, { width = 0.07, seed = 7, colors = { tokyo.NEON[1], tokyo.NEON[2] } }):at(plan.onTower("east", 0.1, 0.74)))
trim(tokyo.signBoard(0.17, 0.03, { paint = tokyo.PANELS[4], seed = 5 }):at(plan.on(W, "south", -0.065, 0.235):move(0, 0, -0.004)))
for _, x in ipairs { -0.14, 0.12 } do
  trim(tokyo.lantern(0.012, { tall = true, paint = tokyo.PERSIMMON, sides = 6 }):at(plan.on(M, "south", x, 0.205):move(0, 0, -0.014)))
end
trim(group { tokyo.bicycle(0.1, { paint = tokyo.PANELS[2] }):at(at(-0.12, 0, plan.LINE_Z - 0.13, 0)),
             tokyo.trafficCone(0.035):at(at(-0.28, 0, -0.59)) })
