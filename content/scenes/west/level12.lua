-- The Railway Station: a board station with a clock tower, a locomotive and its tender on the line before it,
-- and a loading gantry, a water tower and a back room about it.
local plan = require "plan"
for _, part in ipairs { "train", "station", "platform", "yard" } do require(part) end
local west = require "kit.themes.west"

-- The station last, now that its rooms are carved: two wings under tin, a false front over the middle and the
-- clock tower above it.
local station = plan.station
scenery(west.house { at = station.at, size = station.size, front = 0.12, top = "step",
                     hollows = station.hollows })
