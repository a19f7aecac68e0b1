-- The two snowmen. The big one has a hole for a nose and three empty sockets down his front; with the carrot for a
-- nose and the buttons in the order that the small snowman wears his, his top hat lifts off cat 10. The small one
-- holds the broom.
local winter, plan = require "kit.themes.winter", require "plan"
local GILT = metal(winter.GOLD)
local COAL = 0x2E2A30

-- ---- The big snowman, in his scarf, turned toward the first view.
local SM = at(0.36, 0, -0.35, -25)
local H = 0.46
local body, size = winter.snowman(H, winter.WOOLS[4], { nose = false, hat = false, buttons = false, face = false, arms = false })
local r1, r2, r3 = H * 0.24, H * 0.18, H * 0.13
local y1, y2, y3 = r1 * 0.9, size.chest, size.face
node("snowman1"):place(SM):dress(body)
node("snowman1_face"):place(SM):dress(group {
  sphere(r3 * 0.1, 6):at(around(r3 * 0.95, 22, y3 + r3 * 0.28)):mirrored(),
  group(times(5, function(i) return sphere(r3 * 0.055, 5):at(around(r3 * 0.97, (i - 3) * 11, y3 - r3 * (0.42 - 0.05 * math.abs(i - 3)))) end)),
}:paint(COAL))
node("snowman1_arms"):place(SM):dress(winter.stickArms(r2):move(0, y2 + r2 * 0.2, 0))
-- Earmuffs, which stay on when the hat lifts.
node("hat_1"):place(SM:move(0, y3, 0)):dress(group {
  sphere(r3 * 0.32, 8):scale(0.6, 1, 1):move(r3 * 0.98, 0.004, 0):mirrored():paint(winter.WOOLS[1]),
}):animate()
node("hatup"):place(SM:move(0, size.top, 0))

-- A frame on the front of a ball of `radius` about the height `centre`, facing out at the height `y`.
local function ballFrame(centre, radius, y, base)
  local tilt = math.deg(math.asin(clamp((y - centre) / radius, -1, 1)))
  return (base or SM):move(0, centre, 0):turn(tilt, 0, 0):move(0, 0, -radius)
end
local NOSE = ballFrame(y3, r3, y3 - 0.004)
-- One socket on the middle ball, two on the bottom one.
local SOCKETS = { ballFrame(y2, r2, y2 + 0.032), ballFrame(y1, r1, y1 + 0.046), ballFrame(y1, r1, y1 - 0.011) }
-- The socket rims, dark rings of coal.
node("dugmadi"):place(SM):hold(group(each(SOCKETS, function(frame)
  return (ring(0.022, 0.026, 0.003, 16):paint(COAL) + decal(circle(0.0225, 16), 0.0006):paint(darker(winter.SNOW_SHADE, 0.2))):at(frame)
end)))
fix((ring(0.006, 0.009, 0.002, 10):paint(COAL) + decal(circle(0.0065, 10), 0.0004):paint(winter.SHADE)):at(NOSE), "snowman1")
touch("putxmas_1", NOSE:move(0, 0, -0.006), { 0.04, 0.04, 0.02 })
local nose = node("emptsman1"):place(NOSE:move(0, 0, -0.025))
nose:animate { move = { 0, 0, 0.022 }, time = 0.5, ease = ease.settle, sound = "mech/latch" }
node("snowman_nose"):place(NOSE:move(0, 0, -0.025)):dress(plan.carrotShape())
-- Each socket: its drop place, its animation, and the three ways its button can look once one is in it: variant
-- j looks like button 2, 3 and 1.
local LOOKS = { 2, 3, 1 }
for k, frame in ipairs(SOCKETS) do
  touch("putxmas_" .. (k + 1), frame:move(0, 0, -0.006), { 0.052, 0.052, 0.02 })
  node("emptsman" .. (k + 1)):place(frame:move(0, 0, -0.008)):animate { move = { 0, 0, 0.006 }, time = 0.3, ease = ease.settle, sound = "mech/button" }
  for j, variant in ipairs(nodes("btn" .. k .. "_List")) do
    variant:place(frame:move(0, 0, -0.008)):dress(plan.buttonShape(LOOKS[j])):collide(0.004)
  end
end

-- The top hat, tall enough to hide cat 10 under it on the snowman's head. It lifts and tips back.
local HEAD_TOP = SM:move(0, y3 + r3 * 0.82, 0)
local HAT_W, HAT_H = 0.13, 0.1
local crown = HAT_W * 0.62 / 2
local hat = group {
  cylinder(HAT_W / 2, 0.006, 16, 0):paint(COAL),
  lathe({ { crown, 0 }, { crown, HAT_H }, { 0, HAT_H + 0.002 } }, 16):paint(COAL),
  cylinder(crown + 0.001, 0.016, 16, 0):move(0, 0.008, 0):paint(winter.WOOLS[2]),
  group(times(3, function(i) return sphere(0.006, 6):move(crown * 0.7 + 0.004 * i, 0.018, -crown * 0.6) end)):paint(0x8E2A44),
}
node("hat_2"):place(HEAD_TOP:move(0, -0.004, 0)):dress(hat):animate { pose = function(t)
  return ORIGIN:move(0.05 * t, 0.16 * math.sin(math.pi / 2 * t), 0.08 * t):turn(-40 * t, 0, -25 * t)
end, ease = ease.smooth, time = 1.4, sound = "mech/whoosh" }
node("empt10hat"):place(HEAD_TOP:move(0, -0.006, 0)):animate { move = { 0, 0.012, 0 }, time = 0.6, ease = ease.bounce, sound = "mech/thud" }
cat("alien_10", { at = HEAD_TOP:move(0, -0.006, 0), coat = "white", size = 0.82 })
view("cat1Zoom", "camCat1", { at = SM:move(0, 0.23, -r2), size = { 0.26, 0.32 }, pitch = 6, area = { 0.24, 0.36, 0.2 },
                              areaAt = SM:move(0, 0.2, 0) })
view("cat6Zoom", "camCat6", { at = HEAD_TOP:move(0, 0.045, 0), size = { 0.2, 0.16 }, pitch = 20, area = { 0.15, 0.14, 0.15 } })

-- ---- The small snowman, with his three buttons worn in the order the big one needs them, and the broom.
local SN = at(0.6, 0, -0.45, -40)
local SH = 0.27
local small, smallSize = winter.snowman(SH, winter.WOOLS[1], { nose = true, hat = false, buttons = false })
node("snowman2"):place(SN):dress(small)
local sr2 = SH * 0.18
scenery(group {
  -- A knitted cap with a bobble.
  lathe(arc(SH * 0.13 * 1.02, 0, 90, 4), 12):scale(1, 0.9, 1):paint(winter.WOOLS[2]),
  sphere(0.01, 6):move(0, SH * 0.13 * 0.95, 0):paint(winter.TRIM),
  cylinder(SH * 0.13 * 1.04, 0.008, 12, 0):paint(winter.TRIM),
}:move(0, smallSize.face + SH * 0.06, 0):at(SN))
-- The same places as the big one's sockets: one on the middle ball, two on the bottom one.
local sr1 = SH * 0.24
local smallFrames = { ballFrame(smallSize.chest, sr2, smallSize.chest + 0.38 * sr2, SN), ballFrame(sr1 * 0.9, sr1, sr1 * 1.32, SN),
                      ballFrame(sr1 * 0.9, sr1, sr1 * 0.8, SN) }
for k, look in ipairs(LOOKS) do scenery(plan.buttonShape(look, 0.45):at(smallFrames[k]:move(0, 0, -0.001))) end
item("mop2_2", "itemMop", { at = SN:move(sr2 * 1.95, 0.02, -0.012):turn(0, 0, -8), shape = plan.broomShape(), margin = 0.006 })
view("cat19Zoom", "camCat19", { at = SN:move(0.02, 0.14, 0), size = { 0.22, 0.3 }, pitch = 10, area = { 0.2, 0.28, 0.18 } })
