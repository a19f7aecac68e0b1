-- What a scene must hold before it is written. What only the game can tell, such as an unset reference or a
-- zoom area without a collider, `tambrel-dev bake` finds when it opens the scene.
local inputs = require "kit.inputs"

local checks = {}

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

-- The game gives an element the first timeline of its name, and that must begin where the element rests.
function checks.restPoses(all)
  local owners = {}
  for _, each in ipairs(all) do
    if each.timeline and owners[each.name] then each:refuse("has a second timeline of that name") end
    if each.timeline then owners[each.name] = each end
  end

  for _, each in ipairs(all) do
    local owner = each.binding and owners[each.name]
    if owner then
      local first = owner.timeline.keys[1]
      local isInPlace = each:localFrame():isNear(owner:localFrame() * first.offset)
      if not isInPlace or (first.scale - scaleVector(each.scale)):length() > 1e-5 then
        each:refuse("has a timeline that does not start at its rest pose")
      end
    end
  end
end

-- Every sound, sprite and text key that a field names must exist.
function checks.names(all, sources, output)
  local events = inputs.read(output .. "/Sounds/events.json") or ""
  local english = "\n" .. (inputs.read(sources .. "/languages/English.txt") or "")

  local function problemWith(text)
    local art, key = text:match("^Sprites/(.*)"), text:match("^%%(.+)%%$")
    if text:match("^event:/") and not events:find('"' .. text .. '"', 1, true) then return "sound" end
    if art and not inputs.hasArt(art) then return "sprite" end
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
