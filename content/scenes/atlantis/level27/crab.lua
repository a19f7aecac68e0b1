-- The great crab at the front right, with a tray of maze on its back and a lidded box behind the maze. Fed the
-- fish, it walks aside to eat, and its maze can be played: the token shows a moon, so it goes to the moon's dead
-- end, where it turns to show a star; at the star it turns to a paw, and at the paw the lid of the box opens on
-- the ninth cat.
local atlantis, plan = require "kit.themes.atlantis", require "plan"
local GILT = metal(atlantis.GOLD)
local SHELL, LEGS = 0xF39A4C, darker(0xF39A4C, 0.12)
local CRAB = plan.CRAB

-- The crab's timelines run in 21sts: an idle loop to 4, fed at 7 it walks aside and eats until 13, then loops
-- from 16, or from 17 once solved, to the end. Each part swings once every 21st, so every loop closes.
local PART_TIME = 15
local function strength(t)
  if t < 7 / 21 then return 0.35 end
  if t < 13 / 21 then return 1 end
  return 0.55
end
local function swinging(axis, degrees, phase)
  return function(t)
    local angle = degrees * strength(t) * sin(360 * 21 * t + (phase or 0))
    return ORIGIN:turn(vec(axis) * angle)
  end
end

local walker = node("rakMovement"):place(CRAB)
-- It walks to its own right, the viewer's left, between 7 and 13.
local ASIDE = -0.11
walker:animate { time = PART_TIME, samples = 63, pose = function(t)
  local share = clamp((t - 7 / 21) / (6 / 21), 0, 1)
  share = share * share * (3 - 2 * share)
  return ORIGIN:move(ASIDE * share, 0, -0.02 * share)
end }

-- The body: a broad shell with a flat back.
local BODY_Y = 0.036
local BODY = CRAB:move(0, BODY_Y, 0)
local shell = lathe({ { 0.15, 0 }, { 0.165, 0.025 }, { 0.155, 0.055 }, { 0.125, 0.078 }, { 0.07, 0.088 }, { 0, 0.09 } }, 18, { crease = 60 })
  :scale(1, 1, 0.86)
local belly = lathe({ { 0, -0.012 }, { 0.11, -0.012 }, { 0.15, 0 } }, 18):scale(1, 1, 0.86)
node("crabparts_01"):place(BODY):dress(group {
  shell:paint(function(p) return mix(SHELL, lighter(SHELL, 0.3), clamp(p.y / 0.09, 0, 1)) end),
  belly:paint(lighter(SHELL, 0.4)),
  painted({ { -0.05, 0.02 }, { 0, 0.005 }, { 0.05, 0.02 } }, 0.004, 0.0):move(0, 0.03, -0.128):paint(darker(SHELL, 0.35)),
}):animate { time = PART_TIME, samples = 2, pose = function() return ORIGIN end }

-- Legs: three a side, of three segments each, from the shell's rim.
local function legSegment(from, to, radius) return rod(from, to, radius, 6):paint(LEGS) end
local LEG_Z = { 0.05, 0.0, -0.05 }
local legIndex = 0
for side = -1, 1, 2 do
  for k = 1, 3 do
    legIndex = legIndex + 1
    local z = LEG_Z[k]
    local hip = BODY:move(side * 0.145, 0.02, z)
    local knee = BODY:move(side * 0.2, 0.05, z * 1.3)
    local ankle = BODY:move(side * 0.26, 0.0, z * 1.45)
    local toe = BODY:move(side * 0.265, -BODY_Y, z * 1.5)
    local phase = legIndex % 2 == 0 and 0 or 180
    local upper, middle, foot = legIndex + 1, legIndex + 13, legIndex + 25
    local names = { ("crabparts_%02d"):format(upper), ("crabparts_%02d"):format(middle), ("crabparts_%02d"):format(foot) }
    local joints = { { hip, knee, 0.014 }, { knee, ankle, 0.012 }, { ankle, toe, 0.009 } }
    for j, name in ipairs(names) do
      local a, b = joints[j][1], joints[j][2]
      node(name):place(a):hold(group { legSegment(a.position, b.position, joints[j][3]), sphere(joints[j][3] * 1.2, 8):at(a):paint(LEGS) })
        :animate { time = PART_TIME, samples = 126, pose = swinging({ 0, 0, side }, j == 1 and 9 or 6, phase) }
    end
  end
end
-- Claws: an arm forward from each side of the front, and a great pincer on it.
for s, side in ipairs { -1, 1 } do
  local shoulder = BODY:move(side * 0.1, 0.03, -0.1)
  local elbow = BODY:move(side * 0.14, 0.05, -0.175)
  node(("crabparts_%02d"):format(7 + s)):place(shoulder)
    :hold(group { rod(shoulder.position, elbow.position, 0.014, 7), sphere(0.016, 8):at(shoulder) }:paint(SHELL))
    :animate { time = PART_TIME, samples = 126, pose = swinging({ 0, side, 0 }, 14, 0) }
  local pincer = group {
    sphere(0.035, 10):scale(0.85, 0.65, 1.2):move(0, 0, -0.03),
    cone(0.014, 0.05, 6):turn(-90, 0, 0):turn(0, side * 14, 0):move(-side * 0.008, 0.008, -0.06),
    cone(0.011, 0.04, 6):turn(-98, 0, 0):turn(0, -side * 14, 0):move(side * 0.01, -0.008, -0.058),
  }:paint(function(p) return mix(SHELL, lighter(SHELL, 0.35), clamp(p.y / 0.03 + 0.5, 0, 1)) end)
  node(("crabparts_%02d"):format(19 + s)):place(elbow):dress(pincer)
    :animate { time = PART_TIME, samples = 126, pose = swinging({ side, 0, 0 }, 10, 90 + 90 * side) }
end
-- Eyes on stalks.
for s, side in ipairs { -1, 1 } do
  local base = BODY:move(side * 0.035, 0.06, -0.12)
  local top = BODY:move(side * 0.042, 0.092, -0.15)
  node(("crabparts_%02d"):format(9 + s)):place(base):hold(rod(base.position, top.position, 0.005, 6):paint(SHELL))
    :animate { time = PART_TIME, samples = 126, pose = swinging({ 1, 0, 0 }, 6, 180 * (s - 1)) }
  node(("crabparts_%02d"):format(21 + s)):place(top):dress(group {
    sphere(0.012, 10):paint(0xF8F4EC), sphere(0.0065, 8):move(0, 0.002, -0.008):paint(0x1E2430),
  }):animate { time = PART_TIME, samples = 126, pose = swinging({ 0, 1, 0 }, 8, 0) }
end
-- The mouth parts under the front of the shell.
for s, side in ipairs { -1, 1 } do
  local base = BODY:move(side * 0.016, 0.012, -0.125)
  node(("crabparts_%02d"):format(11 + s)):place(base):dress(box(0.012, 0.016, 0.006, 0.002):move(0, -0.006, 0):paint(LEGS))
    :animate { time = PART_TIME, samples = 126, pose = swinging({ 0, side, 0 }, 12, 0) }
  node(("crabparts_%02d"):format(23 + s)):place(base:move(0, -0.014, 0)):dress(box(0.008, 0.01, 0.005, 0.002):move(0, -0.004, 0):paint(SHELL))
    :animate { time = PART_TIME, samples = 126, pose = swinging({ 1, 0, 0 }, 14, 0) }
end

-- The tray on its back, a little raised on four feet over the shell.
local TRAY_Y = BODY_Y + 0.09 + 0.012
local TRAY = CRAB:move(0, TRAY_Y, 0.0)
local MC = 0.022
node("p5base"):place(TRAY)
local trayShape = group {
  box(0.19, 0.008, 0.215, 0.003):move(0, -0.004, 0.0):paint(atlantis.MARBLE),
  border(rectangle(0.19, 0.215, 0.004), 0.005, 0.012):turn(90, 0, 0):move(0, 0.0, 0):paint(GILT),
  cylinder(0.006, 0.016, 8):move(0.07, -0.024, 0.06):mirrored():paint(metal(atlantis.BRONZE)),
  cylinder(0.006, 0.016, 8):move(0.07, -0.024, -0.06):mirrored():paint(metal(atlantis.BRONZE)),
}
fix(trayShape:at(TRAY), node("p5base"))
-- The maze: points on a grid of seven, the near left first; its lines are the only ways.
local MAZE = { { 0, 0 }, { 0, 1 }, { 0, 6 }, { 3, 6 }, { 6, 6 }, { 6, 3 }, { 6, 0 }, { 4, 0 }, { 1, 0 }, { 2, 2 }, { 2, 3 }, { 5, 3 },
               { 5, 2 }, { 5, 1 }, { 4, 1 }, { 1, 1 }, { 1, 3 }, { 4, 2 }, { 5, 5 }, { 3, 5 }, { 3, 3 }, { 2, 4 }, { 4, 3 } }
local MAZE_LINES = { { 1, 2 }, { 3, 2 }, { 3, 4 }, { 5, 4 }, { 5, 6 }, { 7, 6 }, { 7, 8 }, { 9, 8 }, { 9, 16 }, { 2, 16 }, { 6, 12 },
                     { 23, 12 }, { 13, 12 }, { 13, 14 }, { 15, 14 }, { 12, 19 }, { 20, 19 }, { 20, 4 }, { 16, 17 }, { 11, 17 },
                     { 11, 22 }, { 11, 21 }, { 11, 10 }, { 10, 18 }, { 13, 18 } }
local MAZE_Z = -0.028
local function mazePoint(k) return vec((MAZE[k][1] - 3) * MC, (MAZE[k][2] - 3) * MC + MAZE_Z) end
-- Drawn on the tray's face, which looks up: x to the right, y away from the viewer.
local FACE = TRAY:turn(90, 0, 0)
node("p5maze"):place(TRAY):hold(grooves(each(MAZE_LINES, function(line) return { mazePoint(line[1]), mazePoint(line[2]) } end), 0.009, GILT)
  :at(FACE))
local MARKS = { [15] = "moon", [21] = "star", [23] = "paw" }
for k, sign in pairs(MARKS) do
  fix(group { decal(circle(0.0085, 14), 0.0016):paint(atlantis.MOSAIC[1]), symbol(sign, 0.012):move(0, 0, -0.0018):paint(GILT) }
    :at(FACE:move(mazePoint(k))), node("p5maze"))
end
-- Down the tray's right margin, the order of the dead ends: the moon's first, then the star's, then the paw's.
local ORDER = {}
for i, sign in ipairs { "moon", "star", "paw" } do
  local y = 0.026 - (i - 1) * 0.036
  ORDER[#ORDER + 1] = decal(circle(0.0085, 14), 0.0016):move(0.083, y, 0):paint(atlantis.MOSAIC[1])
  ORDER[#ORDER + 1] = symbol(sign, 0.012):move(0.083, y, -0.0018):paint(GILT)
  if i < 3 then ORDER[#ORDER + 1] = symbol("chevron", 0.009):turn(0, 0, 180):move(0.083, y - 0.018, -0.0016):paint(atlantis.MOSAIC[1]) end
end
fix(group(ORDER):at(FACE), node("p5base"))
markers("p5empt_List", each(MAZE, function(_, k) return TRAY:move(mazePoint(k).x, 0.002, mazePoint(k).y) end))
for k, corner in ipairs(nodes "p5maze_List") do
  corner:place(TRAY:move((k - 2) * 0.07, 0.002, 0.092)):dress(atlantis.shell(0.02, atlantis.GOLD)):animate {}
end
-- The token: a disc with a three-sided block on it that turns a face up at each dead end.
local START = TRAY:move(mazePoint(1).x, 0.002, mazePoint(1).y)
node("p5mover"):place(START):dress(cylinder(0.0095, 0.005, 14):paint(ACCENT))
touch("p5tile1", START:move(0, 0.01, 0), { 0.026, 0.03, 0.026 })
local TURNER = START:move(0, 0.013, 0)
local function face(k) return ORIGIN:turn(-120 * k, 0, 0):move(0, 0.0031, 0):turn(90, 0, 0) end
node("emptRot1"):place(TURNER):dress(prism({ polar(0.006, 270), polar(0.006, 30), polar(0.006, 150) }, 0.014, 0.001):turn(0, 90, 0)
  :paint(ACCENT)):animate { turn = { 240, 0, 0 }, time = 1.2, ease = ease.smooth, sound = "mech/detent" }
node("p5moverSymbol_1"):place(TURNER):dress(symbol("moon", 0.008):at(face(0)):paint(ACCENT_MARK))
node("p5moverSymbol_2"):place(TURNER):dress(group { symbol("star", 0.008):at(face(1)), symbol("paw", 0.008):at(face(2)) }:paint(ACCENT_MARK))
-- The box behind the maze, its lid hinged at the back; the ninth cat sits in it.
local BOX = TRAY:move(0, 0, 0.075)
fix(group {
  block(0.1, 0.072, 0.05, 0.003):paint(atlantis.STONES[3]):cut(box(0.088, 0.08, 0.04, 0):move(0, 0.047, 0):paint(atlantis.SHADE)),
}:at(BOX), node("p5base"))
node("p5top"):place(BOX:move(0, 0.072, 0.025)):dress(group {
  box(0.104, 0.007, 0.054, 0.002):move(0, 0.0035, -0.027):paint(atlantis.VERDIGRIS),
  symbol("paw", 0.026):turn(90, 0, 0):move(0, 0.0075, -0.027):paint(GILT),
}):animate { turn = { 110, 0, 0 }, time = 1, ease = ease.smooth, sound = "mech/doorStone" }
cat("alien_9", { at = BOX:move(0, 0.007, 0), size = 0.6 })
view("cat13Zoom", "camCat13", { at = TRAY:move(0, 0.0, 0.0), size = { 0.22, 0.25 }, pitch = 52, area = { 0.19, 0.05, 0.21 },
                                areaAt = TRAY:move(0, 0.02, 0) })

-- The fish's place on the sand before where the crab comes to eat; the fish falls there and is eaten.
local FISH_AT = CRAB:move(ASIDE, 0.004, -0.2)
touch("placeFIshHere", FISH_AT:move(0, 0.01, 0), { 0.08, 0.03, 0.07 })
-- A great open shell on the sand, where a fish is to be laid.
scenery(group {
  atlantis.shell(0.07, atlantis.CORAL[4]):turn(-8, 180, 0):move(0, 0.002, 0.012),
  symbol("fish", 0.03):turn(90, 0, 0):move(0, 0.012, -0.004):paint(atlantis.MOSAIC[1]),
}:at(FISH_AT:move(0, -0.004, 0)))
local fishShape = group {
  sphere(0.014, 10):scale(1.6, 0.6, 0.9):paint(0xB9C6CC),
  cone(0.01, 0.012, 6):turn(0, 0, 90):move(0.03, 0, 0):scale(1, 1, 0.3):paint(0x9AA8AE),
}
node("foodFish"):place(FISH_AT:move(0, 0.04, 0)):dress(fishShape):animate { time = 6, samples = 32, pose = function(t)
  local fall = clamp(t / 0.08, 0, 1)
  local eaten = clamp((t - 0.6) / 0.4, 0, 1)
  return ORIGIN:move(0, -0.04 * fall, 0):turn(0, 0, 20 * fall), vec(1, 1, 1) * (1 - 0.85 * eaten)
end }
-- The boulder at the crab's side rolls out of its way.
node("boulder"):place(CRAB:move(-0.36, 0, 0.0)):dress(rock(0.04):paint(atlantis.STONES[2]))
  :animate { move = { -0.05, 0, -0.16 }, turn = { -160, 0, 20 }, time = 1.6, ease = ease.settle, sound = "mech/doorStone" }
view("cat12Zoom", "camCat12", { at = CRAB:move(-0.06, 0.08, -0.08), size = { 0.4, 0.26 }, pitch = 22, area = { 0.24, 0.08, 0.1 },
                                areaAt = CRAB:move(-0.07, 0.03, -0.2) })
