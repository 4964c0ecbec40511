/*
 * Runs a volley from aim to turn end. StartTurn opens input, a release inside the cone starts the
 * LaunchBalls routine, and each ball's HitFloor callback sends it home until AllBallsStoped lets
 * EndTurn run. Two paths lead to EndTurn, the floor returns and RecallAllBall, and state_ keeps it
 * from running twice for one turn. Routines, tweens and delayed calls finish later than the code
 * that starts them, so they carry the volley_ number they began with and do nothing to the turn
 * once it has changed.
 */
#include "game/play/Player.h"

#include <algorithm>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Objects.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "game/core/EventManager.h"
#include "game/core/GameModel.h"
#include "game/play/AimEvents.h"
#include "game/core/ClientCalls.h"
#include "game/run/RunDialogs.h"
#include "game/run/Utils.h"
#include "game/play/PlayMode.h"

namespace Game {

// Settings and scene references are copied; the run's state is the copy's own.
Player::Player(const Player& other)
    : foundation::Singleton<Player>(other),
      ballPrefab(other.ballPrefab),
      gravityBallPrefab(other.gravityBallPrefab),
      nRemainingBalls(other.nRemainingBalls),
      spriteRenderer(other.spriteRenderer),
      offsetRotation(other.offsetRotation),
      numberOfDots(other.numberOfDots),
      dotPrefab(other.dotPrefab),
      redDotPrefab(other.redDotPrefab),
      windPoints(other.windPoints),
      hand(other.hand),
      BallCollider(other.BallCollider),
      speed_(other.speed_),
      spawnFrequency_(other.spawnFrequency_),
      ballScale_(other.ballScale_),
      screenRect_(other.screenRect_) {}


// The aim handlers capture a raw this, so they must be removed before the launcher is gone.
void Player::OnDestroy() {
    Singleton<Player>::OnDestroy();
    UnsubscribeToInputManager();
}

void Player::SetUpBalls(int initBalls) {
    balls.clear();
    flyingBalls.clear();
    AddBall(initBalls);
}

// The new balls stay inactive until LaunchBalls places them. A count of zero or less adds nothing.
void Player::AddBall(int count) {
    const Ball* prefab = IsGravityMode() ? gravityBallPrefab.Get() : ballPrefab.Get();
    if (!prefab) {
        if (count > 0) engine::Debug::LogError("Player has no ball template");
        return;
    }
    // The callback is kept in the ball, so it holds a Ref and tests it in case the ball outlives
    // the launcher.
    const engine::Ref<Player> self(this);
    for (int i = 0; i < count; ++i) {
        Ball* ball = engine::Instantiate(prefab, transform()->position(), engine::Quaternion::Identity());
        if (!ball) continue;
        if (ball->sp && spriteRenderer && spriteRenderer->sprite()) ball->sp->SetSprite(spriteRenderer->sprite());
        // Multiplies the template's own scale: a template at 0.2 with a ball scale of 1.5 gives
        // balls at 0.3.
        ball->transform()->SetLocalScale(prefab->transform()->localScale() * ballScale_);
        ball->sceneObject()->SetActive(false);
        ball->HitFloor = [self](Ball* landed) {
            if (self) self->OnBallHitFloor(landed);
        };
        balls.emplace_back(ball);
    }
}

// extraBall is only a tally for the counter; the balls themselves join the same list as the
// others.
void Player::AddBallByProp(int count) {
    AddBall(count);
    extraBall += count;
}

void Player::ShowDropBallMove(std::vector<engine::Ref<engine::SceneObject>>& dropBalls) {
    for (const auto& marker : dropBalls) {
        if (!marker) continue;
        // A copy of the reference, since the list it comes from is emptied below while the tween
        // is still running.
        const engine::Ref<engine::SceneObject> moving = marker;
        engine::Tween::Move(*marker->transform(), transform()->position(), kReturnSeconds)->OnComplete([moving] {
            engine::Destroy(moving.Get());
        });
    }
    dropBalls.clear();
}

void Player::StartTurn() {
    // Tools that add balls while a volley is out call this too: the new balls wait for the next aim.
    if (state_ == VolleyState::Launching || state_ == VolleyState::Flying) return;
    state_ = VolleyState::Aiming;
    SubscribeToInputManager();
    DisplayNRemainingBalls(true);
    SetNRemainingBalls(static_cast<int>(balls.size()), true);
    engine::Vector3 position = transform()->position();
    const float side = transform()->localScale().x;
    // Keeps the launcher one side length away from both screen edges: with edges at -3 and 3 and a
    // side of 0.5, x stays within -2.5 to 2.5. The inner max is for a very narrow rect, because
    // std::clamp needs its upper bound not to be below the lower one.
    position.x = std::clamp(position.x, screenRect_.xMin() + side, std::max(screenRect_.xMin() + side, screenRect_.xMax() - side));
    position.z = 0;
    transform()->SetPosition(position);
    if (!ClientCalls::IsPassFirstPlayer()) RunDialogs::ShowBeginnerGuide2();
}

// The angle to straight up has no sign, so one limit serves left and right. With an offset of 10 a
// normal release needs at most 80 degrees and a Gravity release, which goes downwards, at least
// 100. A near-zero vector has no direction and is refused.
bool Player::InsideLaunchCone(engine::Vector2 movement) const {
    if (movement.SqrMagnitude() < 1e-8f) return false;
    const float angle = engine::Vector2::Angle(movement, engine::Vector2::Up());
    return IsGravityMode() ? angle >= 90 + offsetRotation : angle <= 90 - offsetRotation;
}

// A refused release leaves the state at Aiming and the handlers in place, so the player can simply
// aim again.
void Player::EndFiring(engine::Vector3 movement) {
    HideAim();
    if (state_ != VolleyState::Aiming) return;
    if (!InsideLaunchCone(movement.ToVector2())) return;
    UnsubscribeToInputManager();
    DisplayPlayer(false);
    stopedBallsCount = 0;
    state_ = VolleyState::Launching;
    // Must rise before the routine starts, since LaunchBalls notes the number as its first step.
    ++volley_;
    launchRoutine_ = StartRoutine(LaunchBalls(movement.ToVector2()));
}

engine::Routine Player::LaunchBalls(engine::Vector2 movement) {
    const std::uint32_t volley = volley_;
    EventManager::EventGameBallLaunched.Trigger({true});
    const engine::Vector3 start = transform()->position();
    // Only the direction of the drag counts: movement (3, 4) at speed 10 gives (6, 8).
    const engine::Vector2 velocity = movement.Normalized() * speed_;
    launchedCount_ = 0;
    launchDone_ = false;
    // Goes by index and reads the size again after each wait, because AddBall may grow the list
    // meanwhile; a ball added before the loop ends leaves with this volley.
    for (size_t i = 0; i < balls.size(); ++i) {
        Ball* ball = balls[i].Get();
        if (!ball) continue;
        ball->transform()->SetPosition(start);
        ball->sceneObject()->SetActive(true);
        // OnBallHitFloor may have switched this renderer off in the previous volley.
        if (ball->sp) ball->sp->SetEnabled(true);
        if (ball->body()) ball->body()->SetVelocity(velocity);
        ball->SetSpeed(speed_);
        flyingBalls.emplace_back(ball);
        ++launchedCount_;
        // Counts the balls still to leave: with five balls the first launch shows x4.
        if (nRemainingBalls) nRemainingBalls->SetText("x" + std::to_string(balls.size() - i - 1));
        co_await engine::WaitSeconds{spawnFrequency_};
    }
    launchDone_ = true;
    state_ = VolleyState::Flying;
    // The loop also waits after the last ball, so every ball may be home before launchDone_ is
    // set. CompleteFloorReturn could not end the turn then, so it is checked once more here.
    if (AllBallsStoped()) {
        EndTurn();
        co_return;
    }
    co_await engine::WaitSeconds{2 * spawnFrequency_};
    // The turn may have ended during the wait; a speed-up timer must not start for it.
    if (volley != volley_ || state_ != VolleyState::Flying) co_return;
    DisplayNRemainingBalls(false);
    if (!IsGravityMode()) updateTimer_ = StartRoutine(UpdateTimer());
}

// Starts three spawn intervals after the last ball has left. With the default 0.25 seconds the
// speed-up therefore comes 3.75 seconds after that launch.
engine::Routine Player::UpdateTimer() {
    float elapsed = 0;
    while (true) {
        co_await engine::WaitSeconds{1.0f};
        elapsed += 1;
        if (elapsed >= kSpeedUpAfterSeconds) break;
    }
    for (const auto& ball : balls)
        if (ball) ball->UpSpeed();
    EventManager::EventBallSpeedChanged.Trigger({true});
    // Forgets the handle so that StopUpdateTimer does not stop a routine that has run out.
    updateTimer_ = {};
}

// The count alone is not enough: with two of five balls launched and both back, the numbers match
// while three are still waiting.
bool Player::AllBallsStoped() const { return launchDone_ && stopedBallsCount >= launchedCount_; }

void Player::OnBallHitFloor(Ball* ball) {
    // Only a ball of this volley still out returns, and only once.
    if (!ball || std::erase_if(flyingBalls, [ball](const engine::Ref<Ball>& flying) { return flying.Get() == ball; }) == 0)
        return;
    // Off for the way home, so the ball meets nothing on the path; CompleteFloorReturn turns it on
    // again.
    ball->EnableCollider(false);
    if (ball->body()) ball->body()->SetVelocity(engine::Vector2::Zero());
    const bool gravity = IsGravityMode();
    // The count rises only when a return completes, so each ball landing before that moves the
    // launcher to its own x. Such a ball is hidden because the launcher now shows in its place. In
    // Gravity mode the launcher stays where it is.
    if (stopedBallsCount == 0) {
        if (!gravity) {
            transform()->SetPosition({ball->transform()->position().x, transform()->position().y, 0});
            if (ball->sp) ball->sp->SetEnabled(false);
        }
        DisplayPlayer(true);
    }
    const engine::Ref<Player> self(this);
    const engine::Ref<Ball> landed(ball);
    const std::uint32_t volley = volley_;
    auto complete = [self, landed, volley] {
        if (self) self->CompleteFloorReturn(landed, volley);
    };
    if (!gravity) {
        engine::Tween::Move(*ball->transform(), transform()->position(), kReturnSeconds)->OnComplete(complete);
        return;
    }
    if (windPoints.size() < 2 || !windPoints[0] || !windPoints[1]) {
        engine::Debug::LogError("Player needs two wind points in Gravity mode");
        // Completes at once, so that the ball still counts and the turn can end.
        complete();
        return;
    }
    const engine::Vector3 home = CompareWindDistance(*ball, *windPoints[0], *windPoints[1]);
    auto sequence = engine::Sequence::Create();
    sequence->Append(engine::Tween::Move(*ball->transform(), home, kGravityReturnSeconds));
    sequence->Append(engine::Tween::Move(*ball->transform(), home + engine::Vector3{0, 10, 0}, kGravityReturnSeconds));
    sequence->SetTarget(ball->transform());
    sequence->OnComplete(complete);
}

// The ball is put away whatever its volley, so it is ready for the next launch; only the counting
// depends on the volley number.
void Player::CompleteFloorReturn(const engine::Ref<Ball>& ball, std::uint32_t volley) {
    if (ball) {
        ball->sceneObject()->SetActive(false);
        ball->EnableCollider(true);
    }
    // A return that finishes after a recall or in a later volley counts for no turn.
    if (volley != volley_) return;
    ++stopedBallsCount;
    if (AllBallsStoped()) EndTurn();
}

// Works while aiming, launching or flying. Balls not yet launched stay inactive, and action runs
// after EndTurn, hence after TurnEnded.
void Player::RecallAllBall(float flyTimes, std::function<void()> action) {
    // Between a turn's end and the next aim no ball is out and the turn has ended once already.
    if (state_ == VolleyState::Ended || state_ == VolleyState::Idle) {
        if (action) Invoke(action, flyTimes);
        return;
    }
    if (launchRoutine_) StopRoutine(launchRoutine_);
    launchRoutine_ = {};
    UnsubscribeToInputManager();
    HideAim();
    // Makes floor returns already under way count for nothing, as well as the completions of an
    // earlier recall.
    ++volley_;
    state_ = VolleyState::Flying;
    const std::uint32_t volley = volley_;
    EventManager::EventGameBallLaunched.Trigger({false});
    const engine::Ref<Player> self(this);
    // Reached when recalling during the aim, or when each launched ball is already on its floor
    // return. The turn still ends, after the same delay.
    if (flyingBalls.empty()) {
        Invoke(
            [self, volley, action] {
                if (!self || volley != self->volley_) return;
                self->EndTurn();
                if (action) action();
            },
            flyTimes);
        return;
    }
    // Shared by all the tweens below. With three balls out, the third completion finds 3 equal to
    // the size of flyingBalls and ends the turn.
    auto recalled = std::make_shared<size_t>(0);
    for (const auto& flying : flyingBalls) {
        Ball* ball = flying.Get();
        if (!ball) continue;
        ball->EnableCollider(false);
        if (ball->body()) ball->body()->SetVelocity(engine::Vector2::Zero());
        ball->SetIsRecall(true);
        DisplayPlayer(true);
        const engine::Ref<Ball> home(ball);
        engine::Tween::Move(*ball->transform(), transform()->position(), flyTimes)
            ->OnComplete([self, home, volley, recalled, action] {
                if (home) {
                    home->sceneObject()->SetActive(false);
                    home->EnableCollider(true);
                    home->SetIsRecall(false);
                }
                ++*recalled;
                if (!self || volley != self->volley_ || *recalled != self->flyingBalls.size()) return;
                self->EndTurn();
                if (action) action();
            });
    }
}

void Player::RecallAllBallByClick() {
    Utils::DifferentModleStatics("召回小球");
    RecallAllBall(0.2f, nullptr);
}

void Player::EndTurn() {
    if (state_ == VolleyState::Ended) return;
    state_ = VolleyState::Ended;
    StopUpdateTimer();
    if (GameModel* model = GameModel::Ins()) model->SetCups(model->Cups() + 1);
    flyingBalls.clear();
    DisplayNRemainingBalls(true);
    EventManager::EventGameBallLaunched.Trigger({false});
    // Comes last, when the state is already Ended, so the handler may call StartTurn directly.
    if (TurnEnded) TurnEnded();
}

void Player::StopUpdateTimer() {
    if (updateTimer_) StopRoutine(updateTimer_);
    updateTimer_ = {};
    EventManager::EventBallSpeedChanged.Trigger({false});
}

void Player::DisplayPlayer(bool isShown) {
    if (spriteRenderer) spriteRenderer->SetEnabled(isShown);
}

void Player::DisplayNRemainingBalls(bool isShown) {
    if (nRemainingBalls) nRemainingBalls->sceneObject()->SetActive(isShown);
}

// With 12 balls of which 2 are extra the text is x10+2, or x12 without the split.
void Player::SetNRemainingBalls(int count, bool showextraball) {
    if (!nRemainingBalls) return;
    if (showextraball && extraBall != 0)
        nRemainingBalls->SetText("x" + std::to_string(count - extraBall) + "+" + std::to_string(extraBall));
    else
        nRemainingBalls->SetText("x" + std::to_string(count));
}

// Compares distances in x and y only; a tie goes to the right point.
engine::Vector3 Player::CompareWindDistance(const Ball& ball, const engine::SceneObject& left,
                                            const engine::SceneObject& right) {
    const engine::Vector2 at = ball.transform()->position().ToVector2();
    const engine::Vector3 leftPosition = left.transform()->position();
    const engine::Vector3 rightPosition = right.transform()->position();
    return engine::Vector2::Distance(at, leftPosition.ToVector2()) < engine::Vector2::Distance(at, rightPosition.ToVector2())
               ? leftPosition
               : rightPosition;
}

void Player::SubscribeToInputManager() {
    AimEvents::OnSwipeStarted.Add(this, [this](engine::Vector3 start) { StartFiring(start); });
    AimEvents::OnSwipe.Add(this, [this](engine::RaycastHit2D hit) { Fire(hit); });
    AimEvents::OnSwipeEnded.Add(this, [this](engine::Vector3 movement) { EndFiring(movement); });
}

void Player::UnsubscribeToInputManager() {
    AimEvents::OnSwipeStarted.Remove(this);
    AimEvents::OnSwipe.Remove(this);
    AimEvents::OnSwipeEnded.Remove(this);
}

}  // namespace Game
