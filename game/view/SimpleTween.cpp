/*
 * Moves an object in a straight line from a coroutine, which sits out the delay and then sets the
 * position once per frame from the elapsed share of the time.
 */
#include "game/view/SimpleTween.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Brantix::Utils {
namespace {

engine::Routine Move(engine::Ref<engine::SceneObject> target, engine::Vector3 from, engine::Vector3 to, float time,
                     float delay) {
    co_await engine::WaitSeconds{delay};
    // The object can be destroyed while the routine is suspended, so it is tested after each wait.
    if (!target) co_return;
    target->transform()->SetPosition(from);
    float elapsed = 0;
    while (elapsed < time) {
        co_await engine::NextFrame{};
        if (!target) co_return;
        elapsed += engine::Time::deltaTime();
        // Capped at 1 against overshoot: 0.6 s elapsed of 0.5 s gives 1.2, which becomes 1.
        target->transform()->SetPosition(engine::Vector3::Lerp(from, to, std::min(elapsed / time, 1.0f)));
    }
    target->transform()->SetPosition(to);
}

}  // namespace

void SimpleTween::DOMove(engine::SceneObject& target, engine::Vector3 startPosition, engine::Vector3 endposition,
                         float time, float delay) {
    if (auto* runner = target.GetComponent<engine::Behaviour>())
        runner->StartRoutine(Move(&target, startPosition, endposition, time, delay));
}

}  // namespace Brantix::Utils
