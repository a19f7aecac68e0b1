-- The Temple of Two Obelisks, in the order of its hints.
setup { followHints = true, unreachable = { "cat8Zoom" } }

local UP, LEFT, DOWN, RIGHT = "klasikButtons_1", "klasikButtons_2", "klasikButtons_3", "klasikButtons_4"
local COLUMN_CODE, BOOK_CODE = { 0, 5, 1, 3 }, { 2, 1, 3, 0 }

local function pressAll(buttons)
  for _, button in ipairs(buttons) do
    tap(button)
    wait(0.35)
  end
end

local function setDials(code)
  for i, stop in ipairs(code) do
    for _ = 1, math.floor((current("bigRots_" .. i) - stop) % 1 * 4 + 0.5) do pressAll { "buttonsRots_" .. i } end
  end
end

local function fetchKey(key, doorView, code)
  quest(key, function()
    zoom(doorView)
    look()
    zoom "cat9Zoom"
    setDials(code)
    take(key)
  end)
end

local function unlock(prisoner, doorView, i)
  quest(prisoner, function()
    zoom(doorView)
    use("itemKey" .. i, "placeKey" .. i)
    waitFor("empKey" .. i .. "Placed")
    shot("key" .. i .. " in its lock")
    turn("key" .. i .. "Placed", 1)
    waitFor("door" .. i)
    take(prisoner)
  end)
end

cat("alien_1", "cat1Zoom")
cat("alien_2", "cat2Zoom")

visit "cat17Zoom"
quest("klasikLabirint", function()
  zoom "cat17Zoom"
  pressAll { UP, RIGHT, DOWN, RIGHT, DOWN, LEFT, UP }
  waitFor "cat8Riser"
end)
cat "alien_7"

visit "cat27Zoom"
quest("lift", function()
  zoom "cat27Zoom"
  drag("leverMover2", 1)
  waitFor "windowsOuter"
  turn("gearMove", 1)
  shot "the plate on the hook"
  turn("gearMove", 0)
  shot "the plate lifted"
  zoom "zmijicaZoom"
  slide("slidersThing_1", "empSnake_List")
  waitFor "cat8Door"
end)
cat "alien_8"

visit "cat3Zoom"
quest("obeliskHint", function()
  zoom "cat3Zoom"
  turnEach("rotateStecak_List", { 0, 0, 0, 0 })
  waitFor "stecak1Holder"
end)
quest("solveObelisk", function()
  zoom "cat3Zoom"
  look "stecakHints_1"
  zoom "cat5Zoom"
  turnEach("columnRotators_List", COLUMN_CODE)
  waitFor "stecak2Riser"
end)
cat "alien_3"

quest("spherePickup", function()
  zoom "cat15Zoom"
  take "spherePickup"
end)
visit "cat13Zoom"
quest("alien_6", function()
  zoom "cat13Zoom"
  turnEach("rotatorsSphere_List", { 0, 0, 0 })
  use("itemKugla", "placeSphere")
  waitFor "openSphere"
  for _, quarter in ipairs(list "slidersSphere_List") do drag(quarter, 1) end
  waitFor "empBHolder"
  look "buttonStair"
  shot "the button behind the sphere"
  tap "buttonStair"
  waitFor "stairRisers_5"
  zoom "cat16Zoom"
  take "alien_6"
end)

visit "cat26Zoom"
quest("openBackDoor", function()
  zoom "cat26Zoom"
  turnEach("empBackDoorHolders_List", { 0, 0, 0 })
  waitFor "backDoor_1"
end)
cat("alien_9", "cat21Zoom")

quest("starPickup", function()
  zoom "cat25Zoom"
  take "starPickup"
end)
quest("solveBook", function()
  zoom "cat22Zoom"
  use("itemStarKey", "placeStarHere")
  waitFor "keyPlacedBook"
  tap "buttonBook"
  waitFor "keyOuters_1"
  turn("rotateBook", 1)
  waitFor "openBook"
  look()
  dragEach("bookSliders_List", BOOK_CODE)
  waitFor "turnDog"
end)
cat "alien_10"

visit "cat10Zoom"
quest("openTop", function()
  zoom "cat10Zoom"
  drag("leverMover", 1)
  waitFor "realTopRiser"
end)
fetchKey("key1Pickup", "cat11Zoom", { 0.75, 0.75, 0.5 })
fetchKey("key2Pickup", "cat12Zoom", { 0, 0, 0 })
unlock("alien_5", "cat11Zoom", 1)
unlock("alien_4", "cat12Zoom", 2)

postcard("post_egypt11", "cat29Zoom")
postcard("post_egypt12", "cat28Zoom")
postcard("post_egypt10", function()
  zoom "cat30Zoom"
  drag("doorBack", 1)
  take "post_egypt10"
end)

-- The view of the whole library lies in front of the ninth cat's own, until it closes behind the tenth.
kids {
  alien_9 = function()
    zoom "cat26Zoom"
    take "alien_10"
    zoom "cat21Zoom"
    take "alien_9"
  end,
}

case("nothing behind a puzzle is within reach", function()
  for i = 3, 10 do expectOutOfReach("alien_" .. i) end
  expectOutOfReach { "spherePickup", "key1Pickup", "key2Pickup", "post_egypt10", "placeStarHere" }
end)

case("a lock takes one key only, and either key opens either door", function()
  zoom "cat10Zoom"
  drag("leverMover", 1)
  waitFor "realTopRiser"
  setDials { 0, 0, 0 }
  take "key2Pickup"
  expect(not usable "key1Pickup", "the other drawer to stay shut")
  setDials { 0.75, 0.75, 0.5 }
  take "key1Pickup"

  zoom "cat11Zoom"
  use("itemKey2", "placeKey1")
  waitFor "empKey1Placed"
  expect(not usable "placeKey1", "the lock to be full")
  turn("key1Placed", 1)
  take "alien_5"
  zoom "cat12Zoom"
  use("itemKey1", "placeKey2")
  waitFor "empKey2Placed"
  turn("key2Placed", 1)
  take "alien_4"
end)

case("a game saved in mid-slide gives the maze's buttons back", function()
  zoom "cat17Zoom"
  hold(UP)
  letGo(0)
  hold "post_egypt11"
  letGo(0)
  expect(taken "post_egypt11", "the postcard to be taken")
  -- At 20 frames a second the slide is over before any hand can tap again.
  expect(not usable(UP) or game().frameTime > 0.03, "the scarab to be still sliding")
  reopen()
  zoom "cat17Zoom"
  expectEqual(distance("klasikSlider", "empKlasik_01"), 0)
  pressAll { RIGHT, DOWN, RIGHT, DOWN, LEFT, UP }
  take "alien_7"
end)

case("the maze's rim and walls stop the scarab", function()
  zoom "cat17Zoom"
  for _, move in ipairs { { LEFT, 13 }, { DOWN, 13 }, { RIGHT, 14 }, { RIGHT, 14 }, { UP, 2 }, { RIGHT, 3 }, { DOWN, 7 } } do
    pressAll { move[1] }
    expectEqual(nearest("klasikSlider", "empKlasik_List"), move[2])
  end
  expect(not usable "alien_7", "the kiosk to stay down")
end)

case("the plate comes up only on the hook, and stays there in a saved game", function()
  zoom "cat27Zoom"
  drag("leverMover2", 1)
  waitFor "windowsOuter"
  turn("gearMove", 0.9)
  turn("gearMove", 0)
  expectEqual(distance("plocaGore", home "plocaGore"), 0)
  turn("gearMove", 1)
  turn("gearMove", 0.5)
  zoom "cat20Zoom"
  zoom "cat1Zoom"
  take "alien_1"
  reopen()
  zoom "cat19Zoom"
  turn("gearMove", 0)
  expectEqual(distance("plocaGore", "empUdica"), 0)
  slide("slidersThing_1", "empSnake_List")
  zoom "zmijicaZoom"
  take "alien_8"
end)

case("a wrong answer opens nothing, and nor does the right one while it is held", function()
  zoom "cat3Zoom"
  turnEach("rotateStecak_List", { 0, 0, 0, 3 })
  turn("rotateStecak_4", detent(0), { hold = true })
  wait(1)
  expectEqual(current "stecak1Holder", 0)
  letGo()
  waitFor "stecak2Holder"
  zoom "cat7Zoom"
  look "stecakHints_2"
  zoom "cat5Zoom"
  turnEach("columnRotators_List", { 0, 5, 1, 2 })
  expect(not usable "alien_3", "the obelisk to stay shut")

  zoom "cat13Zoom"
  turnEach("rotatorsSphere_List", { 0, 0, 1 })
  expect(not usable "placeSphere", "the socket to stay shut")

  zoom "cat26Zoom"
  turnEach("empBackDoorHolders_List", { 0, 0, 2 })
  expectEqual(current "backDoor_1", 0)
end)

case("toys", function()
  for _, fire in ipairs { 1, 3, 4, 5 } do tap("fireTurn" .. fire) end
  for _ = 1, 2 do
    tap "dooroClick"
    expect(playing "dik1" and playing "dik2", "the little door to swing")
    waitFor "dik2"
  end
  zoom "cat26Zoom"
  tap "fireTurn2"
  zoom "cat6Zoom"
end)

case("every pot breaks, and the fifth is an achievement", breakEveryPot)
