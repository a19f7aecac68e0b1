// What the hub's play-through cannot reach with a finger alone: keys, the network, a resized window and
// missing files.

#include <gmock/gmock.h>

#include <fstream>
#include <thread>

#include "dev/aim.h"
#include "dev/readers.h"
#include "dev/session.h"

#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/render/texture.h"
#include "engine/scene/scenes.h"
#include "engine/ui/typesetter.h"
#include "hub/level6.h"
#include "level/menus/game_ui.h"
#include "level/visibility.h"
#include "loopback/loopback_server.h"

namespace tambrel {
namespace {

using namespace testing;

// Opens a session on the hub with a prepared save and plays it through queued input. The helpers
// for taps, keys and swipes queue their events and then let the session run on for 1.5 seconds, so
// a test can check the outcome on its next line.
class HubTest : public Test {
protected:
    using Prepare = std::function<void(PlayerSave&)>;

    void start(const Prepare& prepare = {}, LevelParams arrival = {}) {
        session.start(
            [&](PlayerSave& save) {
                // The tutorial flags are set before `prepare` runs, so a test can take them back,
                // as the one about the quit question does with `finishedTutorial`.
                save.progress.finishedTutorial = save.progress.levelSelectIntro = true;
                if (prepare) prepare(save);
            },
            arrival);
        session.wait(3);
    }

    void startAtLevelSelect(const Prepare& prepare = {}) { start(prepare, {.levelSelectFromLevel = true}); }

    // The file is written when the save is prepared, not when this is called, so the config folder
    // is the one in force at that moment.
    static Prepare withSettings(std::string json) {
        return [json](PlayerSave&) {
            std::filesystem::create_directories(Folders::current().config);
            std::ofstream(Folders::current().config / "settings.json") << json;
        };
    }

    Level6& hub() { return dynamic_cast<Level6&>(session.level()); }
    MenuUI& menu() { return *hub().menu; }

    void tap(const dev::Aim& aim) {
        ASSERT_TRUE(aim.point) << aim.refusal;
        Input::queue(InputEvents::FingerDown{*aim.point});
        Input::queue(InputEvents::FingerUp{*aim.point});
        session.wait(1.5f);
    }
    void press(const std::string& control) { tap(dev::aimAt(dev::controlNamed(control, ""))); }
    // For elements of the hub's scene, where `press` is for named controls. The session settles
    // before the aim is taken, so the point matches the place where the view has come to rest. A
    // string literal picks this overload.
    void tap(const char* element) {
        session.settle();
        tap(dev::aimAt(hub(), dev::elementNamed(hub(), element), {}));
    }

    void strike(Key key) {
        Input::queue(InputEvents::KeyDown{key});
        Input::queue(InputEvents::KeyUp{key});
        session.wait(1.5f);
    }

    // Takes fractions of the screen's width, at least one, and spends one frame on each. Repeating
    // the last fraction therefore holds the finger still before it is lifted, and leaving the
    // repeats out makes a flick.
    void swipe(std::initializer_list<float> screenFractions) {
        const auto point = [](float x) { return Vec2{Screen::size()} * Vec2{x, 0.8f}; };
        Input::queue(InputEvents::FingerDown{point(*screenFractions.begin())});
        for (const float x : screenFractions) {
            Input::queue(InputEvents::FingerMove{point(x)});
            session.step();
        }
        Input::queue(InputEvents::FingerUp{point(std::rbegin(screenFractions)[0])});
        session.wait(1.5f);
    }

    /// The page that rests in the middle of the screen with its dot under the marker, or -1.
    int pageInView() {
        const auto isInMiddle = [](const Component* part) {
            return part->isLive() && std::abs(part->object()->position().x - Screen::width() / 2.0f) < 1;
        };
        const auto& pages = menu().MainGroup_S2_LevelSelectGroup_ScrollParent_LevelSelect_List;
        const auto& dots = menu().MainGroup_S2_LevelSelectGroup_TimelinePoints_TimelinePoint_List;
        // Page and dot share an index and must both lie within a pixel of the middle, so a turn
        // that is still under way gives -1.
        for (int i = 0; i < std::ssize(pages); ++i) {
            if (isInMiddle(pages[i]) && isInMiddle(dots[i])) return i;
        }
        return -1;
    }

    /// Leaves the game with a content folder in which the file is missing, or with `bytes` damaged.
    void spoil(const std::string& scene, std::optional<std::string> bytes = {}) {
        namespace fs = std::filesystem;
        // The links need absolute targets: a relative one would be resolved from the folder that
        // holds the link.
        const fs::path content = fs::absolute(Folders::current().content);
        const fs::path copy = Folders::current().config / "content";
        fs::create_directories(copy / "scenes");
        for (const char* folder : {".", "scenes"}) {
            for (const fs::path& entry : fs::directory_iterator(content / folder)) {
                // `scenes` is a real folder in the copy, so that single files can be left out of
                // it. The scene's own link is left out even when damaged bytes follow, since
                // writing through it would overwrite the real file.
                if (entry.filename() != "scenes" && entry.stem() != scene)
                    fs::create_symlink(entry, copy / folder / entry.filename());
            }
        }
        Folders::current().content = copy;
        if (bytes) std::ofstream(copy / "scenes" / (scene + ".glb")) << *bytes;
    }

    void expectLevelSelectInUse() {
        EXPECT_EQ(hub().levelMenuState, LevelMenuState::LevelSelect);
        EXPECT_EQ(menu().Fade->color.a, 0);
        EXPECT_TRUE(menu().MainGroup->interactable);
    }

    dev::Session session{{.levelId = LevelOrder::MENU_LEVEL_ID}};
};

TEST_F(HubTest, KeysTurnThePagesFromAFreshSaveAndHideNone) {
    startAtLevelSelect();
    const std::pair<Key, int> STROKES[]{
        {Key::LeftArrow, 0}, {Key::RightArrow, 1}, {Key::D, 2}, {Key::A, 1}, {Key::LeftArrow, 0}};
    for (const auto& [key, page] : STROKES) {
        strike(key);
        EXPECT_EQ(pageInView(), page);
    }
    // Nine strokes from page 0 would lead to 9, but the last page is 7, so the two to spare do
    // nothing.
    for (int i = 0; i < 9; ++i) strike(Key::D);
    EXPECT_EQ(pageInView(), 7);
}

TEST_F(HubTest, AFlickTurnsThePageAndAFingerThatStopsDoesNot) {
    startAtLevelSelect();
    // Both swipes travel from 0.8 to 0.5 of the width. This one then rests for five more frames,
    // which takes its speed away, and the page stays.
    swipe({0.8f, 0.68f, 0.6f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f});
    EXPECT_EQ(pageInView(), 0);
    // Drops the sounds of the first swipe, so that the single tick belongs to the page turn.
    Audio::clearStartedEvents();
    swipe({0.8f, 0.68f, 0.6f, 0.5f});
    EXPECT_EQ(pageInView(), 1);
    EXPECT_THAT(Audio::startedEvents(), Contains("event:/ui/tick").Times(1));
}

TEST_F(HubTest, TheSwipeHintComesAfterTheFirstCatAndEndsWithATouch) {
    startAtLevelSelect([](PlayerSave& save) {
        save.progress.levels.push_back({.id = 8, .cats = {1}});
        save.progress.lastPlayedLevel = 8;
    });
    // The hint can be dim on a given frame, so the highest alpha over 150 frames is taken: near 1
    // while it is in use, exactly 0 once it has ended.
    const auto brightest = [&] {
        float alpha = 0;
        for (int frame = 0; frame < 150; ++frame) {
            session.step();
            alpha = std::max(alpha, menu().MainGroup_S2_LevelSelectGroup_SwipeTutorialIcon->color.a);
        }
        return alpha;
    };
    EXPECT_GT(brightest(), 0.9f);
    swipe({0.8f, 0.6f, 0.4f});
    session.wait(1);
    EXPECT_EQ(brightest(), 0);
    EXPECT_TRUE(PlayerSave::current->progress.shownSwipeTutorial);
}

TEST_F(HubTest, PagesAndDotsFollowTheScreensShape) {
    startAtLevelSelect([](PlayerSave& save) { save.progress.lastPlayedLevel = 13; });
    for (const Vec2i size : {Vec2i{1280, 720}, {720, 1600}, {720, 1280}}) {
        session.runtime().resize(size);
        session.wait(1);
        EXPECT_EQ(pageInView(), 1) << size.x;
        const auto corners = menu().MainGroup_Backgrounds_BlurBack_List[1]->rectTransform()->worldCorners();
        // Corner 0 must lie at the screen's origin or beyond it, or the background would leave a
        // gap there; 0.01 allows for rounding.
        EXPECT_LE(std::max(corners[0].x, corners[0].y), 0.01f) << size.x;
    }
}

TEST_F(HubTest, TheNewContentBannerShowsOnceAndLeadsToTheStore) {
    LoopbackServer server;
    server.serve("/tambrel/newcontent/GooglePlay.csv", {"900," + server.url("/new.png")});
    server.serve("/new.png", {std::string(asText(encodePng(Bitmap(6, 4, {9, 8, 7, 255}))))});
    start(withSettings(R"({"contentServer": ")" + server.url() +
                       R"(", "links": {"store": "https://store.example"}})"));

    const Button* banner = menu().MainGroup_S2_PopupBackground_NewContent_Banner;
    // The download runs in real time and the session in steps, so the loop sleeps between frames.
    // It gives up after 1000 rounds, at least ten seconds, and the assertion below then reports
    // it.
    for (int frame = 0; frame < 1000 && !banner->isLive(); ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        session.step();
    }
    ASSERT_TRUE(banner->isLive());
    EXPECT_EQ(banner->image()->sprite->width(), 6);
    press("NewContent_Banner");
    EXPECT_THAT(Application::openedUrls(), ElementsAre("https://store.example"));
    EXPECT_FALSE(banner->isLive());
    tap("playZoom");
    expectLevelSelectInUse();
    EXPECT_TRUE(menu().MainGroup_Backgrounds->isLive());

    session.reopen();
    session.settle();
    EXPECT_TRUE(hub().newContentBanner);
    EXPECT_FALSE(menu().MainGroup_S2_PopupBackground->isLive());
}

TEST_F(HubTest, EachLinkOpensItsOwnAddress) {
    startAtLevelSelect(withSettings(R"({"links": {"store": "https://store", "developerPage": "https://games",
        "privacyPolicy": "https://privacy", "makerSite": "https://maker", "article": "https://article"}})"));
    for (int i = 0; i < 8; ++i) swipe({0.8f, 0.6f, 0.4f});
    // Seven presses give five addresses, since two of these buttons open none. ElementsAre checks
    // the order too, so a swapped pair of links would fail.
    for (const char* button : {"FindOutMore", "MoreGamesButton", "JoinDiscordButton", "CreditsButton",
                               "ZelmLogo", "S2_BackAndSettinsGroup_SettingsButton", "SA2_RateNowButton"}) {
        press(button);
    }
    EXPECT_THAT(Application::openedUrls(), ElementsAre("https://article", "https://games", "https://privacy",
                                                       "https://maker", "https://store"));
}

TEST_F(HubTest, TheAnswerToTheQuitQuestionIsNotAlsoATapOnTheProfessorsWords) {
    start([](PlayerSave& save) { save.progress.finishedTutorial = false; });
    ASSERT_EQ(hub().tutorialState, TutorialState::ProfMsg1);
    strike(Key::Escape);
    ASSERT_TRUE(isShown(hub().gameUI->ExitGamePopup));

    press("ExitGamePopup_NoExitButton");
    EXPECT_FALSE(isShown(hub().gameUI->ExitGamePopup));
    EXPECT_EQ(hub().tutorialState, TutorialState::ProfMsg1);

    // The same state does react to a plain tap, which proves that the check above was not passed
    // by a hub that ignores touches.
    const Vec2 floor = Vec2{Screen::size()} * Vec2{0.05f, 0.2f};
    Input::queue(InputEvents::FingerDown{floor});
    Input::queue(InputEvents::FingerUp{floor});
    session.wait(1.5f);
    EXPECT_EQ(hub().tutorialState, TutorialState::Swipe);
}

TEST_F(HubTest, ALockShakesAtEveryPress) {
    startAtLevelSelect([](PlayerSave& save) { save.progress.useProgressSystem = ProgressSystemCheck::Use; });
    const Object* lock = hub().levelButtons[3]->lockImage->object();
    const Vec2 point = dev::aimAt(dev::controlNamed("LevelListGroup1_Level4", "")).point.value();
    for (int i = 0; i < 3; ++i) {
        Input::queue(InputEvents::FingerDown{point});
        Input::queue(InputEvents::FingerUp{point});
        session.wait(0.12f);
        // Sampled 0.12 seconds after the press, while the lock still swings. The value is the z
        // part of a quaternion, so 0.02 is a turn of about 2.3 degrees, to either side. The second
        // of waiting lets the swing end, so that the next round needs a shake of its own.
        EXPECT_GT(std::abs(lock->rotation().z), 0.02f) << i;
        session.wait(1);
    }
}

TEST_F(HubTest, ALevelWithoutASceneDoesNotStartAndKeepsItsProgress) {
    startAtLevelSelect([](PlayerSave& save) { save.progress.levels.push_back({.id = 8, .cats = {1}}); });
    spoil("Level8");
    press("LevelListGroup1_Level1");
    expectLevelSelectInUse();
    EXPECT_TRUE(findLevel(PlayerSave::current->progress.levels, 8));
}

TEST_F(HubTest, ALevelThatFailsToLoadGivesTheMenuBack) {
    startAtLevelSelect();
    spoil("Level8", "damaged");
    // The error comes out of a frame stepped inside `press` and cuts its waiting short, hence the
    // further second before the menu is checked.
    EXPECT_THAT([&] { press("LevelListGroup1_Level1"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("Level8")));
    session.wait(1);
    expectLevelSelectInUse();
}

TEST_F(HubTest, LeavingALevelForOneWithoutASceneLeadsToTheLevelSelect) {
    startAtLevelSelect();
    press("LevelListGroup1_Level1");
    session.settle();
    spoil("Level10");
    session.level().fadeScreen(OnFadeComplete::LoadLevelWithId, 10);
    session.wait(3);
    expectLevelSelectInUse();
}

TEST_F(HubTest, WithoutTheSecretLevelsSceneThePlayButtonOpensTheLevelSelect) {
    start([](PlayerSave& save) { save.progress.secredLevelUnlocked = true; });
    spoil("Level102");
    tap("secret1Zoom");
    tap("machineButton");
    // Without this check, a machine that did not switch to the secret state would let the play
    // button open the level select in the ordinary way.
    ASSERT_TRUE(hub().inSecretState);
    tap("playZoom");
    expectLevelSelectInUse();
}

TEST_F(HubTest, APhotographLeavesThePostcardsOnTheBoardAndReusesItsTexture) {
    start([](PlayerSave& save) { save.progress.levels.push_back({.id = 8, .secrets = {1, 2}}); });
    const Object* group = dev::elementNamed(hub(), "empEgypt").object();
    const auto place = [&] {
        return std::tuple(group->parent(), group->localPosition(), group->localRotation());
    };
    const auto before = place();
    const auto photograph = [&] {
        tap("postClick1");
        EXPECT_TRUE(menu().PostcardBack_Postcard->isLive());
        press("NormalMode_Back");
        return menu().PostcardBack_Postcard->texture;
    };

    tap("plocaZoom");
    const auto first = photograph();
    // Two missing textures would also be equal, so the first must exist before the second is
    // compared with it.
    ASSERT_TRUE(first);
    EXPECT_EQ(photograph(), first);
    EXPECT_TRUE(place() == before);
}

TEST_F(HubTest, EveryTextOfTheMenuFitsInEveryLanguageAtAReadableSize) {
    startAtLevelSelect();
    for (const SystemLanguage language : Level::supportedLanguages) {
        hub().changeLanguage(language);
        for (const Label* label : menu().object()->getAllInChildren<Label>()) {
            if (label->text.empty() || label->object()->path().find("Steam") != std::string::npos) continue;
            const SetText set =
                Typesetter::set(label->text, label->style, label->rectTransform()->rect().size, 1);
            // A text can fit by being shrunk, so the size it ended up with is checked as well.
            EXPECT_TRUE(set.fits && set.fontSize >= 20)
                << label->text << " at " << set.fontSize << " in " << label->object()->path();
        }
    }
}

}  // namespace
}  // namespace tambrel
