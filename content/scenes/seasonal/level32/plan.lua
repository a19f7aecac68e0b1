-- What the parts of the lake palace share: the script, the lamps and the helpers for faces and close-ups.
local china = require "kit.themes.china"

local plan = {
  script = level { id = 32, theme = china, yaw = 0, finestEdge = 0.4 },
  china = china,
  GILT = china.GILT,
  LACQUERED = china.LACQUERED,
  -- A lamp shows a dull face while it is out, and shines once lit.
  LAMP = glowing(0x5A3A30, 0xFFD66A),
  -- The green of a light that may be used.
  GO = glowing(0x3A4A3A, 0x8CF08A),
  -- The detents of the codes, as their clues show them.
  DOOR_CODE = { 7, 4, 2, 7 },
  SHAPE_CODE = { 1, 6, 4 },
  WALL_CODE = { 0, 1, 4 },
}

-- A frame on a wall of a box `size` = { width, height, depth } standing on `foot`, on its side "south" (toward -z),
-- "west", "north" or "east", `x` along it from its middle and `y` up, facing out.
function plan.face(foot, size, side, x, y)
  local index = ({ south = 1, west = 2, north = 3, east = 4 })[side]
  local reach = (index % 2 == 1) and size[3] / 2 or size[1] / 2
  return foot:turn(0, 90 * (index - 1), 0):move(x or 0, y or 0, -reach - 0.001)
end

-- A plaque of pale wood framed in gold, for a clue, lying on a wall at z = 0.
function plan.plaque(width, height)
  return group {
    plate(width, height, 0.004):paint(china.PAPER),
    border(rectangle(width, height), 0.004, 0.006):paint(plan.GILT),
  }
end

-- A finger in a rule's picture, lying on a wall at z = 0 `lift` before it: a pale hand `size` times the usual one,
-- turned by `turn`, its tip at `x`, `y`, in a dark outline `grow` wide.
function plan.finger(size, turn, x, y, lift, grow)
  local function hand(wider, over) return pointingHand(wider):scale(size, size, 1):turn(0, 0, turn):move(x, y, -over) end
  return group { hand(grow, lift):paint(china.DARK_LACQUER), hand(0, lift + 0.0004):paint(0xFFFBF0) }
end

-- One half of the sign of yin and yang, lying on a wall at z = 0: the "yin" dark with a pale eye, the "yang" pale
-- with a dark one, the yang turned half round. `radius` of the whole sign.
function plan.yinYangHalf(radius, which)
  local r = radius
  local outline = chain(arc(r, 90, 270, 12), arc(r / 2, 270, 450, 6, { 0, -r / 2 }), arc(r / 2, 270, 90, 6, { 0, r / 2 }))
  local dark, pale = 0x2A2430, 0xF6F0E2
  local body, eye = which == "yin" and dark or pale, which == "yin" and pale or dark
  local half = group {
    extrude(outline, 0.006, 0.0015):paint(gloss(body)),
    decal(circle(r * 0.14, 10), 0.0062):move(0, -r / 2, 0):paint(eye),
  }
  return which == "yin" and half or half:turn(0, 0, 180)
end

-- A stack of limestone that stands out of the lake, `height` high and about `radius` round, grey with green on top.
function plan.stack(height, radius)
  local steps = { { 1, -0.02 }, { 0.9, 0.35 }, { 0.75, 0.75 }, { 0.4, 1 } }
  return loft(each(steps, function(step)
    return each(circle(radius * step[1], 6), function(p)
      local swell = chance(0.8, 1.15)
      return vec(p.x * swell, height * step[2], p.y * swell)
    end)
  end), { crease = 25 }):paint(function(p) return mix(0xA9A89C, plan.china.KARST, clamp(p.y / height * 1.4 - 0.4, 0, 1)) end)
end

-- A bundle of three rockets tied with gold, standing on y = 0.
function plan.fireworks(height)
  local rocket = group {
    cylinder(height * 0.09, height * 0.75, 8, 0.001):paint(plan.china.LACQUER),
    cone(height * 0.1, height * 0.22, 8):move(0, height * 0.75, 0):paint(plan.GILT),
    rod({ 0, 0, 0 }, { 0, -height * 0.06, 0 }, 0.0012, 4):move(0, 0.0012, 0):paint(0x3A3030),
  }
  return group {
    rocket:move(0, height * 0.06, 0),
    rocket:scale(0.85):turn(0, 0, 12):move(height * 0.14, height * 0.02, 0),
    rocket:scale(0.85):turn(0, 0, -12):move(-height * 0.14, height * 0.02, 0),
    cylinder(height * 0.26, height * 0.06, 10, 0):move(0, height * 0.3, 0):paint(plan.GILT),
  }
end

return plan
