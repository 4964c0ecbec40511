#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/tween/UITweener.h"

namespace ui {

// Tweens the alpha of the canvas group on its object, else in its children, else of one it adds.
class TweenCanvasGroupAlpha : public UITweener {
public:
    [[nodiscard]] float value() { return group()->alpha(); }
    void SetValue(float alpha) { group()->SetAlpha(alpha); }

    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }

    static TweenCanvasGroupAlpha* Begin(engine::SceneObject* go, float duration, float alpha);

    float from = 1;
    float to = 1;

protected:
    void OnUpdate(float factor, bool isFinished) override;

private:
    engine::CanvasGroup* group();

    engine::Ref<engine::CanvasGroup> group_;
};

}  // namespace ui
