-- The tower's crown: three narrowing tiers with steel copings and fins, two of stone and the top one of steel,
-- and a steel spire, across the back of the setback storey's roof, behind its water tower and its postcard. While
-- the storey is sunk they stand on the tower's roof; the dials raise them with it.
local ny, plan = require "kit.themes.ny", require "plan"

-- The setback storey's roof as it stands at rest, flush with the tower's roof, and the crown's middle on it.
local TOP = at(0.06, plan.ROOF, 0.02)
local MIDDLE = TOP:move(0, 0, 0.055)
-- Each tier { foot, width, depth }; the last is the spire's foot.
local TIERS = { { 0, 0.32, 0.16 }, { 0.08, 0.22, 0.11 }, { 0.135, 0.13, 0.075 }, { 0.175 } }
local SPIRE_H, NEEDLE_H = 0.06, 0.02

-- The two lower tiers are of stone, the top one clad in bright steel like the spire.
local STEEL = metal(0xC9CDD2)
local function storeysOf(from, to)
  local storeys = {}
  for i = from, to do
    local foot, width, depth = table.unpack(TIERS[i])
    storeys[#storeys + 1] = { foot, width, depth }
    storeys[#storeys + 1] = { TIERS[i + 1][1], width, depth }
  end
  return storeys
end
local stone = group { tiers(storeysOf(1, 2), 0.004):paint(ny.LIMESTONE), tiers(storeysOf(3, 3), 0.004):paint(STEEL) }

-- A steel coping round each tier's top, and fins that stand proud of its faces and rise past its top.
local trims, fins, steelFins = {}, {}, {}
for i = 1, #TIERS - 1 do
  local _, width, depth = table.unpack(TIERS[i])
  local foot, top = TIERS[i][1], TIERS[i + 1][1]
  trims[#trims + 1] = box(width + 0.008, 0.008, depth + 0.008, 0):move(0, top - 0.004, 0)
  local rise = i < #TIERS - 1 and 0.022 or 0.012
  local across = ({ { -0.11, -0.04, 0.04, 0.11 }, { -0.07, 0, 0.07 }, { -0.03, 0.03 } })[i]
  local into = i < #TIERS - 1 and fins or steelFins
  for _, x in ipairs(across) do
    for side = -1, 1, 2 do
      into[#into + 1] = box(0.009, top - foot + rise, 0.012, 0):move(x, (foot + top + rise) / 2, side * (depth / 2 + 0.004))
    end
  end
  for side = -1, 1, 2 do
    into[#into + 1] = box(0.012, top - foot + rise, 0.009, 0):move(side * (width / 2 + 0.004), (foot + top + rise) / 2, 0)
  end
end

-- The spire: a needle on a stepped lantern, all of steel.
local spireFoot = TIERS[#TIERS][1]
local spire = group {
  tiers({ { spireFoot, 0.05 }, { spireFoot + 0.025, 0.05 }, { spireFoot + 0.025, 0.034 }, { spireFoot + SPIRE_H, 0 } }, 0.003):paint(STEEL),
  rod({ 0, spireFoot + SPIRE_H - 0.02, 0 }, { 0, spireFoot + SPIRE_H + NEEDLE_H, 0 }, 0.0025, 6):paint(ny.GIRDER),
}

fix(group { stone, spire }:at(MIDDLE), "riserTop")
-- The copings and fins are too thin to gain from baked shade.
plan.trim(group { group(trims):paint(ny.GIRDER), group(fins):paint(ny.LIMESTONE), group(steelFins):paint(STEEL) }:at(MIDDLE), "riserTop")
