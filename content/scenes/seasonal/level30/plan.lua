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

-- A circular timeline that swings a part to and fro about its own axes.
function plan.sway(part, degrees, time)
  return part:animate { turn = degrees, ease = ease.swing, time = time or 3, samples = 16 }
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
