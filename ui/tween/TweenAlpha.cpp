/*
 * Fades a graphic by changing only its alpha. Each update blends the two ends and hands the result
 * to SetValue, which finds the graphic through a cached lookup.
 */
#include "ui/tween/TweenAlpha.h"

#include "engine/math/Mathf.h"

namespace ui {

engine::Graphic* TweenAlpha::graphic() {
    // A failed search is not remembered, so a graphic added later is found on the next call.
    if (!graphic_) {
        graphic_ = GetComponent<engine::Graphic>();
        if (!graphic_) graphic_ = GetComponentInChildren<engine::Graphic>(true);
    }
    return graphic_.Get();
}

float TweenAlpha::value() {
    engine::Graphic* target = graphic();
    return target ? target->color().a : 0;
}

void TweenAlpha::SetValue(float alpha) {
    engine::Graphic* target = graphic();
    if (!target) return;
    engine::Color color = target->color();
    color.a = alpha;
    target->SetColor(color);
    // Even alpha 0.01 switches the graphic on, including one that other code had disabled.
    if (AutoDisableByAlpha) target->SetEnabled(alpha > 0);
}

void TweenAlpha::OnUpdate(float factor, bool) { SetValue(engine::Mathf::Lerp(from, to, factor)); }

TweenAlpha* TweenAlpha::Begin(engine::SceneObject* go, float duration, float alpha) {
    auto* tweener = UITweener::Begin<TweenAlpha>(go, duration);
    tweener->from = tweener->value();
    tweener->to = alpha;
    tweener->EndAtOnceWithoutDuration();
    return tweener;
}

}  // namespace ui
