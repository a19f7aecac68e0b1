-- South of the pagoda: the gong in its frame, whose ring of eight lamps opens the iris in its middle on cat 6; the
-- court of statues, the monkey king with his staff and the stone cat that the tools break open on cat 10; and the
-- three posts of the donuts, whose little door hides the code of the teahouse.
local plan = require "plan"
local china, GILT, LACQUERED = plan.china, plan.GILT, plan.LACQUERED

-- ---- The gong.
local GONG_AT = at(-0.2, 0, -0.56, 10)
local GONG_Y = 0.21
local G = GONG_AT:move(0, GONG_Y, 0)
local R = 0.1
node("holders_2"):place(GONG_AT):dress(group {
  block(0.3, 0.02, 0.08, 0.004):paint(china.STONE),
  block(0.018, 0.34, 0.018, 0.003):move(-0.13, 0.02, 0):paint(LACQUERED):mirrored(),
  box(0.32, 0.022, 0.026, 0.004):move(0, 0.37, 0):paint(LACQUERED),
  box(0.34, 0.006, 0.03, 0):move(0, 0.384, 0):paint(GILT),
  cone(0.012, 0.03, 6):turn(0, 0, 90):move(-0.17, 0.372, 0):paint(GILT),
  cone(0.012, 0.03, 6):turn(0, 0, -90):move(0.17, 0.372, 0):paint(GILT),
})
node("holders_1"):place(GONG_AT):dress(block(0.05, 0.03, 0.05, 0.004):move(-0.13, 0, 0):paint(china.STONE):mirrored())
node("ropes_1"):place(G):hold(rod(G:point(-0.05, 0.16, 0), G:point(-0.06, R * 0.7, 0), 0.002, 4):paint(ROPE))
node("ropes_2"):place(G):hold(rod(G:point(0.05, 0.16, 0), G:point(0.06, R * 0.7, 0), 0.002, 4):paint(ROPE))
node("emptgonganim"):place(G):animate()
node("gongtop"):place(G)
-- The cat sits upright in the gong's frame, whose axes are turned so that its own local turn leaves it so.
local DISC = G:turn(270, 90, 90)
node("gongcircle"):place(DISC):hold(group {
  ring(0.042, R, 0.014, 20):paint(metal(0xD7A43C)):at(G),
  ring(R * 0.82, R * 0.86, 0.016, 20):paint(darker(china.GOLD, 0.3)):at(G),
  ring(0.042, 0.046, 0.05, 16):move(0, 0, 0.05):paint(china.SHADE):at(G),
  disc(0.046, 0.004, 16):move(0, 0, 0.054):paint(china.DARK_LACQUER):at(G),
  box(0.07, 0.004, 0.05, 0):move(0, -0.04, 0.026):paint(china.PALE_WOOD):at(G),
}):animate { turn = { 0, 360, 0 }, time = 3, ease = ease.smooth, sound = "mech/bell" }
node("gongrot"):place(G:move(0, R + 0.008, 0)):hold(torus(0.01, 0.0025, 10, 4):turn(90, 0, 0):paint(GILT):at(G:move(0, R + 0.008, 0))):animate()
local CAT_SEAT = G:move(0, -0.038, 0.04)
cat("alien_6", { at = CAT_SEAT, coat = "brown", size = 0.75 })
-- The iris of six leaves before the cat, which draw back into the ring.
node("emptiris"):place(G)
for k, leaf in ipairs(nodes "keyDoors_List") do
  local middle = 90 + 60 * (k - 1)
  local way = polar(1, middle)
  leaf:place(G:move(0, 0, -0.004)):hold(extrude(sector(0.001, 0.043, middle - 31, middle + 31, 3), 0.004)
    :paint(metal(lighter(china.GOLD, 0.1))):at(G:move(0, 0, -0.004)))
    :animate { time = 1, ease = ease.smooth, pose = function(t) return ORIGIN:move(way * 0.03 * t):move(0, 0, 0.008 * t), lerp(1, 0.3, t) end }
end
-- The selector: a red ring round the iris with a pointer, which turns to one of the eight lamps round it.
local SELECTOR = G:move(0, 0, -0.012)
local selector = group {
  ring(0.045, 0.056, 0.006, 24):paint(ACCENT),
  symbol("triangle", 0.016, 0.004):move(0, 0.064, 0):paint(ACCENT),
  symbol("triangle", 0.008):move(0, 0.064, -0.0041):paint(ACCENT_MARK),
}
node("gongrot1"):place(SELECTOR):dress(selector):collideExactly(ring(0.044, 0.074, 0.008, 16))
  :animate { turn = { 0, 0, -360 }, time = 2, loop = "loop/turn" }:sound("Hotspot", "mech/detent")
-- On the frame's right post, under the mallet, a sign of how the selector moves: a finger that circles round the
-- ring, drawn on a little red ring and pointer with a bent arrow round them, clockwise as the lamps are counted.
local SIGN = G:move(0.099, -0.099, -0.02)
scenery(group {
  box(0.02, 0.006, 0.006, 0):move(0.027, 0, 0.01):paint(GILT),
  plan.plaque(0.05, 0.05),
  ring(0.0068, 0.0094, 0.0012, 16):move(0, 0, -0.003):paint(ACCENT),
  symbol("triangle", 0.0065):move(0, 0.0122, -0.003):paint(ACCENT),
  turnArrow(0.0175, 150, -90, 0.0021):move(0, 0, -0.0035):paint(china.LACQUER),
  plan.finger(0.5, 10, 0.0152, 0.0088, 0.0045, 0.0022),
}:at(SIGN))
-- Lamp k + 1 stands where the pointer points at detent k, clockwise from the top.
for i, lamp in ipairs(nodes "gonglights_List") do
  local angle = 90 - 45 * (i - 1)
  lamp:place(G:move(polar(0.083, angle)):move(0, 0, -0.014)):dress(group {
    disc(0.011, 0.004, 12):paint(plan.LAMP),
  }):animate { move = { 0, 0, -0.003 }, time = 0.2 }
end
-- The mallet hangs from a gilt arm off the right post, its red head against the gong's rim clear of the post and the
-- sign under it; a tap swings it onto the gong's face.
local MALLET = G:move(0.101, 0.075, -0.03)
local MALLET_DROP = 0.1
node("gongbtnholder"):place(MALLET):dress(group {
  box(0.03, 0.005, 0.005, 0):move(0.011, 0.002, 0):paint(GILT),
  box(0.005, 0.005, 0.026, 0):move(0.024, 0.002, 0.012):paint(GILT),
})
node("gongbtn"):place(MALLET):dress(group {
  rod({ 0, 0, 0 }, { 0, -MALLET_DROP + 0.012, 0 }, 0.0028, 6):paint(china.TIMBER),
  sphere(0.012, 10):scale(1, 1.2, 1):move(0, -MALLET_DROP, 0):paint(ACCENT),
}):animate { turn = { 0, 0, -24 }, time = 0.5, ease = ease.thereAndBack, sound = "mech/bell" }
node("putchina_2"):place(MALLET:move(0, -MALLET_DROP + 0.02, 0)):collide { 0.032, 0.07, 0.03 }
-- On the left post, under the banner, a picture of a strike: the pointer at the top lamp, a finger tapping the
-- mallet's head, and that lamp lit while the others stay out.
local STRIKE = G:move(-0.103, -0.099, -0.02)
local STRIKE_RING = { -0.012, 0 }
scenery(group {
  box(0.02, 0.006, 0.006, 0):move(-0.029, 0, 0.01):paint(GILT),
  plan.plaque(0.062, 0.05),
  group(times(8, function(i)
    local place = polar(0.0138, 90 - 45 * (i - 1))
    return decal(circle(0.0034, 10), 0.0046):move(place):paint(i == 1 and plan.GILT or RECESS)
  end)):move(STRIKE_RING[1], STRIKE_RING[2], 0),
  group(times(5, function(k)
    local angle = 90 + 36 * (k - 3)
    return painted({ polar(0.0046, angle), polar(0.0074, angle) }, 0.0013, 0.0046)
  end)):move(STRIKE_RING[1], STRIKE_RING[2] + 0.0138, 0):paint(plan.GILT),
  ring(0.0035, 0.005, 0.0012, 16):move(STRIKE_RING[1], STRIKE_RING[2], -0.004):paint(ACCENT),
  symbol("triangle", 0.004):move(STRIKE_RING[1], STRIKE_RING[2] + 0.0078, -0.004):paint(ACCENT),
  painted({ vec(0.019, 0.019), vec(0.012, -0.002) }, 0.0016, 0.0046):paint(china.TIMBER),
  decal(ellipse(0.009, 0.0105, 10), 0.0052):move(0.0105, -0.0062, 0):paint(ACCENT),
  plan.finger(0.45, -60, 0.0148, -0.0075, 0.0062, 0.0022),
}:at(STRIKE))
-- The banner on the frame's left post: the ring of lamps as it must be lit.
local BANNER = GONG_AT:move(-0.13, 0.3, -0.012)
scenery(group {
  plate(0.05, 0.09, 0.002):move(0, -0.045, 0):paint(china.PAPER),
  box(0.058, 0.005, 0.006, 0):paint(china.TIMBER),
  group(times(8, function(i)
    local lit = i == 1 or i == 2 or i == 4 or i == 6
    return disc(0.0055, 0.002, 10):move(polar(0.017, 90 - 45 * (i - 1))):paint(lit and plan.GILT or RECESS)
  end)):move(0, -0.045, -0.002),
  ring(0.008, 0.01, 0.0015, 16):move(0, -0.045, -0.002):paint(china.LACQUER),
}:at(BANNER))
node("cat2Zoom"):place(G)
view("cat2Zoom", "camCat2", { at = G:move(0.005, 0, 0), size = { 0.33, 0.27 }, pitch = 8, area = { 0.22, 0.24, 0.06 } })
-- The sticks of an older gong, put away where nobody sees them.
node("gongstick1anim"):place(GONG_AT:move(0.12, 0.02, 0.02)):dress(rod({ 0, 0, 0 }, { 0.08, 0, 0 }, 0.003, 5):paint(china.TIMBER)):animate()
node("itemGongStick"):dress(rod({ 0, 0, 0 }, { 0.08, 0, 0 }, 0.003, 5):paint(china.TIMBER)).renderer = { enabled = false }

-- ---- The court of statues: flagstones, the monkey king on his plinth with his staff, and the stone cat, which
-- the tools break open at its two marks.
local COURT = at(0.3, 0, -0.48, -20)
node("bigtiles"):place(COURT):dress(group {
  block(0.34, 0.014, 0.2, 0.003):paint(china.STONE),
  paving(0.3, 0.16, lighter(china.STONE, 0.1), 0.05):move(0, 0.014, 0),
})
local MONKEY = COURT:move(0.1, 0.014, 0.02)
node("monkeystatue"):place(MONKEY):dress(group {
  block(0.06, 0.03, 0.06, 0.003):paint(darker(china.STONE, 0.1)),
  sphere(0.022, 8):scale(1, 1.3, 0.8):move(0, 0.056, 0):paint(0xC9A05A),
  sphere(0.016, 8):move(0, 0.094, 0):paint(0xC9A05A),
  sphere(0.01, 6):scale(1, 0.8, 0.6):move(0, 0.092, -0.012):paint(0xF0D4A8),
  torus(0.015, 0.002, 10, 3):move(0, 0.104, 0):paint(GILT),
  sphere(0.006, 6):move(0.016, 0.1, 0):paint(0xC9A05A):mirrored(),
})
local function staffShape()
  return group {
    cylinder(0.003, 0.16, 6, 0):paint(LACQUERED),
    cylinder(0.0042, 0.014, 6, 0):paint(GILT), cylinder(0.0042, 0.014, 6, 0):move(0, 0.146, 0):paint(GILT),
  }
end
plan.staffShape = staffShape
item("magicstaffs", "itemStaff", { at = MONKEY:move(0.024, 0.035, -0.012):turn(0, 0, -8), shape = staffShape(), margin = 0.006, icon = { 0, 0, -45 } })
view("cat19Zoom", "camCat19", { at = MONKEY:move(0, 0.07, 0), size = { 0.16, 0.2 }, pitch = 12, area = { 0.1, 0.14, 0.1 } })

local STATUE = COURT:move(-0.07, 0.014, 0.01)
local function stoneCat(size)
  local stone = 0xC8C0AE
  return group {
    block(0.07, 0.02, 0.06, 0.003):paint(darker(stone, 0.12)),
    lathe({ { 0.026, 0.02 }, { 0.03, 0.05 }, { 0.024, 0.09 }, { 0.018, 0.1 } }, 8):paint(stone),
    sphere(0.026, 8):move(0, 0.12, 0):paint(stone),
    cone(0.01, 0.02, 4):move(0.014, 0.138, 0):paint(stone):mirrored(),
    sphere(0.007, 6):move(0.028, 0.085, -0.01):paint(stone),
    rod({ -0.028, 0.08, -0.01 }, { -0.036, 0.13, -0.012 }, 0.006, 5):paint(stone),
    sphere(0.004, 6):move(0.009, 0.126, -0.023):paint(plan.GILT):mirrored(),
    torus(0.021, 0.0025, 10, 3):move(0, 0.094, 0):paint(china.LACQUER),
    sphere(0.005, 6):move(0, 0.09, -0.023):paint(plan.GILT),
  }:scale(size)
end
node("catstatue"):place(STATUE):dress(stoneCat(1)):animate()
cat("alien_10", { at = STATUE:move(0, 0.02, 0), coat = "ginger" }):animate()
plan.script.smokeParticle = effect("smoke", { at = STATUE:move(0, 0.03, 0), size = 0.12 })
plan.script.smokeParticle.active = false
-- The two marks where the tools go: a crack on each side of its head.
local MARKS = { STATUE:move(-0.03, 0.12, -0.012):turn(0, 40, 0), STATUE:move(0.03, 0.12, -0.012):turn(0, -40, 0) }
for i, mark in ipairs(MARKS) do
  fix(group {
    painted({ vec(-0.006, 0.006), vec(0, 0), vec(-0.003, -0.006) }, 0.0015, 0.0015):paint(RECESS),
    ring(0.008, 0.0095, 0.001, 12):paint(plan.GILT),
  }:at(mark:move(0, 0, -0.012)), "catstatue")
  node("empttools" .. i):place(mark)
  node("tools" .. i .. "_1"):place(mark:move(0, 0, -0.03)):dress(group {
    rod({ 0, 0, 0 }, { 0, 0, -0.03 }, 0.0025, 6):paint(metal(0x9A9A9E)),
    cylinder(0.004, 0.012, 6, 0):turn(-90, 0, 0):move(0, 0, -0.03):paint(china.TIMBER),
  }):animate { move = { 0, 0, 0.014 }, time = 0.6, ease = ease.settle, sound = "mech/latch" }
  node("tools" .. i .. "_2"):place(mark:move(0, 0.03, -0.06)):dress(group {
    rod({ 0, 0, 0 }, { 0, -0.03, 0 }, 0.0022, 5):paint(china.TIMBER),
    box(0.012, 0.008, 0.02, 0.001):move(0, 0, 0.004):paint(metal(0x8A8A8E)),
  }):animate { time = 0.8, ease = ease.linear, sound = "mech/thud", pose = function(t)
    return ORIGIN:turn(-50 * math.sin(math.pi * math.min(1, t * 2)) * (t < 0.5 and 1 or 0) + 40 * math.sin(math.pi * math.max(0, t * 2 - 1)), 0, 0)
  end }
end
node("cat20Zoom"):place(STATUE)
node("putchina_5"):place(MARKS[1]:move(0, 0, -0.012)):collide { 0.03, 0.04, 0.03 }
node("putchina_6"):place(MARKS[2]:move(0, 0, -0.012)):collide { 0.03, 0.04, 0.03 }
view("cat20Zoom", "camCat20", { at = STATUE:move(0, 0.075, 0), size = { 0.16, 0.18 }, pitch = 12, area = { 0.1, 0.16, 0.1 } })

-- ---- The donuts' three posts, on a stone step south of the pagoda; the door in the step's front opens on the
-- signs of the teahouse's code once the three stand on the right-hand post, the largest at the bottom.
local POSTS = at(0.04, 0, -0.4, 0)
node("emptp4main"):place(POSTS)
node("p4holder"):place(POSTS):dress(group {
  block(0.2, 0.03, 0.07, 0.004):paint(china.STONE),
  group(times(3, function(i)
    return group {
      cylinder(0.006, 0.075, 8, 0):move(0, 0.03, 0):paint(LACQUERED),
      sphere(0.008, 8):move(0, 0.107, 0):paint(GILT),
      cylinder(0.02, 0.004, 12, 0):move(0, 0.03, 0):paint(RECESS),
    }:move((i - 2) * 0.065, 0, 0)
  end)),
})
local DONUT_H = 0.012
local SIZES = { 0.03, 0.025, 0.02 }
local function placeOf(post, level) return POSTS:move((post - 2) * 0.065, 0.034 + DONUT_H * level, 0) end
local places = {}
for post = 1, 3 do
  for level = 0, 2 do places[#places + 1] = placeOf(post, level) end
  places[#places + 1] = placeOf(post, 7.3)
end
markers("p4empt_List", places)
local START = { { 1, 0 }, { 2, 0 }, { 3, 0 } }
for i, donut in ipairs(nodes "p4tile_List") do
  local r = SIZES[i]
  donut:place(placeOf(START[i][1], START[i][2])):dress(torus(r - 0.006, 0.006, 14, 5):move(0, 0.006, 0):paint(ACCENT)
    + torus(r - 0.006, 0.0016, 14, 3):move(0, 0.0121, 0):paint(ACCENT_MARK)):collide(0.002):sound("Play", "mech/tile")
end
for i, post in ipairs(nodes "placeColumn_List") do
  post:place(POSTS:move((i - 2) * 0.065, 0.03, 0)):collide({ 0.05, 0.06, 0.05 }, { 0, 0.03, 0 })
end
-- Under the right-hand post, the stack as it must stand.
local STEP_FACE = POSTS:move(0, 0.015, -0.0355)
scenery(group(times(3, function(i)
  return decal(rectangle(SIZES[i] * 2, 0.005), 0.0008):move(0.065, -0.008 + (i - 1) * 0.0065, 0)
end)):paint(ACCENT):at(STEP_FACE))
-- The little door in the step's left end, and the teahouse's code behind it.
local HATCH = POSTS:move(-0.065, 0.015, -0.0355)
node("p4kcode1"):place(HATCH:move(0, 0, 0.001)):dress(group {
  decal(rectangle(0.054, 0.022), 0.0005):paint(china.PAPER),
  group(each(plan.DOOR_CODE, function(detent, i)
    return symbol(plan.SIGNS[detent + 1], 0.0115):move((i - 2.5) * 0.013, 0, 0)
  end)):move(0, 0, -0.0008):paint(china.LACQUER),
})
node("p4door"):place(HATCH:move(-0.028, 0, -0.0005)):dress(group {
  plate(0.056, 0.026, 0.004):move(0.028, 0, 0):paint(china.DARK_LACQUER),
  disc(0.002, 0.003, 6):move(0.05, 0, -0.004):paint(GILT),
}):animate { turn = { 0, 110, 0 }, time = 1, ease = ease.smooth, sound = "mech/doorWood" }
view("cat1Zoom", "camCat1", { at = POSTS:move(0, 0.07, 0), size = { 0.24, 0.17 }, pitch = 20, area = { 0.22, 0.12, 0.1 } })

return plan
