#pragma once

#include <functional>
#include <memory>

#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"

namespace engine {

// A tween of one property: `start` captures the start value when the tween starts, `apply` writes
// the value for an eased fraction. Neither runs once the target is gone.
class PropertyTween final : public Tween {
public:
    PropertyTween(float seconds, std::function<void()> start, std::function<void(float)> apply)
        : Tween(seconds), start_(std::move(start)), apply_(std::move(apply)) {}

    // Makes a property tween and hands it to the running TweenSystem.
    static std::shared_ptr<Tween> Launch(float seconds, std::function<void()> start,
                                         std::function<void(float)> apply, Object* target);

protected:
    void OnStart() override {
        if (start_ && !TargetLost()) start_();
    }
    void Render(float cycleTime, int cycle) override {
        (void)cycle;
        if (!TargetLost()) apply_(EasedFraction(cycleTime));
    }

private:
    std::function<void()> start_;
    std::function<void(float)> apply_;
};

namespace detail {
inline float Interpolate(float a, float b, float t) {
    return Mathf::LerpUnclamped(a, b, t);
}
inline Vector2 Interpolate(Vector2 a, Vector2 b, float t) {
    return Vector2::LerpUnclamped(a, b, t);
}
inline Vector3 Interpolate(Vector3 a, Vector3 b, float t) {
    return Vector3::LerpUnclamped(a, b, t);
}
inline Color Interpolate(Color a, Color b, float t) {
    return Color::LerpUnclamped(a, b, t);
}
}  // namespace detail

template <class T>
std::shared_ptr<Tween> Tween::To(std::function<T()> getter, std::function<void(T)> setter, T to,
                                 float seconds) {
    auto from = std::make_shared<T>();
    return PropertyTween::Launch(
        seconds, [getter = std::move(getter), from] { *from = getter(); },
        [setter = std::move(setter), from, to](float t) { setter(detail::Interpolate(*from, to, t)); },
        nullptr);
}

}  // namespace engine
