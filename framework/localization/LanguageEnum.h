#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace framework::localization {

// The languages of the game. The numbers are stable ids (stored settings keep the name); the name
// of each value is also its folder of language-dependent resources ("zh/UI/MainBoard").
enum class LanguageEnum : std::int32_t {
    unkonwn = 0,  // no language of its own: its paths are the neutral paths
    zh = 1000,
    zht = 1001,
    en = 2000,
    fr = 3000,
    vi = 4000,
    jp = 5000,
    kr = 6000,
    de = 7000,
    ru = 8000,
    pt = 9000,
    es = 10000,
    it = 20000,
    nl = 30000,
    th = 40000,
};

// Every value in declaration order.
inline constexpr std::array<LanguageEnum, 15> AllLanguages = {
    LanguageEnum::unkonwn, LanguageEnum::zh, LanguageEnum::zht, LanguageEnum::en, LanguageEnum::fr,
    LanguageEnum::vi,      LanguageEnum::jp, LanguageEnum::kr,  LanguageEnum::de, LanguageEnum::ru,
    LanguageEnum::pt,      LanguageEnum::es, LanguageEnum::it,  LanguageEnum::nl, LanguageEnum::th,
};

// "zht" for LanguageEnum::zht; empty for a number that names no value.
[[nodiscard]] std::string_view LanguageName(LanguageEnum language);

// The value named by `text` (exactly, or ignoring letter case), or whose decimal id it is. Only
// defined values are accepted: "zht", "1001" and (ignoring case) "ZHT" give zht; "xx", "1234",
// "" and " en" give none.
[[nodiscard]] std::optional<LanguageEnum> ParseLanguage(std::string_view text, bool ignoreCase);

}  // namespace framework::localization
