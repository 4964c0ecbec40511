#pragma once

#include "engine/ui/RectTransform.h"
#include "ui/tween/UITweener.h"

namespace ui {

// Tweens the height of the UI rectangle on its object in whole units (halves round to even).
class TweenHeight : public UITweener {
public:
    [[nodiscard]] int value() const;
    void SetValue(int height);

    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }

    static TweenHeight* Begin(engine::RectTransform* rect, float duration, int height);

    int from = 0;
    int to = 0;
    bool updateTable = false;  // kept as set; has no effect

protected:
    void OnUpdate(float factor, bool isFinished) override;
};

}  // namespace ui
