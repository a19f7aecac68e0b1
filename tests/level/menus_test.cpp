/*
 * Plays through the menus of a running level with taps and keys, and checks which panels can be
 * seen, what reaches the disk and what leaves the game. The helpers of the test class reduce the
 * panels to one word, so that many tests are a tap followed by a comparison of that word. Saves,
 * settings and scripts that a level reads while it starts are changed before the level is entered.
 * Taps are followed by a wait, because a panel still fading would count as visible. The last test
 * needs no level and runs the blur filter on a bitmap.
 */
#include <gmock/gmock.h>

#include <thread>

#include "engine/core/files.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/platform/haptics.h"
#include "engine/render/camera.h"
#include "engine/render/quality.h"
#include "level/menus/blur.h"
#include "level/menus/game_ui.h"
#include "loopback/loopback_server.h"
#include "player.h"
#include "services/settings.h"

namespace tambrel {
namespace {

using namespace testing;

// GoogleTest makes a new instance for each test, and with it a new `Player` with its own folders,
// so no save passes from one test to the next.
class Menus : public Test {
protected:
    // Looked up through the player on each call, because a scene load replaces the level. A
    // reference kept across `enter` would belong to the old scene.
    GameUI& ui() const { return *player->gameUI; }
    // Asks whether the object is active and not for its alpha, which `view` reads for the panels.
    static bool shown(const Component* part) { return part->object()->activeInHierarchy(); }

    /// Taps, and lets fades and bounces end.
    void click(const Component* control) {
        player.tap(control);
        // Counted in game time: `wait` turns the seconds into a number of frames.
        player.wait(0.9f);
    }
    // The button on the screen. The key of the device goes through `holdBackKey` instead.
    void back() { click(ui().BackgroundGroup_BackAndSettinsGroup_BackButton); }
    // Goes by way of the hint screen and so expects the plain game as its start. It does not suit
    // kids mode, where the first button already leads to the settings.
    void openSettings() {
        click(ui().ExitToMenuButton);
        click(ui().BackgroundGroup_BackAndSettinsGroup_SettingsButton);
    }

    /// The panels that can be seen, or "game" when the model is live and sharp behind its buttons.
    std::string view() const {
        const Level& level = player.level();
        std::string seen;
        // The names are joined, so two panels seen at once give a word such as "hintsettings",
        // which no test expects. A fade that has not ended is caught this way.
        if (level.hintScreenGroup->alpha > 0) seen += "hint";
        if (level.pauseMenuGroup->alpha > 0) seen += "settings";
        if (level.feedbackGroup->alpha > 0) seen += "feedback";
        // Behind a panel the background must be fully opaque and the model switched off. Otherwise
        // the suffix makes the comparison fail.
        if (!seen.empty() && (level.backgroundGroup->alpha < 1 || level.levelGO->activeSelf()))
            seen += " undimmed";
        // The image must show the camera's own target and not the blurred copy. When neither this
        // nor a panel applies, the result is empty, which differs from "game" too.
        if (!level.isAnyMenuOpen() && level.levelGO->activeSelf() && level.inGameButtonsGroup->alpha == 1 &&
            level.sceneCamera->enabled &&
            level.shared->rawImage->texture == level.sceneCamera->targetTexture) {
            seen += "game";
        }
        return seen;
    }

    // Both ends are included: 1 and 6 tap alien_1 to alien_6. The callers zoom in beforehand so
    // that the finger can reach the cats.
    void takeCats(int from, int to) {
        for (int cat = from; cat <= to; ++cat) player.tap("alien_" + std::to_string(cat));
    }

    // Reads what is on the disk without disturbing the game. The live save is copied, the one in
    // memory is dropped and loaded again, and `exchange` puts the copy back while handing out the
    // loaded one. A change that has not been saved yet therefore shows its old value here.
    GameSettings storedSettings() const {
        const PlayerSave live = *PlayerSave::current;
        PlayerSave::reset();
        PlayerSave::init();
        return std::exchange(*PlayerSave::current, live).settings;
    }

    // Adds to what the form already holds: "!" after a failed "Stuck" sends "Stuck!".
    void typeAndSend(const std::string& text) {
        player.tap(ui().BackgroundGroup_SendFeedbackGroup_FeedbackBack_FeedbackInputField);
        Input::queue(InputEvents::Text{text});
        // Queued text is taken up while frames run, so it has to arrive before the button is
        // tapped.
        player.frames(2);
        player.tap(ui().BackgroundGroup_SendFeedbackGroup_SendFeedback);
    }

    // Entering level 10 is enough to bring up the prompt. A failed assertion in here ends this
    // helper, not the test that called it.
    void awaitRatingPrompt() {
        player.enter(10);
        player.wait(2);
        ASSERT_FALSE(player->sceneCamera->enabled);
    }

    Player player;
};

// Back depends on the way in: the form returns to the hint screen or to the settings, whichever
// opened it. The steps form one chain, in which each starts from the panel that the step before
// left open.
TEST_F(Menus, BackRetracesTheWayThroughThePanels) {
    player.enter();
    // Taken before a panel has opened and compared at the end, so that opening and closing cannot
    // shift the layout unnoticed.
    const Vec2 musicButton = player.pointOf(ui().BackgroundGroup_PauseMenuGroup_MobileSettings_MusicButton);

    const std::pair<const Button*, const char*> way[]{
        {ui().ExitToMenuButton, "hint"},
        {ui().BackgroundGroup_HintScreenGroup_FeedbackButton, "feedback"},
        {ui().BackgroundGroup_BackAndSettinsGroup_BackButton, "hint"},
        {ui().BackgroundGroup_BackAndSettinsGroup_SettingsButton, "settings"},
        {ui().BackgroundGroup_PauseMenuGroup_MobileSettings_SendFeedback, "feedback"},
        {ui().BackgroundGroup_BackAndSettinsGroup_BackButton, "settings"},
        {ui().BackgroundGroup_PauseMenuGroup_FeedbackButton, "feedback"},
        {ui().BackgroundGroup_BackAndSettinsGroup_BackButton, "settings"},
        {ui().BackgroundGroup_BackAndSettinsGroup_BackButton, "hint"},
        {ui().BackgroundGroup_BackAndSettinsGroup_BackButton, "game"},
    };
    for (const auto& [button, expected] : way) {
        click(button);
        // Stops at the first wrong panel, since the later steps would start from the wrong place.
        ASSERT_EQ(view(), expected) << button->object()->path();
    }
    EXPECT_EQ(player.pointOf(ui().BackgroundGroup_PauseMenuGroup_MobileSettings_MusicButton), musicButton);
    EXPECT_EQ(player->sceneCamera->pixelSize(), Screen::size());
    EXPECT_THAT(player.log.problems, IsEmpty());
}

TEST_F(Menus, TheButtonsThatPhonesHideLeadToTheSettingsUnlessTheDialogIsUp) {
    player.enter();
    for (const Button* button : {ui().CatCountBack, ui().SettingsButton}) {
        SCOPED_TRACE(button->object()->name);
        // Switched on by hand, as the buttons are otherwise hidden here.
        button->object()->setActive(true);
        click(button);
        EXPECT_EQ(view(), "settings");
        EXPECT_EQ(player->settingsButtonGroup->alpha, 0);
        // Back passes through the hint screen even though the settings were opened directly.
        back();
        EXPECT_EQ(view(), "hint");
        back();

        // The buttons are still there in the frame in which the dialog begins to unfold.
        player.press(player.pointOf(button));
        // The scale changes between press and release. At 0.1 the dialog must already count as
        // open, so the release may not open the settings.
        ui().NextLevelDialogue->object()->setLocalScale(Vec3{0.1f});
        player.release();
        player.wait(0.9f);
        EXPECT_EQ(view(), "game");
        // Folds the dialog away again, so that the second button starts from the same state as the
        // first.
        ui().NextLevelDialogue->object()->setLocalScale({0, 0, 1});
    }
}

// The popup is opened twice by a direct call: No has to close it without ending the game and leave
// it fit to be opened again.
TEST_F(Menus, TheExitPopupQuitsOnlyOnYes) {
    player.enter();
    player->exitGamePopup();
    player.frames();
    click(ui().ExitGamePopup_NoExitButton);
    EXPECT_FALSE(shown(ui().ExitGamePopup));
    EXPECT_FALSE(Application::isQuitting());

    player->exitGamePopup();
    player.frames();
    player.tap(ui().ExitGamePopup_YesExitButton);
    EXPECT_TRUE(Application::isQuitting());
}

// The time runs from the last take and not from the start of the level. Of the 20 seconds before
// the take nothing may count, or the first wiggle would come well before 35. The second follows 10
// seconds after the first.
TEST_F(Menus, TheMenuButtonWigglesForAPlayerWhoFindsNoCat) {
    player.enter();
    // The half second lets a wiggle in progress end, so that it is not reported twice. After that
    // a scale above 1 marks the start of the next.
    const auto nextWiggle = [&] {
        player.wait(0.5f);
        player.waitUntil([&] { return ui().ExitToMenuButton->object()->localScale().x > 1; }, 60);
        return Time::now();
    };
    player.zoomInto("catsZoom");
    player.wait(20);
    takeCats(1, 1);
    const float lastCat = Time::now();
    EXPECT_NEAR(nextWiggle() - lastCat, 35, 0.1f);
    EXPECT_NEAR(nextWiggle() - lastCat, 45, 0.1f);

    player.wait(0.5f);
    // Compared exactly: the animation has to put back the very scale and rotation from which it
    // began.
    EXPECT_EQ(ui().ExitToMenuButton->object()->localScale(), Vec3{1});
    EXPECT_EQ(angleBetween(ui().ExitToMenuButton->object()->localRotation(), NO_ROTATION), 0);
}

TEST_F(Menus, TheDesktopEditionShowsTheCatCounterAndStepsThroughScreenModes) {
    // A static member, so it can be set before there is a level, which reads it as it starts.
    Level::steamVersion = true;
    player.enter();
    EXPECT_TRUE(shown(ui().CatCountBack));
    EXPECT_EQ(player->cameraMinHeight, 1.5f);

    player->swapFullscreenMode();
    // Gives the level frames in which to notice the new size. One change must count once, not once
    // a frame.
    player.frames(4);
    EXPECT_EQ(Level::getFullscreenStateText(), "FullScreen");
    EXPECT_EQ(player->screenSizeChanges, 1);

    const std::vector<Resolution> offered = Screen::resolutions();
    player->nextResolution = offered.front();
    // One step back from the first resolution wraps round to the last on offer.
    player->changeResolution(-1);
    player->applyResolution();
    player.frames(4);
    EXPECT_EQ(Screen::size(), Vec2i(offered.back().width, offered.back().height));

    player->swapFullscreenMode();
    EXPECT_EQ(Level::getFullscreenStateText(), "Windowed");
}

// The menu button leads straight to the settings here, so a single step back returns to the game.
TEST_F(Menus, KidsModeHasNoHintScreen) {
    player.save().settings.kidsMode = true;
    player.enter();
    click(ui().ExitToMenuButton);
    EXPECT_EQ(view(), "settings");
    back();
    EXPECT_EQ(view(), "game");
}

// The key is held for 90 frames, long enough for several steps, yet each press may take one only.
// Three panels deep, three presses lead back to the game.
TEST_F(Menus, APressOfTheBackKeyIsOneStepHoweverLongItLasts) {
    player.enter();
    player.zoomInto("catsZoom");
    openSettings();
    click(ui().BackgroundGroup_PauseMenuGroup_FeedbackButton);
    for (const char* expected : {"settings", "hint", "game"}) {
        player.holdBackKey(90);
        EXPECT_EQ(view(), expected);
    }

    // It waits for a panel that is still coming in.
    player.tap(ui().ExitToMenuButton);
    // The two frames of the tap have passed, so the hint screen is still fading in when the key
    // comes down. The press has to be kept until the panel can close.
    player.holdBackKey(90);
    EXPECT_EQ(view(), "game");
    // The key closed the panel and left the zoom beneath it alone, which is a step of its own.
    EXPECT_TRUE(player->cameraZoomed);

    // While this flag is set the key does nothing. The same press without it leaves the zoom.
    player->insideLevelMenu = true;
    player.holdBackKey();
    EXPECT_TRUE(player->cameraZoomed);
    player->insideLevelMenu = false;
    player.holdBackKey();
    EXPECT_FALSE(player->cameraZoomed);
}

TEST_F(Menus, TheSettingsShowWhatHasBeenFound) {
    player.enter();
    player.tap("post_2");
    player.zoomInto("catsZoom");
    takeCats(1, 2);
    openSettings();

    const auto& slots = ui().BackgroundGroup_PauseMenuGroup_CatSlotHolder_CatSlot_List;
    // Slots count from zero, so two cats fill slots 0 and 1, and slot 2 is the first empty one.
    EXPECT_TRUE(slots[1]->object()->children()[0]->activeSelf());
    EXPECT_FALSE(slots[2]->object()->children()[0]->activeSelf());
    // One postcard lights the first of the three although it was post_2: they fill by number and
    // not by which one was found.
    EXPECT_THAT(ui().BackgroundGroup_PauseMenuGroup_CollectablesHolder_SecretFull_List,
                ElementsAre(Truly(shown), Not(Truly(shown)), Not(Truly(shown))));
    // The number in front is not the level's id, which is 15. The name is the text of Name15 that
    // `Player` writes into its English file.
    EXPECT_EQ(ui().BackgroundGroup_PauseMenuGroup_LevelName->text, "3 - The fixture");
}

// Each tap on a switch is followed by a read from the disk, so a setting that waited in memory for
// a later save would fail.
TEST_F(Menus, EachSettingIsSavedAtOnce) {
    player.runtime->resize({1440, 2560});
    Haptics::setSupported(true);
    player.enter();
    openSettings();
    EXPECT_FALSE(shown(ui().BackgroundGroup_PauseMenuGroup_MobileSettings_RateNowButton));

    click(ui().BackgroundGroup_PauseMenuGroup_MobileSettings_MusicButton);
    EXPECT_FALSE(storedSettings().musicEnabled);
    click(ui().BackgroundGroup_PauseMenuGroup_MobileSettings_SoundsButton);
    EXPECT_FALSE(storedSettings().soundEnabled);

    click(ui().BackgroundGroup_PauseMenuGroup_MobileSettings_HapticButton);
    EXPECT_FALSE(storedSettings().hapticFeedback);
    EXPECT_EQ(ui().BackgroundGroup_PauseMenuGroup_MobileSettings_HapticButton_HapticText->text, "Haptic Off");
    click(ui().BackgroundGroup_PauseMenuGroup_MobileSettings_HapticButton);
    // One pulse for both taps together: switching haptics off and on again may not give two.
    EXPECT_EQ(Haptics::heavyCount(), 1);

    click(ui().BackgroundGroup_PauseMenuGroup_MobileSettings_QualityButton_QualityLeft);
    EXPECT_EQ(Level::screenPercentage, 0.5f);
    // The levels form a ring. From the lowest a step to the left gives High, and from there a step
    // to the right gives Low again.
    click(ui().BackgroundGroup_PauseMenuGroup_MobileSettings_QualityButton_QualityLeft);
    EXPECT_EQ(storedSettings().qualityLevel, GraphicsQualityLevel::High);
    click(ui().BackgroundGroup_PauseMenuGroup_MobileSettings_QualityButton_QualityRight);
    EXPECT_EQ(Quality::level(), QualityLevel::Low);

    // Volumes wrap round at both ends of 0 to 100: 100 and 10 more gives 0, and 0 less 10 gives
    // 100. The sounds go from 100 to 90 without wrapping.
    player->toggleMusicLevel(10);
    player->toggleSoundsLevel(-10);
    EXPECT_EQ(storedSettings().musicLevel, 0);
    EXPECT_EQ(storedSettings().soundsLevel, 90);
    player->toggleMusicLevel(-10);
    EXPECT_EQ(storedSettings().musicLevel, 100);
}

TEST_F(Menus, AnotherLanguageShowsAtOnceAndWaitsForTheNextSave) {
    Files::replace(Folders::current().content / "Languages/French.txt", asBytes("Name15,Le banc\n"),
                   Files::Sync::No);
    Label* sign = nullptr;
    // Runs when `enter` builds the scene, so the label exists before the level starts. The pointer
    // holds until the next scene load.
    player.script.build = [&](FixtureLevel& level) {
        sign = level.scene().create("Sign")->add<Label>();
        sign->text = "%Name15%";
    };
    player.enter();

    player->changeLanguage(SystemLanguage::French);
    EXPECT_EQ(sign->text, "Le banc");
    EXPECT_TRUE(player.save().settings.customLanguage);
    // The choice is in memory but not yet in the file, which `storedSettings` reads.
    EXPECT_FALSE(storedSettings().customLanguage);
}

TEST_F(Menus, RestartAndMainMenuLeaveTheScene) {
    player.enter();
    // The key gives the restart something to drop. An empty inventory later shows that the scene
    // began anew and was not continued.
    player.tap("keyPickup");
    openSettings();
    click(ui().BackgroundGroup_PauseMenuGroup_MobileSettings_RestartLevelButton);
    // Nothing here waits for the title card as `enter` does, so the time has to cover the load and
    // the fade.
    player.wait(5);
    EXPECT_EQ(view(), "game");
    EXPECT_THAT(player->inventory, IsEmpty());

    for (const int id : {FixtureLevel::ID, LevelOrder::SECRET_LEVEL_ID}) {
        // Cleared on each turn, or the value from the first would still stand. Leaving the
        // ordinary level must set it, leaving the secret one must not.
        Level::levelParams.levelSelectFromLevel = false;
        player.enter(id);
        openSettings();
        click(ui().BackgroundGroup_PauseMenuGroup_MobileSettings_MainMenuButton);
        player.wait(1);
        EXPECT_TRUE(player->inHub());
        EXPECT_EQ(Level::levelParams.levelSelectFromLevel, id == FixtureLevel::ID);
    }
}

TEST_F(Menus, TheDialogCountsTheCatsBeyondSix) {
    player.enter();
    ui().NextLevelButton->object()->setActive(true);
    player.zoomInto("catsZoom");
    takeCats(1, 6);
    click(ui().NextLevelButton);
    EXPECT_EQ(ui().NextLevelDialogue_ConragulationsText->text, "Great job! You found 6 out of 10 cats.");
    // Ten cats less the six taken.
    EXPECT_THAT(ui().NextLevelDialogue_CollectedCatsText->text, HasSubstr("leave 4 cats"));
    EXPECT_EQ(std::ranges::count_if(ui().NextLevelDialogue_Cats_Win_List, shown), 0);

    player.runtime->resize({720, 1300});
    player.frames(2);
    // A resize behind the dialog must still show the blurred picture and not the live camera.
    EXPECT_EQ(player->shared->rawImage->texture, player->blurTexture);

    click(ui().NextLevelDialogue_StayButton);
    EXPECT_EQ(view(), "game");
    // Play goes on in the same scene, so the menu button has to work again and the six cats still
    // count.
    EXPECT_TRUE(ui().ExitToMenuButton->interactable);
    takeCats(7, 8);
    click(ui().NextLevelButton);
    // The first six have no marker of their own: 8 cats light 8 - 6 = 2.
    EXPECT_EQ(std::ranges::count_if(ui().NextLevelDialogue_Cats_Win_List, shown), 2);
    EXPECT_EQ(std::ranges::count_if(ui().NextLevelDialogue_Cats_Missing_List, shown), 3);
    EXPECT_FALSE(shown(ui().NextLevelDialogue_Cats_WinConfeti));

    click(ui().NextLevelDialogue_NextLevelButton);
    player.wait(1);
    // The next level comes from the order of the levels and not from adding one to 15.
    EXPECT_EQ(player->levelId, 21);
}

TEST_F(Menus, InKidsModeAFinishedLevelMovesOnByItself) {
    player.save().settings.kidsMode = true;
    player.enter();
    // Taken by direct calls, so no zoom is needed to reach them.
    for (Element* cat : player->cats) player->takeCat(cat, true);
    player.waitUntil([&] { return ui().NextLevelDialogue->object()->localScale().x == 1; });
    EXPECT_THAT(ui().NextLevelDialogue_Cats_Win_List, Each(Truly(shown)));
    EXPECT_TRUE(shown(ui().NextLevelDialogue_Cats_WinConfeti));
    // A child is not asked whether to stay: five seconds later the next level runs without a tap.
    EXPECT_FALSE(shown(ui().NextLevelDialogue_StayButton));

    player.wait(5);
    EXPECT_EQ(player->levelId, 21);
}

// The first try fails because the server has nothing to serve at that path yet. The text must stay
// in the form, so that the second try can send it with an addition.
TEST_F(Menus, FeedbackGoesOutWithAScreenshotAndCanBeSentAgainAfterAFailure) {
    LoopbackServer server;
    Settings::current().feedback = {server.url("/1/cards"), server.url("/1"), "KEY", "TOKEN", "LIST"};
    const auto await = [&](const Component* popup) {
        // The server answers in real time, which frames without drawing hardly take.
        player.waitUntil(
            [&] {
                // The limit of 600 counts game seconds. Since each frame lasts at least this
                // millisecond, the server's thread gets real time in which to answer.
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                return shown(popup);
            },
            600);
    };
    player.enter();
    click(ui().ExitToMenuButton);
    click(ui().BackgroundGroup_HintScreenGroup_FeedbackButton);
    // An empty form is not sent, so no popup comes up.
    click(ui().BackgroundGroup_SendFeedbackGroup_SendFeedback);
    EXPECT_FALSE(shown(ui().BackgroundGroup_PopupBackground));

    typeAndSend("Stuck");
    await(ui().BackgroundGroup_PopupBackground_FailedScreen);
    click(ui().BackgroundGroup_PopupBackground_FailedScreen_CloseButton);
    EXPECT_EQ(view(), "feedback");

    server.serve("/1/cards", {R"({"id": "c1"})"});
    // The id from the first answer, c1, is part of the path to which the second request goes.
    server.serve("/1/cards/c1/attachments", {"{}"});
    typeAndSend("!");
    await(ui().BackgroundGroup_PopupBackground_FeedbackSentScreen);
    // The key must not change the panels under the popup.
    player.holdBackKey(30);
    click(ui().BackgroundGroup_PopupBackground_FeedbackSentScreen_FeedbackSentButton);
    // The settings follow a sent form even though it was opened from the hint screen.
    EXPECT_EQ(view(), "settings");
    EXPECT_FALSE(shown(ui().BackgroundGroup_PopupBackground));

    // Request 0 is the failed try, 1 the card with its picture, and 2 the attached log. A request
    // from the empty form would shift these places.
    const auto requests = server.requests();
    EXPECT_EQ(requests.at(1).fields.at("desc"), "Stuck!");
    EXPECT_THAT(requests.at(2).fields.at("file"), HasSubstr("Version: v1.23.4\nLevel: 15\n"));
    const Bitmap shot = decodePng(asBytes(requests.at(1).fields.at("fileSource"))).value();
    // The picture is 0.4 times a screen of 720 by 1280, and the same factor finds the crate in it.
    ASSERT_EQ(Vec2i(shot.width, shot.height), Vec2i(288, 512));
    const Vec2i crate{player.pointOf("crate") * 0.4f};
    // A pixel on the crate must differ from one at the left edge of the same row, which a blank
    // picture would not give.
    EXPECT_NE(shot.at(crate.x, crate.y), shot.at(1, crate.y));
}

TEST_F(Menus, TheRatingPromptsYesOpensTheStore) {
    Settings::current().links.store = "https://store.example/tambrel";
    awaitRatingPrompt();
    click(ui().TutorialTextBack_YesButton);
    // Exactly one address, so one tap may not open the store twice.
    EXPECT_THAT(Application::openedUrls(), ElementsAre("https://store.example/tambrel"));
    EXPECT_EQ(view(), "game");
}

TEST_F(Menus, TheRatingPromptCanBeClosedWithoutAnAnswer) {
    awaitRatingPrompt();
    click(ui().TutorialTextBack_ExitRate);
    EXPECT_THAT(Application::openedUrls(), IsEmpty());
    EXPECT_FALSE(shown(ui().TutorialTextBack));
    EXPECT_EQ(view(), "game");
}

TEST_F(Menus, TheRatingPromptsNoOpensTheFormFromWhichBackReturnsToTheGame) {
    awaitRatingPrompt();
    click(ui().TutorialTextBack_NoButton);
    EXPECT_EQ(view(), "feedback");
    // The form was reached from the game, so one step back is enough, with no hint screen or
    // settings between.
    back();
    EXPECT_EQ(view(), "game");
}

TEST_F(Menus, SharingFillsTheClipboardAndWaitsForTheFocus) {
    Settings::current().links.store = "https://store.example/tambrel";
    player.enter();
    // The focus is gone before the routine starts, so the routine can be caught waiting after it
    // has filled the clipboard.
    player.runtime->setFocus(false);
    player->startRoutine(player->ShareTextInAnroid());
    player.frames(5);
    EXPECT_THAT(Application::clipboard(), EndsWith("^._.^ \n https://store.example/tambrel"));
    EXPECT_TRUE(player->isProcessing);

    player.runtime->setFocus(true);
    player.frames(2);
    EXPECT_FALSE(player->isProcessing);
}

TEST(Blur, SoftensAnEdgeAndLeavesWhatIsFarFromIt) {
    Bitmap halves(256, 256, {0, 0, 0, 255});
    for (int y = 0; y < 256; ++y) std::fill_n(&halves.at(128, y), 128, Pixel{255});

    // 256 pixels become 32, so the edge at 128 lands at 128 / 8 = 16. Column 15 lies beside it and
    // must be a mixture, while columns 2 and 29 are at least 13 away and stay close to black and
    // to full red.
    const Bitmap result = blurred(Texture(halves), Material{}, 2, 2)->read();
    ASSERT_EQ(result.width, 32);
    EXPECT_LT(result.at(2, 16).r, 5);
    EXPECT_THAT(result.at(15, 16).r, AllOf(Gt(40), Lt(215)));
    EXPECT_GT(result.at(29, 16).r, 250);
}

}  // namespace
}  // namespace tambrel
