-- The Jackal's Gaze: a giant jackal lies on a gilded shrine, which a dig has just freed from the sand.
require "plan"
require "jackal"
require "sunbeam"
require "maze"
require "columns"
require "scaffold"
require "camp"
-- Last, because the others carve its rooms.
require "shrine"
