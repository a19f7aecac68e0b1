-- Adrift in E flat Lydian: glass over a rippling harp, and a far voice that answers.
local score = require "score"

local THEME = [[
  G5 - - Bb5 - D6 | C6 - - A5 - - | Bb5 - G5 Eb5 - G5 | A5 - - - - - |
  Bb5 - - D6 - F6 | Eb6 - - C6 - G5 | A5 - C6 A5 - F5 | G5 - - - - - ]]
local ANSWER = [[
  Eb5 - - - D5 C5 | D5 - - Bb4 - - | F5 - - - Eb5 D5 | C5 - - - - . |
  G5 - - - F5 Eb5 | D5 - - G5 - - | Eb5 - - G5 - Bb5 | A5 - - - - . ]]

return { atlantis = score {
  tempo = 66, steps = 6, reverb = 0.55,
  chords = "Ebmaj7 F Eb F | Gm7 Cm F Eb | Cm Gm Bb F | Cm7 Gm Eb F",
  { "glass", THEME, bars = { 1, 8 }, gain = 0.7, pan = -0.15 },
  { "whistle", ANSWER, bars = { 9, 16 }, gain = 0.28, pan = 0.1 },
  { "harp", "1 5 8 10 12 8", lowest = "C3", gain = 0.28, pan = 0.4 },
  { "pad", "c - - - - -", lowest = "G3", gain = 0.1, pan = -0.4 },
  { "pad", "1 - - - - -", lowest = "Eb2", gain = 0.17 },
  { "marimba", ". . . . . . | . . . . 8 12", lowest = "C5", gain = 0.12, pan = -0.6 },
  { "drum", "x - . o . .", pitch = "Bb2", bars = { 9, 16 }, gain = 0.16 },
} }
