-- The secret yard: a sunken marble tower under blue-green water, with a corner of every land round it. The
-- tower's barred gate opens to four number wheels whose code is set in its lintel, and frees the cat behind
-- the bars; nine more cats are only to be found, and seventeen pots wait to be broken.
for _, part in ipairs { "plan", "tower", "yard", "finds" } do require(part) end
