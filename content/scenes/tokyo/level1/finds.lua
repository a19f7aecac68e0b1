-- The postcards, the pots, the neon sign on the corner and the small things that move by themselves.
local tokyo, plan = require "kit.themes.tokyo", require "plan"
local ROOF = plan.ROOF

-- The second postcard on the roof's east rail, the third in the lane round the east corner.
postcard("post_tokyo2", { at = at(0.34, ROOF + 0.012, 0.24, -90):turn(-12, 0, 0), size = 0.8, view = { "cat1Zoom", "camCat1" } })
postcard("post_tokyo3", { at = at(0.52, 0, 0.26, -70):turn(-12, 0, 0), size = 0.8, view = { "cat2Zoom", "camCat2" } })

pots(each({ 10, 35, 70, 95, 130, 160, 190, 220, 330 }, function(yaw) return around(0.64, yaw, 0) end),
     { kind = "jar", paint = 0xB96A3E })

-- The tall neon sign at the south-east corner, hung from the east wall so that its faces look down the lane,
-- with two rings threaded on a rod under it that turn. It draws a steaming bowl with chopsticks over it in place
-- of marks, the shop's own sign, which no puzzle could be read from.
local SIGN_HEIGHT = 0.3
local SIGN_WIDTH = SIGN_HEIGHT * 0.3
local function bowlSign()
  local w, h = SIGN_WIDTH, SIGN_HEIGHT
  local function lit(path, color, radius)
    return tokyo.neon(each(path, function(p) return vec(p[1] * w, -h / 2 + p[2] * h) end), tokyo.neonPaint(color), { lift = 0.009, radius = radius })
  end
  local rim = rectangle(w * 0.82, h * 0.93, w * 0.12)
  rim[#rim + 1] = rim[1]
  local bowl = { { -0.36, -0.02 }, { 0.36, -0.02 }, { 0.3, -0.1 }, { 0.18, -0.16 }, { -0.18, -0.16 }, { -0.3, -0.1 }, { -0.36, -0.02 } }
  local function steam(x) return { { x, 0.02 }, { x + 0.06, 0.07 }, { x - 0.04, 0.12 }, { x + 0.05, 0.18 }, { x - 0.02, 0.24 } } end
  local face = group {
    tokyo.neon(each(rim, function(p) return vec(p[1], p[2] - h / 2) end), tokyo.neonPaint(tokyo.NEON[1]), { lift = 0.009 }),
    lit(bowl, tokyo.NEON[5], 0.0024),
    lit({ { -0.3, 0.36 }, { 0.36, 0.06 } }, tokyo.NEON[2], 0.0016), lit({ { -0.18, 0.4 }, { 0.4, 0.12 } }, tokyo.NEON[2], 0.0016),
    lit(steam(-0.16), tokyo.NEON[2], 0.0014), lit(steam(0.12), tokyo.NEON[2], 0.0014),
  }
  local board = box(w, h, 0.008, 0.002):move(0, -h / 2, 0):paint(0x26222E)
  return group {
    (board + face + face:turn(0, 180, 0)):turn(0, 90, 0):move(0, 0, -w / 2 - 0.016),
    rod({ 0, 0, 0 }, { 0, 0, -0.02 }, 0.0018, 4):row(2, 0, h - 0.02, 0):move(0, -h / 2, 0):paint(0x3A3640),
  }
end
local corner = plan.east(3, -0.2, 0.17)
node("neon"):place(corner):dress(bowlSign()):animate { turn = { 0, 0, 0 }, time = 2 }
local under = corner:move(0, -SIGN_HEIGHT, -0.016 - SIGN_HEIGHT * 0.15)
trim(rod({ 0, 0, 0 }, { 0, -0.075, 0 }, 0.0012, 4):paint(0x3A3640):at(under))
for i, ring in ipairs(nodes "rings_List") do
  ring:place(under:move(0, -0.022 - 0.036 * (i - 1), 0)):dress(_G.ring(0.012, 0.016, 0.003, 16):paint(glowing(tokyo.NEON[i + 2], tokyo.NEON[i + 2])))
    :animate { turn = { 0, 360, 0 }, time = 2 }
end

-- Lanterns along the eave, swaying: persimmon ones at the door, paper ones at the corners.
for i, lantern in ipairs(nodes "lanternList") do
  lantern:place(plan.south(1, ({ -0.34, -0.26, 0.26, 0.34 })[i], 0.168):move(0, 0, -0.05))
    :dress(tokyo.lantern(0.014, { tall = true, paint = (i == 2 or i == 3) and tokyo.PERSIMMON or tokyo.PAPER }))
    :animate { turn = { 0, 0, 0 }, time = 2 }
end

-- The air conditioners' fans, and the fans on the roof and at the shop's door.
-- Each fan turns in the round grille of an outdoor unit, so that it reads as a machine and not a tile: a lean
-- unit, as these are seen only from afar or at the edge of a view.
local UNIT = { 0.05, 0.036, 0.018 }
local function outdoorUnit()
  return group {
    block(UNIT[1], UNIT[2], UNIT[3], 0.002):move(-0.007, -UNIT[2] / 2, -UNIT[3] / 2):paint(0xE6E4DC),
    decal(circle(0.0115, 12), 0.0006):move(0, 0, -UNIT[3]):paint(0x4E4A54),
    decal(rectangle(0.01, UNIT[2] * 0.7), 0.0006):move(-0.022, 0, -UNIT[3]):paint(0xF4F2EC),
  }
end
for i, fan in ipairs(nodes "klimaSmallList") do
  local mount = i <= 2 and plan.north(3, -0.1 + 0.2 * (i - 1), 0.08) or plan.west(3, -0.12 + 0.062 * (i - 3), 0.05)
  trim(outdoorUnit():at(mount))
  fan:place(mount:move(0, 0, -UNIT[3] - 0.0015)):dress(box(0.004, 0.008, 0.0015, 0):move(0, 0.0045, 0):rosette(3):paint(0xA8A8B2))
    :animate { turn = { 0, 0, 360 }, time = 1 }
end
for _, spinner in ipairs { { "fanTop", at(0.0, ROOF + 0.03, 0.25) }, { "fanDown", plan.south(1, -0.17, 0.12):move(0, 0, -0.03) },
                           { "okretac", at(-0.24, ROOF + 0.32, 0.16) }, { "rotator1", at(0.3, ROOF, -0.1) } } do
  node(spinner[1]):place(spinner[2]):dress(group { box(0.03, 0.003, 0.004, 0), box(0.004, 0.003, 0.03, 0) }:paint(tokyo.STEEL))
    :animate { turn = { 0, 360, 0 }, time = 1 }
end
node("floater"):place(at(0.4, ROOF + 0.2, 0.0)):dress(sphere(0.02, 10):paint(tokyo.PERSIMMON)):animate { move = { 0, 0, 0 }, time = 2 }
node("bottle"):place(plan.south(1, -0.05, 0.02):move(0, 0, -0.03)):dress(cylinder(0.006, 0.02, 8, 0.001):paint(0x3C8A5A)):animate { turn = { 0, 360, 0 }, time = 3 }
node("donut"):place(plan.south(3, -0.15, 0.1):move(0, 0, -0.01)):dress(_G.ring(0.006, 0.014, 0.004, 12):paint(tokyo.PERSIMMON)):animate { turn = { 0, 0, 360 }, time = 3 }

-- The lane's furniture: a utility pole whose wires run to the roof, a cherry tree at the west corner, a
-- banner by the planks' crate, a curtain over the house's door and a sign over the shutter, whose four marks
-- answer to none of the shutter's six tiles.
local pole = at(0.64, 0, -0.44, 30)
-- Thin things gain nothing from baked shade, nor does the tree's cloud of blossom.
trim(group {
  tokyo.cherryTree(0.3):at(at(-0.62, 0, -0.32)),
  tokyo.utilityPole(0.5, { transformer = true }):at(pole),
  tokyo.wire(pole:point(tokyo.wireEnds(0.5)[1]), vec(0.38, ROOF + 0.02, -0.15)),
  tokyo.wire(pole:point(tokyo.wireEnds(0.5)[3]), vec(0.38, ROOF + 0.02, 0.1)),
  tokyo.banner(0.14, { paint = tokyo.CLOTH[2], seed = 3 }):at(at(0.3, 0, -0.3)),
  tokyo.noren(0.07, 0.045, { paint = tokyo.CLOTH[1] }):at(plan.south(1, -0.17, 0.145):move(0, 0, -0.012)),
  tokyo.signBoard(0.2, 0.03, { paint = tokyo.PAPER, seed = 2, marks = 4 }):at(plan.south(1, 0.1, 0.154):move(0, 0, -0.006)),
})
-- A balcony with a rail along the third floor's front, a lit board hung on it, and air conditioners on the
-- second floor's corners.
trim(group {
  tokyo.balcony(0.66, 0.04):at(plan.south(3, 0, 0.004):move(0, 0, -0.002)),
  tokyo.signBoard(0.16, 0.03, { paint = tokyo.PANELS[1], seed = 4 }):at(plan.south(3, 0.17, 0.021):move(0, 0, -0.045)),
  tokyo.airConditioner(0.04):at(plan.south(2, -0.31, 0.01):move(0, 0, -0.002)),
  tokyo.airConditioner(0.04):at(plan.south(2, 0.3, 0.01):move(0, 0, -0.002)),
})

-- The neighbours' windows are painted panes in frames, as they are only seen from afar.
local function pane(width, lit)
  return group {
    decal(rectangle(width, 0.05), 0.0006):paint(tokyo.ALUMINIUM),
    decal(rectangle(width - 0.01, 0.04), 0.0012):paint(lit and glowing(0xFFE2A6, 0xE8A850) or tokyo.SHADE),
  }
end

-- A lower neighbour of two floors under a tiled gable roof leans on the shop's back, its door on the lane behind.
-- Built lean and unshaded, as only its roof and its back are seen, from afar.
local NEIGHBOUR = { at = at(-0.1, 0, 0.41, 180), size = { 0.34, 0.28, 0.18 } }
local back = NEIGHBOUR.at:move(0, 0, -NEIGHBOUR.size[3] / 2)
trim(group {
  block(NEIGHBOUR.size[1], NEIGHBOUR.size[2], NEIGHBOUR.size[3], 0.002):paint(tokyo.PLASTERS[3]):at(NEIGHBOUR.at),
  tokyo.tileRoof(NEIGHBOUR.size[1], NEIGHBOUR.size[3], 0.07, { wall = tokyo.PLASTERS[3] }):at(NEIGHBOUR.at:move(0, NEIGHBOUR.size[2], 0)),
})
trim(group {
  block(0.01, NEIGHBOUR.size[2], 0.006, 0.001):move(0, 0, -0.002):row(2, NEIGHBOUR.size[1] - 0.008, 0, 0):paint(tokyo.TIMBER),
  box(NEIGHBOUR.size[1], 0.007, 0.006, 0.001):move(0, NEIGHBOUR.size[2] / 2, -0.002):paint(tokyo.TIMBER),
  tokyo.slidingDoors(0.06, 0.1, { lit = true }):move(0.1, 0, -0.002),
  tokyo.eave(0.09, 0.024, { brackets = false }):move(0.1, 0.114, -0.001),
  pane(0.07, true):move(-0.08, 0.07, -0.001),
  pane(0.08, false):move(0, 0.21, -0.001),
}:at(back))

-- A slim neighbour of five floors stands up behind the shop's north-east corner, above its roof, so that the
-- corner reads as two houses of different heights: warm brick-red plaster banded at each floor, a balcony on
-- each floor of its back, a tall sign down its east face, and a water tank and a stair hut on its roof. Seen
-- only from afar, so nothing on it is shaded.
local TALL = { at = at(0.27, 0, 0.41), size = { 0.17, 0.8, 0.17 } }
local TALL_PAINT, TALL_FLOOR = 0xC98B70, 0.15
local tw, th, td = TALL.size[1], TALL.size[2], TALL.size[3]
trim(block(tw, th, td, 0.002):paint(TALL_PAINT):at(TALL.at))
local tall = {}
-- Floor bands, and on each face a window or two a floor; the south face shows only over the shop's roof.
for floor = 1, 5 do
  local y = (floor - 1) * TALL_FLOOR + 0.05
  tall[#tall + 1] = box(tw + 0.006, 0.006, td + 0.006, 0.001):move(0, floor * TALL_FLOOR, 0):paint(tokyo.TIMBER)
  for side = 0, 3 do
    if side ~= 0 or y > plan.ROOF then
      local face = ORIGIN:turn(0, 90 * side, 0):move(0, y + 0.03, -td / 2)
      local lit = (floor + side) % 3 == 0
      if side % 2 == 0 then
        tall[#tall + 1] = pane(0.11, lit):at(face)
      else
        tall[#tall + 1] = group { pane(0.05, lit):move(-0.035, 0, 0), pane(0.05, not lit):move(0.035, 0, 0) }:at(face)
      end
    end
  end
  -- Its back has a balcony on each floor above the first: a slab and a solid front.
  if floor > 1 then
    tall[#tall + 1] = group {
      box(tw - 0.02, 0.004, 0.03, 0):move(0, -0.002, -0.015),
      box(tw - 0.02, 0.026, 0.003, 0):move(0, 0.011, -0.03),
    }:paint(tokyo.CONCRETE):at(ORIGIN:turn(0, 180, 0):move(0, (floor - 1) * TALL_FLOOR + 0.003, -td / 2))
  end
end
-- A parapet, a water tank on legs and a stair hut on the roof.
tall[#tall + 1] = box(tw + 0.008, 0.014, td + 0.008, 0.002):move(0, th - 0.004, 0):paint(tokyo.CONCRETE)
tall[#tall + 1] = group {
  cylinder(0.026, 0.04, 10, 0.003):move(0.03, th + 0.03, 0.03):paint(tokyo.STEEL),
  box(0.004, 0.03, 0.004, 0):move(0.03, th + 0.015, 0.03):row(2, 0.036, 0, 0):paint(darker(tokyo.STEEL, 0.3)),
  block(0.06, 0.05, 0.06, 0.002):move(-0.04, th + 0.025, -0.03):paint(tokyo.PLASTERS[1]),
  decal(rectangle(0.022, 0.036), 0.001):move(-0.04, th + 0.02, -0.0605):paint(tokyo.TIMBER),
}
trim(group(tall):at(TALL.at))
-- The tall sign down its east face, toward the lane round the corner.
trim(tokyo.verticalSign(0.22, { colors = { tokyo.NEON[2], tokyo.NEON[5] }, seed = 5 }):at(TALL.at:turn(0, -90, 0):move(0.04, th - 0.05, -tw / 2)))

-- Lattice windows along the third floor's front, one of them lit, and two on its back beside the fans.
for i, x in ipairs { -0.27, 0.0, 0.27 } do
  trim(tokyo.window(0.09, 0.08, { lit = i == 2 }):at(plan.south(3, x, 0.11):move(0, 0, -0.001)))
end
for i, x in ipairs { -0.26, 0.26 } do
  trim(tokyo.window(0.08, 0.07, { lit = i == 1 }):at(plan.north(3, x, 0.1):move(0, 0, -0.001)))
end
