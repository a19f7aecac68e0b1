/*
 * Checks two table parsers and the localization that works on language files: picking a language,
 * finding an entry, translating a scene's labels and validating the files. The parser tests need
 * no fixture and compare keys and values directly. The localization tests use small files written
 * to the scratch content folder, and `init` runs there before entries are read or labels are
 * translated.
 */
#include "services/localization.h"

#include "engine/platform/application.h"
#include "engine/scene/scenes.h"
#include "engine/ui/label.h"
#include "services/csv_parser.h"
#include "services/yaml_parser.h"
#include "services_fixture.h"

namespace tambrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum SystemLanguage;

TEST(CSVParser, ReadsALineByItsQuotingRules) {
    // Blanks after the comma are dropped but blanks before it stay, so `a , \tb ` gives "a " and
    // "b ". A doubled quote stands for one quote, even when it is the whole value. With more than
    // two fields the last two count, and a line without a comma is a value with an empty key.
    const std::array<const char*, 3> CASES[] = {
        {"a , \tb ", "a ", "b "},
        {R"("a,b","c, d")", "a,b", "c, d"},
        {R"(k,"say ""hi"" now")", "k", R"(say "hi" now)"},
        {R"(k,"""hi"", ""ho""")", "k", R"("hi", "ho")"},
        {R"(k,"")", "k", R"(")"},
        {R"(k,5"  tall)", "k", "5tall"},
        {R"(k,"a"  b)", "k", "ab"},
        {R"(k,"open, still)", "k", "open, still"},
        {"k,", "k", ""},
        {"a,b,c", "b", "c"},
        {" alone", "", " alone"},
    };
    // One buffer serves all lines, so each entry is checked before the next call and nothing left
    // from an earlier line may show up in it.
    std::string buffer;
    for (const auto& [line, key, value] : CASES) {
        const CSVParser::Line entry = CSVParser::parseLine(line, buffer);
        EXPECT_EQ(entry.key, key) << line;
        EXPECT_EQ(entry.value, value) << line;
    }
}

TEST(CSVParser, SkipsEmptyLinesAndStopsAtADuplicate) {
    // The text mixes `\r\n`, `\n` and `\r` as line ends. The two lines holding just a comma are
    // skipped and do not count as duplicates of each other. Keys keep the order of the file.
    const ParsedTable whole = CSVParser::parse("b,1\r\n\n,\ra,2\n,\nc,3");
    EXPECT_TRUE(whole.ok);
    EXPECT_THAT(whole.table.keys(), ElementsAre("b", "a", "c"));

    // The second `a` still replaces the value 1 with 3, and then parsing ends, so `c` is not in
    // the table.
    const ParsedTable cut = CSVParser::parse("a,1\nb,2\na,3\nc,4\n");
    EXPECT_FALSE(cut.ok);
    EXPECT_THAT(cut.table.keys(), ElementsAre("a", "b"));
    EXPECT_EQ(*cut.table.find("a"), "3");
}

TEST(YAMLParser, ReadsEntriesOrNothing) {
    // A `#` inside quotes is text, and the escaped quote keeps its backslash. The last value has
    // no closing quote and runs to the end of the text.
    const auto [ok, table] = YAMLParser::parse("# top\n#\nA1 : \"x \\\" #y\" # end\rB:\"open\\", "f");
    ASSERT_TRUE(ok);
    EXPECT_EQ(*table.find("A1"), "x \\\" #y");
    EXPECT_EQ(*table.find("B"), "open\\");

    // A failed parse gives back no entries, even those read before the error. Of these texts, just
    // the duplicate leaves a problem in the log.
    LogCapture log;
    for (const char* text :
         {"", "# only", "1a: \"x\"", "a \"x\"", "a: x", "a: \"x\" !", "a: \"x\" a: \"y\""}) {
        const ParsedTable bad = YAMLParser::parse(text, "f");
        EXPECT_FALSE(bad.ok) << text;
        EXPECT_THAT(bad.table.keys(), IsEmpty()) << text;
    }
    EXPECT_THAT(log.problems, ElementsAre(">>> Localization <<< Duplicate identifier 'a' in file 'f'"));
}

class LocalizationTest : public ServicesTest {
protected:
    static constexpr std::array SUPPORTED{English, German, French, Japanese};

    // The gaps are deliberate test data: German lacks two keys, French repeats `Title`, and
    // Japanese has no file.
    LocalizationTest() {
        writeTable("English", "Title,Cats\nOn,On\nHaptic,Vibration\n");
        writeTable("German", "On,An\n");
        writeTable("French", "Title,x\nTitle,Chats\nOn,Oui\n");
    }

    static void writeTable(const std::string& name, std::string_view text) {
        write(Folders::current().content / "Languages" / (name + ".txt"), text);
    }
};

TEST_F(LocalizationTest, ChoosesTheLanguage) {
    const struct {
        // The stored language counts only when `custom` is set; otherwise the device decides. A
        // choice outside SUPPORTED becomes English, even if the stored language would have been
        // usable.
        bool custom;
        SystemLanguage device, stored, chosen;
    } CASES[] = {
        {false, German, French, German},
        {true, German, French, French},
        {false, Unknown, French, English},
        {true, German, SystemLanguage{-7}, English},
    };
    for (const auto& [custom, device, stored, chosen] : CASES) {
        settings().customLanguage = custom;
        Application::setSystemLanguage(device);
        log.lines.clear();
        Localization::init(SUPPORTED, stored);
        EXPECT_EQ(Localization::instance->currentLanguage, chosen);
        EXPECT_THAT(log.lines, ElementsAre(">>> Localization <<< Loading '" + nameOf(chosen) +
                                           "' language as default."));
    }
}

TEST_F(LocalizationTest, FallsBackToEnglishThenToTheKeyAndLoadsOnce) {
    Application::setSystemLanguage(German);
    Localization::init(SUPPORTED, English);
    // The file changes after the first `init`, so "An" below proves that the second one did not
    // read it again.
    writeTable("German", "On,changed\n");
    Localization::init(SUPPORTED, English);

    EXPECT_EQ(Localization::getEntry("On"), "An");
    EXPECT_EQ(Localization::getEntry("Title"), "Cats");
    EXPECT_EQ(Localization::getEntry("Nowhere", "unread"), "Nowhere");
}

TEST_F(LocalizationTest, TranslatesLabelsAndAgainAfterAChange) {
    std::vector<Label*> labels;
    Scenes::define("Labels", [&](Scene& scene) {
        Object* hidden = scene.create("Hidden");
        hidden->setActive(false);
        // All labels sit under an inactive object and must still be found. Text around the markers
        // is trimmed, while `%%` and `%T` are no complete markers and stay as they are.
        for (const char* text : {" %Title% ", "%Title%", "%%", "%T", "plain \n", "%On%"}) {
            labels.push_back(scene.create("Label", hidden)->add<Label>());
            labels.back()->text = text;
        }
        labels[1]->style.richText = false;
    });
    Scenes::load("Labels");
    runtime.step();
    const auto shown = [&] {
        std::vector<std::string> texts;
        for (const Label* label : labels) texts.push_back(label->text);
        return texts;
    };

    LocalizationTexts texts;
    Localization::init(SUPPORTED, French);
    Localization::translateCurrentScene(texts);
    EXPECT_THAT(shown(), ElementsAre("Cats", "Cats", "%%", "%T", "plain", "On"));
    EXPECT_EQ(settings().language, 10);

    Scenes::current()->destroy(labels.back()->object());
    // `shown` reads through these pointers, so the destroyed label has to leave the list.
    labels.pop_back();
    runtime.step();

    settings().language = 14;
    Localization::translateCurrentScene(texts);
    // The label without rich text was translated the first time but keeps "Cats" after the change.
    EXPECT_THAT(shown(), ElementsAre("Chats", "Cats", "%%", "%T", "plain"));
    EXPECT_EQ(texts.size(), 2u);
}

TEST_F(LocalizationTest, ValidationNamesWhatIsWrong) {
    Localization::validateLanguages(SUPPORTED);
    EXPECT_THAT(log.problems,
                ElementsAre(">>> Localization <<< 'German' doesn't contains keys: 'Title', 'Haptic', ",
                            ">>> Localization <<< 'French' is not valid language file!"));
    EXPECT_EQ(log.lines.back(), ">>> Localization <<< Language file for 'Japanese' does not exist");
}

}  // namespace
}  // namespace tambrel
