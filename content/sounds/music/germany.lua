-- A village waltz in F major: clarinet over an oom-pah-pah, answered by the town clock's music box.
local score = require "score"

local THEME = [[
  C5 - F5 - A5 - | A5 - - G5 F5 - | G5 - E5 - C5 - | Bb4 - - - . . |
  Bb4 - E5 - G5 - | Bb5 - - A5 G5 - | A5 - G5 - E5 - | F5 - - - . . ]]
local ANSWER = [[
  D5 - F5 - Bb5 - | D6 - - C6 Bb5 - | A5 - C6 - A5 - | F5 - - - - - |
  G5 A5 Bb5 - D5 - | F5 G5 A5 - C5 - | D5 - G5 - B5 - | C6 - Bb5 - G5 - ]]

return { germany = score {
  tempo = 100, steps = 6,
  chords = "F F C C7 | C7 Gm C7 F | Bb Bb F F | Gm F G7 C7 | F F C C7 | C7 Gm C7 F",
  { "clarinet", THEME, octave = -1, bars = { 1, 8 }, gain = 0.42, pan = -0.15 },
  { "musicBox", ANSWER, bars = { 9, 16 }, gain = 0.7, pan = 0.15 },
  { "clarinet", THEME, octave = -1, bars = { 17, 24 }, gain = 0.38, pan = -0.15 },
  { "musicBox", THEME, bars = { 17, 24 }, gain = 0.35, pan = 0.3 },
  { "lute", ". . c - c -", lowest = "A3", strum = 0.012, gain = 0.2, pan = 0.4 },
  { "horn", "1 - . . . . | 5 - . . . .", lowest = "C2", gain = 0.35, pan = -0.1 },
  { "wood", ". . x . o .", pitch = "C6", bars = { 9, 24 }, gain = 0.1, pan = -0.5 },
} }
