-- What is there to tap for fun, and what stands about the inn.
local germany, tavern = require "kit.themes.germany", require "tavern"
local OAK, IRON, STONE = germany.OAK, germany.IRON, germany.STONE
local inn, wing = tavern.inn, tavern.wing

local function lanternShape(size)
  local glass = unlit(0xFFE6A0)
  return group {
    rod({ 0, 0, 0 }, { 0, -0.012 * size, 0 }, 0.0012 * size, 4):paint(IRON),
    cone(0.014 * size, 0.012 * size, 6):move(0, -0.024 * size, 0):paint(IRON),
    cylinder(0.01 * size, 0.026 * size, 6, 0):move(0, -0.05 * size, 0):paint(glass),
    cylinder(0.012 * size, 0.004 * size, 6, 0):move(0, -0.054 * size, 0):paint(IRON),
  }
end

local function hangingLantern(name, hook)
  return node(name):place(hook):dress(lanternShape(1)):animate { turn = { 0, 0, 8 }, time = 1.6, ease = ease.swing }
end

local function bracket(wall)
  return group { rod({ 0, 0, 0 }, { 0, 0, -0.05 }, 0.0025, 5), rod({ 0, -0.03, 0 }, { 0, 0, -0.035 }, 0.002, 4) }:paint(IRON):at(wall)
end

-- A lantern on a turning rosette, which a tap sets spinning.
do
  local wall = inn.south:move(-0.27, 0.36, 0)
  node "rotateMe":place(wall:move(0, 0, -0.003)):dress(group { disc(0.022, 0.004, 12):paint(IRON), decal(gearOutline(0.024, 8, 0.006)):move(0, 0, -0.004):paint(BRASS) })
    :animate { turn = { 0, 0, -360 }, time = 1.4, ease = ease.settle, sound = "mech/creak" }
  hangingLantern("lantern2", wall:move(0, -0.002, -0.012))
  touch("rotateClickMe", wall:move(0, -0.02, -0.02), { 0.1, 0.11, 0.05 })
end

-- The weathercock on the ridge.
do
  local pole = at(-0.1, tavern.RIDGE, 0.08)
  scenery(group { rod({ 0, 0, 0 }, { 0, 0.1, 0 }, 0.003, 5), rod({ -0.03, 0.06, 0 }, { 0.03, 0.06, 0 }, 0.0015, 4), rod({ 0, 0.06, -0.03 }, { 0, 0.06, 0.03 }, 0.0015, 4) }
    :paint(IRON):at(pole))
  local vane = node "kokoRoto":place(pole:move(0, 0.1, 0)):dress(rod({ 0, 0, 0 }, { 0, 0.012, 0 }, 0.002, 4):paint(IRON))
  vane:animate { turn = { 0, 720, 0 }, time = 2.2, ease = ease.settle, sound = "mech/creak" }
  local cock = group {
    symbol("bird", 0.07, 0.004):move(0, 0.035, 0):paint(metal(0xE0A030)),
    rod({ 0.005, 0.002, 0 }, { 0.005, 0.02, 0 }, 0.002, 4):paint(IRON),
  }
  node "roster":place(pole:move(0, 0.112, 0)):dress(cock:turn(0, 90, 0)):animate { turn = { 0, 12, 0 }, time = 2, ease = ease.swing }
  touch("rotateClickMe2", pole:move(0, 0.12, 0), { 0.12, 0.12, 0.12 })
end

-- Two lanterns on shaking brackets.
for _, shaker in ipairs { { "shaker1", "lantern5", "shakerClick", inn.east:move(0.08, 0.34, 0) },
                          { "emper2", "lantern4", "shakerClick2", wing.west:move(0.09, 0.27, 0) } } do
  local wall = shaker[4]
  node(shaker[1]):place(wall):hold(bracket(wall)):animate { turn = { 0, 0, 14 }, time = 1.3, ease = ease.wobble, samples = 40, sound = "mech/creak" }
  hangingLantern(shaker[2], wall:move(0, -0.002, -0.046))
  touch(shaker[3], wall:move(0, -0.02, -0.04), { 0.09, 0.1, 0.09 })
end

-- Lanterns that only sway.
for _, place in ipairs { { "lantern3", inn.north:move(0.02, 0.36, 0) }, { "lantern6", wing.north:move(-0.125, 0.3, 0) } } do
  scenery(bracket(place[2]))
  hangingLantern(place[1], place[2]:move(0, -0.002, -0.046))
end

-- A barrel that tips over, and the inn's board that falls flat.
do
  local foot = at(-0.64, 0, -0.2)
  node "barrelDrop":place(foot:move(0.036, 0, 0)):dress(barrel(0.085, 0xB9803F):move(-0.036, 0, 0)):collide(0.004)
    :animate { turn = { 0, 0, -90 }, time = 0.9, ease = ease.bounce, sound = "mech/thud" }
  local board = at(0.05, 0, -0.36, 8)
  local chalk = group { box(0.06, 0.08, 0.004, 0.001):move(0, 0.05, 0):paint(0x3A3F3A), border(rectangle(0.06, 0.08), 0.005, 0.006):move(0, 0.05, -0.002):paint(OAK),
                        painted({ { -0.018, 0.074 }, { 0.018, 0.074 } }, 0.003, 0.003):paint(0xF4F4F0), painted({ { -0.018, 0.058 }, { 0.012, 0.058 } }, 0.003, 0.003):paint(0xF4F4F0),
                        painted({ { -0.018, 0.042 }, { 0.016, 0.042 } }, 0.003, 0.003):paint(0xF4F4F0), painted({ { -0.018, 0.026 }, { 0.008, 0.026 } }, 0.003, 0.003):paint(0xF4F4F0),
                        block(0.006, 0.09, 0.006, 0):move(0, 0, 0.012):row(2, 0.05, 0, 0):turn(-12, 0, 0):paint(OAK) }
  node "dropSign":place(board):dress(chalk:turn(8, 0, 0)):collide(0.004):animate { turn = { -80, 0, 0 }, time = 0.8, ease = ease.bounce, sound = "mech/thud" }
end

-- The downpipe at the corner drips into a bucket when it is tapped.
do
  local corner = at(0.362, 0, -0.142)
  trim(group { rod({ 0, tavern.EAVES - 0.005, 0 }, { 0, 0.1, 0 }, 0.008, 6), rod({ 0, 0.1, 0 }, { 0, 0.085, -0.03 }, 0.008, 6) }:paint(metal(0x9DA0A8)):at(corner))
  scenery(group { lathe({ { 0.02, 0 }, { 0.026, 0.04 }, { 0.023, 0.04 }, { 0.017, 0.004 }, { 0, 0.004 } }, 10):paint(OAK),
                  cylinder(0.0225, 0.002, 10, 0):move(0, 0.03, 0):paint(finish(germany.RIVER, WATER)) }:at(corner:move(0, 0, -0.04)))
  local drops = group(times(3, function(i) return sphere(0.004, 6):scale(1, 1.5, 1):move(0, -0.018 * (i - 1), 0) end)):paint(unlit(0x9FD4F0))
  node "waterDropers":place(corner:move(0, 0.075, -0.04)):dress(drops):animate { time = 1.2, samples = 12, sound = "mech/splash", pose = function(t)
    return ORIGIN:move(0, -0.045 * t * t, 0), lerp(1, 0.25, t)
  end }
  touch("clickDropper", corner:move(0, 0.09, -0.03), { 0.08, 0.08, 0.08 })
end

-- Flags at the two gables, furled until they are tapped.
for i, x in ipairs { -0.25, 0.35 } do
  local peak = at(x, tavern.RIDGE, 0.08, i == 1 and 90 or -90)
  scenery(rod({ 0, 0, 0 }, { 0, 0.16, 0 }, 0.003, 5):paint(OAK):at(peak))
  local flag = pennant(0.09, 0.05, i == 1 and 0xF4CF4A or 0xFFF4E6) + pennant(0.09, 0.016, germany.SHUTTER):move(0, -0.012, -0.0005)
  node("empFlag" .. i):place(peak:move(0, 0.13, 0)):dress(flag)
    :animate { time = 0.8, ease = ease.smooth, pose = function(t) return ORIGIN, { lerp(1, 0.12, t), 1, 1 } end, sound = "mech/whoosh" }
  touch(("f%dClick"):format(i), peak:move(0.04, 0.12, 0), { 0.11, 0.1, 0.06 })
end

-- Pots, grass, stones and a stack of logs.
pots({ at(-0.62, 0, -0.44), at(0.2, 0, -0.6, 20), at(0.64, 0, -0.15), at(0.15, 0, 0.68), at(-0.35, 0, 0.62), at(-0.7, 0, 0.28) },
     { paint = 0xB0643C, band = germany.PLASTER })
for i, place in ipairs { around(0.7, 155), around(0.72, -120) } do
  node(("Grass_%02d"):format(i)):place(place):dress { tuft(0.045, germany.GRASS), tuft(0.035, germany.GRASS):move(0.025, 0, 0.005) }:collide(0.01)
end
for i, place in ipairs { at(0.62, 0, -0.05), at(-0.52, 0, -0.46), at(0.02, 0, 0.5) } do
  node(("Stone_%02d"):format(i)):place(place):dress(rock(0.03 + 0.006 * i):paint(STONE))
end
for i, place in ipairs { wing.north:move(-0.1, 0, -0.03), wing.north:move(0.1, 0, -0.03) } do
  node("wblok_" .. i):place(place):dress(germany.woodpile(0.11, 0.07 + 0.02 * i))
end

-- The maypole behind the wing, with its wreaths and the signs of the trades on its arms.
do
  local foot = at(-0.6, 0, 0.47)
  local height = 1.25
  local BLUE = 0x3C6FC0
  local bands = 12
  local pole = group(times(bands, function(i)
    return cylinder(0.015, height / bands, 6, 0):move(0, (i - 1) * height / bands, 0):paint(i % 2 == 0 and BLUE or germany.PLASTER)
  end))
  local wreath = torus(0.03, 0.008, 10, 4):paint(germany.PINE)
  local signs = group(each({ "bird", "fish", "key", "boat" }, function(sign, i)
    local arm = rod({ 0, 0, 0 }, { 0.07, 0, 0 }, 0.003, 4):paint(IRON) + box(0.036, 0.03, 0.004, 0.001):move(0.07, -0.02, 0):paint(lighter(OAK, 0.25))
      + symbol(sign, 0.022):move(0.07, -0.02, -0.0022):paint(OAK)
    return arm:turn(0, 90 * i, 0):move(0, 0.55 + 0.12 * (i % 2), 0)
  end))
  trim(group { pole, wreath:move(0, 0.9, 0), wreath:move(0, 1.12, 0), signs, germany.pine(0.16):move(0, height - 0.02, 0),
               cylinder(0.03, 0.02, 8):paint(germany.STONE) }:at(foot))
end

-- A handcart of barrels by the road in, and a stack of hay behind the wing.
do
  local cart = at(0.3, 0, -0.57, 20)
  local wheel = torus(0.03, 0.004, 12, 4):turn(0, 0, 90):paint(OAK) + rod({ 0, 0, 0 }, { 0, 0.028, 0 }, 0.002, 3):turn(0, 0, 90):paint(OAK)
  scenery(group {
    block(0.1, 0.012, 0.16, 0.002):move(0, 0.03, 0):paint(lighter(OAK, 0.15)),
    wheel:move(-0.058, 0.03, 0.02), wheel:move(0.058, 0.03, 0.02),
    rod({ -0.03, 0.036, -0.08 }, { -0.03, 0.06, -0.17 }, 0.004, 4):paint(OAK), rod({ 0.03, 0.036, -0.08 }, { 0.03, 0.06, -0.17 }, 0.004, 4):paint(OAK),
    barrel(0.07, 0xB9803F):move(0, 0.036, 0.04), barrel(0.06, 0xA9733A):move(0, 0.036, -0.04),
  }:at(cart))
  local hay = at(-0.27, 0, 0.6, 10)
  scenery(group { cylinder(0.05, 0.07, 8, 0):turn(0, 0, 90):move(0.04, 0.05, 0):row(2, 0, 0, 0.1), cylinder(0.05, 0.07, 8, 0):turn(0, 0, 90):move(0.04, 0.13, 0.05) }
    :paint(0xE3C36A):at(hay))
end
