-- The puzzles round the foot of the cliff: the dovecote, the shrine and its well, and the cellar.
local greece = require "kit.themes.greece"
local site = require "site"
local WHITE, BLUE, AZURE, STONE, GOLD, SHADE = greece.WHITE, greece.BLUE, greece.AZURE, greece.STONE, greece.GOLD, greece.SHADE

-- The dovecote's hatch has a lamp for each wind, and each button's arrows point at those that it toggles.
do
  local LAMPS = { 180, 270, 90, 0 }
  local LIT = glowing(0xFFE27A, 0xB88A20)
  local TOGGLES = { { 3 }, { 1, 4 }, { 3, 4 }, { 2 } }
  local cote = building { at = at(0.2, site.NORTH, 0.51, 200), size = { 0.235, 0.52, 0.18 } }
  local width, height = 0.184, 0.19
  local middle = cote.south:move(0, 0.3, 0)
  cote:carve(hollow(rectangle(width, height), 0.135, SHADE):at(middle))

  local function holes(count, rows)
    local band = symbol("triangle", 0.028):row(count, 0.03, 0, 0):paint(0x3C4660) + box(count * 0.03 + 0.006, 0.005, 0.014, 0):move(0, -0.0135, 0):paint(STONE)
    return band:row(rows, 0, 0.034, 0)
  end
  local roof = cote.at:move(0, 0.52, 0)
  scenery { greece.house(cote), border(rectangle(width, height), 0.009, 0.006):paint(BLUE):at(middle), holes(6, 1):at(cote.south:move(0, 0.48, 0)),
            each({ cote.east, cote.west }, function(wall) return { holes(5, 4):at(wall:move(0, 0.42, 0)), symbol("sun", 0.08, 0.003):paint(AZURE):at(wall:move(0, 0.26, 0)) } end),
            greece.door(0.06, 0.12):at(cote.south), tiers({ { 0, 0.03 }, { 0.035, 0.03 }, { 0.06, 0 } }, 0.003):row(2, 0.212, 0, 0):row(2, 0, 0, 0.157):paint(WHITE):at(roof) }
  local dove = group { sphere(0.011, 8):scale(0.85, 0.9, 1.45):turn(20, 0, 0):move(0, 0.011, 0), sphere(0.0068, 8):move(0, 0.024, -0.011),
                       cone(0.004, 0.018, 4, 0.009):scale(1, 1, 0.3):turn(75, 0, 0):move(0, 0.009, 0.01) }:paint(0xB9C4DC)
    + cone(0.002, 0.006, 4):turn(-90, 0, 0):move(0, 0.023, -0.017):paint(greece.OCHRE) + sphere(0.0012, 4):move(0.005, 0.026, -0.015):mirrored():paint(RECESS)
  scenery { group { block(0.21, 0.004, 0.156, 0):paint(lighter(greece.TERRACOTTA, 0.4)), dove:at(at(-0.045, 0.004, 0.02, -60)), dove:at(at(0.06, 0.004, -0.02, 75)) }:at(roof),
            dove:at(cote.south:move(0.07, 0.461, -0.004):turn(0, 70, 0)) }
  postcard("post_greece6", { at = roof:move(0.02, 0.004, 0.05):turn(24, 0, 0), view = { "cat2Zoom", "camCat2", at = roof:move(0.02, -0.01, 0.05), pitch = 26 } })

  local face, rose = middle:move(0, 0, 0.02), vec(0, 0.027)
  local hatch = door("insideSlider", { at = face, move = { 0, -height, 0 }, time = 1.4, sound = "mech/slide", shape = {
    box(width, height, 0.006, 0):move(0, 0, 0.003):paint(BLUE), extrude(starOutline(0.027, 0.009, 4), 0.004):move(rose):paint(WHITE),
    painted(arc(0.044, 0, 90, 6), 0.003):rosette(4):move(rose):paint(AZURE) } })
  -- An unlit lamp is a dark socket with the ghost of its sun. A lit one is a disc that grows out of nothing, and
  -- so at rest is drawn not at all.
  local function lamp(radius) return disc(radius, 0.002):paint(LIT) + symbol("sun", radius * 1.62):move(0, 0, -0.002):paint(unlit(0xFFFFFF)) end
  for i, part in ipairs(nodes "buttonsCorrect_List") do
    local place = face:move(rose + polar(0.044, LAMPS[i]))
    hatch:hold((disc(0.019, 0.002):paint(GOLD) + decal(circle(0.016), 0.0026):paint(RECESS)
                + symbol("sun", 0.026):move(0, 0, -0.0027):paint(lighter(RECESS, 0.12))):at(place))
    part:place(place:move(0, 0, -0.0026)):dress(lamp(0.016))
    part.scale = 0
    part:animate { scale = 1, ease = ease.smooth }
  end
  -- Above the hatch, the goal: a small likeness of the rose with all four lamps lit.
  local litLamp = decal(circle(0.0068, 10), 0.0006):paint(LIT) + symbol("sun", 0.011):move(0, 0, -0.0006):paint(unlit(0xFFFFFF))
  local likeness = group { disc(0.027, 0.004, 16):paint(BLUE), ring(0.027, 0.03, 0.006, 16):paint(GOLD),
                           group { decal(starOutline(0.011, 0.0036, 4)):paint(WHITE), painted(arc(0.0172, 0, 90, 4), 0.0013):rosette(4):paint(AZURE),
                                   each(LAMPS, function(degrees) return litLamp:move(polar(0.0172, degrees)) end) }:move(0, 0, -0.004) }
  trim(likeness:at(cote.south:move(0, 0.435, 0)))
  for i, part in ipairs(nodes "buttonsSmjer_List") do
    local isSingle = #TOGGLES[i] == 1
    local arrows = each(TOGGLES[i], function(lamp)
      local arrow = isSingle and symbol("arrow", 0.022) or symbol("arrow", 0.015):move(0, 0.0062, 0)
      return arrow:turn(0, 0, LAMPS[lamp] - 90)
    end)
    button(part, { at = face:move((i - 2.5) * 0.0445, -0.066, 0), radius = 0.0165, on = hatch, sign = group(arrows):move(i == 3 and vec(-0.002, -0.002) or vec()) })
  end

  local nest = middle:move(0, -height / 2, 0.08)
  door("catLift", { at = nest, move = { 0, 0, -0.085 }, ease = ease.overshoot, sound = "mech/slide",
                    shape = block(0.11, 0.008, 0.1):paint(WOOD) + basket(0.046, 0.026, 10):move(0, 0.008, 0) })
  cat("alien_2", { at = nest:move(0, 0.02, 0), coat = "brown" })
  scenery(holes(5, 2):at(nest:move(0, 0.14, 0.055)))
  view("buttonsZoom", "camButtons", { at = middle, size = { 0.235, 0.26 }, pitch = 6, area = { 0.22, 0.24, 0.12 } })
end

-- The star has six points round a button, which stands in a collar over their roots and wears the paw of the
-- hub's first button, so that it reads as one to press and not as a jewel. The paw is turned against the third of
-- a turn that the star makes on its way into the lid, and so is upright there and, turned back, in the shrine.
local STAR_POINT = loft({ { { 0, 0.04, 0 } }, { { -0.011, 0.017, 0 }, { 0, 0.017, -0.008 }, { 0.011, 0.017, 0 }, { 0, 0.017, 0.003 } }, { { 0, 0, 0 } } },
                        { crease = 10 }):paint(GOLD)
local STAR_BUTTON = ring(0.0152, 0.0198, 0.01, 12):paint(GOLD) + disc(0.016, 0.0085, 12):paint(RECESS)
  + knob(0.0145, symbol("paw", 0.02):turn(0, 0, 120)):move(0, 0, -0.004)

-- It lies in a wayside shrine, behind a flap that two bolts hold.
do
  local foot = at(-0.615, site.WEST, 0.13, 96)
  local shrine = building { at = foot:move(0, 0.075, 0), size = { 0.175, 0.14, 0.085 }, skirting = false, roof = "none" }
  local middle, side = shrine.south:move(0, 0.056, 0), 0.088
  shrine:carve(hollow(rectangle(side, side), 0.065, BLUE):at(middle))
  scenery { greece.house(shrine), tiers({ { 0, 0.13, 0.09 }, { 0.015, 0.09, 0.06 }, { 0.06, 0.09, 0.06 }, { 0.075, 0.17, 0.085 } }):paint(STONE):at(foot),
            (block(0.19, 0.01, 0.1):paint(BLUE) + greece.dome(0.04):move(0, 0.01, 0)):at(shrine.at:move(0, 0.14, 0)) }
  door("dropper", { at = middle:move(0, -side / 2, -0.003), turn = { -112, 0, 0 }, ease = ease.bounce, time = 0.8, sound = "mech/thud", shape = {
    block(side + 0.004, side + 0.003, 0.005):paint(BLUE), decal(starOutline(0.028, 0.015, 6), 0.0035):move(0, side / 2, 0):paint(GOLD) } })
  for i, x in ipairs { -1, 1 } do
    local bolt = knob(0.0135, symbol("chevron", 0.015)) + box(0.034, 0.01, 0.004, 0.001):move(-x * 0.022, 0, -0.008):paint(metal(0xD9D4CC))
    slider("risersSign_" .. i, { at = middle:move(x * 0.065, -0.02, 0), travel = { 0, 0.078 }, radius = 0.0135, shape = bolt, loop = "loop/slideMetal" })
      :sound("Play", "mech/latch")
  end
  local star = item("starPickup", "itemStar", { at = middle:move(0, -0.004, 0.03), shape = (STAR_POINT:rosette(6) + STAR_BUTTON):turn(0, 0, -120), margin = 0.004 })
  effect("twinkle", { on = star, size = 0.03, playing = true })
  view("signZoom", "camSign", { at = middle:move(0, 0.015, 0), size = { 0.21, 0.24 }, pitch = 8, areaAt = middle:move(0, 0.015, 0.03), area = { 0.2, 0.2, 0.14 } })
end

-- It fits the lid of the well, which swings up at a press of its button.
do
  local foot, radius, height = at(-0.42, site.WEST, -0.345, 38), 0.078, 0.08
  local mouth = foot:move(0, height, 0)
  scenery(group {
    lathe({ { radius, 0 }, { radius, height - 0.012 }, { radius - 0.016, height - 0.012 }, { radius - 0.016, 0 } }, 16, { closed = true }):paint(WHITE),
    ring(radius - 0.018, radius + 0.006, 0.012, 16):turn(90, 0, 0):move(0, height - 0.012, 0):paint(STONE),
    greece.meander(0.03, 0.026):at(around(radius * cos(180 / 16), 0, 0.04)):radial(16), cylinder(radius - 0.01, 0.035, 12, 0):paint(RECESS) }:at(foot))

  local face = mouth:move(0, 0.01, 0):turn(90, 0, 0)
  local lid = door("starIner", { at = mouth:move(0, 0.004, radius - 0.006), turn = { 100, 0, 0 }, time = 1.8, sound = "mech/doorMetal",
                                 ease = function(t) return ease.smooth(clamp((t - 0.3) / 0.7, 0, 1)) end })
  lid:hold { disc(0.07, 0.01, 24):paint(BLUE):at(face:move(0, 0, 0.01)), symbol("sun", 0.1):paint(GOLD):at(face:move(0, 0, 0.01):turn(0, 180, 0)),
             group { decal(starOutline(0.043, 0.022, 6)):paint(RECESS), border(starOutline(0.043, 0.022, 6), 0.003, 0.002):paint(GOLD),
                     ring(0.061, 0.066, 0.003):paint(GOLD) }:at(face) }
  local held = face:move(0, 0, -0.05)
  door("empGoInStar", { at = held, move = { 0, 0, 0.047 }, turn = { 0, 0, -120 }, time = 0.8, sound = "mech/latch" })
  for i, point in ipairs(nodes "starStuff_List") do
    node(point):place(held:turn(0, 0, 60 * i)):dress(STAR_POINT):animate { move = { 0, 0.018, 0 }, time = 0.5, ease = ease.overshoot, sound = i == 1 and "mech/button" or nil }
  end
  still "starPlaced"
  node "starButton":place(held):dress(STAR_BUTTON):collide(0.008)
  touch("placeStarHere", face, { 0.12, 0.12, 0.02 })

  local rise = 0.105
  local pail = mouth:move(0, -rise - 0.012, 0)
  door("elevatorBottom", { at = pail, move = { 0, rise, 0 }, time = 1.5, sound = "mech/rise", shape = {
    lathe({ { 0.036, -0.06 }, { 0.046, 0.026 }, { 0.041, 0.026 }, { 0.04, 0.018 } }, 12):paint(WOOD), torus(0.0455, 0.002, 12, 4):move(0, 0.017, 0):paint(GOLD) } })
  cat("alien_4", { at = pail:move(0, 0.018, 0), coat = "white" })
  view("starZoom", "camStar", { at = mouth:move(0, 0.02, 0), size = { 0.2, 0.24 }, pitch = 40, areaAt = mouth, area = { 0.18, 0.18, 0.18 } })
end

-- The cellar's floor rises once its four letters, which spell "cat", stand where the ship's sail shows.
do
  local mouth, width, height = at(0.43, site.QUAY + 0.002, 0.04, -90), 0.25, 0.3
  local vault, vaultBehind = site.room(archway(width, height, 10), 0.26, lighter(greece.OCHRE, 0.15), mouth)
  table.insert(site.caves, vaultBehind)
  local cask = barrel(0.07):turn(-90, 0, 0)
  scenery {
    prism(archway(width + 0.08, height + 0.075, 12), 0.14, 0.006):paint(WHITE):at(mouth:move(0, -0.002, 0.07)):cut(vault),
    group { arch(width, height, 0.014, 0.016):paint(BLUE), site.grapes(0.042):move(0, height + 0.034, 0), greece.lantern(0.045):move(0, height, 0.15),
            cask:row(3, 0.06, 0, 0):move(0, 0.028, 0.26), cask:row(2, 0.06, 0, 0):move(0, 0.078, 0.26),
            greece.bougainvillea(each(arc(0.165, 105, 190, 6, { 0, 0.2 }), function(p) return p + vec(0, 0, 0.012) end), 0.017, site.PURPLE) }:at(mouth),
  }

  local mat = rug(0.17, 0.07, site.PURPLE, WHITE) + symbol("boat", 0.052):turn(90, 0, 0):move(0, 0.003, 0):paint(WHITE)
  scenery(mat:at(mouth:move(0, -0.002, -0.082)))

  local rise, spacing = 0.14, 0.04
  local floor = mouth:move(0, 0.014, 0.055)
  local face, under = floor:turn(90, 0, 0), floor:move(0, -rise - 0.008, 0)
  local chequers, cells = site.chequers(spacing)
  door("riserFront", { at = floor, move = { 0, rise, 0 }, time = 2, sound = "mech/rise" }):hold {
    block(0.18, 0.014, 0.18):paint(STONE):at(floor:move(0, -0.014, 0)), (chequers + border(rectangle(0.168, 0.168), 0.006, 0.004):paint(GOLD)):at(face),
    group { block(0.17, 0.008, 0.17):move(0, -0.004, 0):paint(STONE), greece.column(rise - 0.008, 0.008):row(2, 0.145, 0, 0):row(2, 0, 0, 0.145):move(0, 0.004, 0),
            cushion(0.085, site.PURPLE):move(0, 0.004, -0.035) }:at(under) }
  markers("empSlider_List", face:move(0, 0, -0.002), cells)

  local ALPHA = { { { -0.34, -0.4 }, { 0, 0.4 } }, { { 0.34, -0.4 }, { 0, 0.4 } }, { { -0.2, -0.14 }, { 0.2, -0.14 } } }
  local LETTERS = { { { { -0.22, -0.4 }, { -0.22, 0.4 }, { 0.28, 0.4 } } }, ALPHA, { { { 0, -0.4 }, { 0, 0.4 } }, { { -0.32, 0.4 }, { 0.32, 0.4 } } }, ALPHA }
  for i, letter in ipairs(nodes "letters_List") do
    local sign = group(each(LETTERS[i], function(path) return painted(path, 0.17) end)):scale(0.018, 0.018, 1)
    letter:place(face:move(cells[i]):move(0, 0, -0.002)):dress { disc(0.0175, 0.006):paint(ACCENT), sign:move(0, 0, -0.006):paint(ACCENT_MARK) }:collide(0.002):sound("Play", "mech/tile")
  end
  cat("alien_7", { at = under:move(0, 0.016, -0.035), coat = "grey" })
  view("podrumZoom", "camPodrum", { at = floor:move(0, 0.02, 0), size = { 0.215, 0.24 }, pitch = 44, areaAt = mouth:move(0, 0.14, 0), area = { 0.26, 0.28, 0.1 } })
  view("podrum2Zoom", "camPodrum2", { at = mouth:move(0, 0.085, 0), size = { 0.22, 0.24 }, pitch = 9, areaAt = mouth:move(0, 0.14, 0), area = { 0.26, 0.28, 0.1 } })
end
