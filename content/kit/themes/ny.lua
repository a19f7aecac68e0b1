-- New York: brownstone and brick row houses with stoops, cornices and fire escapes, shops under awnings, water
-- towers on tar roofs, neon and billboards, steel girders; yellow cabs in the street, and a city of towers across
-- a river with bridges, under a clear late-afternoon sky.
local ny = {
  hat = 5,
  music = "newYork",
  environment = { skyColor = rgba(0x3F78C8), horizonColor = rgba(0xF4DCC8), fogStart = 9, fogEnd = 40,
                  ambientSky = rgba(0xAEBEDE), ambientGround = rgba(0xA69A98), fillColor = rgba(0xA4A2AE) },
  -- A low sun, warm but not yet golden.
  light = { color = rgba(0xFFE6C4) },
  sunHeight = 30,

  -- Walls: brownstone, red and dark brick, and the pale limestone of lintels, sills, courses and copings.
  BROWNSTONE = 0x7E5646,
  BRICK = 0x9A4B3B,
  DARK_BRICK = 0x66372F,
  LIMESTONE = 0xE2D6BE,
  -- Cast iron: railings, lamp posts, shop fronts; black, or the city's dark green.
  CAST_IRON = 0x2C2D33,
  IRON_GREEN = 0x2E4E40,
  -- Fire escapes, and the steel of frames and girders: grey and blue-grey, never a red-lead that would read as
  -- the accent.
  FIRE_ESCAPE = 0x3D434C,
  GIRDER = 0x667A8E,
  -- Tar roofs, asphalt and the concrete of sidewalks and kerbs.
  TAR = 0x45424A,
  ASPHALT = 0x4E4D55,
  CONCRETE = 0xBDB7AE,
  KERB = 0x9A958E,
  -- The cedar staves of water towers.
  CEDAR = 0xA36E48,
  CAB = 0xF4BC1C,
  -- Neon, in tubes of these colours; none is the accent's red.
  NEON = { 0xFF5FB0, 0x4FE6F2, 0x6C86FF, 0x8CF25A, 0xC27CFF, 0xFFD45A },
  -- Billboard paper and the bright inks printed on it.
  PAPER = 0xF3EAD4,
  INKS = { 0x2F6FB8, 0xF2B32E, 0x3C9A6A, 0xE86FA0, 0x2B2B3A },
  -- Awnings' stripes.
  AWNINGS = { { 0x2F6A4E, 0xF3EAD4 }, { 0x2F5A9A, 0xF3EAD4 }, { 0xE5A93A, 0xF3EAD4 }, { 0x7A3D6E, 0xE9D9C0 } },
  PANE = gloss(0x2E4258),
  -- The walls of rooms, shops and niches.
  SHADE = 0x4A3834,
}

-- Its pieces add their builders to this table, which they find here while it is being loaded.
package.loaded[...] = ny
for _, piece in ipairs { "buildings", "signs", "steel", "street", "world" } do require("kit.themes.ny." .. piece) end

return ny
