-- The temple's plan, which the other pieces carve, and its walls.
local egypt = require "kit.themes.egypt"
local figures = require "figures"
local STONE, PALE, CLAY = egypt.STONE, egypt.PALE, egypt.CLAY
local TURQUOISE, LAPIS, GOLD = egypt.TURQUOISE, egypt.LAPIS, egypt.GOLD

local EVENING = merged(egypt, {
  sunHeight = 30,
  light = { color = rgba(0xFFE2B4) },
  environment = { skyColor = rgba(0x7C8FD8), horizonColor = rgba(0xFFCB94), ambientSky = rgba(0xBDB6DE) },
})

local TOWER = { size = { 0.42, 0.88, 0.27 }, batter = 0.05 }

local temple = {
  script = level { id = 21, theme = EVENING, yaw = -8, finestEdge = 0.1 },
  towers = each({ -1, 1 }, function(side) return building(merged(TOWER, { at = at(side * 0.325, 0, -0.125), side = side })) end),
  gate = building { at = at(0, 0, -0.14), size = { 0.34, 0.66, 0.3 }, paint = PALE },
  hall = building { at = at(0, 0, 0.24), size = { 0.8, 0.42, 0.48 } },
  sanctuary = building { at = at(0, 0.47, 0.24), size = { 0.44, 0.55, 0.42 } },
  -- The heights of the roofs.
  COLONNADE = 0.365, TERRACE = 0.47, PYLON = 0.93, SUMMIT = 1.07,
}

-- A zoom area that is seen before its wall but touched on it, so that what stands out of the wall stays within
-- reach of the views next door.
function temple.wallArea(name, frame, width, height)
  local area = node(name):place(frame):dress(box(width, height, 0.1, 0):paint(HIDDEN)):collide { width, height, 0.004 }
  area.unshaded = true
end

local function pennantOn(name, foot, height, paint, heading)
  scenery((cone(0.007, height, 6, 0.004):paint(DARK_WOOD) + sphere(0.009, 6):move(0, height, 0):paint(GOLD)):at(foot))
  node(name):place(at(foot:point(0, height - 0.04, 0), heading)):dress(pennant(0.11, 0.05, paint))
    :animate { turn = { 0, 16, 0 }, time = chance(2.6, 3.6), ease = ease.swing }
end

-- Each tower bears a painted cat between two flagstaffs.
local function decorateTower(tower, firstFlag)
  local lean = math.deg(math.atan(TOWER.batter, TOWER.size[2]))
  local front, back = tower.south:turn(lean, 0, 0), tower.north:turn(lean, 0, 0)
  local flank = (tower.side < 0 and tower.west or tower.east):turn(lean, 0, 0)
  local middle = front:move(tower.side * 0.008, 0, 0)
  scenery {
    figures.paintedCat(LAPIS, GOLD):scale(1.15, 1.15, 1):at(middle:move(0, 0.4, 0)), disc(0.026, 0.006):paint(GOLD):at(middle:move(0, 0.77, 0)),
    egypt.frieze(0.36, 0.022):at(front:move(0, 0.385, 0)), egypt.inscription(6, 0.034, CLAY, firstFlag, true):at(front:move(0, 0.838, 0)),
    egypt.frieze(0.21, 0.022):at(flank:move(0, 0.385, 0)), figures.papyrus(0.19):at(flank:move(0, 0.032, 0)),
    (extrude(rectangle(0.1, 0.375, 0.047), 0.003):paint(GOLD) + decal(rectangle(0.085, 0.36, 0.04), 0.004):paint(PALE)):at(flank:move(0, 0.63, 0)),
    egypt.inscription(5, 0.05, LAPIS, firstFlag):at(flank:move(0, 0.63, -0.004)),
    egypt.window(0.04, 0.07):at(back:move(-tower.side * 0.04, 0.74, 0)), masonry(0.26, 0.16, 8, STONE):at(back:move(-tower.side * 0.03, 0.58, 0)),
  }
  for i, x in ipairs { -0.115, 0.115 } do
    local foot = middle:move(x, 0.4, -0.03)
    scenery(box(0.022, 0.014, 0.04, 0.003):row(2, 0, 0.3, 0):paint(PALE):at(foot:move(0, 0.155, 0.01)))
    pennantOn("leversAnimation_" .. firstFlag + i - 1, foot, 0.68, i == 1 and TURQUOISE or LAPIS, i == 1 and 170 or 10)
  end
end

local function colonnade(wall)
  local floor, height = 0.025, 0.29
  return group {
    block(0.46, floor, 0.18):move(0, 0, -0.085):paint(PALE),
    each({ -0.195, -0.09, 0.09, 0.195 }, function(x) return egypt.column(height, 0.021):move(x, floor, -0.135) end),
    egypt.cornice(0.43, 0.17):move(0, floor + height, -0.075),
  }:at(wall)
end

-- A painted line round a roof.
local function inlay(width, depth, height, z)
  local sides = decal(rectangle(width, 0.008)):row(2, 0, depth - 0.008, 0) + decal(rectangle(0.008, depth - 0.016)):row(2, width - 0.008, 0, 0)
  return sides:turn(90, 0, 0):move(0, height, z):paint(TURQUOISE)
end

-- Call it once every room is carved.
function temple.build()
  local hall, sanctuary = temple.hall, temple.sanctuary
  for i, tower in ipairs(temple.towers) do
    scenery(egypt.house(tower))
    decorateTower(tower, 2 * i - 1)
    touch("blockSand_" .. i, tower.at:move(0, 0.44, 0.05), { 0.32, 0.88, 0.08 })
    pennantOn("leversAnimation_" .. 4 + i, at(tower.side * 0.2, temple.SUMMIT, 0.43), 0.22, i == 1 and LAPIS or TURQUOISE, i == 1 and 170 or 10)
  end
  scenery { egypt.house(temple.gate), egypt.house(hall), egypt.house(sanctuary), colonnade(hall.west), colonnade(hall.east) }
  scenery { inlay(0.79, 0.47, temple.TERRACE, 0.24), inlay(0.39, 0.37, temple.SUMMIT, 0.24), inlay(0.25, 0.28, 0.71, -0.14),
            inlay(0.31, 0.16, temple.PYLON, -0.125):row(2, 0.65, 0, 0), symbol("sun", 0.15):turn(90, 0, 0):move(0, 0.71, -0.12):paint(GOLD) }
  touch("blockSand_3", hall.at:move(0, 0.21, -0.11), { 0.76, 0.42, 0.24 })
  touch("blockSand_4", sanctuary.at:move(0, 0.275, 0), { 0.2, 0.55, 0.26 })
end

return temple
