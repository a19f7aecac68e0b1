-- Winter: a yard deep in snow under a pale sky, with a cabin of red-stained logs and white trim, an igloo of ice
-- blocks, snowmen in scarves, pines bowed under snow and two trees hung with baubles, presents and candy canes;
-- and round it all snowy hills, dark pine woods, a frozen lake and far mountains, with flakes falling on it all.
local winter = {
  hat = 8,
  music = "seasonal",
  -- A pale winter sky, white at the horizon, and a haze that turns far hills to it. The light from all round is
  -- a cool blue, and the low sun a warm cream, so that the snow is blue in its shade and gold in its light.
  environment = { skyColor = rgba(0xA9C6E4), horizonColor = rgba(0xF2F5F8), skyHeight = 0.35, fogStart = 6, fogEnd = 26,
                  sunGlow = rgba(0xFFF6E4, 0.6), ambientSky = rgba(0xC4D4EC), ambientGround = rgba(0xD8DEE8),
                  fillColor = rgba(0xB0B8C8) },
  light = { color = rgba(0xFFF1DE), intensity = 1.02, shadowStrength = 0.7 },
  sunHeight = 30,

  -- Snow, in the light and in its blue shade; and the ice of the igloo and the lake.
  SNOW = 0xF4F8FC,
  SNOW_SHADE = 0xCBD9EA,
  ICE = 0xA4D6EE,
  -- The cabin's logs, stained a deep red well apart from the accent, and their white trim.
  LOG = 0x8A3A34,
  TRIM = 0xF6F0E4,
  -- Pines, and the gold of lamps, stars and ribbons.
  PINE = 0x2F5E4C,
  GOLD = 0xE8BC4E,
  -- The grey of stone, of the chimney and the rocks under the snow.
  STONE = 0x8E949E,
  -- The cold blues and greens of scarves, presents and baubles; none is the accent's red.
  WOOLS = { 0x3A7CC4, 0x3E9E78, 0xF2D06A, 0x8A6CC8 },
  -- The dark of rooms, and a window's glass with warm light behind it.
  SHADE = 0x4A3A3C,
  PANE = glowing(0xF7CF7A, 0xFFC860),
}

-- Its pieces add their builders to this table, which they find here while it is being loaded.
package.loaded[...] = winter
for _, piece in ipairs { "cabin", "yard", "world" } do require("kit.themes.winter." .. piece) end

return winter
