-- The pause layer: the dimmed background and every panel on it.
local ui = require "ui.widgets"

local CAT_COUNT = 10
local ROW = { 520, 102 }

local function feedbackButton(panel)
  ui.cornerButton(panel, "FeedbackButton", "cream", "mail", "bottomRight", { iconName = "BackImage" })
end

local function progress(menu)
  ui.card(menu, "Progress", { at = { 0, 406 }, size = { 660, 210 } })
  local cats = ui.box(menu, "CatSlotHolder", { at = { 0, 448 }, size = { 600, 60 } })
  for i = 1, CAT_COUNT do ui.catSlot(cats, i, CAT_COUNT, { pitch = 58, side = 56, color = ui.SAND }) end

  local postcards = ui.fading(ui.box(menu, "CollectablesHolder", { at = { 0, 378 }, size = { 300, 64 } }))
  ui.postcardSlots(postcards, { pitch = 98, size = { 84, 64 }, hidden = { active = false } })
end

-- The controller puts the column at this very position in AR mode.
local function settings(menu)
  local column = ui.column(menu, "MobileSettings", { at = { 0, 289 }, pivot = { 0.5, 1 }, size = { ROW[1], 780 } })
  local function row(name, colour, icon, textName, text, active)
    ui.textButton(column, name, colour, textName, text, { size = ROW, icon = icon, active = active })
  end
  row("RestartLevelButton", "orange", "restart", "RestartButtonText", "%Restart level%")
  ui.stepper(column, "Quality", "", { size = ROW })
  row("MusicButton", "cream", "music", "MusicButtonText", "%Music%")
  row("SoundsButton", "cream", "sound", "SoundsButtonText", "%Sounds%")
  row("HapticButton", "cream", "haptic", "HapticText", "%Haptic%", false)
  row("RateNowButton", "cream", "star", "RateNowText", "%Rate the game%")
  row("SendFeedback", "cream", "mail", "SendFeedbackText", "%Send feedback%")
  row("MainMenuButton", "green", "home", "MainMenuText", "%Main menu%")
end

-- Takes the place of the column above in the desktop edition.
local function desktopSettings(menu)
  local column = ui.column(menu, "SteamSettings", {
    at = { 0, 289 }, pivot = { 0.5, 1 }, size = { ROW[1], 900 }, spacing = 2, active = false })
  local small = { size = { 460, 76 }, fontSize = 28 }
  local function row(name, colour, text) ui.textButton(column, name .. "Button", colour, name .. "ButtonText", text, small) end
  row("RestartLevel", "orange", "%Restart level%")
  ui.stepper(column, "Quality", "", small)
  ui.stepper(column, "FullScreen", "%Full screen%", small)
  ui.stepper(column, "Resolution", "", small)
  row("Apply", "blue", "%Apply%")
  ui.stepper(column, "Music", "%Music%", small)
  ui.stepper(column, "Sounds", "%Sounds%", small)
  row("MainMenu", "green", "%Main menu%")
  row("ExitGame", "red", "%Exit game%")
  row("Hint", "green", "%Watch a hint%")
  row("Controls", "cream", "%Controls%")
  ui.label(column, "Version", "", { size = { 300, 32 }, fontSize = 24, color = ui.WHITE })
end

local function pauseMenu(layer)
  local menu = ui.panel(layer, "PauseMenuGroup")
  feedbackButton(menu)
  progress(menu)
  ui.label(menu, "LevelName", "", { at = { 0, 568 }, size = { 460, 84 }, fontSize = 46, outline = 4 })
  ui.label(menu, "Version", "", { anchor = "bottom", at = { 0, 44 }, size = { 300, 40 }, fontSize = 24,
                                  color = rgba(0xfff4dc, 0.8) })
  settings(menu)
  desktopSettings(menu)
end

local function hintScreen(layer)
  local screen = ui.panel(layer, "HintScreenGroup")
  local card = ui.card(screen, "HintReadyScreen", { at = { 0, -60 }, size = { 600, 480 } })
  ui.image(card, "Professor", "tutorial/professor", { anchor = "top", at = { 0, 70 }, size = { 288, 336 } })
  ui.label(card, "Offer", "%HintOffer%", {
    at = { 0, 48 }, size = { 500, 150 }, fontSize = 40 })
  ui.textButton(card, "WatchHint", "green", "WatchHintText", "%Watch a hint%", {
    anchor = "bottom", at = { 0, 122 }, size = { 480, 124 }, icon = "bulb", fontSize = 42 })
  feedbackButton(screen)
end

local function credits(layer)
  local panel = ui.panel(layer, "Credits")
  local card = ui.card(panel, "PopupBG", { at = { 0, 80 }, size = { 620, 400 } })
  ui.label(card, "EndingText", "%Thank you for playing!%", { fill = 56, fontSize = 52 })
  ui.textButton(panel, "MainMenuButton", "green", "MainMenuBtnText", "%Main menu%", { at = { 0, -200 }, icon = "home" })
end

local function feedbackForm(layer)
  local form = ui.panel(layer, "SendFeedbackGroup")
  local card = ui.card(form, "FeedbackBack", { at = { 0, 44 }, size = { 664, 900 } })
  ui.inputField(card, "FeedbackInputField", "%FeedbackPrompt%", { anchor = "top", at = { 0, -264 }, size = { 570, 280 } })
  ui.label(card, "Title", "%Send feedback%", { anchor = "top", at = { 0, -74 }, size = { 560, 70 }, fontSize = 48 })
  ui.label(card, "WarningMessage", "%FeedbackDisclaimer%", {
    anchor = "bottom", at = { 0, 102 }, size = { 560, 110 }, fontSize = 24, color = ui.SOFT_INK })

  -- The screenshot is given a height of 505.8 and the screen's shape.
  local window = ui.image(card, "ScreenshotMask", "frames/well", { anchor = "top", at = { 0, -578 }, size = { 570, 316 } })
  window:add("Mask")
  ui.image(window, "FeedbackScreenshot", nil, { at = { 0, -2 }, size = { 284, 505.7698 }, scale = 0.57 })
  ui.textButton(form, "SendFeedback", "green", "SendFeedbackText", "%Send%", { at = { 0, -478 }, icon = "mail" })
end

local CONTROLS = {
  { "Controls1", "tutorial/hand", "%Tap to move closer%" },
  { "Controls4", "icons/size", "%Swipe to move%" },
  { "Controls5", "icons/back", "%Move back%" },
  { "Controls6", "icons/bulb", "%Watch a hint%" },
  { "Controls7", "icons/gear", "%Settings%" },
}

local function controlsHelp(layer)
  local panel = ui.panel(layer, "ControlsGroup")
  local card = ui.card(panel, "Image", { size = { 640, 700 } })
  local lines = ui.box(card, "Lines", { fill = 0 })
  local descriptions = ui.box(card, "Desc", { fill = 0 })
  for i, control in ipairs(CONTROLS) do
    local name, sprite, text = table.unpack(control)
    local y = 366 - 120 * i
    ui.image(card, name, sprite, { at = { -220, y }, size = { 68, 68 }, color = i > 1 and ui.INK or nil })
    ui.label(descriptions, "Desc" .. i, text, { at = { 56, y }, size = { 420, 96 }, align = "Left" })
    if i > 1 then ui.image(lines, "Line" .. i - 1, nil, { at = { 0, y + 60 }, size = { 540, 3 }, color = ui.SAND }) end
  end
  ui.image(card, "Controls12", "tutorial/touch_ring", { at = { -226, 276 }, size = { 36, 36 }, color = ui.SOFT_INK })
  ui.label(card, "Controls1Text", "Esc", { at = { -220, -40 }, size = { 80, 28 }, fontSize = 20, color = ui.SOFT_INK })
  ui.label(panel, "Title", "%Controls%", { at = { 0, 410 }, size = { 560, 80 }, fontSize = 54, outline = 4 })
end

local function popups(layer)
  local background = ui.image(layer, "PopupBackground", nil, { fill = 0, color = ui.DIM, solid = true, active = false })
  local function notice(name, text, buttonName)
    local card = ui.card(background, name, { size = { 600, buttonName and 420 or 260 }, active = false })
    ui.label(card, "Text", text, { fill = { 50, buttonName and 180 or 56, 50, 44 }, fontSize = 40 })
    if buttonName then
      ui.textButton(card, buttonName, "green", "Text", "%OK%", { anchor = "bottom", at = { 0, 108 }, size = { 300, 104 } })
    end
  end
  notice("FailedScreen", "%FeedbackFailed%", "CloseButton")
  notice("WaitingScreen", "%Sending%")
  notice("FeedbackSentScreen", "%FeedbackSent%", "FeedbackSentButton")
end

return function(canvas)
  local layer = ui.fading(ui.image(canvas, "BackgroundGroup", nil, { fill = 0, color = ui.DIM, solid = true }), true)
  local corners = ui.panel(layer, "BackAndSettinsGroup")
  ui.cornerButton(corners, "BackButton", "blue", "back", "topLeft")
  ui.fading(ui.cornerButton(corners, "SettingsButton", "orange", "gear", "topRight"))
  pauseMenu(layer)
  hintScreen(layer)
  credits(layer)
  feedbackForm(layer)
  controlsHelp(layer)
  popups(layer)
end
