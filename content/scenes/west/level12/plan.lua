-- What the parts of the station share: the script, the buildings' plans, the line and the engine's paints.
local west = require "kit.themes.west"

local plan = {
  script = level { id = 12, theme = west, yaw = -20, finestEdge = 0.12 },
  -- The station house, its long side to the south and the platform.
  station = building { at = at(0, 0.04, 0.17), size = { 0.62, 0.4, 0.3 } },
  -- The clock tower rises from the middle of its roof.
  tower = building { at = at(0, 0.44, 0.2), size = { 0.18, 0.5, 0.18 } },
  -- The line runs along x in front of the platform.
  TRACK_Z = -0.43,
  RAIL_TOP = 0.03,
  PLATFORM_TOP = 0.04,

  -- The locomotive: black iron with a green-blue boiler band and brass.
  ENGINE = 0x2E3A3E,
  BAND = 0x4F7F78,
  COAL = 0x28262A,
}

-- A hollow room carved into a wall at z = 0: its floor at y = 0.
plan.room = room

return plan
