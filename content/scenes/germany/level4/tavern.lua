-- The plan of the tavern: an inn of two storeys on a stone footing, a lower wing to the west under slate, and
-- the great chimney of its kitchen up the back.
local germany = require "kit.themes.germany"

local FOOTING, EAVES, RISE = 0.22, 0.44, 0.9

local tavern = {
  FOOTING = FOOTING,
  EAVES = EAVES,
  RIDGE = EAVES + 0.42 * RISE,
  inn = building { at = at(0.05, 0, 0.08), size = { 0.6, EAVES, 0.42 }, rise = RISE, windows = { south = 2 }, flowers = true },
  wing = building { at = at(-0.4, 0, 0.1), size = { 0.3, 0.5, 0.36 }, roof = "slate", ridge = "z", paint = germany.OCHRE, windows = { west = 1 } },
}

local KEY_METAL = metal(0xC9A04A)

-- The key of the front door as it stands in its lock, with its bow in the x-y plane and its shank along +z.
tavern.KEY = group {
  ring(0.0075, 0.0135, 0.004, 12):move(0, 0, 0.002), rod({ 0, 0, 0.002 }, { 0, 0, 0.044 }, 0.0028, 6),
  box(0.003, 0.011, 0.008, 0):move(0, -0.006, 0.036), box(0.003, 0.007, 0.004, 0):move(0, -0.004, 0.027),
}:paint(KEY_METAL)

-- The same key as it lies loose, drawn flat in the x-y plane so that its bow, shank and bit all face the viewer:
-- the bow about the origin, the shank along +x and the bit hanging from its tip.
tavern.LOOSE_KEY = group {
  ring(0.0085, 0.016, 0.005, 14), rod({ 0.015, 0, 0 }, { 0.066, 0, 0 }, 0.0034, 6),
  box(0.016, 0.017, 0.005, 0):move(0.057, -0.0105, 0), box(0.006, 0.008, 0.005, 0):move(0.041, -0.0065, 0),
  box(0.004, 0.01, 0.006, 0):move(0.019, 0, 0),
}:paint(KEY_METAL)

-- The lever of the cellar hatch: an oak handle on an iron bar, along +y from its foot.
tavern.LEVER = group {
  rod({ 0, 0, 0 }, { 0, 0.05, 0 }, 0.003, 6):paint(metal(0x9DA0A8)), cylinder(0.0065, 0.03, 8):move(0, 0.045, 0):paint(lighter(germany.OAK, 0.2)),
  box(0.016, 0.008, 0.008, 0.002):paint(metal(0x9DA0A8)),
}

return tavern
