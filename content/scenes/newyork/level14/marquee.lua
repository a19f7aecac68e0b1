-- The picture board over the marquee: five tiles of a skyline, shuffled, to be swapped back into the skyline
-- painted beside it. The second and the fifth tower are alike, so either may stand in either place. Once the
-- skyline is whole, a shutter beside it slides away from the star behind it.
local plan = require "plan"
local ny = require "kit.themes.ny"

local cinema = plan.cinema
local SPACING = 0.052
-- The towers, by { width, height, spire }, for a tile of height 0.05 whose foot is at -0.022.
local TOWERS = { { 0.03, 0.018, 0.012 }, { 0.022, 0.034, 0 }, { 0.034, 0.026, 0.006 }, { 0.02, 0.04, 0.004 }, { 0.022, 0.034, 0 } }

local function skyline(scale)
  local parts = {}
  for i, tower in ipairs(TOWERS) do
    local x, width, height, spire = (i - 3) * SPACING, tower[1], tower[2], tower[3]
    parts[#parts + 1] = decal(rectangle(width, height), 0.0008):move(x, -0.022 + height / 2, 0)
    if spire > 0 then parts[#parts + 1] = decal(rectangle(width * 0.25, spire), 0.0008):move(x, -0.022 + height + spire / 2, 0) end
  end
  return group(parts):paint(ny.GIRDER):scale(scale or 1)
end

local face = board { at = cinema.south:move(-0.04, 0.36, 0), size = { 0.29, 0.07 }, paint = ny.LIMESTONE }
tiles("mondoLetters_List", { at = face, columns = 5, rows = 1, spacing = SPACING, paint = ny.PAPER, picture = skyline() })
markers("empMond_List", face, each(grid(5, 1, SPACING), function(cell) return cell end))
-- The skyline whole, on a bill in the middle of the marquee's front below the board, where the canopy does not
-- hide it.
scenery((plate(0.16, 0.036, 0.004):paint(ny.PAPER) + border(rectangle(0.16, 0.036), 0.004, 0.006):paint(BRASS)
           + skyline(0.55):move(0, 0.002, -0.004))
  :at(cinema.south:move(-0.04, plan.MARQUEE_FOOT + plan.MARQUEE_HEIGHT / 2, -plan.MARQUEE_DEPTH - 0.0025)))
view("mondoZoom", "camMondo", { at = face, size = { 0.32, 0.16 }, pitch = 6, area = { 0.3, 0.1, 0.06 } })

-- The star waits in a niche at the board's right, behind a shutter that slides up.
local sill = cinema.south:move(0.16, 0.33, 0)
ny.niche(cinema, sill, 0.06, 0.06, 0.04)
item("starTakeHere", "itemStar", { at = sill:move(0, 0.03, 0.02),
                                   shape = prism(starOutline(0.022, 0.01, 5), 0.006, 0.001):paint(metal(0xE9B43C)) })
door("starMondo", { at = sill:move(0, 0, -0.006), move = { 0, 0.064, 0 }, time = 0.8, sound = "mech/slide",
                    shape = plate(0.062, 0.062, 0.005):move(0, 0.031, 0):paint(ny.IRON_GREEN)
                      + symbol("star", 0.03):move(0, 0.031, -0.005):paint(ny.LIMESTONE) })
view("mondoItemZoom", "camMondoItem", { at = sill:move(0, 0.03, 0), size = { 0.14, 0.14 }, pitch = 6, area = { 0.08, 0.08, 0.06 } })
