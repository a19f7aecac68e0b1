local foley = require "foley"
local hit, run, sparkle, meow, between = foley.hit, foley.run, foley.sparkle, foley.meow, foley.between

local HALL = { reverb = 0.2 }

return {
  catPickup = function() meow(620, 0.55, 0, 1); sparkle(0.36, 0.2); return { reverb = 0.1 } end,
  postPickup = function()
    foley.swish({ 1200, 2600 }, 0.16, 0, 0.5)
    run("musicBox", "G5 B5 D6 G6", 0.1, 0.09, 0.7)
    return HALL
  end,
  itemPickup = function() foley.bubble(380, 0, 0.7); run("marimba", "E5 A5", 0.05, 0.1, 1); return HALL end,
  itemUse = function() hit("wood", 460, 0, 1); run("marimba", "G4 D5 G5", 0.07, 0.07, 0.7); return HALL end,
  puzzleSolved = function()
    run("marimba", "G4 C5 E5 G5", 0, 0.1, 0.8)
    run("vibes", "C4 E5 G5 C6", 0.44, 0.012, 0.45)
    sparkle(0.55, 0.15)
    return HALL
  end,
  -- A toy fanfare, with cats for a crowd and paws for applause.
  cheering = function()
    run("horn", "G4 C5 E5", 0, 0.15, 0.5)
    run("harp", "C3 G3 E4 C5 E5 G5 C6", 0.45, 0.03, 0.35)
    for i = 0, 6 do meow(between(480, 800), between(0.4, 0.65), 0.6 + 0.22 * i, 0.42 - 0.035 * i) end
    for i = 1, 70 do foley.puff(between(900, 1900), 0.05, 0.45 + i * 0.03 + between(0, 0.05), 0.3 * (1 - i / 75)) end
    sparkle(1.9, 0.1)
    return HALL
  end,
  catsAppear = function()
    run("harp", "C4 E4 G4 A4 C5 D5 E5 G5 A5 C6", 0, 0.06, 0.5)
    for i = 0, 4 do foley.bubble(400 + 90 * i, 0.2 + 0.12 * i, 0.4) end
    meow(760, 0.32, 0.8, 0.6)
    return HALL
  end,
  potBreak = function()
    hit("stone", 430, 0, 1, 0.18)
    foley.puff({ 1800, 900 }, 0.2, 0, 0.6)
    foley.scatter("stone", 12, 800, 1900, 0.04, 0.5, 0.6)
  end,
  torch = function()
    foley.swish({ 160, 620, 380, 240 }, 0.6, 0, 1)
    play(noise { length = 1.3, attack = 0.2, release = 0.8, level = foley.ragged(24, 0.3, 1), bands = { { 260, 0.8 } } }, 0.1, 0.6)
    for _ = 1, 9 do foley.puff(between(1500, 2800), 0.025, between(0.2, 1.2), 0.2) end
  end,
}
