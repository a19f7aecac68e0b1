-- The east side: the double door with its bolts, the antler inside it, and the cellar hatch that a lever opens.
local germany, tavern = require "kit.themes.germany", require "tavern"
local OAK, STONE, IRON = germany.OAK, germany.STONE, germany.IRON
local inn = tavern.inn

-- A turn arrow drawn in finer steps than the kit's, so that its arc reads round at the size of a close-up.
local function roundArrow(radius, from, to, width)
  local head = symbol("triangle", width * 4):move(radius, 0, -0.0004):scale(1, to > from and 1 or -1, 1):turn(0, 0, to)
  return painted(arc(radius, from, to, math.ceil(math.abs(to - from) / 12)), width) + head
end

-- The double door. Each leaf has a knob that draws its bolt: the left one turns counterclockwise and the right one
-- clockwise. Then the leaves swing out, and the antler on the back wall turns clockwise to lower the screen.
do
  local foot = inn.east:move(-0.06, 0, 0)
  local width, height, depth = 0.15, 0.19, 0.14
  germany.niche(inn, foot, width, height, depth)
  scenery(stairs(0.19, 0.012, 0.03, 1):paint(STONE):at(foot:move(0, -0.011, -0.03)))
  for i, side in ipairs { 1, -1 } do
    local hinge = foot:move(-side * width / 2, 0.002, -0.002)
    local leaf = (shutterLeaf(width / 2 - 0.002, height - 0.004, ACCENT) + sphere(0.005, 8):move(width / 2 - 0.012, 0.09, -0.006):paint(BRASS))
      :scale(side, 1, 1)
    local part = node("doorBig_" .. i):place(hinge):dress(leaf):collide(0.002)
    part:animate { turn = { 0, side * 100, 0 }, time = 1.2, sound = "mech/doorWood" }

    local y = i == 1 and 0.125 or 0.075
    local knob = foot:move(-side * 0.04, y, -0.009)
    dial("doorRotator_" .. i, { at = knob, speed = side, radius = 0.014, touch = "rotatorDoorClick_" .. i, on = "doorBig_" .. i })
    -- One whole turn, from the top round to the top again, where a pointer waits for the knob's arrow.
    local arrow = side > 0 and turnArrow(0.024, 112, 428, 0.003) or turnArrow(0.024, 68, -248, 0.003)
    local pointer = symbol("triangle", 0.011):turn(0, 0, 180):move(0, 0.025, 0)
    fix((arrow + pointer):paint(BRASS):at(knob:move(0, 0, -0.001)), "doorBig_" .. i)
    local bolt = foot:move(-side * 0.004, y, -0.008)
    fix(group { box(0.012, 0.014, 0.004, 0):move(-side * 0.016, 0, 0), box(0.012, 0.014, 0.004, 0):move(side * 0.016, 0, 0) }:paint(IRON):at(bolt),
        "doorBig_" .. i)
    node("doorSliderMover_" .. i):place(bolt:move(0, 0, -0.003)):dress(box(0.05, 0.007, 0.005, 0.001):paint(metal(0xD9D4CC)))
      :animate { move = { -side * 0.03, 0, 0 }, time = 0.4, sound = "mech/latch" }
  end

  local back = foot:move(0, 0, depth - 0.002)
  local ANTLER = { x = -0.03, y = 0.12, radius = 0.028 }
  -- Its own arrow runs round the bottom of the disc, below the skull, the way that it turns.
  local antler = group {
    disc(ANTLER.radius, 0.008, 20):paint(ACCENT),
    group(each({ 1, -1 }, function(side)
      return group {
        tube({ { side * 0.008, 0.01, -0.008 }, { side * 0.022, 0.03, -0.01 }, { side * 0.03, 0.055, -0.01 } }, 0.003, 5),
        rod({ side * 0.02, 0.028, -0.01 }, { side * 0.008, 0.042, -0.01 }, 0.0022, 4),
      }
    end)):paint(ACCENT_MARK),
    roundArrow(0.0205, 10, -190, 0.0042):move(0, 0, -0.008):paint(ACCENT_MARK),
    sphere(0.012, 8):scale(1, 1.2, 0.8):move(0, -0.004, -0.01):paint(lighter(OAK, 0.3)),
  }
  node "antler":place(back:move(ANTLER.x, ANTLER.y, -0.001)):dress(antler):collideConvex(cylinder(0.032, 0.012, 10, 0):turn(-90, 0, 0))
    :animate { turn = { 0, 0, -360 }, time = 2, loop = "loop/turn" }
  -- Once round clockwise, from the antlers' top back to it.
  trim(group { roundArrow(0.045, 78, -258, 0.004), symbol("triangle", 0.014):turn(0, 0, 180):move(0, 0.046, 0) }:paint(BRASS)
    :at(back:move(ANTLER.x, ANTLER.y, 0)))

  -- The screen hangs by a cord from its right corner, up over a wheel in the ceiling and back to the rim of the antler's
  -- disc, where the rest of it is wound. A clockwise turn pays the cord out and lets the screen down; the cord rides
  -- with the screen, and what it has to spare lies up in the wall.
  local SCREEN = { x = 0.04, z = 0.06, height = 0.125, drop = 0.128 }
  local CORD, CEILING = 0.002, height
  local corner = SCREEN.x + 0.028
  local wheel = { x = corner - 0.009, radius = 0.009 }
  local centre, entry = vec(ANTLER.x, ANTLER.y), vec(wheel.x - wheel.radius, CEILING)
  local reach = (entry - centre):length()
  local wound = ANTLER.radius + 0.0018
  local leaves = math.deg(math.atan(entry.y - centre.y, entry.x - centre.x) + math.acos(wound / reach))
  local rimZ = depth - 0.002 - 0.005
  local screen = block(0.07, SCREEN.height, 0.006, 0.002):paint(lighter(OAK, 0.1))
    + decal(rectangle(0.05, 0.004), 0.004):row(3, 0, 0.036, 0):move(0, 0.062, 0):paint(OAK)
    + torus(0.0035, 0.0011, 8, 4):turn(90, 0, 0):move(corner - SCREEN.x, SCREEN.height + 0.002, 0):paint(IRON)
    + rod({ corner - SCREEN.x, SCREEN.height + 0.004, 0 }, { corner - SCREEN.x, CEILING + SCREEN.drop + 0.02, 0 }, CORD, 4):paint(ROPE)
  door("antlerDownder", { at = foot:move(SCREEN.x, 0, SCREEN.z), move = { 0, -SCREEN.drop, 0 }, time = 1.4, sound = "mech/slide", shape = screen })
  -- The cord is too thin to gain from baked shade.
  trim(group {
    torus(wound, 0.0018, 20, 4):turn(90, 0, 0):move(ANTLER.x, ANTLER.y, rimZ),
    rod(vec(centre + polar(wound, leaves)) + vec(0, 0, rimZ), { entry.x, entry.y + 0.001, SCREEN.z }, CORD, 4),
  }:paint(ROPE):at(foot))
  scenery(group {
    disc(wheel.radius, 0.004, 14):move(wheel.x, CEILING, SCREEN.z + 0.002):paint(metal(0x9DA0A8)),
    cylinder(0.0022, 0.008, 6, 0):turn(-90, 0, 0):move(wheel.x, CEILING, SCREEN.z + 0.004):paint(IRON),
  }:at(foot))
  cat("alien_2", { at = foot:move(0.04, 0.002, 0.1), coat = "brown" })
  view("doorZoom", "camDoor", { at = foot:move(0, 0.1, 0), size = { 0.22, 0.24 }, pitch = 8, area = { 0.18, 0.24, 0.05 } })
end

-- The cellar hatch and the slot of its lever. Once the lever is in, pull it down and the hatch opens on the key.
do
  local wall = inn.east:move(0.13, 0, 0)
  local hatch = wall:move(0.03, 0, -0.002)
  local cavity = block(0.1, 0.1, 0.075, 0):move(0, 0.006, -0.052):paint(germany.SHADE)
  scenery(block(0.13, 0.034, 0.1, 0.003):move(0, 0, -0.05):paint(STONE):cut(cavity):at(hatch))
  -- The key leans on a green cloth against the box's back, tipped up to the close-up, so that it shows whole.
  trim(group { box(0.09, 0.003, 0.06, 0):move(0, 0.0075, -0.05), box(0.09, 0.02, 0.003, 0):move(0, 0.016, -0.017) }
    :paint(germany.SHUTTER):at(hatch))
  item("keyPickup", "itemKey", { at = hatch:move(-0.031, 0.022, -0.027):turn(34, 0, 0), shape = tavern.LOOSE_KEY, icon = { 0, 0, 25 } })
  local lid = box(0.12, 0.007, 0.098, 0.002):move(0, 0.0035, -0.049):paint(lighter(OAK, 0.1))
    + box(0.004, 0.002, 0.09, 0):move(0, 0.0075, -0.049):row(3, 0.03, 0, 0):paint(OAK)
    + torus(0.008, 0.0015, 8, 4):move(0, 0.008, -0.085):paint(IRON)
  door("basementDoor", { at = hatch:move(0, 0.034, 0), shape = lid, turn = { 80, 0, 0 }, sound = "mech/doorWood" })

  local slot = wall:move(-0.07, 0.1, 0)
  scenery(group { plate(0.036, 0.1, 0.004, 0.004):paint(IRON), grooves({ { { 0, 0.03 }, { 0, -0.035 } } }, 0.008):move(0, 0, -0.004) }:at(slot))
  local mover = node "leverMover":place(slot:move(0, 0.03, -0.006)):dress(block(0.022, 0.016, 0.008, 0.002):move(0, -0.008, -0.004):paint(ACCENT))
  mover:animate { move = { 0, -0.065, 0 }, time = 0.6, loop = "loop/slideMetal" }
  touch("leverClicker", slot:move(0, 0.03, -0.01), { 0.05, 0.05, 0.02 })
  node "placeLeverHere":place(slot)
  scenery(symbol("triangle", 0.012):turn(0, 0, 180):paint(BRASS):at(slot:move(0, -0.065, -0.004)))
  local lever = tavern.LEVER
  node "leverPickup":place(slot:move(0, 0.03, -0.03)):dress(lever:turn(-90, 0, 0)):animate { move = { 0, 0, 0.02 }, time = 0.5, ease = ease.smooth, sound = "mech/latch" }
  view("pumpZoom", "camPump", { at = wall:move(-0.02, 0.06, -0.04), size = { 0.24, 0.2 }, pitch = 34, area = { 0.22, 0.18, 0.12 } })

  -- A spider hangs from the eaves on its thread.
  local eave = wall:move(0.06, 0.43, -0.03)
  scenery(rod({ 0, 0, 0 }, { 0, -0.14, 0 }, 0.0006, 3):paint(0xF4F4F4):at(eave))
  local spider = node "spider":place(eave:move(0, -0.14, 0)):dress(sphere(0.008, 8):scale(1, 0.8, 1):paint(0x2A2430) + sphere(0.005, 6):move(0, 0.006, -0.004):paint(0x2A2430))
  spider:animate { move = { 0, 0.03, 0 }, time = 1, ease = ease.thereAndBack }
  for i, side in ipairs { 1, -1 } do
    node("leg" .. i):place(eave:move(0, -0.14, 0)):dress(group(times(3, function(k)
      return tube({ { 0, 0, 0 }, { side * 0.01, 0.004, (k - 2) * 0.006 }, { side * 0.016, -0.006, (k - 2) * 0.008 } }, 0.0009, 3)
    end)):paint(0x2A2430)):animate { turn = { 0, 0, side * 14 }, time = 1, ease = ease.swing }
  end
end
