-- The chimney on the east wall: a panel in it turns over on the lower slider. Its one face shows the grid of
-- lamps that the upper slider lights, and over the slider the raised pins that say which two patterns make the
-- code; its other face shows the nine buttons of the panel of the moment. The third panel solved lifts the
-- chimney off its hearth, and cat 3 rises into the gap.
local h, plan = require "kit.themes.halloween", require "plan"
local IRON = metal(0x3A3440)
local BRICK = 0x8A5A52

local EAST = plan.house.east
local DEPTH, WIDTH, RISE = 0.14, 0.22, 0.11
-- The front of the chimney, at its foot, facing east.
local FACE = EAST:move(0, 0, -DEPTH)
local HEARTH_H, TOP = 0.12, 0.8

-- The hearth: a stone block that the chimney stands on, hollow where cat 3 waits.
scenery(group {
  block(WIDTH + 0.02, HEARTH_H, DEPTH + 0.02, 0.004):move(0, 0, DEPTH / 2):paint(h.STONE),
  box(WIDTH + 0.026, 0.008, DEPTH + 0.026, 0.002):move(0, HEARTH_H - 0.004, DEPTH / 2):paint(lighter(h.STONE, 0.2)),
}:at(FACE))
node("Cube.254"):place(FACE:move(0, 0, DEPTH / 2))
local lift = node("liftThree"):place(FACE:move(0, 0.02, DEPTH / 2 - 0.01)):dress(cylinder(0.04, 0.004, 12, 0):paint(h.TIMBER))
  :animate { move = { 0, HEARTH_H - 0.018, 0 }, time = 1.4, ease = ease.smooth, sound = "mech/rise" }
cat("alien_3", { at = FACE:move(0, 0.024, DEPTH / 2 - 0.01), size = 0.9 })

-- The stack, with its recess for the panel.
local PANEL_Y = 0.27
local PANEL_W, PANEL_H = 0.14, 0.2
local RECESS_DEPTH = 0.1
local stackShape = block(WIDTH, TOP - HEARTH_H, DEPTH, 0.004):move(0, 0, DEPTH / 2):paint(function(p)
  local row = math.floor(p.y / 0.024)
  local brick = math.floor((p.x + p.z + (row % 2) * 0.02) / 0.04)
  return (row + brick) % 3 == 0 and darker(BRICK, 0.12) or BRICK
end):cut(box(PANEL_W + 0.016, PANEL_H + 0.016, RECESS_DEPTH * 2, 0):move(0, PANEL_Y - HEARTH_H, 0):paint(h.SHADE))
local stackFrame = FACE:move(0, HEARTH_H, 0)
local stack = node("riserChimner"):place(stackFrame):dress(group {
  stackShape,
  box(WIDTH + 0.02, 0.016, DEPTH + 0.02, 0.003):move(0, TOP - HEARTH_H, DEPTH / 2):paint(h.STONE),
}):animate { move = { 0, RISE, 0 }, time = 1.8, ease = ease.smooth, sound = "mech/rise" }
-- Its pots on top.
for i, pot in ipairs(nodes { "likers_1", "likers_2" }) do
  pot:place(FACE:move((i - 1.5) * 0.08, TOP + 0.008, DEPTH / 2)):dress(lathe({ { 0.018, 0 }, { 0.014, 0.04 }, { 0.018, 0.05 }, { 0.012, 0.05 } }, 10):paint(0xB07050))
end
node("liver"):place(FACE:move(0, TOP + 0.008, DEPTH / 2)):dress(box(0.03, 0.006, 0.03, 0.001):paint(IRON))

-- ---- The panel, which turns about its upright axis in the recess.
local GATE = FACE:move(0, PANEL_Y, RECESS_DEPTH / 2)
local gate = node("gateMan"):place(GATE):dress(group {
  box(PANEL_W, PANEL_H, 0.012, 0.003):paint(h.BONE),
  border(rectangle(PANEL_W, PANEL_H, 0.004), 0.004, 0.008):move(0, 0, -0.002):paint(IRON),
  border(rectangle(PANEL_W, PANEL_H, 0.004), 0.004, 0.008):turn(0, 180, 0):move(0, 0, 0.002):paint(IRON),
  rod({ 0, -PANEL_H / 2 - 0.008, 0 }, { 0, PANEL_H / 2 + 0.008, 0 }, 0.004, 6):paint(IRON),
}):animate { turn = { 0, 180, 0 }, time = 1.4, ease = ease.smooth, sound = "mech/doorStone" }
local HINT = GATE:move(0, 0, -0.006)
local BUTTONS = GATE:turn(0, 180, 0):move(0, 0, -0.006)

-- The lamps, numbered row by row from the top left, each in its dark socket.
local CELL = 0.028
local LAMPS = HINT:move(0, 0.045, 0)
local cells = grid(3, 3, CELL)
fix(group(each(cells, function(p) return decal(circle(0.0105, 14), 0.0004):move(p) end)):paint(RECESS):at(LAMPS), gate)
fix(border(rectangle(3 * CELL + 0.006, 3 * CELL + 0.006, 0.004), 0.003, 0.002):paint(IRON):at(LAMPS), gate)
for i, lamp in ipairs(nodes "orangeHints_List") do
  lamp:place(LAMPS:move(cells[i])):dress(disc(0.0095, 0.003, 14):paint(glowing(0xFFC040, 0xFFC040)))
  lamp:animate()
end
-- The hint slider along the foot of the face, with a pin over each of its five stops: a raised, glowing pin
-- marks a stop whose pattern belongs to the code.
local SLIDE = HINT:move(-0.05, -0.062, 0)
slider("topSlider", { at = SLIDE, travel = { 0.1, 0 }, stops = 5, radius = 0.011, on = gate })
for k, pin in ipairs(nodes "hintersTopers_List") do
  local spot = SLIDE:move((k - 1) * 0.025, 0.026, 0)
  fix(group { decal(circle(0.0065, 10), 0.0004):paint(RECESS), ring(0.0065, 0.0085, 0.002, 10):paint(IRON) }:at(spot), gate)
  pin:place(spot:move(0, 0, 0.004)):dress(group {
    cylinder(0.005, 0.01, 10, 0.001):turn(-90, 0, 0):paint(glowing(0x6A5030, 0xFFC040)),
    sphere(0.0055, 8):move(0, 0, -0.01):paint(glowing(0x6A5030, 0xFFC040)),
  }):animate { move = { 0, 0, -0.008 }, time = 0.5, ease = ease.smooth, sound = "mech/latch" }
end
-- A line from each pin down to its stop.
fix(group(times(5, function(k) return painted({ vec((k - 1) * 0.025, 0.018), vec((k - 1) * 0.025, 0.011) }, 0.0018, 0.0004) end))
  :paint(IRON):at(SLIDE), gate)

-- The three panels of buttons, in one place on the other face; each is marked on its caps by how many it is.
local BUTTON_CELL = 0.036
local buttonCells = grid(3, 3, BUTTON_CELL)
local PADS = BUTTONS:move(0, 0.01, 0)
fix(group(each(buttonCells, function(p) return decal(circle(0.0145, 14), 0.0004):move(p) end)):paint(RECESS):at(PADS), gate)
local MARKS = { function() return decal(circle(0.003, 8)) end,
                function() return group { decal(circle(0.0025, 8)):move(-0.004, 0, 0), decal(circle(0.0025, 8)):move(0.004, 0, 0) } end,
                function() return group(times(3, function(k) return decal(circle(0.0022, 8)):move(polar(0.0048, 90 + 120 * k)) end)) end }
for p, list in ipairs { "repeater_List", "cepeater_List", "depeater_List" } do
  node("ekl" .. p):place(PADS)
  for i, pad in ipairs(nodes(list)) do
    pad:place(PADS:move(buttonCells[i])):dress(group {
      disc(0.0125, 0.008, 14):paint(plan.LIT),
      MARKS[p]():move(0, 0, -0.0082):paint(ACCENT_MARK),
    }):collide(0.001):animate { move = { 0, 0, 0.005 }, time = 0.5, ease = ease.smooth, sound = "mech/button" }
  end
end
-- On that face, under the buttons, the pips that count the panels.
fix(group(times(3, function(k) return decal(circle(0.004, 8), 0.0004):move((k - 2) * 0.014, -0.08, 0) end)):paint(IRON):at(BUTTONS), gate)

-- The lower slider turns the panel: to the eye for the lamps, to the hand for the buttons.
local TURNER = FACE:move(-0.03, PANEL_Y - PANEL_H / 2 - 0.03, -0.002)
slider("downSlider", { at = TURNER, travel = { 0.06, 0 }, stops = 2, radius = 0.011, on = stack })
fix(group {
  plate(0.1, 0.03, 0.004, 0.003):move(0.03, 0, 0.003):paint(h.BONE),
  symbol("eye", 0.014, 0.001):move(-0.03, 0, -0.001),
  symbol("paw", 0.014, 0.001):move(0.09, 0, -0.001),
}:paint(IRON):at(TURNER), stack)
-- Over the panel, a plaque of the rule: two patterns of lamps, each standing on a raised pin, joined into one,
-- and beside the paw that one pattern pressed on the buttons.
local RULE = FACE:move(0, 0.43, 0)
local RULE_FACE = -0.004
local GOLD, DARK = 0xFFE060, RECESS
local function lamps(lit, cell, radius)
  local on = {}
  for _, k in ipairs(lit) do on[k] = true end
  return group(each(grid(3, 3, cell), function(p, i)
    return decal(circle(radius, 12), 0.0008):move(p):paint(on[i] and GOLD or DARK)
  end))
end
local function frame(cell) return border(rectangle(3 * cell + 0.006, 3 * cell + 0.006, 0.003), 0.0024, 0.0012):paint(IRON) end
local function arrow(from, to, y)
  return group {
    painted({ vec(from, y), vec(to - 0.004, y) }, 0.0024, 0.0008),
    decal({ vec(to, y), vec(to - 0.0055, y + 0.004), vec(to - 0.0055, y - 0.004) }, 0.0008),
  }:paint(IRON)
end
local TOP_ROW, LOW_ROW = 0.021, -0.025
local A, B, C = { 1, 2, 3 }, { 1, 4, 7 }, { 1, 2, 3, 4, 7 }
local function pin(x) return disc(0.0032, 0.003, 10):paint(glowing(GOLD, GOLD)):move(x, TOP_ROW - 0.024, 0) end
fix(group {
  plate(0.2, 0.1, 0.004, 0.006):move(0, 0, -RULE_FACE - 0.004):paint(h.BONE),
  border(rectangle(0.2, 0.1, 0.006), 0.004, 0.006):paint(IRON),
  group {
    symbol("eye", 0.014, nil):move(-0.087, TOP_ROW, 0):paint(IRON),
    lamps(A, 0.01, 0.0034):move(-0.054, TOP_ROW, 0), frame(0.01):move(-0.054, TOP_ROW, 0), pin(-0.054),
    painted({ vec(-0.031, TOP_ROW), vec(-0.023, TOP_ROW) }, 0.0024, 0.0008):paint(IRON),
    painted({ vec(-0.027, TOP_ROW - 0.004), vec(-0.027, TOP_ROW + 0.004) }, 0.0024, 0.0008):paint(IRON),
    lamps(B, 0.01, 0.0034):move(0, TOP_ROW, 0), frame(0.01):move(0, TOP_ROW, 0), pin(0),
    arrow(0.024, 0.036, TOP_ROW),
    lamps(C, 0.01, 0.0034):move(0.06, TOP_ROW, 0), frame(0.01):move(0.06, TOP_ROW, 0),
    symbol("paw", 0.014, nil):move(0, LOW_ROW, 0):paint(IRON),
    arrow(0.024, 0.036, LOW_ROW),
    group(each(grid(3, 3, 0.012), function(p, i)
      local pressed = i == 1 or i == 2 or i == 3 or i == 4 or i == 7
      return group {
        ring(0.0036, 0.0048, 0.001, 12):paint(IRON),
        decal(circle(0.0036, 12), 0.0008):paint(pressed and 0xFFC890 or 0xB84A3A),
      }:move(p)
    end)):move(0.06, LOW_ROW, 0),
  }:move(0, 0, RULE_FACE),
}:at(RULE), stack)
view("cat3Zoom", "camCat3", { at = FACE:move(0, 0.29, 0), size = { 0.22, 0.37 }, pitch = 8, area = { 0.22, 0.3, 0.05 } })
