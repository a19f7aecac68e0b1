-- The whole game as a player in a hurry has it, from an empty data folder: each level is left by its offer to skip,
-- which a hint brings once six cats are free, so that cats stay behind in every level. Leaving the second level
-- early by the pause menu, the player finds the third locked until they go back for more; after the last level the
-- professor has the longer of his two speeches, and the secret level is never found.
setup { catLevel = false }
local journey = include "journey_steps"

-- The fewest cats with which a level offers to skip; the level that this player leaves early by the pause menu,
-- and how many cats they have freed there by then.
local ENOUGH, LEFT_EARLY, EARLY = 6, 2, 3
local ENDING = { "ProfEnd2a", "ProfEnd2b", "ProfEnd2c", "ProfEnd2d", "ProfEnd2e" }
-- Every pack is visited and hints are watched, but no level is completed. Some levels grant their own on the
-- way to their sixth cat.
local EARNED = { "EGYPT_EXPLORER", "GREECE_EXPLORER", "GERMANY_EXPLORER", "TEXAS_EXPLORER", "NEW_YORK_EXPLORER",
                 "TOKYO_EXPLORER", "ATLANTIS_EXPLORER", "TOURIST", "TIME_TRAVELER", "PUZZLE_ROOKIE" }
local UNEARNED = { "CAT_FINDER", "CAT_COLLECTOR", "PUZZLE_VETERAN", "SPEEDY", "CONUNDRUM_SOLVER", "POSTCARDS_FAN" }

local saved, early = 0, 0

local function freeCats(count)
  playThrough(function() return game().cats >= count end)
  expect(game().cats >= count, ("%d cats to be free"):format(count))
end

local function skip()
  expect(game().cats < 10, "cats to be left behind")
  saved = saved + game().cats
  journey.skipAfterHint()
end

once("the hub's tutorial", journey.hubTutorial)

for number, id in ipairs(journey.PLAYED) do
  once("level " .. id, function()
    journey.arrive(id, number)
    if number == LEFT_EARLY then
      freeCats(EARLY)
      early = game().cats
      saved = saved + early
      return journey.leaveToHub()
    end
    freeCats(ENOUGH)
    skip()
  end)

  if number == LEFT_EARLY then
    once("the next level's lock", function()
      expectEqual(journey.catsSaved(), saved)
      local next = number + 1
      local lock = journey.button(next, "Lock")
      expect(shown(lock), "the next level to be locked")
      expectEqual(tonumber(textOf(lock)), number * journey.CATS_PER_LEVEL - saved)
      expect(not shown(journey.button(number, "Lock")), "the level left early to be open")
      shot "the next level locked"

      journey.pressLevel(next)
      wait(2)
      expect(game().levelId == journey.HUB and shown "LevelSelectGroup", "the lock to hold")
    end)

    once("back for the cats", function()
      journey.pressLevel(number)
      press "ContinueRestartBackground_ContinueButton"
      journey.awaitScene(id)
      expectEqual(game().cats, early)
      saved = saved - early
      freeCats(ENOUGH)
      skip()
    end)
  end
end

if not journey.WHOLE then return journey.stopInNextLevel() end

once("the ending", function()
  local counted = journey.ending(ENDING, "the ending with cats left behind")
  expectEqual(counted, saved)
  expect(counted < journey.ALL_CATS, "cats to be left behind")
end)

once("the achievements", function()
  local stored = journey.earnedOnce()
  for _, name in ipairs(UNEARNED) do expect(not stored[name], name .. " not to be earned") end
  for _, name in ipairs(EARNED) do expect(stored[name], name .. " to be earned") end
end)
