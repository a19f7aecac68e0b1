#include <gtest/gtest.h>

#include <string>

#include "../started_level.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/scenes.h"
#include "levels/newyork/level14_rules.h"

namespace tambrel {
namespace {

class CinemaRestore : public StartedLevel {
protected:
    CinemaRestore() : StartedLevel(14) {}

    Element* segment(int display, int k) {
        return element("pano" + std::to_string(display + 1) + "Numbers_" + std::to_string(k + 1));
    }

    void expectShown(const cinema::Digits& digits, const std::string& what) {
        for (int display = 0; display < cinema::DISPLAYS; ++display) {
            for (int k = 0; k < cinema::SEGMENTS; ++k) {
                EXPECT_EQ(segment(display, k)->visible, cinema::segmentLit(digits[display], k))
                    << what << ": display " << display << ", segment " << k;
            }
        }
    }

    // The two beams of the level, and not those of the hint's copy of it.
    std::vector<LineRenderer*> beams() {
        std::vector<LineRenderer*> found;
        for (LineRenderer* beam : Scenes::current()->all<LineRenderer>()) {
            if (beam->object()->isWithin(level().levelGO)) found.push_back(beam);
        }
        return found;
    }
};

// The segments come back as they were at the take, and need not show the saved digits; the restore draws
// the digits that the buttons go on to count from. A count that is not one digit a display is none of
// these displays: the level keeps the digits it started with, drawn whatever the segments were.
TEST_F(CinemaRestore, DrawsTheSavedDigitsAndKeepsItsOwnForACountOfAnotherSize) {
    const LevelProgressNew start = saved();
    ASSERT_EQ(start.currentNumbers.size(), 3U);
    const cinema::Digits started{start.currentNumbers[0], start.currentNumbers[1], start.currentNumbers[2]};

    const struct {
        const char* name;
        OptionalList<int> digits;
    } misfits[] = {{"absent", OptionalList<int>{}}, {"two", {3, 5}}, {"four", {3, 5, 4, 0}}};
    for (const auto& [name, digits] : misfits) {
        for (int display = 0; display < cinema::DISPLAYS; ++display) {
            for (int k = 0; k < cinema::SEGMENTS; ++k) segment(display, k)->visible = true;
        }
        LevelProgressNew snapshot = start;
        snapshot.currentNumbers = digits;
        level().loadProgress(snapshot);
        EXPECT_EQ(saved().currentNumbers, start.currentNumbers) << name;
        expectShown(started, name);
    }

    const cinema::Digits other{(started[0] + 1) % 10, (started[1] + 5) % 10, (started[2] + 9) % 10};
    LevelProgressNew snapshot = start;
    snapshot.currentNumbers = OptionalList<int>{other[0], other[1], other[2]};
    level().loadProgress(snapshot);
    EXPECT_EQ(saved().currentNumbers, snapshot.currentNumbers);
    expectShown(other, "three digits");
}

// Whether a beam shows is not saved, and a restore starts with both out, even one switched on at the take.
TEST_F(CinemaRestore, StartsWithBothBeamsOutAfterARestore) {
    ASSERT_EQ(beams().size(), 2U);
    for (LineRenderer* beam : beams()) beam->object()->setActive(true);
    ASSERT_TRUE(level().takeItem(element("starPickup1"), element("itemStarParts_1"), true));
    level().saveProgressBase();

    session.reopen();
    ASSERT_FALSE(element("starPickup1")->visible) << "the level to come back as it was saved";
    ASSERT_EQ(beams().size(), 2U);
    for (const LineRenderer* beam : beams()) EXPECT_FALSE(beam->object()->activeSelf());
}

}  // namespace
}  // namespace tambrel
