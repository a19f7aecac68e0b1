-- The strip of pages and the timeline under it. The controller spreads both out to suit the screen.
local inputs = require "kit.inputs"
local ui = require "ui.widgets"
local ERAS = require "ui.menu.eras"
local PACKS = require("catalogue").levelOrder.packs

local CAT_COUNT, POSTCARD_COUNT = 10, 3
local ROW, ROW_PITCH, FIRST_ROW_Y = { 664, 150 }, 154, 106
local PICTURE_X, TEXT_X, TEXT_WIDTH, UPPER_Y, LOWER_Y = -256, 66, 480, 36, -22
-- Where the controller's numbers put the dots, from the bottom.
local TIMELINE_Y = 127

-- A level has its own picture once art/eras/level<id>.svg is drawn, and until then its era's.
local function levelPicture(row, entry, era)
  local place = { at = { PICTURE_X, 6 }, size = { 112, 112 } }
  if inputs.hasArt("eras/level" .. entry.id) then return ui.image(row, "Picture", "eras/level" .. entry.id, place) end

  local tile = ui.image(row, "Picture", "frames/rounded", merged(place, { color = rgba(era.colour, 0.45) }))
  ui.image(tile, "Era", "eras/" .. era.art, { fill = 3, color = entry.id == 0 and rgba(0x5a3518, 0.3) or nil })
  return tile
end

local function catMarks(row, isBuilt)
  local place = { at = { TEXT_X, LOWER_Y }, size = { TEXT_WIDTH, 48 }, active = isBuilt }
  local slots, saved = ui.box(row, "Progress", place), ui.box(row, "CompleteProgress", place)
  return slots, times(CAT_COUNT, function(i)
    local at = ui.inRow(i, CAT_COUNT, TEXT_WIDTH / CAT_COUNT)
    ui.image(slots, "Star" .. i, "marks/cat_empty", { at = at, size = { 42, 42 }, color = ui.SAND })
    return ui.image(saved, "Star" .. i, "marks/cat", { at = at, size = { 48, 48 }, active = false })
  end)
end

local function postcardMarks(row, isBuilt)
  local holder = ui.box(row, "Collectables", { at = { 234, UPPER_Y }, size = { 144, 36 }, active = isBuilt })
  return times(POSTCARD_COUNT, function(i)
    return ui.image(holder, "Collectable" .. i, "marks/postcard_missing", { at = ui.inRow(i, POSTCARD_COUNT, 48), size = { 45, 35 } })
  end)
end

-- Lies over the cat marks, and says how many cats are still to be saved.
local function lock(row)
  local bar = ui.image(row, "Lock", "frames/pill", {
    at = { TEXT_X, LOWER_Y }, size = { TEXT_WIDTH + 4, 54 }, color = rgba(0x8a6a48), active = false })
  ui.image(bar, "Padlock", "marks/padlock", { at = { -84, 4 }, size = { 60, 60 } })
  ui.image(bar, "Cat", "marks/cat", { at = { 80, 1 }, size = { 48, 48 } })
  return bar, ui.label(bar, "requiredCats", "", { size = { 100, 50 }, fontSize = 38, color = ui.WHITE })
end

local function levelButton(list, i, entry, era)
  local isBuilt = entry.id ~= 0
  local row = ui.button(list, "Level" .. i, "cream", { at = { 0, FIRST_ROW_Y - (i - 1) * ROW_PITCH }, size = ROW })
  local picture = levelPicture(row, entry, era)
  local badge = ui.image(row, "Badge", "marks/bead", { at = { PICTURE_X - 48, 48 }, size = { 52, 52 }, color = rgba(era.colour) })
  local slots, cats = catMarks(row, isBuilt)
  local bar, missing = lock(row)
  if not isBuilt then
    ui.label(row, "Soon", "%Coming soon%", { at = { TEXT_X, LOWER_Y }, size = { TEXT_WIDTH, 48 }, fontSize = 30,
                                            align = "Left", color = ui.SOFT_INK })
  end

  return row:add("LevelButton", {
    button = row, frame = row, levelImage = picture, progress = cats, emptyStarsParent = slots,
    lockImage = bar, requiredCats = missing, collectables = postcardMarks(row, isBuilt),
    levelName = ui.label(row, "LevelName", "", { at = { -13, UPPER_Y }, size = { 322, 58 }, fontSize = 32, align = "Left" }),
    levelIndex = ui.label(badge, "LevenIndex", "", { fill = 4, fontSize = 24, outline = 2, wrap = false }),
    kidsModeIcon = ui.image(row, "KidsModeIcon", "marks/balloon", { at = { PICTURE_X + 48, -22 }, size = { 48, 60 }, active = false }),
    collectableBlue = "Sprites/marks/postcard", starYellow = "Sprites/marks/cat", lastSelectedLevel = "Sprites/frames/button_gold",
  })
end

local function page(strip, number)
  local sheet = ui.box(strip, "LevelSelect" .. number, { size = { 712, 1264 } })
  ui.looping(ui.image(sheet, "Image", "eras/" .. ERAS[number].art, { at = { 0, 360 }, size = { 600, 350 } }),
             { position = { { 0, 0, 0, 0 }, { 2.2, 0, 7, 0 }, { 4.4, 0, 0, 0 } } })
  return sheet
end

local function timeline(screen)
  local function onLine(size) return { anchor = "bottom", at = { 0, TIMELINE_Y }, size = size } end
  local ribbon = ui.image(screen, "Lenta", nil, merged(onLine { 20000, 16 }, { color = rgba(0x6b3d1c) }))
  ui.image(ribbon, "Thread", nil, { fill = { 0, 4, 0, 4 }, color = rgba(0xfff4dc) })
  ui.image(screen, "CurrentPoint", "marks/marker", onLine { 70, 70 }):sound("Play", "ui/tick")

  local points = ui.box(screen, "TimelinePoints", { anchor = "bottom" })
  for i, era in ipairs(ERAS) do
    ui.label(points, "Year" .. i, era.year, { size = { 360, 56 }, fontSize = 38, outline = 4 })
    ui.image(points, "TimelinePoint" .. i, "marks/bead", { size = { 30, 30 }, color = rgba(era.colour) })
  end

  local tabs = ui.unseen(screen, "SteamTimelinePoints")
  for i in ipairs(ERAS) do ui.unseen(tabs, "ThemeButton" .. i, "Button") end
  ui.unseen(tabs.children[1], "SelectedThemeIcon", "Image")
end

-- Gives the eras' groups and the levels' buttons.
return function(frame)
  local screen = ui.panel(frame, "LevelSelectGroup")
  local strip = ui.box(screen, "ScrollParent", { fill = 0 })
  local groups, buttons = {}, {}
  for number, pack in ipairs(PACKS) do
    local list = ui.fading(ui.box(page(strip, number), "LevelListGroup" .. number, { fill = 0 }))
    ui.heading(list, "EraName", "%" .. pack.name .. "%", 578)
    for i, entry in ipairs(pack.levels) do buttons[#buttons + 1] = levelButton(list, i, entry, ERAS[number]) end
    groups[number] = list
  end
  require "ui.menu.statistics"(page(strip, #ERAS))
  timeline(screen)
  ui.image(screen, "SwipeTutorialIcon", "tutorial/drag_hand", { size = { 144, 180 }, color = ui.CLEAR })
  return groups, buttons
end
