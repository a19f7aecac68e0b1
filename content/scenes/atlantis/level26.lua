-- The Sunken City: a great domed hall with a bronze door that two treasures unlock, a tall tower behind it, and
-- a dock whose roof opens for a brass submarine. Around them stand the sign stele, the turning columns, the
-- statue of three dials, the marble maze's shrine, the horse board in a ruined wall, a chest, a barrel and a
-- bottle with a sea inside it.
for _, part in ipairs { "plan", "hall", "tower", "dock", "west", "east", "finds" } do require(part) end
