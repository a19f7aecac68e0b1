/*
 * Drives a Scene through its public calls and checks lookup, parenting, copying, the order of the
 * entry points and routines. Link holds references that a copy has to sort out, and Reporter
 * writes each entry point to the log, where a LogCapture collects the order. Frames are run by
 * hand with a fixed step, so the waiting times in the tests are exact counts of frames.
 */
#include "engine/scene/scene.h"

#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "support/log_capture.h"

namespace tambrel {
namespace {

using testing::ElementsAre;

struct Link : Component {
    Object* inside = nullptr;
    Object* outside = nullptr;
    std::vector<Link*> peers;

    // A copy can redirect just the references that are named here, so a new pointer field must be
    // added too.
    void describe(Fields& fields) override {
        fields("inside", inside);
        fields("outside", outside);
        fields("peers", peers);
    }
};

struct Reporter : Behaviour {
    bool failsToUpdate = false;

    void report(const char* event) { Log::info(object()->name + " " + event); }
    void awake() override { report("awake"); }
    void start() override { report("start"); }
    void update() override {
        // Thrown before the report, so a failing update leaves "broken" in the log and no "update"
        // line.
        if (failsToUpdate) throw std::runtime_error("broken");
        report("update");
    }
    void lateUpdate() override { report("late"); }
    void onDestroy() override { report("destroy"); }
};

void runFrame(Scene& scene) {
    Time::advance(0.1f);
    scene.update();
}

TEST(Scene, FindsExactPathsAndOnlyActiveNames) {
    Scene scene;
    Object* root = scene.create("root");
    scene.create("a.1#x ", root);
    Object* twin = scene.create("a.1#x ", root);
    Object* leaf = scene.create("leaf", twin);

    EXPECT_EQ(scene.find("leaf"), leaf);
    twin->setActive(false);
    EXPECT_FALSE(leaf->activeInHierarchy());
    EXPECT_EQ(scene.find("leaf"), nullptr);
    // The first child of this name has no leaf, so the search must go on to its twin. A path also
    // reaches inactive objects, and the space at the end of the name counts.
    EXPECT_EQ(root->find("a.1#x /leaf"), leaf);
    EXPECT_EQ(root->find("a.1#x/leaf"), nullptr);
}

TEST(Scene, ReparentingKeepsTheWorldPoseAndRefusesCycles) {
    Scene scene;
    Object* parent = scene.create("parent");
    parent->setPose({{1, 2, 3}, euler(10, 70, 30)});
    parent->setLocalScale(Vec3{2});
    Object* child = scene.create("child");
    child->setPose({{-1, 0, 5}, euler(0, 45, 0)});

    child->setParent(parent);
    EXPECT_LT(glm::distance(child->position(), Vec3(-1, 0, 5)), 1e-5f);
    EXPECT_EQ(angleBetween(child->rotation(), euler(0, 45, 0)), 0);
    // The parent's scale of 2 is made up for by a local scale of 1/2, which keeps the child's size
    // in the world.
    EXPECT_LT(glm::distance(child->localScale(), Vec3{0.5f}), 1e-5f);

    parent->setPosition({1, 3, 3});
    EXPECT_NEAR(child->position().y, 1, 1e-5f);
    EXPECT_THROW(parent->setParent(child), std::invalid_argument);
}

TEST(Scene, ACopyRefersToItsOwnPartsAndToTheSameOutsiders) {
    Scene scene;
    Object* outsider = scene.create("outsider");
    Object* source = scene.create("source");
    auto* link = source->add<Link>();
    link->inside = scene.create("part", source);
    link->outside = outsider;
    link->peers = {link->inside->add<Link>(), outsider->add<Link>()};

    Object* copy = scene.instantiate(source);
    EXPECT_EQ(copy->get<Link>()->inside, copy->find("part"));
    EXPECT_EQ(copy->get<Link>()->outside, outsider);
    EXPECT_THAT(copy->get<Link>()->peers, ElementsAre(copy->find("part")->get<Link>(), link->peers[1]));
    // Three links existed, on the source, its part and the outsider. The copy adds its own and its
    // part's, but none for the outsider.
    EXPECT_EQ(scene.all<Link>().size(), 5u);
}

TEST(Scene, CallsEntryPointsInOrderSurvivesErrorsAndDestroysAtTheEndOfTheFrame) {
    LogCapture log;
    Scene scene;
    Object* a = scene.create("a");
    a->add<Reporter>()->failsToUpdate = true;
    scene.create("b")->add<Reporter>();
    Object* asleep = scene.create("c", a);
    asleep->add<Reporter>();
    asleep->setActive(false);
    scene.begin();

    const Handle<Object> handle = asleep;
    scene.destroy(asleep);
    scene.destroy(a);
    // Destroying only marks the object: the handle holds until the frame has run, and "a" still
    // gets its start, update and late update.
    EXPECT_TRUE(handle);
    runFrame(scene);

    EXPECT_FALSE(handle);
    EXPECT_EQ(scene.all<Reporter>().size(), 1u);
    EXPECT_THAT(log.problems, ElementsAre("broken"));
    // The inactive "c" is awakened but never started. Destruction follows the order of the destroy
    // calls, and "c" is reported once although its parent goes too.
    EXPECT_THAT(log.lines, ElementsAre("a awake", "b awake", "c awake", "a start", "b start", "broken",
                                       "b update", "a late", "b late", "c destroy", "a destroy"));
}

// The count is held by reference and must outlive the last resumption.
Routine countSlowly(int& count) {
    ++count;
    co_yield nextFrame();
    ++count;
    co_yield seconds(0.25f);
    ++count;
    co_yield nextFrame();
    ++count;
}

TEST(Scene, RoutinesWaitAndEndWithTheirOwner) {
    Scene scene;
    auto* owner = scene.create("owner")->add<Behaviour>();
    scene.begin();
    int count = 0;
    owner->startRoutine(countSlowly(count));

    std::vector counts{count};
    for (int frame = 0; frame < 5; ++frame) {
        if (frame == 3) scene.destroy(owner->object());
        runFrame(scene);
        counts.push_back(count);
    }
    // The first step runs inside startRoutine, the second in frame 0. The wait of 0.25 s then
    // takes three frames of 0.1 s. The owner is destroyed before frame 3 runs, yet the routine
    // still gets that frame; the fourth increment never comes.
    EXPECT_THAT(counts, ElementsAre(1, 2, 2, 2, 3, 3));
}

}  // namespace
}  // namespace tambrel
