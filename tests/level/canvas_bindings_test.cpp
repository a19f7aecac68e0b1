/*
 * Checks how canvas objects are matched to fields by name, that GameUI can be initialised twice,
 * and how a version is written out. The first test builds a small tree by hand, the second uses
 * addBareInterface().
 */
#include <gmock/gmock.h>

#include "bare_interface.h"
#include "engine/platform/runtime.h"
#include "support/log_capture.h"

namespace tambrel {
namespace {

using namespace testing;

TEST(CanvasIndexTest, NamesObjectsByTheirPathsAndOrdersListsByNumber) {
    const LogCapture log;
    Scene scene;
    Object* canvas = scene.create("Hud");
    // The path used below is SlotHolder_Slot: the space is dropped and SA does not count as a part
    // of it.
    Object* holder = scene.create("Slot Holder", scene.create("SA", canvas));
    // Created out of order on purpose. Sorting as text would put Slot10 before Slot2, and
    // SlotFrame has no number, so it must stay out of the list.
    for (const char* name : {"Slot10", "Slot2", "SlotFrame", "Slot1"})
        scene.create(name, holder)->add<Image>();
    scene.create("Cat", holder->find("Slot1"))->add<Image>();

    const CanvasIndex index(*canvas);
    std::vector<Image*> slots;
    index.bind("SlotHolder_Slot_List", slots);
    const auto slot = [&](const char* name) { return holder->find(name)->get<Image>(); };
    EXPECT_THAT(slots, ElementsAre(slot("Slot1"), slot("Slot2"), slot("Slot10")));
    EXPECT_THAT(log.problems, IsEmpty());

    // Slot1 exists but carries an Image and no Button, so a wrong component is reported just like
    // a missing list.
    Button* button = nullptr;
    index.bind("SlotHolder_Slot1", button);
    index.bind("Absent_List", slots);
    EXPECT_THAT(log.problems, ElementsAre(HasSubstr("SlotHolder_Slot1"), HasSubstr("Absent_List")));
}

TEST(GameUITest, ASecondInitAttachesNoSecondListener) {
    const Runtime runtime;
    Scene scene;
    LevelShared shared;
    addBareInterface(scene, shared);
    scene.begin();
    // addBareInterface() has already called init() once. A listener attached twice would make
    // `clicked` hold the button twice.
    shared.gameUI->init();

    std::vector<Button*> clicked;
    ZelmUI::init();
    ZelmUI::addButtonClickDelegate([&](Button* button) { clicked.push_back(button); });
    Button* back = shared.gameUI->NormalMode_Back;
    for (auto* handler : back->object()->getAll<PointerHandler>())
        handler->onPointer(PointerEventType::Click, {});
    EXPECT_THAT(clicked, ElementsAre(back));
    // The delegate captures a local by reference and must not outlive this test.
    ZelmUI::reset();
}

TEST(GameVersionTest, JoinsItsNumbersWithDots) {
    EXPECT_EQ((GameVersion{2, 31, -1}.getFormattedBundleVersion()), "2.31.-1");
}

}  // namespace
}  // namespace tambrel
