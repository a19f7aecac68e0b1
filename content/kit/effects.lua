-- Particle effects. Each kind is a function(size, colors) that gives one or more `ParticleSystem`s.
local function burst(count, fields)
  return merged({ looping = false, rate = 0, duration = 0.3, bursts = { { count = count } } }, fields)
end

local function range(least, most, size) return { least * size, most * size } end

local function tints(colors) return each(colors, function(color) return rgba(color) end) end

local KINDS = {}

function KINDS.flame(size)
  return { rate = 26, prewarm = true, radius = 0.16 * size, angle = 8, lifetime = { 0.4, 0.6 }, speed = range(1.3, 1.9, size),
           size = range(0.6, 0.8, size), shape = "disc", sizeOverLife = { 0.7, 1, 0.6, 0.05 },
           colorOverLife = { rgba(0xFFF2A0), rgba(0xFFB62E), rgba(0xF4602A, 0.9), rgba(0xD83A22, 0.5) } },
         { rate = 5, prewarm = true, radius = 0.1 * size, lifetime = { 0.7, 0.9 }, speed = range(0.4, 0.6, size),
           size = range(2.2, 2.8, size), additive = true, colors = { rgba(0xFF9A30, 0.22) },
           colorOverLife = { rgba(0xFFFFFF, 0), rgba(0xFFFFFF), rgba(0xFFFFFF, 0) } }
end

function KINDS.smoke(size, colors)
  return { rate = 2.5, prewarm = true, radius = 0.1 * size, angle = 10, lifetime = { 2.2, 3 }, speed = range(0.9, 1.3, size),
           size = range(0.7, 1, size), shape = "puff", sizeOverLife = { 0.3, 1, 1.4 }, colors = tints(colors or { 0xF4EEE6 }) }
end

function KINDS.dust(size, colors)
  return burst(12, { emitter = "ring", radius = 0.2 * size, lifetime = { 0.5, 0.9 }, speed = range(1.2, 2.4, size), drag = 3,
                     gravity = -0.6 * size, size = range(0.35, 0.6, size), shape = "puff", sizeOverLife = { 0.5, 1, 1.1 },
                     colors = tints(colors or { 0xF2DDB0, 0xE6C890 }) })
end

function KINDS.sparkle(size, colors)
  return burst(16, { emitter = "sphere", radius = 0.15 * size, lifetime = { 0.6, 1.1 }, speed = range(1.2, 2.8, size), drag = 2.5,
                     size = range(0.16, 0.32, size), shape = "star", spin = { -200, 200 }, sizeOverLife = { 0.3, 1, 0.8, 0 },
                     colors = tints(colors or { 0xFFE27A, 0xFFFFFF, 0xFFC53A }) })
end

-- A slow, steady glitter.
function KINDS.twinkle(size, colors)
  return { rate = 2.5, prewarm = true, emitter = "sphere", radius = 0.6 * size, lifetime = { 0.7, 1 }, speed = range(0.02, 0.1, size),
           size = range(0.16, 0.26, size), shape = "star", spin = { -90, 90 }, sizeOverLife = { 0, 1, 0 },
           colors = tints(colors or { 0xFFF6C8 }) }
end

function KINDS.splash(size, colors)
  return burst(18, { radius = 0.15 * size, angle = 28, lifetime = { 0.45, 0.75 }, speed = range(2.2, 4, size), gravity = 10 * size,
                     size = range(0.1, 0.22, size), shape = "disc", colors = tints(colors or { 0xFFFFFF, 0xBDEEF8 }) })
end

-- Running water: a spring, a wake.
function KINDS.spray(size, colors)
  return merged(KINDS.splash(size, colors), { looping = true, rate = 26, bursts = {}, angle = 16 })
end

function KINDS.chips(size, colors)
  return burst(12, { radius = 0.15 * size, angle = 45, lifetime = { 0.5, 0.8 }, speed = range(2, 3.6, size), gravity = 9 * size,
                     size = range(0.1, 0.18, size), shape = "square", spin = { -400, 400 }, colors = tints(colors or { 0xC8683C, 0xE08E58 }) })
end

function KINDS.puff(size)
  return burst(14, { emitter = "sphere", radius = 0.2 * size, lifetime = { 0.5, 0.8 }, speed = range(0.8, 1.6, size),
                     drag = 3, size = range(0.45, 0.7, size), shape = "puff", sizeOverLife = { 0.4, 1, 1 } }),
         KINDS.sparkle(size)
end

-- A cat's exit: a glitter at once, and a puff at the top of its leap.
function KINDS.poof(size)
  local cloud, stars = KINDS.puff(size)
  return merged(cloud, { startDelay = 0.5 }), merged(stars, { startDelay = 0.5 }), KINDS.sparkle(size * 0.7)
end

-- A dark cloud that gathers, rains and flashes for a few seconds.
function KINDS.storm(size)
  local spell = { looping = false, duration = 4, emitter = "box", boxSize = { size, size / 8, size }, speed = { 0, 0 } }
  return merged(spell, { rate = 14, lifetime = { 1.6, 2.2 }, size = range(0.5, 0.8, size), shape = "puff", sizeOverLife = { 0.2, 1, 1, 0.8 },
                         colors = tints { 0x56607C, 0x747F9C } }),
         merged(spell, { startDelay = 0.6, rate = 70, lifetime = { 0.7, 0.8 }, gravity = 12 * size, size = range(0.04, 0.06, size), shape = "disc",
                         colors = tints { 0xDDF4FF, 0x8CCBF5 } }),
         merged(spell, { startDelay = 0.4, rate = 2.5, lifetime = { 0.1, 0.18 }, size = range(0.6, 0.9, size), shape = "star", additive = true,
                         colors = tints { 0xFFF2A0 } })
end

function KINDS.confetti(size)
  return { looping = false, duration = 4, rate = 45, emitter = "box", boxSize = { size, 0, size / 4 }, lifetime = { 2.5, 3.2 },
           speed = range(-0.3, -0.15, size), gravity = 0.12 * size, size = range(0.014, 0.024, size), shape = "square",
           spin = { -300, 300 }, colors = tints { 0xF2482E, 0xFFC53A, 0x2EC4B6, 0x3A86FF, 0xFF8FB1, 0xFFFFFF } }
end

-- A new object with an effect of one of the kinds above, which rises along its y axis. A script's reference to
-- a particle system takes this node.
--   at, on    its frame in the world, and its parent if it should ride on something
--   size      about as wide as it spreads;  colors
--   playing   plays from the start; otherwise it waits for the script
--   fields    more fields for its first system
function effect(kind, options)
  local holder = (options.on and node(options.on) or baking.scenery):child(options.name or kind)
  if options.at then holder:place(options.at) end
  for i, system in ipairs { KINDS[kind](options.size or 0.08, options.colors) } do
    local owner = i == 1 and holder or holder:child(kind .. i)
    owner:add("ParticleSystem", merged(system, { playOnAwake = options.playing or false }, i == 1 and options.fields or nil))
  end
  return holder
end
