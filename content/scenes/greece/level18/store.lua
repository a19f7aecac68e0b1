-- The door of the storehouse. Its knob is held by a latch, and the latch by two bolts.
local greece, town = require "kit.themes.greece", require "town"
local GOLD, STEEL = greece.GOLD, metal(0xD9D4CC)

local width, height = 0.17, 0.215
local foot = town.store.south:move(0.005, 0.03, 0)
town.room(town.store, foot, width, height, 0.125)
scenery(town.steps(0.21, 0.028, 0.05, 2):at(foot:move(0, -0.03, -0.05)))

local face = foot:move(0, height / 2, 0.028)
door("holder2", { at = face, move = { 0, -height - 0.002, 0 }, time = 1.4, sound = "mech/doorWood", shape = {
  box(width, height, 0.006, 0):move(0, 0, 0.003):paint(greece.BLUE), decal(rectangle(0.0016, height), 0.0003):row(4, width / 5, 0, 0):paint(0x174E9E) } })

local track = { vec(-0.028, 0), vec(0.01, 0), vec(0.058, 0) }
markers("empOneSlider_List", face, track)
fix((grooves { { track[1], track[3] } } + goalMark(0.013):move(track[3])):at(face), "holder2")
-- The latch's tail lies across the knob's groove until the latch is home.
local tail = box(0.094, 0.011, 0.005):move(-0.047, 0, -0.0045):paint(GOLD)
runner("sliderCustom", { at = face:move(track[1]), shape = knob(0.014, symbol("paw", 0.017)) + tail, loop = "loop/slideMetal" })
  :collide({ 0.03, 0.03, 0.014 }, { 0, 0, -0.007 })

local function bolt(name, start, travel, iron)
  local arrow = symbol("chevron", 0.015):turn(0, 0, travel > 0 and 0 or 180)
  slider(name, { at = face:move(start), travel = { 0, travel }, radius = 0.013, on = "holder2", loop = "loop/slideMetal", shape = knob(0.013, arrow) })
    :dress(group(iron):paint(STEEL)):sound("NotUsable", "mech/latch")
end
bolt("slidersThing_1", vec(-0.006, 0.048), 0.038, { box(0.009, 0.06, 0.005):move(0, -0.03, -0.0035) })
-- Its hook would come down on a latch that has left its start.
bolt("slidersThing_2", vec(0.031, -0.04), -0.05, { box(0.009, 0.066, 0.01):move(0, 0.033, -0.005), box(0.042, 0.008, 0.004):move(-0.0165, 0.062, -0.009) })
bolt("sliderOpener", vec(-0.058, 0.024), -0.105, {})

town.catLift("cat4Eleveator", "alien_4", { top = foot:move(0, 0.055, 0.08), rise = 0.05, coat = "black" })
scenery { sack(0.06):row(2, 0.115, 0, 0):at(foot:move(0, 0, 0.098)), symbol("fish", 0.06):paint(GOLD):at(foot:move(0, 0.18, 0.125)) }
view("cat10Zoom", "camCat10", { at = face:move(0, 0, -0.02), size = { 0.22, 0.26 }, pitch = 6, area = { 0.22, 0.25, 0.08 } })
