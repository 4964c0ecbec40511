/*
 * Wraps a pair of callbacks in a shared tween, binds it to its target if one is given, then hands
 * it to TweenSystem.
 */
#include "engine/tween/PropertyTween.h"

#include "engine/tween/TweenSystem.h"

namespace engine {

std::shared_ptr<Tween> PropertyTween::Launch(float seconds, std::function<void()> start,
                                             std::function<void(float)> apply, Object* target) {
    auto tween = std::make_shared<PropertyTween>(seconds, std::move(start), std::move(apply));
    if (target) tween->SetTarget(target);
    TweenSystem::Launch(tween);
    return tween;
}

}  // namespace engine
