-- The roof behind the false front: a box with a wheel on its door. The wheel rolls the box's lid open on a
-- memory game: one of four signs rises at a time, to be answered by the button of the same sign, five times
-- in a row while the gauge runs down; then the door opens on a cat.
local plan, west = require "plan", require "kit.themes.west"
local hall, TIMBER, IRON = plan.hall, west.TIMBER, west.IRON
local TOP = plan.HALL_TOP

-- The box faces north, toward the yard, away from the false front.
local box_ = at(0, TOP, 0.13, 180)
local WIDTH, HEIGHT, DEPTH = 0.25, 0.12, 0.14
scenery(group {
  box(WIDTH, 0.012, DEPTH, 0.002):move(0, 0.006, 0),
  box(WIDTH, HEIGHT, 0.01, 0.002):move(0, HEIGHT / 2, DEPTH / 2 - 0.005),
  box(0.01, HEIGHT, DEPTH, 0.002):move(-WIDTH / 2 + 0.005, HEIGHT / 2, 0):mirrored(),
  box(WIDTH, 0.035, 0.01, 0.002):move(0, HEIGHT - 0.0175, -DEPTH / 2 + 0.005),
  box(0.06, HEIGHT, 0.01, 0.002):move(0.095, HEIGHT / 2, -DEPTH / 2 + 0.005):mirrored(),
  box(WIDTH - 0.02, 0.004, DEPTH - 0.02, 0):move(0, HEIGHT - 0.014, 0.0),
}:paint(west.WEATHERED):at(box_))
-- The cat's room behind the door, under the game's deck.
cat("alien_5", { at = box_:move(0.0, 0.012, 0.0), coat = "cream", size = 0.8 })

-- The door carries the wheel, which turns the lid open; once the gauge is empty the door swings down.
local doorFrame = box_:move(0, 0.012, -DEPTH / 2)
node("doorMiddle"):place(doorFrame):dress(box(0.135, 0.08, 0.008, 0.002):move(0, 0.04, -0.004):paint(west.PLANK))
  :animate { turn = { -100, 0, 0 }, time = 1.2, ease = ease.smooth, sound = "mech/doorWood" }
local wheelShape = group {
  ring(0.012, 0.018, 0.005, 14), box(0.03, 0.004, 0.004, 0):rosette(3):move(0, 0, -0.002), disc(0.005, 0.007, 8),
}:paint(ACCENT) + symbol("arrow", 0.008):move(0, 0.012, -0.0055):paint(ACCENT_MARK)
dial("topWheel", { at = doorFrame:move(0, 0.04, -0.01), speed = -1, radius = 0.018, shape = wheelShape, on = "doorMiddle" })
fix(turnArrow(0.026, 150, 30, 0.003):paint(west.RUST):at(doorFrame:move(0, 0.04, -0.0085)), "doorMiddle")

-- The lid: two halves that part sideways.
for i, name in ipairs { "topDoor_1", "topDoor_2" } do
  local side = i == 1 and -1 or 1
  node(name):place(box_:move(side * (WIDTH / 4 - 0.003), HEIGHT + 0.004, 0)):dress(box(WIDTH / 2 - 0.006, 0.008, DEPTH - 0.006, 0.002):paint(west.TIN))
    :animate { move = { side * (WIDTH / 2 - 0.01), 0, 0 }, time = 1 }
end

-- On the deck: the four answer buttons at the front, the four signs behind them in the same order, and the
-- gauge of right answers at the back.
local deck = box_:move(0, HEIGHT - 0.012, 0)
node("buttonsHolder"):place(deck)
node("hintHolder"):place(deck)
for i = 1, 4 do
  local x = (i - 2.5) * 0.05
  local sign = symbol(plan.ROOF_SIGNS[i], 0.016):paint(plan.SIGN_PAINTS[i])
  button("topButtons_" .. i, { at = deck:move(x, 0.0, -0.035):turn(90, 0, 0), radius = 0.012, sign = sign, sound = "mech/button" })
  node("hintHolders_" .. i):place(deck:move(x, -0.072, 0.012)):dress(group {
    rod({ 0, 0.004, 0 }, { 0, 0.026, 0 }, 0.003, 6):paint(IRON),
    box(0.03, 0.03, 0.004, 0.002):move(0, 0.04, 0):paint(0xF2E8D2),
    symbol(plan.ROOF_SIGNS[i], 0.022):move(0, 0.04, -0.0025):paint(plan.SIGN_PAINTS[i]),
  }):animate { move = { 0, 0.062, 0 }, time = 1, ease = ease.smooth }
  -- The card's slot in the deck, and a groove from it to its own button.
  trim(group {
    decal(rectangle(0.034, 0.008, 0.002), 0.0008):turn(90, 0, 0):move(x, 0, 0.012),
    decal(rectangle(0.004, 0.018), 0.0008):turn(90, 0, 0):move(x, 0, -0.011),
  }:paint(RECESS):at(deck))
end
-- The gauge's bead stands at the far end while no answer is right yet, and runs home with each right one.
local gauge = deck:move(0, 0.012, 0.055)
node("hintPump"):place(gauge:move(0.09, 0, 0)):dress(sphere(0.008, 8):paint(west.RUST)):animate { move = { -0.18, 0, 0 }, time = 1 }
scenery(group {
  rod({ -0.1, 0, 0 }, { 0.1, 0, 0 }, 0.003, 6):paint(IRON), block(0.006, 0.012, 0.006, 0.001):move(-0.1, -0.012, 0):row(2, 0.2, 0, 0):paint(TIMBER),
  plate(0.022, 0.022, 0.003, 0.004):move(0.1, 0.02, 0.002):paint(TIMBER), block(0.004, 0.014, 0.004, 0):move(0.1, 0, 0.0035):paint(TIMBER),
  symbol("paw", 0.014):move(0.1, 0.02, -0.0012):paint(BRASS),
  -- A collar for each of the bead's stops on its way home, one for each right answer.
  group(times(4, function(i) return cylinder(0.0045, 0.004, 8, 0):turn(0, 0, 90):move(-0.09 + 0.036 * i, 0, 0) end)):paint(BRASS),
}:at(gauge))

-- Behind the gauge, a board of three framed pictures tells the game from left to right: a card stands up by
-- itself over its button, a finger presses the button of the same sign, and the bead has gone one stop nearer
-- the paw, the card sunk again. Each picture is the deck as the camera sees it, buttons in front, cards behind
-- and the gauge at the back.
do
  local CARD = 0xF2E8D2
  local PANEL_WIDTH, PANEL_HEIGHT = 0.064, 0.048
  local BUTTON_X = function(i) return (i - 2.5) * 0.014 end
  local RAISED = 2
  local GAUGE_Y, CARD_Y, DECK_Y = 0.0175, 0.004, -0.014
  -- The bead's start and the length of each of its five stops on the way to the paw.
  local GAUGE_START, GAUGE_STOP = -0.022, 0.0084
  local function lifted(shape, layer) return shape:move(0, 0, -0.002 - 0.0004 * layer) end

  -- Strokes round a button that is being pressed.
  local pressed = group(times(3, function(i)
    return decal(rectangle(0.0012, 0.0035)):move(0, 0.0085, 0):turn(0, 0, 90 + 45 * i)
  end))

  local function picture(step)
    local parts = {
      plate(PANEL_WIDTH, PANEL_HEIGHT, 0.002, 0.002):paint(CARD),
      border(rectangle(PANEL_WIDTH, PANEL_HEIGHT), 0.003, 0.004):paint(TIMBER),
      -- The gauge, with the paw at its right end and the bead at its start, or a stop on.
      lifted(decal(rectangle(0.05, 0.0016)), 1):move(0, GAUGE_Y, 0):paint(IRON),
      lifted(symbol("paw", 0.009), 1):move(0.026, GAUGE_Y, 0):paint(BRASS),
      lifted(decal(circle(0.0032, 10)), 3):move(GAUGE_START + (step == 3 and GAUGE_STOP or 0), GAUGE_Y, 0):paint(west.RUST),
      lifted(group(times(4, function(k) return decal(rectangle(0.0016, 0.0045)):move(GAUGE_START + GAUGE_STOP * k, 0, 0) end)), 2)
        :move(0, GAUGE_Y, 0):paint(BRASS),
      -- The deck and its four buttons, each with its sign.
      lifted(decal(rectangle(0.058, 0.016, 0.002)), 1):move(0, DECK_Y, 0):paint(west.PLANK),
    }
    for i = 1, 4 do
      parts[#parts + 1] = lifted(decal(circle(0.0055, 12)), 2):move(BUTTON_X(i), DECK_Y, 0):paint(west.RUST)
      parts[#parts + 1] = lifted(symbol(plan.ROOF_SIGNS[i], 0.0075), 3):move(BUTTON_X(i), DECK_Y, 0):paint(CARD)
      parts[#parts + 1] = lifted(decal(rectangle(0.009, 0.0016)), 1):move(BUTTON_X(i), DECK_Y + 0.0095, 0):paint(TIMBER)
    end
    if step == 3 then
      -- The way the bead went.
      parts[#parts + 1] = lifted(symbol("arrow", 0.008):turn(0, 0, -90), 1):move(GAUGE_START + GAUGE_STOP / 2, GAUGE_Y - 0.0075, 0):paint(west.RUST)
    else
      -- The card on its stick over its own button.
      local x = BUTTON_X(RAISED)
      parts[#parts + 1] = lifted(decal(rectangle(0.0016, 0.006)), 1):move(x, CARD_Y - 0.008, 0):paint(IRON)
      parts[#parts + 1] = lifted(decal(rectangle(0.0145, 0.0145, 0.001)), 2):move(x, CARD_Y, 0):paint(TIMBER)
      parts[#parts + 1] = lifted(decal(rectangle(0.0125, 0.0125, 0.001)), 3):move(x, CARD_Y, 0):paint(0xFFFBF0)
      parts[#parts + 1] = lifted(symbol(plan.ROOF_SIGNS[RAISED], 0.009), 4):move(x, CARD_Y, 0):paint(TIMBER)
    end
    if step == 1 then
      -- It rose by itself.
      parts[#parts + 1] = lifted(symbol("chevron", 0.007), 1):move(BUTTON_X(RAISED) - 0.012, CARD_Y, 0):paint(west.RUST)
      parts[#parts + 1] = lifted(symbol("chevron", 0.007), 1):move(BUTTON_X(RAISED) - 0.012, CARD_Y - 0.005, 0):paint(west.RUST)
    elseif step == 2 then
      local tip = { BUTTON_X(RAISED) + 0.0035, DECK_Y + 0.0035 }
      parts[#parts + 1] = lifted(pressed, 2):move(BUTTON_X(RAISED), DECK_Y, 0):paint(TIMBER)
      parts[#parts + 1] = lifted(pointingHand(0.0016):turn(0, 0, -40), 5):move(tip[1], tip[2], 0):paint(TIMBER)
      parts[#parts + 1] = lifted(pointingHand(0):turn(0, 0, -40), 6):move(tip[1], tip[2], 0):paint(0xFFFBF0)
    end
    return group(parts)
  end

  local BOARD_WIDTH, BOARD_HEIGHT = 0.25, 0.105
  local board = box_:move(0, HEIGHT + 0.0225, DEPTH / 2 + 0.004)
  local parts = {
    plate(BOARD_WIDTH, BOARD_HEIGHT, 0.003, 0.003):paint(west.PLANK),
    border(rectangle(BOARD_WIDTH, BOARD_HEIGHT), 0.005, 0.005):paint(TIMBER),
  }
  for step = 1, 3 do
    parts[#parts + 1] = picture(step):move((step - 2) * 0.08, 0.0245, -0.003)
  end
  -- Then, and then.
  for gap = 1, 2 do
    parts[#parts + 1] = symbol("arrow", 0.009):turn(0, 0, -90):move((gap - 1.5) * 0.08, 0.0245, -0.0035):paint(TIMBER)
  end
  -- Flat paint on a flat board, which gains nothing from baked shade.
  trim(group(parts):at(board))
end

view("topWheelZoom", "camTopWheel", { at = box_:move(0, 0.1, -0.01), size = { 0.27, 0.22 }, pitch = 40, area = { 0.27, 0.15, 0.16 },
                                       areaAt = box_:move(0, 0.07, -0.02) })

-- A postcard leans on the back of the false front, where only the roof shows it.
postcard("post_west3", { at = hall.south:move(0.19, TOP, 0.03):turn(0, 180, 0):turn(-14, 0, 0), view = { "cat1Zoom", "camCat1" } })
