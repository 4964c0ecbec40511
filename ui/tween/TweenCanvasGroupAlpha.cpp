/*
 * Fades a whole canvas group: each update blends the ends and writes the result to the group that
 * group() finds or creates.
 */
#include "ui/tween/TweenCanvasGroupAlpha.h"

#include "engine/math/Mathf.h"

namespace ui {

engine::CanvasGroup* TweenCanvasGroupAlpha::group() {
    if (!group_) {
        group_ = GetComponent<engine::CanvasGroup>();
        if (!group_) group_ = GetComponentInChildren<engine::CanvasGroup>(true);
        // Adding one as the last resort lets value() and SetValue use the result unchecked; merely
        // reading the value can therefore add a component.
        if (!group_) group_ = sceneObject()->AddComponent<engine::CanvasGroup>();
    }
    return group_.Get();
}

void TweenCanvasGroupAlpha::OnUpdate(float factor, bool) { SetValue(engine::Mathf::Lerp(from, to, factor)); }

TweenCanvasGroupAlpha* TweenCanvasGroupAlpha::Begin(engine::SceneObject* go, float duration, float alpha) {
    auto* tweener = UITweener::Begin<TweenCanvasGroupAlpha>(go, duration);
    tweener->from = tweener->value();
    tweener->to = alpha;
    tweener->EndAtOnceWithoutDuration();
    return tweener;
}

}  // namespace ui
