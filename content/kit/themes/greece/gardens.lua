-- Greece: gardens and streets, and what every Greek level has on its script's own nodes.
local greece = require "kit.themes.greece"
local WHITE, BLUE, STONE, OLIVE, CYPRESS, PINK, IRON =
  greece.WHITE, greece.BLUE, greece.STONE, greece.OLIVE, greece.CYPRESS, greece.PINK, greece.IRON

-- Gardens and streets

function greece.cypress(height)
  local profile = each({ { 0.05, 0.08 }, { 0.115, 0.2 }, { 0.125, 0.38 }, { 0.095, 0.62 }, { 0.05, 0.84 }, { 0, 1 } },
                       function(step) return vec(step) * height end)
  local crown = lathe(profile, 7, { crease = 25 }):warp(function(p) return at(0, 0, 0, p.y / height * 130):point(p) end)
  return cylinder(height * 0.022, height * 0.1, 5, 0):paint(DARK_WOOD)
    + crown:paint(function(p) return mix(CYPRESS, 0x62A856, p.y / height) end)
end

local function clump(radius)
  return lathe({ { 0, -radius * 0.8 }, { radius * 0.9, -radius * 0.35 }, { radius * 0.85, radius * 0.4 }, { 0, radius * 0.9 } }, 5, { crease = 70 })
    :turn(chance(-30, 30), chance(0, 72), 0)
end

local function bud(radius)
  return lathe({ { 0, -radius }, { radius * 1.1, 0 }, { 0, radius } }, 4, { crease = 120 }):turn(chance(0, 90), chance(0, 90), 0)
end

-- An olive tree in two shapes, so that the crown can sway: the trunk, the crown, and the point where they meet.
-- With `leaves` and `fruit` in other colours it is a lemon tree, or one in flower.
function greece.olive(height, leaves, fruit)
  local top, h = vec(height * 0.04, height * 0.5, 0), height
  local trunk = tube(smoothed({ { 0, -0.005, 0 }, { -h * 0.05, h * 0.18, h * 0.02 }, { h * 0.05, h * 0.34, -h * 0.02 }, top }, 2),
                     function(t) return h * lerp(0.07, 0.036, t ^ 0.6) end)
  local crown = times(5, function(i)
    local centre = i == 5 and vec(0, h * 0.33, 0) or around(h * 0.22, 90 * i + chance(-20, 20), h * chance(0.12, 0.22)).position
    local radius = h * (i == 5 and 0.22 or chance(0.16, 0.19))
    local berries = times(3, function() return bud(h * 0.027):at(at(centre):turn(chance(-10, 50), chance(0, 360), 0):move(0, 0, -radius * 0.92)) end)
    return { rod(vec(), centre, h * 0.022, 4):paint(0x86684E), group(berries):paint(fruit or 0x4C4468),
             sphere(radius, 8):scale(1, 0.8, 1):move(centre):paint(lighter(leaves or OLIVE, i == 5 and 0.16 or chance(0, 0.1))) }
  end)
  return trunk:paint(0x86684E), group(crown), top
end

-- Blossom and leaves heaped along a path in space, in clumps of about this radius.
function greece.bougainvillea(path, radius, paint)
  local length = 0
  for i = 2, #path do length = length + (vec(path[i]) - path[i - 1]):length() end
  radius = radius or 0.017
  local count = math.max(4, math.floor(length / radius * (radius > 0.012 and 3.3 or 2)))
  return group(times(count, function(i)
    local centre, isLeaf = along(path, (i - 1) / (count - 1)), i % 5 == 1
    local stray = vec(chance(-1, 1), chance(-1, 1), chance(-1, 1)):unit() * radius * (isLeaf and 0.4 or 0.75)
    return bud(radius * (isLeaf and 0.75 or chance(0.55, 0.8))):move(centre + stray)
      :paint(isLeaf and darker(LEAF, chance(0, 0.15)) or lighter(paint or PINK, chance(0, 0.35)))
  end))
end

-- A planter in flower, squat and white so that it is not taken for a pot that breaks.
function greece.flowerPot(height, flowers, paint)
  local r = height * 0.36
  local blooms = times(5, function(i) return bud(r * 0.4):at(around(i == 5 and 0 or r * 0.72, 90 * i, height * (i == 5 and 0.98 or 0.8))) end)
  return group { lathe({ { r * 0.7, 0 }, { r, height * 0.42 }, { r * 1.1, height * 0.5 } }, 8):paint(paint or WHITE),
                 clump(r * 1.05):move(0, height * 0.64, 0):paint(LEAF), group(blooms):paint(flowers or PINK) }
end

-- It hangs from y = 0.
function greece.lantern(height)
  local w = height * 0.5
  return group { tiers({ { -height, w * 0.6 }, { -height * 0.4, w } }, 0.001):paint(glowing(0xFFE9A8, 0x8A6420)),
                 tiers({ { -height * 0.4, w * 1.3 }, { -height * 0.12, w * 0.25 }, { 0, w * 0.15 } }, 0.001):paint(IRON),
                 block(w * 0.7, height * 0.07, w * 0.7, 0):move(0, -height * 1.05, 0):paint(IRON) }
end

-- A lantern on a bracket that stands out from a wall at z = 0.
function greece.wallLantern(height)
  local reach = height * 0.7
  return tube({ { 0, -height * 0.25, 0 }, { 0, height * 0.15, -reach * 0.45 }, { 0, 0, -reach } }, height * 0.05, 4):paint(IRON)
    + greece.lantern(height):move(0, 0, -reach)
end

function greece.lampPost(height)
  return cone(0.006, height - 0.038, 6, 0.003):paint(IRON) + greece.lantern(0.04):move(0, height, 0)
end

-- Whitewashed `stairs` with stone treads, laid on them or, `painted`, painted on.
function greece.steps(width, height, depth, count, painted)
  count = count or math.max(2, math.floor(height / 0.02))
  local tread = painted and decal(rectangle(width - 0.012, depth / count - 0.005), 0.0015):turn(90, 0, 0)
                or box(width - 0.012, 0.003, depth / count - 0.005, 0)
  local treads = tread:row(count, 0, height / count, depth / count)
  return stairs(width, height, depth, count):paint(WHITE) + treads:move(0, (height + height / count) / 2, depth / 2):paint(STONE)
end

-- A taverna's table, 0.05 high, with a white cloth.
function greece.table(radius)
  return group { cylinder(0.004, 0.046, 5, 0):at(around(radius * 0.6, 0)):radial(3):paint(BLUE),
                 cylinder(radius, 0.008, 12):move(0, 0.042, 0):paint(WHITE) }
end

-- In flight, toward -z.
function greece.gull(span)
  local wing = sheet(2, 1, function(u, v) return { u * span / 2, span * 0.12 * sin(140 * u), (v - 0.5) * span * 0.2 * (1 - u * u * 0.9) } end, true)
  return (wing:mirrored() + sphere(span * 0.06, 6):scale(1, 1, 3.2)):paint(0xFFFFFF)
end

-- What every Greek level has, on the script's own nodes

-- Hangs the two nodes `leaves` as shutters over an opening of this size, centred on the frame. Their timelines
-- swing them open and shut again.
--   paint;  degrees  how far;  ajar  how far they stand open at rest;  quiet  without the creak
function greece.swingingShutters(leaves, frame, width, height, options)
  options = options or {}
  local leaf = greece.shutter(width / 2 - 0.0005, height, options.paint):move(width / 4, 0, 0)
  for i, side in ipairs { 1, -1 } do
    nodes(leaves)[i]:place(frame:move(-side * width / 2, 0, 0):turn(0, side * (options.ajar or 0), 0)):dress(leaf:scale(side, 1, 1))
      :animate { turn = { 0, side * (options.degrees or 130), 0 }, time = 1.5 + 0.2 * i, ease = ease.thereAndBack,
                 sound = i == 1 and not options.quiet and "mech/creak" or nil }
  end
end

-- Plants a `greece.olive` on the frame `foot`, with the node `name` as its swaying crown.
--   leaves, fruit;  on  as for `fix`
function greece.swayingTree(name, foot, height, options)
  options = options or {}
  local trunk, crown, fork = greece.olive(height, options.leaves, options.fruit)
  fix(trunk:at(foot), options.on)
  node(name):place(foot:move(fork)):dress(crown):animate { turn = { 2, 4, 3 }, time = 3.5, ease = ease.swing }
end

-- The paper boat, which rocks on the water until a tap sinks it. Gives its splash.
function greece.paperBoat(frame, rockingTime)
  local hull = loft({ { { 0.022, 0, 0 }, { 0, 0, 0.008 }, { -0.022, 0, 0 }, { 0, 0, -0.008 } },
                      { { 0.045, 0.024, 0 }, { 0, 0.016, 0.018 }, { -0.045, 0.024, 0 }, { 0, 0.016, -0.018 } }, { { 0, 0.006, 0 } } }, { crease = 5 })
  local peak = lathe({ { 0.026, 0.008 }, { 0, 0.048 } }, 4, { crease = 5 }):turn(0, 45, 0):scale(1, 1, 0.35)
  door("shipPotop", { at = frame, move = { 0, -0.075, 0 }, turn = { 0, 50, 65 }, time = 1.6, ease = ease.accelerate, sound = "mech/splash" })
  node "paperShip":place(frame):dress((hull + peak):paint(0xFFFFFF)):animate { turn = { 5, 14, 4 }, time = rockingTime, ease = ease.swing }
  touch("shipKlik", frame:move(0, 0.025, 0), { 0.115, 0.08, 0.11 })
  return effect("splash", { at = frame, size = 0.08 })
end
