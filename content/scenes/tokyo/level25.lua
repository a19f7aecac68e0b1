-- The Factory: a saw-tooth shed of ribbed steel with a boiler house and a brick chimney, in a yard of tanks,
-- pipes and a crane by the bay. Its lower doors open on a rotor, a swapper and two pull levers, the wire box on
-- a lock and five levers, the chimney rises on a lever over a mover board, and beside them stand the battery
-- cabinet, the valves, the recycling bins, the rotor slider, the laser frame, the bird board, and the control
-- desk that stops the crane's boxes.
for _, part in ipairs { "plan", "shed", "chimney", "west", "boiler", "north", "line", "finds" } do require(part) end
