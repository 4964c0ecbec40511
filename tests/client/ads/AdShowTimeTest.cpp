/*
 * Checks the weekly window in which adverts are hidden, written as [[first day, last day], [from
 * hour, to hour]]. Well-formed windows are queried with a fixed day and hour, and malformed ones
 * must log an error and hide nothing.
 */
#include "client/ads/AdShowTime.h"

#include <gtest/gtest.h>

#include "tests/support/LogCapture.h"
#include "tests/support/TestEngine.h"

namespace {

using foundation::json::JArray;

AdShowTime Window(const char* text) { return AdShowTime(JArray::OptParse(text)); }

TEST(AdShowTimeTest, AdvertsHideOnlyOnAListedDayWithinTheHours) {
    struct Case {
        const char* window;
        int weekday, hour;
        bool shown;
    };
    // The last day is included and the end hour is not: with [9,18], hour 10 is hidden and hour 18
    // is shown. A first day above the last wraps round the week, so [5,1] hides days 1 and 0 but
    // not 3.
    const Case cases[] = {
        {"[[1,5],[9,18]]", 3, 10, false}, {"[[1,5],[9,18]]", 3, 18, true}, {"[[1,5],[9,18]]", 3, 8, true},
        {"[[1,5],[9,18]]", 6, 10, true},  {"[[5,1],[0,24]]", 1, 12, false}, {"[[5,1],[0,24]]", 0, 0, false},
        {"[[5,1],[0,24]]", 3, 12, true},  {"[[3,3],[0,24]]", 3, 23, false}, {"[[3,3],[0,24]]", 4, 1, true},
        {"[[0,2],[0,24]]", 0, 5, false},  {"[[0,2],[0,24]]", 2, 5, false},  {"[[0,2],[0,24]]", 3, 5, true},
    };
    for (const Case& c : cases) {
        AdShowTime window = Window(c.window);
        EXPECT_EQ(window.IsShowAt(c.weekday, c.hour), c.shown) << c.window << " day " << c.weekday << " hour " << c.hour;
    }
    AdShowTime wrapped = Window("[[5,1],[0,24]]");
    wrapped.GetWeekDays(5, 1);
    // The comparison depends on order: the end day 1 comes first, then 5, 6 and 0.
    EXPECT_EQ(wrapped.weekDays, (std::vector<int>{1, 5, 6, 0}));
}

TEST(AdShowTimeTest, AMalformedWindowIsLoggedAndHidesNothing) {
    testing_support::TestEngine test;
    for (const char* text : {"[]", "[[1,5]]", R"([["a",5],[9,18]])", "[[1,9],[9,18]]", "[1,2]"}) {
        testing_support::LogCapture log;
        AdShowTime window = Window(text);
        EXPECT_TRUE(window.IsShowAt(3, 10)) << text;
        EXPECT_TRUE(window.IsShow()) << text;
        EXPECT_TRUE(log.Contains("[AdModule]:AdHideTime", engine::LogLevel::Error)) << text;
    }
}

}  // namespace
