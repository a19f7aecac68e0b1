-- The professor, his speech box and the hands that show what to do. The controller moves them to fixed
-- positions, so their pivots are what lays them out.
local ui = require "ui.widgets"

-- Placed at x = -343.2 from the right edge, where it must end just short of the professor.
local function speechBox(canvas)
  local box = ui.image(canvas, "TutorialTextBack", "frames/speech", {
    anchor = "topRight", at = { -343.2001, -178.8508 }, size = { 474, 210 }, pivot = { 0.745, 0.66 },
    scale = ui.FOLDED, active = false })
  ui.image(box, "Tail", "frames/speech_tail", { anchor = "right", at = { 12, 0 }, size = { 48, 56 } })
  -- The tutorials set their own texts; the request for a rating shows this one.
  ui.label(box, "TutorialText", "%ProfRate%", { fill = { 26, 26, 26, 16 }, fontSize = 36 })

  local function answer(x) return { anchor = "bottom", at = { x, -62 }, size = { 222, 104 }, active = false } end
  ui.textButton(box, "NoButton", "red", "NoText", "%No%", answer(-120))
  ui.textButton(box, "YesButton", "green", "YesText", "%Yes%", answer(120))
  ui.iconButton(box, "ExitRate", "cream", "close", { anchor = "topLeft", at = { 44, 50 }, side = 84, iconName = "Image",
                                                    active = false })
end

-- Unturned it points down at its own origin. The controller turns it by -190 degrees to point up.
local function tapHand(canvas)
  local click = ui.box(canvas, "TutorialClick", { active = false })
  local holder = ui.box(ui.box(click, "HandTouch", {}), "Holder", {})
  ui.looping(ui.image(holder, "Touch", "tutorial/touch_ring", { size = { 96, 96 } }),
             { scale = { { 0, 1.15, 1.15, 1 }, { 0.5, 0.8, 0.8, 1 }, { 1, 1.15, 1.15, 1 } } })
  local hand = ui.image(holder, "Hand", "tutorial/hand", { at = { 0, 14 }, size = { 116, 152 }, pivot = { 0.39, 0.98 } })
  hand:placeLocal(ORIGIN:turn(0, 0, 180))
  ui.looping(hand, { position = { { 0, 0, 30, 0 }, { 0.5, 0, 0, 0 }, { 1, 0, 30, 0 } } })
end

return function(canvas, isHub)
  -- Placed about 70 below what it drags, so the fingertip is that far above the pivot.
  ui.image(canvas, "TutorialDrag", "tutorial/drag_hand", { size = { 144, 180 }, pivot = { 0.41, 0.44 }, color = ui.CLEAR })
  speechBox(canvas)
  -- The hub measures his height from the top. A level measures from the middle, or anchors him anew.
  ui.image(canvas, "Prof", "tutorial/professor", {
    anchor = isHub and "topRight" or "right", at = { 200, isHub and -204 or 0 }, size = { 198, 231 }, pivot = { 0.69, 0.5 } })
  tapHand(canvas)
end
