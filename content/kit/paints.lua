-- Colours are sRGB numbers such as 0xE8B66A. A paint is a colour, or `finish { ... }` for more than that.

-- { r, g, b, a } from 0 to 1, as components take colours.
function rgba(color, alpha)
  return { (color >> 16) / 255, (color >> 8 & 255) / 255, (color & 255) / 255, alpha or 1 }
end

function mix(from, to, t)
  local a, b, color = rgba(from), rgba(to), 0
  for i = 1, 3 do color = color << 8 | math.floor(lerp(a[i], b[i], clamp(t, 0, 1)) * 255 + 0.5) end
  return color
end

-- Shadows lean to a warm violet and lights to cream, which keeps them from going grey.
function darker(color, amount) return mix(color, 0x3A1E2C, amount or 0.2) end
function lighter(color, amount) return mix(color, 0xFFF8E8, amount or 0.3) end

Material = {}
local materials = {}

-- A material with the fields of the engine's `Material`. Every one costs a draw for each object that uses it.
function material(fields)
  materials[#materials + 1] = setmetatable({ id = #materials + 1, fields = fields }, Material)
  return materials[#materials]
end

function materialWithId(id) return materials[id] end

MATT = material { name = "matt", roughness = 0.85 }
GLOSS = material { name = "gloss", roughness = 0.45 }
METAL = material { name = "metal", roughness = 0.4, metallic = 0.55 }
UNLIT = material { name = "unlit", unlit = true }
WATER = material { name = "water", roughness = 0.25, water = true, rippleSize = 0.12 }
GLASS = material { name = "glass", roughness = 0.2, blending = "blend", color = { 1, 1, 1, 0.35 } }

-- `color` may be a function(position, normal) that gives one.
function finish(color, withMaterial) return { color = color, material = withMaterial } end
function gloss(color) return finish(color, GLOSS) end
function metal(color) return finish(color, METAL) end
function unlit(color) return finish(color, UNLIT) end
function glass(color) return finish(color, GLASS) end

local glows = {}

-- Shows `color` and gives off `light`. An element whose script animates its emission shows that light only
-- as its position rises, so give it a dull `color`.
function glowing(color, light)
  light = light or color
  glows[light] = glows[light] or material { name = "glow", roughness = 0.4, emission = rgba(light) }
  return finish(color, glows[light])
end

-- Shows a sprite on a shape that has picture coordinates, such as `picture`.
function sprite(path)
  if not require("kit.inputs").hasArt(path) then error(("%s: unknown sprite 'Sprites/%s'"):format(callerLine(), path), 0) end
  return finish(0xFFFFFF, material { name = path, texture = "Sprites/" .. path })
end

-- Seen by the id pass alone.
HIDDEN = finish(0xFFFFFF, material { name = "hidden", hidden = true })

-- Whatever moves under a finger wears the accent, in every level, and scenery never does.
ACCENT = 0xF2482E
-- Marks and grips on the accent.
ACCENT_MARK = 0xFFF3D6
-- Grooves, sockets and the backs of boards.
RECESS = 0x46303A
-- The fixed trim round mechanisms, and the studs and bands of the kit's own props.
BRASS = metal(0xE9B43C)
