-- The street along the front: the sidewalk, the hot-dog stand with its five bottles, and the painters' scaffold
-- with its four buckets before a hoarding.
local plan = require "plan"
local ny = require "kit.themes.ny"
local TOP = plan.SIDEWALK_TOP

-- Cut to the base's round face.
scenery { ny.sidewalk(1.3, 0.3, {}):at(at(0, 0, -0.5)):clip(cylinder(BASE_RADIUS - 0.02, 0.1, 64, 0):move(0, -0.05, 0)) }

-- The hot-dog stand: a cart under a parasol. Its front shows the bottles as they belong, tall and squat in turn.
local STAND = at(-0.2, TOP, -0.5)
local CART = 0xE9E2D2
scenery(group { block(0.22, 0.075, 0.09, 0.006):move(0, 0.02, 0):paint(CART),
                block(0.23, 0.008, 0.1, 0.002):move(0, 0.095, 0):paint(metal(0xC9CDD2)),
                cylinder(0.02, 0.008, 14):turn(0, 0, 90):move(-0.004, 0.02, -0.046):row(2, 0.15, 0, 0):move(-0.075, 0, 0):paint(ny.CAST_IRON) }:at(STAND))
-- Its parasol on a pole at the west end, and a hot dog painted on that end.
local STRIPES = ny.AWNINGS[1]
scenery(group {
  rod({ -0.106, 0.1, 0.04 }, { -0.106, 0.3, 0.04 }, 0.003, 6):paint(ny.CAST_IRON),
  cone(0.11, 0.045, 8, 0.006):move(-0.106, 0.262, 0.04):paint(STRIPES[1]),
  cylinder(0.111, 0.008, 8):move(-0.106, 0.256, 0.04):paint(STRIPES[2]),
  group { decal(ellipse(0.05, 0.018, 12)):paint(0xE5A94A), decal(ellipse(0.058, 0.009, 12), 0.0008):paint(0xB0462E) }
    :turn(0, 90, 0):move(-0.111, 0.05, 0),
}:at(STAND))
local TALL = group { cylinder(0.0085, 0.034, 10), cone(0.0085, 0.012, 10, 0.002):move(0, 0.034, 0) }
local SQUAT = group { cylinder(0.011, 0.024, 10), cylinder(0.006, 0.006, 10):move(0, 0.024, 0) }
local function bottle(kind)
  local label = kind == TALL and symbol("star", 0.011) or symbol("ring", 0.011)
  return group { kind:paint(ACCENT), label:paint(ACCENT_MARK):move(0, 0.014, -0.012) }
end
node("hotDogStand"):place(STAND)
local BOTTLE_X = -0.035
for i, name in ipairs { "ketchup_1", "ketchup_2", "ketchup_3", "ketchup_4", "ketchup_5" } do
  local kind = i % 2 == 1 and TALL or SQUAT
  node(name):place(STAND:move(BOTTLE_X + 0.03 * (i - 3), 0.103, -0.015)):dress(bottle(kind)):collide(0.004)
    :sound("Play", "mech/tile")
  -- The clue on the cart's front, in the order that opens it.
  fix(kind:scale(0.9, 0.9, 0.2):paint(ny.INKS[1]):at(STAND:move(BOTTLE_X + 0.03 * (i - 3), 0.035, -0.046)), trimmings())
end
-- The cat waits inside the cart's east end, on a riser that lifts it through the counter.
node("alien2Riser"):place(STAND:move(0.07, 0.015, 0)):dress(block(0.05, 0.006, 0.05, 0.002):paint(CART))
  :animate { move = { 0, 0.09, 0 }, time = 1.2, ease = ease.smooth, sound = "mech/rise" }
cat("alien_2", { at = STAND:move(0.07, 0.021, 0), size = 0.75 })
view("cat2Zoom", "camCat2", { at = STAND:move(0, 0.08, 0), size = { 0.26, 0.16 }, pitch = 22, area = { 0.24, 0.14, 0.12 } })

-- The scaffold: four buckets hang on hooks that slide up and down. The hoarding behind shows where each belongs:
-- its sign in its paint, at its height. Raising the fourth lowers the third, and raising the third the first.
local SCAFFOLD = at(0.3, TOP, -0.42)
local BEAM_Y, HOOK_LOW, HOOK_TRAVEL, BUCKET_DROP = 0.5, 0.16, 0.22, 0.05
local PAINTS = { 0x2F6FB8, 0x3C9A6A, 0xF2B32E, 0x7A3D6E }
local SIGNS = { "star", "heart", "diamond", "moon" }
local HEIGHTS = { 0.3, 0.68, 1, 0.32 }
local PIPE = metal(0x9AA3AD)
scenery(group { rod({ -0.15, 0, 0 }, { -0.15, BEAM_Y + 0.02, 0 }, 0.005, 6), rod({ 0.15, 0, 0 }, { 0.15, BEAM_Y + 0.02, 0 }, 0.005, 6),
                rod({ -0.16, BEAM_Y, 0 }, { 0.16, BEAM_Y, 0 }, 0.006, 6) }:paint(PIPE):at(SCAFFOLD))
local hoarding = SCAFFOLD:move(0, 0, 0.05)
local HATCH = vec(0.06, 0.02)
local hole = box(0.06, 0.08, 0.05, 0):move(HATCH.x, HATCH.y + 0.04, 0)
scenery { block(0.36, 0.5, 0.012, 0.003):paint(0xC9A774):at(hoarding:move(0, 0, 0.006)):cut(hole:at(hoarding)) }
-- A cupboard behind the hatch, where the cat waits unseen.
scenery(group { block(0.08, 0.004, 0.08, 0):move(0, -0.004, 0.04), block(0.08, 0.004, 0.08, 0):move(0, 0.1, 0.04),
                block(0.004, 0.1, 0.08, 0):move(-0.04, 0, 0.04), block(0.004, 0.1, 0.08, 0):move(0.04, 0, 0.04),
                block(0.08, 0.1, 0.004, 0):move(0, 0, 0.08) }:paint(0x8C6E4A):at(hoarding:move(HATCH.x, HATCH.y, 0.012)))
for i, hook in ipairs(nodes "hookMain_List") do
  local x = -0.105 + 0.07 * (i - 1)
  local hookAt = SCAFFOLD:move(x, HOOK_LOW, 0)
  hook:place(hookAt):animate { move = { 0, HOOK_TRAVEL, 0 }, time = 1, loop = "loop/rope" }
  node("hook_" .. i):place(hookAt):dress(group { torus(0.008, 0.002, 10):turn(90, 0, 0):move(0, 0.012, 0), box(0.004, 0.02, 0.004, 0) }:paint(PIPE))
  local bucket = group { cone(0.016, 0.036, 12, 0.019):paint(ACCENT), ring(0.017, 0.02, 0.004, 12):turn(90, 0, 0):move(0, 0.036, 0):paint(PAINTS[i]),
                         symbol(SIGNS[i], 0.018):paint(PAINTS[i]):move(0, 0.018, -0.018) }
  node("colorBucket_" .. i):place(hookAt:move(0, -BUCKET_DROP, 0)):dress(bucket):collide(0.006)
  local ropeLength = BEAM_Y - HOOK_LOW - 0.02
  node("colorBucketRope_" .. i):place(SCAFFOLD:move(x, BEAM_Y, 0)):dress(rod({ 0, 0, 0 }, { 0, -ropeLength, 0 }, 0.0018, 5):paint(0xD8CFB8))
    :animate { scale = { 1, (ropeLength - HOOK_TRAVEL) / ropeLength, 1 }, time = 1 }
  -- Its mark on the hoarding, where the bucket's middle hangs once its hook is at its height.
  local markY = HOOK_LOW + HOOK_TRAVEL * HEIGHTS[i] - BUCKET_DROP + 0.018
  fix(symbol(SIGNS[i], 0.026):paint(PAINTS[i]):at(hoarding:move(x, markY, -0.001)), trimmings())
end
-- Over the beam, the ropes that tie the hooks in pairs run over pulleys: the fourth's to the third's, and the
-- third's to the first's, so that one rises as the other falls.
local function pulleyRope(from, to, rise)
  local a, b = -0.105 + 0.07 * (from - 1), -0.105 + 0.07 * (to - 1)
  local path = times(13, function(k)
    local t = (k - 1) / 12
    return vec(a + (b - a) * t, BEAM_Y + 0.008 + rise * sin(180 * t), -0.004)
  end)
  return group {
    tube(path, 0.0022, 5):paint(0xD8CFB8),
    torus(0.008, 0.0025, 10):turn(90, 0, 0):move(a, BEAM_Y + 0.008, -0.004):paint(ny.CAST_IRON),
    torus(0.008, 0.0025, 10):turn(90, 0, 0):move(b, BEAM_Y + 0.008, -0.004):paint(ny.CAST_IRON),
  }
end
scenery(group { pulleyRope(4, 3, 0.018), pulleyRope(3, 1, 0.032) }:at(SCAFFOLD))
view("cat5Zoom", "camCat5", { at = SCAFFOLD:move(0, 0.34, 0), size = { 0.3, 0.5 }, pitch = 6, area = { 0.3, 0.4, 0.12 },
                              areaAt = SCAFFOLD:move(0, 0.28, 0) })

-- A hatch in the hoarding, which opens once every bucket hangs at its mark, and the cat behind it.
local hatchAt = SCAFFOLD:move(HATCH.x, HATCH.y, 0.044)
node("bucketAnim22"):place(hatchAt)
node("bucketAnim"):place(hatchAt:move(-0.03, 0, 0)):dress(box(0.06, 0.08, 0.008, 0.002):move(0.03, 0.04, 0):paint(0xB08E5E))
  :animate { turn = { 0, 100, 0 }, time = 1.2, ease = ease.smooth, sound = "mech/doorWood" }
cat("alien_5", { at = hatchAt:move(0, 0, 0.055) })
spot("cat6Zoom", "camCat6", { at = hatchAt:move(0, 0, 0.02), pitch = 10 })

-- The sand heap beside the scaffold, where a cat is buried, and the shovel against the hoarding.
local heapAt = at(-0.02, 0, -0.22)
node("sandMove"):place(heapAt):dress(dome(0.085, 14):scale(1, 1.25, 1):paint(0xD9B980)):collide(0.004)
  :animate { move = { 0, -0.06, 0 }, scale = 0.3, time = 1.5, ease = ease.smooth, sound = "mech/poof" }
cat("alien_4", { at = heapAt:move(0, 0, 0) })
spot("cat4Zoom", "camCat4", { at = heapAt, pitch = 30 })
local shovel = group { box(0.004, 0.1, 0.004, 0):move(0, 0.05, 0):paint(0xA36E48), box(0.03, 0.035, 0.003, 0.001):move(0, -0.015, 0):paint(metal(0x9AA3AD)) }
-- It leans on the hoarding's back, its blade on the ground.
local shovelAt = at(0.22, 0.033, -0.338, 160)
item("shovelPickup", "itemShovel", { at = shovelAt:turn(15, 0, 0), shape = shovel, icon = { 0, 0, 30 } })
view("ShovelZoom", "camShovel", { at = shovelAt:move(0, 0.05, 0), size = { 0.1, 0.13 }, pitch = 14, area = { 0.12, 0.16, 0.12 } })

-- The kerb's furniture: a lamp bent over the sidewalk and a hydrant by the scaffold.
scenery(ny.streetLamp(0.24, {}):at(at(0.08, TOP, -0.63, 180)))
scenery(ny.hydrant(0.045, {}):at(at(-0.58, TOP, -0.46, -30)))
