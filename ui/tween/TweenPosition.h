#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/ui/RectTransform.h"
#include "ui/tween/UITweener.h"

namespace ui {

// Tweens a position: the world position (`worldSpace`), else a UI rectangle's anchored position
// (z reads 0), else the local position of an object without one (`notUGUI`). No clamping, so
// overshooting easings overshoot.
class TweenPosition : public UITweener {
public:
    void Awake() override;

    // The position it drives, in its current space.
    [[nodiscard]] engine::Vector3 value();
    void SetValue(engine::Vector3 position);

    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }
    void SetCurrentValueToStart() { SetValue(from); }
    void SetCurrentValueToEnd() { SetValue(to); }

    // The local position a position tweener on `target` drives: a UI rectangle's anchored
    // position (z 0), else the local position.
    [[nodiscard]] static engine::Vector3 LocalValueOf(const engine::Transform& target);

    // From the current position to `pos` in `duration` seconds; 0 or less applies it at once.
    static TweenPosition* Begin(engine::SceneObject* go, float duration, engine::Vector3 pos, bool isWorldSpace = false);

    engine::Vector3 from;
    engine::Vector3 to;
    bool worldSpace = false;
    bool notUGUI = false;

protected:
    void OnUpdate(float factor, bool isFinished) override;

private:
    engine::RectTransform* cachedRect();

    bool looked_ = false;
};

}  // namespace ui
