-- The pagoda in the middle of the lake: on its terrace a hall whose south wall holds the bridge board over cat 7's
-- niche and whose west wall the coin board, two storeys above it, and a top storey that rises out of the roof once
-- the yin and the yang are whole, with the dragon board on its south side and the sixteen tiles on its west.
local plan = require "plan"
local china, GILT, LACQUERED = plan.china, plan.GILT, plan.LACQUERED

local CENTRE = at(0, 0, 0.12)
local TERRACE_TOP = 0.045
local GROUND = { 0.36, 0.22, 0.36 }
local FOOT = CENTRE:move(0, TERRACE_TOP, 0)
local GROUND_TOP = TERRACE_TOP + GROUND[2]
local SECOND, THIRD, TOP = 0.3, 0.27, 0.22
local SECOND_TOP, THIRD_TOP = GROUND_TOP + 0.175, GROUND_TOP + 0.335
local TOP_WALLS = 0.2
-- The top storey rises by this out of the third storey's eaves.
local RISE = 0.16

local hollows = {}

-- ---- The terrace, the hall and the storeys above it.
node("buildingbase"):place(CENTRE):dress(china.terrace(0.5, 0.5, TERRACE_TOP))
scenery(china.steps(0.1, TERRACE_TOP, 0.05, 3):at(CENTRE:move(0.13, 0, -0.3)))

local function storeyWalls(width, height, paint)
  return block(width, height, width, 0.003):paint(function(p)
    return mix(paint, darker(paint, 0.1), clamp(1 - p.y / 0.05, 0, 1))
  end)
end
-- Red columns at the corners and along each side.
local function colonnade(width, height, count)
  local parts = {}
  for i = 0, count - 1 do
    local x = (i / (count - 1) - 0.5) * width
    for _, side in ipairs { 0, 90, 180, 270 } do
      -- The corners stand on the south and north sides alone.
      local isCorner = i == 0 or i == count - 1
      if not (isCorner and side % 180 == 90) then
        parts[#parts + 1] = china.column(height, 0.009):move(x, 0, -width / 2 - 0.006):turn(0, side, 0)
      end
    end
  end
  return group(parts)
end
local function lintel(width, y)
  return group {
    box(width + 0.024, 0.016, width + 0.024, 0.003):move(0, y - 0.008, 0):paint(LACQUERED),
    box(width + 0.028, 0.004, width + 0.028, 0):move(0, y - 0.018, 0):paint(GILT),
  }
end

local groundWalls = storeyWalls(GROUND[1], GROUND[2], china.PLASTER)
node("building_10"):place(FOOT):dress(group { colonnade(GROUND[1], GROUND[2], 2), lintel(GROUND[1], GROUND[2]) })
node("roof_4"):place(FOOT:move(0, GROUND[2], 0)):dress(china.roof(GROUND[1] + 0.12, GROUND[1] + 0.12, 0.07, { skirt = { SECOND, SECOND } }))
node("building_05"):place(FOOT:move(0, GROUND[2], 0)):dress(group {
  storeyWalls(SECOND, 0.175, china.PLASTER), colonnade(SECOND, 0.175, 2), lintel(SECOND, 0.175),
  china.window(0.05, 0.06):at(at(0, 0.1, -SECOND / 2 - 0.001)):radial(4),
})
node("roof_2"):place(at(CENTRE.position):move(0, SECOND_TOP, 0)):dress(china.roof(SECOND + 0.1, SECOND + 0.1, 0.055, { skirt = { THIRD, THIRD } }))
node("building_06"):place(at(CENTRE.position):move(0, SECOND_TOP, 0)):dress(group {
  storeyWalls(THIRD, THIRD_TOP - SECOND_TOP, china.PLASTER), colonnade(THIRD, THIRD_TOP - SECOND_TOP, 2), lintel(THIRD, THIRD_TOP - SECOND_TOP),
  china.window(0.04, 0.05, { round = true }):at(at(0, 0.09, -THIRD / 2 - 0.001)):radial(4),
})
-- The top storey's boards sit inside this one until they rise; its walls keep touches from them meanwhile.
node("building_06"):collide({ THIRD, THIRD_TOP - SECOND_TOP + 0.045, THIRD }, { 0, (THIRD_TOP - SECOND_TOP + 0.045) / 2, 0 })
node("roof_3"):place(at(CENTRE.position):move(0, THIRD_TOP, 0)):dress(china.roof(THIRD + 0.09, THIRD + 0.09, 0.045, { skirt = { TOP, TOP } }))

-- Lanterns hang from the corners of the second and third eaves.
local function lanternsAt(names, y, reach)
  for i, name in ipairs(names) do
    local corner = CENTRE:turn(0, 45 + 90 * (i - 1), 0):move(0, y, -reach)
    node(name):place(at(corner.position)):dress(china.lantern(0.026)):animate()
  end
end
lanternsAt({ "lampanim_05", "lampanim_06", "lampanim_07", "lampanim_08" }, GROUND_TOP + 0.02, (GROUND[1] + 0.1) * 0.68)
lanternsAt({ "lampanim_09", "lampanim_10", "lampanim_11", "lampanim_12" }, SECOND_TOP + 0.015, (SECOND + 0.09) * 0.68)

-- ---- The top storey. Everything on it is placed where it rests, sunk by `RISE` into the third storey, and
-- rises with the roof.
local TOP_FOOT = at(CENTRE.position):move(0, THIRD_TOP - RISE, 0)
plan.TOP_FOOT = TOP_FOOT
local TOP_SIZE = { TOP, TOP_WALLS, TOP }
plan.TOP_SIZE = TOP_SIZE
node("kat3_walls"):place(TOP_FOOT)
node("kat3_roof"):place(TOP_FOOT:move(0, TOP_WALLS, 0)):dress(china.roof(TOP + 0.12, TOP + 0.12, 0.1))
  :animate { move = { 0, RISE, 0 }, time = 2.4, ease = ease.smooth, sound = "mech/rise", loop = "loop/gears" }
node("kat3_detail1"):place(TOP_FOOT:move(0, TOP_WALLS + 0.1, 0)):dress(group {
  cylinder(0.012, 0.02, 8, 0.002):paint(GILT), sphere(0.012, 8):move(0, 0.028, 0):paint(GILT),
  cone(0.006, 0.05, 6):move(0, 0.035, 0):paint(GILT),
})
node("kat3_detail2"):place(TOP_FOOT:move(0, TOP_WALLS, 0)):dress(lintel(TOP, 0))
lanternsAt({ "lampanim_01", "lampanim_02", "lampanim_03", "lampanim_04" }, THIRD_TOP - RISE + TOP_WALLS + 0.02, (TOP + 0.12) * 0.68)
node("kat3_stup"):place(TOP_FOOT):dress(colonnade(TOP, TOP_WALLS, 2))

plan.topFace = function(side, x, y) return plan.face(TOP_FOOT, TOP_SIZE, side, x, y) end
local topHollows = {}
plan.topHollows = topHollows

-- ---- The bridge board on the hall's south wall: a row of four tiles, two lifts that raise a tile out of the
-- row, and a button under each lift. The board slides aside, once the bridge is whole, from cat 7's niche.
local BRIDGE = plan.face(FOOT, GROUND, "south", -0.03, 0.1)
local PITCH, LIFT = 0.042, 0.048
local BOARD_W, BOARD_H = 0.2, 0.16
-- Cat 7's niche behind the board.
hollows[#hollows + 1] = hollow(rectangle(0.13, 0.11), 0.1, china.SHADE):at(BRIDGE:move(0, -0.005, 0))
node("building_16"):place(BRIDGE:move(0, -0.06, 0.1)):dress(group {
  block(0.13, 0.004, 0.1, 0):move(0, 0, -0.05):paint(china.PALE_WOOD),
  rug(0.08, 0.05, 0xC9A64A, china.LACQUER):move(0, 0.004, -0.04),
})
cat("alien_7", { at = BRIDGE:move(0, -0.056, 0.05):turn(0, 180, 0), coat = "cream" })
local slide = node("windanim"):place(BRIDGE):animate { move = { 0.19, 0, 0 }, time = 1.2, ease = ease.smooth, sound = "mech/slide" }
node("emptp9main"):place(BRIDGE)
node("p9inner"):place(BRIDGE):dress(group {
  plate(BOARD_W, BOARD_H, 0.01):paint(china.DARK_LACQUER),
  border(rectangle(BOARD_W, BOARD_H), 0.006, 0.013):paint(GILT),
})
local FACE = BRIDGE:move(0, 0, -0.01)
local ROW_Y = -0.012
local function placeAt(k) return FACE:move((k - 1.5) * PITCH, ROW_Y, 0) end
local places = { placeAt(0), placeAt(1), placeAt(2), placeAt(3),
                 placeAt(2):move(0, LIFT, 0), placeAt(1):move(0, LIFT, 0),
                 placeAt(0):move(0, LIFT + 0.012, 0), placeAt(3):move(0, LIFT + 0.012, 0) }
markers("emptp9s_List", places)
-- The row's grooves, and the shafts the lifts climb.
fix(group {
  plate(4 * PITCH + 0.006, PITCH + 0.004, 0.001):move(0, ROW_Y, 0):paint(RECESS),
  plate(PITCH + 0.002, LIFT + PITCH, 0.001):move(-0.5 * PITCH, ROW_Y + LIFT / 2, 0):paint(RECESS),
  plate(PITCH + 0.002, LIFT + PITCH, 0.001):move(0.5 * PITCH, ROW_Y + LIFT / 2, 0):paint(RECESS),
}:at(FACE), slide)
-- A lift is a gold platform under its place.
for i, name in ipairs { "p9lift_1", "p9lift_2" } do
  local x = (i == 1 and -0.5 or 0.5) * PITCH
  node(name):place(FACE:move(x, ROW_Y - PITCH / 2 - 0.002, -0.002)):dress(plate(PITCH - 0.004, 0.004, 0.006):paint(GILT))
    :animate { move = { 0, LIFT, 0 }, time = 0.5, ease = ease.smooth, loop = "loop/rope" }
end
-- A straight piece of a painted band from `a` to `b`, `width` high.
local function band(a, b, width, lift)
  local h = vec(0, width / 2)
  return decal({ a - h, b - h, b + h, a + h }, lift)
end
-- The tiles show an arched bridge over water, whole when they stand left to right as 4, 3, 2, 1. Each draws its
-- own quarter: the deck, its red rail and a post, over a band of water.
local GOAL_OF = { 3, 2, 1, 0 }
local START_OF = { 2, 3, 0, 1 }
local STONE_GREY = 0x7A6E60
local function deckAt(t) return vec(lerp(-2 * PITCH, 2 * PITCH, t), -0.009 + 0.016 * math.sin(math.pi * t)) end
local function quarter(goal)
  local centre = vec((goal - 1.5) * PITCH, 0)
  local function at(t) return deckAt(t) - centre end
  local deck, rail = {}, {}
  for j = 1, 4 do
    local t0, t1 = (goal * 4 + j - 1) / 16, (goal * 4 + j) / 16
    deck[#deck + 1] = band(at(t0), at(t1), 0.009, 0.0012)
    rail[#rail + 1] = band(at(t0) + vec(0, 0.009), at(t1) + vec(0, 0.009), 0.0028, 0.0014)
  end
  local post = at((goal * 4 + 2) / 16)
  return group {
    decal(rectangle(PITCH - 0.008, 0.01), 0.0006):move(0, -0.012, 0):paint(china.JADE),
    group(deck):paint(STONE_GREY),
    group(rail):paint(china.LACQUER),
    painted({ post, post + vec(0, 0.009) }, 0.0022, 0.0015):paint(china.LACQUER),
  }
end
for i, tile in ipairs(nodes "p9tiles_List") do
  local face = decal(rectangle(PITCH - 0.008, PITCH - 0.008), 0.0005):paint(china.PAPER) + quarter(GOAL_OF[i])
  tile:place(places[START_OF[i] + 1]:move(0, 0, -0.001)):dress {
    plate(PITCH - 0.004, PITCH - 0.004, 0.008):paint(ACCENT), face:move(0, 0, -0.008),
  }:collide():sound("Play", "mech/tile")
end
-- In the board's top corners, the picture of a lift's work, left then right: the button pressed and the tile on
-- the lift carried up to the place above, leaving its place in the row empty; then a tile of the row swiped in
-- under it.
local function ruleTile(x, y, lift)
  return group {
    decal(rectangle(0.011, 0.011), lift):move(x, y):paint(ACCENT),
    decal(rectangle(0.008, 0.008), lift + 0.0012):move(x, y):paint(china.PAPER),
  }
end
local function ruleGhost(x, y) return border(rectangle(0.0112, 0.0112), 0.0011, 0.001):move(x, y, -0.0048):paint(ACCENT) end
local function ruleArrow(x, y, turn) return symbol("arrow", 0.0075):turn(0, 0, turn):move(x, y, -0.0052):paint(china.LACQUER) end
local function rulePanel(row)
  return group {
    plan.plaque(0.044, 0.058),
    decal(rectangle(0.03, 0.015), 0.0042):move(0, -0.011):paint(RECESS),
    decal(rectangle(0.015, 0.038), 0.0042):move(0.008, 0):paint(RECESS),
    ruleTile(0.008, 0.0115, 0.0046),
    decal(rectangle(0.013, 0.0016), 0.0048):move(0.008, 0.0048):paint(GILT),
    row,
  }
end
local ruleCorner = vec(BOARD_W / 2 - 0.031, BOARD_H / 2 - 0.036)
fix(group {
  rulePanel(group {
    ruleTile(-0.008, -0.011, 0.0046), ruleGhost(0.008, -0.011), ruleArrow(0.008, -0.011, 0),
    decal(circle(0.0034, 10), 0.0048):move(0.008, -0.024):paint(plan.GO),
    plan.finger(0.36, 20, 0.0085, -0.0245, 0.0058, 0.002),
  }):move(-ruleCorner[1], ruleCorner[2], 0),
  rulePanel(group {
    ruleGhost(-0.008, -0.011), ruleTile(0.008, -0.011, 0.0046), ruleArrow(-0.008, -0.011, -90),
    plan.finger(0.36, 20, -0.0125, -0.0185, 0.0058, 0.002),
  }):move(ruleCorner[1], ruleCorner[2], 0),
}:at(FACE), slide)
-- The lift buttons, each under its lift, with the light that shows when it may be pressed.
node("p9frame"):place(FACE)
for i, names in ipairs { { "p9BtnEmpty1", "p9btn_1" }, { "p9BtnEmpty2", "p9btn_2" } } do
  local x = (i == 1 and -0.5 or 0.5) * PITCH
  local at = FACE:move(x, ROW_Y - PITCH / 2 - 0.026, 0)
  node(names[1]):place(at):dress(knob(0.01, symbol("chevron", 0.01))):animate {
    move = { 0, 0, 0.004 }, time = 0.3, ease = ease.thereAndBack, sound = "mech/button" }
  -- Its light is the ring round it, green while the lift may move.
  node(names[2]):place(at):dress(ring(0.0105, 0.015, 0.01, 16):paint(plan.GO)):collide { 0.03, 0.03, 0.012 }
    :animate()
end
node("cat5Zoom"):place(BRIDGE)
view("cat5Zoom", "camCat5", { at = BRIDGE:move(0.02, 0, 0), size = { 0.24, 0.2 }, pitch = 8, area = { 0.2, 0.16, 0.05 } })

-- ---- The coin board on the hall's west wall: a board of seventeen fields and a coin that slides to the edge
-- in the way of the arrow pressed, lighting what it crosses. Once all are lit the board comes out of the wall as a
-- drawer with the yang piece on it.
local COIN = plan.face(FOOT, GROUND, "west", 0.02, 0.1)
local CELL = 0.024
local FIELDS = { { 1, 4 }, { 2, 4 }, { 3, 4 }, { 0, 3 }, { 1, 3 }, { 2, 3 }, { 4, 3 }, { 0, 2 }, { 3, 2 }, { 2, 2 }, { 4, 2 },
                 { 1, 1 }, { 2, 1 }, { 3, 1 }, { 1, 0 }, { 2, 0 }, { 3, 0 } }
local DRAWER = 0.08
hollows[#hollows + 1] = box(0.17, 0.2, DRAWER * 2 + 0.02, 0):move(0, 0.01, 0):paint(china.SHADE):at(COIN:move(0, 0, DRAWER))
node("framenew1"):place(COIN):dress(border(rectangle(0.17, 0.18), 0.008, 0.01):paint(GILT))
local drawer = node("emptp5outer"):place(COIN):animate { move = { 0, 0, -DRAWER }, time = 1, ease = ease.smooth, sound = "mech/slide" }
node("p5holder"):place(COIN):dress(group {
  box(0.16, 0.17, DRAWER, 0.002):move(0, 0, DRAWER / 2):paint(china.TIMBER),
  plate(0.16, 0.17, 0.006):paint(china.DARK_LACQUER),
})
node("p5holder2"):place(COIN:move(0, 0.085, DRAWER / 2)):dress(block(0.06, 0.004, 0.05, 0.001):paint(china.PALE_WOOD))
local BOARD = COIN:move(0, 0.012, -0.006)
node("emptp5inner"):place(BOARD)
local function fieldAt(field) return vec((field[1] - 2) * CELL, (field[2] - 2) * CELL) end
node("p5body"):place(BOARD):dress(group(each(FIELDS, function(field)
  return plate(CELL - 0.003, CELL - 0.003, 0.002):move(fieldAt(field)):paint(china.PAPER)
end)))
markers("p5empts_List", BOARD:move(0, 0, -0.004), each(FIELDS, fieldAt))
for i, light in ipairs(nodes "p5lights_List") do
  light:place(BOARD:move(fieldAt(FIELDS[i])):move(0, 0, -0.002)):dress(decal(circle(0.0065, 10), 0.0006):paint(plan.LAMP)):animate()
end
local START_FIELD = FIELDS[10]
-- The coin's x and z lie along the board's right and up, so that its buttons push it right, up, left and down.
node("p5coin1"):place(BOARD:move(fieldAt(START_FIELD)):move(0, 0, -0.004):turn(-90, 0, 0)):dress(group {
  cylinder(0.0095, 0.005, 14):paint(ACCENT),
  symbol("ring", 0.008):turn(90, 0, 0):move(0, 0.0052, 0):paint(ACCENT_MARK),
}):sound("Animate", "loop/slideMetal")
-- The four arrows round the board.
local ARROWS = { { "p5btn_1", 0.072, 0, -90 }, { "p5btn_2", 0, 0.074, 0 }, { "p5btn_3", -0.072, 0, 90 }, { "p5btn_4", 0, -0.068, 180 } }
for _, arrow in ipairs(ARROWS) do
  local at = BOARD:move(arrow[2], arrow[3], 0)
  node(arrow[1]):place(at):dress(knob(0.009, symbol("arrow", 0.011):turn(0, 0, arrow[4]))):collide(0.002)
    :animate { move = { 0, 0, 0.004 }, time = 0.3, ease = ease.thereAndBack, sound = "mech/button" }
end
-- The yang piece lies on the drawer, inside the wall until it comes out.
item("ying1item", "itemYang", { at = COIN:move(0, 0.086, DRAWER * 0.45):turn(90, 0, 0), shape = plan.yinYangHalf(0.026, "yang"),
                                 margin = 0.006, icon = { -20, 0, 0 } })
-- Beside it, the board as it must be: every field lit.
scenery(group {
  plan.plaque(0.05, 0.055),
  group(each(FIELDS, function(field) return decal(rectangle(0.0072, 0.0072), 0.0045):move(fieldAt(field) * 0.34) end)):paint(plan.GILT),
}:at(plan.face(FOOT, GROUND, "west", -0.125, 0.13)))
view("cat6Zoom", "camCat6", { at = COIN:move(-0.03, 0.02, 0), size = { 0.26, 0.22 }, pitch = 14, area = { 0.18, 0.2, 0.05 },
                              areaAt = COIN:move(0, 0.02, 0) })

-- ---- The hall itself, carved for the niche and the drawer.
node("walls_3"):place(FOOT)
node("building_11"):place(FOOT):hold(groundWalls:at(FOOT):cut(group(hollows)))
scenery(china.door(0.08, 0.13):at(plan.face(FOOT, GROUND, "north", 0, 0)))
scenery(china.window(0.06, 0.07):at(plan.face(FOOT, GROUND, "east", 0, 0.12)))

return plan
