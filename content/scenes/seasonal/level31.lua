-- The Winter Cabin: a cabin of red logs deep in snow, with a stone chimney up its east end and a cosy room open to
-- the west; before it a mailbox, a big snowman and a small one, an igloo and a present, two trees hung with
-- baubles, a lever box and a woodshed round it, and behind it a six-sided toy shed with three puzzle boards and a
-- crag of snowy rock with a tall fir on its top.
for _, part in ipairs { "plan", "cabin", "chimney", "yard", "snowmen", "shed" } do require(part) end
require("plan").raiseCabin()
