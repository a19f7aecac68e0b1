-- What a play-through can know.
local native = require "native"

local readers = {}

-- The level's lists, which never change during a visit.
local contents, contentsOf

function readers.contents()
  local id = native.game().levelId
  if not contents or id ~= contentsOf then contents, contentsOf = native.contents(), id end
  return contents
end

function readers.indexOf(list, value)
  for i, entry in ipairs(list) do
    if entry == value then return i end
  end
end

-- An array of the level's script, such as "dials_List", stands for its members in its order: dials_1, dials_2
-- and so on. A list of names stands for itself, and any other name for a list of that one.
function readers.list(names)
  if type(names) == "table" then return names end
  if not names:match("List$") then return { names } end
  return readers.contents().arrays[names] or error(("the level's script has no array %s"):format(names), 0)
end

local function field(key, needs)
  return function(name)
    local value = native.element(name)[key]
    if value == nil and needs then error(("%s is not %s"):format(name, needs), 0) end
    return value
  end
end

readers.current, readers.detentOf = field("current", "animated"), field("detent", "animated")
readers.playing, readers.usable, readers.visible = field("playing", "animated"), field "usable", field "visible"
readers.position, readers.angles, readers.parentOf = field "position", field "angles", field "parent"

-- A place is an element's name or a point { x =, y =, z = } of the world.
local function pointOf(place) return type(place) == "table" and place or readers.position(place) end

function readers.onScreen(place)
  local point = pointOf(place)
  return native.screenPoint(point.x, point.y, point.z)
end

function readers.distance(a, b)
  a, b = pointOf(a), pointOf(b)
  return math.sqrt((a.x - b.x) ^ 2 + (a.y - b.y) ^ 2 + (a.z - b.z) ^ 2)
end

-- The index and the entry of the place nearest to the part.
function readers.nearest(part, places)
  places = readers.list(places)
  local best, least = nil, math.huge
  for i, place in ipairs(places) do
    local distance = readers.distance(part, place)
    if distance < least then best, least = i, distance end
  end
  return best, places[best]
end

-- Both names of an item, given either: in the world and in the inventory.
function readers.itemNames(name)
  local lists = readers.contents()
  local index = readers.indexOf(lists.worldItems, name) or readers.indexOf(lists.inventoryItems, name)
  if index then return lists.worldItems[index], lists.inventoryItems[index] end
end

function readers.holding(item)
  local _, held = readers.itemNames(item)
  if not held then error(item .. " is no item", 0) end
  return readers.indexOf(native.inventory(), held) ~= nil
end

-- The game keeps no list of spent items, and one that is neither in the world nor held may also be yet to appear.
local everHeld = {}

function readers.forgetItems() everHeld = {} end

-- Of a cat, a postcard or an item.
function readers.taken(name)
  local inWorld = readers.itemNames(name)
  if not inWorld then return native.element(name).collected end
  everHeld[inWorld] = everHeld[inWorld] or readers.holding(name)
  return readers.holding(name) or (everHeld[inWorld] or native.finished(inWorld) == true) and not readers.visible(inWorld)
end

function readers.finished(quest)
  local finished = native.finished(quest)
  if finished == nil then error(("the level has no quest '%s'"):format(quest), 0) end
  return finished
end

-- The registered close-up of an area or a camera.
function readers.viewOf(name)
  for _, view in ipairs(readers.contents().views) do
    if view.area == name or view.camera == name then return view end
  end
  error(name .. " is no registered zoom area or camera", 0)
end

function readers.inView(name) return native.game().camera == readers.viewOf(name).camera end
function readers.view() return native.game().camera end
function readers.inTutorial() return native.game().tutorial == true end
function readers.earned(achievement) return native.earned("ACHIEVEMENT_" .. achievement:gsub("^ACHIEVEMENT_", "")) end
readers.achievements, readers.entry = native.achievements, native.entry
function readers.shown(control, text) return native.control(control, text).shown end
function readers.placeOf(control) return native.control(control).screen end
function readers.textOf(control) return native.control(control).text end

-- Whether a person could touch it now, and if not, why.
function readers.touchable(name)
  local aim = native.aim(name)
  return aim.point ~= nil, aim.refusal
end

readers.home, readers.sees = native.home, native.sees

-- Whether every piece of a board stands on a slot: where one of its pieces stood when the scene started.
function readers.seated(pieces)
  for _, piece in ipairs(readers.list(pieces)) do
    local least = math.huge
    for _, other in ipairs(readers.list(pieces)) do
      least = math.min(least, readers.distance(piece, readers.home(other)))
    end
    if least > 0.001 then return false end
  end
  return true
end

readers.game, readers.inventory, readers.nextQuest = native.game, native.inventory, native.nextQuest

return readers
