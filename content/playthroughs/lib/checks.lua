-- What holds for every level, whatever its play-through says.
local native = require "native"
local hand = require "lib.hand"
local read = require "lib.readers"
local verbs = require "lib.verbs"

local checks = {}

local fail = hand.fail
local CATS, POSTCARDS = 10, 3
-- It hides no postcards.
local SECRET_LEVEL = 102
local SAME_PLACE = 0.001
-- Seconds within which whatever changes by itself has come round again.
local LONGEST_LOOP = 35

function checks.zoomAreas(script)
  for _, view in ipairs(read.contents().views) do
    if view.area and not read.indexOf(script.unreachable, view.area) then
      local lack = not view.hasCollider and "collider" or not view.hasRenderer and "renderer that is active at the start"
      if lack then fail("%s: the zoom area %s has no %s", native.sourceOf(view.area), view.area, lack) end
    end
  end
end

local function canBeOpened(view)
  if not view.area or not read.usable(view.area) or not read.visible(view.area) then return false end
  for _, place in ipairs(hand.orbitPlaces(view.yaw, 45)) do
    if native.aim(view.area, place).point then return true end
  end
end

-- The close-ups that a player could open now.
function checks.openViews()
  local views = {}
  for _, view in ipairs(read.contents().views) do
    if view.camera == read.view() or canBeOpened(view) then views[#views + 1] = view end
  end
  return views
end

-- From where the game would take a touch on the prize, if anywhere, and whether a player sees it from anywhere.
local function reachOf(prize, views)
  local from, seen
  local function try(place, name)
    local aim = native.aim(prize, place)
    from, seen = from or aim.pickable and name, seen or aim.seen
  end
  for _, view in ipairs(views) do try({ camera = view.camera }, view.camera) end
  local isCat = read.indexOf(read.contents().cats, prize)
  for yaw = 0, 330, 30 do
    if not isCat and not (from and seen) then try({ yaw = yaw, height = 1.6 }, ("the orbit at yaw %d"):format(yaw)) end
  end
  return from, seen
end

-- Of a name, or a list of names.
function checks.expectOutOfReach(prizes)
  local views = checks.openViews()
  for _, prize in ipairs(type(prizes) == "table" and prizes or { prizes }) do
    local from = reachOf(prize, views)
    if from then fail("%s can be touched from %s", prize, from) end
  end
end

-- A prize that is shut away, and so not to be seen, must not answer a touch through its wall.
function checks.nothingThroughWalls()
  local lists, views = read.contents(), checks.openViews()
  for _, prizes in ipairs { lists.cats, lists.postcards, lists.worldItems } do
    for _, prize in ipairs(prizes) do
      local from, seen = reachOf(prize, views)
      if from and not seen then
        fail("%s is not to be seen at the start, yet a touch from %s takes it; put a usable collider in front of it", prize, from)
      end
    end
  end
end

local function showPlace(place) return ("(%.4f, %.4f, %.4f)"):format(place.x, place.y, place.z) end

-- Whatever changes by itself is left out, however slightly it moves.
local function steadyFingerprint()
  hand.wait(3)
  local steady = native.fingerprint()
  for _ = 1, 3 do
    hand.wait(0.7)
    local now = native.fingerprint()
    for key, line in pairs(steady.lines) do
      if now.lines[key] ~= line then steady.lines[key] = nil end
    end
    for key, place in pairs(steady.places) do
      if not now.places[key] or read.distance(now.places[key], place) > 0 then steady.places[key] = nil end
    end
  end
  return steady
end

-- Watches the hint that the pause menu offers, all through, and gives the name of its quest.
function checks.watchHint()
  hand.ready()
  local quest, before = native.nextQuest(), steadyFingerprint()
  local length = native.hintLength(quest)
  if not length then return end

  verbs.press "ExitToMenuButton"
  verbs.press "HintReadyScreen_WatchHint"
  if not hand.await(function() return native.game().replaying end, 3) then fail("the hint for %s does not start", quest) end
  hand.wait(1)
  if not native.game().pictureIsLive then fail("the picture stands still during the hint for %s", quest) end
  if not read.shown "HintBanner" then fail("nothing says that a hint is playing") end
  local showsFinger = hand.await(function() return native.control("Pointer").shown end, length)
  if not showsFinger and length > 3 then fail("the hint for %s shows no finger", quest) end
  hand.wait(length)
  verbs.press "NormalMode_Back"
  if not hand.await(function() return not native.game().replaying end, 3) then fail("Back does not end the hint for %s", quest) end
  hand.ready()

  if not native.game().pictureIsLive then fail("the picture stands still after the hint for %s", quest) end
  if read.shown "HintBanner" then fail("the hint's banner stays") end
  local after, changed, moved = native.fingerprint(), {}, {}
  for key, line in pairs(before.lines) do
    if after.lines[key] ~= line then changed[key] = after.lines[key] end
  end
  for key, place in pairs(before.places) do
    if after.places[key] and read.distance(after.places[key], place) > SAME_PLACE then moved[key] = after.places[key] end
  end
  -- A part that a long idle loop shows and hides, or moves and rests, may have seemed steady before the hint; it
  -- comes back.
  hand.await(function()
    local now = native.fingerprint()
    for key in pairs(changed) do
      if now.lines[key] == before.lines[key] then changed[key] = nil end
    end
    for key in pairs(moved) do
      if now.places[key] and read.distance(now.places[key], before.places[key]) <= SAME_PLACE then moved[key] = nil end
    end
    return next(changed) == nil and next(moved) == nil
  end, LONGEST_LOOP)
  for key, line in pairs(changed) do fail("the hint for %s changed %s from %s to %s", quest, key, before.lines[key], line) end
  for key, place in pairs(moved) do
    fail("the hint for %s moved %s from %s to %s", quest, key, showPlace(before.places[key]), showPlace(place))
  end
  return quest
end

local function missing(names, isDone)
  local left = {}
  for _, name in ipairs(names) do left[#left + 1] = not isDone(name) and name or nil end
  return #left > 0 and table.concat(left, ", ")
end

-- The quests for which `isDone` fails, of those that can be finished.
function checks.missingQuests(script, isDone)
  return missing(read.contents().quests, function(quest) return isDone(quest) or read.indexOf(script.unreachable, quest) end)
end

function checks.complete(script, kids)
  local game, lists = native.game(), read.contents()
  if game.cats ~= CATS then fail("%d cats of %d are free; not %s", game.cats, CATS, missing(lists.cats, read.taken)) end
  if kids then return end
  local postcards = game.levelId == SECRET_LEVEL and 0 or POSTCARDS
  if game.postcards ~= postcards then
    fail("%d postcards of %d are found; not %s", game.postcards, postcards, missing(lists.postcards, read.taken))
  end
  local open = checks.missingQuests(script, read.finished)
  if open then fail("quests are left unfinished: %s", open) end
  for _, quest in ipairs(script.unreachable) do
    if native.finished(quest) then fail("%s is listed as unreachable, yet it was finished", quest) end
  end
end

return checks
