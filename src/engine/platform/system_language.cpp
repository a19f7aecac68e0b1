/*
 * Translates between language numbers, their names and locale codes by searching one constant
 * table. Both searches are linear and give the first match.
 */
#include "engine/platform/system_language.h"

#include <algorithm>
#include <array>

namespace tambrel {
namespace {

struct Language {
    SystemLanguage id;
    std::string_view name;
    // Unused places hold empty views, so "fr" is followed by three of them.
    std::array<std::string_view, 4> codes;
};

constexpr Language LANGUAGES[] = {
    {SystemLanguage::Arabic, "Arabic", {"ar"}},
    {SystemLanguage::English, "English", {"en"}},
    {SystemLanguage::French, "French", {"fr"}},
    {SystemLanguage::German, "German", {"de"}},
    {SystemLanguage::Indonesian, "Indonesian", {"id"}},
    {SystemLanguage::Italian, "Italian", {"it"}},
    {SystemLanguage::Japanese, "Japanese", {"ja"}},
    {SystemLanguage::Korean, "Korean", {"ko"}},
    {SystemLanguage::Portuguese, "Portuguese", {"pt"}},
    {SystemLanguage::Russian, "Russian", {"ru"}},
    {SystemLanguage::SerboCroatian, "SerboCroatian", {"hr", "sr", "bs", "sh"}},
    {SystemLanguage::Spanish, "Spanish", {"es"}},
    {SystemLanguage::ChineseSimplified, "ChineseSimplified", {"zh"}},
    {SystemLanguage::ChineseTraditional, "ChineseTraditional", {}},
    {SystemLanguage::Unknown, "Unknown", {}},
};

}  // namespace

std::string nameOf(SystemLanguage language) {
    const auto* found = std::ranges::find(LANGUAGES, language, &Language::id);
    // A number from a save that is not in the table, such as 7, comes back as "7".
    return found != std::end(LANGUAGES) ? std::string(found->name)
                                        : std::to_string(static_cast<int>(language));
}

SystemLanguage languageOfLocale(std::string_view language, std::string_view country) {
    // An empty code would otherwise match the unused places of the first row and give Arabic.
    if (language.empty()) return SystemLanguage::Unknown;
    // Must come before the table, where "zh" alone means the simplified script: "zh" with "TW" is
    // traditional, "zh" with an empty country is simplified.
    if (language == "zh" && (country == "TW" || country == "HK" || country == "MO"))
        return SystemLanguage::ChineseTraditional;
    for (const Language& known : LANGUAGES) {
        if (std::ranges::count(known.codes, language)) return known.id;
    }
    return SystemLanguage::Unknown;
}

}  // namespace tambrel
