/*
 * Tells whether an advert may show at a local weekday and hour, given a weekly window that hides
 * it. The constructor checks and stores the window once; IsShow passes the clock to IsShowAt,
 * which rebuilds weekDays through GetWeekDays each time it tests a valid window.
 */
#include "client/ads/AdShowTime.h"

#include <algorithm>
#include <ctime>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"

namespace {

using foundation::json::JArrayPtr;
using foundation::json::JTokenPtr;

// The integer at [outer][inner], or none when the value has another shape.
std::optional<int> IntAt(const JArrayPtr& array, int outer, int inner) {
    if (!array || outer >= array->Count()) return std::nullopt;
    const JTokenPtr pair = (*array)[outer];
    if (!pair->IsArray() || inner >= pair->Count()) return std::nullopt;
    const JTokenPtr value = (*pair->AsArray())[inner];
    return value->IsNumber() ? std::optional<int>(value->AsInt()) : std::nullopt;
}

}  // namespace

AdShowTime::AdShowTime(const JArrayPtr& jArray) {
    const auto startDay = IntAt(jArray, 0, 0), endDay = IntAt(jArray, 0, 1);
    const auto startHour = IntAt(jArray, 1, 0), endHour = IntAt(jArray, 1, 1);
    const auto isDay = [this](const std::optional<int>& day) {
        // Accepts only 0 to 6, so that GetWeekDays finds both days; a day not in the list would
        // get position 7 and push the copied range past the end.
        return day && std::ranges::find(allWeekDays, *day) != allWeekDays.end();
    };
    valid_ = isDay(startDay) && isDay(endDay) && startHour && endHour;
    if (!valid_) {
        engine::Debug::LogError("[AdModule]:AdHideTime is not [[startDay, endDay], [startHour, endHour]]: " +
                                (jArray ? jArray->ToString() : std::string("none")) + "; adverts are shown");
        return;
    }
    StartDay = *startDay;
    EndDay = *endDay;
    StartHour = *startHour;
    EndHour = *endHour;
}

void AdShowTime::GetWeekDays(int startDay, int endDay) {
    weekDays.clear();
    const auto position = [this](int day) {
        return static_cast<std::size_t>(std::ranges::find(allWeekDays, day) - allWeekDays.begin());
    };
    const std::size_t s = position(startDay), e = position(endDay);
    // Friday to Monday (5, 1) has positions 4 and 0, so it wraps and gives 1, 5, 6, 0. Saturday to
    // Sunday (6, 0) has positions 5 and 6 and does not wrap.
    if (e < s) {
        weekDays.insert(weekDays.end(), allWeekDays.begin(), allWeekDays.begin() + static_cast<std::ptrdiff_t>(e) + 1);
        weekDays.insert(weekDays.end(), allWeekDays.begin() + static_cast<std::ptrdiff_t>(s), allWeekDays.end());
    } else {
        weekDays.insert(weekDays.end(), allWeekDays.begin() + static_cast<std::ptrdiff_t>(s),
                        allWeekDays.begin() + static_cast<std::ptrdiff_t>(e) + 1);
    }
}

bool AdShowTime::IsShow() {
    const std::time_t now = static_cast<std::time_t>(engine::Time::UnixSeconds());
    std::tm local{};
    localtime_r(&now, &local);
    return IsShowAt(local.tm_wday, local.tm_hour);
}

bool AdShowTime::IsShowAt(int weekday, int hour) {
    if (!valid_) return true;
    GetWeekDays(StartDay, EndDay);
    if (std::ranges::find(weekDays, weekday) == weekDays.end()) return true;
    // With hours 9 and 18, 8 shows, 9 to 17 are hidden and 18 shows again.
    if (hour < StartHour) return true;
    return hour >= EndHour;
}
