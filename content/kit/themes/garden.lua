-- The professor's garden on a fine morning: enamel, brass and cream among green hills.
local garden = {
  hat = 0,
  music = "hub",
  environment = { skyColor = rgba(0x62B4F0), horizonColor = rgba(0xFFE9D6), horizonLevel = -0.2 },

  ENAMEL = 0x2FBDB5,
  DEEP = 0x1F6F86,
  CREAM = 0xFFF1D4,
  BRASS = metal(0xF4BE3A),
  COPPER = metal(0xDD8A52),
  PLUM = 0x6B4A8C,
  PINK = 0xF79AB0,
}

local function hillHeight(x, z, radius)
  x, z = levelsOwnPlace(x, z)
  return (1 + math.sin(x * 0.62 + 1) * math.cos(z * 0.55) + 0.4 * math.sin(x * 0.3 - z * 0.9)) * clamp((radius - 2) * 0.06, 0, 0.4)
end

function garden.tree(height, paint)
  local crown = each({ { 0, 0.68, 0.3 }, { 0.2, 0.55, 0.2 }, { -0.2, 0.58, 0.22 } }, function(ball, i)
    return sphere(height * ball[3], 10):move(height * ball[1], height * ball[2], 0):paint(lighter(paint, 0.06 * i))
  end)
  return cone(height * 0.06, height * 0.5, 6, height * 0.04):paint(DARK_WOOD) + group(crown)
end

function garden.base()
  local disc = cylinder(BASE_RADIUS - 0.022, 0.1, 48, 0):move(0, -0.05, 0)
  local tiles = each(grid(12, 12, 0.13), function(cell, i)
    local isDark = (i + (i - 1) // 12) % 2 == 0
    return isDark and decal(rectangle(0.13, 0.13)):turn(90, 0, 0):move(cell.x, 0, cell.y):paint(0xEBC893) or nil
  end)
  return plinth(garden.CREAM, garden.ENAMEL) + group(tiles):clip(disc)
end

function garden.surroundings()
  backdrop(terrain(function(p)
    local grass = mix(0x74B854, 0xB4D866, (p.y - groundLevel(radiusOf(p))) * 1.5)
    return inBaseShadow(grass, radiusOf(p))
  end, hillHeight))

  local onHills = onTerrain(hillHeight, -30, 30)
  local leaves = { 0x4E9E4A, garden.PINK, 0x6DB548, 0xF2B544 }
  scatter(26, 4.2, 11, function(frame, i) return garden.tree(chance(0.8, 1.3), leaves[i % 4 + 1]):at(onHills(frame)) end)
  scatter(40, 1.05, 3.2, function(frame, i)
    local bloom = sphere(0.016, 6):move(0, 0.09, 0):paint(i % 2 == 0 and 0xFFFFFF or garden.PINK)
    return (i % 5 == 0 and bush(0.13, 0x4E9E4A) or tuft(0.09, 0x4E9E4A) + bloom):at(onHills(frame):shift(0, 0.02, 0))
  end)
  clouds()
end

return garden
