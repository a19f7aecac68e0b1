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

-- The key of the front door, with its bow in the x-y plane and its shank along +z.
tavern.KEY = group {
  ring(0.0075, 0.0135, 0.004, 12):move(0, 0, 0.002), rod({ 0, 0, 0.002 }, { 0, 0, 0.044 }, 0.0028, 6),
  box(0.003, 0.011, 0.008, 0):move(0, -0.006, 0.036), box(0.003, 0.007, 0.004, 0):move(0, -0.004, 0.027),
}:paint(metal(0xC9A04A))

-- The lever of the cellar hatch: an oak handle on an iron bar, along +y from its foot.
tavern.LEVER = group {
  rod({ 0, 0, 0 }, { 0, 0.05, 0 }, 0.003, 6):paint(metal(0x9DA0A8)), cylinder(0.0065, 0.03, 8):move(0, 0.045, 0):paint(lighter(germany.OAK, 0.2)),
  box(0.016, 0.008, 0.008, 0.002):paint(metal(0x9DA0A8)),
}

return tavern
