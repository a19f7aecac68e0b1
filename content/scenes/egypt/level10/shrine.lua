-- The shrine itself, and what is tucked away on its roof and in its back.
local egypt, plan = require "kit.themes.egypt", require "plan"
local PALE, TURQUOISE, LAPIS, GOLD = egypt.PALE, egypt.TURQUOISE, egypt.LAPIS, egypt.GOLD
local GILT = 0xF0B447

local shrine = plan.shrine
local width, height, depth = table.unpack(shrine.size)

-- Gives the frame of its sill.
local function niche(x, y)
  local sill = shrine.north:move(x, y, 0)
  egypt.niche(shrine, sill, 0.11, 0.1, 0.08, LAPIS)
  return sill
end

local shelf = niche(-0.135, 0.27)
plan.pyramid(4, shelf:move(0, 0, 0.022), { at = shelf, pitch = 10, size = { 0.2, 0.2 } })

do
  local sill = niche(0.135, 0.27)
  local hatch = block(0.11, 0.1, 0.006, 0):paint(ACCENT) + symbol("arrow", 0.045):turn(0, 0, 180):move(0, 0.05, -0.003):paint(ACCENT_MARK)
  node "doorPost":place(sill:move(0, 0, 0.008)):dress(hatch):collide():animate { move = { 0, -0.098, 0 }, time = 0.6, loop = "loop/slideStone" }
  postcard("post_egypt5", { at = sill:move(0, 0, 0.035):turn(12, 0, 0), view = { "cat11Zoom", "camCat11", at = sill, pitch = 8, size = { 0.2, 0.2 } } })
end

plan.pyramid(1, at(0.228, plan.ROOF, 0.15, -90))
local byHaunch = at(0.135, plan.ROOF, 0.505, -150)
postcard("post_egypt4", { at = byHaunch:turn(18, 0, 0), view = { "cat9Zoom", "camCat9", at = byHaunch:move(0, -0.015, 0) } })

-- A lapis panel with a gilded lotus on its stem. Signs would be taken for the pillars' code.
local function panel(across, tall)
  local bloom = across * 0.75
  local signs = group { symbol("lotus", bloom):move(0, (tall - across) / 2, 0), painted({ { 0, 0.02 - tall / 2 }, { 0, tall / 2 - across * 0.8 } }, 0.005),
                        symbol("chevron", bloom * 0.7):turn(0, 0, 180):row(3, 0, (tall - across) / 4, 0):move(0, -across * 0.4, 0) }:paint(GOLD)
  return plate(across, tall, 0.004):paint(LAPIS) + border(rectangle(across, tall), 0.006, 0.007):paint(TURQUOISE) + signs:move(0, 0, -0.004)
end

local post = block(0.034, height, 0.034):paint(PALE) + block(0.038, 0.012, 0.038, 0):row(2, 0, 0.022, 0):move(0, height - 0.06, 0):paint(LAPIS)
scenery {
  egypt.house(merged(shrine, { paint = GILT })),
  post:row(2, width - 0.02, 0, 0):row(2, 0, 0, depth - 0.02):at(shrine.at),
  each({ -0.185, 0.185 }, function(x) return panel(0.07, 0.2):at(shrine.south:move(x, 0.3, 0)) end),
  each({ -0.275, 0.275 }, function(x) return panel(0.11, 0.32):at(shrine.east:move(x, 0.245, 0)) end),
  each({ -0.29, -0.1, 0.1, 0.29 }, function(x) return panel(0.11, 0.32):at(shrine.west:move(x, 0.245, 0)) end),
  egypt.frieze(width - 0.06, 0.022):at(shrine.north:move(0, 0.075, 0)), masonry(0.4, 0.12, 14, GILT):at(shrine.north:move(0, 0.17, 0)),
  egypt.frieze(width - 0.06, 0.02):at(shrine.south:move(0, 0.43, 0)),
}
touch("blockersSand_1", shrine.at:move(0, height / 2, 0.04), { 0.16, height, depth - 0.34 })
