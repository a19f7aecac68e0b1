-- Summer: a beach of pale gold sand on a bright sea under a high noon sun: a striped lighthouse on its rock,
-- beach huts of painted boards on a boardwalk on stilts, striped umbrellas, deck chairs and towels, palms, a
-- wooden boat landing with a small boat, shells, starfish and crabs; and round it all more shore and the open
-- sea, with dunes of beach grass, sails, buoys and far green islands.
local summer = {
  hat = 8,
  music = "seasonal",
  -- A clear sky, deep overhead and white at the horizon, and a long view over the water.
  environment = { skyColor = rgba(0x2DA8F2), horizonColor = rgba(0xF2FBFF), skyHeight = 0.35, fogStart = 9, fogEnd = 40,
                  ambientSky = rgba(0xB6D6F0), ambientGround = rgba(0xE2D2A8), fillColor = rgba(0xB8B2A4) },
  -- Noon: a white sun high overhead.
  light = { color = rgba(0xFFFBEE), intensity = 1.1 },
  sunHeight = 58,

  -- Sand, dry and pale, and wet and darker at the water's edge.
  SAND = 0xF4DDA2,
  WET_SAND = 0xD9BC84,
  -- The sea: shallow turquoise and open blue, and its foam.
  SEA = 0x2CCBD6,
  DEEP = 0x1479C9,
  FOAM = 0xF6FFFF,
  -- Painted boards: white, navy, sun yellow and mint, the colours of huts, stripes and the lighthouse.
  WHITE = 0xFFFBF2,
  NAVY = 0x27498E,
  SUNNY = 0xFFC63A,
  MINT = 0x70D6B8,
  -- Sea-bleached wood of the boardwalk and the landing, and its darker posts.
  DRIFT = 0xD2B48A,
  POST = 0x8A6A4C,
  -- Palm fronds and trunks, and beach grass.
  PALM = 0x3E9F4C,
  TRUNK = 0xA5825A,
  GRASS = 0x9DBF5A,
  -- Rocks, warm grey.
  ROCK = 0xB7A999,
  -- Inside rooms, and window glass.
  SHADE = 0x3B5770,
  PANE = gloss(0x2F6A8E),
}

-- Its pieces add their builders to this table, which they find here while it is being loaded.
package.loaded[...] = summer
for _, piece in ipairs { "beach", "world" } do require("kit.themes.summer." .. piece) end

return summer
