-- A stroll through the toy shop, in C major: marimba asks, flute answers, and they come home together.
local score = require "score"

local THEME = [[
  E5 - G5 - A5 G5 E5 - | C5 - E5 - - - D5 C5 | A4 - C5 - F5 - E5 C5 | D5 - - - - - . . |
  E5 - G5 - A5 G5 E5 - | C6 - B5 - A5 - E5 - | F5 - A5 - G5 F5 D5 - | E5 - D5 - C5 - - - ]]
local ANSWER = [[
  A5 - - - G5 - F5 - | G5 - - - D5 - - - | E5 - G5 - B5 - A5 G5 | A5 - - - - - E5 - |
  F5 - - - E5 - D5 - | E5 - G5 - C6 - - - | A5 - G5 - F5 - E5 - | D5 - - - - - . . ]]
local CLOSE = "E5 - G5 - A5 G5 E5 - | A5 - C6 - A5 - F5 - | G5 - F5 - D5 - B4 - | C5 - - - - - . ."

return { hub = score {
  tempo = 92, steps = 8, swing = 0.14,
  chords = "C Am F G | C Am Dm7 C | F G Em Am | Dm C F G | C F G7 C",
  { "marimba", THEME, bars = { 1, 8 }, gain = 1, pan = -0.15 },
  { "flute", ANSWER, bars = { 9, 16 }, gain = 0.42, pan = 0.15, breath = 0.12 },
  { "marimba", CLOSE, bars = { 17, 20 }, gain = 0.9, pan = -0.15 },
  { "flute", "G4 - - - C5 - - - | C5 - - - A4 - - - | B4 - - - - - G4 - | E4 - - - - - . .", bars = { 17, 20 }, gain = 0.25, pan = 0.3 },
  { "musicBox", ". . . . . . . . | . . . . 12 . 10 8", lowest = "C5", gain = 0.13, pan = 0.5 },
  { "guitar", ". . c - . . c -", lowest = "G3", strum = 0.015, gain = 0.2, pan = 0.4 },
  { "pad", "c - - - - - - -", lowest = "E3", gain = 0.06, pan = -0.4 },
  { "bass", "1 - - . 5 - - .", lowest = "F2", gain = 0.55 },
  { "shaker", ". o x o . o x o", pitch = "C8", bars = { 5, 20 }, gain = 0.07, pan = -0.5 },
  { "wood", ". . . . . . x . | . . . o . . x .", pitch = "G5", bars = { 9, 16 }, gain = 0.14, pan = 0.5 },
} }
