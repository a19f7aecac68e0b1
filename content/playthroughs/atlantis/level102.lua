-- The secret yard, in the order of its hints: the nine cats that are only to be found, then the tower's gate.
setup { followHints = true }

-- In the wheels' signs, wave, anchor, trident, spiral, drop and moon, the lintel shows anchor, trident, trident,
-- anchor.
local CODE = { 1, 2, 2, 1 }

for _, number in ipairs { 1, 2, 3, 4, 5, 6, 7, 9, 10 } do cat("alien_" .. number, "cat" .. number .. "Zoom") end

quest("openStatue", function()
  zoom "cat11Zoom"
  look("frameTowerPuzz", 1.5)
  turnEach("numbers_List", CODE)
  waitFor "doorAtlantida"
end)
cat("alien_8", "cat11Zoom")

once("pots", function()
  back()
  breakEveryPot()
end)

kids { alien_8 = "cat11Zoom" }

-- Cases

case("nothing behind the gate is within reach", function()
  expectOutOfReach "alien_8"
  zoom "cat11Zoom"
  expectOutOfReach "alien_8"
end)

case("a wrong code opens nothing", function()
  zoom "cat11Zoom"
  turnEach("numbers_List", { 1, 2, 2, 2 })
  wait(1)
  expectEqual(current "doorAtlantida", 0)
  expect(not usable "alien_8", "the gate to stay shut")
  turn("numbers_4", detent(CODE[4]))
  waitFor "doorAtlantida"
  take "alien_8"
end)

case("a wheel held on its number keeps the gate shut until it is let go", function()
  zoom "cat11Zoom"
  for i = 1, 3 do turn("numbers_" .. i, detent(CODE[i])) end
  turn("numbers_4", detent(CODE[4]), { hold = true })
  wait(1)
  expectEqual(current "doorAtlantida", 0)
  letGo()
  waitFor "doorAtlantida"
  take "alien_8"
end)
