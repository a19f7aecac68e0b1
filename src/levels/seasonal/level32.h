#pragma once

#include <array>
#include <functional>

#include "bindings/LevelBase32.h"
#include "levels/level_script.h"
#include "levels/seasonal/level32_rules.h"

namespace tambrel {

/// The water town: lacquered houses on a lake, a ship behind a moon gate, a gong, a cannon and a statue.
/// Around them: the gate's six tokens, the ship's lock, the gong's lights, the donut posts, three dial codes,
/// the magic staff and its cloud, the lights-out, the bridge of four tiles and two lifts, the coin slide, the
/// snake, the tile match, the statue broken with tools, the yin and the yang, and the fireworks.
class Level32 : public LevelScript<LevelBase32> {
public:
    void describe(Fields& fields) override;
    void init() override;
    void loadProgress(const LevelProgressNew& snapshot) override;
    void saveProgress(LevelProgressNew& snapshot) override;
    void processEvent() override;
    void setupKidsMode() override;

private:
    void initQuests();
    void initViews();
    void initFlags();
    void initGate();
    void initShip();
    void initGong();
    void initDials();
    void initBoards();

    bool isNear(const Element* a, const Element* b) const;
    /// Whether any of the bridge's tiles lies on that place.
    bool isPlaceTaken(int place) const;

    // The gate, the ship, the fireworks, the yin and the yang and the lights-out's door
    // (level32_harbour.cpp).

    void gateTokens();
    void shipDeparture();
    void shipLock();
    void fireworks();
    void yinYang();
    void lightsDoor();

    // The gong, the donuts, the three codes, the staff and the lights-out (level32_puzzles.cpp).

    void krugPuzzla();
    void donutsPuzzle();
    /// The highest stack place of the post that holds a donut, or `NONE`.
    int getTopInColumn(int post) const;
    void moveDonut(Element* donut, Element* place, std::function<void()> then);
    void endDonutMove();
    void checkDonuts();
    void code4();
    void codeShapes();
    void code3();
    /// Turns the dials as the finger goes round them, and whether all rest on their code.
    bool turnCode(AnimatedElements dials, std::span<const int> code, float speed);
    void getCloud();
    void bulbs();

    // The bridge, the coin, the snake, the tiles and the statue (level32_boards.cpp).

    void drawBridge();
    bool canMoveLift(float goal, int place) const;
    void endBridgeMove(int tile);
    void moveTillEnd();
    /// The coin's next step from `from` by `step`: on to the next field, or its rest at the board's edge.
    void moveToNext(Vec3 from, Vec3 step);
    void snake();
    void showSnake();
    void matchButtons();
    void destroyStatue();
    /// Returns the tools from a place once they have done their work there, unless the other place is used.
    void returnTools(AnimatedElement* first, AnimatedElement* second, const AnimatedElement* otherFirst);
    Routine statueSmokeAnim();
    void showStatueBurst();

    // What a restore must put right that the element records cannot (level32_restore.cpp).

    void restoreExtras(const LevelProgressNew& snapshot);
    void seatBridgeTiles();
    void settleStatue();
    void settleCoin();

    SwipePuzzle bigDoorSwipe;
    std::array<std::array<Element*, waterTown::POST_PLACES>, waterTown::POSTS> donutsPoints{};
    bool donutsUsable = true;
    int selectedDonut = waterTown::NONE;
    waterTown::LightStates bulbStates{};
    bool bridgeUsable = true;
    float br1Goal = 0;
    float br2Goal = 0;
    float fieldDistance = 0;
    bool moveUsable = true;
    waterTown::Snake snakePositions = waterTown::SNAKE_START;
    bool resetSnake = false;
    bool startOnce = false;
    waterTown::BridgeParents bridgeParents{waterTown::NONE, waterTown::NONE, waterTown::NONE,
                                           waterTown::NONE};
    /// The statue's smoke, which the scene starts inactive.
    Object* smokeParticle = nullptr;
};

}  // namespace tambrel
