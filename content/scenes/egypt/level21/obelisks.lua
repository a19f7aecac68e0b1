-- Mend the snake on the left obelisk and both rise. The left one then shows the code for the drums of the right
-- one, and gives up the sun sphere.
local egypt = require "kit.themes.egypt"
local STONE, PALE, CLAY, SHADE = egypt.STONE, egypt.PALE, egypt.CLAY, egypt.SHADE
local TURQUOISE, LAPIS, GOLD = egypt.TURQUOISE, egypt.LAPIS, egypt.GOLD

local CODE = { 0, 5, 1, 3 }
local SIGNS = { "sun", "bird", "wave", "eye", "moon", "ankh" }
local PEDESTAL, TOP, RISE, COURSE = 0.12, 1.24, 0.215, 0.052
local WIDTH, TOP_WIDTH = 0.134, 0.082
local left, right = at(-0.45, 0, -0.44), at(0.45, 0, -0.44)

-- The height of course i of the four that lie on a pedestal, from the top.
local function course(i) return PEDESTAL + 0.002 + (4.5 - i) * COURSE end

local function shaft(from)
  local lean = math.deg(math.atan((WIDTH - TOP_WIDTH) / 2, TOP - from))
  local count = math.floor((TOP - from) / 0.08)
  local sides = times(4, function(side)
    local text = egypt.inscription(count, 0.06, side % 2 == 0 and TURQUOISE or LAPIS, side * 2):move(0, (TOP - from) / 2, -0.0004)
    return text:turn(lean, 0, 0):move(0, from, -WIDTH / 2):turn(0, 90 * side, 0)
  end)
  return group { tiers({ { from, WIDTH }, { TOP, TOP_WIDTH } }, 0.005):paint(PALE), sides, egypt.capstone(TOP_WIDTH + 0.004):move(0, TOP, 0) }
end

local function band(y) return block(0.156, 0.012, 0.156, 0.003):move(0, y, 0):paint(GOLD) end

local function rise(name, foot, height, sound)
  return node(name):place(foot):animate { move = { 0, height, 0 }, time = 2.4, ease = ease.smooth, sound = sound }
end

for _, foot in ipairs { left, right } do
  scenery(group { block(0.186, 0.03, 0.186):paint(CLAY), block(0.172, PEDESTAL - 0.01, 0.172):paint(STONE),
                  block(0.182, 0.014, 0.182):move(0, PEDESTAL - 0.014, 0):paint(TURQUOISE) }:at(foot))
end

-- The snake's body crosses each joint at one of three places. Only one side of each ring carries it on.
do
  local LANE, BODY = 0.036, 0.015
  local JOINTS = { -1, 1, 0, -1, 1 }
  local function bend(from, to)
    return painted(times(9, function(i)
      local t = (i - 1) / 8
      return { LANE * lerp(from, to, ease.smooth(t)), (0.5 - t) * COURSE }
    end), BODY):clip(box(0.2, COURSE - 0.003, 0.1, 0))
  end
  local function otherLane(lane, turns) return (lane + 1 + turns) % 3 - 1 end

  local function cobra(lane)
    local neck = painted(smoothed { { lane * LANE, 0.006 }, { lane * LANE * 0.7, 0.022 }, { 0, 0.04 }, { 0, 0.06 } }, BODY)
    local hood = decal(symmetric { { 0, 0.102 }, { -0.016, 0.098 }, { -0.03, 0.082 }, { -0.027, 0.06 }, { -0.007, 0.04 } })
    local face = decal(ellipse(0.026, 0.024, 10), 0.0018):move(0, 0.086, 0) + painted({ { 0, 0.08 }, { 0, 0.04 } }, BODY, 0.0018)
    local marks = decal(circle(0.003, 6), 0.0024):move(0.006, 0.088, 0):mirrored() + decal(rectangle(0.013, 0.002), 0.0024):row(3, 0, 0.009, 0):move(0, 0.058, 0)
    return group { hood:paint(GOLD), (neck + face):paint(ACCENT_MARK), marks:paint(RECESS) }
  end
  local tail = painted(smoothed { { JOINTS[5] * LANE, 0.025 }, { 0.03, 0.002 }, { -0.005, -0.012 }, { -0.03, 0.004 }, { -0.05, -0.012 } }, BODY)
  scenery((plate(0.14, 0.066, 0.003):paint(LAPIS) + tail:move(0, 0, -0.003):paint(ACCENT_MARK)):at(left:move(0, 0.072, -0.086)))

  for i, ring in ipairs(nodes "rotateStecak_List") do
    local from, to = JOINTS[i], JOINTS[i + 1]
    local faces = { bend(from, to), bend(otherLane(from, 1), otherLane(to, 2)), bend(otherLane(from, 2), otherLane(to, 1)),
                    bend(otherLane(from, 1 + i % 2), otherLane(to, 1 + i % 2)) }
    ring:place(left:move(0, course(i), 0)):dress {
      box(0.15, COURSE - 0.001, 0.15, 0.002):paint(ACCENT),
      each(faces, function(face, k) return face:move(0, 0, -0.075):turn(0, 90 * (k - 1), 0):paint(ACCENT_MARK) end),
    }:collide { 0.15, COURSE, 0.15 }:animate { turn = { 0, -360, 0 }, time = 2, loop = "loop/turn" }:sound("Hotspot", "mech/detent")
  end

  local neck = course(0.5)
  rise("stecak1Holder", left, RISE, "mech/rise")
  node "stecak1Top":place(left):dress {
    block(0.15, 0.116, 0.15, 0.003):move(0, neck, 0):paint(LAPIS), cobra(JOINTS[1]):move(0, neck, -0.075), band(neck + 0.112),
    times(3, function(i) return symbol("lotus", 0.07):move(0, neck + 0.056, -0.075):turn(0, 90 * i, 0):paint(GOLD) end), shaft(neck + 0.12) }
  view("cat3Zoom", "camCat3", { at = left:move(0, 0.245, -0.075), size = { 0.24, 0.42 }, pitch = 6, yaw = -4, area = { 0.2, 0.42, 0.034 } })
end

-- What the rings hid.
do
  local CORE = 0.096
  local niche = left:turn(0, 90, 0):move(0, 0.19, -CORE / 2)
  local core = block(CORE, 0.235, CORE, 0.003):paint(PALE):at(left:move(0, PEDESTAL, 0)):cut(hollow(archway(0.072, 0.1), 0.07, LAPIS):at(niche))
  scenery { core, border(archway(0.072, 0.1), 0.005, 0.002):paint(GOLD):at(niche), cone(0.02, 0.014, 10, 0.012):paint(GOLD):at(niche:move(0, 0, 0.034)) }

  local code = lineUp(symbols(each(CODE, function(k) return SIGNS[k + 1] end), 0.038, LAPIS), 0, COURSE)
    + decal(rectangle(0.08, 0.002)):row(3, 0, COURSE, 0):paint(CLAY)
  local inner = left:turn(0, -90, 0):move(0, course(2.5), -CORE / 2)
  node "stecakHints_1":place(left:move(0, course(2.5), -CORE / 2)):dress(code)
  node "stecakHints_2":place(inner):dress(code)
  view("cat7Zoom", "camCat7", { at = inner, size = { 0.16, 0.25 }, yaw = 22, areaAt = inner:move(0, 0, 0.008), area = { 0.108, 0.2, 0.022 } })

  local seams = torus(0.026, 0.0018, 12, 4):turn(0, 0, 45):mirrored():paint(GOLD)
  local orb = item("spherePickup", "itemKugla", { at = niche:move(0, 0.038, 0.034), shape = sphere(0.026, 12):paint(gloss(ACCENT)) + seams, margin = 0.002 })
  effect("twinkle", { on = orb, size = 0.04, playing = true })
  view("cat15Zoom", "camCat15", { at = niche:move(0, 0.045, 0), size = { 0.16, 0.2 }, yaw = -8,
                                  areaAt = left:turn(0, 90, 0):move(0, course(2.5), -0.014), area = { 0.108, 0.2, 0.074 } })
end

-- The right obelisk brings its drums up out of its pedestal, and at last its cat out of the blue collar.
do
  local COLLAR = 0.14
  local function sunk(y) return right:move(0, y - RISE, 0) end
  local lotuses = symbol("lotus", 0.07):move(0, 0.056, -0.075):radial(4):paint(GOLD)
  rise("stecak2Holder", right, RISE):dress {
    (block(0.15, COLLAR, 0.15, 0.003):paint(LAPIS) + lotuses + band(COLLAR - 0.011)):move(0, PEDESTAL, 0),
    cylinder(0.007, RISE + 0.01, 6, 0):move(0.064, PEDESTAL - RISE - 0.005, 0.064):radial(4):paint(GOLD) }
  rise("stecak2Riser", right, COLLAR, "mech/rise"):dress(cylinder(0.045, 0.4, 12, 0):move(0, -0.27, 0):paint(PALE))

  for i, roller in ipairs(nodes "columnRotators_List") do
    drum(roller, { at = sunk(course(i)), radius = 0.062, height = COURSE - 0.002, speed = -1, faces = symbols(SIGNS, 0.036, ACCENT_MARK) })
    node "stecak2Holder":hold(symbol("triangle", 0.016, 0.004):turn(0, 0, 90):move(0.052, 0, -0.062):mirrored():paint(GOLD):at(sunk(course(i))))
  end
  view("cat5Zoom", "camCat5", { at = sunk(course(2.5)):move(0, 0, -0.06), size = { 0.22, 0.28 }, pitch = 6, yaw = 4,
                                areaAt = sunk(course(2.5)), area = { 0.16, 0.2, 0.16 } })

  local sill = right:move(0, PEDESTAL + 0.012, -WIDTH / 2)
  node "stecakLive2_2":place(right):hold(block(WIDTH, COLLAR, WIDTH, 0.003):paint(PALE):at(right:move(0, PEDESTAL, 0))
    :cut(hollow(rectangle(0.104, 0.118), 0.105, SHADE):at(sill:move(0, 0.059, 0))))
  node "stecakLive2_1":place(right):dress(shaft(PEDESTAL + COLLAR))
  cat("alien_3", { at = sill:move(0, 0, 0.042), coat = "grey" })
  view("cat4Zoom", "camCat4", { at = sill:move(0, 0.055, 0), size = { 0.18, 0.2 }, pitch = 8,
                                areaAt = right:move(0, PEDESTAL + COLLAR / 2, 0), area = { 0.142, 0.132, 0.142 } })

  local tip = right:move(0, TOP + 0.03, 0)
  effect("twinkle", { on = "stecak2Riser", at = tip, size = 0.12, playing = true })
  effect("twinkle", { on = "stecak1Top", at = left:move(0, TOP + 0.03, 0), size = 0.12, playing = true })
  view("cat6Zoom", "camCat6", { at = tip:move(0, -0.08, 0), size = { 0.3, 0.4 }, pitch = 4, yaw = -24, area = { 0.12, 0.26, 0.12 } })
end
