-- Tokyo: narrow lanes of small shops of plaster and painted timber under dark tiled eaves, with cloth curtains,
-- roll shutters and lattice windows; paper lanterns and vertical neon signs, vending machines, utility poles with
-- their sagging wires, a tram on its rails, a river bridge and cherry trees in blossom; concrete towers and a
-- saw-tooth factory; and round it all a bay of towers under a far snowy mountain, at dusk.
local tokyo = {
  hat = 6,
  music = "tokyo",
  -- A soft evening over the bay: dusk blue overhead, going to pink at the horizon, and a short, hazy view.
  environment = { skyColor = rgba(0x3E4A8C), horizonColor = rgba(0xF2A8B6), fogStart = 8, fogEnd = 36,
                  ambientSky = rgba(0xA4A8D8), ambientGround = rgba(0xB0949C), fillColor = rgba(0xA69AB8) },
  -- The last of the sun, low and rosy.
  light = { color = rgba(0xFFCCB4) },
  sunHeight = 22,

  -- Walls: the plasters of small shops, warm white, oatmeal, pale sage and a dusty blue; and their timber,
  -- painted dark brown, with the grey-brown of weathered boards.
  PLASTER = 0xEDE3D0,
  PLASTERS = { 0xEDE3D0, 0xDCCDAE, 0xC2CDBE, 0xB9C4D0 },
  TIMBER = 0x5C4334,
  WEATHERED = 0x8C7B68,
  -- Roof tiles: a dark grey-blue, and the darker blue of ridges and hips.
  KAWARA = 0x4E5A6C,
  RIDGE = 0x39414F,
  -- A dark lacquer, and a persimmon orange well apart from the accent, for what would be vermilion.
  LACQUER = 0x4A2232,
  PERSIMMON = 0xF09A3E,
  -- Vending-machine white, and the bright enamel of their panels and of shop signs.
  ENAMEL = 0xF1F0EA,
  PANELS = { 0x2F7BD0, 0x3FA86E, 0xF2C640, 0x7A58C8 },
  -- Paper: of lanterns, lit, and of signs and windows.
  PAPER = 0xF6EBD2,
  -- Neon, in tubes of these colours; none is the accent's red.
  NEON = { 0xFF6FC8, 0x5FE6F4, 0x8C7CFF, 0xA8F05A, 0xFFD064 },
  -- Cloth of curtains and banners: indigo, a deep teal, mustard and a plum.
  CLOTH = { 0x2F3E6E, 0x2C6A68, 0xD9A43A, 0x6E3A5E },
  -- The tram's livery: cream over a teal-green skirt, with a pink line.
  TRAM = { 0xF2EAD2, 0x2E8A7C, 0xF08CB4 },
  -- Cherry blossom, and the dark bark under it.
  BLOSSOM = 0xF7BCD0,
  BARK = 0x4C3A38,
  -- A factory and the city: concrete, blue-grey steel, paving setts, asphalt.
  CONCRETE = 0xB9B6B0,
  STEEL = 0x6E7C8C,
  PAVING = 0xA8A29A,
  ASPHALT = 0x55545E,
  LEAF = 0x4F8E4C,
  PANE = gloss(0x2C3C56),
  -- The walls of rooms, shops and niches.
  SHADE = 0x3C3340,
}

-- Its pieces add their builders to this table, which they find here while it is being loaded.
package.loaded[...] = tokyo
for _, piece in ipairs { "buildings", "factory", "signs", "street", "world" } do require("kit.themes.tokyo." .. piece) end

return tokyo
