-- What the parts of the tram district share: the script, the masses and the frames on their faces.
local tokyo = require "kit.themes.tokyo"

local plan = {
  script = level { id = 19, theme = tokyo, yaw = 0, finestEdge = 1, base = tokyo.base(nil, 0.06) },
  -- The canal runs from south to north down the west side; the quay walls stand this high over its water.
  CANAL_X = -0.46, CANAL_W = 0.2, QUAY = 0.02,
  -- The tram's rails run along the lane in front, from the canal's quay to the east rim.
  RAILS_Z = -0.5, RAILS_FROM = -0.33, RAILS_TO = 0.6,
  TRAM_X = 0.42, TRAM_LENGTH = 0.3,
  -- The capsule's line crosses the canal on the lifting bridge to its station on the north side.
  LINE_Z = 0.3, FAR_BANK_X = -0.67, STATION_X = -0.2,
  -- The houses along the lane, their fronts to the south.
  WEST = { at = at(-0.2, 0, -0.1), size = { 0.26, 0.3, 0.26 }, floors = 2 },
  MIDDLE = { at = at(0.085, 0, -0.1), size = { 0.27, 0.45, 0.26 }, floors = 3 },
  NORTH = { at = at(0.08, 0, 0.3), size = { 0.3, 0.26, 0.2 }, floors = 2 },
  -- The tower stands back in the east, with the yard of boxes before it.
  TOWER = at(0.43, 0, 0.22), TOWER_W = 0.26, TOWER_H = 0.86,
  hollows = { west = {}, middle = {}, north = {}, tower = {} },
}

-- A frame on a face of a house of the plan, `x` along it from its middle as its viewer sees it, `y` up, facing
-- out of it.
function plan.on(house, side, x, y) return onFace(house.at, house.size[1], house.size[3], side, x, y) end

function plan.onTower(side, x, y)
  return plan.on({ at = plan.TOWER, size = { plan.TOWER_W, plan.TOWER_H, plan.TOWER_W } }, side, x, y)
end

-- A room behind a face, carved out of the house once every part has said where it wants one.
function plan.room(list, face, width, height, depth, paint)
  table.insert(plan.hollows[list], hollow(rectangle(width, height), depth, paint or tokyo.SHADE):at(face:move(0, height / 2, -0.002)))
end

plan.panel = tokyo.panel

-- A slider's goal painted flat on a wall at z = 0: a ring round the sign of the slider that belongs there.
function plan.goalSign(sign, radius)
  return group { decal(circle(radius * 1.22, 16), 0.0006):paint(BRASS), decal(circle(radius, 16), 0.0012):paint(RECESS),
                 symbol(sign, radius * 1.1):move(0, 0, -0.0018):paint(BRASS) }
end

-- The battery that the tram carries to the lift.
plan.BATTERY = group {
  cylinder(0.009, 0.03, 10, 0.002):paint(0x3C8A5A), cylinder(0.0092, 0.008, 10, 0):move(0, 0.022, 0):paint(0xE8E0C8),
  cylinder(0.003, 0.004, 8, 0):move(0, 0.03, 0):paint(metal(0xC8C8C0)),
}

-- The cordless drill that takes the screws out, lying on its side along x, its bit toward +x.
plan.DRILL = group {
  box(0.036, 0.016, 0.014, 0.004):move(0, 0.012, 0):paint(tokyo.PANELS[3]),
  box(0.012, 0.03, 0.012, 0.003):move(-0.01, -0.006, 0):paint(0x34323A),
  cylinder(0.005, 0.012, 8, 0.001):turn(0, 0, -90):move(0.018, 0.012, 0):paint(0x34323A),
  cylinder(0.002, 0.014, 6, 0):turn(0, 0, -90):move(0.03, 0.012, 0):paint(metal(0xD9D4CC)),
}:move(0, 0.021, 0)

-- The three cards that the ticket machine sells, and the buttons that buy each: one of each row, as the
-- machine's rows and columns are numbered.
plan.CARD_PAINTS = { 0x3FA7A0, 0xE0709A, 0xE8B040 }
plan.CARD_CODES = { { 1, 2, 2 }, { 2, 2, 2 }, { 3, 3, 3 } }
function plan.card(i)
  return group { plate(0.03, 0.02, 0.0025, 0.002):paint(plan.CARD_PAINTS[i]),
                 decal(rectangle(0.026, 0.004), 0.0003):move(0, 0.004, -0.0025):paint(0x34323A),
                 decal(circle(0.003, 8), 0.0003):move(-0.008, -0.004, -0.0025):paint(0xFFF3D6) }
end

-- The code of card `i` as the machine's buttons stand, three rows of three, with the card's buttons lit in its
-- colour: on a wall at z = 0.
function plan.cardCode(i, size)
  size = size or 0.008
  local parts = { plate(3.6 * size, 3.6 * size, 0.002, 0.002):paint(0x2A2630) }
  for row = 1, 3 do
    for column = 1, 3 do
      local chosen = plan.CARD_CODES[i][row] == column
      parts[#parts + 1] = decal(chosen and circle(size * 0.42, 10) or circle(size * 0.2, 8), 0.0025)
        :move((column - 2) * size, (2 - row) * size, 0):paint(chosen and plan.CARD_PAINTS[i] or 0x6A6870)
    end
  end
  return group(parts)
end

-- A card's slot on a wall at z = 0, its code above it, and the two little doors below it that open on its
-- crank once the card is in: `place` is its drop place, `placed` the card that slides in, `doors` the two.
function plan.cardSlot(i, face, names)
  local doorsOut = names.doorsOut or 0.006
  fix(group {
    plate(0.05, 0.1, 0.004, 0.004):move(0, -0.03, 0):paint(0x39414F),
    plan.cardCode(i):move(0, 0.03, -0.004),
    decal(rectangle(0.036, 0.005), 0.0045):paint(0x141018),
    box(0.04, 0.002, 0.004, 0):move(0, 0.004, -0.004):paint(plan.CARD_PAINTS[i]),
  }:at(face), names.on or trimmings())
  touch(names.place, face:move(0, 0.012, -0.01), { 0.06, 0.05, 0.03 })
  node(names.placed):place(face:move(0, 0.018, -0.006)):dress(plan.card(i):turn(0, 0, 0))
    :animate { move = { 0, -0.016, 0 }, time = 0.8, ease = ease.smooth, sound = "mech/slide" }
  for k, name in ipairs(names.doors) do
    local s = k == 1 and -1 or 1
    door(name, { at = face:move(s * 0.022, -0.056, -doorsOut), shape = plate(0.022, 0.05, 0.003, 0.002):move(-s * 0.011, 0, 0):paint(0x56626E),
                 turn = { 0, -s * 110, 0 }, time = 0.8, sound = k == 1 and "mech/doorMetal" or nil })
  end
end

return plan
