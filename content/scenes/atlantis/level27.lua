-- The Wreck and the Tall House: a sunken ship heeled on the sand at the left, its anchor buried before its bow;
-- a tall house of cream stone at the back with a crossbow on its roof terrace; and before it a great crab that
-- carries a maze on its back. About them a cupboard, a crate tied down with ropes, a chest with a shark on its
-- lid, a marble toilet, kelp, coral and the stones of the sea floor.
for _, part in ipairs { "plan", "house", "upper", "roof", "ship", "crab", "floor", "pending" } do require(part) end
