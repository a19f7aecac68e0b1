-- The Sunken House: a marble house of two floors sunk into the sand, with a balcony over its bronze front door,
-- a pool of mosaic before it, a well with a crane beside it, and an anchor hung from a broken gate over a heap of
-- boulders at its west wall. Its doors open on buttons, dials, a route labyrinth and a floor of cracked tiles.
for _, part in ipairs { "plan", "house", "yard", "north", "sea" } do require(part) end
require("plan").raiseHouse()
