-- Whitewash, blue domes and terracotta on a turquoise sea.
local greece = {
  hat = 2,
  music = "greece",
  environment = { skyColor = rgba(0x2F93EE), horizonColor = rgba(0xD2F0F8), fogStart = 8, fogEnd = 34,
                  ambientSky = rgba(0xAEC2E6), ambientGround = rgba(0xB6BAC4), fillColor = rgba(0xB6B0A8) },
  light = { color = rgba(0xFFF6E4) },

  WHITE = 0xF8F5EE,
  BLUE = 0x1C63C9,
  AZURE = 0x62B4EA,
  TERRACOTTA = 0xCB7B4E,
  -- Washes for the odd house that is not white.
  OCHRE = 0xF4CF7E,
  ROSE = 0xF3B9A6,
  MARBLE = 0xF8ECDA,
  -- Quays and paving; then cliffs and boulders.
  STONE = 0xCDBFA6,
  ROCK = 0xC2A486,
  OLIVE = 0x8FAE62,
  CYPRESS = 0x2F7448,
  PINK = 0xE84FA0,
  SEA = 0x25BCCB,
  GOLD = metal(0xF0BC44),
  -- The walls of rooms and niches.
  SHADE = 0x9DB9DC,
  -- Window panes, and iron fittings.
  PANE = gloss(0x24406E),
  IRON = 0x3C4660,
}

-- Its pieces add their builders to this table, which they find here while it is being loaded.
package.loaded[...] = greece
for _, piece in ipairs { "buildings", "shore", "gardens", "world" } do require("kit.themes.greece." .. piece) end

return greece
