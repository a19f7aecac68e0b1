/*
 * Drives the static service facades through their public calls and checks what they leave behind:
 * journal and log lines, opened pages, achievements, settings and scheduled notifications. Where a
 * test needs an awkward service, it hands a small subclass to the facade's use() before the call
 * under test. restart() begins a new run, which shows what outlasts the old one.
 */
#include "engine/platform/application.h"
#include "services/event_journal.h"
#include "services/local_profile.h"
#include "services/localization.h"
#include "services/notifications.h"
#include "services/rate.h"
#include "services/settings.h"
#include "services_fixture.h"

namespace tambrel {
namespace {

using namespace testing;
using namespace std::chrono_literals;

using AnalyticsTest = ServicesTest;

TEST_F(AnalyticsTest, EventsKeepTheirParametersInOrderAndOmitEmptyLists) {
    Analytics::onLoad();
    // Reported before init(), so it has to be missing from the journal below.
    Analytics::reportTutorialStep("TooEarly");
    Analytics::init();
    const LevelEntry level{"The \"Dome\"", 8};
    // Lists are joined with hyphens in the order given, so {3, 7, 1} becomes 3-7-1, unsorted. The
    // next report has three empty lists, and its line lacks those keys altogether.
    Analytics::reportLevelComplete(5, level, Analytics::LevelStatus::CatCollected, 61, 2, 99, {3, 7, 1},
                                   {"gate", "pump"}, {2});
    Analytics::reportLevelComplete(5, level, Analytics::LevelStatus::Quit, 0, 1, 99, {}, {}, {});
    Analytics::reportLevelCompleteKidsMode(5, level, 98, {4});
    Analytics::reportTutorialStep("Swipe1");

    EXPECT_EQ(read(EventJournal::path()),
              R"({"event":"LevelComplete","data":{"buildNumber":5,"level":"The \"Dome\"",)"
              R"("status":"CatCollected","playTime":61,"playCount":2,"playId":99,)"
              R"("cats":"3-7-1","hints":"gate-pump","secrets":"2"}})"
              "\n"
              R"({"event":"LevelComplete","data":{"buildNumber":5,"level":"The \"Dome\"",)"
              R"("status":"Quit","playTime":0,"playCount":1,"playId":99}})"
              "\n"
              R"({"event":"LevelCompleteKidsMode","data":{"buildNumber":5,"level":"The \"Dome\"",)"
              R"("playId":98,"cats":"4"}})"
              "\n"
              R"({"event":"TutorialProgress","data":{"step":"Swipe1"}})"
              "\n");
    EXPECT_THAT(log.lines, ElementsAre(">>> Analytics <<< enabled", "analytics send", "analytics send",
                                       "analytics send"));
}

TEST_F(AnalyticsTest, TheJournalDropsItsOldestLinesAndReportsAFailure) {
    Analytics::init();
    // These lines come to more than 400,000 bytes. What remains has to begin at the start of a
    // line, so trimming cuts no event in two, and the newest line, ending in x399, must survive.
    for (int i = 0; i < 400; ++i) Analytics::reportTutorialStep(std::string(1000, 'x') + std::to_string(i));
    const std::string journal = read(EventJournal::path());
    EXPECT_THAT(journal.size(), AllOf(Ge(EventJournal::MAX_SIZE / 2), Le(EventJournal::MAX_SIZE)));
    EXPECT_TRUE(journal.starts_with("{\"event\"") && journal.ends_with("x399\"}}\n"));

    // A directory under the journal's name makes the next write fail.
    remove(EventJournal::path());
    create_directory(EventJournal::path());
    Analytics::reportTutorialStep("Lost");
    EXPECT_THAT(log.problems, ElementsAre("Report analytics failed with 'WriteFailed' result"));
}

using SocialPlatformTest = ServicesTest;

TEST_F(SocialPlatformTest, SignsInByItselfUntilThePlayerSignsOut) {
    Settings::current().achievements["ACHIEVEMENT_PILOT"] = "pilot";
    // Nobody is signed in yet, so this one is dropped and is missing from the final list. PILOT is
    // saved twice below and listed once.
    SocialPlatform::saveAchievement(SocialPlatform::ACHIEVEMENT_WALDO);
    SocialPlatform::init();
    EXPECT_THAT(log.lines, ElementsAre(">>> SocialPlatform <<< init save: Undefined",
                                       ">>> SocialPlatform <<< signInPlayGames success: True"));
    EXPECT_EQ(settingsOnDisk().playGames, PlayGames::SignedIn);
    SocialPlatform::saveAchievement(SocialPlatform::ACHIEVEMENT_PILOT);
    SocialPlatform::saveAchievement(SocialPlatform::ACHIEVEMENT_PILOT);
    SocialPlatform::signOut();

    restart();
    SocialPlatform::init();
    EXPECT_FALSE(SocialPlatform::isSignedIn());
    SocialPlatform::saveAchievement(SocialPlatform::ACHIEVEMENT_SPEEDY);

    // The callback has to run before signIn() returns, since the list is read right after. Its
    // achievement has no entry in the settings, so it is stored under its own id, whereas PILOT
    // became "pilot".
    SocialPlatform::signIn([](bool success) {
        EXPECT_TRUE(success);
        SocialPlatform::saveAchievement(SocialPlatform::ACHIEVEMENT_ATLANTIS_EXPLORER);
    });
    EXPECT_THAT(LocalProfile::achievements(), ElementsAre("pilot", "ACHIEVEMENT_ATLANTIS_EXPLORER"));
}

TEST_F(SocialPlatformTest, AFailedSignInSilencesAchievements) {
    struct Refusing : LocalProfile {
        // The service refuses and yet claims to be authenticated. The refusal decides what is
        // saved and whether achievements pass, while isSignedIn() still repeats the claim.
        void authenticate(std::function<void(bool)> onAnswer) override { onAnswer(false); }
        bool isAuthenticated() const override { return true; }
    };
    SocialPlatform::use(std::make_unique<Refusing>());
    SocialPlatform::init();
    SocialPlatform::saveAchievement(SocialPlatform::ACHIEVEMENT_PILOT);

    EXPECT_EQ(settingsOnDisk().playGames, PlayGames::SignedOut);
    EXPECT_TRUE(SocialPlatform::isSignedIn());
    EXPECT_THAT(LocalProfile::achievements(), IsEmpty());
}

using RateTest = ServicesTest;

TEST_F(RateTest, OpensTheStorePageOnlyWhenOneIsSet) {
    Rate::openURL();
    Rate::openNativeDialog();
    EXPECT_THAT(log.lines, ElementsAre(">>> Rate <<< Failed GooglePlay review"));
    EXPECT_FALSE(settings().askedForRating);

    Settings::current().links.store = "https://store.example/tambrel";
    Rate::openURL();
    Rate::openNativeDialog();
    EXPECT_THAT(Application::openedUrls(), ElementsAre(Rate::STORE_URL(), Rate::STORE_URL()));
    EXPECT_TRUE(settingsOnDisk().askedForRating);
}

TEST_F(RateTest, ALateAnswerLaunchesTheFlowButLeavesTheSave) {
    struct Slow : ReviewService {
        // Keeps the callback instead of calling it, so the test can answer after
        // openNativeDialog() has returned.
        void requestReviewFlow(std::function<void(std::optional<ReviewInfo>)> then) override {
            answer = then;
        }
        void launchReviewFlow(const ReviewInfo& info) override { launched = info; }

        std::function<void(std::optional<ReviewInfo>)> answer;
        ReviewInfo launched;
    };
    auto owned = std::make_unique<Slow>();
    Slow& service = *owned;
    Rate::use(std::move(owned));

    Rate::openNativeDialog();
    service.answer("ticket");
    EXPECT_EQ(service.launched, "ticket");
    EXPECT_FALSE(settings().askedForRating);
}

class NotificationsTest : public ServicesTest {
protected:
    // A fresh schedule loads what was stored, so the tests see what was persisted and not what a
    // live object holds.
    static NotificationSchedule stored() {
        NotificationSchedule schedule;
        schedule.initialize();
        return schedule;
    }

    // The matcher is built after the reminder was scheduled, so the fire time may lie a little
    // before now plus the delay, but not after it. For 24h it takes times less than a minute short
    // of 24 hours from now.
    static auto firesIn(std::chrono::seconds delay) {
        const auto time = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()) + delay;
        return Truly(
            [=](std::chrono::sys_seconds fireTime) { return fireTime <= time && fireTime > time - 1min; });
    }
};

TEST_F(NotificationsTest, PendingRemindersArePutOffAndDeliveredOnesNeverReturn) {
    // The file has a single key, so the other texts fall back to their keys. Inside the quoted
    // field, a doubled quote stands for one.
    write(Folders::current().content / "Languages/English.txt",
          "OneDayNotificationTitle,\"Say \"\"miaow\"\"!\"");
    Localization::init({}, SystemLanguage::English);
    Notifications::check();
    std::vector<Notification> reminders = stored().notifications();
    ASSERT_THAT(reminders,
                ElementsAre(FieldsAre(1111, "QVT", "Say \"miaow\"!", "OneDayNotificationDesc", firesIn(24h)),
                            FieldsAre(2222, "QVT", "FiveDayNotificationTitle", _, firesIn(120h))));

    NotificationSchedule twoDaysOn;
    for (Notification reminder : reminders) {
        // Plays two days passing: the one-day reminder now lies 24 hours in the past, the five-day
        // one 72 hours ahead.
        reminder.fireTime -= 48h;
        twoDaysOn.send(reminder);
    }
    restart();
    Notifications::check();
    // The pending reminder is back at 120 hours from now instead of 72, and the delivered one is
    // not scheduled again.
    EXPECT_THAT(stored().notifications(), ElementsAre(FieldsAre(2222, _, _, _, firesIn(120h))));
    EXPECT_THAT(log.lines, ElementsAre(">>> Notifications <<< ONE_DAY_NOTIFICATION_ID status 'Delivered'",
                                       ">>> Notifications <<< FIVE_DAY_NOTIFICATION_ID status 'Scheduled'",
                                       ">>> Notifications <<< reschedule FiveDayNotification"));
}

TEST_F(NotificationsTest, AnOldSystemGetsNone) {
    struct Old : NotificationSchedule {
        int apiLevel() const override { return 22; }
    };
    Notifications::use(std::make_unique<Old>());
    Notifications::check();
    EXPECT_THAT(log.lines, ElementsAre(HasSubstr("Insufficient Android SDK level!")));
    EXPECT_THAT(stored().notifications(), IsEmpty());
}

}  // namespace
}  // namespace tambrel
