-- Gestures that several effects share. Each plays itself; `at` is its start in seconds.
local notes = require "notes"
local instruments = require "instruments"

local foley = {}

function foley.between(low, high) return low + (high - low) * math.random() end
local between = foley.between

function foley.hit(material, pitch, at, gain, ring) play(instruments[material](pitch, ring), at, gain) end

-- Named notes, one after the other.
function foley.run(instrument, names, at, gap, gain)
  for name in names:gmatch "%S+" do
    play(instruments[instrument](notes.pitch(name), gap), at, gain)
    at = at + gap
  end
end

function foley.sparkle(at, gain) foley.run("glass", "G6 C7 E7 D7 G7", at, 0.055, gain) end

-- Air that swells and dies while its pitch follows `path`.
function foley.swish(path, length, at, gain)
  play(noise { length = length, attack = length * 0.4, release = length * 0.6, bands = { { path, 1.6 } } }, at, gain)
end

-- Noise that starts at once and dies.
function foley.puff(path, length, at, gain)
  play(noise { length = length, level = { 1, 0.45, 0.2, 0.07, 0 }, bands = { { path, 0.9 } } }, at, gain)
end

function foley.bubble(pitch, at, gain)
  play(tone { pitch = { pitch, pitch * 1.25, pitch * 1.9 }, length = 0.09, level = { 1, 0.55, 0.2, 0 } }, at, gain)
end

function foley.thump(pitch, at, gain)
  foley.hit("drum", pitch, at, gain, 0.4)
  foley.puff({ pitch * 5, pitch * 2 }, 0.16, at, gain * 0.5)
end

-- Small things landing at random, ever more softly.
function foley.scatter(material, count, low, high, at, length, gain)
  for i = 1, count do
    foley.hit(material, between(low, high), at + length * (i - math.random()) / count, gain * (1 - i / (count + 2)))
  end
end

-- A random curve, for what is rough or flickers.
function foley.ragged(points, low, high)
  local curve = {}
  for i = 1, points do curve[i] = between(low, high) end
  return curve
end

local SURFACES = {
  stone = { { 210, 1.2 }, { 560, 1.5, 0.5 }, { 1400, 1.2, 0.1 } },
  wood = { { 330, 3 }, { 720, 3, 0.6 }, { 1500, 2, 0.15 } },
  metal = { { 520, 14 }, { 1210, 18, 0.7 }, { 1930, 18, 0.3 }, { 800, 1, 0.12 } },
}

function foley.scrape(surface, length, at, gain, ease)
  ease = ease or length / 4
  play(noise { length = length, attack = ease, release = ease, bands = SURFACES[surface],
               level = foley.ragged(math.ceil(length * 40), 0.55, 1) }, at, gain)
end

local function buzz(count, slope)
  local harmonics = {}
  for n = 1, count do harmonics[n] = n ^ -slope end
  return harmonics
end

-- Wood that sticks and slips: a slow train of pulses through the resonances of a plank.
function foley.creak(rates, length, at, gain)
  play(tone { pitch = rates, length = length, attack = length / 4, release = length / 3, harmonics = buzz(40, 0.3),
              level = foley.ragged(9, 0.6, 1), bands = { { 430, 4 }, { 880, 5, 0.6 }, { 1450, 5, 0.2 } } }, at, gain)
end

-- "Mi-a-ow": the mouth opens and rounds again while the voice rises and falls.
function foley.meow(pitch, length, at, gain)
  local glide = {}
  for i, share in ipairs { 0.8, 0.98, 1.13, 1.2, 1.19, 1.12, 1.02, 0.92 } do glide[i] = pitch * share end
  play(tone { pitch = glide, length = length, attack = 0.04, release = length / 3, vibrato = 0.015,
              harmonics = buzz(10, 0.9), level = { 0.4, 0.8, 1, 1, 0.8, 0.6 },
              bands = { { { 500, 800, 1300, 1400, 1000, 650 }, 1.8 },
                        { { 3000, 2900, 2400, 2000, 1600, 1200 }, 3, 0.8 },
                        { glide, 2, 0.25 } } }, at, gain)
end

return foley
