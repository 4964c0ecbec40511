/*
 * Fixes the order in which AsyncExt::ForEachAsync walks a list: the next item starts inside the
 * call to next, and the final action runs inside the last one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "client/AsyncExt.h"
#include "foundation/json/NumberText.h"

using foundation::json::number_text::IntegerText;

TEST(AsyncExtTest, StepsNestWhenNextIsCalledAtOnceAndWaitWhenItIsKept) {
    std::vector<std::string> log;
    std::function<void()> kept;
    AsyncExt::ForEachAsync<int>(
        {1, 2, 3},
        [&](const int& item, std::function<void()> next) {
            log.push_back("begin " + IntegerText(item));
            // Item 2 keeps its continuation, so the walk stops there and both open actions return:
            // "end 2", then "end 1".
            if (item == 2)
                kept = std::move(next);
            else
                next();
            log.push_back("end " + IntegerText(item));
        },
        [&] { log.push_back("done"); });
    EXPECT_EQ(log, (std::vector<std::string>{"begin 1", "begin 2", "end 2", "end 1"}));

    log.clear();
    // Resuming starts item 3 inside this call. Its own next() finds no further item and runs the
    // final action, so "done" comes before "end 3".
    kept();
    EXPECT_EQ(log, (std::vector<std::string>{"begin 3", "done", "end 3"}));
}

TEST(AsyncExtTest, EmptyListRunsTheFinalActionAtOnceAndAStoppedWalkNever) {
    int done = 0;
    AsyncExt::ForEachAsync<int>(
        {}, [](const int&, std::function<void()>) {}, [&] { ++done; });
    EXPECT_EQ(done, 1);
    // The action drops next without calling it, so the count stays at 1.
    AsyncExt::ForEachAsync<int>(
        {1}, [](const int&, std::function<void()>) {}, [&] { ++done; });
    EXPECT_EQ(done, 1);
}
