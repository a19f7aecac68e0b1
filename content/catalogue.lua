-- Every level, in play order. A level whose scene is not built yet is listed by its id alone, and the game
-- gets a placeholder for it. Raise a level's `saveVersion` whenever its elements, items or zoom areas change or
-- move: a snapshot holds their places.
local PACKS = {
  { name = "Egypt", postcards = "egypt",
    { 8, "The Domed House" }, { 10, "The Jackal's Gaze" }, { 15, "Harbour on the Nile" }, { 21, "Temple of Two Obelisks" } },
  { name = "Greece", postcards = "greece",
    { 5, "Village on the Water" }, { 13, "The Old Windmill" }, { 18, "Town of Blue Domes" }, { 20, "The Lighthouse" } },
  { name = "Germany", postcards = "germany",
    { 4, "The Cellar Tavern" }, { 11, "The Water Mill" }, { 17, "The Catapult Castle" }, { 22, "The Village Smithy" } },
  { name = "Wild West", postcards = "west",
    { 7, "The Town Hall" }, { 12, "The Railway Station" }, { 16, "The Windmill Barn" }, { 24, "The Old Mine" } },
  { name = "New York", postcards = "ny",
    { 2, "The Street Corner" }, { 3, "The Building Site" }, { 14, "The Picture Palace" }, { 23, "The Skyscraper" } },
  { name = "Tokyo", postcards = "tokyo",
    { 1, "The Corner Shop" }, { 9, "The Drone Tower" }, { 19, "The Tram District" }, { 25, "The Bayside Factory" } },
  { name = "Atlantis", postcards = "atlantis",
    { 26, "The Sunken City" }, { 27, "The Sunken Ship" }, { 28, "The Anchor House" }, { 29, "The Trident Tower" } },
  { name = "Seasons",
    { 30, "The Haunted House" }, { 31, "The Winter Cabin" }, { 32, "The Moon Gate" }, { 33, "The Summer Beach" } },
}
-- A pack's postcards are numbered through, but each seasonal level's on their own.
local POSTCARD_SETS = chain(each(PACKS, function(pack) return pack.postcards and { word = pack.postcards, count = 12 } end),
                            each({ "Hal", "X", "china", "summer" }, function(word) return { word = word, count = 3 } end))
local CATS_NEEDED_PER_LEVEL = 6
local OUT_OF_REACH = 9999

local catalogue = {}

catalogue.levelOrder = {
  menu = { name = "The Time Machine", id = 6, saveVersion = 1 },
  secret = { name = "The Professor's Secret", id = 102, saveVersion = 1 },
  packs = each(PACKS, function(pack, p)
    return { name = pack.name, levels = each(pack, function(entry, i)
      if not entry[2] then return { name = "???", id = 0, saveVersion = 1, requiredCats = OUT_OF_REACH } end
      return { name = entry[2], id = entry[1], saveVersion = entry.saveVersion or 1,
               requiredCats = ((p - 1) * 4 + i - 1) * CATS_NEEDED_PER_LEVEL }
    end) }
  end),
}

catalogue.gameVersion = { version = 1, buildNumber = 1, track = 0 }

-- The saved id of a postcard such as "egypt4": 1 to 96 through the game. Nil for a name that has no id of its own.
function catalogue.postcardId(name)
  local word, digits = name:match("^(%a+)([1-9]%d*)$")
  local last = 0
  for _, set in ipairs(POSTCARD_SETS) do
    if set.word == word and tonumber(digits) <= set.count then return last + tonumber(digits) end
    last = last + set.count
  end
end

return catalogue
