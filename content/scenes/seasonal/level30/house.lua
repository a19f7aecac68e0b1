-- The house: on its front the sliding front door with the star above it (cats 6's potion and the bottle
-- shelf), the window of three dials and its number slider (cat 8), and the bat window upstairs; at its back the
-- oven and its pump (cat 9), the lower window of four columns (cat 1) and the upper window of the drop block
-- (cat 10); over it all a slate roof with a dormer.
local h, plan = require "kit.themes.halloween", require "plan"
local house = plan.house
local IRON = metal(0x3A3440)

-- A dark room behind an opening of the house, `depth` deep.
local function room(frame, width, height, depth)
  house:carve(hollow(rectangle(width, height), depth, h.SHADE):at(frame))
end
-- A frame of trim round an opening whose foot is at `frame`.
local function trimmed(frame, width, height)
  scenery(doorFrame(width, height, { paint = h.TRIM, post = 0.1, depth = 0.008, headDepth = 0.012 }):at(frame))
end

-- ---- The front door slides to the right on a rail. Above it the socket of the star; on the leaf a flap over
-- the picture of the bottles in their order, and a little cupboard with the potion.
local DOOR = plan.on("south", -0.17, 0)
local DOOR_W, DOOR_H = 0.14, 0.16
room(DOOR:move(0, DOOR_H / 2, 0), DOOR_W, DOOR_H, 0.09)
trimmed(DOOR, DOOR_W, DOOR_H)
scenery(group {
  block(DOOR_W + 0.05, 0.014, 0.04, 0.003):move(0, 0, -0.02):paint(h.STONE),
  box(0.3, 0.006, 0.006, 0.001):move(0.085, DOOR_H + 0.004, -0.012):paint(IRON),
}:at(DOOR))
local LEAF = DOOR:move(0, 0, -0.013)
local leaf = node("doorFront"):place(LEAF):dress(group {
  block(DOOR_W - 0.002, DOOR_H - 0.002, 0.008, 0.002):move(0, 0.001, 0):paint(h.TIMBER),
  border(rectangle(DOOR_W - 0.014, DOOR_H - 0.014), 0.003, 0.003):move(0, DOOR_H / 2, -0.004):paint(lighter(h.TIMBER, 0.2)),
  group(times(2, function(k) return cylinder(0.004, 0.006, 8, 0):turn(-90, 0, 0):move(-0.04 + 0.08 * (k - 1), DOOR_H + 0.004, 0) end)):paint(IRON),
}):animate { move = { 0.148, 0, 0 }, time = 1.2, ease = ease.smooth, sound = "mech/doorWood" }
-- The picture on the leaf: the six bottles in a row, flat, under the flap.
local PICTURE = LEAF:move(0, 0.118, -0.008)
fix(group {
  plate(0.122, 0.042, 0.002, 0.003):paint(h.BONE),
  group(each(plan.BOTTLES, function(b, i)
    return plan.bottle(b.kind, b.paint, 0.95):scale(1, 1, 0.15):repaint(b.paint):move((i - 3.5) * 0.019, -0.018, -0.003)
  end)),
}:at(PICTURE), leaf)
local flap = node("hiderPotion"):place(PICTURE:move(0, 0.02, -0.003)):dress(group {
  plate(0.128, 0.046, 0.003, 0.003):move(0, -0.023, 0):paint(lighter(h.TIMBER, 0.1)),
  symbol("eye", 0.018, 0.001):move(0, -0.02, -0.003):paint(h.BONE),
}):animate { turn = { 90, 0, 0 }, time = 0.8, ease = ease.smooth, sound = "mech/latch" }
-- The little cupboard on the leaf, that opens once the bottles stand right.
local CUPBOARD = LEAF:move(0, 0.03, -0.008)
fix(group {
  plate(0.05, 0.045, 0.002, 0.002):move(0, 0.0225, 0):paint(h.SHADE),
  group(each({ -1, 1 }, function(side) return box(0.003, 0.045, 0.026, 0):move(side * 0.0235, 0.0225, -0.013) end)):paint(h.TRIM),
  group(each({ 0, 0.045 }, function(y) return box(0.05, 0.003, 0.026, 0):move(0, y, -0.013) end)):paint(h.TRIM),
}:at(CUPBOARD), leaf)
node("doorkoSmallko"):place(CUPBOARD:move(-0.025, 0, -0.028)):dress(group {
  plate(0.05, 0.045, 0.003, 0.002):move(0.025, 0.0225, 0):paint(lighter(h.TIMBER, 0.25)),
  disc(0.003, 0.003, 8):move(0.042, 0.0225, -0.003):paint(IRON),
}):animate { turn = { 0, 105, 0 }, time = 0.8, ease = ease.smooth, sound = "mech/latch" }
local potion = plan.bottle("round", h.POTION, 1.3)
item("pickupPotion", "itemPotion", { at = CUPBOARD:move(0, 0.0015, -0.013), shape = potion, margin = 0.003 })
-- The star's socket over the door: a ring with a star cut into it.
local STAR = DOOR:move(0, DOOR_H + 0.032, -0.006)
scenery(group {
  disc(0.02, 0.004, 20):paint(h.STONE),
  decal(starOutline(0.014, 0.0056, 5), 0.0043):paint(RECESS),
  ring(0.02, 0.023, 0.006, 20):paint(IRON),
}:at(STAR))
touch("placePenta", STAR:move(0, 0, -0.006), { 0.05, 0.05, 0.012 })
local function starShape() return extrude(starOutline(0.013, 0.0052, 5), 0.004, 0.0008):paint(0xC8C8D8) end
node("pentaPlaced"):place(STAR:move(0, 0, -0.004)):dress(starShape())
  :animate { turn = { 0, 0, 72 }, time = 1, ease = ease.smooth, sound = "mech/latch" }
view("cat14Zoom", "camCat14", { at = STAR:move(0, -0.06, 0), size = { 0.2, 0.18 }, pitch = 12, area = { 0.16, 0.24, 0.06 } })
-- The bottle shelf inside the doorway, seen once the door has slid away.
local SHELF = DOOR:move(0, 0.04, 0.014)
scenery(group {
  box(DOOR_W - 0.01, 0.006, 0.03, 0.001):paint(h.TIMBER),
  group(times(6, function(i) return decal(circle(0.006, 8), 0.0035):turn(90, 0, 0):move((i - 3.5) * 0.0205, 0, 0) end)):paint(RECESS),
}:at(SHELF))
for i, bottle in ipairs(nodes "swapperPotion_List") do
  local b = plan.BOTTLES[i]
  bottle:place(SHELF:move((i - 3.5) * 0.0205, 0.003, 0)):dress(plan.bottle(b.kind, b.paint, 1.15) + cylinder(0.0095, 0.003, 10, 0.001):paint(ACCENT)):collide({ 0.019, 0.052, 0.022 }, { 0, 0.025, 0 })
    :sound("Play", "mech/tile")
end
view("cat16Zoom", "camCat16", { at = DOOR:move(0.065, 0.08, 0), size = { 0.25, 0.16 }, pitch = 14, area = { 0.14, 0.14, 0.05 } })

-- ---- The front window: a shutter that sinks into the wall on the button beside the number slider; behind it
-- three dials turn on a rack, which sinks away once they show the three signs painted on the sill.
local WINDOW = plan.on("south", 0.165, 0.07)
local WIN_W, WIN_H = 0.09, 0.095
room(WINDOW:move(0, WIN_H / 2, 0), WIN_W, WIN_H, 0.12)
trimmed(WINDOW, WIN_W, WIN_H)
local WINDOW_FACES = { "trident", "ankh", "vase", "bolt", "wave", "lotus" }
local WINDOW_CODE = { 2, 3, 0 }
node("faara"):place(WINDOW:move(0, 0, 0.08))
cat("alien_8", { at = WINDOW:move(0, 0.004, 0.075), size = 0.8 })
-- The rack carries a board behind the dials that hides the room until it sinks.
local rack = node("frontoDownar"):place(WINDOW:move(0, 0, 0.03)):dress(group {
  box(WIN_W - 0.004, 0.006, 0.03, 0.001):move(0, 0.003, 0):paint(IRON),
  block(WIN_W - 0.002, WIN_H - 0.002, 0.004, 0.001):move(0, 0, 0.02):paint(h.TIMBER),
}):animate { move = { 0, -0.1, 0 }, time = 1.2, ease = ease.smooth, sound = "mech/doorStone" }
for i, dial in ipairs(nodes "rotosFrontos_List") do
  drum(dial, { at = WINDOW:move((i - 2) * 0.028, 0.026, 0.03), faces = symbols(WINDOW_FACES, 0.013, ACCENT_MARK), speed = 2, radius = 0.012, height = 0.034 })
end
-- The three signs on the sill, from left to right.
scenery(group {
  plate(0.096, 0.024, 0.004, 0.002):paint(h.BONE),
  group(each(WINDOW_CODE, function(detent, i) return symbol(WINDOW_FACES[detent + 1], 0.014, 0.001):move((i - 2) * 0.028, 0, -0.004) end)):paint(h.NIGHT),
}:at(WINDOW:move(0, -0.022, -0.006)))
-- The shutter: boards with a cat painted on.
node("windowDowner"):place(WINDOW:move(0, 0, -0.012)):dress(group {
  block(WIN_W + 0.004, WIN_H + 0.004, 0.006, 0.002):move(0, -0.002, 0):paint(lighter(h.TIMBER, 0.12)),
  symbol("cat", 0.03, 0.001):move(0, WIN_H / 2, -0.006):paint(h.CANDLE),
}):animate { move = { 0, -WIN_H - 0.03, 0.014 }, time = 1, ease = ease.smooth, sound = "mech/doorStone" }
view("cat20Zoom", "camCat20", { at = WINDOW:move(0, 0.04, 0), size = { 0.14, 0.14 }, pitch = 10, area = { 0.14, 0.14, 0.05 } })
-- Between door and window, the number slider over its button: slid up, it frees the button.
local SLOT = plan.on("south", 0.072, 0.05)
scenery(plate(0.04, 0.12, 0.004, 0.004):move(0, 0.045, 0):paint(h.BONE):at(SLOT))
button("bitrer", { at = SLOT:move(0, 0, -0.004), radius = 0.011, stays = true })
slider("sliderNumber", { at = SLOT:move(0, 0, -0.014), travel = { 0, 0.08 }, radius = 0.016,
                         shape = group { plate(0.03, 0.03, 0.008, 0.004):paint(ACCENT), symbol("arrow", 0.016, 0.001):turn(0, 0, 0):move(0, 0, -0.008):paint(ACCENT_MARK) } })
node("Cube.127"):place(SLOT)
view("cat19Zoom", "camCat19", { at = SLOT:move(0.04, 0.05, 0), size = { 0.2, 0.16 }, pitch = 10, area = { 0.14, 0.14, 0.05 } })

-- ---- Upstairs at the front: two windows lit from inside, and between them the bat's socket.
for _, x in ipairs { -0.14, 0.14 } do
  local w = plan.on("south", x, 0.27)
  room(w:move(0, 0.04, 0), 0.07, 0.08, 0.04)
  trimmed(w, 0.07, 0.08)
  scenery(group { decal(rectangle(0.066, 0.076), 0.0):move(0, 0.04, 0.03):paint(h.PANE) }:at(w))
end
local BAT = plan.on("south", 0, 0.33)
local function batShape() return h.bat(0.05, 0x3A3050) end
scenery(group { disc(0.032, 0.004, 20):paint(h.STONE), batShape():scale(1, 1, 0.1):move(0, 0, -0.0045):repaint(RECESS) }:at(BAT))
touch("placeBatHere", BAT:move(0, 0, -0.008), { 0.07, 0.06, 0.012 })
-- Under the socket a plaque shows what the bat does there: set in its place, it raises the cauldron out of the
-- cellar's hatch.
local BAT_SIGN = BAT:move(0, -0.068, 0)
local CAULDRON = { vec(-0.009, 0.007), vec(-0.0115, 0.003), vec(-0.011, -0.001), vec(-0.007, -0.005), vec(0.007, -0.005),
                   vec(0.011, -0.001), vec(0.0115, 0.003), vec(0.009, 0.007) }
scenery(group {
  plate(0.1, 0.036, 0.003, 0.004):paint(h.BONE),
  group {
    h.bat(0.026, IRON):scale(1, 1, 0.1):move(-0.03, 0, 0),
    painted({ vec(-0.012, 0), vec(0.0, 0) }, 0.002, 0.0008),
    decal({ vec(0.005, 0), vec(0.0, 0.0035), vec(0.0, -0.0035) }, 0.0008),
    decal(CAULDRON, 0.0008):move(0.028, 0.001, 0),
    decal(rectangle(0.024, 0.003), 0.0008):move(0.028, 0.0085, 0),
    painted({ vec(0.021, -0.004), vec(0.019, -0.008) }, 0.0018, 0.0008), painted({ vec(0.035, -0.004), vec(0.037, -0.008) }, 0.0018, 0.0008),
    painted({ vec(0.012, -0.009), vec(0.044, -0.009) }, 0.0024, 0.0008),
    painted({ vec(0.046, -0.006), vec(0.046, 0.006) }, 0.0018, 0.0008),
    decal({ vec(0.046, 0.011), vec(0.0425, 0.006), vec(0.0495, 0.006) }, 0.0008),
  }:paint(IRON):move(0, 0, -0.003),
  group(each({ -0.004, 0.003 }, function(x) return decal(circle(0.0018, 8), 0.0016):move(0.028 + x, 0.013 + x * 0.3, -0.003) end)):paint(h.BREW),
}:at(BAT_SIGN))
view(nil, "camCat8", { at = BAT:move(0, -0.028, 0), size = { 0.16, 0.17 }, pitch = 8 })
zoomArea("cat8Zoom", BAT:move(0, 0, -0.02), { 0.16, 0.14, 0.06 })
node("batPlaced"):place(BAT:move(0, 0, -0.03)):dress(batShape())
  :animate { move = { 0, 0, 0.024 }, time = 0.6, ease = ease.smooth, sound = "mech/latch" }

-- ---- The roof: slates on a gable, with a dormer and a crooked weathervane.
scenery(group {
  h.roof(plan.W + 0.03, plan.D, 0.2),
  block(0.08, 0.07, 0.06, 0.003):move(0, 0.05, -0.1):paint(h.BOARDS),
  gableRoof(0.1, 0.05, 0.08):move(0, 0.12, -0.1):paint(h.SLATE),
  decal(archway(0.036, 0.045, 4), 0.0005):move(0, 0.06, -0.13):paint(h.PANE),
  rod({ 0.18, 0.18, 0 }, { 0.18, 0.29, 0 }, 0.003, 5):paint(IRON),
  h.bat(0.06):turn(0, 90, 0):move(0.18, 0.29, 0),
}:at(house.at:move(0, plan.H, 0)))
for i, web in ipairs(nodes { "web_1", "web_2", "web_3", "web_4" }) do
  local corners = { plan.on("south", -0.238, 0.205), plan.on("south", 0.238, 0.205):turn(0, 0, -90), plan.on("north", 0.238, 0.205):turn(0, 0, -90), plan.on("north", -0.238, 0.43) }
  web:place(corners[i]):dress(h.web(0.04):turn(0, 0, i == 4 and -90 or 180))
end

-- ---- At the back: the oven, its door of pies raised by the pump beside it.
local OVEN = plan.on("north", 0.12, 0.035)
room(OVEN:move(0, 0.045, 0), 0.1, 0.09, 0.1)
scenery(group {
  border(rectangle(0.1, 0.09, 0.01), 0.012, 0.012):move(0, 0.045, 0):paint(h.STONE),
  block(0.13, 0.035, 0.03, 0.003):move(0, -0.035, -0.015):paint(h.STONE),
}:at(OVEN))
node("Cube.233"):place(OVEN)
cat("alien_9", { at = OVEN:move(0, 0.002, 0.05), size = 0.85 })
local pies = nodes { "gonnaBakeee_1", "gonnaBakeee_2", "gonnaBakeee_3", "gonnaBakeee_4" }
node("riserino"):place(OVEN:move(0, 0, -0.006)):dress(group {
  block(0.1, 0.09, 0.004, 0.001):paint(IRON),
  group(times(5, function(k) return box(0.003, 0.08, 0.003, 0):move((k - 3) * 0.018, 0.045, -0.003) end)):paint(metal(0x5A5060)),
  box(0.1, 0.005, 0.006, 0):move(0, 0.088, 0):paint(IRON),
}):animate { move = { 0, 0.1, 0 }, time = 1.2, ease = ease.linear, sound = "mech/doorStone" }
for i, pie in ipairs(pies) do
  pie:place(OVEN:move((i - 2.5) * 0.022, 0.06, -0.012)):dress(group {
    cylinder(0.009, 0.006, 10, 0.002):paint(0xD08A40), sphere(0.003, 6):move(0, 0.006, 0):paint(0xA03050),
  })
end
-- The pump: its handle is pulled up again and again, as the arrows on its post show.
local PUMP = plan.on("north", 0.215, 0.03)
scenery(group {
  plate(0.036, 0.13, 0.006, 0.004):move(0, 0.065, 0):paint(h.TIMBER),
  group(times(3, function(k) return symbol("chevron", 0.012, 0.001):move(0.0, 0.03 + 0.03 * k, -0.006) end)):paint(h.BONE),
}:at(PUMP))
slider("pump", { at = PUMP:move(0, 0.02, -0.008), travel = { 0, 0.09 }, radius = 0.014,
                 shape = group { box(0.03, 0.012, 0.014, 0.003):paint(ACCENT), box(0.006, 0.006, 0.016, 0):move(0, 0, -0.006):paint(ACCENT_MARK) } })
view("cat1Zoom", "camCat1", { at = plan.on("north", 0.16, 0.07), size = { 0.2, 0.16 }, pitch = 10, area = { 0.18, 0.14, 0.05 } })

-- ---- The lower back window: its sash sinks into the wall on the handle under it, and shows four columns to
-- set to the heights on the board above; the cat flap beside it then opens.
local BACK = plan.on("north", -0.09, 0.045)
local BACK_W, BACK_H = 0.12, 0.11
room(BACK:move(0, BACK_H / 2, 0), BACK_W, BACK_H, 0.06)
trimmed(BACK, BACK_W, BACK_H)
node("likerDa"):place(BACK)
node("window"):place(BACK:move(0, 0, -0.012)):dress(group {
  block(BACK_W + 0.004, BACK_H + 0.004, 0.006, 0.002):move(0, -0.002, 0):paint(lighter(h.TIMBER, 0.12)),
  box(0.006, BACK_H, 0.004, 0):move(0, BACK_H / 2, -0.005):paint(h.TRIM), box(BACK_W, 0.006, 0.004, 0):move(0, BACK_H / 2, -0.005):paint(h.TRIM),
}):animate { move = { 0, -BACK_H - 0.03, 0.014 }, time = 1, ease = ease.smooth, sound = "mech/doorStone" }
for i, column in ipairs(nodes "risersColumns_List") do
  slider(column, { at = BACK:move((i - 2.5) * 0.027, 0.012, 0.02), travel = { 0, 0.08 }, stops = 5, radius = 0.0105,
                   shape = group { box(0.016, 0.014, 0.008, 0.002):paint(ACCENT), box(0.012, 0.0025, 0.001, 0):move(0, 0, -0.0045):paint(ACCENT_MARK) } })
end
-- The board above the window: four bars, each as many steps high as its column must rise.
local COLUMN_CODE = { 1, 3, 2, 4 }
scenery(group {
  plate(0.11, 0.05, 0.004, 0.003):paint(h.BONE),
  group(each(COLUMN_CODE, function(steps, i)
    return group(times(steps, function(k) return plate(0.014, 0.008, 0.002, 0.001):move((i - 2.5) * 0.027, -0.02 + 0.0095 * k, -0.004) end))
  end)):paint(h.NIGHT),
  group(times(4, function(i) return plate(0.016, 0.003, 0.002, 0):move((i - 2.5) * 0.027, -0.0195, -0.004) end)):paint(ACCENT_MARK),
}:at(BACK:move(0, BACK_H + 0.04, -0.006)))
view("cat23Zoom", "camCat23", { at = BACK:move(0, BACK_H + 0.04, -0.006), size = { 0.13, 0.07 }, pitch = 12, area = { 0.14, 0.14, 0.05 } })
slider("dragster", { at = BACK:move(-0.03, -0.02, -0.008), travel = { 0.06, 0 }, radius = 0.012 })
local FLAP = plan.on("north", -0.205, 0)
room(FLAP:move(0, 0.04, 0), 0.062, 0.08, 0.08)
trimmed(FLAP, 0.062, 0.08)
cat("alien_1", { at = FLAP:move(0, 0.002, 0.04), size = 0.8 })
node("doorerrrr"):place(FLAP:move(-0.031, 0, -0.005)):dress(group {
  block(0.062, 0.08, 0.006, 0.002):move(0.031, 0, 0):paint(lighter(h.TIMBER, 0.2)), symbol("paw", 0.024, 0.001):move(0.031, 0.045, -0.006):paint(h.BONE),
}):animate { turn = { 0, 110, 0 }, time = 1, ease = ease.smooth, sound = "mech/latch" }
view("cat24Zoom", "camCat24", { at = plan.on("north", -0.13, 0.08), size = { 0.24, 0.2 }, pitch = 10, area = { 0.2, 0.16, 0.05 } })

-- ---- The upper back window: the block pushed down into its slot opens the shutters on cat 10's room.
local UP = plan.on("north", -0.09, 0.27)
room(UP:move(0, 0.045, 0), 0.09, 0.09, 0.1)
trimmed(UP, 0.09, 0.09)
node("interinoks"):place(UP:move(0, 0, 0.05))
node("mvoeTras_1"):place(UP:move(0, 0, 0.05))
cat("alien_10", { at = UP:move(0, 0.002, 0.05), size = 0.85 })
node("dropperBacker"):place(UP:move(0, 0, -0.01)):dress(group {
  block(0.092, 0.092, 0.006, 0.002):move(0, -0.001, 0):paint(lighter(h.TIMBER, 0.12)), symbol("cross", 0.05, 0.001):move(0, 0.045, -0.006):paint(h.TRIM),
}):animate { turn = { -100, 0, 0 }, time = 1, ease = ease.smooth, sound = "mech/doorStone" }
local DROP = plan.on("north", 0.07, 0.27)
scenery(group {
  plate(0.04, 0.12, 0.004, 0.004):move(0, 0.06, 0):paint(h.BONE),
  decal(rectangle(0.024, 0.02), 0.0042):move(0, 0.018, 0):paint(RECESS),
  border(rectangle(0.026, 0.022), 0.002, 0.006):move(0, 0.018, 0):paint(h.NIGHT),
  group(times(2, function(k) return symbol("chevron", 0.012, 0.001):turn(0, 0, 180):move(0, 0.05 + 0.014 * k, -0.004) end)):paint(h.NIGHT),
}:at(DROP))
node("Cube.387"):place(DROP)
slider("dropMeInBoss", { at = DROP:move(0, 0.1, -0.006), travel = { 0, -0.082 }, radius = 0.012,
                         shape = plate(0.022, 0.018, 0.01, 0.002):paint(ACCENT) })
view("cat25Zoom", "camCat25", { at = plan.on("north", -0.02, 0.32), size = { 0.22, 0.16 }, pitch = 6, area = { 0.2, 0.14, 0.05 } })

-- ---- A crooked turret on the west end of the roof, under a witch's hat of slates, and jack-o'-lanterns at
-- the front corners.
local TURRET = plan.at(-0.19, plan.H, 0.02)
scenery(group {
  cylinder(0.052, 0.2, 12, 0.004):paint(h.BOARDS),
  cylinder(0.058, 0.012, 12, 0.002):move(0, 0.2, 0):paint(h.TRIM),
  cone(0.075, 0.2, 12):turn(0, 0, -6):move(0, 0.21, 0):paint(h.SLATE),
  decal(archway(0.03, 0.05, 4), 0.0005):move(0, 0.1, -0.0525):paint(h.PANE),
}:at(TURRET))
for _, x in ipairs { -0.28, 0.28 } do
  scenery(h.jackLantern(0.02):at(plan.at(x, 0, -0.1, x > 0 and -20 or 20)))
end
