-- Halloween: a crooked house of dark boards at dusk among graves and bare trees, pumpkins glowing on the
-- steps, bats over a great pale moon, and round it all a misty moor of more graves, black trees and far hills
-- under a sky going from violet to a last orange at the horizon.
local halloween = {
  hat = 8,
  music = "seasonal",
  -- Dusk: a deep violet overhead going down to a warm orange glow at the horizon, and a violet haze that
  -- swallows far things. The light from all round stays near white, so that cats and moving parts keep
  -- their own colours.
  environment = { skyColor = rgba(0x3A2A6A), horizonColor = rgba(0xE8884A), skyHeight = 0.45, fogStart = 6, fogEnd = 26,
                  sunGlow = rgba(0xFFD0A0, 0.6), ambientSky = rgba(0xB4ACD8), ambientGround = rgba(0xB09A90),
                  fillColor = rgba(0xACA4B4), rim = 0.35 },
  -- A low sun, gone orange.
  light = { color = rgba(0xFFD8B0), intensity = 1.02, shadowStrength = 0.8 },
  sunHeight = 30,

  -- The house: dark boards gone violet-grey, a paler trim, and slates of a deep blue-grey.
  BOARDS = 0x5E5470,
  TRIM = 0xC8BCD0,
  SLATE = 0x3C3E5A,
  TIMBER = 0x4A3A36,
  -- Graves and walls: a cool grey stone, its moss, and bone.
  STONE = 0x9A9AA6,
  STONES = { 0x9A9AA6, 0x8A8E98, 0xA8A39C },
  MOSS = 0x6E8A52,
  BONE = 0xEDE6D2,
  -- Pumpkins, yellower than the accent, and their stalks; candle light.
  PUMPKIN = 0xF29A28,
  STALK = 0x5C6E2C,
  CANDLE = 0xFFD35A,
  -- The moor: a dark olive grass, bare earth, and the black-violet of trees and bats.
  GRASS = 0x4E5E44,
  EARTH = 0x6A5448,
  NIGHT = 0x2C2238,
  -- Potions and the witch's brew: a poison green and a violet.
  BREW = 0x7CE05A,
  POTION = 0x9A5AD8,
  -- The dark of rooms and niches, and a window's glass, lit from inside.
  SHADE = 0x2A2030,
  PANE = glowing(0x6A5030, 0xFFC860),
}

-- Its pieces add their builders to this table, which they find here while it is being loaded.
package.loaded[...] = halloween
for _, piece in ipairs { "props", "world" } do require("kit.themes.halloween." .. piece) end

return halloween
