-- The third floor and the roof: the balcony door with its lock, the store room's panel over the first
-- postcard, the sign whose tubes lead a slider to the terasa key, the terrace hut and the chimney's tiles.
local tokyo, plan = require "kit.themes.tokyo", require "plan"
local ROOF = plan.ROOF

-- The balcony door on the east wall slides open once the terasa key has turned in its lock.
local doorAt = plan.east(3, 0.04, 0.005)
plan.room(doorAt:move(0, 0.05, 0), 0.1, 0.1, 0.1)
local balcony = node("doorSliderBalcony"):place(doorAt:move(0, 0, -0.004))
  :dress(group { plate(0.1, 0.1, 0.004):move(0, 0.05, 0):paint(tokyo.TIMBER), plate(0.08, 0.07, 0.002):move(0, 0.055, -0.003):paint(tokyo.PANE) })
  :collide(0.002):animate { move = { 0.09, 0, 0 }, time = 1, ease = ease.linear, loop = "loop/slideWood" }
local lock = doorAt:move(-0.035, 0.05, -0.008)
touch("placeKey", lock:move(0, 0, -0.002), { 0.02, 0.02, 0.008 })
node("empBalkonKey"):place(lock:move(0, 0, -0.02)):animate { move = { 0, 0, 0.016 }, time = 0.5, sound = "mech/latch" }
dial("balkonKeyPlaced", { at = lock:move(0, 0, -0.02), speed = 1, radius = 0.008, on = "empBalkonKey",
                          shape = group { symbol("key", 0.016, 0.003):turn(0, 0, 90), disc(0.006, 0.003, 10) }:paint(metal(0xC9CCD2)):move(0, 0, -0.006) })
view("windowLockZoom", "camLock", { at = lock, size = { 0.1, 0.08 }, pitch = 8 })
view("windowZoom", "camWindowBig", { at = doorAt:move(0, 0.05, 0), size = { 0.16, 0.13 }, pitch = 8 })
cat("alien_5", { at = doorAt:move(-0.02, 0.002, 0.04), size = 0.7 })

-- The store room on the west wall: a panel that swings open once on the first postcard.
local store = plan.west(3, 0.06, 0.06)
plan.room(store, 0.07, 0.07, 0.05)
node("storeRoom"):place(store)
door("secretDoor", { at = store:move(-0.035, 0, -0.003), shape = plate(0.07, 0.07, 0.004):move(0.035, 0, 0):paint(tokyo.WEATHERED), turn = { 0, 105, 0 } })
  :collide(0.002)
postcard("post_tokyo1", { at = store:move(0, -0.03, 0.015):turn(-10, 0, 0), size = 0.6, view = { "cat3Zoom", "camCat3", size = { 0.12, 0.12 } } })

-- The sign on the roof: three tubes that swap, a turntable and three fixed tubes, along which the slider runs
-- from behind two little doors to the key's cabinet.
local sign = at(-0.02, ROOF + 0.09, -0.04)
node("signPuzzleHolder2"):place(sign)
node("signPuzzleHolder"):place(sign)
trim(group {
  plate(0.36, 0.12, 0.008):paint(tokyo.PAPER),
  box(0.008, 0.09, 0.008, 0.002):move(0, -0.105, 0.004):row(2, 0.3, 0, 0):paint(tokyo.STEEL),
}:at(sign:move(0, 0, 0.004)))
local TILE = 0.05
local row = sign:move(0, 0, -0.002)
-- Each tube's points from its centre, in the order of the path, which enters on the left and leaves on the
-- right; the first tube's run 01, 03, 02. The swapped tubes' grooves run edge to edge at three heights, so that
-- they join one way only: out of the first tube's hatch, down, up, and level into the turntable's slot.
local HIGH, LOW = 0.011, -0.011
local TUBE_POINTS = {
  { { -0.012, HIGH }, { 0.006, HIGH }, { 0.019, LOW } },
  { { -0.019, LOW }, { -0.006, LOW }, { 0.006, HIGH }, { 0.019, HIGH } },
  { { -0.019, HIGH }, { -0.012, HIGH }, { -0.004, LOW }, { 0.006, LOW }, { 0.013, 0.0 }, { 0.019, 0.0 } },
  { { -0.02, 0.0 }, { 0.02, -0.016 } },
  { { -0.02, -0.016 }, { -0.007, 0.016 }, { 0.007, 0.016 }, { 0.02, -0.016 } },
  { { -0.02, -0.016 }, { 0.0, 0.016 }, { 0.012, 0.016 } },
}
local TUBE_NUMBERS = { { 1, 3, 2 }, { 4, 5, 6, 7 }, { 8, 9, 10, 11, 12, 13 }, { 14, 15 }, { 16, 17, 18, 19 }, { 20, 21, 22 } }
local TUBE_X = { -0.15, -0.1, -0.05, 0.06, 0.11, 0.16 }
local TABLE_X, HATCH = 0.005, TUBE_POINTS[1][1]
local function tubePath(tube, dx)
  return each(TUBE_POINTS[tube], function(p) return vec(p[1] + (dx or 0), p[2]) end)
end
for tube = 1, 6 do
  local centre = row:move(TUBE_X[tube], 0, -0.004)
  local clicker = node("snake" .. tube .. "Clicker"):place(centre)
  local shape = group { plate(TILE - 0.004, TILE - 0.004, 0.006):paint(tube <= 3 and ACCENT or tokyo.STEEL),
                        grooves({ tubePath(tube) }, 0.005):move(0, 0, -0.006) }
  -- The first tube's groove starts at a dark hole under its hatch, out of which the slider comes.
  if tube == 1 then
    shape = shape + group {
      decal(circle(0.0085, 12), 0.0016):paint(0x1E1A22),
      border(rectangle(0.021, 0.021), 0.0015, 0.0014):paint(tokyo.TIMBER),
    }:move(HATCH[1], HATCH[2], -0.006)
  end
  node("snakeSwapper_" .. tube):place(centre):dress(shape)
  if tube <= 3 then clicker:collide({ TILE - 0.004, TILE - 0.004, 0.01 }):sound("Play", "mech/tile") end
  for k, p in ipairs(TUBE_POINTS[tube]) do
    node(("empSnake_%02d"):format(TUBE_NUMBERS[tube][k])):place(centre:move(p[1], p[2], -0.008))
  end
end
-- The turntable between them: its point 23 faces the swapped tubes at 0 and the fixed ones at 1.
local table_ = row:move(TABLE_X, 0, -0.006)
node("autoRotator"):place(table_):dress(group { disc(0.022, 0.006, 16):paint(tokyo.STEEL), grooves({ { vec(-0.022, 0), vec(0, 0) } }, 0.005):move(0, 0, -0.006) })
  :animate { turn = { 0, 0, 180 }, time = 1.2, sound = "mech/rise" }
node("empSnake_23"):place(table_:move(-0.016, 0, -0.006))
node("empSnake_24"):place(table_:move(0, 0, -0.006))
-- The hatch over the hole: two leaves that swing open on the slider.
local hatch = row:move(TUBE_X[1] + HATCH[1], HATCH[2], -0.0115)
door("doorSlider1", { at = hatch:move(-0.009, 0, 0), shape = plate(0.0085, 0.018, 0.0015):move(0.00425, 0, 0):paint(tokyo.TIMBER), turn = { 0, 100, 0 } })
door("doorSlider2", { at = hatch:move(0.009, 0, 0), shape = plate(0.0085, 0.018, 0.0015):move(-0.00425, 0, 0):paint(tokyo.TIMBER), turn = { 0, -100, 0 } })
-- The slider rises out of the hole and ends its entry on point 01 of the solved tubes.
local first = row:move(TUBE_X[1] + HATCH[1], HATCH[2], -0.012)
runner("snakeSlider", { at = first:move(0, 0, 0.012), radius = 0.008 }):animate { move = { 0, 0, -0.012 }, time = 0.6, sound = "mech/slide" }
touch("snakeSliderClick", first:move(0, 0, 0.012), { 0.024, 0.024, 0.02 })
-- The goal, on a framed paper plaque under the swapped tubes: the three grooves joined into one, from the hatch
-- to the turntable's slot, with the tiles ruled round them.
local joined = {}
for tube = 1, 3 do
  for _, p in ipairs(tubePath(tube, TUBE_X[tube])) do joined[#joined + 1] = p end
end
joined[#joined + 1] = vec(TABLE_X - 0.016, 0)
local PLAQUE_SCALE, PLAQUE_MID = 0.42, -0.075
local pictured = group {
  painted(joined, 0.005, 0.001):paint(tokyo.TIMBER),
  group(times(3, function(tube) return border(rectangle(TILE - 0.004, TILE - 0.004), 0.002, 0.0008):move(TUBE_X[tube], 0, 0) end)):paint(tokyo.PERSIMMON),
  border(circle(0.022, 16), 0.002, 0.0008):move(TABLE_X, 0, 0):paint(tokyo.STEEL),
  decal(circle(0.006, 10), 0.0012):move(TUBE_X[1] + HATCH[1], HATCH[2], 0):paint(0x1E1A22),
}:move(-PLAQUE_MID, 0, 0):scale(PLAQUE_SCALE)
trim(group {
  plate(0.1, 0.03, 0.002):paint(tokyo.PAPER),
  border(rectangle(0.1, 0.03), 0.003, 0.0025):paint(tokyo.TIMBER),
  pictured:move(0, 0, -0.002),
}:at(row:move(PLAQUE_MID, -0.042, 0)))
-- The key's cabinet at the end of the fixed tubes.
local cabinet = row:move(0.2, 0, -0.01)
scenery(block(0.034, 0.046, 0.024, 0.002):move(0, -0.023, 0.011):paint(tokyo.TIMBER):cut(box(0.028, 0.038, 0.02, 0):move(0, 0, 0.004):paint(0x2E2A33)):at(cabinet))
door("keyDoor1", { at = cabinet:move(-0.015, 0, -0.001), shape = plate(0.015, 0.04, 0.002):move(0.0075, 0, 0):paint(tokyo.LACQUER), turn = { 0, 100, 0 } })
door("keyDoor2", { at = cabinet:move(0.015, 0, -0.001), shape = plate(0.015, 0.04, 0.002):move(-0.0075, 0, 0):paint(tokyo.LACQUER), turn = { 0, -100, 0 } })
item("terasaKeyPickup", "itemTerasaKey", { at = cabinet:move(0, 0, 0.006), shape = symbol("key", 0.018, 0.003):paint(metal(0xE0C060)) })
node("camSnake1"):place(framing { at = row:move(-0.08, 0, 0), size = { 0.2, 0.1 }, pitch = 8 })
node("camSnake2"):place(framing { at = row:move(0.1, 0, 0), size = { 0.22, 0.1 }, pitch = 8 })
node("camTubeLerp"):place(framing { at = row:move(0.01, 0, 0), size = { 0.3, 0.14 }, pitch = 14 })
zoomArea("snake1Zoom", row:move(-0.08, 0, -0.02), { 0.2, 0.12, 0.02 })
zoomArea("snake2Zoom", row:move(0.1, 0, -0.02), { 0.22, 0.12, 0.02 })

-- The terrace hut behind the sign: a latch slides across, and the door can then be slid open on a cat.
local hut = at(0.22, ROOF, 0.18)
scenery(block(0.12, 0.1, 0.1, 0.003):paint(tokyo.PLASTERS[2]):cut(box(0.07, 0.08, 0.08, 0):move(0, 0.04, -0.02):paint(0x2E2A33)):at(hut))
-- Its little gable roof of tiles breaks the flat roof's line.
scenery(tokyo.tileRoof(0.12, 0.1, 0.035, { wall = tokyo.PLASTERS[2], overhang = 0.015 }):at(hut:move(0, 0.1, 0)))
local hutDoor = hut:move(0, 0, -0.05)
node("doorSliderTerrace"):place(hutDoor:move(0, 0, -0.003)):dress(plate(0.07, 0.08, 0.004):move(0, 0.04, 0):paint(tokyo.TIMBER))
  :collide(0.002):animate { move = { 0.06, 0, 0 }, time = 1, ease = ease.linear, loop = "loop/slideWood" }
slider("doorSlider", { at = hutDoor:move(0.02, 0.05, -0.008), travel = { -0.03, 0 }, radius = 0.006, on = "doorSliderTerrace" })
cat("alien_7", { at = hut:move(0, 0.002, 0.01), size = 0.7 })
view("door2Zoom", "camDoor2", { at = hutDoor:move(0, 0.04, 0), size = { 0.14, 0.12 }, pitch = 10 })

-- The chimney: nine tiles of a seaside picture; in order, they rise on the cat behind them. Each tile holds a
-- shape of its own, so that the picture can be put together tile by tile: a sun, a bird and a boat over the
-- sea, a fish across the middle, and weed, a wave and a shell on the bottom.
local stack = at(-0.24, ROOF, 0.16)
local face = stack:move(0, 0.12, -0.05)
local CELL = 0.026
local function seaside()
  local function at(column, row, shape) return shape:move((column - 2) * CELL, (2 - row) * CELL, 0) end
  return group {
    at(1, 1, symbol("sun", 0.02)), at(2, 1, symbol("bird", 0.02)), at(3, 1, symbol("boat", 0.022)),
    at(2, 2, symbol("fish", 0.068)),
    at(1, 3, symbol("leaf", 0.02)), at(2, 3, symbol("wave", 0.02)), at(3, 3, symbol("spiral", 0.018)),
  }:paint(tokyo.TIMBER)
end
scenery(tokyo.chimney(0.3, 0.05):at(stack):cut(box(0.07, 0.08, 0.06, 0):paint(0x2E2A33):at(face:move(0, 0, 0.02))))
node("Cylinder"):place(stack)
node("empSwappersMover"):place(face):animate { move = { 0, 0.09, 0 }, time = 1.2, ease = ease.smooth, sound = "mech/slide" }
-- The tiles lie in a pale bed, ruled into its nine cells, which shows as a tile lifts out to trade places and
-- rises with them.
fix(group {
  plate(3 * CELL + 0.006, 3 * CELL + 0.006, 0.003):paint(darker(tokyo.PAPER, 0.1)),
  border(rectangle(3 * CELL + 0.006, 3 * CELL + 0.006), 0.003, 0.002):move(0, 0, -0.003):paint(tokyo.TIMBER),
  box(0.0012, 3 * CELL, 0.0008, 0):row(2, CELL, 0, 0):move(0, 0, -0.0034):paint(tokyo.TIMBER),
  box(3 * CELL, 0.0012, 0.0008, 0):row(2, 0, CELL, 0):move(0, 0, -0.0034):paint(tokyo.TIMBER),
}:at(face:move(0, 0, -0.003)), "empSwappersMover")
tiles("puzzleSwapperChimney_List", { at = face:move(0, 0, -0.01), columns = 3, rows = 3, spacing = CELL, picture = seaside() })
-- The picture whole, on a framed paper plaque on the stack under the tiles.
trim(group {
  plate(0.052, 0.052, 0.003):paint(tokyo.PAPER),
  border(rectangle(0.052, 0.052), 0.004, 0.003):paint(tokyo.TIMBER),
  seaside():scale(0.6):move(0, 0, -0.003),
}:at(face:move(0, -0.078, -0.006)))
-- The cat sits well back in the stack, clear of the bed.
cat("alien_9", { at = face:move(0, -0.035, 0.016), size = 0.55 })
view("chimneyZoom", "camChimneyPuzzle", { at = face, size = { 0.12, 0.12 }, pitch = 8 })
