-- The three gears: a small one of eight teeth, a middle one of twelve and a large one of sixteen, each with
-- as many holes as the outline of the place that takes it shows dots.
local gears = {}
local SIZES = { { 0.018, 8 }, { 0.024, 12 }, { 0.03, 16 } }
for k, size in ipairs(SIZES) do
  local radius, teeth = size[1], size[2]
  -- The holes are dark spots on its face, which read as holes at any size and cost no cut.
  local holes = group(times(k + 1, function(i) return decal(circle(radius * 0.16, 8), 0.0006):move(polar(radius * 0.55, 360 * i / (k + 1))) end))
  gears[k] = extrude(gearOutline(radius, teeth, radius * 0.14), 0.006, 0.0012):paint(metal(0xC9A04A)) + holes:move(0, 0, -0.006):paint(RECESS)
    + cylinder(radius * 0.22, 0.009, 10):turn(-90, 0, 0):move(0, 0, 0.0015):paint(metal(0x8C8A86))
end
gears.SIZES = SIZES
return gears
