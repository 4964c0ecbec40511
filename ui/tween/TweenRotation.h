#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "ui/tween/UITweener.h"

namespace ui {

// Tweens a rotation by its Euler angles (degrees), each angle from `from` to `to` with the factor
// clamped to 0..1; world rotation with `worldSpace`, else local.
class TweenRotation : public UITweener {
public:
    [[nodiscard]] engine::Quaternion value() const;
    void SetValue(engine::Quaternion rotation);

    void SetStartToCurrentValue() override { from = value().EulerAngles(); }
    void SetEndToCurrentValue() override { to = value().EulerAngles(); }
    void SetCurrentValueToStart() { SetValue(engine::Quaternion::Euler(from)); }
    void SetCurrentValueToEnd() { SetValue(engine::Quaternion::Euler(to)); }

    // From the current rotation to `rot` in `duration` seconds; 0 or less applies it at once.
    static TweenRotation* Begin(engine::SceneObject* go, float duration, engine::Quaternion rot,
                                bool isWorldSpace = false);

    engine::Vector3 from;
    engine::Vector3 to;
    bool worldSpace = false;

protected:
    void OnUpdate(float factor, bool isFinished) override;
};

}  // namespace ui
