#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ui {

// Unix time helpers (whole seconds).
class TimeUtil {
public:
    // Now.
    [[nodiscard]] static std::int64_t Timestamp();
    // Today's local midnight.
    [[nodiscard]] static std::int64_t TodayStamp();
    // The local midnight that begins the calendar day of `timestamp` (a day may last 23 or 25
    // hours where the clocks change).
    [[nodiscard]] static std::int64_t MidnightOf(std::int64_t timestamp);
    // The time in UTC, written by a date pattern: yyyy, yy, MM, M, dd, d, HH, H, hh, h, mm, m,
    // ss, s, tt; '…' quotes text; other characters stand as they are. Empty: "yyyy-MM-dd HH:mm:ss".
    [[nodiscard]] static std::string FormatTime(std::int64_t timestamp, std::string_view format = {});
};

}  // namespace ui
