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
  turn("rotateShield", by(2.6), { till = function() return visible "cat3Zoom" end })
  waitFor "sidingOpen"
end

local function raiseBarriers()
  for i, way in ipairs { -1, 1, -1, 1 } do
    turn("key2Placed", by(2.2 * way), { till = function() return current("fourKeyBarriers_" .. i) == 1 end })
  end
end

cat("alien_1", "cat1Zoom")

visit "cat19Zoom"
quest("barrelRotator", function()
  zoom "cat19Zoom"
  look "trisRots_2"
  sortPegs()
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
  turnEach("snakeRotos_List", { 0, 0, 0, 0 })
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
