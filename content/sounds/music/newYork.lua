-- A late swing in F: vibraphone, a clarinet for the bridge, a walking bass and brushes.
local score = require "score"

local THEME = [[
  . C5 E5 G5 - E5 F5 A5 | - - - - F5 D5 C5 - | . Bb4 D5 F5 - D5 A5 G5 | - - - - E5 - . . |
  . C5 E5 G5 - E5 A5 C6 | - - A5 - F#5 - D5 - | Bb5 - A5 G5 - F5 D5 E5 | F5 - - - - - . . ]]
local BRIDGE = "D5 - - F5 A5 - F5 D5 | Db5 - - F5 Ab5 - F5 Db5 | C5 - - E5 G5 - E5 C5 | F#5 - - - A4 - C5 -"
local CLOSE = ". Bb4 D5 F5 - D5 A5 G5 | - - E5 - Eb5 D5 C5 A4 | F5 - - - - - . . | . . . . G4 A4 Bb4 -"

return { newYork = score {
  tempo = 90, steps = 8, swing = 0.32,
  chords = "Fmaj7 Dm7 Gm7 C7 | Am7 D7 Gm7 F | Bbmaj7 Bbm7 Am7 D7 | Gm7 C7 Fmaj7 C7",
  { "vibes", THEME, bars = { 1, 8 }, gain = 0.7, pan = -0.2 },
  { "clarinet", BRIDGE, bars = { 9, 12 }, gain = 0.33, pan = 0.1 },
  { "vibes", CLOSE, bars = { 13, 16 }, gain = 0.7, pan = -0.2 },
  { "keys", "c - - c - - . . | . . c - - . . .", lowest = "G3", strum = 0.006, gain = 0.14, pan = 0.4 },
  { "bass", "1 . 3 . 5 . 3 . | 1 . 5 . 8 . 5 .", lowest = "E2", gain = 0.55 },
  { "shaker", "o . x o o . x o", pitch = "A7", gain = 0.09, pan = -0.45 },
} }
