local foley = require "foley"
local hit, between = foley.hit, foley.between

local LENGTH = 2

-- A loop of what `action(time, index)` plays at even intervals.
local function every(count, action)
  for i = 0, count - 1 do action(i * LENGTH / count, i) end
end

-- Overlapping strokes, which add up to a steady rub.
local function rub(surface, gain)
  every(8, function(at) foley.scrape(surface, 1, at, gain, 0.5) end)
end

local sounds = {
  slideStone = function()
    rub("stone", 1)
    every(14, function(at) hit("stone", between(300, 700), at + between(0, 0.1), 0.15) end)
  end,
  slideWood = function() rub("wood", 1) end,
  slideMetal = function() rub("metal", 1) end,
  turn = function()
    rub("wood", 0.25)
    every(16, function(at, i) hit("wood", i % 2 == 0 and 560 or 480, at + 0.03, between(0.5, 0.7)) end)
  end,
  gears = function()
    rub("stone", 0.25)
    every(24, function(at, i) hit("metal", 600 + 70 * (i % 3), at + 0.02, between(0.2, 0.3)) end)
    every(8, function(at) hit("wood", 210, at + 0.06, 0.6) end)
  end,
  rope = function()
    rub("wood", 0.2)
    every(4, function(at) foley.creak({ between(30, 40), between(55, 75), 45 }, 0.55, at, 1) end)
  end,
  water = function()
    every(8, function(at)
      play(noise { length = 1, attack = 0.5, release = 0.5, bands = { { foley.ragged(12, 600, 1400), 1.2 } } }, at, 0.4)
    end)
    every(44, function(at) foley.bubble(between(350, 1100), at + between(0, 0.06), between(0.1, 0.35)) end)
  end,
  -- Each swell lasts the whole loop and two overlap, in phase because the pitches are whole hertz.
  hum = function()
    for i, pitch in ipairs { 131, 196, 262, 264 } do
      local swell = tone { pitch = pitch, length = LENGTH, attack = 1, release = 1, harmonics = { 1, 0.3, 0.1 } }
      every(2, function(at) play(swell, at, 1 / i) end)
    end
  end,
}

local loops = {}
for name, sound in pairs(sounds) do
  loops[name] = function() loop { length = LENGTH }; sound() end
end
return loops
