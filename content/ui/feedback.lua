-- The stand-alone feedback form, built below `parent`. Returns its `FeedbackUI`.
local ui = require "ui.widgets"

return function(parent)
  local canvas = ui.canvas(parent, "FeedbackUI", ui.ORDER.form)
  ui.card(canvas, "Card", { size = { 664, 800 } })
  local title = ui.label(canvas, "Title", "%Send feedback%", { at = { 0, 326 }, size = { 560, 70 }, fontSize = 48 })
  local detail = ui.inputField(canvas, "Detail", "%FeedbackPrompt%", { at = { 0, 86 }, size = { 570, 380 } })
  local submit = ui.textButton(canvas, "SubmitButton", "green", "Text", "%Send%", { at = { 148, -292 }, size = { 274, 104 } })
  local cancel = ui.textButton(canvas, "CancelButton", "cream", "Text", "%Cancel%", { at = { -148, -292 }, size = { 274, 104 } })
  local disclaimer = ui.label(canvas, "Disclaimer", "%FeedbackDisclaimer%", {
    at = { 0, -172 }, size = { 560, 110 }, fontSize = 24, color = ui.SOFT_INK })

  return canvas:add("FeedbackUI", {
    root = canvas,
    Title = title,
    Detail = detail,
    Detail_TextArea_Placeholder = detail:find "Text Area/Placeholder",
    Detail_TextArea_Text = detail:find "Text Area/Text",
    SubmitButton = submit,
    SubmitButton_Text = submit:find "Text",
    CancelButton = cancel,
    CancelButton_Text = cancel:find "Text",
    Disclaimer = disclaimer,
  })
end
