/*
 * Keeps an image's colour in step with a slider. Start finds the slider, subscribes to its changes
 * and applies the current value; each change then goes through Apply and ColorAt, until OnDestroy
 * unsubscribes.
 */
#include "ui/tween/SliderColors.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/SceneObject.h"

namespace ui {

void SliderColors::Start() {
    slider_ = GetComponent<engine::Slider>();
    if (!slider_) {
        engine::Debug::LogError("Slider null");
        return;
    }
    if (!target) target = GetComponentInChildren<engine::Image>(true);
    listener_ = slider_->AddValueChangedListener([this](float value) { Apply(value); });
    Apply(slider_->value());
}

void SliderColors::OnDestroy() {
    // The listener captures this, so it must not outlive the component; listener_ stays 0 when
    // Start found no slider.
    if (slider_ && listener_) slider_->RemoveValueChangedListener(listener_);
}

engine::Color SliderColors::ColorAt(const std::vector<engine::Color>& colors, float value) {
    if (colors.empty()) return engine::Color::White();
    // With three colours, value 0.75 gives p = 1.5: halfway between the second and the third.
    const float p = value * static_cast<float>(colors.size() - 1);
    const auto i = static_cast<int>(std::floor(p));
    const int count = static_cast<int>(colors.size());
    if (i < 0 || i >= count) return colors.front();
    // Value 1 lands on the last colour, which has no neighbour to blend with.
    if (i + 1 >= count) return colors[static_cast<std::size_t>(i)];
    return engine::Color::Lerp(colors[static_cast<std::size_t>(i)], colors[static_cast<std::size_t>(i) + 1],
                               p - static_cast<float>(i));
}

void SliderColors::Apply(float value) {
    if (target) target->SetColor(ColorAt(colors, value));
}

}  // namespace ui
