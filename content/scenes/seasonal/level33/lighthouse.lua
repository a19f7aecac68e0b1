-- The lighthouse: a square foot of stone with the anchor door on its front, a round tower of white and navy
-- bands, and at its top the ring of sun buttons on a round hatch under the gallery and the lantern (cat 9).
-- The anchor turns the door round on its star of four tiles (cat 2). Beside the foot, the keeper's cottage with
-- the panel of five lifts on its front (cat 8) and a postcard on its west wall.
local summer, plan = require "kit.themes.summer", require "plan"
local WHITE, NAVY, SUNNY = summer.WHITE, summer.NAVY, summer.SUNNY
local GILT = metal(0xE9B43C)

local L = plan.LIGHTHOUSE
local FOOT_W, FOOT_H, FOOT_D = table.unpack(plan.FOOT)
local STONE = lighter(summer.ROCK, 0.35)

-- The camera of the star keeps the bearing that the script gives it below the tower's own frame, which stands
-- upright and turned so that this camera looks straight at the door.
local CAMERA_TURN = { 59.027, -90, -90 }
local TOWER_YAW = 90 - CAMERA_TURN[1]
local towerFrame = at(L.position, TOWER_YAW):turn(-90, 0, 0)
node("lighthousemain"):place(towerFrame)
node("sandfloor"):place(ORIGIN)

-- ---- The foot, with the doorway carved into its front and a niche for cat 9 in the tower above.
local SILL = at(L.position.x, 0.02, L.position.z - FOOT_D / 2, 0)
local DOOR_W, DOOR_H = 0.15, 0.16
local TOWER_BOTTOM, TOWER_TOP, TOWER_HEIGHT = 0.125, 0.09, 0.75
local HATCH = at(L.position.x, 0.84, L.position.z, 0):move(0, 0, -0.099)
local HATCH_R = 0.064
plan.later(function()
  local foot = block(FOOT_W, FOOT_H, FOOT_D, 0.006):paint(STONE):at(L)
  foot = foot:cut(box(DOOR_W + 0.006, DOOR_H + 0.004, 0.18, 0):paint(summer.SHADE):at(SILL:move(0, DOOR_H / 2, 0.07)))
  local tower = summer.towerBands(TOWER_BOTTOM, TOWER_TOP, TOWER_HEIGHT, 8):at(L:move(0, FOOT_H, 0))
  tower = tower:cut(cylinder(0.05, 0.2, 16, 0):turn(-90, 0, 0):paint(summer.SHADE):at(HATCH:move(0, 0, 0.1)))
  scenery(group {
    foot, tower,
    block(FOOT_W + 0.014, 0.014, FOOT_D + 0.014, 0.003):move(0, FOOT_H - 0.014, 0):paint(NAVY):at(L),
    block(FOOT_W + 0.02, 0.012, FOOT_D + 0.02, 0.003):paint(darker(STONE, 0.1)):at(L),
    -- A collar behind the hatch, where the tower curves away from it.
    cylinder(HATCH_R + 0.006, 0.03, 20, 0.003):turn(-90, 0, 0):paint(NAVY):at(HATCH:move(0, 0, 0.028)):cut(
      cylinder(0.05, 0.1, 16, 0):turn(-90, 0, 0):paint(summer.SHADE):at(HATCH:move(0, 0, 0.06))),
  })
end)

-- ---- The anchor door: a navy leaf with the outline of an anchor, in a frame that turns round in the doorway to
-- show the star on its back. Once the star is solved, the whole frame swings up like a hatch over cat 2.
node("summerfloor_1"):place(SILL):dress(block(DOOR_W + 0.07, 0.02, 0.07, 0.003):move(0, -0.02, -0.03):paint(darker(STONE, 0.05)))
node("lightousedoor_1"):place(SILL):dress(doorFrame(DOOR_W, DOOR_H, { paint = WHITE, post = 0.09, depth = 0.012, headDepth = 0.016 }))
local AXIS = SILL:move(0, DOOR_H / 2, 0.012)
local hatch = door("emptlighthdoor", { at = SILL:move(0, DOOR_H, 0.012), turn = { 96, 0, 0 }, time = 1.4, sound = "mech/doorWood" })
-- Behind the star, while it faces into the tower, a shield in the doorway keeps it from touches through the
-- walls; it lifts with the hatch, and stays clear of the star's face once the frame has turned.
hatch:collide({ DOOR_W, DOOR_H, 0.03 }, hatch:frame():inverse():point(SILL:point(0, DOOR_H / 2, 0.012 + 0.02)))
door("lighthousedooranimframe", { at = AXIS, turn = { 0, 180, 0 }, time = 1.6, sound = "mech/doorWood" })
local LEAF_W, LEAF_H = DOOR_W - 0.004, DOOR_H - 0.004
node("lighthousedoorS"):place(AXIS):dress(group {
  box(LEAF_W, LEAF_H, 0.012, 0.002):paint(NAVY),
  summer.boards(LEAF_W - 0.016, LEAF_H - 0.016, lighter(NAVY, 0.12), 0.002):move(0, -(LEAF_H - 0.016) / 2, -0.008),
  symbol("anchor", 0.075):move(0, 0.004, -0.0103):paint(RECESS),
  ring(0.052, 0.058, 0.003, 24):move(0, 0.004, -0.009):paint(GILT),
})
-- Its collider covers the whole leaf, so that the star behind it cannot be touched through the door.
touch("placeSidro", AXIS:move(0, 0, -0.012), { LEAF_W, LEAF_H, 0.008 })
node("anchordooranim"):place(AXIS:move(0, 0.004, -0.032)):dress(symbol("anchor", 0.072, 0.006):paint(metal(0x8E9AA8)))
  :animate { move = { 0, 0, 0.02 }, time = 0.8, ease = ease.smooth, sound = "mech/latch" }

-- The star on the back of the frame: a centre and four arms, each long enough to hold two tiles clear of the
-- centre. At rest it faces into the tower; `STAR` is its face once the frame has turned.
local STAR = AXIS:move(0, 0.004, -0.007)
local starRest = AXIS:turn(0, 180, 0):move(0, 0.004, -0.007)
local ARM, MID, TILE = 0.048, 0.028, 0.016
local ARMS = { L = vec(-ARM, 0), R = vec(ARM, 0), top = vec(0, ARM), bottom = vec(0, -ARM) }
local function onStar(point) return starRest:move(point):move(0, 0, -0.004) end
node("emptp8mainhint"):place(starRest):dress(group {
  box(LEAF_W, LEAF_H, 0.01, 0.002):move(0, -0.004, 0.001):paint(WHITE),
  grooves({ { ARMS.L, ARMS.R }, { ARMS.top, ARMS.bottom } }, 0.019):move(0, 0, -0.004),
})
node("p8inner"):place(starRest)
node("p8empt_01"):place(onStar(vec()))
-- The arms' ends, each marked with as many pips as the tile that belongs there: tile 1 at the bottom, 2 on the
-- right, 3 on the left and 4 at the top.
local ARM_PARTS = {
  { "p8empL", "p8slides_1", "p8tilebig_1", "p8empt_10", ARMS.L, 3 },
  { "p8empR", "p8slides_3", "p8tilebig_3", "p8empt_11", ARMS.R, 2 },
  { "p8empttop", "p8slides_2", "p8tilebig_2", "p8empt_12", ARMS.top, 4 },
  { "p8empbottom", "p8slides_4", "p8tilebig_4", "p8empt_13", ARMS.bottom, 1 },
}
for _, arm in ipairs(ARM_PARTS) do
  local holder, slide, cap, point, way, pips = table.unpack(arm)
  local beyond = way * ((ARM + 0.0135) / ARM)
  node(holder):place(onStar(vec())):animate()
  node(slide):place(onStar(way))
  -- The cap lies beyond the arm's end, and its frame's forward axis is the star's, across its face.
  node(cap):place(onStar(beyond)):dress(group {
    disc(0.0105, 0.003, 16):paint(GILT), symbol("pips" .. pips, 0.014):move(0, 0, -0.0032):paint(RECESS),
  }):animate()
  node(point):place(onStar(way))
end
-- Two stops on each arm, halfway out and near the centre.
local STOPS = { "p8empt_02", "p8empt_03", "p8empt_04", "p8empt_05", "p8empt_06", "p8empt_07", "p8empt_08", "p8empt_09" }
for i, way in ipairs { ARMS.L, ARMS.R, ARMS.top, ARMS.bottom } do
  node(STOPS[i]):place(onStar(way * (MID / ARM)))
  node(STOPS[i + 4]):place(onStar(way * (0.016 / ARM)))
end
-- The tiles start round the star, none on its own arm.
local TILE_START = { ARMS.L, ARMS.top, ARMS.R, ARMS.bottom }
for i, tile in ipairs(nodes "p8tiles_List") do
  tile:place(onStar(TILE_START[i])):dress(group {
    plate(TILE, TILE, 0.006, 0.003):paint(ACCENT), symbol("pips" .. i, 0.012):move(0, 0, -0.0062):paint(ACCENT_MARK),
  }):collide({ TILE, TILE, 0.006 }, { 0, 0, -0.003 }):sound("Play", "mech/tile")
end
cat("alien_2", { at = SILL:move(0, 0, 0.06), coat = "ginger" })
-- The view of the star, from the bearing that the script gives its camera.
local starCamera = towerFrame * ORIGIN:turn(table.unpack(CAMERA_TURN))
local toward = starCamera:direction(0, 0, 1)
assert(math.abs(toward.z - 1) < 1e-4, "the star's camera does not look at the door")
node("camCat11"):place(starCamera:shift(STAR.position - toward * 0.44 - starCamera.position)):animate()
zoomArea("cat11Zoom", SILL:move(0, DOOR_H / 2, -0.075), { DOOR_W + 0.02, DOOR_H, 0.05 })

-- ---- The top: the hatch of sun buttons on the tower's front, the gallery, the lantern with its lamp and the roof.
local TOP = L:move(0, FOOT_H + TOWER_HEIGHT, 0)
node("lighthouse_top"):place(TOP):dress(cylinder(0.1, 0.02, 16, 0.004):paint(WHITE)):animate()
node("lighthouseograda"):place(TOP:move(0, 0.02, 0)):dress(summer.gallery(0.13):move(0, 0.012, 0))
node("lighthouseglass"):place(TOP:move(0, 0.032, 0)):dress(group {
  cylinder(0.066, 0.11, 12, 0):paint(glass(0xCFF2FF)),
  cylinder(0.003, 0.11, 4, 0):at(around(0.066, 0)):radial(8):paint(NAVY),
})
node("towerParts_1"):place(TOP:move(0, 0.142, 0)):dress(group {
  cylinder(0.078, 0.012, 12, 0.003):paint(NAVY), cone(0.07, 0.06, 12):move(0, 0.012, 0):paint(NAVY),
  sphere(0.012, 8):move(0, 0.078, 0):paint(GILT),
})
node("lighthouse_topanim"):place(TOP:move(0, 0.032, 0)):dress(cylinder(0.03, 0.03, 8, 0.003):paint(NAVY)):animate()
node("emptlightrot"):place(TOP:move(0, 0.062, 0)):animate()
node("rotlightanim"):place(TOP:move(0, 0.062, 0)):dress(group {
  sphere(0.026, 10):scale(1, 1.2, 1):move(0, 0.02, 0):paint(glowing(0xFFE9A0, 0xFFE070)),
  cylinder(0.02, 0.01, 8, 0):paint(GILT),
}):animate()

-- The hatch: eight sun buttons round an iris of six leaves over the sun's socket. It swings open on cat 9.
local hatch = door("lighthousedoorpuzl", { at = HATCH:move(-HATCH_R, 0, 0), turn = { 0, 110, 0 }, time = 1.4, sound = "mech/doorMetal" })
hatch:dress(group {
  disc(HATCH_R, 0.01, 20):move(HATCH_R, 0, 0):paint(WHITE),
  ring(HATCH_R - 0.006, HATCH_R, 0.012, 20):move(HATCH_R, 0, 0):paint(NAVY),
})
node("lighthousedoorpuzl/p6frame"):place(HATCH)
local FACE = HATCH:move(0, 0, -0.01)
node("emptiris"):place(FACE)
fix(group {
  disc(0.03, 0.002, 20):paint(GILT), decal(circle(0.026, 20), 0.0025):paint(RECESS),
}:at(FACE), hatch)
for i, leaf in ipairs(nodes "keyDoors_List") do
  local shape = extrude(sector(0, 0.027, 0, 62, 4), 0.002):turn(0, 0, 60 * (i - 1)):paint(SUNNY)
  local outward = polar(1, 60 * (i - 1) + 30)
  leaf:place(FACE:move(0, 0, -0.003 - 0.0004 * i)):dress(shape):animate { time = 0.9, ease = ease.smooth, sound = "mech/slide",
    pose = function(t) return ORIGIN:move(outward * (0.012 * t)), lerp(1, 0.2, t) end }
end
touch("placeSun", FACE:move(0, 0, -0.006), { 0.05, 0.05, 0.012 }):animate()
node("suninanim"):place(FACE:move(0, 0, -0.028)):dress(group {
  disc(0.018, 0.006, 16):paint(SUNNY), symbol("sun", 0.05, 0.002):move(0, 0, -0.006):paint(SUNNY),
}):animate { move = { 0, 0, 0.022 }, turn = { 0, 0, -90 }, time = 1, ease = ease.smooth, sound = "mech/latch" }
-- Button k stands at the k-th hour of eight, clockwise from the top. A button that stands out is a plain red cap,
-- proud of its deep collar; pressed, it sinks into the collar and lights up as yellow as the sun.
local SUN_RADIUS = 0.047
local SUN_LIT = glowing(ACCENT, 0xE8B000)
for i, button in ipairs(nodes "sunbtn_List") do
  local spot = FACE:move(polar(SUN_RADIUS, 90 - 45 * (i - 1)))
  fix(ring(0.0096, 0.0124, 0.0062, 10):paint(GILT):at(spot), hatch)
  button:place(spot):dress(group {
    disc(0.0093, 0.009, 12):paint(SUN_LIT),
  }):collide(0.002):animate { move = { 0, 0, 0.0075 }, time = 0.3, ease = ease.smooth, sound = "mech/button" }
end
-- Below the hatch, a round plaque of the code: round the sun, a dot as yellow as a lit cap for each button that
-- stands pressed in, and an empty ring for each that stands out.
local SUN_CODE = { true, false, true, true, false, true, false, false }
local PLAQUE = HATCH:move(0, -HATCH_R - 0.032, -0.004)
local dots = {}
for i, pressed in ipairs(SUN_CODE) do
  local spot = polar(0.021, 90 - 45 * (i - 1))
  dots[#dots + 1] = (pressed and decal(circle(0.0055, 10), 0.0006) or ring(0.0036, 0.0055, 0.0008, 10)):move(spot)
end
node("sunHint"):place(PLAQUE):dress(group {
  disc(0.03, 0.004, 16):paint(NAVY), ring(0.03, 0.033, 0.005, 16):paint(GILT),
  symbol("sun", 0.022):move(0, 0, -0.0045):paint(SUNNY), group(dots):move(0, 0, -0.004):paint(SUNNY),
}):animate()
cat("alien_9", { at = HATCH:move(0, -0.042, 0.05), coat = "white", size = 0.85 })
view("cat14Zoom", "camCat14", { at = HATCH:move(0, -0.03, 0), size = { 0.17, 0.22 }, pitch = 8, area = { 0.17, 0.24, 0.1 },
                                areaAt = HATCH:move(0, -0.03, -0.02) })

-- ---- The keeper's cottage beside the foot, mint boards under a white roof. The panel of five lifts on its front
-- opens like a cupboard on cat 8.
local COTTAGE = plan.at(-0.58, 0, 0.13)
local CW, CH, CD = 0.24, 0.2, 0.18
node("emptlighthouseS"):place(COTTAGE)
node("smlhouse"):place(COTTAGE)
local LIFTS = COTTAGE:move(0, 0.1, -CD / 2 - 0.001)
local LIFTS_SIZE = { 0.22, 0.15 }
local panel, face = plan.panel("emptp2main", LIFTS, LIFTS_SIZE, WHITE)
plan.later(function()
  scenery(summer.hut(CW, CH, CD, { paint = summer.MINT, roof = WHITE, roofHeight = 0.09,
                                   hollows = { plan.niche(LIFTS, LIFTS_SIZE, 0.07):at(COTTAGE:inverse()) } }):at(COTTAGE))
end)
node("krov_1"):place(COTTAGE:move(0, CH, 0)):dress(block(0.03, 0.05, 0.03, 0.003):move(0.06, 0.04, 0.03):paint(WHITE))
node("krovgreda3"):place(COTTAGE:move(0, CH + 0.09, 0)):dress(box(0.014, 0.012, CD + 0.05, 0.002):paint(NAVY))
node("stupovi_1"):place(COTTAGE:move(-CW / 2 - 0.02, 0, -CD / 2 - 0.02)):dress(cylinder(0.008, 0.16, 6, 0):paint(summer.POST))
node("frames_6"):place(LIFTS):dress(border(rectangle(LIFTS_SIZE[1], LIFTS_SIZE[2]), 0.008, 0.006):paint(NAVY))
node("frames_6A"):place(COTTAGE:turn(0, 90, 0):move(0, 0.11, -CW / 2 - 0.001)):dress(summer.window(0.07, 0.07))
node("p2frame"):place(face)
node("p2inner"):place(face)
-- Five lifts in their grooves, each with a box on it, and under them the arrow that chooses the one that moves.
local COLUMN, TRAVEL = 0.04, 0.03
local LIFT_START = { 0.5, 0, 1, 0, 0.5 }
local function columnAt(k, height) return face:move((k - 3) * COLUMN, -0.028 + height * TRAVEL, 0) end
-- Between each two grooves, at each of the three heights, a path of dots: the way the float walks across to the
-- next box when the two stand level.
local trim = {}
for k = 1, 5 do
  trim[#trim + 1] = grooves({ { vec((k - 3) * COLUMN, -0.034), vec((k - 3) * COLUMN, 0.008) } }, 0.006)
  for r = 1, 3 do
    node(("p2column%d_%d"):format(k, r)):place(columnAt(k, (r - 1) / 2))
    if k < 5 then
      for d = 1, 3 do
        trim[#trim + 1] = decal(circle(0.0019, 6), 0.0007):move((k - 3) * COLUMN + 0.01 * d, -0.028 + (r - 1) / 2 * TRAVEL, 0)
      end
    end
  end
end
fix(group(trim):paint(GILT):at(face), panel)
for k, lift in ipairs(nodes "p2TileMover_List") do
  lift:place(columnAt(k, 0)):animate { move = { 0, TRAVEL, 0 }, time = 0.6, loop = "loop/slideWood" }:sound("Hotspot", "mech/detent")
  nodes("p2box_List")[k]:place(columnAt(k, 0)):dress(box(0.03, 0.01, 0.012, 0.002):move(0, 0, -0.006):paint(plan.GLOW))
    :collide({ 0.034, 0.02, 0.014 }, { 0, 0, -0.006 }):animate()
end
-- The token rides on the boxes: a round float with a cat's paw.
node("p2token"):place(columnAt(1, LIFT_START[1])):dress(group {
  cylinder(0.01, 0.008, 14):turn(-90, 0, 0):move(0, 0.014, -0.012):paint(ACCENT),
  symbol("paw", 0.012, 0.0008):move(0, 0.014, -0.0202):paint(ACCENT_MARK),
}):collide({ 0.024, 0.022, 0.01 }, { 0, 0.015, -0.016 })
-- The goal: a gold flag over the fifth column.
fix(group {
  rod({ 2 * COLUMN + 0.012, 0.02, 0 }, { 2 * COLUMN + 0.012, 0.062, 0 }, 0.0012, 4):move(0, 0, -0.003),
  extrude({ { 0, 0 }, { -0.018, -0.007 }, { 0, -0.014 } }, 0.002):move(2 * COLUMN + 0.012, 0.062, -0.003),
}:paint(GILT):at(face), panel)
local ARROW = face:move(-2 * COLUMN, -0.057, 0)
for k, mark in ipairs(nodes "emptarrow_List") do mark:place(ARROW:move((k - 1) * COLUMN, 0, 0)) end
slider("p2arrowss", { at = ARROW, travel = { 4 * COLUMN, 0 }, stops = 5, on = panel, radius = 0.011,
                      shape = group { disc(0.011, 0.006, 14):paint(ACCENT), symbol("arrow", 0.014, 0.0008):move(0, 0, -0.0062):paint(ACCENT_MARK) } })
cat("alien_8", { at = LIFTS:move(0, -0.07, 0.045), coat = "brown" })
view("cat9Zoom", "camCat9", { at = LIFTS, size = { 0.26, 0.2 }, pitch = 8, area = { 0.24, 0.17, 0.06 }, areaAt = LIFTS:move(0, 0, -0.03) })

-- The postcard on the cottage's west wall, under its window.
local WEST = COTTAGE:turn(0, 90, 0):move(0.03, 0.03, -CW / 2 - 0.002)
postcard("post_summer3", { at = WEST:turn(-6, 0, 0), size = 0.7 })
view("hal3Zoom", "camHal3", { at = WEST:move(0, 0.02, 0), size = { 0.12, 0.12 }, pitch = 10, area = { 0.1, 0.08, 0.06 } })

-- ---- The cellar door on the foot's east side.
local EAST = L:turn(0, -90, 0):move(0, 0, -FOOT_W / 2 - 0.001)
node("downdoorframe"):place(EAST):dress(doorFrame(0.07, 0.1, { paint = WHITE, post = 0.12 }))
node("downdoor"):place(EAST):dress(summer.boards(0.07, 0.1, NAVY, 0.006))
