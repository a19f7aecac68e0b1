-- The interface that every level scene has, built below `parent`. Returns its fields of `LevelShared`.
local ui = require "ui.widgets"
local dialogs = require "ui.dialogs"

local function fullScreenPicture(canvas, name, active)
  return ui.box(canvas, name, { fill = 0, active = active }):add("RawImage", { raycastTarget = false })
end

local function gameCanvas(parent, isHub)
  local canvas = ui.canvas(parent, "GameUI", ui.ORDER.game)
  ui.image(canvas, "LevelCompleteTabFader", nil, { fill = 0, color = ui.DIM, active = false })
  local catSlots = require "ui.hud"(canvas)
  require "ui.tutorial"(canvas, isHub)
  dialogs.nextLevel(canvas)
  require "ui.pause"(canvas)
  dialogs.exitGame(canvas)
  ui.image(canvas, "Reference", nil, { size = { 712, 1264 }, color = ui.SHADE, active = false })
  return canvas:add("GameUI"), catSlots
end

-- Shown for a moment when a save fails, above the fader since a scene may be changing, and clear of the bars
-- and buttons at the bottom of a level.
local function saveNotice(canvas)
  local notice = ui.fading(ui.image(canvas, "SaveNotice", "frames/pill", {
    anchor = "bottom", at = { 0, 350 }, size = { 620, 96 }, color = ui.INK }), true)
  ui.image(notice, "Alert", "icons/alert", { anchor = "left", at = { 54, 0 }, size = { 50, 50 }, color = rgba(0xffb347) })
  ui.label(notice, "Text", "%SaveFailed%", { fill = { 94, 8, 30, 8 }, fontSize = 28, color = ui.WHITE })
end

local function topCanvas(parent)
  local canvas = ui.canvas(parent, "TopUI", ui.ORDER.top)
  local frame = ui.box(canvas, "SA", { fill = 0 })
  ui.label(frame, "FrameRateCounter", "", {
    anchor = "bottom", at = { 0, 30 }, size = { 200, 40 }, fontSize = 28, outline = 3, active = false })
  local fader = ui.image(canvas, "Fader", nil, { fill = 0, color = rgba(0x000000), solid = true })
  ui.label(fader, "LevelName", "", { size = { 640, 300 }, fontSize = 64, color = ui.CLEAR })
  saveNotice(canvas)
  ui.image(canvas, "DebugUIBlocker", nil, { fill = 0, color = ui.SHADE, solid = true, enabled = false })
  return canvas:add("TopUI")
end

return function(parent, isHub)
  local pictures = ui.canvas(parent, "ScenePicture", ui.ORDER.scene)
  local arRawImage = fullScreenPicture(pictures, "ArRawImage", false)
  local rawImage = fullScreenPicture(pictures, "RawImage")
  local gameUI, catSlots = gameCanvas(parent, isHub)
  return {
    rawImage = rawImage,
    arRawImage = arRawImage,
    gameUI = gameUI,
    topUI = topCanvas(parent),
    catSlots = catSlots,
    catSlotsFill = each(catSlots, function(slot) return slot.children[1] end),
    catSlotsEffect = each(catSlots, function(slot) return slot.children[2] end),
    greyButtonSliced = "Sprites/frames/button_grey",
  }
end
