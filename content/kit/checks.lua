-- What a scene must hold before it is written. What only the game can tell, such as an unset reference or a
-- zoom area without a collider, `tambrel-dev bake` finds when it opens the scene.
local checks = {}

local function readFile(path)
  local file <close> = io.open(path, "rb")
  return file and file:read("a")
end

-- The game tells an animated element from a plain one by its name alone.
function checks.kinds(all)
  local animatedNames = {}
  for _, each in ipairs(all) do
    if each.timeline then animatedNames[each.name] = true end
  end
  for _, each in ipairs(all) do
    local isBoundAnimated = each.binding and each.binding.animated
    if isBoundAnimated and not animatedNames[each.name] then each:refuse("is bound as animated but has no timeline") end
    if each.timeline and not isBoundAnimated then each:refuse("has a timeline but is not bound as animated") end
    if each.binding and not isBoundAnimated and animatedNames[each.name] then
      each:refuse("is bound as plain but shares its name with a timeline")
    end
  end
end

-- Every sound, sprite and text key that a field names must exist.
function checks.names(all, sources, output)
  local events = readFile(output .. "/Sounds/events.json") or ""
  local english = "\n" .. (readFile(sources .. "/languages/English.txt") or "")

  local function problemWith(text)
    local art, key = text:match("^Sprites/(.*)"), text:match("^%%(.+)%%$")
    if text:match("^event:/") and not events:find('"' .. text .. '"', 1, true) then return "sound" end
    if art and not readFile(sources .. "/art/" .. art .. ".svg") then return "sprite" end
    if key and not (english:find("\n" .. key .. ",", 1, true) or english:find('\n"' .. key .. '",', 1, true)) then
      return "text key"
    end
  end

  local function search(owner, fields, source)
    for _, value in pairs(fields) do
      local kind = getmetatable(value)
      if type(value) == "string" and problemWith(value) then
        owner.source = source or owner.source
        owner:refuse(("names the unknown %s '%s'"):format(problemWith(value), value))
      elseif type(value) == "table" and kind ~= Node and kind ~= Component then
        search(owner, value, source)
      end
    end
  end

  for _, each in ipairs(all) do
    for _, component in ipairs(each.components) do search(each, component, component.source) end
  end
end

return checks
