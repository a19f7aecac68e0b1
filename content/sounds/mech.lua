local foley = require "foley"
local instruments = require "instruments"
local hit, run, swish, puff = foley.hit, foley.run, foley.swish, foley.puff
local scrape, thump, creak, between = foley.scrape, foley.thump, foley.creak, foley.between

local HALL = { reverb = 0.25 }

return {
  detent = function() hit("wood", 920, 0, 1); hit("wood", 520, 0.012, 0.5) end,
  button = function() hit("wood", 420, 0, 1); hit("wood", 680, 0.08, 0.55) end,
  lever = function()
    for i = 0, 3 do hit("wood", 600 + 60 * i, 0.05 * i, 0.4) end
    hit("metal", 330, 0.24, 0.6)
    thump(150, 0.24, 0.7)
  end,
  latch = function() hit("metal", 980, 0, 0.5); hit("metal", 620, 0.09, 0.8); hit("wood", 310, 0.09, 0.8) end,
  tile = function() scrape("stone", 0.1, 0, 0.3); hit("stone", 560, 0.07, 1, 0.12) end,
  swap = function() swish({ 500, 1200, 600 }, 0.24, 0, 0.5); hit("wood", 520, 0.2, 0.9); hit("wood", 690, 0.27, 0.8) end,
  slide = function() scrape("wood", 0.4, 0, 0.8); hit("wood", 330, 0.36, 0.8) end,
  doorWood = function()
    hit("wood", 520, 0, 0.6)
    creak({ 38, 62, 85, 70 }, 0.7, 0.06, 0.8)
    hit("wood", 190, 0.76, 1, 0.25)
  end,
  doorStone = function()
    scrape("stone", 1.2, 0, 1)
    thump(105, 1.08, 0.9)
    foley.scatter("stone", 5, 600, 1200, 1.12, 0.3, 0.15)
  end,
  doorMetal = function()
    hit("metal", 700, 0, 0.5)
    scrape("metal", 0.8, 0.05, 0.6)
    hit("metal", 185, 0.78, 1, 0.9)
    return { reverb = 0.12 }
  end,
  rise = function()
    scrape("stone", 1.1, 0, 0.6)
    play(tone { pitch = { 131, 175, 262 }, length = 1.1, attack = 0.3, release = 0.3, harmonics = { 1, 0.5, 0.2 } }, 0, 0.25)
    hit("wood", 350, 1.02, 0.8, 0.2)
  end,
  thud = function() thump(115, 0, 1) end,
  fall = function()
    play(tone { pitch = { 900, 720, 380 }, length = 0.45, attack = 0.08, release = 0.1 }, 0, 0.2)
    thump(125, 0.44, 1)
    hit("wood", 260, 0.62, 0.4)
    hit("wood", 280, 0.73, 0.2)
  end,
  creak = function() creak({ 34, 55, 92, 78, 48 }, 0.7, 0, 1) end,
  bell = function() run("bell", "C5", 0, 0, 1); return HALL end,
  chime = function() run("glass", "E6 C6 G6", 0, 0.11, 1); return HALL end,
  glow = function()
    for i, pitch in ipairs { 392, 523.3, 659.3, 784, 787 } do
      play(tone { pitch = pitch, length = 1.1, attack = 0.25, release = 0.8, vibrato = 0.004 }, 0.06 * (i - 1), 0.4)
    end
    foley.sparkle(0.3, 0.15)
    return HALL
  end,
  splash = function()
    foley.bubble(210, 0, 0.8)
    puff({ 900, 2100, 1300 }, 0.65, 0.02, 1)
    for i = 1, 12 do foley.bubble(between(450, 1300), 0.08 + 0.05 * i + between(0, 0.04), 0.4 - 0.028 * i) end
  end,
  whoosh = function() swish({ 250, 700, 1200, 600, 300 }, 0.6, 0, 1) end,
  harp = function() run("harp", "C4 D4 E4 G4 A4 C5 D5 E5 G5", 0, 0.065, 1); return HALL end,
  thunder = function()
    puff({ 900, 300, 150 }, 0.7, 0, 0.8)
    play(noise { length = 2.6, attack = 0.1, release = 2, level = foley.ragged(26, 0.25, 1),
                 bands = { { { 200, 110, 80 }, 0.8 }, { { 480, 220 }, 1, 0.3 } } }, 0.03, 1)
    return HALL
  end,
  horn = function()
    play(instruments.horn(196, 0.25), 0, 0.9)
    play(instruments.horn(261.6, 0.8), 0.3, 1)
    return HALL
  end,
  zap = function()
    play(tone { pitch = { 1400, 620, 950, 420, 620, 280, 200 }, length = 0.3, harmonics = { 1, 0.2, 0.2 },
                level = { 1, 0.7, 0 } }, 0, 1)
    puff({ 2400, 900 }, 0.2, 0, 0.35)
  end,
  poof = function() puff({ 1000, 480, 260 }, 0.42, 0, 1); foley.bubble(170, 0, 0.4) end,
  wrong = function() run("marimba", "Eb4 C4", 0, 0.17, 1) end,
}
