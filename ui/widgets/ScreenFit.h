#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace ui {

// Fits the game to the screen: the game area is the canvas scaler's reference resolution widened
// or heightened to the screen's aspect, never wider than `Wide` nor taller than `Tall`, with bars
// over the rest; inside it the safe area follows the device's safe rectangle, shrunk uniformly
// when it is smaller than the reference. Waits for a valid safe rectangle before the first fit,
// then refits when its own rectangle's size changes and the screen's pixel size did.
class ScreenFit : public engine::Behaviour {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    // Ready to fit: the canvas, game area and bars are set and Tall is at least as tall as Wide.
    [[nodiscard]] bool Check() const;
    // Fits now; does nothing when the screen's pixel size is the one of the last fit.
    void Resize();
    // The device's safe rectangle in game-area coordinates (origin at the screen's centre, scaled
    // by `scale`), cut to `gameRect`; an empty rectangle at the origin when they miss each other.
    [[nodiscard]] engine::Rect GetSafeAreaRect(float scale, const engine::Rect& gameRect) const;
    [[nodiscard]] static engine::Vector2 GetMainGameViewSize();

    [[nodiscard]] static ScreenFit* Ins() { return ins_.Get(); }

    engine::Ref<engine::Canvas> Canvas;
    engine::Vector2 Tall{1125, 2436};  // width, height of the tallest aspect
    engine::Vector2 Wide{3, 4};        // width, height of the widest aspect
    bool BottomMargin = true;
    engine::Ref<engine::RectTransform> GameArea;
    engine::Ref<engine::RectTransform> SafeArea;
    engine::Ref<engine::RectTransform> LeftEdge;
    engine::Ref<engine::RectTransform> RightEdge;
    engine::Ref<engine::RectTransform> TopEdge;
    engine::Ref<engine::RectTransform> BottomEdge;

private:
    void FitSafeArea(float scale);
    void OnSizeChanged();

    engine::Vector2 lastSize{0, 0};
    bool fited = false;
    int sizeListener_ = 0;
    static inline engine::Ref<ScreenFit> ins_;
};

}  // namespace ui
