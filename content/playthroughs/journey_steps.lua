-- What both journeys do: the hub's tutorial, the way from one level to the next, the pause menu's way back to the
-- hub, and the professor's ending.
local journey = {}

journey.HUB, journey.SECRET = 6, 102
-- In catalogue order, four to a pack; the last four are the seasons.
journey.LEVELS = { 8, 10, 15, 21, 5, 13, 18, 20, 4, 11, 17, 22, 7, 12, 16, 24, 2, 3, 14, 23, 1, 9, 19, 25,
                   26, 27, 28, 29, 30, 31, 32, 33 }
journey.ALL_CATS = 330
-- A shorter journey stops once it is in the level after the first `mode.levels`.
journey.PLAYED = { table.unpack(journey.LEVELS, 1, mode.levels or #journey.LEVELS) }
journey.WHOLE = #journey.PLAYED == #journey.LEVELS
-- Each level in the catalogue asks for six cats more than the one before it.
journey.CATS_PER_LEVEL = 6

local SPEECH = "TutorialTextBack"
local BACK = "S2_BackAndSettinsGroup_BackButton"

function journey.awaitScene(id)
  waitUntil(function() return game().levelId == id and game().acceptsInput end, 20)
end

function journey.hubTutorial() playThrough "every screen of the menu" end

-- Where a shorter journey ends.
function journey.stopInNextLevel()
  local number = #journey.PLAYED + 1
  once("into level " .. journey.LEVELS[number], function() journey.arrive(journey.LEVELS[number], number) end)
end

-- The second level asks for a rating once.
local function declineToRate()
  waitUntil(function() return shown(SPEECH .. "_ExitRate") end)
  wait(1)
  shot "the request for a rating"
  press(SPEECH .. "_ExitRate")
  wait(1)
  expect(not shown(SPEECH), "the request to be gone")
end

-- The level in the catalogue's place `number`, as it opens.
function journey.arrive(id, number)
  journey.awaitScene(id)
  if number == 2 then declineToRate() end
end

-- The dialog comes by itself after the tenth cat, unless the player has stayed for a postcard.
function journey.goOn()
  wait(4)
  if not game().dialogOpen then press "NextLevelButton" end
  press "NextLevelDialogue_NextLevelButton"
end

-- From the pause menu, and back by the back key part way through.
function journey.watchHint()
  press "ExitToMenuButton"
  wait(0.5)
  press "WatchHint"
  waitUntil(function() return game().replaying end)
  wait(2)
  backKey()
end

-- A level offers to skip to the next once a hint has been watched with six cats or more saved.
function journey.skipAfterHint()
  journey.watchHint()
  waitUntil(function() return shown "SA_NextLevelButton" end)
  wait(0.5)
  press "SA_NextLevelButton"
  wait(0.5)
  expect(textOf("NextLevelDialogue_ConragulationsText"):find(tostring(game().cats), 1, true),
         "the dialog to count the cats")
  press "NextLevelDialogue_NextLevelButton"
end

-- By the pause menu's settings, to the hub's level select.
function journey.leaveToHub()
  press "ExitToMenuButton"
  wait(0.5)
  if shown "HintScreenGroup" then press "BackgroundGroup_BackAndSettinsGroup_SettingsButton" end
  press "MobileSettings_MainMenuButton"
  journey.awaitScene(journey.HUB)
  waitUntil(function() return shown "LevelSelectGroup" end)
  wait(1.5)
end

function journey.backToMachine()
  press(BACK)
  waitUntil(function() return view() == "camMenu" end)
  wait(1.5)
end

function journey.openLevelSelect()
  tap "playZoom"
  waitUntil(function() return shown "LevelSelectGroup" end)
  wait(1.5)
end

-- The button of the level in the catalogue's place `number`, or one of its parts.
function journey.button(number, part)
  return ("LevelListGroup%d_Level%d%s"):format((number + 3) // 4, (number - 1) % 4 + 1, part and "_" .. part or "")
end

-- Swipes the level select to the page of the level in the catalogue's place `number`, and presses its button.
function journey.pressLevel(number)
  local page = "LevelSelect" .. (number + 3) // 4
  for _ = 1, 9 do
    local offset = placeOf(page).x - game().screen.x / 2
    if math.abs(offset) < 2 then break end
    local way = offset > 0 and 1 or -1
    swipeScreen(0.5 + 0.3 * way, 0.5, 0.5 - 0.3 * way, 0.5, 0.2)
    wait(1)
  end
  press(journey.button(number))
end

function journey.catsSaved()
  local saved = textOf("LevelSelect9_StatsGroup_CatsCollectedCount"):match("^(%d+)/" .. journey.ALL_CATS .. "$")
  return tonumber(saved or error("the statistics do not count the cats saved out of " .. journey.ALL_CATS, 0))
end

-- The achievements that the local profile lists, after checking that it lists none twice.
function journey.earnedOnce()
  local counts, repeated = {}, {}
  for _, name in ipairs(achievements()) do
    counts[name] = (counts[name] or 0) + 1
    if counts[name] == 2 then repeated[#repeated + 1] = name end
  end
  expectEqual(table.concat(repeated, ", "), "")
  return counts
end

-- The local profile lists each of the `names`, each once, and no other.
function journey.expectEarnedOnce(names)
  local stored, wanted = {}, { table.unpack(names) }
  for name in pairs(journey.earnedOnce()) do stored[#stored + 1] = name end
  table.sort(stored)
  table.sort(wanted)
  expectEqual(table.concat(stored, " "), table.concat(wanted, " "))
end

-- After the last level the professor speaks over the hidden level select, in one of two sets of texts that the
-- player taps through. Gives the cats that the level select then counts.
function journey.ending(keys, label)
  journey.awaitScene(journey.HUB)
  waitUntil(function() return shown(SPEECH) end)
  wait(1)
  expectEqual(textOf "TutorialText", entry(keys[1]))
  shot(label)
  for i, key in ipairs(keys) do
    expect(shown(SPEECH) and not shown "LevelSelectGroup", "the professor alone")
    expectEqual(textOf "TutorialText", entry(key))
    if i == #keys then shot(label .. ", the last text") end
    tapScreen(0.5, 0.2)
    wait(0.5)
  end
  waitUntil(function() return shown "LevelSelectGroup" end, 5)
  expect(not shown(SPEECH), ("the speech to end after %d texts"):format(#keys))
  wait(2)
  shot "the level select after the ending"
  return journey.catsSaved()
end

return journey
