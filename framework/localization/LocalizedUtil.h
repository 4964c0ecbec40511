#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/localization/TextArg.h"

namespace framework::localization {

// The text lookups every screen uses, and the line-break and script helpers of the tables.
//
//   CommonTip::Show(LocalizedUtil::T(LString::UNLOCK, {15}));
class LocalizedUtil {
public:
    // A line break as the tables write it.
    static constexpr std::string_view NEWLINE_PLACEHOLDER = "$$$";

    // The text of a key, braces left as they are.
    [[nodiscard]] static std::string T(std::string_view str) { return ToLocalized(str); }
    [[nodiscard]] static std::string ToLocalized(std::string_view str);
    // The text of a key with its placeholders filled.
    [[nodiscard]] static std::string T(std::string_view str, const std::vector<TextArg>& p) { return ToLocalized(str, p); }
    [[nodiscard]] static std::string ToLocalized(std::string_view str, const std::vector<TextArg>& p);

    // CR LF, then lone CR, then lone LF become "$$$"; RecoverNewLine turns "$$$" into CR LF.
    [[nodiscard]] static std::string ReplaceNewLine(std::string_view str);
    [[nodiscard]] static std::string RecoverNewLine(std::string_view str);

    // Whether the text holds a CJK ideograph (U+4E00 to U+9FA5); or else an ASCII letter.
    [[nodiscard]] static bool ContainChinese(std::string_view str);
    [[nodiscard]] static bool ContainChineseOrEnglish(std::string_view str);
};

}  // namespace framework::localization
