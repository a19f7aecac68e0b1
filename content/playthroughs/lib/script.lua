-- Reads a play-through. Its top level only declares blocks; the verbs in them run later.
local read = require "lib.readers"
local verbs = require "lib.verbs"

local function declarations(script)
  local words = {}

  local function add(block)
    block.line = debug.traceback():match(script.path:match("[^/]*$"):gsub("%p", "%%%0") .. ":(%d+):")
    script.blocks[#script.blocks + 1] = block
  end

  function words.setup(options)
    for key, value in pairs(options) do
      if script[key] == nil and key ~= "save" then error(("setup has no option '%s'"):format(key), 2) end
      script[key] = value
    end
  end

  function words.quest(names, play)
    names = type(names) == "table" and names or { names }
    add { kind = "quest", name = names[1], quests = names, play = play }
  end

  function words.visit(area) add { kind = "visit", name = area, play = function() verbs.zoom(area) end } end

  function words.cat(name, area)
    if area then words.visit(area) end
    add { kind = "cat", name = name, play = function()
      if area then verbs.zoom(area) end
      verbs.take(name)
    end }
  end

  function words.postcard(name, how)
    add { kind = "postcard", name = name, play = type(how) == "function" and how or function()
      verbs.zoom(how)
      verbs.take(name)
    end }
  end

  function words.once(name, play) add { kind = "once", name = name, play = play } end
  function words.kids(how) script.kids = how end
  function words.case(name, play, options) script.cases[#script.cases + 1] = { name = name, play = play, options = options or {} } end

  return words
end

local LIBRARY = { "assert", "error", "ipairs", "math", "next", "pairs", "print", "select", "string", "table", "tonumber", "tostring", "type" }

-- `vocabulary` is all that the script can call besides, which leaves it no way to change the scene.
return function(path, vocabulary)
  local script = { path = path, blocks = {}, cases = {}, kids = {}, unreachable = {}, catLevel = true, followHints = false }
  local words = declarations(script)
  for _, name in ipairs(LIBRARY) do words[name] = _G[name] end
  for _, module in ipairs { read, vocabulary } do
    for name, word in pairs(module) do words[name] = word end
  end
  setmetatable(words, { __index = function(_, name) error(("there is no word '%s'"):format(name), 2) end })

  local function run(file)
    local chunk, problem = loadfile(file, "t", words)
    if not chunk then error(problem, 0) end
    return chunk()
  end
  function words.include(name) return run(path:gsub("[^/]*$", "") .. name .. ".lua") end
  run(path)
  return script
end
