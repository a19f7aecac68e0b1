#pragma once

#include <gtest/gtest.h>

#include "../bare_level.h"
#include "level/lifecycle/steps.h"
#include "levels/seasonal/level32.h"

// The water town's script on a bare tree of its binding list, set up by `init` and driven frame by frame,
// with its boards laid out apart from each other.
namespace tambrel {

constexpr Vec2 RIGHT_SWIPE{1, 0};
constexpr Vec2 LEFT_SWIPE{-1, 0};
constexpr Vec2 UP_SWIPE{0, 1};
constexpr Vec2 DOWN_SWIPE{0, -1};
/// A lift raised carries its tile this far up, from its row place to its place above.
constexpr Vec3 LIFTED{0, 0.1f, 0};

inline bool sameExtras(const LevelProgressNew& a, const LevelProgressNew& b) {
    return a.selectedDonut == b.selectedDonut && a.bulbStates == b.bulbStates && a.br1Goal == b.br1Goal &&
           a.br2Goal == b.br2Goal && a.snakePositions == b.snakePositions && a.startOnce == b.startOnce &&
           a.bridgeParents == b.bridgeParents;
}

class Level32ScriptTest : public BareLevel<Level32> {
protected:
    Level32ScriptTest() : BareLevel(32) {}

    void SetUp() override { build(); }

    void build() {
        bindBareTree();
        layOut();
        holdPoses();
        level->init();
        buildInventoryBar();
    }

    // The gate's points in rows from the top with the tokens one swipe from their goal, the bridge's row with
    // the places above its lifts, the donuts stacked on the first post, the coin's fields, and the snake's
    // cells.
    void layOut() {
        for (int p = 0; p < 18; ++p) place(gatePoint(p), {STEP * (p % 6), 1 - STEP * (p / 6), 0});
        const std::array goals{4, 15, 14, 9, 8, 2};
        for (int t = 0; t < 6; ++t) place(token(t), gatePoint(goals[t])->position());

        for (int p = 0; p < 4; ++p) place(bridgePlace(p), {2 * STEP * p, 2, 0});
        place(bridgePlace(5), bridgePlace(1)->position() + LIFTED);
        place(bridgePlace(4), bridgePlace(2)->position() + LIFTED);
        place(bridgePlace(6), {0, 2.5f, 0});
        place(bridgePlace(7), {0, 2.6f, 0});
        for (auto [tile, at] : {std::pair{3, 1}, {0, 2}, {2, 0}, {1, 3}})
            place(bridgeTile(tile), bridgePlace(at)->position());

        for (int post = 0; post < 3; ++post) {
            for (int p = 0; p < 4; ++p)
                place(donutPlace(post, p), {2 * STEP * post, 3 + (p < 3 ? STEP : 2 * STEP) * p, 0});
        }
        for (int d = 0; d < 3; ++d) place(donut(d), donutPlace(0, 2 - d)->position());

        // Sixteen fields in a row through the start, the tenth, and one beside the start along +z.
        for (int f = 0; f < 16; ++f) place(field(f), fieldAt(f));
        place(field(16), fieldAt(9) + Vec3{0, 0, STEP});
        place(element("p5coin1"), fieldAt(9));

        for (int c = 0; c < 9; ++c) place(cell(c), {STEP * (c % 3), 5 - STEP * (c / 3), 0});
    }

    // Each animated part's timeline holds it where it was laid out, but for the lifts, which carry their
    // tiles up to the places above.
    void holdPoses() {
        for (Element* each : level->elements) {
            AnimatedElement* animated = each->animated();
            if (!animated) continue;
            const Object* object = animated->object();
            const Frame rest{object->localPosition(), object->localRotation(), object->localScale(), 0};
            Frame up = rest;
            up.position += LIFTED;
            up.timestamp = 1;
            const bool lift = animated->untaggedName().starts_with("p9lift_");
            level->levelAnimation.timelines.at(animated->timelineIndex).frames =
                lift ? std::vector{rest, up} : std::vector{rest};
        }
    }

    /// A frame without a touch: the elements' step, then the script, the routines and the tweens.
    void frame() {
        Steps::stepElements(*level);
        BareLevel::frame();
        scene->update();
    }

    void run(float seconds) {
        for (float t = 0; t < seconds; t += FRAME) frame();
    }

    static Vec3 fieldAt(int f) { return {STEP * static_cast<float>(f - 9), 4, 0}; }

    static std::string two(int number) { return (number < 10 ? "0" : "") + std::to_string(number); }
    Element* gatePoint(int p) const { return element("emptp8s_" + two(p + 1)); }
    Element* token(int t) const { return element("p8tokens_" + std::to_string(t + 1)); }
    Element* bridgePlace(int p) const { return element("emptp9s_" + std::to_string(p + 1)); }
    Element* bridgeTile(int t) const { return element("p9tiles_" + std::to_string(t + 1)); }
    Element* donutPlace(int post, int p) const {
        return element("p4empt_" + std::to_string(4 * post + p + 1));
    }
    Element* donut(int d) const { return element("p4tile_" + std::to_string(d + 1)); }
    Element* field(int f) const { return element("p5empts_" + two(f + 1)); }
    AnimatedElement* fieldLight(int f) const { return part("p5lights_" + two(f + 1)); }
    AnimatedElement* cell(int c) const { return part("p6token_" + std::to_string(c + 1)); }
    AnimatedElement* matchTile(int t) const { return part("p10empts_" + two(t + 1)); }

    static bool at(const Element* element, const Element* target) {
        return glm::distance(element->position(), target->position()) < 1e-4f;
    }

    bool questDone(std::string_view name) const { return level->getQuestWithName(name)->finished; }

    /// A touch that swipes the element that way, then lets it go and the glides end.
    void swipe(Element* element, Vec2 way) {
        Time::advance(FRAME);
        level->focused = element;
        level->dirSwipe4 = way;
        level->currentEvent = InteractionEvent::Drag;
        level->processEvent();
        ZelmTween::autoplay(level->twPlayer, FRAME);
        level->dirSwipe4 = {};
        tap(element);
        run(0.25f);
    }

    /// An item from the bar let go over the place.
    void drop(Element* item, Element* place) {
        level->selectedItem = item;
        level->hit = place;
        tap(nullptr);
        level->selectedItem = nullptr;
        level->hit = nullptr;
    }

    /// A press on a lift's button once it is lit, and the lift's ride.
    void rideLift(int lift) {
        const std::string number = std::to_string(lift + 1);
        run(0.4f);
        tap(element("p9BtnEmpty" + number));
        run(1);
    }

    /// A run of the bridge's moves: B1 and B2 ride a lift, "3L" swipes tile 3 left.
    void playBridge(std::initializer_list<std::string_view> moves) {
        for (std::string_view move : moves) {
            if (move[0] == 'B') {
                rideLift(move[1] - '1');
            } else {
                swipe(bridgeTile(move[0] - '1'), move[1] == 'L' ? LEFT_SWIPE : RIGHT_SWIPE);
            }
        }
    }

    /// What the element records of a snapshot would put back of the bridge.
    struct BridgePose {
        std::array<Vec3, 4> tiles;
        std::array<Object*, 4> parents;
        std::array<float, 2> lifts;
    };

    BridgePose bridgePose() const {
        BridgePose pose;
        for (int t = 0; t < 4; ++t) {
            pose.tiles[t] = bridgeTile(t)->position();
            pose.parents[t] = bridgeTile(t)->object()->parent();
        }
        for (int l = 0; l < 2; ++l) pose.lifts[l] = part("p9lift_" + std::to_string(l + 1))->current;
        return pose;
    }

    void putBack(const BridgePose& pose) {
        for (int l = 0; l < 2; ++l) {
            AnimatedElement* lift = part("p9lift_" + std::to_string(l + 1));
            lift->current = pose.lifts[l];
            level->updateAnimation(lift);
        }
        for (int t = 0; t < 4; ++t) {
            bridgeTile(t)->object()->setParent(pose.parents[t]);
            place(bridgeTile(t), pose.tiles[t]);
        }
    }

    void swipeSnake(std::initializer_list<Vec2> ways) {
        for (Vec2 way : ways) swipe(element("p6tokenB"), way);
    }

    const ElementData& recordOf(std::string_view name) const {
        return level->currentLevelState->elements.at(element(name)->id).value();
    }
};

const std::initializer_list<std::string_view> BRIDGE_SOLUTION{"B1", "1L", "2L", "B2", "1R", "1R",
                                                              "3R", "3R", "B1", "4L", "3L", "B2"};
const std::initializer_list<Vec2> SNAKE_TO_GOAL{DOWN_SWIPE, DOWN_SWIPE, RIGHT_SWIPE, RIGHT_SWIPE,
                                                UP_SWIPE,   LEFT_SWIPE, LEFT_SWIPE,  UP_SWIPE};

}  // namespace tambrel
