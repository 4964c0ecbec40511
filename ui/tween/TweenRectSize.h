#pragma once

#include "engine/ui/RectTransform.h"
#include "ui/tween/UITweener.h"

namespace ui {

// Tweens one side of the UI rectangle on its object in whole units (halves round to even),
// read as a whole number cut toward zero. The base of TweenHeight and TweenWidth.
class TweenRectSize : public UITweener {
public:
    [[nodiscard]] int value() const;
    void SetValue(int size);

    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }

    int from = 0;
    int to = 0;
    bool updateTable = false;  // kept as set; has no effect

protected:
    explicit TweenRectSize(engine::RectTransform::Axis axis) : axis_(axis) {}
    TweenRectSize(const TweenRectSize& other) = default;

    void OnUpdate(float factor, bool isFinished) override;
    // The rest of a kind's Begin: from the current size to `size`.
    void BeginTo(int size);

private:
    engine::RectTransform::Axis axis_;
};

}  // namespace ui
