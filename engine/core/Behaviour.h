#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/TimeKind.h"

namespace engine {

class Collider2D;
class Collision2D;

// A component with `enabled` and the per-frame hooks. The world calls Start once before the
// behaviour's first FixedUpdate or Update, then Update, LateUpdate and FixedUpdate while it is
// enabled and its object active. Disabled behaviours and inactive objects get none of them.
class Behaviour : public Component {
public:
    [[nodiscard]] bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    [[nodiscard]] bool isActiveAndEnabled() const override;

    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationQuit() {}

    // Physics hooks, delivered after the physics step (engine/physics defines the argument types).
    virtual void OnCollisionEnter2D(const Collision2D& collision) { (void)collision; }
    virtual void OnCollisionStay2D(const Collision2D& collision) { (void)collision; }
    virtual void OnCollisionExit2D(const Collision2D& collision) { (void)collision; }
    virtual void OnTriggerEnter2D(Collider2D& other) { (void)other; }
    virtual void OnTriggerExit2D(Collider2D& other) { (void)other; }

    // Runs the routine at once up to its first wait, then once a frame as its waits allow. It
    // stops when this behaviour's object is deactivated or destroyed. An inactive object cannot
    // start routines (logged error, empty handle).
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // Calls `action` after `delay` seconds, or repeatedly with a first delay and a period, on game
    // or real time. Bound like routines to this behaviour's object being active.
    TimerHandle Invoke(std::function<void()> action, float delay, TimeKind kind = TimeKind::Scaled);
    TimerHandle InvokeRepeating(std::function<void()> action, float firstDelay, float period,
                                TimeKind kind = TimeKind::Scaled);
    void CancelInvoke(TimerHandle handle);
    void CancelAllInvokes();

protected:
    Behaviour() = default;
    Behaviour(const Behaviour& other) : Component(other), enabled_(other.enabled_) {}

    // For engine components that need no per-frame hooks: keeps them out of the update lists.
    void SetReceivesUpdates(bool receives) { receivesUpdates_ = receives; }

private:
    friend class World;
    friend class RoutineScheduler;

    bool enabled_ = true;
    bool receivesUpdates_ = true;
    bool started_ = false;
    bool startQueued_ = false;
    int updateSlot_ = -1;          // index in the world's update list, -1 when not listed
    uint32_t activationEpoch_ = 0;  // rises on every deactivation; routines started before it stop
};

}  // namespace engine
