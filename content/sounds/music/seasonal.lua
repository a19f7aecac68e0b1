-- A holiday round in G major: music box and jingles, with a warm horn for the answer.
local score = require "score"

local THEME = [[
  B5 - D6 - G5 - A5 B5 | C6 - E6 - G5 - - - | B5 - A5 G5 E5 - G5 - | A5 - - - D5 - - - |
  B5 - D6 - G5 - A5 B5 | C6 - E6 - D6 - C6 - | A5 - B5 A5 F#5 - D5 - | G5 - - - - - . . ]]
local ANSWER = [[
  E4 - - - G4 - B4 - | D5 - - - B4 - F#4 - | G4 - - A4 C5 - E4 - | D4 - - - - - . . |
  E4 - A4 - C5 - - - | B4 - - A4 G4 - E4 - | G4 - - - E4 - G4 - | F#4 - - - A4 - . . ]]

return { seasonal = score {
  tempo = 88, steps = 8, reverb = 0.36,
  chords = "G C Em D | G Am D G | Em Bm C G | Am Em C D7",
  { "musicBox", THEME, bars = { 1, 8 }, gain = 0.7, pan = -0.15 },
  { "horn", ANSWER, bars = { 9, 16 }, gain = 0.42, pan = 0.1 },
  { "musicBox", ". . . . 8 . 12 10", lowest = "G4", bars = { 9, 16 }, gain = 0.2, pan = -0.5 },
  { "harp", "1 5 8 5 10 5 8 5", lowest = "D3", gain = 0.24, pan = 0.4 },
  { "pad", "c - - - - - - -", lowest = "G3", gain = 0.06, pan = -0.4 },
  { "bass", "1 - - - 5 - - .", lowest = "E2", gain = 0.45 },
  { "shaker", "x o x o x o x o", pitch = "E8", gain = 0.05, pan = 0.5 },
  { "metal", ". . x . . . x .", pitch = "G7", gain = 0.035, pan = 0.5 },
} }
