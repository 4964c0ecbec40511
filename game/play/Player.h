#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "foundation/base/Singleton.h"
#include "game/play/Ball.h"

namespace Game {

// Where the launcher is in its turn. Input reaches it only while aiming; a turn ends once.
enum class VolleyState {
    Idle,       // no turn begun yet
    Aiming,     // waiting for a release inside the cone
    Launching,  // balls leave one after another
    Flying,     // every ball has left (or a recall flies them home)
    Ended,      // the turn has ended; the next StartTurn aims again
};

// The launcher at the bottom of the playfield: owns every ball of the run, previews the aim,
// launches a volley in the released direction, speeds it up when it lasts, takes each ball back at
// the floor (the balls that land before the first hand-back has completed decide where it stands
// next), recalls all balls at once, and ends the turn when every ball of the volley is back.
class Player : public foundation::Singleton<Player> {
public:
    static constexpr float kReturnSeconds = 0.2f;
    static constexpr float kGravityReturnSeconds = 0.5f;
    static constexpr float kDotSpacing = 0.1f;
    static constexpr int kReflectDots = 4;
    static constexpr float kSuperCastRadiusFactor = 0.485f;
    static constexpr float kSuperCastLength = 1000.0f;
    static constexpr float kSpeedUpAfterSeconds = 3.0f;

    // Scene settings and references.
    engine::Ref<Ball> ballPrefab;
    engine::Ref<Ball> gravityBallPrefab;
    engine::Ref<engine::TextMesh> nRemainingBalls;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    float offsetRotation = 10;
    std::int32_t numberOfDots = 10;
    engine::Ref<engine::SceneObject> dotPrefab;
    engine::Ref<engine::SceneObject> redDotPrefab;
    std::vector<engine::Ref<engine::SceneObject>> windPoints;
    engine::Ref<engine::SceneObject> hand;
    engine::Ref<engine::CircleCollider2D> BallCollider;

    // Made at set-up.
    engine::Ref<engine::SceneObject> redDot;
    engine::Ref<engine::SceneObject> redDot1;
    std::vector<engine::Ref<engine::SceneObject>> trajectoryDots;
    std::vector<engine::Ref<engine::SceneObject>> trajectorySuperDots;
    std::vector<engine::Ref<engine::SceneObject>> trajectoryDotsReflect;

    // The run's balls in launch order, and this volley's balls still out.
    std::vector<engine::Ref<Ball>> balls;
    std::vector<engine::Ref<Ball>> flyingBalls;
    std::int32_t stopedBallsCount = 0;
    std::int32_t extraBall = 0;
    bool guidstep3 = false;
    std::function<void()> TurnEnded;

    Player() = default;
    Player(const Player& other);

    [[nodiscard]] float Speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }
    [[nodiscard]] float SpawnFrequency() const { return spawnFrequency_; }
    void SetSpawnFrequency(float seconds) { spawnFrequency_ = seconds; }
    [[nodiscard]] float BallScale() const { return ballScale_; }
    void SetBallScale(float scale) { ballScale_ = scale; }
    [[nodiscard]] engine::Rect ScreenRect() const { return screenRect_; }
    void SetScreenRect(engine::Rect rect) { screenRect_ = rect; }
    void SetGuidStep3(bool on) { guidstep3 = on; }
    [[nodiscard]] VolleyState volleyState() const { return state_; }

    // Balls.
    void SetUpBalls(int initBalls);
    void AddBall(int count);
    void AddBallByProp(int count);
    void ShowDropBallMove(std::vector<engine::Ref<engine::SceneObject>>& dropBalls);

    // The turn.
    void StartTurn();
    void EndFiring(engine::Vector3 movement);
    void RecallAllBall(float flyTimes, std::function<void()> action);
    void RecallAllBallByClick();
    void EndTurn();
    void StopUpdateTimer();
    // Every ball launched in this volley has completed its floor return, and none is left to launch.
    [[nodiscard]] bool AllBallsStoped() const;

    // The launcher's look and counter.
    void DisplayPlayer(bool isShown);
    void DisplayNRemainingBalls(bool isShown);
    void SetNRemainingBalls(int count, bool showextraball);
    [[nodiscard]] static engine::Vector3 CompareWindDistance(const Ball& ball, const engine::SceneObject& left,
                                                             const engine::SceneObject& right);

    // Input.
    void SubscribeToInputManager();
    void UnsubscribeToInputManager();

    // The aim preview.
    void SetUpTrajectoryDots();
    [[nodiscard]] std::vector<engine::Ref<engine::SceneObject>> InittrajectoryDots(int num);
    void StartFiring(engine::Vector3 startPos);
    void Fire(engine::RaycastHit2D hitPoint);
    [[nodiscard]] engine::RaycastHit2D SuperFire(const engine::RaycastHit2D& hitpoint);
    void SetTrajectoryPoints(engine::Vector3 posStart, engine::Vector2 direction,
                             const std::vector<engine::Ref<engine::SceneObject>>& nodes);
    static void HideTrajectoryPoints(bool hide, const std::vector<engine::Ref<engine::SceneObject>>& dots);
    // True when a release vector lies inside the aim cone of the current mode.
    [[nodiscard]] bool InsideLaunchCone(engine::Vector2 movement) const;

    void OnDestroy() override;

private:
    engine::Routine LaunchBalls(engine::Vector2 movement);
    engine::Routine UpdateTimer();
    void OnBallHitFloor(Ball* ball);
    void CompleteFloorReturn(const engine::Ref<Ball>& ball, std::uint32_t volley);
    void HideAim();
    static void ShowMarker(const engine::Ref<engine::SceneObject>& marker, bool shown);
    [[nodiscard]] float ReferenceRadius() const;

    float speed_ = 0;
    float spawnFrequency_ = 0.25f;
    float ballScale_ = 1;
    engine::Rect screenRect_;
    VolleyState state_ = VolleyState::Idle;
    std::uint32_t volley_ = 0;        // rises with every release and every recall
    std::int32_t launchedCount_ = 0;  // balls launched in this volley
    bool launchDone_ = false;         // the launch step has placed its last ball
    engine::RoutineHandle launchRoutine_{};
    engine::RoutineHandle updateTimer_{};
};

}  // namespace Game
