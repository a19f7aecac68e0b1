/*
 * Holds at most one `Localization`, a table for the current language and one for English, and
 * looks keys up in them. `init` picks the language and fills `instance`. `translateCurrentScene`
 * either walks the scene's objects or, given the labels of an earlier pass, rebuilds `instance`
 * and sets those labels again. Both read the settings in the main save, so a save must be current
 * before they are called.
 */
#include "services/localization.h"

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/platform/application.h"
#include "engine/scene/scenes.h"
#include "engine/ui/label.h"
#include "services/csv_parser.h"
#include "services/text.h"
#include "state/player_save.h"

namespace tambrel {

namespace {

const std::string TAG = ">>> Localization <<< ";

GameSettings& settings() {
    return PlayerSave::current.value().settings;
}

bool isKey(std::string_view text) {
    // At least one character must stand between the signs: "%A%" is a key, while "%%" and a lone
    // "%", which both starts and ends with the sign, are plain text.
    return text.size() >= 3 && text.starts_with('%') && text.ends_with('%');
}

std::string translate(std::string_view text) {
    // Cuts off both signs: "%PLAY%" has 6 characters, so 4 are taken from position 1, which gives
    // "PLAY".
    return isKey(text) ? Localization::getEntry(text.substr(1, text.size() - 2)) : std::string(text);
}

void translateLabel(Object& object, LocalizationTexts& texts) {
    Label* label = object.get<Label>();
    if (!label) return;

    const std::string text(trimmed(label->text));
    // The key must be noted here, because the translation overwrites it in the label. A label
    // without rich text is translated but not listed, so a later change of language passes it by.
    if (isKey(text) && label->style.richText) texts.emplace_back(label, text);
    label->text = translate(text);
}

/// The same Han character is drawn differently from one of these languages to the next.
std::string typesettingTag(SystemLanguage language) {
    switch (language) {
        case SystemLanguage::ChineseSimplified: return "zh-cn";
        case SystemLanguage::ChineseTraditional: return "zh-tw";
        case SystemLanguage::Japanese: return "ja";
        case SystemLanguage::Korean: return "ko";
        default: return "en";
    }
}

}  // namespace

std::optional<Localization> Localization::instance;

Localization::Localization(SystemLanguage language)
    : currentLanguage(language), backupDictionary(loadLanguage(DEFAULT_LANGUAGE).second) {
    // For English the loaded table is copied instead of read twice. A language without a file
    // leaves this table empty, and lookups then end in the English one.
    dictionary = language == DEFAULT_LANGUAGE ? backupDictionary : loadLanguage(language).second;
    Typesetter::setLanguage(typesettingTag(language));
}

void Localization::init(std::span<const SystemLanguage> supportedLanguages, SystemLanguage language) {
    // The device's language takes the place of the stored one before the check for support, so
    // either can fall back to English.
    if (!settings().customLanguage) language = Application::systemLanguage();
    if (std::ranges::count(supportedLanguages, language) == 0) language = DEFAULT_LANGUAGE;

    Log::info(TAG + "Loading '" + nameOf(language) + "' language as default.");
    // An unchanged language keeps its tables, which spares loading the files again.
    if (!instance || instance->currentLanguage != language) instance = Localization(language);
}

std::pair<Localization::LoadLanguageResult, TextTable> Localization::loadLanguage(SystemLanguage language) {
    const auto text = Resources::loadText("Languages/" + nameOf(language));
    if (!text) return {LoadLanguageResult::NonExisting, {}};

    auto [ok, table] = CSVParser::parse(*text);
    return {ok ? LoadLanguageResult::Valid : LoadLanguageResult::Invalid, std::move(table)};
}

std::string Localization::getEntry(std::string_view key, std::string_view /*fallback*/) {
    // Before `init` a key is its own text, so a label with "%PLAY%" would show "PLAY".
    if (instance) {
        if (const std::string* text = instance->dictionary.find(key)) return *text;
        if (const std::string* text = instance->backupDictionary.find(key)) return *text;
    }
    return std::string(key);
}

void Localization::translateCurrentScene(LocalizationTexts& texts) {
    if (!texts.empty()) {
        // Must come before the loop, since `translate` looks the keys up in `instance`.
        instance = Localization(static_cast<SystemLanguage>(settings().language));
        for (const auto& [label, key] : texts) {
            if (label) label->text = translate(key);
        }
    } else if (const Scene* scene = Scenes::current()) {
        for (Object* root : scene->roots())
            root->walk([&](Object& object) { translateLabel(object, texts); });
    }
    // Writes back the language in use, which `init` may have chosen in place of the stored one.
    // The save is not flushed here.
    if (instance) settings().language = static_cast<int>(instance->currentLanguage);
}

void Localization::validateLanguages(std::span<const SystemLanguage> languages) {
    const TextTable english = loadLanguage(DEFAULT_LANGUAGE).second;
    for (const SystemLanguage language : languages) {
        if (language == DEFAULT_LANGUAGE) continue;

        const std::string name = "'" + nameOf(language) + "'";
        const auto [result, table] = loadLanguage(language);
        if (result == LoadLanguageResult::NonExisting) {
            Log::info(TAG + "Language file for " + name + " does not exist");
        } else if (result == LoadLanguageResult::Invalid) {
            Log::error(TAG + name + " is not valid language file!");
        } else {
            std::string missing;
            for (const std::string& key : english.keys()) {
                if (!table.find(key)) missing += "'" + key + "', ";
            }
            if (!missing.empty()) Log::error(TAG + name + " doesn't contains keys: " + missing);
        }
    }
}

void Localization::reset() {
    instance.reset();
    // The typesetter keeps its language outside `instance`, so it has to be set back separately.
    Typesetter::setLanguage(typesettingTag(DEFAULT_LANGUAGE));
}

}  // namespace tambrel
