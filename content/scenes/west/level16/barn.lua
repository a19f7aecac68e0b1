-- The barn itself: its front doors behind a board on three pins, the back doors and the hay door, the hoist
-- with its crate, the tool box, and the loose board that hides a postcard.
local west, plan = require "kit.themes.west", require "plan"
local PLANK, WEATHERED, TIMBER, IRON, BARN, SHADE = west.PLANK, west.WEATHERED, west.TIMBER, west.IRON, west.BARN, west.SHADE
local barn = plan.barn
local TRIM = 0xEDE3CF
local W, H = plan.DOOR_WIDTH, plan.DOOR_HEIGHT

-- The front: two doors that slide apart on a rail, barred by a board that three pins hold. Each strike of the
-- hammer knocks a pin out; with the last the board drops, and the doors come ajar.
do
  local sill = barn.south
  west.doorway(barn, sill, W, H, 0.42, SHADE)
  scenery(box(W + 0.08, 0.012, 0.014, 0.002):move(0, H + 0.012, -0.012):paint(IRON):at(sill))
  local leaf = group {
    west.boards(W / 2, H, { paint = BARN, upright = true, course = 0.02 }),
    beam({ -W / 4 + 0.01, 0.01, -0.005 }, { W / 4 - 0.01, H - 0.01, -0.005 }, 0.012, 0.004):paint(TRIM),
    border(rectangle(W / 2 - 0.004, H - 0.004), 0.01, 0.007):move(0, H / 2, 0):paint(TRIM),
  }
  for i, side in ipairs { -1, 1 } do
    local door = node("frontDoor" .. i):place(sill:move(side * W / 4, 0, -0.018)):dress(leaf:move(0, 0, 0))
    door:animate { move = { side * (W / 2 + 0.01), 0, 0 }, time = 1, loop = "loop/slideWood" }
    node("fd" .. i):place(sill:move(side * W / 4, H / 2, -0.03)):collide({ W / 2 - 0.01, H - 0.02, 0.02 })
  end
  -- The board across both doors, and the three pins that hold it in its brackets.
  local boardAt = sill:move(0, 0.13, -0.04)
  node "daska":place(boardAt:move(0, -0.13, 0))
    :dress(box(W + 0.04, 0.03, 0.01, 0.002):move(0, 0.13, 0):paint(lighter(PLANK, 0.1)))
    :collide({ W, H, 0.012 }, { 0, H / 2, 0 })
    :animate { time = 1, pose = function(t) return ORIGIN:move(0, 0, -0.02 * t):turn(-84 * ease.bounce(t), 0, 0) end, sound = "mech/fall" }
  for i, part in ipairs(nodes "saraf_List") do
    local x = (i - 2) * 0.12
    local pin = boardAt:move(x, 0.024, -0.004)
    scenery(group { box(0.03, 0.006, 0.016, 0.001):move(0, -0.008, 0), box(0.004, 0.02, 0.016, 0.001):row(2, 0.026, 0, 0) }:paint(IRON):at(pin))
    part:place(pin):dress(group { cylinder(0.003, 0.03, 6):turn(0, 0, 90):move(0.015, 0, 0), cylinder(0.006, 0.004, 8):turn(0, 0, 90):move(0.017, 0, 0) }:paint(metal(0x8C8A90)))
      :animate { time = 1, pose = function(t)
        local out = ease.accelerate(t)
        return ORIGIN:move(0.04 * math.min(1, t * 3), -0.16 * out, -0.02 * t):turn(0, 0, -160 * t)
      end, sound = "mech/latch" }
    touch("sarafUdar_" .. i, pin:move(0.012, 0, -0.012), { 0.05, 0.04, 0.02 })
    -- The hammer rests with its head over the pin's end, ready to swing.
    local grip = pin:move(-0.03, -0.06, -0.02)
    node("empHammer" .. i):place(grip)
    node("hammer" .. i):place(grip:turn(0, 0, 70)):dress(plan.HAMMER:turn(0, 0, -90):move(0.02, 0.06, 0))
      :animate { time = 1, pose = function(t) return ORIGIN:turn(0, 0, -70 * ease.accelerate(math.min(1, t * 1.6))) end, sound = "barn/strike" }
  end
  view("cat21Zoom", "camCat21", { at = sill:move(0, H / 2, 0), size = { 0.38, 0.32 }, pitch = 8, area = { 0.36, 0.27, 0.06 },
                                  areaAt = sill:move(0, H / 2, -0.07) })

  -- A horseshoe over the doors, which spins on its nail when tapped; lanterns on each side.
  local shoeAt = sill:move(0, H + 0.07, -0.008)
  node "potkova":place(shoeAt):dress(torus(0.014, 0.0035, 12):clip(box(0.05, 0.05, 0.05, 0):move(0, 0.031, 0)):turn(0, 0, 180):paint(metal(0x8C8A90)))
    :animate { turn = { 0, 0, 360 }, time = 1, ease = ease.settle, sound = "mech/latch" }
  touch("clickShoe", shoeAt, { 0.15, 0.115, 0.03 })
  for i, side in ipairs { -1, 1 } do
    local hook = sill:move(side * 0.24, 0.4, -0.006)
    scenery(box(0.004, 0.004, 0.03, 0):move(0, 0, -0.015):paint(IRON):at(hook))
    node("lantern" .. i):place(hook:move(0, 0, -0.03)):dress(west.lantern():move(0, -0.05, 0))
      :animate { time = 4, pose = function(t) return ORIGIN:turn(8 * sin(360 * t), 0, 5 * sin(720 * t)) end }
  end

  -- The hay door high in the gable: tapped, a bale tumbles out and comes back.
  local hayDoor = sill:move(0, barn.size[2] + 0.08, -0.004)
  west.opening(barn, hayDoor, 0.09, 0.08, 0.06)
  scenery(west.doorFrame(0.09, 0.08):at(hayDoor:move(0, -0.04, 0)))
  node "doleKartica":place(hayDoor:move(0, -0.02, 0.02)):dress(box(0.06, 0.035, 0.04, 0.006):paint(0xD9B85A))
    :animate { time = 1.6, pose = function(t)
      local out = math.sin(math.pi * t)
      return ORIGIN:move(0, 0.01 * out, -0.05 * out):turn(-30 * out, 0, 0)
    end, sound = "tap/grass" }
  touch("hayClick", hayDoor, { 0.12, 0.1, 0.04 })
end

-- The back: a small pair of doors that swing when tapped, the hoist and its crate, the key on its nail behind
-- the crate, the tool box and the loose board.
do
  local back = barn.north
  local doors = back:move(-0.12, 0, 0)
  west.doorway(barn, doors, 0.2, 0.24, 0.1, SHADE)
  for i, side in ipairs { -1, 1 } do
    local hinge = doors:move(side * 0.1, 0, -0.006)
    node("backDoor" .. i):place(hinge):dress(west.door(0.098, 0.24, { paint = BARN }):move(-side * 0.05, 0, 0))
      :animate { time = 1.5, pose = function(t) return ORIGIN:turn(0, side * 110 * math.sin(math.pi * t), 0) end, sound = "mech/creak" }
  end
  touch("bd1Click", doors:move(-0.05, 0.12, -0.02), { 0.096, 0.22, 0.02 })
  touch("bd2Click", doors:move(0.05, 0.12, -0.02), { 0.096, 0.22, 0.02 })
end

-- What the other walls want: corner boards and the loft's small windows.
scenery(west.window(0.06, 0.07, { trim = TRIM }):at(barn.west:move(-0.02, 0.4, -0.004)))
scenery(west.window(0.06, 0.07, { trim = TRIM }):at(barn.east:move(-0.14, 0.38, -0.004)))

trim(west.house { at = barn.at, size = barn.size, paint = BARN, upright = true, roof = "shingle", ridge = "z",
                     rise = plan.RISE / barn.size[1], hollows = barn.hollows })
