/*
 * Bakes a scene with the game's canvases, loads it without a level around it, and checks what a
 * player can touch and read. The fixture points the content folder at a scratch folder, so the
 * baked scene lands there and not in the real one. Controls are tested with the event system's own
 * hit test at several screen shapes, and texts are set in their labels' boxes in every listed
 * language.
 */
#include <gmock/gmock.h>

#include "bake/baker.h"
#include "engine/core/folders.h"
#include "engine/platform/runtime.h"
#include "engine/scene/scenes.h"
#include "engine/ui/event_system.h"
#include "level/elements/element_parts.h"
#include "level/menus/game_ui.h"
#include "level/menus/top_ui.h"
#include "services/localization.h"
#include "services/services.h"
#include "support/log_capture.h"

namespace tambrel {
namespace {

using enum SystemLanguage;

constexpr std::array LANGUAGES{
    English,  Russian, French,        German,     Italian, Spanish,   ChineseSimplified, ChineseTraditional,
    Japanese, Korean,  SerboCroatian, Portuguese, Arabic,  Indonesian};

class CanvasesTest : public testing::Test {
protected:
    void SetUp() override {
        // The links must be made while the content folder is still the real one; after the switch
        // below they would point to themselves.
        for (const char* folder : {"Sprites", "Sounds", "Languages"}) {
            std::filesystem::create_symlink(Folders::current().content / folder, scratch.root() / folder);
        }
        Folders::current().content = scratch.root();
        bake::bakeScene({FIXTURE, CONTENT_SOURCES, scratch.root()});

        ComponentTypes& types = Scenes::componentTypes();
        addServiceComponents(types);
        types.add<GameUI>("GameUI");
        types.add<TopUI>("TopUI");
        types.add<AudioEvent>("AudioEvent");
        Scenes::load("Canvases");
        runtime.step();
        // A failure here keeps the test body from running, so a badly baked scene is reported by
        // its log and not by a null `ui`.
        ASSERT_THAT(log.problems, testing::IsEmpty());

        scene = Scenes::current();
        ui = scene->firstLive<GameUI>();
        // The fader is switched off, so that it cannot be the graphic found above the controls.
        scene->firstLive<TopUI>()->Fader->object()->setActive(false);
    }

    // As the controller would: active, unfolded and opaque, and so is everything above it.
    static void show(Object* object) {
        // Stops below the nearest canvas, which stays as it is. A scale of 0 counts as folded and
        // becomes 1; other scales are kept.
        for (; object && !object->get<Canvas>(); object = object->parent()) {
            object->setActive(true);
            if (object->localScale().x == 0) object->setLocalScale(Vec3{1});
            if (auto* group = object->get<CanvasGroup>()) {
                group->alpha = 1;
                group->blocksRaycasts = true;
            }
        }
    }

    // Whatever is shown must lie on the screen, be large enough for a finger, and not be covered.
    void expectReachable(Object* panel) {
        runtime.step();
        for (Selectable* control : panel->getAllInChildren<Selectable>()) {
            if (!control->isLive()) continue;
            SCOPED_TRACE(control->object()->path());
            const auto corners = control->object()->get<RectTransform>()->worldCorners();
            const Rect screen{{}, Screen::size()};
            EXPECT_TRUE(screen.contains(corners[0]) && screen.contains(corners[2]));
            const Vec2 size = corners[2] - corners[0];
            // The scale factor turns pixels back into canvas units, so the limit means the same on
            // each screen: a side of 144 pixels at a factor of 2 is 72 and just passes.
            EXPECT_GE(std::min(size.x, size.y) / ui->root->scaleFactor(), 72);
            // The points lie a tenth in from the corners, where a neighbour would overlap first.
            // The graphic that is hit may be a child of the control, so the nearest Selectable at
            // or above it decides.
            for (const Vec2 part : {Vec2{0.1f, 0.1f}, {0.1f, 0.9f}, {0.9f, 0.1f}, {0.9f, 0.9f}}) {
                const Graphic* touched = EventSystem::graphicAt(*scene, corners[0] + size * part);
                EXPECT_TRUE(touched && touched->object()->getInParents<Selectable>() == control);
            }
        }
    }

    ScratchFolders scratch;
    LogCapture log;
    Runtime runtime;
    Scene* scene = nullptr;
    GameUI* ui = nullptr;
};

TEST_F(CanvasesTest, OnlyTheMenuButtonKeepsTouchesFromTheLevel) {
    for (float x = 0.01f; x < 1; x += 0.02f) {
        for (float y = 0.01f; y < 1; y += 0.02f) {
            const Graphic* touched = EventSystem::graphicAt(*scene, Vec2{x, y} * Vec2{Screen::size()});
            if (touched) {
                ASSERT_EQ(touched->object()->name, "ExitToMenuButton");
            }
        }
    }
}

TEST_F(CanvasesTest, EveryControlCanBeReachedOnAnyScreen) {
    const Component* corners = ui->BackgroundGroup_BackAndSettinsGroup;
    const std::vector<std::vector<const Component*>> screens{
        {ui->SA, ui->NormalMode_Back, ui->NextLevelButton, ui->ResetArButton},
        {ui->SA, ui->ARHeightSlider, ui->ARSizeSlider, ui->ARSTartButton},
        {ui->TutorialTextBack_YesButton, ui->TutorialTextBack_NoButton, ui->TutorialTextBack_ExitRate},
        {ui->NextLevelDialogue},
        {corners, ui->BackgroundGroup_PauseMenuGroup},
        {corners, ui->BackgroundGroup_HintScreenGroup},
        {corners, ui->BackgroundGroup_SendFeedbackGroup},
        {ui->BackgroundGroup_Credits},
        {ui->BackgroundGroup_PopupBackground_FailedScreen},
        {ui->BackgroundGroup_PopupBackground_FeedbackSentScreen},
        {ui->ExitGamePopup}};

    for (const auto& panels : screens) {
        for (const Component* panel : panels) show(panel->object());
        for (const Vec2i size : {Vec2i{720, 1280}, {720, 1600}, {1280, 720}}) {
            runtime.resize(size);
            for (const Component* panel : panels) expectReachable(panel->object());
        }
        // Hides the panels before the next row, so that they cannot cover its controls. The
        // parents that `show` switched on stay on.
        for (const Component* panel : panels) panel->object()->setActive(false);
    }
}

TEST_F(CanvasesTest, EveryTextFitsInEveryLanguageAtAReadableSize) {
    for (const SystemLanguage language : LANGUAGES) {
        const TextTable texts = Localization::loadLanguage(language).second;
        const auto expectFits = [&](const Label& label, const std::string& text) {
            const SetText set = Typesetter::set(text, label.style, label.rectTransform()->rect().size, 1);
            EXPECT_TRUE(set.fits && set.fontSize >= 18) << text << " in " << label.object()->path();
        };

        for (const Label* label : scene->all<Label>()) {
            // A label text such as %Play% stands for a key: dropping the first and last of its 6
            // characters leaves the 4 of Play.
            if (label->text.starts_with('%'))
                expectFits(*label, *texts.find(label->text.substr(1, label->text.size() - 2)));
        }
        for (const std::string& key : texts.keys()) {
            // Keys that start with Prof are all measured in the one tutorial label, whatever text
            // it holds in the scene.
            if (key.starts_with("Prof")) expectFits(*ui->TutorialTextBack_TutorialText, *texts.find(key));
        }
    }
}

}  // namespace
}  // namespace tambrel
