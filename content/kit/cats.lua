-- The cats: about 0.09 high with their ears, sitting, with their faces to the front.

-- Fur, then the muzzle, chest and paws; `stripes` and `patch` mark the head and tail.
local COATS = {
  ginger = { 0xF5953A, 0xFFF0DA, stripes = 0xD2661F },
  grey = { 0x9AA3B5, 0xF6F4F2, stripes = 0x6C7488 },
  black = { 0x45404F, 0xF6F4F2, eyes = 0xFFD84A },
  white = { 0xFBF6EE, 0xFFFFFF, patch = 0xF0A04B },
  brown = { 0xA9744C, 0xF5E0C3, stripes = 0x6F4630 },
  cream = { 0xF3DDB5, 0xFFF8EC, patch = 0x6E5247 },
}
local COAT_ORDER = { "ginger", "grey", "black", "white", "brown", "cream" }
local PINK, INK, GOLD = 0xF59AA6, 0x2B2230, metal(0xF6C542)

local NECK, HEAD_CENTRE, TAIL_ROOT = vec(0, 0.044, -0.002), vec(0, 0.017, -0.001), vec(0.006, 0.007, 0.017)

local function blob(x, y, z, sides) return sphere(1, sides):scale(x, y, z) end

local function body(coat, fine)
  local sides = fine and 14 or 8
  local profile = { { 0.016, 0 }, { 0.0235, 0.006 }, { 0.0245, 0.016 }, { 0.021, 0.031 }, { 0.014, 0.046 } }
  local trunk = lathe(profile, sides, { crease = 80 }):paint(coat[1])
  local chest = blob(0.0135, 0.017, 0.009, fine and 10 or 6):move(0, 0.026, -0.0155):paint(coat[2])
  if not fine then return trunk + chest end
  local paws = blob(0.0068, 0.0052, 0.009, 8):move(0.0085, 0.005, -0.022) + blob(0.006, 0.0045, 0.009, 6):turn(0, -35, 0):move(0.0225, 0.004, -0.011)
  local legs = rod({ 0.0085, 0.006, -0.0205 }, { 0.0105, 0.029, -0.0145 }, 0.0054, 8):paint(coat[1])
  local collar = torus(0.0155, 0.0026, 12, 5):move(0, 0.0415, 0):paint(0x2EC4B6) + sphere(0.0038, 8):move(0, 0.0375, -0.0215):paint(GOLD)
  return group { trunk, chest, (paws:paint(coat[2]) + legs):mirrored(), collar }
end

local function head(coat, fine)
  local radii = vec(0.029, 0.0235, 0.0245)
  -- A frame on the skull, `x` degrees to the side of the nose and `y` above it.
  local function onFace(x, y)
    return at(radii.x * sin(x) * cos(y), radii.y * sin(y), -radii.z * cos(x) * cos(y)):turn(y, -x * 0.85, 0)
  end
  local earAt = at(0.0175, 0.0145, 0):turn(-6, 0, -24)
  local ear = lathe({ { 0.0115, -0.002 }, { 0.0085, 0.008 }, { 0.002, 0.018 }, { 0, 0.019 } }, fine and 8 or 4, { crease = 100 }):scale(1, 1, 0.6):at(earAt)
  local eye = blob(0.0046, 0.0056, 0.0022, fine and 10 or 6):paint(gloss(coat.eyes or INK))
  local parts = { blob(radii.x, radii.y, radii.z, fine and 16 or 10):paint(coat[1]), ear:paint(coat.patch or coat[1]),
                  ear:scale(-1, 1, 1):paint(coat[1]), eye:at(onFace(27, 2)):mirrored(),
                  blob(0.0068, 0.0052, 0.0045, fine and 8 or 6):at(onFace(10, -22)):paint(coat[2]):mirrored() }
  if not fine then return group(parts):move(HEAD_CENTRE) end

  local glint = sphere(0.0015, 6):move(-0.0013, 0.002, -0.0021):paint(unlit(0xFFFFFF))
  local whiskers = times(3, function(i)
    return rod({ 0.011, -0.0085, -0.0235 }, { 0.036, -0.0085 + (i - 2) * 0.0062, -0.019 }, 0.00042, 3)
  end)
  parts = chain(parts, {
    glint:at(onFace(27, 2)), glint:at(onFace(-27, 2)),
    cone(0.0066, 0.0125, 6):scale(1, 1, 0.3):move(0, 0.003, -0.0048):turn(9, 0, 0):at(earAt):paint(PINK):mirrored(),
    blob(0.0031, 0.0022, 0.002, 6):at(onFace(0, -12):move(0, 0, -0.0032)):paint(gloss(0xEE7088)),
    blob(0.0045, 0.0028, 0.001, 8):at(onFace(47, -15)):paint(mix(coat[1], PINK, 0.7)):mirrored(),
    group(whiskers):paint(coat.eyes and 0xFFFFFF or 0x5A4A50):mirrored(),
  })
  if coat.eyes then parts[#parts + 1] = blob(0.0026, 0.0044, 0.0018, 8):move(0, 0, -0.001):at(onFace(27, 2)):paint(gloss(INK)):mirrored() end
  for i = 1, coat.stripes and 3 or 0 do
    parts[#parts + 1] = blob(0.0017, 0.0062, 0.0012, 6):at(onFace((i - 2) * 15, 33)):paint(coat.stripes)
  end
  return group(parts):move(HEAD_CENTRE)
end

local function tail(coat, fine)
  local path = smoothed({ { 0, 0, 0 }, { 0.016, 0.001, 0.008 }, { 0.029, 0.012, 0.006 }, { 0.029, 0.027, 0.003 }, { 0.036, 0.037, 0 } }, fine and 2 or 1)
  local tip = sphere(0.0056, fine and 8 or 4):move(path[#path]):paint(coat.stripes or coat.patch or coat[2])
  return tube(path, function(t) return lerp(0.0042, 0.0054, t) end, fine and 7 or 4):paint(coat[1]) + tip
end

local function brimmed(brim, crown, height, paint, band)
  return lathe({ { brim, 0 }, { brim, 0.002 }, { crown, 0.003 }, { crown * 0.88, height }, { 0, height + 0.001 } }, 10):paint(paint)
    + cylinder(crown + 0.0005, 0.003, 10, 0):move(0, 0.003, 0):paint(band)
end

-- One for each pack, in the catalogue's order, standing on the top of the head.
local HATS = {
  function() -- A pharaoh's crown.
    local crown = lathe({ { 0.0105, -0.002 }, { 0.011, 0.005 }, { 0.0145, 0.019 }, { 0, 0.02 } }, 10):paint(0x2457A8)
    return crown + torus(0.011, 0.002, 10, 4):move(0, 0.003, 0):paint(GOLD) + blob(0.0028, 0.005, 0.002, 6):move(0, 0.009, -0.013):paint(GOLD)
  end,
  function() -- A laurel wreath.
    local leaves = times(5, function(i) return blob(0.0032, 0.007, 0.0018, 4):turn(-15, 0, -50):at(around(0.0155, -32 * i + 14, 0)) end)
    return group(leaves):paint(0x5FAE4A):mirrored() + torus(0.0145, 0.0014, 10, 4):move(0, -0.002, 0):paint(GOLD)
  end,
  function() return brimmed(0.016, 0.0105, 0.015, 0x3F7A4A, 0xB5402F) + blob(0.002, 0.01, 0.001, 4):turn(0, 0, -25):move(0.012, 0.013, 0):paint(0xF6F4F2) end,
  function() return brimmed(0.023, 0.0105, 0.015, 0x9A6238, 0x4A2E22) end,
  function() return dome(0.0135, 10):paint(0x24408E) + blob(0.011, 0.0014, 0.01, 8):move(0, 0.001, -0.014):paint(0xF6F4F2) end,
  function() return cone(0.022, 0.012, 12):paint(0xE3C27A) end,
  function() return sphere(0.039, 14):move(0, -0.018, 0):paint(glass(0xBFF0FF)) + torus(0.021, 0.003, 12, 5):move(0, -0.043, 0):paint(GOLD) end,
  function() return cone(0.0105, 0.025, 10):paint(0xE8508A) + sphere(0.0035, 6):move(0, 0.026, 0):paint(0xFFD84A) end,
}

-- Shapes are made once, so that all cats of a coat share their meshes.
local made = {}
local function once(key, make, ...)
  made[key] = made[key] or make(...)
  return made[key]
end

local function keys(seconds, values)
  return each(values, function(value, i) return { seconds * (i - 1) / (#values - 1), table.unpack(vec(value)) } end)
end

local function states(rig, headNode, tailNode, shadow)
  local function track(target, fields) return merged(fields, { target = target, relative = true }) end
  local rest, one = { 0, 0, 0 }, { 1, 1, 1 }
  return {
    { name = "Idle03", loop = true, tracks = {
      track(rig, { scale = keys(6, { one, { 0.99, 1.035, 0.99 }, one, { 0.99, 1.035, 0.99 }, one }) }),
      track(headNode, { rotation = keys(6, { rest, { 2, 12, 7 }, { 2, 12, 7 }, rest, { 4, -10, -8 }, { 4, -10, -8 }, rest }) }),
      track(tailNode, { rotation = keys(6, { { 0, -12, 0 }, { 0, 18, 10 }, { 0, -12, 0 }, { 0, 18, 10 }, { 0, -12, 0 } }) }) } },
    { name = "Dance", next = "Idle03", tracks = {
      track(rig, { position = keys(2, times(9, function(i) return { 0, (i + 1) % 2 * 0.014, 0 } end)),
                   rotation = keys(2, { rest, { 0, 25, 12 }, { 0, -25, -12 }, { 0, 25, 12 }, { 0, -25, -12 }, rest }) }),
      track(headNode, { rotation = keys(2, { rest, { 0, 0, -14 }, { 0, 0, 14 }, { 0, 0, -14 }, { 0, 0, 14 }, rest }) }),
      track(shadow, { scale = keys(2, times(9, function(i) return i % 2 == 0 and { 0.85, 1, 0.85 } or one end)) }) } },
    -- A crouch, a twirling leap, and gone in the puff.
    { name = "Warp", whenBool = "Warp", tracks = {
      track(rig, { position = keys(0.72, { rest, rest, { 0, 0.028, 0 }, { 0, 0.04, 0 }, { 0, 0.042, 0 }, { 0, 0.05, 0 } }),
                   rotation = keys(0.72, { rest, rest, { 0, 120, 0 }, { 0, 300, 0 }, { 0, 360, 0 }, { 0, 400, 0 } }),
                   scale = keys(0.72, { one, { 1.15, 0.78, 1.15 }, { 0.9, 1.18, 0.9 }, one, { 1.1, 1.1, 1.1 }, { 0.01, 0.01, 0.01 } }) }),
      -- The shadow stays on the ground, and thins as the cat rises.
      track(shadow, { scale = keys(0.72, { one, { 1.15, 1, 1.15 }, { 0.8, 1, 0.8 }, { 0.7, 1, 0.7 }, { 0.65, 1, 0.65 }, { 0.01, 1, 0.01 } }) }) } },
  }
end

-- Dresses "alien_<n>" as a cat that sits on the frame `at`.
--   coat  one of those above; they go round by number if left out
--   hat   the number of a pack, if not the theme's; 0 for none
--   size  a factor
--   view  { area, camera, and options of `spot` }: its own close-up
--   onShow  for a cat that is only looked at: it gets no collider and does not count
function cat(name, options)
  local self = node(name):place(options.at)
  local number = tonumber(self:cleanName():match("%d+$")) or 1
  local coatName = options.coat or COAT_ORDER[(number + baking.levelId) % #COAT_ORDER + 1]
  local coat = COATS[coatName] or self:refuse("has an unknown coat")

  local rig = self:child("Rig")
  rig.scale = options.size
  local headNode, tailNode = rig:child("Head"):placeLocal(at(NECK)), rig:child("Tail"):placeLocal(at(TAIL_ROOT))
  local function parts(detail, fine)
    return each({ { rig, "Body", body }, { headNode, "Head", head }, { tailNode, "Tail", tail } }, function(part)
      local piece = part[1]:child(part[2] .. detail):dress(once(coatName .. part[2] .. detail, part[3], coat, fine))
      piece.active = fine == (options.onShow or false)
      return piece
    end)
  end
  local highPoly, lowPoly = parts("High", true), parts("Low", false)
  local hats = each(HATS, function(make, i)
    local hat = headNode:child("Hat" .. i):placeLocal(at(HEAD_CENTRE):move(0, 0.0215, 0.001)):dress(once("hat" .. i, make))
    hat.active = i == (options.hat or baking.theme.hat)
    return hat
  end)
  local size = options.size or 1
  -- Beside the rig, so that it stays on the ground while the cat leaps.
  local shadow = castShadowOn(self:child("Shadow"):placeLocal(at(0, 0, -0.003)), 0.082 * size, 0.076 * size)
  rig:add("Animator", { states = states(rig, headNode, tailNode, shadow), startOffset = chance(0, 1), speed = 1 })

  if options.view then spot(options.view[1], options.view[2], merged(options.view, { at = options.at })) end
  if options.onShow then return self end

  self:add("CatId", { id = number })
  self:add("CatController", { catHats = hats, highPoly = highPoly, lowPoly = lowPoly,
                              effectPlace = self:child("Effect Place"):placeLocal(at(0, 0.07 * size, 0)) })
  return self:collide(vec(0.066, 0.095, 0.058) * size, vec(0, 0.047, 0) * size)
end
