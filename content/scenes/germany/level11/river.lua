-- The river and what is in it or on its banks: the fishing pole that fetches the cat box, the anglers' jetty
-- with the hook, and the two pieces for the wheel's boards.
local plan = require "plan"
local OAK = plan.OAK

-- The crank on the post swings the pole from over the bank out to the box in the river, in one turn.
local PIVOT = at(0.2, 0.26, -0.44)
local LENGTH = 0.26
local function tipAt(degrees) return PIVOT.position + polar(LENGTH, degrees) end
local REST, OUT = 100, -24
do
  scenery { block(0.035, 0.28, 0.035, 0.005):paint(OAK):at(PIVOT:move(0, -0.26, 0.01)),
            block(0.07, 0.02, 0.07, 0.004):paint(plan.STONE):at(PIVOT:move(0, -0.26, 0.01)) }
  local pole = node "fishPole":place(PIVOT:turn(0, 0, REST)):dress {
    rod({ 0, 0, 0 }, { LENGTH, 0, 0 }, 0.006, 6):paint(0xC89A5A), sphere(0.012, 8):paint(metal(0x4A4A4F)) }
  pole:animate { turn = { 0, 0, OUT - REST }, time = 1.5 }
  node "empPole":place(at(tipAt(REST)))
  node "fishTop":place(at(tipAt(REST))):dress(torus(0.008, 0.0025, 10):turn(90, 0, 0):move(0, -0.008, 0):paint(metal(0x4A4A4F)))
  node "placedHook":place(at(tipAt(REST))):dress(group {
    rod({ 0, 0, 0 }, { 0, -0.04, 0 }, 0.0015, 4), tube({ { 0, -0.04, 0 }, { 0, -0.052, 0 }, { 0.01, -0.056, 0 }, { 0.016, -0.048, 0 } }, 0.0025, 5),
  }:paint(metal(0xB8BCC4))):animate { move = { 0, -0.02, 0 }, time = 0.6, ease = ease.bounce, sound = "mech/latch" }
  -- The script keeps these three on the tip, so their origins are there.
  touch("placeHook", at(tipAt(REST)), { 0.05, 0.06, 0.05 })
  view("topPoleZoom", "camTopPole", { at = at(tipAt(REST)):move(0, -0.02, 0), areaAt = at(tipAt(REST)), size = { 0.18, 0.18 }, pitch = 12,
                                      area = { 0.1, 0.1, 0.1 } })
  dial("fishRotator", { at = PIVOT:move(0, -0.14, -0.03), radius = 0.032, speed = -1 })
  view("poleZoom", "camPole", { at = PIVOT:move(0.1, 0.04, 0), size = { 0.52, 0.64 }, pitch = 16, yaw = -28, area = { 0.12, 0.16, 0.1 },
                                areaAt = PIVOT:move(0, -0.14, -0.02) })

  -- The box floats where the pole reaches at its end; it hangs from its own top.
  local top = at(tipAt(OUT))
  local width, height = 0.11, 0.115
  node "catBox":place(top):dress {
    box(width, height, 0.1, 0.005):move(0, -height / 2 - 0.01, 0):paint(0x9A6A3E):cut(box(width - 0.016, height - 0.016, 0.12, 0):move(0, -height / 2 - 0.01, -0.02):paint(0x5A3E30)),
    torus(0.01, 0.003, 10):move(0, -0.005, 0):paint(metal(0x4A4A4F)),
    box(width + 0.006, 0.01, 0.106, 0.002):move(0, -0.01, 0):paint(OAK) }
  door("catBoxDoor", { at = top:move(-width / 2, -0.01 - height, -0.05), turn = { 0, 110, 0 }, time = 0.8, sound = "mech/creak", shape = {
    block(width, height - 0.004, 0.008, 0.002):move(width / 2, 0.002, -0.004):paint(ACCENT),
    symbol("paw", 0.04):move(width / 2, height / 2, -0.009):paint(ACCENT_MARK) } }):collide(0.004)
  cat("alien_5", { at = top:move(0, -0.01 - height + 0.008, 0.005), coat = "black" })
  view("boxZoom", "camBox", { at = top:move(0, -0.07, -0.05), size = { 0.2, 0.2 }, pitch = 10, area = { 0.14, 0.14, 0.12 } })
  scenery(torus(0.07, 0.004, 16):move(tipAt(OUT).x, plan.WATER + 0.002, -0.44):paint(0x9AC8E8))
end

-- The anglers' jetty on the far bank: a basket with a fish, and the hook on a post.
do
  local jetty = at(0.62, 0.02, -0.4, -90)
  scenery { planks(0.1, 0.2, 0x9A6A3E):turn(0, 90, 0):move(0.54, 0.024, -0.4),
            block(0.014, 0.05, 0.014, 0):row(2, 0, 0, 0.08):move(0.47, 0, -0.4):paint(OAK),
            basket(0.04, 0.035):move(0.6, 0.024, -0.46) }
  node("itemFish"):place(at(0.6, 0.05, -0.46)):dress(symbol("fish", 0.05, 0.012):turn(90, 30, 0):paint(0x8AA8B8))
  local post = at(0.58, 0.024, -0.34)
  scenery { block(0.016, 0.16, 0.016, 0.003):paint(OAK):at(post), box(0.034, 0.008, 0.008, 0.002):paint(OAK):at(post:move(0.017, 0.14, 0)) }
  -- A fish hook: an eye, a shank and a bend that curls back up to a barbed point. It hangs from a peg on the post,
  -- its bend turned toward the jetty's close-up.
  plan.HOOK = group { torus(0.005, 0.0016, 10):turn(90, 0, 0):move(0, 0.025, 0), rod({ 0, 0.02, 0 }, { 0, -0.018, 0 }, 0.0022, 6),
                      tube({ { 0, -0.018, 0 }, { 0.002, -0.028, 0 }, { 0.009, -0.034, 0 }, { 0.016, -0.031, 0 }, { 0.019, -0.022, 0 }, { 0.018, -0.012, 0 } }, 0.0026, 6),
                      prism({ { 0, 0 }, { 0.006, -0.004 }, { 0.001, -0.007 } }, 0.002, 0):move(0.018, -0.008, 0) }:paint(metal(0xB8BCC4))
  effect("twinkle", { on = item("hookPicker", "itemHook", { at = at(0.608, 0.1205, -0.34, 90), shape = plan.HOOK:scale(1.5), margin = 0.012 }), size = 0.05, playing = true })
  view("fishingZoom", "camFish", { at = jetty:move(0, 0.04, 0), size = { 0.26, 0.22 }, pitch = 14, area = { 0.2, 0.16, 0.2 } })
end

-- The two pieces for the wheel's boards: the square one on a crate by the jetty, the round one on a stone.
do
  local shelf = at(0.68, 0, -0.08, -90)
  scenery(crate(0.07):at(shelf))
  item("cubePikcup", "itemCube", { at = shelf:move(0, 0.07, 0), shape = plan.CUBE:turn(90, 0, 0):scale(1.4) })
  spot("cubeZoom", "camCube", { at = shelf:move(0, 0.06, 0), area = { 0.12, 0.14, 0.12 } })
  local stone = at(0.42, 0, 0.56, -120)
  node("Stone_01"):place(stone):dress(rock(0.05):scale(1.3, 0.7, 1):paint(plan.STONE))
  item("circlePickup", "itemCircle", { at = stone:move(0, 0.032, 0), shape = plan.CIRCLE:turn(90, 0, 0):scale(1.4) })
  spot("circleZoom", "camCircle", { at = stone:move(0, 0.03, 0), area = { 0.12, 0.12, 0.12 } })
end
