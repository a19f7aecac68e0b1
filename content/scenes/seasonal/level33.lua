-- The Lighthouse Beach: a striped lighthouse on a stone foot at the back of a beach, its keeper's cottage beside
-- it, four beach huts on a boardwalk on stilts to the east, a boat landing out into the lagoon with a small boat,
-- a chest and a beach umbrella on the sand before them. Panels on the huts, the cottage and the boat, a star
-- behind the lighthouse door and a ring of sun buttons at its top open the way to the ten cats.
for _, part in ipairs { "plan", "lighthouse", "huts", "beach" } do require(part) end
require("plan").build()
