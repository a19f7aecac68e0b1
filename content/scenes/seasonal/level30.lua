-- The Haunted House: a crooked house of dark boards at dusk, its chimney on the east wall with a panel of
-- lights and buttons, a hearse garage and a graveyard with a tomb to the west, a well and its wheels before
-- it, and at the back a bare tree with a cage, the oven and its pump, and two back windows. Its doors open on
-- pattern panels, dials, a pump, the bottles of a potion shelf and a witch's cauldron on the roof.
for _, part in ipairs { "plan", "house", "chimney", "yard", "graves" } do require(part) end
require("plan").raiseHouse()
