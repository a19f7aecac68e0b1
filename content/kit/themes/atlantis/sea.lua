-- Atlantis: sea life and the sea floor, and what sank there. Shapes stand on y = 0 unless said otherwise. The
-- moving ones (`swayingKelp`, `fishSchool`, `bubbles`) make their own objects in the diorama and give them back.
local atlantis = require "kit.themes.atlantis"
local CORAL, KELP, DARK_SAND, BRONZE, VERDIGRIS, GOLD = atlantis.CORAL, atlantis.KELP, atlantis.DARK_SAND, atlantis.BRONZE, atlantis.VERDIGRIS, atlantis.GOLD

local GILT = metal(GOLD)
-- Old timber under water, grey-brown going green.
local SODDEN = 0x6E6452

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

-- Wrecks and treasure

-- A chain of `links` oval links of iron along a path of points, alternately turned; `size` a link's length.
function atlantis.chain(path, size, paint)
  paint = paint or 0x5E5A56
  local parts, total = {}, 0
  for i = 2, #path do total = total + (vec(path[i]) - path[i - 1]):length() end
  local count = math.max(2, math.floor(total / (size * 0.78)))
  local link = torus(size * 0.34, size * 0.09, 6, 3):scale(1, 1, 1.45)
  for i = 0, count - 1 do
    local t = i / math.max(count - 1, 1)
    local here, next = along(path, t), along(path, math.min(t + 0.5 / count, 1))
    if i == count - 1 then here, next = along(path, math.max(t - 0.5 / count, 0)), along(path, t) end
    local frame = lookingAt(here, here + (vec(next) - here):unit())
    parts[#parts + 1] = link:turn(0, 0, i % 2 == 0 and 0 or 90):at(frame)
  end
  return group(parts):paint(metal(paint))
end

-- An old anchor `height` tall, standing on its crown at y = 0 as if dug in: a shank with a ring at its head, a
-- wooden stock across it at right angles to them, and two curved arms ending in flukes, all in iron gone rusty brown and green.
function atlantis.anchor(height, options)
  options = options or {}
  local paint = options.paint or 0x5C574E
  local r = height * 0.035
  local arms = {}
  for side = -1, 1, 2 do
    local path = each(arc(height * 0.32, 270 + side * 15, 270 + side * 85, 5), function(p) return vec(p.x, p.y + height * 0.36, 0) end)
    arms[#arms + 1] = tube(path, r * 0.9, 5)
    local tip = path[#path]
    arms[#arms + 1] = prism({ { -r * 2.2, 0 }, { r * 2.2, 0 }, { 0, r * 4.5 } }, r * 0.8):move(tip.x, tip.y - r * 1.6, 0)
  end
  return group {
    rod({ 0, height * 0.05, 0 }, { 0, height * 0.86, 0 }, r, 6):paint(metal(paint)),
    torus(height * 0.08, r * 0.7, 10, 4):turn(90, 0, 0):move(0, height * 0.93, 0):paint(metal(paint)),
    box(r * 2.4, r * 2.4, height * 0.55, r * 0.4):move(0, height * 0.76, 0):paint(SODDEN),
    group(arms):paint(metal(mix(paint, 0x7A5A3E, 0.4))),
    sphere(r * 1.6, 6):move(0, height * 0.05, 0):paint(metal(paint)),
  }
end

-- An amphora `height` tall of terracotta with a band, standing, or `lying` on its side along x on y = 0.
function atlantis.amphora(height, options)
  options = options or {}
  local jar = vessel("amphora", height, options.paint or atlantis.MOSAIC[3], options.band or atlantis.CREAM)
  local handles = tube({ { height * 0.1, height * 0.8, 0 }, { height * 0.26, height * 0.78, 0 }, { height * 0.24, height * 0.6, 0 } }, height * 0.025, 4)
    :mirrored():paint(options.paint or atlantis.MOSAIC[3])
  local whole = jar + handles
  if options.lying then return whole:move(0, -height * 0.5, 0):turn(0, 0, 90 + chance(-6, 6)):move(0, height * 0.27, 0) end
  return whole
end

-- A treasure chest `width` wide, standing on y = 0 and facing -z: dark timber under bronze bands and a round
-- lid, with a gold lock; `open` (0 to 1) raises the lid on its hinge at the back and shows the gold heaped inside.
function atlantis.chest(width, options)
  options = options or {}
  local open = options.open or 0
  local depth, height = width * 0.62, width * 0.46
  local wall = math.max(width * 0.06, 0.003)
  local bands = box(width * 0.08, height + 0.002, depth + 0.004, 0):row(2, width * 0.6, 0, 0):move(0, height / 2, 0)
  local profile = chain({ vec(-depth / 2, 0), vec(depth / 2, 0) }, arc(depth / 2, 12, 168, 5))
  local lid = prism(profile, width, 0.002):scale(1, 0.6, 1):turn(0, 90, 0)
  local lidBands = prism(each(profile, function(p) return p * 1.05 end), width * 0.08):move(0, -0.0012, 0):scale(1, 0.6, 1):turn(0, 90, 0):row(2, width * 0.6, 0, 0)
  local hinged = group { lid:paint(SODDEN), lidBands:paint(metal(BRONZE)) }:move(0, 0, -depth / 2):turn(open * 100, 0, 0)
    :move(0, height, depth / 2)
  local body = block(width, height, depth, 0.003)
  if open > 0 then body = body:cut(block(width - wall * 2, height, depth - wall * 2, 0):move(0, wall, 0):paint(darker(SODDEN, 0.3))) end
  local parts = {
    body:paint(SODDEN),
    bands:paint(metal(BRONZE)),
    hinged,
    plate(width * 0.12, height * 0.3, 0.004):move(0, height * 0.8, -depth / 2):paint(GILT),
  }
  if open > 0 then
    parts[#parts + 1] = group {
      sphere(width * 0.4, 8):scale(1, 0.3, 0.6):move(0, height * 0.8, 0),
      cylinder(width * 0.06, 0.003, 8, 0):turn(20, 0, 30):move(width * 0.18, height * 0.98, -depth * 0.1),
      cylinder(width * 0.06, 0.003, 8, 0):turn(-15, 0, -20):move(-width * 0.2, height * 0.96, depth * 0.05),
    }:paint(GILT)
  end
  return group(parts)
end

-- A small round submarine `length` long along x, nose toward -x, resting on its skids on y = 0: a round hull of
-- gold brass with a ring of portholes, a big glass bow, a little conning tower with a periscope and a hatch, fins,
-- and a propeller in a ring at its stern.
--   paint (a warm yellow brass);  trim (VERDIGRIS)
function atlantis.submarine(length, options)
  options = options or {}
  local paint = options.paint or 0xE8B848
  local trim = options.trim or VERDIGRIS
  local r = length * 0.26
  local profile = { { 0, -length * 0.5 }, { r * 0.75, -length * 0.42 }, { r, -length * 0.22 }, { r, length * 0.12 }, { r * 0.55, length * 0.38 },
                    { r * 0.25, length * 0.48 }, { 0, length * 0.5 } }
  local hull = lathe(profile, 14, { crease = 50 }):turn(0, 0, 90):scale(1, 1, 0.95)
  local lift = r + length * 0.06
  local portholes = {}
  for i = 1, 3 do
    local x = lerp(-length * 0.12, length * 0.14, (i - 1) / 2)
    for side = -1, 1, 2 do
      portholes[#portholes + 1] = group {
        ring(r * 0.17, r * 0.24, 0.003, 10):paint(metal(trim)),
        decal(circle(r * 0.17, 10), 0.0014):paint(gloss(0x9EE8F0)),
      }:turn(0, side > 0 and 180 or 0, 0):move(x, 0, side * r * 0.98)
    end
  end
  local bow = sphere(r * 0.62, 12):scale(0.8, 1, 1):move(-length * 0.4, 0, 0)
  local tower = group {
    cylinder(r * 0.36, r * 0.5, 10, 0.003):move(0, r * 0.86, 0):paint(paint),
    cylinder(r * 0.4, r * 0.06, 10, 0.001):move(0, r * 1.34, 0):paint(metal(trim)),
    rod({ r * 0.12, r * 1.3, 0 }, { r * 0.12, r * 1.85, 0 }, r * 0.05, 5):paint(metal(trim)),
    rod({ r * 0.12, r * 1.85, 0 }, { -r * 0.08, r * 1.85, 0 }, r * 0.05, 5):paint(metal(trim)),
  }:move(-length * 0.02, 0, 0)
  local fin = prism({ { 0, 0 }, { r * 0.5, r * 0.7 }, { r * 0.9, r * 0.7 }, { r * 0.8, 0 } }, r * 0.08)
  local stern = group {
    torus(r * 0.55, r * 0.07, 12, 4):turn(0, 0, 90):move(length * 0.52, 0, 0),
    box(r * 0.1, r * 0.9, r * 0.12, 0):turn(35, 0, 0):move(length * 0.52, 0, 0),
    box(r * 0.1, r * 0.9, r * 0.12, 0):turn(-55, 0, 0):move(length * 0.52, 0, 0),
    fin:move(length * 0.28, r * 0.4, 0),
    fin:turn(90, 0, 0):move(length * 0.28, 0, 0), fin:turn(90, 0, 0):scale(1, 1, -1):move(length * 0.28, 0, 0),
  }:paint(metal(trim))
  local skids = group {
    box(length * 0.7, r * 0.1, r * 0.12, r * 0.03):move(0, -lift + r * 0.05, 0):row(2, 0, 0, r * 1.2),
    rod({ -length * 0.2, -lift + 0.004, 0 }, { -length * 0.15, -r * 0.8, 0 }, r * 0.05, 4):row(2, 0, 0, r * 1.2),
    rod({ length * 0.2, -lift + 0.004, 0 }, { length * 0.15, -r * 0.8, 0 }, r * 0.05, 4):row(2, 0, 0, r * 1.2),
  }:paint(metal(trim))
  return group {
    hull:paint(metal(paint)),
    bow:paint(glass(0xBFF4FF)),
    group(portholes), tower, stern, skids,
    cylinder(r * 1.01, r * 0.08, 14, 0):turn(0, 0, 90):move(-length * 0.2, 0, 0):paint(metal(trim)),
  }:move(0, lift, 0)
end

-- A ship's hull, wrecked and heeled over, `length` long along x, its bow toward -x and its stern broken open
-- toward +x: planks of grey timber on ribs, the ribs bare where it broke, a rail along its sides, a stem post at
-- the bow with a stump of bowsprit, a short foredeck, and a mast snapped off; it lies sunk into y = 0.
--   heel (18°);  paint (a weathered grey-brown)
function atlantis.wreck(length, options)
  options = options or {}
  local paint = options.paint or 0x8C7E66
  local beamWidth, depth = length * 0.3, length * 0.2
  -- A section across the hull at x: seven points from the top of one side down round the keel to the other.
  local SECTION = { { 1, 1 }, { 0.98, 0.55 }, { 0.75, 0.16 }, { 0, 0 }, { -0.75, 0.16 }, { -0.98, 0.55 }, { -1, 1 } }
  local function section(x, scale, sheer)
    return each(SECTION, function(p) return vec(x, depth * (p[2] + (sheer or 0) * (p[2] ^ 4)), p[1] * beamWidth / 2 * scale) end)
  end
  local stations = { { -0.5, 0.02, 0.25 }, { -0.38, 0.62, 0.1 }, { -0.18, 0.94, 0 }, { 0.08, 1, 0 }, { 0.22, 0.97, -0.15 } }
  local skin = {}
  for i = 1, #stations - 1 do
    local a = section(stations[i][1] * length, stations[i][2], stations[i][3])
    local b = section(stations[i + 1][1] * length, stations[i + 1][2], stations[i + 1][3])
    skin[#skin + 1] = sheet(6, 2, function(u, v) return lerp(a[math.floor(u * 6 + 0.5) + 1], b[math.floor(u * 6 + 0.5) + 1], v) end, true)
  end
  local planked = function(p) return mix(paint, darker(paint, 0.28), (p.y / depth * 5) % 1 < 0.2 and 1 or 0) end
  local ribs, rails = {}, {}
  for i = 1, 4 do
    local x = (0.22 + i * 0.055) * length
    local path = section(x, 0.96 - i * 0.03, 0)
    path[1] = path[1] - vec(0, depth * 0.12 * i, 0)
    path[7] = path[7] - vec(0, depth * (0.3 + 0.1 * i), 0)
    ribs[#ribs + 1] = tube(path, length * 0.008, 4)
  end
  for side = 1, 7, 6 do
    rails[#rails + 1] = tube(each(stations, function(s) return section(s[1] * length, s[2], s[3])[side] + vec(0, 0.003, 0) end), length * 0.009, 4)
  end
  local foredeck = box(length * 0.16, length * 0.01, beamWidth * 0.72, 0):move(-length * 0.3, depth * 0.9, 0)
  local hull = group {
    group(skin):paint(planked),
    group(ribs):paint(darker(paint, 0.15)),
    group(rails):paint(lighter(paint, 0.1)),
    tube({ { -length * 0.44, 0, 0 }, { -length * 0.51, depth * 0.6, 0 }, { -length * 0.52, depth * 1.35, 0 } }, length * 0.012, 4):paint(darker(paint, 0.1)),
    rod({ -length * 0.51, depth * 1.2, 0 }, { -length * 0.66, depth * 1.6, 0 }, length * 0.008, 4):paint(paint),
    box(length * 0.7, length * 0.02, length * 0.02, 0):move(-length * 0.12, 0.002, 0):paint(darker(paint, 0.25)),
    foredeck:paint(lighter(paint, 0.08)),
    rod({ -length * 0.12, 0.01, 0 }, { -length * 0.1, depth + length * 0.14, 0 }, length * 0.016, 6):paint(paint),
  }
  return hull:turn(options.heel or 18, 0, 0):move(0, -depth * 0.22, 0)
end
