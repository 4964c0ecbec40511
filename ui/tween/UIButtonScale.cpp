#include "ui/tween/UIButtonScale.h"

#include "ui/tween/TweenScale.h"

namespace ui {

void UIButtonScale::Init() {
    if (mStarted) return;
    mStarted = true;
    if (!tweenTarget) tweenTarget = transform();
    mScale = tweenTarget->localScale();
}

void UIButtonScale::TweenTo(engine::Vector3 scale) {
    Init();
    if (!tweenTarget) return;
    TweenScale::Begin(tweenTarget->sceneObject(), duration, scale)->easeType = EaseType::linear;
}

void UIButtonScale::OnPointerEnter(engine::PointerEventData&) { TweenTo(hover); }
void UIButtonScale::OnPointerDown(engine::PointerEventData&) { TweenTo(pressed); }
void UIButtonScale::OnPointerUp(engine::PointerEventData&) { TweenTo(mScale); }
void UIButtonScale::OnPointerExit(engine::PointerEventData&) { TweenTo(mScale); }

void UIButtonScale::OnDisable() {
    if (!mStarted || !tweenTarget) return;
    if (auto* tweener = tweenTarget->sceneObject()->GetComponent<TweenScale>()) {
        tweener->SetValue(mScale);
        tweener->SetEnabled(false);
    }
}

}  // namespace ui
