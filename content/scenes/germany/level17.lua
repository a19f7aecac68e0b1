-- The Catapult Castle: a palace among towers, with a catapult in its pen, a well under a shield and a tower that
-- rises from the yard.
require "plan"
require "towers"
require "yard"
require "court"
require "misc"
-- Last, because the others carve its rooms.
require "keep"
