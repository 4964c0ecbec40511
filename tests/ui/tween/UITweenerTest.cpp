/*
 * Follows a tweener through its life: the delay, the run of its factor, the turn or restart at an
 * end, the finish callbacks, and the way Begin picks or adds one. Scaling from 0 to 1 makes the
 * shaped factor readable on the object, and the callbacks write to a list whose order is compared.
 * Time passes just when a test steps frames, so a callback heard without a step must have run
 * inside the call before it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "tests/support/TestEngine.h"
#include "ui/tween/TweenScale.h"

using namespace engine;
using ui::Direction;
using ui::FinishEntry;
using ui::TweenScale;
using ui::UITweener;

namespace {

// A scale tweener from 0 to 1, so the scale's x is the shaped factor; frames of 0.05 s.
struct UITweenerTest : ::testing::Test {
    // Declared before the engine and so destroyed after it, because callbacks held by the engine's
    // objects write here.
    std::vector<std::string> heard;
    testing_support::TestEngine test{0.05};
    SceneObject* object = SceneObject::Create("tweened");

    TweenScale* Tweener(float duration, UITweener::Style style = UITweener::Style::Once) {
        // The object starts at the scale that factor 0 stands for, so a tweener still waiting out
        // its delay shows 0.
        object->transform()->SetLocalScale({0, 0, 0});
        auto* tweener = object->AddComponent<TweenScale>();
        tweener->from = {0, 0, 0};
        tweener->to = {1, 1, 1};
        tweener->duration = duration;
        tweener->style = style;
        return tweener;
    }
    [[nodiscard]] float Shown() const { return object->transform()->localScale().x; }
};

}  // namespace

TEST_F(UITweenerTest, WaitsItsDelayThenFinishesOnceAndSwitchesOff) {
    TweenScale* tweener = Tweener(0.5f);
    tweener->delay = 0.2f;
    tweener->AddOnFinished([this] { heard.push_back("done"); });
    test.StepFrames(4);  // 0.2 s
    EXPECT_EQ(Shown(), 0);
    test.StepFrames(9);  // 0.45 s more
    // Thirteen frames come to 0.65 s at most, short of the 0.2 s delay plus the 0.5 s duration.
    EXPECT_LT(tweener->tweenFactor(), 1);
    EXPECT_TRUE(tweener->enabled());
    test.StepFrames(3);
    EXPECT_EQ(Shown(), 1);
    EXPECT_FALSE(tweener->enabled());
    // The extra frames would bring a second "done" if a finished tweener kept running.
    test.StepFrames(10);
    EXPECT_EQ(heard, std::vector<std::string>{"done"});
}

// The engine's first frame lasts 0 s, so n frames make (n − 1) × 0.05 s.
TEST_F(UITweenerTest, PingPongTurnsAtEachEndAndLoopStartsOver) {
    TweenScale* pingPong = Tweener(1, UITweener::Style::PingPong);
    test.StepFrames(26);  // 1.25 s
    // One second takes the factor up to 1 and the other 0.25 s back down to 0.75. It reaches 0 at
    // 2 s and turns again, so 2.25 s finds it at 0.25 on the way up.
    EXPECT_NEAR(pingPong->tweenFactor(), 0.75f, 1e-3);
    EXPECT_EQ(pingPong->direction(), Direction::Reverse);
    test.StepFrames(20);  // 2.25 s
    EXPECT_NEAR(pingPong->tweenFactor(), 0.25f, 1e-3);
    EXPECT_EQ(pingPong->direction(), Direction::Forward);

    // Both tweeners write the same object's scale, so the first is stopped before the second
    // starts.
    pingPong->SetEnabled(false);
    auto* loop = object->AddComponent<TweenScale>();
    loop->style = UITweener::Style::Loop;
    loop->AddOnFinished([this] { heard.push_back("loop"); });
    test.StepFrames(24);  // its first frame moves it twice (start and update): 1.25 s
    EXPECT_NEAR(loop->tweenFactor(), 0.25f, 1e-3);
    EXPECT_TRUE(loop->enabled());
    // More than one full turn has passed, but starting over does not count as a finish.
    EXPECT_TRUE(heard.empty());
}

TEST_F(UITweenerTest, PlayInReverseFromTheStartFinishesAtOnce) {
    TweenScale* tweener = Tweener(1);
    tweener->SetEnabled(false);
    tweener->AddOnFinished([this] { heard.push_back("done"); });
    test.StepFrames(2);
    // The factor is still 0, which is the end when playing in reverse, so the finish runs inside
    // this call.
    tweener->PlayReverse();
    EXPECT_EQ(tweener->tweenFactor(), 0);
    EXPECT_EQ(tweener->direction(), Direction::Reverse);
    EXPECT_FALSE(tweener->enabled());
    EXPECT_EQ(heard, std::vector<std::string>{"done"});
}

TEST_F(UITweenerTest, OneShotEntriesRunOnceAndPlainOnesEveryFinish) {
    TweenScale* tweener = Tweener(0.1f);
    // Kept in a variable because copies of one entry count as equal, while entries made from
    // separate callbacks do not.
    const FinishEntry plain([this] { heard.push_back("plain"); });
    tweener->AddOnFinished(plain);
    tweener->AddOnFinished(plain);  // equal: not added twice
    tweener->AddOnFinished(FinishEntry([this] { heard.push_back("once"); }, true));
    test.StepFrames(5);
    // The finished tweener is rewound so that the second run goes its full length; the one-shot
    // entry is gone by then.
    tweener->ResetToBeginning();
    tweener->PlayForward();
    test.StepFrames(5);
    EXPECT_EQ(heard, (std::vector<std::string>{"plain", "once", "plain"}));
}

TEST_F(UITweenerTest, EntriesChangedDuringAFinishTakeEffectAtTheNext) {
    TweenScale* tweener = Tweener(0.1f);
    const FinishEntry removed([this] { heard.push_back("removed"); });
    // The entry is captured as a copy. It still equals the one added below, which is how
    // RemoveOnFinished finds it.
    tweener->AddOnFinished([this, tweener, removed] {
        heard.push_back("first");
        tweener->RemoveOnFinished(removed);
        tweener->AddOnFinished(FinishEntry([this] { heard.push_back("added"); }, true));
    });
    tweener->AddOnFinished(removed);
    test.StepFrames(5);
    // The removed entry comes after this one in the list and is already skipped in the same
    // finish, while the entry added here waits for the next.
    EXPECT_EQ(heard, std::vector<std::string>{"first"});
    // At the second finish "added" is heard before "first": entries kept from a finish go behind
    // those added during it.
    tweener->ResetToBeginning();
    tweener->PlayForward();
    test.StepFrames(5);
    // The first entry adds another one-shot at every finish; copies from separate callbacks differ.
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "added", "first"}));
}

TEST_F(UITweenerTest, ATweenerEndingInsideAnothersFinishKeepsItsEntries) {
    TweenScale* outer = Tweener(0.1f);
    SceneObject* other = SceneObject::Create("other");
    auto* inner = other->AddComponent<TweenScale>();
    // With no duration, PlayForward reaches the end within the call itself.
    inner->duration = 0;
    inner->SetEnabled(false);
    inner->AddOnFinished([this] { heard.push_back("inner"); });
    outer->AddOnFinished([this, inner, outer] {
        heard.push_back("outer");
        // The inner tweener ends while the outer one is finishing. Its entries are not run then,
        // but they are not lost either, and current still names the outer one.
        inner->PlayForward();
        EXPECT_EQ(UITweener::current, outer);
    });
    test.StepFrames(5);
    EXPECT_EQ(heard, std::vector<std::string>{"outer"});
    EXPECT_EQ(UITweener::current, nullptr);
    // Outside any finish the kept entry runs at once, with no frame stepped.
    inner->PlayForward();
    EXPECT_EQ(heard, (std::vector<std::string>{"outer", "inner"}));
}

TEST_F(UITweenerTest, RealTimeTweenersRunThroughAPauseAndScaledOnesHold) {
    TweenScale* real = Tweener(1);
    auto* scaled = SceneObject::Create("scaled")->AddComponent<TweenScale>();
    scaled->ignoreTimeScale = false;
    Time::SetTimeScale(0);
    // Eleven frames make 10 × 0.05 = 0.5 s of real time, half of the 1 s duration. Scaled time
    // stands still at a time scale of 0.
    test.StepFrames(11);
    EXPECT_NEAR(real->tweenFactor(), 0.5f, 1e-3);
    EXPECT_EQ(scaled->tweenFactor(), 0);
    Time::SetTimeScale(1);
}

TEST_F(UITweenerTest, BeginReusesGroupZeroOnlyAndAddsOtherwise) {
    auto* grouped = object->AddComponent<TweenScale>();
    grouped->tweenGroup = 3;
    // The one tweener present is in group 3 and does not qualify, so a second is added. The next
    // Begin finds that one in group 0 and returns it with its new duration and its factor at 0.
    TweenScale* begun = UITweener::Begin<TweenScale>(object, 0.4f);
    EXPECT_NE(begun, grouped);
    EXPECT_EQ(object->GetComponents<TweenScale>().size(), 2u);
    EXPECT_EQ(UITweener::Begin<TweenScale>(object, 0.3f), begun);
    EXPECT_EQ(begun->duration, 0.3f);
    EXPECT_EQ(begun->style, UITweener::Style::Once);
    EXPECT_EQ(begun->tweenFactor(), 0);
}

TEST_F(UITweenerTest, DurationZeroAppliesTheEndAtTheFirstUpdate) {
    TweenScale* tweener = Tweener(0);
    // One frame is enough although the engine's first frame lasts 0 s.
    test.StepFrames(1);
    EXPECT_EQ(Shown(), 1);
    EXPECT_FALSE(tweener->enabled());
}
