#include <gtest/gtest.h>

#include "../started_level.h"
#include "engine/render/renderer.h"

// What a restore of the corner shop cannot take from its element records, and the end of the first tube path
// with and without a view.
namespace tambrel {
namespace {

class CornerShop : public StartedLevel {
protected:
    CornerShop() : StartedLevel(1) {}

    void restore() {
        LevelProgressNew snapshot;
        snapshot.ajarDoorAnim = true;
        level().loadProgress(snapshot);
    }

    bool sliderDrawn() { return element("snakeSlider")->object()->get<MeshRenderer>()->enabled; }

    AnimatedElement* button(int number) {
        return part((number < 10 ? "doorBtn_0" : "doorBtn_") + std::to_string(number));
    }
};

// The slider comes out with the tubes' doors; saved on a point, it is drawn and put on that point, and on the
// turntable it stands on the end of the first path.
TEST_F(CornerShop, PutsARestoredTubeSliderOnItsPoint) {
    AnimatedElement* slider = part("snakeSlider");
    EXPECT_FALSE(sliderDrawn());
    restore();
    EXPECT_FALSE(sliderDrawn());

    part("doorSlider1")->current = 1;
    Element* point = element("empSnake_07");
    point->object()->setPosition({0.1f, 0.9f, 0.2f});
    slider->current = 1;
    slider->object()->setParent(point->object());
    slider->object()->setPosition({0.3f, 0.5f, 0.1f});
    restore();
    EXPECT_TRUE(sliderDrawn());
    session.wait(0.1f);
    EXPECT_LT(glm::distance(slider->position(), point->position()), 1e-5f);

    Element* end = element("empSnake_24");
    end->object()->setPosition({-0.1f, 0.8f, 0.2f});
    slider->object()->setParent(element("autoRotator")->object());
    restore();
    session.wait(0.1f);
    EXPECT_LT(glm::distance(slider->position(), end->position()), 1e-5f);

    // Still on its way out of the doors, it is left to its timeline.
    slider->object()->setParent(element("signPuzzleHolder")->object());
    slider->object()->setPosition({0.3f, 0.5f, 0.1f});
    restore();
    EXPECT_LT(glm::distance(slider->position(), Vec3{0.3f, 0.5f, 0.1f}), 1e-5f);
}

// The same through a saved game: the restore poses the slider from its timeline in its point's frame, and
// the script puts it back on the point.
TEST_F(CornerShop, ShowsTheTubeSliderOnItsPointInAResumedGame) {
    part("doorSlider1")->current = 1;
    Element* point = element("empSnake_07");
    point->object()->setPosition({0.1f, 0.9f, 0.2f});
    AnimatedElement* slider = part("snakeSlider");
    slider->current = 1;
    slider->object()->setParent(point->object());
    slider->object()->setPosition({0.12f, 0.9f, 0.2f});
    session.wait(0.1f);
    ASSERT_TRUE(level().takeItem(element("trashKeyPlckup"), element("itemTrashKey")));
    session.reopen();
    session.wait(0.5f);

    EXPECT_TRUE(sliderDrawn());
    EXPECT_EQ(element("snakeSlider")->object()->parent(), element("empSnake_07")->object());
    EXPECT_LT(glm::distance(element("snakeSlider")->position(), element("empSnake_07")->position()), 1e-5f);
}

// A button restored lit counts as lit, so the rest of the pattern opens the door; a wrong one does not.
TEST_F(CornerShop, CountsRestoredLitButtonsAsLit) {
    for (int number : {1, 4, 6, 7, 10, 13, 15}) button(number)->current = 1;
    restore();
    for (int number = 1; number <= 16; ++number) {
        const bool lit = button(number)->current == 1;
        EXPECT_EQ(button(number)->stopTarget, lit ? 1 : 0) << number;
    }

    release(button(14));
    session.wait(0.1f);
    EXPECT_FALSE(element("alien_2")->usable);
    release(button(14));
    release(button(16));
    EXPECT_TRUE(element("alien_2")->usable);
    for (int number = 1; number <= 16; ++number) EXPECT_FALSE(button(number)->usable) << number;
    session.wait(0.5f);
    EXPECT_GT(part("smallDoor1")->current, 0);
}

// Let go in its window, the dial runs to its middle and holds there; on the window's far edge it stays put.
TEST_F(CornerShop, HoldsTheTrashDialAtItsMiddleOnceLetGoInItsWindow) {
    AnimatedElement* dial = part("rotatorTrash");
    dial->current = 12.0f / 20;
    session.wait(1);
    EXPECT_EQ(dial->current, 0.6f);
    EXPECT_FALSE(element("trashKeyPlckup")->usable);

    dial->current = 9.0f / 20;
    session.wait(1);
    EXPECT_EQ(dial->current, 0.5f);
    EXPECT_TRUE(element("trashKeyPlckup")->usable);
    session.wait(2);
    EXPECT_EQ(dial->current, 0.5f);
    EXPECT_FALSE(dial->playing);
}

// Without a view the flight to the second path's view starts from none; it then flies there plainly.
TEST_F(CornerShop, EndsTheFirstPathInTheSecondViewEvenUnzoomed) {
    for (const bool zoomed : {false, true}) {
        SCOPED_TRACE(zoomed);
        session.start();
        if (zoomed) {
            level().switchZoomCamera(element("camSnake1"));
            session.wait(2);
        }
        AnimatedElement* slider = part("snakeSlider");
        slider->current = 1;
        slider->object()->setPosition(element("empSnake_24")->position());
        level().processEvent();
        EXPECT_EQ(level().currentZoomCamera, element("camSnake2"));
        EXPECT_EQ(level().currentZoomElement, element("snake2Zoom"));
        EXPECT_EQ(level().cameraOnPath, zoomed);
        EXPECT_FALSE(element("snake1Zoom")->usable);
        EXPECT_EQ(slider->object()->parent(), element("autoRotator")->object());
        EXPECT_TRUE(part("autoRotator")->playing);
        EXPECT_TRUE(slider->usable);
    }
}

// Saved on the frame on which the solved tubes set their doors going, the slider is drawn once they open.
TEST_F(CornerShop, DrawsTheTubeSliderOfAGameSavedAsTheTubesDoorsSetOff) {
    // The start order put the third tube in the first's place, the first in the second's and the second in
    // the third's.
    Element* tubes[] = {element("snake1Clicker"), element("snake2Clicker"), element("snake3Clicker")};
    const Vec3 places[] = {tubes[0]->position(), tubes[1]->position(), tubes[2]->position()};
    for (int i = 0; i < 3; ++i) {
        tubes[i]->object()->setPosition(places[(i + 2) % 3]);
        tubes[i]->usable = false;
    }
    level().play(part("doorSlider1"));
    ASSERT_TRUE(level().takeItem(element("trashKeyPlckup"), element("itemTrashKey")));
    session.reopen();
    session.wait(2);

    EXPECT_EQ(part("doorSlider1")->current, 1);
    EXPECT_TRUE(sliderDrawn());
}

}  // namespace
}  // namespace tambrel

namespace tambrel {
namespace {

// Kids mode shows the doors open and the sphere's cat out, and keeps the views that lead only to puzzles
// shut.
TEST(CornerShopKids, ShowsItsDoorsOpenAndItsPuzzleViewsShut) {
    dev::Session session{{.levelId = 1, .kids = true}};
    session.start();
    session.wait(1);
    Level& level = session.level();
    const auto named = [&](std::string_view name) {
        for (Element* each : level.elements) {
            if (each->untaggedName() == name) return each;
        }
        throw std::runtime_error(std::string(name));
    };
    for (const char* open :
         {"doorSlider", "keySlider", "smallDoor1", "doorDownHolder", "Sphere", "trashDoor3",
          "empSwappersMover", "doorSliderTerrace", "doorSliderBalcony", "klimaDoor1"})
        EXPECT_EQ(named(open)->animated()->current, 1) << open;
    EXPECT_TRUE(named("alien_3")->visible);
    EXPECT_TRUE(named("pipes2Zoom")->usable);
    for (const char* shut : {"snake1Zoom", "trashZoom", "pipesZoom", "cat1Zoom", "cat2Zoom", "snake2Zoom"})
        EXPECT_FALSE(named(shut)->usable) << shut;
}

}  // namespace
}  // namespace tambrel
