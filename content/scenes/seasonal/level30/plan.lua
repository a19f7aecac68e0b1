-- What the parts of the haunted house share: the script, the house's plan and the frames on its faces.
local halloween = require "kit.themes.halloween"

local plan = {
  -- The front door and the well are seen first.
  script = level { id = 30, theme = halloween, yaw = 20, finestEdge = 0.4 },
  W = 0.5, H = 0.44, D = 0.32,
}
-- Every place is given in the frame of the first view: x to its right, z away from it.
plan.FRONT = at(0, 0, 0, 20)
function plan.at(x, y, z, yaw) return plan.FRONT:move(x, y or 0, z or 0):turn(0, yaw or 0, 0) end

plan.house = building { at = plan.at(0, 0, 0.12), size = { plan.W, plan.H, plan.D } }

-- A frame on a face of the house, `x` along it from its middle and `y` up, facing out.
function plan.on(side, x, y) return plan.house[side]:move(x, y, -0.001) end

-- A lamp shows a dull brown face while it is out, and shines gold once lit.
plan.LAMP = glowing(0x4A3A28, 0xFFD860)
-- A puzzle part that glows as it moves toward its end.
plan.LIT = glowing(ACCENT, 0xFFB070)

-- The bottles, by shape and colour, as they must stand on the shelf from left to right.
plan.BOTTLES = {
  { kind = "tall", paint = 0x4CC0E0 }, { kind = "round", paint = halloween.BREW }, { kind = "square", paint = 0xE8C040 },
  { kind = "cone", paint = 0xE060B0 }, { kind = "double", paint = 0x6070E8 }, { kind = "short", paint = 0xF0F0F0 },
}
-- A bottle of one of those kinds, standing on y = 0.
function plan.bottle(kind, paint, scale)
  local s = scale or 1
  local glassy = gloss(paint)
  local shapes = {
    tall = cylinder(0.006, 0.03, 8, 0.001):paint(glassy) + cylinder(0.0025, 0.012, 6, 0):move(0, 0.03, 0):paint(glassy),
    round = sphere(0.009, 10):move(0, 0.009, 0):paint(glassy) + cylinder(0.0025, 0.012, 6, 0):move(0, 0.016, 0):paint(glassy),
    square = box(0.012, 0.022, 0.012, 0.001):move(0, 0.011, 0):paint(glassy) + cylinder(0.003, 0.008, 6, 0):move(0, 0.022, 0):paint(glassy),
    cone = cone(0.009, 0.03, 8, 0.0025):paint(glassy),
    double = sphere(0.007, 8):move(0, 0.007, 0):paint(glassy) + sphere(0.005, 8):move(0, 0.018, 0):paint(glassy)
      + cylinder(0.002, 0.008, 6, 0):move(0, 0.022, 0):paint(glassy),
    short = cylinder(0.009, 0.014, 8, 0.001):paint(glassy) + cylinder(0.003, 0.006, 6, 0):move(0, 0.014, 0):paint(glassy),
  }
  return (shapes[kind] + cylinder(0.0032, 0.004, 6, 0):move(0, kind == "tall" and 0.041 or kind == "cone" and 0.029 or 0.024, 0):paint(0x8A5A3A)):scale(s)
end
-- The tomb's missing finial: a small stone cross on a foot.
function plan.finial()
  return group { box(0.008, 0.04, 0.008, 0.001), box(0.028, 0.008, 0.008, 0.001):move(0, 0.01, 0), block(0.016, 0.006, 0.016, 0.001):move(0, -0.02, 0) }:move(0, 0.02, 0):paint(halloween.BONE)
end

-- Builds the house last, with every opening that the parts carved into it.
function plan.raiseHouse()
  local h = halloween
  local W, H, D = plan.W, plan.H, plan.D
  local body = block(W, H, D, 0.006):paint(function(p)
    return (math.floor((p.y + 0.004) / 0.028) % 2 == 0) and h.BOARDS or lighter(h.BOARDS, 0.06)
  end)
  if #plan.house.hollows > 0 then body = body:cut(group(plan.house.hollows):at(plan.house.at:inverse())) end
  local parts = {
    body,
    -- A plinth of stone and a band of trim between the floors.
    block(W + 0.02, 0.03, D + 0.02, 0.004):paint(h.STONE),
    box(W + 0.012, 0.01, D + 0.012, 0.002):move(0, 0.22, 0):paint(h.TRIM),
    box(W + 0.014, 0.012, D + 0.014, 0.002):move(0, H, 0):paint(h.TRIM),
    -- Corner posts.
    group(each({ { -1, -1 }, { 1, -1 }, { -1, 1 }, { 1, 1 } }, function(c)
      return block(0.016, H, 0.016, 0.002):move(c[1] * W / 2, 0, c[2] * D / 2)
    end)):paint(h.TIMBER),
  }
  scenery(group(parts):at(plan.house.at))
end

return plan
