-- What the parts of the secret yard share: the script, the sea it lies in, and where the tower and each land's
-- corner stand.
local plan = {}

-- The sea floor: pale sand under blue-green water, with shafts of light, coral, kelp and shells.
plan.SAND = 0xE4D2A2
plan.DEEP = 0x17566A
plan.TEAL = 0x2E9C9A
-- Marble, bronze gone green, and the gold of its trim.
plan.MARBLE = 0xF1ECE2
plan.VEINED = 0xD8D4CC
plan.VERDIGRIS = 0x5FB8A0
plan.BRONZE = metal(0xB07A3A)
plan.GOLD = metal(0xF0C25A)
plan.CORAL = { 0xF07E6A, 0xF5A25C, 0xD95F8C, 0xF2C9A0 }
plan.KELP = { 0x3E8A4E, 0x5FA052, 0x7AA83E }
plan.SHADE = 0x1E3C4A

local function shells(count, near, far)
  return group(times(count, function(i)
    local place = around(chance(near, far), chance(0, 360), 0)
    local shell = i % 2 == 0 and dome(0.012, 6):scale(1, 0.5, 1.2):paint(0xF6E6D2)
      or cone(0.008, 0.016, 6):turn(80, 0, 0):paint(0xF2C0A8)
    return shell:at(place)
  end))
end

-- The yard's own land: a wooden stand like every level's, its face of rippled sand.
local yard = {
  hat = 7,
  music = "atlantis",
  environment = { skyColor = rgba(0x2C8FA6), horizonColor = rgba(0x9FE0D8), horizonLevel = -0.1, fogStart = 4, fogEnd = 20,
                  ambientSky = rgba(0x8CCAD2), ambientGround = rgba(0x6E9C94), fillColor = rgba(0x88B4B0) },
  -- Light that comes down through the water, pale and a little green.
  light = { color = rgba(0xE8FFF4) },
  sunHeight = 58,
}

function yard.base()
  local ripples = group(times(9, function(i)
    return painted(arc(0.2 + 0.06 * i, 10 * i, 10 * i + 70, 6), 0.006, 0.0009):turn(90, 0, 0)
  end)):paint(darker(plan.SAND, 0.1))
  return plinth(plan.SAND, plan.TEAL) + ripples:turn(0, 200, 0) + shells(14, 0.55, 0.72)
end

local function onFloor(frame) return frame:turn(0, chance(0, 360), 0) end

-- A kelp stalk of leaves up a wavy stem, standing on y = 0.
function plan.kelp(height, paint)
  local path = times(6, function(i) return vec(sin(i * 70) * 0.01, height * (i - 1) / 5, cos(i * 50) * 0.008) end)
  local leaves = times(5, function(i)
    return frond(height * 0.28, height * 0.1, 0.6, 0.3):turn(0, 137 * i, 0):move(path[i + 1])
  end)
  return tube(path, function(t) return lerp(0.004, 0.0015, t) * height / 0.3 end, 4):paint(paint) + group(leaves):paint(lighter(paint, 0.1))
end

-- A branching coral of round arms, standing on y = 0.
function plan.coral(height, paint)
  local arms = times(5, function(i)
    local lean = 20 + 9 * i
    local tip = ORIGIN:turn(0, 72 * i, 0):turn(lean, 0, 0):point(0, height * (0.65 + 0.07 * (i % 3)), 0)
    return rod({ 0, 0, 0 }, tip, height * 0.07, 5) + sphere(height * 0.08, 6):move(tip)
  end)
  return group(arms):paint(paint) + sphere(height * 0.18, 8):scale(1, 0.6, 1):paint(darker(paint, 0.1))
end

-- A fan coral: a lattice of paint on a round, upright plate.
function plan.seaFan(height, paint)
  local fan = prism(chain({ vec(0, 0) }, arc(height * 0.5, 20, 160, 8, { 0, height * 0.35 })), 0.003)
  return fan:paint(paint) + rod({ 0, 0, 0 }, { 0, height * 0.4, 0 }, 0.003, 4):paint(darker(paint, 0.2))
end

local function rays()
  -- Shafts of light that fall slanted through the water, far enough off not to cross the model.
  local shaft = finish(0xD8FFF4, material { name = "light shaft", unlit = true, blending = "blend", color = { 1, 1, 1, 0.12 }, fog = false })
  return group(times(7, function(i)
    local foot = around(chance(2.2, 4.5), 360 * i / 7 + chance(-15, 15), -0.4)
    return cone(0.35, 6, 6, 0.05):turn(180, 0, 0):move(0, 6, 0):turn(0, 0, 14):at(foot):paint(shaft)
  end))
end

function yard.surroundings()
  local function radiusOf(p) return math.sqrt(p.x ^ 2 + p.z ^ 2) end
  backdrop(terrain(function(p)
    local deep = clamp((radiusOf(p) - 1) / 10, 0, 1)
    return mix(mix(0xD4C494, 0x5E9C96, deep), 0x2C7284, deep * deep)
  end, function(x, z, radius)
    x, z = levelsOwnPlace(x, z)
    return (0.5 + 0.5 * math.sin(x * 0.9) * math.cos(z * 0.7)) * clamp((radius - 1.4) * 0.08, 0, 0.5)
  end))
  scatter(16, 1.1, 3.2, function(frame, i)
    local kind = i % 4
    local shape = kind == 0 and plan.kelp(chance(0.3, 0.5), plan.KELP[i % 3 + 1])
      or kind == 1 and plan.coral(chance(0.1, 0.16), plan.CORAL[i % 4 + 1])
      or kind == 2 and rock(chance(0.06, 0.12)):paint(0x8C8A7E)
      or plan.seaFan(chance(0.12, 0.2), plan.CORAL[(i + 1) % 4 + 1])
    return shape:at(onFloor(frame))
  end)
  -- Broken columns and blocks of the sunken city, farther off.
  scatter(9, 4, 8, function(frame, i)
    local column = cylinder(0.09, chance(0.4, 0.9), 10):paint(plan.VEINED)
    return (i % 3 == 0 and block(0.3, 0.14, 0.2):paint(plan.VEINED) or column):at(onFloor(frame))
  end)
  scatter(12, 6, 12, function(frame, i)
    return plan.kelp(chance(1, 1.8), plan.KELP[i % 3 + 1]):at(onFloor(frame))
  end)
  backdrop(rays())
end

plan.theme = yard
plan.script = level { id = 102, theme = yard, yaw = 0, finestEdge = 0.4 }

-- The tower stands in the middle of the yard, its gate to the south.
plan.TOWER = at(0, 0, 0.04)
plan.BASE_W, plan.BASE_H = 0.34, 0.3
plan.SHAFT_R, plan.SHAFT_H = 0.13, 0.58
plan.GATE_W, plan.GATE_H = 0.15, 0.2
-- The foot of the middle of the base's south face.
plan.FRONT = plan.TOWER:move(0, 0, -plan.BASE_W / 2)

-- The corner of each land, round the tower, facing out.
function plan.corner(yaw, radius) return around(radius or 0.5, yaw, 0) end

return plan
