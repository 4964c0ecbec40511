#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "ui/tween/UITweener.h"

namespace ui {

// Counts a number in the text on its object from `from` to `to`, shown with at most `digits`
// decimals (halves round to even), in the shortest form that reads back the same.
class TweenText : public UITweener {
public:
    void SetValue(float value);

    static TweenText* Begin(engine::Text* label, float duration, float delay, float from, float to);
    // The text of `value` rounded to `digits` decimals.
    [[nodiscard]] static std::string Format(float value, int digits);

    float from = 0;
    float to = 0;
    int digits = 0;
    float current = 0;  // the last value shown

protected:
    void OnUpdate(float factor, bool isFinished) override;

private:
    engine::Text* label();

    engine::Ref<engine::Text> label_;
};

}  // namespace ui
