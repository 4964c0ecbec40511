#include "foundation/base/FastIntToString.h"

#include <array>
#include <charconv>

namespace foundation {

namespace {

constexpr int kFirstCached = -100;
constexpr int kLastCached = 100;

std::string DecimalText(int i) {
    char buffer[16];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, i);
    (void)error;
    return std::string(buffer, end);
}

}  // namespace

std::string FastIntToString::ToStringFast(int i) {
    static const std::array<std::string, kLastCached - kFirstCached + 1> _dict = [] {
        std::array<std::string, kLastCached - kFirstCached + 1> texts;
        for (int n = kFirstCached; n <= kLastCached; ++n) texts[n - kFirstCached] = DecimalText(n);
        return texts;
    }();
    if (i >= kFirstCached && i <= kLastCached) return _dict[i - kFirstCached];
    return DecimalText(i);
}

}  // namespace foundation
