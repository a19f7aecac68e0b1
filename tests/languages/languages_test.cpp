/*
 * Runs the same checks on the table of each listed language: its keys match the English ones, its
 * texts are translated, and the fonts can show them. The fixture loads the language through
 * `Localization`, which then holds its table as `dictionary` and the English one as
 * `backupDictionary`, and clears the save and the localization after the test.
 */
#include <set>

#include "engine/ui/typesetter.h"
#include "services/localization.h"
#include "state/player_save.h"

namespace tambrel {
namespace {

using namespace testing;
using enum SystemLanguage;

constexpr std::array LANGUAGES{
    English,  Russian, French,        German,     Italian, Spanish,    ChineseSimplified, ChineseTraditional,
    Japanese, Korean,  SerboCroatian, Portuguese, Arabic,  Indonesian,
};

/// The keys whose text really is the same as in English.
const std::map<SystemLanguage, std::set<std::string>> AS_IN_ENGLISH{
    {French, {"OK", "New York", "Tokyo"}},
    {German, {"OK", "Haptic", "New York", "Atlantis", "Level"}},
    {Spanish, {"No"}},
    {Japanese, {"OK"}},
    {Portuguese, {"OK"}},
    {Italian, {"No", "OK", "New York", "Tokyo"}},
    {SerboCroatian, {"New York"}},
    {Indonesian, {"New York", "Tokyo", "Atlantis", "Level"}},
};

/// Every table names each language in that language itself.
bool namesALanguage(const std::string& key) {
    return std::ranges::any_of(LANGUAGES, [&](SystemLanguage language) { return nameOf(language) == key; });
}

int missingGlyphs(std::string_view text) {
    return Typesetter::set(text, {}, {600, 400}, 1).missingGlyphs;
}

class LanguageTable : public TestWithParam<SystemLanguage> {
protected:
    LanguageTable() {
        PlayerSave::current.emplace().settings.customLanguage = true;
        Localization::init(LANGUAGES, GetParam());
    }
    // The save and the localization are global, so whatever stayed set here would reach the next
    // test.
    ~LanguageTable() override {
        Localization::reset();
        PlayerSave::reset();
    }

    static const TextTable& table() { return Localization::instance->dictionary; }
    static const TextTable& english() { return Localization::instance->backupDictionary; }
};

TEST_P(LanguageTable, HasExactlyTheEnglishKeys) {
    ASSERT_EQ(Localization::loadLanguage(GetParam()).first, Localization::LoadLanguageResult::Valid);
    // The keys are compared in both directions, because one loop alone would notice either a
    // lacking key or an extra one, but not both.
    for (const std::string& key : english().keys()) EXPECT_TRUE(table().find(key)) << "Lacks: " << key;
    for (const std::string& key : table().keys()) EXPECT_TRUE(english().find(key)) << "Has extra: " << key;
    EXPECT_FALSE(table().find("")) << "A line has no comma";
    EXPECT_TRUE(table().find(nameOf(GetParam())));
}

TEST_P(LanguageTable, LeavesNothingUntranslated) {
    std::set<std::string> same;
    for (const std::string& key : english().keys()) {
        const std::string text = Localization::getEntry(key);
        EXPECT_NE(text, "") << key;
        // Language names are left out, since they read alike in every table. The rest is compared
        // as a whole set, so an entry of AS_IN_ENGLISH whose text differs from the English fails
        // just like a text left in English.
        if (GetParam() != English && !namesALanguage(key) && text == *english().find(key)) same.insert(key);
    }
    const auto allowed = AS_IN_ENGLISH.find(GetParam());
    EXPECT_THAT(same,
                ContainerEq(allowed == AS_IN_ENGLISH.end() ? std::set<std::string>{} : allowed->second));
}

TEST_P(LanguageTable, HasAGlyphForEveryCharacter) {
    // If gaps were not counted, the zeros below would prove nothing.
    ASSERT_GT(missingGlyphs("\U0010FFFD"), 0) << "A character that no font has went unnoticed";
    for (const std::string& key : table().keys()) EXPECT_EQ(missingGlyphs(*table().find(key)), 0) << key;
}

INSTANTIATE_TEST_SUITE_P(All, LanguageTable, ValuesIn(LANGUAGES),
                         [](const auto& test) { return nameOf(test.param); });

}  // namespace
}  // namespace tambrel
