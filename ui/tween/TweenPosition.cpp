/*
 * Moves an object in one of three spaces: world, anchored or local. value() and SetValue choose
 * the space by the same tests, so a position read can be written back unchanged, apart from the z
 * of an anchored one.
 */
#include "ui/tween/TweenPosition.h"

namespace ui {

void TweenPosition::Awake() { notUGUI = engine::RectTransform::Of(this) == nullptr; }

engine::RectTransform* TweenPosition::cachedRect() {
    engine::RectTransform* rect = engine::RectTransform::Of(this);
    // Only the first call can set notUGUI here. Once it is set, a rectangle is ignored and the
    // local position is used.
    if (!looked_) {
        looked_ = true;
        if (!rect) notUGUI = true;
    }
    return notUGUI ? nullptr : rect;
}

engine::Vector3 TweenPosition::value() {
    if (worldSpace) return transform()->position();
    if (engine::RectTransform* rect = cachedRect()) {
        const engine::Vector2 anchored = rect->anchoredPosition();
        return {anchored.x, anchored.y, 0};
    }
    return transform()->localPosition();
}

void TweenPosition::SetValue(engine::Vector3 position) {
    if (worldSpace) {
        transform()->SetPosition(position);
    } else if (engine::RectTransform* rect = cachedRect()) {
        rect->SetAnchoredPosition({position.x, position.y});
    } else {
        transform()->SetLocalPosition(position);
    }
}

// Needs no tweener on the target, so UIButtonOffset can record a resting place before the first
// tween. Keep its choice in step with value().
engine::Vector3 TweenPosition::LocalValueOf(const engine::Transform& target) {
    if (const auto* rect = dynamic_cast<const engine::RectTransform*>(&target)) {
        const engine::Vector2 anchored = rect->anchoredPosition();
        return {anchored.x, anchored.y, 0};
    }
    return target.localPosition();
}

// From x 0 to 10, factor 1.1 gives 11.
void TweenPosition::OnUpdate(float factor, bool) { SetValue(from * (1 - factor) + to * factor); }

TweenPosition* TweenPosition::Begin(engine::SceneObject* go, float duration, engine::Vector3 pos, bool isWorldSpace) {
    auto* tweener = UITweener::Begin<TweenPosition>(go, duration);
    tweener->from = tweener->value();
    tweener->to = pos;
    tweener->worldSpace = isWorldSpace;
    tweener->EndAtOnceWithoutDuration();
    return tweener;
}

}  // namespace ui
