-- New York: the base, a city block's paving, and the world round it: low streets of row houses near the base, a
-- river with its bridges on a bearing of each level's own, and beyond it and all round a far city of towers.
local ny = require "kit.themes.ny"
local CONCRETE, LIMESTONE, BRICK, BROWNSTONE, DARK_BRICK, TAR, IRON_GREEN, CEDAR, FIRE_ESCAPE =
  ny.CONCRETE, ny.LIMESTONE, ny.BRICK, ny.BROWNSTONE, ny.DARK_BRICK, ny.TAR, ny.IRON_GREEN, ny.CEDAR, ny.FIRE_ESCAPE

-- Concrete paving at y = 0 laid in square flags, a little darker toward the rim, within a band of iron green.
--   paint (CONCRETE);  flag  the side of a flag (0.1), or false for none
function ny.base(paint, flag)
  paint = paint or CONCRETE
  flag = flag == nil and 0.1 or flag
  local top = plinth(function(p) return mix(lighter(paint, 0.06), darker(paint, 0.14), (radiusOf(p) / BASE_RADIUS) ^ 2) end, IRON_GREEN)
  if not flag then return top end
  local reach, joints = BASE_RADIUS - 0.03, {}
  for i = -math.floor(reach / flag), math.floor(reach / flag) do
    local c = i * flag
    local half = math.sqrt(reach ^ 2 - c ^ 2)
    joints[#joints + 1] = decal(rectangle(0.0022, half * 2), 0.0008):turn(90, 0, 0):move(c, 0, 0)
    joints[#joints + 1] = decal(rectangle(half * 2, 0.0022), 0.0008):turn(90, 0, 0):move(0, 0, c)
  end
  return top + group(joints):paint(darker(paint, 0.2))
end

-- The river runs past the base along a bearing of the level's own, with the towers thickest beyond it. Across
-- it counts from its middle.
local RIVER_OFF, RIVER_WIDTH = 3.6, 0.9

local function riverLine() return levelsOwnLine(70, RIVER_OFF) end

local function river()
  local function point(u, v)
    local x, z = riverLine().place(lerp(-26, 26, u), (v - 0.5) * RIVER_WIDTH)
    return { x, groundAt(x, z) + 0.012, z }
  end
  local water = sheet(80, 1, point):paint(finish(function(p) return mix(0x3E6F92, 0x5E94B6, 0.5 + 0.5 * math.sin(p.x * 2.3 + p.z)) end, WATER))
  -- Stone embankments along both banks.
  local banks = each({ -1, 1 }, function(side)
    return sheet(80, 1, function(u, v)
      local x, z = riverLine().place(lerp(-26, 26, u), side * (RIVER_WIDTH / 2 + 0.04 * (side > 0 and v or 1 - v)))
      return { x, groundAt(x, z) + 0.012 + 0.03 * (side > 0 and v or 1 - v), z }
    end)
  end)
  return group { water, group(banks):paint(0x8C8780) }
end

-- A suspension bridge across the river at `along`, its deck over the water on two towers, each a pair of piers
-- joined over the deck: of stone with pointed arches, or of steel.
local function bridge(along, steel)
  local towerHeight, deckY = 0.95, 0.16
  local span, half = RIVER_WIDTH * 0.62, RIVER_WIDTH * 1.35
  local width = 0.16
  local way = riverLine().along
  local yaw = math.deg(math.atan(-way.x, -way.z))
  local function place(a, b, y)
    local x, z = riverLine().place(along + a, b)
    return vec(x, groundAt(x, z) + y, z)
  end
  local parts = {}
  -- The deck, raised on the land at both ends.
  parts[#parts + 1] = loft(times(2, function(i)
    local b = (i == 1 and -half or half)
    return { place(-width / 2, b, deckY), place(width / 2, b, deckY), place(width / 2, b, deckY - 0.03), place(-width / 2, b, deckY - 0.03) }
  end)):paint(0x6E6A70)
  for _, b in ipairs { -span, span } do
    local foot = place(0, b, 0)
    local tower
    if steel then
      tower = group {
        block(0.035, towerHeight, 0.035, 0.003):row(2, 0, 0, width + 0.02),
        box(0.03, 0.03, width + 0.04, 0.003):move(0, towerHeight * 0.55, 0):row(2, 0, towerHeight * 0.4, 0),
        rod({ 0, towerHeight * 0.55, -width / 2 }, { 0, towerHeight * 0.95, width / 2 }, 0.006, 4) + rod({ 0, towerHeight * 0.55, width / 2 }, { 0, towerHeight * 0.95, -width / 2 }, 0.006, 4),
      }:paint(0x6F8496)
    else
      local face = chain({ vec(-width / 2 - 0.05, 0), vec(width / 2 + 0.05, 0), vec(width / 2 + 0.04, towerHeight), vec(-width / 2 - 0.04, towerHeight) })
      local arch = chain({ vec(-width / 2 + 0.02, deckY), vec(width / 2 - 0.02, deckY) }, arc((width - 0.04) / 2, 0, 180, 6, { 0, towerHeight * 0.72 }))
      tower = prism(face, 0.07):cut(extrude(arch, 0.2):move(0, 0, -0.1)):turn(0, 90, 0):paint(function(p)
        return mix(0xA89A86, 0xC4B8A4, clamp(p.y / towerHeight, 0, 1))
      end)
    end
    parts[#parts + 1] = tower:at(at(foot.x, foot.y, foot.z, yaw))
  end
  -- Main cables hung between the towers and down to the banks, with a few hangers.
  for _, side in ipairs { -width / 2, width / 2 } do
    local cable = times(25, function(i)
      local b = lerp(-half, half, (i - 1) / 24)
      local inner = math.abs(b) <= span
      local y = inner and deckY + 0.04 + (towerHeight - deckY - 0.05) * (b / span) ^ 2
        or towerHeight - 0.01 - (towerHeight - deckY) * (math.abs(b) - span) / (half - span)
      return place(side, b, y)
    end)
    parts[#parts + 1] = tube(cable, 0.005, 3):paint(steel and 0x6F8496 or 0x55555C)
    for i = 1, 7 do
      local b = lerp(-span, span, i / 8)
      parts[#parts + 1] = rod(place(side, b, deckY), place(side, b, deckY + 0.04 + (towerHeight - deckY - 0.05) * (b / span) ^ 2), 0.0018, 3):paint(0x55555C)
    end
  end
  return group(parts)
end

local FACADES = { LIMESTONE, 0xC9C2B4, 0x8E9AA8, 0x6F7F94, BRICK, BROWNSTONE, 0xD8CCB0, 0x9AA6B2 }

-- Window bands on each face of a block that stands on y = 0, `width` by `depth`, from `from` to `to` high.
local function windowBands(width, depth, from, to, paint, upright)
  local count = clamp(math.floor((to - from) / 0.3), 2, 7)
  local bands = {}
  for i, side in ipairs { 0, 90, 180, 270 } do
    local across = i % 2 == 1 and width or depth
    local face = at(0, 0, 0, side):move(0, 0, -(i % 2 == 1 and depth or width) / 2)
    if upright then
      local piers = clamp(math.floor(across / 0.1), 2, 5)
      bands[#bands + 1] = decal(rectangle(across / piers * 0.45, to - from), 0.002):row(piers, across / piers, 0, 0):move(0, (from + to) / 2, 0):at(face)
    else
      bands[#bands + 1] = decal(rectangle(across * 0.86, (to - from) / count * 0.42), 0.002):row(count, 0, (to - from) / count, 0)
        :move(0, (from + to) / 2, 0):at(face)
    end
  end
  return group(bands):paint(paint)
end

-- A tower far off, standing on y = 0: a slab with window bands, a stepped tower with setbacks, or a slender one
-- whose setbacks end in a spire.
local function farTower(width, height, kind)
  local depth = width * chance(0.7, 1)
  local facade = FACADES[math.random(#FACADES)]
  local glassy = facade == 0x8E9AA8 or facade == 0x6F7F94 or facade == 0x9AA6B2
  local windows = glassy and lighter(facade, 0.4) or darker(facade, 0.35)
  if kind == "slab" then
    return group {
      block(width, height, depth, 0):paint(facade), windowBands(width, depth, height * 0.05, height * 0.96, windows, not glassy),
      block(width * 0.5, height * 0.04, depth * 0.5, 0.005):move(0, height, 0):paint(darker(facade, 0.2)),
    }
  end
  local steps = kind == "spire" and { 0.62, 0.78, 0.88 } or { 0.55, 0.75 }
  local parts, below, w, d = {}, 0, width, depth
  for i, top in ipairs(chain(steps, { 1 })) do
    local h = height * top
    parts[#parts + 1] = block(w, h - below, d, 0):move(0, below, 0):paint(i % 2 == 0 and lighter(facade, 0.06) or facade)
    parts[#parts + 1] = windowBands(w, d, below + 0.02, h - 0.02, windows, not glassy)
    below, w, d = h, w * 0.74, d * 0.74
  end
  if kind == "spire" then
    parts[#parts + 1] = cone(w * 0.55, height * 0.16, 6):move(0, height, 0):paint(lighter(facade, 0.25))
    parts[#parts + 1] = cylinder(w * 0.05, height * 0.12, 4, 0):move(0, height * 1.14, 0):paint(0xB8BEC6)
  end
  return group(parts)
end

-- A city block far off, centred and standing on y = 0, `size` across: a sidewalk and two or three buildings of
-- brick, brownstone or stone under tar roofs, up to `height` high; near, now and then a water tower.
local function cityBlock(size, height, near)
  local parts = { near and block(size, 0.008, size, 0):paint(0x8F8A86) or nil }
  local count = 2 + math.random(0, 1)
  local step = size * 0.9 / count
  for i = 1, count do
    local h = height * chance(0.55, 1)
    local paint = ({ BRICK, BROWNSTONE, DARK_BRICK, 0xB07A5E, LIMESTONE, 0x9C8E80 })[math.random(6)]
    local x = (i - (count + 1) / 2) * step
    local d = size * chance(0.7, 0.88)
    parts[#parts + 1] = block(step * 0.96, h, d, 0):move(x, 0, 0):paint(function(p, normal)
      return normal.y > 0.5 and TAR or mix(darker(paint, 0.15), paint, clamp(p.y / h, 0, 1))
    end)
    if near and math.random(4) == 1 then
      parts[#parts + 1] = group {
        cylinder(0.028, 0.045, 6, 0):move(x, h + 0.028, 0):paint(CEDAR), cone(0.032, 0.03, 6):move(x, h + 0.073, 0):paint(darker(CEDAR, 0.3)),
        block(0.036, 0.028, 0.036, 0):move(x, h, 0):paint(FIRE_ESCAPE),
      }
    end
  end
  return group(parts)
end

function ny.surroundings()
  backdrop(terrain(function(p)
    local radius = radiusOf(p)
    local _, across = riverLine().coordinates(p.x, p.z)
    local street = mix(0x5E5C62, 0x6E6B6E, 0.5 + 0.5 * math.sin(p.x * 1.7) * math.cos(p.z * 1.3))
    local bank = math.abs(across) < RIVER_WIDTH / 2 + 0.3 and 0x6F8068 or street
    return inBaseShadow(bank, radius)
  end))
  backdrop(river())
  backdrop(bridge(-3.2 - chance(0, 1.2), false))
  backdrop(bridge(4.2 + chance(0, 1.5), true))
  local way = riverLine().along
  local riverYaw = math.deg(math.atan(way.x, way.z))

  -- The streets run along and across the river, in blocks that are small and low near the base, where they must
  -- stay under the orbit camera's line of sight to it, and larger and higher further off.
  local function isDry(x, z, margin)
    local _, across = riverLine().coordinates(x, z)
    return math.abs(across) > RIVER_WIDTH / 2 + (margin or 0.2)
  end
  for _, ring in ipairs { { 0.62, 1.5, 3.9 }, { 1.3, 3.9, 7.6 } } do
    local cell, near, far = table.unpack(ring)
    local reach = math.floor(far / cell)
    for i = -reach, reach do
      for k = -reach, reach do
        local along, across = (i + 0.5) * cell, (k + 0.5) * cell - RIVER_OFF % cell
        local x, z = riverLine().place(along, across - RIVER_OFF)
        local radius = math.sqrt(x * x + z * z)
        if radius > near and radius < far and isDry(x, z, cell * 0.5) then
          local near = radius < 3.9
          local height = near and clamp((radius - 1.15) * 0.16, 0.05, 0.4) or chance(0.3, 0.6)
          backdrop(cityBlock(cell * 0.8, height, near):at(at(x, groundAt(x, z), z, riverYaw)))
        end
      end
    end
  end
  -- The skyline: towers all round, and many more and taller beyond the river.
  scatter(48, 8.5, 14, function(frame, i)
    if not isDry(frame.position.x, frame.position.z) then return group {} end
    local _, across = riverLine().coordinates(frame.position.x, frame.position.z)
    local kind = i % 5 == 0 and "spire" or i % 3 == 0 and "stepped" or "slab"
    local height = (across > 0 and chance(1.9, 3.4) or chance(1.3, 2.4)) * (i % 7 == 0 and 1.4 or 1)
    return farTower(chance(0.45, 0.8), height, kind):at(frame:turn(0, chance(-10, 10), 0))
  end)
  for i = 1, 12 do
    local x, z = riverLine().place(chance(-6, 6), RIVER_WIDTH / 2 + chance(1.2, 3.2))
    local kind = i % 4 == 0 and "spire" or i % 3 == 0 and "stepped" or "slab"
    backdrop(farTower(chance(0.3, 0.5), chance(1.1, 2.2) * (i % 4 == 0 and 1.3 or 1), kind):at(at(x, groundAt(x, z), z, riverYaw + chance(-8, 8))))
  end
  scatter(6, 17, 20, function(frame) return cloud(chance(0.6, 0.9)):at(frame:shift(0, chance(2.6, 3.6), 0)) end)
end
