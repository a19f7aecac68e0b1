-- Half-timbered houses of dark oak and white plaster under red tile and grey slate, among pine and beech woods.
local germany = {
  hat = 3,
  music = "germany",
  environment = { skyColor = rgba(0x4D93DA), horizonColor = rgba(0xE4EEDC), fogStart = 7, fogEnd = 28,
                  ambientSky = rgba(0xAFC0DC), ambientGround = rgba(0xA8B48E), fillColor = rgba(0xAAA69C) },
  light = { color = rgba(0xFFF1DC) },

  -- Frames, doors and beams; and the plaster between them.
  OAK = 0x4E3224,
  PLASTER = 0xF5EEDF,
  -- Washes for the odd house that is not white.
  OCHRE = 0xEBCB8B,
  SAGE = 0xC9D7B4,
  -- Roofs: a brownish clay red, well apart from the accent, and blue-grey slate.
  TILE = 0xA4473A,
  SLATE = 0x58606E,
  -- Footings, walls and cobbles.
  STONE = 0xB4ADA2,
  COBBLE = 0x8F877E,
  -- Meadows and woods.
  GRASS = 0x7DB257,
  BEECH = 0x6FA444,
  PINE = 0x2D5B3C,
  RIVER = 0x3C8DB4,
  -- Window boxes bloom in these, never in the accent's red.
  BLOOMS = { 0xE77FB4, 0xFFF4E6, 0xF4CF4A, 0xB98AD8 },
  SHUTTER = 0x3F7652,
  IRON = 0x3A3B44,
  PANE = gloss(0x2C4560),
  -- The walls of rooms, cellars and niches.
  SHADE = 0x5E4A40,
}

-- Its pieces add their builders to this table, which they find here while it is being loaded.
package.loaded[...] = germany
for _, piece in ipairs { "buildings", "country", "world" } do require("kit.themes.germany." .. piece) end

return germany
