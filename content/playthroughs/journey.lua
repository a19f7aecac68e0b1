-- The whole game as a new player who frees every cat has it: from an empty data folder through the hub's tutorial,
-- from level to level by the next-level button, into the secret level by the code of the street corner's window,
-- and after the last level through the professor's shorter speech to the level select. Then the postcard board,
-- the achievements as the profile keeps them, and the next day.
setup { catLevel = false }
local journey, machine = include "journey_steps", include "hub/level6/machine"

-- The street corner, whose window opens on the code of the hub's machine.
local CODE_LEVEL = 2
local PACK_GROUPS = { "empEgypt", "empGreece", "empGermany", "empWest", "empNY", "empTokyo", "empAtlantis" }
local SEASON_GROUPS = { [30] = "empHalloween", [31] = "empXMas", [32] = "empChina", [33] = "empSummer" }
local ALL_POSTCARDS = 96
local ENDING = { "ProfEnd1a", "ProfEnd1b", "ProfEnd1c" }
-- Those that the levels' play-throughs earn on the way, and those of a rest, a toy, a hint and the tiny stroller
-- in the street corner that this player earns besides: all the game's.
local EARNED = { "EGYPT_EXPLORER", "GREECE_EXPLORER", "GERMANY_EXPLORER", "TEXAS_EXPLORER", "NEW_YORK_EXPLORER",
                 "TOKYO_EXPLORER", "ATLANTIS_EXPLORER", "TOURIST", "TIME_TRAVELER", "CONUNDRUM_SOLVER",
                 "CAT_FINDER", "CAT_COLLECTOR", "POSTCARDS_FAN", "PUZZLE_VETERAN", "SPEEDY", "DEMOLISHER",
                 "FISHERMAN", "BLACKSMITH", "CALL_THE_CAB", "PILOT", "RELAXED", "ANCIENT_ALIENS",
                 "PUZZLE_ROOKIE", "WALDO" }
-- Long enough without a touch for the achievement of resting.
local REST = 11
-- The level in which this player watches a hint before playing.
local HINTED = 2

-- The board's group for each postcard, by the level in which it was found.
local foundIn = {}
local code

local function groupOf(number, id) return PACK_GROUPS[(number + 3) // 4] or SEASON_GROUPS[id] end

local function notePostcards(number, id)
  for _, postcard in ipairs(contents().postcards) do
    expect(taken(postcard), postcard .. " to be found")
    foundIn[postcard] = groupOf(number, id)
  end
end

-- As the window's wheels stand once it is open, seen from its close-up.
local function readCode()
  zoom "windowZoom"
  wait(1)
  shot "the street corner's window open on its code"
  local wheels = {}
  for i, wheel in ipairs(list "numbers_List") do wheels[i] = detentOf(wheel) end
  back()
  return wheels
end

-- A locked level's button names the cats still missing, and pressing it leaves the player where they are.
local function expectLocked(number)
  local lock = journey.button(number, "Lock")
  expect(shown(lock), ("level %d to be locked"):format(number))
  expectEqual(tonumber(textOf(lock)), (number - 1) * journey.CATS_PER_LEVEL - journey.catsSaved())
  journey.pressLevel(number)
  wait(2)
  expect(game().levelId == journey.HUB and shown "LevelSelectGroup", ("level %d's lock to hold"):format(number))
end

once("the hub's tutorial", journey.hubTutorial)

for number, id in ipairs(journey.PLAYED) do
  -- Once the code is known, the player goes back to the hub from the level that follows, takes the machine to
  -- the secret level, and comes back by the level select.
  if journey.LEVELS[number - 1] == CODE_LEVEL then
    once("the machine's code", function()
      journey.arrive(id, number)
      journey.leaveToHub()
      expectEqual(journey.catsSaved(), 10 * (number - 1))
      expect(not shown(journey.button(number, "Lock")), "the level just entered to stay open")
      expectLocked(#journey.LEVELS)
      journey.backToMachine()
      machine.setSecretDials(code)
      machine.setSecondArrow()
      expect(view() == "camMenu" and visible "playButtonOrange" and not visible "playButton", "the secret button")
      shot "the machine in its secret state"
      tap "playZoom"
    end)

    once("the secret level", function()
      journey.awaitScene(journey.SECRET)
      playThrough()
      journey.goOn()
    end)

    once("back to level " .. id, function()
      journey.awaitScene(journey.HUB)
      waitUntil(function() return view() == "camMenu" end)
      wait(1.5)
      expect(visible "playButton" and not visible "playButtonOrange", "the machine to start plain")
      journey.openLevelSelect()
      expectEqual(journey.catsSaved(), 10 * number)
      -- Nothing of it was kept, so it starts afresh without asking.
      journey.pressLevel(number)
    end)
  end

  once("level " .. id, function()
    journey.arrive(id, number)
    if number == HINTED then
      journey.watchHint()
      expect(earned "PUZZLE_ROOKIE", "a hint to earn its achievement")
    end
    playThrough()
    notePostcards(number, id)
    if number == 1 then
      wait(REST)
      expect(earned "RELAXED", "a rest to earn its achievement")
      back()
      tap "dropHeadClick"
      expect(earned "ANCIENT_ALIENS", "the statue's head to earn its achievement")
    end
    if id == CODE_LEVEL then
      back()
      tap "waldoClick"
      expect(earned "WALDO", "the stroller to earn his achievement")
      code = readCode()
    end
    journey.goOn()
  end)
end

if not journey.WHOLE then return journey.stopInNextLevel() end

once("the ending", function()
  expectEqual(journey.ending(ENDING, "the ending with every cat"), journey.ALL_CATS)
end)

once("the postcard board", function()
  journey.backToMachine()
  tap "plocaZoom"
  wait(2)
  local pinned = 0
  for _, postcard in ipairs(contents().postcards) do
    expect(foundIn[postcard], postcard .. " to have been found")
    expect(visible(postcard) and sees(postcard), postcard .. " to be on the board")
    expectEqual(parentOf(postcard), foundIn[postcard])
    pinned = pinned + 1
  end
  expectEqual(pinned, ALL_POSTCARDS)
  shot "the postcard board"

  for i, group in ipairs(PACK_GROUPS) do
    tap("postClick" .. i)
    wait(1)
    expect(shown "PostcardBack", "a close-up of " .. group)
    shot("the postcards of " .. group)
    tapScreen(0.5, 0.5)
    wait(1)
    expect(not shown "PostcardBack", "a tap to close it")
  end
  press "NormalMode_Back"
  waitUntil(function() return view() == "camMenu" end)
end)

once("the achievements", function()
  journey.expectEarnedOnce(EARNED)
end)

-- Starting the game again and entering a level grants the explorers', the tourist's and the collector's
-- achievements again, which the profile keeps once.
once("the next day", function()
  reopen()
  journey.awaitScene(journey.HUB)
  waitUntil(function() return view() == "camMenu" end)
  wait(1.5)
  journey.openLevelSelect()
  expectEqual(journey.catsSaved(), journey.ALL_CATS)
  journey.pressLevel(1)
  press "ContinueRestartBackground_ContinueButton"
  journey.awaitScene(journey.LEVELS[1])
  expectEqual(game().cats, 10)
  journey.expectEarnedOnce(EARNED)
end)
