-- The phone booth before the ground floor's east end, and the mail box beside it. The mail box's flap slides
-- down from the coin; the coin in the booth's slot lifts the telephone's cover and wakes its keypad, and the
-- right four keys turn the whole booth round on its stand, to the cat in the niche at its back.
local ny, plan = require "kit.themes.ny", require "plan"

local BOOTH_W, BOOTH_H, BOOTH_D = 0.13, 0.3, 0.1
local stand = at(0.2, 0, -plan.D / 2 - 0.085)
-- A shell open at the back, where the cat's niche is.
local WALL = 0.01
node("empBooth"):place(stand):dress(group {
  block(BOOTH_W, BOOTH_H, WALL, 0.003):move(0, 0, -BOOTH_D / 2 + WALL / 2):paint(ny.IRON_GREEN),
  block(WALL, BOOTH_H, BOOTH_D, 0.003):move(-BOOTH_W / 2 + WALL / 2, 0, 0):paint(ny.IRON_GREEN),
  block(WALL, BOOTH_H, BOOTH_D, 0.003):move(BOOTH_W / 2 - WALL / 2, 0, 0):paint(ny.IRON_GREEN),
  block(BOOTH_W, WALL, BOOTH_D, 0.003):paint(ny.IRON_GREEN),
  block(BOOTH_W, WALL, BOOTH_D, 0.003):move(0, BOOTH_H - WALL, 0):paint(ny.IRON_GREEN),
  block(BOOTH_W + 0.01, 0.02, BOOTH_D + 0.01, 0.004):move(0, BOOTH_H, 0):paint(ny.CAST_IRON),
}):animate { turn = { 0, 180, 0 }, time = 1.6, ease = ease.smooth, sound = "mech/doorMetal" }

-- The front: a keypad of three by four keys under a display of four digits and their lamps.
local front = stand:move(0, 0, -BOOTH_D / 2 - 0.001)
local keypad = front:move(0, 0.13, 0)
local KEY = 0.022
fix(plate(3 * KEY + 0.012, 4 * KEY + 0.012, 0.004, 0.006):move(0, 0, 0.002):paint(ny.CAST_IRON):at(keypad), "empBooth")
local keyPlaces = grid(3, 4, KEY)
local keySigns = { "1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "cross" }
for i, key in ipairs(nodes "numberpad_List") do
  -- 1 to 9 row by row, then 0 in the middle of the bottom row and the clear key at its right.
  local place = keyPlaces[i <= 9 and i or i + 1]
  local sign = symbol(keySigns[i], 0.009)
  if keySigns[i] == "cross" then sign = sign:turn(0, 0, 45) end
  key:place(keypad:move(place)):dress(knob(0.0085, sign):paint(ACCENT)):collide(0.001)
    :animate { move = { 0, 0, 0.003 }, time = 0.15 }
end

-- Each digit of the display has ten segments: the upper sides, the halves of three bars, the lower sides.
local display = front:move(0, 0.235, 0)
fix(plate(0.1, 0.045, 0.003, 0.004):move(0, 0, 0.001):paint(ny.TAR):at(display), "empBooth")
local DIGIT_W, DIGIT_H, BAR = 0.014, 0.026, 0.0022
local SEGMENTS = {
  { -DIGIT_W / 2, DIGIT_H / 4, true }, { -DIGIT_W / 4, DIGIT_H / 2 }, { DIGIT_W / 4, DIGIT_H / 2 }, { DIGIT_W / 2, DIGIT_H / 4, true },
  { -DIGIT_W / 4, 0 }, { DIGIT_W / 4, 0 }, { -DIGIT_W / 2, -DIGIT_H / 4, true },
  { -DIGIT_W / 4, -DIGIT_H / 2 }, { DIGIT_W / 4, -DIGIT_H / 2 }, { DIGIT_W / 2, -DIGIT_H / 4, true },
}
local lit = ny.neonPaint(ny.NEON[2])
for place = 1, 4 do
  local digitAt = display:move((place - 2.5) * 0.022, 0.003, -0.0045)
  for s, member in ipairs(nodes("letter" .. place .. "_List")) do
    local x, y, upright = table.unpack(SEGMENTS[s])
    local shape = upright and box(BAR, DIGIT_H / 2 - BAR, 0.0012, 0) or box(DIGIT_W / 2 - BAR / 2, BAR, 0.0012, 0)
    member:place(digitAt:move(x, y, 0)):dress(shape:paint(lit))
  end
  node("okAnswer_" .. place):place(display:move((place - 2.5) * 0.022, -0.018, -0.0045)):dress(disc(0.0028, 0.0015, 10):turn(90, 0, 0):paint(ny.neonPaint(ny.NEON[4])))
  node("wrongNumbers_" .. place):place(display:move((place - 2.5) * 0.022 + 0.007, -0.018, -0.0045)):dress(disc(0.0028, 0.0015, 10):turn(90, 0, 0):paint(ny.neonPaint(0xD61E4C)))
end
view("cat4Zoom", "camCat4", { at = front:move(0, 0.17, 0), size = { 0.13, 0.19 }, area = { 0.14, 0.2, 0.03 } })

-- The coin slot beside the keypad, under the cover that the coin lifts.
local side = front:move(0.048, 0.1, -0.003)
fix(plate(0.014, 0.03, 0.004, 0.003):paint(ny.CAST_IRON):at(side:move(0, 0.01, 0.002)), "empBooth")
touch("placeCoinHere", side:move(0, 0.01, 0), { 0.026, 0.04, 0.01 })
node("coinPlaced"):place(side:move(0, 0.012, -0.002)):dress(disc(0.007, 0.002, 12):paint(metal(0xC9A54A)))
  :animate { move = { 0, -0.012, 0 }, time = 0.4 }
node("doorTelephone"):place(front:move(0, 0.285, -0.002)):dress(plate(0.05, 0.018, 0.003, 0.003):move(0, -0.009, 0):paint(ny.CAST_IRON))
  :animate { turn = { -100, 0, 0 }, time = 0.6, ease = ease.smooth }

-- The back: the niche of the second cat, and what turns in it.
local back = stand:move(0, WALL, 0.005):turn(0, 180, 0)
node("liver"):place(back)
cat("alien_2", { at = back, size = 0.7 })
node("okretac2"):place(back:move(0, 0.17, 0.01)):dress(disc(0.014, 0.003, 12):turn(90, 0, 0):paint(ny.NEON[6])):animate { turn = { 0, 0, 360 }, time = 4 }
view("cat5Zoom", "camCat5", { at = at(0.3, 0.12, -plan.D / 2 - 0.08), size = { 0.24, 0.26 }, area = { 0.12, 0.16, 0.08 }, areaAt = at(0.38, 0.02, -plan.D / 2 - 0.06) })
spot("cat6Zoom", "camCat6", { at = stand:move(0, 0.06, -BOOTH_D / 2), areaAt = stand:move(0, 0.06, -BOOTH_D / 2 - 0.01) })

-- The mail box, whose flap slides down from the coin.
local mailboxAt = at(0.38, 0, -plan.D / 2 - 0.06)
plan.fixGround(ny.mailbox(0.11):at(mailboxAt))
node("pleaseWork_68"):place(mailboxAt)
node("doorMail"):place(mailboxAt:move(0, 0.077, -0.032)):dress(plate(0.04, 0.022, 0.003, 0.003):paint(ACCENT)):collide(0.002)
  :animate { move = { 0, -0.025, 0 }, time = 0.5 }
item("phoneCoin", "itemCoin", { at = mailboxAt:move(0, 0.077, -0.025), shape = disc(0.008, 0.002, 14):turn(90, 0, 0):paint(metal(0xC9A54A)) })

-- The booth's number on a card over the mail box, in the display's own digits.
local LIT = { [0] = { 0, 1, 2, 3, 6, 7, 8, 9 }, [2] = { 1, 2, 3, 4, 5, 6, 7, 8 }, [7] = { 1, 2, 3, 9 },
              [8] = { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9 } }
local cardAt = at(0.38, 0.2, -plan.D / 2 - 0.004)
local digits = { plate(0.1, 0.045, 0.003, 0.004):move(0, 0, 0.001):paint(ny.TAR) }
for place, digit in ipairs { 2, 0, 8, 7 } do
  for _, segment in ipairs(LIT[digit]) do
    local x, y, upright = table.unpack(SEGMENTS[segment + 1])
    local shape = upright and box(BAR, DIGIT_H / 2 - BAR, 0.0012, 0) or box(DIGIT_W / 2 - BAR / 2, BAR, 0.0012, 0)
    digits[#digits + 1] = shape:move((place - 2.5) * 0.022 + x, 0.003 + y, -0.0045):paint(ny.neonPaint(ny.NEON[2]))
  end
end
plan.fixGround(group(digits):at(cardAt))
