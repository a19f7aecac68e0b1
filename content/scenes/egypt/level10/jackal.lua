-- The statue. Unfold the pendant on its chest and wind the triangle within, and its crown lifts like a lid.
local egypt, plan = require "kit.themes.egypt", require "plan"
local TURQUOISE, LAPIS, GOLD = egypt.TURQUOISE, egypt.LAPIS, egypt.GOLD

local roof = at(0, plan.ROOF, 0)
local ONYX = 0x37344A
local COAT = gloss(function(_, normal) return mix(ONYX, 0x55526F, normal.y) end)

-- Skins over ovals, each { z, y of its centre, half width, half height }; or upright, each { y, z, ... }.
local function lying(sections, sides)
  return loft(each(sections, function(s)
    return each(ellipse(2 * s[3], 2 * s[4], sides or 14), function(p) return { p.x, s[2] + p.y, s[1] } end)
  end), { crease = 60 })
end

local function upright(sections)
  return loft(each(sections, function(s)
    return each(ellipse(2 * s[3], 2 * s[4], 16), function(p) return { p.x, s[1], s[2] + p.y } end)
  end), { crease = 60 })
end

local function blob(x, y, z, sides) return sphere(1, sides or 12):scale(x, y, z) end

-- A leg that lies along z, with its toes at z = 0.
local function leg(length)
  local limb = lying({ { 0.012, 0.024, 0.03, 0.018 }, { 0.035, 0.032, 0.044, 0.034 }, { 0.08, 0.032, 0.042, 0.034 }, { 0.11, 0.032, 0.034, 0.033 },
                       { length, 0.045, 0.042, 0.048 }, { length + 0.03, 0.04, 0.02, 0.03 } }, 10)
  local claws = blob(0.011, 0.014, 0.02, 6):row(3, 0.023, 0, 0):move(0, 0.018, 0.018)
  local anklet = lying({ { 0.1, 0.032, 0.041, 0.039 }, { 0.126, 0.033, 0.04, 0.039 } }, 10)
  return limb:paint(COAT) + (claws + anklet):paint(GOLD)
end

do
  local NECK = { { 0, 0.03, 0.12, 0.11 }, { 0.1, 0.02, 0.145, 0.125 }, { 0.24, 0.02, 0.142, 0.122 }, { 0.33, 0.02, 0.118, 0.106 },
                 { 0.45, 0.012, 0.088, 0.086 }, { 0.58, 0, 0.082, 0.084 } }
  local back = lying { { 0.04, 0.17, 0.125, 0.16 }, { 0.14, 0.14, 0.128, 0.14 }, { 0.27, 0.11, 0.1, 0.11 }, { 0.38, 0.115, 0.11, 0.115 },
                       { 0.47, 0.1, 0.1, 0.1 }, { 0.52, 0.08, 0.05, 0.06 } }
  local shoulder, haunch = blob(0.058, 0.135, 0.088):move(0.112, 0.135, 0.035), blob(0.062, 0.105, 0.118):move(0.105, 0.1, 0.39)
  local tail = tube(smoothed({ { 0, 0.1, 0.49 }, { 0, 0.075, 0.56 }, { 0, 0, 0.595 }, { 0, -0.12, 0.59 }, { 0, -0.27, 0.585 } }, 3),
                    function(t) return 0.021 + 0.02 * t end, 8)
  local tip = lathe({ { 0, -0.095 }, { 0.03, -0.05 }, { 0.043, -0.012 }, { 0.042, 0.006 } }, 8):move(0, -0.27, 0.585)

  -- The collar's rows follow the neck.
  local function collarRow(from, to, paint)
    local function section(y, out)
      local t = (y - NECK[4][1]) / (NECK[5][1] - NECK[4][1])
      return times(4, function(i) return lerp(NECK[4][i], NECK[5][i], t) + (i > 2 and out or 0) end)
    end
    return upright { section(from, 0.004), section(from + 0.004, 0.01), section(to, 0.009) }:paint(paint)
  end
  local beads = times(22, function(i)
    return blob(0.011, 0.017, 0.011, 6):move(0.128 * sin(360 * i / 22), 0.312, 0.02 + 0.116 * cos(360 * i / 22)):paint(GOLD)
  end)
  local saddle = lying { { 0.2, 0.127, 0.122, 0.133 }, { 0.27, 0.11, 0.106, 0.116 }, { 0.31, 0.112, 0.11, 0.118 } }:paint(TURQUOISE)
    + (lying { { 0.188, 0.129, 0.127, 0.138 }, { 0.204, 0.126, 0.124, 0.135 } } + lying { { 0.304, 0.112, 0.112, 0.12 }, { 0.32, 0.112, 0.114, 0.121 } }):paint(GOLD)

  scenery(group {
    group { upright(NECK), back, shoulder:mirrored(), haunch:mirrored(), tail }:paint(COAT), tip:paint(GOLD),
    leg(0.29):move(0.135, 0, -0.29):mirrored(), leg(0.17):scale(0.8, 0.8, 1):move(0.175, 0, 0.21):mirrored(),
    collarRow(0.322, 0.352, LAPIS), collarRow(0.352, 0.366, GOLD), collarRow(0.366, 0.398, TURQUOISE), collarRow(0.398, 0.412, GOLD),
    collarRow(0.412, 0.44, LAPIS), collarRow(0.44, 0.454, GOLD), beads, saddle }:at(roof))
  scenery((cylinder(0.044, 0.028):paint(GOLD) + cushion(0.07, LAPIS):move(0, 0.027, 0)):at(roof:move(0, 0.205, 0.258)))
  cat("alien_1", { at = roof:move(0, 0.243, 0.258):turn(0, -100, 0), coat = "ginger", view = { "cat1Zoom", "camCat1" } })
end

-- The head parts at the brow, and its nose comes off at a tap.
do
  local BROW, FLOOR = 0.64, 0.625
  local skull = lying { { 0.125, 0.635, 0.04, 0.05 }, { 0.085, 0.635, 0.098, 0.105 }, { 0.01, 0.635, 0.122, 0.128 }, { -0.06, 0.628, 0.108, 0.114 },
                        { -0.112, 0.598, 0.079, 0.076 }, { -0.15, 0.578, 0.062, 0.057 }, { -0.22, 0.57, 0.053, 0.049 }, { -0.275, 0.566, 0.044, 0.042 },
                        { -0.292, 0.568, 0.03, 0.03 } }:paint(COAT)
  local upper = box(1, 0.5, 1, 0):move(0, BROW + 0.25, 0):paint(GOLD)
  local nest = cylinder(0.075, 0.1, 16, 0):move(0, FLOOR, 0):paint(LAPIS)
  local lips = tube({ { 0.078, 0.578, -0.108 }, { 0.058, 0.558, -0.15 }, { 0.047, 0.55, -0.22 }, { 0.037, 0.546, -0.277 }, { 0, 0.542, -0.293 } }, 0.0035, 5)
  scenery(group { skull:cut(upper):cut(nest), lips:mirrored():paint(GOLD), blob(0.012, 0.009, 0.008, 8):move(0, 0.582, -0.292):paint(0xF59AA6) }:at(roof))

  local EAR = symmetric { { 0, 0.275 }, { -0.04, 0.175 }, { -0.06, 0.085 }, { -0.05, 0 } }
  local LINING = symmetric { { 0, 0.225 }, { -0.024, 0.16 }, { -0.038, 0.09 }, { -0.026, 0.045 } }
  local ear = prism(EAR, 0.04, 0.012):paint(COAT) + extrude(LINING, 0.004, 0.002):move(0, 0, -0.019):paint(GOLD)
  local eye = group { blob(0.04, 0.022, 0.012):paint(GOLD), blob(0.03, 0.0155, 0.011):move(0, 0, -0.004):paint(gloss(0xFFF8E8)),
                      blob(0.0135, 0.0135, 0.007, 10):move(-0.005, 0, -0.0105):paint(gloss(TURQUOISE)),
                      blob(0.007, 0.008, 0.005, 8):move(-0.0055, 0, -0.0145):paint(gloss(0x1E1A28)),
                      tube({ { 0.03, 0, -0.004 }, { 0.055, 0.002, -0.001 }, { 0.082, 0.002, 0.012 } }, 0.0045, 5):paint(GOLD) }
  local vault = dome(0.085, 16):move(0, BROW - 0.002, 0):paint(LAPIS)
  local crown = skull:clip(upper):cut(vault)
    + ear:turn(-4, -18, -11):move(0.066, 0.69, 0.035):cut(vault:scale(1.08, 1, 1.08):move(0, 0.006, 0)):mirrored() + eye:turn(24, -46, 8):move(0.069, 0.668, -0.081):mirrored()
  node "headDog":place(roof:move(0, BROW, 0.118)):hold(crown:at(roof))
    :animate { turn = { 68, 0, 0 }, time = 1.8, ease = ease.smooth, sound = "mech/doorStone" }
  scenery(rod({ -0.04, BROW, 0.12 }, { 0.04, BROW, 0.12 }, 0.009, 8):paint(GOLD):at(roof))
  cat("alien_6", { at = roof:move(0, FLOOR, -0.004), coat = "white" })
  view("cat8Zoom", "camCat8", { at = roof:move(0, 0.67, -0.02), size = { 0.34, 0.34 }, pitch = 20, yaw = -30, area = { 0.27, 0.2, 0.27 } })

  local nose, fall = roof:move(0, 0.585, -0.288), vec(0.16, 0.02 - 0.585 - plan.ROOF, -0.17)
  node "njuska":place(nose):dress(blob(0.031, 0.022, 0.022):paint(GOLD))
    :animate { time = 0.55, sound = "mech/fall", pose = plan.tumble(fall, { -380, 0, 0 }) }
  touch("njuskaClick", nose, { 0.11, 0.11, 0.1 })
  plan.script.njuskaHit = effect("dust", { at = nose:move(fall), size = 0.1, fields = { startDelay = 0.77 } })
end

do
  local face, half, height = roof:move(0, 0.185, -0.125), 0.04, 0.04
  local slant = math.sqrt(half ^ 2 + height ^ 2)
  local arrows = symbol("arrow", 0.034):turn(0, 0, -90):move(0, 0.08, 0):turn(0, 0, 45):rosette(4)
  scenery(group { disc(0.106, 0.07, 28):move(0, 0, 0.07):paint(LAPIS), ring(0.1, 0.112, 0.03, 28):move(0, 0, 0.024):paint(GOLD),
                  arrows:paint(TURQUOISE) }:at(face))

  local triangle = circle(0.04, 3)
  node "rotatorTri":place(face):dress { extrude(rectangle(2 * half, 2 * half), 0.005):paint(GOLD), extrude(each(triangle, function(p) return p * 0.86 end), 0.013, 0.002):paint(ACCENT) }
    :animate { turn = { 0, 0, followingTurn(-1) }, time = 2, loop = "loop/gears" }
  node "turnOnTri":place(face:move(0, 0, -0.013)):dress(symbol("eye", 0.026, 0.002):paint(glowing(0x8A6A48, 0xFFE9A0))):animate { sound = "mech/glow" }
  touch("rotoClicko", face:move(0, 0, -0.012), { 0.2, 0.2, 0.02 })

  -- Leaves 1 to 4 are hinged below, right, above and left. All keep the pendant's axes, which the script reads.
  -- Folded, each leaf's arrow points out over its hinge, the way a finger unfolds it; unfolded, its back shows
  -- the pendant's clockwise wind, as the arrows round it do.
  local leaf = prism({ { -half, 0 }, { half, 0 }, { 0, slant } }, 0.004, 0.001):paint(ACCENT)
    + rod({ half, 0, 0 }, { -half, 0, 0 }, 0.0035):paint(GOLD) + rod({ half, 0, 0 }, { 0, slant, 0 }, 0.0017, 4):mirrored():paint(RECESS)
    + symbol("arrow", 0.022):turn(0, 0, 180):move(0, 0.021, -0.002):paint(ACCENT_MARK)
    + symbol("arrow", 0.022):turn(0, 180, -90):move(0, 0.02, 0.002):paint(ACCENT_MARK)
  for i, opener in ipairs(nodes "openerPyramid_List") do
    local angle = 90 * (i - 1)
    opener:place(face:move(polar(half, angle - 90)):move(0, 0, -0.007)):dress(leaf:turn(-45, 0, 0):turn(0, 0, angle)):collideConvex()
      :animate { turn = polar(-133, angle), time = 0.6, sound = "mech/latch" }
  end

  -- The strap shows how far the triangle is wound.
  local strap, length = face:move(0, 0.118, 0.002), 0.13
  scenery(group { block(0.044, length + 0.03, 0.06, 0.005):move(0, -0.016, 0.03):paint(GOLD),
                  decal(rectangle(0.022, length)):move(0, length / 2, 0):paint(RECESS) }:at(strap))
  local charge = node "charger":place(strap):dress(block(0.017, length, 0.006, 0):paint(glowing(0x7FF0E0, 0x2FA898)))
  charge.scale = { 1, 0.06, 1 }
  charge:animate { scale = 1 }
  view("cat6Zoom", "camCat6", { at = face:move(0, 0.06, 0), size = { 0.26, 0.4 }, pitch = 3, areaAt = face, area = { 0.24, 0.26, 0.12 } })
end
