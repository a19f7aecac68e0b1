-- The Drone Tower: a concrete tower of flats under a billboard, with a drone that sweeps before it carrying a key
-- card; at its foot a corner shop whose double door opens on a keypad's code, and in the lane before them a
-- crate of sliders, a bin, a cooking stall and a cherry tree.
for _, part in ipairs { "plan", "shop", "tower", "roof", "street", "pending" } do require(part) end
