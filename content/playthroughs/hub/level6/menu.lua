-- Cases for all that is on the hub's menu canvas. Gives the steps that level6.lua shares.
local menu = {}

local PAGE_COUNT = 9
local BACK, SETTINGS = "S2_BackAndSettinsGroup_BackButton", "S2_BackAndSettinsGroup_SettingsButton"
local DIALOG = "ContinueRestartBackground"

local function regular(changes)
  local save = { finishedTutorial = true, levelSelectIntro = true, shownSwipeTutorial = true, askedForRating = true,
                 unlockAll = false }
  for field, value in pairs(changes or {}) do save[field] = value end
  return save
end

local TRAVELLER = regular { lastPlayedLevel = 10, levels = { { id = 8, cats = 10, postcards = { 1, 2 } },
                                                             { id = 10, cats = 4 } } }

-- The game's 330 cats, less `missing`.
local function atTheEnd(missing)
  local levels = {}
  for id = 1, 33 do levels[id] = { id = id == 6 and 102 or id, cats = id == 1 and 10 - missing or 10 } end
  return regular { ending = true, lastPlayedLevel = 20, levels = levels }
end

local function level(number, part)
  return ("LevelListGroup%d_Level%d%s"):format((number + 3) // 4, (number - 1) % 4 + 1, part and "_" .. part or "")
end

local function awaitScene(id)
  waitUntil(function() return game().levelId == id and game().acceptsInput end)
  wait(0.5)
end

local function expectPage(number)
  local offset = placeOf("LevelSelect" .. number).x - game().screen.x / 2
  expect(math.abs(offset) < 2, ("page %d in the middle, not %.0f pixels off"):format(number, offset))
end

local function swipe(way)
  swipeScreen(0.5 + 0.3 * way, 0.5, 0.5 - 0.3 * way, 0.5, 0.2)
  wait(1)
end

local function openLevelSelect()
  awaitScene(6)
  tap "playZoom"
  wait(1.5)
end

local function openSettings()
  press(SETTINGS)
  wait(1)
end

-- From a level's pause menu, by its settings, back to the hub's level select.
function menu.leaveLevel()
  press "ExitToMenuButton"
  wait(0.5)
  if shown "HintScreenGroup" then press "BackgroundGroup_BackAndSettinsGroup_SettingsButton" end
  press "MobileSettings_MainMenuButton"
  awaitScene(6)
  if not shown "LevelSelectGroup" then openLevelSelect() end
end

local function takeFirstCat()
  awaitScene(8)
  zoom "cat1Zoom"
  take "alien_1"
end

local function takeThreeCats()
  takeFirstCat()
  zoom "windowZoom"
  slide("snakeSlider", "empSnake_3")
  turn("snakeRotator", detent(1))
  slide("snakeSlider", "empSnake_5")
  take "alien_6"
  zoom "kupolaZoom"
  drag("leverKupola", 1)
  turn("kupolaRot_2", detent(detentOf "kupolaRot_1"))
  turn("kupolaRot_3", detent(detentOf "kupolaRot_1"))
  take "alien_8"
  wait(2)
  tapScreen(0.5, 0.2)
  back()
end

local function catMarks(number)
  local count = 0
  for i = 1, 10 do count = count + (shown(level(number, "CompleteProgress_Star" .. i)) and 1 or 0) end
  return count
end

local function turnOnKidsMode()
  openSettings()
  press "KidsModeButton"
  press "ContinueKidsButton"
  press(BACK)
  wait(1)
end

local function pressAndShoot(control, label)
  press(control)
  wait(1)
  shot(label)
end

-- The offer to skip to the next level comes after a hint, once six cats are saved.
local function tourOfALevel()
  startFrom(regular { askedForRating = false, unlockAll = true })
  openLevelSelect()
  press(level(1))
  takeThreeCats()
  for i = 2, 4 do
    zoom("cat" .. i .. "Zoom")
    take("alien_" .. i)
  end
  back()
  pressAndShoot("ExitToMenuButton", "hint")
  pressAndShoot("BackgroundGroup_BackAndSettinsGroup_SettingsButton", "pause")
  pressAndShoot("MobileSettings_SendFeedback", "feedback")
  press "FeedbackInputField"
  typeText "More cats, please."
  shot "feedback typed"
  for _ = 1, 2 do
    backKey()
    wait(1)
  end

  press "WatchHint"
  wait(4)
  shot "watching a hint"
  backKey()
  wait(2)
  shot "after a hint"
  pressAndShoot("SA_NextLevelButton", "next level")
  press "NextLevelDialogue_NextLevelButton"
  waitUntil(function() return game().levelId == 10 and shown "TutorialTextBack_YesButton" end, 20)
  wait(1)
  shot "rating"
end

-- Every screen, for `shots`.
function menu.tour()
  startFrom(TRAVELLER)
  openLevelSelect()
  for page = 1, PAGE_COUNT do
    shot("page " .. page)
    if page < PAGE_COUNT then swipe(1) end
  end
  press "CreditsButton"
  wait(0.5)
  shot "credits"
  openSettings()
  shot "settings"
  press "KidsModeButton"
  shot "kids mode warning"

  startFrom(TRAVELLER)
  awaitScene(6)
  tap "plocaZoom"
  wait(2)
  tap "postClick1"
  wait(0.5)
  shot "postcards"

  startFrom(regular())
  awaitScene(6)
  backKey()
  shot "quit"

  startFrom(regular { kidsMode = true })
  openLevelSelect()
  press(level(1))
  takeFirstCat()
  menu.leaveLevel()
  shot "kids mode"
  press(level(1))
  shot "continue or restart"

  startFrom(regular { newContent = "Sprites/eras/tokyo" })
  awaitScene(6)
  wait(1)
  shot "new content"
  startFrom(atTheEnd(0))
  awaitScene(6)
  wait(1)
  shot "ending"
  tourOfALevel()
end

case("the first visit runs back through history and takes no taps meanwhile; later ones do not", function()
  openLevelSelect()
  expect(placeOf("LevelSelect1").x < -game().screen.x, "the strip to start far from the first page")
  waitUntil(function() return placeOf("LevelSelect1").x > 0.2 * game().screen.x end)
  tapScreen(0.5, 0.57)
  wait(2)
  expectPage(1)
  expectEqual(game().levelId, 6)

  press(BACK)
  wait(1.5)
  openLevelSelect()
  expectPage(1)
end, { save = regular { levelSelectIntro = false } })

case("a swipe turns one page, and the strip stops at both ends", function()
  openLevelSelect()
  swipe(-1)
  expectPage(1)
  for page = 2, PAGE_COUNT do
    swipe(1)
    expectPage(page)
  end
  swipe(1)
  expectPage(PAGE_COUNT)
  swipe(-1)
  expectPage(PAGE_COUNT - 1)
  expectEqual(game().levelId, 6)
end, { save = regular() })

case("the level select opens at the last level's era and shows what was found", function()
  openLevelSelect()
  expectPage(2)
  expectEqual(textOf(level(6, "LevelName")), "The Old Windmill")
  expectEqual(textOf(level(6, "Badge")), "06")
  expectEqual(catMarks(6), 7)
  expectEqual(catMarks(5), 0)
  expectEqual(textOf "LevelSelect9_StatsGroup_CatsCollectedCount", "7/330")
  expect(not shown(level(6, "Lock")), "a level that has been played to be open, whatever it requires")
end, { save = regular { lastPlayedLevel = 13, levels = { { id = 13, cats = 7 } } } })

case("a lock names the cats still missing and keeps its level shut", function()
  openLevelSelect()
  expect(not shown(level(3, "Lock")), "level 3 to be open with 14 cats")
  expectEqual(textOf(level(4, "Lock")), "4")
  press(level(4))
  wait(2)
  expectEqual(game().levelId, 6)
  -- The save has the cats of level 8 and no snapshot of its scene, which loses none of them.
  press(level(1))
  expect(shown(DIALOG), "the question")
  press(DIALOG .. "_ContinueButton")
  awaitScene(8)
  expectEqual(game().cats, 10)
end, { save = TRAVELLER })

case("the first level asks only after three cats, and then continues or restarts", function()
  openLevelSelect()
  press(level(1))
  takeThreeCats()
  menu.leaveLevel()
  expectEqual(catMarks(1), 3)

  for _, dismiss in ipairs { function() press "ExitContinueOrRestart" end, function() tapScreen(0.5, 0.1) end } do
    press(level(1))
    expect(shown(DIALOG), "the question")
    dismiss()
    expect(not shown(DIALOG), "the question to be gone")
  end

  press(level(1))
  press(DIALOG .. "_ContinueButton")
  awaitScene(8)
  expectEqual(game().cats, 3)
  menu.leaveLevel()

  press(level(1))
  press(DIALOG .. "_RestartButton")
  awaitScene(8)
  expectEqual(game().cats, 0)
  takeFirstCat()
  reopen()
  openLevelSelect()
  expectEqual(catMarks(1), 1)
  press(level(1))
  awaitScene(8)
  expectEqual(game().cats, 0)
end, { save = regular() })

case("every setting changes, and is still so after a restart", function()
  local changes = {
    { "MusicButton", "Music: On", "Music: Off" },
    { "SoundsButton", "Sounds: On", "Sounds: Off" },
    { "QualityButton", "Quality: Medium", "Quality: High", by = "SA2_QualityButton_QualityRight" },
    { "PlayGamesButton", "Sign out", "Sign in" },
  }
  openLevelSelect()
  openSettings()
  for _, change in ipairs(changes) do
    expectEqual(textOf("SA2_" .. change[1]), change[2])
    press(change.by or "SA2_" .. change[1])
  end
  press "SA2_HapticButton"
  expectEqual(textOf "SA2_HapticButton", "Vibration: Off")

  reopen()
  openLevelSelect()
  openSettings()
  for _, change in ipairs(changes) do expectEqual(textOf("SA2_" .. change[1]), change[3]) end
  expect(not shown "SA2_HapticButton", "vibration, once off, not to be offered")
  press "SA2_QualityButton_QualityLeft"
  expectEqual(textOf "SA2_QualityButton", "Quality: Medium")
  press "SA2_PlayGamesButton"
  expectEqual(textOf "SA2_PlayGamesButton", "Sign out")
end, { save = regular() })

case("the language arrows go round, and translate the whole menu", function()
  openLevelSelect()
  openSettings()
  expectEqual(textOf "LocalizationButton", "English")
  press "LanguageLeft"
  expect(textOf "LocalizationButton" ~= "English", "the last language")
  for _ = 1, 15 do press "LanguageRight" end
  expectEqual(textOf "LocalizationButton", "English")

  while textOf "LocalizationButton" ~= "Deutsch" do press "LanguageRight" end
  expectEqual(textOf "SA2_MusicButton", "Musik: An")
  press(BACK)
  wait(1)
  expectEqual(textOf "Year1", "1300 v. Chr.")
  expectEqual(textOf(level(1, "LevelName")), "Das Kuppelhaus")
  expectEqual(textOf "LevelSelect9_StatsGroup_CatsCollectedText", "Gerettete Katzen")
end, { save = regular() })

case("kids mode asks first, keeps its own progress and opens every level", function()
  openLevelSelect()
  openSettings()
  press "KidsModeButton"
  press "CancelKidsButton"
  expectEqual(textOf "KidsModeButton", "Kids mode: Off")
  press(BACK)
  turnOnKidsMode()
  expect(shown(level(1, "KidsModeIcon")), "the levels to be marked")
  expectEqual(catMarks(1), 0)

  press(level(1))
  takeFirstCat()
  menu.leaveLevel()
  expectEqual(catMarks(1), 1)
  expect(not shown(level(4, "Lock")), "no locks")
  press(level(1))
  press(DIALOG .. "_RestartButton")
  awaitScene(8)
  expectEqual(game().cats, 0)
  menu.leaveLevel()

  openSettings()
  press "KidsModeButton"
  press(BACK)
  wait(1)
  expect(not shown(level(1, "KidsModeIcon")), "the marks to be gone")
  expectEqual(catMarks(1), 10)
end, { save = TRAVELLER })

case("links without an address are not offered", function()
  openLevelSelect()
  for _ = 2, PAGE_COUNT do swipe(1) end
  for _, link in ipairs { "FindOutMore", "InviteFriendsButton", "MoreGamesButton", "JoinDiscordButton" } do
    expect(not shown(link), link .. " to be left out")
  end
  expect(math.abs(placeOf("CreditsButton").x - game().screen.x / 2) < 2, "the button that is left in the middle")
end, { save = regular() })

case("the credits open and close, and the back key leads out step by step", function()
  openLevelSelect()
  for _ = 2, PAGE_COUNT do swipe(1) end
  press "CreditsButton"
  press "BackToStats"
  wait(0.5)
  expect(shown "LevelSelect9_StatsGroup" and not shown "CreditsGroup", "the statistics again")

  openSettings()
  backKey(2)
  wait(0.5)
  expectPage(PAGE_COUNT)
  expect(shown "LevelSelectGroup" and not shown "SettingsGroup", "the level select")
  backKey(2)
  expect(not shown "MainGroup" and not shown "ExitGamePopup", "the machine")
  expectEqual(view(), "camMenu")
  backKey()
  press "YesExitButton"
  expect(game().quitting, "the game to end")
end, { save = regular() })

case("the back key does not break the flight to the level select", function()
  awaitScene(6)
  tap "playZoom"
  backKey()
  wait(2)
  expect(shown "LevelSelectGroup" and not shown "ExitGamePopup", "the level select")
end, { save = regular() })

for _, ending in ipairs { { missing = 0, texts = 3, first = "You did it!" }, { missing = 1, texts = 5, first = "Welcome back!" } } do
  case(("the ending of %d texts, with %d cats"):format(ending.texts, 330 - ending.missing), function()
    awaitScene(6)
    expect(textOf("TutorialText"):find(ending.first, 1, true), "the speech to begin with " .. ending.first)
    local heard = {}
    for text = 1, ending.texts do
      expect(shown "TutorialTextBack" and not shown "LevelSelectGroup", "the professor alone")
      expect(not heard[textOf "TutorialText"], "a new text")
      heard[textOf "TutorialText"] = true
      if text % 2 == 1 then backKey() else tapScreen(0.5, 0.2) end
    end
    wait(1)
    expect(shown "LevelSelectGroup" and not shown "TutorialTextBack" and not shown "Homecoming", "the level select")
    expectPage(2)
  end, { save = atTheEnd(ending.missing) })
end

return menu
