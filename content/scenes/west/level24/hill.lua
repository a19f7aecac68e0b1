-- The red rock that the mine is dug into: a crag on the north-east of the base, with the adit's dark mouth
-- in its timbers at the end of the coal yard's rails, and the rock broken round the shaft's collar.
local west, plan = require "kit.themes.west", require "plan"
local TIMBER, IRON, ROCK, ROCK_PALE, SHADE = west.TIMBER, west.IRON, west.ROCK, west.ROCK_PALE, west.SHADE
local COAL = 0x2E2A2C

-- The crag, its long side along the rim behind the coal yard's end, and the boulders fallen from it.
local CRAG = at(0.6, 0, 0.3, 153)
scenery(group {
  west.mesa(0.46, 0.8, 0.22):at(CRAG),
  rock(0.07):move(0.3, 0, 0.06):paint(ROCK):at(CRAG), rock(0.05):move(-0.26, 0, -0.1):paint(ROCK_PALE):at(CRAG),
})

-- The adit, dug into the crag's end where the rails run on past the engine's buffer: a black mouth in a frame
-- of squared timbers, and an ore cart heaped with coal on the rails before it.
local adit = at(0.45, 0, 0.5, 90)
local MOUTH_W, MOUTH_H = 0.1, 0.13
scenery(group {
  block(MOUTH_W, MOUTH_H, 0.12, 0):move(0, 0, 0.06):paint(darker(SHADE, 0.6)),
  block(0.016, MOUTH_H + 0.01, 0.016, 0.002):move(-MOUTH_W / 2 - 0.004, 0, -0.006):row(2, MOUTH_W + 0.008, 0, 0):paint(TIMBER),
  box(MOUTH_W + 0.05, 0.02, 0.02, 0.002):move(0, MOUTH_H + 0.018, -0.006):paint(TIMBER),
  box(MOUTH_W + 0.02, 0.012, 0.09, 0.002):move(0, MOUTH_H + 0.004, 0.04):paint(darker(TIMBER, 0.2)),
}:at(adit))
trim(plan.track(0.32):at(at(0.29, 0, 0.5)))
node("liversTester"):place(adit:move(0, 0.011, -0.08)):dress(group {
  tiers({ { 0.014, 0.05, 0.036 }, { 0.05, 0.064, 0.046 } }, 0.004):paint(west.RUST),
  box(0.066, 0.006, 0.048, 0.001):move(0, 0.05, 0):paint(IRON),
  rock(0.024):scale(1.2, 0.5, 0.9):move(0, 0.048, 0):paint(COAL),
  cylinder(0.009, 0.004, 8, 0):turn(0, 0, 90):move(0.02, 0.009, 0.024):row(2, -0.04, 0, 0):row(2, 0, 0, -0.052):paint(IRON),
})

-- Broken red rock round the shaft's collar, so that the shaft goes down into it.
local collar = at(plan.SHAFT)
scenery(group {
  rock(0.06):move(0.17, 0, -0.07):paint(ROCK), rock(0.04):move(-0.17, 0, -0.05):paint(ROCK_PALE),
  rock(0.05):move(-0.16, 0, 0.12):paint(ROCK), rock(0.035):move(0.06, 0, 0.17):paint(darker(ROCK, 0.1)),
}:at(collar))
