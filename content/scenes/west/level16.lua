-- The Rooster Barn: a red barn with a weathervane on its cupola, a wind pump at its side, a crate on the hoist
-- and a stagecoach that waits behind the boarded front doors.
require "plan"
require "yard"
require "mill"
require "carriage"
require "roof"
-- Last, because the others carve its rooms.
require "barn"
