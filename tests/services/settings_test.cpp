#include "services/settings.h"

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
    EXPECT_THAT(settings.achievements, ElementsAre(Pair("A", "1"), Pair("B", "3")));
    EXPECT_THAT(log.lines, IsEmpty());
}

TEST_F(SettingsTest, AMalformedFileGivesOneLineWithoutSecretsAndTheDefaultsHold) {
    const std::pair<const char*, const char*> CASES[] = {
        {R"({"feedback": {"token": "SECRET)", "it is not valid JSON at byte 31"},
        {R"(["SECRET"])", "it must hold one object"},
        {R"({"links": {"store": "mine"}, "shareChooserTitle": 3})", R"("shareChooserTitle" must be a text)"},
        {R"({"feedback": {"tokn": "SECRET"}})", R"(there is no setting "feedback.tokn")"},
    };
    for (const auto& [file, reason] : CASES) {
        log.problems.clear();
        EXPECT_EQ(loadWith(file).links.store, "s");
        EXPECT_THAT(log.problems, ElementsAre(EndsWith(std::string("settings.json: ") + reason)));
    }
}

TEST_F(SettingsTest, ThePackagedDefaultsHoldNoAddressAndNoCredential) {
    Folders::current().content = Folders::standard().content;
    const Settings settings = Settings::load();
    EXPECT_THAT(log.lines, IsEmpty());
    EXPECT_EQ(settings.contentServer, "");
    EXPECT_THAT(settings.feedback, FieldsAre("", "", "", "", ""));
    EXPECT_THAT(settings.links, FieldsAre("", "", "", "", ""));
    EXPECT_THAT(settings.achievements, SizeIs(24));
}

}  // namespace
}  // namespace tambrel
