-- The Temple of Two Obelisks, in the last sun of the day: a pylon gate, a hall between colonnades, and a
-- sanctuary under a little pyramid.
local temple = require "temple"

require "obelisks"
require "gate"
require "hoist"
require "maze"
require "keys"
require "library"
require "grounds"

temple.build()
