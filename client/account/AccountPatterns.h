#pragma once

#include <string_view>

// The checks of what the player types on the account screen, over UTF-8 text.
namespace account_patterns {

// 6 to 16 letters, digits and underscores.
[[nodiscard]] bool IsUserName(std::string_view text);
// 6 to 16 of letters, digits, "+", the range "=" to "_", ".", ",", "<", ">" and "?".
[[nodiscard]] bool IsPassword(std::string_view text);
// 2 to 20 Chinese characters (also "·").
[[nodiscard]] bool IsLegalName(std::string_view text);
// An 18-character identity-card number (the last may be X) or a 15-digit one, with its date part.
[[nodiscard]] bool IsCardNumber(std::string_view text);

}  // namespace account_patterns
