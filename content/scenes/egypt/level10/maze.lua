-- The side door: rollers steer a ball through a groove. Each pair works the half of its own colour.
local egypt, plan = require "kit.themes.egypt", require "plan"
local PALE, TURQUOISE, LAPIS, GOLD = egypt.PALE, egypt.TURQUOISE, egypt.LAPIS, egypt.GOLD

local WIDTH, HEIGHT, DEPTH = 0.25, 0.27, 0.17
local sill = plan.shrine.east:move(0, 0.045, 0)
local face = sill:move(0, HEIGHT / 2, 0.02)
egypt.doorway(plan.shrine, sill, WIDTH, HEIGHT, DEPTH)
scenery { stairs(0.33, 0.046, 0.09, 3):paint(PALE):at(sill:move(0, -0.045, -0.09)),
          egypt.wingedSun(0.26):at(sill:move(0, 0.362, 0)) }

-- A whole screen of dragging rolls the ball only 0.1, so the track is small. Point 7 alone is on the border.
local TRACK = each({ { -1, -1 }, { -2, -1 }, { -2, -2 }, { 0, -2 }, { 0, -1 }, { 2, -1 }, { 2, 0 }, { 2, 2 },
                     { 1, 2 }, { 1, 1 }, { 0, 1 }, { 0, 2 }, { -1, 2 }, { -1, 1 }, { -2, 1 }, { -2, 2 } },
                   function(cell) return vec(cell[1] * 0.03, cell[2] * 0.027) end)

local function half(way, paint) return extrude(rectangle(WIDTH, HEIGHT / 2), 0.008):move(0, way * HEIGHT / 4, 0.008):paint(paint) end
local slabDoor = door("doorKockice", { at = face, move = { 0, -HEIGHT - 0.004, 0 }, time = 2, shape = {
  half(1, TURQUOISE), half(-1, LAPIS), border(rectangle(0.162, 0.152, 0.012), 0.004, 0.003):paint(GOLD),
  painted({ { -WIDTH / 2, 0 }, { WIDTH / 2, 0 } }, 0.003, 0.0003):paint(GOLD),
  grooves({ TRACK }, 0.014), goalMark(0.0105):move(TRACK[#TRACK]) } })
slabDoor:sound("Play", "mech/chime")

local rail = face:move(0, 0, -0.006)
markers("empColors_List", rail, TRACK)
node "snakeMover":place(rail:move(TRACK[1])):dress(sphere(0.0095, 14):paint(glowing(0xFFF3D6, 0x6A5A30)))

-- Odd rollers stand upright and are dragged sideways; even ones lie flat.
local RADIUS, LENGTH = 0.016, 0.034
local roller = slab(gearOutline(RADIUS, 8, 0.002), LENGTH):move(0, -LENGTH / 2, 0):paint(ACCENT)
  + cylinder(RADIUS + 0.0005, 0.004, 12, 0):move(0, -0.002, 0):paint(ACCENT_MARK)
local bearing = group {
  decal(rectangle(RADIUS * 2.3, LENGTH + 0.004)):paint(RECESS), box(0.016, 0.005, 0.02, 0.001):row(2, 0, LENGTH + 0.005, 0):paint(GOLD),
  symbol("arrow", 0.022):turn(0, 0, -90):move(0.035, 0, 0):rosette(2):paint(PALE) }
for i, frame in ipairs { face:move(0, 0.105, 0), face:move(0.103, 0.066, 0):turn(0, 0, 90),
                         face:move(0, -0.105, 0), face:move(-0.103, -0.066, 0):turn(0, 0, 90) } do
  slabDoor:hold(bearing:at(frame))
  node("rotators_" .. i):place(frame):dress(roller):collideConvex(cylinder(0.023, 0.046, 10, 0):move(0, -0.023, 0))
    :animate { turn = { 0, 1080, 0 }, time = 3, loop = "loop/turn" }
end

local throne = sill:move(0, 0, 0.095)
scenery { (block(0.11, 0.04, 0.09):paint(PALE) + cushion(0.09, TURQUOISE):move(0, 0.04, 0)):at(throne),
          vessel("amphora", 0.09, LAPIS, PALE):move(0.09, 0, 0.02):mirrored():at(throne),
          egypt.wingedSun(0.2):at(sill:move(0, 0.195, DEPTH)) }
cat("alien_10", { at = throne:move(0, 0.051, 0), coat = "cream" })
view("daVinciZoom", "camDaVinci", { at = face, size = { 0.27, 0.3 }, pitch = 5, areaAt = face:move(0, 0, -0.02), area = { 0.28, 0.3, 0.06 } })
