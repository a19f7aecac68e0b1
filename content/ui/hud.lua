-- What lies over the level while it is played. Returns the cat slots.
local ui = require "ui.widgets"

local CAT_COUNT, ITEM_POINTER_COUNT = 10, 5
local BAR_HEIGHT = 115
local BULB = rgba(0xffd84d)

local function catSlots(frame)
  local holder = ui.image(frame, "CatSlotHolder", "frames/pill", {
    anchor = "topLeft", pivot = { 0, 0.5 }, at = { 18, -62 }, size = { 564, 72 }, color = ui.SHADE })
  return times(CAT_COUNT, function(i)
    local slot = ui.catSlot(holder, i, CAT_COUNT, { pitch = 53, side = 52, color = rgba(0xfff4dc, 0.5) })
    ui.image(slot, "Effect" .. i, "marks/burst", { fill = -18, color = rgba(0xffffff, 0.8), active = false })
    return slot
  end)
end

local function catCounter(frame)
  local counter = ui.button(frame, "CatCountBack", "cream", {
    anchor = "topLeft", at = { 128, -160 }, size = { 220, 92 }, active = false })
  ui.image(counter, "Cat1", "marks/cat", { anchor = "left", at = { 52, 5 }, size = { 60, 60 } })
  ui.caption(counter, "CollectedCatsCount", "0/10", 86, 18)
end

-- Shown for a moment when a postcard is found. A postcard appears by growing.
local function postcards(frame)
  local holder = ui.card(frame, "CollectablesHolder", { anchor = "top", at = { 0, -210 }, size = { 450, 176 } })
  holder:get("Image").raycastTarget = false
  ui.fading(holder, true)
  ui.postcardSlots(holder, { pitch = 126, y = 6, size = { 114, 88 }, hidden = { scale = ui.FOLDED } })
end

-- The badge tells that hints are behind it too.
local function menuButton(frame)
  local button = ui.cornerButton(frame, "ExitToMenuButton", "orange", "menu", "topRight", { iconName = "BackImage" })
  local badge = ui.image(button, "Badge", "frames/disc", { at = { 36, -34 }, size = { 46, 46 }, color = ui.INK })
  ui.image(badge, "Bulb", "icons/bulb", { size = { 32, 32 }, color = BULB })
end

local function arControls(frame)
  ui.textButton(frame, "ResetArButton", "blue", "Text", "%Reset%", {
    anchor = "topLeft", at = { 148, -160 }, size = { 260, 92 }, icon = "restart", iconName = "Image", active = false })
  ui.slider(frame, "ARHeightSlider", { anchor = "bottom", at = { 0, 450 }, icon = "height", active = false })
  ui.slider(frame, "ARSizeSlider", { anchor = "bottom", at = { 0, 355 }, icon = "size", active = false })
  ui.iconButton(frame, "ARSTartButton", "green", "check", { anchor = "bottom", at = { 0, 240 }, side = 116, active = false })
end

-- The controller holds the bar at (0, 115) and fills it leftwards from x = 300. Anchored a little left of the
-- middle, its first item keeps clear of a portrait screen's edge.
local function inventory(frame)
  local bar = ui.box(frame, "Inventory", { anchor = { 0.48, 0 }, at = { 0, BAR_HEIGHT }, size = { 712, 100 } })
  ui.image(bar, "Slot", "frames/item_slot", { at = { 300, 0 }, size = { 100, 100 }, enabled = false })
end

-- Without it a hint looks like the game itself, deaf to every touch.
local function hintBanner(canvas)
  local banner = ui.image(canvas, "HintBanner", "frames/pill", {
    anchor = "topLeft", pivot = { 0, 0.5 }, at = { 18, -142 }, size = { 564, 72 }, color = ui.INK, active = false })
  ui.image(banner, "Bulb", "icons/bulb", { anchor = "left", at = { 44, 0 }, size = { 44, 44 }, color = BULB })
  ui.label(banner, "Text", "%HintPlaying%", { at = { 26, 0 }, size = { 464, 60 }, fontSize = 30, color = ui.WHITE, wrap = false })
end

local function pointers(canvas)
  ui.image(canvas, "Pointer", "tutorial/drag_hand", {
    size = { 144, 180 }, pivot = { 0.41, 0.79 }, color = ui.CLEAR, active = false })
  ui.image(canvas, "AlienIcon", "marks/cat", { size = { 100, 100 }, active = false })
  for i = 1, ITEM_POINTER_COUNT do
    ui.image(canvas, "ItemPointer" .. i, "tutorial/item_pointer", { size = { 120, 120 }, scale = 0 })
  end
end

return function(canvas)
  local frame = ui.fading(ui.box(canvas, "SA", { fill = 0 }))
  -- At the bottom, because the tutorial's hand points at it from above.
  ui.cornerButton(ui.box(frame, "NormalMode", { fill = 0 }), "Back", "blue", "back", "bottomLeft", {
    at = { 70, BAR_HEIGHT }, iconName = "BackIcon", active = false })
  catCounter(frame)
  local slots = catSlots(frame)
  postcards(frame)
  menuButton(frame)
  ui.iconButton(frame, "SettingsButton", "blue", "gear", { anchor = "topRight", at = { -68, -184 }, active = false })

  local nextLevelPlace = { anchor = "bottomRight", at = { -188, 232 }, size = { 340, 100 } }
  ui.textButton(frame, "NextLevelButton", "green", "Text", "%Next level%",
                merged(nextLevelPlace, { icon = "next", iconName = "Image", fontSize = 34, active = false }))
  ui.box(frame, "NextLevelButtonNormalPos", nextLevelPlace)
  arControls(frame)
  inventory(frame)
  hintBanner(canvas)
  pointers(canvas)
  return slots
end
