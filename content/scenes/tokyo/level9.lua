-- The Drone Tower: a concrete tower of flats with a billboard on its roof and a drone that circles it with a
-- key card, and at its foot a corner shop whose double door opens on a keypad's code.
local tokyo = require "kit.themes.tokyo"
local script = level { id = 9, theme = tokyo, yaw = 0 }

local TOWER = at(0.1, 0, 0.18)
local TOWER_W, TOWER_H, TOWER_D = 0.5, 1.32, 0.4
local SHOP = at(-0.4, 0, -0.2)
local SHOP_W, SHOP_H, SHOP_D = 0.34, 0.4, 0.3
scenery(tokyo.tower { at = TOWER, size = { TOWER_W, TOWER_H, TOWER_D }, floors = 10 })
scenery(tokyo.shopHouse { at = SHOP, size = { SHOP_W, SHOP_H, SHOP_D }, floors = 2, windows = { south = 2, west = 1 } })

-- Frames on the tower's south face and on the shop's.
local function onTower(x, y) return TOWER:move(x, y, -TOWER_D / 2 - 0.01) end
local function onShop(x, y) return SHOP:move(x, y, -SHOP_D / 2 - 0.01) end

-- The views, row by row up the tower, and the shop's along its front.
local towerViews = {
  { "pipesZoom", "camPipes" }, { "laserZoom", "camLaser" }, { "windowCatZoom", "camWindowCat" },
  { "cardZoom", "camCard" }, { "bigZoom", "camBig" }, { "batteryDoorZoom", "camBatteryDoor" },
  { "hintNeonZoom", "camNeon" }, { "cat2Zoom", "camCat2" }, { "cat3Zoom", "camCat3" },
  { "cat4Zoom", "camCat4" }, { "windowZoom", "camWindow" }, { "commercialZoom", "camCommercial" },
}
local viewAt = {}
for i, pair in ipairs(towerViews) do
  local col, row = (i - 1) % 3, (i - 1) // 3
  viewAt[pair[1]] = onTower(-0.15 + col * 0.15, 0.22 + row * 0.28)
  view(pair[1], pair[2], { at = viewAt[pair[1]], size = { 0.12, 0.12 } })
end
local shopViews = { { "numbersZoom", "camNumbers" }, { "numbers2Zoom", "camNumbers2" }, { "trashZoom", "camTrash" },
                    { "catBoxZoom", "camCatBox" } }
for i, pair in ipairs(shopViews) do
  viewAt[pair[1]] = onShop(-0.12 + (i - 1) * 0.08, 0.12)
  view(pair[1], pair[2], { at = viewAt[pair[1]], size = { 0.07, 0.07 }, area = { 0.07, 0.07, 0.05 } })
end
viewAt.cat1Zoom = SHOP:move(0, SHOP_H + 0.12, 0)
view("cat1Zoom", "camCat1", { at = viewAt.cat1Zoom, size = { 0.16, 0.16 } })
viewAt.topCatZoom = TOWER:move(0, TOWER_H + 0.06, 0)
view("topCatZoom", "camTopCat", { at = viewAt.topCatZoom, size = { 0.2, 0.16 }, pitch = 30 })

-- The drone circles the tower once in ten seconds at the height of its upper floors, carrying its own view.
local DRONE_RADIUS, DRONE_HEIGHT = 0.62, 1.05
node("empDron"):place(TOWER):animate { turn = { 0, 360, 0 }, time = 1 }
local droneAt = TOWER:move(0, DRONE_HEIGHT, -DRONE_RADIUS)
node("dronBody"):place(droneAt):dress(group {
  block(0.05, 0.014, 0.05, 0.004):paint(tokyo.ENAMEL),
  box(0.09, 0.004, 0.006, 0):paint(tokyo.STEEL), box(0.006, 0.004, 0.09, 0):paint(tokyo.STEEL),
})
for i, name in ipairs { "dronFan_1", "dronFan_2", "dronFan_3", "dronFan_4" } do
  local x, z = (i <= 2 and -1 or 1) * 0.045, (i % 2 == 1 and -1 or 1) * 0.045
  node(name):place(droneAt:move(x, 0.012, z)):dress(box(0.03, 0.002, 0.004, 0):paint(tokyo.STEEL)):animate { turn = { 0, 360, 0 }, time = 1 }
end
view("dronZoom", "camDron", { at = droneAt, size = { 0.14, 0.12 }, pitch = 12 })
local card = block(0.03, 0.002, 0.02, 0.0005):paint(tokyo.PANELS[1])
item("cardDron", "itemCard", { at = droneAt:move(0, -0.01, -0.026), shape = card })

-- The battery lies in the bin by the shop's door.
local battery = cylinder(0.006, 0.02, 10):paint(tokyo.PANELS[3])
item("batteryPickup", "itemBattery", { at = viewAt.trashZoom:move(0, 0, -0.02), shape = battery })

-- The cats, each in the view that frees it.
local catViews = {
  alien_1 = "cat1Zoom", alien_2 = "numbers2Zoom", alien_3 = "catBoxZoom", alien_4 = "windowCatZoom",
  alien_5 = "laserZoom", alien_6 = "cardZoom", alien_7 = "bigZoom", alien_8 = "batteryDoorZoom",
  alien_9 = "topCatZoom", alien_10 = "windowZoom",
}
for name, area in pairs(catViews) do cat(name, { at = viewAt[area]:move(0, -0.03, 0) }) end

still("daskica_List", "doorDevice", "klimaSmallList", "doorList", "secretDoor", "doorUpDown", "windowCat", "neon", "bottle",
      "rings_List", "floater", "donut", "camAnim_List", "newCom_List", "code_List", "numberpad_List", "btnArrow_List",
      "buttonRisers", "empBtnMover_List", "catBoxLid", "crateLever", "boxRotator", "crateSliders_List", "doorPipes_List",
      "laserBeams", "cardRotator", "cardDoor", "deviceDown", "deviceTop", "interiorButton_List", "insideCater",
      "doorMover", "chargeButton", "openerPower", "charger", "batteryDoors_List", "trashButton", "batteryPlacedDoor",
      "batteryDoor", "chargerBat", "commercialRotators_List", "topDoors_List", "laserButton", "windowRotators_List",
      "windowPuzzle", "windowBlocks_List", "buttonsWindow_List", "cardPlaced", "secretButton", "treeGo")

pots(times(9, function(i) return at(-0.6 + i * 0.12, 0, -0.6) end))

-- The steam that puffs out of the cooking device with its cat.
script.steam = effect("smoke", { at = viewAt.bigZoom:move(0, 0.05, -0.03), size = 0.05, colors = { 0xFFFFFF, 0xE8E4F0 } })
