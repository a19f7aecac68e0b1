-- The Smithy, in the order of its hints.
setup { followHints = true }

local WEAPON_HEIGHTS = { 0, 1, 2, 3 }
-- The right column, from the top, takes the tiles of the sun, the moon, the drop and the star.
local TILE_GOALS = { 12, 6, 3, 9 }
local LASER_CODE = { 1, 3, 4, 5, 6, 7, 9 }
-- The drums' moves: a drum to a detent, or the front peg of one drum across to the front of another.
local DRUM_MOVES = {
  { turn = 1, to = 2 }, { from = 2, into = 1 }, { turn = 1, to = 0 }, { from = 3, into = 2 }, { turn = 2, to = 2 },
  { from = 1, into = 3 }, { turn = 3, to = 1 }, { from = 3, into = 2 }, { turn = 2, to = 1 }, { from = 2, into = 1 },
  { turn = 1, to = 1 }, { from = 1, into = 3 }, { turn = 1, to = 3 }, { from = 1, into = 2 }, { turn = 2, to = 3 }, { from = 2, into = 1 },
}

-- At detent h, slot (1 - h) mod 4 of a drum faces the front row.
local function frontSlot(drum)
  return ("empTriPathers_%d"):format(4 * (drum - 1) + (1 - detentOf("trisRots_" .. drum)) % 4 + 1)
end

local function sortPegs(first, last)
  for i = first or 1, last or #DRUM_MOVES do
    local move = DRUM_MOVES[i]
    if move.turn then
      turn("trisRots_" .. move.turn, detent(move.to))
    else
      local _, peg = nearest(frontSlot(move.from), "trisSliders_List")
      slide(peg, frontSlot(move.into))
      wait(0.4)
    end
  end
end

local function openDoors()
  zoom "cat7Zoom"
  drag("firstInside", 1)
  waitFor "smithyDoor1"
end

local function sortTiles()
  zoom "cat25Zoom"
  solveSliding("slidersColors_List", "empPathColors_List", gridLinks(3, 4), TILE_GOALS)
end

local function strikeHammer()
  waitFor "shieldDropDown"
  shot "hammer"
  drag("upperCekic", 1)
end

local function turnShield()
  zoom "cat2Zoom"
  turn("rotateShield", by(1.2))
  shot "plate-drawn-halfway"
  turn("rotateShield", by(2.6), { till = function() return visible "cat3Zoom" end })
  waitFor "sidingOpen"
end

local function raiseBarriers()
  -- A quarter turn first, as the first arrow says, and the first barrier is seen to start up.
  turn("key2Placed", by(-0.25))
  shot "key-quarter-turn"
  turn("key2Placed", by(-0.5))
  shot "key-three-quarters"
  for i, way in ipairs { -1, 1, -1, 1 } do
    turn("key2Placed", by(2.2 * way), { till = function() return current("fourKeyBarriers_" .. i) == 1 end })
    if i == 1 then shot "first-barrier-up" end
    if i == 2 then shot "two-barriers-up" end
  end
end

cat("alien_1", "cat1Zoom")

visit "cat19Zoom"
quest("barrelRotator", function()
  zoom "cat19Zoom"
  look "trisRots_2"
  sortPegs(1, 1)
  shot "drum-turned"
  sortPegs(2, 2)
  shot "peg-crossed"
  sortPegs(3)
end)
cat "alien_8"

visit "cat7Zoom"
quest("solveSignPost", function()
  openDoors()
  look "slidersColors_1"
  sortTiles()
  strikeHammer()
end)
cat "alien_4"

visit "cat8Zoom"
quest("weaponsSolve", function()
  zoom "cat8Zoom"
  dragEach("weaponsSlide_List", WEAPON_HEIGHTS)
end)
cat "alien_5"

quest("keyPickup", function()
  zoom "cat5Zoom"
  take "keyPickup"
end)

visit "cat2Zoom"
quest("openChest", function()
  turnShield()
  use("itemDoorKey", "placeKeyHere")
  waitFor "goInKey"
  turn("keyPlaced", 0.95)
  waitFor "mainKeyLock"
  turn("topShrine", 0.6)
  waitFor "topShrine"
end)
cat "alien_2"

visit "cat6Zoom"
quest("singleLeverRotator", function()
  zoom "cat6Zoom"
  look "snakeRotos_1"
  turnEach("snakeRotos_List", { 0, 0, 0, 0 })
  shot "rotors-open"
  slide("leverFours", "empFourPath_6")
end)
cat "alien_3"

quest("shield1Pickup", function()
  zoom "cat12Zoom"
  take "shield1Pickup"
end)
quest("shield2Pickup", function()
  zoom "cat13Zoom"
  take "shield2Pickup"
end)
quest("placeShields", function()
  zoom "cat12Zoom"
  use("itemShield1", "placeShield1Here")
  zoom "cat13Zoom"
  use("itemShield2", "placeShield2Here")
  waitFor "roofOpenBig"
end)

visit "cat15Zoom"
quest("antlerPickup", function()
  zoom "cat15Zoom"
  turn("vrataOrmaron_2", 1)
  take "antlerPickup"
end)
visit "cat16Zoom"
quest("openJelen", function()
  zoom "cat16Zoom"
  use("itemAntler", "placeAntlerHere")
  waitFor "deerTrophy"
end)
cat "alien_6"

quest("daggerPickup", function()
  zoom "cat15Zoom"
  turn("vrataOrmaron_1", 1)
  take "daggerPickup"
end)
visit "cat17Zoom"
quest("pickupKey2", function()
  zoom "cat17Zoom"
  use("itemDagger", "placeDaggerHere")
  drag("daggerPlaced", 1)
  waitFor "pickupKey2"
  take "pickupKey2"
end)
visit "cat18Zoom"
quest("solveTopKey", function()
  zoom "cat18Zoom"
  use("itemDoorKey2", "placeKey2Here")
  waitFor "empKey2Placed"
  raiseBarriers()
  waitFor "topDoor"
end)
cat "alien_7"

quest("torchPickup", function()
  zoom "cat21Zoom"
  take "torchPickup"
end)
visit "cat20Zoom"
quest("useFire", function()
  zoom "cat20Zoom"
  use("itemTorch", "placeFireHere")
end)
quest("waterBucketPickup", function()
  zoom "cat22Zoom"
  take "waterBucketPickup"
end)
quest("swordCreated", function()
  zoom "cat22Zoom"
  waitFor "fireComes"
  use("itemWaterBucket", "placeBucketHere")
  wait(0.6)
  shot "quench"
  waitFor "swordCreated"
  take "swordCreated"
  expect(earned "ACHIEVEMENT_BLACKSMITH", "the sword to earn the smith's achievement")
end)
visit "cat24Zoom"
quest("useSword", function()
  zoom "cat24Zoom"
  use("itemSword", "placeTopSwordHere")
  waitFor "swordOpenMiseter_4"
  turn("controlTopSwordHere", by(6), { till = function() return usable "alien_9" end })
  waitFor "chimneyRiser"
end)
cat("alien_9", "cat23Zoom")

visit "cat27Zoom"
quest("solveLasers", function()
  zoom "cat28Zoom"
  look "Cylinder"
  zoom "cat27Zoom"
  for _, i in ipairs(LASER_CODE) do tap("laserButtons_" .. i) end
  waitFor "lasersDoor"
end)
cat "alien_10"

postcard("post_germany10", "cat31Zoom")
postcard("post_germany11", function()
  zoom "cat30Zoom"
  tap "secretStone"
  waitFor "secretStone"
  take "post_germany11"
end)
postcard("post_germany12", "cat29Zoom")

kids { alien_2 = "cat4Zoom" }

-- Cases.

-- By hand, the tiles go to the right column: the star's down the far side, then the moon, the drop and the sun.
local TILE_MOVES = {
  { "slidersColors_1", "right" }, { "slidersColors_1", "right" }, { "slidersColors_1", "down" }, { "slidersColors_1", "down" },
  { "slidersColors_1", "down" }, { "slidersColors_2", "right" }, { "slidersColors_2", "right" }, { "slidersColors_4", "right" },
  { "slidersColors_4", "up" }, { "slidersColors_4", "right" }, { "slidersColors_3", "up" }, { "slidersColors_3", "up" },
  { "slidersColors_3", "right" }, { "slidersColors_3", "right" },
}

case("nothing behind a puzzle is within reach", function()
  for i = 2, 10 do expectOutOfReach("alien_" .. i) end
  expectOutOfReach { "daggerPickup", "antlerPickup", "pickupKey2", "swordCreated", "post_germany11", "placeKeyHere" }
end)

-- A snapshot keeps no tween. A tile taken early in its slide goes back to the point it left, one taken late to
-- the point it was bound for; when that sorts the board, the shield drops at once, as at the end of the slide.
local STROKES = { right = { 120, 0 }, left = { -120, 0 }, up = { 0, 120 }, down = { 0, -120 } }
local STEPS = { right = 1, left = -1, up = -3, down = 3 }
for _, saved in ipairs {
  { when = "early", move = #TILE_MOVES - 1, lands = "left" },
  { when = "late", move = #TILE_MOVES, lands = "was bound for" },
} do
  case(("a tile saved %s in its slide stands on the point it %s, and the board still drops the shield"):format(saved.when, saved.lands), function()
    openDoors()
    zoom "cat25Zoom"
    for i = 1, saved.move - 1 do swipe(table.unpack(TILE_MOVES[i])) end
    local tile, way = table.unpack(TILE_MOVES[saved.move])
    local point = nearest(tile, "empPathColors_List")
    local from, to = "empPathColors_" .. point, "empPathColors_" .. (point + STEPS[way])
    hold(tile)
    moveBy(STROKES[way][1], STROKES[way][2], 0.03)
    letGo(0)
    -- The postcard beside the doors is taken while the slide is still under way.
    hold "post_germany12"
    local nearer, farther = from, to
    if saved.when == "late" then
      nearer, farther = to, from
      waitUntil(function() return distance(tile, to) < distance(tile, from) end, 0.2)
    end
    -- A slide lasts 0.2 s, so this wants some 60 frames a second: at fewer the tile is past halfway or home
    -- before a finger can take the postcard.
    expect(distance(tile, nearer) > 0.001 and distance(tile, nearer) < distance(tile, farther),
      ("the tile to be still in its slide, nearer the point it %s, when the postcard is taken"):format(saved.lands))
    letGo(0)
    expect(taken "post_germany12", "the postcard to be taken")
    shot("tile-saved-" .. saved.when)
    reopen()
    expect(distance(tile, nearer) < 0.001, "the tile to stand on the point it " .. saved.lands)
    if saved.when == "late" then
      waitFor "shieldDropDown"
    else
      expectEqual(current "shieldDropDown", 0)
      zoom "cat25Zoom"
      for i = saved.move, #TILE_MOVES do swipe(table.unpack(TILE_MOVES[i])) end
    end
    strikeHammer()
    take "alien_4"
  end)
end

-- The slots lie close together on each drum, so a piece let go between the drums may also come to rest on a slot
-- beside the row.
case("a drum piece let go between two drums glides onto the nearest slot and goes round with that slot's drum", function()
  zoom "cat19Zoom"
  turn("trisRots_1", detent(2))
  local _, peg = nearest(frontSlot(2), "trisSliders_List")
  local from, to = onScreen(frontSlot(2)), onScreen(frontSlot(1))
  hold(peg)
  moveBy(0.6 * (to.x - from.x), 0.6 * (to.y - from.y), 0.3)
  letGo()
  local slot = nearest(peg, "empTriPathers_List")
  local drum = (slot - 1) // 4 + 1
  local place = "empTriPathers_" .. slot
  expect(distance(peg, place) < 0.001, "the piece to rest on a slot")
  expectEqual(parentOf(peg), "trisRots_" .. drum)
  turn("trisRots_" .. drum, detent((detentOf("trisRots_" .. drum) + 1) % 4))
  expect(distance(peg, place) < 0.001, "the piece to go round with its drum")
end)

case("wrong answers open nothing", function()
  openDoors()
  zoom "cat25Zoom"
  solveSliding("slidersColors_List", "empPathColors_List", gridLinks(3, 4), { 3, 6, 9, 12 })
  zoom "cat8Zoom"
  dragEach("weaponsSlide_List", { 3, 2, 1, 0 })
  zoom "cat6Zoom"
  slide("leverFours", "empFourPath_2")
  wait(1)
  for _, part in ipairs { "shieldDropDown", "empNosacOruzja", "openDoorLever", "cat8Insider" } do expectEqual(current(part), 0) end
  for i = 2, 10 do expectOutOfReach("alien_" .. i) end
  zoom "cat8Zoom"
  dragEach("weaponsSlide_List", WEAPON_HEIGHTS)
  take "alien_5"
end)

case("laser buttons pressed after the last take are kept, and two more lights still open the door", function()
  upTo "solveLasers"
  zoom "cat27Zoom"
  for _, i in ipairs { 1, 2, 3, 8 } do tap("laserButtons_" .. i) end
  reopen()
  for _, i in ipairs { 1, 2, 3, 8 } do waitFor("laserButtons_" .. i) end
  expectEqual(current "lasersDoor", 0)
  zoom "cat27Zoom"
  for _, i in ipairs { 4, 5, 6, 7, 9 } do tap("laserButtons_" .. i) end
  waitFor "lasersDoor"
  take "alien_10"
end)

case("the key turned the wrong way lowers its barrier, and the barriers rise in order", function()
  upTo "solveTopKey"
  zoom "cat18Zoom"
  use("itemDoorKey2", "placeKey2Here")
  waitFor "empKey2Placed"
  turn("key2Placed", by(0.5))
  expectEqual(current "fourKeyBarriers_1", 0.05)
  turn("key2Placed", by(-0.8))
  expect(current "fourKeyBarriers_1" > 0.3 and current "fourKeyBarriers_2" == 0, "only the first barrier to rise")
  raiseBarriers()
  waitFor "topDoor"
  take "alien_7"
end)

case("toys and pots", function()
  local function swings(click, part, area)
    if area then zoom(area) else back() end
    tap(click)
    expect(current(part) < 1, part .. " to swing")
    waitFor(part)
  end
  -- A drag is no tap, and a lantern still on its swing does not start it again.
  zoom "cat7Zoom"
  hold "clickLantern"
  moveBy(0, 60, 0.2)
  letGo()
  expectEqual(current "roLantern", 1)
  tap "clickLantern"
  local swung = current "roLantern"
  tap "clickLantern"
  expect(current "roLantern" > swung + 0.1, "the lantern to swing on")
  waitFor "roLantern"
  swings("clickLantern", "roLantern", "cat7Zoom")
  swings("clickoShildo", "shieldRot", "cat29Zoom")
  swings("windowClick", "winwovko")
  for click, part in pairs { clickoSwordo = "swordPress", chimneyClick = "chimneyKill" } do
    if click == "clickoSwordo" then zoom "cat14Zoom" else back() end
    tap(click)
    waitFor(part)
    expect(not visible(click), click .. " to be spent")
  end
  back()
  for _, part in ipairs { "barrelDrop", "dropWheel" } do
    tap(part)
    waitFor(part)
    expect(not usable(part), part .. " to be spent")
  end
  for i = 1, 5 do
    if i <= 3 then zoom "cat11Zoom" else back() end
    tap("kokorsClick_" .. i)
    waitUntil(function() return current("kokors_" .. i) > 0 end)
  end
  back()
  breakEveryPot()
end)

case("the secret stone gives up its postcard once", function()
  zoom "cat30Zoom"
  expectOutOfReach "post_germany11"
  tap "secretStone"
  waitFor "secretStone"
  take "post_germany11"
  expect(not usable "cat30Zoom", "the stone's view to stay shut")
end)
