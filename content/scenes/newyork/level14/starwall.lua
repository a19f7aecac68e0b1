-- The star wall in the brownstone's side: a slider runs in a tree of grooves. At the end of each of four
-- branches a lamp lights, and only there does the drum beside it turn. With each drum showing the sign that the
-- plaque over the board gives it, the wall swings open and a lift brings up the seventh cat.
local plan = require "plan"
local ny = require "kit.themes.ny"

local brownstone = plan.brownstone
-- The grooves' points, by number, on the board's face.
local POINTS = {
  { -0.09, -0.065 }, { -0.055, 0.045 }, { -0.03, 0.015 }, { -0.03, -0.035 }, { 0.03, -0.055 },
  { 0.05, 0.01 }, { -0.09, 0.065 }, { 0.005, 0.06 }, { 0.09, -0.065 }, { 0.085, 0.06 },
}
local TREE = { { 1, 4 }, { 4, 5 }, { 5, 6 }, { 6, 10 }, { 5, 9 }, { 4, 3 }, { 3, 2 }, { 2, 7 }, { 3, 8 } }
-- The drums by star, beside the branch ends 10, 9, 8 and 7 that they belong to.
local STATIONS = { 10, 9, 8, 7 }
local DRUMS = { { 0.085, 0.1 }, { 0.135, -0.065 }, { 0.005, 0.1 }, { -0.09, 0.1 } }
-- Each branch's lamp, beside its end on the side away from the groove and clear of the drum's holder.
local LAMPS = { { 0.018, 0 }, { 0, 0.018 }, { 0.018, 0 }, { -0.018, 0 } }
local SIGNS = { "star", "moon", "heart", "sun", "wave", "bolt" }
local CODE = { 0, 4, 3, 1 }

-- The mark over each drum: a flat arc with a head at each end, the way its front sweeps as a finger rolls it.
local function rollArrow(width, height, line)
  local path = times(9, function(i)
    local angle = 200 + 140 * (i - 1) / 8
    return vec(width / 2 * cos(angle), height / 2 * sin(angle))
  end)
  local function head(tip, from)
    local way = math.deg(math.atan(tip.y - from.y, tip.x - from.x))
    return symbol("triangle", line * 4):turn(0, 0, way - 90):move(tip.x, tip.y, -0.0004)
  end
  return painted(path, line) + head(path[#path], path[#path - 1]) + head(path[1], path[2])
end

local hinge = brownstone.west:move(-0.14, 0.14, -0.006)
local wall = door("backer", { at = hinge, turn = { 0, -100, 0 }, time = 1.2, sound = "mech/doorWood",
                              shape = plate(0.3, 0.22, 0.012):move(0.15, 0.11, 0):paint(ny.BROWNSTONE) })
local face = board { at = hinge:move(0.15, 0.1, -0.006), size = { 0.24, 0.17 }, paint = ny.LIMESTONE, on = wall }
fix(grooves(each(TREE, function(pair) return { vec(POINTS[pair[1]]), vec(POINTS[pair[2]]) } end)):at(face), wall)
markers("empSnakeOn_List", face, each(POINTS, function(p) return vec(p) end))
runner("sliderStar", { at = face:move(POINTS[1][1], POINTS[1][2], 0), radius = 0.012 }):collide(0.004)

for i, station in ipairs(STATIONS) do
  local centre = face:move(DRUMS[i][1], DRUMS[i][2], -0.018)
  -- A locked drum only rocks on its holder when dragged.
  node("empShakers_" .. i):place(centre):dress(block(0.036, 0.004, 0.036, 0.001):move(0, -0.02, 0):paint(BRASS))
    :animate { turn = { 0, 25, 0 }, time = 0.3 }
  drum("rotatorsStar_" .. i, { at = centre, radius = 0.016, height = 0.03, speed = 1,
                               faces = symbols(SIGNS, 0.011, ACCENT_MARK) })
  -- An iron bezel round its front face, so that it shows one sign at a time, with the roll mark on its head.
  local bezel = centre:move(0, 0, -0.0145)
  fix(group {
    border(rectangle(0.0165, 0.03), 0.006, 0.003):paint(ny.CAST_IRON),
    plate(0.036, 0.019, 0.0035):move(0, 0.025, 0):paint(ny.CAST_IRON),
    rollArrow(0.031, 0.012, 0.0028):move(0, 0.0275, -0.0035):paint(ny.INKS[2]),
  }:at(bezel), wall)
  touch("shakerCol_" .. i, centre, { 0.04, 0.04, 0.04 })
  local lamp = face:move(POINTS[station][1] + LAMPS[i][1], POINTS[station][2] + LAMPS[i][2], -0.004)
  -- A dull amber bulb in an iron socket until its branch's end is reached, so that the lit one stands out.
  fix(ring(0.0062, 0.0088, 0.003, 12):at(lamp:move(0, 0, 0.001)):paint(ny.CAST_IRON), wall)
  node("glowersStar_" .. i):place(lamp):dress(dome(0.0065, 8):turn(-90, 0, 0):paint(glowing(darker(ny.NEON[6], 0.6), ny.NEON[6])))
    :animate { time = 1 }
end
node("windowRiser"):place(face)
-- The plaque over the board: each drum's sign, in the drums' order from left to right as they stand.
scenery(plate(0.27, 0.04, 0.004):paint(ny.PAPER):at(brownstone.west:move(0.03, 0.4, -0.004)))
for i, star in ipairs(STATIONS) do
  scenery(symbol(SIGNS[CODE[i] + 1], 0.026):paint(ny.INKS[1]):at(brownstone.west:move(0.01 + DRUMS[i][1] * 0.9, 0.4, -0.0075)))
end

-- The rule under the board, told in three ink pictures: the knob at a branch's end lights the lamp beside a drum;
-- with the lamp lit a hand rolls that drum; when the knob goes back along the groove the lamp goes dark and the
-- drum keeps the sign it was rolled to.
do
  local INK, LIT = ny.INKS[5], ny.INKS[2]
  local DRUM_Y, END = 0.012, { 0, -0.014 }
  local function layer(shape, n) return shape:move(0, 0, -0.0075 - 0.0004 * n) end
  local function panel(x, knobAt, lit, sign, rolled)
    local parts = {
      layer(decal(rectangle(0.07, 0.066, 0.005)), 0):move(x, 0, 0):paint(lighter(ny.PAPER, 0.3)),
      layer(painted({ vec(x - 0.026, -0.027), vec(x + END[1], END[2]) }, 0.005), 1):paint(INK),
      -- The drum in its bezel, showing its sign.
      layer(decal(rectangle(0.018, 0.024, 0.003)), 1):move(x, DRUM_Y, 0):paint(INK),
      layer(symbol(sign, 0.013), 2):move(x, DRUM_Y, 0):paint(ny.PAPER),
      -- The knob, a ring as on the board.
      layer(symbol("disc", 0.024), 2):move(x + knobAt[1], knobAt[2], 0):paint(INK),
      layer(symbol("disc", 0.009), 3):move(x + knobAt[1], knobAt[2], 0):paint(ny.PAPER),
      -- The lamp in its socket, bright or dull as on the board.
      layer(symbol("disc", 0.017), 2):move(x + 0.018, END[2], 0):paint(INK),
      layer(symbol("disc", 0.012), 3):move(x + 0.018, END[2], 0):paint(lit and ny.NEON[6] or darker(ny.NEON[6], 0.6)),
    }
    if rolled then
      parts[#parts + 1] = layer(turnArrow(0.0165, 20, 160, 0.0028), 3):move(x, DRUM_Y, 0):paint(INK)
      -- A hand on the drum's face, in a rim of ink.
      local function hand(grow, n) return layer(pointingHand(grow):scale(0.65, 0.65, 1):turn(0, 0, -35), n):move(x + 0.004, DRUM_Y - 0.002, 0) end
      parts[#parts + 1] = hand(0.003, 4):paint(INK)
      parts[#parts + 1] = hand(0, 5):paint(0xFFFBF0)
    end
    return parts
  end
  local function arrow(x) return layer(symbol("arrow", 0.016), 1):turn(0, 0, -90):move(x, 0, 0):paint(LIT) end
  scenery(group {
    plate(0.27, 0.078, 0.004):move(0, 0, -0.004):paint(ny.CAST_IRON),
    panel(-0.09, END, true, "moon"), arrow(-0.045),
    panel(0, END, true, "star", true), arrow(0.045),
    panel(0.09, { -0.02, -0.024 }, false, "star"),
  }:at(brownstone.west:move(0.01, 0.09, 0)))
end

-- Behind the wall, a lift in a carved room brings the seventh cat up.
ny.opening(brownstone, brownstone.west:move(0.01, 0.25, 0), 0.28, 0.2, 0.1)
local lift = door("catRiser", { at = brownstone.west:move(0.01, 0.08, 0.05), move = { 0, 0.08, 0 }, time = 1.2,
                                sound = "mech/rise", shape = block(0.1, 0.008, 0.07):paint(ny.LIMESTONE) })
cat("alien_7", { at = lift:frame():move(0, 0.008, 0) })
node("tape"):place(lift:frame())
view("soloZoom", "camSolo", { at = face:move(0.015, 0.045, 0), size = { 0.32, 0.27 }, pitch = 6, area = { 0.3, 0.24, 0.06 } })
