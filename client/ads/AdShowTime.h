#pragma once

#include <vector>

#include "foundation/json/JArray.h"

// The weekly window in which own adverts are hidden, from the configuration's "AdHideTime":
// [[startDay, endDay], [startHour, endHour]], days 0 (Sunday) to 6, hours local, the end hour
// excluded. A window that wraps past Sunday is read Monday first. A malformed value is logged and
// hides nothing.
class AdShowTime {
public:
    explicit AdShowTime(const foundation::json::JArrayPtr& jArray);

    int StartDay = 0, EndDay = 0;
    int StartHour = 0, EndHour = 0;
    std::vector<int> weekDays;                                 // the window's days, per evaluation
    const std::vector<int> allWeekDays{1, 2, 3, 4, 5, 6, 0};  // Monday first

    void GetWeekDays(int startDay, int endDay);
    // True when an own advert may show now.
    [[nodiscard]] bool IsShow();
    // The same for a weekday (0 = Sunday) and an hour.
    [[nodiscard]] bool IsShowAt(int weekday, int hour);

private:
    bool valid_ = false;
};
