-- China: halls and a pagoda of white plaster and red lacquer on stone terraces in a jade-green lake, under roofs of
-- glazed green tile whose eaves curl up at the corners; a moon gate, arched bridges and railings, paper lanterns,
-- gold on ridges, doors and rims; a junk with battened sails; pines, bamboo and lotus; and round it all a still
-- lake of the same green, with far limestone peaks rising steep out of the morning mist.
local china = {
  hat = 8,
  music = "seasonal",
  -- A clear morning over the lake: a soft blue overhead going to a warm, peach-white haze at the horizon, which
  -- takes the peaks one behind the other.
  environment = { skyColor = rgba(0x6FA8D6), horizonColor = rgba(0xE8EEE4), fogStart = 7, fogEnd = 34,
                  ambientSky = rgba(0xB8C8DC), ambientGround = rgba(0xA8B49C), fillColor = rgba(0xB0AAA0) },
  -- The sun still fairly low, and warm.
  light = { color = rgba(0xFFEBD0), intensity = 1.04 },
  sunHeight = 36,

  -- Red lacquer, a deep crimson well apart from the accent's orange red, and its darker shade; and gold.
  LACQUER = 0x9C1C2E,
  DARK_LACQUER = 0x62141F,
  GOLD = 0xE9B949,
  -- Walls of white plaster, and the warm grey stone of terraces and steps, with its darker courses.
  PLASTER = 0xF3ECDD,
  STONE = 0xB9B0A0,
  STONES = { 0xB9B0A0, 0xA8A294, 0xC6BBA6 },
  -- Roofs of glazed tile, a deep green, and the darker green of their ridges.
  TILE = 0x2F7A66,
  RIDGE = 0x205646,
  -- Dark timber and the pale, unpainted wood of decks and screens.
  TIMBER = 0x4A2C24,
  PALE_WOOD = 0xD6B384,
  -- Jade, for inlay and the lake; and the lake's shallows.
  JADE = 0x4FAE8E,
  LAKE = 0x3E9C8A,
  -- Leaves: pine, bamboo, and lotus pads; and a lotus flower's pink.
  PINE = 0x2F5E3E,
  BAMBOO = 0x7DB654,
  LOTUS = 0x5FA24C,
  BLOSSOM = 0xF4A7C0,
  -- Paper of lanterns and screens.
  PAPER = 0xFBEFD6,
  -- Far peaks of limestone under their green.
  KARST = 0x7D9C86,
  -- The dark of rooms and niches, and a window's glass.
  SHADE = 0x3E2A2C,
  PANE = gloss(0x35505A),
}

-- Its pieces add their builders to this table, which they find here while it is being loaded.
package.loaded[...] = china
for _, piece in ipairs { "buildings", "garden", "ship", "world" } do require("kit.themes.china." .. piece) end

return china
