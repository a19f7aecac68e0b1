-- The back of the house: the wall labyrinth, whose four tokens run one after another along the coloured routes
-- from the marks they stand on to the exits (cat 3, on the board's back), and the shark door, whose two rings
-- choose which sharks the button turns back by a quarter (cat 9).
local atlantis, plan = require "kit.themes.atlantis", require "plan"
local GILT = metal(atlantis.GOLD)
local house = plan.house

-- ---- The labyrinth. The routes are drawn on the board in the colours of the marks that they start from, and
-- each exit shows the sign of the token that must end there.
local LAB = plan.on("north", -0.1, 0.14)
local BOARD_W, BOARD_H = 0.19, 0.15
local PLANE = -0.022
local POINTS = { { -0.075, 0.05 }, { -0.075, -0.05 }, { -0.025, 0.05 }, { -0.05, 0.015 }, { -0.02, -0.015 }, { -0.025, -0.05 },
                 { 0.025, 0.05 }, { 0.05, 0.015 }, { 0.02, -0.015 }, { 0.025, -0.05 }, { 0.075, 0.05 }, { 0.075, -0.05 } }
local LANES = { -0.075, -0.025, 0.025, 0.075 }
local MARK_Y, EXIT_Y = 0.098, -0.098
-- Each route from its mark, as the script's table runs it, to its exit (12 to 15, left to right).
local ROUTES = { { 0, 3, 4, 8, 9, 11, 15 }, { 2, 6, 7, 10, 11, 9, 14 }, { 6, 2, 3, 0, 1, 5, 13 }, { 10, 7, 8, 4, 5, 1, 12 } }
local ROUTE_PAINTS = { atlantis.CORAL[1], atlantis.MOSAIC[2], atlantis.CORAL[3], atlantis.GOLD }
-- Each route has a shape of its own as well: its mark is cut in that shape, and the shape recurs along its line.
local ROUTE_SHAPES = { "disc", "square", "triangle", "heart" }
local TOKEN_SIGNS = { "sun", "leaf", "drop", "diamond" }
-- The token that must reach each exit: token 0 exit 12, token 1 exit 13, token 2 exit 15 and token 3 exit 14.
local EXIT_SIGNS = { "sun", "leaf", "diamond", "drop" }

local function pointOf(k)
  if k >= 12 then return vec(LANES[k - 11], EXIT_Y) end
  return vec(POINTS[k + 1])
end
local function routePath(r)
  local path = { vec(LANES[r], MARK_Y) }
  for _, k in ipairs(ROUTES[r]) do path[#path + 1] = pointOf(k) end
  -- Apart a little, so that where two routes share a stretch both show.
  local shift = (r - 2.5) * 0.0026
  return each(path, function(p) return p + vec(shift, shift) end)
end

node("puzzleWallFrame"):place(LAB):dress(group {
  plate(BOARD_W + 0.03, 0.25, 0.008, 0.006):paint(atlantis.CREAM),
  border(rectangle(BOARD_W + 0.03, 0.25, 0.006), 0.006, 0.012):paint(GILT),
  group(each(ROUTE_PAINTS, function(paint, r)
    local path = routePath(r)
    return group {
      painted({ path[1], path[2] }, 0.0032, 0.0086):paint(paint),
      painted({ path[#path - 1], path[#path] }, 0.0032, 0.0086):paint(paint),
    }
  end)),
  group(times(4, function(i)
    return group {
      symbol(ROUTE_SHAPES[i], i == 3 and 0.038 or 0.032, 0.014):move(LANES[i], MARK_Y - (i == 3 and 0.003 or 0), -0.008)
        :paint(ROUTE_PAINTS[i]),
      cylinder(0.014, 0.014, 16):turn(-90, 0, 0):move(LANES[i], EXIT_Y, -0.008):paint(atlantis.MARBLE),
      symbol(EXIT_SIGNS[i], 0.016, 0.0008):move(LANES[i], EXIT_Y, -0.0222):paint(atlantis.MOSAIC[1]),
    }
  end)),
})
local HINGE = LAB:move(0, -BOARD_H / 2, -0.012)
local board = node("WallPuzzleBoardMain"):place(HINGE):dress(group {
  block(BOARD_W - 0.006, BOARD_H - 0.004, 0.008, 0.002):move(0, 0.002, 0):paint(atlantis.MOSAIC[1]),
  group(each(ROUTE_PAINTS, function(paint, r)
    local path = routePath(r)
    local inner = {}
    for i = 2, #path - 1 do inner[#inner + 1] = path[i] end
    local signs = { painted(inner, 0.0032, 0.0052 + r * 0.0002) }
    for k = 1, 11 do
      -- Staggered by route, so that the signs of two routes that share a stretch stand apart.
      local t = (k - 1 + r / 4) / 11.5
      local way = along(inner, t + 0.01) - along(inner, t - 0.01)
      -- The triangles point the way that their token runs.
      local heading = ROUTE_SHAPES[r] == "triangle" and math.deg(math.atan(way.y, way.x)) - 90 or 0
      signs[#signs + 1] = symbol(ROUTE_SHAPES[r], 0.0085):turn(0, 0, heading):move(along(inner, t)):move(0, 0, -0.0062 - r * 0.0002)
    end
    return group(signs):paint(paint)
  end)):move(0, BOARD_H / 2, 0),
  group(each(POINTS, function(p) return decal(circle(0.004, 10), 0.006):move(p[1], p[2] + BOARD_H / 2, 0):paint(atlantis.CREAM) end)),
}):animate { turn = { -90, 0, 0 }, time = 1.2, ease = ease.bounce, sound = "mech/doorStone" }
cat("alien_3", { at = HINGE:turn(90, 0, 0):move(0, 0.008, -BOARD_H * 0.45), coat = "brown", size = 0.8 })
-- The points on the board, and the marks and exits on the frame, all in the tokens' plane.
for k = 1, 12 do
  node("EmptyPuzzleCat3Board_" .. k):place(LAB:move(POINTS[k][1], POINTS[k][2], PLANE))
end
for i = 13, 16 do node("EmptyPuzzleCat3Board_" .. i):place(LAB:move(LANES[i - 12], EXIT_Y, PLANE)) end
for i = 1, 4 do node("StartEmpty_" .. i):place(LAB:move(LANES[i], MARK_Y, PLANE)) end
for i, token in ipairs(nodes "puzzleSwap_List") do
  local spot = LAB:move(LANES[i], MARK_Y, PLANE)
  token:place(spot):dress(group {
    cylinder(0.011, 0.008, 16):turn(-90, 0, 0):move(0, 0, 0.004):paint(ACCENT),
    symbol(TOKEN_SIGNS[i], 0.013, 0.0008):move(0, 0, -0.004):paint(ACCENT_MARK),
  }):sound("Play", "mech/tile")
  touch(nodes("puzzleSwapList")[i], spot, { 0.026, 0.026, 0.012 })
end
-- The start button, left of the frame.
local GO = LAB:move(-BOARD_W / 2 - 0.04, 0.0, 0)
node("puzzleButtonFrame"):place(GO):dress(group {
  plate(0.036, 0.05, 0.006, 0.004):paint(atlantis.MARBLE),
  ring(0.0105, 0.0128, 0.003, 14):move(0, 0, -0.006):paint(GILT),
})
node("buttonsLeft_2"):place(GO:move(0, 0, -0.006)):dress(knob(0.01, symbol("chevron", 0.011):turn(0, 0, 180))):collide(0.002)
  :animate { move = { 0, 0, 0.004 }, time = 0.3, ease = ease.thereAndBack, sound = "mech/button" }
view("cat3Zoom", "camCat3", { at = LAB:move(-0.02, 0, 0), size = { 0.27, 0.27 }, pitch = 6, area = { 0.27, 0.26, 0.06 } })

-- ---- The shark door: a bronze leaf that swings out, with four sharks in a square, two rings that slide
-- between them, and a button that turns the sharks under the rings back by a quarter. Each shark's place shows
-- in dark tiles the way it must face.
local SDOOR = plan.on("north", 0.12, 0.012)
local SD_W, SD_H = 0.13, 0.19
house:carve(plan.room(SD_W, SD_H, 0.13):at(SDOOR:move(0, 0, -0.002)))
scenery(doorFrame(SD_W, SD_H, { paint = atlantis.MARBLE, post = 0.1 }):at(SDOOR))
local leaf = node("RoterDoor"):place(SDOOR:move(-SD_W / 2, 0, 0.002)):dress(group {
  block(SD_W - 0.004, SD_H - 0.004, 0.008, 0.002):move(SD_W / 2, 0.002, 0):paint(atlantis.VERDIGRIS),
  border(rectangle(SD_W - 0.02, SD_H - 0.02), 0.003, 0.003):move(SD_W / 2, SD_H / 2, -0.004):paint(atlantis.BRONZE),
}):animate { turn = { 0, 100, 0 }, time = 1.4, ease = ease.smooth, sound = "mech/doorMetal" }
local function sharkOutline(s)
  return { vec(-0.5 * s, 0), vec(-0.3 * s, 0.12 * s), vec(0.05 * s, 0.16 * s), vec(0.12 * s, 0.36 * s), vec(0.22 * s, 0.14 * s),
           vec(0.5 * s, 0.02 * s), vec(0.35 * s, -0.1 * s), vec(0.05 * s, -0.12 * s), vec(-0.28 * s, -0.1 * s),
           vec(-0.46 * s, -0.22 * s), vec(-0.42 * s, 0) }
end
local SHARK_SPOTS = { { -0.03, 0.14 }, { 0.03, 0.14 }, { -0.03, 0.08 }, { 0.03, 0.08 } }
local FACE = SDOOR:move(0, 0, -0.004)
local function sharkSign(size)
  return group {
    decal(sharkOutline(size), 0.0024):paint(atlantis.STONES[2]),
    decal(circle(0.0025, 8), 0.0030):move(0.3 * size, 0.1 * size, 0):paint(atlantis.SHADE),
  }
end
-- The rings ride in a bronze track that joins the four places, round the square.
fix(group(each({ { 1, 2 }, { 3, 4 }, { 1, 3 }, { 2, 4 } }, function(pair)
  local a, b = SHARK_SPOTS[pair[1]], SHARK_SPOTS[pair[2]]
  return painted({ vec(a[1], a[2]), vec(b[1], b[2]) }, 0.009, 0.0012):paint(darker(atlantis.BRONZE, 0.25))
end)):at(FACE), leaf)
for i = 1, 4 do
  local spot = FACE:move(SHARK_SPOTS[i][1], SHARK_SPOTS[i][2], -0.002)
  -- Each place shows, filled in blue and ringed in gold, the way its shark must face.
  fix(group {
    disc(0.025, 0.002, 16):paint(atlantis.CREAM),
    decal(sharkOutline(0.042), 0.0024):paint(atlantis.MOSAIC[1]),
    border(sharkOutline(0.043), 0.0018, 0.0032):paint(GILT),
  }:at(spot), leaf)
  node("empMovars_" .. i):place(spot:move(0, 0, -0.006))
  node("rotersShark_" .. i):place(spot:move(0, 0, -0.006)):dress(group {
    prism(sharkOutline(0.04), 0.005, 0.001):paint(atlantis.STONES[2]),
    decal(circle(0.0025, 8), 0.0027):move(0.012, 0.004, 0):paint(atlantis.SHADE),
  }):animate { turn = { 0, 0, 360 }, time = 2, loop = "loop/turn" }
end
for i, name in ipairs { "rotsSliders_1", "rotsSliders_2" } do
  local start = ({ 1, 4 })[i]
  local spot = FACE:move(SHARK_SPOTS[start][1], SHARK_SPOTS[start][2], -0.008)
  node(name):place(spot):dress(ring(0.022, 0.027, 0.006, 20):move(0, 0, -0.002):paint(ACCENT)):collide({ 0.055, 0.055, 0.01 }):sound("Play", "mech/tile")
end
local PRESS = FACE:move(0, 0.035, -0.002)
fix(ring(0.011, 0.0135, 0.003, 14):paint(GILT):at(PRESS), leaf)
-- Over the button, the quarter turn that it gives the sharks under the rings.
fix(turnArrow(0.019, 150, 30, 0.0026):move(0, 0, -0.0012):paint(GILT):at(PRESS), leaf)
node("roter"):place(PRESS):dress(knob(0.0105, symbol("spiral", 0.012))):collide(0.002)
  :animate { move = { 0, 0, 0.004 }, time = 0.35, ease = ease.thereAndBack, sound = "mech/button" }
cat("alien_9", { at = SDOOR:move(0, 0, 0.07), coat = "cream" })
-- Over the door, the four sharks as the door wants them: all swimming the same way, fin up.
local SHARKS_WANTED = SDOOR:move(0, SD_H + 0.05, -0.004)
scenery(group {
  plan.panel(0.1, 0.056, atlantis.CREAM),
  group(each(SHARK_SPOTS, function(spot)
    return sharkSign(0.033):move(spot[1] * 0.72, (spot[2] - 0.11) * 0.5, -0.006)
  end)),
}:at(SHARKS_WANTED))
view("cat9Zoom", "camCat9", { at = SDOOR:move(0, 0.135, 0), size = { 0.17, 0.29 }, pitch = 8, area = { 0.15, 0.2, 0.08 },
                              areaAt = SDOOR:move(0, 0.1, 0) })

-- An overall look at the back of the house, from over the roof's ridge.
view("catsHintZoom", "camCatsHint", { at = plan.on("north", 0, 0.26), size = { 0.46, 0.5 }, pitch = 14, area = { 0.16, 0.12, 0.1 },
                                      areaAt = plan.on("north", 0, plan.H + 0.04):move(0, 0, 0.04) })
