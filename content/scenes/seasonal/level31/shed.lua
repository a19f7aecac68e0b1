-- The toy shed behind the cabin: six walls of pine under a snowy roof, with a puzzle board on three of them. On
-- the north-west wall, a ring of eight tokens in four alike pairs, swapped two at a time until each pair stands
-- side by side (the crank, on the board's back). On the north wall, a tree of four red tiers slid in from the
-- bottom up (the carrot, in the drawer below). On the north-east wall, three tokens that four arrow buttons move
-- together onto the three gold rings, past two holes in the ice (button 1, on the board's back).
local winter, plan = require "kit.themes.winter", require "plan"
local GILT, TRIM = metal(winter.GOLD), winter.TRIM
-- Its boards are painted a pale straw, apart from the cabin's red.
local BOARDS = 0xE2C98E

local SH = at(0.3, 0, 0.52)
local CORNER, WALL_H = 0.17, 0.26
local APOTHEM = CORNER * cos(30)
node("Cylinder.023"):place(SH)
local function face(yaw, y) return SH:turn(0, yaw, 0):move(0, y or 0, -APOTHEM - 0.001) end

-- A board that turns over on its wall: it stands out, turns half round about its upright and goes back, so
-- that what was on its back is in front.
local function turnOver(t)
  local out = clamp(t / 0.25, 0, 1) - clamp((t - 0.75) / 0.25, 0, 1)
  return ORIGIN:move(0, 0, -0.045 * out):turn(0, 180 * clamp((t - 0.25) / 0.5, 0, 1), 0)
end

-- ---- The symbol ring. Points 1 to 9 of a square, by rows, without the middle one; the tokens of a pair look
-- alike, and none starts beside its twin.
local B7 = face(120, 0.115):move(0, 0, -0.016)
local P7 = 0.036
local SEG = grid(3, 3, P7)
local PAIR_SIGNS = { "flake", "bolt", "spiral", "wave" }
local function pairSign(name, size)
  if name == "flake" then return winter.snowflake(size, 0.0008) end
  return symbol(name, size, 0.0008)
end
-- Token k starts on point START7[k] (the segment numbers of the binding, 1 to 9).
local START7 = { 1, 9, 2, 8, 3, 7, 6, 4 }
local board7 = node("emptp7"):place(B7)
board7:dress(group {
  plate(0.128, 0.128, 0.008, 0.006):paint(darker(BOARDS, 0.25)),
  group(each({ 1, 2, 3, 4, 6, 7, 8, 9 }, function(k) return ring(0.016, 0.019, 0.001, 16):move(SEG[k]):move(0, 0, -0.008) end)):paint(GILT),
  -- The middle shows the goal: two alike tokens side by side, and the glint where they vanish.
  group {
    disc(0.0075, 0.001, 12):move(-0.0078, 0, 0), disc(0.0075, 0.001, 12):move(0.0078, 0, 0),
    group(times(4, function(k) return painted({ polar(0.018, 45 + 90 * k), polar(0.024, 45 + 90 * k) }, 0.0016, 0.001) end)),
  }:move(0, 0, -0.0082):paint(GILT),
  group { pairSign("flake", 0.009):move(-0.0078, 0, 0), pairSign("flake", 0.009):move(0.0078, 0, 0) }:move(0, 0, -0.0094):paint(darker(BOARDS, 0.5)),
}):animate { pose = turnOver, time = 1.8, sound = "mech/swap" }
local segFrames = each({ 1, 2, 3, 4, 6, 7, 8, 9 }, function(k) return B7:move(SEG[k]):move(0, 0, -0.009) end)
markers("p7emptseg_List", segFrames)
for k, token in ipairs(nodes "p7token_List") do
  local start = START7[k]
  local index = start < 5 and start or start - 1
  token:place(segFrames[index]):dress {
    disc(0.0145, 0.007, 16):paint(ACCENT), pairSign(PAIR_SIGNS[(k + 1) // 2], 0.017):move(0, 0, -0.007):paint(ACCENT_MARK),
  }:collide(0.002):sound("Play", "mech/tile")
end
-- A frame round the board, as deep as the board stands out, so that its back cannot be seen past its edges.
node("p7main"):place(B7:move(0, 0, 0.004)):dress(group {
  border(rectangle(0.13, 0.13, 0.006), 0.008, 0.014):move(0, 0, 0.012):paint(darker(winter.LOG, 0.2)),
})
-- The crank lies across the board's back.
item("p7item", "itemLever", { at = B7:move(0, 0, 0.001):turn(0, 180, 0), shape = plan.crankShape():turn(90, 0, 0):move(-0.013, 0, 0), margin = 0.004,
                               icon = { -20, 40, 0 } })
-- The plaque over the board tells the rule in two pictures: on the left two unlike tokens trade places, and on
-- the right an alike pair standing side by side is gone, leaving its two places empty and a glint between them.
local RULE7 = face(120, 0.222)
local function plaqueToken(x, sign)
  return group { decal(circle(0.0075, 12), 0.0004):paint(GILT), symbol(sign, 0.0088):paint(darker(BOARDS, 0.55)) }:move(x, -0.002, 0)
end
local INK7 = darker(winter.LOG, 0.15)
scenery(group {
  plate(0.142, 0.048, 0.005, 0.005):paint(darker(BOARDS, 0.25)),
  border(rectangle(0.142, 0.048, 0.005), 0.004, 0.008):paint(darker(winter.LOG, 0.2)),
}:at(RULE7))
trim(group {
  group {
    plaqueToken(-0.056, "bolt"), plaqueToken(-0.028, "wave"),
    plaqueToken(0.004, "spiral"), plaqueToken(0.02, "spiral"),
    group(each({ 0.046, 0.062 }, function(x) return ring(0.0055, 0.0072, 0.0008, 12):move(x, -0.002, 0) end)):paint(GILT),
  }:move(0, 0, -0.005),
  group {
    turnArrow(0.018, 140, 40, 0.0017):move(-0.042, -0.002, 0),
    turnArrow(0.018, 220, 320, 0.0017):move(-0.042, -0.002, 0),
    painted({ { -0.008, -0.018 }, { -0.008, 0.014 } }, 0.0012),
    symbol("arrow", 0.009):turn(0, 0, -90):move(0.033, -0.002, 0),
    group(times(4, function(k) return painted({ polar(0.011, 45 + 90 * k), polar(0.016, 45 + 90 * k) }, 0.0014) end)):move(0.054, -0.002, 0),
  }:move(0, 0, -0.0052):paint(INK7),
}:at(RULE7))
view("cat18Zoom", "camCat18", { at = B7:move(0, 0.04, 0), size = { 0.17, 0.23 }, pitch = 8, area = { 0.15, 0.15, 0.06 }, areaAt = B7 })

-- ---- The tree of tiers. Each tier slides in from its side into the gold outline with as many pips as it has;
-- the arrow beside them says from the bottom up.
local B3 = face(180, 0.15)
local TIERS = { { y = -0.046, w = 0.066, h = 0.034, from = -1 }, { y = -0.019, w = 0.054, h = 0.03, from = 1 },
                { y = 0.006, w = 0.042, h = 0.026, from = -1 }, { y = 0.029, w = 0.03, h = 0.022, from = 1 } }
local SLIDE = 0.052
local function triangleOutline(tier) return { vec(-tier.w / 2, -tier.h / 2), vec(tier.w / 2, -tier.h / 2), vec(0, tier.h / 2) } end
local outlines = {}
for k, tier in ipairs(TIERS) do
  outlines[#outlines + 1] = border(triangleOutline(tier), 0.0016, 0.002):move(0, tier.y, 0)
  outlines[#outlines + 1] = symbol("pips" .. k, 0.012):move(0, tier.y - tier.h * 0.12, 0)
end
node("p3main1"):place(B3):dress(group {
  plate(0.17, 0.15, 0.006, 0.006):move(0, -0.01, 0):paint(darker(BOARDS, 0.25)),
  border(rectangle(0.17, 0.15, 0.006), 0.006, 0.01):move(0, -0.01, 0):paint(darker(winter.LOG, 0.2)),
  block(0.012, 0.014, 0.002, 0):move(0, -0.077, -0.006):paint(winter.LOG),
})
node("p3main"):place(B3:move(0, 0, -0.006)):dress(group {
  group(outlines):paint(GILT),
  symbol("arrow", 0.03):move(0.066, -0.02, 0):paint(GILT),
  painted({ { 0.066, -0.065 }, { 0.066, -0.03 } }, 0.003):paint(GILT),
})
for k, part in ipairs(nodes "p3part_List") do
  local tier = TIERS[k]
  local start = B3:move(tier.from * SLIDE, tier.y, -0.007)
  part:place(start):dress {
    extrude(triangleOutline(tier), 0.006, 0.0012):paint(ACCENT),
    symbol("pips" .. k, 0.011):move(0, -tier.h * 0.12, -0.0062):paint(ACCENT_MARK),
  }:collide(0.003):animate { move = { -tier.from * SLIDE, 0, 0 }, time = 0.5, loop = "loop/slideWood", sound = "mech/tile" }
end
local ENDS = { emptp3_1_1 = { 1, 0 }, emptp3_1_2 = { 1, 1 }, emptp3_2_1 = { 2, 0 }, emptp3_2_2 = { 2, 1 }, emptp3_3_1 = { 3, 0 },
               emptp3_3_3 = { 3, 1 }, emptp3_4_1 = { 4, 0 }, emptp3_4_4 = { 4, 1 } }
for name, place in pairs(ENDS) do
  local tier = TIERS[place[1]]
  node(name):place(B3:move(tier.from * SLIDE * (1 - place[2]), tier.y, -0.007))
end
-- The drawer under the board, which slides out with the carrot in it.
local DRAWER = face(180, 0.035)
local drawer = node("emptp3main"):place(DRAWER):dress(group {
  plate(0.1, 0.03, 0.008, 0.004):move(0, -0.005, 0):paint(darker(BOARDS, 0.15)),
  box(0.03, 0.006, 0.006, 0.002):move(0, -0.004, -0.01):paint(GILT),
  block(0.094, 0.034, 0.06, 0.002):move(0, -0.017, 0.03):paint(darker(BOARDS, 0.3)):cut(block(0.084, 0.04, 0.052, 0):move(0, -0.012, 0.03):paint(winter.SHADE)),
})
drawer:animate { move = { 0, 0, -0.07 }, time = 0.8, ease = ease.smooth, sound = "mech/slide" }
item("p3carot", "itemCarrot", { at = DRAWER:move(0.025, 0.0, 0.035):turn(0, 90, 0), shape = plan.carrotShape(), margin = 0.004, icon = { -20, 60, 0 } })
view("cat16Zoom", "camCat16", { at = B3:move(0, -0.04, -0.02), size = { 0.19, 0.22 }, pitch = 24, area = { 0.17, 0.22, 0.06 } })

-- ---- The mirror movers: three tokens on nine points; each press of an arrow moves every token that can go one
-- point that way. The two holes in the ice take no token; the three gold rings are the goal.
local B11 = face(240, 0.13):move(0, 0, -0.016)
local P11 = 0.034
local MP = grid(3, 3, P11)
local DEAD, GOALS = { [3] = true, [8] = true }, { [2] = true, [4] = true, [6] = true }
node("emptp11holder"):place(B11)
node("p11holder"):place(B11:move(0, 0, 0.004)):dress(border(rectangle(0.122, 0.122, 0.006), 0.008, 0.014):move(0, 0, 0.012):paint(darker(winter.LOG, 0.2)))
local board11 = node("emptp11"):place(B11)
board11:animate { pose = turnOver, time = 1.8, sound = "mech/swap" }
local marks = {}
for k, point in ipairs(MP) do
  if DEAD[k] then
    marks[#marks + 1] = group {
      decal(circle(0.011, 12), 0.0002):paint(winter.SHADE),
      painted({ vec(-0.006, -0.004), vec(0.001, 0.001), vec(0.005, 0.007) }, 0.0012, 0.0006):paint(winter.ICE),
      ring(0.011, 0.0135, 0.0012, 12):paint(winter.ICE),
    }:move(point)
  elseif GOALS[k] then
    marks[#marks + 1] = ring(0.0125, 0.0155, 0.0012, 16):move(point):paint(GILT)
  else
    marks[#marks + 1] = decal(circle(0.004, 8), 0.0002):move(point):paint(winter.SNOW_SHADE)
  end
end
node("p11main"):place(B11):dress(group {
  plate(0.112, 0.112, 0.008, 0.006):paint(lighter(winter.ICE, 0.4)),
  group(marks):move(0, 0, -0.008),
})
local points11 = markers("empt11_List", B11:move(0, 0, -0.009), MP)
for k, start in ipairs { 1, 2, 5 } do
  node("p11token_" .. k):place(points11[start]:frame()):dress {
    disc(0.0115, 0.007, 16):paint(ACCENT), ring(0.005, 0.0072, 0.0008, 12):move(0, 0, -0.007):paint(ACCENT_MARK),
  }:collide(0.002):sound("Play", "mech/slide")
end
-- Button 1 lies on the board's back.
item("snowman2_1", "itemBtn1", { at = B11:move(0, 0, 0.001):turn(0, 180, 0), shape = plan.buttonShape(1), margin = 0.004 })
local ARROWS = { { "p11btn_1", -1, 0, 90 }, { "p11btn_2", 0, 1, 0 }, { "p11btn_3", 1, 0, -90 }, { "p11btn_4", 0, -1, 180 } }
for _, arrow in ipairs(ARROWS) do
  button(arrow[1], { at = B11:move(arrow[2] * 0.077, arrow[3] * 0.077, 0.008), radius = 0.012,
                     sign = symbol("arrow", 0.014):turn(0, 0, arrow[4]) })
end
view("cat10Zoom", "camCat10", { at = B11, size = { 0.2, 0.2 }, pitch = 8, area = { 0.18, 0.18, 0.06 } })

-- ---- The shed itself: walls of pine boards between log posts, a door toward the cabin, and a roof under snow.
local walls = cylinder(CORNER, WALL_H, 6, 0):paint(function(p)
  local a = math.atan(p.x, -p.z)
  return mix(BOARDS, darker(BOARDS, 0.12), 0.5 + 0.5 * math.sin(a * 40))
end):cut(block(0.106, 0.05, 0.08, 0):move(0, 0.012, APOTHEM):paint(winter.SHADE))
local posts = group(times(6, function(i) return cylinder(0.011, WALL_H, 6, 0):at(around(CORNER, 60 * i + 30, 0)) end)):paint(winter.LOG)
scenery(group {
  walls, posts,
  cone(CORNER + 0.04, 0.28, 6):move(0, WALL_H, 0):paint(darker(winter.LOG, 0.3)),
  cone(CORNER + 0.045, 0.22, 6):move(0, WALL_H + 0.07, 0):paint(winter.SNOW),
  -- A gold star on its point.
  extrude(starOutline(0.032, 0.014, 5), 0.008):move(0, 0.032, 0.004):move(0, WALL_H + 0.29, 0):paint(GILT),
  winter.icicles(CORNER, 0.022):at(at(0, WALL_H, 0, 0):move(0, 0, -APOTHEM - 0.035)),
  winter.doorLeaf(0.07, 0.15):at(at(0, 0, 0, 0):move(0, 0, -APOTHEM - 0.001)),
}:at(SH))
