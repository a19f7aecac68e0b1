/*
 * Checks how the settings in the content folder and the player's file in the config folder are
 * merged, what is logged about a bad file, and which links may be opened. The fixture writes the
 * content file, and `loadWith` adds the player's file and loads both. Distinct values such as "s"
 * and "mine" show which file a setting came from.
 */
#include "services/settings.h"

#include "engine/platform/application.h"
#include "services/rate.h"

#include "services_fixture.h"

namespace tambrel {
namespace {

using namespace testing;

class SettingsTest : public ServicesTest {
protected:
    SettingsTest() {
        write(Folders::current().content / "settings.json",
              R"({"links": {"store": "s", "article": "a"}, "achievements": {"A": "1", "B": "2"}})");
    }

    static Settings loadWith(std::string_view playersFile) {
        write(Folders::current().config / "settings.json", playersFile);
        return Settings::load();
    }
};

TEST_F(SettingsTest, ThePlayersFileOverridesOnlyWhatItNames) {
    const Settings settings =
        loadWith(R"({"links": {"store": "mine"}, "feedback": {"token": "t"}, "achievements": {"B": "3"}})");
    EXPECT_EQ(settings.links.store, "mine");
    EXPECT_EQ(settings.links.article, "a");
    EXPECT_EQ(settings.feedback.token, "t");
    // Groups are merged entry by entry: `B` is replaced while `A`, which the player's file does
    // not name, stays.
    EXPECT_THAT(settings.achievements, ElementsAre(Pair("A", "1"), Pair("B", "3")));
    EXPECT_THAT(log.lines, IsEmpty());
}

TEST_F(SettingsTest, AMalformedFileGivesOneLineWithoutSecretsAndTheDefaultsHold) {
    const std::pair<const char*, const char*> CASES[] = {
        {R"({"feedback": {"token": "SECRET)", "it is not valid JSON at byte 31"},
        {R"(["SECRET"])", "it must hold one object"},
        {R"({"links": {"store": "mine"}, "shareChooserTitle": 3})", R"("shareChooserTitle" must be a text)"},
        {R"({"links": "SECRET"})", R"("links" must be a group of settings)"},
    };
    for (const auto& [file, reason] : CASES) {
        log.problems.clear();
        EXPECT_EQ(loadWith(file).links.store, "s");
        EXPECT_THAT(log.problems, ElementsAre(EndsWith(std::string("settings.json: ") + reason)));
    }
}

TEST_F(SettingsTest, EachUnknownNameIsPassedOverWithAWarningAndTheRestHolds) {
    // An unknown name costs only itself, unlike a wrong type. An unknown group gives one warning,
    // not one for each entry in it, and a name inside a known group is given with its path, as in
    // `feedback.tokn`.
    const Settings settings = loadWith(R"({
        "links": {"store": "mine", "shop": "SECRET"},
        "feedback": {"tokn": "SECRET", "token": "t"},
        "extras": {"a": "SECRET", "b": "SECRET"},
        "version": 2,
        "achievements": {"B": "3"}
    })");
    EXPECT_EQ(settings.links.store, "mine");
    EXPECT_EQ(settings.links.article, "a");
    EXPECT_EQ(settings.feedback.token, "t");
    EXPECT_THAT(settings.achievements, ElementsAre(Pair("A", "1"), Pair("B", "3")));
    const auto warning = [](const char* name) {
        return EndsWith(std::string("settings.json: there is no setting \"") + name + "\"; it is ignored");
    };
    // In the order of their names.
    EXPECT_THAT(log.problems, ElementsAre(warning("extras"), warning("feedback.tokn"), warning("links.shop"),
                                          warning("version")));
    // Warnings may quote names but not values, since a mistyped name can still hold a credential.
    EXPECT_THAT(log.lines, Each(Not(HasSubstr("SECRET"))));
}

TEST_F(SettingsTest, ALinkThatIsNoWebPageIsNotOpened) {
    write(Folders::current().config / "settings.json",
          R"({"links": {"store": "file:///usr/bin/xterm", "privacyPolicy": "https://example.org/privacy"}})");
    // This goes to the store link, which the player's file has set to a `file` address.
    Rate::openURL();
    openLink(Settings::current().links.privacyPolicy);
    EXPECT_THAT(Application::openedUrls(), ElementsAre("https://example.org/privacy"));
    EXPECT_THAT(log.problems, ElementsAre(HasSubstr(R"(its scheme is "file")")));
}

TEST_F(SettingsTest, ThePackagedDefaultsHoldNoAddressAndNoCredential) {
    // Replaces the fixture's small content file with the packaged one.
    Folders::current().content = Folders::standard().content;
    const Settings settings = Settings::load();
    EXPECT_THAT(log.lines, IsEmpty());
    EXPECT_EQ(settings.contentServer, "");
    // FieldsAre needs a matcher for every field, so a field added to the struct must be listed
    // here before this compiles.
    EXPECT_THAT(settings.feedback, FieldsAre("", "", "", "", ""));
    EXPECT_THAT(settings.links, FieldsAre("", "", "", "", ""));
    EXPECT_THAT(settings.achievements, SizeIs(24));
}

}  // namespace
}  // namespace tambrel
