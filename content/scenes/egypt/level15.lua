-- Harbour on the Nile: a lighthouse and a customs house on a stone quay, with a ship moored before them.
local egypt = require "kit.themes.egypt"
local plan = require "plan"
local river = require "river"

plan.script = level { id = 15, theme = merged(egypt, { surroundings = river.surroundings }), yaw = 4, base = river.base() }

require "locks"
require "boards"
require "lift"
require "lighthouse"
require "ship"
-- Last, for it builds the houses that the others have carved.
require "quay"
