-- The graveyard behind the house: the tomb whose missing finial opens its door, the grave inside it with four
-- dials (cat 4), the signs of its code on the lintel, the bat key on a headstone, two ghosts to tap and the
-- scarecrow's hat.
local h, plan = require "kit.themes.halloween", require "plan"
local IRON = metal(0x3A3440)
local P = plan.at

local GRAVE_FACES = { "sun", "star", "heart", "diamond", "spiral", "leaf", "fish", "bird", "snake" }
local GRAVE_CODE = { 1, 8, 2, 2 }

-- ---- The tomb, facing out to the back left.
local TOMB = P(-0.42, 0, 0.4, 135)
local T_W, T_D, T_H = 0.28, 0.24, 0.22
local DOOR_W, DOOR_H = 0.2, 0.15
local tombFront = TOMB:move(0, 0, -T_D / 2)
node("templeDoooor"):place(TOMB):dress(group {
  block(T_W, T_H, T_D, 0.004):paint(h.STONES[3]):cut(box(DOOR_W, DOOR_H, 0.1, 0):move(0, DOOR_H / 2 + 0.012, -T_D / 2):paint(h.SHADE))
    :cut(box(T_W - 0.03, T_H - 0.03, T_D - 0.03, 0):move(0, T_H / 2 + 0.005, 0):paint(h.SHADE)),
  block(T_W + 0.03, 0.014, T_D + 0.03, 0.003):paint(h.STONE),
  gableRoof(T_W + 0.04, 0.08, T_D + 0.03):turn(0, 0, 0):move(0, T_H, 0):paint(h.SLATE),
  group(each({ -1, 1 }, function(s) return cylinder(0.012, T_H, 8, 0.002):move(s * (DOOR_W / 2 + 0.02), 0, -T_D / 2 - 0.012) end)):paint(h.BONE),
})
node("interGrave"):place(TOMB)
-- The lintel over the door shows the four signs of the code, from left to right.
local LINTEL = tombFront:move(0, DOOR_H + 0.038, -0.002)
scenery(group {
  plate(0.16, 0.04, 0.004, 0.003):paint(h.BONE),
  group(each(GRAVE_CODE, function(detent, i) return symbol(GRAVE_FACES[detent + 1], 0.022, 0.001):move((i - 2.5) * 0.036, 0, -0.004) end)):paint(h.NIGHT),
}:at(LINTEL))
view("cat21Zoom", "camCat21", { at = LINTEL, size = { 0.18, 0.08 }, pitch = 12, area = { 0.17, 0.14, 0.05 } })
-- The stone door sinks into the ground once the finial is in place.
node("doorTemple"):place(tombFront:move(0, 0.012, -0.004)):dress(group {
  block(DOOR_W - 0.002, DOOR_H - 0.002, 0.012, 0.002):paint(h.STONES[1]),
  symbol("cross", 0.06, 0.002):move(0, DOOR_H / 2, -0.006):paint(darker(h.STONES[1], 0.2)),
}):animate { move = { 0, -DOOR_H - 0.01, 0 }, time = 1.6, ease = ease.smooth, sound = "mech/doorStone" }
-- The finial's socket on the ridge, and the finial once set in it.
local TOP = TOMB:move(0, T_H + 0.08, -0.02)
scenery(group { block(0.03, 0.012, 0.03, 0.002):paint(h.STONE), decal(rectangle(0.016, 0.016), 0.0125):turn(90, 0, 0):paint(RECESS) }:at(TOP))
touch("placeTop", TOP:move(0, 0.02, 0), { 0.05, 0.04, 0.05 })
node("placedBack"):place(TOP:move(0, 0.05, 0)):dress(plan.finial()):animate { move = { 0, -0.038, 0 }, time = 0.6, ease = ease.bounce, sound = "mech/thud" }
view(nil, "camCat4", { at = TOP:move(0, 0.01, 0), size = { 0.16, 0.14 }, pitch = 20 })
zoomArea("cat4Zoom", TOP:move(0, 0.02, 0), { 0.14, 0.14, 0.08 })

-- The grave inside: a stone chest with four dials on its front; once they show the code the stone hood on it
-- rises into the roof.
local CHEST = tombFront:move(0, 0.012, 0.07)
node("interGrave22"):place(CHEST):dress(group {
  block(0.19, 0.07, 0.08, 0.003):paint(h.STONES[2]),
})
node("grave"):place(CHEST)
node("downerDoorer"):place(CHEST:move(0, 0.07, 0)):dress(group {
  block(0.1, 0.08, 0.07, 0.003):paint(h.STONES[1]), symbol("cross", 0.03, 0.001):move(0, 0.045, -0.036):paint(darker(h.STONES[1], 0.2)),
}):animate { move = { 0, 0.12, 0 }, time = 1.2, ease = ease.smooth, sound = "mech/doorStone" }
cat("alien_4", { at = CHEST:move(0, 0.07, 0.005), size = 0.7 })
for i, dial in ipairs(nodes "graveCode_List") do
  drum(dial, { at = CHEST:move((i - 2.5) * 0.042, 0.034, -0.058), faces = symbols(GRAVE_FACES, 0.011, ACCENT_MARK), speed = 2, radius = 0.019, height = 0.03 })
end
scenery(group(times(4, function(i) return symbol("triangle", 0.008, 0.002):turn(0, 0, 180):move((i - 2.5) * 0.042, 0.058, -0.0405) end)):paint(h.BONE):at(CHEST))
view("cat6Zoom", "camCat6", { at = CHEST:move(0, 0.05, -0.06), size = { 0.2, 0.14 }, pitch = 16, area = { 0.2, 0.16, 0.06 },
                              areaAt = tombFront:move(0, 0.08, -0.02) })

-- ---- Headstones round the tomb; on one of them lies the bat key.
local STONES = { { -0.62, 0.18, 100 }, { -0.71, -0.08, 90 }, { -0.36, 0.66, 165 }, { -0.66, 0.38, 120 } }
for i, s in ipairs(STONES) do
  local frame = P(s[1], 0, s[2], s[3])
  scenery(group { h.grave(i % 2 == 0 and "cross" or "stone", 0.1 + 0.015 * i, h.STONES[i % 3 + 1]), h.mound(0.1):move(0, 0, -0.07) }:at(frame))
end
local KEYSTONE = P(-0.36, 0, 0.66, 165)
-- The headstone itself stops a touch from behind, so that the key is taken only from before it.
node("fratar"):place(KEYSTONE):collide({ 0.09, 0.15, 0.02 }, { 0, 0.075, 0 })
local function batKey() return h.bat(0.05, metal(0x4A4058)) end
item("pickupBat", "itemBat", { at = KEYSTONE:move(0, 0.065, -0.018), shape = batKey(), margin = 0.005 })
view(nil, "camCat9", { at = KEYSTONE:move(0, 0.05, -0.018), size = { 0.14, 0.12 }, pitch = 16 })
zoomArea("cat9Zoom", KEYSTONE:move(0, 0.06, -0.03), { 0.14, 0.14, 0.06 })
-- Two leaning headstones rock when tapped.
for i, name in ipairs { "columna1", "columna2" } do
  local frame = P(-0.25 + 0.1 * i, 0, 0.7, 180)
  node(name):place(frame):dress(h.grave("stone", 0.08, h.STONES[i])):collide({ 0.085, 0.09, 0.085 }, { 0, 0.045, 0 })
    :animate { turn = { 0, 0, 14 }, ease = ease.wobble, time = 1.2, sound = "mech/creak" }
end
-- Two ghosts over the graves bob when their mound is tapped.
local function ghost()
  return group {
    lathe({ { 0.014, 0 }, { 0.016, 0.02 }, { 0.014, 0.034 }, { 0, 0.046 } }, 10):paint(unlit(0xF0EEF8)),
    decal(circle(0.0025, 6)):move(-0.005, 0.032, -0.0148):paint(h.NIGHT), decal(circle(0.0025, 6)):move(0.005, 0.032, -0.0148):paint(h.NIGHT),
  }
end
for i, name in ipairs { "da1", "da2" } do
  local frame = P(-0.62, 0.13, 0.15 + 0.05 * i, 100)
  node(name):place(frame):dress(ghost()):animate { move = { 0, 0.03, 0 }, ease = ease.thereAndBack, time = 1.4 }
end
touch("riti", P(-0.62, 0.15, 0.225, 100), { 0.14, 0.09, 0.09 })
-- The scarecrow, whose hat hops.
local CROW = P(0.62, 0, 0.36, -120)
scenery(group {
  rod({ 0, 0, 0 }, { 0, 0.2, 0 }, 0.005, 5):paint(h.TIMBER), rod({ -0.06, 0.16, 0 }, { 0.06, 0.16, 0 }, 0.004, 5):paint(h.TIMBER),
  box(0.05, 0.06, 0.025, 0.006):move(0, 0.15, 0):paint(0x8A6A3A), sphere(0.02, 10):move(0, 0.2, 0):paint(0xE0C890),
}:at(CROW))
node("hat"):place(CROW:move(0, 0.215, 0)):dress(h.witchHat(0.04)):collide({ 0.085, 0.085, 0.085 }, { 0, 0.03, 0 })
  :animate { move = { 0, 0.05, 0 }, turn = { 0, 360, 0 }, ease = ease.thereAndBack, time = 1.2, sound = "mech/whoosh" }
