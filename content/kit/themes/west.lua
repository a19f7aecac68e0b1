-- Weathered boards and false fronts on red sand under a hot sky, with mesas, cactus and a railway line.
local west = {
  hat = 4,
  music = "west",
  environment = { skyColor = rgba(0xE9823A), horizonColor = rgba(0xFFD49A), fogStart = 11, fogEnd = 44,
                  ambientSky = rgba(0xD6C2B0), ambientGround = rgba(0xB48E70), fillColor = rgba(0xAE9C90) },
  light = { color = rgba(0xFFE4C0) },
  sunHeight = 36,

  -- Boards, grey-brown and sun-bleached, and the dark wood of posts, frames and trim.
  PLANK = 0xA98763,
  WEATHERED = 0xCDBB9A,
  TIMBER = 0x5C4130,
  -- The faded paints of false fronts and doors; never the accent's red.
  FRONTS = { 0x7FA6A1, 0xD9B46C, 0xB9C3A0, 0xE9D9BA },
  -- A barn's dark, weathered red, well apart from the accent.
  BARN = 0x8A4334,
  -- Corrugated roofs, rust, and the iron of rails, hoops and stoves.
  TIN = 0x8E949C,
  RUST = 0xA45C34,
  IRON = 0x35343A,
  -- The desert: sand, red rock and its pale bands, cactus and sage.
  SAND = 0xE6BC86,
  ROCK = 0xB05C3E,
  ROCK_PALE = 0xDDA06C,
  CACTUS = 0x5E8C4C,
  SAGE = 0x9DA978,
  PANE = gloss(0x32465A),
  -- The walls of rooms, mine shafts and niches.
  SHADE = 0x553D31,
}

-- Its pieces add their builders to this table, which they find here while it is being loaded.
package.loaded[...] = west
for _, piece in ipairs { "buildings", "country", "world" } do require("kit.themes.west." .. piece) end

return west
