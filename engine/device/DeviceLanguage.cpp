/*
 * Works out the user's language from environment variables. Current picks the locale and the
 * preference list, and FromLocaleName reduces each name to a language code, looks it up in the
 * table and, for Chinese, lets ChineseVariant examine the rest of the name.
 */
#include "engine/device/DeviceLanguage.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <string>
#include <utility>

namespace engine {
namespace {

// Codes must be lowercase and match in full, because FromLocaleName lowercases its input and
// compares for equality.
constexpr std::array<std::pair<std::string_view, SystemLanguage>, 13> kByCode = {{
    {"en", SystemLanguage::English},   {"fr", SystemLanguage::French},     {"vi", SystemLanguage::Vietnamese},
    {"ja", SystemLanguage::Japanese},  {"ko", SystemLanguage::Korean},     {"de", SystemLanguage::German},
    {"ru", SystemLanguage::Russian},   {"pt", SystemLanguage::Portuguese}, {"es", SystemLanguage::Spanish},
    {"it", SystemLanguage::Italian},   {"nl", SystemLanguage::Dutch},      {"th", SystemLanguage::Thai},
    {"zh", SystemLanguage::Chinese},
}};

std::string Lowercase(std::string_view text) {
    std::string lower(text);
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which
    // bytes above 127 could otherwise become.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

SystemLanguage ChineseVariant(std::string_view rest) {
    // rest is what follows "zh": "_TW", "-Hant-HK", "_CN", "" ... The script wins over the region.
    const std::string lower = Lowercase(rest);
    const auto has = [&](std::string_view part) { return lower.find(part) != std::string::npos; };
    // The order of the tests decides: "-Hans-HK" is Simplified although it contains "hk", while
    // "_TW" reaches the second test and is Traditional. With no known part, plain Chinese remains.
    if (has("hans")) return SystemLanguage::ChineseSimplified;
    if (has("hant") || has("tw") || has("hk") || has("mo")) return SystemLanguage::ChineseTraditional;
    if (has("cn") || has("sg")) return SystemLanguage::ChineseSimplified;
    return SystemLanguage::Chinese;
}

// A variable set to an empty string counts as unset, so Current goes on to the next one.
const char* NonEmptyVariable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && value[0] != '\0' ? value : nullptr;
}

}  // namespace

std::string_view ToString(SystemLanguage language) {
    switch (language) {
        case SystemLanguage::Unknown: return "Unknown";
        case SystemLanguage::Chinese: return "Chinese";
        case SystemLanguage::ChineseSimplified: return "ChineseSimplified";
        case SystemLanguage::ChineseTraditional: return "ChineseTraditional";
        case SystemLanguage::English: return "English";
        case SystemLanguage::French: return "French";
        case SystemLanguage::Vietnamese: return "Vietnamese";
        case SystemLanguage::Japanese: return "Japanese";
        case SystemLanguage::Korean: return "Korean";
        case SystemLanguage::German: return "German";
        case SystemLanguage::Russian: return "Russian";
        case SystemLanguage::Portuguese: return "Portuguese";
        case SystemLanguage::Spanish: return "Spanish";
        case SystemLanguage::Italian: return "Italian";
        case SystemLanguage::Dutch: return "Dutch";
        case SystemLanguage::Thai: return "Thai";
    }
    // Reached only by a value outside the enumeration.
    return "Unknown";
}

SystemLanguage DeviceLanguage::FromLocaleName(std::string_view localeName) {
    // Drop the encoding and modifier: "zh_TW.UTF-8@radical" -> "zh_TW".
    localeName = localeName.substr(0, std::min(localeName.find('.'), localeName.find('@')));
    // For "pt_BR" this is 2, giving the code "pt"; for "de" it is npos and the whole name is the
    // code.
    const std::size_t codeEnd = std::min(localeName.find('_'), localeName.find('-'));
    const std::string code = Lowercase(localeName.substr(0, codeEnd));
    for (const auto& [known, language] : kByCode) {
        if (code != known) continue;
        if (language == SystemLanguage::Chinese)
            return ChineseVariant(codeEnd == std::string_view::npos ? std::string_view() : localeName.substr(codeEnd));
        return language;
    }
    return SystemLanguage::Unknown;
}

SystemLanguage DeviceLanguage::Current() {
    // The first non-empty variable decides alone; if its language is not in the table, the later
    // ones are not tried.
    const char* locale = NonEmptyVariable("LC_ALL");
    if (locale == nullptr) locale = NonEmptyVariable("LC_MESSAGES");
    if (locale == nullptr) locale = NonEmptyVariable("LANG");
    const bool plainC = locale == nullptr || std::string_view(locale) == "C" || std::string_view(locale) == "POSIX";
    // LANGUAGE, a list of preferences, counts only when a real locale is set.
    if (const char* preferences = NonEmptyVariable("LANGUAGE"); preferences != nullptr && !plainC) {
        std::string_view list(preferences);
        while (!list.empty()) {
            const std::size_t colon = list.find(':');
            // The first entry with a known language wins: "xx:de:en" skips "xx" and gives German.
            // Empty entries read as Unknown and are skipped too. If none is known, the locale
            // itself decides below.
            const SystemLanguage language = FromLocaleName(list.substr(0, colon));
            if (language != SystemLanguage::Unknown) return language;
            list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
        }
    }
    return plainC ? SystemLanguage::Unknown : FromLocaleName(locale);
}

}  // namespace engine
