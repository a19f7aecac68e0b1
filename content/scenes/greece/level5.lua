-- The Village on the Water: white houses stacked round a rock, under a chapel and a tower of the winds.
local greece = require "kit.themes.greece"

local script = level { id = 5, theme = greece, yaw = -18 }

require "waterfront"(script)
require "heights"
require "pastimes"(script)
-- Last, because the others carve its rooms.
require "village"
