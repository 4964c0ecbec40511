#include "ui/tween/UIButtonOffset.h"

#include "ui/tween/TweenPosition.h"

namespace ui {

void UIButtonOffset::Init() {
    if (mStarted) return;
    mStarted = true;
    if (!tweenTarget) tweenTarget = transform();
    mPos = TweenPosition::LocalValueOf(*tweenTarget);
}

void UIButtonOffset::TweenTo(engine::Vector3 position) {
    Init();
    if (!tweenTarget) return;
    TweenPosition::Begin(tweenTarget->sceneObject(), duration, position, false)->easeType = EaseType::linear;
}

void UIButtonOffset::OnPointerEnter(engine::PointerEventData&) { TweenTo(mPos + hover); }
void UIButtonOffset::OnPointerDown(engine::PointerEventData&) { TweenTo(mPos + pressed); }
void UIButtonOffset::OnPointerUp(engine::PointerEventData&) { TweenTo(mPos); }
void UIButtonOffset::OnPointerExit(engine::PointerEventData&) { TweenTo(mPos); }

void UIButtonOffset::OnDisable() {
    if (!mStarted || !tweenTarget) return;
    if (auto* tweener = tweenTarget->sceneObject()->GetComponent<TweenPosition>()) {
        tweener->worldSpace = false;
        tweener->SetValue(mPos);
        tweener->SetEnabled(false);
    }
}

}  // namespace ui
