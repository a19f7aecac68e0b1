-- Runs one scene script with the kit as its vocabulary, checks the result and writes it.
local native = require "native"
local inputs = require "kit.inputs"

local VOCABULARY = { "space", "paints", "outlines", "shapes", "node", "motion", "symbols", "effects", "views",
                     "mechanisms", "cats", "finds", "props", "level" }

-- What the baker knows of the scene in hand: its `name`, the folders, the `files` to write by their paths in
-- the content folder, and the nodes that take the merged `scenery` and `backdrop`.
--
-- With TAMBREL_DEPFILE set the bake writes there what it read, for the build to bake again when that changes;
-- with TAMBREL_WRITTEN, the paths that it wrote, one a line, for the build to keep.
baking = { files = {} }

local SHADING = {
  scenery = { reach = 0.13, finestEdge = 0.03, chunkSize = 0.8 },
  backdrop = { reach = 0, finestEdge = math.huge, chunkSize = 7, renderer = { castShadows = false } },
}

-- Inside the base's rim, which is this much narrower than the base, whatever lies face down at its top, y = 0,
-- or below is hidden from every camera.
local RIM_WIDTH = 0.024

local function opaqueMaterials()
  local opaque = {}
  for id = 1, math.huge do
    local made = materialWithId(id)
    if not made then return opaque end
    if not (made.fields.blending or made.fields.hidden) then opaque[#opaque + 1] = id end
  end
end

-- Without the faces that no camera can see, so that the triangles go to what can be seen.
local function seenPart(kind, shape)
  shape = native.withoutBuried(shape, opaqueMaterials())
  return kind == "scenery" and native.withoutUndersides(shape, 0, BASE_RADIUS - RIM_WIDTH) or shape
end

local function mergeStill(kind)
  local shape, shading = stillShape(kind), SHADING[kind]
  if shape:triangleCount() == 0 then return end
  local shaders = kind == "scenery" and shape + sceneryShaders() or shape
  local occluders = native.rayTree(shading.reach > 0 and shaders or group {})
  local finestEdge = math.max(shading.finestEdge, baking.finestEdge or 0)
  local chunks = {}
  for _, patch in ipairs(native.shade(seenPart(kind, shape), occluders, shading.reach, finestEdge, shading.chunkSize)) do
    if not chunks[patch.chunk] then
      local chunk = baking[kind]:child(kind .. " " .. patch.chunk)
      chunk.patches, chunk.renderer = {}, shading.renderer
      chunks[patch.chunk] = chunk
    end
    table.insert(chunks[patch.chunk].patches, patch)
  end
end

return function(script, sources, output)
  baking.sources = sources
  baking.name = script:match("([^/]+)%.lua$"):gsub("^%l", string.upper)
  for _, name in ipairs(VOCABULARY) do require("kit." .. name) end
  local checks, export = require "kit.checks", require "kit.export"

  setmetatable(_G, { __index = function(_, name) error("'" .. name .. "' is not defined", 2) end })
  package.path = script:gsub("%.lua$", "/?.lua;") .. package.path
  math.randomseed(1)
  dofile(inputs.note(script))
  mergeStill "scenery"
  mergeStill "backdrop"

  local all = {}
  for _, top in ipairs(sceneRoots()) do top:walk(function(visited) all[#all + 1] = visited end) end
  checks.kinds(all)
  checks.restPoses(all)
  checks.names(all, sources, output)

  local scene, triangleCount = export.scene(sceneRoots())
  local animated = each(all, function(candidate) return candidate.timeline and candidate end)
  local sceneFile = ("scenes/%s.glb"):format(baking.name)
  baking.files[("Animations/%s.bytes"):format(baking.name)] = export.animations(animated)
  baking.files[sceneFile] = scene
  for path, bytes in pairs(baking.files) do native.write(output .. "/" .. path, bytes) end

  local depfile, listing = os.getenv "TAMBREL_DEPFILE", os.getenv "TAMBREL_WRITTEN"
  if depfile then native.write(depfile, inputs.rule(output .. "/" .. sceneFile)) end
  if listing then native.write(listing, table.concat(each(sortedKeys(baking.files), function(path) return path .. "\n" end))) end
  return ("%s: %d objects, %d timelines, %d triangles"):format(baking.name, #all, #animated, triangleCount)
end
