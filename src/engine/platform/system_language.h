#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tambrel {

/// Saves hold these numbers, and may hold others.
enum class SystemLanguage : std::int32_t {
    Arabic = 1,
    English = 10,
    French = 14,
    German = 15,
    Indonesian = 20,
    Italian = 21,
    Japanese = 22,
    Korean = 23,
    Portuguese = 28,
    Russian = 30,
    SerboCroatian = 31,
    Spanish = 34,
    ChineseSimplified = 40,
    ChineseTraditional = 41,
    Unknown = 42,
};

/// The enumerator's name, or the number in decimal where there is none.
std::string nameOf(SystemLanguage language);

/// From ISO codes such as "zh" and "TW"; the country may be empty.
SystemLanguage languageOfLocale(std::string_view language, std::string_view country);

}  // namespace tambrel
