#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"
#include "ui/tween/UITweener.h"

namespace ui {

// Tweens the value of the slider on its object from `from` to `to`; a value above 1 shows only
// its fraction (with NeedCarry also exactly 1), so a bar can fill more than once.
class TweenSlider : public UITweener {
public:
    [[nodiscard]] float value();
    void SetValue(float value);

    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }

    static TweenSlider* Begin(engine::Slider* slider, float duration, float delay, float from, float to);

    float from = 0;
    float to = 0;
    bool NeedCarry = false;
    float current = 0;  // the last value set, before the carry

protected:
    void OnUpdate(float factor, bool isFinished) override;

private:
    engine::Slider* slider();

    engine::Ref<engine::Slider> slider_;
};

}  // namespace ui
