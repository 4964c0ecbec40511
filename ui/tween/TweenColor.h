#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"
#include "ui/tween/UITweener.h"

namespace ui {

// Tweens a colour: of the graphic and of the renderer's own material copy on its object (the
// graphic in its children when it has neither). Reads the graphic's colour, else the material's,
// else black. Clamped.
class TweenColor : public UITweener {
public:
    [[nodiscard]] engine::Color value();
    void SetValue(engine::Color color);

    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }

    static TweenColor* Begin(engine::SceneObject* go, float duration, engine::Color color);

    engine::Color from = engine::Color::White();
    engine::Color to = engine::Color::White();

protected:
    void OnUpdate(float factor, bool isFinished) override;

private:
    void Cache();

    bool cached_ = false;
    engine::Ref<engine::Graphic> graphic_;
    engine::Ref<engine::Renderer> renderer_;
};

}  // namespace ui
