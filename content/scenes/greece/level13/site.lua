-- What the parts of the scene agree on: the heights of the ground, and the clue that one gives for another.
local greece = require "kit.themes.greece"

local site = {
  CLIFF = 0.48, WEST = 0.2, NORTH = 0.1, QUAY = 0.06,
  -- The colour of the cellar.
  PURPLE = 0x7B4FB0,
  -- Carving tools for the cliff.
  caves = {},
}

-- Two tools for a room that runs through a facade into the mass behind it. That for the mass is a hair wider, so
-- that the two do not share their walls.
function site.room(outline, depth, paint, frame)
  return hollow(outline, depth, paint):at(frame), hollow(offset(outline, -0.001, true), depth + 0.001, paint):at(frame)
end

-- The cellar's chequered floor, which the sail repeats. Gives the shape and the centres of its cells.
function site.chequers(spacing)
  local cells = grid(4, 4, spacing)
  local squares = each(cells, function(cell, i)
    local isPale = (i + (i - 1) // 4) % 2 == 0
    return decal(rectangle(spacing * 0.92, spacing * 0.92), 0.0016):move(cell):paint(isPale and greece.WHITE or lighter(greece.AZURE, 0.35))
  end)
  return group { decal(rectangle(spacing * 4.2, spacing * 4.2), 0.0008):paint(greece.BLUE), squares }, cells
end

-- A bunch of grapes on a wall: the sign of the cellar.
function site.grapes(size)
  local berries = each({ { -1, 1 }, { 0, 1 }, { 1, 1 }, { -0.5, 0.1 }, { 0.5, 0.1 }, { 0, -0.8 } }, function(place)
    return dome(size * 0.16, 6):turn(-90, 0, 0):scale(1, 1, 0.5):move(vec(place) * size * 0.3)
  end)
  return group(berries):paint(gloss(site.PURPLE)) + symbol("leaf", size * 0.5, 0.002):move(size * 0.14, size * 0.58, 0):paint(LEAF)
end

-- A layer of paint on a part that keeps moving. Lying flat on the part, it casts no shadow of its own, so it is left
-- out of the shadows, which are drawn again whenever the part moves.
function site.paintOn(part, shape)
  local layer = part:child(part:cleanName() .. "Paint"):dress(shape)
  layer.renderer = { castShadows = false }
  return layer
end

-- A window with `greece.swingingShutters`, and maybe `flowers`.
function site.shutters(leaves, frame, width, height, options)
  scenery(greece.window(width, height, { bare = true, flowers = options.flowers }):at(frame))
  greece.swingingShutters(leaves, frame:move(0, 0, -0.006), width + 0.008, height + 0.006, options)
end

return site
