#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "../bare_level.h"
#include "level/lifecycle/steps.h"
#include "levels/seasonal/level33.h"

// The summer beach's script on a bare tree of its binding list, set up by `init` and driven frame by frame,
// with the element loop running: what a restore must put right that the element records cannot, and the
// rules of the panels that a scene does not show.
namespace tambrel {
namespace {

constexpr Vec2 RIGHT_SWIPE{1, 0};
constexpr Vec2 LEFT_SWIPE{-1, 0};
/// Frames after a swipe's release: a quarter of its glide, more than 0.01 from either point.
constexpr int INTO_A_GLIDE = 2;

class Level33ScriptTest : public BareLevel<Level33> {
protected:
    Level33ScriptTest() : BareLevel(33) {}

    void SetUp() override { build(); }

    void build() {
        bindBareTree();
        layOut();
        level->init();
    }

    // Each panel's points apart, its pieces on their starts, and the turntables on timelines that trade their
    // places over an arc clear of the point between them.
    void layOut() {
        for (int k = 0; k < 5; ++k) place(road(k), {STEP * k, 1, 0});
        for (int i = 0; i < 3; ++i) place(token(i), road(2 * i)->position());
        turnBetween(part("p1tokenrot_1"), road(1)->position(), road(3)->position(), STEP);
        turnBetween(part("p1tokenrot_2"), road(3)->position(), road(1)->position(), -STEP);

        for (int c = 0; c < 3; ++c) {
            for (int r = 0; r < 3; ++r) {
                place(column("p7column", c, r), {STEP * c, 2 - STEP * r, 0});
                place(column("p6column", c, r), {STEP * c, 3 - STEP * r, 0});
            }
            place(element("p7tiles_" + std::to_string(c + 1)),
                  column("p7column", c, summerBeach::SLIDER_STARTS[c])->position());
            place(element("p6tiles_" + std::to_string(c + 1)),
                  column("p6column", c, summerBeach::TRIS_STARTS[c])->position());
            place(element("p6emptd_" + std::to_string(c + 1)), {STEP * c, 3.2f, 0});
        }
        place(element("p6tilebig_1"), element("p6emptd_1")->position());
        place(element("p6tilebig_2"), element("p6emptd_3")->position());

        for (int k = 0; k < 5; ++k) {
            AnimatedElement* box = part("p2box_" + std::to_string(k + 1));
            place(box, {2 * STEP * k, 4, 0});
            holdPose(box);
        }
        place(element("p2token"), element("p2box_1")->position());

        for (int k = 0; k < 8; ++k) place(element("emptp3inner_" + std::to_string(k + 1)), {STEP * k, 5, 0});
        for (const auto& [t, p] : {std::pair{1, 1}, {2, 5}, {3, 8}})
            place(element("p3token_" + std::to_string(t)),
                  element("emptp3inner_" + std::to_string(p))->position());

        place(element("p8empt_01"), {0, 6, 0});
        const std::array arms{Vec3{-STEP, 0, 0}, Vec3{STEP, 0, 0}, Vec3{0, STEP, 0}, Vec3{0, -STEP, 0}};
        for (int k = 0; k < 4; ++k) {
            Element* arm = element("p8empt_" + std::to_string(10 + k));
            place(arm, Vec3{0, 6, 0} + arms[k]);
            place(element("p8tiles_" + std::to_string(k + 1)), arm->position());
        }
    }

    Element* road(int point) const { return element("emptp1road_" + std::to_string(point + 1)); }
    Element* token(int i) const { return element("p1token_" + std::to_string(i + 1)); }
    Element* column(const std::string& stem, int c, int row) const {
        return element(stem + std::to_string(c + 1) + "_" + std::to_string(row + 1));
    }

    /// A still timeline at the part's present pose, so that the element loop leaves it where it stands.
    void holdPose(AnimatedElement* part) {
        level->levelAnimation.timelines[part->timelineIndex].frames = {
            Frame{.position = part->object()->localPosition()}};
    }

    void turnBetween(AnimatedElement* table, Vec3 from, Vec3 to, float bulge) {
        place(table, from);
        const Vec3 middle = (from + to) * 0.5f + Vec3{0, 0, bulge};
        level->levelAnimation.timelines[table->timelineIndex].frames = {
            Frame{.position = from}, Frame{.position = middle, .timestamp = 0.5f},
            Frame{.position = to, .timestamp = 1}};
    }

    static bool at(const Element* element, const Element* target) {
        return glm::distance(element->position(), target->position()) < 1e-4f;
    }

    /// Frames without a touch, as the level runs them: the element loop, then the script, then the tweens.
    void liveFrames(int count) {
        for (int i = 0; i < count; ++i) {
            Time::advance(FRAME);
            Steps::stepElements(*level);
            level->currentEvent = InteractionEvent::Update;
            level->processEvent();
            ZelmTween::autoplay(level->twPlayer, FRAME);
        }
    }
    void live(float seconds) { liveFrames(static_cast<int>(std::lround(seconds / FRAME))); }

    /// Where a drag leaves the sliders panel's blockers.
    void setBlockers(float current) {
        part("p7tileebig_1")->current = current;
        part("p7tileebig_2")->current = current;
    }

    /// A swipe on the element: the frame on which the finger has gone far enough, then its release.
    void swipe(Element* held, Vec2 direction) {
        Time::advance(FRAME);
        level->focused = held;
        level->currentEvent = InteractionEvent::Drag;
        level->dirSwipe4 = direction;
        level->processEvent();
        Steps::stepElements(*level);
        ZelmTween::autoplay(level->twPlayer, FRAME);
        level->dirSwipe4 = {};

        Time::advance(FRAME);
        Steps::stepElements(*level);
        level->eventUp = true;
        level->totalDragOnUp = 0.1f;
        level->currentEvent = InteractionEvent::Up;
        level->processEvent();
        ZelmTween::autoplay(level->twPlayer, FRAME);
        level->focused = nullptr;
        level->eventUp = false;
    }

    /// A swipe that has its glide, and a press of the turntables' button that has its turn.
    void swipeAndRest(int i, Vec2 direction) {
        swipe(token(i), direction);
        live(0.3f);
    }
    void turnTables() {
        tap(element("p1btn"));
        live(2.1f);
    }

    /// A continued visit: `init` on the scene as it was made, then what the element records bring back (poses
    /// in 255ths, play without its stop target, flags, parents and places), then the script's own share.
    void continueVisit() {
        struct Record {
            int parent;
            Vec3 position;
            Quat rotation;
            bool visible;
            bool usable;
            bool playing;
            float current;
            float playSpeed;
        };
        const LevelProgressNew snapshot = saved();
        std::vector<Record> records;
        for (Element* each : level->elements) {
            const Object* parent = each->object()->parent();
            const Element* holder = parent ? parent->get<Element>() : nullptr;
            const AnimatedElement* animated = each->animated();
            records.push_back({
                .parent = holder ? holder->id : -1,
                .position = each->position(),
                .rotation = each->object()->rotation(),
                .visible = each->visible,
                .usable = each->usable,
                .playing = animated && animated->playing,
                .current = animated ? Level::currentFromByte(Level::currentToByte(animated->current)) : 0,
                .playSpeed = animated ? animated->playSpeed : 0,
            });
        }
        build();
        for (Element* each : level->elements) {
            const Record& record = records[each->id];
            if (record.parent >= 0) each->object()->setParent(level->elements[record.parent]->object());
            each->object()->setPosition(record.position);
            each->object()->setRotation(record.rotation);
            each->visible = record.visible;
            each->usable = record.usable;
            if (AnimatedElement* animated = each->animated()) {
                animated->current = record.current;
                animated->playing = record.playing;
                animated->playSpeed = record.playSpeed;
            }
        }
        restore(snapshot);
    }

    /// Turns the selected rotation piece by a quarter, once the holders rest.
    void turnPiece() {
        tap(element("p5btn_2"));
        live(0.6f);
    }

    /// The rotation pieces from their start to their code, and the handle drawn out, which frees cat 4.
    void solveRotations() {
        for (int k = 0; k < 2; ++k) turnPiece();
        tap(element("p5btn_1"));
        tap(element("p5btn_2"));
        live(0.2f);
        tap(element("p5btn_2"));
        live(0.4f);
        EXPECT_EQ(part("EmptyRot_2")->current, 0.25f) << "A turn asked for while a holder moves is ignored";
        turnPiece();
        tap(element("p5btn_1"));
        for (int k = 0; k < 4; ++k) turnPiece();
        EXPECT_EQ(part("EmptyRot_3")->current, 0) << "Four quarters are the start again";
        EXPECT_FALSE(element("p5token")->usable);
        // From the last piece the selection comes round to the first.
        tap(element("p5btn_1"));
        tap(element("p5btn_1"));
        turnPiece();
        EXPECT_TRUE(element("p5token")->usable);
        EXPECT_EQ(saved().rotPuzzleSelected, -1);
        part("p5token")->current = 0.95f;
        liveFrames(1);
        EXPECT_TRUE(element("alien_4")->usable);
    }
};

// What a snapshot leaves out would leave a puzzle stuck: a token between two points, which no swipe moves,
// and lit buttons that take their first press for a press up. Each is reached by touches, restored as a
// continued visit would be, and its puzzle then finished.
TEST_F(Level33ScriptTest, ARestoreLeavesEveryPuzzleSolvable) {
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"a token saved half-way along its swipe",
         [&] {
             // Turntables on points 1 and 3, tokens on 0, 2 and 4: 3L 1R T 3L T 2R 2R 1R.
             swipeAndRest(2, LEFT_SWIPE);
             swipeAndRest(0, RIGHT_SWIPE);
             turnTables();
             ASSERT_TRUE(at(token(0), road(3)));
             ASSERT_TRUE(at(token(2), road(1)));
             swipe(token(2), LEFT_SWIPE);
             liveFrames(INTO_A_GLIDE);
             ASSERT_FALSE(level->closeEnough(token(2), road(1)));
             continueVisit();
             EXPECT_TRUE(at(token(2), road(1))) << "Seated on the nearest free point";
             swipeAndRest(2, LEFT_SWIPE);
             turnTables();
             swipeAndRest(1, RIGHT_SWIPE);
             swipeAndRest(1, RIGHT_SWIPE);
             swipeAndRest(0, RIGHT_SWIPE);
             liveFrames(1);
             EXPECT_TRUE(element("keypickup")->usable);
         }},
        {"sun buttons saved up and on their way up",
         [&] {
             for (int button : {1, 2, 3, 4}) tap(element("sunbtn_" + std::to_string(button)));
             live(1.1f);
             tap(element("sunbtn_5"));
             live(0.4f);
             continueVisit();
             live(1);
             EXPECT_FALSE(part("sunbtn_5")->playing) << "It stops where it was going";
             for (int button : {2, 5, 6}) tap(element("sunbtn_" + std::to_string(button)));
             live(1.1f);
             EXPECT_EQ(part("sunbtn_2")->current, 0) << "A lit button takes its first press";
             EXPECT_TRUE(element("placeSun")->usable);
             EXPECT_TRUE(part("keyDoors_6")->playing);
         }},
    };
    for (const auto& [name, reachAndFinish] : cases) {
        SCOPED_TRACE(name);
        build();
        reachAndFinish();
    }
}

// While the turntables turn, a press of their button only presses it and swipes wait; a token on a turning
// table rides it across a restore to the point where the turn ends.
TEST_F(Level33ScriptTest, TheTurntablesCarryTheirTokensAndHoldTheRowWhileTheyTurn) {
    swipeAndRest(0, RIGHT_SWIPE);
    EXPECT_EQ(token(0)->object()->parent(), element("p1tokenrot_1")->object());
    EXPECT_EQ(token(1)->object()->parent(), element("emptp1main")->object());
    tap(element("p1btn"));
    live(1);
    tap(element("p1btn"));
    swipe(token(1), RIGHT_SWIPE);
    live(0.3f);
    EXPECT_TRUE(at(token(1), road(2))) << "No swipe while the tables turn";
    EXPECT_TRUE(part("p1tokenrot_1")->playing);
    EXPECT_GT(part("p1tokenrot_1")->playSpeed, 0) << "The press did not turn them back";

    const Vec3 riding = token(0)->position();
    continueVisit();
    EXPECT_EQ(token(0)->position(), riding);
    live(1.1f);
    EXPECT_EQ(part("p1tokenrot_1")->current, 1);
    EXPECT_TRUE(at(token(0), road(3)));
    swipeAndRest(1, LEFT_SWIPE);
    EXPECT_TRUE(at(token(1), road(1))) << "Swipes go on once the turn has ended";
}

// The saved rows, selection and turns win over `init`'s on a continued visit, and the panels settle on the
// places that they name whatever the records rounded.
TEST_F(Level33ScriptTest, KeepsItsOwnValuesAcrossARestore) {
    tap(element("p7btn_2"));
    tap(element("p6btn_2"));
    tap(element("p5btn_1"));
    turnPiece();
    continueVisit();
    live(4);
    EXPECT_TRUE(at(element("p7tiles_2"), column("p7column", 1, 1)));
    EXPECT_TRUE(at(element("p6tiles_1"), column("p6column", 0, 1)));
    EXPECT_EQ(part("EmptyRot_2")->current, 0.25f);
    EXPECT_EQ(part("p5rotpieces_2")->current, 1) << "The second piece is still the selected one";
    EXPECT_EQ(part("p5rotpieces_1")->current, 0);

    const LevelProgressNew snapshot = saved();
    EXPECT_EQ(snapshot.slidersPosIndex, (OptionalList<int>{2, 1, 2}));
    EXPECT_EQ(snapshot.trisPosIndex, (OptionalList<int>{1, 2, 2}));
    EXPECT_EQ(snapshot.rotPuzzleSelected, 1);
    EXPECT_EQ(snapshot.rotPuzzleRotations, (OptionalList<float>{0, 0.25f, 0}));
    tap(element("p7btn_1"));
    EXPECT_EQ(snapshot.slidersPosIndex, (OptionalList<int>{2, 1, 2})) << "A snapshot keeps its own moment";
}

// Values that a file holds but play cannot leave are passed over one by one, each keeping `init`'s value,
// and the panels go on to their solutions.
TEST_F(Level33ScriptTest, KeepsInitsValuesForWhatTheFileHoldsOutOfRange) {
    const LevelProgressNew fresh = saved();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::pair<const char*, std::function<void(LevelProgressNew&)>> damages[] = {
        {"an older record without the lists", [](LevelProgressNew& s) { s = LevelProgressNew{}; }},
        {"short lists",
         [](LevelProgressNew& s) {
             s.slidersPosIndex = {1, 1};
             s.trisPosIndex = {};
             s.rotPuzzleRotations = {0.5f};
         }},
        {"long lists",
         [](LevelProgressNew& s) {
             s.slidersPosIndex = {1, 1, 1, 1};
             s.trisPosIndex = {2, 1, 0, 0};
             s.rotPuzzleRotations = {0.5f, 0.75f, 0, 0};
         }},
        {"rows off the columns",
         [](LevelProgressNew& s) {
             s.slidersPosIndex = {1, 3, 1};
             s.trisPosIndex = {-1, 1, 0};
         }},
        {"turns that are not quarters",
         [=](LevelProgressNew& s) {
             s.rotPuzzleRotations = {0.5f, nan, 0};
         }},
        {"turns past a full one",
         [](LevelProgressNew& s) {
             s.rotPuzzleRotations = {0.5f, 0.75f, 1.25f};
         }},
        {"a piece that is not", [](LevelProgressNew& s) { s.rotPuzzleSelected = 3; }},
        {"no piece while the handle is shut", [](LevelProgressNew& s) { s.rotPuzzleSelected = -1; }},
    };
    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        build();
        LevelProgressNew snapshot = saved();
        damage(snapshot);
        restore(snapshot);
        const LevelProgressNew after = saved();
        EXPECT_EQ(after.slidersPosIndex, fresh.slidersPosIndex);
        EXPECT_EQ(after.trisPosIndex, fresh.trisPosIndex);
        EXPECT_EQ(after.rotPuzzleSelected, fresh.rotPuzzleSelected);
        EXPECT_EQ(after.rotPuzzleRotations, fresh.rotPuzzleRotations);

        // Down, then up with both blockers on the middle column, which the finger drags there.
        tap(element("p7btn_2"));
        setBlockers(0.5f);
        tap(element("p7btn_1"));
        live(2);
        EXPECT_TRUE(element("alien_5")->usable);
        solveRotations();
    }
}

}  // namespace
}  // namespace tambrel
