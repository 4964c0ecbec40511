#pragma once

#include <string_view>

namespace engine {

// The languages the device-language query tells apart; any other reads Unknown.
enum class SystemLanguage {
    Unknown,
    Chinese,
    ChineseSimplified,
    ChineseTraditional,
    English,
    French,
    Vietnamese,
    Japanese,
    Korean,
    German,
    Russian,
    Portuguese,
    Spanish,
    Italian,
    Dutch,
    Thai,
};

[[nodiscard]] std::string_view ToString(SystemLanguage language);

// The language the user asked the desktop for, from the environment (LANGUAGE, LC_ALL,
// LC_MESSAGES, LANG, in the order the C library reads them for messages). Reading it never
// changes the process locale.
class DeviceLanguage {
public:
    [[nodiscard]] static SystemLanguage Current();
    // The language of one locale name such as "zh_TW.UTF-8", "pt_BR", "zh_Hant" or "de".
    [[nodiscard]] static SystemLanguage FromLocaleName(std::string_view localeName);
};

}  // namespace engine
