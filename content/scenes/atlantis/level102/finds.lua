-- The nine cats that are only to be found, each at a land's corner or on the tower, and the yard's seventeen pots.
local plan = require "plan"

local function near(corner, x, z) return corner:move(x, 0, z) end

cat("alien_1", { at = near(plan.EGYPT, -0.04, -0.15), view = { "cat1Zoom", "camCat1" } })
cat("alien_2", { at = near(plan.GREECE, 0.02, -0.14), view = { "cat2Zoom", "camCat2" } })
cat("alien_3", { at = near(plan.GERMANY, 0.02, -0.06), view = { "cat3Zoom", "camCat3" } })
cat("alien_4", { at = near(plan.WEST, 0.1, -0.08), view = { "cat4Zoom", "camCat4" } })
cat("alien_5", { at = near(plan.NY, 0.06, -0.07), view = { "cat5Zoom", "camCat5" } })
cat("alien_6", { at = near(plan.TOKYO, -0.02, -0.1), view = { "cat6Zoom", "camCat6" } })
-- On the base's terrace, at its south-west corner.
cat("alien_7", { at = plan.TOWER:move(-0.125, plan.BASE_H + 0.02, -0.125):turn(0, 45, 0), view = { "cat7Zoom", "camCat7", pitch = 24 } })
cat("alien_9", { at = near(plan.POOL, 0, -0.16), view = { "cat9Zoom", "camCat9" } })
-- At the terrace's north-west corner, over the German house.
cat("alien_10", { at = plan.TOWER:move(-0.125, plan.BASE_H + 0.02, 0.125):turn(0, 135, 0), view = { "cat10Zoom", "camCat10", pitch = 24 } })

-- Round the rim between the cats, a few nearer the tower, and two on the base's terrace.
local places = each({ 352, 10, 40, 75, 92, 132, 150, 195, 212, 252, 268, 305 }, function(yaw, i)
  return around((yaw == 10 or yaw == 40) and 0.74 or 0.68, yaw, 0)
end)
for _, yaw in ipairs { 80, 135, 245 } do places[#places + 1] = around(0.34, yaw, 0) end
for _, corner in ipairs { { 1, -1 }, { 1, 1 } } do
  places[#places + 1] = plan.TOWER:move(0.125 * corner[1], plan.BASE_H + 0.02, 0.125 * corner[2])
end
local paints = { 0xC8683C, 0x4F8FA0, 0xD9A441, 0x8C6FB0 }
local kinds = { "jar", "amphora", "bowl" }
pots(each(places, function(frame, i)
  return { at = frame, kind = kinds[i % 3 + 1], paint = paints[i % 4 + 1], height = i % 3 == 0 and 0.05 or 0.065 }
end))
