-- What every level scene has: the binding's tree, the camera and light, the shared effects and interface, the
-- round base and the world around it.
local native = require "native"
local inputs = require "kit.inputs"

-- The base's top is at y = 0 and the world's ground `BASE_HEIGHT` below.
BASE_RADIUS, BASE_HEIGHT = 0.78, 0.09

-- The world falls away like a small planet, so that the orbit camera, which looks down, still sees the sky.
local CURVATURE = 0.0076

function groundLevel(radius) return -BASE_HEIGHT - CURVATURE * radius ^ 2 end

-- The height of the world's ground under a place.
function groundAt(x, z) return groundLevel(math.sqrt(x * x + z * z)) end

-- On the world's ground, as `around`.
function outside(radius, yaw) return around(radius, yaw, groundLevel(radius)) end

-- The world's ground or sea. `height(x, z, radius)` may add hills; a flat one that scenery or water mostly covers
-- may take a coarser `grid` than { 64, 22 } columns and rows.
function terrain(paint, height, grid)
  local columns, rows = table.unpack(grid or { 64, 22 })
  return sheet(columns, rows, function(u, v)
    local radius = 0.7 * (24 / 0.7) ^ v
    local x, z = -radius * sin(360 * u), -radius * cos(360 * u)
    return { x, groundLevel(radius) + (height and height(x, z, radius) or 0), z }
  end):paint(paint)
end

-- The ground's colour darkened by `depth` (0.3) at the foot of the base, where its shadow falls, and not at all
-- from 1.05 out.
function inBaseShadow(color, radius, depth) return darker(color, (depth or 0.3) * clamp((1.05 - radius) / 0.25, 0, 1)) end

-- A bearing of the level's own, `turn` degrees on from that of `levelsOwnPlace`, for what a theme lays out along
-- a line past the base: a river, a shore, a railway.
function levelsOwnBearing(turn) return (137.5 * baking.levelId + (turn or 0)) % 360 end

-- A straight line on the ground along `levelsOwnBearing(turn)`, `offset` (0) from the axis, for a river, a shore
-- or a railway. `line.place(along, across)` gives the x and z of a place so far along the line and across it,
-- toward the side away from the base, and `line.coordinates(x, z)` the two back; `line.along` and `line.across`
-- are those directions.
function levelsOwnLine(turn, offset)
  local bearing = levelsOwnBearing(turn)
  local c, s = cos(bearing), sin(bearing)
  offset = offset or 0
  local line = { along = vec(c, 0, s), across = vec(-s, 0, c) }
  function line.coordinates(x, z) return x * c + z * s, -x * s + z * c - offset end
  function line.place(along, across)
    across = across + offset
    return along * c - across * s, along * s + across * c
  end
  return line
end

-- Turns and moves a place on the ground by amounts of the level's own, so that hills that a formula gives lie
-- differently round each level.
function levelsOwnPlace(x, z)
  local id = baking.levelId
  local bearing, across, along = levelsOwnBearing(), 11.3 * id % 30, 17.9 * id % 30
  return x * cos(bearing) - z * sin(bearing) + across, x * sin(bearing) + z * cos(bearing) + along
end

-- A generator like `math.random`, of its own and the same at every bake for one seed.
local function randomStream(seed)
  local state = seed
  return function(least, most)
    state = state + 0x9E3779B97F4A7C15
    local mixed = (state ~ (state >> 30)) * 0xBF58476D1CE4E5B9
    mixed = (mixed ~ (mixed >> 27)) * 0x94D049BB133111EB
    local unit = ((mixed ~ (mixed >> 31)) >> 11) * 2.0 ^ -53
    if not least then return unit end
    if not most then least, most = 1, least end
    return least + math.floor(unit * (most - least + 1))
  end
end

-- Calls `make()` with every chance drawn from a stream seeded by `seed`. The scene's own stream still moves on
-- as if `make` had drawn from it, so that what is made after does not change with the seed.
function withChancesOf(seed, make)
  local sceneRandom, own = math.random, randomStream(seed)
  math.random = function(...)
    sceneRandom(...)
    return own(...)
  end
  make()
  math.random = sceneRandom
end

-- Gives `make()`, called with every chance drawn from a stream seeded by `seed` and the scene's own stream left
-- where it was: for dressing that a later change must not shift the rest of the scene for.
function withChancesApart(seed, make)
  local sceneRandom = math.random
  math.random = randomStream(seed)
  local made = make()
  math.random = sceneRandom
  return made
end

-- Calls `make(frame, i)` for `count` places spread round the world between two radii, for the backdrop.
function scatter(count, near, far, make)
  for i = 1, count do
    backdrop(make(outside(chance(near, far), 360 * (i + chance(-0.35, 0.35)) / count), i))
  end
end

-- For the places of `scatter` on a `terrain` of that `height`: `place(frame, sink)` sets the frame down on the
-- ground, sunk `sink` (0.02) into it, and turns it about y by a chance of `least` to `most` degrees.
function onTerrain(height, least, most)
  return function(frame, sink)
    local p = frame.position
    return frame:shift(0, height(p.x, p.z, radiusOf(p)) - (sink or 0.02), 0):turn(0, chance(least, most), 0)
  end
end

function clouds()
  scatter(14, 17, 20, function(frame) return cloud(chance(0.7, 1.1)):at(frame:shift(0, chance(1.4, 3.4), 0)) end)
end

-- A turned wooden stand with a band of the theme's colour. `top` paints its face, which lies `sunk` below y = 0.
function plinth(top, band, sunk)
  local r, h = BASE_RADIUS, BASE_HEIGHT
  local rim = lathe({ { r + 0.03, -h - 0.02 }, { r + 0.03, 0.022 - h }, { r + 0.018, 0.032 - h }, { r + 0.004, 0.034 - h }, { r + 0.004, -0.022 },
                      { r + 0.016, -0.018 }, { r + 0.016, 0.004 }, { r + 0.006, 0.012 }, { r - 0.018, 0.012 }, { r - 0.024, 0.004 },
                      { r - 0.024, -h - 0.02 } }, 48, { closed = true })
  local inlay = lathe({ { r + 0.007, 0.034 - h }, { r + 0.007, -0.022 } }, 48)
  local studs = dome(0.011, 6):turn(-90, 0, 0):at(around(r + 0.005, 0, -0.039)):radial(24)
  local face = sheet(48, 10, function(u, v) return { -(r - 0.02) * v * sin(360 * u), -(sunk or 0), -(r - 0.02) * v * cos(360 * u) } end)
  return group { rim:paint(gloss(0x9A5F36)), inlay:paint(band), studs:paint(BRASS), face:paint(top) }
end

local AIR = { horizonLevel = -0.24, skyHeight = 0.2, fogStart = 7, fogEnd = 30,
              ambientSky = rgba(0xB4BEDC), ambientGround = rgba(0xC4A68E), fillColor = rgba(0xA8A09A) }

local function addLightAndAir(theme, yaw)
  local sun = root("Sun"):place(ORIGIN:turn(theme.sunHeight or 42, yaw + 30, 0))
  sun:add("Light", merged(theme.light))
  sun:add("Environment", merged(AIR, theme.environment))
  root("PostMedium"):add("PostVolume", { depthOfField = { focalLength = 50 }, vignette = 0.16 })
  root("PostHigh"):add("PostVolume", { saturation = 1.05, contrast = 1.03 })
end

local TAP_EFFECTS = {
  { name = "Sand", kind = "dust", sound = "sand" },
  { name = "Grass", kind = "chips", sound = "grass", colors = { 0x58A843, 0x8CCB5A } },
  { name = "Water", kind = "splash", sound = "water" },
}

local function sharedEffects(templates, camera)
  local function template(kind, size, colors) return effect(kind, { on = templates, size = size, colors = colors, playing = true }) end
  local confetti = effect("confetti", { on = camera, size = 0.3, playing = true }):placeLocal(at(0, 0.14, 0.3))
  confetti.active = false
  return {
    poofEffect = template("poof", 0.07), postPickupEffect = template("sparkle", 0.07), potBreakEffect = template("dust", 0.07),
    confetti = confetti,
    clickEffects = each(TAP_EFFECTS, function(tap) return template(tap.kind, 0.06, tap.colors) end),
    clickEffectNames = each(TAP_EFFECTS, function(tap) return tap.name end),
    clickEffectSounds = each(TAP_EFFECTS, function(tap) return "event:/tap/" .. tap.sound end),
  }
end

local SHARED_SOUNDS = {
  pickupPostSound = "game/postPickup", potBreakSound = "game/potBreak", pickupCatSound = "game/catPickup",
  useItemSound = "game/itemUse", pickUpItemSound = "game/itemPickup", finishPuzzleSound = "game/puzzleSolved",
  cheeringSound = "game/cheering", catsAppear = "game/catsAppear", bakljaZvuk = "game/torch", playButtonSound = "ui/play",
  zoomSound = "ui/zoom", popSound = "ui/pop", menuSwipeLeft = "ui/swipeLeft", menuSwipeRight = "ui/swipeRight",
}

-- The machine out of which the diorama rises in AR mode: a ring with hatches, gears, and a grip to turn it by.
local function arBase(templates)
  local prop = templates:child("ARBase")
  prop:dress(ring(BASE_RADIUS + 0.05, BASE_RADIUS + 0.16, 0.06, 32):turn(90, 0, 0):paint(0x2A8F8A))
  local mover = prop:child("Gears")
  local gear = prism(gearOutline(0.12, 10), 0.04):paint(BRASS)
  local function gears(firstYaw, shape, tilt)
    return times(3, function(i) return mover:child("Gear"):place(around(0.55, firstYaw + 120 * i, -0.2):turn(tilt, 0, 0)):dress(shape) end)
  end
  local hatch = slab(sector(0.02, BASE_RADIUS + 0.06, 45, 135, 6), 0.03):paint(WOOD)
  local grip = mover:child("Grip"):place(at(0, -0.05, 0)):collideConvex(cylinder(BASE_RADIUS + 0.06, 0.1, 16, 0))
  prop:add("ARBase", {
    rotateLeft = gears(0, gear, 90), rotateRight = gears(24, gear, 90), rotateVertical = gears(70, gear:turn(0, 90, 0), 0),
    rotationSpeed = 0.6, gearsMover = mover, rotatorCollider = grip,
    doors = times(4, function(i) return prop:child("Hatch"):place(at(0, 0, 0, 90 * i)):dress(hatch) end) })
  return prop
end

local function addShared(camera)
  local catalogue, holder, templates = require "catalogue", root "Shared", root "Templates"
  templates.active = false
  local shared = merged(sharedEffects(templates, camera), require("ui.level")(holder, baking.levelId == catalogue.levelOrder.menu.id), {
    levelOrder = catalogue.levelOrder, gameVersion = catalogue.gameVersion, sceneCamera = camera, arBase = arBase(templates),
    audioSource = holder:add("AudioEmitter"), clickEffect = holder:add("AudioSource", { event = "event:/ui/click" }) })
  for field, event in pairs(SHARED_SOUNDS) do shared[field] = "event:/" .. event end
  return holder:add("LevelShared", shared)
end

-- AR mode turns the diorama about the z axis of this node, so that axis is stood upright.
local function turntable(levelRoot)
  local found
  levelRoot:walk(function(candidate) found = found or candidate:cleanName() == "rotator" and candidate or nil end)
  found = found or levelRoot:child("Stand"):child("rotator")
  for _, upright in ipairs { found.parent ~= levelRoot and found.parent or found, found } do
    upright:place(ORIGIN:turn(-90, 0, 0)).childrenFrame = ORIGIN
  end
  return found
end

-- Begins the scene of a level, and gives the fields of its script, among which to set the script's references.
--   id, theme   the theme is a module of kit/themes
--   yaw         the side that is seen first, as for `at`; the sun stands over the viewer's left shoulder
--   fieldOfView in degrees, if not the usual
--   finestEdge  how finely the scenery is cut up to shade its creases, if more coarsely than 0.03
--   base        a shape in place of the theme's base
function level(options)
  local id, theme, yaw = options.id, options.theme, options.yaw or 0
  baking.levelId, baking.theme, baking.finestEdge = id, theme, options.finestEdge
  FIELD_OF_VIEW = options.fieldOfView or FIELD_OF_VIEW

  local levelRoot, list = root("Level" .. id), ("bindings/LevelBase%d.txt"):format(id)
  levelRoot:bind(native.bindings(inputs.note(baking.sources .. "/" .. list)), list)
  local rotatorMain = turntable(levelRoot)
  baking.scenery, baking.backdrop = rotatorMain:child("Scenery"), root "LevelExtraStaticNOGI"
  scenery(options.base or theme.base())
  -- No two levels of a theme share their far scenery.
  withChancesOf(id, theme.surroundings)
  addLightAndAir(theme, yaw)

  local camera = root("Main Camera"):place(around(3.65, yaw, 1.6))
  camera:add("Camera", { fieldOfView = FIELD_OF_VIEW, nearClip = 0.015, farClip = 60 })
  return root("Controller"):add("Level" .. id, {
    levelGO = levelRoot, shared = addShared(camera), rotatorMain = rotatorMain, startCameraAngle = orbitAngle(yaw),
    animationAsset = "Animations/" .. baking.name, backgroundMusic = "event:/music/" .. theme.music })
end

-- A new object in the diorama that no script knows of, for what needs ambient motion or a life of its own.
function ornament(name, frame, shape) return baking.scenery:child(name):place(frame):dress(shape) end

-- The one object of the diorama that holds what is too thin or too flat to gain from baked shade, which would
-- double its triangles: give it as the `on` of a part's trim.
function trimmings()
  if not baking.trimmings then
    baking.trimmings = ornament("Trim", ORIGIN, {})
    baking.trimmings.unshaded = true
  end
  return baking.trimmings
end

-- Adds a shape that stands in the world to the `trimmings`.
function trim(shape) trimmings():hold(shape) end
