/*
 * Converts between a language, its name and its decimal id. LanguageName is the single list of
 * names; ParseLanguage searches AllLanguages and compares against it, so a new language needs its
 * enum value, a case here and an entry in that array.
 */
#include "framework/localization/LanguageEnum.h"

#include "engine/core/AsciiCase.h"
#include "foundation/json/NumberText.h"

namespace framework::localization {
namespace {

bool IsDecimal(std::string_view text) {
    std::size_t at = !text.empty() && (text[0] == '-' || text[0] == '+') ? 1 : 0;
    // Rejects an empty text and a lone sign.
    if (at == text.size()) return false;
    for (; at < text.size(); ++at)
        if (text[at] < '0' || text[at] > '9') return false;
    return true;
}

}  // namespace

std::string_view LanguageName(LanguageEnum language) {
    switch (language) {
        case LanguageEnum::unkonwn: return "unkonwn";
        case LanguageEnum::zh: return "zh";
        case LanguageEnum::zht: return "zht";
        case LanguageEnum::en: return "en";
        case LanguageEnum::fr: return "fr";
        case LanguageEnum::vi: return "vi";
        case LanguageEnum::jp: return "jp";
        case LanguageEnum::kr: return "kr";
        case LanguageEnum::de: return "de";
        case LanguageEnum::ru: return "ru";
        case LanguageEnum::pt: return "pt";
        case LanguageEnum::es: return "es";
        case LanguageEnum::it: return "it";
        case LanguageEnum::nl: return "nl";
        case LanguageEnum::th: return "th";
    }
    // Reached only by a number that names no value, such as 1234 cast to the enum.
    return {};
}

std::optional<LanguageEnum> ParseLanguage(std::string_view text, bool ignoreCase) {
    if (IsDecimal(text)) {
        const std::optional<std::int32_t> id = foundation::json::number_text::ParseInt32(text);
        for (LanguageEnum language : AllLanguages)
            if (id && static_cast<std::int32_t>(language) == *id) return language;
        // A number never falls through to the name search, so "1234" ends here.
        return std::nullopt;
    }
    for (LanguageEnum language : AllLanguages) {
        const std::string_view name = LanguageName(language);
        // The whole text has to match; spaces are not trimmed.
        if (ignoreCase ? engine::EqualsIgnoringCase(name, text) : name == text) return language;
    }
    return std::nullopt;
}

}  // namespace framework::localization
