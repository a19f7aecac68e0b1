-- What is no puzzle: the fishing cat, the postcards, the toys, and what the wind and the water move.
local greece = require "kit.themes.greece"
local plan = require "plan"
local WHITE, BLUE, AZURE, STONE, PINK = greece.WHITE, greece.BLUE, greece.AZURE, greece.STONE, greece.PINK

local function afloat(t) return at(0, 0.002 * sin(720 * t), 0):turn(3 * sin(360 * t), 3 * sin(360 * t), 1.5 * sin(720 * t)) end

-- A cat fishes from the end of a jetty, whose loose planks jump into the water.
local function fishingJetty()
  local start, deck, step, width = at(-0.315, 0, -0.45, -80), 0.052, 0.024, 0.1
  for i, plank in ipairs(nodes "daskica_List") do
    local landing = vec(-0.105 - 0.012 * (i % 2), 0.005 - deck + 0.0004 * i, 0.004 * i - 0.075)
    plank:place(start:move(0, deck - 0.005, step * (i - 0.5))):dress(box(width, 0.009, step - 0.002, 0.001):paint(lighter(WOOD, i % 3 * 0.08)))
      :collide({ width, 0.014, step }):animate { time = 1, sound = "mech/splash", pose = function(t)
        return at(landing * t + vec(0, 0.3 * t * (1 - t), 0)):turn(0, (i % 3 - 1) * 6 * t, 180 * t)
      end }
  end
  local head = start:move(0, 0, step * 8 + 0.042)
  scenery { box(0.01, 0.012, step * 8, 0):row(2, width - 0.025, 0, 0):move(0, deck - 0.016, step * 4):paint(DARK_WOOD):at(start),
            greece.pile(deck + 0.025):move(width / 2 + 0.006, 0, 0.08):at(start), greece.jetty(width + 0.02, 0.084, deck):at(head) }

  local seat = at(head:point(0, deck, 0), 32)
  cat("alien_5", { at = seat, coat = "cream" })
  local tip = vec(-0.075, 0.085, -0.055)
  scenery(group { rod({ -0.012, 0.004, -0.028 }, tip, 0.0015, 4):paint(DARK_WOOD), rod(tip, { tip.x, -deck, tip.z }, 0.0005, 3):paint(WHITE),
                  sphere(0.005, 6):move(tip.x, 0.002 - deck, tip.z):paint(PINK) }:at(seat))
  view("catDownZoom", "catDown", { at = seat:move(0.02, 0.04, 0), size = { 0.26, 0.2 }, pitch = 22, areaAt = seat:move(0, 0.05, 0), area = { 0.14, 0.14, 0.13 } })
end

local function postcards()
  local mooring = at(0.2, 0, 0.61, -172)
  node "boat":place(mooring):dress(greece.rowingBoat(0.23)):animate { time = 2, pose = afloat }
  postcard("post_greece3", { at = mooring:move(0, 0.018, -0.004):turn(20, 0, 0),
                             view = { "cat3Zoom", "camCat3", at = mooring:move(0, -0.015, 0), pitch = 30, size = { 0.25, 0.2 }, area = { 0.2, 0.13, 0.12 } } })

  local islet = at(-0.385, 0.05, 0.51, 143)
  local shore = ellipse(0.21, 0.17, 8)
  scenery((greece.cliff(shore, 0.05, { flare = 0.02 }) + greece.foam(ellipse(0.24, 0.2, 8))):at(islet:move(0, -0.05, 0)))
  postcard("post_greece1", { at = islet:move(0, 0.002, -0.06):turn(90, 0, 0),
                             view = { "cat2Zoom", "camCat2", at = islet:move(0, -0.035, 0), pitch = 46, size = { 0.22, 0.2 }, area = { 0.16, 0.13, 0.15 } } })
  local slab = block(0.094, 0.018, 0.068):paint(greece.MARBLE) + torus(0.015, 0.0045, 12):move(0, 0.021, 0):paint(ACCENT)
  door("secretStone", { at = islet:move(0, 0, -0.032), shape = slab, move = { 0.004, 0, 0.068 }, turn = { 0, -8, 0 }, time = 0.8 }):collide()

  local sill, width, height = plan.cottage.south:move(0.003, 0.065, 0), 0.1, 0.085
  plan.room(plan.cottage, sill, plan.opening(width, height), 0.05)
  scenery(border(plan.opening(width, height), 0.008, 0.006):paint(STONE):at(sill))
  local hatch = greece.shutter(width, height) + sphere(0.009, 10):move(-0.032, 0, -0.008):paint(ACCENT)
  door("secretDoor", { at = sill:move(width / 2, height / 2, -0.003), shape = hatch:move(-width / 2, 0, 0), turn = { 0, -112, 0 }, time = 0.8,
                       sound = "mech/doorWood" }):collide()
  postcard("post_greece2", { at = sill:move(0, 0, 0.022):turn(14, 0, 0), view = { "cat1Zoom", "camCat1", at = sill:move(0, -0.008, 0), area = { 0.13, 0.14, 0.06 } } })
end

-- Two leaves that swing open and shut again on a tap.
local function bangingPair(names, clickArea, sill, width, height, paint)
  greece.swingingShutters(names, sill:move(0, height / 2, -0.004), width, height, { paint = paint, degrees = 110 })
  scenery((decal(plan.opening(width, height)):paint(RECESS) + border(plan.opening(width, height), 0.008, 0.006):paint(WHITE)):at(sill))
  touch(clickArea, sill:move(0, height / 2, 0), { math.max(width, 0.12), math.max(height, 0.12), 0.03 })
end

local function toys(script)
  local doorway, window = plan.taverna.south:move(-0.045, 0.022, 0), plan.tower.north:move(0, 0.42, 0)
  bangingPair("doorClickList", "clickDoor", doorway, 0.085, 0.13, BLUE)
  node "waller":place(doorway:move(0, 0.075, -0.001)):dress(symbol("fish", 0.055):paint(AZURE))
  bangingPair("brownDoorList", "brownClick", window, 0.09, 0.11, WOOD)
  node "interiorBrown":place(window:move(0, 0.06, -0.001)):dress((decal(ellipse(0.02, 0.024, 10)):paint(unlit(0xFFD84A))
    + decal(ellipse(0.006, 0.02, 8), 0.002):paint(RECESS)):row(2, 0.034, 0, 0))

  local hoist, rope, drop = plan.school.west:move(-0.115, 0.3, -0.125), 0.1, 0.55
  scenery(group { box(0.012, 0.012, 0.14):move(0, 0.012, 0.06), beam({ 0, -0.06, 0.125 }, { 0, 0.008, 0.04 }, 0.008) }:paint(DARK_WOOD):at(hoist))
  local dip = { time = 3.2, ease = ease.thereAndBack }
  node "downder1":place(hoist:move(0, 0.008, 0)):dress(rod(vec(), { 0, -rope, 0 }, 0.0022, 4):paint(DARK_WOOD)):animate(merged(dip, { scale = { 1, 1 + drop / rope, 1 } }))
  local handle = tube(arc(0.019, 0, 180, 5, { 0, -0.012 }), 0.0015, 4):paint(0x5A5560)
  node "downder2":place(hoist:move(0, -rope, 0)):dress { barrel(0.042):move(0, -0.054, 0), handle }
    :animate(merged(dip, { move = { 0, -drop, 0 }, loop = "loop/rope" }))
  touch("downderClick", hoist:move(0, -rope - 0.02, 0), { 0.1, 0.13, 0.1 })

  script.shipEffect = greece.paperBoat(at(-0.29, 0, -0.635, 15), 3)

  local edge, splash = at(0.535, plan.QUAY + 0.03, -0.275), vec(0.105, -0.088, -0.03)
  node "empB2":place(edge):animate { time = 0.8, sound = "mech/fall", pose = function(t) return at(splash.x * t, splash.y * t * t + 0.1 * t * (1 - t), splash.z * t) end }
  node "empB1":place(edge):animate { turn = { 0, 25, -270 }, time = 1.1, ease = ease.settle }
  node "barrelinos":place(edge):dress(barrel(0.06):move(0, -0.03, 0))
  touch("clickBarrel", edge, { 0.08, 0.09, 0.08 })
  script.barrelHit = effect("splash", { at = edge:move(splash), size = 0.1, fields = { startDelay = 0.7 } })
end

local function breeze()
  local from, to = vec(0.015, plan.ROCK_TOP, 0.445), vec(0.265, plan.ROCK_TOP, 0.445)
  local line = vec(0, 0.15, 0)
  scenery { cylinder(0.0035, 0.16, 5):move(from):paint(DARK_WOOD), cylinder(0.0035, 0.16, 5):move(to):paint(DARK_WOOD), rod(from + line, to + line, 0.001, 3):paint(ROPE) }
  for i, paint in ipairs { AZURE, WHITE, PINK, greece.OCHRE } do
    local length = 0.05 + i % 2 * 0.022
    local cloth = sheet(2, 2, function(u, v) return { (u - 0.5) * 0.044, (v - 1) * length, 0.006 * (1 - v) * sin(360 * u + 90) } end, true)
    node("vrata" .. i):place(at(lerp(from, to, (i - 0.4) / 4.2) + line)):dress(cloth:paint(paint))
      :animate { turn = { 14, 0, 0 }, time = 1.1 + 0.15 * i, ease = ease.swing }
  end
  for i, flight in ipairs { { 0.5, 1.2, 40 }, { 0.6, 1.02, 200 } } do
    node("vrata" .. 4 + i):place(at(0, flight[2], 0, flight[3])):dress(greece.gull(0.11):turn(0, 90, 0):turn(18, 0, 0):move(0, 0, -flight[1]))
      :animate { turn = { 0, 360, 0 }, time = 9 + 2 * i }
  end

  greece.swayingTree("treeGo", at(-0.37, 0.19, -0.265), 0.27)
  greece.swayingTree("treeGo2", at(-0.24, plan.UPPER_ROOFS + 0.02, 0.285), 0.19, { leaves = 0x4FA046, fruit = 0xFFDC3C })
  node "treeGo3":place(at(0.43, 0.14, 0.235)):dress(greece.cypress(0.44)):animate { turn = { 1, 0, 1.5 }, time = 3.2, ease = ease.swing }
end

return function(script)
  fishingJetty()
  postcards()
  toys(script)
  breeze()
end
