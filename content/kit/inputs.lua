-- The files that a bake reads. It lists them for the build, which bakes a scene again when one of them changes.
local inputs = {}

local noted = {}

-- Gives the path back.
function inputs.note(path)
  noted[path] = true
  return path
end

-- The whole file, or nil. For a missing one its folder is noted, which changes when the file appears.
function inputs.read(path)
  local file <close> = io.open(path, "rb")
  inputs.note(file and path or path:match("^(.*)/"))
  return file and file:read("a")
end

-- Whether there is a drawing such as "marks/cat".
function inputs.hasArt(name) return inputs.read(("%s/art/%s.svg"):format(baking.sources, name)) ~= nil end

-- The rule, as Make and Ninja read it, that `target` depends on all that was noted or required.
function inputs.rule(target)
  for name in pairs(package.loaded) do
    local path = package.searchpath(name, package.path)
    if path then inputs.note(path) end
  end

  local function escaped(path) return (path:gsub("[ #]", "\\%0"):gsub("%$", "$$")) end
  return ("%s: %s\n"):format(escaped(target), table.concat(each(sortedKeys(noted), escaped), " "))
end

return inputs
