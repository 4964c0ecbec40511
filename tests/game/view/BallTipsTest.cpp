#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "engine/ui/RectTransform.h"
#include "game/playfield/HudLayout.h"
#include "game/view/BallTips.h"
#include "tests/support/TestEngine.h"

namespace {

// A tip with its count text, sending its balls to a launcher-less scene (they fly to where they
// started); frames of 5 ms so the 10 ms between balls is kept.
struct BallTipsTest : ::testing::Test {
    BallTipsTest() {
        Game::RegisterHudTemplates();
        engine::SceneObject* root = engine::SceneObject::CreateWith<engine::RectTransform>("tip");
        root->SetActive(false);
        tips = root->AddComponent<Game::BallTips>();
        tips->textCount = engine::SceneObject::CreateWith<engine::RectTransform>("count")->AddComponent<engine::Text>();
        root->SetActive(true);
    }
    [[nodiscard]] int Flying() {
        int count = 0;
        for (const auto& object : test.engine().world().objects())
            count += !object->IsDestroyed() && object->name().starts_with("DisPlayBall");
        return count;
    }

    testing_support::TestEngine test{0.005};
    Game::BallTips* tips = nullptr;
};

}  // namespace

TEST_F(BallTipsTest, TheTipFliesOneToTwentyBallsAndAnnouncesTheFullCount) {
    for (const auto& [count, flown] : {std::pair{0, 1}, std::pair{1, 1}, std::pair{50, 20}}) {
        tips->SetCount(count, {});
        EXPECT_EQ(tips->textCount->text(), "+" + std::to_string(count));
        tips->DoMoveToPlayer();
        test.StepSeconds(0.5);
        EXPECT_EQ(Flying(), flown) << count;
        test.StepSeconds(1.2);
        EXPECT_EQ(Flying(), 0) << "each ball is gone 1.2 s after it left";
    }
}

TEST_F(BallTipsTest, FinishRunsSevenTenthsOfASecondAfterTheLastBallLeft) {
    std::optional<double> finishedAt;
    tips->SetCount(5, [&] { finishedAt = test.clock().Now(); });
    const double start = test.clock().Now();
    tips->DoMoveToPlayer();
    test.StepSeconds(0.7);
    EXPECT_FALSE(finishedAt);
    test.StepSeconds(0.2);
    ASSERT_TRUE(finishedAt);
    // One frame, five balls 10 ms apart, then 0.7 s; the last balls are still on their way.
    EXPECT_NEAR(*finishedAt - start, 0.005 + 5 * 0.01 + 0.7, 0.02);
    EXPECT_GT(Flying(), 0);
}
