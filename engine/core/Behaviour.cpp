/*
 * Connects a behaviour to the world, which handles enabling, and to the current engine's
 * scheduler, which runs its routines and timers. Each routine or timer is registered with this
 * behaviour as owner, which is how the calls that stop or cancel all of them find them.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace engine {

void Behaviour::SetEnabled(bool enabled) {
    // Without an owning object there is no world to tell, so just the flag changes.
    if (SceneObject* object = sceneObject())
        object->world()->SetBehaviourEnabled(*this, enabled);
    else
        enabled_ = enabled;
}

bool Behaviour::isActiveAndEnabled() const { return enabled_ && Component::isActiveAndEnabled(); }

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    // The null test must stay first, as the later ones dereference the object.
    if (!sceneObject() || !sceneObject()->activeInHierarchy() || IsDestroyed() || sceneObject()->IsTemplate()) {
        Debug::LogError("StartRoutine: " + ToString() + " is inactive or destroyed; the routine was not started");
        return {};
    }
    return Engine::Current().scheduler().Start(std::move(routine), this);
}

void Behaviour::StopRoutine(RoutineHandle handle) { Engine::Current().scheduler().Stop(handle); }

void Behaviour::StopAllRoutines() { Engine::Current().scheduler().StopAllOf(this); }

TimerHandle Behaviour::Invoke(std::function<void()> action, float delay, TimeKind kind) {
    // The period of -1 marks a timer that fires once.
    return Engine::Current().scheduler().AddTimer(std::move(action), delay, -1, kind, this);
}

TimerHandle Behaviour::InvokeRepeating(std::function<void()> action, float firstDelay, float period,
                                       TimeKind kind) {
    // A negative period becomes 0, so it cannot be taken for the one-shot mark.
    return Engine::Current().scheduler().AddTimer(std::move(action), firstDelay, period < 0 ? 0 : period, kind,
                                                  this);
}

void Behaviour::CancelInvoke(TimerHandle handle) { Engine::Current().scheduler().CancelTimer(handle); }

void Behaviour::CancelAllInvokes() { Engine::Current().scheduler().CancelTimersOf(this); }

}  // namespace engine
