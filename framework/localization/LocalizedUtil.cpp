/*
 * Forwards text lookups to LocalizedDict, which in turn calls RecoverNewLine here on the texts it
 * finds, and offers the scans behind the line-break and script helpers.
 */
#include "framework/localization/LocalizedUtil.h"

#include "engine/core/Utf8.h"
#include "framework/localization/LocalizedDict.h"

namespace framework::localization {
namespace {

// Scans once from left to right and does not look at inserted text again: with "$$$" as from,
// "$$$$" gives one replacement and a remaining "$". from must not be empty, since an empty one
// matches everywhere and at would not advance.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        if (text.substr(at).starts_with(from)) {
            out += to;
            at += from.size();
        } else {
            out += text[at++];
        }
    }
    return out;
}

}  // namespace

std::string LocalizedUtil::ToLocalized(std::string_view str) { return LocalizedDict::Localized(str, {}); }

std::string LocalizedUtil::ToLocalized(std::string_view str, const std::vector<TextArg>& p) {
    return LocalizedDict::Localized(str, p);
}

std::string LocalizedUtil::ReplaceNewLine(std::string_view str) {
    // The pair goes first, or "\r\n" would become two placeholders. "a\r\nb\rc" turns into
    // "a$$$b\rc" and then "a$$$b$$$c". The kind of break is lost, so a lone "\n" comes back from
    // RecoverNewLine as "\r\n".
    const std::string crlf = ReplaceAll(str, "\r\n", NEWLINE_PLACEHOLDER);
    return ReplaceAll(ReplaceAll(crlf, "\r", NEWLINE_PLACEHOLDER), "\n", NEWLINE_PLACEHOLDER);
}

std::string LocalizedUtil::RecoverNewLine(std::string_view str) { return ReplaceAll(str, NEWLINE_PLACEHOLDER, "\r\n"); }

bool LocalizedUtil::ContainChinese(std::string_view str) {
    for (std::size_t at = 0; at < str.size();) {
        const char32_t c = engine::utf8::Next(str, at);
        if (c >= 0x4E00 && c <= 0x9FA5) return true;
    }
    return false;
}

bool LocalizedUtil::ContainChineseOrEnglish(std::string_view str) {
    if (ContainChinese(str)) return true;
    // Checking single bytes is enough, as every byte of a multi-byte UTF-8 character lies above
    // the ASCII letters.
    for (char c : str)
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return true;
    return false;
}

}  // namespace framework::localization
