-- Close-ups: a camera that frames a subject, and the area whose tap leads there.
FIELD_OF_VIEW = 42

local PORTRAIT = 9 / 16
-- The shares of the screen's width and height that the interface leaves to the subject.
local FREE_WIDTH, FREE_HEIGHT = 0.92, 0.68
local NEAREST = 0.3
-- From the orbit, an area this wide is 60 pixels across.
local SMALLEST_AREA = 0.14

-- The frame of a camera that shows `size` = { width, height } about the frame `at`, from `pitch` degrees above
-- its front and `yaw` degrees to the left of it.
function framing(options)
  local halfHeight = math.tan(math.rad(FIELD_OF_VIEW / 2))
  local size = options.size
  local span = math.max(size[1] / PORTRAIT / FREE_WIDTH, size[2] / FREE_HEIGHT)
  local distance = options.distance or math.max(span / 2 / halfHeight, NEAREST)
  return options.at:turn(options.pitch or 10, options.yaw or 0, 0):move(0, 0, -distance)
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
