-- What is taken or broken: postcards, items and pots.
local native = require "native"
local inputs = require "kit.inputs"

local CARD_WIDTH, CARD_HEIGHT, CARD_MARGIN = 0.078, 0.056, 0.004
local ICON_SIDE = 200

-- Dresses "post_<theme><n>" with the picture art/postcards/<theme><n>.svg (300 by 206), standing on the frame
-- `at`; tip the frame to lean or lay it.
--   view    { area, camera, and options of `spot` }: its own close-up
--   size    a factor
--   onShow  for one that is only looked at: it gets no collider, and stays blank until its level is built
function postcard(name, options)
  local self = node(name):place(options.at)
  local title = self:cleanName():match("^post_(.*)")
  local id = title and require("catalogue").postcardId(title) or self:refuse("is no postcard of the catalogue")
  local card = box(CARD_WIDTH, CARD_HEIGHT, 0.0016, 0):paint(0xFFFCF2)
  if inputs.hasArt("postcards/" .. title) then
    card = card + picture(CARD_WIDTH - 2 * CARD_MARGIN, CARD_HEIGHT - 2 * CARD_MARGIN):move(0, 0, -0.0014):paint(sprite("postcards/" .. title))
  elseif not options.onShow then
    self:refuse("names the unknown sprite 'Sprites/postcards/" .. title .. "'")
  end
  self:dress(card:move(0, CARD_HEIGHT / 2, 0):scale(options.size or 1)):add("PostId", { id = id })
  if options.view then spot(options.view[1], options.view[2], merged({ at = options.at }, options.view)) end
  return options.onShow and self or self:collide(0.005)
end

-- Something to pick up: `world` is what lies in the scene, and `held` its twin in the inventory, whose icon is
-- a picture of the same `shape`.
--   at      where it lies;  margin  how much its collider is larger than it
--   icon    degrees { x, y, z } to turn it by for its picture
function item(world, held, options)
  local twin = node(held):dress(options.shape)
  twin.renderer = { enabled = false }
  baking.files[("Items/Item_%d_%s.png"):format(baking.levelId, twin.name)] =
    native.icon(options.shape:turn(options.icon or { -14, 18, 0 }), ICON_SIDE)
  local found = node(world):place(options.at):dress(options.shape):collide(options.margin or 0.008)
  -- A shape that stands on y = 0, rather than lying on a wall, stands on whatever is under it.
  local least, most = options.shape:bounds()
  if math.abs(least.y) < 1e-4 and options.at:direction(0, 1, 0).y > 0.99 then
    castShadowOn(found:child("Shadow"), (most.x - least.x) * 1.15, (most.z - least.z) * 1.15)
  end
  return found
end

-- Profiles of { radius, y } for a height of 1.
local VESSELS = {
  jar = { { 0.2, 0 }, { 0.4, 0.3 }, { 0.42, 0.58 }, { 0.2, 0.85 }, { 0.27, 1 }, { 0.17, 1 }, { 0, 0.78 } },
  amphora = { { 0.14, 0 }, { 0.11, 0.08 }, { 0.3, 0.42 }, { 0.29, 0.64 }, { 0.11, 0.8 }, { 0.18, 1 }, { 0.11, 1 }, { 0, 0.85 } },
  bowl = { { 0.36, 0 }, { 0.62, 0.35 }, { 0.62, 0.7 }, { 0.48, 0.92 }, { 0.54, 1 }, { 0.42, 1 }, { 0, 0.6 } },
}

-- The shape of a "jar", an "amphora" or a "bowl", with a painted band.
function vessel(kind, height, paint, band)
  local profile = each(VESSELS[kind], function(step) return vec(step) * height end)
  local belly = kind == "amphora" and 3 or 2
  local function onBelly(t) return lerp(profile[belly], profile[belly + 1], t) + vec(0.0008, 0) end
  local stripe = lathe({ onBelly(0.3), onBelly(0.85) }, 10):paint(band or lighter(paint, 0.6))
  return lathe(profile, 10, { crease = 65 }):paint(function(p, normal)
    return p.y > height * 0.7 and math.abs(p.x) + math.abs(p.z) < 1e-4 and normal.y > 0 and RECESS or paint
  end) + stripe
end

local shards = {}

local function shardsOf(options, count)
  local key = table.concat({ options.kind, options.height, options.paint, options.band or 0, count }, " ")
  shards[key] = shards[key] or times(count, function(i)
    local wedge = chain({ vec() }, arc(options.height * 3, 360 * (i - 1) / count, 360 * i / count, 2))
    local knife = slab(wedge, options.height * 2):move(0, -options.height / 2, 0)
    return vessel(options.kind, options.height, options.paint, options.band):clip(knife:paint(lighter(options.paint, 0.15)))
  end)
  return shards[key]
end

-- Dresses "pot_<n>" as a pot on the frame `at` that bursts into its bound children when tapped.
--   kind, height, paint, band  as for `vessel`
function pot(name, options)
  options = merged({ kind = "jar", height = 0.06, paint = 0xC8683C }, options)
  local self, height = node(name):place(options.at), options.height
  local pieces = each(self.children, function(child) return child.binding and child.binding.animated and child or nil end)
  for i, piece in ipairs(pieces) do
    local heading = 90 - 360 * (i - 0.5) / #pieces
    local outward = ORIGIN:turn(0, heading, 0)
    piece:place(options.at):dress(shardsOf(options, #pieces)[i]):animate { samples = 12, pose = function(t)
      local flight = outward:move(0, height * (1.6 * t * (1 - t) + 0.16 * t), height * 0.25 * t):turn(88 * t, 0, 0)
      return flight * outward:inverse(), lerp(1, 0.45, t)
    end }
  end
  local width = VESSELS[options.kind][3][1] * 2 * height
  shadeScenery(vessel(options.kind, height, options.paint, options.band):at(options.at))
  -- A finger must be able to hit even a small pot from the orbit.
  local across, tall = math.max(width, 0.085), math.max(height, 0.085)
  return self:collide({ across, tall, across }, { 0, tall / 2, 0 })
end

-- Dresses every pot of the level: `places` has a frame, or options for `pot`, for each member of "pot_List".
function pots(places, options)
  local all = nodes "pot_List"
  assert(#places == #all, ("%d pots but %d places"):format(#all, #places))
  for i, member in ipairs(all) do
    pot(member, merged(options, getmetatable(places[i]) == Frame and { at = places[i] } or places[i]))
  end
end
