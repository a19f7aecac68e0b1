-- Each instrument is a function of a pitch in hertz and the seconds for which it is held, and gives a clip.
local instruments = {}

-- A body rings for its own time unless it is held longer.
local function struck(modes, ring, attack)
  return function(pitch, held)
    return strike { pitch = pitch, length = math.max(ring, held or 0), modes = modes, attack = attack }
  end
end

local function plucked(brightness, ring)
  return function(pitch, held)
    return pluck { pitch = pitch, length = ring + (held or 0), brightness = brightness }
  end
end

local function blown(harmonics, attack, release, vibrato, scoop)
  return function(pitch, held)
    local glide = { pitch * (1 - scoop) }
    for i = 2, math.max(2, held // 0.07) do glide[i] = pitch end
    return tone { pitch = glide, length = held + release / 2, harmonics = harmonics, attack = attack,
                  release = release, vibrato = vibrato, level = { 0.9, 1, 0.85, 0.7 } }
  end
end

instruments.wood = struck({ { 1, 1 }, { 1.58, 0.5, 0.7 }, { 2.57, 0.35, 0.5 }, { 4.2, 0.15, 0.3 } }, 0.11)
instruments.stone = struck({ { 1, 1 }, { 1.41, 0.8, 0.8 }, { 2.13, 0.6, 0.6 }, { 2.9, 0.4, 0.5 }, { 3.7, 0.25, 0.4 } }, 0.08)
instruments.metal = struck({ { 1, 1 }, { 1.51, 0.5, 0.8 }, { 2.32, 0.45, 0.6 }, { 3.43, 0.2, 0.4 }, { 5.1, 0.1, 0.2 } }, 0.2)
instruments.glass = struck({ { 1, 1 }, { 1.003, 0.4 }, { 2.76, 0.14, 0.4 }, { 5.4, 0.04, 0.15 } }, 1.3, 0.003)
instruments.bell = struck({ { 0.5, 0.4 }, { 1, 1, 0.8 }, { 1.004, 0.4, 0.8 }, { 1.19, 0.35, 0.6 }, { 1.5, 0.2, 0.5 },
                            { 2, 0.45, 0.45 }, { 3, 0.15, 0.25 }, { 4.1, 0.06, 0.15 } }, 2.6)
instruments.marimba = struck({ { 1, 1 }, { 4, 0.22, 0.25 }, { 9.9, 0.04, 0.08 } }, 1.1, 0.003)
instruments.musicBox = struck({ { 1, 1 }, { 2, 0.18, 0.6 }, { 3, 0.06, 0.4 }, { 6.27, 0.06, 0.1 } }, 2.2, 0.002)
instruments.vibes = struck({ { 1, 1 }, { 1.007, 0.3 }, { 4, 0.16, 0.3 }, { 10, 0.02, 0.08 } }, 2.4, 0.004)
instruments.keys = struck({ { 1, 1 }, { 2, 0.35, 0.7 }, { 3, 0.12, 0.4 }, { 7, 0.03, 0.1 } }, 1.8, 0.005)
instruments.drum = struck({ { 1, 1 }, { 1.59, 0.5, 0.6 }, { 2.14, 0.35, 0.45 }, { 2.65, 0.2, 0.3 }, { 3.5, 0.1, 0.2 } }, 0.2, 0.003)

instruments.harp = plucked(0.35, 2)
instruments.guitar = plucked(0.6, 1.4)
instruments.lute = plucked(0.8, 0.9)
instruments.zither = plucked(0.9, 1.7)
instruments.bass = plucked(0.45, 1.1)

instruments.flute = blown({ 1, 0.22, 0.1, 0.03 }, 0.06, 0.14, 0.005, 0.008)
instruments.reedFlute = blown({ 1, 0.12, 0.25, 0.05, 0.05 }, 0.09, 0.18, 0.008, 0.025)
instruments.clarinet = blown({ 1, 0.04, 0.45, 0.04, 0.18, 0.02, 0.05 }, 0.04, 0.1, 0.002, 0)
instruments.whistle = blown({ 1, 0.03 }, 0.05, 0.16, 0.009, 0.035)
instruments.horn = blown({ 1, 0.7, 0.42, 0.22, 0.1, 0.05 }, 0.06, 0.16, 0.002, 0.03)
instruments.pad = blown({ 1, 0.3, 0.14, 0.06, 0.03 }, 0.7, 1.3, 0.002, 0)

-- The air that goes with a flute's note.
function instruments.breath(pitch, held)
  return noise { length = held + 0.05, attack = 0.03, release = 0.1, level = { 1, 0.5, 0.4, 0.3 },
                 bands = { { pitch * 2, 5 }, { 2600, 1.5, 0.25 } } }
end

function instruments.shaker(pitch, held)
  return noise { length = held, attack = 0.012, level = { 1, 0.35, 0.1, 0 }, bands = { { pitch, 1.5 } } }
end

return instruments
