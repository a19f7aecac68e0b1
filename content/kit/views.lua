-- Close-ups: a camera that frames a subject, and the area whose tap leads there.
FIELD_OF_VIEW = 42

local PORTRAIT = 9 / 16
-- The part of a portrait screen, 712 by 1264 units, that the interface leaves to the scene: below the cat bar
-- and the menu button's badge at the top, above Back, the items and "Next level" at the bottom, less a margin.
-- A wide window shows the same heights, and its bars and buttons lie beside the upright picture.
local FREE_BOTTOM, FREE_TOP = 294 / 1264, 1127 / 1264
-- The first level's lessons put the professor's speech over the top 317 units, and come before "Next level".
local LESSON_FREE_BOTTOM, LESSON_FREE_TOP = 177 / 1264, 935 / 1264
-- The hub has none of those bars: its menus and the professor's speech are laid out round a centred picture.
local HUB, HUB_FREE_BOTTOM, HUB_FREE_TOP = 6, 0.16, 0.84
local FREE_WIDTH = 0.92
local NEAREST = 0.3
-- From the orbit, an area this wide is 60 pixels across.
local SMALLEST_AREA = 0.14

-- The angle above the middle of the screen of a height on it, given as a share from the bottom.
local function elevation(share)
  return math.deg(math.atan((2 * share - 1) * math.tan(math.rad(FIELD_OF_VIEW / 2))))
end

-- The frame of a camera that shows `size` = { width, height } about the frame `at`, from `pitch` degrees above
-- its front and `yaw` degrees to the left of it; `lesson` for a view that a lesson shows under the professor's
-- speech. The camera dips so that the subject's middle sits in the middle of the free part of the screen, and
-- stands back until the subject fills that part's width or height. A lesson's view is as large as the others,
-- so that its controls are as easy to touch, and sits lower, clear of the speech.
function framing(options)
  local isHub = baking.levelId == HUB
  local fitLow, fitHigh = elevation(isHub and HUB_FREE_BOTTOM or FREE_BOTTOM), elevation(isHub and HUB_FREE_TOP or FREE_TOP)
  local low, high = fitLow, fitHigh
  if options.lesson then low, high = elevation(LESSON_FREE_BOTTOM), elevation(LESSON_FREE_TOP) end
  local halfWidth = math.tan(math.rad(FIELD_OF_VIEW / 2)) * PORTRAIT * FREE_WIDTH
  local size = options.size
  local distance = options.distance
    or math.max(size[1] / 2 / halfWidth, size[2] / 2 / math.tan(math.rad((fitHigh - fitLow) / 2)), NEAREST)
  return options.at:turn(options.pitch or 10, options.yaw or 0, 0):move(0, 0, -distance):turn((high + low) / 2, 0, 0)
end

-- A box that is unseen but can be tapped from the orbit wherever it stands before the scenery.
function zoomArea(name, frame, size)
  local area = node(name):place(frame):dress(box(size[1], size[2], size[3], 0):paint(HIDDEN)):collide()
  area.unshaded = true
  return area
end

-- Places a camera by `framing`, and its area round the subject; the area may be nil. Further options:
--   area    the area's { width, height, depth }, if not the subject's size by 0.1
--   areaAt  the area's frame, if not the subject's
function view(area, camera, options)
  node(camera):place(framing(options))
  if not area then return end
  local size = options.area or { math.max(options.size[1], SMALLEST_AREA), math.max(options.size[2], SMALLEST_AREA), 0.1 }
  zoomArea(area, options.areaAt or options.at, size)
end

-- A view of something small that stands at the frame `at`, such as a cat.
function spot(area, camera, options)
  view(area, camera, merged({ size = { 0.17, 0.2 }, pitch = 16, area = { 0.15, 0.15, 0.15 } }, options,
                            { at = options.at:move(0, 0.05, 0) }))
end
