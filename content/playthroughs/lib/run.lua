-- Runs a play-through in one of tambrel-dev's modes, and says where it failed.
local native = require "native"
local checks = require "lib.checks"
local hand = require "lib.hand"
local read = require "lib.readers"
local readScript = require "lib.script"
local solvers = require "lib.solvers"
local verbs = require "lib.verbs"

local fail = hand.fail
-- Thrown to leave the script when the game is to be quit and continued.
local INTERRUPTION = {}

local options, script, words
-- The case, the block and the verbs that are running, outermost first.
local trail = {}
local done, recorded, watched, takesAtOpening

-- Steps

local function show(value)
  if type(value) == "string" then return ("%q"):format(value) end
  if type(value) ~= "table" then return type(value) == "function" and "function" or tostring(value) end
  local parts = {}
  for key, entry in pairs(value) do parts[#parts + 1] = (math.type(key) and "" or key .. " = ") .. show(entry) end
  return "{ " .. table.concat(parts, ", ", 1, math.min(#parts, 6)) .. (#parts > 6 and ", ... }" or " }")
end

local function within(label, action, ...)
  trail[#trail + 1] = label
  if options.verbose and takesAtOpening then print(("%7.2f %s%s"):format(native.game().time, ("  "):rep(#trail - 1), label)) end
  local result = action(...)
  trail[#trail] = nil
  return result
end

local function takes()
  local game = native.game()
  return game.levelId and game.cats + game.postcards + game.itemsTaken or 0
end

function hand.afterTake()
  if options.resume and not hand.finger and takes() > takesAtOpening then error(INTERRUPTION) end
end

local function asStep(name, verb)
  return function(...)
    if not takesAtOpening then error(name .. " must be inside a quest, postcard, once or case", 2) end
    local arguments = table.pack(...)
    for i = 1, arguments.n do arguments[i] = show(arguments[i]) end
    local result = within(("%s(%s)"):format(name, table.concat(arguments, ", ")), verb, ...)
    hand.afterTake()
    return result
  end
end

-- Blocks

local function arrive()
  hand.finger = nil
  if script.catLevel then hand.ready() end
  takesAtOpening = takes()
end

local function enter()
  done, recorded, watched = {}, {}, {}
  read.forgetItems()
  if script.catLevel and not options.continues then checks.zoomAreas(script) end
  arrive()
end

local function start(save)
  if not options.continues then native.start(save or script.save) end
  enter()
end

local function reopen()
  native.reopen()
  arrive()
end

-- Those of the level's quests that the block finishes.
local function questsOf(block)
  if block.quests then return block.quests end
  local name = block.kind == "visit" and read.viewOf(block.name).camera or block.kind == "cat" and block.name
  return name and native.finished(name) ~= nil and { name } or {}
end

local function isOver(block)
  if block.kind == "cat" or block.kind == "postcard" then return read.taken(block.name) end
  local quest = questsOf(block)[1]
  if quest then return read.finished(quest) end
  return done[block]
end

-- A hint begins a moment before the block's first touch, so that it leaves out the way back from the last view.
local function record(quests, play)
  local function begin()
    hand.beforeTouch = function() end
    native.startRecording(quests[1])
    hand.wait(0.6)
  end
  hand.beforeTouch = begin
  play()
  if hand.beforeTouch == begin then begin() end
  native.endRecording()
  for i, quest in ipairs(quests) do
    recorded[quest] = true
    if i > 1 then native.copyHint(quests[1], quest) end
  end
end

-- A tutorial hides the pause menu, but does not come back to a level with a cat saved.
local function watchHint()
  if read.inTutorial() and native.game().cats > 0 then reopen() end
  local quest = native.nextQuest()
  if read.inTutorial() or not quest or watched[quest] then return end
  watched[quest] = within("watching the hint for " .. quest, checks.watchHint) ~= nil
  if not watched[quest] and not read.indexOf(script.unreachable, quest) then fail("%s has no hint; bake the level", quest) end
end

local function playBlock(block)
  local quests = questsOf(block)
  local function play()
    block.play()
    if hand.finger then fail("the finger is still down") end
    if block.kind == "once" or block.kind == "visit" and not quests[1] then
      done[block] = true
      return
    end
    if not hand.await(function() return isOver(block) end, 10) then fail("all its steps are done, but it is not finished") end
    hand.afterTake()
    if block.kind ~= "quest" then return end
    hand.wait(1.5)
    hand.awaitCamera()
    native.shotIfTouched(block.name .. " solved")
  end

  if options.hints and quests[1] then watchHint() end
  if options.record and quests[1] then record(quests, play) else play() end
end

-- In the order of the level's quests, and whatever finishes none last.
local function inHintOrder(blocks)
  local sorted, rank = {}, {}
  for i, block in ipairs(blocks) do
    sorted[i], rank[block] = block, read.indexOf(read.contents().quests, questsOf(block)[1]) or 1000 + i
  end
  table.sort(sorted, function(a, b) return rank[a] < rank[b] end)
  return sorted
end

-- A game that goes on from what another run achieved has played every block before the last one that is over,
-- and a once block has no aim of its own to tell by.
local function markOnceBlocksPassed(blocks)
  local isPassed = false
  for i = #blocks, 1, -1 do
    local block = blocks[i]
    if block.kind == "once" then
      if isPassed then done[block] = true end
    elseif isOver(block) then
      isPassed = true
    end
  end
end

-- `stopAt` is a block, a quest, or a function that says before each block whether that is far enough.
local function playBlocks(stopAt)
  local blocks = options.hints and script.followHints and inHintOrder(script.blocks) or script.blocks
  local isFarEnough = type(stopAt) == "function" and stopAt
  if options.continues then markOnceBlocksPassed(blocks) end
  for _, block in ipairs(blocks) do
    if isFarEnough then
      if isFarEnough() then return end
    elseif stopAt and (block.name == stopAt or read.indexOf(questsOf(block), stopAt)) then
      return
    end
    within(("%s %q"):format(block.kind, block.name), function()
      script.line = block.line
      if not isOver(block) then playBlock(block) end
    end)
  end
  script.line = nil
  if stopAt and not isFarEnough then fail("the play-through has no block '%s'", stopAt) end
end

-- Kids mode

local function nearestViewOf(cat)
  local best, least = nil, math.huge
  for _, view in ipairs(checks.openViews()) do
    local distance = read.distance(cat, view.camera)
    if distance < least and native.aim(cat, { camera = view.camera }).point then best, least = view.area, distance end
  end
  return best or fail("no close-up that is open in kids mode lets one touch %s; name one with kids { %s = ... } to learn why", cat, cat)
end

local function playKidsMode()
  if type(script.kids) == "function" then return script.kids() end
  for _, cat in ipairs(read.contents().cats) do
    within(("freeing %q"):format(cat), function()
      local how = script.kids[cat]
      if read.taken(cat) then return end
      if type(how) == "function" then return how() end
      hand.ready()
      if read.view() and native.aim(cat).point then return verbs.take(cat) end
      verbs.zoom(how or nearestViewOf(cat))
      verbs.take(cat)
    end)
  end
end

-- Failures

local function describeFailure(problem)
  if problem == INTERRUPTION or type(problem) == "table" then return problem end
  local line = script.line
  for level = 2, 60 do
    local frame = debug.getinfo(level, "Sl")
    if frame and frame.source == "@" .. script.path then
      line = frame.currentline
      break
    end
  end
  return { text = ("%s:%s %s\n  %s"):format(script.path, line and line .. ":" or "", table.concat(trail, " > "), problem) }
end

local function modeName()
  local parts = { options.name }
  for _, mode in ipairs { "kids", "resume", "hints", "record" } do parts[#parts + 1] = options[mode] and mode or nil end
  return table.concat(parts, "-")
end

-- Gives nothing, `INTERRUPTION` or the text of a failure.
local function attempt(pictureName, action)
  trail = {}
  local passed, failure = xpcall(action, describeFailure)
  if passed or failure == INTERRUPTION then return not passed and failure or nil end
  local isWritten, picture = pcall(native.failurePicture, pictureName .. "-failure")
  picture = isWritten and picture
  return ("%s\n  (seed %d, %d fps)%s"):format(failure.text, options.seed, options.fps, picture and " see " .. picture or "")
end

-- The modes

local function finish()
  native.shotIfTouched "the end"
  if not script.catLevel then return end
  checks.complete(script, options.kids)
  local unrecorded = options.record and checks.missingQuests(script, function(quest) return recorded[quest] end)
  if unrecorded then
    fail("no hint was recorded for %s, which another block finished; give each a block before that, or name both: quest({ a, b }, ...)", unrecorded)
  end
end

local function playThrough(stopAt)
  local outer, doneOutside = script, done
  script = readScript(native.scriptOf(native.game().levelId), words)
  enter()
  playBlocks(stopAt)
  if not stopAt then finish() end
  script, done = outer, doneOutside
end

local function possessions()
  local game = native.game()
  return ("%d cats, %d postcards and %s"):format(game.cats, game.postcards, show(read.inventory()))
end

local function runMain()
  local interruptions = 0
  local outcome = attempt(modeName(), function()
    start()
    if script.catLevel and not options.kids and not options.continues then
      within("looking for prizes behind walls", checks.nothingThroughWalls)
    end
  end)
  while not outcome or outcome == INTERRUPTION do
    outcome = attempt(modeName(), function()
      if interruptions > 0 then
        local before = possessions()
        within("continuing from the files", reopen)
        if possessions() ~= before then fail("the player quit with %s and continues with %s", before, possessions()) end
      end
      if options.kids and script.catLevel then playKidsMode() else playBlocks() end
      finish()
    end)
    if not outcome then break end
    interruptions = interruptions + 1
  end
  if outcome then error(outcome, 0) end

  local game = native.game()
  local summary = script.catLevel and ("%d cats, %d postcards"):format(game.cats, game.postcards) or "played"
  if options.resume then summary = ("%s, continued %d times"):format(summary, interruptions) end
  local unwatched = options.hints and script.catLevel and checks.missingQuests(script, function(quest) return watched[quest] end)
  if unwatched then summary = summary .. "; the menu never offered the hints for " .. unwatched end
  return ("%s: %s"):format(modeName(), summary)
end

local function runCases()
  local failures, count = {}, 0
  for i, case in ipairs(script.cases) do
    if case.name:find(options.cases, 1, true) then
      count = count + 1
      failures[#failures + 1] = attempt(("%s-case%d"):format(modeName(), i), function()
        script.line, takesAtOpening = nil, nil
        within(("case %q"):format(case.name), function()
          start(case.options.save)
          case.play()
        end)
      end)
    end
  end
  if #failures > 0 then error(("%s\n%d of %d cases failed"):format(table.concat(failures, "\n"), #failures, count), 0) end
  if count == 0 and options.cases ~= "" then error("no case is named like that", 0) end
  return ("%s: %d cases passed"):format(modeName(), count)
end

local function vocabulary()
  local all = { search = solvers.search, gridLinks = solvers.gridLinks, detent = verbs.detent, by = verbs.by, mode = options }
  local others = { upTo = playBlocks, playOn = function() playBlocks() end, playThrough = playThrough,
                   reopen = reopen, startFrom = start, expectOutOfReach = checks.expectOutOfReach }
  for _, module in ipairs { verbs, solvers, others } do
    for name, verb in pairs(module) do
      module[name] = all[name] or asStep(name, verb)
      all[name] = module[name]
    end
  end
  return all
end

return function(given)
  options = given
  words = vocabulary()
  script = readScript(options.script, words)
  return options.cases and runCases() or runMain()
end
