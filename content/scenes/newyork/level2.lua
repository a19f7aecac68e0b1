-- A street block of three floors stepping up to a water tower on its roof: a brownstone ground floor with a
-- stoop and a shop, a fire hydrant and a traffic light on the corner, a delivery truck at the kerb and a cab in
-- the street; boards in stone bays on the brick second floor, and the bank's window, the code window, ladders,
-- a drawer and a front window on the third.
local ny = require "kit.themes.ny"
local plan = require "plan"
level { id = 2, theme = ny, yaw = 8, finestEdge = 0.12 }

require "street"
require "floors"
require "upstairs"
require "finds"
