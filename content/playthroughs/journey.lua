-- The whole game as a new player has it: from an empty data folder through the hub's tutorial, and from level to
-- level by the next-level button until the level select comes back.
setup { catLevel = false }

local HUB, LEVELS = 6, { 8, 10, 15, 21, 5, 13, 18, 20, 4, 11, 17, 22, 7, 12, 16, 24, 2, 3, 14, 23, 1, 9, 19, 25,
                       26, 27, 28, 29 }
local SPEECH = "TutorialTextBack"

local function awaitScene(id) waitUntil(function() return game().levelId == id end) end

local function declineToRate()
  waitUntil(function() return shown(SPEECH .. "_ExitRate") end)
  wait(1)
  shot "the request for a rating"
  press(SPEECH .. "_ExitRate")
  wait(1)
  expect(not shown(SPEECH), "the request to be gone")
end

-- The dialog comes by itself after the tenth cat, unless the player has stayed for a postcard.
local function goOn()
  wait(4)
  if not game().dialogOpen then press "NextLevelButton" end
  press "NextLevelDialogue_NextLevelButton"
end

local function expectAllHome()
  expectEqual(textOf "LevelSelect9_StatsGroup_CatsCollectedCount", ("%d/330"):format(10 * #LEVELS))
end

once("the hub's tutorial", function() playThrough "every screen of the menu" end)

for number, id in ipairs(LEVELS) do
  once("level " .. id, function()
    awaitScene(id)
    if number == 2 then declineToRate() end
    playThrough()
    goOn()
  end)
end

once("the level select", function()
  awaitScene(HUB)
  waitUntil(function() return shown "LevelSelectGroup" end)
  wait(2)
  shot "the journey's end"
  expectAllHome()
end)

once("the next day", function()
  reopen()
  tap "playZoom"
  wait(1.5)
  expectAllHome()
end)
