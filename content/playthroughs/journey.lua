-- The whole game as a new player has it: from an empty data folder through the hub's tutorial, from level to level
-- by the next-level button, and after the last level through the professor's ending to the level select.
setup { catLevel = false }

local HUB, LEVELS = 6, { 8, 10, 15, 21, 5, 13, 18, 20, 4, 11, 17, 22, 7, 12, 16, 24, 2, 3, 14, 23, 1, 9, 19, 25,
                       26, 27, 28, 29, 30, 31, 32, 33 }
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

-- Without the secret level's cats the professor has the longer of his two speeches.
local ENDING = { first = "Welcome back!", texts = 5 }

once("the ending", function()
  awaitScene(HUB)
  waitUntil(function() return shown "TutorialTextBack" end)
  wait(1)
  expect(textOf("TutorialText"):find(ENDING.first, 1, true), "the ending to begin with " .. ENDING.first)
  shot "the professor's ending"
  for _ = 1, ENDING.texts do
    expect(not shown "LevelSelectGroup", "the professor alone")
    tapScreen(0.5, 0.2)
  end
end)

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
