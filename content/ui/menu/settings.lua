-- The hub's settings. The controller centres the column by reckoning 120 units for each entry.
local ui = require "ui.widgets"

local ROW, PITCH = { 560, 106 }, 120

return function(frame)
  local panel = ui.panel(frame, "SettingsGroup")
  ui.heading(panel, "Title", "%Settings%", 568)
  local column = ui.column(panel, "SA2", { pivot = { 0.5, 1 }, size = { ROW[1], 1040 }, spacing = PITCH - ROW[2] })

  local function pops(entry) return entry:sound("Animate", "ui/pop") end
  local function row(name, icon, textName, text)
    return pops(ui.textButton(column, name .. "Button", "cream", textName, text, { size = ROW, icon = icon }))
  end
  pops(ui.stepper(column, "Quality", "", { size = ROW }))
  row("Music", "music", "MusicButtonText", "")
  row("Sounds", "sound", "SoundsButtonText", "")
  row("Haptic", "haptic", "HapticText", "")
  row("RateNow", "star", "RateNowText", "%Rate the game%")
  ui.caption(row("PlayGames", "person", "SignInText", "%Sign in%"), "SignOutText", "%Sign out%", 90, 40).active = false
  pops(ui.stepper(column, "Localization", "", { size = ROW, textName = "CurrentLanguageLabel", arrowName = "Language" }))
  row("KidsMode", "balloon", "KidsModeText", "")
  ui.label(column, "Version", "", { size = { 300, 40 }, fontSize = 26, outline = 3 })

  for _, name in ipairs { "Fullscreen", "Resolution", "MusicSlider", "SoundsSlider" } do ui.unseen(column, name .. "Button", "Image") end
end
