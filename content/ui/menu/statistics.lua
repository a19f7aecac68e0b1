-- The last page of the level select: the cats saved so far and the links, or in their place the credits.
local ui = require "ui.widgets"

-- Pairs of a heading and its names, then two closing lines. The controller spaces them.
local CREDITS = {
  "%Made by%", "%The Tambrel team%",
  "%Window and input%", "SDL",
  "%Graphics%", "OpenGL ES, GLM",
  "%Collisions%", "Bullet",
  "%Sounds%", "OpenAL Soft",
  "%Typesetting%", "Pango, Cairo",
  "%Fonts%", "Quicksand, Comfortaa, Noto",
  "%Files and network%", "libpng, TinyGLTF, nlohmann/json, curl",
  "%Tools%", "Lua, librsvg, CMake",
  "%Thank you for playing!%", "%For cats everywhere%",
}

local function statistics(page)
  local stats = ui.fading(ui.box(page, "StatsGroup", { fill = 0 }))
  ui.heading(stats, "CatsCollectedText", "%Cats saved%", 578)
  ui.image(stats, "Plate", "frames/button_gold", { at = { 0, 126 }, size = { 420, 116 } })
  ui.image(stats, "Cat", "marks/cat", { at = { -142, 133 }, size = { 80, 80 } })
  ui.label(stats, "CatsCollectedCount", "", { at = { 44, 132 }, size = { 280, 84 }, fontSize = 62, wrap = false })

  local info = ui.card(stats, "SavedCatsInfo", { at = { 0, -72 }, size = { 664, 264 } })
  info:add("ColumnLayout", { spacing = 6, align = "Middle" })
  ui.label(info, "SaveCatsText", "%RealCats%", { size = { 580, 100 }, fontSize = 32 })
  ui.textButton(info, "FindOutMore", "orange", "FindOutMoreText", "%Find out more%", { size = { 400, 92 }, fontSize = 32 })

  -- The controller lays out those that have an address to open.
  local function link(name, colour, text)
    ui.textButton(stats, name .. "Button", colour, "Text", text, { size = { 328, 106 }, fontSize = 30 })
  end
  link("InviteFriends", "green", "%Invite friends%")
  link("Credits", "blue", "%Credits%")
  link("MoreGames", "cream", "%More games%")
  link("JoinDiscord", "cream", "%Privacy policy%")
end

local function credits(page)
  local panel = ui.panel(page, "CreditsGroup")
  ui.heading(panel, "Title", "%Credits%", 578)
  ui.card(panel, "Card", { at = { 0, 42 }, size = { 664, 966 } })
  local logo = ui.pressable(ui.image(panel, "ZelmLogo", nil, { at = { 0, 416 }, size = { 400, 130 }, color = ui.CLEAR, solid = true }))
  logo:get("Button").transition = "None"
  ui.image(logo, "Icon", "icon", { at = { -142, 0 }, size = { 112, 112 } })
  ui.label(logo, "Name", "Tambrel", { at = { 62, 0 }, size = { 270, 100 }, fontSize = 64, wrap = false })
  ui.iconButton(panel, "BackToStats", "red", "close", { at = { 266, 456 }, side = 84, iconName = "Cross" })

  local lines = ui.box(panel, "CreditsParent", {})
  for i, text in ipairs(CREDITS) do
    local isHeading = i % 2 == 1 and i < #CREDITS - 1
    ui.label(lines, "Credits" .. i, text, { size = { 590, 50 }, wrap = false, fontSize = isHeading and 21 or 27,
                                           color = isHeading and ui.SOFT_INK or i >= #CREDITS - 1 and rgba(0xc26a18) or nil })
  end
end

return function(page)
  statistics(page)
  credits(page)
  ui.unseen(ui.unseen(page, "SteamStatsGroup", "CanvasGroup"), "CatsCollectedCount", "Label")
end
