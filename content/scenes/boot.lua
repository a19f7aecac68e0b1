-- The first scene: the title over a bar that fills while the hub loads.
local ui = require "ui.widgets"

local canvas = ui.canvas(root "Boot", "Canvas", ui.ORDER.menu)
-- Stretched, so that it covers a screen of any shape.
ui.image(canvas, "Sky", "skies/home", { fill = { -1200, 0, -1200, 0 } }):get("Image").preserveAspect = false
ui.looping(ui.image(canvas, "Picture", "eras/home", { at = { 0, 20 }, size = { 660, 385 } }),
           { position = { { 0, 0, 0, 0 }, { 1.2, 0, 8, 0 }, { 2.4, 0, 0, 0 } } })
ui.label(canvas, "Title", "Tambrel", { at = { 0, 340 }, size = { 660, 220 }, fontSize = 150, outline = 9, wrap = false })

local track = ui.image(canvas, "Track", "frames/pill", { at = { 0, -290 }, size = { 496, 52 }, color = rgba(0x6b3d1c) })
local bar = ui.image(track, "Bar", "frames/loading_bar", { size = { 480, 36 } })
bar:get("Image").imageType, bar:get("Image").fillAmount = "Filled", 0

local overlay = ui.image(canvas, "Overlay", nil, { fill = 0, color = rgba(0x000000) })
canvas:add("LoadScreen", { loadingBar = bar, overlay = overlay })
