-- The two questions that come up over the level itself.
local ui = require "ui.widgets"

local dialogs = {}

-- One for each of the four cats that may be left behind, and a star for leaving none.
local MARK_COUNT = 5

function dialogs.nextLevel(canvas)
  local card = ui.card(canvas, "NextLevelDialogue", { at = { 0, -30 }, size = { 640, 700 }, scale = ui.FOLDED })
  ui.curtain(card, ui.CLEAR)
  ui.textButton(card, "StayButton", "cream", "StayButtonText", "%Stay here%", { anchor = "bottom", at = { 0, 104 } })
  ui.textButton(card, "NextLevelButton", "green", "NextLevelText", "%Next level%", {
    anchor = "bottom", at = { 0, 220 }, icon = "next" })
  ui.label(card, "ConragulationsText", "", { anchor = "top", at = { 0, -104 }, size = { 540, 124 }, fontSize = 48 })
  ui.label(card, "CollectedCatsText", "", { anchor = "top", at = { 0, -354 }, size = { 540, 120 }, color = ui.SOFT_INK })

  local cats = ui.box(card, "Cats", { anchor = "top", at = { 0, -228 }, size = { 560, 110 } })
  for i = 1, MARK_COUNT do
    local place = { at = ui.inRow(i, MARK_COUNT, 110), size = { 106, 106 } }
    local missing, won = "marks/cat_missing", "marks/cat"
    if i == MARK_COUNT then missing, won = "marks/star_missing", "marks/star" end
    ui.image(cats, "Missing" .. i, missing, place)
    ui.image(cats, "Win" .. i, won, merged(place, { active = false }))
  end
  ui.image(cats, "WinConfeti", "marks/confetti", { at = { 0, 350 }, size = { 700, 320 }, active = false })
end

function dialogs.exitGame(canvas)
  local popup = ui.image(canvas, "ExitGamePopup", nil, { fill = 0, color = ui.DIM, solid = true, active = false })
  local card = ui.card(popup, "Card", { size = { 620, 380 } })
  ui.label(card, "Question", "%Do you want to quit the game?%", { at = { 0, 66 }, size = { 520, 150 }, fontSize = 44 })
  ui.textButton(popup, "NoExitButton", "cream", "Text", "%No%", { at = { -135, -82 }, size = { 250, 104 } })
  ui.textButton(popup, "YesExitButton", "red", "Text", "%Yes%", { at = { 135, -82 }, size = { 250, 104 } })
end

return dialogs
