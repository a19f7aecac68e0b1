-- The potter's shop with its code on vases, and the stand for two more vases across the stairs.
local greece, town = require "kit.themes.greece", require "town"
local WHITE, BLUE, AZURE, GOLD = greece.WHITE, greece.BLUE, greece.AZURE, greece.GOLD

local VASES = {
  { digit = 1, sign = "fish", paint = BLUE },
  { digit = 5, sign = "leaf", paint = 0x27854E },
  { digit = 2, sign = "sun", paint = 0x7A48A8 },
  { digit = 4, sign = "heart", paint = 0x33303F },
}

local function numberedVase(vase)
  local radius = 0.03
  local body = lathe({ { 0.019, 0 }, { 0.016, 0.006 }, { radius, 0.02 }, { radius, 0.076 }, { 0.014, 0.09 }, { 0.021, 0.106 },
                       { 0.014, 0.106 }, { 0, 0.094 } }, 16, { crease = 60 })
  local handles = tube(smoothed({ { 0.015, 0.096 }, { 0.036, 0.097 }, { 0.029, 0.074 } }, 2), 0.003, 4):mirrored()
  local marks = (symbol(vase.digit, 0.03):move(0, 0.038, 0) + symbol(vase.sign, 0.019):move(0, 0.066, 0))
    :warp(function(p) return around(radius - p.z, -math.deg(p.x / radius), p.y).position end)
  return group { body:paint(gloss(vase.paint)), handles:paint(GOLD), marks:paint(WHITE) }
end

local function showVase(names, vase, foot, area, camera)
  node(names[1]):place(foot:move(-0.015, 0, 0)):dress(numberedVase(vase))
  node(names[2]):place(foot:move(0.042, 0, 0)):dress(greece.flowerPot(0.04))
  spot(area, camera, { at = foot:move(0, 0.008, 0), pitch = 10, area = { 0.16, 0.16, 0.11 } })
end

-- Three of the vases stand about the town.
do
  local west, east = town.taverna.west:move(-0.055, 0.06, 0), town.terrace.east:move(0.06, 0.08, 0)
  town.niche(town.taverna, west, 0.13, 0.15, 0.06)
  town.niche(town.terrace, east, 0.13, 0.15, 0.06)
  showVase({ "vasesReal_1", "vasesReal_2" }, VASES[1], west:move(0, 0, 0.018), "cat18Zoom", "camCat18")
  showVase({ "vasesReal_4", "vasesReal_3" }, VASES[3], east:move(0, 0, 0.018), "cat21Zoom", "camCat21")

  local high = town.church.east:move(0, 0.06, 0)
  town.niche(town.church, high, 0.13, 0.15, 0.06)
  showVase({ "vasesReal_6", "vasesReal_5" }, VASES[2], high:move(0, 0, 0.018), "cat19Zoom", "camCat19")
end

-- The fourth is on the back of the side window, which shows its shadow and turns round when its flower pot is pressed.
do
  local width, height = 0.18, 0.17
  local foot = town.pottery.west:move(-0.02, 0.1, 0)
  local middle = foot:move(0, height / 2, 0)
  town.room(town.pottery, foot, width, height, 0.11)
  -- Over it, the way it turns: its near edge to the left.
  local sweep = painted(each(arc(0.05, 25, -200, 18), function(p) return vec(p.x, p.y * 0.38) end), 0.007)
  local head = symbol("triangle", 0.026):turn(0, 0, -50):move(-0.046, 0.008, 0)
  scenery((sweep + head):paint(BLUE):at(foot:move(0, height + 0.042, 0)))
  local front, back = town.revolving("windowOpener", middle:move(0, 0, 0.006), width, height)
  local shelf = town.sill(0.15, 0.066):move(0, -0.066, 0)
  local silhouette = symbol("vase", 0.064):paint(VASES[4].paint) + symbol(VASES[4].sign, 0.024):move(0, 0, -0.001):paint(WHITE)
  fix({ (decal(archway(0.07, 0.088), 0.0006):move(0, -0.038, 0):paint(greece.OCHRE) + silhouette):at(front:move(0, 0.03, 0)),
        greece.shutter(0.032, 0.085):move(0.056, 0, 0):mirrored():at(front:move(0, 0.033, 0)), shelf:at(front), shelf:at(back),
        decal(rectangle(width - 0.004, height - 0.004)):paint(greece.SHADE):at(back),
        numberedVase(VASES[4]):at(back:move(-0.042, -0.066, -0.034)) }, "windowOpener")
  postcard("post_greece8", { at = back:move(0.038, -0.066, -0.04):turn(14, 0, 0), size = 0.9 })

  local stand = front:move(0, -0.066, -0.034)
  fix(cylinder(0.024, 0.005):paint(GOLD):at(stand), "windowOpener")
  node "teglaOpener":place(stand:move(0, 0.005, 0)):dress(greece.flowerPot(0.05, 0xFFFFFF, ACCENT))
    :animate { move = { 0, -0.012, 0 }, time = 0.4, ease = ease.thereAndBack, sound = "mech/button" }
  touch("clickBtnHere", stand:move(0, 0.032, 0), { 0.056, 0.066, 0.05 })

  view("cat17Zoom", "camCat17", { at = middle, size = { 0.24, 0.24 }, area = { 0.21, 0.2, 0.16 } })
  node "camLerp1":place(framing { at = middle, size = { 0.28, 0.28 }, yaw = -10 })
  -- The script flies to the second of these, whose own area is never needed.
  view("cat15Zoom", "camCat15", { at = middle, size = { 0.22, 0.22 }, area = { 0.22, 0.21, 0.024 } })
  view("cat16Zoom", "camCat16", { at = middle, size = { 0.22, 0.22 }, areaAt = middle:move(0, 0, 0.13), area = { 0.02, 0.02, 0.02 } })
end

-- The shop's shutter has a dial under the picture of each vase.
do
  local width, height, spacing = 0.212, 0.125, 0.051
  local foot = town.pottery.south:move(0, 0.06, 0)
  town.room(town.pottery, foot, width, height, 0.125)
  scenery { town.sill(width + 0.04, 0.035):at(foot), awning(0.27, 0.05, { BLUE, WHITE }):at(foot:move(0, 0.245, 0)) }

  local face = foot:move(0, height / 2, 0.026)
  door("windowRiser", { at = face, move = { 0, height, 0 }, time = 1.4, sound = "mech/doorWood", shape = {
    box(width, height, 0.006, 0):move(0, 0, 0.003):paint(AZURE), decal(rectangle(width, 0.002)):row(2, 0, 0.1, 0):paint(BLUE),
    decal(rectangle(0.2, 0.054)):paint(RECESS), border(rectangle(0.2, 0.054), 0.005, 0.006):paint(GOLD),
    symbol("triangle", 0.012):turn(0, 0, 180):row(4, spacing, 0, 0):move(0, 0.04, 0):paint(WHITE) } })
  for i, dial in ipairs(nodes "numbers_List") do
    local x, vase = (i - 2.5) * spacing, VASES[i]
    drum(dial, { at = face:move(x, 0, 0.002), radius = 0.024, height = 0.046, speed = -2, faces = symbols({ 6, 5, 4, 3, 2, 1 }, 0.025, ACCENT_MARK) })
    scenery((symbol("vase", 0.056, 0.003):paint(vase.paint) + symbol(vase.sign, 0.022):move(0, -0.001, -0.003):paint(WHITE))
      :at(foot:move(x, height + 0.044, 0)))
  end

  town.catLift("cat7Riser", "alien_7", { top = foot:move(0, 0.018, 0.075), rise = 0.03, coat = "grey" })
  scenery(lineUp(symbols({ "vase", "vase" }, 0.07, greece.TERRACOTTA), 0.15):at(foot:move(0, 0.05, 0.125)))
  view("cat20Zoom", "camCat20", { at = foot:move(0, 0.1, 0), size = { 0.26, 0.27 }, pitch = 6, area = { 0.26, 0.24, 0.08 } })
end

-- Two golden vases weigh the stand down, and the cat behind it comes up.
do
  local function trophy(band)
    local handles = tube(smoothed({ { 0.009, 0.066 }, { 0.026, 0.068 }, { 0.021, 0.048 } }, 2), 0.0025, 4):mirrored()
    return vessel("amphora", 0.075, 0xF6C23E, band) + handles:paint(GOLD)
  end
  local FINDS = {
    { "pickupVase1", "itemVase1", "cat24Zoom", "camCat24", shape = trophy(BLUE), foot = town.hill.west:move(0.02, 0.41, 0) },
    { "vase2Pickup", "itemVase2", "cat23Zoom", "camCat23", shape = trophy(greece.PINK), foot = town.hill.east:move(0.115, 0.38, 0) },
  }
  for _, find in ipairs(FINDS) do
    scenery(group { town.sill(0.08, 0.056), decal(archway(0.078, 0.114)):paint(BLUE), decal(archway(0.062, 0.106), 0.002):paint(AZURE),
                    prism({ { 0, 0 }, { 0.04, 0 }, { 0, -0.03 } }, 0.012):turn(0, 90, 0):move(0, -0.011, 0):paint(greece.STONE) }:at(find.foot))
    effect("twinkle", { on = item(find[1], find[2], { at = find.foot:move(0, 0, -0.028), shape = find.shape }), size = 0.07, playing = true })
    -- Steeply, to see over the games on the roofs.
    town.wallSpot(find[3], find[4], find.foot, { 0.15, 0.27, 0.036 }, 34)
  end

  local width, height, drop = 0.15, 0.28, 0.125
  local foot = town.gatehouse.south:move(0, 0.004, 0)
  town.niche(town.gatehouse, foot, width, height, 0.11)
  local shelf = foot:move(0, drop + 0.014, 0.012)
  door("vaseHolder", { at = shelf, move = { 0, -drop, 0 }, time = 1.6, shape = {
    block(width, height, 0.008, 0):move(0, -drop - 0.014, 0.004):paint(AZURE),
    block(width - 0.006, drop, 0.05):move(0, -drop - 0.008, -0.025):paint(greece.MARBLE),
    greece.meander(width - 0.02, 0.026):move(0, -0.034, -0.05), symbol("chevron", 0.034):turn(0, 0, 180):move(0, -0.082, -0.05):paint(GOLD),
    box(width - 0.002, 0.01, 0.058):move(0, -0.005, -0.029):paint(GOLD),
    (cylinder(0.02, 0.002, 12, 0):move(0, 0, -0.03) + symbol("vase", 0.074):move(0, 0.044, 0)):row(2, 0.068, 0, 0):paint(0x24406E),
    symbol("cat", 0.026):move(0, 0.108, 0):paint(GOLD) } })
  for i, find in ipairs(FINDS) do
    node("placedVase" .. i):place(shelf:move((i - 1.5) * 0.068, 0.032, -0.03)):dress(find.shape)
      :animate { move = { 0, -0.03, 0 }, time = 0.6, ease = ease.bounce, sound = "mech/thud" }
  end
  touch("placeVaseHere", shelf:move(0, 0.045, -0.03), { width, 0.11, 0.06 })
  town.catLift("alien8Riser", "alien_8", { top = foot:move(0, height - drop + 0.006, 0.06), rise = 0.1, time = 2.4, coat = "white" })
  view("cat22Zoom", "camCat22", { at = foot:move(0, 0.15, 0), size = { 0.24, 0.32 }, pitch = 9, area = { 0.2, 0.3, 0.12 } })
end
