-- The Lake Palace: a pagoda, halls and a moon gate on stone terraces in a jade lake, a boathouse with a junk behind
-- its gate, a bell pavilion with a balcony, a gong in its frame, a firework cannon with a dragon's head, a court of
-- statues and a row of limestone stacks round the rim. Its doors open on tokens, dials, lights, tiles and a coin.
for _, part in ipairs { "plan", "pagoda", "tower", "halls", "court", "harbour", "terraces", "lake" } do require(part) end
