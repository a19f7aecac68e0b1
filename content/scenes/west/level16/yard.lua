-- The boards on the barn's walls, the hoist with its crate, the tool box, and what stands about the yard.
local west, plan = require "kit.themes.west", require "plan"
local PLANK, WEATHERED, TIMBER, IRON, SHADE, SAND = west.PLANK, west.WEATHERED, west.TIMBER, west.IRON, west.SHADE, west.SAND
local barn = plan.barn
local GOLD = metal(0xE9B43C)
local BOARD = lighter(west.PLANK, 0.2)

-- A board of fifteen buttons on the west wall. The pips on the plaque beside it count the order of the nine
-- to press; a wrong press lets them all out again.
do
  local face = barn.west:move(0.06, 0.19, -0.006)
  local COLUMNS, SPACING = 5, 0.032
  trim(plate(0.19, 0.13, 0.006, 0.006):paint(BOARD):at(face))
  trim(plan.surround(0.19, 0.13, 0.008):at(face))
  local cells = grid(COLUMNS, 3, SPACING)
  for i, part in ipairs(nodes "rotatingSliders_List") do
    local at_ = face:move(cells[i]):move(0, 0.01, -0.006)
    trim((ring(0.0105, 0.0135, 0.003, 12):paint(BRASS) + decal(circle(0.011, 12)):paint(RECESS)):at(at_))
    part:place(at_):dress(disc(0.01, 0.008, 12):paint(ACCENT)):collide(0.004)
      :animate { move = { 0, 0, 0.006 }, time = 1 / 3, sound = "mech/button" }
  end
  -- The plaque: the same fifteen places, the nine of the order marked with one to nine pips.
  local ORDER = { 2, 5, 7, 11, 8, 12, 14, 1, 3 }
  local plaqueAt = face:move(0, -0.115, 0)
  local marks = { plate(0.13, 0.072, 0.004, 0.004):paint(WEATHERED) }
  local small = grid(COLUMNS, 3, 0.024)
  local PIPS = { { { 0, 0 } }, { { -1, 1 }, { 1, -1 } }, { { -1, 1 }, { 0, 0 }, { 1, -1 } }, { { -1, 1 }, { 1, 1 }, { -1, -1 }, { 1, -1 } },
                 { { -1, 1 }, { 1, 1 }, { 0, 0 }, { -1, -1 }, { 1, -1 } }, { { -1, 1 }, { 1, 1 }, { -1, 0 }, { 1, 0 }, { -1, -1 }, { 1, -1 } } }
  for i = 1, 9 do
    local pips = PIPS[i] or times(i, function(k) return { (k - 1) % 3 - 1, 1 - (k - 1) // 3 } end)
    local cell = small[ORDER[i]]
    marks[#marks + 1] = decal(rectangle(0.02, 0.02, 0.002), 0.0045):paint(TIMBER):move(cell)
    for _, pip in ipairs(pips) do
      marks[#marks + 1] = decal(circle(0.0022, 8), 0.006):paint(0xFFF1C8):move(cell + vec(pip[1] * 0.006, pip[2] * 0.006))
    end
  end
  for i = 1, 15 do
    if not ({ [2] = 1, [5] = 1, [7] = 1, [11] = 1, [8] = 1, [12] = 1, [14] = 1, [1] = 1, [3] = 1 })[i] then
      marks[#marks + 1] = decal(circle(0.004, 10), 0.0045):paint(darker(WEATHERED, 0.3)):move(small[i])
    end
  end
  trim(group(marks):at(plaqueAt))

  -- A hatch beside the board, over the niche of a cat.
  local niche = face:move(0.13, -0.02, 0)
  west.opening(barn, niche:move(0, 0, 0.006), 0.07, 0.09, 0.08)
  cat("alien_3", { at = niche:move(0, -0.045, 0.045), coat = "cream", size = 0.85 })
  node "slidersDoor":place(niche):dress(group { plate(0.076, 0.096, 0.006, 0.004):paint(west.BARN), beam({ -0.03, -0.04, -0.004 }, { 0.03, 0.04, -0.004 }, 0.008, 0.003):paint(0xEDE3CF) })
    :animate { move = { 0, 0.1, 0 }, time = 1, ease = ease.smooth, sound = "mech/slide" }
  view("cat3Zoom", "camCat3", { at = face:move(0.04, -0.03, 0), size = { 0.3, 0.3 }, pitch = 4, area = { 0.26, 0.24, 0.06 } })
end

-- Six rotors on the west wall carry the pieces of a pipe from its tap to the hatch of a cat; every piece shows
-- the way the water runs. A rotor turns a sixth at a time.
do
  local face = barn.west:move(-0.12, 0.2, -0.006)
  trim(plate(0.14, 0.1, 0.006, 0.006):paint(BOARD):at(face))
  trim(plan.surround(0.14, 0.1, 0.008):at(face))
  local SPACING, R = 0.044, 0.02
  local cells = grid(3, 2, SPACING)
  -- The pipe on each rotor at detent 0, as strokes about its centre: in from the tap on the left, along the top
  -- row, down, and back along the bottom row to the hatch below the first rotor.
  local L, RI, U, D = vec(-R, 0), vec(R, 0), vec(0, R), vec(0, -R)
  local PIECES = { { L, RI }, { L, RI }, { L, vec(0, 0), D }, { RI, vec(0, 0), D }, { RI, L }, { U, vec(0, 0), L } }
  for i, part in ipairs(nodes "pathRots_List") do
    local centre = face:move(cells[i]):move(0, 0, -0.006)
    local piece = PIECES[i]
    local way = piece[#piece] - piece[#piece - 1]
    local heading = math.deg(math.atan(way.y, way.x)) - 90
    part:place(centre):dress {
      disc(R, 0.006, 18):paint(ACCENT),
      painted(piece, 0.008, 0.007):paint(0x3E6F8C),
      symbol("chevron", 0.008):turn(0, 0, heading):move(lerp(piece[#piece - 1], piece[#piece], 0.5)):move(0, 0, -0.0075):paint(0xFFF1C8),
    }:collideConvex(cylinder(R, 0.01, 12, 0):turn(-90, 0, 0))
      :animate { turn = { 0, 0, -360 }, time = 2, loop = "loop/turn" }:sound("Hotspot", "mech/detent")
  end
  -- The tap on the left of the top row, and the hatch below the first rotor of the bottom row.
  trim(group { painted({ vec(-0.085, SPACING / 2), vec(-0.066, SPACING / 2) }, 0.008, 0.005):paint(0x3E6F8C),
               cylinder(0.006, 0.016, 8):turn(0, 0, 90):move(-0.09, SPACING / 2, -0.006):paint(IRON) }:at(face))
  local hatch = face:move(-SPACING, -0.075, 0)
  west.opening(barn, hatch:move(0, 0, 0.006), 0.07, 0.06, 0.08)
  cat("alien_2", { at = hatch:move(0, -0.03, 0.045), coat = "brown", size = 0.7 })
  node "openRots":place(hatch:move(0, 0.03, 0)):dress(plate(0.074, 0.064, 0.006, 0.004):move(0, -0.03, 0):paint(west.BARN))
    :animate { turn = { -100, 0, 0 }, time = 1, ease = ease.smooth, sound = "mech/doorWood" }
  trim(painted({ vec(-SPACING, -SPACING / 2 - R), vec(-SPACING, -0.045) }, 0.008, 0.005):paint(0x3E6F8C):at(face))
  view("cat2Zoom", "camCat2", { at = face:move(0, -0.03, 0), size = { 0.22, 0.24 }, pitch = 4, area = { 0.18, 0.2, 0.06 } })
end

-- Two rotors of symbols on the east wall, and four buttons that turn them an eighth at a time. The second
-- rotor, an arrow, is found elsewhere. Three plaques show, one stage after another, the poses to set.
do
  local face = barn.east:move(0.1, 0.19, -0.006)
  local R = 0.022
  trim(plan.surround(0.2, 0.17, 0.008):at(face))
  west.opening(barn, face:move(0, 0.02, 0.006), 0.09, 0.08, 0.08)
  node "rotosDoor":place(face:move(0, 0.02, 0.03))
  cat("alien_5", { at = face:move(0, -0.02, 0.045), coat = "black", size = 0.8 })
  local panelAt = face:move(0, 0.02, -0.004)
  local panel = node "doorButtonsFour":place(panelAt):dress(plate(0.096, 0.086, 0.006, 0.004):paint(BOARD))
  panel:animate { move = { 0, 0.1, 0 }, time = 1, ease = ease.smooth, sound = "mech/slide" }
  local leftAt, rightAt = panelAt:move(-0.024, 0, -0.006), panelAt:move(0.024, 0, -0.006)
  -- The bar looks the same after half a turn.
  node "rotos1":place(leftAt):dress {
    disc(R, 0.005, 18):paint(ACCENT),
    group { box(0.006, 0.03, 0.002, 0), decal(circle(0.005, 10), 0.003):move(0, 0.015, 0), decal(circle(0.005, 10), 0.003):move(0, -0.015, 0) }:move(0, 0, -0.005):paint(ACCENT_MARK),
  }:animate { turn = { 0, 0, -360 }, time = 1 }
  fix((ring(R, R + 0.003, 0.002, 18) + box(0.002, 0.006, 0.002, 0):move(0, R + 0.006, 0)):paint(GOLD):at(leftAt:move(0, 0, 0.001)), "doorButtonsFour")
  fix((ring(R, R + 0.003, 0.002, 18) + box(0.002, 0.006, 0.002, 0):move(0, R + 0.006, 0)):paint(GOLD):at(rightAt:move(0, 0, 0.001)), "doorButtonsFour")
  touch("placeMeHere", rightAt, { 0.05, 0.05, 0.02 })
  node "rotos2Placed":place(rightAt:move(0, 0, -0.012)):animate { move = { 0, 0, 0.012 }, time = 0.5, sound = "mech/latch" }
  node "rotos2":place(rightAt:move(0, 0, -0.012)):dress(plan.arrowDisc(R)):animate { turn = { 0, 0, -360 }, time = 1 }
  -- The buttons: under each rotor, a turn to the left and a turn to the right.
  local buttons = { { "rotateThingies_1", 0.024, -1 }, { "rotateThingies_2", 0.024, 1 }, { "rotateThingies_3", -0.024, -1 }, { "rotateThingies_4", -0.024, 1 } }
  for _, entry in ipairs(buttons) do
    local name, above, way = table.unpack(entry)
    local sign = turnArrow(0.006, way > 0 and 200 or -20, way > 0 and 340 or 120, 0.0022)
    button(name, { at = face:move(above + way * 0.013, -0.045, -0.004), radius = 0.0095, sign = sign })
  end
  -- The plaques of the three stages: the bar and the arrow as they must stand.
  local POSES = { { 0.25, 0 }, { 0.125, 0 }, { 0.375, 0.25 } }
  for i, part in ipairs(nodes "hintsTri_List") do
    local at_ = face:move(-0.085, 0.055 - (i - 1) * 0.045, -0.006)
    local bar, arrow = POSES[i][1] * -360, POSES[i][2] * -360
    trim(decal(rectangle(0.034, 0.04, 0.003)):paint(TIMBER):at(at_:move(0, 0, 0.004)))
    part:place(at_):dress {
      plate(0.03, 0.036, 0.004, 0.003):paint(WEATHERED),
      group { box(0.003, 0.014, 0.001, 0), decal(circle(0.0025, 8), 0.001):move(0, 0.007, 0), decal(circle(0.0025, 8), 0.001):move(0, -0.007, 0) }
        :turn(0, 0, bar):move(-0.0075, 0.004, -0.005):paint(ACCENT_MARK),
      symbol("arrow", 0.012, 0.001):turn(0, 0, arrow):move(0.0075, 0.004, -0.005):paint(ACCENT_MARK),
      group(times(i, function(k) return decal(circle(0.0018, 8), 0.001):move((k - (i + 1) / 2) * 0.006, -0.012, -0.004) end)):paint(TIMBER),
    }:animate { turn = { 0, 90, 0 }, time = 1 }
  end
  view("cat10Zoom", "camCat10", { at = face:move(-0.01, 0, 0), size = { 0.24, 0.22 }, pitch = 4, area = { 0.2, 0.18, 0.06 } })
end

-- The arrow rotor waits on a barrel by the corner.
do
  local barrelAt = at(0.42, 0, 0.5, -60)
  scenery(barrel(0.08, lighter(PLANK, 0.05)):at(barrelAt))
  item("circlePickup", "itemSymbol", { at = barrelAt:move(0, 0.08, 0):turn(90, 0, 0), shape = plan.arrowDisc(0.022), margin = 0.01, icon = { 0, 0, 0 } })
  spot("cat12Zoom", "camCat12", { at = barrelAt:move(0, 0.06, 0) })
end

-- The hoist over the north gable: a crate on a swinging rope. The scissors, put to the rope, cut it; the
-- crate falls and breaks open round its cat. Behind it a key hangs on the wall.
do
  local back = barn.north
  local hoistAt = back:move(0.09, 0.37, -0.002)
  scenery(group { box(0.016, 0.016, 0.07, 0.003):move(0, 0, -0.035):paint(TIMBER), box(0.004, 0.016, 0.03, 0):move(0, -0.012, -0.055):paint(IRON) }:at(hoistAt))
  local top = hoistAt:move(0, -0.012, -0.055)
  local LENGTH = 0.12
  node "rope":place(top):dress(rod({ 0, 0, 0 }, { 0, -LENGTH, 0 }, 0.0025, 5):paint(0xC9B48A))
    :animate { time = 1, pose = function(t) return ORIGIN:turn(4 * sin(360 * t), 0, 3 * sin(720 * t)) end }
  local holder = top:move(0, -LENGTH, 0)
  node "empHolder":place(holder)
  node "empParentBox":place(holder)
  local SIZE = 0.075
  local crate = node "catDropper":place(holder):dress(block(SIZE, 0.006, SIZE, 0.001):move(0, -SIZE, 0):paint(TIMBER))
  crate:animate { time = 2, pose = function(t)
    local fall = ease.bounce(clamp((t - 0.5) / 0.3, 0, 1))
    return ORIGIN:move(0, -(holder.position.y - SIZE) * fall, 0)
  end, sound = "mech/fall" }
  local sides = { { "kutijaParts_1", 0 }, { "kutijaParts_2", 90 }, { "kutijaParts_3", 180 }, { "kutijaParts_4", -90 } }
  for _, side in ipairs(sides) do
    local hinge = holder:turn(0, side[2], 0):move(0, -SIZE, -SIZE / 2)
    node(side[1]):place(hinge):dress(group { box(SIZE, SIZE, 0.006, 0.001):move(0, SIZE / 2, 0):paint(PLANK),
                                              beam({ -SIZE / 2 + 0.006, 0.006, -0.004 }, { SIZE / 2 - 0.006, SIZE - 0.006, -0.004 }, 0.008, 0.003):paint(TIMBER) })
      :collide(0.002):animate { time = 2, pose = function(t) return ORIGIN:turn(-95 * ease.bounce(math.max(0, t - 0.8) / 0.2), 0, 0) end, sound = "mech/thud" }
  end
  node "kutijaParts_5":place(holder:move(0, -SIZE, -SIZE / 2 - 0.004)):dress(box(0.012, 0.012, 0.003, 0.001):move(0, SIZE * 0.8, 0):paint(IRON)):animate { time = 2 }
  cat("alien_4", { at = holder:move(-0.012, -SIZE + 0.004, 0.005), coat = "white", size = 0.7 })
  -- The place for the scissors, where the rope leaves the hoist, and the scissors as they cut.
  touch("placeAxe", top:move(0, -0.03, 0), { 0.05, 0.05, 0.05 })
  local cut = top:move(0, -0.03, -0.01)
  node "empScissors":place(cut)
  node "scissorsPlaced_1":place(cut:move(0, 0, -0.02)):animate { time = 1, move = { 0, 0, 0.02 }, ease = ease.settle, sound = "mech/latch" }
  for i, side in ipairs { 1, -1 } do
    node("scissorsPlaced_" .. (i + 1)):place(cut:move(0, 0, -0.02):turn(0, 0, -90)):dress(group {
      prism({ { -0.003, 0 }, { 0.003, 0 }, { 0, 0.045 } }, 0.002):paint(metal(0xD4D8DE)),
      torus(0.008, 0.002, 10):move(0, -0.012, 0):paint(ACCENT) }:turn(0, 0, side * 14):move(0, 0, side * 0.001))
      :animate { time = 1, pose = function(t) return ORIGIN:turn(0, 0, -side * 14 * ease.accelerate(t)) end, sound = "barn/snip" }
  end
  view("cat5Zoom", "camCat5", { at = top:move(0, -0.06, 0), size = { 0.16, 0.2 }, pitch = 6, area = { 0.12, 0.2, 0.12 }, areaAt = top:move(0, -0.08, 0) })
  spot("cat6Zoom", "camCat6", { at = at(hoistAt.position.x, 0, hoistAt.position.z + 0.05, 180) })

  -- The key lies in the crate beside the cat.
  item("keyPickup", "itemKey", { at = holder:move(0.02, -SIZE + 0.008, -0.01):turn(90, 0, 20), shape = plan.KEY, margin = 0.004, icon = { 0, 0, -30 } })
    :animate { time = 1, pose = function(t) return ORIGIN:turn(0, 0, 4 * sin(360 * t)) end }
  -- Once the rope is cut, the hoist's area leads to a view of the broken crate from above.
  local down = at(hoistAt.position.x, 0, hoistAt.position.z + 0.05, 180)
  view("cat19Zoom", "camCat19", { at = down:move(0, 0.04, 0), size = { 0.2, 0.2 }, pitch = 40, area = { 0.12, 0.2, 0.12 }, areaAt = top:move(0, -0.08, 0) })

  -- The tool box on the wall, whose lid drops open on the scissors.
  local boxAt = back:move(0.2, 0.1, -0.004)
  scenery(box(0.07, 0.05, 0.04, 0.003):move(0, 0, -0.02):cut(box(0.062, 0.042, 0.04, 0):move(0, 0, -0.026)):paint(TIMBER):at(boxAt))
  item("skarePickup", "itemSkare", { at = boxAt:move(0, -0.005, -0.022):turn(0, 0, 90), shape = plan.SCISSORS, margin = 0.006 })
  node "doorAxe":place(boxAt:move(0, -0.025, -0.042)):dress(group {
    box(0.066, 0.05, 0.005, 0.002):move(0, 0.025, 0):paint(lighter(PLANK, 0.08)),
    box(0.02, 0.006, 0.006, 0.002):move(0, 0.044, -0.004):paint(ACCENT) }):collide(0.003)
    :animate { turn = { -95, 0, 0 }, time = 1 }
  view("cat11Zoom", "camCat11", { at = boxAt, size = { 0.14, 0.14 }, pitch = 10, area = { 0.15, 0.13, 0.1 }, areaAt = boxAt:move(0, 0, -0.03) })

  -- A loose board of the wall slides aside from a postcard.
  local loose = back:move(-0.13, 0.3, -0.004)
  west.opening(barn, loose, 0.05, 0.07, 0.03)
  postcard("post_west9", { at = loose:move(0, -0.03, 0.02), size = 0.5 })
  node "secretDoor":place(loose):dress(group { west.boards(0.056, 0.076, { paint = west.BARN, upright = true, course = 0.014 }):move(0, -0.038, -0.002),
                                             sphere(0.003, 5):move(0, 0.028, -0.005):row(2, 0.04, 0, 0):paint(IRON) })
    :collide(0.002):animate { move = { 0.06, 0, -0.006 }, time = 0.8, ease = ease.smooth, sound = "mech/slide" }
  spot("cat24Zoom", "camCat24", { at = loose:move(0, -0.04, 0) })
end

-- The yard before the barn: a cat on a bale, the hammer on its block, a fence of loose boards and a postcard on
-- its gate post.
do
  local bale = at(-0.42, 0, -0.18, 30)
  scenery(box(0.1, 0.05, 0.06, 0.008):move(0, 0.025, 0):paint(0xD9B85A):at(bale))
  cat("alien_1", { at = bale:move(0, 0.05, 0), coat = "ginger", view = { "cat1Zoom", "camCat1" } })
  local stump = at(0.18, 0, -0.42, 10)
  scenery(cylinder(0.035, 0.04, 12):paint(lighter(PLANK, 0.15)):at(stump))
  item("cekicPickup", "itemCekic", { at = stump:move(0, 0.045, 0):turn(0, 0, 90), shape = plan.HAMMER, margin = 0.012 })
  spot("cat14Zoom", "camCat14", { at = stump:move(0, 0.04, 0) })

  -- The fence: five loose boards, each of which drops when tapped.
  local fence = at(-0.5, 0, -0.4, 35)
  trim(group { block(0.014, 0.1, 0.014, 0.002):row(6, 0.06, 0, 0):paint(TIMBER),
                  box(0.32, 0.01, 0.006, 0.001):move(0, 0.085, -0.01):paint(WEATHERED) }:at(fence))
  for i, part in ipairs(nodes "daskica_List") do
    local at_ = fence:move((i - 3) * 0.06, 0.045, -0.016)
    part:place(at_):dress(box(0.054, 0.024, 0.006, 0.001):turn(0, 0, (i % 2 == 0) and 4 or -3):paint(mix(WEATHERED, PLANK, (i % 3) / 3))):collide(0.004)
      :animate { time = 0.8, pose = function(t) return ORIGIN:move(0, -0.04 * ease.bounce(t), -0.012 * t):turn(-70 * t, 0, 20 * t) end, sound = "tap/wood" }
  end
  local post = fence:move(0.2, 0, 0)
  scenery(block(0.018, 0.12, 0.018, 0.002):paint(TIMBER):at(post))
  postcard("post_west7", { at = post:move(0, 0.04, -0.01), size = 0.9 })
  view("cat25Zoom", "camCat25", { at = fence:move(0.04, 0.05, 0), size = { 0.36, 0.2 }, pitch = 14, area = { 0.15, 0.15, 0.1 }, areaAt = post:move(0, 0.06, 0) })
end

-- Bales, hens and the rest of the yard.
markers("blokos_List", { at(-0.25, 0, 0.64, 15), at(-0.05, 0, 0.6, -10), at(0.5, 0, 0.22, 70) })
for _, part in ipairs(nodes "blokos_List") do part:dress(box(0.08, 0.045, 0.05, 0.008):move(0, 0.0225, 0):paint(0xD9B85A)) end
local HEN = group { sphere(0.014, 8):scale(1, 0.85, 1.3):move(0, 0.016, 0):paint(0xF4EFE6), sphere(0.008, 6):move(0, 0.03, -0.014):paint(0xF4EFE6),
                    prism({ { 0, 0 }, { 0.006, 0 }, { 0.003, 0.007 } }, 0.002):move(0, 0.036, -0.014):paint(ACCENT_MARK) }
node "upLiveStuff_1":place(at(-0.22, 0, -0.52, 30)):dress(HEN)
node "upLiveStuff_3":place(at(0.62, 0, -0.02, 120)):dress(HEN)
node "upLiveStuff_4":place(at(-0.55, 0, -0.3, 200)):dress(HEN)
node "Sand_01":place(at(0, -0.02, 0)):collideConvex(cylinder(BASE_RADIUS - 0.02, 0.02, 16, 0))
pots {
  { at = at(-0.32, 0, -0.6), kind = "jar", height = 0.05, paint = 0xC8683C },
  { at = at(0.32, 0, -0.32), kind = "bowl", height = 0.04, paint = 0x7FA6A1 },
  { at = at(0.22, 0, 0.64), kind = "amphora", height = 0.06, paint = 0xB05C3E },
  { at = at(0.6, 0, 0.27), kind = "jar", height = 0.055, paint = 0xD9B46C },
  { at = at(0.1, 0, 0.55), kind = "bowl", height = 0.04, paint = 0xC8683C },
  { at = at(-0.15, 0, 0.58), kind = "jar", height = 0.05, paint = 0x7FA6A1 },
  { at = at(0.45, 0, -0.5), kind = "jar", height = 0.05, paint = 0xB05C3E },
  { at = at(-0.56, 0, 0.32), kind = "amphora", height = 0.055, paint = 0xD9B46C },
  { at = at(0.06, 0, -0.68), kind = "bowl", height = 0.04, paint = 0xB05C3E },
  { at = at(0.66, 0, -0.06), kind = "jar", height = 0.05, paint = 0xC8683C },
}
scenery {
  west.saguaro(0.3):at(at(-0.66, 0, -0.05)), west.saguaro(0.22, 1):at(at(0.55, 0, 0.55)),
  west.pricklyPear(0.08):at(at(-0.66, 0, 0.2)), west.barrelCactus(0.05):at(at(0.25, 0, 0.66)),
  west.tumbleweed(0.03):at(at(-0.15, 0, -0.66)), west.trough(0.16):at(at(-0.4, 0, 0.05, 90)),
  west.sagebrush(0.04):at(at(0.4, 0, 0.6)), west.sagebrush(0.035):at(at(-0.62, 0, 0.5)),
}
-- A corral of rails off the barn's east wall, open to the south, round a bale, a jar and a heap of hay.
do
  local CORRAL = { { 0.335, 0.34 }, { 0.5, 0.42 }, { 0.66, 0.3 }, { 0.71, 0.1 } }
  local rails = {}
  for i = 2, #CORRAL do
    local from, to = vec(CORRAL[i - 1][1], 0, CORRAL[i - 1][2]), vec(CORRAL[i][1], 0, CORRAL[i][2])
    local way = to - from
    local yaw = -math.deg(math.atan(way.z, way.x))
    rails[#rails + 1] = west.fence(way:length(), 0.065):at(at((from + to) / 2, yaw))
  end
  trim(group(rails))
  -- Low enough to stay under the close-ups of the east wall.
  scenery(lathe({ { 0.045, 0 }, { 0.047, 0.012 }, { 0.034, 0.03 }, { 0, 0.038 } }, 10)
            :paint(function(p) return mix(0xD9B85A, 0xB8963E, 0.5 + 0.5 * math.sin(p.x * 310 + p.z * 170)) end):at(at(0.42, 0, 0.37)))
end

-- The hen house behind the barn's north-west corner: a coop on stilts under a tin roof, its ramp down to the
-- sand and a hen at its foot.
do
  local coop = at(-0.43, 0, 0.5, 235)
  local W, D, H, LEGS = 0.16, 0.11, 0.09, 0.035
  scenery(group {
    block(0.01, LEGS, 0.01, 0.001):move(-W / 2 + 0.008, 0, -D / 2 + 0.008):row(2, W - 0.016, 0, 0):row(2, 0, 0, D - 0.016):paint(TIMBER),
    box(W, H, D, 0.003):move(0, LEGS + H / 2, 0):paint(west.BARN),
    box(W + 0.006, 0.006, D + 0.006, 0.002):move(0, LEGS, 0):paint(TIMBER),
    gableRoof(D + 0.03, 0.06, W + 0.026):turn(0, 90, 0):move(0, LEGS + H, 0):paint(west.TIN),
    decal(rectangle(0.036, 0.046, 0.004), 0.0015):paint(SHADE):move(0.03, LEGS + 0.03, -D / 2 - 0.0005),
    box(0.034, 0.004, 0.08, 0.001):turn(-24, 0, 0):move(0.03, LEGS / 2 + 0.001, -D / 2 - 0.036):paint(WEATHERED),
    HEN:scale(1.2):turn(0, 160, 0):move(-0.03, 0, -D / 2 - 0.05),
  }:at(coop))
end

-- A view that nothing opens, over the wind pump's foot.
zoomArea("cat13Zoom", at(0.62, 0.02, 0.1), { 0.04, 0.04, 0.04 })
node "camCat13":place(framing { at = at(0.62, 0.02, 0.1, -90), size = { 0.2, 0.2 } })
