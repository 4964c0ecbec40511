#pragma once

#include <chrono>
#include <cstdint>
#include <ctime>

// When a notification is due: today at Hour:Minute:Second local time (an unset hour is the
// current hour, unset minutes and seconds are 0), or AddSecond seconds from now when that is
// not 0. A time of today that has passed stays today.
class NotificationTime {
public:
    std::int32_t Hour = -1;
    std::int32_t Minute = -1;
    std::int32_t Second = -1;
    std::int32_t AddSecond = 0;

    // The due time; fills the unset fields in.
    [[nodiscard]] std::chrono::system_clock::time_point ToDateTime(
        std::chrono::system_clock::time_point now = std::chrono::system_clock::now());
    // The due time in milliseconds since 1970-01-01 00:00 UTC, the local wall time converted
    // through the time zone in force on that day.
    [[nodiscard]] std::int64_t ToTimeMillis(
        std::chrono::system_clock::time_point now = std::chrono::system_clock::now());
};

// Usage:
//   NotificationTime at{.Hour = 20};
//   native->LocalNotification(title, message, at.ToTimeMillis(), true);
