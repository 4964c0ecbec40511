/*
 * Turns Unix seconds into local midnights and into text. The two use different zones: MidnightOf
 * works in local time through the C library, while FormatTime splits the stamp in UTC, so a local
 * midnight formatted here need not read 00:00:00. FormatTime walks its pattern one run of equal
 * letters at a time.
 */
#include "ui/widgets/TimeUtil.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include "engine/core/Time.h"

namespace ui {
namespace {

// Pads with zeros but never cuts: 7 at width 2 gives "07", 2024 at width 3 stays "2024".
std::string Padded(int value, std::size_t width) {
    std::string digits = std::to_string(value);
    if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
    return digits;
}

// How many times the character at `at` repeats.
std::size_t RunLength(std::string_view format, std::size_t at) {
    std::size_t n = 1;
    while (at + n < format.size() && format[at + n] == format[at]) ++n;
    return n;
}

}  // namespace

std::int64_t TimeUtil::Timestamp() { return static_cast<std::int64_t>(std::floor(engine::Time::UnixSeconds())); }

std::int64_t TimeUtil::TodayStamp() { return MidnightOf(Timestamp()); }

std::int64_t TimeUtil::MidnightOf(std::int64_t timestamp) {
    const std::time_t at = static_cast<std::time_t>(timestamp);
    std::tm local{};
    localtime_r(&at, &local);
    local.tm_hour = 0;
    local.tm_min = 0;
    local.tm_sec = 0;
    // A negative flag makes mktime work out daylight saving for midnight itself; the flag of the
    // original hour would give a midnight one hour off on a day the clocks change.
    local.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&local));
}

std::string TimeUtil::FormatTime(std::int64_t timestamp, std::string_view format) {
    if (format.empty()) format = "yyyy-MM-dd HH:mm:ss";
    const auto seconds = std::chrono::sys_seconds{std::chrono::seconds{timestamp}};
    // Floor, not truncation, keeps the time of day non-negative before 1970: -1 falls on
    // 1969-12-31 at 23:59:59.
    const auto day = std::chrono::floor<std::chrono::days>(seconds);
    const std::chrono::year_month_day date{day};
    const std::chrono::hh_mm_ss clock{seconds - day};
    const int year = static_cast<int>(date.year());
    const int month = static_cast<int>(static_cast<unsigned>(date.month()));
    const int dayOfMonth = static_cast<int>(static_cast<unsigned>(date.day()));
    const int hour = static_cast<int>(clock.hours().count());
    const int minute = static_cast<int>(clock.minutes().count());
    const int second = static_cast<int>(clock.seconds().count());
    // Hours 0 and 12 both read 12, and 13 reads 1.
    const int hour12 = hour % 12 == 0 ? 12 : hour % 12;

    std::string out;
    for (std::size_t i = 0; i < format.size();) {
        const char c = format[i];
        if (c == '\'') {
            // An unclosed quote takes the rest of the pattern as text, and a doubled quote writes
            // nothing.
            const std::size_t end = format.find('\'', i + 1);
            out += format.substr(i + 1, (end == std::string_view::npos ? format.size() : end) - i - 1);
            i = end == std::string_view::npos ? format.size() : end + 1;
            continue;
        }
        const std::size_t n = RunLength(format, i);
        switch (c) {
            // For 2005, "y" gives 5, "yy" 05 and "yyyy" 2005.
            case 'y': out += n <= 2 ? Padded(year % 100, n) : Padded(year, n); break;
            // Width stops at two, so "MMM" writes a number such as 03, not a month name.
            case 'M': out += Padded(month, std::min<std::size_t>(n, 2)); break;
            case 'd': out += Padded(dayOfMonth, std::min<std::size_t>(n, 2)); break;
            case 'H': out += Padded(hour, std::min<std::size_t>(n, 2)); break;
            case 'h': out += Padded(hour12, std::min<std::size_t>(n, 2)); break;
            case 'm': out += Padded(minute, std::min<std::size_t>(n, 2)); break;
            case 's': out += Padded(second, std::min<std::size_t>(n, 2)); break;
            case 't': out += n == 1 ? std::string(hour < 12 ? "A" : "P") : std::string(hour < 12 ? "AM" : "PM"); break;
            default: out.append(n, c); break;
        }
        i += n;
    }
    return out;
}

}  // namespace ui
