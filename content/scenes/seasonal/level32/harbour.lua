-- East of the pagoda: the boathouse, whose water gate holds the board of six tokens; once they stand on their
-- signs the gate sinks and the junk sails out to its mooring, where the lock of its cabin hides cat 8 and its deck
-- the tools.
local plan = require "plan"
local china, GILT, LACQUERED = plan.china, plan.GILT, plan.LACQUERED

local HOUSE = at(0.52, 0, 0.15)
local WIDTH, DEPTH, HEIGHT = 0.22, 0.36, 0.32
local FRONT = HOUSE:move(0, 0, -DEPTH / 2)
node("doorship"):place(HOUSE)
-- The boathouse: two side walls, a back wall and a roof, over the water. Its inside is shut to touches until the
-- junk has left it.
node("buildingfloor_4"):place(HOUSE):dress(group {
  block(0.03, HEIGHT, DEPTH, 0.003):move(-WIDTH / 2, 0, 0):paint(china.PLASTER):mirrored(),
  block(WIDTH + 0.03, HEIGHT, 0.03, 0.003):move(0, 0, DEPTH / 2):paint(china.PLASTER),
  block(0.04, 0.03, DEPTH + 0.02, 0.004):move(-WIDTH / 2, 0, 0):paint(china.STONE):mirrored(),
  box(WIDTH + 0.06, 0.018, DEPTH + 0.03, 0.003):move(0, HEIGHT - 0.009, 0):paint(LACQUERED),
  china.roof(WIDTH + 0.12, DEPTH + 0.1, 0.1):move(0, HEIGHT, 0),
  china.window(0.06, 0.06, { round = true }):turn(0, -90, 0):move(WIDTH / 2 + 0.016, 0.2, 0.05),
  china.window(0.06, 0.06, { round = true }):turn(0, 90, 0):move(-WIDTH / 2 - 0.016, 0.2, 0.05),
})
node("doorship"):collide({ WIDTH - 0.02, HEIGHT - 0.02, DEPTH - 0.04 }, { 0, HEIGHT / 2, 0.01 })
-- The two towers of the water gate.
node("base_2"):place(FRONT):dress(group {
  block(0.05, HEIGHT + 0.05, 0.05, 0.004):move(-WIDTH / 2 - 0.01, 0, 0):paint(china.PLASTER):mirrored(),
  china.roof(0.09, 0.09, 0.05, { ridge = false }):move(-WIDTH / 2 - 0.01, HEIGHT + 0.05, 0):mirrored(),
  box(WIDTH + 0.04, 0.03, 0.04, 0.004):move(0, HEIGHT + 0.02, 0):paint(LACQUERED),
})

-- ---- The gate: a lattice that sinks into the lake, with the board of tokens at a finger's height.
local GATE_W, GATE_H = WIDTH - 0.02, HEIGHT
local GATE = FRONT:move(0, 0, -0.002)
local gate = node("gate_3"):place(GATE):dress(group {
  block(GATE_W, GATE_H, 0.012, 0.002):paint(china.TIMBER),
  group(times(6, function(i) return box(0.006, GATE_H - 0.02, 0.016, 0):move((i - 3.5) * GATE_W / 6, GATE_H / 2, 0) end)):paint(LACQUERED),
  group(times(4, function(i) return box(GATE_W - 0.01, 0.006, 0.016, 0):move(0, 0.16 + i * 0.032, 0) end)):paint(LACQUERED),
}):animate { move = { 0, -GATE_H - 0.02, 0 }, time = 2, ease = ease.smooth, sound = "mech/doorStone", loop = "loop/gears" }
local BOARD = GATE:move(0, 0.088, -0.012)
local PITCH = 0.028
node("p8okvir"):place(BOARD)
node("emptp8main"):place(BOARD):animate()
node("p8okvir1"):place(BOARD):dress(group {
  plate(6 * PITCH + 0.02, 3 * PITCH + 0.02, 0.006):paint(china.DARK_LACQUER),
  border(rectangle(6 * PITCH + 0.02, 3 * PITCH + 0.02), 0.006, 0.01):paint(GILT),
})
node("p8holder"):place(BOARD)
node("dorknob_2"):place(BOARD:move(0, -2 * PITCH, 0)):dress(torus(0.01, 0.002, 12, 3):turn(90, 0, 0):paint(GILT))
local FACE = BOARD:move(0, 0, -0.006)
local points = grid(6, 3, PITCH)
markers("emptp8s_List", FACE, points)
-- The tracks that the tokens can slide along: the top and bottom rows and the two columns between them. The four
-- stones of the middle row's ends are walled off.
local function p(k) return points[k + 1] end
node("p8board"):place(FACE):dress(group {
  grooves({ { p(0), p(5) }, { p(12), p(17) }, { p(2), p(14) }, { p(3), p(15) }, { p(8), p(9) } }, 0.013, GILT),
  group(each({ 6, 7, 10, 11 }, function(k) return plate(PITCH - 0.004, PITCH - 0.004, 0.008):move(p(k)):paint(china.STONE) end)),
  group(each({ 6, 10 }, function(k) return painted({ p(k) + vec(-0.01, 0), p(k + 1) + vec(0.01, 0) }, 0.003, 0.0085) end)):paint(darker(china.STONE, 0.3)),
})
-- Each token's sign, and the same sign in gold where it must go, in a gold ring that the token fills.
local TOKEN_SIGNS = { "sun", "moon", "star", "leaf", "fish", "bird" }
local GOALS = { 3, 15, 14, 9, 8, 2 }
local STARTS = { 0, 12, 17, 4, 1, 5 }
local function seat(at) return ring(0.0112, 0.0134, 0.0016, 12):move(at):move(0, 0, -0.0008) end
fix(group(each(GOALS, function(k) return seat(p(k)) end)):paint(GILT):at(FACE), gate)
for i, token in ipairs(nodes "p8tokens_List") do
  fix(symbol(TOKEN_SIGNS[i], 0.014):paint(GILT):move(p(GOALS[i])):move(0, 0, -0.0016):at(FACE), gate)
  token:place(FACE:move(p(STARTS[i])):move(0, 0, -0.002)):dress(group {
    cylinder(0.0115, 0.007, 14):turn(-90, 0, 0):paint(ACCENT),
    symbol(TOKEN_SIGNS[i], 0.013):move(0, 0, -0.0072):paint(ACCENT_MARK),
  }):collide(0.002):sound("Play", "mech/tile")
end
-- Over the board, a picture of a move: a finger swipes a token from where it stood along its track, leaving a
-- streak behind it, and the token goes one point, to the next, not to the track's end.
local RULE = BOARD:move(0, 3 * PITCH / 2 + 0.042, -0.008)
local RP = 0.026
local function ruleToken(x, lift)
  return group {
    decal(circle(0.0085, 14), lift):move(x, 0):paint(ACCENT),
    symbol("sun", 0.01):move(x, 0):move(0, 0, -lift - 0.0003):paint(ACCENT_MARK),
  }
end
fix(group {
  plan.plaque(4 * RP + 0.02, 0.046),
  painted({ vec(-2 * RP, 0), vec(2 * RP, 0) }, 0.0075, 0.0046):paint(china.DARK_LACQUER),
  painted({ vec(-2 * RP, 0.0046), vec(2 * RP, 0.0046) }, 0.0014, 0.005):paint(GILT),
  painted({ vec(-2 * RP, -0.0046), vec(2 * RP, -0.0046) }, 0.0014, 0.005):paint(GILT),
  group(each({ -1, 1 }, function(k) return decal(circle(0.0018, 8), 0.005):move(k * RP, 0) end)):paint(GILT),
  ring(0.0072, 0.0088, 0.0012, 12):move(-RP, 0, -0.0056):paint(ACCENT),
  group(each({ 0, 0.5 }, function(t) return symbol("arrow", 0.008):turn(0, 0, -90):move(-RP + 0.008 + t * 0.008, 0.014):move(0, 0, -0.0046) end)):paint(china.LACQUER),
  ruleToken(0, 0.0062),
  -- The streak of the finger's way, thin where it set down and broadening to where it is now.
  group(each({ 0, 1, 2 }, function(k)
    local from, to = -RP + 0.003 + k * 0.005, -RP + 0.009 + k * 0.005
    return painted({ vec(from, 0), vec(to, 0) }, 0.0012 + k * 0.0009, 0.0066)
  end)):paint(0xFFFBF0),
  plan.finger(0.55, 200, -RP + 0.019, -0.002, 0.0072, 0.0024),
}:at(RULE), gate)
node("cat9Zoom"):place(BOARD)
view("cat9Zoom", "camCat9", { at = BOARD, size = { 0.22, 0.14 }, pitch = 10, area = { 0.2, 0.12, 0.04 } })
view("cat10Zoom", "camCat10", { at = HOUSE:move(WIDTH / 2 + 0.02, 0.2, 0.05):turn(0, -90, 0), size = { 0.14, 0.14 }, pitch = 10,
                                area = { 0.08, 0.08, 0.04 } })

-- ---- The junk: it rests in the boathouse, its bow to the gate, and sails out to its mooring south of it.
local SHIP = HOUSE:move(0, 0, 0.02)
local LENGTH = 0.28
local ship = node("ship1"):place(SHIP):dress(china.junkHull(LENGTH))
ship:animate { time = 5, ease = ease.smooth, sound = "mech/whoosh", loop = "loop/water", pose = function(t)
  return ORIGIN:move(-0.03 * t * t, 0, -0.47 * t):turn(0, -12 * t * t, 0)
end }
local DECK = LENGTH * 0.16 * 0.9
-- The cabin at the stern, whose hatch is shut by a bolt and a knob.
local CABIN = SHIP:move(0, DECK, LENGTH * 0.3)
node("potsn"):place(SHIP:move(0.012, DECK, -0.07)):dress(group {
  barrel(0.028, china.PALE_WOOD):move(0, 0, 0), barrel(0.022, china.PALE_WOOD):move(-0.022, 0, 0.01),
})
-- Cat 8 in the cabin, behind its hatch in the cabin's starboard wall.
local SIDE = CABIN:turn(0, -90, 0)
fix(group {
  block(0.056, 0.062, 0.05, 0.003):paint(china.TIMBER):cut(box(0.046, 0.054, 0.05, 0):move(0, 0.031, -0.006):paint(china.SHADE)),
  china.roof(0.08, 0.08, 0.03, { ridge = false }):move(0, 0.062, 0),
}:at(SIDE), ship)
local HATCH = SIDE:move(0, 0.031, -0.026)
cat("alien_8", { at = SIDE:move(0, 0.004, 0.004), coat = "black", size = 0.55 })
local hatch = node("empti1"):place(HATCH:move(-0.02, 0, 0)):animate { turn = { 0, 100, 0 }, time = 1, ease = ease.smooth, sound = "mech/doorWood" }
node("i1main"):place(HATCH):dress(group {
  plate(0.04, 0.05, 0.004):paint(LACQUERED),
  border(rectangle(0.04, 0.05), 0.002, 0.006):paint(GILT),
})
-- The knob, a grip across a round boss: the pointer at the grip's end turns from the hollow below, along the bent
-- arrow beside it, to the gold mark above, and then the bolt slides out.
local KNOB = HATCH:move(-0.006, 0.003, -0.004)
fix(group {
  symbol("triangle", 0.009):turn(0, 0, 180):move(0, 0.0155, -0.0005):paint(GILT),
  decal(circle(0.003, 8), 0.0005):move(0, -0.0135, 0):paint(RECESS),
  turnArrow(0.0125, -30, 70, 0.0019):move(0, 0, -0.0005):paint(GILT),
}:at(KNOB), hatch)
dial("i1rot_1", { at = KNOB, speed = 1, radius = 0.008, on = hatch, shape = group {
  disc(0.0085, 0.004, 12):paint(ACCENT),
  box(0.0045, 0.0165, 0.005, 0.001):move(0, 0, -0.0065):paint(ACCENT),
  group {
    decal(rectangle(0.0015, 0.0062)):move(0, -0.0031, 0),
    symbol("triangle", 0.0048):turn(0, 0, 180):move(0, -0.0066, 0),
  }:move(0, 0, -0.009):paint(ACCENT_MARK),
} })
markers("empti1s_List", { HATCH:move(0.008, -0.009, -0.006), HATCH:move(0.028, -0.009, -0.006) })
node("i1token_1"):place(HATCH:move(0.008, -0.009, -0.006)):dress(group {
  box(0.02, 0.006, 0.005, 0.001):paint(ACCENT),
  symbol("arrow", 0.006):turn(0, 0, -90):move(0, 0, -0.0026):paint(ACCENT_MARK),
}):collide(0.003):animate { move = { 0.022, 0, 0 }, time = 0.4, loop = "loop/slideMetal" }
view("cat33Zoom", "camCat33", { at = HATCH:move(0, 0, 0), size = { 0.12, 0.1 }, pitch = 16, area = { 0.1, 0.1, 0.1 } })

-- The masts and their battened sails, hoisted.
local MAST = SHIP:move(0, DECK, -0.01)
node("shipmast_1"):place(MAST):dress(china.mast(0.26))
local SAIL = MAST:move(0, 0.06, 0):turn(0, 90, 0)
node("shipdaske_7"):place(SAIL):animate()
node("shipplahta1"):place(SAIL):dress(china.junkSail(0.16, 0.18, 6)):animate()
for i, batten in ipairs(nodes "shipdaske_List") do
  if i < 7 then batten:place(SAIL:move(0, 0.03 * i, 0)):animate() end
end
node("shiparrowanim"):place(SAIL:move(0.05, 0.03, 0)):dress(symbol("arrow", 0.02, 0.002):paint(GILT))
node("shipmast_2"):place(SHIP:move(0, DECK, -LENGTH * 0.33)):dress(group {
  china.mast(0.17), china.junkSail(0.1, 0.11, 4):turn(0, 90, 0):move(0, 0.05, 0),
})
view("cat17Zoom", "camCat17", { at = SAIL:move(0, 0.1, 0):turn(0, 90, 0), size = { 0.2, 0.24 }, pitch = 10, area = { 0.12, 0.12, 0.06 } })
-- The tools lie on the deck by the bow.
local TOOLS = SHIP:move(0, DECK, -0.105)
item("toolspickup", "itemTools", { at = TOOLS:turn(0, 60, 0), shape = group {
  rod({ -0.028, 0.004, 0 }, { 0.026, 0.004, 0 }, 0.0032, 6):paint(LACQUERED),
  box(0.016, 0.011, 0.024, 0.001):move(0.028, 0.0055, 0):paint(metal(0x8A8A8E)),
  rod({ -0.02, 0.003, 0.016 }, { 0.02, 0.003, 0.016 }, 0.0028, 6):paint(metal(0x9A9A9E)),
}, margin = 0.008 })
view("cat32Zoom", "camCat32", { at = TOOLS:move(0, 0.01, 0), size = { 0.12, 0.1 }, pitch = 45, area = { 0.15, 0.12, 0.15 }, areaAt = TOOLS:move(0, 0.04, 0) })

return plan
