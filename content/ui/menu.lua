-- The hub's menu canvas. Call it with the fields of `Level6`, among which it sets the interface's references.
local ui = require "ui.widgets"
local ERAS = require "ui.menu.eras"
local popups = require "ui.menu.popups"

-- The controller fades them by turns, and until it first does the topmost shows.
local function backgrounds(main)
  local holder = ui.image(main, "Backgrounds", nil, { fill = 0, color = rgba(0xffe9c4), active = false })
  for i = #ERAS, 1, -1 do
    ui.image(holder, "BlurBack" .. i, "skies/" .. ERAS[i].art, { size = { 3240, 1280 }, color = i == 1 and ui.WHITE or ui.CLEAR })
  end
end

-- Around the professor's last speech, which lies across the middle of the screen.
local function homecoming(frame)
  local scene = ui.box(frame, "Homecoming", { active = false })
  ui.looping(ui.image(scene, "Confetti", "marks/confetti", { at = { 0, 380 }, size = { 700, 320 } }),
             { position = { { 0, 0, 0, 0 }, { 1.5, 0, 16, 0 }, { 3, 0, 0, 0 } } })
  ui.image(scene, "Home", "eras/home", { at = { 0, -360 }, size = { 660, 385 } })
end

local function cornerButtons(frame)
  local buttons = ui.fading(ui.box(frame, "BackAndSettinsGroup", { fill = 0 }))
  ui.fading(ui.cornerButton(buttons, "BackButton", "blue", "back", "topLeft"))
  ui.fading(ui.cornerButton(buttons, "SettingsButton", "orange", "gear", "topRight"))
  ui.unseen(buttons, "DiscordButton", "Button")
  ui.unseen(buttons, "ControlsButton", "Button")
end

local function unseenPanels(frame)
  local arDialog = ui.unseen(frame, "ArDialogGroupMenu", "Button", "CanvasGroup")
  ui.unseen(arDialog, "ARBtn", "Image")
  ui.unseen(arDialog, "NormalBtn", "Image")
  ui.unseen(ui.unseen(frame, "StartScreen", "CanvasGroup"), "ContinueButton", "Button")
  ui.unseen(frame, "ControlsGroup", "CanvasGroup")
end

return function(controller)
  local canvas = ui.canvas(root "Menu", "MenuUI", ui.ORDER.menu)
  local main = ui.panel(canvas, "MainGroup")
  backgrounds(main)

  local frame = ui.fading(ui.box(main, "S2", { fill = 0 }))
  controller.levelSelectGroups, controller.levelButtons = require "ui.menu.level_select"(frame)
  require "ui.menu.settings"(frame)
  homecoming(frame)
  cornerButtons(frame)
  unseenPanels(frame)
  popups.continueOrRestart(frame)
  popups.notices(frame)

  ui.image(canvas, "Fade", nil, { fill = 0, color = ui.CLEAR })
  ui.unseen(canvas, "ExitGameButton", "Button")
  local dimmer = ui.image(canvas, "PostcardBack", nil, { fill = 0, color = ui.CLEAR, solid = true, active = false })
  local photograph = ui.box(dimmer, "Postcard", {})
  photograph:add("RawImage", { raycastTarget = false })
  ui.image(photograph, "Mount", "frames/mount", { fill = -4 })
  controller.menu = canvas:add("MenuUI")
end
