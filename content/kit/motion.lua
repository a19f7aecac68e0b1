-- Timelines, which scripts play and fingers drag, and ambient motion, which no script knows of.

ease = {
  linear = function(t) return t end,
  smooth = function(t) return t * t * (3 - 2 * t) end,
  accelerate = function(t) return t * t end,
  settle = function(t) return 1 - (1 - t) ^ 3 end,
  overshoot = function(t) return 1 + 2.4 * (t - 1) ^ 3 + 1.4 * (t - 1) ^ 2 end,
  -- Falls, and hops once.
  bounce = function(t)
    if t < 0.7 then return (t / 0.7) ^ 2 end
    return 1 - 0.08 * sin(180 * (t - 0.7) / 0.3)
  end,
  -- These three end where they began.
  thereAndBack = function(t) return (1 - cos(360 * t)) / 2 end,
  swing = function(t) return sin(360 * t) end,
  wobble = function(t) return sin(900 * t) * (1 - t) end,
}

local SAMPLES = 32

-- Gives the node its timeline; a further call adds a split, which goes on from where the last ended.
--   time   seconds; 1 if left out
--   move   along the node's own axes;  shift  along the world's
--   turn   degrees about its own axes
--   scale  a number or a vector to end at
--   pose   in place of these, a function(t) that gives a frame relative to the rest pose, and maybe a scale
--   ease   one of `ease`; linear if left out, as a dragged part must be
--   sound  an event for when it is played;  loop  one for while it moves
function Node:animate(motion)
  motion = motion or {}
  local timeline = self.timeline or { duration = 0, splits = {}, keys = {} }
  local last = timeline.keys[#timeline.keys]
  local from, fromScale = last and last.offset or ORIGIN, last and last.scale or scaleVector(self.scale)
  if last then table.insert(timeline.splits, timeline.duration) end

  local move = vec(motion.move) + (self:frame() * from):inverse():direction(motion.shift)
  local pose = motion.pose or function(t)
    local scale = motion.scale and lerp(fromScale, scaleVector(motion.scale), t)
    return ORIGIN:move(move * t):turn(vec(motion.turn) * t), scale
  end
  local isStraight = not (motion.pose or motion.turn or motion.ease)
  local samples = isStraight and 1 or math.max(motion.samples or SAMPLES, math.ceil(vec(motion.turn):length() / 10))
  local time = motion.time or 1
  for i = last and 1 or 0, samples do
    local offset, scale = pose((motion.ease or ease.linear)(i / samples))
    table.insert(timeline.keys, { time = timeline.duration + time * i / samples, offset = from * offset,
                                  scale = scale and scaleVector(scale) or fromScale })
  end

  if motion.sound then self:sound("Play", motion.sound, #timeline.splits) end
  if motion.loop then self:sound("Animate", motion.loop, #timeline.splits) end
  timeline.duration = timeline.duration + time
  self.timeline = timeline
  return self
end

-- A timeline along a path of points in the world, the first of which is where the node rests.
function Node:travel(path, motion)
  local toOwn = self:frame():inverse()
  return self:animate(merged(motion, { pose = function(t)
    return at(toOwn:point(along(path, t))):turn(vec(motion and motion.turn) * t)
  end }))
end

-- Where it stands in the world once its own and its ancestors' timelines have run to their ends.
function Node:finalFrame()
  local carried = self.parent and self.parent:finalFrame() * self:localFrame() or self:frame()
  return self.timeline and carried * self.timeline.keys[#self.timeline.keys].offset or carried
end

-- A circular timeline that swings the node to and fro about its own axes, by `degrees` each way, in `seconds` (3).
function Node:swing(degrees, seconds) return self:animate { turn = degrees, ease = ease.swing, time = seconds or 3, samples = 16 } end

-- For elements that must have a timeline but only glow, or never move.
function still(...)
  for _, name in ipairs { ... } do
    local isArray = type(name) == "string" and name:match("List$")
    for _, member in ipairs(isArray and nodes(name) or { node(name) }) do member:animate() end
  end
end

local function ambient(target, seconds, track)
  target:add("Animator", { startOffset = chance(0, 1), states = {
    { name = "Idle", loop = true, duration = seconds, tracks = { merged(track, { relative = true }) } } } })
  return target
end

local function swingKeys(extreme, seconds)
  local function key(share, factor) return { seconds * share, table.unpack(vec(extreme) * factor) } end
  return { key(0, -1), key(0.5, 1), key(1, -1) }
end

-- Ambient motion is for looks alone: nothing that is touched or bound may ride on it.
function Node:sway(degrees, seconds) return ambient(self, seconds, { rotation = swingKeys(degrees, seconds) }) end
function Node:spin(degrees, seconds)
  return ambient(self, seconds, { linear = true, rotation = { { 0, 0, 0, 0 }, { seconds, table.unpack(vec(degrees)) } } })
end
