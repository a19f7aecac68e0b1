-- The pages of the level select: one for each pack of the catalogue, and last the professor's home. `art` names
-- a drawing in both art/eras and art/skies.
return {
  { art = "egypt", year = "%YearEgypt%", colour = 0xf2b544 },
  { art = "greece", year = "%YearGreece%", colour = 0x4f9be8 },
  { art = "germany", year = "1350", colour = 0x6cb94a },
  { art = "west", year = "1880", colour = 0xe07a4f },
  { art = "new_york", year = "1950", colour = 0x8f8fe0 },
  { art = "tokyo", year = "1990", colour = 0xf28cb0 },
  { art = "atlantis", year = "%Long ago%", colour = 0x35c4c4 },
  { art = "seasons", year = "%Every year%", colour = 0xb5d24f },
  { art = "home", year = "%Today%", colour = 0xe8654f },
}
