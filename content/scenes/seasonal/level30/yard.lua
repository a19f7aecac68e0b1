-- Round the house: the garage on the west with the hearse and its nailed coffin (cat 5, the cage key), the
-- well before the house whose valve fills it until it spills (and its two wheels that open the garage), the
-- cellar hatch out of which the cauldron rises on the bat, the barrel of cat 6, the bare tree with the cage of
-- cat 7 and the tree of pumpkins, and what lies about: the finds, pots, postcards and tap toys.
local h, plan = require "kit.themes.halloween", require "plan"
local IRON = metal(0x3A3440)
local P = plan.at

-- ---- The garage against the west wall, its door facing west. The wheels open it and the hearse rolls out.
local GARAGE = P(-0.385, 0, 0.06)
local G_W, G_D, G_H = 0.23, 0.26, 0.2
local garageFront = GARAGE:turn(0, 90, 0):move(0, 0, -G_W / 2)
node("garas"):place(GARAGE):dress(group {
  -- The bay runs nearly to the back wall, deep enough to hold the hearse.
  block(G_W, G_H, G_D, 0.004):paint(lighter(h.BOARDS, 0.05)):cut(box(0.5, 0.15, 0.21, 0):move(-0.15, 0.075 + 0.001, 0):paint(h.SHADE)),
  h.roof(G_W + 0.02, G_D, 0.09):turn(0, 90, 0):move(0, G_H, 0),
}):collide({ G_W, G_H, G_D }, { 0, G_H / 2, 0 })
scenery(doorFrame(0.21, 0.15, { paint = h.TRIM, post = 0.06, depth = 0.008, headDepth = 0.012 }):at(garageFront))
node("doorkoFrontko"):place(garageFront:move(0, 0.15, -0.014)):dress(group {
  block(0.21, 0.15, 0.008, 0.002):move(0, -0.15, 0):paint(h.TIMBER),
  group(times(4, function(k) return box(0.2, 0.004, 0.003, 0):move(0, -0.03 * k, -0.005) end)):paint(lighter(h.TIMBER, 0.2)),
  group(each({ -0.05, 0.05 }, function(x) return symbol("moon", 0.03, 0.001):move(x, -0.075, -0.006) end)):paint(h.BONE),
}):collide(0.002):animate { turn = { -90, 0, 0 }, time = 1.4, ease = ease.smooth, sound = "mech/doorWood" }

-- The hearse: a black cart with two big wheels, and the coffin on it, lying along its length.
local CART = GARAGE:turn(0, 90, 0)
local ROLL = 0.2
local cart = node("grobar"):place(CART):dress(group {
  block(0.07, 0.012, 0.17, 0.002):move(0, 0.03, 0):paint(h.NIGHT),
  group(each({ -1, 1 }, function(s) return box(0.004, 0.02, 0.17, 0):move(s * 0.035, 0.048, 0) end)):paint(IRON),
  rod({ 0, 0.036, -0.085 }, { 0, 0.03, -0.13 }, 0.003, 5):paint(IRON),
}):animate { move = { 0, 0, -ROLL }, time = 2, ease = ease.smooth, sound = "mech/creak" }
node("Cube"):place(CART):collide({ 0.07, 0.012, 0.17 }, { 0, 0.03, 0 })
for i, wheel in ipairs(nodes "carWheels_List") do
  local side = i == 1 and -1 or 1
  local spoke = group(times(6, function(k) return box(0.002, 0.05, 0.002, 0):turn(0, 0, 30 * k) end))
  wheel:place(CART:move(side * 0.045, 0.026, 0)):dress(group {
    torus(0.024, 0.003, 16, 4):turn(0, 0, 90):paint(IRON), spoke:turn(0, 90, 0):paint(IRON),
  }):animate { turn = { 360 * ROLL / (2 * math.pi * 0.026) , 0, 0 }, time = 2, ease = ease.smooth }
end
-- The coffin, hollow, with its lid nailed down at four corners.
local COFFIN = CART:move(0, 0.036, 0)
local coffinOutline = { vec(-0.022, -0.075), vec(0.022, -0.075), vec(0.032, 0.035), vec(0.026, 0.075), vec(-0.026, 0.075), vec(-0.032, 0.035) }
local COFFIN_H = 0.068
local inner = each(coffinOutline, function(p) return vec(p.x * 0.82, p.y * 0.92) end)
local shell = slab(coffinOutline, COFFIN_H, 0.002):cut(slab(inner, COFFIN_H, 0):move(0, 0.006, 0):paint(h.SHADE))
node("Cube.001"):place(COFFIN)
node("Cube.006"):place(COFFIN):dress(shell:paint(0x6A4438)):collideExactly()
local LID = COFFIN:move(0, COFFIN_H, 0)
local lid = node("cofTop"):place(LID):dress(group {
  slab(coffinOutline, 0.007, 0.002):paint(ACCENT),
  group { box(0.008, 0.002, 0.04, 0):move(0, 0.0075, 0.01), box(0.028, 0.002, 0.008, 0):move(0, 0.0075, 0.018) }:paint(ACCENT_MARK),
}):collide(0.002):animate { move = { 0.095, 0.014, 0 }, time = 0.8 }
local NAILS = { { -0.018, -0.06 }, { 0.018, -0.06 }, { -0.022, 0.06 }, { 0.022, 0.06 } }
local empties = { "Empty", "Empty.004", "Empty.007", "Empty.005" }
for i = 1, 4 do
  local spot = LID:move(NAILS[i][1], 0.007, NAILS[i][2])
  node(empties[i]):place(spot)
  node("cavlic_" .. i):place(spot):dress(group { cylinder(0.0035, 0.002, 8, 0):move(0, 0.001, 0), cylinder(0.0012, 0.016, 5, 0):move(0, -0.014, 0) }:paint(metal(0xB0B0C0)))
    :animate { move = { 0, 0.022, 0 }, time = 0.5, ease = ease.settle, sound = "mech/creak" }
  node("cekic_" .. i):place(spot:move(0, 0.005, 0)):dress(group {
    rod({ 0, 0.004, 0 }, { 0, 0.045, 0.03 }, 0.0025, 6):paint(h.TIMBER), box(0.008, 0.008, 0.022, 0.001):move(0, 0.005, -0.004):paint(IRON),
  }):animate { turn = { 40, 0, 0 }, ease = ease.thereAndBack, time = 1.1, sound = "mech/thud" }
  -- Each nail's place covers a quarter of the lid, so that nothing in the coffin can be touched through it.
  touch("placeHammer_" .. i, LID:move(NAILS[i][1] * 1.3, 0.01, NAILS[i][2] * 0.62), { 0.034, 0.008, 0.078 })
end
cat("alien_5", { at = COFFIN:move(0, 0.006, -0.028):turn(0, 90, 0), size = 0.6 })
local function keyShape()
  return group {
    torus(0.008, 0.0022, 12, 4):turn(90, 0, 0):move(0, 0.012, 0), rod({ 0, 0.004, 0 }, { 0, 0.004, 0.03 }, 0.0022, 6):turn(0, 0, 0),
    box(0.003, 0.007, 0.006, 0):move(0, 0.0005, 0.026),
  }:paint(metal(0xD8B048))
end
-- The pillow that the key lies on rides in the coffin.
fix(group { box(0.044, 0.014, 0.05, 0.004):move(0, 0.013, 0.04):paint(0x8A3A5A) }:at(COFFIN), "Cube.006")
item("keyPickuper", "itemKeyMain", { at = COFFIN:move(0, 0.021, 0.03), shape = keyShape():turn(-90, 0, 0), margin = 0.006 })
view("cat13Zoom", "camCat13", { at = CART:move(0.025, 0.07, -0.15), size = { 0.26, 0.3 }, pitch = 34, yaw = -30,
                                areaAt = CART:move(0, 0.06, -ROLL):turn(0, -90, 0), area = { 0.18, 0.14, 0.2 } })

-- The hammer, on a chopping stump before the garage.
local STUMP = P(-0.38, 0, -0.17)
scenery(group { cylinder(0.03, 0.035, 10, 0.004):paint(0x7A5A40), cylinder(0.026, 0.001, 10, 0):move(0, 0.035, 0):paint(0xC8A070) }:at(STUMP))
local hammer = group { rod({ -0.018, 0, 0 }, { 0.022, 0, 0 }, 0.0028, 6):paint(h.TIMBER), box(0.01, 0.01, 0.026, 0.001):move(-0.02, 0, 0):paint(IRON) }
item("cekicPickup", "itemCekic", { at = STUMP:move(0, 0.041, 0), shape = hammer, margin = 0.006 })
view("cat7Zoom", "camCat7", { at = STUMP:move(0, 0.04, 0), size = { 0.14, 0.12 }, pitch = 30, area = { 0.14, 0.14, 0.14 } })

-- ---- The well: a lid to slide off, the valve on its front that fills it, and the water that rises to spill.
local WELL = P(0.34, 0, -0.36, -20)
node("bunar"):place(WELL):dress(group {
  lathe({ { 0.072, 0 }, { 0.072, 0.09 }, { 0.058, 0.09 }, { 0.058, 0.005 } }, 16, { closed = true }):paint(function(p)
    return (math.floor(p.y / 0.02) + math.floor(math.atan(p.z, p.x) * 3)) % 2 == 0 and h.STONES[1] or h.STONES[2]
  end),
  cylinder(0.059, 0.004, 14, 0):paint(h.SHADE),
  group(each({ -1, 1 }, function(s) return block(0.01, 0.2, 0.01, 0.002):move(s * 0.07, 0.09, 0.02) end)):paint(h.TIMBER),
  gableRoof(0.19, 0.05, 0.09):move(0, 0.29, 0.02):paint(h.SLATE),
  rod({ -0.07, 0.23, 0.02 }, { 0.07, 0.23, 0.02 }, 0.004, 6):paint(h.TIMBER),
})
local WATER = WELL:move(0, 0.006, 0)
node("water"):place(WATER):dress(cylinder(0.057, 0.003, 14, 0):paint(gloss(0x3A6A90)))
  :animate { move = { 0, 0.087, 0 }, time = 1 }
local LIDF = WELL:move(0, 0.092, 0)
node("poklopac"):place(LIDF):dress(group {
  cylinder(0.075, 0.008, 16, 0.002):paint(ACCENT),
  box(0.13, 0.004, 0.012, 0.001):move(0, 0.008, 0):paint(ACCENT_MARK),
  box(0.03, 0.01, 0.012, 0.002):move(0, 0.012, 0):paint(ACCENT),
}):collide(0.002):animate { move = { 0.13, -0.004, 0 }, time = 0.6 }
local VALVE = WELL:move(0, 0.045, -0.074)
dial("valve", { at = VALVE, speed = -1, radius = 0.022 })
-- The valve's sign: a clockwise arrow and a drop.
scenery(group {
  turnArrow(0.034, 150, 30, 0.003):paint(h.BONE), symbol("drop", 0.012):move(0, 0.048, 0):paint(0x4CA0E0),
}:at(VALVE:move(0, 0, -0.001)))
view("cat11Zoom", "camCat11", { at = WELL:move(0, 0.07, -0.03), size = { 0.2, 0.16 }, pitch = 30, area = { 0.18, 0.2, 0.18 } })

-- The two wheels on a post by the garden wall: each pointer goes to the moon.
local WHEELS = P(0.56, 0, -0.1, -60)
scenery(group {
  block(0.16, 0.12, 0.02, 0.003):move(0, 0.03, 0.01):paint(h.TIMBER),
  group(each({ -1, 1 }, function(s) return block(0.012, 0.16, 0.012, 0.002):move(s * 0.075, 0, 0.01) end)):paint(h.NIGHT),
}:at(WHEELS))
local WHEEL_MARKS = { symbol("moon", 0.012), symbol("disc", 0.005), symbol("disc", 0.005), symbol("disc", 0.005),
                      symbol("disc", 0.005), symbol("disc", 0.005), symbol("disc", 0.005), symbol("disc", 0.005) }
for i, name in ipairs { "rada1", "rada2" } do
  dial(name, { at = WHEELS:move((i - 1.5) * 0.075, 0.09, -0.002), speed = -1, radius = 0.022, marks = WHEEL_MARKS })
end
-- Over them a board shows what they do: with the well filled to its brim, both pointers on the moon open the
-- door of two moons, and the hearse rolls out of it.
local function pointerOnMoon()
  return group {
    ring(0.0075, 0.0095, 0.001, 14),
    painted({ vec(0, -0.002), vec(0, 0.0065) }, 0.0022, 0.0008),
    symbol("moon", 0.007):move(0, 0.0135, 0),
  }
end
local function doorOfMoons()
  return group {
    border(rectangle(0.026, 0.026, 0.002), 0.002, 0.001),
    symbol("moon", 0.007):move(-0.006, 0.004, 0), symbol("moon", 0.007):move(0.006, 0.004, 0),
    -- The hearse's coffin, coming out below it.
    decal(each(coffinOutline, function(p) return vec(p.y, p.x) * 0.16 end), 0.0008):move(0, -0.021, 0),
  }
end
scenery(group {
  group(each({ -1, 1 }, function(s) return block(0.012, 0.06, 0.012, 0.002):move(s * 0.075, 0.14, 0.01) end)):paint(h.NIGHT),
  plate(0.15, 0.05, 0.004, 0.005):move(0, 0.175, 0.004):paint(h.BONE),
  group {
    painted({ vec(-0.065, 0.18), vec(-0.065, 0.166), vec(-0.051, 0.166), vec(-0.051, 0.18) }, 0.002, 0.0008),
    painted({ vec(-0.049, 0.172), vec(-0.042, 0.172) }, 0.0024, 0.0008),
    decal({ vec(-0.037, 0.172), vec(-0.042, 0.176), vec(-0.042, 0.168) }, 0.0008),
    pointerOnMoon():move(-0.024, 0.172, 0), pointerOnMoon():move(0, 0.172, 0),
    painted({ vec(0.013, 0.172), vec(0.022, 0.172) }, 0.0024, 0.0008),
    decal({ vec(0.027, 0.172), vec(0.022, 0.176), vec(0.022, 0.168) }, 0.0008),
    doorOfMoons():move(0.047, 0.179, 0),
  }:paint(IRON),
  -- The well's water, up to its brim, and the drop of the valve over it.
  group {
    decal(rectangle(0.012, 0.011), 0.0006):move(-0.058, 0.1735, 0),
    symbol("drop", 0.008):move(-0.058, 0.188, 0),
  }:paint(0x4CA0E0),
}:at(WHEELS))
view("cat12Zoom", "camCat12", { at = WHEELS:move(0, 0.115, 0), size = { 0.18, 0.17 }, pitch = 8 })

-- ---- The cellar hatch: the cauldron rises out of it on the bat, and the two potions poured in raise cat 6
-- from the barrel beside it.
local CELLAR = P(-0.4, 0, -0.5)
scenery(group {
  decal(rectangle(0.12, 0.12, 0.006), 0.0013):turn(90, 0, 0):paint(h.TIMBER),
  group(times(3, function(k) return painted({ vec(-0.055, (k - 2) * 0.04), vec(0.055, (k - 2) * 0.04) }, 0.003, 0.0018) end)):turn(90, 0, 0):paint(h.NIGHT),
}:at(CELLAR))
touch("interiorrr", CELLAR:move(0, -0.06, 0), { 0.16, 0.13, 0.16 })
local RISER_DEPTH = 0.115
local riser = node("roofRiser"):place(CELLAR:move(0, -RISER_DEPTH, 0)):dress(cylinder(0.055, 0.006, 14, 0):paint(h.STONE))
  :animate { move = { 0, RISER_DEPTH, 0 }, time = 2, ease = ease.settle, sound = "mech/rise" }
for i, stone in ipairs(nodes(times(25, function(i) return "toglers1_" .. i end))) do
  stone:place(CELLAR:move(polar(0.05, 360 * i / 25).x, -RISER_DEPTH + 0.006, polar(0.05, 360 * i / 25).y))
    :dress(box(0.011, 0.007, 0.008, 0.002):turn(0, -360 * i / 25, 0):paint(h.STONES[i % 3 + 1]))
end
local POT = CELLAR:move(0, -RISER_DEPTH + 0.006, 0)
for i, leg in ipairs(nodes { "kit_1", "kit_2" }) do
  leg:place(POT:move((i - 1.5) * 0.05, 0, 0)):dress(rod({ 0, 0, 0 }, { -(i - 1.5) * 0.02, 0.03, 0 }, 0.0025, 5):paint(IRON))
end
node("ca"):place(POT):dress(group {
  lathe({ { 0.02, 0.006 }, { 0.034, 0.02 }, { 0.036, 0.035 }, { 0.03, 0.052 }, { 0.033, 0.056 }, { 0.026, 0.056 }, { 0.024, 0.05 } }, 14, { crease = 70 }):paint(IRON),
  cylinder(0.025, 0.003, 12, 0):move(0, 0.046, 0):paint(glowing(0x3A8A30, h.BREW)),
})
node("greenGo"):place(POT:move(0, 0.05, 0)):dress(group(times(4, function(k) return sphere(0.004, 6):move(polar(0.012, 90 * k).x, 0, polar(0.012, 90 * k).y) end))
  :paint(glowing(h.BREW, h.BREW))):animate { move = { 0, 0.025, 0 }, scale = 0.3, time = 1 }
touch("placePuki", POT:move(0, 0.05, 0), { 0.07, 0.03, 0.07 })
for i, name in ipairs { "puki1Placed", "puki2Placed" } do
  local side = i == 1 and -1 or 1
  node(name):place(POT:move(side * 0.03, 0.075, 0)):dress(plan.bottle("round", i == 1 and h.POTION or h.BREW, 1.3))
    :animate { turn = { 0, 0, side * 120 }, time = 1, ease = ease.smooth, sound = "mech/splash" }
end
for i, name in ipairs { "effectCat", "effectCat1" } do
  node(name):place(POT:move(0, 0.049 + 0.002 * i, 0)):dress(decal(circle(0.012 + 0.006 * i, 12), 0):turn(90, 0, 0):paint(glowing(i == 1 and h.POTION or h.BREW, i == 1 and h.POTION or h.BREW)))
end
view("cat10Zoom", "camCat10", { at = CELLAR:move(0.09, 0.06, -0.05), size = { 0.3, 0.18 }, pitch = 30, area = { 0.2, 0.14, 0.14 } })
-- The barrel: cat 6 rises out of it on its lid.
local BARREL = P(-0.22, 0, -0.6)
node("tolvane"):place(BARREL):dress(barrel(0.09, 0x6A4A38))
local rising = node("alo6"):place(BARREL:move(0, 0.012, 0)):dress(cylinder(0.036, 0.004, 12, 0):paint(0x8A6A50))
  :animate { move = { 0, 0.084, 0 }, time = 1.4, ease = ease.smooth, sound = "mech/rise" }
cat("alien_6", { at = BARREL:move(0, 0.016, 0), size = 0.85 })

-- ---- The cage tree behind the house: the cage of cat 7 hangs from its branch; the key turns in its lock.
local TREE = P(0.42, 0, 0.44)
scenery(group {
  tube({ vec(0, -0.01, 0), vec(0.01, 0.2, 0.01), vec(-0.01, 0.4, 0) }, function(t) return 0.03 * (1 - 0.5 * t) end, 7),
  tube({ vec(0, 0.33, 0), vec(-0.12, 0.38, -0.02), vec(-0.2, 0.37, -0.03) }, function(t) return 0.014 * (1 - 0.5 * t) end, 6),
  tube({ vec(0, 0.36, 0), vec(0.06, 0.45, 0.02), vec(0.1, 0.5, 0) }, 0.008, 5),
  tube({ vec(-0.01, 0.4, 0), vec(-0.04, 0.5, 0.03) }, 0.007, 5),
}:paint(h.NIGHT):at(TREE))
local HOOK = TREE:move(-0.17, 0.365, -0.028)
node("Torus.012"):place(HOOK):dress(torus(0.008, 0.002, 8, 3):turn(90, 0, 0):paint(IRON))
local CAGE = HOOK:move(0, -0.2, 0):turn(0, 160, 0)
local cage = node("cager"):place(HOOK:turn(0, 160, 0)):dress(group {
  rod({ 0, 0, 0 }, { 0, -0.07, 0 }, 0.0015, 4):paint(IRON),
  cylinder(0.055, 0.006, 14, 0):move(0, -0.2, 0):paint(IRON),
  dome(0.056, 14):move(0, -0.085, 0):paint(IRON):scale(1, 0.3, 1):move(0, -0.055, 0),
  -- Walls of iron plate, so that the cat is not seen before its door opens, with the bars in relief.
  cylinder(0.055, 0.125, 14, 0):move(0, -0.2, 0):cut(cylinder(0.05, 0.2, 14, 0):move(0, -0.25, 0))
    :cut(box(0.064, 0.118, 0.04, 0):move(0, -0.135, -0.05)):paint(IRON),
  group(times(9, function(k)
    local a = 30 * k + 45
    return rod({ 0.057 * sin(a), -0.2, -0.057 * cos(a) }, { 0.057 * sin(a), -0.075, -0.057 * cos(a) }, 0.0022, 4)
  end)):paint(metal(0x5A5060)),
})
cage:animate { turn = { 0, 0, 2.5 }, ease = ease.swing, time = 1, samples = 16 }
cat("alien_7", { at = CAGE:move(0, 0.006, 0), size = 0.9 })
node("doorCat"):place(CAGE:move(-0.03, 0.006, -0.047)):dress(group {
  box(0.06, 0.116, 0.003, 0):move(0.03, 0.058, 0.001),
  group(times(3, function(k) return rod({ 0.015 * k, 0, -0.002 }, { 0.015 * k, 0.115, -0.002 }, 0.0018, 4) end)),
  box(0.05, 0.004, 0.004, 0):move(0.025, 0.06, 0), box(0.05, 0.004, 0.004, 0):move(0.025, 0.11, 0),
  -- The tongue at its free edge, that the lock beside the door holds.
  box(0.01, 0.01, 0.003, 0):move(0.06, 0.054, -0.0015),
}:paint(IRON)):animate { turn = { 0, 110, 0 }, time = 1, ease = ease.smooth, sound = "mech/creak" }
-- The lock is on the cage beside the door, so that the key stays in it, clear of the doorway, once the door
-- swings open.
local LOCK = CAGE:move(0.047, 0.06, -0.05)
-- The lock's case and plate: the key's sign, and an arrow once round clockwise for the turn it wants.
fix(group {
  box(0.03, 0.034, 0.026, 0.002):move(0, 0, 0.013):paint(IRON),
  plate(0.03, 0.034, 0.006, 0.003):paint(metal(0xA08040)), symbol("key", 0.012, 0.001):move(0, -0.006, -0.006):paint(h.NIGHT),
  turnArrow(0.0105, 200, -130, 0.0018):move(0, 0.002, -0.006):paint(h.NIGHT),
}:at(LOCK), cage)
touch("placeKeyCatHere", LOCK:move(0, 0, -0.008), { 0.04, 0.04, 0.014 })
local mover = node("moveEmper"):place(LOCK:move(0, 0, -0.03)):animate { move = { 0, 0, 0.022 }, time = 0.6, ease = ease.smooth, sound = "mech/latch" }
dial("keyPlaced", { at = LOCK:move(0, 0, -0.03), speed = -1, radius = 0.016, on = mover, shape = group {
  disc(0.012, 0.005, 14):paint(ACCENT), box(0.022, 0.005, 0.004, 0):move(0, 0, -0.006):paint(ACCENT_MARK),
} })
view(nil, "camCat18", { at = CAGE:move(0, 0.06, 0), size = { 0.18, 0.2 }, pitch = 8 })
zoomArea("cat18Zoom", CAGE:move(0, 0.07, 0), { 0.14, 0.16, 0.14 })
-- Two bats hang from the branch, and swing when it is tapped.
for i, name in ipairs { "ra1", "ra2" } do
  local spot = TREE:move(-0.06 - 0.05 * i, 0.37, -0.026)
  node(name):place(spot):dress(group { rod({ 0, 0, 0 }, { 0, -0.03, 0 }, 0.001, 3):paint(IRON), h.bat(0.045):turn(0, 0, 180):move(0, -0.035, 0) })
  plan.sway(node(name), { 0, 0, 18 }, 1.2)
end
touch("letie", TREE:move(-0.135, 0.33, -0.026), { 0.14, 0.09, 0.09 })

-- ---- The pumpkin tree at the front, with three lanterns swaying from it.
local PTREE = P(-0.57, 0, -0.3)
node("tree1"):place(PTREE):dress(group {
  tube({ vec(0, -0.01, 0), vec(0.02, 0.18, 0), vec(0.0, 0.3, 0) }, function(t) return 0.024 * (1 - 0.5 * t) end, 7),
  tube({ vec(0.01, 0.24, 0), vec(0.1, 0.28, -0.02), vec(0.17, 0.27, -0.03) }, 0.008, 5),
}:paint(h.NIGHT))
for i, lantern in ipairs(nodes { "pumpo_1", "pumpo_2", "pumpo_3" }) do
  local spot = PTREE:move(0.04 + 0.05 * i, 0.27, -0.012 - 0.006 * i)
  lantern:place(spot):dress(group { rod({ 0, 0, 0 }, { 0, -0.03, 0 }, 0.001, 3):paint(IRON), h.jackLantern(0.016):move(0, -0.06, 0) })
    :animate { turn = { 0, 0, 8 }, ease = ease.swing, time = 1, samples = 16 }
end

view("cat22Zoom", "camCat22", { at = PTREE:move(0.1, 0.21, -0.03), size = { 0.2, 0.16 }, pitch = 8, area = { 0.16, 0.14, 0.08 } })

-- ---- Finds. The bat key on a grave, the star by the well, the green potion on the cage tree's stump, and the
-- tomb's missing finial on the bench behind the house.
local BENCH = P(0.64, 0, 0.14, -90)
node("klupax_3"):place(BENCH):dress(group {
  box(0.16, 0.008, 0.05, 0.002):move(0, 0.04, 0), box(0.16, 0.04, 0.006, 0.002):move(0, 0.07, 0.024),
  group(each({ -0.07, 0.07 }, function(x) return block(0.008, 0.04, 0.04, 0.001):move(x, 0, 0) end)),
}:paint(h.TIMBER))
item("pickupBack", "itemBack", { at = BENCH:move(-0.04, 0.044, 0), shape = plan.finial(), margin = 0.006 })
cat("alien_2", { at = P(0.63, 0, -0.33, -40), size = 0.95 })
view(nil, "camCat5", { at = BENCH:move(-0.04, 0.05, 0), size = { 0.14, 0.12 }, pitch = 50 })
zoomArea("cat5Zoom", BENCH:move(-0.04, 0.06, 0), { 0.14, 0.14, 0.07 })
spot("cat2Zoom", "camCat2", { at = P(0.63, 0, -0.33, -40) })
local STUMP2 = P(0.22, 0, 0.58)
scenery(group { cylinder(0.026, 0.03, 10, 0.004):paint(0x7A5A40), cylinder(0.022, 0.001, 10, 0):move(0, 0.03, 0):paint(0xC8A070) }:at(STUMP2))
item("pickupPotion2", "itemPotion2", { at = STUMP2:move(0, 0.031, 0), shape = plan.bottle("tall", h.BREW, 1.3), margin = 0.006 })
view(nil, "camCat17", { at = STUMP2:move(0, 0.05, 0):turn(0, 180, 0), size = { 0.14, 0.12 }, pitch = 20 })
zoomArea("cat17Zoom", STUMP2:move(0, 0.04, 0), { 0.14, 0.14, 0.08 })
-- The star lies on a flat stone at the front.
local STARSPOT = P(0.16, 0, -0.6)
scenery(cylinder(0.032, 0.016, 9, 0.004):paint(h.STONES[2]):at(STARSPOT))
item("pentaPickup", "itemPenta", { at = STARSPOT:move(0, 0.017, 0):turn(90, 0, 0), shape = extrude(starOutline(0.013, 0.0052, 5), 0.004, 0.0008):paint(0xC8C8D8), margin = 0.006 })
view(nil, "camCat15", { at = STARSPOT:move(0, 0.03, 0), size = { 0.12, 0.1 }, pitch = 30 })
zoomArea("cat15Zoom", STARSPOT:move(0, 0.03, 0), { 0.14, 0.14, 0.07 })

-- ---- Scenery that the script knows by name: stones, bushes, the beams.
for i, stone in ipairs(nodes { "Stone_1", "Stone_2", "Stone_3", "Stone_4" }) do
  local spots = { P(0.1, 0, -0.62), P(-0.62, 0, 0.3), P(0.5, 0, 0.56), P(0.0, 0, 0.66) }
  stone:place(spots[i]):dress(rock(0.03 + 0.005 * i):paint(h.STONES[i % 3 + 1]))
end
for i, plant in ipairs(nodes { "biljkax_1", "biljkax_2", "biljkax_3", "biljkax_4", "biljkax_5", "biljkax_6" }) do
  local spots = { P(0.7, 0, 0.02), P(-0.1, 0, -0.62), P(0.2, 0, 0.36), P(0.3, 0, 0.66), P(0.46, 0, -0.5), P(-0.52, 0, -0.13) }
  plant:place(spots[i]):dress(bush(0.04, i % 2 == 0 and h.MOSS or darker(h.MOSS, 0.2)))
end
node("rotator2"):place(P(0, 0, 0))

-- ---- Pots: four jars of pumpkin orange.
pots({ P(0.28, 0, -0.62), P(-0.55, 0, -0.46), P(0.06, 0, 0.62), P(0.66, 0, 0.36) }, { kind = "jar", height = 0.055, paint = 0xC8742A, band = h.NIGHT })

-- ---- The postcards, each in a nook of its own.
postcard("post_Hal1", { at = WELL:move(-0.04, 0.19, 0.05):turn(-10, 180, 0), view = { "hal1Zoom", "camHal1", yaw = 180 } })
postcard("post_Hal2", { at = GARAGE:move(0.0, G_H + 0.004, -0.12):turn(-30, 0, 0), view = { "hal2Zoom", "camHal2", pitch = 30 } })
postcard("post_Hal3", { at = P(0.3, 0, 0.3):turn(0, 170, 0), view = { "hal3Zoom", "camHal3" } })
