-- The Building Site: a tower crane over a brick block going up, a garage with its truck in the yard, and on the
-- street a hot-dog stand and a painters' scaffold before a hoarding.
for _, part in ipairs { "plan", "crane", "street", "garage", "block", "finds" } do require(part) end
