-- The temple's statues and paintings.
local egypt = require "kit.themes.egypt"
local PALE, CLAY, TURQUOISE, LAPIS, GOLD = egypt.PALE, egypt.CLAY, egypt.TURQUOISE, egypt.LAPIS, egypt.GOLD

local figures = {}

-- A cat that sits on y = 0 of a wall and is 0.3 high. `lines` paints its eyes, legs and pendant.
function figures.paintedCat(coat, lines)
  local body = symmetric { { -0.015, 0.235 }, { -0.02, 0.2 }, { -0.027, 0.17 }, { -0.022, 0.125 }, { -0.024, 0.09 }, { -0.035, 0.055 },
                           { -0.036, 0.025 }, { -0.026, 0.01 }, { -0.04, 0 } }
  local tail = painted(smoothed({ { 0.025, 0.02 }, { 0.058, 0.035 }, { 0.06, 0.085 }, { 0.072, 0.115 } }, 3), 0.011)
  local details = group {
    decal(ellipse(0.015, 0.009, 8)):turn(0, 0, 18):move(0.014, 0.256, 0):mirrored(), symbol("triangle", 0.009):turn(0, 0, 180):move(0, 0.242, 0),
    painted({ { 0, 0.002 }, { 0, 0.085 } }, 0.0035), painted({ { 0.016, 0.002 }, { 0.015, 0.05 }, { 0.02, 0.07 } }, 0.0035):mirrored(),
    symbol("ankh", 0.032):move(0, 0.152, 0) }
  return group { (decal(body) + tail + symbol("cat", 0.076):move(0, 0.258, 0)):paint(coat), details:move(0, 0, -0.0007):paint(lines),
                 decal(sector(0.014, 0.03, 222, 318, 5), 0.0019):move(0, 0.206, 0):paint(TURQUOISE) }
end

-- Papyrus that grows from y = 0 of a wall.
function figures.papyrus(height)
  return group(times(5, function(i)
    local tip = vec((i - 3) * height * 0.2, height * (1 - 0.16 * math.abs(i - 3)))
    local flower = decal(chain({ vec() }, arc(height * 0.19, 52, 128, 3)), 0.0018):turn(0, 0, (3 - i) * 14):move(tip)
    return painted({ { tip.x * 0.3, 0 }, tip }, height * 0.025):paint(TURQUOISE) + flower:paint(i % 2 == 0 and TURQUOISE or LAPIS)
  end))
end

local function head(paint, snout, ear)
  return group {
    sphere(0.15, 10):scale(1, 0.92, 0.95):paint(paint), cone(0.075, snout, 6, 0.035):turn(-96, 0, 0):move(0, -0.03, -0.08):paint(paint),
    cone(0.065, ear, 4):turn(0, 0, -12):move(0.08, 0.08, 0):mirrored():paint(paint),
    sphere(0.026, 6):scale(1.3, 0.7, 0.5):move(0.065, 0.03, -0.125):mirrored():paint(GOLD) }
end

-- A seated animal, which its `snout` and its `ear` (shares of its height) make a cat or a jackal.
function figures.statue(height, paint, snout, ear)
  return group {
    tube({ { 0, 0, 0.08 }, { 0, 0.22, 0.07 }, { 0, 0.46, -0.01 }, { 0, 0.68, -0.04 } }, function(t) return lerp(0.2, 0.085, t * t) end, 10):paint(paint),
    sphere(0.13, 8):scale(0.7, 1, 1.2):move(0.15, 0.12, 0.05):mirrored():paint(paint),
    tube({ { 0.07, 0.48, -0.08 }, { 0.07, 0.04, -0.15 }, { 0.07, 0.03, -0.22 } }, 0.045):mirrored():paint(paint),
    cone(0.155, 0.09, 10, 0.108):turn(-12, 0, 0):move(0, 0.55, -0.024):paint(GOLD),
    head(paint, snout, ear):move(0, 0.76, -0.06) }:scale(height)
end

-- A cat in a pharaoh's headcloth, lying on a plinth.
function figures.sphinx()
  local cloth = prism(symmetric { { -0.012, 0.05 }, { -0.023, 0.04 }, { -0.031, 0.01 }, { -0.02, 0 } }, 0.016, 0.003):paint(LAPIS)
  local stripes = times(3, function(i) return box(0.066 - i * 0.006, 0.004, 0.018, 0):move(0, i * 0.01, 0):paint(GOLD) end)
  return group {
    block(0.07, 0.02, 0.13):paint(CLAY), sphere(0.025, 8):scale(1, 0.9, 1.9):move(0, 0.034, 0.014):paint(PALE),
    block(0.015, 0.014, 0.05):move(0.014, 0.02, -0.036):mirrored():paint(PALE),
    group { cloth, stripes }:move(0, 0.042, -0.016), head(PALE, 0.09, 0.17):scale(0.125):move(0, 0.07, -0.028) }
end

return figures
