-- The Tram District: a lane of small shops where a tram stops, a canal crossed by a lifting bridge, and a tall
-- tower with a turning crown. Along the lane a cabinet that turns to show a keypad, a door of twin sliders over
-- a pipe board, a room of sliders on a roof, a crate in two halves and a ticket machine that sells the tram's
-- cards; on the canal a ship behind a flood gate, and a capsule that crosses the bridge to its station.
local tokyo = require "kit.themes.tokyo"
local plan = require "plan"
for _, part in ipairs { "canal", "lane", "houses", "tower", "yard", "finds" } do require(part) end

-- The houses last, once every part has carved its rooms into them.
local W, M, N = plan.WEST, plan.MIDDLE, plan.NORTH
-- The west and middle houses have their front doors on the north, away from the lane, whose side is taken by
-- the mechanisms.
scenery(tokyo.shopHouse { at = W.at:turn(0, 180, 0), size = W.size, floors = W.floors, roof = "flat", shop = false, door = 0.05,
                          paint = tokyo.PLASTERS[2], windows = { north = 2, east = 1 }, eaves = { "south" }, hollows = plan.hollows.west })
scenery(tokyo.shopHouse { at = M.at:turn(0, 180, 0), size = M.size, floors = M.floors, roof = "flat", shop = false, door = 0.06,
                          paint = tokyo.PLASTERS[3], windows = { north = 1, west = 1 }, eaves = {}, hollows = plan.hollows.middle })
scenery(tokyo.shopHouse { at = N.at, size = N.size, floors = N.floors, roof = "flat", shop = { door = "right", noren = tokyo.CLOTH[1] },
                          paint = tokyo.PLASTERS[1], windows = { south = 2, north = 1 }, eaves = { "south" }, hollows = plan.hollows.north })
scenery(tokyo.tower { at = plan.TOWER, size = { plan.TOWER_W, plan.TOWER_H, plan.TOWER_W }, floors = 5, sign = false, balconies = false,
                      -- Its west face looks on the middle house, close by.
                      windows = { west = 0, north = 1, east = 1 }, hollows = plan.hollows.tower })
