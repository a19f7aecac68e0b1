-- Round the station: the loading gantry with its beams and key box to the east, the back room with its twelve
-- potted cacti and their picture to the north, the water tower to the west, and the toys, pots and postcards.
local plan = require "plan"
local west = require "kit.themes.west"
local station, TIMBER, IRON = plan.station, west.TIMBER, west.IRON

-- The gantry: six latches free a hand wheel that raises the first beam; a pump raises the second, and behind it
-- four arrows, set upright, open the box on top, where the key lies.
local GANTRY = at(0.5, 0, 0.14, -90)
do
  scenery { block(0.022, 0.58, 0.022, 0.003):row(2, 0.26, 0, 0):paint(TIMBER):at(GANTRY:move(0, 0, 0.02)),
            block(0.3, 0.024, 0.03, 0.004):paint(TIMBER):at(GANTRY:move(0, 0.56, 0.02)),
            beam({ -0.13, 0.02, 0.02 }, { -0.02, 0.3, 0.02 }, 0.012):paint(TIMBER):at(GANTRY),
            block(0.24, 0.16, 0.01, 0.003):paint(west.PLANK):at(GANTRY:move(0, 0.08, 0.03)),
            block(0.24, 0.1, 0.01, 0.003):paint(west.SHADE):at(GANTRY:move(0, 0.4, 0.03)) }
  -- The six latches, in two rows; each tips up about its own axis.
  local latches = nodes "openersCircle_List"
  for i, latch in ipairs(latches) do
    local column, row = (i - 1) % 3, (i - 1) // 3
    local hinge = GANTRY:move(-0.07 + 0.07 * column, 0.145 - 0.06 * row, 0.022)
    fix(block(0.034, 0.034, 0.004, 0.002):paint(RECESS):move(0, -0.034, 0):at(hinge:move(0, 0, 0.004)), trimmings())
    latch:place(hinge):dress(group { box(0.032, 0.032, 0.006, 0.002):move(0, -0.017, 0):paint(ACCENT),
                                     symbol("chevron", 0.014, 0.002):paint(ACCENT_MARK):move(0, -0.017, -0.004) })
      :collide(0.006):animate { turn = { -100, 0, 0 }, time = 0.5, sound = "mech/latch" }
  end
  -- A board on the plank shows the six latches as they open: every hole bare, its latch tipped up to a strip.
  local board = GANTRY:move(0.055, 0.152, 0.021)
  scenery { plate(0.11, 0.08, 0.004, 0.003):move(0, 0.04, 0):paint(0xE9D9BA):at(board),
            group(times(6, function(i)
              local column, row = (i - 1) % 3, (i - 1) // 3
              local spot = vec(-0.032 + 0.032 * column, 0.046 - 0.032 * row, -0.0045)
              return group { decal(rectangle(0.018, 0.018), 0.001):paint(RECESS):move(spot),
                             decal(rectangle(0.02, 0.0035), 0.001):paint(TIMBER):move(spot + vec(0, 0.0105, 0)) }
            end)):at(board) }
  view("gredaZoom", "camGreda", { at = GANTRY:move(0, 0.1, 0.02), size = { 0.26, 0.18 }, pitch = 8, area = { 0.26, 0.18, 0.1 } })

  -- The hand wheel on the left post, the first beam that it raises, and the pump that raises the second.
  local wheelAt = GANTRY:move(-0.13, 0.27, -0.005)
  dial("rotatorCircle", { at = wheelAt, speed = 1, radius = 0.03, turn = 360 * 1,
                          shape = group { torus(0.026, 0.004, 16):turn(90, 0, 0), box(0.05, 0.005, 0.004, 0), box(0.005, 0.05, 0.004, 0) }:paint(ACCENT) })
  node("rotatorCircleClicker"):place(wheelAt):collideConvex(cylinder(0.045, 0.02, 12, 0):turn(-90, 0, 0))
  node("beam1"):place(GANTRY:move(0, 0.22, 0.0)):dress(box(0.22, 0.02, 0.02, 0.004):paint(west.PLANK))
    :animate { move = { 0, 0.08, 0 }, time = 1 }
  local pumpAt = GANTRY:move(0.09, 0.26, -0.02)
  scenery(block(0.03, 0.03, 0.03, 0.003):paint(IRON):at(pumpAt:move(0, -0.03, 0)))
  node("pumps_1"):place(pumpAt:move(0, -0.03, 0)):dress(cylinder(0.011, 0.028, 10):paint(metal(0x55555C)))
    :animate { move = { 0, 0.03, 0 }, time = 0.8, ease = ease.smooth, sound = "mech/rise" }
  node("empPump"):place(pumpAt:move(0, -0.005, 0)):dress(group { cylinder(0.004, 0.04, 6):paint(metal(0xD9D4CC)),
                                                                cylinder(0.014, 0.012, 10):move(0, 0.04, 0):paint(ACCENT) })
    :collide(0.008):animate { move = { 0, -0.03, 0 }, time = 0.5, loop = "loop/slideMetal" }
  node("beam2"):place(GANTRY:move(0, 0.4, 0.0)):dress(box(0.24, 0.1, 0.016, 0.004):paint(west.PLANK))
    :animate { move = { 0, 0.12, 0 }, time = 1.2, ease = ease.smooth, sound = "mech/rise" }
  view("greda2Zoom", "camGreda2", { at = GANTRY:move(-0.04, 0.29, 0), size = { 0.32, 0.22 }, pitch = 6, area = { 0.26, 0.12, 0.08 } })

  -- Four arrows behind the second beam, which must all point up, as the notches over them do.
  for i, arrow in ipairs(nodes "rotatorsGreda_List") do
    local spot = GANTRY:move(-0.078 + 0.052 * (i - 1), 0.4, 0.02)
    fix(symbol("triangle", 0.01, 0.002):paint(BRASS):move(0, 0.032, 0):at(spot), trimmings())
    dial(arrow, { at = spot, speed = -1, radius = 0.02, time = 1, shape = group { disc(0.02, 0.008, 12):paint(ACCENT),
                                                                                 symbol("arrow", 0.026, 0.002):paint(ACCENT_MARK):move(0, 0, -0.008) } })
  end
  -- The box on the top beam, and the key in it.
  local box1 = GANTRY:move(0, 0.572, 0.01)
  scenery(block(0.07, 0.035, 0.05, 0.003):paint(west.WEATHERED):at(box1))
  door("keyDoorGreda", { at = box1:move(0, 0.035, 0.025), turn = { 110, 0, 0 }, time = 1, sound = "mech/doorWood",
                         shape = box(0.074, 0.008, 0.054, 0.002):move(0, 0.004, -0.027):paint(west.WEATHERED) })
  local key = group { ring(0.006, 0.011, 0.004, 12), box(0.003, 0.03, 0.003, 0):move(0, -0.025, 0), box(0.008, 0.003, 0.003, 0):move(0.004, -0.036, 0) }
  item("keyPickup", "itemDoorKey", { at = box1:move(0, 0.04, 0):turn(90, 0, 0), shape = key:paint(metal(0xE9B43C)), icon = { 0, 0, 0 } })
  view("greda3Zoom", "camGreda3", { at = GANTRY:move(0, 0.5, 0), size = { 0.26, 0.26 }, pitch = 10, areaAt = GANTRY:move(0, 0.46, 0), area = { 0.26, 0.14, 0.08 } })
  node("camGreda4"):place(framing { at = box1:move(0, 0.03, 0), size = { 0.14, 0.1 }, pitch = 30 })
  node("greda4Zoom"):place(box1)
end

-- The back room: pick the three cacti that differ from the picture beside the door, and its doors open.
local NORTH = at(0, plan.PLATFORM_TOP, station.at.position.z + station.size[3] / 2, 180)
local DIFFERENT = { [1] = true, [7] = true, [8] = true }
local function cactus(flipped)
  local side = flipped and 1 or -1
  return group { block(0.012, 0.04, 0.012, 0):move(0, 0.012, 0),
                 block(0.01, 0.026, 0.01, 0):move(side * 0.019, 0.024, 0),
                 block(0.016, 0.009, 0.009, 0):move(side * 0.011, 0.02, 0) }:paint(west.CACTUS)
end
-- The same, drawn flat on a board.
local function cactusPicture(flipped)
  local side = flipped and 1 or -1
  return group { decal(rectangle(0.012, 0.036), 0.001):move(0, 0.028, 0), decal(rectangle(0.009, 0.022), 0.001):move(side * 0.017, 0.036, 0),
                 decal(rectangle(0.016, 0.008), 0.001):move(side * 0.01, 0.028, 0) }:paint(west.CACTUS)
    + decal(trapezium(0.016, 0.02, 0.012), 0.001):paint(west.RUST)
end
do
  local doorway = NORTH:move(0.03, 0, 0)
  station:carve(plan.room(0.16, 0.2, 0.14):at(doorway))
  scenery(west.doorFrame(0.16, 0.2):at(doorway))
  node("backInterior"):place(doorway:move(0, 0, 0.07)):dress(block(0.15, 0.004, 0.13, 0):paint(west.PLANK))
  for i, thing in ipairs(nodes "backroom_List") do
    local spots = { { -0.06, 0.1 }, { 0.06, 0.1 }, { -0.065, 0.04 }, { 0.062, 0.05 }, { -0.03, 0.12 }, { 0.03, 0.12 } }
    thing:place(doorway:move(spots[i][1], 0.004, spots[i][2])):dress(i <= 2 and crate(0.03) or sack(0.03, 0xC8A060))
  end
  cat("alien_10", { at = doorway:move(0, 0.004, 0.06), coat = "white" })
  for side = -1, 1, 2 do
    -- The right leaf laps over the left, so that no gap shows between them.
    door(side < 0 and "doors1" or "doors2", { at = doorway:move(side * 0.079, 0, side > 0 and -0.009 or -0.004), turn = { 0, -side * 100, 0 },
      time = 1.2, sound = "mech/doorWood", shape = west.door(0.084, 0.196, { paint = west.FRONTS[1] }):move(-side * 0.042, 0, 0) })
  end
  -- The cacti on shelves, each turning about on its pot when picked.
  -- A pale board behind them, as behind the picture above, so that every arm stands out.
  local shelf = NORTH:move(-0.17, 0, -0.004)
  scenery(plate(0.21, 0.21, 0.004, 0.003):move(0, 0.105, 0):paint(0xE9D9BA):at(shelf))
  for row = 1, 3 do scenery(block(0.2, 0.006, 0.04, 0.002):paint(TIMBER):at(shelf:move(0, 0.004 + 0.068 * (row - 1), -0.02))) end
  local pot = cylinder(0.012, 0.014, 8, 0):paint(ACCENT)
  for i, plantNode in ipairs(nodes "kakRotators_List") do
    local column, row = (i - 1) % 4, (i - 1) // 4
    plantNode:place(shelf:move(-0.075 + 0.05 * column, 0.146 - 0.068 * row, -0.02)):dress { pot, cactus(false):move(0, 0.014, 0) }
      :collide({ 0.046, 0.05, 0.04 }, { 0, 0.022, 0 }):animate { turn = { 0, 180, 0 }, time = 0.5, ease = ease.smooth, sound = "mech/swap" }
  end
  -- The picture, hung over the shelf in the same four by three; three of its cacti hold their arms the other way.
  local picture = NORTH:move(-0.17, 0.218, -0.004)
  node("kaktusStatic"):place(picture):dress(group {
    plate(0.19, 0.17, 0.006, 0.004):move(0, 0.085, 0):paint(0xE9D9BA), border(rectangle(0.19, 0.17), 0.008, 0.008):move(0, 0.085, 0):paint(TIMBER),
    times(12, function(i)
      local column, row = (i - 1) % 4, (i - 1) // 4
      local spot = vec(-0.075 + 0.05 * column, 0.115 - 0.05 * row, -0.008)
      return cactusPicture(DIFFERENT[i]):move(spot)
    end) })
  view("doorZoom", "camDoor", { at = NORTH:move(-0.06, 0.19, 0), size = { 0.44, 0.38 }, pitch = 8, areaAt = NORTH:move(-0.075, 0.11, 0), area = { 0.41, 0.22, 0.1 } })
end

-- The water tower, and the pipe left under it.
do
  local towerAt = at(-0.56, 0, 0.24)
  scenery(west.waterTower(0.6):at(towerAt))
  for i, gear in ipairs(nodes "gears_List") do
    local spot = towerAt:move(0.06 - 0.035 * (i - 1), 0.08 + 0.02 * (i % 2), -0.12)
    gear:place(spot):dress(extrude(gearOutline(0.016, 8, 0.004), 0.006, 0.001):paint(metal(0x8E949C)))
      :animate { turn = { 0, 0, (i % 2 == 0 and -1 or 1) * 360 }, time = 3 }
  end
  item("pipePickup", "itemPipe", { at = at(0.55, plan.PLATFORM_TOP, -0.03, -90), shape = cylinder(0.009, 0.09, 10):turn(0, 0, -90):move(-0.045, 0.009, 0):paint(metal(0x8A8E90)),
                                   icon = { 0, 0, 30 } })
  view("pipeZoom", "camPipe", { at = at(0.55, plan.PLATFORM_TOP + 0.02, -0.03, -90), size = { 0.16, 0.1 }, pitch = 30, area = { 0.14, 0.08, 0.1 } })
end

-- The postcards: one under a rock that slides aside, one over the back room's door and one on the gantry's pump box.
do
  local rockAt = at(-0.64, 0, -0.08, 70)
  postcard("post_west5", { at = rockAt:turn(80, 0, 0), size = 0.7 })
  node("secretRock"):place(rockAt:move(0, 0, 0)):dress(rock(0.05):paint(west.ROCK)):collide(0.004)
    :animate { move = { 0.09, 0, 0.02 }, turn = { 0, 40, 0 }, time = 1, ease = ease.smooth, sound = "mech/slide" }
  spot("cat3Zoom", "camCat3", { at = rockAt })
  local behind = NORTH:move(0.02, 0.232, -0.012)
  postcard("post_west4", { at = behind:turn(-6, 0, 0), size = 0.8 })
  -- Pinned over the back room's door; its area stands beside it, so that the card itself can be taken from the
  -- back room's view too.
  view("cat1Zoom", "camCat1", { at = behind:move(0, 0.025, 0), size = { 0.17, 0.16 }, pitch = 10, areaAt = behind:move(0.19, 0.025, -0.004),
                                area = { 0.09, 0.09, 0.02 } })
  local box2 = at(0.48, 0.03, 0.52, -30)
  scenery(crate(0.06):at(box2:move(0, -0.03, 0.03)))
  postcard("post_west6", { at = box2:turn(-10, 0, 0), size = 0.8 })
  spot("cat2Zoom", "camCat2", { at = box2 })
end

-- Tap toys: the loose boards of the fence behind the station, the privy's door, the station's side door and the
-- shutters of its two side windows.
do
  for i, board in ipairs(nodes "daskica_List") do
    local spot = at(-0.32 + 0.08 * (i - 1), 0, 0.68 - 0.012 * math.abs(i - 5), 180)
    board:place(spot):dress(group { block(0.07, 0.12, 0.01, 0.003):paint(mix(west.PLANK, west.WEATHERED, (i % 3) / 2)),
                                    box(0.006, 0.006, 0.004, 0):move(0, 0.1, -0.006):paint(IRON) })
      :collide(0.004):animate { turn = { 0, 0, (i % 2 == 0 and 1 or -1) * 35 }, time = 0.8, ease = ease.bounce, sound = "mech/creak" }
  end
  scenery(block(0.72, 0.012, 0.01, 0.002):paint(TIMBER):at(at(0, 0.08, 0.69)))
  -- The tool shed under the water tower.
  local privy = at(-0.62, 0, 0.2, 90)
  scenery(west.house { at = privy:move(0, 0, 0.06), size = { 0.12, 0.13, 0.12 }, roof = "shingle", ridge = "z", upright = true })
  node("door1"):place(privy:move(-0.035, 0.0, -0.006)):dress(west.door(0.07, 0.15):move(0.035, 0, 0)):animate { turn = { 0, 90, 0 }, time = 1.6, ease = ease.thereAndBack, sound = "mech/creak" }
  touch("d1Click", privy:move(0, 0.075, -0.01), { 0.08, 0.15, 0.03 })
  -- The station's side door and its shutters.
  local side = at(station.at.position.x - station.size[1] / 2, plan.PLATFORM_TOP, station.at.position.z, 90)
  station:carve(plan.room(0.07, 0.15, 0.05):at(side:move(0.07, 0, 0)))
  node("door2"):place(side:move(0.035, 0, -0.004)):dress(west.door(0.07, 0.15):move(0.035, 0, 0)):animate { turn = { 0, 80, 0 }, time = 1.6, ease = ease.thereAndBack, sound = "mech/creak" }
  touch("d2Click", side:move(0.07, 0.075, -0.012), { 0.08, 0.15, 0.02 })
  for i, leaf in ipairs(nodes "wiList") do
    local frame = side:move(-0.08, 0.09 + 0.16 * (i - 1), 0)
    scenery(west.window(0.06, 0.08):at(frame:move(0, 0, -0.004)))
    leaf:place(frame:move(0.035, -0.04, -0.012)):dress(west.boards(0.034, 0.08, { paint = west.FRONTS[2], upright = true, course = 0.012 }):move(-0.017, 0, 0))
      :animate { turn = { 0, -90, 0 }, time = 1.6, ease = ease.thereAndBack, sound = "mech/creak" }
    touch("w" .. i .. "Click", frame:move(0, 0, -0.015), { 0.08, 0.1, 0.02 })
  end
end

-- Scenery that the script names: the buffer stops, barrels, a drift of sand and the far roots.
do
  for i, block1 in ipairs(nodes "bloki_List") do
    local x = i <= 2 and 0.57 or 0.63
    block1:place(at(x, 0, plan.TRACK_Z + (i % 2 == 0 and 0.05 or -0.05))):dress(block(0.03, 0.05, 0.03, 0.004):paint(0x9A9088))
  end
  node("b1"):place(at(-0.46, plan.PLATFORM_TOP, -0.29)):dress(barrel(0.06, 0x8A5A36))
  node("b2"):place(at(-0.53, plan.PLATFORM_TOP, -0.27)):dress(barrel(0.05, 0x7A4A2A))
  node("Sand_01"):place(at(0.2, 0.001, 0.5)):dress(decal(ellipse(0.2, 0.08, 12), 0.0):turn(90, 0, 0):paint(lighter(west.SAND, 0.1)))
  node("towerParts_6"):place(at(0, 0.94, 0.2)):dress(block(0.2, 0.006, 0.2, 0):paint(TIMBER))
  node("rotatorSafe"):place(at(0.24, plan.PLATFORM_TOP, -0.28)):dress(crate(0.05, 0x8A6A48))
  -- Saguaros and brush about the yard.
  scenery { west.saguaro(0.28, 2):at(at(-0.56, 0, 0.47)), west.saguaro(0.2, 1):at(at(0.34, 0, 0.58)),
            west.pricklyPear(0.06):at(at(0.66, 0, -0.12)), west.barrelCactus(0.04):at(at(-0.68, 0, 0.18)),
            west.tumbleweed(0.04):at(at(0.45, 0.04, -0.62)), west.sagebrush(0.05):at(at(-0.66, 0, -0.3)),
            west.telegraphPole(0.5):at(at(0.7, 0, -0.25)) }
end

-- The pots about the yard.
pots({ at(-0.12, plan.PLATFORM_TOP, -0.27), at(0.06, plan.PLATFORM_TOP, -0.25), at(0.24, plan.PLATFORM_TOP, -0.21),
       at(-0.62, 0, 0.04), at(0.64, 0, 0.36), at(0.2, 0, 0.45), at(-0.1, 0, 0.5), at(-0.48, 0, 0.52) },
     { kind = "jar", height = 0.05, paint = 0xC8683C })
