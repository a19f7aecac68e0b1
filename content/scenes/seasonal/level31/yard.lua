-- Round the cabin: the mailbox with its four dials and, on the post beside it, the four letters whose stamps give
-- their signs (cat 3); the present that cat 2 sits by; the igloo, whose three rings must be turned alike to lift
-- its top (button 2), as the slate before it shows; the two trees hung with baubles, with button 3 and the
-- snowflake; the lever box whose crank lifts its lid (cat 6); the woodshed with the heaps of snow before it that
-- the broom sweeps away; and behind them the crag with its tall fir.
local winter, plan = require "kit.themes.winter", require "plan"
local GILT, SNOW, TRIM = metal(winter.GOLD), winter.SNOW, winter.TRIM

-- ---- The mailbox on its post, turned a little toward the first view. Its front flap slides up off the dials;
-- below them, a door drops on cat 3.
local MAILBOX_SIGNS = { "star", "heart", "moon", "sun", "drop", "leaf", "bird", "fish", "paw" }
local MAILBOX_CODE = { 1, 3, 7, 3 }
local MB = at(-0.2, 0, -0.36, -15)
local POST_H, BW, BH, BD = 0.08, 0.2, 0.22, 0.11
local BOX = MB:move(0, POST_H, 0)
node("Cube.262"):place(MB)
local DIAL_Y = 0.165
local window = box(BW - 0.03, 0.05, 0.05, 0):move(0, DIAL_Y, -BD / 2)
local lower = box(BW - 0.03, 0.11, BD, 0):move(0, 0.064, -0.014)
node("interxmas1"):place(BOX):dress(group {
  block(BW, BH, BD, 0.006):paint(winter.WOOLS[1]):cut(group { window, lower }:paint(winter.SHADE)),
  lathe(arc(BD / 2 + 0.004, 0, 90, 4), 12):scale(1, 0.55, 1):turn(0, 0, 90):scale(BW / BD, 1, 1):move(0, BH, 0):paint(winter.WOOLS[1]),
  box(BW + 0.01, 0.01, BD + 0.012, 0.003):move(0, BH + 0.004, 0):paint(SNOW),
  box(BW + 0.012, 0.008, BD + 0.01, 0.002):move(0, 0.12, 0):paint(TRIM),
})
scenery(group {
  block(0.045, POST_H, 0.045, 0.004):paint(darker(winter.LOG, 0.2)),
  winter.snowHeap(0.05, 2),
}:at(MB))
local FRONT = BOX:move(0, 0, -BD / 2)
for i, dial in ipairs(nodes "graveCode_List") do
  drum(dial, { at = FRONT:move((i - 2.5) * 0.043, DIAL_Y, 0.026), speed = 1, radius = 0.024, height = 0.03,
               faces = symbols(MAILBOX_SIGNS, 0.014, ACCENT_MARK) })
end
fix(group(times(4, function(i) return symbol("triangle", 0.008, 0.002):turn(0, 0, 180):move((i - 2.5) * 0.043, DIAL_Y + 0.03, -0.002) end)):paint(GILT):at(FRONT))
-- The flap: a red plate with a grip, dragged up along two gold rails.
fix(group(each({ -1, 1 }, function(side) return box(0.005, 0.13, 0.006, 0.0015):move(side * (BW / 2 - 0.006), DIAL_Y + 0.04, -0.003) end)):paint(GILT):at(FRONT))
node("interXmas2"):place(FRONT:move(0, DIAL_Y, -0.008)):dress(group {
  plate(BW - 0.024, 0.06, 0.006, 0.004):paint(ACCENT),
  symbol("chevron", 0.03):move(0, 0.004, -0.0062):paint(ACCENT_MARK),
  symbol("chevron", 0.03):move(0, -0.01, -0.0062):paint(ACCENT_MARK),
}):collide(0.004):animate { move = { 0, 0.075, 0 }, time = 0.6, loop = "loop/slideWood" }
node("downerDoorer"):place(FRONT:move(0, 0.009, -0.002)):dress(group {
  plate(BW - 0.026, 0.112, 0.006, 0.004):move(0, 0.056, 0):paint(darker(winter.WOOLS[1], 0.2)),
  decal(rectangle(0.06, 0.008, 0.004), 0.0064):move(0, 0.09, 0):paint(winter.SHADE),
}):animate { turn = { -92, 0, 0 }, time = 1, ease = ease.bounce, sound = "mech/doorMetal" }
cat("alien_3", { at = BOX:move(0, 0.01, -0.004), coat = "brown", size = 0.95 })
view("cat4Zoom", "camCat4", { at = FRONT:move(-0.05, 0.13, 0), size = { 0.36, 0.3 }, pitch = 10, area = { 0.22, 0.26, 0.14 },
                              areaAt = FRONT:move(0, 0.12, 0.05) })

-- The letters: four envelopes in a row on a board on the post beside the mailbox, one over each dial's place,
-- each stamped with the sign its dial must show. A tap makes one hop.
local LETTERS = MB:move(-0.175, 0, -0.01)
node("Cylinder.001"):place(LETTERS):dress(group {
  cylinder(0.01, 0.2, 8):paint(darker(winter.LOG, 0.2)),
  plate(0.14, 0.05, 0.006, 0.004):move(0, 0.205, -0.011):paint(winter.TRIM),
  border(rectangle(0.14, 0.05, 0.004), 0.003, 0.008):move(0, 0.205, -0.011):paint(darker(winter.LOG, 0.3)),
  cone(0.014, 0.012, 8):move(0, 0.2, 0):paint(SNOW),
})
node("Text001.001"):place(LETTERS:move(0, 0.205, -0.018))
for i, letter in ipairs(nodes "letter_List") do
  local sign = MAILBOX_SIGNS[MAILBOX_CODE[i] + 1]
  letter:place(LETTERS:move((i - 2.5) * 0.032, 0.205, -0.018)):dress(group {
    plate(0.028, 0.02, 0.003, 0.002):paint(ACCENT),
    painted({ { -0.012, 0.008 }, { 0, -0.001 }, { 0.012, 0.008 } }, 0.0015, 0.0034):paint(ACCENT_MARK),
    decal(rectangle(0.012, 0.012, 0.001), 0.0034):move(0.006, -0.002, 0):paint(ACCENT_MARK),
    symbol(sign, 0.01):move(0.006, -0.002, -0.0038):paint(ACCENT),
  }):collide(0.002):animate { pose = function(t) return ORIGIN:move(0, 0.012 * math.sin(math.pi * t), 0):turn(0, 0, 12 * math.sin(2 * math.pi * t)) end,
                               time = 0.5, sound = "mech/tile" }
end
view("cat20Zoom", "camCat20", { at = LETTERS:move(0, 0.205, -0.02), size = { 0.16, 0.08 }, pitch = 8, area = { 0.15, 0.1, 0.05 } })

-- ---- The present that cat 2 sits by. Its lid pops up at a tap.
local PRESENT = at(0.06, 0, -0.57, 10)
local P = 0.1
node("presentout_1"):place(PRESENT):dress(winter.present({ P, P * 0.8 }, winter.WOOLS[2], winter.GOLD))
node("presentout_2"):place(PRESENT:move(0, P * 0.8, 0)):dress(group {
  block(P + 0.008, 0.02, P + 0.008, 0.004):paint(ACCENT),
  block(P * 0.16, 0.022, P + 0.01, 0):paint(ACCENT_MARK),
  torus(P * 0.1, P * 0.035, 8, 3):turn(90, 0, 0):move(-P * 0.09, 0.032, 0):paint(ACCENT_MARK):mirrored(),
}):collide(0.003):animate { pose = function(t)
  local hop = math.sin(math.pi * math.min(t / 0.7, 1))
  return ORIGIN:move(0.02 * t, 0.05 * hop + 0.004 * t, 0):turn(0, 0, -20 * t)
end, time = 0.7, sound = "mech/thud" }
cat("alien_2", { at = PRESENT:move(0.1, 0, 0.005):turn(0, 15, 0), coat = "grey" })
view("cat22Zoom", "camCat22", { at = PRESENT:move(0.05, 0.06, 0), size = { 0.26, 0.18 }, pitch = 18, area = { 0.22, 0.14, 0.14 } })

-- ---- The igloo, its door toward the first view. Three red rings go round it, each marked all round with the
-- same eight groups of one to eight dots; turned alike, every column of three groups matches, and its top lifts
-- and turns over with button 2 in it.
local IG = at(-0.47, 0, -0.17, 25)
local R = 0.14
node("emptigloo_main"):place(IG)
for _, holder in ipairs(nodes "emptiglooList") do holder:place(IG) end
node("emptigloo1"):dress(winter.igloo(R, 6))
node("baza"):place(IG):dress(cylinder(R + 0.02, 0.006, 20, 0):paint(winter.SNOW_SHADE))
local function radiusAt(y) return math.sqrt(math.max(R * R - y * y, 0)) end
local BANDS = { { 0.04, 0.06 }, { 0.07, 0.089 }, { 0.098, 0.114 } }
for i, band in ipairs(nodes "rokos_List") do
  local y0, y1 = BANDS[i][1], BANDS[i][2]
  local r0, r1 = radiusAt(y0) + 0.005, radiusAt(y1) + 0.005
  local body = lathe({ { r0 - 0.008, y0 }, { r0, y0 }, { r1, y1 }, { r1 - 0.008, y1 } }, 20, { closed = true, crease = 40 })
  local mid, midR = (y0 + y1) / 2, (r0 + r1) / 2 + 0.0008
  local slope = math.deg(math.atan(r0 - r1, y1 - y0))
  local dots = {}
  for j = 0, 7 do
    local count = j + 1
    local across = math.ceil(count / 2)
    for d = 1, count do
      local column, row = (d - 1) // 2, (d - 1) % 2
      local dy = count == 1 and 0 or (row - 0.5) * 0.0086
      local dx = (column - (across - 1) / 2) * 0.0098
      dots[#dots + 1] = decal(circle(0.0041, 8), 0.0009):move(dx, dy, 0):turn(-slope, 0, 0):at(around(midR, 45 * j, mid))
    end
  end
  band:place(IG):dress { body:paint(ACCENT), group(dots):paint(ACCENT_MARK) }
    :collideExactly(body):animate { turn = { 0, -360, 0 }, time = 3, loop = "loop/turn" }:sound("Hotspot", "mech/detent")
end
-- The top: a cap of ice with button 2 under it.
local TOP_Y = 0.115
local cap = dome(radiusAt(TOP_Y) + 0.008, 14):scale(1, 0.45, 1)
node("icetop"):place(IG:move(0, TOP_Y, 0)):dress(group {
  cap:paint(lighter(winter.SNOW_SHADE, 0.5)),
  ring(0.02, 0.036, 0.001, 12):turn(-90, 0, 0):move(0, 0.0008, 0):paint(winter.SNOW_SHADE),
}):animate { pose = function(t)
  local rise = math.sin(math.pi * math.min(t * 1.4, 1) / 2)
  return ORIGIN:move(0, 0.1 * rise, 0):turn(180 * clamp((t - 0.25) / 0.6, 0, 1), 0, 0)
end, ease = ease.smooth, time = 1.6, sound = "mech/rise" }
-- A slate propped in the snow beside the door, clear of the rings, gives the rule: on the left the three rings
-- turned alike, their groups of dots lined up in columns under a gold mark, and a tick; on the right the same rings
-- turned apart, their groups out of line, and a cross.
local INK = darker(winter.LOG, 0.1)
local function dotGroup(count)
  local across = math.ceil(count / 2)
  return group(times(count, function(d)
    local column, row = (d - 1) // 2, (d - 1) % 2
    return decal(circle(0.0013, 6), 0.0062):move((column - (across - 1) / 2) * 0.0032, count == 1 and 0 or (0.5 - row) * 0.0032, 0)
  end))
end
-- A ring as the slate draws it: a band with three groups of dots, `first` to `first` + 2, the middle one at x = 0.
local function slateRing(first)
  return group {
    decal(rectangle(0.044, 0.0095, 0.002), 0.0056):paint(INK),
    group(times(3, function(k) return dotGroup(first + k - 1):move((k - 2) * 0.0145, 0, 0) end)):paint(TRIM),
  }
end
-- It is drawn large, so that its groups of dots can be counted in the igloo's view.
local SLATE_SIZE = 1.15
local SLATE = IG:move(0.105, 0, -0.25):turn(0, -8, 0)
scenery(group {
  plate(0.112, 0.066, 0.005, 0.005):paint(darker(plan.PINE_BOARDS, 0.15)),
  border(rectangle(0.112, 0.066, 0.005), 0.004, 0.008):paint(darker(winter.LOG, 0.25)),
  block(0.01, 0.03, 0.006, 0.002):move(0, -0.058, 0.006):paint(darker(winter.LOG, 0.25)),
}:scale(SLATE_SIZE):move(0, 0.036 * SLATE_SIZE, 0):turn(24, 0, 0):at(SLATE))
trim(group {
  group(each({ 0.011, -0.002, -0.015 }, function(y) return slateRing(2):move(-0.027, y, 0) end)),
  group(each({ { 0.011, 2 }, { -0.002, 3 }, { -0.015, 1 } }, function(ring) return slateRing(ring[2]):move(0.027, ring[1], 0) end)),
  symbol("triangle", 0.0075, 0.0008):turn(0, 0, 180):move(-0.027, 0.0225, -0.0052):paint(GILT),
  painted({ { -0.0335, -0.0255 }, { -0.0285, -0.0295 }, { -0.02, -0.0205 } }, 0.0018, 0.0056):paint(winter.WOOLS[2]),
  symbol("cross", 0.0085):turn(0, 0, 45):move(0.027, -0.0255, -0.0044):paint(winter.SHADE),
  painted({ { 0, -0.027 }, { 0, 0.027 } }, 0.0012, 0.0056):paint(INK),
}:scale(SLATE_SIZE):move(0, 0.036 * SLATE_SIZE, 0):turn(24, 0, 0):at(SLATE))
view("cat2Zoom", "camCat2", { at = IG:move(0.05, 0.065, -R * 0.6), size = { 0.28, 0.22 }, pitch = 16, area = { 0.3, 0.22, 0.2 },
                              areaAt = IG:move(0, 0.08, 0) })
node("dasa"):place(IG:move(0.16, 0, -0.1)):dress(winter.sled(0.09):turn(0, 30, 0))
node("emptsaonice"):place(IG:move(-0.05, 0, -0.2))
node("ice"):place(IG:move(-0.02, 0.001, -0.21)):dress(slab(ellipse(0.12, 0.07, 14), 0.002):paint(gloss(winter.ICE)))

-- ---- The two trees. Button 3 hangs on the first, the snowflake on the second.
local T1, T2 = at(-0.58, 0, 0.32, 110), at(0.6, 0, 0.45, -110)
local TREE_H = 0.42
local function dressTree(treeName, inner, frame, baubles)
  local shape, places = winter.decoratedTree(TREE_H, #baubles + 4)
  node(treeName):place(frame):dress(shape)
  local garland = tube(times(40, function(i)
    local t = i / 40
    return around(TREE_H * lerp(0.24, 0.05, t) + 0.01, 900 * t, TREE_H * lerp(0.18, 0.88, t)).position
  end), 0.0025, 4)
  node(inner):place(frame):dress(garland:paint(GILT))
  local paints = { winter.WOOLS[1], winter.GOLD, winter.WOOLS[2], winter.TRIM, winter.WOOLS[4], winter.WOOLS[3] }
  for i, bauble in ipairs(baubles) do
    node(bauble):place(frame * places[i + 2]):dress(winter.bauble(0.011, paints[i % #paints + 1]))
  end
end
dressTree("jelka1", "jelka1_1", T1, { "kuglice_01", "kuglice_02", "kuglice_03", "kuglice_04", "kuglice_05", "kuglice_06" })
dressTree("jelka2", "jelka2_1", T2, { "kuglice_07", "kuglice_08", "kuglice_09", "kuglice_10", "kuglice_11" })
view("cat25Zoom", "camCat25", { at = T1:move(0, 0.2, -0.09), size = { 0.24, 0.24 }, pitch = 10, area = { 0.22, 0.3, 0.22 },
                                areaAt = T1:move(0, 0.22, 0) })
view("cat24Zoom", "camCat24", { at = T2:move(0, 0.2, -0.09), size = { 0.24, 0.24 }, pitch = 10, area = { 0.22, 0.3, 0.22 },
                                areaAt = T2:move(0, 0.22, 0) })

-- ---- The lever box: a crate with a socket for the crank on its front. The crank turned once round lifts the lid,
-- and cat 6 rises out of the crate.
local LB = at(0.62, 0, -0.14, -62)
local CW_, CH_, CD_ = 0.13, 0.11, 0.11
node("emptp6"):place(LB)
-- A box of boards with corner battens, hollow inside.
local boxWood = darker(plan.PINE_BOARDS, 0.2)
node("p6main"):place(LB):dress(group {
  block(CW_, CH_, CD_, 0.004):paint(function(p, n)
    return math.abs(n.y) > 0.7 and boxWood or mix(boxWood, darker(boxWood, 0.2), 0.5 + 0.5 * math.sin(p.y * 180))
  end):cut(block(CW_ - 0.016, CH_, CD_ - 0.016, 0):move(0, 0.012, 0):paint(winter.SHADE)),
  group(times(4, function(i) return block(0.012, CH_ + 0.002, 0.012, 0.002):at(around(math.sqrt(2) * (CW_ / 2 - 0.004), 45 + 90 * i, 0)) end))
    :paint(darker(boxWood, 0.3)),
})
node("p6deco"):place(LB:move(0, 0.058, -CD_ / 2 - 0.003)):dress(ring(0.016, 0.022, 0.003, 16):paint(GILT) + decal(circle(0.016, 16), 0.0005):paint(winter.SHADE))
node("putxmas_6"):place(LB:move(0, 0.058, -CD_ / 2 - 0.006)):collide({ 0.05, 0.05, 0.012 })
local lid = node("p6top"):place(LB:move(0, CH_, CD_ / 2)):dress(group {
  block(CW_ + 0.004, 0.01, CD_ + 0.004, 0.002):move(0, 0, -CD_ / 2 - 0.002):paint(darker(plan.PINE_BOARDS, 0.1)),
  box(CW_ + 0.008, 0.008, CD_ + 0.006, 0.003):move(0, 0.013, -CD_ / 2 - 0.002):paint(SNOW),
})
lid:animate { turn = { -105, 0, 0 }, time = 1 }
local function crankShape()
  return group {
    rod({ 0, 0, 0 }, { 0, 0, -0.014 }, 0.004, 6):paint(GILT),
    box(0.034, 0.008, 0.006, 0.002):move(0.012, 0, -0.016):paint(ACCENT),
    rod({ 0.026, 0, -0.016 }, { 0.026, 0, -0.03 }, 0.005, 8):paint(ACCENT),
  }
end
local handle = node("emptp6handle"):place(LB:move(0, 0.058, -CD_ / 2 - 0.03))
handle:animate { move = { 0, 0, 0.024 }, time = 0.5, ease = ease.smooth, sound = "mech/latch" }
node("p6rotator"):place(LB:move(0, 0.058, -CD_ / 2 - 0.03)):dress(crankShape()):collideConvex(cylinder(0.034, 0.03, 10, 0):turn(-90, 0, 0))
  :animate { turn = { 0, 0, followingTurn(-1) }, time = 2, loop = "loop/turn" }
local riser = node("emptcat6"):place(LB:move(0, 0.012, 0))
riser:animate { move = { 0, 0.06, 0 }, time = 1, ease = ease.settle, sound = "mech/rise" }
cat("alien_6", { at = LB:move(0, 0.012, 0), coat = "black", size = 0.9 })
view("cat14Zoom", "camCat14", { at = LB:move(0, 0.08, -CD_ / 2), size = { 0.24, 0.22 }, pitch = 16, area = { 0.18, 0.16, 0.16 },
                                areaAt = LB:move(0, 0.06, 0) })
-- The lever, which is the crank, lies in the symbol box of the toy shed; its shape is shared with it there.
plan.crankShape = crankShape

-- ---- The woodshed behind the cabin: a lean-to of logs with the firewood stacked under it and the axe in its
-- block; before it, five heaps of snow where the broom sweeps.
local WS = at(-0.4, 0, 0.5, 180)
node("Red_Cabin.018"):place(WS)
scenery(group {
  block(0.24, 0.18, 0.012, 0):move(0, 0, 0.07):paint(darker(winter.LOG, 0.15)),
  block(0.012, 0.18, 0.012, 0):row(2, 0.23, 0, 0):move(0, 0, -0.07),
  beam({ -0.13, 0.2, 0.09 }, { -0.13, 0.16, -0.1 }, 0.012),
  beam({ 0.13, 0.2, 0.09 }, { 0.13, 0.16, -0.1 }, 0.012),
}:paint(winter.LOG):at(WS))
-- Its roof slopes down toward the front, under a thick layer of snow.
scenery(group {
  box(0.29, 0.01, 0.23, 0.002):paint(darker(winter.LOG, 0.35)),
  box(0.3, 0.018, 0.24, 0.008):move(0, 0.013, 0):paint(function(_, n) return n.y > 0.3 and SNOW or winter.SNOW_SHADE end),
  winter.icicles(0.26, 0.022):move(0, -0.004, -0.118),
}:at(WS:move(0, 0.185, -0.005):turn(-10, 0, 0)))
node("firewood"):place(WS:move(-0.02, 0, 0.03)):dress(group(times(12, function(i)
  local row, col = (i - 1) // 4, (i - 1) % 4
  return cylinder(0.011, 0.07, 6, 0):move(0, -0.035, 0):turn(90, 0, 0):move((col - 1.5) * 0.024 + (row % 2) * 0.012, 0.011 + row * 0.02, 0)
    :paint(function(_, n) return math.abs(n.z) > 0.7 and 0xE0B47C or winter.LOG end)
end)))
node("axexmas"):place(WS:move(0.08, 0, -0.04)):dress(group {
  cylinder(0.022, 0.035, 8):paint(0x8A6038),
  rod({ 0, 0.035, 0 }, { 0.012, 0.09, 0.01 }, 0.003, 5):paint(WOOD),
  box(0.024, 0.016, 0.004, 0.001):move(0.016, 0.082, 0.01):turn(0, 0, -12):paint(0x8E949C),
})
local HEAPS = { { -0.09, -0.13 }, { -0.03, -0.16 }, { 0.03, -0.14 }, { 0.09, -0.16 }, { 0.0, -0.2 } }
for i, heap in ipairs(nodes "snows_List") do
  local spot = HEAPS[i]
  heap:place(WS:move(spot[1], 0, spot[2])):dress(winter.snowHeap(0.032, 2)):animate {
    pose = function(t) return ORIGIN:move(0.03 * t, -0.004 * t, 0), lerp(1, 0.05, t) end, time = 1.2, ease = ease.smooth }
end
touch("sweepHere", WS:move(0, 0.03, -0.16), { 0.24, 0.06, 0.12 })
-- The broom, which appears and sweeps to and fro over the heaps.
local function broomShape()
  return group {
    rod({ 0, 0.04, 0 }, { 0, 0.2, 0 }, 0.0035, 6):paint(WOOD),
    cone(0.022, 0.05, 8, 0.006):paint(0xD8B86A),
    torus(0.0075, 0.0022, 8, 3):move(0, 0.042, 0):paint(darker(winter.LOG, 0.2)),
  }
end
plan.broomShape = broomShape
node("mop2"):place(WS:move(-0.1, 0.01, -0.15)):dress(broomShape():turn(0, 0, 35)):animate {
  pose = function(t) return ORIGIN:move(0.2 * t, 0.004 * math.abs(math.sin(6 * math.pi * t)), 0.02 * math.sin(4 * math.pi * t)):turn(0, 0, -70 * math.sin(6 * math.pi * t) * 0.5) end,
  time = 2.4, sound = "mech/whoosh" }
view("cat13Zoom", "camCat13", { at = WS:move(0, 0.08, -0.08), size = { 0.3, 0.22 }, pitch = 20, area = { 0.28, 0.115, 0.14 },
                                areaAt = WS:move(0, 0.05, -0.17) })

-- ---- A brick arch at the east of the yard, under snow, and the odd drift, rock and tuft.
local ARCH = at(0.3, 0, -0.68, -25)
node("Red_Cabin.022"):place(ARCH)
node("arch1"):place(ARCH):dress(arch(0.12, 0.16, 0.03, 0.04):paint(0xA85A44))
node("archstone"):place(ARCH:move(0, 0.17, 0)):dress(box(0.026, 0.03, 0.05, 0.004):paint(winter.STONE) + box(0.05, 0.01, 0.05, 0.004):move(0, 0.02, 0):paint(SNOW))
node("cigle1"):place(ARCH):dress(group(times(4, function(i) return box(0.028, 0.012, 0.03, 0.002):move((i % 2 - 0.5) * 0.2, 0.004 + 0.013 * (i // 2), 0) end)):paint(0xB4654A))
node("Cube"):place(ARCH):dress(block(0.14, 0.008, 0.06, 0.002):paint(winter.SNOW_SHADE))
node("snowoutside"):place(at(-0.15, 0, -0.66)):dress(winter.snowHeap(0.06, 3))
node("snow1"):place(at(0.05, 0, 0.7)):dress(winter.snowHeap(0.05, 2))
node("snow2"):place(at(-0.66, 0, -0.32)):dress(winter.snowHeap(0.045, 2))
node("Stone_1"):place(at(0.44, 0, -0.58)):dress(winter.snowyRock(0.035))
node("trava1"):place(at(0.22, 0, -0.64)):dress(tuft(0.04, 0x8AA890))
for _, name in ipairs { "emptwallside", "gelvl17_0396", "beamsRoto" } do node(name):place(ORIGIN) end

-- ---- A crag of snowy rock in the nook behind the cabin's west end, against the woodshed's back, and on its top
-- a tall fir hung with baubles and a garland under a gold star.
local CRAG = at(-0.39, 0, 0.355, 20)
local CRAG_H = 0.5
-- Its rings from the foot up: a share of the foot's size, a height, and how far the ring stands off along x and z.
-- It rises narrow from the nook and swells above the woodshed's roof into a shoulder of rock under snow.
local CRAG_RINGS = { { 1, -0.02, 0, 0 }, { 0.95, 0.12, 0, 0 }, { 0.86, 0.23, 0, 0.01 }, { 1.2, 0.29, -0.02, 0.025 },
                     { 1.1, 0.36, -0.02, 0.025 }, { 0.82, 0.43, -0.01, 0.02 }, { 0.5, CRAG_H, 0, 0.02 } }
local crag = loft(each(CRAG_RINGS, function(step)
  return each(ellipse(0.2 * step[1], 0.15 * step[1], 9), function(p)
    local swell = chance(0.86, 1.12)
    return { p.x * swell + step[3], step[2] * chance(0.97, 1.03), p.y * swell + step[4] }
  end)
end), { crease = 20 })
scenery(group {
  -- Snow lies wherever the rock faces up, and the grey of its cliffs lightens toward the top.
  crag:paint(function(p, n)
    return n.y > 0.3 and SNOW or mix(darker(winter.STONE, 0.2), winter.STONE, clamp(p.y / CRAG_H + 0.3, 0, 1))
  end),
  dome(0.055, 9):scale(1, 0.4, 0.8):move(0, CRAG_H - 0.008, 0.02):paint(SNOW),
  winter.snowyRock(0.04):move(0.1, 0, -0.06),
  winter.snowyRock(0.03):move(-0.11, 0, 0.04),
}:at(CRAG))
local FIR_H = 0.84
local fir = winter.decoratedTree(FIR_H, 0)
local FIR = CRAG:move(0, CRAG_H - 0.02, 0.02)
local FIR_GIRTH = 0.62
local firBaubles = { winter.WOOLS[1], winter.GOLD, winter.WOOLS[2], winter.TRIM, winter.WOOLS[4], winter.WOOLS[3] }
scenery(group {
  fir:scale(FIR_GIRTH, 1, FIR_GIRTH),
  tube(times(40, function(i)
    local t = i / 40
    return around(FIR_GIRTH * FIR_H * lerp(0.24, 0.05, t) + 0.01, 1080 * t, FIR_H * lerp(0.18, 0.88, t)).position
  end), 0.003, 4):paint(GILT),
  group(times(12, function(i)
    local share = (i - 0.5) / 12
    local y = FIR_H * lerp(0.2, 0.8, share)
    local place = around(FIR_GIRTH * FIR_H * lerp(0.25, 0.07, share) + 0.006, 137.5 * i, y)
    return sphere(0.014, 6):move(0, -0.016, 0):paint(gloss(firBaubles[i % #firBaubles + 1])):at(place)
  end)),
}:at(FIR))

-- ---- Two jars of ice-blue glaze that break at a tap.
pots({ { at = at(-0.68, 0, 0.06), paint = 0x7FB8DC, band = TRIM }, { at = at(-0.06, 0, -0.72), paint = 0x9AC8E6, band = winter.GOLD } }, { kind = "jar", height = 0.06 })

-- ---- The things to take that wait in the open: button 3 on the first tree and the snowflake on the second, and
-- button 2 under the igloo's top, upside down until the top turns over.
item("snowman2_3", "itemBtn3", { at = T1:move(0, 0.16, -0.068):turn(-14, 0, 0), shape = plan.buttonShape(3), margin = 0.006 })
item("p9snowflake2", "itemSnow", { at = T2:move(0, 0.17, -0.072):turn(-12, 0, 0), shape = winter.snowflake(0.064, 0.004):paint(gloss(0xEAF6FF)),
                                    margin = 0.004 })
item("snowman2_2", "itemBtn2", { at = IG:move(0, TOP_Y - 0.024, 0):turn(0, 180, 180), shape = plan.buttonShape(2), margin = 0.004 })

-- ---- The postcards: one leant on the back of the igloo, one on the woodshed's firewood, one at the foot of the
-- second tree.
postcard("post_X1", { at = IG:move(-0.08, 0, 0.13):turn(-18, 150, 0), view = { "hal1Zoom", "camHal1", yaw = 0 } })
postcard("post_X2", { at = WS:move(-0.02, 0.063, 0.045):turn(-12, 0, 0), size = 0.8, view = { "hal2Zoom", "camHal2", areaAt = WS:move(0, 0.2, 0) } })
postcard("post_X3", { at = T2:move(0.07, 0, -0.05):turn(-20, 25, 0), size = 0.85, view = { "hal3Zoom", "camHal3" } })

-- ---- Two more views: the chimney's top from over the roof, and the arch.
view("cat21Zoom", "camCat21", { at = at(0.365, plan.CHIMNEY_H - 0.02, 0.12, 150), size = { 0.26, 0.2 }, pitch = 28, area = { 0.12, 0.1, 0.12 } })
view("cat23Zoom", "camCat23", { at = ARCH:move(0, 0.09, 0), size = { 0.2, 0.2 }, pitch = 10, area = { 0.18, 0.2, 0.08 } })
