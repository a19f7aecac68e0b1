-- The Tram District: a lane of small shops where a tram stops, a canal crossed by a lifting bridge, and a tall
-- tower with a turning crown. Along the lane a cabinet that turns to show a keypad, a door of twin sliders over
-- a pipe board, a room of sliders on a roof, a crate in two halves and a ticket machine that sells the tram's
-- cards; on the canal a ship behind a flood gate, and a capsule that crosses the bridge to its station.
local tokyo = require "kit.themes.tokyo"
local plan = require "plan"
for _, part in ipairs { "canal", "lane", "houses", "tower", "yard", "finds" } do require(part) end
-- Flat doors, leaves and covers, and boxes and decks that stand clear of their own parts, cast nothing on
-- themselves, so baked shade would only cut them up.
for _, name in ipairs { "panelBridge", "rotoDoorsTonac_1", "rotoDoorsTonac_2", "sarafDoors", "doorRight", "doorLeft", "pcDoor_1", "pcDoor_2",
                        "tramDoors_1", "tramDoors_2", "tramDoors_3", "tramDoors_4", "openF1", "openF2", "openCabinet", "box1", "box2", "bridge",
                        "pipeHolder", "kapsula", "shipConstant", "trainParts_08", "stop", "inner1", "inner2", "Cylinder.010", "Plane.012", "topCupola_2" } do
  node(name).unshaded = true
end

-- The houses last, once every part has carved its rooms into them.
local W, M, N = plan.WEST, plan.MIDDLE, plan.NORTH
-- No close-up looks at the houses' far ends, the north house's faces or the tower's back, so their windows are
-- painted there, in the places that the houses' own windows take; those on the lane keep their lattices.
local WARM_LIGHT = glowing(0xFFE2A6, 0xE8A850)
local function paintedWindows(house, at, windows, hollows)
  local width, height, depth = table.unpack(house.size)
  local storey = height / house.floors
  local panes = {}
  for i, side in ipairs { "south", "west", "north", "east" } do
    local across, count = i % 2 == 1 and width or depth, windows[side] or 0
    local face = at:turn(0, 90 * (i - 1), 0):move(0, 0, -(i % 2 == 1 and depth or width) / 2)
    for floor = 2, house.floors do
      for w = 1, count do
        local wide, tall = math.min(across / count * 0.62, storey * 0.9), storey * 0.5
        panes[#panes + 1] = group {
          decal(rectangle(wide + 0.01, tall + 0.01), 0.0008):paint(tokyo.TIMBER),
          decal(rectangle(wide, tall), 0.0016):paint((w + floor + i) % 3 == 0 and WARM_LIGHT or tokyo.PANE),
          decal(rectangle(0.0032, tall), 0.0024):paint(tokyo.TIMBER),
          decal(rectangle(wide, 0.003), 0.0024):move(0, tall * 0.1, 0):paint(tokyo.TIMBER),
        }:at(face:move((w - (count + 1) / 2) * across / count, (floor - 1) * storey + storey * 0.52, -0.001))
      end
    end
  end
  trim(group(panes):cut(group(hollows)))
end
paintedWindows(W, W.at:turn(0, 180, 0), { east = 1 }, plan.hollows.west)
paintedWindows(M, M.at:turn(0, 180, 0), { west = 1 }, plan.hollows.middle)
paintedWindows(N, N.at, { north = 1, south = 2 }, plan.hollows.north)
local TOWER = { at = plan.TOWER, size = { plan.TOWER_W, plan.TOWER_H, plan.TOWER_W }, floors = 5 }
paintedWindows(TOWER, plan.TOWER, { north = 1, east = 1 }, plan.hollows.tower)
-- The west and middle houses have their front doors on the north, away from the lane, whose side is taken by
-- the mechanisms.
scenery(tokyo.shopHouse { at = W.at:turn(0, 180, 0), size = W.size, floors = W.floors, roof = "flat", shop = false, door = 0.05,
                          paint = tokyo.PLASTERS[2], windows = { north = 2 }, eaves = { "south" }, hollows = plan.hollows.west })
scenery(tokyo.shopHouse { at = M.at:turn(0, 180, 0), size = M.size, floors = M.floors, roof = "flat", shop = false, door = 0.06,
                          paint = tokyo.PLASTERS[3], windows = { north = 1 }, eaves = {}, hollows = plan.hollows.middle })
scenery(tokyo.shopHouse { at = N.at, size = N.size, floors = N.floors, roof = "flat", shop = false,
                          paint = tokyo.PLASTERS[1], windows = {}, eaves = {}, hollows = plan.hollows.north })
scenery(tokyo.tower { at = plan.TOWER, size = { plan.TOWER_W, plan.TOWER_H, plan.TOWER_W }, floors = 5, sign = false, balconies = false,
                      -- Its west face looks on the middle house, close by.
                      windows = { west = 0, north = 0, east = 0 }, hollows = plan.hollows.tower })
