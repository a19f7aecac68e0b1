-- Atlantis: a city sunk under the sea and seen through blue-green water: marble columns, fluted and broken,
-- under carved capitals, temple fronts, arcades, domed and tall houses, a tower, bronze doors gone green and
-- floors of mosaic; kelp that sways, coral, shells, starfish, urchins and crabs on the sand, schools of small fish
-- and rising bubbles, an anchor on its chain, amphorae and a chest, a small round submarine and a wrecked hull;
-- and round it all more of the drowned city, fading into the deep.
local atlantis = {
  hat = 7,
  music = "atlantis",
  -- Under the sea: the bright surface overhead, the water going to a deep blue-green all round, and a haze that
  -- turns far things to it. The light from all round stays near white, so that cats and moving parts keep their
  -- own colours.
  environment = { skyColor = rgba(0x8CE2DA), horizonColor = rgba(0x1F6E82), skyHeight = 0.9, fogStart = 4.4, fogEnd = 16,
                  sunGlow = rgba(0xF4FFF8, 0.75), ambientSky = rgba(0xB8D4D6), ambientGround = rgba(0x9CA49C),
                  fillColor = rgba(0xB4B8BC), rim = 0.3 },
  -- Sunlight from high overhead, through the surface, a little cooled by the water.
  light = { color = rgba(0xFFFCF0), intensity = 1.08, shadowStrength = 0.8 },
  sunHeight = 62,

  -- Marble, white and cream, and the weathered stone of older walls: grey-sand, a greenish grey, a warm grey.
  MARBLE = 0xF2EEE6,
  CREAM = 0xE8DCC0,
  STONE = 0xA9A290,
  STONES = { 0xA9A290, 0x9AA49A, 0xB3A594 },
  -- Bronze, new and gone green, and gold.
  BRONZE = 0xA87A3E,
  VERDIGRIS = 0x5EAE98,
  GOLD = 0xEBC455,
  -- The tiles of mosaics: deep blue, turquoise, terracotta and gold.
  MOSAIC = { 0x26479C, 0x3CC2C0, 0xC47A4C, 0xE3B648 },
  -- Coral, clearly pink or orange, and a violet and a pale pink; none is the accent's red.
  CORAL = { 0xF590B8, 0xFFA64A, 0xB48ADA, 0xF9C7D8 },
  -- Kelp and sea grass, from a dark olive to a bright yellow-green.
  KELP = { 0x4C8A3A, 0x74A844, 0x3A6E4E },
  -- The sea floor's sand, and its darker troughs.
  SAND = 0xE6D4A6,
  DARK_SAND = 0xC4B088,
  -- The dark of rooms and niches, and a window's glass.
  SHADE = 0x26404A,
  PANE = gloss(0x2E5A68),
}

-- Its pieces add their builders to this table, which they find here while it is being loaded.
package.loaded[...] = atlantis
for _, piece in ipairs { "buildings", "houses", "sea", "wrecks", "world" } do require("kit.themes.atlantis." .. piece) end

return atlantis
