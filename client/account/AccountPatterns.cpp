#include "client/account/AccountPatterns.h"

#include <regex>
#include <string>

#include "engine/core/Utf8.h"

namespace account_patterns {
namespace {

std::wstring Wide(std::string_view text) {
    std::wstring out;
    for (char32_t c : engine::utf8::Decode(text)) out.push_back(static_cast<wchar_t>(c));
    return out;
}

bool Matches(std::string_view text, const std::wregex& pattern) { return std::regex_match(Wide(text), pattern); }

}  // namespace

bool IsUserName(std::string_view text) {
    static const std::wregex pattern(L"^[a-zA-Z0-9_]{6,16}$");
    return Matches(text, pattern);
}

bool IsPassword(std::string_view text) {
    static const std::wregex pattern(L"^[A-Za-z0-9+=-_.,<>?]{6,16}$");
    return Matches(text, pattern);
}

bool IsLegalName(std::string_view text) {
    static const std::wregex pattern(L"^[\u4E00-\u9FA5\uf900-\ufa2d\u00B7s]{2,20}$");
    return Matches(text, pattern);
}

bool IsCardNumber(std::string_view text) {
    static const std::wregex pattern(
        L"^[1-9]\\d{5}(18|19|([23]\\d))\\d{2}((0[1-9])|(10|11|12))(([0-2][1-9])|10|20|30|31)\\d{3}[0-9Xx]$"
        L"|^[1-9]\\d{5}\\d{2}((0[1-9])|(10|11|12))(([0-2][1-9])|10|20|30|31)\\d{2}$");
    return Matches(text, pattern);
}

}  // namespace account_patterns
