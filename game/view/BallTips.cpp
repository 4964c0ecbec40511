/*
 * Shows a "+count" label and then sends a stream of balls from the world origin to the launcher.
 * SetCount supplies the number and the finish callback, and DoMoveToPlayer hides the background
 * and starts OverAddBall, which launches the balls one by one. Each ball flies in its own
 * MoveToPlayer routine, so the flights overlap.
 */
#include "game/view/BallTips.h"

#include <algorithm>
#include <string>

#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Random.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/play/DisplayBall.h"
#include "game/play/PlayfieldSprites.h"
#include "game/play/Player.h"

namespace Game {
namespace {

constexpr float kBetweenBalls = 0.01f;
constexpr float kAfterLastBall = 0.7f;
constexpr float kCurveEnd = 0.4f;   // curve time of the launcher
constexpr float kTimeDivisor = 3;   // curve time runs at a third of game time: 1.2 s of flight
constexpr float kBallScale = 0.3f;

// Through (0, from), (0.2, from + bend) and (0.4, to), flat at both ends.
engine::AnimationCurve Path(float from, float bend, float to) {
    engine::AnimationCurve curve{{0.0f, from}, {kCurveEnd / 2, from + bend}, {kCurveEnd, to}};
    curve.SmoothTangents(1, 0.0f);
    return curve;
}

}  // namespace

void BallTips::Awake() {
    if (ballImg) ballImg->SetSprite(BallSkinSprite());
}

// The routines use this object's members, such as count and finish, so they must not outlive it.
void BallTips::OnDestroy() { StopAllRoutines(); }

void BallTips::SetCount(int newCount, std::function<void()> onFinish) {
    if (textCount) textCount->SetText("+" + std::to_string(newCount));
    count = newCount;
    finish = std::move(onFinish);
}

void BallTips::DoMoveToPlayer() {
    if (bg) bg->SetActive(false);
    StartRoutine(OverAddBall(engine::Vector3::Zero()));
}

// The count is read after the first frame wait and clamped, so 0 still sends one ball and the
// label may show more than MaxBalls. `finish` runs 0.7 s after the last launch, while that ball,
// with 1.2 s of flight, is still about 0.5 s away.
engine::Routine BallTips::OverAddBall(engine::Vector3 startPos) {
    co_await engine::NextFrame{};
    const int n = std::clamp(count, 1, MaxBalls);
    const auto skin = BallSkinSprite();
    engine::SceneObject* ballTemplate = engine::Resources::LoadTemplate(DisplayBallPath);
    for (int i = 0; i < n; ++i) {
        co_await engine::WaitSeconds{kBetweenBalls};
        // Without a template the waits still pass and `finish` still runs, so the caller is not
        // left hanging.
        if (!ballTemplate) continue;
        engine::SceneObject* ball = engine::Instantiate(ballTemplate, startPos, engine::Quaternion::Identity());
        if (auto* display = ball->GetComponent<DisplayBall>(); display && display->sp) display->sp->SetSprite(skin);
        ball->transform()->SetLocalScale({kBallScale, kBallScale, kBallScale});
        StartRoutine(MoveToPlayer(ball));
    }
    co_await engine::WaitSeconds{kAfterLastBall};
    if (finish) finish();
}

engine::Routine BallTips::MoveToPlayer(engine::Ref<engine::SceneObject> item) {
    const engine::Vector3 start = item->transform()->position();
    const Player* launcher = Player::Ins();
    // Taken once at launch, so the ball does not follow a launcher that moves. Without a launcher
    // it swings out and comes back to its start.
    const engine::Vector3 end = launcher ? launcher->transform()->position() : start;
    const engine::AnimationCurve x = Path(start.x, engine::Random::Range(-2.0f, 2.0f), end.x);
    const engine::AnimationCurve y = Path(start.y, engine::Random::Range(-1.0f, 0.0f), end.y);
    const double t0 = engine::Time::time();
    while (true) {
        co_await engine::WaitFixedStep{};
        // After 0.6 s of game time d is 0.2, the bend of the path; after 1.2 s it is 0.4, the end.
        const float d = static_cast<float>(engine::Time::time() - t0) / kTimeDivisor;
        // The ball may have been destroyed during the wait, so this check must come before any use
        // of it.
        if (!item) co_return;
        if (d >= kCurveEnd) {
            engine::Destroy(item.Get());
            co_return;
        }
        item->transform()->SetPosition({x.Evaluate(d), y.Evaluate(d), 0});
    }
}

}  // namespace Game
