#pragma once

#include "engine/math/Vector3.h"
#include "ui/tween/UITweener.h"

namespace ui {

// Tweens the local scale from `from` to `to` (no clamping).
class TweenScale : public UITweener {
public:
    [[nodiscard]] engine::Vector3 value() const;
    void SetValue(engine::Vector3 scale);

    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }
    void SetCurrentValueToStart() { SetValue(from); }
    void SetCurrentValueToEnd() { SetValue(to); }

    // From the current scale to `scale` in `duration` seconds; 0 or less applies it at once.
    static TweenScale* Begin(engine::SceneObject* go, float duration, engine::Vector3 scale);

    engine::Vector3 from = engine::Vector3::One();
    engine::Vector3 to = engine::Vector3::One();
    bool updateTable = false;  // kept as set; has no effect

protected:
    void OnUpdate(float factor, bool isFinished) override;
};

}  // namespace ui
