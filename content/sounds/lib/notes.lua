-- Names of notes and chords. Notes are counted in semitones, with 60 for "C4".
local notes = {}

local LETTERS = { C = 0, D = 2, E = 4, F = 5, G = 7, A = 9, B = 11 }
local SIGNS = { [""] = 0, ["#"] = 1, b = -1 }
local CHORDS = {
  [""] = { 0, 4, 7 }, m = { 0, 3, 7 }, sus = { 0, 5, 7 }, sus2 = { 0, 2, 7 },
  ["7"] = { 0, 4, 7, 10 }, m7 = { 0, 3, 7, 10 }, maj7 = { 0, 4, 7, 11 },
}

local function split(name)
  local letter, sign, rest = name:match "^([A-G])([#b]?)(.*)$"
  assert(letter, "'" .. name .. "' is no note or chord")
  return LETTERS[letter] + SIGNS[sign], rest
end

function notes.number(name)
  local semitone, octave = split(name)
  return semitone + 12 * (assert(tonumber(octave), "'" .. name .. "' has no octave") + 1)
end

function notes.hertz(number) return 440 * 2 ^ ((number - 69) / 12) end

function notes.pitch(name) return notes.hertz(notes.number(name)) end

-- The notes of a chord from its root up, with the root in the octave that begins at `lowest`.
function notes.chord(name, lowest)
  local root, kind = split(name)
  local chord = {}
  for i, interval in ipairs(assert(CHORDS[kind], "unknown chord '" .. name .. "'")) do
    chord[i] = lowest + (root - lowest) % 12 + interval
  end
  return chord
end

return notes
