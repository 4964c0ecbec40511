/*
 * Drives a slider along a straight line between two values and wraps what it shows. `current`
 * keeps the full value, while value() reads the slider back.
 */
#include "ui/tween/TweenSlider.h"

#include <cmath>

#include "engine/core/Debug.h"

namespace ui {

engine::Slider* TweenSlider::slider() {
    if (!slider_) slider_ = GetComponent<engine::Slider>();
    if (!slider_) engine::Debug::LogError("Slider null");
    return slider_.Get();
}

float TweenSlider::value() {
    engine::Slider* target = slider();
    return target ? target->value() : 0;
}

void TweenSlider::SetValue(float value) {
    // Stored before the null check, so it advances even without a slider.
    current = value;
    engine::Slider* target = slider();
    if (!target) return;
    // From 0.5 to 2.25, factor 0.5 gives 1.375, shown as 0.375. Exactly 1 stays full unless
    // NeedCarry turns it into 0.
    if (value > 1 || (NeedCarry && value == 1)) value -= std::floor(value);
    target->SetValue(value);
}

void TweenSlider::OnUpdate(float factor, bool) { SetValue(from + (to - from) * factor); }

TweenSlider* TweenSlider::Begin(engine::Slider* slider, float duration, float delay, float from, float to) {
    auto* tweener = UITweener::Begin<TweenSlider>(slider->sceneObject(), duration);
    tweener->delay = delay;
    tweener->from = from;
    tweener->to = to;
    tweener->EndAtOnceWithoutDuration();
    return tweener;
}

}  // namespace ui
