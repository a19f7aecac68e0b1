-- The roof behind the false front: a box with a wheel on its door. The wheel rolls the box's lid open on a
-- memory game: one of four signs rises at a time, to be answered by the button of the same sign, five times
-- in a row while the gauge runs down; then the door opens on a cat.
local plan = require "plan"
local hall, TIMBER, IRON = plan.hall, plan.TIMBER, plan.IRON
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
}:paint(plan.WEATHERED):at(box_))
-- The cat's room behind the door, under the game's deck.
cat("alien_5", { at = box_:move(0.0, 0.012, 0.0), coat = "cream", size = 0.8 })

-- The door carries the wheel, which turns the lid open; once the gauge is empty the door swings down.
local doorFrame = box_:move(0, 0.012, -DEPTH / 2)
node("doorMiddle"):place(doorFrame):dress(box(0.135, 0.08, 0.008, 0.002):move(0, 0.04, -0.004):paint(plan.PLANK))
  :animate { turn = { -100, 0, 0 }, time = 1.2, ease = ease.smooth, sound = "mech/doorWood" }
local wheelShape = group {
  ring(0.012, 0.018, 0.005, 14), box(0.03, 0.004, 0.004, 0):rosette(3):move(0, 0, -0.002), disc(0.005, 0.007, 8),
}:paint(ACCENT) + symbol("arrow", 0.008):move(0, 0.012, -0.0055):paint(ACCENT_MARK)
dial("topWheel", { at = doorFrame:move(0, 0.04, -0.01), speed = -1, radius = 0.018, shape = wheelShape, on = "doorMiddle" })
fix(turnArrow(0.026, 150, 30, 0.003):paint(plan.RUST):at(doorFrame:move(0, 0.04, -0.0085)), "doorMiddle")

-- The lid: two halves that part sideways.
for i, name in ipairs { "topDoor_1", "topDoor_2" } do
  local side = i == 1 and -1 or 1
  node(name):place(box_:move(side * (WIDTH / 4 - 0.003), HEIGHT + 0.004, 0)):dress(box(WIDTH / 2 - 0.006, 0.008, DEPTH - 0.006, 0.002):paint(plan.TIN))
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
node("hintPump"):place(gauge:move(0.09, 0, 0)):dress(sphere(0.008, 8):paint(plan.RUST)):animate { move = { -0.18, 0, 0 }, time = 1 }
scenery(group {
  rod({ -0.1, 0, 0 }, { 0.1, 0, 0 }, 0.003, 6):paint(IRON), block(0.006, 0.012, 0.006, 0.001):move(-0.1, -0.012, 0):row(2, 0.2, 0, 0):paint(TIMBER),
  plate(0.022, 0.022, 0.003, 0.004):move(0.1, 0.02, 0.002):paint(TIMBER), block(0.004, 0.014, 0.004, 0):move(0.1, 0, 0.0035):paint(TIMBER),
  symbol("paw", 0.014):move(0.1, 0.02, -0.0012):paint(BRASS),
  -- A collar for each of the bead's stops on its way home, one for each right answer.
  group(times(4, function(i) return cylinder(0.0045, 0.004, 8, 0):turn(0, 0, 90):move(-0.09 + 0.036 * i, 0, 0) end)):paint(BRASS),
}:at(gauge))

-- Either side of the door, how the game is played: a card stands up with a sign, and the button of the same
-- sign goes down, five times. The two show different signs, none of them the game's, so that what they share is
-- the rule: the button that answers is the one that wears the card's sign.
do
  local CARD = 0xF2E8D2
  local function legend(sign, side)
    return group {
      plate(0.05, 0.1, 0.003, 0.004):paint(plan.PLANK),
      -- The card up on its stick, with a chevron for its rise.
      rod({ 0, 0.012, 0 }, { 0, 0.024, 0 }, 0.0017, 4):move(0, 0, -0.002):paint(IRON),
      plate(0.026, 0.026, 0.002, 0.002):move(0, 0.034, -0.003):paint(CARD),
      symbol(sign, 0.018):move(0, 0.034, -0.0042):paint(plan.TIMBER),
      symbol("chevron", 0.01):move(side * 0.019, 0.028, -0.002):paint(plan.RUST),
      -- From the card down to its button, which is pressed in.
      symbol("arrow", 0.016):turn(0, 0, 180):move(0, 0.006, -0.002):paint(plan.RUST),
      ring(0.0115, 0.014, 0.002, 14):move(0, -0.016, -0.003):paint(BRASS),
      decal(circle(0.0115, 14), 0.0032):move(0, -0.016, 0):paint(CARD),
      symbol(sign, 0.014):move(0, -0.016, -0.0038):paint(plan.TIMBER),
      -- Five times.
      group(times(5, function(i) return decal(circle(0.003, 6)):move((i - 3) * 0.009, -0.038, 0) end)):move(0, 0, -0.002):paint(plan.RUST),
    }
  end
  -- Flat paint on a flat plate, which gains nothing from baked shade.
  trim(legend("ring", 1):at(doorFrame:move(-0.096, 0.05, -0.001)))
  trim(legend("wave", -1):at(doorFrame:move(0.096, 0.05, -0.001)))
end

view("topWheelZoom", "camTopWheel", { at = box_:move(0, 0.07, -0.02), size = { 0.27, 0.2 }, pitch = 40, area = { 0.27, 0.15, 0.16 } })

-- A postcard leans on the back of the false front, where only the roof shows it.
postcard("post_west3", { at = hall.south:move(0.19, TOP, 0.03):turn(0, 180, 0):turn(-14, 0, 0), view = { "cat1Zoom", "camCat1" } })
