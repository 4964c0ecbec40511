/*
 * Builds sequences of callbacks, intervals and tweens, steps a test engine through them and checks
 * what fired and when. Recorded callbacks add their name and the current engine time to a shared
 * list, so its order is the firing order. Time moves only when a test steps the engine, in frames
 * of 0.05 seconds, and that frame length sets how late a callback may be.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenSystem.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {

struct SequenceTest : ::testing::Test {
    testing_support::TestEngine test{0.05};
    // Declared after `test` because it is built from that engine, and for the same reason it is
    // destroyed first.
    TweenSystem tweens{test.engine()};

    struct Fired {
        std::string name;
        double at;
    };
    std::vector<Fired> fired;

    std::function<void()> Record(std::string name) {
        return [this, name] { fired.push_back({name, Time::time()}); };
    }
};

}  // namespace

TEST_F(SequenceTest, CallbacksFireAtTheirTimes) {
    float a = 0;
    float b = 0;
    auto sequence = Sequence::Create();
    // Timeline: the interval fills 0 to 0.5, the first tween 0.5 to 1, and the joined one starts
    // with it and ends at 0.75, so the total stays 1. InsertCallback takes an absolute time and
    // does not move the end.
    sequence->AppendCallback(Record("start"))
        .AppendInterval(0.5f)
        .AppendCallback(Record("interval"))
        .Append(Tween::To<float>([&] { return a; }, [&](float v) { a = v; }, 1, 0.5f))
        .Join(Tween::To<float>([&] { return b; }, [&](float v) { b = v; }, 1, 0.25f))
        .AppendCallback(Record("end"))
        .InsertCallback(0.3f, Record("inserted"));
    sequence->OnComplete(Record("complete"));
    EXPECT_FLOAT_EQ(sequence->duration(), 1.0f);
    test.StepSeconds(1.5);

    // Listed in firing order, not building order. "end" and "complete" share a time, but the
    // sequence's own completion comes last.
    const std::vector<std::pair<std::string, double>> expected = {
        {"start", 0}, {"inserted", 0.3}, {"interval", 0.5}, {"end", 1.0}, {"complete", 1.0}};
    ASSERT_EQ(fired.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(fired[i].name, expected[i].first);
        EXPECT_GE(fired[i].at, expected[i].second - 1e-4);  // never early,
        EXPECT_LT(fired[i].at, expected[i].second + 0.05);  // at most one frame late
    }
    EXPECT_FLOAT_EQ(a, 1);
    EXPECT_FLOAT_EQ(b, 1);
}

TEST_F(SequenceTest, PartsStartWhenTheTimelineReachesThem) {
    Transform* box = SceneObject::Create("box")->transform();
    auto sequence = Sequence::Create();
    sequence->Append(Tween::Move(*box, {1, 0, 0}, 0.5f))
        .Append(Tween::Move(*box, {1, 2, 0}, 0.5f))  // starts from where the first move ended
        .Insert(0.25f, Tween::Scale(*box, {2, 2, 2}, 0.25f));
    test.StepFrames(1);
    // Ends the first move and the inserted scale, which runs from 0.25 to 0.5. Had the second move
    // taken its start when it was built, x would later slide from 0 again.
    test.StepSeconds(0.5);
    EXPECT_NEAR(box->position().x, 1, 1e-3f);
    EXPECT_NEAR(box->position().y, 0, 1e-3f);
    EXPECT_NEAR(box->localScale().x, 2, 1e-3f);
    test.StepSeconds(0.6);
    EXPECT_NEAR(box->position().x, 1, 1e-3f);
    EXPECT_NEAR(box->position().y, 2, 1e-3f);
    EXPECT_FALSE(sequence->isActive());
    EXPECT_EQ(tweens.activeCount(), 0);  // the parts never ran on their own
}

TEST_F(SequenceTest, LoopingSequenceFiresItsCallbacksEveryCycle) {
    auto sequence = Sequence::Create();
    sequence->AppendInterval(0.2f).AppendCallback(Record("tick"));
    sequence->SetLoops(3);
    test.StepSeconds(1);
    // Ticks are due at 0.2, 0.4 and 0.6. The full second leaves time for two more, so a count of 3
    // also shows that the looping stops.
    ASSERT_EQ(fired.size(), 3u);
    EXPECT_NEAR(fired[2].at, 0.6, 0.051);
}

TEST_F(SequenceTest, KillWithCompleteRunsTheRestAtOnce) {
    float value = 0;
    auto sequence = Sequence::Create();
    sequence->AppendInterval(1)
        .Append(Tween::To<float>([&] { return value; }, [&](float v) { value = v; }, 5, 1))
        .AppendCallback(Record("end"));
    test.StepSeconds(0.2);
    // At 0.2 the timeline is still inside the one-second interval, so the tween has not begun;
    // completing must still bring it to 5 and fire the callback after it.
    sequence->Kill(true);
    EXPECT_FLOAT_EQ(value, 5);
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_EQ(fired[0].name, "end");
}

TEST_F(SequenceTest, ScaledSequenceStopsAtTimeScaleZero) {
    auto sequence = Sequence::Create();
    sequence->AppendInterval(0.3f).AppendCallback(Record("scaled"));
    auto real = Sequence::Create();
    real->AppendInterval(0.3f).AppendCallback(Record("real"));
    real->SetTimeKind(TimeKind::Real);
    Time::SetTimeScale(0);
    test.StepSeconds(1);
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_EQ(fired[0].name, "real");
    // The scale is set through a static call and not through the fixture, so it is put back here.
    Time::SetTimeScale(1);
}
