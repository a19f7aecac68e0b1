-- The tall tower behind the hall. At its foot on the north a porch holds the tower door: four tiles of a fish,
-- head, two alike pieces of its body and tail, that trade places until the fish is whole; the door then swings
-- on the tenth cat. High on its south face a round window of four cubes shows a gold star once each cube is
-- turned home, and opens on the sixth cat. Shutters on its west side swing at a tap.
local atlantis, plan = require "kit.themes.atlantis", require "plan"

local T, H, R = plan.TOWER, plan.TOWER_H, plan.TOWER_R
local function radiusAt(y) return R * lerp(1, 0.88, y / H) end

-- The cube window's bay on the south face, and its room.
local BAY_Y, BAY_W, BAY_H = 0.45, 0.15, 0.15
local bay = T:move(0, BAY_Y, -radiusAt(BAY_Y + BAY_H / 2) - 0.012)
local windowAt = bay:move(0, BAY_H / 2, -0.001)
-- The city's tower is a lighthouse: over its gallery, where the theme's tower has a cone, a lantern of warm
-- light between bronze mullions under a ribbed dome of verdigris.
local function lantern(radius)
  local glassR, glassH, domeR = radius * 0.62, 0.075, radius * 0.74
  local capY = 0.03 + glassH
  return group {
    cylinder(radius * 0.98, 0.03, 12, 0):move(0, -0.004, 0):paint(lighter(atlantis.MARBLE, 0.05)),
    cylinder(radius * 0.8, 0.006, 12, 0):move(0, 0.026, 0):paint(atlantis.GOLD),
    cylinder(glassR, glassH, 8, 0):move(0, 0.03, 0):paint(glowing(0xFFE7A0, 0xFFD66E)),
    box(0.006, glassH, 0.006, 0):move(0, 0.03 + glassH / 2, -glassR - 0.001):turn(0, 22.5, 0):radial(8):paint(metal(atlantis.BRONZE)),
    cylinder(domeR * 1.04, 0.008, 12, 0):move(0, capY, 0):paint(atlantis.GOLD),
    lathe(arc(domeR, 0, 90, 4), 12, { crease = 61 }):move(0, capY + 0.008, 0):paint(metal(atlantis.VERDIGRIS)),
    atlantis.ribs(domeR, 6):move(0, capY + 0.008, 0),
    sphere(domeR * 0.14, 6):move(0, capY + 0.008 + domeR, 0):paint(atlantis.GOLD),
    cone(domeR * 0.06, domeR * 0.5, 5):move(0, capY + 0.008 + domeR * 1.08, 0):paint(atlantis.GOLD),
  }
end
local towerShape = atlantis.tower { at = T, height = H, radius = R, floors = 4 }
  :clip(box(0.6, H + 0.006, 0.6, 0):move(0, (H + 0.006) / 2, 0):at(T))
  :cut(plan.room(0.1, 0.11, 0.1):at(bay:move(0, 0.02, -0.01)))
scenery(towerShape)
scenery(lantern(R * 0.88):at(T:move(0, H, 0)))
scenery(group {
  block(BAY_W, BAY_H, 0.03, 0.003):move(0, 0, 0.015):paint(atlantis.MARBLE):cut(plan.room(0.1, 0.11, 0.1):move(0, 0.02, -0.01)),
  box(BAY_W + 0.014, 0.012, 0.036, 0.002):move(0, BAY_H + 0.006, 0.015):paint(atlantis.GOLD),
  box(BAY_W + 0.01, 0.01, 0.036, 0.002):move(0, -0.004, 0.015):paint(lighter(atlantis.MARBLE, 0.1)),
}:at(bay))
cat("alien_6", { at = bay:move(0, 0.022, 0.05), size = 0.85 })

-- The window: a ring that turns for show about four cubes, hinged on its left to swing open.
local WIN_R = 0.052
node("cat6Window_Frame"):place(windowAt):dress(ring(WIN_R + 0.002, WIN_R + 0.012, 0.006, 24):paint(atlantis.GOLD))
local win = node("cat6Window"):place(windowAt:move(-WIN_R, 0, -0.002))
win:animate { turn = { 0, 110, 0 }, time = 1.4, ease = ease.smooth, sound = "mech/doorMetal" }
local cylinderPath = "cat6Window/cat6Cylinder"
local ringShape = ring(WIN_R - 0.012, WIN_R, 0.006, 24)
local wheel = node(cylinderPath):place(windowAt:move(0, 0, -0.003)):dress(group {
  ringShape:paint(ACCENT),
  symbol("triangle", 0.008, 0.0008):move(0, WIN_R - 0.006, -0.006):rosette(4):paint(ACCENT_MARK),
})
wheel:animate { turn = { 0, 0, followingTurn(-1) }, time = 4, loop = "loop/turn" }:sound("Hotspot", "mech/detent")
node("cat6Cylinder2"):place(windowAt:move(0, 0, -0.003)):collideExactly(ringShape)
node("cat6Cylinder/cat6Cylinder"):place(windowAt:move(0, 0, -0.003))
fix(decal(circle(WIN_R - 0.012, 20), 0.0005):paint(atlantis.PANE):at(windowAt:move(0, 0, -0.001)), "cat6Window")

-- The cubes, two by two. Each home face shows a quarter of the star; the others show one to three dots. A
-- quarter turn tips the top away.
local CUBE, GAP = 0.026, 0.029
local STAR = extrude(starOutline(0.04, 0.018, 5), 0.0008)
local places = { { -1, 1 }, { 1, 1 }, { -1, -1 }, { 1, -1 } }
for i, cube in ipairs(nodes "cat6Cube_List") do
  local offset = vec(places[i][1] * GAP / 2, places[i][2] * GAP / 2, 0)
  local centre = windowAt:move(offset.x, offset.y, -CUBE / 2 - 0.004)
  node("cat6Cube" .. ({ 1, 2, 4, 3 })[i] .. "_Empty"):place(centre)
  local home = STAR:move(-offset.x, -offset.y, 0):clip(box(CUBE - 0.003, CUBE - 0.003, 0.01, 0)):paint(atlantis.GOLD)
  local faces = { home }
  for dots = 1, 3 do
    faces[#faces + 1] = group(times(dots, function(d) return decal(circle(0.0028, 8), 0.0006):move((d - (dots + 1) / 2) * 0.007, 0, 0) end)):paint(ACCENT_MARK)
  end
  local shape = group {
    box(CUBE, CUBE, CUBE, 0.003):paint(ACCENT),
    faces[1]:move(0, 0, -CUBE / 2 - 0.0004),
    faces[2]:turn(-90, 0, 0):move(0, -CUBE / 2 - 0.0004, 0),
    faces[3]:turn(180, 0, 0):move(0, 0, CUBE / 2 + 0.0004),
    faces[4]:turn(90, 0, 0):move(0, CUBE / 2 + 0.0004, 0),
  }
  cube:place(centre):dress(shape):collide(0.001)
    :animate { turn = { 360, 0, 0 }, time = 2, sound = "mech/tile" }
end
-- Under the window, a plaque of the faces in the order that taps bring them round: one dot, two, three, and
-- then the home face, where the four cubes together make the gold star.
local PLAQUE_W, PLAQUE_H, TILE = 0.13, 0.044, 0.013
local plaqueFront = bay:move(0, -0.012 - PLAQUE_H / 2, -0.0045)
local function dots(count, size)
  return group(times(count, function(d) return decal(circle(size * 0.14, 8), 0.0006):move((d - (count + 1) / 2) * size * 0.31, 0, 0) end))
end
local sequence = {}
for k = 1, 3 do
  local x = -0.052 + (k - 1) * 0.026
  sequence[#sequence + 1] = decal(rectangle(TILE, TILE, 0.002), 0.0004):move(x, 0, 0):paint(atlantis.SHADE)
  sequence[#sequence + 1] = dots(k, TILE):move(x, 0, 0):paint(atlantis.MARBLE)
  sequence[#sequence + 1] = symbol("triangle", 0.007, 0.0006):turn(0, 0, -90):move(x + 0.013, 0, 0):paint(atlantis.GOLD)
end
local HOME = 0.03
sequence[#sequence + 1] = decal(rectangle(HOME, HOME, 0.002), 0.0004):move(0.04, 0, 0):paint(atlantis.SHADE)
sequence[#sequence + 1] = group {
  decal(rectangle(HOME, 0.0012), 0.001), decal(rectangle(0.0012, HOME), 0.001),
}:move(0.04, 0, 0):paint(atlantis.MARBLE)
sequence[#sequence + 1] = decal(starOutline(0.0135, 0.006, 5), 0.0008):move(0.04, 0, 0):paint(atlantis.GOLD)
scenery(group {
  block(PLAQUE_W, PLAQUE_H, 0.04, 0.003):move(0, -PLAQUE_H / 2, 0.02):paint(lighter(atlantis.MARBLE, 0.05)),
  border(rectangle(PLAQUE_W - 0.004, PLAQUE_H - 0.004), 0.003, 0.0015):paint(atlantis.GOLD),
}:at(plaqueFront))
trim(group(sequence):at(plaqueFront))
view("cat6Zoom", "camCat6", { at = windowAt, size = { 0.16, 0.16 }, pitch = 6, area = { 0.2, 0.2, 0.04 }, areaAt = windowAt:move(0, 0, -0.035) })

-- The porch on the north side, with the fish door and the tenth cat's room behind it.
local PORCH_W, PORCH_H, PORCH_D = 0.18, 0.205, 0.07
local porch = T:turn(0, 180, 0):move(0, 0, -R - PORCH_D / 2 + 0.01)
local porchFront = porch:move(0, 0, -PORCH_D / 2 - 0.001)
local DOOR_W, DOOR_H = 0.14, 0.09
local doorAt = porchFront:move(0, 0.04, 0)
scenery(group {
  block(PORCH_W, PORCH_H, PORCH_D, 0.003):paint(atlantis.stained(atlantis.MARBLE, 0.08)),
  box(PORCH_W + 0.014, 0.012, PORCH_D + 0.014, 0.002):move(0, PORCH_H, 0):paint(atlantis.GOLD),
  prism({ { -PORCH_W / 2 - 0.006, 0 }, { PORCH_W / 2 + 0.006, 0 }, { 0, 0.04 } }, PORCH_D + 0.01, 0.002):move(0, PORCH_H + 0.006, 0):paint(atlantis.VERDIGRIS),
}:at(porch):cut(plan.room(DOOR_W - 0.01, DOOR_H + 0.01, 0.09):at(doorAt:move(0, -0.005, -0.005))))
node("frameTowerPuzz"):place(doorAt):dress(group {
  border(rectangle(DOOR_W, DOOR_H, 0.004), 0.008, 0.008):move(0, DOOR_H / 2, 0):paint(atlantis.BRONZE),
  box(DOOR_W + 0.03, 0.01, 0.014, 0.002):move(0, DOOR_H + 0.012, -0.004):paint(atlantis.GOLD),
})
cat("alien_10", { at = doorAt:move(0, 0, 0.05), size = 0.85 })

local door = node("brownDoor4"):place(doorAt:move(-DOOR_W / 2, 0, -0.002)):dress(
  plate(DOOR_W - 0.002, DOOR_H - 0.002, 0.004, 0.003):move(DOOR_W / 2, DOOR_H / 2, 0.002):paint(atlantis.BRONZE))
door:animate { turn = { 0, -105, 0 }, time = 1.4, ease = ease.smooth, sound = "mech/doorMetal" }

-- The fish, nose to the left: slot 0 its head, slots 1 and 2 alike pieces of its body, slot 3 its tail. Piece
-- S1 belongs on slot 2, S2 on 3, S3 on 0 and S4 on 1; each starts on the slot of its own number.
local TILE_W, TILE_H = 0.03, 0.072
local function fishParts(spots)
  return {
    head = group {
      decal(ellipse(0.05, 0.044, 16), 0.0005):move(0.012, 0, 0),
      decal(circle(0.0045, 8), 0.0009):move(-0.001, 0.006, 0):paint(spots),
      decal(rectangle(0.003, 0.036), 0.0009):move(0.01, 0, 0):paint(spots),
    },
    body = group {
      decal(rectangle(TILE_W - 0.001, 0.044), 0.0005),
      decal({ { -0.01, 0.022 }, { 0.01, 0.022 }, { 0.004, 0.033 } }, 0.0005),
      decal(circle(0.005, 8), 0.0009):move(-0.006, 0.008, 0):row(2, 0.012, 0, 0):paint(spots),
      decal(circle(0.005, 8), 0.0009):move(0, -0.008, 0):paint(spots),
    },
    tail = group {
      decal(rectangle(0.01, 0.03), 0.0005):move(-0.01, 0, 0),
      decal({ { -0.006, 0 }, { 0.014, 0.03 }, { 0.006, 0 }, { 0.014, -0.03 } }, 0.0005),
    },
  }
end
local SHOWS = { "body", "tail", "head", "body" }
local tileParts = fishParts(ACCENT)
for i, piece in ipairs(nodes "doorPeaceSList") do
  local slot = doorAt:move((i - 2.5) * (TILE_W + 0.002), DOOR_H / 2, -0.004)
  piece:place(slot):dress(group {
    plate(TILE_W, TILE_H, 0.006, 0.003):paint(ACCENT),
    tileParts[SHOWS[i]]:move(0, 0, -0.006):paint(ACCENT_MARK),
  }):collide(0.001):sound("Play", "mech/tile")
end

-- Over the door, a plaque of the whole fish as the four tiles make it, drawn in gold.
local plaqueParts, FISH_SCALE = fishParts(atlantis.SHADE), 0.45
local fishPlaque = porchFront:move(0, DOOR_H + 0.084, -0.001)
local whole = {}
for k, part in ipairs { "head", "body", "body", "tail" } do
  local x = (k - 2.5) * (TILE_W + 0.002)
  whole[#whole + 1] = plaqueParts[part]:move(x, 0, 0)
  if k > 1 then whole[#whole + 1] = decal(rectangle(0.0016, TILE_H), 0.0012):move(x - (TILE_W + 0.002) / 2, 0, 0):paint(atlantis.MARBLE) end
end
scenery(group {
  plate(0.09, 0.04, 0.004, 0.004):move(0, 0, 0.001):paint(atlantis.SHADE),
  border(rectangle(0.09, 0.04, 0.004), 0.0035, 0.005):paint(atlantis.GOLD),
}:at(fishPlaque))
trim(group(whole):scale(FISH_SCALE, FISH_SCALE, 1):move(0, 0, -0.0032):paint(atlantis.GOLD):at(fishPlaque))
view("cat10Zoom", "camCat10", { at = doorAt:move(0, DOOR_H / 2, 0), size = { 0.2, 0.16 }, pitch = 8, area = { 0.2, 0.16, 0.06 } })

-- The shutters on the west side, which swing open and shut at a tap.
local shutters = T:turn(0, 90, 0):move(0, 0.3, -radiusAt(0.3) - 0.006)
scenery(group { decal(rectangle(0.036, 0.05, 0.004), 0.0008):paint(atlantis.SHADE),
                border(rectangle(0.036, 0.05, 0.004), 0.005, 0.006):paint(atlantis.MARBLE) }:at(shutters:move(0, 0, 0.002)))
node("Empty_TowerDoor"):place(shutters)
for i, leaf in ipairs { "brownDoor1", "brownDoor2" } do
  local side = i == 1 and -1 or 1
  node(leaf):place(shutters:move(side * 0.018, -0.025, -0.004)):dress(
    plate(0.018, 0.05, 0.003, 0.002):move(-side * 0.009, 0.025, 0):paint(atlantis.BRONZE))
    :animate { turn = { 0, side * 110, 0 }, ease = ease.thereAndBack, time = 2.4, sound = "mech/creak" }
end
touch("doorClick", shutters:move(0, 0, -0.02), { 0.12, 0.12, 0.03 })
-- A plain door on the tower's east foot: a leaf of bronze gone green under a gold lintel.
node("DoorTower_1"):place(T:turn(0, -90, 0):move(0, 0, -R - 0.002)):dress(group {
  plate(0.05, 0.075, 0.006, 0.004):move(0, 0.0375, 0.003):paint(metal(atlantis.VERDIGRIS)),
  decal(rectangle(0.0015, 0.066), 0.0008):move(0, 0.0375, -0.003):paint(darker(atlantis.VERDIGRIS, 0.3)),
  box(0.062, 0.007, 0.012, 0):move(0, 0.079, -0.001):paint(atlantis.GOLD),
})
