-- The mill: a lower storey with the door and the harp window, and an upper one that lifts off the millstone.
local greece = require "kit.themes.greece"
local site = require "site"
local WHITE, BLUE, AZURE, STONE, GOLD, SHADE = greece.WHITE, greece.BLUE, greece.AZURE, greece.STONE, greece.GOLD, greece.SHADE
local THATCH, FLOUR, CANVAS = 0xE0B060, 0xF6ECD6, 0xFFF4DA

local LOWER, UPPER, LIFT = 0.44, 0.4, 0.24
local foot = at(0, site.CLIFF, 0.12)
local seam = foot:move(0, LOWER, 0)
local rooms = {}

local function onWall(yaw, y) return foot * around(lerp(0.255, 0.205, y / (LOWER + UPPER)), yaw, y):turn(3.4, 0, 0) end

-- The harp, as a picture about 1 high; `line(path, width)` draws it flat or in the round.
local function harp(line, frame, strings)
  local arm = smoothed({ { 0, -0.38 }, { 0.24, -0.3 }, { 0.36, -0.04 }, { 0.24, 0.24 }, { 0.25, 0.4 }, { 0.38, 0.46 } }, 3)
  return group {
    times(4, function(i) return line({ { (i - 2.5) * 0.095, -0.32 }, { (i - 2.5) * 0.095, 0.27 } }, 0.03):paint(strings) end),
    group { line(arm, 0.12):mirrored(), line({ { -0.3, 0.3 }, { 0.3, 0.3 } }, 0.08), line({ { -0.17, -0.45 }, { 0.17, -0.45 } }, 0.1) }:paint(frame) }
end

local function flatHarp(size, frame, strings)
  return harp(function(path, width) return painted(path, width, (width < 0.05 and 0.0012 or 0.0018) / size) end, frame, strings):scale(size)
end

local function laurel(leaf, leaves, stem)
  local sprigs = times(6, function(i)
    local place = at(polar(0.026, 26 * i - 96)):turn(0, 0, 26 * i - 96)
    return { leaf:turn(0, 0, -32):at(place):paint(leaves[1]), leaf:turn(0, 0, 26):at(place):paint(leaves[2]) }
  end)
  return (group(sprigs) + stem):mirrored()
end

local LEAF_OUTLINE = symmetric { { 0, 0.019 }, { -0.0042, 0.011 }, { -0.0036, 0.005 }, { 0, 0 } }
local HARP = harp(function(path, width) return tube(path, width / 2, width < 0.05 and 3 or 6) end, GOLD, WHITE):scale(0.072)
local LAUREL = laurel(loft({ { { 0, 0.019, 0 } }, { { 0.0045, 0.008, 0 }, { 0, 0.008, 0.002 }, { -0.0045, 0.008, 0 }, { 0, 0.008, -0.002 } }, { vec() } }), { 0x4E9E40, 0x7CC455 }, tube(arc(0.026, -100, 60, 8), 0.003):paint(GOLD))

-- The door opens for the harp and the laurel, whose shadows flank it.
do
  local porch = building { at = foot * around(0.19, 80), size = { 0.3, 0.235, 0.17 }, roof = "tiles" }
  local width, height = 0.112, 0.18
  local sill = porch.south:move(0, 0.012, 0)
  local room, roomBehind = site.room(archway(width, height), 0.17, lighter(greece.OCHRE, 0.2), sill)
  porch:carve(room)
  rooms[#rooms + 1] = roomBehind
  scenery { greece.house(porch), greece.portal(width, height):at(sill), block(0.17, 0.0115, 0.05):paint(STONE):at(porch.south:move(0, 0, -0.02)),
            symbol("sun", 0.05, 0.003):paint(GOLD):at(sill:move(0, 0.25, 0)) }

  for i, side in ipairs { 1, -1 } do
    local half = chain({ vec(0, 0), vec(width / 2, 0) }, arc(width / 2, 90, 180, 4, { width / 2, height - width / 2 }))
    local leaf = group { prism(half, 0.006, 0.001):paint(BLUE), box(width / 2 - 0.006, 0.007, 0.009, 0):row(2, 0, 0.085, 0):move(width / 4, 0.07, 0):paint(GOLD),
                         decal(rectangle(0.0015, 0.14), 0.0036):row(2, 0.019, 0, 0):move(width / 4, 0.07, 0):paint(darker(BLUE, 0.4)) }
    door("doorsItems_" .. i, { at = sill:move(-side * width / 2, 0, -0.008), shape = leaf:scale(side, 1, 1), turn = { 0, side * 104, 0 },
                               time = 1.5, sound = i == 1 and "mech/doorWood" or "mech/creak" })
  end

  local SOCKETS = {
    { "harfaEndPlaced", "placeHarfaEnd", HARP, flatHarp(0.072, RECESS, RECESS), x = -0.108, sound = "mech/harp" },
    { "lovorEndPlaced", "placeLovorEnd", LAUREL, laurel(decal(LEAF_OUTLINE), { RECESS, RECESS }, painted(arc(0.026, -100, 60, 8), 0.005):paint(RECESS)),
      x = 0.108, sound = "mech/chime" },
  }
  for _, socket in ipairs(SOCKETS) do
    local face = board { at = sill:move(socket.x, 0.118, 0), size = { 0.062, 0.08 }, paint = greece.MARBLE, depth = 0.004 }
    scenery(socket[4]:scale(0.82, 0.82, 1):at(face))
    door(socket[1], { at = face:move(0, 0, -0.04), shape = socket[3]:scale(0.82), move = { 0, 0, 0.035 }, time = 0.8, sound = socket.sound })
    touch(socket[2], face, { 0.085, 0.11, 0.03 })
  end

  scenery { sack(0.03, FLOUR):scale(2.2, 0.8, 2):at(sill:move(0, 0, 0.06)), sack(0.075, FLOUR):at(sill:move(-0.024, 0, 0.135)),
            sack(0.06):at(sill:move(0.03, 0, 0.13)), greece.lantern(0.035):at(sill:move(0, height, 0.1)) }
  cat("alien_8", { at = sill:move(0, 0.02, 0.055), coat = "black" })

  -- The door's area is back in use while the cat is looked at, so it leaves a tunnel open to the cat and its view.
  -- It stands out before the eaves, and up the wall above them, to be wide enough for a finger in a wide window.
  local front = sill:move(0, 0.12, 0)
  view(nil, "camBigDoor", { at = front, size = { 0.32, 0.28 }, pitch = 8 })
  local shell = box(0.32, 0.44, 0.24, 0):move(0, 0.1, 0.02):cut(box(0.12, 0.17, 0.3, 0):move(0, -0.03, 0.02))
  node "bigDoorZoom":place(front):dress(shell:paint(HIDDEN)):collideExactly(shell)
  view("bigDoor2Zoom", "camBigDoor2", { at = sill:move(0, 0.085, 0), size = { 0.19, 0.22 }, pitch = 6, area = { 0.14, 0.18, 0.09 } })
end

-- The harp lies on a bench behind the cliff.
do
  local bench = at(-0.05, site.NORTH, 0.61, 176)
  scenery(group { block(0.016, 0.034, 0.04):row(2, 0.09, 0, 0):paint(WHITE), block(0.14, 0.01, 0.055):move(0, 0.034, 0):paint(BLUE),
                  cushion(0.05, greece.OCHRE):move(0, 0.044, 0) }:at(bench))
  local harpItem = item("harfaPickup", "itemHarfCombined", { at = bench:move(0, 0.091, 0):turn(8, 0, 0), shape = HARP })
  effect("twinkle", { on = harpItem, size = 0.06, playing = true })
  spot("aitem2Zoom", "camItem2", { at = bench:move(0, 0.03, 0), pitch = 14 })
end

-- The laurel is kept in a barrel on the quay, whose lid screws up as it is turned.
do
  local stand, height = at(0.555, site.QUAY, 0.275, -108), 0.115
  local staves = times(12, function(i)
    local profile = { { 0.044, 0 }, { 0.054, 0.036 }, { 0.054, 0.078 }, { 0.044, height }, { 0.039, height }, { 0.039, 0 } }
    return loft(times(2, function(n)
      return each(profile, function(p) return around(p[1], 30 * (i + n), p[2]).position end)
    end), { crease = 40 }):paint(i % 2 == 0 and ACCENT or darker(ACCENT, 0.12))
  end)
  local hoops = torus(0.0505, 0.0035, 12, 4):turn(0, 15, 0):row(2, 0, 0.072, 0):move(0, 0.057, 0):paint(GOLD)
  local arrows = symbol("arrow", 0.026):turn(0, 0, 90):at(around(0.0535, 15, 0.057)):radial(4):paint(ACCENT_MARK)
  scenery(cylinder(0.058, 0.008, 16):paint(DARK_WOOD):at(stand))
  node "barrelRotator":place(stand:move(0, 0.008, 0)):dress { staves, hoops, arrows }:collide({ 0.115, 0.15, 0.115 }, { 0, 0.075, 0 })
    :animate { turn = { 0, 720, 0 }, time = 2, loop = "loop/turn" }

  local rise, lid = 0.098, stand:move(0, height, 0)
  node "barrelRiser":place(lid):dress {
    cylinder(0.041, 0.008, 12):paint(WOOD), cylinder(0.038, 0.008, 12):move(0, -rise, 0):paint(WOOD),
    cylinder(0.002, rise, 5, 0):move(0.036, -rise, 0.01):mirrored():paint(GOLD), rod(vec(), { 0, -0.026, 0 }, 0.0012, 4):paint(ROPE),
    laurel(decal(LEAF_OUTLINE), { LEAF, LEAF }, group {}):scale(0.85):turn(90, 0, 0):move(0, 0.008, 0) }
    :animate { move = { 0, rise + 0.002, 0 }, ease = function(t) return t ^ 2.2 end }
  item("lovorPickup", "itemLovorCombined", { at = lid:move(0, -0.052, 0), shape = LAUREL:scale(0.95), margin = 0.006 })
  view("aitem4Zoom", "camItem4", { at = stand:move(0, 0.115, 0), size = { 0.24, 0.27 }, pitch = 16,
                                   areaAt = stand:move(0, 0.08, 0), area = { 0.14, 0.17, 0.14 } })
end

-- The shutter of the bay window sinks when its tiles show the harp inside the golden frame.
do
  local bay = building { at = foot * around(0.215, -100), size = { 0.175, 0.385, 0.12 }, roof = "tiles" }
  local width, height, spacing = 0.126, 0.178, 0.054
  local middle = bay.south:move(0, 0.275, 0)
  local room, roomBehind = site.room(rectangle(width, height), 0.13, SHADE, middle)
  bay:carve(room)
  rooms[#rooms + 1] = roomBehind
  scenery { greece.house(bay), border(rectangle(width, height), 0.01, 0.006):paint(BLUE):at(middle),
            box(0.165, 0.012, 0.035):paint(STONE):at(middle:move(0, -height / 2 - 0.0065, -0.004)),
            flatHarp(0.095, BLUE, AZURE):at(bay.south:move(0, 0.1, 0)) }

  local face, goal = middle:move(0, 0, 0.018), vec(0, spacing / 2)
  local cells = grid(2, 3, spacing)
  door("windowDowner", { at = face, move = { 0, -height + 0.001, 0 }, time = 1.5, sound = "mech/slide", shape = {
    box(width, height, 0.006, 0):move(0, 0, 0.003):paint(BLUE),
    each(cells, function(cell, i) return decal(rectangle(0.049, 0.049)):move(cell):paint(i <= 4 and greece.OCHRE or RECESS) end),
    symbol("chevron", 0.013):move(0, 0.014, -0.0006):rosette(4):move(cells[6]):mirrored():paint(AZURE),
    flatHarp(0.098, darker(greece.OCHRE, 0.3), darker(greece.OCHRE, 0.3)):move(goal):move(0, 0, -0.0006),
    border(rectangle(2 * spacing + 0.001, 2 * spacing + 0.001), 0.005, 0.002):move(goal):paint(GOLD) } })
  markers("empMovers_List", face:move(0, 0, -0.002), cells)
  tiles("sliders_List", { at = face:move(goal):move(0, 0, -0.002), columns = 2, rows = 2, spacing = spacing, picture = flatHarp(0.098, BLUE, AZURE) })

  local seat = middle:move(0, -height / 2, 0.07)
  scenery { cushion(0.085, BLUE):at(seat), greece.meander(width, 0.02):at(seat:move(0, 0.135, 0.06)) }
  cat("alien_3", { at = seat:move(0, 0.012, 0), coat = "ginger" })
  view("windowZoom", "camWindow", { at = middle:move(0, -0.06, 0), size = { 0.19, 0.32 }, pitch = 5, areaAt = middle, area = { 0.17, 0.22, 0.08 } })
end

-- The lower storey, now that its rooms are carved.
local function stones(count, least, most, keep)
  return group(times(count, function()
    local yaw, y = chance(0, 360), chance(least, most)
    if not keep(yaw) then return nil end
    return decal(rectangle(chance(0.028, 0.042), 0.018), 0.003):paint(mix(WHITE, STONE, chance(0.25, 0.7))):at(onWall(yaw, y))
  end))
end

scenery {
  lathe({ { 0.255, 0 }, { 0.229, LOWER } }, 32):paint(WHITE):at(foot):cut(group(rooms)),
  lathe({ { 0.262, 0 }, { 0.259, 0.036 }, { 0.25, 0.04 } }, 32):paint(AZURE):at(foot):cut(group(rooms)),
  lathe({ { 0.23, -0.03 }, { 0.246, -0.014 }, { 0.246, 0 } }, 32):paint(BLUE):at(seam:move(0, 0.001, 0)),
  stones(56, 0.06, 0.39, function(yaw) return yaw < 18 or yaw > 115 and yaw < 150 or yaw > 190 and yaw < 235 or yaw > 285 end),
  greece.balcony(0.15, 0.07):at(foot * around(0.235, 170, 0.2)), greece.wallLantern(0.04):at(onWall(125, 0.24)),
  greece.bougainvillea(times(9, function(i) return onWall(212 + 9 * sin(70 * i), 0.04 * i).position end), 0.02),
  greece.bougainvillea(times(7, function(i) return onWall(-52 + 7 * sin(80 * i), 0.04 * i - 0.02).position end), 0.019),
}
site.shutters({ "doki1", "doki2" }, onWall(170, 0.275):move(0, 0, -0.002), 0.066, 0.11, { degrees = 120 })
touch("openBalkon", onWall(170, 0.27), { 0.13, 0.15, 0.1 })
site.shutters({ "vrata1", "vrata2" }, onWall(34, 0.31):move(0, 0, -0.002), 0.05, 0.07, { ajar = 125, degrees = 22, quiet = true, flowers = greece.PINK })
scenery { greece.flowerPot(0.05):at(foot * around(0.285, 121)), sack(0.06, FLOUR):at(foot * around(0.278, 150)) }
postcard("post_greece5", { at = foot * around(0.284, 136):turn(20, 0, 0), view = { "cat3Zoom", "camCat3", at = foot * around(0.28, 136, -0.015) } })

-- The upper storey stands on the millstone's shaft.
local EAVES = vec(0, UPPER, 0)
do
  local thatch = times(3, function(i)
    local function rim(radius, y)
      return each(starOutline(radius, radius * 0.96, 18), function(p) return { p.x, y, p.y } end)
    end
    local radius, y = 0.275 - 0.036 * i, 0.034 * i - 0.05
    return loft({ rim(radius - 0.006, y), rim(radius, y + 0.008), rim(radius - 0.05, y + 0.052) }, { crease = 30 }):paint(lighter(THATCH, 0.1 * i - 0.1))
  end)
  node "windsRiser":place(seam):animate { move = { 0, LIFT, 0 }, time = 3, ease = ease.smooth, sound = "mech/rise", loop = "loop/gears" }
  node "windMillStatic":place(seam):dress {
    lathe({ { 0.229, 0 }, { 0.205, UPPER } }, 32):paint(WHITE), group(thatch):move(EAVES),
    greece.meander(0.092, 0.04):at(around(0.229, 0, 0.02)):radial(16),
    slab(gearOutline(0.15, 16, 0.018), 0.016):move(0, -0.016, 0):paint(WOOD),
    cylinder(0.026, LIFT + 0.02, 10, 0):move(0, -LIFT - 0.02, 0):paint(DARK_WOOD),
  }:hold { stones(40, LOWER + 0.07, LOWER + 0.35, function(yaw) return math.abs(yaw % 90 - 45) < 24 end),
           each({ 0, 90, 180, 270 }, function(yaw)
             return greece.window(0.04, 0.06, { flowers = yaw == 180 and greece.PINK }):at(onWall(yaw, LOWER + (yaw == 0 and 0.14 or 0.22)):move(0, 0, -0.001))
           end) }
  still("windMillStatic", "windParts_List")

  local SAILS, reach = 10, 0.43
  local hub = seam:move(0, 0.355, -0.31)
  local tip, nextTip = vec(0, reach - 0.012, 0), polar(reach - 0.012, 90 - 360 / SAILS)
  local clew, head = lerp(tip, nextTip, 0.66) * 0.93 + vec(0, 0, 0.014), vec(0, 0.07, 0)
  local cloth = each({ { 0, 0.08, CANVAS }, { 0.08, 0.2, BLUE }, { 0.2, 0.99, CANVAS } }, function(band)
    return sheet(3, 1, function(u, v)
      v = lerp(band[1], band[2], v)
      return lerp(lerp(tip, clew, u), head, v) + vec(0, 0, 0.022 * sin(180 * u) * (1 - v))
    end, true):paint(band[3])
  end)
  local spar = group { rod(vec(), { 0, reach, 0 }, 0.0055, 5):paint(DARK_WOOD), cloth,
                       (rod(tip, nextTip, 0.0018, 3) + rod(tip, { 0, 0, -0.13 }, 0.0013, 3)):paint(ROPE) }
  node "Cylinder.033":place(hub):dress { rod(vec(), { 0, 0, 0.12 }, 0.018, 8):paint(DARK_WOOD), disc(0.04, 0.02):move(0, 0, 0.104):paint(BLUE) }
  node "millRotator":place(hub):animate { turn = { 0, 0, -360 }, time = 1.8 }
  node "Cylinder":place(hub):dress { spar:rosette(SAILS), disc(0.036, 0.03, 10):move(0, 0, 0.015):paint(BLUE),
                                     rod(vec(), { 0, 0, -0.14 }, 0.008):paint(DARK_WOOD), sphere(0.014, 8):move(0, 0, -0.14):paint(GOLD) }
end

-- The ball on the dome opens it like a flower. The rings inside make a trident, whose ends are on the rim
-- and whose likeness is on the thatch.
do
  local CODE, radius = { 0, 6, 4, 2 }, 0.128
  local deck = seam:move(EAVES):move(0, 0.125, 0):turn(0, 180, 0)
  local face = deck:turn(90, 0, 0)
  local trident = group {
    painted({ { 0, -0.14 }, { 0, 0.112 } }, 0.017), decal { { -0.017, 0.108 }, { 0.017, 0.108 }, { 0, 0.127 } },
    group { painted(smoothed { { 0, -0.028 }, { 0.036, -0.018 }, { 0.056, 0.02 }, { 0.058, 0.088 } }, 0.015),
            decal { { 0.042, 0.084 }, { 0.074, 0.084 }, { 0.058, 0.113 } } }:mirrored(),
    painted({ { -0.018, -0.07 }, { 0.018, -0.07 } }, 0.011) }
  local inner = cylinder(0.107, 0.1, 32, 0):move(0, -0.05, 0):turn(90, 0, 0)
  local rim = ring(0.107, radius, 0.01, 32):paint(BLUE) + trident:cut(inner):clip(inner:scale(radius / 0.107)):move(0, 0, -0.01):paint(ACCENT_MARK)
  node "windsRiser":hold { cylinder(radius + 0.008, 0.04, 32):paint(WHITE):at(deck:move(0, -0.04, 0)), (rim + decal(circle(0.11)):paint(RECESS)):at(face) }
  local model = disc(0.036, 0.012, 20):paint(BLUE) + trident:scale(0.24, 0.24, 1):move(0, 0.0015, -0.012):paint(ACCENT_MARK)
  node "windsRiser":hold(model:at(deck:move(0, -0.07, -0.178):turn(46, 0, 0)))
  local rings = pictureRings("kruznicaRotator_List", { at = face, radii = { 0.106, 0.084, 0.062, 0.04 }, picture = trident:paint(ACCENT_MARK), speed = -1 })
  for i, part in ipairs(rings) do part:place(face:turn(0, 0, 45 * CODE[i])) end

  local shell = lathe(chain(arc(radius + 0.004, 0, 86, 6), arc(radius - 0.002, 86, 0, 6)), 24, { crease = 61, closed = true })
  local petal = shell:turn(0, 7.5, 0):paint(function(p, normal) return p:dot(normal) > 0 and BLUE or AZURE end)
    :clip(block(0.2, 0.2, 0.2, 0):move(0.1, -0.01, -0.1):turn(0, 45, 0):paint(GOLD))
    + tube(arc(radius + 0.004, 0, 84, 6), 0.003, 4):turn(0, 90, 0):paint(GOLD)
  for i, part in ipairs(nodes "kupolaUpers_List") do
    door(part, { at = deck:turn(0, 90 * i + 45, 0):move(0, 0, -radius), shape = petal:move(0, 0, radius), turn = { -150, 0, 0 }, time = 1.5,
                 sound = i == 1 and "mech/doorMetal" or "mech/whoosh" })
  end
  local ball = sphere(0.024, 12):paint(gloss(ACCENT)) + cone(0.018, 0.016, 12, 0.01):move(0, -0.032, 0):paint(GOLD)
  door("Sphere", { at = deck:move(0, radius + 0.03, 0), shape = ball, move = { 0, -radius - 0.018, 0 }, scale = 0.3, time = 1.5, sound = "mech/button" }):collide(0.008)
  effect("twinkle", { on = "Sphere", size = 0.06, playing = true })

  -- The area stays behind when the mill rises, and ends up out of sight within it.
  view(nil, "camKupola", { at = deck:move(0, 0.025, 0), size = { 0.29, 0.32 }, pitch = 55 })
  local cover = lathe({ { 0.17, -0.06 }, { 0.15, 0.1 }, { 0.06, 0.195 } }, 12)
  node "kupolaZoom":place(deck):dress(cover:paint(HIDDEN)):collideConvex(cover)
end

-- The millstone goes round with a cat on the sacks, a cat in a cupboard, and a postcard.
do
  local floor = seam:move(0, 0.014, 0)
  node "wheelInside":place(seam):animate { turn = { 0, 360, 0 }, time = 12 }
  local stone = node "insideWheeler":dress { cylinder(0.21, 0.014, 32):paint(STONE), cylinder(0.04, 0.03, 10):paint(GOLD) }
  local paint = site.paintOn(stone, painted({ { 0.02, 0.05 }, { 0.06, 0.19 } }, 0.004):rosette(14):turn(90, 0, 0):move(0, 0.014, 0):paint(darker(STONE, 0.25)))
  local function spoke(yaw, radius) return floor * around(radius, yaw) end

  stone:hold { sack(0.03, FLOUR):scale(2.4, 0.7, 2.2):at(spoke(20, 0.145)), sack(0.08, FLOUR):at(spoke(-8, 0.08)), sack(0.066):at(spoke(52, 0.095)),
               dome(0.025, 8):scale(1, 0.5, 1):paint(WHITE):at(spoke(-8, 0.17)) }
  cat("alien_9", { at = spoke(20, 0.145):move(0, 0.017, 0), coat = "grey", view = { "wheelInsideZoom", "camWheelInside", pitch = 7, area = { 0.14, 0.14, 0.09 } } })

  local wheat = times(7, function(i)
    local ear = rod(vec(), { 0, 0.075, 0 }, 0.0012, 3) + sphere(0.005, 5):scale(1, 2.8, 1):move(0, 0.082, 0)
    return ear:turn(chance(6, 18), 51 * i, 0):paint(greece.OCHRE)
  end)
  stone:hold { group { basket(0.036, 0.05, 10), wheat }:at(spoke(270, 0.115)), crate(0.045):at(spoke(308, 0.14)) }
  postcard("post_greece4", { at = spoke(270, 0.172):turn(18, 0, 0),
                             view = { "cat4Zoom", "camCat4", at = spoke(270, 0.155):move(0, -0.005, 0), pitch = 7, area = { 0.12, 0.11, 0.07 } } })

  local front, width, height, plinthHeight = spoke(150, 0.168), 0.114, 0.118, 0.042
  local sill = front:move(0, plinthHeight, 0)
  local heart = symbol("heart", 0.04):paint(WHITE):at(around(width / 2 + 0.015, 90, 0.11)):mirrored():move(0, 0, 0.0525)
  paint:hold(heart:at(front))
  stone:hold { block(width + 0.03, height + plinthHeight + 0.012, 0.105):move(0, 0, 0.0525):paint(BLUE):at(front)
                 :cut(hollow(rectangle(width, height), 0.095, lighter(greece.OCHRE, 0.2)):at(sill:move(0, height / 2, 0))),
               cushion(0.075, AZURE):at(sill:move(0, 0, 0.052)) }
  cat("alien_10", { at = sill:move(0, 0.011, 0.05), coat = "white" })
  slider("vrataLevers", { at = front:move(-0.048, plinthHeight / 2, 0), travel = { 0.096, 0 }, radius = 0.016, on = stone,
                          shape = knob(0.016, symbol("chevron", 0.018):turn(0, 0, -90)) })

  -- Each half is three panels that fold like a screen: the outermost carries the others.
  local panel = width / 6
  for name, side in pairs { woodLeft = 1, woodRight = -1 } do
    for i, degrees in ipairs { 160, -160, 115 } do
      local leaf = block(panel, height, 0.003, 0.0008):paint(i == 2 and lighter(WOOD, 0.15) or WOOD)
        + symbol("diamond", 0.014):move(0, height * 0.7, -0.0015):paint(DARK_WOOD)
      door(name .. i, { at = sill:move(-side * panel * i, 0, -0.002), shape = leaf:move(side * panel / 2, 0, 0), turn = { 0, side * degrees, 0 },
                        sound = i == 3 and "mech/doorWood" or "mech/creak" })
    end
  end
  view("wheelInside2Zoom", "camWheelInside2", { at = front:move(0, 0.08, 0), size = { 0.19, 0.2 }, pitch = 4, area = { 0.14, 0.16, 0.05 } })
end
