-- The vocabulary of the interface. Every widget is made as `ui.widget(parent, name, ..., options)` and returns
-- its node. Lengths are canvas units, of which a portrait screen has 712 by 1264; y runs upwards.
--
--     local card = ui.card(canvas, "Question", { size = { 600, 400 } })
--     ui.textButton(card, "Yes", "green", "Text", "%Yes%", { anchor = "bottom", at = { 0, 100 } })
--
-- Options of every widget:
--   anchor    a side or corner of the parent, such as "top" or "bottomLeft", or {x, y} in fractions; else its centre
--   at, size  from the anchor to the pivot; width and height
--   pivot     {x, y} in fractions of the widget; else its centre
--   fill      in place of the above: covers the parent, less a margin, or {left, bottom, right, top}
--   active, scale
--
-- A canvas's binding knows a widget by the names on its path, so a holder cannot be added or renamed freely.
local ui = {}

ui.INK = rgba(0x5a3518)
ui.SOFT_INK = rgba(0x96703f)
ui.SAND = rgba(0xe6d0a6)
ui.WHITE = rgba(0xffffff)
ui.CLEAR = rgba(0xffffff, 0)
-- Behind a panel, and behind what lies directly on the scene.
ui.DIM = rgba(0x2b1a0e, 0.5)
ui.SHADE = rgba(0x2b1a0e, 0.36)

-- The scale of a panel that pops up.
ui.FOLDED = { 0, 0, 1 }

-- The scene's picture lies under the hub's menu, and that under the professor and the fader.
ui.ORDER = { scene = -100, menu = 0, game = 10, form = 20, top = 100 }

local ANCHORS = {
  topLeft = { 0, 1 }, top = { 0.5, 1 }, topRight = { 1, 1 },
  left = { 0, 0.5 }, centre = { 0.5, 0.5 }, right = { 1, 0.5 },
  bottomLeft = { 0, 0 }, bottom = { 0.5, 0 }, bottomRight = { 1, 0 },
}

-- The sprites that stretch, with the left, bottom, right and top edges that do not.
local BORDERS = {
  ["frames/card"] = { 60, 72, 60, 60 },
  ["frames/speech"] = { 44, 50, 44, 44 },
  ["frames/well"] = { 30, 30, 30, 34 },
  ["frames/pill"] = { 39, 39, 39, 39 },
}
for _, colour in ipairs { "green", "orange", "blue", "red", "grey", "cream", "gold" } do
  BORDERS["frames/button_" .. colour] = { 34, 44, 34, 36 }
end

-- A button's face lies this far above its centre, because of the lip.
local FACE = 5
local CORNER_BUTTON, CORNER_INSET = 100, 68

local function placement(options)
  if not options.fill then
    local anchor = type(options.anchor) == "table" and options.anchor
      or assert(ANCHORS[options.anchor or "centre"], "unknown anchor")
    return { anchorMin = anchor, anchorMax = anchor, pivot = options.pivot, sizeDelta = options.size,
             anchoredPosition = options.at }
  end
  local margin = options.fill
  local left, bottom, right, top = table.unpack(type(margin) == "table" and margin or { margin, margin, margin, margin })
  return { anchorMin = { 0, 0 }, anchorMax = { 1, 1 }, sizeDelta = { -left - right, -bottom - top },
           anchoredPosition = { (left - right) / 2, (bottom - top) / 2 } }
end

-- An empty rectangle.
function ui.box(parent, name, options)
  local box = parent:child(name)
  box.active, box.scale = options.active ~= false, options.scale
  box:add("RectTransform", placement(options))
  return box
end

function ui.canvas(parent, name, sortOrder)
  local canvas = ui.box(parent, name, {})
  canvas:add("Canvas", { sortOrder = sortOrder })
  return canvas
end

-- Lets a widget fade as one. A `hidden` one starts unseen and out of reach.
function ui.fading(widget, hidden)
  widget:add("CanvasGroup", { alpha = hidden and 0 or 1, interactable = not hidden, blocksRaycasts = not hidden })
  return widget
end

-- A layer over all of its parent that starts hidden.
function ui.panel(parent, name) return ui.fading(ui.box(parent, name, { fill = 0 }), true) end

-- For what a binding must find but this edition never shows: an inactive object with bare components.
function ui.unseen(parent, name, ...)
  local widget = ui.box(parent, name, { active = false })
  for _, class in ipairs { ... } do widget:add(class) end
  return widget
end

-- A drawing of `content/art`, such as "marks/cat", or with nil a plain rectangle. More options: `color`,
-- `enabled`, and `solid` for an image that takes touches.
function ui.image(parent, name, sprite, options)
  local image, border = ui.box(parent, name, options), BORDERS[sprite]
  image:add("Image", { sprite = sprite and "Sprites/" .. sprite, imageType = border and "Sliced", border = border,
                       preserveAspect = not border, color = options.color, enabled = options.enabled,
                       raycastTarget = options.solid == true })
  return image
end

-- Cream in a wooden frame, which takes about 20 units at the top and sides and 32 at the bottom.
function ui.card(parent, name, options) return ui.image(parent, name, "frames/card", merged(options, { solid = true })) end

-- Covers the screen behind a dialog, wherever that lies, and keeps touches from what is there.
function ui.curtain(parent, color)
  return ui.image(parent, "Curtain", nil, { size = { 20000, 20000 }, color = color, solid = true })
end

-- Text in ink, which shrinks to fit. More options: `fontSize`, `color`, `bold`, `wrap`, `align` ("Left"), `verticalAlign`
-- ("Top"), and `outline`, the width of a dark edge that keeps white text readable on anything.
function ui.label(parent, name, text, options)
  local label, fontSize = ui.box(parent, name, options), options.fontSize or 34
  label:add("Label", {
    text = text, fontSize = fontSize, minFontSize = fontSize // 2, bold = options.bold ~= false, wrap = options.wrap,
    align = options.align, verticalAlign = options.verticalAlign,
    color = options.color or options.outline and ui.WHITE or ui.INK,
    outlineWidth = options.outline, outlineColor = options.outlineColor or ui.INK,
    shadowOffset = options.outline and { 0, -2 },
  })
  return label
end

-- The title of a screen, narrow enough to lie between two corner buttons.
function ui.heading(parent, name, text, y)
  return ui.label(parent, name, text, { at = { 0, y }, size = { 450, 100 }, fontSize = 54, outline = 5, wrap = false })
end

-- Makes a widget with a solid image a button that clicks.
function ui.pressable(widget)
  widget:add("Button")
  return widget:sound("Play", "ui/click")
end

-- A bare block, "green", "orange", "blue", "red", "grey" or "cream".
function ui.button(parent, name, colour, options)
  local button = ui.image(parent, name, "frames/button_" .. colour, merged({ size = { 440, 104 }, solid = true }, options))
  button.inkColor = colour == "cream" and ui.INK or ui.WHITE
  return ui.pressable(button)
end

-- A square button with one of `content/art/icons`. More options: `side`, and `iconName`.
function ui.iconButton(parent, name, colour, icon, options)
  local side = options.side or CORNER_BUTTON
  local button = ui.button(parent, name, colour, merged(options, { size = { side, side } }))
  ui.image(button, options.iconName or "Icon", "icons/" .. icon, {
    at = { 0, FACE }, size = { side * 0.54, side * 0.54 }, color = button.inkColor })
  return button
end

-- An icon button in a corner of the screen.
function ui.cornerButton(parent, name, colour, icon, corner, options)
  local x, y = table.unpack(ANCHORS[corner])
  local place = { anchor = corner, at = { (1 - 2 * x) * CORNER_INSET, (1 - 2 * y) * CORNER_INSET } }
  return ui.iconButton(parent, name, colour, icon, merged(place, options or {}))
end

-- The text on a button's face, between margins.
function ui.caption(button, name, text, left, right, fontSize)
  local onColour = button.inkColor == ui.WHITE
  return ui.label(button, name, text, { fill = { left, 12 + FACE, right, 12 - FACE }, fontSize = fontSize or 36,
                                        outline = onColour and 1.5 or nil, outlineColor = rgba(0x3a2210, 0.3) })
end

-- A button whose label is named `textName`. More options: `fontSize`, and `icon` with `iconName` as above.
function ui.textButton(parent, name, colour, textName, text, options)
  local button = ui.button(parent, name, colour, options)
  if options.icon then
    ui.image(button, options.iconName or "Icon", "icons/" .. options.icon, {
      anchor = "left", at = { 56, FACE }, size = { 48, 48 }, color = button.inkColor })
  end
  ui.caption(button, textName, text, options.icon and 90 or 22, options.icon and 40 or 22, options.fontSize)
  return button
end

-- A value between two arrows. Its parts are "<name>Button", and in that "<name>ButtonText", "<name>Left" and
-- "<name>Right". More options: `textName`, and `arrowName` in place of the arrows' "<name>".
function ui.stepper(parent, name, text, options)
  local row, side = ui.image(parent, name .. "Button", "frames/button_cream", merged(options, { solid = true })), options.size[2]
  ui.caption(row, options.textName or name .. "ButtonText", text, side + 8, side + 8, options.fontSize)
  local arrow = options.arrowName or name
  ui.iconButton(row, arrow .. "Right", "blue", "right", { anchor = "right", at = { -side / 2, 0 }, side = side, iconName = "Image" })
  ui.iconButton(row, arrow .. "Left", "blue", "left", { anchor = "left", at = { side / 2, 0 }, side = side, iconName = "Image" })
  return row
end

-- Stacks its children from its top down.
function ui.column(parent, name, options)
  local column = ui.box(parent, name, options)
  column:add("ColumnLayout", { spacing = options.spacing or 10, align = options.align })
  return column
end

-- Where the i-th of `count` things lies in a centred row.
function ui.inRow(i, count, pitch, y) return { (i - (count + 1) / 2) * pitch, y or 0 } end

-- The place of the i-th cat in a row of `count`, with the cat itself still hidden. Options: `pitch`, `side`, `color`.
function ui.catSlot(row, i, count, options)
  local slot = ui.image(row, "CatSlot" .. i, "marks/cat_empty", {
    at = ui.inRow(i, count, options.pitch), size = { options.side, options.side }, color = options.color })
  ui.image(slot, "Cat" .. i, "marks/cat", { fill = -3, active = false })
  return slot
end

-- The places of a level's three postcards, and over them the postcards, which start with the options `hidden`.
-- More options: `pitch`, `y` and `size`.
function ui.postcardSlots(row, options)
  local function layer(name, sprite, look)
    for i = 1, 3 do
      ui.image(row, name .. i, sprite, merged(look, { at = ui.inRow(i, 3, options.pitch, options.y), size = options.size }))
    end
  end
  layer("SecretEmpty", "marks/postcard_empty", { color = rgba(0xd6b986) })
  layer("SecretFull", "marks/postcard", options.hidden)
end

function ui.slider(parent, name, options)
  local slider = ui.image(parent, name, nil, merged({ size = { 460, 76 }, color = ui.CLEAR, solid = true }, options))
  ui.image(slider, "Background", "frames/pill", { fill = { 0, 20, 0, 20 }, color = ui.DIM })
  local fillArea = ui.box(slider, "Fill Area", { fill = { 30, 26, 30, 26 } })
  local fill = ui.image(fillArea, "Fill", "frames/pill", { fill = { -24, 0, 0, 0 }, color = rgba(0xf59b30) })
  local track = ui.box(slider, "Handle Slide Area", { fill = { 30, 0, 30, 0 } })
  local handle = ui.image(track, "Handle", "frames/button_cream", { size = { 76, 80 } })
  if options.icon then
    ui.image(handle, "Icon", "icons/" .. options.icon, { at = { 0, FACE }, size = { 38, 38 }, color = ui.INK })
  end
  slider:add("Slider", { fill = fill, handle = handle, transition = "None" })
  return slider
end

-- A few lines for the player to type.
function ui.inputField(parent, name, placeholder, options)
  local field = ui.image(parent, name, "frames/well", merged(options, { solid = true }))
  local area = ui.box(field, "Text Area", { fill = { 24, 16, 24, 20 } })
  area:add("Mask")
  local style = { fill = 0, fontSize = 30, bold = false, align = "Left", verticalAlign = "Top" }
  local hint = ui.label(area, "Placeholder", placeholder, merged(style, { color = ui.SOFT_INK }))
  local text = ui.label(area, "Text", "", style)
  text:get("Label").minFontSize = 24
  field:add("InputField", { multiline = true, textLabel = text, placeholder = hint, transition = "None" })
  return field
end

-- Lets a widget loop through `keys`, a track of the `Animator` that counts from its resting pose.
function ui.looping(widget, keys)
  widget:add("Animator", { states = { { name = "Loop", loop = true, tracks = { merged(keys, { relative = true }) } } } })
  return widget
end

return ui
