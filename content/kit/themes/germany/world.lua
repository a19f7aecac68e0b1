-- Germany: the base, and the world round it: wooded hills, a river in its valley, villages and a castle on a crag.
local germany = require "kit.themes.germany"
local OAK, PLASTER, TILE, SLATE, STONE, GRASS, PINE, BEECH, RIVER =
  germany.OAK, germany.PLASTER, germany.TILE, germany.SLATE, germany.STONE, germany.GRASS, germany.PINE, germany.BEECH, germany.RIVER

-- A meadow at y = 0, a little darker toward the rim.
function germany.base(paint)
  paint = paint or GRASS
  return plinth(function(p) return mix(lighter(paint, 0.08), darker(paint, 0.12), (radiusOf(p) / BASE_RADIUS) ^ 2) end, germany.SHUTTER)
end

-- The river winds past the base along a bearing of the level's own, some way off, and the hills fall to it.
local RIVER_OFF, RIVER_WIDTH = 3.1, 0.7

local function valleyLine() return levelsOwnLine(40) end

-- How far across the valley's line the river's middle lies, at `along`.
local function riverMiddle(along) return RIVER_OFF + 0.6 * math.sin(along * 0.45) + 0.25 * math.sin(along * 1.3 + 1) end

-- How far across the valley a place lies: 0 on the river's line, 1 on either bank at the valley's rim.
local function acrossValley(x, z)
  local along, across = valleyLine().coordinates(x, z)
  return (across - riverMiddle(along)) / 2.2, along
end

local function hillHeight(x, z, radius)
  local valley = clamp((math.abs(acrossValley(x, z)) - 0.22) / 0.8, 0, 1)
  x, z = levelsOwnPlace(x, z)
  local swell = 1 + 0.8 * math.sin(x * 0.5 + 1) * math.cos(z * 0.42) + 0.45 * math.sin(x * 0.23 - z * 0.8)
  return swell * clamp((radius - 1.6) * 0.1, 0, 0.75) * valley ^ 1.5
end

local function river()
  local line = valleyLine()
  local function point(u, v)
    local along = lerp(-24, 24, u)
    local across = riverMiddle(along) + (v - 0.5) * RIVER_WIDTH * (1 + 0.25 * math.sin(along * 0.7))
    local x, z = line.place(along, across)
    return { x, groundAt(x, z) + 0.02, z }
  end
  return sheet(96, 1, point, true):paint(finish(function(p) return mix(RIVER, 0x5FB4D6, 0.5 + 0.5 * math.sin(p.x * 3)) end, WATER))
end

local function farHouse(size)
  local walls = block(size, size * 1.3, size * 0.8, 0):move(0, -size * 0.4, 0):paint(PLASTER)
  local beams = decal(rectangle(size * 0.07, size * 1.2), size * 0.41):row(3, size * 0.44, 0, 0):move(0, size * 0.35, 0)
    + decal(rectangle(size, size * 0.07), size * 0.41):move(0, size * 0.45, 0)
  local roof = prism({ { -size * 0.45, 0 }, { size * 0.45, 0 }, { 0, size * 0.85 } }, size * 1.08)
  return group { walls, beams:paint(OAK):radial(2), roof:move(0, size * 0.9, 0):paint(math.random(3) == 1 and SLATE or TILE) }
end

-- A crag of grey rock with a walled castle on its top, standing on y = 0.
local function castleOnCrag(height)
  local crag = loft(each({ { 1, -0.05 }, { 0.9, 0.3 }, { 0.74, 0.7 }, { 0.6, 1 } }, function(step)
    return each(circle(height * 0.85 * step[1], 10), function(p)
      local swell = chance(0.88, 1.12)
      return { p.x * swell, height * step[2] * chance(0.95, 1.05), p.y * swell }
    end)
  end), { crease = 15 }):paint(function(p) return mix(0x6E8E58, 0xA29E94, clamp(p.y / height * 1.6 - 0.2, 0, 1)) end)
  local top, ring = height * 0.98, height * 0.36
  local corners = times(4, function(i) return around(ring, 90 * i + 45, top) end)
  local walls = times(4, function(i)
    local a, b = corners[i].position, corners[i % 4 + 1].position
    local middle, way = (a + b) / 2, b - a
    return germany.battlements(way:length(), height * 0.16, height * 0.05)
      :at(at(middle.x, top, middle.z, -math.deg(math.atan(way.z, way.x))))
  end)
  local towers = each(corners, function(corner, i)
    return germany.tower(height * 0.075, height * (0.3 + 0.06 * (i % 2)), i == 1 and "tiles" or "slate"):at(corner)
  end)
  local hall = germany.house { at = at(0, top, height * 0.06), size = { ring * 1.1, height * 0.3, ring * 0.7 }, storeys = 1, stone = false }
  return group {
    crag, walls, towers, hall,
    germany.tower(height * 0.11, height * 0.62, "slate"):move(-ring * 0.3, top, -ring * 0.3),
  }
end

function germany.surroundings()
  backdrop(terrain(function(p)
    local radius = radiusOf(p)
    local rise = (p.y - groundLevel(radius)) * 1.4
    local grass = mix(0x6FAE4E, 0xA9CF6A, rise)
    local bank = clamp(math.abs(acrossValley(p.x, p.z)) * 3, 0, 1)
    return inBaseShadow(mix(0x9DB86A, grass, bank), radius)
  end, hillHeight))
  backdrop(river())

  local onHills = onTerrain(hillHeight, -40, 40)
  local function dry(frame) return math.abs(acrossValley(frame.position.x, frame.position.z)) > 0.3 end

  -- Dark woods on the far hills, with beeches among them.
  scatter(80, 4.6, 13, function(frame, i)
    if not dry(frame) then return group {} end
    local wood = i % 4 == 0 and germany.beech(chance(0.55, 0.8)) or germany.pine(chance(0.6, 1.0), 6)
    local mate = i % 3 == 0 and germany.pine(chance(0.45, 0.7), 6):move(chance(0.25, 0.4), 0, chance(-0.3, 0.3)) or nil
    return group { wood, mate }:at(onHills(frame))
  end)
  -- Villages by the water.
  scatter(9, 5.5, 10, function(frame)
    if not dry(frame) then return group {} end
    return group(times(3, function(i) return farHouse(chance(0.22, 0.3)):move((i - 2) * 0.42, 0, chance(-0.2, 0.2)):turn(0, chance(-20, 20), 0) end))
      :at(onHills(frame, 0.01))
  end)
  -- The castle stands on its crag across the valley, where every level of the pack can see it.
  local line = valleyLine()
  local far = line.across * 7 + line.along * 1.5
  local farRadius = radiusOf(far)
  backdrop(castleOnCrag(0.75):at(at(far.x, groundLevel(farRadius) + hillHeight(far.x, far.z, farRadius) - 0.1, far.z, chance(0, 360))))
  -- Near the base: meadow, flowers and stones.
  scatter(30, 1.2, 3.4, function(frame, i)
    local bloom = sphere(0.014, 5):move(0, 0.07, 0):paint(germany.BLOOMS[i % 4 + 1])
    local near = i % 5 == 0 and bush(0.06, 0x4E8E46) or i % 5 == 1 and rock(chance(0.04, 0.07)):paint(STONE) or tuft(0.08, 0x5E9E48) + bloom
    return near:at(onHills(frame, 0):shift(0, 0.01, 0))
  end)
  clouds()
end
