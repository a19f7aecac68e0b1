-- The shape of the sign with the game's name, standing on y = 0.
local garden = require "kit.themes.garden"

local function bowl(bottom, top, reach)
  local radius = (top - bottom) / 2
  return chain({ { -0.28, top } }, arc(radius, 90, -90, 6, { reach - radius, bottom + radius }), { { -0.28, bottom } })
end

-- Each letter is its width and its strokes, 1 high about the origin.
local STEM = { { -0.28, 0.5 }, { -0.28, -0.5 } }
local LETTERS = {
  { 0.92, { { -0.36, 0.5 }, { 0.36, 0.5 } }, { { 0, 0.5 }, { 0, -0.5 } } },
  { 1.0, { { -0.36, -0.5 }, { 0, 0.5 } }, { { 0, 0.5 }, { 0.36, -0.5 } }, { { -0.2, -0.2 }, { 0.2, -0.2 } } },
  { 1.24, { { -0.42, -0.5 }, { -0.4, 0.5 } }, { { -0.4, 0.5 }, { 0, -0.15 } }, { { 0, -0.15 }, { 0.4, 0.5 } }, { { 0.4, 0.5 }, { 0.42, -0.5 } } },
  { 0.98, STEM, bowl(0.04, 0.5, 0.24), bowl(-0.5, 0.04, 0.3) },
  { 0.98, STEM, bowl(-0.04, 0.5, 0.28), { { -0.02, -0.04 }, { 0.3, -0.5 } } },
  { 0.92, STEM, { { -0.28, 0.5 }, { 0.26, 0.5 } }, { { -0.28, 0 }, { 0.16, 0 } }, { { -0.28, -0.5 }, { 0.26, -0.5 } } },
  { 0.88, STEM, { { -0.28, -0.5 }, { 0.28, -0.5 } } },
}
local SIZE, WIDTH, HEIGHT = 0.118, 0.96, 0.25

local word, x = {}, -6.92 / 2
for i, letter in ipairs(LETTERS) do
  local strokes = group(times(#letter - 1, function(n) return extrude(stroke(letter[n + 1], 0.25), 0.14) end))
  word[i] = strokes:turn(0, 0, i % 2 == 0 and -3 or 3):move(x + letter[1] / 2, i % 2 == 0 and -0.04 or 0.04, 0):scale(SIZE)
  x = x + letter[1]
end

local outline = rectangle(WIDTH, HEIGHT, 0.07)
local bulbs = sphere(0.0105, 6):row(13, 0.068, 0, 0):row(2, 0, HEIGHT + 0.024, 0):move(0, 0, -0.024):paint(unlit(0xFFF6C8))
return group {
  prism(outline, 0.03):move(0, 0, 0.015):paint(garden.PLUM), border(outline, 0.024, 0.02):paint(garden.BRASS), bulbs,
  group(word):paint(glowing(garden.CREAM, 0x5A5030)),
}:move(0, HEIGHT / 2 + 0.024, 0)
