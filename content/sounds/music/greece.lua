-- An island dance in seven, in D Dorian: a long-necked lute sings over a lyre, and pipes answer.
local score = require "score"

local THEME = [[
  A4 - D5 E5 - F5 - | G5 - F5 E5 - D5 - | E5 - D5 C5 - E5 - | D5 - - A4 - - - |
  A4 - D5 E5 - F5 - | G5 - A5 B5 - G5 - | A5 - G5 E5 - C5 - | D5 - - - - . . ]]
local ANSWER = [[
  A5 - - C6 - A5 - | G5 - - E5 - G5 - | B5 - A5 G5 - B5 - | A5 - - - - . . |
  A5 - G5 F5 - A5 - | G5 - F5 E5 - C5 - | D5 - E5 G5 - B4 - | E5 - - - - . . ]]

return { greece = score {
  tempo = 100, steps = 7,
  chords = "Dm G C Dm | Dm G Am Dm | F C G Dm | F C G Am | Dm G C Dm | Dm G Am Dm",
  { "zither", THEME, bars = { 1, 8 }, gain = 0.95, pan = -0.2 },
  { "flute", ANSWER, bars = { 9, 16 }, gain = 0.4, pan = 0.1, breath = 0.25 },
  { "zither", THEME, bars = { 17, 24 }, gain = 0.85, pan = -0.2 },
  { "flute", "5 - - - - - - | 3 - - 5 - - -", lowest = "C4", bars = { 17, 24 }, gain = 0.18, pan = 0.25, breath = 0.25 },
  { "harp", "1 5 8 10 - 8 5", lowest = "C3", gain = 0.28, pan = 0.4 },
  { "pad", "c - - - - - -", lowest = "F3", bars = { 9, 24 }, gain = 0.05, pan = -0.4 },
  { "bass", "1 - - 5 - - .", lowest = "F2", gain = 0.45 },
  { "drum", "x - . o . o .", pitch = "A2", gain = 0.3, pan = -0.1 },
  { "shaker", ". . o x . x .", pitch = "D8", bars = { 5, 24 }, gain = 0.07, pan = -0.5 },
} }
