-- What comes up over the rest of the hub's menu.
local ui = require "ui.widgets"

local popups = {}

-- The dimmed screen is itself a button that closes the dialog, so the card is one too, which does nothing.
function popups.continueOrRestart(frame)
  local dialog = ui.image(frame, "ContinueRestartBackground", nil, { fill = -400, color = ui.DIM, solid = true, active = false })
  dialog:add("Button", { transition = "None" })
  local card = ui.card(dialog, "Card", { size = { 620, 520 } })
  card:add("Button", { transition = "None" })
  ui.image(card, "Cat", "marks/cat", { anchor = "top", at = { 0, 10 }, size = { 150, 150 } })
  ui.label(card, "Question", "%ContinueQuestion%", { at = { 0, 116 }, size = { 500, 130 }, fontSize = 42 })

  local size = { 500, 104 }
  ui.textButton(dialog, "RestartButton", "cream", "RestartButtonText", "%Restart level%", { at = { 0, -146 }, size = size, icon = "restart" })
  ui.textButton(dialog, "ContinueButton", "green", "ContinueButtonText2", "%Continue%", { at = { 0, -28 }, size = size, icon = "next" })
  ui.iconButton(dialog, "ExitContinueOrRestart", "red", "close", { at = { 276, 232 }, side = 88, iconName = "XImage" })
end

local function newContent(background)
  local popup = ui.card(background, "NewContent", { size = { 664, 860 }, active = false })
  local title = ui.image(popup, "Title", "frames/button_orange", { anchor = "top", at = { 0, -6 }, size = { 540, 112 } })
  ui.label(title, "Text", "%Something new!%", { fill = { 24, 20, 24, 10 }, fontSize = 44, outline = 3 })
  ui.pressable(ui.image(popup, "Banner", nil, { at = { 0, 52 }, size = { 590, 590 }, solid = true }))
  ui.textButton(popup, "SkipButton", "cream", "Text", "%Later%", { anchor = "bottom", at = { 0, 108 } })
end

local function kidsModeWarning(background)
  local popup = ui.box(background, "KidsModeWarning", { active = false })
  local card = ui.card(popup, "Banner", { size = { 640, 620 } })
  ui.image(card, "Balloon", "marks/balloon", { anchor = "top", at = { 88, 56 }, size = { 104, 130 } })
  ui.image(card, "Image", "marks/cat", { anchor = "top", at = { 0, 10 }, size = { 150, 150 } })
  ui.label(card, "KidsModeText", "%KidsMode%", { at = { 0, 196 }, size = { 540, 80 }, fontSize = 50 })
  ui.label(card, "Text", "%KidsModeWarning%", { at = { 0, 16 }, size = { 540, 270 }, color = ui.SOFT_INK })
  ui.textButton(popup, "ContinueKidsButton", "green", "Text", "%Turn on%", { at = { 142, -200 }, size = { 270, 104 } })
  ui.textButton(popup, "CancelKidsButton", "cream", "Text", "%Cancel%", { at = { -142, -200 }, size = { 270, 104 } })
end

function popups.notices(frame)
  local background = ui.image(frame, "PopupBackground", nil, { fill = -400, color = ui.DIM, solid = true, active = false })
  newContent(background)
  kidsModeWarning(background)
end

return popups
