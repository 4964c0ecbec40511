#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "framework/localization/LanguageEnum.h"

namespace framework::localization {

// How texts shown to the player write numbers in a language. The process locale is never
// changed: stored files, JSON and network texts stay locale-free ("en-US" forms).
struct CultureInfo {
    std::string name;             // "zh-CN", "fr-FR"
    char decimalSeparator = '.';  // ',' for the languages that write 0,99
};

// Raised after every assignment of the language, with the previous and the new one.
using LanguageChange = std::function<void(LanguageEnum old, LanguageEnum newer)>;

// The current language of the whole program, its folder of language-dependent resources and its
// culture. Chosen once at start-up (a change of language restarts the game). Main thread only.
class Localization {
public:
    [[nodiscard]] static LanguageEnum Language() { return _language; }
    // Logs "设置语言:" and the name, stores the language (also when it is the same), takes its
    // culture ("en-US" for unkonwn) and raises OnLanguageChanged.
    static void SetLanguage(LanguageEnum value);
    // The start-up's one assignment.
    static void Init(LanguageEnum lang) { SetLanguage(lang); }

    // The folder prefix of the current language: "zh/", or "" for unkonwn.
    [[nodiscard]] static const std::string& CurrentPath();
    // CurrentPath() followed by path, no separator added: "zh/" + "UI/MainBoard".
    [[nodiscard]] static std::string ConvertAssetPath(std::string_view path);
    // The culture of the current language.
    [[nodiscard]] static const CultureInfo& Culture() { return _culture; }

    // The language the device asks for: the streaming asset "language.txt" when it names a
    // language (blanks around it ignored), else the device language; may be unkonwn.
    [[nodiscard]] static LanguageEnum SystemLang();

    // The folder prefix of every language, and the culture of every language but unkonwn.
    static const std::map<LanguageEnum, std::string> LanguagePath;
    static const std::map<LanguageEnum, CultureInfo> CultureInfos;

    // Listeners of OnLanguageChanged; the id removes one.
    static int AddLanguageChanged(LanguageChange listener);
    static void RemoveLanguageChanged(int id);

private:
    static inline LanguageEnum _language = LanguageEnum::unkonwn;
    static inline CultureInfo _culture{"en-US", '.'};
    static inline std::map<int, LanguageChange> _onLanguageChanged;
    static inline int _nextListenerId = 1;
};

}  // namespace framework::localization
