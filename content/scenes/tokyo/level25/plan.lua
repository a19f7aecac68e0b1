-- What the parts of the factory share: the script, the masses and the frames on their faces.
local tokyo = require "kit.themes.tokyo"

local plan = {
  -- The yard is paved in setts a little larger than a lane's.
  script = level { id = 25, theme = tokyo, yaw = 15, finestEdge = 0.4, base = tokyo.base(nil, 0.06) },
  -- The shed stands in the middle, its door side to the south; the boiler house leans on its east end and the
  -- chimney stands off its north-west corner.
  SHED = at(0.04, 0, 0.12),
  SHED_W = 0.56, SHED_H = 0.27, SHED_D = 0.4,
  BOILER = at(0.44, 0, 0.16),
  BOILER_W = 0.2, BOILER_H = 0.36, BOILER_D = 0.26,
  -- A painted steel for machines, apart from the walls.
  MACHINE = 0x5E8C86,
  DARK = 0x39414F,
}
plan.ROOF = plan.SHED_H

local function onBlock(centre, w, d)
  return function(side, x, y) return onFace(centre, w, d, side, x, y, 0.001) end
end

-- A frame on a face of the shed or the boiler house, `x` along it from its middle and `y` up, facing out.
plan.onShed = onBlock(plan.SHED, plan.SHED_W, plan.SHED_D)
plan.onBoiler = onBlock(plan.BOILER, plan.BOILER_W, plan.BOILER_D)

-- A hollow room carved into a wall at z = 0: its floor at y = 0.
plan.room = room

-- A plain wheel with a pointer, for a dial: lighter than the toothed one.
function plan.wheel(radius)
  return group { disc(radius, 0.01, 12):paint(ACCENT), symbol("arrow", radius * 1.3, 0.0008):move(0, 0, -0.01):paint(ACCENT_MARK) }
end

-- A ring painted flat on a face, for a mark too thin to stand out of it, in a sixth of the triangles of a `ring`:
-- two halves, since a decal is one outline without holes.
function plan.paintedRing(inner, outer, sides, lift)
  local half = sides // 2
  return group { decal(sector(inner, outer, 0, 180, half), lift), decal(sector(inner, outer, 180, 360, half), lift) }
end

-- The same for a square mark: a band `width` wide round the outside of a `w` by `h` rectangle, in four strips.
function plan.paintedFrame(w, h, width, lift)
  local across, up = (w + width) / 2, (h + width) / 2
  local long, short = decal(rectangle(w + 2 * width, width), lift), decal(rectangle(width, h), lift)
  return group { long:move(0, up, 0), long:move(0, -up, 0), short:move(across, 0, 0), short:move(-across, 0, 0) }
end

-- A painted arrow round the origin like the kit's, smooth enough to run nearly a whole turn.
function plan.sweepArrow(radius, from, to, width)
  local head = symbol("triangle", width * 4):move(radius, 0, -0.0004):scale(1, to > from and 1 or -1, 1):turn(0, 0, to)
  return painted(arc(radius, from, to, math.ceil(math.abs(to - from) / 10)), width) + head
end

plan.panel = tokyo.panel

-- Places a bound part that never moves, and merges its shape, modelled about `frame`, with the scenery: there
-- it is shaded with what stands round it and loses the faces pressed against its neighbours.
function plan.still(part, frame, shape)
  part:place(frame)
  scenery(group(shape):at(frame))
  return part
end

-- Places on the south face, from its middle.
plan.LOWER_DOOR = plan.onShed("south", -0.16, 0)
plan.LOWER_W, plan.LOWER_H = 0.15, 0.2
plan.WIRE_BOX = plan.onShed("south", 0.03, 0.1)
plan.LOFT = plan.onShed("south", 0.03, 0.19)
plan.LOFT_W, plan.LOFT_H = 0.14, 0.06
plan.GOODS_DOOR = plan.onShed("south", 0.19, 0)
plan.GOODS_W, plan.GOODS_H = 0.12, 0.15
-- The battery cabinet on the west face.
plan.BATTERY = plan.onShed("west", 0.11, 0.0)

return plan
