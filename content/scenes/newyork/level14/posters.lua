-- Three revolving poster cases on the cinema's back wall. Each turns on its knob between a face with a display
-- and two buttons, which count its number down and up, and a face with a die's pips: each display must show
-- its own case's pips. Then a lift brings the eighth cat up into the niche over the middle case.
local plan = require "plan"
local ny = require "kit.themes.ny"

local cinema = plan.cinema
local WIDTH, HEIGHT, GAP = 0.1, 0.14, 0.15
local FOOT = 0.03
-- Segment k of a display, as { x, y, width, height } about its middle: 0 lower left, 1 and 2 bottom, 3 lower
-- right, 4 and 5 middle, 6 upper left, 7 and 8 top, 9 upper right.
local SEGMENTS = {
  { -0.012, -0.011, 0.004, 0.018 }, { -0.006, -0.022, 0.01, 0.004 }, { 0.006, -0.022, 0.01, 0.004 },
  { 0.012, -0.011, 0.004, 0.018 }, { -0.006, 0, 0.01, 0.004 }, { 0.006, 0, 0.01, 0.004 },
  { -0.012, 0.011, 0.004, 0.018 }, { -0.006, 0.022, 0.01, 0.004 }, { 0.006, 0.022, 0.01, 0.004 },
  { 0.012, 0.011, 0.004, 0.018 },
}
-- By display: the case that carries it, its buttons, and the pips on the case's back.
local CASES = {
  { panel = 3, digits = "pano1Numbers_", down = 1, pips = 4, x = -GAP },
  { panel = 2, digits = "pano2Numbers_", down = 3, pips = 6, x = 0 },
  { panel = 1, digits = "pano3Numbers_", down = 5, pips = 5, x = GAP },
}
local LIT = glowing(ny.NEON[2])

for _, case in ipairs(CASES) do
  local centre = cinema.north:move(case.x, FOOT + HEIGHT / 2, -0.04)
  local panel = door("panelsPosters_" .. case.panel, { at = centre, turn = { 0, 360, 0 }, time = 2, ease = ease.linear,
    sound = "mech/swap", shape = {
      box(WIDTH, HEIGHT, 0.01, 0.002):paint(ny.CAST_IRON),
      plate(WIDTH - 0.012, HEIGHT - 0.012, 0.002):move(0, 0, -0.005):paint(ny.PAPER),
      plate(WIDTH - 0.012, HEIGHT - 0.012, 0.002):turn(0, 180, 0):move(0, 0, 0.005):paint(ny.PAPER),
      symbol("pips" .. case.pips, 0.07):turn(0, 180, 0):move(0, 0, 0.007):paint(ny.INKS[1]),
      plate(0.04, 0.06, 0.002):move(0, 0.025, -0.0062):paint(0x1C1C24),
    } })
  local face = centre:move(0, 0.025, -0.0075)
  for k, segment in ipairs(SEGMENTS) do
    node(case.digits .. k):place(face:move(segment[1], segment[2], 0))
      :dress(decal(rectangle(segment[3], segment[4]), 0.0008):paint(LIT))
  end
  -- Down on the left, up on the right.
  for i, side in ipairs { -1, 1 } do
    button("clivkersPano_" .. (case.down + i - 1), { at = centre:move(side * 0.026, -0.04, -0.006), radius = 0.013,
      on = panel, sign = symbol("chevron", 0.012):turn(0, 0, side < 0 and 180 or 0) })
  end
  drum("panelRotators_" .. case.panel, { at = cinema.north:move(case.x, FOOT / 2, -0.04), radius = 0.02,
    height = FOOT - 0.004, speed = 1, faces = symbols({ "arrow", "arrow" }, 0.014, ACCENT_MARK) })
  view("postersZoom_" .. case.panel, "camPosters_" .. case.panel,
       { at = centre:move(0, -0.02, 0), size = { 0.36, 0.24 }, pitch = 8, area = { 0.12, 0.18, 0.08 } })
end

-- The eighth cat's lift rises out of the wall into a niche over the middle case.
local sill = cinema.north:move(0, 0.26, 0)
ny.niche(cinema, sill, 0.09, 0.09, 0.06, true)
local lift = door("starCatRiser", { at = sill:move(0, -0.13, 0.03), move = { 0, 0.136, 0 }, time = 1.4, sound = "mech/rise",
                                   shape = block(0.07, 0.006, 0.05):paint(ny.LIMESTONE) })
cat("alien_8", { at = lift:frame():move(0, 0.006, 0) })
