-- Tokyo: the base, a lane's paving, and the world round it: a town of low houses shoulder to shoulder in blocks
-- between narrow lanes, a bay on a bearing of each level's own with a city of towers at dusk along its far shore,
-- and behind them a far mountain under snow.
local tokyo = require "kit.themes.tokyo"
local PAVING, KAWARA, RIDGE, CONCRETE, PLASTERS = tokyo.PAVING, tokyo.KAWARA, tokyo.RIDGE, tokyo.CONCRETE, tokyo.PLASTERS

-- A lane's paving at y = 0: setts in rows, a little darker toward the rim, inside a ring of long kerb stones of
-- the tiles' grey-blue, on a stand with a band of lacquer.
--   paint (PAVING);  sett  a sett's length (0.05), or false for none
function tokyo.base(paint, sett)
  paint = paint or PAVING
  sett = sett == nil and 0.05 or sett
  local top = plinth(function(p) return mix(lighter(paint, 0.05), darker(paint, 0.16), (radiusOf(p) / BASE_RADIUS) ^ 2) end, tokyo.LACQUER)
  local rim = BASE_RADIUS - 0.02
  local kerbs = 40
  local ring = group(times(kerbs, function(i)
    local stone = sector(rim - 0.05, rim - 0.002, -180 / kerbs + 0.6, 180 / kerbs - 0.6, 2)
    return decal(stone, 0.0014):turn(90, 0, 0):turn(0, 360 * i / kerbs, 0)
  end)):paint(function(p) return mix(KAWARA, lighter(KAWARA, 0.14), 0.5 + 0.5 * math.sin(p.x * 40 + p.z * 17)) end)
  if not sett then return top + ring end
  local reach, row = rim - 0.05, sett * 0.6
  local joints = {}
  for k = -math.floor(reach / row), math.floor(reach / row) do
    local z = k * row
    local half = math.sqrt(math.max(reach ^ 2 - z ^ 2, 0))
    if half > 0.02 then
      joints[#joints + 1] = decal(rectangle(half * 2, 0.0024), 0.0008):turn(90, 0, 0):move(0, 0, z)
      local shift = (k % 2) * sett / 2
      local zNext = z + row
      local halfNext = math.sqrt(math.max(reach ^ 2 - zNext ^ 2, 0))
      local limit = math.min(half, halfNext)
      for i = -math.floor(limit / sett), math.floor(limit / sett) do
        local x = i * sett + shift
        if math.abs(x) < limit - 0.004 then
          joints[#joints + 1] = decal(rectangle(0.002, row), 0.0008):turn(90, 0, 0):move(x, 0, z + row / 2)
        end
      end
    end
  end
  return top + ring + group(joints):paint(darker(paint, 0.28))
end

-- The bay lies off the base along a bearing of the level's own, its far shore lined with towers and the
-- mountain beyond them. Places in the bay lie along its near shore and out from it toward the far one.
local SHORE, FAR_SHORE = 3.4, 8.6

local function bayLine() return levelsOwnLine(200, SHORE) end

local function isLand(x, z, margin)
  local _, out = bayLine().coordinates(x, z)
  margin = margin or 0
  return out < -margin or out > FAR_SHORE - SHORE + margin
end

local function bay()
  local function point(u, v)
    local x, z = bayLine().place(lerp(-30, 30, u), lerp(-0.05, FAR_SHORE - SHORE + 0.05, v))
    return { x, groundAt(x, z) + 0.012, z }
  end
  return sheet(40, 8, point):paint(finish(function(p)
    return mix(0x4A5E94, 0x9A88B8, 0.5 + 0.5 * math.sin(p.x * 1.7 + p.z * 0.9))
  end, WATER))
end

-- The streets' warm grey, the darker lanes between the blocks, and the light of a room.
local STREET, LANE = 0x8C8278, 0x5E5650
local LAMP = glowing(0xFFE0A0, 0xE8A850)
-- Roofs of tile, most of them, and now and then of painted sheet, a faded teal or brown.
local ROOFS = { KAWARA, KAWARA, KAWARA, KAWARA, KAWARA, RIDGE, RIDGE, 0x56706E, 0x6A584E }

-- A small house standing on y = 0, `width` along x and `depth` deep, its walls `height` high under a gable whose
-- ridge runs along x, `rise` above them (or a flat roof for 0): one closed shape without a floor, so that a
-- whole town of them stays light. `hidden` ("back" for +z, "left" for -x) leaves out a wall that a neighbour
-- covers.
local function cottage(width, height, depth, rise, hidden)
  local x, z, h = width / 2, depth / 2, height
  local points = { { -x, 0, -z }, { x, 0, -z }, { x, 0, z }, { -x, 0, z }, { -x, h, -z }, { x, h, -z }, { x, h, z }, { -x, h, z } }
  local faces = { front = { 2, 1, 5, 6 }, back = { 4, 3, 7, 8 }, right = { 3, 2, 6, 7 }, left = { 1, 4, 8, 5 } }
  if rise > 0 then
    points[9], points[10] = { -x, h + rise, 0 }, { x, h + rise, 0 }
    faces.right, faces.left, faces.roof, faces.rear = { 3, 2, 6, 10, 7 }, { 1, 4, 8, 9, 5 }, { 6, 5, 9, 10 }, { 8, 7, 10, 9 }
  else
    faces.roof = { 6, 5, 8, 7 }
  end
  faces[hidden or ""] = nil
  local list = {}
  for _, name in ipairs { "front", "back", "right", "left", "roof", "rear" } do list[#list + 1] = faces[name] end
  return solid(points, list, 30)
end

-- A row of low houses along x, shoulder to shoulder, their fronts toward -z, standing on y = 0 and `depth` deep,
-- up to `terrace` of them under one roof: walls of plaster under gables of tile, their ridges along the lane or a
-- gable end toward it, and among them flat roofs of concrete, where `mayBeTall` some a floor or two higher; a lit
-- window here and there. `size` is a house's width; a row `backed` by another leaves out its back walls.
local function houseRow(length, depth, size, terrace, mayBeTall, backed)
  local parts, x = {}, -length / 2
  while x < length / 2 - size * 0.4 do
    local w = math.min(size * math.random(terrace) * chance(0.75, 1.3), length / 2 - x)
    local h = math.min(size, 0.15) * chance(0.6, 0.8)
    local centre = x + w / 2
    local house
    if math.random(10) <= 3 then
      -- A flat roof, on a house of concrete or plaster, and on some a floor or two more.
      if mayBeTall and math.random(3) == 1 then h = h * chance(1.5, 2.2) end
      local wall = math.random(2) == 1 and CONCRETE or PLASTERS[math.random(#PLASTERS)]
      local roof = mix(0x7E7C84, 0x9C98A0, math.random())
      house = cottage(w - 0.003, h, depth, 0, backed and "back"):paint(function(p, n) return n.y > 0.5 and roof or mix(darker(wall, 0.15), wall, p.y / h) end)
    else
      local wall, roof = PLASTERS[math.random(#PLASTERS)], ROOFS[math.random(#ROOFS)]
      local function paint(_, n) return n.y > 0.3 and roof or wall end
      if w < size * 1.4 and math.random(3) == 1 then
        house = cottage(depth, h, w - 0.003, w * 0.3, backed and "left"):turn(0, 90, 0):paint(paint)
      else
        house = cottage(w - 0.003, h, depth, math.min(depth, 0.2) * 0.3, backed and "back"):paint(paint)
      end
    end
    parts[#parts + 1] = house:move(centre, 0, 0)
    if math.random(5) <= 2 then
      parts[#parts + 1] = decal(rectangle(size * 0.34, h * 0.28), 0.002):move(centre + w * chance(-0.2, 0.2), h * 0.5, -depth / 2):paint(LAMP)
    end
    x = x + w
  end
  return group(parts)
end

local FACADES = { 0xC9C4BC, 0xA8B0BC, 0x8E98A8, 0xD8D0C4, 0x7A8496, 0xB8AEA8, 0x9CA6B4 }

-- Bands of windows up a face of a tower, `across` wide, from `low` to `high`, on a wall at z = 0; some of them lit.
local function windowBands(across, low, high, facade, litShare, floor)
  local floors = clamp(math.floor((high - low) / (floor or 0.1)), 1, 9)
  local step = (high - low) / floors
  local bands = {}
  for i = 1, floors do
    local lit = math.random() < litShare
    bands[#bands + 1] = decal(rectangle(across * 0.86, step * 0.42), 0.002):move(0, low + step * (i - 0.45), 0)
      :paint(lit and glowing(mix(0xFFE6A8, 0xFFF2D8, math.random()), 0xF0B860) or darker(facade, 0.42))
  end
  return group(bands)
end

-- A tower far off, standing on y = 0 with its front toward -z: a slab, slim or broad, now and then set back
-- above or stepped, with bands of windows, a good share of them lit, on the front and sides; on its roof a box, a
-- mast or a frame holding a lit sign. `near` towers also wear small neon signs and a tall one down a corner;
-- `bare` ones, seen only over others, have windows on their front alone.
local function farTower(width, height, near, bare)
  local depth = width * chance(0.6, 1)
  local facade = FACADES[math.random(#FACADES)]
  local parts = {}
  local function slab(w, d, low, high)
    parts[#parts + 1] = block(w, high - low, d, 0):move(0, low, 0)
      :paint(function(p) return mix(darker(facade, 0.24), facade, clamp(p.y / height, 0, 1)) end)
    local share = chance(0.2, 0.55)
    parts[#parts + 1] = windowBands(w, low, high, facade, share):move(0, 0, -d / 2)
    if not bare then
      local side = windowBands(d, low, high, facade, share * 0.7, 0.16)
      parts[#parts + 1] = side:turn(0, 90, 0):move(-w / 2, 0, 0)
      parts[#parts + 1] = side:turn(0, -90, 0):move(w / 2, 0, 0)
    end
  end
  -- How high the front stands at its full width, where the signs go.
  local kind, front = math.random(6), height
  if kind <= 2 then
    -- Set back: a narrower, shallower slab over the lower floors.
    front = height * chance(0.45, 0.65)
    slab(width, depth, 0, front)
    slab(width * chance(0.55, 0.75), depth * 0.7, front, height)
  elseif kind == 3 then
    -- Stepped twice.
    front = height * 0.5
    slab(width, depth, 0, front)
    slab(width * 0.75, depth * 0.8, height * 0.5, height * 0.8)
    slab(width * 0.5, depth * 0.6, height * 0.8, height)
  else
    slab(width, depth, 0, height)
  end
  local crown = math.random(4)
  if crown == 1 then
    parts[#parts + 1] = block(width * 0.4, height * 0.08, depth * 0.4, 0):move(0, height, 0):paint(lighter(facade, 0.08))
  elseif crown == 2 then
    parts[#parts + 1] = cylinder(width * 0.025, height * 0.25, 4, 0):move(0, height, 0):paint(0xB8BCC4)
  elseif crown == 3 or near then
    -- A steel frame on the roof holding a lit sign toward the front.
    local w, h = width * chance(0.5, 0.8), height * chance(0.07, 0.11)
    local legs = h * 0.5
    local board = block(w, h, 0.008, 0):move(0, height + legs, -depth * 0.2)
      :paint(glowing(lighter(tokyo.NEON[math.random(#tokyo.NEON)], 0.3), tokyo.NEON[math.random(#tokyo.NEON)]))
    parts[#parts + 1] = board
    parts[#parts + 1] = group {
      block(0.006, legs + h, 0.006, 0):move(-w * 0.4, height, -depth * 0.2 + 0.008),
      block(0.006, legs + h, 0.006, 0):move(w * 0.4, height, -depth * 0.2 + 0.008),
    }:paint(darker(tokyo.STEEL, 0.3))
  end
  if near then
    -- A tall sign down one corner of the front, and a few small neon squares lower down.
    local sign = front * chance(0.4, 0.6)
    local side = math.random(2) == 1 and -1 or 1
    local thick = math.max(width * 0.11, 0.022)
    parts[#parts + 1] = block(thick, sign, thick, 0):move(side * (width / 2 - thick), front * 0.9 - sign, -depth / 2 - thick * 0.6)
      :paint(glowing(lighter(tokyo.NEON[math.random(#tokyo.NEON)], 0.3), tokyo.NEON[math.random(#tokyo.NEON)]))
    for _ = 1, math.random(3, 5) do
      local color = tokyo.NEON[math.random(#tokyo.NEON)]
      local size = width * chance(0.14, 0.26)
      parts[#parts + 1] = decal(rectangle(size, size * chance(0.5, 1.1)), 0.003)
        :move(-side * width * chance(0, 0.3), front * chance(0.08, 0.55), -depth / 2)
        :paint(glowing(lighter(color, 0.3), color))
    end
  end
  return group(parts)
end

-- The far mountain keeps its own colours through the haze, which would wash its snow into the sky.
local FAR_AIR = material { name = "far mountain", roughness = 1, fog = false }

-- The far mountain: a broad cone with gently hollowed sides, its upper part under snow with streaks below, in
-- the soft colours of a thing far off at dusk.
local function mountain(radius, height)
  local rings = {}
  for _, step in ipairs { { 1, 0 }, { 0.6, 0.24 }, { 0.34, 0.55 }, { 0.18, 0.84 }, { 0.08, 1 } } do
    rings[#rings + 1] = each(circle(radius * step[1], 14), function(p) return { p.x, height * step[2], p.y } end)
  end
  return loft(rings, { crease = 30 }):paint(finish(function(p)
    local share = p.y / height
    local streak = 0.06 * math.sin(math.atan(p.z, p.x) * 9)
    if share > 0.6 + streak then return mix(0xF6EEF4, 0xDCCCE2, 1 - share) end
    return mix(0xA096C0, 0x8680AE, share)
  end, FAR_AIR))
end

-- A block of the town between lanes, `along` by `out` in the bay's axes about (a, o), whose houses are `size`
-- wide, `terrace` at most under one roof: its paving, lighter than the lanes round it, and on it rows of houses
-- back to back, fewer of them toward the shore.
local function townBlock(a, o, along, out, size, terrace, mayBeTall)
  local way = bayLine().along
  local yaw = math.deg(math.atan(-way.z, way.x))
  local lane = clamp(size * 0.45, 0.04, 0.09)
  local w, d = along - lane, out - lane
  backdrop(sheet(terrace, terrace, function(u, v)
    local x, z = bayLine().place(a + (u - 0.5) * w, o + (v - 0.5) * d)
    return { x, groundAt(x, z) + 0.003, z }
  end):paint(STREET))
  -- Houses about as deep as they are wide, in pairs of rows back to back with a lane between pairs.
  local pairCount = math.max(1, math.floor((d + lane) / (2.4 * size + lane) + 0.5))
  local deep = (d - (pairCount - 1) * lane) / (2 * pairCount)
  for pair = 1, pairCount do
    local middle = o - d / 2 + deep + (pair - 1) * (2 * deep + lane)
    local rows = {}
    for side = -1, 1, 2 do
      local rowOut = middle + side * (deep / 2 + 0.002)
      local x, z = bayLine().place(a, rowOut)
      local radius = math.sqrt(x * x + z * z)
      -- No house comes nearer the centre than this, clear of the base's stand.
      local nearest = math.sqrt(math.max(math.abs(a) - w / 2, 0) ^ 2 + math.max(math.abs(rowOut + SHORE) - deep / 2, 0) ^ 2)
      -- Where the bay begins the rows thin out.
      local thinning = clamp((rowOut + 0.9) / 0.8, 0, 0.65)
      if isLand(x, z, 0.1) and nearest > 0.9 and math.random() >= thinning then rows[#rows + 1] = { side = side, x = x, z = z, radius = radius } end
    end
    for _, row in ipairs(rows) do
      -- Near the base the houses stay low, under the orbit camera's line of sight to it. Back to back, a row
      -- hides the other's back wall.
      local houses = houseRow(w - 0.01, deep, size * clamp(row.radius / 1.9, 0.75, 1), terrace, mayBeTall or row.radius > 1.9, #rows == 2)
      backdrop(houses:at(at(row.x, groundAt(row.x, row.z) - 0.004, row.z, yaw + (row.side > 0 and 180 or 0))))
    end
  end
end

function tokyo.surroundings()
  -- The ground, a little coarser than the usual, as the town covers most of it.
  backdrop(terrain(function(p)
    local radius = radiusOf(p)
    local street = mix(LANE, lighter(LANE, 0.1), 0.5 + 0.5 * math.sin(p.x * 1.9) * math.cos(p.z * 1.4))
    -- Beyond the town's last blocks, the grey-blue of more roofs in the haze.
    street = mix(street, mix(KAWARA, 0x8C8498, 0.45), 0.85 * clamp((radius - 4.4) / 2.4, 0, 1))
    return inBaseShadow(street, radius)
  end, nil, { 32, 14 }))
  backdrop(bay())

  -- The town: blocks between narrow lanes, laid out along the shore; a far block stands for four nearer ones, and
  -- its houses are a little larger, lower for their size and more often in terraces, so that the town reaches the
  -- haze at a cost that stays small.
  local ALONG, OUT = 0.62, 0.4
  local function place(a, o, scale)
    local x, z = bayLine().place(a, o)
    local radius = math.sqrt(x * x + z * z)
    local wanted = radius < 2.3 and 1 or radius < 3.6 and 2 or 4
    if wanted < scale then
      for i = -0.25, 0.25, 0.5 do
        for k = -0.25, 0.25, 0.5 do place(a + i * ALONG * scale, o + k * OUT * scale, scale / 2) end
      end
      return
    end
    if radius > 4.9 then return end
    townBlock(a, o, ALONG * scale, OUT * scale, 0.13 * scale ^ 0.4, math.min(scale, 2), scale > 1)
  end
  for i = -3, 2 do
    for k = -7, -1 do place((i + 0.5) * ALONG * 4, (k + 0.5) * OUT * 4 - 0.05, 4) end
  end
  -- The city of towers on the far shore, tallest in the middle: a front row along the water with signs on its
  -- towers, and a taller one behind.
  for row = 1, 2 do
    for i = 1, 27 do
      local along = (i - 14) * 0.76 + chance(-0.15, 0.15) + row * 0.3
      local x, z = bayLine().place(along, FAR_SHORE - SHORE + (row == 1 and chance(0.15, 0.5) or chance(0.9, 1.8)))
      local height = chance(0.45, 1.1) * (1.4 - math.min(math.abs(along) / 14, 0.8)) * (row == 2 and 1.35 or 1) * (i % 5 == 0 and 1.5 or 1)
      local width = math.random(4) == 1 and chance(0.16, 0.22) or chance(0.28, 0.5)
      backdrop(farTower(width, height, row == 1 and math.random(3) > 1, row == 2 and math.random(2) == 1):at(at(x, groundAt(x, z), z, math.deg(math.atan(x, z)) + chance(-12, 12))))
    end
  end
  -- A few towers on this side of the bay as well, at the water's edge, their signs lit.
  for cluster = -1, 1 do
    local middle = cluster * chance(3.2, 4.2) + chance(-0.6, 0.6)
    for i = 1, math.random(2, 3) do
      local x, z = bayLine().place(middle + (i - 2) * 0.34 + chance(-0.05, 0.05), chance(-0.45, -0.25))
      backdrop(farTower(chance(0.2, 0.3), chance(0.3, 0.65), true):at(at(x, groundAt(x, z), z, math.deg(math.atan(x, z)) + chance(-8, 8))))
    end
  end
  -- The mountain stands far beyond the bay, a little to one side. Its foot is raised out of the falling ground
  -- so that its snow shows over the towers; the fog hides the join.
  local mx, mz = bayLine().place((baking.levelId % 2 == 0 and 1 or -1) * chance(1.5, 4), 21)
  local mr = math.sqrt(mx * mx + mz * mz)
  backdrop(mountain(6.5, 3.3):at(at(mx, groundLevel(mr) + 1.5, mz, chance(0, 360))))
  scatter(3, 17, 21, function(frame) return cloud(chance(0.6, 0.9)):at(frame:shift(0, chance(2.4, 3.4), 0)) end)
end
