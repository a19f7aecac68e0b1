-- A slow caravan in the Hijaz mode on D: reed flute over lute and goblet drum, answered by a zither.
local score = require "score"

local THEME = [[
  D5 - - Eb5 F#5 - G5 - | A5 - - - G5 F#5 G5 - | G5 - Eb5 - C5 - Eb5 - | D5 - - - - - . . |
  D5 - - Eb5 F#5 - G5 - | Bb5 - - A5 G5 - A5 Bb5 | G5 - F#5 G5 Eb5 - - - | D5 - - - - - . . ]]
local ANSWER = [[
  G4 - Bb4 - D5 D5 C5 Bb4 | C5 - Eb5 - G5 - Eb5 C5 | Bb4 - C5 Bb4 G4 - A4 Bb4 | A4 - G4 F#4 A4 - - - ]]
local CLOSE = "Bb5 - - - A5 - G5 - | G5 - - F#5 Eb5 - C5 - | Eb5 - G5 - F#5 - Eb5 - | D5 - - - - - . ."

return { egypt = score {
  tempo = 80, steps = 8,
  chords = "D D Cm D | D Gm Eb D | Gm Cm Gm D | Gm Cm Cm D",
  { "reedFlute", THEME, bars = { 1, 8 }, gain = 0.45, pan = -0.15, breath = 0.2 },
  { "zither", ANSWER, bars = { 9, 12 }, gain = 1, pan = 0.15 },
  { "reedFlute", CLOSE, bars = { 13, 16 }, gain = 0.45, pan = -0.15, breath = 0.2 },
  { "zither", CLOSE, octave = -1, bars = { 13, 16 }, gain = 0.45, pan = 0.3 },
  { "lute", "1 . 5 8 . 5 8 5 | 1 . 5 8 . 10 8 5", lowest = "C3", gain = 0.36, pan = 0.4 },
  { "pad", "c - - - - - - -", lowest = "F#3", gain = 0.06, pan = -0.4 },
  { "bass", "1 - - - 1 - - .", lowest = "G2", gain = 0.45 },
  { "drum", "x - . . x - . . | x - . . x - . o", pitch = "D2", gain = 0.45 },
  { "drum", ". o . x . . x . | . o . x . o x o", pitch = "A4", gain = 0.18, pan = -0.35 },
  { "glass", "x . . . . . . . | . . . . . . . .", pitch = "D7", gain = 0.05, pan = 0.6 },
} }
