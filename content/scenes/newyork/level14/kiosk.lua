-- A news kiosk sunk into the sidewalk east of the shop: only its roof shows, with a star-shaped hollow. The
-- star from the picture board fits it; the kiosk then rises, and its shutter slides open on the third cat.
local plan = require "plan"
local ny = require "kit.themes.ny"

local RISE = 0.11
local ground = at(0.64, 0, 0.12, -90)
local sunk = ground:move(0, -RISE, 0)
local STAR = prism(starOutline(0.022, 0.01, 5), 0.006, 0.001)

-- A hollow booth, open at the front behind its shutter.
local W, H, D, T = 0.1, 0.1, 0.08, 0.006
local kiosk = door("starTop", { at = sunk, move = { 0, RISE, 0 }, time = 1.6, sound = "mech/rise", shape = {
  plan.booth(W, H, D, T, { 0.08, 0.07 }, 0.015):paint(ny.IRON_GREEN),
  block(W - 2 * T, H - T, 0.002):move(0, T, D / 2 - T - 0.001):paint(ny.SHADE),
  block(0.116, 0.012, 0.096, 0.003):move(0, 0.1, 0):paint(ny.CAST_IRON),
  decal(starOutline(0.026, 0.012, 5), 0.0008):turn(90, 0, 0):move(0, 0.1121, 0):paint(RECESS),
} })
touch("placeStarHere2", sunk:move(0, 0.112, 0), { 0.06, 0.01, 0.06 })
door("starPlaced", { at = sunk:move(0, 0.13, 0):turn(90, 0, 0), move = { 0, 0, 0.016 }, turn = { 0, 0, 72 }, time = 0.8,
                     sound = "mech/latch", shape = STAR:paint(metal(0xE9B43C)) })
-- The shutter slides aside along the kiosk's front.
door("starDoor", { at = sunk:move(0, 0.05, -0.043), move = { 0.07, 0, 0 }, time = 0.6, ease = ease.linear,
                   sound = "mech/slide", shape = plate(0.084, 0.07, 0.004):paint(ACCENT)
                     + symbol("arrow", 0.03):turn(0, 0, -90):move(0, 0, -0.003):paint(ACCENT_MARK) }):collide(0.003)
cat("alien_3", { at = sunk:move(0, T, 0), size = 0.75 })
view("starZoomDoor", "camStarDoor", { at = ground:move(0, 0.02, 0), size = { 0.16, 0.14 }, pitch = 40,
                                      area = { 0.14, 0.06, 0.12 } })
view("starZoom2", "camStar2", { at = ground:move(0, RISE / 2, -0.04), size = { 0.18, 0.2 }, pitch = 22,
                                area = { 0.13, 0.12, 0.1 } })
