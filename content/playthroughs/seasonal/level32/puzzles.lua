-- How the lake palace's boards are solved, in the order that the play-through meets them.

local function point(k) return ("emptp8s_%02d"):format(k + 1) end
local function tile(k) return ("p10tiles_%02d"):format(k) end

-- The water gate's tokens, each to its sign: { token, point }.
local GATE_MOVES = { { 2, 13 }, { 2, 14 }, { 2, 15 }, { 2, 9 }, { 3, 16 }, { 3, 15 }, { 3, 14 }, { 2, 15 }, { 2, 16 }, { 4, 3 },
                     { 4, 9 }, { 4, 15 }, { 5, 2 }, { 1, 1 }, { 5, 8 }, { 1, 2 }, { 1, 3 }, { 1, 9 }, { 6, 4 }, { 6, 3 },
                     { 6, 2 }, { 1, 3 }, { 4, 9 }, { 2, 15 } }
local function openGate(after)
  zoom "cat9Zoom"
  for k, move in ipairs(GATE_MOVES) do
    swipe("p8tokens_" .. move[1], point(move[2]))
    wait(0.3)
    if after then after(k) end
  end
end

-- The bridge board: a lift's button, once its light is full; a tile one place along.
local function lift(k)
  waitUntil(function() return current("p9btn_" .. k) == 1 end, 3)
  tap("p9btn_" .. k)
  wait(0.8)
end
local function slideTile(k, way)
  swipe("p9tiles_" .. k, way)
  wait(0.4)
end
-- The steps of the bridge after the first raising of lift 1, `first` to `last`.
local BRIDGE_STEPS = { { 1, "left" }, { 2, "left" }, { "lift", 2 }, { 1, "right" }, { 1, "right" }, { 3, "right" }, { 3, "right" },
                       { "lift", 1 }, { 4, "left" }, { 3, "left" }, { "lift", 2 } }
local function buildBridge(first, last)
  for i = first, last or #BRIDGE_STEPS do
    local step = BRIDGE_STEPS[i]
    if step[1] == "lift" then lift(step[2]) else slideTile(step[1], step[2]) end
  end
end

-- The dragon board, from its start to the plaque's shape.
local SNAKE = { "down", "down", "right", "right", "up", "left", "left", "up" }
local function steerDragon(first)
  for k = first or 1, #SNAKE do
    swipe("p6tokenB", SNAKE[k])
    wait(0.3)
    if k <= 3 then shot(({ "the dragon board, the dragon one step down, its tail's cell dark",
                             "the dragon board, the dragon two steps down", "the dragon board, the dragon turned right" })[k]) end
  end
end

local PATTERN = { 1, 5, 6, 7, 10, 12, 15, 16 }

-- The coin board's fields, { column, row } from the bottom left, in the order of their markers, and the way of
-- each arrow.
local FIELDS = { { 1, 4 }, { 2, 4 }, { 3, 4 }, { 0, 3 }, { 1, 3 }, { 2, 3 }, { 4, 3 }, { 0, 2 }, { 3, 2 }, { 2, 2 }, { 4, 2 },
                 { 1, 1 }, { 2, 1 }, { 3, 1 }, { 1, 0 }, { 2, 0 }, { 3, 0 } }
local ARROWS = { { 1, 0 }, { 0, 1 }, { -1, 0 }, { 0, -1 } }
-- Presses the arrows that light every field still dark, from wherever the coin stands.
local function lightTheBoard()
  local fieldAt = {}
  for i, field in ipairs(FIELDS) do fieldAt[field[1] .. "," .. field[2]] = i end
  local start = { (nearest("p5coin1", "p5empts_List")) }
  for i = 1, #FIELDS do start[i + 1] = current(("p5lights_%02d"):format(i)) ~= 0 and 1 or 0 end
  local presses = search(start, function(state, go)
    for arrow, way in ipairs(ARROWS) do
      local next, field = { table.unpack(state) }, FIELDS[state[1]]
      local column, row = field[1], field[2]
      while fieldAt[(column + way[1]) .. "," .. (row + way[2])] do
        column, row = column + way[1], row + way[2]
        next[fieldAt[column .. "," .. row] + 1] = 1
      end
      next[1] = fieldAt[column .. "," .. row]
      if next[1] ~= state[1] then go(next, arrow) end
    end
  end, function(state)
    for i = 2, #state do if state[i] == 0 then return false end end
    return true
  end)
  for _, arrow in ipairs(presses) do
    tap("p5btn_" .. arrow)
    wait(1)
  end
end

return {
  tile = tile,
  openGate = openGate,
  lift = lift,
  buildBridge = buildBridge,
  steerDragon = steerDragon,
  PATTERN = PATTERN,
  lightTheBoard = lightTheBoard,
}
