-- The Sunken Tower: a tall round tower of marble on the sea floor, a drum of bronze in a marble shell beside
-- it that turns round on the tile panel's picture, and before them a gold trident on a plinth over a board of
-- sliding blocks; a chest, a barred alcove, a broken column and a trident in the sand about them.
for _, part in ipairs { "plan", "tower", "drum", "statue", "yard", "dress", "pending" } do require(part) end
