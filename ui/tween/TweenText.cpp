/*
 * Counts a number in a label: each update computes the value, Format turns it into text and
 * SetValue puts that in the label.
 */
#include "ui/tween/TweenText.h"

#include <charconv>
#include <cmath>

#include "engine/core/Debug.h"

namespace ui {

engine::Text* TweenText::label() {
    if (!label_) label_ = GetComponent<engine::Text>();
    // Logged on each call that finds no text, so once per update while it is missing.
    if (!label_) engine::Debug::LogError("Text null");
    return label_.Get();
}

std::string TweenText::Format(float value, int digits) {
    const double scale = std::pow(10.0, digits);
    // With one digit, 1.25 becomes 12.5, then 12, then 1.2.
    double rounded = std::nearbyint(static_cast<double>(value) * scale) / scale;
    // Negative zero compares equal to 0, so -0.4 with no digits becomes plain 0.
    if (rounded == 0) rounded = 0;  // no "-0"
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(rounded));
    return error == std::errc{} ? std::string(buffer, end) : std::string();
}

void TweenText::SetValue(float value) {
    // Holds the unrounded value, and is set even without a label.
    current = value;
    if (engine::Text* target = label()) target->SetText(Format(value, digits));
}

void TweenText::OnUpdate(float factor, bool) { SetValue(from + (to - from) * factor); }

TweenText* TweenText::Begin(engine::Text* label, float duration, float delay, float from, float to) {
    auto* tweener = UITweener::Begin<TweenText>(label->sceneObject(), duration);
    tweener->delay = delay;
    tweener->from = from;
    tweener->to = to;
    tweener->EndAtOnceWithoutDuration();
    return tweener;
}

}  // namespace ui
