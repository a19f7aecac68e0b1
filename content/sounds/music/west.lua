-- An easy ride in G Mixolydian: a whistler, a guitar that answers, and hooves.
local score = require "score"

local THEME = [[
  D5 - G5 - - - A5 B5 | D6 - - - B5 - G5 - | A5 - - - F5 - A5 - | G5 - - - - - . . |
  E5 - G5 - - - A5 C6 | B5 - - - G5 - D5 - | F5 - A5 - C6 - A5 - | G5 - - - - - . . ]]
local ANSWER = "E4 - G4 A4 B4 - G4 - | C5 - B4 A4 G4 - E4 - | D4 - G4 A4 B4 - D5 - | A4 - - - F#4 - D4 -"
local CLOSE = "D5 - G5 - - - A5 B5 | C6 - - - G5 - E5 - | F5 - - - A5 - F5 - | G5 - - - - - . ."

return { west = score {
  tempo = 84, steps = 8, swing = 0.3,
  chords = "G G F G | C G F G | Em C G D | G C F G",
  { "whistle", THEME, bars = { 1, 8 }, gain = 0.33, pan = -0.1, breath = 0.06 },
  { "zither", ANSWER, bars = { 9, 12 }, gain = 0.9, pan = -0.2 },
  { "whistle", CLOSE, bars = { 13, 16 }, gain = 0.33, pan = -0.1, breath = 0.06 },
  { "guitar", ". . c - . . c -", lowest = "G3", strum = 0.02, gain = 0.24, pan = 0.4 },
  { "bass", "1 - - . 5 - - .", lowest = "E2", gain = 0.6 },
  { "wood", "x . . o x . . o", pitch = "D5", gain = 0.17, pan = -0.5 },
  { "wood", ". . x . . . x .", pitch = "A4", gain = 0.17, pan = -0.4 },
} }
