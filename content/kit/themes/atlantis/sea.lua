-- Atlantis: sea life and the sea floor. Shapes stand on y = 0 unless said otherwise. The moving ones
-- (`swayingKelp`, `fishSchool`, `bubbles`) make their own objects in the diorama and give them back.
local atlantis = require "kit.themes.atlantis"
local CORAL, KELP, DARK_SAND = atlantis.CORAL, atlantis.KELP, atlantis.DARK_SAND

-- Kelp

-- A stalk of kelp `height` tall that wanders up from y = 0, with broad blades along it that droop and a float
-- under each; one closed shape, so that it can sway as one.  paint (KELP[1]);  blades (one for each 0.04)
function atlantis.kelp(height, options)
  options = options or {}
  local paint = options.paint or KELP[1]
  local blades = options.blades or math.max(3, math.floor(height / 0.04))
  local bend = chance(0, 360)
  local function point(t)
    return vec(height * 0.06 * sin(bend + t * 260), height * t, height * 0.06 * cos(bend + t * 200))
  end
  local path = times(6, function(i) return point((i - 1) / 5) end)
  local parts = { tube(path, function(t) return height * 0.012 * (1 - t * 0.6) end, 4):paint(darker(paint, 0.1)) }
  for i = 1, blades do
    local t = (i - 0.3) / blades
    local length = height * chance(0.22, 0.32) * (1 - t * 0.4)
    parts[#parts + 1] = frond(length, length * 0.34, 1.2, 0.7):turn(0, 137.5 * i + bend, 0):at(at(point(t)))
      :paint(i % 2 == 0 and lighter(paint, 0.12) or paint)
    parts[#parts + 1] = sphere(height * 0.012, 4):at(at(point(t))):paint(lighter(paint, 0.25))
  end
  return group(parts)
end

-- A clump of kelp on the frame `at` in the diorama that sways slowly, each stalk a little apart: `count` stalks,
-- the tallest `height`. Sway is for looks alone: keep it clear of what is touched.
--   count (3);  seconds (6);  degrees (6);  paints (KELP)
function atlantis.swayingKelp(frame, height, options)
  options = options or {}
  local count = options.count or 3
  local paints = options.paints or KELP
  local holder = ornament("Kelp", frame, {})
  for i = 1, count do
    local place = i == 1 and at(0, 0, 0) or around(height * 0.12, 360 * i / count + chance(-30, 30))
    local stalk = holder:child("Stalk" .. i):placeLocal(place)
      :dress(atlantis.kelp(height * (i == 1 and 1 or chance(0.55, 0.85)), { paint = paints[(i - 1) % #paints + 1] }))
    stalk:sway({ options.degrees or 6, 0, (options.degrees or 6) * 0.6 }, (options.seconds or 6) * chance(0.85, 1.15))
  end
  return holder
end

-- Sea grass: a tuft of thin blades, `height` high.
function atlantis.seaGrass(height, paint)
  return group(times(7, function(i)
    return frond(height * chance(0.7, 1), height * 0.08, 1.6, 0.5):turn(-60, 0, 0):turn(0, 360 * i / 7 + chance(-20, 20), 0)
  end)):paint(paint or KELP[2])
end

-- Coral

-- Branching coral `height` tall: a short trunk that forks and forks again into rounded tips.
--   paint (CORAL[2], orange)
function atlantis.branchingCoral(height, paint)
  paint = paint or CORAL[2]
  local parts = {}
  local function grow(from, heading, length, radius, depth)
    local to = from + heading * length
    parts[#parts + 1] = rod(from, to, radius, 5)
    if depth == 0 then
      parts[#parts + 1] = sphere(radius * 1.3, 6):move(to.x, to.y, to.z)
      return
    end
    for k = 1, 2 do
      local spin = chance(0, 360) + 180 * k
      local side = vec(cos(spin), 0, sin(spin))
      grow(to, (heading + side * chance(0.45, 0.8)):unit(), length * 0.78, radius * 0.75, depth - 1)
    end
  end
  grow(vec(0, 0, 0), vec(0, 1, 0), height * 0.34, height * 0.06, 2)
  return group(parts):paint(function(p) return mix(darker(paint, 0.1), lighter(paint, 0.2), clamp(p.y / height, 0, 1)) end)
end

-- Brain coral, a mound `radius` across its foot, folded by winding grooves.  paint (CORAL[1], pink)
function atlantis.brainCoral(radius, paint)
  paint = paint or CORAL[1]
  local mound = lathe(arc(radius, 0, 90, 4), 12, { crease = 70 }):scale(1, 0.7, 1)
  local grooves = group(times(4, function(i)
    local path = times(9, function(k)
      local a = lerp(-70, 70, (k - 1) / 8)
      local lat = 25 + i * 14 + 8 * sin(k * 90 + i * 40)
      return vec(radius * cos(lat) * sin(a) * 1.005, radius * 0.7 * sin(lat) * 1.01, radius * cos(lat) * cos(a) * 1.005)
    end)
    return tube(path, radius * 0.05, 3):turn(0, i * 70, 0)
  end))
  return mound:paint(paint) + grooves:paint(darker(paint, 0.22))
end

-- A sea fan `height` high: a flat, lacy fan on a short stem, in the x-y plane.  paint (CORAL[3], violet)
function atlantis.fanCoral(height, paint)
  paint = paint or CORAL[3]
  local veins = {}
  for i = 1, 7 do
    local angle = lerp(25, 155, (i - 1) / 6)
    local tip = polar(height * chance(0.8, 0.95), angle) + vec(0, height * 0.1)
    veins[#veins + 1] = rod({ 0, height * 0.1, 0 }, { tip.x, tip.y, 0 }, height * 0.014, 3)
  end
  for k = 1, 3 do
    local radius = height * (0.3 + 0.2 * k)
    local path = each(arc(radius, 30, 150, 6), function(p) return vec(p.x, p.y + height * 0.1, 0) end)
    veins[#veins + 1] = tube(path, height * 0.009, 3)
  end
  local web = prism(chain({ vec(0, height * 0.1) }, each(arc(height * 0.82, 28, 152, 6), function(p) return p + vec(0, height * 0.1) end)), 0.0016)
  return group {
    rod({ 0, 0, 0 }, { 0, height * 0.12, 0 }, height * 0.03, 4):paint(darker(paint, 0.25)),
    group(veins):paint(darker(paint, 0.15)),
    web:paint(lighter(paint, 0.2)),
  }
end

-- A bed of coral about `radius` across, of the three kinds in their colours, with a few shells, for filling a
-- corner of the sea floor.
function atlantis.coralBed(radius)
  return group {
    atlantis.brainCoral(radius * 0.4, CORAL[1]):move(-radius * 0.3, 0, radius * 0.1),
    atlantis.branchingCoral(radius * 0.9, CORAL[2]):move(radius * 0.25, 0, radius * 0.2),
    atlantis.fanCoral(radius * 0.8, CORAL[3]):turn(0, 20, 0):move(0, 0, radius * 0.45),
    atlantis.branchingCoral(radius * 0.55, CORAL[4]):move(radius * 0.05, 0, -radius * 0.35),
    atlantis.shell(radius * 0.22):turn(0, 40, 0):move(-radius * 0.2, 0, -radius * 0.45),
  }
end

-- Shells and small things

-- A scallop shell `size` across, lying on y = 0 with its hinge toward +z: ribs fanning out in a cup.
--   paint (CORAL[4])
function atlantis.shell(size, paint)
  paint = paint or CORAL[4]
  local ribs = 9
  local parts = {}
  for i = 1, ribs do
    local angle = lerp(20, 160, (i - 1) / (ribs - 1))
    local reach = size * 0.55
    parts[#parts + 1] = rod({ 0, size * 0.03, 0 }, { reach * cos(angle), size * 0.1 * sin(angle) + size * 0.03, -reach * sin(angle) }, size * 0.055, 3)
  end
  local cup = slab(chain({ vec(0, 0) }, arc(size * 0.55, 20, 160, 6)), size * 0.06):scale(1, 1, -1)
  return group {
    cup:paint(lighter(paint, 0.15)),
    group(parts):paint(paint),
    slab(trapezium(size * 0.3, size * 0.14, size * 0.14), size * 0.06):scale(1, 1, -1):turn(0, 180, 0):paint(darker(paint, 0.1)),
  }:move(0, 0, size * 0.25)
end

-- A starfish `size` across, lying on y = 0.  paint (CORAL[2], orange)
function atlantis.starfish(size, paint)
  paint = paint or CORAL[2]
  local arms = slab(starOutline(size / 2, size * 0.17, 5), size * 0.07, size * 0.025)
  local dots = sphere(size * 0.025, 4):move(0, size * 0.075, -size * 0.25):radial(5)
  return arms:paint(paint) + dots:paint(lighter(paint, 0.45))
end

-- A sea urchin `radius` round, sitting on y = 0, all spines.  paint (a deep violet)
function atlantis.urchin(radius, paint)
  paint = paint or 0x4A3466
  local spines = {}
  for i = 1, 14 do
    local yaw, pitch = 137.5 * i, lerp(-10, 80, ((i * 0.618) % 1))
    local way = vec(cos(pitch) * sin(yaw), sin(pitch), cos(pitch) * cos(yaw))
    spines[#spines + 1] = rod(way * radius * 0.8 + vec(0, radius * 0.8, 0), way * radius * 2.1 + vec(0, radius * 0.8, 0), radius * 0.09, 3)
  end
  return sphere(radius, 8):move(0, radius * 0.8, 0):paint(paint) + group(spines):paint(lighter(paint, 0.15))
end

-- A cluster of `count` boulders about `radius` across, of sandy grey stone with green tops.
function atlantis.rocks(radius, count, paint)
  paint = paint or 0x8E9488
  local parts = {}
  for i = 1, count or 3 do
    local size = radius * (i == 1 and 0.55 or chance(0.25, 0.4))
    local place = i == 1 and vec(0, 0, 0) or vec(radius * 0.55 * cos(i * 137.5), 0, radius * 0.55 * sin(i * 137.5))
    parts[#parts + 1] = rock(size):move(place.x, 0, place.z):paint(function(p, n)
      return n.y > 0.55 and mix(paint, atlantis.KELP[3], 0.45) or mix(darker(paint, 0.1), paint, chance(0, 1))
    end)
  end
  return group(parts)
end

-- Ripples in the sand, `width` along x by `depth`: soft darker crests across z, on y = 0.
function atlantis.sandRipples(width, depth, paint)
  local lines = {}
  local count = math.max(2, math.floor(depth / 0.03))
  for i = 1, count do
    local z = (i - (count + 1) / 2) * depth / count
    local path = times(7, function(k)
      local x = lerp(-width / 2, width / 2, (k - 1) / 6)
      return vec(x, z + 0.006 * sin(x * 900 + i * 70))
    end)
    lines[#lines + 1] = decal(stroke(path, 0.004), 0.0012):turn(90, 0, 0)
  end
  return group(lines):paint(paint or DARK_SAND)
end

-- A small fish `length` long, nose toward -z: a plump body, a forked tail fin upright at its back, a fin on top
-- and a dark eye on each side.
function atlantis.fish(length, paint)
  paint = paint or 0xF2C94A
  local tail = prism({ { 0, 0 }, { length * 0.26, length * 0.2 }, { length * 0.18, 0 }, { length * 0.26, -length * 0.2 } }, length * 0.03)
  return group {
    sphere(length * 0.36, 8):scale(0.34, 0.5, 1.1):paint(paint),
    tail:turn(0, 90, 0):move(0, 0, length * 0.28):paint(lighter(paint, 0.25)),
    prism({ { 0, 0 }, { length * 0.2, 0 }, { length * 0.16, length * 0.1 } }, length * 0.02):turn(0, 90, 0):move(0, length * 0.2, -length * 0.04)
      :paint(lighter(paint, 0.25)),
    sphere(length * 0.05, 4):move(length * 0.12, length * 0.05, -length * 0.22):mirrored():paint(0x1E2430),
  }
end

local FISH = { 0xF2C94A, 0x8FD8F0, 0xF6A0C8, 0xFFFFFF }

-- A school of small fish on the frame `at` in the diorama, swimming slowly round its y axis: `count` fish of one
-- colour, `length` long, on a ring `radius` round at a few heights. Looks alone: keep it clear of what is touched.
--   count (9);  radius (0.12);  length (0.03);  seconds a round (16);  paint;  clockwise
function atlantis.fishSchool(frame, options)
  options = options or {}
  local count = options.count or 9
  local radius = options.radius or 0.12
  local length = options.length or 0.03
  local paint = options.paint or FISH[math.random(#FISH)]
  local direction = options.clockwise and -1 or 1
  local fish = atlantis.fish(length, paint)
  local shoal = group(times(count, function(i)
    local yaw = 360 * i / count * 0.45 + chance(-6, 6)
    local out = radius + chance(-0.2, 0.2) * radius
    return fish:scale(chance(0.8, 1.1)):turn(0, direction > 0 and 90 or -90, 0):move(0, chance(-0.4, 0.4) * radius * 0.5, -out):turn(0, yaw, 0)
  end))
  local holder = ornament("Fish", frame, shoal)
  holder:spin({ 0, -360 * direction, 0 }, options.seconds or 16)
  return holder
end

-- Bubbles rising from the frame `at` (along its y axis), a few at a time, a little apart, as from a crack in the
-- sea floor or a diver's helmet.  size  how far they rise, about (0.5);  rate a second (2)
function atlantis.bubbles(frame, options)
  options = options or {}
  local size = options.size or 0.5
  return effect("smoke", { name = "Bubbles", at = frame, size = size, playing = true, colors = { 0xE6FFFF, 0xBFF4F4 }, fields = {
    shape = "ring", rate = options.rate or 2, radius = 0.012, angle = 4, lifetime = { 3.2, 4.2 }, speed = { size * 0.22, size * 0.3 },
    size = { 0.006, 0.013 }, sizeOverLife = { 0.6, 1, 1.15 },
  } })
end

-- Creatures

-- A crab `size` across its shell, standing on y = 0 and facing -z: a broad shell, eyes on stalks, two big claws
-- and six legs.  paint (an orange, well apart from the accent)
function atlantis.crab(size, paint)
  paint = paint or 0xF39A4C
  local r = size / 2
  local shell = lathe({ { r * 0.9, 0 }, { r, r * 0.2 }, { r * 0.8, r * 0.45 }, { 0, r * 0.55 } }, 10, { crease = 60 }):scale(1, 1, 0.75)
    :move(0, r * 0.45, 0)
  local legs = {}
  for side = -1, 1, 2 do
    for k = 1, 3 do
      local z = (k - 2) * r * 0.4
      local knee = vec(side * r * 1.3, r * 0.8, z * 1.3)
      legs[#legs + 1] = rod({ side * r * 0.7, r * 0.55, z }, knee, r * 0.07, 3)
      legs[#legs + 1] = rod(knee, { side * r * 1.6, 0, z * 1.5 }, r * 0.06, 3)
    end
    local elbow = vec(side * r * 0.9, r * 0.8, -r * 0.95)
    legs[#legs + 1] = rod({ side * r * 0.6, r * 0.6, -r * 0.45 }, elbow, r * 0.09, 4)
    local claw = group {
      sphere(r * 0.38, 8):scale(0.8, 0.6, 1.25),
      cone(r * 0.15, r * 0.6, 5):turn(-90, 0, 0):turn(0, side * 12, 0):move(-side * r * 0.08, r * 0.07, -r * 0.3),
      cone(r * 0.12, r * 0.48, 5):turn(-100, 0, 0):turn(0, -side * 12, 0):move(side * r * 0.1, -r * 0.06, -r * 0.28),
    }
    legs[#legs + 1] = claw:move(elbow.x + side * r * 0.05, elbow.y, elbow.z - r * 0.25)
  end
  local eyes = group {
    rod({ 0, r * 0.7, -r * 0.5 }, { 0, r * 1.05, -r * 0.62 }, r * 0.05, 3),
    sphere(r * 0.1, 6):move(0, r * 1.08, -r * 0.64):paint(0x1E2430),
  }
  return group {
    shell:paint(function(p) return mix(paint, lighter(paint, 0.25), clamp(p.y / (r * 0.9), 0, 1)) end),
    group(legs):paint(darker(paint, 0.08)),
    eyes:move(-r * 0.22, 0, 0):paint(paint), eyes:move(r * 0.22, 0, 0):paint(paint),
  }
end
