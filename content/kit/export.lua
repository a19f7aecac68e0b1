-- Writes the tree as binary glTF and its timelines as an animation file. Both are mirrored in x.
local native = require "native"

local export = {}

local function toJson(value)
  if math.type(value) == "float" then
    assert(value == value and math.abs(value) ~= math.huge, "a number is not finite")
    return ("%.9g"):format(value)
  elseif type(value) == "string" then
    return '"' .. value:gsub('[%c"\\]', function(c) return ("\\u%04x"):format(c:byte()) end) .. '"'
  elseif type(value) ~= "table" then
    return tostring(value)
  elseif value[1] ~= nil or next(value) == nil then
    return "[" .. table.concat(each(value, toJson), ",") .. "]"
  end
  local members = {}
  for key, member in pairs(value) do members[#members + 1] = toJson(key) .. ":" .. toJson(member) end
  table.sort(members)
  return "{" .. table.concat(members, ",") .. "}"
end

local function mirroredPosition(p) return { -p[1], p[2], p[3] } end
local function mirroredRotation(q) return { q[1], -q[2], -q[3], q[4] } end

local FLOAT, UNSIGNED_INT, VERTEX_BUFFER, INDEX_BUFFER = 5126, 5125, 34962, 34963
local VERTEX_SIZE = 48
local VERTEX_LAYOUT = { { "POSITION", "VEC3", 0 }, { "NORMAL", "VEC3", 12 }, { "COLOR_0", "VEC4", 24 }, { "TEXCOORD_0", "VEC2", 40 } }
local NOTHING_IN_THE_WAY = native.rayTree(group {})

local function unshaded(shape) return native.shade(shape, NOTHING_IN_THE_WAY, 0, math.huge, math.huge) end

local Writer = {}
Writer.__index = Writer

-- Appends to one of the file's lists, and gives the index there.
function Writer:push(list, item)
  self.file[list] = self.file[list] or {}
  table.insert(self.file[list], item)
  return #self.file[list] - 1
end

function Writer:bufferView(bytes, target, stride)
  table.insert(self.chunks, bytes)
  self.byteCount = self.byteCount + #bytes
  return self:push("bufferViews", { buffer = 0, byteOffset = self.byteCount - #bytes, byteLength = #bytes,
                                    target = target, byteStride = stride })
end

function Writer:material(of)
  local fields = of.fields
  self.indexes[of] = self.indexes[of] or self:push("materials", {
    name = fields.name,
    alphaMode = (fields.blending or fields.hidden) and "BLEND" or nil,
    pbrMetallicRoughness = { metallicFactor = fields.metallic or 0, roughnessFactor = fields.roughness,
                             baseColorFactor = fields.hidden and { 0, 0, 0, 0 } or fields.color },
    extras = fields,
  })
  return self.indexes[of]
end

function Writer:mesh(patches)
  return self:push("meshes", { primitives = each(patches, function(patch)
    local vertices, attributes = self:bufferView(patch.vertices, VERTEX_BUFFER, VERTEX_SIZE), {}
    for i, attribute in ipairs(VERTEX_LAYOUT) do
      attributes[attribute[1]] = self:push("accessors", {
        bufferView = vertices, byteOffset = attribute[3], type = attribute[2], componentType = FLOAT,
        count = #patch.vertices // VERTEX_SIZE, min = i == 1 and patch.min or nil, max = i == 1 and patch.max or nil })
    end
    local indices = self:push("accessors", { bufferView = self:bufferView(patch.indices, INDEX_BUFFER),
                                             type = "SCALAR", componentType = UNSIGNED_INT, count = #patch.indices // 4 })
    return { attributes = attributes, indices = indices, material = self:material(materialWithId(patch.material) or MATT) }
  end) })
end

-- A part that may move is shaded by itself alone, at a scale that suits its size.
function Writer:shadedPart(shape)
  if not self.parts[shape] then
    local least, most = shape:bounds()
    local size = (most - least):length()
    self.parts[shape] = native.shade(shape, native.rayTree(shape), clamp(size * 0.2, 0.008, 0.12),
                                     clamp(size / 9, 0.025, 0.05), math.huge)
  end
  return self.parts[shape]
end

-- With nodes, components, materials and collider shapes turned into indexes.
function Writer:plain(value, isTop)
  local kind = getmetatable(value)
  if kind == Node or kind == Component and not isTop then
    return assert(self.indexes[value], "a field refers to something outside the scene")
  elseif kind == Material then
    return self:material(value)
  elseif kind == Shape then
    self.indexes[value] = self.indexes[value] or self:mesh(unshaded(value))
    return self.indexes[value]
  elseif type(value) ~= "table" then
    return value
  end
  local copy = {}
  for _, key in ipairs(sortedKeys(value)) do copy[key] = self:plain(value[key]) end
  return copy
end

function Writer:node(from, isShown)
  isShown = isShown and from.active
  local frame = from:localFrame()
  local entry = {
    name = from.name,
    translation = mirroredPosition(frame.position),
    rotation = mirroredRotation(frame.rotation),
    scale = from.scale and scaleVector(from.scale),
    children = from.children[1] and each(from.children, function(child) return self.indexes[child] end),
    extras = { active = from.active, layer = from.layer, renderer = from.renderer, source = from.source,
               components = each(from.components, function(component) return self:plain(component, true) end) },
  }
  local patches = from.patches or from.shape and (from.unshaded and unshaded(from.shape) or self:shadedPart(from.shape))
  if patches and patches[1] then
    for _, patch in ipairs(patches) do
      if not materialWithId(patch.material) then from:refuse("has faces without paint") end
      if isShown then self.triangleCount = self.triangleCount + #patch.indices // 12 end
    end
    self.indexes[patches] = self.indexes[patches] or self:mesh(patches)
    entry.mesh = self.indexes[patches]
  end
  self:push("nodes", entry)
  for _, child in ipairs(from.children) do self:node(child, isShown) end
end

-- The bytes of the scene file, and the number of triangles that are shown at the start.
function export.scene(roots)
  local writer = setmetatable({ file = { asset = { version = "2.0", generator = "tambrel-scenebake" }, scene = 0 },
                                indexes = {}, parts = {}, chunks = {}, byteCount = 0, triangleCount = 0 }, Writer)
  local count = 0
  for _, top in ipairs(roots) do
    top:walk(function(visited)
      writer.indexes[visited] = count
      for _, component in ipairs(visited.components) do writer.indexes[component] = count end
      count = count + 1
    end)
  end
  for _, top in ipairs(roots) do writer:node(top, true) end
  writer:push("scenes", { nodes = each(roots, function(top) return writer.indexes[top] end) })
  if writer.byteCount > 0 then writer:push("buffers", { byteLength = writer.byteCount }) end

  local json = toJson(writer.file)
  json = json .. (" "):rep(-#json % 4)
  local body = string.pack("<I4c4", #json, "JSON") .. json
  if writer.byteCount > 0 then body = body .. string.pack("<I4c4", writer.byteCount, "BIN\0") .. table.concat(writer.chunks) end
  return string.pack("<c4I4I4", "glTF", 2, 12 + #body) .. body, writer.triangleCount
end

local function floats(list) return string.pack("<" .. ("f"):rep(#list), table.unpack(list)) end

-- The bytes of the animation file of these nodes.
function export.animations(animated)
  local names = each(animated, function(owner) return string.pack("c64", owner.name) end)
  local blocks = each(animated, function(owner)
    local timeline, rest = owner.timeline, owner:localFrame()
    local keys = each(timeline.keys, function(key)
      local pose = rest * key.offset
      return floats(chain(mirroredPosition(pose.position), mirroredRotation(pose.rotation), key.scale, { key.time }))
    end)
    return string.pack("<fi4", timeline.duration, #timeline.splits) .. floats(timeline.splits)
      .. string.pack("<i4", #keys) .. table.concat(keys)
  end)
  return string.pack("<c3Bi4", "TAN", 1, #animated) .. table.concat(names) .. table.concat(blocks)
end

return export
