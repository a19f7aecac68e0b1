-- The canvases without a level. The stand-alone form waits inactive, as it would cover the others.
require "ui.level"(root "Shared")
local form = root "Form"
form.active = false
require "ui.feedback"(form)
