-- The machine's secret state, as the hub's play-through and the journey set it: the four dials on the code of the
-- street corner's window, the first arrow beside them, then the second arrow from its own view.
local machine = {}

-- The paws beside the two arrows, counted in the arrows' detents.
local ARROW_TARGETS = { 1, 6 }

-- The dials count down from ten, so a digit stands at ten less its detent.
function machine.setSecretDials(code)
  tap "secret2Zoom"
  wait(2)
  for i, digit in ipairs(code) do turn("machineNumbersMain_" .. i, detent(10 - digit)) end
  turn("empAro1", detent(ARROW_TARGETS[1]))
  tap "machineButton"
  wait(1.5)
end

function machine.setSecondArrow()
  press "NormalMode_Back"
  wait(2)
  tap "secret3Zoom"
  wait(2)
  turn("empAro2", detent(ARROW_TARGETS[2]))
  tap "machineButton"
  wait(2)
end

return machine
