#pragma once

#include <optional>
#include <span>

#include "engine/core/handle.h"
#include "engine/platform/system_language.h"
#include "services/text_table.h"

namespace tambrel {

class Label;

/// The labels that a first pass translated, each with the key it held, percent signs included.
using LocalizationTexts = std::vector<std::pair<Handle<Label>, std::string>>;

/// Turns keys into text in the player's language. A label whose text is %KEY% shows the entry for KEY.
class Localization {
public:
    static constexpr SystemLanguage DEFAULT_LANGUAGE = SystemLanguage::English;

    enum class LoadLanguageResult { NonExisting, Valid, Invalid };

    /// Loads the stored `language` if the player chose it, else the device's; English if that one is not
    /// supported.
    static void init(std::span<const SystemLanguage> supportedLanguages, SystemLanguage language);
    /// The table of an invalid file is what was read up to its fault.
    static std::pair<LoadLanguageResult, TextTable> loadLanguage(SystemLanguage language);

    /// The text in the current language, else in English, else the key. `fallback` is never read.
    static std::string getEntry(std::string_view key, std::string_view fallback = "%%");

    /// With empty `texts`, translates the labels of the running scene and remembers the rich ones. With
    /// filled `texts`, changes to the language in the settings and translates those labels again.
    static void translateCurrentScene(LocalizationTexts& texts);

    /// Logs the languages that are missing, invalid or lack keys that English has.
    static void validateLanguages(std::span<const SystemLanguage> languages);

    static void reset();

    /// None before `init`.
    static std::optional<Localization> instance;

    SystemLanguage currentLanguage;
    TextTable dictionary;
    /// English.
    TextTable backupDictionary;

private:
    explicit Localization(SystemLanguage language);
};

}  // namespace tambrel
