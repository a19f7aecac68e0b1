-- The scene's tree. Nodes are placed in the world, whatever their parents, and in any order: place a child
-- where it is while everything rests. A node that is never placed sits on its parent.
--
--     node "door":place(wall:move(0, 0.1, 0)):dress(plate(0.1, 0.2, 0.01):paint(ACCENT)):collide()
--
-- Fields to set directly: `active`, `layer`, `scale` (local, for the interface), `unshaded` (no darker
-- creases), and `renderer`, a table of the `MeshRenderer`'s fields.
Node = {}
Node.__index = Node
Component = {}

-- The bound objects, and the members of each of the binding's arrays in its order.
local roots, bound, arrays = {}, {}, {}

-- "file:line" of the nearest caller outside the kit.
function callerLine()
  for depth = 2, 60 do
    local info = debug.getinfo(depth, "Sl")
    if not info then break end
    local file = info.source:match("^@.*/content/(.*)") or info.source:match("^@(.*)")
    if info.currentline > 0 and file and not file:match("^kit/") then return file .. ":" .. info.currentline end
  end
end

-- Stops the bake, naming the line that last shaped the node.
function Node:refuse(problem) error(("%s: '%s' %s"):format(self.source or "kit", self.name, problem), 0) end

local function newNode(name, parent)
  local made = setmetatable({ name = name, parent = parent, children = {}, components = {}, active = true,
                              source = callerLine() }, Node)
  table.insert(parent and parent.children or roots, made)
  return made
end

-- A new object at the top of the scene.
function root(name) return newNode(name) end
function sceneRoots() return roots end

-- A new object below this one.
function Node:child(name) return newNode(name, self) end

-- The object at a path of whole names below this one, or nil.
function Node:find(path)
  local first, rest = path:match("^([^/]*)/?(.*)$")
  for _, child in ipairs(self.children) do
    if child.name == first then return rest == "" and child or child:find(rest) end
  end
end

function Node:walk(visit)
  visit(self)
  for _, child in ipairs(self.children) do child:walk(visit) end
end

-- The name without its tags.
function Node:cleanName() return self.name:match("^%s*([^#]-)%s*%f[#\0]") end

-- Makes the objects on the paths of a binding list, below this one.
function Node:bind(entries, file)
  for _, entry in ipairs(entries) do
    local here = self
    for name in entry.path:gmatch("[^/]+") do
      local parent = here
      here = parent:find(name)
      if not here then
        here = parent:child(name)
        here.source = file .. ":" .. entry.line
        bound[#bound + 1] = here
      end
    end
    here.binding = entry
    if entry.array then
      arrays[entry.array] = arrays[entry.array] or {}
      arrays[entry.array][entry.place] = here
    end
  end
end

-- The bound object of this name, without tags. Where two share one, put parents first: "floor2/waller".
-- Given a node, it gives that back, so the kit takes either wherever it takes a name.
function node(name)
  if getmetatable(name) == Node then return name end
  local function isNamed(candidate, path)
    local above, last = path:match("^(.-)/?([^/]+)$")
    return candidate and candidate:cleanName() == last and (above == "" or isNamed(candidate.parent, above))
  end
  local found = each(bound, function(candidate) return isNamed(candidate, name) and candidate or nil end)
  if #found ~= 1 then
    error(("%s: '%s' %s"):format(callerLine(), name, #found == 0 and "is not bound" or "is bound more than once"), 0)
  end
  found[1].source = callerLine() or found[1].source
  return found[1]
end

-- The members of a script's array such as "pumps_List", in its order; or the nodes of a list of names. An
-- array gathers the fields that differ only in the number that ends them, and a field is named by its path
-- where the names of two objects clash, so "floor1/waller2" and "floor2/waller2" are in "floor1_wallerList"
-- and "floor2_wallerList", and not in "wallerList".
function nodes(names)
  if type(names) == "table" then return each(names, node) end
  local members = arrays[names] or error(("%s: '%s' is not a bound array"):format(callerLine(), names), 0)
  return each(members, function(member)
    member.source = callerLine() or member.source
    return member
  end)
end

function Node:place(frame)
  if getmetatable(frame) ~= Frame then self:refuse("is placed at something that is no frame") end
  self.placed = frame
  return self
end

-- In its parent's frame instead of the world.
function Node:placeLocal(frame)
  self.placedLocal = frame
  return self
end

-- Where it rests in the world.
function Node:frame()
  if self.placed then return self.placed end
  local base = self.parent and (self.parent.childrenFrame or self.parent:frame()) or ORIGIN
  return self.placedLocal and base * self.placedLocal or base
end

function Node:localFrame()
  return self.parent and self.parent:frame():inverse() * self:frame() or self:frame()
end

-- Gives it a shape modelled about its own origin, beside any that it has.
function Node:dress(shape)
  if type(shape) == "table" then shape = group(shape) end
  self.shape = self.shape and self.shape + shape or shape
  return self
end

-- Gives it a shape that already stands in the world. Place the node first.
function Node:hold(shape) return self:dress(group { shape }:at(self:frame():inverse())) end

-- Adds a component and returns its fields. A node or a component among them becomes a reference.
function Node:add(class, fields)
  local component = setmetatable(fields or {}, Component)
  component.type, component.source = class, callerLine()
  table.insert(self.components, component)
  return component
end

-- The fields of its first component of a class, or nil.
function Node:get(class)
  for _, component in ipairs(self.components) do
    if component.type == class then return component end
  end
end

-- A box collider round its shape, `margin` larger on every side; or one of a `size` about `center`.
function Node:collide(size, center)
  if type(size) ~= "table" then
    if not self.shape then self:refuse("has no shape to fit a collider to") end
    local least, most = self.shape:bounds()
    size, center = most - least + vec(2, 2, 2) * (size or 0), (least + most) / 2
  end
  self:add("BoxCollider", { size = vec(size), center = vec(center) })
  return self
end

-- A collider of the triangles of `shape`, or of its own shape: for rings and other things with a hole.
function Node:collideExactly(shape)
  self:add("MeshCollider", { mesh = shape or self.shape })
  return self
end

function Node:collideConvex(shape)
  self:add("MeshCollider", { mesh = shape or self.shape, convex = true })
  return self
end

-- Plays "event:/<event>" on a trigger: "Play", "PlayRev", "Visible", "NotVisible", "Usable", "NotUsable",
-- "Hotspot", or "Animate", which takes one of the loops.
function Node:sound(trigger, event, split)
  self:add("AudioEvent", { playEvent = trigger, Event = "event:/" .. event, animationIndex = split or 0 })
  return self
end

local still = { scenery = {}, backdrop = {} }
local shaders = {}

-- What never moves is merged and shaded as one: `scenery` on the base, `backdrop` in the world around it.
function scenery(shape) table.insert(still.scenery, shape) end
function backdrop(shape) table.insert(still.backdrop, shape) end
function stillShape(kind) return group(still[kind]) end

-- Darkens the scenery about a shape that stands in the world as it would about scenery of that shape. For what
-- rests until it breaks or falls, and leaves pieces in its place.
function shadeScenery(shape) table.insert(shaders, shape) end
function sceneryShaders() return group(shaders) end

-- Puts a shape that stands in the world on the node `on`, or without one among the scenery.
function fix(shape, on)
  if on then node(on):hold(shape) else scenery(shape) end
end
