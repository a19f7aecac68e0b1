-- A garden in the five-note Hirajoshi scale on A: zither, a bamboo flute's answer, a far drum.
local score = require "score"

local THEME = [[
  E5 - A5 - B5 - C6 B5 | A5 - - - E5 - - - | F5 - A5 F5 E5 - C5 - | B4 - - - - - . . |
  A4 B4 C5 - E5 - F5 E5 | A5 - - - F5 - E5 C5 | B4 - E5 - C5 B4 - - | A4 - - - - - . . ]]
local ANSWER = [[
  A5 - - - - - C6 - | B5 - A5 - E5 - - - | F5 - - - A5 - F5 - | E5 - - - - - . . |
  C5 - E5 - A5 - - - | F5 - - E5 C5 - - - | B4 - - - E5 - B4 - | A4 - - - - - . . ]]

return { tokyo = score {
  tempo = 74, steps = 8, reverb = 0.38,
  chords = "Am Asus2 F Esus | Am F Esus Am | F Am Fmaj7 Esus | Am F Esus Asus2",
  { "zither", THEME, bars = { 1, 8 }, gain = 0.95, pan = -0.2 },
  { "reedFlute", ANSWER, bars = { 9, 16 }, gain = 0.36, pan = 0.1, breath = 0.35 },
  { "guitar", "1 . 5 8 . . 5 . | 1 . 5 8 . 10 8 .", lowest = "E3", gain = 0.3, pan = 0.4 },
  { "pad", "c - - - - - - -", lowest = "A3", gain = 0.05, pan = -0.4 },
  { "bass", "1 - - - - - - -", lowest = "E2", gain = 0.4 },
  { "drum", "x - - . . . . . | . . . . o - o -", pitch = "E2", gain = 0.35 },
  { "wood", ". . . . . . . . | . . . . . . x .", pitch = "B5", gain = 0.14, pan = -0.55 },
} }
