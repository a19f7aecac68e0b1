-- Puzzles whose start is random or whose solution is long: read the board, then play it with the verbs.
local hand = require "lib.hand"
local read = require "lib.readers"
local verbs = require "lib.verbs"

local solvers = {}

local MOST_STATES = 2000000

-- Breadth first. A state is a list of numbers or strings. `moves(state, go)` calls `go(nextState, move)` for
-- each move that can be made. Gives the shortest list of moves to a state that `isGoal`.
function solvers.search(start, moves, isGoal)
  local queue, seen = { { state = start } }, { [table.concat(start, ",")] = true }
  for _, node in ipairs(queue) do
    if isGoal(node.state) then
      local path = {}
      while node.from do
        table.insert(path, 1, node.move)
        node = node.from
      end
      return path
    end
    if #queue > MOST_STATES then hand.fail("no solution within %d states", MOST_STATES) end
    moves(node.state, function(state, move)
      local key = table.concat(state, ",")
      if seen[key] then return end
      seen[key], queue[#queue + 1] = true, { state = state, move = move, from = node }
    end)
  end
  hand.fail("the puzzle cannot be solved from { %s }", table.concat(start, ", "))
end

local function with(state, index, value)
  local copy = table.move(state, 1, #state, 1, {})
  copy[index] = value
  return copy
end

local function reaches(goals)
  return function(state)
    for i, goal in pairs(goals) do
      if state[i] ~= goal then return false end
    end
    return true
  end
end

local function placesOf(pieces, places)
  local state = {}
  for i, piece in ipairs(pieces) do state[i] = read.nearest(piece, places) end
  return state
end

function solvers.swap(first, second)
  verbs.tap(first)
  verbs.tap(second)
  verbs.wait(0.3)
  hand.awaitRest(first)
  hand.awaitRest(second)
end

-- Trades the first piece of a swap board that is off its own slot with the piece on that slot: one move, to be
-- pictured before the board is sorted.
--   alike    for a piece, the slot of its look-alike, where it counts as home already
--   lifted, trading   pictures of the first piece lifted and of the two part way through the trade
function solvers.swapOne(pieces, options)
  hand.ready()
  pieces, options = read.list(pieces), options or {}
  local alike = options.alike or {}
  local slots = {}
  for i, piece in ipairs(pieces) do slots[i] = read.home(piece) end
  local function trade(piece, other)
    if not options.lifted then return solvers.swap(piece, other) end
    verbs.tap(piece)
    verbs.wait(0.4)
    verbs.shot(options.lifted)
    verbs.tap(other)
    verbs.wait(0.12)
    verbs.shot(options.trading)
    verbs.wait(1)
  end
  for i, piece in ipairs(pieces) do
    if read.nearest(piece, slots) ~= i and alike[i] ~= read.nearest(piece, slots) then
      for k, other in ipairs(pieces) do
        if read.nearest(other, slots) == i and alike[i] ~= k then return trade(piece, other) end
      end
    end
  end
end

-- Sorts a swap board: piece i belongs where the scene file has it, which is slot i.
--   pairs   the slots that may be swapped, counted from 1, if not any two
--   goals   the slot for each piece, if not its own
function solvers.solveSwaps(pieces, options)
  hand.ready()
  pieces, options = read.list(pieces), options or {}
  local slots, goals = {}, options.goals or {}
  for i, piece in ipairs(pieces) do slots[i], goals[i] = read.home(piece), options.goals and goals[i] or not options.goals and i or nil end

  local state = placesOf(pieces, slots)
  local function swapped(from, a, b) return with(with(from, a, from[b]), b, from[a]) end
  if options.pairs then
    local path = solvers.search(state, function(from, go)
      for _, pair in ipairs(options.pairs) do
        local a, b = read.indexOf(from, pair[1]), read.indexOf(from, pair[2])
        go(swapped(from, a, b), { a, b })
      end
    end, reaches(goals))
    for _, move in ipairs(path) do solvers.swap(pieces[move[1]], pieces[move[2]]) end
    return
  end
  for i = 1, #pieces do
    if goals[i] and state[i] ~= goals[i] then
      local other = read.indexOf(state, goals[i])
      solvers.swap(pieces[i], pieces[other])
      state = swapped(state, i, other)
    end
  end
end

-- The links of a grid numbered row by row from 1, without those in `walls`.
function solvers.gridLinks(columns, rows, walls)
  local links, closed = {}, {}
  for _, wall in ipairs(walls or {}) do closed[math.min(wall[1], wall[2]) .. "-" .. math.max(wall[1], wall[2])] = true end
  local function link(a, b) links[#links + 1] = not closed[a .. "-" .. b] and { a, b } or nil end
  for cell = 1, columns * rows do
    if cell % columns ~= 0 then link(cell, cell + 1) end
    if cell <= columns * (rows - 1) then link(cell, cell + columns) end
  end
  return links
end

-- Moves pieces, each on one point, along `links` between free points until piece i is on point `goals[i]`.
-- Points count from 1, and a piece without a goal may end anywhere. `how` is "swipe" or "slide".
function solvers.solveSliding(pieces, points, links, goals, how)
  hand.ready()
  pieces, points = read.list(pieces), read.list(points)
  local neighbours = {}
  for i = 1, #points do neighbours[i] = {} end
  for _, link in ipairs(links) do
    table.insert(neighbours[link[1]], link[2])
    table.insert(neighbours[link[2]], link[1])
  end

  local path = solvers.search(placesOf(pieces, points), function(state, go)
    for piece, point in ipairs(state) do
      for _, to in ipairs(neighbours[point]) do
        if not read.indexOf(state, to) then go(with(state, piece, to), { piece = pieces[piece], to = points[to] }) end
      end
    end
  end, reaches(goals))

  local run = {}
  for i, move in ipairs(path) do
    run[#run + 1] = move.to
    if how ~= "slide" then
      verbs.swipe(move.piece, move.to)
      if read.distance(move.piece, move.to) > 0.012 and i < #path then hand.fail("%s did not move to %s", move.piece, move.to) end
    elseif i == #path or path[i + 1].piece ~= move.piece then
      verbs.slide(move.piece, run)
      run = {}
    end
  end
end

return solvers
