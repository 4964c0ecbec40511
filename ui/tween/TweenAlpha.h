#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "ui/tween/UITweener.h"

namespace ui {

// Tweens the alpha of the graphic on its object (else the first in its children), keeping its
// colour. With AutoDisableByAlpha the graphic is switched off at alpha 0 and on again above it.
class TweenAlpha : public UITweener {
public:
    [[nodiscard]] float value();
    void SetValue(float alpha);

    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }

    static TweenAlpha* Begin(engine::SceneObject* go, float duration, float alpha);

    float from = 1;
    float to = 1;
    bool AutoDisableByAlpha = true;

protected:
    void OnUpdate(float factor, bool isFinished) override;

private:
    engine::Graphic* graphic();

    engine::Ref<engine::Graphic> graphic_;
};

}  // namespace ui
