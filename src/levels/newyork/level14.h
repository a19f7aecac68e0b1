#pragma once

#include "bindings/LevelBase14.h"
#include "levels/level_script.h"
#include "levels/newyork/level14_rules.h"

namespace tambrel {

class LineRenderer;

/// A cinema on a New York corner. One cat waits in the open and one in the rubbish bin; the others sit behind
/// the projector's four sliders, the main door's dial, the letter swapper's star door, the three star parts,
/// the star wall, the poster digits, the facade's round sliders, and the two light beams on the ball's riser.
class Level14 : public LevelScript<LevelBase14> {
public:
    void describe(Fields& fields) override;
    void init() override;
    void loadProgress(const LevelProgressNew& snapshot) override;
    void saveProgress(LevelProgressNew& snapshot) override;
    void processEvent() override;
    void setupKidsMode() override;

    /// Shows `number`, brought into a digit, on display `index`: 0, 1 or 2, and 0 for any other.
    void setupNumber(int index, int number);

private:
    void initQuests();
    void initZoomAreas();
    void initPuzzles();

    void shutViews();
    void alwaysRules();
    void tapToys();

    // The puzzles, in the order in which every frame polls them: the projector and the main door
    // (level14_projector.cpp), the star items (level14_stars.cpp), the star wall and the posters
    // (level14_walls.cpp), the facade (level14_facade.cpp) and the ball with its beams (level14_beams.cpp).

    void kameraSliderPuzzle();
    void mondoPuzzle();
    void starSliderPuzzle();
    void postersPuzzle();
    void roundSlidersPuzzle();
    void starInteraction();
    void starDoorInteraction();
    void doorInteraction();
    void swappersLikoviPuzzle();
    void kuglaPuzzle();
    void lightsPuzzle();

    void showPicture(bool shown);
    /// Whether the star wall's slider stands at the station of star `star`.
    bool isAtStation(int star) const;
    /// The facade's crank winds it open a third of a turn at a time, and back.
    bool openFacade();
    void pushRoundSlider();
    /// The slider leaves its slot for the seat that faces it, or its seat for the empty slot it faces.
    void pickRoundSlider(Element* slider);
    void glideToSlot(Element* slider);
    /// The wheel's seat that is nearer: `empColorPath_13` on a tie.
    Element* seatOf(const Element* slider) const;
    /// Each beam runs from its turret to the first stopper, and fills its emitter while it meets its target
    /// with the riser up.
    void castBeam(AnimatedElement* emitter, LineRenderer* beam, Vec3 direction, const Element* target,
                  Object* end);

    /// The projector's picture, which shows while `turnOffCinemaTimer` runs.
    Object* beamCamera = nullptr;
    /// The hydrant's splash.
    ParticleSystem* waterSkok = nullptr;
    /// Seconds for which the picture still shows.
    float turnOffCinemaTimer = 0;
    SwapPuzzle mondoSwappers;
    /// The grooves of the star wall, between the points of `empSnakeOn_List`.
    std::vector<Segment> lines;
    SnakePuzzle roundSnake;
    LineRenderer* beamLight1 = nullptr;
    LineRenderer* beamLight2 = nullptr;
    /// Kept at the beams' ends.
    Object* laser1Particle = nullptr;
    Object* laser2Particle = nullptr;
    /// The round sliders in the wheel's seats `empColorPath_14` and `empColorPath_13`. A restore starts them
    /// empty, wherever the sliders stand.
    Element* roundSlot1 = nullptr;
    Element* roundSlot2 = nullptr;
    /// The round door's slots, by number.
    std::vector<Element*> sliderSlots;
    /// The round slider being pushed, and the slot that it is pushed from or to.
    Element* selectedSlider = nullptr;
    Element* selectedSliderHome = nullptr;
    /// What the three poster displays show.
    cinema::Digits currentNumbers{};
};

}  // namespace tambrel
