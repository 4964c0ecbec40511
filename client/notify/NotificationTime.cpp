/*
 * Turns a wall-clock time of today, or a delay in seconds, into a time point and its epoch
 * milliseconds.
 */
#include "client/notify/NotificationTime.h"

std::chrono::system_clock::time_point NotificationTime::ToDateTime(std::chrono::system_clock::time_point now) {
    // A delay wins over the clock fields and leaves them as they are.
    if (AddSecond != 0) return now + std::chrono::seconds(AddSecond);
    const std::time_t nowSeconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&nowSeconds, &local);
    // The filled-in values stay in the object: with all three unset, a first call at 14:25 gives
    // 14:00:00, and a later call at 16:10 still gives 14:00:00.
    if (Hour == -1) Hour = local.tm_hour;
    if (Minute == -1) Minute = 0;
    if (Second == -1) Second = 0;
    local.tm_hour = Hour;
    local.tm_min = Minute;
    local.tm_sec = Second;
    local.tm_isdst = -1;  // whatever daylight saving says for that wall time
    return std::chrono::system_clock::from_time_t(std::mktime(&local));
}

std::int64_t NotificationTime::ToTimeMillis(std::chrono::system_clock::time_point now) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(ToDateTime(now).time_since_epoch()).count();
}
