/*
 * Plays swap, snake, pattern and swipe puzzles with simulated taps and drags, on a small board
 * added to the fixture level. Board::enter hands the player's script closures that build the
 * pieces, set up the puzzle and update it as frames run. The tests then touch the screen, let game
 * time pass, and read back where the pieces lie. A second set of cases breaks off a move with a
 * tap or a snapshot, and checks that the board comes to rest and can still be solved.
 */
#include <gmock/gmock.h>

#include "engine/render/renderer.h"
#include "player.h"

namespace tambrel {
namespace {

using testing::ElementsAre;

constexpr float PITCH = 0.12f;

// A grid of three by two below the fixture's own parts.
Vec3 cell(int index) {
    // Rows run downwards, so the integer division matters: cell 4 has column 4 % 3 - 1 = 0 and row
    // 4 / 3 = 1, and lies at (0, 0.18).
    return {PITCH * (index % 3 - 1), 0.3f - PITCH * (index / 3), 0};
}

// The fixture level with a board on the grid: every cell has a marker, and the first `count` have a piece.
class Board {
public:
    struct Setup {
        int count;
        bool animated;
        // Where the close-up "camLone" looks at the grid from: a swap needs a close-up.
        Vec3 camera;
        // What the test adds to the scene and to `init`, after the board.
        std::function<void(FixtureLevel&)> build;
        std::function<void(FixtureLevel&)> init;
        std::function<void(Level&)> update;
    };

    void enter(const Setup& setup) {
        // Copies `setup`, because the script keeps the closure after the caller's temporary is
        // gone.
        player.script.build = [=](FixtureLevel& level) {
            for (int i = 0; i < 6; ++i) level.addMarker("point" + std::to_string(i), cell(i));
            for (int i = 0; i < setup.count; ++i) {
                Object* piece = level.addBox("piece" + std::to_string(i), cell(i), {0.08f, 0.08f, 0.001f});
                if (setup.animated) level.addSlide(piece, FORWARD * 0.01f);
            }
            if (setup.build) setup.build(level);
        };
        // It runs again in each scene that the test enters.
        player.script.init = [=, this](FixtureLevel& level) {
            // The elements belong to one scene. Without the clearing, a second scene would leave
            // 12 points, the first six from the scene before.
            points.clear();
            pieces.clear();
            for (int i = 0; i < 6; ++i) points.push_back(level.element("point" + std::to_string(i)));
            for (int i = 0; i < setup.count; ++i)
                pieces.push_back(level.element("piece" + std::to_string(i)));
            level.element("camLone")->object()->setPosition(setup.camera);
            setup.init(level);
        };
        player.script.processEvent = setup.update;
        player.enter();
        player->preventNonArCamMovement = true;
    }

    void tapCell(int index) { player.tap(player->screenPointOf(cell(index))); }

    std::vector<Element*> points;
    std::vector<Element*> pieces;
    Player player;
};

class Puzzles : public testing::Test, public Board {
protected:
    void enter(int count, std::function<void()> init, std::function<void(Level&)> update,
               bool animated = false) {
        Board::enter({.count = count,
                      .animated = animated,
                      .camera = {0, 0.3f, -1.5f},
                      .init = [init](FixtureLevel&) { init(); },
                      .update = std::move(update)});
    }

    void enterSwap(bool localPos = false) {
        enter(
            3,
            [&] {
                // The list gives the piece on each slot: slot 0 holds piece 1, slot 1 piece 2 and
                // slot 2 piece 0, which `cells` reports the other way round as (2, 0, 1).
                // `localPos` is captured by reference, so `init` has to run before `enterSwap`
                // returns.
                swap = SwapPuzzle(pieces, localPos, {1, 2, 0});
            },
            [this](Level& level) { level.updateSwapPuzzle(swap); });
        player.zoomInto("loneZoom");
    }

    void swapCells(int a, int b) {
        tapCell(a);
        tapCell(b);
        player.wait(1.05f);
    }

    // The cell on which each piece rests, or -1.
    std::vector<int> cells() const {
        std::vector<int> found(pieces.size(), -1);
        for (std::size_t piece = 0; piece < pieces.size(); ++piece) {
            for (int i = 0; i < 6; ++i) {
                // Depth counts too, so a piece lifted by 0.005 over its cell reads as -1.
                if (glm::distance(pieces[piece]->position(), cell(i)) < 0.0001f) found[piece] = i;
            }
        }
        return found;
    }

    SwapPuzzle swap;
    SnakePuzzle snake;
    PatternPuzzle pattern;
    SwipePuzzle swipe;
};

TEST_F(Puzzles, SwappedPiecesTradePlacesUntilAllAreHome) {
    enterSwap();
    EXPECT_THAT(cells(), ElementsAre(2, 0, 1));

    tapCell(0);
    tapCell(2);
    player.wait(0.5f);
    // A tap in mid-swap is ignored: had it picked piece 2, that piece would be lifted at the check
    // below.
    tapCell(1);
    player.wait(0.35f);
    EXPECT_FALSE(swap.usable);
    player.wait(0.15f);
    EXPECT_THAT(cells(), ElementsAre(0, 2, 1));
    EXPECT_FALSE(swap.finished);

    swapCells(1, 2);
    EXPECT_THAT(cells(), ElementsAre(0, 1, 2));
    EXPECT_TRUE(swap.finished);
    EXPECT_FALSE(pieces[0]->usable);
}

TEST_F(Puzzles, ASelectedPieceRisesAndSinksBackToWhereItWas) {
    enterSwap();
    tapCell(0);
    player.wait(0.3f);
    EXPECT_NEAR(pieces[1]->position().z, -0.005f, 0.0001f);

    // Caught again as it sinks, it must not take that height for its rest.
    tapCell(0);
    player.wait(0.1f);
    EXPECT_TRUE(swap.piecesMovingBack);
    tapCell(0);
    player.wait(0.3f);
    player.zoomOut();
    EXPECT_EQ(swap.selected1, -1);
    EXPECT_THAT(cells(), ElementsAre(2, 0, 1));
}

TEST_F(Puzzles, AScriptMayLimitTheSwapsAndJudgeTheSolution) {
    enterSwap(true);
    // The pairs name slots, not pieces, in either order: {0, 1} also covers the last swap, from
    // slot 1 to slot 0, while 2 to 0 is in no pair.
    swap.possibleMoves = {{0, 1}, {2, 1}};
    swap.allowEmptyPieces = swap.customSolution = true;
    // The hidden piece stands for an empty slot: it cannot be picked first, but it can be the
    // target of a swap.
    pieces[2]->object()->get<Renderer>()->enabled = false;

    tapCell(1);
    EXPECT_EQ(swap.selected1, -1);
    // Refused, but piece 0 stays lifted and selected, hence its -1. The next tap on cell 1
    // therefore completes a swap from slot 2 to slot 1.
    swapCells(2, 0);
    EXPECT_THAT(cells(), ElementsAre(-1, 0, 1));
    tapCell(1);
    player.wait(1.05f);
    swapCells(1, 0);
    EXPECT_THAT(cells(), ElementsAre(0, 1, 2));
    EXPECT_FALSE(swap.finished);
}

TEST_F(Puzzles, PiecesCaughtOnTheirWayArePutOnSlotsOfTheirOwn) {
    enterSwap();
    tapCell(0);
    tapCell(2);
    // Just past the middle of the swap. Cell 1 lies between cells 0 and 2, but its slot belongs to
    // the resting piece 2, so the moving pieces must end on the outer two.
    player.wait(0.52f);
    EXPECT_THAT(putOnNearestFreeSlots(swap), ElementsAre(0, 2, 1));
    EXPECT_THAT(cells(), ElementsAre(0, 2, 1));

    Level::setPosition(pieces[0], cell(1) + UP * 0.01f);
    // Three pieces compete for two slots, and the results are indices into the list passed in.
    // Piece 2 lies exactly on cell 1 and gets entry 0, piece 1 gets entry 1, which is cell 2, and
    // piece 0, 0.01 off cell 1, is left with -1.
    EXPECT_THAT(putOnNearestFreeSlots(pieces, {points[1], points[2]}), ElementsAre(-1, 1, 0));
}

TEST(Shuffle, LeavesNothingInPlaceAndReachesEveryCycle) {
    Element a, b, c;
    std::set<std::vector<Element*>> seen;
    // Two of the six orders leave no element in place. If they are equally likely, 60 draws miss
    // one with a chance of 2 in 2^60.
    for (int i = 0; i < 60; ++i) seen.insert(Level::shuffle({&a, &b, &c}));
    EXPECT_EQ(seen, (std::set<std::vector<Element*>>{{&b, &c, &a}, {&c, &a, &b}}));
    EXPECT_THAT(Level::shuffle({&a}), ElementsAre(&a));
}

TEST_F(Puzzles, ASnakeEndsAtItsLastPoint) {
    enter(
        1,
        [&] {
            snake = {pieces[0], {points[0], points[3], points[4]}, false};
        },
        [this](Level& level) { level.updateSnakePuzzle(snake); });
    const auto pull = [&](Vec3 to) { player.moveTo(player->screenPointOf(to + RIGHT * 0.01f)); };
    player.press(player->screenPointOf(cell(0) + RIGHT * 0.01f));
    pull(cell(3));
    // Cell 5 lies beyond the last point, so the piece stops at cell 4. The puzzle stays open there
    // because `canFinish` is not set yet.
    pull(cell(5));
    EXPECT_THAT(cells(), ElementsAre(4));
    EXPECT_FALSE(snake.finished);

    // Drawn back before `canFinish` is set, to find the tolerance: 0.004 from the end is too far,
    // 0.001 is near enough.
    pull(cell(4) - RIGHT * 0.004f);
    snake.canFinish = true;
    player.frames();
    EXPECT_FALSE(snake.finished);
    pull(cell(4) - RIGHT * 0.001f);
    EXPECT_TRUE(snake.finished);
    EXPECT_FALSE(pieces[0]->usable);
}

class Patterns : public Puzzles, public testing::WithParamInterface<std::vector<int>> {};

TEST_P(Patterns, AreSolvedAtTheLastTap) {
    const auto init = [&] {
        for (Element* piece : pieces) pattern.buttons.push_back(piece->animated());
        pattern.solution = {0, 2};
    };
    enter(
        4, init, [this](Level& level) { level.updatePatternPuzzle(pattern); }, true);
    for (const int button : GetParam()) {
        EXPECT_FALSE(pattern.finished);
        tapCell(button);
    }
    EXPECT_TRUE(pattern.finished);
    EXPECT_FALSE(pieces[1]->usable);
}

// Taps toggle: {1, 0, 2, 1} leaves 0 and 2 on, as the second tap on 1 takes it back. {3, 1} sets
// exactly the buttons outside the solution {0, 2}, and this complement is accepted too.
INSTANTIATE_TEST_SUITE_P(Taps, Patterns,
                         testing::Values(std::vector{0, 2}, std::vector{3, 1}, std::vector{1, 0, 2, 1}));

TEST_F(Puzzles, ASwipeMakesOneStepIfTheWayIsFree) {
    const auto init = [&] {
        // Slider 0 has to reach cell 4, and slider 1 is just an obstacle. The wall is written as 4
        // to 3, yet it also stops the step from 3 to 4.
        swipe = {.sliders = pieces,
                 .points = points,
                 .requiredSliders = {0},
                 .correctPositions = {4},
                 .blockedPaths = {{4, 3}}};
    };
    enter(2, init, [this](Level& level) { level.updateSwipePuzzle(swipe); });

    struct Move {
        int piece;
        std::vector<Vec2> strokes;
        std::vector<int> cells;
    };
    const Vec2 left{-1, 0}, right{1, 0}, up{0, 1}, down{0, -1};
    // Each move starts from the board the last one left, so their order matters. One press makes
    // at most one step: {1, {right, down}} ends on cell 2, not 5. Right of cell 2 is off the
    // board, although index 3 is free at that moment.
    const Move moves[]{
        {0, {right, down}, {0, 1}},     // Running into a piece uses the swipe up,
        {0, {left, up, down}, {3, 1}},  // and running off the board does not.
        {0, {right}, {3, 1}},           // A wall.
        {0, {down}, {3, 1}},           {0, {up, right}, {0, 1}}, {1, {right, down}, {0, 2}},
        {1, {right}, {0, 2}},          {0, {right}, {1, 2}},     {0, {down}, {4, 2}},
    };
    for (const auto& [piece, strokes, expected] : moves) {
        EXPECT_FALSE(swipe.finished);
        const Vec2 start = player->screenPointOf(pieces[piece]->position());
        player.press(start);
        for (const Vec2 stroke : strokes) {
            // Strokes are measured from the point of the press, not from the end of the stroke
            // before. The wait lets a step come to rest.
            player.moveTo(start + stroke * 80.0f, 1);
            player.wait(0.25f);
        }
        player.release();
        EXPECT_EQ(cells(), expected);
    }
    EXPECT_TRUE(swipe.finished);
}

TEST_F(Puzzles, TheDevelopmentSwitchSolvesAShuffledPuzzleAtATouch) {
    enter(
        3,
        [&] {
            swipe = {.sliders = pieces, .points = points, .requiredSliders = {0, 1, 2}, .shuffle = true};
        },
        [this](Level& level) { level.updateSwipePuzzle(swipe); });
    EXPECT_THAT(cells(), testing::AnyOf(ElementsAre(1, 2, 0), ElementsAre(2, 0, 1)));
    player->debugSolvePuzzle = true;
    tapCell(0);
    EXPECT_THAT(cells(), ElementsAre(0, 1, 2));
    EXPECT_TRUE(swipe.finished);
}

class Interruptions;

struct Interruption {
    const char* name;
    bool swipes;
    std::function<void(Interruptions&)> reach;
    // Whether `reach` took the postcard, and the game goes on from that snapshot.
    bool saves;
};

void PrintTo(const Interruption& interruption, std::ostream* out) {
    *out << interruption.name;
}

// A board that is interrupted in mid-move, by another tap or by a snapshot, can still be finished; and a part
// that `init` sends half way, which plays on beside it, stops there.
class Interruptions : public testing::TestWithParam<Interruption>, public Board {
public:
    // The lift of the coming boards, far beyond the solved test's 0.01.
    static constexpr float LIFT = 5;
    // The gate is still on its way when each case takes the postcard.
    static constexpr float GATE_SPEED = 0.05f;
    static constexpr float GATE_STOP = 0.5f;

    void enter() {
        const bool swipes = GetParam().swipes;
        const auto build = [](FixtureLevel& level) {
            level.addSlide(level.addMarker("gate", {0.3f, 0.2f, 0}), UP * 0.1f);
        };
        const auto init = [=, this](FixtureLevel& level) {
            level.play(level.part("gate"), GATE_SPEED, GATE_STOP);
            if (swipes) {
                swipe = {.sliders = {pieces[0], pieces[1]},
                         .points = points,
                         .requiredSliders = {0, 1},
                         .correctPositions = {3, 4}};
                level.registerPuzzle(swipe);
            } else {
                swap = SwapPuzzle(pieces, false, {1, 2, 0});
                swap.pushOutMultiplier = LIFT;
                level.registerPuzzle(swap);
            }
        };
        const auto update = [=, this](Level& level) {
            swipes ? level.updateSwipePuzzle(swipe) : level.updateSwapPuzzle(swap);
        };
        Board::enter({.count = 3,
                      .animated = false,
                      .camera = {0, 0.45f, -1.8f},
                      .build = build,
                      .init = init,
                      .update = update});
        player.zoomInto("loneZoom");
    }

    void takePostcard() {
        player.tap("post_3");
        EXPECT_THAT(player->collectedCollectables, ElementsAre(player->element("post_3")));
    }

    void swipeDown(int piece) {
        const Vec2 start = player->screenPointOf(pieces[piece]->position());
        player.press(start);
        player.moveTo(start + Vec2{0, -80}, 1);
        player.release();
    }

    // The cell over which the piece stands, however high.
    int squareOf(int piece) const {
        for (int i = 0; i < 6; ++i) {
            // Depth is left out, and 0.02 is below half the pitch of 0.12, so at most one cell
            // matches. A piece well between two cells gives -1.
            if (glm::distance(Vec2{pieces[piece]->position()}, Vec2{cell(i)}) < 0.02f) return i;
        }
        return -1;
    }

    bool restsOnItsSquare(int piece) const {
        const int square = squareOf(piece);
        return square >= 0 && glm::distance(pieces[piece]->position(), cell(square)) < 0.0001f;
    }

    void finishBoard() {
        if (GetParam().swipes) {
            // The snapshot may bring slider 0 back on cell 0 or already on its goal, cell 3, so it
            // is swiped only if needed.
            if (squareOf(0) == 0) swipeDown(0);
            player.wait(0.25f);
            swipeDown(1);
            player.wait(0.25f);
            EXPECT_TRUE(swipe.finished);
            return;
        }
        // Each swap brings a piece home for good, so one pass is enough: (2, 0, 1) becomes (0, 2,
        // 1) with piece 0, then (0, 1, 2) with piece 1, and piece 2 is skipped.
        for (int piece = 0; piece < 3; ++piece) {
            if (squareOf(piece) == piece || squareOf(piece) < 0) continue;
            tapCell(squareOf(piece));
            tapCell(piece);
            player.wait(1.05f);
        }
        EXPECT_TRUE(swap.finished);
    }

    SwapPuzzle swap;
    SwipePuzzle swipe;
};

TEST_P(Interruptions, LeaveABoardThatCanBeFinished) {
    enter();
    GetParam().reach(*this);
    if (GetParam().saves) {
        EXPECT_TRUE(player->part("gate")->playing);
        // The game goes on in a new scene, so the level's camera switch is set again, and the wait
        // for the zoom restores the close-up that swaps need.
        player.relaunch();
        player.enter();
        player->preventNonArCamMovement = true;
        player.waitUntil([&] { return player->hasArrivedAtZoom(); });
    }
    for (int piece = 0; piece < 3; ++piece) EXPECT_TRUE(restsOnItsSquare(piece)) << "piece " << piece;

    finishBoard();
    player.waitUntil([&] { return !player->part("gate")->playing; });
    EXPECT_EQ(player->part("gate")->current, GATE_STOP);
    EXPECT_THAT(player.log.problems, testing::IsEmpty());
}

// The expectations inside `reach` show that the board was caught in the wanted state. Without
// them, a change of timing could let a case pass on a board already at rest.
const Interruption INTERRUPTIONS[]{
    {"APartThatInitSendsHalfWay", false, [](Interruptions& t) { t.takePostcard(); }, true},
    {"ASinkingTileThatAnotherTapLeaves", false,
     [](Interruptions& t) {
         t.tapCell(0);
         t.player.wait(0.3f);
         t.tapCell(0);
         // Selects piece 2 while piece 1 still sinks. The later tap on the same cell puts piece 2
         // down, so the board rests before the common checks.
         t.tapCell(1);
         EXPECT_TRUE(t.restsOnItsSquare(1)) << "the first tile home at once";
         t.tapCell(1);
         t.player.wait(0.3f);
     },
     false},
    {"ATileSavedLifted", false,
     [](Interruptions& t) {
         t.tapCell(0);
         t.player.wait(0.3f);
         t.takePostcard();
         EXPECT_FALSE(t.restsOnItsSquare(1)) << "the tile lifted";
     },
     true},
    {"TwoTilesSavedAsTheyCross", false,
     [](Interruptions& t) {
         t.tapCell(0);
         t.tapCell(2);
         t.player.wait(0.5f);
         t.takePostcard();
         EXPECT_FALSE(t.restsOnItsSquare(0) || t.restsOnItsSquare(1)) << "the tiles on their way";
     },
     true},
    {"ASliderSavedAsItGlides", true,
     [](Interruptions& t) {
         t.swipeDown(0);
         t.takePostcard();
         EXPECT_EQ(t.squareOf(0), -1) << "the slider on its way";
     },
     true},
};

INSTANTIATE_TEST_SUITE_P(Cases, Interruptions, testing::ValuesIn(INTERRUPTIONS),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tambrel
