-- A street block of three floors stepping up to a water tower: a shop and a bank's door on the street, a fire
-- hydrant and a traffic light on the corner, a delivery truck at the kerb, boards and a front window on the
-- second floor, and the bank's window, ladders and a drawer on the third.
local ny = require "kit.themes.ny"
local plan = require "plan"
level { id = 2, theme = ny, yaw = 8, finestEdge = 0.12 }

require "street"
require "floors"
require "upstairs"
require "finds"
